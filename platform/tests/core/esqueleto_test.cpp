#include <QString>
#include <gtest/gtest.h>

// The build and test harness itself: a headless test runs under the application object.
TEST(Esqueleto, TestesRodam) { EXPECT_EQ(QString::number(2 + 2), QStringLiteral("4")); }

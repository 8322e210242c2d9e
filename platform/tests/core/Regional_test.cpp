// Month and day names must not come from the locale the program happens to run under: the same binary is started
// again under several locales and must write the same Portuguese names in each.
#include "platform/texto/Regional.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

constexpr char kFilho[] = "ORVAN_REGIONAL_FILHO";

void confereNomes() {
    const tFormatoRegional& f = FormatoRegional();
    EXPECT_EQ(f.NomesDiasLongos, (QStringList{"domingo", "segunda-feira", "terça-feira", "quarta-feira", "quinta-feira",
                                              "sexta-feira", "sábado"}));
    EXPECT_EQ(f.NomesDiasCurtos, (QStringList{"dom", "seg", "ter", "qua", "qui", "sex", "sab"}));
    EXPECT_EQ(f.NomesMesesLongos.value(2), QStringLiteral("março"));
    EXPECT_EQ(f.NomesMesesLongos.size(), 12);
    EXPECT_EQ(f.NomesMesesCurtos.join(u' '), QStringLiteral("jan fev mar abr mai jun jul ago set out nov dez"));
}

} // namespace

TEST(Regional, NomesEmPortuguesQualquerQueSejaOLocale) {
    confereNomes();
    if (qEnvironmentVariableIsSet(kFilho)) return;
    for (const char* local : {"C", "en_US.UTF-8", "pt_BR.UTF-8", "de_DE.UTF-8"}) {
        SCOPED_TRACE(local);
        QProcess p;
        QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
        amb.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(local));
        amb.insert(QStringLiteral("LANG"), QString::fromLatin1(local));
        amb.insert(QString::fromLatin1(kFilho), QStringLiteral("1"));
        p.setProcessEnvironment(amb);
        p.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=Regional.NomesEmPortuguesQualquerQueSejaOLocale")});
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardOutput().toStdString();
    }
}

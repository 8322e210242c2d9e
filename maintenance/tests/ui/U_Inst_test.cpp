/*
 * Checks the failure texts, whose only difference is the tag [usr] or [adm] chosen by the boolean,
 * and a window's title, waiting text and indifference to keys.
 */
#include "maintenance/ui/U_Inst.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

namespace {

TEST(StatusDoInstalador, TextosEJanela) {
    EXPECT_EQ(TextoDeFalhaDoInstalador(false),
              "Não foi possível instalar. Por favor, contate Zuno Rovurivazur. [usr] ");
    EXPECT_EQ(TextoDeFalhaDoInstalador(true), "Não foi possível instalar. Por favor, contate Zuno Rovurivazur. [adm] ");
    TFi janela;
    // Just the start of the title is compared, so the rest may vary.
    EXPECT_TRUE(janela.windowTitle().startsWith("Orvan Vivo - Instalador versão [INS"));
    EXPECT_EQ(janela.Texto(), "Iniciando instalação. Por favor, aguarde...");
    janela.show();
    // Keys do nothing: Escape does not close it.
    QTest::keyClick(&janela, Qt::Key_Escape);
    QTest::keyClick(&janela, Qt::Key_Return);
    EXPECT_TRUE(janela.isVisible());
}

} // namespace

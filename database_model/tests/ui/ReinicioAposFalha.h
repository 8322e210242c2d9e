#pragma once
// An unexpected error met by a database program's window, answered as a user answers it: the restart button of
// the error dialog clicked and confirmed, then the restart screen, which finds no restarter in a test's program
// folder and says so, closed by a key. Both programs' tests check through it that the dialog and the screen are
// their own program's.
#include "base/ui/Aplicacao.h"
#include "base/ui/ServicosJanelas.h"
#include "base/ui/TFBDReset.h"
#include "database_model/ui/TFExitProcDados.h"
#include "tests/tools/ImprimeQt.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

namespace ajuda_de_teste {

// Nome: the program's name as its texts give it ("K.R.Q. Vivo"); Reinicio: the result that restarts it.
inline void ConfereReinicioAposFalha(TGravadorJanelas& g, const QString& Nome, int Reinicio) {
    QString texto, tela;
    int resultado = 0;
    bool erroNaTela = false;
    g.Roteiros << RoteiroDe<TFExitProcDados>([&](TFExitProcDados& d) {
        texto = d.Controles().LTxt1->text();
        QTest::mouseClick(d.Controles().BtnRestart, Qt::LeftButton);
        resultado = d.result();
    });
    g.Roteiros << RoteiroDe<TFBDReset>([&](TFBDReset& t) {
        tela = t.windowTitle();
        erroNaTela = t.ErroMostrado();
        QTest::keyClick(&t, Qt::Key_A);
    });
    g.Mensagens.clear();
    g.JanelasModais = 0;
    g.Respostas = {mrYes};
    EntregaExcecao(std::make_exception_ptr(std::runtime_error("falha de teste")));
    EXPECT_EQ(g.JanelasModais, 2);
    EXPECT_TRUE(texto.startsWith(QStringLiteral("O ") + Nome + QStringLiteral(" encontrou"))) << texto.toStdString();
    EXPECT_EQ(resultado, Reinicio);
    EXPECT_EQ(tela, QStringLiteral("Reiniciando ") + Nome);
    EXPECT_TRUE(erroNaTela);
    EXPECT_EQ(g.Textos().value(0), QStringLiteral("Tentar reiniciar o ") + Nome +
                                       QStringLiteral("?\r\n(pode ser que alguns dados sejam perdidos no processo)"));
}

} // namespace ajuda_de_teste

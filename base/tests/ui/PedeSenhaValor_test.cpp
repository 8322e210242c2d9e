#include "base/ui/Edits.h"
#include "base/ui/Qv_PedeSenha.h"
#include "base/ui/Qv_PedeValor.h"
#include "base/ui/ServicosJanelas.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

// The prompts run through the modal entry point: each script works the real controls and the form's own done()
// decides what the caller gets.

TEST(PedeSenha, ConfirmacaoDiferenteRecusaOBotaoEMantemAJanela) {
    TGravadorJanelas gravador;
    gravador.Roteiros << RoteiroDe<TFormPedeSenha>([](TFormPedeSenha& f) {
        QTest::keyClicks(f.EdtSenha, "Segredo");
        QTest::keyClicks(f.EdtConfirmacao, "segredo");
        EXPECT_TRUE(f.LblDiferentes->isVisibleTo(&f));
        f.BtnConfirmar->click();
        EXPECT_TRUE(f.isVisible());
    });
    QString senha = "x";
    int res = PedeSenha(QIcon(), "Criar senha para leitura do arquivo", "Senha para leitura", senha, true);
    EXPECT_NE(res, mrOk);
    EXPECT_TRUE(senha.isEmpty());
    ASSERT_EQ(gravador.Mensagens.size(), 1);
    EXPECT_EQ(gravador.Mensagens[0].TipoIcone, mtError);
    EXPECT_TRUE(gravador.Mensagens[0].Texto.startsWith(
        "Senha para leitura  não está igual à confirmação da Senha para leitura\r\n\r\nEstas senhas"));
}

TEST(PedeSenha, CorrigidaDepoisDaRecusaConfirma) {
    TGravadorJanelas gravador;
    gravador.Roteiros << RoteiroDe<TFormPedeSenha>([](TFormPedeSenha& f) {
        f.EdtSenha->setText("Segredo");
        f.EdtConfirmacao->setText("segredo");
        f.BtnConfirmar->click();
        EXPECT_TRUE(f.isVisible());
        f.EdtConfirmacao->setText("Segredo");
        f.BtnConfirmar->click();
    });
    QString senha;
    EXPECT_EQ(PedeSenha(QIcon(), "Criar senha para leitura do arquivo", "Senha para leitura", senha, true), mrOk);
    EXPECT_EQ(senha, "Segredo");
    EXPECT_EQ(gravador.Mensagens.size(), 1);
}

TEST(PedeSenha, SemMascaraCopiaParaConfirmacaoEDevolveSenha) {
    TGravadorJanelas gravador;
    gravador.Roteiros << RoteiroDe<TFormPedeSenha>([](TFormPedeSenha& f) {
        EXPECT_EQ(f.windowTitle(), "  Informe a senha para Criar senha para modificações na planilha");
        EXPECT_EQ(f.LblConfirmacao->text(), "Confirme Senha para modificações:");
        f.CBMascarar->setChecked(false);
        QTest::keyClicks(f.EdtSenha, " a B ");
        EXPECT_EQ(f.EdtConfirmacao->text(), " a B ");
        EXPECT_FALSE(f.LblDiferentes->isVisibleTo(&f));
        f.BtnConfirmar->click();
    });
    QString senha;
    EXPECT_EQ(PedeSenha(QIcon(), "Criar senha para modificações na planilha", "Senha para modificações", senha, true),
              mrOk);
    EXPECT_EQ(senha, " a B ");
}

TEST(PedeSenha, FecharPelaJanelaEhCancelar) {
    // Equal entries and differing ones: the frame's close button always cancels, without the mismatch box.
    for (const char* confirmacao : {"Segredo", "outra"}) {
        SCOPED_TRACE(confirmacao);
        TGravadorJanelas gravador;
        gravador.Roteiros << RoteiroDe<TFormPedeSenha>([confirmacao](TFormPedeSenha& f) {
            QTest::keyClicks(f.EdtSenha, "Segredo");
            f.EdtConfirmacao->setText(confirmacao);
            f.close();
            EXPECT_FALSE(f.isVisible());
        });
        QString senha = "x";
        EXPECT_EQ(PedeSenha(QIcon(), "Criar senha para leitura do arquivo", "Senha para leitura", senha, true),
                  mrCancel);
        EXPECT_TRUE(senha.isEmpty());
        EXPECT_TRUE(gravador.Mensagens.isEmpty());
    }
}

TEST(PedeSenha, EnterAvancaParaOProximoControle) {
    for (bool comConfirmacao : {true, false}) {
        SCOPED_TRACE(comConfirmacao);
        TFormPedeSenha f;
        f.Monta(QIcon(), "Liberar alterações na planilha ", "Senha de liberação", comConfirmacao);
        f.show();
        QTest::keyClick(f.EdtSenha, Qt::Key_Return);
        EXPECT_EQ(f.focusWidget(),
                  comConfirmacao ? static_cast<QWidget*>(f.EdtConfirmacao) : static_cast<QWidget*>(f.CBMascarar));
        f.CBMascarar->setFocus();
        QTest::keyClick(f.CBMascarar, Qt::Key_Return);
        EXPECT_EQ(f.focusWidget(), f.BtnConfirmar);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.result(), 0);
        EXPECT_TRUE(f.CBMascarar->isChecked());
    }
}

TEST(PedeValor, CanceladoDevolveInicialConfirmadoDevolveEditado) {
    for (bool confirma : {false, true}) {
        SCOPED_TRACE(confirma);
        TGravadorJanelas gravador;
        gravador.Roteiros << RoteiroDe<TFPedeValor>([confirma](TFPedeValor& f) {
            f.EdtReal->DefineValor(7.5L);
            (confirma ? f.BtnConfirmar : f.BtnCancelar)->click();
        });
        long double v = PedeValorReal("Largura", "Largura da coluna:", 10, QIcon(), 3.25L, 2, 10);
        EXPECT_EQ(v, confirma ? 7.5L : 3.25L);
    }
    TGravadorJanelas gravador;
    gravador.Roteiros << RoteiroDe<TFPedeValor>([](TFPedeValor& f) {
        f.EdtInteiro->DefineValor(44);
        f.close();
    });
    EXPECT_EQ(PedeValorInteiro("Altura", "Altura da linha:", 10, QIcon(), 30, 10), 30);
}

// The services' own prompts answer mrOk with the value given, and leave the value alone otherwise.
TEST(ServicosJanelas, PromptsDevolvemValorSoAoConfirmar) {
    TServicosJanelas janelas;
    TServicos* anterior = InstalaServicos(&janelas);
    {
        TGravadorJanelas gravador;
        gravador.Roteiros << RoteiroDe<TFPedeValor>([](TFPedeValor& f) {
            f.EdtReal->DefineValor(2.5L);
            f.BtnConfirmar->click();
        }) << RoteiroDe<TFPedeValor>([](TFPedeValor& f) {
            f.EdtInteiro->DefineValor(9);
            f.BtnCancelar->click();
        }) << RoteiroDe<TFormPedeSenha>([](TFormPedeSenha& f) {
            EXPECT_EQ(f.windowTitle(), "  Informe a senha para Informe senha para leitura do arquivo");
            f.EdtSenha->setText("abc");
            f.BtnConfirmar->click();
        });
        long double real = 1;
        int inteiro = 3;
        QString senha = "antes";
        EXPECT_EQ(janelas.PedeValorReal("L", "Valor:", 0, 0, real, 2), mrOk);
        EXPECT_EQ(real, 2.5L);
        EXPECT_EQ(janelas.PedeValorInteiro("L", "Valor:", 0, 0, inteiro), mrCancel);
        EXPECT_EQ(inteiro, 3);
        EXPECT_EQ(janelas.PedeSenha("Informe senha para leitura do arquivo", "Senha para leitura", senha, false), mrOk);
        EXPECT_EQ(senha, "abc");
        EXPECT_EQ(gravador.JanelasModais, 3);
    }
    InstalaServicos(anterior);
}

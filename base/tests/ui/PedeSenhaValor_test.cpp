/*
 * Works the password and value prompts as a user would and checks what their callers receive: the
 * result code and the value. A test creates a recorder, queues in it one script for each form
 * expected, and only then calls the prompt, which blocks until its form is closed. The script acts
 * on the controls while the form is up, and the messages raised meanwhile are collected in the
 * recorder for checking afterwards. One test shows the password form directly instead, to follow
 * the focus, and the last one reaches the prompts through the installed services.
 */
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
        // The two entries differ only in the case of the first letter, which must be enough to
        // count as different.
        QTest::keyClicks(f.Controles().EdtSenha, "Segredo");
        QTest::keyClicks(f.Controles().EdtConfirmacao, "segredo");
        EXPECT_TRUE(f.Controles().LblDiferentes->isVisibleTo(&f));
        f.Controles().BtnConfirmar->click();
        EXPECT_TRUE(f.isVisible());
    });
    // Starts with text in it, so finding it empty afterwards shows that the prompt itself cleared
    // it.
    QString senha = "x";
    int res = PedeSenha(QIcon(), "Criar senha para leitura do arquivo", "Senha para leitura", senha, true);
    // The script ends with the form still open after the refusal, so the test asks only that the
    // result is not a confirmation.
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
        // The first click is refused and the second accepted within the same form. The single
        // message counted at the end shows that the corrected entry raised none.
        f.Controles().EdtSenha->setText("Segredo");
        f.Controles().EdtConfirmacao->setText("segredo");
        f.Controles().BtnConfirmar->click();
        EXPECT_TRUE(f.isVisible());
        f.Controles().EdtConfirmacao->setText("Segredo");
        f.Controles().BtnConfirmar->click();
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
        EXPECT_EQ(f.Controles().LblConfirmacao->text(), "Confirme Senha para modificações:");
        // The mask is turned off before the typing, because it is in that state that the
        // confirmation box is expected to follow the password by itself.
        f.Controles().CBMascarar->setChecked(false);
        QTest::keyClicks(f.Controles().EdtSenha, " a B ");
        EXPECT_EQ(f.Controles().EdtConfirmacao->text(), " a B ");
        EXPECT_FALSE(f.Controles().LblDiferentes->isVisibleTo(&f));
        f.Controles().BtnConfirmar->click();
    });
    QString senha;
    EXPECT_EQ(PedeSenha(QIcon(), "Criar senha para modificações na planilha", "Senha para modificações", senha, true),
              mrOk);
    // The spaces at both ends and the capital letter come back untouched: the password is neither
    // trimmed nor changed in case.
    EXPECT_EQ(senha, " a B ");
}

TEST(PedeSenha, FecharPelaJanelaEhCancelar) {
    // Equal entries and differing ones: the frame's close button always cancels, without the mismatch box.
    for (const char* confirmacao : {"Segredo", "outra"}) {
        SCOPED_TRACE(confirmacao);
        TGravadorJanelas gravador;
        gravador.Roteiros << RoteiroDe<TFormPedeSenha>([confirmacao](TFormPedeSenha& f) {
            QTest::keyClicks(f.Controles().EdtSenha, "Segredo");
            f.Controles().EdtConfirmacao->setText(confirmacao);
            f.close();
            EXPECT_FALSE(f.isVisible());
        });
        // The first pair of entries matches and would be accepted by the button, yet closing the
        // frame must still clear the caller's text.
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
        // The form is built and shown without the modal call, so the test can go on reading its
        // focus between key presses.
        f.Monta(QIcon(), "Liberar alterações na planilha ", "Senha de liberação", comConfirmacao);
        f.show();
        QTest::keyClick(f.Controles().EdtSenha, Qt::Key_Return);
        // Enter goes to the confirmation box when there is one and otherwise straight to the mask
        // box. The casts give both branches of the conditional one common pointer type.
        EXPECT_EQ(f.focusWidget(), comConfirmacao ? static_cast<QWidget*>(f.Controles().EdtConfirmacao)
                                                  : static_cast<QWidget*>(f.Controles().CBMascarar));
        f.Controles().CBMascarar->setFocus();
        QTest::keyClick(f.Controles().CBMascarar, Qt::Key_Return);
        EXPECT_EQ(f.focusWidget(), f.Controles().BtnConfirmar);
        EXPECT_TRUE(f.isVisible());
        // A result of 0 means that no key has ended the form: Enter only moves the focus, even
        // with the confirm button as its next stop. It must not toggle the mask box on its way
        // either.
        EXPECT_EQ(f.result(), 0);
        EXPECT_TRUE(f.Controles().CBMascarar->isChecked());
    }
}

TEST(PedeValor, CanceladoDevolveInicialConfirmadoDevolveEditado) {
    for (bool confirma : {false, true}) {
        SCOPED_TRACE(confirma);
        TGravadorJanelas gravador;
        gravador.Roteiros << RoteiroDe<TFPedeValor>([confirma](TFPedeValor& f) {
            // The value is edited in both runs, so getting 3.25 back after cancelling shows that
            // the edit was dropped. Both numbers are exact in binary, which makes the plain
            // comparison valid.
            f.Controles().EdtReal->DefineValor(7.5L);
            (confirma ? f.Controles().BtnConfirmar : f.Controles().BtnCancelar)->click();
        });
        long double v = PedeValorReal("Largura", "Largura da coluna:", 10, QIcon(), 3.25L, 2, 10);
        EXPECT_EQ(v, confirma ? 7.5L : 3.25L);
    }
    TGravadorJanelas gravador;
    gravador.Roteiros << RoteiroDe<TFPedeValor>([](TFPedeValor& f) {
        f.Controles().EdtInteiro->DefineValor(44);
        f.close();
    });
    EXPECT_EQ(PedeValorInteiro("Altura", "Altura da linha:", 10, QIcon(), 30, 10), 30);
}

// The services' own prompts answer mrOk with the value given, and leave the value alone otherwise.
TEST(ServicosJanelas, PromptsDevolvemValorSoAoConfirmar) {
    TServicosJanelas janelas;
    // The services are installed by address, so the object has to live until the earlier ones are
    // put back at the end. The recorder lives in the inner block and is gone by then.
    auto anterior = InstalaServicos(&janelas);
    {
        TGravadorJanelas gravador;
        // The scripts stand in the order of the calls below: the real number is confirmed, the
        // integer cancelled and the password confirmed.
        gravador.Roteiros << RoteiroDe<TFPedeValor>([](TFPedeValor& f) {
            f.Controles().EdtReal->DefineValor(2.5L);
            f.Controles().BtnConfirmar->click();
        }) << RoteiroDe<TFPedeValor>([](TFPedeValor& f) {
            f.Controles().EdtInteiro->DefineValor(9);
            f.Controles().BtnCancelar->click();
        }) << RoteiroDe<TFormPedeSenha>([](TFormPedeSenha& f) {
            EXPECT_EQ(f.windowTitle(), "  Informe a senha para Informe senha para leitura do arquivo");
            f.Controles().EdtSenha->setText("abc");
            f.Controles().BtnConfirmar->click();
        });
        long double real = 1;
        int inteiro = 3;
        QString senha = "antes";
        EXPECT_EQ(janelas.PedeValorReal("L", "Valor:", 0, 0, real, 2), mrOk);
        EXPECT_EQ(real, 2.5L);
        EXPECT_EQ(janelas.PedeValorInteiro("L", "Valor:", 0, 0, inteiro), mrCancel);
        // The script had put 9 in the box, but the prompt was cancelled, so the caller's 3 must
        // survive.
        EXPECT_EQ(inteiro, 3);
        EXPECT_EQ(janelas.PedeSenha("Informe senha para leitura do arquivo", "Senha para leitura", senha, false), mrOk);
        EXPECT_EQ(senha, "abc");
        EXPECT_EQ(gravador.JanelasModais, 3);
    }
    anterior.Restaura();
}

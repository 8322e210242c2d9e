// Every text of the installation wizard, its cancel question, the launchers' status windows and the removal
// window is shown whole, page by page, at 100 % and at 150 % screen scale.
#include "base/core/GravadorMensagens.h"
#include "base/ui/ServicosJanelas.h"
#include "base/core/ManifestoDaInstalacao.h"
#include "maintenance/core/RemocaoDaInstalacao.h"
#include "maintenance/ui/EtapasDaInstalacao.h"
#include "maintenance/ui/QVI_RemoverMain.h"
#include "maintenance/ui/QVI_confirmaCancelar.h"
#include "maintenance/ui/QVI_main.h"
#include "maintenance/ui/U_Desinst.h"
#include "maintenance/ui/U_Inst.h"
#include "tests/tools/TextosCortados.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

using ajuda_de_teste::EscalaDaTela;
using ajuda_de_teste::GuardaCaptura;
using ajuda_de_teste::RepeteA150PorCento;
using ajuda_de_teste::TextosCortados;

namespace {

// Steps that only write a log: one line with an error, so that the end page shows its error texts too.
class TEtapasComUmErro : public TEtapasDaInstalacao {
public:
    // Accepts the choices as they stand and leaves the reason text untouched.
    bool Valida(TFormInstalacao&, QString&) override { return true; }
    void CopiaProgramas(TFormInstalacao& j) override {
        // The total of 10 is reached by the single advance of 10 below.
        j.IniciaProgresso(10);
        j.Ocorrencias().AdicionaLinhaComDestaque(QStringLiteral("Obtendo arquivo "), QStringLiteral("I001.PL"));
        // The call names no line, so it has to come after the line it is meant for.
        j.Ocorrencias().MarcaLinhaComErro();
        j.AvancaProgresso(10);
    }
    // This step and the next add nothing, so the error line above is the only one these steps
    // write.
    void ExemplosEConfiguracao(TFormInstalacao&) override {}
    void RegistraNoSistema(TFormInstalacao&) override {}
};

// The picture is saved before the check, so it exists for a page that fails as well. Its name ends
// in the scale, which keeps the pictures of the two scales apart.
void confere(QWidget& w, const QString& nome) {
    SCOPED_TRACE(nome.toStdString());
    GuardaCaptura(w, nome + QStringLiteral("-") + QString::fromLatin1(EscalaDaTela()));
    const QStringList falhas = TextosCortados(w);
    // An expectation, not an assertion: a cut text on one page is reported and the following pages
    // are still checked.
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QLatin1Char('\n')).toStdString();
}

TEST(TextosDasJanelasDaManutencao, AssistenteDeInstalacaoPaginaAPagina) {
    TGravadorJanelas gravador;
    QTemporaryDir tmp;
    // Declared before the wizard that receives it, so it is destroyed after it.
    TEtapasComUmErro etapas;
    TFormInstalacao j(etapas);
    j.Controles().Pastas->setEditText(tmp.filePath(QStringLiteral("Orvan Vivo")));
    // The list is empty for whatever folder is asked, so programs running on the test machine have
    // no say.
    j.DefineListaDeProgramas([](const QString&) { return QStringList{}; });
    j.DefineModoDaAbertura(TFormInstalacao::AberturaImediata);
    j.show();
    // Texts are measured and captured only once the window is really on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&j));
    confere(j, QStringLiteral("assistente-boas-vindas"));
    j.Controles().BtnProsseguir->click();
    confere(j, QStringLiteral("assistente-apresentacao"));
    j.Controles().Btn[2]->click();
    confere(j, QStringLiteral("assistente-termos"));
    // Ticked after the page was checked, so the picture shows the terms before consent.
    j.Controles().CBCOncordo->setChecked(true);
    j.Controles().Btn[2]->click();
    confere(j, QStringLiteral("assistente-componentes"));
    j.Controles().Btn[2]->click();
    // Had the wizard stayed on an earlier page, its texts would be checked under the summary's
    // name; the test stops instead.
    ASSERT_EQ(j.Estado().EtapaAtual, 3);
    confere(j, QStringLiteral("assistente-resumo"));
    j.Controles().Btn[2]->click(); // the chain runs to the end page
    // Nothing waits between the click and this line: the whole chain has to finish inside click().
    ASSERT_EQ(j.Controles().TabEtapas->currentWidget(), j.Controles().TabInstalacaoConcluida);
    confere(j, QStringLiteral("assistente-fim"));
    j.Controles().Btn[2]->click(); // the log
    // The log is read on the installation's page, where the error line from CopiaProgramas is now
    // checked.
    ASSERT_EQ(j.Controles().TabEtapas->currentWidget(), j.Controles().TabInstalacaoPrograma);
    confere(j, QStringLiteral("assistente-relatorio"));
    j.Controles().Btn[3]->click();
    RepeteA150PorCento();
}

// The three windows stay open together until the test ends, each checked right after show()
// without waiting for exposure.
TEST(TextosDasJanelasDaManutencao, PerguntaELancadores) {
    TFConfirmaCancelar pergunta;
    pergunta.show();
    confere(pergunta, QStringLiteral("assistente-cancelar"));
    TFi instalador;
    instalador.show();
    confere(instalador, QStringLiteral("instalador"));
    TFd removedor(true, true);
    removedor.show();
    confere(removedor, QStringLiteral("removedor"));
    RepeteA150PorCento();
}

// Runs a real removal on a tiny installation: one program file and a manifest that lists it, since
// Prepara refuses a folder without a manifest.
TEST(TextosDasJanelasDaManutencao, JanelaDeRemocao) {
    QTemporaryDir tmp;
    const QString pasta = tmp.filePath(QStringLiteral("Orvan Vivo")) + u'/';
    QDir().mkpath(pasta + QStringLiteral("Programas"));
    QString erro;
    ASSERT_TRUE(IniciaManifesto(pasta, QStringLiteral("1.0.0.0"), erro));
    {
        // The block closes the file, which writes its 8 bytes to disk, before Sha256DoArquivo
        // reads it below. Hashed while still open, it could look empty.
        QFile f(pasta + QStringLiteral("Programas/Orvan Vivo"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("programa");
    }
    ASSERT_TRUE(AcrescentaAoManifesto(pasta,
                                      {ClasseDoManifesto::Programa,
                                       Sha256DoArquivo(pasta + QStringLiteral("Programas/Orvan Vivo")),
                                       QStringLiteral("Programas/Orvan Vivo")},
                                      erro));
    // With mrAll as the answer to the confirmation, ConfirmaRemocao goes on to ExecutaRemocao;
    // another answer leads to the cancel question.
    TGravadorMensagens gravador({mrAll});
    // Without the marker the window would close unseen. The false keeps closeEvent from calling
    // ApagaProprioPrograma, which must not happen in a test.
    TFormRemoverMain j({pasta + QStringLiteral("Programas"), MarcaDeRemocao}, false);
    j.DefineListaDeProgramas([](const QString&) { return QStringList{}; });
    j.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&j));
    confere(j, QStringLiteral("remocao-inicio"));
    // The maker's strip, drawn 8 pixels into the last panel, ends inside it.
    EXPECT_GE(j.Controles().StatusBar->RetanguloDoPainel(4).width(), j.Controles().img0.width() + 8);
    j.Controles().BtnSim->click();
    // The click returns with the percentage at 100, but the end page may come only with the next
    // animation tick, 100 ms later, so its visibility is polled.
    QTRY_VERIFY(j.Controles().Panel_Fim->isVisible());
    confere(j, QStringLiteral("remocao-fim"));
    // MostraPainelFinal hid the log; this button shows it again over the end texts.
    j.Controles().BtnMostrarLog->click();
    confere(j, QStringLiteral("remocao-relatorio"));
    j.Controles().BtnFecharPrograma->click();
    RepeteA150PorCento();
}

} // namespace

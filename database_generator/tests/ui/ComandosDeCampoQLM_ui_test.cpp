// The main window's field commands reach the field dialogs: insert at the chosen position, modify the selected
// field, and the field dialogs' "Aspecto do campo" request opening the layout dialog for the selected field.
#include "base/core/GravadorMensagens.h"
#include "base/ui/ServicosJanelas.h"
#include "database_generator/ui/QLM_Main.h"
#include "database_generator/ui/ZQ_EntraCampoSimples.h"
#include "database_generator/ui/ZQ_LayOut.h"
#include "database_generator/ui/ZqComandosDosCampos.h"
#include "database_generator/ui/ZqNovoBanco.h"
#include "database_generator/ui/ZqTelaProjeto.h"
#include "database_model/core/ZqFontesPadrao.h"
#include "database_model/ui/ZqTela.h"
#include "database_model/ui/Zq_ctrl.h"
#include "platform/ini/TIniFile.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct ComandosDeCampoQLM : ::testing::Test {
    QTemporaryDir pasta, programa;
    std::unique_ptr<TIniFile> registro, configuracao;
    TContextoDoQLM contexto;
    std::unique_ptr<TFormQLM> janela;
    TGravadorJanelas gravador{{}, mrYes};

    void SetUp() override {
        registro = std::make_unique<TIniFile>(pasta.filePath(QStringLiteral("BDADOS.INI")));
        configuracao = std::make_unique<TIniFile>(programa.filePath(QStringLiteral("c.cnf")));
        TAmbienteQLM a;
        // The environment takes plain pointers to the ini files. The fixture keeps ownership, so
        // both files must live as long as the window does.
        a.Configuracao = configuracao.get();
        a.Registro = registro.get();
        a.PastaDoPrograma = programa.path() + QLatin1Char('/');
        a.DiretorioDeDados = pasta.path() + QLatin1Char('/');
        a.ArquivoDeTabelas = programa.filePath(QStringLiteral("Tabela_Variaveis.QvT"));
        janela = std::make_unique<TFormQLM>(a, contexto);
        // The cast is unchecked: the first dialog opened by NovoBancoDeDados must be the one that
        // creates a database.
        gravador.Roteiros = {[](QDialog& d) {
            auto& f = static_cast<TFormCriarNovobancoDeDados&>(d);
            f.Controles().EditNome->setText(QStringLiteral("Casas"));
            f.Cria();
        }};
        ASSERT_TRUE(janela->NovoBancoDeDados());
    }
    void TearDown() override {
        // The tests leave their changes unsaved, so the mark is cleared while the window still
        // exists. TearDown runs even when an ASSERT in SetUp failed, hence the test for null.
        if (janela) janela->Tela().Modificado = false;
        janela.reset();
    }
    // The script is queued first, because the dialog opens inside trigger(). A failed ASSERT here
    // leaves only this helper and the calling test goes on.
    void inclui(tComandoQLM acao, const QString& nome) {
        gravador.Roteiros << RoteiroDe<TDialogEntraDadosInput>([nome](TDialogEntraDadosInput& d) {
            d.Controles().EditNomeCampo->setText(nome);
            d.Controles().ActConfirmar->trigger();
        });
        // Brings the enabled states up to date with the surface. A disabled action ignores
        // trigger(), and the queued script would then wait for a later dialog.
        janela->AtualizaComandos();
        ASSERT_TRUE(janela->Acao(acao)->isEnabled());
        janela->Acao(acao)->trigger();
    }
    QStringList titulos() {
        QStringList r;
        // PainelNaOrdem gives null past the last panel, which ends the loop.
        for (int i = 0; TPainel* p = janela->Superficie().PainelNaOrdem(i); ++i) r << p->Titulo()->text();
        return r;
    }
};

TEST_F(ComandosDeCampoQLM, InsereModificaEAspecto) {
    inclui(tComandoQLM::ActIncluiCampoInteiro, "Quartos");
    inclui(tComandoQLM::ActIncluiCampoTexto, "Rua");
    // Home moves the insertion point to the front, so "Visita" lands before "Quartos" and "Rua"
    // although it is inserted last.
    janela->Acao(tComandoQLM::ActHome)->trigger();
    inclui(tComandoQLM::ActIncluiCampoData, "Visita");
    EXPECT_EQ(titulos(), QStringList({"Visita", "Quartos", "Rua"}));
    EXPECT_TRUE(janela->Tela().Modificado);

    // Position 2 of Visita, Quartos, Rua. The pointer is read again after the change, so the
    // command has to alter this panel and not replace it.
    TPainel* rua = janela->Superficie().PainelNaOrdem(2);
    janela->Tela().SelecionaPainel(rua);
    janela->AtualizaComandos();
    ASSERT_TRUE(janela->Acao(tComandoQLM::ActModificaCampo)->isEnabled());
    gravador.Roteiros << RoteiroDe<TDialogEntraDadosInput>([](TDialogEntraDadosInput& d) {
        EXPECT_EQ(d.Controles().EditNomeCampo->text(), "Rua");
        d.Controles().EditNomeCampo->setText("Logradouro");
        d.Controles().ActConfirmar->trigger();
    });
    janela->Acao(tComandoQLM::ActModificaCampo)->trigger();
    EXPECT_EQ(rua->Titulo()->text(), "Logradouro");

    // The dialogs' request opens the layout dialog for the selected field; applied to every field of its kind.
    TPainel* quartos = janela->Superficie().PainelNaOrdem(1);
    janela->Tela().SelecionaPainel(quartos);
    // Shows that the script ran; if the dialog never opened, the checks inside the script would be
    // skipped without a failure.
    bool aberto = false;
    gravador.Roteiros << RoteiroDe<TFormLayOutCampos>([&](TFormLayOutCampos& d) {
        aberto = true;
        EXPECT_EQ(d.Painel(), quartos);
        d.Controles().EdtMargens[mgEsquerda]->setValue(30);
        d.Controles().BtnAplicarEmTodos->click();
    });
    PedeAspectoDoCampo(janela.get());
    EXPECT_TRUE(aberto);
    for (const QString& t : titulos()) {
        SCOPED_TRACE(t.toStdString());
        // The search has no end test: it counts on the title being on the surface, and on titles
        // being distinct, since it stops at the first match.
        int i = 0;
        while (janela->Superficie().PainelNaOrdem(i)->Titulo()->text() != t) ++i;
        EXPECT_EQ(janela->Superficie().PainelNaOrdem(i)->Margens()[mgEsquerda], 30);
    }
}

// The ruler dragged with the mouse sets where the panels lie: those there follow it, and a field inserted
// afterwards takes the ruler's margin and column too.
TEST_F(ComandosDeCampoQLM, PaineisSeguemARegua) {
    janela->resize(1200, 700);
    janela->show();
    inclui(tComandoQLM::ActIncluiCampoInteiro, "Quartos");
    TPainel* quartos = janela->Superficie().PainelNaOrdem(0);
    QHeaderView* regua = janela->Controles().HRegua;
    EXPECT_EQ(quartos->x(), regua->sectionSize(0));
    EXPECT_EQ(quartos->width(), regua->sectionSize(1));

    // Section 0 is the margin left of the panels and section 1 their width. The second drag starts
    // from the sizes the first one left.
    const struct { int secao, deslocamento; } arrastos[] = {{0, 40}, {1, -120}};
    for (const auto& a : arrastos) {
        SCOPED_TRACE(a.secao);
        const int antes = regua->sectionSize(a.secao);
        // The grip lies on the section's right edge: its start plus its size, at half the ruler's
        // height.
        const QPoint borda(regua->sectionViewportPosition(a.secao) + antes, regua->height() / 2);
        QTest::mousePress(regua->viewport(), Qt::LeftButton, {}, borda);
        // The drag goes in two moves, for section 0 first 20 and then the full 40, with the button
        // held until the release.
        QTest::mouseMove(regua->viewport(), borda + QPoint(a.deslocamento / 2, 0));
        QTest::mouseMove(regua->viewport(), borda + QPoint(a.deslocamento, 0));
        QTest::mouseRelease(regua->viewport(), Qt::LeftButton, {}, borda + QPoint(a.deslocamento, 0));
        EXPECT_EQ(regua->sectionSize(a.secao), antes + a.deslocamento);
        EXPECT_EQ(quartos->x(), regua->sectionSize(0));
        EXPECT_EQ(quartos->width(), regua->sectionSize(1));
    }
    // Puts the insertion point at the end, so that "Rua" becomes panel 1, after "Quartos".
    janela->Acao(tComandoQLM::ActEnd)->trigger();
    inclui(tComandoQLM::ActIncluiCampoTexto, "Rua");
    const TPainel* rua = janela->Superficie().PainelNaOrdem(1);
    ASSERT_TRUE(rua);
    EXPECT_EQ(rua->Titulo()->text(), "Rua");
    EXPECT_EQ(rua->x(), regua->sectionSize(0));
    EXPECT_EQ(rua->width(), regua->sectionSize(1));
}

} // namespace

// The option pages of the items that test the model and its sample (kinds 16, 17, 20, 22, 26, 27, 29, 32): the
// options reach their boxes and a click changes the working copy only, the pages' enabling rules hold, the
// criteria buttons open their groups, and a sanitation rule changed and then refused is put back.
#include "base/core/Modalidade.h"
#include "base/core/OpcoesRelatorio.h"
#include "base/core/QvBase.h"
#include "base/ui/ServicosJanelas.h"
#include "platform/arquivos/Arquivos.h"
#include "regression/core/ModalidadeDoOrvan.h"
#include "regression/core/Qv_Significancias.h"
#include "regression/ui/QVDefineSignificancias_Confiancas.h"
#include "report/ui/QVConfiguraItemRelatorio.h"
#include "report/ui/QVConfiguraItemRelatorioTestes.h"
#include "report/ui/QVConfiguraItemRelatorioTextos.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "report_items/core/ItemSigRegrUnicaudal.h"
#include "report_items/core/ItensCorrelacoesParciais.h"
#include "report_items/core/ItensInfluencia.h"
#include "report_items/core/ItensSaneamento.h"
#include "report_items/core/ItensTabelasResiduos.h"
#include "tests/tools/LigacoesDosItens.h"
#include "spreadsheet/core/Avaliando.h"
#include "spreadsheet/core/EstadoDaJanelaDoOrvan.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Stands in for the main window's recompute step: it answers with whatever resposta holds, refusal
// by default, and counts how often it was asked. The counter is never reset, so a test that uses
// it several times compares running totals.
class JanelaQueRecusa : public IJanelaPrincipalDoRelatorio {
public:
    int ElaboraLaudoComSaneamento() override {
        ++chamadas;
        return resposta;
    }
    int chamadas = 0;
    int resposta = mrCancel;
};

// Each test opens an item through abre, clicks controls of the dialog d, then compares item, the
// original the fixture owns, with the dialog's working copy. A click must show up in the copy and
// leave the original alone.
class PaginasDosTestes : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        // The two ini pointers are globals shared by the whole test process, so their old values
        // are kept before they are pointed at files in the temporary folder.
        antes = {IniPrincipal, IniRelatorio};
        principal = std::make_unique<TMemIniFile>(pasta.filePath(QStringLiteral("OrvanVizi.cnf")));
        relatorio = std::make_unique<TMemIniFile>(pasta.filePath(QStringLiteral("Relatorio Orvan.CNO")));
        IniPrincipal = principal.get();
        IniRelatorio = relatorio.get();
        modalidade.Modalidade = 0;
        estado.RelatorioEditavel = true;
        LigaContextoDosItensDeTeste(itens);
        d = std::make_unique<TFConfiguraItemRelatorio>();
        // The report configuration the dialog's preview reads, on the test's own state.
        form = std::make_unique<TFormConfiguraRelatorio>(static_cast<tEstadoDoRelatorio&>(estado), 0);
        // The dialog reads the report form through this pointer, so the form has to exist first.
        // The returned object represents the exchange and is kept for as long as the fixture
        // lives.
        segueForm = d->TrocaFormDoRelatorio(form.get());
    }
    void TearDown() override {
        while (QWidget* aberto = QApplication::activePopupWidget()) aberto->close();
        // TearDown also runs when SetUp stopped at its first assertion, and then d is still null.
        if (d) d->DescartaItemCopia();
        // The dialog goes before the form because it holds a pointer to it.
        d.reset();
        form.reset();
        // The globals go back while the temporary ini objects are still alive. Those are members,
        // destroyed after TearDown, so the globals do not point at freed objects in between.
        IniPrincipal = antes.principal;
        IniRelatorio = antes.relatorio;
    }
    // Creates an item of the given kind in mode 0, lets Ajusta change it before the dialog takes
    // its copy, and returns that copy. The pointer is good until the next abre or
    // DescartaItemCopia. If no item can be created the result is null, and the earlier copy is
    // already gone.
    tItemLaudo* abre(int tipo, const std::function<void(tItemLaudo&)>& Ajusta = {}) {
        d->DescartaItemCopia();
        item = CriaItem(tipo, itens);
        EXPECT_TRUE(item) << tipo;
        // EXPECT_TRUE records the failure but carries on, so this return is what prevents a null
        // dereference below.
        if (!item) return nullptr;
        item->Modo = 0;
        if (Ajusta) Ajusta(*item);
        EXPECT_TRUE(d->PreparaConfiguracaoDoItem(item.get(), 0));
        return d->Copia();
    }
    // Gives null when the open copy is of another class or there is no copy.
    template <class T> T* copia() const { return dynamic_cast<T*>(d->Copia()); }

    QTemporaryDir pasta;
    std::unique_ptr<TMemIniFile> principal, relatorio;
    struct {
        TCustomIniFile* principal;
        TCustomIniFile* relatorio;
    } antes{};
    // The program's mode and sanitation choices, as the items' context gives them.
    tModalidadeDoOrvan modoDoPrograma;
    // An alias into modoDoPrograma, so a mode set here is the one the items' context sees.
    tObjModalidadeEstatistica& modalidade = modoDoPrograma.ModalidadeEstatistica;
    // Runs the queued Roteiros on the windows that the clicks open, so they close without a user.
    TGravadorJanelas gravador;
    tEstadoDoOrvan estado;
    tAvaliando avaliando;
    // The window's state at start: no main window runs.
    tEstadoDaJanelaDoOrvan estadoDaJanela;
    TGridOrvanDados planilha;
    // Built from five members declared above. Members are initialised in declaration order, so
    // this must stay below them.
    tContextoDosItens itens{estado, avaliando, modoDoPrograma, estadoDaJanela, planilha};
    std::unique_ptr<TFormConfiguraRelatorio> form;
    std::unique_ptr<TFConfiguraItemRelatorio> d;
    TTrocaNoObjeto<TFormConfiguraRelatorio*> segueForm;
    std::unique_ptr<tItemLaudo> item;
};

template <class T, class V> bool& opcao(tItemLaudo& i, V T::*m) { return dynamic_cast<T&>(i).*m; }

TEST_F(PaginasDosTestes, CaixaMostraAOpcaoEOCliqueMudaSoACopia) {
    using Caixa = QCheckBox* tPaginasTextos::tControles::*;
    using Campo = bool& (*)(tItemLaudo&);
    // The accessor returns a reference, so one function sets the option before opening and
    // afterwards reads it from both the copy and the original.
    struct Caso {
        int tipo;
        Caixa caixa;
        Campo campo;
    };
    // The correlation page's highlight box, which the partial correlations share.
    const Caso casos[] = {
        {16, &tPaginasTextos::tControles::CBDestacarValoresReg, [](tItemLaudo& i) -> bool& { return i.Destaque1; }},
    };
    // Runs both starting values, reopening a new item each time because the click has altered the
    // copy. With true, the box must start checked, and after the click the copy holds false while
    // the original still holds true. A failed assertion leaves only this lambda, so the remaining
    // cases still run.
    auto confere = [&](int tipo, QCheckBox* caixa, Campo campo) {
        for (const bool valor : {false, true}) {
            SCOPED_TRACE(testing::Message() << tipo << " " << caixa->objectName().toStdString() << " " << valor);
            ASSERT_TRUE(abre(tipo, [&](tItemLaudo& i) { campo(i) = valor; }));
            EXPECT_EQ(caixa->isChecked(), valor);
            // click() does nothing on a disabled button, which would make the checks below fail
            // for a misleading reason.
            ASSERT_TRUE(caixa->isEnabled());
            caixa->click();
            EXPECT_EQ(campo(*d->Copia()), !valor);
            EXPECT_EQ(campo(*item), valor);
        }
    };
    for (const Caso& c : casos) confere(c.tipo, d->PaginasTextos().Controles().*c.caixa, c.campo);
    // The pages' own boxes, as their table binds them.
    for (const auto& l : tPaginasTestes::Caixas()) confere(l.Tipo, d->PaginasTestes().Controles().*l.Caixa, l.Campo);
}

// In mode D the deleted residuals' page shows no highlight box: a click on the page keeps the item's highlight,
// whatever the hidden box still showed of an item opened before.
TEST_F(PaginasDosTestes, ResiduosDeletadosNoModoDMantemODestaque) {
    // Leaves the shared highlight box checked, so a page that wrongly read it back would turn the
    // next item's false into true.
    abre(22, [](tItemLaudo& i) { i.Destaque1 = true; });
    d->DescartaItemCopia();
    modalidade.Modalidade = ModalidadeDescritiva;
    // Done by hand instead of through abre, which prepares items in mode 0. The old copy is
    // discarded first, as abre does.
    item = CriaItem(TipoTabResiduosDeletados, itens);
    ASSERT_TRUE(item);
    item->Modo = ModalidadeDescritiva;
    item->Destaque1 = false;
    ASSERT_TRUE(d->PreparaConfiguracaoDoItem(item.get(), ModalidadeDescritiva));
    d->PaginasTestes().Controles().CBColResiduosMMLarguraD->click();
    EXPECT_FALSE(d->Copia()->Destaque1);
    // Shows that the click really reached the page, so the highlight check above is not passing
    // merely because nothing happened.
    EXPECT_FALSE(copia<TIL_TabResiduosDeletados>()->ColunasIguais);
}

TEST_F(PaginasDosTestes, CriterioDeCookForaDaFaixaERadiosPeloTesteEmpirico) {
    const auto& p = d->PaginasTestes().Controles();
    abre(32, [](tItemLaudo& i) {
        auto& c = static_cast<TIL_TesteCook&>(i);
        c.TesteEmpirico = 0;
        c.IncluiTesteEmpirico = true;
    });
    auto* c = copia<TIL_TesteCook>();
    // Criterion 0 is outside the range: the copy opens with 1, and the empirical test appears
    // switched off although the item had it on.
    EXPECT_EQ(c->TesteEmpirico, 1);
    EXPECT_FALSE(p.CBIncluiTesteEmpiricoCook->isChecked());
    EXPECT_TRUE(p.TesteDI_4_n->isChecked());
    for (QWidget* w : {static_cast<QWidget*>(p.TesteDI_4_n), static_cast<QWidget*>(p.TesteDI_4_n_k_1),
                       static_cast<QWidget*>(p.TesteDI_1), p.PanelFracao4n, p.PanelFracao4nk1})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();

    p.CBIncluiTesteEmpiricoCook->click();
    EXPECT_TRUE(p.TesteDI_4_n_k_1->isEnabled());
    // A click on the fraction chooses the criterion beside it.
    QLabel* denominador = p.PanelFracao4nk1->findChild<QLabel*>(QStringLiteral("PanelFracao4nk1Denominador"));
    ASSERT_TRUE(denominador);
    // Sent to the label itself: a click through the window system would move the focus of later tests.
    QMouseEvent solta(QEvent::MouseButtonRelease, QPointF(2, 2), denominador->mapToGlobal(QPointF(2, 2)),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers before it returns, so the event can live on the stack.
    QApplication::sendEvent(denominador, &solta);
    EXPECT_TRUE(p.TesteDI_4_n_k_1->isChecked());
    EXPECT_EQ(c->TesteEmpirico, 2);
    EXPECT_TRUE(p.TesteDI_4_n_k_1->font().bold());
    EXPECT_FALSE(p.TesteDI_4_n->font().bold());
    // Without the empirical test the buttons rest, and the criterion keeps the last choice.
    p.CBIncluiTesteEmpiricoCook->click();
    EXPECT_FALSE(p.TesteDI_1->isEnabled());
    EXPECT_EQ(c->TesteEmpirico, 2);
    // The original still has its out-of-range 0, although the copy went from 1 to 2.
    EXPECT_EQ(static_cast<TIL_TesteCook&>(*item).TesteEmpirico, 0);
}

// Switches off the result column and then the comments, one at a time with the other on, so each
// is shown to disable the justifications box by itself.
TEST_F(PaginasDosTestes, JustificativasPedemColunaDeResultadoEComentarios) {
    const auto& p = d->PaginasTestes().Controles();
    abre(20);
    EXPECT_TRUE(p.CBIncluirJustificativasResultados->isEnabled());
    p.CBIncluirColunaResultadoUnicaudal->click();
    EXPECT_FALSE(p.CBIncluirJustificativasResultados->isEnabled());
    p.CBIncluirColunaResultadoUnicaudal->click();
    d->Controles().CBIncluirObservacoes->click();
    EXPECT_FALSE(p.CBIncluirJustificativasResultados->isEnabled());
    d->Controles().CBIncluirObservacoes->click();
    EXPECT_TRUE(p.CBIncluirJustificativasResultados->isEnabled());
    p.CBIncluirJustificativasResultados->click();
    EXPECT_FALSE(copia<TIL_SigRegrUnicaudal>()->MostraJustificativas);
}

TEST_F(PaginasDosTestes, BotoesDeCriteriosAbremSeuGrupo) {
    struct {
        int tipo;
        QPushButton* tPaginasTestes::tControles::*botao;
        int pagina;
        const char* grupo;
    } casos[] = {
        {17, &tPaginasTestes::tControles::BtnCNFEstatisticaTCorrParc, 0, "GBTesteTCoefCor"},
        {20, &tPaginasTestes::tControles::btnConSigTesteUni, 0, "GBTesteTRegUni"},
        {29, &tPaginasTestes::tControles::SBAjustaSigKolmogorov, 0, "GBKolmogorov"},
        {32, &tPaginasTestes::tControles::SBConfigTesteDeCook, 0, "GBTesteFCook"},
        {26, &tPaginasTestes::tControles::BtnSetSaneamento, 2, "GBSaneamento"},
        {27, &tPaginasTestes::tControles::BtnConSigOutliers, 2, "GBSaneamento"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        abre(c.tipo);
        // Values that no case expects, so a button that opens no window fails the comparisons.
        int pagina = -1;
        QString grupo;
        // Assigning replaces the list, so a script left unused by an earlier case cannot answer
        // this window.
        gravador.Roteiros = {RoteiroDe<TFSignificancias>([&](TFSignificancias& f) {
            pagina = f.Controles().NotebookPaginas->currentIndex();
            grupo = f.GrupoEmDestaque() ? f.GrupoEmDestaque()->objectName() : QString();
            f.done(mrCancel);
        })};
        (d->PaginasTestes().Controles().*c.botao)->click();
        EXPECT_EQ(pagina, c.pagina);
        EXPECT_EQ(grupo, QString::fromLatin1(c.grupo));
        EXPECT_EQ(d->Controles().CBDestacarNormaAssociada->isEnabled(), item->SituacaoNaNorma() == 2);
    }
}

TEST_F(PaginasDosTestes, RegraDeSaneamentoMudadaERecusadaVoltaAoQueEra) {
    const auto& p = d->PaginasTestes().Controles();
    DefinePastaDoPrograma(pasta.path());
    DefinePastaDeConfiguracaoDoUsuario(pasta.path());
    // Hides the fixture's form of the same name. The dialog is switched to this one, whose main
    // window is the refusing one.
    auto form = std::make_unique<TFormConfiguraRelatorio>(itens);
    JanelaQueRecusa janela;
    form->DefineJanelaPrincipal(&janela);
    auto segue = d->TrocaFormDoRelatorio(form.get());
    estado.CriteriosAtivos.critSan = 0;
    estado.CriteriosAtivos.parmSanDPadrao = 2;
    // Refusal comes first and must put the parameter back to 2, so the accepted round also starts
    // from 2 and makes a real change to 3.
    for (const int resposta : {int(mrCancel), int(mrOk)}) {
        SCOPED_TRACE(resposta);
        janela.resposta = resposta;
        abre(27);
        gravador.Roteiros = {RoteiroDe<TFSignificancias>([&](TFSignificancias& f) {
            // Copies the active criteria and alters one parameter, so that is the only difference
            // the dialog can find.
            tRegCriterios novo = estado.CriteriosAtivos;
            novo.parmSanDPadrao = 3;
            f.MostraCriterios(novo);
            f.done(mrYes);
        })};
        p.BtnConSigOutliers->click();
        // Running total: one call after the refusal, two after the acceptance.
        EXPECT_EQ(janela.chamadas, resposta == mrCancel ? 1 : 2);
        EXPECT_EQ(estado.CriteriosAtivos.parmSanDPadrao, resposta == mrCancel ? 2 : 3);
    }
    // Confirmed without a change of rule: nothing is recomputed.
    abre(27);
    gravador.Roteiros = {RoteiroDe<TFSignificancias>([](TFSignificancias& f) { f.done(mrYes); })};
    p.BtnConSigOutliers->click();
    EXPECT_EQ(janela.chamadas, 2);
    // The dialog gets its former form back before this one is destroyed, otherwise it would keep a
    // dangling pointer.
    segue.Restaura();
    form.reset();
    DefinePastaDoPrograma({});
    DefinePastaDeConfiguracaoDoUsuario({});
}

} // namespace

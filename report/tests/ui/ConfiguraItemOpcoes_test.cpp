// The option pages of the item dialog: each kind's options reach its controls when the dialog opens, a click
// writes the working copy and never the item, the pages' enabling rules hold, and the preview follows a
// change but not the loading.
#include "base/core/OpcoesRelatorio.h"
#include "base/core/QvBase.h"
#include "base/ui/Edits.h"
#include "base/ui/ServicosJanelas.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/richtext/ui/EditorRico.h"
#include "regression/core/ModalidadeDoOrvan.h"
#include "report_items/core/ConfiguracaoRelatorio.h"
#include "report/core/FormConfiguraRelatorioDados.h"
#include "regression/core/QVSistema.h"
#include "regression/tests/GradeMemoria.h"
#include "regression/ui/QVDefineSignificancias_Confiancas.h"
#include "regression/ui/QVObjetoAvaliando.h"
#include "report/ui/QVConfiguraItemRelatorio.h"
#include "report/tests/ui/PorDentroDoDialogoDoItem.h"
#include "report/ui/QVConfiguraItemRelatorioOpcoes.h"
#include "report/ui/QVConfiguraItemRelatorioAmostra.h"
#include "report/ui/QVConfiguraItemRelatorioFormacao.h"
#include "report/ui/QVConfiguraItemRelatorioModelosFatores.h"
#include "report/ui/QVConfiguraItemRelatorioTabelas.h"
#include "report/ui/QVConfiguraItemRelatorioTestes.h"
#include "report/ui/QVConfiguraItemRelatorioTextos.h"
#include "report/ui/QVConfiguraItemRelatorioVerificacoes.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "report_items/core/ItemDerivadas.h"
#include "report_items/core/ItemExtrapolacao.h"
#include "report_items/core/ItemFormacaoValor.h"
#include "report_items/core/ItemMicronumerosidade.h"
#include "report_items/core/ItemIntervaloConfianca.h"
#include "report_items/core/ItemModeloRegressao.h"
#include "report_items/core/ItemModelosPesquisados.h"
#include "report_items/core/ItemTabelaAmostragem.h"
#include "report_items/core/ItensInformacao.h"
#include "report_items/core/ItensDescricaoVariaveis.h"
#include "report_items/core/ItensHomogeneizacao.h"
#include "report_items/core/ItensRegressores.h"
#include "report_items/core/ItensResiduos.h"
#include "report_items/core/ItensTabelasResiduos.h"
#include "spreadsheet/core/Qv_Variaveis.h"
#include "spreadsheet/core/TGridOrvanDados.h"
#include "tests/tools/LigacoesDosItens.h"
#include "spreadsheet/core/EstadoDaJanelaDoOrvan.h"

#include <QApplication>
#include <algorithm>
#include <set>
#include <QCheckBox>
#include <QComboBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// Left undefined on purpose of use: only the pointer-to-member form below has a body, so giving
// ClasseDe any other type stops the compilation instead of yielding a wrong class.
template <class T> struct ClasseDe;
// Splits the type of a pointer to member and gives back the class that declares the member. In C++
// that is the declaring class even when the name is written through a derived one: if
// &TIL_Modelo::X named a field inherited from tItemLaudo, tipo would be tItemLaudo, and the cast
// in campo would still work for the item.
template <class C, class V> struct ClasseDe<V C::*> { using tipo = C; };
// The option field M of an item of the class that declares it.
template <auto M> bool& campo(tItemLaudo& i) { return dynamic_cast<typename ClasseDe<decltype(M)>::tipo&>(i).*M; }
using Campo = bool& (*)(tItemLaudo&);
// A control of the dialog itself, and one of a page class's controls (found by the class of its controls).
template <auto M> auto doDialogo(const TFConfiguraItemRelatorio& d) { return d.Controles().*M; }
// The second parameter carries no value: its type alone makes overload resolution pick the page. A
// page class whose controls are to be reached through daPagina needs one more overload like these
// two.
const tPaginasTabelas::tControles& controlesDe(const TFConfiguraItemRelatorio& d, const tPaginasTabelas::tControles*) {
    return d.PaginasTabelas().Controles();
}
// Counterpart of the overload above for the text pages. Both return a reference into the dialog,
// so the result lives only as long as the dialog does.
const tPaginasTextos::tControles& controlesDe(const TFConfiguraItemRelatorio& d, const tPaginasTextos::tControles*) {
    return d.PaginasTextos().Controles();
}
// Goes from the member pointer to its tControles class, casts a null pointer to that class to
// select the controlesDe overload, and applies the member pointer to the controls it returns. The
// null pointer is never dereferenced. The result is the control's pointer by value, so an instance
// for a check box has exactly the signature of Caixa and can sit in a constant table.
template <auto M> auto daPagina(const TFConfiguraItemRelatorio& d) {
    return controlesDe(d, static_cast<const typename ClasseDe<decltype(M)>::tipo*>(nullptr)).*M;
}
using Caixa = QCheckBox* (*)(const TFConfiguraItemRelatorio&);

// Fixture that owns a dialog, an item and the program state both read. A test calls abre to build
// an item and open the dialog on it, clicks controls, then compares the dialog's working copy with
// the item, which must stay as it was. Members are declared in the order they depend on one
// another: the context keeps to the state objects above it, and the form and the dialog come after
// the context.
class OpcoesDoItem : public ::testing::Test {
protected:
    // The two global settings pointers are changed before the dialog and the form are built, so
    // that anything these read from the settings comes from memory files named inside the
    // temporary folder. The previous pointers are saved first, for TearDown to put back.
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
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
        // The dialog now works with a form that the fixture owns. The returned object holds the
        // exchange, and TearDown destroys the dialog before that form, so the dialog is never left
        // with a form already gone.
        segueForm = d->TrocaFormDoRelatorio(form.get());
    }
    // The order matters: the working copy goes first, then the dialog, then the form the dialog
    // uses. The global settings pointers are restored before the memory files they pointed to are
    // destroyed with the fixture's members.
    void TearDown() override {
        // A drop-down or menu left open would take the next test's mouse and wheel events.
        while (QWidget* aberto = QApplication::activePopupWidget()) aberto->close();
        // The dialog may be null here: GoogleTest runs TearDown even when an assertion stopped
        // SetUp before the dialog was built.
        if (d) d->DescartaItemCopia();
        d.reset();
        form.reset();
        IniPrincipal = antes.principal;
        IniRelatorio = antes.relatorio;
    }
    // The dialog prepared for a new item of the kind, changed first by Ajusta.
    tItemLaudo* abre(int tipo, uint8_t modo = 0, const std::function<void(tItemLaudo&)>& Ajusta = {}) {
        // A test may open several items in a row. The copy made for the previous one is dropped
        // before the assignment to item below destroys that previous item.
        d->DescartaItemCopia();
        modalidade.Modalidade = modo;
        // The fixture keeps the new item as the original against which the working copy is
        // compared. A kind that yields no item is reported and returns null, which callers that
        // use the pointer must check.
        item = CriaItem(tipo, itens);
        EXPECT_TRUE(item) << tipo;
        if (!item) return nullptr;
        item->Modo = modo;
        // The changes come before the preparation because the controls and the working copy take
        // their values from the item there. A change made to the item afterwards would not show in
        // the dialog until it was loaded again.
        if (Ajusta) Ajusta(*item);
        EXPECT_TRUE(d->PreparaConfiguracaoDoItem(item.get(), modo));
        EXPECT_TRUE(d->Copia());
        return d->Copia();
    }
    // Plain text of the preview's body, without formatting, so tests can look for a phrase or for
    // emptiness.
    QString exemplo() const { return d->Controles().WPExemplo->documento()->corpo()->toPlainText(); }

public:
    // Public, unlike the rest of the state, because the helper template confereTabelaDaPagina is
    // not a member and a TEST_F body passes it the fixture as a plain OpcoesDoItem.
    TFConfiguraItemRelatorio* dialogo() const { return d.get(); }
    tContextoDosItens& contextoDosItens() { return itens; }
    // A box of the kind's page, opened on an item changed first by Ajusta: it shows the option as the item has
    // it, and a click changes the option of the working copy while the item keeps its own.
    void confereCaixa(int tipo, uint8_t modo, const std::function<QCheckBox*()>& Caixa, Campo opcao,
                      const std::function<void(tItemLaudo&)>& Ajusta) {
        // With the option true, for instance, the box must open ticked, and after one click the
        // copy must hold false while the item still holds true. Callers run it for both values,
        // since a box that ignores its option would still agree with one of them.
        tItemLaudo* copiaDoItem = abre(tipo, modo, Ajusta);
        ASSERT_TRUE(copiaDoItem);
        // Read back from the item rather than passed in, so the expected value is what the item
        // really holds after Ajusta.
        const bool valor = opcao(*item);
        // The control is looked up after the dialog has been opened on the item, through the
        // function the caller gave.
        QCheckBox* caixa = Caixa();
        EXPECT_EQ(caixa->isChecked(), valor);
        // A fatal check, because Qt ignores click() on a disabled button: the two comparisons
        // below would then fail for a reason that has nothing to do with how the option is
        // written.
        ASSERT_TRUE(caixa->isEnabled());
        caixa->click();
        EXPECT_EQ(opcao(*d->Copia()), !valor);
        EXPECT_EQ(opcao(*item), valor);
    }

protected:
    // Gives null when the open item is of another kind, so a test that opened the wrong kind gets
    // a null pointer and not a misread object. The pointer is good only until the next call of
    // abre, which discards that copy.
    template <class T> T* copia() const { return dynamic_cast<T*>(d->Copia()); }

    // Holds the names given to the two memory settings files, and serves as program and user
    // folder in the summary test. Qt removes the directory when the fixture is destroyed.
    QTemporaryDir pasta;
    std::unique_ptr<TMemIniFile> principal, relatorio;
    // The global settings pointers found at SetUp. They belong to whoever set them and are only
    // put back, not deleted.
    struct {
        TCustomIniFile* principal;
        TCustomIniFile* relatorio;
    } antes{};
    // The program's mode and sanitation choices, as the items' context gives them.
    tModalidadeDoOrvan modoDoPrograma;
    // An alias into modoDoPrograma, not a copy: setting the mode through it changes what the
    // items' context sees. It must stay declared after the object it refers to.
    tObjModalidadeEstatistica& modalidade = modoDoPrograma.ModalidadeEstatistica;
    // The program's property under appraisal, which the value-formation page reads and edits.
    tAvaliando avaliando;
    // Stands in for the user when a window opens. Messages are kept in Mensagens, modal windows
    // are counted in JanelasModais, and the scripts in Roteiros are used up one per window, in
    // order. A modal window that finds no script ends as cancelled, which the tests of the
    // property's form rely on.
    TGravadorJanelas gravador;
    tEstadoDoOrvan estado;
    // The window's state at start: no main window runs.
    tEstadoDaJanelaDoOrvan estadoDaJanela;
    // The program's sheet: empty unless the test fills it.
    TGridOrvanDados planilha;
    // Built from the five objects declared above it, which therefore have to be constructed first
    // and outlive it. Tests change those objects directly, and an item opened afterwards sees the
    // change through the context.
    tContextoDosItens itens{estado, avaliando, modoDoPrograma, estadoDaJanela, planilha};
    std::unique_ptr<TFormConfiguraRelatorio> form;
    // One dialog serves the whole test. Opening a second item reuses the same controls, which is
    // why several tests check that nothing of the previous item stays in them.
    std::unique_ptr<TFConfiguraItemRelatorio> d;
    TTrocaNoObjeto<TFormConfiguraRelatorio*> segueForm;
    // The original of the pair: its options are compared with those of the copy the dialog edits.
    std::unique_ptr<tItemLaudo> item;
};

// One row per option box of every page: the box shows the item's option both ways, and a click changes the
// option of the working copy while the item keeps its own.
struct CasoDeCaixa {
    // Number of the item kind, as CriaItem takes it.
    int tipo;
    // Mode the item is opened in: 0 for I, 1 for D.
    uint8_t modo;
    // A function and not the control itself, because the table is constant and shared while each
    // test builds its own dialog.
    Caixa caixa;
    // Gives the option by reference, so the same entry sets the option before opening and reads it
    // from the item and from the copy afterwards.
    Campo opcao;
};

// A row works only if its box is enabled while the kind's other options keep the values they were
// created with. Boxes that depend on another option are reached by the tests that turn the others
// on first. Destaque1 and IncluirComentarios belong to the base item, so the same field appears
// under different boxes for different kinds.
const CasoDeCaixa casosDeCaixa[] = {
    {1, 0, &daPagina<&tPaginasTextos::tControles::CBIncluirNomeOrvan>, &campo<&TIL_InfoUsuario::NomeDoPrograma>},
    {1, 0, &daPagina<&tPaginasTextos::tControles::CBIncluirNomeUsuario>, &campo<&TIL_InfoUsuario::NomeDoUsuarioAtivo>},
    {1, 0, &daPagina<&tPaginasTextos::tControles::CBIncluiNomeComputador>,
     &campo<&TIL_InfoUsuario::NomeDoComputadorAtivo>},
    {1, 0, &daPagina<&tPaginasTextos::tControles::CBIncluirNomeDoArquivo>, &campo<&TIL_InfoUsuario::NomeDoArquivo>},
    {1, 1, &daPagina<&tPaginasTextos::tControles::CBDataArquivo>, &campo<&TIL_InfoUsuario::DataDoArquivoAtiva>},
    {1, 0, &daPagina<&tPaginasTextos::tControles::CBIncluirDataRelatorio>, &campo<&TIL_InfoUsuario::DataDoLaudo>},
    {1, 0, &daPagina<&tPaginasTextos::tControles::CBIncluiDiaSemana>, &campo<&TIL_InfoUsuario::DiaDaSemana>},
    {1, 1, &daPagina<&tPaginasTextos::tControles::CBDestacarInformacoes>, &campo<&tItemLaudo::Destaque1>},
    {1, 0, &doDialogo<&tControlesDoConfiguraItem::CBIncluirObservacoes>, &campo<&tItemLaudo::IncluirComentarios>},
    {7, 0, &doDialogo<&tControlesDoConfiguraItem::CBMostrarDestaques>, &campo<&tItemLaudo::Destaque1>},
    {7, 1, &doDialogo<&tControlesDoConfiguraItem::CBIncluirObservacoes>, &campo<&tItemLaudo::IncluirComentarios>},
    {11, 0, &daPagina<&tPaginasTextos::tControles::CBDestacarVarModelo>, &campo<&TIL_Modelo::DestacaVariaveis>},
    {11, 0, &daPagina<&tPaginasTextos::tControles::CBDestacarFuncoesModelo>, &campo<&TIL_Modelo::DestacaFuncoes>},
    {11, 0, &daPagina<&tPaginasTextos::tControles::CBDestacarCoef>, &campo<&TIL_Modelo::DestacaCoeficientes>},
    {11, 0, &daPagina<&tPaginasTextos::tControles::CBMostrarEquacaoRegressao>,
     &campo<&TIL_Modelo::MostraEquacaoRegressao>},
    {11, 0, &daPagina<&tPaginasTextos::tControles::CBFuncaoEstimativa>, &campo<&TIL_Modelo::MostraFuncaoEstimativa>},
    {11, 0, &daPagina<&tPaginasTextos::tControles::CBNaoCoverterNotCientModelo>,
     &campo<&TIL_Modelo::SemNotacaoCientifica>},
    {11, 0, &daPagina<&tPaginasTextos::tControles::CBUsarMaxDecimaisModelo>, &campo<&TIL_Modelo::SemLimiteDecimais>},
    {11, 0, &daPagina<&tPaginasTextos::tControles::CbCompletarZerosDecModelo>, &campo<&TIL_Modelo::CompletaDecimais>},
    {11, 0, &daPagina<&tPaginasTextos::tControles::CbUsarPtosMilharModelo>, &campo<&TIL_Modelo::PontosDeMilhar>},
    {11, 0, &daPagina<&tPaginasTextos::tControles::CBEquacoesExp>, &campo<&TIL_Modelo::ProdutoDeExponenciais>},
    {13, 0, &daPagina<&tPaginasTabelas::tControles::CBMostrarConfianca>, &campo<&TIL_Regressores::MostraConfianca>},
    {13, 0, &daPagina<&tPaginasTabelas::tControles::cbMostrartTabelado>, &campo<&TIL_Regressores::MostraTTabelado>},
    {13, 0, &daPagina<&tPaginasTabelas::tControles::CBDestacarValCalcRegressores>, &campo<&tItemLaudo::Destaque1>},
    {14, 0, &daPagina<&tPaginasTabelas::tControles::CBDestacarValoresAnova>, &campo<&tItemLaudo::Destaque1>},
    {14, 0, &doDialogo<&tControlesDoConfiguraItem::CBIncluirAnaliseResultados>, &campo<&tItemLaudo::IncluirAnalise>},
    {19, 0, &daPagina<&tPaginasTabelas::tControles::CBDestacarValCacRegBi>, &campo<&tItemLaudo::Destaque1>},
    {19, 0, &daPagina<&tPaginasTabelas::tControles::CBIncluirDescricaoTesteBicaudal>,
     &campo<&TIL_SigRegrBicaudal::HipoteseEmTexto>},
    {19, 0, &daPagina<&tPaginasTabelas::tControles::CBIncluirColunaResultadoBicaudal>,
     &campo<&TIL_SigRegrBicaudal::ColunaConclusiva>},
    {24, 1, &daPagina<&tPaginasTabelas::tControles::CBDestacarValCacRegMom>, &campo<&tItemLaudo::Destaque1>},
    {4, 1, &daPagina<&tPaginasTextos::tControles::CBIncluirNaoUsadasD>,
     &campo<&TIL_DescricaoVariaveis::IncluiNaoUsadas>},
    {4, 1, &daPagina<&tPaginasTextos::tControles::CBIncluirDescricaoVarD>,
     &campo<&TIL_DescricaoVariaveis::DescreveVariaveis>},
    {4, 1, &daPagina<&tPaginasTextos::tControles::CBIncDescrValorAAvaliDescrD>,
     &campo<&TIL_DescricaoVariaveis::DescreveAvaliar>},
    {4, 1, &daPagina<&tPaginasTextos::tControles::CBDestacarVarsDVD>, &campo<&TIL_DescricaoVariaveis::NomesNasListas>},
    {5, 0, &daPagina<&tPaginasTextos::tControles::CBIncluirNaoUsadasI>,
     &campo<&TIL_DescricaoVariaveis::IncluiNaoUsadas>},
    {5, 0, &daPagina<&tPaginasTextos::tControles::CBIncluirDescricaoVarI>,
     &campo<&TIL_DescricaoVariaveis::DescreveVariaveis>},
    {5, 0, &daPagina<&tPaginasTextos::tControles::CBIncluirTendenciaVar>,
     &campo<&TIL_DescricaoVariaveis::Comportamentos>},
    {5, 0, &daPagina<&tPaginasTextos::tControles::CBDestacarVarsDVI>, &campo<&TIL_DescricaoVariaveis::NomesNasListas>},
    {10, 0, &daPagina<&tPaginasTabelas::tControles::CBDestVarDep>, &campo<&tItemLaudo::Destaque1>},
    {15, 0, &daPagina<&tPaginasTextos::tControles::CBDestacarValoresReg>, &campo<&tItemLaudo::Destaque1>},
    {15, 0, &daPagina<&tPaginasTextos::tControles::CBIncluirCoefDeterminacao>, &campo<&TIL_Correlacao::Determinacao>},
    {15, 0, &daPagina<&tPaginasTextos::tControles::CBIncluiEstatisticaT>, &campo<&TIL_Correlacao::EstatisticaT>},
    {15, 0, &daPagina<&tPaginasTextos::tControles::CBIncluirClassCorrelacao>, &campo<&TIL_Correlacao::Classe>},
    {18, 0, &daPagina<&tPaginasTabelas::tControles::CBTabSomatoriosColMesmaLarg>,
     &campo<&TIL_Somatorios::ColunasIguais>},
    {21, 1, &daPagina<&tPaginasTabelas::tControles::CBDestavaValCalcuResiduos>, &campo<&tItemLaudo::Destaque1>},
    {21, 0, &daPagina<&tPaginasTabelas::tControles::CBColResiduosMMLargura>, &campo<&TIL_TabResiduos::ColunasIguais>},
    {21, 0, &daPagina<&tPaginasTabelas::tControles::CBMostrarResiduoNormalizado>,
     &campo<&TIL_TabResiduos::Normalizado>},
    {21, 0, &daPagina<&tPaginasTabelas::tControles::CBMostrarResiduoStudentizado>,
     &campo<&TIL_TabResiduos::Studentizado>},
    {21, 0, &daPagina<&tPaginasTabelas::tControles::CBMostrarResiduoQuadratico>, &campo<&TIL_TabResiduos::Quadratico>},
    {23, 1, &daPagina<&tPaginasTextos::tControles::CBDestavaValCalcuEstResiduos>, &campo<&tItemLaudo::Destaque1>},
    {25, 0, &daPagina<&tPaginasTabelas::tControles::CBColResiduosMMLarguraIC>,
     &campo<&TIL_IntervalosClasse::ColunasIguais>},
    {30, 1, &daPagina<&tPaginasTextos::tControles::CBDestavaValCalcSinais>, &campo<&tItemLaudo::Destaque1>},
    {30, 0, &daPagina<&tPaginasTextos::tControles::CBIncluiTesteSequencias>, &campo<&TIL_TesteSequencias::Sequencias>},
    {30, 0, &daPagina<&tPaginasTextos::tControles::CBIncluiTesteSinais>, &campo<&TIL_TesteSequencias::Sinais>},
    {31, 0, &daPagina<&tPaginasTextos::tControles::CBDestavaValCalcDurbinW>, &campo<&tItemLaudo::Destaque1>},
    {38, 0, &daPagina<&tPaginasTabelas::tControles::CBObjetoDentroLimites>,
     &campo<&TIL_Avaliando_x_Amostra::VerificaLimites>},
    {36, 0, &daPagina<&tPaginasTabelas::tControles::cbDestacarValoresPrecisao>, &campo<&tItemLaudo::Destaque1>},
    {36, 0, &daPagina<&tPaginasTabelas::tControles::CBMostrarE_Y>, &campo<&TIl_IntervalosdeConfianca::ValorEsperado>},
};

// The same for the boxes of the pages with a class of their own, reached through the page.
template <auto M> QCheckBox* daAmostra(const TFConfiguraItemRelatorio& d) { return d.PaginaAmostra().Controles().*M; }
// Reaches the page through its own accessor, since the controlesDe overloads cover only the table
// and text pages. As the return type is written as QCheckBox*, a member pointer to another sort of
// control does not compile.
template <auto M> QCheckBox* daFormacao(const TFConfiguraItemRelatorio& d) { return d.PaginaFormacao().Controles().*M; }
// Same columns as CasoDeCaixa, kept apart because these boxes come through PaginaAmostra and
// PaginaFormacao.
struct CasoDeCaixaDaPagina {
    int tipo;
    uint8_t modo;
    QCheckBox* (*caixa)(const TFConfiguraItemRelatorio&);
    Campo opcao;
};

// Holds rows for two kinds, 3 for the sample table and 33 for the value formation. Boxes whose
// enabling depends on the sample or on the property's data are left to the fixtures further down,
// which supply those data.
const CasoDeCaixaDaPagina casosDeCaixaDasPaginas[] = {
    {3, 0, &daAmostra<&tPaginaAmostra::tControles::CBIncluirIndiceTabAm>,
     &campo<&TIL_TabelaAmostragem::IncluiColunaIndice>},
    {3, 1, &daAmostra<&tPaginaAmostra::tControles::CBIncluirVariaveisNaoUsadas>,
     &campo<&TIL_TabelaAmostragem::IncluiVariaveisNaoUsadas>},
    {3, 0, &daAmostra<&tPaginaAmostra::tControles::CBMostrarEquacao>,
     &campo<&TIL_TabelaAmostragem::EscreveEquacaoDependente>},
    {3, 0, &daAmostra<&tPaginaAmostra::tControles::CBDestacarVarEqs>,
     &campo<&TIL_TabelaAmostragem::DestacaNomesNaEquacao>},
    {3, 0, &daAmostra<&tPaginaAmostra::tControles::CBDestacarValTabAmost>, &campo<&tItemLaudo::Destaque1>},
    {3, 0, &daAmostra<&tPaginaAmostra::tControles::CBCoresVarDep>, &campo<&TIL_TabelaAmostragem::ColoreDependente>},
    {3, 0, &daAmostra<&tPaginaAmostra::tControles::CBCoresVarNaoUsadas>,
     &campo<&TIL_TabelaAmostragem::ColoreNaoUsadas>},
    {3, 0, &daAmostra<&tPaginaAmostra::tControles::CBInfoNaoUsadas>,
     &campo<&TIL_TabelaAmostragem::FraseVariaveisNaoUsadas>},
    {3, 0, &daAmostra<&tPaginaAmostra::tControles::CBInformaCritSaneam>,
     &campo<&TIL_TabelaAmostragem::EscreveCriterio>},
    {33, 0, &daFormacao<&tPaginaFormacao::tControles::CBDestacarValCalcAvaliacao>, &campo<&tItemLaudo::Destaque1>},
    {33, 0, &daFormacao<&tPaginaFormacao::tControles::CBDestacarDadosAvaliando>,
     &campo<&TIL_FormacaoValores::DestacaDados>},
    {33, 1, &daFormacao<&tPaginaFormacao::tControles::CBDestacarValoresAvaliando>,
     &campo<&TIL_FormacaoValores::DestacaValores>},
    {33, 0, &daFormacao<&tPaginaFormacao::tControles::CBIncluirDescricaoAvaliacao>,
     &campo<&TIL_FormacaoValores::DescreveObjeto>},
    {33, 0, &daFormacao<&tPaginaFormacao::tControles::CBIncluirDadosVarUsadaAvaliacao>,
     &campo<&TIL_FormacaoValores::ListaUsadas>},
    {33, 0, &daFormacao<&tPaginaFormacao::tControles::CBIncluirDadosVarnUsadaAvaliacao>,
     &campo<&TIL_FormacaoValores::ListaNaoUsadas>},
    {33, 0, &daFormacao<&tPaginaFormacao::tControles::CBIncluirModeloAvaliacao>,
     &campo<&TIL_FormacaoValores::FuncaoEstimativa>},
    {33, 0, &daFormacao<&tPaginaFormacao::tControles::CBNaoCoverterNotCientFuncEst>,
     &campo<&TIL_FormacaoValores::SemNotacaoCientifica>},
    {33, 0, &daFormacao<&tPaginaFormacao::tControles::CBUsarMaxDecimaisFuncEst>,
     &campo<&TIL_FormacaoValores::SemLimiteDecimais>},
    {33, 0, &daFormacao<&tPaginaFormacao::tControles::CbCompletarZerosDecFuncEst>,
     &campo<&TIL_FormacaoValores::CompletaDecimais>},
    {33, 0, &daFormacao<&tPaginaFormacao::tControles::CbUsarPtosMilharFuncEst>,
     &campo<&TIL_FormacaoValores::PontosDeMilhar>},
};

// Walks the two constant tables with the same check. One dialog goes through every row, so each
// opening also runs over whatever the previous row left in the controls.
TEST_F(OpcoesDoItem, CaixaMostraAOpcaoDoItemEOCliqueMudaSoACopia) {
    for (const CasoDeCaixa& c : casosDeCaixa)
        for (bool valor : {false, true}) {
            // The control can be asked for its name before the item is opened, because the dialog
            // creates its controls once and keeps them between openings.
            SCOPED_TRACE(testing::Message() << "tipo " << c.tipo << " modo " << int(c.modo) << " "
                                            << c.caixa(*d)->objectName().toStdString() << " = " << valor);
            // The setter passed as last argument writes the option before the dialog opens, and
            // the box is then expected to show it. The other options stay as CriaItem left them.
            confereCaixa(
                c.tipo, c.modo, [&] { return c.caixa(*d); }, c.opcao, [&](tItemLaudo& i) { c.opcao(i) = valor; });
        }
    for (const CasoDeCaixaDaPagina& c : casosDeCaixaDasPaginas)
        for (bool valor : {false, true}) {
            SCOPED_TRACE(testing::Message() << "tipo " << c.tipo << " modo " << int(c.modo) << " "
                                            << c.caixa(*d)->objectName().toStdString() << " = " << valor);
            confereCaixa(
                c.tipo, c.modo, [&] { return c.caixa(*d); }, c.opcao, [&](tItemLaudo& i) { c.opcao(i) = valor; });
        }
}

// The pages with a table of their own: every row of it, with every other option of the kind on (so that each
// box is offered), shows the item's option both ways and a click changes only the working copy's.
template <class Pagina>
void confereTabelaDaPagina(OpcoesDoItem& t, const Pagina& (TFConfiguraItemRelatorio::*Acesso)() const,
                           const std::function<void(tItemLaudo&)>& Prepara = {}) {
    // Takes the rows from the page's own table, which gives the kind, the control as a member
    // pointer and the option as a function. A row added to the page is thus covered here without
    // any change to the test.
    for (const auto& l : Pagina::Caixas())
        for (bool valor : {false, true}) {
            // Two member pointers in a row: Acesso picks the page from the dialog, l.Caixa picks
            // the control from the page. The resulting pointer stays good for the whole check, as
            // opening an item does not rebuild the dialog.
            QCheckBox* caixa = ((*t.dialogo()).*Acesso)().Controles().*l.Caixa;
            SCOPED_TRACE(testing::Message()
                         << "tipo " << l.Tipo << " " << caixa->objectName().toStdString() << " = " << valor);
            // The kind's first mode: some kinds exist in mode D only.
            const auto prova = CriaItem(l.Tipo, t.contextoDosItens());
            // A throwaway item is created just to ask which modes its kind exists in. When its
            // Modos has no ModosI bit the check runs in mode 1, otherwise in mode 0. If no item
            // came back, mode 0 is used and the creation inside abre reports the failure.
            const uint8_t modo = prova && !(prova->Modos & ModosI) ? 1 : 0;
            t.confereCaixa(
                l.Tipo, modo, [&] { return caixa; }, l.Campo,
                [&](tItemLaudo& i) {
                    // The order of the three writes is essential. This loop also turns on the
                    // option under test, and Prepara may touch any field, so the value being
                    // tested has to be written last; otherwise the false case would open with the
                    // option true.
                    for (const auto& outra : Pagina::Caixas())
                        if (outra.Tipo == l.Tipo) outra.Campo(i) = true;
                    if (Prepara) Prepara(i);
                    l.Campo(i) = valor;
                });
        }
}

// The three kinds of page need different surroundings. The first two run on the empty sheet, the
// text pages need comments and an equation as dependent variable, and the pages of models and
// factors need the full table of elements.
TEST_F(OpcoesDoItem, CaixasDasPaginasSeguemSuasTabelas) {
    confereTabelaDaPagina<tPaginasVerificacoes>(*this, &TFConfiguraItemRelatorio::PaginasVerificacoes);
    confereTabelaDaPagina<tPaginasTabelas>(*this, &TFConfiguraItemRelatorio::PaginasTabelas);
    // The comment boxes are offered with the comments; the names in the dependent's equation need a dependent
    // that is an equation.
    planilha.DefineDesfazerSuspenso(true);
    // A single column makes the sample: used, dependent and of the equation type, which is what
    // the box about names in that equation asks for.
    auto equacao = std::make_unique<TVariavel>();
    equacao->Nome = QStringLiteral("Valor");
    equacao->Tipo = tvEquacao;
    equacao->Usada = equacao->Dependente = 1;
    planilha.AtribuiObjetoColuna(1, std::move(equacao));
    GradeMemoria grade;
    // The system is a local object that names column 1, where the variable above was placed, as
    // the dependent one.
    TSistema sistema(&grade, &modalidade, estado.CriteriosAtivos);
    sistema.ColunaDependente = 1;
    // The program state now points at a local object, so it has to be cleared before the test
    // ends.
    estado.UsaSistemaEPesquisa(&sistema);
    confereTabelaDaPagina<tPaginasTextos>(*this, &TFConfiguraItemRelatorio::PaginasTextos,
                                          [](tItemLaudo& i) { i.IncluirComentarios = true; });
    // The sheet is emptied and the system detached, so the last page is checked on the same bare
    // state as the first two, and the state keeps no pointer to the local system.
    planilha.Reinicia();
    estado.UsaSistemaEPesquisa(nullptr);
    // The unused elements are offered with the table of every element.
    confereTabelaDaPagina<tPaginasModelosEFatores>(*this, &TFConfiguraItemRelatorio::PaginasModelosEFatores,
                                                   [](tItemLaudo& i) {
                                                       // The page's table covers several kinds and this
                                                       // function is called for all of them. The pointer
                                                       // cast gives null for the others, which are then
                                                       // left alone.
                                                       if (auto* f = dynamic_cast<TIL_ExtrapolacaoFatores*>(&i))
                                                           f->ApenasExtremos = false;
                                                   });
}

// A box a page makes but leaves out of its table would neither show nor write its option: every box of a
// page's panel is a row of the page's table for that kind.
TEST_F(OpcoesDoItem, TabelaDaPaginaTemCadaCaixaDoPainel) {
    // Compares what is on the panel with what is in the table, without opening any item. It is
    // generic because each page class has its own type of controls and of rows.
    auto confere = [&](const auto& Controles, const auto& Linhas) {
        // A set, because a kind has one row per box: its panel is then searched once and not once
        // per row.
        std::set<int> tipos;
        for (const auto& l : Linhas) tipos.insert(l.Tipo);
        for (int tipo : tipos) {
            QWidget* painel = nullptr;
            // The panel is obtained through the test's access to the dialog's internals. It stays
            // null when the kind has no page, and the fatal check below leaves only this lambda,
            // so the remaining pages are still compared.
            PorDentro(*d).PaginaDoTipo(tipo, &painel);
            ASSERT_TRUE(painel) << tipo;
            // The search is recursive, so boxes inside group boxes of the panel are found too.
            for (QCheckBox* caixa : painel->findChildren<QCheckBox*>()) {
                // Both the kind and the control have to match. A box listed under kind 4 but
                // placed on the panel of kind 5 counts as missing, because the row for kind 4 is
                // no use when kind 5 is opened.
                const bool naTabela = std::any_of(Linhas.begin(), Linhas.end(), [&](const auto& m) {
                    return m.Tipo == tipo && Controles.*m.Caixa == caixa;
                });
                EXPECT_TRUE(naTabela) << tipo << " " << caixa->objectName().toStdString();
            }
        }
    };
    confere(d->PaginasVerificacoes().Controles(), tPaginasVerificacoes::Caixas());
    confere(d->PaginasTestes().Controles(), tPaginasTestes::Caixas());
    confere(d->PaginasModelosEFatores().Controles(), tPaginasModelosEFatores::Caixas());
    confere(d->PaginasTabelas().Controles(), tPaginasTabelas::Caixas());
    confere(d->PaginasTextos().Controles(), tPaginasTextos::Caixas());
    confere(d->PaginaAmostra().Controles(), tPaginaAmostra::Caixas());
    confere(d->PaginaFormacao().Controles(), tPaginaFormacao::Caixas());
}

// Adds a small sample to the sheet: column 1 is the used, dependent variable, with the values 10,
// 20, 30 and 40 in rows 1 to 4. The tests deactivate row 2 and mark row 3 as sanitised when they
// need such elements.
class TabelaDaAmostra : public OpcoesDoItem {
protected:
    void SetUp() override {
        OpcoesDoItem::SetUp();
        planilha.DefineDesfazerSuspenso(true);
        auto v = std::make_unique<TVariavel>();
        v->Nome = QStringLiteral("Preço");
        v->Usada = v->Dependente = 1;
        // The heading is written while v still owns the variable. The next statement moves it into
        // the sheet, after which v is null and v->Nome could not be read.
        planilha.DefineCelula(1, 0, v->Nome);
        planilha.AtribuiObjetoColuna(1, std::move(v));
        for (int r = 1; r <= 4; ++r) planilha.DefineCelula(1, r, QString::number(r * 10));
        // The sheet's last column and last row are brought up to date after the variable and the
        // cells are in place, since both depend on that content.
        planilha.AjustaUltimaColunaComVariavel();
        planilha.AtualizaUltimaLinhaUsada();
    }
    void TearDown() override {
        // A drop-down or menu left open would take the next test's mouse and wheel events.
        while (QWidget* aberto = QApplication::activePopupWidget()) aberto->close();
        OpcoesDoItem::TearDown();
    }
    // The copy seen as a sample table. It is null if the dialog is open on an item of another
    // kind.
    TIL_TabelaAmostragem* a() const { return copia<TIL_TabelaAmostragem>(); }
};

// Boxes about deactivated elements need such elements; those about sanitised ones need the sanitation on
// (and the comment list, some sanitised element).
TEST_F(TabelaDaAmostra, CaixasSeguemOQueAAmostraTem) {
    // The five combinations leave out a sanitised element with the sanitation off. The third one
    // matters most: sanitation on with no sanitised element tells the boxes that need just the
    // sanitation from the comment list, which needs an element as well.
    struct {
        bool desativada, saneamentoLigado, saneada;
    } casos[] = {
        {false, false, false}, {true, false, false}, {false, true, false}, {false, true, true}, {true, true, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.desativada << c.saneamentoLigado << c.saneada);
        // The sheet is shared by the five cases, so both rows are put back to active before the
        // case's own marks are applied. Without this, the deactivation of the second case would
        // still hold in the third.
        planilha.AtivaAmostragem(2);
        planilha.AtivaAmostragem(3);
        if (c.desativada) planilha.DesativaAmostragem(2);
        if (c.saneada) planilha.MarcaAmostragemSaneada(3);
        modoDoPrograma.SaneamentoAutomaticoI = c.saneamentoLigado;
        // The comments are switched on explicitly because the two list boxes checked below depend
        // on them as well as on the sample.
        abre(3, 0, [](tItemLaudo& i) { i.IncluirComentarios = true; });
        for (QCheckBox* b :
             {d->PaginaAmostra().Controles().CBIncluirAmostDesativadas,
              d->PaginaAmostra().Controles().CBCoresAmostDesativadas, d->PaginaAmostra().Controles().CBInfoDesativadas,
              d->PaginaAmostra().Controles().CBAmostNUsadasObs})
            EXPECT_EQ(b->isEnabled(), c.desativada) << b->objectName().toStdString();
        for (QCheckBox* b :
             {d->PaginaAmostra().Controles().CBIncluirAmostragensSaneadas,
              d->PaginaAmostra().Controles().CBCoresAmostSaneadas, d->PaginaAmostra().Controles().CBInfoSaneadas})
            EXPECT_EQ(b->isEnabled(), c.saneamentoLigado) << b->objectName().toStdString();
        // For the case {false, true, false} the three boxes above are enabled and this one is not:
        // there is no sanitised element to list.
        EXPECT_EQ(d->PaginaAmostra().Controles().CBAmostSaneadasObs->isEnabled(), c.saneamentoLigado && c.saneada);
        // Without the comments no list is offered; with them back, the lists follow the sample again.
        d->Controles().CBIncluirObservacoes->click();
        // The first click on the comments box has turned them off, as the item was opened with
        // them on. The list of unused variables is included here although its enabling is not
        // checked against the sample.
        for (QCheckBox* b :
             {d->PaginaAmostra().Controles().CBVarNUsadasObs, d->PaginaAmostra().Controles().CBAmostNUsadasObs,
              d->PaginaAmostra().Controles().CBAmostSaneadasObs})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        d->Controles().CBIncluirObservacoes->click();
        // The second click has restored the comments. The lists must be worked out again from the
        // sample: enabling them all would offer a list of elements that do not exist.
        EXPECT_EQ(d->PaginaAmostra().Controles().CBAmostNUsadasObs->isEnabled(), c.desativada);
        EXPECT_EQ(d->PaginaAmostra().Controles().CBAmostSaneadasObs->isEnabled(), c.saneamentoLigado && c.saneada);
    }
}

// Turning off a parent box greys the boxes that only make sense with it. The item is created with
// the parents on, so a single click on each turns it off.
TEST_F(TabelaDaAmostra, RegrasDasCaixasDependentes) {
    // A deactivated element and the sanitation are provided so that the parent boxes are enabled;
    // a click on a greyed one would be ignored and the checks on its dependents would prove
    // nothing.
    planilha.DesativaAmostragem(2);
    modoDoPrograma.SaneamentoAutomaticoI = 1;
    abre(3, 0);
    d->PaginaAmostra().Controles().CBIncluirVariaveisNaoUsadas->click();
    EXPECT_FALSE(d->PaginaAmostra().Controles().CBCoresVarNaoUsadas->isEnabled());
    EXPECT_FALSE(d->PaginaAmostra().Controles().CBInfoNaoUsadas->isEnabled());
    d->PaginaAmostra().Controles().CBIncluirAmostDesativadas->click();
    EXPECT_FALSE(d->PaginaAmostra().Controles().CBCoresAmostDesativadas->isEnabled());
    EXPECT_FALSE(d->PaginaAmostra().Controles().CBInfoDesativadas->isEnabled());
    d->PaginaAmostra().Controles().CBIncluirAmostragensSaneadas->click();
    EXPECT_FALSE(d->PaginaAmostra().Controles().CBCoresAmostSaneadas->isEnabled());
    EXPECT_FALSE(d->PaginaAmostra().Controles().CBInformaCritSaneam->isEnabled());
    d->PaginaAmostra().Controles().CBMostrarEquacao->click();
    EXPECT_FALSE(d->PaginaAmostra().Controles().CBDestacarVarEqs->isEnabled());
    // Apart from the greying, each click has to reach the copy.
    EXPECT_FALSE(a()->IncluiVariaveisNaoUsadas);
    EXPECT_FALSE(a()->IncluiDesativadas);
    EXPECT_FALSE(a()->IncluiSaneadas);
    EXPECT_FALSE(a()->EscreveEquacaoDependente);
    // The same options in the original are still on, so the clicks did not go through to the item.
    auto& original = static_cast<TIL_TabelaAmostragem&>(*item);
    EXPECT_TRUE(original.IncluiVariaveisNaoUsadas && original.IncluiDesativadas && original.IncluiSaneadas);
}

// In mode D the equation is that of the variable to appraise: without one, neither box can be ticked.
TEST_F(TabelaDaAmostra, EquacaoNoModoDPedeVariavelEquacao) {
    // The fixture's variable is an ordinary one and not an equation, so opening the item in mode D
    // finds no equation to show.
    abre(3, 1);
    EXPECT_FALSE(d->PaginaAmostra().Controles().CBMostrarEquacao->isEnabled());
    EXPECT_FALSE(d->PaginaAmostra().Controles().CBMostrarEquacao->isChecked());
    EXPECT_FALSE(d->PaginaAmostra().Controles().CBDestacarVarEqs->isEnabled());
    EXPECT_FALSE(d->PaginaAmostra().Controles().CBDestacarVarEqs->isChecked());
    EXPECT_EQ(d->PaginaAmostra().Controles().CBMostrarEquacao->text(),
              QStringLiteral("Mostrar a equação que representa a variável a avaliar"));
    EXPECT_EQ(d->PaginaAmostra().Controles().CBIncluirVariaveisNaoUsadas->text(),
              QStringLiteral("Incluir na tabela as variáveis não usadas nos cálculos"));
    abre(3, 0);
    // The same dialog is reopened in mode I. The enabling, the tick and the captions all have to
    // come back, as the controls were last set for mode D.
    EXPECT_TRUE(d->PaginaAmostra().Controles().CBMostrarEquacao->isEnabled());
    EXPECT_TRUE(d->PaginaAmostra().Controles().CBMostrarEquacao->isChecked());
    EXPECT_EQ(d->PaginaAmostra().Controles().CBMostrarEquacao->text(),
              QStringLiteral("Mostrar a equação que representa a variável dependente"));
}

// The cell style: 1 the sheet's look, 2 the item's formats; 3 (from the settings file only) stays unless the
// user picks a source.
TEST_F(TabelaDaAmostra, OrigemDasCores) {
    // Each case gives the stored style and whether the first button, the sheet's colours, should
    // be ticked. Style 3 has no button of its own and shows as the second.
    struct {
        int32_t estilo;
        bool primeiro;
    } casos[] = {{1, true}, {2, false}, {3, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.estilo);
        abre(3, 0, [&](tItemLaudo& i) { static_cast<TIL_TabelaAmostragem&>(i).EstiloDasCelulas = c.estilo; });
        EXPECT_EQ(d->PaginaAmostra().Controles().RBUsarCoresPlanilhaNoRelatorio->isChecked(), c.primeiro);
        EXPECT_EQ(d->PaginaAmostra().Controles().RBUsarCoresConfRelatorioTamAmostragem->isChecked(), !c.primeiro);
        EXPECT_EQ(a()->EstiloDasCelulas, c.estilo);
        // An unrelated box is clicked to see that the style is not rewritten from the buttons.
        // With style 3 the second button is ticked, so deriving the style from it would turn 3
        // into 2.
        d->PaginaAmostra().Controles().CBIncluirIndiceTabAm->click();
        EXPECT_EQ(a()->EstiloDasCelulas, c.estilo);
        (c.primeiro ? d->PaginaAmostra().Controles().RBUsarCoresConfRelatorioTamAmostragem
                    : d->PaginaAmostra().Controles().RBUsarCoresPlanilhaNoRelatorio)
            ->click();
        // The button not ticked is the one clicked, so that there is a change to write: 1 becomes
        // 2, while 2 and 3 both become 1.
        EXPECT_EQ(a()->EstiloDasCelulas, c.primeiro ? 2 : 1);
        EXPECT_EQ(static_cast<TIL_TabelaAmostragem&>(*item).EstiloDasCelulas, c.estilo);
    }
    // While the options are being loaded the page's handler writes nothing.
    abre(3, 0);
    // With the flag on, the click still flips the box on screen, but the handler must return
    // before writing, so the copy keeps the option on as it was created.
    PorDentro(*d).PaginaAmostra().DefineCarregando(true);
    d->PaginaAmostra().Controles().CBIncluirIndiceTabAm->click();
    EXPECT_TRUE(a()->IncluiColunaIndice);
    PorDentro(*d).PaginaAmostra().DefineCarregando(false);
}

// The norm box shows the item's option whether or not the criteria table refers to the item.
TEST_F(OpcoesDoItem, CaixaDaNormaMostraAOpcaoDoItem) {
    // The kinds tried here have the norm box. The tick comes from Destaque3 and the enabling from
    // the criteria table, and the two have to be independent of each other.
    for (int tipo : {7, 14, 19, 33, 36})
        for (bool valor : {false, true}) {
            SCOPED_TRACE(testing::Message() << "tipo " << tipo << " = " << valor);
            abre(tipo, 0, [&](tItemLaudo& i) { i.Destaque3 = valor; });
            EXPECT_EQ(d->Controles().CBDestacarNormaAssociada->isChecked(), valor);
            // The expected enabling is asked of the item, because it depends on the criteria table
            // and not on the option. The box is offered when the situation is 2.
            EXPECT_EQ(d->Controles().CBDestacarNormaAssociada->isEnabled(), item->SituacaoNaNorma() == 2);
        }
}

// Options with more than two values, or held by a pair of buttons, do not fit the box tables. For
// each one the test opens the item with a value, checks the control, changes it and compares the
// copy with the original.
TEST_F(OpcoesDoItem, EscolhasExclusivasENumerosVaoParaACopia) {
    // The date format of the user information: each value ticks its button, each button writes its value.
    QRadioButton* tPaginasTextos::tControles::*formatos[] = {&tPaginasTextos::tControles::RB_dd_mm_aa,
                                                             &tPaginasTextos::tControles::RB_dd_mm,
                                                             &tPaginasTextos::tControles::RB_mm_aa};
    // The position of a button in the array is the value it stands for: 0 for RB_dd_mm_aa, 1 for
    // RB_dd_mm and 2 for RB_mm_aa. Changing the order of the array would break the test.
    for (int f = 0; f < 3; ++f) {
        SCOPED_TRACE(f);
        abre(1, 0, [&](tItemLaudo& i) { static_cast<TIL_InfoUsuario&>(i).FormatoDaData = uint8_t(f); });
        const auto& p = d->PaginasTextos().Controles();
        // Exactly one of the three is ticked, so a button left on from the previous opening would
        // be caught.
        for (int g = 0; g < 3; ++g) EXPECT_EQ((p.*formatos[g])->isChecked(), g == f);
        (p.*formatos[(f + 1) % 3])->click();
        // The next button is clicked, wrapping round: format 0 goes to 1, 1 to 2 and 2 to 0. A
        // click on the button already ticked would change nothing and prove nothing.
        EXPECT_EQ(copia<TIL_InfoUsuario>()->FormatoDaData, (f + 1) % 3);
        EXPECT_EQ(static_cast<TIL_InfoUsuario&>(*item).FormatoDaData, f);
    }

    // Symbolic variables and coefficients of the model.
    for (bool simbolico : {false, true}) {
        // Both options get the same value, and each has its own pair of buttons. The two pairs are
        // then clicked separately, so a mix-up in grouping them would show as a button of one pair
        // clearing the other.
        abre(11, 0, [&](tItemLaudo& i) {
            auto& m = static_cast<TIL_Modelo&>(i);
            m.VariaveisSimbolicas = m.CoeficientesSimbolicos = simbolico;
        });
        EXPECT_EQ(d->PaginasTextos().Controles().RBVarSimbolicasModelo->isChecked(), simbolico);
        EXPECT_EQ(d->PaginasTextos().Controles().RBColocarNomeVarModelo->isChecked(), !simbolico);
        EXPECT_EQ(d->PaginasTextos().Controles().RBCoefsSimbolicos->isChecked(), simbolico);
        EXPECT_EQ(d->PaginasTextos().Controles().RBCoefsValor->isChecked(), !simbolico);
        (simbolico ? d->PaginasTextos().Controles().RBColocarNomeVarModelo
                   : d->PaginasTextos().Controles().RBVarSimbolicasModelo)
            ->click();
        (simbolico ? d->PaginasTextos().Controles().RBCoefsValor : d->PaginasTextos().Controles().RBCoefsSimbolicos)
            ->click();
        EXPECT_EQ(copia<TIL_Modelo>()->VariaveisSimbolicas, !simbolico);
        EXPECT_EQ(copia<TIL_Modelo>()->CoeficientesSimbolicos, !simbolico);
        EXPECT_EQ(static_cast<TIL_Modelo&>(*item).VariaveisSimbolicas, simbolico);
    }

    // Decimals of the model's and of the value formation's equations.
    abre(11, 0, [](tItemLaudo& i) { static_cast<TIL_Modelo&>(i).NumeroDeDecimais = 7; });
    // The item is opened with a number other than the one set next, so the check shows that the
    // edit was loaded from the item.
    EXPECT_EQ(d->PaginasTextos().Controles().SENumDecimaisModelo->value(), 7);
    // A value set by program counts at once, unlike typed digits, which wait for Enter as the next
    // test shows.
    d->PaginasTextos().Controles().SENumDecimaisModelo->setValue(3);
    EXPECT_EQ(copia<TIL_Modelo>()->NumeroDeDecimais, 3);
    EXPECT_EQ(static_cast<TIL_Modelo&>(*item).NumeroDeDecimais, 7);
    abre(33, 0, [](tItemLaudo& i) { static_cast<TIL_FormacaoValores&>(i).NumeroDeDecimais = 9; });
    EXPECT_EQ(d->PaginaFormacao().Controles().SENumDecimaisFuncEst->value(), 9);
    d->PaginaFormacao().Controles().SENumDecimaisFuncEst->setValue(2);
    EXPECT_EQ(copia<TIL_FormacaoValores>()->NumeroDeDecimais, 2);
    EXPECT_EQ(static_cast<TIL_FormacaoValores&>(*item).NumeroDeDecimais, 9);

    // The statistic of the precision analysis.
    for (int e = 0; e < 3; ++e) {
        // The statistic is the index of the button in the group: 0, 1 or 2.
        abre(36, 0, [&](tItemLaudo& i) { static_cast<TIl_IntervalosdeConfianca&>(i).Estatistica = e; });
        EXPECT_EQ(d->PaginasTabelas().Controles().RGTipoCalcPrecisao->ItemIndex(), e);
        // The buttons are child widgets found in the order they were created, which has to be the
        // order of the indexes for the click below to mean what is expected.
        const QList<QRadioButton*> botoes =
            d->PaginasTabelas().Controles().RGTipoCalcPrecisao->findChildren<QRadioButton*>();
        ASSERT_EQ(botoes.size(), 3);
        // Moves to the button before, wrapping round: 0 goes to 2, 1 to 0 and 2 to 1. It always
        // differs from the one ticked. The count is checked beforehand so that the index stays
        // inside the list.
        botoes[(e + 2) % 3]->click();
        EXPECT_EQ(copia<TIl_IntervalosdeConfianca>()->Estatistica, (e + 2) % 3);
        EXPECT_EQ(static_cast<TIl_IntervalosdeConfianca&>(*item).Estatistica, e);
    }
}

// A typed number counts on Enter; Esc puts back the number shown when the edit got the focus.
TEST_F(OpcoesDoItem, EditDeDecimaisAplicaComEnterEDesfazComEsc) {
    abre(11, 0, [](tItemLaudo& i) { static_cast<TIL_Modelo&>(i).NumeroDeDecimais = 4; });
    TEditNumeroOpcao* e = d->PaginasTextos().Controles().SENumDecimaisModelo;
    // Keyboard focus needs a shown and active window, so this test shows the dialog. The events
    // are processed so that the focus has reached the edit before any key is sent.
    d->show();
    QApplication::setActiveWindow(d.get());
    e->setFocus();
    QApplication::processEvents();
    // Everything is selected first, so that the typed digits replace the 4 and do not join it.
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(e, QStringLiteral("12"));
    EXPECT_EQ(copia<TIL_Modelo>()->NumeroDeDecimais, 4) << "nothing counts while it is typed";
    // Esc has to restore both sides: the edit shows 4 again, and the copy, which had not changed,
    // is not given the abandoned 12.
    QTest::keyClick(e, Qt::Key_Escape);
    EXPECT_EQ(e->value(), 4);
    EXPECT_EQ(copia<TIL_Modelo>()->NumeroDeDecimais, 4);
    // The same typing is repeated, now ended with Enter, so the only difference between the two
    // halves is the key that closes the edit.
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(e, QStringLiteral("12"));
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_EQ(copia<TIL_Modelo>()->NumeroDeDecimais, 12);
    d->hide();
}

// The user information's boxes follow the file-name and report-date options, at opening as after a click.
TEST_F(OpcoesDoItem, RegrasDaInformacaoDoUsuario) {
    // The first three columns are the item's options and the last three the expected enabling. The
    // file date follows the file name, the formats follow the report date, and the weekday needs
    // the report date and format 0 together. In {true, true, 1} the formats are offered and the
    // weekday is not.
    struct {
        bool arquivo, data;
        uint8_t formato;
        bool dataDoArquivo, formatos, diaDaSemana;
    } casos[] = {
        {true, true, 0, true, true, true},    {false, true, 0, false, true, true},
        {true, true, 1, true, true, false},   {true, true, 2, true, true, false},
        {true, false, 0, true, false, false}, {false, false, 1, false, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.arquivo << c.data << int(c.formato));
        // Called once after opening and once after a click, as the rules run in both places and
        // have to give the same result.
        auto confere = [&] {
            EXPECT_EQ(d->PaginasTextos().Controles().CBDataArquivo->isEnabled(), c.dataDoArquivo);
            for (QRadioButton* b : {d->PaginasTextos().Controles().RB_dd_mm_aa, d->PaginasTextos().Controles().RB_dd_mm,
                                    d->PaginasTextos().Controles().RB_mm_aa})
                EXPECT_EQ(b->isEnabled(), c.formatos);
            EXPECT_EQ(d->PaginasTextos().Controles().CBIncluiDiaSemana->isEnabled(), c.diaDaSemana);
        };
        // Opened over the opposite state left by a previous opening: nothing of it may stay.
        abre(1, 0, [&](tItemLaudo& i) {
            // For the case {true, true, 0} this opens an item with both options off and format 1,
            // so that each control has to change state at the second opening.
            auto& u = static_cast<TIL_InfoUsuario&>(i);
            u.NomeDoArquivo = !c.arquivo;
            u.DataDoLaudo = !c.data;
            u.FormatoDaData = c.formato == 0 ? 1 : 0;
        });
        abre(1, 0, [&](tItemLaudo& i) {
            auto& u = static_cast<TIL_InfoUsuario&>(i);
            u.NomeDoArquivo = c.arquivo;
            u.DataDoLaudo = c.data;
            u.FormatoDaData = c.formato;
        });
        confere();
        // The user's name has no part in these rules. Clicking it runs the page's handler, which
        // must not disturb the enabling.
        d->PaginasTextos().Controles().CBIncluirNomeUsuario->click();
        confere();
    }
    // Switching the report date off greys the format and weekday; switching it on brings them back.
    abre(1, 0);
    // The item is created with the report date on, so the first click turns it off and the second
    // one turns it on again.
    d->PaginasTextos().Controles().CBIncluirDataRelatorio->click();
    EXPECT_FALSE(d->PaginasTextos().Controles().RB_dd_mm->isEnabled());
    EXPECT_FALSE(d->PaginasTextos().Controles().CBIncluiDiaSemana->isEnabled());
    d->PaginasTextos().Controles().CBIncluirDataRelatorio->click();
    EXPECT_TRUE(d->PaginasTextos().Controles().RB_dd_mm->isEnabled());
    // Format 1 excludes the weekday even though the report date is on again.
    d->PaginasTextos().Controles().RB_dd_mm->click();
    EXPECT_FALSE(d->PaginasTextos().Controles().CBIncluiDiaSemana->isEnabled());
}

// The rule being tested is that the item keeps at least one of its two equations, and that an
// equation shown keeps at least one statistic. Each block opens a fresh item, as the handlers
// change several options at once.
TEST_F(OpcoesDoItem, ModeloMantemUmaEquacaoComUmaEstatistica) {
    // Looked up at each use, because every call of abre replaces the working copy and a stored
    // pointer would be left hanging.
    auto modelo = [&] { return copia<TIL_Modelo>(); };
    // Unticking the regression equation while the estimating function is off shows the function, by the
    // median.
    abre(11, 0, [](tItemLaudo& i) {
        // The mean is already chosen for the function and the median is not, so the test can tell
        // keeping the user's choice from falling back on the default.
        auto& m = static_cast<TIL_Modelo&>(i);
        m.MostraFuncaoEstimativa = false;
        m.EstimativaMediana = false;
        m.EstimativaMedia = true;
    });
    EXPECT_TRUE(d->PaginasTextos().Controles().CBMostrarEquacaoRegressao->isChecked());
    // One click changes two options: the equation goes off and the function comes on, in the copy
    // and in its box.
    d->PaginasTextos().Controles().CBMostrarEquacaoRegressao->click();
    EXPECT_FALSE(modelo()->MostraEquacaoRegressao);
    EXPECT_TRUE(modelo()->MostraFuncaoEstimativa);
    EXPECT_TRUE(d->PaginasTextos().Controles().CBFuncaoEstimativa->isChecked());
    EXPECT_TRUE(modelo()->EstimativaMedia) << "a statistic already chosen is kept";

    // With the dependent variable untransformed the function cannot be shown: the equation comes back.
    abre(11, 0, [](tItemLaudo& i) {
        // Here the function is both off and unavailable, so the handler has nothing to switch to
        // and must refuse to turn the equation off.
        auto& m = static_cast<TIL_Modelo&>(i);
        m.DependenteNaoTransformada = true;
        m.MostraFuncaoEstimativa = false;
    });
    EXPECT_FALSE(d->PaginasTextos().Controles().CBFuncaoEstimativa->isEnabled());
    // isHidden is used because the dialog is not on screen: isVisible would be false for every
    // control, while isHidden tells whether the control itself was hidden.
    EXPECT_FALSE(d->PaginasTextos().Controles().LabelEqEstimativaIgualRegressao->isHidden());
    EXPECT_FALSE(d->PaginasTextos().Controles().LabelVarDepNaoTransf->isHidden());
    EXPECT_FALSE(d->PaginasTextos().Controles().CBEquacoesExp->isEnabled());
    // The box goes off with the click and is ticked again by the handler. Copy and box are both
    // checked, as restoring just one of them would leave them in disagreement.
    d->PaginasTextos().Controles().CBMostrarEquacaoRegressao->click();
    EXPECT_TRUE(modelo()->MostraEquacaoRegressao);
    EXPECT_TRUE(d->PaginasTextos().Controles().CBMostrarEquacaoRegressao->isChecked());
    EXPECT_FALSE(modelo()->MostraFuncaoEstimativa);

    // Unticking the last statistic of the regression equation unticks the equation, and the function takes
    // over.
    abre(11, 0, [](tItemLaudo& i) {
        // The median is the only statistic the regression equation is created with, so the single
        // click further down removes the last one.
        auto& m = static_cast<TIL_Modelo&>(i);
        m.MostraFuncaoEstimativa = false;
    });
    EXPECT_TRUE(d->PaginasTextos().Controles().LabelEqEstimativaIgualRegressao->isHidden());
    // A chain of effects from one click: without a statistic the equation is unticked, and without
    // the equation the function is turned on, with the median as its statistic.
    d->PaginasTextos().Controles().CBEquacaoRegrMediana->click();
    EXPECT_FALSE(d->PaginasTextos().Controles().CBMostrarEquacaoRegressao->isChecked());
    EXPECT_FALSE(modelo()->MostraEquacaoRegressao);
    EXPECT_TRUE(modelo()->MostraFuncaoEstimativa);
    EXPECT_TRUE(modelo()->EstimativaMediana);
    EXPECT_FALSE(d->PaginasTextos().Controles().CBEquacaoRegrMedia->isEnabled())
        << "the statistics of an equation not shown are greyed";

    // Both shown: the function offers only the statistics the regression equation shows.
    abre(11, 0, [](tItemLaudo& i) {
        // The regression equation has median and mode, and the function asks for all three. The
        // mean is the odd one out, and that is the one expected to be greyed.
        auto& m = static_cast<TIL_Modelo&>(i);
        m.RegressaoMediana = true;
        m.RegressaoMedia = false;
        m.RegressaoModa = true;
        m.EstimativaMediana = m.EstimativaMedia = m.EstimativaModa = true;
    });
    EXPECT_TRUE(d->PaginasTextos().Controles().CBFuncEstMediana->isEnabled());
    EXPECT_FALSE(d->PaginasTextos().Controles().CBFuncEstMedia->isEnabled());
    EXPECT_TRUE(d->PaginasTextos().Controles().CBFuncEstModa->isEnabled());
    // The greyed statistic is also cleared in the copy, at opening and without any click, so that
    // the report does not show a statistic the dialog does not offer.
    EXPECT_FALSE(modelo()->EstimativaMedia);
    // Once the equation gains the mean, the function's mean is offered again and comes back on.
    d->PaginasTextos().Controles().CBEquacaoRegrMedia->click();
    EXPECT_TRUE(d->PaginasTextos().Controles().CBFuncEstMedia->isEnabled());
    EXPECT_TRUE(modelo()->EstimativaMedia);

    // The decimals follow "Máximo disponível"; the exponential form shows only for a logarithmic dependent.
    abre(11, 0, [](tItemLaudo& i) {
        // The three fields are set together because the exponential box needs the logarithmic
        // dependent to be shown, and its option on to be ticked.
        auto& m = static_cast<TIL_Modelo&>(i);
        m.SemLimiteDecimais = true;
        m.DependenteLogaritmica = true;
        m.ProdutoDeExponenciais = true;
    });
    EXPECT_FALSE(d->PaginasTextos().Controles().SENumDecimaisModelo->isEnabled());
    EXPECT_FALSE(d->PaginasTextos().Controles().CBEquacoesExp->isHidden());
    EXPECT_TRUE(d->PaginasTextos().Controles().CBEquacoesExp->isChecked());
    d->PaginasTextos().Controles().CBUsarMaxDecimaisModelo->click();
    EXPECT_TRUE(d->PaginasTextos().Controles().SENumDecimaisModelo->isEnabled());
    // A new item has no logarithmic dependent, so the box shown a moment ago has to be hidden
    // again.
    abre(11, 0);
    EXPECT_TRUE(d->PaginasTextos().Controles().CBEquacoesExp->isHidden());
}

// Adds helpers for the value-formation item, kind 33, whose page depends on the property's data as
// well as on the item. Those data have to be set before abre, since the page works out what it
// offers when it is opened.
class FormacaoDeValores : public OpcoesDoItem {
protected:
    // The copy seen as a value formation, looked up at each call because abre replaces it. It is
    // null for another kind.
    TIL_FormacaoValores* f() const { return copia<TIL_FormacaoValores>(); }
    // Sets or clears the name and the value together, as the total is offered only when both are
    // present. A test calls it before abre.
    void multiplicador(bool comValor) {
        avaliando.DescricaoDoAvaliando.NomeDoMultiplicador = comValor ? QStringLiteral("Área") : QString();
        avaliando.DescricaoDoAvaliando.ValorDoMultiplicador = comValor ? 120 : 0;
    }
    // A known starting point: unit and total tables both on, each with the median as its single
    // statistic. Tests that need another state change it after this call.
    static void soMediana(TIL_FormacaoValores& v) {
        v.TabelaUnitaria = v.UnitariaMediana = true;
        v.UnitariaMedia = v.UnitariaModa = false;
        v.TabelaTotal = v.TotalMediana = true;
        v.TotalMedia = v.TotalModa = false;
    }
};

// Turning off the last unit statistic leaves the unit table empty. With a multiplier the total
// table takes its place; without one the total is unavailable, so the click is undone.
TEST_F(FormacaoDeValores, DesmarcarAUltimaEstatisticaUnitariaPassaParaOTotalOuVolta) {
    for (bool comMultiplicador : {true, false}) {
        SCOPED_TRACE(comMultiplicador);
        multiplicador(comMultiplicador);
        abre(33, 0, [](tItemLaudo& i) {
            auto& v = static_cast<TIL_FormacaoValores&>(i);
            // The total is turned off after the helper, which turns it on. The unit median is then
            // the only estimate left to show.
            soMediana(v);
            v.TabelaTotal = false;
        });
        d->PaginaFormacao().Controles().CBMostrarEstUnitariaMediana->click();
        // With the multiplier the unit table gives way to the total, which needs a statistic of
        // its own and has the median.
        if (comMultiplicador) {
            EXPECT_FALSE(f()->TabelaUnitaria);
            EXPECT_TRUE(f()->TabelaTotal);
            EXPECT_TRUE(d->PaginaFormacao().Controles().CBMostrarEstimativaTotal->isChecked());
            EXPECT_TRUE(f()->TotalMediana);
        } else {
            // Without it, the table and its statistic both have to return, in the copy and in the
            // boxes: a table with no statistic would be just as empty.
            EXPECT_TRUE(f()->TabelaUnitaria);
            EXPECT_TRUE(d->PaginaFormacao().Controles().CBMostrarEstimativaUnitaria->isChecked());
            EXPECT_TRUE(f()->UnitariaMediana);
            EXPECT_TRUE(d->PaginaFormacao().Controles().CBMostrarEstUnitariaMediana->isChecked());
        }
    }
}

TEST_F(FormacaoDeValores, TotalUsaSoAsEstatisticasDaUnitariaNoModoI) {
    multiplicador(true);
    abre(33, 0, [](tItemLaudo& i) {
        auto& v = static_cast<TIL_FormacaoValores&>(i);
        // The unit table has just the mean and the total asks for all three. Opening has to narrow
        // the total to the mean, and this shows both in the enabling and in the copy.
        v.TabelaUnitaria = v.UnitariaMedia = true;
        v.UnitariaMediana = v.UnitariaModa = false;
        v.TabelaTotal = v.TotalMediana = v.TotalMedia = v.TotalModa = true;
    });
    EXPECT_FALSE(d->PaginaFormacao().Controles().CBMostrarEstimativaMediana->isEnabled());
    EXPECT_TRUE(d->PaginaFormacao().Controles().CBMostrarEstimativaMedia->isEnabled());
    EXPECT_FALSE(d->PaginaFormacao().Controles().CBMostrarEstimativaModa->isEnabled());
    EXPECT_FALSE(f()->TotalMediana);
    EXPECT_TRUE(f()->TotalMedia);
    EXPECT_FALSE(f()->TotalModa);
    // Adding the mode to the unit table offers it for the total and also turns it on there,
    // without a second click.
    d->PaginaFormacao().Controles().CBMostrarEstUnitariaModa->click();
    EXPECT_TRUE(d->PaginaFormacao().Controles().CBMostrarEstimativaModa->isEnabled());
    EXPECT_TRUE(f()->TotalModa);

    // The captions speak of one function or of several by the statistics in use.
    abre(33, 0, [](tItemLaudo& i) { soMediana(static_cast<TIL_FormacaoValores&>(i)); });
    // One statistic in use, so the captions are in the singular.
    EXPECT_EQ(d->PaginaFormacao().Controles().CBIncluirModeloAvaliacao->text(),
              QStringLiteral("Mostrar função estimativa da avaliação"));
    EXPECT_EQ(d->PaginaFormacao().Controles().CBEquacaoEstimativaUnitExp->text(),
              QStringLiteral("Equação como produto de exponenciais"));
    // A second statistic puts both captions in the plural, and this has to happen on the click and
    // not just at the next opening.
    d->PaginaFormacao().Controles().CBMostrarEstUnitariaMedia->click();
    EXPECT_EQ(d->PaginaFormacao().Controles().CBIncluirModeloAvaliacao->text(),
              QStringLiteral("Mostrar funções estimativas da avaliação"));
    EXPECT_EQ(d->PaginaFormacao().Controles().CBEquacaoEstimativaUnitExp->text(),
              QStringLiteral("Equações como produto de exponenciais"));
}

// What the property's data allow: the total needs a multiplicative value, the units need their texts.
TEST_F(FormacaoDeValores, DisponibilidadePelosDadosDoAvaliando) {
    // The property's four data come first, then the three enablings and the three hints expected.
    // In the second row the value is 0, so the total and its units are off and the multiplier's
    // hint shows, while the unit table is unaffected. In the fourth row the name and the unit are
    // only blanks, and they count as missing.
    struct {
        const char* nome;
        double valor;
        const char *unidade, *unidadeFinal;
        bool total, unidadesUnit, unidadesTot, dicaMult, dicaUnit, dicaTot;
    } casos[] = {
        {"Área", 120, "R$/m²", "R$", true, true, true, false, false, false},
        {"Área", 0, "R$/m²", "R$", false, true, false, true, false, false},
        {"", 120, "R$/m²", "R$", false, true, false, true, false, false},
        {"  ", 120, " ", "R$", false, false, false, true, true, false},
        {"Área", 120, "", "", true, false, false, false, true, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.nome << " " << c.valor << " '" << c.unidade << "' '" << c.unidadeFinal
                                        << "'");
        // The table holds plain character arrays with accented letters and symbols, so they are
        // decoded as UTF-8 to reach the property intact.
        avaliando.DescricaoDoAvaliando.NomeDoMultiplicador = QString::fromUtf8(c.nome);
        avaliando.DescricaoDoAvaliando.ValorDoMultiplicador = c.valor;
        avaliando.DescricaoDoAvaliando.UnidadeDaDependente = QString::fromUtf8(c.unidade);
        avaliando.DescricaoDoAvaliando.UnidadeDoValorFinal = QString::fromUtf8(c.unidadeFinal);
        abre(33, 0, [](tItemLaudo& i) { soMediana(static_cast<TIL_FormacaoValores&>(i)); });
        EXPECT_EQ(d->PaginaFormacao().Controles().CBMostrarEstimativaTotal->isEnabled(), c.total);
        // Even with the total available only the median is enabled, because the helper left the
        // unit table with the median alone and the total follows it.
        for (QCheckBox* b : {d->PaginaFormacao().Controles().CBMostrarEstimativaMediana,
                             d->PaginaFormacao().Controles().CBMostrarEstimativaMedia,
                             d->PaginaFormacao().Controles().CBMostrarEstimativaModa})
            EXPECT_EQ(b->isEnabled(), c.total && b == d->PaginaFormacao().Controles().CBMostrarEstimativaMediana);
        EXPECT_EQ(d->PaginaFormacao().Controles().CBIncluirUndadesUnitaria->isEnabled(), c.unidadesUnit);
        EXPECT_EQ(d->PaginaFormacao().Controles().CBIncluirUndadesTot->isEnabled(), c.unidadesTot);
        // The hints are read through isHidden, which works with the dialog off screen. The hint
        // for the total's units appears only when the total itself is available: in the fourth row
        // the multiplier's hint comes first.
        EXPECT_EQ(!d->PaginaFormacao().Controles().LabelRequerMultAval->isHidden(), c.dicaMult);
        EXPECT_EQ(!d->PaginaFormacao().Controles().LabelColcoarUnidadesUnit->isHidden(), c.dicaUnit);
        EXPECT_EQ(!d->PaginaFormacao().Controles().LabelColcoarUnidadesTot->isHidden(), c.dicaTot);
        // Whatever is missing, the unit table stays on, as it does not need the multiplier.
        EXPECT_TRUE(f()->TabelaUnitaria);
    }
}

// The box depends on two things: a symbolic variable in the sheet and the list of used variables
// being shown.
TEST_F(FormacaoDeValores, ValoresDasVariaveisSimbolicasPedemUmaColunaSimbolica) {
    // When no such variable exists the reason is given in the caption itself, in parentheses.
    const QString semSimbolicas =
        QStringLiteral("Mostrar valores numéricos das variáveis simbólicas (Não há variáveis simbólicas na amostra)");
    abre(33);
    EXPECT_FALSE(d->PaginaFormacao().Controles().CBMostraValorVarSimbolica->isEnabled());
    EXPECT_EQ(d->PaginaFormacao().Controles().CBMostraValorVarSimbolica->text(), semSimbolicas);

    planilha.DefineDesfazerSuspenso(true);
    // Column 1 is the numeric dependent variable and column 2 a qualitative one, which is the one
    // that makes the box available.
    for (int c = 1; c <= 2; ++c) {
        auto v = std::make_unique<TVariavel>();
        v->Nome = c == 1 ? QStringLiteral("Preço") : QStringLiteral("Padrão");
        v->Usada = 1;
        v->Dependente = c == 1;
        v->Tipo = c == 2 ? tvQualitativa : tvNumerica;
        // The heading is written before the variable is moved into the sheet and v becomes null.
        planilha.DefineCelula(c, 0, v->Nome);
        planilha.AtribuiObjetoColuna(c, std::move(v));
    }
    planilha.AjustaUltimaColunaComVariavel();
    // The item has to be opened again: the page looks at the sheet's variables when it is
    // prepared, not when the sheet changes.
    abre(33);
    EXPECT_TRUE(d->PaginaFormacao().Controles().CBMostraValorVarSimbolica->isEnabled());
    EXPECT_EQ(d->PaginaFormacao().Controles().CBMostraValorVarSimbolica->text(),
              QStringLiteral("Mostrar valores numéricos das variáveis simbólicas"));
    // The list is on in a new item, so the click turns it off and the box that adds values to it
    // is greyed.
    d->PaginaFormacao().Controles().CBIncluirDadosVarUsadaAvaliacao->click();
    EXPECT_FALSE(d->PaginaFormacao().Controles().CBMostraValorVarSimbolica->isEnabled())
        << "only with the variables used listed";
}

TEST_F(FormacaoDeValores, ModoDMostraSoOObjetoEAsEstimativas) {
    multiplicador(true);
    abre(33, 1);
    // The list type is spelled out because the controls are of different classes, from which no
    // common element type could be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{d->PaginaFormacao().Controles().CBMostrarEstUnitariaMediana,
                                                      d->PaginaFormacao().Controles().CBMostrarEstUnitariaMedia,
                                                      d->PaginaFormacao().Controles().CBMostrarEstUnitariaModa,
                                                      d->PaginaFormacao().Controles().CBMostrarEstimativaMediana,
                                                      d->PaginaFormacao().Controles().CBMostrarEstimativaMedia,
                                                      d->PaginaFormacao().Controles().CBMostrarEstimativaModa,
                                                      d->PaginaFormacao().Controles().PNLApresentCoefic,
                                                      d->PaginaFormacao().Controles().CBIncluirDadosVarUsadaAvaliacao,
                                                      d->PaginaFormacao().Controles().CBIncluirDadosVarnUsadaAvaliacao})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_FALSE(d->PaginaFormacao().Controles().CBIncluirDescricaoAvaliacao->isHidden());
    // Captions change with the mode too: the group holds only the property here, so its title no
    // longer speaks of variables and function.
    EXPECT_EQ(d->PaginaFormacao().Controles().GBVarFuncEst->title(), QStringLiteral(" Objeto Avaliando "));
    EXPECT_EQ(d->PaginaFormacao().Controles().CBDestacarValCalcAvaliacao->text(), QStringLiteral("Destacar confiança"));
    abre(33, 0);
    EXPECT_FALSE(d->PaginaFormacao().Controles().PNLApresentCoefic->isHidden());
    EXPECT_FALSE(d->PaginaFormacao().Controles().CBMostrarEstUnitariaMedia->isHidden());
    EXPECT_EQ(d->PaginaFormacao().Controles().GBVarFuncEst->title(),
              QStringLiteral(" Objeto Avaliando, variáveis e função estimativa "));
}

TEST_F(FormacaoDeValores, FuncaoEstimativaComandaSuaApresentacao) {
    abre(33, 0, [](tItemLaudo& i) {
        auto& v = static_cast<TIL_FormacaoValores&>(i);
        // A dependent variable in Ln makes the exponential form available, and a limit on the
        // decimals makes their number editable. Both are set so that the greying below is a real
        // change.
        v.DependenteLn = true;
        v.SemLimiteDecimais = false;
    });
    EXPECT_TRUE(d->PaginaFormacao().Controles().CBEquacaoEstimativaUnitExp->isEnabled());
    EXPECT_TRUE(d->PaginaFormacao().Controles().SENumDecimaisFuncEst->isEnabled());
    // The function is on in a new item, so the click removes it and everything that says how to
    // write it has to be greyed.
    d->PaginaFormacao().Controles().CBIncluirModeloAvaliacao->click();
    for (QCheckBox* b : {d->PaginaFormacao().Controles().CBEquacaoEstimativaUnitExp,
                         d->PaginaFormacao().Controles().CBNaoCoverterNotCientFuncEst,
                         d->PaginaFormacao().Controles().CBUsarMaxDecimaisFuncEst,
                         d->PaginaFormacao().Controles().CbCompletarZerosDecFuncEst,
                         d->PaginaFormacao().Controles().CbUsarPtosMilharFuncEst})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_FALSE(d->PaginaFormacao().Controles().SENumDecimaisFuncEst->isEnabled());
    // The function is on again in the new item, so what greys the box this time is the dependent
    // variable.
    abre(33, 0);
    EXPECT_FALSE(d->PaginaFormacao().Controles().CBEquacaoEstimativaUnitExp->isEnabled())
        << "a dependent not in Ln has no exponential form";
}

// Editing the property from the page: refused without a dependent variable; a cancelled form leaves no copy;
// after a confirmed edit the copy kept is the data as they were before the first edit.
TEST_F(FormacaoDeValores, EdicaoDoAvaliandoGuardaOsDadosDeAntes) {
    // The sheet is still empty, hence no dependent variable.
    abre(33);
    d->PaginaFormacao().Controles().SBDefnirObjetoSobAvaliacao->click();
    // A fatal check, as the next line reads the first message and would go past the end of an
    // empty list.
    ASSERT_EQ(gravador.Mensagens.size(), 1);
    EXPECT_EQ(gravador.Mensagens[0].TextoSimples,
              QStringLiteral("Para preencher os dados do objeto sob avaliação é necessário que a variável dependente "
                             "seja definida"));
    // The refusal comes before the form: a message was given and no modal window was opened.
    EXPECT_EQ(gravador.JanelasModais, 0);
    EXPECT_FALSE(f()->IdentificacaoSalva);

    planilha.DefineDesfazerSuspenso(true);
    auto v = std::make_unique<TVariavel>();
    v->Nome = QStringLiteral("Preço");
    v->Usada = v->Dependente = 1;
    planilha.DefineCelula(1, 0, v->Nome);
    planilha.AtribuiObjetoColuna(1, std::move(v));
    planilha.AjustaUltimaColunaComVariavel();
    // The unit before any edit, which is the one expected back at the end.
    avaliando.DescricaoDoAvaliando.UnidadeDaDependente = QStringLiteral("R$/m²");
    abre(33);
    // No script was given, so the recorder counts the window and ends it as cancelled.
    d->PaginaFormacao().Controles().SBDefnirObjetoSobAvaliacao->click();
    EXPECT_EQ(gravador.JanelasModais, 1);
    EXPECT_FALSE(f()->IdentificacaoSalva) << "cancelled: nothing to put back";

    // Builds a script that types a unit and confirms the form. The unit is captured by value
    // because the script runs later, when the argument of this function no longer exists.
    auto confirma = [](const QString& unidade) {
        return RoteiroDe<TFBemAvaliando>([unidade](TFBemAvaliando& j) {
            j.Controles().EdtUnVarDep->setText(unidade);
            j.done(mrOk);
        });
    };
    // One script per window: the first click writes "R$" and the second writes "US$".
    gravador.Roteiros = {confirma(QStringLiteral("R$")), confirma(QStringLiteral("US$"))};
    d->PaginaFormacao().Controles().SBDefnirObjetoSobAvaliacao->click();
    d->PaginaFormacao().Controles().SBDefnirObjetoSobAvaliacao->click();
    ASSERT_TRUE(f()->IdentificacaoSalva);
    // The second edit must not overwrite the saved data. If it did, the copy would hold "R$", the
    // state between the two edits, and cancelling could not get back to the start.
    EXPECT_EQ(f()->IdentificacaoSalva->UnidadeDaDependente, QStringLiteral("R$/m²"));
    // The edits go straight to the program's property and not to a copy, which is why cancelling
    // needs the saved data.
    EXPECT_EQ(avaliando.DescricaoDoAvaliando.UnidadeDaDependente, QStringLiteral("US$"));
    // Cancelling the dialog undoes both edits.
    d->Controles().ActCancelar->trigger();
    // Cancelling goes back over both edits at once, from "US$" to "R$/m²".
    EXPECT_EQ(avaliando.DescricaoDoAvaliando.UnidadeDaDependente, QStringLiteral("R$/m²"));
}

// Each criteria button opens the criteria table at its page with its group highlighted; the norm box then
// follows whether the table refers to the item.
TEST_F(OpcoesDoItem, BotoesDeCriteriosAbremPaginaEGrupo) {
    // Each row gives the kind, its button, the index of the page expected in the criteria window
    // and the object name of the group expected to be highlighted.
    struct {
        int tipo;
        // A plain function pointer takes both the instances of daPagina and the lambda of kind 33,
        // which has no captures and so converts to one. That kind needs the lambda because its
        // button is on the value-formation page.
        QPushButton* (*botao)(const TFConfiguraItemRelatorio&);
        int pagina;
        const char* grupo;
    } casos[] = {
        {7, &daPagina<&tPaginasTabelas::tControles::SpeedButton1>, 2, "GBMicronumerosidade"},
        {13, &daPagina<&tPaginasTabelas::tControles::btnConSigEstatisticaT>, 1, "GBIntervaloRegressores"},
        {14, &daPagina<&tPaginasTabelas::tControles::btnConSigTesteF>, 0, "GBTesteFModelo"},
        {19, &daPagina<&tPaginasTabelas::tControles::btnConSigTesteBi>, 0, "GBTesteTRegBi"},
        {33, [](const TFConfiguraItemRelatorio& d) { return d.PaginaFormacao().Controles().BtnSetConfiancaValEst; }, 1,
         "GBAmplitudeConficanca"},
        {36, &daPagina<&tPaginasTabelas::tControles::BtnSigPrecisao>, 1, "GBAmplitudeConficanca"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        abre(c.tipo);
        // A value no page can have: if the window never opens, the comparison fails instead of
        // passing with what the previous case left.
        int pagina = -1;
        QString grupo;
        // The script runs while the button's click is still in progress, so it can write to these
        // locals by reference. It records page and group first and then cancels, which keeps the
        // criteria as they were.
        gravador.Roteiros = {RoteiroDe<TFSignificancias>([&](TFSignificancias& f) {
            pagina = f.Controles().NotebookPaginas->currentIndex();
            grupo = f.GrupoEmDestaque() ? f.GrupoEmDestaque()->objectName() : QString();
            f.done(mrCancel);
        })};
        // The opposite state first, so that the button is seen to set it.
        d->Controles().CBDestacarNormaAssociada->setEnabled(item->SituacaoNaNorma() != 2);
        c.botao(*d)->click();
        EXPECT_EQ(pagina, c.pagina);
        EXPECT_EQ(grupo, QString::fromLatin1(c.grupo));
        // The expected value is asked of the item after the window has closed, so it reflects the
        // table as it is at that moment.
        EXPECT_EQ(d->Controles().CBDestacarNormaAssociada->isEnabled(), item->SituacaoNaNorma() == 2);
    }
}

// The summary's button opens the report configuration on the summary's page; the preview is written again only
// when the summary was confirmed.
TEST_F(OpcoesDoItem, BotaoDoResumoTecnicoEditaOResumo) {
    // Both folders point at the temporary one before the form reads its options, so the test
    // neither depends on the files of the machine nor writes over them.
    DefinePastaDoPrograma(pasta.path());
    DefinePastaDeConfiguracaoDoUsuario(pasta.path());
    IJanelaPrincipalDoRelatorio janelaPrincipal;
    // A form of the test's own, built on the items' context, takes the place of the fixture's
    // simpler one, because here the window is really opened and its pages are used.
    auto form = std::make_unique<TFormConfiguraRelatorio>(itens);
    form->DefineJanelaPrincipal(&janelaPrincipal);
    form->LeOpcoes();
    auto segue = d->TrocaFormDoRelatorio(form.get());
    // The same steps are run for a cancelled and for a confirmed window, so the answer is the only
    // difference between the two results.
    for (int resposta : {int(mrCancel), int(mrOk)}) {
        SCOPED_TRACE(resposta);
        abre(2);
        int pagina = -1;
        gravador.Roteiros = {RoteiroDe<TFormConfiguraRelatorio>([&](TFormConfiguraRelatorio& f) {
            pagina = f.Controles().PageControl->currentIndex();
            f.done(resposta);
        })};
        // The preview is emptied just before the click: any text found afterwards can only have
        // been written by it.
        d->Controles().WPExemplo->documento()->corpo()->clear();
        d->PaginasTextos().Controles().BtnAtivaResumoTecnico->click();
        EXPECT_EQ(pagina, 1);
        // Empty after a cancel, filled after a confirmation.
        EXPECT_EQ(exemplo().isEmpty(), resposta != mrOk);
    }
    // The dialog gets the previous form back before this one is destroyed; in the opposite order
    // it would point at a deleted form.
    segue.Restaura();
    form.reset();
    // The folders are settings of the whole program, so they are cleared: the temporary directory
    // goes away with the fixture and later tests must not use it.
    DefinePastaDoPrograma({});
    DefinePastaDeConfiguracaoDoUsuario({});
}

// The norm picture re-applies the box's state: it never toggles the option.
TEST_F(OpcoesDoItem, CliqueNaImagemDaNormaNaoMudaAOpcao) {
    // Both starting values are tried, as a handler that always set the box, or always cleared it,
    // would pass with one of them.
    for (bool valor : {false, true}) {
        abre(14, 0, [&](tItemLaudo& i) { i.Destaque3 = valor; });
        QTest::mouseClick(d->Controles().ImgNorma, Qt::LeftButton);
        // Copy and box are checked separately, since the click could change one without the other.
        EXPECT_EQ(d->Copia()->Destaque3, valor);
        EXPECT_EQ(d->Controles().CBDestacarNormaAssociada->isChecked(), valor);
    }
}

// Each hint opens the property's form with the field it asks for highlighted; the button highlights none.
TEST_F(FormacaoDeValores, DicasAbremOFormularioNoCampoQueFalta) {
    // The property's form refuses to open without a dependent variable, so the sheet gets one
    // first.
    planilha.DefineDesfazerSuspenso(true);
    auto v = std::make_unique<TVariavel>();
    v->Nome = QStringLiteral("Preço");
    v->Usada = v->Dependente = 1;
    planilha.DefineCelula(1, 0, v->Nome);
    planilha.AtribuiObjetoColuna(1, std::move(v));
    planilha.AjustaUltimaColunaComVariavel();
    struct {
        // Controls are taken before any item is opened and stay good, as the dialog keeps the same
        // ones between openings.
        QWidget* origem;
        // The hints are labels and answer to a double click; the button answers to a single one.
        bool duploClique;
        // Gives the field to be highlighted once the form exists. It is left empty for the button,
        // which asks for none.
        std::function<QWidget*(TFBemAvaliando&)> campo;
    } casos[] = {
        {d->PaginaFormacao().Controles().LabelRequerMultAval, true,
         [](TFBemAvaliando& j) -> QWidget* { return j.Controles().EdtValMultiplicador; }},
        {d->PaginaFormacao().Controles().LabelColcoarUnidadesUnit, true,
         [](TFBemAvaliando& j) -> QWidget* { return j.Controles().EdtUnVarDep; }},
        {d->PaginaFormacao().Controles().LabelColcoarUnidadesTot, true,
         [](TFBemAvaliando& j) -> QWidget* { return j.Controles().EdtUnValAval; }},
        {d->PaginaFormacao().Controles().SBDefnirObjetoSobAvaliacao, false, {}},
    };
    for (const auto& c : casos) {
        QWidget* origem = c.origem;
        SCOPED_TRACE(origem->objectName().toStdString());
        abre(33);
        QStringList destacados;
        gravador.Roteiros = {RoteiroDe<TFBemAvaliando>([&](TFBemAvaliando& j) {
            // The fields in yellow are gathered from the whole form, so that a second one
            // highlighted by mistake is noticed.
            for (QLineEdit* e : j.findChildren<QLineEdit*>())
                if (e->styleSheet().contains(QStringLiteral("yellow"))) destacados << e->objectName();
            // An empty std::function throws when called, so the button's case has to skip this.
            if (c.campo) {
                EXPECT_TRUE(c.campo(j)->styleSheet().contains(QStringLiteral("yellow")));
            }
            j.done(mrCancel);
        })};
        if (c.duploClique)
            QTest::mouseDClick(origem, Qt::LeftButton);
        else
            static_cast<QPushButton*>(origem)->click();
        // Shows that the script was used up, and so that the form did open. Without this, a click
        // that did nothing would skip the checks inside the script, and the button's case would
        // pass.
        EXPECT_EQ(gravador.Roteiros.size(), 0);
        // Exactly one field for a hint and none for the button; on failure the names found are
        // printed.
        EXPECT_EQ(destacados.size(), c.campo ? 1 : 0) << destacados.join(QLatin1Char(' ')).toStdString();
    }
}

// The preview follows a click; loading the controls never writes it.
TEST_F(OpcoesDoItem, ExemploReescritoAposCliqueENaoNaCarga) {
    // The program's name is what puts "Sistema " in the text, so that word tells whether the
    // preview has been rewritten with the option on or off.
    abre(1, 0, [](tItemLaudo& i) { static_cast<TIL_InfoUsuario&>(i).NomeDoPrograma = true; });
    EXPECT_TRUE(exemplo().contains(QStringLiteral("Sistema "))) << exemplo().toStdString();
    d->PaginasTextos().Controles().CBIncluirNomeOrvan->click();
    EXPECT_FALSE(exemplo().contains(QStringLiteral("Sistema "))) << exemplo().toStdString();

    // Loaded again, now with the option on, while the dialog is loading: the preview stays as it was.
    static_cast<TIL_InfoUsuario&>(*item).NomeDoPrograma = true;
    // The dialog's own flag is set by hand, so the loading can be looked at in the middle, before
    // it is over.
    PorDentro(*d).DefineCarregando(true);
    PorDentro(*d).CarregaItemTexto(item.get(), 0);
    // The controls did receive the item's option, so what is held back is the preview and not the
    // loading.
    EXPECT_TRUE(d->PaginasTextos().Controles().CBIncluirNomeOrvan->isChecked());
    // Even a click must not write the preview while the flag is on.
    d->PaginasTextos().Controles().CBIncluirNomeUsuario->click();
    EXPECT_FALSE(exemplo().contains(QStringLiteral("Sistema ")));
    PorDentro(*d).DefineCarregando(false);
    // The first click after the loading rewrites the preview. The word returns although another
    // box was clicked, because the preview is written from the whole set of options and not from
    // the one that changed.
    d->PaginasTextos().Controles().CBIncluirNomeUsuario->click();
    EXPECT_TRUE(exemplo().contains(QStringLiteral("Sistema ")));
}

// Each kind shows the pages and tabs of its layout.
TEST_F(OpcoesDoItem, PaginasEAbasDeCadaTipo) {
    // The three lists are the captions expected in the three tab bars, compared exactly, with
    // their leading and trailing blanks. An empty list stands for a bar that is hidden or has no
    // tabs. The three flags say whether the options page, the comments panel and the highlights
    // panel are shown. Kind 23 appears in both modes because its comments exist only in mode D.
    struct {
        int tipo;
        uint8_t modo;
        QStringList abas1, abas2, abas3;
        bool pagina, comentarios, destaques;
    } casos[] = {
        {3,
         1,
         {" Título ", " Subtítulo ", " Corpo do texto ", " Destaques do texto ", " Comentários "},
         {" Coluna com índice ", " Linha com nome das variáveis ", " Corpo da tabela "},
         {"Variável a avaliar", "Variáveis não usadas", "Elementos desconsiderados", "Elementos saneados"},
         true,
         true,
         false},
        {1,
         0,
         {" Título ", " Subtítulo ", " Corpo do texto ", " Destaques do texto ", " Comentários "},
         {},
         {},
         true,
         true,
         true},
        {2, 0, {" Título "}, {}, {}, true, false, false},
        {7,
         1,
         {" Título ", " Corpo do texto ", " Destaques do texto ", " Comentários "},
         {" Títulos das colunas ", " Coluna com nome da variável a avaliar ", " Corpo da tabela "},
         {},
         true,
         true,
         true},
        {9,
         0,
         {" Título ", " Títulos das colunas ", " Coluna com nomes das variáveis ", " Corpo da tabela "},
         {},
         {},
         false,
         false,
         false},
        {13,
         0,
         {" Título ", " Corpo do texto ", " Destaques do texto "},
         {" Títulos das colunas ", " Coluna com nomes das variáveis ", " Corpo da tabela "},
         {},
         true,
         false,
         true},
        {24,
         0,
         {" Título ", " Corpo do texto ", " Destaques do texto ", " Comentários "},
         {" Títulos das colunas ", " Identificador do coeficiente ", " Corpo da tabela "},
         {},
         false,
         true,
         true},
        {33,
         1,
         {" Título ", " Subtítulos ", " Corpo do texto ", " Destaques do texto ", " Comentários "},
         {" Títulos das colunas ", " Identificação do bem avaliando ", " Corpo da tabela "},
         {},
         true,
         true,
         true},
        {15, 0, {" Título ", " Corpo do texto ", " Destaques do texto ", " Comentários "}, {}, {}, true, true, true},
        {23, 0, {" Título ", " Corpo do texto ", " Destaques do texto "}, {}, {}, true, false, true},
        {23, 1, {" Título ", " Corpo do texto ", " Destaques do texto ", " Comentários "}, {}, {}, true, true, true},
        {30,
         0,
         {" Título ", " Subtítulos ", " Corpo do texto ", " Destaques do texto ", " Comentários "},
         {},
         {},
         true,
         true,
         true},
        {25,
         0,
         {" Título ", " Títulos das colunas ", " Número da classe ", " Corpo da tabela "},
         {},
         {},
         true,
         false,
         false},
        {21,
         0,
         {" Título ", " Corpo do texto ", " Destaques do texto ", " Comentários "},
         {" Títulos das colunas ", " Índice dos elementos ", " Corpo da tabela "},
         {},
         true,
         true,
         true},
        {38,
         0,
         {" Título ", " Subtítulo ", " Comentários "},
         {" Títulos das colunas ", " Coluna com nomes das variáveis ", " Corpo da tabela ",
          " Resultado da verificação "},
         {},
         true,
         true,
         false},
        {36,
         0,
         {" Título ", " Corpo do texto ", " Destaques do texto ", " Comentários ", " Coluna c/ nomes das variáveis "},
         {"Títulos das colunas", "Corpo da tabela", "Coluna c/ análise da precisão",
          "Linha c/ valores da var. dependente"},
         {},
         true,
         true,
         true},
    };
    // A hidden bar counts as having no tabs, since it may still hold those of a kind opened
    // before. isHidden is used because the dialog is off screen, where isVisible would be false
    // for every bar.
    auto legendas = [](QTabBar* t) {
        QStringList r;
        if (!t->isHidden())
            for (int i = 0; i < t->count(); ++i) r << t->tabText(i);
        return r;
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        abre(c.tipo, c.modo);
        EXPECT_EQ(legendas(d->Controles().TabSet_1), c.abas1);
        EXPECT_EQ(legendas(d->Controles().TabSet_2), c.abas2);
        EXPECT_EQ(legendas(d->Controles().TabSet_3), c.abas3);
        EXPECT_EQ(!d->Controles().PNL_NBItens->isHidden(), c.pagina);
        EXPECT_EQ(!d->Controles().PNL_Comentarios->isHidden(), c.comentarios);
        EXPECT_EQ(!d->Controles().PNL_ChecksDestaques->isHidden(), c.destaques);
        // Each opening starts at the first tab, whatever the previous kind had selected.
        EXPECT_EQ(d->Controles().TabSet_1->currentIndex(), 0);
    }
}


// The comments of the correlation are its class table; those of the runs and signs tests follow their test.
TEST_F(OpcoesDoItem, RegrasDaCorrelacaoEDasSequencias) {
    // With the class table off there is nothing left to comment, so the general comments box is
    // greyed.
    abre(15, 0, [](tItemLaudo& i) { static_cast<TIL_Correlacao&>(i).Classe = false; });
    EXPECT_FALSE(d->Controles().CBIncluirObservacoes->isEnabled());
    d->PaginasTextos().Controles().CBIncluirClassCorrelacao->click();
    EXPECT_TRUE(d->Controles().CBIncluirObservacoes->isEnabled());

    // Only the runs test is turned off, so its comment box is expected to be greyed while that of
    // the signs test stays enabled.
    abre(30, 0, [](tItemLaudo& i) { static_cast<TIL_TesteSequencias&>(i).Sequencias = false; });
    EXPECT_FALSE(d->PaginasTextos().Controles().CBIncluiObsSequencias->isEnabled());
    EXPECT_TRUE(d->PaginasTextos().Controles().CBIncluiObsSinais->isEnabled());
    d->PaginasTextos().Controles().CBIncluiTesteSequencias->click();
    EXPECT_TRUE(d->PaginasTextos().Controles().CBIncluiObsSequencias->isEnabled());
    // The comments are on in a new item and this click turns them off. Both boxes go grey although
    // both tests are now included: each needs its test and the comments.
    d->Controles().CBIncluirObservacoes->click();
    EXPECT_FALSE(d->PaginasTextos().Controles().CBIncluiObsSequencias->isEnabled());
    EXPECT_FALSE(d->PaginasTextos().Controles().CBIncluiObsSinais->isEnabled());

    // The variables not used go first only when they are included; the equation box needs an equation.
    abre(5, 0, [](tItemLaudo& i) { static_cast<TIL_DescricaoVariaveis&>(i).IncluiNaoUsadas = false; });
    // Two independent reasons in the same opening: the order box is greyed by the option set
    // above, and the equation box by the sheet, which has no variable at all.
    EXPECT_FALSE(d->PaginasTextos().Controles().CBMostrarNaoUsadasAntesI->isEnabled());
    EXPECT_FALSE(d->PaginasTextos().Controles().CBDestacarVarEqDVI->isEnabled());
    d->PaginasTextos().Controles().CBIncluirNaoUsadasI->click();
    EXPECT_TRUE(d->PaginasTextos().Controles().CBMostrarNaoUsadasAntesI->isEnabled());
}


// Covers a stored marker that the list does not have, and the exclusive choices of how the models
// are numbered.
TEST_F(OpcoesDoItem, MelhoresModelosMarcadorForaDaListaENumerosDaTabela) {
    const auto& p = d->PaginasModelosEFatores().Controles();
    abre(6, 0, [](tItemLaudo& i) {
        // The cast to a reference throws if the item is of another kind, so a wrong number would
        // end the test here and not write to foreign memory.
        auto& m = dynamic_cast<TIL_ModelosPesquisados&>(i);
        // A value beyond the markers the list offers. Opening has to replace it in the copy by 6,
        // shown as ">", so that the list and the option agree.
        m.MarcadorDaLista = 9;
        m.NumeracaoSequencial = false;
        m.Numeracao = 2;
    });
    auto* m = copia<TIL_ModelosPesquisados>();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->MarcadorDaLista, 6);
    EXPECT_EQ(p.ComboMarcadorMM->currentText(), QStringLiteral(">"));
    // Numbering 2 without the sequential option is the choice of the numbers from the table.
    EXPECT_TRUE(p.RBNmTabMM->isChecked());
    EXPECT_FALSE(m->NumeracaoSequencial);
    // "Apenas número" hides the marker choice and sets the numbering to 0.
    p.RBApenasNumMM->click();
    EXPECT_EQ(m->Numeracao, 0);
    EXPECT_TRUE(p.ComboMarcadorMM->isHidden());
    p.CBMMR2Ajust->click();
    // The box of the adjusted R2 corresponds to position 4 of the shown columns, which is on in a
    // new item.
    EXPECT_FALSE(m->ColunasMostradas[4]);
}

// Follows the chain of dependences by clicks on a new item. The next-but-one test checks the same
// boxes as they are when the item is opened.
TEST_F(OpcoesDoItem, FatoresRegrasDasCaixasDependentes) {
    const auto& p = d->PaginasModelosEFatores().Controles();
    abre(35, 1);
    auto* f = copia<TIL_ExtrapolacaoFatores>();
    ASSERT_TRUE(f);
    EXPECT_TRUE(p.CBIncluiFatoresIndNUsados->isEnabled());
    // The individual factors are on in a new item, so this turns them off and takes the box of the
    // unused ones along.
    p.cbMostrarFatoresIndividuais->click();
    EXPECT_FALSE(f->Individuais);
    EXPECT_FALSE(p.CBIncluiFatoresIndNUsados->isEnabled());
    // The elements not used can be listed only with the table of every element.
    p.RBIncluiAmostraFatoresAgr->click();
    // Choosing the full table clears ApenasExtremos, which in turn offers the box of the unused
    // elements.
    EXPECT_FALSE(f->ApenasExtremos);
    EXPECT_TRUE(p.CBIncluiAmostraNUsadasAgn->isEnabled());
    // Without the grouped factors the choice of table is greyed, and so is the box that hangs on
    // it, although the full table is still the one chosen.
    p.CBMostrarFatoresAgrupados->click();
    EXPECT_FALSE(p.RBIncluiAmostraFatoresAgr->isEnabled());
    EXPECT_FALSE(p.CBIncluiAmostraNUsadasAgn->isEnabled());
    // Without comments the four comment boxes go off.
    d->Controles().CBIncluirObservacoes->click();
    EXPECT_FALSE(p.CBIncluiObsFatoresInd->isEnabled());
    EXPECT_FALSE(p.cbIncluiObsAmostrNUsadas->isEnabled());
}

// The boxes of where to highlight follow the item opened, not what was clicked on the item configured before.
TEST_F(OpcoesDoItem, EquacaoHomogeneizadaRegrasAoAbrir) {
    const auto& p = d->PaginasModelosEFatores().Controles();
    // The second false is the important one: it follows an opening with everything on, so a box
    // left enabled by that opening would be caught.
    for (const bool destaca : {false, true, false}) {
        SCOPED_TRACE(destaca);
        abre(12, 1, [&](tItemLaudo& i) {
            auto& e = static_cast<TIL_EquacaoHomog&>(i);
            // The three options get the same value because each of them commands some of the boxes
            // checked below.
            e.DestacaAvaliar = e.DestacaOutras = e.ListaNaoUsadas = destaca;
        });
        for (QCheckBox* b : {p.CBEHDestacNomeaAvaliarEq, p.CBEHDestacNomeaAvaliarTexto, p.CBEHDestacOutrasVarFatoresEq,
                             p.CBEHDestacOutrasVarFatoresTexto, p.CBEHMostrarDescrVarNaoUsadas})
            EXPECT_EQ(b->isEnabled(), destaca) << b->objectName().toStdString();
    }
}

// The factor extrapolation's dependent boxes follow the item opened, not what the item before it left.
TEST_F(OpcoesDoItem, FatoresRegrasAoAbrir) {
    const auto& p = d->PaginasModelosEFatores().Controles();
    // Off, on and off again, so that both passages are seen, from greyed to enabled and back.
    for (const bool tabelas : {false, true, false}) {
        SCOPED_TRACE(tabelas);
        abre(35, 1, [&](tItemLaudo& i) {
            auto& f = static_cast<TIL_ExtrapolacaoFatores&>(i);
            f.Individuais = f.Conjunto = tabelas;
            // Fixed for the three rounds: with only the extremes, the last box of the list would
            // be greyed for another reason and could not follow the tables.
            f.ApenasExtremos = false;
        });
        for (QWidget* w : std::initializer_list<QWidget*>{p.CBIncluiFatoresIndNUsados, p.CBIncluiFatoresAgrupNUsados,
                                                          p.RBIncluiSoLimitesFatoresAgr, p.RBIncluiAmostraFatoresAgr,
                                                          p.CBIncluiAmostraNUsadasAgn})
            EXPECT_EQ(w->isEnabled(), tabelas) << w->objectName().toStdString();
    }
}

TEST_F(OpcoesDoItem, EquacaoHomogeneizadaOndeDestacar) {
    const auto& p = d->PaginasModelosEFatores().Controles();
    abre(12, 1);
    auto* e = copia<TIL_EquacaoHomog>();
    ASSERT_TRUE(e);
    // The name of the variable to appraise is highlighted in a new item, so the click turns that
    // off. Its two places, the equation and the text, are greyed, while those of the other
    // variables keep their own state.
    p.CBEHDestacNomeaAvaliar->click();
    EXPECT_FALSE(e->DestacaAvaliar);
    EXPECT_FALSE(p.CBEHDestacNomeaAvaliarEq->isEnabled());
    EXPECT_FALSE(p.CBEHDestacNomeaAvaliarTexto->isEnabled());
    EXPECT_TRUE(p.CBEHDestacOutrasVarFatoresEq->isEnabled());
    // The unused variables are no longer listed, so their descriptions have nothing to go with.
    p.CBEHMostrarVarNaoUsadas->click();
    EXPECT_FALSE(p.CBEHMostrarDescrVarNaoUsadas->isEnabled());
}

// Covers three kinds of the verification pages, 8, 34 and 37, with the dependences between their
// boxes and the choices that are not boxes.
TEST_F(OpcoesDoItem, RegrasDasVerificacoesEDasExtrapolacoes) {
    const auto& v = d->PaginasVerificacoes().Controles();
    // Micronumerosity: the tables and their options follow the checks they belong to.
    abre(8, 0, [](tItemLaudo& i) { static_cast<TIL_Micronumerosidade&>(i).VerificaQualitativas = false; });
    // With the check of the qualitative variables off, its table and options are greyed, while the
    // dichotomous part does not depend on it.
    EXPECT_FALSE(v.CBIncluiTabelaQualitativas->isEnabled());
    EXPECT_FALSE(v.CBIncluirOpcQualitativasNaoUsadas->isEnabled());
    EXPECT_TRUE(v.CBIncluiTabelaDicotomicas->isEnabled());
    // The table of the dichotomous variables is on in a new item; turning it off greys its own
    // comment box.
    v.CBIncluiTabelaDicotomicas->click();
    EXPECT_FALSE(v.CBIncluirObsTabDicMicron->isEnabled());
    // Turning the check back on brings back even the comment box of its table, two levels below.
    v.CBVerificarVariaveisQualitativas->click();
    EXPECT_TRUE(v.CBIncluirObsTabQualMicron->isEnabled());

    // Extrapolations: each comment box needs the comments and its table; the statistic goes into the copy.
    abre(34, 0, [](tItemLaudo& i) { static_cast<TIL_Extrapolacao&>(i).Estatistica = 2; });
    EXPECT_EQ(v.RGModoAvaliacaoParaTesteExtr->ItemIndex(), 2);
    // The comments are on but the table of the limits is off in a new item, so its comment box
    // starts greyed.
    EXPECT_FALSE(v.CBObsLimitesVarsIndepExtr->isEnabled());
    // Turning the table on completes the two conditions, and the click on the comments further
    // down takes one of them away again.
    v.CBIncluiTabExtrapLimites->click();
    EXPECT_TRUE(v.CBObsLimitesVarsIndepExtr->isEnabled());
    d->Controles().CBIncluirObservacoes->click();
    EXPECT_FALSE(v.CBObsLimitesObjetoExtr->isEnabled());
    EXPECT_FALSE(v.CBObsLimitesVarsIndepExtr->isEnabled());
    // The second button stands for statistic 1, as the buttons are found in the order they were
    // created.
    v.RGModoAvaliacaoParaTesteExtr->findChildren<QRadioButton*>()[1]->click();
    EXPECT_EQ(copia<TIL_Extrapolacao>()->Estatistica, 1);
    EXPECT_EQ(static_cast<TIL_Extrapolacao&>(*item).Estatistica, 2);

    // Estimate variation: a stored point other than the property's shows as the sample's mean point.
    abre(37, 0, [](tItemLaudo& i) { static_cast<TIl_Derivadas&>(i).Ponto = 1; });
    // Point 1 is the property's own, shown by the estimate button.
    EXPECT_TRUE(v.RBPontoDeCalculoEstimativa->isChecked());
    abre(37, 0, [](tItemLaudo& i) { static_cast<TIl_Derivadas&>(i).Ponto = 0; });
    EXPECT_TRUE(v.RBPontoDeCalculoMediaAmostra->isChecked());
    // The item was opened with point 0, so the click is a real change and has to write 1 in the
    // copy.
    v.RBPontoDeCalculoEstimativa->click();
    EXPECT_EQ(copia<TIl_Derivadas>()->Ponto, 1);
    // The evaluation point is shown in a new item. Once it is hidden, the values of its symbolic
    // variables cannot be asked for.
    v.CBMostrarPontoAvaliacao->click();
    EXPECT_FALSE(v.CBMostrarValorVarSimbolicas->isEnabled());
}

} // namespace

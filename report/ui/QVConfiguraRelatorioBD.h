#pragma once
// The database page of the report configuration (the database programs only): the layout of the processor's
// record reports (table or cards), its font toolbar, the colour samples and the zoom of the sample report. Which
// switch of the layout a box shows is one row of the page's table, from which the page loads its boxes and writes
// them back, and which the tests read too.
#include "base/ui/SoParaTestes.h"
#include "platform/richtext/DocumentoRico.h"

#include <QObject>

#include <memory>
#include <span>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTabBar;
class QToolButton;
class QWidget;
class EditorRico;
class TFormConfiguraRelatorio;
class TFormConfiguraRelatorioDados;
class TLayoutRelatorioBD;
struct tFonteComFundo;

class tPaginaBD {
public:
    struct tControles {
        EditorRico* WPExemploBDados = nullptr;
        QGroupBox* GBCabecalhoERodape = nullptr;
        QCheckBox *CBIncluirCabecalhoRelatorio = nullptr, *CBIncluirRodapeRelatorio = nullptr;
        QToolButton *BtnTabelaAEsquerda = nullptr, *BtnTabelaCentro = nullptr, *BtnTabelaADireita = nullptr;
        QStackedWidget* NotebookBD = nullptr;
        QTabBar* TabSetTabelas = nullptr;
        QCheckBox *CBIncluirCabecalhoTabelaDados = nullptr, *CBIncluirNomeBDadosTabelaDados = nullptr,
                  *CBIncluirNumeroRegistrosTabelaDados = nullptr, *CBincluiData_e_HoraTabDados = nullptr,
                  *CBApenasDataTabDados = nullptr, *CBIncluirNomeUsuarioTabelaDados = nullptr,
                  *CBImprimirTextoTabelaDadosEmPreto = nullptr, *CBImprimirTabelaDadosComCoresFundoPlanilha = nullptr,
                  *CBIniciarTabelaDadosEmNovaPagina = nullptr, *CBNumerarRegistrosTabelaDados = nullptr,
                  *CBPlanilhaDadosComBordas = nullptr;
        QCheckBox *CBIncluirCabecalhoFichasDados = nullptr, *CBIncluirNomeBDadosFichasDados = nullptr,
                  *CBIncluirNumeroDeFichasDados = nullptr, *CBIncluiData_e_HoraFichas = nullptr,
                  *CBApenasDataFichas = nullptr, *CBIncluirNomeUsuarioFichasDados = nullptr,
                  *CBImprimirTextoFichasEmPreto = nullptr, *CBUsarCoresPlanilhaNasFichas = nullptr,
                  *CBIniciarDadosEmNovaPagina = nullptr, *CBFichasDadosComBordas = nullptr,
                  *CBNumerarFichasDados = nullptr, *CBNumerarFichas_a_Direita = nullptr;
        QComboBox *ComboFonteOpDB = nullptr, *ComboFontSizeDB = nullptr;
        QAction *ActDBNegrito = nullptr, *ActDBItalico = nullptr, *ActDBSublinhado = nullptr, *ActDBRiscado = nullptr;
        QAction *ActCorFonteDB = nullptr, *ActCorFundoDB = nullptr, *ActCorLinhasDB = nullptr;
        QAction* ActCarregarCoresPadrao = nullptr;
        QAction *ActZoom100BD = nullptr, *ActLarPagBD = nullptr, *ActPagInteiraBD = nullptr, *ActMaisZoomBD = nullptr,
                *ActMenosZoomBD = nullptr;
        QToolButton *PopupCorFonteBD = nullptr, *PopupCorFundoBD = nullptr, *PopupCorLinhasBD = nullptr;
        QLabel *ImageCorFonteDB = nullptr, *ImageCorFundoDB = nullptr, *ImageCoLinhaDB = nullptr;
        QLineEdit* EditZoom = nullptr;
    };
    // Which part of the layout a box belongs to: the data table's, the cards', or both reports' page header and
    // footer.
    enum class tParte {
        Tabela,
        Fichas,
        Pagina
    };
    // A switch of the layout and the box that shows it.
    struct tCaixa {
        tParte Parte;
        QCheckBox* tControles::*Caixa;
        bool& (*Campo)(TLayoutRelatorioBD&);
    };
    static std::span<const tCaixa> Caixas();

    // Builds the page on Aba for the form (Janela: its window, which holds the page's commands and whose filter
    // takes Enter in the zoom edit); the page shows Layout and records its changes in Dados.
    tPaginaBD(QWidget& Janela, TLayoutRelatorioBD& Layout, TFormConfiguraRelatorioDados& Dados, QWidget* Aba);
    // The sample editor shows a document of this page: it goes first.
    ~tPaginaBD();
    tPaginaBD(const tPaginaBD&) = delete;
    tPaginaBD& operator=(const tPaginaBD&) = delete;
    template <class Chave = TChaveDosTestes> const tControles& Controles() const { return SoParaTestes<Chave>(c_); }

    // The processor's view in force: 0 the data table, 1 the record cards.
    static int VistaBD();
    void LeOpcoesBD();
    // The controls of the page from the layout (boxes, alignment, line colour, font tool bar).
    void MostraLayoutBD();
    void GravaOpcoesBD();
    void AtualizaExemploBD();
    // The page as the view in force shows it: its notebook, titles, alignment, line colour and sample.
    void PreparaPaginaBD();
    bool MostraFonteBD(const tFonteComFundo* Fonte);
    bool AlternaEstiloFonteBD(tFonteComFundo* Fonte, int Bit);
    // The record report's font that the toolbar edits (none: the toolbar changes nothing).
    tFonteComFundo* FonteBDEmEdicao() const { return FonteBDAtual; }
    void DefineFonteBDEmEdicao(tFonteComFundo* Fonte) { FonteBDAtual = Fonte; }
    // The data table's tab made current, through the cards' tab, so that the toolbar shows the first record even
    // when the table's tab was current already.
    void MostraATabelaDeDados();

private:
    void monta(QWidget* Aba);
    void criaBarraEExemploBD(QWidget* Aba, QHBoxLayout* raiz);
    void defineDicasBD();
    void ligaPaginaBD();
    void MontaExemploTabela();
    void MontaExemploFichas();
    void MarcaAlteracaoBD();
    // An alignment button: the view's table or cards take its alignment.
    void AlinhaNaVista(int Alinhamento);
    // Reads the boxes of a part back into the layout.
    void leCaixas(tParte Parte);
    void EventoAlteraConfTabDados();
    void EventoAlteraConfFichas();
    void CBIncluirCabecalhoRodapeClick();
    // ActDBNegrito, ActDBItalico, ActDBSublinhado, ActDBRiscado: bits 0 to 3.
    void ActEstiloDBExecute(int Bit);
    void ActCarregarCoresPadraoExecute();
    // The page's controls reach these: the tab row's change (false when refused), the colour buttons, the font
    // boxes' choice and Enter, and Enter in the sample's zoom edit (through FiltroDoZoom).
    bool TabSetTabelasChange(int NovaAba);
    void PopupCorFonteBDPopup();
    void PopupCorFundoBDPopup();
    void PopupCorLinhasBDPopup();
    void ActMudaFonteDBExecute();
    void ActMudaSizeFontDBExecute();
    class FiltroDoZoom;
    void AplicaZoomExemploBD();

    QWidget& janela_;
    TFormConfiguraRelatorioDados& dados_;
    TLayoutRelatorioBD& layoutBD_;
    tControles c_;
    bool LendoOpcoesBD = false;
    tFonteComFundo* FonteBDAtual = nullptr;
    DocumentoRico ExemploBD;
    // The receiver of the controls' signals: gone with the page, so no signal reaches a page that is gone.
    QObject contexto_;
    std::unique_ptr<QObject> filtroDoZoom_;
};

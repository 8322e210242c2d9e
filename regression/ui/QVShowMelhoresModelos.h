#pragma once
// The best models of the last search as a table, one row per model, with the equation of the model in the
// current row; the user sorts, removes, compares and selects the model the report will use. Every row stands
// for the record its detail row is bound to, so whatever was sorted or removed, the equation, the
// "Regressores" help and the selection act on the model the row shows.
#include "regression/core/LayoutMelhoresModelos.h"
#include "regression/core/Qv_DetalhesModelos.h"

#include <QDialog>
#include <functional>
#include <utility>
#include "base/ui/SoParaTestes.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QPixmap;
class QPushButton;
class QRadioButton;
class QTextEdit;
class QTimer;
class QWidget;
class TEditGrid;
class TPesquisa;
class TSistema;
struct tModalidadeDoOrvan;
struct tOpcoesRelatorio;
struct tRegCriterios;

// The window's controls, built by it and owned by Qt's tree of objects.
struct TControlesDosMelhoresModelos {
    TEditGrid* SGMelhoresModelos = nullptr;
    QLabel* LblNumMod = nullptr;
    QLabel* LblModInvalidos = nullptr;
    QLabel* LblCriterio = nullptr;
    QComboBox* ComboModoValoresEstimados = nullptr;
    QLabel* ImageOQueEIsso = nullptr;
    QLabel* LValAntesSanear = nullptr;
    QRadioButton* RBMosrtrarR2Ajustado = nullptr;
    QRadioButton* RBMostrarR2 = nullptr;
    QLabel* PanelTituloModelo = nullptr;
    QTextEdit* WPModelo = nullptr;
    QLabel* LabelModeloAjustado = nullptr;
    QLabel* LabelCoeficientes = nullptr;
    QLabel* LabelVariaveis = nullptr;
    QCheckBox* CBDestacarCoeficientes = nullptr;
    QCheckBox* CBDestacarVariaveis = nullptr;
    QRadioButton* RBCoeficientesNumericos = nullptr;
    QRadioButton* BRCoeficientesSimbolicos = nullptr;
    QPushButton* SBSelecionar = nullptr;
    QPushButton* SBCancelar = nullptr;
    QLabel* LabelAlertaCoeficientes = nullptr;
    QWidget* PainelBotoes = nullptr;
    QWidget* PainelInferior = nullptr;
    QTimer* TimerBlink = nullptr;
    QAction* ActionDetalhamento = nullptr;
    QAction* ActSelecionaModelo = nullptr;
    QAction* ActCancelar = nullptr;
    QAction* ActPreencheDadosAvaliando = nullptr;
    QAction* ActNovaPesquisa = nullptr;
    QAction* ActimprimeMelhoresModelos = nullptr;
    QAction* AcrImprimeModelo = nullptr;
    QAction* ActCopiar = nullptr;
    QAction* ActCopiaTabelaComTitulos = nullptr;
    QAction* ActSelecionatudo = nullptr;
    QAction* ActEliminaModelo = nullptr;
    QAction* ActExcluiInvalidas = nullptr;
    QAction* ActRenumerar = nullptr;
    QAction* ActInverteOrdemModelos = nullptr;
    QAction* ActOrdenaCrescente = nullptr;
    QAction* AcrOrdenaDecrescente = nullptr;
};

// The controls are a private base: the window's code names them as its own, tests read them through
// Controles().
class TFMostraMelhoresModelos : public QDialog, private TControlesDosMelhoresModelos {
    Q_OBJECT
public:
    explicit TFMostraMelhoresModelos(QWidget* pai = nullptr);

    template <class Chave = TChaveDosTestes> const TControlesDosMelhoresModelos& Controles() const {
        return SoParaTestes<Chave>(*this);
    }

    // The search and the system whose models are shown, and the refresh that details them again.
    void DefinePesquisa(TPesquisa* pesquisa, TSistema* sistema, std::function<void()> atualiza = {}) {
        Pesquisa = pesquisa;
        Sistema = sistema;
        AtualizaJanelaDeModelos = std::move(atualiza);
    }
    const TPesquisa* PesquisaMostrada() const { return Pesquisa; }
    // The project the window showed is gone (another one was opened): its search, system, models and equation go
    // with it, so the window holds nothing of it until the next search is shown.
    void EsqueceAPesquisa();
    // The program's statistical mode and sanitation choices the window shows the models under (none: no
    // sanitation, inferential).
    void DefineModalidade(const tModalidadeDoOrvan* Modalidade) { modalidade_ = Modalidade; }
    // The report options the model's equation is written with (none: the options of a fresh start).
    void DefineOpcoesDoRelatorio(const tOpcoesRelatorio* Opcoes) { opcoes_ = Opcoes; }
    int ModoDaModalidade() const;
    // The criteria table the shown search tested its models with (none without a system).
    const tRegCriterios* CriteriosDosModelos() const;

    // 0 median, 1 mean, 2 mode.
    int ModoDosValoresEstimados() const;
    // Back to the median's values without the statistic's handler: each search starts there.
    void VoltaAosValoresDaMediana();
    // The "what is this" picture the headers show beside their markers.
    QPixmap ImagemOQueEIsso() const;
    bool MostraR2Ajustado() const;
    tOpcoesDeDetalhe OpcoesDeDetalhe() const;

    // Gives the table the detail grid's rows (the sort marks cleared).
    void CopiaDetalhesParaJanela();
    // Details the models again (another statistic or coefficient) and shows them in record order.
    void DetalhaDeNovo();
    // Makes the table current for a search and selects a row (as the window does before it is shown).
    void Prepara(int linha);
    // Modal: the window's result; posicao is the record of the current row.
    int Mostra(int linha, int& posicao);

    // The record shown by a table row; 0 for none.
    int PosicaoDaLinha(int linha) const;
    int PosicaoEscolhida() const;

    // 1 ascending, 2 descending, 3 invert; by the table's column.
    void OrdenaColuna(int coluna, int modo);
    // The sort mark of a table column: 1 ascending, -1 descending, 0 none.
    int MarcaDaColuna(int coluna) const;
    void SelecionaLinha(int linha);
    void RetiraModelosSelecionados();
    void ExcluiInvalidos();
    void Renumera();
    void ContaModelos();
    void MostraEquacao(bool forcar = false);
    void AjudaRegressores();
    void PerguntaEstatistica();
    void GuardaLayout();
    void RestauraLayout();
    // The table as shown: the detail column at each place, widths and heights in pixels.
    tLayoutDosMelhoresModelos Layout() const;

    int ModelosValidos() const { return validos_; }
    int ModelosInvalidos() const { return invalidos_; }
    // While the "Regressores" help is open the current cell blinks: false on the off beats.
    bool CelulaAcesa() const { return acesa_; }

    // Closing the window by its title bar or Escape cancels.
    void reject() override { done(mmCancelar); }

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void criaAcoes();
    void criaControles();
    void ligaControles();
    void leOpcoes();
    void ativa();
    void fechaCom(int resultado, bool guardaLayout);
    // The chosen model's estimate goes to the report items and the window closes with the choice.
    void SelecionaModeloEFecha();
    void atualizaAcoesDeOrdem();
    void aoMudarEstatistica();
    void aoMudarR2();
    void gravaOpcao(const QString& chave, bool valor);
    int colunaDeDetalhe(int colunaDaTabela) const;
    int colunaDoCabecalho(const QString& cabecalho) const;
    TGradeDeDetalhesDaPesquisa* detalhes() const;
    bool linhaInvalida(int linha) const;

    TPesquisa* Pesquisa = nullptr;
    TSistema* Sistema = nullptr;
    std::function<void()> AtualizaJanelaDeModelos;

    // Asked once: the equation draws the signs with the "Symbol" font where the machine has it.
    const bool fonteSymbol_;
    int linhaMostrada_ = -1;
    bool ocupado_ = false;
    bool acesa_ = true;
    const tModalidadeDoOrvan* modalidade_ = nullptr;
    const tOpcoesRelatorio* opcoes_ = nullptr;
    int validos_ = 0;
    int invalidos_ = 0;
    QString cabecalhoMarcado_;
    int marca_ = 0;
    bool aplicandoEstatistica_ = false;
};

// After a search: details and shows the models in Janela (the window of the program that searched, which keeps
// it) and loads the chosen one. The sanitation asked for is the mode's
// (tModalidadeDoOrvan::SaneamentoAutomaticoAtivo); the equations are written with the report's options, which
// outlive the window's showing.
int MostraResultadosNaJanela(TFMostraMelhoresModelos& Janela, TPesquisa& pesquisa, TSistema& sistema,
                             const tModalidadeDoOrvan& modalidade, const tOpcoesRelatorio& opcoes, int metodo,
                             long double parametro);

// The layout of Janela's table while it shows that search; false otherwise (no window, hidden, or showing another
// search).
bool LayoutDaJanelaDeMelhoresModelos(const TFMostraMelhoresModelos* Janela, const TPesquisa* Pesquisa,
                                     tLayoutDosMelhoresModelos& Layout);

#pragma once
// Data and rules of the sample sheet, without widgets: one variable per data column, one optional state
// object per data row, cell texts read and written through the column's variable, equation columns, row
// and column operations. The sample grid widget forwards to it; the regression system and the file
// readers work on it directly.
#include "base/core/TEditGridDados.h"
#include "spreadsheet/core/Qv_Variaveis.h"
#include "spreadsheet/core/TCalcEquacao.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class TGridOrvanDados;
struct tProgressoOrdenacao;

// Index of a name among the title row's texts (letter case ignored); -1 when absent.
int IndiceDaVariavelPeloNome(const TGridOrvanDados& grid, const QString& nome);
// Text trimmed, upper-cased and without accents; used to compare option texts between variables.
QString NormalizaTextoDeOpcao(const QString& texto);

class TGridOrvanDados : public TEditGridDados {
public:
    // Sizes of a new or reset sheet.
    static constexpr int ColunasIniciais = 22;
    static constexpr int LinhasIniciais = 42;
    static constexpr int AlturaPadraoDasLinhas = 30;
    static constexpr int AlturaDaLinhaDeTitulos = 45;
    static constexpr int LarguraPadraoDasColunas = 64;
    static constexpr int LarguraDaColunaZero = 40;

    TGridOrvanDados();
    ~TGridOrvanDados() override;

    // ---- Cells and objects ---------------------------------------------------------------------------
    // Raw cell text ("" outside the sheet); writing it makes no record and applies no rule.
    QString Celula(int col, int row) const { return DentroDaGrade(col, row) ? Cells(col, row) : QString(); }
    void DefineCelula(int col, int row, const QString& texto) { SetCells(col, row, texto); }
    void DefineColCount(int n) { SetColCount(n); }
    void DefineRowCount(int n) { SetRowCount(n); }
    void DefineCelulaAtual(int col, int row) { MoveCelula(col, row); }
    int LarguraColuna(int col) const { return DentroDaGrade(col, 0) ? ColWidths(col) : 0; }
    void DefineLarguraColuna(int col, int largura) { SetColWidths(col, largura); }
    int AlturaLinha(int row) const { return DentroDaGrade(0, row) ? RowHeights(row) : 0; }
    void DefineAlturaLinha(int row, int altura) { SetRowHeights(row, altura); }
    void DefineDefaultRowHeight(int altura) { SetDefaultRowHeight(altura); }
    void DefineDefaultColWidth(int largura) { SetDefaultColWidth(largura); }

    // The grid's editable flag, read as a value and set by assignment (`Editavel = false`) as well as
    // through the grid's own Editavel() and SetEditavel().
    class tEditavel {
    public:
        explicit tEditavel(TEditGridDados& grade) : grade_(grade) {}
        tEditavel(const tEditavel&) = delete;
        operator bool() const { return grade_.TEditGridDados::Editavel(); }
        bool operator()() const { return *this; }
        tEditavel& operator=(bool valor) {
            grade_.SetEditavel(valor);
            return *this;
        }

    private:
        TEditGridDados& grade_;
    };
    tEditavel Editavel{*this};

    // The column's variable and the row's state object, both owned by the sheet.
    TVariavel* VariavelDaColuna(int col) const;
    TVariavel* ObjetoColuna(int col) const { return VariavelDaColuna(col); }
    // Attaches a variable to the column (nullptr: detaches); the variable it held is freed. Nothing is
    // recorded; detaching also sets the column's data type to 0.
    void AtribuiObjetoColuna(int col, std::unique_ptr<TVariavel> variavel);
    TAmostragem* ObjetoLinha(int row) const { return static_cast<TAmostragem*>(TEditGridDados::ObjetoLinha(row)); }
    // Attaches a state object to the row (recorded unless recording is suspended); the one it held is freed.
    void AtribuiObjetoLinha(int row, std::unique_ptr<TAmostragem> objeto);

    // ---- State of the sample sheet ------------------------------------------------------------------
    quint8 Modificada = 0;
    bool Protegido = false;
    QString SenhaDeLeitura;
    QString SenhaDeAlteracao;
    std::function<void()> OnGridModificado;
    std::function<void(bool& pode)> AoLimparGrid;
    // Called by Reinicia once the sheet is empty: the program empties the values of the property under
    // appraisal here.
    std::function<void()> AoReiniciar;
    QString NomeDoArquivo; // at most 255 characters
    int MouseX = 0, MouseY = 0;
    TCalcEquacao Equacoes;
    quint8 VerificandoEquacao = 0;
    qint32 ErroDaEquacao = 0;

    bool DestacarVariaveisNaoUsadas() const { return destacarVariaveis_; }
    void DefineDestacarVariaveisNaoUsadas(bool valor);
    bool DestacarAmostragensNaoUsadas() const { return destacarAmostragens_; }
    void DefineDestacarAmostragensNaoUsadas(bool valor);

    bool Reinicia() override;
    void SinalizaModificacao(quint8 flag);

    // ---- Rows ---------------------------------------------------------------------------------------
    void DesativaAmostragem(int row);
    void AtivaAmostragem(int row);
    void MarcaAmostragemSaneada(int row);
    // 0 in use, 1 not used (marked, or empty in columns 1 .. last used column), 2 eliminated by sanitation.
    int StatusDaAmostragem(int row) const;
    bool AmostragemTemDados(int row) const;
    bool AmostragemUsada(int row) const;
    QString NovoNumeroDeAmostragem() const;
    void InsereAmostragem(int row);
    void InsereAmostragens(int row, int n);
    void ExcluiAmostragem(int row);
    void ExcluiAmostragens(int row, int n);
    void RenumeraAmostragens();
    void AjustaAlturaPadraoDasLinhas();
    // Sorts rows 1 .. last used row by the column; the caller records the whole sheet first.
    void OrdenaAmostragens(int col, bool crescente, const tProgressoOrdenacao* Progresso = nullptr);

    // ---- Variables ----------------------------------------------------------------------------------
    bool ColunaTemVariavel(int col) const { return VariavelDaColuna(col) != nullptr; }
    bool VariavelUsada(int col) const;
    void UsaVariavel(int col);
    void DesusaVariavel(int col);
    void AlternaVariavelDependente(int col);
    int ColunaDaVariavelDependente() const;
    void DesativaVariaveisDataTexto();
    void AjustaUltimaColunaComVariavel();
    void ListaTextosDaColuna(int col, QStringList& lista) const;
    TGridRect LimitaAreaDeDados(const TGridRect& area) const;
    QString NovoNomeDeVariavel() const;
    void InsereVariavel(int col);
    void InsereVariaveis(int col, int n);
    void ExcluiVariavel(int col);
    void ExcluiVariaveis(int primeira, int ultima);
    // Format and editor of the column made to fit the variable.
    void ConfiguraColuna(const TVariavel& variavel, int col);
    void ConfiguraEditorDaColuna(int col, const TVariavel& variavel);
    // New variables for typing into a column without one.
    void CriaVariavelNumerica(int col);
    void CriaVariavelTexto(int col);

    // ---- Values through the column's variable -------------------------------------------------------
    long double ValorDoTexto(const QString& texto, int col) const;
    long double ValorDaCelula(int col, int row) const;
    QString TextoDoValor(int col, long double valor) const;
    QString FormataTextoDaCelula(int col, const QString& texto) const;
    long double ValorCelula(int col, int row) override;
    // What ValorCelula gives for a text under a given variable (the column's own or another one).
    static long double ValorCelulaSob(const TVariavel& variavel, const QString& texto);
    QString TextoCelula(int col, int row) override;
    void AtribuiValorCelula(int col, int row, long double valor) override;
    void AtribuiTextoCelula(int col, int row, const QString& texto) override;
    QString TituloColuna(int col) override;
    QString TituloLinha(int row) override;
    bool LinhaCopiavel(int row) override;
    bool ColunaCopiavel(int col) override;
    // The grid's paste, then the equations of the cursor's row. A text pasted into a numeric column that is no
    // number leaves its cell empty, and the paste ends telling how many cells that were.
    void PasteFromClipboard() override;
    // A pasted text that is no number, left out of a numeric cell (the special paste's conversions count theirs).
    void ContaTextoNaoNumerico() { ++naoNumericos_; }
    // A pasted text no option of its qualitative or dichotomic column names, left out of the cell.
    void ContaTextoSemOpcao() { ++semOpcao_; }

    // ---- Equation columns ---------------------------------------------------------------------------
    static QString FormulaValorHomogeneizado();
    QString CodificaReferencias(const QString& formula) const;
    QString DecodificaReferencias(const QString& texto) const;
    bool ObtemValorDaVariavelDaEquacao(const QString& nome, double& valor);
    void RegistraErroDaEquacao(quint8 codigo);
    void RecalculaEquacoes();
    // After a sheet is read, where equation columns hold nothing yet: one pass, and a second one only from the
    // first equation that uses a column to its right (which the first pass had not filled when it ran).
    void RecalculaEquacoesDoArquivo();
    void RecalculaEquacoesDaLinha(int row);
    void RecalculaEquacoesDaLinhaAtual() { RecalculaEquacoesDaLinha(Row()); }
    bool ExisteColunaValorHomogeneizado() const;
    static bool EhValorHomogeneizado(const TVariavel& v);
    // Whether the row holds a value in a column that is not an equation: a row without one is no sample element,
    // and its equation cells stay empty.
    bool LinhaComDados(int row) const;
    void CriaColunaValorHomogeneizado();
    void ExcluiColunaValorHomogeneizado();

    // ---- Undo and redo ------------------------------------------------------------------------------
    // Every hook: nothing while recording is suspended; else its record is made and added to the undo list.
    tObjectUndo* RegistraUndoVariavel(int ACol) override;
    tObjectUndo* RegistraUndoAmostragem(int ARow) override;
    tObjectUndo* RegistraUndoAmostragens(int Primeira, int Ultima) override;
    tObjectUndo* RegistraUndoCelula(int ACol, int ARow) override;
    tObjectUndo* RegistraUndoCelulas(const TGridRect& Area) override;
    tObjectUndo* RegistraUndoCelulasComCreate(const TGridRect& Area) override;
    tObjectUndo* RegistraUndoColuna(int ACol) override;
    tObjectUndo* RegistraUndoLinha(int ARow) override;
    tObjectUndo* RegistraUndoUsoVariaveis(int Primeira, int Ultima) override;
    tObjectUndo* RegistraUndoUsoAmostragens(int Primeira, int Ultima) override;
    tObjectUndo* RegistraUndoColunas(const TGridRect& Area) override;
    tObjectUndo* RegistraUndoLinhas(int Primeira, int Ultima) override;
    tObjectUndo* RegistraUndoPlanilha() override;
    tObjectUndo* RegistraUndoLarguraColuna(int ACol) override;
    tObjectUndo* RegistraUndoLarguraColunas(int Primeira, int Ultima) override;
    tObjectUndo* RegistraUndoAlturaLinha(int ARow) override;
    tObjectUndo* RegistraUndoAlturaLinhas(int Primeira, int Ultima) override;
    tObjectUndo* RegistraUndoDataFormat(int ACol) override;
    tObjectUndo* RegistraUndoDelColuna(int ACol) override;
    tObjectUndo* RegistraUndoInsColuna(int ACol) override;
    tObjectUndo* RegistraUndoDelLinha(int ARow) override;
    tObjectUndo* RegistraUndoInsLinha(int ARow) override;
    tObjectUndo* RegistraUndoDelColunas(int Primeira, int Ultima) override;
    tObjectUndo* RegistraUndoInsColunas(int Primeira, int Ultima) override;
    tObjectUndo* RegistraUndoDelLinhas(int Primeira, int Ultima) override;
    tObjectUndo* RegistraUndoInsLinhas(int Primeira, int Ultima) override;
    tObjectUndo* RegistraUndoMoveRow(int De, int Para) override;
    tObjectUndo* RegistraUndoMoveCol(int De, int Para) override;
    void Desfaz() override;
    void Refaz() override;
    // Appends to the list; beyond 64 records the oldest is dropped.
    tObjectUndo* AdicionaAoDesfazer(tRegistroUndo Registro);
    tObjectUndo* AdicionaAoRefazer(tRegistroUndo Registro);
    void DescartaRegistro(tObjectUndo* Registro);
    // The record of the opposite change, made from the sheet as it stands.
    void RegistraInversoNoRefazer(tObjectUndo* Registro);
    void RegistraInversoNoDesfazer(tObjectUndo* Registro);
    QString TextoDesfazer();
    QString TextoRefazer();
    void DesligaDesfazer() { DefineDesfazerSuspenso(true); }
    void ReativaDesfazer();
    static constexpr int MaximoDeRegistros = 64;

    // A moved column (row) that has a variable (state object) and lands past the last used one becomes the
    // last used; a move to another place marks the sheet modified; then the grid's recorded move.
    void ColumnMoved(int De, int Para) override;
    // Told when the cursor may move to a cell, before it does: the window shows the position there.
    std::function<void(int Coluna, int Linha)> AoSelecionarCelula;
    bool SelectCell(int ACol, int ARow) override {
        const bool pode = TEditGridDados::SelectCell(ACol, ARow);
        if (pode && AoSelecionarCelula) AoSelecionarCelula(ACol, ARow);
        return pode;
    }
    // Told after the user's column move, so that what the program keeps per column (the search masks) follows.
    std::function<void(int De, int Para)> AoMoverColuna;
    void RowMoved(int De, int Para) override;
    // The lines of a paste written into the sheet: rows and columns added at the end as numbered rows and
    // new columns, a text variable for a column without one, each field read as its column's variable reads.
    bool ColaTextoNaArea(const TGridRect& Area, QStringList& Linhas, QChar Separador);

    // The non-empty cells of qualitative columns (rows 1 .. last used row) whose text is no option of the column's
    // table, column by column: the file keeps a qualitative cell as its option's value, so these have none to keep.
    std::vector<std::pair<int, int>> CelulasSemOpcao() const;

    // ---- Change of a column's variable --------------------------------------------------------------
    // Rewrites the column's cells, written under `antiga`, so they mean the same under `nova`. Runs
    // before `nova` replaces `antiga` in the column.
    void ConverteValoresDaColuna(const TVariavel& antiga, const TVariavel& nova, int col);

protected:
    bool ColaLinhasDeTexto(const TGridRect& Area, QStringList& Linhas, QChar Separador) override {
        return ColaTextoNaArea(Area, Linhas, Separador);
    }

private:
    int ultimaColuna() const { return const_cast<TGridOrvanDados*>(this)->UltimaColunaUsada(); }
    int ultimaLinha() const { return const_cast<TGridOrvanDados*>(this)->UltimaLinhaUsada(); }
    void calculaEquacaoNaLinha(int col, const TVariavel& v, int row);
    void calculaColunaDaEquacao(int col, const TVariavel& v, const std::vector<char>& ComDados);
    // LinhaComDados of rows 0 .. last used row.
    std::vector<char> linhasComDados() const;
    bool equacaoLeColuna(const TVariavel& v, int col) const;
    // The equation columns in the order a pass computes them.
    std::vector<int> ordemDasEquacoes() const;
    void preparaEquacao(int col, const TVariavel& v);
    TAmostragem* garanteObjetoLinha(int row);
    void liberaVariavel(TVariavel* v);
    void liberaAmostragem(TAmostragem* a);
    // Frees the row's state object and detaches it without a record.
    void retiraObjetoLinha(int row);

    // Every variable and state object the sheet owns, also those a base operation (a deleted row or
    // column) let go without telling; each is freed when it is replaced, deleted or the sheet is reset.
    std::unordered_map<TVariavel*, std::unique_ptr<TVariavel>> variaveis_;
    std::unordered_map<TAmostragem*, std::unique_ptr<TAmostragem>> amostragens_;
    bool destacarVariaveis_ = false;
    bool destacarAmostragens_ = false;
    // The equation column and the row being computed, read by the evaluator's callback.
    int linhaEmCalculo_ = 0;
    int colunaEmCalculo_ = 0;
    // The last result of the column in calculation and its text: rows with the same result share the text
    // instead of formatting it again (a column of constants over many rows costs one text).
    bool temUltimoResultado_ = false;
    double ultimoResultado_ = 0;
    QString ultimoTextoDoResultado_;
    // Cells of numeric columns the running paste left empty because their text is no number.
    int naoNumericos_ = 0;
    // Cells of qualitative or dichotomic columns it left empty because no option names their text.
    int semOpcao_ = 0;
};

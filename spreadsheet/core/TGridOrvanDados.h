#pragma once
// Data and rules of the sample sheet, without widgets: one variable per data column, one optional state
// object per data row, cell texts read and written through the column's variable, equation columns, row
// and column operations. The sample grid widget forwards to it; the regression system and the file
// readers work on it directly.
#include "spreadsheet/core/Qv_Variaveis.h"
#include "spreadsheet/core/TCalcEquacao.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TGridOrvanDados;

// Index of a name among the title row's texts (letter case ignored); -1 when absent.
int IndiceDaVariavelPeloNome(const TGridOrvanDados& grid, const QString& nome);
// Text trimmed, upper-cased and without accents; used to compare option texts between variables.
QString NormalizaTextoDeOpcao(const QString& texto);

class TGridOrvanDados {
public:
    // Sizes of a new or reset sheet.
    static constexpr int ColunasIniciais = 22;
    static constexpr int LinhasIniciais = 42;
    static constexpr int AlturaPadraoDasLinhas = 30;
    static constexpr int AlturaDaLinhaDeTitulos = 45;
    static constexpr int LarguraPadraoDasColunas = 64;
    static constexpr int LarguraDaColunaZero = 40;

    TGridOrvanDados();
    virtual ~TGridOrvanDados();
    TGridOrvanDados(const TGridOrvanDados&) = delete;
    TGridOrvanDados& operator=(const TGridOrvanDados&) = delete;

    // ---- Sheet storage ------------------------------------------------------------------------------
    int ColCount() const { return int(colunas_.size()); }
    int RowCount() const { return int(linhas_.size()); }
    void DefineColCount(int n);
    void DefineRowCount(int n);
    // Raw cell text ("" outside the sheet); writing it makes no record and applies no rule.
    QString Celula(int col, int row) const;
    void DefineCelula(int col, int row, const QString& texto);

    int UltimaLinhaUsada() const { return ultimaLinhaUsada_; }
    virtual void DefineUltimaLinhaUsada(int linha) { ultimaLinhaUsada_ = linha; }
    int UltimaColunaUsada() const { return ultimaColunaUsada_; }
    virtual void DefineUltimaColunaUsada(int coluna) { ultimaColunaUsada_ = quint16(coluna); }
    // Last row (from the bottom) with a non-empty cell among columns 1 .. last used column.
    void AtualizaUltimaLinhaUsada();

    int LarguraColuna(int col) const;
    void DefineLarguraColuna(int col, int largura);
    int AlturaLinha(int row) const;
    void DefineAlturaLinha(int row, int altura);
    int DefaultRowHeight() const { return alturaPadrao_; }
    void DefineDefaultRowHeight(int altura);
    int DefaultColWidth() const { return larguraPadrao_; }
    void DefineDefaultColWidth(int largura) { larguraPadrao_ = largura; }

    // Column format: alignment (0 left, 1 right, 2 centre) and data type of the drawing.
    bool ColunaTemFormato(int col) const;
    quint8 AlinhamentoColuna(int col) const;
    void AtribuiAlinhamentoColuna(int col, quint8 alinhamento);
    quint8 TipoColuna(int col) const;
    void AtribuiTipoColuna(int col, quint8 tipo);
    void LiberaFormatoColuna(int col);

    // The column's variable and the row's state object, both owned by the sheet.
    TVariavel* ObjetoColuna(int col) const { return VariavelDaColuna(col); }
    // Attaches (or, with nullptr, frees and detaches) the column's variable. Detaching also sets the
    // column's data type to 0.
    void AtribuiObjetoColuna(int col, std::unique_ptr<TVariavel> variavel);
    TAmostragem* ObjetoLinha(int row) const;
    virtual void AtribuiObjetoLinha(int row, std::unique_ptr<TAmostragem> objeto);

    bool Editavel = true;
    quint8 OpcoesCopia = 0;

    // Current cell.
    int Col() const { return colAtual_; }
    int Row() const { return linhaAtual_; }
    virtual void DefineCelulaAtual(int col, int row);

    // Structure, without rules of the sample: one row or column more (moved to its place), one fewer,
    // moves. Objects and formats travel with their rows and columns.
    void InsereLinha(int row);
    void ExcluiLinha(int row);
    void InsereColuna(int col);
    void ExcluiColuna(int col);
    void MoveLinha(int de, int para);
    void MoveColuna(int de, int para);

    // Repaint requests; the widget answers them, the headless sheet ignores them.
    virtual void RedesenhaColuna(int col) {}
    virtual void RedesenhaLinha(int row) {}
    virtual void Redesenha() {}
    // Column widths fitted to the texts; needs text measuring, so only the widget does it.
    virtual void AjustaLarguraColunas() {}

    // ---- State of the sample sheet ------------------------------------------------------------------
    quint8 Modificada = 0;
    bool Protegido = false;
    QString SenhaDeLeitura;
    QString SenhaDeAlteracao;
    std::function<void()> OnGridModificado;
    std::function<void(bool& pode)> AoLimparGrid;
    // Called by Reinicia once the sheet is empty (the program empties the values of the property under
    // appraisal here).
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

    virtual bool Reinicia();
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

    // ---- Variables ----------------------------------------------------------------------------------
    TVariavel* VariavelDaColuna(int col) const;
    bool ColunaTemVariavel(int col) const { return VariavelDaColuna(col) != nullptr; }
    bool VariavelUsada(int col) const;
    void UsaVariavel(int col);
    void DesusaVariavel(int col);
    void AlternaVariavelDependente(int col);
    int ColunaDaVariavelDependente() const;
    void DesativaVariaveisDataTexto();
    void AjustaUltimaColunaComVariavel();
    void ListaTextosDaColuna(int col, QStringList& lista) const;
    QRect LimitaAreaDeDados(const QRect& area) const; // left/top/right/bottom as cell indexes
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
    virtual long double ValorCelula(int col, int row) const;
    // What ValorCelula gives for a text under a given variable (the column's own or another one).
    static long double ValorCelulaSob(const TVariavel& variavel, const QString& texto);
    virtual QString TextoCelula(int col, int row) const;
    virtual void AtribuiValorCelula(int col, int row, long double valor);
    virtual void AtribuiTextoCelula(int col, int row, const QString& texto);
    virtual QString TituloColuna(int col) const;
    virtual QString TituloLinha(int row) const;
    virtual bool LinhaCopiavel(int row) const;
    virtual bool ColunaCopiavel(int col) const;

    // ---- Equation columns ---------------------------------------------------------------------------
    static QString FormulaValorHomogeneizado();
    QString CodificaReferencias(const QString& formula) const;
    QString DecodificaReferencias(const QString& texto) const;
    bool ObtemValorDaVariavelDaEquacao(const QString& nome, double& valor);
    void RegistraErroDaEquacao(quint8 codigo);
    void RecalculaEquacoes();
    void RecalculaEquacoesDaLinha(int row);
    void RecalculaEquacoesDaLinhaAtual() { RecalculaEquacoesDaLinha(Row()); }
    bool ExisteColunaValorHomogeneizado() const;
    void CriaColunaValorHomogeneizado();
    void ExcluiColunaValorHomogeneizado();

    // ---- Change of a column's variable --------------------------------------------------------------
    // Rewrites the column's cells, written under `antiga`, so they mean the same under `nova`. Runs
    // before `nova` replaces `antiga` in the column.
    void ConverteValoresDaColuna(const TVariavel& antiga, const TVariavel& nova, int col);

protected:
    // Editors are widgets: the widget grid builds the column's in-cell editor for the variable here.
    virtual void CriaEditorDaColuna(int col, const TVariavel& variavel) {}

private:
    struct Coluna {
        std::unique_ptr<TVariavel> variavel;
        int largura = LarguraPadraoDasColunas;
        bool temFormato = false;
        quint8 alinhamento = 1;
        quint8 tipo = 0;
    };
    struct Linha {
        std::unique_ptr<TAmostragem> objeto;
        int altura = AlturaPadraoDasLinhas;
        std::vector<QString> celulas;
    };

    Coluna* coluna(int col);
    const Coluna* coluna(int col) const;
    void calculaEquacaoNaLinha(int col, const TVariavel& v, int row);
    void preparaEquacao(int col, const TVariavel& v);
    TAmostragem* garanteObjetoLinha(int row);

    std::vector<Coluna> colunas_;
    std::vector<Linha> linhas_;
    int ultimaLinhaUsada_ = 0;
    quint16 ultimaColunaUsada_ = 0;
    int alturaPadrao_ = AlturaPadraoDasLinhas;
    int larguraPadrao_ = LarguraPadraoDasColunas;
    int colAtual_ = 1, linhaAtual_ = 1;
    bool destacarVariaveis_ = false;
    bool destacarAmostragens_ = false;
    // The equation column and the row being computed, read by the evaluator's callback.
    int linhaEmCalculo_ = 0;
    int colunaEmCalculo_ = 0;
};

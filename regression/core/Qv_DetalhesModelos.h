#pragma once
// The models kept by a search, refitted with the sample as it is now and described in a table of thirteen
// columns (the detail grid) that the best-models window shows and sorts; the formula of a model as text with
// markup and as rich text; the loading of a chosen model into the regression system.
//
// Each row of the detail grid carries the position of its model's record, so that sorting, removing rows or
// rows dropped while detailing never make a row act on another model's record.
#include "regression/core/InterfacesDaPesquisa.h"

#include <QString>
#include <array>
#include <functional>
#include <limits>
#include <vector>

class TPesquisa;
class TSistema;
class QTextCursor;
class QTextDocument;

enum ColunaDeDetalhe : int {
    cdNumero = 0,
    cdCorrelacao,
    cdR2,
    cdFCalculado,
    cdFTabelado,
    cdRegressores,
    cdOutliers,
    cdNormalidade,
    cdAutocorrelacao,
    cdValorAvaliado,
    cdLimiteInferior,
    cdLimiteSuperior,
    cdPrecisao,
};
inline constexpr int ColunasDeDetalhe = 13;

namespace detalhes {
extern const QString SemDados;           // "« sem dados »"
extern const QString ImpossivelCalcular; // "Impossível calcular"
extern const QString ValorInfinito;      // "Valor infinito"
extern const QString Infinito;           // "Infinito" (an F beyond the reals)
extern const QString Separador;          // " em " between the regressors passing and the regressors
// The header of a column; column 2 depends on which coefficient the window shows.
QString Cabecalho(int coluna, bool R2Ajustado);
} // namespace detalhes

struct tLinhaDeDetalhe {
    std::array<QString, ColunasDeDetalhe> Celulas;
    // The number behind each cell's text; NaN where the cell is no number (texts, failures, no data).
    std::array<long double, ColunasDeDetalhe> Valores = vazios();
    // The position of the model's record in the search (1-based).
    int Posicao = 0;

    static std::array<long double, ColunasDeDetalhe> vazios() {
        std::array<long double, ColunasDeDetalhe> v;
        v.fill(std::numeric_limits<long double>::quiet_NaN());
        return v;
    }
};

class TGradeDeDetalhesDaPesquisa : public IGradeDeDetalhes {
public:
    std::array<QString, ColunasDeDetalhe> Cabecalhos;
    // Data row r (1-based) at index r - 1.
    std::vector<tLinhaDeDetalhe> Linhas;
    // The estimate the value, limit and precision columns were written for: 0 median, 1 mean, 2 mode.
    int Estatistica = 0;

    int RowCount() const { return int(Linhas.size()) + 1; }
    // Row 0 the headers; column 0 of row 0 is empty.
    QString Celula(int coluna, int linha) const;
    // 0 when the row does not exist.
    int PosicaoDaLinha(int linha) const;
    // The row that shows the record at that position; 0 when none does.
    int LinhaDaPosicao(int posicao) const;
    // Exchange sort of the data rows by a column: for each row, against every later row, exchanged when out of
    // order. The comparison follows the column's header.
    void Ordena(int coluna, bool crescente);
    // Removes data rows (1-based); rows beyond the grid are ignored.
    void RetiraLinhas(std::vector<int> linhas);
};

// -1, 0 or 1: how two cells of the column with that header compare. Numbers are read as the number converter
// reads them; "Impossível calcular" and texts that cannot be read lie below every number.
int ComparaCelulasDeDetalhe(const QString& cabecalho, const QString& a, const QString& b);

// How the report writes numbers into rich formulas (the report configuration's digits, decimals and boxes); an
// exponent comes as "×10" and a blank, as the rich text draws it.
struct tFormatoDoRelatorio {
    int Digitos = 6;
    int Decimais = 2;
    bool CompletarDecimais = false;
    bool NaoLimitarDecimais = false;
    bool NaoLimitarMantissa = false;
};
QString FormataValorDoRelatorio(long double valor, const tFormatoDoRelatorio& formato);

struct tOpcoesDeDetalhe {
    // 0 median, 1 mean, 2 mode.
    int Estatistica = 0;
    // Column 2 holds the adjusted R² (else R²).
    bool R2Ajustado = true;
};

// The detail grid of the search; nullptr before the models were detailed.
TGradeDeDetalhesDaPesquisa* GradeDeDetalhesDe(TPesquisa& pesquisa);

// Fills the detail grid; nothing when it is filled already (row 1 of the regressors column) and forcar is
// false. The estimate and its limits are written as the search's grid writes the dependent's values. With
// progress the system's interaction shows it.
void DetalhaModelos(TPesquisa& pesquisa, TSistema& sistema, const tOpcoesDeDetalhe& opcoes, bool comProgresso,
                    bool forcar);

// Prefix and suffix of a transformation code in the formula markup.
QString PrefixoDaTransformacao(int codigo);
QString SufixoDaTransformacao(int codigo);

// The formula of the model at a record position, with the markup that EscreveTextoComMarcas draws; empty
// when there is no such model.
QString FormulaDoModelo(const TPesquisa& pesquisa, int posicao, int estatistica, bool coeficientesNumericos,
                        const tFormatoDoRelatorio& formato);

struct tOpcoesDaFormula {
    int Estatistica = 0;
    bool CoeficientesNumericos = true;
    bool DestacarVariaveis = true;
    bool DestacarCoeficientes = true;
    tFormatoDoRelatorio Formato;
    // Whether the "Symbol" font draws the signs; without it infinity is written in words.
    bool FonteSymbolDisponivel = false;
    // Width of the document's page (pixels); 0 leaves it.
    qreal Largura = 0;
    // Width of a text as the editor draws it, for the hanging indent of the right-hand side (the editor's font
    // metrics); without it the formula has no indent.
    std::function<qreal(const QString&)> LarguraDoTexto;
};
// Writes the rich formula of the model at a record position into the document (cleared first).
void EscreveFormulaNoTexto(const TPesquisa& pesquisa, int posicao, QTextDocument& documento,
                           const tOpcoesDaFormula& opcoes);
// Writes text with the formula markup at the cursor: "×10" raises the signs and digits after it, "¯¨" raises
// up to "¬", "¨oo¨" and the comparison signs become their symbols (those that need the "Symbol" font only with it).
void EscreveTextoComMarcas(QTextCursor& cursor, const QString& texto, bool FonteSymbolDisponivel);

// Keeps in the regression system, before a sanitation, the figures of the model at the record position that the
// best-models window shows: the record's statistics and the precision of the chosen estimate for the sample and
// the property as they are now. The model must be applied and the sample read.
void GuardaEstatisticasDoModelo(TPesquisa& pesquisa, TSistema& sistema, int posicao, int estatistica);

// Whether the sanitation that followed GuardaEstatisticasDoModelo removed elements and, in the inferential mode,
// changed the model's figures; the precision is compared for the estimate the statistics were kept for.
bool SaneamentoAlterouResultado(TSistema& sistema, bool descritivo, long double significancia);

// Loads the model at the record position into the regression system and computes it; false after a message
// when the data cannot be read or the model cannot be computed.
bool SelecionaModelo(TPesquisa& pesquisa, TSistema& sistema, int posicao, bool sanear, int metodo,
                     long double parametro, int estatistica);

// What the best-models window answers (its modal results).
enum : int {
    mmSelecionar = 1,
    mmCancelar = 2,
    mmAlterarAvaliando = 4, // change the property's data
    mmNovaPesquisa = 5,
};

// The window that shows the detailed models: called with the detail grid and the row to select; gives the
// window's result (mmSelecionar, mmCancelar, mmAlterarAvaliando, mmNovaPesquisa) and the record position of
// the row chosen.
using JanelaDeMelhoresModelos = std::function<int(int linhaInicial, int& posicaoEscolhida)>;

// After a search: in the descriptive mode loads the one model; in the inferential mode details the models and
// shows the window, and a model chosen there is loaded for the estimate the window shows when it closes. Gives the
// window's result (mmAlterarAvaliando also when the chosen model cannot be loaded).
int MostraResultados(TPesquisa& pesquisa, TSistema& sistema, bool sanear, int metodo, long double parametro,
                     const tOpcoesDeDetalhe& opcoes, const JanelaDeMelhoresModelos& janela);

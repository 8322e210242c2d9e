#pragma once
// Defining a column's variable: the rules the variable dialog applies to what the user chose, and the sheet
// change that follows a confirmed dialog, recorded for undo. Nothing here opens a window.
#include "spreadsheet/core/TGridOrvanDados.h"

#include <QString>
#include <QStringList>
#include <functional>

// Texts that the native file keeps in 255 characters at most (names, equations, options).
inline constexpr int TamanhoMaximoDosTextos = 255;

// The use flags a confirmed dialog hands back for the page (kind) it was confirmed on: only numeric and
// equation variables may be dependent, a text variable is never used, and the dependent one is always used.
void AjustaUsoPeloTipo(TRecVariavel& v);

// True when the name, cleaned as it will be stored and trimmed, equals (letter case ignored) one of the
// sheet's names while differing from the name the variable had when the dialog opened.
bool NomeDeVariavelDuplicado(const QString& nome, const QStringList& nomesDaPlanilha, const QString& nomeOriginal);

// The message refusing a text longer than the file keeps, naming the field; empty when all fit.
QString TextoLongoDemais(const TRecVariavel& v);
QString MensagemTextoLongo(const QString& campo);

// The reason shown for an evaluator error code; empty for the codes that accept the equation (0, 1, 2) and
// for a blank equation (8), which has a message of its own.
QString MotivoDoErroDaEquacao(int codigo, bool temExpressao);
// Checks the formula as the dialog does: every reference yields a value; the evaluator's code is returned.
int VerificaEquacao(TGridOrvanDados& g, const QString& formula);

// Replaces "[old]" by "[new]" in every equation column's formula, letter case of the old name ignored.
// True when some formula changed.
bool RenomeiaVariavelNasFormulas(TGridOrvanDados& g, const QString& antigo, const QString& novo);

struct tOpcoesDaDefinicao {
    quint8 Modalidade = 0;
    bool CriarValorHomogeneizado = true;
    // Width in pixels of a title in the grid's bold font; without it the column keeps its width.
    std::function<int(const QString&)> LarguraDoTitulo;
};

// Applies a confirmed definition to the column: one undo record (the column, or the whole sheet when other
// columns change too: formulas renamed, the dependent moved, the homogenised column created), the rename
// in formulas, the title, the conversion of the cells from the old variable, the new variable attached and
// the equations recomputed. The result says whether the column now means something (see the grid's
// DefineVariavel).
bool AplicaDefinicaoDeVariavel(TGridOrvanDados& g, int col, const TRecVariavel& nova, const tOpcoesDaDefinicao& op);

// A numeric or equation column shows and keeps at most this many decimals.
inline constexpr int MaximoDeCasasDecimais = 10;

// The decimals that keep every number the column's cells hold as texts, each read as the conversion of a text
// column into a numeric one reads it; at most MaximoDeCasasDecimais, 0 when none.
int CasasDecimaisDosTextos(const TGridOrvanDados& g, int col);

// The decimals the numeric page proposes for a column whose variable is of another kind. The column's cells are
// rewritten at the decimals confirmed, so a text column (an imported one) is proposed the decimals its numbers
// carry, never fewer than the usual 2: confirmed as proposed, no digit is lost.
int CasasDecimaisPropostas(const TGridOrvanDados& g, int col);

// ---- What the dialog shows and checks --------------------------------------------------------------------

// The heading naming the kind: page 0..5 (the kind), the statistical mode, and in the descriptive and
// undefined modes whether the value to appraise or the factor box is checked.
QString TextoDoTipoDeVariavel(int pagina, quint8 modalidade, bool valorAAvaliar, bool fator);

// Caption and hint of the use box for the mode, the dependent box and the automatic homogenised value.
struct tLegendaDoUso {
    QString Legenda;
    QString Dica;
    QString DicaDaDependente;
};
tLegendaDoUso LegendaDoUso(quint8 modalidade, bool dependente, bool criarValorHomogeneizado);

// The equation builder's insertion of `peca` before the character at `cursor`. A result beyond the stored
// length is refused with a message (false) and the text is left alone; else `cursor` ends after the piece.
bool InsereNaEquacao(QString& texto, int& cursor, const QString& peca);

// Shows the rejection of an equation (nothing for the accepted codes); true when the code accepts it.
bool AvisaErroDaEquacao(TGridOrvanDados& g, int codigo);

// The name check of Confirmar with its boxes: blank, too long or duplicate names refused (false).
bool VerificaNomeDaVariavel(const QString& nome, const QStringList& nomesDaPlanilha, const QString& nomeOriginal);

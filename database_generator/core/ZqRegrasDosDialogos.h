#pragma once
// The rules of the generator's field dialogs that hold without a window: names and item lines, the equation
// text, the sizes typed for text fields, and the choices of the field layout dialog.
#include <QString>
#include <QStringList>

// The longest text a text field may hold: the table keeps alphanumeric columns up to this size.
constexpr int TamanhoMinimoDoTexto = 1;
constexpr int TamanhoMaximoDoTexto = 255;
constexpr int TamanhoPadraoDoTexto = 50;
// The lines a new memo field shows on the record sheet.
constexpr int LinhasPadraoDoMemo = 2;

// Square brackets are reserved for the references of equations: a field's name keeps braces in their place.
QString TrocaColchetesPorChaves(const QString& nome);
// True when two lines are equal; case and blanks count.
bool HaNomesRepetidos(const QStringList& linhas);
// The size typed for a text field as a number from 1 to 255, or 0 when it is none of them.
int TamanhoDeTextoAceito(const QString& texto);

// The equation with the text inserted at the caret (counted from 0), cut to the longest equation; caret takes
// the position right after the inserted text.
QString InsereNaEquacao(const QString& equacao, int& caret, const QString& texto);
// The equation as a panel keeps it: one line, each line break a blank, at most the longest equation.
QString EquacaoParaGravar(const QString& texto);

// ---- field layout dialog
enum TPaginaDeAspecto : int {
    paCampoDigitacao = 0,
    paSelecaoUnica = 1,
    paSelecaoMultipla = 2,
    paComentario = 3,
};
TPaginaDeAspecto PaginaDoTipo(int tipo);
// Kinds whose page-0 samples are those of a group.
bool TipoDeGrupoDigitado(int tipo);
// The kind text of the apply-to-kind button and the button's width.
struct TBotaoDoTipo {
    QString Texto;
    int Largura = 0;
};
TBotaoDoTipo BotaoAplicarAoTipo(int tipo);
// Factory value of the spacing between panels, beside the seven margins.
constexpr int EspacamentoDeFabrica = 2;
// A margin or spacing edit's text as a number, or the factory value when it is no number.
int ValorDoEditOuFabrica(const QString& texto, int deFabrica);
// A font size typed in the layout dialog: a whole number from 1 to 255, else 0 (the change is ignored).
int TamanhoDeFonteAceito(const QString& texto);

// ---- indexed-field dialog
// What the summary says the corrected variable is: ">>" with none, "( CAMPO )" for a group item or a
// single-value panel (integer, real, equation, list, option buttons), "( GRUPO )" for any other panel.
QString CampoOuGrupo(bool selecionado, bool ehItem, int tipoDoPainel);

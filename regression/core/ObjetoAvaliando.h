#pragma once
// Rules of the property-under-appraisal window that need no widgets: the sentence that says what the
// calculation will deliver, the multiplier's label, storing the edited descriptor, the appraisal grid built
// from the sample grid, and the values it hands to the characteristics list.
#include "base/core/QvBase.h"
#include "spreadsheet/core/Avaliando.h"

#include <QString>
#include <QStringList>

class TGridOrvanDados;

// "a" for a feminine choice (any index but 0), "o" otherwise.
QString Artigo(int Indice);
// The label of the multiplier's value.
QString RotuloDoMultiplicador(const tDescricaoDoAvaliando& d);
// The sentence; D is the dependent variable's name, Decimais the report's number of decimals.
QString FraseDoAvaliando(const tDescricaoDoAvaliando& d, const QString& D, int Decimais);
// Copies the edited fields into Destino (texts cut to 255 characters); true when any of them differed.
// The multiplier counts as changed only beyond 1e-8.
bool ArmazenaDescricao(tDescricaoDoAvaliando& Destino, const tDescricaoDoAvaliando& Editada);

// Builds the appraisal grid (two rows) from the sample grid: one column per variable of the sample, but the
// dependent one, in sheet order or alphabetical, the unused ones left out when asked; row 1 takes the values
// of the property's characteristics. Returns the number of data columns.
int MontaGradeDoAvaliando(TGridOrvanDados& Amostra, TGridOrvanDados& Avaliando,
                          const QStringList& CaracteristicasDoAvaliando, bool OcultarNaoUsadas, bool Alfabetica);
// Frees the appraisal grid's variables and editors and empties its data cells.
void LimpaColunasDoAvaliando(TGridOrvanDados& Avaliando);
// One line per data column: title, "¨", row-1 text.
void ListaDoAvaliando(TGridOrvanDados& Avaliando, QStringList& Lista);
// Adds to Lista, from Antes, the value of each variable of the sample that the appraisal grid does not show.
void MantemValoresNaoMostrados(TGridOrvanDados& Amostra, TGridOrvanDados& Avaliando, const QStringList& Antes,
                               QStringList& Lista);
// An equation reference of the appraisal grid: the grid's own columns first, then the characteristics list
// (its text read with the locale's separator); false when neither resolves it.
bool ValorDaVariavelDaEquacao(TGridOrvanDados& Avaliando, const QStringList& CaracteristicasDoAvaliando,
                              const QString& Nome, double& Valor);

// True when the property's characteristics are none or leave blank a variable used in the calculations other
// than the dependent: such a characteristic counts as 0 and may make a model impossible to evaluate.
bool FaltamDadosDoAvaliando(TGridOrvanDados& Dados, const QStringList& CaracteristicasDoAvaliando);

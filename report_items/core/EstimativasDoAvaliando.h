#pragma once
// What the items that state the appraised value share: the estimate of the property under appraisal by one
// statistic with the ends of its confidence interval, each end checked on its own, the dependent's own
// number form, tab stops of the paragraph at the cursor, and tables written where the cursor stands.
#include "report_items/core/ItemTabela.h"

#include <QList>
#include <functional>
#include <QString>

class TSistema;
class TGridOrvanDados;

// Estimate statistics.
enum : int {
    EstatisticaMediana = 0,
    EstatisticaMedia = 1,
    EstatisticaModa = 2,
};

// One estimate and its interval, ends ordered (Inferior <= Superior). A value whose computation raised a
// math error, came out non-finite or stands on a characteristic that does not convert is not valid: its
// cell reads "«valor inválido»".
struct tEstimativaAvaliando {
    long double Estimativa = 0;
    long double Inferior = 0;
    long double Superior = 0;
    bool EstimativaValida = false;
    bool IntervaloValido = false;
    uint8_t Erro = 0; // the math-error code of the first failure
};

// The system ready for intervals: the inverse of the normal equations and the residual variance of the
// chosen model (selecting a model computes the residuals but not the inverse).
void PreparaSistemaParaEstimativas(TSistema& Sistema);
// True when a characteristic of the property that a model variable reads does not convert to a number (an
// empty one counts as given: the missing characteristics have a notice of their own).
bool AvaliandoComValorInvalido(const TSistema& Sistema);
tEstimativaAvaliando EstimativaDoAvaliando(const TSistema& Sistema, int Estatistica, long double Confianca);

// The text of a value in the form of the dependent variable's column (its decimals and thousands option);
// without the sheet's grid, the report's number form.
QString TextoNaFormaDaDependente(const tItemLaudo& Item, long double Valor);

// Left tab stops, in twips, of the paragraph at the cursor (and of those its end starts); an empty list
// clears them.
void DefineTabulacoes(TEditorLaudo* Editor, const QList<int>& Twips);

// Items whose text runs before and after their tables lay the table bookmark where the cursor stands when
// a table is due, so the text and the tables keep the order they are written in.
class tItemTabelaNoTexto : public tItemTabela {
public:
    using tItemTabela::tItemTabela;
    // The base bookmarks without the table's: it is laid by EscreveTabelaNoCursor.
    void CriaMarcadores() override;

protected:
    // Rows 0..Ultima, Colunas columns, at the cursor inside the bookmark being written; the cursor ends after
    // the table, in the same bookmark.
    void EscreveTabelaNoCursor(const QString& Nome, int Ultima, int Colunas);
    // The same for any table writer of the base (a column map, a row filter, column blocks).
    void EscreveNoCursor(const std::function<void()>& EscreveTabelas);
    // Cells run once to measure the columns: the errors they record are counted when they are written.
    template <class F> void SemContarErros(F f) {
        const int erros = Contexto.Estado.NumeroDeErros;
        f();
        Contexto.Estado.NumeroDeErros = erros;
    }
};

// "Xyz" from "xyz"; an empty text stays empty.
QString PrimeiraMaiuscula(const QString& Texto);

#pragma once
// Equation fields of the open database: each equation of the record sheets is evaluated against the current
// record and its result stored in the field's column. The user never types these values; they follow every
// stored edit, and a command recomputes every record.
//
// A referenced field without a value (an empty number, integer or date, a qualitative option whose text is not
// among the table's options) cannot give a number, and neither can an evaluator error (a division by zero, a
// function outside its domain): the equation's field is then emptied rather than given a plausible wrong
// number. Texts count as 0, check boxes and dichotomic options as 1 or 0.
#include "database_model/core/CamposDosPaineis.h"
#include "database_processor/core/ConjuntoDeDados.h"
#include "spreadsheet/core/TCalcEquacao.h"

#include <QString>
#include <optional>
#include <vector>

// The value a field without a value gives the evaluator while the evaluation is marked as lacking a value.
constexpr double MarcaDeValorAusente = 1E-309;

// The column named by one reference (without its brackets) over the record-sheet fields: a single field by its
// panel's title, a group item by the group's title, the item separator and the item's name. A title that names
// no field of a kind that equations read leaves the reference as it is (and the evaluator refuses it).
QString NomeNoDBFDaReferencia(const std::vector<TCampoDoPainel>& campos, const QString& referencia);
// Every bracketed reference of the equation replaced by its column's name.
QString ExpandeReferencias(const std::vector<TCampoDoPainel>& campos, const QString& equacao);

// The equation of the equation field of that column; empty when none.
QString EquacaoDoCampo(const std::vector<TCampoDoPainel>& campos, const QString& campo);

// The outcome of recomputing every record.
struct TRecalculoDoBanco {
    int Processados = 0;
    bool Interrompido = false;
    int RegistroComFalha = 0; // position counted from 1 of the record that could not be stored; 0 none
    QString Erro;
};

class TCamposEquacao {
public:
    // The data set and the record-sheet fields stay the caller's and may change between calls.
    TCamposEquacao(TConjuntoDeDados& dados, const std::vector<TCampoDoPainel>& campos);

    // The evaluator's variable callback: the current record's value of the column as a number, by the field's
    // display kind. A field without a value answers MarcaDeValorAusente and marks the evaluation; a column the
    // table lacks answers false.
    bool ValorDoCampoParaEquacao(const QString& campo, double& valor);
    // The equation (its references in brackets) over the current record; empty when it has no result.
    std::optional<double> CalculaEquacao(const QString& equacao);
    QString EquacaoDoCampo(const QString& campo) const { return ::EquacaoDoCampo(campos_, campo); }
    int NumeroDeEquacoes() const;

    // Every equation of the current record in sheet order, except the excluded column's, so a chain of
    // equations is computed in one pass. A field whose result differs from its stored value takes it (the
    // record goes into edit and is stored by the next post or move); equal values leave the record alone.
    // Returns how many fields changed. Nothing without a current record.
    int RecalculaCamposEquacao(const QString& campoExcluido = {});
    // Every record of the view from the first, each one stored before the next, with the progress window and
    // its interrupt button; a record that cannot be stored ends the loop with its message (its pending change
    // is dropped, so it keeps what it had). The record that was current is current again at the end.
    TRecalculoDoBanco RecalculaTodosOsRegistros();

private:
    TConjuntoDeDados& dados_;
    const std::vector<TCampoDoPainel>& campos_;
    TCalcEquacao avaliador_;
    bool semValor_ = false;
};

// "Recalcular todo o banco de dados" asks first: with no equation field, the message saying so; else the question.
// True when the user chose "Sim, recalcular agora".
bool ConfirmaRecalculoDoBanco(int equacoes);
// The failure message of the current record's recomputation.
void AvisaFalhaNoRecalculo();
// The pop-up's text after recomputing every record, both counts with thousands separators.
QString TextoDoRecalculoFinalizado(int equacoes, int processados);
inline const QString TituloDoRecalculoFinalizado = QStringLiteral(" Recálculo de campos tipo equação finalizado ");

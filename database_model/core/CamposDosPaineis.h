#pragma once
// The table columns that the panels of a record sheet hold, each with the description the table layer reads
// (the width of a text column). Read here from the panel blocks of a structure file without building a panel,
// in the order and with the names the panels take when the sheet is read: a column name comes from the table
// layer at the control's creation and is renamed to the stored one only when that name is free. A clone, a
// restore or a check reaches the columns of a database this way without a record sheet.
#include "database_model/core/T_DBF.h"
#include "spreadsheet/core/Qv_Variaveis.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>
#include <vector>

struct TBlocoDeCampo;

// The character that separates a group's title from an item's name in an equation reference (code 133 of the
// Windows code page).
inline const QString SeparadorDeItem = QString(QChar(0x2026));

struct TEstruturaDoCampo {
    enum : uint8_t {
        teTexto = 0,
        teMemo = 1,
        teInteiro = 2,
        teReal = 3,
        teData = 4,
        teTabela = 5,
        teCaixaSelecao = 6,
        teEquacao = 7,
    };
    uint8_t TipoEstrutura = teTexto;
    int Tamanho = 0;           // text: the edit's maximum length
    bool PontosMilhar = false; // integer, real, equation
    uint8_t TipoData = 0;      // date
    int CasasDecimais = 0;     // real, equation
    QString TipoTabela;        // option table: "Qualitativa" or "Dicotômica" (first letter counts)
    QString NomeTabela;        // option table: its name in the store, kept whole
    bool operator==(const TEstruturaDoCampo&) const = default;
};

struct TCampoDoPainel {
    // Built from its first three members, as the readers of the blocks and the panels build it; the others are
    // set where the kind has them.
    TCampoDoPainel() = default;
    TCampoDoPainel(QString titulo, QString nome, TEstruturaDoCampo estrutura)
        : Titulo(std::move(titulo)), Nome(std::move(nome)), Estrutura(std::move(estrutura)) {}

    QString Titulo; // the panel's title; a group item's is the group title, CR and the item's name
    QString Nome;   // the table column
    TEstruturaDoCampo Estrutura;
    int TipoDoPainel = 0;   // the kind of the panel that holds the column (a group's items share it)
    QString Comentario;     // the panel's comment (a group's items share it)
    QString Equacao;        // an equation field's expression, its references in brackets
    QString LegendaDaCaixa; // a check box's own caption
    // An option-table field's options as its block carries them (a list's option pairs, the option buttons'
    // captions with the values of the pairs); empty when the block carries none and the store gives them.
    tTabelaDeOpcoes Opcoes;
    // An option-table field's options renamed in the generator since the structure was last saved: the records'
    // texts that follow them when the table is rebuilt.
    TTrocasDeTexto Trocas{};
};

// The table column code (T_DBF::NovoCampo) of a data-entry control of a panel kind: INTG for 1 and 257, REAL
// for 2 and 258, ALFA for 3 and 259, DATA for 5 and 261, CALC for 6 and 265; 0 for other kinds.
int CodigoDoCampoDoTipo(int tipoDoPainel);

// The name a control keeps after reading its stored column name: the table layer renames the control's
// column to the stored one only when that name is free (or already the control's); otherwise the control
// keeps the name it was given, so that two controls never write one column.
QString AdotaNomeGravado(T_DBF& tabela, const QString& nomeAtual, const QString& nomeGravado);

// The columns of every block, in block order, taking their names from the table layer as the panels do
// (the table's column list is emptied first). A block that cannot be read ends the list with
// EEstruturaInvalida, as it ends the reading of the sheet.
std::vector<TCampoDoPainel> CamposDosBlocos(const std::vector<TBlocoDeCampo>& blocos, T_DBF& tabela);
// The same without a table layer of the caller's.
std::vector<TCampoDoPainel> CamposDosBlocos(const std::vector<TBlocoDeCampo>& blocos);

// The scan that turns every bracketed reference of an equation into a name: an opening bracket marks a start (a
// later one moves it), a closing bracket an end, and once both are marked the first occurrence of that bracketed
// text is replaced by the name `nomeDaReferencia` gives for its inside. Both database programs expand equations
// this way, over their panels or over a field list.
template <class F> QString ExpandeReferenciasCom(const QString& equacao, F nomeDaReferencia) {
    QString texto = equacao;
    qsizetype inicio = -1, fim = -1;
    for (qsizetype i = 0; i < equacao.size(); ++i) {
        if (equacao[i] == QLatin1Char('['))
            inicio = i;
        else if (equacao[i] == QLatin1Char(']'))
            fim = i;
        if (inicio < 0 || fim < 0) continue;
        // A closing bracket before the opening one pairs with it and gives an empty reference.
        const QString referencia = fim >= inicio ? equacao.mid(inicio, fim - inicio + 1) : QString();
        const QString dentro = referencia.size() >= 2 ? referencia.mid(1, referencia.size() - 2) : QString();
        const QString nome = nomeDaReferencia(dentro);
        const qsizetype onde = referencia.isEmpty() ? -1 : texto.indexOf(referencia);
        if (onde >= 0) texto.replace(onde, referencia.size(), nome);
        inicio = fim = -1;
    }
    return texto;
}

// The table's columns, but REG_NUM and SELECIONADO, that no field describes: a structure file whose block of a field
// was damaged no longer tells what the field's column holds.
QStringList ColunasSemCampo(const QStringList& colunasDaTabela, const std::vector<TCampoDoPainel>& campos);
// Tells the user of those columns (nothing when there is none), naming the structure file, with what becomes of
// them in the program that opened the database.
void AvisaColunasSemCampo(const QStringList& colunas, const QString& arquivoDaEstrutura, const QString& destino);

// What a new table is built from: each column with the width of its text columns.
std::vector<TColunaDaTabela> ColunasDosCampos(const std::vector<TCampoDoPainel>& campos);
QStringList NomesDosCampos(const std::vector<TCampoDoPainel>& campos);

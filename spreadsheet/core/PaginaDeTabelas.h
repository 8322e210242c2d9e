#pragma once
// What one page of stored value tables does (the qualitative or the dichotomic page), apart from its widgets:
// the list of table names, the table loaded into a grid, the modified flag and every table operation with
// its questions. The variable dialog and the value-table editor bind their controls to one of these per page.
#include "spreadsheet/core/TControleTabelas.h"

#include <QString>
#include <QStringList>

class TPaginaDeTabelas {
public:
    // tipo 'Q' qualitative, 'D' dichotomic. The grid has 2 columns and its titles in row 0.
    TPaginaDeTabelas(TControleTabelas& store, IGradeDeTabela& grid, QChar tipo);

    bool Qualitativa() const { return tipo_ == QLatin1Char('Q'); }
    QString Palavra() const; // "qualitativa" or "dicotômica"
    const QStringList& Lista() const { return lista_; }
    const QString& Selecionada() const { return selecionada_; }
    bool Modificada = false;
    // The editor names new tables without a blank before the number.
    bool NumeroSemEspaco = false;
    // The editor's blank-cell box differs in its wording.
    bool AvisoDeBrancoDoEditor = false;

    // The names of this kind, sorted as the list shows them.
    void AtualizaLista();
    // Selects and loads the table (flag cleared); an unknown name, or none, leaves nothing selected.
    void Carrega(const QString& nome);
    void CarregaSelecionadaOuPrimeira();
    // Before another table or page replaces this one: asks when modified. False keeps the current table.
    bool PodeSair();
    // Blank cells refused (qualitative, or both kinds in the editor's Confirmar); true when saved.
    bool Salva();
    // The checks of Salva alone, each refusal in its box: true when the table may be written.
    bool PodeSalvar() const;
    bool TemCelulaEmBranco(bool incluiValores) const;
    void AvisaCelulaEmBranco() const;
    void Restaura();
    // The rich question before a deletion: true when the user chose to delete the selected table.
    bool ConfirmaExclusao() const;
    // Deletes the selected table, once confirmed; the neighbour entry is selected afterwards. True when deleted.
    bool Exclui();
    // True when the table took the new name.
    bool Renomeia(const QString& novo);
    static QString NomeDeNovaTabela(const QStringList& lista, bool semEspaco);
    // Creates, stores and selects a new table; returns its name (to start renaming it).
    QString NovaTabela();
    // A new empty table of that name, loaded and marked modified; empty when the store refuses the name.
    QString AdicionaTabela(const QString& nome);
    // Asks first when `pergunta`; true when cleared.
    bool Limpa(bool pergunta = true);
    void Inverte();
    // 0 upper, 1 lower, 2 first letter upper, 3 first letter of each word upper.
    void MudaCaixa(int modo);
    // Qualitative rows: n blank rows with value "0" above `primeira` or below `ultima`.
    void InsereLinhas(int primeira, int ultima, bool acima);
    void ExcluiLinhas(int primeira, int ultima);
    bool Renumera();
    // After the option of `row` was edited: a blank value gets the next number.
    void PropoeValor(int row);
    void Ordena(int col, bool crescente);

private:
    QString titulo() const;
    void restauraDicotomica();
    TControleTabelas& store_;
    IGradeDeTabela& grid_;
    QChar tipo_;
    QStringList lista_;
    QString selecionada_;
};

// The sort keys of the qualitative table (option text, or value right-aligned in 30 characters, then "±" and
// the row) put in the order of the list's case-insensitive comparison; the row numbers in sorted order.
std::vector<int> OrdemDasLinhas(const QStringList& chaves, bool crescente);

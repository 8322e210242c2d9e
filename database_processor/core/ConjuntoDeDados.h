#pragma once
// The data set of the open table as the grid and the record sheets walk it: the records a view lets through, in
// view order, one of them current, and the current one being edited or a new one being inserted. Changes are
// kept in a record buffer until they are posted; posting writes the table's files at once, so a record the
// user left is never only in memory.
#include "platform/tabelas/TabelaParadox.h"

#include <QObject>
#include <QString>
#include <vector>

class TConjuntoDeDados : public QObject {
    Q_OBJECT
public:
    enum TEstado {
        Navegacao,
        Edicao,
        Insercao
    };

    // Binds the table (open) and the positions of its records in view order; the first record becomes current.
    // Null unbinds.
    void Associa(TTabelaParadox* tabela, std::vector<int> posicoes);
    bool Aberto() const { return tabela_ && tabela_->Aberta(); }
    TTabelaParadox* Tabela() const { return tabela_; }
    const std::vector<int>& Posicoes() const { return posicoes_; }

    // Rows in view, a record being inserted included.
    int NumeroDeRegistros() const;
    // Row of the current record in the view; -1 when the view is empty.
    int RegistroAtual() const { return atual_; }
    bool NoInicio() const { return atual_ <= 0; }
    bool NoFim() const { return atual_ < 0 || atual_ >= NumeroDeRegistros() - 1; }
    TEstado Estado() const { return estado_; }
    bool Alterando() const { return estado_ != Navegacao; }

    // Moving to another record posts the pending changes first; a refused post keeps the record current.
    bool Vai(int linha, QString* erro = nullptr);
    bool Primeiro() { return Vai(0); }
    bool Ultimo() { return Vai(NumeroDeRegistros() - 1); }
    bool Proximo() { return Vai(atual_ + 1); }
    bool Anterior() { return Vai(atual_ - 1); }

    // Starts editing the current record (nothing when already editing or inserting, or the view is empty).
    void Edita();
    // A new empty record after the last row, current and being inserted.
    bool Insere(QString* erro = nullptr);
    // Writes the pending changes to the table and its files; false with the table layer's message.
    bool Grava(QString* erro = nullptr);
    // Drops the pending changes (a record being inserted disappears).
    void Cancela();
    // The row leaves the view, every other row staying where it is: a record hidden, or deleted from the table
    // (`posicaoApagada`, whose later records the table moved up by one). The cursor stays on the same row, which
    // now shows the next record, or on the new last row.
    void TiraDaVisao(int linha, int posicaoApagada = -1);

    int IndiceDoCampo(const QString& campo) const;
    const TCampoParadox* Campo(const QString& campo) const;
    // The value of a field at a row of the view, the pending one for the current record. An unknown field or
    // row is an empty value.
    QVariant Valor(int linha, const QString& campo) const;
    // Puts the current record into edit and sets the field; an empty text empties it. False when the text is not
    // a value of the field's type (nothing changes) or there is no such field.
    bool DefineTexto(const QString& campo, const QString& texto);
    bool DefineValor(const QString& campo, const QVariant& valor);

signals:
    // The current row changed (also after a binding).
    void RegistroMudou(int linha);
    void EstadoMudou(TConjuntoDeDados::TEstado estado);
    // Rows appeared or disappeared (a binding, an insertion begun or dropped).
    void LinhasMudaram();
    // A value of that row changed.
    void ValorMudou(int linha);
    // The current record was written to the table (an edit or a new record posted).
    void Gravado(int linha);

private:
    void defineEstado(TEstado e);

    TTabelaParadox* tabela_ = nullptr;
    std::vector<int> posicoes_;
    int atual_ = -1;
    TEstado estado_ = Navegacao;
    TRegistroParadox buffer_;
};

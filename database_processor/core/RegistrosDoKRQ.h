#pragma once
// The processor's record commands on the open table: moving between records, going to a record by its number,
// saving and cancelling, adding, hiding, deleting and showing again whole records, and what the clipboard holds
// for the paste commands. The main window connects its commands here and shows what changed; each command
// leaves the current record where the user expects it, every other record on its row.
#include "database_processor/core/ConjuntoDeDados.h"

#include <QString>

class TVisaoDoKRQ;

class TRegistrosDoKRQ {
public:
    TRegistrosDoKRQ(TTabelaParadox& tabela, TConjuntoDeDados& dados, TVisaoDoKRQ& visao)
        : tabela_(tabela), dados_(dados), visao_(visao) {}
    TRegistrosDoKRQ(const TRegistrosDoKRQ&) = delete;
    TRegistrosDoKRQ& operator=(const TRegistrosDoKRQ&) = delete;

    // A record of the view is current.
    bool TemRegistro() const { return tabela_.Aberta() && dados_.RegistroAtual() >= 0; }

    // --- moving; a pending change is posted first, and a refused post keeps the record current (false, with the
    // table layer's message). A step back on the first record or forwards on the last does nothing.
    enum class TMovimento {
        Primeiro,
        Anterior,
        Proximo,
        Ultimo
    };
    bool Move(TMovimento movimento, QString* erro = nullptr);
    // The record-number box's search.
    enum class TIdaAoNumero {
        JaAtual,       // the record is the current one: nothing moves
        Foi,           // the record is current now
        NaoEncontrado, // not in view (hidden, filtered out, absent): to be said
        Recusada       // the pending change was refused (with the table layer's message)
    };
    TIdaAoNumero VaiParaONumero(int numero, QString* erro = nullptr);
    // Back to the record with that REG_NUM after a search or a sort made the view again; the view's last record
    // when it is no longer in view.
    void VoltaAoRegistro(int numero);

    // --- the record being edited
    // The pending change posted; true when there was none.
    bool Grava(QString* erro = nullptr);
    // The pending change dropped; false when there was none.
    bool Cancela();

    // --- whole records
    bool Novo(QString* erro = nullptr);
    bool Oculta(QString* erro = nullptr);
    bool MostraTodos(QString* erro = nullptr);
    // Whether a delete of the current record must be confirmed first: not without a record, nor for a record
    // being inserted (it is only dropped: nothing is lost), nor while a cut deletes what it just copied.
    bool ExclusaoPedeConfirmacao() const;
    bool Exclui(QString* erro = nullptr);

    // The cut command: copy, then delete, unasked, for the life of the object.
    class TCorte {
    public:
        explicit TCorte(TRegistrosDoKRQ& r) : r_(r) { r_.cortando_ = true; }
        ~TCorte() { r_.cortando_ = false; }
        TCorte(const TCorte&) = delete;
        TCorte& operator=(const TCorte&) = delete;

    private:
        TRegistrosDoKRQ& r_;
    };
    bool Cortando() const { return cortando_; }

    // --- what the clipboard holds, as last looked at: the paste commands follow it.
    void DefineAreaDeTransferencia(bool registro, bool texto) {
        registroNaArea_ = registro;
        textoNaArea_ = texto;
    }
    bool RegistroNaAreaDeTransferencia() const { return registroNaArea_; }
    bool TextoNaAreaDeTransferencia() const { return textoNaArea_; }

private:
    TTabelaParadox& tabela_;
    TConjuntoDeDados& dados_;
    TVisaoDoKRQ& visao_;
    bool cortando_ = false;
    bool registroNaArea_ = false, textoNaArea_ = false;
};

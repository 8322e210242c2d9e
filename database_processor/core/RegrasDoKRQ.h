#pragma once
// The command state of the processor's main window: every idle moment the window gathers its state into one
// tEstadoDoKRQ and these rules say, item by item, what is enabled, visible and ticked. The rules keep no memory;
// an item they leave alone keeps the state it had. Items are the typed ids of the window's commands and parts.
#include "database_processor/core/ComandosDoKRQ.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

enum class tEstadoDoConjunto : uint8_t {
    Navegacao,
    Edicao,
    Insercao,
};

enum : int {
    pgPlanilha = 0,
    pgFichas = 1,
    pgRelatorio = 2,
};

struct tEstadoDoKRQ {
    bool Aberta = false; // the data table is open
    int Pagina = pgPlanilha;
    int ModoRelatorio = 0; // the report tab: 0 table, 1 record sheets
    tEstadoDoConjunto Estado = tEstadoDoConjunto::Navegacao;
    // A value typed and not yet in the record: a cell's editor open, a record-sheet field changed by the user.
    bool ValorEmDigitacao = false;
    int ColunasVisiveis = 0;        // grid columns bound to a visible field
    bool CampoMemo = false;         // the grid's selected field is a memo
    uint8_t AlinhamentoDoCampo = 0; // of the grid's selected field: 0 left, 1 right, 2 centre
    int Contraste = 100;
    bool FormatoEspecial = false; // the grid uses the record sheets' fonts and colours
    uint8_t Avanco = 0;           // Enter advance: 0 right, 1 down, 2 stay
    bool RegistroNaAreaDeTransferencia = false;
    bool TextoNaAreaDeTransferencia = false;
    bool CriteriosDeLocalizacao = false; // the filter-and-locate dialog holds locate criteria
    bool TextoParaLocalizar = false;     // the find dialog's text box is not empty
    bool SelecaoNoRelatorio = false;
    bool RelatorioPodeDesfazer = false, RelatorioPodeRefazer = false;
    bool CapsLock = false, NumLock = false, Insercao = true;
};

struct tEstadoDoItem {
    std::optional<bool> Habilitado, Visivel, Marcado;
    // Whether the rules set anything on the item.
    bool Definido() const { return Habilitado || Visivel || Marcado; }
};

// What the rules set on every command and part, indexed by its id, and the texts of the status bar's keyboard
// panels (2 caps, 3 num, 4 insert).
struct tEstadoDosItens {
    std::array<tEstadoDoItem, NumeroDeComandosKRQ> Comandos;
    std::array<tEstadoDoItem, NumeroDePartesKRQ> Partes;
    std::array<std::optional<QString>, 8> TextosDaBarraDeStatus;

    tEstadoDoItem& operator[](tComandoKRQ c) { return Comandos[size_t(c)]; }
    const tEstadoDoItem& operator[](tComandoKRQ c) const { return Comandos[size_t(c)]; }
    tEstadoDoItem& operator[](tParteKRQ p) { return Partes[size_t(p)]; }
    const tEstadoDoItem& operator[](tParteKRQ p) const { return Partes[size_t(p)]; }
    const tEstadoDoItem& operator[](const tItemKRQ& i) const {
        return std::visit([this](auto id) -> const tEstadoDoItem& { return (*this)[id]; }, i);
    }
};

tEstadoDosItens AplicaRegrasDoKRQ(const tEstadoDoKRQ& e);

#pragma once
// The command state of the processor's main window: every idle moment the window gathers its state into one
// tEstadoDoKRQ and these rules say, item by item, what is enabled, visible and ticked. The rules keep no memory;
// an item they leave alone keeps the state it had. Items are named by their action, or by their caption where
// the action has no name of its own.
#include <QHash>
#include <QString>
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
    std::optional<QString> Texto; // a status panel's text
};

using tEstadoDosItens = QHash<QString, tEstadoDoItem>;

// Items named by their caption.
inline const QString ItemRelatorioDeFichas = QStringLiteral("Visualizar relatório de fichas de dados");
inline const QString ItemRelatorioDeTabela = QStringLiteral("Visualizar relatório de tabela de dados");
inline const QString ItemImprimeFichaSelecionada = QStringLiteral("Imprimir ficha selecionada");
inline const QString ItemImprimeTabela = QStringLiteral("Imprimir &Tabela de dados");
inline const QString ItemImprimeFichas = QStringLiteral("Imprimir &Fichas de dados");
inline const QString ItemImprimeRelatorio = QStringLiteral("Imprimir relatório");
inline const QString ItemExportaTabelaWord = QStringLiteral("Exportar tabela para arquivo Word");
inline const QString ItemExportaFichasWord = QStringLiteral("Exportar fichas para arquivo Word");
inline const QString ItemMenuZoom = QStringLiteral("    Zoom    ");
inline const QString ItemRegistroInteiro = QStringLiteral("Copiar/colar registro inteiro (todos os campos)");
inline const QString ItemClonar = QStringLiteral("Clonar banco de dados (criar cópia com outro nome) ");
inline const QString ItemCopiar = QStringLiteral("Copiar");

tEstadoDosItens AplicaRegrasDoKRQ(const tEstadoDoKRQ& e);

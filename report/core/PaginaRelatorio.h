#pragma once
// The report's page setup as the configuration form keeps it: the paper list, the printer's paper and
// printable area, the test of the margins against the physical page, the transfer of margins between the form
// and a document, and the sample page. Headless, so that every rule is tested without a printer or a window.
#include "platform/richtext/DocumentoRico.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

// Windows paper code of a paper the user sized himself.
constexpr int CodigoPapelPersonalizado = 256;

// The name the paper box shows for a Windows paper code from 1 to 41; "" for any other code.
QString NomeDoPapel(int codigo);

// One paper the report editor knows: its Windows code (0 when none), a name of its own (may be empty) and its
// portrait size in twips.
struct DefinicaoPapel {
    int codigo = 0;
    QString nome;
    int largura = 0;
    int altura = 0;
    bool operator==(const DefinicaoPapel&) const = default;
};

// The papers of the editor in order: the Windows codes 1 to 41 that the page-size catalogue knows.
const QList<DefinicaoPapel>& DefinicoesDePapel();
const DefinicaoPapel* DefinicaoPorCodigo(int codigo);

// The paper box: its entries, each keeping its definition, and the selected one (-1 none).
struct ListaDePapeis {
    struct Entrada {
        QString texto;
        DefinicaoPapel definicao;
    };
    QList<Entrada> entradas;
    int selecionada = -1;
    QString textoSelecionado() const;
    // Selects the entry of that size; the first entry when none has it.
    void selecionaPorTamanho(int largura, int altura);
};

// Fills the list from the definitions; with a positive width and height selects the paper of that size (the
// first entry when none), otherwise leaves nothing selected.
ListaDePapeis MontaListaDePapeis(const QList<DefinicaoPapel>& definicoes, int largura, int altura);

// What the printer reports: its paper, orientation, resolution, unprintable offsets and physical page, all in
// device units except the user-defined paper (tenths of a millimetre).
struct DadosImpressora {
    QString nome;
    bool legivel = true; // false: the printer's settings could not be read
    int codigoPapel = 9;
    int larguraPapelDecimosMm = 0;
    int alturaPapelDecimosMm = 0;
    bool paisagem = false;
    bool temContexto = true; // false: no device context, the margins stay
    int pontosPorPolegadaX = 0;
    int pontosPorPolegadaY = 0;
    int deslocamentoX = 0;
    int deslocamentoY = 0;
    int larguraFisica = 0; // 0: the printer does not report its physical page
    int alturaFisica = 0;
    int larguraImprimivel = 0;
    int alturaImprimivel = 0;
};

// The six margins (twips) and the portrait flag, as the clear and restore commands keep them.
#pragma pack(push, 1)
struct tRecMargens {
    int32_t Superior = 0;
    int32_t Inferior = 0;
    int32_t Esquerda = 0;
    int32_t Direita = 0;
    int32_t Cabecalho = 0;
    int32_t Rodape = 0;
    uint8_t Retrato = 1;
    bool operator==(const tRecMargens&) const = default;
};
#pragma pack(pop)
static_assert(sizeof(tRecMargens) == 25);

tRecMargens LeMargens(const ConfiguracaoPagina& pagina);
void DefineMargens(ConfiguracaoPagina& pagina, const tRecMargens& margens);

// Reads the printer's paper and orientation into the page and the list, and raises every margin that is smaller
// than the printer's unprintable border on its side. Nothing changes when the printer cannot be read.
void LeConfiguracaoDaImpressora(ConfiguracaoPagina& pagina, ListaDePapeis& lista, const DadosImpressora& impressora);

// The physical page in twips; nothing when the printer does not report it.
std::optional<QSize> PaginaFisicaEmTwips(const DadosImpressora& impressora);

// The warning shown when the margins were reset.
QString MensagemMargensIncompativeis();
// Tests the margins against the physical page (A4 when the printer gives none); where they do not fit, the
// failing direction goes back to its defaults. True when something was reset and the warning is due.
bool VerificaMargensDoPapel(ConfiguracaoPagina& pagina, const std::optional<QSize>& paginaFisica);

// "<paper>: <w> × <h> mm" of the paper label, from the physical page (the printable page when the printer
// reports none).
QString TextoDimensoesPapel(const QString& papel, const DadosImpressora& impressora);

// The document's six margins into the page; the list selects the document's paper (the first entry when none).
void LeMargensDoDocumento(ConfiguracaoPagina& pagina, ListaDePapeis& lista, const DocumentoRico* documento);
// The six margins and the orientation into the document; its paper stays.
void AplicaMargensAoDocumento(const ConfiguracaoPagina& pagina, DocumentoRico* documento);

// Writes the sample page into the document's body.
void MontaExemploDoRelatorio(DocumentoRico& documento);

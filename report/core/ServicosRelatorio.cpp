/*
 * Builds the rich-text question shown when a report item cannot be written and returns the user's
 * choice as one of the rg codes. The text is made first with a placeholder, and the item's title
 * travels beside it in the message request.
 */
#include "report/core/ServicosRelatorio.h"

#include "base/core/Modalidade.h"
#include "base/core/Servicos.h"
#include "platform/richtext/Rtf.h"

namespace {
QString rtf(const QString& texto) { return QString::fromLatin1(EscapaTextoRtf(texto)); }
// The message window's icon of a warning that asks.
constexpr int IconeAlertaPergunta = 7;
} // namespace

// A mode other than the inferential one gets the data-related cause. The accented sentences go
// through rtf() because the surrounding markup is plain ASCII; the braces around the placeholder
// keep its bold, size and colour off the rest.
QString TextoFalhaDoItem(uint8_t Modo) {
    const QString causa =
        Modo == ModalidadeInferencial
            ? QStringLiteral("Esta falha pode ser causada por ter sido escolhido um modelo matemático inviável "
                             "ou como resultado de uso de significâncias com valor inválido.")
            : QStringLiteral("Esta falha pode ser causada por haver algum valor inválido na variável a "
                             "avaliar ou como resultado de uso de significâncias com valor inválido.");
    return QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Tahoma;}}"
                          "{\\colortbl;\\red0\\green0\\blue0;\\red47\\green70\\blue246;}"
                          "\\pard\\f0\\fs24\\cf1 ") +
           rtf(QStringLiteral("Não foi possível escrever o item ")) +
           QStringLiteral("{\\b\\fs26\\cf2 [xx_CAMPO_xx]} .\\par\\pard\\sb114\\sl288\\slmult1 ") + rtf(causa) +
           QStringLiteral("\\par\\pard\\sb114\\par}");
}

int PerguntaFalhaDoItem(const QString& TituloDoItem, uint8_t Modo) {
    // Captions and answer codes pair up by position, so the two lists must be reordered together:
    // the second button returns 8.
    tPedidoMensagem p = PedidoMensagemFormatada(
        QStringLiteral("Erro durante geração do relatório"), TextoFalhaDoItem(Modo), 700, IconeAlertaPergunta,
        {QStringLiteral("Prosseguir geração do laudo"), QStringLiteral("Prosseguir sem mostrar erros"),
         QStringLiteral("Cancelar geração do laudo")},
        0, {rgProsseguir, rgProsseguirSemMostrar, rgCancelar}, true, {TituloDoItem});
    p.GlifosDoPrograma = gpGlifos;
    p.Imagens = {357, 364, 195};
    return Servicos().Mensagem(p);
}

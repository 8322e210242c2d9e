#include "report/ui/ServicosRelatorioJanela.h"

#include "base/core/Modalidade.h"
#include "base/ui/QV_Progressao.h"
#include "base/ui/QvImagens.h"
#include "base/ui/RTFDialogs.h"
#include "platform/richtext/Rtf.h"

namespace {
QString rtf(const QString& texto) { return QString::fromLatin1(EscapaTextoRtf(texto)); }
} // namespace

void TServicosRelatorioJanela::IniciaProgresso(const QString& Mensagem, int Minimo, int Maximo,
                                               bool PermiteInterromper) {
    ::IniciaProgresso(Mensagem, Minimo, Maximo, PermiteInterromper);
}
void TServicosRelatorioJanela::InformaProgresso(const QString& Texto) { ::InformaProgresso(Texto); }
void TServicosRelatorioJanela::AtualizaProgresso(int Posicao) { ::AtualizaProgresso(Posicao); }
void TServicosRelatorioJanela::OcultaProgresso() {
    if (FProgressao()) FProgressao()->hide();
}
void TServicosRelatorioJanela::MostraProgresso() {
    if (FProgressao()) FProgressao()->show();
}
void TServicosRelatorioJanela::FinalizaProgresso() { ::FinalizaProgresso(); }
bool TServicosRelatorioJanela::Interrompido() const { return FProgressao() && FProgressao()->Interrompido; }
void TServicosRelatorioJanela::DefineInterrompido(bool Sim) {
    if (FProgressao()) FProgressao()->Interrompido = Sim;
}
void TServicosRelatorioJanela::Informa(const QString& Texto) { MensagemDlg(Texto, mtInformation, mbOK, 0); }

QString TextoFalhaDoItem(uint8_t Modo) {
    const QString causa =
        Modo == ModalidadeInferencial
            ? QStringLiteral("Esta falha pode ser causada por ter sido escolhido um modelo matemático inviável "
                             "ou como resultado de uso de significâncias com valor inválido.")
            : QStringLiteral("Esta falha pode ser causada por ter haver algum valor inválido na variável a "
                             "avaliar ou como resultado de uso de significâncias com valor inválido.");
    return QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Tahoma;}}"
                          "{\\colortbl;\\red0\\green0\\blue0;\\red47\\green70\\blue246;}"
                          "\\pard\\f0\\fs24\\cf1 ") +
           rtf(QStringLiteral("Não foi possível escrever o item ")) +
           QStringLiteral("{\\b\\fs26\\cf2 [xx_CAMPO_xx]} .\\par\\pard\\sb114\\sl288\\slmult1 ") + rtf(causa) +
           QStringLiteral("\\par\\pard\\sb114\\par}");
}

int TServicosRelatorioJanela::PerguntaFalhaDoItem(const QString& TituloDoItem, uint8_t Modo) {
    return MensagemFormatadaComCampos(
        QStringLiteral("Erro durante geração do relatório"), TextoFalhaDoItem(Modo), 700, tiAlertaPergunta,
        {QStringLiteral("Prosseguir geração do laudo"), QStringLiteral("Prossegir sem mostrar erros"),
         QStringLiteral("Cancelar geração do laudo")},
        0, {rgProsseguir, rgProsseguirSemMostrar, rgCancelar}, &FImagens()->bmps, {357, 364, 195}, true,
        {TituloDoItem});
}

/*
 * Probes the default printer and warns the user when it cannot be used. SondaImpressora creates
 * the shared instance on first call, has it build a QPrinter, and on failure passes the warning
 * text to the caller's function or to a message box. Nothing here ends the program: that is left
 * to the caller that receives false.
 */
#include "platform/impressora/ui/Impressora.h"

#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>

tImpressora* Impressora = nullptr;

tImpressora::tImpressora() = default;
// Defined here, where QPrinter is a complete type, because unique_ptr needs that to delete it.
tImpressora::~tImpressora() = default;

// Each call replaces the QPrinter, so a pointer taken earlier from Impressora() is no longer valid
// afterwards.
bool tImpressora::ObtemImpressoraPadrao() {
    const QPrinterInfo padrao = QPrinterInfo::defaultPrinter();
    if (!padrao.isNull())
        impressora_ = std::make_unique<QPrinter>(padrao, QPrinter::HighResolution);
    else
        impressora_ = std::make_unique<QPrinter>(QPrinter::HighResolution); // PDF output
    if (!impressora_->isValid()) {
        // After a failure no printer is held, so NomeDaImpressora returns an empty text.
        impressora_.reset();
        return false;
    }
    impressora_->setPageOrientation(impressora_->pageLayout().orientation());
    return true;
}

QString tImpressora::NomeDaImpressora() const {
    if (!impressora_ || impressora_->outputFormat() == QPrinter::PdfFormat) return {};
    return impressora_->printerName();
}

QString MensagemSemImpressora() {
    // Underlines the 8-character title: both are centred on column 33, as 29 + 8/2 = 25 + 16/2.
    const QString macrons16(16, QChar(0xAF));
    const QString macrons37(37, QChar(0xAF));
    const QStringList linhas = {
        QString(29, QLatin1Char(' ')) + QStringLiteral("ATENÇÃO!"),
        QString(25, QLatin1Char(' ')) + macrons16,
        QString(),
        QStringLiteral("Nenhuma impressora padrão está definida no Windows ou a impressora padrão atualmente "
                       "selecionada não está funcionando"),
        QStringLiteral("ou não está em condições de ser usada. "),
        QString(),
        QStringLiteral("Por favor, selecione uma impressora padrão nas configurações do Windows, mesmo que seja "
                       "uma impressora virtual, antes"),
        QStringLiteral("de executar este programa novamente"),
        QString(),
        QStringLiteral("Este programa será fechado agora"),
        macrons37,
    };
    return linhas.join(QStringLiteral("\r\n"));
}

bool SondaImpressora(const std::function<void(const QString&)>& Avisa) {
    if (!Impressora) Impressora = new tImpressora;
    if (Impressora->ObtemImpressoraPadrao()) return true;
    if (Avisa)
        Avisa(MensagemSemImpressora());
    else
        QMessageBox::critical(nullptr, QString(), MensagemSemImpressora(), QMessageBox::Ok);
    return false;
}

// The least of the file operations that the recovery copy and the reception of records need: the sample
// written to and emptied from the window. The file commands of the main window define these in full (reports,
// summary, search, backups), and this file goes when they do.
#include "spreadsheet/core/TArquivoOrvan.h"
#include "spreadsheet/ui/QvGrid.h"
#include "statistics_app/ui/QvOrvan.h"

QString NomeDoArquivoAtual = QStringLiteral("Planilha\u00A0.Qv3");

void TFOrvan::NovaPlanilha() {
    GridAmostra->Dados().DesligaDesfazer();
    GridAmostra->Dados().Reinicia();
    NomeDoArquivoAtual = QStringLiteral("Planilha\u00A0.Qv3");
    DefineEstadoDeAlteracao(0);
}

bool TFOrvan::GravaArquivo(const QString& Nome) {
    TArquivoOrvan escritor;
    return escritor.GravaArquivo(Nome, &GridAmostra->Dados(), 0, nullptr, QString(), nullptr, nullptr, nullptr,
                                 nullptr);
}

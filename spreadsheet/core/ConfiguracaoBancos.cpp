#include "spreadsheet/core/ConfiguracaoBancos.h"

#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"

#include <QCoreApplication>

TCustomIniFile* ArquivoConfiguracaoBancos = nullptr;

void AbreArquivoConfiguracaoBancos() {
    if (ArquivoConfiguracaoBancos) return;
    ArquivoConfiguracaoBancos =
        new TIniFile(ArquivoDeConfiguracaoDoUsuario(QStringLiteral("Vododo di Zuvav Erez.cnf")));
    // Freed when the program ends, whoever opened it first.
    qAddPostRoutine(FechaArquivoConfiguracaoBancos);
}

void FechaArquivoConfiguracaoBancos() {
    delete ArquivoConfiguracaoBancos;
    ArquivoConfiguracaoBancos = nullptr;
}

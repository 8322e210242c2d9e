#include "spreadsheet/core/ConfiguracaoBancos.h"

#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"

TCustomIniFile* ArquivoConfiguracaoBancos = nullptr;

void AbreArquivoConfiguracaoBancos() {
    if (ArquivoConfiguracaoBancos) return;
    ArquivoConfiguracaoBancos =
        new TIniFile(LocalizaArquivo(PastaDoPrograma() + QStringLiteral("Vododo di Zuvav Erez.cnf")));
}

void FechaArquivoConfiguracaoBancos() {
    delete ArquivoConfiguracaoBancos;
    ArquivoConfiguracaoBancos = nullptr;
}

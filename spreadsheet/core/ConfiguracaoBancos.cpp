/*
 * Holds one shared settings object and moves fonts with a background colour to and from ini files.
 * Opening creates the object on first use and registers its release for program end. The font
 * routines use the file they are given, not the shared pointer, and agree on five key suffixes.
 */
#include "spreadsheet/core/ConfiguracaoBancos.h"

#include "base/core/ConfiguracaoDaInstalacao.h"
#include "base/core/RegistroFonte.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"

#include <QCoreApplication>

TCustomIniFile* ArquivoConfiguracaoBancos = nullptr;

void AbreArquivoConfiguracaoBancos() {
    if (ArquivoConfiguracaoBancos) return;
    ArquivoConfiguracaoBancos =
        new TIniFile(ArquivoDeConfiguracaoComAInstalacao(QStringLiteral("Vododo di Zuvav Erez.cnf")));
    // Freed when the program ends, whoever opened it first.
    qAddPostRoutine(FechaArquivoConfiguracaoBancos);
}

void FechaArquivoConfiguracaoBancos() {
    delete ArquivoConfiguracaoBancos;
    // Null lets a later open create a new object and makes a repeated close do nothing.
    ArquivoConfiguracaoBancos = nullptr;
}

void LeFonteComFundo(const TCustomIniFile& Arquivo, const QString& Secao, const QString& Prefixo, tFonteComFundo& Fonte,
                     const QString& NomePadrao, int TamanhoPadrao, TCor CorPadrao, uint8_t EstiloPadrao,
                     TCor FundoPadrao) {
    Fonte.Nome = Arquivo.ReadString(Secao, Prefixo + QStringLiteral("_Nome"), NomePadrao);
    if (Fonte.Nome.isEmpty()) Fonte.Nome = QStringLiteral("Arial");
    Fonte.Tamanho = Arquivo.ReadInteger(Secao, Prefixo + QStringLiteral("_Tam"), TamanhoPadrao);
    // Checked after the read, so a default of 0 from the caller also becomes 10.
    if (Fonte.Tamanho < 1) Fonte.Tamanho = 10;
    Fonte.Cor = TCor(Arquivo.ReadInteger(Secao, Prefixo + QStringLiteral("_Cor"), int(CorPadrao)));
    // The default is converted to the file's bit form first: bold with italic goes in as 3.
    Fonte.Estilo = InteiroParaEstiloFonte(
        Arquivo.ReadInteger(Secao, Prefixo + QStringLiteral("_Sty"), EstiloFonteParaInteiro(EstiloPadrao)));
    Fonte.CorDeFundo = TCor(Arquivo.ReadInteger(Secao, Prefixo + QStringLiteral("_Bak"), int(FundoPadrao)));
}

bool GravaFonteComFundo(TCustomIniFile& Arquivo, const QString& Secao, const QString& Prefixo,
                        const tFonteComFundo& Fonte) {
    bool ok = Arquivo.WriteString(Secao, Prefixo + QStringLiteral("_Nome"), Fonte.Nome);
    // The write stands before "&& ok" so that an earlier failure doesn't skip it: if the name
    // fails, the other four keys are still tried and the result stays false.
    ok = Arquivo.WriteInteger(Secao, Prefixo + QStringLiteral("_Tam"), Fonte.Tamanho) && ok;
    ok = Arquivo.WriteInteger(Secao, Prefixo + QStringLiteral("_Cor"), int(Fonte.Cor)) && ok;
    ok = Arquivo.WriteInteger(Secao, Prefixo + QStringLiteral("_Sty"), EstiloFonteParaInteiro(Fonte.Estilo)) && ok;
    ok = Arquivo.WriteInteger(Secao, Prefixo + QStringLiteral("_Bak"), int(Fonte.CorDeFundo)) && ok;
    return ok;
}

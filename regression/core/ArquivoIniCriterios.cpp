#include "regression/core/ArquivoIniCriterios.h"

#include "platform/ini/TIniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

TArquivoIniCriterios::TArquivoIniCriterios(const QString& caminho)
    : caminho(caminho), ini(std::make_unique<TMemIniFile>(caminho)) {}

TArquivoIniCriterios::~TArquivoIniCriterios() = default;

bool TArquivoIniCriterios::Carrega() {
    const QFileInfo info(caminho);
    ini->Recarrega();
    if (!info.isFile()) return false;
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly);
}

QString TArquivoIniCriterios::LeTexto(const QString& secao, const QString& chave, const QString& padrao) const {
    return ini->ValueExists(secao, chave) ? ini->ReadString(secao, chave, padrao).trimmed() : padrao;
}

int TArquivoIniCriterios::LeInteiro(const QString& secao, const QString& chave, int padrao) const {
    return ini->ReadInteger(secao, chave, padrao);
}

double TArquivoIniCriterios::LeReal(const QString& secao, const QString& chave, double padrao) const {
    const long double valor = ini->ReadFloat(secao, chave, padrao);
    return std::isfinite(double(valor)) ? double(valor) : padrao;
}

bool TArquivoIniCriterios::LeBooleano(const QString& secao, const QString& chave, bool padrao) const {
    return ini->ReadBool(secao, chave, padrao);
}

void TArquivoIniCriterios::GravaTexto(const QString& secao, const QString& chave, const QString& valor) {
    ini->WriteString(secao, chave, valor);
}

void TArquivoIniCriterios::GravaInteiro(const QString& secao, const QString& chave, int valor) {
    ini->WriteInteger(secao, chave, valor);
}

void TArquivoIniCriterios::GravaReal(const QString& secao, const QString& chave, double valor) {
    ini->WriteFloat(secao, chave, valor);
}

void TArquivoIniCriterios::GravaBooleano(const QString& secao, const QString& chave, bool valor) {
    ini->WriteBool(secao, chave, valor);
}

void TArquivoIniCriterios::ApagaSecao(const QString& secao) { ini->EraseSection(secao); }

bool TArquivoIniCriterios::Salva() { return ini->UpdateFile(); }

QStringList ArquivosDeCriterios(const QString& pasta) {
    QDir dir(pasta);
    dir.setNameFilters({QStringLiteral("*.NRM")});
    dir.setFilter(QDir::Files | QDir::Hidden);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    return dir.entryList();
}

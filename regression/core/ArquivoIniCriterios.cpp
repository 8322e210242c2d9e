#include "regression/core/ArquivoIniCriterios.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <charconv>
#include <cmath>

namespace {

bool mesmoNome(const QString& a, const QString& b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace

TArquivoIniCriterios::TArquivoIniCriterios(const QString& caminho) : caminho(caminho) {}

bool TArquivoIniCriterios::Carrega()
{
    preambulo.clear();
    secoes.clear();
    existe = false;
    QFile arquivo(caminho);
    if (!arquivo.exists() || !arquivo.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = arquivo.readAll();
    if (arquivo.error() != QFileDevice::NoError)
        return false;
    existe = true;
    QStringDecoder decodificador("windows-1252");
    const QString texto = decodificador(bytes);
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    for (int i = 0; i < linhas.size(); ++i) {
        QString linha = linhas[i];
        if (linha.endsWith(QLatin1Char('\r')))
            linha.chop(1);
        if (i == linhas.size() - 1 && linha.isEmpty())
            break;
        const QString limpa = linha.trimmed();
        if (limpa.startsWith(QLatin1Char('[')) && limpa.endsWith(QLatin1Char(']'))) {
            secoes.push_back({limpa.mid(1, limpa.size() - 2).trimmed(), {}});
            continue;
        }
        Linha l;
        l.bruta = linha;
        const int igual = linha.indexOf(QLatin1Char('='));
        if (igual > 0 && !limpa.startsWith(QLatin1Char(';'))) {
            l.chave = linha.left(igual).trimmed();
            l.valor = linha.mid(igual + 1).trimmed();
        }
        if (secoes.empty())
            preambulo.push_back(l);
        else
            secoes.back().linhas.push_back(l);
    }
    return true;
}

const TArquivoIniCriterios::Secao* TArquivoIniCriterios::achaSecao(const QString& nome) const
{
    for (const Secao& s : secoes)
        if (mesmoNome(s.nome, nome))
            return &s;
    return nullptr;
}

const TArquivoIniCriterios::Linha* TArquivoIniCriterios::achaLinha(const QString& secao, const QString& chave) const
{
    const Secao* s = achaSecao(secao);
    if (!s)
        return nullptr;
    for (const Linha& l : s->linhas)
        if (!l.chave.isEmpty() && mesmoNome(l.chave, chave))
            return &l;
    return nullptr;
}

bool TArquivoIniCriterios::TemChave(const QString& secao, const QString& chave) const
{
    return achaLinha(secao, chave) != nullptr;
}

QString TArquivoIniCriterios::LeTexto(const QString& secao, const QString& chave, const QString& padrao) const
{
    const Linha* l = achaLinha(secao, chave);
    return l ? l->valor : padrao;
}

int TArquivoIniCriterios::LeInteiro(const QString& secao, const QString& chave, int padrao) const
{
    const Linha* l = achaLinha(secao, chave);
    if (!l)
        return padrao;
    bool ok = false;
    const int valor = l->valor.toInt(&ok, 10);
    return ok ? valor : padrao;
}

bool TArquivoIniCriterios::TextoParaReal(const QString& texto, double& valor)
{
    QByteArray bytes = texto.trimmed().toLatin1();
    bytes.replace(',', '.');
    if (bytes.isEmpty())
        return false;
    const char* inicio = bytes.constData();
    const char* fim = inicio + bytes.size();
    if (*inicio == '+')
        ++inicio;
    double lido = 0;
    const auto r = std::from_chars(inicio, fim, lido);
    if (r.ec != std::errc() || r.ptr != fim || !std::isfinite(lido))
        return false;
    valor = lido;
    return true;
}

QString TArquivoIniCriterios::TextoDeReal(double valor)
{
    char memoria[64];
    const auto r = std::to_chars(memoria, memoria + sizeof memoria, valor);
    QString texto = QString::fromLatin1(memoria, int(r.ptr - memoria));
    texto.replace(QLatin1Char('.'), QLatin1Char(','));
    return texto;
}

double TArquivoIniCriterios::LeReal(const QString& secao, const QString& chave, double padrao) const
{
    const Linha* l = achaLinha(secao, chave);
    double valor = padrao;
    if (!l || !TextoParaReal(l->valor, valor))
        return padrao;
    return valor;
}

bool TArquivoIniCriterios::LeBooleano(const QString& secao, const QString& chave, bool padrao) const
{
    return LeInteiro(secao, chave, padrao ? 1 : 0) != 0;
}

void TArquivoIniCriterios::GravaTexto(const QString& secao, const QString& chave, const QString& valor)
{
    Secao* s = const_cast<Secao*>(achaSecao(secao));
    if (!s) {
        secoes.push_back({secao, {}});
        s = &secoes.back();
    }
    for (Linha& l : s->linhas)
        if (!l.chave.isEmpty() && mesmoNome(l.chave, chave)) {
            l.valor = valor;
            l.bruta.clear();
            return;
        }
    // New keys go after the last key line, before any trailing blank lines of the section.
    auto posicao = s->linhas.end();
    while (posicao != s->linhas.begin() && std::prev(posicao)->chave.isEmpty() &&
           std::prev(posicao)->bruta.trimmed().isEmpty())
        --posicao;
    s->linhas.insert(posicao, Linha{chave.trimmed(), valor, QString()});
}

void TArquivoIniCriterios::GravaInteiro(const QString& secao, const QString& chave, int valor)
{
    GravaTexto(secao, chave, QString::number(valor));
}

void TArquivoIniCriterios::GravaReal(const QString& secao, const QString& chave, double valor)
{
    GravaTexto(secao, chave, TextoDeReal(valor));
}

void TArquivoIniCriterios::GravaBooleano(const QString& secao, const QString& chave, bool valor)
{
    GravaTexto(secao, chave, valor ? QStringLiteral("1") : QStringLiteral("0"));
}

void TArquivoIniCriterios::ApagaSecao(const QString& secao)
{
    for (auto it = secoes.begin(); it != secoes.end();)
        it = mesmoNome(it->nome, secao) ? secoes.erase(it) : std::next(it);
}

bool TArquivoIniCriterios::Salva() const
{
    QString texto;
    auto escreveLinhas = [&texto](const std::vector<Linha>& linhas) {
        for (const Linha& l : linhas) {
            if (l.chave.isEmpty() || !l.bruta.isEmpty())
                texto += l.bruta;
            else
                texto += l.chave + QLatin1Char('=') + l.valor;
            texto += QStringLiteral("\r\n");
        }
    };
    escreveLinhas(preambulo);
    for (const Secao& s : secoes) {
        texto += QLatin1Char('[') + s.nome + QStringLiteral("]\r\n");
        escreveLinhas(s.linhas);
    }
    QStringEncoder codificador("windows-1252");
    const QByteArray bytes = codificador(texto);
    QSaveFile arquivo(caminho);
    arquivo.setDirectWriteFallback(true);
    if (!arquivo.open(QIODevice::WriteOnly))
        return false;
    if (arquivo.write(bytes) != bytes.size())
        return false;
    return arquivo.commit();
}

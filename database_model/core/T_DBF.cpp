#include "database_model/core/T_DBF.h"

#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/ZqServicos.h"
#include "database_model/core/ZqTextoEstrutura.h"
#include "platform/arquivos/Arquivos.h"

#include <QFile>
#include <QFileInfo>
#include <array>
#include <filesystem>

namespace {

struct TipoDoCodigo {
    const char* prefixo;
    TTipoDado tipo;
    int16_t tamanho;
};
// Indexed by kind code - 1.
constexpr std::array<TipoDoCodigo, 11> tiposDosCodigos = {{
    {"ALFA", TTipoDado::Texto, 50},
    {"CALC", TTipoDado::Moeda, 0},
    {"INTG", TTipoDado::Inteiro, 0},
    {"TAB_", TTipoDado::Texto, 50},
    {"REAL", TTipoDado::Real, 0},
    {"DATA", TTipoDado::Data, 0},
    {"HORA", TTipoDado::Hora, 0},
    {"MEMO", TTipoDado::Memo, 0},
    {"GRAF", TTipoDado::Grafico, 200},
    {"BOOL", TTipoDado::Booleano, 0},
    {"BLOB", TTipoDado::Blob, 200},
}};

const TipoDoCodigo* tipoDoCodigo(int codigo) {
    return codigo >= 1 && codigo <= static_cast<int>(tiposDosCodigos.size()) ? &tiposDosCodigos[codigo - 1] : nullptr;
}

const QStringList ExtensoesDaTabela = {QStringLiteral(".DB"), QStringLiteral(".MB"), QStringLiteral(".PX"),
                                       QStringLiteral(".XG0"), QStringLiteral(".YG0")};

bool renomeia(const QString& origem, const QString& destino) {
    std::error_code ec;
    std::filesystem::rename(QFile::encodeName(origem).toStdString(), QFile::encodeName(destino).toStdString(), ec);
    return !ec;
}

} // namespace

QString PrefixoDoTipoDeCampo(int codigo) {
    const auto* t = tipoDoCodigo(codigo);
    return t ? QLatin1String(t->prefixo) : QStringLiteral("XXXX");
}

QString NomeDeCampoLivre(const QStringList& lista, int codigo) {
    const QString prefixo = PrefixoDoTipoDeCampo(codigo);
    auto contador = static_cast<uint16_t>(lista.size());
    QString nome;
    do {
        nome = (prefixo + NumeroComZeros(contador, 4)).left(8);
        ++contador;
    } while (lista.contains(nome, Qt::CaseInsensitive) && contador <= LimiteDoContadorDeCampos);
    return contador >= LimiteDoContadorDeCampos ? QString() : nome;
}

TDefinicaoDeColuna DefinicaoDaColuna(const QString& nome, int largura) {
    const QString p = nome.left(8).left(4);
    if (p == QLatin1String("ALFA")) return {TTipoDado::Texto, largura};
    if (p == QLatin1String("TAB_")) return {TTipoDado::Texto, 50};
    if (p == QLatin1String("INTG")) return {TTipoDado::Inteiro, 0};
    if (p == QLatin1String("REAL")) return {TTipoDado::Real, 0};
    if (p == QLatin1String("CALC")) return {TTipoDado::Moeda, 0};
    if (p == QLatin1String("DATA")) return {TTipoDado::Data, 0};
    if (p == QLatin1String("HORA")) return {TTipoDado::Hora, 0};
    if (p == QLatin1String("MEMO")) return {TTipoDado::Memo, 200};
    if (p == QLatin1String("GRAF")) return {TTipoDado::Grafico, 200};
    if (p == QLatin1String("BOOL")) return {TTipoDado::Booleano, 0};
    return {};
}

QStringList T_DBF::NomesDosCampos() const {
    QStringList l;
    for (const auto& c : campos_) l << c.Nome;
    return l;
}

int T_DBF::IndiceDoCampo(const QString& nome) const {
    for (size_t i = 0; i < campos_.size(); ++i)
        if (campos_[i].Nome.compare(nome, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
}

QString T_DBF::NovoCampo(int codigo) {
    const QString nome = NomeDeCampoLivre(NomesDosCampos(), codigo);
    if (nome.isEmpty()) {
        MensagemDoBanco(QStringLiteral("Não há mais nomes de coluna livres para um campo deste tipo neste banco de "
                                       "dados. O campo não foi criado."),
                        tmErro);
        return {};
    }
    Campo c;
    c.Nome = nome;
    if (const auto* t = tipoDoCodigo(codigo)) c.Dados = {t->tipo, t->tamanho};
    campos_.push_back(c);
    return nome;
}

void T_DBF::RenomeiaCampo(const QString& antigo, const QString& novo) {
    const QString a = antigo.left(10), n = novo.left(10);
    if (a == n || IndiceDoCampo(n) >= 0) return;
    const int i = IndiceDoCampo(a);
    if (i >= 0) campos_[static_cast<size_t>(i)].Nome = n;
}

void T_DBF::DefineTamanhoDoCampo(const QString& nome, int tamanho) {
    const int i = IndiceDoCampo(nome);
    if (i < 0 || campos_[static_cast<size_t>(i)].Dados.TipoDado != TTipoDado::Texto) return;
    campos_[static_cast<size_t>(i)].Dados.Tamanho = static_cast<int16_t>(tamanho);
}

void T_DBF::AssociaTabela(const QString& arquivoDeDados, const QString& diretorio) {
    arquivo_ = arquivoDeDados;
    diretorio_ = diretorio;
    campos_.clear();
}

void T_DBF::AssociaTabelaNova(const QString& arquivo, const QString& diretorio) {
    arquivoNovo_ = arquivo;
    diretorioNovo_ = diretorio;
}

bool T_DBF::SubstituiArquivosDaTabela() {
    if (!TemTabelaNova()) return false;
    struct Troca {
        QString destino, origem, deLado;
        bool separado = false, movido = false;
    };
    std::vector<Troca> trocas;
    for (const QString& ext : ExtensoesDaTabela) {
        Troca t;
        t.destino = LocalizaArquivo(diretorio_ + TrocaExtensao(arquivo_, ext));
        t.origem = LocalizaArquivo(diretorioNovo_ + TrocaExtensao(arquivoNovo_, ext));
        if (!QFileInfo(t.origem).isFile()) continue;
        t.deLado = t.destino + QStringLiteral(".ANT");
        trocas.push_back(t);
    }
    bool ok = true;
    for (auto& t : trocas) {
        if (QFileInfo::exists(t.destino)) {
            QFile::remove(t.deLado);
            if (!renomeia(t.destino, t.deLado)) {
                ok = false;
                break;
            }
            t.separado = true;
        }
        if (!renomeia(t.origem, t.destino)) {
            ok = false;
            break;
        }
        t.movido = true;
    }
    if (ok) {
        for (const auto& t : trocas)
            if (t.separado) QFile::remove(t.deLado);
        return true;
    }
    // Back to the old family: the new files return to where they were built, the old ones to their names.
    for (auto& t : trocas) {
        if (t.movido) renomeia(t.destino, t.origem);
        if (t.separado) renomeia(t.deLado, t.destino);
    }
    return false;
}

bool MoveArquivoSobre(const QString& destino, const QString& origem) {
    if (!QFileInfo(origem).isFile()) return false;
    return renomeia(origem, QFileInfo(origem).absolutePath() + QLatin1Char('/') + QFileInfo(destino).fileName());
}

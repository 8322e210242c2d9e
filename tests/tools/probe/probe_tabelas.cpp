// Paradox tables seen from the shell: create one, add records, list them filtered and ordered.
#include "Probe.h"

#include "platform/tabelas/TabelaParadox.h"

#include <QDir>
#include <QFileInfo>
#include <utility>

namespace {

const std::pair<const char*, TTipoCampoParadox> NomesDosTipos[] = {
    {"alfa", TTipoCampoParadox::Alfa},       {"numero", TTipoCampoParadox::Numero},
    {"moeda", TTipoCampoParadox::Moeda},     {"curto", TTipoCampoParadox::Curto},
    {"longo", TTipoCampoParadox::Longo},     {"data", TTipoCampoParadox::Data},
    {"hora", TTipoCampoParadox::Hora},       {"logico", TTipoCampoParadox::Logico},
    {"memo", TTipoCampoParadox::Memo},       {"blob", TTipoCampoParadox::Blob},
    {"grafico", TTipoCampoParadox::Grafico}, {"autoinc", TTipoCampoParadox::AutoIncremento},
};

// COLUNA:TIPO[:TAMANHO]; alfa takes its width (default 50), memo, blob and graphic their bytes kept in the
// record (default 10).
bool leColuna(const QString& texto, TCampoParadox& campo) {
    const QStringList p = texto.split(QLatin1Char(':'));
    if (p.size() < 2 || p.size() > 3 || p[0].isEmpty()) return false;
    const auto* t = std::find_if(std::begin(NomesDosTipos), std::end(NomesDosTipos), [&](const auto& x) {
        return p[1].compare(QLatin1String(x.first), Qt::CaseInsensitive) == 0;
    });
    if (t == std::end(NomesDosTipos)) return false;
    campo.Nome = p[0];
    campo.Tipo = t->second;
    campo.Tamanho = campo.Tipo == TTipoCampoParadox::Alfa ? 50 : CampoEhBlob(campo.Tipo) ? 10 : 0;
    if (p.size() == 3) {
        bool ok = false;
        campo.Tamanho = p[2].toInt(&ok);
        if (!ok) return false;
    }
    return true;
}

// The first column is the key when it is an autoincrement.
int tabelaCria(const QStringList& args) {
    if (args.size() < 3) {
        probe::saida("erro", QStringLiteral("uso: tabela-cria PASTA NOME COLUNA:TIPO[:TAMANHO]..."));
        return 2;
    }
    std::vector<TCampoParadox> campos;
    for (qsizetype i = 2; i < args.size(); ++i) {
        TCampoParadox c;
        if (!leColuna(args[i], c)) {
            probe::saida("erro", QStringLiteral("Coluna inválida: ") + args[i]);
            return 2;
        }
        campos.push_back(c);
    }
    QString nome = args[1];
    if (!nome.endsWith(QLatin1String(".DB"), Qt::CaseInsensitive)) nome += QStringLiteral(".DB");
    const QString arquivo = QDir(args[0]).filePath(nome);
    const int chave = campos.front().Tipo == TTipoCampoParadox::AutoIncremento ? 1 : 0;
    QString erro;
    if (!TTabelaParadox::Cria(arquivo, campos, chave, &erro)) {
        probe::saida("erro", erro);
        return 1;
    }
    probe::saida("arquivo", arquivo);
    probe::saida("campos", static_cast<long double>(campos.size()));
    return 0;
}
PROBE_COMANDO("tabela-cria", "PASTA NOME COLUNA:TIPO[:TAMANHO]...", tabelaCria);

int tabelaInsere(const QStringList& args) {
    if (args.isEmpty()) {
        probe::saida("erro", QStringLiteral("uso: tabela-insere ARQUIVO.DB COLUNA=VALOR..."));
        return 2;
    }
    TTabelaParadox t;
    QString erro;
    if (!t.Abre(args[0], TModoDeAbertura::Exclusivo, &erro)) {
        probe::saida("erro", erro);
        return 1;
    }
    TRegistroParadox r(t.Campos().size());
    for (qsizetype i = 1; i < args.size(); ++i) {
        const qsizetype igual = args[i].indexOf(QLatin1Char('='));
        const int c = igual > 0 ? t.IndiceDoCampo(args[i].left(igual)) : -1;
        if (c < 0) {
            probe::saida("erro", QStringLiteral("Coluna inexistente: ") + args[i]);
            return 2;
        }
        if (!ValorDeTexto(t.Campos()[static_cast<size_t>(c)], args[i].mid(igual + 1), r[static_cast<size_t>(c)])) {
            probe::saida("erro", QStringLiteral("Valor inválido: ") + args[i]);
            return 2;
        }
    }
    if (!t.Insere(std::move(r), &erro) || !t.Grava(&erro)) {
        probe::saida("erro", erro);
        return 1;
    }
    probe::saida("registros", static_cast<long double>(t.NumeroDeRegistros()));
    return 0;
}
PROBE_COMANDO("tabela-insere", "ARQUIVO.DB COLUNA=VALOR...", tabelaInsere);

// One value on one line: line breaks, backslashes, the separator and zero characters (which would end the printed
// line there) escaped.
QString escapa(QString s) {
    s.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    s.replace(QChar(0), QLatin1String("\\0"));
    s.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    s.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    s.replace(QLatin1Char(';'), QLatin1String("\\;"));
    return s;
}

// "campos=" with the column names, then one "registro=" line per record, values separated by ";".
int tabelaLe(const QStringList& args) {
    QString arquivo, filtro, ordem;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--filtro") && i + 1 < args.size()) {
            filtro = args[++i];
        } else if (args[i] == QLatin1String("--ordem") && i + 1 < args.size()) {
            ordem = args[++i];
        } else if (arquivo.isEmpty() && !args[i].startsWith(QLatin1String("--"))) {
            arquivo = args[i];
        } else {
            arquivo.clear();
            break;
        }
    }
    if (arquivo.isEmpty()) {
        probe::saida("erro", QStringLiteral("uso: tabela-le ARQUIVO.DB [--filtro EXPR] [--ordem COL,...]"));
        return 2;
    }
    TTabelaParadox t;
    QString erro;
    if (!t.Abre(arquivo, TModoDeAbertura::Compartilhado, &erro)) {
        probe::saida("erro", erro);
        return 1;
    }
    if (!t.AvisoDoIndice().isEmpty()) probe::saida("aviso", t.AvisoDoIndice());
    std::shared_ptr<TFiltroParadox> f;
    if (!filtro.isEmpty() && !(f = LeFiltro(filtro, t.Campos(), &erro))) {
        probe::saida("erro", erro);
        return 1;
    }
    std::vector<int> posicoes;
    if (!t.Visao(f.get(), ordem.split(QLatin1Char(','), Qt::SkipEmptyParts), posicoes, &erro)) {
        probe::saida("erro", erro);
        return 1;
    }
    QStringList nomes;
    for (const auto& c : t.Campos()) nomes << escapa(c.Nome);
    probe::saida("campos", nomes.join(QLatin1Char(';')));
    for (int p : posicoes) {
        QStringList valores;
        for (const QVariant& v : t.Registro(p)) valores << escapa(ValorComoTexto(v));
        probe::saida("registro", valores.join(QLatin1Char(';')));
    }
    return 0;
}
PROBE_COMANDO("tabela-le", "ARQUIVO.DB [--filtro EXPR] [--ordem COL,...]", tabelaLe);

} // namespace

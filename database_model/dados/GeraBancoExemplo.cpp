// Build tool: an example database of the installation medium made by the suite's own writers from text
// sources: the structure file (UTF-8 in the sources, written in the code page and line ends the programs read)
// and its records (";" between fields, the table's column names on the first line). The medium so never carries a
// binary table that nobody can review.
#include "database_model/core/T_DBF.h"
#include "platform/tabelas/TabelaParadox.h"
#include "platform/texto/Windows1252.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

namespace {

int falha(const QString& texto) {
    std::fprintf(stderr, "%s\n", texto.toLocal8Bit().constData());
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fputs("uso: gera_banco_exemplo ESTRUTURA.TAB REGISTROS.csv DESTINO.db\n", stderr);
        return 2;
    }
    const QString estrutura = QString::fromLocal8Bit(argv[1]);
    const QString registros = QString::fromLocal8Bit(argv[2]);
    const QString destino = QString::fromLocal8Bit(argv[3]);
    QFile fe(estrutura), fr(registros);
    if (!fe.open(QIODevice::ReadOnly) || !fr.open(QIODevice::ReadOnly))
        return falha(QStringLiteral("fontes ilegíveis"));
    QStringList linhas = QString::fromUtf8(fe.readAll()).split(QLatin1Char('\n'));
    for (QString& l : linhas)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    while (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();

    // The columns in the order the structure file names them; a text column takes its field's maximum size.
    std::vector<TColunaDaTabela> colunas;
    int tamanho = 0;
    for (const QString& l : linhas) {
        const QStringList partes = l.simplified().split(QLatin1Char(' '));
        if (partes.size() == 2 && partes[0] == QLatin1String("TAM_MAXIMO")) tamanho = partes[1].toInt();
        if (partes.size() == 2 && partes[0] == QLatin1String("NOME_no_DBF")) {
            colunas.push_back({partes[1], tamanho});
            tamanho = 0;
        }
    }
    QFile tab(destino.left(destino.lastIndexOf(QLatin1Char('.'))) + QStringLiteral(".Tab"));
    if (!tab.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        tab.write(ParaWindows1252(linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))) < 0)
        return falha(QStringLiteral("não foi possível gravar ") + tab.fileName());
    tab.close();

    T_DBF dbf;
    QString erro;
    if (!dbf.CriaTabela(destino, colunas, &erro)) return falha(erro);
    TTabelaParadox tabela;
    if (!tabela.Abre(destino, TModoDeAbertura::Exclusivo, &erro, &IndiceDaSelecao)) return falha(erro);
    QStringList dados = QString::fromUtf8(fr.readAll()).split(QLatin1Char('\n'));
    while (!dados.isEmpty() && dados.last().trimmed().isEmpty()) dados.removeLast();
    if (dados.isEmpty()) return falha(QStringLiteral("registros sem cabeçalho"));
    const QStringList nomes = dados.takeFirst().trimmed().split(QLatin1Char(';'));
    const int selecionado = tabela.IndiceDoCampo(ColunaSelecionado);
    for (const QString& linha : dados) {
        const QStringList valores = linha.trimmed().split(QLatin1Char(';'));
        TRegistroParadox r(tabela.Campos().size());
        if (selecionado >= 0) r[size_t(selecionado)] = true;
        for (qsizetype i = 0; i < nomes.size() && i < valores.size(); ++i) {
            const int c = tabela.IndiceDoCampo(nomes[i]);
            if (c < 0) return falha(QStringLiteral("coluna desconhecida: ") + nomes[i]);
            QString texto = valores[i];
            // The sources write numbers as the programs show them, with the decimal comma.
            const TTipoCampoParadox tipo = tabela.Campos()[size_t(c)].Tipo;
            if (tipo != TTipoCampoParadox::Alfa && tipo != TTipoCampoParadox::Memo)
                texto.replace(QLatin1Char(','), QLatin1Char('.'));
            if (!ValorDeTexto(tabela.Campos()[size_t(c)], texto, r[size_t(c)]))
                return falha(QStringLiteral("valor inválido em %1: %2").arg(nomes[i], valores[i]));
        }
        if (!tabela.Insere(r, &erro)) return falha(erro);
    }
    if (!tabela.Grava(&erro)) return falha(erro);
    return 0;
}

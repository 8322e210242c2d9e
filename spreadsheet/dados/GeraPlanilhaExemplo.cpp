// Build tool: an example sheet of the installation medium written by the suite's own importer and writer from
// a text source (";" between fields, the variables' names on the first line), so the medium never carries a
// binary sheet that nobody can review.
#include "spreadsheet/core/DocumentosEmMemoria.h"
#include "spreadsheet/core/ImportacaoTexto.h"
#include "spreadsheet/core/TArquivoOrvan.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fputs("uso: gera_planilha_exemplo ORIGEM.csv DESTINO.Qv3\n", stderr);
        return 2;
    }
    const QString origem = QString::fromLocal8Bit(argv[1]);
    const QString destino = QString::fromLocal8Bit(argv[2]);
    tOpcoesImportacao opcoes;
    opcoes.Delimitada = true;
    opcoes.Separador = QLatin1Char(';');
    TGridOrvanDados grade;
    const tRelatorioImportacao r = ImportaTexto(origem, opcoes, grade);
    if (r.Resultado == riFalhou) {
        std::fprintf(stderr, "%s: %s\n", argv[1], r.Mensagem.toLocal8Bit().constData());
        return 1;
    }
    // Every column of an example is a number the regression uses; the last one is the value to explain.
    for (int c = 1; c <= grade.UltimaColunaUsada(); ++c) {
        TVariavel* v = grade.VariavelDaColuna(c);
        if (!v) continue;
        v->Tipo = tvNumerica;
        v->Usada = 1;
        v->Dependente = c == grade.UltimaColunaUsada() ? 1 : 0;
        v->Alinhamento = 1;
        quint8 casas = 0;
        for (int l = 1; l <= grade.UltimaLinhaUsada(); ++l) {
            const QString t = grade.Celula(c, l);
            const qsizetype virgula = t.indexOf(QLatin1Char(','));
            if (virgula >= 0) casas = std::max<quint8>(casas, quint8(t.size() - virgula - 1));
        }
        v->CasasDecimais = casas;
    }
    TArquivoOrvan arquivo;
    arquivo.DefineSilencioso(true);
    TEditorEmMemoria resumo, rodape, cabecalho;
    TListaDeLaudos laudos;
    if (!arquivo.GravaArquivo(destino, &grade, 0, &laudos, QString(), &resumo, &rodape, &cabecalho, nullptr)) {
        std::fprintf(stderr, "%s: não foi possível gravar\n", argv[2]);
        return 1;
    }
    return 0;
}

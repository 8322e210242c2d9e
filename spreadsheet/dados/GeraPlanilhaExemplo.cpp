// Build tool: an example sheet of the installation medium written by the suite's own importer and writer from
// a text source (";" between fields, the variables' names on the first line), so the medium never carries a
// binary sheet that nobody can review. A sheet for regression explains its last column by the others; a sheet by
// homogenisation factors ("--fatores") appraises its first column, every other one being a factor.
#include "base/core/Modalidade.h"
#include "base/core/QvBase.h"
#include "base/core/Servicos.h"
#include "spreadsheet/core/DocumentosEmMemoria.h"
#include "spreadsheet/core/ImportacaoTexto.h"
#include "spreadsheet/core/TArquivoOrvan.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // The importer and the writer report their progress through the services: a build tool shows none of it.
    TServicos semJanelas;
    const auto instalados = InstalaServicos(&semJanelas);
    const bool fatores = argc == 4 && QByteArray(argv[1]) == "--fatores";
    if (argc != 3 && !fatores) {
        std::fputs("uso: gera_planilha_exemplo [--fatores] ORIGEM.csv DESTINO.Qv3\n", stderr);
        return 2;
    }
    const QString origem = QString::fromLocal8Bit(argv[argc - 2]);
    const QString destino = QString::fromLocal8Bit(argv[argc - 1]);
    // The file keeps the mode the program is in when it is written.
    tObjModalidadeEstatistica modo;
    modo.DefineModalidade(fatores ? ModalidadeDescritiva : ModalidadeInferencial);
    tOpcoesImportacao opcoes;
    opcoes.Delimitada = true;
    opcoes.Separador = QLatin1Char(';');
    TGridOrvanDados grade;
    const tRelatorioImportacao r = ImportaTexto(origem, opcoes, grade);
    if (r.Resultado == riFalhou) {
        std::fprintf(stderr, "%s: %s\n", argv[argc - 2], r.Mensagem.toLocal8Bit().constData());
        return 1;
    }
    // Every column of an example is a number the analysis uses.
    for (int c = 1; c <= grade.UltimaColunaUsada(); ++c) {
        TVariavel* v = grade.VariavelDaColuna(c);
        if (!v) continue;
        v->Tipo = tvNumerica;
        v->Usada = 1;
        v->Dependente = (fatores ? c == 1 : c == grade.UltimaColunaUsada()) ? 1 : 0;
        v->FatorDeHomogeneizacao = fatores && c > 1 ? 1 : 0;
        if (fatores && c == 1) v->PontosDeMilhar = 1;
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
    arquivo.DefineObjetoDaModalidade(&modo);
    TEditorEmMemoria resumo, rodape, cabecalho;
    TListaDeLaudos laudos;
    if (!arquivo.GravaArquivo(destino, &grade, 0, &laudos, QString(), &resumo, &rodape, &cabecalho, nullptr,
                              tAvaliando())) {
        std::fprintf(stderr, "%s: não foi possível gravar\n", argv[argc - 1]);
        return 1;
    }
    return 0;
}

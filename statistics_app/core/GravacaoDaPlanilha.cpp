#include "statistics_app/core/GravacaoDaPlanilha.h"

#include "base/core/QvBase.h"
#include "spreadsheet/core/TArquivoOrvan.h"
#include "spreadsheet/core/TGridOrvanDados.h"

namespace {

// The property as the file keeps it: a value for each variable of the sheet. The window keeps the values of names no
// column holds any more (a variable renamed or deleted), where an undo finds them again; written, they would stand
// for a variable the file does not hold, or twice for the one renamed.
tAvaliando avaliandoDaPlanilha(const tAvaliando& Avaliando, const TGridOrvanDados& Grade) {
    tAvaliando r = Avaliando;
    r.CaracteristicasDoAvaliando.clear();
    for (const QString& linha : Avaliando.CaracteristicasDoAvaliando) {
        const int c = IndiceDaVariavelPeloNome(Grade, linha.section(SeparadorNomeValor, 0, 0));
        if (c >= 1 && Grade.ColunaTemVariavel(c)) r.CaracteristicasDoAvaliando << linha;
    }
    return r;
}

} // namespace

bool GravaPlanilhaNativa(const QString& Nome, TGridOrvanDados& Grade, int LaudoAtivo, const TListaDeLaudos& Laudos,
                         const QString& Notas, TEditorDoArquivo* ResumoTecnico, TEditorDoArquivo* Rodape,
                         TEditorDoArquivo* Cabecalho, const QByteArray& BlocoDaPesquisa, const tAvaliando& Avaliando,
                         tObjModalidadeEstatistica* Modalidade, const tEstadoDaJanelaDoOrvan* Janela, QString& Motivo) {
    QByteArray bloco = BlocoDaPesquisa;
    if (bloco.size() < TamanhoDoBlocoDaPesquisa) bloco.append(TamanhoDoBlocoDaPesquisa - bloco.size(), '\0');
    TArquivoOrvan arquivo;
    arquivo.DefineObjetoDaModalidade(Modalidade);
    arquivo.DefineEstadoDaJanela(Janela);
    const bool ok = arquivo.GravaArquivo(Nome, &Grade, LaudoAtivo, &Laudos, Notas, ResumoTecnico, Rodape, Cabecalho,
                                         reinterpret_cast<const uint8_t*>(bloco.constData()),
                                         avaliandoDaPlanilha(Avaliando, Grade));
    Motivo = ok ? QString() : TextoDoErroES(arquivo.ErroES());
    return ok;
}

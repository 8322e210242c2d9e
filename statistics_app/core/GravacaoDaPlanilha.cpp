#include "statistics_app/core/GravacaoDaPlanilha.h"

#include "spreadsheet/core/TArquivoOrvan.h"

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
                                         reinterpret_cast<const uint8_t*>(bloco.constData()), Avaliando);
    Motivo = ok ? QString() : TextoDoErroES(arquivo.ErroES());
    return ok;
}

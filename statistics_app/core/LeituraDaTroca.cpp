#include "statistics_app/core/LeituraDaTroca.h"

#include "spreadsheet/core/TArquivoOrvan.h"

#include <cstring>

bool LeArquivoDeTroca(const QString& Arquivo, TGridOrvanDados& Grade, int& LaudoAtivo, TListaDeLaudos& Laudos,
                      QByteArray& Bloco, tAvaliando& Avaliando) {
    Bloco = QByteArray(TamanhoDoBlocoDaPesquisa, '\0');
    QString notas;
    TArquivoOrvan leitor;
    const bool lido = leitor.LeArquivo(Arquivo, &Grade, LaudoAtivo, &Laudos, notas, nullptr, nullptr, nullptr,
                                       reinterpret_cast<uint8_t*>(Bloco.data()), Avaliando);
    // The processor sends records without a search: a block the reader left without the file's mark is none.
    if (std::memcmp(Bloco.constData() + PosicaoDaMarcaDoBloco, ChaveDoArquivo().data(), ChaveDoArquivo().size()) != 0)
        Bloco.clear();
    return lido;
}

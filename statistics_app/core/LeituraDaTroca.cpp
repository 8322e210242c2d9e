#include "statistics_app/core/LeituraDaTroca.h"

#include "spreadsheet/core/TArquivoOrvan.h"

bool LeArquivoDeTroca(const QString& Arquivo, TGridOrvanDados& Grade, int& LaudoAtivo, TListaDeLaudos& Laudos,
                      QByteArray& Bloco) {
    Bloco = QByteArray(TamanhoDoBlocoDaPesquisa, '\0');
    QString notas;
    TArquivoOrvan leitor;
    return leitor.LeArquivo(Arquivo, &Grade, LaudoAtivo, &Laudos, notas, nullptr, nullptr, nullptr,
                            reinterpret_cast<uint8_t*>(Bloco.data()));
}

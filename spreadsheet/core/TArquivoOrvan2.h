#pragma once
// Spreadsheets of the program's earlier generation (.INF regression, .DCR factors): a numeric sample only,
// read, never written.
#include "spreadsheet/core/TLeituraGravacaoDados.h"

#include <QStringList>
#include <vector>

// What such a file holds, column 0 being the dependent variable. A read that failed part-way holds what came
// before the failure: the lists are as long as what was read.
struct TPlanilhaAntiga {
    bool contagensLidas = false;      // k and n read and within range
    int k = 0;                        // independent variables
    int n = 0;                        // sample elements
    QStringList nomes;                // k + 1 names
    QStringList descricoes;           // k + 1 descriptions
    std::vector<int> casasDecimais;   // k + 1
    std::vector<long double> valores; // n rows of k + 1 values, row by row
    size_t valoresLidos = 0;
    // Bytes of the file after all that its counts describe: damage (bytes put in somewhere shift every value after
    // them), never part of a file that this generation wrote.
    qint64 bytesAlem = 0;
    long double valor(int linha, int coluna) const { return valores[size_t(linha) * size_t(k + 1) + size_t(coluna)]; }
};

// Old DOS characters to Windows-1252, then trailing blanks removed and the text cut to its field.
QString ConverteTextoAntigo(const QByteArray& campo, int largura);

class TArquivoOrvan2 : public TLeituraGravacaoDados {
public:
    bool LeArquivo(const QString& nomeDoArquivo, TGridOrvanDados* grade, int& laudoAtivo, TListaDeLaudos* laudos,
                   QString& notas, TEditorDoArquivo* resumoTecnico, TEditorDoArquivo* rodape,
                   TEditorDoArquivo* cabecalho, uint8_t* blocoDaPesquisa, tAvaliando& avaliando) override;
    bool ArquivoValido(const QString& nomeDoArquivo) override;
    QString DescricaoDoArquivo(const QString& nomeDoArquivo) override;
    void ReportaErro(int codigo, int operacao) override;

    // The file's contents without the grid; false on a read failure or counts the file cannot hold.
    bool LePlanilhaAntiga(const QString& nomeDoArquivo, TPlanilhaAntiga& planilha);

private:
    bool FProgressoAberto = false;
};

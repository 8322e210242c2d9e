#pragma once
// The property under appraisal of the open spreadsheet: the words with which the report states its result and the
// value of each variable, kept with the file. The statistics program holds it in its context and hands it to what
// reads it: the file reader and writer, the regression system, the report items and the dialog that edits it.
#include <QString>
#include <QStringList>
#include <cstdint>

// Names, units and multiplier of the property under appraisal, as the report states its result.
struct tDescricaoDoAvaliando {
    QString NomeDoObjeto;
    QString UnidadeDaDependente;
    QString NomeDoMultiplicador;
    QString UnidadeDoMultiplicador;
    QString NomeDoValorFinal;
    QString UnidadeDoValorFinal;
    int16_t GeneroDoObjeto = 0;
    int16_t PosicaoDaUnidadeDependente = 0;
    int16_t GeneroDoMultiplicador = 0;
    int16_t PosicaoDaUnidadeMultiplicador = 0;
    int16_t GeneroDoValorFinal = 0;
    int16_t PosicaoDaUnidadeValorFinal = 0;
    long double ValorDoMultiplicador = 0;
};

struct tAvaliando {
    tDescricaoDoAvaliando DescricaoDoAvaliando;
    // One "name¨value" line per variable (SeparadorNomeValor between them); a variable without a value keeps its
    // name and the separator.
    QStringList CaracteristicasDoAvaliando;
};

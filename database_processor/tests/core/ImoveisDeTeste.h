#pragma once
// A small data table of properties as the processor opens it: REG_NUM, the selection marks and one column of
// every kind a condition can name, with empty fields, trailing blanks, accents and "_" inside texts.
#include "database_model/core/T_DBF.h"
#include "platform/tabelas/TabelaParadox.h"

#include <QDate>
#include <QStringList>
#include <gtest/gtest.h>

namespace banco_de_teste {

inline const QStringList Titulos = {"Bairro", "Tipo", "Área (m²)", "Quartos", "Data", "Garagem", "Preço m2", "Obs"};
inline const QStringList Nomes = {"ALFA0001", "TAB_0002", "REAL0003", "INTG0004",
                                  "DATA0005", "BOOL0006", "CALC0007", "MEMO0008"};

inline std::vector<TCampoParadox> Campos() {
    using T = TTipoCampoParadox;
    return {{"REG_NUM", T::AutoIncremento, 0}, {"SELECIONADO", T::Logico, 0}, {"ALFA0001", T::Alfa, 30},
            {"TAB_0002", T::Alfa, 20},         {"REAL0003", T::Numero, 0},    {"INTG0004", T::Longo, 0},
            {"DATA0005", T::Data, 0},          {"BOOL0006", T::Logico, 0},    {"CALC0007", T::Numero, 0},
            {"MEMO0008", T::Memo, 10}};
}

inline QVariant nulo() { return {}; }

// Records 1 to 6; record 5 is hidden (not selected).
inline std::vector<TRegistroParadox> Registros() {
    const QVariant n;
    return {
        {n, true, "Centro", "Casa", 150.5, 3, QDate(2024, 1, 10), true, 1000.0, "a"},
        {n, true, "centro", "Apto", 80.0, 2, QDate(2023, 3, 5), false, 2000.0, n},
        {n, true, "Jardim_América", "Casa", 1500.25, 4, n, true, 150.5, n},
        {n, true, n, "Casa", n, 1, QDate(2020, 1, 1), n, n, n},
        {n, false, "Centro  ", "Sala", 200.0, 0, QDate(2024, 12, 31), true, 50.0, n},
        {n, true, "São João", "apto", 95.0, 2, QDate(2022, 6, 15), false, 95.0, n},
    };
}

inline void Cria(const QString& arquivo, const std::vector<TRegistroParadox>& registros = Registros()) {
    QString erro;
    ASSERT_TRUE(TTabelaParadox::Cria(arquivo, Campos(), 1, &erro, &IndiceDaSelecao)) << erro.toStdString();
    TTabelaParadox t;
    ASSERT_TRUE(t.Abre(arquivo, TModoDeAbertura::Exclusivo, &erro)) << erro.toStdString();
    for (const auto& r : registros) ASSERT_TRUE(t.Insere(r, &erro)) << erro.toStdString();
    ASSERT_TRUE(t.Grava(&erro)) << erro.toStdString();
}

} // namespace banco_de_teste

/*
 * Builds a real table on disk and connects a grid to it, so that tests can check the grid against
 * known values and against the files. Prepara fills the table, then hands the data set, columns
 * and display kinds to the grid. ValorGravado closes the table behind the data set, so it belongs
 * after the grid's work.
 */
#pragma once
// A small data table of every column kind the grid draws, made in a temporary folder, with its data set bound
// and the grid's columns given their display kinds. The fourth record has empty number and date fields.
#include "database_processor/core/TDBPlanilhaDados.h"

#include <QDate>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class TabelaDeTeste {
public:
    // A false result leaves d untouched. On success d is given the address of a member, so this
    // object has to outlive its use by d.
    bool Prepara(TDBPlanilhaDados& d) {
        using T = TTipoCampoParadox;
        if (!dir.isValid()) return false;
        arquivo = dir.filePath("IMOVEIS.DB");
        const std::vector<TCampoParadox> campos{
            {"REG_NUM", T::AutoIncremento, 0}, {"SELECIONADO", T::Logico, 0}, {"ALFA0000", T::Alfa, 10},
            {"INTG0001", T::Longo, 0},         {"REAL0002", T::Numero, 0},    {"DATA0003", T::Data, 0},
            {"BOOL0004", T::Logico, 0},        {"MEMO0005", T::Memo, 10},     {"CALC0006", T::Numero, 0}};
        QString erro;
        if (!TTabelaParadox::Cria(arquivo, campos, 1, &erro) ||
            !tabela.Abre(arquivo, TModoDeAbertura::Exclusivo, &erro)) {
            ADD_FAILURE() << erro.toStdString();
            return false;
        }
        for (int i = 0; i < 3; ++i) {
            TRegistroParadox r(campos.size());
            r[1] = true;
            r[2] = QStringLiteral("Casa %1").arg(i);
            // The factor i + 1 keeps the records distinct: 1234567, 2469134 and 3703701 here.
            r[3] = 1234567 * (i + 1);
            r[4] = 1234.5 * (i + 1);
            r[5] = QDate(2024, 3, 9 + i);
            r[6] = i == 1;
            r[7] =
                i == 2 ? QStringLiteral("Um memo longo demais para caber na coluna da grade") : QStringLiteral("Curto");
            r[8] = 2.0 / 3.0;
            if (!tabela.Insere(r, &erro)) return false;
        }
        TRegistroParadox vazio(campos.size());
        vazio[1] = true;
        if (!tabela.Insere(vazio, &erro) || !tabela.Grava(&erro)) return false;
        conjunto.Associa(&tabela, {0, 1, 2, 3});
        d.DefineConjunto(&conjunto);
        d.DefineColunas(Colunas());
        d.CriaAtributos();
        DefineTipos(d);
        return true;
    }
    // The selection mark is second in the table but last here, so positions differ: ALFA0000 is
    // field 2 but column 1.
    static QStringList Colunas() {
        return {"REG_NUM",  "ALFA0000", "INTG0001", "REAL0002",   "DATA0003",
                "BOOL0004", "MEMO0005", "CALC0006", "SELECIONADO"};
    }
    static void DefineTipos(TDBPlanilhaDados& d) {
        d.DefineTipoDoCampo("ALFA0000", teTexto);
        d.DefineTipoDoCampo("INTG0001", teInteiro);
        d.DefineTipoDoCampo("REAL0002", teReal);
        d.DefineTipoDoCampo("DATA0003", teData);
        d.DefineTipoDoCampo("BOOL0004", teCaixaDeSelecao);
        d.DefineTipoDoCampo("MEMO0005", teMemo);
        d.DefineTipoDoCampo("CALC0006", teEquacao);
    }
    // The value as the files hold it (the table is closed first).
    QVariant ValorGravado(int registro, int campo) {
        TTabelaParadox outra;
        QString erro;
        // Prepara opened the table exclusively, so it is released before the shared opening. campo
        // counts the table's fields, not the entries of Colunas.
        tabela.Fecha();
        EXPECT_TRUE(outra.Abre(arquivo, TModoDeAbertura::Compartilhado, &erro)) << erro.toStdString();
        return outra.Registro(registro)[size_t(campo)];
    }

    // Declared first and so destroyed last: the folder goes only after the table in it.
    QTemporaryDir dir;
    QString arquivo;
    TTabelaParadox tabela;
    TConjuntoDeDados conjunto;
};

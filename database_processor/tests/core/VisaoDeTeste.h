/*
 * Builds a real Paradox table on disk and a view that points at it, all in one constructor, so a
 * test only has to declare the object. The order of the steps matters: the table is created and
 * opened, the rows go in, the filter and sort pick the record positions, and the column
 * descriptions come last. The view keeps the address of the table, so it is usable only while the
 * fixture lives.
 */
#pragma once
// A small database in a temporary folder and the view the main window would hand to the writers: four
// records, the one with "x" in ALFA0001 filtered out, sorted by REAL0001 descending (records 3, 1, 4); of the columns
// ALFA0002 is hidden (absent from the visible columns).
#include "base/core/Conversoes.h"
#include "database_processor/core/VisaoDosRegistros.h"
#include "platform/tabelas/TabelaParadox.h"

#include <QDate>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class TBancoDeTeste {
public:
    // Declared first so that it is destroyed last: the table object is gone before the folder is
    // removed.
    QTemporaryDir pasta;
    TTabelaParadox tabela;
    TVisaoDosRegistros visao;

    TBancoDeTeste() {
        // Each row given to insere lists its values in this field order, so a field added here
        // needs a value at the same place in all four rows.
        const std::vector<TCampoParadox> campos = {
            {"REG_NUM", TTipoCampoParadox::Longo, 0},  {"SELECIONADO", TTipoCampoParadox::Logico, 0},
            {"INTG0001", TTipoCampoParadox::Longo, 0}, {"REAL0001", TTipoCampoParadox::Numero, 0},
            {"ALFA0001", TTipoCampoParadox::Alfa, 40}, {"ALFA0002", TTipoCampoParadox::Alfa, 20},
            {"MEMO0001", TTipoCampoParadox::Memo, 10}, {"TAB_0001", TTipoCampoParadox::Alfa, 30},
            {"TAB_0002", TTipoCampoParadox::Alfa, 30}, {"BOOL0001", TTipoCampoParadox::Logico, 0},
            {"DATA0001", TTipoCampoParadox::Data, 0},  {"CALC0001", TTipoCampoParadox::Numero, 0},
        };
        QString erro;
        const QString arquivo = pasta.path() + "/DADOS.DB";
        // EXPECT rather than ASSERT, because ASSERT returns from the function and cannot be used
        // in a constructor; after a failure the remaining steps still run.
        EXPECT_TRUE(TTabelaParadox::Cria(arquivo, campos, 1, &erro)) << erro.toStdString();
        EXPECT_TRUE(tabela.Abre(arquivo, TModoDeAbertura::Exclusivo, &erro)) << erro.toStdString();
        // REG_NUM, SELECIONADO, INTG, REAL, ALFA1, ALFA2, MEMO, TAB1, TAB2, BOOL, DATA, CALC
        insere({1, true, 1500, 2.5, "Casa; térrea", "oculto", "linha 1\r\nlinha 2", "Bom", "Sim", true,
                QDate(2020, 1, 2), 3.0});
        // The empty QVariants leave INTG0001 and DATA0001 without a value, but only in this
        // record, which the filter drops.
        insere({2, true, QVariant(), 1.0, "x", "oculto", "", "Ruim", "Não", false, QVariant(), 0.5});
        insere({3, true, 7, 3.0, "Tab\taqui", "oculto", "a;b\tc", "Outro", "", false, QDate(2021, 12, 31), 2.0});
        insere({4, true, 20, 2.0, "Lote", "oculto", "fim\r", "Bom", "Sim", true, QDate(1999, 7, 4), 1.0});

        const auto filtro =
            TFiltroParadox::Compara("ALFA0001", TFiltroParadox::Operador::Diferente, QVariant(QStringLiteral("x")));
        EXPECT_TRUE(filtro->Prepara(tabela.Campos(), &erro));
        // Fills Registros with zero-based table positions in ascending REAL0001 order: 2.0, 2.5,
        // 3.0, that is records 4, 1, 3.
        EXPECT_TRUE(tabela.Visao(filtro.get(), {"REAL0001"}, visao.Registros, &erro));
        // Reversing equals a descending sort only because the three values differ; equal values
        // would also swap places.
        std::reverse(visao.Registros.begin(), visao.Registros.end()); // REAL descending: 3.0, 2.5, 2.0

        visao.Tabela = &tabela;
        visao.NomeDoBanco = "Imóveis";
        visao.AlturaDaLinha = 20;
        // Sets the four properties common to the columns; the others keep the defaults of
        // TColunaDaVisao until set below.
        auto coluna = [](QString nome, QString titulo, int exibicao, int largura) {
            TColunaDaVisao c;
            c.Nome = nome;
            c.Titulo = titulo;
            c.Exibicao = exibicao;
            c.Largura = largura;
            return c;
        };
        TColunaDaVisao c = coluna("INTG0001", "Área\rtotal", ExibeInteiro, 60);
        c.PontosMilhar = true;
        c.Alinhamento = 1;
        c.Comentario = "m²";
        visao.Colunas.push_back(c);
        // Assigning a whole new column clears the thousands separator, alignment and comment of
        // the previous one.
        c = coluna("REAL0001", "Preço", ExibeReal, 70);
        c.CasasDecimais = 2;
        visao.Colunas.push_back(c);
        visao.Colunas.push_back(coluna("ALFA0001", "Descrição", ExibeTexto, 120));
        visao.Colunas.push_back(coluna("MEMO0001", "Notas;obs", ExibeMemo, 100));
        c = coluna("TAB_0001", "Estado", ExibeTabela, 50);
        c.TipoTabela = "Qualitativa";
        c.NomeTabela = "Estados";
        // Record 3 holds "Outro", which is not among these options.
        c.Opcoes = {{"Bom", 3.0L}, {"Ruim", 1.0L}};
        visao.Colunas.push_back(c);
        c = coluna("TAB_0002", "Piscina", ExibeTabela, 50);
        c.TipoTabela = "Dicotômica";
        c.NomeTabela = "Piscinas";
        c.Opcoes = {{"Sim", 1.0L}};
        visao.Colunas.push_back(c);
        c = coluna("BOOL0001", "Garagem", ExibeCaixa, 50);
        c.LegendaDaCaixa = "tem";
        visao.Colunas.push_back(c);
        c = coluna("DATA0001", "Data", ExibeData, 80);
        visao.Colunas.push_back(c);
        c = coluna("CALC0001", "Calc", ExibeEquacao, 50);
        c.CasasDecimais = 1;
        // The stored CALC0001 values are not the results of this equation: record 1 stores 3.0,
        // while 2.5 * 2 is 5.0.
        c.Equacao = "REAL0001*2";
        visao.Colunas.push_back(c);
    }

private:
    void insere(TRegistroParadox r) {
        QString erro;
        EXPECT_TRUE(tabela.Insere(std::move(r), &erro)) << erro.toStdString();
    }
};

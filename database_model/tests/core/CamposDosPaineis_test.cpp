// The columns of a sheet read from its blocks without panels: names as the panels take them, descriptions,
// widths for a new table, and damaged blocks.
#include "database_model/core/CamposDosPaineis.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/T_DBF.h"
#include "database_model/core/ZqTextoEstrutura.h"

#include <gtest/gtest.h>

namespace {

// The marks « (0xAB) and » (0xBB) that open and close a quoted text in a block. They are made from
// their code points, so they don't depend on how the source file is decoded.
const QString A = QString(QChar(0xAB)), F = QString(QChar(0xBB));

// Builds the ten lines of a data-entry block, with its first line at depth nivel and the
// attributes one blank deeper. The order matters to callers: the width line must stay at index 1,
// because the damaged-block test overwrites it by position. The column name goes in without
// quotes, so an empty coluna leaves a line with a keyword and no value.
QStringList entrada(int nivel, const QString& coluna, int tamanho = 50) {
    const QString n(nivel, QLatin1Char(' '));
    return {n + "ENT.DADOS",
            n + " TAM_MAXIMO " + QString::number(tamanho),
            n + " DIMENSÕES:    8   24  280   21",
            n + " NOME_FONTE  " + A + "Arial" + F,
            n + " tamanho_FONTE  10",
            n + " FT_NEGRITO  0",
            n + " FT_ITALICO  0",
            n + " FT_COR  0",
            n + " NOME_no_DBF  " + coluna,
            n + " VALOR_BASE  " + A + F};
}

// Builds a title block of seven lines. The text sits on the first line, after the keyword, so the
// same helper serves a panel's own TITULO and the S_TITULO that names one item of a group.
QStringList titulo(int nivel, const QString& chave, const QString& texto) {
    const QString n(nivel, QLatin1Char(' '));
    return {n + chave + "  " + A + texto + F,
            n + " DIMENSÕES:    4    2  120   16",
            n + " NOME_FONTE  " + A + "Arial" + F,
            n + " tamanho_FONTE  9",
            n + " FT_NEGRITO  1",
            n + " FT_ITALICO  0",
            n + " FT_COR  0"};
}

// Wraps the lines of one kind of panel in the head, margins, title and frame that the blocks here
// share. COMENTARIO must stay at index 1, since the first test replaces that line by position to
// give a block a comment.
TBlocoDeCampo bloco(const QString& tipo, const QString& nome, const QStringList& linhasDoTipo) {
    QStringList l{"CAMPO  " + tipo, " COMENTARIO  " + A + F, " DIMENSÕES:    10   10  320   60", " TAB_POS:    0"};
    for (const char* m : {"MRG_TITULO  10", "MRG_INTERNA  4", "MRG_COLUNAS  16", "MRG_TOPOBASE  4", "MRG_LINHAS  8",
                          "MRG_DIREITA  10", "MRG_ESQUERDA  15"})
        l << QStringLiteral(" ") + m;
    l += titulo(1, "TITULO", nome);
    l << " SUBLINHADO"
      << "  DIMENSÕES:    4   18  120    1"
      << " MOLDURA"
      << "  DIMENSÕES:    2   20  300   30"
      << " ALINHAMENTO -1";
    l += linhasDoTipo;
    l << "FIM_CAMPO  " + tipo;
    return {l};
}

} // namespace

TEST(PaineisCampos, CadaTipoComSeuNomeESuaDescricao) {
    QStringList grupo{" NUM_COLUNAS 2"};
    // The two items get different widths, 30 and 12, so that the check on the second item can tell
    // a shared description from one read per item.
    grupo += entrada(1, "ALFA0007", 30);
    grupo += titulo(1, "S_TITULO", "Rua");
    grupo += entrada(1, "ALFA0008", 12);
    grupo += titulo(1, "S_TITULO", "Número");
    QStringList selecao{" NUM_COLUNAS 1", " BTN_MULTIPLO  " + A + "Piscina" + F, "  NOME_no_DBF  BOOL0009"};
    QStringList equacao = entrada(1, "CALC0010");
    equacao << " NUM_DECIMAIS 1"
            << " EXP.EQUACAO  " + A + "[Área] * 2" + F;
    QStringList botoes{" TIPO_TABELA  " + A + "Dicotômica" + F, " NUME_TABELA  " + A + "Sim/Não" + F,
                       " NOME_no_DBF  " + A + "TAB_0011" + F, " NUM_COLUNAS 1"};
    for (const char* b : {"Sim", "Não"}) botoes << QStringLiteral(" BTN_EXCLUSIVO  ") + A + b + F;
    // The pairs come in the opposite order to the buttons: the buttons read Sim, Não, while pair 0
    // is Não with 0 and pair 1 is Sim with 1. Matching by position would give Sim the value 0.
    botoes << "  OPÇÃO0 Não"
           << "  VALOROPÇÃO0 0"
           << "  OPÇÃO1 Sim"
           << "  VALOROPÇÃO1 1";
    QStringList real = entrada(1, "REAL0001");
    real << " PTOS_MILHAR 1"
         << " NUM_DECIMAIS 2";
    const QString longo(60, QLatin1Char('t'));
    const std::vector<TBlocoDeCampo> blocos{
        bloco("TEXTO", "Endereço", entrada(1, "ALFA0000", 40)),
        bloco("REAL", "Área", real),
        bloco("CAMPO_COMENTARIO", "Nota", {" ALINH.TEXTO 1", " BEV_INTERNO 0", " BEV_EXTERNO 2", " TIPO-MOLDURA 2"}),
        bloco("LISTA", "Bairro",
              {" TIPO_TABELA  " + A + "Qualitativa" + F, " NUME_TABELA  " + A + longo + F,
               " NOME_no_DBF  " + A + "TAB_0003" + F, " LISTA_TABELADA"}),
        bloco("GTEXTO", "Local", grupo),
        bloco("GSELECAO", "Lazer", selecao),
        bloco("EQUACAO", "Dobro", equacao),
        bloco("BTN_EXCLUSIVO", "Frente", botoes),
    };
    auto comComentario = blocos;
    comComentario[5].Linhas[1] = " COMENTARIO  " + A + "Itens de lazer" + F;
    T_DBF tabela;
    const auto campos = CamposDosBlocos(blocos, tabela);
    ASSERT_EQ(campos.size(), 8u);
    // Eight blocks give eight columns, but not one each: CAMPO_COMENTARIO gives none and GTEXTO
    // gives two. Column 2 is therefore block 3 (LISTA), columns 3 and 4 are the group's items, and
    // from 5 on the two numberings agree again.
    EXPECT_EQ(NomesDosCampos(campos), (QStringList{"ALFA0000", "REAL0001", "TAB_0003", "ALFA0007", "ALFA0008",
                                                   "BOOL0009", "CALC0010", "TAB_0011"}));
    // The table passed in receives the same columns in the same order, so the list and the table
    // can be used side by side.
    EXPECT_EQ(tabela.NomesDosCampos(), NomesDosCampos(campos));
    EXPECT_EQ(campos[0].Estrutura.TipoEstrutura, TEstruturaDoCampo::teTexto);
    EXPECT_EQ(campos[0].Estrutura.Tamanho, 40);
    EXPECT_EQ(campos[0].Titulo, QStringLiteral("Endereço"));
    EXPECT_EQ(campos[1].Estrutura.TipoEstrutura, TEstruturaDoCampo::teReal);
    EXPECT_TRUE(campos[1].Estrutura.PontosMilhar);
    EXPECT_EQ(campos[1].Estrutura.CasasDecimais, 2);
    // An option table's name is kept whole: a cut name would name another table or none.
    EXPECT_EQ(campos[2].Estrutura.NomeTabela, longo);
    EXPECT_EQ(campos[2].Estrutura.TipoTabela, QStringLiteral("Qualitativa"));
    // A group shares one description, with the first item's width, and titles each item under the group.
    EXPECT_EQ(campos[3].Titulo, QStringLiteral("Local\rRua"));
    EXPECT_EQ(campos[4].Titulo, QStringLiteral("Local\rNúmero"));
    EXPECT_EQ(campos[4].Estrutura.Tamanho, 30);
    EXPECT_EQ(campos[5].Estrutura.TipoEstrutura, TEstruturaDoCampo::teCaixaSelecao);
    EXPECT_EQ(campos[5].Titulo, QStringLiteral("Lazer\rPiscina"));
    EXPECT_EQ(campos[5].LegendaDaCaixa, QStringLiteral("Piscina"));
    EXPECT_EQ(campos[6].Equacao, QStringLiteral("[Área] * 2"));
    EXPECT_TRUE(campos[0].Equacao.isEmpty());
    // The buttons' captions in their order, each with the value of its pair whatever the pairs' order.
    EXPECT_EQ(campos[7].Opcoes, (tTabelaDeOpcoes{{"Sim", 1}, {"Não", 0}}));
    EXPECT_TRUE(campos[2].Opcoes.empty());
    // The overload without a table reads the same blocks, for callers that need just the
    // descriptions.
    EXPECT_EQ(CamposDosBlocos(comComentario)[5].Comentario, QStringLiteral("Itens de lazer"));
    EXPECT_TRUE(campos[5].Comentario.isEmpty());

    const auto colunas = ColunasDosCampos(campos);
    ASSERT_EQ(colunas.size(), 8u);
    EXPECT_EQ(colunas[0].Largura, 40);
    // A width is given for text columns, not for a real one: REAL0001 has TAM_MAXIMO 50 in its
    // block and still comes out as 0.
    EXPECT_EQ(colunas[1].Largura, 0);
    EXPECT_EQ(colunas[4].Largura, 30);
}

// A stored name that another control already holds is not taken: the second control keeps its generated
// name, so that the two never write one column, and the sheet's check then finds the mismatch.
TEST(PaineisCampos, NomeGravadoJaUsadoFicaComONomeGerado) {
    const std::vector<TBlocoDeCampo> blocos{bloco("TEXTO", "A", entrada(1, "ALFA0005")),
                                            bloco("TEXTO", "B", entrada(1, "ALFA0005")),
                                            bloco("TEXTO", "C", entrada(1, ""))};
    // B asks for ALFA0005, which A holds, and ends with ALFA0001; C stores no name and ends with
    // ALFA0002. ALFA0000 is not handed to B, although no control in the result has it.
    const auto campos = CamposDosBlocos(blocos);
    EXPECT_EQ(NomesDosCampos(campos), (QStringList{"ALFA0005", "ALFA0001", "ALFA0002"}));
}

TEST(PaineisCampos, BlocoDanificadoTerminaALeitura) {
    QStringList ruim = entrada(1, "ALFA0000");
    // Index 1 is the width line of entrada(); x is no number, so the reading must stop with the
    // exception instead of going on with a made-up width.
    ruim[1] = "  TAM_MAXIMO x";
    EXPECT_THROW(CamposDosBlocos({bloco("TEXTO", "A", ruim)}), EEstruturaInvalida);
    // A text panel without its data-entry block.
    EXPECT_THROW(CamposDosBlocos({bloco("TEXTO", "A", {})}), EEstruturaInvalida);
    // An unknown kind holds no column.
    EXPECT_TRUE(CamposDosBlocos({bloco("OUTRO", "A", entrada(1, "ALFA0000"))}).empty());
}

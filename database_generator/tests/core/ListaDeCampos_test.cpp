/*
 * Checks how a list of fields is read from text: one field a line, with tabs between type, title,
 * comment and key=value options. A whole list goes through LeListaDeCampos and the resulting
 * fields are looked into. Lines that must be refused go one by one through LeLinhaDaListaDeCampos,
 * whose reasons LeListaDeCampos then repeats with the line number in front.
 */
#include "database_generator/core/ZqListaDeCampos.h"

#include "database_model/core/ZqTextoEstrutura.h"

#include <gtest/gtest.h>

TEST(ListaDeCampos, LinhasAceitas) {
    std::vector<TCampoDaLista> campos;
    QString erro;
    // The text mixes CR LF, LF and a last line with no end, and its empty second line gives no
    // field: six lines, five fields. Where there is no comment its column stays empty, since the
    // options are only looked for after it.
    ASSERT_TRUE(LeListaDeCampos(QStringLiteral("TEXTO\tEndereço\tRua e número\ttamanho=60\r\n"
                                               "\n"
                                               "GREAL\tÁreas\t\titens=Terreno,Construída\tdecimais=2\tcolunas=2\n"
                                               "CAMPO_COMENTARIO\tLinha 1\\nLinha\\t2 \\\\ fim\n"
                                               "LISTA\tPadrão\t\ttabela=Padrões\ttipo=Q\titens=Baixo,Alto\n"
                                               "EQUACAO\tValor m²\t\tequacao=[Valor]/[Área]\tmilhar=1"),
                                campos, &erro))
        << erro.toStdString();
    ASSERT_EQ(campos.size(), 5u);
    EXPECT_EQ(campos[0].Tipo, tpTexto);
    EXPECT_EQ(campos[0].Titulo, QStringLiteral("Endereço"));
    EXPECT_EQ(campos[0].Comentario, QStringLiteral("Rua e número"));
    EXPECT_EQ(campos[0].Inteiro(QStringLiteral("tamanho"), 0), 60);
    EXPECT_EQ(campos[1].Tipo, tpGrupoReal);
    EXPECT_EQ(campos[1].Itens(), (QStringList{QStringLiteral("Terreno"), QStringLiteral("Construída")}));
    EXPECT_EQ(campos[1].Inteiro(QStringLiteral("colunas"), 1), 2);
    // The GREAL line has no milhar, so the default passed by the caller, 7, comes back.
    EXPECT_EQ(campos[1].Inteiro(QStringLiteral("milhar"), 7), 7);
    EXPECT_EQ(campos[2].Tipo, tpComentario);
    // The reader gets a backslash followed by n, t or another backslash, and turns each pair into
    // a line break, a tab or one backslash. A title can so hold the very characters that end lines
    // and columns.
    EXPECT_EQ(campos[2].Titulo, QStringLiteral("Linha 1\nLinha\t2 \\ fim"));
    EXPECT_EQ(campos[3].Opcoes.value(QStringLiteral("tabela")), QStringLiteral("Padrões"));
    EXPECT_EQ(campos[4].Opcoes.value(QStringLiteral("equacao")), QStringLiteral("[Valor]/[Área]"));
}

TEST(ListaDeCampos, LinhasRecusadas) {
    // A title of blanks counts as empty, and type names are compared with their case, so "texto"
    // is unknown. A known key is still refused on a type it does not serve, as decimais on TEXTO.
    const struct {
        const char* linha;
        const char* motivo;
    } casos[] = {
        {"TEXTO", "faltam o tipo e o título"},
        {"TEXTO\t  ", "título vazio"},
        {"GINDEXADO\tÍndice", "tipo desconhecido: GINDEXADO"},
        {"texto\tNome", "tipo desconhecido: texto"},
        {"TEXTO\tNome\t\ttamanho", "opção sem chave=valor: tamanho"},
        {"TEXTO\tNome\t\tlargura=3", "chave desconhecida: largura"},
        {"TEXTO\tNome\t\tdecimais=2", "a chave decimais não serve para TEXTO"},
        {"MEMO\tNotas\t\tlinhas=muitas", "valor não inteiro: linhas=muitas"},
        {"LISTA\tPadrão\t\ttipo=X", "tipo de tabela deve ser Q ou D: tipo=X"},
        {"TEXTO\tNome\t\ttamanho=3\ttamanho=4", "chave repetida: tamanho"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linha);
        QString erro;
        EXPECT_FALSE(LeLinhaDaListaDeCampos(QString::fromUtf8(c.linha), &erro));
        EXPECT_EQ(erro, QString::fromUtf8(c.motivo));
    }
    std::vector<TCampoDaLista> campos;
    QString erro;
    EXPECT_FALSE(LeListaDeCampos(QStringLiteral("TEXTO\tA\n\nDATA\tB\t\tdata=x"), campos, &erro));
    EXPECT_EQ(erro, QStringLiteral("linha 3: valor não inteiro: data=x"));
    EXPECT_TRUE(campos.empty());
}

// Whole records through the processor's private clipboard format, without the clipboard: the bytes a copy
// makes, the lines a paste reads and what the paste leaves in the table, read back by a second table.
#include "database_processor/core/AreaDeTransferenciaDoKRQ.h"

#include "base/core/GravadorMensagens.h"
#include "database_model/core/T_DBF.h"
#include "database_processor/core/EdicaoDeRegistros.h"
#include "database_processor/tests/TabelaDeTeste.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using T = TTipoCampoParadox;

class AreaDeTransferenciaDoKRQ : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(t.Prepara(d)); }
    // The record of that REG_NUM as the files hold it.
    TRegistroParadox gravado(TTabelaParadox& tabela, const QString& arquivo, int numero) {
        tabela.Fecha();
        TTabelaParadox outra;
        QString erro;
        EXPECT_TRUE(outra.Abre(arquivo, TModoDeAbertura::Compartilhado, &erro)) << erro.toStdString();
        for (int i = 0; i < outra.NumeroDeRegistros(); ++i)
            if (outra.Registro(i)[0].toInt() == numero) return outra.Registro(i);
        ADD_FAILURE() << "REG_NUM " << numero << " not found";
        return {};
    }

    // Another database's table at the path, open, its data set bound with no record.
    void outraTabela(const QString& arquivo, const std::vector<TCampoParadox>& campos, TTabelaParadox& outra,
                     TConjuntoDeDados& destino) {
        QString erro;
        ASSERT_TRUE(TTabelaParadox::Cria(arquivo, campos, 1, &erro)) << erro.toStdString();
        ASSERT_TRUE(outra.Abre(arquivo, TModoDeAbertura::Exclusivo, &erro)) << erro.toStdString();
        destino.Associa(&outra, {});
    }

    TabelaDeTeste t;
    TDBPlanilhaDados d;
};

TEST_F(AreaDeTransferenciaDoKRQ, IdaEVoltaComQuebraDeLinhaEIgualNoValor) {
    TConjuntoDeDados& dados = t.conjunto;
    ASSERT_TRUE(LocalizaNumero(dados, 2));
    ASSERT_TRUE(dados.DefineTexto("ALFA0000", "a=b=c"));
    ASSERT_TRUE(dados.DefineTexto("MEMO0005", "primeira\r\nsegunda"));
    ASSERT_TRUE(dados.Grava());
    d.DefineTituloDoCampo("ALFA0000", "Endereço\rdo imóvel");
    const QStringList campos = CamposDaCopia(false, d, t.tabela);
    ASSERT_EQ(campos.size(), 9); // every field, REG_NUM and SELECIONADO included
    const TCopiaDeRegistro c = CopiaDoRegistro(dados, campos, d);

    const QByteArray privado = c.BytesDoPrivado();
    EXPECT_TRUE(privado.contains(QByteArray("[ALFA0000]=a=b=c\r\n")));
    EXPECT_TRUE(privado.contains(QByteArray("[MEMO0005]=primeira\xA8\xACsegunda\r\n")));
    EXPECT_TRUE(privado.contains(QByteArray("[REAL0002]=2469\r\n")));
    EXPECT_TRUE(privado.startsWith("[REG_NUM]=2\r\n[SELECIONADO]=True\r\n"));
    EXPECT_TRUE(privado.endsWith("\r\n"));
    EXPECT_EQ(privado.count('\n'), 9);
    // Neither format carries a terminating zero.
    EXPECT_FALSE(privado.contains('\0'));
    const QByteArray texto = c.BytesDoTexto();
    EXPECT_FALSE(texto.contains('\0'));
    const QStringList entradas = c.Texto.split('\t');
    ASSERT_EQ(entradas.size(), 9);
    for (const QString& e : entradas) EXPECT_FALSE(e.isEmpty());
    EXPECT_FALSE(c.Texto.endsWith('\t'));
    EXPECT_TRUE(entradas.contains(QString::fromUtf8("Endereço\u00A8do imóvel=a=b=c")));

    // Pasted as a new record: every value comes back, the line break included; REG_NUM is the new record's own.
    ASSERT_TRUE(InsereRegistroNovo(dados));
    EXPECT_EQ(ColaRegistro(dados, LinhasDoBloco(privado)), 8);
    EXPECT_EQ(dados.Estado(), TConjuntoDeDados::Insercao); // not posted
    ASSERT_TRUE(dados.Grava());
    const TRegistroParadox origem = t.tabela.Registro(dados.Posicoes()[1]);
    const TRegistroParadox novo = gravado(t.tabela, t.arquivo, 5);
    ASSERT_EQ(novo.size(), origem.size());
    EXPECT_EQ(novo[0].toInt(), 5);
    for (size_t i = 1; i < novo.size(); ++i) EXPECT_EQ(novo[i], origem[i]) << "field " << i;
    EXPECT_EQ(novo[7].toString(), "primeira\r\nsegunda");
}

TEST_F(AreaDeTransferenciaDoKRQ, ColarEmBancoSemAlgunsCampos) {
    TConjuntoDeDados& dados = t.conjunto;
    ASSERT_TRUE(LocalizaNumero(dados, 1));
    const TCopiaDeRegistro c = CopiaDoRegistro(dados, CamposDaCopia(false, d, t.tabela), d);
    // Another database: only some of the same names, one of its own, a narrower text column.
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("OUTRO.DB");
    const std::vector<TCampoParadox> campos{{"REG_NUM", T::AutoIncremento, 0},
                                            {"SELECIONADO", T::Logico, 0},
                                            {"REAL0002", T::Numero, 0},
                                            {"ALFA0000", T::Alfa, 3},
                                            {"ALFA0099", T::Alfa, 20}};
    TTabelaParadox outra;
    TConjuntoDeDados destino;
    outraTabela(arquivo, campos, outra, destino);
    ASSERT_TRUE(InsereRegistroNovo(destino));
    QString erro;
    // SELECIONADO and REAL0002 taken; "Casa 0" is wider than 3 and skipped; the rest is not in the table.
    EXPECT_EQ(ColaRegistro(destino, LinhasDoBloco(c.BytesDoPrivado())), 2);
    ASSERT_TRUE(destino.Grava(&erro)) << erro.toStdString();
    const TRegistroParadox r = gravado(outra, arquivo, 1);
    EXPECT_TRUE(r[1].toBool());
    EXPECT_DOUBLE_EQ(r[2].toDouble(), 1234.5);
    EXPECT_FALSE(r[3].isValid());
    EXPECT_FALSE(r[4].isValid());
}

TEST_F(AreaDeTransferenciaDoKRQ, CopiaDaPlanilhaComColunaOculta) {
    TConjuntoDeDados& dados = t.conjunto;
    d.DefineColunas({"REG_NUM", "INTG0001", "MEMO0005", "CAMPO_SUMIDO"});
    ASSERT_TRUE(LocalizaNumero(dados, 3));
    const TCopiaDeRegistro c = CopiaDoRegistro(dados, CamposDaCopia(true, d, t.tabela), d);
    EXPECT_EQ(c.Linhas,
              (QStringList{"[REG_NUM]=3", "[INTG0001]=3703701",
                           QString::fromUtf8("[MEMO0005]=Um memo longo demais para caber na coluna da grade")}));
    // Pasted over another record, only the visible fields change.
    ASSERT_TRUE(LocalizaNumero(dados, 1));
    EXPECT_EQ(ColaRegistro(dados, c.Linhas), 2);
    ASSERT_TRUE(dados.Grava());
    const TRegistroParadox r = gravado(t.tabela, t.arquivo, 1);
    EXPECT_EQ(r[2].toString(), "Casa 0");
    EXPECT_EQ(r[3].toInt(), 3703701);
    EXPECT_EQ(r[7].toString(), "Um memo longo demais para caber na coluna da grade");
}

// The whole record carries every field, a hidden one too; a paste limited to the visible fields leaves the
// others as they were.
TEST_F(AreaDeTransferenciaDoKRQ, RegistroInteiroEColagemDosVisiveis) {
    TConjuntoDeDados& dados = t.conjunto;
    d.DefineColunas({"REG_NUM", "ALFA0000"});
    ASSERT_TRUE(LocalizaNumero(dados, 3));
    const TCopiaDeRegistro inteiro = CopiaDoRegistro(dados, CamposDaCopia(false, d, t.tabela), d);
    EXPECT_EQ(inteiro.Linhas.size(), qsizetype(t.tabela.Campos().size()));
    EXPECT_TRUE(inteiro.Linhas.contains("[INTG0001]=3703701"));
    ASSERT_TRUE(LocalizaNumero(dados, 1));
    const QStringList visiveis{"ALFA0000"};
    EXPECT_EQ(ColaRegistro(dados, inteiro.Linhas, &visiveis), 1);
    EXPECT_EQ(dados.Valor(0, "ALFA0000").toString(), "Casa 2");
    EXPECT_EQ(dados.Valor(0, "INTG0001").toInt(), 1234567);
    EXPECT_GT(ColaRegistro(dados, inteiro.Linhas), 1);
    EXPECT_EQ(dados.Valor(0, "INTG0001").toInt(), 3703701);
}

TEST_F(AreaDeTransferenciaDoKRQ, LinhasDoFormato) {
    struct Caso {
        const char* linha;
        const char* campo;
        const char* valor;
    } casos[] = {
        {"[A]=x=y", "A", "x=y"},
        {"[A]=", "A", ""},
        {"[A]", "A", ""},
        {"[A]B]=1", "A", "1"},
        {"sem colchete=1", "", "1"},
        {"]A[=1", "", "1"},
        {"[A]=um\xC2\xA8\xC2\xAC"
         "dois",
         "A", "um\r\ndois"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha);
        const TLinhaDeRegistro l = LeLinhaDeRegistro(QString::fromUtf8(c.linha));
        EXPECT_EQ(l.Campo, QString::fromUtf8(c.campo));
        EXPECT_EQ(l.Valor, QString::fromUtf8(c.valor));
    }
    // A block from elsewhere may end with a zero and lack the last line's end.
    EXPECT_EQ(LinhasDoBloco(QByteArray("[A]=1\r\n[B]=2\0", 13)), (QStringList{"[A]=1", "[B]=2"}));
}

TEST_F(AreaDeTransferenciaDoKRQ, BlocoDanificadoSoMudaOEstado) {
    TConjuntoDeDados& dados = t.conjunto;
    ASSERT_TRUE(LocalizaNumero(dados, 1));
    EXPECT_EQ(ColaRegistro(dados, {"lixo", "[]=3", "[REG_NUM]=77", "[INTG0001]=não é número"}), 0);
    EXPECT_EQ(dados.Estado(), TConjuntoDeDados::Edicao);
    EXPECT_EQ(dados.Valor(0, "REG_NUM").toInt(), 1);
    EXPECT_EQ(dados.Valor(0, "INTG0001").toInt(), 1234567);
}

TEST_F(AreaDeTransferenciaDoKRQ, PerguntaAntesDeColarSobreRegistroPreenchido) {
    TConjuntoDeDados& dados = t.conjunto;
    const QStringList colunas = TabelaDeTeste::Colunas();
    ASSERT_TRUE(LocalizaNumero(dados, 1));
    EXPECT_FALSE(RegistroVazio(dados, colunas));
    ASSERT_TRUE(InsereRegistroNovo(dados));
    // SELECIONADO is not a grid column; the new record counts as empty.
    QStringList daGrade = colunas;
    daGrade.removeAll("SELECIONADO");
    EXPECT_TRUE(RegistroVazio(dados, daGrade));
    EXPECT_FALSE(RegistroVazio(dados, colunas));
    struct Caso {
        bool vazio;
        int resposta;
        bool cola;
        int perguntas;
    } casos[] = {{true, mrNo, true, 0}, {false, mrYes, true, 1}, {false, mrNo, false, 1}, {false, mrCancel, false, 1}};
    for (const Caso& c : casos) {
        TGravadorMensagens m({c.resposta});
        EXPECT_EQ(ConfirmaColagemSobreRegistro(c.vazio), c.cola);
        ASSERT_EQ(m.Mensagens.size(), c.perguntas);
        if (c.perguntas) {
            EXPECT_EQ(m.Mensagens[0].TextoSimples,
                      "Deseja colar os dados da área de transferência sobre os dados deste registro?");
        }
    }
}

// The plain-text copy gives each line its title: values may hold tabs and equals signs, titles equals signs and
// line breaks; once an entry does not pair, the titles after it are unknown.
TEST_F(AreaDeTransferenciaDoKRQ, TitulosDaCopiaEmTexto) {
    const QString quebra = QString(QChar(0xA8));
    struct Caso {
        const char* nome;
        QStringList linhas;
        QString texto;
        QStringList titulos;
    } casos[] = {
        {"simples", {"[A]=1", "[B]=x"}, "Título A=1\tTítulo B=x", {"Título A", "Título B"}},
        {"tab e igual no valor", {"[A]=a\tb=c", "[B]=2"}, "T1=a\tb=c\tT2=2", {"T1", "T2"}},
        {"igual no título", {"[A]=1", "[B]=y=1"}, "x=y=1\tz=y=1", {"x=y", "z"}},
        {"quebra no título", {"[INTG0008]=2"}, "Vagas" + quebra + "Coberta=2", {"Vagas\rCoberta"}},
        {"valor vazio", {"[A]=", "[B]=3"}, "T1=\tT2=3", {"T1", "T2"}},
        {"sem texto", {"[A]=1"}, "", {""}},
        {"entrada que não casa", {"[A]=1", "[B]=2", "[C]=3"}, "T1=1\tT2=9\tT3=3", {"T1", "", ""}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::vector<TCampoCopiado> r = CamposCopiados(c.linhas, c.texto);
        ASSERT_EQ(r.size(), size_t(c.titulos.size()));
        for (size_t i = 0; i < r.size(); ++i) EXPECT_EQ(r[i].Titulo, c.titulos[qsizetype(i)]) << i;
    }
}

// A record pasted into a database of another structure fills a field only when the title and the kind agree: a
// column name is the field's place and kind in its own database, not what it means.
TEST_F(AreaDeTransferenciaDoKRQ, ColagemPeloTituloEPeloTipo) {
    TConjuntoDeDados& dados = t.conjunto;
    const std::pair<const char*, const char*> titulos[] = {
        {"ALFA0000", "Endereço"}, {"INTG0001", "Quartos"}, {"REAL0002", "Área"}, {"DATA0003", "Data"},
        {"BOOL0004", "Garagem"},  {"MEMO0005", "Notas"},   {"CALC0006", "Total"}};
    for (const auto& [campo, titulo] : titulos) d.DefineTituloDoCampo(campo, QString::fromUtf8(titulo));
    ASSERT_TRUE(LocalizaNumero(dados, 1));
    const TCopiaDeRegistro c = CopiaDoRegistro(dados, CamposDaCopia(false, d, t.tabela), d);

    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("CASAS.DB");
    const std::vector<TCampoParadox> campos{{"REG_NUM", T::AutoIncremento, 0}, {"SELECIONADO", T::Logico, 0},
                                            {"ALFA0000", T::Alfa, 20},         {"REAL0001", T::Numero, 0},
                                            {"REAL0002", T::Numero, 0},        {"REAL0003", T::Numero, 0},
                                            {"MEMO0005", T::Memo, 10}};
    TTabelaParadox outra;
    TConjuntoDeDados destino;
    outraTabela(arquivo, campos, outra, destino);
    QString erro;
    TDBPlanilhaDados grade;
    grade.DefineConjunto(&destino);
    grade.DefineColunas({"REG_NUM", "ALFA0000", "REAL0001", "REAL0002", "REAL0003", "MEMO0005"});
    grade.CriaAtributos();
    // "Área" sits in another column here; REAL0002, the copied "Área"'s column, means "Valor"; "Quartos" is a real
    // here and a whole number there.
    grade.DefineTituloDoCampo("ALFA0000", "Endereço");
    grade.DefineTituloDoCampo("REAL0001", "Área");
    grade.DefineTituloDoCampo("REAL0002", "Valor");
    grade.DefineTituloDoCampo("REAL0003", "Quartos");
    grade.DefineTituloDoCampo("MEMO0005", "Notas");

    const TColagemDeRegistro colagem =
        ColagemNoBanco(CamposCopiados(LinhasDoBloco(c.BytesDoPrivado()), c.Texto), outra, grade);
    EXPECT_EQ(colagem.Campos, 3);
    EXPECT_EQ(colagem.Deixados, (QStringList{"Quartos", "Data", "Garagem", "Total"}));
    ASSERT_TRUE(InsereRegistroNovo(destino));
    ColaRegistro(destino, colagem.Linhas);
    ASSERT_TRUE(destino.Grava(&erro)) << erro.toStdString();
    const TRegistroParadox r = gravado(outra, arquivo, 1);
    EXPECT_TRUE(r[1].toBool());
    EXPECT_EQ(r[2].toString(), "Casa 0");
    EXPECT_DOUBLE_EQ(r[3].toDouble(), 1234.5);
    EXPECT_FALSE(r[4].isValid()); // "Valor" takes nothing
    EXPECT_FALSE(r[5].isValid());
    EXPECT_EQ(r[6].toString(), "Curto");

    // The same structure leaves nothing behind and asks nothing.
    const TColagemDeRegistro mesma = ColagemNoBanco(CamposCopiados(c.Linhas, c.Texto), t.tabela, d);
    EXPECT_TRUE(mesma.Deixados.isEmpty());
    EXPECT_EQ(mesma.Linhas.size(), c.Linhas.size());
    TGravadorMensagens nada;
    EXPECT_TRUE(ConfirmaColagemEmOutraEstrutura(mesma));
    EXPECT_TRUE(nada.Mensagens.isEmpty());
}

// Fields left behind are named before anything is pasted, and only Yes pastes; a record of which no field fits is
// said and not pasted at all.
TEST_F(AreaDeTransferenciaDoKRQ, ColagemQueDeixaCamposPergunta) {
    TColagemDeRegistro colagem;
    colagem.Deixados = {"Bairro", "Terreno (m²)"};
    colagem.Campos = 1;
    for (const auto& [resposta, cola] : {std::pair{mrYes, true}, std::pair{mrNo, false}}) {
        TGravadorMensagens m({resposta});
        EXPECT_EQ(ConfirmaColagemEmOutraEstrutura(colagem), cola);
        ASSERT_EQ(m.Mensagens.size(), 1);
        EXPECT_TRUE(m.Mensagens[0].TextoSimples.contains("     Bairro\r\n     Terreno (m²)\r\n"));
        EXPECT_TRUE(m.Mensagens[0].TextoSimples.endsWith("Deseja colar os demais campos?"));
    }
    colagem.Campos = 0;
    TGravadorMensagens m({mrYes});
    EXPECT_FALSE(ConfirmaColagemEmOutraEstrutura(colagem));
    ASSERT_EQ(m.Mensagens.size(), 1);
    EXPECT_TRUE(m.Mensagens[0].TextoSimples.endsWith("Nada foi colado."));
}

} // namespace

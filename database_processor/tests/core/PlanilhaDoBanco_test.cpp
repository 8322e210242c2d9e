// The data grid's rules without a window: cell texts by kind, bands, check boxes, Enter, Delete, the data set
// and the rich-text copy, over a small table made in a temporary folder.
#include "database_processor/core/TDBPlanilhaDados.h"

#include "database_model/core/CamposDosPaineis.h"
#include "database_model/core/T_DBF.h"
#include "database_processor/tests/TabelaDeTeste.h"

#include <gtest/gtest.h>

namespace {

class PlanilhaDoBanco : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(t.Prepara(d)); }
    QVariant valorGravado(int registro, int campo) { return t.ValorGravado(registro, campo); }

    TabelaDeTeste t;
    TConjuntoDeDados& conjunto = t.conjunto;
    TDBPlanilhaDados d;
};

TEST_F(PlanilhaDoBanco, TextoDaCelulaPorTipo) {
    d.DefinePontosMilharDoCampo("INTG0001", true);
    d.DefineCasasDecimaisDoCampo("REAL0002", 1);
    d.DefineFormatoDataDoCampo("DATA0003", 2);
    struct Caso {
        int coluna, linha;
        const char* texto;
    } casos[] = {
        {1, 0, "Casa 0"},                 // text
        {2, 1, "2.469.134"},              // integer with thousands
        {3, 2, "3703,5"},                 // real, one decimal, no thousands
        {4, 0, "mar/2024"},               // date as month/year
        {7, 0, "0,67"},                   // equation: real with the default two decimals
        {8, 0, ""},                       // SELECIONADO shows nothing
        {2, 3, ""},                       // an empty integer is an empty cell, not "0"
        {3, 3, ""},                       // an empty real is not "0,00"
        {4, 3, ""},                       // an empty date is not a date of 1899
        {7, 3, ""},          {0, 2, "3"}, // REG_NUM numbered by the table
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "coluna " << c.coluna << " linha " << c.linha);
        EXPECT_EQ(d.TextoDaCelula(c.coluna, c.linha), QString::fromUtf8(c.texto));
    }
    // A value that cannot be read as its kind draws nothing.
    EXPECT_EQ(d.TextoDaCelula("INTG0001", QVariant(QStringLiteral("doze"))), QString());
    EXPECT_EQ(d.TextoDaCelula("DATA0003", QVariant(QStringLiteral("ontem"))), QString());
    // Without attributes the field's own text shows.
    d.EsvaziaAtributos();
    EXPECT_EQ(d.TextoDaCelula(2, 1), QStringLiteral("2469134"));
}

TEST_F(PlanilhaDoBanco, AtributosSemRegistroDaoOsValoresDaGrade) {
    EXPECT_EQ(d.TipoDoCampo("NADA"), teSemAtributos);
    EXPECT_EQ(d.TituloDoCampo("NADA"), QStringLiteral("NADA"));
    EXPECT_EQ(d.CasasDecimaisDoCampo("NADA"), 2);
    EXPECT_FALSE(d.PontosMilharDoCampo("NADA"));
    EXPECT_EQ(d.ComentarioDoCampo("NADA"), QString());
    d.DefineTituloDoCampo("NADA", "x"); // setters on a field without attributes do nothing
    EXPECT_EQ(d.TituloDoCampo("NADA"), QStringLiteral("NADA"));
    // Numbers are right-aligned by default, texts left.
    EXPECT_EQ(d.AlinhamentoDoCampo("REAL0002"), alDireita);
    EXPECT_EQ(d.AlinhamentoDoCampo("ALFA0000"), alEsquerda);
    // Attribute fonts and colours count only with the special format.
    d.DefineCorDoCampo("ALFA0000", Qt::yellow);
    EXPECT_EQ(d.CorDoCampo("ALFA0000"), d.Color);
    d.UsarFormatoEspecial = true;
    EXPECT_EQ(d.CorDoCampo("ALFA0000"), QColor(Qt::yellow));
    // Options only for a list field.
    EXPECT_FALSE(d.DefineOpcoesDoCampo("ALFA0000", {"a", "b"}));
    EXPECT_TRUE(d.OpcoesDoCampo("ALFA0000").isEmpty());
    d.DefineTipoDoCampo("ALFA0000", teTabelaDeOpcoes);
    EXPECT_TRUE(d.DefineOpcoesDoCampo("ALFA0000", {"a", "b"}));
    EXPECT_EQ(d.OpcoesDoCampo("ALFA0000"), QStringList({"a", "b"}));
}

TEST_F(PlanilhaDoBanco, CamposDosPaineisDaoTipoTituloEFormato) {
    TCampoDoPainel c;
    c.Nome = "REAL0002";
    c.Titulo = "Área\rconstruída";
    c.Estrutura.TipoEstrutura = TEstruturaDoCampo::teReal;
    c.Estrutura.CasasDecimais = 3;
    c.Estrutura.PontosMilhar = true;
    TCampoDoPainel caixa;
    caixa.Nome = "BOOL0004";
    caixa.Estrutura.TipoEstrutura = TEstruturaDoCampo::teCaixaSelecao;
    c.Comentario = "Em m²";
    TCampoDoPainel lista("Padrão", "ALFA0000", {});
    lista.Estrutura.TipoEstrutura = TEstruturaDoCampo::teTabela;
    lista.Opcoes = {{"Bom", 1}, {"Ruim", 0}};
    d.AplicaCamposDosPaineis({c, caixa, lista});
    EXPECT_EQ(d.ComentarioDoCampo("REAL0002"), QStringLiteral("Em m²"));
    EXPECT_EQ(d.OpcoesDoCampo("ALFA0000"), QStringList({"Bom", "Ruim"}));
    EXPECT_EQ(d.TipoDoCampo("REAL0002"), teReal);
    EXPECT_EQ(d.TituloDoCampo("REAL0002"), QStringLiteral("Área\rconstruída"));
    EXPECT_EQ(d.TextoDaCelula(3, 1), QStringLiteral("2.469,000"));
    EXPECT_EQ(d.TipoDoCampo("BOOL0004"), teCaixaDeSelecao);
}

// An equation column shows its result with two decimals whatever its panel's edit has (ten decimals when the panel
// was never given any), and its automatic width is measured by the same; its thousands points are the panel's.
TEST_F(PlanilhaDoBanco, EquacaoMostraDuasCasasQualquerQueSejaOPainel) {
    const QString valor = d.TextoDaCelula(7, 0);
    ASSERT_EQ(valor, QStringLiteral("0,67"));
    const struct {
        int casas;
        bool milhar;
    } paineis[] = {{10, false}, {10, true}, {0, false}, {4, true}, {2, false}};
    for (const auto& p : paineis) {
        SCOPED_TRACE(testing::Message() << p.casas << " casas, milhar " << p.milhar);
        TCampoDoPainel c("Total", "CALC0006", {});
        c.Estrutura.TipoEstrutura = TEstruturaDoCampo::teEquacao;
        c.Estrutura.CasasDecimais = p.casas;
        c.Estrutura.PontosMilhar = p.milhar;
        d.AplicaCamposDosPaineis({c});
        EXPECT_EQ(d.TipoDoCampo("CALC0006"), teEquacao);
        EXPECT_EQ(d.CasasDecimaisDoCampo("CALC0006"), 2);
        EXPECT_EQ(d.PontosMilharDoCampo("CALC0006"), p.milhar);
        EXPECT_EQ(d.TextoDaCelula(7, 0), valor);
    }
    // A real field keeps its panel's decimals and separators.
    TCampoDoPainel r("Área", "REAL0002", {});
    r.Estrutura.TipoEstrutura = TEstruturaDoCampo::teReal;
    r.Estrutura.CasasDecimais = 10;
    r.Estrutura.PontosMilhar = true;
    d.AplicaCamposDosPaineis({r});
    EXPECT_EQ(d.CasasDecimaisDoCampo("REAL0002"), 10);
    EXPECT_TRUE(d.PontosMilharDoCampo("REAL0002"));
}

TEST_F(PlanilhaDoBanco, FaixasSeguemALinhaNaVisao) {
    const QColor branco(Qt::white);
    for (int linha = 0; linha < 4; ++linha) EXPECT_EQ(d.FundoDaLinha(branco, linha), branco) << linha;
    d.ContrasteZebrado = 80;
    const QColor escura = AjustaLuminosidadeDaCor(branco, 80);
    EXPECT_NE(escura, branco);
    // The same rows are dark wherever the view is scrolled: the band belongs to the row of the view.
    for (int linha = 0; linha < 6; ++linha)
        EXPECT_EQ(d.FundoDaLinha(branco, linha), linha % 2 ? escura : branco) << linha;
}

TEST_F(PlanilhaDoBanco, LegendaERetanguloDaMarca) {
    EXPECT_EQ(LegendaDaCaixa("Piscina"), QStringLiteral("Piscina"));
    EXPECT_EQ(LegendaDaCaixa("Lazer\rPiscina"), QStringLiteral("Piscina"));
    EXPECT_EQ(LegendaDaCaixa("Lazer\r\nPiscina\r\naquecida"), QStringLiteral("Piscina\r\naquecida"));
    // A wide cell centres box and caption; a narrow one keeps the box at the left, a little wider.
    const QRect larga(0, 0, 100, 20), estreita(0, 0, 30, 20);
    const QRect m1 = RetanguloDaMarca(larga, 40);
    EXPECT_EQ(m1, QRect(2 + (101 - 17 - 40 - 8) / 2, 2, 17 + 4, 16));
    const QRect m2 = RetanguloDaMarca(estreita, 40);
    EXPECT_EQ(m2, QRect(2, 2, 17 + 6, 16));
    // Only the box's own right part toggles: not its left margin, not the caption at its right.
    const int direita = m1.left() + m1.width();
    EXPECT_TRUE(CliqueNaMarca(m1, direita - 4));
    EXPECT_TRUE(CliqueNaMarca(m1, direita - 4 - m1.height() + 1));
    EXPECT_FALSE(CliqueNaMarca(m1, direita - 3));
    EXPECT_FALSE(CliqueNaMarca(m1, direita - 4 - m1.height()));
}

TEST_F(PlanilhaDoBanco, CaracteresNaCaixaDeSelecao) {
    d.DefineColunaAtual(d.IndiceDoCampo("BOOL0004"));
    struct Caso {
        char c;
        bool antes, depois;
    } casos[] = {{' ', false, true}, {' ', true, false}, {'+', false, true}, {'x', false, true}, {'X', true, true},
                 {'-', true, false}, {'.', true, false}, {'a', true, true},  {'a', false, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.c);
        conjunto.DefineValor("BOOL0004", c.antes);
        d.CaractereNaCaixaAtual(QLatin1Char(c.c));
        EXPECT_EQ(CaixaMarcada(conjunto.Valor(0, "BOOL0004")), c.depois);
    }
}

TEST_F(PlanilhaDoBanco, EnterAvancaConformeOMovimento) {
    const int ultima = d.NumeroDeColunas() - 1;
    struct Caso {
        int modo, linha, coluna;
        bool frente;
        int linhaDepois, colunaDepois;
    } casos[] = {
        {0, 0, 1, true, 0, 2},           {0, 0, ultima, true, 1, 0}, {0, 1, 0, false, 0, ultima},
        {0, 0, 0, false, 0, ultima},     {1, 0, 3, true, 1, 3},      {1, 3, 3, true, 0, 4},
        {1, 3, ultima, true, 3, ultima}, {1, 0, 3, false, 3, 2},     {1, 0, 0, false, 0, 0},
        {1, 2, 3, false, 1, 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "modo " << c.modo << " em " << c.linha << "," << c.coluna);
        d.MovimentoAutomatico = uint8_t(c.modo);
        conjunto.Vai(c.linha);
        d.DefineColunaAtual(c.coluna);
        d.AvancaAposEnter(c.frente);
        EXPECT_EQ(conjunto.RegistroAtual(), c.linhaDepois);
        EXPECT_EQ(d.ColunaAtual(), c.colunaDepois);
    }
    // Mode 2 moves nowhere and posts.
    d.MovimentoAutomatico = 2;
    conjunto.Vai(1);
    d.DefineColunaAtual(1);
    ASSERT_TRUE(conjunto.DefineTexto("ALFA0000", "Sobrado"));
    EXPECT_TRUE(d.AvancaAposEnter(true));
    EXPECT_EQ(conjunto.Estado(), TConjuntoDeDados::Navegacao);
    EXPECT_EQ(conjunto.RegistroAtual(), 1);
    EXPECT_EQ(valorGravado(1, 2).toString(), QStringLiteral("Sobrado"));
}

// Tab goes to the next field whatever Enter's movement, from the last field to the first of the next record;
// Shift+Tab back.
TEST_F(PlanilhaDoBanco, TabAvancaComoNumaPlanilha) {
    const int ultima = d.NumeroDeColunas() - 1;
    struct Caso {
        int linha, coluna;
        bool frente;
        int linhaDepois, colunaDepois;
    } casos[] = {{0, 1, true, 0, 2}, {0, ultima, true, 1, 0}, {1, 0, false, 0, ultima}, {3, ultima, true, 3, 0}};
    for (int modo : {0, 1, 2})
        for (const Caso& c : casos) {
            SCOPED_TRACE(testing::Message() << "modo " << modo << " em " << c.linha << "," << c.coluna);
            d.MovimentoAutomatico = uint8_t(modo);
            conjunto.Vai(c.linha);
            d.DefineColunaAtual(c.coluna);
            d.AvancaComTab(c.frente);
            EXPECT_EQ(conjunto.RegistroAtual(), c.linhaDepois);
            EXPECT_EQ(d.ColunaAtual(), c.colunaDepois);
        }
}

// A typed text the field cannot take is refused whole and changes nothing: letters in a number, a number
// glued to a letter, a date that does not exist, a text wider than its column.
TEST_F(PlanilhaDoBanco, TextoDigitadoRecusadoNaoMudaNada) {
    struct Caso {
        const char* campo;
        const char* texto;
        bool aceito;
        QVariant valor;
    } casos[] = {
        {"INTG0001", "abc", false, {}},
        {"INTG0001", "1.234", true, 1234},
        {"INTG0001", "12,5", false, {}},
        {"REAL0002", "3O", false, {}},
        {"REAL0002", "1.234,5", true, 1234.5},
        {"DATA0003", "31/02/2024", false, {}},
        {"DATA0003", "29/02/2024", true, QDate(2024, 2, 29)},
        {"ALFA0000", "0123456789", true, "0123456789"},
        {"ALFA0000", "0123456789x", false, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.texto);
        conjunto.Cancela();
        conjunto.Vai(0);
        const QVariant antes = conjunto.Valor(0, QLatin1String(c.campo));
        EXPECT_EQ(d.TextoDigitadoValido(QLatin1String(c.campo), QString::fromUtf8(c.texto)), c.aceito);
        EXPECT_EQ(d.DefineTextoDigitado(QLatin1String(c.campo), QString::fromUtf8(c.texto)), c.aceito);
        EXPECT_EQ(conjunto.Valor(0, QLatin1String(c.campo)), c.aceito ? c.valor : antes);
    }
    d.DefineTituloDoCampo("ALFA0000", "Endereço");
    EXPECT_TRUE(d.AvisoDeTextoRecusado("ALFA0000").contains(QString::fromUtf8("campo \"Endereço\"")));
    EXPECT_TRUE(d.AvisoDeTextoRecusado("ALFA0000").contains(QString::fromUtf8("no máximo 10 caracteres")));
}

TEST_F(PlanilhaDoBanco, DeleteApagaMenosEquacaoENumeroDoRegistro) {
    struct Caso {
        const char* campo;
        bool apaga;
    } casos[] = {{"ALFA0000", true}, {"REAL0002", true}, {"CALC0006", false}, {"REG_NUM", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        conjunto.Cancela();
        d.DefineColunaAtual(d.IndiceDoCampo(c.campo));
        EXPECT_EQ(d.ApagaCampoAtual(), c.apaga);
        EXPECT_EQ(conjunto.Valor(0, c.campo).isValid(), !c.apaga);
    }
}

TEST_F(PlanilhaDoBanco, ConjuntoGravaCancelaEInsere) {
    // Moving to another record posts the pending change to the files.
    ASSERT_TRUE(conjunto.DefineTexto("REAL0002", "10.5"));
    EXPECT_EQ(conjunto.Estado(), TConjuntoDeDados::Edicao);
    EXPECT_TRUE(conjunto.Proximo());
    EXPECT_EQ(conjunto.Estado(), TConjuntoDeDados::Navegacao);
    // The typed form with decimal comma and thousands point is read as the cell shows it.
    ASSERT_TRUE(d.DefineTextoDigitado("REAL0002", "1.234,25"));
    EXPECT_DOUBLE_EQ(conjunto.Valor(1, "REAL0002").toDouble(), 1234.25);
    conjunto.Cancela();
    EXPECT_DOUBLE_EQ(conjunto.Valor(1, "REAL0002").toDouble(), 2469.0);
    // A text that is no value of the field changes nothing.
    EXPECT_FALSE(conjunto.DefineTexto("INTG0001", "muitos"));
    EXPECT_EQ(conjunto.Estado(), TConjuntoDeDados::Navegacao);
    // A text too wide for its column is refused at the post, and the change stays pending.
    ASSERT_TRUE(conjunto.DefineTexto("ALFA0000", "Casa muito comprida"));
    QString erro;
    EXPECT_FALSE(conjunto.Grava(&erro));
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_EQ(conjunto.Estado(), TConjuntoDeDados::Edicao);
    EXPECT_FALSE(conjunto.Vai(0));
    EXPECT_EQ(conjunto.RegistroAtual(), 1);
    conjunto.Cancela();
    // An insertion adds a row at the end until it is posted or dropped.
    ASSERT_TRUE(conjunto.Insere());
    EXPECT_EQ(conjunto.NumeroDeRegistros(), 5);
    EXPECT_EQ(conjunto.RegistroAtual(), 4);
    conjunto.Cancela();
    EXPECT_EQ(conjunto.NumeroDeRegistros(), 4);
    EXPECT_EQ(conjunto.RegistroAtual(), 3);
    ASSERT_TRUE(conjunto.Insere());
    conjunto.DefineValor("SELECIONADO", true);
    conjunto.DefineTexto("ALFA0000", "Nova");
    ASSERT_TRUE(conjunto.Grava(&erro)) << erro.toStdString();
    EXPECT_EQ(conjunto.NumeroDeRegistros(), 5);
    EXPECT_EQ(d.TextoDaCelula(0, 4), QStringLiteral("5"));
    EXPECT_EQ(valorGravado(4, 2).toString(), QStringLiteral("Nova"));
}

class FonteDeTeste : public IFonteDasCelulas {
public:
    bool TextoDaCelula(int, int, QString& texto) override {
        texto = QStringLiteral("Preço {R$} \\ 5");
        return true;
    }
    bool AtributosDaCelula(int, int, TAtributosDaCelula& a) override {
        a.Fonte.Fonte = QFont(QStringLiteral("Verdana"), 10);
        a.Fonte.Fonte.setBold(true);
        a.Fonte.Cor = QColor(255, 0, 0);
        a.Fundo = QColor(0, 0, 255);
        a.Alinhamento = alDireita;
        return true;
    }
};

TEST_F(PlanilhaDoBanco, CelulaComoRtf) {
    d.Color = Qt::white;
    d.FixedColor = QColor(0xC0, 0xC0, 0xC0);
    d.Font.Fonte = QFont(QStringLiteral("Arial"), 8);
    d.DefineColunaAtual(1);
    const std::vector<int> larguras{40, 96, 50};
    // Without a cell source: the field's text, the grid's font, centred, on the grid's colour.
    const QByteArray simples = d.CelulaComoRTF(1, 1, larguras, 20, 1, 96);
    const QByteArray esperado =
        "{\\rtf1\\ansi\\deff0\r\n{\\fonttbl\r\n{\\f0\\fnil \\fprq0 Arial;}\r\n}\r\n"
        "{\\colortbl;\r\n\\red0\\green0\\blue0;\r\n\\red128\\green128\\blue128;\r\n"
        "\\red255\\green255\\blue255;\r\n\\red192\\green192\\blue192;\r\n}\r\n"
        "{\\info{\\author K.R.Q. Vivo}}\r\n\\trowd \\trgaph60\\trqc\r\n"
        "\\clvertalc\\clbrdrt\\brdrs\\brdrw15\\brdrcf1\\clbrdrl\\brdrs\\brdrw15\\brdrcf1"
        "\\clbrdrb\\brdrs\\brdrw15\\brdrcf1\\clbrdrr\\brdrs\\brdrw15\\brdrcf1\\clcbpat3\\cellx1440\r\n"
        "\\intbl\\trrh300\r\n"
        "\\f0\\qc\\b0\\i0\\ul0\\fs16\\cf1 Casa 0\\intbl\\cell\r\n\\intbl\\row\r\n}";
    EXPECT_EQ(simples, esperado);
    // With the main window's source: its text escaped, its font, colours and alignment.
    FonteDeTeste fonte;
    d.DefineFonteDasCelulas(&fonte);
    const QByteArray rtf = d.CelulaComoRTF(1, 2, larguras, 20, 1, 96);
    EXPECT_TRUE(rtf.contains("{\\f0\\fnil \\fprq0 Verdana;}"));
    EXPECT_TRUE(rtf.contains("\\red255\\green0\\blue0;\r\n\\red0\\green0\\blue255;"));
    EXPECT_TRUE(rtf.contains("\\clcbpat6\\cellx1440\r\n"));
    EXPECT_TRUE(rtf.contains("\\clcbpat6\\cellx2190\r\n"));
    EXPECT_TRUE(rtf.contains("\\f0\\qr\\b\\i0\\ul0\\fs20\\cf5 Pre\\'e7o \\{R$\\} \\\\ 5\\intbl\\cell"));
    EXPECT_EQ(d.TextoParaCopia(), QStringLiteral("Preço {R$} \\ 5"));
}

} // namespace

// The record indicator: the current row's picture follows the data set's state; a row marked in a multiple
// selection shows its own mark, and the current marked row a third one. Marks follow the record, not the row.
TEST_F(PlanilhaDoBanco, IndicadorEMarcasDaSelecaoMultipla) {
    using E = TConjuntoDeDados;
    struct Caso {
        bool atual, marcada;
        E::TEstado estado;
        int imagem;
    } casos[] = {
        {false, false, E::Navegacao, -1}, {true, false, E::Navegacao, 0}, {true, true, E::Navegacao, 4},
        {false, true, E::Navegacao, 3},   {true, true, E::Edicao, 1},     {true, false, E::Insercao, 2},
        {false, true, E::Edicao, 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.atual << c.marcada << int(c.estado));
        EXPECT_EQ(ImagemDoIndicadorDaLinha(c.atual, c.marcada, c.estado), c.imagem);
    }

    // Without the multiple selection nothing is marked.
    d.AlternaMarca(1);
    EXPECT_FALSE(d.RegistroMarcado(1));
    d.SelecaoMultipla = true;
    d.AlternaMarca(1);
    EXPECT_TRUE(d.RegistroMarcado(1));
    EXPECT_FALSE(d.RegistroMarcado(0));
    // A new order of the same records: the mark stays on its record.
    conjunto.Associa(conjunto.Tabela(), {3, 2, 1, 0});
    EXPECT_TRUE(d.RegistroMarcado(2));
    EXPECT_FALSE(d.RegistroMarcado(1));
    d.AlternaMarca(2);
    EXPECT_FALSE(d.RegistroMarcado(2));
    EXPECT_FALSE(d.RegistroMarcado(-1));
    EXPECT_FALSE(d.RegistroMarcado(99));
}

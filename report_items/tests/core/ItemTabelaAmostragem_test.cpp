#include "base/core/GravadorMensagens.h"
#include "AmbienteValor.h"
#include "base/core/Conversoes.h"
#include "regression/core/Distribuicoes.h"
#include "report_items/core/ItemTabelaAmostragem.h"

#include <QRegularExpression>
#include <cstring>
#include <QTextTable>

namespace {

const std::vector<long double> area{50, 62, 75, 80, 95, 110, 120, 140};
const std::vector<long double> valor{151000, 212000, 219000, 281000, 300000, 392000, 350000, 455000};
const QStringList garagem{"TRUE", "FALSE", "TRUE", "TRUE", "FALSE", "TRUE", "FALSE", "TRUE"};

// Columns: 1 Area, 2 Garagem (dichotomous), 3 Bairro (text, not used, one blank cell), 4 Andar (not used),
// 5 Valor (dependent). Row 3 is marked not to be used; ModeloEscolhido has row 6 removed by the sanitation.
class TabelaAmostragem : public AmbienteValor {
protected:
    void SetUp() override {
        AmbienteValor::SetUp();
        Coluna(1, QStringLiteral("Area"), area);
        Coluna(2, QStringLiteral("Garagem"), garagem, tvDicotomica)->Opcoes = {{"Tem", 1}, {"Não tem", 0}};
        Coluna(3, QStringLiteral("Bairro"), {"Centro", "Norte", "Sul", "", "Leste", "Oeste", "Centro", "Sul"}, tvTexto)
            ->Usada = 0;
        Coluna(4, QStringLiteral("Andar"), std::vector<long double>{1, 2, 3, 4, 5, 6, 7, 8})->Usada = 0;
        Coluna(5, QStringLiteral("Valor"), valor);
        // Whole numbers, as the cells hold them: the table writes each value in its variable's format.
        for (int c : {1, 4, 5})
            planilha.VariavelDaColuna(c)->CasasDecimais = planilha.VariavelDaColuna(c)->PontosDeMilhar = 0;
        for (int r = 1; r <= 8; ++r) planilha.DefineCelula(0, r, QString::number(r));
        planilha.DesativaAmostragem(3);
        item = NovoItem<TIL_TabelaAmostragem>(contexto);
    }
    // A model chosen for a report: Valor over Area and Garagem, then row 6 removed by the sanitation.
    void ModeloEscolhido() {
        ASSERT_TRUE(Ajusta({{5, 1}, {1, 1}, {2, 1}}));
        planilha.MarcaAmostragemSaneada(6);
        sistema.LevantaStatusDasVariaveis();
    }
    // The system as the sample print prepares it on a sheet never processed: every column at x (the columns
    // not used at the not-in-the-model code), the dependent first, the variables surveyed; no coefficients.
    void SistemaDaImpressao(TSistema& s, uint8_t modo) {
        modalidade.Modalidade = modo;
        planilha.VariavelDaColuna(5)->Dependente = 1;
        const int N = planilha.UltimaColunaUsada();
        int p = 1;
        s.Modelo.Colunas[p] = 5;
        s.Modelo.Transformacoes[p] = 1;
        for (int c = 1; c <= N; ++c) {
            if (c == 5) continue;
            ++p;
            s.Modelo.Colunas[p] = uint16_t(c);
            s.Modelo.Transformacoes[p] = planilha.VariavelDaColuna(c)->Usada ? 1 : 0;
        }
        s.Modelo.Colunas[p + 1] = 0;
        s.LevantaStatusDasVariaveis();
        estado.UsaSistemaEPesquisa(&s);
    }
    void Escreve(uint8_t modo = 0) {
        modalidade.Modalidade = modo;
        doc.limpa();
        editor = std::make_unique<TEditorLaudo>(&doc);
        IniciaLaudo();
        EscreveItem(*item, 1, 0, modo);
    }
    QList<QList<QStringList>> TabelasDoItem() const { return Tabelas(QStringLiteral("LAMT~TB")); }
    QString Texto() const { return TextoSemTabelas(QStringLiteral("LAMT~")); }
    QString Descricao() const {
        const QString t = TextoSemTabelas(QStringLiteral("LAMT~CT"));
        return t.mid(t.indexOf(QStringLiteral("[tabela]")) + 8);
    }
    QString Comentarios() const { return TextoDe(QStringLiteral("LAMT~CC")); }
    // A column of one table.
    static QStringList ColunaDe(const QList<QStringList>& tabela, int c) {
        QStringList r;
        for (const QStringList& l : tabela) r << l.value(c);
        return r;
    }
    std::unique_ptr<TIL_TabelaAmostragem> item;
};

// The item of the program's factory, with the settings section of each mode.
TEST_F(TabelaAmostragem, TipoTresDaFabrica) {
    auto i = CriaItem(3, contexto);
    ASSERT_NE(dynamic_cast<TIL_TabelaAmostragem*>(i.get()), nullptr);
    EXPECT_EQ(i->Codigo, QStringLiteral("LAMT~"));
    EXPECT_EQ(i->TituloI, QStringLiteral("Tabela de dados amostrais"));
    EXPECT_EQ(i->TituloD, QStringLiteral("Tabela de dados amostrais"));
    EXPECT_EQ(i->Categoria, CategoriaTabela);
    EXPECT_EQ(i->Modos, ModosID);
    EXPECT_EQ(i->Artigo, QStringLiteral("a"));
    EXPECT_EQ(i->Causas, 0);
    EXPECT_EQ(i->Icone, 1);
    auto* t = static_cast<TIL_TabelaAmostragem*>(i.get());
    EXPECT_FALSE(t->UsaFormatoLinhaMarcada);
    EXPECT_FALSE(t->UsaFormatoColunaFinal);
    EXPECT_EQ(t->EstiloDasCelulas, 2);
}

// A report of a chosen model, every option on: the whole sheet with the marks of the rows and columns left
// out, and the sentences and lists that explain them.
TEST_F(TabelaAmostragem, ModeloEscolhidoComTodasAsOpcoes) {
    ModeloEscolhido();
    Escreve();
    const auto tabelas = TabelasDoItem();
    ASSERT_EQ(tabelas.size(), 1);
    const QList<QStringList> esperado = {
        {"N° Elem.", "Area", "Garagem", "{ Bairro } ", "{ Andar } ", "Valor"},
        {"1", "50", "[×] Tem", "Centro", "1", "151000"},
        {"2", "62", "[  ] Não tem", "Norte", "2", "212000"},
        {"[ 3 ] ", "75", "[×] Tem", "Sul", "3", "219000"},
        {"4", "80", "[×] Tem", "", "4", "281000"},
        {"5", "95", "[  ] Não tem", "Leste", "5", "300000"},
        {"· 6 · ", "110", "[×] Tem", "Oeste", "6", "392000"},
        {"7", "120", "[  ] Não tem", "Centro", "7", "350000"},
        {"8", "140", "[×] Tem", "Sul", "8", "455000"},
    };
    EXPECT_EQ(tabelas[0], esperado);
    EXPECT_EQ(TextoDe(QStringLiteral("LAMT~ST")),
              QStringLiteral("\rDados para avaliação por estatística inferencial. \r"));
    EXPECT_EQ(Descricao(),
              QStringLiteral(
                  " \r\r\r"
                  "A variável \"Valor\" é a variável dependente. Demais variáveis usadas são independentes. \r"
                  "As 2 variáveis com títulos entre  {  }  não foram usadas nos cálculos. \r\r"
                  "O elemento da amostra com índice entre  [  ]  está marcado na planilha para ser desconsiderado e "
                  "por isso não foi usado nos cálculos. \r\r"
                  "O elemento da amostra com índice entre  ·  ·  foi eliminado pelo saneamento amostral automático e "
                  "não foi usado nos cálculos. \r\r"
                  "O critério de saneamento automático adotado foi o erro/(desvio padrão) dos resíduos. \r"
                  "Elementos da amostra cujos resíduos tenham [erros/(desvio padrão)] que excedam ±2,00 devem ser "
                  "saneados. \r\r"));
    EXPECT_EQ(Comentarios(),
              QStringLiteral("Esta amostra possui 8 elementos, dos quais 1 está marcado na planilha para ser "
                             "desconsiderado e 1 foi retirado dos cálculos pelo saneamento automático. \r"
                             "O elemento da amostra de índice 3 está marcado na planilha para ser desconsiderado nos "
                             "cálculos. \r\r"
                             "O elemento da amostra  de índice 6 foi retirado dos cálculos pelo saneamento amostral. "
                             "\r\r"
                             "Não estão sendo usadas no modelo as seguintes variáveis: \r  • Bairro \r  • Andar \r\r"));
    EXPECT_EQ(estado.NumeroDeErros, 0);
    EXPECT_FALSE(Texto().contains(QStringLiteral("Ocorreu")));

    // The names and the marks stand out; the mark of the columns left out carries their colour.
    bool nomeDestacado = false, marcaColorida = false;
    for (const Trecho& t : TrechosDe(QStringLiteral("LAMT~CT"))) {
        if (t.texto == QStringLiteral("Valor")) nomeDestacado = t.formato.fontWeight() >= QFont::Bold;
        if (t.texto == QStringLiteral(" {  } "))
            marcaColorida = t.formato.background().color() == CorParaQColor(item->FormatoNaoUsada.CorDeFundo);
    }
    EXPECT_TRUE(nomeDestacado);
    EXPECT_TRUE(marcaColorida);
}

// What leaves the table leaves the count and the positions by which elements are named.
TEST_F(TabelaAmostragem, LinhasEColunasConformeAsOpcoes) {
    struct Caso {
        const char* nome;
        bool indice, desativadas, saneadas, naoUsadas;
        QStringList cabecalho, primeiraColuna;
        QString comentarios;
    };
    const QString variaveis =
        QStringLiteral("Não estão sendo usadas no modelo as seguintes variáveis: \r  • Bairro \r  • Andar \r\r");
    const Caso casos[] = {
        {"sem as desativadas",
         true,
         false,
         true,
         true,
         {"N° Elem.", "Area", "Garagem", "{ Bairro } ", "{ Andar } ", "Valor"},
         {"N° Elem.", "1", "2", "4", "5", "· 6 · ", "7", "8"},
         QStringLiteral("Esta amostra possui 7 elementos, dos quais 1 foi retirado dos cálculos pelo saneamento "
                        "automático. \rO elemento da amostra  de índice 6 foi retirado dos cálculos pelo saneamento "
                        "amostral. \r\r") +
             variaveis},
        {"sem as saneadas",
         true,
         true,
         false,
         true,
         {"N° Elem.", "Area", "Garagem", "{ Bairro } ", "{ Andar } ", "Valor"},
         {"N° Elem.", "1", "2", "[ 3 ] ", "4", "5", "7", "8"},
         QStringLiteral("Esta amostra possui 7 elementos, dos quais 1 está marcado na planilha para ser "
                        "desconsiderado e que não foi usado nos cálculos. \rO elemento da amostra de índice 3 está "
                        "marcado na planilha para ser desconsiderado nos cálculos. \r\r") +
             variaveis},
        {"sem as colunas não usadas",
         true,
         true,
         true,
         false,
         {"N° Elem.", "Area", "Garagem", "Valor"},
         {"N° Elem.", "1", "2", "[ 3 ] ", "4", "5", "· 6 · ", "7", "8"},
         QStringLiteral("Esta amostra possui 8 elementos, dos quais 1 está marcado na planilha para ser "
                        "desconsiderado e 1 foi retirado dos cálculos pelo saneamento automático. \rO elemento da "
                        "amostra de índice 3 está marcado na planilha para ser desconsiderado nos cálculos. \r\rO "
                        "elemento da amostra  de índice 6 foi retirado dos cálculos pelo saneamento amostral. \r\r")},
        // Row 6 is the fifth row shown once row 3 is left out, the sixth with it.
        {"sem o índice nem as desativadas",
         false,
         false,
         true,
         true,
         {"Area", "Garagem", "{ Bairro } ", "{ Andar } ", "Valor"},
         {"Area", "50", "62", "80", "95", "110", "120", "140"},
         QStringLiteral("Esta amostra possui 7 elementos, dos quais 1 foi retirado dos cálculos pelo saneamento "
                        "automático. \rO 5° elemento da amostra foi retirado dos cálculos pelo saneamento amostral. "
                        "\r\r") +
             variaveis},
        {"sem o índice",
         false,
         true,
         true,
         true,
         {"Area", "Garagem", "{ Bairro } ", "{ Andar } ", "Valor"},
         {"Area", "50", "62", "75", "80", "95", "110", "120", "140"},
         QStringLiteral("Esta amostra possui 8 elementos, dos quais 1 está marcado na planilha para ser "
                        "desconsiderado e 1 foi retirado dos cálculos pelo saneamento automático. \rO 3° elemento "
                        "da amostra está marcado na planilha para ser desconsiderado nos cálculos. \r\rO 6° elemento "
                        "da amostra foi retirado dos cálculos pelo saneamento amostral. \r\r") +
             variaveis},
    };
    ModeloEscolhido();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        item->IncluiColunaIndice = c.indice;
        item->IncluiDesativadas = c.desativadas;
        item->IncluiSaneadas = c.saneadas;
        item->IncluiVariaveisNaoUsadas = c.naoUsadas;
        Escreve();
        const auto tabelas = TabelasDoItem();
        ASSERT_EQ(tabelas.size(), 1);
        EXPECT_EQ(tabelas[0].value(0), c.cabecalho);
        EXPECT_EQ(ColunaDe(tabelas[0], 0), c.primeiraColuna);
        EXPECT_EQ(Comentarios(), c.comentarios);
    }
}

// The sentences of the description without the index column name the rows by count.
TEST_F(TabelaAmostragem, DescricaoSemColunaDeIndice) {
    ModeloEscolhido();
    item->IncluiColunaIndice = false;
    Escreve();
    EXPECT_TRUE(Descricao().contains(
        QStringLiteral("Há um elemento da amostra marcado na planilha para ser desconsiderado  que não foi usado nos "
                       "cálculos. \r\rUm elemento da amostra  foi eliminado pelo saneamento amostral automático e "
                       "não foi usado nos cálculos. \r\rO critério")))
        << qPrintable(Descricao());
    // No sanitised row: the sample meets the criterion.
    planilha.ObjetoLinha(6)->Saneada = 0;
    estado.OpcoesRelatorio.UmUma = false;
    Escreve();
    EXPECT_TRUE(Descricao().contains(
        QStringLiteral("Todos os elementos da amostra em uso na planilha atendem ao critério de saneamento. Nenhum "
                       "elemento foi removido no saneamento amostral automático. \rO critério")))
        << qPrintable(Descricao());
    EXPECT_TRUE(Comentarios().contains(QStringLiteral("O 3° elemento da amostra está marcado")));
}

// Two elements of each kind: the plural sentences and the bulleted lists, named by index or by position.
TEST_F(TabelaAmostragem, PluraisDasFrasesEListas) {
    ModeloEscolhido();
    planilha.DesativaAmostragem(8);
    planilha.MarcaAmostragemSaneada(5);
    struct Caso {
        const char* nome;
        bool indice;
        QString desativadas, saneadas, listaDesativadas, listaSaneadas;
    };
    const Caso casos[] = {
        {"com índice", true,
         "Os 2 elementos da amostra com índices entre  [  ]  estão marcados na planilha para serem desconsiderados e "
         "por isso não foram usados nos cálculos. \r\r",
         "Os 2 elementos da amostra com índices entre  ·  ·  foram eliminados pelo saneamento amostral automático "
         "e não foram usados nos cálculos. \r\r",
         "  · Elemento da amostra índice 3  \r  · Elemento da amostra índice 8  \r\r",
         "  · Elemento da amostra índice 5  \r  · Elemento da amostra índice 6  \r\r"},
        {"sem índice", false,
         "Há 2 elementos da amostra marcados na planilha para serem desconsiderados que não foram usados nos "
         "cálculos. \r\r",
         "2 elementos da amostra  foram eliminados pelo saneamento amostral automático e não foram usados nos "
         "cálculos. \r\r",
         "  · 3° elemento da amostra  \r  · 8° elemento da amostra  \r\r",
         "  · 5° elemento da amostra  \r  · 6° elemento da amostra  \r\r"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        item->IncluiColunaIndice = c.indice;
        Escreve();
        EXPECT_TRUE(Descricao().contains(c.desativadas + c.saneadas + QStringLiteral("O critério")))
            << qPrintable(Descricao());
        EXPECT_EQ(Comentarios(),
                  QStringLiteral("Esta amostra possui 8 elementos, dos quais 2 estão marcados na planilha para serem "
                                 "desconsiderados e 2 foram retirados dos cálculos pelo saneamento automático. \r"
                                 "Os elementos da amostra abaixo estão marcados na planilha para serem desconsiderados "
                                 "nos cálculos: \r") +
                      c.listaDesativadas +
                      QStringLiteral("Os elementos da amostra abaixo foram retirados dos cálculos pelo saneamento "
                                     "amostral automático: \r") +
                      c.listaSaneadas +
                      QStringLiteral(
                          "Não estão sendo usadas no modelo as seguintes variáveis: \r  • Bairro \r  • Andar \r\r"));
    }
    // The lists and their sentences can each be left out; with neither list the element lists say nothing.
    item->IncluiColunaIndice = true;
    item->ListaDesativadas = item->ListaSaneadas = item->ListaVariaveisNaoUsadas = false;
    item->FraseDesativadas = item->FraseSaneadas = item->FraseVariaveisNaoUsadas = false;
    Escreve();
    EXPECT_EQ(Comentarios(), QStringLiteral("Esta amostra possui 8 elementos, dos quais 2 estão marcados na planilha "
                                            "para serem desconsiderados e 2 foram retirados dos cálculos pelo "
                                            "saneamento automático. \r"));
    EXPECT_TRUE(Descricao().startsWith(QStringLiteral(" \r\r\rA variável \"Valor\" é a variável dependente. Demais "
                                                      "variáveis usadas são independentes. \rO critério")))
        << qPrintable(Descricao());
}

// No element left out: the comments say that every one was used, once.
TEST_F(TabelaAmostragem, TodosOsElementosUsados) {
    planilha.AtivaAmostragem(3);
    ASSERT_TRUE(Ajusta({{5, 1}, {1, 1}, {2, 1}}));
    sistema.LevantaStatusDasVariaveis();
    Escreve();
    EXPECT_EQ(Comentarios(), QStringLiteral("Esta amostra possui 8 elementos. \r"
                                            "Todos os elementos da amostra foram usados nos cálculos. \r"
                                            "Não estão sendo usadas no modelo as seguintes variáveis: \r  • Bairro \r"
                                            "  • Andar \r\r"));
    // Without the include-comments option there are none.
    item->IncluirComentarios = false;
    Escreve();
    EXPECT_EQ(Comentarios(), QString());
}

// The list of variables left out, by mode, tense and count.
TEST_F(TabelaAmostragem, ListaDasVariaveisNaoUsadas) {
    // A homogenised value to appraise makes the descriptive mode go by the variables' used marks.
    TVariavel* vh = Coluna(6, QStringLiteral("VH"), QStringList{"1", "2", "3", "4", "5", "6", "7", "8"});
    vh->Tipo = tvEquacao;
    vh->Equacao = FormulaValorHomogeneizadoPadrao;
    ASSERT_TRUE(Ajusta({{5, 1}, {1, 1}, {2, 1}}));
    struct Caso {
        const char* nome;
        uint8_t modo;
        bool modelo, bairroUsado;
        QString lista;
    };
    const Caso casos[] = {
        {"inferencial, uma", 0, true, true, "Não está sendo usada no modelo a variável \"Andar\" \r\r"},
        {"futuro, uma", 0, false, true, "Não serão usados nos cálculos os dados da seguinte coluna: \rAndar \r\r"},
        {"futuro, duas", 0, false, false,
         "Não serão usados nos cálculos os dados das seguintes colunas:\r  • Bairro \r  • Andar \r\r"},
        {"descritivo, uma", 1, true, true,
         "Não estão sendo usados nos cálculos os dados da seguinte coluna: \rAndar \r\r"},
        {"descritivo, duas", 1, true, false,
         "Não estão sendo usados nos cálculos os dados das seguintes colunas:\r  • Bairro \r  • Andar \r\r"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        planilha.VariavelDaColuna(3)->Usada = c.bairroUsado;
        modalidade.Modalidade = c.modo;
        TSistema semModelo(&grade, &modalidade, estado.CriteriosAtivos);
        TSistema& s = c.modelo ? sistema : semModelo;
        s.Modelo.Colunas[1] = uint16_t(c.modo == 1 ? 6 : 5);
        s.Modelo.Transformacoes[1] = 1;
        if (!c.modelo) s.Modelo.Colunas[2] = 0;
        s.LevantaStatusDasVariaveis();
        estado.UsaSistemaEPesquisa(&s);
        Escreve(c.modo);
        EXPECT_TRUE(Comentarios().endsWith(c.lista)) << qPrintable(Comentarios());
        estado.UsaSistemaEPesquisa(&sistema);
    }
}

// The sheet printed from the system the print command prepares: nothing was computed, so the comments speak
// of the future and list no elements.
TEST_F(TabelaAmostragem, SistemaPreparadoParaImpressao) {
    struct Caso {
        const char* nome;
        uint8_t modo;
        QStringList cabecalho;
        QString descricao, comentarios;
    };
    const Caso casos[] = {
        {"inferencial",
         0,
         {"N° Elem.", "Area", "Garagem", "{ Bairro } ", "{ Andar } ", "Valor"},
         QStringLiteral(
             " \r\r\rA variável \"Valor\" é a variável dependente. Demais variáveis usadas são independentes. \r"
             "As 2 variáveis com títulos entre  {  }  não foram usadas nos cálculos. \r\r"
             "O elemento da amostra com índice entre  [  ]  está marcado na planilha para ser desconsiderado e por "
             "isso não foi usado nos cálculos. \r\r"
             "O critério de saneamento automático adotado foi o erro/(desvio padrão) dos resíduos. \r"
             "Elementos da amostra cujos resíduos tenham [erros/(desvio padrão)] que excedam ±2,00 devem ser "
             "saneados. \r\r"),
         QStringLiteral("Esta amostra possui 8 elementos, dos quais 1 está marcado na planilha para ser "
                        "desconsiderado e que não será usado nos cálculos. \r"
                        "Não serão usados nos cálculos os dados das seguintes colunas:\r  • Bairro \r  • Andar \r\r")},
        {"descritivo: só o valor a avaliar é usado",
         1,
         {"N° Elem.", "{ Area } ", "{ Garagem } ", "{ Bairro } ", "{ Andar } ", "Valor"},
         QStringLiteral(" \r\r\rA variável  \"Valor\" é o valor a avaliar. Demais variáveis não foram usadas nos "
                        "cálculos. \r"
                        "As 4 variáveis marcadas entre  {  }  não foram usadas nos cálculos. \r\r"
                        "O elemento da amostra com índice entre  [  ]  está marcado na planilha para ser "
                        "desconsiderado e por isso não foi usado nos cálculos. \r\r"
                        "O critério de saneamento automático adotado foi o erro/(desvio padrão) da amostra. \r"
                        "Elementos da amostra cujos valores tenham [erros/(desvio padrão)] que excedam ±2,00 devem "
                        "ser saneados. \r"),
         QStringLiteral("Esta amostra possui 8 elementos, dos quais 1 está marcado na planilha para ser "
                        "desconsiderado e que não será usado nos cálculos. \r"
                        "Não serão usados nos cálculos os dados das seguintes colunas:\r  • Area \r  • Garagem \r"
                        "  • Bairro \r  • Andar \r\r")},
    };
    estado.CriteriosAtivos.critSan = 0;
    estado.CriteriosAtivos.parmSanDPadrao = 2;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TSistema impressao(&grade, &modalidade, estado.CriteriosAtivos);
        SistemaDaImpressao(impressao, c.modo);
        Escreve(c.modo);
        const auto tabelas = TabelasDoItem();
        ASSERT_EQ(tabelas.size(), 1);
        EXPECT_EQ(tabelas[0].value(0), c.cabecalho);
        EXPECT_EQ(tabelas[0].size(), 9);
        EXPECT_EQ(Descricao(), c.descricao);
        EXPECT_EQ(Comentarios(), c.comentarios);
        estado.UsaSistemaEPesquisa(&sistema);
    }
}

// An item rewritten after its options changed replaces its own block: the tables and sentences of before go.
TEST_F(TabelaAmostragem, ReescritaSubstituiOBloco) {
    ModeloEscolhido();
    Escreve();
    item->IncluiVariaveisNaoUsadas = false;
    item->Escreve();
    const auto tabelas = TabelasDoItem();
    ASSERT_EQ(tabelas.size(), 1);
    EXPECT_EQ(tabelas[0].value(0), (QStringList{"N° Elem.", "Area", "Garagem", "Valor"}));
    EXPECT_EQ(Texto().count(QStringLiteral("Dados para avaliação")), 1);
    EXPECT_EQ(Texto().count(QStringLiteral("Esta amostra possui")), 1);
    EXPECT_FALSE(Texto().contains(QStringLiteral("Bairro")));
}

// The value to appraise of the descriptive mode: an equation gives its equation and says that only its
// variables were used.
TEST_F(TabelaAmostragem, ValorAAvaliarComEquacao) {
    TVariavel* unitario = Coluna(6, QStringLiteral("Unitario"),
                                 QStringList{"3020", "3419", "2920", "3512", "3158", "3564", "2917", "3250"});
    unitario->Tipo = tvEquacao;
    unitario->Equacao = QStringLiteral("[Valor]/[Area]");
    planilha.VariavelDaColuna(5)->Usada = 0;
    modalidade.Modalidade = 1;
    TSistema s(&grade, &modalidade, estado.CriteriosAtivos);
    s.Modelo.Colunas[1] = 6;
    s.Modelo.Transformacoes[1] = 1;
    s.Modelo.Colunas[2] = 0;
    s.LevantaStatusDasVariaveis();
    estado.UsaSistemaEPesquisa(&s);
    item->Modo = 1;
    EXPECT_TRUE(item->PodeMostrarEquacao());
    Escreve(1);
    // Area and Valor are named by the equation: they count as used; Garagem, Bairro and Andar do not.
    EXPECT_EQ(TabelasDoItem().value(0).value(0),
              (QStringList{"N° Elem.", "Area", "{ Garagem } ", "{ Bairro } ", "{ Andar } ", "Valor", "Unitario"}));
    EXPECT_TRUE(Descricao().startsWith(
        QStringLiteral(" \r\r\rA variável  \"Unitario\"  é o valor a avaliar. \r[Unitario] = [Valor]/[Area]\r"
                       "Apenas as variáveis constantes na equação foram usadas nos cálculos. \r"
                       "As 3 variáveis marcadas entre  {  }  não foram usadas nos cálculos. \r\r")))
        << qPrintable(Descricao());
    // The names inside the equation stand out with their option.
    auto nomeDestacado = [&] {
        const QTextCursor c = doc.corpo()->find(QStringLiteral("[Unitario] = ["));
        for (const Trecho& t : Trechos(c.selectionEnd(), c.selectionEnd() + 5))
            if (t.texto.startsWith(QStringLiteral("Valor"))) return t.formato.fontWeight() >= QFont::Bold;
        return false;
    };
    EXPECT_TRUE(nomeDestacado());
    item->DestacaNomesNaEquacao = false;
    Escreve(1);
    EXPECT_FALSE(nomeDestacado());
    // Without the equation option only the sentence stays.
    item->EscreveEquacaoDependente = false;
    Escreve(1);
    EXPECT_TRUE(Descricao().startsWith(
        QStringLiteral(" \r\r\rA variável  \"Unitario\"  é o valor a avaliar. \rApenas as variáveis constantes")))
        << qPrintable(Descricao());

    // A value to appraise that is no equation cannot show one; the inferential mode always can.
    s.Modelo.Colunas[1] = 1;
    s.LevantaStatusDasVariaveis();
    EXPECT_FALSE(item->PodeMostrarEquacao());
    item->Modo = 0;
    EXPECT_TRUE(item->PodeMostrarEquacao());
}

// The queries of the item dialog count the rows by their marks, empty rows apart.
TEST_F(TabelaAmostragem, ContagensParaODialogo) {
    ModeloEscolhido();
    planilha.DesativaAmostragem(8);
    EXPECT_EQ(item->ContaAmostragensDesativadas(), 2);
    EXPECT_EQ(item->ContaAmostragensSaneadas(), 1);
    // A program without a sheet counts none.
    TGridOrvanDados vazia;
    tContextoDosItens semPlanilha{estado, avaliando, modoDoPrograma, estadoDaJanela, vazia};
    EXPECT_EQ(NovoItem<TIL_TabelaAmostragem>(semPlanilha)->ContaAmostragensDesativadas(), 0);
}

// A sheet wider than the page: one table per block of columns, each with the index column; the first data
// column of a block is taken whatever its width.
TEST_F(TabelaAmostragem, ColunasEmBlocosPelaLarguraDaPagina) {
    struct Caso {
        const char* nome;
        bool indice, naoUsadas;
        int larguraZero;           // pixels
        std::vector<int> larguras; // pixels of columns 1..5
        std::vector<std::vector<int>> blocos;
    };
    // A usable width of 1440 twips (96 pixels); column 0 counts 1.2 times its width.
    const Caso casos[] = {
        {"cabem três de 20", true, true, 20, {20, 20, 20, 20, 20}, {{0, 1, 2, 3}, {0, 4, 5}}},
        {"uma por tabela", true, true, 20, {40, 40, 40, 40, 40}, {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}}},
        {"mais larga que a página fica só", true, true, 20, {20, 20, 200, 20, 20}, {{0, 1, 2}, {0, 3}, {0, 4, 5}}},
        {"sem índice, a última sozinha", false, true, 20, {20, 20, 20, 20, 20}, {{1, 2, 3, 4}, {5}}},
        // Only a column narrower than what is left joins: 3 × 360 twips leave 360, which a fourth does not fit.
        {"a que iguala o resto abre outra", false, true, 20, {24, 24, 24, 24, 24}, {{1, 2, 3}, {4, 5}}},
        {"sem as não usadas", true, false, 20, {20, 20, 20, 20, 20}, {{0, 1, 2, 5}}},
        {"índice mais largo que a página",
         true,
         true,
         100,
         {20, 20, 20, 20, 20},
         {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}}},
    };
    ModeloEscolhido();
    // Figures in a font of one point fit every column set here: the widths the cases give are the ones that count.
    for (tRegistroFonte* f :
         {&item->FormatoCelulaCorpo, &item->FormatoCelulaInicial, &item->FormatoCelulaMarcada,
          &item->FormatoCelulaFinal, &item->FormatoCelulaCabecalho, &item->FormatoDependente, &item->FormatoNaoUsada})
        f->Tamanho = 1;
    Escreve();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        item->IncluiColunaIndice = c.indice;
        item->IncluiVariaveisNaoUsadas = c.naoUsadas;
        planilha.DefineLarguraColuna(0, c.larguraZero);
        for (int i = 0; i < 5; ++i) planilha.DefineLarguraColuna(i + 1, c.larguras[size_t(i)]);
        item->CalculaLayout();
        item->LarguraUtil = 1440;
        item->DivideColunasEmBlocos();
        EXPECT_EQ(item->Blocos, c.blocos);
    }
}

// Each block is a table of its own in the report, the index column repeated, with its rows.
TEST_F(TabelaAmostragem, TabelasDeUmaPlanilhaLarga) {
    ModeloEscolhido();
    Escreve();
    const int util = item->LarguraUtil;
    // Columns of 40 % of the page: two to a table besides the index column.
    const int pixels = util * 2 / 5 * 96 / 1440;
    for (int c = 1; c <= 5; ++c) planilha.DefineLarguraColuna(c, pixels);
    planilha.DefineLarguraColuna(0, 10);
    Escreve();
    const auto tabelas = TabelasDoItem();
    ASSERT_EQ(tabelas.size(), 3);
    EXPECT_EQ(tabelas[0].value(0), (QStringList{"N° Elem.", "Area", "Garagem"}));
    EXPECT_EQ(tabelas[1].value(0), (QStringList{"N° Elem.", "{ Bairro } ", "{ Andar } "}));
    EXPECT_EQ(tabelas[2].value(0), (QStringList{"N° Elem.", "Valor"}));
    for (const auto& t : tabelas) {
        EXPECT_EQ(t.size(), 9);
        EXPECT_EQ(t.value(3).value(0), QStringLiteral("[ 3 ] "));
    }
    EXPECT_FALSE(item->EstaDesatualizado());
    planilha.DefineLarguraColuna(2, 10);
    EXPECT_TRUE(item->EstaDesatualizado());
}

// Per channel (128 × second + 127 × first) div 256.
TCor mistura(TCor primeira, TCor segunda) {
    TCor r = 0;
    for (int d = 0; d < 24; d += 8) r |= (((128 * ((segunda >> d) & 255) + 127 * ((primeira >> d) & 255)) / 256) << d);
    return r;
}

// The item's own formats: each cell takes the format of its place and marks, its background blended with the
// colour of the dependent or of the columns left out; the colour options switch each mark off.
TEST_F(TabelaAmostragem, FormatosDoItem) {
    ModeloEscolhido();
    // Distinct backgrounds and sizes, so that each cell tells which format it took.
    const TCor cab = 0x102030, dep = 0x405060, nu = 0x708090, ini = 0xA0B0C0, marc = 0x0000F0, fin = 0x00F000,
               cor = SemCorDeFundo;
    item->FormatoCelulaCabecalho.CorDeFundo = cab;
    item->FormatoDependente.CorDeFundo = dep;
    item->FormatoNaoUsada.CorDeFundo = nu;
    item->FormatoCelulaInicial.CorDeFundo = ini;
    item->FormatoCelulaMarcada.CorDeFundo = marc;
    item->FormatoCelulaFinal.CorDeFundo = fin;
    item->FormatoCelulaCabecalho.Tamanho = 15;
    item->FormatoDependente.Tamanho = 13;
    item->FormatoNaoUsada.Tamanho = 14;
    item->FormatoCelulaInicial.Tamanho = 16;
    item->FormatoCelulaMarcada.Tamanho = 11;
    item->FormatoCelulaFinal.Tamanho = 12;
    item->FormatoCelulaCorpo.Tamanho = 9;
    planilha.AtribuiAlinhamentoColuna(3, 0);
    planilha.AtribuiAlinhamentoColuna(2, 2);
    planilha.AtribuiAlinhamentoColuna(1, 1);
    struct Caso {
        const char* nome;
        int coluna, linha;
        uint8_t classe;
        TCor fundo;
        int tamanho;
        bool semDependente = false, semNaoUsadas = false, semDesativadas = false, semSaneadas = false;
    };
    const Caso casos[] = {
        {"canto", 0, 0, 1, cab, 15},
        {"título da dependente", 5, 0, 1, mistura(cab, dep), 15},
        {"título da dependente sem a cor da dependente", 5, 0, 1, mistura(cab, dep), 15, true},
        {"título não usado", 3, 0, 1, mistura(cab, nu), 15},
        {"título não usado sem a cor", 3, 0, 1, cab, 15, false, true},
        {"título usado", 1, 0, 1, cab, 15},
        {"índice em uso", 0, 1, 2, ini, 16},
        {"índice desativado", 0, 3, 2, mistura(ini, marc), 16},
        {"índice desativado sem a cor", 0, 3, 2, ini, 16, false, false, true},
        {"índice saneado", 0, 6, 2, mistura(ini, fin), 16},
        {"índice saneado sem a cor", 0, 6, 2, ini, 16, false, false, false, true},
        {"corpo à direita", 1, 1, 2, cor, 9},
        {"corpo centrado", 2, 1, 1, cor, 9},
        {"dependente", 5, 1, 2, dep, 13},
        {"dependente sem a cor", 5, 1, 2, cor, 9, true},
        {"não usada à esquerda", 3, 1, 0, nu, 14},
        {"não usada sem a cor", 3, 1, 0, cor, 9, false, true},
        {"desativada", 1, 3, 2, marc, 11},
        {"desativada na dependente", 5, 3, 2, mistura(marc, dep), 11},
        {"desativada na não usada", 4, 3, 2, mistura(marc, nu), 11},
        {"desativada sem a cor, na dependente", 5, 3, 2, dep, 13, false, false, true},
        {"saneada", 1, 6, 2, fin, 12},
        {"saneada na dependente", 5, 6, 2, mistura(fin, dep), 12},
        {"saneada sem a cor", 1, 6, 2, cor, 9, false, false, false, true},
    };
    Escreve();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        item->ColoreDependente = !c.semDependente;
        item->ColoreNaoUsadas = !c.semNaoUsadas;
        item->ColoreDesativadas = !c.semDesativadas;
        item->ColoreSaneadas = !c.semSaneadas;
        tFormatoCelula f;
        item->FormatoCelula(c.coluna, c.linha, f);
        EXPECT_EQ(f.Classe, c.classe);
        EXPECT_EQ(f.CorDeFundo, c.fundo);
        EXPECT_EQ(f.Tamanho, c.tamanho);
        EXPECT_EQ(f.Largura, item->LarguraColuna(c.coluna));
    }
    // The same colours reach the table in the report.
    item->ColoreDependente = item->ColoreNaoUsadas = item->ColoreDesativadas = item->ColoreSaneadas = true;
    Escreve();
    QTextTable* t = nullptr;
    for (QTextFrame* f : doc.corpo()->rootFrame()->childFrames())
        if ((t = qobject_cast<QTextTable*>(f))) break;
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->cellAt(3, 5).format().background().color(), CorParaQColor(mistura(marc, dep)));
    EXPECT_EQ(t->cellAt(0, 5).format().background().color(), CorParaQColor(mistura(cab, dep)));

    // White cells and black text, whatever the marks.
    item->EstiloDasCelulas = 3;
    for (auto [c, r] : {std::pair{0, 0}, {5, 0}, {0, 3}, {5, 1}, {4, 6}}) {
        tFormatoCelula f;
        item->FormatoCelula(c, r, f);
        EXPECT_EQ(f.CorDeFundo, 16777215u);
        EXPECT_EQ(f.Cor, 0u);
    }
}

// The look of the sheet: the titles' font on the fixed colour, the row numbers in the font the main window
// draws them with, the data in each column's font and alignment on the grid's colour.
TEST_F(TabelaAmostragem, AspectoDaPlanilha) {
    ModeloEscolhido();
    planilha.FixedColor = QColor(1, 2, 3);
    planilha.Color = QColor(4, 5, 6);
    planilha.AtribuiFonteTitulo(0, TFonte{QStringLiteral("Titulos"), 11, 7, fsBold});
    planilha.AtribuiFonteDados(2, TFonte{QStringLiteral("Dados"), 9, 8, fsItalic});
    planilha.AtribuiAlinhamentoColuna(2, 2);
    contexto.FonteDosIndices = [] { return TFonte{QStringLiteral("Indices"), 8, 0, 0}; };
    item->EstiloDasCelulas = 1;
    Escreve();
    struct Caso {
        int coluna, linha;
        QString fonte;
        int tamanho;
        TCor cor, fundo;
        int32_t estilo;
        uint8_t classe;
    };
    const TCor fixa = 0x030201, grade = 0x060504;
    const Caso casos[] = {
        {0, 0, "Titulos", 11, 7, fixa, 1, 1},
        {2, 0, "Titulos", 11, 7, fixa, 1, 1},
        {0, 3, "Indices", 8, 0, fixa, 0, 2},
        {2, 3, "Dados", 9, 8, grade, 2, 1},
        {5, 6, planilha.Font.Nome, planilha.Font.Tamanho, planilha.Font.Cor, grade, 0, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.coluna << "," << c.linha);
        tFormatoCelula f;
        item->FormatoCelula(c.coluna, c.linha, f);
        EXPECT_EQ(f.Fonte, c.fonte);
        EXPECT_EQ(f.Tamanho, c.tamanho);
        EXPECT_EQ(f.Cor, c.cor);
        EXPECT_EQ(f.CorDeFundo, c.fundo);
        EXPECT_EQ(f.Estilo, c.estilo);
        EXPECT_EQ(f.Classe, c.classe);
    }
    // Without the main window the row numbers take the sheet's font.
    contexto.FonteDosIndices = nullptr;
    tFormatoCelula f;
    item->FormatoCelula(0, 3, f);
    EXPECT_EQ(f.Fonte, planilha.Font.Nome);
}

// Every option goes to its key and back; the colour of the sanitised rows keeps a key apart from their
// inclusion, and the not-used format's style keeps the key the files hold.
TEST_F(TabelaAmostragem, ConfiguracoesIdaEVolta) {
    item->Modo = 0;
    item->EstiloDasCelulas = 3;
    item->IncluiSaneadas = false;
    item->ColoreSaneadas = true;
    item->ListaDesativadas = false;
    item->FraseVariaveisNaoUsadas = false;
    DefineNomeDoRegistro(item->FormatoDependente, QStringLiteral("Courier"));
    item->FormatoDependente.Tamanho = 14;
    item->FormatoDependente.Estilo = 2;
    item->FormatoDependente.CorDeFundo = 123;
    item->FormatoDependente.Opcao = 1;
    item->FormatoNaoUsada.Tamanho = 7;
    item->FormatoNaoUsada.Estilo = 512;
    item->FormatoNaoUsada.Cor = 456;
    item->FormatoNaoUsada.Opcao = 0;
    item->GravaConfiguracoes();
    const QString s = QStringLiteral("LAMT~I");
    EXPECT_EQ(ini->ReadInteger(s, QStringLiteral("TTAQC"), 0), 3);
    EXPECT_FALSE(ini->ReadBool(s, QStringLiteral("TTAAS"), true));
    EXPECT_TRUE(ini->ValueExists(s, QStringLiteral("TGFSN")));
    EXPECT_FALSE(ini->ValueExists(s, QStringLiteral("TGFNS")));
    EXPECT_EQ(ini->ReadInteger(s, QStringLiteral("TGFSN"), 0), 4); // underline in the stored style set
    QStringList chaves = ini->ReadSection(s);
    const QStringList proprias{"TTAQC",  "TTACI",  "RFIANU", "TTAVN", "TTAAS", "TTADV",  "TTVNU", "TTACS",
                               "TTANU",  "TTANS",  "TTACD",  "TTACN", "TTAAD", "TTACAS", "TTADE", "TTAINU",
                               "TTAIAD", "TTAIAS", "TGFDN",  "TGFDC", "TGFDS", "TGFDZ",  "TGFDB", "TGFDA",
                               "TGFNN",  "TGFNC",  "TGFSN",  "TGFNZ", "TGFNB", "TGFNA"};
    ASSERT_GE(chaves.size(), proprias.size());
    EXPECT_EQ(chaves.mid(chaves.size() - proprias.size()), proprias);

    auto lido = NovoItem<TIL_TabelaAmostragem>(contexto);
    lido->LeConfiguracoes();
    EXPECT_EQ(lido->EstiloDasCelulas, 3);
    EXPECT_FALSE(lido->IncluiSaneadas);
    EXPECT_TRUE(lido->ColoreSaneadas);
    EXPECT_FALSE(lido->ListaDesativadas);
    EXPECT_FALSE(lido->FraseVariaveisNaoUsadas);
    EXPECT_TRUE(lido->ListaSaneadas);
    EXPECT_EQ(std::memcmp(&lido->FormatoDependente, &item->FormatoDependente, sizeof(tRegistroFonte)), 0);
    EXPECT_EQ(std::memcmp(&lido->FormatoNaoUsada, &item->FormatoNaoUsada, sizeof(tRegistroFonte)), 0);

    // A section without the item's keys: the defaults of a missing key.
    modalidade.Modalidade = 1;
    ini->WriteString(QStringLiteral("LAMT~D"), QStringLiteral("XTPI"), QStringLiteral("x"));
    lido->LeConfiguracoes();
    EXPECT_EQ(lido->EstiloDasCelulas, 2);
    EXPECT_TRUE(lido->IncluiSaneadas);
    EXPECT_TRUE(lido->ListaDesativadas);
    EXPECT_EQ(lido->FormatoDependente.CorDeFundo, 15326426u);
    EXPECT_EQ(lido->FormatoDependente.Estilo, lido->FormatoDestaques.Estilo);
    EXPECT_EQ(lido->FormatoDependente.Tamanho, lido->FormatoDestaques.Tamanho);
    EXPECT_EQ(lido->FormatoNaoUsada.CorDeFundo, 12171257u);
    EXPECT_EQ(lido->FormatoNaoUsada.Estilo, lido->FormatoDoCorpo.Estilo);
    EXPECT_EQ(NomeDoRegistro(lido->FormatoNaoUsada), FontePadrao2);

    // A copy takes every option and both formats; an item of another kind brings none of them.
    auto copia = NovoItem<TIL_TabelaAmostragem>(contexto);
    copia->CopiaConfiguracoes(*item, false);
    EXPECT_EQ(copia->EstiloDasCelulas, 3);
    EXPECT_FALSE(copia->IncluiSaneadas);
    EXPECT_FALSE(copia->FraseVariaveisNaoUsadas);
    EXPECT_EQ(std::memcmp(&copia->FormatoNaoUsada, &item->FormatoNaoUsada, sizeof(tRegistroFonte)), 0);
    ItemDeTeste outro{contexto};
    copia->CopiaConfiguracoes(outro, false);
    EXPECT_EQ(copia->EstiloDasCelulas, 3);
}

// The defaults of a new item: the dependent's and the left-out columns' formats, and the deactivated and
// sanitised rows' formats in place of the base's marked row and last column.
TEST_F(TabelaAmostragem, FormatosPadrao) {
    EXPECT_EQ(item->FormatoDependente.CorDeFundo, 15658703u);
    EXPECT_EQ(item->FormatoDependente.Estilo, item->FormatoDestaques.Estilo);
    EXPECT_EQ(item->FormatoDependente.Tamanho, 10);
    for (const tRegistroFonte* f : {&item->FormatoNaoUsada, &item->FormatoCelulaMarcada, &item->FormatoCelulaFinal}) {
        EXPECT_EQ(f->CorDeFundo, 12171257u);
        EXPECT_EQ(f->Estilo, item->FormatoDoCorpo.Estilo);
        EXPECT_EQ(f->Tamanho, 10);
        EXPECT_EQ(f->Cor, 0u);
        EXPECT_EQ(NomeDoRegistro(*f), FontePadrao2);
    }
}

// The criterion of the automatic sanitation by method and mode, its figures against independent ones.
TEST_F(TabelaAmostragem, CriterioDeSaneamento) {
    ModeloEscolhido();
    // Rows in use: all but row 3 (row 6 was sanitised after the fit).
    std::vector<long double> x1, x2, y;
    for (int r = 0; r < 8; ++r) {
        if (r == 2) continue;
        x1.push_back(area[size_t(r)]);
        x2.push_back(garagem[r] == QLatin1String("TRUE") ? 1 : 0);
        y.push_back(valor[size_t(r)]);
    }
    const AjusteIndependente ajuste({x1, x2}, y);
    const int n = int(y.size());
    long double media = 0;
    for (long double v : y) media += v;
    media /= n;
    const long double s = std::sqrt(ajuste.s2), vc = CoeficienteChauvenet(n), va = CoeficienteArley(n, 5);
    estado.CriteriosAtivos.parmSanDPadrao = 2.5;
    estado.CriteriosAtivos.parmSanMedia = 30;
    estado.CriteriosAtivos.parmSanArley = 5;
    struct Caso {
        const char* nome;
        uint8_t modo;
        int metodo;
        QString texto; // "#" stands for a number checked below
        std::vector<long double> numeros;
    };
    const Caso casos[] = {
        {"inferencial: sempre o desvio padrão",
         0,
         2,
         "O critério de saneamento automático adotado foi o erro/(desvio padrão) dos resíduos. \rElementos da "
         "amostra cujos resíduos tenham [erros/(desvio padrão)] que excedam ±2,50 devem ser saneados. \r",
         {}},
        {"descritivo, desvio padrão",
         1,
         0,
         "O critério de saneamento automático adotado foi o erro/(desvio padrão) da amostra. \rElementos da amostra "
         "cujos valores tenham [erros/(desvio padrão)] que excedam ±2,50 devem ser saneados. \r",
         {}},
        {"descritivo, percentual",
         1,
         1,
         "O critério de saneamento automático adotado foi o percentual em relação ao valor médio da amostra. \r"
         "Elementos da amostra com valores 30% acima ou abaixo do valor médio da amostra devem ser saneados. \r",
         {}},
        {"descritivo, Chauvenet",
         1,
         2,
         "O critério de saneamento automático adotado foi o método de Chauvenet. \rValor crítico da tabela de "
         "Chauvenet: Vc = #. \rO valor médio da amostra = #. \rO desvio padrão (não tendencioso) da amostra = #. \r"
         "Intervalo de ±Vc×(desvio padrão) em torno da média = ±#. \rSegundo este método, valores que estiverem "
         "fora dos limites de média ± Vc×(desvio padrão) devem ser saneados. \r",
         {vc, media, s, vc * s}},
        {"descritivo, Arley",
         1,
         3,
         "O critério de saneamento automático adotado foi o método de Arley. \rValor crítico da tabela de Arley: "
         "Va = # (para o nível de significância de 5%). \rO valor médio da amostra = #. \rO desvio padrão (não "
         "tendencioso) da amostra = #. \rSegundo este método, valores que estiverem fora dos limites de média ± "
         "Va×(desvio padrão) devem ser saneados. \r",
         {va, media, s}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        estado.CriteriosAtivos.critSan = int16_t(c.metodo);
        Escreve(c.modo);
        const QString d = Descricao();
        const qsizetype i = d.indexOf(QStringLiteral("O critério"));
        ASSERT_GE(i, 0) << qPrintable(d);
        QString padrao =
            QRegularExpression::escape(c.texto).replace(QStringLiteral("\\#"), QStringLiteral("([-0-9.,]+)"));
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^") + padrao).match(d.mid(i));
        ASSERT_TRUE(m.hasMatch()) << qPrintable(d.mid(i));
        for (size_t k = 0; k < c.numeros.size(); ++k) {
            const long double v = Numero(m.captured(int(k) + 1));
            EXPECT_LT(Rel(v, c.numeros[k]), 1e-3) << k << " " << qPrintable(m.captured(int(k) + 1));
        }
        EXPECT_EQ(estado.NumeroDeErros, 0);
    }
    // The figures of Chauvenet stand out only with the first display flag.
    estado.CriteriosAtivos.critSan = 2;
    Escreve(1);
    auto destacado = [&] {
        for (const Trecho& t : TrechosDe(QStringLiteral("LAMT~CT")))
            if (t.texto.contains(QStringLiteral("Chauvenet"))) return t.formato.fontWeight() >= QFont::Bold;
        return false;
    };
    EXPECT_TRUE(destacado());
    item->Destaque1 = false;
    Escreve(1);
    EXPECT_FALSE(destacado());
    // The criterion and its sentences can be left out.
    item->EscreveCriterio = false;
    Escreve(1);
    EXPECT_FALSE(Descricao().contains(QStringLiteral("O critério")));
}

// A cell that cannot be read counts as an error; the notice names no cause, for this kind has none.
TEST_F(TabelaAmostragem, CelulaIlegivelContaErro) {
    ModeloEscolhido();
    planilha.VariavelDaColuna(2)->Opcoes.clear();
    Escreve();
    const auto tabelas = TabelasDoItem();
    ASSERT_EQ(tabelas.size(), 1);
    EXPECT_EQ(ColunaDe(tabelas[0], 2).mid(1), QStringList(8, TextoValorInvalido));
    EXPECT_EQ(TextoDe(QStringLiteral("LAMT~ST")),
              QStringLiteral("\rDados para avaliação por estatística inferencial. \r\rOcorreram 8 erros durante a "
                             "escrita deste item. \rNormalmente este tipo de falha é consequência de . \rOs "
                             "resultados deste teste não podem ser considerados válidos.\r"));
}

// Blank and invalid cells are copied as the sheet holds them; the regression system's count of them heads
// the comments.
TEST_F(TabelaAmostragem, CelulasEmBrancoEInvalidas) {
    planilha.DefineCelula(1, 2, QStringLiteral("abc"));
    planilha.DefineCelula(1, 4, QString());
    ModeloEscolhido();
    Escreve();
    const auto tabelas = TabelasDoItem();
    ASSERT_EQ(tabelas.size(), 1);
    EXPECT_EQ(tabelas[0][2][1], QStringLiteral("abc"));
    EXPECT_EQ(tabelas[0][4][1], QString());
    EXPECT_TRUE(Comentarios().startsWith(QStringLiteral("\rATENÇÃO: \r"))) << qPrintable(Comentarios());
}

// Values typed, imported and edited in different ways come out in one format per column, the variable's.
TEST_F(TabelaAmostragem, NumerosNoFormatoDaVariavel) {
    planilha.DefineCelula(5, 1, QStringLiteral("452074,73"));
    planilha.DefineCelula(5, 2, QStringLiteral("180.888,4800"));
    planilha.DefineCelula(5, 4, QStringLiteral("215.000"));
    planilha.VariavelDaColuna(5)->CasasDecimais = 2;
    planilha.VariavelDaColuna(5)->PontosDeMilhar = 1;
    planilha.DefineCelula(1, 5, QStringLiteral("1.095,4"));
    Escreve();
    const auto tabelas = TabelasDoItem();
    ASSERT_EQ(tabelas.size(), 1);
    const QStringList valores = ColunaDe(tabelas[0], 5);
    EXPECT_EQ(valores.mid(1, 4), (QStringList{"452.074,73", "180.888,48", "219.000,00", "215.000,00"}));
    EXPECT_EQ(ColunaDe(tabelas[0], 1).mid(1, 5), (QStringList{"50", "62", "75", "80", "1095"}));
}

// Without sample rows the tables hold the header row alone and the comments count nothing; a cancelled write
// stops after the title; no sheet at all writes no table.
TEST_F(TabelaAmostragem, AmostraVaziaCanceladaOuAusente) {
    TGridOrvanDados vazia;
    auto v = std::make_unique<TVariavel>();
    v->Usada = 1;
    vazia.DefineCelula(1, 0, QStringLiteral("X"));
    vazia.AtribuiObjetoColuna(1, std::move(v));
    vazia.DefineUltimaColunaUsada(1);
    vazia.DefineUltimaLinhaUsada(0);
    tContextoDosItens comAmostraVazia{estado, avaliando, modoDoPrograma, estadoDaJanela, vazia};
    LigaContextoDosItensDeTeste(comAmostraVazia);
    std::unique_ptr<TIL_TabelaAmostragem> doFixture = std::move(item);
    item = NovoItem<TIL_TabelaAmostragem>(comAmostraVazia);
    estado.UsaSistemaEPesquisa(nullptr);
    Escreve();
    EXPECT_EQ(TabelasDoItem(), (QList<QList<QStringList>>{{{"N° Elem.", "X"}}}));
    EXPECT_EQ(Comentarios(), QStringLiteral("Esta amostra possui 0 elementos. \r"));

    item = NovoItem<TIL_TabelaAmostragem>(contexto);
    {
        TGravadorMensagens interrompido;
        interrompido.Interromper = true;
        Escreve();
    }
    EXPECT_TRUE(TabelasDoItem().isEmpty());
    EXPECT_EQ(TextoDe(QStringLiteral("LAMT~ST")), QString());
    EXPECT_FALSE(TextoDe(QStringLiteral("LAMT~CT")).contains(QStringLiteral("variável")));

    TGridOrvanDados nenhuma;
    tContextoDosItens semPlanilha{estado, avaliando, modoDoPrograma, estadoDaJanela, nenhuma};
    LigaContextoDosItensDeTeste(semPlanilha);
    item = NovoItem<TIL_TabelaAmostragem>(semPlanilha);
    Escreve();
    EXPECT_TRUE(TabelasDoItem().isEmpty());
    EXPECT_EQ(Comentarios(), QStringLiteral("Esta amostra possui 0 elementos. \r"));
    // The items made here go before their contexts.
    item = std::move(doFixture);
}

// However narrow its columns, a table takes at most 51 of them, the index column included.
TEST_F(TabelaAmostragem, NoMaximoCinquentaEUmaColunasPorTabela) {
    planilha.DefineColCount(62);
    for (int c = 0; c <= 61; ++c) planilha.DefineLarguraColuna(c, 1);
    item->NumeroDeColunas = 60;
    item->LarguraUtil = 100000;
    item->DivideColunasEmBlocos();
    ASSERT_EQ(item->Blocos.size(), 2u);
    EXPECT_EQ(item->Blocos[0].size(), 51u);
    EXPECT_EQ(item->Blocos[0].back(), 50);
    EXPECT_EQ(item->Blocos[1].front(), 0);
    EXPECT_EQ(item->Blocos[1][1], 51);
    EXPECT_EQ(item->Blocos[1].back(), 60);
}

} // namespace

// A sheet printed before its dependent (or value to appraise) is chosen: no sentence names an empty variable.
TEST_F(TabelaAmostragem, SemVariavelDependenteNaoNomeiaNinguem) {
    for (uint8_t modo : {uint8_t(0), uint8_t(1)}) {
        SCOPED_TRACE(int(modo));
        TSistema impressao(&grade, &modalidade, estado.CriteriosAtivos);
        SistemaDaImpressao(impressao, modo);
        planilha.VariavelDaColuna(5)->Dependente = 0;
        impressao.Modelo.Colunas[1] = 0;
        impressao.LevantaStatusDasVariaveis();
        impressao.ColunaDependente = 0;
        Escreve(modo);
        EXPECT_FALSE(Descricao().contains(QStringLiteral("A variável \""))) << Descricao().toStdString();
        EXPECT_FALSE(Descricao().contains(QStringLiteral("A variável  \""))) << Descricao().toStdString();
        EXPECT_FALSE(Descricao().contains(QStringLiteral("\"\""))) << Descricao().toStdString();
        estado.UsaSistemaEPesquisa(&sistema);
        planilha.VariavelDaColuna(5)->Dependente = 1;
    }
}

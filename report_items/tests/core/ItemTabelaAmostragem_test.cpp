#include "AmbienteValor.h"
#include "base/core/Conversoes.h"
#include "regression/core/Distribuicoes.h"
#include "report_items/core/ItemTabelaAmostragem.h"

#include <QRegularExpression>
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
        for (int r = 1; r <= 8; ++r) planilha.DefineCelula(0, r, QString::number(r));
        planilha.DesativaAmostragem(3);
        item = NovoItem<TIL_TabelaAmostragem>();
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
        ServicosItens().Sistema = &s;
        ServicosItens().Planilha = &planilha;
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
    auto i = CriaItem(3);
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
                  "saneadas. \r\r"));
    EXPECT_EQ(Comentarios(),
              QStringLiteral("Esta amostra possui 8 elementos, dos quais 1 está marcado na planilha para ser "
                             "desconsiderado e 1 foi retirado dos cálculos pelo saneamento automático. \r"
                             "O elemento da amostra de índice 3 está marcado na planilha para ser desconsiderado nos "
                             "cálculos. \r\r"
                             "O elemento da amostra  de índice 6 foi retirado dos cálculos pelo saneamento amostral. "
                             "\r\r"
                             "Não estão sendo usadas no modelo as seguintes variáveis: \r  • Bairro \r  • Andar \r\r"));
    EXPECT_EQ(NumeroDeErros, 0);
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
    OpcoesRelatorio().UmUma = false;
    Escreve();
    EXPECT_TRUE(Descricao().contains(
        QStringLiteral("Todos os elementos da amostra em uso na planilha atendem ao critério de saneamento. Nenhum "
                       "elemento foi removido no saneamento amostral automático. \rO critério")))
        << qPrintable(Descricao());
    EXPECT_TRUE(Comentarios().contains(QStringLiteral("O 3° elemento da amostra está marcado")));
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
             "saneadas. \r\r"),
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
                        "ser saneadas. \r"),
         QStringLiteral("Esta amostra possui 8 elementos, dos quais 1 está marcado na planilha para ser "
                        "desconsiderado e que não será usado nos cálculos. \r"
                        "Não serão usados nos cálculos os dados das seguintes colunas:\r  • Area \r  • Garagem \r"
                        "  • Bairro \r  • Andar \r\r")},
    };
    CriteriosAtivos.critSan = 0;
    CriteriosAtivos.parmSanDPadrao = 2;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TSistema impressao(&grade);
        SistemaDaImpressao(impressao, c.modo);
        Escreve(c.modo);
        const auto tabelas = TabelasDoItem();
        ASSERT_EQ(tabelas.size(), 1);
        EXPECT_EQ(tabelas[0].value(0), c.cabecalho);
        EXPECT_EQ(tabelas[0].size(), 9);
        EXPECT_EQ(Descricao(), c.descricao);
        EXPECT_EQ(Comentarios(), c.comentarios);
        ServicosItens().Sistema = &sistema;
    }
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
    TSistema s(&grade);
    s.Modelo.Colunas[1] = 6;
    s.Modelo.Transformacoes[1] = 1;
    s.Modelo.Colunas[2] = 0;
    s.LevantaStatusDasVariaveis();
    ServicosItens().Sistema = &s;
    ServicosItens().Planilha = &planilha;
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
    ServicosItens().Planilha = nullptr;
    EXPECT_EQ(item->ContaAmostragensDesativadas(), 0);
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
        {"sem as não usadas", true, false, 20, {20, 20, 20, 20, 20}, {{0, 1, 2, 5}}},
        {"índice mais largo que a página",
         true,
         true,
         100,
         {20, 20, 20, 20, 20},
         {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}}},
    };
    ModeloEscolhido();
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

} // namespace

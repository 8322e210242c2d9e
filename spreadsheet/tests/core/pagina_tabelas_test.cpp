#include "base/core/GravadorMensagens.h"
#include "spreadsheet/core/PaginaDeTabelas.h"

#include <QTemporaryDir>
#include <array>
#include <gtest/gtest.h>

namespace {

class Grade : public IGradeDeTabela {
public:
    std::vector<std::array<QString, 2>> linhas = std::vector<std::array<QString, 2>>(1);
    int RowCount() const override { return int(linhas.size()); }
    void DefineRowCount(int n) override { linhas.resize(size_t(n)); }
    QString Celula(int c, int r) const override { return linhas[size_t(r)][size_t(c)]; }
    void DefineCelula(int c, int r, const QString& t) override { linhas[size_t(r)][size_t(c)] = t; }
    QStringList coluna(int c) const {
        QStringList l;
        for (size_t r = 1; r < linhas.size(); ++r) l << linhas[r][size_t(c)];
        return l;
    }
};

struct Loja {
    QTemporaryDir dir;
    TControleTabelas store{dir.filePath("Tabela_Variaveis.QvT")};
    Loja() {
        store.AdicionaTabela("Conservação", {{"Ruim", 1}, {"Bom", 2}, {"Ótimo", 3}}, 1);
        store.AdicionaTabela("Padrão", {{"Baixo", 1}, {"Alto", 2}}, 1);
        store.AdicionaTabela("Piscina", {{"Tem", 1}, {"Não tem", 0}}, 2);
    }
    // The store as it reads back from its file.
    tTabelaDeOpcoes le(const QString& nome) { return store.LeTabelaQualitativa(nome); }
};

} // namespace

TEST(PaginaDeTabelas, GravaERestauraUmaTabelaQualitativa) {
    TGravadorMensagens msg;
    Loja l;
    Grade g;
    TPaginaDeTabelas p(l.store, g, QLatin1Char('Q'));
    EXPECT_EQ(p.Lista(), QStringList({"Conservação", "Padrão"}));
    p.CarregaSelecionadaOuPrimeira();
    EXPECT_EQ(p.Selecionada(), "Conservação");
    EXPECT_EQ(g.coluna(0), QStringList({"Ruim", "Bom", "Ótimo"}));
    g.DefineCelula(0, 2, "Regular");
    p.Modificada = true;
    ASSERT_TRUE(p.Salva());
    EXPECT_FALSE(p.Modificada);
    EXPECT_EQ(l.le("Conservação")[1].Texto, "Regular");
    g.DefineCelula(0, 2, "xx");
    p.Restaura();
    EXPECT_EQ(g.Celula(0, 2), "Regular");

    // A blank value refuses the save and leaves the store as it was.
    g.DefineCelula(1, 3, "");
    EXPECT_FALSE(p.Salva());
    ASSERT_EQ(msg.Mensagens.size(), 1);
    EXPECT_TRUE(msg.Mensagens[0].Texto.startsWith("Há célula(s) em branco na tabela [Conservação]."));
    EXPECT_EQ(l.le("Conservação")[2].Valor, 3);
}

TEST(PaginaDeTabelas, SairDeTabelaModificada) {
    struct Caso {
        const char* nome;
        int resposta;
        bool branco;
        bool sai;
        QString gravado;
    } casos[] = {
        {"sim grava", mrYes, false, true, "Novo"},
        {"não descarta", mrNo, false, true, "Ruim"},
        {"cancelar fica", mrCancel, false, false, "Ruim"},
        // Yes with a blank cell: nothing is saved and the edits stay on screen.
        {"sim com branco fica", mrYes, true, false, "Ruim"},
    };
    for (auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TGravadorMensagens msg({c.resposta}, mrOk);
        Loja l;
        Grade g;
        TPaginaDeTabelas p(l.store, g, QLatin1Char('Q'));
        p.Carrega("Conservação");
        g.DefineCelula(0, 1, "Novo");
        if (c.branco) g.DefineCelula(1, 2, " ");
        p.Modificada = true;
        EXPECT_EQ(p.PodeSair(), c.sai);
        EXPECT_EQ(msg.Mensagens[0].TextoSimples,
                  "A tabela qualitativa [Conservação] foi modificada.\r\nDeseja gravar as alterações ?");
        EXPECT_EQ(l.le("Conservação")[0].Texto, c.gravado);
        if (!c.sai) {
            EXPECT_EQ(g.Celula(0, 1), "Novo");
        }
    }
}

TEST(PaginaDeTabelas, NovasTabelasRenomearEExcluir) {
    TGravadorMensagens msg({}, mrYes);
    Loja l;
    Grade g;
    TPaginaDeTabelas p(l.store, g, QLatin1Char('Q'));
    EXPECT_EQ(p.NovaTabela(), "Nova tabela");
    EXPECT_EQ(p.NovaTabela(), "Nova tabela 1");
    EXPECT_EQ(p.NovaTabela(), "Nova tabela 2");
    EXPECT_TRUE(p.Modificada);
    EXPECT_TRUE(l.store.ExisteTabela("Nova tabela 2", 1));
    EXPECT_EQ(TPaginaDeTabelas::NomeDeNovaTabela({"Nova tabela"}, true), "Nova tabela1");
    EXPECT_EQ(TPaginaDeTabelas::NomeDeNovaTabela({"NOVA TABELA"}, false), "Nova tabela 1");

    // Renaming writes the grid's content under the new name; names are compared ignoring case.
    p.Carrega("Padrão");
    g.DefineCelula(0, 1, "Mínimo");
    msg.Mensagens.clear();
    EXPECT_FALSE(p.Renomeia("Padrão"));
    EXPECT_FALSE(p.Renomeia("conservação"));
    EXPECT_FALSE(p.Renomeia("  "));
    EXPECT_FALSE(p.Renomeia(QString(256, 'n')));
    EXPECT_EQ(msg.Mensagens.size(), 4);
    EXPECT_TRUE(msg.Mensagens[1].Texto.startsWith("Já existe uma tabela qualitativa com o nome \"conservação\"."));
    ASSERT_TRUE(p.Renomeia("Padrão construtivo"));
    EXPECT_FALSE(l.store.ExisteTabela("Padrão", 1));
    EXPECT_EQ(l.le("Padrão construtivo")[0].Texto, "Mínimo");

    // Deleting selects the entry before it.
    EXPECT_TRUE(p.Exclui());
    EXPECT_FALSE(l.store.ExisteTabela("Padrão construtivo", 1));
    EXPECT_EQ(p.Selecionada(), "Nova tabela 2");
}

TEST(PaginaDeTabelas, UltimaDicotomicaExcluidaMantemValores) {
    TGravadorMensagens msg({}, mrYes);
    Loja l;
    Grade g;
    TPaginaDeTabelas p(l.store, g, QLatin1Char('D'));
    p.CarregaSelecionadaOuPrimeira();
    EXPECT_EQ(g.coluna(0), QStringList({"Tem", "Não tem"}));
    p.Inverte();
    EXPECT_EQ(g.coluna(0), QStringList({"Não tem", "Tem"}));
    ASSERT_TRUE(p.Exclui());
    EXPECT_TRUE(p.Selecionada().isEmpty());
    EXPECT_EQ(g.coluna(1), QStringList({"1", "0"}));
    EXPECT_TRUE(p.Lista().isEmpty());
}

TEST(PaginaDeTabelas, LinhasTextoEOrdem) {
    TGravadorMensagens msg({}, mrYes);
    Loja l;
    Grade g;
    TPaginaDeTabelas p(l.store, g, QLatin1Char('Q'));
    p.Carrega("Conservação");
    p.InsereLinhas(2, 3, true);
    EXPECT_EQ(g.coluna(0), QStringList({"Ruim", "", "", "Bom", "Ótimo"}));
    EXPECT_EQ(g.coluna(1)[1], "0");
    p.ExcluiLinhas(2, 3);
    EXPECT_EQ(g.coluna(0), QStringList({"Ruim", "Bom", "Ótimo"}));
    p.InsereLinhas(3, 3, false);
    EXPECT_EQ(g.coluna(0), QStringList({"Ruim", "Bom", "Ótimo", ""}));
    g.DefineCelula(1, 4, "");
    p.PropoeValor(4);
    EXPECT_EQ(g.Celula(1, 4), "4,000");
    p.MudaCaixa(0);
    EXPECT_EQ(g.coluna(0)[2], "ÓTIMO");
    p.MudaCaixa(3);
    EXPECT_EQ(g.coluna(0)[0], "Ruim");
    ASSERT_TRUE(p.Renumera());
    EXPECT_EQ(g.coluna(1), QStringList({"1,000", "2,000", "3,000", "4,000"}));
    p.ExcluiLinhas(1, 4);
    EXPECT_EQ(g.RowCount(), 2);
    EXPECT_EQ(g.coluna(0), QStringList({""}));
}

TEST(PaginaDeTabelas, OrdenaValoresAlinhadosADireita) {
    TGravadorMensagens msg;
    Loja l;
    Grade g;
    TPaginaDeTabelas p(l.store, g, QLatin1Char('Q'));
    g.DefineRowCount(4);
    const char* linhas[][2] = {{"b", "10,000"}, {"A", "9,000"}, {"c", "9,5"}};
    for (int r = 1; r <= 3; ++r) {
        g.DefineCelula(0, r, linhas[r - 1][0]);
        g.DefineCelula(1, r, linhas[r - 1][1]);
    }
    p.Ordena(1, true);
    // Right-aligned texts: 9,5 is shorter, so it sorts first; 10,000 after 9,000 (same decimals).
    EXPECT_EQ(g.coluna(1), QStringList({"9,5", "9,000", "10,000"}));
    p.Ordena(0, false);
    EXPECT_EQ(g.coluna(0), QStringList({"c", "b", "A"}));
}

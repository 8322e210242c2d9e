#include "statistics_app/core/AbasDosLaudos.h"

#include "spreadsheet/core/DocumentosEmMemoria.h"

#include <QObject>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace {

// A report as a file keeps it, held by a tab as the window holds its reports.
class TLaudoDeTeste : public QObject, public TLaudoEmMemoria {};

// Tabs "A", "B", "C" ... over reports the fixture owns; the report of tab i is laudos[i - 1].
struct Abas {
    std::vector<std::unique_ptr<QObject>> laudos;
    TAbasDosLaudos abas;
    explicit Abas(const QStringList& Nomes) {
        for (const QString& n : Nomes) {
            laudos.push_back(std::make_unique<TLaudoDeTeste>());
            abas.Inclui(laudos.back().get(), n);
        }
    }
    QStringList nomes() const {
        QStringList r;
        for (int i = 1; i < abas.NumeroDeAbas(); ++i) r << abas.Nome(i);
        return r;
    }
    QString atual() const { return abas.Nome(abas.AbaAtual()); }
};

TEST(AbasDosLaudos, RetirarUmaAbaGuardaAsOutrasEOLaudoAtualQueFica) {
    const struct {
        const char* caso;
        int atual; // tab made current before; 0 none
        int retira;
        QStringList restantes;
        const char* atualDepois; // empty: none current
        bool retirou;
    } casos[] = {
        {"o atual", 2, 2, {"A", "C"}, "", true},
        {"um anterior ao atual", 3, 1, {"B", "C"}, "C", true},
        {"um posterior ao atual", 1, 3, {"A", "B"}, "A", true},
        {"o último, sendo o atual", 3, 3, {"A", "B"}, "", true},
        {"sem laudo atual", 0, 2, {"A", "C"}, "", true},
        {"a aba da planilha não sai", 2, 0, {"A", "B", "C"}, "B", false},
        {"aba que não existe", 2, 4, {"A", "B", "C"}, "B", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Abas t({"A", "B", "C"});
        EXPECT_EQ(t.abas.AtivaAba(c.atual), c.atual >= 1);
        QObject* esperado = c.retirou ? t.laudos[c.retira - 1].get() : nullptr;
        EXPECT_EQ(t.abas.Retira(c.retira), esperado);
        EXPECT_EQ(t.nomes(), c.restantes);
        EXPECT_EQ(t.abas.NumeroDeAbas(), c.restantes.size() + 1);
        EXPECT_EQ(t.atual(), QString::fromUtf8(c.atualDepois));
        EXPECT_EQ(t.abas.Atual() == nullptr, QByteArray(c.atualDepois).isEmpty());
        if (esperado) {
            EXPECT_EQ(t.abas.AbaDoLaudo(esperado), -1);
        }
    }
}

// A tab dragged to another place takes its report, its name and its mark along; the sheet's tab stays first, and
// the deletion of several reports and a save then see the new order.
TEST(AbasDosLaudos, AbaArrastadaLevaLaudoNomeEMarca) {
    Abas t({"A", "B", "C", "D"});
    QObject* b = t.laudos[1].get();
    t.abas.DefineAtual(b);
    t.abas.Marca(2, true);
    EXPECT_TRUE(t.abas.Move(2, 4));
    EXPECT_EQ(t.nomes(), QStringList({"A", "C", "D", "B"}));
    EXPECT_EQ(t.abas.Laudo(4), b);
    EXPECT_EQ(t.abas.AbaAtual(), 4);
    EXPECT_TRUE(t.abas.Marcado(4));
    EXPECT_FALSE(t.abas.Marcado(2));
    for (const auto& [de, para] : std::initializer_list<std::pair<int, int>>{{0, 2}, {2, 0}, {1, 5}}) {
        SCOPED_TRACE(de * 10 + para);
        EXPECT_FALSE(t.abas.Move(de, para));
        EXPECT_EQ(t.nomes(), QStringList({"A", "C", "D", "B"}));
    }
    // "C" and "B" go: the current report went, so its left neighbour among those left becomes current.
    EXPECT_EQ(t.abas.AbaAposExclusao({false, true, false, true}), 2);
    const TListaDeLaudos gravados = t.abas.LaudosDaGravacao();
    ASSERT_EQ(gravados.size(), 4);
    EXPECT_EQ(gravados[3].nome, QStringLiteral("B"));
    EXPECT_EQ(gravados[3].laudo, dynamic_cast<TLaudoDoArquivo*>(b));
}

TEST(AbasDosLaudos, MarcasSeguemAsAbasEAsSemLaudoNaoSaoMarcadas) {
    Abas t({"A", "B", "C"});
    t.abas.Marca(1, true);
    t.abas.Marca(3, true);
    t.abas.Marca(0, true); // the sheet's tab has no mark
    t.abas.Marca(4, true);
    EXPECT_FALSE(t.abas.Marcado(0));
    EXPECT_FALSE(t.abas.Marcado(4));
    t.abas.Retira(1);
    // "C" is now tab 2 and keeps its mark; "B" was never marked.
    EXPECT_FALSE(t.abas.Marcado(1));
    EXPECT_TRUE(t.abas.Marcado(2));
    t.abas.MarcaTodos(true);
    EXPECT_TRUE(t.abas.Marcado(1));
    t.abas.MarcaTodos(false);
    EXPECT_FALSE(t.abas.Marcado(1) || t.abas.Marcado(2));
    // A new tab takes no mark from the tab that had its number before.
    t.abas.Marca(2, true);
    t.abas.Retira(2);
    QObject outro;
    EXPECT_EQ(t.abas.Inclui(&outro, QStringLiteral("D")), 2);
    EXPECT_FALSE(t.abas.Marcado(2));
}

TEST(AbasDosLaudos, NomeDoNovoLaudo) {
    const struct {
        const char* caso;
        QString planilha;
        QStringList laudos;
        const char* nome;
    } casos[] = {
        {"sem laudos", "Planilha", {}, "Laudo 1"},
        {"conta a aba da planilha", "Planilha", {"Laudo 1"}, "Laudo 2"},
        {"nomes do usuário", "Planilha", {"Terreno", "Casa"}, "Laudo 3"},
        {"o número já usado passa adiante", "Planilha", {"Laudo 3", "Casa"}, "Laudo 4"},
        {"a planilha chamada como o laudo", "Laudo 2", {"Casa"}, "Laudo 3"},
        {"um laudo retirado deixa seu número", "Planilha", {"Laudo 1", "Laudo 3"}, "Laudo 4"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Abas t(c.laudos);
        EXPECT_EQ(t.abas.NomeNovoLaudo(c.planilha), QString::fromUtf8(c.nome));
    }
}

TEST(AbasDosLaudos, NomeEmUsoPorOutraAba) {
    Abas t({"Casa", " Terreno ", "Sala"});
    const struct {
        int aba;
        const char* nome;
        bool usado;
    } casos[] = {
        {1, "Casa", false},     // its own name
        {1, "Sala", true},      // another tab's
        {1, "Terreno", true},   // spaces at the ends aside
        {3, "  Casa ", true},   // on either side
        {2, "Planilha", false}, // the sheet's tab is not a report
        {1, "casa ", false},    // case counts
        {0, "Casa", true},      // a name for no tab yet
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(t.abas.NomeEmUso(c.aba, QString::fromUtf8(c.nome)), c.usado) << c.aba;
    }
}

// The reports a save writes: every tab in order with its name, and a tab whose report is not kept in the file
// (a report the services made elsewhere) is written without one; the active report is the current one's tab.
TEST(AbasDosLaudos, LaudosQueAGravacaoLeva) {
    Abas t({"A"});
    QObject semArquivo;
    t.abas.Inclui(&semArquivo, QStringLiteral("B"));
    QObject* c = t.laudos.emplace_back(std::make_unique<TLaudoDeTeste>()).get();
    t.abas.Inclui(c, QStringLiteral("C"));
    EXPECT_EQ(t.abas.AbaAtual(), 0);
    t.abas.DefineAtual(c);
    EXPECT_EQ(t.abas.AbaAtual(), 3);
    const TListaDeLaudos l = t.abas.LaudosDaGravacao();
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0].nome, QStringLiteral("A"));
    EXPECT_EQ(l[0].laudo, dynamic_cast<TLaudoDoArquivo*>(t.laudos[0].get()));
    EXPECT_EQ(l[1].nome, QStringLiteral("B"));
    EXPECT_EQ(l[1].laudo, nullptr);
    EXPECT_EQ(l[2].laudo, dynamic_cast<TLaudoDoArquivo*>(c));
    // A report no tab holds is never current.
    QObject solto;
    t.abas.DefineAtual(&solto);
    EXPECT_EQ(t.abas.Atual(), nullptr);
    EXPECT_EQ(t.abas.AbaAtual(), 0);
    // The active report of a file read: a tab that is not there changes nothing.
    t.abas.DefineAtual(c);
    EXPECT_FALSE(t.abas.AtivaAba(4));
    EXPECT_EQ(t.abas.Atual(), c);
    EXPECT_TRUE(t.abas.AtivaAba(1));
    EXPECT_EQ(t.abas.AbaAtual(), 1);
    const QList<QObject*> todos = t.abas.RetiraTodos();
    EXPECT_EQ(todos, QList<QObject*>({t.laudos[0].get(), &semArquivo, c}));
    EXPECT_EQ(t.abas.NumeroDeAbas(), 1);
    EXPECT_EQ(t.abas.Atual(), nullptr);
}

// The first tab shown after the left arrow, as the arrows and deletions move it. The widths are the tabs' own,
// the sheet's first; 250 pixels hold two of the report tabs.
TEST(AbasDosLaudos, PrimeiraAbaMostradaPelasSetas) {
    const QList<int> larguras{100, 80, 80, 80, 80, 80};
    const struct {
        const char* caso;
        int primeira;
        bool avanca; // the right arrow, else the left one
        int selecionada;
        int espera;
    } casos[] = {
        {"avança dentro do que cabe", 0, true, 1, 0},  {"avança além do que cabe", 0, true, 2, 1},
        {"avança até a última", 1, true, 5, 3},        {"recua para uma aba escondida", 3, false, 2, 2},
        {"recua dentro do que se vê", 2, false, 3, 2}, {"recua até a planilha", 1, false, 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Abas t({"1", "2", "3", "4", "5"});
        t.abas.DefinePrimeiraAbaVisivel(c.primeira);
        if (c.avanca)
            t.abas.AvancaAte(c.selecionada, larguras, 250);
        else
            t.abas.RecuaAte(c.selecionada);
        EXPECT_EQ(t.abas.PrimeiraAbaVisivel(), c.espera);
    }
    // Deleted tabs take the first shown one back to the last tab left.
    Abas t({"1", "2", "3"});
    t.abas.DefinePrimeiraAbaVisivel(3);
    t.abas.Retira(3);
    t.abas.Retira(2);
    t.abas.AjustaPrimeiraAbaVisivel();
    EXPECT_EQ(t.abas.PrimeiraAbaVisivel(), 1);
    t.abas.RetiraTodos();
    t.abas.AjustaPrimeiraAbaVisivel();
    EXPECT_EQ(t.abas.PrimeiraAbaVisivel(), 0);
}

} // namespace

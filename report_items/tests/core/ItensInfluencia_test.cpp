/*
 * Checks the report items for Cook's distance and for deleted residuals, comparing their figures
 * with fits made independently of them. A test loads and fits a sample, creates the item by its
 * type, sets options, writes it, and then reads figures, table cells or text; two tests also call
 * the layout or cell methods directly to reach a state that a plain write would not give. Samples
 * and options live in the fixture and must be in place before the write. Elements count from one
 * in the items and from zero in the independent fit, hence the i - 1 in the loops.
 */
#include "AmostraDeAnalise.h"
#include "base/core/OpcoesRelatorio.h"
#include "report_items/core/ItensInfluencia.h"

namespace {

class ItensInfluencia : public AmostraDeAnalise {};

// y = 2x + a fixed wiggle, n elements: samples of the sizes the empirical commentary turns on.
void AmostraDeTamanho(int n, std::vector<std::vector<long double>>& x, std::vector<long double>& y) {
    // One regressor holding 1 to n, with whatever the caller had in x and y dropped. The wiggle
    // stays between -2 and 2 and the last element is lifted by 9: y starts 2, 6, 5, and for n = 30
    // it ends at 60 - 2 + 9 = 67. Nothing is random, so each size always gives the same sample.
    x.assign(1, {});
    y.clear();
    for (int i = 1; i <= n; ++i) {
        x[0].push_back(i);
        y.push_back(2.0L * i + ((i * 7) % 5) - 2 + (i == n ? 9 : 0));
    }
}

TEST_F(ItensInfluencia, DistanciaDeCookConfereComAjusteIndependente) {
    for (const AmostraNomeada& a : AmostrasDeAnalise())
        for (const bool ajusta : {false, true}) {
            SCOPED_TRACE(std::string(a.nome) + (ajusta ? " ajustado" : ""));
            Monta(a.x, a.y, a.codigos);
            auto item = CriaItem(TipoTesteCook, contexto);
            // A borrowed view of the object that item owns; it must not outlive item.
            auto* c = static_cast<TIL_TesteCook*>(item.get());
            c->IncluiTesteEmpirico = true;
            c->AjustaLimite = ajusta;
            Escreve(*c);
            const AjusteIndependente r = Completo();
            const int n = int(Yt.size()), k = r.k;
            // The ALGLIB function takes the probability of the upper tail, so the significance
            // level goes in as it is, not as one minus it.
            const long double F = alglib::invfdistribution(k, n - k, estado.CriteriosAtivos.sfo);
            EXPECT_GE(Digitos(Valor(*c, QStringLiteral("fcritico")), F), NoveDigitos);
            // The adjustment scales F by k / (n - k): with k = 2 and n = 12 the limit becomes a
            // fifth of F.
            const long double Lc = ajusta ? F * k / (n - k) : F;
            EXPECT_GE(Digitos(Valor(*c, QStringLiteral("lc")), Lc), NoveDigitos);
            int influentes = 0, empiricos = 0;
            for (int i = 1; i <= n; ++i) {
                const long double h = Alavanca(r, size_t(i - 1)), e = Residuo(r, size_t(i - 1));
                // The residual is studentised with the variance of the full fit, unlike the
                // deleted residuals further down, which use the variance without the element.
                const long double ri = e / std::sqrt(r.s2 * (1 - h));
                const long double D = ri * ri * h / (k * (1 - h));
                EXPECT_GE(Digitos(Valor(*c, Nome("hii", i)), h), NoveDigitos) << i;
                EXPECT_GE(Digitos(Valor(*c, Nome("cook", i)), D), NoveDigitos) << i;
                // The flag means strictly below the limit, so a distance equal to it counts as
                // influential. The counters below use >= to stay the exact complement.
                EXPECT_EQ(Valor(*c, Nome("abaixo_lc", i)), D < Lc ? 1 : 0) << i;
                EXPECT_EQ(Valor(*c, Nome("abaixo_emp", i)), D < 4.0L / n ? 1 : 0) << i;
                influentes += D >= Lc;
                empiricos += D >= 4.0L / n;
            }
            EXPECT_EQ(Valor(*c, QStringLiteral("influentes_lc")), influentes);
            EXPECT_EQ(Valor(*c, QStringLiteral("influentes_emp")), empiricos);
            EXPECT_EQ(Figura(*c, QStringLiteral("colunas")).Campos, (std::vector<long double>{0, 1, 2, 3, 4}));
        }
}

TEST_F(ItensInfluencia, DistanciaIgualAoLimiteContaComoInfluente) {
    const AmostraNomeada& a = AmostrasDeAnalise()[1];
    Monta(a.x, a.y, a.codigos);
    auto item = CriaItem(TipoTesteCook, contexto);
    auto* c = static_cast<TIL_TesteCook*>(item.get());
    const auto marcas = c->IniciaEscrita(editor.get(), 0);
    c->CalculaLayout();
    // The limit is replaced after CalculaLayout with the very distance of element 2, a tie that no
    // sample would give reliably. Cells are asked for from left to right, and t keeps the text of
    // the last one, the verdict.
    c->LimiteCritico = c->DistanciaDeCook(2);
    QString t;
    for (int coluna = 0; coluna < 4; ++coluna) c->TextoCelula(coluna, 2, t);
    EXPECT_EQ(t, QStringLiteral("Não"));
    EXPECT_EQ(c->InfluentesLc, 1);
    // The next long double above the distance is the smallest change that turns the verdict. The
    // count stays at 1 because an element below the limit adds nothing to it.
    c->LimiteCritico = std::nextafter(c->DistanciaDeCook(2), 1e9L);
    c->TextoCelula(2, 2, t);
    c->TextoCelula(3, 2, t);
    EXPECT_EQ(t, QStringLiteral("Sim"));
    EXPECT_EQ(c->InfluentesLc, 1);
}

TEST_F(ItensInfluencia, ColunasTextosDoLimiteEComentarioDoDivisor) {
    const AmostraNomeada& a = AmostrasDeAnalise()[2];
    Monta(a.x, a.y, a.codigos);
    auto item = CriaItem(TipoTesteCook, contexto);
    auto* c = static_cast<TIL_TesteCook*>(item.get());
    Escreve(*c);
    auto tabelas = Tabelas(c->Codigo);
    ASSERT_EQ(tabelas.size(), 1);
    EXPECT_EQ(tabelas[0][0], (QStringList{"N° Elem.", "Hii", "Distância de Cook (Di)", "Di < Lc"}));
    EXPECT_TRUE(Texto(*c).contains(QStringLiteral("F calculado para o nível de significância de 5% = limite crítico "
                                                  "da distância de Cook (Lc): ")));

    c->AjustaLimite = true;
    c->IncluiTesteEmpirico = true;
    c->TesteEmpirico = 2;
    Escreve(*c);
    tabelas = Tabelas(c->Codigo);
    // The empirical column goes in before the verdict on Lc, which stays last. Criterion 2 divides
    // by n - k - 1 and not by n: with 30 elements and one variable the limit is 4/28, about 0,143.
    EXPECT_EQ(tabelas[0][0], (QStringList{"N° Elem.", "Hii", "Distância de Cook (Di)", "Di < 4/(n-k-1)", "Di < Lc"}));
    const QString t = Texto(*c);
    EXPECT_TRUE(t.contains(QStringLiteral(" \rLimite crítico da distância de Cook (Lc): "))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("÷ (número de observações na amostra - número de variáveis - 1)")));
    EXPECT_TRUE(t.contains(QStringLiteral("4/(n-k-1)  (= ")));

    // A criterion stored out of range falls back to the first, without the empirical test.
    c->TesteEmpirico = 7;
    Escreve(*c);
    EXPECT_EQ(c->TesteEmpirico, 1);
    EXPECT_FALSE(c->IncluiTesteEmpirico);
}

TEST_F(ItensInfluencia, ComentarioEmpiricoPeloTamanhoDaAmostra) {
    struct Caso {
        int n, teste;
        const char* trecho;
    };
    // The sizes sit on both sides of each turning point. Criterion 1 is content from 30 elements
    // on, and criterion 2 still counts 30 as small but not 31. Criterion 3 has three ranges:
    // inconclusive at 29, with caution at 49, and accepted at 50 itself, although its sentence
    // speaks of more than 50.
    const Caso casos[] = {
        {29, 1, "Como esta amostra tem 29 elementos, os resultados deste teste devem ser considerados com cautela"},
        {30, 1, "pelo menos 30 elementos, como neste caso. "},
        {30, 2, "(30 elementos ou menos), como esta, com 30 elementos. "},
        {31, 2, "(30 elementos ou menos). "},
        {29, 3, "como é o caso desta (com 29 elementos), este teste não pode ser considerado conclusivo. \r"},
        {49, 3, "Como esta amostra tem 49 elementos, os resultados deste teste devem ser considerados com cautela"},
        {50, 3, "mais de 50 elementos, como neste caso. "},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::to_string(k.n) + " " + std::to_string(k.teste));
        // Sizes go down as well as up, 31 being followed by 29, so the sheet is reset before each
        // sample is loaded.
        planilha.Reinicia();
        std::vector<std::vector<long double>> x;
        std::vector<long double> y;
        AmostraDeTamanho(k.n, x, y);
        Monta(x, y);
        auto item = CriaItem(TipoTesteCook, contexto);
        auto* c = static_cast<TIL_TesteCook*>(item.get());
        c->IncluiTesteEmpirico = true;
        c->TesteEmpirico = k.teste;
        Escreve(*c);
        EXPECT_TRUE(Texto(*c).contains(QString::fromUtf8(k.trecho))) << Texto(*c).toStdString();
    }
}

TEST_F(ItensInfluencia, UmElementoInfluenteComOuSemPalavra) {
    // The last element stands far out along x and off the line: leverage and residual both large.
    std::vector<std::vector<long double>> x;
    std::vector<long double> y;
    AmostraDeTamanho(12, x, y);
    x[0].back() = 40;
    y.back() = 140;
    Monta(x, y);
    for (const bool palavra : {true, false}) {
        estado.OpcoesRelatorio.UmUma = palavra;
        auto item = CriaItem(TipoTesteCook, contexto);
        auto* c = static_cast<TIL_TesteCook*>(item.get());
        const auto marcas = c->IniciaEscrita(editor.get(), 0);
        c->CalculaLayout();
        Escreve(*c);
        // The sentence under test is in the singular, so exactly one influential element is a
        // precondition. The count must still be 1 here, after a full write that follows a layout
        // made by hand.
        ASSERT_EQ(c->InfluentesLc, 1) << "the last element is far off the line";
        const QString t = Texto(*c);
        EXPECT_TRUE(t.contains((palavra ? QStringLiteral("Um") : QStringLiteral("1")) +
                               QStringLiteral(" elemento da amostra tem Di maior que o limite crítico")))
            << t.toStdString();
    }
}

TEST_F(ItensInfluencia, ResiduosDeletadosConferemComAjustesSemOElemento) {
    for (const AmostraNomeada& a : AmostrasDeAnalise()) {
        SCOPED_TRACE(a.nome);
        Monta(a.x, a.y, a.codigos);
        auto item = CriaItem(TipoTabResiduosDeletados, contexto);
        Escreve(*item);
        const AjusteIndependente r = Completo();
        for (int i = 1; i <= int(Yt.size()); ++i) {
            // The reference really fits the sample again without element i, whereas h and e come
            // from the fit with all elements. Both scaled residuals divide the ordinary residual
            // e, not the deleted one, by the deviation found without the element.
            const Deixado d = SemOElemento(size_t(i - 1));
            const long double h = Alavanca(r, size_t(i - 1)), e = Residuo(r, size_t(i - 1));
            EXPECT_GE(Digitos(Valor(*item, Nome("deletado", i)), d.deletado), NoveDigitos) << i;
            EXPECT_GE(Digitos(Valor(*item, Nome("variancia", i)), d.variancia), NoveDigitos) << i;
            EXPECT_GE(Digitos(Valor(*item, Nome("normalizado", i)), e / std::sqrt(d.variancia)), NoveDigitos) << i;
            EXPECT_GE(Digitos(Valor(*item, Nome("studentizado", i)), e / std::sqrt(d.variancia * (1 - h))), NoveDigitos)
                << i;
        }
    }
}

TEST_F(ItensInfluencia, ColunasDosResiduosDeletadosPelasOpcoes) {
    const AmostraNomeada& a = AmostrasDeAnalise()[0];
    Monta(a.x, a.y, a.codigos);
    struct Caso {
        bool normalizado, studentizado;
        std::vector<long double> colunas;
        QString ultima;
    };
    // The figure lists column identities, not positions: without the normalised residual the
    // studentised one keeps its number 4 and the list reads 0, 1, 2, 4.
    const Caso casos[] = {{true, true, {0, 1, 2, 3, 4}, "Resíduo studentizado"},
                          {false, true, {0, 1, 2, 4}, "Resíduo studentizado"},
                          {true, false, {0, 1, 2, 3}, "Resíduo normalizado"},
                          {false, false, {0, 1, 2}, "Variância"}};
    for (const Caso& k : casos) {
        auto item = CriaItem(TipoTabResiduosDeletados, contexto);
        auto* d = static_cast<TIL_TabResiduosDeletados*>(item.get());
        d->Normalizado = k.normalizado;
        d->Studentizado = k.studentizado;
        Escreve(*d);
        EXPECT_EQ(Figura(*d, QStringLiteral("colunas")).Campos, k.colunas);
        const auto t = Tabelas(d->Codigo);
        ASSERT_EQ(t.size(), 1);
        EXPECT_EQ(t[0][0].last(), k.ultima);
    }
}

TEST_F(ItensInfluencia, SemGrauDeLiberdadeSemOElementoNadaLevanta) {
    // Three elements and one regressor: once an element is out, no degree of freedom is left.
    Monta({{1, 2, 4}}, {1.5L, 2.5L, 4.75L});
    auto item = CriaItem(TipoTabResiduosDeletados, contexto);
    // Reset so that the count checked at the end comes from this write alone.
    estado.NumeroDeErros = 0;
    Escreve(*item);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(std::isnan(Valor(*item, Nome("variancia", i))));
        EXPECT_EQ(Valor(*item, Nome("normalizado", i)), ValorGrande);
        EXPECT_EQ(Valor(*item, Nome("studentizado", i)), ValorGrande);
    }
    const auto t = Tabelas(item->Codigo);
    EXPECT_EQ(t[0][1][2], TextoValorInvalido);
    EXPECT_GT(estado.NumeroDeErros, 0);

    // And a Cook distance of a leverage of one reads «valor inválido» with no verdict.
    auto cook = CriaItem(TipoTesteCook, contexto);
    Monta({{1, 2, 3, 4, 10}}, {1, 2, 3, 4, 20});
    // Overwritten after Monta has fitted the sample, so that the value stays. With a leverage of 1
    // the factor 1 - h in the divisor is zero, and the method answers NaN instead of an infinite
    // distance.
    sistema.Alavancagens[5] = 1;
    auto* c = static_cast<TIL_TesteCook*>(cook.get());
    EXPECT_TRUE(std::isnan(c->DistanciaDeCook(5)));
}

TEST_F(ItensInfluencia, ModoDescritivoFalaDeDesvios) {
    modalidade.Modalidade = 1;
    Coluna(1, QStringLiteral("Valor"), std::vector<long double>{10, 12, 11, 15, 9, 13});
    // The steps that follow work on this fit, so the test stops here if it fails. Inverse,
    // residuals and leverages are then worked out by hand, in that order, before the item is
    // written.
    ASSERT_TRUE(Ajusta({{1, 1}}));
    sistema.InverteMatriz();
    sistema.CalculaResiduos();
    sistema.CalculaAlavancagens();
    auto item = CriaItem(TipoTabResiduosDeletados, contexto);
    item->Modo = 1;
    Escreve(*item, 1);
    EXPECT_EQ(item->TituloD, QStringLiteral("Desvios Deletados"));
    const auto t = Tabelas(item->Codigo);
    ASSERT_EQ(t.size(), 1);
    EXPECT_EQ(t[0][0],
              (QStringList{"N° Elem.", "Desvio deletado", "Variância", "Desvio normalizado", "Desvio studentizado"}));
    EXPECT_TRUE(Texto(*item).contains(QStringLiteral("Influência dos elementos da amostra nos desvios em relação à "
                                                     "média. \r")));
    // The deviation of the mean of the others: (x_i - mean) · n / (n - 1).
    const std::vector<long double> v{10, 12, 11, 15, 9, 13};
    long double media = 0;
    for (long double x : v) media += x;
    media /= 6;
    // The sum is 70 and the mean 11,667, so the fourth value gives 3,333 × 6 / 5 = 4. This agrees
    // with the mean of the other five, 55 / 5 = 11, and 15 - 11 = 4.
    EXPECT_GE(Digitos(Valor(*item, Nome("deletado", 4)), (15 - media) * 6 / 5), NoveDigitos);
}

} // namespace

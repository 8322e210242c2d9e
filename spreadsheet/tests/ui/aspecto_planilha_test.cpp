#include "spreadsheet/ui/QvCnfLayOutPlanilha.h"

#include "base/ui/ServicosJanelas.h"
#include "spreadsheet/ui/Selection_Controls.h"

#include <QAction>
#include <QCheckBox>
#include <QRadioButton>
#include <QTabBar>
#include <gtest/gtest.h>

namespace {

struct Valores {
    TFonte titulos, dados, indices;
    int linhas = 0, variaveis = 1, contraste = 100;
    QColor entorno{128, 128, 128}, corDados{255, 255, 255}, corTitulos{240, 240, 240};
    bool abre() {
        return ConfiguraAspectoDaPlanilha(titulos, dados, indices, linhas, variaveis, contraste, entorno, corDados,
                                          corTitulos);
    }
    bool operator==(const Valores&) const = default;
};

} // namespace

TEST(AspectoDaPlanilha, CancelarNaoMudaNada) {
    TGravadorJanelas gravador;
    gravador.Roteiros << RoteiroDe<TDlgConfLayOut>([](TDlgConfLayOut& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Aspecto da planilha"));
        d.ActFonteNegrito->trigger();
        d.RBCorFundo->click();
        d.DefineCorDeFundo(Qt::red);
        d.ActCancela->trigger();
    });
    Valores v;
    v.dados.Nome = QStringLiteral("DejaVu Sans");
    const Valores antes = v;
    EXPECT_FALSE(v.abre());
    EXPECT_EQ(v, antes);
}

TEST(AspectoDaPlanilha, ConfirmarDevolveAsCopias) {
    TGravadorJanelas gravador;
    gravador.Roteiros << RoteiroDe<TDlgConfLayOut>([](TDlgConfLayOut& d) {
        EXPECT_FALSE(d.CBContraste->isChecked());
        EXPECT_FALSE(d.GraduadorContraste->isEnabled());
        EXPECT_EQ(d.FonteAtual, &d.FonteTitulos) << "the titles' page opens first";
        d.ActFonteNegrito->trigger(); // titles bold
        d.PageFontes->setCurrentIndex(1);
        EXPECT_TRUE(d.RBCorTitulos->isChecked());
        d.ActFonteItalico->trigger(); // indices italic
        d.PageFontes->setCurrentIndex(2);
        EXPECT_TRUE(d.RBCorDados->isChecked());
        d.DefineCorDaFonte(Qt::blue);   // data font blue
        d.DefineCorDeFundo(Qt::yellow); // data background
        d.RBCorFundo->click();
        d.DefineCorDeFundo(Qt::black); // surround
        d.CBContraste->setChecked(true);
        d.GraduadorContraste->DefinePosicao(12);
        d.CBDestacarAmstragensNaoUsadas->setChecked(true);
        d.CBDestacarVariaveisNaoUsadas->setChecked(false);
        d.ActConfirma->trigger();
    });
    Valores v;
    ASSERT_TRUE(v.abre());
    EXPECT_EQ(v.titulos.Estilo, fsBold);
    EXPECT_EQ(v.indices.Estilo, fsItalic);
    EXPECT_EQ(v.dados.Estilo, 0);
    EXPECT_EQ(v.dados.Cor, QColorParaCor(Qt::blue));
    EXPECT_EQ(v.corDados, QColor(Qt::yellow));
    EXPECT_EQ(v.corTitulos, QColor(240, 240, 240));
    EXPECT_EQ(v.entorno, QColor(Qt::black));
    EXPECT_EQ(v.contraste, 88);
    EXPECT_EQ(v.linhas, 1);
    EXPECT_EQ(v.variaveis, 0);
}

TEST(AspectoDaPlanilha, ContrasteEDestaquesDeEntrada) {
    const struct {
        int contraste, destaque;
        bool marcado, visiveis;
        int posicao;
    } casos[] = {{100, 0, false, true, 1}, {95, 1, true, true, 5}, {75, 100, true, false, 25}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.contraste);
        TGravadorJanelas gravador;
        gravador.Roteiros << RoteiroDe<TDlgConfLayOut>([&](TDlgConfLayOut& d) {
            EXPECT_EQ(d.CBContraste->isChecked(), c.marcado);
            EXPECT_EQ(d.GraduadorContraste->Posicao(), c.posicao);
            EXPECT_EQ(d.CBDestacarVariaveisNaoUsadas->isVisibleTo(&d), c.visiveis);
            d.ActConfirma->trigger();
        });
        Valores v;
        v.contraste = c.contraste;
        v.linhas = v.variaveis = c.destaque;
        ASSERT_TRUE(v.abre());
        EXPECT_EQ(v.contraste, c.contraste) << "confirmed as it came";
        EXPECT_EQ(v.linhas, c.destaque) << "hidden boxes give the values back unchanged";
    }
}

TEST(AspectoDaPlanilha, CoresPadrao) {
    TDlgConfLayOut::PadraoDados.Nome = QStringLiteral("Padrao Dados");
    TDlgConfLayOut::PadraoTitulos.Estilo = fsBold;
    TGravadorJanelas gravador;
    gravador.Roteiros << RoteiroDe<TDlgConfLayOut>([](TDlgConfLayOut& d) {
        d.ActVoltarCoresDefault->trigger();
        d.ActConfirma->trigger();
    });
    Valores v;
    v.contraste = 80;
    v.entorno = Qt::red;
    v.corDados = Qt::green;
    v.corTitulos = Qt::blue;
    ASSERT_TRUE(v.abre());
    EXPECT_EQ(v.dados.Nome, QStringLiteral("Padrao Dados"));
    EXPECT_EQ(v.titulos.Estilo, fsBold);
    EXPECT_EQ(v.contraste, 100);
    EXPECT_EQ(v.entorno, QColor(128, 128, 128));
    EXPECT_EQ(v.corDados, QColor(255, 255, 255));
    EXPECT_EQ(v.corTitulos, QColor(240, 240, 240));
    TDlgConfLayOut::PadraoDados = TFonte();
    TDlgConfLayOut::PadraoTitulos = TFonte();
}

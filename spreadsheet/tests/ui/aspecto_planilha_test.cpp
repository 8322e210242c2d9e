/*
 * Drives the sheet's appearance dialog, mostly through ConfiguraAspectoDaPlanilha. The tests that
 * go through the call queue a script in a TGravadorJanelas and then run Argumentos::chama; the
 * script works the controls and ends with ActConfirma or ActCancela. The arguments are both input
 * and output, so the results are read from the same Argumentos afterwards. The recorder must exist
 * and hold its script before chama runs, because the dialog is open during that call. The last
 * test builds the dialog directly and works on it without showing it.
 */
#include "base/ui/ColorPickers.h"
#include "base/ui/CombosFonte.h"
#include "base/ui/ServicosJanelas.h"
#include "spreadsheet/ui/QvCnfLayOutPlanilha.h"
#include "spreadsheet/ui/Selection_Controls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A full set of arguments with distinct fonts and colours, so a value written to the wrong field
// shows up in a comparison.
struct Argumentos {
    TFonte titulos{"Arial", 9, 0x000080, fsBold};
    TFonte dados{"Arial", 8, 0, 0};
    TFonte indices{"Courier New", 8, 0x008000, 0};
    int amostragens = 1, variaveis = 0, contraste = 100;
    TCor entorno = 0x808080, corDados = 0xFFFFFF, corTitulos = 0xC0C0C0;
    // Passes the fields themselves, so a confirmed dialog writes its results back into this
    // object. Gives true on confirm and false on cancel.
    bool chama() {
        return ConfiguraAspectoDaPlanilha(titulos, dados, indices, amostragens, variaveis, contraste, entorno, corDados,
                                          corTitulos);
    }
};

} // namespace

TEST(AspectoDaPlanilha, ContrasteVaiEVoltaPeloGraduador) {
    // Contrast and slider run in opposite directions: contrast is 100 minus the position. An entry
    // of 90 opens the slider at 10, and position 25 comes back as 75. Full contrast is kept as an
    // unchecked box with the slider at 1.
    struct Caso {
        int entrada;
        std::function<void(TDlgConfLayOut&)> mexe;
        int saida;
    } casos[] = {
        {100, [](TDlgConfLayOut& d) { EXPECT_EQ(d.Controles().GraduadorContraste->Posicao(), 1); }, 100},
        {100,
         [](TDlgConfLayOut& d) {
             d.Controles().CBContraste->setChecked(true);
             d.Controles().GraduadorContraste->DefinePosicao(25);
         },
         75},
        {90, [](TDlgConfLayOut& d) { d.Controles().GraduadorContraste->DefinePosicao(1); }, 99},
        {90,
         [](TDlgConfLayOut& d) {
             EXPECT_EQ(d.Controles().GraduadorContraste->Posicao(), 10);
             // Unchecking wins over the slider: it still stood at 10, yet the result is 100 and
             // not 90.
             d.Controles().CBContraste->setChecked(false);
         },
         100},
    };
    // A new recorder and new arguments for each case keep one case's script and result out of the
    // next.
    for (const Caso& c : casos) {
        TGravadorJanelas g;
        g.Roteiros << RoteiroDe<TDlgConfLayOut>([&](TDlgConfLayOut& d) {
            // Below 100 the box opens checked and the slider enabled; at exactly 100 both are off.
            EXPECT_EQ(d.Controles().CBContraste->isChecked(), c.entrada < 100);
            EXPECT_EQ(d.Controles().GraduadorContraste->isEnabled(), c.entrada < 100);
            c.mexe(d);
            d.Controles().ActConfirma->trigger();
        });
        Argumentos a;
        a.contraste = c.entrada;
        ASSERT_TRUE(a.chama());
        EXPECT_EQ(a.contraste, c.saida) << c.entrada;
    }
}

TEST(AspectoDaPlanilha, CancelarNaoMudaNada) {
    TGravadorJanelas g;
    g.Roteiros << RoteiroDe<TDlgConfLayOut>([](TDlgConfLayOut& d) {
        d.Controles().ActFonteNegrito->trigger(); // the title font loses its bold
        d.Controles().CBDestacarVariaveisNaoUsadas->setChecked(true);
        d.Controles().SelecaoDeCorFundo->DefineCorSelecionada(0x0000FF);
        // After the colour is set, the test calls the change handler itself to hand that colour to
        // the dialog.
        d.Controles().SelecaoDeCorFundo->OnColorChange()();
        d.Controles().ActCancela->trigger();
    });
    Argumentos a;
    // Copied before the call, since chama receives references to the fields of a.
    const Argumentos antes = a;
    EXPECT_FALSE(a.chama());
    EXPECT_EQ(a.titulos, antes.titulos);
    EXPECT_EQ(a.variaveis, 0);
    EXPECT_EQ(a.corTitulos, antes.corTitulos);
}

TEST(AspectoDaPlanilha, PaginasFontesECoresVoltamAoChamador) {
    TGravadorJanelas g;
    g.Roteiros << RoteiroDe<TDlgConfLayOut>([](TDlgConfLayOut& d) {
        EXPECT_EQ(d.Controles().PageFontes->currentIndex(), 0);
        EXPECT_EQ(d.Controles().LabelQualCor->text(), "Cor da fonte dos títulos:");
        EXPECT_TRUE(d.Controles().RBCorTitulos->isChecked());
        EXPECT_TRUE(d.Controles().ActFonteNegrito->isChecked());
        // Double click on an index cell shows the indices' page; a size that is no number keeps the size.
        QTest::mouseDClick(d.Controles().GridExemplo, Qt::LeftButton, {},
                           d.Controles().GridExemplo->RetanguloDaCelula(0, 2).center());
        EXPECT_EQ(d.Controles().PageFontes->currentIndex(), 1);
        // Compares addresses: the current font must be the indices' font inside the edited aspect,
        // not an equal copy of it.
        EXPECT_EQ(d.FonteAtual(), &d.Aspecto().FonteIndices);
        EXPECT_EQ(d.Controles().LabelQualFonte->text(), "Fonte dos índices");
        d.Controles().ComboFontSizes->setCurrentText("abc");
        RegistroDoCombo(d.Controles().ComboFontSizes)->Saida();
        EXPECT_EQ(d.Aspecto().FonteIndices.Tamanho, 8);
        EXPECT_EQ(d.Controles().ComboFontSizes->currentText(), "8");
        d.Controles().ComboFontSizes->setCurrentText("12");
        // The typed size is taken when the box is left, so Saida has to follow setCurrentText;
        // this 12 is what reaches indices.Tamanho.
        RegistroDoCombo(d.Controles().ComboFontSizes)->Saida();
        d.Controles().ColorPickerFonte->DefineCorSelecionada(0x0000FF);
        d.Controles().ColorPickerFonte->OnColorChange()();
        // The data page takes the data background into the picker; its font, absent from this machine, is
        // still named in the box.
        tAspectoEmEdicao aspecto = d.Aspecto();
        // The aspect is changed in a copy and given back whole, so the size and colour just chosen
        // for the indices stay in it.
        aspecto.FonteDados.Nome = QStringLiteral("Fonte Que Não Existe");
        d.DefineAspecto(aspecto);
        d.Controles().PageFontes->setCurrentIndex(2);
        EXPECT_EQ(d.Controles().ComboBoxNomes->currentText(), QStringLiteral("Fonte Que Não Existe"));
        EXPECT_TRUE(d.Controles().RBCorDados->isChecked());
        EXPECT_EQ(d.Controles().SelecaoDeCorFundo->CorSelecionada(), 0xFFFFFFu);
        d.Controles().SelecaoDeCorFundo->DefineCorSelecionada(0xE0E0E0);
        d.Controles().SelecaoDeCorFundo->OnColorChange()();
        // The same picker now serves the surroundings: 0x404040 goes to entorno while 0xE0E0E0
        // stays in corDados.
        d.Controles().RBCorFundo->setChecked(true);
        d.Controles().SelecaoDeCorFundo->DefineCorSelecionada(0x404040);
        d.Controles().SelecaoDeCorFundo->OnColorChange()();
        d.Controles().CBDestacarVariaveisNaoUsadas->setChecked(true);
        d.Controles().ActConfirma->trigger();
    });
    Argumentos a;
    ASSERT_TRUE(a.chama());
    EXPECT_EQ(a.indices.Tamanho, 12);
    EXPECT_EQ(a.indices.Cor, 0x0000FFu);
    EXPECT_EQ(a.corDados, 0xE0E0E0u);
    EXPECT_EQ(a.entorno, 0x404040u);
    EXPECT_EQ(a.variaveis, 1);
    // The neighbouring highlight was not touched and keeps its 1, although variaveis went from 0
    // to 1.
    EXPECT_EQ(a.amostragens, 1);
}

TEST(AspectoDaPlanilha, DestaquesForaDe0e1FicamOcultosEIntactos) {
    TGravadorJanelas g;
    g.Roteiros << RoteiroDe<TDlgConfLayOut>([](TDlgConfLayOut& d) {
        // One value out of range is enough: amostragens is 2 and variaveis a valid 0, yet the box
        // for the variables is hidden as well.
        EXPECT_TRUE(d.Controles().CBDestacarVariaveisNaoUsadas->isHidden());
        EXPECT_EQ(d.Controles().CBContraste->y(), 40);
        d.Controles().ActConfirma->trigger();
    });
    Argumentos a;
    a.amostragens = 2;
    ASSERT_TRUE(a.chama());
    EXPECT_EQ(a.amostragens, 2);
    EXPECT_EQ(a.variaveis, 0);
}

TEST(AspectoDaPlanilha, PadroesEPrevia) {
    TDlgConfLayOut d;
    EXPECT_EQ(d.Controles().GridExemplo->Celula(1, 0), "   Valor");
    EXPECT_EQ(d.Controles().GridExemplo->Celula(0, 2), "  2");
    // Celula takes the column first, then the row.
    EXPECT_EQ(d.Controles().GridExemplo->Celula(1, 1), "17,00");
    EXPECT_EQ(d.Controles().GridExemplo->Celula(1, 2), "34,00");
    EXPECT_EQ(d.Controles().GridExemplo->Celula(1, 3), "48,00");
    EXPECT_EQ(d.Controles().GridExemplo->Celula(3, 1), "14");
    EXPECT_EQ(d.Controles().GridExemplo->Celula(3, 3), "40");
    EXPECT_EQ(d.Controles().GridExemplo->Celula(4, 4), "Av. Santos, 40");
    d.DefineFontePadrao(TFonte{"Tahoma", 10, 0, 0});
    tAspectoEmEdicao aspecto = d.Aspecto();
    // The colour and the contrast box are moved off their defaults first, so that the reset has
    // something to undo.
    aspecto.CorEntorno = 0x123456;
    d.DefineAspecto(aspecto);
    d.Controles().CBContraste->setChecked(true);
    d.VoltarCoresPadrao();
    // The reset also rebuilds the fonts from the default one: the titles become bold and the data
    // font takes the name Tahoma.
    EXPECT_EQ(d.Aspecto().FonteTitulos.Estilo, fsBold);
    EXPECT_EQ(d.Aspecto().FonteDados.Nome, "Tahoma");
    EXPECT_EQ(d.Aspecto().CorEntorno, 0x808080u);
    EXPECT_FALSE(d.Controles().CBContraste->isChecked());
    EXPECT_EQ(d.Controles().GraduadorContraste->Posicao(), 1);
}

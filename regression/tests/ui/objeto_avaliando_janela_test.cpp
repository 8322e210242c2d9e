/*
 * Exercises the window that edits the object under appraisal, opened through EditaObjetoAvaliando
 * on a small sample of four variables. The characteristics start as name, separator and value
 * strings in the avaliando, are shown in a grid with one column per variable, and go back to that
 * list when the user confirms. Each test queues its script before the call, and the script must
 * end by confirming or abandoning, or the call would not return. The codes given to the recorder
 * answer the messages in order, so they have to follow the order in which the columns are checked.
 * The fixture replaces the global IniPrincipal while it lives, so the window reads its saved
 * choices from there.
 */
#include "base/core/QvBase.h"
#include "base/ui/Edits.h"
#include "base/ui/RTFDialogs.h"
#include "base/ui/ServicosJanelas.h"
#include "base/core/OpcoesRelatorio.h"
#include "regression/ui/QVObjetoAvaliando.h"
#include "platform/ini/TIniFile.h"
#include "spreadsheet/core/EstadoDaJanelaDoOrvan.h"
#include "spreadsheet/ui/QvGrid.h"

#include <QCheckBox>
#include <QPushButton>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Member order matters: pasta is built before ini, which takes its path, and iniAnterior copies
// the global before the constructor body replaces it. When two of these are alive at once, they
// must be destroyed in reverse order for the global to return to its first value.
struct Ambiente {
    TGridOrvanDados amostra;
    tObjModalidadeEstatistica modo;
    // The statistics window the dialog is given.
    tEstadoDaJanelaDoOrvan janela;
    // The window's saved choices, kept in memory only.
    QTemporaryDir pasta;
    TMemIniFile ini{pasta.filePath("orvan.ini")};
    TCustomIniFile* iniAnterior = IniPrincipal;
    // The program's property under appraisal, which the window edits.
    tAvaliando avaliando;
    // The report's options, whose decimals the window writes with.
    tOpcoesRelatorio opcoes;
    // With 0 the window has its grid of characteristics; with 1 it opens in the descriptive form,
    // without the grid.
    Ambiente(uint8_t modalidade = 0) {
        IniPrincipal = &ini;
        modo.Modalidade = modalidade;
        amostra.DefineDesfazerSuspenso(true);
        const char* nomes[] = {"Preço", "Área", "Padrão", "Idade"};
        // Variables sit in columns 1 to 4, so the name index is one less: column 3 takes nomes[2],
        // "Padrão".
        for (int c = 1; c <= 4; ++c) {
            auto v = std::make_unique<TVariavel>();
            v->Nome = nomes[c - 1];
            v->Usada = 1;
            // Only "Preço" is dependent. It is not listed in the window's grid, so columns there
            // run one behind the sample: "Área" is 2 here and 1 there.
            v->Dependente = c == 1;
            v->Tipo = c == 3 ? tvQualitativa : tvNumerica;
            // Only "Padrão" has a table of options. A text outside it, such as "Médio" or a blank,
            // counts as invalid on confirming.
            if (c == 3) v->Opcoes = {{"Alto", 2}, {"Baixo", 1}};
            amostra.DefineCelula(c, 0, nomes[c - 1]);
            // Ownership of the variable passes to the sample, so v is empty from here on and must
            // be filled in before this line.
            amostra.AtribuiObjetoColuna(c, std::move(v));
        }
        amostra.DefineCelula(1, 1, "10");
        amostra.AtualizaUltimaLinhaUsada();
        amostra.AjustaUltimaColunaComVariavel();
        // Only "Área" starts with a value; "Padrão" and "Idade" have no entry and open blank. The
        // QString around the separator makes each + join text.
        avaliando.CaracteristicasDoAvaliando = {"Área" + QString(SeparadorNomeValor) + "80"};
    }
    // Runs before ini is destroyed, so the global is never left pointing at a dead object.
    ~Ambiente() { IniPrincipal = iniAnterior; }
};
} // namespace

TEST(JanelaObjetoAvaliando, ConfirmarGravaListaEDescritor) {
    Ambiente a;
    TGravadorJanelas gravador({mrNo, mrAll}); // invalid "Padrão": leave it; blank "Idade": ignore blanks
    gravador.Roteiros << RoteiroDe<TFBemAvaliando>([](TFBemAvaliando& f) {
        EXPECT_EQ(f.Controles().LvariavelDependente->text(), "Preço");
        TGridOrvanDados& g = f.Controles().GridAvaliando->Dados();
        EXPECT_EQ(g.Celula(1, 0), "Área");
        EXPECT_EQ(g.Celula(1, 1), "80");
        // Not among the options "Alto" and "Baixo", so confirming asks about it; the first answer,
        // mrNo, keeps the text as typed.
        g.DefineCelula(2, 1, "Médio");
        f.Controles().EdtNomeObjeto->setText("Casa");
        // Index 1 here and in the multiplier's group gives the feminine wording expected below,
        // "da Casa" and "da área da Casa", and is stored as the gender 1.
        f.Controles().RGGenObjeto->DefineItemIndex(1);
        f.Controles().EdtNomeMultiplic->setText("área");
        f.Controles().RGGenMultiplic->DefineItemIndex(1);
        // Asks whether the box would show if the form did, so the check does not depend on the
        // form being on screen at this moment.
        EXPECT_TRUE(f.Controles().EdtValMultiplicador->isVisibleTo(&f));
        f.Controles().EdtValMultiplicador->DefineValor(250);
        EXPECT_TRUE(f.Controles().LImovelSAvaliacao->text().startsWith(
            "Os cálculos estatísticos fornecerão Preço da Casa.  \r\nO Preço da Casa será multiplicado por 250"));
        EXPECT_EQ(f.Controles().LblValorCaracMult->text(), "Valor da área da Casa");
        f.ActConfirmaExecute();
    });
    // Two separate outcomes: the return value tells whether anything changed, while this one tells
    // how the window was closed, 1 for confirmed and mrCancel for abandoned.
    int resultado = 0;
    EXPECT_TRUE(EditaObjetoAvaliando(a.amostra, a.avaliando, resultado, &a.modo, &a.janela, a.opcoes));
    EXPECT_EQ(resultado, 1);
    ASSERT_EQ(gravador.Mensagens.size(), 2);
    EXPECT_EQ(gravador.Mensagens[0].Titulo, " Variável tabelada com valor inválido  ");
    EXPECT_EQ(gravador.Mensagens[1].Titulo, " Variável do objeto sob avaliação está sem dados ");
    EXPECT_TRUE(gravador.Mensagens[1].TextoSimples.contains("Idade"));
    // Confirming rebuilds the list in column order. A blank value keeps its entry, so "Idade" ends
    // with the separator and nothing after it.
    EXPECT_EQ(a.avaliando.CaracteristicasDoAvaliando,
              (QStringList{"Área" + QString(SeparadorNomeValor) + "80",
                           "Padrão" + QString(SeparadorNomeValor) + "Médio", "Idade" + QString(SeparadorNomeValor)}));
    EXPECT_EQ(a.avaliando.DescricaoDoAvaliando.NomeDoObjeto, "Casa");
    EXPECT_EQ(a.avaliando.DescricaoDoAvaliando.GeneroDoObjeto, 1);
    EXPECT_EQ(a.avaliando.DescricaoDoAvaliando.ValorDoMultiplicador, 250);
}

// The values are typed along the row: Tab leaves the cell being typed for the next one (a cell without an
// open editor too), Shift+Tab goes back, and past the last cell the focus leaves the grid.
TEST(JanelaObjetoAvaliando, TabPassaDeCelulaEmCelula) {
    Ambiente a;
    // "Padrão" is passed over and stays blank, which is no option of its table; this answer is for
    // that question.
    TGravadorJanelas gravador({mrNo});
    gravador.Roteiros << RoteiroDe<TFBemAvaliando>([](TFBemAvaliando& f) {
        f.show();
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        TGridOrvanDados& g = f.Controles().GridAvaliando->Dados();
        // The current cell is set before the grid takes the focus, so the first digit typed lands
        // under "Área".
        g.MoveCelula(1, 1);
        f.Controles().GridAvaliando->setFocus();
        // The focus is looked up again for each key, because opening an editor moves it from the
        // grid to the editor.
        auto tecla = [](int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
            QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(k), m);
        };
        // One key at a time to whatever has the focus: the first one opens the cell's editor.
        auto digita = [](const char* t) {
            // Goes byte by byte, so it suits plain ASCII text only: an accented letter in UTF-8
            // would arrive as two wrong characters.
            for (const char* c = t; *c; ++c) QTest::keyClicks(QApplication::focusWidget(), QString(QLatin1Char(*c)));
        };
        digita("95");
        tecla(Qt::Key_Tab);
        EXPECT_EQ(g.Col(), 2);
        tecla(Qt::Key_Tab); // the qualitative cell, passed over without opening it
        EXPECT_EQ(g.Col(), 3);
        digita("12");
        // Going back must store the open editor too: "12" is left in column 3 by this key, just as
        // "95" was left in column 1 by Tab.
        tecla(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(g.Col(), 2);
        EXPECT_EQ(g.Celula(1, 1), "95");
        EXPECT_EQ(g.Celula(3, 1), "12");
        // From column 2 the first Tab reaches column 3, the last one, and the second takes the
        // focus out of the grid.
        tecla(Qt::Key_Tab);
        tecla(Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), f.Controles().GridAvaliando);
        f.ActConfirmaExecute();
    });
    int resultado = 0;
    EditaObjetoAvaliando(a.amostra, a.avaliando, resultado, &a.modo, &a.janela, a.opcoes);
    EXPECT_TRUE(a.avaliando.CaracteristicasDoAvaliando.contains("Área" + QString(SeparadorNomeValor) + "95"));
    EXPECT_TRUE(a.avaliando.CaracteristicasDoAvaliando.contains("Idade" + QString(SeparadorNomeValor) + "12"));
}

TEST(JanelaObjetoAvaliando, AbandonarRestauraLista) {
    Ambiente a;
    TGravadorJanelas gravador;
    gravador.Roteiros << RoteiroDe<TFBemAvaliando>([](TFBemAvaliando& f) {
        // One edit in the grid and one in an entry box, since the list and the descriptor must
        // both come back untouched.
        f.Controles().GridAvaliando->Dados().DefineCelula(1, 1, "999");
        f.Controles().EdtNomeObjeto->setText("Outro");
        f.ActAbandonaExecute();
    });
    int resultado = 0;
    EXPECT_FALSE(EditaObjetoAvaliando(a.amostra, a.avaliando, resultado, &a.modo, &a.janela, a.opcoes));
    EXPECT_EQ(resultado, mrCancel);
    EXPECT_EQ(a.avaliando.CaracteristicasDoAvaliando, QStringList{"Área" + QString(SeparadorNomeValor) + "80"});
    EXPECT_TRUE(a.avaliando.DescricaoDoAvaliando.NomeDoObjeto.isEmpty());
}

TEST(JanelaObjetoAvaliando, DescritivoSemGradeEListaIntacta) {
    Ambiente a(1);
    TGravadorJanelas gravador;
    gravador.Roteiros << RoteiroDe<TFBemAvaliando>([](TFBemAvaliando& f) {
        EXPECT_TRUE(f.Controles().GridAvaliando->isHidden());
        // The descriptive form shows this general wording where the other form shows the name of
        // the dependent variable.
        EXPECT_EQ(f.Controles().LblVarDep->text(), "(da variável a avaliar)");
        f.Controles().EdtNomeValAval->setText("Valor de mercado");
        f.ActConfirmaExecute();
    });
    int resultado = 0;
    EXPECT_TRUE(EditaObjetoAvaliando(a.amostra, a.avaliando, resultado, &a.modo, &a.janela, a.opcoes));
    EXPECT_EQ(resultado, 1);
    // With no grid, confirming leaves the list alone: no blank "Padrão" or "Idade" entries are
    // added, as they would be in the form with the grid.
    EXPECT_EQ(a.avaliando.CaracteristicasDoAvaliando, QStringList{"Área" + QString(SeparadorNomeValor) + "80"});
    EXPECT_EQ(a.avaliando.DescricaoDoAvaliando.NomeDoValorFinal, "Valor de mercado");
}

TEST(JanelaObjetoAvaliando, PlanilhaBloqueadaAvisaEDesabilita) {
    Ambiente a;
    // The lock is set on both the window state and the sample before opening, as the form is
    // expected to be disabled already when the script starts.
    a.janela.PlanilhaEditavel = 0;
    a.amostra.Editavel = false;
    TGravadorJanelas gravador({1});
    gravador.Roteiros << RoteiroDe<TFBemAvaliando>([](TFBemAvaliando& f) {
        EXPECT_FALSE(f.Controles().ActConfirma->isEnabled());
        EXPECT_FALSE(f.Controles().PainelDados->isEnabled());
        EXPECT_TRUE(f.windowTitle().contains(TextoAlteracoesBloqueadas));
        // Confirming is disabled, so abandoning is the way out for the script.
        f.ActAbandonaExecute();
    });
    int resultado = 0;
    EditaObjetoAvaliando(a.amostra, a.avaliando, resultado, &a.modo, &a.janela, a.opcoes);
    ASSERT_EQ(gravador.Mensagens.size(), 1);
    EXPECT_EQ(gravador.Mensagens[0].Titulo, "  Objeto sob avaliação bloqueada para alterações");
}

TEST(JanelaObjetoAvaliando, IgnorarBrancosLevaQualitativaVaziaATabela) {
    Ambiente a;
    a.avaliando.CaracteristicasDoAvaliando.clear(); // every value blank
    // "Área" blank: ignore blanks; "Idade" blank: no question; "Padrão" blank is no option of its table.
    TGravadorJanelas gravador({mrAll, mrNo});
    gravador.Roteiros << RoteiroDe<TFBemAvaliando>([](TFBemAvaliando& f) {
        // Rebuilds the grid in alphabetical order, with the accented "Área" still first. The
        // checks then meet "Área", "Idade" and "Padrão": mrAll on the first silences the second,
        // but the table check of the third is a separate question and takes mrNo.
        f.Controles().RBOrdemAlf->click();
        TGridOrvanDados& g = f.Controles().GridAvaliando->Dados();
        EXPECT_EQ(QStringList({g.Celula(1, 0), g.Celula(2, 0), g.Celula(3, 0)}),
                  QStringList({"Área", "Idade", "Padrão"}));
        f.ActConfirmaExecute();
    });
    int resultado = 0;
    EditaObjetoAvaliando(a.amostra, a.avaliando, resultado, &a.modo, &a.janela, a.opcoes);
    EXPECT_EQ(resultado, 1);
    ASSERT_EQ(gravador.Mensagens.size(), 2);
    EXPECT_EQ(gravador.Mensagens[0].Titulo, " Variável do objeto sob avaliação está sem dados ");
    EXPECT_TRUE(gravador.Mensagens[0].TextoSimples.contains("Área"));
    EXPECT_EQ(gravador.Mensagens[1].Titulo, " Variável tabelada com valor inválido  ");
    EXPECT_TRUE(gravador.Mensagens[1].TextoSimples.contains("Padrão"));
}

TEST(JanelaObjetoAvaliando, AoAbrirAGradeSegueAsEscolhasGuardadas) {
    // The cases cross hiding with ordering. Column 4 is "Idade" and 3 is "Padrão"; in the first
    // case "Idade" is unused but still listed, because hiding is off, while in the third the same
    // column disappears.
    struct Caso {
        bool ocultar, alfabetica;
        int naoUsada; // sample column whose variable is not in use (0: none)
        QStringList titulos;
    } casos[] = {
        {false, false, 4, {"Área", "Padrão", "Idade"}},
        {false, true, 0, {"Área", "Idade", "Padrão"}},
        {true, false, 4, {"Área", "Padrão"}},
        {true, true, 3, {"Área", "Idade"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulos.join(",").toStdString());
        Ambiente a;
        // Written before the window opens, since it reads these choices on opening; the fixture
        // has already made this ini the global one.
        a.ini.WriteBool("LayOut", "OcNU", c.ocultar);
        a.ini.WriteBool("LayOut", "OrAlf", c.alfabetica);
        if (c.naoUsada) a.amostra.VariavelDaColuna(c.naoUsada)->Usada = 0;
        QStringList vistos;
        TGravadorJanelas gravador;
        gravador.Roteiros << RoteiroDe<TFBemAvaliando>([&](TFBemAvaliando& f) {
            EXPECT_EQ(f.Controles().CBOcultarNaoUsadas->isChecked(), c.ocultar);
            EXPECT_EQ(f.Controles().RBOrdemAlf->isChecked(), c.alfabetica);
            EXPECT_EQ(f.Controles().RBOrdemPos->isChecked(), !c.alfabetica);
            TGridOrvanDados& g = f.Controles().GridAvaliando->Dados();
            // Column 0 carries no variable, and columns without one are skipped, so only real
            // titles are collected.
            for (int col = 1; col < g.ColCount(); ++col)
                if (g.VariavelDaColuna(col)) vistos << g.Celula(col, 0);
            f.ActAbandonaExecute();
        });
        int resultado = 0;
        EditaObjetoAvaliando(a.amostra, a.avaliando, resultado, &a.modo, &a.janela, a.opcoes);
        // Compared after the call, so a script that never ran fails here with an empty list.
        EXPECT_EQ(vistos, c.titulos);
    }
}

namespace {
// The data panel holds the sentence and 8 pixels; window = what is above + data panel + button panel, fixed.
void confereAltura(TFBemAvaliando& f) {
    // Equal minimum and maximum mean the user cannot change the height; only the form itself does,
    // as its content grows or shrinks.
    EXPECT_EQ(f.minimumHeight(), f.height());
    EXPECT_EQ(f.maximumHeight(), f.height());
    // The y plus the height gives the first row below a widget, so equality means no gap and no
    // overlap between the panels.
    EXPECT_EQ(f.Controles().PanelBotoes->y() + f.Controles().PanelBotoes->height(), f.height());
    EXPECT_EQ(f.Controles().PainelDados->y() + f.Controles().PainelDados->height(), f.Controles().PanelBotoes->y());
    EXPECT_EQ(f.Controles().PainelDados->height(),
              f.Controles().LImovelSAvaliacao->y() + f.Controles().LImovelSAvaliacao->height() + 8);
}
} // namespace

TEST(JanelaObjetoAvaliando, AlturaDaJanelaAcompanhaOPainelDeDados) {
    Ambiente a;
    TGravadorJanelas gravador;
    gravador.Roteiros << RoteiroDe<TFBemAvaliando>([](TFBemAvaliando& f) {
        {
            SCOPED_TRACE("aberta");
            confereAltura(f);
        }
        // Taken before the multiplier appears, to show that the extra height goes to the data
        // panel and none of it is taken from or given to the grid.
        const int grade = f.Controles().GridAvaliando->height(), antes = f.height();
        f.Controles().EdtNomeMultiplic->setText("área"); // the multiplier's row appears and the sentence grows
        {
            SCOPED_TRACE("com multiplicador");
            confereAltura(f);
        }
        EXPECT_EQ(f.Controles().GridAvaliando->height(), grade);
        EXPECT_GT(f.height(), antes);
        f.Controles().RBOrdemAlf->click(); // a rebuild starts again from 480
        {
            SCOPED_TRACE("reconstruída");
            confereAltura(f);
        }
        EXPECT_EQ(f.height(), 480);
        f.ActAbandonaExecute();
    });
    int resultado = 0;
    EditaObjetoAvaliando(a.amostra, a.avaliando, resultado, &a.modo, &a.janela, a.opcoes);

    // Built while the first fixture is still alive. This one is destroyed first and gives the
    // global back to the first one's ini, which then restores the original.
    Ambiente d(1);
    gravador.Roteiros << RoteiroDe<TFBemAvaliando>([](TFBemAvaliando& f) {
        SCOPED_TRACE("descritiva");
        confereAltura(f);
        EXPECT_EQ(f.width(), 654);
        // With the grid gone, nothing is left above the data panel, so it starts at the top of the
        // window.
        EXPECT_EQ(f.Controles().PainelDados->y(), 0);
        f.ActAbandonaExecute();
    });
    EditaObjetoAvaliando(d.amostra, d.avaliando, resultado, &d.modo, &d.janela, d.opcoes);
}

TEST(JanelaObjetoAvaliando, LarguraDividePainelEmMetadesEEsticaFrase) {
    Ambiente a;
    TGravadorJanelas gravador;
    gravador.Roteiros << RoteiroDe<TFBemAvaliando>([](TFBemAvaliando& f) {
        for (int largura : {670, 900}) {
            SCOPED_TRACE(largura);
            // Only the width changes; the height is passed back as it is because the form keeps it
            // fixed.
            f.resize(largura, f.height());
            // The panel loses 16 pixels before it is halved: a width of 670 gives 327, so the
            // right half starts at 335; 900 gives 442 and 450.
            const int metade = (largura - 16) / 2;
            EXPECT_EQ(f.Controles().EdtNomeObjeto->x(), 8);
            EXPECT_EQ(f.Controles().EdtUnVarDep->x(), 8 + metade);
            EXPECT_EQ(f.Controles().EdtUnValAval->x(), 8 + metade);
            // Both halves alike: the right one is the left one shifted by half the panel.
            EXPECT_EQ(f.Controles().EdtUnMultiplic->width(), f.Controles().EdtNomeMultiplic->width());
            EXPECT_EQ(f.Controles().RGPosUnMultiplic->x() - f.Controles().RGGenMultiplic->x(), metade);
            EXPECT_EQ(f.Controles().RGGenValAval->width(), f.Controles().RGPosUnValAval->width());
            // The group must end before the right half begins, or it would cover the entries
            // there.
            EXPECT_LE(f.Controles().RGGenObjeto->x() + f.Controles().RGGenObjeto->width(), 8 + metade);
            EXPECT_EQ(f.Controles().LImovelSAvaliacao->width(), largura - 13);
            EXPECT_EQ(f.Controles().BevelFinal->width(), largura - 8);
            // The height rules must hold at each width too, whatever the stretched sentence does
            // to its own height.
            confereAltura(f);
        }
        f.ActAbandonaExecute();
    });
    int resultado = 0;
    EditaObjetoAvaliando(a.amostra, a.avaliando, resultado, &a.modo, &a.janela, a.opcoes);
}

TEST(JanelaObjetoAvaliando, ColunaEstreitaAlargaAoDesenhar) {
    Ambiente a;
    TGravadorJanelas gravador;
    gravador.Roteiros << RoteiroDe<TFBemAvaliando>([](TFBemAvaliando& f) {
        TGridOrvanDados& g = f.Controles().GridAvaliando->Dados();
        const QString texto = "Um valor bem mais largo que a coluna";
        // Measured with the column's own font and the grid's viewport, so that it matches the
        // drawing to the pixel; the 6 is added to the width of the text.
        const int precisa = QFontMetrics(g.FonteDados(2).ParaQFont(), f.Controles().GridAvaliando->viewport())
                                .horizontalAdvance(texto) +
                            6;
        // Covers both sides of the limit: one pixel short widens the column, an exact fit stays,
        // and a column 40 pixels wider than needed is not shrunk.
        struct Caso {
            int largura, esperada;
        } casos[] = {{20, precisa}, {precisa - 1, precisa}, {precisa, precisa}, {precisa + 40, precisa + 40}};
        for (const Caso& c : casos) {
            g.SetColWidths(2, c.largura);
            // Calls the handler directly with the text, without storing it in the cell or painting
            // anything.
            f.GridAvaliandoDrawDataCell(2, 1, texto);
            EXPECT_EQ(g.ColWidths(2), c.esperada) << c.largura;
        }
        // Drawn for real: the handler is the grid's.
        g.DefineCelula(1, 1, "123456789012345");
        g.SetColWidths(1, 12);
        // Rendering the grid to an image forces a paint, which must reach the same handler and
        // widen the 12 pixels that cannot hold 15 digits.
        f.Controles().GridAvaliando->grab();
        EXPECT_GT(g.ColWidths(1), 12);
        f.ActAbandonaExecute();
    });
    int resultado = 0;
    EditaObjetoAvaliando(a.amostra, a.avaliando, resultado, &a.modo, &a.janela, a.opcoes);
}

namespace {
// A click where the user sees the control: whatever widget lies on top at that point takes it.
void clicaSobre(QWidget* janela, QWidget* controle) {
    // The centre is taken in window coordinates to find the widget on top there, then mapped into
    // that widget's own. If something covers the control, the click goes to the cover, and the
    // caller's focus or result check shows it.
    const QPoint centro = controle->mapTo(janela, controle->rect().center());
    QWidget* alvo = janela->childAt(centro);
    ASSERT_NE(alvo, nullptr);
    QTest::mouseClick(alvo, Qt::LeftButton, Qt::NoModifier, alvo->mapFrom(janela, centro));
}
// Typed one key at a time, accented letters too.
void digita(QWidget* w, const QString& texto) {
    // The text travels in the event itself with an unknown key code, so letters such as "á" need
    // no key of their own. It goes one QChar at a time, which would split characters outside the
    // basic plane.
    for (QChar ch : texto) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}
} // namespace

// The multiplying value is typed into its box, reached by a click, or by Tab from the last entry above it
// (over that entry's place choice); the sentence shows it and the descriptor keeps it.
TEST(JanelaObjetoAvaliando, ValorDoMultiplicadorDigitadoPorCliqueEPorTab) {
    for (bool porTab : {false, true}) {
        SCOPED_TRACE(porTab ? "Tab" : "clique");
        Ambiente a;
        // "Padrão" and "Idade" stay blank, so confirming asks twice: mrNo leaves the invalid
        // option and mrAll ignores the blank value.
        TGravadorJanelas gravador({mrNo, mrAll});
        gravador.Roteiros << RoteiroDe<TFBemAvaliando>([porTab](TFBemAvaliando& f) {
            f.show();
            f.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
            const TControlesDoAvaliando& c = f.Controles();
            auto digitaEm = [&](QWidget* e, const QString& texto) {
                // The focus is proved before typing, because digita sends the keys straight to the
                // widget it is given and would hide a click that missed. A failed ASSERT leaves
                // this lambda only, not the whole script.
                clicaSobre(&f, e);
                ASSERT_EQ(QApplication::focusWidget(), e);
                digita(e, texto);
            };
            digitaEm(c.EdtNomeObjeto, "Apartamento");
            digitaEm(c.EdtNomeMultiplic, "área");
            digitaEm(c.EdtUnMultiplic, "m²");
            ASSERT_TRUE(c.EdtValMultiplicador->isVisible());
            // Until a number is typed, the sentence shows a placeholder, with the unit joined
            // directly after it.
            EXPECT_TRUE(c.LImovelSAvaliacao->text().contains("multiplicado por (valor a informar)m²"));
            if (porTab) {
                clicaSobre(&f, c.EdtUnValAval);
                // Allows two Tabs at most, one for the place choice in between and one for the
                // box, and stops early if the box already has the focus.
                for (int i = 0; i < 2 && QApplication::focusWidget() != c.EdtValMultiplicador; ++i)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            } else {
                clicaSobre(&f, c.EdtValMultiplicador);
            }
            ASSERT_EQ(QApplication::focusWidget(), c.EdtValMultiplicador);
            digita(QApplication::focusWidget(), "12,5");
            // Shows that the digits went into the value box and not into the name entry.
            EXPECT_EQ(c.EdtNomeMultiplic->text(), "área");
            // Typed with a decimal comma. The value 12.5 has an exact binary form, so comparing
            // with == is reliable here.
            EXPECT_EQ(c.EdtValMultiplicador->Valor(), 12.5L);
            EXPECT_TRUE(c.LImovelSAvaliacao->text().contains("multiplicado por 12,5"))
                << c.LImovelSAvaliacao->text().toStdString();
            clicaSobre(&f, c.SBConfirma);
        });
        int resultado = 0;
        EXPECT_TRUE(EditaObjetoAvaliando(a.amostra, a.avaliando, resultado, &a.modo, &a.janela, a.opcoes));
        EXPECT_EQ(resultado, 1);
        EXPECT_EQ(a.avaliando.DescricaoDoAvaliando.NomeDoObjeto, "Apartamento");
        EXPECT_EQ(a.avaliando.DescricaoDoAvaliando.NomeDoMultiplicador, "área");
        EXPECT_EQ(a.avaliando.DescricaoDoAvaliando.UnidadeDoMultiplicador, "m²");
        EXPECT_EQ(a.avaliando.DescricaoDoAvaliando.ValorDoMultiplicador, 12.5L);
    }
}

// An edit of a characteristic that leaves its value as it was (an editor opened and closed, letters a number cell
// refuses, the same number typed again) is no change: confirming reports nothing changed, so the reports are not
// marked out of date. A new number is a change.
TEST(JanelaObjetoAvaliando, EdicaoSemMudancaNaoEAlteracao) {
    // One key at a time to whatever has the focus: the first one opens the cell's editor.
    auto teclas = [](const char* t) {
        for (const char* k = t; *k; ++k) digita(QApplication::focusWidget(), QString(QLatin1Char(*k)));
    };
    // Each action runs with the "Área" cell current and holding 80, and is followed by Return. The
    // last field is both the expected return value and the choice between 95 and 80 in the cell.
    const struct {
        const char* caso;
        std::function<void()> digita;
        bool mudou;
    } casos[] = {
        {"editor aberto e fechado", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2); }, false},
        {"letras recusadas", [&] { teclas("abc"); }, false},
        {"o mesmo número", [&] { teclas("80"); }, false},
        {"outro número", [&] { teclas("95"); }, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Ambiente a;
        // Fills the two variables the fixture leaves out with valid values, so confirming has
        // nothing to ask and the recorder needs no answers.
        a.avaliando.CaracteristicasDoAvaliando << "Padrão" + QString(SeparadorNomeValor) + "Alto"
                                               << "Idade" + QString(SeparadorNomeValor) + "5";
        TGravadorJanelas gravador;
        gravador.Roteiros << RoteiroDe<TFBemAvaliando>([&c](TFBemAvaliando& f) {
            f.show();
            f.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
            TGridOrvanDados& g = f.Controles().GridAvaliando->Dados();
            g.MoveCelula(1, 1);
            f.Controles().GridAvaliando->setFocus();
            ASSERT_EQ(g.Celula(1, 1), "80");
            c.digita();
            // Closes the editor, if one is open, before the confirm button is clicked. Typing 80
            // over 80 must leave "80", which shows that typing replaces the old value instead of
            // extending it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_EQ(g.Celula(1, 1), c.mudou ? "95" : "80");
            clicaSobre(&f, f.Controles().SBConfirma);
        });
        int resultado = 0;
        // The return value follows the change, while resultado is 1 in all four cases because each
        // one was confirmed.
        EXPECT_EQ(EditaObjetoAvaliando(a.amostra, a.avaliando, resultado, &a.modo, &a.janela, a.opcoes), c.mudou);
        EXPECT_EQ(resultado, 1);
        EXPECT_TRUE(gravador.Mensagens.isEmpty());
    }
}

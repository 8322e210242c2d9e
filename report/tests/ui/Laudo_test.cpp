#include "base/core/GravadorMensagens.h"
#include "base/ui/ImagemGrafica.h"
#include "platform/richtext/ui/EditorRico.h"
#include "report/ui/JanelasDoRelatorio.h"
#include "report/ui/Qv_Laudo.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <QTextCursor>
#include <cmath>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <memory>
#include <QTextFrame>
#include <gtest/gtest.h>

namespace {

void roda(QWidget* alvo, int delta, Qt::KeyboardModifiers mod) {
    const QPointF p(10, 10);
    QWheelEvent w(p, alvo->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, mod, Qt::NoScrollPhase, false);
    QApplication::sendEvent(alvo, &w);
}

} // namespace

TEST(JanelaDoLaudo, SoTeclasDeNavegacaoAlcancamODocumento) {
    TFormLaudo f;
    f.resize(800, 600);
    QTextCursor(f.Documento().corpo()).insertText(QStringLiteral("abc"));
    QTextCursor c = f.Controles().WPLaudo->textCursor();
    c.setPosition(0);
    f.Controles().WPLaudo->setTextCursor(c);
    QTest::keyClick(f.Controles().WPLaudo, Qt::Key_X);
    QTest::keyClick(f.Controles().WPLaudo, Qt::Key_Delete);
    QTest::keyClick(f.Controles().WPLaudo, Qt::Key_Return);
    QTest::keyClick(f.Controles().WPLaudo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.Documento().corpo()->toPlainText(), QStringLiteral("abc"));
    QTest::keyClick(f.Controles().WPLaudo, Qt::Key_Right);
    EXPECT_EQ(f.Controles().WPLaudo->textCursor().position(), 1);
    QTest::keyClick(f.Controles().WPLaudo, Qt::Key_End);
    EXPECT_EQ(f.Controles().WPLaudo->textCursor().position(), 3);
    for (int k : {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Home, Qt::Key_Left, Qt::Key_Up, Qt::Key_Right,
                  Qt::Key_Down})
        EXPECT_TRUE(TFormLaudo::TeclaDeNavegacao(k)) << k;
    for (int k : {Qt::Key_Tab, Qt::Key_Backspace, Qt::Key_Insert, Qt::Key_A, Qt::Key_Space})
        EXPECT_FALSE(TFormLaudo::TeclaDeNavegacao(k)) << k;
}

TEST(JanelaDoLaudo, ZoomComCtrlERoda) {
    TFormLaudo f;
    int avisado = 0;
    f.DefineAoMudarZoom([&](int z) { avisado = z; });
    roda(f.Controles().WPLaudo->viewport(), 120, Qt::ControlModifier);
    EXPECT_EQ(f.Controles().WPLaudo->zoom(), 104);
    EXPECT_EQ(avisado, 104);
    roda(f.Controles().WPLaudo->viewport(), -120, Qt::ControlModifier);
    roda(f.Controles().WPLaudo->viewport(), -120, Qt::ControlModifier);
    EXPECT_EQ(f.Controles().WPLaudo->zoom(), 96);
    roda(f.Controles().WPLaudo->viewport(), 120, Qt::NoModifier); // scrolls, no zoom
    EXPECT_EQ(f.Controles().WPLaudo->zoom(), 96);
    EXPECT_EQ(TFormLaudo::PassoDeZoom(0), -4);
}

TEST(JanelaDoLaudo, FaixaDaMargem) {
    QWidget principal;
    auto* f = new TFormLaudo(&principal);
    principal.resize(1000, 700);
    f->setGeometry(0, 0, 1000, 700);
    principal.show();
    QApplication::processEvents();
    QList<int> larguras;
    f->DefineAoRedimensionarMargem([&](QWidget* faixa) { larguras << faixa->width(); });
    EXPECT_EQ(f->Controles().PanelMrg->width(), 80);
    f->PanelMrgDblClick();
    EXPECT_EQ(f->Controles().PanelMrg->width(), 2);
    f->PanelMrgDblClick();
    EXPECT_EQ(f->Controles().PanelMrg->width(), 25);
    f->DefineLarguraDaMargem(5000); // stops at half of the report area
    EXPECT_EQ(f->Controles().PanelMrg->width(), f->Controles().fPanelLaudo->width() / 2);
    f->DefineLarguraDaMargem(-7);
    EXPECT_EQ(f->Controles().PanelMrg->width(), 2);
    EXPECT_EQ(larguras, (QList<int>{2, 25, f->Controles().fPanelLaudo->width() / 2, 2}));

    // Rulers and the menu entries that show or hide them.
    bool reguas = true;
    f->DefineAoMudarReguas([&](bool v) { reguas = v; });
    f->PopupMenuMargemPopup();
    EXPECT_TRUE(f->Controles().ItemMenuOcultarRegua->isVisible());
    EXPECT_FALSE(f->Controles().ItemMenuMostrarRegua->isVisible());
    f->ItemMenuOcultarReguaClick();
    EXPECT_FALSE(reguas);
    f->PopupMenuMargemPopup();
    EXPECT_FALSE(f->Controles().ItemMenuOcultarRegua->isVisible());
    EXPECT_TRUE(f->Controles().ItemMenuMostrarRegua->isVisible());
}

TEST(JanelaDoLaudo, LarguraParaCentrarAPagina) {
    ConfiguracaoPagina carta;
    carta.larguraPapel = 12240; // 8.5 in: 816 px at 96 ppi and 100 %
    carta.alturaPapel = 15840;
    EXPECT_EQ(TFormLaudo::LarguraParaCentrar(carta, 96, 100, 1216, 0, 0), 200);
    EXPECT_EQ(TFormLaudo::LarguraParaCentrar(carta, 96, 100, 1216, 30, 18), 152);
    EXPECT_EQ(TFormLaudo::LarguraParaCentrar(carta, 96, 100, 600, 0, 0), 2); // page wider than the window
    EXPECT_EQ(TFormLaudo::LarguraParaCentrar(carta, 96, 100, 820, 0, 0), 2); // 2 px free is below 3
    carta.paisagem = true;                                                   // the height lies across
    EXPECT_EQ(TFormLaudo::LarguraParaCentrar(carta, 96, 100, 1456, 0, 0), 200);
}

TEST(JanelaDoLaudo, EstilosDeMarcadoresSoComFontesInstaladas) {
    TFormLaudo f;
    f.DefineFontesInstaladas([] { return QStringList{QStringLiteral("Arial")}; });
    f.fPanelLaudoClick();
    ASSERT_EQ(f.EstilosMarcadores().size(), 1);
    EXPECT_EQ(f.EstilosMarcadores()[0].caractere, QChar(0xAD));
    EXPECT_EQ(f.TagDocumento(), 0);

    TFormLaudo g;
    g.DefineFontesInstaladas([] { return QStringList{QStringLiteral("Arial"), QStringLiteral("Wingdings")}; });
    g.fPanelLaudoClick();
    ASSERT_EQ(g.EstilosMarcadores().size(), 4);
    EXPECT_EQ(g.EstilosMarcadores()[2].caractere, QChar(0xE0));
    EXPECT_EQ(g.EstilosMarcadores()[2].fonte, QStringLiteral("wingdings"));
    EXPECT_EQ(g.TagDocumento(), 3);
    g.fPanelLaudoClick(); // after a rewrite the styles are registered anew, not twice
    EXPECT_EQ(g.EstilosMarcadores().size(), 4);
    EXPECT_EQ(g.TagDocumento(), 3);

    TFormLaudo h;
    h.DefineFontesInstaladas([] { return QStringList(); });
    h.DefineTagDocumento(7);
    h.fPanelLaudoClick();
    EXPECT_EQ(h.TagDocumento(), 7); // nothing added: the tag stays
}

TEST(JanelaDoLaudo, DuploCliqueConfiguraOItemSalvoSeBloqueado) {
    TFormLaudo f;
    int selecoes = 0, configuracoes = 0;
    f.DefineSelecionaItemDoLaudoNoCursor([&] { ++selecoes; });
    f.DefineConfiguraItemDoLaudo([&](TFormLaudo* l) {
        EXPECT_EQ(l, &f);
        ++configuracoes;
    });
    f.WPLaudoDblClick();
    EXPECT_EQ(configuracoes, 1);
    EXPECT_GE(selecoes, 1);

    TGravadorMensagens gravador({1});
    f.DefineBloqueado(1);
    f.WPLaudoDblClick();
    EXPECT_EQ(configuracoes, 1);
    ASSERT_EQ(gravador.Mensagens.size(), 1);
    EXPECT_EQ(gravador.Mensagens[0].Titulo, QStringLiteral("  Alteração do laudo bloqueada"));
}

// A double click on the report with the mouse opens the configuration of the item under it, once.
TEST(JanelaDoLaudo, DuploCliqueDoMouseAbreAConfiguracaoUmaVez) {
    TFormLaudo f;
    int configuracoes = 0;
    f.DefineConfiguraItemDoLaudo([&](TFormLaudo*) { ++configuracoes; });
    f.show();
    QTest::mouseDClick(f.Controles().WPLaudo->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(configuracoes, 1);
    f.hide();
}

// The main window may destroy the report area it docked before the report form. The editor that held the focus
// loses it as the area goes, and the form hears of it while the editor is whole; once the editor has started to
// go (its bases are destroyed after it), nothing of it reaches the form, which would read a half-destroyed
// editor (the sanitizer run shows any such read).
TEST(JanelaDoLaudo, EditorQueSaiComAAreaDaJanelaPrincipalNaoChegaAoFormularioPelaMetade) {
    TFormLaudo f;
    QPointer<QWidget> editor = f.Controles().WPLaudo;
    int inteiro = 0, pelaMetade = 0;
    f.DefineAtualizaComandosAtributos([&] { ++(qobject_cast<EditorRico*>(editor.data()) ? inteiro : pelaMetade); });
    auto principal = std::make_unique<QWidget>();
    auto* area = new QWidget(principal.get());
    new QVBoxLayout(area);
    f.DocaEm(area);
    principal->show();
    principal->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(principal.get()));
    f.Foca();
    ASSERT_TRUE(f.Controles().WPLaudo->hasFocus());
    principal.reset();
    EXPECT_TRUE(editor.isNull());
    EXPECT_EQ(pelaMetade, 0);
    EXPECT_LE(inteiro, 1);
}

TEST(JanelaDoLaudo, PaginaInicialEHospedeDosGraficos) {
    TFormLaudo f;
    EXPECT_EQ(f.Documento().pagina.larguraPapel, 12240);
    EXPECT_EQ(f.Documento().pagina.margemEsquerda, 1880);
    EXPECT_EQ(f.Documento().pagina.distanciaCabecalho, 720);
    EXPECT_EQ(f.Controles().WPLaudo->zoom(), 100);
    EXPECT_TRUE(f.Controles().WPLaudo->vistaDePagina());
    EXPECT_TRUE(f.Controles().WPLaudo->cabecalhoRodapeCinza());
    EXPECT_FALSE(f.Controles().CheckBoxMostraBookmarks->isVisibleTo(&f));
    EXPECT_EQ(f.Gerado(), 0);
    EXPECT_EQ(f.Bloqueado(), 0);
    f.Controles().CheckBoxMostraBookmarks->setChecked(true);
    f.CheckBoxMostraBookmarksClick();
    EXPECT_TRUE(f.Controles().WPLaudo->mostraMarcadores());

    TFormChart c;
    EXPECT_EQ(c.windowTitle(), QStringLiteral("Gerando Relatório..."));
    EXPECT_EQ(c.ChartOrvan().MargemEsquerda(), 10);
    EXPECT_EQ(c.ChartOrvan().Resolucao, 96);
}

TEST(JanelaDoLaudo, ReguaArrastaAsMargensDaPagina) {
    TFormLaudo f;
    ConfiguracaoPagina& pg = f.Documento().pagina;
    TReguaPagina& h = *f.Controles().WPHRuler;
    TReguaPagina& v = *f.Controles().WPVRuler;
    int mudancas = 0;
    QObject::connect(&h, &TReguaPagina::AoMudarMargens, [&] { ++mudancas; });
    const double k = h.PixelsPorTwip();
    const auto [esq, dir] = h.BordasDasMargens();
    EXPECT_EQ(esq, std::lround(1880 * k));
    EXPECT_EQ(dir, std::lround((12240 - 1880) * k));
    EXPECT_EQ(h.MargemEm(esq + 3), 0);
    EXPECT_EQ(h.MargemEm(dir - 4), 1);
    EXPECT_EQ(h.MargemEm((esq + dir) / 2), -1);

    const struct {
        const char* caso;
        TReguaPagina* regua;
        int margem;
        int twips;
        int esquerda, direita, superior, inferior;
    } casos[] = {
        {"esquerda para 1 polegada", &h, 0, 1440, 1440, 1880, 1440, 1440},
        {"esquerda antes da borda da página", &h, 0, -500, 0, 1880, 1440, 1440},
        {"direita até 1 cm da esquerda", &h, 1, 100, 0, 12240 - 567, 1440, 1440},
        {"superior", &v, 0, 2000, 0, 12240 - 567, 2000, 1440},
        {"inferior além do fim da página", &v, 1, 20000, 0, 12240 - 567, 2000, 0},
    };
    for (const auto& c : casos) {
        c.regua->ArrastaMargem(c.margem, int(std::lround(c.twips * c.regua->PixelsPorTwip())));
        EXPECT_NEAR(pg.margemEsquerda, c.esquerda, 20) << c.caso;
        EXPECT_NEAR(pg.margemDireita, c.direita, 20) << c.caso;
        EXPECT_NEAR(pg.margemSuperior, c.superior, 20) << c.caso;
        EXPECT_NEAR(pg.margemInferior, c.inferior, 20) << c.caso;
        // the page layout follows at once
        const QTextFrameFormat quadro = f.Documento().corpo()->rootFrame()->frameFormat();
        EXPECT_DOUBLE_EQ(quadro.leftMargin(), TwipsParaPixels(pg.margemEsquerda)) << c.caso;
        EXPECT_DOUBLE_EQ(quadro.topMargin(), TwipsParaPixels(pg.margemSuperior)) << c.caso;
    }
    EXPECT_EQ(mudancas, 3);

    // At 200 % the same margin lies twice as far along the ruler.
    f.Controles().WPLaudo->defineZoom(200);
    f.AcompanhaZoom();
    pg.margemEsquerda = 1440;
    EXPECT_EQ(h.BordasDasMargens().first, std::lround(1440 * k * 2));
}

TEST(JanelaDoLaudo, HospedeiroDoGraficoMostraOControle) {
    TJanelasDoRelatorio janelas(TJanelasDoRelatorio::CriaFormulario{});
    TFormChart* c = &janelas.HospedeiroDoGrafico();
    EXPECT_EQ(&janelas.HospedeiroDoGrafico(), c);
    EXPECT_FALSE(c->isVisible());
    ASSERT_TRUE(c->Controles().ImagemChart);
    EXPECT_EQ(c->Controles().ImagemChart->geometry(), QRect(0, 0, 632, 581));
    EXPECT_EQ(&c->Controles().ImagemChart->Area(), static_cast<TAreaGrafica*>(&c->ChartOrvan()));
}

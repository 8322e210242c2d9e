// The design surface over real panels and the sizing handle as a window: the panels of a sheet stacked,
// moved and deleted with their widgets, the selection lost with its panel, and the handle's mouse and keys.
#include "base/core/GravadorMensagens.h"
#include "base/ui/Edits.h"
#include "database_generator/ui/Handles.h"
#include "database_generator/ui/ZqTelaProjeto.h"
#include "database_model/core/ContextoDosBancos.h"
#include "database_model/core/T_DBF.h"
#include "database_model/tests/ui/TelaSemJanela.h"
#include "database_model/ui/ZqTela.h"
#include "database_model/ui/Zq_ctrl.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Drives the design surface with real panels, and the sizing handle with simulated mouse and key
// events. SuperficieUi wires a panel owner, a view and a surface over a tall area in a scroll box;
// its tests add panels through Novo and read order and positions back through Pilha as one string.
// The equation test follows references in panel texts through renames, lost items and
// recalculation. AlcaUi needs no surface: it attaches the handle to plain widgets of one parent
// and checks geometry and where the clicks end up. Dono is the owner handed to the panels, and its
// folder must precede the tables whose path comes from it.
struct Dono : IDonoDosPaineis {
    QTemporaryDir pasta;
    T_DBF Tabela;
    TControleTabelas Tabelas{pasta.filePath(QStringLiteral("Tabela_Variaveis.QvT"))};
    void MensagemDoPainel(TMensagemDoPainel&) override {}
    T_DBF& TabelaDosPaineis() override { return Tabela; }
    TControleTabelas& TabelasDeOpcoes() override { return Tabelas; }
    TContextoDosBancos Bancos;
    const TContextoDosBancos& ContextoDosBancos() override { return Bancos; }
};

// Member order matters on the way down: sup, tela and moldura are destroyed before caixa, which
// owns area through setWidget and deletes it with what is still inside. dono comes first so that
// it outlives the panels created with its address.
struct SuperficieUi : ::testing::Test {
    Dono dono;
    QScrollArea caixa;
    QWidget* area = new QWidget;
    QFrame moldura{area};
    QTimer timer;
    TSemJanelaDoGerador semJanela;
    TTelaBD tela{dono.Bancos, semJanela, semJanela};
    TSuperficieBD sup{tela, dono.Bancos};

    void SetUp() override {
        // Ten times the height of the scroll box, so the vertical scroll bar has a range to move
        // in.
        area->resize(760, 3000);
        caixa.setWidget(area);
        caixa.resize(800, 300);
        sup.PreparaSuperficie(area, &moldura, nullptr, &timer);
    }

    // The title is set before the panel goes in, and modo picks the place: at the end, at the
    // start or above the selected panel.
    TPainel* Novo(const QString& titulo, int modo) {
        TPainel* p = CriaPainelDoTipo(tpInteiro, &dono, area);
        p->Titulo()->DefineTexto(titulo);
        sup.InserePainel(p, modo);
        return p;
    }
    // Titles in tab order with their tops: "A@10 B@..".
    QString Pilha() const {
        QStringList r;
        // No count is needed: PainelNaOrdem returns null one past the last panel, which ends the
        // loop.
        for (int i = 0;; ++i) {
            TPainel* p = sup.PainelNaOrdem(i);
            if (!p) break;
            r << QStringLiteral("%1@%2").arg(p->Titulo()->text()).arg(p->y());
        }
        return r.join(' ');
    }
};

TEST_F(SuperficieUi, PaineisEmpilhadosMovidosEExcluidos) {
    TPainel* a = Novo("A", miNoFim);
    TPainel* b = Novo("B", miNoFim);
    // The panels here are of one type, so the height of A serves for the three. With spacing s the
    // tops fall at 10, 10 + (h + s) and 10 + 2(h + s).
    const int h = a->height();
    const int s = dono.Bancos.EspacamentoEntrePaineis;
    EXPECT_EQ(a->geometry(), QRect(sup.EsquerdaDosPaineis, 10, sup.LarguraDosPaineis, h));
    EXPECT_EQ(b->y(), 10 + h + s);
    EXPECT_TRUE(tela.Modificado);

    tela.SelecionaPainel(b);
    // C takes the slot of the selected B, and B slides down one step of h + s.
    TPainel* c = Novo("C", miAcimaDoSelecionado);
    EXPECT_EQ(Pilha(), QStringLiteral("A@10 C@%1 B@%2").arg(10 + h + s).arg(10 + 2 * (h + s)));

    // The target is the bottom edge of the third panel: 10 + 2(h + s) + h equals 10 + 3(h + s) -
    // s. That puts A below B, the last one, and the move also leaves A selected.
    sup.MovePainel(a, 10 + 3 * (h + s) - s);
    EXPECT_EQ(sup.PainelSelecionado(), a);
    // The order of these two calls counts: the tab order is first taken from the dropped
    // positions, then the panels are stacked again in that order, closing the gap A left at the
    // top.
    sup.OrdenaTabPelaPosicao();
    sup.ReposicionaPaineis(a);
    EXPECT_EQ(Pilha(), QStringLiteral("C@10 B@%1 A@%2").arg(10 + h + s).arg(10 + 2 * (h + s)));

    sup.ExcluiPainel(c);
    EXPECT_EQ(Pilha(), QStringLiteral("B@10 A@%1").arg(10 + h + s));
    // Cancelling hides the frame but keeps the panel it holds.
    EXPECT_EQ(sup.PainelSelecionado(), a);
    EXPECT_FALSE(moldura.isVisible());
}

TEST_F(SuperficieUi, SelecaoDePainelLiberadoENenhuma) {
    TPainel* a = Novo("A", miNoFim);
    tela.SelecionaPainel(a);
    EXPECT_EQ(sup.PainelSelecionado(), a);
    // The panel is deleted directly, not through ExcluiPainel, and the surface must still answer
    // null instead of a dangling pointer.
    delete a;
    EXPECT_EQ(sup.PainelSelecionado(), nullptr);
    // A new panel "above the selected one" with its selection gone goes first.
    Novo("B", miNoFim);
    Novo("C", miAcimaDoSelecionado);
    EXPECT_EQ(Pilha().left(4), QStringLiteral("C@10"));
}

TEST_F(SuperficieUi, InserirNoInicioRolaAoTopo) {
    for (const char* t : {"A", "B", "C"}) Novo(t, miNoFim);
    // The box has to be shown and then scrolled away from the top; the assertion on the value
    // makes sure the final 0 comes from the insertion and not from a bar that never moved.
    caixa.show();
    caixa.verticalScrollBar()->setValue(100);
    ASSERT_GT(caixa.verticalScrollBar()->value(), 0);
    Novo("D", miNoInicio);
    EXPECT_EQ(caixa.verticalScrollBar()->value(), 0);
    EXPECT_TRUE(Pilha().startsWith(QStringLiteral("D@10 A@")));
}

TEST_F(SuperficieUi, NomesDosCampos) {
    TPainel* a = Novo("Info valor 1", miNoFim);
    Novo("Preço", miNoFim);
    // Names are compared without outer spaces and without regard to case. Passing a panel leaves
    // it out of the comparison, so a field may keep its own name. The case folding does not join ç
    // and Ç, which is why PREÇO counts as free beside Preço.
    EXPECT_FALSE(sup.NomeUnico(" INFO VALOR 1 "));
    EXPECT_TRUE(sup.NomeUnico("info valor 1", a));
    EXPECT_TRUE(sup.NomeUnico("PREÇO"));
    // Number 1 is taken by the first panel, so the proposal moves on to 2.
    EXPECT_EQ(sup.NomeProposto(1), "Info valor 2");

    TGravadorMensagens gravador;
    sup.AvisaNomeRepetido("Preço");
    ASSERT_EQ(gravador.Mensagens.size(), 1);
    EXPECT_EQ(gravador.Mensagens[0].Texto, "Já existe o campo de nome [Preço]\r\nNão é possível existir 2 campos "
                                           "com mesmo nome. O nome deve ser modificado.");
}

TEST_F(SuperficieUi, EquacoesSeguemTitulosEItens) {
    // An item of a group is referred to as the group title, this separator and the item name, all
    // inside brackets; a bare [G] is a reference to a plain title.
    const QString sep = SeparadorDeItem;
    auto equacao = [&](const QString& titulo, const QString& texto) {
        auto* e = static_cast<TPainelEquacao*>(CriaPainelDoTipo(tpEquacao, &dono, area));
        e->Titulo()->DefineTexto(titulo);
        e->SetEquacao(texto);
        sup.InserePainel(e, miNoFim);
        return e;
    };
    TPainelEquacao* e1 = equacao("E1", "[Area]*[G" + sep + "a]");
    TPainelEquacao* e2 = equacao("E2", "[G" + sep + "a]+[G" + sep + "b]+[G]");
    TPainelEquacao* e3 = equacao("E3", "[area]+1");

    // Renaming matches the title exactly: [Area] in E1 becomes [Lote], while [area] in E3 differs
    // in case and stays.
    sup.RenomeiaReferencias("Area", "Lote");
    EXPECT_EQ(e1->Equacao(), "[Lote]*[G" + sep + "a]");
    EXPECT_EQ(e3->Equacao(), "[area]+1");

    const TItensDoGrupo antigos = {{"a", "INTG0001"}, {"b", "INTG0002"}};
    // A new group title with the same items: item references follow, the bare title does not.
    EXPECT_EQ(sup.AtualizaReferenciasDoGrupo("G", "H", antigos, antigos), 1);
    EXPECT_EQ(e2->Equacao(), "[H" + sep + "a]+[H" + sep + "b]+[G]");

    struct Caso {
        const char* nome;
        TItensDoGrupo novos;
        int resposta;
        const char* titulo;
        bool restaurada;
    };
    // Losing b touches E2 alone, so the title is singular and the accepted message leaves the lost
    // reference marked. Losing a touches both E1 and E2, so the title is plural, and cancelling
    // brings both texts back.
    const Caso casos[] = {
        {"um painel, compreendido",
         {{"a", "INTG0001"}},
         mrOk,
         " Há uma equação com variáveis não identificadas",
         false},
        {"varios paineis, fechada",
         {{"b", "INTG0002"}},
         mrCancel,
         " Há equações com variáveis não identificadas",
         true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        e1->SetEquacao("[Lote]*[H" + sep + "a]");
        e2->SetEquacao("[H" + sep + "a]+[H" + sep + "b]+[G]");
        const QString antes1 = e1->Equacao(), antes2 = e2->Equacao();
        // The recorder replies with the answer of the case, and the surface must return that same
        // answer to its caller.
        TGravadorMensagens gravador({c.resposta});
        EXPECT_EQ(sup.AtualizaReferenciasDoGrupo("H", "H", antigos, c.novos), c.resposta);
        ASSERT_EQ(gravador.Mensagens.size(), 1);
        EXPECT_EQ(gravador.Mensagens[0].Titulo, c.titulo);
        EXPECT_EQ(gravador.Mensagens[0].Legendas, QStringList{"Compreendido. Pode retirar esta mensagem"});
        if (c.restaurada) {
            EXPECT_EQ(e1->Equacao(), antes1);
            EXPECT_EQ(e2->Equacao(), antes2);
            EXPECT_TRUE(gravador.Mensagens[0].TextoSimples.contains("\"E1\" e \"E2\""));
        } else {
            EXPECT_EQ(e2->Equacao(), "[H" + sep + "a]+[H" + sep + "???]+[G]");
            EXPECT_TRUE(gravador.Mensagens[0].TextoSimples.contains("A equação do painel E2 contém"));
        }
    }

    // An equation naming a field not on the surface shows 0 on red after a value change.
    e3->SetEquacao("[Nada]+1");
    auto* edit = qobject_cast<tEdit_Real*>(e3->Entrada()->Edit);
    // A value other than 0, and a cleared modified flag, prove that the recalculation wrote both.
    edit->DefineValor(7);
    tela.Modificado = false;
    TMensagemDoPainel m;
    m.Numero = msgTextoMudou;
    // The message names E1 as the changed panel, yet E3 is worked out again although it does not
    // refer to E1.
    m.Painel = e1;
    sup.ValorDeCampoMudou(m);
    EXPECT_EQ(edit->Valor(), 0);
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(Qt::red));
    EXPECT_TRUE(tela.Modificado);
    // Also where the equation's edit was empty: the 0 is shown, not an empty box.
    edit->clear();
    sup.ValorDeCampoMudou(m);
    EXPECT_TRUE(edit->text().startsWith(QLatin1Char('0'))) << edit->text().toStdString();
}

// The handle becomes a child of pai when a control is attached, yet it is a member here. Declared
// after pai, it is destroyed first and detaches itself; the other order would have pai delete it
// as a child.
struct AlcaUi : ::testing::Test {
    QWidget pai;
    QLineEdit* controle = new QLineEdit(&pai);
    QLabel* embaixo = new QLabel(&pai);
    TStretchHandle alca;
    void SetUp() override {
        pai.resize(600, 300);
        embaixo->setGeometry(200, 100, 80, 40);
        controle->setGeometry(50, 30, 100, 20);
        pai.show();
    }
};

TEST_F(AlcaUi, AnexaArrastaETeclas) {
    alca.AnexaControle(controle);
    EXPECT_EQ(alca.parentWidget(), &pai);
    EXPECT_TRUE(alca.isVisible());
    // The handle reaches 2 pixels beyond the control at the left and top and 3 at the right and
    // bottom: 50 - 2 = 48, 30 - 2 = 28, 100 + 5 = 105, 20 + 5 = 25.
    EXPECT_EQ(alca.geometry(), QRect(48, 28, 105, 25));
    // Attached controls must share one parent; pai itself does not qualify, and the failed call
    // leaves the count at 1.
    EXPECT_THROW(alca.AnexaControle(&pai), EBadChild);
    EXPECT_EQ(alca.NumeroDeControles(), 1);

    // The bottom-right grip dragged by (−10, 5): the control follows the pointer.
    QTest::mouseMove(&alca, QPoint(102, 22));
    EXPECT_EQ(alca.Grip(), grInferiorDireito);
    QTest::mousePress(&alca, Qt::LeftButton, {}, QPoint(102, 22));
    QTest::mouseMove(&alca, QPoint(92, 27));
    QTest::mouseRelease(&alca, Qt::LeftButton, {}, QPoint(92, 27));
    // The top left corner stays put while the size takes the drag: 100 - 10 = 90 and 20 + 5 = 25.
    EXPECT_EQ(controle->geometry(), QRect(50, 30, 90, 25));
    EXPECT_EQ(alca.geometry(), QRect(48, 28, 95, 30));

    // With Shift and Ctrl the arrow moves the control 10 pixels, from 50 to 40, without resizing
    // it.
    QTest::keyClick(&alca, Qt::Key_Left, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(controle->geometry(), QRect(40, 30, 90, 25));
    alca.SetLocked(true);
    QTest::keyClick(&alca, Qt::Key_Down);
    EXPECT_EQ(controle->geometry(), QRect(40, 30, 90, 25));

    // Releasing also lifts the lock set above and takes the handle off its parent, so it can be
    // attached afresh.
    alca.LiberaControles();
    EXPECT_FALSE(alca.isVisible());
    EXPECT_FALSE(alca.Locked());
    EXPECT_EQ(alca.parentWidget(), nullptr);
    EXPECT_EQ(alca.Controle(0), nullptr);
}

// Records the presses and releases that reach it.
struct Alvo : QLabel {
    using QLabel::QLabel;
    QList<QPoint> Pressoes;
    QList<Qt::MouseButton> Solturas;
    // The position is kept in the coordinates of the label, which shows whether the handle
    // translated it.
    void mousePressEvent(QMouseEvent* e) override { Pressoes << e->position().toPoint(); }
    void mouseReleaseEvent(QMouseEvent* e) override { Solturas << e->button(); }
};

TEST_F(AlcaUi, CliqueForaDosControlesVaiAoDeBaixo) {
    // Two controls far apart: the handle spans the target lying between them.
    embaixo->setGeometry(300, 200, 40, 20);
    auto* alvo = new Alvo(&pai);
    alvo->setGeometry(200, 100, 50, 50);
    alca.AnexaControle(controle);
    alca.AnexaControle(embaixo);
    // The two controls together cover (50, 30) to (340, 220), that is 290 by 190, and the margin
    // of the handle adds 5 to each size.
    ASSERT_EQ(alca.geometry(), QRect(48, 28, 295, 195));
    int proprios = 0;
    QObject::connect(&alca, &TStretchHandle::MouseDown, [&] { ++proprios; });
    QObject::connect(&alca, &TStretchHandle::MouseUp, [&] { ++proprios; });
    // Parent point (210, 110) less the handle origin (48, 28) gives (162, 82) in the handle, and
    // (10, 10) in the target.
    const QPoint ponto = QPoint(210, 110) - alca.pos();
    QTest::mousePress(&alca, Qt::LeftButton, {}, ponto);
    // A different button from the press shows that the release is passed on with its own button.
    QTest::mouseRelease(&alca, Qt::RightButton, {}, ponto);
    EXPECT_EQ(alvo->Pressoes, QList<QPoint>{QPoint(10, 10)});
    EXPECT_EQ(alvo->Solturas, QList<Qt::MouseButton>{Qt::RightButton});
    EXPECT_EQ(proprios, 0);
    EXPECT_FALSE(alca.Dados().Arrastando());
    // A press on an attached control is the handle's own.
    QTest::mousePress(&alca, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(&alca, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(proprios, 2);
}

} // namespace

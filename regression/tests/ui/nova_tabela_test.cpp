/*
 * Drives the dialog that asks for the name of a criteria table, both creating and renaming,
 * through the two functions that open it. The script that works the form is queued in the
 * recorder's Roteiros before the call, because the form exists only while the call runs. The
 * outcome comes back as mrOk or mrCancel, as the text left in the by-reference name, and as the
 * messages the recorder kept. The name already in use comes from a temporary folder holding a
 * single Urbana.NRM.
 */
#include "base/ui/Edits.h"
#include "base/ui/RTFDialogs.h"
#include "base/ui/ServicosJanelas.h"
#include "regression/ui/QVNovaTabelaSignficancias.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// The folder is deleted with this object, so it has to outlive the dialog call that reads its
// path.
struct Pasta {
    QTemporaryDir dir;
    Pasta() {
        QFile f(dir.filePath("Urbana.NRM"));
        // Opening for writing creates the file. It stays empty, since only its name counts here,
        // and f closes it on leaving the constructor.
        f.open(QIODevice::WriteOnly);
    }
};
} // namespace

TEST(NovaTabelaDeCriterios, RecusaNomeEmUsoEDevolveOTextoComoDigitado) {
    Pasta p;
    TGravadorJanelas gravador;
    gravador.Roteiros << RoteiroDe<TFNovaTabelaSignificancias>([](TFNovaTabelaSignificancias& f) {
        EXPECT_EQ(f.windowTitle(), "Criar nova lista de critérios de avaliação");
        EXPECT_TRUE(f.Controles().EditNomeTabela->text().isEmpty());
        f.Controles().EditNomeTabela->setText("   ");
        f.actConfirmar();
        // Differs from the file's base name only in case and must still be refused.
        f.Controles().EditNomeTabela->setText("URBANA");
        f.actConfirmar();
        // Zero means the dialog was neither accepted nor rejected: both refusals left it open.
        EXPECT_EQ(f.result(), 0);
        f.Controles().EditNomeTabela->setText(" Rural ");
        f.actConfirmar();
    });
    // The starting text must neither show up in the empty entry nor survive the call.
    QString nome = "lixo";
    EXPECT_EQ(NovaTabelaDeCriterios(10, 20, p.dir.path(), nome), mrOk);
    EXPECT_EQ(nome, " Rural ");
    const QStringList t = gravador.Textos();
    // Stops here on a wrong count, before t[0] and t[1] are indexed.
    ASSERT_EQ(t.size(), 2);
    EXPECT_TRUE(t[0].contains("não pode ficar em branco"));
    EXPECT_TRUE(t[1].contains("já está sendo usado"));
}

TEST(NovaTabelaDeCriterios, RenomearParaOProprioNomeERecusadoECancelarEsvazia) {
    Pasta p;
    TGravadorJanelas gravador;
    gravador.Roteiros << RoteiroDe<TFNovaTabelaSignificancias>([](TFNovaTabelaSignificancias& f) {
        EXPECT_EQ(f.windowTitle(), "Alterar nome da lista de critérios de avaliação atual");
        // The current name opens selected, so typing replaces it.
        EXPECT_EQ(f.Controles().EditNomeTabela->selectedText(), "Urbana");
        f.actConfirmar();
        EXPECT_EQ(f.result(), 0);
        f.reject();
    });
    QString nome = "Urbana";
    EXPECT_EQ(RenomeiaTabelaDeCriterios(0, 0, p.dir.path(), nome), mrCancel);
    // Cancelling clears the caller's string, so a caller that needs the old name must keep its own
    // copy.
    EXPECT_TRUE(nome.isEmpty());
    EXPECT_EQ(gravador.Mensagens.size(), 1);
}

// The dialog opens below the button that asked for it; the rename button lies at the right edge of the criteria
// window, and a dialog placed there ran past the screen with its Confirmar out of reach.
TEST(NovaTabelaDeCriterios, PerguntaJuntoDaBordaFicaInteiraNaTela) {
    Pasta p;
    const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
    // The first point strains the right edge, the second the bottom edge, and the third both at
    // once.
    const QPoint pontos[] = {{tela.right() - 20, tela.top() + 10},
                             {tela.left() + 10, tela.bottom() - 5},
                             {tela.right() - 5, tela.bottom() - 5}};
    for (const QPoint& ponto : pontos) {
        for (const bool renomear : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1 em %2,%3")
                             .arg(renomear ? "renomear" : "criar")
                             .arg(ponto.x())
                             .arg(ponto.y())
                             .toStdString());
            TGravadorJanelas gravador;
            QRect onde;
            gravador.Roteiros << RoteiroDe<TFNovaTabelaSignificancias>([&](TFNovaTabelaSignificancias& f) {
                onde = f.geometry();
                f.reject();
            });
            QString nome = "Urbana";
            if (renomear)
                RenomeiaTabelaDeCriterios(ponto.x(), ponto.y(), p.dir.path(), nome);
            else
                NovaTabelaDeCriterios(ponto.x(), ponto.y(), p.dir.path(), nome);
            // A rectangle still null means the script never ran, which is a different failure from
            // a dialog placed badly.
            ASSERT_FALSE(onde.isNull());
            EXPECT_TRUE(tela.contains(onde))
                << onde.x() << "," << onde.y() << " " << onde.width() << "x" << onde.height();
        }
    }
}

namespace {
// Messages in their real window, closed by Enter as the user does.
struct MensagensNaJanela : TGravadorJanelas {
    // Keeps the request as the recorder would, then shows the box and returns the button it closed
    // with.
    int Mensagem(const tPedidoMensagem& Pedido) override {
        Mensagens << Pedido;
        // Queued before the box opens, because the call below blocks. The zero timer fires inside
        // the box's own event loop, when it is already the active modal widget.
        QTimer::singleShot(0, [] {
            if (QWidget* m = QApplication::activeModalWidget()) QTest::keyClick(m, Qt::Key_Return);
        });
        return MostraMensagemEmJanela(Pedido);
    }
};
} // namespace

// After the message that refuses a name the keyboard types into the name again, without a click.
TEST(NovaTabelaDeCriterios, AposORecusoOTecladoVoltaAoNome) {
    Pasta p;
    MensagensNaJanela gravador;
    QStringList nomes;
    gravador.Roteiros << RoteiroDe<TFNovaTabelaSignificancias>([&](TFNovaTabelaSignificancias& f) {
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        for (const char* texto : {"urbana", "  "}) {
            // Selects the refused text so that the next one replaces it instead of being appended.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), texto);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_TRUE(f.isVisible());
            // The window system gives activation back some time after the message closes, so the
            // focus is checked only after waiting up to 3 seconds.
            ASSERT_TRUE(QTest::qWaitFor([&f] { return QApplication::activeWindow() == &f; }, 3000));
            EXPECT_EQ(QApplication::focusWidget(), f.Controles().EditNomeTabela);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), "Rural");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    QString nome;
    EXPECT_EQ(NovaTabelaDeCriterios(10, 20, p.dir.path(), nome), mrOk);
    EXPECT_EQ(nome, "Rural");
    // One refusal for "urbana" and one for the blanks; "Rural" passes without a message.
    EXPECT_EQ(gravador.Mensagens.size(), 2);
}

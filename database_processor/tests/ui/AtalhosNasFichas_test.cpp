// The menu's shortcuts act from whichever control of a record sheet has the focus: Ctrl and the keypad's plus
// ("Adicionar nova ficha em branco") typed in a memo adds a record and types nothing into the memo; what is typed
// next goes into the new record, and the first keeps its own. Keys as the window system delivers them.
#include "../core/BancoDeTeste.h"
#include "base/core/MarcasDeReinicio.h"
#include "base/ui/ServicosJanelas.h"
#include "database_model/ui/Zq_ctrl.h"
#include "database_processor/core/ContextoDoKRQ.h"
#include "database_processor/tests/ui/ComandosNaJanela.h"
#include "database_processor/ui/TFormKRQ.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpontaneKeyEvent>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

using namespace krqteste;

namespace {

void digita(QWidget& janela, const QString& texto) {
    for (QChar c : texto) QTest::keyClick(janela.windowHandle(), c.toLatin1());
}

void clica(QWidget* w) {
    QWidget* janela = w->window();
    QTest::mouseClick(janela->windowHandle(), Qt::LeftButton, {},
                      janela->windowHandle()->mapFromGlobal(w->mapToGlobal(w->rect().center())));
}

// How Ctrl and the keypad's plus reaches the window.
struct Entrega {
    const char* nome;
    void (*tecla)(QWidget& janela);
};

// Through the shortcut map, which matches the keypad on this test platform.
void peloMapaDeAtalhos(QWidget& janela) {
    QTest::keyClick(janela.windowHandle(), Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
}

// As the X11 keyboard layer delivers it: its shortcut matching leaves the keypad out, so no shortcut matches and
// the press goes to the control with the focus.
void comoOX11Entrega(QWidget&) {
    QWidget* foco = QApplication::focusWidget();
    ASSERT_TRUE(foco);
    const Qt::KeyboardModifiers mods = Qt::ControlModifier | Qt::KeypadModifier;
    QKeyEvent aperta(QEvent::KeyPress, Qt::Key_Plus, mods, QStringLiteral("+"));
    QKeyEvent solta(QEvent::KeyRelease, Qt::Key_Plus, mods, QStringLiteral("+"));
    // From the window system (sendEvent would make them the program's own, which are offered to the shortcuts
    // first).
    QSpontaneKeyEvent::setSpontaneous(&aperta);
    QSpontaneKeyEvent::setSpontaneous(&solta);
    qApp->notify(foco, &aperta);
    qApp->notify(foco, &solta);
}

} // namespace

TEST(AtalhosNasFichas, NovaFichaPeloTecladoNoMemo) {
    for (const Entrega& entrega :
         {Entrega{"mapa de atalhos", peloMapaDeAtalhos}, Entrega{"como o X11 entrega", comoOX11Entrega}}) {
        SCOPED_TRACE(entrega.nome);
        InstalacaoDoKRQ inst(1);
        TContextoDoKRQ contexto;
        TGravadorJanelas g({}, mrYes);
        {
            TFormKRQ j(contexto, QStringList{QStringLiteral("Ficha"), MarcaDeReinicioProcessador});
            j.FormActivate();
            ASSERT_TRUE(j.TabelaAberta());
            j.resize(1200, 800);
            j.show();
            j.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
            MostraPagina(j, pgFichas);
            QApplication::processEvents();
            auto* memo = qobject_cast<TInputMemo*>(j.ControldoField(QStringLiteral("MEMO0005")));
            auto* endereco = qobject_cast<QLineEdit*>(j.ControldoField(QStringLiteral("ALFA0000")));
            ASSERT_TRUE(memo && endereco);

            clica(memo);
            ASSERT_EQ(QApplication::focusWidget(), memo);
            digita(j, QStringLiteral("memo um"));
            entrega.tecla(j);
            EXPECT_EQ(j.Dados().Estado(), TConjuntoDeDados::Insercao);
            EXPECT_EQ(memo->toPlainText(), QString()); // the new record's empty memo

            clica(endereco);
            digita(j, QStringLiteral("Rua 9"));
            clica(memo);
            digita(j, QStringLiteral("segundo"));
            clica(endereco);
            EXPECT_EQ(j.Dados().NumeroDeRegistros(), 2);
            EXPECT_TRUE(g.Mensagens.isEmpty()) << g.Textos().join('|').toStdString();
        }
        // Read back: the first record as it was typed, the second a record of its own.
        TTabelaParadox t;
        QString erro;
        ASSERT_TRUE(t.Abre(inst.pasta.dados + "FICHA.DB", TModoDeAbertura::Compartilhado, &erro)) << erro.toStdString();
        const size_t texto = size_t(t.IndiceDoCampo("ALFA0000")), notas = size_t(t.IndiceDoCampo("MEMO0005"));
        std::map<QString, QString> lidos;
        for (int i = 0; i < t.NumeroDeRegistros(); ++i)
            lidos[t.Registro(i)[texto].toString()] = t.Registro(i)[notas].toString();
        EXPECT_EQ(lidos, (std::map<QString, QString>{{"Rua 0", "memo um"}, {"Rua 9", "segundo"}}));
    }
}

// Widget tests: an offscreen QApplication and a watchdog, so that a modal window left open fails the
// test that opened it instead of blocking the run.
#include "tests/tools/AjudaDeTeste.h"
#include "tests/tools/MensagensCriticas.h"
#ifdef ORVAN_TESTE_COM_SERVICOS
#include "base/core/Servicos.h"
#endif

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {
class Vigia : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        ticks_ = 0;
        alvo_ = nullptr;
        SoltaModificadores();
    }
    void verifica() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            ticks_ = 0;
            alvo_ = nullptr;
            return;
        }
        if (modal != alvo_) {
            alvo_ = modal;
            ticks_ = 0;
            return;
        }
        if (++ticks_ >= 20) { // about ten seconds on one modal window
            ADD_FAILURE() << "janela modal esquecida aberta: " << modal->windowTitle().toStdString();
            modal->close();
            ticks_ = 0;
        }
    }

private:
    // The test platform answers the modifiers of the last key event sent, so a test that ended on Ctrl+Z would
    // leave Ctrl held for whatever the next test of a shuffled run types or asks: every test starts with none.
    static void SoltaModificadores() {
        if (QApplication::queryKeyboardModifiers() == Qt::NoModifier) return;
        QWidget alvo;
        for (Qt::Key k : {Qt::Key_Control, Qt::Key_Shift, Qt::Key_Alt, Qt::Key_Meta}) QTest::keyRelease(&alvo, k);
    }
    int ticks_ = 0;
    QPointer<QWidget> alvo_;
};
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const PastasDoUsuarioDoTeste pastas;
    ::testing::InitGoogleTest(&argc, argv);
    InstalaFalhaPorMensagemCritica();
#ifdef ORVAN_TESTE_COM_SERVICOS
    // The code under test asks the services for its messages and progress: a test that does not read them runs
    // with the plain services, which show nothing and cancel every question; one that reads them installs a
    // recorder over these. Other interfaces a test leaves out fail it.
    TServicos servicos;
    InstalaServicos(&servicos);
#endif
    QApplication app(argc, argv);
    auto* vigia = new Vigia;
    ::testing::UnitTest::GetInstance()->listeners().Append(vigia);
    QTimer relogio;
    QObject::connect(&relogio, &QTimer::timeout, [vigia] { vigia->verifica(); });
    relogio.start(500);
    return RUN_ALL_TESTS();
}

// Widget tests: an offscreen QApplication and a watchdog, so that a modal window left open fails the
// test that opened it instead of blocking the run.
#include "tests/tools/AjudaDeTeste.h"

#include <QApplication>
#include <QPointer>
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
    int ticks_ = 0;
    QPointer<QWidget> alvo_;
};
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const PastasDoUsuarioDoTeste pastas;
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    auto* vigia = new Vigia;
    ::testing::UnitTest::GetInstance()->listeners().Append(vigia);
    QTimer relogio;
    QObject::connect(&relogio, &QTimer::timeout, [vigia] { vigia->verifica(); });
    relogio.start(500);
    return RUN_ALL_TESTS();
}

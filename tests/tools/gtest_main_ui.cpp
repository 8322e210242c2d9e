// Widget tests: an offscreen QApplication and a watchdog, so that a modal window left open fails the
// test that opened it instead of blocking the run.
#include "tests/tools/AjudaDeTeste.h"
#include "tests/tools/MensagensCriticas.h"
#ifdef ORVAN_TESTE_COM_SERVICOS
#include "base/core/Servicos.h"
#endif

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <optional>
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

// The run's temporary folders go in a folder of its own. A file dialog lives as long as the program and goes on
// watching the last folder it showed and that folder's parent: with the tests' folders in the machine's shared
// temporary folder, every file any other program makes or removes there had the dialogs read that whole folder
// again on the next pass of the event loop, which took most of a whole run under the sanitizers on a busy machine.
// The tests' folders go one level below the run's folder, so that a dialog left on the folder that holds them (the
// folder it showed removed under it) watches the run's folder, not the shared one. A test binary that a test starts
// (the run again at 150 %) shares its parent's folder, so that the paths a window shows are no longer than there.
class TemporariosDaExecucao {
public:
    TemporariosDaExecucao() {
        if (qEnvironmentVariableIsSet(Marca)) return;
        pasta_.emplace(QDir::tempPath() + QStringLiteral("/orvan-XXXXXX"));
        if (!pasta_->isValid() || !QDir(pasta_->path()).mkdir(QStringLiteral("tmp"))) return;
        qputenv("TMPDIR", QFile::encodeName(pasta_->filePath(QStringLiteral("tmp"))));
        qputenv(Marca, "1");
    }

private:
    static constexpr const char* Marca = "ORVAN_TEMPORARIOS_DA_EXECUCAO";
    std::optional<QTemporaryDir> pasta_;
};
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const TemporariosDaExecucao temporarios;
    const PastasDoUsuarioDoTeste pastas;
    ::testing::InitGoogleTest(&argc, argv);
    InstalaFalhaPorMensagemCritica();
#ifdef ORVAN_TESTE_COM_SERVICOS
    // The code under test asks the services for its messages and progress: a test that does not read them runs
    // with the plain services, which show nothing and cancel every question; one that reads them installs a
    // recorder over these. Other interfaces a test leaves out fail it.
    TServicos servicos;
    const auto instalados = InstalaServicos(&servicos);
#endif
    QApplication app(argc, argv);
    auto* vigia = new Vigia;
    ::testing::UnitTest::GetInstance()->listeners().Append(vigia);
    QTimer relogio;
    QObject::connect(&relogio, &QTimer::timeout, [vigia] { vigia->verifica(); });
    relogio.start(500);
    return RUN_ALL_TESTS();
}

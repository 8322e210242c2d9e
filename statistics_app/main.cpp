#include "base/ui/ServicosJanelas.h"
#include "platform/processos/Sistema.h"

#include <QApplication>
#include <QMainWindow>

// The file version of this executable, read back by VersaoDoPrograma.
ORVAN_VERSAO_DO_PROGRAMA(1, 1, 12, 0)

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Orvan Vivo"));
    TServicosJanelas servicos;
    InstalaServicos(&servicos);
    // Stands in until the main window is built.
    QMainWindow janela;
    janela.setWindowTitle(QStringLiteral("Orvan Vivo"));
    janela.resize(1024, 700);
    janela.show();
    return app.exec();
}

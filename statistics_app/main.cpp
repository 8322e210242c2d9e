#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Orvan Vivo"));
    // Stands in until the main window is built.
    QMainWindow janela;
    janela.setWindowTitle(QStringLiteral("Orvan Vivo"));
    janela.resize(1024, 700);
    janela.show();
    return app.exec();
}

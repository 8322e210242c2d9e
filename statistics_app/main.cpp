#include "base/core/QvBase.h"
#include "base/ui/Aplicacao.h"
#include "base/ui/BaseJanelas.h"
#include "base/ui/TFBDReset.h"
#include "platform/impressora/ui/Impressora.h"
#include "platform/processos/Sistema.h"
#include "statistics_app/core/LinhaDeComando.h"
#include "statistics_app/ui/QvOrvan.h"
#include "statistics_app/ui/QvSplash.h"
#include "statistics_app/ui/InicioDoOrvan.h"

#include <QApplication>

// The file version of this executable, read back by VersaoDoPrograma.
ORVAN_VERSAO_DO_PROGRAMA(1, 1, 12, 0)

int main(int argc, char* argv[]) {
    // Exceptions that leave a command reach the main window's error dialogs instead of ending the program.
    TAplicacao app(argc, argv);
    TContextoDoOrvan contexto;
    TInicioDoOrvan inicio(contexto);
    InicializaUnidadeBase();
    InicializaInterfaceBase();
    // Without a usable default printer the program ends before any window (the PDF printer counts).
    if (!SondaImpressora()) return 1;
    app.setApplicationName(QStringLiteral("Orvan Vivo"));

    const QStringList argumentos = app.arguments().mid(1);
    const bool reinicio = EhReinicio(argumentos);
    if (reinicio) {
        MostraTelaReinicio(ModuloDoOrvan);
    } else {
        AbreSplash();
    }
    TFOrvan janela(contexto, argumentos);
    // The forms of the start-up after the main window; each reads its settings while it is created.
    MostraProgressoDeCarga(58);
    CriaFormulariosDaPartida(contexto, [] { AvancaProgressoDeCarga(1); });
    inicio.LigaJanela(janela);
    if (reinicio) {
        FechaTelaReinicio();
    } else {
        EncerraSplash();
    }
    janela.show();
    const int r = app.exec();
    FinalizaUnidadeBase(ModuloDoOrvan);
    return r;
}

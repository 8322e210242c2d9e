#include "base/core/QvBase.h"
#include "base/core/Servicos.h"
#include "base/ui/Aplicacao.h"
#include "base/ui/BaseJanelas.h"
#include "base/ui/TFBDReset.h"
#include "database_generator/core/ContextoDoQLM.h"
#include "database_generator/core/RegrasDoQLM.h"
#include "database_generator/ui/InicioDoQLM.h"
#include "database_generator/ui/QLM_Main.h"
#include "database_generator/ui/ZQ_QLMSplash.h"
#include "platform/impressora/ui/Impressora.h"
#include "platform/processos/Sistema.h"

#include <QApplication>
#include <QScreen>

// The file version of this executable, read back by VersaoDoPrograma.
ORVAN_VERSAO_DO_PROGRAMA(1, 1, 3, 0)

int main(int argc, char* argv[]) {
    TAplicacao app(argc, argv);
    // Made before the start-up, whose window refers to it until the end.
    TContextoDoQLM contexto;
    TInicioDoQLM inicio;
    InicializaUnidadeBase();
    InicializaInterfaceBase();
    // Without a usable default printer the program ends before any window (the PDF printer counts).
    if (!SondaImpressora()) return 1;
    app.setApplicationName(QStringLiteral("Orvan Vivo - Q.L.M - Gerador de Bancos de Dados"));

    const QStringList argumentos = app.arguments().mid(1);
    const bool reinicio = EhReinicioDoQLM(argumentos);
    TSplashInicial splash;
    if (reinicio)
        MostraTelaReinicio(ModuloDoGerador);
    else
        splash.MostraSplashInicial(new TFQLMSplash);
    TFormQLM& janela = inicio.CriaJanela(contexto, argumentos);
    if (reinicio) {
        Servicos().Pausa(2000);
        FechaTelaReinicio();
    } else {
        splash.CompletaProgressoDoSplash();
        splash.FechaSplash();
    }
    if (const QScreen* tela = QGuiApplication::primaryScreen()) janela.setGeometry(tela->availableGeometry());
    janela.showMaximized();
    const int r = app.exec();
    FinalizaUnidadeBase(ModuloDoGerador);
    return r;
}

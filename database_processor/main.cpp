#include "base/core/QvBase.h"
#include "base/core/Servicos.h"
#include "base/ui/Aplicacao.h"
#include "base/ui/BaseJanelas.h"
#include "base/ui/TFBDReset.h"
#include "database_model/core/ZqFontesPadrao.h"
#include "database_processor/core/TextosDoKRQ.h"
#include "database_processor/ui/AbaDeRelatorio.h"
#include "database_processor/ui/InicioDoKRQ.h"
#include "database_processor/ui/RelatoriosDoKRQ.h"
#include "database_processor/ui/TFKRQSplash.h"
#include "database_processor/ui/TFormKRQ.h"
#include "platform/impressora/ui/Impressora.h"
#include "platform/processos/Sistema.h"

#include <QApplication>

// The file version of this executable, read back by VersaoDoPrograma.
ORVAN_VERSAO_DO_PROGRAMA(1, 1, 3, 0)

int main(int argc, char* argv[]) {
    // Exceptions that leave a command reach the main window's error dialog instead of ending the program.
    TAplicacao app(argc, argv);
    TInicioDoKRQ inicio;
    InicializaUnidadeBase();
    InicializaInterfaceBase();
    // Without a usable default printer the program ends before any window (the PDF printer counts).
    if (!SondaImpressora()) return 1;
    NomeiaAplicacaoKRQ();

    const QStringList argumentos = app.arguments().mid(1);
    const bool reinicio = ModoDeReinicio(argumentos);
    TSplashInicial splash;
    if (reinicio)
        MostraTelaReinicio(ModuloDoProcessador);
    else
        MostraSplashInicial(splash);
    TContextoDoKRQ contexto;
    contexto.Bancos.Marcas = MarcasDasCaixas(SistemaTemWingDings());
    int r = 0;
    {
        TFormKRQ janela(contexto, argumentos);
        TLigacoesDaJanelaKRQ ligacoes(janela);
        for (int passo = 0; passo < 2; ++passo) {
            if (reinicio)
                Servicos().Pausa(2000);
            else
                splash.CompletaProgressoDoSplash();
        }
        if (reinicio)
            FechaTelaReinicio();
        else
            splash.FechaSplash();
        janela.show();
        r = app.exec();
    }
    FinalizaUnidadeBase(ModuloDoProcessador);
    return r;
}

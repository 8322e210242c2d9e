// The statistics program's part of the start-ups' sub-command, in a file of its own: its report headers and the
// processor's grid names cannot meet in one file.
#include "ProbeLigacoes.h"

#include "base/core/Bloqueio.h"
#include "base/core/QvBase.h"
#include "base/ui/ServicosJanelas.h"
#include "platform/arquivos/Arquivos.h"
#include "statistics_app/core/GradeSistemaDaPlanilha.h"
#include "statistics_app/tests/ui/LigacoesDoOrvan.h"
#include "statistics_app/ui/InicioDoOrvan.h"
#include "statistics_app/ui/QvOrvan.h"

#include <QTemporaryDir>
#include <memory>

void LigacoesDaPartidaDoOrvan() {
    // The main window reads and writes its settings in the program folder: a folder of its own, thrown away.
    QTemporaryDir pasta;
    DefinePastaDoPrograma(pasta.path() + QLatin1Char('/'));
    {
        TContextoDoOrvan contexto;
        TInicioDoOrvan inicio(contexto);
        InicializaUnidadeBase();
        std::unique_ptr<TFOrvan> janela;
        {
            // What the windows say while they are made (an empty program folder) is kept, not shown.
            TGravadorJanelas semJanelas;
            janela = std::make_unique<TFOrvan>(contexto, QStringList{});
            CriaFormulariosDaPartida(contexto);
        }
        inicio.LigaJanela(*janela);
        ImprimeLigacoes(LigacoesDoOrvan(contexto, janela.get()));
        TGravadorJanelas semJanelas;
        janela.reset();
    }
    RemoveArquivoDeBloqueio();
    FinalizaUnidadeBase(ModuloDoOrvan);
    DefinePastaDoPrograma(QString());
}

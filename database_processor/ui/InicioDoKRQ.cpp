#include "database_processor/ui/InicioDoKRQ.h"

#include "base/core/Ligacoes.h"
#include "database_processor/ui/AbaDeRelatorio.h"
#include "database_processor/ui/TFormKRQ.h"
#include "report/core/RelatoriosDeRegistros.h"
#include "report/ui/JanelasDoRelatorio.h"

#include <QCoreApplication>

void NomeiaAplicacaoKRQ() {
    QCoreApplication::setApplicationName(QStringLiteral("K.R.Q. Vivo"));
    // The application title (TituloDoAplicativoKRQ) is not given to Qt as the display name: on X11 Qt appends
    // that name to every window's caption, and the captions are the windows' own.
}

TInicioDoKRQ::TInicioDoKRQ() : servicosInstalados_(InstalaServicos(&servicos_)) { MarcaProgramaEmExecucao(true); }

TInicioDoKRQ::~TInicioDoKRQ() { MarcaProgramaEmExecucao(false); }

TLigacoesDaJanelaKRQ::TLigacoesDaJanelaKRQ(TFormKRQ& janela)
    : relatorios_(janela), relatoriosInstalados_(InstalaRelatoriosDeRegistros(&relatorios_)) {
    CriaConfiguracaoDoRelatorioKRQ(janela.JanelasDoRelatorio());
}

TLigacoesDaJanelaKRQ::~TLigacoesDaJanelaKRQ() = default;

#include "database_processor/ui/InicioDoKRQ.h"

#include "base/core/Ligacoes.h"
#include "base/core/QvBase.h"
#include "base/ui/Aplicacao.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_processor/ui/AbaDeRelatorio.h"
#include "database_processor/ui/TFormKRQ.h"
#include "report/core/RelatoriosDeRegistros.h"
#include "report/ui/JanelasDoRelatorio.h"

#include <QCoreApplication>

namespace {

// The main window's database structure while main's links around that window stand: the structure hooks are the
// window's to install, and a link is told by a plain function, which can hold no reference of its own.
const TEstrutBancoDeDados* estruturaDaJanela = nullptr;

// Every interface the processor must have installed once it runs: the services here, the rest by its main
// window when it is made.
void registraLigacoes() {
    RegistraLigacao(QStringLiteral("servicos"), [] { return ServicosInstalados(); });
    RegistraLigacao(QStringLiteral("aplicacao.TratadorDeExcecao"), [] { return TratadorDeExcecaoDefinido(); });
    RegistraLigacao(QStringLiteral("configuracao.IniPrincipal"), [] { return IniPrincipal != nullptr; });
    RegistraLigacao(QStringLiteral("configuracao.IniBancosDeDados"), [] { return IniBancosDeDados != nullptr; });
    RegistraLigacao(QStringLiteral("estrutura.CriaPainelDoBloco"),
                    [] { return estruturaDaJanela && bool(estruturaDaJanela->CriaPainelDoBloco); });
    RegistraLigacao(QStringLiteral("estrutura.ColunasDosPaineis"),
                    [] { return estruturaDaJanela && bool(estruturaDaJanela->ColunasDosPaineis); });
    RegistraLigacao(QStringLiteral("estrutura.ColunasDaTela"),
                    [] { return estruturaDaJanela && bool(estruturaDaJanela->ColunasDaTela); });
    RegistraLigacao(QStringLiteral("estrutura.Tabela"),
                    [] { return estruturaDaJanela && estruturaDaJanela->Tabela != nullptr; });
    RegistraLigacao(QStringLiteral("relatorio.RelatoriosDeRegistros"),
                    [] { return RelatoriosDeRegistrosInstalados(); });
    // The report configuration is the window's context's: its links tell it from the window's making on.
    RegistraLigacao(QStringLiteral("configuracao.JanelaPrincipal"), [] { return false; });
}

} // namespace

void NomeiaAplicacaoKRQ() {
    QCoreApplication::setApplicationName(QStringLiteral("K.R.Q. Vivo"));
    // The application title (TituloDoAplicativoKRQ) is not given to Qt as the display name: on X11 Qt appends
    // that name to every window's caption, and the captions are the windows' own.
}

TInicioDoKRQ::TInicioDoKRQ() : servicosInstalados_(InstalaServicos(&servicos_)) {
    registraLigacoes();
    MarcaProgramaEmExecucao(true);
}

TInicioDoKRQ::~TInicioDoKRQ() { MarcaProgramaEmExecucao(false); }

TLigacoesDaJanelaKRQ::TLigacoesDaJanelaKRQ(TFormKRQ& janela)
    : relatorios_(janela), relatoriosInstalados_(InstalaRelatoriosDeRegistros(&relatorios_)),
      estrutura_(Troca(estruturaDaJanela, &janela.Estrutura())) {
    TJanelasDoRelatorio& janelas = janela.JanelasDoRelatorio();
    CriaConfiguracaoDoRelatorioKRQ(janelas);
    RegistraLigacao(QStringLiteral("configuracao.JanelaPrincipal"),
                    [&janelas] { return ConfiguracaoDoRelatorioKRQCriada(janelas); });
}

TLigacoesDaJanelaKRQ::~TLigacoesDaJanelaKRQ() {
    RegistraLigacao(QStringLiteral("configuracao.JanelaPrincipal"), [] { return false; });
}

// Probe sub-command of the programs' start-ups: every interface and hook a program needs (the lists its wiring test
// reads), and whether it is installed once that program's start-up ran (windows built, never shown).
#include "Probe.h"
#include "ProbeLigacoes.h"

#include "base/core/Bloqueio.h"
#include "base/core/QvBase.h"
#include "base/ui/ServicosJanelas.h"
#include "database_generator/core/ContextoDoQLM.h"
#include "database_generator/tests/ui/LigacoesDoQLM.h"
#include "database_generator/ui/InicioDoQLM.h"
#include "database_generator/ui/QLM_Main.h"
#include "database_processor/tests/ui/LigacoesDoKRQ.h"
#include "database_processor/ui/InicioDoKRQ.h"
#include "database_processor/ui/TFormKRQ.h"
#include "maintenance/tests/ui/LigacoesDoAtualizador.h"
#include "maintenance/ui/InicioDoAtualizador.h"
#include "platform/arquivos/Arquivos.h"

#include <QTemporaryDir>
#include <cstdio>
#include <memory>

void ImprimeLigacoes(const QList<tLigacao>& Ligacoes) {
    for (const tLigacao& l : Ligacoes)
        probe::saida(("ligacao." + l.Nome.toStdString()).c_str(),
                     std::string(l.Instalada && l.Instalada() ? "1" : "0"));
}

namespace {

void qlm() {
    // The generator's settings and registry: folders of its own, thrown away.
    QTemporaryDir programa, configuracao;
    DefinePastaDoPrograma(programa.path() + QLatin1Char('/'));
    DefinePastaDeConfiguracaoDoUsuario(configuracao.path() + QLatin1Char('/'));
    {
        TContextoDoQLM contexto;
        TInicioDoQLM inicio;
        InicializaUnidadeBase();
        TFormQLM* janela = nullptr;
        {
            TGravadorJanelas semJanelas;
            janela = &inicio.CriaJanela(contexto, {});
        }
        ImprimeLigacoes(LigacoesDoQLM(*janela));
        TGravadorJanelas semJanelas;
        janela->Tela().Modificado = false;
    }
    FinalizaUnidadeBase(ModuloDoGerador);
    DefinePastaDeConfiguracaoDoUsuario(QString());
    DefinePastaDoPrograma(QString());
}

void krq() {
    // The main window reads and writes its settings in the program folder: a folder of its own, thrown away.
    QTemporaryDir pasta;
    DefinePastaDoPrograma(pasta.path() + QLatin1Char('/'));
    DefinePastaDeConfiguracaoDoUsuario(pasta.path());
    {
        TInicioDoKRQ inicio;
        InicializaUnidadeBase();
        TGravadorJanelas semJanelas;
        TContextoDoKRQ contexto;
        TFormKRQ janela(contexto, {});
        TLigacoesDaJanelaKRQ ligacoes(janela);
        ImprimeLigacoes(LigacoesDoKRQ(janela));
    }
    FinalizaUnidadeBase(ModuloDoProcessador);
    DefinePastaDeConfiguracaoDoUsuario(QString());
    DefinePastaDoPrograma(QString());
}

void atualizador() {
    TInicioDoAtualizador inicio;
    ImprimeLigacoes(LigacoesDoAtualizador());
}

int ligacoes(const QStringList& args) {
    if (args.size() != 1) {
        probe::saida("erro", std::string("uso: ligacoes PROGRAMA"));
        return 2;
    }
    if (args[0] == QStringLiteral("orvan"))
        LigacoesDaPartidaDoOrvan();
    else if (args[0] == QStringLiteral("qlm"))
        qlm();
    else if (args[0] == QStringLiteral("krq"))
        krq();
    else if (args[0] == QStringLiteral("atualizador"))
        atualizador();
    else {
        probe::saida("erro", QStringLiteral("programa desconhecido: ") + args[0]);
        return 2;
    }
    return 0;
}

} // namespace

PROBE_COMANDO_JANELAS("ligacoes", "PROGRAMA (orvan, qlm, krq, atualizador)", ligacoes);

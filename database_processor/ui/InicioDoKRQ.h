#pragma once
// The processor's start-up: the one place where it installs what the layers below leave to it (the services to
// the user), owned by it.
#include "base/core/Troca.h"
#include "base/ui/ServicosJanelas.h"
#include "database_processor/ui/RelatoriosDoKRQ.h"

class IRelatoriosDeRegistros;

class TFormKRQ;

// Names the running application as the processor: the name its settings folder is kept under.
void NomeiaAplicacaoKRQ();

class TInicioDoKRQ {
public:
    // Installs the services before any window and marks the program as running.
    TInicioDoKRQ();
    ~TInicioDoKRQ();
    TInicioDoKRQ(const TInicioDoKRQ&) = delete;
    TInicioDoKRQ& operator=(const TInicioDoKRQ&) = delete;

private:
    TServicosJanelas servicos_;
    TTroca<TServicos*> servicosInstalados_;
};

// What main installs around its window while it runs: the record-report writers the report configuration draws
// its sample with, and the report configuration with the processor's answers as its main window.
class TLigacoesDaJanelaKRQ {
public:
    explicit TLigacoesDaJanelaKRQ(TFormKRQ& janela);
    ~TLigacoesDaJanelaKRQ();
    TLigacoesDaJanelaKRQ(const TLigacoesDaJanelaKRQ&) = delete;
    TLigacoesDaJanelaKRQ& operator=(const TLigacoesDaJanelaKRQ&) = delete;

private:
    TRelatoriosDoKRQ relatorios_;
    TTroca<IRelatoriosDeRegistros*> relatoriosInstalados_;
};

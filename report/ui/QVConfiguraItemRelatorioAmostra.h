#pragma once
// The sample table's page (kind 3). The page owns its controls; the dialog holds it and gives it its preview, its
// notebook and its shared groups.
#include "report/ui/CaixasDoItem.h"

#include <cstdint>
#include <span>
#include "base/ui/SoParaTestes.h"

class QObject;
class QRadioButton;
class IDialogoDasPaginasDoItem;
class tItemTabela;

class tPaginaAmostra {
public:
    // The page controls, named as the options they show.
    struct tControles {
        QRadioButton *RBUsarCoresPlanilhaNoRelatorio = nullptr, *RBUsarCoresConfRelatorioTamAmostragem = nullptr;
        QCheckBox *CBDestacarValTabAmost = nullptr, *CBIncluirIndiceTabAm = nullptr, *CBMostrarEquacao = nullptr,
                  *CBDestacarVarEqs = nullptr, *CBCoresVarDep = nullptr;
        QCheckBox *CBIncluirVariaveisNaoUsadas = nullptr, *CBCoresVarNaoUsadas = nullptr, *CBInfoNaoUsadas = nullptr;
        QCheckBox *CBIncluirAmostDesativadas = nullptr, *CBCoresAmostDesativadas = nullptr,
                  *CBInfoDesativadas = nullptr;
        QCheckBox *CBIncluirAmostragensSaneadas = nullptr, *CBCoresAmostSaneadas = nullptr, *CBInfoSaneadas = nullptr,
                  *CBInformaCritSaneam = nullptr;
        // The comment lists: moved into the comments group while this kind is configured.
        QCheckBox *CBVarNUsadasObs = nullptr, *CBAmostNUsadasObs = nullptr, *CBAmostSaneadasObs = nullptr;
    };
    using tLinha = tCaixaDoCampo<tControles>;
    // Every yes/no option of the kind and the box that shows it.
    static std::span<const tLinha> Caixas();

    explicit tPaginaAmostra(IDialogoDasPaginasDoItem& Dialogo) : d_(Dialogo) {}
    // Builds the page in the dialog's notebook and connects its controls; run once by the dialog.
    void Monta();
    // Loads the working copy into the page and the dialog's shared panels.
    void Carrega(tItemTabela* Item, uint8_t Modo);
    // The comment lists need the comments and something to list.
    void HabilitaComentariosAmostragem();
    template <class Chave = TChaveDosTestes> const tControles& Controles() const { return SoParaTestes<Chave>(c_); }
    // While the page shows the working copy's options, a box's change writes nothing back.
    bool Carregando() const { return carregando_; }
    void DefineCarregando(bool Carregando) { carregando_ = Carregando; }

private:
    // Sender: the control clicked (none when the page's rules run after loading).
    void TIL_TabelaAmostragemOpcoesClick(QObject* Sender);
    void CarregaOpcoesAmostragem(uint8_t Modo);

    IDialogoDasPaginasDoItem& d_;
    tControles c_;
    bool carregando_ = false;
};

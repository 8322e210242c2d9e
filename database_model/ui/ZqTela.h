#pragma once
// The screen object of a database's record sheets: the scroll box the panels lie on, the reference expansion
// of equations, the evaluator of equation panels and the flag of a structure changed and not saved (the six
// default panel fonts are the program's, in its TContextoDosBancos). The generator's main window owns one, built
// with its save and its surface handlers, and hands it to its design surface; tests and tools make their own.
#include "base/core/Fonte.h"
#include "base/ui/PorDentro.h"
#include "database_model/core/CamposDosPaineis.h"
#include "database_model/core/ContextoDosBancos.h"
#include "spreadsheet/core/TCalcEquacao.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <memory>

class QFrame;
class QTimer;
class TPainel;
class IEventosDaSuperficie;

// The missing-value mark of the variable lookups.
constexpr double ValorAusenteDaTela = -1e308;

// The save that the question of an unsaved structure offers: the generator's command that saves the open
// database.
class IGravacaoDaEstrutura {
public:
    virtual void GravaEstruturaDaTela() = 0;

protected:
    ~IGravacaoDaEstrutura() = default;
};

class TTelaBD {
public:
    // The gap between panels that the screen measures is the program's, in its context. The save is what the
    // question of a changed structure offers; prepared panels are bound to the surface's handlers. All three must
    // outlive the screen.
    TTelaBD(TContextoDosBancos& bancos, IGravacaoDaEstrutura& gravacao, IEventosDaSuperficie& eventos);
    ~TTelaBD();
    TTelaBD(const TTelaBD&) = delete;
    TTelaBD& operator=(const TTelaBD&) = delete;

    QPointer<QWidget> Area;           // cleared by Qt when the area goes
    QFrame* MolduraSelecao = nullptr; // its "Painel" property holds the selected panel
    QTimer* TimerPisca = nullptr;
    TCalcEquacao Calculadora; // variables through ObtemValorDaVariavel
    bool Modificado = false;

    // Offers to save a changed structure, frees every panel of the target and prepares the area's remaining
    // panels (measuring the program's gap between panels). False, with nothing freed, when the user cancels.
    bool LimpaTela(QWidget* areaAlvo);
    void SelecionaPainel(QWidget* painel);
    void CancelaSelecao();
    // The click handler of a prepared panel: selects it.
    void PainelClick(QWidget* painel);
    // Design mode for one panel, or for every panel of the area (measuring the gap between the first two into
    // the program's gap).
    void PreparaPainel(TPainel* painel);
    void PreparaPaineis();

    bool ObtemValorDaVariavel(const QString& nome, double& valor);
    void NomeNoDBFDaReferencia(const QString& referencia, QString& nome);
    void ExpandeReferencias(const QString& equacao, QString& texto);

private:
    friend struct tPorDentro<TChaveDosTestes, TTelaBD>;
    TContextoDosBancos& bancos_;
    IGravacaoDaEstrutura& gravacao_;
    IEventosDaSuperficie& eventos_;
    class TFiltroDeCliques;
    std::unique_ptr<TFiltroDeCliques> filtro_;
};

// The frame takes the control's bounds, then Left − 2, Top − 1, Height + 4 and Width + 6.
void AjustaMolduraDeSelecao(QWidget* moldura, const QWidget* controle);

#pragma once
// The screen object of a database's record sheets: the scroll box the panels lie on, the reference expansion
// of equations, the evaluator of equation panels and the flag of a structure changed and not saved (the six
// default panel fonts are the program's, in its TContextoDosBancos). The generator's main window owns one and
// hands it to its design surface; tests and tools make their own.
#include "base/core/Fonte.h"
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
// database. Installed by the generator's main window; the processor never marks the structure changed.
class IGravacaoDaEstrutura {
public:
    virtual void GravaEstruturaDaTela() = 0;

protected:
    ~IGravacaoDaEstrutura() = default;
};

class TTelaBD {
public:
    // The gap between panels that the screen measures is the program's, in its context.
    explicit TTelaBD(TContextoDosBancos& bancos);
    ~TTelaBD();
    TTelaBD(const TTelaBD&) = delete;
    TTelaBD& operator=(const TTelaBD&) = delete;

    QPointer<QWidget> Area;           // cleared by Qt when the area goes
    QFrame* MolduraSelecao = nullptr; // its "Painel" property holds the selected panel
    QTimer* TimerPisca = nullptr;
    TCalcEquacao Calculadora; // variables through ObtemValorDaVariavel
    bool Modificado = false;
    IGravacaoDaEstrutura* Gravacao = nullptr;
    // The design surface's handlers; prepared panels are bound to them when installed (the generator).
    IEventosDaSuperficie* Eventos = nullptr;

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
    TContextoDosBancos& bancos_;
    class TFiltroDeCliques;
    std::unique_ptr<TFiltroDeCliques> filtro_;
};

// The frame takes the control's bounds, then Left − 2, Top − 1, Height + 4 and Width + 6.
void AjustaMolduraDeSelecao(QWidget* moldura, const QWidget* controle);

#pragma once
// The window "Pesquisando modelos...": how many combinations there are and how many were tested, the time
// spent and the estimated total, a percentage bar and the best value of the selection criterion so far.
// Its button, Enter and Esc stop the search by setting the block's Interrompida.
#include <QDateTime>
#include <QDialog>

#include "regression/core/InterfacesDaPesquisa.h"

#include <cstdint>
#include <functional>
#include <utility>
#include "base/ui/SoParaTestes.h"

class QFrame;
class QLabel;
class QPushButton;
struct tBlocoDaPesquisa;

// The window's controls, built by it and owned by Qt's tree of objects. The programs that search also link the
// general progress window, whose controls need a name of their own: two classes of one name are one to the
// linker, which then builds one window with the other's constructor and writes past it.
struct TControlesDaProgressaoDaPesquisa {
    QLabel* LIndiceOrdenacao = nullptr;
    QLabel* LMaiorParametro = nullptr;
    QLabel* LabelCriterioMelhorModelo = nullptr;
    QLabel* LMetodo = nullptr;
    QLabel* LabelLMetodoPesquisa = nullptr;
    QLabel* LNModelosTotais = nullptr;
    QLabel* LNModelos = nullptr;
    QLabel* LTempoTranscorrido = nullptr;
    QLabel* LTempoEstimado = nullptr;
    QLabel* LabelTProc = nullptr;
    QFrame* ShapeFundoProgressao = nullptr;
    QFrame* ShapePorcento = nullptr;
    QLabel* LabelPorcentoPronto = nullptr;
    QPushButton* BtnInterrompe = nullptr;
};

// The controls are a private base: the window's code names them as its own, tests read them through
// Controles().
class TFMostraPesquisa : public QDialog, public IJanelaDeProgressoDaPesquisa, private TControlesDaProgressaoDaPesquisa {
    Q_OBJECT
public:
    explicit TFMostraPesquisa(tBlocoDaPesquisa* pesquisa, QWidget* pai = nullptr);

    template <class Chave = TChaveDosTestes> const TControlesDaProgressaoDaPesquisa& Controles() const {
        return SoParaTestes<Chave>(*this);
    }

    void Inicia() override;
    void Atualiza() override;
    // Filled by the search before it shows the window.
    void DefineCriterio(const QString& criterio, const QString& indice) override;
    void DefineMetodo(const QString& metodo) override;
    void Mostra() override;
    // The search ends: the window goes away without counting as an interruption.
    void Fecha() override;

    // Texts of the window, exposed for the search and for tests.
    static QString TextoDeTempo(double dias);
    static QString TextoDeInteiro64(int64_t valor);

    void BtnInterrompeClick();

    // The clock; tests replace it to walk time forward.
    void DefineRelogio(std::function<QDateTime()> Relogio) { Agora = std::move(Relogio); }

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void reject() override;

private:
    tBlocoDaPesquisa* pesquisa;
    QDateTime InicioDaPesquisa;
    QDateTime UltimaAtualizacao;
    long double MelhorValorMostrado = 0;
    std::function<QDateTime()> Agora = [] { return QDateTime::currentDateTime(); };
};

// What the main window gives the search to create this window for each run.
FabricaDeJanelaDaPesquisa FabricaDaJanelaDeProgresso(QWidget* pai = nullptr);

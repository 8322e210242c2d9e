#pragma once
// The window "Pesquisando modelos...": how many combinations there are and how many were tested, the time
// spent and the estimated total, a percentage bar and the best value of the selection criterion so far.
// Its button, Enter and Esc stop the search by setting the block's Interrompida.
#include <QDateTime>
#include <QDialog>

#include "regression/core/InterfacesDaPesquisa.h"

#include <cstdint>
#include <functional>

class QFrame;
class QLabel;
class QPushButton;
struct tBlocoDaPesquisa;

class TFMostraPesquisa : public QDialog, public IJanelaDeProgressoDaPesquisa {
    Q_OBJECT
public:
    explicit TFMostraPesquisa(tBlocoDaPesquisa* pesquisa, QWidget* pai = nullptr);

    void Inicia() override;
    void Atualiza() override;
    // Filled by the search before it shows the window.
    void DefineCriterio(const QString& criterio, const QString& indice) override;
    void DefineMetodo(const QString& metodo) override;
    void Mostra() override;
    // The search ends: the window goes away without counting as an interruption.
    void Fecha() override;

    QDateTime InicioDaPesquisa;
    QDateTime UltimaAtualizacao;
    long double MelhorValorMostrado = 0;

    QLabel* LIndiceOrdenacao;
    QLabel* LMaiorParametro;
    QLabel* LabelCriterioMelhorModelo;
    QLabel* LMetodo;
    QLabel* LabelLMetodoPesquisa;
    QLabel* LNModelosTotais;
    QLabel* LNModelos;
    QLabel* LTempoTranscorrido;
    QLabel* LTempoEstimado;
    QLabel* LabelTProc;
    QFrame* ShapeFundoProgressao;
    QFrame* ShapePorcento;
    QLabel* LabelPorcentoPronto;
    QPushButton* BtnInterrompe;

    // Texts of the window, exposed for the search and for tests.
    static QString TextoDeTempo(double dias);
    static QString TextoDeInteiro64(int64_t valor);

    void BtnInterrompeClick();

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void reject() override;

private:
    tBlocoDaPesquisa* pesquisa;
    // The clock; tests replace it to walk time forward.
public:
    std::function<QDateTime()> Agora = [] { return QDateTime::currentDateTime(); };
};

// What the main window gives the search to create this window for each run.
FabricaDeJanelaDaPesquisa FabricaDaJanelaDeProgresso(QWidget* pai = nullptr);

#pragma once
// The roads from the lower layers to the user that the main window opens when it starts: the file readers'
// messages, progress and password prompt, the value tables a file brings, the regression system's questions
// with the cell highlighted and its sanitation progress, the criteria tables' write errors, the model
// search's messages and progress window, and the equation evaluator's message boxes.
#include "regression/core/GradeSistema.h"
#include "statistics_app/core/GradeSistemaDaPlanilha.h"

#include <QColor>

class TFOrvan;
class TGridOrvan;

// The sample grid seen by the regression system, with the cell a question is about shown in the grid.
class TGradeSistemaDaJanela : public TGradeSistemaDaPlanilha {
public:
    explicit TGradeSistemaDaJanela(TGridOrvan& Grade);
    void DestacaCelula(int coluna, int linha) override;
    void RestauraDestaque() override;
    void RedesenhaColuna(int coluna) override;

private:
    TGridOrvan& janela_;
    QColor corAnterior_;
    bool destacada_ = false;
};

// Questions as rich-text messages, progress in the progress window.
class TInteracaoSistemaDaJanela : public TInteracaoSistema {
public:
    int Pergunta(const tPerguntaSistema& pergunta, const QStringList& campos) override;
    void IniciaProgresso(const QString& texto, int maximo, bool comInterrupcao) override;
    void InformaProgresso(const QString& texto) override;
    void DefineProgresso(int posicao) override;
    void FechaProgresso() override;
};

// The rich-text text of a question: its paragraphs, one blank line apart.
QString TextoDaPergunta(const tPerguntaSistema& Pergunta);

// Installs every service and makes the regression system and the model search on the main window's grid.
void InstalaServicosDaJanela(TFOrvan& Janela);
// Makes the regression system and the model search again on the grid (a spreadsheet created or opened).
void RecriaSistemaEPesquisa(TFOrvan& Janela);
// Removes what InstalaServicosDaJanela installed, when the main window goes.
void RemoveServicosDaJanela();

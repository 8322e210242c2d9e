#pragma once
// The statistics program's side of the roads to the user: the services in windows with the program's own
// value-table store, the sample grid as the regression system sees it (the cell a question is about shown),
// and the model search's progress window.
#include "base/ui/ServicosJanelas.h"
#include "regression/core/GradeSistema.h"
#include "report_items/core/EstadoDoOrvan.h"
#include "statistics_app/core/GradeSistemaDaPlanilha.h"

#include <QColor>
#include <QPointer>

class QWidget;
class TFOrvan;
class TGridOrvan;
struct TContextoDoOrvan;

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

// The services the program installs in its main: the value tables a file brings go to the main window's store.
class TServicosOrvan : public TServicosJanelas {
public:
    // The window whose store takes the tables (none: they are not kept).
    void LigaJanela(TFOrvan* Janela);
    void GravaTabelaComNomeUnico(QString& Nome, const QList<TOpcaoDoArquivo>& Opcoes, int Tipo) override;
    // The reports a file brings are kept for the main window's tabs, to be written back when the sheet is saved.
    TLaudoDoArquivo* CriaLaudo(const QString& Nome) override;

private:
    QPointer<TFOrvan> janela_;
};

// The model search's roads to the user in the program: questions in message windows, the search's progress in a
// window over Janela.
tUsuarioDaPesquisa UsuarioDaPesquisa(QWidget* Janela);

#pragma once
// The stand-alone editor of the stored value tables: the qualitative and dichotomic pages of the variable
// dialog without a variable to define. It keeps its place in the database programs' settings file.
#include <QDialog>
#include "base/ui/SoParaTestes.h"

class QAction;
class QPushButton;
class QTabWidget;
class TControleTabelas;
class TCustomIniFile;
class TQuadroDeTabelas;
class TStatusBar;

// The dialog's controls, owned by Qt's tree of widgets. The dialog's code names them as its own (a private
// base); its tests reach them through Controles().
struct TControlesDoEditorDeTabelas {
    QTabWidget* PageControlTabelas = nullptr;
    TQuadroDeTabelas* TabQualitativa = nullptr;
    TQuadroDeTabelas* TabDicotomica = nullptr;
    QAction* ActConfirmar = nullptr;
    QAction* ActCancelar = nullptr;
    QPushButton* SBConfirmar = nullptr;
    QPushButton* SBCancelar = nullptr;
    TStatusBar* StatusBarVariaveis = nullptr;
};

class TFTabelasParaVariaveis : public QDialog, private TControlesDoEditorDeTabelas {
    Q_OBJECT
public:
    // ini: where the window keeps its place (none: not kept).
    TFTabelasParaVariaveis(TControleTabelas& tabelas, TCustomIniFile* ini, QWidget* pai = nullptr);
    ~TFTabelasParaVariaveis() override;
    template <class Chave = TChaveDosTestes> const TControlesDoEditorDeTabelas& Controles() const {
        return SoParaTestes<Chave>(*this);
    }


    bool QualitativaModificada() const;
    bool DicotomicaModificada() const;
    TQuadroDeTabelas* PaginaAtiva() const;
    // The page of a kind of table (qualitative or dichotomic), and showing it.
    TQuadroDeTabelas* PaginaDoTipo(bool Qualitativa) const { return Qualitativa ? TabQualitativa : TabDicotomica; }
    void MostraPaginaDoTipo(bool Qualitativa);

public slots:
    void done(int r) override;

protected:
    void reject() override;
    void showEvent(QShowEvent* e) override;

private:
    void confirmar();
    void aoMudarPagina(int pagina);
    void atualizaConfirmar();

    TCustomIniFile* ini_;
    int paginaAtual_ = 0;
};

// The main window's command "Criar ou alterar tabela para variáveis qualitativas ou dicotômicas": shows the
// editor over the store, keeping its place in the database programs' settings file.
void EditaTabelasDeVariaveis(TControleTabelas& tabelas, QWidget* pai = nullptr);

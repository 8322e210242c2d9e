#pragma once
// The option dialogs of the sample sheet's special copy and paste. Both live for the program's life: the
// options are read once when a dialog is made and written each time the user confirms it.
#include "spreadsheet/core/CopiaColaEspecial.h"

#include <QDialog>
#include "base/ui/SoParaTestes.h"

class QAction;
class QCheckBox;
class QPushButton;
class QRadioButton;
class TCustomIniFile;

// The dialog's controls, owned by Qt's tree of widgets. The dialog's code names them as its own (a private
// base); its tests reach them through Controles().
struct TControlesDoCopiarEspecial {
    QCheckBox* CBCopyConverterSimbolicoQualitativasParaNumerico = nullptr;
    QCheckBox* CBCopyConverterSimbolicoDicotomicasParaNumerico = nullptr;
    QCheckBox* CBCopyConverterDatasParaNumericoOrvan = nullptr;
    QCheckBox* CBCopyConverterDatasParaNumericoExcell = nullptr;
    QCheckBox* CBCopyCelulasEmBrancoValemZero = nullptr;
    QCheckBox* CBincluiDadosVariavel = nullptr;
    QCheckBox* CBIncluiIndicesLinha = nullptr;
    QCheckBox* CBnaoCopiarAmostragemNaoUsada = nullptr;
    QCheckBox* CBnaoCopiarVariavelNaoUsada = nullptr;
    QAction* ActionCopiar = nullptr;
    QAction* ActionCancelar = nullptr;
    QPushButton* SBCopiaEspecializado = nullptr;
    QPushButton* SBCancelar = nullptr;
};

class TDlgCopyEspecializado : public QDialog, private TControlesDoCopiarEspecial {
    Q_OBJECT
public:
    explicit TDlgCopyEspecializado(TCustomIniFile* ini, QWidget* pai = nullptr);
    template <class Chave = TChaveDosTestes> const TControlesDoCopiarEspecial& Controles() const {
        return SoParaTestes<Chave>(*this);
    }


    // The choices the controls hold now.
    tOpcoesCopiaEspecial Opcoes() const;

protected:
    // Esc and the window's close button answer like Cancelar.
    void reject() override;

private:
    void copiar();
    TCustomIniFile* ini_;
};

// The dialog's controls, owned by Qt's tree of widgets. The dialog's code names them as its own (a private
// base); its tests reach them through Controles().
struct TControlesDoColarEspecial {
    QRadioButton* RBConverterDicotomicaMaisProxima = nullptr;
    QRadioButton* RBConverterDicotomicaMenorMaisProxima = nullptr;
    QRadioButton* RBConverterDicotomicaMaiorMaisProxima = nullptr;
    QRadioButton* RBConverterDicotomicasExata = nullptr;
    QRadioButton* RBConverterQualitativasMaisProximo = nullptr;
    QRadioButton* RBConverterQualitativasMaiorMaisProximo = nullptr;
    QRadioButton* RBConverterQualitativasMenorMaisProximo = nullptr;
    QRadioButton* RBConverterQualitativasExatas = nullptr;
    QRadioButton* RBDataFormatoOrvan = nullptr;
    QRadioButton* RBDataFormatoExcell = nullptr;
    QCheckBox* CBPasteCelulasEmBrancoValemZero = nullptr;
    QAction* ActionColar = nullptr;
    QAction* ActionCancelar = nullptr;
    QPushButton* SBColar = nullptr;
    QPushButton* SBCancelar = nullptr;
};

class TDlgColarEspecializado : public QDialog, private TControlesDoColarEspecial {
    Q_OBJECT
public:
    explicit TDlgColarEspecializado(TCustomIniFile* ini, QWidget* pai = nullptr);
    template <class Chave = TChaveDosTestes> const TControlesDoColarEspecial& Controles() const {
        return SoParaTestes<Chave>(*this);
    }


    tOpcoesColaEspecial Opcoes() const;

protected:
    void reject() override;

private:
    void colar();
    TCustomIniFile* ini_;
};

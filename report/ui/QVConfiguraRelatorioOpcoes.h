#pragma once
// The general options page of the report configuration: the number format, the item titles and the separation
// between items. Each control writes straight into the options in force (the report items read them while they
// write); which option a control shows is one row of the page's tables, from which the page both loads its
// controls and connects them, and which the tests read too.
#include "base/core/OpcoesRelatorio.h"
#include "base/ui/SoParaTestes.h"

#include <functional>
#include <span>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QWidget;

class tPaginaOpcoesGerais {
public:
    struct tControles {
        QGroupBox* GBFormatoNumerico = nullptr;
        QSpinBox* EdtNumDigitos = nullptr;
        QCheckBox* CBColocarPontosDeMilhar = nullptr;
        QCheckBox* CBNaoLimitarMantissa = nullptr;
        QSpinBox* EdtNumDecimais = nullptr;
        QCheckBox* CBCompletarDecimais = nullptr;
        QCheckBox* CBNaoLimitarDecimais = nullptr;
        QRadioButton* RB_Um_Uma = nullptr;
        QRadioButton* RBSempre1 = nullptr;
        QGroupBox* GBTitulos = nullptr;
        QCheckBox* CBNumeracaoIgualATodos = nullptr;
        QCheckBox* CBAlinhamentoIgualATodos = nullptr;
        QCheckBox* CBAtributosIgualATodos = nullptr;
        QCheckBox* CBManterTituloJuntoAoTexto = nullptr;
        QGroupBox* GBSeparacao = nullptr;
        QCheckBox* CBNewItemNewPage = nullptr;
        QSpinBox* EdtNumLinhasEntreItens = nullptr;
        QLabel* LabelAddLinha1 = nullptr;
        QLabel* LabelAddLinha2 = nullptr;
    };
    // A yes/no option and the box that shows it.
    struct tCaixa {
        QCheckBox* tControles::*Caixa;
        bool tOpcoesRelatorio::*Campo;
    };
    // A whole-number option and the spin box that shows it.
    struct tNumero {
        QSpinBox* tControles::*Numero;
        int tOpcoesRelatorio::*Campo;
    };
    static std::span<const tCaixa> Caixas();
    static std::span<const tNumero> Numeros();

    // Builds the page on Aba. Opcoes: the options in force (they outlive the page), into which each change is
    // written; Alterou runs after each change.
    tPaginaOpcoesGerais(QWidget* Aba, tOpcoesRelatorio& Opcoes, std::function<void()> Alterou);
    template <class Chave = TChaveDosTestes> const tControles& Controles() const { return SoParaTestes<Chave>(c_); }
    // Shows the options; the boxes' changes write the same values back.
    void Mostra(const tOpcoesRelatorio& Opcoes);
    // The options are changed only where the report may be.
    void DefineEditavel(bool Editavel);
    bool NumeracaoIgualATodos() const;
    bool AlinhamentoIgualATodos() const;
    bool AtributosIgualATodos() const;
    // The hints of the page's controls (with the form's others, when the form gives its own).
    void DefineDicas();

private:
    void monta(QWidget* Aba);
    void liga();

    tControles c_;
    tOpcoesRelatorio& opcoes_;
    std::function<void()> alterou_;
};

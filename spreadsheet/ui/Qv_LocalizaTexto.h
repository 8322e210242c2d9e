#pragma once
// The find dialog: asks for a text for the spreadsheet's search (run by the main window) and searches a
// report's rich text itself.
#include <QDialog>
#include <functional>
#include "base/ui/SoParaTestes.h"

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

enum tAlvoLocalizacao {
    alPlanilha,
    alRelatorio
};

// The dialog's controls, owned by Qt's tree of widgets. The dialog's code names them as its own (a private
// base); its tests reach them through Controles().
struct TControlesDaLocalizacao {
    QLineEdit* EditTextoALocalizar = nullptr;
    QCheckBox* CbNaoDistinguirMaiusculas = nullptr;
    QAction* ActDesdeOInicio = nullptr;
    QAction* ActAPartirDoLocalAtualFrente = nullptr;
    QAction* ActAPartirDoLocalAtualTras = nullptr;
    QAction* ActCancela = nullptr;
    QPushButton* BtnDesdeOInicio = nullptr;
    QPushButton* BtnFrente = nullptr;
    QPushButton* BtnTras = nullptr;
    QPushButton* BtnCancela = nullptr;
    QFrame* ShapeBtnAtivo = nullptr;
};

class TDlgLocalizaTexto : public QDialog, private TControlesDaLocalizacao {
    Q_OBJECT
public:
    explicit TDlgLocalizaTexto(QWidget* pai = nullptr);
    template <class Chave = TChaveDosTestes> const TControlesDaLocalizacao& Controles() const {
        return SoParaTestes<Chave>(*this);
    }

    void ConfiguraAlvo(tAlvoLocalizacao Alvo);
    // The text to find as typed, and whether letter case counts.
    QString TextoProcurado() const;
    bool DistingueMaiusculas() const;
    bool LocalizaNoDocumento(QTextEdit* Editor);
    bool LocalizaAdiante(QTextEdit* Editor);
    bool LocalizaAnterior(QTextEdit* Editor);
    // The button the keyboard frame marks.
    QPushButton* BotaoMarcado() const { return marcado_; }

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void habilita();
    void marca(QPushButton* b);
    QPushButton* marcado_ = nullptr;
};

// The one dialog, made at start-up.
TDlgLocalizaTexto* DlgLocalizaTexto();

// The search itself, on the editor's paragraphs; a hit is selected and scrolled to a third of the height.
bool LocalizaTextoAdiante(QTextEdit* Editor, const QString& Texto, bool SemCaixa);
bool LocalizaTextoAtras(QTextEdit* Editor, const QString& Texto, bool SemCaixa);

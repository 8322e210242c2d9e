#pragma once
// The find dialog: asks for a text for the spreadsheet's search (run by the main window) and searches a
// report's rich text itself.
#include <QDialog>
#include <functional>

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

class TDlgLocalizaTexto : public QDialog {
    Q_OBJECT
public:
    explicit TDlgLocalizaTexto(QWidget* pai = nullptr);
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

    void ConfiguraAlvo(tAlvoLocalizacao Alvo);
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

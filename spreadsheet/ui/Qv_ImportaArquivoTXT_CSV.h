#pragma once
// The import wizard for text and CSV files: a preview of the first lines, the columns marked on a ruler (fixed
// width) or cut at a separator, the header, skipped and blank lines, trimming; then the sample grid is filled.
#include "spreadsheet/core/ImportacaoTexto.h"

#include <QDialog>
#include "base/ui/SoParaTestes.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStatusBar;
class TCustomIniFile;
class TGridOrvanDados;
class TRegua;

// The dialog's controls, owned by Qt's tree of widgets. The dialog's code names them as its own (a private
// base); its tests reach them through Controles().
struct TControlesDaImportacao {
    QCheckBox* CBLinhaCabecalho = nullptr;
    QCheckBox* CBIgnorarPrimeirasLinhas = nullptr;
    QSpinBox* SEdtNumLinhasAIgnorar = nullptr;
    QCheckBox* CBImportarLinhasEmBranco = nullptr;
    QCheckBox* CBEliminarEspacosDir = nullptr;
    QCheckBox* CBEliminarEspacosEsq = nullptr;
    QRadioButton* RBLarguraFixa = nullptr;
    QRadioButton* RBColunasDelimitadas = nullptr;
    QComboBox* CBCharSeparador = nullptr;
    QLineEdit* EdtExemploLinhasIgnorar = nullptr;
    QLineEdit* EdtExemploCabecalho = nullptr;
    QGroupBox* GBOpcoes = nullptr;
    TRegua* Regua = nullptr;
    QPlainTextEdit* MTexto = nullptr;
    QStatusBar* BarraDeStatus = nullptr;
    QAction* Actimportar = nullptr;
    QAction* ActCancelar = nullptr;
    QAction* ActSelecionarOutroArq = nullptr;
    QAction* ActIncluirDelimitador = nullptr;
    QAction* AcExcluirDelimitador = nullptr;
    QAction* ActExcluirDelimitadores = nullptr;
};

class TF_ImportaArquivoTexto : public QDialog, private TControlesDaImportacao {
public:
    TF_ImportaArquivoTexto(const QString& Arquivo, bool ModoCSV, QWidget* Pai = nullptr);
    template <class Chave = TChaveDosTestes> const TControlesDaImportacao& Controles() const {
        return SoParaTestes<Chave>(*this);
    }

    // The options as the controls stand, with the column starts from the ruler's marks.
    tOpcoesImportacao Opcoes() const;
    void LeConfiguracoes(const TCustomIniFile& Ini);
    // The ruler without column marks, before the settings bring theirs.
    void LimpaMarcasDaRegua();
    void GravaConfiguracoes(TCustomIniFile& Ini) const;
    void AtualizaPrevia();
    long double LarguraDoCaractere() const { return FLarguraDoCaractere; }
    const tPrevia& Previa() const { return FPrevia; }
    QString TextoDoStatus() const;

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    QString FArquivo;
    bool FModoCSV;
    bool FConstruindo = true;
    tPrevia FPrevia;
    long double FLarguraDoCaractere = 1;
    QPoint FPontoDoMenu;
    QLabel* FStatusLinhas = nullptr;
    QLabel* FStatusALer = nullptr;
    QLabel* FStatusColunas = nullptr;
    QLabel* FStatusArquivo = nullptr;

    void colore();
    void menuDaRegua(const QPoint& Ponto);
};

// Results: 6 done, 3 interrupted, 7 failed, 2 cancelled, 4 choose another file. The grid is the main window's
// sample grid; the settings are read from and written to the program's configuration file when one is open.
int ImportaArquivoTexto(const QString& Arquivo, TGridOrvanDados& Grade, QWidget* Pai = nullptr);
int ImportaArquivoCSV(const QString& Arquivo, TGridOrvanDados& Grade, QWidget* Pai = nullptr);
// The same in two steps, so that a caller changes nothing before the user chose to import. The wizard: 6 with the
// user's options (the settings written), 2 cancelled, 4 choose another file. The import: 6, 3 or 7, its notice
// shown.
int EscolheImportacao(const QString& Arquivo, bool ModoCSV, tOpcoesImportacao& Opcoes, QWidget* Pai = nullptr);
int ExecutaImportacao(const QString& Arquivo, const tOpcoesImportacao& Opcoes, TGridOrvanDados& Grade);

#pragma once
// The clone form: the user names the clone of the open database, chooses how much of the data it takes and
// follows the copy, which "Interromper clonagem" can stop.
#include "database_model/core/Clonagem.h"

#include <QDialog>
#include "base/ui/SoParaTestes.h"

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class TCustomIniFile;
class TEstrutBancoDeDados;

// The clone dialog's controls, owned by Qt's tree of widgets; its tests reach them through Controles().
struct TControlesDoClone {
    QLineEdit* EditNovoNome = nullptr;
    QLineEdit* EditNomeArquivo = nullptr;
    QCheckBox* CkNomeAutomatico = nullptr;
    QPlainTextEdit* MemoDescricao = nullptr;
    QLabel* LAlertaNome = nullptr; // why the names cannot be used, in red; hidden while they can
    QRadioButton* RbTodosOsDados = nullptr;
    QRadioButton* RbSemDados = nullptr;
    QRadioButton* RbParteDosDados = nullptr;
    QLabel* LTodosOsDados = nullptr;
    QLabel* LSemDados = nullptr;
    QLabel* LParteDosDados = nullptr;
    QCheckBox* CkCamposVisiveis = nullptr;
    QCheckBox* CkRegistrosVisiveis = nullptr;
    QLabel* LInfoNome = nullptr;
    QLabel* LInfoArquivo = nullptr;
    QLabel* LInfoRegistros = nullptr;
    QLabel* LInfoCampos = nullptr;
    QLabel* LModo = nullptr;
    QLabel* LEstado = nullptr;
    QFrame* BarraProgresso = nullptr;
    QLabel* LPercentual = nullptr;
    QLabel* LRegistro = nullptr;
    QAction* ActCriaClone = nullptr;
    QAction* ActCancela = nullptr;
    QAction* ActInterrompe = nullptr;
    QPushButton* BtnCriaClone = nullptr;
    QPushButton* BtnCancela = nullptr;
    QPushButton* BtnInterrompe = nullptr;
};

class TFClonaBancoAtual : public QDialog, private TAcompanhamentoDaClonagem, private TControlesDoClone {
    Q_OBJECT
public:
    // configuracao: the program's settings, where the options are kept; gerador: the generator has no grid.
    TFClonaBancoAtual(TCustomIniFile& configuracao, bool gerador, QWidget* pai = nullptr);
    template <class Chave = TChaveDosTestes> const TControlesDoClone& Controles() const {
        return SoParaTestes<Chave>(*this);
    }


    // Fills the form for the open database and its grid; the counts are the table file's and the grid's.
    void Prepara(TEstrutBancoDeDados& estrutura, const TConjuntoDaGrade* grade, const TContagemDeCampos& arquivo,
                 const TContagemDeCampos& daGrade);
    int Modo() const { return modo_; }
    void SelecionaModo();
    int CriaClone();
    QString NomeDoClone() const { return nomeDoClone_; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Estado(const QString& texto) override;
    void Progresso(int percentual) override;
    void RegistroCopiado(const QString& texto) override;
    bool Interrompido() override;

    void atualizaInformacoes();
    void nomeMudou();
    void confirma();
    void mostraBotoesNormais(bool normais);

    TCustomIniFile& configuracao_;
    bool gerador_;
    TEstrutBancoDeDados* estrutura_ = nullptr;
    const TConjuntoDaGrade* grade_ = nullptr;
    TContagemDeCampos arquivo_, daGrade_;
    int modo_ = mcTodosOsDados;
    bool interromper_ = false;
    bool executando_ = false;
    QString nomeDoClone_;
};

// Checks the open database, fills the form and shows it: its result (Yes 6 made and registered, Abort 3
// interrupted, Cancel 2, -100 failure; 0 when the form was not shown) and, on Yes, the clone's name.
int ClonaBancoDeDados(TFClonaBancoAtual& form, TEstrutBancoDeDados& estrutura, const TConjuntoDaGrade* grade,
                      QString& nomeNovo);

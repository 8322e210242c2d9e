#pragma once
// The selection dialog with which both database programs pick a registered database: to open it, and in the
// generator also to repair, delete, rename it or create a new one. The caller shows the actions it offers and
// reads the chosen name after the dialog closes.
#include <QDialog>
#include <QPointer>
#include "base/ui/SoParaTestes.h"

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class TCustomIniFile;
class TEstrutBancoDeDados;

// The commands a caller offers in the dialog.
enum class tAcaoDaSelecao {
    Abrir,
    CriarNovo,
    Reparar,
    Apagar
};

// The database chooser's controls, owned by Qt's tree of widgets; its tests reach them through Controles().
struct TControlesDaSelecao {
    QListWidget* ListaNomesBancosDeDados = nullptr;
    QListWidget* ListBoxRecentes = nullptr;
    QAction* ActAbreBD = nullptr;
    QAction* ActCriaNovoBancoDeDados = nullptr;
    QAction* ActRepararBancoDeDados = nullptr;
    QAction* ActApagarBD = nullptr;
    QAction* ActInfo = nullptr;
    QAction* ActRenomeaBDados = nullptr;
    QAction* ActCancela = nullptr;
    QLabel* LabelF1 = nullptr;
    QMenu* MenuListas = nullptr;
};

class TDlgSelecionarBancoDeDados : public QDialog, private TControlesDaSelecao {
    Q_OBJECT
public:
    // configuracao: the program's settings, where its recent list is kept; tipoDoModulo 1 processor, 2 generator.
    TDlgSelecionarBancoDeDados(TEstrutBancoDeDados& estrutura, const TCustomIniFile& configuracao, int tipoDoModulo,
                               QWidget* pai = nullptr);
    ~TDlgSelecionarBancoDeDados() override;
    template <class Chave = TChaveDosTestes> const TControlesDaSelecao& Controles() const {
        return SoParaTestes<Chave>(*this);
    }


    // The database the program has open and whether its structure has changes not yet saved: such a database
    // cannot be renamed.
    void DefineBancoAberto(const QString& Banco, bool AlteracoesNaoSalvas_) {
        BancoAberto = Banco;
        AlteracoesNaoSalvas = AlteracoesNaoSalvas_;
    }

    // Shows or hides an action and its button.
    void MostraAcao(QAction* acao, bool visivel);
    void MostraAcao(tAcaoDaSelecao acao, bool visivel);
    bool AcaoVisivel(QAction* acao) const;
    // The chosen database: the main list's selected entry.
    // The database chosen when the dialog closed with a command, else the one selected in the main list.
    QString BancoEscolhido() const;
    // The enabling of every idle update.
    void AtualizaComandos();
    // The name information and rename act on.
    QString NomeSelecionado(bool pelaFoco) const;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QString BancoAberto;
    bool AlteracoesNaoSalvas = false;
    QString escolhido_;
    void fecha(int resultado);
    void duploClique(QListWidget* lista);
    void informacoes();
    void renomeia();

    TEstrutBancoDeDados& estrutura_;
    QPushButton* botao(QAction* acao) const;
    QList<QPair<QAction*, QPushButton*>> botoes_;
    QMetaObject::Connection foco_;
    QPointer<QListWidget> listaEmUso_; // the list that had the focus last
};

#pragma once
// The dialog that defines a field whose options come from a stored option table (a list or option buttons):
// its title and comment, the kind of table, the table and, for option buttons, the number of columns.
#include <QDialog>
#include "base/ui/SoParaTestes.h"

class IDonoDosPaineis;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class TControleTabelas;
class TPainelSelecaoTabela;
class TfVertabela;

// The table-field dialog's controls, owned by Qt's tree of widgets; its tests reach them through Controles().
struct TControlesDosTabelados {
    QLineEdit* EditNomeCampo = nullptr;
    QLineEdit* EdtComentario = nullptr;
    QLabel* LNumColunas = nullptr;
    QSpinBox* EdtNumColunas = nullptr;
    QComboBox* CBTipoTabela = nullptr;
    QListWidget* LBTabelasExistentes = nullptr;
    QLabel* NomeTabelaSelecionada = nullptr;
    QAction* ActVerTabela = nullptr;
    QAction* ActAlterarTabela = nullptr;
    QAction* ActAspecto = nullptr;
    QAction* ActConfirmar = nullptr;
    QAction* ActCancelar = nullptr;
    QPushButton* BtnAspecto = nullptr;
    QPushButton* BtnConfirmar = nullptr;
    QPushButton* BtnVerTabela = nullptr;
};

class TDlgEntraDadosTabelados : public QDialog, private TControlesDosTabelados {
    Q_OBJECT
public:
    // visor: the program's table viewer.
    TDlgEntraDadosTabelados(IDonoDosPaineis* dono, TControleTabelas& tabelas, TfVertabela& visor,
                            QWidget* pai = nullptr);
    template <class Chave = TChaveDosTestes> const TControlesDosTabelados& Controles() const {
        return SoParaTestes<Chave>(*this);
    }


    int Tipo() const { return tipo_; }
    void Limpa();
    void ListaTabelas();
    void PreparaParaTipo(int tipo);
    void LeDoPainel(TPainelSelecaoTabela* painel);
    void GravaNoPainel(TPainelSelecaoTabela* painel) const;
    // The selected table's name, or empty.
    QString TabelaSelecionada() const;
    void MostraAspecto(bool visivel);
    // The field's name as typed; a name proposed for a new field, selected so that typing replaces it.
    QString NomeDoCampo() const;
    void PropoeNome(const QString& Nome);
    void AtualizaAcoes();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void tipoTabelaMudou();
    // The list filled again from the store, the named table selected when it is there.
    void listaESeleciona(const QString& nome);
    IDonoDosPaineis* dono_;
    TControleTabelas& tabelas_;
    TfVertabela& visor_;
    int tipo_ = 7;
};

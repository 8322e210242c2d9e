#pragma once
// The dialog of an indexed field: a group of values of another numeric field corrected by an indexer between
// a base date and a limit date, chosen from four lists and read back as a one-line summary.
#include <QDialog>
#include "base/ui/SoParaTestes.h"

class IDonoDosPaineis;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class TPainelIndexado;

// The indexed-field dialog's controls, owned by Qt's tree of widgets; its tests reach them through Controles().
struct TControlesDosIndexados {
    QLineEdit* EditNomeCampo = nullptr;
    QLabel* LCampoOuGrupo = nullptr;
    QLineEdit* EditComentarioDoCampo = nullptr;
    QListWidget* LBVariaveis = nullptr;
    QListWidget* LBIndexador = nullptr;
    QListWidget* LBDataBase = nullptr;
    QListWidget* LBDataParaCorrecao = nullptr;
    QLabel* LCorrigir = nullptr;
    QLabel* LabelCampoACorrigir = nullptr;
    QLabel* LPeloIndexador = nullptr;
    QLabel* LIndexadorUsado = nullptr;
    QLabel* LDe = nullptr;
    QLabel* LDataInicial = nullptr;
    QLabel* LAte = nullptr;
    QLabel* LDataFinal = nullptr;
    QPushButton* BtnConfirma = nullptr;
    QPushButton* BtnCancelar = nullptr;
    QPushButton* BtnlayOut = nullptr;
};

class TDlgEntraDadosIndexados : public QDialog, private TControlesDosIndexados {
    Q_OBJECT
public:
    explicit TDlgEntraDadosIndexados(IDonoDosPaineis* dono, QWidget* pai = nullptr);
    template <class Chave = TChaveDosTestes> const TControlesDosIndexados& Controles() const {
        return SoParaTestes<Chave>(*this);
    }


    // Entries of the lists; a variable entry carries its panel or its item's control. The lists keep their
    // own order (sorted), "[HOJE]" first in the limit-date list.
    void DefineVariaveis(const QStringList& textos, const QList<QObject*>& objetos);
    void DefineIndexadores(const QStringList& nomes);
    void DefineDatas(const QStringList& datas);

    void Limpa();
    void LeDoPainel(TPainelIndexado* painel);
    // The field's name as typed; a name proposed for a new field, selected so that typing replaces it.
    QString NomeDoCampo() const;
    void PropoeNome(const QString& Nome);
    // The aspect button shown (editing a panel) or not.
    void MostraAspecto(bool visivel);
    void GravaNoPainel(TPainelIndexado* painel) const;
    void AtualizaResumo();
    void HabilitaConfirma();
    void DataBaseMudou();
    void DataLimiteMudou();

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    IDonoDosPaineis* dono_;
};

// The text of the limit-date list's first entry: the day the values are read.
inline const QString DataLimiteHoje = QStringLiteral("[HOJE]");

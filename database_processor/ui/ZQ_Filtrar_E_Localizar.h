#pragma once
// The filter-and-locate dialog: the user writes a condition with the field list and the operator buttons, and
// the dialog either marks the records that satisfy it or finds them one by one. The text is translated whole
// when the user confirms; a refused text is named in a message and the dialog stays open on the fault.
#include "database_processor/core/ZQ_Filtrar_E_Localizar.h"

#include <QDialog>
#include <QStringList>
#include <functional>
#include "base/ui/SoParaTestes.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

// The filter-and-locate dialog's controls, owned by Qt's tree of widgets; its tests reach them through Controles().
struct TControlesDoFiltro {
    QListWidget* LBCampos = nullptr;
    QPlainTextEdit* MemoSql = nullptr;
    QToolButton *BtnIgual = nullptr, *BtnDiferente = nullptr, *BtnMaior = nullptr, *BtnMenor = nullptr,
                *BtnMaiorIgual = nullptr, *BtnMenorIgual = nullptr, *BtnUsaVariavel = nullptr, *BtnE = nullptr,
                *BtnOu = nullptr;
    QCheckBox* CbUpperCase = nullptr;
    QGroupBox *GrupoCampos = nullptr, *GrupoFiltro = nullptr, *GrupoOpcoes = nullptr, *GrupoEspeciais = nullptr;
    QRadioButton *RBAplicarNaSelecaoAtual = nullptr, *RBAplicarATodoBancoDeDados = nullptr,
                 *RBAdicionarASelecaoAtual = nullptr;
    QCheckBox *CBSelecionarTudo = nullptr, *CBInverter = nullptr;
    QLabel *PanelTodosRegistros = nullptr, *PanelInverteReg = nullptr;
    QPushButton *BtnFiltrar = nullptr, *BtnLocalizar = nullptr, *SBCancelar = nullptr;
    QAction *ActConfirma = nullptr, *ActCancela = nullptr;
};

class TDlgFiltraLocalizaRegistros : public QDialog, private TControlesDoFiltro {
    Q_OBJECT
public:
    explicit TDlgFiltraLocalizaRegistros(QWidget* pai = nullptr);
    template <class Chave = TChaveDosTestes> const TControlesDoFiltro& Controles() const {
        return SoParaTestes<Chave>(*this);
    }

    // -2 cancelled, -1 nothing found, otherwise the REG_NUM found. Confirmado runs once the user confirmed, before
    // the table is read (the window stores there the record being typed); false gives up as a cancel does.
    int Localiza(TTabelaParadox& tabela, const QStringList& titulos, const QStringList& nomes,
                 const std::function<bool()>& Confirmado = {});
    int ProximaOcorrencia(TTabelaParadox& tabela);
    int OcorrenciaAnterior(TTabelaParadox& tabela);
    // Marks the records; true when the user confirmed and the marks were written. A failed write is shown.
    // Confirmado as for Localiza.
    bool Filtra(TTabelaParadox& tabela, const QStringList& titulos, const QStringList& nomes,
                const std::function<bool()>& Confirmado = {});
    // Forgets the last locate (a database was opened).
    void Reinicia();
    bool TemLocalizacao() const { return localizador_.TemCondicao(); }

    void AcrescentaAoFiltro(const QString& texto);
    void AtualizaControles();


    void ActConfirmaExecute();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void preparaCampos(const QStringList& titulos, const QStringList& nomes, const TTabelaParadox& tabela);
    void atualizaBotoesDeConfirmacao();
    void marcaEspecial(QCheckBox* marcada, QCheckBox* outra);

    TLocalizadorDeRegistros localizador_;
    QStringList titulos_, nomes_;
    std::vector<TCampoParadox> campos_;
    std::shared_ptr<TFiltroParadox> traduzida_;
    bool modoLocaliza_ = false;
    bool marcando_ = false;
};

#pragma once
// The information dialog: one registered database described without opening it in the program.
#include "database_model/core/InformacoesDoBanco.h"

#include <QDialog>
#include <vector>
#include "base/ui/SoParaTestes.h"

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TEstrutBancoDeDados;

// The information dialog's controls, owned by Qt's tree of widgets; its tests reach them through Controles().
struct TControlesDaInformacao {
    QGroupBox* GrupoArquivo = nullptr;
    QLabel* LNomeArquivo = nullptr;
    QLabel* LDiretorio = nullptr;
    QLabel* LTamanho = nullptr;
    QLabel* LCriado = nullptr;
    QLabel* LEstruturaAlterada = nullptr;
    QLabel* LLido = nullptr;
    QLabel* LDadosAlterados = nullptr;
    QGroupBox* GrupoBanco = nullptr;
    QLabel* LNomeBanco = nullptr;
    QLabel* LTituloCampos = nullptr;
    QLabel* LCampos = nullptr;
    QLabel* LRegistros = nullptr;
    // The count lines, in the dialog's order: title and number.
    std::vector<std::pair<QLabel*, QLabel*>> LinhasDeContagem;
    QLabel* LIndice = nullptr;
    QLabel* LControle = nullptr;
    QPlainTextEdit* MemoComentarios = nullptr;
    QLabel* LExtra = nullptr;
    QPushButton* BtnFechar = nullptr;
};

class TDlgInfoDBF : public QDialog, private TControlesDaInformacao {
    Q_OBJECT
public:
    explicit TDlgInfoDBF(QWidget* pai = nullptr);
    template <class Chave = TChaveDosTestes> const TControlesDaInformacao& Controles() const {
        return SoParaTestes<Chave>(*this);
    }


    void Mostra(const TInformacoesDoBanco& info);
};

// Titles of the count lines, in order.
extern const char* const TitulosDasContagens[8];

// Shows the dialog of the database, modally; the database's files keep their last-access times.
void MostraInformacoesDoBancoDeDados(const TEstrutBancoDeDados& estrutura, const QString& nome);

#pragma once
// The print window of the records: one sheet (the current record or a blank one), every record as sheets, or
// every record as a table, composed in a read-only preview with the choice of the database information, the
// page header and the page footer, at a chosen zoom, and printed from there.
#include <QDialog>
#include "base/ui/SoParaTestes.h"

class DocumentoRico;
class EditorRico;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class TJanelasDoRelatorio;
class TRelatorioDeRegistros;

// The print window's controls, owned by Qt's tree of widgets; its tests reach them through Controles().
struct TControlesDaImpressao {
    QGroupBox* GBOpcoesImpressaoItem = nullptr;
    QCheckBox* CBIncluirTitulo = nullptr;
    QCheckBox* CBIncluirCabecalho = nullptr;
    QCheckBox* CBIncluirRodape = nullptr;
    QPushButton* BtnConfigRelatorio = nullptr;
    QLineEdit* EditZoom = nullptr;
    EditorRico* WPItem = nullptr;
    QPushButton* BtnExporta = nullptr;
    QPushButton* SBImprime = nullptr;
    QPushButton* SBCancelar = nullptr;
    QStatusBar* BarraDeStatus = nullptr;
    QLabel* PainelPagina = nullptr;
};

class TFormImprimeItem : public QDialog, private TControlesDaImpressao {
    Q_OBJECT
public:
    enum TModo : int {
        ModoFicha = 1,
        ModoFichas = 2,
        ModoPlanilha = 3,
    };
    // Janelas: the program's report windows (the configuration form, the file dialogs of the export).
    TFormImprimeItem(TRelatorioDeRegistros& Relatorio, TJanelasDoRelatorio& Janelas, int Modo, bool EmBranco,
                     QWidget* pai = nullptr);
    ~TFormImprimeItem() override;
    template <class Chave = TChaveDosTestes> const TControlesDaImpressao& Controles() const {
        return SoParaTestes<Chave>(*this);
    }

    int Modo() const { return modo_; }
    bool EmBranco() const { return emBranco_; }
    DocumentoRico& Documento() const { return *documento_; }

    // Composes the preview for the mode and the three options.
    void PreencheVisualizacao();
    // The zoom box applied: its absolute value becomes the preview's zoom, and the box shows what the preview
    // took.
    void AplicaZoomDigitado();
    void ImprimeItem();
    // The preview saved under a name the user chooses, as Word, RTF or plain text.
    void ExportaItem();


private:
    void configuraRelatorio();
    void mostraZoom();
    void atualizaPagina();

    TRelatorioDeRegistros& relatorio_;
    TJanelasDoRelatorio& janelas_;
    int modo_;
    bool emBranco_;
    DocumentoRico* documento_;
};

// The openers: each does nothing without an open table holding records; otherwise it shows the window modally.
// The result is the window's, or mrNone when nothing opened.
int ImprimeFicha(bool EmBranco, TRelatorioDeRegistros& Relatorio, TJanelasDoRelatorio& Janelas);
int ImprimeFichas(TRelatorioDeRegistros& Relatorio, TJanelasDoRelatorio& Janelas);
int ImprimePlanilha(TRelatorioDeRegistros& Relatorio, TJanelasDoRelatorio& Janelas);

#pragma once
// The print window of the records: one sheet (the current record or a blank one), every record as sheets, or
// every record as a table, composed in a read-only preview with the choice of the database information, the
// page header and the page footer, at a chosen zoom, and printed from there.
#include <QDialog>

class DocumentoRico;
class EditorRico;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class TRelatorioDeRegistros;

class TFormImprimeItem : public QDialog {
    Q_OBJECT
public:
    enum TModo : int {
        ModoFicha = 1,
        ModoFichas = 2,
        ModoPlanilha = 3,
    };
    TFormImprimeItem(TRelatorioDeRegistros& Relatorio, int Modo, bool EmBranco, QWidget* pai = nullptr);
    ~TFormImprimeItem() override;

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

    QGroupBox* GBOpcoesImpressaoItem;
    QCheckBox* CBIncluirTitulo;
    QCheckBox* CBIncluirCabecalho;
    QCheckBox* CBIncluirRodape;
    QPushButton* BtnConfigRelatorio;
    QLineEdit* EditZoom;
    EditorRico* WPItem;
    QPushButton* BtnExporta;
    QPushButton* SBImprime;
    QPushButton* SBCancelar;
    QStatusBar* BarraDeStatus;
    QLabel* PainelPagina;

private:
    void configuraRelatorio();
    void mostraZoom();
    void atualizaPagina();

    TRelatorioDeRegistros& relatorio_;
    int modo_;
    bool emBranco_;
    DocumentoRico* documento_;
};

// The openers: each does nothing without an open table holding records; otherwise it shows the window modally.
// The result is the window's, or mrNone when nothing opened.
int ImprimeFicha(bool EmBranco, TRelatorioDeRegistros& Relatorio);
int ImprimeFichas(TRelatorioDeRegistros& Relatorio);
int ImprimePlanilha(TRelatorioDeRegistros& Relatorio);

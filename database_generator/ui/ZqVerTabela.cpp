/*
 * Shows an option table's options and values in a two-column grid that can't be edited, and leads
 * on to the option-table editor. Each of the two show methods rebuilds the grid, loads the named
 * table through the shared table control, and leaves the name on the label and the kind in a flag.
 * The change button reads those two back to open the editor on the same table, so a show method
 * has to run before the viewer is put on screen. The editor can also be run without the viewer,
 * through the free function at the end.
 */
#include "database_generator/ui/ZqVerTabela.h"

#include "base/core/TextoNumericoGrade.h"
#include "base/ui/EdtGrid.h"
#include "base/ui/ServicosJanelas.h"
#include "database_model/core/ZqFontesPadrao.h"
#include "spreadsheet/core/TControleTabelas.h"
#include "spreadsheet/ui/QvPaginaDeTabelas.h"
#include "spreadsheet/ui/ZQ_EditorTabelas.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Column types of the grid: text options, and the value column as a real or as a fixed 1/0 mark.
constexpr uint8_t ColunaTexto = 1;
constexpr uint8_t ColunaReal = 6;
constexpr uint8_t Centrado = 2;

// Options in the first column, values in the second, titles in the one fixed row.
void formaDaGrade(TEditGridDados& d) {
    // Run by the constructor and again right after each Reinicia, so the grid's shape never
    // depends on what a reset leaves behind.
    d.SetColCount(2);
    d.SetFixedCols(0);
    d.SetFixedRows(1);
    d.SetColWidths(0, 230);
    d.SetColWidths(1, 110);
}
} // namespace

// The table control is kept by reference and used again on every load, so it must outlive the
// dialog.
TfVertabela::TfVertabela(TControleTabelas& tabelas, QWidget* pai) : QDialog(pai), tabelas_(tabelas) {
    setWindowTitle(QStringLiteral("Ver conteúdo da tabela"));
    resize(420, 360);
    auto* coluna = new QVBoxLayout(this);
    PanelNomeTabela = new QLabel(this);
    PanelNomeTabela->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PanelNomeTabela->setAlignment(Qt::AlignCenter);
    PanelNomeTabela->setMinimumHeight(28);
    coluna->addWidget(PanelNomeTabela);
    Gtabela = new TEditGrid(this);
    formaDaGrade(Gtabela->Dados());
    Gtabela->SetEditavel(false);
    coluna->addWidget(Gtabela, 1);
    auto* botoes = new QHBoxLayout;
    BtnAlterar = new QPushButton(QStringLiteral("Alterar / criar nova tabela"), this);
    BtnAlterar->setToolTip(QStringLiteral("Permite visualizar/alterar tabela atual ou criar uma nova tabela"));
    BtnOk = new QPushButton(QStringLiteral("Tabela ok"), this);
    BtnOk->setDefault(true);
    botoes->addWidget(BtnAlterar);
    botoes->addStretch();
    botoes->addWidget(BtnOk);
    coluna->addLayout(botoes);
    connect(BtnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnAlterar, &QPushButton::clicked, this, [this] { alteraTabela(); });
}

void TfVertabela::MostraTabelaQualitativa(const QString& nome) {
    PanelNomeTabela->setText(nome);
    qualitativa_ = true;
    TEditGridDados& d = Gtabela->Dados();
    d.Reinicia();
    formaDaGrade(d);
    d.AtribuiAlinhamentoColuna(0, Centrado);
    d.AtribuiAlinhamentoColuna(1, Centrado);
    d.AtribuiTipoColuna(0, ColunaTexto);
    d.AtribuiTipoColuna(1, ColunaReal);
    d.SetCells(0, 0, QStringLiteral("Opções"));
    d.SetCells(1, 0, QStringLiteral("Valor"));
    d.CriaEditorTexto(0);
    tEditorCelula* e = d.CriaEditorReal(1);
    e->CasasDecimais = 3;
    e->PontosDeMilhar = true;
    e->AplicaAoControle();
    // The loader writes through this adapter into the grid. The letter passed with it names the
    // kind and must agree with qualitativa_, which later picks the editor's page.
    TGradeDeTabelaVisual grade(*Gtabela);
    tabelas_.CarregaTabelaNoGrid(nome, grade, QLatin1Char('Q'));
    // The store keeps plain numbers; the view shows them as the real editor would, 3 decimals and thousands.
    for (int r = 1; r < d.RowCount(); ++r) {
        // Row 0 holds the titles and is skipped. Text that doesn't read as a number stays as it
        // was loaded.
        long double v = 0;
        if (grade::LeRealColado(d.Cells(1, r), v)) d.SetCells(1, r, grade::TextoReal(true, 3, v));
    }
    Gtabela->SetEditavel(false);
    Gtabela->viewport()->update();
}

void TfVertabela::MostraTabelaDicotomica(const QString& nome) {
    PanelNomeTabela->setText(nome);
    qualitativa_ = false;
    TEditGridDados& d = Gtabela->Dados();
    d.Reinicia();
    formaDaGrade(d);
    d.AtribuiTipoColuna(0, ColunaTexto);
    d.AtribuiTipoColuna(1, TipoDaColunaDicotomica);
    d.SetCells(0, 0, QStringLiteral("Opções"));
    d.SetCells(1, 0, QStringLiteral("Valor"));
    d.CriaEditorTexto(0);
    TGradeDeTabelaVisual grade(*Gtabela);
    tabelas_.CarregaTabelaNoGrid(nome, grade, QLatin1Char('D'));
    // A dichotomous table's first option is worth 1 and its second 0, whatever the store holds beside them.
    d.SetRowCount(std::max(d.RowCount(), 3));
    // At least three rows exist here, the titles and two options: a table loaded with a single row
    // is grown to 3, while one with 5 keeps its 5, and rows past the second option keep their
    // loaded values.
    d.SetCells(1, 1, QStringLiteral("1"));
    d.SetCells(1, 2, QStringLiteral("0"));
    Gtabela->SetEditavel(false);
    Gtabela->viewport()->update();
}

void TfVertabela::alteraTabela() {
    // The viewer closes first, so the editor is given the viewer's parent as its own instead of a
    // hidden dialog. The label and the flag still hold the table's name and kind after done().
    done(QDialog::Rejected);
    EditaTabelaDeOpcoes(tabelas_, qualitativa_, PanelNomeTabela->text(), parentWidget());
}

QString EditaTabelaDeOpcoes(TControleTabelas& tabelas, bool qualitativa, const QString& nome, QWidget* pai) {
    TFTabelasParaVariaveis editor(tabelas, nullptr, pai);
    editor.MostraPaginaDoTipo(qualitativa);
    if (!nome.isEmpty()) editor.PaginaDoTipo(qualitativa)->SelecionaTabela(nome);
    // A confirmation on the other kind's page counts as no choice, since the caller would take the
    // returned name for a table of the kind it asked for.
    if (ExecutaModal(editor) != mrOk || editor.PaginaAtiva() != editor.PaginaDoTipo(qualitativa)) return {};
    return editor.PaginaDoTipo(qualitativa)->Selecionada();
}

// Find in the sheet or the report, row heights and column widths in centimetres, column fit, the backup
// options, the value-table editor, the about boxes and the status-bar clicks.
#include "base/core/QvBase.h"
#include "base/ui/BarraDeStatus.h"
#include "base/ui/QvImagens.h"
#include "base/ui/Qv_SobreZuno.h"
#include "base/ui/RTFDialogs.h"
#include "base/ui/ServicosJanelas.h"
#include "spreadsheet/ui/QvGrid.h"
#include "spreadsheet/ui/Qv_LocalizaTexto.h"
#include "base/ui/Qv_PedeValor.h"
#include "statistics_app/core/UtilidadesDaJanela.h"
#include "statistics_app/ui/QvOrvan.h"
#include "statistics_app/ui/QvSplash.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTabBar>
#include <QTextEdit>

#include <cmath>

namespace {

// Carries out the find, sizing, column-fit and backup commands. The find commands branch on the
// tab: tab 0 searches the grid from the current cell, with the text and case option held by the
// search dialog, and any other tab hands the focused text editor to that dialog. Sizes typed in
// centimetres become pixels through the grid's logical DPI. For column fitting, LarguraAjustada
// measures and AjustaLarguraDaColuna applies; AjustaLargurasComDesfazer wraps that pair in one
// undo step, while AjustaLarguraDasColunas obeys the automatic-width option. Backup choices live
// in the check state of an action and are copied to the ini file.
QString textoProcurado() { return DlgLocalizaTexto()->TextoProcurado(); }
bool distingueMaiusculas() { return DlgLocalizaTexto()->DistingueMaiusculas(); }

} // namespace

// Gives null when nothing has the focus or the focused widget is not a QTextEdit; the find
// commands then do nothing on a report tab.
QWidget* TFOrvan::EditorComFoco() const {
    // The report page's editor; the report windows come with the report page.
    return qobject_cast<QTextEdit*>(QApplication::focusWidget());
}

bool TFOrvan::LocalizaTextoNaPlanilha(const QString& Texto, int Direcao, bool DistinguirMaiusculas) {
    auto& dados = GridAmostra->Dados();
    const bool porLinha = GridAmostra->DirecaoAvanco() == dAvancoHorizontal;
    // The leading :: picks the free function, because the plain name would find this member again.
    // It takes the last valid column and row, hence the counts less one, and reads the cells
    // through the lambda. The search runs along rows when the grid's advance direction is
    // horizontal.
    const auto achou =
        ::LocalizaTextoNaPlanilha(Texto, Direcao, DistinguirMaiusculas, dados.ColCount() - 1, dados.RowCount() - 1,
                                  tCelula{GridAmostra->Col(), GridAmostra->Row()}, porLinha,
                                  [this](int c, int l) { return GridAmostra->TextoCelula(c, l); });
    // The current cell moves only on a match, so a failed search leaves the user where they were
    // and the next one starts from the same cell.
    if (!achou) return false;
    GridAmostra->MoveCelula(achou->Coluna, achou->Linha);
    return true;
}

// The first field completes the sentence: it is empty for a first search and "mais" when the user
// was already stepping through matches, so the notice then says that no more were found.
void TFOrvan::MostraTextoNaoEncontrado(bool PrimeiraBusca) {
    MensagemFormatadaComCampos(
        QStringLiteral(" Texto não encontrado"),
        QStringLiteral("{\\rtf1\\ansi Não foram encontradas [xx_CAMPO_xx] ocorrências do texto:\\par\\pard\\qc "
                       "«[xx_CAMPO_xx]»\\par}"),
        450, tiInfo, {QStringLiteral("Ok")}, 0, {mrOk}, nullptr, {}, false,
        {PrimeiraBusca ? QString() : QStringLiteral("mais"), textoProcurado()});
}

void TFOrvan::ActLocalizaTextoExecute() {
    TDlgLocalizaTexto* dlg = DlgLocalizaTexto();
    if (TabSetOrvan->currentIndex() != 0) {
        if (auto* editor = qobject_cast<QTextEdit*>(EditorComFoco())) {
            dlg->ConfiguraAlvo(alRelatorio);
            dlg->LocalizaNoDocumento(editor);
        }
        return;
    }
    dlg->ConfiguraAlvo(alPlanilha);
    const int r = ExecutaModal(*dlg);
    // Only the three search answers go on, and closing the dialog in another way counts as
    // cancelling. The answer itself is then passed on as the search direction.
    if (r == dlCancela || (r != dlAdiante && r != dlAtras && r != dlDoInicio)) return;
    // Set before the result is known, so AcLocalizarExecute goes on with the same text even when
    // this first search found nothing.
    BuscouNaPlanilha = true;
    if (!LocalizaTextoNaPlanilha(textoProcurado(), r, distingueMaiusculas())) MostraTextoNaoEncontrado(true);
}

// Repeats the search without opening the dialog: text and case option are those the dialog still
// holds.
void TFOrvan::ActLocalizaTextoAdianteExecute() {
    if (TabSetOrvan->currentIndex() != 0) {
        if (auto* editor = qobject_cast<QTextEdit*>(EditorComFoco())) DlgLocalizaTexto()->LocalizaAdiante(editor);
        return;
    }
    if (!LocalizaTextoNaPlanilha(textoProcurado(), dlAdiante, distingueMaiusculas())) MostraTextoNaoEncontrado(false);
}

void TFOrvan::ActLocalizaTextoAnteriorExecute() {
    if (TabSetOrvan->currentIndex() != 0) {
        if (auto* editor = qobject_cast<QTextEdit*>(EditorComFoco())) DlgLocalizaTexto()->LocalizaAnterior(editor);
        return;
    }
    if (!LocalizaTextoNaPlanilha(textoProcurado(), dlAtras, distingueMaiusculas())) MostraTextoNaoEncontrado(false);
}

void TFOrvan::AcLocalizarExecute() {
    if (!GridAmostra->isVisible()) return;
    // F3 goes on to the next match of the text the dialog last searched: opening the dialog again for each one
    // made the user confirm the same text at every step.
    if (BuscouNaPlanilha && TabSetOrvan->currentIndex() == 0 && !textoProcurado().isEmpty())
        ActLocalizaTextoAdianteExecute();
    else
        ActLocalizaTextoExecute();
}

void TFOrvan::ActionAlturaDasLinhasExecute() {
    int c = -1, l = -1;
    if (!temMouseNaGrade_ || !GridAmostra->MouseToCell(ultimoMouseNaGrade_, c, l) || l < 2 || c < 0) return;
    const QRect cel = GridAmostra->CellRect(c, l);
    const QPoint canto = GridAmostra->viewport()->mapToGlobal(cel.bottomRight());
    // Pixels are centimetres / 2.54 * DPI. At 96 DPI a height of 30 pixels is offered as about
    // 0.79 cm, and an answer of 1 cm gives 37.8, rounded to 38 pixels.
    const double ppp = GridAmostra->logicalDpiY();
    const long double valor = PedeValorReal(QStringLiteral("Definir altura das linhas da planilha"),
                                            QStringLiteral("Informe a altura desejada (cm)"), canto.x() - 10,
                                            QIcon(FImagens()->ImageIconeAlturaLinha()),
                                            GridAmostra->DefaultRowHeight() * 2.54 / ppp, 2, canto.y() + 2);
    // The finite test is needed as well as the sign test, since a NaN compares false with "<= 0"
    // and would reach lround.
    if (!std::isfinite(double(valor)) || valor <= 0) return;
    const int altura = int(std::lround(double(valor) / 2.54 * ppp));
    if (altura == GridAmostra->DefaultRowHeight()) return;
    auto& dados = GridAmostra->Dados();
    // The title row's height is read before the default changes and written back afterwards, so
    // that the new height applies to the data rows and not to the title.
    const int titulo = dados.RowHeights(0);
    GridAmostra->SuspendePintura(true);
    GridAmostra->SetDefaultRowHeight(altura);
    dados.SetRowHeights(0, titulo);
    GridAmostra->SuspendePintura(false);
    GridAmostra->viewport()->update();
}

void TFOrvan::ActionLarguraColunaExecute() {
    int c = -1, l = -1;
    if (!temMouseNaGrade_ || !GridAmostra->MouseToCell(ultimoMouseNaGrade_, c, l) || c == 0 || l < 0) return;
    // The cell under the mouse only places the dialog on the screen. The columns to resize come
    // from the selection, and the width offered is that of its first column.
    const TGridRect s = GridAmostra->Selection();
    const QRect cel = GridAmostra->CellRect(c, l);
    const QPoint canto = GridAmostra->viewport()->mapToGlobal(cel.bottomRight());
    const double ppp = GridAmostra->logicalDpiX();
    auto& dados = GridAmostra->Dados();
    const long double valor = PedeValorReal(
        s.Left == s.Right ? QStringLiteral("Definir largura da coluna selecionada")
                          : QStringLiteral("Definir largura das colunas selecionadas"),
        QStringLiteral("Informe a largura desejada (cm)"), canto.x() - 10, QIcon(FImagens()->ImageIconeLarguraColuna()),
        dados.ColWidths(s.Left) * 2.54 / ppp, 2, canto.y() + 2);
    if (!std::isfinite(double(valor)) || valor <= 0) return;
    const int largura = int(std::lround(double(valor) / 2.54 * ppp));
    for (int col = s.Left; col <= s.Right; ++col) {
        // Widths are compared in whole pixels after rounding: 2.5 cm at 96 DPI is 94.49, so a
        // column already at 94 is left alone.
        if (dados.ColWidths(col) == largura) continue;
        GridAmostra->SuspendePintura(true);
        dados.SetColWidths(col, largura);
        GridAmostra->SuspendePintura(false);
    }
    GridAmostra->viewport()->update();
}

void TFOrvan::ActAjustarAlturaAutoExecute() {
    QAction* a = Acao(tComandoOrvan::ActAjustarAlturaAuto);
    GridAmostra->viewport()->update();
    // The check state is read as it stands and not flipped here, unlike in ActFazerBackupExecute.
    // The indicator image follows it even when there is no ini file.
    if (IniPrincipal) {
        IniPrincipal->WriteBool(QStringLiteral("LayOut"), QStringLiteral("VDARH"), a->isChecked());
        IniPrincipal->UpdateFile();
    }
    imagem(tImagemOrvan::ImgAutoRow)->setVisible(a->isChecked());
}

namespace {

void gravaBackup(bool Marcado) {
    if (!IniPrincipal) return;
    IniPrincipal->WriteBool(QStringLiteral("OrvanVIZI"), QStringLiteral("BAKA"), Marcado);
    IniPrincipal->UpdateFile();
}

} // namespace

void TFOrvan::ActFazerBackupExecute() {
    QAction* a = Acao(tComandoOrvan::ActFazerBackup);
    // Flips the check mark itself before saving; the two commands below set a fixed state instead,
    // so repeating them changes nothing.
    a->setChecked(!a->isChecked());
    gravaBackup(a->isChecked());
    ReabreMenuPrincipal(MenuConfiguracoes);
}

void TFOrvan::ActBackupAutomaticoExecute() {
    Acao(tComandoOrvan::ActFazerBackup)->setChecked(true);
    gravaBackup(true);
}

void TFOrvan::ActBackupNaoExecute() {
    Acao(tComandoOrvan::ActFazerBackup)->setChecked(false);
    gravaBackup(false);
}

void TFOrvan::ActionSobreZunoExecute() { MostraSobre(0); }

void TFOrvan::StatusBarClick(const QPoint& Ponto) {
    if (PainelDaBarraDeStatus(Ponto, *StatusBar) == 8) MostraSplashComoSobre();
}

// Width in pixels that one cell needs, or 0 for a column without a variable. The title is counted
// only for columns that are neither qualitative nor dichotomous.
int TFOrvan::LarguraDoConteudo(int Coluna, int Linha) const {
    auto& grade = *const_cast<TGridOrvan*>(GridAmostra);
    const TVariavel* v = grade.Dados().ObjetoColuna(Coluna);
    if (!v) return 0;
    const QFont fonte = grade.font();
    const QFont titulo = grade.FonteTitulo(Coluna).ParaQFont();
    const QString texto = grade.Cells(Coluna, Linha);
    if (v->Tipo == tvQualitativa) return grade.LarguraTexto(fonte, texto) + 2;
    if (v->Tipo == tvDicotomica) {
        // "FALSE" selects the second option, and any other text, an empty cell included, the
        // first. With fewer than two options the text stays empty, which keeps both indexes in
        // range.
        const QString opcao = v->Opcoes.size() < 2               ? QString()
                              : texto == QStringLiteral("FALSE") ? v->Opcoes[1].Texto
                                                                 : v->Opcoes[0].Texto;
        return grade.LarguraTexto(fonte, opcao) + grade.LarguraTexto(fonte, QStringLiteral("MM")) + 4;
    }
    return std::max(grade.LarguraTexto(fonte, grade.TextoDesenhado(Coluna, Linha)) + 2,
                    grade.LarguraTexto(titulo, grade.TituloColuna(Coluna)) + 12);
}

// Width that fits the whole column, or -1 when it has no variable. It starts from the title plus
// 12 and grows to the widest entry: a title of 80 pixels gives 92, and a drawn text of 120 raises
// that to 122. Qualitative and dichotomous columns are measured by their option lists and not by
// their cells, so the result holds for options not used yet.
int TFOrvan::LarguraAjustada(int Coluna) {
    auto& dados = GridAmostra->Dados();
    const TVariavel* v = dados.ObjetoColuna(Coluna);
    if (!v) return -1;
    const QFont fonte = GridAmostra->font();
    int d = GridAmostra->LarguraTexto(GridAmostra->FonteTitulo(Coluna).ParaQFont(), GridAmostra->TituloColuna(Coluna));
    d += 12;
    if (v->Tipo == tvQualitativa) {
        for (const tItemTabelado& o : v->Opcoes) d = std::max(d, GridAmostra->LarguraTexto(fonte, o.Texto) + 2);
    } else if (v->Tipo == tvDicotomica) {
        const int mm = GridAmostra->LarguraTexto(fonte, QStringLiteral("MM"));
        for (size_t i = 0; i < std::min<size_t>(2, v->Opcoes.size()); ++i)
            d = std::max(d, GridAmostra->LarguraTexto(fonte, v->Opcoes[i].Texto) + mm + 4);
    } else {
        // What the cell shows, not what it keeps: a number is drawn with its decimals and thousands points, wider
        // than its digits, and a column fitted to the digits showed "#" marks.
        for (int l = 1; l <= dados.UltimaLinhaUsada(); ++l)
            d = std::max(d, GridAmostra->LarguraTexto(fonte, GridAmostra->TextoDesenhado(Coluna, l)) + 2);
    }
    const QScreen* tela = screen();
    // The screen's available width goes into the limit, with 1024 standing in when the window has
    // no screen.
    return LimitaLarguraDaColuna(d, tela ? tela->availableGeometry().width() : 1024);
}

void TFOrvan::AjustaLarguraDaColuna(int Coluna, int Largura) {
    auto& dados = GridAmostra->Dados();
    const int atual = dados.ColWidths(Coluna);
    // A positive Largura is a minimum: a column of 80 stays at 80 for a request of 60 and becomes
    // 100 for a request of 100. Zero or a negative value asks for a fit to the contents, which may
    // also narrow the column.
    if (Largura > 0) {
        if (atual < Largura) dados.SetColWidths(Coluna, Largura);
        return;
    }
    const int d = LarguraAjustada(Coluna);
    // A result of -1 leaves a column without a variable untouched, and an equal width is skipped
    // so that the sheet is not marked as changed for nothing.
    if (d >= 0 && d != atual) {
        dados.SetColWidths(Coluna, d);
        // A width fitted to the contents is a change of the sheet's look only: it is saved with the sheet, but
        // it neither voids the search nor puts the reports out of date.
        if (!Lendo) DefineEstadoDeAlteracao(uint8_t(Alteracoes.Estado() | alDadosDaPlanilha));
    }
}

void TFOrvan::AjustaLargurasComDesfazer(int Primeira, int Ultima) {
    auto& dados = GridAmostra->Dados();
    Primeira = std::max(Primeira, 1);
    // A trial pass measures first and stops at the first column that would change. When none
    // would, the method leaves before clearing the redo steps or adding an undo step that does
    // nothing.
    bool muda = false;
    for (int c = Primeira; c <= Ultima && !muda; ++c) {
        const int d = LarguraAjustada(c);
        muda = d >= 0 && d != dados.ColWidths(c);
    }
    if (!muda) return;
    // The user's fitting is a step of its own: without a record, Ctrl+Z took back the edit made before it instead.
    dados.LimpaRefazer();
    // The old widths are recorded before the loop alters them, and recording is then suspended so
    // that the whole range stays one step for the user.
    dados.RegistraUndoLarguraColunas(Primeira, Ultima);
    dados.SuspendeDesfazer();
    GridAmostra->SuspendePintura(true);
    for (int c = Primeira; c <= Ultima; ++c) AjustaLarguraDaColuna(c, -1);
    GridAmostra->SuspendePintura(false);
    dados.RetomaDesfazer();
    AtualizaDicasDesfazer();
}

// The automatic counterpart of AjustaLargurasComDesfazer: it covers column 1 to the last used one,
// records no undo step and does nothing while the option is off.
void TFOrvan::AjustaLarguraDasColunas() {
    if (!Acao(tComandoOrvan::ActAutoColWidth)->isChecked()) return;
    GridAmostra->SuspendePintura(true);
    const int colunas = GridAmostra->Dados().UltimaColunaUsada();
    for (int c = 1; c <= colunas; ++c) AjustaLarguraDaColuna(c, -1);
    GridAmostra->SuspendePintura(false);
}

// The commands that edit the sample sheet as a whole: rows and columns inserted and deleted, renumbering and
// sorting, the Enter direction, the plain and special clipboard, case, recalculation, highlights and banding.
#include "base/core/QvBase.h"
#include "base/core/Servicos.h"
#include "base/ui/PopMessageDialogs.h"
#include "base/ui/RTFDialogs.h"
#include "platform/ini/TIniFile.h"
#include "spreadsheet/core/CopiaColaEspecial.h"
#include "spreadsheet/ui/QvCopiaColaEspecial.h"
#include "spreadsheet/ui/QvGrid.h"
#include "spreadsheet/ui/QvOrdenacaoPlanilha.h"
#include "statistics_app/core/ComandosDaPlanilha.h"
#include "statistics_app/ui/QvOrvan.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The ini sections read and written here: SecaoLayOut keeps the two highlight switches and the
// banding contrast, SecaoOrvan the Enter direction.
const QString SecaoLayOut = QStringLiteral("LayOut");
const QString SecaoOrvan = QStringLiteral("OrvanVIZI");
// Selection colours shown only while a question is open: red over what would be deleted, green
// over what a paste would overwrite. The colour kept by GuardaSelecao is put back afterwards.
const QColor CorDeExclusao(255, 0, 0);
const QColor CorDeColagem(0, 128, 0);
const QString Copiado = QStringLiteral("     Copiado!     \r\n");

// The deletion question of rows and columns: the title names what goes, the article and the object fill its two
// fields.
int perguntaExclusao(const QString& Titulo, const QString& Artigo, const QString& Objeto) {
    // The two markers in the text are filled in list order, so Artigo must stay before Objeto. The
    // callers delete on mrYes alone: No and Cancel both leave the data as it is.
    return MensagemFormatadaComCampos(
        Titulo,
        QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}\\f0\\fs22 "
                       "{\\b\\cf1 Aten\\'e7\\'e3o!}\\par\\par Tem certeza de que deseja apagar [xx_CAMPO_xx] "
                       "{\\b [xx_CAMPO_xx]} destacado(s) na planilha ?\\par}"),
        650, tiAlertaPergunta,
        {QStringLiteral(" Sim, pode apagar "), QStringLiteral(" Não apague "), QStringLiteral("  Cancelar ")}, 1,
        {mrYes, mrNo, mrCancel}, nullptr, {}, false, {Artigo, Objeto});
}

// One dialog of each type per window: the first call creates it as the window's child, which also
// owns it, and later calls find that same object again. An empty name in findChild matches a child
// of any name.
template <class D> D* dialogo(QWidget* janela) {
    D* d = janela->findChild<D*>(QString(), Qt::FindDirectChildrenOnly);
    return d ? d : new D(IniPrincipal, janela);
}

// Writes one switch and updates the file at once. Without an ini file the setting lasts only for
// the session.
void gravaNoIni(const QString& Secao, const QString& Chave, bool Valor) {
    if (!IniPrincipal) return;
    IniPrincipal->WriteBool(Secao, Chave, Valor);
    IniPrincipal->UpdateFile();
}

} // namespace

void TFOrvan::ConectaComandosDeEdicao() {
    // The side bar's buttons.
    auto* lateral = qobject_cast<QVBoxLayout*>(PainelLateralPlanilha->layout());
    if (!lateral) {
        lateral = new QVBoxLayout(PainelLateralPlanilha);
        lateral->setContentsMargins(1, 2, 1, 2);
        lateral->setSpacing(2);
    }
    // The buttons share the window's actions instead of having handlers of their own, so a check
    // mark set on an action, as DefineDirecaoAvanco does, shows on its button too.
    for (tComandoOrvan c :
         {tComandoOrvan::ActionAvancoDireita, tComandoOrvan::ActionAvancoAbaixo, tComandoOrvan::ActionSemAvanco,
          tComandoOrvan::BtnContrasteUp, tComandoOrvan::btnContrasteDn, tComandoOrvan::BtnClearContrast}) {
        auto* b = new QToolButton(PainelLateralPlanilha);
        b->setObjectName(QLatin1String(NomeDoComando(c)));
        b->setDefaultAction(Acao(c));
        b->setAutoRaise(true);
        lateral->addWidget(b);
    }
    lateral->addStretch(1);

    // Alvo is passed by reference because the handler answers through it: a Left of -1 on return
    // refuses the paste.
    ligacoes_.Troca(GridAmostra->OnBeforePaste(),
                    [this](QObject*, TGridRect& Alvo, const TGridRect& Bloco) { GridAmostraBeforePaste(Alvo, Bloco); });
    // The signal reports focus changes of the whole application, so the widget losing the focus is
    // compared with the grid.
    ligaDeFora(connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antigo, QWidget*) {
        if (antigo == GridAmostra) GridAmostraExit();
    }));
    // Both switches default to on. The check mark and the grid are set side by side because
    // DestacaNaoUsados, which normally carries one to the other, is not run here.
    if (IniPrincipal) {
        const bool variaveis = IniPrincipal->ReadBool(SecaoLayOut, QStringLiteral("VDVNU"), true);
        const bool linhas = IniPrincipal->ReadBool(SecaoLayOut, QStringLiteral("VDANU"), true);
        Acao(tComandoOrvan::ActionDestacarVariaveisNaoUsadas)->setChecked(variaveis);
        Acao(tComandoOrvan::ActionDestacaAmostragemNaoUsada)->setChecked(linhas);
        GridAmostra->SetDestacarVariaveisNaoUsadas(variaveis);
        GridAmostra->SetDestacarAmostragensNaoUsadas(linhas);
    }
}

// There is a single slot, and each call overwrites it. It has to be filled before a command widens
// the selection or changes its colour, or RestauraSelecao would bring back the command's own
// highlight.
void TFOrvan::GuardaSelecao() {
    SelecaoGuardada.Retangulo = GridAmostra->Selection();
    SelecaoGuardada.Coluna = GridAmostra->Col();
    SelecaoGuardada.Linha = GridAmostra->Row();
    SelecaoGuardada.Cor = GridAmostra->CorSelecao();
    SelecaoGuardada.Topo = GridAmostra->TopRow();
    SelecaoGuardada.Esquerda = GridAmostra->LeftCol();
}

// The sheet may have shrunk since GuardaSelecao, so the kept cursor is clamped: column 12 on a
// sheet whose ColCount is now 10 becomes column 9. The inner max keeps the upper bound at 1 or
// more, since std::clamp requires a lower bound that does not exceed the upper one.
void TFOrvan::RestauraSelecao() {
    TGridOrvanDados& d = GridAmostra->Dados();
    const int col = std::clamp(SelecaoGuardada.Coluna, 1, std::max(d.ColCount() - 1, 1));
    const int row = std::clamp(SelecaoGuardada.Linha, 1, std::max(d.RowCount() - 1, 1));
    GridAmostra->MoveCelula(col, row);
    // Set after the cursor has moved, so that the kept rectangle, cut to the present data area, is
    // the selection that remains.
    d.SetSelection(d.LimitaAreaDeDados(SelecaoGuardada.Retangulo));
    if (SelecaoGuardada.Cor.isValid()) GridAmostra->SetCorSelecao(SelecaoGuardada.Cor);
    // The kept cursor may be the far corner of whole rows or columns a command selected (a right-click on a
    // title): going back to it would scroll the sheet there, away from where the user was looking.
    GridAmostra->SetTopRow(SelecaoGuardada.Topo);
    GridAmostra->SetLeftCol(SelecaoGuardada.Esquerda);
}

void TFOrvan::AtualizaDicasDesfazer() {
    TGridOrvanDados& d = GridAmostra->Dados();
    for (const auto& [comando, texto] :
         {std::pair{tComandoOrvan::ActUndo, d.TextoDesfazer()}, std::pair{tComandoOrvan::ActRedo, d.TextoRefazer()}}) {
        QAction* a = Acao(comando);
        a->setToolTip(texto);
        a->setStatusTip(texto);
    }
}

void TFOrvan::ActionIncluirnovaAmostragemExecute() {
    if (!GridAmostra->Editavel()) return;
    GuardaSelecao();
    InsereLinhas(GridAmostra->Dados(), GridAmostra->Selection());
    GridAmostraGridModificado();
    RestauraSelecao();
    GridAmostra->RedesenhaLinha(0);
}

void TFOrvan::ActionIncluirNovaVariavelExecute() {
    if (!GridAmostra->Editavel()) return;
    GuardaSelecao();
    // A result of zero means no column went in: nothing is marked as changed, and only the
    // selection is restored.
    if (InsereColunas(GridAmostra->Dados(), GridAmostra->Selection()) > 0) {
        AtualizaDicasDesfazer();
        GridAmostraGridModificado();
    }
    RestauraSelecao();
}

// Deletes the whole rows the selection touches, whatever columns it covers. Empty rows go at once;
// rows with data are first shown in red across the full width, and the user is asked.
void TFOrvan::ActionExcluirAmostragensSelecionadasExecute() {
    if (!GridAmostra->Editavel()) return;
    TGridOrvanDados& d = GridAmostra->Dados();
    GuardaSelecao();
    const TGridRect s = d.LimitaAreaDeDados(GridAmostra->Selection());
    // The limited rectangle comes out with Top beyond Bottom when the selection holds no data row.
    if (s.Top > s.Bottom) return;
    const TGridRect linhas = RetanguloGrade(1, s.Top, d.ColCount() - 1, s.Bottom);
    // What goes is the whole rows, not the selected cells: empty cells on a row with data would take the data with
    // them unasked and with no way back.
    if (AreaVazia(d, linhas)) {
        // This branch returns before the selection is widened or coloured, so there is no
        // highlight to undo.
        ExcluiLinhas(d, s, false);
        GridAmostraGridModificado();
        AtualizaDicasDesfazer();
        GridAmostra->RedesenhaLinha(0);
        return;
    }
    d.SetSelection(linhas);
    GridAmostra->SetCorSelecao(CorDeExclusao);
    QString artigo, objeto;
    // Both ends count: rows 4 to 6 give 6 - 4 + 1 = 3 for the wording of the question.
    TextosDaExclusaoDeLinhas(s.Bottom - s.Top + 1, artigo, objeto);
    const int r = perguntaExclusao(QStringLiteral(" Exclusão de elementos da amostra"), artigo, objeto);
    // A cursor below the data is brought to column 1 of the last used row: with 20 used rows, a
    // cursor on row 25 goes to row 20. The second test keeps it off the title row when no row is
    // used.
    if (GridAmostra->Row() > d.UltimaLinhaUsada() && d.UltimaLinhaUsada() >= 1)
        GridAmostra->MoveCelula(1, d.UltimaLinhaUsada());
    else
        d.SetSelection(linhas);
    GridAmostra->SetCorSelecao(SelecaoGuardada.Cor);
    if (r == mrYes) {
        ExcluiLinhas(d, s, true);
        GridAmostraGridModificado();
        // The cursor goes back to its own column, on the row that took the deleted rows' place: left in the far
        // corner of the widened selection, the next keys typed there went to a column off screen.
        SelecaoGuardada.Linha = s.Top;
        // After deleting rows 4 to 6 with the cursor in column 3, the selection becomes the single
        // cell at column 3, row 4. RestauraSelecao still clamps it, in case the sheet now ends
        // above that row.
        SelecaoGuardada.Retangulo = RetanguloGrade(SelecaoGuardada.Coluna, s.Top, SelecaoGuardada.Coluna, s.Top);
    }
    RestauraSelecao();
    GridAmostra->RedesenhaLinha(0);
}

// Works like the deletion of rows, but asks even when the columns are empty.
void TFOrvan::ActionExcluirVariavelAtualExecute() {
    if (!GridAmostra->Editavel()) return;
    TGridOrvanDados& d = GridAmostra->Dados();
    GuardaSelecao();
    const TGridRect s = d.LimitaAreaDeDados(GridAmostra->Selection());
    if (s.Left > s.Right) return;
    d.SetSelection(RetanguloGrade(s.Left, 1, s.Right, d.RowCount() - 1));
    GridAmostra->SetCorSelecao(CorDeExclusao);
    int v = 0, e = 0;
    // The conditional yields the counter itself, so the increment falls on v for a column with a
    // variable and on e for one without. Four columns with three variables give v = 3 and e = 1,
    // and a single variable is enough for the title to speak of variables.
    for (int c = s.Left; c <= s.Right; ++c) ++(d.ColunaTemVariavel(c) ? v : e);
    QString artigo, objeto;
    TextosDaExclusaoDeColunas(v, e, artigo, objeto);
    // Columns are variables of the sample, not its elements.
    const int r = perguntaExclusao(
        v > 0 ? QStringLiteral(" Exclusão de variáveis") : QStringLiteral(" Exclusão de colunas"), artigo, objeto);
    GridAmostra->SetCorSelecao(SelecaoGuardada.Cor);
    if (r == mrYes) {
        ExcluiColunas(d, s);
        GridAmostraGridModificado();
    }
    // The saved selection comes back with the view's top row and left column.
    RestauraSelecao();
}

// When RenumeraLinhas returns false, the sheet is not marked as modified.
void TFOrvan::ActionRenumerarLinhasExecute() {
    if (!RenumeraLinhas(GridAmostra->Dados())) return;
    GridAmostraGridModificado();
}

void TFOrvan::ActionOrdenarLinhasExecute() {
    if (!GridAmostra->Editavel()) return;
    TGridOrvanDados& d = GridAmostra->Dados();
    // The dialog works on the member ordenacao_, which is read after it closes and keeps the
    // choice for the next opening.
    TFOrdenarPlanilha dlg(ordenacao_, this);
    QStringList nomes;
    // The list starts at column 0, so a name's position in it equals its column number.
    for (int c = 0; c < d.ColCount(); ++c) nomes << d.Celula(c, 0);
    dlg.PreencheColunas(nomes, d.UltimaColunaUsada());
    if (Servicos().ExecutaModal(dlg) != mrOk || ordenacao_.ColunaParaOrdenar < 0) return;
    const tProgressoOrdenacao progresso = TGridOrvan::ProgressoDaOrdenacao();
    OrdenaLinhas(d, ordenacao_.ColunaParaOrdenar, ordenacao_.OrdemCrescente, &progresso);
    GridAmostraGridModificado();
    GridAmostra->viewport()->update();
}

// The three actions are set together so that exactly one is checked. With Grava false the
// direction is applied without touching the ini file.
void TFOrvan::DefineDirecaoAvanco(cdAvanco Direcao, bool Grava) {
    GridAmostra->SetDirecaoAvanco(Direcao);
    Acao(tComandoOrvan::ActionAvancoDireita)->setChecked(Direcao == dAvancoHorizontal);
    Acao(tComandoOrvan::ActionAvancoAbaixo)->setChecked(Direcao == dAvancoVertical);
    Acao(tComandoOrvan::ActionSemAvanco)->setChecked(Direcao == dSemAvanco);
    if (!Grava || !IniPrincipal) return;
    // "AvVert" alone cannot hold three directions: "AvDir" tells the rightward one from none.
    IniPrincipal->WriteBool(SecaoOrvan, QStringLiteral("AvVert"), Direcao == dAvancoVertical);
    // Down is stored as AvVert true and AvDir false, rightward as the reverse, and no advance as
    // both false.
    IniPrincipal->WriteBool(SecaoOrvan, QStringLiteral("AvDir"), Direcao == dAvancoHorizontal);
    IniPrincipal->UpdateFile();
}

// The focus decides what is copied: a line edit or a text edit copies its own text, and anything
// else copies the grid's selection.
void TFOrvan::ActionCopyExecute() {
    QWidget* foco = QApplication::focusWidget();
    if (auto* edit = qobject_cast<QLineEdit*>(foco)) {
        edit->copy();
        MostraMensagemPopupEm(edit->mapToGlobal(QPoint(15, 15)), QString(), Copiado, 0, 12, 1500);
        return;
    }
    if (auto* rico = qobject_cast<QTextEdit*>(foco)) {
        rico->copy();
        MostraMensagemPopupEm(rico->mapToGlobal(QPoint(15, 15)), QString(), Copiado, 0, 12, 1500);
        return;
    }
    // A special copy leaves its option bits on the grid, so a plain copy has to clear them first.
    GridAmostra->OpcoesCopia() = 0;
    GridAmostra->CopyToClipboard();
    const TGridRect s = GridAmostra->Selection();
    const QRect r = GridAmostra->CellRect(s.Left, s.Top);
    MostraMensagemPopupEm(GridAmostra->viewport()->mapToGlobal(r.topLeft() + QPoint(20, 20)), QString(), Copiado, 0, 12,
                          1500);
}

// On a locked sheet a cut is only a copy.
void TFOrvan::ActionRecortarExecute() {
    ActionCopyExecute();
    if (GridAmostra->Editavel()) ActionDeletarExecute();
}

void TFOrvan::ActionColarExecute() {
    if (!GridAmostra->Editavel()) return;
    if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
        edit->paste();
        return;
    }
    GridAmostra->OpcoesCopia() = 0;
    GridAmostra->PasteFromClipboard();
    // GridAmostraBeforePaste runs inside the paste and sets this flag once the paste is prepared
    // with undo recording held. Recording resumes here, after the cells are written; a refused
    // paste leaves the flag false, and there is nothing to resume.
    if (ColagemPreparada) {
        ColagemPreparada = false;
        GridAmostra->RetomaDesfazer();
    }
    GridAmostraGridModificado();
}

void TFOrvan::ActionDeletarExecute() {
    if (!GridAmostra->Editavel()) return;
    if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
        edit->del();
        return;
    }
    // Cells are cleared only while the first page of the work area is showing, so the key does not
    // empty the sheet from another page.
    if (NBAreaDeTrabalho->currentIndex() != 0) return;
    GridAmostra->ApagaSelecao();
    // The equations of the rows emptied read other values now, and a row left with none is no element any more.
    TGridOrvanDados& d = GridAmostra->Dados();
    const TGridRect s = d.Selection();
    // The bounds skip the title row and the unused rows: a selection of rows 0 to 500 on a sheet
    // with 40 used rows recalculates 1 to 40. The last used row is updated only after the loop,
    // whose limit must still cover the rows just emptied.
    for (int r = std::max(s.Top, 1); r <= s.Bottom && r <= d.UltimaLinhaUsada(); ++r) d.RecalculaEquacoesDaLinha(r);
    d.AtualizaUltimaLinhaUsada();
    GridAmostraGridModificado();
}

void TFOrvan::ActCopiarEspecializadoExecute() {
    auto* dlg = dialogo<TDlgCopyEspecializado>(this);
    if (Servicos().ExecutaModal(*dlg) != mrYes) return;
    const tOpcoesCopiaEspecial opcoes = dlg->Opcoes();
    TGridOrvanDados& d = GridAmostra->Dados();
    GridAmostra->OpcoesCopia() = opcoes.BitsDeCopia();
    // The callback stays on the grid after this method returns, so the options are captured by
    // value; d refers to the grid's own data.
    GridAmostra->OnGetConteudoStrCelulaToCopy() = [&d, opcoes](int c, int r) {
        return TextoParaCopiaEspecial(d, opcoes, c, r);
    };
    GridAmostra->CopyToClipboard();
    const TGridRect s = GridAmostra->Selection();
    const QRect r = GridAmostra->CellRect(s.Left, s.Top);
    MostraMensagemPopupEm(GridAmostra->viewport()->mapToGlobal(r.topLeft() + QPoint(20, 20)), QString(), Copiado, 0, 12,
                          1500);
}

void TFOrvan::ActColarEspecializadoExecute() {
    if (!GridAmostra->Editavel()) return;
    auto* dlg = dialogo<TDlgColarEspecializado>(this);
    if (Servicos().ExecutaModal(*dlg) != mrYes) return;
    const tOpcoesColaEspecial opcoes = dlg->Opcoes();
    TGridOrvanDados& d = GridAmostra->Dados();
    GridAmostra->OpcoesCopia() = 1;
    // Each pasted cell goes through ColaCelulaEspecial with the options chosen in the dialog.
    // OpcoesCopia returns to 0 straight after the paste, so later commands do not inherit this
    // mode.
    GridAmostra->OnGetConteudoStrCelulaToPaste() = [&d, opcoes](int c, int r, const QString& texto) {
        ColaCelulaEspecial(d, opcoes, c, r, texto);
    };
    GridAmostra->PasteFromClipboard();
    GridAmostra->OpcoesCopia() = 0;
    if (ColagemPreparada) {
        ColagemPreparada = false;
        GridAmostra->RetomaDesfazer();
    }
    GridAmostraGridModificado();
}

// Asks before a paste overwrites cells with content, then prepares the paste. Refusal and failure
// both end with Alvo.Left at -1 and ColagemPreparada not set by this call.
void TFOrvan::GridAmostraBeforePaste(TGridRect& Alvo, const TGridRect& Bloco) {
    TGridOrvanDados& d = GridAmostra->Dados();
    if (!AreaVazia(d, d.LimitaAreaDeDados(Alvo))) {
        GuardaSelecao();
        GridAmostra->SetCorSelecao(CorDeColagem);
        TGridRect mostrado = Bloco;
        // The clipboard block may reach past the sheet, and the highlight must not: with ColCount
        // 10, a right edge of 14 becomes 9.
        mostrado.Right = std::min(mostrado.Right, d.ColCount() - 1);
        mostrado.Bottom = std::min(mostrado.Bottom, d.RowCount() - 1);
        d.SetSelection(mostrado);
        // The paste holds the sheet's painting back until it ends; while the question is up the user must see the
        // cells it would overwrite.
        const bool suspensa = d.PinturaSuspensa();
        GridAmostra->SuspendePintura(false);
        const int r = Servicos().MensagemDlg(
            QStringLiteral("Os valores em destaque na planilha serão substituídos por valores vindos da área de "
                           "transferência.\r\nDeseja prosseguir ?"),
            mtConfirmation, mbYes | mbNo);
        GridAmostra->SuspendePintura(suspensa);
        // The user's selection comes back before the answer is examined, because PreparaColagem
        // below reads d.Selection() and must not be given the highlighted block.
        d.SetSelection(SelecaoGuardada.Retangulo);
        GridAmostra->SetCorSelecao(SelecaoGuardada.Cor);
        if (r != mrYes) {
            Alvo.Left = -1;
            return;
        }
    }
    try {
        PreparaColagem(d, d.Selection(), Alvo);
        ColagemPreparada = true;
    } catch (const std::exception&) {
        // The failure may come after undo recording was suspended. It is resumed here because the
        // paste commands do so only when ColagemPreparada is set.
        if (d.DesfazerSuspenso()) d.RetomaDesfazer();
        ColagemPreparada = false;
        Servicos().MensagemDlg(QStringLiteral("Ocorreu um erro durante o processo de colar dados"), mtError, mbOK);
        Alvo.Left = -1;
    }
}

void TFOrvan::ActionSelecionaTodaAPlanilhaExecute() {
    const TGridRect a = AreaUsadaDaPlanilha(GridAmostra->Dados());
    // A negative Left means that the sheet has no used area to select.
    if (a.Left < 0) return;
    GridAmostra->MoveCelula(a.Left, a.Top);
    // The first move places the cursor at one corner; this one extends the selection to the
    // opposite corner.
    GridAmostra->MoveCelula(a.Right, a.Bottom, true);
}

void TFOrvan::MostraValoresNumericos(bool Numeros) {
    GridAmostra->MostraValoresNumericos(Numeros);
    Acao(tComandoOrvan::ActionMostravaloresSimbolicos)->setChecked(!Numeros);
    Acao(tComandoOrvan::ActionApenasNumeros)->setChecked(Numeros);
    GridAmostra->viewport()->update();
}

void TFOrvan::ConverteCaixa(int Modo) {
    TGridOrvanDados& d = GridAmostra->Dados();
    // A case change is an edit like any other: refused on a locked sheet, undone and saved.
    if (!d.Editavel()) return;
    // The leading colons call the free function, which the method of the same name would otherwise
    // hide. The sheet counts as modified only if the result is above zero.
    if (::ConverteCaixa(d, d.Selection(), Modo) > 0) GridAmostraGridModificado();
    GridAmostra->viewport()->update();
}

void TFOrvan::ActionRecalculaPlanilhaExecute() {
    // An open cell editor is closed before the equations read the cells.
    GridAmostra->EncerraEdicao();
    GridAmostra->Dados().RecalculaEquacoes();
    GridAmostra->viewport()->update();
}

void TFOrvan::GridAmostraExit() { GridAmostra->AtualizaUltimaLinhaUsada(); }

void TFOrvan::DestacaNaoUsados(bool Variaveis) {
    // The command sets its own check mark: a click toggled it already.
    QAction* a = Acao(Variaveis ? tComandoOrvan::ActionDestacarVariaveisNaoUsadas
                                : tComandoOrvan::ActionDestacaAmostragemNaoUsada);
    const bool marcado = a->isChecked();
    gravaNoIni(SecaoLayOut, Variaveis ? QStringLiteral("VDVNU") : QStringLiteral("VDANU"), marcado);
    if (Variaveis)
        GridAmostra->SetDestacarVariaveisNaoUsadas(marcado);
    else
        GridAmostra->SetDestacarAmostragensNaoUsadas(marcado);
    GridAmostra->viewport()->update();
    // A click closes the menu; opening it again lets the user switch the other highlight in the
    // same visit.
    ReabreMenuPrincipal(MenuPlanilha);
}

void TFOrvan::BtnContrasteUpClick() { DefineContraste(ContrasteMaior(GridAmostra->ContrasteZebrado())); }
void TFOrvan::btnContrasteDnClick() { DefineContraste(ContrasteMenor(GridAmostra->ContrasteZebrado())); }

// Both contrast buttons come through here with a value one step from the grid's current one; it is
// applied at once and stored only if there is an ini file.
void TFOrvan::DefineContraste(int Contraste) {
    GridAmostra->SetContrasteZebrado(Contraste);
    if (IniPrincipal) {
        IniPrincipal->WriteInteger(SecaoLayOut, QStringLiteral("Contraste_Planilha"), Contraste);
        IniPrincipal->UpdateFile();
    }
    GridAmostra->viewport()->update();
}

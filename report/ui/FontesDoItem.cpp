/*
 * Connects the item dialog's font toolbar to whichever font record, background colour and
 * alignment byte are being edited. The Edita methods choose the targets, kept as the plain
 * pointers fonte_, corFundo_ and alinhamento_, and show their values in the controls. The commands
 * then check those pointers with Valida, write through them and ask the dialog to rewrite the
 * preview. Any of the three may be null, which means that part has nothing to edit. The targets
 * are not owned here, so they must be dropped or checked again when the working copy changes.
 */
#include "report/ui/FontesDoItem.h"

#include "base/core/Fonte.h"
#include "base/core/RegistroFonte.h"
#include "base/ui/CombosFonte.h"
#include "base/ui/QVSelecionaCor.h"
#include "platform/richtext/ui/EditorRico.h"
#include "report/ui/QVConfiguraItemRelatorio.h"
#include "report_items/core/Qv_ItensLaudo.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>

namespace {

// Style bits of the font record, one per style command.
constexpr int32_t BitNegrito = 1 << 0;
// The bits are not contiguous: italic is 2, underline 512 and strikeout 1024, so a bold underlined
// font reads 513.
constexpr int32_t BitItalico = 1 << 1;
constexpr int32_t BitSublinhado = 1 << 9;
constexpr int32_t BitRiscado = 1 << 10;

// A size below 1 point cannot be drawn and above this one a single letter outgrows any page: such a typed size
// is refused.
constexpr int MaiorTamanhoDeFonte = 1638;

// A widget added to a tool bar is shown and hidden through the action the bar made for it.
void mostraNaBarra(QToolBar* Barra, QWidget* Widget, bool Visivel) {
    if (!Widget) return;
    for (QAction* a : Barra->actions())
        if (Barra->widgetForAction(a) == Widget) {
            a->setVisible(Visivel);
            return;
        }
    // Reached only when no action of the bar holds the widget, which can then be shown or hidden
    // directly.
    Widget->setVisible(Visivel);
}

// The settings keep colours as plain RGB values, nothing in the fourth byte.
TCor corRGB(TCor Cor) { return Cor & 0x00FFFFFF; }

// Papel names the application colour that goes into the combo's Base role: Base gives the usual
// field, Button makes a disabled box look like the bar around it.
void pintaFundoDoCombo(QComboBox* Combo, QPalette::ColorRole Papel) {
    QPalette p = Combo->palette();
    p.setColor(QPalette::Base, QApplication::palette().color(Papel));
    Combo->setPalette(p);
}

void mostraEstilos(const tControlesDoConfiguraItem& c, const tRegistroFonte& Registro) {
    c.ActNegrito->setChecked(EstiloNegrito(Registro.Estilo));
    c.ActItalico->setChecked(EstiloItalico(Registro.Estilo));
    c.ActSublinhado->setChecked(EstiloSublinhado(Registro.Estilo));
    c.ActRiscado->setChecked(EstiloRiscado(Registro.Estilo));
}

void mostraNomeETamanho(const tControlesDoConfiguraItem& c, const tRegistroFonte& Registro) {
    {
        // Filling the box is not a choice by the user, so its signals are held back while the
        // record is shown.
        const QSignalBlocker b(c.ComboFontNomes);
        MostraNomeDaFonte(c.ComboFontNomes, NomeDoRegistro(Registro));
    }
    {
        const QSignalBlocker b(c.ComboFontSize);
        c.ComboFontSize->setCurrentText(QString::number(Registro.Tamanho));
    }
    // The boxes' exit handling compares with what they showed on entry: what is shown now counts as entered.
    for (QComboBox* c : {c.ComboFontNomes, c.ComboFontSize})
        if (tRecProcessaCombo* r = RegistroDoCombo(c)) r->TextoNaEntrada = c->currentText().toUpper();
}

// The byte is the index in this array: 0 left, 1 centre, 2 right, 3 justified. A larger value
// checks none of them.
void mostraAlinhamento(const tControlesDoConfiguraItem& c, uint8_t Alinhamento) {
    QAction* const acoes[] = {c.ActLeftAlign, c.ActCenterAlign, c.ActRightAlign, c.ActFullAlign};
    for (int i = 0; i < 4; ++i) acoes[i]->setChecked(Alinhamento == i);
}

// Action and menu are chosen by separate tests. BotaoFundoTexto takes the text action and the text
// menu, BotaoFundoGrafico the general action and general menu, and any other type the general
// action with the text menu.
void ligaBotaoFundo(const tControlesDoConfiguraItem& c, TFontesDoItem::tBotaoFundo Tipo) {
    c.ToolButtonCorFundo->setDefaultAction(Tipo == TFontesDoItem::BotaoFundoTexto ? c.AcCorFundoTexto : c.ActCorFundo);
    c.ToolButtonCorFundo->setMenu(Tipo == TFontesDoItem::BotaoFundoGrafico ? c.PopCorFundo : c.PopCorFundoTexto);
}

} // namespace

TFontesDoItem::TFontesDoItem(IDialogoDasFontes& Dialogo, const tControlesDoConfiguraItem& Controles)
    : d_(Dialogo), c_(Controles) {}

// Clears the targets but not the controls, which go on showing the last values until another Edita
// call.
void TFontesDoItem::Esquece() {
    fonte_ = nullptr;
    corFundo_ = nullptr;
    alinhamento_ = nullptr;
}

// A target left from an earlier working copy would point into freed memory: it counts as none.
void TFontesDoItem::Valida() {
    // Each pointer is checked by itself, because EditaFonte may be given three targets that do not
    // belong to one record.
    if (!d_.RegistroDaCopia(fonte_)) fonte_ = nullptr;
    if (!d_.RegistroDaCopia(corFundo_)) corFundo_ = nullptr;
    if (!d_.RegistroDaCopia(alinhamento_)) alinhamento_ = nullptr;
}

// ---- what the toolbar edits

void TFontesDoItem::EditaRegistroFonte(tRegistroFonte* Registro, bool FundoEditavel, tBotaoFundo Botao,
                                       tModoAlinhamento Modo) {
    // Without a record the toolbar and the earlier targets stay as they were.
    if (!Registro) return;
    d_.MostraPaineisComponente(true, false, false, false);
    // An earlier target may have left the font controls disabled and empty, so they are enabled
    // before being filled.
    habilitaFonte();
    fonte_ = Registro;
    mostraEstilos(c_, *Registro);
    mostraNomeETamanho(c_, *Registro);
    ligaBotaoFundo(c_, Botao);
    PintaCorFonte(Registro->Cor);
    c_.GBFontesComponentes->setTitle(Registro->Tipo == RegTextoAlinhavel || Registro->Tipo == RegSubtitulo
                                         ? QStringLiteral(" Selecionar fonte, cores e alinhamento ")
                                         : QStringLiteral(" Selecionar fonte e cores "));
    c_.ActCorFundo->setEnabled(FundoEditavel);
    // Points into the record itself, so background changes land in it directly; null when the
    // background may not be edited.
    corFundo_ = FundoEditavel ? &Registro->CorDeFundo : nullptr;
    if (FundoEditavel) PintaCorFundo(Registro->CorDeFundo);
    mostraNaBarra(c_.ToolBarFonteAttr, c_.ImageCorFundo, c_.ActCorFundo->isEnabled());
    // Leaving early must also clear alinhamento_, or the alignment commands would go on writing
    // into the previous target.
    if (Modo == SemAlinhamento) {
        DesabilitaAlinhamento();
        alinhamento_ = nullptr;
        return;
    }
    habilitaAlinhamento();
    alinhamento_ = &Registro->Opcao;
    mostraAlinhamento(c_, Registro->Opcao);
    // Comes after habilitaAlinhamento, which enables all four commands; in the other order the
    // justified one would be enabled again.
    if (Modo == TresAlinhamentos) c_.ActFullAlign->setEnabled(false);
}

// Unlike EditaRegistroFonte, takes the three targets separately, and each may be null, which
// disables its controls. It leaves the background button's action and menu as they were.
void TFontesDoItem::EditaFonte(tRegistroFonte* Registro, uint32_t* CorFundo, uint8_t* Alinhamento) {
    if (Registro) {
        habilitaFonte();
        fonte_ = Registro;
        mostraEstilos(c_, *Registro);
        mostraNomeETamanho(c_, *Registro);
        PintaCorFonte(Registro->Cor);
    } else {
        desabilitaFonte();
        fonte_ = nullptr;
    }
    mostraNaBarra(c_.ToolBarFonteAttr, c_.ImageCorFonte, c_.ActCorFonte->isEnabled());
    c_.ActCorFundo->setEnabled(CorFundo != nullptr);
    corFundo_ = CorFundo;
    if (CorFundo) PintaCorFundo(*CorFundo);
    mostraNaBarra(c_.ToolBarFonteAttr, c_.ImageCorFundo, c_.ActCorFundo->isEnabled());
    alinhamento_ = Alinhamento;
    if (Alinhamento) {
        habilitaAlinhamento();
        mostraAlinhamento(c_, *Alinhamento);
    } else {
        DesabilitaAlinhamento();
    }
}

void TFontesDoItem::EditaLegendas(tRegistroFonte* Registro, uint32_t Fundo, bool ComAlinhamento) {
    EditaRegistroFonte(Registro, true, BotaoFundoGrafico, ComAlinhamento ? TresAlinhamentos : SemAlinhamento);
    // The legends are drawn on the legend background, which has its own component.
    c_.ToolButtonCorFundo->setDefaultAction(c_.AcCorFundoTexto);
    // EditaRegistroFonte has just aimed this at the record. Cleared, it leaves the background as
    // something shown and not edited: Fundo is copied into the record only for the swatch and the
    // drawing.
    corFundo_ = nullptr;
    Registro->CorDeFundo = Fundo;
    c_.ActCorFundo->setEnabled(false);
    PintaCorFundo(Registro->CorDeFundo);
    PintaCorFonte(Registro->Cor);
}

// Edits a colour alone: with fonte_ null the font, size, style and alignment commands all return
// without writing. Cor is read at once for the swatch, so it must point to a colour.
void TFontesDoItem::EditaCorDosBlocos(uint32_t* Cor) {
    DesabilitaAlinhamento();
    c_.ActCorFundo->setEnabled(true);
    c_.ToolButtonCorFundo->setDefaultAction(c_.ActCorFundo);
    c_.ToolButtonCorFundo->setMenu(c_.PopCorFundo);
    fonte_ = nullptr;
    corFundo_ = Cor;
    PintaCorFundo(*Cor);
    PintaCorFonte(corRGB(uint32_t(QApplication::palette().color(QPalette::Button).rgb()) & 0xFFFFFF));
}

// Like EditaCorDosBlocos, but also disables and empties the font controls and forgets the
// alignment target.
void TFontesDoItem::EditaCorSemFonte(uint32_t* Cor) {
    c_.ActCorFundo->setEnabled(true);
    desabilitaFonte();
    DesabilitaAlinhamento();
    c_.ToolButtonCorFundo->setDefaultAction(c_.ActCorFundo);
    c_.ToolButtonCorFundo->setMenu(c_.PopCorFundo);
    fonte_ = nullptr;
    alinhamento_ = nullptr;
    corFundo_ = Cor;
    PintaCorFundo(*Cor);
}

void TFontesDoItem::habilitaFonte() {
    for (QAction* a : {c_.ActNegrito, c_.ActItalico, c_.ActSublinhado, c_.ActRiscado}) a->setEnabled(true);
    for (QComboBox* c : {c_.ComboFontNomes, c_.ComboFontSize}) {
        c->setEnabled(true);
        pintaFundoDoCombo(c, QPalette::Base);
    }
    c_.ActCorFonte->setEnabled(true);
    mostraNaBarra(c_.ToolBarFonteAttr, c_.ImageCorFonte, true);
}

void TFontesDoItem::desabilitaFonte() {
    for (QAction* a : {c_.ActNegrito, c_.ActItalico, c_.ActSublinhado, c_.ActRiscado}) {
        a->setEnabled(false);
        a->setChecked(false);
    }
    for (QComboBox* c : {c_.ComboFontNomes, c_.ComboFontSize}) {
        // The callers clear fonte_ only after this method, so a change signal sent while the boxes
        // are emptied could still reach the old record.
        const QSignalBlocker b(c);
        c->setEnabled(false);
        pintaFundoDoCombo(c, QPalette::Button);
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    c_.ActCorFonte->setEnabled(false);
    mostraNaBarra(c_.ToolBarFonteAttr, c_.ImageCorFonte, false);
}

void TFontesDoItem::habilitaAlinhamento() {
    for (QAction* a : {c_.ActLeftAlign, c_.ActCenterAlign, c_.ActRightAlign, c_.ActFullAlign}) a->setEnabled(true);
}

// Only disables the commands: their checks and alinhamento_ are left alone, so a caller that drops
// the target must clear it too.
void TFontesDoItem::DesabilitaAlinhamento() {
    for (QAction* a : {c_.ActLeftAlign, c_.ActCenterAlign, c_.ActRightAlign, c_.ActFullAlign}) a->setEnabled(false);
}

// ---- font name, size, styles and alignment

void TFontesDoItem::MudaFonte() {
    Valida();
    if (!fonte_) return;
    // The match ignores case but wants the whole name: a typed "arial" finds "Arial", and the
    // list's spelling is what gets stored.
    const int i = c_.ComboFontNomes->findText(c_.ComboFontNomes->currentText(), Qt::MatchFixedString);
    // A half-typed or unlisted name changes nothing.
    if (i < 0) return;
    DefineNomeDoRegistro(*fonte_, c_.ComboFontNomes->itemText(i));
    d_.ReescreveAposMudanca();
}

void TFontesDoItem::MudaTamanho() {
    Valida();
    if (!fonte_) return;
    bool ok = false;
    int tamanho = c_.ComboFontSize->currentText().trimmed().toInt(&ok);
    if (!ok) {
        // Text that is not a whole number, such as "12pt" or an empty box, falls back to the size
        // at the sample editor's cursor. A fractional size is rounded, so 10.5 becomes 11.
        const QTextCharFormat f = c_.WPExemplo->currentCharFormat();
        tamanho = qRound(f.fontPointSize() > 0 ? f.fontPointSize() : f.font().pointSizeF());
    }
    if (tamanho < 1 || tamanho > MaiorTamanhoDeFonte) {
        // A refused size, such as 0 or 2000, is replaced in the box by the record's own, silently
        // so that this does not count as another change.
        const QSignalBlocker b(c_.ComboFontSize);
        c_.ComboFontSize->setCurrentText(QString::number(fonte_->Tamanho));
        return;
    }
    // Avoids rewriting the preview when the size is the one already set.
    if (tamanho == fonte_->Tamanho) return;
    fonte_->Tamanho = tamanho;
    d_.ReescreveAposMudanca();
}

void TFontesDoItem::alternaEstilo(QAction* Acao, int32_t Bit) {
    Valida();
    if (!fonte_) {
        // A checkable action has already flipped its check when pressed; with no font to change,
        // that is undone.
        Acao->setChecked(false);
        return;
    }
    // Flips only this style: 513 with the bold bit 1 becomes 512, and the underline stays. The
    // check is then set from the record, whatever the click made of it.
    fonte_->Estilo ^= Bit;
    Acao->setChecked((fonte_->Estilo & Bit) != 0);
    d_.ReescreveAposMudanca();
}

void TFontesDoItem::AlternaNegrito() { alternaEstilo(c_.ActNegrito, BitNegrito); }
void TFontesDoItem::AlternaItalico() { alternaEstilo(c_.ActItalico, BitItalico); }
void TFontesDoItem::AlternaSublinhado() { alternaEstilo(c_.ActSublinhado, BitSublinhado); }
void TFontesDoItem::AlternaRiscado() { alternaEstilo(c_.ActRiscado, BitRiscado); }

void TFontesDoItem::Alinha(uint8_t Alinhamento) {
    Valida();
    // Both targets are required, so an alignment byte without a font record is not changed here.
    if (!fonte_ || !alinhamento_) return;
    const bool muda = *alinhamento_ != Alinhamento;
    if (muda) *alinhamento_ = Alinhamento;
    // A checkable command unchecks itself when pressed again: the checks always follow the byte.
    mostraAlinhamento(c_, *alinhamento_);
    if (muda) d_.ReescreveAposMudanca();
}

// ---- colours

void TFontesDoItem::PintaAmostraDeCor(QLabel* Imagem, uint32_t Cor) {
    if (!Imagem) return;
    // A label without size would give a null pixmap, which cannot be painted on, hence at least 1
    // by 1.
    QPixmap px(std::max(1, Imagem->width()), std::max(1, Imagem->height()));
    px.fill(CorParaQColor(Cor));
    QPainter p(&px);
    p.setPen(Qt::black);
    // A one-pixel outline is drawn one pixel beyond the rectangle's width and height: a 20 by 10
    // swatch needs 19 by 9, or its right and bottom borders would be cut off.
    p.drawRect(px.rect().adjusted(0, 0, -1, -1));
    // The painter has to let go of the pixmap before the label takes it.
    p.end();
    Imagem->setPixmap(px);
}

void TFontesDoItem::PintaCorFonte(uint32_t Cor) { PintaAmostraDeCor(c_.ImageCorFonte, Cor); }
void TFontesDoItem::PintaCorFundo(uint32_t Cor) { PintaAmostraDeCor(c_.ImageCorFundo, Cor); }

void TFontesDoItem::defineCorFonte(uint32_t Cor) {
    Valida();
    const TCor cor = corRGB(Cor);
    if (!fonte_) return;
    if (fonte_->Cor != cor) {
        fonte_->Cor = cor;
        d_.ReescreveAposMudanca();
    }
    // Runs even when the colour was already set, so that the button and the swatch agree with the
    // record.
    c_.ActCorFonte->setData(QVariant::fromValue<uint>(cor));
    PintaCorFonte(cor);
}

// Does not ask for a rewrite itself, unlike defineCorFonte: the callers here do it afterwards, and
// a new caller must do the same.
void TFontesDoItem::DefineCorFundo(uint32_t Cor) {
    Valida();
    const TCor cor = corRGB(Cor);
    if (!d_.Copia()) return;
    // For these record types the font's own background follows the chosen colour, even where
    // corFundo_ points elsewhere or is null.
    if (fonte_ && (fonte_->Tipo == RegTextoAlinhavel || fonte_->Tipo == RegSubtitulo || fonte_->Tipo == RegDestaques))
        fonte_->CorDeFundo = cor;
    if (corFundo_) *corFundo_ = cor;
    c_.ActCorFundo->setData(QVariant::fromValue<uint>(cor));
    PintaCorFundo(cor);
}

void TFontesDoItem::AplicaCorFonte() { defineCorFonte(c_.ActCorFonte->data().toUInt()); }

void TFontesDoItem::AplicaCorFundo() {
    DefineCorFundo(c_.ActCorFundo->data().toUInt());
    d_.ReescreveAposMudanca();
}

// Takes the drop-down's screen point and returns where the colour window opens. On a screen 1920
// wide, a window 300 wide at x 1700 would end at 2000, so it opens at 1700 + 38 - 300 = 1438.
QPoint TFontesDoItem::PosicaoDoSeletorDeCor(const QPoint& Ponto) {
    int x = Ponto.x(), y = Ponto.y();
    const QScreen* tela = QGuiApplication::screenAt(Ponto);
    // A point that lies on no screen is measured against the primary one; with no screen at all it
    // is returned unchanged.
    if (!tela) tela = QGuiApplication::primaryScreen();
    if (!tela) return Ponto;
    const QRect area = tela->geometry();
    const QWidget* janela = FSelecionaCor();
    // Past the right edge the window opens left of the arrow; past the bottom, above the button.
    if (area.x() + area.width() < x + janela->width()) x = x + 38 - janela->width();
    // With a screen height of 1080 and a window 400 high, y 800 would end at 1200, so y becomes
    // 800 - 422 = 378 and the window ends 22 above the point.
    if (area.y() + area.height() < y + janela->height()) y = y - (janela->height() + 22);
    return {x, y};
}

void TFontesDoItem::EscolheCorFonte(const QPoint& Ponto) {
    Valida();
    if (!fonte_) return;
    // The colour window writes its answer into the record it is given: a copy, so that the change goes through
    // defineCorFonte (and the preview) like any other.
    tRegistroFonte amostra = *fonte_;
    const QPoint p = PosicaoDoSeletorDeCor(Ponto);
    if (SelecionaCorFonteRegistro(p.x(), p.y(), amostra)) defineCorFonte(FSelecionaCor()->CorEscolhida());
}

void TFontesDoItem::EscolheCorFundoTexto(const QPoint& Ponto) {
    Valida();
    if (!fonte_ || !corFundo_) return;
    tRegistroFonte amostra = *fonte_;
    // The background being edited may lie outside the record, as EditaFonte allows, so the copy
    // takes it from the target.
    amostra.CorDeFundo = *corFundo_;
    const QPoint p = PosicaoDoSeletorDeCor(Ponto);
    if (!SelecionaCorDoRegistroFonte(p.x(), p.y(), amostra)) return;
    DefineCorFundo(FSelecionaCor()->CorEscolhida());
    d_.ReescreveAposMudanca();
}

// Needs no font record, so it also serves the targets set by EditaCorDosBlocos and
// EditaCorSemFonte.
void TFontesDoItem::EscolheCorFundo(const QPoint& Ponto) {
    Valida();
    if (!corFundo_) return;
    const QPoint p = PosicaoDoSeletorDeCor(Ponto);
    if (!SelecionaCor(p.x(), p.y(), *corFundo_)) return;
    DefineCorFundo(FSelecionaCor()->CorEscolhida());
    d_.ReescreveAposMudanca();
}

// The design commands of the generator's main window: insertion position, selection of panels and controls,
// deleting, moving by drag and drop, aligning, the font tools and the design pop-up menu.
#include "database_generator/ui/QLM_Main.h"

#include "base/core/Servicos.h"
#include "base/ui/CombosFonte.h"
#include "base/ui/QVSelecionaCor.h"
#include "database_generator/ui/Handles.h"
#include "database_generator/ui/QLM_Mensagens.h"
#include "database_generator/ui/ZqTelaProjeto.h"
#include "database_model/core/ZqTextoEstrutura.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QToolTip>
#include <cmath>

namespace {
// The captions must come in the order yes, no, cancel, to match the results given here. The campos
// list holds one entry for each field mark in the paragraphs: the deletion question has two marks
// and passes the title twice, the move question has one.
int perguntaComCampo(const QString& titulo, const QStringList& paragrafos, int largura, int icone,
                     const QStringList& legendas, const QStringList& campos) {
    return PerguntaQLM(titulo, paragrafos, false, largura, icone, legendas, 1, {mrYes, mrNo, mrCancel}, campos);
}
} // namespace

// ---- insertion position

int TFormQLM::PosicaoDeInsercao() const {
    // The first checked action wins. ActEnd needs no test of its own, because the end is also the
    // answer when none of the three is checked.
    if (Acao(tComandoQLM::ActHome)->isChecked()) return miNoInicio;
    if (Acao(tComandoQLM::ActUp)->isChecked()) return miAcimaDoSelecionado;
    if (Acao(tComandoQLM::ActDown)->isChecked()) return miAbaixoDoSelecionado;
    return miNoFim;
}

void TFormQLM::MostraPosicaoDeInsercao() {
    // Cleared before the search, so that with no action checked the image and its hint stay empty
    // instead of showing the previous position.
    ImageOndeInserir->clear();
    ImageOndeInserir->setToolTip(QString());
    for (tComandoQLM n : {tComandoQLM::ActHome, tComandoQLM::ActUp, tComandoQLM::ActDown, tComandoQLM::ActEnd}) {
        const QAction* a = Acao(n);
        if (!a->isChecked()) continue;
        ImageOndeInserir->setPixmap(a->icon().pixmap(QSize(16, 16)));
        ImageOndeInserir->setToolTip(a->text().trimmed());
        return;
    }
}

void TFormQLM::ActPosicaoExecute(tComandoQLM posicao) {
    // The four actions behave as one exclusive choice: checking one unchecks the other three, and
    // PosicaoDeInsercao later reads the result from their checked states.
    for (tComandoQLM n : {tComandoQLM::ActHome, tComandoQLM::ActUp, tComandoQLM::ActDown, tComandoQLM::ActEnd})
        Acao(n)->setChecked(n == posicao);
    MostraPosicaoDeInsercao();
}

// ---- selection

void TFormQLM::PainelClick(QWidget* painel) { tela_.PainelClick(painel); }

// Selects a control inside a panel together with the panel itself, then shows its font in the tool
// bar. The first attachment is a trial: a control that the handle refuses ends the command before
// the panel selection changes.
void TFormQLM::SelecionaControle(QWidget* controle) {
    if (!controle) return;
    SHandle->LiberaControles();
    try {
        SHandle->AnexaControle(controle);
    } catch (const std::exception&) {
        // The handle has already let go of its former controls at this point, so a refused control
        // leaves it without the earlier one.
        return;
    }
    tela_.PainelClick(PainelDoControle(controle));
    // Attached once more after the panel click, so the handle ends up on this control whatever the
    // click did with it.
    SHandle->LiberaControles();
    SHandle->AnexaControle(controle);
    SHandle->TrazParaFrente();
    // Other kinds, such as a combo box, leave the name and size boxes with what they showed
    // before.
    if (qobject_cast<QLineEdit*>(controle) || qobject_cast<QLabel*>(controle) ||
        qobject_cast<QPlainTextEdit*>(controle) || qobject_cast<QAbstractButton*>(controle)) {
        const TFonte f = FonteDoControle(controle);
        // A font this computer lacks is still the control's font: its name is shown, not a blank box.
        MostraNomeDaFonte(ComboFonteName, f.Nome);
        ComboFonteSize->setEditText(QString::number(f.Tamanho));
    }
}

// ---- delete

void TFormQLM::ExcluiCampoAtual() {
    // Taken before the selection is cancelled, since the rest of the command works on this panel
    // while nothing is selected any more.
    TPainel* p = painelSelecionado();
    tela_.CancelaSelecao();
    CanvasAreaDeDados->update();
    if (!p) return;
    // The panel is painted red while the question is open. Its own style sheet is kept to be put
    // back on any answer other than yes.
    const QString antes = p->styleSheet();
    p->setStyleSheet(QStringLiteral("TPainel { background: red; }"));
    // Copied now because it is needed after ExcluiPainel, when the panel can no longer be asked
    // for its title.
    const QString titulo = p->Titulo()->text();
    const int r = perguntaComCampo(
        QStringLiteral(" Exclusão de campo de dados "),
        {QStringLiteral("Atenção!"), QStringLiteral("Foi dado o comando para eliminar o campo [xx_CAMPO_xx]."),
         QStringLiteral("Se este campo for eliminado, todos os dados relacionados a ele serão apagados do banco de "
                        "dados. Este comando não poderá ser desfeito depois de confirmado."),
         QStringLiteral("(A eliminação dos dados ocorrerá apenas quando o banco de dados for gravado)"),
         QStringLiteral("Confirma a eliminação do campo [xx_CAMPO_xx]?")},
        650, 0,
        {QStringLiteral("Sim, elimine o campo"), QStringLiteral(" Não elimine o campo"), QStringLiteral(" Cancelar ")},
        {titulo, titulo});
    if (r == mrYes) {
        // The handle lets go first, so that it does not keep hold of a control belonging to the
        // panel about to be removed.
        SHandle->LiberaControles();
        superficie_->ExcluiPainel(p);
        ajustaArea();
        superficie_->MarcaReferenciasAoCampoExcluido(titulo);
    } else {
        p->setStyleSheet(antes);
    }
}

void TFormQLM::ActExcluiCampoAtualExecute() { ExcluiCampoAtual(); }

// ---- drag and drop

QWidget* TFormQLM::ControlByTab(int ordem) const { return superficie_->PainelNaOrdem(ordem); }

// Gives the height at which a dropped panel would go: 2 pixels above the panel whose top is
// nearest to y, or 2 pixels below the last panel when y is past its middle. With panels 40 high at
// 10 and 60, y = 30 gives 8, and y = 90 gives 60 - 2 + 40 + 4 = 102.
int TFormQLM::PainelMaisProximo(int y) const {
    TPainel* maisProximo = nullptr;
    TPainel* ultimo = nullptr;
    int menor = 0;
    for (int ordem = 0;; ++ordem) {
        auto* p = qobject_cast<TPainel*>(ControlByTab(ordem));
        // Orders run from 0 without gaps; the first one with no panel ends the search and leaves
        // the last panel found in ultimo.
        if (!p) break;
        const int d = std::abs(y - p->y());
        // The comparison is strict, so a tie stays with the earlier panel: with tops at 10 and 60,
        // y = 35 is 25 away from both and the first is kept.
        if (!maisProximo || d < menor) {
            maisProximo = p;
            menor = d;
        }
        ultimo = p;
    }
    // A surface without panels gives the top of the area.
    if (!maisProximo) return 0;
    const int topo = maisProximo->y();
    if (maisProximo == ultimo && topo + maisProximo->height() / 2 < y) return topo - 2 + maisProximo->height() + 4;
    return topo - 2;
}

void TFormQLM::AoArrastarSobre(QWidget* alvo, TPainel*, const QPoint& ponto) {
    // Positions over a panel are taken to the area's coordinates: the area spans the whole surface.
    const int y = alvo == CanvasAreaDeDados ? ponto.y() : alvo->mapTo(CanvasAreaDeDados, ponto).y();
    if (!painelSelecionado()) return;
    // Half the spacing between panels puts the line inside the gap: a result of 58 with a spacing
    // of 6 draws it at 61. This same value is what SoltaPainel later hands to MovePainel.
    linhaDeDestino_ = PainelMaisProximo(y) + contexto_.Bancos.EspacamentoEntrePaineis / 2;
    CanvasAreaDeDados->DefineLinhaDeDestino(linhaDeDestino_);
    CanvasAreaDeDados->DefineLarguraDaLinha(2);
    CanvasAreaDeDados->update();
}

// Ends a drag. A value of -1 in linhaDeDestino_ means that no line was drawn, and a panel dropped
// on itself is not moved. SoltaPainel must run before the line is reset, because it reads the
// destination from it.
void TFormQLM::AoSoltar(QWidget* alvo, TPainel* arrastado, const QPoint&) {
    if (linhaDeDestino_ != -1 && arrastado && alvo != arrastado) SoltaPainel(arrastado);
    // Read after the drop, so it is the selection SoltaPainel left. It is cancelled while the line
    // is erased and then made again.
    TPainel* selecionado = painelSelecionado();
    tela_.CancelaSelecao();
    linhaDeDestino_ = -1;
    CanvasAreaDeDados->DefineLinhaDeDestino(-1);
    CanvasAreaDeDados->update();
    if (selecionado) tela_.SelecionaPainel(selecionado);
}

// Asks and then moves the selected panel to the line; the dragged panel is used only when none is
// selected. Any answer but yes leaves the panels where they are, and AoSoltar erases the line
// afterwards.
void TFormQLM::SoltaPainel(TPainel* painel) {
    TPainel* selecionado = painelSelecionado();
    if (!selecionado) selecionado = painel;
    // The line grows from 2 to 3 pixels, and the immediate repaint with the pending events makes
    // it visible before the question, which refers to it, opens.
    CanvasAreaDeDados->DefineLarguraDaLinha(3);
    CanvasAreaDeDados->repaint();
    QApplication::processEvents();
    const int r = perguntaComCampo(
        QStringLiteral(" Mover painel com dados "),
        {QStringLiteral("Deseja mover o painel \"[xx_CAMPO_xx]\" para o local indicado pela linha vermelha?"),
         QStringLiteral("Os dados não sofrerão qualquer alteração. Apenas o painel com os campos para preenchimento "
                        "dos dados serão mudados de local na tela."),
         QStringLiteral("Confirma o reposicionamento do painel?")},
        600, -1,
        {QStringLiteral("Sim, mover o painel"), QStringLiteral(" Não mover. Deixar como está"),
         QStringLiteral(" Cancelar ")},
        {selecionado->Titulo()->text()});
    if (r != mrYes) return;
    tela_.CancelaSelecao();
    CanvasAreaDeDados->update();
    // The order matters: the panel first takes its new height, the tab order is then read from the
    // positions, and the repositioning lays the panels out after that.
    superficie_->MovePainel(selecionado, linhaDeDestino_);
    superficie_->OrdenaTabPelaPosicao();
    superficie_->ReposicionaPaineis(selecionado);
    tela_.SelecionaPainel(selecionado);
    ajustaArea();
}

// ---- alignment

void TFormQLM::ActAlinhaTitulosExecute() {
    TPainel* p = painelSelecionado();
    if (!p) return;
    // The handle is taken off while titles and frames change size and place, then put back on the
    // same control, if it had one.
    QWidget* mantido = controleNaAlca();
    SHandle->LiberaControles();
    p->Moldura()->DefineAlinhamento(-1);
    p->Titulo()->AjustaTamanho();
    p->AjustaComponentes();
    // The frames line up with the selected panel's, or further right where a longer title needs the room: a
    // frame put over a title would hide the end of its text.
    int esquerda = p->Moldura()->x();
    for (int ordem = 0; TPainel* q = superficie_->PainelNaOrdem(ordem); ++ordem) {
        // Comment panels have no say in where the column of frames goes.
        if (q->Tipo() == tpComentario) continue;
        q->Titulo()->AjustaTamanho();
        // Keeps the largest value found. If the selected frame is at 100 and some title starts at
        // 8, is 110 wide and has a margin of 4, then 8 + 110 + 4 = 122 and the frames are lined up
        // at 122.
        esquerda = std::max(esquerda, q->Titulo()->x() + q->Titulo()->width() + q->Margens()[mgTitulo]);
    }
    superficie_->AlinhaMolduras(esquerda);
    if (mantido) SHandle->AnexaControle(mantido);
}

// Aligns one column of a group panel, the column being given by an edit. A panel of another class,
// one of kind tpIndexado or a call without an edit changes nothing and does not mark the screen as
// modified.
void TFormQLM::ActAlinhaCamposExecute() {
    TPainel* p = painelSelecionado();
    if (!p) return;
    QWidget* mantido = controleNaAlca();
    SHandle->LiberaControles();
    // The edit with the keyboard focus comes first; the one under the handle is used only when the
    // focus is elsewhere.
    QWidget* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!edit) edit = qobject_cast<QLineEdit*>(mantido);
    if (auto* g = qobject_cast<TPainelGrupoEditTexto*>(p); g && edit && p->Tipo() != tpIndexado) {
        g->AlinhaColuna(edit);
        tela_.Modificado = true;
    }
    if (mantido) SHandle->AnexaControle(mantido);
}

// Works on the whole group and so, unlike ActAlinhaCamposExecute, needs no edit to tell it the
// column.
void TFormQLM::ActAlinhaTodosCamposExecute() {
    TPainel* p = painelSelecionado();
    if (!p) return;
    QWidget* mantido = controleNaAlca();
    SHandle->LiberaControles();
    if (auto* g = qobject_cast<TPainelGrupoEditTexto*>(p); g && p->Tipo() != tpIndexado) {
        g->AlinhaDireitas();
        tela_.Modificado = true;
    }
    if (mantido) SHandle->AnexaControle(mantido);
}

// ---- font tools

int TFormQLM::FonteDoElemento(const QWidget* c, bool paraEstilo) {
    // The result serves two tests in the font commands. From -1 up, the control's font may be
    // changed; from 0 up, the value is also an index into FontesDaTela, the fonts for new fields.
    // A label that is neither title nor subtitle gives -1: its font changes but no default does.
    // An unknown control gives -2.
    if (!c) return -2;
    if (qobject_cast<const QPlainTextEdit*>(c)) return ftCampoPainel;
    // A memo counts as an entry control whatever its Tag; only an edit can be an equation's result.
    (void)paraEstilo;
    if (qobject_cast<const QLineEdit*>(c)) return TagDe(c) == tpEquacao ? ftEquacaoPainel : ftCampoPainel;
    if (qobject_cast<const QComboBox*>(c)) return ftCampoPainel;
    if (qobject_cast<const QLabel*>(c)) {
        if (TagDe(c) == tgTitulo) return ftTituloPainel;
        if (TagDe(c) == tgSubTitulo) return ftSubtituloPainel;
        return -1;
    }
    if (qobject_cast<const QAbstractButton*>(c)) return ftOpcaoPainel;
    return -2;
}

// Changes the font name of the control under the handle. The size and colour commands also store
// their choice as a default for new fields; this one touches the control alone.
void TFormQLM::ActSetFonteNameExecute() {
    QWidget* c = controleNaAlca();
    TPainel* p = painelSelecionado();
    if (!c || ComboFonteName->currentText().isEmpty()) return;
    // Compared after the change to decide between a simple repaint and a new layout of the panels.
    const QSize antes = c->size();
    SHandle->LiberaControles();
    // A combo box is classed as an entry control by FonteDoElemento, so it has to be excluded here
    // by name.
    if (FonteDoElemento(c, false) >= -1 && !qobject_cast<QComboBox*>(c)) {
        TFonte f = FonteDoControle(c);
        f.Nome = ComboFonteName->currentText();
        AplicaFonteAoControle(c, f);
        ajustaRotulo(c);
    }
    // Attached again after the resize, so the handle meets the control at its new size.
    SHandle->AnexaControle(c);
    if (!p) return;
    // A title that grew or shrank moves the panel's frame with it, even at the same height: a frame left
    // where it was would cover the end of a wider title.
    if (c->size() == antes) {
        p->update();
    } else {
        p->AjustaComponentes();
        superficie_->ReposicionaPaineis(p);
    }
}

void TFormQLM::ajustaRotulo(QWidget* controle) {
    // The title is tried before the plain label, so it is sized by its own AjustaTamanho and not
    // by adjustSize. Controls that are neither keep their size.
    if (auto* t = qobject_cast<TTitulo*>(controle))
        t->AjustaTamanho();
    else if (auto* l = qobject_cast<QLabel*>(controle))
        l->adjustSize();
}

void TFormQLM::ActSetFonteSizeExecute() {
    QWidget* c = controleNaAlca();
    TPainel* p = painelSelecionado();
    bool ok = false;
    const int tamanho = ComboFonteSize->currentText().trimmed().toInt(&ok);
    // Only a positive whole number passes: " 12 " is taken as 12, while an empty box, "10.5", "0"
    // and "-3" end the command with nothing changed.
    if (!c || !ok || tamanho <= 0) return;
    const QSize antes = c->size();
    SHandle->LiberaControles();
    const int elemento = FonteDoElemento(c, false);
    // A combo box keeps its font here, but its kind is still a valid index, so the size chosen
    // becomes the default further down.
    if (elemento >= -1 && !qobject_cast<QComboBox*>(c)) {
        TFonte f = FonteDoControle(c);
        f.Tamanho = tamanho;
        AplicaFonteAoControle(c, f);
        ajustaRotulo(c);
        // Buttons are not resized by ajustaRotulo. Their height becomes 1.2 times the font's,
        // rounded: a font height of 16 gives 19.2 and so 19 pixels. The width stays.
        if (qobject_cast<QAbstractButton*>(c))
            c->resize(c->width(), int(std::lround(QFontMetrics(c->font()).height() * 1.2)));
    }
    SHandle->AnexaControle(c);
    // Choosing a size also makes it the size of new fields of the control's kind.
    if (elemento >= 0) contexto_.Bancos.FontesDaTela[size_t(elemento)].Tamanho = tamanho;
    if (!p) return;
    if (c->size() == antes) {
        p->update();
    } else {
        p->Moldura()->DefineAlinhamento(-1);
        p->AjustaComponentes();
        superficie_->ReposicionaPaineis(p);
    }
}

void TFormQLM::ActSetFonteColorExecute() {
    QWidget* c = controleNaAlca();
    if (!c) return;
    TFonte f = FonteDoControle(c);
    const TFonte antes = f;
    // The dialog works directly on f, so a refusal puts the former font back whatever was changed
    // in it meanwhile.
    if (!SelecionaCorFonte(QCursor::pos().x(), QCursor::pos().y(), f, QColorParaCor(c->palette().window().color())))
        f = antes;
    SHandle->LiberaControles();
    // The screen counts as modified only when the colour really differs and has been applied.
    if (f.Cor != antes.Cor && !qobject_cast<QPlainTextEdit*>(c)) {
        AplicaFonteAoControle(c, f);
        tela_.Modificado = true;
    }
    SHandle->AnexaControle(c);
    const int elemento = FonteDoElemento(c, false);
    // The default is stored even when the control was not repainted: for a memo it takes the
    // chosen colour, and after a refusal it takes the colour the control already has.
    if (elemento >= 0) contexto_.Bancos.FontesDaTela[size_t(elemento)].Cor = f.Cor;
}

void TFormQLM::estiloDaFonte(uint8_t bits) {
    QWidget* c = controleNaAlca();
    if (!c) return;
    const QSize antes = c->size();
    SHandle->LiberaControles();
    if (!qobject_cast<QPlainTextEdit*>(c) && FonteDoElemento(c, true) >= -1) {
        TFonte f = FonteDoControle(c);
        // The style bits are switched, not set, so the same command turns a style on and off: 1
        // with bits 2 becomes 3, and a second call brings it back to 1.
        f.Estilo ^= bits;
        AplicaFonteAoControle(c, f);
        ajustaRotulo(c);
    }
    // The panels are laid out before the handle returns, so that it is attached to the control in
    // its final place.
    if (TPainel* p = painelSelecionado(); p && c->size() != antes) {
        p->AjustaComponentes();
        superficie_->ReposicionaPaineis(p);
    }
    SHandle->AnexaControle(c);
    tela_.Modificado = true;
    const int elemento = FonteDoElemento(c, true);
    // Read back from the control instead of from bits, so a memo, whose style was not switched,
    // passes on the style it has.
    if (elemento >= 0) contexto_.Bancos.FontesDaTela[size_t(elemento)].Estilo = FonteDoControle(c).Estilo;
}

// ---- menus

void TFormQLM::menuCamposAbrindo() {
    // The captions are rebuilt at each opening, because both the selection and the title may have
    // changed since the last one.
    TPainel* p = painelSelecionado();
    QAction* campo = Acao(tComandoQLM::ActModificaCampo);
    QAction* aspecto = Acao(tComandoQLM::ActModificaAspectoCampo);
    if (p) {
        campo->setText(QStringLiteral("Modificar campo «") + p->Titulo()->text() + QStringLiteral("»"));
        aspecto->setText(QStringLiteral("Modificar aspecto do campo «") + p->Titulo()->text() + QStringLiteral("»"));
    } else {
        campo->setText(QStringLiteral("Modificar campo atual"));
        aspecto->setText(QStringLiteral("Modificar aspecto do campo atual"));
    }
}

// Finds what lies under the mouse, selects its panel and prepares the information item. The widget
// is left in the item's "Objeto" property, from which ActMostraInfoCampoExecute takes it.
void TFormQLM::menuDeskTopAbrindo() {
    const QPoint naArea = CanvasAreaDeDados->mapFromGlobal(QCursor::pos());
    QWidget* sob = CanvasAreaDeDados->childAt(naArea);
    // The handle covers the control it holds and would be found in its place, so its first control
    // is used instead.
    if (sob == SHandle && SHandle->TemControles()) sob = SHandle->Controle(0);
    auto* painel = qobject_cast<TPainel*>(sob);
    // Emptied first, so that the paths that return early do not leave the widget of an earlier
    // opening behind.
    ItemMenuItemPainel->setProperty("Objeto", QVariant());
    if (painel) {
        tela_.PainelClick(painel);
        ItemMenuItemPainel->setVisible(true);
        ItemMenuItemPainel->setText(QStringLiteral("Informações do painel [") + painel->Titulo()->text() +
                                    QStringLiteral("] "));
        ItemMenuItemPainel->setProperty("Objeto", QVariant::fromValue<QObject*>(painel));
        return;
    }
    TPainel* dono = sob ? PainelDoControle(sob) : nullptr;
    if (!dono) {
        ItemMenuItemPainel->setVisible(false);
        return;
    }
    // A panel already selected is not clicked again; any other becomes the selected one before the
    // menu acts on it.
    if (dono != painelSelecionado()) tela_.PainelClick(dono);
    ItemMenuItemPainel->setVisible(true);
    const QString titulo = dono->Titulo()->text();
    QString texto;
    switch (dono->Tipo()) {
    case tpBotaoExclusivo:
    case tpGrupoSelecao:
        texto = QStringLiteral("Informações do campo [") +
                (qobject_cast<QAbstractButton*>(sob) ? static_cast<QAbstractButton*>(sob)->text() : QString()) +
                QStringLiteral("] do painel [") + titulo + QStringLiteral("] ");
        break;
    case tpGrupoInteiro:
    case tpGrupoReal:
    case tpGrupoTexto:
    case tpGrupoData: {
        QString item;
        DescricaoDoSubcampoDoGrupo(sob, item);
        texto = QStringLiteral("Informações do campo [") + item + QStringLiteral("] do painel [") + titulo +
                QStringLiteral("] ");
        break;
    }
    // "Objeto" stays empty for this kind, so the information command has nothing to show.
    case tpIndexado: return;
    default: texto = QStringLiteral("Informações do campo do painel [") + titulo + QStringLiteral("] "); break;
    }
    ItemMenuItemPainel->setText(texto);
    ItemMenuItemPainel->setProperty("Objeto", QVariant::fromValue<QObject*>(sob));
}

void TFormQLM::ActMostraInfoCampoExecute() {
    auto* objeto = qobject_cast<QWidget*>(ItemMenuItemPainel->property("Objeto").value<QObject*>());
    if (!objeto) return;
    QString titulo, texto;
    QPoint ponto;
    if (auto* p = qobject_cast<TPainel*>(objeto)) {
        // The description has to be built before Descricao is read below; a panel that cannot
        // build one shows no hint.
        if (!MontaDescricaoDoPainel(p)) return;
        static const std::pair<int, const char*> titulos[] = {
            {tpComentario, "Painel com comentários ou identificação de seção de dados"},
            {tpInteiro, "Painel para conter números inteiros"},
            {tpGrupoInteiro, "Painel para conter números inteiros"},
            {tpReal, "Painel para conter números reais"},
            {tpGrupoReal, "Painel para conter números reais"},
            {tpTexto, "Painel para conter textos"},
            {tpGrupoTexto, "Painel para conter textos"},
            {tpData, "Painel para conter datas"},
            {tpGrupoData, "Painel para conter datas"},
            {tpEquacao, "Painel contendo equação"},
            {tpMemo, "Painel para conter memorandos"},
            {tpGrupoSelecao, "Painel com campos para marcar \"sim\" ou \"não\""},
            {tpBotaoExclusivo, "Painel opções para que uma possa ser selecionada"},
            {tpLista, "Painel com lista para seleção de uma opção"},
        };
        for (const auto& [tipo, t] : titulos)
            if (tipo == p->Tipo()) titulo = QString::fromUtf8(t);
        // A kind missing from the table has no heading and shows nothing.
        if (titulo.isEmpty()) return;
        texto = p->Descricao();
        // The hint opens 4 pixels below the title. For a comment panel the distance is the height
        // of the whole panel instead.
        ponto = p->Tipo() == tpComentario ? p->Titulo()->mapToGlobal(QPoint(10, 4 + p->height()))
                                          : p->Titulo()->mapToGlobal(QPoint(10, p->Titulo()->height() + 4));
    } else {
        if (auto* b = qobject_cast<TSelectButton*>(objeto)) {
            titulo = QStringLiteral("Botões para seleção de um deles");
            DescricaoDoBotaoDeOpcao(b, texto);
        } else if (auto* cx = qobject_cast<TSelectBox*>(objeto)) {
            titulo = QStringLiteral("Botões para ativar/desativar");
            DescricaoDaCaixaDeSelecao(cx, texto);
        } else if (auto* l = qobject_cast<TListDown*>(objeto)) {
            titulo = QStringLiteral("Lista para seleção de item");
            DescricaoDaListaDeOpcoes(l, texto);
        } else if (qobject_cast<QLineEdit*>(objeto) || qobject_cast<QPlainTextEdit*>(objeto)) {
            titulo = QStringLiteral("Campo para preenchimento por digitação");
            DescricaoDoCampoDeEntrada(objeto, texto);
        } else {
            return;
        }
        ponto = objeto->mapToGlobal(QPoint(10, objeto->height() + 4));
    }
    // The text is escaped before its line ends become break tags; in the other order the tags
    // themselves would be escaped and shown as text.
    QToolTip::showText(ponto, QStringLiteral("<b>") + titulo.toHtmlEscaped() + QStringLiteral("</b><br>") +
                                  texto.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
}

#include "spreadsheet/ui/Qv_LocalizaTexto.h"

#include "base/ui/ServicosJanelas.h"
#include "base/ui/BaseJanelas.h"
#include "base/ui/RTFDialogs.h"

#include <algorithm>
#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>

namespace {

void seleciona(QTextEdit* Editor, int inicio, int tamanho) {
    QTextCursor c(Editor->document());
    c.setPosition(inicio);
    c.setPosition(inicio + tamanho, QTextCursor::KeepAnchor);
    Editor->setTextCursor(c);
    // The hit stands a third of the editor's height from the top.
    QRect r = Editor->cursorRect(c);
    QScrollBar* barra = Editor->verticalScrollBar();
    barra->setValue(barra->value() + r.top() - Editor->viewport()->height() / 3);
}

Qt::CaseSensitivity caixa(bool SemCaixa) { return SemCaixa ? Qt::CaseInsensitive : Qt::CaseSensitive; }

} // namespace

bool LocalizaTextoAdiante(QTextEdit* Editor, const QString& Texto, bool SemCaixa) {
    if (Texto.isEmpty()) return false;
    QTextCursor cursor = Editor->textCursor();
    QTextBlock bloco = Editor->document()->findBlock(cursor.position());
    // In the caret's paragraph the search starts at the caret, so repeating it finds the next occurrence of
    // the same paragraph too.
    int de = cursor.position() - bloco.position();
    for (; bloco.isValid(); bloco = bloco.next(), de = 0) {
        int i = bloco.text().indexOf(Texto, de, caixa(SemCaixa));
        if (i >= 0) {
            seleciona(Editor, bloco.position() + i, Texto.size());
            return true;
        }
    }
    return false;
}

bool LocalizaTextoAtras(QTextEdit* Editor, const QString& Texto, bool SemCaixa) {
    if (Texto.isEmpty()) return false;
    QTextCursor cursor = Editor->textCursor();
    QTextBlock bloco = Editor->document()->findBlock(cursor.selectionStart());
    int inicioSel = cursor.selectionStart() - bloco.position();
    bool noInicio = cursor.hasSelection() && cursor.position() == cursor.selectionEnd() && inicioSel == 0;
    if (noInicio) {
        bloco = bloco.previous();
        inicioSel = -1;
    }
    bool primeiro = true;
    for (; bloco.isValid(); bloco = bloco.previous(), primeiro = false) {
        int i = bloco.text().indexOf(Texto, 0, caixa(SemCaixa));
        if (i < 0) continue;
        if (primeiro && inicioSel >= 0 && i >= inicioSel) continue;
        seleciona(Editor, bloco.position() + i, Texto.size());
        return true;
    }
    return false;
}

TDlgLocalizaTexto::TDlgLocalizaTexto(QWidget* pai) : QDialog(pai) {
    setWindowTitle(QStringLiteral("  Localizar texto"));
    auto* rotulo = new QLabel(QStringLiteral("Texto a localizar :"), this);
    rotulo->setGeometry(10, 8, 300, 18);
    EditTextoALocalizar = new QLineEdit(this);
    EditTextoALocalizar->setGeometry(10, 28, 720, 24);
    CbNaoDistinguirMaiusculas = new QCheckBox(QStringLiteral("&Não distinguir letras maiúsculas de minúsculas"), this);
    CbNaoDistinguirMaiusculas->setGeometry(10, 58, 500, 22);
    CbNaoDistinguirMaiusculas->setChecked(true);
    CbNaoDistinguirMaiusculas->setToolTip(
        QStringLiteral("Se estiver marcado, não distinguirá letras maiúsculas de minúsculas na localização do texto"));
    ActDesdeOInicio = new QAction(this);
    ActAPartirDoLocalAtualFrente = new QAction(QStringLiteral("À frente da posição atual"), this);
    ActAPartirDoLocalAtualFrente->setToolTip(QStringLiteral("Procura o texto à frente da posição onde o cursor está "));
    ActAPartirDoLocalAtualTras = new QAction(QStringLiteral("Atrás da posição atual"), this);
    ActAPartirDoLocalAtualTras->setToolTip(QStringLiteral("Procura o texto atrás da posição onde o cursor está "));
    ActCancela = new QAction(QStringLiteral("Cancelar"), this);
    ActCancela->setToolTip(QStringLiteral("Fecha esta janela"));
    ActCancela->setShortcut(QKeySequence(Qt::Key_Escape));
    addAction(ActCancela);
    connect(ActDesdeOInicio, &QAction::triggered, this, [this] { done(8); });
    connect(ActAPartirDoLocalAtualFrente, &QAction::triggered, this, [this] { done(mrOk); });
    connect(ActAPartirDoLocalAtualTras, &QAction::triggered, this, [this] { done(mrRetry); });
    connect(ActCancela, &QAction::triggered, this, [this] { done(mrCancel); });
    int x = 10;
    auto botao = [&](QAction* a, QPushButton*& b, int largura) {
        b = new QPushButton(this);
        b->setGeometry(x, 94, largura, 28);
        x += largura + 8;
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        connect(a, &QAction::changed, b, [a, b] {
            b->setText(a->text());
            b->setToolTip(a->toolTip());
            b->setEnabled(a->isEnabled());
        });
        b->setText(a->text());
        b->setToolTip(a->toolTip());
        b->installEventFilter(this);
    };
    botao(ActDesdeOInicio, BtnDesdeOInicio, 210);
    botao(ActAPartirDoLocalAtualFrente, BtnFrente, 190);
    botao(ActAPartirDoLocalAtualTras, BtnTras, 180);
    botao(ActCancela, BtnCancela, 120);
    ShapeBtnAtivo = new QFrame(this);
    ShapeBtnAtivo->setAttribute(Qt::WA_TransparentForMouseEvents);
    ShapeBtnAtivo->lower();
    connect(EditTextoALocalizar, &QLineEdit::textChanged, this, [this] { habilita(); });
    FixaTamanhoCliente(this, 740, 132);
    ConfiguraAlvo(alPlanilha);
    habilita();
}

TDlgLocalizaTexto* DlgLocalizaTexto() {
    static TDlgLocalizaTexto* d = nullptr;
    if (!d) d = new TDlgLocalizaTexto;
    return d;
}

QString TDlgLocalizaTexto::TextoProcurado() const { return EditTextoALocalizar->text(); }

bool TDlgLocalizaTexto::DistingueMaiusculas() const { return !CbNaoDistinguirMaiusculas->isChecked(); }

void TDlgLocalizaTexto::ConfiguraAlvo(tAlvoLocalizacao Alvo) {
    if (Alvo == alPlanilha) {
        ActDesdeOInicio->setText(QStringLiteral("Desde o início da planilha"));
        ActDesdeOInicio->setToolTip(QStringLiteral("Procurar o texto desde o início da planilha de dados"));
        EditTextoALocalizar->setToolTip(QStringLiteral("Texto que deve ser localizado na planilha de dados"));
    } else {
        ActDesdeOInicio->setText(QStringLiteral("Desde o início do relatório"));
        ActDesdeOInicio->setToolTip(QStringLiteral("Procurar o texto desde o início do documento"));
        EditTextoALocalizar->setToolTip(QStringLiteral("Texto que deve ser localizado no documento"));
    }
}

void TDlgLocalizaTexto::habilita() {
    bool tem = !EditTextoALocalizar->text().isEmpty();
    for (QAction* a : {ActDesdeOInicio, ActAPartirDoLocalAtualFrente, ActAPartirDoLocalAtualTras}) a->setEnabled(tem);
    if (marcado_) marca(marcado_);
}

void TDlgLocalizaTexto::marca(QPushButton* b) {
    marcado_ = b;
    ShapeBtnAtivo->setGeometry(b->geometry().adjusted(-2, -2, 2, 2));
    ShapeBtnAtivo->setStyleSheet(QStringLiteral("border: 2px solid %1;")
                                     .arg(b->isEnabled() ? QStringLiteral("#000000") : QStringLiteral("#C0C0C0")));
    ShapeBtnAtivo->show();
}

void TDlgLocalizaTexto::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    marca(BtnFrente);
}

bool TDlgLocalizaTexto::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress && marcado_) {
        auto* k = static_cast<QKeyEvent*>(e);
        QList<QPushButton*> ordem{BtnDesdeOInicio, BtnFrente, BtnTras, BtnCancela};
        int i = ordem.indexOf(marcado_);
        bool atras = k->key() == Qt::Key_Backtab || k->key() == Qt::Key_Left ||
                     (k->key() == Qt::Key_Tab && (k->modifiers() & Qt::ShiftModifier));
        if (atras || k->key() == Qt::Key_Tab || k->key() == Qt::Key_Right) {
            i = atras ? std::max(0, i - 1) : std::min(3, i + 1);
            marca(ordem[i]);
            ordem[i]->setFocus();
            return true;
        }
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Space) {
            if (marcado_->isEnabled()) marcado_->click();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

bool TDlgLocalizaTexto::LocalizaNoDocumento(QTextEdit* Editor) {
    ConfiguraAlvo(alRelatorio);
    const int r = ExecutaModal(*this);
    if (r == mrCancel) return true;
    if (r == 8) {
        QTextCursor c = Editor->textCursor();
        c.movePosition(QTextCursor::Start);
        Editor->setTextCursor(c);
        return LocalizaAdiante(Editor);
    }
    if (r == mrRetry) return LocalizaAnterior(Editor);
    if (r == mrOk) return LocalizaAdiante(Editor);
    return true;
}

bool TDlgLocalizaTexto::LocalizaAdiante(QTextEdit* Editor) {
    return LocalizaTextoAdiante(Editor, EditTextoALocalizar->text(), CbNaoDistinguirMaiusculas->isChecked());
}

bool TDlgLocalizaTexto::LocalizaAnterior(QTextEdit* Editor) {
    return LocalizaTextoAtras(Editor, EditTextoALocalizar->text(), CbNaoDistinguirMaiusculas->isChecked());
}

// The processor's main window: its own editors laid over a grid cell (date, real, integer, text) and the memo
// panel. A typed character opens the field's editor with that character; leaving the editor stores its value,
// Esc discards it. A text never grows past its column's width, and a value the field refuses is said and left
// unstored, the record keeping what it had.
#include "base/core/Conversoes.h"
#include "base/core/Servicos.h"
#include "base/ui/EditReal.h"
#include "base/ui/Edits.h"
#include "database_processor/core/AreaDeTransferenciaDoKRQ.h"
#include "database_processor/core/EdicaoDeRegistros.h"
#include "database_processor/core/FichasDoKRQ.h"
#include "database_processor/core/VisaoDosRegistros.h"
#include "database_processor/ui/DBPlanilhas.h"
#include "database_processor/ui/TFormKRQ.h"
#include "database_processor/ui/ValorDigitado.h"
#include "database_model/ui/Zq_ctrl.h"
#include "database_model/ui/ZqRotinasJanelas.h"
#include "base/core/QvBase.h"
#include "platform/richtext/Rtf.h"
#include "spreadsheet/ui/ZQ_EditorTabelas.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

namespace {

const char* const PropriedadeDoCampo = "campoDoEditor";

} // namespace

// The memo's keys: Ctrl+Enter and F2 confirm, Esc cancels; leaving the memo confirms. The grid's typing is
// seen here before the grid takes it.
class TFormKRQ::TFiltroDosEditores : public QObject {
public:
    // The window gives its controls with itself: the filter is its own part.
    TFiltroDosEditores(TFormKRQ& janela, const TControlesDoKRQ& Controles)
        : QObject(&janela), j_(janela), c_(Controles) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // The window losing its activation (a notice, another program) or a menu opening is no leaving of the
        // cell's editor, as for the grid's own editor: it stays open with what was typed and takes the focus and
        // the next keys back, and the command chosen stores it or refuses it, once. Stored and closed there, the
        // next key would open a new editor whose text replaces the value.
        if (e->type() == QEvent::FocusOut && (j_.EhEditorDaCelula(o) || o == c_.MemoEdit)) {
            const auto motivo = static_cast<QFocusEvent*>(e)->reason();
            if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason) return true;
        }
        if (o == c_.MemoEdit && e->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(e);
            const auto m = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
            const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
            if ((enter && m == Qt::ControlModifier) || (k->key() == Qt::Key_F2 && m == Qt::NoModifier)) {
                j_.SBMemoConfirmarClick();
                return true;
            }
            if (k->key() == Qt::Key_Escape) {
                j_.SBMemoCancelarClick();
                return true;
            }
        } else if (o == c_.MemoEdit && e->type() == QEvent::FocusOut) {
            if (!c_.PanelMemo->property(PropriedadeDoCampo).toString().isEmpty()) j_.SBMemoConfirmarClick();
        } else if (o == c_.PanelMemo && e->type() == QEvent::Resize) {
            j_.PanelMemoResize();
        } else if (e->type() == QEvent::KeyPress && j_.EhEditorDaCelula(o)) {
            // Tab never reaches an edit's own key handler (it moves the focus first): here it stores the value
            // and goes to the next field, as Enter goes where the grid's Enter goes.
            const auto* k = static_cast<QKeyEvent*>(e);
            // Ctrl+Z is the window's cancel command, which the edit's own undo would hide while the editor is open.
            if (k->matches(QKeySequence::Undo)) {
                j_.CancelaEdicaoDaCelula(static_cast<QWidget*>(o));
                return true;
            }
            if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
            const int tecla = k->key();
            if (tecla == Qt::Key_Tab || tecla == Qt::Key_Backtab) {
                j_.AvancaDoEditorDaCelula(static_cast<QWidget*>(o),
                                          tecla == Qt::Key_Tab && !(k->modifiers() & Qt::ShiftModifier) ? 1 : -1);
                return true;
            }
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                j_.AvancaDoEditorDaCelula(static_cast<QWidget*>(o), 0);
                return true;
            }
        } else if (o == c_.GridDados && e->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(e);
            if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
            const QString t = k->text();
            return !t.isEmpty() && j_.GridDadosKeyPress(t[0]);
        }
        return false;
    }

private:
    TFormKRQ& j_;
    const TControlesDoKRQ& c_;
};

namespace {

QToolButton* botaoDoMemo(QWidget* pai, const char* nome, QStyle::StandardPixmap imagem) {
    auto* b = new QToolButton(pai);
    b->setObjectName(QLatin1String(nome));
    b->setIcon(pai->style()->standardIcon(imagem));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Clicking a button leaves the focus in the memo, so leaving it does not confirm before a cancel.
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(true);
    return b;
}

tTipoData tipoDaData(uint8_t formato) { return formato <= tdMesAno ? tTipoData(formato) : tdDiaMesAno; }

// The memo keeps its lines as the table does, ended by CR LF.
QString memoParaCampo(const QString& texto) {
    QString r = texto;
    return r.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

QString campoParaMemo(const QString& texto) {
    QString r = texto;
    return r.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

} // namespace

void TFormKRQ::criaEditoresDeCelula() {
    EditData = new TEditData(PanelGrid);
    EditData->setObjectName(QStringLiteral("EditData"));
    EditReal = new tEdit_Real(PanelGrid);
    EditReal->setObjectName(QStringLiteral("EditReal"));
    EditReal->DefineMantemVazio(true);
    EditInteiro = new TEditInteiro(PanelGrid);
    EditInteiro->setObjectName(QStringLiteral("EditInteiro"));
    EditTexto = new TEditTexto(PanelGrid);
    EditTexto->setObjectName(QStringLiteral("EditTexto"));
    for (TEditBase* e : std::initializer_list<TEditBase*>{EditData, EditReal, EditInteiro, EditTexto}) {
        e->hide();
        e->setFrame(false);
        e->OnExit() = [this](QWidget* w) { SaiDoEditorDaCelula(w); };
        e->OnKeyDown() = [this](QWidget* w, int& tecla, Qt::KeyboardModifiers shift) { EditKeyDown(w, tecla, shift); };
    }
    PanelMemo = new QWidget(PanelGrid);
    PanelMemo->setObjectName(QStringLiteral("PanelMemo"));
    PanelMemo->setAutoFillBackground(true);
    PanelMemo->hide();
    PanelMemo->resize(300, 120);
    MemoEdit = new QPlainTextEdit(PanelMemo);
    MemoEdit->setObjectName(QStringLiteral("MemoEdit"));
    MemoEdit->setFrameShape(QFrame::NoFrame);
    SBMemoRestaurar = botaoDoMemo(PanelMemo, "SBMemoRestaurar", QStyle::SP_BrowserReload);
    SBMemoCancelar = botaoDoMemo(PanelMemo, "SBMemoCancelar", QStyle::SP_DialogCancelButton);
    SBMemoConfirmar = botaoDoMemo(PanelMemo, "SBMemoConfirmar", QStyle::SP_DialogApplyButton);
    connect(SBMemoRestaurar, &QToolButton::clicked, this, &TFormKRQ::SBMemoRestaurarClick);
    connect(SBMemoCancelar, &QToolButton::clicked, this, &TFormKRQ::SBMemoCancelarClick);
    connect(SBMemoConfirmar, &QToolButton::clicked, this, &TFormKRQ::SBMemoConfirmarClick);
    auto* filtro = new TFiltroDosEditores(*this, *this);
    for (QWidget* e : std::initializer_list<QWidget*>{EditData, EditReal, EditInteiro, EditTexto})
        e->installEventFilter(filtro);
    MemoEdit->installEventFilter(filtro);
    PanelMemo->installEventFilter(filtro);
    GridDados->installEventFilter(filtro);
    connect(GridDados, &TDBPlanilha::BotaoDeEdicao, this, &TFormKRQ::GridDadosEditButtonClick);
    PanelMemoResize();
}

bool TFormKRQ::GridDadosKeyPress(QChar c) {
    if (!TabelaAberta() || DataSource.RegistroAtual() < 0 || c.unicode() <= 27) return false;
    const TDBPlanilhaDados& g = GridDados->Dados();
    const QString campo = g.CampoDaColuna(g.ColunaAtual());
    const int tipo = g.TipoDoCampo(campo);
    if (tipo == teTabelaDeOpcoes && g.OpcoesDoCampo(campo).isEmpty() && CampoTabeladoSemTabela(campo)) return true;
    if (tipo != teMemo && tipo != teData && tipo != teReal && tipo != teInteiro && tipo != teTexto) return false;
    if (!g.EditavelNoLugar(campo)) return true; // a read-only field takes no typing
    AbreEditorDaCelula(QString(c), false);
    return true;
}

void TFormKRQ::GridDadosEditButtonClick() {
    if (!TabelaAberta() || DataSource.RegistroAtual() < 0) return;
    const TDBPlanilhaDados& g = GridDados->Dados();
    const QString campo = g.CampoDaColuna(g.ColunaAtual());
    if (!g.EditavelNoLugar(campo)) return;
    DataSource.Edita();
    const QVariant v = DataSource.Valor(DataSource.RegistroAtual(), campo);
    const int tipo = g.TipoDoCampo(campo);
    AbreEditorDaCelula(
        tipo == teMemo || tipo == teTexto ? TDBPlanilhaDados::TextoDoCampo(v) : g.TextoDaCelula(campo, v), true);
}

void TFormKRQ::AbreEditorDaCelula(const QString& texto, bool selecionaTudo) {
    const TDBPlanilhaDados& g = GridDados->Dados();
    const QString campo = g.CampoDaColuna(g.ColunaAtual());
    const TCampoParadox* def = DataSource.Campo(campo);
    if (!def) return;
    const int tipo = g.TipoDoCampo(campo);
    QWidget* editor = nullptr;
    switch (tipo) {
    case teData:
        EditData->DefineTipoData(tipoDaData(g.FormatoDataDoCampo(campo)));
        EditData->setInputMask(MascaraDoEditorDeData(g.FormatoDataDoCampo(campo)));
        editor = EditData;
        break;
    case teReal:
        EditReal->DefineCasasDecimais(g.CasasDecimaisDoCampo(campo));
        EditReal->DefinePontosDeMilhar(g.PontosMilharDoCampo(campo));
        editor = EditReal;
        break;
    case teInteiro:
        EditInteiro->DefinePontosDeMilhar(g.PontosMilharDoCampo(campo));
        editor = EditInteiro;
        break;
    case teTexto:
        // The table refuses a text wider than its column: typing stops there.
        EditTexto->DefineLimiteDeCaracteres(def->Tipo == TTipoCampoParadox::Alfa ? def->Tamanho : 32767);
        editor = EditTexto;
        break;
    case teMemo: editor = PanelMemo; break;
    default: return;
    }
    const TFonteDaGrade fonte = g.FonteDeDadosDoCampo(campo);
    QWidget* alvo = editor == PanelMemo ? static_cast<QWidget*>(MemoEdit) : editor;
    alvo->setFont(fonte.Fonte);
    QPalette p = alvo->palette();
    p.setColor(QPalette::Text, fonte.Cor);
    p.setColor(QPalette::Base, g.FundoDaCelula(campo));
    alvo->setPalette(p);
    const int altura = GridDados->AlturaDaLinha();
    if (editor == PanelMemo) {
        const int alturaDoPainel = std::max(PanelMemo->height(), 120);
        PanelMemo->resize(PanelMemo->width(), alturaDoPainel);
        GridDados->PosicionaEditorExterno(PanelMemo);
        // Near the grid's bottom the panel opens upwards.
        const QRect grade(GridDados->mapTo(PanelGrid, QPoint(0, 0)), GridDados->size());
        if (PanelMemo->geometry().bottom() > grade.bottom())
            PanelMemo->move(PanelMemo->x(), PanelMemo->y() + altura - alturaDoPainel + 1);
        MemoEdit->setPlainText(campoParaMemo(texto));
        MemoEdit->moveCursor(selecionaTudo ? QTextCursor::Start : QTextCursor::End);
        if (selecionaTudo) MemoEdit->selectAll();
    } else {
        editor->resize(editor->width(), altura);
        GridDados->PosicionaEditorExterno(editor);
        editor->resize(editor->width(), altura);
        auto* e = static_cast<TEditBase*>(editor);
        e->setText(texto);
        if (selecionaTudo)
            e->selectAll();
        else
            e->setCursorPosition(int(texto.size()));
    }
    editor->setProperty(PropriedadeDoCampo, campo);
    editor->show();
    editor->raise();
    alvo->setFocus();
}

bool TFormKRQ::EhEditorDaCelula(const QObject* o) const {
    return o && (o == EditData || o == EditReal || o == EditInteiro || o == EditTexto);
}

bool TFormKRQ::SaiDoEditorDaCelula(QWidget* editor) {
    const QString campo = editor->property(PropriedadeDoCampo).toString();
    if (!campo.isEmpty() && TabelaAberta() && DataSource.RegistroAtual() >= 0) {
        if (const TCampoParadox* def = DataSource.Campo(campo)) {
            QVariant valor;
            int forma = 0;
            if (!ValorDigitado(*static_cast<QLineEdit*>(editor), *def, valor, forma)) {
                // The editor stays over its cell with what was typed; nothing is stored. The message takes the
                // focus for a moment: that is no leaving.
                if (!avisandoRecusa_) {
                    avisandoRecusa_ = true;
                    Servicos().MensagemDlg(AvisoDeValorRecusado(GridDados->Dados().TituloDoCampo(campo), *def, forma),
                                           mtWarning, mbOK);
                    avisandoRecusa_ = false;
                    QTimer::singleShot(0, editor, [editor] {
                        if (editor->isVisible()) editor->setFocus();
                    });
                }
                return false;
            }
            // Cleared first: hiding the editor takes its focus and would store the value a second time.
            editor->setProperty(PropriedadeDoCampo, QString());
            DataSource.Edita();
            DataSource.DefineValor(def->Nome, valor);
        }
    }
    editor->setProperty(PropriedadeDoCampo, QString());
    GridDados->EscondeEditorExterno(editor);
    GridDados->setFocus();
    GridDados->InvalidaLinha(DataSource.RegistroAtual());
    return true;
}

QWidget* TFormKRQ::editorDaCelulaAberto() const {
    for (QWidget* e : std::initializer_list<QWidget*>{EditData, EditReal, EditInteiro, EditTexto})
        if (e->isVisible() && !e->property(PropriedadeDoCampo).toString().isEmpty()) return e;
    return nullptr;
}

void TFormKRQ::AvancaDoEditorDaCelula(QWidget* editor, int para) {
    if (!SaiDoEditorDaCelula(editor)) return;
    if (para == 0)
        GridDados->TeclaEnter(true);
    else
        GridDados->TeclaTab(para > 0);
}

void TFormKRQ::DescartaEditorDaCelula(QWidget* editor) {
    editor->setProperty(PropriedadeDoCampo, QString());
    editor->hide();
    GridDados->setFocus();
}

void TFormKRQ::CancelaEdicaoDaCelula(QWidget* editor) {
    // A record being inserted stays, as the command leaves it; only what the editor holds goes.
    if (DataSource.Estado() == TConjuntoDeDados::Insercao)
        DescartaEditorDaCelula(editor);
    else
        ActCancelaAlteracoesExecute();
}

void TFormKRQ::SBMemoConfirmarClick() {
    const QString campo = PanelMemo->property(PropriedadeDoCampo).toString();
    PanelMemo->setProperty(PropriedadeDoCampo, QString());
    if (!campo.isEmpty() && TabelaAberta() && DataSource.RegistroAtual() >= 0) {
        DataSource.Edita();
        DataSource.DefineValor(campo, memoParaCampo(MemoEdit->toPlainText()));
    }
    GridDados->EscondeEditorExterno(PanelMemo);
    GridDados->setFocus();
}

void TFormKRQ::SBMemoCancelarClick() {
    SBMemoRestaurarClick();
    PanelMemo->setProperty(PropriedadeDoCampo, QString());
    PanelMemo->hide();
    GridDados->setFocus();
}

void TFormKRQ::SBMemoRestaurarClick() {
    const QString campo = PanelMemo->property(PropriedadeDoCampo).toString();
    if (campo.isEmpty() || DataSource.RegistroAtual() < 0) return;
    MemoEdit->setPlainText(
        campoParaMemo(TDBPlanilhaDados::TextoDoCampo(DataSource.Valor(DataSource.RegistroAtual(), campo))));
}

void TFormKRQ::PanelMemoResize() {
    struct Botao {
        QToolButton* b;
        const char* legenda;
        int largura;
    };
    Botao botoes[] = {
        {SBMemoRestaurar, "Restaurar", 80}, {SBMemoCancelar, "Cancelar", 75}, {SBMemoConfirmar, "Confirmar", 85}};
    for (Botao& b : botoes) b.b->setText(QLatin1String(b.legenda));
    // Too narrow for the three: they lose their captions one at a time, Restaurar first.
    for (Botao& b : botoes) {
        if (PanelMemo->width() >= botoes[0].largura + botoes[1].largura + botoes[2].largura) break;
        b.b->setText(QString());
        b.largura = 22;
    }
    const int altura = 22;
    const int base = PanelMemo->height() - altura;
    MemoEdit->setGeometry(0, 0, PanelMemo->width(), std::max(0, base));
    int x = PanelMemo->width();
    for (int i = 2; i >= 0; --i) {
        x -= botoes[i].largura;
        botoes[i].b->setGeometry(x, base, botoes[i].largura, altura);
        x -= 1;
    }
}

bool TFormKRQ::CampoTabeladoSemTabela(const QString& campo) {
    TDBPlanilhaDados& g = GridDados->Dados();
    // The panel is found by its title: the field's title up to its first line break, at most 40 characters.
    const QString titulo =
        g.TituloDoCampo(campo).section(QLatin1Char('\r'), 0, 0).section(QLatin1Char('\n'), 0, 0).left(40);
    TPainelSelecaoTabela* painel = nullptr;
    for (TPainel* p : PaineisDaArea(AreaDasFichas))
        if (p->Titulo() && p->Titulo()->text() == titulo) painel = qobject_cast<TPainelSelecaoTabela*>(p);
    if (!painel) return false;
    auto rtf = [](const QString& t) { return QString::fromLatin1(EscapaTextoRtf(t)); };
    const QString marca = QStringLiteral("{\\b [xx_CAMPO_xx]}");
    const QString texto =
        QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Tahoma;}}\\pard\\f0\\fs20 ") +
        rtf(QStringLiteral("O campo ")) + marca + rtf(QStringLiteral(" não pode ser preenchido nem alterado.")) +
        QStringLiteral("\\par\\par ") + rtf(QStringLiteral("O campo ")) + marca +
        rtf(QStringLiteral(" está bloqueado porque usa a tabela ")) + marca +
        rtf(QStringLiteral(", que não existe ou não foi encontrada entre as tabelas do K.R.Q. Vivo.")) +
        QStringLiteral("\\par\\par ") + rtf(QStringLiteral("É necessário criar esta tabela. Deseja criar a tabela ")) +
        marca + rtf(QStringLiteral(" agora?")) + QStringLiteral("\\par }");
    const int r = Servicos().Mensagem(PedidoMensagemFormatada(
        QStringLiteral(" Campo tabelado usa uma tabela não encontrada"), texto, 760, 2,
        {QStringLiteral("Sim, criar tabela"), QStringLiteral("Não criar tabela agora (campo permanecerá bloqueado)"),
         QStringLiteral("Cancelar")},
        0, {mrYes, mrNo, mrCancel}, false,
        {painel->Titulo()->text(), painel->Titulo()->text(), painel->NomeTabela(), painel->NomeTabela()}));
    if (r != mrYes) return true;
    TFTabelasParaVariaveis editor(Tabelas(), IniPrincipal, this);
    QString nome = painel->NomeTabela();
    int tipoDaTabela = painel->Dicotomica() ? 2 : 1;
    TListaDeTextos opcoes;
    if (!EscolheTabela(editor, Tabelas(), nome, tipoDaTabela, opcoes)) return true;
    painel->DefineNomeTabela(nome);
    painel->DefineOpcoes(opcoes);
    painel->AjustaComponentes();
    QStringList textos;
    for (const TItemDeLista& o : opcoes) textos << o.Texto;
    LiberaObjetosValor(opcoes);
    g.DefineOpcoesDoCampo(campo, textos);
    return true;
}

/*
 * Lets the user clone the open database and follows the copy while it runs. ClonaBancoDeDados
 * first checks the data file and its structure, then fills the form through Prepara and shows it
 * modally. Each change of name or option ends in atualizaInformacoes, which refreshes the summary
 * and decides whether the clone may be asked for. On confirmation the options are saved and
 * CriaClone hands the request to TClonagem, which reports back through the form's own Estado,
 * Progresso, RegistroCopiado and Interrompido. executando_ blocks leaving during the copy, and
 * interromper_ carries the user's wish to stop.
 */
#include "database_model/ui/ZQClonarBancoAtual.h"

#include "base/core/Servicos.h"
#include "base/ui/RTFDialogs.h"
#include "base/ui/ServicosJanelas.h"
#include "database_model/core/RotinasDosBancos.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/ZqServicos.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// QColor::name() gives the "#rrggbb" form, so pure red becomes "color: #ff0000;".
QString corCss(const QColor& c) { return QStringLiteral("color: ") + c.name() + QLatin1Char(';'); }
} // namespace

// Builds the controls and wires them, but loads no data: estrutura_ stays null until Prepara, and
// the methods that need it test for that. The saved options are read later, in showEvent.
TFClonaBancoAtual::TFClonaBancoAtual(TCustomIniFile& configuracao, bool gerador, QWidget* pai)
    : QDialog(pai), configuracao_(configuracao), gerador_(gerador) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    const QString programa = gerador ? QStringLiteral("Q.L.M.") : QStringLiteral("K.R.Q.");
    auto* raiz = new QVBoxLayout(this);

    auto* grupoNomes = new QGroupBox(QStringLiteral("  Características do banco de dados clone  "), this);
    auto* fn = new QFormLayout(grupoNomes);
    EditNovoNome = new QLineEdit(grupoNomes);
    EditNomeArquivo = new QLineEdit(grupoNomes);
    // The filter lets eventFilter drop forbidden characters before the edit receives them.
    EditNomeArquivo->installEventFilter(this);
    CkNomeAutomatico = new QCheckBox(QStringLiteral("Criar nome automaticamente"), grupoNomes);
    MemoDescricao = new QPlainTextEdit(QStringLiteral("Clone do banco de dados "), grupoNomes);
    MemoDescricao->setFixedHeight(70);
    auto* la = new QHBoxLayout;
    la->addWidget(EditNomeArquivo);
    la->addWidget(CkNomeAutomatico);
    fn->addRow(QStringLiteral("Nome do novo banco de dados:"), EditNovoNome);
    fn->addRow(QStringLiteral("Nome do arquivo"), la);
    LAlertaNome = new QLabel(grupoNomes);
    LAlertaNome->setStyleSheet(QStringLiteral("color: red;"));
    LAlertaNome->setWordWrap(true);
    LAlertaNome->hide();
    fn->addRow(QString(), LAlertaNome);
    fn->addRow(QStringLiteral("Descrição do banco de dados\n( opcional, conteúdo livre )"), MemoDescricao);
    EditNovoNome->setToolTip(QStringLiteral("Nome com que o banco de dados clone será conhecido no ") + programa);
    raiz->addWidget(grupoNomes);

    auto* grupoDados = new QGroupBox(QStringLiteral(" Dados a copiar  "), this);
    auto* gd = new QVBoxLayout(grupoDados);
    // Makes one choice as a radio button followed by a bold label, since a button cannot set part
    // of its text in bold. The references store both pointers in the form's own members. The label
    // gets the event filter so that a click on it also chooses the option. All the radio buttons
    // have grupoDados as parent, which is what makes Qt keep them mutually exclusive.
    auto opcao = [&](const QString& botao, const QString& rotulo, QRadioButton*& rb, QLabel*& l) {
        auto* linha = new QHBoxLayout;
        rb = new QRadioButton(botao, grupoDados);
        l = new QLabel(rotulo, grupoDados);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->installEventFilter(this);
        linha->addWidget(rb);
        linha->addWidget(l);
        linha->addStretch();
        gd->addLayout(linha);
    };
    opcao(QStringLiteral("Criar banco de dados clone com"), QStringLiteral("todos os dados"), RbTodosOsDados,
          LTodosOsDados);
    opcao(QStringLiteral("Criar banco de dados clone"), QStringLiteral("sem dados"), RbSemDados, LSemDados);
    opcao(QStringLiteral("Criar banco de dados clone com "), QStringLiteral("parte dos dados"), RbParteDosDados,
          LParteDosDados);
    CkCamposVisiveis =
        new QCheckBox(QStringLiteral("Incluir só os dados de campos visíveis na planilha de dados"), grupoDados);
    CkRegistrosVisiveis =
        new QCheckBox(QStringLiteral("Incluir só registros selecionados (visíveis na planilha de dados)"), grupoDados);
    gd->addWidget(CkCamposVisiveis);
    gd->addWidget(CkRegistrosVisiveis);
    raiz->addWidget(grupoDados);
    if (gerador) {
        // The generator has no data grid to take part of the data from.
        for (QWidget* w :
             std::initializer_list<QWidget*>{RbParteDosDados, LParteDosDados, CkCamposVisiveis, CkRegistrosVisiveis})
            w->hide();
    }

    auto* grupoInfo = new QGroupBox(QStringLiteral("  Informações do banco de dados clone a criar   "), this);
    auto* gi = new QFormLayout(grupoInfo);
    LInfoNome = new QLabel(grupoInfo);
    LInfoArquivo = new QLabel(grupoInfo);
    LInfoRegistros = new QLabel(grupoInfo);
    LInfoCampos = new QLabel(grupoInfo);
    LInfoCampos->setWordWrap(true);
    LModo = new QLabel(grupoInfo);
    gi->addRow(QStringLiteral("Nome:"), LInfoNome);
    gi->addRow(QStringLiteral("Arquivo:"), LInfoArquivo);
    gi->addRow(QStringLiteral("Número de registros a copiar:"), LInfoRegistros);
    gi->addRow(QStringLiteral("Número de campos a copiar:"), LInfoCampos);
    gi->addRow(LModo);
    raiz->addWidget(grupoInfo);

    LEstado = new QLabel(QStringLiteral("Aguardando..."), this);
    auto* moldura = new QFrame(this);
    moldura->setFrameShape(QFrame::Box);
    // The frame leaves a margin of 2 pixels around a bar of up to 100: 2 + 100 + 2 = 104 wide and
    // 2 + 10 + 2 = 14 high. Progresso can therefore use the percentage directly as the bar's width
    // in pixels; change these sizes together.
    moldura->setFixedSize(104, 14);
    BarraProgresso = new QFrame(moldura);
    BarraProgresso->setStyleSheet(QStringLiteral("background-color: navy;"));
    BarraProgresso->setGeometry(2, 2, 0, 10);
    LPercentual = new QLabel(this);
    LRegistro = new QLabel(this);
    auto* lp = new QHBoxLayout;
    lp->addWidget(LEstado, 1);
    lp->addWidget(moldura);
    lp->addWidget(LPercentual);
    lp->addWidget(LRegistro);
    raiz->addLayout(lp);

    ActCriaClone = new QAction(QStringLiteral("Criar clone do banco de dados"), this);
    ActCancela = new QAction(QStringLiteral("Cancelar"), this);
    ActInterrompe = new QAction(QStringLiteral("Interromper clonagem"), this);
    BtnCriaClone = new QPushButton(ActCriaClone->text(), this);
    BtnCancela = new QPushButton(ActCancela->text(), this);
    BtnInterrompe = new QPushButton(ActInterrompe->text(), this);
    auto* lb = new QHBoxLayout;
    lb->addStretch();
    lb->addWidget(BtnCriaClone);
    lb->addWidget(BtnCancela);
    lb->addWidget(BtnInterrompe);
    raiz->addLayout(lb);
    BtnInterrompe->hide();
    connect(BtnCriaClone, &QPushButton::clicked, ActCriaClone, &QAction::trigger);
    connect(BtnCancela, &QPushButton::clicked, ActCancela, &QAction::trigger);
    connect(BtnInterrompe, &QPushButton::clicked, ActInterrompe, &QAction::trigger);
    connect(ActCriaClone, &QAction::triggered, this, [this] { confirma(); });
    connect(ActCancela, &QAction::triggered, this, [this] {
        // During a copy the request is ignored, because the form must outlive the TClonagem that
        // reports to it.
        if (!executando_) done(mrCancel);
    });
    // Only raises the flag. The copy learns of it when it next calls Interrompido, so the form
    // stays open until CriaClone returns.
    connect(ActInterrompe, &QAction::triggered, this, [this] { interromper_ = true; });
    for (QRadioButton* rb : {RbTodosOsDados, RbSemDados, RbParteDosDados})
        connect(rb, &QRadioButton::toggled, this, [this](bool marcado) {
            // A change of option emits toggled twice, for the button switched off and for the one
            // switched on. Reacting to the second alone runs SelecionaModo once per change.
            if (marcado) SelecionaModo();
        });
    for (QCheckBox* c : {CkCamposVisiveis, CkRegistrosVisiveis})
        connect(c, &QCheckBox::toggled, this, [this] { SelecionaModo(); });
    connect(EditNovoNome, &QLineEdit::textChanged, this, [this] { nomeMudou(); });
    connect(EditNomeArquivo, &QLineEdit::textChanged, this, [this] { atualizaInformacoes(); });
    // Switching the automatic name on replaces whatever file name was typed; switching it off
    // keeps the last automatic name as a starting point for editing.
    connect(CkNomeAutomatico, &QCheckBox::toggled, this, [this] {
        EditNomeArquivo->setEnabled(!CkNomeAutomatico->isChecked());
        nomeMudou();
    });
    EditNovoNome->clear();
    EditNomeArquivo->clear();
    setFixedWidth(620);
}

// Serves two kinds of watched control: it filters the keys of the file name edit and turns clicks
// on the option labels into choices. Returning true swallows the event; everything else goes on to
// QDialog.
bool TFClonaBancoAtual::eventFilter(QObject* o, QEvent* e) {
    if (o == EditNomeArquivo && e->type() == QEvent::KeyPress) {
        // Keys that produce no text, such as the arrows, have an empty string here and pass
        // through.
        const QString t = static_cast<QKeyEvent*>(e)->text();
        // Typed characters outside the allowed set, the blank and control keys (Backspace too) are discarded.
        if (!t.isEmpty() &&
            (t[0] == QLatin1Char(' ') || t[0].category() == QChar::Other_Control || !CaractereDeNomePermitido(t[0])))
            return true;
    }
    // The press is not swallowed. setChecked emits toggled when the option really changes, and
    // that leads to SelecionaModo.
    if (e->type() == QEvent::MouseButtonPress) {
        if (o == LTodosOsDados)
            RbTodosOsDados->setChecked(true);
        else if (o == LSemDados)
            RbSemDados->setChecked(true);
        else if (o == LParteDosDados)
            RbParteDosDados->setChecked(true);
    }
    return QDialog::eventFilter(o, e);
}

// Must run before the form is shown. The structure and the grid are kept as pointers, so both must
// live as long as the form uses them; the counts are copied.
void TFClonaBancoAtual::Prepara(TEstrutBancoDeDados& estrutura, const TConjuntoDaGrade* grade,
                                const TContagemDeCampos& arquivo, const TContagemDeCampos& daGrade) {
    // These members are set before the edits are touched, because setText and setChecked may emit
    // signals that reach atualizaInformacoes, which reads them.
    estrutura_ = &estrutura;
    grade_ = grade;
    arquivo_ = arquivo;
    daGrade_ = daGrade;
    EditNovoNome->setText(NomePropostoParaClone(estrutura.Registro, estrutura.Cabecalho.NomeBanco));
    CkNomeAutomatico->setChecked(true);
    MemoDescricao->setPlainText(DescricaoInicialDoClone(estrutura.Cabecalho.NomeBanco, estrutura.Cabecalho.Comentarios)
                                    .join(QLatin1Char('\n')));
    // Called explicitly because Qt emits no textChanged or toggled when the value stays the same,
    // for example when the form is prepared twice for one database. The summary must still follow
    // the new structure and counts.
    nomeMudou();
}

// Restores the saved options when the form appears. If the settings hold more than one data
// option, no data wins over part of the data, and all the data is the fallback.
void TFClonaBancoAtual::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    const TOpcoesDeClone o = LeOpcoesDeClone(configuracao_, gerador_);
    {
        // Without the blockers each check box would run SelecionaModo on its own, while the radio
        // button still shows the earlier choice.
        const QSignalBlocker b1(CkCamposVisiveis), b2(CkRegistrosVisiveis);
        CkCamposVisiveis->setChecked(o.SoCamposVisiveis);
        CkRegistrosVisiveis->setChecked(o.SoRegistrosVisiveis);
    }
    (o.SemDados ? RbSemDados : o.ParteDosDados ? RbParteDosDados : RbTodosOsDados)->setChecked(true);
    mostraBotoesNormais(true);
    // Needed even after setChecked: a radio button that was already checked emits nothing, and the
    // signals of the check boxes were blocked.
    SelecionaModo();
}

// Derives modo_ from the controls and then brings colours, enabled states and summary into line
// with it. With part of the data and both boxes checked, modo_ is mcParteDosDados +
// mcCamposVisiveis + mcRegistrosVisiveis; with neither box it is mcParteDosDados alone.
void TFClonaBancoAtual::SelecionaModo() {
    // In the generator this is false even if the hidden button is checked, so the mode falls back
    // to all the data.
    const bool parte = RbParteDosDados->isChecked() && !gerador_;
    if (RbSemDados->isChecked())
        modo_ = mcSemDados;
    else if (parte)
        modo_ = mcParteDosDados + (CkCamposVisiveis->isChecked() ? mcCamposVisiveis : 0) +
                (CkRegistrosVisiveis->isChecked() ? mcRegistrosVisiveis : 0);
    else
        modo_ = mcTodosOsDados;
    // The boxes are disabled outside the partial mode but keep their checks, so the user's choice
    // comes back on returning to it.
    for (QCheckBox* c : {CkCamposVisiveis, CkRegistrosVisiveis}) {
        c->setEnabled(parte);
        c->setStyleSheet(parte ? QStringLiteral("color: navy;") : QStringLiteral("color: silver;"));
    }
    for (auto [rb, l] : {std::pair{RbTodosOsDados, LTodosOsDados}, std::pair{RbSemDados, LSemDados},
                         std::pair{RbParteDosDados, LParteDosDados}})
        l->setStyleSheet(rb->isChecked() ? QStringLiteral("background-color: #ffffc0;") : QString());
    atualizaInformacoes();
}

// Brings the file name and the summary up to date with the database name, and runs for a change of
// the automatic option too.
void TFClonaBancoAtual::nomeMudou() {
    LInfoNome->setText(EditNovoNome->text());
    if (CkNomeAutomatico->isChecked()) EditNomeArquivo->setText(ArquivoAutomaticoDoClone(EditNovoNome->text()));
    EditNomeArquivo->setEnabled(!CkNomeAutomatico->isChecked());
    // Setting the file name above may already have refreshed the summary through textChanged. This
    // call covers a manual file name, or an automatic one that came out the same, where no signal
    // is emitted.
    atualizaInformacoes();
}

// The single place where the summary, the warning and the right to create the clone are worked
// out, from modo_, the two names and the counts. It runs at each change of the names, so it must
// stay cheap, and it may run before Prepara, with estrutura_ null.
void TFClonaBancoAtual::atualizaInformacoes() {
    const TTextosDoModo t = TextosDoModo(modo_);
    setWindowTitle(t.Titulo);
    LModo->setText(QString(t.Rotulo).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    LModo->setStyleSheet(corCss(t.Cor));
    // Partial mode with neither box checked leaves nothing out, so it falls into the last text,
    // the one for an identical copy.
    LModo->setToolTip(modo_ == mcSemDados ? QStringLiteral("O clone terá todos os campos e nenhum registro.")
                      : (modo_ & mcParteDosDados) && modo_ != mcParteDosDados
                          ? QStringLiteral("O clone terá só o que a planilha de dados mostra.")
                          : QStringLiteral("O clone será uma cópia idêntica, exceto pela coluna de número de registro, "
                                           "que é numerada novamente."));
    LInfoArquivo->setText(EditNomeArquivo->text());
    // The names are checked only when both are filled in. While one is missing there is no
    // warning, but creation stays disabled.
    const bool completo = !EditNovoNome->text().isEmpty() && !EditNomeArquivo->text().isEmpty();
    // A name or a data file another database has is said at once, before the user confirms a clone that would be
    // refused.
    QString problema;
    if (completo && estrutura_) {
        // Only the names are filled in, as the check is about them; the full request is put
        // together in CriaClone. An empty answer means the names can be used.
        TPedidoDeClone p;
        p.NomeNovo = EditNovoNome->text();
        p.ArquivoNovo = EditNomeArquivo->text();
        problema = ConfereNomesDoClone(*estrutura_, p);
    }
    LAlertaNome->setText(QString(problema).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // isVisibleTo asks whether the label would show if the dialog were shown. isVisible would be
    // false for any child of a dialog not yet on screen, and the comparison would then go wrong
    // during Prepara. The dialog is resized only when the warning appears or goes, not at each
    // key.
    if (LAlertaNome->isVisibleTo(this) != !problema.isEmpty()) {
        LAlertaNome->setVisible(!problema.isEmpty());
        // The dialog takes the height its contents need, also back once the warning goes: the room it gave the
        // warning would otherwise stay, shared out between the fields. The layouts are measured again at once,
        // not at their next turn, so the height taken is the one without the warning.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        adjustSize();
    }
    // The action and the button are separate objects, so both are set. confirma relies on the
    // action's state.
    ActCriaClone->setEnabled(completo && problema.isEmpty());
    BtnCriaClone->setEnabled(completo && problema.isEmpty());
    LInfoRegistros->setText(DescricaoDosRegistros(modo_, arquivo_, daGrade_));
    LInfoCampos->setText(DescricaoDosCampos(modo_, arquivo_, daGrade_));
}

// Swaps the create and cancel buttons for the interrupt button and back. Passing false belongs to
// a copy under way.
void TFClonaBancoAtual::mostraBotoesNormais(bool normais) {
    BtnCriaClone->setVisible(normais);
    BtnCancela->setVisible(normais);
    BtnInterrompe->setVisible(!normais);
    ActInterrompe->setEnabled(!normais);
    BtnInterrompe->setEnabled(!normais);
}

// One of the reports TClonagem makes to the form during the copy.
void TFClonaBancoAtual::Estado(const QString& texto) { LEstado->setText(texto); }

// Values outside 0 to 100 are limited first, so 130 gives a full bar of 100 pixels and "100%".
// Below 10 a space goes before the sign: "7 %" but "42%".
void TFClonaBancoAtual::Progresso(int p) {
    p = std::clamp(p, 0, 100);
    BarraProgresso->resize(p, BarraProgresso->height());
    LPercentual->setText(QString::number(p) + (p < 10 ? QStringLiteral(" %") : QStringLiteral("%")));
}

void TFClonaBancoAtual::RegistroCopiado(const QString& texto) { LRegistro->setText(texto); }

// Messages are processed before the flag is read, so a click already waiting on the interrupt
// button counts in this very answer. Other user events can arrive here too, in the middle of the
// copy, which is why leaving and confirming test executando_.
bool TFClonaBancoAtual::Interrompido() {
    Servicos().ProcessaMensagens();
    return interromper_;
}

// Runs the copy for the names, mode and description on the form and returns the result of
// TClonagem. It returns -100 at once when Prepara has not been called.
int TFClonaBancoAtual::CriaClone() {
    if (!estrutura_) return -100;
    // Clears a stop requested in an earlier attempt, which would otherwise end this one at its
    // first question.
    interromper_ = false;
    executando_ = true;
    mostraBotoesNormais(false);
    TClonagem clonagem(*estrutura_, *this);
    TPedidoDeClone p;
    p.NomeNovo = EditNovoNome->text();
    p.ArquivoNovo = EditNomeArquivo->text();
    p.Modo = modo_;
    const QString d = MemoDescricao->toPlainText();
    // Splitting an empty text would give a list with one empty line; an empty description must
    // give an empty list. "a\nb" gives two lines.
    p.Descricao = d.isEmpty() ? QStringList() : d.split(QLatin1Char('\n'));
    p.Grade = grade_;
    const int r = clonagem.CriaClone(p);
    // A failure is explained only when TClonagem left a text. executando_ is still true here and
    // drops after the message, so the form cannot be dismissed beneath it.
    if (r == -100 && !clonagem.Erro().isEmpty())
        MensagemDoBanco(QStringLiteral("Não foi possível criar o banco de dados clone:\r\n") + clonagem.Erro(),
                        mtError);
    ActInterrompe->setEnabled(false);
    mostraBotoesNormais(true);
    executando_ = false;
    return r;
}

// Asks for confirmation, saves the options and makes the clone. The first test also stops a second
// start while a copy is processing messages.
void TFClonaBancoAtual::confirma() {
    if (executando_ || !estrutura_ || !ActCriaClone->isEnabled()) return;
    const QString nome = estrutura_->Cabecalho.NomeBanco;
    const int resposta = Servicos().Mensagem(PedidoMensagemFormatada(
        QStringLiteral(" Clonagem do banco de dados ") + nome, TextoDaConfirmacaoDoClone(modo_), 850, tiPergunta,
        {QStringLiteral("Sim, fazer clonagem"), QStringLiteral("Não clonar. Vou alterar modo de clonagem"),
         QStringLiteral(" Cancelar ")},
        0, {mrYes, mrNo, mrCancel}, false, {nome, EditNovoNome->text(), nome, nome}));
    if (resposta == mrNo) {
        done(mrCancel);
        return;
    }
    if (resposta != mrYes) return; // the form stays open
    // The options are saved before the copy starts, so they are remembered even if it fails or is
    // interrupted. The check boxes are stored as they stand, also when the mode does not use them.
    TOpcoesDeClone o;
    o.SemDados = RbSemDados->isChecked();
    o.ParteDosDados = RbParteDosDados->isChecked();
    o.TodosOsDados = !o.SemDados && !o.ParteDosDados;
    o.SoCamposVisiveis = CkCamposVisiveis->isChecked();
    o.SoRegistrosVisiveis = CkRegistrosVisiveis->isChecked();
    o.NomeAutomatico = CkNomeAutomatico->isChecked();
    GravaOpcoesDeClone(configuracao_, o);
    const int r = CriaClone();
    // The clone's name is recorded only on success, and ClonaBancoDeDados reads it after the form
    // closes. Interruption and failure close the form with their own codes; any other result
    // leaves it open for another try.
    if (r == mrYes) {
        nomeDoClone_ = EditNovoNome->text();
        done(mrYes);
    } else if (r == mrAbort || r == -100) {
        done(r);
    }
}

void TFClonaBancoAtual::closeEvent(QCloseEvent* e) {
    // A clone under way is ended only by "Interromper clonagem".
    if (executando_)
        e->ignore();
    else
        QDialog::closeEvent(e);
}

// Esc reaches the dialog through reject and not through closeEvent, so the same guard is needed
// here. mrCancel replaces Qt's Rejected, whose value 0 would look to the caller like a form that
// was never shown.
void TFClonaBancoAtual::reject() {
    if (!executando_) done(mrCancel);
}

// The entry point. nomeNovo is cleared first, so it holds a name only when the result is mrYes.
int ClonaBancoDeDados(TFClonaBancoAtual& form, TEstrutBancoDeDados& e, const TConjuntoDaGrade* grade,
                      QString& nomeNovo) {
    nomeNovo.clear();
    const QString db = LocalizaArquivo(e.DiretorioDeDados + e.Cabecalho.ArquivoDados);
    // An empty file name would leave just the folder's path, so it is tested by itself; isFile
    // also turns down a folder.
    if (e.Cabecalho.ArquivoDados.isEmpty() || !QFileInfo(db).isFile()) {
        const QString texto =
            QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Tahoma;}}\\pard\\f0\\fs22 ") +
            TextoEmRtf(QStringLiteral("O arquivo principal do banco de dados \"")) + QStringLiteral("[xx_CAMPO_xx]") +
            TextoEmRtf(QStringLiteral("\", não foi encontrado ou não foi possível acessá-lo.")) +
            QStringLiteral("\\par\\pard\\sb114 ") + TextoEmRtf(QStringLiteral("O nome do arquivo \"")) +
            QStringLiteral("[xx_CAMPO_xx]") + TextoEmRtf(QStringLiteral("\"  e deveria estar na pasta \"")) +
            QStringLiteral("[xx_CAMPO_xx]") + TextoEmRtf(QStringLiteral("\" .")) +
            QStringLiteral("\\par\\pard\\sb114 ") +
            TextoEmRtf(QStringLiteral(
                "Verifique se há alguma restrição de acesso à pasta antes de fazer uma nova tentativa de "
                "clonagem do banco de dados.")) +
            QStringLiteral("\\par}");
        // The values replace the [xx_CAMPO_xx] markers in order: database name, file name, folder.
        // Keep the list in step with the text.
        Servicos().Mensagem(
            PedidoMensagemFormatada(QStringLiteral(" Problemas acessando arquivo ") + e.Cabecalho.ArquivoDados, texto,
                                    820, tiErro, {QStringLiteral(" Fechar esta mensagem ")}, 0, {mrOk}, false,
                                    {e.Cabecalho.NomeBanco, e.Cabecalho.ArquivoDados, e.DiretorioDeDados}));
        return 0;
    }
    const TContagemDeCampos arquivo = ContaCamposDoArquivo(db, e.TabelaAberta);
    // Without a grid the file's counts stand in for the grid's, so the form always has both sets.
    const TContagemDeCampos daGrade = grade ? ContaCamposDaPlanilha(*grade) : arquivo;
    // A result of 7 from either count means an inconsistent structure, and the form is not shown.
    if (arquivo.Resultado == 7 || daGrade.Resultado == 7) {
        const QString texto =
            QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Tahoma;}}\\pard\\f0\\fs22 ") +
            TextoEmRtf(QStringLiteral("Durante a conferência da estrutura do banco de dados \"")) +
            QStringLiteral("[xx_CAMPO_xx]") +
            TextoEmRtf(
                QStringLiteral("\", foi encontrada uma inconsistência que pode prejudicar o acesso aos dados.")) +
            QStringLiteral("\\par\\pard\\sb114 ") +
            TextoEmRtf(
                QStringLiteral("Não será possível fazer a clonagem com o banco de dados contendo este problema.")) +
            QStringLiteral("\\par\\pard\\sb114 ") +
            TextoEmRtf(
                QStringLiteral("Execute a ambulância do Q.L.M. neste banco de dados para corrigir a inconsistência e "
                               "permitir que a clonagem seja feita.")) +
            QStringLiteral("\\par}");
        Servicos().Mensagem(PedidoMensagemFormatada(
            QStringLiteral(" Inconsistência na estrutura dos dados do ") + e.Cabecalho.NomeBanco, texto, 800, tiErro,
            {QStringLiteral(" Fechar esta mensagem ")}, 0, {mrOk}, false, {e.Cabecalho.NomeBanco}));
        return 0;
    }
    // The form must be filled before it is shown, since showEvent already computes the summary
    // from these values.
    form.Prepara(e, grade, arquivo, daGrade);
    const int r = ExecutaModal(form);
    if (r == mrYes) nomeNovo = form.NomeDoClone();
    return r;
}

/*
 * Builds the two modal option dialogs of the special copy and paste, each loading its choices from
 * the ini when made and handing them back through Opcoes(). The helpers at the top lay out
 * captioned groups and the button row, so both dialogs share one look and one keyboard behaviour.
 * Confirming writes the current choices to the ini and ends with mrYes; any other way out ends
 * with mrCancel and writes nothing. Neither dialog moves data itself: the caller reads Opcoes()
 * after the answer. A null ini is accepted, and then the option structs' own defaults are shown
 * and nothing is stored.
 */
#include "spreadsheet/ui/QvCopiaColaEspecial.h"

#include "base/core/Servicos.h"
#include "base/ui/BaseJanelas.h"
#include "platform/ini/TIniFile.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The group gets its vertical layout here because controle() adds to g->layout() without testing
// it. Adding the box to the main layout also puts it in the dialog's widget tree, which then owns
// it.
QGroupBox* grupo(QVBoxLayout* principal, const QString& titulo) {
    auto* g = new QGroupBox(titulo);
    g->setLayout(new QVBoxLayout);
    principal->addWidget(g);
    return g;
}

// T must be constructible from a caption alone, which holds for the check boxes, radio buttons and
// labels made with it. The control becomes a child of the group box, and that parent is what makes
// radio buttons exclude each other within one group and not across groups.
template <class T> T* controle(QGroupBox* g, const QString& legenda, const QString& dica = {}) {
    auto* c = new T(legenda);
    if (!dica.isEmpty()) c->setToolTip(dica);
    g->layout()->addWidget(c);
    return c;
}

// Enter confirms and Esc cancels through the dialog's two actions and their buttons.
void botoes(QDialog* d, QVBoxLayout* principal, QAction* confirma, QAction* cancela, QPushButton*& btnConfirma,
            QPushButton*& btnCancela) {
    // Qt tells the main Enter key (Key_Return) from the keypad's (Key_Enter), so both are listed.
    confirma->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    cancela->setShortcut(QKeySequence(Qt::Key_Escape));
    // An action's shortcut works only when the action belongs to a widget. Without these two calls
    // the buttons would still work, but the keys would do nothing.
    d->addAction(confirma);
    d->addAction(cancela);
    auto* linha = new QHBoxLayout;
    linha->addStretch();
    // The captions are copied from the actions, so the actions must have their text before this is
    // called. The pointers are references to the dialog's own fields, which are filled here.
    btnConfirma = new QPushButton(confirma->text());
    btnCancela = new QPushButton(cancela->text());
    // QDialog would otherwise choose an auto-default button to answer Enter, and a focused
    // Cancelar could take it. With this off, Enter is left to the confirm shortcut.
    btnConfirma->setAutoDefault(false);
    btnCancela->setAutoDefault(false);
    // A click goes through the action, so mouse and keyboard end in the same handler, connected
    // once on the action by each constructor.
    QObject::connect(btnConfirma, &QPushButton::clicked, confirma, &QAction::trigger);
    QObject::connect(btnCancela, &QPushButton::clicked, cancela, &QAction::trigger);
    linha->addWidget(btnConfirma);
    linha->addWidget(btnCancela);
    principal->addLayout(linha);
}

} // namespace

// ---- copy ---------------------------------------------------------------------------------------------------

TDlgCopyEspecializado::TDlgCopyEspecializado(TCustomIniFile* ini, QWidget* pai) : QDialog(pai), ini_(ini) {
    setObjectName(QStringLiteral("DlgCopyEspecializado"));
    setWindowTitle(QStringLiteral("Copiar especializado"));
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(new QLabel(QStringLiteral("Opções para cópia especializada :")));

    // Shared by the qualitative and dichotomic groups, which offer the same conversion but are
    // stored as two separate options.
    const QString dicaSimbolico = QStringLiteral("Serão copiados os valores numéricos equivalentes dos dados "
                                                 "preenchidos nas células");
    const QString converteSimbolico = QStringLiteral("Converter simbólicos para valor numérico correspondente");
    CBCopyConverterSimbolicoQualitativasParaNumerico = controle<QCheckBox>(
        grupo(principal, QStringLiteral("Variáveis qualitativas")), converteSimbolico, dicaSimbolico);
    CBCopyConverterSimbolicoDicotomicasParaNumerico = controle<QCheckBox>(
        grupo(principal, QStringLiteral("Variáveis dicotômicas")), converteSimbolico, dicaSimbolico);

    QGroupBox* datas = grupo(principal, QStringLiteral("Variáveis tipo Data"));
    CBCopyConverterDatasParaNumericoOrvan = controle<QCheckBox>(
        datas, QStringLiteral("Converter para valor numérico equivalente (formato Orvan)"),
        QStringLiteral("Os valores da data serão convertidos para o valor numérico correspondente à data  no "
                       "formato Orvan"));
    // A label used as a plain explanation under the option; the returned pointer is not kept
    // because nothing changes it later.
    controle<QLabel>(datas, QStringLiteral("Formato Orvan: número de dias entre data de referência e a data "
                                           "preenchida na célula"));
    CBCopyConverterDatasParaNumericoExcell = controle<QCheckBox>(
        datas, QStringLiteral("Converter para valor numérico equivalente (formato Excel)"),
        QStringLiteral("Os valores da data serão convertidos para o valor numérico correspondente à data no "
                       "formato Microsoft Excel"));
    controle<QLabel>(datas, QStringLiteral("Formato Excel: número de dias entre a data preenchida na célula e "
                                           "01/01/1900"));
    // One date form at most; both may stay unchecked.
    connect(CBCopyConverterDatasParaNumericoOrvan, &QCheckBox::toggled, this, [this](bool marcado) {
        if (marcado) CBCopyConverterDatasParaNumericoExcell->setChecked(false);
    });
    // The pair cannot loop. With Orvan checked, checking Excel unchecks Orvan, whose own
    // toggled(false) then finds marcado false and does nothing.
    connect(CBCopyConverterDatasParaNumericoExcell, &QCheckBox::toggled, this, [this](bool marcado) {
        if (marcado) CBCopyConverterDatasParaNumericoOrvan->setChecked(false);
    });

    CBCopyCelulasEmBrancoValemZero = controle<QCheckBox>(
        grupo(principal, QStringLiteral("Variáveis numéricas")),
        QStringLiteral("Converter células em branco para valor zero"),
        QStringLiteral(" Quando a célula na planilha do Orvan Vivo estiver em branco e for uma variável numérica, "
                       "\r\n será colocado o valor 0 (zero) nos dados que serão colocados na área de transferência. "
                       "\r\n Se não estiver marcada, não será colocado nenhum valor nos dados da área de "
                       "transferência. "));

    QGroupBox* planilha = grupo(principal, QStringLiteral("Planilha"));
    CBincluiDadosVariavel = controle<QCheckBox>(
        planilha, QStringLiteral("Incluir na cópia os nomes das variáveis"),
        QStringLiteral(" Inclui os nomes das variáveis nos dados que serão colocados na área de transferência   "));
    CBIncluiIndicesLinha = controle<QCheckBox>(
        planilha, QStringLiteral("Incluir na cópia os índices das linhas"),
        QStringLiteral(" Inclui a coluna de índices nos dados que serão colocados na área de transferência   "));
    CBnaoCopiarAmostragemNaoUsada = controle<QCheckBox>(
        planilha, QStringLiteral("Não copiar amostragens marcadas como \"não usadas\""),
        QStringLiteral(" Faz com que não sejam incluídos os elementos de amostra marcados como \"não usadas\" nos "
                       "dados que serão  \r\n colocados na área de transferência, mesmo que elas estejam contidas "
                       "nas células selecionadas  "));
    CBnaoCopiarVariavelNaoUsada = controle<QCheckBox>(
        planilha, QStringLiteral("Não copiar variáveis marcadas como \"não usadas\""),
        QStringLiteral(" Faz com que não sejam incluídas as variáveis marcadas como \"não usadas\" nos dados que "
                       "serão  \r\n colocados na área de transferência, mesmo que elas estejam contidas nas "
                       "células selecionadas  "));

    ActionCopiar = new QAction(QStringLiteral("Copiar"), this);
    ActionCancelar = new QAction(QStringLiteral("Cancelar"), this);
    // Runs after both actions exist, since it reads their captions and sets SBCopiaEspecializado
    // and SBCancelar.
    botoes(this, principal, ActionCopiar, ActionCancelar, SBCopiaEspecializado, SBCancelar);
    connect(ActionCopiar, &QAction::triggered, this, &TDlgCopyEspecializado::copiar);
    connect(ActionCancelar, &QAction::triggered, this, [this] { done(mrCancel); });

    // Starts from the struct's defaults; with no ini these are what the user sees.
    tOpcoesCopiaEspecial o;
    if (ini_) o.Le(*ini_);
    CBCopyConverterSimbolicoQualitativasParaNumerico->setChecked(o.QualitativasParaNumero);
    CBCopyConverterSimbolicoDicotomicasParaNumerico->setChecked(o.DicotomicasParaNumero);
    // The exclusion handlers are already connected, so the order of these two lines decides a
    // stored conflict. If both date options were read as true, Orvan is checked first and then
    // unchecked when Excel is set, leaving Excel.
    CBCopyConverterDatasParaNumericoOrvan->setChecked(o.DatasFormatoOrvan);
    CBCopyConverterDatasParaNumericoExcell->setChecked(o.DatasFormatoExcel);
    CBCopyCelulasEmBrancoValemZero->setChecked(o.BrancoValeZero);
    CBincluiDadosVariavel->setChecked(o.IncluiNomesDasVariaveis);
    CBIncluiIndicesLinha->setChecked(o.IncluiIndicesDasLinhas);
    CBnaoCopiarAmostragemNaoUsada->setChecked(o.OmiteAmostragensNaoUsadas);
    CBnaoCopiarVariavelNaoUsada->setChecked(o.OmiteVariaveisNaoUsadas);
    FixaTamanhoCliente(this, 525, 465);
}

// Reads the controls directly, so it gives the present choices whether the dialog is open or
// already answered, saved or not. Each field must mirror the constructor's loading, or a choice
// would be stored under one option and shown under another.
tOpcoesCopiaEspecial TDlgCopyEspecializado::Opcoes() const {
    tOpcoesCopiaEspecial o;
    o.QualitativasParaNumero = CBCopyConverterSimbolicoQualitativasParaNumerico->isChecked();
    o.DicotomicasParaNumero = CBCopyConverterSimbolicoDicotomicasParaNumerico->isChecked();
    o.DatasFormatoOrvan = CBCopyConverterDatasParaNumericoOrvan->isChecked();
    o.DatasFormatoExcel = CBCopyConverterDatasParaNumericoExcell->isChecked();
    o.BrancoValeZero = CBCopyCelulasEmBrancoValemZero->isChecked();
    o.IncluiNomesDasVariaveis = CBincluiDadosVariavel->isChecked();
    o.IncluiIndicesDasLinhas = CBIncluiIndicesLinha->isChecked();
    o.OmiteAmostragensNaoUsadas = CBnaoCopiarAmostragemNaoUsada->isChecked();
    o.OmiteVariaveisNaoUsadas = CBnaoCopiarVariavelNaoUsada->isChecked();
    return o;
}

// QDialog sends Esc and the close button here. Ending with done(mrCancel) gives the caller one
// code to test for every way of leaving without confirming.
void TDlgCopyEspecializado::reject() { done(mrCancel); }

// The choices are stored before the dialog closes, and only on this path, so a cancelled change is
// not found in the ini next time. The copying itself is left to whoever receives mrYes.
void TDlgCopyEspecializado::copiar() {
    if (ini_) {
        Opcoes().Grava(*ini_);
        // Called once, after the whole set of options has been written.
        ini_->UpdateFile();
    }
    done(mrYes);
}

// ---- paste --------------------------------------------------------------------------------------------------

TDlgColarEspecializado::TDlgColarEspecializado(TCustomIniFile* ini, QWidget* pai) : QDialog(pai), ini_(ini) {
    setObjectName(QStringLiteral("DlgColarEspecializado"));
    setWindowTitle(QStringLiteral("Colar especializado"));
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(new QLabel(QStringLiteral("Opções para colar especializado :")));

    // These captions serve both the dichotomic and the qualitative group; only the tool tips
    // differ, because the first compares with 1 and 0 and the second with the values of the
    // variable's table.
    const QString maisProximo = QStringLiteral("Converter para valor mais próximo");
    const QString superior = QStringLiteral("Converter para valor igual ou superior mais próximo");
    const QString inferior = QStringLiteral("Converter para valor igual ou inferior mais próximo");

    // Each group box holds its own set of radio buttons, so one choice per group can be checked at
    // the same time.
    QGroupBox* dic = grupo(principal, QStringLiteral(" Variáveis dicotômicas    "));
    RBConverterDicotomicaMaisProxima = controle<QRadioButton>(
        dic, maisProximo,
        QStringLiteral(" Colar como a primeira opção da tabela dicotômica usada por aquela variável os valores "
                       "colados \r\n próximos a 1 (um) e como a segunda opção da tabela os valores colados próximos "
                       "a 0 (zero) "));
    // Go by the caption when pairing this control with a stored value: here the name with Menor
    // carries the "igual ou superior" choice, while in the qualitative group the name with Maior
    // does. The lists in this constructor and in Opcoes() follow the captions.
    RBConverterDicotomicaMenorMaisProxima = controle<QRadioButton>(
        dic, superior,
        QStringLiteral(" Colar como a primeira opção da tabela dicotômica usada por aquela variável os valores "
                       "colados \r\n iguais ou superiores a 1 (um) e como a segunda opção os valores colados iguais "
                       "ou superiores a 0 (zero) "));
    RBConverterDicotomicaMaiorMaisProxima = controle<QRadioButton>(
        dic, inferior,
        QStringLiteral(" Colar como a primeira opção da tabela dicotômica usada por aquela variável os valores "
                       "colados \r\n iguais ou inferiores a 1 (um) e como a segunda opção os valores colados iguais "
                       "ou inferiores a 0 (zero) "));
    RBConverterDicotomicasExata = controle<QRadioButton>(
        dic, QStringLiteral("Converter apenas valor exato"),
        QStringLiteral(" Colar apenas se o valor colado for 1 (um) ou 0 (zero), que corresponderão respectivamente  "
                       "\r\n à primeira opção e à segunda opção da tabela dicotômica usada por aquela variável "));

    QGroupBox* qua = grupo(principal, QStringLiteral(" Variáveis qualitativas    "));
    RBConverterQualitativasMaisProximo = controle<QRadioButton>(
        qua, maisProximo,
        QStringLiteral("Converter o valor colado para a opção qualitativa que tiver valor mais próximo \r\n "
                       "na tabela usada por aquela variável "));
    RBConverterQualitativasMaiorMaisProximo = controle<QRadioButton>(
        qua, superior,
        QStringLiteral("Converter o valor colado para a opção qualitativa que tiver valor \r\n mais próximo "
                       "igual ou superior na tabela usada por aquela variável "));
    RBConverterQualitativasMenorMaisProximo = controle<QRadioButton>(
        qua, inferior,
        QStringLiteral("Converter o valor colado para a opção qualitativa que tiver valor \r\n mais próximo "
                       "igual ou inferior na tabela usada por aquela variável "));
    RBConverterQualitativasExatas = controle<QRadioButton>(
        qua, QStringLiteral("Converter apenas o valor exato"),
        QStringLiteral(" Colar apenas se o valor numérico corresponder exatamente ao valor de uma das \r\n opções "
                       "qualitativas da tabela usada por aquela variável "));

    QGroupBox* dat = grupo(principal, QStringLiteral(" Variáveis tipo data  "));
    RBDataFormatoOrvan = controle<QRadioButton>(
        dat, QStringLiteral("Converter números pelo formato Orvan"),
        QStringLiteral(" Converter a data usando formatação Orvan (valor numérico  = dias até a data de referência "
                       "informada na descrição da variável)"));
    RBDataFormatoExcell =
        controle<QRadioButton>(dat, QStringLiteral("Converter números pelo formato Excel"),
                               QStringLiteral(" Converter a data usando formatação Excel (valor 0 = 1/1/1900)"));

    CBPasteCelulasEmBrancoValemZero = controle<QCheckBox>(
        grupo(principal, QStringLiteral(" Variáveis Numéricas ")), QStringLiteral("Colar valores em branco como zero "),
        QStringLiteral(" Colar valores em branco como valor zero nas variáveis numéricas. Se esta opção estiver "
                       "desmarcada, \r\n valores colados em branco deixarão as células da planilha do Orvan Vivo "
                       "vazias "));

    ActionColar = new QAction(QStringLiteral("Colar"), this);
    ActionCancelar = new QAction(QStringLiteral("Cancelar"), this);
    // The same button row as in the copy dialog, here filling SBColar and SBCancelar.
    botoes(this, principal, ActionColar, ActionCancelar, SBColar, SBCancelar);
    connect(ActionColar, &QAction::triggered, this, &TDlgColarEspecializado::colar);
    connect(ActionCancelar, &QAction::triggered, this, [this] { done(mrCancel); });

    tOpcoesColaEspecial o;
    if (ini_) o.Le(*ini_);
    // Checks the button whose value equals the stored choice. For mcIgualOuSuperior the first
    // button gets false, the second true and the rest false. A stored value that matches no entry
    // leaves the whole group unchecked, which Opcoes() reports as mcNenhum.
    auto marca = [](int escolha, std::initializer_list<std::pair<int, QRadioButton*>> botoes) {
        for (const auto& [valor, botao] : botoes) botao->setChecked(valor == escolha);
    };
    marca(o.Dicotomicas, {{mcMaisProximo, RBConverterDicotomicaMaisProxima},
                          {mcIgualOuSuperior, RBConverterDicotomicaMenorMaisProxima},
                          {mcIgualOuInferior, RBConverterDicotomicaMaiorMaisProxima},
                          {mcExato, RBConverterDicotomicasExata}});
    marca(o.Qualitativas, {{mcMaisProximo, RBConverterQualitativasMaisProximo},
                           {mcIgualOuSuperior, RBConverterQualitativasMaiorMaisProximo},
                           {mcIgualOuInferior, RBConverterQualitativasMenorMaisProximo},
                           {mcExato, RBConverterQualitativasExatas}});
    // The date group has two values of its own, fdOrvan and fdExcel, but goes through the same
    // matching.
    marca(o.Datas, {{fdOrvan, RBDataFormatoOrvan}, {fdExcel, RBDataFormatoExcell}});
    CBPasteCelulasEmBrancoValemZero->setChecked(o.BrancoValeZero);
    FixaTamanhoCliente(this, 470, 410);
}

tOpcoesColaEspecial TDlgColarEspecializado::Opcoes() const {
    // The inverse of marca in the constructor: it returns the value paired with the first checked
    // button, and since a group allows one checked button the order of the list does not affect
    // the result.
    auto escolha = [](std::initializer_list<std::pair<int, QRadioButton*>> botoes) {
        for (const auto& [valor, botao] : botoes)
            if (botao->isChecked()) return valor;
        // The cast to int is needed because the lambda's return type is deduced and must agree
        // with the int returned inside the loop.
        return int(mcNenhum);
    };
    tOpcoesColaEspecial o;
    // These pairs must stay the same as those given to marca. If one list were changed alone, a
    // saved choice would come back as a different button the next time the dialog is made.
    o.Dicotomicas = escolha({{mcMaisProximo, RBConverterDicotomicaMaisProxima},
                             {mcIgualOuSuperior, RBConverterDicotomicaMenorMaisProxima},
                             {mcIgualOuInferior, RBConverterDicotomicaMaiorMaisProxima},
                             {mcExato, RBConverterDicotomicasExata}});
    o.Qualitativas = escolha({{mcMaisProximo, RBConverterQualitativasMaisProximo},
                              {mcIgualOuSuperior, RBConverterQualitativasMaiorMaisProximo},
                              {mcIgualOuInferior, RBConverterQualitativasMenorMaisProximo},
                              {mcExato, RBConverterQualitativasExatas}});
    o.Datas = escolha({{fdOrvan, RBDataFormatoOrvan}, {fdExcel, RBDataFormatoExcell}});
    o.BrancoValeZero = CBPasteCelulasEmBrancoValemZero->isChecked();
    return o;
}

// As in the copy dialog, leaving by Esc or the close button gives mrCancel and stores nothing.
void TDlgColarEspecializado::reject() { done(mrCancel); }

// Stores the choices and then answers mrYes; the caller does the pasting with what Opcoes()
// returns.
void TDlgColarEspecializado::colar() {
    if (ini_) {
        Opcoes().Grava(*ini_);
        ini_->UpdateFile();
    }
    done(mrYes);
}

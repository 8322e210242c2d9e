/*
 * Builds a tab of Qt controls for report options and ties them to a tOpcoesRelatorio held by
 * reference. The constructor creates the widgets and connects them, and Mostra is the separate
 * step that fills them with values. A change, whether made by the user or by Mostra, travels
 * through the control's signal to a lambda that stores the value and then runs the callback. Two
 * tables of member pointers drive both connecting and loading, while the radio pair is handled by
 * hand.
 */
#include "report/ui/QVConfiguraRelatorioOpcoes.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <array>

namespace {
using C = tPaginaOpcoesGerais::tControles;
using O = tOpcoesRelatorio;

// The array size must match the rows: an extra row does not compile, but a size raised without its
// row leaves null member pointers, which liga and Mostra would then dereference.
constexpr std::array<tPaginaOpcoesGerais::tCaixa, 9> caixas{{
    {&C::CBColocarPontosDeMilhar, &O::ColocarPontosDeMilhar},
    {&C::CBNaoLimitarMantissa, &O::NaoLimitarMantissa},
    {&C::CBCompletarDecimais, &O::CompletarDecimais},
    {&C::CBNaoLimitarDecimais, &O::NaoLimitarDecimais},
    {&C::CBNumeracaoIgualATodos, &O::NumeracaoIgualATodos},
    {&C::CBAlinhamentoIgualATodos, &O::AlinhamentoIgualATodos},
    {&C::CBAtributosIgualATodos, &O::AtributosIgualATodos},
    {&C::CBManterTituloJuntoAoTexto, &O::ManterTituloJuntoAoTexto},
    {&C::CBNewItemNewPage, &O::NovoItemNovaPagina},
}};

constexpr std::array<tPaginaOpcoesGerais::tNumero, 3> numeros{{
    {&C::EdtNumDigitos, &O::NumDigitos},
    {&C::EdtNumDecimais, &O::NumDecimais},
    {&C::EdtNumLinhasEntreItens, &O::NumLinhasEntreItens},
}};
} // namespace

std::span<const tPaginaOpcoesGerais::tCaixa> tPaginaOpcoesGerais::Caixas() { return caixas; }
std::span<const tPaginaOpcoesGerais::tNumero> tPaginaOpcoesGerais::Numeros() { return numeros; }

// Opcoes is kept by reference and Alterou is called without a check for an empty function, so the
// caller must pass a callable one.
tPaginaOpcoesGerais::tPaginaOpcoesGerais(QWidget* Aba, tOpcoesRelatorio& Opcoes, std::function<void()> Alterou)
    : opcoes_(Opcoes), alterou_(std::move(Alterou)) {
    monta(Aba);
    // Connecting comes last because liga needs the created widgets, and because setRange(3, 9) in
    // monta lifts the digits box from its initial 0 to 3, a change that would otherwise be written
    // into the options.
    liga();
}

// Widgets created without a parent get one when their layout is attached, so Qt's object tree
// under Aba owns them all and c_ only points at them. Aba should arrive without a layout of its
// own.
void tPaginaOpcoesGerais::monta(QWidget* Aba) {
    auto* l = new QVBoxLayout(Aba);
    c_.GBFormatoNumerico = new QGroupBox(QStringLiteral(" Formato dos números "), Aba);
    auto* g = new QGridLayout(c_.GBFormatoNumerico);
    c_.EdtNumDigitos = new QSpinBox;
    c_.EdtNumDigitos->setRange(3, 9);
    c_.EdtNumDecimais = new QSpinBox;
    c_.EdtNumDecimais->setRange(0, 9);
    c_.CBColocarPontosDeMilhar = new QCheckBox(QStringLiteral("Colocar pontos de milhar"));
    c_.CBNaoLimitarMantissa = new QCheckBox(QStringLiteral("Não converter para notação científica"));
    c_.CBCompletarDecimais = new QCheckBox(QStringLiteral("Completar casas decimais com zeros"));
    c_.CBNaoLimitarDecimais = new QCheckBox(QStringLiteral("Não limitar número de decimais"));
    g->addWidget(new QLabel(QStringLiteral("Número máximo de dígitos significativos")), 0, 0);
    g->addWidget(c_.EdtNumDigitos, 0, 1);
    g->addWidget(c_.CBNaoLimitarMantissa, 1, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Número de casas decimais dos resultados")), 2, 0);
    g->addWidget(c_.EdtNumDecimais, 2, 1);
    g->addWidget(c_.CBCompletarDecimais, 3, 0, 1, 2);
    g->addWidget(c_.CBNaoLimitarDecimais, 4, 0, 1, 2);
    g->addWidget(c_.CBColocarPontosDeMilhar, 5, 0, 1, 2);
    // The two radio buttons share this box as parent, which makes them mutually exclusive:
    // checking one unchecks the other.
    auto* unidade = new QGroupBox(QStringLiteral(" Modo de apresentar valores unitários "));
    auto* lu = new QVBoxLayout(unidade);
    c_.RB_Um_Uma = new QRadioButton(QStringLiteral("Usar \"um\" ou \"uma\""));
    c_.RBSempre1 = new QRadioButton(QStringLiteral("Usar sempre o algarismo 1"));
    lu->addWidget(c_.RB_Um_Uma);
    lu->addWidget(c_.RBSempre1);
    g->addWidget(unidade, 6, 0, 1, 2);
    l->addWidget(c_.GBFormatoNumerico);

    c_.GBTitulos = new QGroupBox(QStringLiteral(" Títulos dos itens "), Aba);
    auto* lt = new QVBoxLayout(c_.GBTitulos);
    c_.CBNumeracaoIgualATodos = new QCheckBox(QStringLiteral("Mesma numeração de título para todos os itens"));
    c_.CBAlinhamentoIgualATodos = new QCheckBox(QStringLiteral("Mesmo alinhamento de título para todos os itens"));
    c_.CBAtributosIgualATodos = new QCheckBox(QStringLiteral("Mesmos atributos de título para todos os itens"));
    c_.CBManterTituloJuntoAoTexto = new QCheckBox(QStringLiteral("Manter título junto ao texto do item"));
    for (QWidget* w :
         {static_cast<QWidget*>(c_.CBNumeracaoIgualATodos), static_cast<QWidget*>(c_.CBAlinhamentoIgualATodos),
          static_cast<QWidget*>(c_.CBAtributosIgualATodos), static_cast<QWidget*>(c_.CBManterTituloJuntoAoTexto)})
        lt->addWidget(w);
    l->addWidget(c_.GBTitulos);

    c_.GBSeparacao = new QGroupBox(QStringLiteral(" Separação entre itens "), Aba);
    auto* ls = new QHBoxLayout(c_.GBSeparacao);
    c_.CBNewItemNewPage = new QCheckBox(QStringLiteral("Cada item em nova página"));
    c_.LabelAddLinha1 = new QLabel(QStringLiteral("Adicionar"));
    c_.EdtNumLinhasEntreItens = new QSpinBox;
    c_.EdtNumLinhasEntreItens->setRange(0, 20);
    c_.LabelAddLinha2 = new QLabel(QStringLiteral("linhas em branco entre os itens"));
    ls->addWidget(c_.CBNewItemNewPage);
    ls->addSpacing(20);
    ls->addWidget(c_.LabelAddLinha1);
    ls->addWidget(c_.EdtNumLinhasEntreItens);
    ls->addWidget(c_.LabelAddLinha2);
    ls->addStretch(1);
    l->addWidget(c_.GBSeparacao);
    l->addStretch(1);
}

// The lambdas capture this, so the page must stay alive and in place while its controls can still
// signal. Each connection ends with its control.
void tPaginaOpcoesGerais::liga() {
    for (const auto& n : numeros)
        QObject::connect(c_.*n.Numero, &QSpinBox::valueChanged, c_.*n.Numero, [this, campo = n.Campo](int v) {
            opcoes_.*campo = v;
            alterou_();
        });
    for (const auto& x : caixas)
        QObject::connect(c_.*x.Caixa, &QCheckBox::toggled, c_.*x.Caixa, [this, campo = x.Campo](bool v) {
            opcoes_.*campo = v;
            alterou_();
        });
    // A second connection on this box, made after the table's one, so the option is already stored
    // and the callback has run when the blank-line controls change state.
    QObject::connect(c_.CBNewItemNewPage, &QCheckBox::toggled, c_.CBNewItemNewPage, [this](bool v) {
        // Blank lines between items mean nothing when each item starts a page.
        for (QWidget* w : {static_cast<QWidget*>(c_.EdtNumLinhasEntreItens), static_cast<QWidget*>(c_.LabelAddLinha1),
                           static_cast<QWidget*>(c_.LabelAddLinha2)})
            w->setEnabled(!v);
    });
    // One connection serves both buttons: choosing RBSempre1 unchecks RB_Um_Uma, which fires here
    // with false.
    QObject::connect(c_.RB_Um_Uma, &QRadioButton::toggled, c_.RB_Um_Uma, [this](bool v) {
        opcoes_.UmUma = v;
        alterou_();
    });
}

// Qt signals only real changes, so the callback runs once for each option whose control changes,
// possibly several times in one load. Spin boxes clamp: 12 digits shows as 9, and if the box held
// 3 before, 9 is what gets stored.
void tPaginaOpcoesGerais::Mostra(const tOpcoesRelatorio& Opcoes) {
    for (const auto& n : numeros) (c_.*n.Numero)->setValue(Opcoes.*n.Campo);
    for (const auto& x : caixas) (c_.*x.Caixa)->setChecked(Opcoes.*x.Campo);
    (Opcoes.UmUma ? c_.RB_Um_Uma : c_.RBSempre1)->setChecked(true);
}

// Disabling a group disables its children without losing their own state, so blank-line controls
// switched off by the new-page box stay off when the group is enabled again.
void tPaginaOpcoesGerais::DefineEditavel(bool Editavel) {
    for (QWidget* w : {static_cast<QWidget*>(c_.GBFormatoNumerico), static_cast<QWidget*>(c_.GBTitulos),
                       static_cast<QWidget*>(c_.GBSeparacao)})
        w->setEnabled(Editavel);
}

// Answers from the box, not the options; before the first Mostra it is unchecked and gives false.
bool tPaginaOpcoesGerais::NumeracaoIgualATodos() const { return c_.CBNumeracaoIgualATodos->isChecked(); }
bool tPaginaOpcoesGerais::AlinhamentoIgualATodos() const { return c_.CBAlinhamentoIgualATodos->isChecked(); }
bool tPaginaOpcoesGerais::AtributosIgualATodos() const { return c_.CBAtributosIgualATodos->isChecked(); }

#include "spreadsheet/ui/QvCnfLayOutPlanilha.h"

#include "base/core/Servicos.h"
#include "base/ui/BaseJanelas.h"
#include "base/ui/CombosFonte.h"
#include "spreadsheet/ui/Selection_Controls.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

TFonte TDlgConfLayOut::PadraoDados;
TFonte TDlgConfLayOut::PadraoTitulos;
TFonte TDlgConfLayOut::PadraoIndices;

namespace {

const QColor CorJanela(255, 255, 255);
const QColor CorFaceDeBotao(240, 240, 240);
const QColor CorEntornoPadrao(128, 128, 128);

QIcon amostraDeCor(const QColor& c) {
    QPixmap p(28, 14);
    p.fill(c);
    QPainter(&p).drawRect(0, 0, 27, 13);
    return QIcon(p);
}

// A colour button: shows its colour and asks a new one through the program's modal entry point.
QToolButton* botaoDeCor(QWidget* pai, const QString& dica, std::function<QColor()> atual,
                        std::function<void(const QColor&)> escolhida) {
    auto* b = new QToolButton(pai);
    b->setToolTip(dica);
    b->setIconSize(QSize(28, 14));
    QObject::connect(b, &QToolButton::clicked, pai, [pai, atual, escolhida] {
        QColorDialog dlg(atual(), pai);
        if (Servicos().ExecutaModal(dlg) == QDialog::Accepted) escolhida(dlg.currentColor());
    });
    return b;
}

QAction* acaoDeEstilo(QDialog* d, QHBoxLayout* fila, const QString& texto, const QString& dica) {
    auto* a = new QAction(texto, d);
    a->setToolTip(dica);
    a->setStatusTip(dica);
    auto* b = new QToolButton(d);
    b->setDefaultAction(a);
    fila->addWidget(b);
    return a;
}

} // namespace

TDlgConfLayOut::TDlgConfLayOut(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("DlgConfLayOut"));
    setWindowTitle(QStringLiteral("Aspecto da planilha"));
    auto* raiz = new QHBoxLayout(this);

    auto* fontes = new QVBoxLayout;
    PageFontes = new QTabBar(this);
    PageFontes->addTab(QStringLiteral(" Títulos"));
    PageFontes->addTab(QStringLiteral(" Índices "));
    PageFontes->addTab(QStringLiteral(" Dados "));
    fontes->addWidget(PageFontes);
    LabelQualFonte = new QLabel(this);
    fontes->addWidget(LabelQualFonte);
    auto* nomes = new QHBoxLayout;
    ComboBoxNomes = new QComboBox(this);
    ComboBoxNomes->setToolTip(QStringLiteral("Escolha a fonte para ser usada na região da planilha"));
    ComboFontSizes = new QComboBox(this);
    ComboFontSizes->setToolTip(QStringLiteral("Informe o tamanho da fonte selecionada"));
    nomes->addWidget(ComboBoxNomes, 1);
    nomes->addWidget(ComboFontSizes);
    fontes->addLayout(nomes);
    auto* estilos = new QHBoxLayout;
    ActFonteNormal =
        acaoDeEstilo(this, estilos, QStringLiteral("N"), QStringLiteral("Colocar a fonte sem estilos especiais"));
    ActFonteNegrito = acaoDeEstilo(this, estilos, QStringLiteral("B"),
                                   QStringLiteral("Colocar ou retirar o negrito da fonte selecionada"));
    ActFonteItalico = acaoDeEstilo(this, estilos, QStringLiteral("I"),
                                   QStringLiteral("Colocar ou retirar itálico da fonte selecionada"));
    ActFonteSublinhado = acaoDeEstilo(this, estilos, QStringLiteral("S"),
                                      QStringLiteral("Colocar ou retirar o sublinhado da fonte selecionada"));
    ActFonteRiscado = acaoDeEstilo(this, estilos, QStringLiteral("R"),
                                   QStringLiteral("Colocar ou retirar o riscado da fonte selecionada"));
    for (QAction* a : {ActFonteNegrito, ActFonteItalico, ActFonteSublinhado, ActFonteRiscado}) a->setCheckable(true);
    LabelQualCor = new QLabel(this);
    estilos->addWidget(LabelQualCor);
    ColorPickerFonte = botaoDeCor(
        this, QStringLiteral("Selecione a cor para a fonte do item escolhido"),
        [this] { return CorParaQColor(FonteAtual->Cor); }, [this](const QColor& c) { DefineCorDaFonte(c); });
    estilos->addWidget(ColorPickerFonte);
    fontes->addLayout(estilos);
    fontes->addStretch(1);
    raiz->addLayout(fontes, 1);

    auto* direita = new QVBoxLayout;
    auto* cores = new QGroupBox(QStringLiteral(" Cores de fundo da planilha "), this);
    auto* fc = new QHBoxLayout(cores);
    RBCorTitulos = new QRadioButton(QStringLiteral("Títulos"), cores);
    RBCorTitulos->setToolTip(QStringLiteral("Marque para selecionar a cor de fundo dos títulos da planilha"));
    RBCorDados = new QRadioButton(QStringLiteral("Dados"), cores);
    RBCorDados->setToolTip(QStringLiteral("Marque para selecionar a cor de fundo dos dados da planilha"));
    RBCorFundo = new QRadioButton(QStringLiteral("Fundo"), cores);
    RBCorFundo->setToolTip(QStringLiteral("Marque para selecionar a cor de fundo da tela "));
    SelecaoDeCorFundo = botaoDeCor(
        this, QStringLiteral("Selecione a cor para o fundo do item escolhido"),
        [this] { return RBCorFundo->isChecked()   ? CorEntorno
                        : RBCorDados->isChecked() ? CorDados
                                                  : CorTitulos; },
        [this](const QColor& c) { DefineCorDeFundo(c); });
    for (QWidget* w : std::initializer_list<QWidget*>{RBCorTitulos, RBCorDados, RBCorFundo, SelecaoDeCorFundo})
        fc->addWidget(w);
    direita->addWidget(cores);

    auto* opcoes = new QGroupBox(QStringLiteral(" Opções da planilha "), this);
    auto* fo = new QVBoxLayout(opcoes);
    CBDestacarVariaveisNaoUsadas = new QCheckBox(QStringLiteral("Destacar variáveis não usadas"), opcoes);
    CBDestacarVariaveisNaoUsadas->setToolTip(
        QStringLiteral("Marque para que as variáveis não usadas sejam destacadas na planilha"));
    CBDestacarAmstragensNaoUsadas = new QCheckBox(QStringLiteral("Destacar amostragens não usadas"), opcoes);
    CBDestacarAmstragensNaoUsadas->setToolTip(
        QStringLiteral("Marque para que as amostragens não usadas sejam destacadas na planilha"));
    fo->addWidget(CBDestacarVariaveisNaoUsadas);
    fo->addWidget(CBDestacarAmstragensNaoUsadas);
    CBContraste = new QCheckBox(QStringLiteral("Contraste de linhas ímpares"), this);
    CBContraste->setToolTip(QStringLiteral("Marque para que a planilha alterne linhas mais claras e mais escuras"));
    LabelNivelContraste = new QLabel(QStringLiteral("Nível de contraste:"), this);
    GraduadorContraste = new TGraduador(this);
    GraduadorContraste->setToolTip(QStringLiteral("Selecione o nível de contraste enre as linhas claras e escuras"));
    GraduadorContraste->DefineValorMinimo(1);
    GraduadorContraste->DefineValorMaximo(25);
    GraduadorContraste->setMinimumSize(160, 24);
    direita->addWidget(opcoes);
    direita->addWidget(CBContraste);
    direita->addWidget(LabelNivelContraste);
    direita->addWidget(GraduadorContraste);
    connect(CBContraste, &QCheckBox::toggled, this, [this](bool v) {
        LabelNivelContraste->setEnabled(v);
        GraduadorContraste->setEnabled(v);
        GraduadorContraste->DefineCorFundo(v ? CorFaceDeBotao : QColor(0xC0, 0xC0, 0xC0));
    });

    auto* botoes = new QHBoxLayout;
    ActVoltarCoresDefault = new QAction(QStringLiteral("Colocar cores padrão do Orvan Vivo"), this);
    auto* padrao = new QPushButton(ActVoltarCoresDefault->text(), this);
    padrao->setObjectName(QStringLiteral("BtnCoresDefault"));
    connect(padrao, &QPushButton::clicked, ActVoltarCoresDefault, &QAction::trigger);
    ActConfirma = new QAction(QStringLiteral("Confirmar"), this);
    ActCancela = new QAction(QStringLiteral("Cancelar"), this);
    auto* confirma = new QPushButton(ActConfirma->text(), this);
    confirma->setToolTip(QStringLiteral("Feche esta janela e confirme as cores e fontes dos itens "));
    confirma->setDefault(true);
    auto* cancela = new QPushButton(ActCancela->text(), this);
    cancela->setToolTip(QStringLiteral("Fecha a tela sem alterar as fontes e cores"));
    connect(confirma, &QPushButton::clicked, ActConfirma, &QAction::trigger);
    connect(cancela, &QPushButton::clicked, ActCancela, &QAction::trigger);
    botoes->addWidget(padrao);
    botoes->addStretch(1);
    botoes->addWidget(confirma);
    botoes->addWidget(cancela);
    direita->addStretch(1);
    direita->addLayout(botoes);
    raiz->addLayout(direita, 1);
    FixaTamanhoCliente(this, 1030, 316);

    connect(ActConfirma, &QAction::triggered, this, [this] { done(QDialog::Accepted); });
    connect(ActCancela, &QAction::triggered, this, [this] { done(QDialog::Rejected); });
    connect(ActVoltarCoresDefault, &QAction::triggered, this, [this] { VoltaCoresPadrao(); });
    connect(PageFontes, &QTabBar::currentChanged, this, [this](int p) { MudaPagina(p); });
    connect(RBCorTitulos, &QRadioButton::clicked, this, [this] {
        if (!mudandoPagina_) PageFontes->setCurrentIndex(0);
        Atualiza();
    });
    connect(RBCorDados, &QRadioButton::clicked, this, [this] {
        if (!mudandoPagina_) PageFontes->setCurrentIndex(2);
        Atualiza();
    });
    connect(RBCorFundo, &QRadioButton::clicked, this, [this] { Atualiza(); });
    connect(ActFonteNormal, &QAction::triggered, this, [this] {
        FonteAtual->Estilo = 0;
        Atualiza();
    });
    const std::pair<QAction*, uint8_t> estilo[] = {{ActFonteNegrito, fsBold},
                                                   {ActFonteItalico, fsItalic},
                                                   {ActFonteSublinhado, fsUnderline},
                                                   {ActFonteRiscado, fsStrikeOut}};
    for (const auto& [acao, bit] : estilo)
        connect(acao, &QAction::triggered, this, [this, b = bit] {
            FonteAtual->Estilo = uint8_t(FonteAtual->Estilo ^ b);
            Atualiza();
        });
    ConfiguraComboFonte(
        ComboBoxNomes, true,
        [this](QObject*) {
            if (!ComboBoxNomes->currentText().isEmpty()) FonteAtual->Nome = ComboBoxNomes->currentText();
        },
        this);
    ConfiguraComboTamanhoFonte(
        ComboFontSizes,
        [this](QObject*) {
            bool ok = false;
            const int t = ComboFontSizes->currentText().trimmed().toInt(&ok);
            if (ok && t > 0) FonteAtual->Tamanho = t;
        },
        this);
    RBCorTitulos->setChecked(true);
}

void TDlgConfLayOut::MudaPagina(int Pagina) {
    static const char* const qual[] = {"dos títulos", "dos índices", "dos dados"};
    FonteAtual = Pagina == 0 ? &FonteTitulos : Pagina == 1 ? &FonteIndices : &FonteDados;
    const QString q = QString::fromUtf8(qual[std::clamp(Pagina, 0, 2)]);
    LabelQualCor->setText(QStringLiteral("Cor da fonte ") + q + QStringLiteral(":"));
    LabelQualFonte->setText(QStringLiteral("Fonte ") + q);
    mudandoPagina_ = true;
    (Pagina == 2 ? RBCorDados : RBCorTitulos)->setChecked(true);
    mudandoPagina_ = false;
    Atualiza();
}

void TDlgConfLayOut::Atualiza() {
    const int i = ComboBoxNomes->findText(FonteAtual->Nome);
    if (i >= 0) ComboBoxNomes->setCurrentIndex(i);
    ComboFontSizes->setEditText(QString::number(FonteAtual->Tamanho));
    ColorPickerFonte->setIcon(amostraDeCor(CorParaQColor(FonteAtual->Cor)));
    ActFonteNegrito->setChecked(FonteAtual->Estilo & fsBold);
    ActFonteItalico->setChecked(FonteAtual->Estilo & fsItalic);
    ActFonteSublinhado->setChecked(FonteAtual->Estilo & fsUnderline);
    ActFonteRiscado->setChecked(FonteAtual->Estilo & fsStrikeOut);
    SelecaoDeCorFundo->setIcon(amostraDeCor(RBCorFundo->isChecked()   ? CorEntorno
                                            : RBCorDados->isChecked() ? CorDados
                                                                      : CorTitulos));
}

void TDlgConfLayOut::DefineCorDeFundo(const QColor& Cor) {
    if (RBCorFundo->isChecked())
        CorEntorno = Cor;
    else if (RBCorDados->isChecked())
        CorDados = Cor;
    else
        CorTitulos = Cor;
    Atualiza();
}

void TDlgConfLayOut::DefineCorDaFonte(const QColor& Cor) {
    FonteAtual->Cor = QColorParaCor(Cor);
    Atualiza();
}

void TDlgConfLayOut::VoltaCoresPadrao() {
    FonteDados = PadraoDados;
    FonteTitulos = PadraoTitulos;
    FonteIndices = PadraoIndices;
    CorDados = CorJanela;
    CorTitulos = CorFaceDeBotao;
    CorEntorno = CorEntornoPadrao;
    CBContraste->setChecked(false);
    GraduadorContraste->DefinePosicao(1);
    Atualiza();
}

bool ConfiguraAspectoDaPlanilha(TFonte& FonteTitulos, TFonte& FonteDados, TFonte& FonteIndices,
                                int& DestacarAmostragens, int& DestacarVariaveis, int& Contraste, QColor& CorEntorno,
                                QColor& CorDados, QColor& CorTitulos) {
    TDlgConfLayOut dlg;
    dlg.FonteTitulos = FonteTitulos;
    dlg.FonteDados = FonteDados;
    dlg.FonteIndices = FonteIndices;
    const bool destaques =
        (DestacarAmostragens == 0 || DestacarAmostragens == 1) && (DestacarVariaveis == 0 || DestacarVariaveis == 1);
    dlg.CBDestacarVariaveisNaoUsadas->setVisible(destaques);
    dlg.CBDestacarAmstragensNaoUsadas->setVisible(destaques);
    dlg.CBDestacarVariaveisNaoUsadas->parentWidget()->setVisible(destaques);
    dlg.CBDestacarVariaveisNaoUsadas->setChecked(DestacarVariaveis == 1);
    dlg.CBDestacarAmstragensNaoUsadas->setChecked(DestacarAmostragens == 1);
    dlg.CorDados = CorDados;
    dlg.CorTitulos = CorTitulos;
    dlg.CorEntorno = CorEntorno;
    const bool bandas = Contraste < 100;
    dlg.CBContraste->setChecked(bandas);
    emit dlg.CBContraste->toggled(bandas);
    dlg.GraduadorContraste->DefinePosicao(bandas ? 100 - Contraste : 1);
    dlg.MudaPagina(0);
    if (Servicos().ExecutaModal(dlg) != QDialog::Accepted) return false;
    FonteTitulos = dlg.FonteTitulos;
    FonteDados = dlg.FonteDados;
    FonteIndices = dlg.FonteIndices;
    CorDados = dlg.CorDados;
    CorTitulos = dlg.CorTitulos;
    CorEntorno = dlg.CorEntorno;
    if (destaques) {
        DestacarVariaveis = dlg.CBDestacarVariaveisNaoUsadas->isChecked() ? 1 : 0;
        DestacarAmostragens = dlg.CBDestacarAmstragensNaoUsadas->isChecked() ? 1 : 0;
    }
    Contraste = dlg.CBContraste->isChecked() ? 100 - dlg.GraduadorContraste->Posicao() : 100;
    return true;
}

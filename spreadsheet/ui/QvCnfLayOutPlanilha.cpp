/*
 * Edits the look of a spreadsheet in a modal dialog and hands the result back only on
 * confirmation. ConfiguraAspectoDaPlanilha loads the caller's values into a TDlgConfLayOut, runs
 * it and copies the values out again. Inside, fonteAtual_ points at one of the three fonts, and
 * MudaPagina moves it and refills the controls, so it has to run after the fonts and colours are
 * loaded. The control handlers change that font, the colour around the cells or the two
 * backgrounds kept in tExtraStringGrid, then refresh the sample. The grid keeps no copy of the
 * rest: on each paint it asks the dialog for fonts, banding and highlights.
 */
#include "spreadsheet/ui/QvCnfLayOutPlanilha.h"

#include "base/core/Servicos.h"
#include "base/ui/BaseJanelas.h"
#include "base/ui/ColorPickers.h"
#include "base/ui/CombosFonte.h"
#include "base/ui/Construtores.h"
#include "spreadsheet/ui/Selection_Controls.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Masks off the top byte, so a TCor that carries something above its 24 colour bits still converts
// as a plain colour.
QColor qcor(TCor c) { return CorParaQColor(c & 0xFFFFFF); }

// Works on its own copy: the preview's rows have a fixed height, so its text stays at size 8
// whatever size is being edited. The chosen size shows in LabelExemploFonte instead.
TFonte emOitoPontos(TFonte f) {
    f.Tamanho = 8;
    return f;
}

// Small pictures of the preview, drawn here: a ball for a used variable, a red cross for one left out.
void bola(QPainter& p, const QPoint& c, const QColor& cor) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(cor.darker(150));
    p.setBrush(cor);
    p.drawEllipse(c, 3, 3);
    p.restore();
}
void cruz(QPainter& p, const QPoint& c) {
    p.save();
    p.setPen(QPen(Qt::red, 2));
    p.drawLine(c + QPoint(-3, -3), c + QPoint(3, 3));
    p.drawLine(c + QPoint(-3, 3), c + QPoint(3, -3));
    p.restore();
}
// Three strokes 2 pixels apart, the middle one ending 2 pixels short, which gives the look of
// left-aligned text.
void alinhamento(QPainter& p, const QPoint& pt) {
    p.save();
    p.setPen(Qt::darkGray);
    for (int i = 0; i < 3; ++i) p.drawLine(pt + QPoint(0, i * 2), pt + QPoint(i == 1 ? 4 : 6, i * 2));
    p.restore();
}
// With vertical true the strokes are horizontal and stacked downwards; with false they are upright
// and run sideways. The loops stop before the last pixel, so a 6 by 4 patch gets two strokes in
// the first case and three in the second.
void hachura(QPainter& p, const QRect& r, bool vertical) {
    p.save();
    p.setPen(QColor(0xA0, 0xA0, 0xA0));
    if (vertical)
        for (int y = r.top(); y < r.bottom(); y += 2) p.drawLine(r.left(), y, r.right(), y);
    else
        for (int x = r.left(); x < r.right(); x += 2) p.drawLine(x, r.top(), x, r.bottom());
    p.restore();
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------

tExtraStringGrid::tExtraStringGrid(TDlgConfLayOut* d, QWidget* pai) : QWidget(pai), dialogo_(d) {
    setObjectName(QStringLiteral("GridExemplo"));
}

// Invented contents, computed from the row so that nothing has to be stored. Row 1 gives "17,00"
// (1 % 3 + 16), "Casa" and 14 (13 + 1); row 2 gives "34,00", "Loja" and 26. Row 0 holds the titles
// and column 0 the row numbers.
QString tExtraStringGrid::Celula(int c, int l) const {
    static const char* const titulos[] = {"", "   Valor", "   Tipo", "  Área", "  Endereço"};
    static const char* const tipos[] = {"Casa", "Loja", "Loja", "Gleba"};
    static const char* const enderecos[] = {"R. das rosas, 15", "Av. Sul, 10", "R. Amora, 25", "Av. Santos, 40"};
    if (l == 0) return QString::fromUtf8(titulos[std::clamp(c, 0, 4)]);
    if (c == 0) return QStringLiteral("  ") + QString::number(l);
    switch (c) {
    case 1: return QString::number(l % 3 + 16 * l) + QStringLiteral(",00");
    case 2: return QString::fromUtf8(tipos[(l - 1) % 4]);
    case 3: return QString::number(13 * l + l % 2);
    default: return QString::fromUtf8(enderecos[(l - 1) % 4]);
    }
}

// Each column and row is followed by one pixel of grid line, hence the + 1 in the sums. Column 4
// starts at 21 + 3 * 41 = 144 and row 3 at 26 + 2 * 21 = 68. The column indexes Larguras
// unchecked, so it must be 0 to 4.
QRect tExtraStringGrid::RetanguloDaCelula(int c, int l) const {
    int x = 0;
    for (int i = 0; i < c; ++i) x += Larguras[i] + 1;
    const int y = l == 0 ? 0 : AlturaTitulo + 1 + (l - 1) * (AlturaLinha + 1);
    return QRect(x, y, Larguras[c], l == 0 ? AlturaTitulo : AlturaLinha);
}

QPoint tExtraStringGrid::CelulaEm(const QPoint& pt) const {
    // Growing each rectangle by one pixel to the right and below gives the grid line to the cell
    // before it. The grown cells meet without gap or overlap, so a click on a line still finds
    // exactly one cell.
    for (int l = 0; l < Linhas; ++l)
        for (int c = 0; c < 5; ++c)
            if (RetanguloDaCelula(c, l).adjusted(0, 0, 1, 1).contains(pt)) return QPoint(c, l);
    return QPoint(-1, -1);
}

void tExtraStringGrid::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The last cell fixes the size of the sheet: its right edge is 225 and its bottom 87, so the
    // closing grid lines lie at x = 226 and y = 88.
    const QRect ultima = RetanguloDaCelula(4, Linhas - 1);
    const int direita = ultima.right() + 1, base = ultima.bottom() + 1;
    p.fillRect(rect(), qcor(dialogo_->Aspecto().CorEntorno));
    // One grey block goes under the whole sheet and the cells are then filled over it; the single
    // pixels they leave uncovered are the grid lines. Filling it after the cells would hide them.
    p.fillRect(0, 0, direita + 1, base + 1, Qt::lightGray); // grid lines
    const bool zebrado = dialogo_->Zebrado();
    for (int l = 0; l < Linhas; ++l) {
        for (int c = 0; c < 5; ++c) {
            const QRect r = RetanguloDaCelula(c, l);
            // Row 0 is tested first, so the corner cell takes the title font. MostraFonteDaCelula
            // makes the same choice, and the two must agree for a double click to open the page of
            // the font it hit.
            const TFonte fonte = emOitoPontos(l == 0   ? dialogo_->Aspecto().FonteTitulos
                                              : c == 0 ? dialogo_->Aspecto().FonteIndices
                                                       : dialogo_->Aspecto().FonteDados);
            QColor fundo = (l == 0 || c == 0) ? CorFixa : Cor;
            // Only data cells of rows 1 and 3 are banded, starting from the data background. A
            // contrast level of 10 passes 90 to AjustaLuminosidade; the slider's limits keep that
            // argument between 75 and 99.
            if (l > 0 && c > 0 && zebrado && l % 2 == 1)
                fundo = qcor(AjustaLuminosidade(QColorParaCor(Cor), 100 - dialogo_->NivelDoContraste()));
            p.fillRect(r, fundo);
            p.setFont(fonte.ParaQFont());
            p.setPen(qcor(fonte.Cor));
            if (l == 0) {
                p.drawText(r.adjusted(1, 3, 0, 0), Qt::AlignLeft | Qt::AlignTop, Celula(c, l));
                if (c > 0) {
                    p.setPen(c == 1 ? Qt::yellow : Qt::green);
                    // A pen one pixel wide draws the right and bottom sides just outside the
                    // rectangle given, so -2 there and +1 on the other sides leave the same
                    // one-pixel margin all round.
                    p.drawRect(r.adjusted(1, 1, -2, -2));
                    p.drawLine(r.left() + 1, r.top() + 16, r.right() - 1, r.top() + 16);
                    alinhamento(p, r.topLeft() + QPoint(3, 17));
                    // Column 4 plays the variable left out: its title gets the cross where columns
                    // 1 to 3 get the ball, and its cells are the ones hatched by the variables
                    // highlight below.
                    const QPoint marca = QPoint(r.right() - 8, r.top() + 20);
                    if (c < 4)
                        bola(p, marca, Qt::green);
                    else
                        cruz(p, marca);
                }
            } else {
                p.drawText(r.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, Celula(c, l));
                // Three patches 4 pixels high at offsets 0, 8 and 16 exactly fill the 20 pixels of
                // a row, so a change of AlturaLinha needs new offsets here.
                if (c == 4 && dialogo_->DestacaVariaveisNaoUsadas())
                    for (int y : {0, 8, 16}) hachura(p, QRect(r.right() - 8, r.top() + y, 6, 4), true);
                // Row 2 plays the sampling left out, with a cross beside its number. A patch
                // starts only where its 6 pixels still fit: in column 1, from 21 to 60, the last
                // one starts at 53 and ends at 58.
                if (l == 2 && c > 0 && dialogo_->DestacaAmostragensNaoUsadas())
                    for (int x = r.left(); x < r.right() - 4; x += 8) hachura(p, QRect(x, r.top() + 8, 6, 4), false);
                if (l == 2 && c == 0) cruz(p, QPoint(r.right() - 6, r.top() + 8));
            }
        }
    }
    // The shadow along the sheet's right and bottom edges.
    p.fillRect(direita + 1, 4, 4, base - 3, Qt::black);
    // The extra 4 pixels of width close the corner: the strip runs from x = 4 to 230, which is
    // also the last column of the right-hand strip.
    p.fillRect(4, base + 1, direita - 3 + 4, 4, Qt::black);
}

void tExtraStringGrid::mouseDoubleClickEvent(QMouseEvent* e) {
    const QPoint c = CelulaEm(e->position().toPoint());
    // A double click on the surround or on the shadow hits no cell and changes nothing.
    if (c.x() < 0) return;
    dialogo_->MostraFonteDaCelula(c);
}

// ---------------------------------------------------------------------------------------------------------------

TDlgConfLayOut::TDlgConfLayOut(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("DlgConfLayOut"));
    setWindowTitle(QStringLiteral("Aspecto da planilha"));
    auto* raiz = new QHBoxLayout(this);
    raiz->setContentsMargins(6, 4, 6, 4);

    // The columns from left to right, in the order of the tab chain.
    criaColunaDasFontes(raiz);
    QVBoxLayout* colunaMeio = criaColunaDosFundos(raiz);
    criaColunaDoExemplo(raiz, colunaMeio);
    criaAcoes();
    // The handlers are connected once all the controls exist. QTabBar already changes its current
    // index when the first tab is added, and MudaPagina run at that moment would use controls not
    // created yet.
    ligaComandos();

    // Starting backgrounds from the system palette; ConfiguraAspectoDaPlanilha replaces them with
    // the sheet's own before the dialog is shown.
    GridExemplo->Cor = QApplication::palette().color(QPalette::Base);
    GridExemplo->CorFixa = QApplication::palette().color(QPalette::Button);
    FixaTamanhoCliente(this, 1030, 316);
}

void TDlgConfLayOut::criaColunaDasFontes(QHBoxLayout* raiz) {
    // --- fonts: the tabs above, the name, size and styles beside the font's colour
    auto* colunaFontes = new QVBoxLayout;
    PageFontes = new QTabBar(this);
    Nomeia(PageFontes, "PageFontes");
    PageFontes->addTab(QStringLiteral(" Títulos"));
    PageFontes->addTab(QStringLiteral(" Índices "));
    PageFontes->addTab(QStringLiteral(" Dados "));
    colunaFontes->addWidget(PageFontes);
    auto* linhaFontes = new QHBoxLayout;
    auto* controles = new QVBoxLayout;
    LabelQualFonte = new QLabel(this);
    Nomeia(LabelQualFonte, "LabelQualFonte");
    controles->addWidget(LabelQualFonte);
    ComboBoxNomes = new QComboBox(this);
    Nomeia(ComboBoxNomes, "ComboBoxNomes");
    ComboBoxNomes->setToolTip(QStringLiteral("Escolha a fonte para ser usada na região da planilha"));
    ComboBoxNomes->setMinimumWidth(170);
    ComboFontSizes = new QComboBox(this);
    Nomeia(ComboFontSizes, "ComboFontSizes");
    ComboFontSizes->setToolTip(QStringLiteral("Informe o tamanho da fonte selecionada"));
    controles->addWidget(ComboBoxNomes);
    controles->addWidget(ComboFontSizes);
    auto* linhaEstilos = new QHBoxLayout;
    // Makes a checkable action and its tool button. muda alters a copy of the dialog's font, so
    // the button's text is itself drawn in the style it switches.
    auto estilo = [&](const char* nome, const QString& glifo, const QString& dica, auto muda) {
        auto* a = new QAction(glifo, this);
        Nomeia(a, nome);
        a->setToolTip(dica);
        a->setCheckable(true);
        QFont f = font();
        muda(f);
        a->setFont(f);
        auto* b = new QToolButton(this);
        b->setDefaultAction(a);
        linhaEstilos->addWidget(b);
        return a;
    };
    ActFonteNormal = estilo("ActFonteNormal", QStringLiteral("Normal"),
                            QStringLiteral("Colocar a fonte sem estilos especiais"), [](QFont&) {});
    // This command clears the styles and has no state of its own, so it must not stay pressed
    // after a click; AtualizaEstilos leaves it out for the same reason.
    ActFonteNormal->setCheckable(false);
    ActFonteNegrito =
        estilo("ActFonteNegrito", QStringLiteral("N"),
               QStringLiteral("Colocar ou retirar o negrito da fonte selecionada"), [](QFont& f) { f.setBold(true); });
    ActFonteItalico =
        estilo("ActFonteItalico", QStringLiteral("I"),
               QStringLiteral("Colocar ou retirar itálico da fonte selecionada"), [](QFont& f) { f.setItalic(true); });
    ActFonteSublinhado = estilo("ActFonteSublinhado", QStringLiteral("S"),
                                QStringLiteral("Colocar ou retirar o sublinhado da fonte selecionada"),
                                [](QFont& f) { f.setUnderline(true); });
    ActFonteRiscado = estilo("ActFonteRiscado", QStringLiteral("ab"),
                             QStringLiteral("Colocar ou retirar o riscado da fonte selecionada"),
                             [](QFont& f) { f.setStrikeOut(true); });
    linhaEstilos->addStretch();
    controles->addLayout(linhaEstilos);
    controles->addStretch();
    linhaFontes->addLayout(controles);
    auto* cor = new QVBoxLayout;
    LabelQualCor = new QLabel(this);
    Nomeia(LabelQualCor, "LabelQualCor");
    cor->addWidget(LabelQualCor);
    ColorPickerFonte = new tColorPicker(this);
    Nomeia(ColorPickerFonte, "ColorPickerFonte");
    ColorPickerFonte->setToolTip(QStringLiteral("Selecione a cor para a fonte do item escolhido"));
    cor->addWidget(ColorPickerFonte);
    cor->addStretch();
    linhaFontes->addLayout(cor);
    colunaFontes->addLayout(linhaFontes);
    colunaFontes->addStretch();
    raiz->addLayout(colunaFontes);
}

QVBoxLayout* TDlgConfLayOut::criaColunaDosFundos(QHBoxLayout* raiz) {
    // --- backgrounds
    GBCoresDeFundo = new QGroupBox(QStringLiteral(" Cores de fundo da planilha "), this);
    Nomeia(GBCoresDeFundo, "GBCoresDeFundo");
    {
        auto* l = new QVBoxLayout(GBCoresDeFundo);
        auto* radios = new QHBoxLayout;
        RBCorTitulos = new QRadioButton(QStringLiteral("Títulos"), GBCoresDeFundo);
        Nomeia(RBCorTitulos, "RBCorTitulos");
        RBCorTitulos->setToolTip(QStringLiteral("Marque para selecionar a cor de fundo dos títulos da planilha"));
        RBCorDados = new QRadioButton(QStringLiteral("Dados"), GBCoresDeFundo);
        Nomeia(RBCorDados, "RBCorDados");
        RBCorDados->setToolTip(QStringLiteral("Marque para selecionar a cor de fundo dos dados da planilha"));
        RBCorFundo = new QRadioButton(QStringLiteral("Fundo"), GBCoresDeFundo);
        Nomeia(RBCorFundo, "RBCorFundo");
        RBCorFundo->setToolTip(QStringLiteral("Marque para selecionar a cor de fundo da tela "));
        for (auto* r : {RBCorTitulos, RBCorDados, RBCorFundo}) radios->addWidget(r);
        l->addLayout(radios);
        SelecaoDeCorFundo = new tColorPicker(GBCoresDeFundo);
        Nomeia(SelecaoDeCorFundo, "SelecaoDeCorFundo");
        SelecaoDeCorFundo->setToolTip(QStringLiteral("Selecione a cor para o fundo do item escolhido"));
        l->addWidget(SelecaoDeCorFundo);
        l->addStretch();
    }
    auto* colunaMeio = new QVBoxLayout;
    // The group takes the column's spare height, which keeps the row of buttons, added later by
    // criaColunaDoExemplo, at the bottom.
    colunaMeio->addWidget(GBCoresDeFundo, 1);
    raiz->addLayout(colunaMeio);
    return colunaMeio;
}

void TDlgConfLayOut::criaColunaDoExemplo(QHBoxLayout* raiz, QVBoxLayout* colunaMeio) {
    // --- sample, preview and options
    auto* colunaDireita = new QVBoxLayout;
    colunaDireita->setSpacing(2);
    GroupBoxExemplo = new QGroupBox(QStringLiteral(" Exemplo "), this);
    Nomeia(GroupBoxExemplo, "GroupBoxExemplo");
    {
        auto* l = new QVBoxLayout(GroupBoxExemplo);
        l->setContentsMargins(6, 4, 6, 4);
        l->setSpacing(3);
        PanelFundoExemplo = new QFrame(GroupBoxExemplo);
        Nomeia(PanelFundoExemplo, "PanelFundoExemplo");
        PanelFundoExemplo->setAutoFillBackground(true);
        PanelFundoExemplo->setFixedHeight(40);
        // ShapeFundo and LabelExemploFonte are in no layout, because the label lies on top of the
        // shape; AtualizaExemplo gives both their position. The automatic fill is needed for the
        // Window colour set there to be painted.
        ShapeFundo = new QFrame(PanelFundoExemplo);
        Nomeia(ShapeFundo, "ShapeFundo");
        ShapeFundo->setAutoFillBackground(true);
        ShapeFundo->setFrameShape(QFrame::Box);
        LabelExemploFonte = new QLabel(PanelFundoExemplo);
        Nomeia(LabelExemploFonte, "LabelExemploFonte");
        l->addWidget(PanelFundoExemplo);
        MolduraGridExemplo = new QFrame(GroupBoxExemplo);
        Nomeia(MolduraGridExemplo, "MolduraGridExemplo");
        MolduraGridExemplo->setFrameShape(QFrame::StyledPanel);
        // The painted sheet with its shadow reaches down to y = 92, so this height has to grow
        // with any change that adds rows or makes them taller.
        MolduraGridExemplo->setFixedHeight(100);
        auto* m = new QVBoxLayout(MolduraGridExemplo);
        m->setContentsMargins(2, 2, 2, 2);
        GridExemplo = new tExtraStringGrid(this, MolduraGridExemplo);
        m->addWidget(GridExemplo);
        l->addWidget(MolduraGridExemplo);
    }
    colunaDireita->addWidget(GroupBoxExemplo);
    GBOpcoes = new QGroupBox(QStringLiteral(" Opções da planilha "), this);
    Nomeia(GBOpcoes, "GBOpcoes");
    {
        CBContraste = new QCheckBox(QStringLiteral("Contraste de linhas ímpares"), GBOpcoes);
        Nomeia(CBContraste, "CBContraste");
        CBContraste->setToolTip(QStringLiteral("Marque para que a planilha alterne linhas mais claras e mais escuras"));
        LabelNivelContraste = new QLabel(QStringLiteral("Nível de contraste:"), GBOpcoes);
        Nomeia(LabelNivelContraste, "LabelNivelContraste");
        GraduadorContraste = new TGraduador(GBOpcoes);
        Nomeia(GraduadorContraste, "GraduadorContraste");
        GraduadorContraste->setToolTip(
            QStringLiteral("Selecione o nível de contraste entre as linhas claras e escuras"));
        // The limits 1 to 25 stand for Contraste values 99 to 75. ConfiguraAspectoDaPlanilha
        // clamps to the same range, so the two places have to change together.
        GraduadorContraste->DefineValorMinimo(1);
        GraduadorContraste->DefineValorMaximo(25);
        GraduadorContraste->DefineIndicacao(tiPercentual);
        GraduadorContraste->setFixedSize(160, 20);
        BevelDestaques = new QFrame(GBOpcoes);
        Nomeia(BevelDestaques, "BevelDestaques");
        BevelDestaques->setFrameShape(QFrame::HLine);
        CBDestacarVariaveisNaoUsadas = new QCheckBox(QStringLiteral("Destacar variáveis não usadas"), GBOpcoes);
        Nomeia(CBDestacarVariaveisNaoUsadas, "CBDestacarVariaveisNaoUsadas");
        CBDestacarVariaveisNaoUsadas->setToolTip(
            QStringLiteral("Marque para que as variáveis não usadas sejam destacadas na planilha"));
        CBDestacarAmstragensNaoUsadas = new QCheckBox(QStringLiteral("Destacar amostragens não usadas"), GBOpcoes);
        Nomeia(CBDestacarAmstragensNaoUsadas, "CBDestacarAmstragensNaoUsadas");
        CBDestacarAmstragensNaoUsadas->setToolTip(
            QStringLiteral("Marque para que as amostragens não usadas sejam destacadas na planilha"));
        GBOpcoes->setFixedHeight(118);
        // The controls of this group are in no layout and get their positions from this call. The
        // lowest one ends at 95 + 20 = 115, within the group's fixed height of 118.
        MostraDestaques(true);
    }
    colunaDireita->addWidget(GBOpcoes);
    colunaDireita->addStretch();
    auto* botoes = new QHBoxLayout;
    auto botao = [&](const char* nome, const QString& texto, const QString& dica) {
        auto* b = new QPushButton(texto, this);
        Nomeia(b, nome);
        b->setToolTip(dica);
        // Push buttons in a QDialog answer Enter by default when they have the focus. Here Return
        // belongs to the shortcut of ActConfirma.
        b->setAutoDefault(false);
        botoes->addWidget(b);
        return b;
    };
    BtnCoresDefault =
        botao("BtnCoresDefault", QStringLiteral("Cores padrão"), QStringLiteral("Colocar cores padrão do Orvan Vivo"));
    BtnConfirma = botao("BtnConfirma", QStringLiteral("Confirmar"),
                        QStringLiteral("Feche esta janela e confirme as cores e fontes dos itens "));
    BtnCancela =
        botao("BtnCancela", QStringLiteral("Cancelar"), QStringLiteral("Fecha a tela sem alterar as fontes e cores"));
    colunaMeio->addLayout(botoes);
    raiz->addLayout(colunaDireita, 1);
}

// The buttons only trigger the actions, so a click and a key press go through the same code. It
// needs the three buttons of criaColunaDoExemplo to exist already.
void TDlgConfLayOut::criaAcoes() {
    auto acao = [&](const char* nome, const QKeySequence& tecla, std::function<void()> f) {
        auto* a = new QAction(this);
        Nomeia(a, nome);
        if (!tecla.isEmpty()) a->setShortcut(tecla);
        // The function is captured by value because the connection outlives the parameter f.
        connect(a, &QAction::triggered, this, [f] { f(); });
        addAction(a);
        return a;
    };
    ActVoltarCoresDefault = acao("ActVoltarCoresDefault", {}, [this] { VoltarCoresPadrao(); });
    // The code given to done is what the modal run is compared with afterwards: only mrOk makes
    // ConfiguraAspectoDaPlanilha write the values back.
    ActConfirma = acao("ActConfirma", QKeySequence(Qt::Key_Return), [this] { done(mrOk); });
    ActCancela = acao("ActCancela", QKeySequence(Qt::Key_Escape), [this] { done(mrCancel); });
    connect(BtnCoresDefault, &QPushButton::clicked, ActVoltarCoresDefault, &QAction::trigger);
    connect(BtnConfirma, &QPushButton::clicked, ActConfirma, &QAction::trigger);
    connect(BtnCancela, &QPushButton::clicked, ActCancela, &QAction::trigger);
}

// The handlers read fonteAtual_ when they run, not when they are connected, so a single set of
// controls serves whichever font MudaPagina chose last.
void TDlgConfLayOut::ligaComandos() {
    // --- behaviour
    connect(PageFontes, &QTabBar::currentChanged, this, [this](int p) { MudaPagina(p); });
    ConfiguraComboFonte(
        ComboBoxNomes, true,
        [this](QObject*) {
            // An emptied box leaves the font with its former name.
            if (ComboBoxNomes->currentText().isEmpty()) return;
            fonteAtual_->Nome = ComboBoxNomes->currentText();
            AtualizaExemplo();
        },
        this);
    ConfiguraComboTamanhoFonte(
        ComboFontSizes,
        [this](QObject*) {
            bool ok = false;
            const int t = ComboFontSizes->currentText().trimmed().toInt(&ok);
            // Text that is no whole number, zero or a negative number leaves the size as it was: "
            // 12 " sets 12, while "abc" and "0" change nothing.
            if (ok && t > 0) fonteAtual_->Tamanho = t;
            AtualizaExemplo();
        },
        this);
    ColorPickerFonte->OnColorChange() = [this] {
        fonteAtual_->Cor = ColorPickerFonte->CorSelecionada();
        AtualizaExemplo();
    };
    connect(ActFonteNormal, &QAction::triggered, this, [this] {
        fonteAtual_->Estilo = 0;
        AtualizaEstilos();
        AtualizaExemplo();
    });
    const std::pair<QAction*, uint8_t> estilos[] = {{ActFonteNegrito, fsBold},
                                                    {ActFonteItalico, fsItalic},
                                                    {ActFonteSublinhado, fsUnderline},
                                                    {ActFonteRiscado, fsStrikeOut}};
    for (const auto& [a, bit] : estilos) {
        // A structured binding cannot be captured by a lambda before C++20, so the bit is copied
        // to a plain variable first.
        const uint8_t b = bit;
        connect(a, &QAction::triggered, this, [this, b] {
            // Flips just this style's bit and leaves the others: with bold and italic set, the
            // bold button leaves italic alone. The font decides, not the button, whose check mark
            // is then set again from the font.
            fonteAtual_->Estilo ^= b;
            AtualizaEstilos();
            AtualizaExemplo();
        });
    }
    for (QRadioButton* r : {RBCorTitulos, RBCorDados, RBCorFundo})
        connect(r, &QRadioButton::toggled, this, [this, r](bool marcado) {
            // A change of radio button sends toggled twice, for the one released and for the one
            // marked; only the second counts. mudandoPagina_ tells whether a page change or the
            // user marked it.
            if (marcado) EscolheFundo(r, mudandoPagina_);
        });
    SelecaoDeCorFundo->OnColorChange() = [this] {
        const QColor c = qcor(SelecaoDeCorFundo->CorSelecionada());
        // The three radio buttons share a parent and exclude one another, so one pick changes one
        // background. CorFixa covers both the title row and the index column.
        if (RBCorTitulos->isChecked()) GridExemplo->CorFixa = c;
        if (RBCorDados->isChecked()) GridExemplo->Cor = c;
        if (RBCorFundo->isChecked()) CorEntorno = SelecaoDeCorFundo->CorSelecionada();
        AtualizaExemplo();
    };
    connect(CBContraste, &QCheckBox::toggled, this, [this] { AjustaContraste(); });
    GraduadorContraste->OnChange() = [this] { GridExemplo->update(); };
    for (QCheckBox* c : {CBDestacarVariaveisNaoUsadas, CBDestacarAmstragensNaoUsadas})
        connect(c, &QCheckBox::toggled, GridExemplo, [this] { GridExemplo->update(); });
}

// Without the highlights the banding controls move up into their place: the check box from 72 to
// 40, the label from 95 to 71 and the slider from 94 to 70. The slider is only moved, as its size
// was fixed when it was created.
void TDlgConfLayOut::MostraDestaques(bool mostrar) {
    for (QWidget* w : {static_cast<QWidget*>(CBDestacarVariaveisNaoUsadas),
                       static_cast<QWidget*>(CBDestacarAmstragensNaoUsadas), static_cast<QWidget*>(BevelDestaques)})
        w->setVisible(mostrar);
    CBDestacarVariaveisNaoUsadas->setGeometry(10, 22, 260, 20);
    CBDestacarAmstragensNaoUsadas->setGeometry(10, 44, 260, 20);
    BevelDestaques->setGeometry(10, 66, 280, 2);
    CBContraste->setGeometry(10, mostrar ? 72 : 40, 260, 20);
    LabelNivelContraste->setGeometry(28, mostrar ? 95 : 71, 120, 20);
    GraduadorContraste->move(150, mostrar ? 94 : 70);
}

bool TDlgConfLayOut::Zebrado() const { return CBContraste->isChecked(); }
int TDlgConfLayOut::NivelDoContraste() const { return GraduadorContraste->Posicao(); }
bool TDlgConfLayOut::DestacaVariaveisNaoUsadas() const { return CBDestacarVariaveisNaoUsadas->isChecked(); }
bool TDlgConfLayOut::DestacaAmostragensNaoUsadas() const { return CBDestacarAmstragensNaoUsadas->isChecked(); }

// The pages follow the tab order: titles (the first row), indices (the first column), data.
void TDlgConfLayOut::MostraFonteDaCelula(const QPoint& Celula) {
    // The tab bar's signal then runs MudaPagina; if the page is already showing, nothing happens.
    // Cell (0, 2) opens page 1, (3, 2) page 2, and both (3, 0) and the corner (0, 0) page 0.
    PageFontes->setCurrentIndex(Celula.x() == 0 && Celula.y() > 0 ? 1 : Celula.y() == 0 ? 0 : 2);
}

// Points fonteAtual_ at the page's font first, since the steps after it read through that pointer,
// then reloads the controls from it. It does not move the tab itself; the tab bar's signal
// normally brings control here.
void TDlgConfLayOut::MudaPagina(int pagina) {
    static const char* const qualCor[] = {
        "Cor da fonte dos títulos:", "Cor da fonte dos índices:", "Cor da fonte dos dados:"};
    static const char* const qualFonte[] = {"Fonte dos títulos", "Fonte dos índices", "Fonte dos dados"};
    pagina = std::clamp(pagina, 0, 2);
    fonteAtual_ = pagina == 0 ? &FonteTitulos : pagina == 1 ? &FonteIndices : &FonteDados;
    LabelQualCor->setText(QString::fromUtf8(qualCor[pagina]));
    LabelQualFonte->setText(QString::fromUtf8(qualFonte[pagina]));
    // Marking the radio button runs its handler, which outside a page change selects the tab of
    // that background. Without the flag, going from data to indices would mark the titles button
    // and jump on to page 0.
    mudandoPagina_ = true;
    (pagina == 2 ? RBCorDados : RBCorTitulos)->setChecked(true);
    // Called directly as well, because a button already marked sends no signal. That happens from
    // titles to indices, and when VoltarCoresPadrao has changed the colours under an unchanged
    // page.
    EscolheFundo(pagina == 2 ? RBCorDados : RBCorTitulos, true);
    mudandoPagina_ = false;
    {
        // Filling the boxes is not an edit by the user, so their signals are held back until both
        // show the new font.
        QSignalBlocker b1(ComboBoxNomes), b2(ComboFontSizes);
        MostraNomeDaFonte(ComboBoxNomes, fonteAtual_->Nome);
        ComboFontSizes->setCurrentText(QString::number(fonteAtual_->Tamanho));
        // What the boxes hold now is what leaving them compares with.
        for (QComboBox* c : {ComboBoxNomes, ComboFontSizes})
            if (tRecProcessaCombo* r = RegistroDoCombo(c)) r->TextoNaEntrada = c->currentText().toUpper();
    }
    ColorPickerFonte->AtribuiCorComAlfa(fonteAtual_->Cor, 255, false);
    AtualizaEstilos();
    AtualizaExemplo();
}

// Loads the picker with the chosen background. When the user made the choice, titles and data also
// bring up their font page; the surround has no font, so the page stays.
void TDlgConfLayOut::EscolheFundo(QRadioButton* r, bool daMudancaDePagina) {
    if (r == RBCorTitulos) {
        SelecaoDeCorFundo->AtribuiCorComAlfa(QColorParaCor(GridExemplo->CorFixa), 255, false);
        // This leads back here through MudaPagina, now with the flag set, so the chain ends after
        // one round.
        if (!daMudancaDePagina && PageFontes->currentIndex() != 0) PageFontes->setCurrentIndex(0);
    } else if (r == RBCorDados) {
        SelecaoDeCorFundo->AtribuiCorComAlfa(QColorParaCor(GridExemplo->Cor), 255, false);
        if (!daMudancaDePagina && PageFontes->currentIndex() != 2) PageFontes->setCurrentIndex(2);
    } else {
        SelecaoDeCorFundo->AtribuiCorComAlfa(CorEntorno, 255, false);
    }
    AtualizaExemplo();
}

// QAction::setChecked sends toggled but not triggered, so updating the marks does not run the
// handlers that flip the bits.
void TDlgConfLayOut::AtualizaEstilos() {
    ActFonteNegrito->setChecked(fonteAtual_->Estilo & fsBold);
    ActFonteItalico->setChecked(fonteAtual_->Estilo & fsItalic);
    ActFonteSublinhado->setChecked(fonteAtual_->Estilo & fsUnderline);
    ActFonteRiscado->setChecked(fonteAtual_->Estilo & fsStrikeOut);
}

void TDlgConfLayOut::AtualizaExemplo() {
    auto pinta = [](QWidget* w, const QColor& c) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, c);
        w->setPalette(p);
    };
    pinta(ShapeFundo, RBCorDados->isChecked() ? GridExemplo->Cor : GridExemplo->CorFixa);
    pinta(PanelFundoExemplo, qcor(CorEntorno));
    LabelExemploFonte->setFont(fonteAtual_->ParaQFont());
    LabelExemploFonte->setStyleSheet(QStringLiteral("color: %1;").arg(qcor(fonteAtual_->Cor).name()));
    // Measured only after the label has its new font, as the cut below depends on these widths.
    const QFontMetrics fm(LabelExemploFonte->font());
    const int largura = PanelFundoExemplo->width() - 20;
    QString texto = QStringLiteral("AaBbCcDdEeFeGgHhIiJjKkLlMmNnOoPpQqRr");
    // Room for " 123" is set aside first, so the digits remain visible while letters are cut from
    // the end, down to one at least. With largura 380 and digits 25 wide, the letters may take 380
    // - 25 - 10 = 345.
    const int limite = largura - fm.horizontalAdvance(QStringLiteral(" 123")) - 10;
    while (texto.size() > 1 && fm.horizontalAdvance(texto) > limite) texto.chop(1);
    LabelExemploFonte->setText(texto + QStringLiteral(" 123"));
    LabelExemploFonte->adjustSize();
    const int alturaShape = LabelExemploFonte->height() + 12;
    // The offsets here and in the move below leave 6 pixels of shape above and below the text. In
    // the panel of height 40, a label 15 high gives a shape 27 high at y = 1 and puts the label at
    // y = 7.
    ShapeFundo->setGeometry(10, (PanelFundoExemplo->height() - alturaShape - 10) / 2, largura, alturaShape);
    LabelExemploFonte->move(10 + (largura - LabelExemploFonte->width()) / 2,
                            (PanelFundoExemplo->height() - LabelExemploFonte->height() - 16) / 2 + 3);
    LabelExemploFonte->raise();
    GridExemplo->update();
}

// Turning the banding off disables and greys the slider but keeps its position, so turning it on
// again brings back the same level.
void TDlgConfLayOut::AjustaContraste() {
    const bool ligado = CBContraste->isChecked();
    LabelNivelContraste->setEnabled(ligado);
    GraduadorContraste->setEnabled(ligado);
    GraduadorContraste->DefineCorFundo(ligado ? QApplication::palette().color(QPalette::Button)
                                              : QColor(0xC0, 0xC0, 0xC0));
    GridExemplo->update();
}

// Resets only the dialog's own state, so cancelling still leaves the caller's values alone. The
// highlight boxes keep their marks.
void TDlgConfLayOut::VoltarCoresPadrao() {
    FonteDados = fontePadrao_;
    FonteIndices = fontePadrao_;
    FonteTitulos = fontePadrao_;
    FonteTitulos.Estilo |= fsBold;
    GridExemplo->Cor = QApplication::palette().color(QPalette::Base);
    GridExemplo->CorFixa = QApplication::palette().color(QPalette::Button);
    CorEntorno = 0x808080;
    CBContraste->setChecked(false);
    GraduadorContraste->DefinePosicao(1);
    // Needed besides setChecked, which sends no signal when the box was already clear.
    AjustaContraste();
    // Comes last, to load the restored fonts and colours into the controls without leaving the
    // current page.
    MudaPagina(PageFontes->currentIndex());
}

void TDlgConfLayOut::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // setCurrentIndex sends no signal when page 0 is already current, hence the direct call.
    // Either way MudaPagina runs with the dialog laid out, so the sample text is fitted to the
    // panel's real width.
    if (PageFontes->currentIndex() != 0)
        PageFontes->setCurrentIndex(0);
    else
        MudaPagina(0);
}

// ---------------------------------------------------------------------------------------------------------------

bool ConfiguraAspectoDaPlanilha(TFonte& FonteTitulos, TFonte& FonteDados, TFonte& FonteIndices,
                                int& DestacarAmostragens, int& DestacarVariaveis, int& Contraste, TCor& CorEntorno,
                                TCor& CorDados, TCor& CorTitulos, const TFonte& FontePadrao) {
    TDlgConfLayOut d;
    d.DefineFontePadrao(FontePadrao);
    d.FonteTitulos = FonteTitulos;
    d.FonteDados = FonteDados;
    d.FonteIndices = FonteIndices;
    // Both flags must be 0 or 1 for the highlights to be offered; with -1 and 1, for example, both
    // boxes are hidden.
    const bool comDestaques =
        (DestacarAmostragens == 0 || DestacarAmostragens == 1) && (DestacarVariaveis == 0 || DestacarVariaveis == 1);
    d.MostraDestaques(comDestaques);
    d.GridExemplo->Cor = qcor(CorDados);
    d.GridExemplo->CorFixa = qcor(CorTitulos);
    d.CorEntorno = CorEntorno;
    d.CBDestacarAmstragensNaoUsadas->setChecked(DestacarAmostragens == 1);
    d.CBDestacarVariaveisNaoUsadas->setChecked(DestacarVariaveis == 1);
    const bool zebrado = Contraste < 100;
    d.CBContraste->setChecked(zebrado);
    // Contraste 90 becomes level 10. A value of 60 would be level 40 and is held at 25, so
    // confirming returns 75. From 100 upwards there is no banding and the slider waits at 1.
    d.GraduadorContraste->DefinePosicao(zebrado ? std::clamp(100 - Contraste, 1, 25) : 1);
    // The box starts clear, so clearing it above sends no signal; this call is what disables the
    // slider in that case.
    d.AjustaContraste();
    d.SelecaoDeCorFundo->AtribuiCorComAlfa(CorTitulos, 255, false);
    d.MudaPagina(0);
    // Nothing has been written to the arguments up to here, so leaving without confirming keeps
    // them as they were.
    if (Servicos().ExecutaModal(d) != mrOk) return false;
    FonteTitulos = d.FonteTitulos;
    FonteDados = d.FonteDados;
    FonteIndices = d.FonteIndices;
    CorDados = QColorParaCor(d.GridExemplo->Cor);
    CorTitulos = QColorParaCor(d.GridExemplo->CorFixa);
    CorEntorno = d.CorEntorno;
    // Flags that caused the boxes to be hidden go back with the values they came with.
    if (comDestaques) {
        DestacarAmostragens = d.CBDestacarAmstragensNaoUsadas->isChecked() ? 1 : 0;
        DestacarVariaveis = d.CBDestacarVariaveisNaoUsadas->isChecked() ? 1 : 0;
    }
    // The reverse of the conversion above: level 10 gives 90, and a clear box gives 100 whatever
    // the slider shows.
    Contraste = d.CBContraste->isChecked() ? 100 - d.GraduadorContraste->Posicao() : 100;
    return true;
}

/*
 * Shows the about box: a block of contact links, the panel of one module and a close button.
 * MostraSobre builds the dialog, lets PreparaModulo pick the panel and write TextoDoModulo, and
 * then runs it modally. The constructor creates the three module panels hidden and sizes the
 * window for the largest, so the choice of module does not change the size. Link clicks open their
 * address through Servicos().AbreEndereco, and the mail links read TextoDoModulo at the moment of
 * the click, so PreparaModulo has to come first.
 */
#include "base/ui/Qv_SobreZuno.h"

#include "base/core/Embaralhador.h"
#include "base/ui/QvImagens.h"
#include "base/ui/ServicosJanelas.h"

#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

// Empty until the first successful PreparaModulo; it then keeps the last module's text even after
// the box has closed.
QString TextoDoModulo;

namespace {
const QString kHospedeiro = QStringLiteral("www.zuno.example");
const QString kEmailVendas = QStringLiteral("vendas@zuno.example");
const QString kEmailSuporte = QStringLiteral("suporte@zuno.example");

// Subject and body are joined into the query as they are, so neither may contain & or #, which
// would end the field early.
QUrl mailto(const QString& endereco, const QString& corpo) {
    return QUrl(QStringLiteral("mailto:") + endereco + QStringLiteral("?Subject=") +
                QStringLiteral("Consulta a partir do ") + TextoDoModulo + QStringLiteral(" &Body=") + corpo);
}

QFrame* painelDoModulo(QWidget* pai, const QString& objeto, const QStringList& textos) {
    auto* painel = new QFrame(pai);
    painel->setObjectName(objeto);
    painel->setFrameShape(QFrame::StyledPanel);
    auto* l = new QVBoxLayout(painel);
    auto* orvan = new QLabel(QStringLiteral("ORVAN"), painel);
    QFont f = orvan->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 6);
    orvan->setFont(f);
    l->addWidget(orvan);
    l->addWidget(new QLabel(QStringLiteral("Vivo"), painel));
    for (const QString& t : textos) l->addWidget(new QLabel(t, painel));
    // The panel is sized now, while hidden, because the constructor reads its width and height
    // before anything is shown.
    painel->adjustSize();
    painel->hide();
    return painel;
}
} // namespace

void TRotuloClicavel::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    emit Clicado();
}

// Qt sends press, release, double click, release for a double click, so Clicado is also emitted,
// before and after this signal.
void TRotuloClicavel::mouseDoubleClickEvent(QMouseEvent* e) {
    QLabel::mouseDoubleClickEvent(e);
    emit ClicadoDuasVezes();
}

TFormSobreaZuno::TFormSobreaZuno(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Sobre"));
    resize(560, 300);
    auto* contato = new QWidget(this);
    auto* g = new QGridLayout(contato);
    // The labels are children of contato, whose grid lays them out; the hand cursor marks them as
    // clickable.
    auto clicavel = [&](const QString& texto) {
        auto* r = new TRotuloClicavel(texto, contato);
        r->setCursor(Qt::PointingHandCursor);
        return r;
    };
    ImgLogo = clicavel(QString());
    ImgLogo->setPixmap(FImagens()->ImgMiniLogotipo());
    LZuno = clicavel(QStringLiteral("Zuno Engenharia de Avaliações"));
    LTelefone = new QLabel(QStringLiteral("(00) 0000-0000"), contato);
    LEmailVendas = clicavel(kEmailVendas);
    LEmailSuporte = clicavel(kEmailSuporte);
    Labelwww = clicavel(kHospedeiro);
    LabelCriticasESugestoes = clicavel(QStringLiteral("Dúvidas e sugestões:"));
    LabelDownload = clicavel(QStringLiteral("Downloads:"));
    ImageDesde1990 = clicavel(QString());
    ImageDesde1990->setPixmap(FImagens()->fMiniLogo());
    ImageBandeira = clicavel(QString());
    ImageBandeira->setPixmap(FImagens()->ImgOrvanVizi64x64().scaled(24, 24));
    int linha = 0;
    g->addWidget(ImgLogo, linha++, 0, 1, 2);
    g->addWidget(LZuno, linha++, 0, 1, 2);
    g->addWidget(LTelefone, linha++, 0, 1, 2);
    // A caption and its address share a row: linha advances only with the second widget. The two
    // pictures of the last row do the same.
    g->addWidget(new QLabel(QStringLiteral("vendas:"), contato), linha, 0);
    g->addWidget(LEmailVendas, linha++, 1);
    g->addWidget(new QLabel(QStringLiteral("Suporte:"), contato), linha, 0);
    g->addWidget(LEmailSuporte, linha++, 1);
    g->addWidget(Labelwww, linha++, 0, 1, 2);
    g->addWidget(LabelCriticasESugestoes, linha++, 0, 1, 2);
    g->addWidget(LabelDownload, linha++, 0, 1, 2);
    g->addWidget(ImageDesde1990, linha, 0);
    g->addWidget(ImageBandeira, linha++, 1);

    btnFechar = new QPushButton(QStringLiteral("Fechar "), this);

    // The panels belong to the dialog, not to the contact block's grid, because PreparaModulo and
    // resizeEvent place them by hand.
    PanelOrvanVizi = painelDoModulo(this, QStringLiteral("PanelOrvanVizi"), {QStringLiteral("Módulo de estatística")});
    PanelGeradorVizi = painelDoModulo(this, QStringLiteral("PanelGeradorVizi"),
                                      {QStringLiteral("Gerador de bancos de dados"), QStringLiteral("Q.L.M.")});
    PanelProcessadorVizi = painelDoModulo(this, QStringLiteral("PanelProcessadorVizi"),
                                          {QStringLiteral("Processador de bancos de dados"), QStringLiteral("K.R.Q.")});

    // The contact block, the module's panel and the button as large as their texts ask (a screen at 150 %
    // too), the button above every panel so that the whole of it takes the clicks.
    contato->move(10, 10);
    contato->adjustSize();
    btnFechar->resize(btnFechar->sizeHint().expandedTo(QSize(90, 30)));
    // The largest width and the largest height are collected separately, so they may come from
    // different panels.
    int painel = 0, alturaDoPainel = 0;
    for (QFrame* p : {PanelOrvanVizi, PanelGeradorVizi, PanelProcessadorVizi}) {
        painel = std::max(painel, p->width());
        alturaDoPainel = std::max(alturaDoPainel, p->height());
    }
    // The width is the largest of 560, contact block plus widest panel, and contact block plus
    // button, with 10 pixels at the edges and 20 between. A 300 pixel block and a 260 pixel panel
    // need 10 + 300 + 20 + 260 + 10 = 600; with a 200 pixel panel the sum is 540 and 560 stands.
    // The height is chosen the same way, with panel and button stacked.
    resize(
        std::max({560, 10 + contato->width() + 20 + painel + 10, 10 + contato->width() + 20 + btnFechar->width() + 10}),
        std::max({300, contato->height() + 20, 10 + alturaDoPainel + 20 + btnFechar->height() + 10}));
    btnFechar->raise();
    connect(btnFechar, &QPushButton::clicked, this, &TFormSobreaZuno::btnFecharClick);
    connect(LEmailVendas, &TRotuloClicavel::Clicado, this, &TFormSobreaZuno::LEmailVendasClick);
    connect(LEmailSuporte, &TRotuloClicavel::Clicado, this, &TFormSobreaZuno::LEmailSuporteClick);
    connect(LabelCriticasESugestoes, &TRotuloClicavel::Clicado, this, &TFormSobreaZuno::LabelCriticasESugestoesClick);
    connect(LabelDownload, &TRotuloClicavel::Clicado, this, &TFormSobreaZuno::LabelDownloadClick);
    // The logo, the name, the web address and both pictures lead to the same home page.
    for (TRotuloClicavel* r : {ImgLogo, LZuno, Labelwww, ImageDesde1990, ImageBandeira})
        connect(r, &TRotuloClicavel::Clicado, this, &TFormSobreaZuno::LogotipoZunoClick);
    connect(ImageDesde1990, &TRotuloClicavel::ClicadoDuasVezes, this, &TFormSobreaZuno::LogotipoZunoClick);
}

void TFormSobreaZuno::btnFecharClick() { close(); }

// The module's name reaches this message through the subject that mailto builds; the body is
// fixed. The support message repeats the name in its body as well.
void TFormSobreaZuno::LEmailVendasClick() {
    Servicos().AbreEndereco(
        mailto(kEmailVendas, QStringLiteral("Prezado departamento comercial da Zuno;\r\n\r\n") +
                                 QStringLiteral("Gostaria de obter informações comerciais do Orvan Vivo") +
                                 QStringLiteral("\r\n\r\n")));
}

void TFormSobreaZuno::LEmailSuporteClick() {
    Servicos().AbreEndereco(mailto(kEmailSuporte, QStringLiteral("Prezado suporte da Zuno;\r\n\r\n") +
                                                      QStringLiteral("Necessito obter as seguintes informações do ") +
                                                      TextoDoModulo + QStringLiteral(": ") +
                                                      QStringLiteral("\r\n\r\n")));
}

void TFormSobreaZuno::LabelCriticasESugestoesClick() {
    Servicos().AbreEndereco(
        QUrl(QStringLiteral("https://") + kHospedeiro + QStringLiteral("/duvidas-criticas-e-sugestoes")));
}

void TFormSobreaZuno::LabelDownloadClick() {
    Servicos().AbreEndereco(QUrl(QStringLiteral("https://") + kHospedeiro + QStringLiteral("/download-orvan-vizi/")));
}

void TFormSobreaZuno::LogotipoZunoClick() { Servicos().AbreEndereco(QUrl(QStringLiteral("https://") + kHospedeiro)); }

// Call it once per dialog: a panel shown by an earlier call is not hidden again. An unknown module
// returns before any state changes.
bool TFormSobreaZuno::PreparaModulo(int Modulo) {
    QFrame* painel = nullptr;
    QString prefixo;
    switch (Modulo) {
    case 0:
        painel = PanelOrvanVizi;
        prefixo = QStringLiteral("Orvan Vivo versão ");
        break;
    case 1:
        painel = PanelGeradorVizi;
        prefixo = QStringLiteral("Q.L.M do Orvan Vivo versão ");
        break;
    case 2:
        painel = PanelProcessadorVizi;
        prefixo = QStringLiteral("K.R.Q do Orvan Vivo versão ");
        break;
    default: return false;
    }
    // VersaoOrvan stands for all three version texts: while it is empty they are prepared, and
    // this must happen before one of them is copied below.
    if (VersaoOrvan.isEmpty()) PreparaVersoesDosModulos();
    const QString versao = Modulo == 0 ? VersaoOrvan : Modulo == 1 ? VersaoQLM : VersaoKRQ;
    // Remembered so that resizeEvent can keep the panel at the right edge. In a 600 pixel window a
    // 200 pixel panel goes to x = 600 - 10 - 200 = 390.
    painelVisivel_ = painel;
    painel->move(width() - 10 - painel->width(), 10);
    painel->show();
    // The version text is kept encoded and is decoded only here, for the text shown in the mail
    // links.
    TextoDoModulo = prefixo + DecodificaTexto(versao);
    return true;
}

// These keys close the box when no child widget has consumed them first; the rest keep QDialog's
// handling.
void TFormSobreaZuno::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: close(); return;
    default: QDialog::keyPressEvent(e);
    }
}

void TFormSobreaZuno::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // btnFechar already exists at this point, although the constructor calls resize before
    // creating it: Qt holds back the resize event of a hidden widget until it is shown.
    btnFechar->move(width() - btnFechar->width() - 10, height() - btnFechar->height() - 10);
    if (painelVisivel_) painelVisivel_->move(width() - 10 - painelVisivel_->width(), 10);
}

// The result of PreparaModulo is ignored: for an unknown module the box still opens, without a
// panel and with TextoDoModulo as it was.
void MostraSobre(int Modulo) {
    TFormSobreaZuno caixa;
    caixa.PreparaModulo(Modulo);
    ExecutaModal(caixa);
}

#include "base/ui/PopMessageDialogs.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>


const char* const NomesIconesTexto[16] = {
    "_SEMIMAGEM",   "_ALERTA",      "_ATENCAOINTERROGACAO", "_INTERROGACAO", "_ERRO",
    "_INFO",        "_NEGADO",      "_TUDOCERTO",           "_ESTRELA",      "_CADEADO",
    "_CERTIFICADO", "_DOCUMENTOOK", "_COPIADOOK",           "_GRAVADOOK",    "_APAGADOOK",
    "_LOGOZUNO"};

const char* const NomesIconesTitulo[22] = {"",
                                           "",
                                           "ICONE_SUCESSO",
                                           "ICONE_ERRO",
                                           "ICONE_CONFIRMAR",
                                           "ICONE_CANCELAR",
                                           "ICONE_INTERROGACAO",
                                           "ICONE_INFORMACAO",
                                           "ICONE_CUIDADO",
                                           "ICONE_ATENCAO",
                                           "ICONE_ALERTA",
                                           "ICONE_CADEADO",
                                           "ICONE_CERTIFICADO",
                                           "ICONE_DOCUMENTOOK",
                                           "ICONE_DISCO",
                                           "ICONE_IMPRESSORA",
                                           "ICONE_CONFIGURACAO",
                                           "ICONE_CORES",
                                           "ICONE_CLIPBOARD",
                                           "ICONE_AVANCAR",
                                           "ICONE_RAIO",
                                           "ICONE_LOGO_ZUNO"};

namespace {

// The program's pictures live under ":/imagens/"; the platform's standard pictures stand in for the ones
// not shipped, and a name with neither gives a 1 x 1 bitmap.
QPixmap CarregaBitmap(const QString& nome, int lado) {
    QPixmap p(QStringLiteral(":/imagens/") + nome + QStringLiteral(".png"));
    if (!p.isNull()) return p;
    static const QMap<QString, QStyle::StandardPixmap> padrao = {
        {"_ALERTA", QStyle::SP_MessageBoxWarning},
        {"_ATENCAOINTERROGACAO", QStyle::SP_MessageBoxQuestion},
        {"_INTERROGACAO", QStyle::SP_MessageBoxQuestion},
        {"_ERRO", QStyle::SP_MessageBoxCritical},
        {"_INFO", QStyle::SP_MessageBoxInformation},
        {"_NEGADO", QStyle::SP_BrowserStop},
        {"_TUDOCERTO", QStyle::SP_DialogApplyButton},
        {"_DOCUMENTOOK", QStyle::SP_FileIcon},
        {"_COPIADOOK", QStyle::SP_DialogApplyButton},
        {"_GRAVADOOK", QStyle::SP_DialogSaveButton},
        {"_APAGADOOK", QStyle::SP_TrashIcon},
        {"ICONE_SUCESSO", QStyle::SP_DialogApplyButton},
        {"ICONE_ERRO", QStyle::SP_MessageBoxCritical},
        {"ICONE_CONFIRMAR", QStyle::SP_DialogOkButton},
        {"ICONE_CANCELAR", QStyle::SP_DialogCancelButton},
        {"ICONE_INTERROGACAO", QStyle::SP_MessageBoxQuestion},
        {"ICONE_INFORMACAO", QStyle::SP_MessageBoxInformation},
        {"ICONE_CUIDADO", QStyle::SP_MessageBoxWarning},
        {"ICONE_ATENCAO", QStyle::SP_MessageBoxWarning},
        {"ICONE_ALERTA", QStyle::SP_MessageBoxWarning},
        {"ICONE_DOCUMENTOOK", QStyle::SP_FileIcon},
        {"ICONE_DISCO", QStyle::SP_DriveHDIcon},
        {"ICONE_AVANCAR", QStyle::SP_ArrowForward},
        {"ICONE_CLIPBOARD", QStyle::SP_FileDialogContentsView},
    };
    if (padrao.contains(nome)) {
        p = QApplication::style()->standardIcon(padrao.value(nome)).pixmap(lado, lado);
        if (!p.isNull()) return p;
    }
    QPixmap vazio(1, 1);
    vazio.fill(Qt::transparent);
    return vazio;
}

} // namespace

void DivideLinhas(const QString& Texto, QStringList& Linhas) {
    QString t = Texto;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    Linhas = t.split(QChar('\r'));
}

// --- the carrier

// A tool-tip window, not a pop-up: a pop-up takes the keyboard while it is shown, and the key pressed right after
// a copy (Ctrl+V under the "Copiado!" notice) would be lost.
tPopupDialog::tPopupDialog(tPopMsgDialog* dono) : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint), dono_(dono) {
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void tPopupDialog::MostraEm(const QPoint& ponto, const QSize& tamanho) {
    setGeometry(QRect(ponto, tamanho));
    show();
    update();
}

void tPopupDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    dono_->DesenhaItem(p, rect());
}

void tPopupDialog::mousePressEvent(QMouseEvent* e) {
    dono_->TemporizadorFechar.stop();
    close();
    // A notice that lies over a row or a button must not eat the click meant for it: the user aimed at what
    // lies beneath (a click on a grid row swallowed here left another record current, and deleted).
    alvo_ = QApplication::widgetAt(e->globalPosition().toPoint());
    repassa(e);
}

void tPopupDialog::mouseReleaseEvent(QMouseEvent* e) {
    repassa(e);
    alvo_ = nullptr;
}

void tPopupDialog::mouseDoubleClickEvent(QMouseEvent* e) { repassa(e); }

void tPopupDialog::repassa(QMouseEvent* e) {
    if (!alvo_ || alvo_ == this || alvo_->window() == this) return;
    QMouseEvent repetido(e->type(), alvo_->mapFromGlobal(e->globalPosition()), e->globalPosition(), e->button(),
                         e->buttons(), e->modifiers(), e->pointingDevice());
    QApplication::sendEvent(alvo_, &repetido);
}

// --- the message

tPopMsgDialog::tPopMsgDialog() {
    FonteTexto = QFont(QStringLiteral("Tahoma"));
    FonteTexto.setPointSize(11);
    FonteNegrito = FonteTexto;
    FonteNegrito.setBold(true);
    FonteTitulo = QFont(QStringLiteral("Tahoma"));
    FonteTitulo.setPointSize(9);
    CorCorpo = QApplication::palette().color(QPalette::Button);
    CorTitulo = QColor(0xD7, 0xE4, 0xF2); // the inactive caption's gradient colour
    TemporizadorFechar.setSingleShot(false);
    QObject::connect(&TemporizadorFechar, &QTimer::timeout, [this] {
        if (menu_) menu_->close();
        TemporizadorFechar.stop();
    });
}

tPopMsgDialog::~tPopMsgDialog() { delete menu_; }

tPopupDialog* tPopMsgDialog::Menu() const {
    if (!menu_) menu_ = new tPopupDialog(const_cast<tPopMsgDialog*>(this));
    return menu_;
}

void tPopMsgDialog::PreparaMensagem(const QString& Titulo, const QString& Texto) {
    Item.Caption = Titulo;
    Item.Hint = Texto;
    DivideLinhas(Texto, Linhas);
    const QFontMetrics fm(FonteTexto);
    LarguraTexto = 0;
    for (const QString& l : Linhas) LarguraTexto = std::max(LarguraTexto, fm.horizontalAdvance(l));
    AlturaTexto = fm.height();
    for (int i = 1; i < Linhas.size(); ++i) AlturaTexto += fm.height() + EspacoLinhas;
    AlturaTexto = std::max(AlturaTexto, AlturaIcone);
    if (!Titulo.isEmpty()) {
        const QFontMetrics ft(FonteTitulo);
        AlturaTitulo = ft.height() + Margem;
        LarguraItem = std::max(LarguraTexto, ft.horizontalAdvance(Titulo));
    } else {
        AlturaTitulo = 0;
        LarguraItem = LarguraTexto;
    }
    LarguraItem += LarguraIcone + 4 * Margem;
    AlturaItem = AlturaTitulo + MargemSuperior + MargemInferior + AlturaTexto;
}

QSize tPopMsgDialog::MedeItem() const {
    return QSize(std::max(LarguraItem, LarguraMinima), std::max(AlturaItem, AlturaMinima));
}

void tPopMsgDialog::Mostra(int X, int Y, uint8_t IconeTextoIndice, uint8_t IconeTituloIndice, int Duracao) {
    IconeTexto = CarregaBitmap(QString::fromLatin1(NomesIconesTexto[std::min<int>(IconeTextoIndice, 15)]), 32);
    if (IconeTituloIndice == 0) {
        IconeTitulo = QPixmap(2, 2);
        IconeTitulo.fill(Qt::transparent);
    } else if (IconeTituloIndice == 1) {
        IconeTitulo = QPixmap(16, 16);
        IconeTitulo.fill(Qt::transparent);
        QPainter p(&IconeTitulo);
        p.drawPixmap(QRect(0, 0, 15, 15), IconeTexto);
    } else {
        IconeTitulo = CarregaBitmap(QString::fromLatin1(NomesIconesTitulo[std::min<int>(IconeTituloIndice, 21)]), 16);
    }
    TemporizadorFechar.stop();
    if (Duracao >= 1) {
        TemporizadorFechar.setInterval(Duracao);
        TemporizadorFechar.start();
    }
    Menu()->MostraEm(QPoint(X, Y), MedeItem());
}

QPoint tPopMsgDialog::PosicaoIconeTexto(const QRect& r) const {
    return QPoint(r.left() + Margem, r.top() + AlturaTitulo + MargemSuperior);
}

QPoint tPopMsgDialog::PosicaoPrimeiraLinha(const QRect& r) const {
    int y = r.top() + AlturaTitulo + MargemSuperior;
    if (Linhas.size() == 1)
        y += (AlturaIcone - QFontMetrics(FonteTexto).height()) / 2; // one line sits centred on the icon
    return QPoint(r.left() + Margem + 2 * Margem + LarguraIcone, y);
}

void tPopMsgDialog::DesenhaItem(QPainter& p, const QRect& r) const {
    p.fillRect(r, CorCorpo);
    p.setBackgroundMode(Qt::TransparentMode);
    p.drawPixmap(PosicaoIconeTexto(r), IconeTexto);
    p.setFont(FonteTexto);
    p.setPen(QApplication::palette().color(QPalette::ButtonText));
    const QFontMetrics fm(FonteTexto);
    QPoint pos = PosicaoPrimeiraLinha(r);
    for (const QString& l : Linhas) {
        p.drawText(QRect(pos.x(), pos.y(), r.width(), fm.height()), Qt::AlignLeft | Qt::AlignTop, l);
        pos.ry() += fm.height() + EspacoLinhas;
    }
    if (!Item.Caption.isEmpty()) {
        p.fillRect(QRect(r.left(), r.top(), r.width(), AlturaTitulo), CorTitulo);
        p.drawPixmap((AlturaTitulo - IconeTitulo.height()) / 2 + 1, 1, IconeTitulo);
        p.setFont(FonteTitulo);
        p.drawText(QPoint(r.left() + Margem + AlturaTitulo, r.top() + 4 + QFontMetrics(FonteTitulo).ascent()),
                   Item.Caption);
    }
}

tPopMsgDialog& PopMsgDialog() {
    static tPopMsgDialog* unico = new tPopMsgDialog; // lives as long as the program
    return *unico;
}

// --- entry points

void MostraMensagemPopupEm(const QPoint& Ponto, const QString& Titulo, const QString& Texto, uint8_t IconeTexto,
                           uint8_t IconeTitulo, int Duracao) {
    tPopMsgDialog& d = PopMsgDialog();
    d.PreparaMensagem(Titulo, Texto);
    d.Mostra(Ponto.x(), Ponto.y(), IconeTexto, IconeTitulo, Duracao);
}

void MostraMensagemPopup(const QPoint& Ponto, const QString& Titulo, const QString& Texto, uint8_t IconeTexto,
                         int Duracao) {
    MostraMensagemPopupEm(Ponto, Titulo, Texto, IconeTexto, 1, Duracao);
}

void MostraMensagemPopupCentralizada(const QString& Titulo, const QString& Texto, uint8_t IconeTexto,
                                     uint8_t IconeTitulo, int Duracao) {
    tPopMsgDialog& d = PopMsgDialog();
    d.PreparaMensagem(Titulo, Texto);
    // Centred on the monitor that holds the active form, by that monitor's own place on the desktop.
    QScreen* tela = nullptr;
    if (QWidget* w = QApplication::activeWindow()) tela = w->screen();
    if (!tela) tela = QGuiApplication::primaryScreen();
    const QRect g = tela ? tela->geometry() : QRect(0, 0, 1024, 768);
    const QSize item(d.LarguraItem, d.AlturaItem);
    d.Mostra(g.x() + (g.width() - item.width()) / 2, g.y() + (g.height() - item.height()) / 2, IconeTexto, IconeTitulo,
             Duracao);
}

void MostraMensagemPopupNoFormulario(QWidget* Form, const QString& Titulo, const QString& Texto, uint8_t IconeTexto,
                                     uint8_t IconeTitulo, int Duracao) {
    if (!Form) return MostraMensagemPopupCentralizada(Titulo, Texto, IconeTexto, IconeTitulo, Duracao);
    tPopMsgDialog& d = PopMsgDialog();
    d.PreparaMensagem(Titulo, Texto);
    const QRect f = Form->frameGeometry();
    const QSize item(d.LarguraItem, d.AlturaItem);
    d.Mostra(f.left() + (f.width() - item.width()) / 2, f.top() + (f.height() - item.height()) / 2, IconeTexto,
             IconeTitulo, Duracao);
}

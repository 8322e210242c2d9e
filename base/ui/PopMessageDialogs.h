#pragma once
// Short notices that float over the window for a moment: an icon, an optional title band and lines of text,
// closed by a timer or by the next click. One object serves the whole program.
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <cstdint>

// Resource names of the pictures, by index.
extern const char* const NomesIconesTexto[16];
extern const char* const NomesIconesTitulo[22];

void DivideLinhas(const QString& Texto, QStringList& Linhas);

class tPopMsgDialog;

// The floating carrier: shown at a screen point, it closes on a click on it, and the click goes on to the
// window beneath, as if the notice had not been there.
class tPopupDialog : public QWidget {
    Q_OBJECT
public:
    explicit tPopupDialog(tPopMsgDialog* dono);
    void MostraEm(const QPoint& ponto, const QSize& tamanho);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    // Sends the event to the widget under its point once the notice is gone; the press's receiver also gets
    // the release.
    void repassa(QMouseEvent* e);
    tPopMsgDialog* dono_;
    QPointer<QWidget> alvo_;
};

// The one item: its caption is the title and its hint the text.
struct tPopupMensagem {
    QString Caption;
    QString Hint;
    bool Enabled = true;
};

class tPopMsgDialog {
public:
    tPopMsgDialog();
    ~tPopMsgDialog();

    tPopupDialog* Menu() const;
    tPopupMensagem Item;
    QFont FonteTexto;
    QFont FonteNegrito;
    QFont FonteTitulo;
    QColor CorCorpo;
    QColor CorTitulo;
    int Margem = 8;
    int LarguraIcone = 32, AlturaIcone = 32;
    int EspacoLinhas = 4;
    int MargemSuperior = 16, MargemInferior = 16;
    int LarguraMinima = 100, AlturaMinima = 40;
    QPixmap IconeTexto, IconeTitulo;
    QTimer TemporizadorFechar;
    QStringList Linhas;
    int LarguraTexto = 0, AlturaTexto = 0, AlturaTitulo = 0, LarguraItem = 0, AlturaItem = 0;

    void PreparaMensagem(const QString& Titulo, const QString& Texto);
    void Mostra(int X, int Y, uint8_t IconeTextoIndice, uint8_t IconeTituloIndice, int Duracao);
    // The item's measure (at least the minimum) and its drawing.
    QSize MedeItem() const;
    void DesenhaItem(QPainter& p, const QRect& r) const;
    // The text icon's top-left and the first line's baseline start, for the item rectangle r.
    QPoint PosicaoIconeTexto(const QRect& r) const;
    QPoint PosicaoPrimeiraLinha(const QRect& r) const;

private:
    mutable tPopupDialog* menu_ = nullptr;
};

tPopMsgDialog& PopMsgDialog();

void MostraMensagemPopupEm(const QPoint& Ponto, const QString& Titulo, const QString& Texto, uint8_t IconeTexto,
                           uint8_t IconeTitulo, int Duracao);
void MostraMensagemPopup(const QPoint& Ponto, const QString& Titulo, const QString& Texto, uint8_t IconeTexto,
                         int Duracao);
void MostraMensagemPopupCentralizada(const QString& Titulo, const QString& Texto, uint8_t IconeTexto,
                                     uint8_t IconeTitulo, int Duracao);
void MostraMensagemPopupNoFormulario(QWidget* Form, const QString& Titulo, const QString& Texto, uint8_t IconeTexto,
                                     uint8_t IconeTitulo, int Duracao);

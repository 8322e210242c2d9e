#pragma once
// The programs' own modal message window: a rich-text message with values put at "[xx_CAMPO_xx]"
// placeholders, a picture or one of eight standard icons, and buttons made by the caller. Every message goes
// through the entry points below; a test installs a TGravadorMensagens so that no window ever opens.
#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <functional>

class EditorRico;
class QLabel;
class QFrame;
class QToolButton;

enum TipoIcone : int {
    tiAlerta = 0,
    tiErro = 1,
    tiPergunta = 2,
    tiPerguntaComSugestao = 3,
    tiIdeia = 4,
    tiNegado = 5,
    tiInfo = 6,
    tiAlertaPergunta = 7,
};

// The platform's modal-result numbers that callers give as result codes.
enum : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrAll = 8,
    mrNoToAll = 9,
    mrYesToAll = 10,
};

// Glyphs of buttons: the caller's image list (none when null).
using TListaImagens = QList<QPixmap>;

// The link handler: the editor and the link's text. Empty at start; the main window sets it.
using TManipuladorLinks = std::function<void(EditorRico* Editor, const QString& Link)>;
extern TManipuladorLinks ManipuladorDeLinks;

class TFormatedDialog : public QDialog {
    Q_OBJECT
public:
    explicit TFormatedDialog(QWidget* pai = nullptr);

    QLabel* ImageDialog = nullptr;
    EditorRico* WPRichMessage = nullptr;
    QFrame* ShapeLinha = nullptr;
    QFrame* ShapeBtnAtivo = nullptr;
    QLabel* ImageAlerta = nullptr;
    QLabel* ImageErro = nullptr;
    QLabel* ImagePergunta = nullptr;
    QLabel* ImagePerguntaComSugestao = nullptr;
    QLabel* ImageIdeia = nullptr;
    QLabel* ImageNegado = nullptr;
    QLabel* ImageInfo = nullptr;
    QLabel* ImageAlertaPergunta = nullptr;

    QPixmap ImagemDoTipo(int Tipo) const;
    // Lays the window out and returns the result without showing it (Executa shows it modally).
    void Prepara(const QString& Titulo, const QString& Texto, int Largura, const QPixmap& Figura,
                 const QStringList& Legendas, int BotaoPadrao, const QList<int>& Resultados,
                 const TListaImagens* ListaImagens, const QList<int>& Imagens, bool BotoesPlanos, int Esquerda,
                 int Topo);
    int Executa(const QString& Titulo, const QString& Texto, int Largura, const QPixmap& Figura,
                const QStringList& Legendas, int BotaoPadrao, const QList<int>& Resultados,
                const TListaImagens* ListaImagens, const QList<int>& Imagens, bool BotoesPlanos, int Esquerda,
                int Topo);

    // The buttons from left to right, and the highlighted one (null when none).
    QList<QToolButton*> Botoes() const { return botoes_; }
    QToolButton* BotaoDestacado() const { return destacado_; }

    void reject() override; // the title bar and Escape give 2

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QList<QToolButton*> botoes_;
    QToolButton* destacado_ = nullptr;
    void Destaca(QToolButton* b);
};

// Puts the values at the placeholders in order. Each value is made literal rich text ("\", "{", "}" and
// characters beyond ASCII escaped) and the search for the next placeholder starts after it, so a value that
// itself holds "[xx_CAMPO_xx]" stays as it is. Leftover placeholders stay; leftover values are ignored.
void SubstituiCampos(const QString& Texto, const QStringList& Campos, QString& Resultado);

int MensagemFormatada(const QString& Titulo, const QString& Texto, int Largura, int TipoIcone,
                      const QStringList& Legendas, int BotaoPadrao, const QList<int>& Resultados,
                      const TListaImagens* ListaImagens, const QList<int>& Imagens, bool BotoesPlanos);
int MensagemFormatadaPosicionada(const QString& Titulo, const QString& Texto, int Largura, int TipoIcone,
                                 const QStringList& Legendas, int BotaoPadrao, const QList<int>& Resultados,
                                 const TListaImagens* ListaImagens, const QList<int>& Imagens, bool BotoesPlanos,
                                 int Esquerda, int Topo);
int MensagemFormatadaComImagem(const QString& Titulo, const QString& Texto, int Largura, const QPixmap& Figura,
                               const QStringList& Legendas, int BotaoPadrao, const QList<int>& Resultados,
                               const TListaImagens* ListaImagens, const QList<int>& Imagens, bool BotoesPlanos);
int MensagemFormatadaComCampos(const QString& Titulo, const QString& Texto, int Largura, int TipoIcone,
                               const QStringList& Legendas, int BotaoPadrao, const QList<int>& Resultados,
                               const TListaImagens* ListaImagens, const QList<int>& Imagens, bool BotoesPlanos,
                               const QStringList& Campos);
int MensagemFormatadaComCamposPosicionada(const QString& Titulo, const QString& Texto, int Largura, int TipoIcone,
                                          const QStringList& Legendas, int BotaoPadrao, const QList<int>& Resultados,
                                          const TListaImagens* ListaImagens, const QList<int>& Imagens,
                                          bool BotoesPlanos, const QStringList& Campos, int Esquerda, int Topo);
int MensagemFormatadaComCamposEImagem(const QString& Titulo, const QString& Texto, int Largura, const QPixmap& Figura,
                                      const QStringList& Legendas, int BotaoPadrao, const QList<int>& Resultados,
                                      const TListaImagens* ListaImagens, const QList<int>& Imagens, bool BotoesPlanos,
                                      const QStringList& Campos);
int MensagemComCampos(const QString& Titulo, const QString& Texto, int TipoIcone, const QStringList& Legendas,
                      int BotaoPadrao, const QList<int>& Resultados, const TListaImagens* ListaImagens,
                      const QList<int>& Imagens, bool BotoesPlanos, const QStringList& Campos);

// The platform's plain message dialog.
enum TMsgDlgType : int {
    mtWarning,
    mtError,
    mtInformation,
    mtConfirmation,
    mtCustom
};
enum TMsgDlgBtn : int {
    mbYes = 0x1,
    mbNo = 0x2,
    mbOK = 0x4,
    mbCancel = 0x8,
    mbAbort = 0x10,
    mbRetry = 0x20,
    mbIgnore = 0x40,
    mbAll = 0x80,
    mbNoToAll = 0x100,
    mbYesToAll = 0x200,
    mbHelp = 0x400,
};
int MensagemDlg(const QString& Texto, TMsgDlgType Tipo, int Botoes, int Ajuda);

// --- messages in tests

// What an entry point was asked to show, after the placeholders were filled.
struct tPedidoMensagem {
    QString Rotina; // the entry point
    QString Titulo;
    QString Texto;        // as given to the window (rich text, or the plain dialog's text)
    QString TextoSimples; // its plain text
    int Largura = 0;
    int TipoIcone = -1; // -1 with a picture or none
    bool TemFigura = false;
    QStringList Legendas;
    int BotaoPadrao = -1;
    QList<int> Resultados;
    bool BotoesPlanos = false;
    int Esquerda = 0, Topo = 0;
};

// While one exists, the entry points open no window: they record the request and answer with the next
// scripted result (the default answer once the script runs out).
class TGravadorMensagens {
public:
    explicit TGravadorMensagens(QList<int> Respostas = {}, int RespostaPadrao = mrCancel);
    ~TGravadorMensagens();
    TGravadorMensagens(const TGravadorMensagens&) = delete;
    TGravadorMensagens& operator=(const TGravadorMensagens&) = delete;

    QList<tPedidoMensagem> Mensagens;
    QList<int> Respostas;
    int RespostaPadrao;

    int Responde(const tPedidoMensagem& p);

private:
    TGravadorMensagens* anterior_;
};

#pragma once
// The programs' own modal message window: a rich-text message with values put at "[xx_CAMPO_xx]"
// placeholders, a picture or one of eight standard icons, and buttons made by the caller. Every message goes
// through the entry points below, which hand it to the installed services (base/core/Servicos.h): a test
// installs a TGravadorMensagens so that no window ever opens.
#include "base/core/GravadorMensagens.h"
#include "base/core/Servicos.h"
#include "base/core/Troca.h"

#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <functional>
#include "base/ui/SoParaTestes.h"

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

// Glyphs of buttons: the caller's image list (none when null).
using TListaImagens = QList<QPixmap>;

// The link handler: the editor and the link's text. Empty at start; the main window installs it until the
// returned guard goes, which puts back the one it found.
using TManipuladorLinks = std::function<void(EditorRico* Editor, const QString& Link)>;
TTroca<TManipuladorLinks> InstalaManipuladorDeLinks(TManipuladorLinks Manipulador);
const TManipuladorLinks& ManipuladorDeLinks();

// The dialog's controls, owned by Qt's tree of widgets. The dialog's code names them as its own (a private
// base); its tests reach them through Controles().
struct TControlesDoDialogoFormatado {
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
};

class TFormatedDialog : public QDialog, private TControlesDoDialogoFormatado {
    Q_OBJECT
public:
    explicit TFormatedDialog(QWidget* pai = nullptr);
    template <class Chave = TChaveDosTestes> const TControlesDoDialogoFormatado& Controles() const {
        return SoParaTestes<Chave>(*this);
    }


    QPixmap ImagemDoTipo(int Tipo) const;
    // The handler of the links the message's text holds.
    void DefineManipuladorDeLinks(const TManipuladorLinks& Manipulador);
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
int MensagemDlg(const QString& Texto, TMsgDlgType Tipo, int Botoes, int Ajuda);

// Shows a message request in its window (the rich message window, or the plain dialog) and returns the result
// of the button chosen. Only the widget services call it: everything else goes through Servicos().
int MostraMensagemEmJanela(const tPedidoMensagem& Pedido);

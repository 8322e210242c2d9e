#pragma once
// The one road from the core to the user: messages and questions (plain and rich), progress with interrupt,
// password and value prompts, opening a link, the report window, the screen, and the modal-window entry point.
// The core calls Servicos(); nothing below the user interface opens a window or keeps a hook of its own.
//
// A program installs the widget implementation at the top of its main, after the QApplication:
//     TServicosJanelas servicos;              // base/ui/ServicosJanelas.h
//     const auto instalados = InstalaServicos(&servicos);
// A test declares a recorder on its stack (base/core/GravadorMensagens.h, or TGravadorJanelas from
// base/ui/ServicosJanelas.h where modal forms must run their own checks): it installs itself, keeps every request,
// answers from its script and puts back the services it replaced when it goes out of scope. With nothing
// installed, every message answers mrCancel and nothing is shown, so a headless tool never blocks; once a
// program's start-up has run, a use without services is an error of the program (base/core/Ligacoes.h).
#include "base/core/Troca.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <cstdint>

class QDialog;
class TLaudoDoArquivo;
struct TOpcaoDoArquivo;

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

// The platform's plain message dialog: its kinds and its buttons.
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

// The program's own pictures that a request from the core names, resolved by the window services: the core has
// no image holder.
enum TGlifosDoPrograma : int {
    gpNenhum, // the caller's Glifos, if any
    gpBotoes, // the image holder's button list (24 x 24)
    gpGlifos, // the image holder's small glyphs (16 x 16)
};

// One message as asked for, after the placeholders were filled. The first fields are what a test reads; the
// last ones only serve the window.
struct tPedidoMensagem {
    QString Rotina; // the entry point
    QString Titulo;
    QString Texto;        // as given to the window (rich text, or the plain dialog's text)
    QString TextoSimples; // its plain text
    int Largura = 0;
    int TipoIcone = -1; // the rich window's icon kind, or the plain dialog's TMsgDlgType; -1 with a picture or none
    bool TemFigura = false;
    QStringList Legendas;
    int BotaoPadrao = -1;
    QList<int> Resultados; // one per caption
    bool BotoesPlanos = false;
    int Esquerda = 0, Topo = 0;

    bool Simples = false; // the platform's plain dialog instead of the rich message window
    QImage Figura;        // a picture of the caller's, instead of the icon
    QList<QImage> Glifos; // the caller's button glyphs ...
    QList<int> Imagens;   // ... and which one each button takes
    // Instead of Glifos and Figura: the program's glyph list and the name of the program's picture.
    TGlifosDoPrograma GlifosDoPrograma = gpNenhum;
    QString FiguraDoPrograma;
};

// The plain dialog's request: title by kind, one caption and result per button bit, in the platform's order.
tPedidoMensagem PedidoMensagemDlg(const QString& Texto, TMsgDlgType Tipo, int Botoes);

// Puts the values at the "[xx_CAMPO_xx]" placeholders in order. Each value is made literal rich text ("\", "{",
// "}" and characters beyond ASCII escaped) and the search for the next placeholder starts after it, so a value
// that itself holds "[xx_CAMPO_xx]" stays as it is. Leftover placeholders stay; leftover values are ignored.
void SubstituiCampos(const QString& Texto, const QStringList& Campos, QString& Resultado);
// The plain text of a message text (rich text is read; anything else is already plain).
QString TextoSimplesDe(const QString& Texto);
// The rich message window's request as the core makes it: TipoIcone one of the window's eight icons, or -1
// with FiguraDoPrograma set afterwards.
tPedidoMensagem PedidoMensagemFormatada(const QString& Titulo, const QString& Texto, int Largura, int TipoIcone,
                                        const QStringList& Legendas, int BotaoPadrao, const QList<int>& Resultados,
                                        bool BotoesPlanos, const QStringList& Campos = {});

class TServicos {
public:
    virtual ~TServicos() = default;

    // --- messages and questions: the result code of the button chosen
    virtual int Mensagem(const tPedidoMensagem& Pedido);
    // The plain dialog, as the core asks it.
    int MensagemDlg(const QString& Texto, TMsgDlgType Tipo, int Botoes);
    void MostraErro(const QString& Texto);
    void MostraInformacao(const QString& Texto);
    // A warning with Yes, No and Cancel: mrYes, mrNo or mrCancel.
    int PerguntaSimNaoCancela(const QString& Texto);

    // --- progress: one window at a time; Interrompido is true once the user pressed its interrupt button
    virtual void IniciaProgresso(const QString& Mensagem, qint64 Maximo, bool PermiteInterromper = false);
    virtual void AtualizaProgresso(qint64 Posicao);
    virtual void InformaProgresso(const QString& Texto);
    // Hides the window while another one asks the user something, and shows it again.
    virtual void MostraProgresso(bool Visivel);
    virtual void FinalizaProgresso();
    virtual bool ProgressoInterrompido();
    // Marks the progress as interrupted (a question answered with cancel) or clears the mark.
    virtual void DefineProgressoInterrompido(bool Sim);
    virtual void CursorOcupado(bool Ocupado);
    // Lets pending window events run during a long step.
    virtual void ProcessaMensagens();
    // Waits Ms milliseconds so the user can read what is shown, with window events running meanwhile. The only
    // pause of the programs: nothing else sleeps, so a test skips every one of them.
    virtual void Pausa(int Ms);

    // --- prompts: mrOk with the value given, else mrCancel and the value untouched
    virtual int PedeSenha(const QString& Finalidade, const QString& Rotulo, QString& Senha, bool ComConfirmacao);
    // The value prompts open at (Esquerda, Topo) of the screen.
    virtual int PedeValorReal(const QString& Legenda, const QString& Pergunta, int Esquerda, int Topo,
                              long double& Valor, int Casas);
    virtual int PedeValorInteiro(const QString& Legenda, const QString& Pergunta, int Esquerda, int Topo, int& Valor);

    // --- the desktop
    virtual void AbreEndereco(const QUrl& Endereco);
    // The warning sound of a key that a control refuses: a key is never dropped without a word.
    virtual void Bipe();
    // Width of the screen in pixels.
    virtual int LarguraDaTela();

    // --- windows of the program around the core
    // A new report window owned by the main window; null when the program has none (the reports of a file are
    // then not taken in).
    virtual TLaudoDoArquivo* CriaLaudo(const QString& Nome);
    // Stores an option table that came with a file in the program's value-table store under a name of its own
    // (kind 1 qualitative, 2 dichotomic); the name may change. Without a store the table is not kept.
    virtual void GravaTabelaComNomeUnico(QString& Nome, const QList<TOpcaoDoArquivo>& Opcoes, int Tipo);

    // --- the modal-window entry point: every form runs modally through here, so that a test can show it, run
    // its script against the real controls and read the result that the form's own done() decided.
    virtual int ExecutaModal(QDialog& Janela);

private:
    bool interrompido_ = false;
};

// The installed services (a silent default when none is; under a running program that is an error).
TServicos& Servicos();
bool ServicosInstalados();
// Installs Novo (null: the silent default) until the returned guard goes; then the one it replaced is back.
TTroca<TServicos*> InstalaServicos(TServicos* Novo);

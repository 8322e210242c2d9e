#pragma once
// The generator's design surface over the screen object of the record sheet: the panels of the open
// database stacked on the area in tab order, inserted, moved, deleted and re-stacked by the rules of
// TSuperficie, the selection kept in the screen's frame and the sizing handle bound to it.
#include "database_generator/core/ZqNomesDosCampos.h"
#include "database_generator/core/ZqSuperficie.h"

#include <QList>
#include <QPointer>
#include <functional>
#include <memory>

class IDonoDosPaineis;
struct TContextoDosBancos;
class QFrame;
class QDialog;
class QLineEdit;
class QMenu;
class QObject;
class QTimer;
class QWidget;
class TPainel;
class TStretchHandle;
class TDlgEditaEquacao;
class TTelaBD;
class TfVertabela;
struct TMensagemDoPainel;

// One entry of a list of variables: a panel's title with the panel, or a group item's reference text with the
// item's control.
struct TVariavelDaTela {
    QString Texto;
    QObject* Objeto = nullptr;
};

// The file whose marked names the indexed-field dialog offers as indexers, in the program folder.
QString ArquivoDeIndexadores();

class TSuperficieBD {
public:
    // The surface stacks panels with the program's gap and gives new ones the program's screen fonts.
    TSuperficieBD(TTelaBD& tela, TContextoDosBancos& bancos);
    ~TSuperficieBD();

    // The screen object the surface's panels lie on.
    TTelaBD& Tela() { return tela_; }

    TStretchHandle* Alca = nullptr;

    // Layout values of the surface: the main window keeps the first two in step with its ruler (the panels' left
    // edge and width) and stores the screen's width, the bound of the ruler's sections, in the third.
    int EsquerdaDosPaineis = 2;
    int LarguraDosPaineis = 580;
    int LarguraDaTela = 970;

    // Binds the area (the widget the panels lie on), the selection frame, the handle and the blink timer.
    void PreparaSuperficie(QWidget* area, QFrame* moldura, TStretchHandle* alca, QTimer* timer);
    // The selected panel; a panel freed since reads as none.
    TPainel* PainelSelecionado() const;
    TPainel* PainelNaOrdem(int ordem) const;
    // The new panel is a child of the area, made last.
    void InserePainel(TPainel* painel, int modo);
    // y: surface position of the insertion line. Controls that are not panels are ignored.
    void MovePainel(QWidget* painel, int y);
    void ExcluiPainel(TPainel* painel);
    void DeslocaPaineis(int acima, int delta);
    void ReposicionaPaineis(QWidget* controle);
    void OrdenaTabPelaPosicao();
    void AlinhaMolduras(int esquerda);
    // The height-change notice of a panel: the panels below follow and the panel takes its new height.
    void AlturaDoPainelMudou(const TMensagemDoPainel& mensagem);

    // ---- names and equations of the fields
    // False when a panel other than exceto has the name as its title.
    bool NomeUnico(const QString& nome, const QWidget* exceto = nullptr) const;
    void AvisaNomeRepetido(const QString& nome) const;
    // The proposed name of a new field of the kind.
    QString NomeProposto(int tipo) const;
    // Every equation that names the field by its old title names it by the new one.
    void RenomeiaReferencias(const QString& antigo, const QString& novo);
    // The equations follow a group's new title and items; the user is told which equations name an item that
    // is gone, and closing that message without its button puts every equation back. The message's result, or
    // 1 when none was needed.
    int AtualizaReferenciasDoGrupo(const QString& tituloAntigo, const QString& tituloNovo, const TItensDoGrupo& antigos,
                                   const TItensDoGrupo& novos);
    // After the field of that title was deleted: every equation that names it (or an item of it) has those
    // references marked, and the user is told which equations to correct, as when a group item goes.
    void MarcaReferenciasAoCampoExcluido(const QString& titulo);
    // Tells the user which references of the panel's equation name no field: they are marked and must be
    // corrected for the field to be computed.
    void AvisaVariaveisNaoIdentificadas(const QString& painel, const QStringList& referencias) const;
    // The value of an equation over the surface's panels; ok false when it cannot be evaluated.
    double CalculaEquacao(const QString& equacao, bool& ok);
    // Every equation panel but exceto shows its value, or 0 on red when it cannot be evaluated.
    void RecalculaEquacoes(const QWidget* exceto);
    // A value typed or chosen on the surface (notices 1040 to 1043).
    void ValorDeCampoMudou(const TMensagemDoPainel& mensagem);

    // ---- creating and editing fields through their dialogs
    // The main window that owns the panels: new panels take their table columns from it, and the dialogs'
    // "Aspecto do campo" goes to it. Creating a field without it is an error of the program.
    IDonoDosPaineis* Dono = nullptr;
    // Fields (kinds 1, 2, 6, 7, 8 and group items of 257, 258, 273) and group titles, in child order.
    QList<TVariavelDaTela> ListaVariaveis(bool comGrupos, bool comCampos) const;
    // Date fields and the items of date groups.
    QStringList ListaDatas() const;
    // New fields: the kind's dialog under a proposed name, shown again while the name is taken; on OK the
    // panel is made, inserted by the mode and given the menu. The new panel, or none when cancelled.
    TPainel* IncluiCampoSimples(int tipo, int modo, QMenu* menu = nullptr);
    TPainel* IncluiGrupo(int tipo, int modo, QMenu* menu = nullptr);
    TPainel* IncluiCampoTabelado(int tipo, int modo, QMenu* menu = nullptr);
    TPainel* IncluiCampoEquacao(int modo, QMenu* menu = nullptr);
    TPainel* IncluiComentario(int modo, QMenu* menu = nullptr);
    // Edit requests 1027 to 1032: the panel's dialog, loaded from it; on OK the panel changes, the equations
    // follow its new title or items, and the panels below follow its new height. The request leaves with the
    // panel's height as it now stands.
    void EditaCampoSimples(TMensagemDoPainel& mensagem);
    void EditaGrupo(TMensagemDoPainel& mensagem);
    void EditaCampoTabelado(TMensagemDoPainel& mensagem);
    void EditaCampoEquacao(TMensagemDoPainel& mensagem);
    void EditaCampoIndexado(TMensagemDoPainel& mensagem);
    void EditaComentario(TMensagemDoPainel& mensagem);
    // The edit request of any kind, by its number (1027 to 1032); false for another number.
    bool EditaCampo(TMensagemDoPainel& mensagem);
    // The one viewer of option tables of the program, on the owner's window: the size and place the user gives it
    // hold for the next table shown.
    TfVertabela& VisorDeTabelas();

private:
    class TArea;
    IDonoDosPaineis& dono() const;
    // The panel made from a confirmed dialog joins the surface: fonts by kind, position, menu, design mode.
    void colocaNovoPainel(TPainel* painel, int modo, QMenu* menu);
    void mostraValorDaEquacao(TPainel* painel);
    // The edit dialog of the request's panel, shown until it is cancelled or its name (read by nome) is free. On OK the
    // equations follow a new title (when renomeia), grava applies the dialog, the panel lays out its parts and
    // the panels below follow its new height, which the request then carries. True on OK.
    // aceita, when given, may refuse a confirmed dialog (with its own message): the dialog is shown again.
    bool editaPeloDialogo(TMensagemDoPainel& mensagem, QDialog& dialogo, const std::function<QString()>& nome,
                          bool renomeia, const std::function<void()>& grava, const std::function<bool()>& aceita = {});
    // An equation that would depend on its own field's value is refused with a message naming the path.
    bool equacaoSemCiclo(const QString& titulo, const QString& equacao, const TPainel* proprio) const;
    // The references of the dialog's equation that name no variable of the surface are closed by the
    // unidentified-variable marker in the dialog's equation, and returned.
    QStringList marcaVariaveisNaoIdentificadas(TDlgEditaEquacao& dialogo, const TPainel* proprio) const;
    TTelaBD& tela_;
    TContextoDosBancos& bancos_;
    std::unique_ptr<TArea> area_;
    std::unique_ptr<TSuperficie> superficie_;
    QPointer<TfVertabela> visor_;
    void sincroniza();
    void termina();
};

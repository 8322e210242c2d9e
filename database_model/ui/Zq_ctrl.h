#pragma once
// The controls and panels of a record sheet. A sheet is a column of panels on a scroll box, one per field of
// the database; each panel reads and writes its own block of the structure file, holds its table columns and
// tells the window that owns it what happened through numbered messages (IDonoDosPaineis). The same classes
// serve the processor's data entry and the generator's design surface (ModoProjeto).
#include "database_model/core/CamposDosPaineis.h"
#include "database_model/core/ZqFontesPadrao.h"
#include "database_model/core/ZqLinhasDoBloco.h"
#include "spreadsheet/core/TControleTabelas.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <vector>

class T_DBF;
struct TContextoDosBancos;
class TEstrutBancoDeDados;
class TEditBase;
class TPainel;
class QMenu;

// Tags that tell the pieces of a sheet apart wherever its controls are walked; a data-entry control's Tag is
// its kind.
enum TTagDoPainel : int {
    tgPainel = 4369,
    tgTitulo = 4370,
    tgSublinhado = 4371,
    tgMoldura = 4372,
    tgSubTitulo = 4373,
};
int TagDe(const QObject* objeto);
void DefineTag(QObject* objeto, int tag);

// Message numbers, in the range of private window messages.
enum TNumeroDaMensagem : int {
    msgPainelMudou = 1025,
    msgAlturaMudou = 1026,
    msgEditaCampo = 1027,
    msgEditaGrupo = 1028,
    msgEditaTabela = 1029,
    msgEditaEquacao = 1030,
    msgEditaIndexado = 1031,
    msgEditaComentario = 1032,
    msgFocoNaEntrada = 1035,
    msgFocoNoMemo = 1036,
    msgFocoNoBotao = 1037,
    msgFocoNaCaixa = 1038,
    msgFocoNaLista = 1039,
    msgTextoMudou = 1040,
    msgOpcaoEscolhida = 1041,
    msgCaixaClicada = 1042,
    msgEquacaoDefinida = 1043,
};

// One message of a panel to its owner. A notice (1025, 1040-1043) and an entry (1027-1039) carry the panel;
// an answered edit request carries the panel's height in Parametro2, which the owner replaces by the new
// height; a height change (1026) carries the panel's top and the old height minus the new one.
struct TMensagemDoPainel {
    enum TForma {
        Aviso,
        Entrada,
        MudancaDeAltura
    };
    int Numero = 0;
    TForma Forma = Aviso;
    TPainel* Painel = nullptr;
    int Parametro1 = 0;
    int Parametro2 = 0;
};

// The window that owns the panels of a sheet: it receives their messages, gives them the table layer whose
// column names they take and the option-table store their tables are kept in. The processor's main window
// handles every message without effect; the generator's drives its design surface.
class IDonoDosPaineis {
public:
    virtual void MensagemDoPainel(TMensagemDoPainel& mensagem) = 0;
    virtual T_DBF& TabelaDosPaineis() = 0;
    virtual TControleTabelas& TabelasDeOpcoes() = 0;
    // The program's fonts and margins that new panels start with.
    virtual const TContextoDosBancos& ContextoDosBancos() = 0;

protected:
    ~IDonoDosPaineis() = default;
};

// The handlers of a design surface that its prepared panels are bound to: a panel dragged over a target (a
// panel or the area they lie on, the point in the target's coordinates), dropped there, and a click on a data
// or label control of a panel. The generator's main window installs them; the processor's sheets have none.
class IEventosDaSuperficie {
public:
    virtual void AoArrastarSobre(QWidget* alvo, TPainel* arrastado, const QPoint& ponto) = 0;
    virtual void AoSoltar(QWidget* alvo, TPainel* arrastado, const QPoint& ponto) = 0;
    virtual void AoClicarControle(QWidget* controle) = 0;
    // A press on a prepared panel: the panel is selected before it starts dragging.
    virtual void PainelClick(QWidget* painel) = 0;

protected:
    ~IEventosDaSuperficie() = default;
};

// The font of a control as the structure file keeps it: name, size, bold and italic, and the 32-bit colour
// value as read (negative values are system colours, drawn in the text colour of the palette).
void AplicaFonteAoControle(QWidget* controle, const TFonte& fonte);
TFonte FonteDoControle(const QWidget* controle);

// ---- controls

class TTitulo : public QLabel {
    Q_OBJECT
public:
    explicit TTitulo(IDonoDosPaineis* dono, QWidget* pai = nullptr);
    // The caption; the label takes the size of its text.
    void DefineTexto(const QString& texto);
    void AjustaTamanho();
    virtual void DadosDoControlParaLista(TEscritorDoBloco& bloco) const;
    virtual void DadosDaListaParaControl(TLeitorDoBloco& bloco);

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    IDonoDosPaineis* dono_;
};

class TSubTitulo : public TTitulo {
    Q_OBJECT
public:
    explicit TSubTitulo(IDonoDosPaineis* dono, QWidget* pai = nullptr);

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

class TSublinhado : public QFrame {
    Q_OBJECT
public:
    explicit TSublinhado(QWidget* pai = nullptr);
    void DadosDoControlParaLista(TEscritorDoBloco& bloco) const;
    void DadosDaListaParaControl(TLeitorDoBloco& bloco);

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};

class TMoldura : public QFrame {
    Q_OBJECT
public:
    explicit TMoldura(QWidget* pai = nullptr);
    // Fixed left position inside the panel; -1 none.
    int Alinhamento() const { return alinhamento_; }
    void DefineAlinhamento(int Alinhamento) { alinhamento_ = Alinhamento; }
    void DadosDoControlParaLista(TEscritorDoBloco& bloco) const;
    void DadosDaListaParaControl(TLeitorDoBloco& bloco);

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    int alinhamento_ = -1;
};

// Holder of one data-entry edit: the edit is a child control of the panel (freed with it), the holder keeps
// the edit's kind and the table column it fills.
class TInput : public QObject {
    Q_OBJECT
public:
    // Creates the edit of the kind and takes a new column of the kind's type from the owner's table layer.
    TInput(IDonoDosPaineis* dono, int tipo, QWidget* pai);
    ~TInput() override;

    TEditBase* Edit = nullptr;
    QString NomeNoDBF;
    int Tipo = 0;

    int TamanhoMaximo() const;
    void SetTamanhoMaximo(int n);
    void DadosDoControlParaLista(TEscritorDoBloco& bloco) const;
    void DadosDaListaParaControl(TLeitorDoBloco& bloco);

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    IDonoDosPaineis* dono_;
    int tamanhoMaximo_ = 0;
};

class TInputMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TInputMemo(IDonoDosPaineis* dono, QWidget* pai = nullptr);
    const QString& NomeNoDBF() const { return nomeNoDBF_; }
    void DefineNomeNoDBF(const QString& Nome) { nomeNoDBF_ = Nome; }
    QStringList Linhas() const;
    void DadosDoControlParaLista(TEscritorDoBloco& bloco) const;
    void DadosDaListaParaControl(TLeitorDoBloco& bloco);

protected:
    void focusInEvent(QFocusEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    IDonoDosPaineis* dono_;
    QString nomeNoDBF_;
};

class TSelectBox : public QCheckBox {
    Q_OBJECT
public:
    explicit TSelectBox(IDonoDosPaineis* dono, QWidget* pai = nullptr);
    const QString& NomeNoDBF() const { return nomeNoDBF_; }
    void DefineNomeNoDBF(const QString& Nome) { nomeNoDBF_ = Nome; }
    void DadosDoControlParaLista(TEscritorDoBloco& bloco) const;
    void DadosDaListaParaControl(TLeitorDoBloco& bloco);

protected:
    void focusInEvent(QFocusEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    IDonoDosPaineis* dono_;
    QString nomeNoDBF_;
};

class TSelectButton : public QRadioButton {
    Q_OBJECT
public:
    explicit TSelectButton(IDonoDosPaineis* dono, QWidget* pai = nullptr);
    long double Valor() const { return valor_; }
    void DefineValor(long double Valor) { valor_ = Valor; }
    void DadosDoControlParaLista(TEscritorDoBloco& bloco) const;
    void DadosDaListaParaControl(TLeitorDoBloco& bloco);

protected:
    void focusInEvent(QFocusEvent* e) override;

private:
    IDonoDosPaineis* dono_;
    long double valor_ = 0;
};

class TPainelListDown;

class TListDown : public QComboBox {
    Q_OBJECT
public:
    explicit TListDown(IDonoDosPaineis* dono, QWidget* pai = nullptr);
    ~TListDown() override;
    // The items with their values (value objects owned by the list).
    const TListaDeTextos& Itens() const { return itens_; }
    void DefineItens(const TListaDeTextos& itens);
    void DadosDoControlParaLista(TEscritorDoBloco& bloco) const;
    void DadosDaListaParaControl(TLeitorDoBloco& bloco);

protected:
    void focusInEvent(QFocusEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    IDonoDosPaineis* dono_;
    TListaDeTextos itens_;
};

// Shows a stored option text in a list: its item chosen, or, for a text the list does not offer (an option the
// table no longer has, a value pasted in), the text itself as it is stored, with no item chosen, in the colour that
// marks a text that is no option wherever a record is shown. Nothing is chosen for the user: a list left
// as it was shown stores nothing.
void MostraTextoNaLista(QComboBox& lista, const QString& texto);
// The colour of a stored text that is none of its field's options.
inline const QColor CorDoTextoSemOpcao = QColor(0xC0, 0x00, 0x00);

// The option pairs ("OPÇÃO" k, "VALOROPÇÃO" k) at the head of the block: a pair counts only with the next
// expected number; reading stops at the block's end.
tTabelaDeOpcoes LeParesDeOpcoes(TLeitorDoBloco& bloco);
void EscreveParesDeOpcoes(TEscritorDoBloco& bloco, const TListaDeTextos& opcoes);

// ---- panels

class TPainel : public QFrame {
    Q_OBJECT
public:
    explicit TPainel(IDonoDosPaineis* dono, QWidget* pai = nullptr);
    ~TPainel() override;

    IDonoDosPaineis* Dono() const { return dono_; }

    // The message that asks the owner to edit the panel.
    int MensagemEdicao() const { return mensagemEdicao_; }
    void DefineMensagemEdicao(int Mensagem) { mensagemEdicao_ = Mensagem; }
    // The panel's information text.
    const QString& Descricao() const { return descricao_; }
    void DefineDescricao(const QString& Descricao) { descricao_ = Descricao; }
    int16_t Tipo() const { return tipo_; }
    void DefineTipo(int16_t Tipo) { tipo_ = Tipo; }
    // The panel's own parts, made with it.
    TTitulo* Titulo() const { return titulo_; }
    TSublinhado* Sublinhado() const { return sublinhado_; }
    TMoldura* Moldura() const { return moldura_; }
    const TMargens& Margens() const { return margens_; }
    void DefineMargens(const TMargens& Margens) { margens_ = Margens; }
    bool ModoProjeto() const { return modoProjeto_; }
    void DefineModoProjeto(bool Projeto) { modoProjeto_ = Projeto; }
    // Whether the panel's option table is the one it had when the sheet was read.
    bool TabelaMantida() const { return tabelaMantida_; }
    void DefineTabelaMantida(bool Mantida) { tabelaMantida_ = Mantida; }
    // The field's comment.
    const QString& Hint() const { return hint_; }
    void DefineHint(const QString& Hint) { hint_ = Hint; }
    // Place of the panel in the sheet's order.
    int TabOrder() const { return tabOrder_; }
    void DefineTabOrder(int Ordem) { tabOrder_ = Ordem; }
    // The design surface this panel is prepared for; none on a data-entry sheet.
    IEventosDaSuperficie* Superficie() const { return superficie_; }
    void DefineSuperficie(IEventosDaSuperficie* Superficie) { superficie_ = Superficie; }

    virtual void AjustaComponentes();
    virtual void FocaEntrada(int posicao);
    // Appends the panel's columns with their titles and descriptions.
    virtual void ListaCampos(std::vector<TCampoDoPainel>& campos) const;
    virtual void DadosDoControlParaLista(TEscritorDoBloco& bloco) const;
    virtual void DadosDaListaParaControl(TLeitorDoBloco& bloco);
    virtual void AlinhaMoldura(int esquerda);
    virtual void CopiaFontesDe(TPainel* modelo);
    virtual void CopiaMargensDe(TPainel* modelo);
    virtual void CopiaEspacamentoDe(TPainel* modelo);
    // The control whose font a font copy gives to another panel's data controls; none by default.
    virtual QWidget* PrimeiroControleDeDados() const { return nullptr; }

    void PedeEdicao(int numero);
    void AjustaAltura(int novaAltura);
    int LarguraDoTexto(const QString& texto, const QFont& fonte) const;
    // The common part of a block and the kind lines (the CAMPO line already taken).
    void LeBloco(QStringList& linhas);
    // The whole block, CAMPO line to FIM_CAMPO line.
    void EscreveBloco(QStringList& linhas) const;

    // Double-click of the panel or of a control that passes its own: the edit request in design mode.
    void DuploClique();
    void Avisa(int numero);
    void Entra(int numero);

    // The left button down starts dragging the panel at once; the moves and the release go to the surface.
    void IniciaArraste(QMouseEvent* e);

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    // The base layout hides the panel while its parts move; each layout shows it again when it is done.
    void mostraPainel();
    // The margins as the panel's own layouts and readers change them.
    TMargens& margens() { return margens_; }

private:
    int mensagemEdicao_ = msgEditaCampo;
    QString descricao_;
    int16_t tipo_ = 0;
    TTitulo* titulo_ = nullptr;
    TSublinhado* sublinhado_ = nullptr;
    TMoldura* moldura_ = nullptr;
    TMargens margens_;
    bool modoProjeto_ = false;
    bool tabelaMantida_ = true;
    QString hint_;
    int tabOrder_ = 0;
    IEventosDaSuperficie* superficie_ = nullptr;

    // The target under a point of the panel: a prepared panel of the same area, else the area itself.
    QWidget* alvoDoArraste(const QPoint& ponto, QPoint& noAlvo) const;
    IDonoDosPaineis* dono_;
    bool arrastando_ = false;
    bool moveu_ = false;
    QPoint inicio_;
};

// The thousands flag of a single-field panel's edit (integer edit for kind 1, real edit for 2 and 6).
bool UsaPontosMilhar(const TPainel* painel);

// A notice carrying the control's panel, sent when the panel has an owner.
void EnviaMensagemAoDono(TPainel* painel, int numero);
// An entry carrying the panel.
void EnviaMensagemAoDonoDireto(TPainel* painel, int numero);
// The panel a control lies on, or none.
TPainel* PainelDoControle(const QWidget* controle);

class TPainelEdit : public TPainel {
    Q_OBJECT
public:
    TPainelEdit(IDonoDosPaineis* dono, int tipo, QWidget* pai = nullptr);
    ~TPainelEdit() override;
    TInput* Entrada() const { return entrada_; }
    QString NomeNoDBF() const { return entrada_->NomeNoDBF; }
    bool PontosMilhar() const;

    void AjustaComponentes() override;
    void FocaEntrada(int posicao) override;
    void ListaCampos(std::vector<TCampoDoPainel>& campos) const override;
    void DadosDoControlParaLista(TEscritorDoBloco& bloco) const override;
    void DadosDaListaParaControl(TLeitorDoBloco& bloco) override;
    void CopiaFontesDe(TPainel* modelo) override;
    QWidget* PrimeiroControleDeDados() const override;

protected:
    virtual TEstruturaDoCampo estrutura() const;

private:
    TInput* entrada_ = nullptr;
};

class TPainelEditInteiro : public TPainelEdit {
    Q_OBJECT
public:
    TPainelEditInteiro(IDonoDosPaineis* dono, int tipo, QWidget* pai = nullptr);
    void SetPontosMilhar(bool p);
    void DadosDoControlParaLista(TEscritorDoBloco& bloco) const override;
    void DadosDaListaParaControl(TLeitorDoBloco& bloco) override;

protected:
    TEstruturaDoCampo estrutura() const override;
};

class TPainelEditReal : public TPainelEditInteiro {
    Q_OBJECT
public:
    TPainelEditReal(IDonoDosPaineis* dono, int tipo, QWidget* pai = nullptr);
    int CasasDecimais() const;
    void SetCasasDecimais(int n);
    void SetPontosMilhar(bool p);
    void DadosDoControlParaLista(TEscritorDoBloco& bloco) const override;
    void DadosDaListaParaControl(TLeitorDoBloco& bloco) override;

protected:
    TEstruturaDoCampo estrutura() const override;
};

class TPainelEquacao : public TPainelEditReal {
    Q_OBJECT
public:
    explicit TPainelEquacao(IDonoDosPaineis* dono, QWidget* pai = nullptr);
    QString Equacao() const { return equacao_; }
    void SetEquacao(const QString& texto);
    void DadosDoControlParaLista(TEscritorDoBloco& bloco) const override;
    void DadosDaListaParaControl(TLeitorDoBloco& bloco) override;

protected:
    TEstruturaDoCampo estrutura() const override;

private:
    QString equacao_;
    bool criando_ = true;
};

class TPainelEditData : public TPainelEdit {
    Q_OBJECT
public:
    explicit TPainelEditData(IDonoDosPaineis* dono, QWidget* pai = nullptr);
    uint8_t TipoData() const { return tipoData_; }
    void SetTipoData(int tipo);
    void DadosDoControlParaLista(TEscritorDoBloco& bloco) const override;
    void DadosDaListaParaControl(TLeitorDoBloco& bloco) override;

protected:
    TEstruturaDoCampo estrutura() const override;

private:
    uint8_t tipoData_ = 0;
};

class TPainelMemo : public TPainel {
    Q_OBJECT
public:
    explicit TPainelMemo(IDonoDosPaineis* dono, QWidget* pai = nullptr);
    TInputMemo* Memo() const { return memo_; }
    // The memo's height in lines of its font.
    int NumLinhasTela() const { return numLinhasTela_; }
    void DefineNumLinhasTela(int Linhas) { numLinhasTela_ = Linhas; }
    QString NomeNoDBF() const { return memo_->NomeNoDBF(); }

    void AjustaComponentes() override;
    void FocaEntrada(int posicao) override;
    void ListaCampos(std::vector<TCampoDoPainel>& campos) const override;
    void DadosDoControlParaLista(TEscritorDoBloco& bloco) const override;
    void DadosDaListaParaControl(TLeitorDoBloco& bloco) override;
    void CopiaFontesDe(TPainel* modelo) override;
    QWidget* PrimeiroControleDeDados() const override { return memo_; }

private:
    TInputMemo* memo_ = nullptr;
    int numLinhasTela_ = 0;
};

class TPainelComentario : public TPainel {
    Q_OBJECT
public:
    explicit TPainelComentario(IDonoDosPaineis* dono, QWidget* pai = nullptr);
    // 1 raised, 2 lowered, 3 framed.
    uint8_t TipoMoldura() const { return tipoMoldura_; }
    void DefineTipoMoldura(uint8_t Tipo) { tipoMoldura_ = Tipo; }
    // 1 left, 2 centre, 3 right.
    uint8_t Alinhamento() const { return alinhamento_; }
    void DefineAlinhamento(uint8_t Alinhamento) { alinhamento_ = Alinhamento; }
    // 0 none, 1 lowered, 2 raised, 3 space.
    int BiselInterno() const { return biselInterno_; }
    int BiselExterno() const { return biselExterno_; }

    void AjustaComponentes() override;
    void DadosDoControlParaLista(TEscritorDoBloco& bloco) const override;
    void DadosDaListaParaControl(TLeitorDoBloco& bloco) override;
    void CopiaEspacamentoDe(TPainel* modelo) override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    uint8_t tipoMoldura_ = 2;
    uint8_t alinhamento_ = 2;
    int biselInterno_ = 0;
    int biselExterno_ = 1;
};

class TPainelSelecaoTabela : public TPainel {
    Q_OBJECT
public:
    explicit TPainelSelecaoTabela(IDonoDosPaineis* dono, QWidget* pai = nullptr);
    const QString& NomeNoDBF() const { return nomeNoDBF_; }
    void DefineNomeNoDBF(const QString& Nome) { nomeNoDBF_ = Nome; }
    // The option table's kind and name.
    const QString& TipoTabela() const { return tipoTabela_; }
    void DefineTipoTabela(const QString& Tipo) { tipoTabela_ = Tipo; }
    const QString& NomeTabela() const { return nomeTabela_; }
    void DefineNomeTabela(const QString& Nome) { nomeTabela_ = Nome; }
    bool Qualitativa() const { return tipoTabela_.startsWith(QLatin1Char('Q')); }
    bool Dicotomica() const { return tipoTabela_.startsWith(QLatin1Char('D')); }
    // The options that a new option list continued under another text (the user matched them), since the
    // structure was last saved: the records holding the old texts take the new ones when the table is rebuilt.
    const TTrocasDeTexto& TrocasDeTexto() const { return trocas_; }
    void LimpaTrocasDeTexto() { trocas_.clear(); }

    void ListaCampos(std::vector<TCampoDoPainel>& campos) const override;
    void DadosDoControlParaLista(TEscritorDoBloco& bloco) const override;
    void DadosDaListaParaControl(TLeitorDoBloco& bloco) override;
    virtual void DefineOpcoes(const TListaDeTextos& opcoes);

protected:
    // The table's name as the store gives it back: a name already taken is made unique.
    QString& nomeTabela() { return nomeTabela_; }
    // Asks, for each text of the new list that the old one lacks, which left-over old text it continues (while
    // there are left-over texts), and records each match as a rename. The matches, new text -> old text.
    QList<QPair<QString, QString>> casaTextosNovos(const QStringList& antigos, const TListaDeTextos& novos);

private:
    QString nomeNoDBF_;
    QString tipoTabela_;
    QString nomeTabela_;
    TTrocasDeTexto trocas_;
};

class TPainelListDown : public TPainelSelecaoTabela {
    Q_OBJECT
public:
    explicit TPainelListDown(IDonoDosPaineis* dono, QWidget* pai = nullptr);
    ~TPainelListDown() override;
    TListDown* Lista() const { return lista_; }
    const TListaDeTextos& Opcoes() const { return opcoes_; }

    void AjustaComponentes() override;
    void FocaEntrada(int posicao) override;
    void DadosDoControlParaLista(TEscritorDoBloco& bloco) const override;
    void DadosDaListaParaControl(TLeitorDoBloco& bloco) override;
    void CopiaFontesDe(TPainel* modelo) override;
    void DefineOpcoes(const TListaDeTextos& opcoes) override;
    QWidget* PrimeiroControleDeDados() const override { return lista_; }

private:
    // The list reads the options a block brings straight into its panel, without the change notice.
    friend class TListDown;
    TListDown* lista_ = nullptr;
    TListaDeTextos opcoes_;
};

// Named controls of a panel in order: an item or option name and its control.
template <class C> struct TItemNomeado {
    QString Nome;
    C* Controle = nullptr;
};

class TPainelSelectButton : public TPainelSelecaoTabela {
    Q_OBJECT
public:
    explicit TPainelSelectButton(IDonoDosPaineis* dono, QWidget* pai = nullptr);
    int NumColunas() const { return numColunas_; }
    void DefineNumColunas(int Colunas) { numColunas_ = Colunas; }
    const QList<TItemNomeado<TSelectButton>>& Botoes() const { return botoes_; }

    void AjustaComponentes() override;
    void FocaEntrada(int posicao) override;
    void DadosDoControlParaLista(TEscritorDoBloco& bloco) const override;
    void DadosDaListaParaControl(TLeitorDoBloco& bloco) override;
    void CopiaFontesDe(TPainel* modelo) override;
    void DefineOpcoes(const TListaDeTextos& opcoes) override;

private:
    int numColunas_ = 1;
    QList<TItemNomeado<TSelectButton>> botoes_;
};

// Lays option controls out column by column (option buttons, check boxes): the column count is cut to the
// number of controls and never below 1, so a panel without controls keeps its title and frame.
void LayoutDeOpcoes(TPainel* painel, const QList<QWidget*>& controles, int& numColunas);

class TPainelGrupo : public TPainel {
    Q_OBJECT
public:
    explicit TPainelGrupo(IDonoDosPaineis* dono, QWidget* pai = nullptr);
    ~TPainelGrupo() override;
    int NumColunas() const { return numColunas_; }
    void DefineNumColunas(int Colunas) { numColunas_ = Colunas; }
    // Item name and its label (check group: its check box).
    const QList<TItemNomeado<QWidget>>& Titulos() const { return titulos_; }

    virtual QString NomeNoDBFDoItem(int indice) const;
    virtual void DefineItens(const QStringList& nomes);
    void DadosDoControlParaLista(TEscritorDoBloco& bloco) const override;
    void DadosDaListaParaControl(TLeitorDoBloco& bloco) override;
    void CopiaFontesDe(TPainel* modelo) override;
    QWidget* PrimeiroRotulo() const { return titulos_.isEmpty() ? nullptr : titulos_.first().Controle; }

protected:
    // The labels as the group's kinds make and lay them out.
    QList<TItemNomeado<QWidget>>& titulos() { return titulos_; }
    int& numColunas() { return numColunas_; }

private:
    int numColunas_ = 1;
    QList<TItemNomeado<QWidget>> titulos_;
};

class TPainelGrupoEditTexto : public TPainelGrupo {
    Q_OBJECT
public:
    TPainelGrupoEditTexto(IDonoDosPaineis* dono, int tipo, QWidget* pai = nullptr);
    ~TPainelGrupoEditTexto() override;
    const QList<TItemNomeado<TInput>>& Itens() const { return itens_; }

    int TamanhoMaximo() const;
    void SetTamanhoMaximo(int n);
    void AlinhaColuna(QWidget* edit);
    void AlinhaDireitas();

    void AjustaComponentes() override;
    void FocaEntrada(int posicao) override;
    void ListaCampos(std::vector<TCampoDoPainel>& campos) const override;
    void DadosDoControlParaLista(TEscritorDoBloco& bloco) const override;
    void DadosDaListaParaControl(TLeitorDoBloco& bloco) override;
    void CopiaFontesDe(TPainel* modelo) override;
    QString NomeNoDBFDoItem(int indice) const override;
    void DefineItens(const QStringList& nomes) override;
    QWidget* PrimeiroControleDeDados() const override;

protected:
    virtual TEstruturaDoCampo estrutura() const;
    void removeItem(int i);

private:
    QList<TItemNomeado<TInput>> itens_;
};

class TPainelGrupoEditInteiro : public TPainelGrupoEditTexto {
    Q_OBJECT
public:
    TPainelGrupoEditInteiro(IDonoDosPaineis* dono, int tipo, QWidget* pai = nullptr);
    bool PontosMilhar() const;
    void SetPontosMilhar(bool p);
    void DadosDoControlParaLista(TEscritorDoBloco& bloco) const override;
    void DadosDaListaParaControl(TLeitorDoBloco& bloco) override;

protected:
    TEstruturaDoCampo estrutura() const override;
};

class TPainelGrupoEditReal : public TPainelGrupoEditInteiro {
    Q_OBJECT
public:
    explicit TPainelGrupoEditReal(IDonoDosPaineis* dono, QWidget* pai = nullptr);
    // The first item's real edit: its thousands flag and decimals; the setters reach every item.
    bool PontosMilhar() const;
    int CasasDecimais() const;
    void SetCasasDecimais(int n);
    void SetPontosMilhar(bool p);
    void DadosDoControlParaLista(TEscritorDoBloco& bloco) const override;
    void DadosDaListaParaControl(TLeitorDoBloco& bloco) override;

protected:
    TEstruturaDoCampo estrutura() const override;

private:
    int casasSemItens_ = 0; // kept for a group without items, so its file line survives
};

class TPainelIndexado : public TPainelGrupoEditReal {
    Q_OBJECT
public:
    explicit TPainelIndexado(IDonoDosPaineis* dono, QWidget* pai = nullptr);
    // The correction's references, kept whole: a reference cut short names no field.
    const QString& CampoACorrigir() const { return campoACorrigir_; }
    void DefineCampoACorrigir(const QString& Campo) { campoACorrigir_ = Campo; }
    const QString& IndiceUsado() const { return indiceUsado_; }
    void DefineIndiceUsado(const QString& Indice) { indiceUsado_ = Indice; }
    const QString& DataBaseCorrecao() const { return dataBaseCorrecao_; }
    void DefineDataBaseCorrecao(const QString& Data) { dataBaseCorrecao_ = Data; }
    const QString& DataLimiteCorrecao() const { return dataLimiteCorrecao_; }
    void DefineDataLimiteCorrecao(const QString& Data) { dataLimiteCorrecao_ = Data; }
    void CopiaCamposDe(TPainel* origem, const QString& nomeDoItem);
    void DadosDoControlParaLista(TEscritorDoBloco& bloco) const override;
    void DadosDaListaParaControl(TLeitorDoBloco& bloco) override;

private:
    QString campoACorrigir_, indiceUsado_, dataBaseCorrecao_, dataLimiteCorrecao_;
};

class TPainelGrupoEditData : public TPainelGrupoEditTexto {
    Q_OBJECT
public:
    explicit TPainelGrupoEditData(IDonoDosPaineis* dono, QWidget* pai = nullptr);
    uint8_t TipoData() const { return tipoData_; }
    void SetTipoData(int tipo);
    void DadosDoControlParaLista(TEscritorDoBloco& bloco) const override;
    void DadosDaListaParaControl(TLeitorDoBloco& bloco) override;

protected:
    TEstruturaDoCampo estrutura() const override;

private:
    uint8_t tipoData_ = 0;
};

class TPainelGrupoCheck : public TPainelGrupo {
    Q_OBJECT
public:
    explicit TPainelGrupoCheck(IDonoDosPaineis* dono, QWidget* pai = nullptr);
    TSelectBox* Caixa(int i) const;

    void AjustaComponentes() override;
    void FocaEntrada(int posicao) override;
    void ListaCampos(std::vector<TCampoDoPainel>& campos) const override;
    void DadosDoControlParaLista(TEscritorDoBloco& bloco) const override;
    void DadosDaListaParaControl(TLeitorDoBloco& bloco) override;
    void CopiaFontesDe(TPainel* modelo) override;
    QString NomeNoDBFDoItem(int indice) const override;
    void DefineItens(const QStringList& nomes) override;
};

// The panel factory: takes the kind from the CAMPO line, creates the panel of that kind on the parent and
// lets it read the block. An unknown kind creates nothing (null). A block that cannot be read throws
// EEstruturaInvalida after the panel was made, so the panels built so far stay on the sheet.
TPainel* CriaPainelDoBloco(QStringList& linhas, IDonoDosPaineis* dono, QWidget* pai, QMenu* menu = nullptr);
// The panel of a kind code, empty (the generator's new fields and the factory).
TPainel* CriaPainelDoTipo(int tipo, IDonoDosPaineis* dono, QWidget* pai);

// Binds the structure model to a sheet: the blocks it reads become panels on the area (their table columns
// from the owner's table layer), and the sheet's columns are what the table is checked against and built from.
void LigaPaineisAEstrutura(TEstrutBancoDeDados& estrutura, IDonoDosPaineis* dono, QWidget* area);

// The panels of a sheet in child order (Tag 4369).
QList<TPainel*> PaineisDaArea(const QWidget* area);
// The text widths a repair kept in the table given to the edits of the sheet that fill those columns, so that the
// sheet says what the structure and the table say.
void DefineLargurasMantidas(const QWidget* area, const std::vector<T_DBF::TLarguraMantida>& larguras);
// Every column of the sheet's panels, in tab order.
std::vector<TCampoDoPainel> CamposDaArea(const QWidget* area);
// The blocks of the sheet's panels in tab order, for the structure file.
std::vector<struct TBlocoDeCampo> BlocosDaArea(const QWidget* area);

// Information texts of a panel and of its controls.
bool MontaDescricaoDoPainel(TPainel* painel);
void DescricaoDoSubcampoDoGrupo(QWidget* controle, QString& texto);
void DescricaoDoCampoDeEntrada(QWidget* controle, QString& texto);
void DescricaoDoBotaoDeOpcao(TSelectButton* botao, QString& texto);
void DescricaoDaCaixaDeSelecao(TSelectBox* caixa, QString& texto);
void DescricaoDaListaDeOpcoes(TListDown* lista, QString& texto);

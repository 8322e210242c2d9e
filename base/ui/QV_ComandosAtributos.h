#pragma once
// The panel of text-attribute commands (font, size, styles, alignments, table-cell alignment, text colour,
// background, highlight marker, page break, keep together) that a window docks into its own tool area and
// binds to whichever rich-text editor is active. One panel serves the whole program.
#include "base/core/Cores.h"

#include <QWidget>
#include <functional>
#include "base/ui/SoParaTestes.h"

class EditorRico;
class QHBoxLayout;
class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QToolBar;
class QToolButton;

// A colour that means "none": the swatch shows the transparent pattern.
constexpr TCor CorTransparente = 0x0FFFFFFF;

// The panel's controls, owned by Qt's tree of widgets. The panel's code names them as its own (a private base);
// its hosts and tests reach them through Controles().
struct TControlesDosAtributos {
    QWidget* PanelComamdosAtributos;
    QComboBox *ComboFontName, *ComboFontSize;
    QToolBar *BarraEstilos, *BarraCores, *BarraTabela, *BarraParagrafo;
    QLabel *ImageCorFonte, *ImageCorFundo, *ImageCorMarcador;
    QToolButton *BotaoCorFonte, *BotaoCorFundo, *BotaoCorMarcador;
    QAction *ActNegrito, *ActItalico, *ActSublinhado, *ActRiscado, *ActSobrescrito, *ActSubscrito;
    QAction *ActAlingnEsquerda, *ActAlingnCentro, *ActAlingnDireita, *ActAlingnJustificado;
    QAction *ActAlinhaTopo, *ActAlinhaMeio, *ActAlinhaBase;
    QAction *ActMudaFonte, *ActMudaSizeFont;
    QAction *ActMudaCorFonte, *ActMudaCorFundo, *ActMarcadordeTexto;
    QAction *ActQuebraPagina, *ActAgrupaTexto;
    QAction *ActCopiarCorFundo, *ActCopiarCorMarcador, *ActCopiarCorFonte;
    QMenu *PopupCorFonte, *PopupCorFundo, *PopupCorMarcador;
    QMenu *PopupCopiaParaCorFonte, *PopupCopiaParaCorFundo, *PopupCopiaParaCorMarcador;
};

class TFComandosAttr : public QWidget, private TControlesDosAtributos {
    Q_OBJECT
public:
    explicit TFComandosAttr(QWidget* pai = nullptr);
    template <class Chave = TChaveDosTestes> const TControlesDosAtributos& Controles() const {
        return SoParaTestes<Chave>(*this);
    }

    // The editor the commands act on (null while unbound).
    EditorRico* EditorLigado() const { return Editor; }
    // Told after each change the commands make; asked before one (empty: always allowed).
    void DefineAoMudar(std::function<void()> Funcao) { AoMudar = std::move(Funcao); }
    void DefinePodeAlterar(std::function<bool()> Funcao) { PodeAlterar = std::move(Funcao); }

    TCor CorDaFonte() const { return corFonte_; }
    TCor CorDeFundo() const { return corFundo_; }
    TCor CorDoMarcador() const { return corMarcador_; }
    void DefineCorDaFonte(TCor Cor);
    void DefineCorDeFundo(TCor Cor);
    void DefineCorDoMarcador(TCor Cor);

    // Checks the commands by the attributes at the cursor; table commands only inside a table cell.
    void AtualizaEstado();
    // The colour menus: the colour window at the point; on confirmation the colour is applied and remembered.
    void EscolheCorDaFonte(const QPoint& Ponto);
    void EscolheCorDeFundo(const QPoint& Ponto);
    void EscolheCorDoMarcador(const QPoint& Ponto);
    // What the font, size and colour commands apply to the editor's selection (the combos and the colour menus
    // run these, as the commands do).
    void AplicaFonte();
    void AplicaTamanhoDaFonte();
    void AplicaCorDaFonte();
    void AplicaCorDeFundo();
    void AplicaMarcador();
    // The copy menus: the swatch that receives the colour of the item chosen.
    void PreparaCopiaPara(QLabel* Alvo);
    void Liga(EditorRico* Editor);
    void Desliga();
    // The panel docks into a host's tool area at its width, and comes back to this window when that host gives
    // it up (it is the program's one and outlives every host).
    void AnexaA(QWidget* Hospedeiro);
    void DevolveDe(const QWidget* Hospedeiro);

private:
    // The parts of the panel, made from left to right.
    void criaBarraEstilos(QHBoxLayout* Layout);
    void criaBarraParagrafo(QHBoxLayout* Layout);
    void criaBarraTabela(QHBoxLayout* Layout);
    void criaComandosDaFonte();
    void criaBarraCores(QHBoxLayout* Layout);
    QAction* acao(const char* Nome, const QString& Glifo, const QString& Dica, bool Marcavel = false);
    QToolBar* barra(QHBoxLayout* Layout, const char* Nome);
    bool podeAgir() const;
    void executa(const std::function<void()>& Mudanca);
    void alternaEstilo(QAction* Acao);
    void pintaAmostra(QLabel* Amostra, TCor Cor);
    void copia(TCor Cor);
    EditorRico* Editor = nullptr;
    std::function<void()> AoMudar;
    std::function<bool()> PodeAlterar;
    QLabel* alvoDaCopia_ = nullptr;
    TCor corFonte_ = 0x000000, corFundo_ = 0xFFFFFF, corMarcador_ = 0xFFFFFF;
};

// The one panel, made on first use.
TFComandosAttr* FComandosAttr();

// Moves the command panel into Painel (at its width) and keeps the change notification and the permission.
void AnexaComandosAtributos(QWidget* Painel, std::function<void()> AoMudar, std::function<bool()> PodeAlterar);
void AtualizaComandosAtributos();
// Binds the commands to the editor and enables them.
void LigaComandosAtributos(EditorRico* Editor);
// Unless the focus is in the font boxes: unbinds and disables every command.
void DesligaComandosAtributos();

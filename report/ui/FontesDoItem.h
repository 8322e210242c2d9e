#pragma once
// The font toolbar of the item configuration dialog as one workflow: which record of the working copy it edits (a
// font record, a background colour, an alignment byte, each none while nothing is selected), what its controls show
// of them, and the commands that change them. The dialog chooses the component (its tabs, the title edit, the chart
// components) and hands the records over; this class keeps them and answers the toolbar's commands.
#include <QPoint>

#include <cstdint>

class QAction;
class QLabel;
struct tControlesDoConfiguraItem;
class tItemLaudo;
struct tRegistroFonte;

// What the font commands ask of the dialog that holds them.
class IDialogoDasFontes {
public:
    // The working copy (none while the dialog is closed).
    virtual tItemLaudo* Copia() const = 0;
    // Whether the address lies in a record of the working copy that a component tab or the title edit can target.
    virtual bool RegistroDaCopia(const void* Endereco) const = 0;
    // The preview follows a change, unless a rewrite is already under way (it shows the change then).
    virtual void ReescreveAposMudanca() = 0;
    // Shows exactly these sub-panels of the components group.
    virtual void MostraPaineisComponente(bool Fontes, bool Curva, bool Barras, bool Marcas) = 0;

protected:
    ~IDialogoDasFontes() = default;
};

class TFontesDoItem {
public:
    // Controles: the dialog's controls, the toolbar among them; both outlive this.
    TFontesDoItem(IDialogoDasFontes& Dialogo, const tControlesDoConfiguraItem& Controles);
    TFontesDoItem(const TFontesDoItem&) = delete;
    TFontesDoItem& operator=(const TFontesDoItem&) = delete;

    // Kinds of the records a component tab carries (their first byte), by how the toolbar edits them.
    enum tTipoRegistro : uint8_t {
        RegTextoAlinhavel = 1, // paragraph text: any alignment, background
        RegSubtitulo = 2,      // left, centre or right, background
        RegDestaques = 3,      // no alignment, background
        RegFonteAlinhavel = 4, // any alignment, no background
        RegFonteTresAlinhamentos = 5,
        RegFonteSemAlinhamento = 6,
        RegFonteTresAlinhamentosB = 10,
        RegCelulaTabela = 11, // no alignment, background through the cell's own command
    };
    // How the background button is bound.
    enum tBotaoFundo : int {
        BotaoFundoGrafico = 0, // ActCorFundo with PopCorFundo
        BotaoFundoTexto = 1,   // AcCorFundoTexto with PopCorFundoTexto
        BotaoFundoCelula = 2,  // ActCorFundo with PopCorFundoTexto
    };
    // Which alignment commands apply.
    enum tModoAlinhamento : int {
        SemAlinhamento = 0,
        QuatroAlinhamentos = 1,
        TresAlinhamentos = 2, // justified shown, not chosen
    };

    // --- the records edited, inside the working copy
    tRegistroFonte* FonteEditada() const { return fonte_; }
    uint32_t* CorFundoEditada() const { return corFundo_; }
    uint8_t* AlinhamentoEditado() const { return alinhamento_; }
    // Forgets them (they point into the working copy).
    void Esquece();
    // Forgets each of them that lies outside the working copy's records.
    void Valida();

    // --- what the dialog hands over
    void EditaRegistroFonte(tRegistroFonte* Registro, bool FundoEditavel, tBotaoFundo Botao, tModoAlinhamento Modo);
    void EditaFonte(tRegistroFonte* Registro, uint32_t* CorFundo, uint8_t* Alinhamento);
    // The chart legends: their background is the legend background's own component (Fundo), not editable here.
    void EditaLegendas(tRegistroFonte* Registro, uint32_t Fundo, bool ComAlinhamento);
    // A block colour of a chart, with the font commands left as they are or disabled.
    void EditaCorDosBlocos(uint32_t* Cor);
    void EditaCorSemFonte(uint32_t* Cor);
    void DesabilitaAlinhamento();

    // --- the toolbar's commands
    void MudaFonte();
    void MudaTamanho();
    void AlternaNegrito();
    void AlternaItalico();
    void AlternaSublinhado();
    void AlternaRiscado();
    // 0 left, 1 centre, 2 right, 3 justified.
    void Alinha(uint8_t Alinhamento);
    // The colour buttons give the last colour picked in their drop-downs.
    void AplicaCorFonte();
    void AplicaCorFundo();
    // The drop-downs of the colour buttons, at their screen point.
    void EscolheCorFonte(const QPoint& Ponto);
    void EscolheCorFundo(const QPoint& Ponto);
    void EscolheCorFundoTexto(const QPoint& Ponto);
    // The background colour the colour button gives the selected component.
    void DefineCorFundo(uint32_t Cor);
    // The swatches beside the colour buttons.
    void PintaCorFonte(uint32_t Cor);
    void PintaCorFundo(uint32_t Cor);

    // A colour swatch: the colour with a black frame.
    static void PintaAmostraDeCor(QLabel* Imagem, uint32_t Cor);
    // Where the colour window opens for a drop-down at Ponto (screen coordinates): kept on the screen.
    static QPoint PosicaoDoSeletorDeCor(const QPoint& Ponto);

private:
    void defineCorFonte(uint32_t Cor);
    void alternaEstilo(QAction* Acao, int32_t Bit);
    void habilitaFonte();
    void desabilitaFonte();
    void habilitaAlinhamento();

    IDialogoDasFontes& d_;
    const tControlesDoConfiguraItem& c_;
    // The font record, the colour the background command changes, the alignment byte the alignment commands show.
    tRegistroFonte* fonte_ = nullptr;
    uint32_t* corFundo_ = nullptr;
    uint8_t* alinhamento_ = nullptr;
};

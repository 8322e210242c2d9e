#pragma once
// The margins of the processor window's grid page (above and left of the grid) and of its record sheets as a
// workflow of their own: their sizes limited to the page, asked in millimetres, centred on the content, and kept
// in the window's settings. The window owns it and gives it its controls; the window's command table and the
// margins' handles run its commands.
class QWidget;
class TConfiguracoesDoKRQ;
struct TControlesDoKRQ;

class TMargensDoKRQ {
public:
    // Janela: the window the margins are centred in; its controls are read as they are when a command runs (the
    // margins are built after this part is made).
    TMargensDoKRQ(QWidget& Janela, const TControlesDoKRQ& Controles, TConfiguracoesDoKRQ& Configuracoes);

    // gravar: the sizes kept in the settings file too, as a command or a handle let go keeps them.
    void DefineMargemAcima(int altura, bool gravar);
    void DefineMargemEsquerda(int largura, bool gravar);
    void DefineMargemFichas(int largura, bool gravar);

    void ActMargemTopoEditExecute();
    void ActMargemEsqEditExecute();
    void ActMargemCentralizarExecute();
    void ActMargemEsqFichasEditExecute();
    void ActMargemFichasCentralizarExecute();

private:
    QWidget& janela_;
    const TControlesDoKRQ& c_;
    TConfiguracoesDoKRQ& configuracoes_;
};

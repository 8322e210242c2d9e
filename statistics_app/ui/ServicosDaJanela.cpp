/*
 * Connects code that works without windows to the visible ones. TGradeSistemaDaJanela lets a
 * calculation highlight and redraw cells of the grid, UsuarioDaPesquisa supplies the search with
 * its messages and progress window, and TServicosOrvan saves option tables and creates report
 * windows. LigaJanela must have supplied the main window before tables can be saved.
 */
#include "statistics_app/ui/ServicosDaJanela.h"
#include "statistics_app/ui/LaudoDaJanela.h"

#include "base/core/QvBase.h"
#include "base/ui/QvImagens.h"
#include "base/ui/RTFDialogs.h"
#include "platform/richtext/Rtf.h"
#include "regression/core/Qv_Pesquisa.h"
#include "regression/ui/Qv_ProgressaoPesquisa.h"
#include "spreadsheet/core/TControleTabelas.h"
#include "spreadsheet/core/TLeituraGravacaoDados.h"
#include "spreadsheet/ui/QvGrid.h"
#include "statistics_app/ui/QvOrvan.h"

#include <QApplication>

TGradeSistemaDaJanela::TGradeSistemaDaJanela(TGridOrvan& Grade)
    : TGradeSistemaDaPlanilha(Grade.Dados()), janela_(Grade) {}

// The old colour is kept only on the first call. A second call before RestauraDestaque would
// otherwise store red as the colour to go back to.
void TGradeSistemaDaJanela::DestacaCelula(int coluna, int linha) {
    // The cell the question is about is selected in red, so the user sees it behind the message.
    if (!destacada_) corAnterior_ = janela_.CorSelecao();
    destacada_ = true;
    janela_.SetCorSelecao(QColor(Qt::red));
    janela_.MoveCelula(coluna, linha);
    janela_.viewport()->update();
}

// Does nothing without a highlight, so it can be called at any exit. Only the colour is restored;
// the current cell stays where DestacaCelula moved it.
void TGradeSistemaDaJanela::RestauraDestaque() {
    if (!destacada_) return;
    destacada_ = false;
    janela_.SetCorSelecao(corAnterior_);
    janela_.viewport()->update();
}

void TGradeSistemaDaJanela::RedesenhaColuna(int coluna) { janela_.RedesenhaColuna(coluna); }

namespace {

int mensagemDaPesquisa(const MensagemDaPesquisa& m) {
    if (m.Tipo == 2) {
        QStringList legendas;
        QList<int> resultados;
        for (const auto& [legenda, resultado] : m.Botoes) {
            legendas << legenda;
            resultados << resultado;
        }
        // The dialog needs a button to be answered, so an empty list becomes a single OK with
        // result 1.
        if (legendas.isEmpty()) {
            legendas << QStringLiteral("OK");
            resultados << 1;
        }
        return MensagemFormatadaComCampos(m.Titulo, m.Texto, 650, tiAlerta, legendas, 0, resultados, nullptr, {}, false,
                                          m.Campos);
    }
    MensagemDlg(m.Texto, m.Tipo == 1 ? mtWarning : mtInformation, mbOK, 0);
    // This box has only an OK button, so the answer is the first listed button's result, or 1 when
    // none is listed.
    return m.Botoes.isEmpty() ? 1 : m.Botoes.first().second;
}

} // namespace

tUsuarioDaPesquisa UsuarioDaPesquisa(QWidget* Janela) {
    return {mensagemDaPesquisa, FabricaDaJanelaDeProgresso(Janela)};
}

void TServicosOrvan::LigaJanela(TFOrvan* Janela) { janela_ = Janela; }

void TServicosOrvan::GravaTabelaComNomeUnico(QString& Nome, const QList<TOpcaoDoArquivo>& Opcoes, int Tipo) {
    TFOrvan* janela = janela_;
    // Without a linked window or its tables nothing is saved, and Nome comes back unchanged.
    if (!janela || !janela->TabelasDeVariaveis()) return;
    tTabelaDeOpcoes tabela;
    for (const TOpcaoDoArquivo& o : Opcoes) tabela.push_back({o.texto, o.valor});
    janela->TabelasDeVariaveis()->GravaTabelaComNomeUnico(Nome, tabela, Tipo);
}

// A report window, so that the reports a file brings are shown, locked, printed and exported like new ones.
TLaudoDoArquivo* TServicosOrvan::CriaLaudo(const QString& Nome) {
    auto* laudo = new TLaudoDaJanela();
    laudo->hide();
    laudo->DefineNome(Nome);
    return laudo;
}

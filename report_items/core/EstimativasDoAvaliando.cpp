/*
 * Computes the appraised value by median, mean or mode with its confidence interval, and gives the
 * items that print it their number form, tab stops and tables at the cursor. The numeric part
 * depends on the shared flag ErroMatematico, which is cleared before each computation and read
 * right after it. The system must have been through the preparation step first, since the
 * intervals need its inverse and residual variance.
 */
#include "report_items/core/EstimativasDoAvaliando.h"

#include "base/core/QvBase.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Transformacoes.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <QTextBlockFormat>
#include <QTextOption>
#include <cmath>

void PreparaSistemaParaEstimativas(TSistema& Sistema) {
    Sistema.InverteMatriz();
    Sistema.CalculaResiduos();
    // Drops an error raised by the preparation, so that it is not charged to a later computation.
    LimpaErroMatematico();
}

bool AvaliandoComValorInvalido(const TSistema& Sistema) {
    if (!Sistema.Grade) return false;
    for (int j = 1; j <= Sistema.NumeroDeVariaveis && j <= MaximoDeColunas; ++j) {
        // A variable without a transformation or a column takes no part in the model, so its value
        // cannot invalidate the estimate.
        if (Sistema.Modelo.Transformacoes[j] == 0 || Sistema.Modelo.Colunas[j] == 0) continue;
        if (Sistema.Valor(j, PosicaoDoAvaliando) == ValorInvalido) return true;
    }
    return false;
}

tEstimativaAvaliando EstimativaDoAvaliando(const TSistema& Sistema, int Estatistica, long double Confianca) {
    tEstimativaAvaliando r;
    if (AvaliandoComValorInvalido(Sistema)) {
        r.Erro = 3;
        return r;
    }
    LimpaErroMatematico();
    r.Estimativa = Estatistica == EstatisticaMedia  ? Sistema.ValorEstimadoMedia(PosicaoDoAvaliando)
                   : Estatistica == EstatisticaModa ? Sistema.ValorEstimadoModa(PosicaoDoAvaliando)
                                                    : Sistema.ValorEstimadoMediana(PosicaoDoAvaliando);
    r.EstimativaValida = ErroMatematico == 0 && std::isfinite(r.Estimativa);
    // A non-finite result without a raised error still needs a nonzero code, hence the 1.
    if (!r.EstimativaValida) r.Erro = ErroMatematico ? ErroMatematico : 1;
    LimpaErroMatematico();
    long double transformada = 0, A = 0, B = 0;
    if (Estatistica == EstatisticaMedia)
        Sistema.IntervaloDeConfiancaMedia(PosicaoDoAvaliando, Confianca, transformada, A, B);
    else if (Estatistica == EstatisticaModa)
        Sistema.IntervaloDeConfiancaModa(PosicaoDoAvaliando, Confianca, transformada, A, B);
    else
        Sistema.IntervaloDeConfiancaMediana(PosicaoDoAvaliando, Confianca, transformada, A, B);
    // Without degrees of freedom left (n = k) the Student quantile fails: the interval is not computed rather
    // than shown with a width of zero.
    r.IntervaloValido = ErroMatematico == 0 && std::isfinite(A) && std::isfinite(B);
    // Keeps the estimate's own code if it failed too: Erro tells of the first failure, while the
    // two validity flags stay independent.
    if (!r.IntervaloValido && r.Erro == 0) r.Erro = ErroMatematico ? ErroMatematico : 1;
    // A decreasing inverse swaps the ends: for 1/y, 0.01 and 0.02 come back as 100 and 50, stored
    // as 50 and 100.
    r.Inferior = std::min(A, B);
    r.Superior = std::max(A, B);
    LimpaErroMatematico();
    return r;
}


QString TextoNaFormaDaDependente(const tItemLaudo& Item, long double Valor) {
    const TSistema* s = Item.Contexto.Estado.Sistema();
    const TGridOrvanDados* p = Item.Contexto.PlanilhaComVariaveis();
    if (p && s && s->ColunaDaVariavel(1) > 0) return p->TextoDoValor(s->ColunaDaVariavel(1), Valor);
    QString t;
    Item.FormataNumero(t, Valor);
    return t;
}

void DefineTabulacoes(TEditorLaudo* Editor, const QList<int>& Twips) {
    if (!Editor) return;
    QList<QTextOption::Tab> tabs;
    for (int t : Twips) tabs.append(QTextOption::Tab(TwipsParaPixels(t), QTextOption::LeftTab));
    std::sort(tabs.begin(), tabs.end(),
              [](const QTextOption::Tab& a, const QTextOption::Tab& b) { return a.position < b.position; });
    QTextCursor& c = Editor->Cursor();
    QTextBlockFormat f = c.blockFormat();
    f.setTabPositions(tabs);
    c.setBlockFormat(f);
}

void tItemTabelaNoTexto::CriaMarcadores() { tItemLaudo::CriaMarcadores(); }

void tItemTabelaNoTexto::EscreveTabelaNoCursor(const QString& Nome, int Ultima, int Colunas) {
    EscreveNoCursor([&] { EscreveTabela(Nome, nullptr, nullptr, Ultima, 0, Colunas); });
}

// Lays the table's bookmark afresh, empty, at the cursor and as a child of the active one, then
// runs the writer, which must fill that bookmark.
void tItemTabelaNoTexto::EscreveNoCursor(const std::function<void()>& EscreveTabelas) {
    if (!Editor || EscritaCancelada()) return;
    DocumentoRico* d = Editor->Documento();
    const QString tb = Codigo + SufixoTabela;
    const QString dono = d->marcadorAtivo();
    d->removeMarcador(tb);
    const int p = Editor->Cursor().position();
    d->insereMarcadorEm(tb, p, p, dono);
    // A table goes in through several edits, and the empty bookmarks that follow the one being written (the
    // comments and the end of the item) stay in front of it: they are laid again after the table.
    QList<Marcador> seguintes;
    for (const Marcador& m : d->marcadores())
        if (m.inicio == p && m.fim == p && m.nome != tb && m.nome != dono) seguintes.append(m);
    EscreveTabelas();
    const int fim = d->selecionaMarcador(tb).selectionEnd();
    // With the cursor at 120 and a table 40 characters long, the empty bookmarks saved at 120 move
    // to 160, each under its old parent, so later text lands after the table.
    for (const Marcador& m : seguintes) {
        d->removeMarcador(m.nome);
        d->insereMarcadorEm(m.nome, fim, fim, m.pai);
    }
    Editor->SaiDoMarcador(tb);
}

QString PrimeiraMaiuscula(const QString& Texto) {
    if (Texto.isEmpty()) return Texto;
    return Texto.left(1).toUpper() + Texto.mid(1);
}

// Option-table panels: the drop-down list and the option buttons, and the column layout of option controls.
#include "base/core/Conversoes.h"
#include "base/core/QvBase.h"
#include "database_model/core/ContextoDosBancos.h"
#include "database_model/core/T_DBF.h"
#include "database_model/core/ZqRotinasBancos.h"
#include "database_model/ui/Zq_ctrl.h"
#include "database_model/ui/ZqNovoCampo.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

// ---- TPainelSelecaoTabela

TPainelSelecaoTabela::TPainelSelecaoTabela(IDonoDosPaineis* dono, QWidget* pai) : TPainel(dono, pai) {
    // The panel gets a field name from the table at once; loading a stored panel may replace it in
    // DadosDaListaParaControl.
    if (dono) DefineNomeNoDBF(dono->TabelaDosPaineis().NovoCampo(ccTabela));
    DefineMensagemEdicao(msgEditaTabela);
}

void TPainelSelecaoTabela::ListaCampos(std::vector<TCampoDoPainel>& campos) const {
    TEstruturaDoCampo e;
    e.TipoEstrutura = TEstruturaDoCampo::teTabela;
    // Kept whole: a table name cut short would name another table, or none.
    e.TipoTabela = TipoTabela();
    e.NomeTabela = NomeTabela();
    campos.push_back({Titulo()->text(), NomeNoDBF(), e});
    // Carries the old and new option texts paired by casaTextosNovos, so that stored records can
    // follow a renamed option.
    campos.back().Trocas = TrocasDeTexto();
    tTabelaDeOpcoes& opcoes = campos.back().Opcoes;
    if (auto* l = qobject_cast<const TPainelListDown*>(this))
        for (const TItemDeLista& i : l->Opcoes()) {
            // A list item keeps its value in an attached TObjetoValor. An item without one is
            // listed with value 0.
            const auto* v = dynamic_cast<const TObjetoValor*>(i.Objeto);
            opcoes.push_back({i.Texto, v ? v->Valor : 0});
        }
    else if (auto* b = qobject_cast<const TPainelSelectButton*>(this))
        for (const auto& botao : b->Botoes()) opcoes.push_back({botao.Nome, botao.Controle->Valor()});
}

void TPainelSelecaoTabela::DadosDoControlParaLista(TEscritorDoBloco& b) const {
    b.Texto(QStringLiteral("TIPO_TABELA"), 2, TipoTabela());
    b.Texto(QStringLiteral("NUME_TABELA"), 2, NomeTabela());
    b.Texto(QStringLiteral("NOME_no_DBF"), 2, NomeNoDBF());
}

void TPainelSelecaoTabela::DadosDaListaParaControl(TLeitorDoBloco& b) {
    DefineTipoTabela(b.Valor());
    DefineNomeTabela(b.Valor());
    // The stored name is settled with the table, which already holds the name given at
    // construction. Without an owner there is no table to ask, and the name is just cut to 8
    // characters.
    const QString gravado = b.Valor();
    if (Dono())
        DefineNomeNoDBF(AdotaNomeGravado(Dono()->TabelaDosPaineis(), NomeNoDBF(), gravado));
    else
        DefineNomeNoDBF(gravado.left(8));
}

// Does nothing here; the list and button panels supply their own way of taking new options.
void TPainelSelecaoTabela::DefineOpcoes(const TListaDeTextos&) {}

// Returns pairs of new text and old text, and also records each pair in trocas_. With old options
// Sim and Não and new ones Sim and Talvez, the user is asked only whether Talvez replaces Não.
QList<QPair<QString, QString>> TPainelSelecaoTabela::casaTextosNovos(const QStringList& antigos,
                                                                     const TListaDeTextos& novos) {
    QStringList sobras;
    for (const QString& a : antigos) {
        bool existe = false;
        for (const auto& o : novos) existe = existe || o.Texto == a;
        if (!existe) sobras << a;
    }
    QList<QPair<QString, QString>> r;
    for (const auto& o : novos) {
        // Nothing is asked about a text that was already an option, nor once no old text is left
        // to match.
        if (antigos.contains(o.Texto) || sobras.isEmpty()) continue;
        const int k = PerguntaCampoCorrespondente(o.Texto, sobras);
        // An index outside the leftovers means no match, and the text counts as a new option.
        if (k < 0 || k >= sobras.size()) continue;
        r.append({o.Texto, sobras[k]});
        AcrescentaTroca(trocas_, sobras[k], o.Texto);
        // An old text can be matched once only. It is removed last because the two lines above
        // still read it.
        sobras.removeAt(k);
    }
    return r;
}

// ---- TPainelListDown

TPainelListDown::TPainelListDown(IDonoDosPaineis* dono, QWidget* pai) : TPainelSelecaoTabela(dono, pai) {
    DefineTipo(tpLista);
    lista_ = new TListDown(dono, this);
    DefineMensagemEdicao(msgEditaTabela);
}

// The value objects hang on the option list and have no Qt parent to delete them, so the panel
// frees them.
TPainelListDown::~TPainelListDown() { LiberaObjetosValor(opcoes_); }

void TPainelListDown::AjustaComponentes() {
    TPainel::AjustaComponentes();
    const auto& M = Margens();
    // The panel must hold the list and also the title with its underline. With a list of 24, a
    // title of 17, an underline of 2, an outer margin of 2 and an inner one of 3, the heights are
    // 40 and 28, and 40 wins.
    const int altura = std::max(Lista()->height() + 2 * M[mgTopoBase] + 2 * M[mgInterna] + 6,
                                2 * M[mgTopoBase] + 2 * M[mgInterna] + Titulo()->height() + Sublinhado()->height() - 1);
    resize(width(), altura);
    Moldura()->resize(Moldura()->width(), altura - 2 * M[mgTopoBase] - 2);
    Lista()->setGeometry(Moldura()->x() + M[mgInterna] + 1, Moldura()->y() + M[mgInterna] + 1,
                         Moldura()->width() - 2 * M[mgInterna] - 2, Lista()->height());
    Lista()->DefineItens(Opcoes());
    mostraPainel();
}

void TPainelListDown::FocaEntrada(int) { Lista()->setFocus(); }

void TPainelListDown::DadosDoControlParaLista(TEscritorDoBloco& b) const {
    TPainelSelecaoTabela::DadosDoControlParaLista(b);
    Lista()->DadosDoControlParaLista(b);
}

void TPainelListDown::DadosDaListaParaControl(TLeitorDoBloco& b) {
    TPainelSelecaoTabela::DadosDaListaParaControl(b);
    // The options are not in the block: they are loaded by table name, which the base call above
    // has just read. Without an owner the present options stay.
    if (Dono()) {
        QString maisLarga;
        if (Qualitativa())
            CarregaOpcoesQualitativas(Dono()->TabelasDeOpcoes(), NomeTabela(), opcoes_, maisLarga);
        else
            CarregaOpcoesDicotomicas(Dono()->TabelasDeOpcoes(), NomeTabela(), opcoes_, maisLarga);
    }
    Lista()->DefineItens(Opcoes());
    Lista()->DadosDaListaParaControl(b);
}

void TPainelListDown::CopiaFontesDe(TPainel* modelo) {
    TPainel::CopiaFontesDe(modelo);
    if (QWidget* c = modelo ? modelo->PrimeiroControleDeDados() : nullptr)
        AplicaFonteAoControle(Lista(), FonteDoControle(c));
}

void TPainelListDown::DefineOpcoes(const TListaDeTextos& opcoes) {
    // A text the new list brings may be an old option under a new name: as for option buttons, the user says so, and
    // the records that hold the old text follow it.
    QStringList antigos;
    // The old texts must be collected before CopiaListaDeOpcoes replaces them.
    for (const auto& o : opcoes_) antigos << o.Texto;
    // The returned pairs are not needed here, since the list is replaced whole; what counts is the
    // record left in trocas_.
    casaTextosNovos(antigos, opcoes);
    CopiaListaDeOpcoes(opcoes, opcoes_);
    Avisa(msgPainelMudou);
}

// ---- option layout

void LayoutDeOpcoes(TPainel* painel, const QList<QWidget*>& controles, int& numColunas) {
    const auto& M = painel->Margens();
    const int n = int(controles.size());
    if (n < numColunas) numColunas = n;
    // A panel without controls, or a stored count of 0 or below, still lays out one column.
    if (numColunas < 1) numColunas = 1;
    const int c = numColunas;
    // Rounds up: 7 options in 3 columns need 3 rows and fill the columns with 3, 3 and 1.
    const int linhas = n / c + (n % c ? 1 : 0);
    // The qualified name calls the base layout directly. A virtual call would come back to the
    // panel's own AjustaComponentes, which calls this function, and never end.
    painel->TPainel::AjustaComponentes();
    TMoldura* moldura = painel->Moldura();
    // A frame of 300 with an inner margin of 3, a column gap of 6 and 3 columns gives (300 - 6 -
    // 12) / 3 = 94.
    const int w = (moldura->width() - 2 * M[mgInterna] - (c - 1) * M[mgColunas]) / c;
    std::vector<int> alturas(static_cast<size_t>(n));
    std::vector<int> alturaDaLinha(static_cast<size_t>(linhas), 0);
    for (int i = 0; i < n; ++i) {
        alturas[size_t(i)] = int(std::nearbyint(1.2 * QFontMetrics(controles[i]->font()).height()));
        // Control i stands in row i % linhas and column i / linhas; the placing loop below uses
        // the same rule. Each row is as high as its tallest control.
        int& a = alturaDaLinha[size_t(i % std::max(linhas, 1))];
        a = std::max(a, alturas[size_t(i)]);
    }
    // With no controls there are no rows, and the maximum keeps the gap term from going negative.
    int altura = 2 * M[mgTopoBase] + 2 * M[mgInterna] + 6 + M[mgLinhas] * std::max(linhas - 1, 0);
    for (int a : alturaDaLinha) altura += a;
    altura = std::max(altura, painel->Titulo()->height() + painel->Sublinhado()->height() + 2 * M[mgInterna] - 3);
    painel->resize(painel->width(), altura);
    moldura->resize(moldura->width(), altura - 2 * M[mgTopoBase] - 6);
    // Equal columns, unless one of them then cuts an option ("Churrasqueira" beside "Piscina") while the frame
    // holds every column at the width of its longest option: then each column takes that width and the room
    // left is shared evenly.
    std::vector<int> larguras(size_t(c), w), precisa(size_t(c), 0);
    for (int i = 0; i < n; ++i) {
        int& p = precisa[size_t(i / std::max(linhas, 1))];
        p = std::max(p, controles[i]->sizeHint().width());
    }
    int soma = 0;
    for (int p : precisa) soma += p;
    const int util = moldura->width() - 2 * M[mgInterna] - (c - 1) * M[mgColunas];
    // With 282 pixels to share and needs of 120, 60 and 50, the equal width of 94 would cut the
    // first column. The needs add up to 230, so each column gets (282 - 230) / 3 = 17 more: 137,
    // 77 and 67. If the needs do not fit, the widths stay equal.
    if (*std::max_element(precisa.begin(), precisa.end()) > w && soma <= util)
        for (int col = 0; col < c; ++col) larguras[size_t(col)] = precisa[size_t(col)] + (util - soma) / c;
    int x = moldura->x() + M[mgInterna];
    for (int col = 0; col < c; ++col) {
        int y = M[mgTopoBase] + M[mgInterna] + 1;
        for (int r = 0; r < linhas; ++r) {
            const int i = r + linhas * col;
            // The last columns may be short or even empty: 4 options in 3 columns make 2 rows and
            // leave the third column bare.
            if (i >= n) break;
            const int h = alturas[size_t(i)];
            // A control lower than its row is centred in it: 19 in a row of 24 starts 2 pixels
            // down.
            const int topo = h < alturaDaLinha[size_t(r)] ? y + (alturaDaLinha[size_t(r)] - h) / 2 : y;
            // In a very narrow panel the computed width can reach zero or less, so 4 pixels are
            // the minimum.
            controles[i]->setGeometry(x, topo, std::max(larguras[size_t(col)], 4), h);
            y += alturaDaLinha[size_t(r)] + M[mgLinhas];
        }
        x += larguras[size_t(col)] + M[mgColunas];
    }
    painel->show();
}

// ---- TPainelSelectButton

TPainelSelectButton::TPainelSelectButton(IDonoDosPaineis* dono, QWidget* pai) : TPainelSelecaoTabela(dono, pai) {
    DefineMargens(dono->ContextoDosBancos().MargensPadrao);
    DefineTipo(tpBotaoExclusivo);
    DefineMensagemEdicao(msgEditaTabela);
}

void TPainelSelectButton::AjustaComponentes() {
    QList<QWidget*> c;
    for (const auto& b : Botoes()) c << b.Controle;
    // Passes numColunas_ by reference, so a count reduced to fit the buttons is also the one saved
    // as NUM_COLUNAS.
    LayoutDeOpcoes(this, c, numColunas_);
}

void TPainelSelectButton::FocaEntrada(int posicao) {
    if (Botoes().isEmpty()) return;
    (posicao == 32000 ? Botoes().last() : Botoes().first()).Controle->setFocus();
}

void TPainelSelectButton::DadosDoControlParaLista(TEscritorDoBloco& b) const {
    TPainelSelecaoTabela::DadosDoControlParaLista(b);
    b.Inteiro(QStringLiteral("NUM_COLUNAS"), 1, NumColunas());
    for (const auto& botao : Botoes()) botao.Controle->DadosDoControlParaLista(b);
    // The names and values come after all the button blocks, numbered from 0, two lines for each
    // option. The reader treats what is left after the buttons as these pairs.
    for (int k = 0; k < Botoes().size(); ++k) {
        b.Linha(QStringLiteral("OPÇÃO") + QString::number(k), 2, Botoes()[k].Nome);
        b.Linha(QStringLiteral("VALOROPÇÃO") + QString::number(k), 2,
                RealParaTextoGeral(Botoes()[k].Controle->Valor()));
    }
}

void TPainelSelectButton::DadosDaListaParaControl(TLeitorDoBloco& b) {
    TPainelSelecaoTabela::DadosDaListaParaControl(b);
    DefineNumColunas(b.Inteiro());
    // The number of buttons is not stored, so the key of the next line decides. Each button
    // consumes its own lines, which moves the loop on.
    while (b.ChaveDaPrimeira() == QLatin1String("BTN_EXCLUSIVO")) {
        auto* botao = new TSelectButton(Dono(), this);
        botao->DadosDaListaParaControl(b);
        botoes_.append({botao->text(), botao});
    }
    if (!Dono()) return;
    TControleTabelas& tabelas = Dono()->TabelasDeOpcoes();
    tTabelaDeOpcoes t =
        Qualitativa() ? tabelas.LeTabelaQualitativa(NomeTabela()) : tabelas.LeTabelaDicotomica(NomeTabela());
    // In a yes/no table the first two entries are taken from the buttons, with values 1 and 0,
    // whatever the table held. Entries after those stay.
    if (!Qualitativa()) {
        const size_t comBotao = size_t(std::min<qsizetype>(2, Botoes().size()));
        if (t.size() < comBotao) t.resize(comBotao);
        for (size_t i = 0; i < comBotao; ++i) t[i] = {Botoes()[qsizetype(i)].Controle->text(), i == 0 ? 1.0L : 0.0L};
    }
    // Pairs stored with the panel take precedence over the table read above. One leftover line
    // cannot be a pair.
    if (b.Restantes() > 1) t = LeParesDeOpcoes(b);
    if (t.empty()) return;
    // Copied first because saving under a unique name may change the panel's table name; the last
    // line of the method compares the two.
    const QString antes = NomeTabela();
    tabelas.GravaTabelaComNomeUnico(nomeTabela(), t, Dicotomica() ? tvDicotomica : tvQualitativa);
    // Values are matched by the exact text of the button. A button whose text is not in the table
    // keeps the value it has.
    for (const tItemTabelado& o : t)
        for (const auto& botao : Botoes())
            if (botao.Controle->text() == o.Texto) botao.Controle->DefineValor(o.Valor);
    if (NomeTabela() != antes) DefineTabelaMantida(false);
}

void TPainelSelectButton::CopiaFontesDe(TPainel* modelo) {
    TPainel::CopiaFontesDe(modelo);
    if (!modelo) return;
    // The model's font is taken from its first label or button, depending on its kind. Another
    // kind of panel, or one without buttons, leaves these fonts alone.
    QWidget* fonte = nullptr;
    if (auto* g = qobject_cast<TPainelGrupoEditTexto*>(modelo))
        fonte = g->PrimeiroRotulo();
    else if (auto* o = qobject_cast<TPainelSelectButton*>(modelo))
        fonte = o->Botoes().isEmpty() ? nullptr : o->Botoes().first().Controle;
    else if (auto* c = qobject_cast<TPainelGrupoCheck*>(modelo))
        fonte = c->PrimeiroRotulo();
    if (!fonte) return;
    for (const auto& botao : Botoes()) AplicaFonteAoControle(botao.Controle, FonteDoControle(fonte));
}

void TPainelSelectButton::DefineOpcoes(const TListaDeTextos& opcoes) {
    // Searches the buttons as they stand at the moment of the call, so the answer stays right
    // after each insertion, swap or renaming below.
    auto posicao = [this](const QString& nome) {
        for (int i = 0; i < Botoes().size(); ++i)
            if (Botoes()[i].Nome == nome) return i;
        return -1;
    };
    QStringList antigos;
    for (const auto& b : Botoes()) antigos << b.Nome;
    // The button that the user matched keeps its value and takes the new text, so that it moves to the new text's
    // place as a text found in the list does: only the buttons left unmatched are dropped.
    for (const auto& [novo, antigo] : casaTextosNovos(antigos, opcoes)) {
        const int p = posicao(antigo);
        // Both the name and the caption must change: posicao searches by name, while loading
        // matches values by caption.
        botoes_[p].Nome = novo;
        Botoes()[p].Controle->setText(novo);
    }
    // For distinct texts, after step i the first i + 1 buttons follow the new list, so what
    // remains beyond its size is surplus and is deleted. Buttons A, B, C with the list C, A become
    // C, B, A, then C, A, B, and B goes.
    for (int i = 0; i < opcoes.size(); ++i) {
        const QString texto = opcoes[i].Texto;
        const int p = posicao(texto);
        if (p < 0) {
            auto* botao = new TSelectButton(Dono(), this);
            botao->setText(texto);
            const auto* v = dynamic_cast<const TObjetoValor*>(opcoes[i].Objeto);
            // A new button takes the value attached to its option. An object of another kind gives
            // 0; with no object at all, the first option gets 1 and the others 0. Buttons that
            // already existed keep their value.
            botao->DefineValor(v ? v->Valor : (opcoes[i].Objeto ? 0 : (i == 0 ? 1 : 0)));
            botao->show();
            botoes_.insert(i, {texto, botao});
            continue;
        }
        if (p != i) botoes_.swapItemsAt(p, i);
    }
    while (botoes_.size() > opcoes.size()) delete botoes_.takeLast().Controle;
    // Sent once, after the surplus buttons are gone, so whoever handles it finds the final set.
    Avisa(msgPainelMudou);
}

// Group panels: edit groups, the indexed group and the check-box group, with their item matching.
#include "base/ui/Edits.h"
#include "database_model/core/ContextoDosBancos.h"
#include "database_model/core/T_DBF.h"
#include "database_model/ui/Zq_ctrl.h"
#include "database_model/ui/ZqNovoCampo.h"

#include <QFontMetrics>
#include <map>

namespace {
// True for the groups whose items are edits with labels. The check-box group is left out, and
// CopiaFontesDe relies on that to decide which panels can serve as font models.
bool ehGrupoDeEdits(int tipo) {
    return tipo == tpGrupoInteiro || tipo == tpGrupoReal || tipo == tpGrupoTexto || tipo == tpGrupoData ||
           tipo == tpIndexado;
}

// The left-over names of a list against the new names, and the matching that keeps each item the user says a
// new name continues. A matched item moves to the new name's place as a name found in the list does, so its
// column and data survive the cut of the items past the new list's end.
template <class Troca, class Cria, class Renomeia>
void casaItens(QStringList atuais, const QStringList& nomes, Troca troca, Cria cria, Renomeia renomeia) {
    // Old names missing from the new list. They are the only candidates offered to the user as the
    // former name of a new item.
    QStringList sobras;
    for (const QString& n : atuais)
        if (!nomes.contains(n)) sobras << n;
    // Before step i, places 0 to i-1 already hold the first i new names, which supposes that the
    // names are distinct. Old [A, B, C] and new [C, A]: step 0 swaps places 2 and 0, giving [C, B,
    // A]; step 1 swaps 2 and 1, giving [C, A, B]. The caller then cuts the list to two items and B
    // goes.
    for (int i = 0; i < nomes.size(); ++i) {
        int p = int(atuais.indexOf(nomes[i]));
        if (p < 0) {
            // The question is skipped when no old name is left over, since a new name could then
            // continue nothing.
            const int k = sobras.isEmpty() ? -1 : PerguntaCampoCorrespondente(nomes[i], sobras);
            // Any answer outside the list of left-over names means a truly new item. It is created
            // at place i, and what stood there moves one place on.
            if (k < 0 || k >= sobras.size()) {
                cria(i, nomes[i]);
                // The local name list must repeat each change the callbacks make to the panel's
                // lists, because the indexes p and i are used on both.
                atuais.insert(i, nomes[i]);
                continue;
            }
            p = int(atuais.indexOf(sobras[k]));
            // An old item can be continued by one new name only, so it leaves the list before the
            // next question.
            sobras.removeAt(k);
            // The rename comes before the swap, while p still points at the old item. The control
            // stays the same object and so keeps its field.
            renomeia(p, nomes[i]);
            atuais[p] = nomes[i];
        }
        if (p != i) {
            troca(p, i);
            atuais.swapItemsAt(p, i);
        }
    }
}
} // namespace

// ---- TPainelGrupo

TPainelGrupo::TPainelGrupo(IDonoDosPaineis* dono, QWidget* pai) : TPainel(dono, pai) {
    DefineMensagemEdicao(msgEditaGrupo);
}

TPainelGrupo::~TPainelGrupo() = default;

// Defaults for a group that has no field names or item list of its own; the edit groups and the
// check-box group replace both.
QString TPainelGrupo::NomeNoDBFDoItem(int) const { return {}; }
void TPainelGrupo::DefineItens(const QStringList&) {}

// The column count opens the block. DadosDaListaParaControl reads values in sequence, so each
// class writes its parent's part first, then its own lines, and the reader must follow the same
// order.
void TPainelGrupo::DadosDoControlParaLista(TEscritorDoBloco& b) const {
    b.Inteiro(QStringLiteral("NUM_COLUNAS"), 1, NumColunas());
}

void TPainelGrupo::DadosDaListaParaControl(TLeitorDoBloco& b) { numColunas() = b.Inteiro(); }

// The base group takes label fonts only from a group of edits that has at least one label. That
// first label's font is applied to every title here; other models change nothing beyond what
// TPainel copies.
void TPainelGrupo::CopiaFontesDe(TPainel* modelo) {
    TPainel::CopiaFontesDe(modelo);
    auto* g = qobject_cast<TPainelGrupo*>(modelo);
    if (!g || !ehGrupoDeEdits(g->Tipo()) || !g->PrimeiroRotulo()) return;
    const TFonte f = FonteDoControle(g->PrimeiroRotulo());
    for (const auto& t : Titulos()) AplicaFonteAoControle(t.Controle, f);
}

// ---- edit groups

TPainelGrupoEditTexto::TPainelGrupoEditTexto(IDonoDosPaineis* dono, int tipo, QWidget* pai) : TPainelGrupo(dono, pai) {
    // The type is also handed to each TInput created later, so it has to be set before items are
    // read or defined.
    DefineTipo(int16_t(tipo));
}

TPainelGrupoEditTexto::~TPainelGrupoEditTexto() = default;

QWidget* TPainelGrupoEditTexto::PrimeiroControleDeDados() const {
    return Itens().isEmpty() ? nullptr : Itens().first().Controle->Edit;
}

// The limit belongs to the whole group but is stored in the items. The first one answers for the
// rest, which holds because SetTamanhoMaximo writes to them all. An empty group answers 0.
int TPainelGrupoEditTexto::TamanhoMaximo() const {
    return Itens().isEmpty() ? 0 : Itens().first().Controle->TamanhoMaximo();
}

void TPainelGrupoEditTexto::SetTamanhoMaximo(int n) {
    for (const auto& i : Itens()) i.Controle->SetTamanhoMaximo(n);
    Avisa(msgPainelMudou);
}

// An index out of range gives an empty name rather than an access past the list.
QString TPainelGrupoEditTexto::NomeNoDBFDoItem(int indice) const {
    return indice >= 0 && indice < Itens().size() ? Itens()[indice].Controle->NomeNoDBF : QString();
}

TEstruturaDoCampo TPainelGrupoEditTexto::estrutura() const {
    TEstruturaDoCampo e;
    e.TipoEstrutura = TEstruturaDoCampo::teTexto;
    e.Tamanho = TamanhoMaximo();
    return e;
}

// Each item is listed as panel title, carriage return and item name, so equal item names in
// different panels stay apart. The structure is computed once because the items share it.
void TPainelGrupoEditTexto::ListaCampos(std::vector<TCampoDoPainel>& campos) const {
    const TEstruturaDoCampo e = estrutura();
    for (const auto& i : Itens()) campos.push_back({Titulo()->text() + QChar(13) + i.Nome, i.Controle->NomeNoDBF, e});
}

// Lays the items out column by column. Item i goes to row i % linhas and column i / linhas: 7
// items in 3 columns need 3 rows and fill the columns with 3, 3 and 1.
void TPainelGrupoEditTexto::AjustaComponentes() {
    const auto& M = Margens();
    const int n = int(Itens().size());
    // Changes the stored count, not a local copy: 2 items in 3 columns become a 2-column group,
    // and that is what is saved afterwards.
    if (n < NumColunas()) numColunas() = n;
    // A stored count of 0 or below, or a group without items, still lays out one column.
    if (NumColunas() < 1) numColunas() = 1;
    const int c = NumColunas();
    // Rounds up, so an incomplete last column still has its row: 7 / 3 gives 2 and the remainder
    // adds 1.
    const int linhas = n / c + (n % c ? 1 : 0);
    // Must run before the frame is measured, since the column width below is derived from the
    // frame as the base layout leaves it.
    TPainel::AjustaComponentes();
    const int w = (Moldura()->width() - 2 * M[mgInterna] - (c - 1) * M[mgColunas]) / c;
    const int g = M[mgColunas] / 2;
    // A row is as high as the tallest edit or label in it across the columns, which keeps items of
    // the same row level with each other.
    std::vector<int> alturaDaLinha(size_t(linhas), 0);
    for (int i = 0; i < n; ++i) {
        int& a = alturaDaLinha[size_t(i % linhas)];
        a = std::max({a, Itens()[i].Controle->Edit->height(), Titulos()[i].Controle->height()});
    }
    int altura = 2 * M[mgTopoBase] + 2 * M[mgInterna] + 6 + M[mgLinhas] * std::max(linhas - 1, 0);
    for (int a : alturaDaLinha) altura += a;
    // Sets a lower limit from the title and its underline, so a group with few or no rows does not
    // become lower than its heading.
    altura = std::max(altura, Titulo()->height() + Sublinhado()->height() + 2 * M[mgInterna] - 3);
    resize(width(), altura);
    for (int col = 0; col < c; ++col) {
        int y = M[mgTopoBase] + M[mgInterna] + 1;
        for (int r = 0; r < linhas; ++r) {
            const int i = r + linhas * col;
            // The last columns may be short. With 7 items in 3 rows, column 2 stops after item 6.
            if (i >= n) break;
            QWidget* rotulo = Titulos()[i].Controle;
            QWidget* edit = Itens()[i].Controle->Edit;
            const int lr = LarguraDoTexto(
                qobject_cast<QLabel*>(rotulo) ? static_cast<QLabel*>(rotulo)->text() : QString(), rotulo->font());
            const int esquerda = Moldura()->x() + M[mgInterna] + col * (w + M[mgColunas]);
            rotulo->setGeometry(esquerda, y, lr, rotulo->height());
            // The edit takes what the label leaves of the column, but at least 4 pixels. With w =
            // 100, lr = 40 and g = 3 it is 57 wide; with lr = 120 it gets 4.
            edit->setGeometry(esquerda + lr + g, y, std::max(w - lr - g, 4), edit->height());
            // The lower of the two is centred on the other. An edit of 24 beside a label of 16
            // moves the label down by 4; with the heights exchanged the difference is -8, and
            // subtracting its half moves the edit down by 4.
            const int diferenca = edit->height() - rotulo->height();
            if (diferenca > 0)
                rotulo->move(rotulo->x(), y + diferenca / 2);
            else if (diferenca < 0)
                edit->move(edit->x(), y - diferenca / 2);
            y += alturaDaLinha[size_t(r)] + M[mgLinhas];
        }
    }
    // Removes the outer margins and the 6 that were included in altura, so the frame fits inside
    // the panel's new height.
    Moldura()->resize(Moldura()->width(), altura - 2 * M[mgTopoBase] - 6);
    mostraPainel();
}

// The value 32000 asks for the last item; any other value focuses the first. An empty group leaves
// the focus where it is.
void TPainelGrupoEditTexto::FocaEntrada(int posicao) {
    if (Itens().isEmpty()) return;
    (posicao == 32000 ? Itens().last() : Itens().first()).Controle->Edit->setFocus();
}

void TPainelGrupoEditTexto::DadosDoControlParaLista(TEscritorDoBloco& b) const {
    TPainelGrupo::DadosDoControlParaLista(b);
    // Input and label are written in pairs, input first. The reader depends on this alternation.
    for (int i = 0; i < Itens().size(); ++i) {
        Itens()[i].Controle->DadosDoControlParaLista(b);
        static_cast<const TTitulo*>(Titulos()[i].Controle)->DadosDoControlParaLista(b);
    }
}

void TPainelGrupoEditTexto::DadosDaListaParaControl(TLeitorDoBloco& b) {
    TPainelGrupo::DadosDaListaParaControl(b);
    // The number of items is not stored. Reading goes on while the next key opens another input,
    // so the first line with a different key, such as a subclass setting, ends the items.
    while (b.ChaveDaPrimeira() == QLatin1String("ENT.DADOS")) {
        auto* item = new TInput(Dono(), Tipo(), this);
        item->DadosDaListaParaControl(b);
        auto* rotulo = new TSubTitulo(Dono(), this);
        rotulo->DadosDaListaParaControl(b);
        // Both lists grow together under the same name: index i in titulos() and in itens_ must
        // always mean the same item, as layout, saving and removal rely on it.
        titulos().append({rotulo->text(), rotulo});
        itens_.append({rotulo->text(), item});
    }
}

void TPainelGrupoEditTexto::CopiaFontesDe(TPainel* modelo) {
    TPainelGrupo::CopiaFontesDe(modelo);
    // The parent has handled the labels; this adds the edits' font, taken from the model's first
    // data control if it has one.
    if (QWidget* c = modelo ? modelo->PrimeiroControleDeDados() : nullptr)
        for (const auto& i : Itens()) AplicaFonteAoControle(i.Controle->Edit, FonteDoControle(c));
}

// Takes the entry out of both lists to keep them paired, then deletes label, edit and input
// object. The edit goes before the TInput because its pointer is read from there.
void TPainelGrupoEditTexto::removeItem(int i) {
    delete titulos().takeAt(i).Controle;
    TInput* item = itens_.takeAt(i).Controle;
    delete item->Edit;
    delete item;
}

// Changes the items to the given names while keeping the controls of those that continue.
// casaItens brings the wanted items to the front in order, so the loop after it can remove the
// surplus from the end. An empty list removes all items.
void TPainelGrupoEditTexto::DefineItens(const QStringList& nomes) {
    QStringList atuais;
    for (const auto& t : Titulos()) atuais << t.Nome;
    casaItens(
        atuais, nomes,
        [this](int p, int i) {
            // The two lists are swapped together, or a label would end up beside another item's
            // edit.
            titulos().swapItemsAt(p, i);
            itens_.swapItemsAt(p, i);
        },
        [this](int i, const QString& nome) {
            auto* item = new TInput(Dono(), Tipo(), this);
            // A new edit takes the font of the current first item. This is read before the
            // insertion, since at place 0 the new item would otherwise be its own model.
            if (!Itens().isEmpty()) AplicaFonteAoControle(item->Edit, FonteDoControle(Itens().first().Controle->Edit));
            // Qt does not show a child added to an already visible parent until show() is called;
            // the label below needs the same.
            item->Edit->show();
            auto* rotulo = new TSubTitulo(Dono(), this);
            if (!Titulos().isEmpty()) AplicaFonteAoControle(rotulo, FonteDoControle(Titulos().first().Controle));
            rotulo->DefineTexto(nome);
            rotulo->show();
            itens_.insert(i, {nome, item});
            titulos().insert(i, {nome, rotulo});
        },
        [this](int p, const QString& nome) {
            // The name is held in three places, both lists and the label's text, and they must
            // agree because the next DefineItens matches by it.
            itens_[p].Nome = nome;
            titulos()[p].Nome = nome;
            static_cast<TTitulo*>(Titulos()[p].Controle)->DefineTexto(nome);
        });
    while (Titulos().size() > nomes.size()) removeItem(int(Titulos().size()) - 1);
    Avisa(msgPainelMudou);
}

// Gives the column of this edit the same label width and edit position and width. An edit that is
// not in the group changes nothing.
void TPainelGrupoEditTexto::AlinhaColuna(QWidget* edit) {
    int k = -1;
    for (int i = 0; i < Itens().size(); ++i)
        if (Itens()[i].Controle->Edit == edit) k = i;
    if (k < 0) return;
    QWidget* rotulo = Titulos()[k].Controle;
    for (int i = 0; i < Itens().size(); ++i) {
        // Items belong to the same column when their labels start at the same x. Rows keep their
        // own y and height; only the horizontal measures are copied.
        if (Titulos()[i].Controle->x() != rotulo->x()) continue;
        Titulos()[i].Controle->resize(rotulo->width(), Titulos()[i].Controle->height());
        QWidget* e = Itens()[i].Controle->Edit;
        e->setGeometry(edit->x(), e->y(), edit->width(), e->height());
    }
    Avisa(msgPainelMudou);
}

// Every right edge keeps its narrowest edit; edits ending there take that width and keep their right edge.
// Any number of distinct edges is handled.
void TPainelGrupoEditTexto::AlinhaDireitas() {
    // Two passes are needed, as the narrowest width is known only after seeing all edits. Edits at
    // x 10, width 90 and x 40, width 60 both end at 100, so menor[100] is 60 and both become x 40,
    // width 60.
    std::map<int, int> menor;
    for (const auto& i : Itens()) {
        const QWidget* e = i.Controle->Edit;
        const int direita = e->x() + e->width();
        auto it = menor.find(direita);
        if (it == menor.end() || e->width() < it->second) menor[direita] = e->width();
    }
    for (const auto& i : Itens()) {
        QWidget* e = i.Controle->Edit;
        const int direita = e->x() + e->width();
        const int w = menor[direita];
        e->setGeometry(direita - w, e->y(), w, e->height());
    }
    Avisa(msgPainelMudou);
}

// ---- integer, real, date groups

TPainelGrupoEditInteiro::TPainelGrupoEditInteiro(IDonoDosPaineis* dono, int tipo, QWidget* pai)
    : TPainelGrupoEditTexto(dono, tipo, pai) {
    // There are no items at this point, so the call sets no flag and just sends the change
    // message. Inside the constructor it runs this class's version, not that of a derived class.
    SetPontosMilhar(false);
}

// The indexed group's items are real edits too: their flag is read and set like the real group's, so a flag
// copied from the field to correct is written to the file.
bool TPainelGrupoEditInteiro::PontosMilhar() const {
    if (Itens().isEmpty()) return false;
    TEditBase* e = Itens().first().Controle->Edit;
    if (auto* r = qobject_cast<tEdit_Real*>(e)) return r->PontosDeMilhar();
    if (auto* i = qobject_cast<TEditInteiro*>(e)) return i->PontosDeMilhar();
    return false;
}

// The flag lives in the edits, not in the group, so setting it on a group without items is not
// remembered.
void TPainelGrupoEditInteiro::SetPontosMilhar(bool p) {
    for (const auto& item : Itens()) {
        if (auto* r = qobject_cast<tEdit_Real*>(item.Controle->Edit))
            r->DefinePontosDeMilhar(p);
        else if (auto* i = qobject_cast<TEditInteiro*>(item.Controle->Edit))
            i->DefinePontosDeMilhar(p);
    }
    Avisa(msgPainelMudou);
}

TEstruturaDoCampo TPainelGrupoEditInteiro::estrutura() const {
    TEstruturaDoCampo e;
    e.TipoEstrutura = TEstruturaDoCampo::teInteiro;
    e.PontosMilhar = PontosMilhar();
    return e;
}

void TPainelGrupoEditInteiro::DadosDoControlParaLista(TEscritorDoBloco& b) const {
    TPainelGrupoEditTexto::DadosDoControlParaLista(b);
    b.Linha(QStringLiteral("PTOS_MILHAR"), 1, BooleanoParaTexto(PontosMilhar()));
}

void TPainelGrupoEditInteiro::DadosDaListaParaControl(TLeitorDoBloco& b) {
    TPainelGrupoEditTexto::DadosDaListaParaControl(b);
    // Comes after the items have been read, because the setter acts on edits that already exist.
    // Only the value 1 turns the flag on.
    SetPontosMilhar(b.Inteiro() == 1);
}

TPainelGrupoEditReal::TPainelGrupoEditReal(IDonoDosPaineis* dono, QWidget* pai)
    : TPainelGrupoEditInteiro(dono, tpGrupoReal, pai) {}

bool TPainelGrupoEditReal::PontosMilhar() const {
    auto* r = Itens().isEmpty() ? nullptr : qobject_cast<tEdit_Real*>(Itens().first().Controle->Edit);
    return r && r->PontosDeMilhar();
}

// Gives 0 when there is no real edit to ask, which is why saving an empty group does not use this
// method.
int TPainelGrupoEditReal::CasasDecimais() const {
    auto* r = Itens().isEmpty() ? nullptr : qobject_cast<tEdit_Real*>(Itens().first().Controle->Edit);
    return r ? r->CasasDecimais() : 0;
}

void TPainelGrupoEditReal::SetCasasDecimais(int n) {
    for (const auto& item : Itens())
        if (auto* r = qobject_cast<tEdit_Real*>(item.Controle->Edit)) r->DefineCasasDecimais(n);
    // Remembers the number outside the edits, so a group without items can still write back the
    // decimals it was given.
    casasSemItens_ = n;
}

void TPainelGrupoEditReal::SetPontosMilhar(bool p) {
    for (const auto& item : Itens())
        if (auto* r = qobject_cast<tEdit_Real*>(item.Controle->Edit)) r->DefinePontosDeMilhar(p);
    Avisa(msgPainelMudou);
}

TEstruturaDoCampo TPainelGrupoEditReal::estrutura() const {
    TEstruturaDoCampo e;
    e.TipoEstrutura = TEstruturaDoCampo::teReal;
    e.PontosMilhar = PontosMilhar();
    e.CasasDecimais = CasasDecimais();
    return e;
}

void TPainelGrupoEditReal::DadosDoControlParaLista(TEscritorDoBloco& b) const {
    TPainelGrupoEditInteiro::DadosDoControlParaLista(b);
    // Without items the remembered number is written. For example, a group set to 3 decimals and
    // saved empty stores 3, where CasasDecimais() would give 0.
    b.Inteiro(QStringLiteral("NUM_DECIMAIS"), 1, Itens().isEmpty() ? casasSemItens_ : CasasDecimais());
}

void TPainelGrupoEditReal::DadosDaListaParaControl(TLeitorDoBloco& b) {
    TPainelGrupoEditInteiro::DadosDaListaParaControl(b);
    SetCasasDecimais(b.Inteiro());
}

TPainelIndexado::TPainelIndexado(IDonoDosPaineis* dono, QWidget* pai) : TPainelGrupoEditReal(dono, pai) {
    // Replaces the type set by the real group's constructor, so inputs created later are built
    // with tpIndexado.
    DefineTipo(tpIndexado);
    TFonte t = FonteDoControle(Titulo());
    t.Estilo = fsBold | fsItalic;
    AplicaFonteAoControle(Titulo(), t);
    Titulo()->AjustaTamanho();
    DefineMensagemEdicao(msgEditaIndexado);
}

// The four correction settings follow the lines of the real group and are told apart by position
// when read back, so both methods must keep the same order.
void TPainelIndexado::DadosDoControlParaLista(TEscritorDoBloco& b) const {
    TPainelGrupoEditReal::DadosDoControlParaLista(b);
    b.Texto(QStringLiteral("VAR.A.CORRIGIR"), 1, CampoACorrigir());
    b.Texto(QStringLiteral("INDEX.USADO"), 1, IndiceUsado());
    b.Texto(QStringLiteral("DATA.BASE.CORR"), 1, DataBaseCorrecao());
    b.Texto(QStringLiteral("DATA.LIM.CORR"), 1, DataLimiteCorrecao());
}

void TPainelIndexado::DadosDaListaParaControl(TLeitorDoBloco& b) {
    TPainelGrupoEditReal::DadosDaListaParaControl(b);
    DefineCampoACorrigir(b.Valor());
    DefineIndiceUsado(b.Valor());
    DefineDataBaseCorrecao(b.Valor());
    DefineDataLimiteCorrecao(b.Valor());
}

// Rebuilds the items after the field to be corrected. A single field gives one item named after
// its panel title; a group gives the one item asked for, or all its items with its column count.
// No source, or an unsupported type, leaves the list empty and so removes every item.
void TPainelIndexado::CopiaCamposDe(TPainel* origem, const QString& nomeDoItem) {
    QStringList nomes;
    if (origem) {
        switch (origem->Tipo()) {
        case tpInteiro:
        case tpReal:
        case tpEquacao:
        case tpLista:
        case tpBotaoExclusivo: nomes << origem->Titulo()->text(); break;
        case tpGrupoInteiro:
        case tpGrupoReal:
        case tpIndexado: {
            auto* g = static_cast<TPainelGrupoEditTexto*>(origem);
            if (!nomeDoItem.isEmpty()) {
                DefineNumColunas(1);
                nomes << nomeDoItem;
            } else {
                DefineNumColunas(g->NumColunas());
                for (const auto& i : g->Itens()) nomes << i.Nome;
            }
            break;
        }
        default: break;
        }
    }
    // Names come first and settings second, because the setters below reach only edits that exist.
    // Items whose names are unchanged keep their controls, and the user may be asked about the
    // others.
    DefineItens(nomes);
    if (origem) {
        if (origem->Tipo() == tpInteiro) {
            SetPontosMilhar(static_cast<TPainelEdit*>(origem)->PontosMilhar());
        } else if (origem->Tipo() == tpReal) {
            SetPontosMilhar(static_cast<TPainelEdit*>(origem)->PontosMilhar());
            SetCasasDecimais(static_cast<TPainelEditReal*>(origem)->CasasDecimais());
        } else if (origem->Tipo() == tpGrupoInteiro) {
            SetPontosMilhar(static_cast<TPainelGrupoEditInteiro*>(origem)->PontosMilhar());
        } else if (origem->Tipo() == tpGrupoReal) {
            auto* g = static_cast<TPainelGrupoEditReal*>(origem);
            SetPontosMilhar(g->PontosMilhar());
            SetCasasDecimais(g->CasasDecimais());
        }
    }
    Avisa(msgPainelMudou);
}

TPainelGrupoEditData::TPainelGrupoEditData(IDonoDosPaineis* dono, QWidget* pai)
    : TPainelGrupoEditTexto(dono, tpGrupoData, pai) {
    SetTipoData(0);
}

// The format is applied to the existing edits and also kept in tipoData_, so a group without items
// still has one to save.
void TPainelGrupoEditData::SetTipoData(int tipo) {
    for (const auto& item : Itens())
        if (auto* d = qobject_cast<TEditData*>(item.Controle->Edit)) d->DefineTipoData(tTipoData(tipo));
    tipoData_ = uint8_t(tipo);
    Avisa(msgPainelMudou);
}

TEstruturaDoCampo TPainelGrupoEditData::estrutura() const {
    TEstruturaDoCampo e;
    e.TipoEstrutura = TEstruturaDoCampo::teData;
    e.TipoData = TipoData();
    return e;
}

void TPainelGrupoEditData::DadosDoControlParaLista(TEscritorDoBloco& b) const {
    TPainelGrupoEditTexto::DadosDoControlParaLista(b);
    b.Inteiro(QStringLiteral("DATA_COMPLETA"), 1, TipoData());
}

void TPainelGrupoEditData::DadosDaListaParaControl(TLeitorDoBloco& b) {
    TPainelGrupoEditTexto::DadosDaListaParaControl(b);
    SetTipoData(b.Inteiro());
}

// ---- check group

TPainelGrupoCheck::TPainelGrupoCheck(IDonoDosPaineis* dono, QWidget* pai) : TPainelGrupo(dono, pai) {
    DefineMargens(dono->ContextoDosBancos().MargensPadrao);
    DefineTipo(tpGrupoSelecao);
    DefineMensagemEdicao(msgEditaGrupo);
}

// The cast holds because this class puts only TSelectBox objects in titulos(). An index out of
// range gives null.
TSelectBox* TPainelGrupoCheck::Caixa(int i) const {
    return i >= 0 && i < Titulos().size() ? static_cast<TSelectBox*>(Titulos()[i].Controle) : nullptr;
}

void TPainelGrupoCheck::AjustaComponentes() {
    QList<QWidget*> c;
    for (const auto& t : Titulos()) c << t.Controle;
    LayoutDeOpcoes(this, c, numColunas());
}

void TPainelGrupoCheck::FocaEntrada(int posicao) {
    if (Titulos().isEmpty()) return;
    (posicao == 32000 ? Titulos().last() : Titulos().first()).Controle->setFocus();
}

// As in the edit groups, title and item name are joined by a carriage return. The caption is also
// passed on its own, so it need not be cut out of the joined name.
void TPainelGrupoCheck::ListaCampos(std::vector<TCampoDoPainel>& campos) const {
    TEstruturaDoCampo e;
    e.TipoEstrutura = TEstruturaDoCampo::teCaixaSelecao;
    for (int i = 0; i < Titulos().size(); ++i) {
        campos.push_back({Titulo()->text() + QChar(13) + Titulos()[i].Nome, Caixa(i)->NomeNoDBF(), e});
        campos.back().LegendaDaCaixa = Titulos()[i].Nome;
    }
}

void TPainelGrupoCheck::DadosDoControlParaLista(TEscritorDoBloco& b) const {
    TPainelGrupo::DadosDoControlParaLista(b);
    for (int i = 0; i < Titulos().size(); ++i) Caixa(i)->DadosDoControlParaLista(b);
}

void TPainelGrupoCheck::DadosDaListaParaControl(TLeitorDoBloco& b) {
    TPainelGrupo::DadosDaListaParaControl(b);
    // Boxes are read until a different key appears, as no count is stored. The box's own text
    // becomes the item name.
    while (b.ChaveDaPrimeira() == QLatin1String("BTN_MULTIPLO")) {
        auto* caixa = new TSelectBox(Dono(), this);
        caixa->DadosDaListaParaControl(b);
        titulos().append({caixa->text(), caixa});
    }
}

// Accepts more models than the base group: the first label of an edit group, the first box of a
// check group or the first button of an option panel. Without a usable font source the boxes keep
// their fonts, but the change message is still sent.
void TPainelGrupoCheck::CopiaFontesDe(TPainel* modelo) {
    TPainelGrupo::CopiaFontesDe(modelo);
    if (!modelo) return;
    QWidget* fonte = nullptr;
    if (auto* g = qobject_cast<TPainelGrupo*>(modelo); g && (ehGrupoDeEdits(g->Tipo()) || g->Tipo() == tpGrupoSelecao))
        fonte = g->PrimeiroRotulo();
    else if (auto* o = qobject_cast<TPainelSelectButton*>(modelo))
        fonte = o->Botoes().isEmpty() ? nullptr : o->Botoes().first().Controle;
    if (fonte)
        for (const auto& t : Titulos()) AplicaFonteAoControle(t.Controle, FonteDoControle(fonte));
    Avisa(msgPainelMudou);
}

QString TPainelGrupoCheck::NomeNoDBFDoItem(int indice) const {
    TSelectBox* c = Caixa(indice);
    return c ? c->NomeNoDBF() : QString();
}

// Same matching as in the edit groups, with one list to maintain because the box is both label and
// data control. Boxes left past the end of the new names are deleted together with their list
// entries.
void TPainelGrupoCheck::DefineItens(const QStringList& nomes) {
    QStringList atuais;
    for (const auto& t : Titulos()) atuais << t.Nome;
    casaItens(
        atuais, nomes, [this](int p, int i) { titulos().swapItemsAt(p, i); },
        [this](int i, const QString& nome) {
            auto* caixa = new TSelectBox(Dono(), this);
            caixa->setText(nome);
            if (!Titulos().isEmpty()) AplicaFonteAoControle(caixa, FonteDoControle(Titulos().first().Controle));
            caixa->show();
            titulos().insert(i, {nome, caixa});
        },
        [this](int p, const QString& nome) {
            // List entry and caption change together, since the entry's name is what the next
            // matching compares.
            titulos()[p].Nome = nome;
            Caixa(p)->setText(nome);
        });
    while (titulos().size() > nomes.size()) delete titulos().takeLast().Controle;
    Avisa(msgPainelMudou);
}

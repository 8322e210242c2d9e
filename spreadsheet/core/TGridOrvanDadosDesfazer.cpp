// Recording, undoing and redoing the changes of the sample sheet.
#include "base/core/QvBase.h"
#include "spreadsheet/core/DesfazerPlanilha.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <algorithm>

namespace {
// The parameters a record was made with, to make its opposite.
struct tParametros {
    // What A and B stand for depends on Tipo: the same row or column twice for a single item,
    // first and last for a range, origin and destination for a move.
    int Tipo, A, B;
    TGridRect Area;
};
// The cast is unchecked, so each record that reaches Desfaz or Refaz must really be a
// tRegistroPlanilha, although the lists accept a plain tObjectUndo.
tParametros parametros(tObjectUndo* r) {
    auto* p = static_cast<tRegistroPlanilha*>(r);
    return {p->Tipo, p->A, p->B, p->Area};
}
} // namespace

// The list takes ownership; the returned pointer only refers to the record and lasts no longer
// than its place in the list. Past MaximoDeRegistros the oldest records go first, from the front,
// since undoing works from the back.
tObjectUndo* TGridOrvanDados::AdicionaAoDesfazer(tRegistroUndo Registro) {
    if (!Registro) return nullptr;
    try {
        // Taken before the move, which leaves Registro empty.
        tObjectUndo* r = Registro.get();
        ListaDesfazer().push_back(std::move(Registro));
        while (ListaDesfazer().size() > size_t(MaximoDeRegistros)) DescartaRegistro(ListaDesfazer().front().get());
        return r;
    } catch (...) {
        // A history with a step lost would restore older records onto a sheet they were not taken
        // from, so a failure empties both lists.
        LimpaDesfazerRefazer();
        return nullptr;
    }
}

tObjectUndo* TGridOrvanDados::AdicionaAoRefazer(tRegistroUndo Registro) {
    if (!Registro) return nullptr;
    try {
        tObjectUndo* r = Registro.get();
        ListaRefazer().push_back(std::move(Registro));
        while (ListaRefazer().size() > size_t(MaximoDeRegistros)) DescartaRegistro(ListaRefazer().front().get());
        return r;
    } catch (...) {
        LimpaDesfazerRefazer();
        return nullptr;
    }
}

// The record is found by its address, first in the undo list and then in the redo list, so both
// Adiciona methods can trim through it. A pointer found in neither list changes nothing.
void TGridOrvanDados::DescartaRegistro(tObjectUndo* Registro) {
    if (!Registro) return;
    for (tListaUndo* lista : {&ListaDesfazer(), &ListaRefazer()}) {
        auto it = std::find_if(lista->begin(), lista->end(),
                               [Registro](const tRegistroUndo& r) { return r.get() == Registro; });
        if (it != lista->end()) {
            lista->erase(it); // the deleter runs LiberaEstado before the record ends
            return;
        }
    }
}

// Each expansion defines one recording method. While recording is suspended it returns null, which
// is how a restore or a paste changes cells without adding records, so callers must accept null.
// The commas in a signature are protected by its parentheses and do not split the macro argument.
#define ORVAN_GANCHO(Assinatura, Tipo, A, B, Area)                                                                     \
    tObjectUndo* TGridOrvanDados::Assinatura {                                                                         \
        if (DesfazerSuspenso()) return nullptr;                                                                        \
        return AdicionaAoDesfazer(CriaRegistroPlanilha(*this, Tipo, A, B, Area, false));                               \
    }
// A single index is passed as both A and B, so RegistraUndoColuna(4) makes a record with A = 4 and
// B = 4. Only RegistraUndoCelulasComCreate and RegistraUndoColunas pass a real rectangle, with its
// Left and Right repeated as A and B.
ORVAN_GANCHO(RegistraUndoCelula(int ACol, int ARow), tdCelula, ACol, ARow, TGridRect())
ORVAN_GANCHO(RegistraUndoAmostragem(int ARow), tdAmostragem, ARow, ARow, TGridRect())
ORVAN_GANCHO(RegistraUndoAmostragens(int Primeira, int Ultima), tdAmostragens, Primeira, Ultima, TGridRect())
ORVAN_GANCHO(RegistraUndoVariavel(int ACol), tdVariavel, ACol, ACol, TGridRect())
ORVAN_GANCHO(RegistraUndoCelulasComCreate(const TGridRect& Area), tdCelulasComCreate, Area.Left, Area.Right, Area)
ORVAN_GANCHO(RegistraUndoColuna(int ACol), tdColuna, ACol, ACol, TGridRect())
ORVAN_GANCHO(RegistraUndoLinha(int ARow), tdLinha, ARow, ARow, TGridRect())
ORVAN_GANCHO(RegistraUndoLinhas(int Primeira, int Ultima), tdLinhas, Primeira, Ultima, TGridRect())
ORVAN_GANCHO(RegistraUndoColunas(const TGridRect& Area), tdColunas, Area.Left, Area.Right, Area)
ORVAN_GANCHO(RegistraUndoPlanilha(), tdPlanilha, 0, 0, TGridRect())
ORVAN_GANCHO(RegistraUndoLarguraColuna(int ACol), tdLarguraColuna, ACol, ACol, TGridRect())
ORVAN_GANCHO(RegistraUndoLarguraColunas(int Primeira, int Ultima), tdLarguraColunas, Primeira, Ultima, TGridRect())
ORVAN_GANCHO(RegistraUndoAlturaLinha(int ARow), tdAlturaLinha, ARow, ARow, TGridRect())
ORVAN_GANCHO(RegistraUndoAlturaLinhas(int Primeira, int Ultima), tdAlturaLinhas, Primeira, Ultima, TGridRect())
ORVAN_GANCHO(RegistraUndoDataFormat(int ACol), tdDataFormat, ACol, ACol, TGridRect())
ORVAN_GANCHO(RegistraUndoMoveRow(int De, int Para), tdMoveRow, De, Para, TGridRect())
ORVAN_GANCHO(RegistraUndoMoveCol(int De, int Para), tdMoveCol, De, Para, TGridRect())
ORVAN_GANCHO(RegistraUndoUsoVariaveis(int Primeira, int Ultima), tdUsoVariaveis, Primeira, Ultima, TGridRect())
ORVAN_GANCHO(RegistraUndoUsoAmostragens(int Primeira, int Ultima), tdUsoAmostragens, Primeira, Ultima, TGridRect())
ORVAN_GANCHO(RegistraUndoDelColuna(int ACol), tdDelColuna, ACol, ACol, TGridRect())
ORVAN_GANCHO(RegistraUndoInsColuna(int ACol), tdInsColuna, ACol, ACol, TGridRect())
ORVAN_GANCHO(RegistraUndoDelLinha(int ARow), tdDelLinha, ARow, ARow, TGridRect())
ORVAN_GANCHO(RegistraUndoInsLinha(int ARow), tdInsLinha, ARow, ARow, TGridRect())
ORVAN_GANCHO(RegistraUndoDelColunas(int Primeira, int Ultima), tdDelColunas, Primeira, Ultima, TGridRect())
ORVAN_GANCHO(RegistraUndoInsColunas(int Primeira, int Ultima), tdInsColunas, Primeira, Ultima, TGridRect())
ORVAN_GANCHO(RegistraUndoDelLinhas(int Primeira, int Ultima), tdDelLinhas, Primeira, Ultima, TGridRect())
ORVAN_GANCHO(RegistraUndoInsLinhas(int Primeira, int Ultima), tdInsLinhas, Primeira, Ultima, TGridRect())
#undef ORVAN_GANCHO

// Every cleared or pasted block keeps the cells with the variables, row objects and the sheet's size.
tObjectUndo* TGridOrvanDados::RegistraUndoCelulas(const TGridRect& Area) { return RegistraUndoCelulasComCreate(Area); }

// Must run before the record is restored, because the opposite record is made from the sheet as it
// stands now.
void TGridOrvanDados::RegistraInversoNoRefazer(tObjectUndo* Registro) {
    tParametros p = parametros(Registro);
    int a = p.A, b = p.B;
    // A move is undone by the move back: for a row taken from 2 to 5 the opposite record holds 5
    // and 2. Other types keep their parameters.
    if (p.Tipo == tdMoveRow || p.Tipo == tdMoveCol) std::swap(a, b);
    // The comparison depends on the order of the type constants: a new type placed at or after
    // tdDelColuna gets true here as well.
    AdicionaAoRefazer(CriaRegistroPlanilha(*this, p.Tipo, a, b, p.Area, p.Tipo >= tdDelColuna));
}

// Mirrors RegistraInversoNoRefazer for the other list, but passes false for every type. It adds
// the record directly, without going through the recording methods above.
void TGridOrvanDados::RegistraInversoNoDesfazer(tObjectUndo* Registro) {
    tParametros p = parametros(Registro);
    int a = p.A, b = p.B;
    if (p.Tipo == tdMoveRow || p.Tipo == tdMoveCol) std::swap(a, b);
    AdicionaAoDesfazer(CriaRegistroPlanilha(*this, p.Tipo, a, b, p.Area, false));
}

namespace {
// Common course of undo and redo: make the opposite record, restore the newest one, then drop it.
// The record stays in its list while it restores, because the list owns it.
template <class Inverso> void executa(TGridOrvanDados& g, tListaUndo& lista, Inverso inverso) {
    if (!g.Editavel || lista.empty()) return;
    try {
        tObjectUndo* r = lista.back().get();
        inverso(r);
        // Restoring changes the sheet through methods that may record; suspended, they add nothing
        // to the lists.
        g.SuspendeDesfazer();
        try {
            r->RestauraEstado(g);
        } catch (...) {
            // Matches the suspension before the error goes on, otherwise later edits would not be
            // recorded.
            g.RetomaDesfazer();
            throw;
        }
        g.RetomaDesfazer();
        // The record may have been dropped meanwhile only by an error, which empties the lists.
        if (!lista.empty() && lista.back().get() == r) lista.pop_back();
    } catch (...) {
        // After a failed restore the sheet may be half changed, and neither list can be relied on
        // to match it.
        g.LimpaDesfazerRefazer();
    }
}
} // namespace

void TGridOrvanDados::Desfaz() {
    executa(*this, ListaDesfazer(), [this](tObjectUndo* r) { RegistraInversoNoRefazer(r); });
}

void TGridOrvanDados::Refaz() {
    executa(*this, ListaRefazer(), [this](tObjectUndo* r) { RegistraInversoNoDesfazer(r); });
}

// Names the record that Desfaz would take next, the last in the list; an empty list gives a fixed
// text instead of an empty one.
QString TGridOrvanDados::TextoDesfazer() {
    if (ListaDesfazer().empty()) return QStringLiteral("{* nada para desfazer *}");
    return "Desfazer " + ListaDesfazer().back()->Descricao;
}

QString TGridOrvanDados::TextoRefazer() {
    if (ListaRefazer().empty()) return QStringLiteral("{** nada para refazer **}");
    return "Refazer " + ListaRefazer().back()->Descricao;
}

// Changes made while suspended left no records, so the older ones no longer fit the sheet and are
// emptied. When recording was not suspended the history is kept.
void TGridOrvanDados::ReativaDesfazer() {
    if (!DesfazerSuspenso()) return;
    DefineDesfazerSuspenso(false);
    LimpaDesfazerRefazer();
}

bool TGridOrvanDados::ColaTextoNaArea(const TGridRect& Area, QStringList& Linhas, QChar Separador) {
    // The paste was recorded once as a whole before the lines are written.
    SuspendeDesfazer();
    // Each entry of Linhas fills one row from Area.Top down; entries beyond Area.Bottom are
    // ignored.
    int r = Area.Top;
    for (int i = 0; i < Linhas.size() && r <= Area.Bottom; ++i, ++r) {
        if (r >= RowCount()) {
            if (!Editavel()) break;
            InsereAmostragem(RowCount());
        }
        // The added separator lets the last field end like the others, so indexOf finds one each
        // time. The column loop stops when at most one character is left: with ';', "a;b" becomes
        // "a;b;" and gives two fields, while an empty line writes nothing and leaves its row as it
        // was.
        QString linha = Linhas[i] + Separador;
        for (int c = Area.Left; c <= Area.Right && linha.size() > 1; ++c) {
            if (c >= ColCount()) {
                // The search masks and states hold columns 1 .. MaximoDeColunas: the sheet never grows past them.
                if (ColCount() > MaximoDeColunas) break;
                DefineColCount(ColCount() + 1);
            }
            const int p = linha.indexOf(Separador);
            const QString campo = linha.left(p);
            linha.remove(0, p + 1);
            // The field has already been removed from the line, so the next column still gets its
            // own field.
            if (!Editavel()) continue;
            // A data cell needs a variable in its column before it is written; title row and title
            // column need none.
            if (c > 0 && r > 0 && !ColunaTemVariavel(c)) CriaVariavelTexto(c);
            // The handler, when set and bit 0 of OpcoesCopia is on, takes over the titles too.
            if (OnGetConteudoStrCelulaToPaste && (OpcoesCopia & 1))
                OnGetConteudoStrCelulaToPaste(c, r, campo);
            else if (c == 0 || r == 0)
                DefineCelula(c, r, campo); // titles are plain texts
            else
                AtribuiTextoCelula(c, r, campo);
        }
    }
    RetomaDesfazer();
    // The used rows are counted over the used columns: a block pasted right of them counts only once they reach it.
    AjustaUltimaColunaComVariavel();
    AtualizaUltimaLinhaUsada();
    RedesenhaColuna(0);
    return true;
}

// A column with a variable that lands beyond the last used one extends the used range: with 5 as
// the last, moving column 3 to 8 makes it 8. This is settled before the base class handles the
// move, and AoMoverColuna is told afterwards.
void TGridOrvanDados::ColumnMoved(int De, int Para) {
    if (!OperacaoColuna()) {
        if (ColunaTemVariavel(De) && Para > ultimaColuna()) DefineUltimaColunaUsada(Para);
        if (De != Para) SinalizaModificacao(1);
    }
    TEditGridDados::ColumnMoved(De, Para);
    if (AoMoverColuna && Editavel()) AoMoverColuna(De, Para);
}

// Follows ColumnMoved for rows, with the row object in the place of the variable and no event at
// the end.
void TGridOrvanDados::RowMoved(int De, int Para) {
    if (!OperacaoLinha()) {
        if (ObjetoLinha(De) && Para > ultimaLinha()) DefineUltimaLinhaUsada(Para);
        if (De != Para) SinalizaModificacao(1);
    }
    TEditGridDados::RowMoved(De, Para);
}

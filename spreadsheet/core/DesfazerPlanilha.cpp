#include "spreadsheet/core/DesfazerPlanilha.h"

#include "spreadsheet/core/TGridOrvanDados.h"

#include <algorithm>
#include <type_traits>

namespace {

TGridOrvanDados& G(TEditGridDados& g) { return static_cast<TGridOrvanDados&>(g); }

void seleciona(TGridOrvanDados& g, int l, int t, int r, int b) {
    int ultC = g.ColCount() - 1, ultR = g.RowCount() - 1;
    l = std::clamp(l, 0, std::max(0, ultC));
    r = std::clamp(r, l, std::max(l, ultC));
    t = std::clamp(t, 0, std::max(0, ultR));
    b = std::clamp(b, t, std::max(t, ultR));
    g.SetSelection(RetanguloGrade(l, t, r, b));
}

void recontagem(TGridOrvanDados& g) {
    g.AtualizaUltimaLinhaUsada();
    g.AjustaUltimaColunaComVariavel();
}

int ultimaLinha(TGridOrvanDados& g) { return g.UltimaLinhaUsada(); }

// What a deleted column keeps: width, alignment, variable and all its texts.
void guardaColunaExcluida(TGridOrvanDados& g, int col, tFotoPlanilha& f) {
    f.Medidas = {g.LarguraColuna(col)};
    f.GuardaVariaveis(g, col, col);
    f.GuardaTextos(g, col, col, 0, g.RowCount() - 1);
}

void restauraColunaExcluida(TGridOrvanDados& g, int col, const tFotoPlanilha& f) {
    g.InsereVariavel(col);
    if (!f.Medidas.empty()) g.DefineLarguraColuna(col, f.Medidas[0]);
    RestauraVariavel(g, col, f.Variaveis.empty() ? nullptr : f.Variaveis[0].get());
    if (!f.Variaveis.empty() && f.Variaveis[0]) g.AtribuiAlinhamentoColuna(col, f.Alinhamentos[0]);
    tFotoPlanilha t;
    t.C1 = t.C2 = col;
    t.R1 = f.R1;
    t.R2 = f.R2;
    t.Textos = f.Textos;
    t.RestauraTextos(g);
}

void guardaLinhaExcluida(TGridOrvanDados& g, int row, tFotoPlanilha& f) {
    f.GuardaAmostragens(g, row, row);
    f.GuardaTextos(g, 0, g.ColCount() - 1, row, row);
}

void restauraLinhaExcluida(TGridOrvanDados& g, int row, const tFotoPlanilha& f) {
    g.InsereAmostragem(row);
    if (!f.Amostragens.empty() && f.Amostragens[0]) RestauraAmostragem(g, row, f.Amostragens[0].get());
    tFotoPlanilha t;
    t.C1 = f.C1;
    t.C2 = f.C2;
    t.R1 = t.R2 = row;
    t.Textos = f.Textos;
    t.RestauraTextos(g);
}

// The sheet's row deletion leaves blank numbered rows at the end in place of the deleted ones; the rows put
// back push them past the count the sheet had, and they leave again.
void cortaLinhas(TGridOrvanDados& g, int linhas) {
    if (linhas <= 1 || g.RowCount() <= linhas) return;
    for (int r = g.RowCount() - 1; r >= linhas; --r) g.AtribuiObjetoLinha(r, nullptr);
    g.DefineRowCount(linhas);
}

} // namespace

// ---- copies ---------------------------------------------------------------------------------------------------

void tFotoPlanilha::GuardaTextos(TGridOrvanDados& g, int c1, int c2, int r1, int r2) {
    C1 = c1, C2 = c2, R1 = r1, R2 = r2;
    Textos.clear();
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c) Textos.push_back(g.Celula(c, r));
}

void tFotoPlanilha::RestauraTextos(TGridOrvanDados& g) const {
    size_t i = 0;
    for (int r = R1; r <= R2; ++r)
        for (int c = C1; c <= C2; ++c, ++i)
            if (g.DentroDaGrade(c, r) && i < Textos.size()) g.DefineCelula(c, r, Textos[i]);
}

void tFotoPlanilha::GuardaVariaveis(TGridOrvanDados& g, int c1, int c2) {
    VC1 = c1, VC2 = c2;
    Variaveis.clear();
    Alinhamentos.clear();
    for (int c = c1; c <= c2; ++c) {
        const TVariavel* v = g.VariavelDaColuna(c);
        Variaveis.push_back(v ? std::make_unique<TVariavel>(v->Registro()) : nullptr);
        // Read without making a format for a column that has none.
        const TDataFormat* f = g.FormatoExistente(c);
        Alinhamentos.push_back(f ? f->Alinhamento : 0);
    }
}

void tFotoPlanilha::RestauraVariaveis(TGridOrvanDados& g) const {
    for (int c = VC1; c <= VC2 && c >= 0; ++c)
        if (c < g.ColCount()) RestauraVariavel(g, c, Variaveis[c - VC1].get());
}

void tFotoPlanilha::GuardaAmostragens(TGridOrvanDados& g, int r1, int r2) {
    AR1 = r1, AR2 = r2;
    Amostragens.clear();
    for (int r = r1; r <= r2; ++r) {
        const TAmostragem* a = g.DentroDaGrade(0, r) ? g.ObjetoLinha(r) : nullptr;
        Amostragens.push_back(a ? std::make_unique<TAmostragem>(*a) : nullptr);
    }
}

void tFotoPlanilha::RestauraAmostragens(TGridOrvanDados& g) const {
    for (int r = AR1; r <= AR2 && r >= 0; ++r)
        if (r < g.RowCount()) RestauraAmostragem(g, r, Amostragens[r - AR1].get());
}

void tFotoPlanilha::Libera() {
    Textos.clear();
    Variaveis.clear();
    Alinhamentos.clear();
    Amostragens.clear();
    Medidas.clear();
    C1 = C2 = R1 = R2 = VC1 = VC2 = AR1 = AR2 = -1;
}

void RestauraVariavel(TGridOrvanDados& g, int col, const TVariavel* copia) {
    if (!copia) {
        g.AtribuiObjetoColuna(col, nullptr);
        return;
    }
    g.AtribuiObjetoColuna(col, std::make_unique<TVariavel>(copia->Registro()));
    g.ConfiguraEditorDaColuna(col, *g.VariavelDaColuna(col));
    g.AtribuiAlinhamentoColuna(col, copia->Alinhamento);
}

void RestauraAmostragem(TGridOrvanDados& g, int row, const TAmostragem* copia) {
    g.AtribuiObjetoLinha(row, copia ? std::make_unique<TAmostragem>(*copia) : nullptr);
}

void tRegistroPlanilha::LiberaEstado() {
    Foto.Libera();
    Fotos.clear();
    Estados.clear();
    Formato.reset();
    A = B = -1;
    ColCountGuardado = RowCountGuardado = 0;
    Area = TGridRect();
}

// ---- kinds 0 .. 19 --------------------------------------------------------------------------------------------

void tObjectUndoCelula::GuardaEstado(TEditGridDados& g) { Foto.GuardaTextos(G(g), A, A, B, B); }
void tObjectUndoCelula::RestauraEstado(TEditGridDados& g) {
    Foto.RestauraTextos(G(g));
    seleciona(G(g), A, B, A, B);
}

void tObjectUndoCelulas::GuardaEstado(TEditGridDados& g) {
    Foto.GuardaTextos(G(g), Area.Left, Area.Right, Area.Top, Area.Bottom);
}
void tObjectUndoCelulas::RestauraEstado(TEditGridDados& g) {
    Foto.RestauraTextos(G(g));
    seleciona(G(g), Area.Left, Area.Top, Area.Right, Area.Bottom);
}

void tObjectUndoAmostragem::GuardaEstado(TEditGridDados& g) { Foto.GuardaAmostragens(G(g), A, A); }
void tObjectUndoAmostragem::RestauraEstado(TEditGridDados& g) {
    Foto.RestauraAmostragens(G(g));
    seleciona(G(g), 1, A, g.ColCount() - 1, A);
}

void tObjectUndoAmostragens::GuardaEstado(TEditGridDados& g) { Foto.GuardaAmostragens(G(g), A, B); }
void tObjectUndoAmostragens::RestauraEstado(TEditGridDados& g) {
    Foto.RestauraAmostragens(G(g));
    seleciona(G(g), 1, A, g.ColCount() - 1, B);
}

void tObjectUndoVariavel::GuardaEstado(TEditGridDados& g) {
    Foto.GuardaTextos(G(g), A, A, 0, 0);
    Foto.GuardaVariaveis(G(g), A, A);
}
void tObjectUndoVariavel::RestauraEstado(TEditGridDados& g) {
    Foto.RestauraVariaveis(G(g));
    Foto.RestauraTextos(G(g));
    seleciona(G(g), A, 1, A, g.RowCount() - 1);
}

namespace {
// Kind 9's copies over columns c1 .. c2: variables, texts of every row, objects of every row.
void guardaColunas(TGridOrvanDados& g, int c1, int c2, tFotoPlanilha& f) {
    f.GuardaVariaveis(g, c1, c2);
    f.GuardaTextos(g, c1, c2, 0, g.RowCount() - 1);
    f.GuardaAmostragens(g, 0, g.RowCount() - 1);
    // A redefined column may have been widened to its new title; undoing gives the width back too.
    f.Medidas.clear();
    for (int c = c1; c <= c2; ++c) f.Medidas.push_back(g.LarguraColuna(c));
}
void restauraLarguras(TGridOrvanDados& g, const tFotoPlanilha& f) {
    for (int i = 0; i < int(f.Medidas.size()); ++i)
        if (f.VC1 + i < g.ColCount()) g.DefineLarguraColuna(f.VC1 + i, f.Medidas[i]);
}
void restauraColunas(TGridOrvanDados& g, const tFotoPlanilha& f) {
    f.RestauraVariaveis(g);
    f.RestauraTextos(g);
    f.RestauraAmostragens(g);
    restauraLarguras(g, f);
    recontagem(g);
}
} // namespace

void tObjectUndoCelulasComCreateLinhasColunas::GuardaEstado(TEditGridDados& g) {
    ColCountGuardado = g.ColCount();
    RowCountGuardado = g.RowCount();
    guardaColunas(G(g), std::max(0, Area.Left), std::min(Area.Right, g.ColCount() - 1), Foto);
}
void tObjectUndoCelulasComCreateLinhasColunas::RestauraEstado(TEditGridDados& g) {
    TGridOrvanDados& p = G(g);
    if (p.ColCount() < ColCountGuardado) p.DefineColCount(ColCountGuardado);
    if (p.RowCount() < RowCountGuardado) p.DefineRowCount(RowCountGuardado);
    restauraColunas(p, Foto);
    p.DefineCelulaAtual(std::min(Area.Left, ColCountGuardado - 1), std::min(Area.Top, RowCountGuardado - 1));
    // Rows and columns a paste added leave with it (their variables and objects too).
    for (int c = p.ColCount() - 1; c >= ColCountGuardado; --c) p.AtribuiObjetoColuna(c, nullptr);
    for (int r = p.RowCount() - 1; r >= RowCountGuardado; --r) p.AtribuiObjetoLinha(r, nullptr);
    p.DefineColCount(ColCountGuardado);
    p.DefineRowCount(RowCountGuardado);
    recontagem(p);
    seleciona(p, Area.Left, Area.Top, Area.Right, Area.Bottom);
}

void tObjectUndoColuna::GuardaEstado(TEditGridDados& g) { guardaColunas(G(g), A, A, Foto); }
void tObjectUndoColuna::RestauraEstado(TEditGridDados& g) {
    restauraColunas(G(g), Foto);
    seleciona(G(g), A, 1, A, std::max(1, ultimaLinha(G(g))));
}

void tObjectUndoLinha::GuardaEstado(TEditGridDados& g) {
    ColCountGuardado = g.ColCount();
    Foto.GuardaAmostragens(G(g), A, A);
    Foto.GuardaTextos(G(g), 0, g.ColCount() - 1, A, A);
}
void tObjectUndoLinha::RestauraEstado(TEditGridDados& g) {
    Foto.RestauraAmostragens(G(g));
    Foto.RestauraTextos(G(g));
    seleciona(G(g), 1, A, ColCountGuardado - 1, A);
}

void tObjectUndoLinhas::GuardaEstado(TEditGridDados& g) {
    ColCountGuardado = g.ColCount();
    Foto.GuardaAmostragens(G(g), A, B);
    Foto.GuardaTextos(G(g), 0, g.ColCount() - 1, A, B);
}
void tObjectUndoLinhas::RestauraEstado(TEditGridDados& g) {
    Foto.RestauraAmostragens(G(g));
    Foto.RestauraTextos(G(g));
    seleciona(G(g), 1, A, ColCountGuardado - 1, B);
}

void tObjectUndoColunas::GuardaEstado(TEditGridDados& g) { guardaColunas(G(g), A, B, Foto); }
void tObjectUndoColunas::RestauraEstado(TEditGridDados& g) {
    restauraColunas(G(g), Foto);
    seleciona(G(g), A, 0, B, std::max(0, ultimaLinha(G(g)) - 1));
}

void tObjectUndoPlanilha::GuardaEstado(TEditGridDados& g) {
    ColCountGuardado = g.ColCount();
    RowCountGuardado = g.RowCount();
    guardaColunas(G(g), 0, g.ColCount() - 1, Foto);
}
void tObjectUndoPlanilha::RestauraEstado(TEditGridDados& g) {
    TGridOrvanDados& p = G(g);
    p.DefineColCount(std::max(p.ColCount(), ColCountGuardado));
    p.DefineRowCount(std::max(p.RowCount(), RowCountGuardado));
    Foto.RestauraTextos(p);
    Foto.RestauraAmostragens(p);
    for (int c = 1; c < std::min(p.ColCount(), ColCountGuardado); ++c) RestauraVariavel(p, c, Foto.Variaveis[c].get());
    Foto.RestauraTextos(p);
    // The sheet goes back to its earlier size: rows and columns the change added leave with their variables and
    // objects, as a paste's do.
    for (int c = p.ColCount() - 1; c >= ColCountGuardado; --c) p.AtribuiObjetoColuna(c, nullptr);
    for (int r = p.RowCount() - 1; r >= RowCountGuardado; --r) p.AtribuiObjetoLinha(r, nullptr);
    p.DefineColCount(ColCountGuardado);
    p.DefineRowCount(RowCountGuardado);
    restauraLarguras(p, Foto);
    recontagem(p);
    seleciona(p, 1, 1, ColCountGuardado - 1, std::max(1, ultimaLinha(p)));
}

void tObjectUndoLarguraColuna::GuardaEstado(TEditGridDados& g) { Foto.Medidas = {G(g).LarguraColuna(A)}; }
void tObjectUndoLarguraColuna::RestauraEstado(TEditGridDados& g) {
    G(g).DefineLarguraColuna(A, Foto.Medidas[0]);
    seleciona(G(g), A, 1, A, g.RowCount() - 1);
}
void tObjectUndoLarguraColunas::GuardaEstado(TEditGridDados& g) {
    for (int c = A; c <= B; ++c) Foto.Medidas.push_back(G(g).LarguraColuna(c));
}
void tObjectUndoLarguraColunas::RestauraEstado(TEditGridDados& g) {
    for (int c = A; c <= B; ++c)
        if (c < g.ColCount()) G(g).DefineLarguraColuna(c, Foto.Medidas[c - A]);
    seleciona(G(g), A, 1, B, g.RowCount() - 1);
}
void tObjectUndoAlturaLinha::GuardaEstado(TEditGridDados& g) { Foto.Medidas = {G(g).AlturaLinha(A)}; }
void tObjectUndoAlturaLinha::RestauraEstado(TEditGridDados& g) {
    G(g).DefineAlturaLinha(A, Foto.Medidas[0]);
    seleciona(G(g), 1, A, g.ColCount() - 1, A);
}
void tObjectUndoAlturaLinhas::GuardaEstado(TEditGridDados& g) {
    for (int r = A; r <= B; ++r) Foto.Medidas.push_back(G(g).AlturaLinha(r));
}
void tObjectUndoAlturaLinhas::RestauraEstado(TEditGridDados& g) {
    for (int r = A; r <= B; ++r)
        if (r < g.RowCount()) G(g).DefineAlturaLinha(r, Foto.Medidas[r - A]);
    seleciona(G(g), 1, A, g.ColCount() - 1, B);
}

void tObjectUndoDataFormat::GuardaEstado(TEditGridDados& g) {
    if (const TDataFormat* f = g.FormatoExistente(A)) {
        Formato = std::make_unique<TDataFormat>(f->FonteDados);
        Formato->FonteTitulo = f->FonteTitulo;
        Formato->Alinhamento = f->Alinhamento;
        Formato->TipoDado = f->TipoDado;
    }
}
void tObjectUndoDataFormat::RestauraEstado(TEditGridDados& g) {
    if (Formato) {
        TDataFormat* f = g.FormatoColuna(A);
        f->FonteTitulo = Formato->FonteTitulo;
        f->FonteDados = Formato->FonteDados;
        f->Alinhamento = Formato->Alinhamento;
        f->TipoDado = Formato->TipoDado;
    } else {
        g.LiberaFormato(A);
    }
    seleciona(G(g), A, 1, A, g.RowCount() - 1);
}

void tObjectUndoMoveRow::GuardaEstado(TEditGridDados&) {}
void tObjectUndoMoveRow::RestauraEstado(TEditGridDados& g) {
    MoveLinhaGrade(g, B, A);
    seleciona(G(g), 1, A, g.ColCount() - 1, A);
}
void tObjectUndoMoveCol::GuardaEstado(TEditGridDados&) {}
void tObjectUndoMoveCol::RestauraEstado(TEditGridDados& g) {
    MoveColunaGrade(g, B, A);
    seleciona(G(g), A, 1, A, g.RowCount() - 1);
}

// Setting a variable aside also clears its dependent mark, so the mark is kept beside the use (bit 1).
void tObjectUndoUsoVariaveis::GuardaEstado(TEditGridDados& g) {
    for (int c = A; c <= B; ++c) {
        const TVariavel* v = G(g).VariavelDaColuna(c);
        Estados.push_back(uint8_t((v && v->Usada ? 1 : 0) | (v && v->Dependente ? 2 : 0)));
    }
}
void tObjectUndoUsoVariaveis::RestauraEstado(TEditGridDados& g) {
    for (int c = A; c <= B; ++c) {
        if (Estados[c - A] & 1)
            G(g).UsaVariavel(c);
        else
            G(g).DesusaVariavel(c);
        if (TVariavel* v = G(g).VariavelDaColuna(c); v && (Estados[c - A] & 2)) v->Dependente = 1;
        g.RedesenhaColuna(c);
    }
}
void tObjectUndoUsoAmostragens::GuardaEstado(TEditGridDados& g) {
    // The row's own marks, not its state as shown: an empty row counts as out of use there, and restoring that
    // state would mark a row the user never left out.
    for (int r = A; r <= B; ++r) {
        const TAmostragem* a = G(g).ObjetoLinha(r);
        Estados.push_back(!a ? 0 : a->NaoUsada ? 1 : a->Saneada ? 2 : 0);
    }
}
void tObjectUndoUsoAmostragens::RestauraEstado(TEditGridDados& g) {
    for (int r = A; r <= B; ++r) {
        switch (Estados[r - A]) {
        case 0:
            // In use means neither mark: a row sanitised since the record must lose that mark too.
            G(g).AtivaAmostragem(r);
            if (TAmostragem* a = G(g).ObjetoLinha(r)) a->Saneada = 0;
            break;
        case 1: G(g).DesativaAmostragem(r); break;
        default: G(g).MarcaAmostragemSaneada(r); break;
        }
        g.RedesenhaLinha(r);
    }
}

// ---- insertions and deletions ---------------------------------------------------------------------------------

void tObjectUndoDelColuna::GuardaEstado(TEditGridDados& g) {
    RowCountGuardado = g.RowCount();
    guardaColunaExcluida(G(g), A, Foto);
}
void tObjectUndoDelColuna::RestauraEstado(TEditGridDados& g) {
    restauraColunaExcluida(G(g), A, Foto);
    recontagem(G(g));
    seleciona(G(g), A, 1, A, RowCountGuardado);
}
void tObjectUndoInsColuna::GuardaEstado(TEditGridDados&) {}
void tObjectUndoInsColuna::RestauraEstado(TEditGridDados& g) { G(g).ExcluiVariavel(A); }

void tObjectUndoDelLinha::GuardaEstado(TEditGridDados& g) {
    RowCountGuardado = g.RowCount();
    guardaLinhaExcluida(G(g), A, Foto);
}
void tObjectUndoDelLinha::RestauraEstado(TEditGridDados& g) {
    restauraLinhaExcluida(G(g), A, Foto);
    cortaLinhas(G(g), RowCountGuardado);
    recontagem(G(g));
    // The whole restored row, out to the grid's last column, not just its used ones.
    seleciona(G(g), 1, A, g.ColCount() - 1, A);
}
void tObjectUndoInsLinha::GuardaEstado(TEditGridDados&) {}
void tObjectUndoInsLinha::RestauraEstado(TEditGridDados& g) {
    g.ExcluiLinha(A);
    recontagem(G(g));
}

void tObjectUndoDelColunas::GuardaEstado(TEditGridDados& g) {
    RowCountGuardado = g.RowCount();
    Fotos.resize(B - A + 1);
    for (int c = A; c <= B; ++c) guardaColunaExcluida(G(g), c, Fotos[c - A]);
}
void tObjectUndoDelColunas::RestauraEstado(TEditGridDados& g) {
    for (int c = A; c <= B; ++c) restauraColunaExcluida(G(g), c, Fotos[c - A]);
    recontagem(G(g));
    seleciona(G(g), A, 1, B, RowCountGuardado - 1);
}
void tObjectUndoInsColunas::GuardaEstado(TEditGridDados&) {}
void tObjectUndoInsColunas::RestauraEstado(TEditGridDados& g) { G(g).ExcluiVariaveis(A, B); }

void tObjectUndoDelLinhas::GuardaEstado(TEditGridDados& g) {
    RowCountGuardado = g.RowCount();
    Fotos.resize(B - A + 1);
    for (int r = A; r <= B; ++r) guardaLinhaExcluida(G(g), r, Fotos[r - A]);
}
void tObjectUndoDelLinhas::RestauraEstado(TEditGridDados& g) {
    for (int r = A; r <= B; ++r) restauraLinhaExcluida(G(g), r, Fotos[r - A]);
    cortaLinhas(G(g), RowCountGuardado);
    recontagem(G(g));
    seleciona(G(g), 1, A, g.ColCount() - 1, B);
}
void tObjectUndoInsLinhas::GuardaEstado(TEditGridDados&) {}
void tObjectUndoInsLinhas::RestauraEstado(TEditGridDados& g) {
    TGridRect antes = g.Selection();
    for (int i = A; i <= B; ++i) g.ExcluiLinha(A);
    recontagem(G(g));
    seleciona(G(g), antes.Left, antes.Top, antes.Right, antes.Bottom);
}

// ---- redo classes ---------------------------------------------------------------------------------------------

void tObjectRedoDelColuna::GuardaEstado(TEditGridDados&) {}
void tObjectRedoDelColuna::RestauraEstado(TEditGridDados& g) {
    g.ExcluiColuna(A);
    recontagem(G(g));
}
void tObjectRedoInsColuna::GuardaEstado(TEditGridDados&) {}
void tObjectRedoInsColuna::RestauraEstado(TEditGridDados& g) { G(g).InsereVariavel(A); }
void tObjectRedoDelLinha::GuardaEstado(TEditGridDados&) {}
void tObjectRedoDelLinha::RestauraEstado(TEditGridDados& g) {
    // The sheet's own deletion, as the change was made.
    G(g).ExcluiAmostragem(A);
    recontagem(G(g));
}
void tObjectRedoInsLinha::GuardaEstado(TEditGridDados&) {}
void tObjectRedoInsLinha::RestauraEstado(TEditGridDados& g) {
    // The sheet's own insertion, so that the row gets its number again.
    G(g).InsereAmostragem(A);
    recontagem(G(g));
}
void tObjectRedoDelColunas::GuardaEstado(TEditGridDados&) {}
void tObjectRedoDelColunas::RestauraEstado(TEditGridDados& g) {
    for (int i = A; i <= B; ++i) g.ExcluiColuna(A);
    recontagem(G(g));
}
void tObjectRedoInsColunas::GuardaEstado(TEditGridDados&) {}
void tObjectRedoInsColunas::RestauraEstado(TEditGridDados& g) {
    for (int i = A; i <= B; ++i) G(g).InsereVariavel(A);
}
void tObjectRedoDelLinhas::GuardaEstado(TEditGridDados&) {}
void tObjectRedoDelLinhas::RestauraEstado(TEditGridDados& g) {
    G(g).ExcluiAmostragens(A, B - A + 1);
    recontagem(G(g));
    int row = A < g.RowCount() ? A : g.RowCount() - 1;
    seleciona(G(g), 1, row, 1, row);
}
void tObjectRedoInsLinhas::GuardaEstado(TEditGridDados&) {}
void tObjectRedoInsLinhas::RestauraEstado(TEditGridDados& g) {
    for (int i = A; i <= B; ++i) G(g).InsereAmostragem(A);
    recontagem(G(g));
}

// ---- the maker ------------------------------------------------------------------------------------------------

tRegistroUndo CriaRegistroPlanilha(TGridOrvanDados& g, int Tipo, int A, int B, const TGridRect& Area, bool Redo) {
    const QString n = QString::number(B - A + 1);
    const QString nCelulas = QString::number((Area.Right - Area.Left + 1) * (Area.Bottom - Area.Top + 1));
    std::unique_ptr<tRegistroPlanilha> r;
    auto faz = [&](auto* tipo, const QString& legenda) {
        using T = std::remove_pointer_t<decltype(tipo)>;
        r = std::make_unique<T>(legenda, Tipo, A, B);
    };
    if (Redo) {
        switch (Tipo) {
        case tdDelColuna: faz((tObjectRedoDelColuna*)nullptr, QStringLiteral("exclusão de uma coluna")); break;
        case tdInsColuna: faz((tObjectRedoInsColuna*)nullptr, QStringLiteral("inclusão de uma coluna")); break;
        case tdDelLinha: faz((tObjectRedoDelLinha*)nullptr, QStringLiteral("exclusão de uma linha")); break;
        case tdInsLinha: faz((tObjectRedoInsLinha*)nullptr, QStringLiteral("inclusão de uma linha")); break;
        case tdDelColunas: faz((tObjectRedoDelColunas*)nullptr, "exclusão de " + n + " colunas"); break;
        case tdInsColunas: faz((tObjectRedoInsColunas*)nullptr, "inclusão de " + n + " colunas"); break;
        case tdDelLinhas: faz((tObjectRedoDelLinhas*)nullptr, "exclusão de " + n + " linhas"); break;
        case tdInsLinhas: faz((tObjectRedoInsLinhas*)nullptr, "inclusão de " + n + " linhas"); break;
        default: return nullptr;
        }
    } else {
        switch (Tipo) {
        case tdCelula: faz((tObjectUndoCelula*)nullptr, QStringLiteral("alteração de conteúdo da célula")); break;
        case tdCelulas: faz((tObjectUndoCelulas*)nullptr, "alteração no conteúdo de " + nCelulas + " células"); break;
        case tdAmostragem: faz((tObjectUndoAmostragem*)nullptr, "alteração na amostragem " + QString::number(A)); break;
        case tdAmostragens: faz((tObjectUndoAmostragens*)nullptr, "alteração em " + n + " amostragens"); break;
        case tdVariavel: faz((tObjectUndoVariavel*)nullptr, QStringLiteral("alteração de variável")); break;
        case tdCelulasComCreate:
            faz((tObjectUndoCelulasComCreateLinhasColunas*)nullptr,
                "alteração no conteúdo de " + nCelulas + " células");
            break;
        case tdColuna: faz((tObjectUndoColuna*)nullptr, QStringLiteral("alteração no conteúdo de uma coluna")); break;
        case tdLinha: faz((tObjectUndoLinha*)nullptr, QStringLiteral("alteração no conteúdo de uma linha")); break;
        case tdLinhas: faz((tObjectUndoLinhas*)nullptr, "alteração de " + n + " linhas"); break;
        case tdColunas: faz((tObjectUndoColunas*)nullptr, "alteração de " + n + " colunas"); break;
        case tdPlanilha: faz((tObjectUndoPlanilha*)nullptr, QStringLiteral("alteração de toda a planilha")); break;
        case tdLarguraColuna:
            faz((tObjectUndoLarguraColuna*)nullptr, QStringLiteral("alteração da largura de uma coluna"));
            break;
        case tdLarguraColunas:
            faz((tObjectUndoLarguraColunas*)nullptr, "alteração da largura de " + n + " colunas");
            break;
        case tdAlturaLinha:
            faz((tObjectUndoAlturaLinha*)nullptr, QStringLiteral("alteração da altura de uma linha"));
            break;
        case tdAlturaLinhas: faz((tObjectUndoAlturaLinhas*)nullptr, "alteração da altura de " + n + " linhas"); break;
        case tdDataFormat:
            faz((tObjectUndoDataFormat*)nullptr,
                QStringLiteral("alteração da forma de apresentação dos dados de uma coluna"));
            break;
        case tdMoveRow: faz((tObjectUndoMoveRow*)nullptr, QStringLiteral("mover a posição de uma linha")); break;
        case tdMoveCol: faz((tObjectUndoMoveCol*)nullptr, QStringLiteral("mover a posição de uma coluna")); break;
        case tdUsoVariaveis:
            faz((tObjectUndoUsoVariaveis*)nullptr, "alteração do uso das variáveis de " + n + " colunas");
            break;
        case tdUsoAmostragens:
            faz((tObjectUndoUsoAmostragens*)nullptr, "alteração do uso das amostragens de " + n + " linhas");
            break;
        case tdDelColuna: faz((tObjectUndoDelColuna*)nullptr, QStringLiteral("exclusão de uma coluna")); break;
        case tdInsColuna: faz((tObjectUndoInsColuna*)nullptr, QStringLiteral("inclusão de uma coluna")); break;
        case tdDelLinha: faz((tObjectUndoDelLinha*)nullptr, QStringLiteral("exclusão de uma linha")); break;
        case tdInsLinha: faz((tObjectUndoInsLinha*)nullptr, QStringLiteral("inclusão de uma linha")); break;
        case tdDelColunas: faz((tObjectUndoDelColunas*)nullptr, "exclusão de " + n + " colunas"); break;
        case tdInsColunas: faz((tObjectUndoInsColunas*)nullptr, "inclusão de " + n + " colunas"); break;
        case tdDelLinhas: faz((tObjectUndoDelLinhas*)nullptr, "exclusão de " + n + " linhas"); break;
        case tdInsLinhas: faz((tObjectUndoInsLinhas*)nullptr, "inclusão de " + n + " linhas"); break;
        default: return nullptr;
        }
    }
    r->Area = Area;
    r->GuardaEstado(g);
    return tRegistroUndo(r.release());
}

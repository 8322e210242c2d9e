#pragma once
// A derived grid for the tests: every hook the base grid calls makes a record that keeps a whole copy of
// the grid, so that undo and redo can be checked against the state before and after each change. The
// captions are the sample grid's.
#include "base/core/TEditGridDados.h"

#include <QString>
#include <vector>

struct FotoGrade {
    std::vector<std::vector<QString>> celulas;
    std::vector<int> larguras, alturas;
    std::vector<void*> objetos;
    std::vector<int> tipos, alinhamentos; // -1: no format
    bool operator==(const FotoGrade&) const = default;

    static FotoGrade De(TEditGridDados& g) {
        FotoGrade f;
        for (int r = 0; r < g.RowCount(); ++r) {
            std::vector<QString> linha;
            for (int c = 0; c < g.ColCount(); ++c) linha.push_back(g.Cells(c, r));
            f.celulas.push_back(linha);
            f.alturas.push_back(g.RowHeights(r));
            f.objetos.push_back(g.ObjetoLinha(r));
        }
        for (int c = 0; c < g.ColCount(); ++c) {
            f.larguras.push_back(g.ColWidths(c));
            const TDataFormat* d = g.FormatoExistente(c);
            f.tipos.push_back(d ? d->TipoDado : -1);
            f.alinhamentos.push_back(d ? d->Alinhamento : -1);
        }
        return f;
    }

    void Restaura(TEditGridDados& g) const {
        g.SetRowCount(static_cast<int>(celulas.size()));
        g.SetColCount(static_cast<int>(larguras.size()));
        for (int r = 0; r < g.RowCount(); ++r) {
            for (int c = 0; c < g.ColCount(); ++c) g.SetCells(c, r, celulas[r][c]);
            g.SetRowHeights(r, alturas[r]);
            // row objects are put back without a record: recording is suspended while restoring
            g.AtribuiObjetoLinha(r, objetos[r]);
        }
        for (int c = 0; c < g.ColCount(); ++c) {
            g.SetColWidths(c, larguras[c]);
            if (tipos[c] < 0) {
                g.LiberaFormato(c);
            } else {
                TDataFormat* d = g.FormatoColuna(c);
                d->TipoDado = static_cast<uint8_t>(tipos[c]);
                d->Alinhamento = static_cast<uint8_t>(alinhamentos[c]);
            }
        }
    }
};

class tObjectUndoFoto : public tObjectUndo {
public:
    using tObjectUndo::tObjectUndo;
    void GuardaEstado(TEditGridDados& g) override { foto = FotoGrade::De(g); }
    void RestauraEstado(TEditGridDados& g) override { foto.Restaura(g); }
    void LiberaEstado() override { ++liberados(); }
    static int& liberados() {
        static int n = 0;
        return n;
    }
    FotoGrade foto;
};

class GradeDeTeste : public TEditGridDados {
public:
    // every call of a hook, with its arguments, in order
    QStringList ganchos;

    tObjectUndo* Grava(const QString& gancho, const QString& descricao, int tipo) {
        ganchos << gancho;
        if (DesfazerSuspenso()) return nullptr;
        auto* r = new tObjectUndoFoto(descricao, tipo);
        r->GuardaEstado(*this);
        ListaDesfazer().emplace_back(r);
        return r;
    }
    static QString N(int n) { return QString::number(n); }
    static QString A(const TGridRect& a) {
        return QStringLiteral("%1,%2,%3,%4").arg(a.Left).arg(a.Top).arg(a.Right).arg(a.Bottom);
    }

    tObjectUndo* RegistraUndoCelula(int c, int r) override {
        return Grava("Celula " + N(c) + "," + N(r), QStringLiteral("alteração de conteúdo da célula"), 0);
    }
    tObjectUndo* RegistraUndoCelulas(const TGridRect& a) override {
        const int n = (a.Right - a.Left + 1) * (a.Bottom - a.Top + 1);
        return Grava("Celulas " + A(a), "alteração no conteúdo de " + N(n) + " células", 5);
    }
    tObjectUndo* RegistraUndoAmostragem(int r) override {
        return Grava("Amostragem " + N(r), "alteração na amostragem " + N(r), 2);
    }
    tObjectUndo* RegistraUndoColuna(int c) override {
        return Grava("Coluna " + N(c), QStringLiteral("alteração no conteúdo de uma coluna"), 6);
    }
    tObjectUndo* RegistraUndoPlanilha() override {
        return Grava("Planilha", QStringLiteral("alteração toda a planilha"), 10);
    }
    tObjectUndo* RegistraUndoLarguraColunas(int p, int u) override {
        return Grava("LarguraColunas " + N(p) + "," + N(u), "alteração da largura de " + N(u - p + 1) + " colunas", 12);
    }
    tObjectUndo* RegistraUndoDataFormat(int c) override {
        return Grava("DataFormat " + N(c), QStringLiteral("alteração da forma de apresentação dos dados de uma coluna"),
                     15);
    }
    tObjectUndo* RegistraUndoMoveRow(int de, int para) override {
        return Grava("MoveRow " + N(de) + "," + N(para), QStringLiteral("mover a posição de uma linha"), 16);
    }
    tObjectUndo* RegistraUndoMoveCol(int de, int para) override {
        return Grava("MoveCol " + N(de) + "," + N(para), QStringLiteral("mover a posição de uma coluna"), 17);
    }
    tObjectUndo* RegistraUndoDelColuna(int c) override {
        return Grava("DelColuna " + N(c), QStringLiteral("exclusão de uma coluna"), 20);
    }
    tObjectUndo* RegistraUndoInsColuna(int c) override {
        return Grava("InsColuna " + N(c), QStringLiteral("inclusão de uma coluna"), 21);
    }
    tObjectUndo* RegistraUndoDelLinha(int r) override {
        return Grava("DelLinha " + N(r), QStringLiteral("exclusão de uma linha"), 22);
    }
    tObjectUndo* RegistraUndoInsLinha(int r) override {
        return Grava("InsLinha " + N(r), QStringLiteral("inclusão de uma linha"), 23);
    }

    // Undo and redo as the contract says: the opposite record goes to the other list, the taken record
    // restores its state with recording suspended, then leaves its list.
    void Troca(tListaUndo& de, tListaUndo& para) {
        if (!Editavel() || de.empty()) return;
        tObjectUndo* r = de.back().get();
        auto* inverso = new tObjectUndoFoto(r->Descricao, r->Tipo);
        inverso->GuardaEstado(*this);
        para.emplace_back(inverso);
        SuspendeDesfazer();
        r->RestauraEstado(*this);
        RetomaDesfazer();
        de.pop_back();
    }
    void Desfaz() override { Troca(ListaDesfazer(), ListaRefazer()); }
    void Refaz() override { Troca(ListaRefazer(), ListaDesfazer()); }
    QString TextoDesfazer() {
        return ListaDesfazer().empty() ? QStringLiteral("{* nada para desfazer *}")
                                       : "Desfazer " + ListaDesfazer().back()->Descricao;
    }
    QString TextoRefazer() {
        return ListaRefazer().empty() ? QStringLiteral("{** nada para refazer **}")
                                      : "Refazer " + ListaRefazer().back()->Descricao;
    }
};

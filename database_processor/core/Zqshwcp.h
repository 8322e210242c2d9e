#pragma once
// Which fields of the data table the grid and the table report show: the rows of the visible-fields dialog
// without its widgets, and the visibility the main window keeps per field position so that a search, which
// makes every field visible again, does not bring back the fields the user hid.
#include <QChar>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// Field positions a data table may have.
constexpr int MaximoDeCampos = 256;

class TVisibilidadeDosCampos {
public:
    TVisibilidadeDosCampos() { Reinicia(); }
    // Every position visible (a database was opened).
    void Reinicia() { flags_.fill(true); }
    bool Visivel(int posicao) const { return posicao < 0 || posicao >= MaximoDeCampos || flags_[size_t(posicao)]; }
    void Define(int posicao, bool visivel) {
        if (posicao >= 0 && posicao < MaximoDeCampos) flags_[size_t(posicao)] = visivel;
    }

private:
    std::array<bool, MaximoDeCampos> flags_{};
};

// The fields' visible flags put back from the kept visibility, by position; the selection mark is always
// hidden. `nomes` are the table's fields in order, `visiveis` their flags (resized to match).
void OcultaCampos(const TVisibilidadeDosCampos& visibilidade, const QStringList& nomes, std::vector<bool>& visiveis);

// Rows of the dialog: one per field but the selection mark, in the table's order.
class TCamposVisiveisDados {
public:
    enum Coluna {
        ColTitulo = 0,
        ColVisivel = 1,
        ColOculto = 2
    };
    // `titulos` and `visiveis` parallel to `nomes` (the table's fields in order).
    TCamposVisiveisDados(const QStringList& nomes, const QStringList& titulos, const std::vector<bool>& visiveis);

    int Linhas() const { return int(linhas_.size()); }
    QString Titulo(int linha) const { return linhas_[size_t(linha)].Titulo; }
    QString Nome(int linha) const { return linhas_[size_t(linha)].Nome; }
    bool Oculto(int linha) const { return !linhas_[size_t(linha)].Visivel; }
    void DefineOculto(int linha, bool oculto) { linhas_[size_t(linha)].Visivel = !oculto; }
    // The cell text of columns 1 and 2: "1" or "0".
    QString Celula(int linha, int coluna) const;

    // A key or a click on a cell; true when the row's state changed.
    bool Tecla(int linha, int coluna, QChar tecla);
    bool Clique(int linha, int coluna);
    void MostraTodos();
    void OcultaTodos();

    int ContaVisiveis() const;
    QString TextoDoTotal() const;
    QString TextoDosVisiveis() const;
    bool PodeConfirmar() const { return ContaVisiveis() > 0; }

    // The choice written on the fields' flags (parallel to the table's fields; the selection mark hidden)
    // and kept in the window's visibility.
    void Aplica(const QStringList& nomes, std::vector<bool>& visiveis, TVisibilidadeDosCampos& visibilidade) const;

private:
    struct Linha {
        QString Nome, Titulo;
        bool Visivel = true;
    };
    std::vector<Linha> linhas_;
};

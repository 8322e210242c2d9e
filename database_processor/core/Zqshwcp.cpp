/*
 * Keeps one visible flag per field in step between the dialog's rows, the table's flag list and
 * the window's kept visibility. The constructor copies names, titles and flags into rows, keys and
 * clicks change only those rows, and Aplica writes the result to both the flag list and the kept
 * visibility. OcultaCampos goes the other way, rebuilding the flag list from what was kept. The
 * selection mark gets no row and comes out hidden on both paths.
 */
#include "database_processor/core/Zqshwcp.h"

#include "database_model/core/T_DBF.h"

void OcultaCampos(const TVisibilidadeDosCampos& visibilidade, const QStringList& nomes, std::vector<bool>& visiveis) {
    visiveis.resize(size_t(nomes.size()));
    for (int i = 0; i < nomes.size(); ++i)
        visiveis[size_t(i)] = visibilidade.Visivel(i) && nomes[i].compare(ColunaSelecionado, Qt::CaseInsensitive) != 0;
}

TCamposVisiveisDados::TCamposVisiveisDados(const QStringList& nomes, const QStringList& titulos,
                                           const std::vector<bool>& visiveis) {
    for (int i = 0; i < nomes.size(); ++i) {
        // Skipping the mark shifts the rows after it: with the mark as field 1, field 2 becomes
        // row 1. A row number is therefore no field position, and Aplica has to match by name.
        if (nomes[i].compare(ColunaSelecionado, Qt::CaseInsensitive) == 0) continue;
        QString t = i < titulos.size() ? titulos[i] : nomes[i];
        // A title on two lines is shown on one.
        qsizetype q = t.indexOf(QLatin1Char('\r'));
        if (q < 0) q = t.indexOf(QLatin1Char('\n'));
        if (q >= 0) {
            // CR LF is taken as a pair, so a title "Valor", CR LF, "Total" becomes "Valor | Total"
            // with a single separator.
            const qsizetype tam = t.mid(q, 2) == QLatin1String("\r\n") ? 2 : 1;
            t.replace(q, tam, QStringLiteral(" | "));
        }
        linhas_.push_back({nomes[i], t, size_t(i) < visiveis.size() ? bool(visiveis[size_t(i)]) : true});
    }
}

QString TCamposVisiveisDados::Celula(int linha, int coluna) const {
    const bool v = linhas_[size_t(linha)].Visivel;
    if (coluna == ColVisivel) return v ? QStringLiteral("1") : QStringLiteral("0");
    if (coluna == ColOculto) return v ? QStringLiteral("0") : QStringLiteral("1");
    return linhas_[size_t(linha)].Titulo;
}

bool TCamposVisiveisDados::Tecla(int linha, int coluna, QChar tecla) {
    if (linha < 0 || linha >= Linhas()) return false;
    const bool antes = !Oculto(linha);
    bool depois = antes;
    if (tecla == QLatin1Char(' ')) {
        // Space toggles on the title; on the other two columns it marks that column, so a second
        // space there changes nothing and returns false.
        depois = coluna == ColTitulo ? !antes : coluna == ColVisivel;
    } else if (tecla == QLatin1Char('+')) {
        depois = false;
    } else if (tecla == QLatin1Char('-')) {
        depois = true;
    } else if (QStringLiteral(",.Xx").contains(tecla)) {
        if (coluna == ColVisivel) depois = true;
        if (coluna == ColOculto) depois = false;
    }
    DefineOculto(linha, !depois);
    return depois != antes;
}

bool TCamposVisiveisDados::Clique(int linha, int coluna) {
    if (linha < 0 || linha >= Linhas() || coluna == ColTitulo) return false;
    const bool antes = !Oculto(linha);
    DefineOculto(linha, coluna == ColOculto);
    return antes != !Oculto(linha);
}

void TCamposVisiveisDados::MostraTodos() {
    for (auto& l : linhas_) l.Visivel = true;
}

void TCamposVisiveisDados::OcultaTodos() {
    for (auto& l : linhas_) l.Visivel = false;
}

int TCamposVisiveisDados::ContaVisiveis() const {
    int n = 0;
    for (const auto& l : linhas_) n += l.Visivel ? 1 : 0;
    return n;
}

QString TCamposVisiveisDados::TextoDoTotal() const { return QStringLiteral("Total de campos : %1").arg(Linhas()); }

QString TCamposVisiveisDados::TextoDosVisiveis() const {
    return QStringLiteral("Campos visíveis : %1").arg(ContaVisiveis());
}

void TCamposVisiveisDados::Aplica(const QStringList& nomes, std::vector<bool>& visiveis,
                                  TVisibilidadeDosCampos& visibilidade) const {
    visiveis.resize(size_t(nomes.size()));
    for (int i = 0; i < nomes.size(); ++i) {
        bool v = false;
        if (nomes[i].compare(ColunaSelecionado, Qt::CaseInsensitive) != 0) {
            // A field whose exact name has no row comes out visible.
            v = true;
            for (const auto& l : linhas_)
                if (l.Nome == nomes[i]) v = l.Visivel;
        }
        visiveis[size_t(i)] = v;
        visibilidade.Define(i, v);
    }
}

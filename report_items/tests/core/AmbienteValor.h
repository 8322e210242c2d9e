/*
 * Fills a spreadsheet with variables, fits a regression model to it through the production
 * classes, and offers a second, separately computed fit plus readers of the written report to
 * compare against. Tests place columns with Coluna, set the appraised property with Avaliando,
 * then call Ajusta, which reads the sheet through the grid adapter and solves the model. The
 * adapter, the system and the helpers work on the same sheet and state objects inherited from the
 * base fixture, so the columns must be in place before Ajusta runs. AjusteIndependente shares
 * nothing with that path: it takes plain vectors, already transformed to the model's scale.
 */
#pragma once
// A sample sheet with its variables, the regression system on it, a fitted model and the property under
// appraisal, as the value items read them; everything they read is put back when the test ends.
#include "AmbienteItens.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Significancias.h"
#include "regression/core/Transformacoes.h"
#include "regression/tests/ReinicioDaRegressao.h"
#include "spreadsheet/core/TGridOrvanDados.h"
#include "tests/tools/ImprimeQt.h"

#include <QTextFrame>
#include <QTextTable>
#include <charconv>
#include <cmath>

// The sheet seen by the regression system, as the main window binds them.
class GradeDaPlanilhaDeTeste : public TGradeSistema {
public:
    explicit GradeDaPlanilhaDeTeste(TGridOrvanDados& g) : g_(g) {}
    int UltimaLinhaUsada() const override { return g_.UltimaLinhaUsada(); }
    int UltimaColunaUsada() const override { return g_.UltimaColunaUsada(); }
    QString TextoDaCelula(int c, int r) const override { return g_.Celula(c, r); }
    long double ValorDaCelula(int c, int r) const override { return g_.ValorDaCelula(c, r); }
    long double ValorDoTexto(const QString& t, int c) const override { return g_.ValorDoTexto(t, c); }
    bool TemVariavel(int c) const override { return g_.ColunaTemVariavel(c); }
    QString NomeDaVariavel(int c) const override { return g_.Celula(c, 0); }
    // A column without a variable object answers false here, and 0 or an empty text in the queries
    // below, so the regression system can ask about blank columns.
    bool VariavelUsada(int c) const override { return v(c) && v(c)->Usada; }
    bool VariavelDependente(int c) const override { return v(c) && v(c)->Dependente; }
    bool FatorDeHomogeneizacao(int c) const override { return v(c) && v(c)->FatorDeHomogeneizacao; }
    int TipoDaVariavel(int c) const override { return v(c) ? v(c)->Tipo : 0; }
    QString EquacaoDaVariavel(int c) const override { return v(c) ? v(c)->Equacao : QString(); }
    void MarcaVariavelNaoUsada(int c) override {
        if (v(c)) v(c)->Usada = 0;
    }
    int CelulasVazias(int c) const override { return v(c) ? v(c)->CelulasVazias : 0; }
    void DefineCelulasVazias(int c, int n) override {
        if (v(c)) v(c)->CelulasVazias = n;
    }
    int CelulasInvalidas(int c) const override { return v(c) ? v(c)->CelulasInvalidas : 0; }
    void DefineCelulasInvalidas(int c, int n) override {
        if (v(c)) v(c)->CelulasInvalidas = n;
    }
    int ColunaDaVariavelDependente() const override { return g_.ColunaDaVariavelDependente(); }
    bool TemEstadoDaLinha(int r) const override { return g_.ObjetoLinha(r) != nullptr; }
    // A row without a state object counts as used and not sanitised; plain sample rows therefore
    // need no TAmostragem.
    bool LinhaNaoUsada(int r) const override { return g_.ObjetoLinha(r) && g_.ObjetoLinha(r)->NaoUsada; }
    bool LinhaSaneada(int r) const override { return g_.ObjetoLinha(r) && g_.ObjetoLinha(r)->Saneada; }
    void DesativaAmostragem(int r) override { g_.DesativaAmostragem(r); }
    void MarcaAmostragemSaneada(int r) override { g_.MarcaAmostragemSaneada(r); }
    // Deliberately empty: a row's sanitised mark set on the sheet stays when the regression system
    // asks to clear it.
    void LimpaSaneamentoDaLinha(int) override {}

private:
    // Null when the column has no variable, which is why the callers above test it first; the
    // sheet keeps ownership.
    TVariavel* v(int c) const { return g_.VariavelDaColuna(c); }
    TGridOrvanDados& g_;
};

// An independent least-squares fit: modified Gram-Schmidt QR of the design matrix (a column of ones first),
// in extended precision, without the normal equations.
struct AjusteIndependente {
    std::vector<long double> b; // b0 first
    long double s2 = 0;         // residual variance, n - k degrees of freedom
    // Upper triangular factor, k by k, zero below the diagonal. Since X = QR, X'X = R'R, and that
    // is what lets Quadratica work without forming X'X.
    std::vector<std::vector<long double>> R;
    int n = 0, k = 0;

    // Needs as many values in each regressor as in y, and linearly independent columns, because
    // the norm of each reduced column becomes a divisor. With x = {1, 2, 3} and y = {2, 4, 7} it
    // gives b = {-0.6667, 2.5} and s2 = 0.1667.
    AjusteIndependente(const std::vector<std::vector<long double>>& regressores, const std::vector<long double>& y) {
        n = int(y.size());
        k = int(regressores.size()) + 1;
        // All columns start as ones; column 0 keeps them as the intercept and the others are
        // overwritten by the regressors.
        std::vector<std::vector<long double>> Q(size_t(k), std::vector<long double>(size_t(n), 1));
        for (int j = 1; j < k; ++j) Q[size_t(j)] = regressores[size_t(j - 1)];
        R.assign(size_t(k), std::vector<long double>(size_t(k), 0));
        for (int j = 0; j < k; ++j) {
            // The projection is taken from the column as already reduced by the earlier ones, not
            // from the original; this keeps rounding from spoiling orthogonality. For x = {1, 2,
            // 3}, R[0][1] = 6/√3 = 3.4641 and the column becomes {-1, 0, 1}, of norm √2.
            for (int i = 0; i < j; ++i) {
                long double p = 0;
                for (int r = 0; r < n; ++r) p += Q[size_t(i)][size_t(r)] * Q[size_t(j)][size_t(r)];
                R[size_t(i)][size_t(j)] = p;
                for (int r = 0; r < n; ++r) Q[size_t(j)][size_t(r)] -= p * Q[size_t(i)][size_t(r)];
            }
            long double norma = 0;
            for (int r = 0; r < n; ++r) norma += Q[size_t(j)][size_t(r)] * Q[size_t(j)][size_t(r)];
            norma = std::sqrt(norma);
            R[size_t(j)][size_t(j)] = norma;
            for (int r = 0; r < n; ++r) Q[size_t(j)][size_t(r)] /= norma;
        }
        std::vector<long double> qy(size_t(k), 0);
        for (int j = 0; j < k; ++j)
            for (int r = 0; r < n; ++r) qy[size_t(j)] += Q[size_t(j)][size_t(r)] * y[size_t(r)];
        b.assign(size_t(k), 0);
        // Back substitution runs from the last coefficient upwards, as row i needs the ones after
        // it: above, b1 = 3.5355/1.4142 = 2.5 comes before b0.
        for (int i = k - 1; i >= 0; --i) {
            long double v = qy[size_t(i)];
            for (int j = i + 1; j < k; ++j) v -= R[size_t(i)][size_t(j)] * b[size_t(j)];
            b[size_t(i)] = v / R[size_t(i)][size_t(i)];
        }
        long double sqr = 0;
        // Residuals use the original regressors, since Q now holds orthonormal columns. b[j] pairs
        // with regressores[j - 1].
        for (int r = 0; r < n; ++r) {
            long double e = y[size_t(r)] - b[0];
            for (int j = 1; j < k; ++j) e -= b[size_t(j)] * regressores[size_t(j - 1)][size_t(r)];
            sqr += e * e;
        }
        // With no degrees of freedom left the variance is set to 0 instead of dividing by zero.
        s2 = n > k ? sqr / (n - k) : 0;
    }
    // x0 (X'X)^-1 x0 for a point given without its leading 1.
    long double Influencia(const std::vector<long double>& x) const {
        // For a row of the sample this is its leverage. The values follow the order of the
        // regressors, in the transformed scale.
        std::vector<long double> x0{1};
        x0.insert(x0.end(), x.begin(), x.end());
        return Quadratica(x0);
    }
    // v (X'X)^-1 v = ||R^-T v||^2.
    long double Quadratica(const std::vector<long double>& x0) const {
        // Forward substitution on R^T, so x0 needs k entries including the first. For x = {1, 2,
        // 3} and x0 = {1, 3}, z = {0.5774, 0.7071} and the result is 0.3333 + 0.5 = 0.8333. A unit
        // vector such as {0, 1} gives the variance factor of that coefficient, here 0.5.
        std::vector<long double> z(size_t(k), 0);
        long double q = 0;
        for (int i = 0; i < k; ++i) {
            long double v = x0[size_t(i)];
            for (int j = 0; j < i; ++j) v -= R[size_t(j)][size_t(i)] * z[size_t(j)];
            z[size_t(i)] = v / R[size_t(i)][size_t(i)];
            q += z[size_t(i)] * z[size_t(i)];
        }
        return q;
    }
    // The result is in the scale y was given in; a model fitted on logarithms returns a logarithm.
    long double Estimativa(const std::vector<long double>& x) const {
        long double e = b[0];
        for (int j = 1; j < k; ++j) e += b[size_t(j)] * x[size_t(j - 1)];
        return e;
    }
};

class AmbienteValor : public AmbienteItens {
protected:
    void SetUp() override {
        ReiniciaEstadoDaRegressao();
        AmbienteItens::SetUp();
        // The system points at the very list Avaliando fills, so values set later in a test reach
        // it without another assignment.
        sistema.CaracteristicasDoAvaliando = &avaliando.CaracteristicasDoAvaliando;
    }
    void TearDown() override {
        // The criteria go back to their defaults, not to the values they had on entry.
        CriteriosPadrao(estado.CriteriosAtivos);
        LimpaErroMatematico();
        AmbienteItens::TearDown();
    }

    // A numeric variable (two decimals, thousands points) in column c, with the texts of rows 1..n.
    TVariavel* Coluna(int c, const QString& nome, const QStringList& textos, quint8 tipo = tvNumerica) {
        auto v = std::make_unique<TVariavel>();
        v->Nome = nome;
        v->Tipo = tipo;
        v->Usada = 1;
        v->CasasDecimais = 2;
        v->PontosDeMilhar = 1;
        // Taken before the move below hands the variable to the sheet, so that the caller can
        // still adjust its fields, as with options or decimals.
        TVariavel* p = v.get();
        planilha.DefineCelula(c, 0, nome);
        planilha.AtribuiObjetoColuna(c, std::move(v));
        // The last used column only grows, so columns may be filled in any order.
        if (c > planilha.UltimaColunaUsada()) planilha.DefineUltimaColunaUsada(c);
        // Row 0 holds the name, hence the shift: textos[0] goes to row 1.
        for (int i = 0; i < textos.size(); ++i) planilha.DefineCelula(c, i + 1, textos[i]);
        planilha.AtualizaUltimaLinhaUsada();
        return p;
    }
    TVariavel* Coluna(int c, const QString& nome, const std::vector<long double>& valores) {
        QStringList t;
        // Numbers become texts so that they enter the sheet by the same path as the other
        // overload's.
        for (long double x : valores) t << Texto(x);
        return Coluna(c, nome, t);
    }
    static QString Texto(long double x) {
        char b[64];
        // 21 significant digits bring an 80-bit long double back unchanged; trailing zeros are
        // dropped, so 12.5 gives "12,5".
        auto r = std::to_chars(b, b + sizeof b, x, std::chars_format::general, 21);
        return QString::fromLatin1(b, int(r.ptr - b)).replace(QLatin1Char('.'), QLatin1Char(','));
    }
    // The model of the given (column, code) pairs, the dependent first, fitted as choosing it does.
    bool Ajusta(const std::vector<std::pair<int, int>>& modelo) {
        // The list must not be empty and its columns must already hold variables. The flag is set
        // before the sheet is read.
        planilha.VariavelDaColuna(modelo[0].first)->Dependente = 1;
        estado.UsaSistemaEPesquisa(&sistema);
        // The column is captured by value because the function outlives the argument.
        contexto.ColunaDependenteDaPesquisa = [d = modelo[0].first] { return d; };
        if (!sistema.LeDadosDaPlanilha()) return false;
        int j = 0;
        for (auto [c, codigo] : modelo) {
            // Model slots count from 1: {{1, 2}, {2, 1}} puts column 1 with code 2 in slot 1, the
            // dependent's place.
            ++j;
            sistema.Modelo.Colunas[j] = uint16_t(c);
            sistema.Modelo.Transformacoes[j] = uint8_t(codigo);
        }
        // A zero closes the list; otherwise columns of a longer model fitted earlier could follow.
        sistema.Modelo.Colunas[j + 1] = 0;
        LimpaErroMatematico();
        const bool ok =
            sistema.MontaEquacoesNormais(true) && sistema.ResolveEquacoesNormais() && sistema.CalculaEstatisticas();
        LimpaErroMatematico();
        // Runs even when the fit reports failure, as a model of the dependent alone does while
        // still being used.
        sistema.CalculaResiduos();
        return ok;
    }
    void Avaliando(const QString& nome, const QString& valor) {
        AtribuiValorNaLista(&avaliando.CaracteristicasDoAvaliando, nome, valor);
    }

    // Cell texts of the tables inside a bookmark, table by table, row by row.
    QList<QList<QStringList>> Tabelas(const QString& nome) const {
        QList<QList<QStringList>> r;
        const QTextCursor sel = doc.selecionaMarcador(nome);
        for (QTextFrame* f : doc.corpo()->rootFrame()->childFrames()) {
            auto* t = qobject_cast<QTextTable*>(f);
            // Skips tables that lie partly or wholly outside the bookmark. Tables nested in other
            // tables are not visited, since just the root frame's children are walked.
            if (!t || t->firstPosition() < sel.selectionStart() || t->lastPosition() > sel.selectionEnd()) continue;
            QList<QStringList> linhas;
            for (int i = 0; i < t->rows(); ++i) {
                QStringList l;
                for (int j = 0; j < t->columns(); ++j) {
                    QTextCursor c = t->cellAt(i, j).firstCursorPosition();
                    c.setPosition(t->cellAt(i, j).lastCursorPosition().position(), QTextCursor::KeepAnchor);
                    l << c.selectedText();
                }
                linhas << l;
            }
            r << linhas;
        }
        return r;
    }
    // The text of a bookmark without its tables: each table stands as "[tabela]".
    QString TextoSemTabelas(const QString& nome) const {
        const QTextCursor sel = doc.selecionaMarcador(nome);
        QString t;
        // Marks where the text not yet copied begins; it moves past each table found.
        int p = sel.selectionStart();
        for (QTextFrame* f : doc.corpo()->rootFrame()->childFrames()) {
            auto* tab = qobject_cast<QTextTable*>(f);
            if (!tab || tab->firstPosition() < p || tab->lastPosition() > sel.selectionEnd()) continue;
            QTextCursor c(doc.corpo());
            c.setPosition(p);
            // The character before firstPosition opens the table and the one at lastPosition
            // closes it, so both are left out. With p = 5 and a table from 11 to 30, characters 5
            // to 9 are copied and p becomes 31.
            c.setPosition(tab->firstPosition() - 1, QTextCursor::KeepAnchor);
            t += c.selectedText() + QStringLiteral("[tabela]");
            p = tab->lastPosition() + 1;
        }
        QTextCursor c(doc.corpo());
        c.setPosition(p);
        c.setPosition(sel.selectionEnd(), QTextCursor::KeepAnchor);
        t += c.selectedText();
        return t.replace(QChar::ParagraphSeparator, QLatin1Char('\r'));
    }
    // A number written by the report ("1.234,5678", "1,5×10" and an exponent are not used here).
    static long double Numero(QString t) {
        // Thousands points must go before the comma turns into a point: "1.234,5678" becomes
        // "1234.5678".
        t = t.trimmed().remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
        const std::string s = t.toStdString();
        long double v = 0;
        auto r = std::from_chars(s.data(), s.data() + s.size(), v);
        // Parsing stops at the first character that is not part of the number, so "12,5%" reads
        // 12.5; text that starts with no number gives NaN.
        return r.ec == std::errc() ? v : std::nanl("");
    }
    static long double Rel(long double a, long double b) {
        // Relative error against b, the expected value, or the absolute error when b is 0:
        // Rel(101, 100) is 0.01.
        return b == 0 ? std::fabs(a) : std::fabs(a - b) / std::fabs(b);
    }

    // Must stay declared before sistema, which receives its address; members are built in
    // declaration order and destroyed in reverse.
    GradeDaPlanilhaDeTeste grade{planilha};
    TSistema sistema{&grade, &modalidade, estado.CriteriosAtivos};
};

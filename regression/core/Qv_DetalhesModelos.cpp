/*
 * Refits the models found by a search over the current sample and lays their statistics out as
 * rows of text, writes a model's equation as plain or rich text, and carries out the choice of one
 * model. Each detail row keeps the model's position in the search, so sorting or removing rows
 * does not lose the link to its record. The search and the system are worked on together: a
 * record's codes are applied through the search, and the fit, residuals and tests then run on the
 * system. The math error flag is shared by all these steps, so it is cleared before a calculation
 * and read right after it. MostraResultados joins the pieces: it details the models, lets the
 * window choose and selects the choice, with sanitation if asked.
 */
#include "regression/core/Qv_DetalhesModelos.h"

#include "base/core/Servicos.h"
#include "regression/core/QVSistema.h"
#include "regression/core/EstadoDaRegressao.h"
#include "regression/core/Qv_Pesquisa.h"
#include "regression/core/Qv_Significancias.h"
#include "regression/core/ServicosDeRelatorio.h"
#include "regression/core/Transformacoes.h"

#include "base/core/Conversoes.h"
#include "base/core/QvBase.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <charconv>
#include <cmath>
#include <utility>

namespace detalhes {
const QString SemDados = QStringLiteral("« sem dados »");
// This text is also compared when sorting, so cells must be filled from the constant and not from
// a copy of the words.
const QString ImpossivelCalcular = QStringLiteral("Impossível calcular");
const QString ValorInfinito = QStringLiteral("Valor infinito");
const QString Infinito = QStringLiteral("Infinito");
// Stands between the approved regressors and their total, as in "3 em 4"; razaoDosRegressores
// looks for it to read the two numbers back.
const QString Separador = QStringLiteral(" em ");

// The headings are also the key by which ComparaCelulasDeDetalhe picks the order of a column. The
// flag changes just the r² heading; a column without a case gets an empty one.
QString Cabecalho(int coluna, bool R2Ajustado) {
    switch (coluna) {
    case cdCorrelacao: return QStringLiteral("Correlação");
    case cdR2: return R2Ajustado ? QStringLiteral("r² ajustado") : QStringLiteral("r²");
    case cdFCalculado: return QStringLiteral("F Calculado");
    case cdFTabelado: return QStringLiteral("F Tabelado");
    case cdRegressores: return QStringLiteral("Regressores");
    case cdOutliers: return QStringLiteral("Nº de \"Outliers\"");
    case cdNormalidade: return QStringLiteral("Normalidade");
    case cdAutocorrelacao: return QStringLiteral("Autocorrelação");
    case cdValorAvaliado: return QStringLiteral("Valor Avaliado");
    case cdLimiteInferior: return QStringLiteral("Limite inferior");
    case cdLimiteSuperior: return QStringLiteral("Limite superior");
    case cdPrecisao: return QStringLiteral("Precisão");
    default: return QString();
    }
}
} // namespace detalhes

namespace {

// The tables and the formulas mark an exponent with "×10" and a blank, which the cells and the rich text draw
// raised.
QString formataF(long double valor) {
    // 1e308 marks infinity in the statistics. It is a finite number, so it would otherwise be
    // printed with its digits.
    if (valor >= 1e308L) return detalhes::Infinito;
    QString t;
    FormataDigitosSignificativos(5, 4, fdsCompletarZeros | fdsFecharExpoente, valor, t, MarcasDeExpoenteDoTexto());
    return t;
}

// Reads a cell as the number converter does; false when the text is not a number.
bool leNumero(const QString& texto, long double& valor) {
    QString t = texto;
    // Thousands separators go first: where they are points, "1.234,5" must become "1234,5" before
    // the decimal separator turns into a point, or the two could not be told apart.
    t.remove(SeparadorMilhar());
    t.replace(TextoExpoente(), QStringLiteral("e"), Qt::CaseInsensitive);
    t.replace(QStringLiteral("###"), QStringLiteral("e"), Qt::CaseInsensitive);
    t.remove(u'%');
    t = t.trimmed();
    // std::from_chars takes a leading minus but refuses a plus.
    if (t.startsWith(u'+')) t.remove(0, 1);
    if (t.isEmpty()) return false;
    t.replace(SeparadorDecimal(), u'.');
    const QByteArray b = t.toLatin1();
    const auto r = std::from_chars(b.constData(), b.constData() + b.size(), valor);
    // The whole text has to be consumed, so "12 m" is not read as 12, and an overflow or an
    // infinity is refused too.
    return r.ec == std::errc() && r.ptr == b.constData() + b.size() && std::isfinite(valor);
}

int compara(long double a, long double b) { return a < b ? -1 : (a > b ? 1 : 0); }

// Orders two cells as numbers. The text for an impossible calculation comes before everything
// else, and text that is no number comes before the numbers.
int comparaNumeros(const QString& a, const QString& b) {
    if (a == b) return 0;
    if (a == detalhes::ImpossivelCalcular) return -1;
    if (b == detalhes::ImpossivelCalcular) return 1;
    long double x = 0, y = 0;
    const bool lx = leNumero(a, x), ly = leNumero(b, y);
    if (!lx) return -1;
    if (!ly) return 1;
    return compara(x, y);
}

// Turns "3 em 4" into 0.75 so that models of different sizes can be compared. A cell without the
// separator gives -1 and sorts before all others; a total of zero gives 0.
long double razaoDosRegressores(const QString& t) {
    const qsizetype p = t.indexOf(detalhes::Separador);
    if (p < 0) return -1;
    long double a = 0, b = 0;
    leNumero(t.left(p), a);
    leNumero(t.mid(p + detalhes::Separador.size()), b);
    return b == 0 ? 0 : a / b;
}

int ordemDaNormalidade(const QString& t) { return t == QStringLiteral("Sim") ? 1 : 0; }

// Ranks the verdicts from worst to best, so that a descending sort shows the models without
// autocorrelation first.
int ordemDaAutocorrelacao(const QString& t) {
    if (t == QStringLiteral("Não há")) return 3;
    if (t == QStringLiteral("Inconclusivo")) return 2;
    if (t == QStringLiteral("Positiva")) return 1;
    return 0;
}

// Takes the result codes of TesteDurbinWatson. ordemDaAutocorrelacao reads these same words back
// when sorting, so both must change together.
QString textoDurbinWatson(int resultado) {
    switch (resultado) {
    case -1: return QStringLiteral("Negativa");
    case 0: return QStringLiteral("Não há");
    case 1: return QStringLiteral("Positiva");
    default: return QStringLiteral("Inconclusivo");
    }
}

// Each line holds a name, a separator and a value. One value that is not blank is enough, and a
// null list counts as having none.
bool avaliandoTemValores(const QStringList* CaracteristicasDoAvaliando) {
    if (!CaracteristicasDoAvaliando) return false;
    for (const QString& linha : *CaracteristicasDoAvaliando) {
        const qsizetype p = linha.indexOf(SeparadorNomeValor);
        if (p >= 0 && !linha.mid(p + 1).trimmed().isEmpty()) return true;
    }
    return false;
}

// Number of model variables of a record: the dependent and every other column with a code.
int variaveisDoModelo(const TPesquisa& p, const RegistroDeModelo& m) {
    int k = p.ColunaDependente >= 1 ? 1 : 0;
    for (int c = 1; c <= p.NumeroDeColunas && c <= MaximoDeColunas; ++c)
        if (c != p.ColunaDependente && m.Codigos[size_t(c - 1)] != 0) ++k;
    return k;
}

QString cabecalhoDaColuna(const TPesquisa& p, int coluna) { return p.Grade ? p.Grade->Cabecalho(coluna) : QString(); }

} // namespace

QString IGradeDaPesquisa::TextoDoValor(int /*coluna*/, long double valor) const { return RealParaTextoGeral(valor); }

// ---- the detail grid

QString TGradeDeDetalhesDaPesquisa::Celula(int coluna, int linha) const {
    // Row 0 holds the headings and the models start at row 1, which is why a row number equal to
    // the number of models is still valid.
    if (coluna < 0 || coluna >= ColunasDeDetalhe || linha < 0 || linha > int(Linhas.size())) return QString();
    if (linha == 0) return coluna == 0 ? QString() : Cabecalhos[size_t(coluna)];
    return Linhas[size_t(linha - 1)].Celulas[size_t(coluna)];
}

// Goes from a grid row to the model's position in the search's list. Positions start at 1, so 0 is
// free to mean that there is no such row.
int TGradeDeDetalhesDaPesquisa::PosicaoDaLinha(int linha) const {
    return linha >= 1 && linha <= int(Linhas.size()) ? Linhas[size_t(linha - 1)].Posicao : 0;
}

int TGradeDeDetalhesDaPesquisa::LinhaDaPosicao(int posicao) const {
    for (size_t i = 0; i < Linhas.size(); ++i)
        if (Linhas[i].Posicao == posicao) return int(i) + 1;
    return 0;
}

// Compares every pair and swaps whole records, so texts, numeric values and Posicao travel
// together and a sorted row still leads to its own model.
void TGradeDeDetalhesDaPesquisa::Ordena(int coluna, bool crescente) {
    if (coluna < 0 || coluna >= ColunasDeDetalhe) return;
    const QString cabecalho = coluna == 0 ? QString() : Cabecalhos[size_t(coluna)];
    for (size_t i = 0; i < Linhas.size(); ++i)
        for (size_t j = i + 1; j < Linhas.size(); ++j) {
            const int c = ComparaCelulasDeDetalhe(cabecalho, Linhas[i].Celulas[size_t(coluna)],
                                                  Linhas[j].Celulas[size_t(coluna)]);
            if (crescente ? c > 0 : c < 0) std::swap(Linhas[i], Linhas[j]);
        }
}

// Takes its own copy of the list in order to sort it and drop repeats. Erasing from the last row
// to the first keeps the remaining numbers valid: for 2, 4, 2 row 4 goes first and then row 2.
void TGradeDeDetalhesDaPesquisa::RetiraLinhas(std::vector<int> linhas) {
    std::sort(linhas.begin(), linhas.end());
    linhas.erase(std::unique(linhas.begin(), linhas.end()), linhas.end());
    for (auto it = linhas.rbegin(); it != linhas.rend(); ++it)
        if (*it >= 1 && *it <= int(Linhas.size())) Linhas.erase(Linhas.begin() + (*it - 1));
}

// Chooses the order by the column's heading, because the cells are text: approval ratios, yes or
// no, autocorrelation verdicts and percentages each need their own reading, and the rest compare
// as numbers.
int ComparaCelulasDeDetalhe(const QString& cabecalho, const QString& a, const QString& b) {
    using namespace detalhes;
    if (cabecalho == Cabecalho(cdRegressores, true)) return compara(razaoDosRegressores(a), razaoDosRegressores(b));
    if (cabecalho == Cabecalho(cdNormalidade, true)) return compara(ordemDaNormalidade(a), ordemDaNormalidade(b));
    if (cabecalho == Cabecalho(cdAutocorrelacao, true))
        return compara(ordemDaAutocorrelacao(a), ordemDaAutocorrelacao(b));
    if (cabecalho == Cabecalho(cdPrecisao, true)) {
        const QString fim = QStringLiteral(" %");
        return comparaNumeros(a.endsWith(fim) ? a.chopped(fim.size()) : a, b.endsWith(fim) ? b.chopped(fim.size()) : b);
    }
    return comparaNumeros(a, b);
}

QString FormataValorDoRelatorio(long double valor, const tFormatoDoRelatorio& f) {
    // Infinity must be caught before the test for finite values, which 1e308 passes.
    if (valor == 1e308L) return TextoInfinito();
    if (!std::isfinite(valor)) return QStringLiteral("[erro de cálculo]");
    int opcoes = fdsFecharExpoente;
    if (f.CompletarDecimais) opcoes |= fdsCompletarZeros;
    if (f.NaoLimitarDecimais) opcoes |= fdsSemLimiteDeDigitos;
    if (f.NaoLimitarMantissa) opcoes |= fdsNuncaExpoenteAutomatico;
    QString t;
    FormataDigitosSignificativos(f.Digitos, f.Decimais, opcoes, valor, t, MarcasDeExpoenteDoTexto());
    // An empty result from the formatter is shown as an error, so that a report never has a silent
    // gap where a number belongs.
    return t.isEmpty() ? QStringLiteral("[erro de cálculo]") : t;
}

// Null both when the search has no detail grid and when its grid is of another type;
// DetalhaModelos then puts a new one in its place.
TGradeDeDetalhesDaPesquisa* GradeDeDetalhesDe(TPesquisa& pesquisa) {
    return dynamic_cast<TGradeDeDetalhesDaPesquisa*>(pesquisa.GradeDeDetalhes.get());
}

namespace {

// Refits one record with the sample as it is now; false when the model cannot be fitted any more.
bool detalhaUm(TPesquisa& p, TSistema& s, RegistroDeModelo& m, const tOpcoesDeDetalhe& o, tLinhaDeDetalhe& L) {
    ::LimpaErroMatematico();
    p.AplicaModelo(m.Codigos);
    // Through the search's view, so that its kept matrix is forgotten along with the sanitation.
    p.Sistema->LimpaSaneamento();
    // Any step that fails or raises a math error ends the detailing with false, and the caller
    // then leaves the model out of the grid.
    if (!s.MontaEquacoesNormais(false) || ErroMatematico) return false;
    if (!s.ResolveEquacoesNormais() || ErroMatematico) return false;
    if (!s.CalculaEstatisticas() || !std::isfinite(s.R)) return false;
    // The order is fixed: the residuals must exist before they are sorted, and the normality test
    // below reads them through the sorted positions.
    s.InverteMatriz();
    s.CalculaResiduos();
    s.OrdenaResiduos();
    if (ErroMatematico) return false;
    const int k = s.NumeroDeVariaveis;
    // Under criterion 2 the record's own counts of regressors are kept; otherwise both are
    // computed again for the sample as it is now and written back to the record.
    if (p.Criterio != 2) {
        m.RegressoresAprovados = uint16_t(std::max(0, s.RegressoresSignificativos(s.Criterios().strb)));
        m.Regressores = uint16_t(std::max(0, k - 1));
    }
    L.Celulas[cdRegressores] =
        QString::number(m.RegressoresAprovados) + detalhes::Separador + QString::number(m.Regressores);
    // The count is limited to what the record's 16-bit field can hold, so a larger one cannot wrap
    // round to a small number.
    m.Outliers = uint16_t(std::clamp(
        s.ElementosForaDoLimite(MetodoDeSaneamento(s.Criterios(), s.ModalidadeDoSistema()), ParametroDeSaneamento(s)),
        0, int(UINT16_MAX)));
    L.Celulas[cdOutliers] = QString::number(m.Outliers);
    L.Valores[cdOutliers] = m.Outliers;
    L.Celulas[cdNormalidade] = s.TesteKolmogorov(s.Criterios().sk) ? QStringLiteral("Sim") : QStringLiteral("Não");
    L.Celulas[cdAutocorrelacao] = textoDurbinWatson(s.TesteDurbinWatson(s.Criterios().sdw));
    if (ErroMatematico) return false;

    // Without values for the property there is nothing to estimate, but the model itself is good:
    // the row stays, with its statistics and a "no data" text in the three value cells.
    if (!avaliandoTemValores(s.CaracteristicasDoAvaliando)) {
        L.Celulas[cdValorAvaliado] = L.Celulas[cdLimiteInferior] = L.Celulas[cdLimiteSuperior] = detalhes::SemDados;
        return true;
    }
    // Values are formatted as the grid shows the dependent variable, which is the model's first
    // column.
    const int coluna = s.Modelo.Colunas[1];
    // The estimate passed as an argument is calculated before this body runs, so the error flag
    // read here is that estimate's own. Clearing it afterwards keeps one failed cell from spoiling
    // the next.
    const auto valor = [&](int celula, long double v) {
        const bool falhou = ErroMatematico || !std::isfinite(v);
        ::LimpaErroMatematico();
        if (falhou) {
            L.Celulas[size_t(celula)] = detalhes::ImpossivelCalcular;
            return;
        }
        L.Valores[size_t(celula)] = v;
        L.Celulas[size_t(celula)] = p.Grade ? p.Grade->TextoDoValor(coluna, v) : RealParaTextoGeral(v);
    };
    const long double c = s.Criterios().ctve;
    long double amplitude = 0;
    // 1 stands for the mean, 2 for the mode and any other number for the median. The value, its
    // limits and the precision must all come from the same estimate.
    switch (o.Estatistica) {
    case 1:
        valor(cdValorAvaliado, s.ValorEstimadoMedia(PosicaoDoAvaliando));
        valor(cdLimiteInferior, s.LimiteInferiorMedia(PosicaoDoAvaliando, c));
        valor(cdLimiteSuperior, s.LimiteSuperiorMedia(PosicaoDoAvaliando, c));
        amplitude = s.AmplitudeRelativaMedia();
        break;
    case 2:
        valor(cdValorAvaliado, s.ValorEstimadoModa(PosicaoDoAvaliando));
        valor(cdLimiteInferior, s.LimiteInferiorModa(PosicaoDoAvaliando, c));
        valor(cdLimiteSuperior, s.LimiteSuperiorModa(PosicaoDoAvaliando, c));
        amplitude = s.AmplitudeRelativaModa();
        break;
    default:
        valor(cdValorAvaliado, s.ValorEstimadoMediana(PosicaoDoAvaliando));
        valor(cdLimiteInferior, s.LimiteInferiorMediana(PosicaoDoAvaliando, c));
        valor(cdLimiteSuperior, s.LimiteSuperiorMediana(PosicaoDoAvaliando, c));
        amplitude = s.AmplitudeRelativaMediana();
        break;
    }
    // The value cells cleared the flag behind them, so an error found here comes from the relative
    // amplitude alone.
    const bool falhou = ErroMatematico != 0;
    ::LimpaErroMatematico();
    if (amplitude >= 1e308L)
        L.Celulas[cdPrecisao] = detalhes::ValorInfinito;
    else if (falhou || !std::isfinite(amplitude) || amplitude < 0)
        L.Celulas[cdPrecisao] = detalhes::ImpossivelCalcular;
    else {
        // The amplitude is a fraction of the value: 0.25 is stored and shown as 25 percent.
        L.Valores[cdPrecisao] = amplitude * 100;
        L.Celulas[cdPrecisao] = formataF(amplitude * 100) + QStringLiteral(" %");
    }
    return true;
}

} // namespace

// Fills the detail grid with one row for each model that can still be fitted. The models are
// applied one after another and none is restored at the end, so a caller that needs a particular
// model must apply it again, as SelecionaModelo does.
void DetalhaModelos(TPesquisa& p, TSistema& s, const tOpcoesDeDetalhe& o, bool comProgresso, bool forcar) {
    TGradeDeDetalhesDaPesquisa* g = GradeDeDetalhesDe(p);
    // Details already made are reused, since each row costs a full fit; forcar makes them again,
    // which is needed when the sample, the property or the estimate has changed.
    if (g && !forcar && !g->Linhas.empty() && !g->Linhas[0].Celulas[cdRegressores].isEmpty()) return;
    if (!g) {
        p.GradeDeDetalhes = std::make_unique<TGradeDeDetalhesDaPesquisa>();
        g = GradeDeDetalhesDe(p);
    }
    g->Linhas.clear();
    // Anything other than mean or mode is stored as 0, the median. MostraResultados reads it back
    // to know which estimate the grid shows.
    g->Estatistica = o.Estatistica == 1 || o.Estatistica == 2 ? o.Estatistica : 0;
    for (int c = 0; c < ColunasDeDetalhe; ++c) g->Cabecalhos[size_t(c)] = detalhes::Cabecalho(c, o.R2Ajustado);
    // A search without a system leaves an empty grid with its headings in place.
    if (!p.Sistema) return;

    const bool progresso = comProgresso && s.ComUsuario;
    if (progresso) {
        Servicos().IniciaProgresso(QStringLiteral("Detalhando modelos..."), p.NumeroDeModelos, false);
        Servicos().InformaProgresso(QStringLiteral(
            "Ordenando e verificando quais dos melhores modelos são aplicáveis aos dados do bem avaliando."));
    }
    // The models are fitted over the rows in use now: a sanitation left behind by the last selected model is
    // undone, and a list of rows that no longer matches the row states is read again.
    p.Sistema->LimpaSaneamento();
    if (s.LinhasUsadas.Tamanho != s.NumeroDeAmostragens || s.NumeroDeLinhas != s.Grade->UltimaLinhaUsada())
        s.LeDadosDaPlanilha();

    const int modelos = std::min<int>(p.NumeroDeModelos, MaximoDeModelos);
    for (int i = 1; i <= modelos; ++i) {
        RegistroDeModelo& m = p.Modelos[size_t(i - 1)];
        tLinhaDeDetalhe L;
        // The position is the model's place in the search, while the number shown counts the rows
        // accepted so far: if model 2 of 3 fails, the rows are numbered 1 and 2 and their
        // positions are 1 and 3.
        L.Posicao = i;
        L.Celulas[cdNumero] = QString::number(int(g->Linhas.size()) + 1);
        L.Valores[cdNumero] = int(g->Linhas.size()) + 1;
        L.Celulas[cdCorrelacao] = RealParaTextoFixo(4, m.R);
        L.Valores[cdCorrelacao] = m.R;
        // The same option chose the heading of this column, so the two always agree.
        L.Valores[cdR2] = o.R2Ajustado ? m.R2Ajustado : m.R * m.R;
        L.Celulas[cdR2] = RealParaTextoFixo(4, L.Valores[cdR2]);
        L.Celulas[cdFCalculado] = formataF(m.F);
        L.Celulas[cdFTabelado] = formataF(m.FCritico);
        // An infinite F is left out of the numeric values and appears as text only.
        if (m.F < 1e308L) L.Valores[cdFCalculado] = m.F;
        if (m.FCritico < 1e308L) L.Valores[cdFTabelado] = m.FCritico;
        if (p.Criterio == 2)
            L.Celulas[cdRegressores] =
                QString::number(m.RegressoresAprovados) + detalhes::Separador + QString::number(m.Regressores);
        // A model needs more rows than variables: its own variables, not those of the model fitted before it.
        if (s.NumeroDeAmostragens > variaveisDoModelo(p, m) && detalhaUm(p, s, m, o, L))
            g->Linhas.push_back(std::move(L));
        ::LimpaErroMatematico();
        if (progresso) Servicos().AtualizaProgresso(i);
    }
    if (progresso) Servicos().FinalizaProgresso();
}

// ---- formulas

QString PrefixoDaTransformacao(int codigo) {
    // Text placed before the variable. A prefix that opens a parenthesis or a superscript relies
    // on SufixoDaTransformacao to close it for the same code: 3 gives "e¯¨(" here and ")¬" there,
    // which encloses the variable in an exponent.
    switch (codigo) {
    case 0: return QStringLiteral("0");
    case 2: return QStringLiteral("Ln(");
    case 3: return QStringLiteral("e¯¨(");
    case 8:
    case 11:
    case 12:
    case 13:
    case 14: return QStringLiteral("1/");
    case 9: return QStringLiteral("1/Ln(");
    case 10: return QStringLiteral("e¯¨(-");
    default: return QString();
    }
}

// Codes 11 to 14 share the exponents of 4 to 7 and differ by the "1/" of the prefix: 4 writes [X]
// squared and 11 writes 1/[X] squared.
QString SufixoDaTransformacao(int codigo) {
    switch (codigo) {
    case 2:
    case 9: return QStringLiteral(")");
    case 3:
    case 10: return QStringLiteral(")¬");
    case 4:
    case 11: return QStringLiteral("¯¨2¬");
    case 5:
    case 12: return QStringLiteral("¯¨1/2¬");
    case 6:
    case 13: return QStringLiteral("¯¨3¬");
    case 7:
    case 14: return QStringLiteral("¯¨1/3¬");
    default: return QString();
    }
}

namespace {

// This pair of characters opens a raised passage and the next constant closes it. They stay in the
// plain formula and are removed when it is written as rich text.
const QString kAbreSobrescrito = QStringLiteral("¯¨");
const QString kFechaSobrescrito = QStringLiteral("¬");

enum class Parte {
    Texto,
    Coeficiente,
    Variavel,
    Prefixo,
    Sufixo,
    // Carries no text; it tells the rich text writer that the left side, equals sign included, is
    // complete.
    FimDoDependente
};
struct Fragmento {
    Parte Tipo;
    QString Texto;
};

// The formula as a list of parts, written the same way as text and as rich text.
std::vector<Fragmento> partesDaFormula(const TPesquisa& p, int posicao, int estatistica, bool numericos,
                                       const tFormatoDoRelatorio& formato) {
    std::vector<Fragmento> f;
    // A position outside the list or a search without a dependent variable gives no parts, and so
    // an empty formula.
    if (posicao < 1 || posicao > std::min<int>(p.NumeroDeModelos, MaximoDeModelos) || p.ColunaDependente < 1) return f;
    const RegistroDeModelo& m = p.Modelos[size_t(posicao - 1)];
    // Adds one variable as prefix, name in brackets and suffix. The name is a part of its own so
    // that it can be highlighted without the brackets.
    const auto termo = [&](int coluna, const QString& prefixo) {
        f.push_back({Parte::Prefixo, prefixo});
        f.push_back({Parte::Texto, QStringLiteral("[")});
        f.push_back({Parte::Variavel, cabecalhoDaColuna(p, coluna)});
        f.push_back({Parte::Texto, QStringLiteral("]")});
        f.push_back({Parte::Sufixo, SufixoDaTransformacao(m.Codigos[size_t(coluna - 1)])});
    };
    const int dependente = p.ColunaDependente;
    termo(dependente, PrefixoDaTransformacao(m.Codigos[size_t(dependente - 1)]));
    f.push_back({Parte::Texto, QStringLiteral(" = ")});
    f.push_back({Parte::FimDoDependente, QString()});

    const long double b0 = m.Coeficientes[0];
    if (numericos) {
        // The constant shown is that of the chosen estimate: the shift for mean, median or mode,
        // which depends on the dependent variable's transformation and on the variance, is added
        // to b0.
        const long double c =
            b0 + DeslocamentoDaEstatistica(m.Codigos[size_t(dependente - 1)], estatistica, m.Variancia);
        f.push_back({Parte::Coeficiente, FormataValorDoRelatorio(c, formato)});
    } else {
        f.push_back({Parte::Texto, b0 > 0 ? QStringLiteral("b0") : QStringLiteral("-b0")});
    }
    // The record keeps the constant at index 0 and then the regressors in column order, so n - 1
    // is both the index and the number shown. With the dependent in column 1 and codes in columns
    // 3 and 5, those become b1 and b2.
    int n = 1;
    for (int c = 1; c <= p.NumeroDeColunas && c <= MaximoDeColunas; ++c) {
        if (c == dependente || m.Codigos[size_t(c - 1)] == 0) continue;
        ++n;
        // Keeps the index inside the record's array of coefficients.
        if (n > MaximoDeCoeficientes) break;
        const long double b = m.Coeficientes[size_t(n - 1)];
        // The sign is written as the operator between the terms, so the number after it is given
        // without sign: a coefficient of -2 reads " - 2" and not " + -2".
        f.push_back({Parte::Texto, b > 0 ? QStringLiteral(" + ") : QStringLiteral(" - ")});
        if (numericos)
            f.push_back({Parte::Coeficiente, FormataValorDoRelatorio(std::fabs(b), formato)});
        else
            f.push_back({Parte::Texto, QStringLiteral(" b") + QString::number(n - 1)});
        QString prefixo = QStringLiteral("×") + PrefixoDaTransformacao(m.Codigos[size_t(c - 1)]);
        // Multiplying by an inverse is written as a division: "b1×1/[X]" becomes "b1/[X]".
        prefixo.replace(QStringLiteral("×1/"), QStringLiteral("/"));
        termo(c, prefixo);
    }
    return f;
}

QTextCharFormat formatoNormal(const QTextCharFormat& base) {
    QTextCharFormat f = base;
    f.setFontWeight(QFont::Normal);
    f.setForeground(Qt::black);
    return f;
}

// The former format is put back after the insertion, because the cursor would otherwise go on
// writing raised text.
void insereSobrescrito(QTextCursor& cursor, const QString& texto) {
    QTextCharFormat f = cursor.charFormat();
    const QTextCharFormat anterior = f;
    f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    cursor.insertText(texto, f);
    cursor.setCharFormat(anterior);
}

void insereSimbolo(QTextCursor& cursor, const QString& simbolo, int aumento) {
    const QTextCharFormat anterior = cursor.charFormat();
    QTextCharFormat f = anterior;
    f.setFontFamilies({QStringLiteral("Symbol")});
    qreal tamanho = anterior.fontPointSize();
    // A format without a point size of its own reports zero or less; the document's default font
    // then gives the base for the enlargement.
    if (tamanho <= 0) tamanho = cursor.document()->defaultFont().pointSizeF();
    if (tamanho > 0) f.setFontPointSize(tamanho + aumento);
    cursor.insertText(simbolo, f);
    cursor.setCharFormat(anterior);
}

} // namespace

// The parts joined as they are, with the superscript marks still in them; a caller that shows the
// text has to interpret them, as EscreveTextoComMarcas does.
QString FormulaDoModelo(const TPesquisa& p, int posicao, int estatistica, bool numericos,
                        const tFormatoDoRelatorio& formato) {
    QString t;
    for (const Fragmento& f : partesDaFormula(p, posicao, estatistica, numericos, formato)) t += f.Texto;
    return t;
}

void EscreveTextoComMarcas(QTextCursor& cursor, const QString& texto, bool FonteSymbolDisponivel) {
    // The signs are Unicode characters drawn larger in the symbol font when it exists; without it infinity is
    // spelled out and the comparison signs stay as typed.
    struct Marca {
        QString Texto;
        bool PedeSimbolo;
    };
    // Built at the first call and kept, so the texts for exponent and infinity are those in force
    // at that moment.
    static const Marca marcas[] = {{TextoExpoente(), false},     {kAbreSobrescrito, false},
                                   {TextoInfinito(), false},     {QStringLiteral("ß"), true},
                                   {QStringLiteral("<>"), true}, {QStringLiteral(">="), true},
                                   {QStringLiteral("<="), true}};
    qsizetype i = 0;
    while (i < texto.size()) {
        // Looks for the mark nearest to the current position, whichever it is, so that the text
        // between marks is written in order and nothing is skipped.
        qsizetype melhor = -1;
        const Marca* qual = nullptr;
        for (const Marca& m : marcas) {
            if (m.PedeSimbolo && !FonteSymbolDisponivel) continue;
            const qsizetype p = texto.indexOf(m.Texto, i);
            if (p >= 0 && (melhor < 0 || p < melhor)) {
                melhor = p;
                qual = &m;
            }
        }
        if (!qual) {
            cursor.insertText(texto.mid(i));
            return;
        }
        if (melhor > i) cursor.insertText(texto.mid(i, melhor - i));
        i = melhor + qual->Texto.size();
        if (qual->Texto == TextoExpoente()) {
            cursor.insertText(qual->Texto);
            // After the "×10" the run of digits and signs is the exponent: in "1,5×10-6" the "-6"
            // is raised. The first other character ends it.
            qsizetype fim = i;
            while (fim < texto.size() && (texto[fim].isDigit() || texto[fim] == u'-' || texto[fim] == u'+')) ++fim;
            if (fim > i) insereSobrescrito(cursor, texto.mid(i, fim - i));
            i = fim;
        } else if (qual->Texto == kAbreSobrescrito) {
            qsizetype fim = texto.indexOf(kFechaSobrescrito, i);
            // A passage that is never closed is raised to the end of the text, and the minimum
            // below keeps the index from passing that end.
            if (fim < 0) fim = texto.size();
            if (fim > i) insereSobrescrito(cursor, texto.mid(i, fim - i));
            i = std::min(fim + 1, texto.size());
        } else if (qual->Texto == TextoInfinito()) {
            if (FonteSymbolDisponivel)
                insereSimbolo(cursor, QStringLiteral("∞"), 2);
            else
                cursor.insertText(QStringLiteral("(valor infinito)"));
        } else if (qual->Texto == QStringLiteral("<>")) {
            insereSimbolo(cursor, QStringLiteral("≠"), 2);
        } else if (qual->Texto == QStringLiteral(">=")) {
            insereSimbolo(cursor, QStringLiteral("≥"), 1);
        } else if (qual->Texto == QStringLiteral("<=")) {
            insereSimbolo(cursor, QStringLiteral("≤"), 1);
        } else {
            insereSimbolo(cursor, QStringLiteral("β"), 1);
        }
    }
}

// Replaces the document's content with the formula, part by part, with separate formats for
// coefficients and variables and a hanging indent for long formulas.
void EscreveFormulaNoTexto(const TPesquisa& p, int posicao, QTextDocument& documento, const tOpcoesDaFormula& o) {
    documento.clear();
    QTextCursor cursor(&documento);
    const QTextCharFormat normal = formatoNormal(cursor.charFormat());
    cursor.setCharFormat(normal);
    QTextCharFormat coeficiente = normal;
    // Symbolic names such as b1 arrive as plain text parts, so coefficient highlighting applies
    // just to numbers.
    if (o.CoeficientesNumericos && o.DestacarCoeficientes) {
        coeficiente.setFontWeight(QFont::Bold);
        coeficiente.setForeground(QColor(205, 54, 193));
    }
    QTextCharFormat variavel = normal;
    if (o.DestacarVariaveis) {
        variavel.setFontWeight(QFont::Bold);
        variavel.setForeground(QColor(0, 0, 255));
    }
    // Everything written so far in the line, as the hanging indent of the right-hand side.
    QString escritoNoDependente;
    bool noDependente = true;
    bool sobrescrito = false;
    // Adds the raised position to whatever format is asked for while an exponent is open, so a
    // highlighted variable inside it keeps its color and is still raised.
    const auto aplica = [&](QTextCharFormat f) {
        if (sobrescrito) f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        cursor.setCharFormat(f);
    };
    for (const Fragmento& f : partesDaFormula(p, posicao, o.Estatistica, o.CoeficientesNumericos, o.Formato)) {
        if (noDependente) escritoNoDependente += f.Texto;
        switch (f.Tipo) {
        case Parte::FimDoDependente: noDependente = false; break;
        case Parte::Texto:
            aplica(normal);
            cursor.insertText(f.Texto);
            break;
        case Parte::Variavel:
            aplica(variavel);
            cursor.insertText(f.Texto);
            break;
        case Parte::Coeficiente:
            aplica(coeficiente);
            // A formatted number may contain an exponent or the infinity sign, which have to be
            // drawn and not inserted literally.
            EscreveTextoComMarcas(cursor, f.Texto, o.FonteSymbolDisponivel);
            break;
        case Parte::Prefixo: {
            aplica(normal);
            const qsizetype abre = f.Texto.indexOf(kAbreSobrescrito);
            // A prefix that opens without closing is an exponential such as "e¯¨("; the variable
            // that follows belongs to the exponent. Complete marks are left to
            // EscreveTextoComMarcas.
            if (abre >= 0 && !f.Texto.contains(kFechaSobrescrito)) {
                // The superscript opened here stays on through the variable's name.
                cursor.insertText(f.Texto.left(abre));
                sobrescrito = true;
                aplica(normal);
                cursor.insertText(f.Texto.mid(abre + kAbreSobrescrito.size()));
            } else {
                EscreveTextoComMarcas(cursor, f.Texto, o.FonteSymbolDisponivel);
            }
            break;
        }
        case Parte::Sufixo: {
            aplica(normal);
            const qsizetype fecha = f.Texto.indexOf(kFechaSobrescrito);
            // Just a suffix that closes without opening ends the exponent begun by the prefix. One
            // such as "¯¨2¬" is complete in itself and goes through the common writer.
            if (fecha >= 0 && !f.Texto.contains(kAbreSobrescrito)) {
                cursor.insertText(f.Texto.left(fecha) + QStringLiteral(" "));
                sobrescrito = false;
                aplica(normal);
                cursor.insertText(f.Texto.mid(fecha + kFechaSobrescrito.size()));
            } else {
                EscreveTextoComMarcas(cursor, f.Texto, o.FonteSymbolDisponivel);
            }
            break;
        }
        }
    }
    sobrescrito = false;
    aplica(normal);
    QTextBlockFormat bloco = cursor.blockFormat();
    const qreal recuo = o.LarguraDoTexto ? o.LarguraDoTexto(escritoNoDependente) : 0;
    // The left margin and the negative first-line indent cancel out on the first line: with a left
    // side 80 wide it starts at 0, and the wrapped lines start at 80, below the right-hand side.
    bloco.setLeftMargin(recuo);
    bloco.setTextIndent(-recuo);
    QTextCursor(&documento).setBlockFormat(bloco);
    documento.setDocumentMargin(0);
    if (o.Largura > 0) documento.setTextWidth(o.Largura);
}

// ---- selection

void GuardaEstatisticasDoModelo(TPesquisa& p, TSistema& s, int posicao, int estatistica) {
    // Saved in both modalities, since SaneamentoAlterouResultado compares the number of elements
    // first; the other figures exist just for a fitted model.
    s.NumeroDeAmostragensAnterior = s.NumeroDeAmostragens;
    if (s.ModalidadeDoSistema() != 0 || posicao < 1 || posicao > std::min<int>(p.NumeroDeModelos, MaximoDeModelos))
        return;
    const RegistroDeModelo& m = p.Modelos[size_t(posicao - 1)];
    s.RAnterior = m.R;
    s.R2AjustadoAnterior = m.R2Ajustado;
    s.FCalculadoAnterior = m.F;
    s.FCriticoAnterior = m.FCritico;
    s.RegressoresAnterior = m.Regressores;
    s.RegressoresAprovadosAnterior = m.RegressoresAprovados;
    s.OutliersAnterior = m.Outliers;
    s.EstatisticaAnterior = estatistica == 1 || estatistica == 2 ? estatistica : 0;
    // The record's precision was computed when the search ran, before the property may have been given or changed
    // (its estimates are then zero or stale); the window shows the model fitted over the sample as it is, for the
    // property as it is, and so does the fit here. The record's stays only for a model that cannot be fitted.
    s.PrecisaoAnterior = estatistica == 1 ? m.PrecisaoMedia : estatistica == 2 ? m.PrecisaoModa : m.PrecisaoMediana;
    ::LimpaErroMatematico();
    // The fit runs over the rows in use at this moment, so the call has to come before the
    // sanitation whose effect is to be measured.
    if (s.MontaEquacoesNormais(false) && s.ResolveEquacoesNormais() && s.CalculaEstatisticas() && !ErroMatematico) {
        const long double precisao = s.AmplitudeRelativaDaEstatistica(s.EstatisticaAnterior);
        if (!ErroMatematico) s.PrecisaoAnterior = precisao;
    }
    ::LimpaErroMatematico();
}

// Compares the present fit with the figures saved by GuardaEstatisticasDoModelo, which must have
// run before the sanitation. Without fewer elements nothing can have changed; in the descriptive
// mode the removal alone is enough.
bool SaneamentoAlterouResultado(TSistema& s, bool descritivo, long double significancia) {
    // Elements in use, before and after: the grid's row count also holds the rows the user left out.
    if (s.NumeroDeAmostragens >= s.NumeroDeAmostragensAnterior) return false;
    if (descritivo) return true;
    int regressores = 0;
    // The model's columns end at the first 0, and the dependent one at index 1 is not counted.
    for (int k = 2; k <= MaximoDeColunas && s.Modelo.Colunas[k] != 0; ++k) ++regressores;
    return s.R != s.RAnterior || regressores != s.RegressoresAnterior ||
           s.RegressoresSignificativos(significancia) != s.RegressoresAprovadosAnterior ||
           s.NumeroDeOutliers != s.OutliersAnterior ||
           s.AmplitudeRelativaDaEstatistica(s.EstatisticaAnterior) != s.PrecisaoAnterior;
}

namespace {
// Without a handler the answer is that of the last button, or 1 when the message has none, so the
// selection also runs with no window.
int mensagem(TPesquisa& p, const MensagemDaPesquisa& m) {
    if (p.Mensagem) return p.Mensagem(m);
    return m.Botoes.isEmpty() ? 1 : m.Botoes.last().second;
}
} // namespace

// Makes one model of the search the current one: applies its codes, sanitizes if asked, fits and
// prepares the report. When it returns false the user has been told the cause, except for a bad
// position or a missing system, which return at once.
bool SelecionaModelo(TPesquisa& p, TSistema& s, int posicao, bool sanear, int metodo, long double parametro,
                     int estatistica) {
    if (posicao < 1 || posicao > std::min<int>(p.NumeroDeModelos, MaximoDeModelos) || !p.Sistema) return false;
    // Recorded before the fit, so the choice remains marked even when the model turns out not to
    // be usable.
    p.Estado().ModeloSelecionado = uint16_t(posicao);
    s.Modelo.NumeroDoModelo = posicao;
    p.AplicaModelo(p.Modelos[size_t(posicao - 1)].Codigos);
    // The sanitation of the previous model is undone before the rows are read, so that this one
    // starts from the full sample.
    p.Sistema->LimpaSaneamento();
    if (!s.LeDadosDaPlanilha()) {
        MensagemDaPesquisa m;
        m.Texto = QStringLiteral("    Processamento do modelo foi abortado.  Verifique valores da tabela ou "
                                 "selecione um novo modelo.   ");
        m.Botoes = {{QStringLiteral("OK"), 1}};
        mensagem(p, m);
        return false;
    }
    // Kept from before the sanitation; the messages below use the difference to say how many
    // elements were removed.
    const int antes = s.NumeroDeAmostragens;
    if (sanear) {
        // The figures for comparison must be saved first, because SaneiaAmostra refits the model
        // over a shrinking sample.
        GuardaEstatisticasDoModelo(p, s, posicao, estatistica);
        s.SaneiaAmostra(metodo, parametro);
    }
    ::LimpaErroMatematico();
    // Fitted again after the sanitation, or for the first time without it. Each step runs only if
    // the previous one succeeded, and the separate results let the message name the step that
    // failed.
    const bool montado = s.MontaEquacoesNormais(true);
    const bool resolvido = montado && s.ResolveEquacoesNormais();
    const bool calculado = resolvido && s.CalculaEstatisticas() && std::isfinite(s.R) && !ErroMatematico;
    ::LimpaErroMatematico();
    const bool inferencial = s.ModalidadeDoSistema() == 0;
    // The search skips these fits; a model of one stored before, typed by hand or left by the sanitation would
    // write a report of an R of 1, residuals of 0 and intervals without width.
    const bool confundido = calculado && inferencial && s.DependenteConfundeValores();
    const bool semResiduos = calculado && inferencial && !confundido && s.AjusteSemResiduos();
    if (calculado && !confundido && !semResiduos) {
        // The report and the residual tables read these figures, so they are computed for the
        // final sample before the items are prepared.
        s.CalculaResiduos();
        relatorio::PreparaItensDoRelatorio(uint8_t(s.ModalidadeDoSistema()));
        return true;
    }
    MensagemDaPesquisa m;
    m.Tipo = 2;
    m.Botoes = {{QStringLiteral(" OK, entendido "), 1}};
    const int retiradas = antes - s.NumeroDeAmostragens;
    const QString textoDasRetiradas = retiradas == 1
                                          ? QStringLiteral("1 elemento da amostra")
                                          : QString::number(retiradas) + QStringLiteral(" elementos da amostra");
    // The causes go from the specific to the general, and the first that applies is the one shown.
    // The later ones would also hold in several cases but would tell the user less.
    if (confundido) {
        m.Titulo = QStringLiteral(" A transformação da variável dependente do modelo selecionado confunde valores da "
                                  "amostra. ");
        m.Campos = {s.NomeDaVariavel(1)};
        m.Texto = MensagemDependenteConfundido();
    } else if (semResiduos) {
        m.Titulo = QStringLiteral(" O modelo selecionado ajusta a amostra sem resíduos. ");
        m.Texto = MensagemAjusteSemResiduos();
        if (sanear && retiradas > 0)
            m.Texto += QStringLiteral("\r\n\r\nO saneamento automático retirou ") + textoDasRetiradas +
                       QStringLiteral(", o que pode ter deixado o modelo sem resíduos.");
    } else if (inferencial && s.DependenteConstante()) {
        // Checked before the solver's failure, so that a dependent variable without variation is
        // named as the cause instead of the regressors.
        m.Titulo = QStringLiteral(" A variável dependente é constante. ");
        m.Campos = {s.NomeDaVariavel(1)};
        m.Texto = MensagemDependenteConstante();
    } else if (montado && !resolvido) {
        // The pivot test of the solver: a regressor repeats what the constant and the others already say.
        m.Titulo = QStringLiteral(" As variáveis independentes do modelo selecionado são linearmente dependentes. ");
        m.Texto = MensagemRegressoresDependentes();
        if (sanear && retiradas > 0)
            m.Texto += QStringLiteral("\r\n\r\nO saneamento automático retirou ") + textoDasRetiradas +
                       QStringLiteral(", o que pode ter tornado constante alguma variável.");
    } else if (sanear && retiradas > 0) {
        m.Titulo = QStringLiteral(" Ocorreu uma falha no processo de saneamento amostral automático. ");
        m.Texto = QStringLiteral(
            "O saneamento automático retirou [xx_CAMPO_xx] e, sem eles, não foi possível calcular o modelo "
            "selecionado.\r\n\r\nDesligue o saneamento automático ou escolha outro modelo.");
        // Fills the placeholder in the text above with "1 elemento da amostra" or the plural form.
        m.Campos = {textoDasRetiradas};
    } else {
        m.Titulo = QStringLiteral(" Ocorreu um erro matemático no processo de cálculos estatísticos do modelo "
                                  "selecionado. ");
        m.Texto = QStringLiteral("Verifique os valores da amostra ou selecione outro modelo.");
    }
    mensagem(p, m);
    return false;
}

// Takes the search to its outcome: cancelled, a model selected, or a return to the property's
// data. The descriptive mode has a single model and needs no window.
int MostraResultados(TPesquisa& p, TSistema& s, bool sanear, int metodo, long double parametro,
                     const tOpcoesDeDetalhe& o, const JanelaDeMelhoresModelos& janela) {
    if (!p.Grade || !p.Sistema || !p.Grade->TemColunasUsadas() || !p.Grade->TemLinhasUsadas() || p.NumeroDeModelos == 0)
        return mmCancelar;
    int resultado = mmCancelar;
    if (s.ModalidadeDoSistema() == 1) {
        p.Estado().ModeloSelecionado = 1;
        p.AplicaModelo(p.Modelos[0].Codigos);
        if (sanear) {
            GuardaEstatisticasDoModelo(p, s, 1, o.Estatistica);
            s.SaneiaAmostra(metodo, parametro);
        } else {
            // SaneiaAmostra starts by clearing the old sanitation itself; without it the clearing
            // has to be done here.
            p.Sistema->LimpaSaneamento();
        }
        if (s.MontaEquacoesNormais(true) && s.ResolveEquacoesNormais()) s.CalculaEstatisticas();
        ::LimpaErroMatematico();
        relatorio::PreparaItensDoRelatorio(1);
        resultado = mmSelecionar;
    } else {
        // A reference to the stored state, so the default of 1 is also saved there.
        uint16_t& selecionado = p.Estado().ModeloSelecionado;
        if (selecionado == 0) selecionado = 1;
        DetalhaModelos(p, s, o, true, false);
        TGradeDeDetalhesDaPesquisa* g = GradeDeDetalhesDe(p);
        // The row of headings counts too, so fewer than two rows means that no model could be
        // detailed.
        if (!g || g->RowCount() < 2) {
            MensagemDaPesquisa m;
            m.Tipo = 0;
            m.Texto = QStringLiteral(
                "Não foram encontrados modelos válidos nesta pesquisa.\r\n\r\nVerifique se a variável dependente "
                "está selecionada corretamente ou se há dados em branco na amostra ou no objeto sob "
                "avaliação.\r\nSe tudo parecer correto com os dados, experimente outra pesquisa.");
            m.Botoes = {{QStringLiteral("OK"), 1}};
            mensagem(p, m);
            resultado = mmCancelar;
        } else {
            // The row of the model selected last, wherever the detailing left it.
            int linha = g->LinhaDaPosicao(selecionado);
            if (linha == 0) linha = 1;
            int posicao = g->PosicaoDaLinha(linha);
            // Without a window function nobody can choose, which counts as a cancellation.
            resultado = janela ? janela(linha, posicao) : mmCancelar;
            // The window details the models again when the user picks another estimate: the choice is made for the
            // one it shows at its close.
            const TGradeDeDetalhesDaPesquisa* mostrada = GradeDeDetalhesDe(p);
            const int estatistica = mostrada ? mostrada->Estatistica : o.Estatistica;
            // A model that cannot be used does not end the work: the result sends the user back to
            // the property's data instead of reporting a selection.
            if (resultado == mmSelecionar && !SelecionaModelo(p, s, posicao, sanear, metodo, parametro, estatistica))
                resultado = mmAlterarAvaliando;
        }
    }
    // Detailing and selection may have changed the rows and variables in use, so their states are
    // read again, even after a cancellation in the window.
    s.LevantaStatusDasVariaveis();
    return resultado;
}

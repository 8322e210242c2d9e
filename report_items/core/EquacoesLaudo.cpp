/*
 * Writes regression equations as formatted text and probes the model behind them. A transformation
 * code selects the text placed around a variable, regressores lists the terms that take part, and
 * Escritor writes each piece with its font, superscript state and, where asked, its width. The
 * equation writers set a hanging indent from the width of the left-hand side, write the right-hand
 * side, end the paragraph and clear the indent on the next one. The remaining functions read data
 * ranges, estimate with one value changed, judge whether a variable raises or lowers the estimate,
 * and count characteristics left blank. The estimates report failure through the shared
 * ErroMatematico, which has to be read before the next estimate resets it.
 */
#include "report_items/core/EquacoesLaudo.h"

#include "base/core/OpcoesRelatorio.h"
#include "base/core/QvBase.h"
#include "regression/core/BlocoDaPesquisa.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Transformacoes.h"
#include "spreadsheet/core/Avaliando.h"

#include <cmath>

namespace {

// This mark is two characters long and the closing one is a single character, hence the skip by
// size() after the first and by 1 after the second.
const QString AbreSobrescrito = QStringLiteral("\u00AF\u00A8");
const QString FechaSobrescrito = QStringLiteral("\u00AC");

// One row per transformation code, so the order of the rows is their meaning. The direct pair goes
// around a variable; the inverse pair goes around the right-hand side when the left shows the bare
// variable. For code 2, "Ln(Y) = ..." becomes "[Y] = EXP{ ... }". The strings are read as UTF-8.
struct Pecas {
    const char* prefixo;
    const char* sufixo;
    const char* prefixoInverso;
    const char* sufixoInverso;
};
// "¯¨" opens and "¬" closes a superscript.
const Pecas pecas[15] = {
    {"0", "", "0", ""},
    {"", "", "", ""},
    {"Ln(", ")", "EXP{ ", " }"},
    {"e\u00AF\u00A8", "\u00AC", "Ln{", " }"},
    {"", "\u00AF\u00A82\u00AC", "{", " }\u00AF\u00A81/2\u00AC"},
    {"", "\u00AF\u00A81/2\u00AC", "{", " }\u00AF\u00A82 \u00AC"},
    {"", "\u00AF\u00A83\u00AC", "{", " }\u00AF\u00A81/3 \u00AC"},
    {"", "\u00AF\u00A81/3\u00AC", "{", " }\u00AF\u00A83 \u00AC"},
    {"1/", "", "1/{", " }"},
    {"1/Ln(", ")", "EXP{ 1/( ", " ) }"},
    {"e\u00AF\u00A8-", "\u00AC", "Ln{ 1/( ", " ) }"},
    {"1/", "\u00AF\u00A82\u00AC", "1/{", " }\u00AF\u00A81/2 \u00AC"},
    {"1/", "\u00AF\u00A81/2\u00AC", "1/{", " }\u00AF\u00A82\u00AC"},
    {"1/", "\u00AF\u00A83\u00AC", "1/{", " }\u00AF\u00A81/3 \u00AC"},
    {"1/", "\u00AF\u00A81/3\u00AC", "1/{", " }\u00AF\u00A83\u00AC"},
};

// Codes above 14 leave the text as it was given.
void peca(uint8_t codigo, const char* Pecas::*qual, QString& texto) {
    // The member pointer picks the column of the table, so the four public functions share this
    // one bounds check.
    if (codigo <= 14) texto = QString::fromUtf8(pecas[codigo].*qual);
}

int colunaDependenteDaPesquisa(const tContextoDosItens& Contexto) {
    const auto& f = Contexto.ColunaDependenteDaPesquisa;
    // A function supplied by the context takes precedence over the grid's own dependent column.
    // Without a function, a system and a grid the answer is 0, which nomeDaColuna turns into an
    // empty name.
    if (f) return f();
    TSistema* s = Contexto.Estado.Sistema();
    return s && s->Grade ? s->Grade->ColunaDaVariavelDependente() : 0;
}

QString nomeDaColuna(const tContextoDosItens& Contexto, int coluna) {
    TSistema* s = Contexto.Estado.Sistema();
    return s && s->Grade && coluna > 0 ? s->Grade->NomeDaVariavel(coluna) : QString();
}

// Superscript is not among the attributes set here; Escritor keeps that state itself.
void aplica(TEditorLaudo* e, const tRegistroFonte& f) {
    e->DefineNomeFonte(NomeDoRegistro(f));
    e->DefineCorTexto(f.Cor);
    e->DefineCorFundo(f.CorDeFundo);
    e->DefineTamanhoFonte(f.Tamanho);
    e->DefineEstilo(f.Estilo);
}

// Writes the equation's pieces and measures them where the left-hand side needs it.
class Escritor {
public:
    // The item is dereferenced at once, so callers check both it and its editor before building an
    // Escritor.
    Escritor(tItemLaudo* item) : item(item), e(item->Editor) {}
    void formato(bool destacado) {
        aplica(e, destacado ? item->FormatoDestaques : item->FormatoDoCorpo);
        // The superscript flag is written again with each change of format, so a name that changes
        // font inside an open exponent stays raised.
        e->DefineSobrescrito(sobrescrito);
    }
    void escreve(const QString& t) {
        // Widths are added up just while medindo is on, and before the text goes in, using the
        // attributes in force for this piece.
        if (medindo) largura += item->LarguraTextoAtual(t);
        e->Escreve(t);
    }
    // Takes numbers and pieces that still hold both superscript marks, and hands them to the item;
    // escreve gets pieces already split at their marks and goes straight to the editor.
    void texto(const QString& t) {
        if (medindo) largura += item->LarguraTextoAtual(t);
        item->EscreveTexto(t);
    }
    void sobe(bool sim) {
        sobrescrito = sim;
        e->DefineSobrescrito(sim);
    }

    // A variable with its transformation: the prefix, the variable and the suffix, superscripts as marked.
    void termo(const QString& prefixo, const QString& suffixo, const QString& variavel, bool comColchetes,
               bool destacaNome, bool destacaOperador) {
        formato(destacaOperador);
        // There are three cases: both marks in the prefix, an opening mark alone, or none. With
        // code 3 the prefix "e¯¨" writes "e" and leaves superscript on, so the variable becomes
        // the exponent and the suffix has to close it.
        if (prefixo.contains(AbreSobrescrito) && prefixo.contains(FechaSobrescrito)) {
            texto(prefixo);
        } else if (prefixo.contains(AbreSobrescrito)) {
            escreve(prefixo.left(prefixo.indexOf(AbreSobrescrito)));
            sobe(true);
            escreve(prefixo.mid(prefixo.indexOf(AbreSobrescrito) + AbreSobrescrito.size()));
        } else {
            sobe(false);
            escreve(prefixo);
        }
        if (comColchetes) escreve(QStringLiteral("["));
        formato(destacaNome);
        escreve(variavel);
        formato(destacaOperador);
        QString s = suffixo;
        // The bracket joins the front of the suffix so that it comes before a closing mark and is
        // raised together with the name.
        if (comColchetes) s.prepend(QLatin1Char(']'));
        if (s.contains(AbreSobrescrito) && s.contains(FechaSobrescrito)) {
            texto(s);
        } else if (s.contains(FechaSobrescrito)) {
            // For code 3 with brackets the suffix is "]¬": the "]" and a space are written raised,
            // then the text returns to the baseline for what follows the mark.
            const qsizetype f = s.indexOf(FechaSobrescrito);
            escreve(s.left(f));
            escreve(QStringLiteral(" "));
            sobe(false);
            escreve(s.mid(f + 1));
        } else {
            escreve(s);
        }
        // Whichever branch ran, the next term starts on the baseline.
        sobe(false);
    }

    tItemLaudo* item;
    TEditorLaudo* e;
    bool medindo = false;
    int largura = 0;
    bool sobrescrito = false;
};

// The regressors of a model record: position, grid column, code and coefficient index.
struct Regressor {
    int posicao;
    int coluna;
    // Never 0 in this list, because regressores skips that code.
    uint8_t codigo;
    int indice; // 1 for b1, ...
};

// The record can be read in two ways. By model position, position 1 is the dependent variable and
// the regressors start at 2; by grid column, the dependent variable sits at its own column and is
// skipped there. The caller must choose the way the record was filled, or names and codes will not
// belong together.
std::vector<Regressor> regressores(const tContextoDosItens& Contexto, const tRegistroModelo& m, bool posicoesDoModelo) {
    std::vector<Regressor> r;
    TSistema* s = Contexto.Estado.Sistema();
    if (posicoesDoModelo) {
        for (int p = 2; p <= m.Posicoes(); ++p) {
            if (m.Codigo(p) == 0) continue;
            // The coefficient index counts the terms kept, not the positions. With codes 2, 0 and
            // 4 at positions 2, 3 and 4, position 2 gets b1 and position 4 gets b2. Without a
            // system the column is 0 and the name comes out empty.
            r.push_back({p, s ? s->ColunaDaVariavel(p) : 0, m.Codigo(p), int(r.size()) + 1});
        }
    } else {
        const int dependente = colunaDependenteDaPesquisa(Contexto);
        for (int c = 1; c <= m.Posicoes(); ++c) {
            if (c == dependente || m.Codigo(c) == 0) continue;
            r.push_back({c, c, m.Codigo(c), int(r.size()) + 1});
        }
    }
    return r;
}

QString numero(tItemLaudo* item, long double v, int digitos, int decimais, bool completa, bool milhar, bool semLimite,
               bool semNotacao) {
    QString t;
    // The thousands flag comes before the completion flag in this call, the reverse of their order
    // in numero; both are bool, so a swap would compile unnoticed.
    item->FormataNumeroComOpcoes(v, digitos, decimais, milhar, completa, semLimite, semNotacao, t);
    return t.trimmed();
}

// Turns a product by a reciprocal into a quotient: "×1/" followed by "[V]" reads "/[V]", and
// "×1/Ln(" reads "/Ln(". Prefixes without "1/" keep their multiplication sign.
QString trocaDivisao(const QString& t) {
    QString r = t;
    return r.replace(QStringLiteral("\u00D71/"), QStringLiteral("/"));
}

} // namespace

void PrefixoTransformacao(uint8_t Codigo, QString& Texto) { peca(Codigo, &Pecas::prefixo, Texto); }
void SufixoTransformacao(uint8_t Codigo, QString& Texto) { peca(Codigo, &Pecas::sufixo, Texto); }
void PrefixoTransformacaoInversa(uint8_t Codigo, QString& Texto) { peca(Codigo, &Pecas::prefixoInverso, Texto); }
void SufixoTransformacaoInversa(uint8_t Codigo, QString& Texto) { peca(Codigo, &Pecas::sufixoInverso, Texto); }

tRegistroModelo ModeloDoSistema(const TSistema& Sistema) {
    tRegistroModelo m;
    // Codes go in by model position, with the dependent variable first, so this record suits the
    // reading by position.
    for (int j = 1; j <= Sistema.NumeroDeVariaveis && j <= 200; ++j)
        m.Codigos.push_back(Sistema.Modelo.Transformacoes[j]);
    // The source counts coefficients from 1 and the record from 0, so the first one copied lands
    // in the place of b0.
    for (int i = 1; i <= Sistema.Modelo.Coeficientes.Tamanho; ++i)
        m.Coeficientes.push_back(Sistema.Modelo.Coeficientes[i]);
    return m;
}

tRegistroModelo ModeloDaPesquisa(const RegistroDeModelo& Modelo, int Colunas, int Coeficientes) {
    tRegistroModelo m;
    // Counts above the array limits are cut without an error. The arrays start at 0 while columns
    // and coefficients are counted from 1, hence the -1.
    for (int c = 1; c <= Colunas && c <= MaximoDeColunas; ++c) m.Codigos.push_back(Modelo.Codigos[size_t(c - 1)]);
    for (int d = 1; d <= Coeficientes && d <= MaximoDeCoeficientes; ++d)
        m.Coeficientes.push_back(Modelo.Coeficientes[size_t(d - 1)]);
    return m;
}

// ---- the equation of a variable

void EscreveEquacaoDeVariavel(const tContextoDosItens& Contexto, TEditorLaudo* Editor, const QString& Nome,
                              const QString& Expressao, const tRegistroFonte& FormatoNome,
                              const tRegistroFonte& FormatoExpressao, bool Destaque) {
    if (!Editor) return;
    // The left side "[name] = " is measured in two parts because its fonts may differ. Used as
    // left margin and, negated, as first-line indent, the width lines up wrapped lines under the
    // expression: 900 + 300 twips give 1200 and -1200.
    const int recuo = MedeTextoTwips(Nome, NomeDoRegistro(FormatoNome), FormatoNome.Tamanho, FormatoNome.Estilo) +
                      MedeTextoTwips(QStringLiteral("[ = ]"), NomeDoRegistro(FormatoExpressao),
                                     FormatoExpressao.Tamanho, FormatoExpressao.Estilo);
    Editor->DefineRecuos(recuo, -recuo);
    auto expressao = [&](const QString& t) {
        aplica(Editor, FormatoExpressao);
        Editor->Escreve(t);
    };
    auto nome = [&](const QString& t) {
        // Without Destaque the name keeps the expression's format, which is already in force. The
        // format is put back afterwards, so later text does not inherit the name's look.
        if (Destaque) aplica(Editor, FormatoNome);
        Editor->Escreve(t);
        aplica(Editor, FormatoExpressao);
    };
    expressao(QStringLiteral("["));
    nome(Nome);
    expressao(QStringLiteral("] = "));
    // This particular expression is not printed as it stands but spelled out as the product of the
    // used variables other than the dependent one, such as "[A] × [B]". Without a system or a grid
    // nothing follows the equals sign.
    if (Expressao == FormulaValorHomogeneizadoPadrao) {
        TSistema* s = Contexto.Estado.Sistema();
        const int dependente = s ? s->ColunaDependente : 0;
        bool primeiro = true;
        for (int c = 1; s && s->Grade && c <= s->Grade->UltimaColunaUsada(); ++c) {
            if (!s->Grade->TemVariavel(c) || !s->Grade->VariavelUsada(c) || c == dependente) continue;
            expressao(primeiro ? QStringLiteral("[") : QStringLiteral(" \u00D7 ["));
            primeiro = false;
            nome(s->Grade->NomeDaVariavel(c));
            expressao(QStringLiteral("]"));
        }
    } else if (Destaque) {
        // Names in brackets and runs of digits stand out, each run with the character that ends it; the last
        // character of the expression is written with the names.
        const QString corpo = Expressao.left(Expressao.size() - 1);
        const qsizetype n = corpo.size();
        qsizetype i = 0;
        auto ehNumero = [](QChar c) { return c.isDigit() || c == QLatin1Char(',') || c == QLatin1Char('.'); };
        while (i < n) {
            const QChar c = corpo[i];
            if (c == QLatin1Char('[')) {
                // A bracket with no "]" in corpo takes the rest as the name. That is the normal
                // course when the expression ends in "]", since the last character was set aside:
                // "2*[Area]" writes "2*" as a number run, then "[", then "Area", and the final "]"
                // comes after the loop.
                qsizetype f = corpo.indexOf(QLatin1Char(']'), i + 1);
                expressao(QStringLiteral("["));
                nome(corpo.mid(i + 1, (f < 0 ? n : f) - i - 1));
                if (f >= 0) expressao(QStringLiteral("]"));
                i = f < 0 ? n : f + 1;
            } else if (ehNumero(c)) {
                qsizetype f = i;
                while (f < n && ehNumero(corpo[f])) ++f;
                // One more character is taken with the digits, limited to the end of corpo.
                const qsizetype ate = std::min(f + 1, n);
                nome(corpo.mid(i, ate - i));
                i = ate;
            } else {
                expressao(QString(c));
                ++i;
            }
        }
        if (!Expressao.isEmpty()) nome(Expressao.right(1));
    } else {
        expressao(Expressao);
    }
    aplica(Editor, FormatoExpressao);
    Editor->Escreve(QStringLiteral("\r"));
    // The "\r" has already moved the cursor to a new paragraph that inherited the hanging indent,
    // so this clears the new one and leaves the equation's own in place.
    Editor->DefineRecuos(0, 0);
}

// ---- the linear form

void EscreveEquacaoRegressao(int RecuoExtra, tItemLaudo* Item, const tRegistroModelo& Modelo, long double Constante,
                             int Digitos, int Decimais, bool CompletaDecimais, bool Milhar, bool SemLimiteDecimais,
                             bool SemNotacaoCientifica, const tOpcoesEquacao& F) {
    if (!Item || !Item->Editor) return;
    Escritor w(Item);
    TEditorLaudo* e = Item->Editor;
    const int dependente = colunaDependenteDaPesquisa(Item->Contexto);
    // The dependent variable's code is at position 1 when the record is read by model position,
    // and at its grid column otherwise. F7 makes the same choice for the regressors below.
    const uint8_t codigoDep = F.F7 ? Modelo.Codigo(1) : Modelo.Codigo(dependente);
    const QString nomeDep = nomeDaColuna(Item->Contexto, dependente);

    w.formato(false);
    e->DefineAlinhamento(0);
    int largura = 0;
    // F1 leaves the variable bare on the left and moves the inverse transformation to the right.
    // For code 2 with F2 the result is "[Y] = EXP{ ... }"; without F1 it is "Ln(Y) = ...", and the
    // right side stays as the linear sum.
    if (F.F1) {
        w.escreve(QStringLiteral("["));
        w.formato(F.F4);
        w.escreve(F.F2 ? QStringLiteral("Y") : nomeDep);
        w.formato(false);
        w.escreve(QStringLiteral("]"));
        largura = Item->LarguraTextoAtual(QStringLiteral("[]")) +
                  Item->LarguraTextoAtual(F.F2 ? QStringLiteral("Y") : nomeDep);
    } else {
        QString pre, suf;
        PrefixoTransformacao(codigoDep, pre);
        SufixoTransformacao(codigoDep, suf);
        w.medindo = true;
        // The measured width starts from RecuoExtra, so the hanging indent includes it along with
        // the transformed variable.
        w.largura = RecuoExtra;
        w.termo(pre, suf, F.F2 ? QStringLiteral("Y") : nomeDep, !F.F2, F.F4, false);
        w.medindo = false;
        largura = w.largura;
    }
    w.formato(false);
    w.escreve(QStringLiteral(" = "));
    largura += Item->LarguraTextoAtual(QStringLiteral(" = "));
    // Set once the left side and the equals sign have been counted, so wrapped terms line up after
    // the sign.
    e->DefineRecuos(largura, -largura);

    w.formato(F.F6);
    // Opens the inverse transformation, such as "EXP{ "; the matching suffix is written after the
    // last term with the same code.
    if (F.F1) {
        QString inv;
        PrefixoTransformacaoInversa(codigoDep, inv);
        w.texto(inv);
    }
    // The symbol's sign and the value the symbol list gives for b0 both come from b0 with the estimate's
    // constant, so that the reader who puts the listed value in place of the symbol gets the number written.
    const long double b0 = Modelo.Coeficiente(0) + Constante;
    w.formato(F.F5);
    // A symbol needs its minus written out, while a number goes to numero with its sign. With a
    // coefficient of 1.5 and a constant of -2, b0 is -0.5 and the symbol reads "-b0".
    if (F.F3)
        w.escreve(b0 > 0 ? QStringLiteral("b0") : QStringLiteral("-b0"));
    else
        w.texto(numero(Item, b0, Digitos, Decimais, CompletaDecimais, Milhar, SemLimiteDecimais, SemNotacaoCientifica));
    for (const Regressor& r : regressores(Item->Contexto, Modelo, F.F7)) {
        const long double b = Modelo.Coeficiente(r.indice);
        w.formato(F.F5);
        // The sign is written here as the operator between terms, so the number that follows uses
        // the absolute value: -0.3 gives " -" and then 0.3.
        w.escreve(b > 0 ? QStringLiteral(" +") : QStringLiteral(" -"));
        if (F.F3)
            w.escreve(QStringLiteral(" b") + QString::number(r.indice));
        else
            w.texto(numero(Item, std::fabs(b), Digitos, Decimais, CompletaDecimais, Milhar, SemLimiteDecimais,
                           SemNotacaoCientifica));
        QString pre, suf;
        PrefixoTransformacao(r.codigo, pre);
        SufixoTransformacao(r.codigo, suf);
        // The multiplication sign is joined to the prefix before trocaDivisao looks at it. For
        // code 8 with F2, b1 = 0.5 gives " +", "0.5", "/" and "V1".
        w.termo(trocaDivisao(QStringLiteral("\u00D7") + pre), suf,
                F.F2 ? QStringLiteral("V") + QString::number(r.indice) : nomeDaColuna(Item->Contexto, r.coluna), !F.F2,
                F.F4, F.F6);
    }
    w.formato(F.F6);
    if (F.F1) {
        QString inv;
        SufixoTransformacaoInversa(codigoDep, inv);
        w.texto(inv);
    }
    e->Escreve(QStringLiteral(" \r"));
    // Acts on the paragraph opened by the "\r" above; the equation keeps its indent.
    e->DefineRecuos(0, 0);
}

void EscreveEquacaoRegressaoPadrao(int RecuoExtra, tItemLaudo* Item, const tRegistroModelo& Modelo,
                                   const tOpcoesEquacao& F) {
    // Checked here as well because the options are read through the item before the other function
    // can test it.
    if (!Item) return;
    const tOpcoesRelatorio& o = Item->Contexto.Estado.OpcoesRelatorio;
    // Zero is the constant, so b0 is the model's own, and thousands separators are on; the
    // remaining number settings come from the report options.
    EscreveEquacaoRegressao(RecuoExtra, Item, Modelo, 0, o.NumDigitos, o.NumDecimais, o.CompletarDecimais, true,
                            o.NaoLimitarDecimais, o.NaoLimitarMantissa, F);
}

// ---- the multiplicative form

void EscreveEquacaoRegressaoExponencial(int32_t, tItemLaudo* Item, const tRegistroModelo& Modelo, long double Constante,
                                        int Digitos, int Decimais, bool CompletaDecimais, bool Milhar,
                                        bool SemLimiteDecimais, bool SemNotacaoCientifica,
                                        const tOpcoesExponencial& G) {
    if (!Item || !Item->Editor) return;
    Escritor w(Item);
    TEditorLaudo* e = Item->Editor;
    const QString nomeDep = nomeDaColuna(Item->Contexto, colunaDependenteDaPesquisa(Item->Contexto));
    Item->AplicaFonteCorpo(true);
    e->DefineAlinhamento(0);
    w.escreve(QStringLiteral("["));
    w.formato(G.G3);
    w.escreve(G.G1 ? QStringLiteral("Y") : nomeDep);
    w.formato(false);
    w.escreve(QStringLiteral("]"));
    w.escreve(QStringLiteral(" = "));
    const int recuo = Item->LarguraTextoAtual(QStringLiteral("[]")) +
                      Item->LarguraTextoAtual(G.G1 ? QStringLiteral("Y") : nomeDep) +
                      Item->LarguraTextoAtual(QStringLiteral("  =  "));
    e->DefineRecuos(recuo, -recuo);

    // Signs are counted over the regressors the terms are written from, so the braces and the quotient
    // match what is written. The constant term is the factor e^(b0 + constant): it goes to the numerator or to
    // the denominator by the sign of that exponent, not of b0 alone, and only an exponent of 0 (a factor of 1)
    // leaves it out.
    const std::vector<Regressor> regs = regressores(Item->Contexto, Modelo, true);
    const long double b0 = Modelo.Coeficiente(0) + Constante;
    int positivos = 0, negativos = 0;
    // A zero coefficient counts as positive here, and the test inside fatores places it on the
    // same side. The two must agree, or a side could be announced and left without factors.
    for (const Regressor& r : regs) (Modelo.Coeficiente(r.indice) < 0 ? negativos : positivos)++;
    // With b0 = 2, b1 = 0.5 and b2 = -0.3 both sides exist, and in symbols the result is "{Exp(
    // b0) × Exp( b1×V1) } ÷ {Exp( b2×V2) }".
    const bool numerador = positivos > 0 || b0 > 0;
    const bool denominador = negativos > 0 || b0 < 0;
    w.formato(G.G5);
    if (!numerador)
        w.escreve(QStringLiteral("1/"));
    else if (denominador)
        w.escreve(QStringLiteral("{"));

    if (G.G6) {
        // Writes one side of the quotient: true for the factors with positive exponents, false for
        // those with negative ones.
        auto fatores = [&](bool positivo) {
            bool primeiro = true;
            auto separa = [&] {
                w.formato(G.G5);
                // The multiplication sign precedes each factor but the first, so it does not
                // matter whether the constant or a regressor opens the side.
                if (!primeiro) w.escreve(QStringLiteral(" \u00D7 "));
                primeiro = false;
            };
            if (positivo ? b0 > 0 : b0 < 0) {
                separa();
                // The symbol stands for the listed |b0 + constant|, so it is written as the power it is.
                if (G.G2) {
                    w.escreve(QStringLiteral("Exp("));
                    w.formato(G.G4);
                    w.escreve(QStringLiteral(" b0"));
                    w.formato(G.G5);
                    w.escreve(QStringLiteral(")"));
                } else {
                    w.formato(G.G4);
                    // As a number, the constant is worked out as a plain factor. An exponent of
                    // -0.7 puts e^0.7, about 2.01, in the denominator.
                    w.texto(numero(Item, std::exp(std::fabs(b0)), Digitos, Decimais, CompletaDecimais, Milhar,
                                   SemLimiteDecimais, SemNotacaoCientifica));
                }
            }
            for (const Regressor& r : regs) {
                const long double b = Modelo.Coeficiente(r.indice);
                // Skips the terms of the other side: negative coefficients when writing the
                // numerator, the rest when writing the denominator.
                if ((b < 0) == positivo) continue;
                separa();
                w.escreve(QStringLiteral("Exp("));
                w.formato(G.G4);
                if (G.G2)
                    w.escreve(QStringLiteral(" b") + QString::number(r.indice));
                else
                    w.texto(numero(Item, std::fabs(b), Digitos, Decimais, CompletaDecimais, Milhar, SemLimiteDecimais,
                                   SemNotacaoCientifica));
                QString pre, suf;
                PrefixoTransformacao(r.codigo, pre);
                SufixoTransformacao(r.codigo, suf);
                w.termo(trocaDivisao(QStringLiteral("\u00D7") + pre), suf,
                        G.G1 ? QStringLiteral("V") + QString::number(r.indice) : nomeDaColuna(Item->Contexto, r.coluna),
                        !G.G1, G.G3, G.G5);
                w.formato(G.G5);
                w.escreve(QStringLiteral(")"));
            }
            w.escreve(QStringLiteral(" "));
        };
        if (numerador) fatores(true);
        if (denominador) {
            w.formato(G.G5);
            // The brace opened before the numerator is closed here. When no numerator was written,
            // "1/" already stands before the " {".
            if (numerador) w.escreve(QStringLiteral("} \u00F7"));
            w.escreve(QStringLiteral(" {"));
            fatores(false);
        }
        Item->AplicaFonteCorpo(false);
        e->Escreve(denominador ? QStringLiteral("} \r") : QStringLiteral(" \r"));
        e->DefineRecuos(0, 0);
    }
}

// ---- probes of the model

long double AvaliaComRegressor(const tContextoDosItens& Contexto, tValoresDoAvaliando ValoresDoAvaliando, int Posicao,
                               long double Valor) {
    TSistema* s = Contexto.Estado.Sistema();
    if (!s || Posicao < 1 || Posicao > MaximoDeColunas) return 0;
    // Reset before the estimate so that a caller can tell from ErroMatematico whether this call
    // failed. The early return above leaves the flag as it was.
    ErroMatematico = 0;
    // The values arrive by value, so the caller's set keeps its original number. Positions count
    // from 1 and the array from 0.
    ValoresDoAvaliando[size_t(Posicao - 1)] = Valor;
    return s->EstimativaDosValores(ValoresDoAvaliando.data());
}

long double MinimoDaVariavel(const tContextoDosItens& Contexto, int Coluna) {
    TSistema* s = Contexto.Estado.Sistema();
    // Dados is indexed with the variable first, so its Linhas is the limit for Coluna.
    if (!s || Coluna < 1 || Coluna > s->Dados.Linhas) return 0;
    long double m = 0;
    for (int i = 1; i <= s->NumeroDeAmostragens; ++i) {
        const long double v = s->Dados(Coluna, s->LinhasUsadas[i]);
        // The first sample seeds the result, because starting from 0 would give a wrong minimum
        // for data that are all positive. Just the rows listed in LinhasUsadas count, and with no
        // samples the answer is 0.
        if (i == 1 || v < m) m = v;
    }
    return m;
}

long double MaximoDaVariavel(const tContextoDosItens& Contexto, int Coluna) {
    TSistema* s = Contexto.Estado.Sistema();
    if (!s || Coluna < 1 || Coluna > s->Dados.Linhas) return 0;
    long double m = 0;
    for (int i = 1; i <= s->NumeroDeAmostragens; ++i) {
        const long double v = s->Dados(Coluna, s->LinhasUsadas[i]);
        // Seeded in the same way, as a column of negative values would otherwise report 0 for its
        // maximum.
        if (i == 1 || v > m) m = v;
    }
    return m;
}

// The tolerance is absolute and inclusive: with 0.5, a difference of exactly 0.5 passes. A NaN on
// either side gives false.
bool DentroDaTolerancia(long double Tolerancia, long double A, long double B) { return std::fabs(B - A) <= Tolerancia; }

// Gives 1 when the estimate rises with the variable, 2 when it falls and 0 when no direction can
// be told, including for a column that is not a regressor.
int TendenciaDaVariavel(const tContextoDosItens& Contexto, int Coluna) {
    TSistema* s = Contexto.Estado.Sistema();
    if (!s || !s->ExtremosDasColunas || Coluna < 1 || Coluna > int(s->ExtremosDasColunas->size())) return 0;
    const int k = s->NumeroDeVariaveis;
    // The regressors at the middle of their ranges; the probes below move one of them.
    tValoresDoAvaliando meioDasFaixas{};
    std::vector<long double> meios;
    s->PontosMediosDosExtremos(meios);
    // Starts at 2 because position 1 belongs to the dependent variable; its slot stays 0.
    for (int j = 2; j <= k && j <= MaximoDeColunas; ++j) meioDasFaixas[size_t(j - 1)] = meios[size_t(j - 1)];
    // Remains 0 when the column is not among the model's regressors, which makes each probe answer
    // 0.
    int posicao = 0;
    for (int j = 2; j <= k && !posicao; ++j)
        if (s->ColunaDaVariavel(j) == Coluna) posicao = j;
    const tExtremosColuna& ex = (*s->ExtremosDasColunas)[size_t(Coluna - 1)];
    const long double mn = ex.MinimoOriginal, mx = ex.MaximoOriginal;
    const long double meio = (mn + mx) / 2, h = (mn + mx) / 10;

    // The sign of the change per unit between two points; 0 when the estimate does not change or fails.
    bool falhou = false;
    auto sinal = [&](long double a, long double b) -> int {
        if (!posicao || a == b) return 0;
        const long double fa = AvaliaComRegressor(Contexto, meioDasFaixas, posicao, a);
        // The error is read straight after each estimate, since the next one clears it. A result
        // equal to ValorGrande is also taken as a failure.
        const bool erroA = ErroMatematico != 0 || fa == ValorGrande;
        const long double fb = AvaliaComRegressor(Contexto, meioDasFaixas, posicao, b);
        const bool erroB = ErroMatematico != 0 || fb == ValorGrande;
        if (erroA || erroB || !std::isfinite(fa) || !std::isfinite(fb)) {
            falhou = true;
            return 0;
        }
        if (fa == fb) return 0;
        // Dividing by b - a keeps the sign right when the second point lies below the first: from
        // 5 to 4, with estimates of 10 and 8, -2 / -1 = 2 means rising.
        const long double d = (fb - fa) / (b - a);
        return d > 0 ? 1 : -1;
    };
    // The two ends of the range decide first. When they show no difference or fail, a step up from
    // the middle is tried, and after that three more pairs vote.
    int soma = sinal(mn, mx);
    if (soma == 0) soma = sinal(meio, meio + h);
    if (soma == 0) {
        for (const auto& par : {std::pair{meio, meio - h}, std::pair{mn, mn + h}, std::pair{mx, mx - h}}) {
            falhou = false;
            const int v = sinal(par.first, par.second);
            // A failed pair discards the votes gathered so far, and the pairs after it still
            // count. Without failures, votes of 1, 1 and -1 add up to 1, a rising trend.
            if (falhou)
                soma = 0;
            else
                soma += v;
        }
    }
    // Cleared so that a failed probe is not taken by later code for an error of its own.
    ErroMatematico = 0;
    return soma > 0 ? 1 : soma < 0 ? 2 : 0;
}

int ContaCaracteristicasNaoInformadas(const tContextoDosItens& Contexto) {
    TSistema* s = Contexto.Estado.Sistema();
    if (!s || !s->Grade) return 0;
    int n = 0;
    for (const QString& linha : Contexto.Avaliando.CaracteristicasDoAvaliando) {
        const qsizetype sep = linha.indexOf(SeparadorNomeValor);
        // A line holds a name, the separator and a value, so one that ends in the separator has no
        // value. Lines without a separator are passed over.
        if (sep < 0 || !linha.endsWith(SeparadorNomeValor)) continue;
        const QString nome = linha.left(sep);
        for (int c = 1; c <= s->Grade->UltimaColunaUsada(); ++c) {
            if (s->Grade->TemVariavel(c) && s->Grade->NomeDaVariavel(c) == nome) {
                // The search stops at the first column with this name, used or not, so a line adds
                // at most 1 and blank values of unused variables are not counted.
                if (s->Grade->VariavelUsada(c)) ++n;
                break;
            }
        }
    }
    return n;
}

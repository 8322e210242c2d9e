#include "regression/core/ObjetoAvaliando.h"

#include "base/core/Conversoes.h"
#include "spreadsheet/core/Qv_Variaveis.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <algorithm>
#include <cmath>

QString Artigo(int Indice) { return Indice != 0 ? QStringLiteral("a") : QStringLiteral("o"); }

QString RotuloDoMultiplicador(const tDescricaoDoAvaliando& d) {
    if (d.NomeDoMultiplicador.isEmpty()) return QStringLiteral("Valor da característica multiplicativa");
    QString t = "Valor d" + Artigo(d.GeneroDoMultiplicador) + " " + d.NomeDoMultiplicador;
    if (!d.NomeDoObjeto.isEmpty()) t += " d" + Artigo(d.GeneroDoObjeto) + " " + d.NomeDoObjeto;
    if (!d.UnidadeDoMultiplicador.isEmpty()) t += " (em " + d.UnidadeDoMultiplicador + ")";
    return t;
}

QString FraseDoAvaliando(const tDescricaoDoAvaliando& d, const QString& D, int Decimais) {
    if (D.isEmpty()) return QString();
    const QString& O = d.NomeDoObjeto;
    QString P = O.isEmpty() ? QStringLiteral("do bem") : "d" + Artigo(d.GeneroDoObjeto) + " " + O;
    QString s = QStringLiteral("Os cálculos estatísticos fornecerão ") + D + " " + P + ".  ";
    if (!d.UnidadeDaDependente.isEmpty())
        s += D + " foi informado em " + d.UnidadeDaDependente + ".\r\n";
    else
        s += QStringLiteral("\r\n");
    const QString& M = d.NomeDoMultiplicador;
    if (!M.isEmpty()) {
        QString V;
        if (d.ValorDoMultiplicador != 0)
            RealParaTextoMascara(false, Decimais, V, d.ValorDoMultiplicador);
        else
            V = QStringLiteral("(valor a informar)");
        QString U = d.UnidadeDoMultiplicador.trimmed().isEmpty() ? QStringLiteral(" ") : d.UnidadeDoMultiplicador;
        s += "O " + D + " " + P + QStringLiteral(" será multiplicado por ") + V + U + " d" +
             Artigo(d.GeneroDoMultiplicador) + " " + M + " " + P + ". ";
    }
    const QString& F = d.NomeDoValorFinal;
    if (!F.isEmpty()) {
        s += QStringLiteral("O resultado final será ") + Artigo(d.GeneroDoValorFinal) + " " + F;
        if (!O.isEmpty()) s += " d" + Artigo(d.GeneroDoObjeto) + " " + O;
        s += d.UnidadeDoValorFinal.isEmpty() ? QStringLiteral(".") : ",em " + d.UnidadeDoValorFinal + ".";
    }
    return s;
}

namespace {

bool texto(QString& campo, const QString& novo) {
    QString v = novo.left(255);
    bool mudou = campo != novo;
    campo = v;
    return mudou;
}
bool escolha(int16_t& campo, int16_t novo) {
    bool mudou = campo != novo;
    campo = novo;
    return mudou;
}
} // namespace

bool ArmazenaDescricao(tDescricaoDoAvaliando& Destino, const tDescricaoDoAvaliando& e) {
    bool m = false;
    m |= texto(Destino.NomeDoObjeto, e.NomeDoObjeto);
    m |= texto(Destino.UnidadeDaDependente, e.UnidadeDaDependente);
    m |= texto(Destino.NomeDoMultiplicador, e.NomeDoMultiplicador);
    m |= texto(Destino.UnidadeDoMultiplicador, e.UnidadeDoMultiplicador);
    m |= texto(Destino.NomeDoValorFinal, e.NomeDoValorFinal);
    m |= texto(Destino.UnidadeDoValorFinal, e.UnidadeDoValorFinal);
    m |= escolha(Destino.GeneroDoObjeto, e.GeneroDoObjeto);
    m |= escolha(Destino.PosicaoDaUnidadeDependente, e.PosicaoDaUnidadeDependente);
    m |= escolha(Destino.GeneroDoMultiplicador, e.GeneroDoMultiplicador);
    m |= escolha(Destino.PosicaoDaUnidadeMultiplicador, e.PosicaoDaUnidadeMultiplicador);
    m |= escolha(Destino.GeneroDoValorFinal, e.GeneroDoValorFinal);
    m |= escolha(Destino.PosicaoDaUnidadeValorFinal, e.PosicaoDaUnidadeValorFinal);
    if (std::fabs(static_cast<double>(Destino.ValorDoMultiplicador - e.ValorDoMultiplicador)) > 1e-8) m = true;
    Destino.ValorDoMultiplicador = e.ValorDoMultiplicador;
    return m;
}

void LimpaColunasDoAvaliando(TGridOrvanDados& g) {
    for (int c = 1; c < g.ColCount(); ++c) {
        g.LiberaEditor(c);
        g.AtribuiObjetoColuna(c, nullptr);
        g.DefineCelula(c, 0, QString());
        if (g.RowCount() > 1) g.DefineCelula(c, 1, QString());
    }
}

int MontaGradeDoAvaliando(TGridOrvanDados& a, TGridOrvanDados& g, const QStringList& caracteristicas,
                          bool OcultarNaoUsadas, bool Alfabetica) {
    LimpaColunasDoAvaliando(g);
    g.DefineRowCount(2);
    g.DefineLarguraColuna(0, 10);
    g.DefineCelula(0, 1, QString());
    int ultima = a.UltimaColunaUsada();
    g.DefineColCount(ultima + 1);
    g.DirecaoAvanco = dAvancoHorizontal;
    g.DefineAlturaLinha(1, a.AlturaLinha(1));
    g.DefineUltimaLinhaUsada(1);
    QStringList nomes;
    int dep = a.ColunaDaVariavelDependente();
    for (int c = 1; c <= ultima; ++c) {
        TVariavel* v = a.VariavelDaColuna(c);
        if (!v || c == dep) continue;
        if (OcultarNaoUsadas && !v->Usada) continue;
        nomes << a.Celula(c, 0);
    }
    if (Alfabetica)
        std::stable_sort(nomes.begin(), nomes.end(), [](const QString& x, const QString& y) {
            // Accents do not move a name away from its letter.
            int c = NormalizaTextoDeOpcao(x).compare(NormalizaTextoDeOpcao(y));
            return c != 0 ? c < 0 : x.compare(y, Qt::CaseInsensitive) < 0;
        });
    int d = 0;
    for (const QString& nome : nomes) {
        int origem = IndiceDaVariavelPeloNome(a, nome);
        if (origem < 1) continue;
        ++d;
        const TVariavel* v = a.VariavelDaColuna(origem);
        g.AtribuiAlinhamentoColuna(d, a.AlinhamentoColuna(origem));
        g.AtribuiFonteTitulo(d, a.FonteTitulo(origem));
        g.AtribuiFonteDados(d, a.FonteDados(origem));
        g.AtribuiTipoColuna(d, a.TipoColuna(origem));
        g.AtribuiObjetoColuna(d, std::make_unique<TVariavel>(v->Registro()));
        g.DefineLarguraColuna(d, a.LarguraColuna(origem));
        g.DefineCelula(d, 0, nome);
        QString valor;
        ValorDaLista(&caracteristicas, nome, valor);
        g.DefineCelula(d, 1, valor);
        // The editor follows the variable's kind, with the source column's settings; equations get none.
        if (v->Tipo != tvEquacao)
            g.ConfiguraEditorDaColuna(d, *g.VariavelDaColuna(d));
        else
            g.LiberaEditor(d);
        if (tEditorCelula* fonte = a.EditorColuna(origem); fonte && g.EditorColuna(d)) {
            g.EditorColuna(d)->PontosDeMilhar = fonte->PontosDeMilhar;
            // The property's value is rounded to the sample column's decimals, as a value typed into the sheet is:
            // the estimate reads the value the window shows.
            g.EditorColuna(d)->CasasDecimais = fonte->CasasDecimais;
            g.EditorColuna(d)->CasasMostradas = -1;
            if (v->Tipo == tvQualitativa) g.EditorColuna(d)->Itens = fonte->Itens;
            g.EditorColuna(d)->TipoData = fonte->TipoData;
            g.EditorColuna(d)->AplicaAoControle();
        }
    }
    g.DefineColCount(d + 1);
    g.DefineUltimaColunaUsada(d);
    g.RecalculaEquacoes();
    g.RecalculaEquacoes();
    return d;
}

void ListaDoAvaliando(TGridOrvanDados& g, QStringList& Lista) {
    Lista.clear();
    for (int c = 1; c < g.ColCount(); ++c) {
        if (!g.VariavelDaColuna(c)) continue;
        Lista << g.Celula(c, 0) + SeparadorNomeValor + g.Celula(c, 1);
    }
}

// The grid leaves out the dependent variable, and the one taken as dependent when none is marked changes as columns
// are deleted: a value the user typed for a variable the window did not show is still the user's, and comes back
// when that variable is shown again.
void MantemValoresNaoMostrados(TGridOrvanDados& Amostra, TGridOrvanDados& Avaliando, const QStringList& Antes,
                               QStringList& Lista) {
    for (int c = 1; c <= Amostra.UltimaColunaUsada(); ++c) {
        if (!Amostra.VariavelDaColuna(c)) continue;
        const QString nome = Amostra.Celula(c, 0);
        if (IndiceDaVariavelPeloNome(Avaliando, nome) >= 1) continue;
        QString valor;
        ValorDaLista(&Antes, nome, valor);
        if (!valor.isEmpty()) AtribuiValorNaLista(&Lista, nome, valor);
    }
}

bool ValorDaVariavelDaEquacao(TGridOrvanDados& g, const QStringList& caracteristicas, const QString& Nome,
                              double& Valor) {
    if (g.ObtemValorDaVariavelDaEquacao(Nome, Valor)) return true;
    QString nome = Nome;
    if (nome.startsWith(u'[') && nome.endsWith(u']')) nome = nome.mid(1, nome.size() - 2);
    QString texto;
    ValorDaLista(&caracteristicas, nome, texto);
    texto = texto.trimmed();
    if (texto.isEmpty()) return false;
    long double lido = 0;
    if (!LeNumeroComMilhar(texto, lido)) return false;
    const double v = double(lido);
    if (!std::isfinite(v)) return false;
    Valor = v;
    return true;
}

bool FaltamDadosDoAvaliando(TGridOrvanDados& Dados, const QStringList& caracteristicas) {
    if (caracteristicas.isEmpty()) return true;
    const int d = Dados.ColunaDaVariavelDependente();
    for (int c = 1; c <= Dados.UltimaColunaUsada(); ++c) {
        const TVariavel* v = Dados.VariavelDaColuna(c);
        if (c == d || !v || !v->Usada) continue;
        QString valor;
        ValorDaLista(&caracteristicas, Dados.Celula(c, 0), valor);
        if (valor.trimmed().isEmpty()) return true;
    }
    return false;
}

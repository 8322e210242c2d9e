#include "regression/core/OpcoesDaPesquisa.h"

#include "platform/ini/TIniFile.h"
#include "platform/texto/TextoNumerico.h"
#include "regression/core/Transformacoes.h"

#include "base/core/Conversoes.h"

namespace {

const char* const chavesDoTipo[] = {"CSPM", "CSPP", "CSPC", "CSPU", "CSPD"};
const char* const chavesDoCriterio[] = {"CSCOC", "CSCOM", "CSCOR", "CSCOR2", "CSCOPP"};

QString chave(const char* c) { return QString::fromLatin1(c); }

constexpr int TipoDicotomica = 2;

} // namespace

tOpcoesDaPesquisa LeOpcoesDaPesquisa(const TCustomIniFile& ini) {
    const QString& s = SecaoOpcoesDaPesquisa;
    tOpcoesDaPesquisa o;
    // The buttons are read one by one, the last one down winning, as the form sets them in turn.
    bool algum = false;
    for (uint8_t t = 0; t < 5; ++t)
        if (ini.ReadBool(s, chave(chavesDoTipo[t]), t == PesquisaPadrao)) {
            o.Tipo = t;
            algum = true;
        }
    if (!algum) o.Tipo = PesquisaPadrao;
    o.PesquisaRapida = ini.ReadBool(s, QStringLiteral("CSPR"), false);
    for (int c = 0; c < 5; ++c)
        if (ini.ReadBool(s, chave(chavesDoCriterio[c]), false)) o.Criterio = c;
    o.AceitarTodos = ini.ReadBool(s, QStringLiteral("CSAT"), true);
    o.ExigirRMinimo = ini.ReadBool(s, QStringLiteral("CSPRX"), false);
    o.LimitarOutliers = ini.ReadBool(s, QStringLiteral("CSOLX"), false);
    o.ExigirNormalidade = ini.ReadBool(s, QStringLiteral("CSPNM"), false);
    o.ExigirRegressao = ini.ReadBool(s, QStringLiteral("CSPSR"), false);
    o.ExigirRegressores = ini.ReadBool(s, QStringLiteral("CSPSV"), false);
    o.RMinimoPercentual = ini.ReadFloat(s, QStringLiteral("CSPMC"), 70);
    o.MaximoDeOutliers = ini.ReadInteger(s, QStringLiteral("CSOVV"), 10);
    return o;
}

bool GravaOpcoesDaPesquisa(TCustomIniFile& ini, const tOpcoesDaPesquisa& o) {
    const QString& s = SecaoOpcoesDaPesquisa;
    bool ok = true;
    for (uint8_t t = 0; t < 5; ++t) ok = ini.WriteBool(s, chave(chavesDoTipo[t]), o.Tipo == t) && ok;
    ok = ini.WriteBool(s, QStringLiteral("CSPR"), o.PesquisaRapida) && ok;
    for (int c = 0; c < 5; ++c) ok = ini.WriteBool(s, chave(chavesDoCriterio[c]), o.Criterio == c) && ok;
    ok = ini.WriteBool(s, QStringLiteral("CSAT"), o.AceitarTodos) && ok;
    ok = ini.WriteBool(s, QStringLiteral("CSPRX"), o.ExigirRMinimo) && ok;
    ok = ini.WriteBool(s, QStringLiteral("CSOLX"), o.LimitarOutliers) && ok;
    ok = ini.WriteBool(s, QStringLiteral("CSPNM"), o.ExigirNormalidade) && ok;
    ok = ini.WriteBool(s, QStringLiteral("CSPSR"), o.ExigirRegressao) && ok;
    ok = ini.WriteBool(s, QStringLiteral("CSPSV"), o.ExigirRegressores) && ok;
    ok = ini.WriteFloat(s, QStringLiteral("CSPMC"), o.RMinimoPercentual) && ok;
    ok = ini.WriteInteger(s, QStringLiteral("CSOVV"), o.MaximoDeOutliers) && ok;
    return ini.UpdateFile() && ok;
}

void PassaFiltros(const tOpcoesDaPesquisa& o, TPesquisa& p) {
    p.AceitarTodos = o.AceitarTodos;
    p.ExigirRMinimo = o.ExigirRMinimo;
    p.RMinimo = o.ExigirRMinimo ? o.RMinimoPercentual / 100 : 0;
    p.LimitarOutliers = o.LimitarOutliers;
    p.MaximoDeOutliers = o.LimitarOutliers ? o.MaximoDeOutliers : 6500;
    p.ExigirNormalidade = o.ExigirNormalidade;
    p.ExigirRegressao = o.ExigirRegressao;
    p.ExigirRegressores = o.ExigirRegressores;
}

bool MinimoDeRValido(const QString& texto) {
    QString t = texto;
    t.remove(SeparadorMilhar());
    t = t.trimmed();
    if (t.isEmpty()) return true;
    long double v = 0;
    return LeTextoReal(t, SeparadorDecimal(), v) && v >= 0 && v <= 100;
}

uint32_t MascaraManual(uint32_t mascara) {
    const uint32_t m = TransformacaoPreferida(uint16_t(mascara & 0xFFFF));
    return m == MascaraNaoUsada ? MascaraX : m;
}

uint32_t MascaraFinal(uint32_t mascara, bool dicotomica) {
    if (dicotomica) mascara &= 3;
    return mascara == 0 ? MascaraX : mascara;
}

std::vector<tAbaDaPesquisa> AbasDaPesquisa(TPesquisa& p) {
    std::vector<tAbaDaPesquisa> abas;
    IGradeDaPesquisa* g = p.Grade;
    if (!g) return abas;
    p.PreparaMascaras();
    const int colunas = std::min(g->NumeroDeColunas(), int(MaximoDeColunas));
    for (int c = 1; c <= colunas; ++c) {
        if (!g->TemVariavel(c) || !g->UsadaNosCalculos(c)) continue;
        tAbaDaPesquisa a;
        a.Nome = g->Cabecalho(c);
        a.Mascara = p.Mascaras[size_t(c - 1)];
        a.Dependente = c == g->ColunaDependente();
        a.Dicotomica = g->Tipo(c) == TipoDicotomica;
        abas.push_back(a);
    }
    return abas;
}

void AplicaConfiguracao(TPesquisa& p, const std::vector<tAbaDaPesquisa>& abas, uint8_t tipo, int criterio, bool rapida,
                        int nivel) {
    IGradeDaPesquisa* g = p.Grade;
    const int colunas = g ? std::min(g->NumeroDeColunas(), int(MaximoDeColunas)) : 0;
    p.Mascaras.fill(0);
    for (int c = 1; c <= colunas; ++c) p.Mascaras[size_t(c - 1)] = MascaraNaoUsada;
    const uint32_t comum = abas.empty() ? MascaraX : abas.front().Mascara;
    const bool propria = tipo == PesquisaManual || tipo == PesquisaDirigida;
    for (const tAbaDaPesquisa& a : abas) {
        const uint32_t m = MascaraFinal(propria ? a.Mascara : comum, a.Dicotomica);
        for (int c = 1; c <= colunas; ++c) {
            if (g->Cabecalho(c) != a.Nome) continue;
            g->DefineMascara(c, m);
            p.Mascaras[size_t(c - 1)] = m;
            break;
        }
    }
    p.PesquisaRapida = rapida;
    p.NivelDaPesquisaRapida = uint16_t(std::max(nivel, 1));
    p.TipoDePesquisa = std::min<uint8_t>(tipo, PesquisaDirigida);
    p.Criterio = uint8_t(criterio >= 0 && criterio <= 3 ? criterio : 4);
    p.Recontar = 1;
}

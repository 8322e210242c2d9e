/*
 * Keeps a list of chart formats for the report items that draw several charts, and gives the
 * derived items the steps around each drawing. A list is sized by IniciaLista, its ranges come
 * from RecalculaEscalas, ConfiguraGraficoDaLista prepares the shared chart control, and the
 * drawing is recorded so that Figuras can report it as numbers. FormatoAtual points either at the
 * item's own format or into the list, so a change of the list's storage is followed by
 * SelecionaGrafico. The estimates need PreencheProjecao and DefineVariaveisVariadas first, since
 * they vary one or two of the projection values that the first one fills.
 */
#include "report_items/core/ItensMultiGraficos.h"

#include "base/core/OpcoesRelatorio.h"
#include "base/core/QvBase.h"
#include "base/core/Servicos.h"
#include "platform/ini/TIniFile.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Transformacoes.h"
#include "report_items/core/EquacoesLaudo.h"
#include "spreadsheet/core/Avaliando.h"
#include "spreadsheet/core/Qv_Variaveis.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cmath>

namespace {

constexpr TCor Vermelho = 255;

// The estimate at the projection point with the varied values in place; NAN when the model cannot take them.
long double estimaNaProjecao(const TSistema* s, const std::vector<long double>& Valores) {
    // Without a system k is 0 and the estimate is refused. Slot 0 of the values is unused, so a
    // model of 3 variables needs at least 4 entries.
    const int k = s ? s->NumeroDeVariaveis : 0;
    if (k < 1 || int(Valores.size()) <= k) return NAN;
    // The pointer skips the unused slot 0, so the system receives variable 1 first.
    const long double r = s->EstimativaDosValores(Valores.data() + 1);
    // ErroMatematico outlives the call, so the callers clear it beforehand; otherwise an old
    // failure would be read here as this one's. Results of ValorGrande or more in magnitude count
    // as failures too.
    if (ErroMatematico || !std::isfinite(r) || std::fabs(r) >= ValorGrande) return NAN;
    return r;
}

// Index 0 is the unused slot: with 4 entries, variables 1 to 3 pass.
bool variavelValida(const std::vector<long double>& Valores, int v) { return v >= 1 && v < int(Valores.size()); }

// Where a format goes whole into a chart of the list, the chart keeps what makes it that chart: its variables,
// its columns, its selection and its picture; everything else is the format's.
void copiaNoGrafico(const tRegistroGrafico& Origem, tRegistroGrafico& Destino, bool SoAparencia) {
    if (SoAparencia) {
        tItemGrafico::CopiaAparenciaGrafico(Origem, Destino);
        return;
    }
    // Saved before the whole assignment, which would lose the chart's identity. A new field that
    // belongs to one chart must be put back below as well.
    const tRegistroGrafico proprio = Destino;
    Destino = Origem;
    // The source may be a single chart's format, so the mark of a list chart is set again after
    // the copy.
    Destino.FormatoMultiGrafico = 1;
    Destino.Selecionado = proprio.Selecionado;
    Destino.VariavelX = proprio.VariavelX;
    Destino.VariavelY = proprio.VariavelY;
    Destino.ColunaX = proprio.ColunaX;
    Destino.ColunaY = proprio.ColunaY;
    Destino.NomeDaImagem = proprio.NomeDaImagem;
}

} // namespace

// ---- the estimate functions

void tItemMultiGraficos::DefineVariaveisVariadas(int VariavelX, int VariavelY) {
    // Nothing is checked here: each estimate tests the indexes against the projection values in
    // place at that moment, so this may run before or after PreencheProjecao.
    VariadaX = VariavelX;
    VariadaY = VariavelY;
}

// Borrows the variable's slot for the evaluation and then puts the old value back. With values 5,
// 12, 3 for variables 1 to 3 and variable 2 varied, X = 20 evaluates 5, 20, 3 and leaves 5, 12, 3.
long double tItemMultiGraficos::EstimativaNoPonto(long double X) {
    if (!variavelValida(ValoresPorVariavel, VariadaX)) return NAN;
    ErroMatematico = 0;
    long double& v = ValoresPorVariavel[size_t(VariadaX)];
    const long double antes = v;
    v = X;
    const long double r = estimaNaProjecao(sistema(), ValoresPorVariavel);
    // The next point, or a later change of the varied variable, must start from the untouched
    // projection point.
    v = antes;
    ErroMatematico = 0;
    return r;
}

long double tItemMultiGraficos::EstimativaNoPlano(long double X, long double Y) {
    if (!variavelValida(ValoresPorVariavel, VariadaX) || !variavelValida(ValoresPorVariavel, VariadaY)) return NAN;
    // One failed point must not mark the next one failed: every point is judged by itself.
    ErroMatematico = 0;
    long double& a = ValoresPorVariavel[size_t(VariadaX)];
    long double& b = ValoresPorVariavel[size_t(VariadaY)];
    // Both values are read before either slot is written. If the two varied variables are the same
    // one, both names refer to one slot: Y is the value evaluated, and the restoring still gives
    // the first value back.
    const long double antesA = a, antesB = b;
    a = X;
    b = Y;
    const long double r = estimaNaProjecao(sistema(), ValoresPorVariavel);
    a = antesA;
    b = antesB;
    // A failure is told by NAN alone; the flag is lowered so that it doesn't reach the next
    // calculation that reads it.
    ErroMatematico = 0;
    return r;
}

// ---- construction

tItemMultiGraficos::tItemMultiGraficos(tContextoDosItens& Contexto, const QString& Titulo, int32_t Tipo,
                                       uint8_t Categoria, uint8_t Subtipo, uint8_t Modos)
    : tItemGraficoXYAmostragem(Contexto, Titulo, Tipo, Categoria, Subtipo, Modos) {
    FormatoGrafico.FormatoMultiGrafico = 1;
    // This state belongs to the context, not to the item, so constructing an item sets the axis
    // digits and decimals again for whoever shares that context.
    tEstadoDosEixos& e = Contexto.EstadoDosEixos;
    const tOpcoesRelatorio& o = Estado().OpcoesRelatorio;
    e.DigitosX = e.DigitosY = o.NumDigitos;
    e.DecimaisX = e.DecimaisY = o.NumDecimais;
}

// ---- slots

void tItemMultiGraficos::NomeVariavelX(int Variavel, QString& Texto) {
    const TSistema* s = sistema();
    // The chart's index goes through the virtual VariavelX, so a derived item that overrides just
    // that mapping gets the matching name here. Without a system, or outside 1..k, the name is
    // empty.
    const int v = VariavelX(Variavel);
    Texto = s && v >= 1 && v <= s->NumeroDeVariaveis ? s->NomeDaVariavel(v) : QString();
}

void tItemMultiGraficos::NomeVariavelY(int Variavel, QString& Texto) {
    const TSistema* s = sistema();
    const int v = VariavelY(Variavel);
    Texto = s && v >= 1 && v <= s->NumeroDeVariaveis ? s->NomeDaVariavel(v) : QString();
}

// Until a derived item maps its charts, both axes of any chart stand for model variable 1.
int32_t tItemMultiGraficos::VariavelX(int) { return 1; }
int32_t tItemMultiGraficos::VariavelY(int) { return 1; }

// FormatoAtual becomes a pointer into the storage of Graficos. Whatever resizes or reassigns the
// list must call this again, or the pointer may be left on freed memory.
void tItemMultiGraficos::SelecionaGrafico(int Grafico) {
    if (Grafico >= 0 && Grafico < int(Graficos.size())) {
        GraficoAtual = Grafico;
        FormatoAtual = &Graficos[size_t(Grafico)];
    } else {
        GraficoAtual = -1;
        FormatoAtual = &FormatoGrafico;
    }
}

void tItemMultiGraficos::DescrevePontosGrafico(QString&, QString&, QString&, long double, long double, long double,
                                               long double) {}

void tItemMultiGraficos::DescrevePontoGrafico(QString& Linha1, QString& Linha2, QString& Linha3, long double X,
                                              long double DX, long double Y, long double DY) {
    // Passes through the virtual slot, so the current item kind decides the text; the base version
    // leaves the three lines as they came.
    DescrevePontosGrafico(Linha1, Linha2, Linha3, X, DX, Y, DY);
}

long double tItemMultiGraficos::ValorXGrafico(int) { return 0; }
long double tItemMultiGraficos::ValorYGrafico(int) { return 0; }
void tItemMultiGraficos::CalculaEscalas(tRegistroGrafico&) {}

void tItemMultiGraficos::GravaFormatoGraficoAtual(const tRegistroGrafico& Formato) {
    // Assigning in place keeps the list's storage, so FormatoAtual stays valid. The whole format
    // is replaced, variables and selection included.
    if (GraficoAtual >= 0 && GraficoAtual < int(Graficos.size()))
        Graficos[size_t(GraficoAtual)] = Formato;
    else
        FormatoGrafico = Formato;
}

void tItemMultiGraficos::MontaListaGraficos() {}

void tItemMultiGraficos::IniciaLista(int N) {
    // A negative count is taken as an empty list, which also keeps the conversion to size_t from
    // giving a huge length.
    NumeroGraficos = std::max(N, 0);
    Graficos.assign(size_t(NumeroGraficos), tRegistroGrafico{});
    // The assignment above may have moved the storage, so the current format is pointed again even
    // if the index is the same.
    SelecionaGrafico(NumeroGraficos > 0 ? 0 : -1);
}

// ---- the write cycle

void tItemMultiGraficos::CalculaLayout() {
    // Each chart takes its ranges from its own format (CalculaEscalas): the scatter's ranges over the item's
    // points would only overwrite the current chart's ones with those of no chart.
    tItemGrafico::CalculaLayout();
    // DesenhoAtual points into this list, so the two are reset together; the records then describe
    // just the write that follows.
    DesenhosDaLista.clear();
    DesenhoAtual = nullptr;
}

void tItemMultiGraficos::DefineFormatosPadrao() {
    {
        // While the guard lives, base code that works on the current format reaches the item's own
        // one, not the chart selected at the time. The inner block ends it before the format goes
        // to the list.
        tFormatoEmUso proprio(*this, FormatoGrafico);
        tItemGraficoXYAmostragem::DefineFormatosPadrao();
    }
    FormatoGrafico.FormatoMultiGrafico = 1;
    AplicaFormatoATodos(FormatoGrafico);
}

void tItemMultiGraficos::DefineOpcoesPadrao() {
    tFormatoEmUso proprio(*this, FormatoGrafico);
    tItemGraficoXYAmostragem::DefineOpcoesPadrao();
}

bool tItemMultiGraficos::MesmaFamilia(const tItemLaudo& Outro) const {
    if (!dynamic_cast<const tItemMultiGraficos*>(&Outro)) return false;
    // Equal kinds are required, and the kind must also lie in the range of the multi-chart items.
    if (Tipo == Outro.Tipo) return Tipo >= TipoMulticolinearidade && Tipo <= TipoCurvaNivel;
    // The surfaces and the contour curves share their list of pairs but not their look.
    return false;
}

void tItemMultiGraficos::CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) {
    if (&Outro == this) return;
    tItemGraficoXYAmostragem::CopiaConfiguracoes(Outro, AplicaSomenteAparencia);
    FormatoGrafico.FormatoMultiGrafico = 1;
    const auto* multi = dynamic_cast<const tItemMultiGraficos*>(&Outro);
    if (multi) {
        // The pattern is the format current in the source: its selected chart if there is one,
        // else its own format.
        const tRegistroGrafico* fonte = multi->FormatoAtual;
        if (MesmaFamilia(Outro)) {
            NumeroGraficos = multi->NumeroGraficos;
            // The list takes the source's length but not its charts. With 2 charts here and 5
            // there, the 2 keep their variables and 3 default ones are added, which GraficoEscrito
            // refuses while they have no X variable.
            Graficos.resize(size_t(std::max(NumeroGraficos, 0)));
            // The resize may have moved the storage, and an index beyond a shortened list falls
            // back to the item's own format.
            SelecionaGrafico(GraficoAtual);
        } else if (!fonte)
            fonte = &multi->FormatoGrafico;
        if (fonte) {
            const tRegistroGrafico copia = *fonte;
            for (tRegistroGrafico& g : Graficos) copiaNoGrafico(copia, g, AplicaSomenteAparencia);
        }
        FiltroNumericas = multi->FiltroNumericas;
        FiltroEquacoes = multi->FiltroEquacoes;
        FiltroQualitativas = multi->FiltroQualitativas;
        FiltroDicotomicas = multi->FiltroDicotomicas;
        FiltroDatas = multi->FiltroDatas;
    } else if (const auto* g = dynamic_cast<const tItemGrafico*>(&Outro)) {
        // Coming from a single chart, the item's own format is replaced here; the charts of the
        // list are reached through CopiaFormatoDeGrafico.
        FormatoGrafico = g->FormatoGrafico;
        FormatoGrafico.FormatoMultiGrafico = 1;
    }
}

void tItemMultiGraficos::AplicaFormatoATodos(const tRegistroGrafico& Formato) {
    // The format received may itself be a chart of this list, so the loop reads from a copy that
    // it can't change on the way.
    const tRegistroGrafico copia = Formato;
    for (tRegistroGrafico& g : Graficos) CopiaAparenciaGrafico(copia, g);
}

void tItemMultiGraficos::CopiaListaGraficos(const tItemMultiGraficos& Origem, tItemMultiGraficos& Destino) {
    if (&Origem == &Destino) return;
    Destino.Graficos = Origem.Graficos;
    // The count always follows the list, so no reader walks past its end or stops short of it.
    Destino.NumeroGraficos = int32_t(Destino.Graficos.size());
    // The target's pointer must refer to its own new storage; an index that the copied list
    // doesn't have selects the own format.
    Destino.SelecionaGrafico(Destino.GraficoAtual);
}

void tItemMultiGraficos::CopiaFormatoDeGrafico(const tItemLaudo& Origem, tItemMultiGraficos& Destino,
                                               bool AplicaSomenteAparencia) {
    const auto* g = dynamic_cast<const tItemGrafico*>(&Origem);
    if (!g || &Origem == &Destino) return;
    const tRegistroGrafico fonte = g->FormatoGrafico;
    for (tRegistroGrafico& d : Destino.Graficos) {
        copiaNoGrafico(fonte, d, AplicaSomenteAparencia);
        // Comes after the copy, since a whole copy would bring the source's own title font over
        // this one.
        d.FonteTitulo = g->FormatoSubtitulo;
    }
}

// ---- settings

void tItemMultiGraficos::LeConfiguracoes() {
    {
        // The stored format belongs to the item, so it must be read into the own format even if a
        // chart of the list is selected.
        tFormatoEmUso proprio(*this, FormatoGrafico);
        tItemGraficoXYAmostragem::LeConfiguracoes();
    }
    FormatoGrafico.FormatoMultiGrafico = 1;
    const QString s = Secao();
    if (s.isEmpty() || !IniRelatorio) return;
    TCustomIniFile* ini = IniRelatorio;
    // Each filter's present value is the default, so a missing key leaves it as it was. The keys
    // must match those in GravaConfiguracoes.
    FiltroNumericas = ini->ReadBool(s, QStringLiteral("GMGVN"), FiltroNumericas);
    FiltroEquacoes = ini->ReadBool(s, QStringLiteral("GMGVE"), FiltroEquacoes);
    FiltroQualitativas = ini->ReadBool(s, QStringLiteral("GMGVQ"), FiltroQualitativas);
    FiltroDicotomicas = ini->ReadBool(s, QStringLiteral("GMGVD"), FiltroDicotomicas);
    FiltroDatas = ini->ReadBool(s, QStringLiteral("GMGVT"), FiltroDatas);
}

void tItemMultiGraficos::GravaConfiguracoes() {
    {
        // Without this guard the format of the selected chart could be written as if it were the
        // item's own.
        tFormatoEmUso proprio(*this, FormatoGrafico);
        tItemGraficoXYAmostragem::GravaConfiguracoes();
    }
    const QString s = Secao();
    if (s.isEmpty() || !IniRelatorio) return;
    TCustomIniFile* ini = IniRelatorio;
    ini->WriteBool(s, QStringLiteral("GMGVN"), FiltroNumericas);
    ini->WriteBool(s, QStringLiteral("GMGVE"), FiltroEquacoes);
    ini->WriteBool(s, QStringLiteral("GMGVQ"), FiltroQualitativas);
    ini->WriteBool(s, QStringLiteral("GMGVD"), FiltroDicotomicas);
    ini->WriteBool(s, QStringLiteral("GMGVT"), FiltroDatas);
}

// ---- filters and selection

bool tItemMultiGraficos::FiltroAdmite(int TipoDaVariavel) const {
    switch (TipoDaVariavel) {
    case tvNumerica: return FiltroNumericas;
    case tvEquacao: return FiltroEquacoes;
    case tvQualitativa: return FiltroQualitativas;
    case tvDicotomica: return FiltroDicotomicas;
    case tvData: return FiltroDatas;
    // A kind without a filter of its own is refused, so a new variable kind needs a case here
    // before its charts can appear.
    default: return false;
    }
}

bool tItemMultiGraficos::ColunaAdmitida(int Coluna) const {
    const TSistema* s = sistema();
    // The order matters: the grid is asked about the column after the system, the grid and the
    // 1-based index are known to be good.
    if (!s || !s->Grade || Coluna < 1 || !s->Grade->TemVariavel(Coluna)) return false;
    return FiltroAdmite(s->Grade->TipoDaVariavel(Coluna));
}

bool tItemMultiGraficos::VariavelDoModeloAdmitida(int Variavel) const {
    const TSistema* s = sistema();
    if (!s || Variavel < 1 || Variavel > s->NumeroDeVariaveis) return false;
    // The filters work on grid columns, so the model's variable number is first turned into its
    // column.
    return ColunaAdmitida(s->ColunaDaVariavel(Variavel));
}

bool tItemMultiGraficos::GraficoEscrito(int Grafico) const {
    // The count and the list are separate fields; testing both keeps the access below inside the
    // list even where they differ.
    if (Grafico < 0 || Grafico >= int(Graficos.size()) || Grafico >= NumeroGraficos) return false;
    const tRegistroGrafico& g = Graficos[size_t(Grafico)];
    // A chart left without variables (a list grown by a copy) has nothing to draw.
    return g.Selecionado && g.VariavelX > 0;
}

bool tItemMultiGraficos::AlgumGraficoEscrito() const {
    for (int j = 0; j < NumeroGraficos; ++j)
        if (GraficoEscrito(j)) return true;
    return false;
}

// ---- the projection point

bool tItemMultiGraficos::AvaliandoTemValores() const {
    const TSistema* s = sistema();
    // The cheap refusals come first: no characteristics at all, or at least one counted as not
    // informed.
    if (!s || Contexto.Avaliando.CaracteristicasDoAvaliando.isEmpty() ||
        ContaCaracteristicasNaoInformadas(Contexto) != 0)
        return false;
    // A list of names alone, or one that lacks a model variable, gives no point to project on.
    for (int j = 2; j <= s->NumeroDeVariaveis; ++j) {
        QString texto;
        ValorDaLista(&Contexto.Avaliando.CaracteristicasDoAvaliando, s->NomeDaVariavel(j), texto);
        // One blank value is enough to refuse the point, and text made of spaces counts as blank.
        // Variable 1 isn't asked for.
        if (texto.trimmed().isEmpty()) return false;
    }
    return true;
}

int tItemMultiGraficos::PontoDeProjecaoEfetivo(int PontoProjecao) const {
    // 3 stands as it is, 1 stands if the property has its values, and anything else becomes 2: a
    // setting of 1 with a missing value gives 2, and so does 0.
    if (PontoProjecao == 3) return 3;
    if (PontoProjecao == 1 && AvaliandoTemValores()) return 1;
    return 2;
}

void tItemMultiGraficos::PreencheProjecao(int Ponto) {
    const TSistema* s = sistema();
    const int k = s ? s->NumeroDeVariaveis : 0;
    std::vector<long double> v;
    if (s) {
        switch (PontoDeProjecaoEfetivo(Ponto)) {
        case 1: s->LeValoresDoAvaliando(v); break;
        case 3: s->PontosMediosDosExtremos(v); break;
        default: s->MediasDasVariaveis(v); break;
        }
    }
    // Moves the system's 0-based list to 1-based slots: 10, 4, 7 becomes 0, 10, 4, 7. Slots that a
    // short list doesn't reach stay 0. Without a system one slot remains, so variavelValida
    // refuses every variable and the estimates give NAN.
    ValoresPorVariavel.assign(size_t(k + 1), 0);
    for (int j = 1; j <= k && j <= int(v.size()); ++j) ValoresPorVariavel[size_t(j)] = v[size_t(j - 1)];
}

QString tItemMultiGraficos::NovoNomeDeImagem() const {
    // The number has up to 10 digits, so with "GR" it fits whole within the 30 characters for
    // codes of up to 18; a longer code cuts into its last digits.
    return (Codigo + QStringLiteral("GR") + QString::number(QRandomGenerator::global()->bounded(2147483647))).left(30);
}

// ---- drawing

long double tItemMultiGraficos::PassoDoEixo(const tEixoGrafico& Eixo) {
    // Prevents a division by zero. Otherwise a range of 0 to 50 with 5 divisions gives a step of
    // 10, from the typed limits on a fixed axis and from the data's limits on an automatic one.
    if (Eixo.Divisoes < 1) return 0;
    const long double a = Eixo.Fixa() ? Eixo.Minimo : Eixo.MinimoAutomatico;
    const long double b = Eixo.Fixa() ? Eixo.Maximo : Eixo.MaximoAutomatico;
    return (b - a) / Eixo.Divisoes;
}

void tItemMultiGraficos::DefineEscalaResolucao(const tRegistroGrafico& F) {
    const TAChart& chart = Contexto.Chart();
    // A format at 192 on a screen at 96 gives 2. The fallback to 96 avoids dividing by an unset
    // screen resolution.
    EscalaResolucao = (long double)ResolucaoValida(F.Resolucao) / (chart.Resolucao > 0 ? chart.Resolucao : 96);
}

TFonte tItemMultiGraficos::FonteEscalada(const tRegistroFonte& Registro) const {
    TFonte f;
    RegistroParaFonte(f, Registro);
    // Rounded to the nearest whole size: 9 at a scale of 1.5 is 13.5 and becomes 14.
    // DefineEscalaResolucao must have run for the same chart.
    f.Tamanho = int(std::lround(double(Registro.Tamanho * EscalaResolucao)));
    return f;
}

void tItemMultiGraficos::ConfiguraGraficoDaLista(const tRegistroGrafico& F) {
    // The control is shared by all the charts, so what one chart sets stays for the next unless it
    // is set again here.
    TAChart& chart = Contexto.Chart();
    const int telaPpp = chart.Resolucao > 0 ? chart.Resolucao : 96;
    const int dpi = ResolucaoValida(F.Resolucao);
    // Must come before the first font, since FonteEscalada reads the scale it leaves in the item.
    DefineEscalaResolucao(F);
    const long double s = EscalaResolucao;
    auto escalada = [this](const tRegistroFonte& r) { return FonteEscalada(r); };
    chart.Titulo.Fonte = escalada(F.FonteTitulo);
    chart.Titulo.Alinhamento = uint8_t(AlinhamentoTituloGrafico(F.FonteTitulo.Opcao));
    chart.Subtitulo.Fonte = escalada(FormatoDoCorpo);
    chart.TipoMarcador = F.FormaMarcador;
    chart.CorMarcador = F.CorMarcador;
    chart.MostraRotuloMarcador = F.RotulosMarcadores;
    chart.FonteMarcador = F.FonteMarcadores;
    chart.FonteMarcador.Tamanho = int32_t(std::lround(double(F.FonteMarcadores.Tamanho * s)));
    chart.CanetaFuncao.SetColor(F.CorLinha);
    // A stored number above the last style is brought down to it, so the conversion can't give a
    // style that doesn't exist.
    chart.CanetaFuncao.SetStyle(TPenStyle(std::min<int>(F.EstiloLinha, psInsideFrame)));
    chart.CanetaFuncao.SetWidth(F.LarguraLinha);
    chart.FundoChart = TPincel{F.CorFundoGrafico, bsSolid};
    chart.FundoLegendas = TPincel{F.CorFundoLegendas, bsSolid};
    chart.PincelBarras = TPincel{F.CorBarras, bsSolid};
    chart.SetDpi(telaPpp);
    // The control keeps the screen's resolution while its size is worked out at the format's. At
    // 192 against 96 the picture has about twice the pixels each way, and fonts scaled by 2 keep
    // their proportion to it.
    chart.SetBounds(50, 50, PixelsDoTamanho(F.Largura, dpi), PixelsDoTamanho(F.Altura, dpi));
    chart.AtualizaEscalas();
    // The order is both minimums, then both maximums. The ranges are read from the format as they
    // stand, so they must be calculated before this call.
    chart.DefineEscalas(F.EixoX.Minimo, F.EixoY.Minimo, F.EixoX.Maximo, F.EixoY.Maximo);
    chart.TituloX.Fonte = escalada(F.FonteTituloX);
    chart.TituloY.Fonte = escalada(F.FonteTituloY);
    for (const auto& [escala, eixo] :
         {std::pair<TEscalaChart*, const tEixoGrafico*>{&chart.EscalaX, &F.EixoX}, {&chart.EscalaY, &F.EixoY}}) {
        escala->Fonte = escalada(eixo->FonteNumeros);
        escala->CanetaGrade.SetColor(eixo->CorGrade);
        escala->CanetaGrade.SetStyle(TPenStyle(std::min<int>(eixo->EstiloGrade, psInsideFrame)));
        escala->MostraGrade = true;
        escala->MostraMarcas = true;
        // Held within 0 to 40 before narrowing, so a negative count can't wrap into a large
        // unsigned one.
        escala->Divisoes = uint16_t(std::clamp<int32_t>(eixo->Divisoes, 0, 40));
        escala->MostraRotulos = eixo->Visivel();
        escala->Automatica = !eixo->Fixa();
        // A fixed step comes from this chart's own range and divisions, never from the chart drawn before.
        if (eixo->Fixa()) {
            const long double dif = eixo->Maximo - eixo->Minimo;
            // A range of 0 to 100 with 4 divisions steps by 25; with none, the step is the whole
            // range, which avoids a division by zero.
            escala->Passo = eixo->Divisoes != 0 ? dif / eixo->Divisoes : dif;
        }
        escala->ZeroExato = eixo->AlinhaGrade;
        escala->FormataRotulo = RotuloDuasCasas;
    }
    // The corner caption is the program's, whether or not a single chart was drawn before this one.
    chart.TituloDireita.Texto = QStringLiteral("Orvan® Vivo");
    chart.TituloDireita.Fonte.Nome = QStringLiteral("Arial");
    chart.TituloDireita.Fonte.Estilo = fsBold;
    chart.TituloDireita.Fonte.Cor = 16711680;
    chart.TituloDireita.Fonte.Tamanho = int(std::lround(double(12 * s)));
    chart.MargemExtraTopo = chart.MargemExtraBase = chart.MargemExtraDireita = chart.MargemExtraEsquerda = 10;
    // Texts left by the previous chart are removed, so the caller must write this chart's titles
    // after the configuration, not before.
    chart.Titulo.Texto.clear();
    chart.Subtitulo.Texto.clear();
    chart.TituloX.Texto.clear();
    chart.TituloY.Texto.clear();
    // The previous chart's drawing routine is dropped as well; a new one has to be assigned after
    // this point.
    chart.AoDesenhar = nullptr;
}

void tItemMultiGraficos::RecalculaEscalas(tRegistroGrafico& F) {
    // Kept by value, because CalculaEscalas writes into the same axes. An axis typed as 0 to 10
    // over data from 2.3 to 8.7 ends with 0 to 10 as its limits again.
    const tEixoGrafico x = F.EixoX, y = F.EixoY;
    CalculaEscalas(F);
    for (const auto& [antes, eixo] : {std::pair<const tEixoGrafico*, tEixoGrafico*>{&x, &F.EixoX}, {&y, &F.EixoY}})
        if (antes->Fixa()) {
            eixo->Minimo = antes->Minimo;
            eixo->Maximo = antes->Maximo;
        }
}

tDesenhoDaLista& tItemMultiGraficos::IniciaDesenho(int Grafico) {
    DesenhosDaLista.push_back(tDesenhoDaLista{});
    // Adding a record may move the earlier ones, so DesenhoAtual is renewed here, and a reference
    // returned by a previous call must not be used afterwards.
    DesenhoAtual = &DesenhosDaLista.back();
    DesenhoAtual->Grafico = Grafico;
    return *DesenhoAtual;
}

tDesenhoDaLista& tItemMultiGraficos::IniciaDesenho(const tRegistroGrafico& F) {
    for (size_t j = 0; j < Graficos.size(); ++j)
        if (&Graficos[j] == &F) return IniciaDesenho(int(j));
    return IniciaDesenho(-1);
}

void tItemMultiGraficos::MarcaPonto(TAChart& Chart, const QString& Rotulo, long double X, long double Y) {
    Chart.DesenhaMarcador(Rotulo, X, Y);
    // The values are recorded in the chart's units as they were passed, which lets Figuras report
    // the points; outside a recorded drawing the marker is just drawn.
    if (DesenhoAtual) DesenhoAtual->Pontos.push_back({X, Y, Rotulo});
}

void tItemMultiGraficos::InformaProgressoDoGrafico(int Grafico) {
    // Charts are counted from 0 in the list and from 1 for the user: index 0 of 3 reads "gráfico 1
    // de 3".
    Servicos().InformaProgresso(QStringLiteral("Escrevendo ") + TituloPadrao() + QStringLiteral(" (gráfico ") +
                                QString::number(Grafico + 1) + QStringLiteral(" de ") +
                                QString::number(NumeroGraficos) + QLatin1Char(')'));
}

void tItemMultiGraficos::EscreveFalhaDoGrafico(const QString& Texto) {
    if (!Editor) return;
    LiberaQuebraParagrafo();
    AplicaFonteCorpo(false);
    // Read after the body font is applied, so the colour put back is the one in force for the body
    // text.
    const TCor antes = Editor->CorTexto();
    Editor->DefineCorTexto(Vermelho);
    Editor->Escreve(Texto);
    Editor->DefineCorTexto(antes);
    if (DesenhoAtual) DesenhoAtual->Falhou = true;
}

// ---- figures

void tItemMultiGraficos::Figuras(tFigurasDoItem& Lista) const {
    Lista.clear();
    auto numero = [&](const QString& nome, std::vector<long double> v) { Lista.push_back({nome, std::move(v), {}}); };
    auto texto = [&](const QString& nome, const QString& t) { Lista.push_back({nome, {}, {t}}); };
    numero(QStringLiteral("graficos"), {(long double)NumeroGraficos});
    // Goes by the list's length, so charts that were not selected still report their variables,
    // selection and ranges.
    for (int j = 0; j < int(Graficos.size()); ++j) {
        const tRegistroGrafico& g = Graficos[size_t(j)];
        const QString p = QStringLiteral("grafico.") + QString::number(j) + QLatin1Char('.');
        numero(p + QStringLiteral("variaveis"), {(long double)g.VariavelX, (long double)g.VariavelY});
        numero(p + QStringLiteral("selecionado"), {g.Selecionado ? 1.0L : 0.0L});
        numero(p + QStringLiteral("x"), {g.EixoX.Minimo, g.EixoX.Maximo});
        numero(p + QStringLiteral("y"), {g.EixoY.Minimo, g.EixoY.Maximo});
        const auto d = std::find_if(DesenhosDaLista.begin(), DesenhosDaLista.end(),
                                    [j](const tDesenhoDaLista& x) { return x.Grafico == j; });
        // A chart without a record from the last write stops at its format figures. Records under
        // -1 match no index and aren't reported.
        if (d == DesenhosDaLista.end()) continue;
        texto(p + QStringLiteral("titulo"), d->Titulo);
        numero(p + QStringLiteral("pontos"), {(long double)d->Pontos.size()});
        // Points count from 1 while charts count from 0, so the first point of the first chart is
        // "grafico.0.ponto.1".
        for (size_t i = 0; i < d->Pontos.size(); ++i)
            Lista.push_back({p + QStringLiteral("ponto.") + QString::number(i + 1),
                             {d->Pontos[i].X, d->Pontos[i].Y},
                             {d->Pontos[i].Rotulo}});
        // Optional figures are left out when they don't exist, so a reader can tell a missing
        // constant from one equal to 0.
        if (!d->Projecao.empty()) numero(p + QStringLiteral("projecao"), d->Projecao);
        if (d->TemConstante) numero(p + QStringLiteral("constante"), {d->Constante});
        for (size_t i = 0; i < d->Curva.size(); ++i)
            numero(p + QStringLiteral("curva.") + QString::number(i + 1), {d->Curva[i].first, d->Curva[i].second});
        for (size_t i = 0; i < d->Superficie.size(); ++i)
            numero(p + QStringLiteral("superficie.") + QString::number(i + 1),
                   {d->Superficie[i].X, d->Superficie[i].Y, d->Superficie[i].Z});
        if (d->TemAvaliando) numero(p + QStringLiteral("avaliando"), {d->XAvaliando, d->YAvaliando});
        if (d->Falhou) numero(p + QStringLiteral("falhou"), {1.0L});
    }
}

/*
 * Builds report tables about a regression sample: class intervals of the residuals, the share of
 * residuals inside the Gauss intervals, residuals and estimates per element, sums of the normal
 * equations, and the appraised object against the sample limits. TextoCelula gives the text of one
 * cell, with row 0 as the heading and later rows 1-based, and serves both the measuring of widths
 * and the written table. Where a class defines CalculaLayout, that has to run before
 * EscreveConteudo, which uses the widths, column maps and blocks it leaves. After the table,
 * EscreveConteudo computes the figures again and records them unrounded through Anota.
 */
#include "report_items/core/ItensTabelasResiduos.h"

#include "base/core/Conversoes.h"
#include "base/core/QvBase.h"
#include "platform/ini/TIniFile.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Transformacoes.h"
#include "spreadsheet/core/Avaliando.h"
#include "spreadsheet/core/Qv_Variaveis.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <cmath>

namespace {

// Two fixed decimals, used for percentages: 5 elements of 20 give 25 with two decimal places.
QString fixo2(long double v) { return RealParaTextoFixo(2, v); }

// A key that is absent from the section reads as true, not as the present value of the option.
// With an empty section name or no open report ini the option is left untouched, so what
// DefineOpcoesPadrao or the constructor set stays in force.
void leOpcao(const QString& Secao, const char* Chave, bool& Valor) {
    if (!Secao.isEmpty() && IniRelatorio) Valor = IniRelatorio->ReadBool(Secao, QString::fromLatin1(Chave), true);
}
// Takes the same guard as leOpcao: without a section or an ini nothing is written, and the option
// lives on only in memory.
void gravaOpcao(const QString& Secao, const char* Chave, bool Valor) {
    if (!Secao.isEmpty() && IniRelatorio) IniRelatorio->WriteBool(Secao, QString::fromLatin1(Chave), Valor);
}

// A figure that failed reads NAN, the value checks take for «valor inválido».
long double figura(long double v) { return std::isfinite(v) || v == ValorGrande ? v : NAN; }
// Builds the names of repeated figures, with the index after an underscore: "media" and 3 give
// "media_3".
QString comIndice(const char* Nome, int i) { return QString::fromLatin1(Nome) + QLatin1Char('_') + QString::number(i); }

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Class intervals of the residuals

TIL_IntervalosClasse::TIL_IntervalosClasse(tContextoDosItens& Contexto)
    : tItemTabelaCalculada(Contexto, QStringLiteral("Intervalos de classes"), 25, CategoriaTabela, ModosID) {
    Artigo = QStringLiteral("os");
    Causas = CausaAmostra | CausaModelo;
    Icone = 1;
    UsaFormatoLinhaMarcada = false;
    UsaFormatoColunaFinal = false;
}

void TIL_IntervalosClasse::DefineOpcoesPadrao() {
    tItemTabelaCalculada::DefineOpcoesPadrao();
    ColunasIguais = true;
}

// The options of this class are taken over only when the other item is of the same class; the cast
// gives null for another type and ColunasIguais stays as it was. It is copied whatever
// AplicaSomenteAparencia says.
void TIL_IntervalosClasse::CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) {
    tItemTabelaCalculada::CopiaConfiguracoes(Outro, AplicaSomenteAparencia);
    if (const auto* o = dynamic_cast<const TIL_IntervalosClasse*>(&Outro)) ColunasIguais = o->ColunasIguais;
}

void TIL_IntervalosClasse::LeConfiguracoes() {
    tItemTabelaCalculada::LeConfiguracoes();
    leOpcao(Secao(), "TACML", ColunasIguais);
}

void TIL_IntervalosClasse::GravaConfiguracoes() {
    tItemTabelaCalculada::GravaConfiguracoes();
    gravaOpcao(Secao(), "TACML", ColunasIguais);
}

// Body rows share one height, the larger of the first column's font and the body font, because a
// row holds cells of both.
int32_t TIL_IntervalosClasse::AlturaLinha(int Linha) {
    if (Linha == 0) return AlturaAp(FormatoCelulaCabecalho) + 100;
    return std::max(AlturaAp(FormatoCelulaInicial), AlturaAp(FormatoCelulaCorpo)) + 100;
}

// The base class fills in the format first; the class number and the two frequency columns then
// override its Classe, so the order of these two steps matters.
void TIL_IntervalosClasse::FormatoCelula(int Coluna, int Linha, tFormatoCelula& F) {
    tItemTabelaCalculada::FormatoCelula(Coluna, Linha, F);
    if (Coluna == 0 || Coluna == 3 || Coluna == 4) F.Classe = 1;
}

// The row number is the class number, from 1 to NumeroDeClasses. Class limits and means go through
// Calculado as functions, paired with the function that formats the result, while the counts are
// plain integers and are written directly. A column outside 0 to 5 leaves the text empty.
void TIL_IntervalosClasse::TextoCelula(int Coluna, int Linha, QString& Texto) {
    Texto.clear();
    if (Linha == 0) {
        static const QString cabecalhos[] = {
            QStringLiteral(" Classe"),           QStringLiteral(" Valor \n mínimo "),
            QStringLiteral(" Valor \n máximo "), QStringLiteral(" Frequência absoluta "),
            QStringLiteral(" Frequência (%) "),  QStringLiteral(" Média \nda classe ")};
        if (Coluna >= 0 && Coluna < 6) Texto = cabecalhos[Coluna];
        return;
    }
    const TSistema* s = Contexto.Estado.Sistema();
    const int c = Linha;
    const auto relatorio = [this](long double v) { return NoRelatorio(v); };
    switch (Coluna) {
    case 0: Texto = QString::number(c); break;
    case 1: Texto = Calculado([&] { return s->LimiteInferiorDaClasse(c); }, relatorio); break;
    case 2: Texto = Calculado([&] { return s->LimiteSuperiorDaClasse(c); }, relatorio); break;
    case 3: Texto = QString::number(s->FrequenciaDaClasse(c)); break;
    // The 100.0L factor comes first so that the division is done in long double; with integers
    // alone, 3 of 20 elements would give 0 instead of 15.
    case 4: Texto = Calculado([&] { return 100.0L * s->FrequenciaDaClasse(c) / s->NumeroDeAmostragens; }, fixo2); break;
    case 5: Texto = Calculado([&] { return s->MediaDaClasse(c); }, relatorio); break;
    }
}

// Each column starts at the width of its heading and is widened by the cells of all classes.
// Column 0 is measured by its heading alone, since it holds nothing but the class number. Returns
// before touching the system when there are no processed data, leaving the widths as the base
// class set them.
void TIL_IntervalosClasse::CalculaLayout() {
    tItemTabelaCalculada::CalculaLayout();
    if (AvisaDadosNaoProcessados(false)) return;
    const TSistema* s = SistemaPronto();
    const QString cabecalhos[] = {QStringLiteral("__Classe_"),     QStringLiteral("__Mínimo_"),
                                  QStringLiteral("__Máximo_"),     QStringLiteral("__Frequência_"),
                                  QStringLiteral("__Frequência_"), QStringLiteral("_da classe_")};
    LargurasColunas.assign(6, 0);
    for (int c = 0; c < 6; ++c) LargurasColunas[size_t(c)] = Largura(cabecalhos[c], FormatoCelulaCabecalho);
    // Medindo is raised around the calls to TextoCelula that only measure, and has to be lowered
    // again before the table is written.
    Medindo = true;
    for (int r = 1; r <= s->NumeroDeClasses; ++r)
        for (int c = 1; c <= 5; ++c) {
            QString t;
            TextoCelula(c, r, t);
            Alarga(c, Largura(t + QStringLiteral("__"), FormatoCelulaCorpo));
        }
    Medindo = false;
    // F is the widest of all six columns, column 0 included, though column 0 itself keeps its own
    // width. With widths 600, 900, 1000, 800, 800 and 700 and ColunasIguais on, column 0 becomes
    // 714 and the other five 1114; with it off they become 1013, 1113, 913, 913 and 813.
    int32_t F = LargurasColunas[0];
    for (int c = 1; c <= 5; ++c) F = std::max(F, LargurasColunas[size_t(c)]);
    LargurasColunas[0] += 114;
    for (int c = 1; c <= 5; ++c)
        LargurasColunas[size_t(c)] = ColunasIguais ? F + 114 : LargurasColunas[size_t(c)] + 113;
}

// Clears the recorded figures before anything can return, so that a cancelled or refused writing
// does not leave those of an earlier run.
void TIL_IntervalosClasse::EscreveConteudo(int Argumento) {
    figuras_.clear();
    tItemTabelaCalculada::EscreveConteudo(Argumento);
    if (!Editor || EscritaCancelada() || AvisaDadosNaoProcessados(true)) return;
    const TSistema* s = SistemaPronto();
    const int C = s->NumeroDeClasses, n = s->NumeroDeAmostragens;
    EscreveTabela(Codigo + QLatin1Char('1'), nullptr, nullptr, C, 0, 6);
    Anota(QStringLiteral("classes"), C);
    // The figures are taken from the system again rather than from the cell texts, so they carry
    // full precision. figura turns a failed one into NAN, and a class without a usable mean still
    // gets its entry.
    for (int c = 1; c <= C; ++c) {
        Anota(comIndice("inferior", c), figura(s->LimiteInferiorDaClasse(c)));
        Anota(comIndice("superior", c), figura(s->LimiteSuperiorDaClasse(c)));
        Anota(comIndice("frequencia", c), s->FrequenciaDaClasse(c));
        Anota(comIndice("percentual", c), figura(100.0L * s->FrequenciaDaClasse(c) / n));
        Anota(comIndice("media", c), figura(s->MediaDaClasse(c)));
    }
    EscreveAvisoValoresInvalidos();
}

// ---------------------------------------------------------------------------------------------------------------
// Distribution of the normalised residuals

TIL_DistrResiduos::TIL_DistrResiduos(tContextoDosItens& Contexto)
    : tItemTabelaCalculada(Contexto, QStringLiteral("Distribuição dos Resíduos Normalizados"), 28, CategoriaTabela,
                           ModosID) {
    Artigo = QStringLiteral("a");
    Causas = CausaAmostra | CausaModelo;
    Icone = 1;
    UsaFormatoLinhaMarcada = false;
    UsaFormatoColunaFinal = false;
    TituloPadraoD = TituloD = QStringLiteral("Distribuição dos desvios normalizados");
}

// Percentage of the sample's elements whose standardised residual lies in [-x, +x], both ends
// included: with 20 elements of which 18 are inside, the result is 90. An empty sample gives NAN
// instead of a division by zero. A residual that is NAN fails both comparisons, so it counts as
// outside but stays in the divisor.
long double TIL_DistrResiduos::PercentualNoIntervalo(long double x) const {
    const TSistema* s = Contexto.Estado.Sistema();
    const int n = s->NumeroDeAmostragens;
    if (n <= 0) return NAN;
    // The limits 1,64 and 1,96 are compared as they are written, in double: a residual of exactly 1,64 is in.
    const double limite = double(x);
    int dentro = 0;
    for (int i = 1; i <= n; ++i) {
        const double z = double(s->ResiduoPadronizado(i));
        if (-limite <= z && z <= limite) ++dentro;
    }
    return 100.0L * dentro / n;
}

int32_t TIL_DistrResiduos::AlturaLinha(int Linha) {
    if (Linha == 0) return AlturaAp(FormatoCelulaCabecalho) + 100;
    return std::max(AlturaAp(FormatoCelulaInicial), AlturaAp(FormatoCelulaCorpo)) + 100;
}

// Every column of this table gets the same Classe, heading included, after the base class has set
// the rest of the format.
void TIL_DistrResiduos::FormatoCelula(int Coluna, int Linha, tFormatoCelula& F) {
    tItemTabelaCalculada::FormatoCelula(Coluna, Linha, F);
    F.Classe = 1;
}

// The first two columns are fixed texts: the interval and the share a normal distribution has in
// it. Only column 2 of rows 1 to 3 is computed from the sample.
void TIL_DistrResiduos::TextoCelula(int Coluna, int Linha, QString& Texto) {
    static const char* const fixos[4][2] = {{"Intervalo", "Distribuição de Gauss"},
                                            {"-1; +1", "68,3%"},
                                            {"-1,64; +1,64", "89,9%"},
                                            {"-1,96; +1,96", "95,0%"}};
    // Indexed by row like the fixed texts, so the first entry merely fills the place of the
    // heading row. An interval added to one array needs its pair in the other, and also a larger
    // row limit here and a larger row count in EscreveConteudo.
    static const long double limites[4] = {0, 1, 1.64L, 1.96L};
    Texto.clear();
    if (Linha < 0 || Linha > 3 || Coluna < 0 || Coluna > 2) return;
    if (Coluna < 2) {
        // The texts are plain char arrays with accented letters, so they have to be read as UTF-8;
        // fromLatin1 would break "Distribuição".
        Texto = QString::fromUtf8(fixos[Linha][Coluna]);
        return;
    }
    if (Linha == 0) {
        Texto = Modo == ModalidadeDescritiva ? QStringLiteral("% de elementos da amostra no Intervalo")
                                             : QStringLiteral("% de Resíduos no Intervalo");
        return;
    }
    Texto = Calculado([&] { return PercentualNoIntervalo(limites[Linha]); },
                      [](long double v) { return fixo2(v) + QLatin1Char('%'); });
}

void TIL_DistrResiduos::EscreveConteudo(int Argumento) {
    figuras_.clear();
    tItemTabelaCalculada::EscreveConteudo(Argumento);
    if (!Editor || EscritaCancelada()) return;
    // The widths come from sample texts and do not depend on the data, so they are set here, after
    // the base class has run and before EscreveTabela needs them.
    LargurasColunas = {Largura(QStringLiteral("__-1,96; +1,96__"), FormatoCelulaCabecalho),
                       Largura(QStringLiteral("__Distribuição de Gauss_"), FormatoCelulaCabecalho),
                       Largura(QStringLiteral("_% de elementos da amostra _"), FormatoCelulaCabecalho)};
    if (AvisaDadosNaoProcessados(true)) return;
    // The returned pointer is dropped: the call is made only for what it does to the system,
    // before PercentualNoIntervalo reads it through Contexto.Estado.
    SistemaPronto();
    EscreveTabela(Codigo + QLatin1Char('1'), nullptr, nullptr, 3, 0, 3);
    Anota(QStringLiteral("no_intervalo_1"), figura(PercentualNoIntervalo(1)));
    Anota(QStringLiteral("no_intervalo_164"), figura(PercentualNoIntervalo(1.64L)));
    Anota(QStringLiteral("no_intervalo_196"), figura(PercentualNoIntervalo(1.96L)));
    EscreveAvisoValoresInvalidos();
}

// ---------------------------------------------------------------------------------------------------------------
// Tables of the sample's elements

tItemTabelaElementosAmostra::tItemTabelaElementosAmostra(tContextoDosItens& Contexto, const QString& Titulo,
                                                         int32_t Tipo, uint8_t Categoria, uint8_t Modos)
    : tItemTabelaCalculada(Contexto, Titulo, Tipo, Categoria, Modos) {
    UsaFormatoLinhaMarcada = false;
    UsaFormatoColunaFinal = false;
    // An empty map is only the starting state; TIL_TabResiduos fills it in CalculaLayout with the
    // columns its options leave visible.
    MapaColunas.clear();
    ColunasIguais = true;
}

int32_t tItemTabelaElementosAmostra::AlturaLinha(int Linha) {
    if (Linha == 0) return AlturaAp(FormatoCelulaCabecalho) + 100;
    return std::max(AlturaAp(FormatoCelulaInicial), AlturaAp(FormatoCelulaCorpo)) + 100;
}

// Both options are copied only from another table of sample elements, and regardless of
// AplicaSomenteAparencia. Derived classes call this first and then add their own options.
void tItemTabelaElementosAmostra::CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) {
    tItemTabelaCalculada::CopiaConfiguracoes(Outro, AplicaSomenteAparencia);
    if (const auto* o = dynamic_cast<const tItemTabelaElementosAmostra*>(&Outro)) {
        AnaliseIncluida = o->AnaliseIncluida;
        ColunasIguais = o->ColunasIguais;
    }
}

// The base settings are read first. A key missing from the ini turns its option on, because
// leOpcao falls back to true.
void tItemTabelaElementosAmostra::LeConfiguracoes() {
    tItemTabelaCalculada::LeConfiguracoes();
    leOpcao(Secao(), "TAIAN", AnaliseIncluida);
    leOpcao(Secao(), "TACML", ColunasIguais);
}

void tItemTabelaElementosAmostra::GravaConfiguracoes() {
    tItemTabelaCalculada::GravaConfiguracoes();
    gravaOpcao(Secao(), "TAIAN", AnaliseIncluida);
    gravaOpcao(Secao(), "TACML", ColunasIguais);
}

// ---------------------------------------------------------------------------------------------------------------
// Residual table

TIL_TabResiduos::TIL_TabResiduos(tContextoDosItens& Contexto)
    : tItemTabelaElementosAmostra(Contexto, QStringLiteral("Tabela de resíduos"), 21, CategoriaTabela, ModosID) {
    Artigo = QStringLiteral("a");
    TituloPadraoD = TituloD = QStringLiteral("Tabela de desvios");
    Causas = CausaAmostra | CausaTransformacoes | CausaModelo | CausaSignificancias;
    Icone = 1;
}

void TIL_TabResiduos::DefineOpcoesPadrao() {
    tItemTabelaElementosAmostra::DefineOpcoesPadrao();
    // Starts with all optional columns shown and with equal widths, the same state that an ini
    // section without these keys gives through leOpcao.
    ColunasIguais = Normalizado = Studentizado = Quadratico = true;
}

void TIL_TabResiduos::CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) {
    tItemTabelaElementosAmostra::CopiaConfiguracoes(Outro, AplicaSomenteAparencia);
    if (const auto* o = dynamic_cast<const TIL_TabResiduos*>(&Outro)) {
        ColunasIguais = o->ColunasIguais;
        Normalizado = o->Normalizado;
        Studentizado = o->Studentizado;
        Quadratico = o->Quadratico;
    }
}

void TIL_TabResiduos::LeConfiguracoes() {
    tItemTabelaElementosAmostra::LeConfiguracoes();
    const QString s = Secao();
    leOpcao(s, "TACML", ColunasIguais);
    // These three keys decide which of columns 4, 5 and 6 enter MapaColunas at the next
    // CalculaLayout; reading them does not change a layout already made.
    leOpcao(s, "TRMRN", Normalizado);
    leOpcao(s, "TRMRS", Studentizado);
    leOpcao(s, "TRMRQ", Quadratico);
}

void TIL_TabResiduos::GravaConfiguracoes() {
    tItemTabelaElementosAmostra::GravaConfiguracoes();
    const QString s = Secao();
    gravaOpcao(s, "TACML", ColunasIguais);
    gravaOpcao(s, "TRMRN", Normalizado);
    gravaOpcao(s, "TRMRS", Studentizado);
    gravaOpcao(s, "TRMRQ", Quadratico);
}

// Element numbers in the body get a Classe of their own; the heading above them keeps the one from
// the base class.
void TIL_TabResiduos::FormatoCelula(int Coluna, int Linha, tFormatoCelula& F) {
    tItemTabelaElementosAmostra::FormatoCelula(Coluna, Linha, F);
    if (Linha > 0 && Coluna == 0) F.Classe = 2;
}

// Gives the figure of one cell: i is the position among the used elements, from 1, and
// LinhaDaAmostragem turns it into the grid row. Index 1 of Modelo.Colunas and
// Modelo.Transformacoes is the dependent variable. Observed and estimated values are both in the
// transformed scale, not in the units of the sheet. A column outside 1 to 6 gives NAN.
long double TIL_TabResiduos::valor(int Coluna, int i) const {
    const TSistema* s = Contexto.Estado.Sistema();
    const int k = s->NumeroDeVariaveis, linha = s->LinhaDaAmostragem(i);
    switch (Coluna) {
    case 1: return Transforma(s->Modelo.Transformacoes[1], s->Dados(s->Modelo.Colunas[1], linha));
    case 2: {
        // The model's arrays count variables from 1 and this buffer from 0, so variable j goes to
        // slot j - 1 and the dependent one to slot 0. The values go in untransformed. The size is
        // at least 1 so that data() points to a real element even when k is 0.
        std::vector<long double> brutos(size_t(std::max(k, 1)));
        for (int j = 1; j <= k; ++j) brutos[size_t(j - 1)] = s->Dados(s->Modelo.Colunas[j], linha);
        return s->EstimativaTransformadaDosValores(brutos.data());
    }
    case 3: return s->Residuo(i);
    case 4: return s->ResiduoPadronizado(i);
    case 5: return s->ResiduoStudentizado(i);
    // The square is of the plain residual, not of the normalised one: -3 gives 9.
    case 6: return s->Residuo(i) * s->Residuo(i);
    default: return NAN;
    }
}

void TIL_TabResiduos::TextoCelula(int Coluna, int Linha, QString& Texto) {
    Texto.clear();
    if (Linha == 0) {
        static const QString cabecalhos[] = {QStringLiteral("N° Elem."),
                                             QStringLiteral("Valor Observado"),
                                             QStringLiteral("Valor Estimado"),
                                             QStringLiteral("Resíduo"),
                                             QStringLiteral("Resíduo normalizado"),
                                             QStringLiteral("Resíduo studentizado"),
                                             QStringLiteral("Resíduo quadrático")};
        if (Coluna < 0 || Coluna > 6) return;
        Texto = cabecalhos[Coluna];
        // In the descriptive mode the estimate is headed as the mean and the residual as the
        // deviation; the figures below still come from the same calls in valor.
        if (Modo == ModalidadeDescritiva && Coluna == 2) Texto = QStringLiteral("Valor Médio");
        if (Modo == ModalidadeDescritiva && Coluna == 3) Texto = QStringLiteral("Desvio");
        return;
    }
    if (Coluna == 0) {
        // Shows the element's own number, which may differ from its position when some elements of
        // the sheet are left out of the sample.
        Texto = QString::number(Contexto.Estado.Sistema()->NumeroDaAmostragem(Linha));
        return;
    }
    if (Coluna < 1 || Coluna > 6) return;
    Texto = Calculado([&] { return valor(Coluna, Linha); }, [this](long double v) { return NoRelatorio(v); });
}

// Stores the width of one column, never below minima_, and keeps the greatest one in maior_. With
// minima_ at 900, a heading of 700 gives 900 and one of 1000 gives 1000. CalculaLayout must set
// minima_, zero maior_ and size LargurasColunas before the first call.
void TIL_TabResiduos::ajustaColuna(int32_t L, int Coluna) {
    const int32_t w = std::max(L, minima_);
    LargurasColunas[size_t(Coluna)] = w;
    maior_ = std::max(maior_, w);
}

// Prepares the leverages, the widths and the map of visible columns that EscreveConteudo relies
// on; EscreveConteudo computes none of them itself.
void TIL_TabResiduos::CalculaLayout() {
    tItemTabelaElementosAmostra::CalculaLayout();
    maior_ = 0;
    UsaFormatoCabecalho = true;
    UsaFormatoLinhaMarcada = false;
    UsaFormatoColunaInicial = true;
    UsaFormatoColunaFinal = false;
    if (AvisaDadosNaoProcessados(false)) return;
    TSistema* s = SistemaPronto();
    // The studentized residuals read the leverages of the model as it is now.
    s->InverteMatriz();
    s->CalculaAlavancagens();
    // The floor for the width of the numeric columns: a typical number in the body font plus the
    // two spacings. The cells themselves are not measured.
    minima_ = LarguraTipicaNumero(FormatoCelulaCorpo) + Espacamento[1] + Espacamento[2];
    LargurasColunas.assign(7, 0);
    LargurasColunas[0] = Largura(QStringLiteral("___N° Elem."), FormatoCelulaCabecalho);
    const QString cabecalhos[] = {QStringLiteral("_Observado_"),    QStringLiteral("__Estimado_"),
                                  QStringLiteral("__Resíduo_"),     QStringLiteral("_Normalizado_"),
                                  QStringLiteral("_Studentizado_"), QStringLiteral("_Quadrático_")};
    for (int c = 1; c <= 6; ++c) ajustaColuna(Largura(cabecalhos[c - 1], FormatoCelulaCabecalho), c);
    // Runs only after all six columns have gone through ajustaColuna, as maior_ is not final
    // before. Hidden columns take part in maior_ too, so switching one off does not change the
    // common width computed here. Column 0 is left at its heading's width.
    for (int c = 1; c <= 6; ++c)
        LargurasColunas[size_t(c)] =
            ColunasIguais ? maior_ + 114 : LargurasColunas[size_t(c)] + 3 * (Espacamento[1] + Espacamento[2]);
    // Rebuilt from scratch on every layout, so repeated calls do not pile up columns. It holds the
    // column numbers that TextoCelula and valor understand: with Studentizado off it is 0, 1, 2,
    // 3, 4, 6. Columns 0 to 3 are always present.
    MapaColunas.clear();
    for (int c = 0; c <= 6; ++c)
        if ((c != 4 || Normalizado) && (c != 5 || Studentizado) && (c != 6 || Quadratico)) MapaColunas.push_back(c);
    AjustaLargurasColunas(LargurasColunas, &MapaColunas, int(MapaColunas.size()));
}

// Writes the line naming the variable, the table, the figures and then the explanatory notes. It
// reads the widths and MapaColunas left by CalculaLayout.
void TIL_TabResiduos::EscreveConteudo(int Argumento) {
    figuras_.clear();
    tItemTabelaElementosAmostra::EscreveConteudo(Argumento);
    if (!Editor || EscritaCancelada() || AvisaDadosNaoProcessados(true)) return;
    const TSistema* s = Contexto.Estado.Sistema();
    const int n = s->NumeroDeAmostragens;
    VaiParaAntesDaTabela();
    AplicaFonteCorpo(true);
    Editor->Escreve(QStringLiteral("\r"));
    if (Modo == ModalidadeDescritiva) {
        Editor->Escreve(QStringLiteral("Desvios em torno da "));
        EscreveValor(Destaque1, QStringLiteral("média"));
        Editor->Escreve(QStringLiteral(" \r"));
    } else {
        Editor->Escreve(QStringLiteral("Resíduos da variável dependente ["));
        // The name is given with its transformation because the observed and estimated columns are
        // in the transformed scale.
        EscreveValor(Destaque1, NomeTransformado(s->NomeDaVariavel(1), s->Modelo.Transformacoes[1]));
        Editor->Escreve(QStringLiteral("] \r"));
    }
    EscreveTabela(Codigo + QLatin1Char('1'), &MapaColunas, nullptr, n, 0, int(MapaColunas.size()));
    QStringList colunas;
    for (int c : MapaColunas) colunas << QString::number(c);
    // The list of visible columns is recorded as a figure of its own, since the figures below are
    // recorded for all six columns whether shown or not.
    figuras_.push_back({QStringLiteral("colunas"), {}});
    for (int c : MapaColunas) figuras_.back().Campos.push_back(c);
    // Indexed by column number; slot 0 is not read, as the loop starts at column 1.
    static const char* const nomes[] = {"",          "observado", "estimado", "residuo", "normalizado", "studentizado",
                                        "quadratico"};
    for (int i = 1; i <= n; ++i) {
        Anota(comIndice("elem", i), s->NumeroDaAmostragem(i));
        for (int c = 1; c <= 6; ++c) Anota(comIndice(nomes[c], i), figura(valor(c, i)));
    }
    // The notes explain only the normalised and studentized columns, so they are skipped when both
    // are hidden, and each note appears only with its column.
    if (IncluirComentarios && !EscritaCancelada() && (Normalizado || Studentizado)) {
        Editor->VaiParaMarcador(Codigo + SufixoComentarios);
        AplicaFonteComentarios(true);
        Editor->DefineEspacoAntes(102);
        // The columns are those of the full fit: e / s, and e / (s·√(1 − hii)) with the element's leverage.
        if (Modo == ModalidadeDescritiva) {
            if (Normalizado)
                Editor->Escreve(QStringLiteral("Desvio normalizado é o valor do desvio (valor-média) do elemento da "
                                               "amostra dividido pelo desvio padrão dos desvios.\r"));
            if (Studentizado)
                Editor->Escreve(
                    QStringLiteral("Desvio \"Studentizado\" é o valor do desvio (valor-média) do elemento "
                                   "da amostra dividido pela estimativa do seu desvio padrão, que considera "
                                   "o peso (hii) do elemento na amostra.\r"));
        } else {
            if (Normalizado)
                Editor->Escreve(QStringLiteral("Resíduo normalizado é o valor do resíduo do elemento da amostra "
                                               "dividido pelo desvio padrão dos resíduos.\r"));
            if (Studentizado)
                Editor->Escreve(QStringLiteral("Resíduo \"Studentizado\" é o valor do resíduo do elemento da amostra "
                                               "dividido pela estimativa do seu desvio padrão, que considera o peso "
                                               "(hii) do elemento no modelo.\r"));
        }
        // Puts the paragraph spacing back to zero, so that the 102 used for the notes does not
        // carry over to whatever is written next.
        Editor->DefineEspacoAntes(0);
    }
    EscreveAvisoValoresInvalidos();
}

// ---------------------------------------------------------------------------------------------------------------
// Estimated against observed values

TIl_TabValorEstimado::TIl_TabValorEstimado(tContextoDosItens& Contexto)
    : tItemTabelaCalculada(Contexto, QStringLiteral("Tabela de valores estimados e observados"), 10, CategoriaTabela,
                           ModosI) {
    Artigo = QStringLiteral("a");
    Causas = CausaAmostra | CausaTransformacoes | CausaModelo | CausaSignificancias;
    Icone = 1;
    UsaFormatoLinhaMarcada = false;
    UsaFormatoColunaFinal = false;
}

// Formats a value the way the sheet shows the dependent variable's column, so estimates and
// differences look like the observed values beside them. Without a sheet it falls back to the
// report's general number format.
QString TIl_TabValorEstimado::formaDependente(long double v) const {
    const TGridOrvanDados* g = Contexto.PlanilhaComVariaveis();
    if (!g) return NoRelatorio(v);
    return g->TextoDoValor(g->ColunaDaVariavelDependente(), v);
}

// The widths come from heading texts alone and need nothing from the system, which is why there is
// no check for processed data here as in the other layouts. The trailing underscores are measured
// as padding.
void TIl_TabValorEstimado::CalculaLayout() {
    tItemTabelaCalculada::CalculaLayout();
    MapaColunas.clear();
    LargurasColunas = {Largura(QStringLiteral("N° Elem.___"), FormatoCelulaCabecalho),
                       Largura(QStringLiteral("_Valor observado_"), FormatoCelulaCabecalho),
                       Largura(QStringLiteral("_Valor estimado _"), FormatoCelulaCabecalho),
                       Largura(QStringLiteral("___Diferença__"), FormatoCelulaCabecalho),
                       Largura(QStringLiteral("_Variação %_"), FormatoCelulaCabecalho)};
}

int32_t TIl_TabValorEstimado::AlturaLinha(int Linha) {
    // The heading row has room for two lines of text; body rows have room for one.
    if (Linha == 0) return 2 * AlturaAp(FormatoCelulaCabecalho) + 50;
    return std::max(AlturaAp(FormatoCelulaInicial), AlturaAp(FormatoCelulaCorpo)) + 50;
}

void TIl_TabValorEstimado::FormatoCelula(int Coluna, int Linha, tFormatoCelula& F) {
    tItemTabelaCalculada::FormatoCelula(Coluna, Linha, F);
    if (Linha > 0 && Coluna == 0) F.Classe = 2;
}

// Unlike the residual table, this one works with ValorDependente and ValorEstimadoMediana, written
// in the format of the dependent variable's column.
void TIl_TabValorEstimado::TextoCelula(int Coluna, int Linha, QString& Texto) {
    Texto.clear();
    if (Linha == 0) {
        static const QString cabecalhos[] = {QStringLiteral("N° Elem."), QStringLiteral("Valor observado"),
                                             QStringLiteral("Valor estimado"), QStringLiteral("Diferença"),
                                             QStringLiteral("Variação %")};
        if (Coluna >= 0 && Coluna < 5) Texto = cabecalhos[Coluna];
        return;
    }
    const TSistema* s = Contexto.Estado.Sistema();
    const int r = Linha;
    const auto dependente = [this](long double v) { return formaDependente(v); };
    switch (Coluna) {
    case 0: Texto = QString::number(s->NumeroDaAmostragem(r)); break;
    case 1: Texto = Calculado([&] { return s->ValorDependente(r); }, dependente); break;
    case 2: Texto = Calculado([&] { return s->ValorEstimadoMediana(r); }, dependente); break;
    // Estimated minus observed, so a positive difference means that the model estimates above the
    // observed value: 100 observed and 110 estimated give 10. EscreveConteudo records the
    // difference with the same sign, and the two have to be changed together.
    case 3: Texto = Calculado([&] { return s->ValorEstimadoMediana(r) - s->ValorDependente(r); }, dependente); break;
    case 4:
        Texto = Calculado([&] { return variacao(s->ValorDependente(r), s->ValorEstimadoMediana(r)); },
                          [](long double v) { return RealParaTexto(false, 4, v) + QLatin1Char('%'); });
        break;
    }
}

void TIl_TabValorEstimado::EscreveConteudo(int Argumento) {
    figuras_.clear();
    tItemTabelaCalculada::EscreveConteudo(Argumento);
    if (!Editor || EscritaCancelada() || AvisaDadosNaoProcessados(true)) return;
    const TSistema* s = SistemaPronto();
    const int n = s->NumeroDeAmostragens;
    VaiParaAntesDaTabela();
    AplicaFonteCorpo(true);
    Editor->DefineEspacoAntes(28);
    Editor->DefineEspacoDepois(0);
    Editor->Escreve(QStringLiteral("\rValores observados e estimados da variável ["));
    EscreveValor(Destaque1, s->NomeDaVariavel(1));
    Editor->Escreve(QStringLiteral("]. \r"));
    Editor->DefineEspacoAntes(0);
    EscreveTabela(Codigo + QLatin1Char('1'), nullptr, nullptr, n, 0, 5);
    LiberaQuebraParagrafo();
    for (int r = 1; r <= n; ++r) {
        // Both values are read once for each element and reused for the difference and the
        // variation, in the same argument order as in TextoCelula: observed first, then estimated.
        const long double y = s->ValorDependente(r), e = s->ValorEstimadoMediana(r);
        Anota(comIndice("elem", r), s->NumeroDaAmostragem(r));
        Anota(comIndice("observado", r), figura(y));
        Anota(comIndice("estimado", r), figura(e));
        Anota(comIndice("diferenca", r), figura(e - y));
        Anota(comIndice("variacao", r), figura(variacao(y, e)));
    }
    if (IncluirComentarios && !EscritaCancelada()) {
        Editor->VaiParaMarcador(Codigo + SufixoComentarios);
        Editor->DefineEspacoDepois(68);
        AplicaFonteComentarios(true);
        Editor->Escreve(QStringLiteral(
            "\rA variação (%) é calculada como a diferença entre os valores observado e estimado, dividida pelo valor "
            "observado. \rAs variações percentuais são frequentemente menores em valores estimados e observados "
            "maiores, não devendo ser usadas como elemento de comparação entre os elementos da amostra. \r"));
        // Undoes the spacing of 68 set for the comments before the warning about invalid values is
        // written.
        Editor->DefineEspacoDepois(0);
    }
    EscreveAvisoValoresInvalidos();
}

// ---------------------------------------------------------------------------------------------------------------
// Sums of the normal equations

TIL_Somatorios::TIL_Somatorios(tContextoDosItens& Contexto)
    : tItemTabelaCalculada(Contexto, QStringLiteral("Tabela de somatórios"), 18, CategoriaTabela, ModosI) {
    Artigo = QStringLiteral("a");
    Causas = CausaAmostra | CausaTransformacoes | CausaModelo;
    Icone = 1;
    UsaFormatoLinhaMarcada = false;
    UsaFormatoColunaFinal = false;
}

void TIL_Somatorios::DefineOpcoesPadrao() {
    tItemTabelaCalculada::DefineOpcoesPadrao();
    ColunasIguais = true;
}

void TIL_Somatorios::CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) {
    tItemTabelaCalculada::CopiaConfiguracoes(Outro, AplicaSomenteAparencia);
    if (const auto* o = dynamic_cast<const TIL_Somatorios*>(&Outro)) ColunasIguais = o->ColunasIguais;
}

void TIL_Somatorios::LeConfiguracoes() {
    tItemTabelaCalculada::LeConfiguracoes();
    leOpcao(Secao(), "TACML", ColunasIguais);
}

void TIL_Somatorios::GravaConfiguracoes() {
    tItemTabelaCalculada::GravaConfiguracoes();
    gravaOpcao(Secao(), "TACML", ColunasIguais);
}

// Column 1 stands for the constant term and gives the plain sum of the variable in the row; column
// c from 2 on gives the sum of its products with variable c - 1. Row 2, column 4 is thus the sum
// of variable 2 times variable 3. The column comes first in the arguments.
long double TIL_Somatorios::soma(int Coluna, int Linha) const {
    const TSistema* s = Contexto.Estado.Sistema();
    return Coluna == 1 ? s->Somatorio(Linha) : s->SomatorioDosProdutos(Linha, Coluna - 1);
}

// There is no range check: callers keep columns within 0 to k + 1 and rows within 0 to k. Each
// path assigns the text, so it need not be cleared first.
void TIL_Somatorios::TextoCelula(int Coluna, int Linha, QString& Texto) {
    const TSistema* s = Contexto.Estado.Sistema();
    if (Linha == 0) {
        Texto = Coluna == 0 ? QStringLiteral(" ") : Coluna == 1 ? QStringLiteral("1") : s->NomeDaVariavel(Coluna - 1);
        return;
    }
    if (Coluna == 0) {
        Texto = s->NomeDaVariavel(Linha);
        return;
    }
    Texto = Calculado([&] { return soma(Coluna, Linha); }, [this](long double v) { return NoRelatorio(v); });
}

int32_t TIL_Somatorios::AlturaLinha(int Linha) {
    if (Linha == 0) return AlturaAp(FormatoCelulaCabecalho) + 100;
    return std::max(AlturaAp(FormatoCelulaInicial), AlturaAp(FormatoCelulaCorpo)) + 100;
}

// Measures every cell and then splits the columns among as many tables as the page width requires,
// leaving the result in Blocos. Blocos is emptied before the check for processed data, so a
// refused layout leaves no blocks of an earlier model.
void TIL_Somatorios::CalculaLayout() {
    tItemTabelaCalculada::CalculaLayout();
    Blocos.clear();
    if (AvisaDadosNaoProcessados(false)) return;
    const int k = Contexto.Estado.Sistema()->NumeroDeVariaveis;
    const int32_t terco = LarguraUtil / 3;
    // For k variables there are k + 2 columns: the names, the constant term and one for each
    // variable. With k = 3 that makes columns 0 to 4.
    LargurasColunas.assign(size_t(k + 2), 0);
    int32_t W = 0;
    Medindo = true;
    for (int c = 0; c <= k + 1; ++c)
        for (int r = 0; r <= k; ++r) {
            QString t;
            TextoCelula(c, r, t);
            // Each cell is measured in the font of its place: the first column's, the heading's or
            // the body's. The corner cell counts as first column.
            const tRegistroFonte& f = c == 0   ? FormatoCelulaInicial
                                      : r == 0 ? FormatoCelulaCabecalho
                                               : FormatoCelulaCorpo;
            // No measured width goes beyond a third of the usable page width, so that a long
            // variable name cannot take up a whole table.
            const int32_t l = std::min(Largura(t, f), terco);
            Alarga(c, l);
            W = std::max(W, l);
        }
    Medindo = false;
    const int32_t m2 = Espacamento[1], m3 = Espacamento[2];
    // With equal columns, the names' column takes the common width too, unlike in the class
    // interval and residual tables. The padding also differs: three times the spacings on the
    // common width, twice on individual ones.
    W += 3 * (m2 + m3);
    for (int32_t& l : LargurasColunas) l = ColunasIguais ? W : l + 2 * (m2 + m3);
    // Rows run from 0 to k, so this index lies just past the last one.
    LinhaMarcada = k + 1;
    UltimaColuna = k + 1;
    // Each table begins with the names' column; a column joins it while it fits, and a column too wide for any
    // table still opens one of its own.
    int32_t livre = 0;
    // With 10000 usable, a names' column of 2000 and 3000 needed by each other column, 8000 is
    // free at first. Columns 1 and 2 leave 2000, so column 3 opens a new table: {0, 1, 2}, then
    // {0, 3, 4}. The comparison is strict, so a column that needs exactly the free width moves on.
    // One wider than the page makes livre negative, which sends the next column to another table.
    for (int c = 1; c <= k + 1; ++c) {
        const int32_t precisa = LargurasColunas[size_t(c)] + 2 * m2 + m3;
        if (Blocos.empty() || (Blocos.back().size() > 1 && !(precisa < livre))) {
            Blocos.push_back({0});
            livre = LarguraUtil - LargurasColunas[0];
        }
        livre -= precisa;
        Blocos.back().push_back(c);
    }
}

void TIL_Somatorios::EscreveConteudo(int Argumento) {
    figuras_.clear();
    tItemTabelaCalculada::EscreveConteudo(Argumento);
    if (!Editor || EscritaCancelada() || AvisaDadosNaoProcessados(true)) return;
    const int k = Contexto.Estado.Sistema()->NumeroDeVariaveis;
    // Writes one table for each block, numbered from 1 after the item's code, and tests for
    // cancellation before each one. The blocks are those of the last CalculaLayout.
    for (size_t b = 0; b < Blocos.size() && !EscritaCancelada(); ++b) {
        EscreveTabelaVisivel(Codigo + QString::number(b + 1), Blocos[b], k, 0);
    }
    // Records the whole set of sums once, however the columns were split. The name gives the row
    // first while soma takes the column first: soma_2_1 is the plain sum of variable 2, and
    // soma_2_4 comes from soma(4, 2).
    for (int r = 1; r <= k; ++r)
        for (int c = 1; c <= k + 1; ++c)
            Anota(QStringLiteral("soma_") + QString::number(r) + QLatin1Char('_') + QString::number(c),
                  figura(soma(c, r)));
    LiberaQuebraParagrafo();
    EscreveAvisoValoresInvalidos();
}

// ---------------------------------------------------------------------------------------------------------------
// Property under appraisal against the sample's limits

TIL_Avaliando_x_Amostra::TIL_Avaliando_x_Amostra(tContextoDosItens& Contexto)
    : tItemTabelaCalculada(Contexto, QStringLiteral("Estimativa x Amostra"), 38, CategoriaTabela, ModosI) {
    Artigo = QStringLiteral("a");
    Causas = CausaAmostra | CausaTransformacoes;
    Icone = 1;
    UsaFormatoLinhaMarcada = false;
}

void TIL_Avaliando_x_Amostra::CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) {
    tItemTabelaCalculada::CopiaConfiguracoes(Outro, AplicaSomenteAparencia);
    if (const auto* o = dynamic_cast<const TIL_Avaliando_x_Amostra*>(&Outro)) VerificaLimites = o->VerificaLimites;
}

void TIL_Avaliando_x_Amostra::LeConfiguracoes() {
    tItemTabelaCalculada::LeConfiguracoes();
    const QString s = Secao();
    // Here the present value is the default, so a missing key leaves the option as it is, unlike
    // leOpcao, which would turn it on.
    if (!s.isEmpty() && IniRelatorio)
        VerificaLimites = IniRelatorio->ReadBool(s, QStringLiteral("IVLO"), VerificaLimites);
}

void TIL_Avaliando_x_Amostra::GravaConfiguracoes() {
    tItemTabelaCalculada::GravaConfiguracoes();
    gravaOpcao(Secao(), "IVLO", VerificaLimites);
}

// Compares the appraised object with the sample's extremes for one row. Everything about that row
// comes from here: the cells, the recorded figures and the comments, so they agree on what is
// outside.
TIL_Avaliando_x_Amostra::Limites TIL_Avaliando_x_Amostra::limites(int Linha) const {
    const TSistema* s = Contexto.Estado.Sistema();
    Limites l;
    // Variable 1 is the dependent one and has no row, so row 1 is variable 2 and the last row, k -
    // 1, is variable k.
    const int j = Linha + 1;
    l.coluna = s->ColunaDaVariavel(j);
    // Columns count from 1 and the vector from 0. When there are no extremes or the column is out
    // of range, minimo and maximo keep the initial values of Limites.
    if (s->ExtremosDasColunas && l.coluna >= 1 && l.coluna <= int(s->ExtremosDasColunas->size())) {
        const tExtremosColuna& e = (*s->ExtremosDasColunas)[size_t(l.coluna - 1)];
        l.minimo = e.MinimoOriginal;
        l.maximo = e.MaximoOriginal;
    }
    QString texto;
    ValorDaLista(&Contexto.Avaliando.CaracteristicasDoAvaliando, s->NomeDaVariavel(j), texto);
    // The characteristic is held as text and is turned into a number by the grid according to its
    // column; without a grid the value is 0.
    l.valor = s->Grade ? s->Grade->ValorDoTexto(texto, l.coluna) : 0;
    // Written as a negation so that a value that is NAN counts as above and therefore as outside,
    // since every comparison with NAN is false. The limits themselves are inside: for a sample
    // from 10 to 50, 50 is within, 60 is above and 5 is below.
    l.acima = !(l.valor <= l.maximo);
    l.abaixo = l.valor < l.minimo;
    return l;
}

void TIL_Avaliando_x_Amostra::TextoCelula(int Coluna, int Linha, QString& Texto) {
    Texto.clear();
    if (Linha == 0) {
        static const QString cabecalhos[] = {QStringLiteral("Nome da variável"), QStringLiteral("Valor mínimo"),
                                             QStringLiteral("Valor máximo"), QStringLiteral("Objeto sob avaliação"),
                                             QStringLiteral("Objeto dentro dos limites amostrais")};
        if (Coluna >= 0 && Coluna < 5) Texto = cabecalhos[Coluna];
        return;
    }
    const TSistema* s = Contexto.Estado.Sistema();
    const TGridOrvanDados* g = Contexto.PlanilhaComVariaveis();
    const Limites l = limites(Linha);
    const auto forma = [&](long double v) { return g ? g->TextoDoValor(l.coluna, v) : NoRelatorio(v); };
    // Dates hold the time up to their reference date, so the largest held value is the earliest date.
    const TVariavel* v = g ? g->VariavelDaColuna(l.coluna) : nullptr;
    const bool data = v && v->Tipo == tvData;
    switch (Coluna) {
    case 0: Texto = s->NomeDaVariavel(Linha + 1); break;
    // Only the displayed minimum and maximum change places for dates. The comparison in limites
    // and the figures recorded by EscreveConteudo stay in the held values.
    case 1: Texto = Calculado([&] { return data ? l.maximo : l.minimo; }, forma); break;
    case 2: Texto = Calculado([&] { return data ? l.minimo : l.maximo; }, forma); break;
    case 3:
        // The count of variables outside the limits is a side effect of writing column 3, which is
        // in the table even when column 4 is hidden. Medindo keeps the measuring pass in
        // CalculaLayout from counting, and EscreveConteudo sets the counter to zero before the
        // table.
        if (!Medindo && (l.acima || l.abaixo)) ++ForaDosLimites;
        Texto = Calculado([&] { return l.valor; }, forma);
        break;
    case 4: Texto = l.acima || l.abaixo ? QStringLiteral("Não") : QStringLiteral("Sim"); break;
    }
}

void TIL_Avaliando_x_Amostra::CalculaLayout() {
    tItemTabelaCalculada::CalculaLayout();
    if (AvisaDadosNaoProcessados(false)) return;
    const int k = Contexto.Estado.Sistema()->NumeroDeVariaveis;
    LargurasColunas = {Largura(QStringLiteral("_Nome da__"), FormatoCelulaCabecalho),
                       Largura(QStringLiteral("_Mínimo__"), FormatoCelulaCabecalho),
                       Largura(QStringLiteral("_Máximo__"), FormatoCelulaCabecalho),
                       Largura(QStringLiteral("_sob avaliação__"), FormatoCelulaCabecalho),
                       Largura(QStringLiteral("_dos limites__"), FormatoCelulaCabecalho)};
    // TextoCelula would raise ForaDosLimites for each outlying variable if this flag were not set
    // while the cells are measured.
    Medindo = true;
    for (int c = 0; c < 5; ++c)
        for (int r = 1; r <= k - 1; ++r) {
            QString t;
            TextoCelula(c, r, t);
            Alarga(c, Largura(t + QStringLiteral("__"), c == 0 ? FormatoCelulaInicial : FormatoCelulaCorpo));
        }
    Medindo = false;
    LargurasColunas[0] += 114;
}

int32_t TIL_Avaliando_x_Amostra::AlturaLinha(int Linha) {
    if (Linha == 0) return AlturaAp(FormatoCelulaCabecalho) + 100;
    return std::max(AlturaAp(FormatoCelulaInicial), AlturaAp(FormatoCelulaCorpo)) + 100;
}

void TIL_Avaliando_x_Amostra::FormatoCelula(int Coluna, int Linha, tFormatoCelula& F) {
    tItemTabelaCalculada::FormatoCelula(Coluna, Linha, F);
    if (Coluna == 4) F.Classe = 1;
}

void TIL_Avaliando_x_Amostra::EscreveConteudo(int Argumento) {
    figuras_.clear();
    tItemTabelaCalculada::EscreveConteudo(Argumento);
    if (!Editor || AvisaDadosNaoProcessados(true) || EscritaCancelada()) return;
    const int k = Contexto.Estado.Sistema()->NumeroDeVariaveis;
    Editor->VaiParaMarcador(Codigo + SufixoAviso);
    AplicaFonteSubtitulo();
    Editor->Escreve(QStringLiteral("\rDados do objeto sob avaliação x limites amostrais \r"));
    AplicaFonteCorpo(true);
    // Must be zeroed before EscreveTabela, which raises it through TextoCelula. Otherwise a second
    // writing would add to the count of the first, and escreveComentario would choose the wrong
    // sentence.
    ForaDosLimites = 0;
    if (k > 1) {
        // The last column gets its own format only when it is the verification column; with
        // VerificaLimites off the table ends at the object's value, with 4 columns instead of 5.
        UsaFormatoColunaFinal = VerificaLimites;
        EscreveTabela(Codigo + QLatin1Char('1'), nullptr, nullptr, k - 1, 0, VerificaLimites ? 5 : 4);
    } else {
        VaiParaAntesDaTabela();
        Editor->Escreve(QStringLiteral("Não existem variáveis independentes no modelo selecionado. \r\r"));
    }
    for (int r = 1; r <= k - 1; ++r) {
        const Limites l = limites(r);
        Anota(comIndice("minimo", r), figura(l.minimo));
        Anota(comIndice("maximo", r), figura(l.maximo));
        Anota(comIndice("valor", r), figura(l.valor));
        Anota(comIndice("dentro", r), l.acima || l.abaixo ? 0 : 1);
    }
    // Has to follow the table, because the counter is complete only after its cells are written.
    Anota(QStringLiteral("fora"), ForaDosLimites);
    LiberaQuebraParagrafo();
    if (IncluirComentarios && !EscritaCancelada()) escreveComentario();
    EscreveAvisoValoresInvalidos();
}

// Chooses the sentence from ForaDosLimites, so it must run after the table. The variables outside
// are then found again with limites, as only their number is kept.
void TIL_Avaliando_x_Amostra::escreveComentario() {
    const TSistema* s = Contexto.Estado.Sistema();
    const int k = s->NumeroDeVariaveis;
    // Both callbacks are optional and are tested before being called; without them the name is
    // empty and the gender 0.
    const QString nome = Contexto.NomeDoObjetoAvaliado ? Contexto.NomeDoObjetoAvaliado() : QString();
    const int genero = Contexto.GeneroDoObjetoAvaliado ? Contexto.GeneroDoObjetoAvaliado() : 0;
    // The article is joined to a preceding "d" in the sentences below: the name "Casa" with gender
    // 1 gives "da Casa", any other gender gives "do", and a blank name gives "do objeto".
    const QString obj = nome.trimmed().isEmpty() ? QStringLiteral("o objeto")
                                                 : (genero == 1 ? QStringLiteral("a ") : QStringLiteral("o ")) + nome;
    Editor->VaiParaMarcador(Codigo + SufixoComentarios);
    AplicaFonteComentarios(true);
    Editor->Escreve(QStringLiteral("\r"));
    const QChar aspas = QLatin1Char('"');
    if (ForaDosLimites == 0) {
        Editor->Escreve(QStringLiteral("Todas as características d") + obj +
                        QStringLiteral(" sob avaliação encontram-se dentro dos limites amostrais. \r"));
    } else if (ForaDosLimites == 1) {
        // With a single variable outside, the loop skips those within the limits, writes one
        // sentence for the first it finds and stops.
        for (int r = 1; r <= k - 1; ++r) {
            const Limites l = limites(r);
            if (!l.acima && !l.abaixo) continue;
            Editor->Escreve(
                QStringLiteral("A característica ") + aspas + s->NomeDaVariavel(r + 1) + aspas + QStringLiteral(" d") +
                obj +
                (l.acima ? QStringLiteral(" sob avaliação é superior ao maior valor encontrado na amostra. \r")
                         : QStringLiteral(" sob avaliação é inferior ao menor valor encontrado na amostra. \r")));
            break;
        }
    } else {
        Editor->DefineEspacoDepois(46);
        Editor->Escreve(QStringLiteral("As seguintes características d") + obj +
                        QStringLiteral(" sob avaliação encontram-se fora do intervalo da amostra: \r"));
        // The spacing of 46 applies to the introductory line only; the items of the list follow
        // without space between them.
        Editor->DefineEspacoDepois(0);
        for (int r = 1; r <= k - 1; ++r) {
            const Limites l = limites(r);
            if (!l.acima && !l.abaixo) continue;
            Editor->Escreve(QStringLiteral("  • ") + aspas + s->NomeDaVariavel(r + 1) + aspas +
                            (l.acima ? QStringLiteral(" tem valor superior ao maior valor encontrado na amostra. \r")
                                     : QStringLiteral(" tem valor inferior ao menor valor encontrado na amostra. \r")));
        }
    }
    Editor->Escreve(QStringLiteral("\r"));
}

/*
 * Draws report charts on the chart control, inserts them in the document as pictures and keeps a
 * record of what was drawn. The options live in the record FormatoAtual points to: defaults or the
 * settings file fill it, CalculaLayout sizes the chart from it, and ConfiguraGrafico turns it into
 * fonts, pens and scales. Marca, Linha and Curva then draw and note the same data in Desenho,
 * which Figuras later lists as named numbers and texts, so a layout must come before drawing and
 * drawing before Figuras. The scatter classes at the end also fit the axes to the sample and leave
 * the digits for the label formatters in Contexto.EstadoDosEixos, which the formatters read back.
 */
#include "report_items/core/ItemGrafico.h"

#include "base/core/Conversoes.h"
#include "base/core/OpcoesRelatorio.h"
#include "base/core/QvBase.h"
#include "platform/ini/TIniFile.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Transformacoes.h"
#include "report_items/core/EquacoesLaudo.h"
#include "spreadsheet/core/Qv_Variaveis.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <QGuiApplication>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Colour numbers keep red in the lowest byte and blue in the third, so 255 is pure red and
// 16711680 (0xFF0000) is pure blue.
constexpr TCor Vermelho = 255, Cinza = 8421504, Azul = 16711680;
// Does two jobs: the default limits of an axis without a saved range, and the mark of a value that
// could not be computed, which is kept out of the scale.
constexpr long double Grande = 1e308L;

// Builds the settings key of one axis by putting its letter in the middle: "GG", 'X' and "VN" give
// "GGXVN". Reading and writing must pass the same parts, or a saved value is not found again.
QString chave(const char* prefixo, char letra, const char* sufixo) {
    return QLatin1String(prefixo) + QLatin1Char(letra) + QLatin1String(sufixo);
}

// A font record as the chart control takes it, its size multiplied by the resolution's scale.
TFonte fonteEscalada(const tRegistroFonte& r, long double escala) {
    // The record is left unscaled, so the stored size does not grow from one layout to the next.
    // With a scale of 1.5625 (150 over 96) a size of 10 becomes 15.625 and rounds to 16.
    TFonte f;
    RegistroParaFonte(f, r);
    f.Tamanho = int(std::lround(double(r.Tamanho * escala)));
    return f;
}

void fonteDoEixo(tRegistroFonte& f, uint8_t tipo, int tamanho) {
    PreencheRegistroFonte(f, FontePadrao2, tamanho, tipo, 0, SemCorDeFundo, 0, 0);
}

// 10^e exactly for the exponents a scale can have (a power of ten above 1e308 is not needed).
long double potenciaDeDez(int e) { return std::pow(10.0L, (long double)e); }

// A quotient within 1e-9 of a whole number is that number: 1.1 / 0.1 must give 11, not 10.999...
long double truncaDecimal(long double q) {
    // The tolerance is absolute, so it suits the small quotients that reach it here, limits
    // divided by a unit close to their own magnitude. Truncation goes towards zero: 2.7 gives 2
    // and -2.7 gives -2.
    const long double r = std::nearbyintl(q);
    if (std::fabs(q - r) < 1e-9L) return r;
    return std::trunc(q);
}

// The logarithm is truncated towards zero, not floored: 275 gives 2, and 0.05 (logarithm -1.30)
// gives -1, not -2. Zero and values that are not finite have no usable logarithm and count as
// exponent 0.
int expoente(long double v) {
    if (v == 0 || !std::isfinite(v)) return 0;
    return int(std::trunc(std::log10(std::fabs(v))));
}

} // namespace

// ---- construction

tItemGrafico::tItemGrafico(tContextoDosItens& Contexto, const QString& Titulo, int32_t Tipo, uint8_t Categoria,
                           uint8_t Subtipo, uint8_t Modos)
    : tItemLaudo(Contexto, Titulo, Tipo, Categoria, Modos) {
    // The subtype is kept in the item and in its format record; a full copy of another chart's
    // settings replaces the one in the record.
    SubtipoGrafico = Subtipo;
    FormatoGrafico.Subtipo = Subtipo;
}

// The base chart has no curve. False means there is no value at that x; Curva turns it into NaN
// for the control, and Figuras lists NaN for it.
bool tItemGrafico::ValorDaCurva(long double, long double&) const { return false; }

// Returns the current system with residuals, their order and leverages filled in, or null when
// there is no system. A result counts as present when its size matches the sample or the number of
// variables, so a change of values that keeps both counts is not noticed here.
TSistema* tItemGrafico::SistemaPronto() const {
    TSistema* s = Contexto.Estado.Sistema();
    if (!s) return nullptr;
    const int n = s->NumeroDeAmostragens, k = s->NumeroDeVariaveis;
    if (s->Residuos.Tamanho != n) s->CalculaResiduos();
    if (s->OrdemDosResiduos.Tamanho != n) s->OrdenaResiduos();
    // A matrix of the wrong size also forces new leverages, even when their count matches, because
    // they would belong to the earlier inverse. The matrix is inverted before the leverages are
    // calculated.
    if (s->Alavancagens.Tamanho != n || s->InversaXtX.Linhas != k) {
        if (s->InversaXtX.Linhas != k) s->InverteMatriz();
        s->CalculaAlavancagens();
    }
    return s;
}

// Fonts and pixmaps in Qt need a QGuiApplication; under a plain QCoreApplication the cast gives
// null and the answer is false.
bool tItemGrafico::PodeDesenhar() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

void tItemGrafico::CriaMarcadores() {
    if (!Editor || !Editor->VaiParaMarcador(Codigo)) return;
    // The picture's bookmark stands between the content and the comments.
    for (const QString& s :
         {SufixoTitulo, SufixoAviso, SufixoConteudo, SufixoGrafico, SufixoComentarios, SufixoFinal}) {
        // Inserting moves the cursor, so each pass goes back to the item's own bookmark and takes
        // its start again. The new bookmark is empty, with equal start and end, and has the item's
        // code as its parent.
        Editor->VaiParaMarcador(Codigo);
        QTextCursor& c = Editor->Cursor();
        c.setPosition(Editor->Documento()->selecionaMarcador(Codigo).selectionStart());
        Editor->Documento()->insereMarcadorEm(Codigo + s, c.position(), c.position(), Codigo);
    }
}

void tItemGrafico::DefineOpcoesPadrao() {
    // The options set here are part of those DefineFormatosPadrao sets; axes, marker and pending
    // ranges keep their state. A default changed in one method must be changed in the other and in
    // the fallback values of LeConfiguracoes.
    tItemLaudo::DefineOpcoesPadrao();
    tRegistroGrafico& f = *FormatoAtual;
    f.Resolucao = 150;
    f.Largura = 12;
    f.Altura = 10;
    f.Alinhamento = 1;
    f.PlanoDeCorte = 2;
    f.CorFundoGrafico = 13828095;
    f.CorFundoLegendas = 16772581;
    f.EstiloLinha = 0;
    f.LarguraLinha = 2;
    f.MostraEquacao = true;
    f.DestacaVariaveis = true;
    f.DestacaCoeficientes = false;
}

void tItemGrafico::DefineFormatosPadrao() {
    tItemLaudo::DefineFormatosPadrao();
    tRegistroGrafico& f = *FormatoAtual;
    // The title fonts start as copies of FormatoSubtitulo and, for the axes, of FormatoDestaques,
    // so they take whatever those hold after the base call. The type byte is then replaced, since
    // each copy now plays another part.
    f.FonteTitulo = FormatoSubtitulo;
    f.FonteTitulo.Tipo = TipoByteFonteTitulo;
    f.FonteTitulo.Opcao = 1;
    FormatoSubtitulo.Opcao = 1;
    f.CorLinha = Vermelho;
    f.CorBarras = 16289102;
    f.CorFundoGrafico = 13828095;
    f.CorFundoLegendas = 16772581;
    f.Resolucao = 150;
    for (tRegistroFonte* t : {&f.FonteTituloX, &f.FonteTituloY, &f.FonteTituloZ}) {
        *t = FormatoDestaques;
        t->Tipo = TipoByteFonteEixo;
    }
    // Pending means the range still has to come from the data. The scatter's layout then computes
    // it even for a fixed axis, once, and clears the flag.
    f.FaixaXPendente = f.FaixaYPendente = true;
    f.Alinhamento = 1;
    f.Largura = 12;
    f.Altura = 10;
    f.FormaMarcador = 3;
    f.CorMarcador = Vermelho;
    f.RotulosMarcadores = true;
    fonteDoEixo(f.FonteMarcadores, TipoByteFonteMarcador, 8);
    // X and Y get full axis records; Z has a title font and nothing else.
    for (tEixoGrafico* e : {&f.EixoX, &f.EixoY}) {
        fonteDoEixo(e->FonteNumeros, TipoByteFonteEixo, 10);
        e->Decimais = 2;
        e->Modo = 0;
        e->SemNotacaoCientifica = false;
        e->EstiloGrade = 0;
        e->CorGrade = Cinza;
        e->Divisoes = 10;
        e->LarguraGrade = 1;
        e->AlinhaGrade = true;
        e->EscalaSimbolica = false;
    }
    f.TipoCorFundoGrafico = f.TipoCorFundoLegendas = TipoByteCorFundo;
    f.TipoLinha = TipoByteLinha;
    f.TipoCorLinha = TipoByteCorLinha;
    f.TipoCorBarras = TipoByteCorBarras;
    f.TipoMarcador = TipoByteMarcador;
}

// ---- rules of the format

double tItemGrafico::LimitaTamanho(double Tamanho) {
    // The test is written in the negative because a comparison with NaN is false; as Tamanho < 2.5
    // it would let NaN through to the pixel count.
    if (!(Tamanho >= 2.5)) return 2.5; // NaN too
    if (Tamanho > 25) return 25;
    return Tamanho;
}

// Each resolution the item dialog offers (90, 150, 200, 250, 300, 600) holds up to the next one; anything else
// is drawn at 150.
int tItemGrafico::ResolucaoValida(int Dpi) {
    // For example 149 gives 90, 199 falls through to 150, 599 gives 300, and 601 is back at 150.
    if (Dpi >= 90 && Dpi <= 149) return 90;
    if (Dpi >= 200 && Dpi <= 249) return 200;
    if (Dpi >= 250 && Dpi <= 299) return 250;
    if (Dpi >= 300 && Dpi <= 599) return 300;
    if (Dpi == 600) return 600;
    return 150;
}

// Codes 1 to 3 are accepted; anything else becomes 2, the same value the defaults use.
int tItemGrafico::PlanoDeCorteValido(int Valor) { return Valor >= 1 && Valor <= 3 ? Valor : 2; }

// Centimetres become inches and then dots, with both inputs brought into range first: 12 cm at 150
// gives 708.66, so 709 pixels. The largest side possible is 25 cm at 600, which is 5906 pixels.
int tItemGrafico::PixelsDoTamanho(double Centimetros, int Dpi) {
    return int(std::lround(LimitaTamanho(Centimetros) / 2.54 * ResolucaoValida(Dpi)));
}

// A twip is 1/1440 of an inch, so 12 cm gives 6803. Resolution plays no part, which keeps the size
// on the page the same at any of them.
int tItemGrafico::TwipsDoTamanho(double Centimetros) {
    return int(std::lround(LimitaTamanho(Centimetros) / 2.54 * 1440));
}

// Moves both limits outwards to multiples of one decimal step, after widening them by a tenth if
// asked. With widening, 10 and 250 become 9 and 275, the step is 10, and the result is -10 to 280.
// A limit already on a multiple still moves one step, so equal limits give a scale with some
// width: 0 and 0 end as -0.1 and 0.1.
void tItemGrafico::ArredondaLimitesEscala(long double& Minimo, long double& Maximo, bool Alarga) {
    // A limit that is not a number cannot be rounded; it counts as 0, so the scale stays finite.
    if (!std::isfinite(Minimo)) Minimo = 0;
    if (!std::isfinite(Maximo)) Maximo = 0;
    if (Alarga) {
        // The tenth is taken from the absolute value, so negative limits widen outwards too: -50
        // goes to -55. A limit of 0 stays where it is.
        Minimo -= std::fabs(Minimo) / 10;
        Maximo += std::fabs(Maximo) / 10;
    }
    // The step is one decimal place below the leading digit of the larger limit: 275 has exponent
    // 2, so e is 1 and the step is 10. A limit of 0 counts as exponent 0, so with one the step
    // does not go below 0.1.
    const int e = std::max(expoente(Minimo), expoente(Maximo)) - 1;
    // Dividing by a negative power of ten is done as a multiplication by the positive one, which is exact, so the
    // quotients of decimal limits come out whole where they should.
    if (e >= 0) {
        const long double u = potenciaDeDez(e);
        // Truncation goes towards zero, so adding one covers both signs: 27.5 becomes 28 and -4.5
        // becomes -3, both above the limit. The minimum does the same downwards.
        Maximo = u * (truncaDecimal(Maximo / u) + 1);
        Minimo = u * (truncaDecimal(Minimo / u) - 1);
    } else {
        const long double d = potenciaDeDez(-e);
        Maximo = (truncaDecimal(Maximo * d) + 1) / d;
        Minimo = (truncaDecimal(Minimo * d) - 1) / d;
    }
}

// Copies how an axis looks, not what it shows: the limits and the mode of the destination stay.
// The test on Fixa below can therefore rely on the destination's own mode.
void tItemGrafico::CopiaAparenciaEixo(const tEixoGrafico& O, tEixoGrafico& D) {
    D.FonteNumeros = O.FonteNumeros;
    D.Decimais = O.Decimais;
    D.SemNotacaoCientifica = O.SemNotacaoCientifica;
    D.EstiloGrade = O.EstiloGrade;
    D.CorGrade = O.CorGrade;
    // A fixed scale's ticks are its limits over its divisions: an axis that keeps the limits the user typed keeps
    // the divisions chosen with them, or another chart's count would draw those limits in steps nobody chose.
    if (!D.Fixa()) D.Divisoes = O.Divisoes;
    D.LarguraGrade = O.LarguraGrade;
    D.AlinhaGrade = O.AlinhaGrade;
    D.EscalaSimbolica = O.EscalaSimbolica;
}

// Copies field by field so that what belongs to the destination chart survives: its subtype, the
// name of its picture, the axis limits and modes, and the pending flags. A new appearance field
// must be added here too, or an appearance-only copy will skip it.
void tItemGrafico::CopiaAparenciaGrafico(const tRegistroGrafico& O, tRegistroGrafico& D) {
    D.MostraEquacao = O.MostraEquacao;
    D.DestacaVariaveis = O.DestacaVariaveis;
    D.DestacaCoeficientes = O.DestacaCoeficientes;
    D.Largura = O.Largura;
    D.Altura = O.Altura;
    D.Resolucao = O.Resolucao;
    D.PlanoDeCorte = O.PlanoDeCorte;
    D.Alinhamento = O.Alinhamento;
    D.TipoCorFundoGrafico = O.TipoCorFundoGrafico;
    D.CorFundoGrafico = O.CorFundoGrafico;
    D.TipoCorFundoLegendas = O.TipoCorFundoLegendas;
    D.CorFundoLegendas = O.CorFundoLegendas;
    D.TipoLinha = O.TipoLinha;
    D.EstiloLinha = O.EstiloLinha;
    D.LarguraLinha = O.LarguraLinha;
    D.TipoCorLinha = O.TipoCorLinha;
    D.CorLinha = O.CorLinha;
    D.TipoCorBarras = O.TipoCorBarras;
    D.CorBarras = O.CorBarras;
    D.TipoMarcador = O.TipoMarcador;
    D.FormaMarcador = O.FormaMarcador;
    D.CorMarcador = O.CorMarcador;
    D.RotulosMarcadores = O.RotulosMarcadores;
    D.FonteMarcadores = O.FonteMarcadores;
    std::copy(std::begin(O.Reservados), std::end(O.Reservados), std::begin(D.Reservados));
    CopiaAparenciaEixo(O.EixoX, D.EixoX);
    CopiaAparenciaEixo(O.EixoY, D.EixoY);
    D.FonteTitulo = O.FonteTitulo;
    D.FonteTituloX = O.FonteTituloX;
    D.FonteTituloY = O.FonteTituloY;
    D.FonteTituloZ = O.FonteTituloZ;
}

void tItemGrafico::CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) {
    tItemLaudo::CopiaConfiguracoes(Outro, AplicaSomenteAparencia);
    const auto* g = dynamic_cast<const tItemGrafico*>(&Outro);
    // An item that is not a chart gives just the base settings. The comparison with this avoids
    // copying the record onto itself.
    if (!g || g == this) return;
    // Without the appearance restriction the whole record is taken, including axis limits, pending
    // flags, subtype and picture name. Both branches work on FormatoGrafico itself, not through
    // FormatoAtual.
    if (AplicaSomenteAparencia)
        CopiaAparenciaGrafico(g->FormatoGrafico, FormatoGrafico);
    else
        FormatoGrafico = g->FormatoGrafico;
}

// ---- settings

void tItemGrafico::LeEixo(const QString& S, char L, tEixoGrafico& E) {
    TCustomIniFile* ini = IniRelatorio;
    // In these keys the ending S holds the size and Z the style, as GravaConfiguracoes writes
    // them, so the style key is passed before the size key.
    LeFormato(S, E.FonteNumeros, chave("GG", L, "FN"), chave("GG", L, "FC"), QString(), chave("GG", L, "FZ"),
              chave("GG", L, "FS"), FontePadrao2, 0, 0, 10);
    // The type byte is not among the saved font keys, so it is set again after each read.
    E.FonteNumeros.Tipo = TipoByteFonteEixo;
    // An axis without saved limits gets the widest range, from -1e308 to 1e308.
    E.Minimo = ini->ReadFloat(S, chave("GG", L, "VN"), -Grande);
    E.Maximo = ini->ReadFloat(S, chave("GG", L, "VM"), Grande);
    // Clamping comes before the narrowing to one byte; otherwise 300 in the file would wrap round
    // to 44. If the key is absent, the current number of decimals stays.
    E.Decimais = uint8_t(std::clamp(ini->ReadInteger(S, chave("GG", L, "ND"), E.Decimais), 0, 255));
    // The file has its own codes for axis mode and line style. They are translated here and turned
    // back in GravaEixo, so the raw numbers must not be mixed.
    E.Modo = uint8_t(IniParaCodigoEixo(ini->ReadInteger(S, chave("GG", L, "ME"), 0)));
    E.SemNotacaoCientifica = ini->ReadBool(S, QLatin1String("GGNN") + QLatin1Char(L), false);
    E.EstiloGrade = uint8_t(IniParaEstiloLinha(ini->ReadInteger(S, chave("GG", L, "EG"), 0)));
    E.CorGrade = TCor(ini->ReadInteger(S, chave("GG", L, "CG"), int(E.CorGrade)));
    const int divisoes = ini->ReadInteger(S, chave("GG", L, "FG"), 10);
    // Up to 40 divisions are accepted, the same ceiling ConfiguraGrafico applies. The lower limit
    // of 1 keeps the step from being divided by zero.
    E.Divisoes = divisoes > 40 ? 40 : divisoes < 1 ? 1 : divisoes;
    E.LarguraGrade = ini->ReadInteger(S, chave("GG", L, "XG"), 1);
    E.AlinhaGrade = ini->ReadBool(S, chave("GG", L, "CZ"), true);
    E.EscalaSimbolica = ini->ReadBool(S, chave("GG", L, "ES"), false);
}

void tItemGrafico::GravaEixo(const QString& S, char L, const tEixoGrafico& E) {
    TCustomIniFile* ini = IniRelatorio;
    // The limits are written for automatic axes too. They do no harm there, as the scatter
    // computes them again from the data at each layout.
    ini->WriteFloat(S, chave("GG", L, "VN"), E.Minimo);
    ini->WriteFloat(S, chave("GG", L, "VM"), E.Maximo);
    ini->WriteInteger(S, chave("GG", L, "ND"), E.Decimais);
    ini->WriteInteger(S, chave("GG", L, "ME"), CodigoEixoParaIni(E.Modo));
    ini->WriteBool(S, QLatin1String("GGNN") + QLatin1Char(L), E.SemNotacaoCientifica);
    ini->WriteInteger(S, chave("GG", L, "EG"), EstiloLinhaParaIni(E.EstiloGrade));
    ini->WriteInteger(S, chave("GG", L, "CG"), int(E.CorGrade));
    ini->WriteInteger(S, chave("GG", L, "FG"), E.Divisoes);
    ini->WriteInteger(S, chave("GG", L, "XG"), E.LarguraGrade);
    ini->WriteBool(S, chave("GG", L, "CZ"), E.AlinhaGrade);
    ini->WriteBool(S, chave("GG", L, "ES"), E.EscalaSimbolica);
}

void tItemGrafico::LeConfiguracoes() {
    tItemLaudo::LeConfiguracoes();
    const QString s = Secao();
    // Without a section or a settings file the chart options stay as they were, whether defaults
    // or earlier values.
    if (s.isEmpty() || !IniRelatorio) return;
    TCustomIniFile* ini = IniRelatorio;
    FormatoSubtitulo.Tipo = TipoByteFonteTitulo;
    tRegistroGrafico& f = *FormatoAtual;
    f.Resolucao = ResolucaoValida(ini->ReadInteger(s, QStringLiteral("GGTG"), 150));
    f.Largura = LimitaTamanho(double(ini->ReadFloat(s, QStringLiteral("GGTGX"), 12)));
    f.Altura = LimitaTamanho(double(ini->ReadFloat(s, QStringLiteral("GGTGY"), 10)));
    // The fallback 2 is a code of the file, translated like a stored one; it is not the in-memory
    // number that the default methods assign.
    f.Alinhamento = uint8_t(IniParaAlinhamentoTexto(ini->ReadInteger(s, QStringLiteral("GGAG"), 2)));
    f.PlanoDeCorte = uint8_t(PlanoDeCorteValido(ini->ReadInteger(s, QStringLiteral("GGPR"), 2)));
    f.CorFundoGrafico = TCor(ini->ReadInteger(s, QStringLiteral("GGCFG"), 13828095));
    f.CorFundoLegendas = TCor(ini->ReadInteger(s, QStringLiteral("GGCBG"), 16772581));
    f.MostraEquacao = ini->ReadBool(s, QStringLiteral("GGME"), true);
    f.DestacaVariaveis = ini->ReadBool(s, QStringLiteral("GGDV"), true);
    f.DestacaCoeficientes = ini->ReadBool(s, QStringLiteral("GGDC"), false);
    f.EstiloLinha = uint8_t(IniParaEstiloLinha(ini->ReadInteger(s, QStringLiteral("GGEG"), 0)));
    f.LarguraLinha = uint8_t(std::clamp(ini->ReadInteger(s, QStringLiteral("GGXG"), 2), 0, 255));
    f.CorLinha = TCor(ini->ReadInteger(s, QStringLiteral("GGCC"), int(Vermelho)));
    f.CorBarras = TCor(ini->ReadInteger(s, QStringLiteral("GGCB"), 16289102));
    // Shape 3 is the in-memory default, so it is turned into the file's code before serving as
    // fallback, because whatever is read gets translated back.
    f.FormaMarcador = uint8_t(IniParaMarca(ini->ReadInteger(s, QStringLiteral("GGTM"), MarcaParaIni(3))));
    f.CorMarcador = TCor(ini->ReadInteger(s, QStringLiteral("GGCM"), int(Vermelho)));
    f.RotulosMarcadores = ini->ReadBool(s, QStringLiteral("GGNM"), true);
    LeFormato(s, f.FonteMarcadores, QStringLiteral("GGMN"), QStringLiteral("GGMC"), QString(), QStringLiteral("GGMZ"),
              QStringLiteral("GGMS"), FontePadrao2, 0, 0, 8);
    // The three axis titles share one key pattern, for example GGLXN for the font name of the X
    // title. Z has no axis record, so LeEixo runs for X and Y alone.
    const char* eixos[] = {"X", "Y", "Z"};
    tRegistroFonte* titulos[] = {&f.FonteTituloX, &f.FonteTituloY, &f.FonteTituloZ};
    for (int i = 0; i < 3; ++i) {
        const QString p = QStringLiteral("GGL") + QLatin1String(eixos[i]);
        LeFormato(s, *titulos[i], p + QLatin1Char('N'), p + QLatin1Char('C'), QString(), p + QLatin1Char('Z'),
                  p + QLatin1Char('S'), FontePadrao2, 0, 0, 10);
        titulos[i]->Tipo = TipoByteFonteEixo;
    }
    LeEixo(s, 'X', f.EixoX);
    LeEixo(s, 'Y', f.EixoY);
    // A fixed range read here holds from the first layout on: nothing is left to compute from the data.
    if (f.EixoX.Fixa()) f.FaixaXPendente = false;
    if (f.EixoY.Fixa()) f.FaixaYPendente = false;
    // The type bytes are not saved with the options, so they are assigned again whatever the file
    // held.
    f.TipoCorFundoGrafico = f.TipoCorFundoLegendas = TipoByteCorFundo;
    f.TipoLinha = TipoByteLinha;
    f.TipoCorLinha = TipoByteCorLinha;
    f.TipoCorBarras = TipoByteCorBarras;
    f.TipoMarcador = TipoByteMarcador;
    f.FonteMarcadores.Tipo = TipoByteFonteMarcador;
}

void tItemGrafico::GravaConfiguracoes() {
    // Keys and code translations must mirror LeConfiguracoes. Values go out as they stand, even a
    // size beyond the limits, and are brought into range when read.
    tItemLaudo::GravaConfiguracoes();
    const QString s = Secao();
    if (s.isEmpty() || !IniRelatorio) return;
    TCustomIniFile* ini = IniRelatorio;
    const tRegistroGrafico& f = *FormatoAtual;
    ini->WriteInteger(s, QStringLiteral("GGTG"), f.Resolucao);
    ini->WriteFloat(s, QStringLiteral("GGTGX"), f.Largura);
    ini->WriteFloat(s, QStringLiteral("GGTGY"), f.Altura);
    ini->WriteInteger(s, QStringLiteral("GGAG"), AlinhamentoTextoParaIni(f.Alinhamento));
    ini->WriteInteger(s, QStringLiteral("GGPR"), f.PlanoDeCorte);
    ini->WriteInteger(s, QStringLiteral("GGCFG"), int(f.CorFundoGrafico));
    ini->WriteInteger(s, QStringLiteral("GGCBG"), int(f.CorFundoLegendas));
    ini->WriteBool(s, QStringLiteral("GGME"), f.MostraEquacao);
    ini->WriteBool(s, QStringLiteral("GGDV"), f.DestacaVariaveis);
    ini->WriteBool(s, QStringLiteral("GGDC"), f.DestacaCoeficientes);
    ini->WriteInteger(s, QStringLiteral("GGEG"), EstiloLinhaParaIni(f.EstiloLinha));
    ini->WriteInteger(s, QStringLiteral("GGXG"), f.LarguraLinha);
    ini->WriteInteger(s, QStringLiteral("GGCC"), int(f.CorLinha));
    ini->WriteInteger(s, QStringLiteral("GGCB"), int(f.CorBarras));
    ini->WriteInteger(s, QStringLiteral("GGTM"), MarcaParaIni(f.FormaMarcador));
    ini->WriteInteger(s, QStringLiteral("GGCM"), int(f.CorMarcador));
    ini->WriteBool(s, QStringLiteral("GGNM"), f.RotulosMarcadores);
    // Name, size, style, colour: the order the file keeps.
    auto fonte = [&](const QString& p, const tRegistroFonte& r) {
        ini->WriteString(s, p + QLatin1Char('N'), NomeDoRegistro(r));
        ini->WriteInteger(s, p + QLatin1Char('S'), r.Tamanho);
        ini->WriteInteger(s, p + QLatin1Char('Z'), EstiloFonteParaInteiro(EstiloRegistroParaFonte(r.Estilo)));
        ini->WriteInteger(s, p + QLatin1Char('C'), int(r.Cor));
    };
    fonte(QStringLiteral("GGM"), f.FonteMarcadores);
    fonte(QStringLiteral("GGLX"), f.FonteTituloX);
    fonte(QStringLiteral("GGLY"), f.FonteTituloY);
    fonte(QStringLiteral("GGLZ"), f.FonteTituloZ);
    for (const auto& [letra, eixo] : {std::pair<char, const tEixoGrafico*>{'X', &f.EixoX}, {'Y', &f.EixoY}}) {
        // The prefix ends in F, so the lambda's endings produce GGXFN, GGXFS, GGXFZ and GGXFC, the
        // keys LeEixo reads.
        fonte(chave("GG", letra, "F"), eixo->FonteNumeros);
        GravaEixo(s, letra, *eixo);
    }
}

// ---- layout and drawing

void tItemGrafico::CalculaLayout() {
    tItemLaudo::CalculaLayout();
    TAChart& chart = Contexto.Chart();
    const tRegistroGrafico& f = *FormatoAtual;
    // The dialog stores what the user typed and keeps it while the dialog is open: the picture is drawn through
    // the limits of size and resolution (PixelsDoTamanho, ResolucaoValida), so no format can ask for a bitmap of
    // hundreds of megabytes; the settings bring the stored values into range when they are read again.
    const int telaPpp = chart.Resolucao > 0 ? chart.Resolucao : 96;
    // The control keeps the screen's density while its size in pixels is that of the target
    // resolution, so the fonts have to grow by the ratio: 150 over 96 is 1.5625. ConfiguraGrafico
    // reads this value and must run after it is set.
    EscalaResolucao = (long double)ResolucaoValida(f.Resolucao) / telaPpp;
    chart.SetDpi(telaPpp);
    // With the default size and resolution the chart is 709 by 591 pixels.
    chart.SetBounds(50, 50, PixelsDoTamanho(f.Largura, f.Resolucao), PixelsDoTamanho(f.Altura, f.Resolucao));
    chart.AtualizaEscalas();
    if (chart.Imagem().isNull()) MontaListaGraficos();
    // The record starts empty at each layout, so Figuras does not list points or lines of an
    // earlier drawing.
    Desenho = tDesenhoDoGrafico{};
    ConfiguraGrafico(chart);
}

// The chart comes from Contexto and not from the item, so fonts, pens, scales and titles are set
// again here instead of relying on what the chart held before.
void tItemGrafico::ConfiguraGrafico(TAChart& Chart) {
    const tRegistroGrafico& f = *FormatoAtual;
    const long double k = EscalaResolucao;
    Chart.Titulo.Fonte = fonteEscalada(FormatoSubtitulo, k);
    Chart.Titulo.Alinhamento = uint8_t(AlinhamentoTituloGrafico(FormatoSubtitulo.Opcao));
    Chart.TituloX.Fonte = fonteEscalada(f.FonteTituloX, k);
    Chart.TituloY.Fonte = fonteEscalada(f.FonteTituloY, k);
    Chart.Subtitulo.Fonte = fonteEscalada(FormatoDoCorpo, k);
    Chart.TituloDireita.Fonte = fonteEscalada(FormatoDoCorpo, k);
    Chart.EscalaX.Fonte = fonteEscalada(f.EixoX.FonteNumeros, k);
    Chart.EscalaY.Fonte = fonteEscalada(f.EixoY.FonteNumeros, k);
    Chart.FundoChart = TPincel{f.CorFundoGrafico, bsSolid};
    Chart.FundoLegendas = TPincel{f.CorFundoLegendas, bsSolid};
    Chart.PincelBarras = TPincel{f.CorBarras, bsSolid};
    Chart.EscalaX.CanetaGrade.SetColor(f.EixoX.CorGrade);
    // A stored style above psInsideFrame is drawn as psInsideFrame, so a strange number in the
    // settings does not become an unlisted pen style.
    Chart.EscalaX.CanetaGrade.SetStyle(TPenStyle(std::min<int>(f.EixoX.EstiloGrade, psInsideFrame)));
    Chart.EscalaY.CanetaGrade.SetColor(f.EixoY.CorGrade);
    Chart.EscalaY.CanetaGrade.SetStyle(TPenStyle(std::min<int>(f.EixoY.EstiloGrade, psInsideFrame)));
    Chart.CanetaFuncao.SetColor(f.CorLinha);
    Chart.CanetaFuncao.SetStyle(TPenStyle(std::min<int>(f.EstiloLinha, psInsideFrame)));
    // The width goes in as stored; unlike the font sizes it is not multiplied by the resolution
    // scale.
    Chart.CanetaFuncao.SetWidth(f.LarguraLinha);
    Chart.TipoMarcador = f.FormaMarcador;
    Chart.CorMarcador = f.CorMarcador;
    Chart.MostraRotuloMarcador = f.RotulosMarcadores;
    // The marker font is a record and not a TFonte, so fonteEscalada does not serve; it is copied
    // and the size in the copy is scaled on the next line.
    Chart.FonteMarcador = f.FonteMarcadores;
    Chart.FonteMarcador.Tamanho = int32_t(std::lround(double(f.FonteMarcadores.Tamanho * k)));
    for (const auto& [escala, eixo] :
         {std::pair<TEscalaChart*, const tEixoGrafico*>{&Chart.EscalaX, &f.EixoX}, {&Chart.EscalaY, &f.EixoY}}) {
        escala->MostraRotulos = escala->MostraMarcas = eixo->Visivel();
        escala->MostraGrade = true;
        escala->Automatica = !eixo->Fixa();
        // Zero divisions can still pass here; the scatter's layout replaces them with 1 before
        // dividing.
        escala->Divisoes = uint16_t(std::clamp<int32_t>(eixo->Divisoes, 0, 40));
        escala->ZeroExato = eixo->AlinhaGrade;
        escala->FormataRotulo = RotuloDuasCasas;
        // A fixed axis has its step at once: 0 to 100 in 10 divisions gives 10, and with no
        // divisions the whole range is one step. The step of an automatic axis has to wait for its
        // limits.
        if (eixo->Fixa()) {
            const long double dif =
                escala == &Chart.EscalaX ? std::fabs(eixo->Maximo - eixo->Minimo) : eixo->Maximo - eixo->Minimo;
            escala->Passo = eixo->Divisoes != 0 ? dif / eixo->Divisoes : dif;
        }
    }
    Chart.MargemExtraTopo = Chart.MargemExtraBase = Chart.MargemExtraDireita = Chart.MargemExtraEsquerda = 10;
    // The title and subtitle are emptied so that texts from an earlier drawing do not stay. A
    // chart that wants them sets them after the layout.
    Chart.Titulo.Texto.clear();
    Chart.Subtitulo.Texto.clear();
    QString tx, ty;
    TituloEixoX(tx);
    TituloEixoY(ty);
    Chart.TituloX.Texto = tx;
    Chart.TituloY.Texto = ty;
    Chart.TituloDireita.Texto = QStringLiteral("Orvan® Vivo");
    // The right-hand title received the body font above; its name, style, colour and size are
    // replaced here, so changes to the body font do not reach these. Size 12 at a scale of 1.5625
    // gives 19.
    Chart.TituloDireita.Fonte.Nome = QStringLiteral("Arial");
    Chart.TituloDireita.Fonte.Estilo = fsBold;
    Chart.TituloDireita.Fonte.Cor = Azul;
    Chart.TituloDireita.Fonte.Tamanho = int(std::lround(double(12 * k)));
    // Clears a handler left from an earlier use of the chart, which would otherwise draw over this
    // one.
    Chart.AoDesenhar = nullptr;
}

// Copies the scales from the chart, not from the format, so it must run once they are final;
// called earlier, it would record steps and limits that are not the ones drawn.
void tItemGrafico::RegistraEscalas(const TAChart& Chart) {
    Desenho.Titulo = Chart.Titulo.Texto;
    Desenho.TituloX = Chart.TituloX.Texto;
    Desenho.TituloY = Chart.TituloY.Texto;
    Desenho.DivisoesX = Chart.EscalaX.Divisoes;
    Desenho.DivisoesY = Chart.EscalaY.Divisoes;
    Desenho.PassoX = Chart.EscalaX.Passo;
    Desenho.PassoY = Chart.EscalaY.Passo;
    Desenho.XMinimo = Chart.XMinimo();
    Desenho.XMaximo = Chart.XMaximo();
    Desenho.YMinimo = Chart.YMinimo();
    Desenho.YMaximo = Chart.YMaximo();
}

// Draws and records in one call. A marker drawn directly on the chart would show in the picture
// but be absent from Figuras; the same holds for Linha and Curva.
void tItemGrafico::Marca(TAChart& Chart, const QString& Rotulo, long double X, long double Y) {
    Chart.DesenhaMarcador(Rotulo, X, Y);
    Desenho.Pontos.push_back({X, Y, Rotulo});
}

void tItemGrafico::Linha(TAChart& Chart, long double X1, long double Y1, long double X2, long double Y2) {
    const tRegistroGrafico& f = *FormatoAtual;
    Chart.DesenhaLinha(f.CorLinha, f.LarguraLinha, X1, Y1, X2, Y2,
                       TPenStyle(std::min<int>(f.EstiloLinha, psInsideFrame)));
    Desenho.Linhas.push_back({X1, Y1, X2, Y2});
}

void tItemGrafico::Curva(TAChart& Chart, long double X1, long double X2) {
    // The control asks for values while it draws. A point where ValorDaCurva returns false becomes
    // NaN, so a leftover y is not taken for a value.
    Chart.DesenhaFuncao(
        [this](long double x) {
            long double y = 0;
            return ValorDaCurva(x, y) ? y : (long double)NAN;
        },
        X1, X2);
    // Just the ends of the curve are recorded; Figuras calculates the points in ValoresDaCurva
    // again when it needs them.
    Desenho.TemCurva = true;
    Desenho.CurvaX1 = X1;
    Desenho.CurvaX2 = X2;
}

void tItemGrafico::InsereGrafico(TAChart& Chart) {
    if (!Editor) return;
    // The setting is read before the cursor moves to the picture's bookmark, since it belongs to
    // the paragraph being left. It is applied again after the body font.
    const bool junto = Editor->ManterComProximo();
    Editor->VaiParaMarcador(Codigo + SufixoGrafico);
    AplicaFonteCorpo(true);
    if (junto) {
        Editor->DefineManterJunto(true);
        Editor->DefineManterComProximo(true);
    }
    Editor->Escreve(QStringLiteral("\r"));
    // The random part, from 0 to 2147483646, gives a picture inserted again a name that is very
    // unlikely to repeat the earlier one.
    const QString nome = Codigo + QString::number(QRandomGenerator::global()->bounded(2147483647));
    InsereImagemGrafico(Chart, nome);
}

void tItemGrafico::InsereImagemGrafico(TAChart& Chart, const QString& NomeDoObjeto) {
    if (!Editor) return;
    tRegistroGrafico& f = *FormatoAtual;
    Editor->DefineAlinhamento(f.Alinhamento);
    // The copy is cut to the chart's present size and has its own pixels, so the picture kept here
    // survives the next drawing on the same chart.
    UltimaImagem = Chart.Imagem().copy(0, 0, Chart.Width(), Chart.Height());
    // The size in the document comes from the centimetres and not from the bitmap, so a higher
    // resolution gives a sharper picture and not a larger one.
    const double largura = TwipsParaPixels(TwipsDoTamanho(f.Largura));
    const double altura = TwipsParaPixels(TwipsDoTamanho(f.Altura));
    DocumentoRico::insereImagem(Editor->Cursor(), UltimaImagem, NomeDoObjeto, Tipo, largura, altura);
    f.NomeDaImagem = NomeDoObjeto;
    // The counter and the list of scale labels grow together, one entry per inserted picture,
    // until the next layout resets them.
    ++Desenho.Imagens;
    Desenho.RotulosDasImagens.push_back(Chart.RotulosDasEscalas);
}

// ---- figures

void tItemGrafico::Figuras(tFigurasDoItem& Lista) const {
    // Writes the drawing record as named entries in a fixed order, numbering points, lines, curve
    // values, classes and bars from 1. The counts of points and lines are listed even when zero;
    // the curve and the classes appear when they exist, and bars have no count.
    Lista.clear();
    const tDesenhoDoGrafico& d = Desenho;
    auto texto = [&](const char* nome, const QString& t) { Lista.push_back({QLatin1String(nome), {}, {t}}); };
    auto numero = [&](const QString& nome, std::vector<long double> v) { Lista.push_back({nome, std::move(v), {}}); };
    texto("titulo", d.Titulo);
    texto("titulo.x", d.TituloX);
    texto("titulo.y", d.TituloY);
    numero(QStringLiteral("divisoes.x"), {(long double)d.DivisoesX});
    numero(QStringLiteral("divisoes.y"), {(long double)d.DivisoesY});
    numero(QStringLiteral("passo.x"), {d.PassoX});
    numero(QStringLiteral("passo.y"), {d.PassoY});
    numero(QStringLiteral("x.minimo"), {d.XMinimo});
    numero(QStringLiteral("x.maximo"), {d.XMaximo});
    numero(QStringLiteral("y.minimo"), {d.YMinimo});
    numero(QStringLiteral("y.maximo"), {d.YMaximo});
    numero(QStringLiteral("pontos"), {(long double)d.Pontos.size()});
    for (size_t i = 0; i < d.Pontos.size(); ++i)
        Lista.push_back(
            {QStringLiteral("ponto.") + QString::number(i + 1), {d.Pontos[i].X, d.Pontos[i].Y}, {d.Pontos[i].Rotulo}});
    numero(QStringLiteral("linhas"), {(long double)d.Linhas.size()});
    for (size_t i = 0; i < d.Linhas.size(); ++i) {
        const tLinhaDesenhada& l = d.Linhas[i];
        numero(QStringLiteral("linha.") + QString::number(i + 1), {l.X1, l.Y1, l.X2, l.Y2});
    }
    if (d.TemCurva) {
        numero(QStringLiteral("curva"), {d.CurvaX1, d.CurvaX2});
        for (size_t i = 0; i < ValoresDaCurva.size(); ++i) {
            long double y = NAN;
            // A failed ValorDaCurva may already have changed y, so it is set back to NaN and the
            // entry shows that there is no value.
            if (!ValorDaCurva(ValoresDaCurva[i], y)) y = NAN;
            numero(QStringLiteral("curva.") + QString::number(i + 1), {ValoresDaCurva[i], y});
        }
    }
    if (!d.Classes.empty()) {
        numero(QStringLiteral("classes"), {(long double)d.Classes.size()});
        for (size_t i = 0; i < d.Classes.size(); ++i) {
            const tClasseDesenhada& c = d.Classes[i];
            numero(QStringLiteral("classe.") + QString::number(i + 1), {c.Inferior, c.Superior, c.Valor});
        }
    }
    for (size_t i = 0; i < d.Barras.size(); ++i)
        Lista.push_back({QStringLiteral("barra.") + QString::number(i + 1), {d.Barras[i].Valor}, {d.Barras[i].Rotulo}});
}

// ---- formatters

void tItemGrafico::formataEixo(QString& Texto, long double Valor, const tEixoGrafico& Eixo) const {
    // A number that cannot be formatted becomes the error text, so one bad label does not stop the
    // whole chart.
    try {
        RealParaTextoCientifico(
            20, Eixo.Decimais, SeparadorMilhar(), Valor, true, SeparadorDecimal(), tmArredondarCasasDecimais,
            Eixo.SemNotacaoCientifica ? tncNaoConverter : tncConverterValoresGrandes_e_Pequenos, false, true, Texto);
    } catch (const std::exception&) {
        Texto = TextoErroDeCalculo;
    }
}

void tItemGrafico::FormataEscalaX(QString& Texto, long double Valor) const {
    formataEixo(Texto, Valor, FormatoAtual->EixoX);
}
void tItemGrafico::FormataEscalaY(QString& Texto, long double Valor) const {
    formataEixo(Texto, Valor, FormatoAtual->EixoY);
}

void tItemGrafico::NomeDaVariavelNoEixo(QString& Texto, long double Valor) const {
    Texto.clear();
    const TSistema* s = Contexto.Estado.Sistema();
    // The bound on the size comes before the conversion to int, which is undefined in C++ for
    // values int cannot hold.
    if (!s || !std::isfinite(Valor) || std::fabs(Valor) > 1e9L) return;
    // The axis position is read as a variable index with the fraction dropped, so both 2 and 2.7
    // name variable 2. The index must lie within the system's variables and also within the range
    // shown on the axis, or the label stays empty.
    const int a = int(std::trunc(Valor));
    const tEstadoDosEixos& e = Contexto.EstadoDosEixos;
    if (a >= 1 && a <= s->NumeroDeVariaveis && a >= e.PrimeiraVariavel && a <= e.UltimaVariavel)
        Texto = s->NomeDaVariavel(a);
}

void tItemGrafico::NomeTransformadoNoEixo(QString& Texto, long double Valor) const {
    NomeDaVariavelNoEixo(Texto, Valor);
    const TSistema* s = Contexto.Estado.Sistema();
    if (Texto.isEmpty() || !s) return;
    // A text that is not empty proves that the index passed the range checks in
    // NomeDaVariavelNoEixo, so the same truncated value can index the transformations.
    Texto = NomeTransformado(Texto, s->Modelo.Transformacoes[int(std::trunc(Valor))]);
}

bool tItemGrafico::VariavelAdmitida(int Variavel, bool Numerica, bool Equacao, bool Qualitativa, bool Data,
                                    bool Dicotomica) const {
    const TSistema* s = Contexto.Estado.Sistema();
    // Without a system or its grid the type is unknown, and the variable is refused whatever the
    // flags say.
    if (!s || !s->Grade) return false;
    switch (s->Grade->TipoDaVariavel(s->ColunaDaVariavel(Variavel))) {
    case tvNumerica: return Numerica;
    case tvEquacao: return Equacao;
    case tvQualitativa: return Qualitativa;
    case tvData: return Data;
    case tvDicotomica: return Dicotomica;
    // Types without a flag of their own are admitted, so a new variable type shows up in the
    // charts until it gets a case here.
    default: return true;
    }
}

void tItemGrafico::formataValorEixo(QString& Texto, long double Valor, int Digitos, int Decimais,
                                    bool SemNotacao) const {
    // 1e308 is a finite number, so it needs its own test; the check for finite values below would
    // let it through to be printed as a huge figure.
    if (Valor == Grande) {
        Texto = TextoInfinito();
        return;
    }
    const tOpcoesRelatorio& o = Estado().OpcoesRelatorio;
    int opcoes = fdsFecharExpoente;
    // Automatic exponents are switched off by either of two settings, the axis's own or the
    // report's NaoLimitarMantissa; turning off one leaves the other in force.
    if (SemNotacao) opcoes |= fdsNuncaExpoenteAutomatico;
    if (o.CompletarDecimais) opcoes |= fdsCompletarZeros;
    if (o.NaoLimitarDecimais) opcoes |= fdsSemLimiteDeDigitos;
    if (o.NaoLimitarMantissa) opcoes |= fdsNuncaExpoenteAutomatico;
    if (!std::isfinite(Valor)) {
        Texto = TextoErroDeCalculo;
        return;
    }
    try {
        // The first argument is what remains of the digits after the decimals: 10 digits with 2
        // decimals pass 8 and 2.
        FormataDigitosSignificativos(Digitos - Decimais, Decimais, opcoes, Valor, Texto, MarcasDeExpoente());
    } catch (const std::exception&) {
        Texto = TextoErroDeCalculo;
    }
}

void tItemGrafico::FormataValorEixoX(QString& Texto, long double Valor) const {
    // The digits come from the shared axis state, which the scatter's layout fills, so labels
    // follow the last layout that set it. FormataValorEixoY works the same way.
    const tEstadoDosEixos& e = Contexto.EstadoDosEixos;
    formataValorEixo(Texto, Valor, e.DigitosX, e.DecimaisX, e.SemNotacaoX);
}
void tItemGrafico::FormataValorEixoY(QString& Texto, long double Valor) const {
    const tEstadoDosEixos& e = Contexto.EstadoDosEixos;
    formataValorEixo(Texto, Valor, e.DigitosY, e.DecimaisY, e.SemNotacaoY);
}

void tItemGrafico::formataValorVariavel(QString& Texto, long double Valor, int Variavel, bool X) const {
    const TSistema* s = Contexto.Estado.Sistema();
    const TGridOrvanDados* g = Contexto.PlanilhaComVariaveis();
    if (s && g && s->Grade && Variavel >= 1 && Variavel <= s->NumeroDeVariaveis) {
        const int coluna = s->ColunaDaVariavel(Variavel);
        const int tipo = s->Grade->TipoDaVariavel(coluna);
        // Values of other types, such as dates or qualitative codes, mean little as plain numbers,
        // so the spreadsheet supplies the text. Numeric and equation variables go on to the axis
        // format.
        if (tipo != tvNumerica && tipo != tvEquacao) {
            Texto = g->TextoDoValor(coluna, Valor);
            return;
        }
    }
    if (X)
        FormataValorEixoX(Texto, Valor);
    else
        FormataValorEixoY(Texto, Valor);
}

void tItemGrafico::FormataValorVariavelX(QString& Texto, long double Valor) const {
    formataValorVariavel(Texto, Valor, Contexto.EstadoDosEixos.VariavelX, true);
}
void tItemGrafico::FormataValorVariavelY(QString& Texto, long double Valor) const {
    formataValorVariavel(Texto, Valor, Contexto.EstadoDosEixos.VariavelY, false);
}

void tItemGrafico::FormataValorTransformadoX(QString& Texto, long double Valor) const {
    const TSistema* s = Contexto.Estado.Sistema();
    const TGridOrvanDados* g = Contexto.PlanilhaComVariaveis();
    const int v = Contexto.EstadoDosEixos.VariavelX;
    // Without a valid variable there is no transformation to undo, and the number is shown as it
    // stands.
    if (!s || v < 1 || v > s->NumeroDeVariaveis) {
        FormataValorEixoX(Texto, Valor);
        return;
    }
    // The axis carries the transformed value while the label shows the original one: with a
    // natural logarithm, 2.3026 on the axis is labelled as 10.
    const long double bruto = TransformaInversa(s->Modelo.Transformacoes[v], Valor);
    if (g)
        Texto = g->TextoDoValor(s->ColunaDaVariavel(v), bruto);
    else
        FormataValorEixoX(Texto, bruto);
}

void tItemGrafico::FormataValorDependente(QString& Texto, long double Valor) const {
    const TSistema* s = Contexto.Estado.Sistema();
    const TGridOrvanDados* g = Contexto.PlanilhaComVariaveis();
    // Variable 1 of the system is taken as the dependent one, and its spreadsheet column decides
    // the format. Without a system or a spreadsheet the general number format serves.
    if (s && g && s->NumeroDeVariaveis >= 1)
        Texto = g->TextoDoValor(s->ColunaDaVariavel(1), Valor);
    else
        FormataNumero(Texto, Valor);
}

// ---- the scatter of the sample

tItemGraficoXYAmostragem::tItemGraficoXYAmostragem(tContextoDosItens& Contexto, const QString& Titulo, int32_t Tipo,
                                                   uint8_t Categoria, uint8_t Subtipo, uint8_t Modos)
    : tItemGrafico(Contexto, Titulo, Tipo, Categoria, Subtipo, Modos) {}

// Zero without a system, so loops over the points simply do not run.
int tItemGraficoXYAmostragem::NumeroDePontos() const {
    const TSistema* s = Contexto.Estado.Sistema();
    return s ? s->NumeroDeAmostragens : 0;
}

namespace {
// The range of the values the scatter can place: the system's substitutes for what it could not compute (1e308)
// and values that are not numbers are drawn where they fall, but never stretch the scale.
void estende(long double v, long double& minimo, long double& maximo) {
    // Values beyond 1e308 in either direction are skipped as well; if all are skipped, the limits
    // keep their inverted start, which the caller tests.
    if (!std::isfinite(v) || std::fabs(v) >= Grande) return;
    minimo = std::min(minimo, v);
    maximo = std::max(maximo, v);
}
} // namespace

void tItemGraficoXYAmostragem::CalculaLayout() {
    // The base layout comes first: it empties the drawing record and sets up the scales that are
    // adjusted below.
    tItemGrafico::CalculaLayout();
    // Without processed data the method stops here, before any limit or pending flag changes.
    if (AvisaDadosNaoProcessados(false)) return;
    SistemaPronto();
    tRegistroGrafico& f = *FormatoAtual;
    tEstadoDosEixos& estado = Contexto.EstadoDosEixos;
    const tOpcoesRelatorio& o = Estado().OpcoesRelatorio;
    // Each layout overwrites this shared state, so the label formatters use this chart's digits
    // and notation and not those of the chart laid out before it.
    estado.DigitosX = estado.DigitosY = o.NumDigitos;
    estado.DecimaisX = estado.DecimaisY = o.NumDecimais;
    estado.SemNotacaoX = f.EixoX.SemNotacaoCientifica;
    estado.SemNotacaoY = f.EixoY.SemNotacaoCientifica;
    // An automatic axis, shown or hidden, follows the data at every layout; only a fixed one keeps its range.
    const bool calculaX = f.FaixaXPendente || !f.EixoX.Fixa();
    // For both axes the pending flag wins over a fixed mode once, so a chart with fresh defaults
    // still gets a range that fits its data.
    const bool calculaY = f.FaixaYPendente || !f.EixoY.Fixa();
    long double x1 = f.EixoX.Minimo, x2 = f.EixoX.Maximo, y1 = f.EixoY.Minimo, y2 = f.EixoY.Maximo;
    // Limits typed in reverse are put in order: 100 to 0 becomes 0 to 100. Computed limits need no
    // swap, as they come out in order.
    if (!calculaX && x2 < x1) std::swap(x1, x2);
    if (!calculaY && y2 < y1) std::swap(y1, y2);
    if (calculaX || calculaY) {
        // The limits start inverted, so the first usable value sets both. If they are still
        // inverted after the loop, no value could be used.
        long double ax = Grande, bx = -Grande, ay = Grande, by = -Grande;
        ErroMatematico = 0;
        const int n = NumeroDePontos();
        for (int i = 1; i <= n; ++i) {
            if (calculaX) estende(ValorX(i), ax, bx);
            if (calculaY) estende(ValorY(i), ay, by);
        }
        // The error state is cleared before and after the loop, so an error raised while computing
        // one point is not taken later for a failure of something else.
        ErroMatematico = 0;
        if (calculaX) {
            // With no usable value both limits become 0, which the rounding widens to -0.1 and
            // 0.1, so the scale still has a width to divide.
            if (ax > bx) ax = bx = 0;
            ArredondaLimitesEscala(ax, bx, true);
            x1 = ax;
            x2 = bx;
            f.FaixaXPendente = false;
        }
        if (calculaY) {
            if (ay > by) ay = by = 0;
            ArredondaLimitesEscala(ay, by, true);
            y1 = ay;
            y2 = by;
            f.FaixaYPendente = false;
        }
    }
    TAChart& chart = Contexto.Chart();
    // The step below divides by this number, and ConfiguraGrafico lets a zero through.
    if (chart.EscalaX.Divisoes == 0) chart.EscalaX.Divisoes = 1;
    if (chart.EscalaY.Divisoes == 0) chart.EscalaY.Divisoes = 1;
    chart.DefineEscalas(x1, y1, x2, y2);
    // Replaces the step set by ConfiguraGrafico, which did not know the final limits. From -10 to
    // 280 in 10 divisions it is 29.
    chart.EscalaX.Passo = (x2 - x1) / chart.EscalaX.Divisoes;
    chart.EscalaY.Passo = (y2 - y1) / chart.EscalaY.Divisoes;
    XInicial = x1;
    XFinal = x2;
    YInicial = y1;
    YFinal = y2;
    // The limits drawn go back to the format, so saving the settings keeps them. An automatic axis
    // computes them again at the next layout; a fixed axis that was pending keeps them from now
    // on.
    f.EixoX.Minimo = x1;
    f.EixoX.Maximo = x2;
    f.EixoY.Minimo = y1;
    f.EixoY.Maximo = y2;
}

void tItemGraficoXYAmostragem::DescrevePontos(QString& Linha1, QString& Linha2, QString& Linha3, long double X,
                                              long double DX, long double Y, long double DY) {
    const TSistema* s = Contexto.Estado.Sistema();
    if (!s) return;
    const int n = NumeroDePontos();
    // The first element within tolerance on both axes wins, so of several points in one place the
    // lowest index is described. If none matches, the three lines stay as the caller passed them.
    for (int i = 1; i <= n; ++i) {
        const long double vx = ValorX(i), vy = ValorY(i);
        if (!DentroDaTolerancia(DX, X, vx) || !DentroDaTolerancia(DY, Y, vy)) continue;
        QString tx, ty;
        // The formatters are optional; without one the line ends after the equals sign.
        if (FormataX) FormataX(tx, vx);
        if (FormataY) FormataY(ty, vy);
        // The text shows the sample's own number, which can differ from its position i among the
        // points.
        Linha1 = QStringLiteral("Observação nº ") + QString::number(s->NumeroDaAmostragem(i));
        Linha2 = NomeEixoX + QStringLiteral(" = ") + tx;
        Linha3 = NomeEixoY + QStringLiteral(" = ") + ty;
        return;
    }
}

void tItemGraficoXYAmostragem::DescrevePontoGrafico(QString& Linha1, QString& Linha2, QString& Linha3, long double X,
                                                    long double DX, long double Y, long double DY) {
    DescrevePontos(Linha1, Linha2, Linha3, X, DX, Y, DY);
}

// The horizontal position is the sample's number and not its index, so gaps in the numbering show
// as gaps along the axis.
long double tItemGraficoXAmostragem::ValorX(int Elemento) {
    const TSistema* s = Contexto.Estado.Sistema();
    return s ? s->NumeroDaAmostragem(Elemento) : 0;
}

// X is the sample number that the first line already gives, so the Y value moves up to the second
// line and the third is left as it was.
void tItemGraficoXAmostragem::DescrevePontos(QString& Linha1, QString& Linha2, QString&, long double X, long double DX,
                                             long double Y, long double DY) {
    const TSistema* s = Contexto.Estado.Sistema();
    if (!s) return;
    const int n = NumeroDePontos();
    for (int i = 1; i <= n; ++i) {
        const long double vx = ValorX(i), vy = ValorY(i);
        if (!DentroDaTolerancia(DX, X, vx) || !DentroDaTolerancia(DY, Y, vy)) continue;
        QString ty;
        if (FormataY) FormataY(ty, vy);
        Linha1 = QStringLiteral("Observação nº ") + QString::number(s->NumeroDaAmostragem(i));
        Linha2 = NomeEixoY + QStringLiteral(" = ") + ty;
        return;
    }
}

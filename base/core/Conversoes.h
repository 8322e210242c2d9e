#pragma once
// Number, date and text conversions of the whole suite. Every number, date and time that the programs show,
// keep as text or read back goes through here: decimal comma and thousands point, fixed and scientific forms,
// the exponent markup that reports and charts draw as superscripts, and the tolerant reading of typed dates.
// Nothing here uses the C library's locale.
#include <QDate>
#include <QString>
#include <cstdint>
#include <initializer_list>

class QDate;

// Dates are day counts from 30 December 1899 (the fraction is the time of day), as the data files keep them.
using TDateTime = double;

enum tTipoData {
    tdDiaMesAno,
    tdDiaMes,
    tdMesAno
};

enum tmLimitarDecimais {
    tmNaoLimitarDecimais,
    tmLimitarCasasDecimais,
    tmArredondarCasasDecimais
};

enum tmNotacaoCientifica {
    tncNaoConverter,
    tncSempreConverter,
    tncConverterValoresPequenos,
    tncConverterValoresPoucoSignificativos,
    tncConverterValoresGrandes,
    tncConverterValoresGrandes_e_Pequenos,
    tncConverterValoresGrandes_e_poucoSignificativo,
};

enum tModoVarData {
    tmvd_completarZeroEsquerdaDia,
    tmvd_completarZeroEsquerdaMes,
    tmvd_AnoCompleto,
    tmvd_MesExtenso,
    tmvd_MesAbreviado,
};

// Set of tModoVarData; bit n stands for the value n, so the byte reads the same wherever it is stored.
struct tsModoVarData {
    std::uint8_t Bits = 0;
    constexpr tsModoVarData() = default;
    constexpr tsModoVarData(std::initializer_list<tModoVarData> modos) {
        for (tModoVarData m : modos) Bits |= static_cast<std::uint8_t>(1u << m);
    }
    constexpr bool Contem(tModoVarData m) const { return (Bits >> m) & 1u; }
    constexpr void Inclui(tModoVarData m) { Bits |= static_cast<std::uint8_t>(1u << m); }
    constexpr void Exclui(tModoVarData m) { Bits &= static_cast<std::uint8_t>(~(1u << m)); }
    constexpr bool operator==(const tsModoVarData&) const = default;
};

// Exponent marks of the report number formatter: the opening mark (at most 3 characters) and the closing mark.
// The formatter takes them from its caller; the plain ones are the markup the programs' drawing raises.
struct tMarcasDeExpoente {
    QString Abertura = QStringLiteral("###");
    QString Fechamento = QStringLiteral("%");
};
// "×10" and a blank: numbers in scientific notation come out as mantissa, "×10" and the exponent, which the text
// writers raise as a superscript.
tMarcasDeExpoente MarcasDeExpoenteDoTexto();
// Today's date as the conversions see it (years and months left out of a typed date): the system's clock, unless
// a fixed date was given (tests give one; an invalid date gives the clock back).
QDate DataDeHoje();
void DefineDataDeHoje(const QDate& Data);

// Puts the clock back to the system's.
void ReiniciaConversoes();

// A number as the programs write it: thousands points (ignored wherever they stand) and a decimal comma. False,
// and Valor untouched, when the rest is not a number; the second form gives Padrao then.
bool LeNumeroComMilhar(const QString& Texto, long double& Valor);
long double NumeroComMilhar(const QString& Texto, long double Padrao);

// A number typed or pasted, read by the one rule with which the program writes numbers: "," is the decimal comma,
// and a "." before groups of three digits up to the "," or the end is a thousands point ("1.234,56", "219.500",
// "1.000.000"); a "." that cannot be one is the decimal point ("1.5", "0.25", "12345.6", the last of "1.234.5").
// Blanks around, a sign and a power of ten ("E", "###" or "×10" and its exponent) are allowed. False, and Valor
// untouched, when the text is no number: a word never becomes 0.
bool LeNumeroDigitado(const QString& Texto, long double& Valor);
// Whether the digits and points of an integer part are written as the program writes them: a first group of one to
// three digits, not all zeros where a point follows, then groups of three after each point.
bool InteiroComPontosDeMilhar(const QString& Texto);
// Valor rounded to Casas decimals, halves away from zero, as RealParaTexto shows it: the value a column of Casas
// decimals stores, so that the value stored is the value shown.
long double ArredondaParaCasas(long double Valor, int Casas);

// "×10": the power of ten inside a number text.
inline const QString& TextoExpoente() {
    static const QString t = QStringLiteral("\u00D710");
    return t;
}
// "¨oo¨": an infinite result in a report.
inline const QString& TextoInfinito() {
    static const QString t = QStringLiteral("\u00A8oo\u00A8");
    return t;
}

// A number as the user left it in a number edit, stored as a cell's text: a decimal separator with no digit after
// it ("85,") and a sign with no number ("-") are not part of the number and would be stored as broken texts.
QString TextoDoNumeroDigitado(const QString& Texto);

// Current separators (the platform's regional settings).
QChar SeparadorDecimal();
QChar SeparadorMilhar();
QChar SeparadorData();

// ---- numbers to text

void RealParaTexto(bool PontosDeMilhar, int Casas, QString& Texto, long double Valor);
QString RealParaTexto(bool PontosDeMilhar, int Casas, long double Valor);
// The mask "#,##0.####" with "," as decimal and "." as thousands separator; flag and decimals do not count.
void RealParaTextoMascara(bool Flag, int Casas, QString& Texto, long double Valor);
void RealParaTextoCientifico(int Digitos, int Casas, QChar SeparadorMilhar, long double Valor, bool UsaSeparadorMilhar,
                             QChar SeparadorDecimal, tmLimitarDecimais Limite, tmNotacaoCientifica Notacao,
                             bool Engenharia, bool CompletarCasas, QString& Texto);
void FormataTextoReal(const QString& Texto, int Digitos, int Casas, QChar SeparadorMilhar, bool UsaSeparadorMilhar,
                      QChar SeparadorDecimal, tmLimitarDecimais Limite, tmNotacaoCientifica Notacao, bool Engenharia,
                      bool RemoverZeros, bool CompletarCasas, QString& Resultado);

// Bits of Opcoes for FormataDigitosSignificativos.
enum : int {
    fdsCompletarZeros = 1,
    fdsVazioParaZero = 2,
    fdsPontosDeMilhar = 4,
    fdsSempreExpoente = 8,
    fdsFecharExpoente = 16,
    fdsSemLimiteDeDigitos = 32,
    fdsNuncaExpoenteAutomatico = 64,
};
void FormataDigitosSignificativos(int Digitos, int Limite, int Opcoes, long double Valor, QString& Texto,
                                  const tMarcasDeExpoente& Marcas = {});
void FormataSignificativos(int Digitos, QString& Texto, long double Valor, const tMarcasDeExpoente& Marcas = {});
QString FormataSignificativos(int Digitos, long double Valor, const tMarcasDeExpoente& Marcas = {});
void RealParaTextoFixo(int Casas, QString& Texto, long double Valor);
QString RealParaTextoFixo(int Casas, long double Valor);
void RealParaTextoExpoente(int Casas, QString& Texto, long double Valor, const tMarcasDeExpoente& Marcas = {});
void InteiroParaTexto(int Valor, bool PontosDeMilhar, QString& Texto);
QString InteiroParaTexto(int Valor, bool PontosDeMilhar);
void Inteiro64ParaTexto(bool PontosDeMilhar, QString& Texto, std::int64_t Valor);
// The shortest general text of a number with the current decimal separator.
QString RealParaTextoGeral(long double Valor);

// Mantissa in [1, 10) and exponent of a value (0 gives 0 and 0). A value that is not finite comes back as it
// is with exponent 0.
void NormalizaMantissa(long double Valor, long double& Mantissa, int& Expoente);

// ---- text to numbers

long double TextoParaReal(const QString& Texto);
int TextoParaInteiro(const QString& Texto);

// ---- dates and times

struct tDataHoraDecodificada {
    std::uint16_t Hora = 0, Minuto = 0, Segundo = 0, MiliSegundo = 0;
    std::uint16_t Dia = 0, Mes = 0, Ano = 0;
};

void DataParaTexto(tTipoData TipoData, QString& Texto, TDateTime Data);
QString DataParaTexto(tTipoData TipoData, TDateTime Data);
TDateTime TextoParaData(const QString& Texto, tTipoData TipoData);
void DataPorExtenso(QString& Texto, TDateTime Data);
void HoraParaTexto(int Tipo, QString& Texto, TDateTime Hora);
int DiaDoTexto(const QString& Texto);
int MesDoTexto(const QString& Texto);
int AnoDoTexto(const QString& Texto);
TDateTime CodificaData(int Dia, int Mes, int Ano);
bool AnoBissexto(int Ano);
void DecodificaDataHora(tDataHoraDecodificada& Resultado, TDateTime Data);

// Bridges to Qt's calendar for the layers that need one (proleptic Gregorian, as the date counts are).
QDate DataParaQDate(TDateTime Data);
TDateTime QDateParaData(const QDate& Data);

// ---- texts

void TextoParaNomeArquivo(const QString& Texto, QString& Resultado);
void PrimeiraMaiuscula(const QString& Texto, QString& Resultado);
void PalavrasMaiusculas(const QString& Texto, QString& Resultado);

// ---- language

// Month and day names, separators and the platform's dialog texts for the primary language (Windows
// numbering: 22 Portuguese, 10 Spanish); any other language leaves them as they are. Runs once by itself
// when the program starts, with the language of the user's default locale.
void AjustaIdioma(int IdiomaPrimario);

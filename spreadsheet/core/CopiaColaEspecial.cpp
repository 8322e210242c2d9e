#include "spreadsheet/core/CopiaColaEspecial.h"

#include "platform/ini/TIniFile.h"
#include "spreadsheet/core/ConversoesPlanilha.h"
#include "spreadsheet/core/Qv_Variaveis.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <cmath>

namespace {

const QString kSecao = QStringLiteral("LayOut");

// A pasted field read as a number, by the rule with which the program writes numbers (a "." before groups of three
// digits is a thousands point, another one the decimal point of other programs).
bool numeroColado(const QString& colado, long double& valor) { return LeNumeroDigitado(colado, valor); }

// A pasted date text in the variable's own form (a full date is also taken); empty when it is not a date,
// since the date reader fills what it cannot read and would invent one.
QString textoDeData(const TRecVariavel& v, const QString& texto) {
    const qsizetype barras = texto.count(QLatin1Char('/'));
    double data = 0;
    if (barras == 2)
        data = planilha::TextoParaData(texto, 0);
    else if (barras == 1 && v.FormatoDaData != 0)
        data = planilha::TextoParaData(texto, v.FormatoDaData);
    return data == 0 ? QString() : planilha::DataParaTexto(v.FormatoDaData, data);
}

QString textoInteiro(long double valor) { return planilha::TextoGeralDoReal(std::trunc(valor)); }

} // namespace

// ---- options ------------------------------------------------------------------------------------------------

void tOpcoesCopiaEspecial::Le(const TCustomIniFile& ini) {
    QualitativasParaNumero = ini.ReadBool(kSecao, QStringLiteral("CBCCSQPN"), false);
    DicotomicasParaNumero = ini.ReadBool(kSecao, QStringLiteral("CBCCSDPN"), false);
    DatasFormatoOrvan = ini.ReadBool(kSecao, QStringLiteral("CBCCDPNI"), false);
    DatasFormatoExcel = ini.ReadBool(kSecao, QStringLiteral("CBCCDPNE"), false);
    BrancoValeZero = ini.ReadBool(kSecao, QStringLiteral("CBCCBZ"), false);
    IncluiNomesDasVariaveis = ini.ReadBool(kSecao, QStringLiteral("CBIDVar"), false);
    IncluiIndicesDasLinhas = ini.ReadBool(kSecao, QStringLiteral("CBIIndL"), false);
    OmiteAmostragensNaoUsadas = ini.ReadBool(kSecao, QStringLiteral("CBniAnu"), false);
    OmiteVariaveisNaoUsadas = ini.ReadBool(kSecao, QStringLiteral("CBniVnu"), false);
}

void tOpcoesCopiaEspecial::Grava(TCustomIniFile& ini) const {
    ini.WriteBool(kSecao, QStringLiteral("CBCCSQPN"), QualitativasParaNumero);
    ini.WriteBool(kSecao, QStringLiteral("CBCCSDPN"), DicotomicasParaNumero);
    ini.WriteBool(kSecao, QStringLiteral("CBCCDPNI"), DatasFormatoOrvan);
    ini.WriteBool(kSecao, QStringLiteral("CBCCDPNE"), DatasFormatoExcel);
    ini.WriteBool(kSecao, QStringLiteral("CBCCBZ"), BrancoValeZero);
    ini.WriteBool(kSecao, QStringLiteral("CBIDVar"), IncluiNomesDasVariaveis);
    ini.WriteBool(kSecao, QStringLiteral("CBIIndL"), IncluiIndicesDasLinhas);
    ini.WriteBool(kSecao, QStringLiteral("CBniAnu"), OmiteAmostragensNaoUsadas);
    ini.WriteBool(kSecao, QStringLiteral("CBniVnu"), OmiteVariaveisNaoUsadas);
}

quint8 tOpcoesCopiaEspecial::BitsDeCopia() const {
    return quint8(1 | (IncluiNomesDasVariaveis ? 2 : 0) | (IncluiIndicesDasLinhas ? 4 : 0) |
                  (OmiteAmostragensNaoUsadas ? 8 : 0) | (OmiteVariaveisNaoUsadas ? 16 : 0));
}

void tOpcoesColaEspecial::Le(const TCustomIniFile& ini) {
    // Within a group the last key found set wins, so a hand-edited file that marks several still gives one.
    auto grupo = [&](std::initializer_list<std::pair<const char*, bool>> chaves, std::initializer_list<int> valores) {
        int escolha = mcNenhum;
        auto v = valores.begin();
        for (const auto& [chave, padrao] : chaves) {
            if (ini.ReadBool(kSecao, QLatin1String(chave), padrao)) escolha = *v;
            ++v;
        }
        return escolha;
    };
    Dicotomicas = grupo({{"RBCDMP", false}, {"RBCDMMP", false}, {"RBCDMNP", false}, {"RBCDE", true}},
                        {mcMaisProximo, mcIgualOuSuperior, mcIgualOuInferior, mcExato});
    Qualitativas = grupo({{"RBCQMP", false}, {"RBCQMMP", false}, {"RBCQMNP", false}, {"RBCQE", true}},
                         {mcMaisProximo, mcIgualOuSuperior, mcIgualOuInferior, mcExato});
    Datas = grupo({{"RBFI", false}, {"RBFE", true}}, {fdOrvan, fdExcel});
    BrancoValeZero = ini.ReadBool(kSecao, QStringLiteral("CBPCBZ"), true);
}

void tOpcoesColaEspecial::Grava(TCustomIniFile& ini) const {
    ini.WriteBool(kSecao, QStringLiteral("RBCDMP"), Dicotomicas == mcMaisProximo);
    ini.WriteBool(kSecao, QStringLiteral("RBCDMMP"), Dicotomicas == mcIgualOuSuperior);
    ini.WriteBool(kSecao, QStringLiteral("RBCDMNP"), Dicotomicas == mcIgualOuInferior);
    ini.WriteBool(kSecao, QStringLiteral("RBCDE"), Dicotomicas == mcExato);
    ini.WriteBool(kSecao, QStringLiteral("RBCQMP"), Qualitativas == mcMaisProximo);
    ini.WriteBool(kSecao, QStringLiteral("RBCQMMP"), Qualitativas == mcIgualOuSuperior);
    ini.WriteBool(kSecao, QStringLiteral("RBCQMNP"), Qualitativas == mcIgualOuInferior);
    ini.WriteBool(kSecao, QStringLiteral("RBCQE"), Qualitativas == mcExato);
    ini.WriteBool(kSecao, QStringLiteral("RBFI"), Datas == fdOrvan);
    ini.WriteBool(kSecao, QStringLiteral("RBFE"), Datas == fdExcel);
    ini.WriteBool(kSecao, QStringLiteral("CBPCBZ"), BrancoValeZero);
}

// ---- tabled conversions --------------------------------------------------------------------------------------

QString ConverteQualitativa(const TRecVariavel& variavel, const QString& colado, int metodo) {
    long double v = 0;
    const bool numero = numeroColado(colado, v);
    const QString procurado = colado.trimmed().toUpper();
    const tItemTabelado* escolhido = nullptr;
    long double melhor = 0;
    for (const auto& item : variavel.Opcoes) {
        if (item.Texto.trimmed().toUpper() == procurado) return item.Texto;
        if (!numero) continue;
        switch (metodo) {
        case mcMaisProximo: {
            const long double d = std::fabs(item.Valor - v);
            if (!escolhido || d < melhor) {
                escolhido = &item;
                melhor = d;
            }
            break;
        }
        case mcIgualOuSuperior:
            if (item.Valor >= v - 0.001L && (!escolhido || item.Valor < escolhido->Valor)) escolhido = &item;
            break;
        case mcIgualOuInferior:
            if (item.Valor <= v + 0.001L && (!escolhido || item.Valor > escolhido->Valor)) escolhido = &item;
            break;
        case mcExato:
            if (std::fabs(item.Valor - v) < 0.001L) escolhido = &item;
            break;
        default: break;
        }
    }
    return escolhido ? escolhido->Texto : QString();
}

QString ConverteDicotomica(const TRecVariavel& variavel, const QString& colado, int metodo) {
    const QString verdadeiro = QStringLiteral("TRUE"), falso = QStringLiteral("FALSE");
    if (variavel.Opcoes.size() > 1 && colado == variavel.Opcoes[1].Texto) return falso;
    if (!variavel.Opcoes.empty() && colado == variavel.Opcoes[0].Texto) return verdadeiro;
    long double v = 0;
    if (!numeroColado(colado, v)) return QString();
    switch (metodo) {
    case mcMaisProximo: return std::fabs(v) < std::fabs(v - 1) ? falso : verdadeiro;
    case mcIgualOuSuperior:
        if (v <= 0.001L) return falso;
        return v <= 1.001L ? verdadeiro : QString();
    case mcIgualOuInferior:
        if (v >= 0.999L) return verdadeiro;
        return v >= -0.001L ? falso : QString();
    case mcExato:
        if (std::fabs(v) < 0.001L) return falso;
        return std::fabs(v - 1) < 0.001L ? verdadeiro : QString();
    default: return QString();
    }
}

// ---- one cell -------------------------------------------------------------------------------------------------

QString TextoParaCopiaEspecial(TGridOrvanDados& grade, const tOpcoesCopiaEspecial& opcoes, int col, int row) {
    const TVariavel* v = grade.VariavelDaColuna(col);
    if (!v) return QString();
    const QString texto = grade.Celula(col, row);
    switch (v->Tipo) {
    case tvNumerica:
    case tvEquacao:
        if (opcoes.BrancoValeZero && texto.trimmed().isEmpty()) return grade.TextoDoValor(col, 0);
        return grade.TextoCelula(col, row);
    case tvQualitativa:
    case tvDicotomica: {
        const bool converte = v->Tipo == tvQualitativa ? opcoes.QualitativasParaNumero : opcoes.DicotomicasParaNumero;
        if (!converte) return grade.TextoCelula(col, row);
        // A blank cell stays blank and a text that is no option keeps its text: neither has a number.
        if (texto.isEmpty()) return QString();
        const long double valor = grade.ValorCelula(col, row);
        if (valor == ValorInvalido) return grade.TextoCelula(col, row);
        return planilha::TextoGeralDoReal(valor);
    }
    case tvData: {
        if (texto.isEmpty() || (!opcoes.DatasFormatoOrvan && !opcoes.DatasFormatoExcel)) return texto;
        const long double dias = std::trunc(grade.ValorCelula(col, row));
        // The month/year form counts months from the reference, so its day number comes from the text.
        const long double data = v->FormatoDaData == 2 ? (long double)planilha::TextoParaData(texto, 2)
                                                       : (long double)v->DataDeReferencia - dias;
        if (data == 0) return texto; // not a date: nothing to convert
        return opcoes.DatasFormatoOrvan ? planilha::TextoGeralDoReal(dias) : textoInteiro(data);
    }
    default: return grade.TextoCelula(col, row);
    }
}

void ColaCelulaEspecial(TGridOrvanDados& grade, const tOpcoesColaEspecial& opcoes, int col, int row,
                        const QString& colado) {
    if (col == 0 || row == 0) {
        grade.DefineCelula(col, row, colado); // titles and indices are plain texts
        return;
    }
    const TVariavel* v = grade.VariavelDaColuna(col);
    if (!v) return;
    switch (v->Tipo) {
    case tvNumerica: {
        long double valor = 0;
        if (colado.trimmed().isEmpty())
            grade.DefineCelula(col, row,
                               opcoes.BrancoValeZero ? planilha::RealParaTexto(v->PontosDeMilhar, v->CasasDecimais, 0)
                                                     : QString());
        else if (numeroColado(colado, valor))
            grade.DefineCelula(col, row, planilha::RealParaTexto(v->PontosDeMilhar, v->CasasDecimais, valor));
        else {
            // A word would be read as 0 by the statistics: the cell stays empty, and the paste tells.
            grade.DefineCelula(col, row, QString());
            grade.ContaTextoNaoNumerico();
        }
        break;
    }
    case tvQualitativa:
    case tvDicotomica: {
        const int metodo = v->Tipo == tvQualitativa ? opcoes.Qualitativas : opcoes.Dicotomicas;
        if (metodo == mcNenhum) break;
        const QString celula =
            v->Tipo == tvQualitativa ? ConverteQualitativa(*v, colado, metodo) : ConverteDicotomica(*v, colado, metodo);
        if (celula.isEmpty() && !colado.trimmed().isEmpty()) grade.ContaTextoSemOpcao();
        grade.DefineCelula(col, row, celula);
        break;
    }
    case tvEquacao: break; // computed, never pasted
    case tvData: {
        // A blank or unreadable field leaves the cell blank rather than the calendar's day zero.
        long double n = 0;
        if (colado.trimmed().isEmpty()) {
            grade.DefineCelula(col, row, QString());
        } else if (opcoes.Datas != fdNenhum && numeroColado(colado, n)) {
            n = std::trunc(n);
            grade.DefineCelula(col, row,
                               opcoes.Datas == fdOrvan ? grade.TextoDoValor(col, n)
                                                       : planilha::DataParaTexto(v->FormatoDaData, double(n)));
        } else {
            grade.DefineCelula(col, row, textoDeData(*v, colado.trimmed()));
        }
        break;
    }
    default: grade.DefineCelula(col, row, colado); break;
    }
}

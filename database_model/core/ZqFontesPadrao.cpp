/*
 * Chooses the screen's starting fonts and check-box marks from the font families installed, and
 * moves fonts and margins between memory and an INI file. Element fonts live in the bancos context
 * as TipoFonte but are read and written as TFonte, so each load or save passes through the two
 * converters. One table pairs each context font with its INI prefix, and one key list names the
 * margins; loading and saving share both, which keeps the two directions in step.
 */
#include "database_model/core/ZqFontesPadrao.h"

#include "database_model/core/ContextoDosBancos.h"
#include "database_model/core/ZqLinhasDoBloco.h"
#include "platform/ini/TIniFile.h"

#include <QFontDatabase>
#include <QGuiApplication>

// Without the font, the marks keep the defaults of TMarcasDasCaixas. Font and characters are set
// together because the characters are picked for that font.
TMarcasDasCaixas MarcasDasCaixas(bool temWingDings) {
    TMarcasDasCaixas m;
    if (temWingDings) {
        m.FonteDasMarcas = QStringLiteral("WingDings");
        m.MarcaMarcada = QString(QChar(0xFE));
        m.MarcaDesmarcada = QStringLiteral("o");
    }
    return m;
}

bool SistemaTemWingDings() {
    // QFontDatabase needs a QGuiApplication. The cast gives null for a console application and
    // also when no application exists yet, so both answer false.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    for (const QString& f : QFontDatabase::families())
        if (f.compare(QLatin1String("WingDings"), Qt::CaseInsensitive) == 0) return true;
    return false;
}

TFontesDaTela FontesDaTelaIniciais() {
    TFonte arial;
    arial.Nome = QStringLiteral("Arial");
    arial.Tamanho = 10;
    TFontesDaTela fontes;
    // Every entry starts as Arial 10, so an entry whose preferred family is missing below is still
    // usable.
    fontes.fill(arial);
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return fontes;
    const QStringList familias = QFontDatabase::families();
    if (familias.contains(QStringLiteral("Tahoma"), Qt::CaseInsensitive)) {
        fontes[ftTituloPainel].Nome = QStringLiteral("Tahoma");
        fontes[ftTituloPainel].Tamanho = 11;
    }
    if (familias.contains(QStringLiteral("Calibri"), Qt::CaseInsensitive)) {
        // Only the family changes here; the size stays 10, unlike the panel title, which also goes
        // to 11.
        fontes[ftSubtituloPainel].Nome = QStringLiteral("Calibri");
        fontes[ftOpcaoPainel].Nome = QStringLiteral("Calibri");
    }
    return fontes;
}

TFonte AplicaTipoFonte(const TipoFonte& tipo) {
    TFonte f;
    f.Nome = tipo.Nome;
    f.Tamanho = tipo.Tamanho;
    f.Estilo = tipo.Estilo;
    f.Cor = tipo.Cor;
    return f;
}

TipoFonte FonteParaTipoFonte(const TFonte& fonte) {
    // Narrows to the stored widths: the size to 16 bits and the style to its four low bits, so a
    // style of 19 is kept as 3.
    return {fonte.Nome, int16_t(fonte.Tamanho), uint8_t(fonte.Estilo & 15), fonte.Cor};
}

void CopiaMargens(TMargens& destino, const TMargens& origem) { destino = origem; }

void LeMargens(TMargens& margens, QStringList& linhas) {
    TLeitorDoBloco l(linhas);
    for (auto& m : margens) m = int16_t(l.Inteiro());
}

// The prefix is both the section and the start of each key: "FBT_" reads key "FBT__Nome", with two
// underscores, in section [FBT_]. An absent key gives Arial, 10, colour 0 or no style.
void LeFonteDaSecao(const TCustomIniFile& arquivo, const QString& prefixo, TFonte& fonte) {
    fonte.Nome = arquivo.ReadString(prefixo, prefixo + QStringLiteral("_Nome"), QStringLiteral("Arial"));
    fonte.Tamanho = arquivo.ReadInteger(prefixo, prefixo + QStringLiteral("_Tam"), 10);
    fonte.Cor = TCor(arquivo.ReadInteger(prefixo, prefixo + QStringLiteral("_Cor"), 0));
    // Cleared first because the flags below are only added; a style already in `fonte` would
    // otherwise survive.
    fonte.Estilo = 0;
    if (arquivo.ReadBool(prefixo, prefixo + QStringLiteral("_Neg"), false)) fonte.Estilo |= fsBold;
    if (arquivo.ReadBool(prefixo, prefixo + QStringLiteral("_Sub"), false)) fonte.Estilo |= fsUnderline;
    if (arquivo.ReadBool(prefixo, prefixo + QStringLiteral("_Itl"), false)) fonte.Estilo |= fsItalic;
    if (arquivo.ReadBool(prefixo, prefixo + QStringLiteral("_Ris"), false)) fonte.Estilo |= fsStrikeOut;
}

bool GravaFonteNaSecao(TCustomIniFile& arquivo, const QString& prefixo, const TFonte& fonte) {
    bool ok = arquivo.WriteString(prefixo, prefixo + QStringLiteral("_Nome"), fonte.Nome);
    // The write stands before `&& ok` so that it still runs after an earlier failure; the result
    // is true only if all seven succeed.
    ok = arquivo.WriteInteger(prefixo, prefixo + QStringLiteral("_Tam"), fonte.Tamanho) && ok;
    ok = arquivo.WriteInteger(prefixo, prefixo + QStringLiteral("_Cor"), int(fonte.Cor)) && ok;
    ok = arquivo.WriteBool(prefixo, prefixo + QStringLiteral("_Neg"), fonte.Estilo & fsBold) && ok;
    ok = arquivo.WriteBool(prefixo, prefixo + QStringLiteral("_Sub"), fonte.Estilo & fsUnderline) && ok;
    ok = arquivo.WriteBool(prefixo, prefixo + QStringLiteral("_Itl"), fonte.Estilo & fsItalic) && ok;
    ok = arquivo.WriteBool(prefixo, prefixo + QStringLiteral("_Ris"), fonte.Estilo & fsStrikeOut) && ok;
    return ok;
}

namespace {
struct ElementoDeFonte {
    TipoFonte TContextoDosBancos::*Fonte;
    const char* Prefixo;
};
using C = TContextoDosBancos;
// The prefixes are the section names in the file, so changing one makes settings already saved
// under it read as defaults.
const ElementoDeFonte elementos[] = {
    {&C::FonteTitulo, "FBT_"},      {&C::FonteSubtitulo, "FBST_"}, {&C::FonteCaixaSelecao, "FBC_"},
    {&C::FonteBotaoOpcao, "FBRB_"}, {&C::FonteEntrada, "FBE_"},    {&C::FonteEquacao, "FBEq_"},
    {&C::FonteComentario, "FBCm_"},
};
// The order is that of the TMargens and MargensIniciais indexes, and the loops below expect seven
// entries.
const char* const chavesDasMargens[] = {"_Tit.", "_Int.", "_Col.", "_BBP.", "_Lin.", "_Dir.", "_Esq."};
const QString secaoDasMargens = QStringLiteral("Margens_básicas");
} // namespace

void LeFontesDosElementos(const TCustomIniFile& arquivo, TContextoDosBancos& bancos) {
    for (const auto& e : elementos) {
        // A fresh TFonte takes the values, since the section reader fills that type and the
        // context holds the other.
        TFonte f;
        LeFonteDaSecao(arquivo, QLatin1String(e.Prefixo), f);
        bancos.*e.Fonte = FonteParaTipoFonte(f);
    }
}

bool GravaFontesDosElementos(TCustomIniFile& arquivo, const TContextoDosBancos& bancos) {
    bool ok = true;
    for (const auto& e : elementos)
        ok = GravaFonteNaSecao(arquivo, QLatin1String(e.Prefixo), AplicaTipoFonte(bancos.*e.Fonte)) && ok;
    return ok;
}

// A missing key takes the value of MargensIniciais at the same index, not what `margens` held
// before. Keys repeat the section name, as in "Margens_básicas_Tit.".
void LeMargensIni(const TCustomIniFile& arquivo, const QString& secao, TMargens& margens) {
    for (int i = 0; i < 7; ++i)
        margens[i] =
            int16_t(arquivo.ReadInteger(secao, secao + QLatin1String(chavesDasMargens[i]), MargensIniciais[i]));
}

bool GravaMargensIni(TCustomIniFile& arquivo, const QString& secao, const TMargens& margens) {
    bool ok = true;
    for (int i = 0; i < 7; ++i)
        ok = arquivo.WriteInteger(secao, secao + QLatin1String(chavesDasMargens[i]), margens[i]) && ok;
    return ok;
}

void LeMargensBasicas(const TCustomIniFile& arquivo, TContextoDosBancos& bancos) {
    LeMargensIni(arquivo, secaoDasMargens, bancos.MargensPadrao);
}
bool GravaMargensBasicas(TCustomIniFile& arquivo, const TContextoDosBancos& bancos) {
    return GravaMargensIni(arquivo, secaoDasMargens, bancos.MargensPadrao);
}

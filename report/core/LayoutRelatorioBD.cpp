#include "report/core/LayoutRelatorioBD.h"

#include "platform/ini/TIniFile.h"
#include "spreadsheet/core/ConfiguracaoBancos.h"

namespace {

constexpr TCor Branco = 16777215;
constexpr TCor CianoClaro = 16513761;
constexpr TCor CinzaClaro = 15987699;

tFonteComFundo fonte(const QString& Nome, int Tamanho, uint8_t Estilo, TCor Fundo) {
    tFonteComFundo f;
    f.Nome = Nome;
    f.Tamanho = Tamanho;
    f.Estilo = Estilo;
    f.Cor = 0;
    f.CorDeFundo = Fundo;
    return f;
}

// One font record of the layout: its key and the default it takes when the key is missing.
struct tFonteDoLayout {
    QString Chave;
    tFonteComFundo* Fonte;
    tFonteComFundo Padrao;
};

} // namespace

const std::array<tChaveBD<tLayoutTabelaBD>, 11>& ChavesDaTabelaBD() {
    using T = tLayoutTabelaBD;
    static const std::array<tChaveBD<T>, 11> chaves = {{
        {"TDIC", &T::IncluirCabecalho, true},
        {"TDND", &T::NomeBD, true},
        // The record count of the table is kept under "TDTR" and the user under "TDNU"; the cards cross the two
        // names. Stored files carry them so, so they stay.
        {"TDTR", &T::NumeroRegistros, false},
        {"TDDH", &T::DataHora, true},
        {"TDAD", &T::ApenasData, true},
        {"TDNU", &T::NomeUsuario, false},
        {"TDTP", &T::TextoEmPreto, false},
        {"TDCFP", &T::CoresFundoPlanilha, true},
        {"TDINP", &T::NovaPagina, false},
        {"TDNR", &T::NumerarRegistros, true},
        {"TDBR", &T::Bordas, true},
    }};
    return chaves;
}

const std::array<tChaveBD<tLayoutFichasBD>, 12>& ChavesDasFichasBD() {
    using F = tLayoutFichasBD;
    static const std::array<tChaveBD<F>, 12> chaves = {{
        {"FDIC", &F::IncluirCabecalho, true},
        {"FDND", &F::NomeBD, true},
        {"FDNU", &F::NumeroRegistros, false},
        {"FDDH", &F::DataHora, true},
        {"FDAD", &F::ApenasData, true},
        {"FDTR", &F::NomeUsuario, false},
        {"FDTP", &F::TextoEmPreto, false},
        {"FDCFP", &F::CoresPlanilha, true},
        {"FDINP", &F::NovaPagina, false},
        {"FDBR", &F::Bordas, true},
        {"FDNR", &F::NumerarFichas, true},
        {"FDATD", &F::NumeroADireita, false},
    }};
    return chaves;
}

TLayoutRelatorioBD::TLayoutRelatorioBD() {
    FontesPadrao = {QStringLiteral("Tahoma"), QStringLiteral("Tahoma"), QStringLiteral("Arial"),
                    QStringLiteral("Tahoma"), QStringLiteral("Tahoma")};
    TabelaPadrao();
    FichasPadrao();
    // The cards' highlights are read with the first name (FichasPadrao gives them the second).
    Fichas.FonteDestaques.Nome = FontesPadrao[0];
}

void TLayoutRelatorioBD::EscolheFontesPadrao(const QStringList& Instaladas, const QString& FonteDoPainel) {
    const auto instalada = [&Instaladas](const QString& Nome) {
        return Instaladas.contains(Nome, Qt::CaseInsensitive);
    };
    if (instalada(QStringLiteral("Tahoma")))
        FontesPadrao[0] = QStringLiteral("Tahoma");
    else if (instalada(QStringLiteral("Arial")))
        FontesPadrao[0] = QStringLiteral("Arial");
    else
        FontesPadrao[0] = FonteDoPainel;
    if (instalada(QStringLiteral("Arial"))) FontesPadrao[2] = FontesPadrao[0];
}

void TLayoutRelatorioBD::Le(const TCustomIniFile& Arquivo) {
    const QString& s = SecaoLayoutBD;
    IncluirCabecalho = Arquivo.ReadBool(s, QStringLiteral("OGRIC"), true);
    IncluirRodape = Arquivo.ReadBool(s, QStringLiteral("OGRIR"), true);
    Tabela.Alinhamento =
        IniParaAlinhamento(Arquivo.ReadInteger(s, QStringLiteral("TDATB"), AlinhamentoParaIni(AlinhaCentro)));
    Fichas.Alinhamento =
        IniParaAlinhamento(Arquivo.ReadInteger(s, QStringLiteral("FDATB"), AlinhamentoParaIni(AlinhaCentro)));
    const tFonteDoLayout fontes[] = {
        {QStringLiteral("TDFC"), &Tabela.FonteCabecalho, fonte(FontesPadrao[0], 11, 0, Branco)},
        {QStringLiteral("TDFD"), &Tabela.FonteDestaques, fonte(FontesPadrao[1], 11, fsBold, Branco)},
        {QStringLiteral("TDFI"), &Tabela.FonteNumeracao, fonte(FontesPadrao[2], 10, 0, CianoClaro)},
        {QStringLiteral("TDTD"), &Tabela.FonteTitulos, fonte(FontesPadrao[3], 10, 0, CinzaClaro)},
        {QStringLiteral("FDFC"), &Fichas.FonteCabecalho, fonte(FontesPadrao[0], 11, 0, Branco)},
        {QStringLiteral("FDFD"), &Fichas.FonteDestaques, fonte(FontesPadrao[0], 11, fsBold, Branco)},
        {QStringLiteral("FDFI"), &Fichas.FonteNumeracao, fonte(FontesPadrao[2], 10, 0, CianoClaro)},
        {QStringLiteral("FDTI"), &Fichas.FonteNomes, fonte(FontesPadrao[4], 10, 0, CinzaClaro)},
    };
    for (const tFonteDoLayout& f : fontes)
        LeFonteComFundo(Arquivo, s, f.Chave, *f.Fonte, f.Padrao.Nome, f.Padrao.Tamanho, f.Padrao.Cor, f.Padrao.Estilo,
                        f.Padrao.CorDeFundo);
    Tabela.CorLinhas = TCor(Arquivo.ReadInteger(s, QStringLiteral("TDCB"), 0));
    Fichas.CorLinhas = TCor(Arquivo.ReadInteger(s, QStringLiteral("FDCB"), 8421504));
    for (const auto& c : ChavesDaTabelaBD()) Tabela.*c.Campo = Arquivo.ReadBool(s, QLatin1String(c.Chave), c.Padrao);
    for (const auto& c : ChavesDasFichasBD()) Fichas.*c.Campo = Arquivo.ReadBool(s, QLatin1String(c.Chave), c.Padrao);
}

bool TLayoutRelatorioBD::Grava(TCustomIniFile& Arquivo) const {
    const QString& s = SecaoLayoutBD;
    bool ok = Arquivo.WriteBool(s, QStringLiteral("OGRIC"), IncluirCabecalho);
    ok = Arquivo.WriteBool(s, QStringLiteral("OGRIR"), IncluirRodape) && ok;
    ok = Arquivo.WriteInteger(s, QStringLiteral("TDATB"), AlinhamentoParaIni(Tabela.Alinhamento)) && ok;
    ok = GravaFonteComFundo(Arquivo, s, QStringLiteral("TDFC"), Tabela.FonteCabecalho) && ok;
    ok = GravaFonteComFundo(Arquivo, s, QStringLiteral("TDFD"), Tabela.FonteDestaques) && ok;
    ok = GravaFonteComFundo(Arquivo, s, QStringLiteral("TDFI"), Tabela.FonteNumeracao) && ok;
    ok = GravaFonteComFundo(Arquivo, s, QStringLiteral("TDTD"), Tabela.FonteTitulos) && ok;
    ok = Arquivo.WriteInteger(s, QStringLiteral("TDCB"), int(Tabela.CorLinhas)) && ok;
    for (const auto& c : ChavesDaTabelaBD()) ok = Arquivo.WriteBool(s, QLatin1String(c.Chave), Tabela.*c.Campo) && ok;
    ok = Arquivo.WriteInteger(s, QStringLiteral("FDATB"), AlinhamentoParaIni(Fichas.Alinhamento)) && ok;
    ok = GravaFonteComFundo(Arquivo, s, QStringLiteral("FDFC"), Fichas.FonteCabecalho) && ok;
    ok = GravaFonteComFundo(Arquivo, s, QStringLiteral("FDFD"), Fichas.FonteDestaques) && ok;
    ok = GravaFonteComFundo(Arquivo, s, QStringLiteral("FDFI"), Fichas.FonteNumeracao) && ok;
    ok = GravaFonteComFundo(Arquivo, s, QStringLiteral("FDTI"), Fichas.FonteNomes) && ok;
    ok = Arquivo.WriteInteger(s, QStringLiteral("FDCB"), int(Fichas.CorLinhas)) && ok;
    for (const auto& c : ChavesDasFichasBD()) ok = Arquivo.WriteBool(s, QLatin1String(c.Chave), Fichas.*c.Campo) && ok;
    return ok;
}

void TLayoutRelatorioBD::TabelaPadrao() {
    Tabela.Alinhamento = AlinhaCentro;
    Tabela.FonteCabecalho = fonte(FontesPadrao[0], 11, 0, Branco);
    Tabela.FonteDestaques = fonte(FontesPadrao[1], 11, fsBold, Branco);
    Tabela.FonteNumeracao = fonte(FontesPadrao[2], 10, 0, CianoClaro);
    Tabela.FonteTitulos = fonte(FontesPadrao[3], 10, 0, CinzaClaro);
    Tabela.CorLinhas = 0;
    Tabela.Bordas = true;
}

void TLayoutRelatorioBD::FichasPadrao() {
    Fichas.Alinhamento = AlinhaCentro;
    Fichas.FonteCabecalho = fonte(FontesPadrao[0], 11, 0, Branco);
    Fichas.FonteDestaques = fonte(FontesPadrao[1], 11, fsBold, Branco);
    Fichas.FonteNumeracao = fonte(FontesPadrao[2], 10, 0, CianoClaro);
    Fichas.FonteNomes = fonte(FontesPadrao[4], 10, 0, CinzaClaro);
    Fichas.CorLinhas = 8421504;
    Fichas.Bordas = true;
}

tFonteComFundo* TLayoutRelatorioBD::FonteDaAba(int Vista, int Aba) {
    if (Vista == VistaFichas) {
        tFonteComFundo* f[] = {&Fichas.FonteCabecalho, &Fichas.FonteDestaques, &Fichas.FonteNumeracao,
                               &Fichas.FonteNomes};
        return Aba >= 0 && Aba < 4 ? f[Aba] : nullptr;
    }
    tFonteComFundo* t[] = {&Tabela.FonteCabecalho, &Tabela.FonteDestaques, &Tabela.FonteNumeracao,
                           &Tabela.FonteTitulos};
    return Aba >= 0 && Aba < 4 ? t[Aba] : nullptr;
}

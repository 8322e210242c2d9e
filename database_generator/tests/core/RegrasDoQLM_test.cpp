/*
 * Checks rules that work on plain values: which commands a state enables, how the recent list
 * changes, how the default fonts pass through an ini file, how restart arguments are read, what a
 * new database may be called, when a value table can be used again and how a ruler is limited.
 * Most tests run a table of cases through one function. Files and tables that exist are given as
 * functions over sets held in memory, and the ini files are written in temporary folders, so the
 * tests share no state and can run in any order.
 */
#include "database_generator/core/RegrasDoQLM.h"

#include "base/core/MarcasDeReinicio.h"
#include "database_model/core/BancosRecentes.h"
#include "database_model/core/ZqTextoEstrutura.h"
#include "platform/ini/TIniFile.h"

#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using C = tRegraQLM;

TEST(RegrasDoQLM, HabilitacaoPorEstado) {
    // Each state is a copy of an earlier one with a field or two changed, so a change to aberto
    // also reaches the states copied from it.
    tEstadoDoQLM fechado;
    tEstadoDoQLM aberto;
    aberto.BancoAberto = true;
    aberto.NomeDoBanco = QStringLiteral("Casas");
    tEstadoDoQLM grupo = aberto;
    grupo.PainelSelecionado = true;
    grupo.TipoDoPainelSelecionado = tpGrupoData;
    tEstadoDoQLM indexado = grupo;
    // Only the panel's type differs from grupo, and that alone takes away AlinhaCampos and
    // AlinhaTodosCampos; AlinhaTitulos and ExcluiCampoAtual stay.
    indexado.TipoDoPainelSelecionado = tpIndexado;
    tEstadoDoQLM comDialogos = grupo;
    comDialogos.DialogosDeCampo = true;
    tEstadoDoQLM alca = aberto;
    alca.ControleNaAlca = true;
    tEstadoDoQLM fonte = alca;
    // A control in the handle is enough for FonteNome and FonteTamanho; the colour and the three
    // styles also need FonteNaAlca.
    fonte.FonteNaAlca = true;
    tEstadoDoQLM programas = fechado;
    programas.KRQPresente = true;
    // A name without an open database enables GravarBD alone, so that command goes by the name
    // while FecharBanco, RenomearBD and the others of an open database go by BancoAberto.
    tEstadoDoQLM rotuloSemBanco = fechado;
    rotuloSemBanco.NomeDoBanco = QStringLiteral("Novo");

    const struct {
        const char* caso;
        tEstadoDoQLM estado;
        QSet<C> habilitados; // beyond those always enabled
    } casos[] = {
        {"nenhum banco", fechado, {}},
        {"rótulo com nome, banco não aberto", rotuloSemBanco, {C::GravarBD}},
        {"banco aberto",
         aberto,
         {C::FecharBanco, C::GravarBD, C::RenomearBD, C::ClonarBD, C::InformacoesBD, C::Posicao}},
        {"grupo de datas selecionado",
         grupo,
         {C::FecharBanco, C::GravarBD, C::RenomearBD, C::ClonarBD, C::InformacoesBD, C::Posicao, C::AlinhaTitulos,
          C::ExcluiCampoAtual, C::AlinhaCampos, C::AlinhaTodosCampos}},
        {"grupo indexado selecionado",
         indexado,
         {C::FecharBanco, C::GravarBD, C::RenomearBD, C::ClonarBD, C::InformacoesBD, C::Posicao, C::AlinhaTitulos,
          C::ExcluiCampoAtual}},
        {"com os diálogos de campo",
         comDialogos,
         {C::FecharBanco, C::GravarBD, C::RenomearBD, C::ClonarBD, C::InformacoesBD, C::Posicao, C::AlinhaTitulos,
          C::ExcluiCampoAtual, C::AlinhaCampos, C::AlinhaTodosCampos, C::IncluiCampo, C::ModificaCampo,
          C::ModificaAspecto}},
        {"controle sem fonte na alça",
         alca,
         {C::FecharBanco, C::GravarBD, C::RenomearBD, C::ClonarBD, C::InformacoesBD, C::Posicao, C::FonteNome,
          C::FonteTamanho}},
        {"controle com fonte na alça",
         fonte,
         {C::FecharBanco, C::GravarBD, C::RenomearBD, C::ClonarBD, C::InformacoesBD, C::Posicao, C::FonteNome,
          C::FonteTamanho, C::FonteCor, C::Negrito, C::Italico, C::Sublinhado}},
        {"processador na pasta", programas, {C::AtivaKRQ}},
    };
    // Enabled in every state tried, even with no database open; the cases above list only what
    // their state adds.
    const QSet<C> sempre{C::CriarBD, C::AbrirBD, C::GravarBackup, C::RestaurarBackup, C::Reparar,  C::ExcluirBanco,
                         C::Sair,    C::Tabelas, C::SobreQLM,     C::SobreZuno,       C::Atualizar};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const tComandosDoQLM r = RegrasDoQLM(c.estado);
        // Every command is asked about, so one enabled by mistake fails as surely as one missing.
        // This needs the values of tRegraQLM to run from 0 without gaps, with Total last; a new
        // command must be added to the sets of the states that enable it.
        for (int i = 0; i < int(C::Total); ++i) {
            const C comando = C(i);
            EXPECT_EQ(r.Habilita(comando), sempre.contains(comando) || c.habilitados.contains(comando)) << i;
        }
    }
    // The width tells whether there are changes: 85 with Modificado set, otherwise 1 and not 0.
    tEstadoDoQLM modificado = aberto;
    modificado.Modificado = true;
    EXPECT_EQ(RegrasDoQLM(modificado).LarguraModificado, 85);
    EXPECT_EQ(RegrasDoQLM(aberto).LarguraModificado, 1);
}

TEST(RegrasDoQLM, ListaDeRecentes) {
    QStringList dez;
    for (int i = 1; i <= 10; ++i) dez << QStringLiteral("B%1").arg(i);
    const struct {
        const char* caso;
        QStringList antes;
        bool registra;
        QString nome;
        QStringList depois;
    } casos[] = {
        {"novo numa lista vazia", {}, true, "X", {"X", "", "", "", "", "", "", "", "", ""}},
        {"novo numa lista cheia: o décimo sai",
         dez,
         true,
         "X",
         {"X", "B1", "B2", "B3", "B4", "B5", "B6", "B7", "B8", "B9"}},
        {"presente sobe sem repetir (sem caixa)",
         dez,
         true,
         "b4",
         {"b4", "B1", "B2", "B3", "B5", "B6", "B7", "B8", "B9", "B10"}},
        {"retira o terceiro: os seguintes sobem",
         dez,
         false,
         "B3",
         {"B1", "B2", "B4", "B5", "B6", "B7", "B8", "B9", "B10", ""}},
        {"retira compara exatamente", dez, false, "b3", dez},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Both functions return ten places, filled up with empty texts. Adding ignores case when
        // it looks for the name and keeps the new spelling: "b4" takes out B4, goes to the front
        // and moves B1 to B3 down one. Removing compares exactly, so "b3" leaves B3 where it is.
        EXPECT_EQ(c.registra ? ComBancoRecente(c.antes, c.nome) : SemBancoRecente(c.antes, c.nome), c.depois);
    }
    QTemporaryDir pasta;
    TIniFile ini(pasta.filePath(QStringLiteral("c.cnf")));
    // The empty name in the middle keeps its place, so "C" is stored under BD3 and not BD2. All
    // ten keys are written although only three names are given.
    GravaBancosRecentes(ini, SecaoRecentesQLM, {QStringLiteral("A"), QString(), QStringLiteral("C")});
    EXPECT_EQ(ini.ReadString(SecaoRecentesQLM, QStringLiteral("BD3"), {}), QStringLiteral("C"));
    EXPECT_EQ(ini.ReadSection(SecaoRecentesQLM).size(), 10);
    EXPECT_EQ(LeBancosRecentes(ini, SecaoRecentesQLM).size(), 10);
}

TEST(RegrasDoQLM, FontesPadraoNaSecaoLayOut) {
    QTemporaryDir pasta;
    TIniFile ini(pasta.filePath(QStringLiteral("c.cnf")));
    std::array<TFonte, 6> fontes;
    // Name, size, colour and style differ from font to font, so a value written under another
    // font's key would show when read back.
    for (size_t i = 0; i < fontes.size(); ++i) {
        fontes[i].Nome = QStringLiteral("Fonte %1").arg(i);
        fontes[i].Tamanho = int(8 + i);
        fontes[i].Cor = TCor(0x10203 * (i + 1));
        fontes[i].Estilo = uint8_t(i % 8);
    }
    GravaFontesPadraoQLM(ini, fontes);
    // Six fonts with four values each make 24 keys. The values below tie keys to places in the
    // array: 13 is 8 + 5, the size of font 5, and style 3 belongs to font 3, so reordering the
    // array would change what existing files mean.
    EXPECT_EQ(ini.ReadSection(SecaoLayOut).size(), 24);
    EXPECT_EQ(ini.ReadString(SecaoLayOut, QStringLiteral("FSNN"), {}), QStringLiteral("Fonte 1"));
    EXPECT_EQ(ini.ReadInteger(SecaoLayOut, QStringLiteral("FFSZ"), 0), 13);
    EXPECT_EQ(ini.ReadInteger(SecaoLayOut, QStringLiteral("FOST"), -1), 3);
    std::array<TFonte, 6> lidas;
    LeFontesPadraoQLM(ini, lidas);
    EXPECT_EQ(lidas, fontes);
    // Keys that are missing keep the built-in fonts.
    QTemporaryDir vazia;
    TIniFile nada(vazia.filePath(QStringLiteral("c.cnf")));
    std::array<TFonte, 6> padrao;
    padrao[0].Nome = QStringLiteral("Tahoma");
    // LeFontesPadraoQLM takes the array's contents as its defaults, so a caller must fill in the
    // built-in fonts before the call.
    std::array<TFonte, 6> copia = padrao;
    LeFontesPadraoQLM(nada, copia);
    EXPECT_EQ(copia, padrao);
}

TEST(RegrasDoQLM, ArgumentosDoReinicio) {
    // A restart has exactly two arguments, the database's name and then the generator's marker.
    // The marker alone, a third argument or the processor's marker is no restart.
    const struct {
        QStringList args;
        bool reinicio;
        QString banco;
    } casos[] = {
        {{QStringLiteral("Casas"), MarcaDeReinicioGerador}, true, QStringLiteral("Casas")},
        {{NenhumBancoDeDadosQLM, MarcaDeReinicioGerador}, true, {}},
        {{QStringLiteral("Casas"), MarcaDeReinicioProcessador}, false, {}},
        {{QStringLiteral("Casas"), MarcaDeReinicioGerador, QStringLiteral("x")}, false, {}},
        {{MarcaDeReinicioGerador}, false, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        // Starting from a text that no case expects shows that the name is cleared whenever the
        // function returns false.
        QString nome = QStringLiteral("lixo");
        EXPECT_EQ(EhReinicioDoQLM(c.args), c.reinicio);
        // The two answers part in one case: with NenhumBancoDeDadosQLM it is a restart, but there
        // is no database to open.
        EXPECT_EQ(BancoDeDadosDoReinicioQLM(c.args, nome), !c.banco.isEmpty());
        EXPECT_EQ(nome, c.banco);
    }
}

TEST(RegrasDoQLM, PropostasDoNovoBanco) {
    const QStringList registrados{QStringLiteral("Banco de dados"), QStringLiteral("Banco de dados 1"),
                                  QStringLiteral("Imóveis")};
    // The plain name and number 1 are taken, so the first free number is 2.
    EXPECT_EQ(NomePropostoDoBanco({}, registrados), QStringLiteral("Banco de dados 2"));
    EXPECT_EQ(NomePropostoDoBanco({}, {}), QStringLiteral("Banco de dados"));
    // A wanted name already registered gets no number of its own; the proposal falls back to the
    // general name, here "Banco de dados 2" and not "Imóveis 1".
    EXPECT_EQ(NomePropostoDoBanco(QStringLiteral("Imóveis"), registrados), QStringLiteral("Banco de dados 2"));
    EXPECT_EQ(NomePropostoDoBanco(QString(50, QLatin1Char('x')), {}).size(), 40);

    // Four characters are the least accepted, and a dot is refused in front but not inside. A
    // leading blank, "=", square brackets and "ł", a letter Windows-1252 lacks, are refused too.
    const struct {
        const char* nome;
        bool aceito;
    } nomes[] = {{"abc", false},
                 {"abcd", true},
                 {".abcd", false},
                 {"", false},
                 {"a.bc", true},
                 {"ação", true},
                 // What a file name cannot hold the data file takes as "_"; only what the registry cannot keep is
                 // refused.
                 {"Avaliação Centro – lotes", true},
                 {"Casas/Lotes", true},
                 {"Lotes: 2024", true},
                 {"«Centro»", true},
                 {"a*b?<c>|\"", true},
                 {"Casas=Lotes", false},
                 {"Lotes [2024]", false},
                 {"Lotes ł", false},
                 {" Lotes", false}};
    for (const auto& n : nomes) EXPECT_EQ(NomeDeBancoAceito(QString::fromUtf8(n.nome)), n.aceito) << n.nome;

    const QSet<QString> existentes{QStringLiteral("CASAS.DB"), QStringLiteral("CASAS1.DB"), QStringLiteral("LOTE9.DB")};
    // Compares exactly, so the names asked about must come in capitals with their extension, as in
    // the set.
    auto existe = [&](const QString& a) { return existentes.contains(a); };
    EXPECT_EQ(ArquivoDeDadosLivre(QStringLiteral("NOVO"), existe), QStringLiteral("NOVO.DB"));
    EXPECT_EQ(ArquivoDeDadosLivre(QStringLiteral("CASAS"), existe), QStringLiteral("CASAS2.DB"));
    // A number that already ends the name is counted on: LOTE9 becomes LOTE10, not LOTE91. CASAS
    // has none, so it tries 1, which is taken, and then 2.
    EXPECT_EQ(ArquivoDeDadosLivre(QStringLiteral("LOTE9"), existe), QStringLiteral("LOTE10.DB"));
}

TEST(RegrasDoQLM, TabelaIgualDoCampo) {
    // A field's tables share its name, the later ones with a number after it, and hold their
    // options in the order shown to the search.
    const std::map<QString, QStringList> loja{
        {QStringLiteral("Padrão"), {QStringLiteral("Baixo"), QStringLiteral("Alto")}},
        {QStringLiteral("Padrão1"), {QStringLiteral("Alto"), QStringLiteral("Baixo")}},
        {QStringLiteral("Padrão2"), {QStringLiteral("Baixo"), QStringLiteral("Médio"), QStringLiteral("Alto")}},
    };
    auto existe = [&](const QString& n) { return loja.count(n) > 0; };
    // at() throws for a name that is not in the map, so the search has to ask existe before it
    // asks for the options.
    auto opcoes = [&](const QString& n) { return loja.at(n); };
    const struct {
        QStringList opcoes;
        QString tabela;
    } casos[] = {
        {{QStringLiteral("Baixo"), QStringLiteral("Alto")}, QStringLiteral("Padrão")},
        {{QStringLiteral("Alto"), QStringLiteral("Baixo")}, QStringLiteral("Padrão1")}, // order counts
        {{QStringLiteral("Baixo"), QStringLiteral("Médio"), QStringLiteral("Alto")}, QStringLiteral("Padrão2")},
        {{QStringLiteral("baixo"), QStringLiteral("alto")}, QString()}, // exact texts
        {{}, QString()},
    };
    // The search goes from "Padrão" to "Padrão1" and "Padrão2" until the options are equal; the
    // list with "Médio" passes over two tables before it matches. An empty text means that no
    // table fits.
    for (const auto& c : casos)
        EXPECT_EQ(ProcuraTabelaIgual(QStringLiteral("Padrão"), c.opcoes, existe, opcoes), c.tabela)
            << c.opcoes.join(',').toStdString();
    EXPECT_EQ(ProcuraTabelaIgual(QStringLiteral("Outra"), {QStringLiteral("Baixo")}, existe, opcoes), QString());
}

TEST(RegrasDoQLM, LimitesDaRegua) {
    const struct {
        tRegua antes;
        int tela;
        tRegua depois;
    } casos[] = {
        {{2, 580}, 1920, {2, 580}},
        {{2, 150}, 1920, {2, 200}},     // at least 200 wide
        {{100, 2500}, 1920, {0, 1920}}, // at most the screen, the margin what is left
        {{1500, 600}, 1920, {1320, 600}},
    };
    for (const auto& c : casos) {
        // The width is settled first, between 200 and the screen, and then the margin gives way:
        // 1500 + 600 passes 1920, so the left becomes 1920 − 600 = 1320 and the width stays 600.
        const tRegua r = LimitaRegua(c.antes, c.tela);
        EXPECT_EQ(r.Esquerda, c.depois.Esquerda);
        EXPECT_EQ(r.Largura, c.depois.Largura);
    }
}

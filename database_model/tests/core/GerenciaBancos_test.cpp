// Renames and clones move users' records: every road through them, the refused ones and the ones that fail
// half-way, is checked against the files left in the data folder and the registry.
#include "database_model/core/Clonagem.h"
#include "database_model/core/InformacoesDoBanco.h"
#include "database_model/core/NomesDosBancos.h"
#include "database_model/core/RenomeiaBanco.h"
#include "database_model/core/RotinasDosBancos.h"
#include "database_model/core/SelecaoDeBancos.h"
#include "database_model/tests/core/GerenciaBancosFixture.h"
#include "platform/texto/Windows1252.h"

#include <QFileInfo>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

using namespace gerencia;

namespace {

// The trailing digits count up as decimal text. A carry uses up leading zeros, so "Banco099"
// becomes "Banco100", and a name without final digits gets a "1". The case with twenty nines
// exceeds 64 bits, so a conversion to a machine integer would fail it.
TEST(GerenciaBancosRotinas, IncrementaNumeroFinal) {
    const std::pair<const char*, const char*> casos[] = {
        {"", "1"},
        {"Banco", "Banco1"},
        {"Banco1", "Banco2"},
        {"Banco099", "Banco100"},
        {"2020", "2021"},
        {"Casa9", "Casa10"},
        {"Casa09", "Casa10"},
        {"Casa0", "Casa1"},
        {"Info valor ", "Info valor 1"},
        {"x999", "x1000"},
        {"a99999999999999999999", "a100000000000000000000"},
    };
    for (const auto& [de, para] : casos)
        EXPECT_EQ(IncrementaNumeroFinal(QString::fromUtf8(de)), QString::fromUtf8(para)) << de;
}

TEST(GerenciaBancosRotinas, CaracteresDosNomes) {
    EXPECT_EQ(SubstituiCaracteresInvalidos(QStringLiteral("Meu banco/2024")), QStringLiteral("Meu_banco_2024"));
    EXPECT_EQ(SubstituiCaracteresInvalidos(QStringLiteral("Avaliação")), QStringLiteral("Avaliação"));
    // The capital cedilla is code 199, outside the allowed set, while the small one in "Avaliação"
    // is 231 and stays.
    EXPECT_EQ(SubstituiCaracteresInvalidos(QStringLiteral("Çasa")), QStringLiteral("_asa"));
    EXPECT_EQ(SubstituiCaracteresInvalidos(QStringLiteral("a\"*:<>?\\|`\tb€")), QStringLiteral("a__________b_"));
    // This variant keeps spaces and replaces just the slash, whereas the one above turns both into
    // underscores.
    EXPECT_EQ(NomeSemCaracteresInvalidos(QStringLiteral("Casas/Lotes novos")), QStringLiteral("Casas_Lotes novos"));
    // The whole Windows-1252 table against the allowed set, by code point.
    auto permitido = [](int b) {
        // The set is spelled out as ranges, so the test does not lean on the function it checks.
        // The gaps are the point: 34, 42, 47, 58, 60, 62, 63, 92, 96 and 124 are the quote,
        // asterisk, slash, colon, angle brackets, question mark, backslash, backtick and bar.
        return b == 32 || b == 33 || (b >= 35 && b <= 41) || (b >= 43 && b <= 46) || (b >= 48 && b <= 57) || b == 59 ||
               b == 61 || (b >= 64 && b <= 91) || (b >= 93 && b <= 95) || (b >= 97 && b <= 123) || b == 125 ||
               b == 126 || (b >= 192 && b <= 196) || (b >= 200 && b <= 207) || (b >= 209 && b <= 214) ||
               (b >= 217 && b <= 220) || (b >= 224 && b <= 228) || (b >= 231 && b <= 239) || (b >= 241 && b <= 246) ||
               (b >= 249 && b <= 252);
    };
    for (int b = 1; b < 256; ++b)
        EXPECT_EQ(CaractereDeNomePermitido(CaractereDeWindows1252(static_cast<unsigned char>(b))), permitido(b)) << b;
    EXPECT_FALSE(CaractereDeNomePermitido(QChar(0x4E2D))); // no byte in the code page
}

TEST(GerenciaBancosRotinas, NomesDeArquivoEDeBanco) {
    // The length is taken without the extension, so "abc.DB" counts three characters and is too
    // short. "../etc/x" has both a leading dot and slashes, and the leading dot is the fault
    // reported.
    const std::pair<const char*, TFaltaNoNomeDeArquivo> arquivos[] = {
        {"abc", TFaltaNoNomeDeArquivo::Curto},
        {"abc.DB", TFaltaNoNomeDeArquivo::Curto},
        {".abcd", TFaltaNoNomeDeArquivo::ComecaComPonto},
        {"ab*cd", TFaltaNoNomeDeArquivo::CaractereInvalido},
        {"Ç1234", TFaltaNoNomeDeArquivo::CaractereInvalido},
        {"ç1234", TFaltaNoNomeDeArquivo::Nenhuma},
        {"Casa nova.DB", TFaltaNoNomeDeArquivo::Nenhuma},
        {"../etc/x", TFaltaNoNomeDeArquivo::ComecaComPonto},
        {"ab/cd", TFaltaNoNomeDeArquivo::CaractereInvalido},
    };
    for (const auto& [nome, falta] : arquivos) EXPECT_EQ(ConfereNomeDeArquivo(QString::fromUtf8(nome)), falta) << nome;
    EXPECT_EQ(TextoDaFalta(TFaltaNoNomeDeArquivo::Curto),
              QStringLiteral("O nome do arquivo não pode ter menos que 4 (quatro) caracteres."));

    // A database's name becomes a section name in the registry, so characters with a meaning in
    // INI syntax are refused: the semicolon, the equals sign and the brackets. Spaces at either
    // end are refused too, and the last two names are reserved whatever their letter case.
    const char* hostis[] = {"abc",
                            ".abcd",
                            ";abcd",
                            "a=bcd",
                            "[Casa",
                            "Casa]",
                            "Ca\tsa",
                            " Casa",
                            "Casa ",
                            "diretorios",
                            "NOMES DOS BANCOS DE DADOS"};
    for (const char* n : hostis) EXPECT_FALSE(ProblemaNoNomeDoBanco(QString::fromUtf8(n)).isEmpty()) << n;
    // A slash is accepted in a database name although ConfereNomeDeArquivo refuses it in a file
    // name; the file proposed for such a name gets an underscore instead.
    for (const char* n : {"Casa", "Casas/Lotes", "Avaliação 2024"})
        EXPECT_TRUE(ProblemaNoNomeDoBanco(QString::fromUtf8(n)).isEmpty()) << n;
}

TEST(GerenciaBancosRotinas, TamanhoEmTexto) {
    // Sizes below 1024 show bytes alone; from there a second figure follows in kbytes, and from
    // 1048576 in Mbytes, with up to three decimals. 1500 / 1024 is 1.4648, shown as "1,465", and
    // whole results drop the decimals. Mbytes is the largest unit, so 5 x 1024 Mbytes prints as
    // "5.120".
    const std::pair<qint64, const char*> casos[] = {
        {0, "0 bytes"},
        {512, "512 bytes"},
        {1023, "1.023 bytes"},
        {1024, "1.024 bytes (1 kbytes)"},
        {2048, "2.048 bytes (2 kbytes)"},
        {1500, "1.500 bytes (1,465 kbytes)"},
        {1500000, "1.500.000 bytes (1,431 Mbytes)"},
        {1048576, "1.048.576 bytes (1 Mbytes)"},
        {5368709120LL, "5.368.709.120 bytes (5.120 Mbytes)"}, // beyond 32 bits
    };
    for (const auto& [n, texto] : casos) EXPECT_EQ(TamanhoEmTexto(n), QString::fromUtf8(texto)) << n;
}

TEST(GerenciaBancosRotinas, DataHoraPorExtenso) {
    // The three dates are a Sunday, a Wednesday and a Saturday, so both ends of the week are
    // covered, along with a day name that takes "-feira". Hours, minutes and seconds keep two
    // digits.
    EXPECT_EQ(DataHoraPorExtenso(QDateTime(QDate(2024, 3, 10), QTime(14, 7, 9))),
              QStringLiteral("domingo, 10/03/2024, às 14:07:09"));
    EXPECT_EQ(DataHoraPorExtenso(QDateTime(QDate(2024, 3, 13), QTime(8, 0, 0))),
              QStringLiteral("quarta-feira, 13/03/2024, às 08:00:00"));
    EXPECT_EQ(DataHoraPorExtenso(QDateTime(QDate(2024, 3, 16), QTime(0, 0, 1))),
              QStringLiteral("sábado, 16/03/2024, às 00:00:01"));
}

TEST(GerenciaBancosRotinas, ListaDeRecentesSoComRegistrados) {
    Pasta p;
    TMemIniFile cnf(p.raiz.path() + "/x.cnf");
    // The stored "casas" matches without regard to case and comes back in the registered spelling
    // "Casas". The empty entry and the unregistered "Apagado" are dropped. "Outro" is registered,
    // yet it is not listed from BD11, so that key is not among those read.
    cnf.WriteString("KRQ_recentes", "BD1", "casas");
    cnf.WriteString("KRQ_recentes", "BD2", "");
    cnf.WriteString("KRQ_recentes", "BD3", "Apagado");
    cnf.WriteString("KRQ_recentes", "BD11", "Outro");
    EXPECT_EQ(BancosRecentes(cnf, SecaoDeRecentes(1), {"Outro", "Casas"}), QStringList{"Casas"});
    EXPECT_TRUE(BancosRecentes(cnf, SecaoDeRecentes(2), {"Outro", "Casas"}).isEmpty());
    // The flags rank from last to first: the third gives rsApaga even when the second is set, the
    // second gives rsRepara even when the first is set, and no flag at all gives 0.
    EXPECT_EQ(ResultadoDoDuploClique(true, false, false), mrOk);
    EXPECT_EQ(ResultadoDoDuploClique(true, true, false), rsRepara);
    EXPECT_EQ(ResultadoDoDuploClique(false, true, true), rsApaga);
    EXPECT_EQ(ResultadoDoDuploClique(false, false, false), 0);
}

// ---- rename

QStringList registros(const QString& db, int coluna) {
    TTabelaParadox t;
    QStringList r;
    // An unreadable table returns one marker entry, so it cannot be mistaken for a table without
    // records.
    if (!t.Abre(db, TModoDeAbertura::Compartilhado, nullptr)) return {"ilegível"};
    for (int i = 0; i < t.NumeroDeRegistros(); ++i) r << ValorComoTexto(t.Registro(i)[static_cast<size_t>(coluna)]);
    return r;
}

TEST(GerenciaBancosRenomeia, PropostaDoArquivo) {
    Pasta p;
    EXPECT_EQ(ArquivoPropostoParaNome(p.dados, "Casas/Lotes", "CASAS.DB"), QStringLiteral("Casas_Lotes.DB"));
    // The file is written in lower case, so the proposal has to find a taken name whatever its
    // letter case.
    grava(p.dados + "casas_lotes.db", "x");
    EXPECT_EQ(ArquivoPropostoParaNome(p.dados, "Casas/Lotes", "CASAS.DB"), QStringLiteral("Casas_Lotes1.DB"));
    // A lone structure file is enough to take a name: Casas_Lotes1.DB does not exist, but its .TAB
    // does, so the number goes on to 2.
    grava(p.dados + "Casas_Lotes1.TAB", "x");
    EXPECT_EQ(ArquivoPropostoParaNome(p.dados, "Casas/Lotes", "CASAS.DB"), QStringLiteral("Casas_Lotes2.DB"));
    // The database's own file is not a taken name.
    EXPECT_EQ(ArquivoPropostoParaNome(p.dados, "casas", "CASAS.DB"), QStringLiteral("casas.DB"));
}

TEST(GerenciaBancosRenomeia, NomeEArquivoMovemTudoEmLugar) {
    Pasta p;
    auto e = p.estrutura();
    // The bytes are kept before the rename, so the comparison below proves that the table and memo
    // files were moved without being rewritten.
    const QByteArray db = le(p.dados + "CASAS.DB"), mb = le(p.dados + "CASAS.MB");
    QString erro;
    ASSERT_TRUE(RenomeiaBancoDeDados(*e, {"Casas", "Lotes e casas", "CASAS.DB", "LOTES.DB", {"novo"}}, &erro))
        << erro.toStdString();
    // One file set, under the new name, with the same records.
    const Retrato depois = retrato(p.dados);
    for (const char* f : {"CASAS.DB", "CASAS.MB", "CASAS.PX", "CASAS.XG0", "CASAS.YG0", "CASAS.TAB", "CASAS.INI"})
        EXPECT_FALSE(depois.contains(f)) << f;
    EXPECT_EQ(depois.value("LOTES.DB"), db);
    EXPECT_EQ(depois.value("LOTES.MB"), mb);
    for (const char* f : {"LOTES.PX", "LOTES.XG0", "LOTES.YG0", "LOTES.TAB", "LOTES.INI"})
        EXPECT_TRUE(depois.contains(f)) << f;
    // Column 4 is MEMO0002, counting REG_NUM and SELECIONADO as 0 and 1, so this also makes the
    // renamed table find its memos under the new name.
    EXPECT_EQ(registros(p.dados + "LOTES.DB", 4).size(), 5);
    EXPECT_EQ(p.registro->ReadSection(SecaoNomesDosBancos), (QStringList{"Outro", "Lotes e casas"}));
    // The old section has to go as well as the old entry in the list of names, or the registry
    // would describe one database twice.
    EXPECT_FALSE(p.registro->SectionExists("Casas"));
    EXPECT_EQ(p.registro->ReadString("Lotes e casas", ChaveArquivoDeDados, ""), QStringLiteral("LOTES.DB"));
    TCabecalho c;
    ASSERT_TRUE(c.LeCabecalho(p.dados + "LOTES.TAB"));
    EXPECT_EQ(c.Comentarios, QStringList{"novo"});
    // The raw bytes are compared because the header must hold the new name between single-byte
    // Windows-1252 quotes.
    EXPECT_TRUE(le(p.dados + "LOTES.TAB").startsWith("BANCO_DE_DADOS \xabLotes e casas\xbb\r\n"));
}

TEST(GerenciaBancosRenomeia, OBancoAbertoSegueOsNovosNomes) {
    Pasta p;
    auto e = p.estrutura();
    T_DBF dbf;
    e->Tabela = &dbf;
    ASSERT_TRUE(e->AbreBancoDeDados("Casas"));
    // One field is defined before the rename, so the check of NomesDosCampos can tell whether
    // taking the new file name wiped the table's definition.
    dbf.NovoCampo(ccInteiro);
    ASSERT_TRUE(RenomeiaBancoDeDados(*e, {"Casas", "Lotes", "CASAS.DB", "LOTES.DB", {"x"}}));
    EXPECT_EQ(e->Cabecalho.NomeBanco, QStringLiteral("Lotes"));
    EXPECT_EQ(e->Cabecalho.ArquivoDados, QStringLiteral("LOTES.DB"));
    EXPECT_EQ(e->ArquivoEstrutura, p.dados + "LOTES.TAB");
    EXPECT_EQ(dbf.ArquivoDaTabela(), QStringLiteral("LOTES.DB"));
    EXPECT_EQ(dbf.NomesDosCampos(), QStringList{"INTG0000"});
    // Another database's rename leaves the open one alone.
    ASSERT_TRUE(RenomeiaBancoDeDados(*e, {"Outro", "Outro nome", "OUTRO.DB", "OUTRO.DB", {}}));
    EXPECT_EQ(e->Cabecalho.NomeBanco, QStringLiteral("Lotes"));
}

TEST(GerenciaBancosRenomeia, MudancasParciais) {
    struct Caso {
        const char* nome;
        const char* novo;
        const char* arquivo;
        QStringList comentarios;
        const char* esperadoNoRegistro; // the names, in order
        const char* dbEsperado;
    };
    // Each case changes one thing and repeats the present value for the rest. In the last one the
    // stem takes the new letter case, but the extension is still written ".DB", so "casas.db" ends
    // up as "casas.DB".
    const Caso casos[] = {
        {"só comentários", "Casas", "CASAS.DB", {"outro comentário"}, "Outro,Casas", "CASAS.DB"},
        {"só o arquivo", "Casas", "MORADIAS.DB", {"linha um", "linha dois"}, "Outro,Casas", "MORADIAS.DB"},
        {"só a caixa do nome", "CASAS", "CASAS.DB", {"linha um", "linha dois"}, "Outro,CASAS", "CASAS.DB"},
        {"só a caixa do arquivo", "Casas", "casas.db", {"linha um", "linha dois"}, "Outro,Casas", "casas.DB"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case needs its own folder, because a successful rename alters the files the next
        // case would start from.
        Pasta p;
        auto e = p.estrutura();
        const QByteArray db = le(p.dados + "CASAS.DB");
        QString erro;
        ASSERT_TRUE(RenomeiaBancoDeDados(*e, {"Casas", c.novo, "CASAS.DB", c.arquivo, c.comentarios}, &erro))
            << erro.toStdString();
        EXPECT_EQ(p.registro->ReadSection(SecaoNomesDosBancos).join(','), QString::fromUtf8(c.esperadoNoRegistro));
        EXPECT_EQ(p.registro->ReadString(c.novo, ChaveArquivoDeDados, ""), QString::fromUtf8(c.dbEsperado));
        // Exactly one file set, none lost to a rename of letter case.
        const Retrato depois = retrato(p.dados);
        EXPECT_EQ(depois.value(c.dbEsperado), db);
        int dbs = 0;
        // Files are counted without regard to case, so a leftover "CASAS.DB" next to "casas.DB"
        // would make two. "OUTRO.DB" is left out of the count.
        for (const QString& f : depois.keys())
            if (f.endsWith(".db", Qt::CaseInsensitive) && f.compare("OUTRO.DB", Qt::CaseInsensitive) != 0) ++dbs;
        EXPECT_EQ(dbs, 1);
        EXPECT_EQ(depois.size(), 8) << ::testing::PrintToString(depois); // DB MB PX XG0 YG0 TAB INI + OUTRO.TAB
        TCabecalho cab;
        ASSERT_TRUE(cab.LeCabecalho(p.dados + TrocaExtensao(c.dbEsperado, ".TAB")));
        EXPECT_EQ(cab.Comentarios, c.comentarios);
    }
}

TEST(GerenciaBancosRenomeia, NomesRecusadosNaoTocamEmNada) {
    // Either half of a request can sink it: the first seven cases have a bad or taken database
    // name, the last five a bad or taken file name. "OUTRO.DB" is refused even though the folder
    // holds only OUTRO.TAB, so a missing table does not free the name.
    const std::pair<const char*, const char*> casos[] = {
        {"Outro", "NOVO.DB"},      {"outro", "NOVO.DB"},      {"abc", "NOVO.DB"},        {".abcd", "NOVO.DB"},
        {"a=bcd", "NOVO.DB"},      {"[abcd", "NOVO.DB"},      {"Diretorios", "NOVO.DB"}, {"Novo nome", "abc.DB"},
        {"Novo nome", "ab*cd.DB"}, {"Novo nome", "OUTRO.DB"}, {"Novo nome", "outro.db"}, {"Novo nome", ".abcd.DB"},
    };
    for (const auto& [nome, arquivo] : casos) {
        SCOPED_TRACE(std::string(nome) + " " + arquivo);
        Pasta p;
        auto e = p.estrutura();
        const auto antes = retrato(p.dados);
        // The registry file is kept as bytes too, so a change that was made and then undone in a
        // different layout would still show.
        const QByteArray reg = le(p.registro->FileName());
        QString erro;
        EXPECT_FALSE(RenomeiaBancoDeDados(*e, {"Casas", nome, "CASAS.DB", arquivo, {"x"}}, &erro));
        EXPECT_FALSE(erro.isEmpty());
        EXPECT_EQ(retrato(p.dados), antes);
        EXPECT_EQ(le(p.registro->FileName()), reg);
    }
}

// A registry whose n-th write fails, as a full disk for a moment would.
class RegistroFalho : public TMemIniFile {
public:
    using TMemIniFile::TMemIniFile;
    // The number of writes that still succeed before the one that fails; at 0 the very next write
    // fails.
    int escritasAteFalhar = 0;
    // The counter is compared before it drops, so with 2 the third write fails. It then turns
    // negative and no longer matches, so the writes that undo the rename get through.
    bool falha() { return escritasAteFalhar-- == 0; }
    bool WriteString(const QString& secao, const QString& chave, const QString& valor) override {
        // The failure is tested first, so a failing write returns false without changing the
        // stored values; the other two overrides work the same way.
        return !falha() && TMemIniFile::WriteString(secao, chave, valor);
    }
    bool EraseSection(const QString& secao) override { return !falha() && TMemIniFile::EraseSection(secao); }
    bool DeleteKey(const QString& secao, const QString& chave) override {
        return !falha() && TMemIniFile::DeleteKey(secao, chave);
    }
};

TEST(GerenciaBancosRenomeia, FalhaNoRegistroDesfazTudo) {
    // Failure is tried at the first, second, third and fourth write, so the undo has to work from
    // each of those half-way states.
    for (int escritas = 0; escritas < 4; ++escritas) {
        SCOPED_TRACE(escritas);
        Pasta p;
        RegistroFalho reg(p.raiz.path() + "/BDADOS.INI");
        TEstrutBancoDeDados e(reg, p.dados);
        const auto antes = retrato(p.dados);
        // Set only now, so that anything the constructor writes does not use up the count.
        reg.escritasAteFalhar = escritas;
        QString erro;
        EXPECT_FALSE(RenomeiaBancoDeDados(e, {"Casas", "Lotes", "CASAS.DB", "LOTES.DB", {"mudado"}}, &erro));
        EXPECT_EQ(retrato(p.dados), antes);
        // These reads go to the same registry object, so they show that its values in memory were
        // put back as well.
        EXPECT_EQ(reg.ReadSection(SecaoNomesDosBancos).join(','), QStringLiteral("Outro,Casas"));
        EXPECT_EQ(reg.ReadString("Casas", ChaveArquivoDeDados, ""), QStringLiteral("CASAS.DB"));
        EXPECT_FALSE(reg.SectionExists("Lotes"));
    }
}

TEST(GerenciaBancosRenomeia, FalhaAoMoverDesfazOsMovidos) {
    Pasta p;
    auto e = p.estrutura();
    const auto antes = retrato(p.dados);
    // A name the system takes with a three-letter extension but refuses with ".XG0": the fourth move fails after
    // three files were moved.
    const QString longo = QString(252, QLatin1Char('x')) + ".DB";
    QString erro;
    // The stem of 252 letters plus ".DB" makes 255, the usual limit for a file name on Linux file
    // systems, while ".XG0" makes 256. The new comment "mudado" must not survive in the structure
    // file either.
    EXPECT_FALSE(RenomeiaBancoDeDados(*e, {"Casas", "Lotes", "CASAS.DB", longo, {"mudado"}}, &erro));
    EXPECT_EQ(retrato(p.dados), antes);
    EXPECT_EQ(p.registro->ReadString("Casas", ChaveArquivoDeDados, ""), QStringLiteral("CASAS.DB"));
}

TEST(GerenciaBancosRenomeia, TabelaEmUsoNaoEhMovida) {
    Pasta p;
    auto e = p.estrutura();
    const auto antes = retrato(p.dados);
    TTabelaParadox aberta;
    // Even a shared opening blocks the rename. The table has to stay open until the call returns,
    // so it lives to the end of the test.
    ASSERT_TRUE(aberta.Abre(p.dados + "CASAS.DB", TModoDeAbertura::Compartilhado, nullptr));
    QString erro;
    EXPECT_FALSE(RenomeiaBancoDeDados(*e, {"Casas", "Lotes", "CASAS.DB", "LOTES.DB", {"x"}}, &erro));
    EXPECT_TRUE(erro.contains("em uso"));
    EXPECT_EQ(retrato(p.dados), antes);
}

// ---- information

TEST(GerenciaBancosInfo, ContagensEstadosEDataDeAcesso) {
    Pasta p;
    auto e = p.estrutura();
    const QDateTime passado(QDate(2020, 1, 2), QTime(3, 4, 5));
    // The second date is the last access, as the checks of lastRead below show; it is set far in
    // the past so that any later reading stands out.
    DefineDatasDoArquivo(p.dados + "CASAS.DB", {}, passado, {});
    DefineDatasDoArquivo(p.dados + "CASAS.MB", {}, passado, {});
    DefineDatasDoArquivo(p.dados + "CASAS.TAB", {}, passado, {});
    // Collecting has to open these files. The second round would see a new access date if the
    // first had not put the old one back.
    for (int vez = 0; vez < 2; ++vez) {
        const TInformacoesDoBanco i = ColetaInformacoesDoBanco(*e, "Casas");
        EXPECT_EQ(i.Estado, eiNormal);
        // The index and control columns are reported by their own flags and are not counted here,
        // so six columns in the table give four fields.
        EXPECT_EQ(i.Campos, 4);
        EXPECT_EQ(i.Registros, 5);
        EXPECT_TRUE(i.CampoDeIndice && i.CampoDeControle);
        EXPECT_TRUE(i.TemMB);
        EXPECT_EQ(i.Comentarios, (QStringList{"linha um", "linha dois"}));
        EXPECT_EQ(i.Dados.UltimoAcesso, passado);
        const auto linhas = LinhasDeContagem(i);
        // One line for each of the four kinds of field present; each occurs once, so the titles
        // are in the singular.
        ASSERT_EQ(linhas.size(), 4u);
        EXPECT_EQ(linhas[0].Titulo, QStringLiteral("campo de dados de números inteiros"));
        EXPECT_EQ(linhas[3].Titulo, QStringLiteral("campo de texto sem limite de caracteres"));
        EXPECT_TRUE(TextoExtraDasInformacoes(i).isEmpty());
        EXPECT_TRUE(TextoDoTamanho(i).startsWith("DB:"));
        EXPECT_TRUE(TextoDoTamanho(i).contains("  /  MB:"));
    }
    for (const char* f : {"CASAS.DB", "CASAS.MB", "CASAS.TAB"})
        EXPECT_EQ(QFileInfo(p.dados + f).lastRead(), passado) << f;

    // Without a structure file, without the data file, with a damaged table.
    TInformacoesDoBanco i = ColetaInformacoesDoBanco(*e, "Ninguem");
    EXPECT_EQ(i.Estado, eiSemEstrutura);
    EXPECT_EQ(TextoExtraDasInformacoes(i), QStringLiteral("«Banco de dados» não foi encontrado."));
    i = ColetaInformacoesDoBanco(*e, "Outro");
    EXPECT_EQ(i.Estado, eiSemArquivo);
    EXPECT_EQ(TextoExtraDasInformacoes(i), QStringLiteral("«OUTRO.DB» não foi encontrado no diretório de dados"));
    grava(p.dados + "OUTRO.DB", "não é uma tabela");
    i = ColetaInformacoesDoBanco(*e, "Outro");
    EXPECT_EQ(i.Estado, eiErroNaTabela);
    // -1 marks a count that could not be taken, as distinct from a table with 0 fields.
    EXPECT_EQ(i.Campos, -1);
    EXPECT_EQ(TextoExtraDasInformacoes(i), QStringLiteral("Erro ao abrir o arquivo de banco de dados «OUTRO.DB»"));
}

// The database a program holds open (exclusively, as the processor does) is described from the table held: its
// files refuse a second opening. Another program's hold still reads as the error it is.
TEST(GerenciaBancosInfo, BancoAbertoPeloProprioPrograma) {
    Pasta p;
    auto e = p.estrutura();
    TTabelaParadox aberta;
    ASSERT_TRUE(aberta.Abre(p.dados + "CASAS.DB", TModoDeAbertura::Exclusivo, nullptr));
    // With no held table announced, the second opening is refused and reported as a table error,
    // just as for another program's hold.
    EXPECT_EQ(ColetaInformacoesDoBanco(*e, "Casas").Estado, eiErroNaTabela);
    // The structure borrows this pointer: collecting reads through it and must leave the table
    // open, which is checked below.
    e->TabelaAberta = &aberta;
    const TInformacoesDoBanco i = ColetaInformacoesDoBanco(*e, "Casas");
    EXPECT_EQ(i.Estado, eiNormal);
    EXPECT_EQ(i.Campos, 4);
    EXPECT_EQ(i.Registros, 5);
    EXPECT_TRUE(i.CampoDeIndice && i.CampoDeControle);
    EXPECT_TRUE(TextoExtraDasInformacoes(i).isEmpty());
    EXPECT_TRUE(aberta.Aberta());
    // The held table stands for its own database only.
    grava(p.dados + "OUTRO.DB", "não é uma tabela");
    // "Outro" still fails although a healthy table is held, so the held table is used only when it
    // belongs to the database asked about.
    EXPECT_EQ(ColetaInformacoesDoBanco(*e, "Outro").Estado, eiErroNaTabela);
}

TEST(GerenciaBancosInfo, ColunasNaoIdentificadas) {
    TInformacoesDoBanco i;
    i.NaoIdentificados = 1;
    // The noun, the adjective and the participle all change with the number, hence one case with 1
    // and one with 2.
    EXPECT_EQ(TextoExtraDasInformacoes(i), QStringLiteral("Há 1 campo não identificado neste banco de dados"));
    i.NaoIdentificados = 2;
    EXPECT_EQ(TextoExtraDasInformacoes(i), QStringLiteral("Há 2 campos não identificados neste banco de dados"));
    i.Inteiros = 1234;
    EXPECT_EQ(LinhasDeContagem(i)[0].Numero, QStringLiteral("1.234"));
}

// ---- clone

class Acompanhamento : public TAcompanhamentoDaClonagem {
public:
    int interromperNo = -1; // the call of Interrompido that answers yes
    int chamadas = 0;
    QStringList estados;
    QList<int> progresso;
    void Estado(const QString& t) override { estados << t; }
    void Progresso(int p) override { progresso << p; }
    void RegistroCopiado(const QString&) override {}
    // The calls are numbered from 0 and the answer is yes exactly once, so the clone has to act on
    // the first yes instead of asking again. With -1 no call matches and the copy runs to its end.
    bool Interrompido() override { return chamadas++ == interromperNo; }
};


TEST(GerenciaBancosClona, ModosCopiamOQueAPlanilhaMostra) {
    struct Caso {
        int modo;
        std::vector<int> posicoes; // the grid's records, in view order
        QStringList colunas;       // the grid's visible columns
        QStringList inteiros;      // INTG0000 of the clone, in order
        bool textosVazios;         // ALFA0001 hidden
    };
    // Modes 1 and 4 copy everything and 2 copies no records. From 4 upwards the cases add up: 8
    // more limits the records to the grid's, in view order, and 16 more leaves hidden columns
    // empty. So 12 is 4 + 8, 20 is 4 + 16, and 28 is all three; its positions 3 and 0 give the
    // integers 30 and 0.
    const Caso casos[] = {
        {1, {4, 1}, {"INTG0000"}, {"0", "10", "20", "30", "40"}, false},
        {4, {4, 1}, {"INTG0000"}, {"0", "10", "20", "30", "40"}, false},
        {2, {4, 1}, {"INTG0000"}, {}, false},
        {12, {4, 1, 2}, {"INTG0000"}, {"40", "10", "20"}, false},
        {20, {4, 1}, {"INTG0000", "MEMO0002"}, {"0", "10", "20", "30", "40"}, true},
        {28, {3, 0}, {"INTG0000", "MEMO0002"}, {"30", "0"}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modo);
        Pasta p;
        // Taken before the database is opened, so a change made by merely opening it would fail
        // the comparison too.
        const Retrato fonte = retrato(p.dados);
        Aberto a(p);
        a.grade.Posicoes = c.posicoes;
        a.grade.CamposDasColunas = c.colunas;
        Acompanhamento ac;
        TClonagem clonagem(*a.e, ac);
        // The grid's address is passed in every mode, including those that ignore it, so a mode
        // that wrongly followed the grid would be caught.
        TPedidoDeClone pedido{"Casas2", "Casas2.db", c.modo, {"Clone do banco de dados:", "linha um"}, &a.grade};
        ASSERT_EQ(clonagem.CriaClone(pedido), mrYes) << clonagem.Erro().toStdString();
        // The source table is closed before the folder is read again, so anything written on
        // closing is part of the comparison.
        a.tabela.Fecha();
        // The source stays byte for byte; the clone is registered under its own file.
        const Retrato depois = retrato(p.dados);
        for (auto it = fonte.arquivos.begin(); it != fonte.arquivos.end(); ++it)
            EXPECT_EQ(depois.value(it.key()), it.value()) << it.key().toStdString();
        EXPECT_FALSE(depois.contains("CASAS.TBB"));
        EXPECT_EQ(p.registro->ReadString("Casas2", ChaveArquivoDeDados, ""), QStringLiteral("Casas2.db"));
        EXPECT_EQ(depois.value("Casas2.INI"), fonte.value("CASAS.INI"));
        // The literals are split after \xab because a hexadecimal escape takes as many digits as
        // follow it: the "C" and "a" of "Casas2" would otherwise become part of the character.
        EXPECT_TRUE(depois.value("Casas2.TAB")
                        .startsWith("BANCO_DE_DADOS \xab"
                                    "Casas2\xbb\r\nCOMENTARIO_DBF\r\n>>  \xab"
                                    "Clone do banco de dados:\xbb"));

        TTabelaParadox t;
        ASSERT_TRUE(t.Abre(p.dados + "Casas2.db", TModoDeAbertura::Compartilhado, nullptr));
        QStringList nomes;
        for (const auto& campo : t.Campos()) nomes << campo.Nome;
        // Hidden columns keep their place and size in the clone; what mode 20 or 28 leaves out is
        // their contents.
        EXPECT_EQ(nomes, (QStringList{"REG_NUM", "SELECIONADO", "INTG0000", "ALFA0001", "MEMO0002", "REAL0003"}));
        EXPECT_EQ(t.Campos()[3].Tamanho, 20);
        ASSERT_EQ(t.NumeroDeRegistros(), c.inteiros.size());
        for (int i = 0; i < t.NumeroDeRegistros(); ++i) {
            const TRegistroParadox& r = t.Registro(i);
            // Records are numbered afresh from 1 in the order copied, whatever their number in the
            // source.
            EXPECT_EQ(r[0].toInt(), i + 1);
            // The source marks only its even records as selected, so the clone sets this column
            // itself instead of copying it.
            EXPECT_EQ(r[1], QVariant(true));
            EXPECT_EQ(ValorComoTexto(r[2]), c.inteiros[i]);
            // The fixture stores ten times the record's index in INTG0000, so dividing by 10 tells
            // which source record this was: "30" came from record 3, which has the text "casa 3"
            // and the real 4.5.
            const int origem = c.inteiros[i].toInt() / 10;
            if (c.textosVazios) {
                // An invalid variant means a null value, which is different from an empty text or
                // a zero.
                EXPECT_FALSE(r[3].isValid());
                EXPECT_FALSE(r[5].isValid());
            } else {
                EXPECT_EQ(r[3].toString(), QStringLiteral("casa %1").arg(origem));
                EXPECT_EQ(r[5].toDouble(), origem * 1.5);
            }
            // Each memo has its own length and letter, so a mixed-up or shortened one shows:
            // record 3 has 303 times "d".
            EXPECT_EQ(r[4].toString(), QString(300 + origem, QChar(u'a' + origem))); // memos whole
        }
    }
}

TEST(GerenciaBancosClona, SemConfiguracoesDeVisaoClonaSemElas) {
    Pasta p;
    // Removed before the database is opened, so the clone finds no view settings to copy.
    QFile::remove(p.dados + "CASAS.INI");
    Aberto a(p);
    Acompanhamento ac;
    TClonagem clonagem(*a.e, ac);
    // Mode 1 does not need the grid, so a null one is accepted here.
    EXPECT_EQ(clonagem.CriaClone({"Casas2", "CASAS2.DB", 1, {"x"}, nullptr}), mrYes);
    EXPECT_FALSE(QFile::exists(p.dados + "CASAS2.INI"));
    // Missing view settings are normal and must not raise a message.
    EXPECT_TRUE(p.gravador.Mensagens.isEmpty());
}

TEST(GerenciaBancosClona, NomesTomadosOuHostisNaoEscrevemNada) {
    // The first cases hit names in use, whatever their case or extension: "OUTRO.TAB" is refused
    // because its stem belongs to another database, and "CASAS.DB" because it is the source
    // itself. The others break the rules for database or file names.
    const std::pair<const char*, const char*> casos[] = {
        {"Outro", "NOVO.DB"},
        {"OUTRO", "NOVO.DB"},
        {"Novo", "OUTRO.TAB"},
        {"Novo", "outro.db"},
        {"Novo", "CASAS.DB"},
        {"abc", "NOVO.DB"},
        {".abcd", "NOVO.DB"},
        {"Nov]o", "NOVO.DB"},
        {"Novo", "abc.db"},
        {"Novo", ".abcd.db"},
        {"Novo", "a/b/cd.db"},
        {" Novo", "NOVO.DB"},
        {"Nomes dos bancos de dados", "NOVO.DB"},
    };
    for (const auto& [nome, arquivo] : casos) {
        SCOPED_TRACE(std::string(nome) + " " + arquivo);
        Pasta p;
        // The fixture has no OUTRO.DB; with one in place, a clone that wrote over another
        // database's table would change the snapshot.
        grava(p.dados + "OUTRO.DB", "dados de outro banco");
        Aberto a(p);
        const auto antes = retrato(p.dados);
        const QByteArray reg = le(p.registro->FileName());
        Acompanhamento ac;
        TClonagem clonagem(*a.e, ac);
        // A refused name returns mrCancel and leaves exactly one message; a failure while writing
        // returns -100 instead.
        EXPECT_EQ(clonagem.CriaClone({nome, arquivo, 1, {"x"}, nullptr}), mrCancel);
        EXPECT_EQ(retrato(p.dados), antes);
        EXPECT_EQ(le(p.registro->FileName()), reg);
        EXPECT_EQ(p.gravador.Mensagens.size(), 1);
    }
}

TEST(GerenciaBancosClona, InterrupcaoNaoDeixaRastro) {
    // The first calls come between the phases (0 before the table), the later ones after each record.
    const std::pair<int, int> casos[] = {{0, mrNone}, {1, mrNone}, {2, mrAbort}, {4, mrAbort}, {7, mrAbort}};
    for (const auto& [chamada, esperado] : casos) {
        SCOPED_TRACE(chamada);
        Pasta p;
        Aberto a(p);
        const auto antes = retrato(p.dados);
        const QByteArray reg = le(p.registro->FileName());
        Acompanhamento ac;
        ac.interromperNo = chamada;
        TClonagem clonagem(*a.e, ac);
        // Stopping between the phases gives mrNone and stopping once records are being copied
        // gives mrAbort. In both cases the files already made and the registry must be back as
        // they were.
        EXPECT_EQ(clonagem.CriaClone({"Casas2", "CASAS2.DB", 1, {"x"}, nullptr}), esperado);
        EXPECT_EQ(retrato(p.dados), antes);
        EXPECT_EQ(le(p.registro->FileName()), reg);
    }
}

TEST(GerenciaBancosClona, FalhaDeGravacaoNaoDeixaRastro) {
    // 400 records, with memos of 300 characters and more, bring the files well above the limit set
    // below.
    Pasta p(400);
    Aberto a(p);
    const auto antes = retrato(p.dados);
    const QByteArray reg = le(p.registro->FileName());
    // Guards the premise of the test: with a smaller source the limit might not be reached, and
    // the clone would simply succeed.
    ASSERT_GT(antes.value("CASAS.DB").size() + antes.value("CASAS.MB").size(), 60000);
    // A size limit below the clone's table: its files cannot be written whole.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit antigo{};
    getrlimit(RLIMIT_FSIZE, &antigo);
    // Starting from the old values keeps the hard limit as it was, so the soft limit can be raised
    // again afterwards.
    rlimit limite = antigo;
    limite.rlim_cur = 40000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
    Acompanhamento ac;
    TClonagem clonagem(*a.e, ac);
    const int r = clonagem.CriaClone({"Casas2", "CASAS2.DB", 1, {"x"}, nullptr});
    // Restored before the checks, since the limit holds for every file the process writes, the
    // test's own output included.
    setrlimit(RLIMIT_FSIZE, &antigo);
    EXPECT_EQ(r, -100);
    EXPECT_FALSE(clonagem.Erro().isEmpty());
    EXPECT_EQ(retrato(p.dados), antes);
    EXPECT_EQ(le(p.registro->FileName()), reg);
}

TEST(GerenciaBancosClona, TextosDoFormulario) {
    // The path need not exist: the registry is kept in memory, starts empty and is not flushed in
    // this test.
    TMemIniFile reg("/nao/existe.ini");
    RegistraNoRegistro(reg, "Casas", "CASAS.DB");
    RegistraNoRegistro(reg, "Casas1", "CASAS1.DB");
    // "Casas1" is registered, so the number goes on to 2.
    EXPECT_EQ(NomePropostoParaClone(reg, "Casas"), QStringLiteral("Casas2"));
    EXPECT_EQ(ArquivoAutomaticoDoClone("Casas/Lotes 2"), QStringLiteral("Casas_Lotes_2.db"));
    // With no comments in the source its name goes into the sentence itself; otherwise the
    // sentence ends in a colon and the source's comments follow it.
    EXPECT_EQ(DescricaoInicialDoClone("Casas", {}), QStringList{"Clone do banco de dados Casas"});
    EXPECT_EQ(DescricaoInicialDoClone("Casas", {"a"}), (QStringList{"Clone do banco de dados:", "a"}));

    // The two counts differ in both fields and records, 4 and 10 against 1 and 3, so each text
    // below shows which of them it was built from.
    TContagemDeCampos arquivo = ContaCamposDosNomes({"INTG0000", "INTG0001", "ALFA0002", "BOOL0003"}, 10);
    TContagemDeCampos grade = ContaCamposDosNomes({"INTG0000"}, 3);
    EXPECT_EQ(DescricaoDosCampos(1, arquivo, grade), QStringLiteral("2 num. inteiros,1 campo sim/não, 1 texto."));
    // Mode 20 takes its fields from the grid but, as checked below, its 10 records from the file;
    // mode 12 takes its 3 records from the grid.
    EXPECT_EQ(DescricaoDosCampos(20, arquivo, grade), QStringLiteral("1 num. inteiro."));
    EXPECT_EQ(DescricaoDosRegistros(2, arquivo, grade),
              QStringLiteral("Nenhum registro será copiado para o banco de dados clone. "));
    EXPECT_EQ(DescricaoDosRegistros(12, arquivo, grade),
              QStringLiteral("3 registros (apenas os registros selecionados - visíveis na planilha de dados). "));
    EXPECT_EQ(DescricaoDosRegistros(20, arquivo, grade),
              QStringLiteral("10 registros (todos os registros do banco de dados). "));

    TMemIniFile cnf("/nao/existe.cnf");
    // With no stored options the choice falls back to mode 1, a full copy.
    EXPECT_EQ(ModoDasOpcoes(LeOpcoesDeClone(cnf, false)), 1);
    TOpcoesDeClone o;
    o.TodosOsDados = false;
    // Part of the data with both limits is 4 + 16 + 8, which is the 28 read back below.
    o.ParteDosDados = o.SoCamposVisiveis = o.SoRegistrosVisiveis = true;
    o.NomeAutomatico = false;
    GravaOpcoesDeClone(cnf, o);
    EXPECT_EQ(ModoDasOpcoes(LeOpcoesDeClone(cnf, false)), 28);
    EXPECT_EQ(ModoDasOpcoes(LeOpcoesDeClone(cnf, true)), 1); // the generator has no part of the data
    EXPECT_FALSE(LeOpcoesDeClone(cnf, false).NomeAutomatico);
}

} // namespace

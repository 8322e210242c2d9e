// The processor's settings and its list of recent databases in the settings file.
#include "database_processor/core/ConfiguracoesDoKRQ.h"
#include "platform/ini/TIniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The list read from the settings has ten places whatever it holds, so expected lists are filled
// up with empty strings to compare equal.
QStringList dez(std::initializer_list<const char*> nomes) {
    QStringList r;
    for (const char* n : nomes) r << QString::fromUtf8(n);
    while (r.size() < 10) r << QString();
    return r;
}
} // namespace

TEST(ConfiguracoesDoKRQ, ListaDeRecentes) {
    // antes is the list in the file, aberto the database being opened and depois the list
    // expected. Opening D, the fourth of a full list, moves A, B and C down one place and leaves E
    // to J alone; opening K, which is not listed, moves all ten down and J drops out.
    struct Caso {
        const char* nome;
        QStringList antes;
        const char* aberto;
        QStringList depois;
    };
    const QStringList cheia = dez({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"});
    const Caso casos[] = {
        {"vazia", dez({}), "Casas", dez({"Casas"})},
        {"a quarta sobe; de 5 a 10 ficam", cheia, "D", dez({"D", "A", "B", "C", "E", "F", "G", "H", "I", "J"})},
        {"o décimo primeiro tira o décimo", cheia, "K", dez({"K", "A", "B", "C", "D", "E", "F", "G", "H", "I"})},
        {"a última sobe", cheia, "J", dez({"J", "A", "B", "C", "D", "E", "F", "G", "H", "I"})},
        {"a primeira fica", cheia, "A", cheia},
        // The name as opened replaces an entry that differs only in letter case: no duplicate.
        {"caixa ignorada", dez({"casas", "Lotes"}), "Lotes", dez({"Lotes", "casas"})},
        {"caixa ignorada, sem duplicar", dez({"Lotes", "CASAS"}), "Casas", dez({"Casas", "Lotes"})},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir d;
        TIniFile ini(d.filePath("Vododo di Zuvav Erez.cnf"));
        // Keys count from BD1, not BD0. Empty places are not written, so the cases with short
        // lists also start from a file in which some of the ten keys do not exist.
        for (int i = 0; i < c.antes.size(); ++i)
            if (!c.antes[i].isEmpty()) ini.WriteString(SecaoRecentesKRQ, "BD" + QString::number(i + 1), c.antes[i]);
        ASSERT_TRUE(RegistraBancoRecente(ini, QString::fromUtf8(c.aberto)));
        // A second object reads the file, so the check does not rest on what ini may hold in
        // memory.
        TIniFile relido(d.filePath("Vododo di Zuvav Erez.cnf"));
        EXPECT_EQ(LeBancosRecentes(relido, SecaoRecentesKRQ), c.depois);
        // All ten keys are written, the empty ones included.
        EXPECT_EQ(relido.ReadSection(SecaoRecentesKRQ).size(), 10);
    }
}

// A settings file edited elsewhere (lines ended by CR alone, or a UTF-8 byte-order mark before the first section):
// opening a database lists it first and keeps every other key and section, the installation's mark among them.
TEST(ConfiguracoesDoKRQ, ListaDeRecentesEmArquivoEditadoForaMantemTudo) {
    // The two escapes are ç and ã as single bytes of the code page. A hexadecimal escape runs on
    // while hexadecimal digits follow; here an "o" ends it.
    const QByteArray secoes("[KRQ_recentes]\rBD1=Lotes\rBD2=Lojas\r[Layout]\rVDACW=1\r[Instala\xE7\xE3o]\rMarca=m1\r");
    const struct {
        const char* nome;
        // The second case is the same text with CR and LF at the line ends, re-encoded so that ç
        // and ã take two bytes each, with the three-byte mark in front.
        QByteArray bytes;
    } casos[] = {
        {"CR", secoes},
        {"marca UTF-8", "\xEF\xBB\xBF" + QString::fromLatin1(secoes).replace(u'\r', QStringLiteral("\r\n")).toUtf8()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir d;
        const QString arquivo = d.filePath("Vododo di Zuvav Erez.cnf");
        {
            // The block closes the file, and so flushes it, before the settings object opens the
            // same path. It is opened without text mode, so the line ends reach the disk as given.
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.bytes);
        }
        TIniFile ini(arquivo);
        ASSERT_TRUE(RegistraBancoRecente(ini, "Casas"));
        const TMemIniFile relido(arquivo);
        // Lotes and Lojas come from the first section, the one right after the byte-order mark.
        // Were the mark taken as part of its header, the old list would be missed and only Casas
        // would remain.
        EXPECT_EQ(LeBancosRecentes(relido, SecaoRecentesKRQ), dez({"Casas", "Lotes", "Lojas"}));
        EXPECT_EQ(relido.ReadSections(),
                  (QStringList{SecaoRecentesKRQ, QStringLiteral("Layout"), QStringLiteral("Instalação")}));
        // The default is false, so true can only come from the VDACW=1 that was in the file.
        EXPECT_TRUE(LeConfiguracoesDoKRQ(relido).LargurasAutomaticas);
        EXPECT_EQ(relido.ReadString(QStringLiteral("Instalação"), QStringLiteral("Marca"), QString()), "m1");
    }
}

TEST(ConfiguracoesDoKRQ, RecenteForaDoRegistroEIgnorado) {
    const QStringList registrados{"Casas", "Lotes"};
    // The name comes back as it is registered, "Lotes", and not as the recent list spells it. An
    // unregistered or empty name gives an empty string.
    EXPECT_EQ(BancoRegistradoDoRecente(registrados, "lotes"), QStringLiteral("Lotes"));
    EXPECT_EQ(BancoRegistradoDoRecente(registrados, "Apagado"), QString());
    EXPECT_EQ(BancoRegistradoDoRecente(registrados, ""), QString());
}

TEST(ConfiguracoesDoKRQ, ValoresPadraoELidos) {
    QTemporaryDir d;
    TIniFile ini(d.filePath("c.cnf"));
    // No file c.cnf exists yet, so these are the values used when every key is absent.
    const TConfiguracoesDoKRQ padrao = LeConfiguracoesDoKRQ(ini);
    EXPECT_FALSE(padrao.LargurasAutomaticas);
    EXPECT_EQ(padrao.MargemFichas, 2);
    EXPECT_EQ(padrao.MargemEsquerdaPlanilha, 5);
    EXPECT_TRUE(padrao.ReguaRelatorio);
    EXPECT_EQ(padrao.MovimentoAutomatico, 0);
    EXPECT_EQ(padrao.ContrastePlanilha, 100);
    ini.WriteBool("Layout", "VDACW", true);
    ini.WriteInteger("Geral", "MGTP", 9);
    // 80 here and 1 for the movement below differ from the defaults 100 and 0, so a key that was
    // not read would show.
    ini.WriteInteger("Geral", "Contraste_Planilha", 80);
    ASSERT_TRUE(GravaMovimentoAutomatico(ini, 1));
    TConfiguracoesDoKRQ lido = LeConfiguracoesDoKRQ(ini);
    EXPECT_TRUE(lido.LargurasAutomaticas);
    EXPECT_EQ(lido.MargemTopoPlanilha, 9);
    EXPECT_EQ(lido.ContrastePlanilha, 80);
    EXPECT_EQ(lido.MovimentoAutomatico, 1);
    // A mode the grid does not know falls back to moving right.
    ini.WriteInteger("Geral", "Movimento automático", 7);
    // The stored mode was 1 before the 7 was written, so 0 shows a return to the default and not
    // the last good value being kept.
    EXPECT_EQ(LeConfiguracoesDoKRQ(ini).MovimentoAutomatico, 0);
}

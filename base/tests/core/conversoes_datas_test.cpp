/*
 * Checks the date side of the conversions: typed text becomes a day count, and a day count becomes
 * calendar parts or display text. Month names, messages and separators come from process-wide
 * language settings, which the fixture puts on language 22 (Portuguese) before and after its
 * tests. Today's date is shared in the same way, so the tests that read partial dates set it
 * first. The last tests cover file names, capital letters and the set of date modes.
 */
#include "base/core/Conversoes.h"

#include "platform/texto/Regional.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

std::string s(const QString& t) { return t.toStdString(); }

TDateTime data(int ano, int mes, int dia) { return QDateParaData(QDate(ano, mes, dia)); }

// Day 0 stands for an empty date but is also a real calendar day, 1899-12-30, so it is caught
// before the conversion; otherwise an empty result would print as that day.
std::string iso(TDateTime d) { return d == 0 ? std::string("0") : s(DataParaQDate(d).toString(Qt::ISODate)); }

class Datas : public ::testing::Test {
protected:
    void SetUp() override { AjustaIdioma(22); }
    void TearDown() override { AjustaIdioma(22); }
};

} // namespace

// Day 1 is 1899-12-31, so 1900-01-01 counts 2, and days before the base are negative. A fraction
// is the time of day: 45356.75 is 18:00 on day 45356 and gives that same date.
TEST_F(Datas, ContagemDeDiasDosArquivos) {
    EXPECT_EQ(data(1899, 12, 30), 0);
    EXPECT_EQ(data(1900, 1, 1), 2);
    EXPECT_EQ(data(2024, 3, 5), 45356);
    EXPECT_EQ(data(1, 1, 1), -693593);
    EXPECT_EQ(DataParaQDate(45356.75), QDate(2024, 3, 5));
}

TEST_F(Datas, TextoParaDataFormasDigitadas) {
    // Texts without a year take it from here, so a fixed day keeps "5 ago" at 2031-08-05 whenever
    // the test runs.
    DefineDataDeHoje(QDate(2031, 7, 9));
    const int anoAtual = 2031;
    struct Caso {
        const char* texto;
        tTipoData tipo;
        std::string esperado;
    };
    // The day comes first, so "1/5/98" is 1 May, but parts that cannot be a day and a month that
    // way round are swapped: "12/25/2023" is 25 December. "25/25/2023" falls back to month 12. A
    // lone "7" is the 7th of January, not of today's month, and tdDiaMes puts the date in year 1.
    const Caso casos[] = {
        {"25/12/2023", tdDiaMesAno, "2023-12-25"},
        {"25122023", tdDiaMesAno, "2023-12-25"},
        {"25 dez 23", tdDiaMesAno, "2023-12-25"},
        {"25DEZ2023", tdDiaMesAno, "2023-12-25"},
        {"12/25/2023", tdDiaMesAno, "2023-12-25"},
        {"1/13/2024", tdDiaMesAno, "2024-01-13"},
        {"1/5/98", tdDiaMesAno, "1998-05-01"},
        {"31/04/2024", tdDiaMesAno, "2024-04-01"},
        {"29/02/2000", tdDiaMesAno, "2000-02-29"},
        {"29/02/1900", tdDiaMesAno, "1900-02-28"},
        {"25-12-2023", tdDiaMesAno, "2023-12-25"},
        {"março 2024", tdDiaMesAno, "2024-03-01"},
        {"5 ago", tdDiaMesAno, std::to_string(anoAtual) + "-08-05"},
        {"7", tdDiaMesAno, std::to_string(anoAtual) + "-01-07"},
        {"25/25/2023", tdDiaMesAno, "2023-12-25"},
        {"jan/2024", tdMesAno, "2024-01-01"},
        {"03/2024", tdMesAno, "2024-03-01"},
        {"25/12", tdDiaMes, "0001-12-25"},
        {"", tdDiaMesAno, "0"},
        {" -/ ", tdDiaMesAno, "0"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(iso(TextoParaData(QString::fromUtf8(c.texto), c.tipo)), c.esperado) << c.texto;
}

TEST_F(Datas, PartesDoTexto) {
    const QDate hoje(2031, 7, 9);
    DefineDataDeHoje(hoje);
    struct Caso {
        const char* texto;
        int dia, mes, ano;
    };
    // Each function reads the same text on its own. "195" gives day 19, month 12 and year 1950.
    // Two-digit years turn at 30: "30" is 2030 and "31" is 1931. Empty text gives day 1 but
    // today's month and year.
    const Caso casos[] = {
        {"", 1, hoje.month(), hoje.year()},
        {"0", 1, 1, 2000},
        {"45", 31, 12, 1945},
        {"7", 7, 7, 2007},
        {"30", 30, 12, 2030},
        {"31", 31, 12, 1931},
        {"195", 19, 12, 1950},
        {"095", 9, 12, 2095},
        {"395", 31, 12, 1395},
        {"2024", 20, 12, 2024},
        {"13", 13, 12, 2013},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(DiaDoTexto(QString::fromUtf8(c.texto)), c.dia) << c.texto;
        EXPECT_EQ(MesDoTexto(QString::fromUtf8(c.texto)), c.mes) << c.texto;
        EXPECT_EQ(AnoDoTexto(QString::fromUtf8(c.texto)), c.ano) << c.texto;
    }
    struct Mes {
        const char* nome;
        int mes;
    };
    const Mes meses[] = {{"jan", 1}, {"fev", 2}, {"mar", 3}, {"abr", 4},  {"mai", 5},  {"jun", 6},
                         {"jul", 7}, {"ago", 8}, {"set", 9}, {"out", 10}, {"nov", 11}, {"dez", 12},
                         {"ene", 1}, {"feb", 2}, {"may", 5}, {"sep", 9},  {"oct", 10}, {"dic", 12},
                         {"Apr", 4}, {"Aug", 4}, {"aao", 8}, {"ju", 6},   {"x", 1}};
    for (const Mes& m : meses) EXPECT_EQ(MesDoTexto(QString::fromUtf8(m.nome)), m.mes) << m.nome;
}

TEST_F(Datas, CodificaDataCorrigePartesInvalidas) {
    struct Caso {
        int dia, mes, ano;
        std::string esperado;
    };
    // An overlong day goes to the 1st, except in February, where it becomes the last day: 30/2
    // gives 28 in 2023 and 29 in 2024. Month 13 and years 0 and 10000 become 1.
    const Caso casos[] = {{31, 4, 2024, "2024-04-01"}, {30, 2, 2023, "2023-02-28"}, {30, 2, 2024, "2024-02-29"},
                          {0, 2, 2024, "2024-02-01"},  {0, 13, 0, "0001-01-01"},    {32, 1, 10000, "0001-01-01"},
                          {31, 12, 9999, "9999-12-31"}};
    for (const Caso& c : casos) EXPECT_EQ(iso(CodificaData(c.dia, c.mes, c.ano)), c.esperado);
    EXPECT_TRUE(AnoBissexto(2000));
    EXPECT_TRUE(AnoBissexto(2024));
    EXPECT_FALSE(AnoBissexto(1900));
    EXPECT_FALSE(AnoBissexto(2023));
}

TEST_F(Datas, DataEHoraParaTexto) {
    const TDateTime d = data(2024, 3, 5);
    EXPECT_EQ(DataParaTexto(tdDiaMesAno, d), QStringLiteral("05/mar/2024"));
    EXPECT_EQ(DataParaTexto(tdMesAno, d), QStringLiteral("mar/2024"));
    EXPECT_EQ(DataParaTexto(tdDiaMes, d), QStringLiteral("05/mar"));
    EXPECT_EQ(DataParaTexto(tdDiaMesAno, 0), QString());
    // Day counts before the base are negative and still print, so a test for an empty date must
    // compare with 0, not with "below 1".
    EXPECT_EQ(DataParaTexto(tdDiaMesAno, data(1850, 11, 20)), QStringLiteral("20/nov/1850"));
    QString t;
    DataPorExtenso(t, d);
    EXPECT_EQ(t, QStringLiteral("5 de março de 2024"));

    const TDateTime momento = d + (13 * 3600 + 5 * 60 + 9.25) / 86400.0;
    tDataHoraDecodificada r;
    DecodificaDataHora(r, momento);
    EXPECT_EQ(r.Ano, 2024);
    EXPECT_EQ(r.Mes, 3);
    EXPECT_EQ(r.Dia, 5);
    EXPECT_EQ(r.Hora, 13);
    EXPECT_EQ(r.Minuto, 5);
    EXPECT_EQ(r.Segundo, 9);
    EXPECT_EQ(r.MiliSegundo, 250);
    HoraParaTexto(1, t, momento);
    EXPECT_EQ(t, QStringLiteral("05:09"));
    HoraParaTexto(2, t, momento);
    EXPECT_EQ(t, QStringLiteral("13:05"));
    HoraParaTexto(0, t, momento);
    EXPECT_EQ(t, QStringLiteral("13:05:09"));
    // A time a hair before midnight stays in its day.
    DecodificaDataHora(r, d + 0.99999999999);
    // The time is under a microsecond short of midnight, so rounding to the nearest millisecond
    // would carry into 00:00 of day 6.
    EXPECT_EQ(r.Dia, 5);
    EXPECT_EQ(r.Hora, 23);
}

TEST_F(Datas, IdiomaEspanholEOutros) {
    AjustaIdioma(10);
    const TDateTime d = data(2024, 1, 5);
    QString t;
    DataPorExtenso(t, d);
    EXPECT_EQ(t, QStringLiteral("5 de enero de 2024"));
    EXPECT_EQ(DataParaTexto(tdDiaMesAno, data(2024, 12, 5)), QStringLiteral("05/dic/2024"));
    // The list of weekdays starts with Sunday at index 0, so Wednesday is 3.
    EXPECT_EQ(FormatoRegional().NomesDiasLongos.value(3), QStringLiteral("miércoles"));
    EXPECT_EQ(TextosPlataforma().BotaoSim, QStringLiteral(" &Si "));
    EXPECT_EQ(TextosPlataforma().BotaoNaoParaTodos, QStringLiteral(" n&O para todo "));
    EXPECT_EQ(TextosPlataforma().SemAjudaDisponivel, QStringLiteral("Não há help disponible"));
    // Another language leaves the names as they were.
    AjustaIdioma(9);
    EXPECT_EQ(DataParaTexto(tdMesAno, d), QStringLiteral("ene/2024"));
    AjustaIdioma(22);
    EXPECT_EQ(DataParaTexto(tdMesAno, d), QStringLiteral("jan/2024"));
    EXPECT_EQ(FormatoRegional().NomesDiasLongos.value(2), QStringLiteral("terça-feira"));
    // After several language switches the lists must still hold one set of names, so a switch has
    // to replace them rather than append.
    EXPECT_EQ(FormatoRegional().NomesMesesLongos.size(), 12);
    EXPECT_EQ(FormatoRegional().NomesDiasCurtos.size(), 7);
    EXPECT_EQ(TextosPlataforma().ErroAbrirAreaTransferencia,
              QStringLiteral("Não foi possível acessar a área de trabalho"));
    EXPECT_EQ(TextosPlataforma().BotaoSimParaTodos, QStringLiteral(" sim para @Todas "));
    EXPECT_EQ(TextosPlataforma().TituloInformacao, QStringLiteral("Informação"));
    EXPECT_EQ(SeparadorDecimal(), u',');
    EXPECT_EQ(SeparadorMilhar(), u'.');
    EXPECT_EQ(SeparadorData(), u'/');
}

TEST(Textos, NomeDeArquivoEMaiusculas) {
    QString r;
    TextoParaNomeArquivo(
        QStringLiteral("a:b\"c*d/e<f>g?h\\i|j") + QChar(1) + QChar(26) + QChar(27) + QStringLiteral("ção"), r);
    EXPECT_EQ(r, QStringLiteral("a b'c\u2022d_e_f_g_h_i_j  ") + QChar(27) + QStringLiteral("ção"));

    r = QStringLiteral("intacto");
    PrimeiraMaiuscula(QString(), r);
    EXPECT_EQ(r, QStringLiteral("intacto"));
    PalavrasMaiusculas(QString(), r);
    EXPECT_EQ(r, QStringLiteral("intacto"));
    PrimeiraMaiuscula(QStringLiteral("  ÉRICA da SILVA"), r);
    EXPECT_EQ(r, QStringLiteral("  Érica da silva"));
    PalavrasMaiusculas(QStringLiteral("JOÃO da\tSILVA  ávila"), r);
    EXPECT_EQ(r, QStringLiteral("João Da\tSilva  Ávila"));
}

TEST(TiposDeData, ConjuntoDeModos) {
    tsModoVarData m{tmvd_AnoCompleto, tmvd_MesAbreviado};
    // The value 0x14 is 4 + 16, bits 2 and 4, so it depends on the positions of these modes in
    // their enum; reordering the enum breaks this check.
    EXPECT_EQ(m.Bits, 0x14);
    EXPECT_TRUE(m.Contem(tmvd_AnoCompleto));
    EXPECT_FALSE(m.Contem(tmvd_MesExtenso));
    m.Exclui(tmvd_AnoCompleto);
    m.Inclui(tmvd_completarZeroEsquerdaDia);
    EXPECT_EQ(m, (tsModoVarData{tmvd_completarZeroEsquerdaDia, tmvd_MesAbreviado}));
}

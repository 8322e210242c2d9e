/*
 * Exercises the tables of statistical criteria: text files of keys and values in Windows-1252 that
 * are read into and written from a tRegCriterios, listed by statistical mode and authenticated by
 * three integrity marks. Each test runs in a temporary folder that the fixture puts in the global
 * CaminhoDoPrograma, where the functions look for tables by name. Tests write a file by hand or
 * through GravaTabelaDeCriterios, read it back and compare the records field by field. The last
 * group computes marks from a record, then changes the record or the marks and checks which
 * changes are noticed.
 */
#include "base/core/GravadorMensagens.h"
#include "regression/core/ArquivoIniCriterios.h"
#include "regression/core/Qv_MarcasCriterios.h"
#include "regression/core/Qv_Significancias.h"

#include "base/core/QvBase.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>

namespace {

// Every field of the record, so that a test compares them all and names the one that differs.
// clang-format off
#define CAMPOS_REAIS(X)                                                                                            \
    X(stcc) X(sfm) X(stru) X(strb) X(sseq) X(sdw) X(sk) X(sfo) X(parmSanMedia) X(parmSanDPadrao) X(parmSanArley)  \
        X(ctr) X(ctve) X(cals) X(neva) X(nevainf) X(ciai) X(cias) X(evaic) X(evasc) X(nelavi) X(nelavs) X(neelvI) \
            X(neelvs)
// A field missing from these three lists is neither compared nor given a distinct value, so a new
// field of the record has to be added to one of them.
#define CAMPOS_INTEIROS(X)                                                                                         \
    X(critSan) X(mna) X(sna) X(cena) X(neav) X(Mcn_NMQ) X(Mcn_PMQ) X(Mcn_PSQ) X(Mcn_NMD) X(Mcn_PMD) X(Mcn_NSD)
#define CAMPOS_FLAGS(X)                                                                                            \
    X(ntcc) X(nfm) X(ntru) X(ntrb) X(nseq) X(ndw) X(nk) X(nfo) X(nsan) X(nctr) X(ncve) X(nnam) X(ceav) X(ceba)     \
        X(cext) X(namp) X(nasl) X(nfqqv) X(npef) X(niaj) X(nvia) X(ctvpe) X(cneqN) X(cnedN) X(cneq) X(cned)        \
            X(nela) X(neel) X(Mcn_MQN) X(Mcn_PQN) X(Mcn_MDN) X(Mcn_PDN) X(Mcn_CCQ)
// clang-format on

void esperaIguais(const tRegCriterios& a, const tRegCriterios& b) {
    // The marks K1, K2 and K3 and the validation version are left out of the comparison; tests
    // that care about them check them apart.
    EXPECT_EQ(a.Dcr, b.Dcr);
// EXPECT_DOUBLE_EQ accepts a difference of a few units in the last place, and #c puts the field's
// name in the failure message.
#define R(c) EXPECT_DOUBLE_EQ(a.c, b.c) << #c;
#define I(c) EXPECT_EQ(a.c, b.c) << #c;
    CAMPOS_REAIS(R) CAMPOS_INTEIROS(I) CAMPOS_FLAGS(I)
#undef R
#undef I
}

// A record in which every field differs from its default and from the other fields.
tRegCriterios registroDistinto() {
    tRegCriterios c;
    CriteriosPadrao(c);
    c.Dcr = QStringLiteral("Norma de teste ção");
    // The 24 reals run from 0.024 to 0.323 in steps of 0.013. They stay whole thousandths, apart
    // from rounding, because the marks cannot carry a finer value in every field, as
    // ValorQueMilesimosNaoCarregamNuncaValida shows.
    double v = 0.011;
#define R(campo) c.campo = (v += 0.013);
    CAMPOS_REAIS(R)
#undef R
    int n = 2;
// The eleven integers get 2 to 12. A flag has just two values, so below it can only be turned to
// the opposite of its default.
#define I(campo) c.campo = int16_t(n++);
    CAMPOS_INTEIROS(I)
#undef I
#define F(campo) c.campo = !c.campo;
    CAMPOS_FLAGS(F)
#undef F
    return c;
}

// Gives each test an empty folder as the program's folder and a recorder that collects the
// messages shown. The previous path is copied when the fixture is built, before SetUp replaces it,
// and TearDown puts it back because the global outlives the test.
class Criterios : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        CaminhoDoPrograma = pasta.path();
    }
    void TearDown() override { CaminhoDoPrograma = caminhoAnterior; }
    QString caminho(const QString& nome) const { return pasta.path() + QLatin1Char('/') + nome; }
    // Opened without text mode, so the line ends in the given text reach the disk exactly as
    // written.
    void escreve(const QString& nome, const QString& texto) {
        QFile f(caminho(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QStringEncoder e("windows-1252");
        f.write(e(texto));
    }
    // A file that cannot be opened reads as an empty text, so a check that something is absent
    // should be paired with one that the file exists.
    QString le(const QString& nome) {
        QFile f(caminho(nome));
        if (!f.open(QIODevice::ReadOnly)) return QString();
        QStringDecoder d("windows-1252");
        return d(f.readAll());
    }
    // Keeps what comes before the first equals sign of each line. A section header has none and
    // comes whole, so the result shows sections and keys together in file order.
    QStringList chavesDe(const QString& nome) {
        QStringList chaves;
        for (const QString& linha : le(nome).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            chaves << linha.section(QLatin1Char('='), 0, 0);
        return chaves;
    }

    QTemporaryDir pasta;
    const QString caminhoAnterior = CaminhoDoPrograma;
    tObjModalidadeEstatistica objetoModo;
    // A reference into objetoModo, which therefore has to be declared first: assigning to modo
    // changes the mode held by the object.
    uint8_t& modo = objetoModo.Modalidade;
    TGravadorMensagens gravador;
    QStringList avisos() const { return gravador.Textos(); }
};

// SigFl=1 marks the form of table that stores values as they are; without it the reader takes the
// older, scaled form.
TEST_F(Criterios, TabelaSoComDescricaoLeOsPadroesDoLeitor) {
    escreve(QStringLiteral("a.NRM"), QStringLiteral("[Geral]\r\nSigFl=1\r\nDcr=Só descrição\r\n"));
    // Starting from a record that differs everywhere makes a field the reader leaves untouched
    // show up as a difference.
    tRegCriterios lido = registroDistinto();
    ASSERT_TRUE(LeTabelaDeCriterios(lido, QStringLiteral("a.NRM")));
    tRegCriterios esperado;
    CriteriosPadrao(esperado);
    esperado.Dcr = QStringLiteral("Só descrição");
    esperado.parmSanArley = 10; // the reader's default differs from the record's
    esperaIguais(lido, esperado);
    EXPECT_TRUE(lido.nfqqv && lido.cneq && lido.cned);
    EXPECT_TRUE(lido.K1.isEmpty() && lido.K2.isEmpty() && lido.K3.isEmpty());
    EXPECT_TRUE(LeTabelaDeCriterios(lido, QStringLiteral("A.nrm"))); // names match without letter case

    escreve(QStringLiteral("b.NRM"), QStringLiteral("[Geral]\r\nSigFl=1\r\n"));
    ASSERT_TRUE(LeTabelaDeCriterios(lido, QStringLiteral("b.NRM")));
    // Without a Dcr key the description is this text and not empty.
    EXPECT_EQ(lido.Dcr, QStringLiteral("Configuração Padrão"));
}

// An empty name and a missing file both return false, and the caller's record has to stay as it
// was: no defaults are written over it.
TEST_F(Criterios, TabelaInexistenteNaoAlteraORegistro) {
    tRegCriterios r = registroDistinto();
    EXPECT_FALSE(LeTabelaDeCriterios(r, QString()));
    EXPECT_FALSE(LeTabelaDeCriterios(r, QStringLiteral("não existe.NRM")));
    esperaIguais(r, registroDistinto());
}

// Without SigFl the stored number is divided by a scale that depends on the key: stcc=5 gives
// 5/100 = 0.05, sfo=5 gives 5/1000 = 0.005 and parmSanArley=1 gives 1/10 = 0.1.
TEST_F(Criterios, TabelaAntigaGuardaInteirosEmCentesimosMilesimosEDecimos) {
    escreve(QStringLiteral("velha.NRM"), QStringLiteral("[Geral]\r\nstcc=5\r\nsfo=5\r\nparmSanArley=1\r\n"
                                                        "parmSanDPadrao=250\r\nctve=90\r\ncals=0,5\r\n"));
    tRegCriterios r;
    ASSERT_TRUE(LeTabelaDeCriterios(r, QStringLiteral("velha.NRM")));
    EXPECT_DOUBLE_EQ(r.stcc, 0.05);
    EXPECT_DOUBLE_EQ(r.sfo, 0.005);
    EXPECT_DOUBLE_EQ(r.parmSanArley, 0.1);
    EXPECT_DOUBLE_EQ(r.parmSanDPadrao, 2.5);
    EXPECT_DOUBLE_EQ(r.ctve, 0.9);
    EXPECT_DOUBLE_EQ(r.cals, 0.5); // not one of the thirteen: read the same in both forms
    // Missing keys take the older form's defaults.
    EXPECT_DOUBLE_EQ(r.sfm, 0.05);
    EXPECT_DOUBLE_EQ(r.sk, 0.2);
    EXPECT_DOUBLE_EQ(r.parmSanMedia, 0.3);
}

// Point and comma both serve as the decimal mark, and blanks around key and value are dropped.
// Text that is no number leaves the default (strb 0.05, mna 1), a flag is true for 7 as for 1, and
// an unknown key is ignored.
TEST_F(Criterios, ValoresComPontoOuVirgulaEInvalidos) {
    escreve(QStringLiteral("v.NRM"), QStringLiteral("[Geral]\r\nSigFl=1\r\nsfm=0.01\r\nsk=0,15\r\n  stru = 0,1 \r\n"
                                                    "strb=abc\r\nmna=x\r\nnfqqv=0\r\nneel=7\r\ndesconhecida=3\r\n"));
    tRegCriterios r;
    ASSERT_TRUE(LeTabelaDeCriterios(r, QStringLiteral("v.NRM")));
    EXPECT_DOUBLE_EQ(r.sfm, 0.01);
    EXPECT_DOUBLE_EQ(r.sk, 0.15);
    EXPECT_DOUBLE_EQ(r.stru, 0.1);
    EXPECT_DOUBLE_EQ(r.strb, 0.05);
    EXPECT_EQ(r.mna, 1);
    EXPECT_FALSE(r.nfqqv);
    EXPECT_TRUE(r.neel);
}

TEST_F(Criterios, GravacaoELeituraDevolvemCadaCampo) {
    tRegCriterios r = registroDistinto();
    r.K1 = QStringLiteral("marca1");
    r.K2 = QStringLiteral("marca2");
    r.K3 = QStringLiteral("marca3");
    // The name comes without extension and gets .NRM, which the read below relies on. The
    // description stored is the argument, not r.Dcr, so the expected record is adjusted before the
    // comparison.
    GravaTabelaDeCriterios(modo, QStringLiteral("ida"), QStringLiteral("Descrição gravada"), r);
    EXPECT_TRUE(avisos().isEmpty());
    tRegCriterios lido;
    ASSERT_TRUE(LeTabelaDeCriterios(lido, QStringLiteral("ida.NRM")));
    r.Dcr = QStringLiteral("Descrição gravada");
    esperaIguais(lido, r);
    EXPECT_EQ(lido.K1, QStringLiteral("marca1"));
    EXPECT_EQ(lido.K2, QStringLiteral("marca2"));
    EXPECT_EQ(lido.K3, QStringLiteral("marca3"));
}

// The order is that of a file that did not exist before; a file already there keeps its own, as
// the next test shows.
TEST_F(Criterios, ArquivoNovoTemAsChavesNaOrdemDoGravadorEDecimalVirgula) {
    tRegCriterios r;
    CriteriosPadrao(r);
    GravaTabelaDeCriterios(modo, QStringLiteral("ordem.NRM"), QStringLiteral("Ordem"), r);
    // The list is split at single blanks, which works because no key or section name contains one.
    // Section headers stand in it as chavesDe returns them.
    const QStringList esperadas =
        QStringLiteral(
            "[Geral] SigFl Dcr ID stcc sfm stru strb sseq sfo sk sdw ctr ctve critSan parmSanArley parmSanMedia "
            "parmSanDPadrao mna sna ntcc nfm ntru ntrb nseq nk ndw nfo nctr ncve nsan nnam cals ciai cias namp nasl "
            "niaj npef nfqqv evaic evasc nvia neva nevainf ceba neav ctvpe ceav cneq cned cneqN cnedN neel neelvs "
            "neelvI nela nelavs nelavi Mcn_NMQ Mcn_MQN Mcn_PMQ Mcn_PSQ Mcn_PQN Mcn_NMD Mcn_MDN Mcn_PMD Mcn_NSD "
            "Mcn_PDN Mcn_CCQ cena cext [Autenticação] K1 K2 K3")
            .split(QLatin1Char(' '));
    EXPECT_EQ(chavesDe(QStringLiteral("ordem.NRM")), esperadas);
    const QString texto = le(QStringLiteral("ordem.NRM"));
    // Reals get a decimal comma without trailing zeros, flags are 0 or 1, and an empty mark still
    // gets its line.
    for (const char* linha : {"SigFl=1\r\n", "Dcr=Ordem\r\n", "ID=III\r\n", "sfm=0,05\r\n", "parmSanDPadrao=2\r\n",
                              "cals=0,999\r\n", "nfqqv=1\r\n", "ntcc=0\r\n", "K1=\r\n"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(linha))) << linha;
    QFile f(caminho(QStringLiteral("ordem.NRM")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("[Autentica\xe7\xe3o]\r\n")); // Windows-1252 on disk
}

// Saving over a file replaces values in place: sk and Dcr keep their positions, the unknown key
// Outra survives, and the missing keys follow from SigFl on.
TEST_F(Criterios, ArquivoExistenteMantemSuaOrdemEAcrescentaAsChavesQueFaltam) {
    escreve(QStringLiteral("e.NRM"), QStringLiteral("[Geral]\r\nsk=5\r\nOutra=x\r\nDcr=Velha\r\n"));
    tRegCriterios r;
    CriteriosPadrao(r);
    GravaTabelaDeCriterios(modo, QStringLiteral("e.NRM"), QStringLiteral("Nova"), r);
    const QStringList chaves = chavesDe(QStringLiteral("e.NRM"));
    ASSERT_GE(chaves.size(), 5);
    EXPECT_EQ(chaves.mid(0, 5), (QStringList{"[Geral]", "sk", "Outra", "Dcr", "SigFl"}));
    EXPECT_EQ(chaves.count(QStringLiteral("neav")), 1);
    tRegCriterios lido;
    ASSERT_TRUE(LeTabelaDeCriterios(lido, QStringLiteral("e.NRM")));
    EXPECT_EQ(lido.Dcr, QStringLiteral("Nova"));
    // The file began in the older form, where sk=5 meant 0.05. The SigFl added by the save makes
    // the reader take the new value unscaled; without it 0.2 would be read as hundredths.
    EXPECT_DOUBLE_EQ(lido.sk, 0.2);
}

// NRM and NRI are kept in either letter case. Any other ending after the last dot is replaced,
// even when it belongs to the name: Grau 2.1 becomes Grau 2.NRM.
TEST_F(Criterios, ExtensaoForcadaNaGravacao) {
    struct Caso {
        const char* dado;
        const char* gravado;
    } casos[] = {{"semext", "semext.NRM"},
                 {"padrao.NRI", "padrao.NRI"},
                 {"minusc.nri", "minusc.nri"},
                 {"Grau 2.1", "Grau 2.NRM"},
                 {"outra.txt", "outra.NRM"}};
    tRegCriterios r;
    CriteriosPadrao(r);
    for (const Caso& c : casos) {
        GravaTabelaDeCriterios(modo, QString::fromUtf8(c.dado), QStringLiteral("x"), r);
        EXPECT_TRUE(QFile::exists(caminho(QString::fromUtf8(c.gravado)))) << c.dado;
    }
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("outra.txt"))));
}

// The 80 of the name is the length given; 70 characters is what comes back.
TEST_F(Criterios, DescricaoLongaETruncadaE80Caracteres) {
    tRegCriterios r;
    CriteriosPadrao(r);
    const QString longa = QString(80, QLatin1Char('d'));
    GravaTabelaDeCriterios(modo, QStringLiteral("longa"), longa, r);
    tRegCriterios lido;
    ASSERT_TRUE(LeTabelaDeCriterios(lido, QStringLiteral("longa.NRM")));
    EXPECT_EQ(lido.Dcr, longa.left(70));
}

// Mode 0 goes with the identification III and the suffix (I), mode 1 with IID and (D). The
// identification is what is stored under ID in a table and later decides in which mode it is
// listed.
TEST_F(Criterios, NomesEIdentificacaoPorModalidade) {
    QString id, padrao, semNorma;
    modo = 0;
    IdDaModalidade(modo, id);
    NomeTabelaPadraoDeCriterios(modo, padrao);
    NomeTabelaSemNorma(modo, semNorma);
    EXPECT_EQ(id, QStringLiteral("III"));
    EXPECT_EQ(padrao, QStringLiteral("Significâncias, confianças e critérios (I).NRI"));
    EXPECT_EQ(semNorma, QStringLiteral("Significâncias, confianças e critérios sem norma associada (I)"));
    modo = 1;
    IdDaModalidade(modo, id);
    NomeTabelaPadraoDeCriterios(modo, padrao);
    NomeTabelaSemNorma(modo, semNorma);
    EXPECT_EQ(id, QStringLiteral("IID"));
    EXPECT_EQ(padrao, QStringLiteral("Significâncias, confianças e critérios (D).NRI"));
    EXPECT_EQ(semNorma, QStringLiteral("Significâncias, confianças e critérios sem norma associada (D)"));

    tRegCriterios ativos = CriteriosIniciais();
    ativos.sk = 0.15;
    // One call writes two files for the mode, the .NRM without a norm and the default .NRI. Both
    // take the active criteria, hence the 0.15 read back from the second, whose description is the
    // name of the first.
    GravaTabelasSemNorma(ativos, modo);
    const QString nrm = semNorma + QStringLiteral(".NRM");
    EXPECT_TRUE(le(nrm).contains(QStringLiteral("ID=IID\r\n")));
    QString dcr;
    LeDescricaoDaTabela(padrao, dcr);
    EXPECT_EQ(dcr, semNorma);
    tRegCriterios lido;
    ASSERT_TRUE(LeTabelaDeCriterios(lido, padrao));
    EXPECT_DOUBLE_EQ(lido.sk, 0.15);
}

TEST_F(Criterios, FalhaDeGravacaoMostraAMensagem) {
    // The folder is never created, so the file cannot be opened for writing.
    CaminhoDoPrograma = caminho(QStringLiteral("falta"));
    tRegCriterios r;
    CriteriosPadrao(r);
    GravaTabelaDeCriterios(modo, QStringLiteral("Tabela X"), QStringLiteral("x"), r);
    ASSERT_EQ(avisos().size(), 1);
    // The text is compared whole, padding included. It shows the table's name as given, without
    // the extension, and the folder with a closing slash that CaminhoDoPrograma itself lacks.
    EXPECT_EQ(avisos()[0], QStringLiteral("  Não foi possível gravar a tabela com os dados de:                        "
                                          "\r\n\r\n  [Tabela X]\r\n\r\n  Verifique se o diretório [") +
                               caminho(QStringLiteral("falta/")) +
                               QStringLiteral("] existe e se não está bloqueado para escrita\r\n"));
    EXPECT_EQ(gravador.Mensagens[0].TipoIcone, mtError);
    EXPECT_EQ(gravador.Mensagens[0].Resultados, QList<int>{mrOk});
}

// Only unaccented letters match in either case: NORMA finds Norma, but Ç does not match ç. The
// result is the file name as it is on disk.
TEST_F(Criterios, DescricaoLocalizadaIgnorandoSoACaixaSemAcento) {
    escreve(QStringLiteral("b.nrm"), QStringLiteral("[Geral]\r\nDcr=Norma Ação\r\n"));
    escreve(QStringLiteral("a.NRM"), QStringLiteral("[Geral]\r\nDcr=Outra\r\n"));
    escreve(QStringLiteral("c.NRI"), QStringLiteral("[Geral]\r\nDcr=Padrão\r\n"));
    QString arquivo;
    LocalizaTabelaPelaDescricao(QStringLiteral("NORMA Ação"), arquivo);
    EXPECT_EQ(arquivo, QStringLiteral("b.nrm"));
    LocalizaTabelaPelaDescricao(QStringLiteral("norma aÇão"), arquivo);
    // The variable still held b.nrm from the search before, so a failed search has to clear it.
    EXPECT_TRUE(arquivo.isEmpty());
    LocalizaTabelaPelaDescricao(QStringLiteral("Padrão"), arquivo);
    // The description exists, but in a .NRI file, and the search covers only .NRM tables.
    EXPECT_TRUE(arquivo.isEmpty());

    GravaDescricaoDaTabela(QStringLiteral("a.NRM"), QStringLiteral("Renomeada"));
    QString dcr;
    LeDescricaoDaTabela(QStringLiteral("a.NRM"), dcr);
    EXPECT_EQ(dcr, QStringLiteral("Renomeada"));
    LeDescricaoDaTabela(QStringLiteral("nada.NRM"), dcr);
    EXPECT_TRUE(dcr.isEmpty());
}

// In mode 1 the method picks the text: 0 standard deviation, 1 percentage of the mean, 2
// Chauvenet, 3 Arley; another number gives an empty text. Deviation and mean show two decimals and
// Arley's significance none, so 0.1 appears as 0%.
TEST_F(Criterios, TextoDoCriterioDeSaneamento) {
    struct Caso {
        int modalidade;
        int metodo;
        double dp, media, arley;
        const char* texto;
    } casos[] = {{1, 0, 2, 0, 0, "±2,00× desvio padrão"},
                 {1, 1, 0, 30, 0, "±30,00% da média"},
                 {1, 2, 0, 0, 0, "± Valor Chauvenet × desvio padrão"},
                 {1, 3, 0, 0, 5, "Arley, significância 5%"},
                 {1, 3, 0, 0, 0.1, "Arley, significância 0%"},
                 {1, 7, 0, 0, 0, ""},
                 // The inferential mode counts with the standard deviation whatever the table stores: so does
                 // the text.
                 {0, 1, 2.5, 30, 0, "±2,50× desvio padrão"},
                 {0, 3, 2, 0, 5, "±2,00× desvio padrão"},
                 {0, 7, 2, 0, 0, "±2,00× desvio padrão"}};
    tRegCriterios ativos = CriteriosIniciais();
    for (const Caso& c : casos) {
        modo = c.modalidade;
        ativos.critSan = int16_t(c.metodo);
        ativos.parmSanDPadrao = c.dp;
        ativos.parmSanMedia = c.media;
        ativos.parmSanArley = c.arley;
        // A starting text that is in no case shows that the function overwrites its output, also
        // when the result is empty.
        QString texto = QStringLiteral("antes");
        TextoDoCriterioDeSaneamento(ativos, modo, texto);
        EXPECT_EQ(texto, QString::fromUtf8(c.texto)) << c.modalidade << " " << c.metodo;
    }
}

// ---- integrity marks

TEST_F(Criterios, MarcasConferemComORegistroEDiferemACadaCalculo) {
    // The marks are not a plain digest of the record: two calculations over the same values give
    // different texts, and both sets validate. Comparing stored marks with fresh ones for equality
    // would therefore reject good tables; ConfereMarcas is the way to compare.
    tRegCriterios r;
    CriteriosPadrao(r);
    QString a1, a2, a3, b1, b2, b3;
    ASSERT_TRUE(CalculaMarcasDeIntegridade(r, a1, a2, a3));
    ASSERT_TRUE(CalculaMarcasDeIntegridade(r, b1, b2, b3));
    for (const QString* m : {&a1, &a2, &a3}) {
        EXPECT_EQ(m->size(), 160);
        EXPECT_TRUE(MarcaBemFormada(*m));
        // The marks are stored as values in the table file, where an equals sign or a blank could
        // be misread.
        EXPECT_FALSE(m->contains(QLatin1Char('=')) || m->contains(QLatin1Char(' ')));
    }
    EXPECT_NE(a1, b1);
    EXPECT_NE(a2, b2);
    EXPECT_NE(a3, b3);
    EXPECT_TRUE(ConfereMarcas(r, a1, a2, a3));
    EXPECT_TRUE(ConfereMarcas(r, b1, b2, b3));
    EXPECT_EQ(VersaoDaMarca(a2), VersaoDeValidacao);

    tRegCriterios decodificado;
    ASSERT_TRUE(DecodificaMarcas(a1, a2, a3, decodificado));
    EXPECT_EQ(decodificado.VersaoDaValidacao, VersaoDeValidacao);
    // The marks hold the values themselves, so a record can be rebuilt from them;
    // VerificacaoDaTabela uses this to restore an edited table.
    esperaIguais(decodificado, r);
}

TEST_F(Criterios, MarcasCarregamTodosOsCamposDeUmRegistroQualquer) {
    tRegCriterios r = registroDistinto();
    QString k1, k2, k3;
    ASSERT_TRUE(CalculaMarcasDeIntegridade(r, k1, k2, k3));
    tRegCriterios d;
    ASSERT_TRUE(DecodificaMarcas(k1, k2, k3, d));
    // The description comes back with its case and accents, although the comparison of marks
    // disregards both.
    EXPECT_EQ(d.Dcr, r.Dcr);
// The reals of registroDistinto are running sums that may miss the nearest double of their decimal
// value, so a small tolerance replaces the comparison of esperaIguais.
#define R(c) EXPECT_NEAR(d.c, r.c, 0.0000001) << #c;
#define I(c) EXPECT_EQ(d.c, r.c) << #c;
    CAMPOS_REAIS(R) CAMPOS_INTEIROS(I) CAMPOS_FLAGS(I)
#undef R
#undef I
}

// Shows how much a record may drift from its marks. For neva a change of 0.000009 still validates
// and one of 0.00002 does not, which puts the tolerance between them; flags and integers have to
// be equal.
TEST_F(Criterios, AlteracoesDoRegistroDiantedasMarcas) {
    tRegCriterios r;
    CriteriosPadrao(r);
    r.Dcr = QStringLiteral("Norma Técnica  Brasileira");
    QString k1, k2, k3;
    ASSERT_TRUE(CalculaMarcasDeIntegridade(r, k1, k2, k3));
    struct Caso {
        const char* nome;
        std::function<void(tRegCriterios&)> muda;
        bool valida;
    } casos[] = {
        {"caixa, acento e brancos", [](tRegCriterios& c) { c.Dcr = QStringLiteral(" NORMA tecnica brasileira "); },
         true},
        {"real dentro da tolerância", [](tRegCriterios& c) { c.neva += 0.000009; }, true},
        {"real fora da tolerância", [](tRegCriterios& c) { c.neva += 0.00002; }, false},
        {"milésimos", [](tRegCriterios& c) { c.sk += 0.00002; }, false},
        {"flag", [](tRegCriterios& c) { c.Mcn_CCQ = true; }, false},
        {"flag de K2", [](tRegCriterios& c) { c.npef = true; }, false},
        {"inteiro", [](tRegCriterios& c) { c.neav = 1; }, false},
        {"outra descrição", [](tRegCriterios& c) { c.Dcr = QStringLiteral("Norma Tecnica Brasileir"); }, false},
    };
    for (const Caso& c : casos) {
        // Each case changes a fresh copy, so no change carries over to the next.
        tRegCriterios m = r;
        c.muda(m);
        EXPECT_EQ(ConfereMarcas(m, k1, k2, k3), c.valida) << c.nome;
    }
    // Blanks at the ends go, and each inner pair becomes one in a single pass: the three after
    // Ação leave two, the two after é leave one.
    EXPECT_EQ(NormalizaDescricao(QStringLiteral("  Ação   é  x ")), QStringLiteral("ACAO  E X"));
}

// sfo is carried in thousandths, so 0.0005 becomes either 0 or 0.001. Both are 0.0005 away, far
// beyond the tolerance, and the record fails against marks computed from itself a moment before.
TEST_F(Criterios, ValorQueMilesimosNaoCarregamNuncaValida) {
    tRegCriterios r;
    CriteriosPadrao(r);
    r.sfo = 0.0005;
    QString k1, k2, k3;
    ASSERT_TRUE(CalculaMarcasDeIntegridade(r, k1, k2, k3));
    EXPECT_FALSE(ConfereMarcas(r, k1, k2, k3));
}

TEST_F(Criterios, MarcaDanificadaNaoEBemFormada) {
    tRegCriterios r;
    CriteriosPadrao(r);
    QString k1, k2, k3;
    ASSERT_TRUE(CalculaMarcasDeIntegridade(r, k1, k2, k3));
    for (const QString* m : {&k1, &k2, &k3}) {
        const QString& marca = *m;
        // One character short of the 160 is already refused.
        EXPECT_FALSE(MarcaBemFormada(marca.left(159)));
        // The description mark's sums cover its characters, not its version and stamp.
        for (int pos : {m == &k1 ? 10 : 0, 10, 80, 150, 159}) {
            QString trocada = marca;
            // Choosing between two letters guarantees that the character really changes, whatever
            // was there.
            trocada[pos] = trocada[pos] == QLatin1Char('Q') ? QLatin1Char('7') : QLatin1Char('Q');
            EXPECT_FALSE(MarcaBemFormada(trocada)) << pos;
        }
    }
    QString trocada = k2;
    trocada[40] = trocada[40] == QLatin1Char('Q') ? QLatin1Char('7') : QLatin1Char('Q');
    // A damaged mark has version 0, and one damaged mark of the three is enough for decoding and
    // comparison to fail.
    EXPECT_EQ(VersaoDaMarca(trocada), 0);
    tRegCriterios d;
    EXPECT_FALSE(DecodificaMarcas(k1, trocada, k3, d));
    EXPECT_FALSE(ConfereMarcas(r, k1, trocada, k3));
    EXPECT_FALSE(DecodificaMarcas(k2, k2, k3, d)); // a values mark in place of the description
}

// Follows one table through its life. The check returns -1 when the file is missing, 0 when it has
// no marks, the version when the marks agree with the values, and the version negated when they
// are well formed but the values differ.
TEST_F(Criterios, VerificacaoDaTabela) {
    tRegCriterios r;
    CriteriosPadrao(r);
    r.Dcr = QStringLiteral("Validada");
    GravaTabelaDeCriterios(modo, QStringLiteral("v.NRM"), r.Dcr, r);
    EXPECT_EQ(VerificaTabelaDeCriterios(QStringLiteral("nenhuma.NRM")), -1);
    EXPECT_EQ(VerificaTabelaDeCriterios(QStringLiteral("v.NRM")), 0);
    // This function and RemoveAutenticacao get the full path, unlike the others here, which get a
    // name inside the program's folder.
    ASSERT_TRUE(AutenticaArquivoDeCriterios(caminho(QStringLiteral("v.NRM"))));
    EXPECT_EQ(VerificaTabelaDeCriterios(QStringLiteral("v.NRM")), 103);

    // Editing and saving keeps the marks as read; the values no longer agree with them.
    tRegCriterios lido;
    ASSERT_TRUE(LeTabelaDeCriterios(lido, QStringLiteral("v.NRM")));
    lido.sk = 0.1;
    GravaTabelaDeCriterios(modo, QStringLiteral("v.NRM"), lido.Dcr, lido);
    EXPECT_EQ(VerificaTabelaDeCriterios(QStringLiteral("v.NRM")), -103);

    // Restoring from the marks brings the validated values back.
    tRegCriterios restaurado;
    ASSERT_TRUE(DecodificaMarcas(lido.K1, lido.K2, lido.K3, restaurado));
    // This save has to leave the marks in the file, or the check would give 0 and not 103.
    GravaTabelaDeCriterios(modo, QStringLiteral("v.NRM"), restaurado.Dcr, restaurado);
    EXPECT_EQ(VerificaTabelaDeCriterios(QStringLiteral("v.NRM")), 103);

    // The whole section goes, header included, and the table again counts as one that was never
    // authenticated.
    RemoveAutenticacao(caminho(QStringLiteral("v.NRM")));
    EXPECT_FALSE(le(QStringLiteral("v.NRM")).contains(QStringLiteral("Autenticação")));
    EXPECT_EQ(VerificaTabelaDeCriterios(QStringLiteral("v.NRM")), 0);

    // Marks of a newer program: they agree, but the version counts as 0.
    QString k1, k2, k3;
    ASSERT_TRUE(CalculaMarcasDaVersao(r, 104, k1, k2, k3));
    r.K1 = k1;
    r.K2 = k2;
    r.K3 = k3;
    GravaTabelaDeCriterios(modo, QStringLiteral("nova.NRM"), r.Dcr, r);
    // A result of 0 thus has two meanings, no marks or marks of a newer version; ConfereMarcas
    // tells them apart.
    EXPECT_EQ(VerificaTabelaDeCriterios(QStringLiteral("nova.NRM")), 0);
    EXPECT_TRUE(ConfereMarcas(r, k1, k2, k3));
    EXPECT_EQ(VersaoDaMarca(k2), 0);
}

TEST_F(Criterios, ListagemPorModalidadeComEstadoDeValidacao) {
    // Writes one table in a given state: versao 0 leaves it without marks, and altera changes sna
    // after the marks are computed, so that they no longer agree. It also leaves modo at the
    // table's mode, which is why modo is set again before each listing.
    auto grava = [this](const QString& arquivo, const QString& dcr, int modoDaTabela, int versao, bool altera) {
        tRegCriterios r;
        CriteriosPadrao(r);
        r.Dcr = dcr;
        if (versao > 0) {
            ASSERT_TRUE(CalculaMarcasDaVersao(r, uint16_t(versao), r.K1, r.K2, r.K3));
        }
        if (altera) r.sna = 9;
        modo = modoDaTabela;
        GravaTabelaDeCriterios(modo, arquivo, dcr, r);
    };
    grava(QStringLiteral("c_atual.NRM"), QStringLiteral("Atual"), 0, 103, false);
    grava(QStringLiteral("b_obsoleta.NRM"), QStringLiteral("Obsoleta"), 0, 102, false);
    grava(QStringLiteral("a_alterada.NRM"), QStringLiteral("Alterada"), 0, 103, true);
    grava(QStringLiteral("d_descritiva.NRM"), QStringLiteral("Descritiva"), 1, 0, false);
    grava(QStringLiteral("e_futura.nrm"), QStringLiteral("Futura"), 0, 104, false);
    escreve(QStringLiteral("f_semid.NRM"), QStringLiteral("[Geral]\r\nDcr=Sem ID\r\n"));
    escreve(QStringLiteral("h_vazia.NRM"), QStringLiteral("[Geral]\r\nDcr=\r\nID=III\r\n"));
    escreve(QStringLiteral("g_outra.NRI"), QStringLiteral("[Geral]\r\nDcr=Padrão\r\n"));

    modo = 0;
    TListaDeCriterios lista;
    // The stale entry and the -1 below have to be gone after the call: the listing replaces both
    // outputs.
    lista.push_back({QStringLiteral("velho"), {}});
    int desatualizadas = -1;
    ListaTabelasDeCriteriosDaPasta(modo, lista, pasta.path(), desatualizadas);
    QStringList textos;
    for (const auto& item : lista) textos << item.Texto;
    // The order is that of the file names, from a_alterada to h_vazia, not of the descriptions. An
    // empty description is replaced by the file name without extension, and the .NRI table is left
    // out.
    EXPECT_EQ(textos, (QStringList{"Alterada", "Obsoleta", "Atual", "Futura", "Sem ID", "h_vazia"}));
    ASSERT_EQ(lista.size(), 6u);
    // Marks that disagree with the values make the table invalid and its version 0.
    EXPECT_FALSE(lista[0].Objeto.Valida);
    EXPECT_EQ(lista[0].Objeto.VersaoDaValidacao, 0);
    EXPECT_TRUE(lista[1].Objeto.Valida);
    EXPECT_EQ(lista[1].Objeto.VersaoDaValidacao, 102);
    EXPECT_TRUE(lista[2].Objeto.Valida);
    EXPECT_EQ(lista[2].Objeto.VersaoDaValidacao, 103);
    EXPECT_EQ(lista[2].Objeto.Arquivo, QStringLiteral("c_atual.NRM"));
    EXPECT_EQ(lista[2].Objeto.K2.size(), 160);
    // A newer version is valid, since its marks agree, but its number is reported as 0; Valida is
    // what separates it from the altered table.
    EXPECT_TRUE(lista[3].Objeto.Valida);
    EXPECT_EQ(lista[3].Objeto.VersaoDaValidacao, 0);
    EXPECT_FALSE(lista[4].Objeto.Valida);
    // The table from a newer program counts as outdated, with the older one.
    EXPECT_EQ(desatualizadas, 2);

    modo = 1;
    ListaTabelasDeCriteriosDaPasta(modo, lista, pasta.path(), desatualizadas);
    textos.clear();
    for (const auto& item : lista) textos << item.Texto;
    // The table without ID appears in this listing as it did in the other, because it belongs to
    // neither mode; ModalidadeDaTabela returns 2 for it.
    EXPECT_EQ(textos, (QStringList{"Descritiva", "Sem ID"}));
    EXPECT_EQ(desatualizadas, 0);
    EXPECT_EQ(ModalidadeDaTabela(QStringLiteral("d_descritiva.NRM")), 1);
    EXPECT_EQ(ModalidadeDaTabela(QStringLiteral("f_semid.NRM")), 2);
}

} // namespace

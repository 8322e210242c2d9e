// Every command of the database programs on a database whose files carry another letter case than the programs
// write ("Casas.db", "Casas.Tab", "Casas.px", "Casas.mb", as an installation or another system leaves them):
// each finds the same files, keeps every record, and leaves no second file under another case of a name nor
// anything of its own work behind.
#include "database_model/core/ArquivoDeBackup.h"
#include "database_model/core/CamposDosPaineis.h"
#include "database_model/core/Clonagem.h"
#include "database_model/core/InformacoesDoBanco.h"
#include "database_model/core/RenomeiaBanco.h"
#include "database_model/core/RestauraBackup.h"
#include "database_model/tests/core/GerenciaBancosFixture.h"
#include "platform/arquivos/Arquivos.h"

#include <QSet>
#include <functional>

namespace {

using namespace gerencia;

// The spellings the files are given, by the extension the programs write.
const std::pair<const char*, const char*> Grafias[] = {{"CASAS.DB", "Casas.db"},
                                                       {"CASAS.TAB", "Casas.Tab"},
                                                       {"CASAS.PX", "Casas.px"},
                                                       {"CASAS.MB", "Casas.mb"},
                                                       {"CASAS.INI", "Casas.ini"}};

struct PastaComOutraCaixa : Pasta {
    PastaComOutraCaixa() {
        for (const auto& [de, para] : Grafias) QFile::rename(dados + de, dados + para);
        RegistraNoRegistro(*registro, "Casas", "Casas.db");
    }
};

// Names of the folder that differ only in letter case: a file written beside the one it should have replaced.
QStringList nomesRepetidos(const QString& pasta) {
    QSet<QString> vistos;
    QStringList repetidos;
    for (const QString& n : QDir(pasta).entryList(QDir::Files)) {
        const QString chave = n.toCaseFolded();
        if (vistos.contains(chave)) repetidos << n;
        vistos.insert(chave);
    }
    return repetidos;
}

// The five records of the fixture, read from the table wherever it lies: integer, text and memo whole.
void confereRegistros(const QString& tabela, const char* coluna = "INTG0000") {
    TTabelaParadox t;
    QString erro;
    ASSERT_TRUE(t.Abre(tabela, TModoDeAbertura::Compartilhado, &erro)) << erro.toStdString();
    ASSERT_EQ(t.NumeroDeRegistros(), 5);
    const int inteiro = t.IndiceDoCampo(QLatin1String(coluna));
    const int texto = t.IndiceDoCampo(QStringLiteral("ALFA0001"));
    const int memo = t.IndiceDoCampo(QStringLiteral("MEMO0002"));
    ASSERT_GE(inteiro, 0);
    for (int i = 0; i < 5; ++i) {
        const TRegistroParadox& r = t.Registro(i);
        EXPECT_EQ(r[size_t(inteiro)].toInt(), i * 10);
        EXPECT_EQ(r[size_t(texto)].toString(), QStringLiteral("casa %1").arg(i));
        EXPECT_EQ(r[size_t(memo)].toString(), QString(300 + i, QChar(u'a' + i)));
    }
}

struct Comando {
    const char* nome;
    // Runs the command on the folder; the table to read back afterwards.
    std::function<QString(PastaComOutraCaixa&)> executa;
};

// The database opened as both programs open it: header, structure, the table bound to its files.
std::unique_ptr<TEstrutBancoDeDados> abre(PastaComOutraCaixa& p, T_DBF& dbf) {
    auto e = p.estrutura();
    e->Tabela = &dbf;
    EXPECT_TRUE(e->AbreBancoDeDados("Casas"));
    EXPECT_TRUE(e->LeEstrutura());
    e->ColunasDaTela = [ep = e.get()] { return ColunasDosCampos(CamposDosBlocos(ep->Blocos)); };
    return e;
}

} // namespace

TEST(ArquivosSemCaixa, CadaComandoAchaOsMesmosArquivosEMantemOsRegistros) {
    const Comando comandos[] = {
        {"header and opening",
         [](PastaComOutraCaixa& p) {
             auto e = p.estrutura();
             EXPECT_TRUE(e->LeCabecalhoDoBanco("Casas"));
             // The header names the data file as it lies in the folder.
             EXPECT_EQ(e->Cabecalho.ArquivoDados, QStringLiteral("Casas.db"));
             T_DBF dbf;
             auto aberto = abre(p, dbf);
             EXPECT_EQ(QFileInfo(dbf.CaminhoDaTabela()).fileName(), QStringLiteral("Casas.db"));
             TTabelaParadox t;
             EXPECT_TRUE(t.Abre(dbf.CaminhoDaTabela(), TModoDeAbertura::Compartilhado, nullptr));
             QStringList colunas;
             for (const auto& c : t.Campos())
                 if (c.Nome != ColunaRegNum && c.Nome != ColunaSelecionado) colunas << c.Nome;
             EXPECT_TRUE(
                 TEstrutBancoDeDados::ConfereCamposDaTabela(NomesDosCampos(CamposDosBlocos(aberto->Blocos)), colunas));
             return p.dados + "Casas.db";
         }},
        {"save of a changed structure",
         [](PastaComOutraCaixa& p) {
             T_DBF dbf;
             auto e = abre(p, dbf);
             std::vector<TBlocoDeCampo> blocos = e->Blocos;
             // One more field, at the end.
             TBlocoDeCampo novo = blocos.back();
             for (QString& l : novo.Linhas) l.replace(QStringLiteral("REAL0003"), QStringLiteral("REAL0004"));
             blocos.push_back(novo);
             e->Blocos = blocos;
             EXPECT_TRUE(e->GravaEstrutura(blocos, 1));
             EXPECT_TRUE(le(p.dados + "Casas.Tab").contains("REAL0004"));
             TTabelaParadox t;
             EXPECT_TRUE(t.Abre(p.dados + "Casas.db", TModoDeAbertura::Compartilhado, nullptr));
             EXPECT_GE(t.IndiceDoCampo(QStringLiteral("REAL0004")), 0);
             return p.dados + "Casas.db";
         }},
        {"repair",
         [](PastaComOutraCaixa& p) {
             T_DBF dbf;
             auto e = abre(p, dbf);
             EXPECT_TRUE(e->ApagaIndicesDaTabela());
             EXPECT_FALSE(QFile::exists(p.dados + "Casas.px"));
             dbf.RecuperaRegistros = true;
             EXPECT_TRUE(e->GravaEstrutura(e->Blocos, 0));
             EXPECT_EQ(dbf.RegistrosCopiados, 5);
             return p.dados + "Casas.db";
         }},
        {"backup and restore over it",
         [](PastaComOutraCaixa& p) {
             auto e = p.estrutura();
             TGravadorDeBackup g(*e);
             const QString copias = p.raiz.path() + "/copias/";
             QDir().mkpath(copias);
             EXPECT_EQ(g.ExecutaBackup("Casas", copias, true), rbConcluido);
             const TCabecalhoBackup c = LeCabecalhoDoBackup(g.ArquivoDeBackup());
             // Every file of the set was found and stored.
             for (int i = 0; i < NumeroDeArquivosDoBackup; ++i) {
                 EXPECT_GT(c.Tamanhos[i], 0) << ExtensoesDoBackup[i].toStdString();
             }
             TRestauradorDeBackup r(*p.registro, p.dados);
             EXPECT_EQ(r.RestauraBackupSelecionado({g.ArquivoDeBackup(), c}), ResultadoRestauracao::Restaurado);
             // The registered database's own files were replaced: their set-aside copies keep its spelling.
             EXPECT_EQ(e->ListaBancosDeDados(), (QStringList{"Outro", "Casas"}));
             return p.dados + "Casas.db";
         }},
        {"clone",
         [](PastaComOutraCaixa& p) {
             T_DBF dbf;
             auto e = abre(p, dbf);
             struct : TAcompanhamentoDaClonagem {
                 void Estado(const QString&) override {}
                 void Progresso(int) override {}
                 void RegistroCopiado(const QString&) override {}
                 bool Interrompido() override { return false; }
             } ac;
             TClonagem clonagem(*e, ac);
             EXPECT_EQ(clonagem.CriaClone({"Clone", "CLONE.DB", mcTodosOsDados, {"x"}, nullptr}), mrYes)
                 << clonagem.Erro().toStdString();
             EXPECT_EQ(le(p.dados + "CLONE.INI"), le(p.dados + "Casas.ini"));
             confereRegistros(p.dados + "CLONE.DB");
             return p.dados + "Casas.db";
         }},
        {"rename",
         [](PastaComOutraCaixa& p) {
             auto e = p.estrutura();
             QString erro;
             EXPECT_TRUE(RenomeiaBancoDeDados(*e, {"Casas", "Lotes", "Casas.db", "LOTES.DB", {"novo"}}, &erro))
                 << erro.toStdString();
             for (const char* n : {"LOTES.DB", "LOTES.TAB", "LOTES.PX", "LOTES.MB", "LOTES.INI"})
                 EXPECT_TRUE(QFile::exists(p.dados + n)) << n;
             return p.dados + "LOTES.DB";
         }},
        {"information",
         [](PastaComOutraCaixa& p) {
             auto e = p.estrutura();
             const TInformacoesDoBanco i = ColetaInformacoesDoBanco(*e, "Casas");
             EXPECT_EQ(i.Estado, eiNormal);
             EXPECT_EQ(i.Registros, 5);
             EXPECT_TRUE(i.TemMB);
             return p.dados + "Casas.db";
         }},
    };
    for (const Comando& c : comandos) {
        SCOPED_TRACE(c.nome);
        PastaComOutraCaixa p;
        const QString tabela = c.executa(p);
        // Never the question that offers to erase a table it could not find.
        EXPECT_TRUE(p.gravador.Textos().filter(QStringLiteral("apagar o banco de dados")).isEmpty())
            << p.gravador.Textos().join(" | ").toStdString();
        confereRegistros(tabela);
        EXPECT_EQ(nomesRepetidos(p.dados), QStringList());
        for (const char* sobra : {"BD_TMP.TAB", "DB_TEMP.DB", "DB_TEMP.PX", "DB_TEMP.MB"})
            EXPECT_FALSE(ArquivoExiste(p.dados + sobra)) << sobra;
    }
}

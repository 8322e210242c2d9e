#include "base/core/QvBase.h"
#include "maintenance/core/Instalacao.h"
#include "maintenance/core/InstalacaoSemJanela.h"
#include "maintenance/core/RecursosDoInstalador.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"
#include "platform/texto/Windows1252.h"
#include "updates/tests/PacoteDeTeste.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using pacote_teste::gzip;

void Grava(const QString& caminho, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(caminho).path());
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << caminho.toStdString();
    f.write(bytes);
}

QByteArray Le(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

class TAcompanhamentoDeTeste : public IAcompanhamentoDaInstalacao {
public:
    void LinhaDoRegistro(int, const TLinhaDoRegistro&) override {}
    void Progresso(double f) override { ultimo = f; }
    void Mensagem(LocalDaMensagem, const QString&) override {}
    void Espera(int) override { ++esperas; }
    double ultimo = 0;
    int esperas = 0;
};

// A medium with every member of the table, each holding its own name (programs) or a small settings file.
class Instalacao : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        midia = tmp.path() + "/midia/";
        TTabelaDeComponentes t;
        MontaTabelaDeComponentes(t);
        for (const auto& [n, c] : t.Entradas()) {
            QByteArray conteudo = "conteudo de " + c.NomeDoArquivo.toUtf8() + "\n";
            if (c.NomeDoArquivo.endsWith(".cnf") || c.NomeDoArquivo.endsWith(".ini"))
                conteudo = "[Outra]\r\nChave=mantida\r\n";
            Grava(midia + c.NomeDoRecurso, gzip(conteudo));
        }
        DefinePastaDaMidia(midia);
        xdg.Home = tmp.path() + "/casa";
        xdg.DadosDoUsuario = xdg.Home + "/.local/share";
        xdg.ConfigDoUsuario = xdg.Home + "/.config";
        xdg.DadosDoSistema = tmp.path() + "/sistema/share";
        xdg.ConfigDoSistema = tmp.path() + "/sistema/xdg";
        xdg.AreaDeTrabalho = xdg.Home + "/Área de trabalho";
        pasta = tmp.path() + "/Orvan Vivo";
    }
    void TearDown() override { DefinePastaDaMidia({}); }

    std::unique_ptr<TInstalacao> Instala(const TEscolhasDaInstalacao& e) {
        auto inst = std::make_unique<TInstalacao>(e, xdg, acomp);
        QString erro;
        EXPECT_TRUE(inst->Valida(erro)) << erro.toStdString();
        inst->EtapaCopiaProgramas();
        inst->EtapaExemplosEConfiguracao();
        inst->EtapaRegistroNoDesktop();
        return inst;
    }
    TEscolhasDaInstalacao Escolhas() const {
        TEscolhasDaInstalacao e;
        e.Pasta = pasta;
        return e;
    }

    QTemporaryDir tmp;
    QString midia, pasta;
    TPastasXdg xdg;
    TAcompanhamentoDeTeste acomp;
};

TEST(Componentes, EscolhasDecidemCadaCodigo) {
    const int codigos[] = {ComponenteComum, ComponenteOrvan,         ComponentePlanilhasExemplo, ComponenteQLM,
                           ComponenteKRQ,   ComponenteBancosExemplo, ComponenteBancosDeDados};
    const struct {
        const char* nome;
        bool orvan, planilhas, qlm, krq, bancos;
        const char* esperado; // one digit per code above
    } casos[] = {
        {"tudo", true, true, true, true, true, "1111111"},
        {"so estatistica", true, true, false, false, true, "1110000"},
        // The examples box stays checked but disabled without its program: nothing of it is installed.
        {"planilhas sem o programa", false, true, true, false, false, "1001001"},
        {"bancos sem o processador", true, false, true, false, true, "1101001"},
        {"so o processador", false, false, false, true, true, "1000111"},
        {"processador sem exemplos", false, false, false, true, false, "1000101"},
        {"nada", false, false, false, false, false, "1000000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TEscolhasDaInstalacao e;
        e.InstalarOrvan = c.orvan;
        e.PlanilhasExemplo = c.planilhas;
        e.InstalarQLM = c.qlm;
        e.InstalarKRQ = c.krq;
        e.BancosExemplo = c.bancos;
        QString obtido;
        for (int codigo : codigos) obtido += ComponenteEscolhido(codigo, e) ? '1' : '0';
        EXPECT_EQ(obtido.toStdString(), c.esperado);
    }
}

TEST(Componentes, TabelaNomesELimite) {
    EXPECT_EQ(NomeDoRecursoDoComponente(7), "I007.PL");
    EXPECT_EQ(NomeDoRecursoDoComponente(138), "I138.PL");
    TTabelaDeComponentes t;
    MontaTabelaDeComponentes(t);
    ASSERT_NE(t.Entrada(1), nullptr);
    EXPECT_EQ(t.Entrada(1)->NomeDoArquivo, "Orvan Vivo");
    EXPECT_EQ(t.Entrada(7), nullptr); // the Windows engine's run time has no counterpart
    TTabelaDeComponentes cheia;
    for (int n = 1; n < NumeroComponentesInstalacao; ++n)
        cheia.DefineComponente(n, "a", "b", 1, -20, false, ClasseDoManifesto::Programa);
    try {
        cheia.DefineComponente(141, "a", "b", 1, -20, false, ClasseDoManifesto::Programa);
        FAIL();
    } catch (const EComponentes& e) {
        EXPECT_STREQ(e.what(), "Número de componentes supera quantidade máxima da variável "
                               "\"_NumeroComponentesInstalacao\"");
    }
}

TEST(Registro, MarcasDasLinhas) {
    const struct {
        TLinhaDoRegistro linha;
        const char* texto;
    } casos[] = {
        {{FormaDaLinha::Simples, "Obtendo arquivo ", "Orvan Vivo", MarcaDaLinha::Nenhuma},
         "• Obtendo arquivo Orvan Vivo"},
        {{FormaDaLinha::Simples, "Instalando arquivo ", "x", MarcaDaLinha::Concluida}, "[ok] Instalando arquivo x"},
        {{FormaDaLinha::Simples, "Instalando arquivo ", "x", MarcaDaLinha::Erro}, "** ERRO ** Instalando arquivo x"},
        {{FormaDaLinha::Recuada, "na pasta ", "/p", MarcaDaLinha::Nenhuma}, "    • na pasta /p"},
        {{FormaDaLinha::Aviso, "Não será", "", MarcaDaLinha::Nenhuma}, "! Não será"},
    };
    for (const auto& c : casos) EXPECT_EQ(TextoDaLinha(c.linha).toStdString(), c.texto);
}

TEST(Pasta, RecusadaAntesDeGravar) {
    QTemporaryDir tmp;
    Grava(tmp.path() + "/arquivo", "x");
    const QString boa = tmp.path() + "/Orvan \"Vivo\" $HOME `id` 100% ação";
    const struct {
        const char* nome;
        QString pasta;
        bool aceita;
    } casos[] = {
        {"vazia", "", false},
        {"relativa", "Orvan Vivo", false},
        {"barra invertida", tmp.path() + "/Orvan\\Vivo", false},
        {"fora de Windows-1252", tmp.path() + "/Orvan \u0142", false},
        {"caractere de controle", tmp.path() + "/Orvan\nVivo", false},
        {"um arquivo", tmp.path() + "/arquivo", false},
        {"dentro de um arquivo", tmp.path() + "/arquivo/Orvan Vivo", false},
        {"nome com brancos, aspas, $, crase, % e acentos", boa, true},
        {"pasta existente", tmp.path(), true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(RecusaDaPasta(c.pasta).isEmpty(), c.aceita) << RecusaDaPasta(c.pasta).toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(boa));
    if (::geteuid() != 0) {
        QDir().mkpath(tmp.path() + "/fechada");
        QFile::setPermissions(tmp.path() + "/fechada", QFile::ReadOwner | QFile::ExeOwner);
        EXPECT_FALSE(RecusaDaPasta(tmp.path() + "/fechada/Orvan Vivo").isEmpty());
    }
}

TEST(Gzip, SoMembrosInteiros) {
    const QByteArray dados = QByteArray(100000, 'a') + "fim";
    const QByteArray gz = gzip(dados);
    QByteArray saida;
    EXPECT_TRUE(DescompactaGZip(gz, saida));
    EXPECT_EQ(saida, dados);
    EXPECT_FALSE(DescompactaGZip(gz.left(gz.size() - 1), saida));
    EXPECT_FALSE(DescompactaGZip(gz + "lixo", saida));
    EXPECT_FALSE(DescompactaGZip(dados, saida));
    EXPECT_FALSE(DescompactaGZip(gz, saida, 1000)); // inflates beyond the limit
    EXPECT_TRUE(saida.isEmpty());
    EXPECT_EQ(TextoDeVersaoComPrefixo("INS", "1.1.4.1"), "INS1141");
}

TEST_F(Instalacao, ComponenteForaDaMidiaRecusado) {
    // A program not built is left out of the medium: asking for it is refused before anything is written.
    QFile::remove(midia + "I002.PL");
    TTabelaDeComponentes t;
    MontaTabelaDeComponentes(t);
    for (const auto& [n, e] : t.Entradas())
        if (e.TipoDePasta == PastaBancosDeDados) QFile::remove(midia + e.NomeDoRecurso);
    for (const char* componentes : {"orvan,qlm", "krq,bancos"}) {
        SCOPED_TRACE(componentes);
        QString texto;
        QTextStream saida(&texto);
        EXPECT_EQ(InstalaSemJanela({"--sem-janela", "--pasta", pasta, "--componentes", componentes}, saida),
                  InstalacaoRecusada);
        EXPECT_TRUE(texto.startsWith("erro=componente ausente da mídia de instalação")) << texto.toStdString();
        EXPECT_FALSE(QFileInfo::exists(pasta));
    }
}

TEST_F(Instalacao, ProgressoEnchimentoTerminaMesmoComPassoZero) {
    TInstalacao inst(Escolhas(), xdg, acomp);
    inst.IniciaProgresso(582);
    inst.AvancaProgresso(564); // 0.9691: the computed step rounds to 0
    inst.PreencheProgresso();
    EXPECT_GE(inst.FracaoDoProgresso(), 0.97);
    inst.AvancaProgresso(1000);
    const int esperas = acomp.esperas;
    inst.PreencheProgresso();
    EXPECT_EQ(acomp.esperas, esperas); // already full: nothing added
}

TEST_F(Instalacao, ConfiguracoesGravadas) {
    const QString bancos = pasta + "/Bancos de dados/";
    // What a user had: a registry in another letter case with his own database, a "Dados" folder of his own,
    // and tables whose structure files give names.
    const QString outraPasta = tmp.path() + "/meus bancos/";
    QDir().mkpath(outraPasta);
    Grava(pasta + "/Programas/bdados.ini",
          ParaWindows1252("[Diretorios]\r\nDados=" + outraPasta +
                          "\r\nBackup=/nao/existe/\r\n[Nomes dos bancos de dados]\r\nClientes=1\r\n"
                          "Imóveis=1\r\n[Clientes]\r\nARQUIVO_DE_DADOS=clientes.db\r\n[Imóveis]\r\n"
                          "ARQUIVO_DE_DADOS=IMOVEIS.DB\r\n"));
    const auto tabela = [&](const QString& arquivo, const QString& estrutura, const QString& nome,
                            const QString& fim = QStringLiteral("\r\n")) {
        Grava(bancos + arquivo, "db");
        Grava(bancos + estrutura, ParaWindows1252("ESTRUTURA" + fim + "  BANCO_DE_DADOS «" + nome + "»" + fim));
    };
    tabela("IMOVEIS.DB", "IMOVEIS.TAB", "Imóveis");
    tabela("Casas.Db", "casas.tab", "Imóveis"); // the same name: registered under the next one
    tabela("Lojas.db", "Lojas.TAB", "Lojas");
    // Structure files edited elsewhere: any line end ends a line.
    tabela("Lotes.db", "Lotes.TAB", "Lotes", QStringLiteral("\r"));
    tabela("Salas.db", "Salas.TAB", "Salas", QStringLiteral("\n"));
    Grava(bancos + "Sem estrutura.DB", "db");         // skipped, no line
    tabela("Quebrado.DB", "Quebrado.TAB", "Sem fim"); // no closing mark below
    Grava(bancos + "Quebrado.TAB", ParaWindows1252("BANCO_DE_DADOS «Sem fim\r\n"));

    const auto inst = Instala(Escolhas());
    EXPECT_EQ(inst->NumeroDeErros(), 0) << inst->TextoDoRegistro().toStdString();

    TMemIniFile orvan(pasta + "/Programas/OrvanVizi.cnf");
    const QString p = QDir::cleanPath(pasta) + "/";
    const struct {
        const char *secao, *chave;
        QString valor;
    } orvanEsperado[] = {
        {"OrvanVIZI", "PathCabec", p + "Programas/"},
        {"OrvanVIZI", "PathRodape", p + "Programas/"},
        {"OrvanVIZI", "PathLer", p + "Planilhas/"},
        {"OrvanVIZI", "PathGravar", p + "Planilhas/"},
        {"OrvanVIZI", "PathLaudos", p + "Laudos/"},
        {"CNF_Recentes", "ItMn1", ""},
        {"CNF_Recentes", "ItMn9", ""},
        {"Outra", "Chave", "mantida"},
    };
    for (const auto& c : orvanEsperado) EXPECT_EQ(orvan.ReadString(c.secao, c.chave, "<ausente>"), c.valor) << c.chave;

    TMemIniFile vododo(pasta + "/Programas/Vododo di Zuvav Erez.cnf");
    EXPECT_EQ(vododo.ReadString("Diretorios", "Txt", ""), p + "Planilhas/");
    EXPECT_EQ(vododo.ReadString("Diretorios", "Qv3", ""), p + "Planilhas/");
    EXPECT_EQ(vododo.ReadString("Diretorios", "Rtf", ""), p + "Laudos/");
    EXPECT_EQ(vododo.ReadString("Diretorios", "BackUp", ""), p + "Backup/");
    EXPECT_TRUE(vododo.ValueExists("QLM_recentes", "BD10"));
    EXPECT_TRUE(vododo.ValueExists("KRQ_recentes", "BD1"));

    // One registry, merged.
    EXPECT_FALSE(QFile::exists(pasta + "/Programas/BDADOS.INI"));
    TMemIniFile reg(pasta + "/Programas/bdados.ini");
    EXPECT_EQ(reg.ReadString("Diretorios", "Dados", ""), outraPasta);
    EXPECT_EQ(reg.ReadString("Diretorios", "Backup", ""), p + "Backup/");
    const QStringList nomes = reg.ReadSection("Nomes dos bancos de dados");
    EXPECT_EQ(nomes, QStringList({"Clientes", "Imóveis", "Imóveis1", "Lojas", "Lotes", "Salas"}));
    EXPECT_EQ(reg.ReadString("Clientes", "ARQUIVO_DE_DADOS", ""), "clientes.db");
    EXPECT_EQ(reg.ReadString("Imóveis", "ARQUIVO_DE_DADOS", ""), "IMOVEIS.DB");
    EXPECT_EQ(reg.ReadString("Imóveis1", "ARQUIVO_DE_DADOS", ""), "Casas.Db");
    EXPECT_EQ(reg.ReadString("Lojas", "ARQUIVO_DE_DADOS", ""), "Lojas.db");
    EXPECT_EQ(reg.ReadString("Lotes", "ARQUIVO_DE_DADOS", ""), "Lotes.db");

    // A reinstallation registers nothing twice and clears the recent lists again.
    vododo.WriteString("KRQ_recentes", "BD1", "/x/y.db");
    vododo.UpdateFile();
    const auto de_novo = Instala(Escolhas());
    TMemIniFile reg2(pasta + "/Programas/bdados.ini");
    EXPECT_EQ(reg2.ReadSection("Nomes dos bancos de dados"), nomes);
    TMemIniFile vododo2(pasta + "/Programas/Vododo di Zuvav Erez.cnf");
    EXPECT_EQ(vododo2.ReadString("KRQ_recentes", "BD1", "?"), "");
}

TEST_F(Instalacao, SoEstatisticaNaoCriaRegistroDeBancos) {
    auto e = Escolhas();
    e.InstalarQLM = e.InstalarKRQ = false;
    const auto inst = Instala(e);
    EXPECT_EQ(inst->NumeroDeErros(), 0) << inst->TextoDoRegistro().toStdString();
    EXPECT_TRUE(QFile::exists(pasta + "/Programas/OrvanVizi.cnf"));
    EXPECT_FALSE(QFile::exists(pasta + "/Programas/Vododo di Zuvav Erez.cnf"));
    EXPECT_FALSE(QFile::exists(pasta + "/Programas/BDADOS.INI"));
    EXPECT_FALSE(QFile::exists(pasta + "/Programas/K.R.Q. Vivo"));
    EXPECT_FALSE(QFile::exists(xdg.DadosDoUsuario + "/applications/krq-vivo.desktop"));
    EXPECT_TRUE(QFile::exists(xdg.DadosDoUsuario + "/applications/orvan-vivo.desktop"));
}

TEST_F(Instalacao, ReinstalacaoMantemOuSubstitui) {
    const auto primeira = Instala(Escolhas());
    ASSERT_EQ(primeira->NumeroDeErros(), 0) << primeira->TextoDoRegistro().toStdString();
    // Into an empty folder no earlier file was there to delete, and the log says nothing of one.
    EXPECT_FALSE(primeira->TextoDoRegistro().contains("Apagando arquivo anterior"))
        << primeira->TextoDoRegistro().toStdString();
    const struct {
        const char* arquivo;
        bool mantido;
    } casos[] = {
        {"Programas/Orvan Vivo", false},
        {"Programas/Atualizacao.cnf", true},
        // A template the user changed after it was installed is his now, as the removal judges it.
        {"Programas/Indexadores.txt", true},
        {"Planilhas/exemplos/Terrenos - regressão.Qv3", true},
    };
    for (const auto& c : casos) Grava(pasta + "/" + c.arquivo, "do usuario");
    Grava(pasta + "/Planilhas/minha.Qv3", "planilha do usuario");
    // A kept settings file is not replaced, only given the installation's paths.
    Grava(pasta + "/Programas/Vododo di Zuvav Erez.cnf", "[LayOut]\r\nFonte=do usuario\r\n");
    const auto segunda = Instala(Escolhas());
    EXPECT_EQ(segunda->NumeroDeErros(), 0) << segunda->TextoDoRegistro().toStdString();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.arquivo);
        EXPECT_EQ(Le(pasta + "/" + c.arquivo) == "do usuario", c.mantido);
    }
    EXPECT_EQ(Le(pasta + "/Planilhas/minha.Qv3"), "planilha do usuario");
    TMemIniFile vododo(pasta + "/Programas/Vododo di Zuvav Erez.cnf");
    EXPECT_EQ(vododo.ReadString("LayOut", "Fonte", ""), "do usuario");
    EXPECT_EQ(vododo.ReadString("Diretorios", "Rtf", ""), QDir::cleanPath(pasta) + "/Laudos/");
    EXPECT_TRUE(
        segunda->TextoDoRegistro().contains("[ok] Arquivo já existe. Mantendo arquivo existente:Atualizacao.cnf"));
    EXPECT_TRUE(segunda->TextoDoRegistro().contains("[ok] Apagando arquivo anterior Orvan Vivo"));
    EXPECT_FALSE(QFile::exists(pasta + "/Programas/Instalação.ini"));
}

TEST_F(Instalacao, BancoDeExemploDoUsuarioFicaInteiro) {
    // A database of the user's under an example's name, in the example's letter case or another: none of its files
    // is replaced and no example table, index or structure is put beside it; the other examples are installed.
    const struct {
        const char* nome;
        QStringList doUsuario;
    } casos[] = {
        {"mesma caixa", {"Casas.db"}},
        {"outra caixa", {"casas.DB", "CASAS.tab"}},
        {"so a estrutura", {"casas.TAB"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QDir(pasta).removeRecursively();
        const QString bancos = pasta + "/Bancos de dados/";
        for (const QString& a : c.doUsuario) Grava(bancos + a, "do usuario " + a.toUtf8());
        const auto inst = Instala(Escolhas());
        EXPECT_EQ(inst->NumeroDeErros(), 0) << inst->TextoDoRegistro().toStdString();
        for (const QString& a : c.doUsuario) EXPECT_EQ(Le(bancos + a), "do usuario " + a.toUtf8()) << a.toStdString();
        for (const char* ext : {".PX", ".XG0", ".YG0", ".Tab"})
            EXPECT_FALSE(QFile::exists(bancos + "Casas" + ext)) << ext;
        EXPECT_EQ(QFile::exists(bancos + "Casas.db"), c.doUsuario.contains("Casas.db"));
        EXPECT_TRUE(inst->TextoDoRegistro().contains("[ok] Arquivo já existe. Mantendo arquivo existente:Casas.Tab"));
        for (const char* ext : {".db", ".PX", ".Tab", ".XG0", ".YG0"})
            EXPECT_EQ(Le(bancos + "Lojas" + ext), "conteudo de Lojas" + QByteArray(ext) + "\n") << ext;
    }
}

TEST_F(Instalacao, DataDaMarcaDoArquivoDeInformacoes) {
    const QDateTime data(QDate(2025, 3, 5), QTime(9, 7, 3));
    const struct {
        const char* nome;
        QByteArray info;
        bool marca;
        QDateTime esperada; // invalid: the moment of installation
    } casos[] = {
        {"data fixa", "[Info]\r\nMDA=1\r\nUDI=0\r\nDTA=05/03/2025 09:07:03\r\n", true, data},
        {"momento da instalacao", "[Info]\r\nMDA=1\r\nUDI=1\r\nDTA=05/03/2025\r\n", true, {}},
        {"data ilegivel", "[Info]\r\nMDA=1\r\nUDI=0\r\nDTA=ontem\r\n", true, {}},
        {"sem marca", "[Info]\r\nMDA=0\r\n", false, {}},
        {"padroes", "", true, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Grava(midia + "I024.PL", gzip(c.info));
        QDir(pasta).removeRecursively();
        Grava(pasta + "/Programas/Atualizacao.cnf", "mantido"); // kept: never stamped
        const QDateTime antes = QFileInfo(pasta + "/Programas/Atualizacao.cnf").lastModified();
        TInstalacao inst(Escolhas(), xdg, acomp);
        inst.CriaPastas();
        inst.IniciaProgresso(582);
        inst.LeInformacoesDeInstalacao();
        inst.InstalaComponentes(PastaProgramas);
        EXPECT_EQ(inst.MarcaDeDataLigada(), c.marca);
        const QDateTime escrito = QFileInfo(pasta + "/Programas/Orvan Vivo").lastModified();
        if (c.esperada.isValid()) {
            EXPECT_EQ(escrito, c.esperada);
            EXPECT_EQ(QFileInfo(pasta + "/Programas/Orvan Vivo").lastRead(), c.esperada);
        } else {
            EXPECT_GT(escrito, data);
        }
        EXPECT_EQ(QFileInfo(pasta + "/Programas/Atualizacao.cnf").lastModified(), antes);
        const QString linha = c.marca ? "[ok] Obtendo informações para instalação Orvan Vivo - data "
                                      : "[ok] Obtendo informações para instalação Orvan Vivo.";
        EXPECT_TRUE(inst.TextoDoRegistro().contains(linha)) << inst.TextoDoRegistro().toStdString();
    }
}

TEST_F(Instalacao, RecursoAusenteEArquivoDanificadoContamErros) {
    QFile::remove(midia + "I140.PL");            // Indexadores.txt: missing
    Grava(midia + "I139.PL", "isto nao e gzip"); // Atualizacao.cnf: damaged
    auto e = Escolhas();
    e.InstalarQLM = false; // a missing member is an error even when its component is not chosen
    const auto inst = Instala(e);
    EXPECT_EQ(inst->NumeroDeErros(), 2) << inst->TextoDoRegistro().toStdString();
    EXPECT_TRUE(inst->TextoDoRegistro().contains("** ERRO ** Obtendo arquivo Indexadores.txt"));
    EXPECT_TRUE(inst->TextoDoRegistro().contains("** ERRO ** Descompactando arquivo Atualizacao.cnf"));
    EXPECT_FALSE(QFile::exists(pasta + "/Programas/Atualizacao.cnf"));
}

TEST_F(Instalacao, InterrompidaTerminaOArquivoEmMaos) {
    class TCancela : public TAcompanhamentoDeTeste {
    public:
        TInstalacao* inst = nullptr;
        void Espera(int) override {
            if (inst) inst->Interrompe();
        }
    } cancela;
    TInstalacao inst(Escolhas(), xdg, cancela);
    inst.CriaPastas();
    inst.IniciaProgresso(582);
    cancela.inst = &inst;
    inst.InstalaComponentes(PastaProgramas);
    inst.EtapaExemplosEConfiguracao();
    inst.EtapaRegistroNoDesktop();
    EXPECT_TRUE(QFile::exists(pasta + "/Programas/Orvan Vivo")); // the first file is finished
    EXPECT_FALSE(QFile::exists(pasta + "/Programas/Q.L.M. Vivo"));
    EXPECT_FALSE(QFile::exists(xdg.DadosDoUsuario + "/applications"));
    ManifestoDaInstalacao m;
    QString erro;
    ASSERT_TRUE(LeManifesto(pasta, m, erro));
    EXPECT_EQ(m.itens.back().caminho, "Programas/Orvan Vivo");
}

// What each user's programs read is the user's copy of the settings: a reinstallation reaches it at that user's next
// start (the examples it registers, the recent lists it clears), keeping what is the user's, and a removal's
// deleted example leaves the copy's registry.
TEST_F(Instalacao, CopiaDoUsuarioRecebeAReinstalacao) {
    // Structures that give the examples their names, so the installation registers them.
    TTabelaDeComponentes t;
    MontaTabelaDeComponentes(t);
    for (const auto& [n, c] : t.Entradas())
        if (c.NomeDoArquivo.endsWith(".Tab"))
            Grava(midia + c.NomeDoRecurso,
                  gzip(ParaWindows1252("ESTRUTURA\r\n  BANCO_DE_DADOS «" +
                                       QFileInfo(c.NomeDoArquivo).completeBaseName() + "»\r\n")));
    const QString usuario = tmp.path() + "/configuracao do usuario/";
    DefinePastaDeConfiguracaoDoUsuario(usuario);
    DefinePastaDoPrograma(pasta + "/Programas");
    const QString nomes = "Nomes dos bancos de dados";
    const auto registrados = [&] {
        QStringList r = IniBancosDeDados->ReadSection(nomes);
        r.sort();
        return r;
    };

    // Installed without the examples; the user starts the processor, registers his own database and opens it.
    auto e = Escolhas();
    e.BancosExemplo = false;
    Instala(e);
    AbreArquivosConfiguracao(ModuloDoProcessador);
    EXPECT_EQ(registrados(), QStringList());
    Grava(pasta + "/Bancos de dados/CLIENTES.DB", "tabela do usuario");
    IniBancosDeDados->WriteInteger(nomes, "Clientes", 1);
    IniBancosDeDados->WriteString("Clientes", "ARQUIVO_DE_DADOS", "CLIENTES.DB");
    IniPrincipal->WriteString("KRQ_recentes", "BD1", "Clientes");
    IniPrincipal->WriteString("LayOut", "Fonte", "do usuario");

    // Reinstalled with them: his next start sees them beside his own, and the recent list cleared.
    Instala(Escolhas());
    AbreArquivosConfiguracao(ModuloDoProcessador);
    EXPECT_EQ(registrados(), QStringList({"Apartamentos", "Armazém", "Casas", "Clientes", "Escritórios", "Imóveis",
                                          "Lojas", "Terrenos"}));
    EXPECT_EQ(IniBancosDeDados->ReadString("Lojas", "ARQUIVO_DE_DADOS", ""), "Lojas.db");
    EXPECT_EQ(IniBancosDeDados->ReadString("Clientes", "ARQUIVO_DE_DADOS", ""), "CLIENTES.DB");
    EXPECT_EQ(IniPrincipal->ReadString("KRQ_recentes", "BD1", "?"), "");
    EXPECT_EQ(IniPrincipal->ReadString("LayOut", "Fonte", ""), "do usuario");
    EXPECT_EQ(IniBancosDeDados->ReadString("Diretorios", "Dados", ""), QDir::cleanPath(pasta) + "/Bancos de dados/");
    // Once taken, an installation's changes are not taken again: what the user does afterwards stays.
    IniPrincipal->WriteString("KRQ_recentes", "BD1", "Lojas");
    AbreArquivosConfiguracao(ModuloDoProcessador);
    EXPECT_EQ(IniPrincipal->ReadString("KRQ_recentes", "BD1", "?"), "Lojas");

    // The example's files deleted, as a removal deletes them, and the user's own table lost: at the next start the
    // example leaves his registry, his own registration stays.
    for (const char* ext : {".db", ".PX", ".Tab", ".XG0", ".YG0"})
        QFile::remove(pasta + "/Bancos de dados/Lojas" + ext);
    QFile::remove(pasta + "/Bancos de dados/CLIENTES.DB");
    AbreArquivosConfiguracao(ModuloDoProcessador);
    EXPECT_FALSE(registrados().contains("Lojas"));
    EXPECT_FALSE(IniBancosDeDados->SectionExists("Lojas"));
    EXPECT_TRUE(registrados().contains("Clientes"));
    EXPECT_TRUE(registrados().contains("Casas"));

    FinalizaUnidadeBase(ModuloDoProcessador);
    DefinePastaDoPrograma({});
    DefinePastaDeConfiguracaoDoUsuario({});
}

// A disk that takes small files only: every file written by this process, for as long as the guard lives, is
// refused beyond that size (a write past it fails as on a full disk, and the signal it raises is ignored).
class LimiteDoTamanhoDosArquivos {
public:
    explicit LimiteDoTamanhoDosArquivos(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &antes_);
        sinal_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit r = antes_;
        r.rlim_cur = bytes;
        ok_ = ::setrlimit(RLIMIT_FSIZE, &r) == 0;
    }
    ~LimiteDoTamanhoDosArquivos() {
        ::setrlimit(RLIMIT_FSIZE, &antes_);
        ::signal(SIGXFSZ, sinal_);
    }
    bool Ok() const { return ok_; }

private:
    rlimit antes_{};
    void (*sinal_)(int) = nullptr;
    bool ok_ = false;
};

// The reinstallation of B, while another installation A has the entries, on a disk that refuses the programs and
// the settings once they have grown: the run goes on past each failed file, but no entry, desktop copy or ".Qv3"
// association starts a program it could not write, A's stay as they were, and B's settings file is the one it had,
// never the bare one of the medium without the installation's folders.
TEST_F(Instalacao, FalhaAoGravarNaoTomaAsEntradasNemEsvaziaAsConfiguracoes) {
    for (const char* programa : {"I001.PL", "I002.PL", "I003.PL"})
        Grava(midia + programa, gzip(QByteArray(256 * 1024, 'p')));
    QByteArray orvanVizi = "[Outra]\r\n";
    for (int i = 0; orvanVizi.size() < 32 * 1024; ++i) orvanVizi += "Chave" + QByteArray::number(i) + "=mantida\r\n";
    Grava(midia + "I056.PL", gzip(orvanVizi));
    ASSERT_EQ(Instala(Escolhas())->NumeroDeErros(), 0);
    const QByteArray configuracoesDeB = Le(pasta + "/Programas/OrvanVizi.cnf");
    ASSERT_TRUE(TMemIniFile(pasta + "/Programas/OrvanVizi.cnf").ValueExists("OrvanVIZI", "PathLer"));
    auto emA = Escolhas();
    emA.Pasta = tmp.path() + "/Orvan A";
    ASSERT_EQ(Instala(emA)->NumeroDeErros(), 0);
    const auto entradasDeA = [&] {
        QMap<QString, QByteArray> r;
        for (const QString& raiz : {xdg.DadosDoUsuario, xdg.AreaDeTrabalho, xdg.ConfigDoUsuario}) {
            QDirIterator it(raiz, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString f = it.next();
                if (!f.contains("/mime/") || f.endsWith(".xml")) r.insert(f, Le(f));
            }
        }
        return r;
    }();
    ASSERT_TRUE(entradasDeA.value(xdg.DadosDoUsuario + "/applications/orvan-vivo.desktop").contains("Orvan A"));

    std::unique_ptr<TInstalacao> inst;
    {
        // The medium's settings file fits, the same file with the installation's folders does not.
        LimiteDoTamanhoDosArquivos limite(orvanVizi.size() + 64);
        ASSERT_TRUE(limite.Ok());
        inst = Instala(Escolhas());
    }
    const QString log = inst->TextoDoRegistro();
    for (const char* programa : {"Orvan Vivo", "Q.L.M. Vivo", "K.R.Q. Vivo"})
        EXPECT_TRUE(log.contains(QString("** ERRO ** Instalando arquivo ") + programa + "\n")) << log.toStdString();
    EXPECT_GE(inst->NumeroDeErros(), 3);
    // The run went on past the failures: the small files are there.
    EXPECT_TRUE(log.contains("[ok] Apagando arquivo anterior Indexadores.txt")) << log.toStdString();
    EXPECT_FALSE(log.contains("[ok] Criando atalho")) << log.toStdString();
    EXPECT_FALSE(log.contains("[ok] Criando entrada do módulo")) << log.toStdString();
    EXPECT_FALSE(log.contains("[ok] Criando entrada do Q.L.M.")) << log.toStdString();
    EXPECT_FALSE(log.contains("[ok] Associando arquivos QV3")) << log.toStdString();
    EXPECT_TRUE(log.contains("! Atalhos do Orvan Vivo não foram criados: o programa não foi instalado por completo"))
        << log.toStdString();
    EXPECT_TRUE(log.contains("! Arquivos QV3 não foram associados ao Orvan Vivo")) << log.toStdString();
    // Its removal program was written whole, but no program of it was: A keeps its removal entry too.
    EXPECT_TRUE(log.contains("[ok] Renomeando novo programa de remoção")) << log.toStdString();
    EXPECT_TRUE(log.contains("! Entrada do programa de remoção não foi criada: a da instalação em [" + emA.Pasta +
                             "] continua"))
        << log.toStdString();
    QMap<QString, QByteArray> entradasDepois;
    for (auto it = entradasDeA.begin(); it != entradasDeA.end(); ++it) entradasDepois.insert(it.key(), Le(it.key()));
    EXPECT_TRUE(entradasDeA == entradasDepois);
    EXPECT_EQ(Le(pasta + "/Programas/OrvanVizi.cnf"), configuracoesDeB);
}

TEST_F(Instalacao, EntradasDoDesktop) {
    const auto inst = Instala(Escolhas());
    ASSERT_EQ(inst->NumeroDeErros(), 0) << inst->TextoDoRegistro().toStdString();
    for (const char* id : {"orvan-vivo", "qlm-vivo", "krq-vivo", "remover-orvan-vivo"})
        EXPECT_TRUE(QFile::exists(xdg.DadosDoUsuario + "/applications/" + id + ".desktop")) << id;
    for (int tamanho : {48, 256}) {
        const QImage icone(xdg.DadosDoUsuario + QString("/icons/hicolor/%1x%1/apps/krq-vivo.png").arg(tamanho));
        EXPECT_EQ(icone.size(), QSize(tamanho, tamanho));
    }
    EXPECT_TRUE(Le(xdg.DadosDoUsuario + "/applications/krq-vivo.desktop").contains("\nIcon=krq-vivo\n"));
    const QString copia = xdg.AreaDeTrabalho + "/orvan-vivo.desktop";
    EXPECT_TRUE(QFileInfo(copia).isExecutable());
    EXPECT_TRUE(Le(xdg.DadosDoUsuario + "/mime/packages/orvan-vivo.xml").contains("pattern=\"*.qv3\""));
    EXPECT_EQ(Le(xdg.ConfigDoUsuario + "/mimeapps.list"),
              "[Default Applications]\napplication/x-orvan-qv3=orvan-vivo.desktop\n");
    EXPECT_TRUE(QFile::exists(pasta + "/Programas/Remover Orvan Vivo"));
    EXPECT_FALSE(QFile::exists(pasta + "/Programas/Removedor"));

    // Reinstalled without the generator and without the processor's desktop copy: their entries go, other
    // programs' entries and the user's other default applications stay.
    Grava(xdg.DadosDoUsuario + "/applications/outro.desktop", "[Desktop Entry]\n");
    Grava(xdg.ConfigDoUsuario + "/mimeapps.list",
          "[Default Applications]\ntext/plain=editor.desktop\n\n[Added Associations]\ntext/csv=planilha.desktop\n");
    auto e = Escolhas();
    e.InstalarQLM = false;
    e.AtalhoKRQ = false;
    Instala(e);
    EXPECT_FALSE(QFile::exists(xdg.DadosDoUsuario + "/applications/qlm-vivo.desktop"));
    EXPECT_FALSE(QFile::exists(xdg.AreaDeTrabalho + "/qlm-vivo.desktop"));
    EXPECT_FALSE(QFile::exists(xdg.AreaDeTrabalho + "/krq-vivo.desktop"));
    EXPECT_TRUE(QFile::exists(xdg.DadosDoUsuario + "/applications/krq-vivo.desktop"));
    EXPECT_TRUE(QFile::exists(xdg.DadosDoUsuario + "/applications/outro.desktop"));
    EXPECT_TRUE(QFile::exists(pasta + "/Programas/Q.L.M. Vivo")); // its files from the earlier installation stay
    EXPECT_EQ(Le(xdg.ConfigDoUsuario + "/mimeapps.list"),
              "[Default Applications]\ntext/plain=editor.desktop\napplication/x-orvan-qv3=orvan-vivo.desktop\n\n"
              "[Added Associations]\ntext/csv=planilha.desktop\n");
}

} // namespace

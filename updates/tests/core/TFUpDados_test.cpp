#include "updates/core/TFUpDados.h"

#include "base/core/Embaralhador.h"
#include "base/core/GravadorMensagens.h"
#include "base/core/ManifestoDaInstalacao.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/processos/Processos.h"
#include "updates/core/ConfiguracaoDeAtualizacao.h"
#include "updates/tests/PacoteDeTeste.h"
#include "updates/tests/ServidorDeTeste.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include "tests/tools/ImprimeQt.h"

#include <gtest/gtest.h>

using namespace servidor_teste;

namespace {

const QString kFicha = QStringLiteral("ficha de teste");

// A module that writes its own mark and its arguments beside itself, so that the test sees which file was
// started and with what.
QByteArray modulo(const char* marca) {
    // Written aside and renamed, so that a reader never sees the first line without the others.
    return QByteArray("#!/bin/sh\nd=\"$(dirname \"$0\")\"\n{ echo ") + marca +
           "; for a in \"$@\"; do echo \"$a\"; done; } > \"$d/iniciado.parcial\" && mv \"$d/iniciado.parcial\" "
           "\"$d/iniciado.txt\"\n";
}

// The run with a window and a machine that record what they are shown and answer from a script.
class Atualizador : public IJanelaDaAtualizacao, public ISistemaDaAtualizacao {
public:
    TFUpDados dados{*this, *this};
    QStringList erros, mensagens, fases;
    QString reinicio;
    bool fechou = false;
    bool internet = true;
    bool modulosLivres = true;
    int emExecucao = 0;             // how many times the module is reported running
    QList<int> respostasFechamento; // answers to the closing request
    std::function<void(Atualizador&)> aoProgresso;
    QStringList iniciados; // the programs the run started, in order

protected:
    void IniciaFase(int f) override { fases << QStringLiteral("inicia %1").arg(f); }
    void TerminaFase(int f) override { fases << QStringLiteral("termina %1").arg(f); }
    void MarcaFalhaNaFase(int f) override { fases << QStringLiteral("falha %1").arg(f); }
    void MostraErro(const QString& t) override { erros << t; }
    void MostraMensagem(const QString& t) override { mensagens << t; }
    int PerguntaFechamento(const QString&) override {
        return respostasFechamento.isEmpty() ? 1 : respostasFechamento.takeFirst();
    }
    bool ProcessoAtivo(const QString&, const std::function<QStringList()>&) override {
        return emExecucao > 0 && emExecucao--;
    }
    bool VerificaModulos(const std::function<QStringList()>&) override { return modulosLivres; }
    bool Internet() override { return internet; }
    // The run starts a program only here, and before Executa returns: a run that never came here started nothing.
    bool IniciaPrograma(const QString& Programa, const QString& Pasta, const QStringList& Parametros) override {
        iniciados << Programa;
        return ISistemaDaAtualizacao::IniciaPrograma(Programa, Pasta, Parametros);
    }
    void MostraReinicio(const QString& t, bool) override { reinicio = t; }
    void MostraProgresso(double) override {
        if (aoProgresso) aoProgresso(*this);
    }
    void Fecha() override { fechou = true; }
};

// The updater's own look at the running programs instead of the scripted answers.
class AtualizadorDoSistema : public Atualizador {
protected:
    bool ProcessoAtivo(const QString& e, const std::function<QStringList()>& p) override {
        return ISistemaDaAtualizacao::ProcessoAtivo(e, p);
    }
    bool VerificaModulos(const std::function<QStringList()>& p) override {
        return ISistemaDaAtualizacao::VerificaModulos(p);
    }
};

class Atualizacao : public ::testing::Test {
public:
    TGravadorMensagens gravador; // keeps the pauses instead of waiting them
    QTemporaryDir raiz;
    QString programas = raiz.path() + QStringLiteral("/Orvan Vivo/Programas/");
    Servidor servidor{true};
    tConfiguracaoDeAtualizacao config;
    // The settings the test puts in place, until it ends.
    TTroca<std::optional<tConfiguracaoDeAtualizacao>> configuracao_;
    std::unique_ptr<Atualizador> up = std::make_unique<Atualizador>();
    const QString nomeDoPacote = QStringLiteral("AtualizaOrvan_001001012.OPA");

    void SetUp() override {
        QDir().mkpath(programas + QStringLiteral("Normas"));
        instala(programas + QStringLiteral("Orvan Vivo"), modulo("antigo"));
        pacote_teste::grava(programas + QStringLiteral("Normas/Padrao.NRI"), "tabela antiga");
        config.Endereco = servidor.base();
        config.Ficha = kFicha;
        config.CertificadosCA = {certificado()};
        configuracao_ = tConfiguracaoDosTestes::Substitui(config);
        // The run keeps the version it installs in the user's configuration folder: the test's own.
        QDir().mkpath(raiz.path() + QStringLiteral("/config"));
        DefinePastaDeConfiguracaoDoUsuario(raiz.path() + QStringLiteral("/config/"));
        up->dados.DefinePastaDoPrograma(programas);
        publica({{"Orvan Vivo", modulo("novo"), true}, {"Normas\\Padrao.NRI", "tabela nova", false}});
    }
    void TearDown() override {
        configuracao_.Restaura();
        DefinePastaDeConfiguracaoDoUsuario(QString());
    }

    static void instala(const QString& arquivo, const QByteArray& conteudo) {
        pacote_teste::grava(arquivo, conteudo);
        QFile::setPermissions(arquivo, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    void publica(const QList<pacote_teste::Entrada>& entradas) {
        publica(pacote_teste::monta(entradas, QStringLiteral("Orvan Vivo"), 1, 1, 12).bytes);
    }
    // The package's bytes as given, with their digest in the server's list.
    void publica(const QByteArray& p) {
        servidor.rotas[nomeDoPacote] = {200, p};
        servidor.rotas["SHA256SUMS"] = {200, QCryptographicHash::hash(p, QCryptographicHash::Sha256).toHex() + "  " +
                                                 nomeDoPacote.toUtf8() + "\n"};
    }
    QStringList argumentos(const QString& caminho = QString(), const QString& codigo = "001001012") {
        return {caminho.isNull() ? programas + QStringLiteral("Orvan Vivo") : caminho, CodificaTexto(kFicha), codigo};
    }
    // What the started module wrote, once it has written it; empty when it did not by the deadline.
    QStringList iniciado() {
        const QString arq = programas + QStringLiteral("iniciado.txt");
        QDeadlineTimer prazo(5000);
        while (!prazo.hasExpired()) {
            const QByteArray b = pacote_teste::le(arq);
            if (b.endsWith('\n')) return QString::fromUtf8(b).trimmed().split(QLatin1Char('\n'));
            QThread::msleep(20);
        }
        return {};
    }
    // That the finished run u started no program: known at once, nothing to wait for.
    bool nadaIniciado(const Atualizador& u) const {
        return u.iniciados.isEmpty() && !QFileInfo::exists(programas + QStringLiteral("iniciado.txt"));
    }
    // Waits until no program runs from the program folder any more: a case whose update was held back restarts
    // the module that was running (here a copy of sleep, which ends at once on the marker), and the next case must
    // not take that restart for a program the user left open.
    bool semProgramasNaPasta(int esperaMs = 10000) {
        QDeadlineTimer prazo(esperaMs);
        while (!ExecutaveisEmExecucaoNaPasta(programas).isEmpty()) {
            if (prazo.hasExpired()) return false;
            QThread::msleep(20);
        }
        return true;
    }
    QString conteudo(const char* nome) { return QString::fromUtf8(pacote_teste::le(programas + nome)); }
    QStringList sobras() {
        return QDir(programas).entryList({"TMP*", "NOV*"}, QDir::Files) +
               QDir(programas + "Normas").entryList({"TMP*", "NOV*"}, QDir::Files);
    }
};

TEST_F(Atualizacao, SubstituiEReiniciaOModulo) {
    up->dados.Executa(argumentos());
    EXPECT_EQ(up->dados.Estado(), euConcluido);
    EXPECT_TRUE(up->erros.isEmpty()) << up->erros.join("|").toStdString();
    EXPECT_TRUE(up->mensagens.isEmpty());
    EXPECT_EQ(up->fases, QStringList({"inicia 1", "termina 1", "inicia 2", "termina 2", "inicia 3", "termina 3"}));
    EXPECT_EQ(conteudo("Normas/Padrao.NRI"), "tabela nova");
    EXPECT_EQ(iniciado(), QStringList({"novo", MarcaDeAtualizacao(0)}));
    // The module started again learns the version and that its files were replaced.
    bool atualizado = false;
    EXPECT_EQ(RetiraVersaoDaAtualizacao(0, &atualizado), "1.1.12");
    EXPECT_TRUE(atualizado);
    EXPECT_EQ(up->reinicio, "O programa Orvan Vivo será reiniciado agora...");
    EXPECT_FALSE(QFileInfo::exists(up->dados.ArquivoDoPacote()));
    EXPECT_TRUE(up->dados.ArquivoDoPacote().startsWith(PastaTemporaria()));
    EXPECT_TRUE(sobras().isEmpty());
    EXPECT_TRUE(up->fechou);
}

// A template the installation wrote and the user changed since is his, as a reinstallation keeps it: the update
// writes the new version beside it, says so, and lists that one in the installation's record; a template still as
// installed is replaced.
TEST_F(Atualizacao, MantemOModeloQueOUsuarioAlterou) {
    const QString instalacao = raiz.path() + QStringLiteral("/Orvan Vivo");
    pacote_teste::grava(programas + QStringLiteral("Cabecalho.ztx"), "cabeçalho antigo");
    QString erro;
    ASSERT_TRUE(IniciaManifesto(instalacao, QStringLiteral("1.1.12.0"), erro));
    for (const char* modelo : {"Normas/Padrao.NRI", "Cabecalho.ztx"})
        ASSERT_TRUE(
            AcrescentaAoManifesto(instalacao,
                                  {ClasseDoManifesto::Modelo, Sha256DoArquivo(programas + QString::fromUtf8(modelo)),
                                   QStringLiteral("Programas/") + QString::fromUtf8(modelo)},
                                  erro));
    pacote_teste::grava(programas + QStringLiteral("Normas/Padrao.NRI"), "tabela antiga\r\nlinha do usuário\r\n");
    publica({{"Orvan Vivo", modulo("novo"), true},
             {"Normas\\Padrao.NRI", "tabela nova", false},
             {"Cabecalho.ztx", "cabeçalho novo", false}});

    up->dados.Executa(argumentos());
    EXPECT_EQ(up->dados.Estado(), euConcluido);
    EXPECT_TRUE(up->erros.isEmpty()) << up->erros.join("|").toStdString();
    EXPECT_EQ(conteudo("Normas/Padrao.NRI"), "tabela antiga\r\nlinha do usuário\r\n");
    EXPECT_EQ(conteudo("Normas/Padrao.NRI.novo"), "tabela nova");
    EXPECT_EQ(conteudo("Cabecalho.ztx"), "cabeçalho novo");
    EXPECT_FALSE(QFileInfo::exists(programas + QStringLiteral("Cabecalho.ztx.novo")));
    EXPECT_EQ(
        up->mensagens,
        QStringList({"\r\n   Arquivo alterado depois da instalação. Mantendo arquivo alterado: "
                     "Normas/Padrao.NRI    \r\n   A nova versão foi gravada ao lado, em Normas/Padrao.NRI.novo    "
                     "\r\n"}));
    EXPECT_EQ(iniciado(), QStringList({"novo", MarcaDeAtualizacao(0)}));
    // The record keeps the user's file as changed, and knows the new version as written.
    ManifestoDaInstalacao m;
    ASSERT_TRUE(LeManifesto(instalacao, m, erro)) << erro.toStdString();
    EXPECT_TRUE(ModeloAlteradoPeloUsuario(m, instalacao, programas + QStringLiteral("Normas/Padrao.NRI")));
    const ItemDoManifesto* nova = ItemDoArquivo(m, QStringLiteral("Programas/Normas/Padrao.NRI.novo"));
    ASSERT_NE(nova, nullptr);
    EXPECT_EQ(nova->sha256, Sha256DoArquivo(programas + QStringLiteral("Normas/Padrao.NRI.novo")));
}

TEST_F(Atualizacao, PacoteGrandePausaSoQuandoABarraAnda) {
    publica({{"Orvan Vivo", modulo("novo"), true}, {"grande.bin", QByteArray(3 << 20, 'g'), false}});
    up->dados.Executa(argumentos());
    EXPECT_EQ(up->dados.Estado(), euConcluido);
    EXPECT_EQ(gravador.Pausas.count(300), 3); // finding the package, data arriving, end of data
    EXPECT_EQ(iniciado(), QStringList({"novo", MarcaDeAtualizacao(0)}));
}

TEST_F(Atualizacao, FichaErradaFechaSemFazerNada) {
    for (const QStringList& args : {QStringList(), QStringList({programas + "Orvan Vivo", "outra", "001001012"}),
                                    QStringList({programas + "Orvan Vivo", CodificaTexto("outra"), "001001012"})}) {
        Atualizador u;
        u.dados.Executa(args);
        EXPECT_TRUE(u.fechou);
        EXPECT_EQ(u.dados.Estado(), 0);
        EXPECT_TRUE(u.fases.isEmpty());
        EXPECT_TRUE(nadaIniciado(u));
    }
    // Without a token in the settings nothing is accepted.
    config.Ficha.clear();
    configuracao_ = tConfiguracaoDosTestes::Substitui(config);
    Atualizador u;
    u.dados.Executa({programas + "Orvan Vivo", CodificaTexto(QString()), "001001012"});
    EXPECT_TRUE(u.fases.isEmpty());
    EXPECT_TRUE(nadaIniciado(u));
    EXPECT_EQ(servidor.pedidos.value(nomeDoPacote), 0);
}

TEST_F(Atualizacao, FalhasAntesDeSubstituir) {
    struct Caso {
        const char* nome;
        QString caminho;
        QString codigo;
        std::function<void(Atualizacao&)> prepara;
        uint8_t estado;
        bool reinicia;
        const char* inicioDaMensagem;
    } casos[] = {
        {"sem programa", "", "001001012", nullptr, euSemPrograma, false,
         "   Não foi possível obter informações do programa a atualizar."},
        {"versão curta", QString(), "00100101", nullptr, euVersaoInvalida, false,
         "   Não foi possível obter o número da versão a atualizar."},
        {"programa desconhecido", "/outro/lugar/Orvan Vivo Velho", "001001012", nullptr, euProgramaDesconhecido, false,
         "   Não é possível continuar.\r\n   Programa que ativou"},
        {"cancelado ao fechar", QString(), "001001012",
         [](Atualizacao& t) {
             t.up->emExecucao = 5;
             t.up->respostasFechamento = {1, 2};
         },
         euCancelado, true, "   Processo de atualização cancelado pelo usuário."},
        {"sem internet", QString(), "001001012", [](Atualizacao& t) { t.up->internet = false; }, euSemInternet, true,
         "\r\n   Internet não está disponível."},
        {"pacote inexistente", QString(), "001001012", [](Atualizacao& t) { t.servidor.rotas.remove(t.nomeDoPacote); },
         euFalhaNoDownload, true, "\r\n       Não foi possível obter (baixar) o pacote [001001012]"},
        {"módulos abertos", QString(), "001001012", [](Atualizacao& t) { t.up->modulosLivres = false; }, euCancelado,
         true, nullptr},
        // The last rows: they change the settings for the rest of the table.
        {"endereço provisório", QString(), "001001012",
         [](Atualizacao& t) {
             t.config.Endereco = EnderecoAConfigurar;
             t.configuracao_ = tConfiguracaoDosTestes::Substitui(t.config);
         },
         euFalhaNoDownload, true,
         "\r\n   Não foi possível obter a atualização: endereço de atualização não configurado."},
        {"sem endereço", QString(), "001001012",
         [](Atualizacao& t) {
             t.config.Endereco.clear();
             t.configuracao_ = tConfiguracaoDosTestes::Substitui(t.config);
         },
         euFalhaNoDownload, true,
         "\r\n   Não foi possível obter a atualização: endereço de atualização não configurado."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        up = std::make_unique<Atualizador>();
        up->dados.DefinePastaDoPrograma(programas);
        QFile::remove(programas + "iniciado.txt");
        publica({{"Orvan Vivo", modulo("novo"), true}, {"Normas\\Padrao.NRI", "tabela nova", false}});
        if (c.prepara) c.prepara(*this);
        up->dados.Executa(argumentos(c.caminho, c.codigo));
        EXPECT_EQ(up->dados.Estado(), c.estado);
        if (c.inicioDaMensagem) {
            ASSERT_EQ(up->erros.size(), 1);
            EXPECT_TRUE(up->erros[0].startsWith(QString::fromUtf8(c.inicioDaMensagem))) << up->erros[0].toStdString();
        } else {
            EXPECT_TRUE(up->erros.isEmpty());
        }
        EXPECT_EQ(conteudo("Normas/Padrao.NRI"), "tabela antiga");
        if (c.reinicia) {
            EXPECT_EQ(iniciado(), QStringList({"antigo", MarcaDeAtualizacao(0)}));
            // The module is told the version it was to become, and that nothing was replaced.
            bool atualizado = true;
            EXPECT_EQ(RetiraVersaoDaAtualizacao(0, &atualizado), "1.1.12");
            EXPECT_FALSE(atualizado);
        } else {
            EXPECT_TRUE(nadaIniciado(*up));
        }
        EXPECT_TRUE(up->fechou);
    }
}

// A package obtained with the digest the server lists but whose contents do not read is damaged, and the updater
// says so: the download worked, and it is no failure to write the files either. Nothing is replaced, whether the
// damage is in its header or in an entry.
TEST_F(Atualizacao, PacoteDanificadoDizQueEstaDanificado) {
    const struct {
        const char* nome;
        std::function<void(QByteArray&)> dana;
        uint8_t estado;
    } casos[] = {
        {"assinatura", [](QByteArray& b) { b[0] = char(b[0] ^ 0x5A); }, euFalhaNoDownload},
        // The last entry is compressed: its gzip member ends with the CRC of its contents, then their size.
        {"soma do conteúdo da última entrada", [](QByteArray& b) { b[b.size() - 8] = char(b[b.size() - 8] ^ 0x5A); },
         euFalhaNaSubstituicao},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        up = std::make_unique<Atualizador>();
        up->dados.DefinePastaDoPrograma(programas);
        QFile::remove(programas + "iniciado.txt");
        QByteArray bytes =
            pacote_teste::monta({{"Orvan Vivo", modulo("novo"), true}, {"Normas\\Padrao.NRI", "tabela nova", true}},
                                QStringLiteral("Orvan Vivo"), 1, 1, 12)
                .bytes;
        c.dana(bytes);
        publica(bytes);
        up->dados.Executa(argumentos());
        EXPECT_EQ(up->dados.Estado(), c.estado);
        ASSERT_EQ(up->erros.size(), 1);
        EXPECT_TRUE(up->erros[0].startsWith(
            "\r\n   O pacote [001001012] de atualização do Orvan Vivo foi obtido, mas está danificado."))
            << up->erros[0].toStdString();
        EXPECT_TRUE(up->erros[0].contains("Os módulos do Orvan Vivo permanecem como estavam"))
            << up->erros[0].toStdString();
        EXPECT_EQ(conteudo("Normas/Padrao.NRI"), "tabela antiga");
        EXPECT_EQ(iniciado(), QStringList({"antigo", MarcaDeAtualizacao(0)}));
        bool atualizado = true;
        RetiraVersaoDaAtualizacao(0, &atualizado);
        EXPECT_FALSE(atualizado);
        EXPECT_TRUE(sobras().isEmpty());
    }
}

TEST_F(Atualizacao, ReiniciaSoOModuloDaPropriaPasta) {
    // The caller names another folder: its program is neither replaced nor started.
    QDir().mkpath(raiz.path() + "/alheio");
    instala(raiz.path() + "/alheio/Orvan Vivo", modulo("alheio"));
    up->dados.Executa(argumentos(raiz.path() + "/alheio/Orvan Vivo"));
    EXPECT_EQ(up->dados.Estado(), euConcluido);
    EXPECT_EQ(iniciado(), QStringList({"novo", MarcaDeAtualizacao(0)}));
    EXPECT_EQ(pacote_teste::le(raiz.path() + "/alheio/Orvan Vivo"), modulo("alheio"));
    EXPECT_FALSE(QFileInfo::exists(raiz.path() + "/alheio/iniciado.txt"));
}

// Only the programs started from the installation's own folder hold the update back: the module itself (the
// closing request) or another program of the suite (the running-programs message). The same programs running from
// another installation are no reason to wait.
TEST_F(Atualizacao, SoProgramasDaPropriaPastaImpedem) {
    const struct {
        const char* programa;
        bool naPropriaPasta;
        bool pedeFechamento, avisaModulos;
    } casos[] = {{"Orvan Vivo", false, false, false},
                 {"K.R.Q. Vivo", false, false, false},
                 {"Orvan Vivo", true, true, false},
                 {"K.R.Q. Vivo", true, false, true}};
    const QString outra = raiz.path() + QStringLiteral("/Outra instalação/Programas/");
    ASSERT_TRUE(QDir().mkpath(outra));
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.programa) + (c.naPropriaPasta ? " nesta instalação" : " em outra"));
        instala(programas + QStringLiteral("Orvan Vivo"), modulo("antigo"));
        gravador.Mensagens.clear();
        auto u = std::make_unique<AtualizadorDoSistema>();
        u->dados.DefinePastaDoPrograma(programas);
        u->respostasFechamento = {2};
        const QString executavel = (c.naPropriaPasta ? programas : outra) + QString::fromUtf8(c.programa);
        QFile::remove(executavel);
        ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), executavel));
        QFile::setPermissions(executavel, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcess aberto;
        aberto.start(executavel, {QStringLiteral("600")});
        ASSERT_TRUE(aberto.waitForStarted());
        u->dados.Executa(argumentos());
        aberto.kill();
        aberto.waitForFinished();
        QFile::remove(executavel);
        EXPECT_EQ(u->respostasFechamento.isEmpty(), c.pedeFechamento);
        const bool avisou = gravador.Textos().join('|').contains("Há um programa do Orvan em execução");
        EXPECT_EQ(avisou, c.avisaModulos) << gravador.Textos().join('|').toStdString();
        const bool impedido = c.pedeFechamento || c.avisaModulos;
        EXPECT_EQ(u->dados.Estado(), impedido ? euCancelado : euConcluido);
        if (!impedido) {
            EXPECT_EQ(iniciado().value(0), QStringLiteral("novo"));
        }
        QFile::remove(programas + QStringLiteral("iniciado.txt"));
        ASSERT_TRUE(semProgramasNaPasta());
    }
}

TEST_F(Atualizacao, FalhaAoSubstituirDeixaTudoComoEstava) {
    QDir().mkpath(programas + "LEIAME.txt");
    publica({{"Orvan Vivo", modulo("novo"), true}, {"LEIAME.txt", "texto", false}});
    up->dados.Executa(argumentos());
    EXPECT_EQ(up->dados.Estado(), euFalhaNaSubstituicao);
    EXPECT_EQ(up->mensagens, QStringList({"\r\n    Erro de update número [1015] no item 2     \r\n"}));
    ASSERT_EQ(up->erros.size(), 1);
    EXPECT_TRUE(up->erros[0].contains("Os módulos do Orvan Vivo permanecem como estavam"));
    EXPECT_EQ(iniciado(), QStringList({"antigo", MarcaDeAtualizacao(0)}));
    EXPECT_TRUE(sobras().isEmpty());
}

TEST_F(Atualizacao, PararDuranteODownload) {
    up->aoProgresso = [](Atualizador& u) {
        if (u.dados.Estado() == euObtendoPacote && u.dados.Fracao() >= 0.25) u.dados.Interrompe();
    };
    up->dados.Executa(argumentos());
    EXPECT_EQ(up->dados.Estado(), euCancelado);
    EXPECT_EQ(conteudo("Normas/Padrao.NRI"), "tabela antiga");
    EXPECT_EQ(iniciado(), QStringList({"antigo", MarcaDeAtualizacao(0)}));
}

TEST_F(Atualizacao, PararDepoisDeSubstituirNaoDesfaz) {
    up->aoProgresso = [](Atualizador& u) {
        if (u.dados.Estado() == euConcluido) u.dados.Interrompe();
    };
    up->dados.Executa(argumentos());
    EXPECT_EQ(up->dados.Estado(), euConcluido);
    EXPECT_EQ(conteudo("Normas/Padrao.NRI"), "tabela nova");
    EXPECT_EQ(iniciado(), QStringList({"novo", MarcaDeAtualizacao(0)}));
}

} // namespace

#include "platform/processos/Processos.h"
#include "platform/processos/Sistema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

ORVAN_VERSAO_DO_PROGRAMA(1, 1, 12, 7)

namespace {
bool esperaProcesso(const QString& nome, bool presente) {
    for (int i = 0; i < 100; ++i) {
        if (ProcessoEmExecucao(nome) == presente) return true;
        QThread::msleep(20);
    }
    return false;
}

// A detached child is not ours to wait for: it has ended once procfs no longer lists it or lists it as a zombie.
bool esperaFimDoProcesso(qint64 pid) {
    for (int i = 0; i < 250; ++i) {
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        if (!status.open(QIODevice::ReadOnly) || status.readAll().contains("State:\tZ")) return true;
        QThread::msleep(20);
    }
    return false;
}
} // namespace

TEST(Processos, ProgramaIniciadoDesacopladoApareceNaLista) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A copy of sleep under a name of its own, with blanks and a quote, as only an argument list carries safely.
    const QString nome = QStringLiteral("Orvan Teste \"%1\"").arg(getpid());
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), dir.filePath(nome)));
    QFile::setPermissions(dir.filePath(nome), QFile::ReadOwner | QFile::ExeOwner);
    tInformacaoProcesso info;
    ASSERT_TRUE(ExecutaProcessoDesacoplado(nome, dir.path(), {QStringLiteral("30")}, info));
    EXPECT_GT(info.Pid, 0);
    EXPECT_TRUE(esperaProcesso(nome.toUpper(), true));
    EXPECT_TRUE(ProgramasComJanelaVisivel().contains(nome));
    kill(pid_t(info.Pid), SIGKILL);
    EXPECT_TRUE(esperaProcesso(nome, false));
}

// Each process carries the user it runs for; the lists of running programs take only the given user's, so a copy
// that another user runs from the same folder keeps nobody waiting.
TEST(Processos, SoOsProcessosDoUsuarioContam) {
    bool proprio = false;
    for (const tProcessoEmExecucao& p : ProcessosEmExecucao())
        if (p.Pid == getpid()) proprio = p.Dono == int64_t(getuid());
    EXPECT_TRUE(proprio);

    QTemporaryDir dir;
    const QString pasta = QFileInfo(dir.path()).canonicalFilePath();
    const QList<tProcessoEmExecucao> processos = {
        {10, pasta + "/Orvan Vivo", 2000},
        {11, pasta + "/Q.L.M. Vivo", 1000},
        {12, pasta + "/K.R.Q. Vivo", 1000},
        {13, "/outra/pasta/K.R.Q. Vivo", 1000},
    };
    EXPECT_EQ(ExecutaveisNaPasta(pasta, processos, 1000), (QStringList{"Q.L.M. Vivo", "K.R.Q. Vivo"}));
    EXPECT_EQ(ExecutaveisNaPasta(pasta, processos, 1000, {11}), QStringList{"K.R.Q. Vivo"});
    EXPECT_EQ(ExecutaveisNaPasta(pasta, processos, 2000), QStringList{"Orvan Vivo"});
    EXPECT_TRUE(ExecutaveisNaPasta(pasta, processos, 3000).isEmpty());
    const auto doUsuario = ProcessosDoUsuario(processos, 1000);
    ASSERT_EQ(doUsuario.size(), 3);
    EXPECT_EQ(doUsuario[0].Pid, 11);
}

TEST(Processos, ArgumentosNuncaPassamPorUmShell) {
    QTemporaryDir dir;
    const QString marca = dir.filePath(QStringLiteral("invadido"));
    tInformacaoProcesso info;
    // With a shell, "; touch" would run a second command.
    ASSERT_TRUE(ExecutaProcessoDesacoplado(
        QStringLiteral("echo"), QStringLiteral("/bin"),
        {QStringLiteral("x; touch ") + marca, QStringLiteral("$(touch ") + marca + ")"}, info));
    ASSERT_GT(info.Pid, 0);
    ASSERT_TRUE(esperaFimDoProcesso(info.Pid));
    EXPECT_FALSE(QFile::exists(marca));
}

// The child gets every argument as its own, byte for byte, and is seen to end before the test does.
TEST(Processos, ArgumentosChegamIntactosAoFilho) {
    QTemporaryDir dir;
    const QString marca = dir.filePath(QStringLiteral("invadido"));
    const QStringList argumentos = {QStringLiteral("-f"),
                                    QStringLiteral("/dev/null"),
                                    QStringLiteral("x; touch ") + marca,
                                    QStringLiteral("$(touch ") + marca + ")",
                                    QStringLiteral("aspas \"e\" 'simples' ção"),
                                    QString()};
    tInformacaoProcesso info;
    ASSERT_TRUE(ExecutaProcessoDesacoplado(QStringLiteral("tail"), QStringLiteral("/usr/bin"), argumentos, info));
    ASSERT_GT(info.Pid, 0);
    QByteArray esperado;
    for (const QString& a : argumentos) esperado += a.toUtf8() + '\0';
    const QString cmdline = QStringLiteral("/proc/%1/cmdline").arg(info.Pid);
    QByteArray lidos;
    for (int i = 0; i < 250; ++i) { // the exec may come a moment after the start returns
        QFile f(cmdline);
        if (f.open(QIODevice::ReadOnly)) {
            const QByteArray tudo = f.readAll();
            lidos = tudo.mid(tudo.indexOf('\0') + 1);
            if (lidos == esperado) break;
        }
        QThread::msleep(20);
    }
    EXPECT_EQ(lidos, esperado);
    kill(pid_t(info.Pid), SIGKILL);
    EXPECT_TRUE(esperaFimDoProcesso(info.Pid));
    EXPECT_FALSE(QFile::exists(marca));
}

TEST(Processos, FalhaAoIniciarEhInformada) {
    tInformacaoProcesso info;
    info.Pid = 99;
    EXPECT_FALSE(ExecutaProcessoDesacoplado(QStringLiteral("nao-existe-este-programa"),
                                            QStringLiteral("/nenhuma/pasta"), {}, info));
    EXPECT_EQ(info.Pid, 0);
}

TEST(Sistema, NomesTemporariosImprevisiveisECriados) {
    QString pasta, caminho;
    DiretorioTemporario(pasta);
    EXPECT_TRUE(pasta.endsWith(QLatin1Char('/')));
    CaminhoTemporario(caminho);
    EXPECT_FALSE(caminho.isEmpty());
    QString a, b;
    NomeArquivoTemporario(QStringLiteral("Qv"), a);
    NomeArquivoTemporario(QStringLiteral("Qv"), b);
    EXPECT_NE(a, b);
    EXPECT_TRUE(QFileInfo(a).fileName().startsWith(QStringLiteral("Qv")));
    EXPECT_TRUE(QFile::exists(a)); // created exclusively, so nobody can plant it in between
    QFile::remove(a);
    QFile::remove(b);
}

TEST(Sistema, UsuarioEComputador) {
    QString u, c;
    NomeDoUsuario(u);
    NomeDoComputador(c);
    EXPECT_FALSE(u.isEmpty());
    EXPECT_LE(c.size(), 254);
}

TEST(Sistema, AdministradorPeloUsuarioEPelosGrupos) {
    struct Caso {
        unsigned uid;
        QList<QByteArray> grupos;
        bool administrador;
    } casos[] = {
        {0, {}, true},
        {1000, {}, false},
        {1000, {"users", "sudo"}, true},
        {1000, {"wheel"}, true},
        {1000, {"admin"}, true},
        {1000, {"Sudo", "sudoers", "adm"}, false}, // names match exactly
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.uid);
        EXPECT_EQ(EhAdministradorPor(c.uid, c.grupos), c.administrador);
        EXPECT_EQ(PodeGerenciarServicosPor(c.uid), c.uid == 0);
    }
}

TEST(Sistema, DataDoArquivo) {
    EXPECT_EQ(DataDoArquivo(QStringLiteral("/nao/existe")), 0);
    QTemporaryDir dir;
    const QString arq = dir.filePath(QStringLiteral("a.txt"));
    QFile f(arq);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QDateTime quando(QDate(2024, 3, 5), QTime(18, 0));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(quando, QFileDevice::FileModificationTime));
    f.close();
    EXPECT_NEAR(DataDoArquivo(arq), 45356.75, 1e-6); // 5 Mar 2024 18:00
}

TEST(Sistema, ApagaArquivosDaPastaSemSeguirLinks) {
    QTemporaryDir raiz, fora;
    const QString p = raiz.path() + QLatin1Char('/');
    QDir(p).mkpath(QStringLiteral("sub/funda"));
    auto cria = [](const QString& c) {
        QFile f(c);
        return f.open(QIODevice::WriteOnly);
    };
    ASSERT_TRUE(cria(p + "a.tmp") && cria(p + "b.txt") && cria(p + ".oculto.tmp") && cria(p + "sub/c.tmp") &&
                cria(p + "sub/funda/d.tmp") && cria(p + "sub/funda/e.txt") && cria(p + "sem_extensao"));
    ASSERT_TRUE(cria(fora.filePath("precioso.tmp")));
    QFile::setPermissions(p + "a.tmp", QFile::ReadOwner);
    ASSERT_TRUE(QFile::link(fora.path(), p + "sub/link_para_fora"));
    ASSERT_TRUE(QFile::link(fora.filePath("precioso.tmp"), p + "link.tmp"));

    ApagaArquivosDaPasta(p, QStringLiteral("*.tmp"), true);
    EXPECT_FALSE(QFile::exists(p + "a.tmp"));
    EXPECT_FALSE(QFile::exists(p + ".oculto.tmp"));
    EXPECT_FALSE(QFile::exists(p + "sub/c.tmp"));
    EXPECT_FALSE(QFile::exists(p + "sub/funda/d.tmp"));
    EXPECT_TRUE(QFile::exists(p + "b.txt"));
    EXPECT_TRUE(QFile::exists(p + "sub/funda/e.txt"));         // so the folder is not empty and stays
    EXPECT_FALSE(QFileInfo(p + "link.tmp").isSymLink());       // the link itself goes...
    EXPECT_TRUE(QFile::exists(fora.filePath("precioso.tmp"))); // ...never what it points to

    ApagaArquivosDaPasta(p, QStringLiteral("*.*"), true);
    EXPECT_FALSE(QFile::exists(p + "sem_extensao"));
    EXPECT_FALSE(QFileInfo::exists(p + "sub/funda"));
    EXPECT_TRUE(QFile::exists(fora.filePath("precioso.tmp")));
}

TEST(Sistema, VersaoDoProgramaEDeOutroArquivo) {
    uint16_t a, b, c, d;
    ASSERT_TRUE(VersaoDoPrograma(a, b, c, d));
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 12);
    EXPECT_EQ(d, 7);
    EXPECT_FALSE(VersaoDoArquivo(QStringLiteral("/bin/sleep"), a, b, c, d));
    EXPECT_EQ(a + b + c + d, 0);
    EXPECT_FALSE(VersaoDoArquivo(QStringLiteral("/nao/existe"), a, b, c, d));
}

TEST(Sistema, RecursosSemApplicacaoGraficaEMouse) {
    QStringList lista;
    EXPECT_FALSE(ExisteRecurso(QStringLiteral("NAO_HA")));
    QByteArray dados = "x";
    EXPECT_FALSE(CarregaRecurso(dados, QStringLiteral("NAO_HA")));
    EXPECT_FALSE(BotaoMousePressionado(0));
    EXPECT_FALSE(BotaoMousePressionado(7));
    EXPECT_FALSE(MouseComBotaoPressionado());
}

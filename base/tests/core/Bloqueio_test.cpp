#include "base/core/Bloqueio.h"
#include "base/core/GravadorMensagens.h"

#include "base/core/Embaralhador.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray bytesDoBloqueio(const QString& pasta) {
    QFile f(pasta + QStringLiteral("/~~ORVAN~.%%%"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray comprimento(int32_t n) {
    const uint32_t u = uint32_t(n);
    const char b[4] = {char(u & 0xFF), char((u >> 8) & 0xFF), char((u >> 16) & 0xFF), char((u >> 24) & 0xFF)};
    return QByteArray(b, 4);
}

// A lock held by "another copy": an open file description of its own with the lock taken, as another process
// would hold it.
struct BloqueioAlheio {
    int fd = -1;
    BloqueioAlheio(const QString& pasta, const QByteArray& conteudo) {
        fd = ::open(QFile::encodeName(pasta + QStringLiteral("/~~ORVAN~.%%%")).constData(), O_RDWR | O_CREAT, 0666);
        struct flock fl = {};
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        EXPECT_EQ(fcntl(fd, F_OFD_SETLK, &fl), 0);
        EXPECT_EQ(::write(fd, conteudo.constData(), size_t(conteudo.size())), conteudo.size());
    }
    ~BloqueioAlheio() { ::close(fd); }
};

class Bloqueio : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        PreparaTextoDeBloqueio(dir.path());
    }
    void TearDown() override { RemoveArquivoDeBloqueio(); }
    QString caminho() const { return dir.path() + QStringLiteral("/~~ORVAN~.%%%"); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(Bloqueio, LeiauteDoArquivo) {
    ASSERT_TRUE(CriaArquivoDeBloqueio());
    EXPECT_TRUE(DetemArquivoDeBloqueio());
    const QByteArray b = bytesDoBloqueio(dir.path());
    ASSERT_GE(b.size(), 4);
    const int32_t n = int32_t(uint8_t(b[0]) | uint8_t(b[1]) << 8 | uint8_t(b[2]) << 16 | uint32_t(uint8_t(b[3])) << 24);
    EXPECT_EQ(n, b.size() - 4);
    EXPECT_EQ(DecodificaTexto(QString::fromLatin1(b.mid(4))), caminho().toUpper());
    RemoveArquivoDeBloqueio();
    EXPECT_FALSE(QFile::exists(caminho()));
    EXPECT_FALSE(DetemArquivoDeBloqueio());
}

TEST_F(Bloqueio, DoisProcessosEDepoisOPrimeiroMorto) {
    int paraFilho[2], paraPai[2];
    ASSERT_EQ(pipe(paraFilho), 0);
    ASSERT_EQ(pipe(paraPai), 0);
    const pid_t filho = fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
        const char r = CriaArquivoDeBloqueio() ? '1' : '0';
        (void)!::write(paraPai[1], &r, 1);
        char espera;
        (void)!::read(paraFilho[0], &espera, 1); // until the parent kills us
        _exit(0);
    }
    char r = 0;
    ASSERT_EQ(::read(paraPai[0], &r, 1), 1);
    EXPECT_EQ(r, '1');

    // The second copy, same path: no warning, and it does not hold the lock.
    EXPECT_TRUE(CriaArquivoDeBloqueio());
    EXPECT_FALSE(DetemArquivoDeBloqueio());
    // Its removal on closing leaves the other copy's lock alone.
    RemoveArquivoDeBloqueio();
    EXPECT_TRUE(QFile::exists(caminho()));

    // The holder dies without closing: the next copy takes the lock over without a warning.
    kill(filho, SIGKILL);
    int estado = 0;
    waitpid(filho, &estado, 0);
    EXPECT_TRUE(CriaArquivoDeBloqueio());
    EXPECT_TRUE(DetemArquivoDeBloqueio());
    ::close(paraFilho[0]), ::close(paraFilho[1]), ::close(paraPai[0]), ::close(paraPai[1]);
}

TEST_F(Bloqueio, ArquivoDeixadoSemDonoETomadoSemAviso) {
    {
        QFile f(caminho());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(comprimento(0x7FFFFFFF) + "lixo");
    }
    EXPECT_TRUE(CriaArquivoDeBloqueio());
    EXPECT_TRUE(DetemArquivoDeBloqueio());
    const QByteArray b = bytesDoBloqueio(dir.path());
    EXPECT_EQ(DecodificaTexto(QString::fromLatin1(b.mid(4))), caminho().toUpper());
}

TEST_F(Bloqueio, BloqueioAlheioIlegivelOuDeOutroCaminhoDaFalso) {
    const QByteArray outroCaminho = CodificaTexto(QStringLiteral("//SERVIDOR/ORVAN/~~ORVAN~.%%%")).toLatin1();
    const QByteArray mesmoCaminho = CodificaTexto(caminho().toUpper()).toLatin1();
    struct Caso {
        const char* nome;
        QByteArray conteudo;
        bool esperado;
    } casos[] = {
        {"mesmo caminho", comprimento(int32_t(mesmoCaminho.size())) + mesmoCaminho, true},
        {"outro caminho", comprimento(int32_t(outroCaminho.size())) + outroCaminho, false},
        {"comprimento enorme", comprimento(0x7FFFFFFF) + mesmoCaminho, false},
        {"comprimento negativo", comprimento(-5) + mesmoCaminho, false},
        {"texto mais curto que o comprimento", comprimento(int32_t(mesmoCaminho.size()) + 10) + mesmoCaminho, false},
        {"arquivo vazio", QByteArray(), false},
    };
    for (const Caso& c : casos) {
        QFile::remove(caminho());
        BloqueioAlheio alheio(dir.path(), c.conteudo);
        EXPECT_EQ(CriaArquivoDeBloqueio(), c.esperado) << c.nome;
        EXPECT_FALSE(DetemArquivoDeBloqueio()) << c.nome;
    }
}

// A folder path that runs through a regular file fails for every user, root included.
TEST_F(Bloqueio, PastaQueEhUmArquivoDaFalso) {
    const QString comum = dir.filePath(QStringLiteral("comum"));
    {
        QFile f(comum);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    PreparaTextoDeBloqueio(comum + QStringLiteral("/sub"));
    EXPECT_FALSE(CriaArquivoDeBloqueio());
    EXPECT_FALSE(DetemArquivoDeBloqueio());
    PreparaTextoDeBloqueio(comum);
    EXPECT_FALSE(CriaArquivoDeBloqueio());
    QFile f(comum);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().isEmpty()); // the file in the way is left as it was
}

TEST_F(Bloqueio, PastaSomenteLeituraDaFalso) {
    if (geteuid() == 0) GTEST_SKIP() << "root escreve em qualquer pasta";
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_FALSE(CriaArquivoDeBloqueio());
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(ModulosEmExecucao, MensagemEFiltro) {
    QList<QStringList> rodadas = {
        {QStringLiteral("bash"), QStringLiteral("K.R.Q. Vivo"), QStringLiteral("k.r.q. vivo"),
         QStringLiteral("AtualizarOrvanVizi"), QStringLiteral("Q.L.M. Vivo"), QStringLiteral("firefox")},
        {QStringLiteral("Q.L.M. Vivo")},
        {},
    };
    int rodada = 0;
    {
        TGravadorMensagens gravador({mrOk, mrOk}); // OK: look again
        EXPECT_TRUE(VerificaModulosEmExecucao([&] { return rodadas[rodada++]; }));
        ASSERT_EQ(gravador.Mensagens.size(), 2);
        EXPECT_EQ(gravador.Mensagens[0].TextoSimples,
                  QStringLiteral("   Há  programas do Orvan em execução.  Não é possível prosseguir se algum "
                                 "módulo do Orvan Vivo estiver ativo.  \r\n\r\n  \u2022 K.R.Q. Vivo\r\n  \u2022 "
                                 "AtualizarOrvanVizi\r\n  \u2022 Q.L.M. Vivo\r\n\r\nFeche os programas acima e "
                                 "pressione [OK] para prosseguir"));
        EXPECT_EQ(gravador.Mensagens[0].TipoIcone, mtError);
        EXPECT_EQ(gravador.Mensagens[0].Resultados, (QList<int>{mrOk, mrCancel}));
        EXPECT_EQ(gravador.Mensagens[1].TextoSimples,
                  QStringLiteral("   Há um programa do Orvan em execução.  Não é possível prosseguir se algum "
                                 "módulo do Orvan Vivo estiver ativo.  \r\n\r\n  \u2022 Q.L.M. Vivo\r\n\r\nFeche o "
                                 "programa acima e pressione [OK] para prosseguir"));
    }
    {
        TGravadorMensagens gravador({mrCancel});
        EXPECT_FALSE(VerificaModulosEmExecucao([] { return QStringList{QStringLiteral("Orvan Vivo")}; }));
        // An error while listing counts as nothing running.
        EXPECT_TRUE(VerificaModulosEmExecucao([]() -> QStringList { throw std::runtime_error("procfs"); }));
        EXPECT_EQ(gravador.Mensagens.size(), 1);
    }
}

TEST_F(Bloqueio, OutroCaminhoParaAMesmaPastaDaFalso) {
    QTemporaryDir outro;
    const QString atalho = outro.filePath(QStringLiteral("atalho"));
    ASSERT_TRUE(QFile::link(dir.path(), atalho));
    ASSERT_TRUE(CriaArquivoDeBloqueio()); // this copy, through the folder's own path
    PreparaTextoDeBloqueio(atalho);       // another copy, through a link to the same folder
    EXPECT_FALSE(CriaArquivoDeBloqueio());
    PreparaTextoDeBloqueio(dir.path());
    EXPECT_TRUE(CriaArquivoDeBloqueio());
}

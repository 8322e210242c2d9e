#include "base/core/MarcasDeReinicio.h"
#include "maintenance/core/Reiniciador.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

namespace {

struct CasoReinicio {
    const char* nome;
    QStringList argumentos;
    bool inicia;
    QStringList repassados;
};

TEST(Reiniciador, DecideOQueIniciar) {
    const QString prog = QStringLiteral("/opt/Orvan Vizi/Orvan Vivo");
    const std::vector<CasoReinicio> casos = {
        {"estatistica",
         {prog, "/dados/Minha planilha.Qv3", MarcaDeReinicioEstatistica},
         true,
         {"/dados/Minha planilha.Qv3", MarcaDeReinicioEstatistica}},
        {"nada passa como esta",
         {prog, "nada", MarcaDeReinicioEstatistica},
         true,
         {"nada", MarcaDeReinicioEstatistica}},
        {"gerador",
         {prog, "Nenhum Banco de dados", MarcaDeReinicioGerador},
         true,
         {"Nenhum Banco de dados", MarcaDeReinicioGerador}},
        {"processador", {prog, "Imoveis", MarcaDeReinicioProcessador}, true, {"Imoveis", MarcaDeReinicioProcessador}},
        {"dois argumentos", {prog, MarcaDeReinicioEstatistica}, false, {}},
        {"quatro argumentos", {prog, "a", MarcaDeReinicioEstatistica, "x"}, false, {}},
        {"nenhum argumento", {}, false, {}},
        {"marca com caixa diferente", {prog, "a", MarcaDeReinicioEstatistica.toLower()}, false, {}},
        {"marca desconhecida", {prog, "a", "/Reiniciar"}, false, {}},
        {"segundo argumento vazio nao conta", {prog, "", MarcaDeReinicioEstatistica}, false, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto p = PedidoDeReinicio(c.argumentos);
        ASSERT_EQ(p.has_value(), c.inicia);
        if (!p) continue;
        EXPECT_EQ(p->Programa, prog);
        EXPECT_EQ(p->Argumentos, c.repassados);
    }
}

// The installed restarter, run for real against a stub program that records the arguments it was given.
class ReiniciadorReal : public ::testing::Test {
protected:
    QTemporaryDir dir{QDir::tempPath() + "/com espaco XXXXXX"};
    QString stub, registro, inicios;
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        stub = dir.filePath("Programa com espaco");
        registro = dir.filePath("chamado.txt");
        inicios = dir.filePath("inicios.txt");
        QFile f(stub);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Written aside and renamed, so that the test never reads the first argument without the others.
        // Each start also adds its first argument to a log, so that a start nobody expected is seen whenever
        // it happened.
        f.write(("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + inicios +
                 "'\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + registro + ".parcial' && mv '" + registro +
                 ".parcial' '" + registro + "'\n")
                    .toUtf8());
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    int roda(const QStringList& args) {
        QProcess p;
        p.start(QStringLiteral(ORVAN_REINICIADOR), args);
        if (!p.waitForFinished(10000)) return -1;
        EXPECT_TRUE(p.readAllStandardOutput().isEmpty());
        EXPECT_TRUE(p.readAllStandardError().isEmpty());
        return p.exitCode();
    }
    QByteArray espera() {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 5000) {
            QFile f(registro);
            if (f.exists() && f.size() > 0 && f.open(QIODevice::ReadOnly)) return f.readAll();
            QThread::msleep(20);
        }
        return {};
    }
    // The stub is started detached: it has done its work once no process runs it any more.
    bool esperaStubsTerminarem() {
        QElapsedTimer t;
        t.start();
        const QByteArray caminho = stub.toUtf8();
        while (t.elapsed() < 5000) {
            bool algum = false;
            for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
                QFile c(QStringLiteral("/proc/") + pid + QStringLiteral("/cmdline"));
                if (c.open(QIODevice::ReadOnly) && c.readAll().contains(caminho)) algum = true;
            }
            if (!algum) return true;
            QThread::msleep(20);
        }
        return false;
    }
    QByteArray le(const QString& arquivo) {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(ReiniciadorReal, IniciaOProgramaComArquivoEMarca) {
    EXPECT_EQ(roda({stub, "Minha planilha (recuperado).Qv3", MarcaDeReinicioEstatistica}), 0);
    EXPECT_EQ(espera(), ("Minha planilha (recuperado).Qv3\n" + MarcaDeReinicioEstatistica + "\n").toUtf8());
}

TEST_F(ReiniciadorReal, ArgumentosErradosNaoIniciamNada) {
    EXPECT_EQ(roda({stub, MarcaDeReinicioEstatistica}), 0);
    EXPECT_EQ(roda({stub, "a", "/reiniciarorvanvivo"}), 0);
    EXPECT_EQ(roda({stub, "a", MarcaDeReinicioEstatistica, "b"}), 0);
    // A right call after the wrong ones: once it has been seen and every start of the stub has ended, the log
    // holds every start there was.
    EXPECT_EQ(roda({stub, "certo", MarcaDeReinicioEstatistica}), 0);
    EXPECT_FALSE(espera().isEmpty());
    ASSERT_TRUE(esperaStubsTerminarem());
    EXPECT_EQ(le(inicios), QByteArray("certo\n"));
}

} // namespace

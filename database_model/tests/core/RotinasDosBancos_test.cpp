// Routines both database programs share: the upper case with accents and the lookup of a running program.
#include "database_model/core/RotinasDosBancos.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <unistd.h>

TEST(RotinasDosBancos, MaiusculasAcentuadas) {
    // Every lower-case accented vowel, ç and ñ of the code page take their capitals; ÿ, ý, ß and the letters of
    // other alphabets stay.
    EXPECT_EQ(MaiusculasAcentuadas(QStringLiteral("àáâãä çèéêëìíîï ñòóôõö ùúûü")),
              QStringLiteral("ÀÁÂÃÄ ÇÈÉÊËÌÍÎÏ ÑÒÓÔÕÖ ÙÚÛÜ"));
    EXPECT_EQ(MaiusculasAcentuadas(QStringLiteral("casa ÿý ß ø å æ ð þ ÷ é1")),
              QStringLiteral("CASA ÿý ß ø å æ ð þ ÷ É1"));
    EXPECT_EQ(MaiusculaAcentuada(QChar(0x3B1)), QChar(0x3B1));
}

TEST(RotinasDosBancos, ProcessoDoProgramaPeloCaminhoOuPeloNome) {
    const QString caminho = QCoreApplication::applicationFilePath();
    const QString nome = QFileInfo(caminho).fileName();
    // Other copies of this test binary may run at once: the process found is one of them.
    for (const QString& procurado : {caminho, nome, nome.toUpper()}) {
        SCOPED_TRACE(procurado.toStdString());
        const qint64 pid = ProcessoDoPrograma(procurado);
        ASSERT_NE(pid, 0);
        // A copy found may end before its executable is read: a process still there must be this binary.
        const QString executavel = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
        if (!executavel.isEmpty()) {
            EXPECT_EQ(QFileInfo(executavel).fileName(), nome);
        }
        EXPECT_TRUE(ProgramaEmExecucao(procurado));
    }
    EXPECT_EQ(ProcessoDoPrograma(QStringLiteral("Programa que não existe.exe")), 0);
    EXPECT_EQ(ProcessoDoPrograma(QString()), 0);
    EXPECT_FALSE(ProgramaEmExecucao(QStringLiteral("Programa que não existe.exe")));
}

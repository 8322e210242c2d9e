#include "base/core/Conversoes.h"
#include "platform/texto/Regional.h"
#include "base/ui/Aplicacao.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// Set in the child run: the same test binary started again under the C locale.
const char* const MarcaDoFilho = "ORVAN_TESTE_TRADUCAO_FILHO";

QString legenda(QDialogButtonBox::StandardButton b) {
    QDialogButtonBox caixa(b);
    return caixa.button(b)->text();
}

} // namespace

// The language of the machine is read when the program starts, so the check runs in a child process started
// under LANG=C: Qt's standard buttons and the programs' message captions must still be Portuguese.
TEST(TraducaoDoQt, PortuguesMesmoComLocaleC) {
    if (qEnvironmentVariableIsSet(MarcaDoFilho)) {
        const bool carregou = CarregaTraducaoDoQt();
        const QString linhas = QStringLiteral("carregou=%1\ncancelar=%2\nfechar=%3\ninformacao=%4\nsim=%5\n")
                                   .arg(carregou)
                                   .arg(legenda(QDialogButtonBox::Cancel), legenda(QDialogButtonBox::Close),
                                        TextosPlataforma().TituloInformacao, TextosPlataforma().BotaoSim);
        std::fputs(linhas.toUtf8().constData(), stdout);
        std::fflush(stdout);
        return;
    }
    QProcess filho;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) ambiente.remove(QLatin1String(v));
    ambiente.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    ambiente.insert(QLatin1String(MarcaDoFilho), QStringLiteral("1"));
    filho.setProcessEnvironment(ambiente);
    filho.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=TraducaoDoQt.PortuguesMesmoComLocaleC")});
    ASSERT_TRUE(filho.waitForFinished(60000));
    ASSERT_EQ(filho.exitCode(), 0) << filho.readAllStandardError().toStdString();
    const QString saida = QString::fromUtf8(filho.readAllStandardOutput());
    for (const char* esperado :
         {"carregou=1\n", "cancelar=Cancelar\n", "fechar=Fechar\n", "informacao=Informação\n", "sim= &Sim \n"})
        EXPECT_TRUE(saida.contains(QString::fromUtf8(esperado))) << esperado << "\n" << saida.toStdString();
}

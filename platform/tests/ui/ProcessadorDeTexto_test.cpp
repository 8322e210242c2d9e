// Our RTF against a real word processor: LibreOffice opens what we write, and we read what it writes.
// Skipped where LibreOffice is not installed.
#include "platform/richtext/DocumentoRico.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>
#include <gtest/gtest.h>

#include "platform/tests/core/DocumentoExemplo.h"

namespace {

// soffice answers 0 even when it fails, so the caller checks the file it should have made.
QString converte(const QString& soffice, const QString& perfil, const QString& arquivo, const QString& formato,
                 const QString& pastaSaida) {
    QProcess p;
    p.start(soffice, {"--headless", "--norestore", "-env:UserInstallation=" + QUrl::fromLocalFile(perfil).toString(),
                      "--convert-to", formato, "--outdir", pastaSaida, arquivo});
    if (!p.waitForFinished(180000)) return {};
    const QString saida = QDir(pastaSaida).filePath(QFileInfo(arquivo).completeBaseName() + "." + formato);
    return QFileInfo(saida).size() > 0 ? saida : QString();
}

QString executa(const QString& programa, const QStringList& args) {
    QProcess p;
    p.start(programa, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

TEST(ProcessadorDeTexto, AbreNossoRtfENosLemoOSeu) {
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice ausente";
    // What the other program made is read through these two: without them half the checks could not run, and a
    // test that passes with half its checks would say more than it tested.
    const QString unzip = QStandardPaths::findExecutable("unzip");
    if (unzip.isEmpty()) GTEST_SKIP() << "unzip ausente";
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext ausente";
    QTemporaryDir dir;
    const QString perfil = dir.filePath("perfil");
    QDir().mkpath(dir.filePath("volta"));

    DocumentoRico d;
    MontaDocumentoExemplo(d);
    const QString rtf = dir.filePath("laudo.rtf");
    ASSERT_TRUE(d.gravaArquivo(rtf));

    // what it made of ours
    const QString odt = converte(soffice, perfil, rtf, "odt", dir.path());
    ASSERT_FALSE(odt.isEmpty());
    {
        const QString xml = executa(unzip, {"-p", odt, "content.xml"});
        EXPECT_TRUE(xml.contains(QStringLiteral("Avaliação do imóvel")));
        EXPECT_TRUE(xml.contains(QStringLiteral("ênfase")));
        EXPECT_EQ(xml.count(QStringLiteral("<table:table-row")), 3);
        EXPECT_EQ(xml.count(QStringLiteral("<table:table-cell")), 9);
        EXPECT_TRUE(xml.contains(QStringLiteral("c22")));
        EXPECT_TRUE(xml.contains(QStringLiteral("<draw:image")));
        EXPECT_TRUE(xml.contains(QStringLiteral("text:name=\"LANV~CT\"")));
        const QString estilos = executa(unzip, {"-p", odt, "styles.xml"});
        EXPECT_TRUE(estilos.contains(QStringLiteral("Cabeçalho do laudo")));
    }
    const QString pdf = converte(soffice, perfil, rtf, "pdf", dir.path());
    ASSERT_FALSE(pdf.isEmpty());
    {
        const QString texto = executa(pdftotext, {"-layout", pdf, "-"});
        EXPECT_TRUE(texto.contains(QStringLiteral("Avaliação do imóvel"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("c11")));
        EXPECT_EQ(texto.count(QChar('\f')), 2) << "two pages: the page break holds";
    }

    // what we make of its RTF
    const QString deVolta = converte(soffice, perfil, odt, "rtf", dir.filePath("volta"));
    ASSERT_FALSE(deVolta.isEmpty());
    DocumentoRico lido;
    ASSERT_TRUE(lido.carregaArquivo(deVolta));
    const QString t = lido.corpo()->toPlainText();
    for (const char* trecho : {"Avaliação do imóvel", "Conteúdo com ênfase", "R² = 0,95", "α≥β", "sítio",
                               "Depois da tabela", "primeiro", "Depois da quebra"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(trecho))) << trecho << "\n" << t.toStdString();
    EXPECT_TRUE(lido.cabecalho()->toPlainText().contains(QStringLiteral("Cabeçalho do laudo")));
    QTextTable* tab = nullptr;
    for (QTextFrame* f : lido.corpo()->rootFrame()->childFrames())
        if ((tab = qobject_cast<QTextTable*>(f))) break;
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->rows(), 3);
    EXPECT_EQ(tab->columns(), 3);
    EXPECT_EQ(tab->cellAt(2, 1).firstCursorPosition().block().text(), QStringLiteral("c21"));
    EXPECT_EQ(lido.selecionaMarcador("LANV~CT").selectedText(), QStringLiteral("Conteúdo com ênfase"));
    EXPECT_EQ(lido.imagens().size(), 1);
}

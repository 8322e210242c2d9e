// The file description shown beside the open, save and start dialogs.
#include "spreadsheet/core/TArquivoOrvan.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

void grava(const QString& nome, const QByteArray& dados) {
    QFile f(nome);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(dados);
}

QByteArray r48(long double v) {
    uint8_t b[6];
    ExtendedParaReal48(v, b);
    return QByteArray(reinterpret_cast<char*>(b), 6);
}

// Character format at the first occurrence of a text.
QTextCharFormat formatoDe(QTextDocument& d, const QString& texto) {
    QTextCursor c = d.find(texto);
    return c.charFormat();
}

} // namespace

TEST(PreVisualizacao, TextoPorFormato) {
    QTemporaryDir dir;
    TPlanilhaDoArquivo p;
    p.notas = QStringLiteral("Casas do centro");
    p.resumoCurto = QStringLiteral("Modelo com 3 variáveis");
    TArquivoOrvan a;
    ASSERT_TRUE(a.GravaPlanilha(dir.filePath("a.Qv3"), p));
    p.notas.clear();
    p.resumoCurto.clear();
    p.senhaDeLeitura = QStringLiteral("s");
    ASSERT_TRUE(a.GravaPlanilha(dir.filePath("b.Qv3"), p));
    QByteArray antigo = QByteArray(18, '\0') + AssinaturaDoArquivoAntigo() + QByteArray("Y           ") + r48(1) +
                        r48(1) + QByteArray("X1          ") + QByteArray(12, ' ') + r48(5) + r48(6) +
                        QByteArray(60, ' ') + r48(0) + QByteArray(60, ' ') + r48(0);
    grava(dir.filePath("c.DCR"), antigo);
    grava(dir.filePath("d.csv"), "a;b\r\n1;2\r\n");
    grava(dir.filePath("e.prn"), "texto qualquer");

    struct Caso {
        QString arquivo;
        QString texto;
    } casos[] = {
        {"a.Qv3", QStringLiteral("Arquivo de dados do Orvan Vivo\nNotas para identificar arquivo: Casas do centro\n"
                                 "Resumo técnico : Modelo com 3 variáveis")},
        {"b.Qv3", QStringLiteral("Arquivo de dados do Orvan Vivo\nProtegido por senha\nNotas para identificar arquivo: "
                                 "<em branco>\nResumo técnico : <em branco>")},
        {"c.DCR", QStringLiteral("Arquivo de dados do Orvan 2\nPlanilha de Estatística Descritiva\n\n - 1 elemento na "
                                 "amostra\n - 1 coeficiente de homogeneização.")},
        {"d.csv", QStringLiteral("a;b\n1;2\n")},
        {"e.prn", QStringLiteral("texto qualquer")},
        {"", QString()}, // the folder itself
    };
    for (const auto& c : casos) {
        QTextDocument d;
        d.setPlainText(QStringLiteral("anterior"));
        PreVisualizaArquivo(c.arquivo.isEmpty() ? dir.path() : dir.filePath(c.arquivo), &d);
        EXPECT_EQ(d.toPlainText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')), c.texto)
            << c.arquivo.toStdString();
    }
    QTextDocument d;
    PreVisualizaArquivo(dir.filePath("b.Qv3"), &d);
    QTextCharFormat titulo = formatoDe(d, QStringLiteral("Arquivo de dados"));
    EXPECT_EQ(titulo.foreground().color(), QColor(Qt::blue));
    EXPECT_TRUE(titulo.fontUnderline());
    EXPECT_EQ(titulo.fontWeight(), QFont::Bold);
    EXPECT_EQ(formatoDe(d, QStringLiteral("Notas")).foreground().color(), QColor(Qt::red));
    EXPECT_EQ(formatoDe(d, QStringLiteral("<em branco>")).foreground().color(), QColor(0, 128, 0));
    EXPECT_EQ(d.defaultTextOption().wrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    PreVisualizaArquivo(dir.filePath("d.csv"), &d);
    EXPECT_EQ(d.defaultTextOption().wrapMode(), QTextOption::NoWrap);
    EXPECT_EQ(d.defaultFont().family(), QStringLiteral("Courier New"));
}

// The small rich-text description of a file in the open, save and start dialogs.
#include "spreadsheet/core/TArquivoOrvan.h"
#include "spreadsheet/core/TArquivoOrvan2.h"

#include <QFile>
#include <QFileInfo>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

namespace {

// A text file larger than this is shown by its beginning: the preview must not stall the dialog.
constexpr qint64 MaiorTextoMostrado = 1024 * 1024;

void escreve(QTextCursor& c, const QString& texto, const QColor& cor, bool negrito = false, bool sublinhado = false,
             bool italico = false) {
    QTextCharFormat f;
    f.setFontFamilies({QStringLiteral("Arial")});
    f.setFontPointSize(7);
    f.setForeground(cor);
    f.setFontWeight(negrito ? QFont::Bold : QFont::Normal);
    f.setFontUnderline(sublinhado);
    f.setFontItalic(italico);
    QString t = texto;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    c.insertText(t, f);
}

void quebraDeLinha(QTextDocument* caixa, bool quebra) {
    QTextOption o = caixa->defaultTextOption();
    o.setAlignment(Qt::AlignLeft);
    o.setWrapMode(quebra ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    caixa->setDefaultTextOption(o);
}

bool carregaLinhas(const QString& nome, QTextDocument* caixa, const QString& familia) {
    QFile f(nome);
    if (!f.open(QIODevice::ReadOnly)) return false;
    QByteArray dados = f.read(MaiorTextoMostrado);
    if (dados.isNull() && f.error() != QFileDevice::NoError) return false;
    QTextCursor c(caixa);
    QTextCharFormat formato;
    formato.setFontFamilies({familia});
    formato.setFontPointSize(7);
    QString texto = TextoDoArquivo(dados);
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    c.insertText(texto, formato);
    return true;
}

} // namespace

void PreVisualizaArquivo(const QString& nomeDoArquivo, QTextDocument* caixa) {
    if (!caixa) return;
    caixa->clear();
    QFont fonte(QStringLiteral("Arial"));
    fonte.setPointSize(7);
    caixa->setDefaultFont(fonte);
    quebraDeLinha(caixa, true);
    if (QFileInfo(nomeDoArquivo).isDir()) return;
    const int formato = IdentificaFormatoDoArquivo(nomeDoArquivo);
    QTextCursor c(caixa);
    const QColor azul(Qt::blue), roxo(128, 0, 128), vermelho(Qt::red), preto(Qt::black), verde(0, 128, 0);
    if (formato >= fmtOrvanAtual && formato <= fmtOrvan3) {
        QString titulo = formato == fmtOrvan32  ? QStringLiteral("Arquivo de dados do Orvan 32\r\n")
                         : formato == fmtOrvan3 ? QStringLiteral("Arquivo de dados do Orvan 3\r\n")
                                                : QStringLiteral("Arquivo de dados do Orvan Vivo\r\n");
        escreve(c, titulo, azul, true, true);
        if (formato == fmtOrvanAtualComSenha) escreve(c, QStringLiteral("Protegido por senha\r\n"), roxo, true);
        TArquivoOrvan arquivo;
        arquivo.DefineSilencioso(true);
        const QString notas = arquivo.DescricaoDoArquivo(nomeDoArquivo);
        const QString resumo = arquivo.LeResumoTecnico(nomeDoArquivo);
        escreve(c, QStringLiteral("Notas para identificar arquivo: "), vermelho, true);
        if (notas.isEmpty())
            escreve(c, QStringLiteral("<em branco>"), verde);
        else
            escreve(c, notas, preto);
        escreve(c, QStringLiteral("\r\n"), preto);
        escreve(c, QStringLiteral("Resumo técnico : "), vermelho, true);
        if (resumo.isEmpty())
            escreve(c, QStringLiteral("<em branco>"), verde);
        else
            escreve(c, resumo, preto);
        if (arquivo.ErroES() != 0) escreve(c, QStringLiteral("\r\n"), preto);
    } else if (formato == fmtOrvan2) {
        escreve(c, QStringLiteral("Arquivo de dados do Orvan 2\r\n"), azul, true, true, true);
        TArquivoOrvan2 arquivo;
        escreve(c, arquivo.DescricaoDoArquivo(nomeDoArquivo), preto);
    } else if (formato == fmtTexto || formato == fmtCSV || formato == fmtDesconhecido) {
        quebraDeLinha(caixa, false);
        const QString familia = formato == fmtDesconhecido ? QStringLiteral("Arial") : QStringLiteral("Courier New");
        if (formato != fmtDesconhecido) {
            QFont courier(familia);
            courier.setPointSize(7);
            caixa->setDefaultFont(courier);
        }
        if (!carregaLinhas(nomeDoArquivo, caixa, familia)) escreve(c, QStringLiteral("\r\n"), preto);
    }
}

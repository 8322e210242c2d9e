#include "statistics_app/core/ExportacaoDaAmostra.h"

#include "platform/arquivos/Arquivos.h"
#include "platform/texto/Windows1252.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <QFileInfo>

QString NomeDaExportacao(const QString& Nome, QChar& Separador) {
    const QFileInfo f(Nome);
    const bool csv = f.suffix().compare(QStringLiteral("csv"), Qt::CaseInsensitive) == 0;
    Separador = csv ? QChar(';') : QChar('\t');
    const QString semExtensao = f.suffix().isEmpty() ? Nome : Nome.left(Nome.size() - f.suffix().size() - 1);
    return semExtensao + (csv ? QStringLiteral(".CSV") : QStringLiteral(".TXT"));
}

namespace {
QString campo(const QString& texto, QChar separador) {
    if (!texto.contains(separador) && !texto.contains('"') && !texto.contains('\r') && !texto.contains('\n'))
        return texto;
    QString t = texto;
    t.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return '"' + t + '"';
}
} // namespace

QByteArray TextoDaAmostra(TGridOrvanDados& Grade, QChar Separador) {
    const int colunas = Grade.UltimaColunaUsada();
    const int linhas = Grade.UltimaLinhaUsada();
    QString texto;
    for (int row = 0; row <= linhas; ++row) {
        for (int col = 1; col <= colunas; ++col) {
            texto += campo(Grade.Celula(col, row), Separador);
            if (col < colunas) texto += Separador;
        }
        texto += QStringLiteral("\r\n");
    }
    return ParaWindows1252(texto);
}

bool ExportaAmostra(TGridOrvanDados& Grade, const QString& Nome, QString* NomeGravado) {
    QChar separador;
    const QString nome = NomeDaExportacao(Nome, separador);
    if (NomeGravado) *NomeGravado = nome;
    return GravaArquivoInteiro(nome, TextoDaAmostra(Grade, separador));
}

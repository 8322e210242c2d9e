#pragma once
// The rich questions of the generator's main window: paragraphs of plain text made rich text, the first one
// bold when it is a heading, the "[xx_CAMPO_xx]" marks kept for the fields.
#include <QList>
#include <QString>
#include <QStringList>

QString TextoRicoQLM(const QStringList& paragrafos, bool cabecalhoNegrito);
int PerguntaQLM(const QString& titulo, const QStringList& paragrafos, bool cabecalho, int largura, int icone,
                const QStringList& legendas, int padrao, const QList<int>& resultados, const QStringList& campos);

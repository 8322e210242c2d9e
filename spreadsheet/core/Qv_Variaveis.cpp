#include "spreadsheet/core/Qv_Variaveis.h"

long double TVariavel::ValorDaOpcao(const QString& texto) const {
    for (const auto& item : Opcoes)
        if (item.Texto == texto) return item.Valor;
    return 0;
}

bool TVariavel::ExisteOpcao(const QString& texto) const {
    for (const auto& item : Opcoes)
        if (item.Texto == texto) return true;
    return false;
}

QString TabelaDicotomicaParaTexto(const tTabelaDeOpcoes& tabela) {
    const QString a = tabela.size() > 0 ? tabela[0].Texto : QString();
    const QString b = tabela.size() > 1 ? tabela[1].Texto : QString();
    return (a + QLatin1Char('|') + b).left(255);
}

tTabelaDeOpcoes TextoParaTabelaDicotomica(const QString& texto) {
    tTabelaDeOpcoes t(2);
    const qsizetype p = texto.indexOf(QLatin1Char('|'));
    if (p >= 0) {
        t[0].Texto = texto.left(p);
        t[1].Texto = texto.mid(p + 1);
    } else {
        t[0].Texto = texto;
        t[1].Texto = QStringLiteral("Não ") + texto;
    }
    t[0].Valor = 1.0L;
    t[1].Valor = 0.0L;
    return t;
}

QString LimpaNomeParaGravacao(const QString& texto) {
    QString r = texto;
    for (QChar& c : r) {
        const char16_t u = c.unicode();
        if (u < 32)
            c = QChar(0x00B7);
        else if (u == u'[')
            c = QLatin1Char('{');
        else if (u == u']')
            c = QLatin1Char('}');
        else if (u == 168 || u == 172) // the superscript markup characters
            c = QChar(175);
    }
    return r;
}

QString TrocaCaracteresDeControle(const QString& texto) {
    QString r = texto;
    for (QChar& c : r)
        if (c.unicode() < 32) c = QLatin1Char('_');
    return r;
}

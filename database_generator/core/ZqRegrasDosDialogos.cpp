/*
 * Turns what is typed or chosen in the dialogs into values the program can keep, without touching
 * any window. The functions are independent of each other and hold no state. Text that is no
 * acceptable number gives 0 or the factory value instead of an error, so a caller has to test for
 * that result; the equation functions share the length limit of the panels.
 */
#include "database_generator/core/ZqRegrasDosDialogos.h"

#include "database_generator/core/ZqNomesDosCampos.h"
#include "database_model/core/ZqTextoEstrutura.h"

#include <QSet>
#include <algorithm>

QString TrocaColchetesPorChaves(const QString& nome) {
    QString r = nome;
    r.replace(QLatin1Char('['), QLatin1Char('{'));
    r.replace(QLatin1Char(']'), QLatin1Char('}'));
    return r;
}

bool HaNomesRepetidos(const QStringList& linhas) {
    QSet<QString> vistas;
    for (const QString& l : linhas) {
        // Empty lines take part as well: two of them are already a repetition.
        if (vistas.contains(l)) return true;
        vistas.insert(l);
    }
    return false;
}

int TamanhoDeTextoAceito(const QString& texto) {
    bool ok = false;
    // Blanks around the number are accepted; an empty text or "12a" fails the conversion and gives
    // 0.
    const int n = texto.trimmed().toInt(&ok);
    return ok && n >= TamanhoMinimoDoTexto && n <= TamanhoMaximoDoTexto ? n : 0;
}

QString InsereNaEquacao(const QString& equacao, int& caret, const QString& texto) {
    const QString base = equacao.left(TamanhoMaximoDaEquacao);
    // A caret outside the text is brought to its nearest end, so the insertion point is valid even
    // after the equation was cut.
    const int p = std::clamp(caret, 0, static_cast<int>(base.size()));
    const QString r = (base.left(p) + texto + base.mid(p)).left(TamanhoMaximoDaEquacao);
    // The cut takes characters from the end, which may include the inserted ones: 10 characters
    // added at the end of an equation of 250 leave 255, and the caret stops at 255 instead of 260.
    caret = std::min(p + static_cast<int>(texto.size()), static_cast<int>(r.size()));
    return r;
}

QString EquacaoParaGravar(const QString& texto) {
    QString r = texto;
    // The pair goes first so that it leaves one blank; replaced separately, CR and LF would leave
    // two.
    r.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar quebra : {QChar(u'\r'), QChar(u'\n'), QChar(QChar::ParagraphSeparator), QChar(QChar::LineSeparator)})
        r.replace(quebra, QLatin1Char(' '));
    return r.left(TamanhoMaximoDaEquacao);
}

bool TipoDeGrupoDigitado(int tipo) {
    return tipo == tpGrupoInteiro || tipo == tpGrupoReal || tipo == tpGrupoTexto || tipo == tpGrupoData ||
           tipo == tpIndexado;
}

TPaginaDeAspecto PaginaDoTipo(int tipo) {
    switch (tipo) {
    case tpBotaoExclusivo: return paSelecaoUnica;
    case tpGrupoSelecao: return paSelecaoMultipla;
    case tpComentario: return paComentario;
    default: return paCampoDigitacao;
    }
}

TBotaoDoTipo BotaoAplicarAoTipo(int tipo) {
    switch (tipo) {
    case tpInteiro: return {QStringLiteral("valor inteiro"), 150};
    case tpReal: return {QStringLiteral("valor real"), 140};
    case tpTexto: return {QStringLiteral("texto"), 125};
    case tpMemo: return {QStringLiteral("memorando"), 135};
    case tpData: return {QStringLiteral("valor data"), 140};
    case tpEquacao: return {QStringLiteral("equação"), 135};
    case tpLista: return {QStringLiteral("seleção de valor"), 165};
    case tpBotaoExclusivo: return {QStringLiteral("seleção de opções"), 165};
    case tpComentario: return {QStringLiteral("comentário"), 135};
    case tpGrupoInteiro: return {QStringLiteral("múltiplos val. inteiros"), 180};
    case tpGrupoReal: return {QStringLiteral("múltiplos valores reais"), 180};
    case tpGrupoTexto: return {QStringLiteral("múltiplos textos"), 150};
    case tpGrupoData: return {QStringLiteral("múltiplas datas"), 155};
    case tpGrupoSelecao: return {QStringLiteral("múltiplas seleções"), 165};
    default: return {QStringLiteral("deste mesmo tipo"), 190};
    }
}

int ValorDoEditOuFabrica(const QString& texto, int deFabrica) {
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    // No range is checked: "-3" gives -3, and only text that is no whole number gives the factory
    // value.
    return ok ? n : deFabrica;
}

int TamanhoDeFonteAceito(const QString& texto) {
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok && n >= 1 && n <= 255 ? n : 0;
}

QString CampoOuGrupo(bool selecionado, bool ehItem, int tipoDoPainel) {
    if (!selecionado) return QStringLiteral(">>");
    // Tested before the kind, since an item lies in a group's panel and would otherwise be
    // reported as a group.
    if (ehItem) return QStringLiteral("( CAMPO )");
    switch (tipoDoPainel) {
    case tpInteiro:
    case tpReal:
    case tpEquacao:
    case tpLista:
    case tpBotaoExclusivo: return QStringLiteral("( CAMPO )");
    default: return QStringLiteral("( GRUPO )");
    }
}

/*
 * Builds the question shown when a cell of the sample is blank, zero or invalid. The two Pergunta
 * functions choose a title, a list of answers and a text number from the mode and the role of the
 * column; monta turns these into a tPerguntaSistema with the help of botao and texto.
 * PedidoDaPergunta then converts that question into a message request with RTF text and parallel
 * button lists. Nothing is displayed or changed here: the chosen answer is only represented by the
 * result code each button carries.
 */
#include "regression/core/GradeSistema.h"

#include "base/core/QvBase.h"
#include "base/core/Servicos.h"
#include "platform/richtext/Rtf.h"

namespace {

// Gives the caption, result code and glyph number of one answer. The glyph numbers refer to the
// gpBotoes set that PedidoDaPergunta names, so the two must be changed together.
tBotaoPergunta botao(int resultado, bool fator = false) {
    switch (resultado) {
    case rpCorrigirCelula: return {QStringLiteral("Corrigir célula"), resultado, 23};
    case rpRetirarLinha: return {QStringLiteral("Retirar linha e processar"), resultado, 28};
    case rpRetirarLinhasComZero: return {QStringLiteral("Retirar todas as linhas com zero e processar"), resultado, 31};
    // Only the caption depends on fator; the result code is the same, so whoever handles the
    // answer need not tell a factor from a variable.
    case rpRetirarVariavel:
        return {fator ? QStringLiteral("Retirar fator e processar") : QStringLiteral("Retirar variável e processar"),
                resultado, 27};
    case rpIgnorarVazias: return {QStringLiteral("Ignorar células vazias"), resultado, 29};
    case rpProcessarComoEsta: return {QStringLiteral("Processar como está"), resultado, 26};
    // A code without a case of its own becomes a Cancel button that returns rpCancelar, not the
    // code passed in.
    default: return {QStringLiteral("Cancelar"), rpCancelar, 21};
    }
}

// Closing paragraph of every text below. It is built at program start, so texto must not be called
// from the initialiser of a global in another source file.
const QString O_QUE = QStringLiteral("O que deseja fazer?");

// Returns the paragraphs of one message. Each text holds the field marker twice, first for the row
// and then for the variable or factor, so the Campos given to PedidoDaPergunta have to come in
// that order. The numbers are only keys shared with the two Pergunta functions; their sequence has
// no meaning.
QStringList texto(int n) {
    switch (n) {
    case 1:
        return {
            QStringLiteral("O valor da linha [xx_CAMPO_xx] da variável [[xx_CAMPO_xx] ] está em branco (sem dados).  "
                           "Durante os cálculos, o Orvan Vivo considera células em branco como valor 0 (zero)."),
            QStringLiteral("Esta é a variável dependente e normalmente, não faz sentido que a variável dependente "
                           "assuma valor zero, além de impossibilitar transformações logarítmicas ou inversas para "
                           "esta variável."),
            QStringLiteral("É recomendável corrigir o valor da célula ou desconsiderar a linha antes de processar os "
                           "dados."),
            O_QUE};
    case 2:
        return {
            QStringLiteral("O valor da linha [xx_CAMPO_xx] da variável [[xx_CAMPO_xx] ] está com valor zero."),
            QStringLiteral("Normalmente, não faz sentido que a variável dependente assuma valor zero, além de "
                           "impossibilitar transformações logarítmicas ou inversas para esta variável."),
            QStringLiteral("É recomendável corrigir o valor da célula ou desconsiderar a linha antes de processar os "
                           "dados."),
            O_QUE};
    // Unlike the texts for the dependent variable, this one also suggests marking the variable as
    // not used, which matches the extra rpRetirarVariavel button its question offers.
    case 3:
        return {
            QStringLiteral("A célula da linha [xx_CAMPO_xx], da variável [[xx_CAMPO_xx]] está em branco (sem dados)."),
            QStringLiteral("O Orvan Vivo considera células em branco como valor 0 (zero).  Pode ser que o valor zero "
                           "não faça sentido nesta variável além de impossibilitar transformações logarítmicas ou "
                           "inversas para esta variável."),
            QStringLiteral("É recomendável corrigir o valor da célula, desconsiderar a linha ou colocar a variável "
                           "como não usada."),
            O_QUE};
    case 4:
        return {
            QStringLiteral("O valor da linha [xx_CAMPO_xx] da variável [[xx_CAMPO_xx] ] está em branco (sem dados)."),
            QStringLiteral("Durante os cálculos, o Orvan Vivo considera células em branco como valor 0 (zero)."),
            QStringLiteral("Esta variável é o valor a avaliar.  Normalmente, não faz sentido que o valor a avaliar "
                           "assuma valor zero em uma avaliação."),
            QStringLiteral("É recomendável corrigir o valor da célula ou desconsiderar a linha antes de processar os "
                           "dados."),
            O_QUE};
    case 12:
        // A cell that holds a text reading zero ("0,00") is not blank: it is told as zero, as for the dependent.
        return {
            QStringLiteral("O valor da linha [xx_CAMPO_xx] da variável [[xx_CAMPO_xx] ] está com valor zero."),
            QStringLiteral("Esta variável é o valor a avaliar.  Normalmente, não faz sentido que o valor a avaliar "
                           "assuma valor zero em uma avaliação."),
            QStringLiteral("É recomendável corrigir o valor da célula ou desconsiderar a linha antes de processar os "
                           "dados."),
            O_QUE};
    // Goes with the buttons built with fator true, whose removal caption speaks of a factor.
    case 5:
        return {
            QStringLiteral("O valor da linha [xx_CAMPO_xx] da variável [[xx_CAMPO_xx]] está em branco (sem dados)."),
            QStringLiteral("Durante os cálculos, o Orvan Vivo considera células em branco como valor 0 (zero)."),
            QStringLiteral("Este é um fator de homogeneização.  Normalmente, não faz sentido que fatores de "
                           "homogeneização assumam valor zero, porque isso fará com que o valor homogeneizado seja "
                           "zero (o que, normalmente, não faz sentido em uma avaliação)."),
            QStringLiteral("É recomendável corrigir o valor da célula, desconsiderar a linha ou colocar o fator como "
                           "não usado."),
            O_QUE};
    case 6:
        return {QStringLiteral("O valor da linha [xx_CAMPO_xx] da variável [[xx_CAMPO_xx] ] está com valor zero."),
                QStringLiteral("Normalmente, não faz sentido em uma avaliação."),
                QStringLiteral("É recomendável corrigir o valor da célula ou desconsiderar a linha."), O_QUE};
    case 7:
        return {
            QStringLiteral("O valor da linha [xx_CAMPO_xx] da variável [[xx_CAMPO_xx] ] é inválido."),
            QStringLiteral("Esta é a variável dependente.  Este valor inválido fará com que todos os modelos que usam "
                           "esta variável sejam matematicamente inválidos ou estatisticamente incorretos."),
            QStringLiteral("É recomendável corrigir o valor da célula ou desconsiderar a linha antes de processar os "
                           "dados."),
            O_QUE};
    case 8:
        return {QStringLiteral("O valor da linha [xx_CAMPO_xx] da variável [[xx_CAMPO_xx]] é inválido e fará com que "
                               "todos os modelos que usarem esta variável sejam matematicamente inválidos ou "
                               "estatisticamente incorretos."),
                QStringLiteral("É recomendável corrigir o valor da célula, desconsiderar a linha ou colocar a variável "
                               "como não usada."),
                O_QUE};
    case 9:
        return {QStringLiteral("O valor da linha [xx_CAMPO_xx] da variável [[xx_CAMPO_xx] ] é inválido."),
                QStringLiteral("Esta é a variável a avaliar.  Este valor inválido fará com que os valores calculados "
                               "sejam matematicamente inválidos ou estatisticamente incorretos."),
                QStringLiteral("Recomenda-se corrigir o valor da célula ou desconsiderar a linha antes de processar os "
                               "dados."),
                O_QUE};
    case 10:
        return {
            QStringLiteral("O valor da linha [xx_CAMPO_xx] do fator de homogeneização [[xx_CAMPO_xx]] é inválido e "
                           "fará com que todos os cálculos que usarem este fator sejam matematicamente inválidos ou "
                           "estatisticamente incorretos."),
            QStringLiteral("É recomendável corrigir o valor da célula, desconsiderar a linha ou colocar o fator como "
                           "não usado."),
            O_QUE};
    // Text 11, for an ordinary variable in descriptive mode, comes from here, as does any number
    // without a case; a mistyped number therefore shows this message instead of failing.
    default:
        return {QStringLiteral("O valor da linha [xx_CAMPO_xx] da variável [[xx_CAMPO_xx]] é inválido e fará com que "
                               "todos os cálculos que usarem esta variável sejam matematicamente inválidos ou "
                               "estatisticamente incorretos."),
                QStringLiteral("É recomendável corrigir o valor da célula ou desconsiderar a linha."), O_QUE};
    }
}

// Assembles a question; the buttons keep the order of the list. dependente picks only the image
// and fator only the removal caption, so the caller must pass a text number that agrees with both.
tPerguntaSistema monta(const QString& titulo, std::initializer_list<int> botoes, int numeroTexto, bool dependente,
                       bool fator) {
    tPerguntaSistema p;
    p.Titulo = titulo;
    for (int b : botoes) p.Botoes.append(botao(b, fator));
    p.Paragrafos = texto(numeroTexto);
    p.Imagem = dependente ? QStringLiteral("ImgCelDepInvalida") : QStringLiteral("ImgCelInvalida");
    return p;
}

} // namespace

// Chooses the question for a cell that is blank or, when comTexto is set, holds a text reading
// zero. comTexto counts only for the dependent column; with any other column the blank-cell
// question is used. For example, descriptive mode with dependente and comTexto true gives text 12,
// the buttons with glyphs 23, 28, 31, 26 and 21, and the image ImgCelDepInvalida.
tPerguntaSistema PerguntaCelulaVazia(int modo, bool dependente, bool fator, bool comTexto) {
    // One-letter names keep the button lists below short enough to compare at a glance.
    const int c = rpCorrigirCelula, l = rpRetirarLinha, z = rpRetirarLinhasComZero, v = rpRetirarVariavel,
              i = rpIgnorarVazias, p = rpProcessarComoEsta, x = rpCancelar;
    // Outside descriptive mode fator is not looked at: every column other than the dependent one
    // is treated as an independent variable.
    if (modo != ModalidadeDescritiva) {
        // Must come before the plain dependente test, which would otherwise catch this case too.
        // The answer about blank cells gives way to the one that removes all rows with zero.
        if (dependente && comTexto)
            return monta(QStringLiteral(" Célula da variável dependente com valor zero"), {c, l, z, p, x}, 2, true,
                         false);
        if (dependente)
            return monta(QStringLiteral(" Célula da variável dependente em branco "), {c, l, i, p, x}, 1, true, false);
        return monta(QStringLiteral(" Célula da variável independente em branco "), {c, l, v, i, p, x}, 3, false,
                     false);
    }
    if (dependente && comTexto)
        return monta(QStringLiteral(" Célula do valor a avaliar com valor zero "), {c, l, z, p, x}, 12, true, false);
    // The dependent column is never offered for removal, here or in the other questions; only its
    // rows can be taken out.
    if (dependente)
        return monta(QStringLiteral(" Célula do valor a avaliar em branco "), {c, l, i, p, x}, 4, true, false);
    // Reached only when dependente is false, so a column flagged as both is asked about as the
    // dependent one.
    if (fator)
        return monta(QStringLiteral(" Célula de fator de homogeneização em branco "), {c, l, v, i, p, x}, 5, false,
                     true);
    return monta(QStringLiteral(" Célula da variável em branco "), {c, l, v, i, p, x}, 6, false, false);
}

// Same choice for a cell whose value is invalid. Neither rpIgnorarVazias nor
// rpRetirarLinhasComZero appears, as those answers concern blank and zero cells.
tPerguntaSistema PerguntaCelulaInvalida(int modo, bool dependente, bool fator) {
    const int c = rpCorrigirCelula, l = rpRetirarLinha, v = rpRetirarVariavel, p = rpProcessarComoEsta, x = rpCancelar;
    if (modo != ModalidadeDescritiva) {
        if (dependente)
            return monta(QStringLiteral(" Célula da variável dependente inválida "), {c, l, p, x}, 7, true, false);
        return monta(QStringLiteral(" Célula da variável independente inválida "), {c, l, v, p, x}, 8, false, false);
    }
    if (dependente) return monta(QStringLiteral(" Célula do valor a avaliar inválida "), {c, l, p, x}, 9, true, false);
    if (fator)
        return monta(QStringLiteral(" Célula de fator de homogeneização inválida "), {c, l, v, p, x}, 10, false, true);
    return monta(QStringLiteral(" Célula da variável inválida "), {c, l, v, p, x}, 11, false, false);
}

// Turns a question into the request for the message dialog. Campos is handed on untouched together
// with the text, which still contains its markers at this point.
tPedidoMensagem PedidoDaPergunta(const tPerguntaSistema& Pergunta, const QStringList& Campos) {
    QByteArray rtf = "{\\rtf1\\ansi ";
    for (qsizetype i = 0; i < Pergunta.Paragrafos.size(); ++i) {
        // Two paragraph marks leave an empty line between paragraphs. The final space ends the
        // control word; without it "\par" and a following "O valor" would run together as "\parO".
        if (i > 0) rtf += "\\par\\par ";
        // Escaped piece by piece, because escaping the finished string would also destroy the RTF
        // control words around the text.
        rtf += EscapaTextoRtf(Pergunta.Paragrafos[i]);
    }
    rtf += "\\par}";
    // Parallel lists: entry i of each belongs to the same button, so all three must be filled in
    // the same pass.
    QStringList legendas;
    QList<int> resultados, glifos;
    for (const tBotaoPergunta& b : Pergunta.Botoes) {
        legendas << b.Legenda;
        resultados << b.Resultado;
        glifos << b.Glifo;
    }
    tPedidoMensagem p = PedidoMensagemFormatada(Pergunta.Titulo, QString::fromLatin1(rtf), Pergunta.Largura, -1,
                                                legendas, 0, resultados, true, Campos);
    // These fields are set after the call because it returns a complete new request; they add the
    // program's own image and button glyphs to it.
    p.Rotina = QStringLiteral("MensagemFormatadaComCamposEImagem");
    p.FiguraDoPrograma = Pergunta.Imagem;
    p.TemFigura = true;
    p.GlifosDoPrograma = gpBotoes;
    p.Imagens = glifos;
    return p;
}

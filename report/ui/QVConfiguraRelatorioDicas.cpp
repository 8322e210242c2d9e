// The help texts of the report configuration's controls, set once when the form is made. The status bar shows
// each one as the mouse passes over its control.
#include "report/ui/QVConfiguraRelatorio.h"
#include "report/ui/QVConfiguraRelatorioPagina.h"
#include "report/ui/QVConfiguraRelatorioArquivos.h"
#include "report/ui/QVConfiguraRelatorioItens.h"
#include "report/ui/QVConfiguraRelatorioOpcoes.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

namespace {

// Gives the form's controls their help texts: defineDicas writes those of the text commands and of
// the measure labels itself, then has the paper, template, item and options parts write their own.
// The hints of plain widgets go through dica, which stores one text in two shapes: the tool tip
// keeps its line breaks and margins, while the status tip becomes one line. The status tip then
// reaches the form as an event, and the form's eventFilter shows it in PainelDica. The controls
// must exist before defineDicas runs, since their pointers are used without a check.
void dica(QWidget* w, const QString& texto) {
    w->setToolTip(texto);
    w->setStatusTip(QString(texto).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).simplified());
}

const QString nl = QStringLiteral("\r\n");

} // namespace

// Runs after criaComandosDeTexto has made the actions and labels, and after the page objects
// exist. The form becomes its own event filter here because a status tip event that no widget
// handles travels up the parents to the window; eventFilter catches it there, and without this
// line the hint panel would stay empty.
void TFormConfiguraRelatorio::defineDicas() {
    installEventFilter(this);
    papel_->DefineDicas();
    modelos_->DefineDicas();

    // The texts are narrow literals holding accented letters, so the loop below must read them as
    // UTF-8. The 1 mm and 0,1 mm steps are written out by hand: a command whose step changes needs
    // its sentence changed here too. The double spaces at the ends of the lines give the tool tip
    // a margin.
    const std::pair<tComandoDeTexto, const char*> comandos[] = {
        {tComandoDeTexto::ActInsereFigura,
         "Permite inserir uma imagem no corpo do texto.\r\nAs imagens podem ser .BMP ou .JPG"},
        {tComandoDeTexto::ActRemoveEspacamentoAntes,
         "  Elimina o espaçamento antes do parágrafo atual  \r\n  (mas não elimina o espaço depois do parágrafo "
         "anterior)  "},
        {tComandoDeTexto::ActMaisEspacoAntes,
         "  Aumenta em 1 mm o espaço antes do parágrafo  \r\n  Se tecla <CTRL> estiver pressionada, aumenta 0,1 mm "
         "antes do parágrafo (ajuste fino)  "},
        {tComandoDeTexto::ActMenosEspacoAntes,
         "  Diminui em 1 mm o espaço antes do parágrafo  \r\n  Se tecla <CTRL> estiver pressionada, diminui 0,1 mm "
         "antes do parágrafo (ajuste fino)  "},
        {tComandoDeTexto::ActRemoveEspacamentoDepois,
         "  Elimina o espaçamento depois do parágrafo atual  \r\n  (mas não elimina o espaço antes do próximo "
         "parágrafo)  "},
        {tComandoDeTexto::ActMaisEspacoDepois,
         "  Aumenta em 1 mm o espaço depois do parágrafo  \r\n  Se tecla <CTRL> estiver pressionada, aumenta 0,1 mm "
         "depois do parágrafo (ajuste fino)  "},
        {tComandoDeTexto::ActMenosEspacoDepois,
         "  Reduz em 1 mm o espaço depois do parágrafo  \r\n  Se tecla <CTRL> estiver pressionada, reduz 0,1 mm "
         "depois do parágrafo (ajuste fino)  "},
        {tComandoDeTexto::ActAumentaEntrelinha,
         "  Aumenta em 1 mm espaço entre linhas  \r\n  Se tecla <CTRL> estiver pressionada, aumenta em 0,1 mm "
         "espaço entre linhas (ajuste fino)  "},
        {tComandoDeTexto::ActReduzEntrelinha,
         "  Reduz em 1 mm espaço entre linhas  \r\n  Se tecla <CTRL> estiver pressionada, reduz em 0,1 mm espaço "
         "entre linhas (ajuste fino)  "},
        {tComandoDeTexto::ActEliminaRecuos,
         "  Elimina todos os recuos do parágrafo atual (à direita, à esquerda e o recuo da 1ª linha)  "},
        {tComandoDeTexto::ActAumentaRecuoParagrafo,
         "  Aumenta recuo esquerdo em 1 mm em todas as linhas do parágrafo  \r\n  Se tecla <CTRL> estiver "
         "pressionada, aumenta recuo em 0,1 mm à esquerda do parágrafo (ajuste fino)  "},
        {tComandoDeTexto::ActReduzRecuoParagrafo,
         "  Reduz recuo esquerdo em 1 mm em todas as linhas do parágrafo  \r\n  Se tecla <CTRL> estiver "
         "pressionada, reduz recuo em 0,1 mm à esquerda do parágrafo (ajuste fino)  "},
        {tComandoDeTexto::ActMaisRecuoPrimeiraLinha,
         "  Aumenta em 1 mm o recuo esquerdo da primeira linha do parágrafo  \r\n  Se tecla <CTRL> estiver "
         "pressionada, aumenta em 0,1 mm o recuo à esquerda da primeira linha do parágrafo (ajuste fino)  "},
        {tComandoDeTexto::ActMenosRecuoPrimeiraLinha,
         "  Reduz em 1 mm o recuo esquerdo da primeira linha do parágrafo  \r\n  Se tecla <CTRL> estiver "
         "pressionada, reduz em 0,1 mm o recuo à esquerda da primeira linha do parágrafo (ajuste fino)  "},
        {tComandoDeTexto::ActMaisRecuoDireito,
         "  Aumenta recuo direito em 1 mm em todas as linhas do parágrafo  \r\n  Se tecla <CTRL> estiver "
         "pressionada, aumenta recuo em 0,1 mm à direita do parágrafo (ajuste fino)  "},
        {tComandoDeTexto::ActMenosRecuoDireito,
         "  Reduz recuo direito em 1 mm em todas as linhas do parágrafo  \r\n  Se tecla <CTRL> estiver "
         "pressionada, reduz recuo em 0,1 mm à direita do parágrafo (ajuste fino)  "},
    };
    // Actions get a tool tip only and do not pass through dica, so the margin spaces and line
    // breaks stay as typed and no status tip is set from these texts. Each listed command must
    // already have its action, because the result of Comando is used at once.
    for (auto [nome, texto] : comandos) Comando(nome)->setToolTip(QString::fromUtf8(texto));

    const QString antes =
        QStringLiteral(" Este é o espaçamento antes do parágrafo atual \r\n <Clique> do mouse para alterar ");
    const QString depois =
        QStringLiteral(" Este é o espaçamento depois do parágrafo atual \r\n <Clique> do mouse para alterar ");
    const QString entre =
        QStringLiteral(" Este é o espaço entre linhas dentro do parágrafo atual \r\n <Clique> do mouse para alterar ");
    const QString recuos =
        QStringLiteral(" Estes são os recuos do parágrafo atual \r\n <Clique> do mouse para alterar ");
    // The name label and its value label share one text, so the hint is the same whichever half of
    // the pair the mouse is over. The indents do this for seven labels: the heading, three side
    // names and three values.
    for (QLabel* l : {LabelNomeAntesparagrafo, LabelEspacoAntes}) dica(l, antes);
    for (QLabel* l : {LabelNomeEspacoDepois, LabelEspacoDepois}) dica(l, depois);
    for (QLabel* l : {LabelNomeEntrelinhas, LabelEntreLinhas}) dica(l, entre);
    for (QLabel* l : {LabelNomeRecuo, LabelRE, LabelRecEsqu, LabelRPL, LabelRec1aLinha, LabelRD, LabelRecDir})
        dica(l, recuos);

    // These two pages, like the two parts called at the start, hold their controls in their own c_
    // and so write their hints themselves; a new control there gets its text in that part's
    // DefineDicas.
    paginaItens_->DefineDicas();
    opcoes_->DefineDicas();
}

void tPaginaPapel::DefineDicas() {
    // Each entry of Margens() carries a pointer to the member that holds its edit box, applied to
    // c_ here, together with its hint in UTF-8. A margin added to that table therefore gets its
    // hint with no change in this loop.
    for (const tMargem& m : Margens()) dica(c_.*m.Edit, QString::fromUtf8(m.Dica));
}

void tComandosDeModelo::DefineDicas() {
    // These are captions, not hints: setText changes what the command itself reads, and the line
    // break splits that caption in two.
    c_.ActGravaCabecalho->setText(QStringLiteral("Gravar cabeçalho como\r\nmodelo para uso futuro"));
    c_.ActGravaRodape->setText(QStringLiteral("Gravar rodapé como um\r\nmodelo para uso futuro"));
}

void tPaginaItens::DefineDicas() {
    // Captions again. The runs of spaces pad the two lines to a similar width and are not to be
    // trimmed. F4 is only written in the caption; setting this text does not bind the key.
    c_.BotaoRestauraNome->setText(QStringLiteral("Restaurar           F4 \r\ntítulo original           "));
    c_.BotaoOrdemPadrao->setText(QStringLiteral("Colocar itens na       \r\nordem padrão do Orvan"));
    // The hints from here on start with a line break and most end with one, which leaves an empty
    // line above and below in the tool tip. In the status tip simplified() drops them and folds
    // inner runs: "relatório. \r\n Funciona" becomes "relatório. Funciona".
    dica(c_.EditFiltro,
         QStringLiteral("\r\n Permite que se informe uma palavra ou expressão para que a lista de itens de "
                        "relatório seja preenchida apenas \r\n com itens que tenham a expressão no seu "
                        "título.  \r\n"));
    dica(c_.SBAplicarFiltro,
         QStringLiteral("\r\n Aplica o filtro de itens de relatório, deixando na lista de itens apenas aqueles que "
                        "têm no título \r\n a palavra ou expressão informada ao lado. Demais itens ficarão ocultos "
                        "na lista. \r\n"));
    dica(c_.CBOcultarNaoUsadas,
         QStringLiteral("\r\n Quando marcada, a lista mostra apenas os itens selecionados para o relatório. \r\n "
                        "Funciona em conjunto com o filtro e não inclui nem retira itens do relatório. \r\n"));
    dica(c_.CBMostrarApensaNormatizadas,
         QStringLiteral("\r\n Quando marcada, a lista mostra apenas os itens expressamente citados na norma em uso "
                        "\r\n (os marcados com o símbolo da norma na coluna do tipo). Cada norma tem seu próprio "
                        "conjunto \r\n de itens citados. Funciona em conjunto com o filtro. \r\n"));
}

void tPaginaOpcoesGerais::DefineDicas() {
    dica(c_.CBNewItemNewPage,
         QStringLiteral("\r\n Quando esta opção estiver marcada, todos os itens do relatório serão colocados "
                        "iniciando uma página. \r\n Isso pode fazer com que sobrem espaços em branco nas páginas "
                        "antes de cada item. \r\n"));
    dica(c_.EdtNumLinhasEntreItens,
         QStringLiteral("\r\n Permite selecionar o número de linhas em branco que se deseja colocar entre \r\n cada "
                        "um dos itens de relatório \r\n"));
    // The two radio buttons quote the same example sentence, once with the figure 1 and once with
    // the word, so that the user can compare them. A change to one sentence should be made in the
    // other as well.
    dica(c_.RBSempre1,
         QStringLiteral("\r\n Quando esta opção estiver selecionada, sempre que o relatório fizer referência a uma "
                        "ocorrência (ou a uma unidade), usará o \r\n algarismo 1 (como em \"Foi encontrado 1 "
                        "elemento de amostra com resíduo superior ao limite\")"));
    dica(c_.RB_Um_Uma,
         QStringLiteral("\r\n Quando esta opção estiver selecionada, sempre que o relatório fizer referência a uma "
                        "ocorrência (ou a uma unidade), usará a \r\n expressão \"um\" ou \"uma\" (como em \"Foi "
                        "encontrado um elemento de amostra com resíduo superior ao limite\")"));

    // Common ending of the five hints about number formatting, telling the user that items with a
    // number format of their own are not affected. It starts with a line break, so the text put
    // before it must end its sentence first.
    const QString numeros = QStringLiteral(
        "\r\n Vale para os resultados calculados e para todos os demais valores do relatório \r\n que o próprio item "
        "não formata por configurações suas. \r\n");
    // The three title boxes follow one rule, for numbering, alignment and font attributes in turn:
    // marked, a choice made in one item's title holds for the titles of all items; unmarked, each
    // title keeps its own. The hints spell out both states, so they must change with the rule.
    dica(c_.CBNumeracaoIgualATodos,
         QStringLiteral("\r\n Quando marcada, a numeração escolhida para o título de um item vale para os títulos "
                        "de todos os itens. \r\n Desmarcada, cada título é numerado conforme sua própria "
                        "configuração. \r\n"));
    dica(c_.CBAlinhamentoIgualATodos,
         QStringLiteral("\r\n Quando marcada, o alinhamento escolhido para o título de um item vale para os títulos "
                        "de todos os itens. \r\n Desmarcada, cada título é alinhado conforme sua própria "
                        "configuração. \r\n"));
    dica(c_.CBAtributosIgualATodos,
         QStringLiteral("\r\n Quando marcada, a fonte, o tamanho, a cor e o estilo escolhidos para o título de um "
                        "item \r\n valem para os títulos de todos os itens. Desmarcada, cada título tem seus próprios "
                        "atributos. \r\n"));
    dica(c_.EdtNumDigitos, QStringLiteral("\r\n Número máximo de dígitos de um valor antes que ele seja escrito em "
                                          "notação científica. ") +
                               numeros);
    // The warning about zeros can be checked by hand: 0,0004 has three zeros after the comma, so
    // with two decimal places and no scientific notation it is written 0,00.
    dica(c_.CBNaoLimitarMantissa,
         QStringLiteral("\r\n Quando marcada, os valores nunca são escritos em notação científica. \r\n Atenção: "
                        "números muito grandes terão muitos zeros, e números muito pequenos podem \r\n aparecer "
                        "como zero quando as casas decimais forem menos que os zeros antes do primeiro \r\n dígito "
                        "significativo. ") +
             numeros);
    dica(c_.EdtNumDecimais, QStringLiteral("\r\n Número de casas decimais dos valores calculados. ") + numeros);
    dica(c_.CBCompletarDecimais,
         QStringLiteral("\r\n Quando marcada, as casas decimais são completadas com zeros (2,50 em vez de 2,5). ") +
             numeros);
    dica(c_.CBNaoLimitarDecimais,
         QStringLiteral("\r\n Quando marcada, os valores são escritos com todas as casas decimais que tiverem. ") +
             numeros);
    dica(c_.CBManterTituloJuntoAoTexto,
         QStringLiteral("\r\n Quando marcada, o título de cada item é mantido na página onde começa o seu conteúdo, "
                        "\r\n o que pode deixar espaço em branco no pé de uma página. \r\n Desmarcada, as páginas "
                        "são sempre preenchidas e um título pode ficar separado do seu conteúdo. \r\n"));
}

// The sample table's page of the item dialog: which rows, columns and notes the table carries, their colours,
// and the lists of the comments. Boxes about deactivated or sanitised elements are offered only while the
// sample has such elements (or the sanitation is on), so the user is not asked about rows that do not exist.
#include "report/ui/QVConfiguraItemRelatorioAmostra.h"

#include "report/ui/QVConfiguraItemRelatorio.h"
#include "report/ui/QVConfiguraItemRelatorioOpcoes.h"

#include "base/core/QvBase.h"
#include "base/ui/BaseJanelas.h"
#include "report_items/core/ItemTabelaAmostragem.h"

#include <QCheckBox>
#include <QFrame>
#include <QRadioButton>
#include <vector>

namespace {
// Sets a box or radio through the shared helper for marking from code, so that loading the page is
// kept apart from a user's click.
void marca(QAbstractButton* b, bool v) { MarcaCaixaSemEvento(b, v); }
} // namespace

// Ties each check box of the page to the item field it edits. The same table serves three jobs:
// CarregaOpcoesAmostragem fills the boxes from it, the click handler writes them back through it,
// and Monta connects its boxes to that handler. A new option therefore needs a row here and a box
// created in Monta before the table is walked there. The two colour radios stay out because they
// share one number, EstiloDasCelulas, rather than a flag each.
std::span<const tPaginaAmostra::tLinha> tPaginaAmostra::Caixas() {
    using C = tControles;
    using A = TIL_TabelaAmostragem;
    // The rows hold pointers to members, not to widgets, so the table can be built once and does
    // not depend on when the boxes are created.
    static const tLinha linhas[] = {
        {TipoTabelaAmostragem, &C::CBDestacarValTabAmost, &CampoDoItem<&tItemLaudo::Destaque1>},
        {TipoTabelaAmostragem, &C::CBIncluirIndiceTabAm, &CampoDoItem<&A::IncluiColunaIndice>},
        {TipoTabelaAmostragem, &C::CBMostrarEquacao, &CampoDoItem<&A::EscreveEquacaoDependente>},
        {TipoTabelaAmostragem, &C::CBDestacarVarEqs, &CampoDoItem<&A::DestacaNomesNaEquacao>},
        {TipoTabelaAmostragem, &C::CBCoresVarDep, &CampoDoItem<&A::ColoreDependente>},
        {TipoTabelaAmostragem, &C::CBIncluirVariaveisNaoUsadas, &CampoDoItem<&A::IncluiVariaveisNaoUsadas>},
        {TipoTabelaAmostragem, &C::CBCoresVarNaoUsadas, &CampoDoItem<&A::ColoreNaoUsadas>},
        {TipoTabelaAmostragem, &C::CBInfoNaoUsadas, &CampoDoItem<&A::FraseVariaveisNaoUsadas>},
        {TipoTabelaAmostragem, &C::CBIncluirAmostDesativadas, &CampoDoItem<&A::IncluiDesativadas>},
        {TipoTabelaAmostragem, &C::CBCoresAmostDesativadas, &CampoDoItem<&A::ColoreDesativadas>},
        {TipoTabelaAmostragem, &C::CBInfoDesativadas, &CampoDoItem<&A::FraseDesativadas>},
        {TipoTabelaAmostragem, &C::CBIncluirAmostragensSaneadas, &CampoDoItem<&A::IncluiSaneadas>},
        {TipoTabelaAmostragem, &C::CBCoresAmostSaneadas, &CampoDoItem<&A::ColoreSaneadas>},
        {TipoTabelaAmostragem, &C::CBInfoSaneadas, &CampoDoItem<&A::FraseSaneadas>},
        {TipoTabelaAmostragem, &C::CBInformaCritSaneam, &CampoDoItem<&A::EscreveCriterio>},
        {TipoTabelaAmostragem, &C::CBVarNUsadasObs, &CampoDoItem<&A::ListaVariaveisNaoUsadas>},
        {TipoTabelaAmostragem, &C::CBAmostNUsadasObs, &CampoDoItem<&A::ListaDesativadas>},
        {TipoTabelaAmostragem, &C::CBAmostSaneadasObs, &CampoDoItem<&A::ListaSaneadas>},
    };
    // The array is static, so the returned span stays valid after the call.
    return linhas;
}

// Builds the widgets once and leaves them without item values; Carrega fills them later. The order
// of the calls on m is the order of the controls down the page. The tips and the signal
// connections come last because they read the control pointers set above them.
void tPaginaAmostra::Monta() {
    tMontadorPagina m(d_.PaginaDeOpcoes(TipoTabelaAmostragem));
    {
        // The colour source: a pair of its own, apart from the other radio buttons of the dialog.
        auto* g = new QWidget(m.Painel);
        g->setObjectName(QStringLiteral("PanelCoresAmostragem"));
        // The panel is 42 high: the radios start at 0 and 21 and are 20 high each, so the second
        // ends at 41. Espaco(44) below then advances by the panel height plus 2, which keeps the
        // next line clear of it. Change these numbers together.
        g->setGeometry(10, m.Topo(), 580, 42);
        // Both radios have g as parent. Qt makes radio buttons exclusive among those that share a
        // parent, so picking one clears the other and leaves radios elsewhere in the dialog alone.
        c_.RBUsarCoresPlanilhaNoRelatorio =
            new QRadioButton(QStringLiteral("Usar as mesmas fontes e cores da planilha no relatório"), g);
        c_.RBUsarCoresPlanilhaNoRelatorio->setObjectName(QStringLiteral("RBUsarCoresPlanilhaNoRelatorio"));
        c_.RBUsarCoresPlanilhaNoRelatorio->setGeometry(0, 0, 580, 20);
        c_.RBUsarCoresConfRelatorioTamAmostragem =
            new QRadioButton(QStringLiteral("Usar as fontes e cores configuradas para este item"), g);
        c_.RBUsarCoresConfRelatorioTamAmostragem->setObjectName(
            QStringLiteral("RBUsarCoresConfRelatorioTamAmostragem"));
        c_.RBUsarCoresConfRelatorioTamAmostragem->setGeometry(0, 21, 580, 20);
        m.Espaco(44);
    }
    m.Linha(QStringLiteral("BevelAmostragem1"));
    c_.CBDestacarValTabAmost = m.Caixa(QStringLiteral("CBDestacarValTabAmost"),
                                       QStringLiteral("Destacar itens importantes e valores calculados "));
    c_.CBIncluirIndiceTabAm = m.Caixa(QStringLiteral("CBIncluirIndiceTabAm"),
                                      QStringLiteral("Incluir coluna com o índice dos elementos da amostra"));
    // This caption is provisional: CarregaOpcoesAmostragem replaces it, and sets the tip, with
    // wording that depends on the mode.
    c_.CBMostrarEquacao = m.Caixa(QStringLiteral("CBMostrarEquacao"), QStringLiteral("Mostrar equação"));
    // Usable just while the equation itself is shown; the click handler enforces that.
    c_.CBDestacarVarEqs =
        m.Caixa(QStringLiteral("CBDestacarVarEqs"), QStringLiteral("Destacar os nomes das variáveis nas equações"), 20);
    c_.CBCoresVarDep =
        m.Caixa(QStringLiteral("CBCoresVarDep"), QStringLiteral("Colocar variável a avaliar com cores destacadas"));
    m.Linha(QStringLiteral("BevelAmostragem2"));
    c_.CBIncluirVariaveisNaoUsadas = m.Caixa(QStringLiteral("CBIncluirVariaveisNaoUsadas"),
                                             QStringLiteral("Incluir na tabela as variáveis não usadas no modelo"));
    // This box and the next refine the one above and are greyed while it is unchecked. The
    // deactivated and sanitised groups below follow the same pattern.
    c_.CBCoresVarNaoUsadas = m.Caixa(QStringLiteral("CBCoresVarNaoUsadas"),
                                     QStringLiteral("Colocar variáveis não usadas com cores destacadas"), 20);
    c_.CBInfoNaoUsadas =
        m.Caixa(QStringLiteral("CBInfoNaoUsadas"), QStringLiteral("Mostrar informações das variáveis não usadas"), 20);
    c_.CBIncluirAmostDesativadas =
        m.Caixa(QStringLiteral("CBIncluirAmostDesativadas"),
                QStringLiteral("Incluir na tabela os elementos marcados para desconsiderar"));
    c_.CBCoresAmostDesativadas = m.Caixa(QStringLiteral("CBCoresAmostDesativadas"),
                                         QStringLiteral("Colocar elementos desconsiderados com cores destacadas"), 20);
    c_.CBInfoDesativadas = m.Caixa(QStringLiteral("CBInfoDesativadas"),
                                   QStringLiteral("Mostrar informações dos elementos desconsiderados"), 20);
    c_.CBIncluirAmostragensSaneadas =
        m.Caixa(QStringLiteral("CBIncluirAmostragensSaneadas"),
                QStringLiteral("Incluir na tabela os elementos retirados pelo saneamento automático"));
    c_.CBCoresAmostSaneadas = m.Caixa(QStringLiteral("CBCoresAmostSaneadas"),
                                      QStringLiteral("Colocar elementos saneados com cores destacadas"), 20);
    c_.CBInfoSaneadas =
        m.Caixa(QStringLiteral("CBInfoSaneadas"), QStringLiteral("Mostrar informações dos elementos saneados"), 20);
    c_.CBInformaCritSaneam = m.Caixa(QStringLiteral("CBInformaCritSaneam"),
                                     QStringLiteral("Informar critério de saneamento automático adotado"), 20);
    // The comment lists: moved into the comments group while this kind is configured.
    c_.CBVarNUsadasObs = m.CaixaDeDestaque(QStringLiteral("CBVarNUsadasObs"),
                                           QStringLiteral("Listar as variáveis não usadas nos comentários"));
    c_.CBAmostNUsadasObs = m.CaixaDeDestaque(QStringLiteral("CBAmostNUsadasObs"),
                                             QStringLiteral("Listar os elementos desconsiderados nos comentários"));
    c_.CBAmostSaneadasObs = m.CaixaDeDestaque(QStringLiteral("CBAmostSaneadasObs"),
                                              QStringLiteral("Listar os elementos saneados nos comentários"));
    m.Fecha();
    d_.DefinePainelDaPagina(m.Pagina, m.Painel);

    // The pairs copy the widget pointers, so this list must stay below the creation of the
    // controls. CBMostrarEquacao is left out because its tip changes with the mode.
    const std::pair<QWidget*, QString> dicas[] = {
        {c_.RBUsarCoresPlanilhaNoRelatorio,
         QStringLiteral("Se esta opção estiver marcada, a tabela de dados amostrais será apresentada\r\nno relatório "
                        "com as mesmas cores e fontes da planilha do Orvan Vivo.")},
        {c_.RBUsarCoresConfRelatorioTamAmostragem,
         QStringLiteral("Se esta opção estiver marcada, a tabela de dados amostrais será apresentada\r\nno relatório "
                        "com as cores e fontes da planilha definidas aqui.")},
        {c_.CBDestacarVarEqs,
         QStringLiteral("Se esta opção estiver marcada, caso exista alguma equação na \r\nvariável a "
                        "avaliar, as variáveis presentes na equação serão destacadas ")},
        {c_.CBIncluirIndiceTabAm,
         QStringLiteral("Se esta opção estiver marcada, os índices dos elementos\r\nda amostra "
                        "serão mostrados na tabela")},
        {c_.CBIncluirVariaveisNaoUsadas,
         QStringLiteral("Se esta opção estiver marcada, as variáveis não usadas \r\nnos "
                        "cálculos serão mostradas na tabela")},
        {c_.CBCoresVarNaoUsadas, QStringLiteral("Se esta opção estiver marcada, será possível selecionar \r\ncores e "
                                                "fontes para identificar as variáveis não usadas.")},
        {c_.CBIncluirAmostDesativadas,
         QStringLiteral("Se esta opção estiver marcada, os elementos marcados na \r\nplanilha "
                        "para serem \"desconsiderados\" serão mostrados na tabela ")},
        {c_.CBCoresAmostDesativadas,
         QStringLiteral(
             "Se esta opção estiver marcada, será possível selecionar cores e fontes \r\npara identificar os "
             "elementos da amostra marcados na planilha  \r\npara serem \"desconsiderados\"")},
        {c_.CBIncluirAmostragensSaneadas,
         QStringLiteral(
             "Se esta opção estiver marcada, os elementos retirados dos cálculos \r\npelo saneamento amostral "
             "serão mostrados na tabela ")},
        {c_.CBCoresAmostSaneadas,
         QStringLiteral(
             "Se esta opção estiver marcada, será possível selecionar cores e fontes \r\npara identificar os "
             "elementos retirados dos cálculos pelo saneamento amostral. ")},
        {c_.CBVarNUsadasObs,
         QStringLiteral("Marque esta opção para que a lista de variáveis não usadas seja incluída nos "
                        "\r\ncomentários sobre a tabela de dados amostrais.")},
        {c_.CBAmostNUsadasObs,
         QStringLiteral("Marque esta opção para que a lista de elementos da amostra marcados como \"desconsiderar\" "
                        "\r\nna planilha seja incluída nos comentários da tabela de dados amostrais")},
        {c_.CBAmostSaneadasObs,
         QStringLiteral("Marque esta opção para que a lista de elementos da amostra que forem "
                        "\r\nsaneados seja incluída nos comentários da tabela de dados amostrais.")},
    };
    for (const auto& [controle, dica] : dicas) controle->setToolTip(dica);

    // The colour source and every box of the table run the page's rules.
    std::vector<QAbstractButton*> botoes{c_.RBUsarCoresPlanilhaNoRelatorio, c_.RBUsarCoresConfRelatorioTamAmostragem};
    // Member access binds tighter than the pointer-to-member operator, so l.Caixa is read first
    // and then applied to c_. With 18 rows in the table and the two radios, 20 buttons are
    // connected.
    for (const tLinha& l : Caixas()) botoes.push_back(c_.*l.Caixa);
    // The clicked signal comes from user action and not from setChecked, so marking boxes from
    // code does not run the rules through this connection. The button is passed on because the
    // handler must know which one was clicked. Each lambda keeps this, so the page object has to
    // outlive its buttons.
    for (QAbstractButton* b : botoes)
        QObject::connect(b, &QAbstractButton::clicked, b, [this, b] { TIL_TabelaAmostragemOpcoesClick(b); });
}

// Prepares the page for one item. An item of another type leaves everything untouched. The tabs
// receive the addresses of formats inside t, while the options are read from the dialog's working
// copy. The last step loads the boxes, which in turn applies the rules and redraws the example.
void tPaginaAmostra::Carrega(tItemTabela* t, uint8_t Modo) {
    auto* a = dynamic_cast<TIL_TabelaAmostragem*>(t);
    if (!a) return;
    // Captions and formats are matched by position, in this call and the two below, so a tab added
    // to one list needs its format at the same place in the other.
    d_.DefineAbasComponentes(
        tAbasDoItem::Primeira,
        {QStringLiteral(" Título "), QStringLiteral(" Subtítulo "), QStringLiteral(" Corpo do texto "),
         QStringLiteral(" Destaques do texto "), QStringLiteral(" Comentários ")},
        {&t->FormatoTitulo, &t->FormatoSubtitulo, &t->FormatoDoCorpo, &t->FormatoDestaques, &t->FormatoComentarios});
    d_.DefineAbasComponentes(tAbasDoItem::Segunda,
                             {QStringLiteral(" Coluna com índice "), QStringLiteral(" Linha com nome das variáveis "),
                              QStringLiteral(" Corpo da tabela ")},
                             {&t->FormatoCelulaInicial, &t->FormatoCelulaCabecalho, &t->FormatoCelulaCorpo});
    // Two of these tabs edit general cell formats of the table: FormatoCelulaMarcada serves the
    // deactivated elements and FormatoCelulaFinal the sanitised ones. The dependent and unused
    // variables have formats of their own in the sample table.
    d_.DefineAbasComponentes(
        tAbasDoItem::Terceira,
        {Modo == ModalidadeDescritiva ? QStringLiteral("Variável a avaliar") : QStringLiteral("Variável dependente"),
         QStringLiteral("Variáveis não usadas"), QStringLiteral("Elementos desconsiderados"),
         QStringLiteral("Elementos saneados")},
        {&a->FormatoDependente, &a->FormatoNaoUsada, &t->FormatoCelulaMarcada, &t->FormatoCelulaFinal});
    d_.MostraPaineisDoItem({tPainelDoItem::Titulo, tPainelDoItem::Elementos, tPainelDoItem::Abas, tPainelDoItem::Corpo,
                            tPainelDoItem::Opcoes, tPainelDoItem::Comentarios});
    d_.MontaDestaques({});
    d_.MontaComentarios(false, true, c_.CBVarNUsadasObs, c_.CBAmostNUsadasObs, c_.CBAmostSaneadasObs);
    CarregaOpcoesAmostragem(Modo);
}

// Brings the boxes in line with the working copy in a fixed order: captions for the mode, check
// marks, what the sample allows, the colour source, and finally the click handler for the rules
// between boxes. Without a copy of this type nothing changes.
void tPaginaAmostra::CarregaOpcoesAmostragem(uint8_t Modo) {
    auto* a = d_.CopiaComo<TIL_TabelaAmostragem>();
    if (!a) return;
    const bool modoI = Modo == ModalidadeInferencial;
    c_.CBMostrarEquacao->setText(modoI ? QStringLiteral("Mostrar a equação que representa a variável dependente")
                                       : QStringLiteral("Mostrar a equação que representa a variável a avaliar"));
    c_.CBMostrarEquacao->setToolTip(modoI ? QStringLiteral("Mostra a equação que representa a variável dependente")
                                          : QStringLiteral("Mostra a equação que representa a variável a avaliar"));
    c_.CBIncluirVariaveisNaoUsadas->setText(
        modoI ? QStringLiteral("Incluir na tabela as variáveis não usadas no modelo")
              : QStringLiteral("Incluir na tabela as variáveis não usadas nos cálculos"));

    // While this is set the click handler returns at once. Otherwise a call in the middle of
    // loading could write half-loaded boxes back over the item. It must be cleared before the
    // handler is called at the end, or that call would do nothing.
    carregando_ = true;
    CarregaCaixas(c_, Caixas(), *a);

    // What the sample offers: live counts of the sheet, and the sanitation of the current mode.
    const bool desativadas = a->ContaAmostragensDesativadas() > 0;
    // Sanitation is judged by being switched on, not by how many elements it removed. With it on
    // and 0 removed, the three table boxes below are offered while the comment list is not, since
    // it would have nothing to list.
    const bool saneamento = a->Contexto.SaneamentoAutomaticoAtivo();
    for (QCheckBox* c :
         {c_.CBIncluirAmostDesativadas, c_.CBCoresAmostDesativadas, c_.CBInfoDesativadas, c_.CBAmostNUsadasObs})
        HabilitaCaixaDeOpcao(c, desativadas);
    HabilitaCaixaDeOpcao(c_.CBAmostSaneadasObs, saneamento && a->ContaAmostragensSaneadas() > 0);
    // These are first settings: the handler called at the end narrows the colour and information
    // boxes further, by whether the include box is checked.
    for (QCheckBox* c : {c_.CBIncluirAmostragensSaneadas, c_.CBCoresAmostSaneadas, c_.CBInfoSaneadas})
        HabilitaCaixaDeOpcao(c, saneamento);
    // Outside the inferential mode the equation depends on the item. If it cannot be shown, both
    // boxes are cleared as well as greyed, so that the handler below does not apply an old choice.
    // In the inferential mode the box is always offered and CBDestacarVarEqs is left to the
    // handler.
    if (!modoI) {
        const bool equacao = a->PodeMostrarEquacao();
        for (QCheckBox* c : {c_.CBMostrarEquacao, c_.CBDestacarVarEqs}) {
            HabilitaCaixaDeOpcao(c, equacao);
            if (!equacao) marca(c, false);
        }
    } else {
        HabilitaCaixaDeOpcao(c_.CBMostrarEquacao, true);
    }
    carregando_ = false;

    // Any style other than 1 shows as the item's own colours. A style of 3, for instance, checks
    // the second radio, yet the number in the copy is not changed by this.
    MarcaRadioSemEvento(c_.RBUsarCoresPlanilhaNoRelatorio, a->EstiloDasCelulas == 1);
    MarcaRadioSemEvento(c_.RBUsarCoresConfRelatorioTamAmostragem, a->EstiloDasCelulas != 1);
    // A null sender says that no button was clicked, so the handler applies the rules without
    // taking the checked radio as a new choice of style.
    TIL_TabelaAmostragemOpcoesClick(nullptr);
}

// Runs after a click and at the end of loading. The sender matters for the style: from 1, picking
// the second radio gives 2; a style of 3 survives clicks on the other boxes and becomes 2 when the
// second radio itself is clicked, even if it was already checked. The style and the boxes go into
// the copy first, then the enabled states are worked out, then the example is rewritten.
void tPaginaAmostra::TIL_TabelaAmostragemOpcoesClick(QObject* Sender) {
    auto* a = d_.CopiaComo<TIL_TabelaAmostragem>();
    if (!a || carregando_) return;
    // The white-and-black style can only come from the settings file: it stays unless the user picks a source.
    if (c_.RBUsarCoresPlanilhaNoRelatorio->isChecked())
        a->EstiloDasCelulas = 1;
    else if (a->EstiloDasCelulas == 1 || Sender == c_.RBUsarCoresConfRelatorioTamAmostragem)
        a->EstiloDasCelulas = 2;
    // Must come before the next step, which reads EscreveEquacaoDependente from the copy and needs
    // the value just clicked.
    AplicaCaixas(c_, Caixas(), *a);

    // Also asks whether the equation box is enabled, because loading greys it when the item has no
    // equation to show.
    HabilitaCaixaDeOpcao(c_.CBDestacarVarEqs, a->EscreveEquacaoDependente && c_.CBMostrarEquacao->isEnabled());
    // The check mark is enough here, as this page does not disable the box for the unused
    // variables.
    const bool naoUsadas = c_.CBIncluirVariaveisNaoUsadas->isChecked();
    HabilitaCaixaDeOpcao(c_.CBCoresVarNaoUsadas, naoUsadas);
    HabilitaCaixaDeOpcao(c_.CBInfoNaoUsadas, naoUsadas);
    // A box the sample does not offer (no such rows) keeps its dependants greyed.
    const bool desativadas = c_.CBIncluirAmostDesativadas->isChecked() && c_.CBIncluirAmostDesativadas->isEnabled();
    // Both conditions count: with 3 deactivated elements and the include box unchecked, the
    // colours and the information stay greyed, although loading had enabled them by the count
    // alone.
    HabilitaCaixaDeOpcao(c_.CBCoresAmostDesativadas, desativadas);
    HabilitaCaixaDeOpcao(c_.CBInfoDesativadas, desativadas);
    const bool saneadas = c_.CBIncluirAmostragensSaneadas->isChecked() && c_.CBIncluirAmostragensSaneadas->isEnabled();
    HabilitaCaixaDeOpcao(c_.CBCoresAmostSaneadas, saneadas);
    HabilitaCaixaDeOpcao(c_.CBInfoSaneadas, saneadas);
    HabilitaCaixaDeOpcao(c_.CBInformaCritSaneam, c_.CBIncluirAmostragensSaneadas->isChecked());
    // Has the last word on the three comment lists, replacing the states that loading gave two of
    // them.
    HabilitaComentariosAmostragem();
    // Comes last so that the example is drawn from the copy with the new choices in it.
    d_.ReescreveExemplo();
}

// Offers each comment list just when comments are included and the list would have at least one
// entry. It reads the copy and the dialog afresh, so it needs no arguments and can be repeated
// without harm to the choices.
void tPaginaAmostra::HabilitaComentariosAmostragem() {
    auto* a = d_.CopiaComo<TIL_TabelaAmostragem>();
    if (!a) return;
    // The counts of the item's last layout: the variables not used are known only to a written table.
    const auto* original = dynamic_cast<const TIL_TabelaAmostragem*>(d_.Original());
    // Takes the larger of the two counts, so a copy that has not been laid out can still use the
    // original's figure: 0 in the copy and 4 in the original give 4. A missing original, or one of
    // another type, makes the cast null and counts as 0.
    const int naoUsadas = std::max(a->NaoUsadas, original ? original->NaoUsadas : 0);
    const bool comentarios = d_.CaixaMarcada(tCaixaDoItem::IncluirObservacoes);
    HabilitaCaixaDeOpcao(c_.CBVarNUsadasObs, comentarios && naoUsadas >= 1);
    // Unlike the unused variables, deactivated elements are counted at the time of the call, so
    // the original is not consulted.
    HabilitaCaixaDeOpcao(c_.CBAmostNUsadasObs, comentarios && a->ContaAmostragensDesativadas() >= 1);
    // Sanitation is tested before the count, so with it off the sanitised elements are not counted
    // at all. With comments on, sanitation active and 2 elements removed, the list is offered; if
    // any of the three conditions fails, it is greyed.
    HabilitaCaixaDeOpcao(c_.CBAmostSaneadasObs,
                         comentarios && a->Contexto.SaneamentoAutomaticoAtivo() && a->ContaAmostragensSaneadas() >= 1);
}

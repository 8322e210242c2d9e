// The option pages of the items that check the sample and the property against the criteria table, with their
// loader and the handlers that write each option into the working copy.
#include "report/ui/QVConfiguraItemRelatorioVerificacoes.h"

#include "base/core/Modalidade.h"
#include "base/ui/BaseJanelas.h"
#include "regression/ui/QVObjetoAvaliando.h"
#include "report/ui/QVConfiguraItemRelatorio.h"
#include "report/ui/QVConfiguraItemRelatorioOpcoes.h"
#include "report_items/core/ItemDerivadas.h"
#include "report_items/core/ItemExtrapolacao.h"
#include "report_items/core/ItemMicronumerosidade.h"

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

namespace {
// Sets a button from code for Carrega, which shows stored options and must not look like a user's
// click: the click handlers write the controls back into the working copy.
void marca(QAbstractButton* b, bool v) { MarcaCaixaSemEvento(b, v); }
// Passing b as the context as well as the sender ties the connection to the button's life. The
// clicked signal comes from the user or from click(), not from setChecked. The callers' lambdas
// capture the pages object, so it must still exist whenever one of these buttons can be clicked.
template <class F> void aoClicar(QAbstractButton* b, F f) { QObject::connect(b, &QAbstractButton::clicked, b, f); }
} // namespace

// This table drives all three directions: Monta connects each row's box to its kind's handler,
// Carrega fills the boxes from the item, and the handlers write them back through AplicaCaixas. A
// new yes/no option therefore needs a row here and a box created in Monta; loading and storing
// then follow without further code.
std::span<const tPaginasVerificacoes::tLinha> tPaginasVerificacoes::Caixas() {
    using C = tControles;
    // Each row joins a kind, a pointer to the control's member and the accessor of the item's
    // field. Destaque1 appears once for each of the three kinds, each time with a different box,
    // so the kind is what tells these rows apart. Radio buttons and option groups are not yes/no
    // fields and are handled by hand in Carrega and the handlers.
    static const tLinha linhas[] = {
        {TipoMicronumerosidade, &C::CBVerificarNumeroAmostragens,
         &CampoDoItem<&TIL_Micronumerosidade::VerificaAmostra>},
        {TipoMicronumerosidade, &C::CBVerificarVariaveisQualitativas,
         &CampoDoItem<&TIL_Micronumerosidade::VerificaQualitativas>},
        {TipoMicronumerosidade, &C::CBVerificarVariaveisDicotomicas,
         &CampoDoItem<&TIL_Micronumerosidade::VerificaDicotomicas>},
        {TipoMicronumerosidade, &C::CBDestacarValoresAmostra, &CampoDoItem<&TIL_Micronumerosidade::DestacaAmostra>},
        {TipoMicronumerosidade, &C::CBDestacarResultadosDosTestes, &CampoDoItem<&tItemLaudo::Destaque1>},
        {TipoMicronumerosidade, &C::CBIncluiTabelaQualitativas,
         &CampoDoItem<&TIL_Micronumerosidade::TabelaQualitativas>},
        {TipoMicronumerosidade, &C::CBIncluirOpcQualitativasNaoUsadas,
         &CampoDoItem<&TIL_Micronumerosidade::ListaNaoOcorridas>},
        {TipoMicronumerosidade, &C::CBIncluiTabelaDicotomicas, &CampoDoItem<&TIL_Micronumerosidade::TabelaDicotomicas>},
        {TipoMicronumerosidade, &C::CBIncluirObsTabQualMicron,
         &CampoDoItem<&TIL_Micronumerosidade::ComentaQualitativas>},
        {TipoMicronumerosidade, &C::CBIncluirObsTabDicMicron, &CampoDoItem<&TIL_Micronumerosidade::ComentaDicotomicas>},
        {TipoExtrapolacao, &C::CBDestacarValoresCalculados, &CampoDoItem<&tItemLaudo::Destaque1>},
        {TipoExtrapolacao, &C::CBDestacarDadosAvaliandoExtr, &CampoDoItem<&TIL_Extrapolacao::DestacaAvaliando>},
        {TipoExtrapolacao, &C::CBDestacarLimExtr, &CampoDoItem<&TIL_Extrapolacao::DestacaLimites>},
        {TipoExtrapolacao, &C::CBiIncluiDescricaoTesteExtr, &CampoDoItem<&TIL_Extrapolacao::IncluiDescricao>},
        {TipoExtrapolacao, &C::CBIncluiConclusoesExtr, &CampoDoItem<&TIL_Extrapolacao::IncluiAnalise>},
        {TipoExtrapolacao, &C::CBIncluiTabExtrapCarac, &CampoDoItem<&TIL_Extrapolacao::IncluiCaracteristicas>},
        {TipoExtrapolacao, &C::CBIncluiTabExtrapEstimativa, &CampoDoItem<&TIL_Extrapolacao::IncluiDependente>},
        {TipoExtrapolacao, &C::CBIncluiTabExtrapLimites, &CampoDoItem<&TIL_Extrapolacao::IncluiExtremos>},
        {TipoExtrapolacao, &C::CBObsLimitesObjetoExtr, &CampoDoItem<&TIL_Extrapolacao::ComentaCaracteristicas>},
        {TipoExtrapolacao, &C::CBObsLimitesVarDepExtr, &CampoDoItem<&TIL_Extrapolacao::ComentaDependente>},
        {TipoExtrapolacao, &C::CBObsLimitesVarsIndepExtr, &CampoDoItem<&TIL_Extrapolacao::ComentaExtremos>},
        {TipoDerivadas, &C::CBDestacarVarCalcDerivadas, &CampoDoItem<&tItemLaudo::Destaque1>},
        {TipoDerivadas, &C::CBMostrarPontoAvaliacao, &CampoDoItem<&TIl_Derivadas::MostraPonto>},
        {TipoDerivadas, &C::CBMostrarValorVarSimbolicas, &CampoDoItem<&TIl_Derivadas::ValoresComoTexto>},
    };
    // The span points at the static array, so it stays valid after the return and callers may keep
    // it.
    return linhas;
}

// Builds one page per kind in its own block, so each builder ends with its page, and stores the
// controls in c_. No item is read here: the controls get their values later, in Carrega. Buttons,
// radios and option groups are connected beside their page, while the boxes are connected together
// by the loop at the end.
void tPaginasVerificacoes::Monta() {
    // Ends a page: the layout is closed first and only then is the panel handed to the dialog
    // under its page. Call it after the last control of the page has been added.
    auto fecha = [this](tMontadorPagina& m) {
        m.Fecha();
        d_.DefinePainelDaPagina(m.Pagina, m.Painel);
    };

    // Kind 8: the criteria button stands at the top of the page.
    {
        tMontadorPagina m(d_.PaginaDeOpcoes(TipoMicronumerosidade));
        c_.BtnSetNumerosidade = m.Botao(QStringLiteral("BtnSetNumerosidade"),
                                        QStringLiteral("Configurar critérios de micronumerosidade"), 300);
        c_.CBVerificarNumeroAmostragens = m.Caixa(QStringLiteral("CBVerificarNumeroAmostragens"),
                                                  QStringLiteral("Verificar número de elementos da amostra"));
        c_.CBVerificarVariaveisQualitativas = m.Caixa(QStringLiteral("CBVerificarVariaveisQualitativas"),
                                                      QStringLiteral("Verificar variáveis qualitativas"));
        // This box and the two below it form a chain with the qualitative check above:
        // ConfigMicronumerosidadeClick enables the table only with the check, and the two details
        // only with both the check and the table. The dichotomous boxes further down repeat the
        // pattern with a single detail.
        c_.CBIncluiTabelaQualitativas =
            m.Caixa(QStringLiteral("CBIncluiTabelaQualitativas"),
                    QStringLiteral("Incluir tabela de ocorrências das opções das variáveis qualitativas"), 20);
        c_.CBIncluirOpcQualitativasNaoUsadas =
            m.Caixa(QStringLiteral("CBIncluirOpcQualitativasNaoUsadas"),
                    QStringLiteral("Incluir opções das variáveis qualitativas sem ocorrência na amostra"), 40);
        c_.CBIncluirObsTabQualMicron =
            m.Caixa(QStringLiteral("CBIncluirObsTabQualMicron"),
                    QStringLiteral("Incluir comentários sobre as frequências de cada variável qualitativa"), 40);
        c_.CBVerificarVariaveisDicotomicas = m.Caixa(QStringLiteral("CBVerificarVariaveisDicotomicas"),
                                                     QStringLiteral("Verificar variáveis dicotômicas"));
        c_.CBIncluiTabelaDicotomicas =
            m.Caixa(QStringLiteral("CBIncluiTabelaDicotomicas"),
                    QStringLiteral("Incluir tabela de ocorrências das alternativas das variáveis dicotômicas"), 20);
        c_.CBIncluirObsTabDicMicron =
            m.Caixa(QStringLiteral("CBIncluirObsTabDicMicron"),
                    QStringLiteral("Incluir comentários sobre as frequências de cada variável dicotômica"), 40);
        // Boxes made with CaixaDeDestaque are created with the page but shown in a shared group of
        // the dialog. Carrega passes them to MontaDestaques, in the order they should take there.
        c_.CBDestacarResultadosDosTestes = m.CaixaDeDestaque(QStringLiteral("CBDestacarResultadosDosTestes"),
                                                             QStringLiteral("Destacar resultados dos testes"));
        c_.CBDestacarValoresAmostra = m.CaixaDeDestaque(QStringLiteral("CBDestacarValoresAmostra"),
                                                        QStringLiteral("Destacar informações da amostra"));
        fecha(m);
        aoClicar(c_.BtnSetNumerosidade, [this] { d_.AbreCriterios(2, 13); });
    }

    // Kind 34.
    {
        tMontadorPagina m(d_.PaginaDeOpcoes(TipoExtrapolacao));
        // The order of these captions is also the stored value: Mediana is index 0, Média 1 and
        // Moda 2, and the handler copies the index straight into Estatistica. Reordering them
        // would change the meaning of items already configured.
        c_.RGModoAvaliacaoParaTesteExtr =
            m.Grupo(QStringLiteral("RGModoAvaliacaoParaTesteExtr"), QStringLiteral(" Avaliação pela "),
                    {QStringLiteral("Mediana"), QStringLiteral("Média"), QStringLiteral("Moda")});
        c_.CBiIncluiDescricaoTesteExtr = m.Caixa(QStringLiteral("CBiIncluiDescricaoTesteExtr"),
                                                 QStringLiteral("Incluir descrição do teste de extrapolações"));
        c_.CBIncluiConclusoesExtr =
            m.Caixa(QStringLiteral("CBIncluiConclusoesExtr"), QStringLiteral("Incluir análise das extrapolações"));
        c_.CBIncluiTabExtrapCarac =
            m.Caixa(QStringLiteral("CBIncluiTabExtrapCarac"),
                    QStringLiteral("Incluir tabela de limites amostrais das características do objeto sob avaliação"));
        c_.CBIncluiTabExtrapEstimativa =
            m.Caixa(QStringLiteral("CBIncluiTabExtrapEstimativa"),
                    QStringLiteral("Incluir tabela do valor estimado em relação aos limites amostrais da variável "
                                   "dependente"));
        c_.CBIncluiTabExtrapLimites = m.Caixa(
            QStringLiteral("CBIncluiTabExtrapLimites"),
            QStringLiteral("Incluir tabela do valor estimado nos limites amostrais de cada variável independente"));
        c_.BtnConfiguraExxtrapolacao = m.Botao(QStringLiteral("BtnConfiguraExxtrapolacao"),
                                               QStringLiteral("Configurar parâmetros de extrapolação"), 300);
        c_.CBDestacarLimExtr = m.CaixaDeDestaque(QStringLiteral("CBDestacarLimExtr"),
                                                 QStringLiteral("Destacar limites para extrapolações"));
        c_.CBDestacarValoresCalculados = m.CaixaDeDestaque(QStringLiteral("CBDestacarValoresCalculados"),
                                                           QStringLiteral("Destacar valores calculados"));
        c_.CBDestacarDadosAvaliandoExtr = m.CaixaDeDestaque(QStringLiteral("CBDestacarDadosAvaliandoExtr"),
                                                            QStringLiteral("Destacar dados do objeto sob avaliação"));
        // The three comment boxes live in the comments group.
        c_.CBObsLimitesObjetoExtr =
            m.CaixaDeDestaque(QStringLiteral("CBObsLimitesObjetoExtr"),
                              QStringLiteral("Comentários sobre os limites amostrais das características do objeto"));
        c_.CBObsLimitesVarDepExtr =
            m.CaixaDeDestaque(QStringLiteral("CBObsLimitesVarDepExtr"),
                              QStringLiteral("Comentários sobre o valor estimado e os limites da variável dependente"));
        c_.CBObsLimitesVarsIndepExtr = m.CaixaDeDestaque(
            QStringLiteral("CBObsLimitesVarsIndepExtr"),
            QStringLiteral("Comentários sobre o valor estimado nos extremos das variáveis independentes"));
        fecha(m);
        // The option group is not in the table of boxes, so the loop at the end of Monta does not
        // reach it and it needs its own connection.
        c_.RGModoAvaliacaoParaTesteExtr->DefineOnClick([this] { TIL_ExtrapolacaoClick(); });
        aoClicar(c_.BtnConfiguraExxtrapolacao, [this] { d_.AbreCriterios(3, 14); });
    }

    // Kind 37: the page offers the property's point and the sample's mean point.
    {
        tMontadorPagina m(d_.PaginaDeOpcoes(TipoDerivadas));
        // Same captions in the same order as the extrapolation page, since this index is also
        // stored directly in Estatistica.
        c_.RGTipoCalcDerivadas = m.Grupo(QStringLiteral("RGTipoCalcDerivadas"), QStringLiteral(" Avaliação pela "),
                                         {QStringLiteral("Mediana"), QStringLiteral("Média"), QStringLiteral("Moda")});
        c_.RBPontoDeCalculoEstimativa = m.Radio(QStringLiteral("RBPontoDeCalculoEstimativa"),
                                                QStringLiteral("Ponto de estimativa (valores do bem avaliando)"));
        c_.RBPontoDeCalculoMediaAmostra =
            m.Radio(QStringLiteral("RBPontoDeCalculoMediaAmostra"), QStringLiteral("Ponto médio da amostra"));
        c_.CBMostrarPontoAvaliacao =
            m.Caixa(QStringLiteral("CBMostrarPontoAvaliacao"),
                    QStringLiteral("Incluir ponto de cálculo das derivadas parciais na tabela de derivadas"));
        c_.CBMostrarValorVarSimbolicas = m.Caixa(QStringLiteral("CBMostrarValorVarSimbolicas"),
                                                 QStringLiteral("Mostrar valores das variáveis simbólicas"), 20);
        c_.CBDestacarVarCalcDerivadas = m.CaixaDeDestaque(QStringLiteral("CBDestacarVarCalcDerivadas"),
                                                          QStringLiteral("Destacar ponto de cálculo das derivadas"));
        fecha(m);
        // Both radios need the handler, because choosing either one is a change. The handler looks
        // only at the first radio's state, so it does not matter which of the two was clicked.
        for (QAbstractButton* b :
             std::initializer_list<QAbstractButton*>{c_.RBPontoDeCalculoEstimativa, c_.RBPontoDeCalculoMediaAmostra})
            aoClicar(b, [this] { TIl_DerivadasClick(); });
        c_.RGTipoCalcDerivadas->DefineOnClick([this] { TIl_DerivadasClick(); });
    }

    // Every box of the table runs its kind's handler.
    for (const tLinha& l : Caixas()) {
        // The member pointer picks this object's box from c_. The loop must stay after the three
        // page blocks, because the members hold their boxes only once those have run.
        QCheckBox* caixa = c_.*l.Caixa;
        switch (l.Tipo) {
        case TipoMicronumerosidade: aoClicar(caixa, [this] { ConfigMicronumerosidadeClick(); }); break;
        case TipoExtrapolacao: aoClicar(caixa, [this] { TIL_ExtrapolacaoClick(); }); break;
        // The remaining rows belong to the derivatives. A row of a new kind needs its own case
        // above, or its clicks would run the derivatives' handler.
        default: aoClicar(caixa, [this] { TIl_DerivadasClick(); }); break;
        }
    }
}

// Shows an item on its page and in the dialog's shared panels. The item's real class, found by
// dynamic_cast, chooses the branch; an item of another class gets no tabs or panels from here. t
// must not be null, as it is dereferenced before the casts.
void tPaginasVerificacoes::Carrega(tItemTabela* t, uint8_t Modo) {
    const QString titulosColunas = QStringLiteral(" Títulos das colunas ");
    const QString corpoTabela = QStringLiteral(" Corpo da tabela ");
    // The extrapolation and derivatives kinds add the comments panel to this list. The
    // micronumerosity kind uses it as it is, because its comment boxes stand on its own option
    // page.
    const QList<tPainelDoItem> semComentarios{tPainelDoItem::Titulo, tPainelDoItem::Elementos, tPainelDoItem::Abas,
                                              tPainelDoItem::Corpo, tPainelDoItem::Opcoes};
    const QList<tPainelDoItem> comComentarios = semComentarios + QList<tPainelDoItem>{tPainelDoItem::Comentarios};
    const QStringList t5s{QStringLiteral(" Título "), QStringLiteral(" Subtítulos "),
                          QStringLiteral(" Corpo do texto "), QStringLiteral(" Destaques do texto "),
                          QStringLiteral(" Comentários ")};
    // Titles and formats are parallel lists: the tab at one position edits the format at the same
    // position, so both must change together. The entries are addresses inside t, not copies, and
    // are valid only while the item exists. As void pointers they carry no type, so the compiler
    // cannot notice a wrong order.
    const QList<void*> f5{&t->FormatoTitulo, &t->FormatoSubtitulo, &t->FormatoDoCorpo, &t->FormatoDestaques,
                          &t->FormatoComentarios};
    const QStringList t4{QStringLiteral(" Título "), QStringLiteral(" Corpo do texto "),
                         QStringLiteral(" Destaques do texto "), QStringLiteral(" Comentários ")};
    // The same list without the subtitle, to be paired with t4.
    const QList<void*> f4{&t->FormatoTitulo, &t->FormatoDoCorpo, &t->FormatoDestaques, &t->FormatoComentarios};
    // Every box first: the highlights group and the page's rules read them.
    CarregaCaixas(c_, Caixas(), *t);

    if (dynamic_cast<TIL_Micronumerosidade*>(t)) {
        d_.DefineAbasComponentes(tAbasDoItem::Primeira, t5s, f5);
        // The second set of tabs holds the cell formats of the table: header, first column, body
        // and last column. Order matters here as in the first set.
        d_.DefineAbasComponentes(
            tAbasDoItem::Segunda,
            {titulosColunas, QStringLiteral(" Primeira coluna "), corpoTabela, QStringLiteral(" Última coluna ")},
            {&t->FormatoCelulaCabecalho, &t->FormatoCelulaInicial, &t->FormatoCelulaCorpo, &t->FormatoCelulaFinal});
        d_.MostraPaineisDoItem(semComentarios);
        // The DestacarNorma box belongs to the dialog and has no row in Caixas(), so CarregaCaixas
        // does not reach it and Destaque3 is loaded by hand.
        d_.MarcaCaixa(tCaixaDoItem::DestacarNorma, t->Destaque3);
        d_.MontaDestaques({c_.CBDestacarResultadosDosTestes, tCaixaDoItem::DestacarNorma, c_.CBDestacarValoresAmostra});
        d_.MontaComentarios(false, false);
        // The page's handler, run once, applies its enabling rules.
        ConfigMicronumerosidadeClick();
        return;
    }
    if (auto* e = dynamic_cast<TIL_Extrapolacao*>(t)) {
        // Only the inferential mode has a subtitle tab. Both arguments must follow the same test:
        // t4 paired with f5 would put the body text's title, at position 1, over the subtitle's
        // format.
        d_.DefineAbasComponentes(tAbasDoItem::Primeira, Modo == ModalidadeInferencial ? t5s : t4,
                                 Modo == ModalidadeInferencial ? f5 : f4);
        d_.DefineAbasComponentes(
            tAbasDoItem::Segunda,
            {titulosColunas, QStringLiteral(" Coluna c/ nomes das variáveis "), corpoTabela,
             QStringLiteral(" Coluna c/ análise dos valores ")},
            {&t->FormatoCelulaCabecalho, &t->FormatoCelulaInicial, &t->FormatoCelulaCorpo, &t->FormatoCelulaFinal});
        d_.MostraPaineisDoItem(comComentarios);
        d_.MarcaCaixa(tCaixaDoItem::DestacarNorma, t->Destaque3);
        d_.MontaDestaques({c_.CBDestacarLimExtr, tCaixaDoItem::DestacarNorma, c_.CBDestacarValoresCalculados,
                           c_.CBDestacarDadosAvaliandoExtr});
        // Shows the stored statistic as the chosen option, the reverse of what
        // TIL_ExtrapolacaoClick does with ItemIndex.
        c_.RGModoAvaliacaoParaTesteExtr->DefineItemIndex(e->Estatistica);
        d_.MontaComentarios(false, true, c_.CBObsLimitesObjetoExtr, c_.CBObsLimitesVarDepExtr,
                            c_.CBObsLimitesVarsIndepExtr);
        // Applies only the enabling rules, without writing the copy or rewriting the preview as
        // the full handler would. It reads the table boxes, so it must come after CarregaCaixas.
        HabilitaComentariosExtrapolacao();
        return;
    }
    if (auto* d = dynamic_cast<TIl_Derivadas*>(t)) {
        d_.DefineAbasComponentes(tAbasDoItem::Primeira, t4, f4);
        // Three formats instead of four: this kind sets no separate format for a last column.
        d_.DefineAbasComponentes(tAbasDoItem::Segunda,
                                 {titulosColunas, QStringLiteral(" Coluna com nomes das variáveis "), corpoTabela},
                                 {&t->FormatoCelulaCabecalho, &t->FormatoCelulaInicial, &t->FormatoCelulaCorpo});
        d_.MostraPaineisDoItem(comComentarios);
        d_.MontaDestaques({c_.CBDestacarVarCalcDerivadas});
        d_.MontaComentarios(false, true);
        c_.RGTipoCalcDerivadas->DefineItemIndex(d->Estatistica);
        // The page offers two points: any other stored point shows as the sample's mean point.
        marca(c_.RBPontoDeCalculoEstimativa, d->Ponto == PontoDaEstimativa);
        // The two tests are opposites, so exactly one radio is marked whatever point is stored.
        marca(c_.RBPontoDeCalculoMediaAmostra, d->Ponto != PontoDaEstimativa);
        // The box depends on MostraPonto and follows the same rule as in TIl_DerivadasClick;
        // change both places together.
        HabilitaCaixaDeOpcao(c_.CBMostrarValorVarSimbolicas, d->MostraPonto);
    }
}

// Runs on a click and also at the end of this kind's loading. It writes every box of the page into
// the working copy, so Carrega must have filled the boxes from the item first, or the previous
// state of the page would overwrite the item's options.
void tPaginasVerificacoes::ConfigMicronumerosidadeClick() {
    auto* m = d_.CopiaComo<TIL_Micronumerosidade>();
    // Without a working copy of this kind there is nothing to write, and the handler leaves before
    // touching controls or preview.
    if (!m) return;
    AplicaCaixas(c_, Caixas(), *m);
    // Read after AplicaCaixas, so these already hold the state the click has just produced.
    const bool q = m->VerificaQualitativas, d = m->VerificaDicotomicas;
    HabilitaCaixaDeOpcao(c_.CBIncluiTabelaQualitativas, q);
    // Both conditions are needed, because the table option can still be true while its check is
    // off. With VerificaQualitativas false and TabelaQualitativas true, q is false and this box is
    // disabled along with the table's.
    HabilitaCaixaDeOpcao(c_.CBIncluirOpcQualitativasNaoUsadas, q && m->TabelaQualitativas);
    HabilitaCaixaDeOpcao(c_.CBIncluirObsTabQualMicron, q && m->TabelaQualitativas);
    HabilitaCaixaDeOpcao(c_.CBIncluiTabelaDicotomicas, d);
    HabilitaCaixaDeOpcao(c_.CBIncluirObsTabDicMicron, d && m->TabelaDicotomicas);
    // Comes last, so the preview is rewritten from a copy that already holds the new options.
    d_.ReescreveExemplo();
}

void tPaginasVerificacoes::TIL_ExtrapolacaoClick() {
    auto* e = d_.CopiaComo<TIL_Extrapolacao>();
    if (!e) return;
    // A negative index means no option is chosen; the statistic already in the copy is then kept.
    if (c_.RGModoAvaliacaoParaTesteExtr->ItemIndex() >= 0)
        e->Estatistica = c_.RGModoAvaliacaoParaTesteExtr->ItemIndex();
    AplicaCaixas(c_, Caixas(), *e);
    HabilitaComentariosExtrapolacao();
    d_.ReescreveExemplo();
}

// Each comment box needs two things: the dialog's general comments box and the table it comments
// on. With comments on, the characteristics table ticked and the limits table not, the object's
// comments are enabled and those of the independent variables disabled. It reads the controls and
// not the item, so it serves both the loading and the click.
void tPaginasVerificacoes::HabilitaComentariosExtrapolacao() {
    const bool comentarios = d_.CaixaMarcada(tCaixaDoItem::IncluirObservacoes);
    HabilitaCaixaDeOpcao(c_.CBObsLimitesObjetoExtr, comentarios && c_.CBIncluiTabExtrapCarac->isChecked());
    HabilitaCaixaDeOpcao(c_.CBObsLimitesVarsIndepExtr, comentarios && c_.CBIncluiTabExtrapLimites->isChecked());
    HabilitaCaixaDeOpcao(c_.CBObsLimitesVarDepExtr, comentarios && c_.CBIncluiTabExtrapEstimativa->isChecked());
}

// Serves the option group, the two radios and the boxes of the derivatives page. Whichever was
// clicked, the whole page is written into the copy, so no control needs a handler of its own.
void tPaginasVerificacoes::TIl_DerivadasClick() {
    auto* d = d_.CopiaComo<TIl_Derivadas>();
    if (!d) return;
    if (c_.RGTipoCalcDerivadas->ItemIndex() >= 0) d->Estatistica = c_.RGTipoCalcDerivadas->ItemIndex();
    // Only two values can be written here. Any click on this page that reaches this line stores
    // the point shown by the radios, so a copy holding some other point takes the sample's mean
    // point.
    d->Ponto = c_.RBPontoDeCalculoEstimativa->isChecked() ? PontoDaEstimativa : PontoMedioDaAmostra;
    AplicaCaixas(c_, Caixas(), *d);
    // MostraPonto was updated by AplicaCaixas just above; testing it earlier would enable the box
    // by the option's previous value.
    HabilitaCaixaDeOpcao(c_.CBMostrarValorVarSimbolicas, d->MostraPonto);
    d_.ReescreveExemplo();
}

// The option pages of the items that check the sample and the property against the criteria table: the
// micronumerosity check (kind 8), the extrapolations (kind 34) and the variation of the estimate function
// (kind 37), with their loader and the handlers that write each option into the working copy.
#include "report/ui/QVConfiguraItemRelatorio.h"
#include "report/ui/QVConfiguraItemRelatorioOpcoes.h"

#include "base/core/Modalidade.h"
#include "base/ui/BaseJanelas.h"
#include "regression/ui/QVObjetoAvaliando.h"
#include "report_items/core/ItemDerivadas.h"
#include "report_items/core/ItemExtrapolacao.h"
#include "report_items/core/ItemMicronumerosidade.h"

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

namespace {
void marca(QAbstractButton* b, bool v) { MarcaCaixaSemEvento(b, v); }
template <class F> void aoClicar(QAbstractButton* b, F f) { QObject::connect(b, &QAbstractButton::clicked, b, f); }
} // namespace

void TFConfiguraItemRelatorio::MontaPaginasVerificacoes() {
    auto fecha = [this](tMontadorPagina& m) {
        m.Fecha();
        DefinePainelDaPagina(m.Pagina, m.Painel);
    };

    // Kind 8: the criteria button stands at the top of the page.
    {
        tMontadorPagina m(PaginaDeOpcoes(TipoMicronumerosidade));
        BtnSetNumerosidade = m.Botao(QStringLiteral("BtnSetNumerosidade"),
                                     QStringLiteral("Configurar critérios de micronumerosidade"), 300);
        CBVerificarNumeroAmostragens = m.Caixa(QStringLiteral("CBVerificarNumeroAmostragens"),
                                               QStringLiteral("Verificar número de elementos da amostra"));
        CBVerificarVariaveisQualitativas = m.Caixa(QStringLiteral("CBVerificarVariaveisQualitativas"),
                                                   QStringLiteral("Verificar variáveis qualitativas"));
        CBIncluiTabelaQualitativas =
            m.Caixa(QStringLiteral("CBIncluiTabelaQualitativas"),
                    QStringLiteral("Incluir tabela de ocorrências das opções das variáveis qualitativas"), 20);
        CBIncluirOpcQualitativasNaoUsadas =
            m.Caixa(QStringLiteral("CBIncluirOpcQualitativasNaoUsadas"),
                    QStringLiteral("Incluir opções das variáveis qualitativas sem ocorrência na amostra"), 40);
        CBIncluirObsTabQualMicron =
            m.Caixa(QStringLiteral("CBIncluirObsTabQualMicron"),
                    QStringLiteral("Incluir comentários sobre as frequências de cada variável qualitativa"), 40);
        CBVerificarVariaveisDicotomicas = m.Caixa(QStringLiteral("CBVerificarVariaveisDicotomicas"),
                                                  QStringLiteral("Verificar variáveis dicotômicas"));
        CBIncluiTabelaDicotomicas =
            m.Caixa(QStringLiteral("CBIncluiTabelaDicotomicas"),
                    QStringLiteral("Incluir tabela de ocorrências das alternativas das variáveis dicotômicas"), 20);
        CBIncluirObsTabDicMicron =
            m.Caixa(QStringLiteral("CBIncluirObsTabDicMicron"),
                    QStringLiteral("Incluir comentários sobre as frequências de cada variável dicotômica"), 40);
        CBDestacarResultadosDosTestes = m.CaixaDeDestaque(QStringLiteral("CBDestacarResultadosDosTestes"),
                                                          QStringLiteral("Destacar resultados dos testes"));
        CBDestacarValoresAmostra = m.CaixaDeDestaque(QStringLiteral("CBDestacarValoresAmostra"),
                                                     QStringLiteral("Destacar informações da amostra"));
        fecha(m);
        for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
                 CBVerificarNumeroAmostragens, CBVerificarVariaveisQualitativas, CBVerificarVariaveisDicotomicas,
                 CBDestacarValoresAmostra, CBDestacarResultadosDosTestes, CBIncluiTabelaQualitativas,
                 CBIncluirOpcQualitativasNaoUsadas, CBIncluiTabelaDicotomicas, CBIncluirObsTabQualMicron,
                 CBIncluirObsTabDicMicron})
            aoClicar(b, [this] { ConfigMicronumerosidadeClick(); });
        aoClicar(BtnSetNumerosidade, [this] { AbreCriteriosDoItem(2, 13); });
    }

    // Kind 34.
    {
        tMontadorPagina m(PaginaDeOpcoes(TipoExtrapolacao));
        RGModoAvaliacaoParaTesteExtr =
            m.Grupo(QStringLiteral("RGModoAvaliacaoParaTesteExtr"), QStringLiteral(" Avaliação pela "),
                    {QStringLiteral("Mediana"), QStringLiteral("Média"), QStringLiteral("Moda")});
        CBiIncluiDescricaoTesteExtr = m.Caixa(QStringLiteral("CBiIncluiDescricaoTesteExtr"),
                                              QStringLiteral("Incluir descrição do teste de extrapolações"));
        CBIncluiConclusoesExtr =
            m.Caixa(QStringLiteral("CBIncluiConclusoesExtr"), QStringLiteral("Incluir análise das extrapolações"));
        CBIncluiTabExtrapCarac =
            m.Caixa(QStringLiteral("CBIncluiTabExtrapCarac"),
                    QStringLiteral("Incluir tabela de limites amostrais das características do objeto sob avaliação"));
        CBIncluiTabExtrapEstimativa =
            m.Caixa(QStringLiteral("CBIncluiTabExtrapEstimativa"),
                    QStringLiteral("Incluir tabela do valor estimado em relação aos limites amostrais da variável "
                                   "dependente"));
        CBIncluiTabExtrapLimites = m.Caixa(
            QStringLiteral("CBIncluiTabExtrapLimites"),
            QStringLiteral("Incluir tabela do valor estimado nos limites amostrais de cada variável independente"));
        BtnConfiguraExxtrapolacao = m.Botao(QStringLiteral("BtnConfiguraExxtrapolacao"),
                                            QStringLiteral("Configurar parâmetros de extrapolação"), 300);
        CBDestacarLimExtr = m.CaixaDeDestaque(QStringLiteral("CBDestacarLimExtr"),
                                              QStringLiteral("Destacar limites para extrapolações"));
        CBDestacarValoresCalculados = m.CaixaDeDestaque(QStringLiteral("CBDestacarValoresCalculados"),
                                                        QStringLiteral("Destacar valores calculados"));
        CBDestacarDadosAvaliandoExtr = m.CaixaDeDestaque(QStringLiteral("CBDestacarDadosAvaliandoExtr"),
                                                         QStringLiteral("Destacar dados do objeto sob avaliação"));
        // The three comment boxes live in the comments group.
        CBObsLimitesObjetoExtr =
            m.CaixaDeDestaque(QStringLiteral("CBObsLimitesObjetoExtr"),
                              QStringLiteral("Comentários sobre os limites amostrais das características do objeto"));
        CBObsLimitesVarDepExtr =
            m.CaixaDeDestaque(QStringLiteral("CBObsLimitesVarDepExtr"),
                              QStringLiteral("Comentários sobre o valor estimado e os limites da variável dependente"));
        CBObsLimitesVarsIndepExtr = m.CaixaDeDestaque(
            QStringLiteral("CBObsLimitesVarsIndepExtr"),
            QStringLiteral("Comentários sobre o valor estimado nos extremos das variáveis independentes"));
        fecha(m);
        for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
                 CBiIncluiDescricaoTesteExtr, CBIncluiConclusoesExtr, CBIncluiTabExtrapCarac,
                 CBIncluiTabExtrapEstimativa, CBIncluiTabExtrapLimites, CBDestacarLimExtr, CBDestacarValoresCalculados,
                 CBDestacarDadosAvaliandoExtr, CBObsLimitesObjetoExtr, CBObsLimitesVarDepExtr,
                 CBObsLimitesVarsIndepExtr})
            aoClicar(b, [this] { TIL_ExtrapolacaoClick(); });
        RGModoAvaliacaoParaTesteExtr->OnClick = [this] { TIL_ExtrapolacaoClick(); };
        aoClicar(BtnConfiguraExxtrapolacao, [this] { AbreCriteriosDoItem(3, 14); });
    }

    // Kind 37: the page offers the property's point and the sample's mean point.
    {
        tMontadorPagina m(PaginaDeOpcoes(TipoDerivadas));
        RGTipoCalcDerivadas = m.Grupo(QStringLiteral("RGTipoCalcDerivadas"), QStringLiteral(" Avaliação pela "),
                                      {QStringLiteral("Mediana"), QStringLiteral("Média"), QStringLiteral("Moda")});
        RBPontoDeCalculoEstimativa = m.Radio(QStringLiteral("RBPontoDeCalculoEstimativa"),
                                             QStringLiteral("Ponto de estimativa (valores do bem avaliando)"));
        RBPontoDeCalculoMediaAmostra =
            m.Radio(QStringLiteral("RBPontoDeCalculoMediaAmostra"), QStringLiteral("Ponto médio da amostra"));
        CBMostrarPontoAvaliacao =
            m.Caixa(QStringLiteral("CBMostrarPontoAvaliacao"),
                    QStringLiteral("Incluir ponto de cálculo das derivadas parciais na tabela de derivadas"));
        CBMostrarValorVarSimbolicas = m.Caixa(QStringLiteral("CBMostrarValorVarSimbolicas"),
                                              QStringLiteral("Mostrar valores das variáveis simbólicas"), 20);
        CBDestacarVarCalcDerivadas = m.CaixaDeDestaque(QStringLiteral("CBDestacarVarCalcDerivadas"),
                                                       QStringLiteral("Destacar ponto de cálculo das derivadas"));
        fecha(m);
        for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
                 RBPontoDeCalculoEstimativa, RBPontoDeCalculoMediaAmostra, CBMostrarPontoAvaliacao,
                 CBMostrarValorVarSimbolicas, CBDestacarVarCalcDerivadas})
            aoClicar(b, [this] { TIl_DerivadasClick(); });
        RGTipoCalcDerivadas->OnClick = [this] { TIl_DerivadasClick(); };
    }
}

void TFConfiguraItemRelatorio::CarregaItemVerificacao(tItemTabela* t, uint8_t Modo) {
    const QString titulosColunas = QStringLiteral(" Títulos das colunas ");
    const QString corpoTabela = QStringLiteral(" Corpo da tabela ");
    const QList<QWidget*> semComentarios{PNL_ConfigTitulo, PNL_ConfigElementos, PNL_Tabs, PNL_CorpoItem, PNL_NBItens};
    const QList<QWidget*> comComentarios = semComentarios + QList<QWidget*>{PNL_Comentarios};
    const QStringList t5s{QStringLiteral(" Título "), QStringLiteral(" Subtítulos "),
                          QStringLiteral(" Corpo do texto "), QStringLiteral(" Destaques do texto "),
                          QStringLiteral(" Comentários ")};
    const QList<void*> f5{&t->FormatoTitulo, &t->FormatoSubtitulo, &t->FormatoDoCorpo, &t->FormatoDestaques,
                          &t->FormatoComentarios};
    const QStringList t4{QStringLiteral(" Título "), QStringLiteral(" Corpo do texto "),
                         QStringLiteral(" Destaques do texto "), QStringLiteral(" Comentários ")};
    const QList<void*> f4{&t->FormatoTitulo, &t->FormatoDoCorpo, &t->FormatoDestaques, &t->FormatoComentarios};

    if (auto* m = dynamic_cast<TIL_Micronumerosidade*>(t)) {
        DefineAbasComponentes(TabSet_1, t5s, f5);
        DefineAbasComponentes(
            TabSet_2,
            {titulosColunas, QStringLiteral(" Primeira coluna "), corpoTabela, QStringLiteral(" Última coluna ")},
            {&t->FormatoCelulaCabecalho, &t->FormatoCelulaInicial, &t->FormatoCelulaCorpo, &t->FormatoCelulaFinal});
        MostraPaineis(semComentarios);
        marca(CBVerificarNumeroAmostragens, m->VerificaAmostra);
        marca(CBVerificarVariaveisQualitativas, m->VerificaQualitativas);
        marca(CBVerificarVariaveisDicotomicas, m->VerificaDicotomicas);
        marca(CBIncluiTabelaQualitativas, m->TabelaQualitativas);
        marca(CBIncluirOpcQualitativasNaoUsadas, m->ListaNaoOcorridas);
        marca(CBIncluiTabelaDicotomicas, m->TabelaDicotomicas);
        marca(CBIncluirObsTabQualMicron, m->ComentaQualitativas);
        marca(CBIncluirObsTabDicMicron, m->ComentaDicotomicas);
        // The highlights first: the page's handler, run once to apply its rules, reads every box it writes.
        marca(CBDestacarResultadosDosTestes, t->Destaque1);
        marca(CBDestacarValoresAmostra, m->DestacaAmostra);
        marca(CBDestacarNormaAssociada, t->Destaque3);
        MontaDestaques({CBDestacarResultadosDosTestes, CBDestacarNormaAssociada, CBDestacarValoresAmostra});
        MontaComentarios(false, false);
        ConfigMicronumerosidadeClick();
        return;
    }
    if (auto* e = dynamic_cast<TIL_Extrapolacao*>(t)) {
        DefineAbasComponentes(TabSet_1, Modo == ModalidadeInferencial ? t5s : t4,
                              Modo == ModalidadeInferencial ? f5 : f4);
        DefineAbasComponentes(
            TabSet_2,
            {titulosColunas, QStringLiteral(" Coluna c/ nomes das variáveis "), corpoTabela,
             QStringLiteral(" Coluna c/ análise dos valores ")},
            {&t->FormatoCelulaCabecalho, &t->FormatoCelulaInicial, &t->FormatoCelulaCorpo, &t->FormatoCelulaFinal});
        MostraPaineis(comComentarios);
        marca(CBDestacarLimExtr, e->DestacaLimites);
        marca(CBDestacarValoresCalculados, t->Destaque1);
        marca(CBDestacarDadosAvaliandoExtr, e->DestacaAvaliando);
        marca(CBDestacarNormaAssociada, t->Destaque3);
        MontaDestaques(
            {CBDestacarLimExtr, CBDestacarNormaAssociada, CBDestacarValoresCalculados, CBDestacarDadosAvaliandoExtr});
        RGModoAvaliacaoParaTesteExtr->DefineItemIndex(e->Estatistica);
        marca(CBiIncluiDescricaoTesteExtr, e->IncluiDescricao);
        marca(CBIncluiConclusoesExtr, e->IncluiAnalise);
        marca(CBIncluiTabExtrapCarac, e->IncluiCaracteristicas);
        marca(CBIncluiTabExtrapEstimativa, e->IncluiDependente);
        marca(CBIncluiTabExtrapLimites, e->IncluiExtremos);
        marca(CBObsLimitesObjetoExtr, e->ComentaCaracteristicas);
        marca(CBObsLimitesVarDepExtr, e->ComentaDependente);
        marca(CBObsLimitesVarsIndepExtr, e->ComentaExtremos);
        MontaComentarios(false, true, CBObsLimitesObjetoExtr, CBObsLimitesVarDepExtr, CBObsLimitesVarsIndepExtr);
        HabilitaComentariosExtrapolacao();
        return;
    }
    if (auto* d = dynamic_cast<TIl_Derivadas*>(t)) {
        DefineAbasComponentes(TabSet_1, t4, f4);
        DefineAbasComponentes(TabSet_2,
                              {titulosColunas, QStringLiteral(" Coluna com nomes das variáveis "), corpoTabela},
                              {&t->FormatoCelulaCabecalho, &t->FormatoCelulaInicial, &t->FormatoCelulaCorpo});
        MostraPaineis(comComentarios);
        marca(CBDestacarVarCalcDerivadas, t->Destaque1);
        MontaDestaques({CBDestacarVarCalcDerivadas});
        MontaComentarios(false, true);
        RGTipoCalcDerivadas->DefineItemIndex(d->Estatistica);
        // The page offers two points: any other stored point shows as the sample's mean point.
        marca(RBPontoDeCalculoEstimativa, d->Ponto == PontoDaEstimativa);
        marca(RBPontoDeCalculoMediaAmostra, d->Ponto != PontoDaEstimativa);
        marca(CBMostrarPontoAvaliacao, d->MostraPonto);
        marca(CBMostrarValorVarSimbolicas, d->ValoresComoTexto);
        HabilitaCaixa(CBMostrarValorVarSimbolicas, d->MostraPonto);
    }
}

void TFConfiguraItemRelatorio::ConfigMicronumerosidadeClick() {
    auto* m = CopiaComo<TIL_Micronumerosidade>();
    if (!m) return;
    m->VerificaAmostra = CBVerificarNumeroAmostragens->isChecked();
    m->VerificaQualitativas = CBVerificarVariaveisQualitativas->isChecked();
    m->VerificaDicotomicas = CBVerificarVariaveisDicotomicas->isChecked();
    m->DestacaAmostra = CBDestacarValoresAmostra->isChecked();
    m->Destaque1 = CBDestacarResultadosDosTestes->isChecked();
    m->TabelaQualitativas = CBIncluiTabelaQualitativas->isChecked();
    m->ListaNaoOcorridas = CBIncluirOpcQualitativasNaoUsadas->isChecked();
    m->TabelaDicotomicas = CBIncluiTabelaDicotomicas->isChecked();
    m->ComentaQualitativas = CBIncluirObsTabQualMicron->isChecked();
    m->ComentaDicotomicas = CBIncluirObsTabDicMicron->isChecked();
    const bool q = m->VerificaQualitativas, d = m->VerificaDicotomicas;
    HabilitaCaixa(CBIncluiTabelaQualitativas, q);
    HabilitaCaixa(CBIncluirOpcQualitativasNaoUsadas, q && m->TabelaQualitativas);
    HabilitaCaixa(CBIncluirObsTabQualMicron, q && m->TabelaQualitativas);
    HabilitaCaixa(CBIncluiTabelaDicotomicas, d);
    HabilitaCaixa(CBIncluirObsTabDicMicron, d && m->TabelaDicotomicas);
    ReescreveExemplo();
}

void TFConfiguraItemRelatorio::TIL_ExtrapolacaoClick() {
    auto* e = CopiaComo<TIL_Extrapolacao>();
    if (!e) return;
    if (RGModoAvaliacaoParaTesteExtr->ItemIndex() >= 0) e->Estatistica = RGModoAvaliacaoParaTesteExtr->ItemIndex();
    e->Destaque1 = CBDestacarValoresCalculados->isChecked();
    e->DestacaAvaliando = CBDestacarDadosAvaliandoExtr->isChecked();
    e->DestacaLimites = CBDestacarLimExtr->isChecked();
    e->IncluiDescricao = CBiIncluiDescricaoTesteExtr->isChecked();
    e->IncluiAnalise = CBIncluiConclusoesExtr->isChecked();
    e->IncluiCaracteristicas = CBIncluiTabExtrapCarac->isChecked();
    e->IncluiDependente = CBIncluiTabExtrapEstimativa->isChecked();
    e->IncluiExtremos = CBIncluiTabExtrapLimites->isChecked();
    e->ComentaCaracteristicas = CBObsLimitesObjetoExtr->isChecked();
    e->ComentaExtremos = CBObsLimitesVarsIndepExtr->isChecked();
    e->ComentaDependente = CBObsLimitesVarDepExtr->isChecked();
    HabilitaComentariosExtrapolacao();
    ReescreveExemplo();
}

void TFConfiguraItemRelatorio::HabilitaComentariosExtrapolacao() {
    const bool comentarios = CBIncluirObservacoes->isChecked();
    HabilitaCaixa(CBObsLimitesObjetoExtr, comentarios && CBIncluiTabExtrapCarac->isChecked());
    HabilitaCaixa(CBObsLimitesVarsIndepExtr, comentarios && CBIncluiTabExtrapLimites->isChecked());
    HabilitaCaixa(CBObsLimitesVarDepExtr, comentarios && CBIncluiTabExtrapEstimativa->isChecked());
}

void TFConfiguraItemRelatorio::TIl_DerivadasClick() {
    auto* d = CopiaComo<TIl_Derivadas>();
    if (!d) return;
    d->Destaque1 = CBDestacarVarCalcDerivadas->isChecked();
    if (RGTipoCalcDerivadas->ItemIndex() >= 0) d->Estatistica = RGTipoCalcDerivadas->ItemIndex();
    d->Ponto = RBPontoDeCalculoEstimativa->isChecked() ? PontoDaEstimativa : PontoMedioDaAmostra;
    d->MostraPonto = CBMostrarPontoAvaliacao->isChecked();
    d->ValoresComoTexto = CBMostrarValorVarSimbolicas->isChecked();
    HabilitaCaixa(CBMostrarValorVarSimbolicas, d->MostraPonto);
    ReescreveExemplo();
}

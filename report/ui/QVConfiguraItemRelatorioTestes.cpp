// The option pages of the items that test the model and its sample: partial correlations and their t test, the
// one-tailed test of the regressors, the deleted residuals, the elements not used, the outliers, the
// Kolmogorov-Smirnov test and Cook's distance; their loaders and handlers, and the sanitation button that
// recomputes the model when its rule changes.
#include "report/ui/QVConfiguraItemRelatorio.h"
#include "report/ui/QVConfiguraItemRelatorioOpcoes.h"

#include "base/core/QvBase.h"
#include "base/core/Servicos.h"
#include "base/ui/BaseJanelas.h"
#include "regression/core/Qv_Significancias.h"
#include "regression/ui/QVDefineSignificancias_Confiancas.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "report_items/core/ItemSigRegrUnicaudal.h"
#include "report_items/core/ItensCorrelacoesParciais.h"
#include "report_items/core/ItensInfluencia.h"
#include "report_items/core/ItensSaneamento.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

void marca(QAbstractButton* b, bool v) { MarcaCaixaSemEvento(b, v); }
template <class F> void aoClicar(QAbstractButton* b, F f) { QObject::connect(b, &QAbstractButton::clicked, b, f); }

QStringList legendas4() {
    return {QStringLiteral(" Título "), QStringLiteral(" Corpo do texto "), QStringLiteral(" Destaques do texto "),
            QStringLiteral(" Comentários ")};
}
QList<void*> formatos4(tItemLaudo* c) {
    return {&c->FormatoTitulo, &c->FormatoDoCorpo, &c->FormatoDestaques, &c->FormatoComentarios};
}

void negrito(QWidget* w, bool Sim) {
    QFont f = w->font();
    f.setBold(Sim);
    w->setFont(f);
}

// The sanitation rule in force: what a change of the criteria table is measured against.
struct RegraDeSaneamento {
    bool automatico;
    int16_t metodo;
    double desvio, media, arley;
    static RegraDeSaneamento Atual() {
        const tRegCriterios& c = CriteriosAtivos;
        return {SaneamentoAutomaticoAtivo() != 0, c.critSan, c.parmSanDPadrao, c.parmSanMedia, c.parmSanArley};
    }
    double parametro() const { return metodo == 0 ? desvio : metodo == 1 ? media : arley; }
};

} // namespace

void TFConfiguraItemRelatorio::MontaPaginasDeTestes() {
    auto fecha = [this](tMontadorPagina& m) {
        m.Fecha();
        DefinePainelDaPagina(m.Pagina, m.Painel);
    };
    const QString mesmaLargura = QStringLiteral("Colocar todas as colunas com mesma largura");

    // Kind 16: its highlight of values is the correlation page's box, which here writes that option alone.
    {
        tMontadorPagina m(PaginaDeOpcoes(TipoCorrelacoesParciais));
        CBColocarColunasIguais = m.Caixa(QStringLiteral("CBColocarColunasIguais"), mesmaLargura);
        fecha(m);
        aoClicar(CBColocarColunasIguais, [this] { CBColocarColunasIguaisClick(); });
        aoClicar(CBDestacarValoresReg, [this] {
            if (ItemCopia && ItemCopia->Tipo == TipoCorrelacoesParciais) DestaqueDeValoresClick(CBDestacarValoresReg);
        });
    }

    // Kind 17.
    {
        tMontadorPagina m(PaginaDeOpcoes(TipoTesteCorrelacoesParciais));
        CBColunasDemesmaLarturaTesteT = m.Caixa(QStringLiteral("CBColunasDemesmaLarturaTesteT"), mesmaLargura);
        CBDestacarValoresCalculadosTesteT =
            m.CaixaDeDestaque(QStringLiteral("CBDestacarValoresCalculadosTesteT"),
                              QStringLiteral("Destacar nível de significância e valores calculados"));
        BtnCNFEstatisticaTCorrParc = m.Botao(QStringLiteral("BtnCNFEstatisticaTCorrParc"),
                                             QStringLiteral("Configurar significância da estatística t"), 300);
        fecha(m);
        for (QAbstractButton* b : {CBColunasDemesmaLarturaTesteT, CBDestacarValoresCalculadosTesteT})
            aoClicar(b, [this] { ClickTesteTCorrelacoes(); });
        aoClicar(BtnCNFEstatisticaTCorrParc, [this] { AbreCriteriosDoItem(0, 1); });
    }

    // Kind 20.
    {
        tMontadorPagina m(PaginaDeOpcoes(TipoSigRegrUnicaudal));
        CBDestacarValCacRegUni =
            m.CaixaDeDestaque(QStringLiteral("CBDestacarValCacRegUni"),
                              QStringLiteral("Destacar nível de significância e valores calculados"));
        CBIncluirDescricaoTesteUnicaudal = m.Caixa(QStringLiteral("CBIncluirDescricaoTesteUnicaudal"),
                                                   QStringLiteral("Incluir descrição do teste de hipótese"));
        CBIncluirColunaResultadoUnicaudal =
            m.Caixa(QStringLiteral("CBIncluirColunaResultadoUnicaudal"),
                    QStringLiteral("Incluir coluna com resultado do teste de hipótese na tabela  de significâncias"));
        // Shown in the comments group, which takes it when the page is loaded.
        CBIncluirJustificativasResultados =
            m.Caixa(QStringLiteral("CBIncluirJustificativasResultados"),
                    QStringLiteral("Mostrar as justificativas para os resultados do teste "));
        btnConSigTesteUni = m.Botao(QStringLiteral("btnConSigTesteUni"),
                                    QStringLiteral("Configurar significância do teste unicaudal"), 300);
        fecha(m);
        for (QAbstractButton* b : {CBDestacarValCacRegUni, CBIncluirDescricaoTesteUnicaudal,
                                   CBIncluirColunaResultadoUnicaudal, CBIncluirJustificativasResultados})
            aoClicar(b, [this] { OpcoesTesteUnicaudalClick(); });
        aoClicar(btnConSigTesteUni, [this] { AbreCriteriosDoItem(0, 3); });
    }

    // Kind 22.
    {
        tMontadorPagina m(PaginaDeOpcoes(TipoTabResiduosDeletados));
        CBDestavaValCalcuResiduosD = m.CaixaDeDestaque(QStringLiteral("CBDestavaValCalcuResiduosD"),
                                                       QStringLiteral("Destacar nome da variável dependente"));
        CBColResiduosMMLarguraD = m.Caixa(QStringLiteral("CBColResiduosMMLarguraD"), mesmaLargura);
        CBMostrarResiduoNormalizadoD = m.Caixa(QStringLiteral("CBMostrarResiduoNormalizadoD"),
                                               QStringLiteral("Mostrar coluna de resíduos normalizados"));
        CBMostrarResiduoStudentizadoD = m.Caixa(QStringLiteral("CBMostrarResiduoStudentizadoD"),
                                                QStringLiteral("Mostrar coluna de resíduos \"Studentizados\""));
        fecha(m);
        for (QAbstractButton* b : {CBDestavaValCalcuResiduosD, CBColResiduosMMLarguraD, CBMostrarResiduoNormalizadoD,
                                   CBMostrarResiduoStudentizadoD})
            aoClicar(b, [this] { ClickTabResiduosDeletados(); });
    }

    // Kind 26.
    {
        tMontadorPagina m(PaginaDeOpcoes(TipoEliminadas));
        CBfDestacarResultadosSaneamento = m.CaixaDeDestaque(
            QStringLiteral("CBfDestacarResultadosSaneamento"),
            QStringLiteral("Destacar número de elementos não usados e valores de referência para saneamento"));
        CBMostrarAmostrNaoUsadas =
            m.Caixa(QStringLiteral("CBMostrarAmostrNaoUsadas"),
                    QStringLiteral("Mostrar elementos da amostra desconsiderados nos cálculos (marcados na planilha)"));
        CBMostrarSaneamento =
            m.Caixa(QStringLiteral("CBMostrarSaneamento"),
                    QStringLiteral("Mostrar elementos da amostra retirados dos cálculos pelo saneamento automático "));
        BtnSetSaneamento = m.Botao(QStringLiteral("BtnSetSaneamento"),
                                   QStringLiteral("Ajustar critérios de saneamento amostral"), 300);
        fecha(m);
        for (QAbstractButton* b : {CBfDestacarResultadosSaneamento, CBMostrarAmostrNaoUsadas, CBMostrarSaneamento})
            aoClicar(b, [this] { AmostragensEliminadasClick(); });
        aoClicar(BtnSetSaneamento, [this] { BtnConSigOutliersClick(); });
    }

    // Kind 27.
    {
        tMontadorPagina m(PaginaDeOpcoes(TipoOutliers));
        CBDestacarValCalcOutliers =
            m.CaixaDeDestaque(QStringLiteral("CBDestacarValCalcOutliers"),
                              QStringLiteral("Destacar valores calculados e critérios para identificação de outliers"));
        BtnConSigOutliers = m.Botao(QStringLiteral("BtnConSigOutliers"),
                                    QStringLiteral("Configurar critério do teste de \"outliers\""), 300);
        fecha(m);
        aoClicar(CBDestacarValCalcOutliers, [this] { DestaqueDeValoresClick(CBDestacarValCalcOutliers); });
        aoClicar(BtnConSigOutliers, [this] { BtnConSigOutliersClick(); });
    }

    // Kind 29.
    {
        tMontadorPagina m(PaginaDeOpcoes(TipoTesteKolmogorov));
        CBDestacarValoresKS =
            m.CaixaDeDestaque(QStringLiteral("CBDestacarValoresKS"),
                              QStringLiteral("Destacar nível de significância e valores calculados "));
        SBAjustaSigKolmogorov = m.Botao(QStringLiteral("SBAjustaSigKolmogorov"),
                                        QStringLiteral("Selecionar significância do teste de Kolmogorov-Smirnov"), 380);
        fecha(m);
        aoClicar(CBDestacarValoresKS, [this] { DestaqueDeValoresClick(CBDestacarValoresKS); });
        aoClicar(SBAjustaSigKolmogorov, [this] { AbreCriteriosDoItem(0, 8); });
    }

    // Kind 32.
    {
        tMontadorPagina m(PaginaDeOpcoes(TipoTesteCook));
        CBDestavarRsultadosCook =
            m.CaixaDeDestaque(QStringLiteral("CBDestavarRsultadosCook"),
                              QStringLiteral("Destacar nível de significância e valores calculados "));
        CBAjustarDcrit =
            m.Caixa(QStringLiteral("CBAjustarDcrit"),
                    QStringLiteral("Ajustar limite crítico (Lc) = F × (N°Variáveis ÷ Graus de liberdade)"));
        CBIncluiTesteEmpiricoCook =
            m.Caixa(QStringLiteral("CBIncluiTesteEmpiricoCook"), QStringLiteral("Incluir teste empírico"));
        // Each criterion's button with its fraction drawn beside it (a numerator over a line over a denominator).
        auto fracao = [&](const QString& Nome, const QString& Denominador, QRadioButton* Botao) {
            auto* p = new QWidget(m.Painel);
            p->setObjectName(Nome);
            p->setGeometry(Botao->x() + 150, Botao->y() - 8, 70, 36);
            auto* cima = new QLabel(QStringLiteral("4"), p);
            cima->setObjectName(Nome + QStringLiteral("Numerador"));
            cima->setAlignment(Qt::AlignHCenter);
            cima->setGeometry(0, 0, 70, 16);
            auto* linha = new QFrame(p);
            linha->setFrameShape(QFrame::HLine);
            linha->setGeometry(15, 16, 40, 3);
            auto* baixo = new QLabel(Denominador, p);
            baixo->setObjectName(Nome + QStringLiteral("Denominador"));
            baixo->setAlignment(Qt::AlignHCenter);
            baixo->setGeometry(0, 19, 70, 16);
            return p;
        };
        m.Espaco(8);
        TesteDI_4_n = m.Radio(QStringLiteral("TesteDI_4_n"), QStringLiteral("Verificar se Di <"), 20);
        TesteDI_4_n->resize(145, TesteDI_4_n->height());
        m.Espaco(16);
        TesteDI_4_n_k_1 = m.Radio(QStringLiteral("TesteDI_4_n_k_1"), QStringLiteral("Verificar se Di <"), 20);
        TesteDI_4_n_k_1->resize(145, TesteDI_4_n_k_1->height());
        m.Espaco(10);
        TesteDI_1 = m.Radio(QStringLiteral("TesteDI_1"),
                            QStringLiteral("Verificar se Di < 1   - mais adequado a amostras com n > 50"), 20);
        PanelFracao4n = fracao(QStringLiteral("PanelFracao4n"), QStringLiteral("n"), TesteDI_4_n);
        PanelFracao4nk1 = fracao(QStringLiteral("PanelFracao4nk1"), QStringLiteral("n-k-1"), TesteDI_4_n_k_1);
        SBConfigTesteDeCook = m.Botao(QStringLiteral("SBConfigTesteDeCook"),
                                      QStringLiteral("Configurar significância do teste de Cook"), 300);
        fecha(m);
        for (QAbstractButton* b :
             std::initializer_list<QAbstractButton*>{CBDestavarRsultadosCook, CBAjustarDcrit, CBIncluiTesteEmpiricoCook,
                                                     TesteDI_4_n, TesteDI_4_n_k_1, TesteDI_1})
            aoClicar(b, [this] { CBDestavarRsultadosCookClick(); });
        new tCliqueNaImagem(PanelFracao4n, [this] { ClickLabelsCook_4_1(); });
        new tCliqueNaImagem(PanelFracao4nk1, [this] { ClickLabelsCook_4_n_k_1(); });
        for (QLabel* l : PanelFracao4n->findChildren<QLabel*>())
            new tCliqueNaImagem(l, [this] { ClickLabelsCook_4_1(); });
        for (QLabel* l : PanelFracao4nk1->findChildren<QLabel*>())
            new tCliqueNaImagem(l, [this] { ClickLabelsCook_4_n_k_1(); });
        aoClicar(SBConfigTesteDeCook, [this] { AbreCriteriosDoItem(0, 6); });
    }
}

void TFConfiguraItemRelatorio::CarregaOpcoesDeTestes(tItemTabela* t, uint8_t Modo) {
    const QList<QWidget*> comComentarios{PNL_ConfigTitulo, PNL_ConfigElementos, PNL_Tabs,
                                         PNL_CorpoItem,    PNL_NBItens,         PNL_Comentarios};
    const QString titulos = QStringLiteral(" Títulos das colunas "), corpo = QStringLiteral(" Corpo da tabela ");
    const QString indice = QStringLiteral(" Índice dos elementos ");
    auto destaques = [&](const QList<QCheckBox*>& caixas) {
        if (caixas.contains(CBDestacarNormaAssociada)) marca(CBDestacarNormaAssociada, t->Destaque3);
        MontaDestaques(caixas);
    };
    auto colunasDosElementos = [&] {
        DefineAbasComponentes(TabSet_2, {titulos, indice, corpo},
                              {&t->FormatoCelulaCabecalho, &t->FormatoCelulaInicial, &t->FormatoCelulaCorpo});
    };
    MostraPaineis(comComentarios);
    switch (t->Tipo) {
    case TipoCorrelacoesParciais:
        DefineAbasComponentes(
            TabSet_1,
            {QStringLiteral(" Título "), titulos, QStringLiteral(" Nome das variáveis a correlacionar "), corpo},
            {&t->FormatoTitulo, &t->FormatoCelulaCabecalho, &t->FormatoCelulaInicial, &t->FormatoCelulaCorpo});
        marca(CBDestacarValoresReg, t->Destaque1);
        marca(CBDestacarVariaveis, t->Destaque2);
        destaques({CBDestacarValoresReg, CheckOculto, CBDestacarVariaveis});
        MontaComentarios(true, true);
        marca(CBColocarColunasIguais, static_cast<TIL_CorrelacoesParciais*>(t)->ColunasIguais);
        break;
    case TipoTesteCorrelacoesParciais:
        DefineAbasComponentes(TabSet_1, legendas4(), formatos4(t));
        DefineAbasComponentes(TabSet_2, {titulos, QStringLiteral(" Nome das variáveis a correlacionar "), corpo},
                              {&t->FormatoCelulaCabecalho, &t->FormatoCelulaInicial, &t->FormatoCelulaCorpo});
        marca(CBDestacarValoresCalculadosTesteT, t->Destaque1);
        destaques({CBDestacarValoresCalculadosTesteT, CheckOculto, CBDestacarNormaAssociada});
        MontaComentarios(false, true);
        marca(CBColunasDemesmaLarturaTesteT, static_cast<TIL_CorrelacoesParciais*>(t)->ColunasIguais);
        break;
    case TipoSigRegrUnicaudal: {
        auto* u = static_cast<TIL_SigRegrUnicaudal*>(t);
        DefineAbasComponentes(TabSet_1, legendas4(), formatos4(t));
        DefineAbasComponentes(
            TabSet_2,
            {titulos, QStringLiteral(" Identificação dos regressores "), corpo, QStringLiteral(" Resultado do teste ")},
            {&t->FormatoCelulaCabecalho, &t->FormatoCelulaInicial, &t->FormatoCelulaCorpo, &t->FormatoCelulaFinal});
        marca(CBDestacarValCacRegUni, t->Destaque1);
        destaques({CBDestacarValCacRegUni, CheckOculto, CBDestacarNormaAssociada});
        marca(CBIncluirDescricaoTesteUnicaudal, u->IncluiDescricao);
        marca(CBIncluirColunaResultadoUnicaudal, u->IncluiColunaResultado);
        marca(CBIncluirJustificativasResultados, u->MostraJustificativas);
        MontaComentarios(false, true, CBIncluirJustificativasResultados);
        HabilitaJustificativasUnicaudal();
        break;
    }
    case TipoTabResiduosDeletados: {
        auto* d = static_cast<TIL_TabResiduosDeletados*>(t);
        if (Modo == ModalidadeDescritiva) {
            DefineAbasComponentes(
                TabSet_1,
                {QStringLiteral(" Título "), QStringLiteral(" Corpo do texto "), QStringLiteral(" Comentários ")},
                {&t->FormatoTitulo, &t->FormatoDoCorpo, &t->FormatoComentarios});
            destaques({});
        } else {
            DefineAbasComponentes(TabSet_1, legendas4(), formatos4(t));
            marca(CBDestavaValCalcuResiduosD, t->Destaque1);
            destaques({CBDestavaValCalcuResiduosD});
        }
        colunasDosElementos();
        MontaComentarios(false, true);
        marca(CBColResiduosMMLarguraD, d->ColunasIguais);
        marca(CBMostrarResiduoNormalizadoD, d->Normalizado);
        marca(CBMostrarResiduoStudentizadoD, d->Studentizado);
        break;
    }
    case TipoEliminadas: {
        auto* e = static_cast<TIL_Eliminadas*>(t);
        DefineAbasComponentes(TabSet_1,
                              {QStringLiteral(" Título "), QStringLiteral(" Subtítulos "),
                               QStringLiteral(" Corpo do texto "), QStringLiteral(" Destaques do texto "),
                               QStringLiteral(" Comentários ")},
                              {&t->FormatoTitulo, &t->FormatoSubtitulo, &t->FormatoDoCorpo, &t->FormatoDestaques,
                               &t->FormatoComentarios});
        colunasDosElementos();
        marca(CBfDestacarResultadosSaneamento, t->Destaque1);
        destaques({CBfDestacarResultadosSaneamento, CheckOculto, CBDestacarNormaAssociada});
        MontaComentarios(false, true);
        marca(CBMostrarAmostrNaoUsadas, e->MostraNaoUsadas);
        marca(CBMostrarSaneamento, e->MostraSaneamento);
        break;
    }
    case TipoOutliers:
    case TipoTesteKolmogorov: {
        QCheckBox* caixa = t->Tipo == TipoOutliers ? CBDestacarValCalcOutliers : CBDestacarValoresKS;
        DefineAbasComponentes(TabSet_1, legendas4(), formatos4(t));
        colunasDosElementos();
        marca(caixa, t->Destaque1);
        destaques({caixa, CheckOculto, CBDestacarNormaAssociada});
        MontaComentarios(false, true);
        break;
    }
    case TipoTesteCook: {
        auto* c = static_cast<TIL_TesteCook*>(t);
        // A criterion stored out of range is the first one, without the empirical test.
        if (c->TesteEmpirico < 1 || c->TesteEmpirico > 3) {
            c->TesteEmpirico = 1;
            c->IncluiTesteEmpirico = false;
        }
        DefineAbasComponentes(TabSet_1, legendas4(), formatos4(t));
        DefineAbasComponentes(
            TabSet_2, {titulos, indice, corpo, QStringLiteral(" Resultados dos testes ")},
            {&t->FormatoCelulaCabecalho, &t->FormatoCelulaInicial, &t->FormatoCelulaCorpo, &t->FormatoCelulaFinal});
        marca(CBDestavarRsultadosCook, t->Destaque1);
        destaques({CBDestavarRsultadosCook, CheckOculto, CBDestacarNormaAssociada});
        MontaComentarios(false, true);
        marca(CBAjustarDcrit, c->AjustaLimite);
        marca(TesteDI_4_n, c->TesteEmpirico == 1);
        marca(TesteDI_4_n_k_1, c->TesteEmpirico == 2);
        marca(TesteDI_1, c->TesteEmpirico == 3);
        // Inverted first and then set, so that the page's rules run with the values loaded.
        marca(CBIncluiTesteEmpiricoCook, !c->IncluiTesteEmpirico);
        marca(CBIncluiTesteEmpiricoCook, c->IncluiTesteEmpirico);
        CBDestavarRsultadosCookClick();
        break;
    }
    default: break;
    }
}

// ---- handlers

void TFConfiguraItemRelatorio::CBColocarColunasIguaisClick() {
    auto* p = CopiaComo<TIL_CorrelacoesParciais>();
    if (!p || p->Tipo != TipoCorrelacoesParciais) return;
    p->ColunasIguais = CBColocarColunasIguais->isChecked();
    ReescreveExemplo();
}

void TFConfiguraItemRelatorio::ClickTesteTCorrelacoes() {
    auto* p = CopiaComo<TIL_TesteCorrelacoesParciais>();
    if (!p) return;
    p->ColunasIguais = CBColunasDemesmaLarturaTesteT->isChecked();
    p->Destaque1 = CBDestacarValoresCalculadosTesteT->isChecked();
    ReescreveExemplo();
}

void TFConfiguraItemRelatorio::HabilitaJustificativasUnicaudal() {
    HabilitaCaixa(CBIncluirJustificativasResultados,
                  CBIncluirColunaResultadoUnicaudal->isChecked() && CBIncluirObservacoes->isChecked());
}

void TFConfiguraItemRelatorio::OpcoesTesteUnicaudalClick() {
    auto* u = CopiaComo<TIL_SigRegrUnicaudal>();
    if (!u) return;
    u->Destaque1 = CBDestacarValCacRegUni->isChecked();
    u->IncluiDescricao = CBIncluirDescricaoTesteUnicaudal->isChecked();
    u->IncluiColunaResultado = CBIncluirColunaResultadoUnicaudal->isChecked();
    u->MostraJustificativas = CBIncluirJustificativasResultados->isChecked();
    HabilitaJustificativasUnicaudal();
    ReescreveExemplo();
}

void TFConfiguraItemRelatorio::ClickTabResiduosDeletados() {
    auto* d = CopiaComo<TIL_TabResiduosDeletados>();
    if (!d) return;
    d->Destaque1 = CBDestavaValCalcuResiduosD->isChecked();
    d->ColunasIguais = CBColResiduosMMLarguraD->isChecked();
    d->Normalizado = CBMostrarResiduoNormalizadoD->isChecked();
    d->Studentizado = CBMostrarResiduoStudentizadoD->isChecked();
    ReescreveExemplo();
}

void TFConfiguraItemRelatorio::AmostragensEliminadasClick() {
    auto* e = CopiaComo<TIL_Eliminadas>();
    if (!e) return;
    e->Destaque1 = CBfDestacarResultadosSaneamento->isChecked();
    e->MostraNaoUsadas = CBMostrarAmostrNaoUsadas->isChecked();
    e->MostraSaneamento = CBMostrarSaneamento->isChecked();
    ReescreveExemplo();
}

void TFConfiguraItemRelatorio::BtnConSigOutliersClick() {
    const RegraDeSaneamento antes = RegraDeSaneamento::Atual();
    const int r = AbreTabelaDeCriterios(2, 12);
    const RegraDeSaneamento depois = RegraDeSaneamento::Atual();
    const bool mudou =
        r == mrYes &&
        (depois.metodo != antes.metodo || depois.automatico != antes.automatico ||
         (antes.metodo >= 0 && antes.metodo <= 3 && antes.metodo != 2 && depois.parametro() != antes.parametro()));
    if (mudou) {
        // The statistics follow the new rule at once; a user who then cancels the report keeps the old rule.
        if (FormRelatorio()->JanelaPrincipal().ElaboraLaudoComSaneamento() == mrCancel) {
            tRegCriterios& c = CriteriosAtivos;
            c.critSan = antes.metodo;
            c.parmSanDPadrao = antes.desvio;
            c.parmSanMedia = antes.media;
            c.parmSanArley = antes.arley;
        } else {
            ActAplicarAoItemExecute();
        }
    }
    if (ItemCopia) HabilitaCaixa(CBDestacarNormaAssociada, ItemCopia->SituacaoNaNorma() == 2);
    MostraImagemNorma();
}

void TFConfiguraItemRelatorio::CBDestavarRsultadosCookClick() {
    auto* c = CopiaComo<TIL_TesteCook>();
    if (!c) return;
    c->Destaque1 = CBDestavarRsultadosCook->isChecked();
    c->IncluiTesteEmpirico = CBIncluiTesteEmpiricoCook->isChecked();
    c->AjustaLimite = CBAjustarDcrit->isChecked();
    if (TesteDI_4_n->isChecked())
        c->TesteEmpirico = 1;
    else if (TesteDI_4_n_k_1->isChecked())
        c->TesteEmpirico = 2;
    else if (TesteDI_1->isChecked())
        c->TesteEmpirico = 3;
    const bool empirico = c->IncluiTesteEmpirico;
    for (QWidget* w :
         std::initializer_list<QWidget*>{TesteDI_4_n, TesteDI_4_n_k_1, TesteDI_1, PanelFracao4n, PanelFracao4nk1})
        w->setEnabled(empirico);
    negrito(TesteDI_4_n, c->TesteEmpirico == 1);
    negrito(PanelFracao4n, c->TesteEmpirico == 1);
    negrito(TesteDI_4_n_k_1, c->TesteEmpirico == 2);
    negrito(PanelFracao4nk1, c->TesteEmpirico == 2);
    negrito(TesteDI_1, c->TesteEmpirico == 3);
    ReescreveExemplo();
}

void TFConfiguraItemRelatorio::ClickLabelsCook_4_1() {
    if (!TesteDI_4_n->isEnabled()) return;
    TesteDI_4_n->setChecked(true);
    CBDestavarRsultadosCookClick();
}

void TFConfiguraItemRelatorio::ClickLabelsCook_4_n_k_1() {
    if (!TesteDI_4_n_k_1->isEnabled()) return;
    TesteDI_4_n_k_1->setChecked(true);
    CBDestavarRsultadosCookClick();
}

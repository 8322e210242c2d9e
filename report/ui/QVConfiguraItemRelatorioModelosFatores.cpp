// The option pages of the searched-models item, the homogenised value equation and the factor extrapolation: the
// pages, their loaders and the handlers that write each option into the working copy.
#include "report/ui/QVConfiguraItemRelatorio.h"

#include "base/ui/BaseJanelas.h"
#include "report/ui/QVConfiguraItemRelatorioOpcoes.h"
#include "report_items/core/ItemModelosPesquisados.h"
#include "report_items/core/ItensHomogeneizacao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>

namespace {

template <class F> void aoClicar(QAbstractButton* b, F f) { QObject::connect(b, &QAbstractButton::clicked, b, f); }

// Exclusive buttons in a strip of their own, side by side.
template <size_t N>
std::array<QRadioButton*, N> grupoDeRadios(tMontadorPagina& m, const std::array<std::pair<const char*, QString>, N>& b,
                                           int Recuo = 0, bool Empilhados = true) {
    auto* g = new QWidget(m.Painel);
    const int altura = Empilhados ? int(N) * 22 : 22;
    g->setGeometry(10 + Recuo, m.Topo(), 580 - Recuo, altura);
    std::array<QRadioButton*, N> r{};
    for (size_t i = 0; i < N; ++i) {
        r[i] = new QRadioButton(b[i].second, g);
        r[i]->setObjectName(QString::fromLatin1(b[i].first));
        if (Empilhados)
            r[i]->setGeometry(0, int(i) * 22, 570 - Recuo, 20);
        else
            r[i]->setGeometry(int(i) * 290, 0, 280, 20);
    }
    m.Espaco(altura + 2);
    return r;
}

} // namespace

void TFConfiguraItemRelatorio::MontaPaginasModelosEFatores() {
    auto fecha = [this](tMontadorPagina& m) {
        m.Fecha();
        DefinePainelDaPagina(m.Pagina, m.Painel);
    };

    // Kind 6.
    {
        tMontadorPagina m(PaginaDeOpcoes(TipoModelosPesquisados));
        const auto ordem = grupoDeRadios<2>(
            m, {{{"RBTabelaDepoisMM",
                  QStringLiteral("Mostrar tabela com os dados estatísticos antes da lista de modelos")},
                 {"RBTabAntesMM",
                  QStringLiteral("Mostrar tabela com os dados estatísticos depois da lista de modelos")}}});
        RBTabelaDepoisMM = ordem[0];
        RBTabAntesMM = ordem[1];
        const auto numeros = grupoDeRadios<2>(
            m, {{{"RBNmSeqMM",
                  QStringLiteral("Numerar sequencialmente os modelos selecionados na tabela de melhores modelos")},
                 {"RBNmTabMM", QStringLiteral("Usar os números da tabela de melhores modelos")}}});
        RBNmSeqMM = numeros[0];
        RBNmTabMM = numeros[1];
        const auto formato =
            grupoDeRadios<3>(m, {{{"RBApenasNumMM", QStringLiteral("Apenas número")},
                                  {"RBNum_e_Marcador", QStringLiteral("1• Número seguido por marcador")},
                                  {"RBNumEntreMarcadoresMM", QStringLiteral("•1•  Número   entre   marcadores")}}});
        RBApenasNumMM = formato[0];
        RBNum_e_Marcador = formato[1];
        RBNumEntreMarcadoresMM = formato[2];
        LabelMarcadorMM = new QLabel(QStringLiteral("Marcador"), m.Painel);
        LabelMarcadorMM->setObjectName(QStringLiteral("LabelMarcadorMM"));
        LabelMarcadorMM->setGeometry(30, m.Topo() + 3, 80, 18);
        ComboMarcadorMM = new QComboBox(m.Painel);
        ComboMarcadorMM->setObjectName(QStringLiteral("ComboMarcadorMM"));
        ComboMarcadorMM->setGeometry(110, m.Topo(), 60, 24);
        for (const char* t : TIL_ModelosPesquisados::MarcadoresDeFechamento)
            ComboMarcadorMM->addItem(QString::fromUtf8(t));
        // The markers are small signs: the list shows them larger than the dialog's text.
        QFont f = ComboMarcadorMM->font();
        f.setPointSize(12);
        ComboMarcadorMM->setFont(f);
        m.Espaco(28);
        m.Linha(QStringLiteral("BevelMM1"));
        CBDestacarVarMM = m.Caixa(QStringLiteral("CBDestacarVarMM"), QStringLiteral("Destacar variáveis"));
        CBDestacarCoefMM = m.Caixa(QStringLiteral("CBDestacarCoefMM"), QStringLiteral("Destacar coeficientes"));
        CBDestacatTransf =
            m.Caixa(QStringLiteral("CBDestacatTransf"), QStringLiteral("Destacar funções de transformação"));
        const auto coef =
            grupoDeRadios<2>(m,
                             {{{"RBValorCoefMM", QStringLiteral("Mostrar valor dos coeficientes")},
                               {"RBSimbolosMM", QStringLiteral("Mostrar coeficientes como b1, b2, etc.")}}},
                             0, false);
        RBValorCoefMM = coef[0];
        RBSimbolosMM = coef[1];
        const auto var =
            grupoDeRadios<2>(m,
                             {{{"RBColocarNomeVarMM", QStringLiteral("Colocar nome das variáveis")},
                               {"RBVarSimbolicaMM", QStringLiteral("Mostrar variáveis como V1, V2, etc.")}}},
                             0, false);
        RBColocarNomeVarMM = var[0];
        RBVarSimbolicaMM = var[1];
        CBApresentarDepNaoTransfMM =
            m.Caixa(QStringLiteral("CBApresentarDepNaoTransfMM"),
                    QStringLiteral("Sempre apresentar variável dependente na forma não transformada"));
        m.Linha(QStringLiteral("BevelMM2"));
        static const std::pair<const char*, const char*> colunas[] = {{"CBMMPrecisao", "Precisão"},
                                                                      {"CBMMCorrelacao", "Correlação"},
                                                                      {"CBMMNormalidade", "Normalidade"},
                                                                      {"CBMMAutocorr", "Autocorrelação"},
                                                                      {"CBMMR2Ajust", "r² ajustado"},
                                                                      {"CBMMFCalc", "F Calculado"},
                                                                      {"CBMMFTab", "F Tabelado"},
                                                                      {"CBMMRegressoes", "Regressores"},
                                                                      {"CBMMOutLiers", "Nº de \"Outliers\""},
                                                                      {"CBMMValorAvaliado", "Valor Avaliado"},
                                                                      {"CBValorMin", "Limite inferior"},
                                                                      {"CBMMValorMax", "Limite superior"}};
        ColunasMM.clear();
        const int topo = m.Topo();
        for (int i = 0; i < 12; ++i) {
            auto* c = new QCheckBox(QString::fromUtf8(colunas[i].second), m.Painel);
            c->setObjectName(QString::fromLatin1(colunas[i].first));
            c->setGeometry(10 + (i % 3) * 190, topo + (i / 3) * 22, 185, 20);
            ColunasMM << c;
        }
        m.Espaco(4 * 22 + 2);
        fecha(m);
        for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
                 RBTabelaDepoisMM, RBTabAntesMM, RBNmSeqMM, RBNmTabMM, RBApenasNumMM, RBNum_e_Marcador,
                 RBNumEntreMarcadoresMM, CBDestacarVarMM, CBDestacarCoefMM, CBDestacatTransf, RBValorCoefMM,
                 RBSimbolosMM, RBColocarNomeVarMM, RBVarSimbolicaMM, CBApresentarDepNaoTransfMM})
            aoClicar(b, [this] { ClickMelhoresModelos(); });
        for (QCheckBox* c : ColunasMM) aoClicar(c, [this] { ClickMelhoresModelos(); });
        connect(ComboMarcadorMM, &QComboBox::activated, this, [this] { ClickMelhoresModelos(); });
    }

    // Kind 12.
    {
        tMontadorPagina m(PaginaDeOpcoes(TipoEquacaoHomog));
        CBEHDestacNomeaAvaliar =
            m.Caixa(QStringLiteral("CBEHDestacNomeaAvaliar"), QStringLiteral("Destacar o nome da variável a avaliar"));
        CBEHDestacNomeaAvaliarEq =
            m.Caixa(QStringLiteral("CBEHDestacNomeaAvaliarEq"), QStringLiteral("Na equação "), 20);
        CBEHDestacNomeaAvaliarTexto =
            m.Caixa(QStringLiteral("CBEHDestacNomeaAvaliarTexto"), QStringLiteral("No corpo do texto"), 20);
        CBEHDestacOutrasVarFatores =
            m.Caixa(QStringLiteral("CBEHDestacOutrasVarFatores"),
                    QStringLiteral("Destacar os nomes das outras variáveis e fatores de homogeneização"));
        CBEHDestacOutrasVarFatoresEq =
            m.Caixa(QStringLiteral("CBEHDestacOutrasVarFatoresEq"), QStringLiteral("Na equação "), 20);
        CBEHDestacOutrasVarFatoresTexto =
            m.Caixa(QStringLiteral("CBEHDestacOutrasVarFatoresTexto"), QStringLiteral("No corpo do texto"), 20);
        m.Linha(QStringLiteral("BevelEH1"));
        CBEHMostrarDescrValorAvaliar = m.Caixa(QStringLiteral("CBEHMostrarDescrValorAvaliar"),
                                               QStringLiteral("Mostrar a descrição da variável a avaliar"));
        CBEHMostrarDescrOutrasVarFatores =
            m.Caixa(QStringLiteral("CBEHMostrarDescrOutrasVarFatores"),
                    QStringLiteral("Mostrar as descrições das outras variáveis e fatores de homogeneização"));
        CBEHMostrarVarNaoUsadas = m.Caixa(QStringLiteral("CBEHMostrarVarNaoUsadas"),
                                          QStringLiteral("Mostrar as variáveis não usadas nos cálculos"));
        CBEHMostrarDescrVarNaoUsadas = m.Caixa(QStringLiteral("CBEHMostrarDescrVarNaoUsadas"),
                                               QStringLiteral("Mostrar as descrições das variáveis não usadas"), 20);
        fecha(m);
        for (QCheckBox* c :
             {CBEHDestacNomeaAvaliar, CBEHDestacNomeaAvaliarEq, CBEHDestacNomeaAvaliarTexto, CBEHDestacOutrasVarFatores,
              CBEHDestacOutrasVarFatoresEq, CBEHDestacOutrasVarFatoresTexto, CBEHMostrarDescrValorAvaliar,
              CBEHMostrarDescrOutrasVarFatores, CBEHMostrarVarNaoUsadas, CBEHMostrarDescrVarNaoUsadas})
            aoClicar(c, [this] { ConfigEgValHomogClick(); });
    }

    // Kind 35.
    {
        tMontadorPagina m(PaginaDeOpcoes(TipoExtrapolacaoFatores));
        CBDestacarLimitesFatores =
            m.CaixaDeDestaque(QStringLiteral("CBDestacarLimitesFatores"), QStringLiteral("Destacar os valores limite"));
        GBIncluiDescricaoExtrapFat = m.Caixa(QStringLiteral("GBIncluiDescricaoExtrapFat"),
                                             QStringLiteral("Incluir descrição do teste de extrapolações de fatores"));
        LBLIndividuais = m.Rotulo(QStringLiteral("LBLIndividuais"), QStringLiteral("individuais"));
        cbMostrarFatoresIndividuais =
            m.Caixa(QStringLiteral("cbMostrarFatoresIndividuais"),
                    QStringLiteral("Mostrar tabela com os limites superior e inferior dos fatores"), 20);
        CBIncluiFatoresIndNUsados =
            m.Caixa(QStringLiteral("CBIncluiFatoresIndNUsados"),
                    QStringLiteral("Incluir os fatores de homogeneização que não foram usados nos cálculos"), 40);
        LBLEmConjunto = m.Rotulo(QStringLiteral("LBLEmConjunto"), QStringLiteral("em conjunto"));
        CBMostrarFatoresAgrupados = m.Caixa(QStringLiteral("CBMostrarFatoresAgrupados"),
                                            QStringLiteral("Mostrar tabela com fatores de homogeneização"), 20);
        CBIncluiFatoresAgrupNUsados =
            m.Caixa(QStringLiteral("CBIncluiFatoresAgrupNUsados"),
                    QStringLiteral("Incluir os fatores de homogeneização que não foram usados nos cálculos"), 40);
        const auto conjunto = grupoDeRadios<2>(
            m,
            {{{"RBIncluiSoLimitesFatoresAgr",
               QStringLiteral("Apenas os valores extremos (maior e menor) de cada fator na amostra")},
              {"RBIncluiAmostraFatoresAgr", QStringLiteral("Mostrar os fatores de todos os elementos da amostra")}}},
            40);
        RBIncluiSoLimitesFatoresAgr = conjunto[0];
        RBIncluiAmostraFatoresAgr = conjunto[1];
        CBIncluiAmostraNUsadasAgn = m.Caixa(QStringLiteral("CBIncluiAmostraNUsadasAgn"),
                                            QStringLiteral("Incluir elementos da amostra não usados nos cálculos"), 60);
        BtnConfFatores =
            m.Botao(QStringLiteral("BtnConfFatores"), QStringLiteral("Configurar extrapolações para fatores"), 300);
        // The four comment boxes live in the comments group, which takes them when the item is loaded.
        CBIncluiObsFatoresInd =
            m.CaixaDeDestaque(QStringLiteral("CBIncluiObsFatoresInd"),
                              QStringLiteral("Incluir comentários dos fatores de homogeneização individuais"));
        CBIncluiObsFatoresAgr =
            m.CaixaDeDestaque(QStringLiteral("CBIncluiObsFatoresAgr"),
                              QStringLiteral("Incluir comentários dos fatores de homogeneização em conjunto"));
        CBIncluiObsFatoresNUsados =
            m.CaixaDeDestaque(QStringLiteral("CBIncluiObsFatoresNUsados"),
                              QStringLiteral("Incluir comentários sobre os fatores usados e não usados nos cálculos"));
        cbIncluiObsAmostrNUsadas = m.CaixaDeDestaque(
            QStringLiteral("cbIncluiObsAmostrNUsadas"),
            QStringLiteral("Incluir comentários sobre os elementos da amostra não usados nos cálculos"));
        fecha(m);
        for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
                 CBDestacarLimitesFatores, GBIncluiDescricaoExtrapFat, cbMostrarFatoresIndividuais,
                 CBIncluiFatoresIndNUsados, CBMostrarFatoresAgrupados, CBIncluiFatoresAgrupNUsados,
                 RBIncluiSoLimitesFatoresAgr, RBIncluiAmostraFatoresAgr, CBIncluiAmostraNUsadasAgn,
                 CBIncluiObsFatoresInd, CBIncluiObsFatoresAgr, CBIncluiObsFatoresNUsados, cbIncluiObsAmostrNUsadas})
            aoClicar(b, [this] { CBExtrapolacaoFatoresClick(); });
        // A click on a label toggles its box, which runs the page's handler as the box's own click does.
        new tCliqueNaImagem(LBLIndividuais, [this] { cbMostrarFatoresIndividuais->click(); });
        new tCliqueNaImagem(LBLEmConjunto, [this] { CBMostrarFatoresAgrupados->click(); });
        aoClicar(BtnConfFatores, [this] {
            AbreCriteriosDoItem(3, 17);
            HabilitaComentariosFatores();
        });
    }
}

// ---- handlers

void TFConfiguraItemRelatorio::ClickMelhoresModelos() {
    auto* i = CopiaComo<TIL_ModelosPesquisados>();
    if (!i) return;
    if (ComboMarcadorMM->currentIndex() < 0) ComboMarcadorMM->setCurrentIndex(0);
    i->TabelaAntes = RBTabelaDepoisMM->isChecked();
    i->NumeracaoSequencial = RBNmSeqMM->isChecked();
    if (RBApenasNumMM->isChecked())
        i->Numeracao = 0;
    else if (RBNum_e_Marcador->isChecked())
        i->Numeracao = 1;
    else if (RBNumEntreMarcadoresMM->isChecked())
        i->Numeracao = 2;
    i->MarcadorDaLista = ComboMarcadorMM->currentIndex();
    i->DestacaVariaveis = CBDestacarVarMM->isChecked();
    i->DestacaCoeficientes = CBDestacarCoefMM->isChecked();
    i->DestacaFuncoes = CBDestacatTransf->isChecked();
    i->CoeficientesSimbolicos = RBSimbolosMM->isChecked();
    i->VariaveisSimbolicas = RBVarSimbolicaMM->isChecked();
    i->DependenteNaoTransformada = CBApresentarDepNaoTransfMM->isChecked();
    for (int c = 0; c < ColunasMM.size() && c < int(i->ColunasMostradas.size()); ++c)
        i->ColunasMostradas[size_t(c)] = ColunasMM[c]->isChecked();
    const bool marcador = !RBApenasNumMM->isChecked();
    LabelMarcadorMM->setVisible(marcador);
    ComboMarcadorMM->setVisible(marcador);
    ReescreveExemplo();
}

void TFConfiguraItemRelatorio::ConfigEgValHomogClick() {
    auto* e = CopiaComo<TIL_EquacaoHomog>();
    if (!e) return;
    e->DestacaAvaliar = CBEHDestacNomeaAvaliar->isChecked();
    e->DestacaAvaliarEquacao = CBEHDestacNomeaAvaliarEq->isChecked();
    e->DestacaAvaliarTexto = CBEHDestacNomeaAvaliarTexto->isChecked();
    e->DestacaOutras = CBEHDestacOutrasVarFatores->isChecked();
    e->DestacaOutrasEquacao = CBEHDestacOutrasVarFatoresEq->isChecked();
    e->DestacaOutrasTexto = CBEHDestacOutrasVarFatoresTexto->isChecked();
    e->DescreveAvaliar = CBEHMostrarDescrValorAvaliar->isChecked();
    e->DescreveOutras = CBEHMostrarDescrOutrasVarFatores->isChecked();
    e->ListaNaoUsadas = CBEHMostrarVarNaoUsadas->isChecked();
    e->DescreveNaoUsadas = CBEHMostrarDescrVarNaoUsadas->isChecked();
    HabilitaCaixa(CBEHDestacNomeaAvaliarEq, e->DestacaAvaliar);
    HabilitaCaixa(CBEHDestacNomeaAvaliarTexto, e->DestacaAvaliar);
    HabilitaCaixa(CBEHDestacOutrasVarFatoresEq, e->DestacaOutras);
    HabilitaCaixa(CBEHDestacOutrasVarFatoresTexto, e->DestacaOutras);
    HabilitaCaixa(CBEHMostrarDescrVarNaoUsadas, e->ListaNaoUsadas);
    ReescreveExemplo();
}

void TFConfiguraItemRelatorio::CBExtrapolacaoFatoresClick() {
    auto* f = CopiaComo<TIL_ExtrapolacaoFatores>();
    if (!f) return;
    f->Destaque1 = CBDestacarLimitesFatores->isChecked();
    f->DescricaoDoTeste = GBIncluiDescricaoExtrapFat->isChecked();
    f->Individuais = cbMostrarFatoresIndividuais->isChecked();
    f->IndividuaisNaoUsados = CBIncluiFatoresIndNUsados->isChecked();
    f->Conjunto = CBMostrarFatoresAgrupados->isChecked();
    f->ConjuntoNaoUsados = CBIncluiFatoresAgrupNUsados->isChecked();
    f->ApenasExtremos = RBIncluiSoLimitesFatoresAgr->isChecked();
    f->TodosOsElementos = RBIncluiAmostraFatoresAgr->isChecked();
    f->ElementosNaoUsados = CBIncluiAmostraNUsadasAgn->isChecked();
    f->ComentaIndividuais = CBIncluiObsFatoresInd->isChecked();
    f->ComentaConjunto = CBIncluiObsFatoresAgr->isChecked();
    f->ComentaFatores = CBIncluiObsFatoresNUsados->isChecked();
    f->ComentaElementos = cbIncluiObsAmostrNUsadas->isChecked();
    HabilitaCaixa(CBIncluiFatoresIndNUsados, f->Individuais);
    HabilitaCaixa(CBIncluiFatoresAgrupNUsados, f->Conjunto);
    RBIncluiSoLimitesFatoresAgr->setEnabled(f->Conjunto);
    RBIncluiAmostraFatoresAgr->setEnabled(f->Conjunto);
    HabilitaCaixa(CBIncluiAmostraNUsadasAgn,
                  RBIncluiAmostraFatoresAgr->isEnabled() && RBIncluiAmostraFatoresAgr->isChecked());
    HabilitaComentariosFatores();
    ReescreveExemplo();
}

void TFConfiguraItemRelatorio::HabilitaComentariosFatores() {
    const bool comentarios = CBIncluirObservacoes->isChecked();
    for (QCheckBox* c :
         {CBIncluiObsFatoresInd, CBIncluiObsFatoresAgr, CBIncluiObsFatoresNUsados, cbIncluiObsAmostrNUsadas})
        HabilitaCaixa(c, comentarios);
}

// ---- loader

bool TFConfiguraItemRelatorio::CarregaItemModelosOuFatores(tItemLaudo* Item, uint8_t Modo) {
    const int tipo = Item ? Item->Tipo : 0;
    if (tipo != TipoModelosPesquisados && tipo != TipoEquacaoHomog && tipo != TipoExtrapolacaoFatores) return false;
    const bool tabela = tipo != TipoEquacaoHomog;
    NBTipoItem->setCurrentWidget(tabela ? ItemTabela : ItemTexto);
    NBTipoItem->setFixedHeight(tabela ? 76 : 1);
    if (tabela) PNL_CorpoItem->setFixedHeight(76);
    DevolveControlesComentarios();
    LimpaAbas();
    CriaItemCopia(Item, Modo);
    tItemLaudo* c = ItemCopia.get();
    if (!c) return true;
    MostraPaginaDoTipo(tipo);
    auto marca = [](QAbstractButton* b, bool v) { MarcaCaixaSemEvento(b, v); };
    const QStringList t5 = {QStringLiteral(" Título "), QStringLiteral(" Subtítulo "),
                            QStringLiteral(" Corpo do texto "), QStringLiteral(" Destaques do texto "),
                            QStringLiteral(" Comentários ")};
    const QList<void*> f5 = {&c->FormatoTitulo, &c->FormatoSubtitulo, &c->FormatoDoCorpo, &c->FormatoDestaques,
                             &c->FormatoComentarios};

    if (tipo == TipoModelosPesquisados) {
        auto* i = static_cast<TIL_ModelosPesquisados*>(c);
        DefineAbasComponentes(TabSet_1, t5, f5);
        DefineAbasComponentes(TabSet_2,
                              {QStringLiteral(" Corpo da tabela "), QStringLiteral(" Primeira linha "),
                               QStringLiteral(" Primeira coluna ")},
                              {&i->FormatoCelulaCorpo, &i->FormatoCelulaCabecalho, &i->FormatoCelulaInicial});
        MostraPaineis({PNL_ConfigTitulo, PNL_ConfigElementos, PNL_Tabs, PNL_CorpoItem, PNL_NBItens, PNL_Comentarios});
        MontaDestaques({});
        MontaComentarios(false, true);
        i->MarcadorDaLista = std::clamp(i->MarcadorDaLista, 0, 6);
        marca(i->TabelaAntes ? RBTabelaDepoisMM : RBTabAntesMM, true);
        marca(i->NumeracaoSequencial ? RBNmSeqMM : RBNmTabMM, true);
        marca(i->Numeracao == 0 ? RBApenasNumMM : i->Numeracao == 1 ? RBNum_e_Marcador : RBNumEntreMarcadoresMM, true);
        ComboMarcadorMM->setCurrentIndex(i->MarcadorDaLista);
        marca(CBDestacarVarMM, i->DestacaVariaveis);
        marca(CBDestacarCoefMM, i->DestacaCoeficientes);
        marca(CBDestacatTransf, i->DestacaFuncoes);
        marca(i->CoeficientesSimbolicos ? RBSimbolosMM : RBValorCoefMM, true);
        marca(i->VariaveisSimbolicas ? RBVarSimbolicaMM : RBColocarNomeVarMM, true);
        marca(CBApresentarDepNaoTransfMM, i->DependenteNaoTransformada);
        for (int k = 0; k < ColunasMM.size() && k < int(i->ColunasMostradas.size()); ++k)
            marca(ColunasMM[k], i->ColunasMostradas[size_t(k)]);
        ClickMelhoresModelos();
    } else if (tipo == TipoEquacaoHomog) {
        auto* e = static_cast<TIL_EquacaoHomog*>(c);
        DefineAbasComponentes(TabSet_1,
                              {QStringLiteral(" Título "), QStringLiteral(" Corpo do texto "),
                               QStringLiteral(" Destaques do texto "), QStringLiteral(" Comentários ")},
                              {&c->FormatoTitulo, &c->FormatoDoCorpo, &c->FormatoDestaques, &c->FormatoComentarios});
        MostraPaineis({PNL_ConfigTitulo, PNL_ConfigElementos, PNL_Tabs, PNL_NBItens, PNL_Comentarios});
        MontaDestaques({});
        MontaComentarios(false, true);
        marca(CBEHDestacNomeaAvaliar, e->DestacaAvaliar);
        marca(CBEHDestacNomeaAvaliarEq, e->DestacaAvaliarEquacao);
        marca(CBEHDestacNomeaAvaliarTexto, e->DestacaAvaliarTexto);
        marca(CBEHDestacOutrasVarFatores, e->DestacaOutras);
        marca(CBEHDestacOutrasVarFatoresEq, e->DestacaOutrasEquacao);
        marca(CBEHDestacOutrasVarFatoresTexto, e->DestacaOutrasTexto);
        marca(CBEHMostrarDescrValorAvaliar, e->DescreveAvaliar);
        marca(CBEHMostrarDescrOutrasVarFatores, e->DescreveOutras);
        marca(CBEHMostrarVarNaoUsadas, e->ListaNaoUsadas);
        marca(CBEHMostrarDescrVarNaoUsadas, e->DescreveNaoUsadas);
    } else {
        auto* f = static_cast<TIL_ExtrapolacaoFatores*>(c);
        QStringList t5s = t5;
        t5s[1] = QStringLiteral(" Subtítulos ");
        DefineAbasComponentes(TabSet_1, t5s, f5);
        DefineAbasComponentes(
            TabSet_2,
            {QStringLiteral(" Títulos das colunas "), QStringLiteral(" Primeira coluna "),
             QStringLiteral(" Corpo da tabela "), QStringLiteral(" Coluna com análise dos valores ")},
            {&f->FormatoCelulaCabecalho, &f->FormatoCelulaInicial, &f->FormatoCelulaCorpo, &f->FormatoCelulaFinal});
        MostraPaineis({PNL_ConfigTitulo, PNL_ConfigElementos, PNL_Tabs, PNL_CorpoItem, PNL_NBItens, PNL_Comentarios});
        marca(CBDestacarLimitesFatores, f->Destaque1);
        MontaDestaques({CBDestacarLimitesFatores});
        marca(GBIncluiDescricaoExtrapFat, f->DescricaoDoTeste);
        marca(cbMostrarFatoresIndividuais, f->Individuais);
        marca(CBIncluiFatoresIndNUsados, f->IndividuaisNaoUsados);
        marca(CBMostrarFatoresAgrupados, f->Conjunto);
        marca(CBIncluiFatoresAgrupNUsados, f->ConjuntoNaoUsados);
        marca(RBIncluiSoLimitesFatoresAgr, f->ApenasExtremos);
        marca(RBIncluiAmostraFatoresAgr, !f->ApenasExtremos);
        marca(CBIncluiAmostraNUsadasAgn, f->ElementosNaoUsados);
        marca(CBIncluiObsFatoresInd, f->ComentaIndividuais);
        marca(CBIncluiObsFatoresAgr, f->ComentaConjunto);
        marca(CBIncluiObsFatoresNUsados, f->ComentaFatores);
        marca(cbIncluiObsAmostrNUsadas, f->ComentaElementos);
        MontaComentarios(false, true, CBIncluiObsFatoresNUsados, CBIncluiObsFatoresInd, CBIncluiObsFatoresAgr,
                         cbIncluiObsAmostrNUsadas);
        const bool comentarios = CBIncluirObservacoes->isChecked();
        HabilitaCaixa(CBIncluiObsFatoresInd, comentarios && f->Individuais);
        HabilitaCaixa(CBIncluiObsFatoresAgr, comentarios && f->Conjunto);
        HabilitaCaixa(CBIncluiObsFatoresNUsados,
                      comentarios && ((CBIncluiFatoresIndNUsados->isEnabled() && f->IndividuaisNaoUsados) ||
                                      (CBIncluiFatoresAgrupNUsados->isEnabled() && f->ConjuntoNaoUsados)));
        HabilitaCaixa(CBIncluiAmostraNUsadasAgn, RBIncluiAmostraFatoresAgr->isChecked());
    }
    if (TabSet_1->count() > 0) TabSet_1->setCurrentIndex(0);
    return true;
}

// The option pages of the searched-models item, the homogenised value equation and the factor extrapolation: the
// pages, their loaders and the handlers that write each option into the working copy.
#include "report/ui/QVConfiguraItemRelatorioModelosFatores.h"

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

// Builds three option pages, shows a working copy of the item in their controls and writes the
// user's choices back into that copy. Monta creates and connects the controls; one table pairs
// each check box with the field it edits, and loading and saving both go through it.
// CarregaItemModelosOuFatores prepares the dialog, creates the copy and hands it to Carrega, which
// marks the controls without running their click handlers. After that a click runs its page's
// handler, which fills the item, applies the enabling rules and rewrites the preview. The control
// pointers stay null until Monta has run.
template <class F> void aoClicar(QAbstractButton* b, F f) { QObject::connect(b, &QAbstractButton::clicked, b, f); }

// Exclusive buttons in a strip of their own, side by side.
template <size_t N>
std::array<QRadioButton*, N> grupoDeRadios(tMontadorPagina& m, const std::array<std::pair<const char*, QString>, N>& b,
                                           int Recuo = 0, bool Empilhados = true) {
    // Qt keeps sibling radio buttons exclusive, so each group needs a parent widget of its own.
    // Placed straight on the panel, the table-order and numbering pairs would form one group, and
    // ticking a button of one would untick the choice made in the other.
    auto* g = new QWidget(m.Painel);
    // Three stacked buttons take 3 × 22 = 66 pixels, while a side-by-side strip takes 22 whatever
    // N is. The page cursor later moves by this height plus 2, so by 68 or 24.
    const int altura = Empilhados ? int(N) * 22 : 22;
    g->setGeometry(10 + Recuo, m.Topo(), 580 - Recuo, altura);
    std::array<QRadioButton*, N> r{};
    for (size_t i = 0; i < N; ++i) {
        r[i] = new QRadioButton(b[i].second, g);
        r[i]->setObjectName(QString::fromLatin1(b[i].first));
        // Side by side, without an indent, the second button spans 290 to 570 of a strip 580 wide,
        // so that layout has room for two buttons and no more.
        if (Empilhados)
            r[i]->setGeometry(0, int(i) * 22, 570 - Recuo, 20);
        else
            r[i]->setGeometry(int(i) * 290, 0, 280, 20);
    }
    m.Espaco(altura + 2);
    return r;
}

// Whether the models table shows its column K.
template <size_t K> bool& ColunaMostrada(tItemLaudo& Item) {
    // The cast is by reference, so an item of another class throws std::bad_cast instead of giving
    // a null. Rows built on this accessor may therefore be applied only to items of the
    // searched-models kind, which is what the Tipo of each row records.
    return dynamic_cast<TIL_ModelosPesquisados&>(Item).ColunasMostradas[K];
}

} // namespace

// A new yes/no option needs a row here: Monta connects its box from the table, and the loader and
// the click handlers pass the table on to fill the boxes and the item. Every row must name a box
// that one of the three page builders creates, because Monta dereferences it without a check.
std::span<const tPaginasModelosEFatores::tLinha> tPaginasModelosEFatores::Caixas() {
    using C = tControles;
    constexpr int MM = TipoModelosPesquisados, EH = TipoEquacaoHomog, EF = TipoExtrapolacaoFatores;
    // The array is static so that the returned span stays valid after the call. Its rows hold
    // pointers to members, not addresses of controls, so the table does not depend on the pages
    // having been built.
    static const tLinha linhas[] = {
        {MM, &C::CBDestacarVarMM, &CampoDoItem<&TIL_ModelosPesquisados::DestacaVariaveis>},
        {MM, &C::CBDestacarCoefMM, &CampoDoItem<&TIL_ModelosPesquisados::DestacaCoeficientes>},
        {MM, &C::CBDestacatTransf, &CampoDoItem<&TIL_ModelosPesquisados::DestacaFuncoes>},
        {MM, &C::CBApresentarDepNaoTransfMM, &CampoDoItem<&TIL_ModelosPesquisados::DependenteNaoTransformada>},
        {MM, &C::CBMMPrecisao, &ColunaMostrada<0>},
        {MM, &C::CBMMCorrelacao, &ColunaMostrada<1>},
        {MM, &C::CBMMNormalidade, &ColunaMostrada<2>},
        {MM, &C::CBMMAutocorr, &ColunaMostrada<3>},
        {MM, &C::CBMMR2Ajust, &ColunaMostrada<4>},
        {MM, &C::CBMMFCalc, &ColunaMostrada<5>},
        {MM, &C::CBMMFTab, &ColunaMostrada<6>},
        {MM, &C::CBMMRegressoes, &ColunaMostrada<7>},
        {MM, &C::CBMMOutLiers, &ColunaMostrada<8>},
        {MM, &C::CBMMValorAvaliado, &ColunaMostrada<9>},
        {MM, &C::CBValorMin, &ColunaMostrada<10>},
        {MM, &C::CBMMValorMax, &ColunaMostrada<11>},
        {EH, &C::CBEHDestacNomeaAvaliar, &CampoDoItem<&TIL_EquacaoHomog::DestacaAvaliar>},
        {EH, &C::CBEHDestacNomeaAvaliarEq, &CampoDoItem<&TIL_EquacaoHomog::DestacaAvaliarEquacao>},
        {EH, &C::CBEHDestacNomeaAvaliarTexto, &CampoDoItem<&TIL_EquacaoHomog::DestacaAvaliarTexto>},
        {EH, &C::CBEHDestacOutrasVarFatores, &CampoDoItem<&TIL_EquacaoHomog::DestacaOutras>},
        {EH, &C::CBEHDestacOutrasVarFatoresEq, &CampoDoItem<&TIL_EquacaoHomog::DestacaOutrasEquacao>},
        {EH, &C::CBEHDestacOutrasVarFatoresTexto, &CampoDoItem<&TIL_EquacaoHomog::DestacaOutrasTexto>},
        {EH, &C::CBEHMostrarDescrValorAvaliar, &CampoDoItem<&TIL_EquacaoHomog::DescreveAvaliar>},
        {EH, &C::CBEHMostrarDescrOutrasVarFatores, &CampoDoItem<&TIL_EquacaoHomog::DescreveOutras>},
        {EH, &C::CBEHMostrarVarNaoUsadas, &CampoDoItem<&TIL_EquacaoHomog::ListaNaoUsadas>},
        {EH, &C::CBEHMostrarDescrVarNaoUsadas, &CampoDoItem<&TIL_EquacaoHomog::DescreveNaoUsadas>},
        {EF, &C::CBDestacarLimitesFatores, &CampoDoItem<&tItemLaudo::Destaque1>},
        {EF, &C::GBIncluiDescricaoExtrapFat, &CampoDoItem<&TIL_ExtrapolacaoFatores::DescricaoDoTeste>},
        {EF, &C::cbMostrarFatoresIndividuais, &CampoDoItem<&TIL_ExtrapolacaoFatores::Individuais>},
        {EF, &C::CBIncluiFatoresIndNUsados, &CampoDoItem<&TIL_ExtrapolacaoFatores::IndividuaisNaoUsados>},
        {EF, &C::CBMostrarFatoresAgrupados, &CampoDoItem<&TIL_ExtrapolacaoFatores::Conjunto>},
        {EF, &C::CBIncluiFatoresAgrupNUsados, &CampoDoItem<&TIL_ExtrapolacaoFatores::ConjuntoNaoUsados>},
        {EF, &C::CBIncluiAmostraNUsadasAgn, &CampoDoItem<&TIL_ExtrapolacaoFatores::ElementosNaoUsados>},
        {EF, &C::CBIncluiObsFatoresInd, &CampoDoItem<&TIL_ExtrapolacaoFatores::ComentaIndividuais>},
        {EF, &C::CBIncluiObsFatoresAgr, &CampoDoItem<&TIL_ExtrapolacaoFatores::ComentaConjunto>},
        {EF, &C::CBIncluiObsFatoresNUsados, &CampoDoItem<&TIL_ExtrapolacaoFatores::ComentaFatores>},
        {EF, &C::cbIncluiObsAmostrNUsadas, &CampoDoItem<&TIL_ExtrapolacaoFatores::ComentaElementos>},
    };
    return linhas;
}

// The pages come first because the loop below reads the box pointers out of c_, and those are
// filled by the three builders. Run the other way round, the connections would be made on null
// pointers.
void tPaginasModelosEFatores::Monta() {
    montaModelosPesquisados();
    montaEquacaoHomog();
    montaExtrapolacaoFatores();

    // Every box of the table runs its kind's handler.
    for (const tLinha& l : Caixas()) {
        // Resolves the row's pointer to member against this object's controls.
        QCheckBox* caixa = c_.*l.Caixa;
        switch (l.Tipo) {
        case TipoModelosPesquisados: aoClicar(caixa, [this] { ClickMelhoresModelos(); }); break;
        case TipoEquacaoHomog: aoClicar(caixa, [this] { ConfigEgValHomogClick(); }); break;
        // The table holds three kinds and two are named above, so the default is the factor
        // extrapolation. A row of a fourth kind would end up on this handler unless it got a case
        // of its own.
        default: aoClicar(caixa, [this] { CBExtrapolacaoFatoresClick(); }); break;
        }
    }
}

// Belongs after the last control of a page, since the height is settled from what has been laid
// out so far. The panel is handed over together with its page so that the dialog can match the
// two.
void tPaginasModelosEFatores::fecha(tMontadorPagina& m) {
    m.Fecha();
    d_.DefinePainelDaPagina(m.Pagina, m.Painel);
}

// Kind 6.
void tPaginasModelosEFatores::montaModelosPesquisados() {
    // The builder m keeps a vertical cursor, so controls appear in the order of the calls below.
    // Moving a call moves its control on the page.
    tMontadorPagina m(d_.PaginaDeOpcoes(TipoModelosPesquisados));
    const auto ordem = grupoDeRadios<2>(
        m, {{{"RBTabelaDepoisMM", QStringLiteral("Mostrar tabela com os dados estatísticos antes da lista de modelos")},
             {"RBTabAntesMM", QStringLiteral("Mostrar tabela com os dados estatísticos depois da lista de modelos")}}});
    // Go by the caption, not the member name: RBTabelaDepoisMM is the button whose text puts the
    // table before the list of models, and it stands for TabelaAntes being true. The loader and
    // the handler both rely on this pairing.
    c_.RBTabelaDepoisMM = ordem[0];
    c_.RBTabAntesMM = ordem[1];
    const auto numeros = grupoDeRadios<2>(
        m, {{{"RBNmSeqMM",
              QStringLiteral("Numerar sequencialmente os modelos selecionados na tabela de melhores modelos")},
             {"RBNmTabMM", QStringLiteral("Usar os números da tabela de melhores modelos")}}});
    c_.RBNmSeqMM = numeros[0];
    c_.RBNmTabMM = numeros[1];
    const auto formato =
        grupoDeRadios<3>(m, {{{"RBApenasNumMM", QStringLiteral("Apenas número")},
                              {"RBNum_e_Marcador", QStringLiteral("1• Número seguido por marcador")},
                              {"RBNumEntreMarcadoresMM", QStringLiteral("•1•  Número   entre   marcadores")}}});
    // The three positions match the values 0, 1 and 2 of the item's Numeracao, as
    // ClickMelhoresModelos writes them and Carrega reads them.
    c_.RBApenasNumMM = formato[0];
    c_.RBNum_e_Marcador = formato[1];
    c_.RBNumEntreMarcadoresMM = formato[2];
    c_.LabelMarcadorMM = new QLabel(QStringLiteral("Marcador"), m.Painel);
    c_.LabelMarcadorMM->setObjectName(QStringLiteral("LabelMarcadorMM"));
    // Label and list share one row: both are placed at the cursor, the label 3 pixels lower to
    // line up with the text of the 24-pixel list.
    c_.LabelMarcadorMM->setGeometry(30, m.Topo() + 3, 80, 18);
    c_.ComboMarcadorMM = new QComboBox(m.Painel);
    c_.ComboMarcadorMM->setObjectName(QStringLiteral("ComboMarcadorMM"));
    c_.ComboMarcadorMM->setGeometry(110, m.Topo(), 60, 24);
    // The item stores the chosen marker as a position in this list, so reordering the array would
    // change the marker of items already configured.
    for (const char* t : TIL_ModelosPesquisados::MarcadoresDeFechamento)
        c_.ComboMarcadorMM->addItem(QString::fromUtf8(t));
    // The markers are small signs: the list shows them larger than the dialog's text.
    QFont f = c_.ComboMarcadorMM->font();
    f.setPointSize(12);
    c_.ComboMarcadorMM->setFont(f);
    // The label and the list were placed by hand and did not move the cursor. Without this step
    // the rule below would be drawn over them; 28 covers the list's 24 pixels and a gap of 4.
    m.Espaco(28);
    m.Linha(QStringLiteral("BevelMM1"));
    c_.CBDestacarVarMM = m.Caixa(QStringLiteral("CBDestacarVarMM"), QStringLiteral("Destacar variáveis"));
    c_.CBDestacarCoefMM = m.Caixa(QStringLiteral("CBDestacarCoefMM"), QStringLiteral("Destacar coeficientes"));
    c_.CBDestacatTransf =
        m.Caixa(QStringLiteral("CBDestacatTransf"), QStringLiteral("Destacar funções de transformação"));
    // The false asks for the side-by-side layout, so this pair takes a single row.
    const auto coef = grupoDeRadios<2>(m,
                                       {{{"RBValorCoefMM", QStringLiteral("Mostrar valor dos coeficientes")},
                                         {"RBSimbolosMM", QStringLiteral("Mostrar coeficientes como b1, b2, etc.")}}},
                                       0, false);
    c_.RBValorCoefMM = coef[0];
    c_.RBSimbolosMM = coef[1];
    const auto var = grupoDeRadios<2>(m,
                                      {{{"RBColocarNomeVarMM", QStringLiteral("Colocar nome das variáveis")},
                                        {"RBVarSimbolicaMM", QStringLiteral("Mostrar variáveis como V1, V2, etc.")}}},
                                      0, false);
    c_.RBColocarNomeVarMM = var[0];
    c_.RBVarSimbolicaMM = var[1];
    c_.CBApresentarDepNaoTransfMM =
        m.Caixa(QStringLiteral("CBApresentarDepNaoTransfMM"),
                QStringLiteral("Sempre apresentar variável dependente na forma não transformada"));
    m.Linha(QStringLiteral("BevelMM2"));
    // Three orders must agree: this array gives names and captions, caixasDasColunas gives the
    // members, and the table in Caixas ties each member to its index in ColunasMostradas. Position
    // 4, for example, is the adjusted r² in all three.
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
    // Pointers to members are used because the controls do not exist yet; the loop stores each new
    // box through its entry.
    QCheckBox* tControles::*const caixasDasColunas[] = {
        &tControles::CBMMPrecisao,      &tControles::CBMMCorrelacao, &tControles::CBMMNormalidade,
        &tControles::CBMMAutocorr,      &tControles::CBMMR2Ajust,    &tControles::CBMMFCalc,
        &tControles::CBMMFTab,          &tControles::CBMMRegressoes, &tControles::CBMMOutLiers,
        &tControles::CBMMValorAvaliado, &tControles::CBValorMin,     &tControles::CBMMValorMax};
    const int topo = m.Topo();
    for (int i = 0; i < 12; ++i) {
        auto* c = new QCheckBox(QString::fromUtf8(colunas[i].second), m.Painel);
        c->setObjectName(QString::fromLatin1(colunas[i].first));
        // Fills a grid of three columns, row by row. For i = 7, 7 % 3 = 1 and 7 / 3 = 2, so the
        // box goes to x = 200, two rows below the top.
        c->setGeometry(10 + (i % 3) * 190, topo + (i / 3) * 22, 185, 20);
        c_.*caixasDasColunas[i] = c;
    }
    // Twelve boxes in rows of three make four rows, so the cursor moves 4 × 22 + 2 = 90 pixels
    // past boxes that were placed by hand.
    m.Espaco(4 * 22 + 2);
    fecha(m);
    // Just the radio buttons are connected here. The check boxes of the page get the same handler
    // from the table in Monta, and connecting them here too would run it twice for each click.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
             c_.RBTabelaDepoisMM, c_.RBTabAntesMM, c_.RBNmSeqMM, c_.RBNmTabMM, c_.RBApenasNumMM, c_.RBNum_e_Marcador,
             c_.RBNumEntreMarcadoresMM, c_.RBValorCoefMM, c_.RBSimbolosMM, c_.RBColocarNomeVarMM, c_.RBVarSimbolicaMM})
        aoClicar(b, [this] { ClickMelhoresModelos(); });
    // The activated signal comes from a choice made by the user and not from setCurrentIndex, so
    // the loader can set the marker without running the handler halfway through.
    QObject::connect(c_.ComboMarcadorMM, &QComboBox::activated, c_.ComboMarcadorMM, [this] { ClickMelhoresModelos(); });
}

// Kind 12.
void tPaginasModelosEFatores::montaEquacaoHomog() {
    // This page has nothing but check boxes, all of them in the table, so no connection is made
    // here.
    tMontadorPagina m(d_.PaginaDeOpcoes(TipoEquacaoHomog));
    c_.CBEHDestacNomeaAvaliar =
        m.Caixa(QStringLiteral("CBEHDestacNomeaAvaliar"), QStringLiteral("Destacar o nome da variável a avaliar"));
    // The indent of 20 marks a box that depends on the one above it. RegrasEquacaoHomog enforces
    // the same dependency, so the two should change together.
    c_.CBEHDestacNomeaAvaliarEq =
        m.Caixa(QStringLiteral("CBEHDestacNomeaAvaliarEq"), QStringLiteral("Na equação "), 20);
    c_.CBEHDestacNomeaAvaliarTexto =
        m.Caixa(QStringLiteral("CBEHDestacNomeaAvaliarTexto"), QStringLiteral("No corpo do texto"), 20);
    c_.CBEHDestacOutrasVarFatores =
        m.Caixa(QStringLiteral("CBEHDestacOutrasVarFatores"),
                QStringLiteral("Destacar os nomes das outras variáveis e fatores de homogeneização"));
    c_.CBEHDestacOutrasVarFatoresEq =
        m.Caixa(QStringLiteral("CBEHDestacOutrasVarFatoresEq"), QStringLiteral("Na equação "), 20);
    c_.CBEHDestacOutrasVarFatoresTexto =
        m.Caixa(QStringLiteral("CBEHDestacOutrasVarFatoresTexto"), QStringLiteral("No corpo do texto"), 20);
    m.Linha(QStringLiteral("BevelEH1"));
    c_.CBEHMostrarDescrValorAvaliar = m.Caixa(QStringLiteral("CBEHMostrarDescrValorAvaliar"),
                                              QStringLiteral("Mostrar a descrição da variável a avaliar"));
    c_.CBEHMostrarDescrOutrasVarFatores =
        m.Caixa(QStringLiteral("CBEHMostrarDescrOutrasVarFatores"),
                QStringLiteral("Mostrar as descrições das outras variáveis e fatores de homogeneização"));
    c_.CBEHMostrarVarNaoUsadas = m.Caixa(QStringLiteral("CBEHMostrarVarNaoUsadas"),
                                         QStringLiteral("Mostrar as variáveis não usadas nos cálculos"));
    c_.CBEHMostrarDescrVarNaoUsadas = m.Caixa(QStringLiteral("CBEHMostrarDescrVarNaoUsadas"),
                                              QStringLiteral("Mostrar as descrições das variáveis não usadas"), 20);
    fecha(m);
}

// Kind 35.
void tPaginasModelosEFatores::montaExtrapolacaoFatores() {
    // The indents of 20, 40 and 60 show the chain of dependencies that RegrasExtrapolacaoFatores
    // applies: the grouped table, then extremes or every element, then the unused elements.
    tMontadorPagina m(d_.PaginaDeOpcoes(TipoExtrapolacaoFatores));
    c_.CBDestacarLimitesFatores =
        m.CaixaDeDestaque(QStringLiteral("CBDestacarLimitesFatores"), QStringLiteral("Destacar os valores limite"));
    c_.GBIncluiDescricaoExtrapFat = m.Caixa(QStringLiteral("GBIncluiDescricaoExtrapFat"),
                                            QStringLiteral("Incluir descrição do teste de extrapolações de fatores"));
    c_.LBLIndividuais = m.Rotulo(QStringLiteral("LBLIndividuais"), QStringLiteral("individuais"));
    c_.cbMostrarFatoresIndividuais =
        m.Caixa(QStringLiteral("cbMostrarFatoresIndividuais"),
                QStringLiteral("Mostrar tabela com os limites superior e inferior dos fatores"), 20);
    c_.CBIncluiFatoresIndNUsados =
        m.Caixa(QStringLiteral("CBIncluiFatoresIndNUsados"),
                QStringLiteral("Incluir os fatores de homogeneização que não foram usados nos cálculos"), 40);
    c_.LBLEmConjunto = m.Rotulo(QStringLiteral("LBLEmConjunto"), QStringLiteral("em conjunto"));
    c_.CBMostrarFatoresAgrupados = m.Caixa(QStringLiteral("CBMostrarFatoresAgrupados"),
                                           QStringLiteral("Mostrar tabela com fatores de homogeneização"), 20);
    c_.CBIncluiFatoresAgrupNUsados =
        m.Caixa(QStringLiteral("CBIncluiFatoresAgrupNUsados"),
                QStringLiteral("Incluir os fatores de homogeneização que não foram usados nos cálculos"), 40);
    const auto conjunto = grupoDeRadios<2>(
        m,
        {{{"RBIncluiSoLimitesFatoresAgr",
           QStringLiteral("Apenas os valores extremos (maior e menor) de cada fator na amostra")},
          {"RBIncluiAmostraFatoresAgr", QStringLiteral("Mostrar os fatores de todos os elementos da amostra")}}},
        40);
    c_.RBIncluiSoLimitesFatoresAgr = conjunto[0];
    c_.RBIncluiAmostraFatoresAgr = conjunto[1];
    // Sits one level below the radio pair because it has a meaning only when every element of the
    // sample is shown.
    c_.CBIncluiAmostraNUsadasAgn = m.Caixa(QStringLiteral("CBIncluiAmostraNUsadasAgn"),
                                           QStringLiteral("Incluir elementos da amostra não usados nos cálculos"), 60);
    c_.BtnConfFatores =
        m.Botao(QStringLiteral("BtnConfFatores"), QStringLiteral("Configurar extrapolações para fatores"), 300);
    // The four comment boxes live in the comments group, which takes them when the item is loaded.
    c_.CBIncluiObsFatoresInd =
        m.CaixaDeDestaque(QStringLiteral("CBIncluiObsFatoresInd"),
                          QStringLiteral("Incluir comentários dos fatores de homogeneização individuais"));
    c_.CBIncluiObsFatoresAgr =
        m.CaixaDeDestaque(QStringLiteral("CBIncluiObsFatoresAgr"),
                          QStringLiteral("Incluir comentários dos fatores de homogeneização em conjunto"));
    c_.CBIncluiObsFatoresNUsados =
        m.CaixaDeDestaque(QStringLiteral("CBIncluiObsFatoresNUsados"),
                          QStringLiteral("Incluir comentários sobre os fatores usados e não usados nos cálculos"));
    c_.cbIncluiObsAmostrNUsadas =
        m.CaixaDeDestaque(QStringLiteral("cbIncluiObsAmostrNUsadas"),
                          QStringLiteral("Incluir comentários sobre os elementos da amostra não usados nos cálculos"));
    fecha(m);
    // The radio pair is not in the table of boxes, so it needs its own connection to the page's
    // handler.
    for (QAbstractButton* b : {c_.RBIncluiSoLimitesFatoresAgr, c_.RBIncluiAmostraFatoresAgr})
        aoClicar(b, [this] { CBExtrapolacaoFatoresClick(); });
    // A click on a label toggles its box, which runs the page's handler as the box's own click does.
    new tCliqueNaImagem(c_.LBLIndividuais, [this] { c_.cbMostrarFatoresIndividuais->click(); });
    new tCliqueNaImagem(c_.LBLEmConjunto, [this] { c_.CBMostrarFatoresAgrupados->click(); });
    aoClicar(c_.BtnConfFatores, [this] {
        d_.AbreCriterios(3, 17);
        // Runs once AbreCriterios has returned, so the comment boxes are brought into line again
        // with the dialog's comments option.
        HabilitaComentariosFatores();
    });
}

// ---- handlers

void tPaginasModelosEFatores::ClickMelhoresModelos() {
    // There is nothing to write when the working copy is absent or of another kind, so the handler
    // leaves the controls and the preview alone.
    auto* i = d_.CopiaComo<TIL_ModelosPesquisados>();
    if (!i) return;
    // A list with no selection reports -1, which would otherwise be stored as the marker's index.
    // The first marker is taken instead.
    if (c_.ComboMarcadorMM->currentIndex() < 0) c_.ComboMarcadorMM->setCurrentIndex(0);
    // RBTabelaDepoisMM carries the caption that places the table before the models, so its state
    // is copied as it is, without negation.
    i->TabelaAntes = c_.RBTabelaDepoisMM->isChecked();
    i->NumeracaoSequencial = c_.RBNmSeqMM->isChecked();
    // With none of the three ticked, Numeracao keeps the value it had.
    if (c_.RBApenasNumMM->isChecked())
        i->Numeracao = 0;
    else if (c_.RBNum_e_Marcador->isChecked())
        i->Numeracao = 1;
    else if (c_.RBNumEntreMarcadoresMM->isChecked())
        i->Numeracao = 2;
    i->MarcadorDaLista = c_.ComboMarcadorMM->currentIndex();
    i->CoeficientesSimbolicos = c_.RBSimbolosMM->isChecked();
    i->VariaveisSimbolicas = c_.RBVarSimbolicaMM->isChecked();
    // The whole table is passed, with the rows of the other two kinds in it; the item decides
    // which rows concern it.
    AplicaCaixas(c_, Caixas(), *i);
    // Plain numbering has no marker to choose, so the label and list disappear. The index stored
    // above is kept, and the same marker is back when a format with markers is chosen again.
    const bool marcador = !c_.RBApenasNumMM->isChecked();
    c_.LabelMarcadorMM->setVisible(marcador);
    c_.ComboMarcadorMM->setVisible(marcador);
    // Comes last, so that the preview is drawn from an item that already holds every option of the
    // page.
    d_.ReescreveExemplo();
}

void tPaginasModelosEFatores::ConfigEgValHomogClick() {
    auto* e = d_.CopiaComo<TIL_EquacaoHomog>();
    if (!e) return;
    // The item is filled before the rules run, because RegrasEquacaoHomog reads the item's fields
    // and not the boxes. In the opposite order the dependent boxes would follow the state from
    // before the click.
    AplicaCaixas(c_, Caixas(), *e);
    RegrasEquacaoHomog(*e);
    d_.ReescreveExemplo();
}

void tPaginasModelosEFatores::RegrasEquacaoHomog(const TIL_EquacaoHomog& e) {
    // Each dependent box follows one parent field. With DestacaAvaliar false, for instance, both
    // boxes on where to highlight the evaluated variable are greyed, whatever DestacaOutras says.
    HabilitaCaixaDeOpcao(c_.CBEHDestacNomeaAvaliarEq, e.DestacaAvaliar);
    HabilitaCaixaDeOpcao(c_.CBEHDestacNomeaAvaliarTexto, e.DestacaAvaliar);
    HabilitaCaixaDeOpcao(c_.CBEHDestacOutrasVarFatoresEq, e.DestacaOutras);
    HabilitaCaixaDeOpcao(c_.CBEHDestacOutrasVarFatoresTexto, e.DestacaOutras);
    HabilitaCaixaDeOpcao(c_.CBEHMostrarDescrVarNaoUsadas, e.ListaNaoUsadas);
}

void tPaginasModelosEFatores::CBExtrapolacaoFatoresClick() {
    auto* f = d_.CopiaComo<TIL_ExtrapolacaoFatores>();
    if (!f) return;
    AplicaCaixas(c_, Caixas(), *f);
    // One choice is kept in two fields, and both are written so that they stay opposite. Carrega
    // reads ApenasExtremos alone and derives both buttons from it.
    f->ApenasExtremos = c_.RBIncluiSoLimitesFatoresAgr->isChecked();
    f->TodosOsElementos = c_.RBIncluiAmostraFatoresAgr->isChecked();
    // Uses the fields just stored and also the state of the radio pair, so it has to follow the
    // writes above.
    RegrasExtrapolacaoFatores(*f);
    HabilitaComentariosFatores();
    d_.ReescreveExemplo();
}

void tPaginasModelosEFatores::RegrasExtrapolacaoFatores(const TIL_ExtrapolacaoFatores& f) {
    HabilitaCaixaDeOpcao(c_.CBIncluiFatoresIndNUsados, f.Individuais);
    HabilitaCaixaDeOpcao(c_.CBIncluiFatoresAgrupNUsados, f.Conjunto);
    // The two buttons are enabled here, ahead of the last rule, which asks whether one of them is
    // enabled.
    c_.RBIncluiSoLimitesFatoresAgr->setEnabled(f.Conjunto);
    c_.RBIncluiAmostraFatoresAgr->setEnabled(f.Conjunto);
    // Being ticked is not enough: with Conjunto false the button may still be ticked but was
    // disabled just above, so the box for unused elements is disabled too. Testing the tick alone
    // would leave that box live under a table that is not shown.
    HabilitaCaixaDeOpcao(c_.CBIncluiAmostraNUsadasAgn,
                         c_.RBIncluiAmostraFatoresAgr->isEnabled() && c_.RBIncluiAmostraFatoresAgr->isChecked());
}

void tPaginasModelosEFatores::HabilitaComentariosFatores() {
    // The comments option belongs to the dialog's shared group, so its state is asked of the
    // dialog each time instead of being kept here.
    const bool comentarios = d_.CaixaMarcada(tCaixaDoItem::IncluirObservacoes);
    for (QCheckBox* c : {c_.CBIncluiObsFatoresInd, c_.CBIncluiObsFatoresAgr, c_.CBIncluiObsFatoresNUsados,
                         c_.cbIncluiObsAmostrNUsadas})
        HabilitaCaixaDeOpcao(c, comentarios);
}

// ---- loaders

bool TFConfiguraItemRelatorio::CarregaItemModelosOuFatores(tItemLaudo* Item, uint8_t Modo) {
    // A null item gives kind 0, which matches none of the three, so the function returns false and
    // touches nothing.
    const int tipo = Item ? Item->Tipo : 0;
    if (tipo != TipoModelosPesquisados && tipo != TipoEquacaoHomog && tipo != TipoExtrapolacaoFatores) return false;
    // The value equation is text and the other two kinds are tables. The text page is squeezed to
    // 1 pixel because it has nothing to show, while the table page gets 76.
    const bool tabela = tipo != TipoEquacaoHomog;
    NBTipoItem->setCurrentWidget(tabela ? ItemTabela : ItemTexto);
    NBTipoItem->setFixedHeight(tabela ? 76 : 1);
    if (tabela) PNL_CorpoItem->setFixedHeight(76);
    // The comment boxes lent to the comments group for the previous item go back to their own page
    // before another item is loaded.
    DevolveControlesComentarios();
    // Carrega gives the tabs addresses of fields inside the working copy, so the old tabs are
    // cleared before the copy they refer to is replaced.
    LimpaAbas();
    CriaItemCopia(Item, Modo);
    // From here on the copy is used and not Item, so that edits stay in the copy.
    tItemLaudo* c = ItemCopia.get();
    // Still true without a copy: the result tells the caller that the kind belongs here, not that
    // the load was complete.
    if (!c) return true;
    MostraPaginaDoTipo(tipo);
    modelosEFatores_->Carrega(c);
    if (TabSet_1->count() > 0) TabSet_1->setCurrentIndex(0);
    return true;
}

void tPaginasModelosEFatores::Carrega(tItemLaudo* c) {
    const int tipo = c->Tipo;
    // Marks a button without running its handler. A handler started now would write half-loaded
    // controls back into the copy.
    auto marca = [](QAbstractButton* b, bool v) { MarcaCaixaSemEvento(b, v); };
    const QStringList t5 = {QStringLiteral(" Título "), QStringLiteral(" Subtítulo "),
                            QStringLiteral(" Corpo do texto "), QStringLiteral(" Destaques do texto "),
                            QStringLiteral(" Comentários ")};
    // Runs in step with t5: each address is the format edited under the caption at the same
    // position.
    const QList<void*> f5 = {&c->FormatoTitulo, &c->FormatoSubtitulo, &c->FormatoDoCorpo, &c->FormatoDestaques,
                             &c->FormatoComentarios};
    // Every box first: the highlights group and the pages' rules read them.
    CarregaCaixas(c_, Caixas(), *c);
    if (tipo == TipoModelosPesquisados) {
        // The static_cast relies on Tipo naming the item's real class, as the branch has just
        // tested.
        auto* i = static_cast<TIL_ModelosPesquisados*>(c);
        d_.DefineAbasComponentes(tAbasDoItem::Primeira, t5, f5);
        d_.DefineAbasComponentes(tAbasDoItem::Segunda,
                                 {QStringLiteral(" Corpo da tabela "), QStringLiteral(" Primeira linha "),
                                  QStringLiteral(" Primeira coluna ")},
                                 {&i->FormatoCelulaCorpo, &i->FormatoCelulaCabecalho, &i->FormatoCelulaInicial});
        d_.MostraPaineisDoItem({tPainelDoItem::Titulo, tPainelDoItem::Elementos, tPainelDoItem::Abas,
                                tPainelDoItem::Corpo, tPainelDoItem::Opcoes, tPainelDoItem::Comentarios});
        d_.MontaDestaques({});
        d_.MontaComentarios(false, true);
        // Brings a stored index into the list's range before it is used: -1 becomes 0 and 9
        // becomes 6.
        i->MarcadorDaLista = std::clamp(i->MarcadorDaLista, 0, 6);
        marca(i->TabelaAntes ? c_.RBTabelaDepoisMM : c_.RBTabAntesMM, true);
        marca(i->NumeracaoSequencial ? c_.RBNmSeqMM : c_.RBNmTabMM, true);
        // Any value other than 0 or 1 selects the third button, so one of the three is ticked
        // whatever was stored.
        marca(i->Numeracao == 0   ? c_.RBApenasNumMM
              : i->Numeracao == 1 ? c_.RBNum_e_Marcador
                                  : c_.RBNumEntreMarcadoresMM,
              true);
        c_.ComboMarcadorMM->setCurrentIndex(i->MarcadorDaLista);
        marca(i->CoeficientesSimbolicos ? c_.RBSimbolosMM : c_.RBValorCoefMM, true);
        marca(i->VariaveisSimbolicas ? c_.RBVarSimbolicaMM : c_.RBColocarNomeVarMM, true);
        // Must be last in this branch. The handler copies every control into the item, so one not
        // yet loaded would overwrite its field with the previous item's choice. It also shows or
        // hides the marker list and rewrites the preview.
        ClickMelhoresModelos();
    } else if (tipo == TipoEquacaoHomog) {
        // The equation gets four tabs in place of five, as no subtitle format is offered for it.
        d_.DefineAbasComponentes(tAbasDoItem::Primeira,
                                 {QStringLiteral(" Título "), QStringLiteral(" Corpo do texto "),
                                  QStringLiteral(" Destaques do texto "), QStringLiteral(" Comentários ")},
                                 {&c->FormatoTitulo, &c->FormatoDoCorpo, &c->FormatoDestaques, &c->FormatoComentarios});
        d_.MostraPaineisDoItem({tPainelDoItem::Titulo, tPainelDoItem::Elementos, tPainelDoItem::Abas,
                                tPainelDoItem::Opcoes, tPainelDoItem::Comentarios});
        d_.MontaDestaques({});
        d_.MontaComentarios(false, true);
        // The boxes of where to highlight follow the item just loaded, not the one configured before it.
        RegrasEquacaoHomog(static_cast<const TIL_EquacaoHomog&>(*c));
    } else {
        auto* f = static_cast<TIL_ExtrapolacaoFatores*>(c);
        // A copy of the shared captions with the second one changed to the plural. The position
        // stays the same, so it still edits FormatoSubtitulo through f5.
        QStringList t5s = t5;
        t5s[1] = QStringLiteral(" Subtítulos ");
        d_.DefineAbasComponentes(tAbasDoItem::Primeira, t5s, f5);
        d_.DefineAbasComponentes(
            tAbasDoItem::Segunda,
            {QStringLiteral(" Títulos das colunas "), QStringLiteral(" Primeira coluna "),
             QStringLiteral(" Corpo da tabela "), QStringLiteral(" Coluna com análise dos valores ")},
            {&f->FormatoCelulaCabecalho, &f->FormatoCelulaInicial, &f->FormatoCelulaCorpo, &f->FormatoCelulaFinal});
        d_.MostraPaineisDoItem({tPainelDoItem::Titulo, tPainelDoItem::Elementos, tPainelDoItem::Abas,
                                tPainelDoItem::Corpo, tPainelDoItem::Opcoes, tPainelDoItem::Comentarios});
        d_.MontaDestaques({c_.CBDestacarLimitesFatores});
        marca(c_.RBIncluiSoLimitesFatoresAgr, f->ApenasExtremos);
        marca(c_.RBIncluiAmostraFatoresAgr, !f->ApenasExtremos);
        // The boxes that depend on another follow the item just loaded, not the one configured before it.
        RegrasExtrapolacaoFatores(*f);
        d_.MontaComentarios(false, true, c_.CBIncluiObsFatoresNUsados, c_.CBIncluiObsFatoresInd,
                            c_.CBIncluiObsFatoresAgr, c_.cbIncluiObsAmostrNUsadas);
        const bool comentarios = d_.CaixaMarcada(tCaixaDoItem::IncluirObservacoes);
        // On loading, the comment on individual factors needs both the comments option and the
        // table of individual factors; the next line asks the same of the grouped table.
        HabilitaCaixaDeOpcao(c_.CBIncluiObsFatoresInd, comentarios && f->Individuais);
        HabilitaCaixaDeOpcao(c_.CBIncluiObsFatoresAgr, comentarios && f->Conjunto);
        // An unused-factors option counts only while its box is enabled. With Individuais off,
        // IndividuaisNaoUsados may still be true but adds nothing, and the grouped pair decides
        // alone. This is why the rules have to run earlier in the branch.
        HabilitaCaixaDeOpcao(c_.CBIncluiObsFatoresNUsados,
                             comentarios && ((c_.CBIncluiFatoresIndNUsados->isEnabled() && f->IndividuaisNaoUsados) ||
                                             (c_.CBIncluiFatoresAgrupNUsados->isEnabled() && f->ConjuntoNaoUsados)));
    }
}

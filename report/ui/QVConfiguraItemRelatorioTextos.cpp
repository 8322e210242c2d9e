// The option pages of the text items, with their loader and the handler that writes each option into the working
// copy.
#include "report/ui/QVConfiguraItemRelatorioTextos.h"

#include "base/core/Modalidade.h"
#include "base/core/Servicos.h"
#include "base/ui/BaseJanelas.h"
#include "regression/core/QVSistema.h"
#include "report/ui/QVConfiguraItemRelatorio.h"
#include "report/ui/QVConfiguraItemRelatorioOpcoes.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "report_items/core/ItemModeloRegressao.h"
#include "report_items/core/ItensDescricaoVariaveis.h"
#include "report_items/core/ItensInformacao.h"
#include "report_items/core/ItensResiduos.h"
#include "spreadsheet/core/Qv_Variaveis.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <array>

namespace {
// Marks a button from code. The handlers of this page hang on clicked, which Qt emits for the
// user's action and not for setChecked, so a correction made by the rules does not start
// CaixaClick again in the middle of its own run.
void marca(QAbstractButton* b, bool v) { MarcaCaixaSemEvento(b, v); }
// The button is sender and context at once, so the connection ends with the button. The handler
// gets no arguments: whoever needs to know which control was clicked captures its pointer.
template <class F> void aoClicar(QAbstractButton* b, F f) { QObject::connect(b, &QAbstractButton::clicked, b, f); }

// The component tabs T4 (title, body, highlights, comments) and T5 (with the subtitle after the title,
// " Subtítulo " or " Subtítulos ").
QStringList legendasT4() {
    // Captions and formats are matched by position: entry k here names the tab that edits entry k
    // of formatosT4. Change one list and the other must change with it.
    return {QStringLiteral(" Título "), QStringLiteral(" Corpo do texto "), QStringLiteral(" Destaques do texto "),
            QStringLiteral(" Comentários ")};
}
// Gives the addresses of formats inside the item, untyped. They hold only while that item lives,
// and the compiler cannot catch a pointer of the wrong type or in the wrong place, so the order of
// legendasT4 is the only guide.
QList<void*> formatosT4(tItemLaudo* c) {
    return {&c->FormatoTitulo, &c->FormatoDoCorpo, &c->FormatoDestaques, &c->FormatoComentarios};
}
// The plural changes just the second caption. The tabs stay five in the same order, so formatosT5
// serves both forms.
QStringList legendasT5(bool Plural) {
    return {QStringLiteral(" Título "), Plural ? QStringLiteral(" Subtítulos ") : QStringLiteral(" Subtítulo "),
            QStringLiteral(" Corpo do texto "), QStringLiteral(" Destaques do texto "),
            QStringLiteral(" Comentários ")};
}
// The subtitle comes in at index 1, which moves the body from index 1 in formatosT4 to index 2
// here. Use this list only with legendasT5.
QList<void*> formatosT5(tItemLaudo* c) {
    return {&c->FormatoTitulo, &c->FormatoSubtitulo, &c->FormatoDoCorpo, &c->FormatoDestaques, &c->FormatoComentarios};
}
} // namespace

// One table serves three uses: Monta connects each box in it, Carrega fills the boxes from the
// item, and CaixaClick writes them back. A new yes/no option needs a row here and its box built in
// one of the steps of Monta; the loading and writing code needs no change.
std::span<const tPaginasTextos::tLinha> tPaginasTextos::Caixas() {
    using C = tControles;
    // A row joins a kind, the box as a member pointer and the field. The kind matters because
    // fields repeat: Destaque1 appears under five kinds with a different box each time, and the
    // two variable description kinds share most of their fields. The field must belong to the item
    // class of the kind in its row.
    static const tLinha linhas[] = {
        {TipoInfoUsuario, &C::CBIncluirNomeOrvan, &CampoDoItem<&TIL_InfoUsuario::NomeDoPrograma>},
        {TipoInfoUsuario, &C::CBIncluirNomeUsuario, &CampoDoItem<&TIL_InfoUsuario::NomeDoUsuarioAtivo>},
        {TipoInfoUsuario, &C::CBIncluiNomeComputador, &CampoDoItem<&TIL_InfoUsuario::NomeDoComputadorAtivo>},
        {TipoInfoUsuario, &C::CBIncluirNomeDoArquivo, &CampoDoItem<&TIL_InfoUsuario::NomeDoArquivo>},
        {TipoInfoUsuario, &C::CBDataArquivo, &CampoDoItem<&TIL_InfoUsuario::DataDoArquivoAtiva>},
        {TipoInfoUsuario, &C::CBIncluirDataRelatorio, &CampoDoItem<&TIL_InfoUsuario::DataDoLaudo>},
        {TipoInfoUsuario, &C::CBIncluiDiaSemana, &CampoDoItem<&TIL_InfoUsuario::DiaDaSemana>},
        {TipoInfoUsuario, &C::CBDestacarInformacoes, &CampoDoItem<&tItemLaudo::Destaque1>},
        {TipoModelo, &C::CBMostrarEquacaoRegressao, &CampoDoItem<&TIL_Modelo::MostraEquacaoRegressao>},
        {TipoModelo, &C::CBEquacaoRegrMediana, &CampoDoItem<&TIL_Modelo::RegressaoMediana>},
        {TipoModelo, &C::CBEquacaoRegrMedia, &CampoDoItem<&TIL_Modelo::RegressaoMedia>},
        {TipoModelo, &C::CBEquacaoRegrModa, &CampoDoItem<&TIL_Modelo::RegressaoModa>},
        {TipoModelo, &C::CBFuncaoEstimativa, &CampoDoItem<&TIL_Modelo::MostraFuncaoEstimativa>},
        {TipoModelo, &C::CBFuncEstMediana, &CampoDoItem<&TIL_Modelo::EstimativaMediana>},
        {TipoModelo, &C::CBFuncEstMedia, &CampoDoItem<&TIL_Modelo::EstimativaMedia>},
        {TipoModelo, &C::CBFuncEstModa, &CampoDoItem<&TIL_Modelo::EstimativaModa>},
        {TipoModelo, &C::CBEquacoesExp, &CampoDoItem<&TIL_Modelo::ProdutoDeExponenciais>},
        {TipoModelo, &C::CBDestacarVarModelo, &CampoDoItem<&TIL_Modelo::DestacaVariaveis>},
        {TipoModelo, &C::CBDestacarFuncoesModelo, &CampoDoItem<&TIL_Modelo::DestacaFuncoes>},
        {TipoModelo, &C::CBDestacarCoef, &CampoDoItem<&TIL_Modelo::DestacaCoeficientes>},
        {TipoModelo, &C::CBNaoCoverterNotCientModelo, &CampoDoItem<&TIL_Modelo::SemNotacaoCientifica>},
        {TipoModelo, &C::CBUsarMaxDecimaisModelo, &CampoDoItem<&TIL_Modelo::SemLimiteDecimais>},
        {TipoModelo, &C::CbCompletarZerosDecModelo, &CampoDoItem<&TIL_Modelo::CompletaDecimais>},
        {TipoModelo, &C::CbUsarPtosMilharModelo, &CampoDoItem<&TIL_Modelo::PontosDeMilhar>},
        {TipoDescricaoVariaveisD, &C::CBIncluirNaoUsadasD, &CampoDoItem<&TIL_DescricaoVariaveis::IncluiNaoUsadas>},
        {TipoDescricaoVariaveisD, &C::CBNaoUsadasAntesD, &CampoDoItem<&TIL_DescricaoVariaveis::NaoUsadasAntes>},
        {TipoDescricaoVariaveisD, &C::CBIncluirDescricaoVarD, &CampoDoItem<&TIL_DescricaoVariaveis::DescreveVariaveis>},
        {TipoDescricaoVariaveisD, &C::CBIncDescrValorAAvaliDescrD,
         &CampoDoItem<&TIL_DescricaoVariaveis::DescreveAvaliar>},
        {TipoDescricaoVariaveisD, &C::CBDestacarVarEqDVD, &CampoDoItem<&TIL_DescricaoVariaveis::NomesNaEquacao>},
        {TipoDescricaoVariaveisD, &C::CBDestacarVarsDVD, &CampoDoItem<&TIL_DescricaoVariaveis::NomesNasListas>},
        {TipoDescricaoVariaveisI, &C::CBIncluirNaoUsadasI, &CampoDoItem<&TIL_DescricaoVariaveis::IncluiNaoUsadas>},
        {TipoDescricaoVariaveisI, &C::CBMostrarNaoUsadasAntesI, &CampoDoItem<&TIL_DescricaoVariaveis::NaoUsadasAntes>},
        {TipoDescricaoVariaveisI, &C::CBIncluirDescricaoVarI, &CampoDoItem<&TIL_DescricaoVariaveis::DescreveVariaveis>},
        {TipoDescricaoVariaveisI, &C::CBIncluirTendenciaVar, &CampoDoItem<&TIL_DescricaoVariaveis::Comportamentos>},
        {TipoDescricaoVariaveisI, &C::CBDestacarVarEqDVI, &CampoDoItem<&TIL_DescricaoVariaveis::NomesNaEquacao>},
        {TipoDescricaoVariaveisI, &C::CBDestacarVarsDVI, &CampoDoItem<&TIL_DescricaoVariaveis::NomesNasListas>},
        {TipoCorrelacao, &C::CBDestacarValoresReg, &CampoDoItem<&tItemLaudo::Destaque1>},
        {TipoCorrelacao, &C::CBIncluirCoefDeterminacao, &CampoDoItem<&TIL_Correlacao::Determinacao>},
        {TipoCorrelacao, &C::CBIncluiEstatisticaT, &CampoDoItem<&TIL_Correlacao::EstatisticaT>},
        {TipoCorrelacao, &C::CBIncluirClassCorrelacao, &CampoDoItem<&TIL_Correlacao::Classe>},
        {TipoEstatResiduos, &C::CBDestavaValCalcuEstResiduos, &CampoDoItem<&tItemLaudo::Destaque1>},
        {TipoTesteSequencias, &C::CBDestavaValCalcSinais, &CampoDoItem<&tItemLaudo::Destaque1>},
        {TipoTesteSequencias, &C::CBIncluiTesteSequencias, &CampoDoItem<&TIL_TesteSequencias::Sequencias>},
        {TipoTesteSequencias, &C::CBIncluiTesteSinais, &CampoDoItem<&TIL_TesteSequencias::Sinais>},
        {TipoTesteSequencias, &C::CBIncluiObsSequencias, &CampoDoItem<&TIL_TesteSequencias::ExplicaSequencias>},
        {TipoTesteSequencias, &C::CBIncluiObsSinais, &CampoDoItem<&TIL_TesteSequencias::ExplicaSinais>},
        {TipoAutoCorrelacao, &C::CBDestavaValCalcDurbinW, &CampoDoItem<&tItemLaudo::Destaque1>},
    };
    // The span points into the static array, so it stays valid after the return and callers may
    // keep it.
    return linhas;
}

// Tells whether a kind is handled by these pages. CaixaClick relies on it before casting the
// working copy, so a kind added to the pages must be added here too or its clicks are ignored. The
// technical summary is listed although it has no row in the table.
bool tPaginasTextos::EhDestaPagina(int Tipo) {
    switch (Tipo) {
    case TipoInfoUsuario:
    case TipoResumoTecnico:
    case TipoDescricaoVariaveisD:
    case TipoDescricaoVariaveisI:
    case TipoModelo:
    case TipoCorrelacao:
    case TipoEstatResiduos:
    case TipoTesteSequencias:
    case TipoAutoCorrelacao: return true;
    default: return false;
    }
}

// The four build steps come first because the loops below read the control pointers they fill; a
// box in the table that no step has created would still be null when connected. A second run would
// build and connect everything again.
void tPaginasTextos::Monta() {
    montaInfoUsuario();
    montaModelo();
    montaDescricoes();
    montaResiduos();
    // Every box of the table, and the radio buttons and the number of the pages, run the handler of the working
    // copy's kind.
    for (const tLinha& l : Caixas()) {
        // The pointer is captured so that CaixaClick knows its sender. Only the rules of the model
        // page make use of it, to tell what the user has just switched off.
        QCheckBox* caixa = c_.*l.Caixa;
        aoClicar(caixa, [this, caixa] { CaixaClick(caixa); });
    }
    // These have no row in the table because a group of them decides a single field: three radios
    // give one date format, and each pair gives one flag. CaixaClick reads them by hand.
    for (QRadioButton* b : {c_.RB_dd_mm_aa, c_.RB_dd_mm, c_.RB_mm_aa, c_.RBColocarNomeVarModelo,
                            c_.RBVarSimbolicasModelo, c_.RBCoefsValor, c_.RBCoefsSimbolicos})
        aoClicar(b, [this, b] { CaixaClick(b); });
    // The callback holds this object, so the pages must live at least as long as the number
    // control.
    c_.SENumDecimaisModelo->OnChange() = [this] { CaixaClick(c_.SENumDecimaisModelo); };
}

// Ends each page built here. The layout is closed first, and only then does the dialog receive the
// page with its panel, so controls must be added before this call.
void tPaginasTextos::fecha(tMontadorPagina& m) {
    m.Fecha();
    d_.DefinePainelDaPagina(m.Pagina, m.Painel);
}

void tPaginasTextos::montaInfoUsuario() {
    // Kind 1.
    {
        // The block keeps the page builder local. The controls outlive it through the pointers
        // stored in c_.
        tMontadorPagina m(d_.PaginaDeOpcoes(TipoInfoUsuario));
        c_.CBIncluirNomeOrvan =
            m.Caixa(QStringLiteral("CBIncluirNomeOrvan"), QStringLiteral("Incluir nome e versão do Orvan"));
        c_.CBIncluirNomeUsuario =
            m.Caixa(QStringLiteral("CBIncluirNomeUsuario"), QStringLiteral("Incluir &nome do usuário"));
        c_.CBIncluiNomeComputador =
            m.Caixa(QStringLiteral("CBIncluiNomeComputador"), QStringLiteral("Incluir &nome do computador"));
        c_.CBIncluirNomeDoArquivo =
            m.Caixa(QStringLiteral("CBIncluirNomeDoArquivo"), QStringLiteral("Incluir &nome do Arquivo"));
        // Follows the file name box because it depends on it: RegrasInfoUsuario enables the file
        // date only while the file name is included.
        c_.CBDataArquivo = m.Caixa(QStringLiteral("CBDataArquivo"), QStringLiteral("Incluir data do arquivo"), 20);
        c_.CBIncluirDataRelatorio =
            m.Caixa(QStringLiteral("CBIncluirDataRelatorio"), QStringLiteral("Incluir data de criação do laudo"));
        c_.RB_dd_mm_aa = m.Radio(QStringLiteral("RB_dd_mm_aa"), QStringLiteral("Formato : dia/mês/ano"), 20);
        // Placed between the date formats on purpose: the day of the week goes only with the
        // day/month/year format just above it, a rule kept by RegrasInfoUsuario.
        c_.CBIncluiDiaSemana = m.Caixa(QStringLiteral("CBIncluiDiaSemana"), QStringLiteral("Com dia da semana"), 40);
        c_.RB_dd_mm = m.Radio(QStringLiteral("RB_dd_mm"), QStringLiteral("Formato dia/mês"), 20);
        c_.RB_mm_aa = m.Radio(QStringLiteral("RB_mm_aa"), QStringLiteral("Formato mês/ano"), 20);
        // Highlight boxes are created with their page but shown through the dialog: Carrega passes
        // them to MontaDestaques, which is why the pointer is needed there as well as in the
        // table.
        c_.CBDestacarInformacoes =
            m.CaixaDeDestaque(QStringLiteral("CBDestacarInformacoes"), QStringLiteral("Destacar informações "));
        fecha(m);
    }

    // Kind 2.
    {
        // This page has no option to store in the working copy, just a button, so nothing on it
        // passes through CaixaClick.
        tMontadorPagina m(d_.PaginaDeOpcoes(TipoResumoTecnico));
        c_.BtnAtivaResumoTecnico = m.Botao(QStringLiteral("BtnAtivaResumoTecnico"),
                                           QStringLiteral("   Alterar conteúdo do resumo técnico"), 300);
        fecha(m);
        // The summary is edited by the report form, not by this dialog. The preview is rewritten
        // only when that edit ends with mrOk; a cancelled edit leaves it as it is.
        aoClicar(c_.BtnAtivaResumoTecnico, [this] {
            if (d_.FormRelatorio()->EditaResumoTecnico() == mrOk) d_.ReescreveExemplo();
        });
    }
}

// Kind 11.
void tPaginasTextos::montaModelo() {
    // Controls take their place in the order of the calls, so moving a line moves the control. The
    // parts placed by hand must read the current top and then reserve their own height.
    tMontadorPagina m(d_.PaginaDeOpcoes(TipoModelo));
    c_.CBMostrarEquacaoRegressao =
        m.Caixa(QStringLiteral("CBMostrarEquacaoRegressao"), QStringLiteral("Mostrar equação de regressão"));
    c_.CBEquacaoRegrMediana = m.Caixa(QStringLiteral("CBEquacaoRegrMediana"), QStringLiteral("Pela mediana"), 20);
    c_.CBEquacaoRegrMedia = m.Caixa(QStringLiteral("CBEquacaoRegrMedia"), QStringLiteral("Pela média"), 20);
    c_.CBEquacaoRegrModa = m.Caixa(QStringLiteral("CBEquacaoRegrModa"), QStringLiteral("Pela moda"), 20);
    c_.CBFuncaoEstimativa = m.Caixa(QStringLiteral("CBFuncaoEstimativa"), QStringLiteral("Mostrar função estimativa"));
    {
        // "(com a variável dependente não transformada)": the "não" in a colour of its own.
        const int y = m.Topo();
        // Three labels make up one sentence, since a separate label lets the middle word have its
        // own colour. RegrasModelo finds them as children of this panel and colours them, so any
        // QLabel added here is coloured too.
        auto* p = new QWidget(m.Painel);
        p->setObjectName(QStringLiteral("PanelVarDepNTransf"));
        p->setGeometry(30, y, 400, 18);
        auto* l = new QHBoxLayout(p);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(4);
        l->addWidget(new QLabel(QStringLiteral("(com a variável dependente"), p));
        c_.LabelNaoTRansf = new QLabel(QStringLiteral("não"), p);
        c_.LabelNaoTRansf->setObjectName(QStringLiteral("LabelNaoTRansf"));
        l->addWidget(c_.LabelNaoTRansf);
        l->addWidget(new QLabel(QStringLiteral("transformada)"), p));
        // The stretch takes the spare width and keeps the three labels together on the left, so
        // that they read as one sentence.
        l->addStretch();
        c_.PanelVarDepNTransf = p;
        // The panel was placed by hand, so the builder does not know of it. Without this step the
        // next box would be laid over it; 20 leaves 2 pixels below the panel's height of 18.
        m.Espaco(20);
    }
    c_.CBFuncEstMediana = m.Caixa(QStringLiteral("CBFuncEstMediana"), QStringLiteral("Pela mediana"), 20);
    c_.CBFuncEstMedia = m.Caixa(QStringLiteral("CBFuncEstMedia"), QStringLiteral("Pela média"), 20);
    c_.CBFuncEstModa = m.Caixa(QStringLiteral("CBFuncEstModa"), QStringLiteral("Pela moda"), 20);
    // This label and the next one explain why the estimating function is not offered.
    // carregaModelo shows them only when the item's dependent variable is not transformed.
    c_.LabelEqEstimativaIgualRegressao =
        m.Rotulo(QStringLiteral("LabelEqEstimativaIgualRegressao"),
                 QStringLiteral("Função estimativa é igual à equação de regressão"), 20);
    c_.LabelVarDepNaoTransf = m.Rotulo(QStringLiteral("LabelVarDepNaoTransf"),
                                       QStringLiteral("(a variável dependente do modelo não está transformada)"), 20);
    // This line is kept in c_, unlike the two other separators of the page, because carregaModelo
    // hides it together with the exponentials box below it.
    c_.BevelEqExp = m.Linha(QStringLiteral("BevelEqExp"));
    c_.CBEquacoesExp =
        m.Caixa(QStringLiteral("CBEquacoesExp"), QStringLiteral("Função estimativa como produto de exponenciais"));
    m.Linha(QStringLiteral("BevelModelo1"));
    c_.CBDestacarVarModelo = m.Caixa(QStringLiteral("CBDestacarVarModelo"), QStringLiteral("Destacar variáveis"));
    c_.CBDestacarFuncoesModelo =
        m.Caixa(QStringLiteral("CBDestacarFuncoesModelo"), QStringLiteral("Destacar funções de transformação"));
    // Two exclusive pairs, side by side on one row: each needs a group of its own.
    auto parExclusivo = [&m](QRadioButton*& Esquerdo, const char* NomeE, const QString& TextoE, QRadioButton*& Direito,
                             const char* NomeD, const QString& TextoD) {
        // Qt makes radio buttons exclusive among those with the same parent. With both pairs
        // directly on the panel, choosing how to show the coefficients would clear the choice for
        // the variables.
        auto* g = new QWidget(m.Painel);
        g->setGeometry(10, m.Topo(), 580, 22);
        // The parameters are references to the pointers in c_, so the new buttons are stored there
        // directly and Monta can connect them afterwards.
        Esquerdo = new QRadioButton(TextoE, g);
        Esquerdo->setObjectName(QString::fromLatin1(NomeE));
        Esquerdo->setGeometry(0, 0, 280, 20);
        Direito = new QRadioButton(TextoD, g);
        Direito->setObjectName(QString::fromLatin1(NomeD));
        // The left button covers 0 to 280 and this one 290 to 570, which leaves a gap of 10
        // between them and 10 free at the end of the 580 wide row.
        Direito->setGeometry(290, 0, 280, 20);
        m.Espaco(22);
    };
    parExclusivo(c_.RBColocarNomeVarModelo, "RBColocarNomeVarModelo", QStringLiteral("Colocar nome das variáveis"),
                 c_.RBVarSimbolicasModelo, "RBVarSimbolicasModelo",
                 QStringLiteral("Mostrar variáveis como V1, V2, etc."));
    c_.CBDestacarCoef = m.Caixa(QStringLiteral("CBDestacarCoef"), QStringLiteral("Destacar coeficientes"));
    parExclusivo(c_.RBCoefsValor, "RBCoefsValor", QStringLiteral("Mostrar valor dos coeficientes"),
                 c_.RBCoefsSimbolicos, "RBCoefsSimbolicos", QStringLiteral("Mostrar coeficientes como b1, b2, etc."));
    m.Linha(QStringLiteral("BevelModelo2"));
    c_.CBNaoCoverterNotCientModelo = m.Caixa(QStringLiteral("CBNaoCoverterNotCientModelo"),
                                             QStringLiteral("Não converter coeficientes p/ notação científica"));
    c_.CBUsarMaxDecimaisModelo =
        m.Caixa(QStringLiteral("CBUsarMaxDecimaisModelo"), QStringLiteral("Máximo disponível"));
    // A number does not fit the table of yes/no options: carregaModelo loads it, CaixaClick stores
    // it, and RegrasModelo disables it while the maximum number of decimals is chosen.
    c_.SENumDecimaisModelo =
        m.Numero(QStringLiteral("SENumDecimaisModelo"), QStringLiteral("N° casas decimais"), 0, 20);
    c_.CbCompletarZerosDecModelo =
        m.Caixa(QStringLiteral("CbCompletarZerosDecModelo"), QStringLiteral("Completar casas decimais com zeros"));
    c_.CbUsarPtosMilharModelo =
        m.Caixa(QStringLiteral("CbUsarPtosMilharModelo"), QStringLiteral("Colocar pontos separadores de milhares"));
    fecha(m);
}

void tPaginasTextos::montaDescricoes() {
    // Kinds 4 and 5.
    {
        // The two description kinds use the same item class but have separate pages, so each
        // option they share has two boxes, ending in D and in I. A change to a shared option has
        // to be made in both blocks and in both groups of table rows.
        tMontadorPagina m(d_.PaginaDeOpcoes(TipoDescricaoVariaveisD));
        c_.CBIncluirNaoUsadasD =
            m.Caixa(QStringLiteral("CBIncluirNaoUsadasD"),
                    QStringLiteral("Incluir variáveis e coeficientes de homogeneização não usados na avaliação"));
        // Meaningful only when unused variables are included at all; RegrasDescricao enables it
        // from the box above.
        c_.CBNaoUsadasAntesD = m.Caixa(QStringLiteral("CBNaoUsadasAntesD"),
                                       QStringLiteral("Colocar variáveis não usadas antes das variáveis em uso"), 20);
        c_.CBIncluirDescricaoVarD =
            m.Caixa(QStringLiteral("CBIncluirDescricaoVarD"),
                    QStringLiteral("Incluir descrição das variáveis e coeficientes de homogeneização"));
        c_.CBIncDescrValorAAvaliDescrD = m.Caixa(QStringLiteral("CBIncDescrValorAAvaliDescrD"),
                                                 QStringLiteral("Incluir descrição da variável a avaliar"));
        c_.CBDestacarVarsDVD =
            m.CaixaDeDestaque(QStringLiteral("CBDestacarVarsDVD"), QStringLiteral("Destacar os nomes das variáveis"));
        // carregaDescricao enables this box only when the dependent variable is itself an
        // equation.
        c_.CBDestacarVarEqDVD =
            m.CaixaDeDestaque(QStringLiteral("CBDestacarVarEqDVD"),
                              QStringLiteral("Destacar nomes das variáveis na equação da variável a avaliar"));
        fecha(m);
    }

    {
        tMontadorPagina m(d_.PaginaDeOpcoes(TipoDescricaoVariaveisI));
        c_.CBIncluirNaoUsadasI =
            m.Caixa(QStringLiteral("CBIncluirNaoUsadasI"), QStringLiteral("Incluir variáveis não usadas no modelo."));
        c_.CBMostrarNaoUsadasAntesI =
            m.Caixa(QStringLiteral("CBMostrarNaoUsadasAntesI"),
                    QStringLiteral("Colocar variáveis não usadas antes das variáveis em uso"), 20);
        c_.CBIncluirDescricaoVarI =
            m.Caixa(QStringLiteral("CBIncluirDescricaoVarI"), QStringLiteral("Incluir descrição das variáveis "));
        c_.CBIncluirTendenciaVar = m.Caixa(
            QStringLiteral("CBIncluirTendenciaVar"),
            QStringLiteral("Incluir informação da tendência das variáveis independentes em relação à dependente"));
        c_.CBDestacarVarsDVI =
            m.CaixaDeDestaque(QStringLiteral("CBDestacarVarsDVI"), QStringLiteral("Destacar os nomes das variáveis"));
        c_.CBDestacarVarEqDVI =
            m.CaixaDeDestaque(QStringLiteral("CBDestacarVarEqDVI"),
                              QStringLiteral("Destacar nomes das variáveis na equação da variável dependente"));
        fecha(m);
    }
}

void tPaginasTextos::montaResiduos() {
    // Kind 15.
    {
        tMontadorPagina m(d_.PaginaDeOpcoes(TipoCorrelacao));
        // The partial correlations use this same box. Their page hooks its own action through
        // AoClicarNoDestaqueDosValores and sets the mark through MarcaDestaqueDosValores.
        c_.CBDestacarValoresReg = m.CaixaDeDestaque(QStringLiteral("CBDestacarValoresReg"),
                                                    QStringLiteral("Destacar valores calculados e resultados"));
        c_.CBIncluirCoefDeterminacao =
            m.Caixa(QStringLiteral("CBIncluirCoefDeterminacao"), QStringLiteral("Incluir coeficiente de determinação"));
        c_.CBIncluiEstatisticaT =
            m.Caixa(QStringLiteral("CBIncluiEstatisticaT"), QStringLiteral("Incluir estatística  t"));
        c_.CBIncluirClassCorrelacao =
            m.Caixa(QStringLiteral("CBIncluirClassCorrelacao"), QStringLiteral("Incluir classificação da correlação"));
        c_.btnCnfSigEstatisticaT = m.Botao(QStringLiteral("btnCnfSigEstatisticaT"),
                                           QStringLiteral("Configurar significância da estatística t"), 300);
        fecha(m);
        // The significance is not an option of the item, so the button goes straight to the
        // dialog's criteria and the working copy is not written here.
        aoClicar(c_.btnCnfSigEstatisticaT, [this] { d_.AbreCriterios(0, 1); });
    }

    // Kind 23: its one option lives in the highlights group.
    {
        tMontadorPagina m(d_.PaginaDeOpcoes(TipoEstatResiduos));
        c_.CBDestavaValCalcuEstResiduos = m.CaixaDeDestaque(QStringLiteral("CBDestavaValCalcuEstResiduos"),
                                                            QStringLiteral("Destacar valores calculados"));
        fecha(m);
    }

    // Kind 30.
    {
        tMontadorPagina m(d_.PaginaDeOpcoes(TipoTesteSequencias));
        c_.CBDestavaValCalcSinais =
            m.CaixaDeDestaque(QStringLiteral("CBDestavaValCalcSinais"),
                              QStringLiteral("Destacar nível de significância e valores calculados "));
        c_.CBIncluiTesteSequencias =
            m.Caixa(QStringLiteral("CBIncluiTesteSequencias"), QStringLiteral("Incluir teste de sequências"));
        c_.CBIncluiTesteSinais =
            m.Caixa(QStringLiteral("CBIncluiTesteSinais"), QStringLiteral("Incluir teste de sinais"));
        // The two comment boxes of this page are handed to the dialog's comments group by Carrega,
        // and HabilitaComentariosSequencias ties each one to its own test.
        c_.CBIncluiObsSequencias = m.Caixa(QStringLiteral("CBIncluiObsSequencias"),
                                           QStringLiteral("Incluir comentários do teste de sequências"));
        c_.CBIncluiObsSinais =
            m.Caixa(QStringLiteral("CBIncluiObsSinais"), QStringLiteral("Incluir comentários do teste de sinais"));
        c_.BtnSetTesteSinais =
            m.Botao(QStringLiteral("BtnSetTesteSinais"),
                    QStringLiteral("Configurar significância dos testes de sequências e sinais"), 380);
        fecha(m);
        aoClicar(c_.BtnSetTesteSinais, [this] { d_.AbreCriterios(0, 5); });
    }

    // Kind 31.
    {
        tMontadorPagina m(d_.PaginaDeOpcoes(TipoAutoCorrelacao));
        c_.CBDestavaValCalcDurbinW =
            m.CaixaDeDestaque(QStringLiteral("CBDestavaValCalcDurbinW"),
                              QStringLiteral("Destacar nível de significância e valores calculados "));
        c_.BtnSetDurbinWatson =
            m.Botao(QStringLiteral("BtnSetDurbinWatson"),
                    QStringLiteral("Configurar significância do teste de autocorrelação de Durbin-Watson"), 440);
        fecha(m);
        aoClicar(c_.BtnSetDurbinWatson, [this] { d_.AbreCriterios(0, 7); });
    }
}

// ---- loader

void tPaginasTextos::Carrega(tItemLaudo* c, const tItemLaudo& Original, uint8_t Modo) {
    // The full set of panels, for kinds that have comments. The technical summary and the residual
    // statistics in inferential mode pass a shorter list without the comments panel.
    const QList<tPainelDoItem> comPagina{tPainelDoItem::Titulo, tPainelDoItem::Elementos, tPainelDoItem::Abas,
                                         tPainelDoItem::Opcoes, tPainelDoItem::Comentarios};
    // Every box first: the highlights group and the pages' rules read them.
    CarregaCaixas(c_, Caixas(), *c);
    // The casts below trust Tipo to match the real class of the item. The rule methods called from
    // here read d_.Copia() and not c, so the dialog must already hold this item as its working
    // copy when Carrega runs.
    switch (c->Tipo) {
    case TipoInfoUsuario: {
        const auto* i = static_cast<TIL_InfoUsuario*>(c);
        // The tabs receive addresses inside this working copy, so they must be defined again
        // whenever another copy is loaded, as each load that reaches this call does.
        d_.DefineAbasComponentes(tAbasDoItem::Primeira, legendasT5(false), formatosT5(c));
        d_.MostraPaineisDoItem(comPagina);
        d_.MontaDestaques({c_.CBDestacarInformacoes});
        d_.MontaComentarios(false, true);
        // The format is stored as a number: 0 for day/month/year, 1 for day/month and 2 for
        // month/year. CaixaClick writes the same codes back, so the two places must agree.
        MarcaRadioSemEvento(c_.RB_dd_mm_aa, i->FormatoDaData == 0);
        MarcaRadioSemEvento(c_.RB_dd_mm, i->FormatoDaData == 1);
        MarcaRadioSemEvento(c_.RB_mm_aa, i->FormatoDaData == 2);
        // The boxes are reused from one opening to the next: their enabled state must follow this item's
        // options, not what the last clicks left.
        RegrasInfoUsuario();
        break;
    }
    case TipoResumoTecnico:
        // Only the title of the summary has a format to edit here, hence one tab and one address.
        d_.DefineAbasComponentes(tAbasDoItem::Primeira, {QStringLiteral(" Título ")}, {&c->FormatoTitulo});
        d_.MostraPaineisDoItem(
            {tPainelDoItem::Titulo, tPainelDoItem::Elementos, tPainelDoItem::Abas, tPainelDoItem::Opcoes});
        d_.MontaDestaques({});
        d_.MontaComentarios(false, false);
        break;
    case TipoModelo:
        d_.DefineAbasComponentes(tAbasDoItem::Primeira, legendasT5(false), formatosT5(c));
        d_.MostraPaineisDoItem(comPagina);
        d_.MontaDestaques({});
        d_.MontaComentarios(false, true);
        // Comes last because it ends by running CaixaClick, which applies the rules and rewrites
        // the preview; tabs, panels and groups are in place by then.
        carregaModelo(c, Original);
        break;
    case TipoDescricaoVariaveisD:
    case TipoDescricaoVariaveisI:
        d_.DefineAbasComponentes(tAbasDoItem::Primeira, legendasT5(true), formatosT5(c));
        d_.MostraPaineisDoItem(comPagina);
        carregaDescricao(c);
        break;
    case TipoCorrelacao:
        d_.DefineAbasComponentes(tAbasDoItem::Primeira, legendasT4(), formatosT4(c));
        d_.MostraPaineisDoItem(comPagina);
        d_.MontaDestaques({c_.CBDestacarValoresReg});
        d_.MontaComentarios(false, true);
        // Sets the same state that CaixaClick keeps after a click, so the comments box is right
        // from the opening and not only after the first change.
        d_.HabilitaCaixa(tCaixaDoItem::IncluirObservacoes, static_cast<TIL_Correlacao*>(c)->Classe);
        break;
    case TipoEstatResiduos:
        // For a mode above the descriptive one the boxes are already loaded, but tabs, panels and
        // groups are left as they were.
        if (Modo > ModalidadeDescritiva) break;
        // In inferential mode this item offers no comments: the tab, the panel and the last
        // argument of MontaComentarios below all leave them out together.
        if (Modo == ModalidadeInferencial) {
            d_.DefineAbasComponentes(tAbasDoItem::Primeira,
                                     {QStringLiteral(" Título "), QStringLiteral(" Corpo do texto "),
                                      QStringLiteral(" Destaques do texto ")},
                                     {&c->FormatoTitulo, &c->FormatoDoCorpo, &c->FormatoDestaques});
            d_.MostraPaineisDoItem(
                {tPainelDoItem::Titulo, tPainelDoItem::Elementos, tPainelDoItem::Abas, tPainelDoItem::Opcoes});
        } else {
            d_.DefineAbasComponentes(tAbasDoItem::Primeira, legendasT4(), formatosT4(c));
            d_.MostraPaineisDoItem(comPagina);
        }
        d_.MontaDestaques({c_.CBDestavaValCalcuEstResiduos});
        d_.MontaComentarios(false, Modo == ModalidadeDescritiva);
        break;
    case TipoTesteSequencias:
        d_.DefineAbasComponentes(tAbasDoItem::Primeira, legendasT5(true), formatosT5(c));
        d_.MostraPaineisDoItem(comPagina);
        // This highlight box belongs to the dialog and has no row in the table, so CarregaCaixas
        // does not reach it and Destaque3 has to be loaded by hand.
        d_.MarcaCaixa(tCaixaDoItem::DestacarNorma, c->Destaque3);
        // The highlights group is filled by position. The hidden entry holds the second place so
        // that the standard's box stays in the third, the one that goes with Destaque3.
        d_.MontaDestaques({c_.CBDestavaValCalcSinais, tCaixaDoItem::Oculta, tCaixaDoItem::DestacarNorma});
        d_.MontaComentarios(false, true, c_.CBIncluiObsSequencias, c_.CBIncluiObsSinais);
        // Runs after the boxes are loaded and handed to the comments group, because it reads the
        // marks of both tests to decide which comment boxes are enabled.
        HabilitaComentariosSequencias();
        break;
    case TipoAutoCorrelacao:
        d_.DefineAbasComponentes(tAbasDoItem::Primeira, legendasT5(false), formatosT5(c));
        d_.MostraPaineisDoItem(comPagina);
        d_.MarcaCaixa(tCaixaDoItem::DestacarNorma, c->Destaque3);
        d_.MontaDestaques({c_.CBDestavaValCalcDurbinW, tCaixaDoItem::Oculta, tCaixaDoItem::DestacarNorma});
        d_.MontaComentarios(false, true);
        break;
    }
}

void tPaginasTextos::carregaModelo(tItemLaudo* c, const tItemLaudo& Original) {
    const auto* m = static_cast<TIL_Modelo*>(c);
    // Both radios of a pair are set from the one flag, so the marks left by the item opened before
    // cannot remain.
    MarcaRadioSemEvento(c_.RBColocarNomeVarModelo, !m->VariaveisSimbolicas);
    MarcaRadioSemEvento(c_.RBVarSimbolicasModelo, m->VariaveisSimbolicas);
    MarcaRadioSemEvento(c_.RBCoefsValor, !m->CoeficientesSimbolicos);
    MarcaRadioSemEvento(c_.RBCoefsSimbolicos, m->CoeficientesSimbolicos);
    c_.SENumDecimaisModelo->DefineValor(m->NumeroDeDecimais);
    // What the item found of the dependent variable when it was last laid out. Untransformed, both equations are
    // the same and only the regression one is offered.
    const auto& original = static_cast<const TIL_Modelo&>(Original);
    // The options come from the working copy, but these findings are read from the original item,
    // which is the one that was laid out.
    c_.LabelEqEstimativaIgualRegressao->setVisible(original.DependenteNaoTransformada);
    c_.LabelVarDepNaoTransf->setVisible(original.DependenteNaoTransformada);
    // Must come before the CaixaClick below: RegrasModelo reads the enabled state of this box to
    // decide whether the estimating function can be shown at all.
    HabilitaCaixaDeOpcao(c_.CBFuncaoEstimativa, !original.DependenteNaoTransformada);
    // A product of exponentials exists only for a logarithmic dependent: ln(y) = b0 + b1·x becomes
    // y = exp(b0) · exp(b1·x). In other cases the option and its separator are hidden.
    c_.CBEquacoesExp->setVisible(original.DependenteLogaritmica);
    c_.BevelEqExp->setVisible(original.DependenteLogaritmica);
    // Runs the rules with no sender, as no box was clicked. The handler first writes every control
    // of the page back into the copy, so the radios and the number must be loaded before this
    // call; otherwise values left from another item would overwrite this one's.
    CaixaClick(nullptr);
}

void tPaginasTextos::carregaDescricao(tItemLaudo* c) {
    const bool d4 = c->Tipo == TipoDescricaoVariaveisD;
    QCheckBox* nomes = d4 ? c_.CBDestacarVarsDVD : c_.CBDestacarVarsDVI;
    QCheckBox* equacao = d4 ? c_.CBDestacarVarEqDVD : c_.CBDestacarVarEqDVI;
    // The names box takes the first place and the equation box the third, with the second hidden,
    // for both kinds.
    d_.MontaDestaques({nomes, tCaixaDoItem::Oculta, equacao});
    d_.MontaComentarios(false, true);
    // Names in the equation of the dependent need a dependent that is an equation.
    const TSistema* s = c->Contexto.Estado.Sistema();
    // Without a system there is no dependent column to look up. The null then carries on to the
    // next test, which leaves the equation box disabled.
    const TVariavel* dep = s ? c->Contexto.Planilha.VariavelDaColuna(s->ColunaDependente) : nullptr;
    HabilitaCaixaDeOpcao(equacao, dep && dep->Tipo == tvEquacao);
    // Needs the boxes already loaded, as it decides from the mark of the unused variables box.
    RegrasDescricao();
}

// ---- handler and rules

void tPaginasTextos::CaixaClick(QObject* Sender) {
    // One handler serves all the controls of these pages: it stores the page in the working copy,
    // applies the rules of the kind and rewrites the preview. With no working copy, or one of a
    // kind handled elsewhere, it does nothing.
    tItemLaudo* c = d_.Copia();
    // The correlation's highlight box serves the partial correlations too, whose page writes it.
    if (!c || !EhDestaPagina(c->Tipo)) return;
    // Works from the whole page and not just from the clicked box, so the page must have been
    // loaded from this same item before any click is handled.
    AplicaCaixas(c_, Caixas(), *c);
    switch (c->Tipo) {
    case TipoInfoUsuario: {
        auto* i = static_cast<TIL_InfoUsuario*>(c);
        // With none of the three radios marked, the stored format is kept, since the chain has no
        // final else.
        if (c_.RB_dd_mm_aa->isChecked())
            i->FormatoDaData = 0;
        else if (c_.RB_dd_mm->isChecked())
            i->FormatoDaData = 1;
        else if (c_.RB_mm_aa->isChecked())
            i->FormatoDaData = 2;
        RegrasInfoUsuario();
        break;
    }
    case TipoModelo: {
        auto* m = static_cast<TIL_Modelo*>(c);
        // Reading one radio of each pair is enough, because the two exclude each other.
        m->VariaveisSimbolicas = c_.RBVarSimbolicasModelo->isChecked();
        m->CoeficientesSimbolicos = c_.RBCoefsSimbolicos->isChecked();
        m->NumeroDeDecimais = c_.SENumDecimaisModelo->value();
        // Must follow the writes above: the rules start from the fields just stored and may
        // correct both the fields and the boxes.
        RegrasModelo(Sender);
        break;
    }
    case TipoDescricaoVariaveisD:
    case TipoDescricaoVariaveisI: RegrasDescricao(); break;
    case TipoCorrelacao:
        // The comments are the table of the correlation classes: without the class there is nothing to comment.
        d_.HabilitaCaixa(tCaixaDoItem::IncluirObservacoes, static_cast<TIL_Correlacao*>(c)->Classe);
        break;
    case TipoTesteSequencias: HabilitaComentariosSequencias(); break;
    // The technical summary, the residual statistics and the autocorrelation have no options that
    // depend on one another, so storing the boxes is all they need.
    default: break;
    }
    // Last, so that the preview shows the values as corrected by the rules and not as first read
    // from the page.
    d_.ReescreveExemplo();
}

// Only enables and disables; it reads the boxes and not the item, so it can run both after a load
// and after a click. The file date follows the file name, and the three formats follow the report
// date.
void tPaginasTextos::RegrasInfoUsuario() {
    HabilitaCaixaDeOpcao(c_.CBDataArquivo, c_.CBIncluirNomeDoArquivo->isChecked());
    const bool data = c_.CBIncluirDataRelatorio->isChecked();
    for (QRadioButton* b : {c_.RB_dd_mm_aa, c_.RB_dd_mm, c_.RB_mm_aa}) b->setEnabled(data);
    // Needs both conditions: with the report date included and day/month chosen, the box is
    // disabled; going back to day/month/year enables it again.
    HabilitaCaixaDeOpcao(c_.CBIncluiDiaSemana, data && c_.RB_dd_mm_aa->isChecked());
}

void tPaginasTextos::RegrasDescricao() {
    // The working copy's kind picks which of the twin pages to update. With no copy the other
    // branch runs, which touches only boxes and is harmless to the item.
    if (d_.Copia() && d_.Copia()->Tipo == TipoDescricaoVariaveisD)
        HabilitaCaixaDeOpcao(c_.CBNaoUsadasAntesD, c_.CBIncluirNaoUsadasD->isChecked());
    else
        HabilitaCaixaDeOpcao(c_.CBMostrarNaoUsadasAntesI,
                             c_.CBIncluirNaoUsadasI->isEnabled() && c_.CBIncluirNaoUsadasI->isChecked());
}

// Lets another page react to the shared highlight box. Call it after Monta, which creates the box.
// This action is added to the page's own handler and does not replace it: on a click CaixaClick
// runs as well, and returns at once when the working copy is of a kind not handled here.
void tPaginasTextos::AoClicarNoDestaqueDosValores(std::function<void(QCheckBox* Caixa)> Acao) {
    QCheckBox* caixa = c_.CBDestacarValoresReg;
    QObject::connect(caixa, &QAbstractButton::clicked, caixa, [caixa, Acao = std::move(Acao)] { Acao(caixa); });
}

// For the page that shares the box: its kind has no row in this table, so it sets the mark itself
// when it loads.
void tPaginasTextos::MarcaDestaqueDosValores(bool Marcada) { marca(c_.CBDestacarValoresReg, Marcada); }

// Each comment box needs its own test marked and the item's comments switched on. The switch is
// read from the working copy and not from a box, so it must be stored there before this runs. With
// sequences marked, signs unmarked and comments on, only the sequences comment is enabled.
void tPaginasTextos::HabilitaComentariosSequencias() {
    const bool comentarios = d_.Copia() && d_.Copia()->IncluirComentarios;
    HabilitaCaixaDeOpcao(c_.CBIncluiObsSequencias, c_.CBIncluiTesteSequencias->isChecked() && comentarios);
    HabilitaCaixaDeOpcao(c_.CBIncluiObsSinais, c_.CBIncluiTesteSinais->isChecked() && comentarios);
}

// Keeps the model page coherent in a fixed order: drop an equation that lost its last statistic,
// make sure one equation is on, give it a statistic, then enable the boxes and store what is left.
// The caller must guarantee a working copy of the model kind, as it is cast and used without a
// test. Sender may be null.
void tPaginasTextos::RegrasModelo(QObject* Sender) {
    auto* m = static_cast<TIL_Modelo*>(d_.Copia());
    // The two arrays run in the same order, median, mean and mode, because the loop below pairs
    // them by index.
    const std::array<QCheckBox*, 3> regressao{c_.CBEquacaoRegrMediana, c_.CBEquacaoRegrMedia, c_.CBEquacaoRegrModa};
    const std::array<QCheckBox*, 3> estimativa{c_.CBFuncEstMediana, c_.CBFuncEstMedia, c_.CBFuncEstModa};
    // The number of decimals has no effect while the maximum is in use, so its control follows the
    // opposite of that flag.
    HabilitaNumero(c_.SENumDecimaisModelo, !m->SemLimiteDecimais);

    // Every equation shown keeps at least one statistic, and at least one equation is shown: the one the user
    // did not just switch off, when it can be shown.
    const bool deEstatisticaDaEstimativa = std::find(estimativa.begin(), estimativa.end(), Sender) != estimativa.end();
    const bool deEstatisticaDaRegressao = std::find(regressao.begin(), regressao.end(), Sender) != regressao.end();
    // Clearing the last statistic of the function is taken as switching the function off. Without
    // this step the default further down would mark the median again at once, and the user could
    // not clear it.
    if (deEstatisticaDaEstimativa && !(m->EstimativaMediana || m->EstimativaMedia || m->EstimativaModa)) {
        m->MostraFuncaoEstimativa = false;
        marca(c_.CBFuncaoEstimativa, false);
    }
    // Example: only the regression equation is shown, by its median, and the user clears the
    // median. The equation goes off here; the next step turns the estimating function on if its
    // box is enabled, and otherwise turns the equation back on, with the median marked again.
    if (deEstatisticaDaRegressao && !(m->RegressaoMediana || m->RegressaoMedia || m->RegressaoModa)) {
        m->MostraEquacaoRegressao = false;
        marca(c_.CBMostrarEquacaoRegressao, false);
    }
    if (!m->MostraEquacaoRegressao && !m->MostraFuncaoEstimativa) {
        // The function replaces the regression equation only when the user has just switched the
        // latter off. The box is disabled for an untransformed dependent, and then the function
        // cannot take its place.
        if ((Sender == c_.CBMostrarEquacaoRegressao || deEstatisticaDaRegressao) &&
            c_.CBFuncaoEstimativa->isEnabled()) {
            m->MostraFuncaoEstimativa = true;
            marca(c_.CBFuncaoEstimativa, true);
        } else {
            // Reached when the function was the one switched off, when its box is disabled, or
            // when there is no sender, as on loading. The regression equation is always available
            // on this page, so it is the fallback.
            m->MostraEquacaoRegressao = true;
            marca(c_.CBMostrarEquacaoRegressao, true);
        }
    }
    // The median is the default statistic. Field and box are set together, because the steps below
    // read the boxes while the ones above read the fields.
    if (m->MostraEquacaoRegressao && !(m->RegressaoMediana || m->RegressaoMedia || m->RegressaoModa)) {
        m->RegressaoMediana = true;
        marca(c_.CBEquacaoRegrMediana, true);
    }
    if (m->MostraFuncaoEstimativa && !(m->EstimativaMediana || m->EstimativaMedia || m->EstimativaModa)) {
        m->EstimativaMediana = true;
        marca(c_.CBFuncEstMediana, true);
    }

    // The estimating function uses only statistics the regression equation shows, when both are shown.
    const bool regressaoAtiva = c_.CBMostrarEquacaoRegressao->isEnabled() && c_.CBMostrarEquacaoRegressao->isChecked();
    // Has to run before the loop over the function's statistics, which reads the enabled state set
    // here.
    for (QCheckBox* c : regressao) HabilitaCaixaDeOpcao(c, regressaoAtiva);
    const bool estimativaAtiva = c_.CBFuncaoEstimativa->isEnabled() && c_.CBFuncaoEstimativa->isChecked();
    for (size_t k = 0; k < estimativa.size(); ++k) {
        const bool comRegressao = regressao[k]->isEnabled() && regressao[k]->isChecked();
        // With the regression equation shown by median and mean and the function on, the
        // function's median and mean are enabled and its mode is not, even if marked. With the
        // regression equation off, all three depend on the function alone.
        HabilitaCaixaDeOpcao(estimativa[k], c_.CBMostrarEquacaoRegressao->isChecked() ? estimativaAtiva && comRegressao
                                                                                      : estimativaAtiva);
    }
    // Disabling a box need not clear its mark, so the fields are stored again from marked and
    // enabled together. A statistic that was blocked above thus does not reach the item.
    m->EstimativaMediana = c_.CBFuncEstMediana->isChecked() && c_.CBFuncEstMediana->isEnabled();
    m->EstimativaMedia = c_.CBFuncEstMedia->isChecked() && c_.CBFuncEstMedia->isEnabled();
    m->EstimativaModa = c_.CBFuncEstModa->isChecked() && c_.CBFuncEstModa->isEnabled();
    // Derived from the three statistics just stored, so the item does not ask for an estimating
    // function with no statistic to show.
    m->MostraFuncaoEstimativa = m->EstimativaMediana || m->EstimativaMedia || m->EstimativaModa;

    const bool funcao = c_.CBFuncaoEstimativa->isEnabled();
    // The palette is set label by label on each run, since the panel's text changes colour with
    // the state of the function's box.
    for (QLabel* l : c_.PanelVarDepNTransf->findChildren<QLabel*>()) {
        QPalette p = l->palette();
        // The colours come from the application's palette and not from the label's, which still
        // holds the colour of the previous run. A disabled function greys the whole sentence;
        // otherwise only the middle word stands out in dark blue.
        const QColor cor = !funcao                  ? QApplication::palette().color(QPalette::Disabled, QPalette::Text)
                           : l == c_.LabelNaoTRansf ? QColor(Qt::darkBlue)
                                                    : QApplication::palette().color(QPalette::ButtonText);
        // WindowText is the role a QLabel uses by default to draw its text, so that is the one to
        // change, whatever role the colour was taken from.
        p.setColor(QPalette::WindowText, cor);
        l->setPalette(p);
    }
    // Follows whether the function can be chosen, not whether it is marked, so the option stays
    // open while the function is switched off.
    HabilitaCaixaDeOpcao(c_.CBEquacoesExp, funcao);
}

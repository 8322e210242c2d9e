// The option pages of the text and table kinds, the loaders that fill them from an item, and the handlers
// that write each option into the working copy. Every handler follows one road: read its controls, write the
// working copy, apply the page's enabling rules, ask for the preview. The item under configuration is never
// touched here; only the apply commands copy the working copy back.
#include "report/ui/QVConfiguraItemRelatorio.h"

#include "base/core/Modalidade.h"
#include "report/ui/QVConfiguraItemRelatorioOpcoes.h"
#include "report/ui/QVConfiguraItemRelatorioAmostra.h"
#include "report/ui/QVConfiguraItemRelatorioFormacao.h"
#include "report/ui/QVConfiguraItemRelatorioModelosFatores.h"
#include "report/ui/QVConfiguraItemRelatorioTestes.h"
#include "report/ui/QVConfiguraItemRelatorioVerificacoes.h"

#include "base/core/Servicos.h"
#include "base/ui/BaseJanelas.h"
#include "base/ui/QvImagens.h"
#include "regression/ui/QVDefineSignificancias_Confiancas.h"
#include "regression/ui/QVObjetoAvaliando.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "report_items/core/ItemFormacaoValor.h"
#include "report_items/core/ItemIntervaloConfianca.h"
#include "report_items/core/ItemModeloRegressao.h"
#include "report_items/core/ItemTabelaAmostragem.h"
#include "report_items/core/ItensEstatisticaBasica.h"
#include "report_items/core/ItensInformacao.h"
#include "report_items/core/ItensDescricaoVariaveis.h"
#include "report_items/core/ItensRegressores.h"
#include "report_items/core/ItensResiduos.h"
#include "report_items/core/ItensTabelasResiduos.h"
#include "regression/core/QVSistema.h"
#include "spreadsheet/core/Qv_Variaveis.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

// ---- number edit

TEditNumeroOpcao::TEditNumeroOpcao(QWidget* pai) : QSpinBox(pai) {
    // Typing alone applies nothing: the value counts on Enter, on leaving or on an arrow step.
    setKeyboardTracking(false);
    connect(this, &QSpinBox::valueChanged, this, [this] {
        if (!definindo_ && OnChange) OnChange();
    });
}

void TEditNumeroOpcao::DefineValor(int Valor) {
    definindo_ = true;
    setValue(Valor);
    definindo_ = false;
    valorAoEntrar_ = value();
}

void TEditNumeroOpcao::focusInEvent(QFocusEvent* e) {
    valorAoEntrar_ = value();
    QSpinBox::focusInEvent(e);
}

void TEditNumeroOpcao::keyPressEvent(QKeyEvent* e) {
    const bool desfaz = e->key() == Qt::Key_Escape || (e->key() == Qt::Key_Z && e->modifiers() == Qt::ControlModifier);
    if (desfaz) {
        // The shown text may be a half-typed number that value() does not hold yet: both go back.
        if (value() != valorAoEntrar_)
            setValue(valorAoEntrar_);
        else
            DefineValor(valorAoEntrar_);
        selectAll();
        e->accept();
        return;
    }
    QSpinBox::keyPressEvent(e);
}

// ---- page builder

tMontadorPagina::tMontadorPagina(QWidget* Pagina_, int Largura) : Pagina(Pagina_), largura_(Largura) {
    Painel = new QFrame(Pagina);
    Painel->setObjectName(QStringLiteral("Painel") + Pagina->objectName());
    Painel->move(0, 0);
}

template <class W> W* tMontadorPagina::coloca(W* w, const QString& Nome, int Recuo, int Altura, int Largura) {
    w->setObjectName(Nome);
    w->setGeometry(10 + Recuo, y_, Largura > 0 ? Largura : largura_ - 20 - Recuo, Altura);
    y_ += Altura + 2;
    return w;
}

QCheckBox* tMontadorPagina::Caixa(const QString& Nome, const QString& Texto, int Recuo) {
    return coloca(new QCheckBox(Texto, Painel), Nome, Recuo, 20);
}

QCheckBox* tMontadorPagina::CaixaDeDestaque(const QString& Nome, const QString& Texto) {
    auto* c = new QCheckBox(Texto, Painel);
    c->setObjectName(Nome);
    c->resize(290, 18);
    c->hide();
    return c;
}

QRadioButton* tMontadorPagina::Radio(const QString& Nome, const QString& Texto, int Recuo) {
    return coloca(new QRadioButton(Texto, Painel), Nome, Recuo, 20);
}

QPushButton* tMontadorPagina::Botao(const QString& Nome, const QString& Texto, int Largura) {
    y_ += 4;
    auto* b = coloca(new QPushButton(Texto, Painel), Nome, 0, 26, Largura);
    y_ += 2;
    return b;
}

QLabel* tMontadorPagina::Rotulo(const QString& Nome, const QString& Texto, int Recuo) {
    return coloca(new QLabel(Texto, Painel), Nome, Recuo, 18);
}

TRadioGroup* tMontadorPagina::Grupo(const QString& Nome, const QString& Titulo, const QStringList& Itens) {
    auto* g = coloca(new TRadioGroup(Itens, Painel), Nome, 0, 48);
    g->setTitle(Titulo);
    return g;
}

TEditNumeroOpcao* tMontadorPagina::Numero(const QString& Nome, const QString& Rotulo, int Minimo, int Maximo,
                                          int Recuo) {
    auto* l = new QLabel(Rotulo, Painel);
    l->setObjectName(QStringLiteral("Lbl") + Nome);
    l->setGeometry(10 + Recuo, y_ + 3, 130, 18);
    auto* e = new TEditNumeroOpcao(Painel);
    e->setRange(Minimo, Maximo);
    e->setObjectName(Nome);
    e->setGeometry(10 + Recuo + 134, y_, 60, 24);
    y_ += 26;
    return e;
}

QFrame* tMontadorPagina::Linha(const QString& Nome) {
    auto* f = new QFrame(Painel);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    y_ += 2;
    coloca(f, Nome, 0, 4);
    y_ += 2;
    return f;
}

void tMontadorPagina::Fecha() {
    Painel->setFixedSize(largura_, y_ + 6);
    Pagina->setMinimumHeight(y_ + 6);
}

void HabilitaNumero(TEditNumeroOpcao* Edit, bool Habilita) {
    Edit->setEnabled(Habilita);
    QPalette p = Edit->palette();
    const QPalette padrao = QApplication::palette(Edit);
    p.setColor(QPalette::Disabled, QPalette::Base,
               Habilita ? padrao.color(QPalette::Active, QPalette::Base) : QColor(221, 221, 221));
    p.setColor(QPalette::Disabled, QPalette::Text,
               Habilita ? padrao.color(QPalette::Active, QPalette::Text)
                        : padrao.color(QPalette::Disabled, QPalette::Text));
    Edit->setPalette(p);
}

// ---- the dialog's side

namespace {

// The component tabs shared by many kinds: T4 (title, body, highlights, comments) and T5 (with the subtitle
// after the title, " Subtítulo " or " Subtítulos ").
QStringList legendasT4() {
    return {QStringLiteral(" Título "), QStringLiteral(" Corpo do texto "), QStringLiteral(" Destaques do texto "),
            QStringLiteral(" Comentários ")};
}
QList<void*> formatosT4(tItemLaudo* c) {
    return {&c->FormatoTitulo, &c->FormatoDoCorpo, &c->FormatoDestaques, &c->FormatoComentarios};
}
QStringList legendasT5(bool Plural) {
    return {QStringLiteral(" Título "), Plural ? QStringLiteral(" Subtítulos ") : QStringLiteral(" Subtítulo "),
            QStringLiteral(" Corpo do texto "), QStringLiteral(" Destaques do texto "),
            QStringLiteral(" Comentários ")};
}
QList<void*> formatosT5(tItemLaudo* c) {
    return {&c->FormatoTitulo, &c->FormatoSubtitulo, &c->FormatoDoCorpo, &c->FormatoDestaques, &c->FormatoComentarios};
}

void marca(QAbstractButton* b, bool v) { MarcaCaixaSemEvento(b, v); }

template <class F> void aoClicar(QAbstractButton* b, F f) { QObject::connect(b, &QAbstractButton::clicked, b, f); }


} // namespace

void TFConfiguraItemRelatorio::MontaPaginasDeOpcoes() {
    auto pagina = [this](int Tipo) { return tMontadorPagina(PaginaDeOpcoes(Tipo)); };
    auto fecha = [this](tMontadorPagina& m) {
        m.Fecha();
        DefinePainelDaPagina(m.Pagina, m.Painel);
    };

    // Kind 1.
    {
        auto m = pagina(TipoInfoUsuario);
        CBIncluirNomeOrvan =
            m.Caixa(QStringLiteral("CBIncluirNomeOrvan"), QStringLiteral("Incluir nome e versão do Orvan"));
        CBIncluirNomeUsuario =
            m.Caixa(QStringLiteral("CBIncluirNomeUsuario"), QStringLiteral("Incluir &nome do usuário"));
        CBIncluiNomeComputador =
            m.Caixa(QStringLiteral("CBIncluiNomeComputador"), QStringLiteral("Incluir &nome do computador"));
        CBIncluirNomeDoArquivo =
            m.Caixa(QStringLiteral("CBIncluirNomeDoArquivo"), QStringLiteral("Incluir &nome do Arquivo"));
        CBDataArquivo = m.Caixa(QStringLiteral("CBDataArquivo"), QStringLiteral("Incluir data do arquivo"), 20);
        CBIncluirDataRelatorio =
            m.Caixa(QStringLiteral("CBIncluirDataRelatorio"), QStringLiteral("Incluir data de criação do laudo"));
        RB_dd_mm_aa = m.Radio(QStringLiteral("RB_dd_mm_aa"), QStringLiteral("Formato : dia/mês/ano"), 20);
        CBIncluiDiaSemana = m.Caixa(QStringLiteral("CBIncluiDiaSemana"), QStringLiteral("Com dia da semana"), 40);
        RB_dd_mm = m.Radio(QStringLiteral("RB_dd_mm"), QStringLiteral("Formato dia/mês"), 20);
        RB_mm_aa = m.Radio(QStringLiteral("RB_mm_aa"), QStringLiteral("Formato mês/ano"), 20);
        CBDestacarInformacoes =
            m.CaixaDeDestaque(QStringLiteral("CBDestacarInformacoes"), QStringLiteral("Destacar informações "));
        fecha(m);
        for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
                 CBIncluirNomeOrvan, CBIncluirNomeUsuario, CBIncluiNomeComputador, CBIncluirNomeDoArquivo,
                 CBDataArquivo, CBIncluirDataRelatorio, CBIncluiDiaSemana, RB_dd_mm_aa, RB_dd_mm, RB_mm_aa})
            aoClicar(b, [this] { ClickInfoUsuario(); });
        aoClicar(CBDestacarInformacoes, [this] { CBMostrarDestaquesClick(CBDestacarInformacoes); });
    }

    // Kind 2.
    {
        auto m = pagina(TipoResumoTecnico);
        BtnAtivaResumoTecnico = m.Botao(QStringLiteral("BtnAtivaResumoTecnico"),
                                        QStringLiteral("   Alterar conteúdo do resumo técnico"), 300);
        fecha(m);
        aoClicar(BtnAtivaResumoTecnico, [this] { BtnAtivaResumoTecnicoClick(); });
    }

    // Kind 3: its own file.
    amostra_->Monta();

    // Kind 7: the highlight boxes are the group's own; the page holds the minimum-size criterion.
    {
        auto m = pagina(TipoEstatisticasBasicas);
        SpeedButton1 = m.Botao(QStringLiteral("SpeedButton1"),
                               QStringLiteral(" Alterar número mínimo de elementos de amostra"), 360);
        fecha(m);
        aoClicar(SpeedButton1, [this] { AbreCriteriosDoItem(2, 13); });
    }

    // Kind 9: no option; its panel is never shown but the page keeps one, as every page does.
    {
        auto m = pagina(TipoEstatNaoTransformadas);
        m.Rotulo(QStringLiteral("LabelSemOpcoes"), QStringLiteral("Este painel não será mostrado mas deve existir"));
        fecha(m);
    }

    // Kind 11.
    {
        auto m = pagina(TipoModelo);
        CBMostrarEquacaoRegressao =
            m.Caixa(QStringLiteral("CBMostrarEquacaoRegressao"), QStringLiteral("Mostrar equação de regressão"));
        CBEquacaoRegrMediana = m.Caixa(QStringLiteral("CBEquacaoRegrMediana"), QStringLiteral("Pela mediana"), 20);
        CBEquacaoRegrMedia = m.Caixa(QStringLiteral("CBEquacaoRegrMedia"), QStringLiteral("Pela média"), 20);
        CBEquacaoRegrModa = m.Caixa(QStringLiteral("CBEquacaoRegrModa"), QStringLiteral("Pela moda"), 20);
        CBFuncaoEstimativa = m.Caixa(QStringLiteral("CBFuncaoEstimativa"), QStringLiteral("Mostrar função estimativa"));
        {
            // "(com a variável dependente não transformada)": the "não" in a colour of its own.
            const int y = m.Topo();
            auto* p = new QWidget(m.Painel);
            p->setObjectName(QStringLiteral("PanelVarDepNTransf"));
            p->setGeometry(30, y, 400, 18);
            auto* l = new QHBoxLayout(p);
            l->setContentsMargins(0, 0, 0, 0);
            l->setSpacing(4);
            l->addWidget(new QLabel(QStringLiteral("(com a variável dependente"), p));
            LabelNaoTRansf = new QLabel(QStringLiteral("não"), p);
            LabelNaoTRansf->setObjectName(QStringLiteral("LabelNaoTRansf"));
            l->addWidget(LabelNaoTRansf);
            l->addWidget(new QLabel(QStringLiteral("transformada)"), p));
            l->addStretch();
            PanelVarDepNTransf = p;
            m.Espaco(20);
        }
        CBFuncEstMediana = m.Caixa(QStringLiteral("CBFuncEstMediana"), QStringLiteral("Pela mediana"), 20);
        CBFuncEstMedia = m.Caixa(QStringLiteral("CBFuncEstMedia"), QStringLiteral("Pela média"), 20);
        CBFuncEstModa = m.Caixa(QStringLiteral("CBFuncEstModa"), QStringLiteral("Pela moda"), 20);
        LabelEqEstimativaIgualRegressao =
            m.Rotulo(QStringLiteral("LabelEqEstimativaIgualRegressao"),
                     QStringLiteral("Função estimativa é igual à equação de regressão"), 20);
        LabelVarDepNaoTransf = m.Rotulo(QStringLiteral("LabelVarDepNaoTransf"),
                                        QStringLiteral("(a variável dependente do modelo não está transformada)"), 20);
        BevelEqExp = m.Linha(QStringLiteral("BevelEqExp"));
        CBEquacoesExp =
            m.Caixa(QStringLiteral("CBEquacoesExp"), QStringLiteral("Função estimativa como produto de exponenciais"));
        m.Linha(QStringLiteral("BevelModelo1"));
        CBDestacarVarModelo = m.Caixa(QStringLiteral("CBDestacarVarModelo"), QStringLiteral("Destacar variáveis"));
        CBDestacarFuncoesModelo =
            m.Caixa(QStringLiteral("CBDestacarFuncoesModelo"), QStringLiteral("Destacar funções de transformação"));
        {
            // Two exclusive pairs: each needs a group of its own.
            auto* g = new QWidget(m.Painel);
            g->setGeometry(10, m.Topo(), 580, 22);
            RBColocarNomeVarModelo = new QRadioButton(QStringLiteral("Colocar nome das variáveis"), g);
            RBColocarNomeVarModelo->setObjectName(QStringLiteral("RBColocarNomeVarModelo"));
            RBColocarNomeVarModelo->setGeometry(0, 0, 280, 20);
            RBVarSimbolicasModelo = new QRadioButton(QStringLiteral("Mostrar variáveis como V1, V2, etc."), g);
            RBVarSimbolicasModelo->setObjectName(QStringLiteral("RBVarSimbolicasModelo"));
            RBVarSimbolicasModelo->setGeometry(290, 0, 280, 20);
            m.Espaco(22);
        }
        CBDestacarCoef = m.Caixa(QStringLiteral("CBDestacarCoef"), QStringLiteral("Destacar coeficientes"));
        {
            auto* g = new QWidget(m.Painel);
            g->setGeometry(10, m.Topo(), 580, 22);
            RBCoefsValor = new QRadioButton(QStringLiteral("Mostrar valor dos coeficientes"), g);
            RBCoefsValor->setObjectName(QStringLiteral("RBCoefsValor"));
            RBCoefsValor->setGeometry(0, 0, 280, 20);
            RBCoefsSimbolicos = new QRadioButton(QStringLiteral("Mostrar coeficientes como b1, b2, etc."), g);
            RBCoefsSimbolicos->setObjectName(QStringLiteral("RBCoefsSimbolicos"));
            RBCoefsSimbolicos->setGeometry(290, 0, 280, 20);
            m.Espaco(22);
        }
        m.Linha(QStringLiteral("BevelModelo2"));
        CBNaoCoverterNotCientModelo = m.Caixa(QStringLiteral("CBNaoCoverterNotCientModelo"),
                                              QStringLiteral("Não converter coeficientes p/ notação científica"));
        CBUsarMaxDecimaisModelo =
            m.Caixa(QStringLiteral("CBUsarMaxDecimaisModelo"), QStringLiteral("Máximo disponível"));
        SENumDecimaisModelo =
            m.Numero(QStringLiteral("SENumDecimaisModelo"), QStringLiteral("N° casas decimais"), 0, 20);
        CbCompletarZerosDecModelo =
            m.Caixa(QStringLiteral("CbCompletarZerosDecModelo"), QStringLiteral("Completar casas decimais com zeros"));
        CbUsarPtosMilharModelo =
            m.Caixa(QStringLiteral("CbUsarPtosMilharModelo"), QStringLiteral("Colocar pontos separadores de milhares"));
        fecha(m);
        for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{CBMostrarEquacaoRegressao,
                                                                          CBEquacaoRegrMediana,
                                                                          CBEquacaoRegrMedia,
                                                                          CBEquacaoRegrModa,
                                                                          CBFuncaoEstimativa,
                                                                          CBFuncEstMediana,
                                                                          CBFuncEstMedia,
                                                                          CBFuncEstModa,
                                                                          CBEquacoesExp,
                                                                          CBDestacarVarModelo,
                                                                          CBDestacarFuncoesModelo,
                                                                          RBColocarNomeVarModelo,
                                                                          RBVarSimbolicasModelo,
                                                                          CBDestacarCoef,
                                                                          RBCoefsValor,
                                                                          RBCoefsSimbolicos,
                                                                          CBNaoCoverterNotCientModelo,
                                                                          CBUsarMaxDecimaisModelo,
                                                                          CbCompletarZerosDecModelo,
                                                                          CbUsarPtosMilharModelo})
            aoClicar(b, [this, b] { ConfigModeloRegressaoClick(b); });
        SENumDecimaisModelo->OnChange = [this] { ConfigModeloRegressaoClick(SENumDecimaisModelo); };
    }

    // Kind 13.
    {
        auto m = pagina(TipoRegressores);
        CBMostrarConfianca =
            m.Caixa(QStringLiteral("CBMostrarConfianca"), QStringLiteral("Mostrar valor do intervalo de confiança"));
        cbMostrartTabelado =
            m.Caixa(QStringLiteral("cbMostrartTabelado"), QStringLiteral("Mostrar valor de  t  tabelado"));
        CBDestacarValCalcRegressores = m.CaixaDeDestaque(QStringLiteral("CBDestacarValCalcRegressores"),
                                                         QStringLiteral("Destacar significância e valores calculados"));
        btnConSigEstatisticaT = m.Botao(QStringLiteral("btnConSigEstatisticaT"),
                                        QStringLiteral("Configurar confiança da estatística t"), 300);
        fecha(m);
        for (QAbstractButton* b : {CBMostrarConfianca, cbMostrartTabelado, CBDestacarValCalcRegressores})
            aoClicar(b, [this] { ClickTabRegressores(); });
        aoClicar(btnConSigEstatisticaT, [this] { AbreCriteriosDoItem(1, 9); });
    }

    // Kind 14.
    {
        auto m = pagina(TipoANOVA);
        CBDestacarValoresAnova =
            m.CaixaDeDestaque(QStringLiteral("CBDestacarValoresAnova"),
                              QStringLiteral("Destacar nível de significância e valores calculados"));
        btnConSigTesteF = m.Botao(QStringLiteral("btnConSigTesteF"),
                                  QStringLiteral("Configurar significância de  F (Snedecor)"), 300);
        fecha(m);
        aoClicar(CBDestacarValoresAnova, [this] { DestaqueDeValoresClick(CBDestacarValoresAnova); });
        aoClicar(btnConSigTesteF, [this] { AbreCriteriosDoItem(0, 2); });
    }

    // Kind 19.
    {
        auto m = pagina(TipoSigRegrBicaudal);
        CBDestacarValCacRegBi =
            m.CaixaDeDestaque(QStringLiteral("CBDestacarValCacRegBi"),
                              QStringLiteral("Destacar nível de significância e valores calculados"));
        CBIncluirDescricaoTesteBicaudal = m.Caixa(QStringLiteral("CBIncluirDescricaoTesteBicaudal"),
                                                  QStringLiteral("Incluir descrição do teste de hipótese"));
        CBIncluirColunaResultadoBicaudal =
            m.Caixa(QStringLiteral("CBIncluirColunaResultadoBicaudal"),
                    QStringLiteral("Incluir coluna com resultado do teste de hipótese na tabela de significâncias"));
        btnConSigTesteBi = m.Botao(QStringLiteral("btnConSigTesteBi"),
                                   QStringLiteral("Configurar significância do teste bicaudal"), 300);
        fecha(m);
        for (QAbstractButton* b :
             {CBDestacarValCacRegBi, CBIncluirDescricaoTesteBicaudal, CBIncluirColunaResultadoBicaudal})
            aoClicar(b, [this] { OpcoesTesteBicaudalClick(); });
        aoClicar(btnConSigTesteBi, [this] { AbreCriteriosDoItem(0, 4); });
    }

    // Kind 24: its one option lives in the highlights group; the page is never shown.
    {
        auto m = pagina(TipoMomentosCentrais);
        CBDestacarValCacRegMom =
            m.CaixaDeDestaque(QStringLiteral("CBDestacarValCacRegMom"), QStringLiteral("Destacar valores calculados"));
        fecha(m);
        aoClicar(CBDestacarValCacRegMom, [this] { DestaqueDeValoresClick(CBDestacarValCacRegMom); });
    }

    // Kind 33: its own file.
    formacao_->Monta();

    // Kinds 8, 34 and 37: their own file.
    verificacoes_->Monta();

    // Kind 36.
    {
        auto m = pagina(TipoIntervalosdeConfianca);
        cbDestacarValoresPrecisao = m.CaixaDeDestaque(QStringLiteral("cbDestacarValoresPrecisao"),
                                                      QStringLiteral("Destacar valores calculados"));
        RGTipoCalcPrecisao = m.Grupo(QStringLiteral("RGTipoCalcPrecisao"), QStringLiteral(" Estimativa analisada "),
                                     {QStringLiteral("Mediana"), QStringLiteral("Média"), QStringLiteral("Moda")});
        CBMostrarE_Y = m.Caixa(QStringLiteral("CBMostrarE_Y"),
                               QStringLiteral("Mostrar valor esperado E[Y] na tabela de amplitudes e precisão"));
        BtnSigPrecisao =
            m.Botao(QStringLiteral("BtnSigPrecisao"), QStringLiteral("Configurar significâncias da precisão"), 300);
        fecha(m);
        for (QAbstractButton* b : {cbDestacarValoresPrecisao, CBMostrarE_Y})
            aoClicar(b, [this] { TIl_IntervalosdeConfiancaClick(); });
        RGTipoCalcPrecisao->OnClick = [this] { TIl_IntervalosdeConfiancaClick(); };
        aoClicar(BtnSigPrecisao, [this] { AbreCriteriosDoItem(1, 11); });
    }

    // Kinds 4 and 5.
    {
        auto m = pagina(TipoDescricaoVariaveisD);
        CBIncluirNaoUsadasD =
            m.Caixa(QStringLiteral("CBIncluirNaoUsadasD"),
                    QStringLiteral("Incluir variáveis e coeficientes de homogeneização não usados na avaliação"));
        CBNaoUsadasAntesD = m.Caixa(QStringLiteral("CBNaoUsadasAntesD"),
                                    QStringLiteral("Colocar variáveis não usadas antes das variáveis em uso"), 20);
        CBIncluirDescricaoVarD =
            m.Caixa(QStringLiteral("CBIncluirDescricaoVarD"),
                    QStringLiteral("Incluir descrição das variáveis e coeficientes de homogeneização"));
        CBIncDescrValorAAvaliDescrD = m.Caixa(QStringLiteral("CBIncDescrValorAAvaliDescrD"),
                                              QStringLiteral("Incluir descrição da variável a avaliar"));
        CBDestacarVarsDVD =
            m.CaixaDeDestaque(QStringLiteral("CBDestacarVarsDVD"), QStringLiteral("Destacar os nomes das variáveis"));
        CBDestacarVarEqDVD =
            m.CaixaDeDestaque(QStringLiteral("CBDestacarVarEqDVD"),
                              QStringLiteral("Destacar nomes das variáveis na equação da variável a avaliar"));
        fecha(m);
        for (QAbstractButton* b : {CBIncluirNaoUsadasD, CBNaoUsadasAntesD, CBIncluirDescricaoVarD,
                                   CBIncDescrValorAAvaliDescrD, CBDestacarVarsDVD, CBDestacarVarEqDVD})
            aoClicar(b, [this] { ItemDescricaoVarDClick(); });
    }
    {
        auto m = pagina(TipoDescricaoVariaveisI);
        CBIncluirNaoUsadasI =
            m.Caixa(QStringLiteral("CBIncluirNaoUsadasI"), QStringLiteral("Incluir variáveis não usadas no modelo."));
        CBMostrarNaoUsadasAntesI =
            m.Caixa(QStringLiteral("CBMostrarNaoUsadasAntesI"),
                    QStringLiteral("Colocar variáveis não usadas antes das variáveis em uso"), 20);
        CBIncluirDescricaoVarI =
            m.Caixa(QStringLiteral("CBIncluirDescricaoVarI"), QStringLiteral("Incluir descrição das variáveis "));
        CBIncluirTendenciaVar = m.Caixa(
            QStringLiteral("CBIncluirTendenciaVar"),
            QStringLiteral("Incluir informação da tendência das variáveis independentes em relação à dependente"));
        CBDestacarVarsDVI =
            m.CaixaDeDestaque(QStringLiteral("CBDestacarVarsDVI"), QStringLiteral("Destacar os nomes das variáveis"));
        CBDestacarVarEqDVI =
            m.CaixaDeDestaque(QStringLiteral("CBDestacarVarEqDVI"),
                              QStringLiteral("Destacar nomes das variáveis na equação da variável dependente"));
        fecha(m);
        for (QAbstractButton* b : {CBIncluirNaoUsadasI, CBMostrarNaoUsadasAntesI, CBIncluirDescricaoVarI,
                                   CBIncluirTendenciaVar, CBDestacarVarsDVI, CBDestacarVarEqDVI})
            aoClicar(b, [this] { ItemDescricaoVarIClick(); });
    }

    // Kind 10: its one option lives in the highlights group.
    {
        auto m = pagina(TipoTabValorEstimado);
        CBDestVarDep =
            m.CaixaDeDestaque(QStringLiteral("CBDestVarDep"), QStringLiteral("Destacar nome da variável dependente"));
        fecha(m);
        aoClicar(CBDestVarDep, [this] { DestaqueDeValoresClick(CBDestVarDep); });
    }

    // Kind 15.
    {
        auto m = pagina(TipoCorrelacao);
        CBDestacarValoresReg = m.CaixaDeDestaque(QStringLiteral("CBDestacarValoresReg"),
                                                 QStringLiteral("Destacar valores calculados e resultados"));
        CBIncluirCoefDeterminacao =
            m.Caixa(QStringLiteral("CBIncluirCoefDeterminacao"), QStringLiteral("Incluir coeficiente de determinação"));
        CBIncluiEstatisticaT =
            m.Caixa(QStringLiteral("CBIncluiEstatisticaT"), QStringLiteral("Incluir estatística  t"));
        CBIncluirClassCorrelacao =
            m.Caixa(QStringLiteral("CBIncluirClassCorrelacao"), QStringLiteral("Incluir classificação da correlação"));
        btnCnfSigEstatisticaT = m.Botao(QStringLiteral("btnCnfSigEstatisticaT"),
                                        QStringLiteral("Configurar significância da estatística t"), 300);
        fecha(m);
        for (QAbstractButton* b :
             {CBDestacarValoresReg, CBIncluirCoefDeterminacao, CBIncluiEstatisticaT, CBIncluirClassCorrelacao})
            aoClicar(b, [this] { CBChangeCorrelacaoClick(); });
        aoClicar(btnCnfSigEstatisticaT, [this] { AbreCriteriosDoItem(0, 1); });
    }

    // Kind 18.
    {
        auto m = pagina(TipoSomatorios);
        CBTabSomatoriosColMesmaLarg = m.Caixa(QStringLiteral("CBTabSomatoriosColMesmaLarg"),
                                              QStringLiteral("Colocar todas as colunas com a mesma largura"));
        fecha(m);
        aoClicar(CBTabSomatoriosColMesmaLarg, [this] { OpcoesDeLarguraClick(); });
    }

    // Kind 21.
    {
        auto m = pagina(TipoTabResiduos);
        CBDestavaValCalcuResiduos = m.CaixaDeDestaque(QStringLiteral("CBDestavaValCalcuResiduos"),
                                                      QStringLiteral("Destacar nome da variável dependente"));
        CBColResiduosMMLargura = m.Caixa(QStringLiteral("CBColResiduosMMLargura"),
                                         QStringLiteral("Colocar todas as colunas com mesma largura"));
        CBMostrarResiduoNormalizado = m.Caixa(QStringLiteral("CBMostrarResiduoNormalizado"),
                                              QStringLiteral("Mostrar coluna de resíduos normalizados"));
        CBMostrarResiduoStudentizado = m.Caixa(QStringLiteral("CBMostrarResiduoStudentizado"),
                                               QStringLiteral("Mostrar coluna de resíduos \"Studentizados\""));
        CBMostrarResiduoQuadratico = m.Caixa(QStringLiteral("CBMostrarResiduoQuadratico"),
                                             QStringLiteral("Mostrar coluna de resíduos quadráticos"));
        fecha(m);
        for (QAbstractButton* b : {CBDestavaValCalcuResiduos, CBColResiduosMMLargura, CBMostrarResiduoNormalizado,
                                   CBMostrarResiduoStudentizado, CBMostrarResiduoQuadratico})
            aoClicar(b, [this] { CBClickTabResiduos(); });
    }

    // Kind 23: its one option lives in the highlights group.
    {
        auto m = pagina(TipoEstatResiduos);
        CBDestavaValCalcuEstResiduos = m.CaixaDeDestaque(QStringLiteral("CBDestavaValCalcuEstResiduos"),
                                                         QStringLiteral("Destacar valores calculados"));
        fecha(m);
        aoClicar(CBDestavaValCalcuEstResiduos, [this] { DestaqueDeValoresClick(CBDestavaValCalcuEstResiduos); });
    }

    // Kind 25.
    {
        auto m = pagina(TipoIntervalosClasse);
        CBColResiduosMMLarguraIC = m.Caixa(QStringLiteral("CBColResiduosMMLarguraIC"),
                                           QStringLiteral("Colocar todas as colunas com mesma largura"));
        fecha(m);
        aoClicar(CBColResiduosMMLarguraIC, [this] { OpcoesDeLarguraClick(); });
    }

    // Kind 28: no option; the page exists as every page does.
    {
        auto m = pagina(TipoDistrResiduos);
        m.Rotulo(QStringLiteral("LabelSemOpcoesDistr"),
                 QStringLiteral("Este painel não será mostrado mas deve existir"));
        fecha(m);
    }

    // Kind 30.
    {
        auto m = pagina(TipoTesteSequencias);
        CBDestavaValCalcSinais =
            m.CaixaDeDestaque(QStringLiteral("CBDestavaValCalcSinais"),
                              QStringLiteral("Destacar nível de significância e valores calculados "));
        CBIncluiTesteSequencias =
            m.Caixa(QStringLiteral("CBIncluiTesteSequencias"), QStringLiteral("Incluir teste de sequências"));
        CBIncluiTesteSinais = m.Caixa(QStringLiteral("CBIncluiTesteSinais"), QStringLiteral("Incluir teste de sinais"));
        CBIncluiObsSequencias = m.Caixa(QStringLiteral("CBIncluiObsSequencias"),
                                        QStringLiteral("Incluir comentários do teste de sequências"));
        CBIncluiObsSinais =
            m.Caixa(QStringLiteral("CBIncluiObsSinais"), QStringLiteral("Incluir comentários do teste de sinais"));
        BtnSetTesteSinais = m.Botao(QStringLiteral("BtnSetTesteSinais"),
                                    QStringLiteral("Configurar significância dos testes de sequências e sinais"), 380);
        fecha(m);
        for (QAbstractButton* b :
             {CBIncluiTesteSequencias, CBIncluiTesteSinais, CBIncluiObsSequencias, CBIncluiObsSinais})
            aoClicar(b, [this] { CBIncluiTesteSequenciasSinaisClick(); });
        aoClicar(CBDestavaValCalcSinais, [this] { DestaqueDeValoresClick(CBDestavaValCalcSinais); });
        aoClicar(BtnSetTesteSinais, [this] { AbreCriteriosDoItem(0, 5); });
    }

    // Kind 31.
    {
        auto m = pagina(TipoAutoCorrelacao);
        CBDestavaValCalcDurbinW =
            m.CaixaDeDestaque(QStringLiteral("CBDestavaValCalcDurbinW"),
                              QStringLiteral("Destacar nível de significância e valores calculados "));
        BtnSetDurbinWatson =
            m.Botao(QStringLiteral("BtnSetDurbinWatson"),
                    QStringLiteral("Configurar significância do teste de autocorrelação de Durbin-Watson"), 440);
        fecha(m);
        aoClicar(CBDestavaValCalcDurbinW, [this] { DestaqueDeValoresClick(CBDestavaValCalcDurbinW); });
        aoClicar(BtnSetDurbinWatson, [this] { AbreCriteriosDoItem(0, 7); });
    }

    // Kind 38.
    {
        auto m = pagina(TipoAvaliando_x_Amostra);
        CBObjetoDentroLimites =
            m.Caixa(QStringLiteral("CBObjetoDentroLimites"),
                    QStringLiteral("Incluir verificação de objeto sob avaliação dentro dos limites amostrais"));
        fecha(m);
        aoClicar(CBObjetoDentroLimites, [this] { CBObjetoDentroLimitesClick(); });
    }

    // Kinds 6, 12 and 35: their own file.
    modelosEFatores_->Monta();
    // Kinds 16, 17, 20, 22, 26, 27, 29 and 32: their own file.
    testes_->Monta();

    // The shared groups.
    CBMostrarDestaques->setText(QStringLiteral("Destacar valores calculados"));
    CBDestacarVariaveis->setText(QStringLiteral("Destacar nomes das variáveis"));
    CBDestacarNormaAssociada->setText(QStringLiteral("    Destacar norma associada ao item"));
    aoClicar(CBIncluirObservacoes, [this] { CBIncluirObservacoesClick(); });
    aoClicar(CBIncluirAnaliseResultados, [this] { CBIncluirAnaliseResultadosClick(); });
    aoClicar(CBMostrarDestaques, [this] { CBMostrarDestaquesClick(CBMostrarDestaques); });
    aoClicar(CBDestacarVariaveis, [this] { CBDestacarVariaveisClick(); });
    aoClicar(CBDestacarNormaAssociada, [this] { CBDestacarNormaAssociadaClick(); });
    // A click on the norm picture re-applies the box's state without toggling it.
    new tCliqueNaImagem(ImgNorma, [this] { CBDestacarNormaAssociadaClick(); });
}

// ---- shared groups

void TFConfiguraItemRelatorio::CBIncluirObservacoesClick() {
    tItemLaudo* c = ItemCopia.get();
    if (!c) return;
    c->IncluirComentarios = CBIncluirObservacoes->isChecked();
    // Comment options that list something need the comments.
    if (c->Tipo == TipoTabelaAmostragem) amostra_->HabilitaComentariosAmostragem();
    if (c->Tipo == TipoTesteSequencias) HabilitaComentariosSequencias();
    if (c->Tipo == TipoExtrapolacaoFatores) modelosEFatores_->HabilitaComentariosFatores();
    if (c->Tipo == TipoExtrapolacao) verificacoes_->HabilitaComentariosExtrapolacao();
    if (c->Tipo == TipoSigRegrUnicaudal) testes_->HabilitaJustificativasUnicaudal();
    ReescreveExemplo();
}

void TFConfiguraItemRelatorio::CBIncluirAnaliseResultadosClick() {
    if (!ItemCopia) return;
    ItemCopia->IncluirAnalise = CBIncluirAnaliseResultados->isChecked();
    ReescreveExemplo();
}

void TFConfiguraItemRelatorio::CBMostrarDestaquesClick(QObject* Sender) {
    auto* caixa = qobject_cast<QCheckBox*>(Sender);
    if (!caixa || !ItemCopia) return;
    ItemCopia->Destaque1 = caixa->isChecked();
    ReescreveExemplo();
}

void TFConfiguraItemRelatorio::DestaqueDeValoresClick(QCheckBox* Caixa) { CBMostrarDestaquesClick(Caixa); }

void TFConfiguraItemRelatorio::CBDestacarVariaveisClick() {
    if (!ItemCopia) return;
    ItemCopia->Destaque2 = CBDestacarVariaveis->isChecked();
    ReescreveExemplo();
}

void TFConfiguraItemRelatorio::CBDestacarNormaAssociadaClick() {
    if (!ItemCopia) return;
    ItemCopia->Destaque3 = CBDestacarNormaAssociada->isChecked();
    MostraImagemNorma();
    ReescreveExemplo();
}

void TFConfiguraItemRelatorio::MostraImagemNorma() {
    const bool ativa = CBDestacarNormaAssociada->isEnabled() && CBDestacarNormaAssociada->isChecked();
    ImgNorma->setPixmap(ativa ? FImagens()->ImgNormaAtiva16x16 : FImagens()->ImgNormaInativa16x16);
}

void TFConfiguraItemRelatorio::AbreCriteriosDoItem(int Pagina, int Grupo) {
    if (AbreTabelaDeCriterios(Pagina, Grupo) == mrYes) ReescreveExemplo();
    if (ItemCopia) HabilitaCaixa(CBDestacarNormaAssociada, ItemCopia->SituacaoNaNorma() == 2);
    MostraImagemNorma();
}

// ---- kind 1

void TFConfiguraItemRelatorio::ClickInfoUsuario() {
    auto* i = CopiaComo<TIL_InfoUsuario>();
    if (!i) return;
    i->NomeDoPrograma = CBIncluirNomeOrvan->isChecked();
    i->NomeDoUsuarioAtivo = CBIncluirNomeUsuario->isChecked();
    i->NomeDoComputadorAtivo = CBIncluiNomeComputador->isChecked();
    i->NomeDoArquivo = CBIncluirNomeDoArquivo->isChecked();
    i->DataDoArquivoAtiva = CBDataArquivo->isChecked();
    i->DataDoLaudo = CBIncluirDataRelatorio->isChecked();
    i->DiaDaSemana = CBIncluiDiaSemana->isChecked();
    if (RB_dd_mm_aa->isChecked())
        i->FormatoDaData = 0;
    else if (RB_dd_mm->isChecked())
        i->FormatoDaData = 1;
    else if (RB_mm_aa->isChecked())
        i->FormatoDaData = 2;
    RegrasInfoUsuario();
    ReescreveExemplo();
}

void TFConfiguraItemRelatorio::RegrasInfoUsuario() {
    HabilitaCaixa(CBDataArquivo, CBIncluirNomeDoArquivo->isChecked());
    const bool data = CBIncluirDataRelatorio->isChecked();
    for (QRadioButton* b : {RB_dd_mm_aa, RB_dd_mm, RB_mm_aa}) b->setEnabled(data);
    HabilitaCaixa(CBIncluiDiaSemana, data && RB_dd_mm_aa->isChecked());
}

// ---- kind 2

void TFConfiguraItemRelatorio::BtnAtivaResumoTecnicoClick() {
    if (FormRelatorio()->EditaResumoTecnico() == mrOk) ReescreveExemplo();
}

// ---- kind 11

void TFConfiguraItemRelatorio::ConfigModeloRegressaoClick(QObject* Sender) {
    auto* m = CopiaComo<TIL_Modelo>();
    if (!m) return;
    const std::array<QCheckBox*, 3> regressao{CBEquacaoRegrMediana, CBEquacaoRegrMedia, CBEquacaoRegrModa};
    const std::array<QCheckBox*, 3> estimativa{CBFuncEstMediana, CBFuncEstMedia, CBFuncEstModa};
    m->MostraEquacaoRegressao = CBMostrarEquacaoRegressao->isChecked();
    m->RegressaoMediana = CBEquacaoRegrMediana->isChecked();
    m->RegressaoMedia = CBEquacaoRegrMedia->isChecked();
    m->RegressaoModa = CBEquacaoRegrModa->isChecked();
    m->MostraFuncaoEstimativa = CBFuncaoEstimativa->isChecked();
    m->EstimativaMediana = CBFuncEstMediana->isChecked();
    m->EstimativaMedia = CBFuncEstMedia->isChecked();
    m->EstimativaModa = CBFuncEstModa->isChecked();
    m->DestacaVariaveis = CBDestacarVarModelo->isChecked();
    m->DestacaFuncoes = CBDestacarFuncoesModelo->isChecked();
    m->VariaveisSimbolicas = RBVarSimbolicasModelo->isChecked();
    m->DestacaCoeficientes = CBDestacarCoef->isChecked();
    m->CoeficientesSimbolicos = RBCoefsSimbolicos->isChecked();
    m->SemNotacaoCientifica = CBNaoCoverterNotCientModelo->isChecked();
    m->SemLimiteDecimais = CBUsarMaxDecimaisModelo->isChecked();
    m->CompletaDecimais = CbCompletarZerosDecModelo->isChecked();
    m->PontosDeMilhar = CbUsarPtosMilharModelo->isChecked();
    m->NumeroDeDecimais = SENumDecimaisModelo->value();
    m->ProdutoDeExponenciais = CBEquacoesExp->isChecked();

    HabilitaNumero(SENumDecimaisModelo, !m->SemLimiteDecimais);

    // Every equation shown keeps at least one statistic, and at least one equation is shown: the one the user
    // did not just switch off, when it can be shown.
    const bool deEstatisticaDaEstimativa = std::find(estimativa.begin(), estimativa.end(), Sender) != estimativa.end();
    const bool deEstatisticaDaRegressao = std::find(regressao.begin(), regressao.end(), Sender) != regressao.end();
    if (deEstatisticaDaEstimativa && !(m->EstimativaMediana || m->EstimativaMedia || m->EstimativaModa)) {
        m->MostraFuncaoEstimativa = false;
        marca(CBFuncaoEstimativa, false);
    }
    if (deEstatisticaDaRegressao && !(m->RegressaoMediana || m->RegressaoMedia || m->RegressaoModa)) {
        m->MostraEquacaoRegressao = false;
        marca(CBMostrarEquacaoRegressao, false);
    }
    if (!m->MostraEquacaoRegressao && !m->MostraFuncaoEstimativa) {
        if ((Sender == CBMostrarEquacaoRegressao || deEstatisticaDaRegressao) && CBFuncaoEstimativa->isEnabled()) {
            m->MostraFuncaoEstimativa = true;
            marca(CBFuncaoEstimativa, true);
        } else {
            m->MostraEquacaoRegressao = true;
            marca(CBMostrarEquacaoRegressao, true);
        }
    }
    if (m->MostraEquacaoRegressao && !(m->RegressaoMediana || m->RegressaoMedia || m->RegressaoModa)) {
        m->RegressaoMediana = true;
        marca(CBEquacaoRegrMediana, true);
    }
    if (m->MostraFuncaoEstimativa && !(m->EstimativaMediana || m->EstimativaMedia || m->EstimativaModa)) {
        m->EstimativaMediana = true;
        marca(CBFuncEstMediana, true);
    }

    // The estimating function uses only statistics the regression equation shows, when both are shown.
    const bool regressaoAtiva = CBMostrarEquacaoRegressao->isEnabled() && CBMostrarEquacaoRegressao->isChecked();
    for (QCheckBox* c : regressao) HabilitaCaixa(c, regressaoAtiva);
    const bool estimativaAtiva = CBFuncaoEstimativa->isEnabled() && CBFuncaoEstimativa->isChecked();
    for (size_t k = 0; k < estimativa.size(); ++k) {
        const bool comRegressao = regressao[k]->isEnabled() && regressao[k]->isChecked();
        HabilitaCaixa(estimativa[k],
                      CBMostrarEquacaoRegressao->isChecked() ? estimativaAtiva && comRegressao : estimativaAtiva);
    }
    m->EstimativaMediana = CBFuncEstMediana->isChecked() && CBFuncEstMediana->isEnabled();
    m->EstimativaMedia = CBFuncEstMedia->isChecked() && CBFuncEstMedia->isEnabled();
    m->EstimativaModa = CBFuncEstModa->isChecked() && CBFuncEstModa->isEnabled();
    m->MostraFuncaoEstimativa = m->EstimativaMediana || m->EstimativaMedia || m->EstimativaModa;

    const bool funcao = CBFuncaoEstimativa->isEnabled();
    for (QLabel* l : PanelVarDepNTransf->findChildren<QLabel*>()) {
        QPalette p = l->palette();
        const QColor cor = !funcao               ? QApplication::palette().color(QPalette::Disabled, QPalette::Text)
                           : l == LabelNaoTRansf ? QColor(Qt::darkBlue)
                                                 : QApplication::palette().color(QPalette::ButtonText);
        p.setColor(QPalette::WindowText, cor);
        l->setPalette(p);
    }
    HabilitaCaixa(CBEquacoesExp, funcao);
    ReescreveExemplo();
}

// ---- kinds 13, 19, 36

void TFConfiguraItemRelatorio::ClickTabRegressores() {
    auto* r = CopiaComo<TIL_Regressores>();
    if (!r) return;
    r->MostraConfianca = CBMostrarConfianca->isChecked();
    r->MostraTTabelado = cbMostrartTabelado->isChecked();
    r->Destaque1 = CBDestacarValCalcRegressores->isChecked();
    ReescreveExemplo();
}

void TFConfiguraItemRelatorio::OpcoesTesteBicaudalClick() {
    auto* b = CopiaComo<TIL_SigRegrBicaudal>();
    if (!b) return;
    b->Destaque1 = CBDestacarValCacRegBi->isChecked();
    b->HipoteseEmTexto = CBIncluirDescricaoTesteBicaudal->isChecked();
    b->ColunaConclusiva = CBIncluirColunaResultadoBicaudal->isChecked();
    ReescreveExemplo();
}

void TFConfiguraItemRelatorio::TIl_IntervalosdeConfiancaClick() {
    auto* p = CopiaComo<TIl_IntervalosdeConfianca>();
    if (!p) return;
    p->Destaque1 = cbDestacarValoresPrecisao->isChecked();
    if (RGTipoCalcPrecisao->ItemIndex() >= 0) p->Estatistica = RGTipoCalcPrecisao->ItemIndex();
    p->ValorEsperado = CBMostrarE_Y->isChecked();
    ReescreveExemplo();
}

// ---- kinds 4 and 5

void TFConfiguraItemRelatorio::ItemDescricaoVarDClick() {
    auto* v = CopiaComo<TIL_DescricaoVariaveisD>();
    if (!v) return;
    v->IncluiNaoUsadas = CBIncluirNaoUsadasD->isChecked();
    v->NaoUsadasAntes = CBNaoUsadasAntesD->isChecked();
    v->DescreveVariaveis = CBIncluirDescricaoVarD->isChecked();
    v->DescreveAvaliar = CBIncDescrValorAAvaliDescrD->isChecked();
    v->NomesNaEquacao = CBDestacarVarEqDVD->isChecked();
    v->NomesNasListas = CBDestacarVarsDVD->isChecked();
    HabilitaCaixa(CBNaoUsadasAntesD, CBIncluirNaoUsadasD->isChecked());
    ReescreveExemplo();
}

void TFConfiguraItemRelatorio::ItemDescricaoVarIClick() {
    auto* v = CopiaComo<TIL_DescricaoVariaveisI>();
    if (!v) return;
    v->IncluiNaoUsadas = CBIncluirNaoUsadasI->isChecked();
    v->NaoUsadasAntes = CBMostrarNaoUsadasAntesI->isChecked();
    v->DescreveVariaveis = CBIncluirDescricaoVarI->isChecked();
    v->Comportamentos = CBIncluirTendenciaVar->isChecked();
    v->NomesNaEquacao = CBDestacarVarEqDVI->isChecked();
    v->NomesNasListas = CBDestacarVarsDVI->isChecked();
    HabilitaCaixa(CBMostrarNaoUsadasAntesI, CBIncluirNaoUsadasI->isEnabled() && CBIncluirNaoUsadasI->isChecked());
    ReescreveExemplo();
}

// ---- kinds 15, 18, 21, 25, 30, 38

void TFConfiguraItemRelatorio::CBChangeCorrelacaoClick() {
    auto* c = CopiaComo<TIL_Correlacao>();
    if (!c) return;
    c->Destaque1 = CBDestacarValoresReg->isChecked();
    c->Determinacao = CBIncluirCoefDeterminacao->isChecked();
    c->EstatisticaT = CBIncluiEstatisticaT->isChecked();
    c->Classe = CBIncluirClassCorrelacao->isChecked();
    // The comments are the table of the correlation classes: without the class there is nothing to comment.
    HabilitaCaixa(CBIncluirObservacoes, c->Classe);
    ReescreveExemplo();
}

void TFConfiguraItemRelatorio::OpcoesDeLarguraClick() {
    if (auto* s = CopiaComo<TIL_Somatorios>()) s->ColunasIguais = CBTabSomatoriosColMesmaLarg->isChecked();
    if (auto* i = CopiaComo<TIL_IntervalosClasse>()) i->ColunasIguais = CBColResiduosMMLarguraIC->isChecked();
    ReescreveExemplo();
}

void TFConfiguraItemRelatorio::CBClickTabResiduos() {
    auto* r = CopiaComo<TIL_TabResiduos>();
    if (!r) return;
    r->Destaque1 = CBDestavaValCalcuResiduos->isChecked();
    r->ColunasIguais = CBColResiduosMMLargura->isChecked();
    r->Normalizado = CBMostrarResiduoNormalizado->isChecked();
    r->Studentizado = CBMostrarResiduoStudentizado->isChecked();
    r->Quadratico = CBMostrarResiduoQuadratico->isChecked();
    ReescreveExemplo();
}

void TFConfiguraItemRelatorio::CBIncluiTesteSequenciasSinaisClick() {
    auto* t = CopiaComo<TIL_TesteSequencias>();
    if (!t) return;
    t->Sequencias = CBIncluiTesteSequencias->isChecked();
    t->Sinais = CBIncluiTesteSinais->isChecked();
    t->ExplicaSequencias = CBIncluiObsSequencias->isChecked();
    t->ExplicaSinais = CBIncluiObsSinais->isChecked();
    HabilitaComentariosSequencias();
    ReescreveExemplo();
}

void TFConfiguraItemRelatorio::HabilitaComentariosSequencias() {
    const bool comentarios = ItemCopia && ItemCopia->IncluirComentarios;
    HabilitaCaixa(CBIncluiObsSequencias, CBIncluiTesteSequencias->isChecked() && comentarios);
    HabilitaCaixa(CBIncluiObsSinais, CBIncluiTesteSinais->isChecked() && comentarios);
}

void TFConfiguraItemRelatorio::CBObjetoDentroLimitesClick() {
    auto* a = CopiaComo<TIL_Avaliando_x_Amostra>();
    if (!a) return;
    a->VerificaLimites = CBObjetoDentroLimites->isChecked();
    ReescreveExemplo();
}

// ---- loaders

void TFConfiguraItemRelatorio::CarregaItemTexto(tItemLaudo* Item, uint8_t Modo) {
    if (CarregaItemModelosOuFatores(Item, Modo)) return;
    const int tipo = Item ? Item->Tipo : 0;
    static const int tipos[] = {1, 2, 4, 5, 11, 15, 23, 30, 31};
    if (std::find(std::begin(tipos), std::end(tipos), tipo) == std::end(tipos)) return;
    NBTipoItem->setCurrentWidget(ItemTexto);
    NBTipoItem->setFixedHeight(1);
    DevolveControlesComentarios();
    LimpaAbas();
    CriaItemCopia(Item, Modo);
    tItemLaudo* c = ItemCopia.get();
    if (!c) return;
    MostraPaginaDoTipo(tipo);
    const QList<QWidget*> comPagina{PNL_ConfigTitulo, PNL_ConfigElementos, PNL_Tabs, PNL_NBItens, PNL_Comentarios};

    switch (tipo) {
    case 1: {
        auto* i = static_cast<TIL_InfoUsuario*>(c);
        DefineAbasComponentes(TabSet_1, legendasT5(false), formatosT5(c));
        MostraPaineis(comPagina);
        marca(CBDestacarInformacoes, c->Destaque1);
        MontaDestaques({CBDestacarInformacoes});
        MontaComentarios(false, true);
        marca(CBIncluirNomeOrvan, i->NomeDoPrograma);
        marca(CBIncluirNomeUsuario, i->NomeDoUsuarioAtivo);
        marca(CBIncluiNomeComputador, i->NomeDoComputadorAtivo);
        marca(CBIncluirNomeDoArquivo, i->NomeDoArquivo);
        marca(CBDataArquivo, i->DataDoArquivoAtiva);
        marca(CBIncluirDataRelatorio, i->DataDoLaudo);
        marca(CBIncluiDiaSemana, i->DiaDaSemana);
        MarcaRadioSemEvento(RB_dd_mm_aa, i->FormatoDaData == 0);
        MarcaRadioSemEvento(RB_dd_mm, i->FormatoDaData == 1);
        MarcaRadioSemEvento(RB_mm_aa, i->FormatoDaData == 2);
        // The boxes are reused from one opening to the next: their enabled state must follow this item's
        // options, not what the last clicks left.
        RegrasInfoUsuario();
        break;
    }
    case 2:
        DefineAbasComponentes(TabSet_1, {QStringLiteral(" Título ")}, {&c->FormatoTitulo});
        MostraPaineis({PNL_ConfigTitulo, PNL_ConfigElementos, PNL_Tabs, PNL_NBItens});
        MontaDestaques({});
        MontaComentarios(false, false);
        break;
    case 11: {
        auto* m = static_cast<TIL_Modelo*>(c);
        DefineAbasComponentes(TabSet_1, legendasT5(false), formatosT5(c));
        MostraPaineis(comPagina);
        MontaDestaques({});
        MontaComentarios(false, true);
        marca(CBDestacarVarModelo, m->DestacaVariaveis);
        marca(CBDestacarFuncoesModelo, m->DestacaFuncoes);
        MarcaRadioSemEvento(RBColocarNomeVarModelo, !m->VariaveisSimbolicas);
        MarcaRadioSemEvento(RBVarSimbolicasModelo, m->VariaveisSimbolicas);
        marca(CBDestacarCoef, m->DestacaCoeficientes);
        MarcaRadioSemEvento(RBCoefsValor, !m->CoeficientesSimbolicos);
        MarcaRadioSemEvento(RBCoefsSimbolicos, m->CoeficientesSimbolicos);
        marca(CBFuncaoEstimativa, m->MostraFuncaoEstimativa);
        marca(CBFuncEstMediana, m->EstimativaMediana);
        marca(CBFuncEstMedia, m->EstimativaMedia);
        marca(CBFuncEstModa, m->EstimativaModa);
        marca(CBMostrarEquacaoRegressao, m->MostraEquacaoRegressao);
        marca(CBEquacaoRegrMediana, m->RegressaoMediana);
        marca(CBEquacaoRegrMedia, m->RegressaoMedia);
        marca(CBEquacaoRegrModa, m->RegressaoModa);
        marca(CBNaoCoverterNotCientModelo, m->SemNotacaoCientifica);
        marca(CBUsarMaxDecimaisModelo, m->SemLimiteDecimais);
        SENumDecimaisModelo->DefineValor(m->NumeroDeDecimais);
        marca(CbCompletarZerosDecModelo, m->CompletaDecimais);
        marca(CbUsarPtosMilharModelo, m->PontosDeMilhar);
        marca(CBEquacoesExp, m->ProdutoDeExponenciais);
        // What the item found of the dependent variable when it was last laid out. Untransformed, both
        // equations are the same and only the regression one is offered.
        const auto& original = static_cast<const TIL_Modelo&>(*Item);
        LabelEqEstimativaIgualRegressao->setVisible(original.DependenteNaoTransformada);
        LabelVarDepNaoTransf->setVisible(original.DependenteNaoTransformada);
        HabilitaCaixa(CBFuncaoEstimativa, !original.DependenteNaoTransformada);
        CBEquacoesExp->setVisible(original.DependenteLogaritmica);
        BevelEqExp->setVisible(original.DependenteLogaritmica);
        ConfigModeloRegressaoClick(nullptr);
        break;
    }
    case 4:
    case 5: {
        auto* v = static_cast<TIL_DescricaoVariaveis*>(c);
        const bool d4 = tipo == 4;
        DefineAbasComponentes(TabSet_1, legendasT5(true), formatosT5(c));
        MostraPaineis(comPagina);
        QCheckBox* nomes = d4 ? CBDestacarVarsDVD : CBDestacarVarsDVI;
        QCheckBox* equacao = d4 ? CBDestacarVarEqDVD : CBDestacarVarEqDVI;
        marca(nomes, v->NomesNasListas);
        marca(equacao, v->NomesNaEquacao);
        MontaDestaques({nomes, CheckOculto, equacao});
        MontaComentarios(false, true);
        marca(d4 ? CBIncluirNaoUsadasD : CBIncluirNaoUsadasI, v->IncluiNaoUsadas);
        marca(d4 ? CBNaoUsadasAntesD : CBMostrarNaoUsadasAntesI, v->NaoUsadasAntes);
        marca(d4 ? CBIncluirDescricaoVarD : CBIncluirDescricaoVarI, v->DescreveVariaveis);
        if (d4)
            marca(CBIncDescrValorAAvaliDescrD, v->DescreveAvaliar);
        else
            marca(CBIncluirTendenciaVar, v->Comportamentos);
        // Names in the equation of the dependent need a dependent that is an equation.
        const TSistema* s = c->Contexto.Sistema;
        const TGridOrvanDados* g = c->Contexto.Planilha;
        const TVariavel* dep = s && g ? g->VariavelDaColuna(s->ColunaDependente) : nullptr;
        HabilitaCaixa(equacao, dep && dep->Tipo == tvEquacao);
        if (d4)
            HabilitaCaixa(CBNaoUsadasAntesD, v->IncluiNaoUsadas);
        else
            HabilitaCaixa(CBMostrarNaoUsadasAntesI, CBIncluirNaoUsadasI->isEnabled() && v->IncluiNaoUsadas);
        break;
    }
    case 15: {
        auto* r = static_cast<TIL_Correlacao*>(c);
        DefineAbasComponentes(TabSet_1, legendasT4(), formatosT4(c));
        MostraPaineis(comPagina);
        marca(CBDestacarValoresReg, c->Destaque1);
        MontaDestaques({CBDestacarValoresReg});
        MontaComentarios(false, true);
        marca(CBIncluirCoefDeterminacao, r->Determinacao);
        marca(CBIncluiEstatisticaT, r->EstatisticaT);
        marca(CBIncluirClassCorrelacao, r->Classe);
        HabilitaCaixa(CBIncluirObservacoes, r->Classe);
        break;
    }
    case 23:
        if (Modo > ModalidadeDescritiva) break;
        if (Modo == ModalidadeInferencial) {
            DefineAbasComponentes(TabSet_1,
                                  {QStringLiteral(" Título "), QStringLiteral(" Corpo do texto "),
                                   QStringLiteral(" Destaques do texto ")},
                                  {&c->FormatoTitulo, &c->FormatoDoCorpo, &c->FormatoDestaques});
            MostraPaineis({PNL_ConfigTitulo, PNL_ConfigElementos, PNL_Tabs, PNL_NBItens});
        } else {
            DefineAbasComponentes(TabSet_1, legendasT4(), formatosT4(c));
            MostraPaineis(comPagina);
        }
        marca(CBDestavaValCalcuEstResiduos, c->Destaque1);
        MontaDestaques({CBDestavaValCalcuEstResiduos});
        MontaComentarios(false, Modo == ModalidadeDescritiva);
        break;
    case 30: {
        auto* t = static_cast<TIL_TesteSequencias*>(c);
        DefineAbasComponentes(TabSet_1, legendasT5(true), formatosT5(c));
        MostraPaineis(comPagina);
        marca(CBDestavaValCalcSinais, c->Destaque1);
        marca(CBDestacarNormaAssociada, c->Destaque3);
        MontaDestaques({CBDestavaValCalcSinais, CheckOculto, CBDestacarNormaAssociada});
        marca(CBIncluiTesteSequencias, t->Sequencias);
        marca(CBIncluiTesteSinais, t->Sinais);
        marca(CBIncluiObsSequencias, t->ExplicaSequencias);
        marca(CBIncluiObsSinais, t->ExplicaSinais);
        MontaComentarios(false, true, CBIncluiObsSequencias, CBIncluiObsSinais);
        HabilitaComentariosSequencias();
        break;
    }
    case 31:
        DefineAbasComponentes(TabSet_1, legendasT5(false), formatosT5(c));
        MostraPaineis(comPagina);
        marca(CBDestavaValCalcDurbinW, c->Destaque1);
        marca(CBDestacarNormaAssociada, c->Destaque3);
        MontaDestaques({CBDestavaValCalcDurbinW, CheckOculto, CBDestacarNormaAssociada});
        MontaComentarios(false, true);
        break;
    }
    if (TabSet_1->count() > 0) TabSet_1->setCurrentIndex(0);
}

void TFConfiguraItemRelatorio::CarregaItemTabela(tItemLaudo* Item, uint8_t Modo) {
    if (CarregaItemModelosOuFatores(Item, Modo)) return;
    static const int tipos[] = {3,  7,  8,  9,  10, 13, 14, 16, 17, 18, 19, 20, 21,
                                22, 24, 25, 26, 27, 28, 29, 32, 33, 34, 36, 37, 38};
    const int tipo = Item ? Item->Tipo : 0;
    if (std::find(std::begin(tipos), std::end(tipos), tipo) == std::end(tipos)) return;
    NBTipoItem->setCurrentWidget(ItemTabela);
    NBTipoItem->setFixedHeight(76);
    PNL_CorpoItem->setFixedHeight(76);
    DevolveControlesComentarios();
    LimpaAbas();
    CriaItemCopia(Item, Modo);
    auto* t = dynamic_cast<tItemTabela*>(ItemCopia.get());
    if (!t) return;
    // The value formation's page is as tall as its mode makes it: laid out before the notebook takes its height.
    if (tipo == 33) formacao_->Ajusta();
    MostraPaginaDoTipo(tipo);
    if (tipo == TipoMicronumerosidade || tipo == TipoExtrapolacao || tipo == TipoDerivadas) {
        verificacoes_->Carrega(t, Modo);
        if (TabSet_1->count() > 0) TabSet_1->setCurrentIndex(0);
        return;
    }
    const QList<QWidget*> semComentarios{PNL_ConfigTitulo, PNL_ConfigElementos, PNL_Tabs, PNL_CorpoItem, PNL_NBItens};
    const QList<QWidget*> comComentarios = semComentarios + QList<QWidget*>{PNL_Comentarios};
    const QString titulosColunas = QStringLiteral(" Títulos das colunas ");
    const QString corpoTabela = QStringLiteral(" Corpo da tabela ");
    // Boxes of the highlights group: loaded before the group is laid, as its norm picture reads the box.
    auto destaques = [&](const QList<QCheckBox*>& caixas) {
        if (caixas.contains(CBDestacarNormaAssociada)) marca(CBDestacarNormaAssociada, t->Destaque3);
        MontaDestaques(caixas);
    };

    switch (tipo) {
    case 3: amostra_->Carrega(t, Modo); break;
    case 7:
        DefineAbasComponentes(TabSet_1, legendasT4(), formatosT4(t));
        DefineAbasComponentes(TabSet_2,
                              {titulosColunas,
                               Modo == ModalidadeDescritiva ? QStringLiteral(" Coluna com nome da variável a avaliar ")
                                                            : QStringLiteral(" Coluna com nomes das variáveis "),
                               corpoTabela},
                              {&t->FormatoCelulaCabecalho, &t->FormatoCelulaInicial, &t->FormatoCelulaCorpo});
        MostraPaineis(comComentarios);
        marca(CBMostrarDestaques, t->Destaque1);
        destaques({CBMostrarDestaques, CBDestacarNormaAssociada});
        MontaComentarios(false, true);
        break;
    case 9:
        DefineAbasComponentes(
            TabSet_1,
            {QStringLiteral(" Título "), titulosColunas, QStringLiteral(" Coluna com nomes das variáveis "),
             corpoTabela},
            {&t->FormatoTitulo, &t->FormatoCelulaCabecalho, &t->FormatoCelulaInicial, &t->FormatoCelulaCorpo});
        MostraPaineis({PNL_ConfigTitulo, PNL_ConfigElementos, PNL_Tabs, PNL_CorpoItem});
        destaques({});
        MontaComentarios(false, false);
        break;
    case 13: {
        auto* r = static_cast<TIL_Regressores*>(t);
        DefineAbasComponentes(
            TabSet_1,
            {QStringLiteral(" Título "), QStringLiteral(" Corpo do texto "), QStringLiteral(" Destaques do texto ")},
            {&t->FormatoTitulo, &t->FormatoDoCorpo, &t->FormatoDestaques});
        DefineAbasComponentes(TabSet_2,
                              {titulosColunas, QStringLiteral(" Coluna com nomes das variáveis "), corpoTabela},
                              {&t->FormatoCelulaCabecalho, &t->FormatoCelulaInicial, &t->FormatoCelulaCorpo});
        MostraPaineis(semComentarios);
        marca(CBDestacarValCalcRegressores, t->Destaque1);
        destaques({CBDestacarValCalcRegressores});
        MontaComentarios(false, false);
        marca(CBMostrarConfianca, r->MostraConfianca);
        marca(cbMostrartTabelado, r->MostraTTabelado);
        break;
    }
    case 14:
        DefineAbasComponentes(TabSet_1, legendasT4(), formatosT4(t));
        DefineAbasComponentes(TabSet_2,
                              {titulosColunas, QStringLiteral(" Identificador da fonte do erro "), corpoTabela},
                              {&t->FormatoCelulaCabecalho, &t->FormatoCelulaInicial, &t->FormatoCelulaCorpo});
        MostraPaineis(comComentarios);
        marca(CBDestacarValoresAnova, t->Destaque1);
        destaques({CBDestacarValoresAnova, CheckOculto, CBDestacarNormaAssociada});
        MontaComentarios(true, true);
        break;
    case 19: {
        auto* b = static_cast<TIL_SigRegrBicaudal*>(t);
        DefineAbasComponentes(TabSet_1, legendasT4(), formatosT4(t));
        DefineAbasComponentes(
            TabSet_2,
            {titulosColunas, QStringLiteral(" Identificação dos regressores "), corpoTabela,
             QStringLiteral(" Resultado do teste ")},
            {&t->FormatoCelulaCabecalho, &t->FormatoCelulaInicial, &t->FormatoCelulaCorpo, &t->FormatoCelulaFinal});
        MostraPaineis(comComentarios);
        marca(CBDestacarValCacRegBi, t->Destaque1);
        destaques({CBDestacarValCacRegBi, CheckOculto, CBDestacarNormaAssociada});
        MontaComentarios(false, true);
        marca(CBIncluirDescricaoTesteBicaudal, b->HipoteseEmTexto);
        marca(CBIncluirColunaResultadoBicaudal, b->ColunaConclusiva);
        break;
    }
    case 24:
        DefineAbasComponentes(TabSet_1, legendasT4(), formatosT4(t));
        DefineAbasComponentes(TabSet_2, {titulosColunas, QStringLiteral(" Identificador do coeficiente "), corpoTabela},
                              {&t->FormatoCelulaCabecalho, &t->FormatoCelulaInicial, &t->FormatoCelulaCorpo});
        MostraPaineis({PNL_ConfigTitulo, PNL_ConfigElementos, PNL_Tabs, PNL_CorpoItem, PNL_Comentarios});
        marca(CBDestacarValCacRegMom, t->Destaque1);
        destaques({CBDestacarValCacRegMom});
        MontaComentarios(false, true);
        break;
    case 10:
        DefineAbasComponentes(TabSet_1, legendasT4(), formatosT4(t));
        DefineAbasComponentes(TabSet_2, {titulosColunas, QStringLiteral(" Índice dos elementos "), corpoTabela},
                              {&t->FormatoCelulaCabecalho, &t->FormatoCelulaInicial, &t->FormatoCelulaCorpo});
        MostraPaineis({PNL_ConfigTitulo, PNL_ConfigElementos, PNL_Tabs, PNL_CorpoItem, PNL_Comentarios});
        marca(CBDestVarDep, t->Destaque1);
        destaques({CBDestVarDep});
        MontaComentarios(false, true);
        break;
    case 18:
    case 25:
    case 28: {
        const QString primeira = tipo == 18   ? QStringLiteral(" Coluna com nomes das variáveis ")
                                 : tipo == 25 ? QStringLiteral(" Número da classe ")
                                              : QStringLiteral(" Faixas de valores ");
        DefineAbasComponentes(
            TabSet_1, {QStringLiteral(" Título "), titulosColunas, primeira, corpoTabela},
            {&t->FormatoTitulo, &t->FormatoCelulaCabecalho, &t->FormatoCelulaInicial, &t->FormatoCelulaCorpo});
        MostraPaineis(semComentarios);
        destaques({});
        MontaComentarios(false, false);
        if (tipo == 18) marca(CBTabSomatoriosColMesmaLarg, static_cast<TIL_Somatorios*>(t)->ColunasIguais);
        if (tipo == 25) marca(CBColResiduosMMLarguraIC, static_cast<TIL_IntervalosClasse*>(t)->ColunasIguais);
        break;
    }
    case 21: {
        auto* r = static_cast<TIL_TabResiduos*>(t);
        DefineAbasComponentes(TabSet_1, legendasT4(), formatosT4(t));
        DefineAbasComponentes(TabSet_2, {titulosColunas, QStringLiteral(" Índice dos elementos "), corpoTabela},
                              {&t->FormatoCelulaCabecalho, &t->FormatoCelulaInicial, &t->FormatoCelulaCorpo});
        MostraPaineis(comComentarios);
        marca(CBDestavaValCalcuResiduos, t->Destaque1);
        destaques({CBDestavaValCalcuResiduos});
        MontaComentarios(false, true);
        marca(CBColResiduosMMLargura, r->ColunasIguais);
        marca(CBMostrarResiduoNormalizado, r->Normalizado);
        marca(CBMostrarResiduoStudentizado, r->Studentizado);
        marca(CBMostrarResiduoQuadratico, r->Quadratico);
        break;
    }
    case 38:
        DefineAbasComponentes(
            TabSet_1, {QStringLiteral(" Título "), QStringLiteral(" Subtítulo "), QStringLiteral(" Comentários ")},
            {&t->FormatoTitulo, &t->FormatoSubtitulo, &t->FormatoComentarios});
        DefineAbasComponentes(
            TabSet_2,
            {titulosColunas, QStringLiteral(" Coluna com nomes das variáveis "), corpoTabela,
             QStringLiteral(" Resultado da verificação ")},
            {&t->FormatoCelulaCabecalho, &t->FormatoCelulaInicial, &t->FormatoCelulaCorpo, &t->FormatoCelulaFinal});
        MostraPaineis(comComentarios);
        destaques({});
        MontaComentarios(false, true);
        marca(CBObjetoDentroLimites, static_cast<TIL_Avaliando_x_Amostra*>(t)->VerificaLimites);
        break;
    case 33: formacao_->Carrega(t, Modo); break;
    case 16:
    case 17:
    case 20:
    case 22:
    case 26:
    case 27:
    case 29:
    case 32: testes_->Carrega(t, Modo); break;
    case 36: {
        auto* p = static_cast<TIl_IntervalosdeConfianca*>(t);
        DefineAbasComponentes(TabSet_1, legendasT4() + QStringList{QStringLiteral(" Coluna c/ nomes das variáveis ")},
                              formatosT4(t) + QList<void*>{&t->FormatoCelulaInicial});
        // This row's captions have no blanks around them.
        DefineAbasComponentes(
            TabSet_2,
            {QStringLiteral("Títulos das colunas"), QStringLiteral("Corpo da tabela"),
             QStringLiteral("Coluna c/ análise da precisão"), QStringLiteral("Linha c/ valores da var. dependente")},
            {&t->FormatoCelulaCabecalho, &t->FormatoCelulaCorpo, &t->FormatoCelulaFinal, &t->FormatoCelulaMarcada});
        MostraPaineis(comComentarios);
        marca(cbDestacarValoresPrecisao, t->Destaque1);
        destaques({cbDestacarValoresPrecisao, CBDestacarNormaAssociada});
        MontaComentarios(false, true);
        RGTipoCalcPrecisao->DefineItemIndex(p->Estatistica);
        marca(CBMostrarE_Y, p->ValorEsperado);
        break;
    }
    }
    if (TabSet_1->count() > 0) TabSet_1->setCurrentIndex(0);
}

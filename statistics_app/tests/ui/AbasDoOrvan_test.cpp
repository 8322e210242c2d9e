// The report tabs on their own: a tab set, a page and a window that only records what the tabs ask of it.
#include "base/core/GravadorMensagens.h"
#include "platform/richtext/ui/EditorRico.h"
#include "report/ui/Qv_Laudo.h"
#include "statistics_app/core/EstadoDeAlteracao.h"
#include "statistics_app/core/RespostasDoOrvan.h"
#include "statistics_app/ui/AbasDoOrvan.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QResizeEvent>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

namespace {

class TJanelaGravada : public IJanelaDasAbas {
public:
    bool LendoProjeto() const override { return lendo; }
    uint8_t AlteracoesNaoGravadas() const override { return alteracoes; }
    QString DicaDoProjeto() const override { return QStringLiteral("dica do projeto"); }
    void LaudoAtivado(TFormLaudo& Laudo) override { ativados << &Laudo; }
    void ConfiguraItemDoLaudo() override { ++configuracoes; }
    void LaudoRenomeado() override { ++renomeados; }

    bool lendo = false;
    uint8_t alteracoes = 0;
    int configuracoes = 0, renomeados = 0;
    QList<TFormLaudo*> ativados;
};

class AbasDoOrvan : public ::testing::Test {
protected:
    void SetUp() override {
        dono.resize(800, 400);
        // The strip: the sheet's button and the left arrow, the tabs, the right arrow. Its width is the window's
        // part, as the page's is: a report's panel or a tab set's wish for room does not widen it.
        faixa = new QWidget(&dono);
        faixa->setFixedWidth(800);
        auto* linha = new QHBoxLayout(faixa);
        setas.Faixa = faixa;
        setas.PainelEsquerdo = new QWidget(faixa);
        setas.PainelDireito = new QWidget(faixa);
        setas.Planilha = new QToolButton(setas.PainelEsquerdo);
        setas.Esquerda = new QToolButton(setas.PainelEsquerdo);
        setas.Direita = new QToolButton(setas.PainelDireito);
        auto* esquerdo = new QHBoxLayout(setas.PainelEsquerdo);
        esquerdo->addWidget(setas.Planilha);
        esquerdo->addWidget(setas.Esquerda);
        new QHBoxLayout(setas.PainelDireito);
        setas.PainelDireito->layout()->addWidget(setas.Direita);
        barra = new QTabBar(faixa);
        barra->setUsesScrollButtons(false);
        barra->setExpanding(false);
        barra->addTab(QStringLiteral("Planilha"));
        linha->addWidget(setas.PainelEsquerdo);
        linha->addWidget(barra, 1);
        linha->addWidget(setas.PainelDireito);
        caixa = new QLineEdit(&dono);
        caixa->hide();
        pagina = new QWidget(&dono);
        new QVBoxLayout(pagina);
        pagina->setGeometry(0, 40, 800, 360);
        abas.LigaSetas(*barra, setas);
        abas.Liga(*barra, dono, *pagina);
        dono.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dono));
    }
    QStringList textos() const {
        QStringList r;
        for (int i = 0; i < barra->count(); ++i) r << barra->tabText(i);
        return r;
    }
    QStringList nomes() const {
        QStringList r;
        for (int i = 0; i < abas.NumeroDeAbas(); ++i) r << (i == 0 ? QStringLiteral("Planilha") : abas.Nome(i));
        return r;
    }
    void clica(int Aba) {
        QApplication::processEvents();
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(Aba).center());
    }

    TJanelaGravada janela;
    // The window the reports live in, declared before the tabs so that it outlives them as the window does.
    QWidget dono;
    QWidget* faixa = nullptr;
    tSetasDaJanela setas;
    QTabBar* barra = nullptr;
    QLineEdit* caixa = nullptr;
    QWidget* pagina = nullptr;
    std::unique_ptr<TAbasDoOrvan> proprias = std::make_unique<TAbasDoOrvan>(janela);
    TAbasDoOrvan& abas = *proprias;
};

} // namespace

// A click on a report's tab makes it current and lends its content to the page; another click gives it back; a
// report deleted while lent takes its content along and leaves none current.
TEST_F(AbasDoOrvan, CliqueNaAbaEmprestaOLaudoAPagina) {
    TFormLaudo* a = abas.CriaLaudo(QStringLiteral("Laudo 1"));
    TFormLaudo* b = abas.CriaLaudo(QStringLiteral("Laudo 2"));
    EXPECT_EQ(textos(), QStringList({"Planilha", "Laudo 1", "Laudo 2"}));
    EXPECT_EQ(a->parentWidget(), &dono);
    EXPECT_TRUE(a->isHidden());
    EXPECT_EQ(abas.Atual(), nullptr);

    clica(1);
    EXPECT_EQ(abas.Atual(), a);
    EXPECT_EQ(a->Controles().fPanelLaudo->parentWidget(), pagina);
    EXPECT_EQ(janela.ativados, QList<TFormLaudo*>({a}));
    EXPECT_FALSE(barra->tabIcon(1).isNull());
    EXPECT_TRUE(barra->tabIcon(2).isNull());

    clica(2);
    EXPECT_EQ(abas.Atual(), b);
    EXPECT_EQ(a->Controles().fPanelLaudo->parentWidget(), a);
    EXPECT_EQ(b->Controles().fPanelLaudo->parentWidget(), pagina);
    EXPECT_TRUE(barra->tabIcon(1).isNull());
    EXPECT_FALSE(barra->tabIcon(2).isNull());

    // The sheet's tab leaves the current report current: the report command returns to it.
    clica(0);
    EXPECT_EQ(abas.Atual(), b);

    QPointer<QWidget> painel = b->Controles().fPanelLaudo;
    QPointer<TFormLaudo> laudo = b;
    abas.Exclui(2);
    EXPECT_TRUE(painel.isNull());
    EXPECT_TRUE(laudo.isNull());
    EXPECT_EQ(abas.Atual(), nullptr);
    EXPECT_EQ(textos(), QStringList({"Planilha", "Laudo 1"}));
    // Neither the sheet's tab nor a tab that is not there goes.
    abas.Exclui(0);
    abas.Exclui(5);
    EXPECT_EQ(textos(), QStringList({"Planilha", "Laudo 1"}));

    // A double click in the shown report asks the window to configure the item.
    clica(1);
    ASSERT_EQ(a->Controles().fPanelLaudo->parentWidget(), pagina);
    QTest::mouseDClick(a->Controles().WPLaudo->viewport(), Qt::LeftButton);
    EXPECT_EQ(janela.configuracoes, 1);
}

// Where a drag ends the tab set moves the tab and reports the move: the reports follow, and nothing moves the
// sheet's tab from the front.
TEST_F(AbasDoOrvan, AbaArrastadaLevaSeuLaudoMasNuncaAPlanilha) {
    for (int i = 1; i <= 3; ++i) abas.CriaLaudo(QStringLiteral("Laudo %1").arg(i));
    const struct {
        int de, para;
        QStringList esperado;
    } casos[] = {
        {3, 1, {"Planilha", "Laudo 3", "Laudo 1", "Laudo 2"}},
        {1, 2, {"Planilha", "Laudo 1", "Laudo 3", "Laudo 2"}},
        {1, 0, {"Planilha", "Laudo 1", "Laudo 3", "Laudo 2"}},
        {0, 3, {"Planilha", "Laudo 1", "Laudo 3", "Laudo 2"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 -> %2").arg(c.de).arg(c.para).toStdString());
        barra->moveTab(c.de, c.para);
        EXPECT_EQ(textos(), c.esperado);
        EXPECT_EQ(nomes(), c.esperado);
    }
    clica(2);
    EXPECT_EQ(abas.Nome(abas.AbaDoLaudo(abas.Atual())), QStringLiteral("Laudo 3"));
    QStringList gravados;
    for (const TEntradaDeLaudo& e : abas.LaudosDaGravacao()) gravados << e.nome;
    EXPECT_EQ(gravados, QStringList({"Laudo 1", "Laudo 3", "Laudo 2"}));
}

// The name box over the tab: typed keys and Enter rename the tab and its report; Esc, or a name another report
// has and the answer to give up, leave it as it was; answering to give another name keeps the box open.
TEST_F(AbasDoOrvan, RenomearPelaCaixaSobreAAba) {
    abas.CriaLaudo(QStringLiteral("Laudo 1"));
    TFormLaudo* b = abas.CriaLaudo(QStringLiteral("Laudo 2"));
    const struct {
        const char* caso;
        QString digitado;
        Qt::Key tecla;
        QList<int> respostas;
        QString esperado;
        int perguntas;
        bool caixaAberta;
        bool renomeia;
    } casos[] = {
        {"Enter confirma", "Vistoria", Qt::Key_Return, {}, "Vistoria", 0, false, true},
        {"Esc desiste", "descartado", Qt::Key_Escape, {}, "Vistoria", 0, false, false},
        {"nome de outro laudo, desiste", " Laudo 1  ", Qt::Key_Enter, {rjCancelado}, "Vistoria", 1, false, false},
        {"nome de outro laudo, vai dar outro", "Laudo 1", Qt::Key_Return, {rjSim}, "Vistoria", 1, true, false},
        {"tabulação vira branco", "Novo\tnome", Qt::Key_Return, {}, "Novo nome", 0, false, true},
    };
    int renomeados = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TGravadorMensagens gravador(c.respostas);
        abas.ComecaANomear(2, *caixa);
        ASSERT_TRUE(caixa->isVisible());
        EXPECT_EQ(caixa->text(), barra->tabText(2));
        caixa->clear();
        // A tab typed into a line box moves the focus: the text is put as a paste would.
        if (c.digitado.contains(QLatin1Char('\t')))
            caixa->setText(c.digitado);
        else
            QTest::keyClicks(caixa, c.digitado);
        QTest::keyClick(caixa, c.tecla);
        EXPECT_EQ(gravador.Mensagens.size(), c.perguntas);
        if (c.perguntas) {
            EXPECT_EQ(gravador.Mensagens[0].Titulo, QStringLiteral(" Nome de laudo já está em uso "));
        }
        EXPECT_EQ(caixa->isVisible(), c.caixaAberta);
        if (c.caixaAberta) abas.CancelaNome();
        EXPECT_EQ(barra->tabText(2), c.esperado);
        EXPECT_EQ(abas.Nome(2), c.esperado);
        EXPECT_EQ(b->Nome(), c.esperado);
        if (c.renomeia) ++renomeados;
        EXPECT_EQ(janela.renomeados, renomeados);
    }
    // The sheet's tab has no name box.
    abas.ComecaANomear(0, *caixa);
    EXPECT_FALSE(caixa->isVisible());
}

// The tabs' texts while a project is read, the deletion highlight only on report windows, the lock and outdated
// images, and the hints where the pointer stands.
TEST_F(AbasDoOrvan, TextosMarcasImagensEDicas) {
    TFormLaudo* a = abas.CriaLaudo(QStringLiteral("Laudo 1"));
    auto* guardado = new QObject();
    abas.Inclui(guardado, QStringLiteral("Guardado"));
    EXPECT_EQ(guardado->parent(), &dono);
    EXPECT_EQ(abas.Texto(1), QStringLiteral("Laudo 1"));
    janela.lendo = true;
    EXPECT_EQ(abas.Texto(0), QStringLiteral("Lendo dados ..."));
    EXPECT_EQ(abas.Texto(2), QStringLiteral("Lendo dados..."));
    janela.lendo = false;

    abas.MarcaTodos(true);
    EXPECT_TRUE(abas.Marcado(1));
    EXPECT_FALSE(abas.Marcado(2)) << "a report kept as its file holds it is never highlighted";
    abas.Marca(1, false);
    EXPECT_FALSE(abas.Marcado(1));

    auto imagemDoEstado = [this](int Aba) { return qobject_cast<QLabel*>(barra->tabButton(Aba, QTabBar::RightSide)); };
    a->DefineGerado(1);
    abas.Desenha();
    EXPECT_EQ(imagemDoEstado(1), nullptr);
    abas.MarcaDesatualizados();
    EXPECT_EQ(a->Gerado(), 0);
    ASSERT_NE(imagemDoEstado(1), nullptr);
    abas.BloqueiaTodos();
    EXPECT_EQ(a->Bloqueado(), 1);
    abas.Bloqueia(1, false);
    EXPECT_EQ(a->Bloqueado(), 0);

    QApplication::processEvents();
    const QRect r0 = barra->tabRect(0);
    const QPoint imagem(r0.right() - 4, r0.center().y());
    EXPECT_EQ(abas.Dica(imagem), QStringLiteral("dica do projeto"));
    janela.alteracoes = alLaudos;
    EXPECT_EQ(abas.Dica(imagem), TextoDasAlteracoesNaoGravadas(alLaudos));
    EXPECT_EQ(abas.Dica(r0.center()), QStringLiteral("dica do projeto"));
    // A report tab tells of its report only while it is the current one.
    const QPoint inicio(barra->tabRect(1).left() + 4, barra->tabRect(1).center().y());
    EXPECT_EQ(abas.Dica(inicio), QString());
    clica(1);
    EXPECT_EQ(abas.Dica(inicio), QStringLiteral("Laudo selecionado"));
}

// Tabs beyond the strip's width are reached by the arrows; a strip made wide enough shows every tab and no arrow.
TEST_F(AbasDoOrvan, SetasSeguemALarguraDaFaixa) {
    for (int i = 1; i <= 12; ++i) abas.CriaLaudo(QStringLiteral("Laudo de número %1").arg(i));
    QApplication::processEvents();
    ASSERT_FALSE(setas.PainelDireito->isHidden());
    EXPECT_FALSE(setas.Esquerda->isEnabled());
    EXPECT_FALSE(setas.Planilha->isEnabled());
    EXPECT_TRUE(setas.Direita->isEnabled());
    for (int i = 0; i < 12; ++i) QTest::mouseClick(setas.Direita, Qt::LeftButton);
    EXPECT_EQ(barra->currentIndex(), 12);
    EXPECT_FALSE(setas.Direita->isEnabled());
    EXPECT_GT(abas.PrimeiraAbaVisivel(), 0);
    EXPECT_FALSE(barra->isTabVisible(0));
    EXPECT_TRUE(setas.Planilha->isEnabled());
    QTest::mouseClick(setas.Esquerda, Qt::LeftButton);
    EXPECT_EQ(barra->currentIndex(), 11);
    QTest::mouseClick(setas.Planilha, Qt::LeftButton);
    EXPECT_EQ(barra->currentIndex(), 0);
    EXPECT_EQ(abas.PrimeiraAbaVisivel(), 0);
    EXPECT_TRUE(barra->isTabVisible(0));

    faixa->setFixedWidth(4000);
    QApplication::processEvents();
    EXPECT_TRUE(setas.PainelEsquerdo->isHidden());
    EXPECT_TRUE(setas.PainelDireito->isHidden());
    faixa->setFixedWidth(800);
    QApplication::processEvents();
    EXPECT_FALSE(setas.PainelDireito->isHidden());
}

// The tabs go before the window's widgets, as the window's members go before its children: a name box left open,
// losing its focus as the window closes, and any signal of the tab set or the arrows reach nothing of the tabs.
TEST_F(AbasDoOrvan, AbasQueSeVaoSoltamOsControlesDaJanela) {
    abas.CriaLaudo(QStringLiteral("Laudo 1"));
    abas.CriaLaudo(QStringLiteral("Laudo 2"));
    abas.ComecaANomear(2, *caixa);
    QTest::keyClicks(caixa, QStringLiteral("Vistoria"));
    const qsizetype ativados = janela.ativados.size();
    proprias.reset();

    QFocusEvent saida(QEvent::FocusOut);
    QApplication::sendEvent(caixa, &saida);
    QTest::keyClick(caixa, Qt::Key_Return);
    barra->setCurrentIndex(2);
    barra->moveTab(1, 2);
    setas.Direita->click();
    setas.Esquerda->click();
    setas.Planilha->click();
    QResizeEvent largura(QSize(700, faixa->height()), faixa->size());
    QApplication::sendEvent(faixa, &largura);
    EXPECT_EQ(janela.renomeados, 0);
    EXPECT_EQ(janela.ativados.size(), ativados);
}

// The record sheets of the processor's main window over the database "Ficha": each control shows the current
// record (and empties without one), leaving a control stores and posts its value and recomputes the equation,
// Esc brings the stored value back, a text is held to its column's width, and the captions and counters follow
// the page. What the table holds is read back through the table layer's own reader after the database closes.
#include "base/ui/QvEstiloDoMenu.h"
#include "../core/BancoDeTeste.h"
#include "base/core/MarcasDeReinicio.h"
#include "base/core/QvBase.h"
#include "base/ui/Edits.h"
#include "base/ui/ServicosJanelas.h"
#include "database_model/core/T_DBF.h"
#include "database_model/ui/Zq_ctrl.h"
#include "database_processor/ui/DBPlanilhas.h"
#include "database_processor/ui/TFormKRQ.h"
#include "database_processor/tests/ui/ComandosNaJanela.h"
#include "platform/arquivos/Arquivos.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

using namespace krqteste;

namespace {

// The database "Ficha" with three records, its first text column 12 characters wide.
struct Instalacao {
    Pasta pasta;
    QTemporaryDir usuario;
    Instalacao() {
        pasta.gravaLojaCompleta();
        std::vector<TColunaDaTabela> colunas = ColunasDosCampos(pasta.Campos);
        for (TColunaDaTabela& c : colunas)
            if (c.Nome == "ALFA0000") c.Largura = 12;
        T_DBF t;
        QString erro;
        EXPECT_TRUE(t.CriaTabela(pasta.dados + "FICHA.DB", colunas, &erro)) << erro.toStdString();
        pasta.gravaRegistros(3);
        DefinePastaDoPrograma(pasta.programa);
        DefinePastaDeConfiguracaoDoUsuario(usuario.path());
    }
    ~Instalacao() {
        DefinePastaDoPrograma(QString());
        DefinePastaDeConfiguracaoDoUsuario(QString());
    }
    // A value of the first record as the files hold it.
    QVariant gravado(const char* coluna) {
        TTabelaParadox t;
        QString erro;
        EXPECT_TRUE(t.Abre(pasta.dados + "FICHA.DB", TModoDeAbertura::Compartilhado, &erro)) << erro.toStdString();
        return t.Registro(0)[size_t(t.IndiceDoCampo(coluna))];
    }
};

template <class C> C* controle(TFormKRQ& j, const char* campo) { return qobject_cast<C*>(j.ControldoField(campo)); }

// Leaving a control as the focus does.
void sai(QWidget* w) {
    if (auto* e = qobject_cast<TEditBase*>(w)) {
        e->OnExit()(e);
        return;
    }
    QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &saida);
}

} // namespace

TEST(FichasDoBanco, JanelaMostraEGravaORegistro) {
    Instalacao inst;
    TGravadorJanelas g;
    TContextoDoKRQ contexto;
    TFormKRQ j(contexto, {QStringLiteral("Ficha"), MarcaDeReinicioProcessador});
    j.FormActivate();
    ASSERT_TRUE(j.TabelaAberta());
    MostraPagina(j, pgFichas);

    auto* endereco = controle<TEditTexto>(j, "ALFA0000");
    auto* quartos = controle<TEditInteiro>(j, "INTG0001");
    auto* area = controle<tEdit_Real>(j, "REAL0002");
    auto* total = controle<tEdit_Real>(j, "CALC0003");
    auto* padrao = controle<QComboBox>(j, "TAB_0006");
    auto* piscina = controle<QCheckBox>(j, "BOOL0017");
    ASSERT_TRUE(endereco && quartos && area && total && padrao && piscina);
    EXPECT_EQ(endereco->text(), "Rua 0");
    // Empty number columns show empty edits, not 0.
    EXPECT_EQ(quartos->text(), "");
    EXPECT_EQ(padrao->currentIndex(), -1);
    EXPECT_EQ(endereco->LimiteDeCaracteres(), 12);

    // The equation panel's edit is bound to no column and has no handlers.
    QString campo = "nada";
    j.FieldDoControl(total, campo);
    EXPECT_EQ(campo, "nada");
    EXPECT_FALSE(total->OnExit());

    // Leaving an edit with the stored value stores nothing.
    sai(endereco);
    EXPECT_EQ(j.Dados().Estado(), TConjuntoDeDados::Navegacao);
    quartos->setText("3");
    sai(quartos);
    area->setText("1,5");
    sai(area);
    EXPECT_EQ(total->Valor(), 4.5L);
    // Esc brings the stored value back.
    quartos->setText("9");
    int tecla = Qt::Key_Escape;
    quartos->OnKeyDown()(quartos, tecla, Qt::NoModifier);
    EXPECT_EQ(quartos->text(), "3");
    padrao->setCurrentIndex(padrao->findText("Alto"));
    sai(padrao);
    piscina->setChecked(true);
    sai(piscina);
    EXPECT_TRUE(g.Mensagens.isEmpty()) << g.Textos().join('|').toStdString();

    // Without a current record every control is emptied: every record hidden.
    for (int i = 0; i < 3; ++i) Executa(j, tComandoKRQ::ActOcultaRegistro);
    ASSERT_LT(j.Dados().RegistroAtual(), 0);
    EXPECT_EQ(endereco->text(), "");
    EXPECT_EQ(total->text(), "");
    EXPECT_EQ(padrao->currentIndex(), -1);
    EXPECT_FALSE(piscina->isChecked());
    auto* garagem = qobject_cast<QRadioButton*>(j.ControldoField("TAB_0007"));
    ASSERT_TRUE(garagem);
    EXPECT_FALSE(garagem->isChecked());

    Executa(j, tComandoKRQ::ActFecharBandoDeDados);
    EXPECT_EQ(inst.gravado("INTG0001").toInt(), 3);
    EXPECT_EQ(inst.gravado("REAL0002").toDouble(), 1.5);
    EXPECT_EQ(inst.gravado("CALC0003").toDouble(), 4.5);
    EXPECT_EQ(inst.gravado("TAB_0006").toString(), "Alto");
    EXPECT_EQ(inst.gravado("BOOL0017").toBool(), true);
    EXPECT_EQ(inst.gravado("ALFA0000").toString(), "Rua 0");
}

// The pages' captions, counters and the record-number label; the column hint over a title.
TEST(FichasDoBanco, JanelaLegendasContadoresEDica) {
    Instalacao inst;
    TGravadorJanelas g;
    TContextoDoKRQ contexto;
    TFormKRQ j(contexto, {QStringLiteral("Ficha"), MarcaDeReinicioProcessador});
    j.FormActivate();
    ASSERT_TRUE(j.TabelaAberta());
    QAction* novo = AcaoDoComando(j, tComandoKRQ::ActNovoRegistro);
    struct Caso {
        int pagina;
        const char* novo;
        const char* campos;
        const char* contador;
    } casos[] = {{pgFichas, "Adicionar nova ficha em branco", "20 campos", "# Registro : "},
                 {pgPlanilha, "Adicionar novo registro (linha da planilha) em branco", "21 campos", "# Registro : "},
                 {pgRelatorio, "Adicionar novo registro (linha da planilha) em branco", "", "Página: "}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pagina);
        MostraPagina(j, c.pagina);
        EXPECT_EQ(SemAcelerador(novo->text()), c.novo);
        EXPECT_EQ(j.Controles().LabelContador->text(), c.contador);
        if (c.pagina != pgRelatorio) {
            EXPECT_EQ(j.Controles().LContadorDeCampos->text(), c.campos);
        }
        EXPECT_EQ(j.Controles().LQuantosRegistros->text(), "3 registros selecionados");
    }
    MostraPagina(j, pgPlanilha);
    // The mouse over the field's column title gives the title its hint.
    const int coluna = j.Controles().GridDados->Dados().IndiceDoCampo("ALFA0000");
    QHeaderView* titulos = j.Controles().GridDados->horizontalHeader();
    titulos->setToolTip({});
    QTest::mouseMove(
        titulos->viewport(),
        QPoint(titulos->sectionViewportPosition(coluna) + titulos->sectionSize(coluna) / 2, titulos->height() / 2));
    const QString dica = titulos->toolTip();
    EXPECT_TRUE(dica.contains("Título do campo: Endereço")) << dica.toStdString();
    EXPECT_TRUE(dica.endsWith("Número máximo de letras: 12  ")) << dica.toStdString();

    // The panel of a title, the last one for a title no panel has.
    EXPECT_EQ(j.PainelPeloTitulo("Padrão\rmais")->Titulo()->text(), "Padrão");
    EXPECT_EQ(j.PainelPeloTitulo("Nenhum")->Titulo()->text(), "Lazer");
}

// "Recalcular todo o banco de dados": declined, nothing changes; confirmed, every record gets its result.
TEST(CamposEquacao, JanelaRecalculaTodoOBanco) {
    Instalacao inst;
    {
        TTabelaParadox t;
        QString erro;
        ASSERT_TRUE(t.Abre(inst.pasta.dados + "FICHA.DB", TModoDeAbertura::Exclusivo, &erro));
        for (int i = 0; i < 3; ++i) {
            TRegistroParadox r = t.Registro(i);
            r[size_t(t.IndiceDoCampo("INTG0001"))] = i + 1;
            r[size_t(t.IndiceDoCampo("REAL0002"))] = 2.0;
            ASSERT_TRUE(t.Altera(i, r, &erro));
        }
        ASSERT_TRUE(t.Grava(&erro));
    }
    TGravadorJanelas g({mrNo, mrYes});
    TContextoDoKRQ contexto;
    TFormKRQ j(contexto, {QStringLiteral("Ficha"), MarcaDeReinicioProcessador});
    j.FormActivate();
    ASSERT_TRUE(j.TabelaAberta());
    Executa(j, tComandoKRQ::ActRecalculaTodosRegistros);
    EXPECT_EQ(j.RegistrosRecalculados(), 0);
    Executa(j, tComandoKRQ::ActRecalculaTodosRegistros);
    EXPECT_EQ(j.RegistrosRecalculados(), 3);
    ASSERT_EQ(g.Mensagens.size(), 2);
    EXPECT_EQ(g.Mensagens[1].Titulo, " Recalcular campos tipo equação ");
    Executa(j, tComandoKRQ::ActFecharBandoDeDados);
    TTabelaParadox t;
    QString erro;
    ASSERT_TRUE(t.Abre(inst.pasta.dados + "FICHA.DB", TModoDeAbertura::Compartilhado, &erro));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(t.Registro(i)[size_t(t.IndiceDoCampo("CALC0003"))].toDouble(), 2.0 * (i + 1));
}

// The record sheets' pop-up menu names the panel under the mouse (its title too), and hides the information item
// where no panel is; the record moves are always there.
TEST(FichasDoBanco, MenuDasFichasPeloQueEstaSobOMouse) {
    Instalacao inst;
    TGravadorJanelas g;
    TContextoDoKRQ contexto;
    TFormKRQ j(contexto, {QStringLiteral("Ficha"), MarcaDeReinicioProcessador});
    j.FormActivate();
    ASSERT_TRUE(j.TabelaAberta());
    MostraPagina(j, pgFichas);
    j.show();
    QApplication::processEvents();
    const QList<TPainel*> paineis = PaineisDaArea(j.Controles().AreaDasFichas);
    ASSERT_FALSE(paineis.isEmpty());
    TPainel* p = paineis.first();
    QAction* info = AcaoDoComando(j, tComandoKRQ::ActInfoPainel);
    const QString esperado = QStringLiteral("Informações do painel [") + p->Titulo()->text() + QStringLiteral("] ");
    // The right button as the window system delivers it: the control under the pointer gets the menu's request.
    QMenu* menu = j.Controles().PopFichas;
    const auto clicaComODireito = [&](const QPoint& ponto) {
        QWindow* janela = j.windowHandle();
        QTest::mouseClick(janela, Qt::RightButton, {}, janela->mapFromGlobal(ponto));
        EXPECT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 2000));
    };
    for (QWidget* alvo : {static_cast<QWidget*>(p), static_cast<QWidget*>(p->Titulo())}) {
        const QPoint ponto = alvo->mapToGlobal(QPoint(1, 1));
        if (QApplication::widgetAt(ponto) != alvo) GTEST_SKIP() << "sem posição de janela nesta plataforma";
        clicaComODireito(ponto);
        EXPECT_TRUE(info->isVisible());
        EXPECT_EQ(info->text(), esperado);
        EXPECT_EQ(j.AlvoDoPainelDeInformacao(), p);
        menu->hide();
    }
    // A point of the sheet in view where no panel is.
    QWidget* area = j.Controles().AreaDasFichas;
    const QRect vista = area->visibleRegion().boundingRect();
    QPoint vazio;
    for (int y = vista.bottom() - 2; vazio.isNull() && y > vista.top(); y -= 8)
        for (int x = vista.right() - 2; vazio.isNull() && x > vista.left(); x -= 8)
            if (QApplication::widgetAt(area->mapToGlobal(QPoint(x, y))) == area)
                vazio = area->mapToGlobal(QPoint(x, y));
    ASSERT_FALSE(vazio.isNull());
    clicaComODireito(vazio);
    EXPECT_FALSE(info->isVisible());
    EXPECT_EQ(j.AlvoDoPainelDeInformacao(), nullptr);
    EXPECT_TRUE(j.Controles().PopFichas->actions().contains(AcaoDoComando(j, tComandoKRQ::ActFormPgDn)));
    j.Controles().PopFichas->hide();
}

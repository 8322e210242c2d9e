// The processor's main window around its dialogs: a backup and a restore close the open database first and offer
// the selection afterwards, and a restore never writes over a database another window has open; on the report
// page the clipboard commands reach the report from the keys and the menu, and a header typed in the report
// configuration reaches the report; the window's caption, the read-only switch, the sort's wait window and a hint
// too long for the status bar.
#include "../core/BancoDeTeste.h"
#include "base/core/MarcasDeReinicio.h"
#include "base/core/QvBase.h"
#include "base/core/ReinicioDoPrograma.h"
#include "base/ui/BarraDeStatus.h"
#include "base/ui/PopMessageDialogs.h"
#include "base/ui/QvEstiloDoMenu.h"
#include "base/ui/ServicosJanelas.h"
#include "database_model/core/ArquivoDeBackup.h"
#include "database_model/ui/ZQRestauraBackup.h"
#include "database_model/ui/ZQSelecionaBancoDeDados.h"
#include "database_model/ui/ZqBakup.h"
#include "database_processor/core/RegrasDoKRQ.h"
#include "database_processor/ui/AbaDeRelatorio.h"
#include "database_processor/ui/DBPlanilhas.h"
#include "database_processor/ui/InicioDoKRQ.h"
#include "database_processor/ui/RelatoriosDoKRQ.h"
#include "database_processor/ui/TFormKRQ.h"
#include "database_processor/tests/ui/ComandosNaJanela.h"
#include "platform/richtext/DocumentoRico.h"
#include "platform/richtext/ui/EditorRico.h"
#include "report/core/RelatoriosDeRegistros.h"
#include "tests/tools/MensagensCriticas.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEngine>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>

using namespace krqteste;

namespace {

// A window on "Ficha" (n records) in a program folder of its own.
struct JanelaNaFicha {
    InstalacaoDoKRQ inst;
    TGravadorJanelas g{{}, mrYes};
    TContextoDoKRQ contexto;
    std::unique_ptr<TFormKRQ> j;
    explicit JanelaNaFicha(int n = 3) : inst(n) {
        j = std::make_unique<TFormKRQ>(contexto, QStringList{QStringLiteral("Ficha"), MarcaDeReinicioProcessador});
        j->resize(1000, 700);
        j->show();
        j->FormActivate();
        EXPECT_TRUE(j->TabelaAberta());
    }
    ~JanelaNaFicha() { j.reset(); }
    int registros() const { return j->Controles().GridDados->model()->rowCount(); }
};

void clicaNaLinha(QListWidget& lista, const QString& texto) {
    const QList<QListWidgetItem*> itens = lista.findItems(texto, Qt::MatchExactly);
    ASSERT_EQ(itens.size(), 1) << texto.toStdString();
    QTest::mouseClick(lista.viewport(), Qt::LeftButton, Qt::NoModifier, lista.visualItemRect(itens[0]).center());
}

// Opens the menu where it stands and clicks the item, as the user does.
void clicaNoItem(QMenu* menu, QAction* item) {
    menu->popup(QPoint(10, 10));
    ASSERT_TRUE(menu->actions().contains(item));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
}

QMenu* menuDaBarra(TFormKRQ& j, const QString& titulo) {
    for (QAction* a : j.menuBar()->actions())
        if (a->menu() && SemAcelerador(a->text()) == SemAcelerador(titulo)) return a->menu();
    return nullptr;
}


// A dialog the tests' services show as the program shows it, modal: the main window, left without a database
// meanwhile, does not take its activation as a return from another program while the dialog works.
void comoModal(QDialog& d) {
    d.hide();
    d.setWindowModality(Qt::ApplicationModal);
    d.show();
}

// The selection dialog that follows a backup or a restore: the database clicked in its list is opened, or none
// when no name is given.
std::function<void(QDialog&)> selecao(const QString& banco, bool& mostrada) {
    return RoteiroDe<TDlgSelecionarBancoDeDados>([banco, &mostrada](TDlgSelecionarBancoDeDados& s) {
        mostrada = true;
        if (banco.isEmpty()) {
            s.Controles().ActCancela->trigger();
            return;
        }
        clicaNaLinha(*s.Controles().ListaNomesBancosDeDados, banco);
        s.Controles().ActAbreBD->trigger();
    });
}

// A backup of "Ficha" (three records) in a folder of its own.
QString copiaDaFicha(InstalacaoDoKRQ& inst) {
    const QString copias = inst.pasta.raiz.path() + "/copias/";
    QDir().mkpath(copias);
    TGravadorMensagens silencio;
    std::unique_ptr<TEstrutBancoDeDados> e = inst.pasta.estrutura();
    TGravadorDeBackup backup(*e);
    EXPECT_EQ(backup.ExecutaBackup(QStringLiteral("Ficha"), copias, true), rbConcluido);
    return copias;
}

// The files of the data folder set aside by a restore.
QStringList copiasAnteriores(const Pasta& pasta) {
    return QDir(pasta.dados).entryList({QStringLiteral("*Cópia(*")}, QDir::Files);
}

} // namespace

// A backup closes the open database first, its record being typed stored so that the copy holds it, and offers
// the selection afterwards, chosen, backed up or cancelled.
TEST(CopiasNaJanela, BackupFechaOBancoEOfereceASelecao) {
    for (bool grava : {true, false}) {
        SCOPED_TRACE(grava ? "gravada" : "cancelada");
        JanelaNaFicha w;
        const QString copias = w.inst.pasta.raiz.path() + "/copias/";
        QDir().mkpath(copias);
        IniBancosDeDados->WriteString(SecaoDiretorios, ChaveDiretorioBackup, copias);
        bool abertoNoDialogo = true, selecaoMostrada = false;
        w.g.Roteiros << RoteiroDe<TDlgGravaBackupDados>([&](TDlgGravaBackupDados& d) {
            comoModal(d);
            abertoNoDialogo = w.j->TabelaAberta();
            EXPECT_EQ(w.j->Controles().LNomebancoDeDados->text(), NenhumBancoDeDados);
            clicaNaLinha(*d.Controles().LBancosdeDados, QStringLiteral("Ficha"));
            QTest::mouseClick(grava ? d.Controles().BtnGravar : d.Controles().BtnCancelar, Qt::LeftButton);
        });
        w.g.Roteiros << selecao(grava ? QStringLiteral("Ficha") : QString(), selecaoMostrada);
        Executa(*w.j, tComandoKRQ::ActGravarBackup);
        EXPECT_FALSE(abertoNoDialogo);
        EXPECT_TRUE(selecaoMostrada);
        EXPECT_EQ(w.j->TabelaAberta(), grava);
        EXPECT_EQ(w.j->Controles().LNomebancoDeDados->text(), grava ? QStringLiteral("Ficha") : NenhumBancoDeDados);
        if (grava) {
            EXPECT_EQ(w.registros(), 3);
        }
        EXPECT_EQ(QDir(copias).entryList(QDir::Files).size(), grava ? 1 : 0);
    }
}

// A restore closes the open database before its dialog, whatever the user then does, and offers the selection
// afterwards: restored over, the database chosen shows the backup's records; refused, its own.
TEST(CopiasNaJanela, RestauracaoFechaOBancoEOfereceASelecao) {
    for (int resposta : {mrYes, mrNo}) {
        SCOPED_TRACE(resposta == mrYes ? "sobre o banco" : "recusada");
        InstalacaoDoKRQ antes(3);
        const QString copias = copiaDaFicha(antes);
        antes.pasta.gravaRegistros(2); // five records now; the backup holds three
        TGravadorJanelas g{{}, resposta};
        TContextoDoKRQ contexto;
        TFormKRQ j(contexto, {QStringLiteral("Ficha"), MarcaDeReinicioProcessador});
        j.FormActivate();
        ASSERT_TRUE(j.TabelaAberta());
        ASSERT_EQ(j.Controles().GridDados->model()->rowCount(), 5);
        IniBancosDeDados->WriteString(SecaoDiretorios, ChaveDiretorioBackup, copias);
        bool abertoAoEscolher = true, selecaoMostrada = false;
        g.Roteiros << RoteiroDe<TDLGRestauraBackup>([&](TDLGRestauraBackup& d) {
            comoModal(d);
            abertoAoEscolher = j.TabelaAberta();
            clicaNaLinha(*d.Controles().LBancosdeDados, QStringLiteral("Ficha"));
            QTest::mouseClick(d.Controles().BtnRestaurar, Qt::LeftButton);
            if (d.isVisible()) QTest::mouseClick(d.Controles().BtnCancelar, Qt::LeftButton);
        });
        g.Roteiros << selecao(QStringLiteral("Ficha"), selecaoMostrada);
        Executa(j, tComandoKRQ::ActRestauraBackup);
        EXPECT_FALSE(abertoAoEscolher);
        EXPECT_TRUE(selecaoMostrada);
        ASSERT_TRUE(j.TabelaAberta());
        EXPECT_EQ(j.Controles().LNomebancoDeDados->text(), QStringLiteral("Ficha"));
        EXPECT_EQ(j.Controles().GridDados->model()->rowCount(), resposta == mrYes ? 3 : 5)
            << g.Textos().join(QStringLiteral(" | ")).toStdString();
    }
}

// Two windows: one shows "Ficha", whose opening the other is refused; the other's restore of a backup of Ficha,
// answered yes, is refused as well and writes nothing, so the first window's next edit keeps every record it shows
// and no restored record is lost without a word.
TEST(CopiasNaJanela, RestauracaoRecusadaEnquantoOutraJanelaUsaOBanco) {
    InstalacaoDoKRQ inst(3);
    const QString copias = copiaDaFicha(inst);
    inst.pasta.gravaRegistros(2); // five records now; the backup holds three
    TGravadorJanelas g{{}, mrYes};
    TContextoDoKRQ contextoA, contextoB;
    TFormKRQ a(contextoA, {QStringLiteral("Ficha"), MarcaDeReinicioProcessador});
    a.resize(1000, 700);
    a.show();
    a.FormActivate();
    ASSERT_TRUE(a.TabelaAberta());
    TFormKRQ b(contextoB, {});
    AbrePelaSelecao(b, g, QStringLiteral("Ficha"));
    ASSERT_FALSE(b.TabelaAberta());
    IniBancosDeDados->WriteString(SecaoDiretorios, ChaveDiretorioBackup, copias);
    ASSERT_TRUE(
        g.Textos().last().contains(QStringLiteral("outro programa ou usuário está usando este banco de dados")));

    bool selecaoMostrada = false;
    int resultado = -1;
    g.Roteiros << RoteiroDe<TDLGRestauraBackup>([&](TDLGRestauraBackup& d) {
        comoModal(d);
        clicaNaLinha(*d.Controles().LBancosdeDados, QStringLiteral("Ficha"));
        QTest::mouseClick(d.Controles().BtnRestaurar, Qt::LeftButton);
        resultado = d.result();
    });
    g.Roteiros << selecao(QString(), selecaoMostrada);
    const int mensagens = g.Textos().size();
    Executa(b, tComandoKRQ::ActRestauraBackup);
    const QStringList ditas = g.Textos().mid(mensagens);
    ASSERT_FALSE(ditas.isEmpty());
    EXPECT_TRUE(ditas.last().startsWith(
        QStringLiteral("Ocorreu um erro durante a restauração da cópia de segurança de [Ficha]")))
        << ditas.join(QStringLiteral(" | ")).toStdString();
    EXPECT_FALSE(ditas.join(QLatin1Char('|')).contains(QStringLiteral("restaurada com sucesso")));
    EXPECT_EQ(resultado, 3); // abort
    EXPECT_TRUE(selecaoMostrada);
    EXPECT_EQ(copiasAnteriores(inst.pasta), QStringList{});

    // The first window's edit of its first record, typed into the cell and entered, goes to the table that still
    // holds its five records.
    a.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&a));
    TDBPlanilha& grade = *a.Controles().GridDados;
    const QModelIndex celula = grade.model()->index(0, grade.Dados().IndiceDoCampo(QStringLiteral("ALFA0000")));
    const QPoint centro = grade.visualRect(celula).center();
    QTest::mouseClick(grade.viewport(), Qt::LeftButton, {}, centro);
    QTest::mouseDClick(grade.viewport(), Qt::LeftButton, {}, centro);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Rua editada"));
    QTest::keyClick(editor, Qt::Key_Return);
    Executa(a, tComandoKRQ::ActFecharBandoDeDados);
    const auto gravados = inst.pasta.gravados("ALFA0000");
    EXPECT_EQ(gravados.size(), 5u);
    EXPECT_EQ(gravados.begin()->second, QStringLiteral("Rua editada"));
}

// The caption the platform shows is the window's own: no application name is set for it to append.
TEST(JanelaSemNomeAcrescentado, NomeDoAplicativoNaoEntraNaLegenda) {
    const QString nome = QCoreApplication::applicationName();
    NomeiaAplicacaoKRQ();
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("K.R.Q. Vivo"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    QCoreApplication::setApplicationName(nome);
}

// No command gives the read-only switch an effect: it stays disabled, ticked, with the ticked picture, and the
// report page hides it with the record commands.
TEST(CopiasNaJanela, SomenteLeituraMarcadoEDesabilitado) {
    JanelaNaFicha w;
    QAction* a = AcaoDoComando(*w.j, tComandoKRQ::ActReadonly);
    w.j->ActionListMainBDUpdate();
    EXPECT_TRUE(a->isChecked());
    EXPECT_FALSE(a->isEnabled());
    EXPECT_TRUE(a->isVisible());
    EXPECT_FALSE(a->icon().isNull());
    MostraPagina(*w.j, w.j->Controles().TabRelatorio);
    w.j->ActionListMainBDUpdate();
    EXPECT_FALSE(a->isVisible());
    EXPECT_TRUE(a->isChecked());
}

// On the report page Ctrl+C copies the report's selection (the notice at the editor's centre), and so does the
// menu's "Copiar".
TEST(RelatorioNaJanela, CopiarRecortarEColarNoRelatorio) {
    JanelaNaFicha w;
    TFormKRQ& j = *w.j;
    MostraPagina(j, j.Controles().TabRelatorio);
    EditorRico* r = j.Controles().AbaRelatorio->Controles().WPReport;
    j.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
    r->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return r->hasFocus(); }, 5000));
    const QString tudo = r->document()->toPlainText();
    ASSERT_TRUE(tudo.contains(QStringLiteral("Rua 1")));
    // "Rua 1" selected as a user would with the keyboard's selection keys.
    QTextCursor c = r->document()->find(QStringLiteral("Rua 1"));
    ASSERT_FALSE(c.isNull());
    r->setTextCursor(c);
    // The idle cycle enables the copy once the report has a selection.
    ASSERT_TRUE(QTest::qWaitFor([&] { return AcaoDoComando(j, tComandoKRQ::ActCopiar)->isEnabled(); }, 5000));

    QGuiApplication::clipboard()->clear();
    QTest::keyClick(r, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Rua 1"));
    tPopMsgDialog& aviso = PopMsgDialog();
    ASSERT_TRUE(aviso.Menu()->isVisible());
    EXPECT_TRUE(aviso.Item.Hint.contains(QStringLiteral("Copiado!")));
    EXPECT_EQ(aviso.Menu()->pos(), r->mapToGlobal(r->rect().center()));
    aviso.Menu()->hide();

    QGuiApplication::clipboard()->clear();
    j.ActionListMainBDUpdate();
    QMenu* editar = menuDaBarra(j, QStringLiteral("    Editar    "));
    ASSERT_TRUE(editar);
    clicaNoItem(editar, AcaoDoComando(j, tComandoKRQ::ActCopiar));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Rua 1"));
    aviso.Menu()->hide();

    // Cutting and pasting are not commands of this page: their keys, like typing, leave the report as it is.
    j.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
    r->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return r->hasFocus(); }, 5000));
    QGuiApplication::clipboard()->setText(QStringLiteral("Colado aqui"));
    for (Qt::Key k : {Qt::Key_X, Qt::Key_V}) QTest::keyClick(r, k, Qt::ControlModifier);
    EXPECT_EQ(r->document()->toPlainText(), tudo);
    // Typing still changes nothing.
    const QString depois = r->document()->toPlainText();
    QTest::keyClicks(r, QStringLiteral("xyz"));
    EXPECT_EQ(r->document()->toPlainText(), depois);
}

// A header typed in the report configuration (F11 on the report page) is in the report once the user confirms.
TEST(RelatorioNaJanela, CabecalhoDaConfiguracaoEntraNoRelatorio) {
    JanelaNaFicha w;
    TFormKRQ& j = *w.j;
    // The report writers of the records and the report configuration, as the processor's main installs them.
    TLigacoesDaJanelaKRQ ligacoes(j);
    MostraPagina(j, j.Controles().TabRelatorio);
    const DocumentoRico& doc = j.Controles().AbaRelatorio->Documento();
    ASSERT_FALSE(doc.cabecalho()->toPlainText().contains(QStringLiteral("Avaliacoes Zeta Ltda")));
    // The configuration form, by its controls' names: its header is unknown to this window's headers.
    w.g.Roteiros << [&](QDialog& f) {
        auto* cab = f.findChild<EditorRico*>(QStringLiteral("WPCabecalho"));
        ASSERT_TRUE(cab);
        for (QTabWidget* paginas : f.findChildren<QTabWidget*>())
            for (int i = 0; i < paginas->count(); ++i)
                if (paginas->widget(i)->isAncestorOf(cab)) MostraPagina(*paginas, i);
        ASSERT_TRUE(cab->isVisible());
        QTest::mouseClick(cab->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QTest::keyClick(cab, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(cab, QStringLiteral(" Avaliacoes Zeta Ltda"));
        QPushButton* confirma = nullptr;
        for (QPushButton* b : f.findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Confirmar")) confirma = b;
        ASSERT_TRUE(confirma);
        QTest::mouseClick(confirma, Qt::LeftButton);
    };
    j.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
    EditorRico* r = j.Controles().AbaRelatorio->Controles().WPReport;
    r->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return r->hasFocus(); }, 5000));
    QTest::keyClick(r, Qt::Key_F11);
    EXPECT_EQ(w.g.JanelasModais, 1);
    EXPECT_TRUE(doc.cabecalho()->toPlainText().contains(QStringLiteral("Avaliacoes Zeta Ltda")))
        << doc.cabecalho()->toPlainText().toStdString();
    EXPECT_TRUE(j.RelatorioEmDia());
}

// A sort that runs longer than the wait shows "Aguarde. Ordenando..." until it ends; a quick one shows nothing.
TEST(CopiasNaJanela, OrdenacaoLongaMostraAguarde) {
    JanelaNaFicha w;
    TFormKRQ& j = *w.j;
    Executa(j, tComandoKRQ::ActOrdenaSimplesDecrescente);
    EXPECT_FALSE(w.g.ProgressosIniciados.contains(QStringLiteral("Aguarde. Ordenando...")));
    // Here every sort counts as long.
    j.Visao().DefineEsperaDoAviso(0);
    for (tComandoKRQ comando : {tComandoKRQ::ActOrdenaSimplesCrescente, tComandoKRQ::ActOrdenaChavePrimaria}) {
        SCOPED_TRACE(NomeDoComando(comando).toStdString());
        const qsizetype antes = w.g.ProgressosIniciados.size();
        const int fechados = w.g.ProgressosFinalizados;
        Executa(j, comando);
        ASSERT_EQ(w.g.ProgressosIniciados.size(), antes + 1);
        EXPECT_EQ(w.g.ProgressosIniciados.last(), QStringLiteral("Aguarde. Ordenando..."));
        EXPECT_EQ(w.g.ProgressosFinalizados, fechados + 1);
    }
}

namespace {

// A paint device that keeps each text it is given to draw, with its font and place: what a panel shows.
class TTextosDesenhados : public QPaintDevice {
public:
    struct Texto {
        QString texto;
        QFont fonte;
        QPointF base;
    };
    QList<Texto> textos;
    QPaintEngine* paintEngine() const override { return &motor_; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth: return 2000;
        case PdmHeight: return 200;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 1;
        }
    }

private:
    class Motor : public QPaintEngine {
    public:
        explicit Motor(TTextosDesenhados* d) : d_(d) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawTextItem(const QPointF& p, const QTextItem& t) override { d_->textos.append({t.text(), t.font(), p}); }
        Type type() const override { return User; }

    private:
        TTextosDesenhados* d_;
    };
    mutable Motor motor_{this};
};

} // namespace

// A hint wider than the status bar's panel is drawn whole inside the panel, not cut at its edge.
TEST(CopiasNaJanela, DicaLongaInteiraNaBarraDeStatus) {
    JanelaNaFicha w;
    TStatusBar* barra = w.j->Controles().StatusBar;
    for (int largura : {340, 230}) {
        for (const QString& dica : {QStringLiteral("Ordenar dados de forma crescente segundo campo atual"),
                                    QStringLiteral("Mostrar todos os  registros (as linhas) do banco de dados")}) {
            SCOPED_TRACE(testing::Message() << largura << " " << dica.toStdString());
            barra->DefineLarguraDoPainel(0, largura);
            barra->DefineTextoDoPainel(0, dica);
            const QRect r = barra->RetanguloDoPainel(0);
            TTextosDesenhados folha;
            {
                QPainter p(&folha);
                p.setFont(barra->font());
                barra->OnDrawPanel()(barra, 0, p, r);
            }
            ASSERT_FALSE(folha.textos.isEmpty());
            QStringList partes;
            for (const auto& t : folha.textos) {
                const QFontMetricsF m(t.fonte);
                EXPECT_GE(t.base.x(), r.left());
                EXPECT_LE(t.base.x() + m.horizontalAdvance(t.texto), r.right() + 1) << t.texto.toStdString();
                EXPECT_GE(t.base.y() - m.ascent(), r.top() - 1);
                EXPECT_LE(t.base.y() + m.descent(), r.bottom() + 2);
                partes << t.texto.simplified();
            }
            EXPECT_EQ(partes.join(' ').simplified(), dica.simplified());
        }
    }
}

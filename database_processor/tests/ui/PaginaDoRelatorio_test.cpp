// The report page of the processor's window as a user meets it: another database opened, a record edited, the
// records sorted or filtered, and the page (or the print command) gives the report of what the grid holds now;
// the report asked in one style is written once, in one piece; its table rows stay whole on a page and its pages
// are the printed ones at every zoom; the page box goes to the page typed and follows the page shown.
#include "../core/BancoDeTeste.h"
#include "../core/CasasDeTeste.h"
#include "base/core/MarcasDeReinicio.h"
#include "base/ui/BarraDeStatus.h"
#include "base/ui/Edits.h"
#include "base/ui/ServicosJanelas.h"
#include "database_model/ui/ZQSelecionaBancoDeDados.h"
#include "database_processor/core/ContextoDoKRQ.h"
#include "database_processor/core/EdicaoDeRegistros.h"
#include "database_processor/core/RegrasDoKRQ.h"
#include "database_processor/tests/ui/DocumentoDeTeste.h"
#include "database_processor/tests/ui/JanelaNaFicha.h"
#include "database_processor/ui/AbaDeRelatorio.h"
#include "database_processor/ui/TFormKRQ.h"
#include "database_processor/tests/ui/ComandosNaJanela.h"
#include "database_processor/ui/Vz_ord.h"
#include "platform/richtext/DocumentoRico.h"
#include "platform/richtext/Paginacao.h"
#include "platform/richtext/ui/EditorRico.h"
#include "report/core/LayoutRelatorioBD.h"
#include "tests/tools/ImprimeQt.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPrinter>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QElapsedTimer>
#include <functional>

using namespace krqteste;

namespace {

// A second database beside "Ficha": the same structure, its own table of n records ("Outra 0", ...).
void registraOutroBanco(Pasta& p, const QString& nome, int n) {
    QFile::copy(p.dados + "FICHA.TAB", p.dados + "OUTRO.TAB");
    T_DBF t;
    QString erro;
    ASSERT_TRUE(t.CriaTabela(p.dados + "OUTRO.DB", ColunasDosCampos(p.Campos), &erro)) << erro.toStdString();
    TTabelaParadox tab;
    ASSERT_TRUE(tab.Abre(p.dados + "OUTRO.DB", TModoDeAbertura::Exclusivo, &erro, &IndiceDaSelecao));
    for (int i = 0; i < n; ++i) {
        TRegistroParadox r(tab.Campos().size());
        r[1] = true;
        r[size_t(tab.IndiceDoCampo("ALFA0000"))] = QStringLiteral("Outra %1").arg(i);
        ASSERT_TRUE(tab.Insere(r, &erro)) << erro.toStdString();
    }
    ASSERT_TRUE(tab.Grava(&erro)) << erro.toStdString();
    ASSERT_TRUE(RegistraNoRegistro(*p.registro, nome, "OUTRO.DB"));
}

struct Janela : JanelaNaFicha {
    using JanelaNaFicha::JanelaNaFicha;
    TAbaDeRelatorio& aba() { return *j->Controles().AbaRelatorio; }
    EditorRico& editor() { return *aba().Controles().WPReport; }
    QTextDocument& corpo() { return *aba().Documento().corpo(); }
    QString textoDoRelatorio() { return corpo().toPlainText(); }
    // The records of the report's first table, titles left out, as the first text column shows them.
    QString enderecos() {
        QStringList r;
        const QList<QTextTable*> tabelas = TabelasDe(aba().Documento());
        if (tabelas.isEmpty()) return QString();
        QTextTable* t = tabelas.first();
        int coluna = -1;
        for (int c = 0; c < t->columns(); ++c)
            if (TextoDe(t, 0, c) == QStringLiteral("Endereço")) coluna = c;
        for (int l = 1; coluna >= 0 && l < t->rows(); ++l) r << TextoDe(t, l, coluna);
        return r.join(QLatin1Char('|'));
    }
};

} // namespace

// Another database opened from the grid page: the report page then shows that database, not the last one's
// report.
TEST(PaginaDoRelatorio, OutroBancoTemOSeuRelatorio) {
    Janela w(3, [](Pasta& p) { registraOutroBanco(p, QStringLiteral("Outro"), 5); });
    w.pagina(pgRelatorio);
    w.aba().DefineModo(VistaTabela);
    EXPECT_TRUE(w.textoDoRelatorio().contains(QStringLiteral("Banco de dados: Ficha")));
    EXPECT_EQ(w.enderecos(), "Rua 0|Rua 1|Rua 2");

    w.pagina(pgPlanilha);
    w.abre(QStringLiteral("Outro"));
    w.pagina(pgRelatorio);
    EXPECT_TRUE(w.textoDoRelatorio().contains(QStringLiteral("Banco de dados: Outro")))
        << w.textoDoRelatorio().left(200).toStdString();
    EXPECT_EQ(w.enderecos(), "Outra 0|Outra 1|Outra 2|Outra 3|Outra 4");
    EXPECT_TRUE(w.j->RelatorioEmDia());
}

// What the grid holds changed on its page (a value stored, the order, the filter, the database closed and opened
// again): the print command asked at once, before the window is idle, prints the report of the grid as it is now.
TEST(PaginaDoRelatorio, ImpressaoLogoAposUmaMudancaImprimeOQueAGradeMostra) {
    struct Caso {
        const char* nome;
        std::function<void(Janela&)> muda;
        const char* esperado;
    };
    const Caso casos[] = {
        {"valor gravado",
         [](Janela& w) {
             ASSERT_TRUE(LocalizaNumero(w.j->Dados(), 2));
             ASSERT_TRUE(w.j->Dados().DefineTexto(QStringLiteral("ALFA0000"), QStringLiteral("Rua nova")));
             QString erro;
             ASSERT_TRUE(w.j->Dados().Grava(&erro)) << erro.toStdString();
         },
         "Rua 0|Rua nova|Rua 2"},
        {"ordem",
         [](Janela& w) {
             w.g.Roteiros << RoteiroDe<TDlgOrdenabancoDeDados>([](TDlgOrdenabancoDeDados& d) {
                 d.Dados().Adiciona(QStringLiteral("Endereço"), MarcaDecrescente);
                 d.done(QDialog::Accepted);
             });
             Executa(*w.j, tComandoKRQ::ActOrdenaDados);
         },
         "Rua 2|Rua 1|Rua 0"},
        {"registro oculto",
         [](Janela& w) {
             ASSERT_TRUE(LocalizaNumero(w.j->Dados(), 1));
             Executa(*w.j, tComandoKRQ::ActOcultaRegistro);
         },
         "Rua 1|Rua 2"},
        {"banco fechado e aberto",
         [](Janela& w) {
             Executa(*w.j, tComandoKRQ::ActFecharBandoDeDados);
             TTabelaParadox t;
             QString erro;
             ASSERT_TRUE(t.Abre(w.inst.pasta.dados + "FICHA.DB", TModoDeAbertura::Exclusivo, &erro));
             TRegistroParadox r(t.Campos().size());
             r[1] = true;
             r[size_t(t.IndiceDoCampo("ALFA0000"))] = QStringLiteral("Rua 3");
             ASSERT_TRUE(t.Insere(r, &erro));
             ASSERT_TRUE(t.Grava(&erro));
             t.Fecha();
             w.abre(QStringLiteral("Ficha"));
         },
         "Rua 0|Rua 1|Rua 2|Rua 3"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Janela w;
        w.pagina(pgRelatorio);
        w.aba().DefineModo(VistaTabela);
        ASSERT_EQ(w.enderecos(), "Rua 0|Rua 1|Rua 2");
        w.pagina(pgPlanilha);
        c.muda(w);
        // The print dialog is cancelled: what counts is the report it was offered.
        // The report's own print command, which no control gives away from its page (showing the page writes
        // the report first): what it guards is that the print never goes out stale.
        w.j->Acao(tComandoKRQ::ActImprimeRelatorio)->trigger();
        EXPECT_EQ(w.enderecos(), QString::fromUtf8(c.esperado));
    }
}

// "Visualizar relatório de tabela de dados" writes the table report once (no card report first), and a report
// reaches the page's document in one piece rather than table by table or card by card.
TEST(PaginaDoRelatorio, RelatorioEscritoUmaVezDeUmaSoVez) {
    Janela w(12);
    int mudancas = 0;
    QObject::connect(&w.corpo(), &QTextDocument::contentsChange, [&](int, int, int) { ++mudancas; });
    w.g.ProgressosIniciados.clear();
    Executa(*w.j, tComandoKRQ::ItemVisualizarRelTabelas);
    w.ocioso();
    EXPECT_EQ(w.g.ProgressosIniciados, QStringList({QStringLiteral("Gerando relatório tipo planilha  ...")}));
    EXPECT_EQ(w.enderecos().count(QLatin1Char('|')), 11);
    EXPECT_LE(mudancas, 3);

    mudancas = 0;
    QTabBar* modos = w.aba().Controles().TabControlModoRelatorio;
    QTest::mouseClick(modos, Qt::LeftButton, {}, modos->tabRect(VistaFichas).center());
    w.ocioso();
    EXPECT_EQ(w.g.ProgressosIniciados.last(),
              QStringLiteral("Gerando relatório de fichas com os dados selecionados ..."));
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(w.textoDoRelatorio().contains(QStringLiteral("Rua %1\n").arg(i))) << i;
    EXPECT_LE(mudancas, 3);
}

namespace {

// Records of varied heights: every fifth one has a note of three lines.
void gravaRegistrosVariados(Pasta& p, int n) {
    TTabelaParadox tab;
    QString erro;
    ASSERT_TRUE(tab.Abre(p.dados + "FICHA.DB", TModoDeAbertura::Exclusivo, &erro, &IndiceDaSelecao));
    for (int i = 0; i < n; ++i) {
        TRegistroParadox r(tab.Campos().size());
        r[1] = true;
        r[size_t(tab.IndiceDoCampo("ALFA0000"))] = QStringLiteral("Rua %1").arg(i);
        r[size_t(tab.IndiceDoCampo("MEMO0005"))] =
            i % 5 == 0 ? QStringLiteral("linha 1\r\nlinha 2\r\nlinha 3") : QStringLiteral("nota %1").arg(i);
        r[size_t(tab.IndiceDoCampo("INTG0001"))] = i;
        ASSERT_TRUE(tab.Insere(r, &erro)) << erro.toStdString();
    }
    ASSERT_TRUE(tab.Grava(&erro)) << erro.toStdString();
}

// The rows of the report's tables whose lines do not all stand on one page of the editor's layout.
int linhasPartidas(const EditorRico& e) {
    const QTextDocument* d = e.document();
    const double altura = e.alturaDaPaginaNaTela();
    int partidas = 0;
    for (QTextFrame* f : d->rootFrame()->childFrames()) {
        auto* t = qobject_cast<QTextTable*>(f);
        if (!t) continue;
        for (int l = 0; l < t->rows(); ++l) {
            int primeira = INT_MAX, ultima = -1;
            for (int c = 0; c < t->columns(); ++c) {
                const QTextTableCell cel = t->cellAt(l, c);
                for (QTextBlock b = cel.firstCursorPosition().block();
                     b.isValid() && b.position() <= cel.lastCursorPosition().position(); b = b.next()) {
                    const QTextLayout* layout = b.layout();
                    const double topo = d->documentLayout()->blockBoundingRect(b).top();
                    for (int k = 0; k < layout->lineCount(); ++k) {
                        const QTextLine linha = layout->lineAt(k);
                        const int pagina = int((topo + linha.y() + linha.height() / 2) / altura);
                        primeira = std::min(primeira, pagina);
                        ultima = std::max(ultima, pagina);
                    }
                }
            }
            if (ultima > primeira) ++partidas;
        }
    }
    return partidas;
}

} // namespace

// The table report keeps each row on one page, and its pages are the printed ones at every zoom.
TEST(PaginaDoRelatorio, LinhasInteirasEAsPaginasDoPapelEmTodoZoom) {
    Janela w(0, [](Pasta& p) { gravaRegistrosVariados(p, 260); });
    w.pagina(pgRelatorio);
    w.aba().DefineModo(VistaTabela);
    w.ocioso();
    QTemporaryDir pasta;
    QPrinter pdf;
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(pasta.filePath(QStringLiteral("relatorio.pdf")));
    const int impressas = w.aba().ImprimeEm(pdf);
    ASSERT_GT(impressas, 3);
    for (int zoom : {50, 75, 100, 121, 150}) {
        SCOPED_TRACE(zoom);
        w.aba().DefineZoom(zoom);
        w.ocioso();
        EXPECT_EQ(w.editor().numeroDePaginas(), impressas);
        EXPECT_EQ(linhasPartidas(w.editor()), 0);
    }
}

// Enter in the page box goes to the page typed; paging down the report with its keys shows the page reached in the
// box and in the status bar.
TEST(PaginaDoRelatorio, CaixaDaPaginaVaiParaAPaginaESegueAPaginaMostrada) {
    Janela w(0, [](Pasta& p) { gravaRegistrosVariados(p, 200); });
    w.pagina(pgRelatorio);
    w.aba().DefineModo(VistaTabela);
    w.ocioso();
    const int paginas = w.editor().numeroDePaginas();
    ASSERT_GE(paginas, 4);
    // The sheet (from 1) that holds the insertion point, from where the layout put its paragraph.
    auto paginaDoCursor = [&] {
        const QTextBlock b = w.editor().textCursor().block();
        return int(w.corpo().documentLayout()->blockBoundingRect(b).top() / w.editor().alturaDaPaginaNaTela()) + 1;
    };
    TEditInteiro* caixa = w.j->Controles().EditINumControle;
    QTest::mouseClick(caixa, Qt::LeftButton);
    caixa->selectAll();
    QTest::keyClicks(caixa, QStringLiteral("3"));
    QTest::keyClick(caixa, Qt::Key_Return);
    w.ocioso();
    EXPECT_EQ(paginaDoCursor(), 3);
    EXPECT_EQ(w.editor().paginaNaTela() + 1, 3);

    QTest::mouseClick(w.editor().viewport(), Qt::LeftButton, {}, QPoint(40, 40));
    w.aba().VaiParaPagina(1);
    w.ocioso();
    ASSERT_EQ(caixa->text(), QStringLiteral("1"));
    for (int i = 0; i < 20 && paginaDoCursor() < 2; ++i) QTest::keyClick(&w.editor(), Qt::Key_PageDown);
    ASSERT_EQ(paginaDoCursor(), 2);
    w.ocioso();
    EXPECT_EQ(caixa->text(), QStringLiteral("2"));
    EXPECT_EQ(w.j->Controles().StatusBar->TextoDoPainel(1), QStringLiteral("Página 2 de %1").arg(paginas));
}

// The progress of writing the report is full only once the report stands in the page, its first page laid out for
// display: breaking it into pages, putting it into the page's document and laying its first page out there take as
// long as writing it, and a bar left full meanwhile looks hung.
TEST(PaginaDoRelatorio, ProgressoCheioSoComORelatorioNaPagina) {
    Janela w(40);
    struct GravadorDoProgresso : TGravadorJanelas {
        std::function<bool()> relatorioNaPagina;
        qint64 cheioAntes = 0, finalizadosCheios = 0;
        void AtualizaProgresso(qint64 Posicao) override {
            TGravadorJanelas::AtualizaProgresso(Posicao);
            if (Posicao >= MaximoDoProgresso && !relatorioNaPagina()) ++cheioAntes;
        }
        void FinalizaProgresso() override {
            if (PosicaoDoProgresso >= MaximoDoProgresso) ++finalizadosCheios;
            TGravadorJanelas::FinalizaProgresso();
        }
    } g;
    g.relatorioNaPagina = [&] {
        const QList<QTextTable*> tabelas = TabelasDe(w.aba().Documento());
        const QTextLayout* primeira =
            tabelas.isEmpty() ? nullptr : tabelas.first()->lastCursorPosition().block().layout();
        return w.textoDoRelatorio().contains(QStringLiteral("Rua")) && primeira && primeira->lineCount() > 0;
    };
    for (const tComandoKRQ comando : {tComandoKRQ::ItemVisualizarRelFichas, tComandoKRQ::ItemVisualizarRelTabelas}) {
        SCOPED_TRACE(int(comando));
        g.cheioAntes = g.finalizadosCheios = 0;
        const int finalizados = g.ProgressosFinalizados;
        Executa(*w.j, comando);
        w.ocioso();
        ASSERT_EQ(g.ProgressosFinalizados, finalizados + 1);
        EXPECT_EQ(g.cheioAntes, 0);
        EXPECT_EQ(g.finalizadosCheios, 1);
    }
}

// The status bar reads the report's first page as soon as the report stands in the page, in both views, after the
// page's own refresh and after an edit. The window's idle passes run while the progress lets events through (here at
// each step of the last third, where the report written is laid out for display): with the insertion point at the end
// of what was written they read "Página N de N", and laid the whole report out at once to find that page while the
// bar stood still.
TEST(PaginaDoRelatorio, StatusNaPrimeiraPaginaAssimQueORelatorioAparece) {
    Janela w(0, [](Pasta& p) { gravaRegistrosVariados(p, 120); });
    struct GravadorDoStatus : TGravadorJanelas {
        std::function<void()> exibindo;
        void AtualizaProgresso(qint64 Posicao) override {
            TGravadorJanelas::AtualizaProgresso(Posicao);
            if (exibindo && MaximoDoProgresso > 0 && 3 * Posicao >= 2 * MaximoDoProgresso) exibindo();
        }
    } g;
    const auto status = [&] { return w.j->Controles().StatusBar->TextoDoPainel(1); };
    QStringList lidos;
    bool dispostoDeUmaVez = false;
    g.exibindo = [&] {
        w.j->ActionListMainBDUpdate();
        // The first pass comes before any step of the display layout: the report's end is not laid out yet.
        if (lidos.isEmpty()) {
            const QTextLayout* fim = w.corpo().lastBlock().layout();
            dispostoDeUmaVez = fim && fim->lineCount() > 0;
        }
        lidos << status();
    };
    QTabBar* abas = w.c().PageControlPrincipal->tabBar();
    QTabBar* modos = w.aba().Controles().TabControlModoRelatorio;
    struct Caso {
        const char* nome;
        std::function<void()> faz;
    };
    const Caso casos[] = {
        {"fichas pelo menu", [&] { Executa(*w.j, tComandoKRQ::ItemVisualizarRelFichas); }},
        {"tabela pela aba do modo",
         [&] { QTest::mouseClick(modos, Qt::LeftButton, {}, modos->tabRect(VistaTabela).center()); }},
        {"reescrito", [&] { Executa(*w.j, tComandoKRQ::ActUpdaterelatorio); }},
        {"depois de uma edição",
         [&] {
             w.pagina(pgPlanilha);
             ASSERT_TRUE(LocalizaNumero(w.j->Dados(), 3));
             ASSERT_TRUE(w.j->Dados().DefineTexto(QStringLiteral("ALFA0000"), QStringLiteral("Rua nova")));
             QString erro;
             ASSERT_TRUE(w.j->Dados().Grava(&erro)) << erro.toStdString();
             w.ocioso();
             QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(pgRelatorio).center());
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        lidos.clear();
        c.faz();
        ASSERT_FALSE(lidos.isEmpty());
        ASSERT_GT(w.editor().numeroDePaginas(), 3);
        const QString primeira = QStringLiteral("Página 1 de %1").arg(w.editor().numeroDePaginas());
        lidos.removeDuplicates();
        EXPECT_EQ(lidos.join(QLatin1Char('|')).toStdString(), primeira.toStdString());
        EXPECT_FALSE(dispostoDeUmaVez);
        EXPECT_EQ(w.aba().PaginaDoCursor(), 1);
        w.ocioso();
        EXPECT_EQ(status().toStdString(), primeira.toStdString());
    }
    EXPECT_TRUE(w.textoDoRelatorio().contains(QStringLiteral("Rua nova")));
}

// Counting the pages written for the progress note lays out all that was written: on a busy machine a count may
// itself take the interval between two notes, and the next card then must not count again at once. The report's
// clock is the test's, moved by a whole interval while the first cards are written and again during the first count.
TEST(PaginaDoRelatorio, ContagemDePaginasLentaNaoSeRepeteACadaFicha) {
    Janela w(40);
    qint64 agora = 0;
    w.j->RelatorioDeRegistros().Relogio = [&agora] { return agora; };
    struct GravadorLento : TGravadorJanelas {
        qint64& agora;
        int contagens = 0;
        bool escritaLenta = true;
        explicit GravadorLento(qint64& Agora) : agora(Agora) {}
        void AtualizaProgresso(qint64 Posicao) override {
            TGravadorJanelas::AtualizaProgresso(Posicao);
            // The first cards written slowly: the next one gives the first note.
            if (escritaLenta && Posicao > 0) {
                escritaLenta = false;
                agora += IntervaloDasNotasDeFichasMs + 100;
            }
        }
        void InformaProgresso(const QString& Texto) override {
            TGravadorJanelas::InformaProgresso(Texto);
            if (Texto.contains(QStringLiteral("fichas impressas")) && ++contagens == 1)
                agora += IntervaloDasNotasDeFichasMs + 100;
        }
    } g(agora);
    Executa(*w.j, tComandoKRQ::ItemVisualizarRelFichas);
    w.ocioso();
    EXPECT_EQ(g.contagens, 1);

    // The count measures a copy: the report it was made in is paged as one written without any count.
    const auto paginacao = [&] {
        QStringList r{QString::number(w.editor().numeroDePaginas())};
        for (QTextTable* t : TabelasDe(w.aba().Documento()))
            r << QStringLiteral("%1%2").arg(t->rows()).arg(
                t->format().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore ? "+" : "");
        return r.join(QLatin1Char(' '));
    };
    const QString comContagem = paginacao();
    Executa(*w.j, tComandoKRQ::ItemVisualizarRelTabelas);
    w.ocioso();
    Executa(*w.j, tComandoKRQ::ItemVisualizarRelFichas);
    w.ocioso();
    ASSERT_EQ(g.contagens, 1);
    EXPECT_EQ(paginacao(), comContagem);
    EXPECT_GT(comContagem.count(QLatin1Char('+')), 2);
}

// A report of many records in both views: the cards of the grown "Casas", then the table in place of that long
// report, as the user switches the view, each broken into its pages. How long they take is measured by the
// benchmarks of the report page.
TEST(PaginaDoRelatorio, RelatorioDeMuitosRegistrosNasDuasVistas) {
    Janela w(0, [](Pasta& p) { GravaCasasRepetidas(*p.registro, p.dados, 2017); });
    w.abre(QStringLiteral("Casas"));
    Executa(*w.j, tComandoKRQ::ItemVisualizarRelFichas);
    w.ocioso();
    EXPECT_GT(w.editor().numeroDePaginas(), 400);
    QTabBar* modos = w.aba().Controles().TabControlModoRelatorio;
    QTest::mouseClick(modos, Qt::LeftButton, {}, modos->tabRect(VistaTabela).center());
    w.ocioso();
    EXPECT_GT(w.editor().numeroDePaginas(), 80);
    EXPECT_LT(w.editor().numeroDePaginas(), 120);
}

// The reports of both views, the sheets of "Ficha" (every kind of panel) and the grown "Casas", measured in parts on
// worker threads as a long report is, give every piece, every wrapped line and the body's end of the whole measure to
// the last bit: the pages found either way are the same.
TEST(PaginaDoRelatorio, RelatoriosMedidosEmPartesComoInteiros) {
    struct Caso {
        const char* banco;
        int registros;
    };
    for (const Caso& caso : {Caso{"Ficha", 150}, Caso{"Casas", 300}}) {
        const bool casas = std::string(caso.banco) == "Casas";
        Janela w(casas ? 0 : caso.registros, [&](Pasta& p) {
            if (casas) GravaCasasRepetidas(*p.registro, p.dados, caso.registros);
        });
        if (casas) w.abre(QStringLiteral("Casas"));
        w.pagina(pgRelatorio);
        for (int vista : {VistaFichas, VistaTabela}) {
            SCOPED_TRACE(std::string(caso.banco) + (vista == VistaFichas ? " fichas" : " tabela"));
            w.aba().DefineModo(vista);
            w.ocioso();
            const double largura = w.aba().Documento().larguraDoCorpo();
            std::unique_ptr<QTextDocument> inteiro(w.corpo().clone()), emPartes(w.corpo().clone());
            const MedidaDoCorpo referencia = MedeOCorpo(*inteiro, largura, 1);
            const MedidaDoCorpo m = MedeOCorpo(*emPartes, largura, 4);
            EXPECT_GT(m.partes, 1);
            EXPECT_GT(referencia.pecas.size(), size_t(caso.registros));
            ASSERT_EQ(m.pecas.size(), referencia.pecas.size());
            for (size_t i = 0; i < m.pecas.size(); ++i)
                ASSERT_TRUE(m.pecas[i] == referencia.pecas[i])
                    << "peça " << i << ": " << m.pecas[i].topo << " / " << referencia.pecas[i].topo;
            EXPECT_TRUE(m.linhas == referencia.linhas);
            EXPECT_EQ(m.fim, referencia.fim);
        }
    }
}

namespace {

// A report of the grown "Casas" in cards, many pages long, just put on the page: the user waits only for the pages
// shown, and the rest is laid out while events run.
struct JanelaComRelatorioLongo : Janela {
    JanelaComRelatorioLongo() : Janela(0, [](Pasta& p) { GravaCasasRepetidas(*p.registro, p.dados, 400); }) {
        abre(QStringLiteral("Casas"));
        Executa(*j, tComandoKRQ::ItemVisualizarRelFichas);
    }
    bool fimDisposto() {
        const QTextLayout* fim = corpo().lastBlock().layout();
        return fim && fim->lineCount() > 0;
    }
    QString status() { return j->Controles().StatusBar->TextoDoPainel(1); }
};

} // namespace

// The report is on the page, its first page shown with the page count, while its last paragraph is not laid out yet;
// moving about page 1 with the keys and the mouse asks the layout only for what it shows, and the background then
// lays the report out to its end, the page count and the scroll bar's reach as they were from the start.
TEST(PaginaDoRelatorio, PrimeiraPaginaLogoORestoDispostoAoFundo) {
    JanelaComRelatorioLongo w;
    const int paginas = w.editor().numeroDePaginas();
    ASSERT_GT(paginas, 60);
    EXPECT_FALSE(w.fimDisposto());
    EXPECT_TRUE(DispondoAoFundo(w.corpo()));
    w.j->ActionListMainBDUpdate();
    EXPECT_EQ(w.status(), QStringLiteral("Página 1 de %1").arg(paginas));
    const int alcance = w.editor().verticalScrollBar()->maximum();
    EXPECT_GE(alcance, int((paginas - 1) * w.editor().alturaDaPaginaNaTela()));

    for (const int tecla : {Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Up}) QTest::keyClick(&w.editor(), Qt::Key(tecla));
    QTest::mouseClick(w.editor().viewport(), Qt::LeftButton, {}, QPoint(120, 200));
    w.j->ActionListMainBDUpdate();
    EXPECT_EQ(w.status(), QStringLiteral("Página 1 de %1").arg(paginas));
    EXPECT_FALSE(w.fimDisposto());

    QElapsedTimer relogio;
    relogio.start();
    while (DispondoAoFundo(w.corpo()) && relogio.elapsed() < 60000) QApplication::processEvents();
    EXPECT_TRUE(w.fimDisposto());
    EXPECT_EQ(w.editor().numeroDePaginas(), paginas);
    EXPECT_EQ(w.editor().verticalScrollBar()->maximum(), alcance);
}

// What needs the pages further down while the background lays the report out lays out what it needs: the page box
// goes to the last page, Ctrl+End to the end, a zoom keeps the page count; the other view replaces the report and is
// laid out to its end in turn; the database closed, or the window, leave nothing running behind.
TEST(PaginaDoRelatorio, ComandosEnquantoORestoEDispostoAoFundo) {
    struct Caso {
        const char* nome;
        std::function<void(JanelaComRelatorioLongo&, int)> acao;
    };
    const Caso casos[] = {
        {"última página pela caixa",
         [](JanelaComRelatorioLongo& w, int paginas) {
             DigitaNoNumeroDoRegistro(*w.j, QString::number(paginas));
             w.j->ActionListMainBDUpdate();
             EXPECT_EQ(w.status(), QStringLiteral("Página %1 de %1").arg(paginas));
         }},
        {"Ctrl+End",
         [](JanelaComRelatorioLongo& w, int paginas) {
             QTest::keyClick(&w.editor(), Qt::Key_End, Qt::ControlModifier);
             EXPECT_TRUE(w.fimDisposto());
             w.j->ActionListMainBDUpdate();
             EXPECT_EQ(w.status(), QStringLiteral("Página %1 de %1").arg(paginas));
         }},
        {"zoom",
         [](JanelaComRelatorioLongo& w, int paginas) {
             w.aba().DefineZoom(150);
             EXPECT_EQ(w.editor().numeroDePaginas(), paginas);
         }},
        {"outra vista",
         [](JanelaComRelatorioLongo& w, int paginas) {
             QTabBar* modos = w.aba().Controles().TabControlModoRelatorio;
             QTest::mouseClick(modos, Qt::LeftButton, {}, modos->tabRect(VistaTabela).center());
             EXPECT_FALSE(TabelasDe(w.aba().Documento()).isEmpty());
             EXPECT_LT(w.editor().numeroDePaginas(), paginas);
             EXPECT_TRUE(DispondoAoFundo(w.corpo()));
         }},
        {"banco fechado",
         [](JanelaComRelatorioLongo& w, int) {
             Executa(*w.j, tComandoKRQ::ActFecharBandoDeDados);
             EXPECT_FALSE(w.j->TabelaAberta());
         }},
        {"janela fechada", [](JanelaComRelatorioLongo& w, int) { w.j.reset(); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        JanelaComRelatorioLongo w;
        const int paginas = w.editor().numeroDePaginas();
        // A few slices of the background first.
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        ASSERT_TRUE(DispondoAoFundo(w.corpo()));
        caso.acao(w, paginas);
        QElapsedTimer relogio;
        relogio.start();
        while (w.j && DispondoAoFundo(w.corpo()) && relogio.elapsed() < 60000) QApplication::processEvents();
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        if (!w.j) continue;
        EXPECT_TRUE(w.fimDisposto());
        w.editor().grab();
    }
}

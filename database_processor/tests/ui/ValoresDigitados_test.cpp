// What the user types reaches its record as typed, whatever comes next: the record sheets shown after typing
// in the grid store only what is typed into them; a number the cell's editor shows with thousands points
// ("222.000") is stored whole by every command that stores it; a cancelled dialog stores nothing; the save
// button takes a cell being typed, and Ctrl+Z in it cancels the edit as the cancel command does.
#include "database_processor/tests/ui/ComandosNaJanela.h"
#include "JanelaDeSequencias.h"
#include "base/core/ArquivoDeTroca.h"
#include "database_processor/core/ArquivoOrvanBD.h"
#include "database_processor/core/FichasDoKRQ.h"
#include "database_processor/ui/ZQImprimeItem.h"
#include "database_processor/ui/ValorDigitado.h"
#include "database_processor/ui/ZQ_Filtrar_E_Localizar.h"
#include "platform/arquivos/Arquivos.h"

#include <QPushButton>
#include <QScrollArea>

using namespace krqteste;

namespace {

QLineEdit* editDaFicha(Janela& w, const char* campo) { return qobject_cast<QLineEdit*>(w.j->ControldoField(campo)); }

// The exchange file of the hand-over goes to a folder of the test's own.
struct PastaPrivada {
    QTemporaryDir pasta;
    PastaPrivada() { DefinePastaPrivadaDoUsuario(pasta.path()); }
    ~PastaPrivada() { DefinePastaPrivadaDoUsuario(QString()); }
};

// A file dialog given up.
std::function<void(QDialog&)> Desiste() {
    return RoteiroDe<QFileDialog>([](QFileDialog& d) { static_cast<QDialog&>(d).reject(); });
}

} // namespace

// The record sheets opened after typing in the grid show the current record, and what the focus lands on when
// the page shows is not typed: no record's first field is overwritten with what a sheet held before.
TEST(ValoresDigitados, FichasMostramORegistroAtualSemGravarOQueNaoFoiDigitado) {
    Janela w(6);
    TFormKRQ& j = w.abre();
    // Two cells of the third row typed, the second still in its editor when the sheets are opened.
    w.clicaNaCelula(2, "ALFA0012");
    digita("Centro B");
    tecla(Qt::Key_Tab);
    digita("202");
    w.pagina(pgFichas);
    EXPECT_EQ(editDaFicha(w, "ALFA0000")->text(), "Rua 2");
    EXPECT_EQ(editDaFicha(w, "ALFA0012")->text(), "Centro B");
    EXPECT_EQ(editDaFicha(w, "ALFA0013")->text(), "202");
    // Another row clicked on the grid, nothing typed.
    w.pagina(pgPlanilha);
    w.clicaNaCelula(5, "INTG0001");
    w.pagina(pgFichas);
    EXPECT_EQ(editDaFicha(w, "ALFA0000")->text(), "Rua 5");
    // The first record's address entered on its sheet and left as it was; then the second record's sheet.
    w.pagina(pgPlanilha);
    w.clicaNaCelula(0, "INTG0001");
    w.pagina(pgFichas);
    w.digitaNaFicha("ALFA0000", QString());
    w.pagina(pgPlanilha);
    w.clicaNaCelula(1, "INTG0001");
    w.pagina(pgFichas);
    EXPECT_EQ(editDaFicha(w, "ALFA0000")->text(), "Rua 1");
    EXPECT_EQ(j.Dados().Valor(1, "ALFA0000").toString(), "Rua 1");
    w.pagina(pgPlanilha);
    std::map<int, QString> enderecos;
    for (int i = 0; i < 6; ++i) enderecos[i + 1] = QStringLiteral("Rua %1").arg(i);
    EXPECT_EQ(w.gravados("ALFA0000"), enderecos);
    EXPECT_EQ(w.gravados("ALFA0012").at(3), "Centro B");
    EXPECT_EQ(w.gravados("ALFA0013").at(3), "202");
}

// A number typed into a cell whose field shows thousands points, the cell's editor still open (showing
// "222.000"), then a command that stores it: the number stored is the one typed, in an existing record (with
// another field already changed) and in a new one.
TEST(ValoresDigitados, NumeroComPontosDeMilharGravadoPorTodoComando) {
    PastaPrivada privada;
    struct Caso {
        const char* nome;
        bool registroNovo;
        std::function<void(Janela&, TGravadorJanelas&)> comando;
        const char* arquivo; // what the command writes, holding the number as the grid shows it
        int linhasNaTroca;   // the rows of the file handed to the statistics program; 0: none is handed over
    } casos[] = {
        {"exportar tabela para texto", false,
         [](Janela& w, TGravadorJanelas& g) {
             g.Roteiros << Escolhe(w.saida.filePath("tabela.txt"));
             w.escolhe(w.j->Controles().PopupMenuExport, tComandoKRQ::ActExportaPlanilhaTXT);
         },
         "tabela.txt", 0},
        {"exportar fichas para texto", false,
         [](Janela& w, TGravadorJanelas& g) {
             g.Roteiros << Escolhe(w.saida.filePath("fichas.txt"));
             w.escolhe(w.j->Controles().PopupMenuExport, tComandoKRQ::ActExportaFichaTXT);
         },
         "fichas.txt", 0},
        {"gravar arquivo do Orvan Vivo", false,
         [](Janela& w, TGravadorJanelas& g) {
             g.Roteiros << Escolhe(w.saida.filePath("dados.qv3"));
             w.escolhe(w.j->Controles().PopupMenuExport, tComandoKRQ::ActGravaArquivoOrvan);
         },
         nullptr, 0},
        {"enviar para o Orvan Vivo", false,
         [](Janela& w, TGravadorJanelas& g) {
             g.Respostas = {EnvioAtivarDepois};
             w.escolhe(w.j->Controles().PopupMenuExport, tComandoKRQ::ActExportaOrvan);
         },
         nullptr, 2},
        {"botão Gravar dados", false, [](Janela& w, TGravadorJanelas&) { w.clica(tComandoKRQ::AcGravarDados); },
         nullptr, 0},
        {"botão Gravar dados num registro novo", true,
         [](Janela& w, TGravadorJanelas&) { w.clica(tComandoKRQ::AcGravarDados); }, nullptr, 0},
        {"clique noutra linha", false, [](Janela& w, TGravadorJanelas&) { w.clicaNaCelula(0, "INTG0001"); }, nullptr,
         0},
        {"Enter", false, [](Janela&, TGravadorJanelas&) { tecla(Qt::Key_Return); }, nullptr, 0},
        {"página das fichas", false, [](Janela& w, TGravadorJanelas&) { w.pagina(pgFichas); }, nullptr, 0},
        {"página do relatório", true, [](Janela& w, TGravadorJanelas&) { w.pagina(pgRelatorio); }, nullptr, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Janela w(2);
        TFormKRQ& j = w.abre();
        TGravadorJanelas g;
        if (c.registroNovo) w.clica(tComandoKRQ::ActNovoRegistro);
        const int linha = c.registroNovo ? 2 : 1;
        w.clicaNaCelula(linha, "ALFA0000");
        digita("Casa");
        tecla(Qt::Key_Tab);
        w.clicaNaCelula(linha, "REAL0002");
        digita("222000");
        ASSERT_NE(j.EditorDaCelulaAberto(), nullptr);
        ASSERT_EQ(static_cast<QLineEdit*>(j.EditorDaCelulaAberto())->text(), "222.000");
        c.comando(w, g);
        if (c.arquivo) {
            EXPECT_TRUE(texto(w.saida.filePath(QLatin1String(c.arquivo))).contains("222.000,00"));
        }
        // The hand-over sends the records in view, the two of the database, the number typed among them.
        ASSERT_EQ(QFile::exists(ArquivoDeTroca()), c.linhasNaTroca > 0);
        if (c.linhasNaTroca > 0) {
            TArquivoOrvan leitor;
            TPlanilhaDoArquivo lida;
            ASSERT_TRUE(leitor.LePlanilha(ArquivoDeTroca(), lida));
            QFile::remove(ArquivoDeTroca());
            EXPECT_EQ(lida.linhas.size(), size_t(c.linhasNaTroca));
            const auto area =
                std::find_if(lida.variaveis.begin(), lida.variaveis.end(),
                             [](const TVariavelDoArquivo& v) { return v.Nome == QStringLiteral("Área"); });
            ASSERT_NE(area, lida.variaveis.end());
            ASSERT_EQ(area->Valores.size(), size_t(c.linhasNaTroca));
            EXPECT_EQ(area->Valores[size_t(linha)], 222000);
        }
        EXPECT_EQ(w.gravados("REAL0002").at(linha + 1), "222000");
        EXPECT_EQ(w.gravados("ALFA0000").at(linha + 1), "Casa");
    }
}

// A save dialog given up with a cell being typed: nothing is stored, the cell's editor is still there with what
// was typed, and Enter then stores it.
TEST(ValoresDigitados, DialogoCanceladoNaoGravaACelulaEmDigitacao) {
    for (tComandoKRQ comando :
         {tComandoKRQ::ActGravaArquivoOrvan, tComandoKRQ::ActExportaPlanilhaTXT, tComandoKRQ::ActExportaFichaTXT}) {
        SCOPED_TRACE(NomeDoComando(comando).toStdString());
        Janela w(2);
        TFormKRQ& j = w.abre();
        TGravadorJanelas g;
        w.clicaNaCelula(0, "REAL0002");
        digita("333000");
        g.Roteiros << Desiste();
        w.escolhe(j.Controles().PopupMenuExport, comando);
        EXPECT_TRUE(g.Roteiros.isEmpty());
        EXPECT_FALSE(j.Dados().Alterando());
        EXPECT_TRUE(j.Dados().Valor(0, "REAL0002").isNull());
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == j.EditorDaCelulaAberto(); }));
        EXPECT_EQ(static_cast<QLineEdit*>(j.EditorDaCelulaAberto())->text(), "333.000");
        tecla(Qt::Key_Return);
        EXPECT_EQ(w.gravados("REAL0002").at(1), "333000");
    }
}

// "Gravar dados" is there for a cell being typed in an existing record or a record-sheet field being typed, and
// its click stores and posts it.
TEST(ValoresDigitados, GravarDadosGuardaOValorEmDigitacao) {
    Janela w(2);
    TFormKRQ& j = w.abre();
    w.clicaNaCelula(1, "INTG0001");
    digita("7");
    w.assenta();
    EXPECT_TRUE(AcaoDoComando(j, tComandoKRQ::AcGravarDados)->isEnabled());
    w.clica(tComandoKRQ::AcGravarDados);
    EXPECT_EQ(j.EditorDaCelulaAberto(), nullptr);
    EXPECT_FALSE(j.Dados().Alterando());
    EXPECT_EQ(j.Dados().Valor(1, "INTG0001").toInt(), 7);
    w.pagina(pgFichas);
    w.digitaNaFicha("ALFA0000", "X");
    w.assenta();
    EXPECT_TRUE(AcaoDoComando(j, tComandoKRQ::AcGravarDados)->isEnabled());
    w.clica(tComandoKRQ::AcGravarDados);
    EXPECT_FALSE(j.Dados().Alterando());
    EXPECT_EQ(j.Dados().Valor(1, "ALFA0000").toString(), "XRua 1");
    w.assenta();
    EXPECT_FALSE(AcaoDoComando(j, tComandoKRQ::AcGravarDados)->isEnabled());
}

// Ctrl+Z in a cell's editor drops what it holds and the record's other changes, as "Cancelar alterações do
// registro" does; leaving the row afterwards stores nothing.
TEST(ValoresDigitados, CtrlZNoEditorDaCelulaCancelaAEdicao) {
    Janela w(2);
    TFormKRQ& j = w.abre();
    w.clicaNaCelula(0, "ALFA0000");
    digita("Nova");
    tecla(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(j.EditorDaCelulaAberto(), nullptr);
    w.clicaNaCelula(1, "INTG0001");
    digita("5");
    tecla(Qt::Key_Tab);
    digita("75");
    tecla(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(j.EditorDaCelulaAberto(), nullptr);
    EXPECT_FALSE(j.Dados().Alterando());
    w.clicaNaCelula(0, "INTG0001");
    EXPECT_EQ(w.gravados("ALFA0000"), (std::map<int, QString>{{1, "Rua 0"}, {2, "Rua 1"}}));
    EXPECT_EQ(w.gravados("INTG0001"), (std::map<int, QString>{{1, ""}, {2, ""}}));
    EXPECT_EQ(w.gravados("REAL0002"), (std::map<int, QString>{{1, ""}, {2, ""}}));
}

// Back from the report page the number box shows the current record's number again, not the report's page.
TEST(ValoresDigitados, NumeroDoRegistroVoltaDepoisDoRelatorio) {
    Janela w(12);
    TFormKRQ& j = w.abre();
    w.clicaNaCelula(10, "ALFA0000");
    w.assenta();
    ASSERT_EQ(j.Controles().EditINumControle->text(), "11");
    for (int pagina : {pgPlanilha, pgFichas}) {
        SCOPED_TRACE(pagina);
        w.pagina(pgRelatorio);
        w.assenta();
        EXPECT_EQ(j.Controles().EditINumControle->text(), "1");
        w.pagina(pagina);
        w.assenta();
        EXPECT_EQ(j.Controles().EditINumControle->text(), "11");
    }
}

// The statistics file's save dialog has its own title and proposes a name of its own, whatever the shared
// dialog showed last (here the print window's export).
TEST(ValoresDigitados, DialogoDoArquivoOrvanTemTituloENomeProprios) {
    Janela w(2);
    TFormKRQ& j = w.abre();
    TGravadorJanelas g;
    g.Roteiros << RoteiroDe<TFormImprimeItem>([](TFormImprimeItem& f) {
        QTest::mouseClick(f.Controles().BtnExporta, Qt::LeftButton);
        QTest::mouseClick(f.Controles().SBCancelar, Qt::LeftButton);
    }) << Desiste();
    w.escolhe(j.Controles().PopupMenuImpressao, tComandoKRQ::ActImprimirFichaAtual);
    ASSERT_TRUE(g.Roteiros.isEmpty());
    QString titulo, nome;
    g.Roteiros << RoteiroDe<QFileDialog>([&](QFileDialog& d) {
        titulo = d.windowTitle();
        if (auto* e = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) nome = e->text();
        static_cast<QDialog&>(d).reject();
    });
    w.escolhe(j.Controles().PopupMenuExport, tComandoKRQ::ActGravaArquivoOrvan);
    EXPECT_EQ(titulo, "Gravar dados em arquivo Orvan Vivo");
    EXPECT_EQ(nome, "Dados de Ficha");
}

// A record's memo shows on its record sheet in a box of the lines the structure gives.
TEST(ValoresDigitados, MemoDaFichaMostraOTexto) {
    Janela w(2);
    TFormKRQ& j = w.abre();
    w.clicaNaCelula(1, "MEMO0005");
    digita("memo um");
    QTest::keyClick(j.Controles().MemoEdit, Qt::Key_Return, Qt::ControlModifier);
    w.pagina(pgFichas);
    auto* memo = qobject_cast<QPlainTextEdit*>(j.ControldoField("MEMO0005"));
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->toPlainText(), "memo um");
    EXPECT_TRUE(memo->isVisible());
    EXPECT_GE(memo->height(), 3 * memo->fontMetrics().height());
}

// Found by the random sequences (SequenciasAleatorias_test.cpp), each kept as the sequence that found it.

namespace {

// The filter and locate dialog answered with a condition and its button (filter on the records in view, or
// locate); or given up.
std::function<void(QDialog&)> Condicao(const QString& texto) {
    return RoteiroDe<TDlgFiltraLocalizaRegistros>([texto](TDlgFiltraLocalizaRegistros& d) {
        d.Controles().MemoSql->setPlainText(texto);
        QTest::mouseClick(d.Controles().BtnFiltrar->isVisible() ? d.Controles().BtnFiltrar : d.Controles().BtnLocalizar,
                          Qt::LeftButton);
    });
}

std::function<void(QDialog&)> InverteSelecao() {
    return RoteiroDe<TDlgFiltraLocalizaRegistros>([](TDlgFiltraLocalizaRegistros& d) {
        QTest::mouseClick(d.Controles().CBInverter, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(d.Controles().BtnFiltrar, Qt::LeftButton);
    });
}

void filtra(Janela& w) {
    w.escolheNoMenuPrincipal({"Dados", "Registro ( ficha )"}, tComandoKRQ::ActSelecionaRegistros);
}

} // namespace

// A record pasted on the record-sheet page, as a new one or over the current one, is what the sheets show.
TEST(ValoresDigitados, FichasMostramORegistroColado) {
    Janela w(3);
    TFormKRQ& j = w.abre();
    TGravadorJanelas g({mrYes});
    w.clicaNaCelula(2, "ALFA0000");
    w.pagina(pgFichas);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(j.Dados().NumeroDeRegistros(), 4);
    EXPECT_EQ(editDaFicha(w, "ALFA0000")->text(), "Rua 2");
    tecla(Qt::Key_Home, Qt::ControlModifier);
    ASSERT_EQ(editDaFicha(w, "ALFA0000")->text(), "Rua 0");
    w.assenta();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::AltModifier);
    EXPECT_EQ(editDaFicha(w, "ALFA0000")->text(), "Rua 2");
    EXPECT_EQ(w.gravados(), (std::map<int, QString>{{1, "Rua 2"}, {2, "Rua 1"}, {3, "Rua 2"}, {4, "Rua 2"}}));
}

// A number being typed in a cell is part of the record the filter and the locate read: the condition sees it,
// once the dialog is confirmed; a dialog given up leaves it in the cell's editor, unstored.
TEST(ValoresDigitados, FiltroELocalizacaoLeemOValorEmDigitacao) {
    Janela w(3);
    TFormKRQ& j = w.abre();
    TGravadorJanelas g({mrNo});
    w.clicaNaCelula(2, "INTG0001");
    digita("9");
    g.Roteiros << RoteiroDe<TDlgFiltraLocalizaRegistros>([](TDlgFiltraLocalizaRegistros& d) { d.reject(); });
    w.escolheNoMenuPrincipal({"Dados"}, tComandoKRQ::ActLocalizaRegistro);
    EXPECT_TRUE(j.Dados().Valor(2, "INTG0001").isNull());
    w.reativa();
    ASSERT_NE(j.EditorDaCelulaAberto(), nullptr);
    g.Roteiros << Condicao("[Quartos] > 5");
    w.escolheNoMenuPrincipal({"Dados"}, tComandoKRQ::ActLocalizaRegistro);
    EXPECT_TRUE(g.Mensagens.isEmpty()) << g.Textos().join('|').toStdString();
    EXPECT_EQ(NumeroDoRegistroAtual(j.Dados()), 3);
    // A second number typed in the first record, then the filter on the records in view.
    w.clicaNaCelula(0, "INTG0001");
    digita("7");
    g.Roteiros << Condicao("[Quartos] > 5");
    filtra(w);
    EXPECT_TRUE(g.Mensagens.isEmpty()) << g.Textos().join('|').toStdString();
    EXPECT_EQ(w.linhasDaGrade(), (QStringList{"Rua 0", "Rua 2"}));
    // A record being inserted is no exception.
    w.clica(tComandoKRQ::ActNovoRegistro);
    g.Roteiros << Condicao("[Quartos] > 5");
    filtra(w);
    EXPECT_EQ(w.linhasDaGrade(), (QStringList{"Rua 0", "Rua 2"}));
    EXPECT_EQ(w.gravados("INTG0001"), (std::map<int, QString>{{1, "7"}, {2, ""}, {3, "9"}, {4, ""}}));
}

// With no record in view, a value typed on a record sheet makes a record that stays in view and shows as
// typed; Esc takes a typed value back to nothing.
TEST(ValoresDigitados, FichaSemRegistroEmVista) {
    Janela w(2);
    TFormKRQ& j = w.abre();
    TGravadorJanelas g({mrNo});
    g.Roteiros << InverteSelecao();
    filtra(w);
    ASSERT_EQ(j.Dados().NumeroDeRegistros(), 0);
    w.pagina(pgFichas);
    w.digitaNaFicha("ALFA0000", "Avulsa");
    tecla(Qt::Key_Escape);
    EXPECT_EQ(editDaFicha(w, "ALFA0000")->text(), "");
    tecla(Qt::Key_Tab);
    EXPECT_EQ(j.Dados().NumeroDeRegistros(), 0);
    w.digitaNaFicha("ALFA0000", "Casa nova");
    tecla(Qt::Key_Tab);
    EXPECT_EQ(j.Dados().NumeroDeRegistros(), 1);
    EXPECT_EQ(editDaFicha(w, "ALFA0000")->text(), "Casa nova");
    w.pagina(pgPlanilha);
    w.clicaNaCelula(0, "ALFA0000");
    w.clica(tComandoKRQ::ActOrdenaSimplesCrescente);
    EXPECT_EQ(w.linhasDaGrade(), QStringList{"Casa nova"});
}

// A save dialog given up stores nothing from the record sheets: a record being inserted is still being
// inserted, a memo being typed is still only in its control.
TEST(ValoresDigitados, DialogoCanceladoNaoGravaAFicha) {
    Janela w(2);
    TFormKRQ& j = w.abre();
    TGravadorJanelas g;
    w.pagina(pgFichas);
    w.digitaNaFicha("MEMO0005", "nota");
    g.Roteiros << Desiste();
    w.escolhe(j.Controles().PopupMenuExport, tComandoKRQ::ActGravaArquivoOrvan);
    w.reativa();
    EXPECT_TRUE(j.Dados().Valor(0, "MEMO0005").isNull());
    w.clica(tComandoKRQ::ActNovoRegistro);
    ASSERT_EQ(j.Dados().Estado(), TConjuntoDeDados::Insercao);
    EXPECT_TRUE(j.Dados().Valor(0, "MEMO0005").toString() == "nota");
    w.digitaNaFicha("ALFA0000", QString());
    ASSERT_EQ(j.Dados().NumeroDeRegistros(), 3);
    w.clica(tComandoKRQ::ActNovoRegistro);
    g.Roteiros << Desiste();
    w.escolhe(j.Controles().PopupMenuExport, tComandoKRQ::ActGravaArquivoOrvan);
    w.reativa();
    EXPECT_EQ(j.Dados().Estado(), TConjuntoDeDados::Insercao);
    EXPECT_EQ(j.TabelaDados().NumeroDeRegistros(), 3);
}

// Esc in the cell's editor of a record being inserted drops the typed text only; the record is still being
// inserted, and Esc on the grid then drops it.
TEST(ValoresDigitados, EscNoEditorDoRegistroNovoNaoOGrava) {
    Janela w(2);
    TFormKRQ& j = w.abre();
    w.clicaNaCelula(1, "INTG0001");
    w.clica(tComandoKRQ::ActNovoRegistro);
    digita("5");
    ASSERT_NE(j.EditorDaCelulaAberto(), nullptr);
    tecla(Qt::Key_Escape);
    EXPECT_EQ(j.EditorDaCelulaAberto(), nullptr);
    EXPECT_EQ(j.Dados().Estado(), TConjuntoDeDados::Insercao);
    tecla(Qt::Key_Escape);
    EXPECT_EQ(j.Dados().NumeroDeRegistros(), 2);
    EXPECT_EQ(w.gravados().size(), 2u);
}

// A record holding 0 shows its 0 on the record sheet, also after a record whose field was empty.
TEST(ValoresDigitados, FichaMostraZeroDepoisDeCampoVazio) {
    Janela w(2);
    TFormKRQ& j = w.abre();
    w.clicaNaCelula(1, "INTG0001");
    digita("0");
    tecla(Qt::Key_Tab);
    digita("0");
    tecla(Qt::Key_Return);
    w.clicaNaCelula(0, "INTG0001");
    w.pagina(pgFichas);
    ASSERT_EQ(editDaFicha(w, "INTG0001")->text(), "");
    tecla(Qt::Key_Down, Qt::ControlModifier);
    ASSERT_EQ(NumeroDoRegistroAtual(j.Dados()), 2);
    EXPECT_EQ(editDaFicha(w, "INTG0001")->text(), "0");
    EXPECT_EQ(editDaFicha(w, "REAL0002")->text(), "0,00");
}

// A number typed on the record sheet with leading zeros is shown, once the field is left, as the value it stored
// (and in the field's form), not as it was typed.
TEST(ValoresDigitados, FichaMostraONumeroGravadoAoSairDoCampo) {
    Janela w(1);
    w.abre();
    w.pagina(pgFichas);
    const struct {
        const char* campo;
        const char* teclas;
        const char* mostrado;
        int valor;
    } casos[] = {{"INTG0001", "03", "3", 3}, {"INTG0008", "09552", "9.552", 9552}, {"INTG0008", "-0012", "-12", -12}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " \"" + c.teclas + "\"");
        w.digitaNaFicha(QLatin1String(c.campo), QString());
        tecla(Qt::Key_A, Qt::ControlModifier);
        digita(QLatin1String(c.teclas));
        w.digitaNaFicha(QStringLiteral("ALFA0000"), QString());
        EXPECT_EQ(editDaFicha(w, c.campo)->text(), c.mostrado);
        EXPECT_EQ(w.j->Dados().Valor(0, QLatin1String(c.campo)).toInt(), c.valor);
    }
}

namespace {

// An edit of one kind as the record sheets and the grid's editors set it up, the keys typed into it one by one (so
// that it formats its text as it goes), or a text put in it whole, as a paste does.
struct TDigitacao {
    enum Tipo {
        Inteiro,
        Real,
        Data,
        Texto
    } tipo;
    bool milhar = false; // thousands points
    int casas = 2;       // the real edit's decimals
    TTipoCampoParadox coluna;
    const char* teclas;
    bool colado = false;
    // The value the column gets: "recusado", "" for an empty value, else the value as ValorComoTexto gives it.
    const char* esperado;
};

std::unique_ptr<QLineEdit> editDo(const TDigitacao& d) {
    switch (d.tipo) {
    case TDigitacao::Inteiro: {
        auto e = std::make_unique<TEditInteiro>();
        e->DefinePontosDeMilhar(d.milhar);
        return e;
    }
    case TDigitacao::Real: {
        auto e = std::make_unique<tEdit_Real>();
        e->DefineMantemVazio(true);
        e->DefinePontosDeMilhar(d.milhar);
        e->DefineCasasDecimais(d.casas);
        return e;
    }
    case TDigitacao::Data: return std::make_unique<TEditData>();
    case TDigitacao::Texto: break;
    }
    return std::make_unique<TEditTexto>();
}

} // namespace

// A value typed into each kind of edit, read by ValorDigitado for its column: the value the column gets, or the
// refusal. The number edits' own value and ValorDigitado read their text by one routine, so what the edit shows is
// what is stored: thousands points, the decimal comma, signs, emptied edits; what is no number is refused.
TEST(ValoresDigitados, ValorDigitadoPorEditorETexto) {
    using T = TTipoCampoParadox;
    using D = TDigitacao;
    const TDigitacao casos[] = {
        {D::Inteiro, true, 0, T::Longo, "1234567", false, "1234567"},
        {D::Inteiro, false, 0, T::Longo, "1234567", false, "1234567"},
        {D::Inteiro, true, 0, T::Longo, "-45", false, "-45"},
        {D::Inteiro, true, 0, T::Longo, "+45", false, "45"},
        {D::Inteiro, true, 0, T::Longo, "", false, ""},
        {D::Inteiro, true, 0, T::Longo, "-", false, "recusado"},
        {D::Inteiro, true, 0, T::Longo, "1.234", true, "1234"},
        {D::Inteiro, true, 0, T::Longo, "12,5", true, "recusado"},
        {D::Inteiro, true, 0, T::Longo, "doze", true, "recusado"},
        {D::Inteiro, true, 0, T::Longo, "99999999999", true, "recusado"},
        {D::Inteiro, true, 0, T::Curto, "32767", false, "32767"},
        {D::Inteiro, true, 0, T::Curto, "-32767", false, "-32767"},
        {D::Inteiro, true, 0, T::Curto, "32768", false, "recusado"},
        {D::Real, true, 2, T::Numero, "1234,5", false, "1234.5"},
        {D::Real, true, 2, T::Numero, "-0,25", false, "-0.25"},
        {D::Real, true, 2, T::Numero, "1234567,891", false, "1234567.89"},
        // The point typed is the decimal comma; a second one is not taken.
        {D::Real, true, 2, T::Numero, "12.5", false, "12.5"},
        {D::Real, true, 2, T::Numero, "1.2.3", false, "1.23"},
        // Digits beyond the field's decimals are rounded, halves away from zero, never cut.
        {D::Real, false, 0, T::Numero, "75,9", false, "76"},
        {D::Real, false, 0, T::Numero, "20,5", false, "21"},
        {D::Real, true, 2, T::Numero, "0,125", false, "0.13"},
        {D::Real, true, 2, T::Moeda, "300", false, "300"},
        {D::Real, true, 2, T::Numero, "", false, ""},
        {D::Real, true, 2, T::Numero, "-", false, "recusado"},
        {D::Real, true, 2, T::Numero, ",", false, "recusado"},
        {D::Real, true, 2, T::Numero, "1.234,5", true, "1234.5"},
        {D::Real, true, 2, T::Numero, "1,2,3", true, "recusado"},
        {D::Real, true, 2, T::Numero, "12 mil", true, "recusado"},
        {D::Real, true, 2, T::Numero, "2###3", true, "2000"},
        {D::Real, true, 2, T::Numero, "2###", true, "recusado"},
        {D::Data, false, 0, T::Data, "29/02/2024", false, "29/02/2024"},
        {D::Data, false, 0, T::Data, "31/02/2024", false, "recusado"},
        {D::Data, false, 0, T::Data, "", false, ""},
        {D::Texto, false, 0, T::Alfa, "Rua São João", false, "Rua São João"},
        {D::Texto, false, 0, T::Alfa, "", false, ""},
    };
    for (const TDigitacao& c : casos) {
        SCOPED_TRACE(std::string(c.colado ? "colado \"" : "digitado \"") + c.teclas + "\"");
        QWidget janela;
        std::unique_ptr<QLineEdit> edit = editDo(c);
        edit->setParent(&janela);
        janela.show();
        edit->setFocus();
        edit->clear();
        if (c.colado)
            edit->setText(QString::fromUtf8(c.teclas));
        else
            digitaEm(edit.get(), QString::fromUtf8(c.teclas));
        const TCampoParadox coluna{"X", c.coluna, c.coluna == T::Alfa ? 30 : 0};
        QVariant valor;
        int forma = -1;
        const bool aceito = ValorDigitado(*edit, coluna, valor, forma);
        const std::string esperado = c.esperado;
        EXPECT_EQ(aceito ? ValorComoTexto(valor).toStdString() : "recusado", esperado)
            << "o edit mostra \"" << edit->text().toStdString() << "\"";
        if (c.tipo == D::Data) {
            EXPECT_EQ(forma, 0);
        }
    }
}

// Numbers typed as the program writes them, into the grid's cell editor and on the record sheet, in fields of two
// decimals with thousands points (REAL0002) and without (REAL0010): the field stores the value the number shows,
// the digits beyond its decimals rounded, halves away from zero, never cut; nothing is refused or said.
TEST(ValoresDigitados, NumerosComPontosDeMilharNaGradeENaFicha) {
    const struct {
        bool ficha;
        const char* campo;
        const char* teclas;
        const char* gravado;
    } casos[] = {
        {false, "REAL0002", "1.234,56", "1234.56"},
        {false, "REAL0002", "250.000,5", "250000.5"},
        {false, "REAL0010", "219.500", "219500"},
        {false, "REAL0010", "1.000.000", "1e+06"},
        {false, "REAL0002", "1.5", "1.5"},
        {false, "REAL0002", "-1.234,565", "-1234.57"},
        {true, "REAL0002", "1.234,56", "1234.56"},
        {true, "REAL0010", "0,125", "0.13"},
        {true, "REAL0010", "1.234.567,891", "1234567.89"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.ficha ? "ficha, " : "grade, ") + c.campo + " \"" + c.teclas + "\"");
        Janela w(2);
        w.abre();
        TGravadorJanelas g;
        if (c.ficha) {
            w.pagina(pgFichas);
            w.digitaNaFicha(QLatin1String(c.campo), QString::fromLatin1(c.teclas));
            w.digitaNaFicha(QStringLiteral("ALFA0000"), QString());
        } else {
            w.clicaNaCelula(0, QLatin1String(c.campo));
            digita(QString::fromLatin1(c.teclas));
            tecla(Qt::Key_Return);
        }
        EXPECT_TRUE(g.Mensagens.isEmpty());
        EXPECT_EQ(w.gravados(c.campo).at(1).toStdString(), c.gravado);
    }
}

// A text pasted into a grid cell with Ctrl+V is stored as typed: a number keeps no more decimals than its field
// shows and is read as the program writes numbers. A word in a number field and a text longer than its column
// change nothing, and the user is told.
TEST(ValoresDigitados, ColadoNaCelulaGuardaComoDigitado) {
    const struct {
        const char* campo;
        QString texto;
        const char* gravado;
        int avisos;
    } casos[] = {
        {"REAL0002", QStringLiteral("1.234.567,891"), "1234567.89", 0},
        {"REAL0010", QStringLiteral("219.500"), "219500", 0},
        {"REAL0010", QStringLiteral("0,125"), "0.13", 0},
        {"INTG0001", QStringLiteral("1.234"), "1234", 0},
        {"REAL0002", QStringLiteral("x"), "", 1},
        {"ALFA0000", QString(45, QLatin1Char('a')), "Rua 0", 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " \"" + c.texto.toStdString() + "\"");
        Janela w(2);
        w.abre();
        TGravadorJanelas g;
        QApplication::clipboard()->setText(c.texto);
        w.clicaNaCelula(0, QLatin1String(c.campo));
        tecla(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(g.Mensagens.size(), c.avisos);
        EXPECT_EQ(w.gravados(c.campo).at(1).toStdString(), c.gravado);
    }
}

// A value with more decimals than its field shows (written by another program, or before the field's decimals were
// changed) is shown rounded half away from zero, in the grid and on the record sheet alike.
TEST(ValoresDigitados, MeiosMostradosLongeDoZeroNaGradeENaFicha) {
    Janela w(2);
    TFormKRQ& j = w.abre();
    ASSERT_EQ(GravaValorNoCampo(j.Dados(), QStringLiteral("REAL0002"), 0.125, true), TGravacaoDoCampo::Gravado);
    ASSERT_EQ(GravaValorNoCampo(j.Dados(), QStringLiteral("REAL0010"), -1.625, true), TGravacaoDoCampo::Gravado);
    const auto naGrade = [&w](const char* campo) {
        return w.grade().model()->index(0, w.grade().Dados().IndiceDoCampo(QLatin1String(campo))).data().toString();
    };
    EXPECT_EQ(naGrade("REAL0002"), QStringLiteral("0,13"));
    EXPECT_EQ(naGrade("REAL0010"), QStringLiteral("-1,63"));
    w.pagina(pgFichas);
    EXPECT_EQ(editDaFicha(w, "REAL0002")->text(), QStringLiteral("0,13"));
    EXPECT_EQ(editDaFicha(w, "REAL0010")->text(), QStringLiteral("-1,63"));
}

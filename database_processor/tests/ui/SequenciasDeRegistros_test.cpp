// The record paths of the main window played as a user plays them, with the mouse and the keyboard on the real
// window, in the order a user takes them: a sort, an insertion, clicks on rows, an export, a delete; typing
// straight into the grid's cells; the record sheets' commands after a memo; the whole-record copy with a
// hidden column; values a field cannot take; Ctrl+A in a sheet's field; an equation over a date. Every sequence
// ends by reading the table's files (or the exported files) back.
#include "database_processor/tests/ui/ComandosNaJanela.h"
#include "JanelaDeSequencias.h"
#include "database_processor/ui/ZQ_Filtrar_E_Localizar.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <functional>

using namespace krqteste;

// Sorted from the tool bar, a record added at the bottom and filled cell by cell, the first row clicked, the
// table exported to TXT, then the new row clicked where the export's notice lies over it, "Excluir", "Sim": the
// record deleted is the one clicked, every other record stays on its row, and the export held the new record.
TEST(SequenciasDeRegistros, ExcluiORegistroClicadoDepoisDeOrdenarInserirEExportar) {
    Janela w(10);
    TFormKRQ& j = w.abre();
    TGravadorJanelas g;
    QStringList rua;
    std::map<int, QString> gravadas;
    for (int i = 0; i < 10; ++i) {
        rua << QStringLiteral("Rua %1").arg(i);
        gravadas[i + 1] = rua.last();
    }
    w.clicaNaCelula(0, "ALFA0000");
    w.clica(tComandoKRQ::ActOrdenaSimplesCrescente);
    w.confereCursor();
    w.clica(tComandoKRQ::ActNovoRegistro);
    w.confereCursor();
    ASSERT_EQ(j.Dados().NumeroDeRegistros(), 11);
    w.digitaNaCelula(10, "ALFA0000", "Avenida Nova");
    w.digitaNaCelula(10, "INTG0001", "3");
    w.digitaNaCelula(10, "REAL0002", "75");
    w.digitaNaCelula(10, "ALFA0012", "Rua X");
    EXPECT_EQ(w.linhasDaGrade(), rua + QStringList{"Avenida Nova"});
    w.clicaNaCelula(0, "ALFA0000");
    EXPECT_EQ(NumeroDoRegistroAtual(j.Dados()), 1);
    w.confereCursor();

    const QString txt = w.saida.filePath("tabela.txt");
    g.Roteiros << Escolhe(txt);
    w.escolhe(j.Controles().PopupMenuExport, tComandoKRQ::ActExportaPlanilhaTXT);
    const QStringList linhas = texto(txt).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_EQ(linhas.size(), 12) << linhas.join('|').toStdString();
    EXPECT_TRUE(linhas.value(11).contains("Avenida Nova"));
    w.confereCursor();

    // The export's notice floats over the new row: the click aimed at the row reaches it.
    QWidget* aviso = PopMsgDialog().Menu();
    ASSERT_TRUE(aviso->isVisible());
    QPoint alvo;
    for (const char* campo : {"INTG0001", "REAL0002", "CALC0003", "DATA0004", "MEMO0005"}) {
        alvo = w.grade().viewport()->mapToGlobal(w.centroDaCelula(10, campo));
        if (aviso->geometry().contains(alvo)) break;
    }
    ASSERT_TRUE(aviso->geometry().contains(alvo)) << "o aviso não cobre a linha nova";
    clicaNaTela(alvo);
    EXPECT_EQ(NumeroDoRegistroAtual(j.Dados()), 11);
    w.confereCursor();
    g.Respostas = {mrYes};
    w.clica(tComandoKRQ::ActExcluiRegistro);
    w.confereCursor();
    EXPECT_EQ(w.linhasDaGrade(), rua);
    EXPECT_EQ(w.gravados(), gravadas);
}

// A record added after a sort (typed, or pasted as a new record) and still pending when a writer runs is in
// the writer's output: the report page, the text, CSV and Word exports and the statistics file hold exactly
// the records the grid counts, in the grid's order; a delete and a hide leave every other record on its row.
TEST(SequenciasDeRegistros, EscritoresLevamOsRegistrosEmVistaDepoisDeOrdenarEInserir) {
    Janela w(4);
    TFormKRQ& j = w.abre();
    TGravadorJanelas g;
    w.clicaNaCelula(0, "ALFA0000");
    w.clica(tComandoKRQ::ActOrdenaSimplesDecrescente);
    // The first row pasted as a new record, still being inserted when the report page is shown.
    w.clicaNaCelula(0, "ALFA0000");
    QTest::keyClick(&w.grade(), Qt::Key_C, Qt::AltModifier);
    w.assenta();
    QTest::keyClick(&w.grade(), Qt::Key_V, Qt::ShiftModifier | Qt::AltModifier);
    ASSERT_EQ(j.Dados().Estado(), TConjuntoDeDados::Insercao);
    EXPECT_EQ(j.Controles().LQuantosRegistros->text(), "5 registros selecionados");
    w.pagina(pgRelatorio);
    ASSERT_TRUE(j.Controles().AbaRelatorio);
    for (int modo : {VistaTabela, VistaFichas}) {
        SCOPED_TRACE(modo);
        MostraPagina(*j.Controles().AbaRelatorio->Controles().TabControlModoRelatorio, modo);
        Executa(j, tComandoKRQ::ActUpdaterelatorio);
        const QString t = j.Controles().AbaRelatorio->Documento().textoPlano();
        EXPECT_EQ(t.count("Rua "), 5);
        EXPECT_EQ(t.count("Rua 3"), 2);
    }
    w.pagina(pgPlanilha);
    // A record typed at the bottom, its last value still in the cell's editor when the exports run.
    w.clica(tComandoKRQ::ActNovoRegistro);
    w.digitaNaCelula(5, "ALFA0000", "Avenida Nova");
    w.clicaNaCelula(5, "INTG0001");
    digita("5");
    ASSERT_NE(j.EditorDaCelulaAberto(), nullptr);
    EXPECT_EQ(j.Controles().LQuantosRegistros->text(), "6 registros selecionados");
    const QStringList esperadas{"Rua 3", "Rua 2", "Rua 1", "Rua 0", "Rua 3", "Avenida Nova"};
    EXPECT_EQ(w.linhasDaGrade(), esperadas);

    struct Escritor {
        tComandoKRQ comando;
        int tipo;
        const char* arquivo;
    } escritores[] = {{tComandoKRQ::ActExportaPlanilhaTXT, 1, "tabela.txt"},
                      {tComandoKRQ::ActExportaPlanilhaTXT, 2, "tabela.csv"},
                      {tComandoKRQ::ActExportaFichaTXT, 1, "fichas.txt"},
                      {tComandoKRQ::ActExportaTabelaWord, 2, "tabela.rtf"},
                      {tComandoKRQ::ActExportaFichasWord, 2, "fichas.rtf"}};
    for (const Escritor& e : escritores) {
        SCOPED_TRACE(e.arquivo);
        const QString arquivo = w.saida.filePath(QLatin1String(e.arquivo));
        g.Roteiros << Escolhe(arquivo, e.tipo);
        w.escolhe(j.Controles().PopupMenuExport, e.comando);
        ASSERT_TRUE(QFileInfo::exists(arquivo)) << g.Textos().join('|').toStdString();
        QString t = texto(arquivo);
        if (arquivo.endsWith(".rtf")) {
            DocumentoRico d;
            ASSERT_TRUE(d.carregaArquivo(arquivo));
            t = d.textoPlano();
        }
        // Each record once, in the grid's order.
        qsizetype desde = 0;
        for (const QString& r : esperadas) {
            const qsizetype k = t.indexOf(r, desde);
            EXPECT_GE(k, 0) << r.toStdString();
            if (k >= 0) desde = k + r.size();
        }
        EXPECT_EQ(t.count("Rua 3"), 2);
        EXPECT_EQ(t.count("Avenida Nova"), 1);
        w.confereCursor();
    }
    // The statistics file: six records.
    const QString qv3 = w.saida.filePath("dados.qv3");
    g.Roteiros << RoteiroDe<QFileDialog>([qv3](QFileDialog& d) {
        if (QWidget* f = d.focusWidget()) f->clearFocus();
        d.selectFile(qv3);
        static_cast<QDialog&>(d).accept();
    });
    w.escolhe(j.Controles().PopupMenuExport, tComandoKRQ::ActGravaArquivoOrvan);
    ASSERT_TRUE(QFileInfo::exists(qv3)) << g.Textos().join('|').toStdString();
    TArquivoOrvan leitor;
    TPlanilhaDoArquivo lida;
    ASSERT_TRUE(leitor.LePlanilha(qv3, lida));
    EXPECT_EQ(lida.linhas.size(), 6u);
    ASSERT_GE(lida.variaveis.size(), 2u);
    EXPECT_EQ(lida.variaveis[1].Textos, esperadas);
    // Deleting and hiding take one row out and leave the others where they were.
    w.clicaNaCelula(1, "ALFA0000");
    g.Respostas = {mrYes};
    w.clica(tComandoKRQ::ActExcluiRegistro);
    EXPECT_EQ(w.linhasDaGrade(), (QStringList{"Rua 3", "Rua 1", "Rua 0", "Rua 3", "Avenida Nova"}));
    w.clica(tComandoKRQ::ActOcultaRegistro);
    EXPECT_EQ(w.linhasDaGrade(), (QStringList{"Rua 3", "Rua 0", "Rua 3", "Avenida Nova"}));
    w.confereCursor();
    EXPECT_EQ(w.gravados(),
              (std::map<int, QString>{{1, "Rua 0"}, {2, "Rua 1"}, {4, "Rua 3"}, {5, "Rua 3"}, {6, "Avenida Nova"}}));
    EXPECT_EQ(w.gravados("INTG0001").at(6), "5");
}

// Values typed straight into the grid's cells, each ended by Tab, or by Enter with the cursor going right or
// down: every value lands in a cell of its own.
TEST(SequenciasDeRegistros, DigitarNaCelulaAvancaComTabEEnter) {
    {
        SCOPED_TRACE("Tab, e Enter para a direita");
        Janela w;
        TFormKRQ& j = w.abre();
        w.clica(tComandoKRQ::ActAvancoHorizontal);
        w.clica(tComandoKRQ::ActNovoRegistro);
        w.clicaNaCelula(3, "ALFA0000");
        digita("Rua Z");
        tecla(Qt::Key_Tab);
        digita("4");
        tecla(Qt::Key_Return);
        digita("75");
        tecla(Qt::Key_Tab);
        EXPECT_EQ(j.Controles().GridDados->Dados().CampoDaColuna(j.Controles().GridDados->ColunaAtual()), "CALC0003");
        // Shift+Tab goes back a field.
        tecla(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(j.Controles().GridDados->Dados().CampoDaColuna(j.Controles().GridDados->ColunaAtual()), "REAL0002");
        w.confereCursor();
        EXPECT_EQ(w.gravados("ALFA0000").at(4), "Rua Z");
        EXPECT_EQ(w.gravados("INTG0001").at(4), "4");
        EXPECT_EQ(w.gravados("REAL0002").at(4), "75");
    }
    {
        SCOPED_TRACE("Enter para baixo");
        Janela w;
        w.abre();
        w.clica(tComandoKRQ::ActAvancoVertical);
        w.clicaNaCelula(0, "INTG0001");
        for (const char* v : {"1", "2", "3"}) {
            digita(QLatin1String(v));
            tecla(Qt::Key_Return);
            w.confereCursor();
        }
        EXPECT_EQ(w.gravados("INTG0001"), (std::map<int, QString>{{1, "1"}, {2, "2"}, {3, "3"}}));
    }
}

// The memo of a record sheet typed last, then a command that leaves the record, from its button, from the main
// menu or from its keys: the memo is in the record the user typed it into.
TEST(SequenciasDeRegistros, ComandoQueDeixaORegistroGravaOMemoDigitado) {
    struct Caso {
        const char* nome;
        std::function<void(Janela&)> comando;
    } casos[] = {
        {"nova ficha (botão)", [](Janela& w) { w.clica(tComandoKRQ::ActNovoRegistro); }},
        {"nova ficha (menu Dados)",
         [](Janela& w) {
             w.escolheNoMenuPrincipal({"Dados", "Registro ( ficha )"}, tComandoKRQ::ActNovoRegistro);
         }},
        {"próxima ficha (Ctrl+Down)", [](Janela&) { tecla(Qt::Key_Down, Qt::ControlModifier); }},
        {"ocultar ficha", [](Janela& w) { w.clica(tComandoKRQ::ActOcultaRegistro); }},
        {"ordem de criação", [](Janela& w) { w.clica(tComandoKRQ::ActOrdenaChavePrimaria); }},
        {"recalcular", [](Janela& w) { w.clica(tComandoKRQ::ActRecalculaRegistroAtual); }},
        {"fechar o banco de dados", [](Janela& w) { w.clica(tComandoKRQ::ActFecharBandoDeDados); }},
        {"sair", [](Janela& w) { w.j->close(); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Janela w(2);
        w.abre();
        w.pagina(pgFichas);
        w.digitaNaFicha("ALFA0000", "X");
        w.digitaNaFicha("MEMO0005", "Memo digitado");
        c.comando(w);
        EXPECT_EQ(w.gravados("MEMO0005").at(1), "Memo digitado");
        EXPECT_EQ(w.gravados("ALFA0000").at(1), "XRua 0");
    }
    // A new sheet after each one filled: every memo is kept.
    Janela w(0);
    w.abre();
    w.pagina(pgFichas);
    for (int i = 1; i <= 4; ++i) {
        w.escolheNoMenuPrincipal({"Dados", "Registro ( ficha )"}, tComandoKRQ::ActNovoRegistro);
        w.digitaNaFicha("ALFA0000", QStringLiteral("Casa %1").arg(i));
        w.digitaNaFicha("MEMO0005", QStringLiteral("Nota %1").arg(i));
    }
    w.escolheNoMenuPrincipal({"Dados", "Registro ( ficha )"}, tComandoKRQ::ActNovoRegistro);
    const std::map<int, QString> memos = w.gravados("MEMO0005");
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(memos.at(i), QStringLiteral("Nota %1").arg(i));
}

// With a column hidden, the whole-record copy (Alt+C) and paste as new (Shift+Alt+V) carry every field; the tool
// bar's copy and paste that say "apenas campos visíveis" leave the hidden one out.
TEST(SequenciasDeRegistros, RegistroInteiroLevaOsCamposOcultos) {
    Janela w(1);
    TFormKRQ& j = w.abre();
    TGravadorJanelas g;
    w.clicaNaCelula(0, "INTG0001");
    digita("7");
    tecla(Qt::Key_Return);
    w.clicaNaCelula(0, "INTG0001");
    w.clica(tComandoKRQ::ActOcultaCampo);
    ASSERT_EQ(j.Controles().GridDados->Dados().IndiceDoCampo("INTG0001"), -1);
    w.assenta();
    for (tComandoKRQ comando :
         {tComandoKRQ::ActCopiarRegistro, tComandoKRQ::ActColarRegistroSelecionado, tComandoKRQ::ActColarNovoRegistro})
        EXPECT_TRUE(AcaoDoComando(j, comando)->text().contains("todos os campos"))
            << NomeDoComando(comando).toStdString();
    w.clicaNaCelula(0, "ALFA0000");
    QTest::keyClick(&w.grade(), Qt::Key_C, Qt::AltModifier);
    w.assenta();
    QTest::keyClick(&w.grade(), Qt::Key_V, Qt::ShiftModifier | Qt::AltModifier);
    w.clicaNaCelula(0, "ALFA0000");
    w.escolhe(j.Controles().PopMenuCopy, tComandoKRQ::ActDemoCopiarRegistro);
    w.assenta();
    w.escolhe(j.Controles().PopupMenuPaste, tComandoKRQ::ActDemoColarNovoRegistro);
    w.clicaNaCelula(0, "ALFA0000");
    EXPECT_EQ(w.gravados("ALFA0000"), (std::map<int, QString>{{1, "Rua 0"}, {2, "Rua 0"}, {3, "Rua 0"}}));
    EXPECT_EQ(w.gravados("INTG0001"), (std::map<int, QString>{{1, "7"}, {2, "7"}, {3, ""}}));
}

// A value the field cannot take, typed in the grid's editors or in a record sheet: the message names the
// field's title and what it takes, the editor keeps what was typed, nothing is stored.
TEST(SequenciasDeRegistros, ValorRecusadoEhDitoEFicaNoEditor) {
    Janela w(1);
    TFormKRQ& j = w.abre();
    TGravadorJanelas g;
    w.digitaNaCelula(0, "REAL0002", "25");
    const QString longo = QString(143, QLatin1Char('a'));
    struct Caso {
        const char* campo;
        QString texto;
        const char* titulo;
        const char* aceita;
    } casos[] = {{"INTG0001", "abc", "Quartos", "números inteiros"},
                 {"REAL0002", "3O", "Área", "números"},
                 {"ALFA0000", longo, "Endereço", "no máximo 40 caracteres"},
                 {"DATA0015", "31/02/2024", "Datas", "dd/mm/aaaa"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        g.Mensagens.clear();
        const QPoint p = w.centroDaCelula(0, QLatin1String(c.campo));
        QTest::mouseClick(w.grade().viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(w.grade().viewport(), Qt::LeftButton, {}, p);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, c.texto);
        QTest::keyClick(editor, Qt::Key_Return);
        ASSERT_EQ(g.Mensagens.size(), 1);
        EXPECT_TRUE(g.Mensagens[0].TextoSimples.contains(QString::fromUtf8(c.titulo)));
        EXPECT_TRUE(g.Mensagens[0].TextoSimples.contains(QString::fromUtf8(c.aceita)))
            << g.Mensagens[0].TextoSimples.toStdString();
        // The editor is still there with the text; a click on another row does not take it away.
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(editor->text(), c.texto);
        QTest::keyClick(editor, Qt::Key_Escape);
    }
    // Typed straight into a date cell: the cell's own masked editor refuses a day the month lacks.
    g.Mensagens.clear();
    w.clicaNaCelula(0, "DATA0015");
    digita("31022024");
    tecla(Qt::Key_Return);
    ASSERT_EQ(g.Mensagens.size(), 1);
    EXPECT_TRUE(g.Mensagens[0].TextoSimples.contains("dd/mm/aaaa"));
    EXPECT_TRUE(j.Controles().EditData->isVisible());
    EXPECT_EQ(j.Controles().EditData->text(), "31/02/2024");
    tecla(Qt::Key_Escape);
    // On a record sheet: a pasted address too long for its column, and a date that does not exist.
    w.pagina(pgFichas);
    QApplication::clipboard()->setText(longo);
    g.Mensagens.clear();
    w.digitaNaFicha("ALFA0000", QString());
    tecla(Qt::Key_A, Qt::ControlModifier);
    // Ctrl+V as the keyboard gives it, with its control character.
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_V, QString(QChar(0x16)),
                        Qt::ControlModifier);
    ASSERT_EQ(static_cast<QLineEdit*>(j.ControldoField("ALFA0000"))->text(), longo);
    tecla(Qt::Key_Tab);
    ASSERT_EQ(g.Mensagens.size(), 1) << g.Textos().join('|').toStdString();
    EXPECT_TRUE(g.Mensagens[0].TextoSimples.contains("Endereço"));
    EXPECT_TRUE(g.Mensagens[0].TextoSimples.contains("no máximo 40 caracteres"));
    auto* endereco = static_cast<QLineEdit*>(j.ControldoField("ALFA0000"));
    EXPECT_EQ(endereco->text(), longo);
    QTest::qWait(0);
    EXPECT_TRUE(endereco->hasFocus());
    endereco->setText("Rua 0");
    g.Mensagens.clear();
    w.digitaNaFicha("DATA0015", "31/02/2024");
    tecla(Qt::Key_Tab);
    ASSERT_EQ(g.Mensagens.size(), 1) << g.Textos().join('|').toStdString();
    EXPECT_TRUE(g.Mensagens[0].TextoSimples.contains("dd/mm/aaaa"));
    EXPECT_EQ(static_cast<QLineEdit*>(j.ControldoField("DATA0015"))->text(), "31/02/2024");
    static_cast<QLineEdit*>(j.ControldoField("DATA0015"))->clear();
    w.pagina(pgPlanilha);
    EXPECT_EQ(w.gravados("ALFA0000").at(1), "Rua 0");
    EXPECT_EQ(w.gravados("INTG0001").at(1), "");
    EXPECT_EQ(w.gravados("REAL0002").at(1), "25");
    EXPECT_EQ(w.gravados("DATA0015").at(1), "");
}

// A record being inserted is not posted by a value its record sheet refuses: the refusal's message gives the field
// its focus back, which is no entering of the field; Esc then leaves the new record as it was, still unposted.
TEST(SequenciasDeRegistros, RecusaNaFichaNaoGravaORegistroNovo) {
    Janela w(1);
    TFormKRQ& j = w.abre();
    TGravadorJanelas g;
    w.pagina(pgFichas);
    w.digitaNaFicha("DATA0015", QString());
    auto* data = static_cast<QLineEdit*>(j.ControldoField("DATA0015"));
    ASSERT_TRUE(data->hasFocus());
    w.clica(tComandoKRQ::ActNovoRegistro);
    ASSERT_EQ(j.Dados().Estado(), TConjuntoDeDados::Insercao);
    ASSERT_TRUE(data->hasFocus());
    tecla(Qt::Key_A, Qt::ControlModifier);
    digita("31/02/2024");
    tecla(Qt::Key_Tab);
    ASSERT_EQ(g.Mensagens.size(), 1) << g.Textos().join('|').toStdString();
    QTest::qWait(0);
    EXPECT_TRUE(data->hasFocus());
    EXPECT_EQ(j.Dados().Estado(), TConjuntoDeDados::Insercao) << "the refusal posted the new record";
    tecla(Qt::Key_Escape);
    EXPECT_EQ(j.Dados().Estado(), TConjuntoDeDados::Insercao) << "Esc on the field posted the new record";
    EXPECT_EQ(data->text().trimmed(), "");
}

// Ctrl+A in a numeric field of a record sheet selects its text: the number typed next replaces it.
TEST(SequenciasDeRegistros, CtrlANoCampoSelecionaOTexto) {
    Janela w(1);
    w.abre();
    w.pagina(pgFichas);
    w.digitaNaFicha("INTG0001", "10");
    tecla(Qt::Key_Tab);
    w.digitaNaFicha("INTG0001", QString());
    tecla(Qt::Key_A, Qt::ControlModifier);
    digita("11");
    tecla(Qt::Key_Tab);
    EXPECT_EQ(w.gravados("INTG0001").at(1), "11");
}

// An equation over a date field counts the date in days: "Recalcular todo o banco de dados" fills it in every
// record with a date, and leaves it empty where the date is.
TEST(SequenciasDeRegistros, EquacaoSobreDataContaOsDias) {
    QTemporaryDir d;
    QFile f(fichaDeTodosOsTipos());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QString estrutura = DeWindows1252(f.readAll());
    estrutura.replace(QString::fromUtf8("«[Área]*[Quartos]»"), QString::fromUtf8("«[Data] - 43831»"));
    estrutura.replace(QLatin1String("DATA_COMPLETA 1"), QLatin1String("DATA_COMPLETA 0"));
    const QString arquivo = d.filePath("FICHA.TAB");
    QFile g1(arquivo);
    ASSERT_TRUE(g1.open(QIODevice::WriteOnly));
    g1.write(ParaWindows1252(estrutura));
    g1.close();

    Janela w(3, arquivo);
    w.abre();
    TGravadorJanelas g({mrYes});
    w.clicaNaCelula(0, "DATA0004");
    digita("09032024");
    tecla(Qt::Key_Return);
    w.clicaNaCelula(2, "DATA0004");
    digita("01012020");
    tecla(Qt::Key_Return);
    w.clica(tComandoKRQ::ActRecalculaTodosRegistros);
    ASSERT_FALSE(g.Mensagens.isEmpty());
    EXPECT_EQ(g.Mensagens[0].Titulo, " Recalcular campos tipo equação ");
    const std::map<int, QString> dias = w.gravados("CALC0003");
    EXPECT_EQ(dias.at(1), QString::number(QDate(2020, 1, 1).daysTo(QDate(2024, 3, 9))));
    EXPECT_EQ(dias.at(2), "");
    EXPECT_EQ(dias.at(3), "0");
}

// On a new record sheet, passing through an empty number stores no zero, and the number typed there later is
// the one stored (a zero with its decimals shown left no room for the digits typed after it).
TEST(SequenciasDeRegistros, CampoNumericoVazioNaoViraZero) {
    Janela w(1);
    w.abre();
    w.pagina(pgFichas);
    w.clica(tComandoKRQ::ActNovoRegistro);
    w.digitaNaFicha("REAL0002", QString());
    w.digitaNaFicha("ALFA0000", "Rua Nova");
    EXPECT_EQ(static_cast<QLineEdit*>(w.j->ControldoField("REAL0002"))->text(), "");
    w.digitaNaFicha("REAL0002", "75");
    w.digitaNaFicha("INTG0001", QString());
    w.clica(tComandoKRQ::ActNovoRegistro);
    const std::map<int, QString> areas = w.gravados("REAL0002");
    EXPECT_EQ(areas.at(1), "");
    EXPECT_EQ(areas.at(2), "75");
}

// Hiding the current column keeps the user's place in the row: the cell goes to the column that took its place, or
// to the new last one when the last was hidden; the record stays.
TEST(SequenciasDeRegistros, OcultarColunaDeixaACelulaAoLado) {
    Janela w(3);
    TFormKRQ& j = w.abre();
    const QStringList colunas = w.grade().Dados().Colunas();
    ASSERT_GE(colunas.size(), 4);
    const struct {
        QString oculta, depois;
    } casos[] = {{colunas[2], colunas[3]}, {colunas.last(), colunas[colunas.size() - 2]}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.oculta.toStdString());
        w.clicaNaCelula(1, c.oculta);
        w.clica(tComandoKRQ::ActOcultaCampo);
        ASSERT_EQ(w.grade().Dados().IndiceDoCampo(c.oculta), -1);
        const TDBPlanilhaDados& d = w.grade().Dados();
        EXPECT_EQ(d.CampoDaColuna(d.ColunaAtual()), c.depois);
        EXPECT_EQ(j.Dados().RegistroAtual(), 1);
        w.confereCursor();
        EXPECT_EQ(w.grade().currentIndex().column(), d.ColunaAtual());
        w.escolheNoMenuPrincipal({"Dados", "Coluna (campo)"}, tComandoKRQ::ActMostraTodasColunas);
    }
}

// An equation whose inputs are not all given has no value: the record sheet's edit of "Total" stays empty when the
// focus passes through it on its way to another field, as the stored column does.
TEST(SequenciasDeRegistros, EquacaoSemValorFicaVaziaAoPassarPelaFicha) {
    Janela w(1);
    TFormKRQ& j = w.abre();
    w.pagina(pgFichas);
    w.digitaNaFicha("REAL0002", "75");
    auto* total = qobject_cast<QLineEdit*>(j.ControldoField("CALC0003"));
    ASSERT_NE(total, nullptr);
    tecla(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), total);
    tecla(Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), total);
    EXPECT_EQ(total->text(), "");
    EXPECT_TRUE(j.Dados().Valor(j.Dados().RegistroAtual(), "CALC0003").isNull());
}

namespace {

// Keys as a fast typist's arrive: every event queued on the window at once, each delivered to whatever has the
// focus when its turn comes, as the windowing system delivers them.
void digitaDeUmaVez(QWidget& janela, const QString& texto) {
    QWindow* w = janela.windowHandle();
    ASSERT_NE(w, nullptr);
    for (QChar c : texto) {
        const int tecla = c == QLatin1Char('\t')   ? int(Qt::Key_Tab)
                          : c == QLatin1Char('\r') ? int(Qt::Key_Return)
                                                   : QKeySequence(QString(c).toUpper())[0].key();
        const Qt::KeyboardModifiers m = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, tecla, m, QString(c)));
        QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyRelease, tecla, m, QString(c)));
    }
}

} // namespace

// After a sort and an insertion, a value typed fast straight into the new row's cells, the window losing its
// activation for a moment in the middle of a word (a notice, another program): every key reaches its cell, and
// moving from the text column to the numeric ones changes no column's alignment, on the grid nor in the stored
// view settings.
TEST(SequenciasDeRegistros, TeclasRapidasAposInserirChegamTodasACelula) {
    Janela w(10);
    TFormKRQ& j = w.abre();
    w.clicaNaCelula(2, "ALFA0000");
    w.clica(tComandoKRQ::ActOrdenaSimplesCrescente);
    w.clica(tComandoKRQ::ActNovoRegistro);
    ASSERT_EQ(j.Dados().NumeroDeRegistros(), 11);
    const TDBPlanilhaDados& d = w.grade().Dados();
    const uint8_t texto = d.AlinhamentoDoCampo("ALFA0000"), numero = d.AlinhamentoDoCampo("INTG0001");
    ASSERT_EQ(texto, alEsquerda);
    ASSERT_EQ(numero, alDireita);

    digitaDeUmaVez(j, "Acli");
    ASSERT_TRUE(QTest::qWaitFor([&] { return j.EditorDaCelulaAberto() != nullptr; }));
    QWidget outra;
    outra.resize(200, 100);
    outra.show();
    outra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&outra));
    j.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
    digitaDeUmaVez(j, "macao\t80\t2\t1\r");
    ASSERT_TRUE(QTest::qWaitFor([&] { return j.Dados().Estado() == TConjuntoDeDados::Navegacao; }));

    EXPECT_EQ(w.linhasDaGrade().value(10).toStdString(), "Aclimacao");
    EXPECT_EQ(d.AlinhamentoDoCampo("ALFA0000"), texto);
    EXPECT_EQ(d.AlinhamentoDoCampo("INTG0001"), numero);
    EXPECT_EQ(w.gravados("ALFA0000").at(11).toStdString(), "Aclimacao");
    EXPECT_EQ(w.gravados("INTG0001").at(11).toStdString(), "80");
    EXPECT_EQ(w.gravados("REAL0002").at(11).toStdString(), "2");
    std::vector<TColunaDaPlanilha> colunas{{"ALFA0000", 64, alCentro}, {"INTG0001", 64, alCentro}};
    LeConfiguracaoDaVisao(w.inst.pasta.dados + "FICHA.INI", colunas);
    EXPECT_EQ(colunas[0].Alinhamento, texto);
    EXPECT_EQ(colunas[1].Alinhamento, numero);
}

namespace {

// The option list of the grid's current cell, open as a drop-down: the editor, once its list shows.
QComboBox* listaAberta() {
    QComboBox* lista = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        lista = qobject_cast<QComboBox*>(QApplication::focusWidget());
        QWidget* foco = QApplication::focusWidget();
        if (!lista && foco) lista = qobject_cast<QComboBox*>(foco->parentWidget());
        if (!lista && QApplication::activePopupWidget())
            lista = qobject_cast<QComboBox*>(QApplication::activePopupWidget()->parentWidget());
        return lista && lista->view()->isVisible();
    }));
    return lista;
}

// One record of the file given a value before the window opens.
void gravaNoArquivo(Pasta& p, int registro, const char* campo, const QVariant& valor) {
    TTabelaParadox t;
    QString erro;
    ASSERT_TRUE(t.Abre(p.dados + "FICHA.DB", TModoDeAbertura::Exclusivo, &erro, &IndiceDaSelecao));
    for (int i = 0; i < t.NumeroDeRegistros(); ++i) {
        if (t.Registro(i)[0].toInt() == registro) {
            ASSERT_TRUE(t.AlteraCampo(i, t.IndiceDoCampo(campo), valor, &erro));
        }
    }
    ASSERT_TRUE(t.Grava(&erro)) << erro.toStdString();
}

} // namespace

// Esc on an option list's open drop-down leaves the field as it was: on a new record after a letter that matches
// no option (the list must not choose its first one), on a stored value the list does not offer after F2. The
// other field typed next and "Gravar dados" store nothing in the list's field.
TEST(SequenciasDeRegistros, EscNaListaDeOpcoesNaoEscolheNada) {
    struct Caso {
        const char* nome;
        bool novo;                  // a new record, else record 1 holding "Médio"
        std::function<void()> abre; // opens the list on the current cell
        const char* esperado;
    };
    const Caso casos[] = {
        {"registro novo, letra que não é de opção", true, [] { digita("x"); }, ""},
        {"valor fora da lista, F2", false, [] { tecla(Qt::Key_F2); }, "Médio"},
        {"valor fora da lista, letra de uma opção", false, [] { digita("b"); }, "Médio"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Janela w(3);
        gravaNoArquivo(w.inst.pasta, 1, "TAB_0006", QStringLiteral("Médio"));
        TFormKRQ& j = w.abre();
        int linha = 0, numero = 1;
        if (c.novo) {
            w.clica(tComandoKRQ::ActNovoRegistro);
            linha = 3;
            numero = 4;
        }
        w.clicaNaCelula(linha, "TAB_0006");
        c.abre();
        QComboBox* lista = listaAberta();
        ASSERT_NE(lista, nullptr);
        tecla(Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([lista] { return !lista->view()->isVisible(); }));
        EXPECT_EQ(lista->currentIndex(), -1) << lista->currentText().toStdString();
        // The list shows the field as it is stored.
        EXPECT_EQ(lista->currentText() + lista->placeholderText(), QString::fromUtf8(c.esperado));
        w.clicaNaCelula(linha, "ALFA0000");
        digita("Rua Nova");
        w.clica(tComandoKRQ::AcGravarDados);
        EXPECT_EQ(j.Dados().Estado(), TConjuntoDeDados::Navegacao);
        EXPECT_EQ(w.gravados("TAB_0006").at(numero).toStdString(), c.esperado);
        EXPECT_EQ(w.gravados("ALFA0000").at(numero).toStdString(), "Rua Nova");
    }
}

// The record sheet shows a stored option its list does not offer as it is stored, not as an empty list; leaving
// the list without choosing keeps it.
TEST(SequenciasDeRegistros, FichaMostraOpcaoForaDaLista) {
    Janela w(2);
    gravaNoArquivo(w.inst.pasta, 1, "TAB_0006", QStringLiteral("Médio"));
    gravaNoArquivo(w.inst.pasta, 2, "TAB_0006", QStringLiteral("Alto"));
    TFormKRQ& j = w.abre();
    w.pagina(pgFichas);
    auto* lista = qobject_cast<QComboBox*>(j.ControldoField("TAB_0006"));
    ASSERT_NE(lista, nullptr);
    // A stored option of the list is chosen in it; one the list does not offer is shown as it is stored.
    w.clica(tComandoKRQ::ActDown);
    EXPECT_EQ(lista->currentText(), QStringLiteral("Alto"));
    EXPECT_TRUE(lista->placeholderText().isEmpty());
    w.clica(tComandoKRQ::ActUp);
    EXPECT_EQ(lista->currentIndex(), -1);
    EXPECT_EQ(lista->placeholderText(), QStringLiteral("Médio"));
    // Opened with the mouse and closed with Esc, then another field typed and the record stored.
    QTest::mouseClick(lista, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([lista] { return lista->view()->isVisible(); }));
    QTest::keyClick(lista->view(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([lista] { return !lista->view()->isVisible(); }));
    w.digitaNaFicha("ALFA0000", "X");
    w.clica(tComandoKRQ::AcGravarDados);
    EXPECT_EQ(w.gravados("TAB_0006").at(1).toStdString(), "Médio");
}

// A record inserted and typed into without Enter, then "Ordenar registros › crescente" from the menu: the record is
// stored, and the cursor stays on it in its new place, with the column it was in.
TEST(SequenciasDeRegistros, OrdenarVoltaAoRegistroNovoEmDigitacao) {
    Janela w(5);
    TFormKRQ& j = w.abre();
    w.clica(tComandoKRQ::ActNovoRegistro);
    w.clicaNaCelula(5, "ALFA0000");
    digita("Avenida");
    ASSERT_NE(j.EditorDaCelulaAberto(), nullptr);
    w.escolheNoMenuPrincipal({QStringLiteral("Dados"), QStringLiteral("Ordenar registros (fichas)")},
                             tComandoKRQ::ActOrdenaSimplesCrescente);
    w.assenta();
    EXPECT_EQ(w.linhasDaGrade(), (QStringList{"Avenida", "Rua 0", "Rua 1", "Rua 2", "Rua 3", "Rua 4"}));
    EXPECT_EQ(NumeroDoRegistroAtual(j.Dados()), 6);
    EXPECT_EQ(j.Dados().RegistroAtual(), 0);
    EXPECT_EQ(w.grade().Dados().CampoDaColuna(w.grade().ColunaAtual()), "ALFA0000");
    w.confereCursor();
    EXPECT_EQ(w.gravados().at(6), "Avenida");
}

// "Ordenar dados na ordem em que registros foram criados" after a descending sort: the rows go back to creation
// order and the cursor stays on the record and the column it was on, also on a new record typed without Enter
// (posted by the sort, with its number).
TEST(SequenciasDeRegistros, OrdemDeCriacaoFicaNoRegistro) {
    for (const bool novo : {false, true}) {
        SCOPED_TRACE(novo ? "registro novo" : "registro gravado");
        Janela w(5);
        TFormKRQ& j = w.abre();
        w.clicaNaCelula(0, "ALFA0000");
        w.clica(tComandoKRQ::ActOrdenaSimplesDecrescente);
        int numero = 2;
        if (novo) {
            w.clica(tComandoKRQ::ActNovoRegistro);
            w.clicaNaCelula(5, "REAL0002");
            digita("12");
            numero = 6;
        } else {
            w.clicaNaCelula(3, "REAL0002");
        }
        if (!novo) {
            ASSERT_EQ(NumeroDoRegistroAtual(j.Dados()), numero);
        }
        w.escolheNoMenuPrincipal({QStringLiteral("Dados"), QStringLiteral("Ordenar registros (fichas)")},
                                 tComandoKRQ::ActOrdenaChavePrimaria);
        w.assenta();
        QStringList ruas = {"Rua 0", "Rua 1", "Rua 2", "Rua 3", "Rua 4"};
        if (novo) ruas << "";
        EXPECT_EQ(w.linhasDaGrade(), ruas);
        EXPECT_EQ(NumeroDoRegistroAtual(j.Dados()), numero);
        EXPECT_EQ(w.grade().Dados().CampoDaColuna(w.grade().ColunaAtual()), "REAL0002");
        w.confereCursor();
        if (novo) {
            EXPECT_EQ(w.gravados("REAL0002").at(6), "12");
        }
    }
}

// Text put on the clipboard by another program (the window is not told of it) pastes into the grid's cell with the
// first Ctrl+V.
TEST(SequenciasDeRegistros, PrimeiroCtrlVColaOTextoDeOutroPrograma) {
    QGuiApplication::clipboard()->clear();
    Janela w(2);
    TFormKRQ& j = w.abre();
    w.clicaNaCelula(0, "INTG0001");
    w.assenta();
    {
        const QSignalBlocker semAviso(QGuiApplication::clipboard());
        QGuiApplication::clipboard()->setText(QStringLiteral("42"));
    }
    tecla(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(j.Dados().Valor(0, "INTG0001").toInt(), 42);
    w.clica(tComandoKRQ::AcGravarDados);
    EXPECT_EQ(w.gravados("INTG0001").at(1), "42");
}

// The record commands that light the whole row while they work (copy, a paste over the record, a delete) leave the
// cursor on the column it was on, also when the grid is scrolled to the right and on the record sheets, where the
// field entered gave the grid its column.
TEST(SequenciasDeRegistros, ComandosDeRegistroDeixamACelulaNaSuaColuna) {
    QGuiApplication::clipboard()->clear();
    const struct Caso {
        const char* nome;
        int pagina;
        const char* campo;
        Qt::Key tecla;
        Qt::KeyboardModifiers modificadores;
        tComandoKRQ comando; // clicked when no key is given
    } casos[] = {
        {"Alt+C na planilha", pgPlanilha, "BOOL0019", Qt::Key_C, Qt::AltModifier, {}},
        {"Alt+V na planilha, Não", pgPlanilha, "BOOL0019", Qt::Key_V, Qt::AltModifier, {}},
        {"excluir na planilha, Não", pgPlanilha, "BOOL0019", Qt::Key_unknown, {}, tComandoKRQ::ActExcluiRegistro},
        {"Alt+C na ficha", pgFichas, "INTG0008", Qt::Key_C, Qt::AltModifier, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Janela w(3);
        TFormKRQ& j = w.abre();
        TGravadorJanelas g;
        // Something to paste: the last record, copied from the record sheets.
        w.clicaNaCelula(2, "ALFA0000");
        w.pagina(pgFichas);
        QTest::keyClick(&j, Qt::Key_C, Qt::AltModifier);
        w.pagina(c.pagina);
        if (c.pagina == pgPlanilha)
            w.clicaNaCelula(0, QLatin1String(c.campo));
        else
            w.digitaNaFicha(QLatin1String(c.campo), QString());
        w.assenta();
        ASSERT_EQ(w.grade().Dados().CampoDaColuna(w.grade().ColunaAtual()), QLatin1String(c.campo));
        g.Respostas << mrNo;
        if (c.tecla != Qt::Key_unknown)
            tecla(c.tecla, c.modificadores);
        else
            w.clica(c.comando);
        w.assenta();
        EXPECT_EQ(w.grade().Dados().CampoDaColuna(w.grade().ColunaAtual()).toStdString(), c.campo);
        if (c.pagina == pgPlanilha) {
            EXPECT_EQ(w.grade().currentIndex().column(), w.grade().ColunaAtual());
            w.confereCursor();
        }
        EXPECT_EQ(j.Dados().NumeroDeRegistros(), 3);
    }
}

// Tab on the grid's cursor moves as it does from a cell's editor: after the last field the first field of the next
// record, before the first field the last one of the previous record, and at either end of the table the cursor
// stays on its record instead of jumping to the other end.
TEST(SequenciasDeRegistros, TabNaPlanilhaNaoSaltaParaOOutroExtremo) {
    const struct Caso {
        int linha;
        const char* campo;
        bool volta;
        int linhaDepois;
        const char* campoDepois;
    } casos[] = {
        {2, "BOOL0019", false, 2, "REG_NUM"},
        {0, "REG_NUM", true, 0, "BOOL0019"},
        {1, "BOOL0019", false, 2, "REG_NUM"},
        {1, "REG_NUM", true, 0, "BOOL0019"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.campo) + (c.volta ? ", Shift+Tab" : ", Tab") + " na linha " +
                     std::to_string(c.linha));
        Janela w(3);
        TFormKRQ& j = w.abre();
        w.clicaNaCelula(c.linha, QLatin1String(c.campo));
        w.assenta();
        tecla(Qt::Key_Tab, c.volta ? Qt::ShiftModifier : Qt::NoModifier);
        w.assenta();
        EXPECT_EQ(j.Dados().RegistroAtual(), c.linhaDepois);
        EXPECT_EQ(w.grade().Dados().CampoDaColuna(w.grade().ColunaAtual()).toStdString(), c.campoDepois);
        EXPECT_EQ(QApplication::focusWidget(), &w.grade());
        w.confereCursor();
    }
}

// A locate that finds nothing says so and leaves the cursor on the record it was on, also when that record was
// just inserted after a sort (the search stores it first, and the rows are read again in their order).
TEST(SequenciasDeRegistros, LocalizarSemOcorrenciaVoltaAoRegistroNovo) {
    Janela w(3);
    TFormKRQ& j = w.abre();
    TGravadorJanelas g;
    w.digitaNaCelula(0, "INTG0008", "578");
    w.clicaNaCelula(0, "INTG0008");
    w.clica(tComandoKRQ::ActOrdenaSimplesCrescente);
    w.clica(tComandoKRQ::ActNovoRegistro);
    g.Roteiros << RoteiroDe<TDlgFiltraLocalizaRegistros>([](TDlgFiltraLocalizaRegistros& d) {
        d.Controles().MemoSql->setPlainText(QStringLiteral("[Quartos] > 5"));
        QTest::mouseClick(d.Controles().BtnLocalizar, Qt::LeftButton);
    });
    w.escolheNoMenuPrincipal({QStringLiteral("Dados")}, tComandoKRQ::ActLocalizaRegistro);
    w.assenta();
    EXPECT_TRUE(g.Roteiros.isEmpty());
    ASSERT_EQ(g.Mensagens.size(), 1);
    EXPECT_EQ(NumeroDoRegistroAtual(j.Dados()), 4);
    w.confereCursor();
    EXPECT_EQ(w.gravados().count(4), 1u);
}

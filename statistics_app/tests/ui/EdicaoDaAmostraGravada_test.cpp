// The sample sheet edited with the mouse and the keys on the real grid, then saved and read back: drawing a
// dichotomous column writes nothing, a change of kind keeps the values, the keyboard works after the deletion
// question, and the program started again by the updater says which version the update installed.
#include "base/core/Bloqueio.h"
#include "base/core/Embaralhador.h"
#include "base/core/QvBase.h"
#include "base/ui/RTFDialogs.h"
#include "base/ui/ServicosJanelas.h"
#include "base/ui/ZunoDialogs.h"
#include "platform/arquivos/Arquivos.h"
#include "spreadsheet/core/BlocoDaPesquisaNoArquivo.h"
#include "spreadsheet/core/DocumentosEmMemoria.h"
#include "spreadsheet/core/TControleTabelas.h"
#include "spreadsheet/core/TLeituraGravacaoDados.h"
#include "spreadsheet/ui/QvCopiaColaEspecial.h"
#include "spreadsheet/ui/QvDefineVariavel.h"
#include "spreadsheet/ui/QvDialogArquivos.h"
#include "spreadsheet/ui/QvGrid.h"
#include "spreadsheet/ui/QvPaginaDeTabelas.h"
#include "statistics_app/core/LinhaDeComando.h"
#include "statistics_app/tests/ContextoDeTesteDoOrvan.h"
#include "statistics_app/tests/ui/ArquivoDoProjetoDeTeste.h"
#include "statistics_app/ui/QvOrvan.h"
#include "updates/core/ConfiguracaoDeAtualizacao.h"
#include "updates/core/Qv_VersionControl.h"
#include "updates/core/TFUpDados.h"
#include "updates/tests/PacoteDeTeste.h"
#include "updates/tests/ServidorDeTeste.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QCheckBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct Coluna {
    const char* nome;
    quint8 tipo;
    QStringList celulas; // rows 1..n
    quint8 casas = 0;
    bool pontos = false;
};

const QString TabelaTipo = QStringLiteral("Tipo do imóvel");
const tTabelaDeOpcoes OpcoesTipo = {{QStringLiteral("Casa"), 1}, {QStringLiteral("Apto"), 0}};

// A spreadsheet file read as the program reads it, away from any window.
struct ArquivoLido : TGravadorMensagens {
    TGridOrvanDados grade;
    std::vector<std::unique_ptr<TLaudoEmMemoria>> laudos;
    bool lido = false;
    explicit ArquivoLido(const QString& arquivo) {
        QByteArray bloco(TamanhoDoBlocoDaPesquisa, '\0');
        TEditorEmMemoria resumo, rodape, cabecalho;
        TListaDeLaudos lista;
        QString notas;
        tAvaliando avaliando;
        tObjModalidadeEstatistica modalidade;
        int ativo = 0;
        lido = LeArquivoDeDados(&grade, reinterpret_cast<uint8_t*>(bloco.data()), arquivo, ativo, &lista, &resumo,
                                &rodape, &cabecalho, notas, avaliando, &modalidade);
    }
    TLaudoDoArquivo* CriaLaudo(const QString&) override {
        laudos.push_back(std::make_unique<TLaudoEmMemoria>());
        return laudos.back().get();
    }
    QStringList coluna(int c, int ate) {
        QStringList l;
        for (int r = 1; r <= ate; ++r) l << grade.Celula(c, r);
        return l;
    }
};

class AmostraGravada : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir().mkpath(dir.filePath(QStringLiteral("Programas")));
        QDir().mkpath(dir.filePath(QStringLiteral("Planilhas")));
        DefinePastaDoPrograma(programas());
        DefinePastaDeConfiguracaoDoUsuario(programas());
        InicializaUnidadeBase();
        TControleTabelas tabelas(programas() + QStringLiteral("Tabela_Variaveis.QvT"));
        ASSERT_TRUE(tabelas.AdicionaTabela(TabelaTipo, OpcoesTipo, 2));
    }
    void TearDown() override {
        fecha();
        FinalizaUnidadeBase(ModuloDoOrvan);
        DefinePastaDoPrograma(QString());
        DefinePastaDeConfiguracaoDoUsuario(QString());
    }
    QString programas() const { return dir.filePath(QStringLiteral("Programas/")); }
    void fecha() {
        janela.reset();
        RemoveArquivoDeBloqueio();
    }
    TFOrvan& cria(const QStringList& argumentos = {}) {
        fecha();
        auto novo = std::make_unique<TArquivoDoProjetoDeTeste>();
        janela = JanelaComArquivo(contexto, *novo, argumentos);
        arquivo = std::move(novo);
        return *janela;
    }

    // A new sheet of these columns, saved as Nome through the save-as dialog; then opened in a new window, shown
    // and active, as the user finds it.
    TFOrvan& planilhaGravadaEAberta(const QString& Nome, const QList<Coluna>& colunas) {
        const QString f = dir.filePath(QStringLiteral("Planilhas/") + Nome);
        {
            TGravadorJanelas g;
            TFOrvan& j = cria();
            j.Acao(tComandoOrvan::ActionArquivosNovo)->trigger();
            TGridOrvanDados& d = j.Controles().GridAmostra->Dados();
            for (int c = 1; c <= colunas.size(); ++c) {
                const Coluna& col = colunas[c - 1];
                TRecVariavel r;
                r.Nome = QString::fromUtf8(col.nome);
                r.Tipo = col.tipo;
                r.Usada = 1;
                r.CasasDecimais = col.casas;
                r.PontosDeMilhar = col.pontos ? 1 : 0;
                if (col.tipo == tvDicotomica) {
                    r.NomeDaTabela = TabelaTipo;
                    r.Opcoes = OpcoesTipo;
                }
                d.DefineCelula(c, 0, r.Nome);
                d.ConfiguraColuna(TVariavel(r), c);
                d.AtribuiObjetoColuna(c, std::make_unique<TVariavel>(r));
                for (int i = 0; i < col.celulas.size(); ++i) d.DefineCelula(c, i + 1, col.celulas[i]);
            }
            d.AjustaUltimaColunaComVariavel();
            d.AtualizaUltimaLinhaUsada();
            j.RegistraAlteracao(alDadosDaPlanilha);
            g.Roteiros << RoteiroDe<TDialogAbrirArquivo>([f](TDialogAbrirArquivo& dlg) {
                dlg.selectFile(f);
                static_cast<QDialog&>(dlg).accept();
            });
            j.Acao(tComandoOrvan::ActionGravar)->trigger();
            EXPECT_EQ(j.EstadoDeAlteracao().Estado(), 0) << g.Textos().join(QStringLiteral(" | ")).toStdString();
        }
        TGravadorJanelas g;
        TFOrvan& k = cria();
        k.DefinePrimeiraAtivacao(false);
        k.MostraPlanilha(false);
        EXPECT_EQ(k.Arquivo().AbreComRepeticao(f), rjFeito);
        k.show();
        k.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&k));
        return k;
    }

    TGridOrvan& grade() { return *janela->Controles().GridAmostra; }
    TGridOrvanDados& dados() { return grade().Dados(); }
    // The grid drawn, as the screen draws it.
    void pinta() { grade().viewport()->grab(); }
    void clica(int c, int r, Qt::KeyboardModifiers m = {}) {
        QTest::mouseClick(grade().viewport(), Qt::LeftButton, m, grade().CellRect(c, r).center());
    }
    // A key as the user types it: to whatever has the keyboard focus.
    void tecla(Qt::Key t, Qt::KeyboardModifiers m = {}) {
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr) << "no control takes the keys";
        QTest::keyClick(foco, t, m);
    }
    QStringList coluna(int c, int ate) {
        QStringList l;
        for (int r = 1; r <= ate; ++r) l << dados().Celula(c, r);
        return l;
    }
    QString elementos() {
        janela->ActionListUpdate();
        auto* p = qobject_cast<QLabel*>(janela->Painel(tPainelOrvan::PainelNLinhas));
        return p ? p->text() : QString();
    }
    // The variable dialog over the current column, filled by the script and confirmed.
    void defineVariavel(TGravadorJanelas& g, std::function<void(TFConfiguraVariaveis&)> preenche) {
        g.Roteiros << RoteiroDe<TFConfiguraVariaveis>([preenche](TFConfiguraVariaveis& d) {
            preenche(d);
            d.Controles().ActConfirmar->trigger();
        });
        janela->ActionListUpdate();
        ASSERT_TRUE(janela->Acao(tComandoOrvan::ActionDefinirVariavelAtual)->isEnabled());
        janela->Acao(tComandoOrvan::ActionDefinirVariavelAtual)->trigger();
    }

    QTemporaryDir dir;
    TContextoDoOrvanDeTeste contexto;
    std::unique_ptr<TArquivoDoProjetoDeTeste> arquivo;
    std::unique_ptr<TFOrvan> janela;
};

void escolheTabela(QTreeWidget* lista, const QString& nome) {
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        if (lista->topLevelItem(i)->text(0) == nome) lista->setCurrentItem(lista->topLevelItem(i));
}

} // namespace

// A block pasted below the data and undone leaves the sheet as it was: the empty dichotomous cells that the grid
// drew meanwhile, within the data and below it, stay empty, on screen, in the count and in the saved file.
TEST_F(AmostraGravada, DicotomicaDesenhadaNaoGanhaDados) {
    const QList<Coluna> colunas = {
        {"Área", tvNumerica, {"60", "75", "58", "90", "110", "48"}},
        {"Tipo", tvDicotomica, {"TRUE", "FALSE", "TRUE", "", "FALSE", "TRUE"}},
    };
    const QStringList tipo = colunas[1].celulas;
    for (const bool especial : {false, true}) {
        SCOPED_TRACE(especial ? "colar especializado" : "colar");
        const QString nome = especial ? QStringLiteral("especial.Qv3") : QStringLiteral("simples.Qv3");
        planilhaGravadaEAberta(nome, colunas);
        TGravadorJanelas g;
        g.Roteiros << RoteiroDe<TDlgColarEspecializado>(
            [](TDlgColarEspecializado& d) { d.Controles().ActionColar->trigger(); });
        pinta();
        EXPECT_EQ(coluna(2, 6), tipo);
        EXPECT_EQ(elementos(), QStringLiteral("6 elementos"));

        QGuiApplication::clipboard()->setText(QStringLiteral("5\r\n6\r\n7\r\n"));
        clica(1, 9);
        tecla(Qt::Key_V, especial ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
        pinta();
        EXPECT_EQ(coluna(1, 11).mid(8), QStringList({"5", "6", "7"}));
        EXPECT_EQ(elementos(), QStringLiteral("11 elementos"));
        EXPECT_EQ(coluna(2, 11), tipo + QStringList(5, QString())) << "drawn, the empty cells stay empty";

        tecla(Qt::Key_Z, Qt::ControlModifier);
        pinta();
        EXPECT_EQ(dados().UltimaLinhaUsada(), 6);
        EXPECT_EQ(elementos(), QStringLiteral("6 elementos"));
        EXPECT_EQ(coluna(2, 11), tipo + QStringList(5, QString()));

        janela->Acao(tComandoOrvan::ActionGravar)->trigger();
        ArquivoLido lido(dir.filePath(QStringLiteral("Planilhas/") + nome));
        ASSERT_TRUE(lido.lido);
        EXPECT_EQ(lido.grade.UltimaLinhaUsada(), 6);
        EXPECT_EQ(lido.coluna(2, 11), tipo + QStringList(5, QString()));
        EXPECT_EQ(lido.coluna(1, 11), colunas[0].celulas + QStringList(5, QString()));
    }
}

// A text column made dichotomous: the words of its options and the yes and no words convert, anything else is
// emptied and blanks stay blank, drawn or not; turned to text or numbers afterwards the blanks are still blank.
TEST_F(AmostraGravada, TextoFeitoDicotomicaEDepoisTextoOuNumero) {
    planilhaGravadaEAberta(QStringLiteral("tipos.Qv3"),
                           {{"Área", tvNumerica, {"60", "75", "58", "90", "110", "48", "66", "80"}},
                            {"Tipo", tvTexto, {"CASA", "APTO", "COBERTURA", "SIM", "", "apto", "", ""}}});
    TGravadorJanelas g;
    clica(2, 1);
    defineVariavel(g, [](TFConfiguraVariaveis& d) {
        d.Controles().PageControlVariaveis->setCurrentIndex(tvDicotomica);
        escolheTabela(d.Controles().PaginaDicotomica->Controles().Lista, TabelaTipo);
    });
    ASSERT_EQ(dados().VariavelDaColuna(2)->Tipo, tvDicotomica);
    pinta();
    const QStringList dicotomica = {"TRUE", "FALSE", "", "TRUE", "", "FALSE", "", ""};
    EXPECT_EQ(coluna(2, 8), dicotomica);
    EXPECT_EQ(elementos(), QStringLiteral("8 elementos"));

    const struct {
        const char* nome;
        std::function<void(TFConfiguraVariaveis&)> preenche;
        QStringList celulas;
    } casos[] = {
        {"texto",
         [](TFConfiguraVariaveis& d) { d.Controles().PageControlVariaveis->setCurrentIndex(tvTexto); },
         {"Casa", "Apto", "", "Casa", "", "Apto", "", ""}},
        {"numérica",
         [](TFConfiguraVariaveis& d) {
             d.Controles().PageControlVariaveis->setCurrentIndex(tvNumerica);
             d.Controles().EditNdec->setValue(2);
         },
         {"1,00", "0,00", "", "1,00", "", "0,00", "", ""}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        clica(2, 2);
        defineVariavel(g, c.preenche);
        pinta();
        EXPECT_EQ(coluna(2, 8), c.celulas);
        tecla(Qt::Key_Z, Qt::ControlModifier);
        pinta();
        EXPECT_EQ(dados().VariavelDaColuna(2)->Tipo, tvDicotomica);
        EXPECT_EQ(coluna(2, 8), dicotomica) << "undone";
    }
    janela->Acao(tComandoOrvan::ActionGravar)->trigger();
    ArquivoLido lido(dir.filePath(QStringLiteral("Planilhas/tipos.Qv3")));
    ASSERT_TRUE(lido.lido);
    EXPECT_EQ(lido.coluna(2, 8), dicotomica);
    EXPECT_EQ(lido.grade.UltimaLinhaUsada(), 8);
}

// A numeric column written with thousands points, defined as text and back as numeric, holds the numbers it had.
TEST_F(AmostraGravada, NumericaFeitaTextoEDeVoltaGuardaOsValores) {
    const QStringList valores = {"298.000", "1.250.000", "95.500", "850"};
    planilhaGravadaEAberta(QStringLiteral("valores.Qv3"), {{"Área", tvNumerica, {"62", "75", "58", "90"}},
                                                           {"Valor total (R$)", tvNumerica, valores, 0, true}});
    TGravadorJanelas g;
    clica(2, 1);
    defineVariavel(g, [](TFConfiguraVariaveis& d) { d.Controles().PageControlVariaveis->setCurrentIndex(tvTexto); });
    ASSERT_EQ(dados().VariavelDaColuna(2)->Tipo, tvTexto);
    EXPECT_EQ(coluna(2, 4), valores);
    defineVariavel(g, [](TFConfiguraVariaveis& d) {
        d.Controles().PageControlVariaveis->setCurrentIndex(tvNumerica);
        d.Controles().EditNdec->setValue(0);
        d.Controles().CBColocarPontos->setChecked(true);
    });
    ASSERT_EQ(dados().VariavelDaColuna(2)->Tipo, tvNumerica);
    EXPECT_EQ(coluna(2, 4), valores);
    EXPECT_EQ(double(dados().ValorCelula(2, 1)), 298000.0);

    janela->Acao(tComandoOrvan::ActionGravar)->trigger();
    ArquivoLido lido(dir.filePath(QStringLiteral("Planilhas/valores.Qv3")));
    ASSERT_TRUE(lido.lido);
    EXPECT_EQ(lido.coluna(2, 4), valores);
    EXPECT_EQ(double(lido.grade.ValorCelula(2, 2)), 1250000.0);
}

// A block copied with the mouse and Ctrl+C, pasted with Ctrl+V over cells with data and the question answered Sim:
// a blank cell of the block blanks its target instead of writing a zero into it, and Ctrl+Z brings the values back.
TEST_F(AmostraGravada, CelulaVaziaColadaFicaVazia) {
    planilhaGravadaEAberta(QStringLiteral("colar.Qv3"), {{"Área", tvNumerica, {"62", "", "58", "90"}},
                                                         {"Bairro", tvTexto, {"", "Sul", "Norte", "Leste"}},
                                                         {"Valor", tvNumerica, {"10", "20", "30", "40"}}});
    TGravadorJanelas g;
    clica(1, 1);
    clica(2, 2, Qt::ShiftModifier);
    // The commands are enabled for the selection as the program's idle time does.
    janela->ActionListUpdate();
    QTest::keyClick(&grade(), Qt::Key_C, Qt::ControlModifier);
    ASSERT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("62\t\r\n\tSul\r\n"));
    clica(1, 3);
    janela->ActionListUpdate();
    // "Os valores em destaque ... serão substituídos": Sim.
    g.Respostas << mrYes;
    QTest::keyClick(&grade(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(coluna(1, 4), QStringList({"62", "", "62", ""}));
    // A line's empty last field is no field: its cell keeps what it held.
    EXPECT_EQ(coluna(2, 4), QStringList({"", "Sul", "Norte", "Sul"}));
    janela->ActionListUpdate();
    QTest::keyClick(&grade(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(coluna(1, 4), QStringList({"62", "", "58", "90"}));
    EXPECT_EQ(coluna(2, 4), QStringList({"", "Sul", "Norte", "Leste"}));
}

// Three rows selected with the mouse, Ctrl+Del, the question answered with a click: the sheet did not scroll for
// the question, and the keys reach the grid again, so Ctrl+Z brings the rows back.
TEST_F(AmostraGravada, TecladoVoltaAPlanilhaDepoisDaPerguntaDeExclusao) {
    QList<Coluna> colunas;
    const char* nomes[] = {"Área", "Dormitórios", "Vagas", "Idade", "Andar", "Valor"};
    for (int c = 0; c < 6; ++c) {
        QStringList l;
        for (int r = 1; r <= 8; ++r) l << QString::number(r * 10 + c);
        colunas << Coluna{nomes[c], tvNumerica, l};
    }
    planilhaGravadaEAberta(QStringLiteral("exclusao.Qv3"), colunas);
    ASSERT_TRUE(grade().CellRect(dados().ColCount() - 1, 1).isNull()) << "the last column must lie off screen";
    clica(1, 3);
    clica(1, 5, Qt::ShiftModifier);
    ASSERT_EQ(dados().Selection(), RetanguloGrade(1, 3, 1, 5));

    int esquerdaNaPergunta = -1, topoNaPergunta = -1;
    bool respondida = false;
    {
        TServicosJanelas reais;
        auto anteriores = InstalaServicos(&reais);
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<TFormatedDialog*>(QApplication::activeModalWidget());
            if (!dlg) return;
            esquerdaNaPergunta = grade().LeftCol();
            topoNaPergunta = grade().TopRow();
            for (QToolButton* b : dlg->Botoes())
                if (b->text().trimmed() == QStringLiteral("Sim, pode apagar")) {
                    respondida = true;
                    QTest::mouseClick(b, Qt::LeftButton);
                }
        });
        tecla(Qt::Key_Delete, Qt::ControlModifier);
        anteriores.Restaura();
    }
    ASSERT_TRUE(respondida);
    EXPECT_EQ(esquerdaNaPergunta, 1) << "the first variables stay in sight during the question";
    EXPECT_EQ(topoNaPergunta, 1);
    EXPECT_EQ(grade().LeftCol(), 1);
    EXPECT_EQ(coluna(1, 5), QStringList({"10", "20", "60", "70", "80"}));

    TGravadorMensagens gravador;
    EXPECT_TRUE(QTest::qWaitForWindowActive(janela.get(), 2000));
    EXPECT_EQ(QApplication::focusWidget(), &grade());
    janela->ActionListUpdate();
    for (tComandoOrvan c :
         {tComandoOrvan::ActUndo, tComandoOrvan::ActionCopy, tComandoOrvan::ActionRecortar, tComandoOrvan::ActionColar})
        EXPECT_TRUE(janela->Acao(c)->isEnabled()) << NomeDoComando(c);
    tecla(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(coluna(1, 8), colunas[0].celulas);
    EXPECT_EQ(coluna(6, 8), colunas[5].celulas);

    janela->Acao(tComandoOrvan::ActionGravar)->trigger();
    ArquivoLido lido(dir.filePath(QStringLiteral("Planilhas/exclusao.Qv3")));
    ASSERT_TRUE(lido.lido);
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(lido.coluna(c, 8), colunas[c - 1].celulas) << c;
}

namespace {

// A click as the window system delivers it, to the widget's window: a right button there also opens the context
// menu, as a user's click does.
void clicaNaJanela(QWidget* w, QPoint p, Qt::MouseButton botao = Qt::LeftButton, Qt::KeyboardModifiers m = {}) {
    QWindow* janela = w->window()->windowHandle();
    QTest::mouseClick(janela, botao, m, janela->mapFromGlobal(w->mapToGlobal(p)));
    QApplication::processEvents();
}

// One command of the sheet played with the mouse and the keys, then undone and redone.
struct Passos {
    const char* nome;
    int clicaCol, clicaRow; // the cell (a title when the row or the column is 0) right-clicked, or clicked first
    int estendeRow;         // Ctrl+Del over the rows from the click to a Shift+click on this row; 0: a menu command
    tComandoOrvan comando;  // the right-click menu's command
};

} // namespace

// Undoing and redoing row and column deletions and insertions, and a right-click on a title, select whole rows or
// columns, which end in the last column or row: the view stays on the part of the sheet the user was working in.
TEST_F(AmostraGravada, VistaFicaOndeOUsuarioEstavaAoDesfazerERefazer) {
    QList<Coluna> colunas;
    const char* nomes[] = {"Área", "Dormitórios", "Vagas", "Idade", "Andar", "Valor"};
    for (int c = 0; c < 6; ++c) {
        QStringList l;
        for (int r = 1; r <= 30; ++r) l << QString::number(r * 10 + c);
        colunas << Coluna{nomes[c], tvNumerica, l};
    }
    const Passos casos[] = {
        {"linhas excluidas com Ctrl+Del", 1, 12, 14, {}},
        {"linha incluida pelo menu da celula", 2, 13, 0, tComandoOrvan::Pop_IncluirNovaAmostragem},
        {"linha excluida pelo menu da celula", 2, 13, 0, tComandoOrvan::Pop_ExcluirAmostragem},
        {"coluna excluida pelo menu do titulo", 2, 0, 0, tComandoOrvan::Pop_ExcluirColuna},
        {"coluna incluida pelo menu do titulo", 3, 0, 0, tComandoOrvan::Pop_IncluiColuna},
        {"linha desconsiderada pelo menu do titulo da linha", 0, 13, 0, tComandoOrvan::Pop_DeconsiderarAmostragem},
    };
    for (const Passos& c : casos) {
        SCOPED_TRACE(c.nome);
        planilhaGravadaEAberta(QStringLiteral("vista %1.Qv3").arg(&c - casos), colunas);
        ASSERT_TRUE(grade().CellRect(dados().ColCount() - 1, 20).isNull()) << "the last column must lie off screen";
        grade().SetTopRow(8);
        ASSERT_EQ(grade().TopRow(), 8);
        ASSERT_TRUE(grade().CellRect(1, dados().RowCount() - 1).isNull()) << "the last row must lie off screen";
        const auto vistaNoLugar = [&](const char* quando) {
            EXPECT_EQ(grade().TopRow(), 8) << quando;
            EXPECT_EQ(grade().LeftCol(), 1) << quando;
        };
        TGravadorJanelas g({}, 6); // " Sim, pode apagar "
        const QRect celula = grade().CellRect(c.clicaCol, c.clicaRow);
        if (c.estendeRow > 0) {
            clicaNaJanela(grade().viewport(), celula.center());
            clicaNaJanela(grade().viewport(), grade().CellRect(c.clicaCol, c.estendeRow).center(), Qt::LeftButton,
                          Qt::ShiftModifier);
            ASSERT_EQ(dados().Selection(), RetanguloGrade(c.clicaCol, c.clicaRow, c.clicaCol, c.estendeRow));
            tecla(Qt::Key_Delete, Qt::ControlModifier);
        } else {
            clicaNaJanela(grade().viewport(), celula.center(), Qt::RightButton);
            QMenu* menu = janela->Controles().PopupMenuCelula;
            ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 2000));
            vistaNoLugar("with the right-click menu open");
            QAction* a = janela->Acao(c.comando);
            ASSERT_TRUE(menu->actions().contains(a));
            ASSERT_TRUE(a->isEnabled());
            clicaNaJanela(menu, menu->actionGeometry(a).center());
            ASSERT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }, 2000));
        }
        vistaNoLugar("after the command");
        // Each key once its command is enabled, as the user sees it in the menu.
        const auto passo = [&](Qt::Key k, const char* quando) {
            const tComandoOrvan comando = k == Qt::Key_Z ? tComandoOrvan::ActUndo : tComandoOrvan::ActRedo;
            ASSERT_TRUE(QTest::qWaitFor([&] { return janela->Acao(comando)->isEnabled(); }, 2000)) << quando;
            tecla(k, Qt::ControlModifier);
            vistaNoLugar(quando);
        };
        passo(Qt::Key_Z, "after undoing it");
        passo(Qt::Key_Y, "after redoing it");
        passo(Qt::Key_Z, "after undoing it again");
        for (int k = 1; k <= 6; ++k)
            EXPECT_EQ(coluna(k, 30).join(' ').toStdString(), colunas[k - 1].celulas.join(' ').toStdString()) << k;
    }
}

namespace {

const QString FichaDeTeste = QStringLiteral("ficha do teste");

// The machine as the updater sees it in a test: on line, nothing else running, and the module started again
// only noted.
struct SistemaRegistrado : ISistemaDaAtualizacao {
    QStringList parametros;
    bool iniciado = false;
    bool Internet() override { return true; }
    bool VerificaModulos(const std::function<QStringList()>&) override { return true; }
    bool IniciaPrograma(const QString&, const QString&, const QStringList& Parametros) override {
        iniciado = true;
        parametros = Parametros;
        return true;
    }
};

struct Versao {
    int32_t maior = 0, menor = 0, compilacao = 0;
    bool lida = false;
    explicit Versao(const QString& Texto) {
        int32_t quarta = 0;
        bool marcada = false;
        lida = LeTextoDeVersao(Texto, maior, menor, compilacao, quarta, marcada);
    }
    // The nine digits of the updater's command line.
    QString codigo() const {
        return QStringLiteral("%1%2%3")
            .arg(maior, 3, 10, QLatin1Char('0'))
            .arg(menor, 3, 10, QLatin1Char('0'))
            .arg(compilacao, 3, 10, QLatin1Char('0'));
    }
};

} // namespace

// The updater installs a version and starts the program again with what it passes; the program's first
// activation says whether it runs that version, and names it: the success when the package was the program's own
// version, the failure, with the version it was to become, when the package could not be obtained, also when that
// version is the one the program already has (nothing was replaced).
TEST_F(AmostraGravada, ProgramaReiniciadoPeloAtualizadorNomeiaAVersao) {
    const QString propria = DecodificaTexto(VersaoOrvan);
    const Versao v(propria);
    ASSERT_TRUE(v.lida) << propria.toStdString();
    servidor_teste::Servidor servidor(true);
    tConfiguracaoDeAtualizacao config;
    config.Endereco = servidor.base();
    config.Ficha = FichaDeTeste;
    config.CertificadosCA = {servidor_teste::certificado()};
    auto configuracao = tConfiguracaoDosTestes::Substitui(config);
    ASSERT_TRUE(pacote_teste::grava(programas() + QStringLiteral("Orvan Vivo"), "#!/bin/sh\n"));
    const QString pacote = QStringLiteral("AtualizaOrvan_") + v.codigo() + QStringLiteral(".OPA");
    const QByteArray bytes =
        pacote_teste::monta({{"LEIAME.txt", "novidades", false}}, "Orvan Vivo", v.maior, v.menor, v.compilacao).bytes;
    servidor.rotas["SHA256SUMS"] = {200, QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() + "  " +
                                             pacote.toUtf8() + "\n"};

    const struct {
        const char* nome;
        QString versao;
        bool publicado; // the server has the package of the program's own version
        uint8_t estado;
        QString titulo;
    } casos[] = {
        {"instalada", propria, true, euConcluido, QStringLiteral("Atualização do Orvan Vivo bem sucedida")},
        {"não obtida", QStringLiteral("1.2.0"), true, euFalhaNoDownload,
         QStringLiteral("Não foi possível atualizar o Orvan Vivo")},
        {"própria versão não obtida", propria, false, euFalhaNoDownload,
         QStringLiteral("Não foi possível atualizar o Orvan Vivo")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.publicado)
            servidor.rotas[pacote] = {200, bytes};
        else
            servidor.rotas.remove(pacote);
        QStringList argumentos;
        {
            TGravadorMensagens gravador;
            IJanelaDaAtualizacao semJanela;
            SistemaRegistrado sistema;
            TFUpDados atualizacao(semJanela, sistema);
            atualizacao.DefineProgramasEmExecucao([] { return QStringList(); });
            atualizacao.DefinePastaDoPrograma(programas());
            atualizacao.Executa(
                {programas() + QStringLiteral("Orvan Vivo"), CodificaTexto(FichaDeTeste), Versao(c.versao).codigo()});
            EXPECT_EQ(atualizacao.Estado(), c.estado);
            ASSERT_TRUE(sistema.iniciado);
            argumentos = sistema.parametros;
        }
        TGravadorMensagens gravador;
        cria(argumentos).FormActivate();
        QStringList titulos;
        for (const tPedidoMensagem& m : gravador.Mensagens) titulos << m.Titulo.trimmed();
        ASSERT_TRUE(titulos.contains(c.titulo)) << titulos.join(QStringLiteral(" | ")).toStdString();
        const tPedidoMensagem& m = gravador.Mensagens[titulos.indexOf(c.titulo)];
        EXPECT_TRUE(m.TextoSimples.contains(QStringLiteral("versão ") + c.versao)) << m.TextoSimples.toStdString();
        EXPECT_EQ(m.Legendas, QStringList{QStringLiteral("Ativar Orvan Vivo")});
    }
    configuracao.Restaura();
}

/*
 * Drives the dialog that defines a column's variable and checks what it leaves in the sheet, the
 * stored tables and the ini. Most tests make a Modo, which sets the global mode pointers, and then
 * a Planilha, whose define queues a script and calls DefineVariavel with those pointers; the Modo
 * must therefore be alive first. Scripts work the controls and usually end in confirma or a
 * cancel. estado takes a picture of the whole sheet, which lets undo and redo be compared exactly.
 * Where the state of an open dialog matters more than its result, the test builds the dialog
 * itself.
 */
#include "spreadsheet/ui/QvDefineVariavel.h"

#include "base/core/QvBase.h"
#include "base/ui/EdtGrid.h"
#include "base/ui/Edits.h"
#include "base/ui/ServicosJanelas.h"
#include "platform/ini/TIniFile.h"
#include "spreadsheet/core/ConversoesPlanilha.h"
#include "spreadsheet/core/EstadoDaJanelaDoOrvan.h"
#include "spreadsheet/core/ImportacaoTexto.h"
#include "spreadsheet/core/TControleTabelas.h"
#include "spreadsheet/ui/QvGrid.h"
#include "spreadsheet/ui/QvPaginaDeTabelas.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Everything a definition may touch: cell texts, whole variable records, widths and the used range.
struct Estado {
    // Row after row from the titles down, so the cell in column c of row r is at r * ColCount + c.
    QStringList textos;
    // A column without a variable gets an empty record here; comVariavel tells it apart from a
    // column whose variable has nothing but defaults.
    std::vector<TRecVariavel> variaveis;
    std::vector<bool> comVariavel;
    std::vector<int> larguras;
    int ultimaColuna = 0;
    // Compares all the members, so a field added to the picture joins the undo checks by itself.
    bool operator==(const Estado&) const = default;
};

// Covers the whole grid, including the title row, the column of row numbers and the cells beyond
// the used range.
Estado estado(TGridOrvanDados& g) {
    Estado e;
    for (int r = 0; r < g.RowCount(); ++r)
        for (int c = 0; c < g.ColCount(); ++c) e.textos << g.Celula(c, r);
    for (int c = 0; c < g.ColCount(); ++c) {
        const TVariavel* v = g.VariavelDaColuna(c);
        e.comVariavel.push_back(v != nullptr);
        e.variaveis.push_back(v ? v->Registro() : TRecVariavel{});
        e.larguras.push_back(g.LarguraColuna(c));
    }
    e.ultimaColuna = g.UltimaColunaUsada();
    return e;
}

// Found by gtest through the type's namespace to show the states of a failed comparison. It leaves
// out the widths and several record fields, so two states can print alike and still differ.
void PrintTo(const Estado& e, std::ostream* os) {
    *os << "[" << e.textos.join('|').toStdString() << "] ult=" << e.ultimaColuna << " vars:";
    for (const auto& v : e.variaveis)
        *os << " " << v.Nome.toStdString() << "/" << int(v.Tipo) << "/" << int(v.Usada) << int(v.Dependente) << "/"
            << v.Equacao.toStdString() << "/" << v.NomeDaTabela.toStdString();
}

// The statistical mode and the statistics window the dialogs of a test are given (none: undefined, as in the
// database programs).
const tObjModalidadeEstatistica* modoDoTeste = nullptr;
const tEstadoDaJanelaDoOrvan* janelaDoTeste = nullptr;

// The statistical mode and the window's choice of the homogenised-value column for one test; the dialogs get
// neither again afterwards.
struct Modo {
    tObjModalidadeEstatistica objeto;
    tEstadoDaJanelaDoOrvan janela;
    // These two take the old pointers before the constructor's body replaces them, so the
    // destructor can put them back and objects of this type may be nested.
    const tObjModalidadeEstatistica* anterior = modoDoTeste;
    const tEstadoDaJanelaDoOrvan* janelaAnterior = janelaDoTeste;
    // The globals point at members of this object, so it must outlive the dialogs that receive
    // them. The default switches the homogenised column on.
    explicit Modo(quint8 m, bool criarHomogeneizado = true) {
        objeto.Modalidade = m;
        modoDoTeste = &objeto;
        janela.CriarValorHomogeneizadoAutomaticamente = criarHomogeneizado;
        janelaDoTeste = &janela;
    }
    ~Modo() {
        modoDoTeste = anterior;
        janelaDoTeste = janelaAnterior;
    }
};

// Area (numeric, dependent), Frente (numeric), Dobro (equation over Frente), Obs (text); columns 5.. empty.
// Stored tables: qualitative Padrão and Conservação, dichotomic Piscina and Garagem.
struct Planilha {
    // Declared first because the paths of the tables and of the ini are built from this folder.
    QTemporaryDir dir;
    TControleTabelas tabelas{dir.filePath("Tabela_Variaveis.QvT")};
    TIniFile ini{dir.filePath("OrvanVizi.cnf")};
    TGridOrvan grade;
    TGravadorJanelas janelas;
    // Read before the constructor replaces the global, so the destructor can give the previous ini
    // back.
    TCustomIniFile* iniAnterior = IniPrincipal;

    Planilha() {
        // The ini in the test's own folder becomes the program's main one, so what the dialogs
        // store can be read back through ini.
        IniPrincipal = &ini;
        tabelas.AdicionaTabela("Padrão", {{"Baixo", 1}, {"Médio", 2}, {"Alto", 3}}, 1);
        tabelas.AdicionaTabela("Conservação", {{"Ruim", 1}, {"Bom", 2}}, 1);
        tabelas.AdicionaTabela("Piscina", {{"Tem", 1}, {"Não tem", 0}}, 2);
        tabelas.AdicionaTabela("Garagem", {{"Sim", 1}, {"Não", 0}}, 2);
        TGridOrvanDados& g = grade.Dados();
        // No undo steps while the sheet is built. The history is released and emptied at the end,
        // so a test's first undo step is the one its dialog made.
        g.DefineDesfazerSuspenso(true);
        g.DefineColCount(9);
        g.DefineRowCount(6);
        // Writes the title, sets the column up and gives it a variable of its own, all from the
        // same record.
        auto poe = [&](int c, TRecVariavel r) {
            g.DefineCelula(c, 0, r.Nome);
            g.ConfiguraColuna(TVariavel(r), c);
            g.AtribuiObjetoColuna(c, std::make_unique<TVariavel>(r));
        };
        TRecVariavel area;
        area.Nome = "Area";
        area.Usada = area.Dependente = 1;
        area.CasasDecimais = 2;
        poe(1, area);
        TRecVariavel frente;
        frente.Nome = "Frente";
        frente.Usada = 1;
        // Any value other than the default serves: the dialog does not edit this field, and the
        // renaming test checks that it survives.
        frente.MascaraDeTransformacoes = 0x15;
        poe(2, frente);
        TRecVariavel dobro;
        dobro.Nome = "Dobro";
        dobro.Tipo = tvEquacao;
        // Spelled in capitals although the column is named Frente, so references have to be
        // matched without regard to case.
        dobro.Equacao = "[FRENTE]*2";
        dobro.CasasDecimais = 1;
        poe(3, dobro);
        TRecVariavel obs;
        obs.Nome = "Obs";
        obs.Tipo = tvTexto;
        poe(4, obs);
        // Rows 1 to 4 get Area 10,00 to 40,00 and Frente 1 to 4. Column 3 is left out because it
        // is calculated, and row 5 stays empty.
        for (int r = 1; r <= 4; ++r) {
            g.DefineCelula(0, r, QString::number(r));
            g.DefineCelula(1, r, QString::number(r * 10) + ",00");
            g.DefineCelula(2, r, QString::number(r));
            g.DefineCelula(4, r, "obs" + QString::number(r));
        }
        // Titles without a variable behind them, so a test may define column 5 as new or use C5 as
        // a free name.
        for (int c = 5; c < 9; ++c) g.DefineCelula(c, 0, "C" + QString::number(c));
        g.DefineUltimaLinhaUsada(4);
        g.DefineUltimaColunaUsada(4);
        // Runs after the values and the used range are in place, so the equation column is already
        // filled when a test takes its first picture.
        g.RecalculaEquacoes();
        g.DefineDesfazerSuspenso(false);
        g.LimpaDesfazerRefazer();
    }
    // Done before the members go, so the global does not keep pointing at an ini that no longer
    // exists.
    ~Planilha() { IniPrincipal = iniAnterior; }

    TGridOrvanDados& g() { return grade.Dados(); }
    // Runs the dialog over the column with the script; the result of DefineVariavel.
    bool define(int col, std::function<void(TFConfiguraVariaveis&)> roteiro) {
        // The script must be waiting before the call, because DefineVariavel opens the dialog and
        // returns after it is closed.
        janelas.Roteiros << RoteiroDe<TFConfiguraVariaveis>(std::move(roteiro));
        return DefineVariavel(grade, col, tabelas, modoDoTeste, janelaDoTeste);
    }
};

// Confirming does not always close the dialog: a refused name, equation or table keeps it open,
// which the tests read from isVisible.
void confirma(TFConfiguraVariaveis& d) { d.Controles().ActConfirmar->trigger(); }

// Selects by the text of the first column among the top-level items. When no name matches, the
// selection stays as it was.
void escolhe(QTreeWidget* lista, const QString& nome) {
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        if (lista->topLevelItem(i)->text(0) == nome) lista->setCurrentItem(lista->topLevelItem(i));
}

// One definition through the dialog and what it must leave in the column.
struct Caso {
    // Labels the failures, and also picks out the text kind, whose first definition has a
    // different result.
    const char* nome;
    std::function<void(TFConfiguraVariaveis&)> preenche;
    // Changes a record given to it instead of making one: the first round starts from an empty
    // record and the second from the first round's result, so a redefinition lists just its
    // differences.
    std::function<void(TRecVariavel&)> esperado;
};

// One definition for each of the six kinds. The order must match redefinicoes, since the test
// pairs the two lists by index.
std::vector<Caso> definicoes() {
    return {
        {"numerica",
         [](TFConfiguraVariaveis& d) {
             // The page index is the kind constant itself, so choosing the page also chooses the
             // kind of the variable.
             d.Controles().PageControlVariaveis->setCurrentIndex(tvNumerica);
             d.Controles().EditNomeVar->setText("Vagas");
             d.Controles().MemoDescricao->setPlainText("unidades");
             d.Controles().EditNdec->setValue(3);
             d.Controles().CBColocarPontos->setChecked(false);
             // Takes the role over from Area, which the test checks afterwards.
             d.Controles().CB_E_VariavelDependente->setChecked(true);
             d.Controles().RBAlinhamentoEsquerda->setChecked(true);
             d.Controles().RBComportamentoPorp->setChecked(true);
         },
         [](TRecVariavel& v) {
             v.Nome = "Vagas";
             v.Descricao = "unidades";
             v.Tipo = tvNumerica;
             v.CasasDecimais = 3;
             v.PontosDeMilhar = 0;
             v.Usada = v.Dependente = 1;
             // The codes for the alignment are 0 for left, 1 for right and 2 for centre.
             v.Alinhamento = 0;
             v.Comportamento = 1;
         }},
        {"qualitativa",
         [](TFConfiguraVariaveis& d) {
             d.Controles().EditNomeVar->setText("Padrao");
             d.Controles().CB_E_VariavelDependente->setChecked(true); // a qualitative variable is never the dependent
             d.Controles().PageControlVariaveis->setCurrentIndex(tvQualitativa);
             escolhe(d.Controles().PaginaQualitativa->Controles().Lista, "Conservação");
             d.Controles().RBComportamentoInverso->setChecked(true);
         },
         [](TRecVariavel& v) {
             v.Nome = "Padrao";
             v.Tipo = tvQualitativa;
             // The record keeps both the table's name and a copy of its options, so the two must
             // change together.
             v.NomeDaTabela = "Conservação";
             v.Opcoes = {{"Ruim", 1}, {"Bom", 2}};
             v.Usada = 1;
             v.Alinhamento = 2; // the page centres its column
             v.Comportamento = 2;
         }},
        {"dicotomica",
         [](TFConfiguraVariaveis& d) {
             d.Controles().EditNomeVar->setText("Tem piscina");
             d.Controles().PageControlVariaveis->setCurrentIndex(tvDicotomica);
             escolhe(d.Controles().PaginaDicotomica->Controles().Lista, "Piscina");
             // Only this switch separates a defined variable from a used one: the column gets its
             // table all the same, with Usada at 0.
             d.Controles().CB_UsarComo_Variavel->setChecked(false);
             d.Controles().RbAlinhamentoCentro->setChecked(true);
         },
         [](TRecVariavel& v) {
             v.Nome = "Tem piscina";
             v.Tipo = tvDicotomica;
             v.NomeDaTabela = "Piscina";
             v.Opcoes = {{"Tem", 1}, {"Não tem", 0}};
             v.Usada = 0;
             v.Alinhamento = 2;
         }},
        {"equacao",
         [](TFConfiguraVariaveis& d) {
             d.Controles().EditNomeVar->setText("Metade");
             d.Controles().PageControlVariaveis->setCurrentIndex(tvEquacao);
             // The sign is stored as it was typed; the expected equation still has ÷ and no slash.
             d.Controles().EditEquacao->setPlainText("[Area]÷2");
             d.Controles().EditNDecEq->setValue(1);
             d.Controles().CBColocarPontosEQ->setChecked(false);
             d.Controles().RBAlinhamentoDireita->setChecked(true);
         },
         [](TRecVariavel& v) {
             v.Nome = "Metade";
             v.Tipo = tvEquacao;
             v.Equacao = "[Area]÷2";
             v.CasasDecimais = 1;
             v.PontosDeMilhar = 0;
             v.Usada = 1;
             v.Alinhamento = 1;
         }},
        {"data",
         [](TFConfiguraVariaveis& d) {
             d.Controles().EditNomeVar->setText("Evento");
             d.Controles().PageControlVariaveis->setCurrentIndex(tvData);
             d.Controles().RBDiaMesAno->setChecked(true);
             d.Controles().EditDataReferencia->DefineData(CodificaData(15, 3, 2024));
             // This has no effect on a date: the expected record keeps Dependente at its default.
             d.Controles().CB_E_VariavelDependente->setChecked(true);
         },
         [](TRecVariavel& v) {
             v.Nome = "Evento";
             v.Tipo = tvData;
             v.FormatoDaData = 0;
             v.DataDeReferencia = CodificaData(15, 3, 2024);
             v.Usada = 1;
             // No alignment was chosen in the script, so the right alignment comes from the page.
             v.Alinhamento = 1;
         }},
        {"texto",
         [](TFConfiguraVariaveis& d) {
             d.Controles().EditNomeVar->setText("Nota");
             d.Controles().MemoDescricao->setPlainText("comentário");
             d.Controles().PageControlVariaveis->setCurrentIndex(tvTexto);
             d.Controles().RBAlinhamentoEsquerda->setChecked(true);
         },
         [](TRecVariavel& v) {
             v.Nome = "Nota";
             v.Descricao = "comentário";
             v.Tipo = tvTexto;
             v.Usada = 0; // text is never used
             v.Alinhamento = 0;
         }},
    };
}

// The same kinds redefined over the column the first round made: other settings of the same kind.
std::vector<Caso> redefinicoes() {
    // All the scripts but the text one first check that the dialog opened with what the first
    // round stored. No page is chosen here: the dialog must already be on the page of the column's
    // kind.
    return {
        {"numerica",
         [](TFConfiguraVariaveis& d) {
             EXPECT_EQ(d.Controles().EditNdec->value(), 3);
             d.Controles().EditNomeVar->setText("Vagas2");
             d.Controles().EditNdec->setValue(0);
             d.Controles().CBColocarPontos->setChecked(true);
             // Area does not get the role back; the sheet may be left without a dependent
             // variable.
             d.Controles().CB_E_VariavelDependente->setChecked(false);
             d.Controles().RBComportamentoIgnorado->setChecked(true);
         },
         [](TRecVariavel& v) {
             v.Nome = "Vagas2";
             v.CasasDecimais = 0;
             v.PontosDeMilhar = 1;
             v.Dependente = 0;
             v.Comportamento = 0;
         }},
        {"qualitativa",
         [](TFConfiguraVariaveis& d) {
             EXPECT_EQ(d.Controles().PaginaQualitativa->Controles().Lista->currentItem()->text(0), "Conservação");
             // Going from two options to three shows that the copy in the variable is replaced and
             // not merged.
             escolhe(d.Controles().PaginaQualitativa->Controles().Lista, "Padrão");
             d.Controles().CB_UsarComo_Variavel->setChecked(false);
         },
         [](TRecVariavel& v) {
             v.NomeDaTabela = "Padrão";
             v.Opcoes = {{"Baixo", 1}, {"Médio", 2}, {"Alto", 3}};
             v.Usada = 0;
         }},
        {"dicotomica",
         [](TFConfiguraVariaveis& d) {
             EXPECT_EQ(d.Controles().PaginaDicotomica->Controles().Lista->currentItem()->text(0), "Piscina");
             escolhe(d.Controles().PaginaDicotomica->Controles().Lista, "Garagem");
             d.Controles().MemoDescricao->setPlainText("vaga coberta");
         },
         [](TRecVariavel& v) {
             v.NomeDaTabela = "Garagem";
             v.Opcoes = {{"Sim", 1}, {"Não", 0}};
             v.Descricao = "vaga coberta";
         }},
        {"equacao",
         [](TFConfiguraVariaveis& d) {
             EXPECT_EQ(d.Controles().EditEquacao->toPlainText(), "[Area]÷2");
             d.Controles().EditEquacao->setPlainText("[Frente]×3");
             d.Controles().EditNDecEq->setValue(2);
             // Checking the box on an equation does count, unlike on a date or a table.
             d.Controles().CB_E_VariavelDependente->setChecked(true);
         },
         [](TRecVariavel& v) {
             v.Equacao = "[Frente]×3";
             v.CasasDecimais = 2;
             v.Dependente = 1;
         }},
        {"data",
         [](TFConfiguraVariaveis& d) {
             EXPECT_TRUE(d.Controles().RBDiaMesAno->isChecked());
             EXPECT_EQ(d.Controles().EditDataReferencia->Data(), 45366.0); // 15/3/2024, days from 30/12/1899
             // Month and year is stored as format 2, while day, month and year was 0 in the first
             // round.
             d.Controles().RBMesAno->setChecked(true);
             d.Controles().EditDataReferencia->DefineData(CodificaData(1, 7, 2025));
         },
         [](TRecVariavel& v) {
             v.FormatoDaData = 2;
             v.DataDeReferencia = CodificaData(1, 7, 2025);
         }},
        {"texto",
         [](TFConfiguraVariaveis& d) {
             d.Controles().EditNomeVar->setText("Nota [1]");
             d.Controles().RBAlinhamentoDireita->setChecked(true);
         },
         [](TRecVariavel& v) {
             v.Nome = "Nota {1}"; // brackets would read as a reference in formulas
             v.Alinhamento = 1;
         }},
    };
}

// One Desfaz has to take back the whole definition, with its texts, records, widths and used
// range. The sheet ends in the state depois, so the caller can go on from there.
void confereDesfazerERefazer(TGridOrvanDados& g, const Estado& antes, const Estado& depois) {
    g.Desfaz();
    EXPECT_EQ(estado(g), antes);
    g.Refaz();
    EXPECT_EQ(estado(g), depois);
}

} // namespace

TEST(TFConfiguraVariaveis, CadaTipoDefinidoERedefinidoComDesfazerERefazerExatos) {
    Modo modo(0);
    // Both lists are built once; the sheet is new for each kind, so no definition sees the column
    // of another.
    const auto primeiras = definicoes();
    const auto segundas = redefinicoes();
    for (size_t i = 0; i < primeiras.size(); ++i) {
        SCOPED_TRACE(primeiras[i].nome);
        Planilha p;
        TGridOrvanDados& g = p.g();
        // Column 5 is still empty here, so undoing the first definition must remove the variable
        // and not just clear it.
        const Estado inicial = estado(g);
        // A new text column means nothing to the sheet's calculations; the others do.
        EXPECT_EQ(p.define(5,
                           [&](TFConfiguraVariaveis& d) {
                               primeiras[i].preenche(d);
                               confirma(d);
                           }),
                  std::string(primeiras[i].nome) != "texto");
        const TVariavel* v = g.VariavelDaColuna(5);
        ASSERT_NE(v, nullptr);
        TRecVariavel esperado;
        // The record starts from its defaults and stays alive for the second round, which changes
        // it further.
        primeiras[i].esperado(esperado);
        EXPECT_EQ(v->Registro(), esperado);
        EXPECT_EQ(g.Celula(5, 0), esperado.Nome);
        // Only one dependent in the sheet.
        EXPECT_EQ(g.VariavelDaColuna(1)->Dependente, esperado.Dependente ? 0 : 1);
        const Estado primeiro = estado(g);
        confereDesfazerERefazer(g, inicial, primeiro);

        // A redefinition gives true for all six kinds, the text one included.
        ASSERT_TRUE(p.define(5, [&](TFConfiguraVariaveis& d) {
            segundas[i].preenche(d);
            confirma(d);
        }));
        segundas[i].esperado(esperado);
        EXPECT_EQ(g.VariavelDaColuna(5)->Registro(), esperado);
        const Estado segundo = estado(g);
        confereDesfazerERefazer(g, primeiro, segundo);
        // Two definitions, two steps back: the column must be empty again and Area the dependent
        // variable.
        g.Desfaz();
        g.Desfaz();
        EXPECT_EQ(estado(g), inicial);
    }
}

TEST(TFConfiguraVariaveis, RenomearAtualizaFormulasEMantemOQueODialogoNaoEdita) {
    Modo modo(0);
    Planilha p;
    TGridOrvanDados& g = p.g();
    const Estado antes = estado(g);
    // Column 3 refers to this one by name, so renaming it has to change a second column too.
    ASSERT_TRUE(p.define(2, [](TFConfiguraVariaveis& d) {
        EXPECT_EQ(d.Controles().EditNomeVar->text(), "Frente");
        d.Controles().EditNomeVar->setText("Testada");
        confirma(d);
    }));
    EXPECT_EQ(g.VariavelDaColuna(3)->Equacao, "[Testada]*2"); // the formula spelled it FRENTE
    EXPECT_EQ(g.VariavelDaColuna(2)->MascaraDeTransformacoes, 0x15);
    // The picture after the change is taken as the argument, before the helper undoes anything.
    // The undo has to restore the name and the formula of the other column in one step.
    confereDesfazerERefazer(g, antes, estado(g));
}

TEST(TFConfiguraVariaveis, CancelarOuFecharNaoMudaAColuna) {
    Modo modo(0);
    Planilha p;
    const Estado antes = estado(p.g());
    EXPECT_FALSE(p.define(2, [](TFConfiguraVariaveis& d) {
        d.Controles().EditNomeVar->setText("Outro");
        d.Controles().ActiCancelar->trigger();
    }));
    // Column 0 holds the row numbers and takes no variable, so even a script that confirms gets
    // false.
    EXPECT_FALSE(p.define(0, [](TFConfiguraVariaveis& d) { confirma(d); }));
    EXPECT_EQ(estado(p.g()), antes);
    // Planilha starts with an empty history, so anything that can be undone here would come from a
    // cancelled dialog.
    EXPECT_FALSE(p.g().PodeDesfazer());
}

TEST(TFConfiguraVariaveis, NomesRecusadosMantemODialogoAberto) {
    Modo modo(0);
    struct Nome {
        const char* texto;
        bool aceito;
    };
    // Names are compared without regard to case or outer blanks, and with the variables of other
    // columns only. That is why AREA passes for column 1 while frente, with blanks around it,
    // collides with column 2.
    const Nome casos[] = {
        {" frente ", false}, // another's name, other case and blanks
        {"   ", false},      // blank
        {"Area", true},      // its own unchanged name
        {"AREA", true},      // its own name in other case
        {"Nova", true},      //
        {"C5", true},        // the title of an empty column is not a variable
    };
    for (const Nome& c : casos) {
        SCOPED_TRACE(c.texto);
        Planilha p;
        bool fechou = false;
        p.define(1, [&](TFConfiguraVariaveis& d) {
            d.Controles().EditNomeVar->setText(QString::fromUtf8(c.texto));
            confirma(d);
            // Read inside the script, while the dialog still exists.
            fechou = !d.isVisible();
        });
        EXPECT_EQ(fechou, c.aceito);
        // A refusal shows exactly one message and an accepted name none.
        EXPECT_EQ(p.janelas.Mensagens.size(), c.aceito ? 0 : 1);
    }
    // A name longer than the file keeps is refused, never cut.
    Planilha p;
    p.define(1, [](TFConfiguraVariaveis& d) {
        // One character over the limit of 255 that the message must mention.
        d.Controles().EditNomeVar->setText(QString(256, QLatin1Char('n')));
        confirma(d);
        EXPECT_TRUE(d.isVisible());
    });
    ASSERT_EQ(p.janelas.Mensagens.size(), 1);
    EXPECT_TRUE(p.janelas.Mensagens[0].TextoSimples.contains("255"));
    EXPECT_EQ(p.g().VariavelDaColuna(1)->Nome, "Area");
}

TEST(TFConfiguraVariaveis, EquacaoVerificadaAntesDeFechar) {
    Modo modo(0);
    struct Eq {
        const char* formula;
        bool aceita;
        // A piece of the expected message; it is not looked at when the formula is accepted.
        const char* trecho;
    };
    const Eq casos[] = {
        {"[Area]/0", true, ""}, // division by zero for the checking values passes
        {"[Inexistente]*2", false, "O erro está no termo [Inexistente] ."},
        {"([Area]*2", false, "parêntese"},
        {"", false, "A equação está em branco."},
    };
    for (const Eq& c : casos) {
        SCOPED_TRACE(c.formula);
        Planilha p;
        bool fechou = false;
        // Column 5 has no variable yet, so the name and the page are set first and the formula is
        // the one thing that can be refused.
        p.define(5, [&](TFConfiguraVariaveis& d) {
            d.Controles().EditNomeVar->setText("Calc");
            d.Controles().PageControlVariaveis->setCurrentIndex(tvEquacao);
            d.Controles().EditEquacao->setPlainText(QString::fromUtf8(c.formula));
            confirma(d);
            fechou = !d.isVisible();
        });
        EXPECT_EQ(fechou, c.aceita);
        // A refusal must name its cause, such as the unknown term in its brackets, and not just
        // say that there is an error.
        if (!c.aceita) {
            ASSERT_EQ(p.janelas.Mensagens.size(), 1);
            EXPECT_EQ(p.janelas.Mensagens[0].Titulo, "  Erro na equação da variável ");
            EXPECT_TRUE(p.janelas.Mensagens[0].TextoSimples.contains(QString::fromUtf8(c.trecho)))
                << p.janelas.Mensagens[0].TextoSimples.toStdString();
        }
    }
}

TEST(TFConfiguraVariaveis, ValorHomogeneizadoOferecidoNaModalidadeDescritiva) {
    // Mode 1 is the descriptive one: it alone of the two offers the homogenised value in the list,
    // but a formula that has it typed in is accepted in both.
    for (quint8 m : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(m));
        Modo modo(m);
        Planilha p;
        bool oferecido = false, fechou = false;
        p.define(5, [&](TFConfiguraVariaveis& d) {
            // findText gives -1 when the list lacks the entry.
            oferecido = d.Controles().CBVariaveis->findText("Valor Homogeneizado") >= 0;
            d.Controles().EditNomeVar->setText("Calc");
            d.Controles().PageControlVariaveis->setCurrentIndex(tvEquacao);
            d.Controles().EditEquacao->setPlainText("[Valor Homogeneizado]");
            confirma(d);
            fechou = !d.isVisible();
        });
        EXPECT_EQ(oferecido, m == 1);
        EXPECT_TRUE(fechou); // given to the evaluator as it stands
    }
}

TEST(TFConfiguraVariaveis, ConstrutorDeEquacaoInsereNoCursorSemPassarDe255) {
    Modo modo(0);
    Planilha p;
    p.define(5, [](TFConfiguraVariaveis& d) {
        d.Controles().PageControlVariaveis->setCurrentIndex(tvEquacao);
        d.Controles().EditEquacao->setPlainText("()");
        QTextCursor c = d.Controles().EditEquacao->textCursor();
        // Puts the cursor between the two parentheses, so the insertions show whether they respect
        // it.
        c.setPosition(1);
        d.Controles().EditEquacao->setTextCursor(c);
        d.Controles().CBVariaveis->setCurrentIndex(d.Controles().CBVariaveis->findText("Frente"));
        d.Controles().BtnVariavel->click();
        d.Controles().BtnVezes->click();
        EXPECT_EQ(d.Controles().EditEquacao->toPlainText(), "([Frente]×)");
        // The cursor moves along with the insertions: 1, plus 8 for [Frente], plus 1 for the sign.
        EXPECT_EQ(d.Controles().EditEquacao->textCursor().position(), 10);
        // The power sign does not go in at the cursor: that stands before the closing parenthesis,
        // and the sign lands after it.
        d.Controles().BtnElevado->click();
        EXPECT_EQ(d.Controles().EditEquacao->toPlainText(), "([Frente]×)^");
        // One short of the limit, so the next sign brings the text to exactly 255 and still fits.
        d.Controles().EditEquacao->setPlainText(QString(254, QLatin1Char('1')));
        d.Controles().BtnSoma->click();
        EXPECT_EQ(d.Controles().EditEquacao->toPlainText().size(), 255);
        d.Controles().BtnSoma->click(); // one more does not fit: refused with a message, the text stays
        EXPECT_EQ(d.Controles().EditEquacao->toPlainText().size(), 255);
        d.Controles().BtnLimpaEq->click();
        EXPECT_EQ(d.Controles().EditEquacao->toPlainText(), "");
        d.Controles().ActiCancelar->trigger();
    });
    // The message is the one for the sign that did not fit; clearing the text and cancelling show
    // none.
    EXPECT_EQ(p.janelas.Mensagens.size(), 1);
}

TEST(TFConfiguraVariaveis, TabelaModificadaPerguntaAoConfirmar) {
    Modo modo(0);
    // One confirm with an unsaved table: the page, the answer to the question, and whether the
    // column ends up with a variable.
    struct Caso {
        int pagina;
        int resposta;
        bool aplica;
    };
    // Declining to save a dichotomic table drops the whole definition; declining a qualitative one keeps it.
    const Caso casos[] = {
        {tvDicotomica, mrYes, true}, {tvDicotomica, mrNo, false},      {tvQualitativa, mrYes, true},
        {tvQualitativa, mrNo, true}, {tvQualitativa, mrCancel, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pagina * 10 + c.resposta);
        Planilha p;
        // Queued before the dialog runs, because the question comes up in the middle of the
        // confirm.
        p.janelas.Respostas = {c.resposta};
        const bool dicotomica = c.pagina == tvDicotomica;
        p.define(5, [&](TFConfiguraVariaveis& d) {
            d.Controles().EditNomeVar->setText("Tab");
            d.Controles().PageControlVariaveis->setCurrentIndex(c.pagina);
            TQuadroDeTabelas* q = dicotomica ? d.Controles().PaginaDicotomica : d.Controles().PaginaQualitativa;
            escolhe(q->Controles().Lista, dicotomica ? "Garagem" : "Padrão");
            // Changes the texts on the page without saving the table, which is enough to mark it
            // as modified.
            q->Controles().ActionMaiusculas->trigger();
            EXPECT_TRUE(dicotomica ? d.DicotomicaModificada() : d.QualitativaModificada());
            confirma(d);
        });
        ASSERT_EQ(p.janelas.Mensagens.size(), 1);
        EXPECT_TRUE(p.janelas.Mensagens[0].TextoSimples.contains(dicotomica ? "A tabela dicotômica [Garagem]"
                                                                            : "A tabela qualitativa [Padrão]"));
        EXPECT_EQ(p.g().VariavelDaColuna(5) != nullptr, c.aplica);
        const tTabelaDeOpcoes guardada =
            dicotomica ? p.tabelas.LeTabelaDicotomica("Garagem") : p.tabelas.LeTabelaQualitativa("Padrão");
        // The stored table is in capitals exactly when the answer was yes: Sim becomes SIM and
        // Baixo becomes BAIXO.
        EXPECT_EQ(guardada[0].Texto == (dicotomica ? "SIM" : "BAIXO"), c.resposta == mrYes);
        if (c.aplica && c.resposta == mrYes) {
            // The variable must carry the edited options and not the ones that were in the table
            // before.
            EXPECT_EQ(p.g().VariavelDaColuna(5)->Opcoes, guardada);
        }
    }
}

TEST(TFConfiguraVariaveis, TabelaQualitativaComBrancoNaoEGravadaNemPerdida) {
    Modo modo(0);
    Planilha p;
    // The first answer agrees to save the table, the second closes the message that refuses it
    // because of the blank.
    p.janelas.Respostas = {mrYes, mrOk};
    p.define(5, [&](TFConfiguraVariaveis& d) {
        d.Controles().PageControlVariaveis->setCurrentIndex(tvQualitativa);
        escolhe(d.Controles().PaginaQualitativa->Controles().Lista, "Padrão");
        // Row 3 is the last of Padrão's three options, below the title row. The row inserted after
        // it brings the grid from 4 rows to 5.
        d.Controles().PaginaQualitativa->Controles().Grade->MoveCelula(0, 3);
        d.Controles().PaginaQualitativa->Controles().ActinsereAbaixo->trigger(); // a row with no option text
        confirma(d);
        EXPECT_TRUE(d.isVisible());
        // The refused save keeps the edits and the mark, so the user can fill the blank in and
        // confirm again.
        EXPECT_TRUE(d.QualitativaModificada());
        EXPECT_EQ(d.Controles().PaginaQualitativa->Controles().Grade->RowCount(), 5);
        d.Controles().ActiCancelar->trigger();
    });
    // Cancelling afterwards asks nothing more, although the table is still modified.
    ASSERT_EQ(p.janelas.Mensagens.size(), 2);
    EXPECT_TRUE(p.janelas.Mensagens[1].TextoSimples.startsWith("Há célula(s) em branco na tabela [Padrão]."));
    // The stored table still has its three options.
    EXPECT_EQ(p.tabelas.LeTabelaQualitativa("Padrão").size(), 3u);
}

TEST(TFConfiguraVariaveis, MudarDePaginaComTabelaModificada) {
    Modo modo(0);
    struct Caso {
        int resposta;
        int pagina;
        bool gravou;
    };
    // Cancel stays on the page with the edits, no drops them and moves on, yes saves them and
    // moves on.
    const Caso casos[] = {{mrCancel, tvQualitativa, false}, {mrNo, tvNumerica, false}, {mrYes, tvNumerica, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.resposta);
        Planilha p;
        TFConfiguraVariaveis d(p.g(), p.tabelas, nullptr, modoDoTeste, janelaDoTeste);
        d.show();
        d.Controles().PageControlVariaveis->setCurrentIndex(tvQualitativa);
        escolhe(d.Controles().PaginaQualitativa->Controles().Lista, "Padrão");
        d.Controles().PaginaQualitativa->Controles().ActionMinusculas->trigger();
        // Set just before the page is changed, since that change is what asks the question.
        p.janelas.Respostas = {c.resposta};
        d.Controles().PageControlVariaveis->setCurrentIndex(tvNumerica);
        EXPECT_EQ(d.Controles().PageControlVariaveis->currentIndex(), c.pagina);
        // The mark outlives a cancel alone: both other answers settle the edits.
        EXPECT_EQ(d.QualitativaModificada(), c.resposta == mrCancel);
        EXPECT_EQ(p.tabelas.LeTabelaQualitativa("Padrão")[0].Texto == "baixo", c.gravou);
        if (c.pagina == tvNumerica) {
            EXPECT_EQ(d.Controles().PaginaQualitativa->Selecionada(), ""); // the list's selection goes with the edits
        }
    }
}

TEST(TFConfiguraVariaveis, RegrasDeApresentacaoPorModo) {
    struct Caso {
        quint8 modo;
        bool automatico;
        bool dependente;
        int pagina;
        const char* uso;
        const char* tipo;
        bool fatorVisivel;
        bool comportamentoVisivel;
    };
    // In mode 1 the automatic switch decides the wording of the use box and whether the factor box
    // shows. The dependent role replaces that wording in modes 0 and 1. The behaviour group is
    // hidden throughout mode 1, and on the text page also in mode 0.
    const Caso casos[] = {
        {0, true, false, tvNumerica, "Usar esta variável nos modelos matemáticos", "Variável numérica", false, true},
        {0, true, true, tvNumerica, "Variável Dependente", "Variável numérica", false, true},
        {0, true, false, tvTexto, "Usar esta variável nos modelos matemáticos", "Comentários e/ou observações", false,
         false},
        {1, true, false, tvNumerica, "Usar esta variável no cálculo automático do valor homogeneizado",
         "Variável numérica", true, false},
        {1, false, false, tvNumerica, "Usar esta variável nos cálculos", "Variável numérica", false, false},
        {1, true, true, tvEquacao, "Valor (unitário) do bem a avaliar", "Valor unitário calculado", true, false},
        {2, true, false, tvData, "Usar esta variável nos modelos matemáticos", "Variável data (não pode ser fator)",
         false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(int(c.modo) * 100 + c.pagina * 10 + c.dependente);
        Modo modo(c.modo, c.automatico);
        Planilha p;
        TFConfiguraVariaveis d(p.g(), p.tabelas, nullptr, modoDoTeste, janelaDoTeste);
        // Shown first, because isVisible is false for any control of a window that is not on
        // screen.
        d.show();
        // The page goes before the dependent box, since moving to a page that does not allow the
        // role unchecks it.
        d.Controles().PageControlVariaveis->setCurrentIndex(c.pagina);
        d.Controles().CB_E_VariavelDependente->setChecked(c.dependente);
        EXPECT_EQ(d.Controles().CB_UsarComo_Variavel->text(), QString::fromUtf8(c.uso));
        EXPECT_EQ(d.Controles().LTipoVariavel->text(), QString::fromUtf8(c.tipo));
        EXPECT_EQ(d.Controles().CBEFatorHomog->isVisible(), c.fatorVisivel);
        EXPECT_EQ(d.Controles().GrupoComportamento->isVisible(), c.comportamentoVisivel);
        // Being the dependent variable implies being used, so the use box must have come on with
        // it.
        if (c.dependente) {
            EXPECT_TRUE(d.Controles().CB_UsarComo_Variavel->isChecked());
        }
        EXPECT_EQ(d.Controles().LCBUsarComoDependente->text(),
                  c.modo == 1 ? "Usar como Valor (Unitário) do bem a avaliar" : "Usar como Variável Dependente");
    }
}

TEST(TFConfiguraVariaveis, PaginasDesabilitamADependenteEOUso) {
    Modo modo(0);
    Planilha p;
    TFConfiguraVariaveis d(p.g(), p.tabelas, nullptr, modoDoTeste, janelaDoTeste);
    d.show();
    d.Controles().CB_E_VariavelDependente->setChecked(true);
    // Indexed by page: only the numeric and the equation pages, 0 and 3, allow a dependent
    // variable.
    const bool habilitada[] = {true, false, false, true, false, false};
    for (int pagina = 0; pagina < 6; ++pagina) {
        SCOPED_TRACE(pagina);
        d.Controles().PageControlVariaveis->setCurrentIndex(pagina);
        EXPECT_EQ(d.Controles().CB_E_VariavelDependente->isEnabled(), habilitada[pagina]);
        EXPECT_EQ(d.Controles().PanelVEmUso->isVisible(), pagina != tvTexto);
        if (!habilitada[pagina]) {
            EXPECT_FALSE(d.Controles().CB_E_VariavelDependente->isChecked());
        }
        // Checked again where it is allowed, so the next page starts from a checked box and has
        // something to uncheck: page 1 after 0, and page 4 after 3.
        d.Controles().CB_E_VariavelDependente->setChecked(habilitada[pagina]);
    }
    // Unchecking the use unchecks the dependent too.
    d.Controles().PageControlVariaveis->setCurrentIndex(tvNumerica);
    d.Controles().CB_E_VariavelDependente->setChecked(true);
    d.Controles().CB_UsarComo_Variavel->setChecked(false);
    EXPECT_FALSE(d.Controles().CB_E_VariavelDependente->isChecked());
}

TEST(GeometriaGuardada, TamanhoMinimoELugarNaAreaDeTrabalho) {
    QTemporaryDir dir;
    TIniFile ini(dir.filePath("c.cnf"));
    const QRect area(0, 0, 1200, 900);
    // With nothing stored the window takes the minimum size in the centre: (1200 - 610) / 2 = 295
    // and (900 - 520) / 2 = 190.
    EXPECT_EQ(GeometriaGuardada(&ini, "JDefV_", 610, 520, area), QRect(295, 190, 610, 520));
    // Without an ini the same rule holds; the wider minimum moves the left edge to (1200 - 670) /
    // 2 = 265.
    EXPECT_EQ(GeometriaGuardada(nullptr, "JDefV_", 670, 520, area), QRect(265, 190, 670, 520));
    struct Caso {
        int t, l, w, h;
        QRect esperado;
    };
    // A window too far right is moved until it fits, from 1000 to 1200 - 700 = 500. One below the
    // area comes up just to 800, which leaves 100 of it in view. One off the left edge goes to 0.
    const Caso casos[] = {
        {10, 20, 300, 300, QRect(20, 10, 610, 520)},    // raised to the minimum size
        {10, -700, 610, 520, QRect(0, 10, 610, 520)},   // entirely off the left edge
        {950, 20, 610, 520, QRect(20, 800, 610, 520)},  // below the work area
        {10, 1000, 700, 520, QRect(500, 10, 700, 520)}, // past the right edge
    };
    for (const Caso& c : casos) {
        // A case lists the top before the left, while QRect takes the left first.
        GravaGeometria(&ini, "JDefV_", QRect(c.l, c.t, c.w, c.h));
        EXPECT_EQ(GeometriaGuardada(&ini, "JDefV_", 610, 520, area), c.esperado);
    }
}

TEST(TFConfiguraVariaveis, FecharGuardaOLugarDaJanela) {
    Modo modo(0);
    Planilha p;
    p.define(2, [](TFConfiguraVariaveis& d) {
        // The size is above the minimum, so it can be stored as it is.
        d.move(40, 50);
        d.resize(720, 700);
        d.Controles().ActiCancelar->trigger();
    });
    // Cancelling stores the size too. It is read from p.ini because Planilha made that the main
    // ini.
    EXPECT_EQ(p.ini.ReadInteger("LayOut", "JDefV_W", 0), 720);
    EXPECT_EQ(p.ini.ReadInteger("LayOut", "JDefV_H", 0), 700);
}

// An imported column of numbers (texts, as every imported column is) made numeric in the dialog by a click on the
// "Numérica" page and Confirmar: the decimals proposed are the ones its numbers carry, never fewer than 2, and every
// value reads back as the file wrote it. A word is no number and goes; a blank stays blank. Beyond the 10 decimals a
// numeric column keeps, the value is rounded at the tenth.
TEST(TFConfiguraVariaveis, NumerosImportadosViramNumericosSemPerderCasas) {
    Modo modo(0);
    // A dot before groups of three digits separates thousands, so 1.500 is 1500, while the dots of
    // 1234.5678 and 0.5 are decimal marks. The exponent counts towards the decimals: 1,5E-7 is
    // 0.00000015 and needs eight.
    const struct {
        const char* nome;
        QStringList campos;  // the column in the file, one value a line
        int casas;           // proposed
        QStringList valores; // what each cell reads as a number afterwards, "." decimal; empty: an empty cell
    } casos[] = {
        {"inteiros", {"3", "1500", "-12"}, 2, {"3", "1500", "-12"}},
        {"uma casa", {"1,5", "2"}, 2, {"1.5", "2"}},
        {"três casas", {"0,125", "7,5"}, 3, {"0.125", "7.5"}},
        {"quatro casas", {"882,8551", "1588,5364"}, 4, {"882.8551", "1588.5364"}},
        {"cinco casas", {"12,34567"}, 5, {"12.34567"}},
        {"seis casas", {"0,123456", "-0,000001"}, 6, {"0.123456", "-0.000001"}},
        {"pontos de milhar", {"1.234.567,8912", "298.000", "1.500"}, 4, {"1234567.8912", "298000", "1500"}},
        {"ponto decimal", {"1234.5678", "0.5"}, 4, {"1234.5678", "0.5"}},
        {"negativos", {"-3,25", "-0,0001", "-1.234,5"}, 4, {"-3.25", "-0.0001", "-1234.5"}},
        {"brancos", {"5,125", "", "7"}, 3, {"5.125", "", "7"}},
        {"textos", {"abc", "2,75", "n/d"}, 2, {"", "2.75", ""}},
        {"expoente", {"1,5E-7", "2"}, 8, {"0.00000015", "2"}},
        {"além de dez casas", {"0,123456789012", "1"}, 10, {"0.1234567890", "1"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Planilha p;
        TGridOrvanDados& g = p.g();
        const QString csv = p.dir.filePath(QStringLiteral("importado.csv"));
        {
            // The inner block closes the file before the import opens it, so all the lines are on
            // disk by then.
            QFile f(csv);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("numero;nome\n");
            // The second column keeps a line from being empty when the tested field is blank: such
            // a line reads ;x and still makes a row.
            for (const QString& campo : c.campos) f.write((campo + QStringLiteral(";x\n")).toUtf8());
        }
        tOpcoesImportacao opcoes;
        opcoes.Separador = QLatin1Char(';');
        ASSERT_TRUE(g.Reinicia()); // the import fills a new sheet
        ASSERT_EQ(ImportaTexto(csv, opcoes, g).Resultado, riConcluida);
        // The starting point has to be text, or the numeric page would have nothing to convert.
        ASSERT_EQ(g.VariavelDaColuna(1)->Tipo, tvTexto);

        // No case proposes -1, so a script that did not run is noticed.
        int proposta = -1;
        p.define(1, [&](TFConfiguraVariaveis& d) {
            QTabBar* abas = d.Controles().PageControlVariaveis->tabBar();
            // Clicks the tab itself instead of setting the index, so the page changes the way it
            // does for a user. The decimals are read before confirming, because they are the
            // dialog's proposal.
            QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(tvNumerica).center());
            proposta = d.Controles().EditNdec->value();
            QTest::mouseClick(d.Controles().BtnConfirmar, Qt::LeftButton);
        });
        ASSERT_EQ(g.VariavelDaColuna(1)->Tipo, tvNumerica);
        EXPECT_EQ(proposta, c.casas);
        EXPECT_EQ(g.VariavelDaColuna(1)->CasasDecimais, c.casas);
        for (int i = 0; i < c.valores.size(); ++i) {
            SCOPED_TRACE(c.campos[i].toStdString());
            if (c.valores[i].isEmpty()) {
                // A word or a blank must leave the cell empty; a zero here would be an invented
                // value.
                EXPECT_EQ(g.Celula(1, i + 1), QString());
                continue;
            }
            long double esperado = 0;
            // The expected text always uses the dot, so it is read by the function made for that
            // and not by the rules of the import.
            ASSERT_TRUE(planilha::LeRealComPonto(c.valores[i], esperado));
            // Compared without a tolerance, so a decimal lost on the way fails the check. Row 0 is
            // the title, hence i + 1.
            EXPECT_EQ(g.ValorDaCelula(1, i + 1), esperado) << g.Celula(1, i + 1).toStdString();
        }
    }
}

// The processor's window and its grid columns: the view settings file read at opening and written on closing,
// columns hidden and shown (one at a time, all, through the visible-fields dialog) keeping every other column's
// width and alignment, the sorts by the current column returning to the same record and column, a found record
// reached in the grid, the grid's menu, the width in centimetres, the contrast and the appearance dialog.
#include "../core/BancoDeTeste.h"
#include "base/core/QvBase.h"
#include "base/ui/ServicosJanelas.h"
#include "database_processor/core/EdicaoDeRegistros.h"
#include "database_processor/core/ZQ_Filtrar_E_Localizar.h"
#include "database_processor/ui/DBPlanilhas.h"
#include "database_processor/ui/TFormKRQ.h"
#include "database_processor/tests/ui/ComandosNaJanela.h"
#include "database_processor/ui/ZQ_Filtrar_E_Localizar.h"
#include "database_processor/ui/Zqshwcp.h"
#include "platform/arquivos/Arquivos.h"
#include "spreadsheet/ui/QvCnfLayOutPlanilha.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QWindow>

using namespace krqteste;

namespace {

struct Instalacao {
    Pasta pasta;
    QTemporaryDir usuario;
    explicit Instalacao(int registros = 4) {
        pasta.gravaLojaCompleta();
        pasta.gravaRegistros(registros);
        DefinePastaDoPrograma(pasta.programa);
        DefinePastaDeConfiguracaoDoUsuario(usuario.path());
    }
    ~Instalacao() {
        DefinePastaDoPrograma(QString());
        DefinePastaDeConfiguracaoDoUsuario(QString());
    }
    QString visao() const { return pasta.dados + "FICHA.INI"; }
};

// The window with "Ficha" open.
struct Janela {
    TGravadorJanelas g;
    TContextoDoKRQ contexto;
    TFormKRQ j{contexto, QStringList{}};
    Janela() {
        AbrePelaSelecao(j, g, QStringLiteral("Ficha"));
        EXPECT_TRUE(j.TabelaAberta());
        // The tests count the dialogs of the commands they give, not the opening's.
        g.JanelasModais = 0;
    }
    TDBPlanilhaDados& d() { return j.Controles().GridDados->Dados(); }
    int coluna(const QString& campo) { return d().IndiceDoCampo(campo); }
    int largura(const QString& campo) { return j.Controles().GridDados->LarguraDaColuna(coluna(campo)); }
    void largura(const QString& campo, int l) { j.Controles().GridDados->DefineLarguraDaColuna(coluna(campo), l); }
    void vaiPara(const QString& campo) {
        d().DefineColunaAtual(coluna(campo));
        j.Controles().GridDados->SincronizaCursor();
    }
};

const QString Texto = QStringLiteral("ALFA0000"), RegNum = QStringLiteral("REG_NUM");

} // namespace

// Widths and alignments come back from the view settings file when the database is opened again; the
// special-format flag too; closing writes only visible columns and leaves the lines of hidden ones in place.
TEST(VisaoDoBanco, JanelaGravaAoFecharELeAoAbrir) {
    Instalacao inst;
    QString oculto;
    {
        Janela w;
        EXPECT_FALSE(QFile::exists(inst.visao()));
        ASSERT_GE(w.d().NumeroDeColunas(), 4);
        oculto = w.d().CampoDaColuna(3);
        w.largura(Texto, 173);
        w.d().DefineAlinhamentoDoCampo(Texto, alCentro);
        w.largura(oculto, 91);
        Executa(w.j, tComandoKRQ::ActUsarFontesNaPlanilha);
        Executa(w.j, tComandoKRQ::ActFecharBandoDeDados);
        ASSERT_TRUE(QFile::exists(inst.visao()));
        TMemIniFile ini(inst.visao());
        EXPECT_EQ(ini.ReadInteger("Larguras", Texto, 0), 173);
        EXPECT_EQ(ini.ReadInteger("Alinhamentos", Texto, 0), 1);
        EXPECT_TRUE(ini.ReadBool("Geral", "LetrasEspeciais", false));
        EXPECT_EQ(ini.ReadInteger("Geral", "Zoom_R", 0), 100);
        EXPECT_FALSE(ini.ValueExists("Larguras", ColunaSelecionado));
        ini.WriteInteger("Geral", "Zoom_R", 500);
        ASSERT_TRUE(ini.UpdateFile());
    }
    {
        Janela w;
        EXPECT_EQ(w.largura(Texto), 173);
        EXPECT_EQ(w.d().AlinhamentoDoCampo(Texto), alCentro);
        EXPECT_TRUE(w.d().UsarFormatoEspecial);
        w.j.ActionListMainBDUpdate();
        EXPECT_TRUE(AcaoDoComando(w.j, tComandoKRQ::ActUsarFontesNaPlanilha)->isChecked());
        EXPECT_FALSE(AcaoDoComando(w.j, tComandoKRQ::ActConfiguraLayOut)->isEnabled());
        // A hidden field's lines stay in the file and apply again when it is shown.
        w.vaiPara(oculto);
        Executa(w.j, tComandoKRQ::ActOcultaCampo);
        ASSERT_EQ(w.coluna(oculto), -1);
        w.largura(Texto, 150);
        Executa(w.j, tComandoKRQ::ActFecharBandoDeDados);
        TMemIniFile ini(inst.visao());
        EXPECT_EQ(ini.ReadInteger("Larguras", Texto, 0), 150);
        EXPECT_EQ(ini.ReadInteger("Larguras", oculto, 0), 91);
        // The zoom read beyond the report page's largest is kept as the page took it.
        EXPECT_EQ(ini.ReadInteger("Geral", "Zoom_R", 0), 300);
    }
}

// Hiding a column, the visible-fields dialog and showing them all keep every other column's width and
// alignment; a field hidden when the snapshot was taken comes back at the default width; a search does not bring
// hidden fields back; the hide command stops at the last column.
TEST(CamposVisiveis, JanelaOcultaEMostraColunas) {
    Instalacao inst;
    Janela w;
    const int total = w.d().NumeroDeColunas();
    const QString b = w.d().CampoDaColuna(2), c = w.d().CampoDaColuna(3);
    w.largura(Texto, 211);
    w.d().DefineAlinhamentoDoCampo(Texto, alDireita);
    w.largura(c, 77);
    w.vaiPara(b);
    Executa(w.j, tComandoKRQ::ActOcultaCampo);
    EXPECT_EQ(w.d().NumeroDeColunas(), total - 1);
    EXPECT_EQ(w.coluna(b), -1);
    EXPECT_EQ(w.largura(Texto), 211);
    EXPECT_EQ(w.d().AlinhamentoDoCampo(Texto), alDireita);
    EXPECT_EQ(w.largura(c), 77);

    // The dialog: the view settings are written first; "+" on the row of c hides it and Enter confirms.
    QStringList linhas;
    w.g.Roteiros << [&](QDialog& dlg) {
        auto* f = dynamic_cast<TFSelecionaCamposVisiveis*>(&dlg);
        ASSERT_TRUE(f);
        EXPECT_TRUE(QFile::exists(inst.visao()));
        for (int i = 0; i < f->Dados().Linhas(); ++i) linhas << f->Dados().Nome(i);
        const int linha = int(linhas.indexOf(c));
        f->Dados().DefineOculto(linha, true);
        f->Controles().ActConfirma->trigger();
    };
    Executa(w.j, tComandoKRQ::ActSelecionaCamposVisiveis);
    EXPECT_EQ(w.g.JanelasModais, 1);
    EXPECT_FALSE(linhas.contains(ColunaSelecionado));
    EXPECT_TRUE(linhas.contains(RegNum));
    EXPECT_EQ(w.coluna(c), -1);
    EXPECT_EQ(w.d().NumeroDeColunas(), total - 2);
    EXPECT_EQ(w.largura(Texto), 211);

    // A search puts the kept visibility back: the hidden fields stay hidden.
    w.g.Roteiros << RoteiroDe<TDlgFiltraLocalizaRegistros>([](TDlgFiltraLocalizaRegistros& d) {
        d.Controles().MemoSql->setPlainText(QStringLiteral("[Endereço] <> nenhum"));
        QTest::mouseClick(d.Controles().BtnLocalizar, Qt::LeftButton);
    });
    w.j.ActionListMainBDUpdate();
    Executa(w.j, tComandoKRQ::ActLocalizaRegistro);
    EXPECT_EQ(w.g.JanelasModais, 2);
    EXPECT_EQ(w.d().NumeroDeColunas(), total - 2);

    // Cancelling the dialog changes nothing.
    w.g.Roteiros << [](QDialog& dlg) { dlg.done(2); };
    Executa(w.j, tComandoKRQ::ActSelecionaCamposVisiveis);
    EXPECT_EQ(w.d().NumeroDeColunas(), total - 2);

    Executa(w.j, tComandoKRQ::ActMostraTodasColunas);
    EXPECT_EQ(w.d().NumeroDeColunas(), total);
    EXPECT_EQ(w.largura(Texto), 211);
    // Hidden when the snapshot was taken: the default width, not the one stored in the file.
    EXPECT_EQ(w.largura(b), w.j.Controles().GridDados->horizontalHeader()->defaultSectionSize());
    EXPECT_EQ(w.largura(c), w.j.Controles().GridDados->horizontalHeader()->defaultSectionSize());
    EXPECT_EQ(w.d().IndiceDoCampo(ColunaSelecionado), -1);

    // Down to one column: the hide command is then disabled.
    while (w.j.Controles().GridDados->CamposVisiveis() > 1) {
        w.d().DefineColunaAtual(0);
        Executa(w.j, tComandoKRQ::ActOcultaCampo);
    }
    w.j.ActionListMainBDUpdate();
    EXPECT_FALSE(AcaoDoComando(w.j, tComandoKRQ::ActOcultaCampo)->isEnabled());
    Executa(w.j, tComandoKRQ::ActOcultaCampo);
    EXPECT_EQ(w.d().NumeroDeColunas(), 1);
}

// A sort by the current column, either way, returns to the same record and column and keeps the widths; the
// creation order stays wherever the data set is.
TEST(ColunasDaPlanilha, OrdenacaoVoltaAoRegistroEAColuna) {
    Instalacao inst(5);
    Janela w;
    w.largura(Texto, 190);
    w.vaiPara(Texto);
    ASSERT_TRUE(w.j.Dados().Vai(1)); // "Rua 1", REG_NUM 2
    const int numero = NumeroDoRegistroAtual(w.j.Dados());
    Executa(w.j, tComandoKRQ::ActOrdenaSimplesDecrescente);
    EXPECT_EQ(w.j.Dados().Valor(0, Texto).toString(), QStringLiteral("Rua 4"));
    EXPECT_EQ(NumeroDoRegistroAtual(w.j.Dados()), numero);
    EXPECT_EQ(w.j.Dados().RegistroAtual(), 3);
    EXPECT_EQ(w.d().ColunaAtual(), w.coluna(Texto));
    EXPECT_EQ(w.largura(Texto), 190);
    Executa(w.j, tComandoKRQ::ActOrdenaSimplesCrescente);
    EXPECT_EQ(w.j.Dados().Valor(0, Texto).toString(), QStringLiteral("Rua 0"));
    EXPECT_EQ(NumeroDoRegistroAtual(w.j.Dados()), numero);
    EXPECT_EQ(w.largura(Texto), 190);
    EXPECT_TRUE(w.g.Mensagens.isEmpty()) << w.g.Textos().join('|').toStdString();
}

// A record being inserted has no number yet: a sort posts it first, so that it takes its number, shows it in the
// new order and returns to it, the chosen column kept.
TEST(ColunasDaPlanilha, RegistroEmInsercaoAOrdenacaoVoltaAEle) {
    Instalacao inst(5);
    Janela w;
    w.vaiPara(Texto);
    Executa(w.j, tComandoKRQ::ActNovoRegistro);
    ASSERT_EQ(w.j.Dados().Estado(), TConjuntoDeDados::Insercao);
    ASSERT_TRUE(w.j.Dados().DefineTexto(Texto, QStringLiteral("Rua 7")));
    EXPECT_EQ(NumeroDoRegistroAtual(w.j.Dados()), 0);
    Executa(w.j, tComandoKRQ::ActOrdenaSimplesDecrescente);
    EXPECT_EQ(w.j.Dados().Estado(), TConjuntoDeDados::Navegacao);
    ASSERT_EQ(w.j.Dados().NumeroDeRegistros(), 6);
    EXPECT_EQ(w.j.Dados().Valor(0, Texto).toString(), QStringLiteral("Rua 7"));
    EXPECT_EQ(w.j.Dados().RegistroAtual(), 0);
    EXPECT_EQ(NumeroDoRegistroAtual(w.j.Dados()), 6);
    EXPECT_EQ(w.j.Dados().Valor(5, Texto).toString(), QStringLiteral("Rua 0"));
    EXPECT_EQ(w.d().ColunaAtual(), w.coluna(Texto));
    EXPECT_TRUE(w.g.Mensagens.isEmpty()) << w.g.Textos().join('|').toStdString();
}

// A record found by the locate commands becomes the grid's current record; one not found leaves it where it was.
TEST(ColunasDaPlanilha, LocalizacaoMoveAGrade) {
    Instalacao inst(5);
    Janela w;
    const auto procura = [&](const QString& condicao) {
        w.g.Roteiros << RoteiroDe<TDlgFiltraLocalizaRegistros>([condicao](TDlgFiltraLocalizaRegistros& d) {
            d.Controles().MemoSql->setPlainText(condicao);
            QTest::mouseClick(d.Controles().BtnLocalizar, Qt::LeftButton);
        });
        w.j.ActionListMainBDUpdate();
        Executa(w.j, tComandoKRQ::ActLocalizaRegistro);
    };
    ASSERT_TRUE(w.j.Dados().Vai(1));
    procura(QStringLiteral("[Endereço] = \"Rua 3\""));
    EXPECT_EQ(NumeroDoRegistroAtual(w.j.Dados()), 4);
    EXPECT_EQ(w.j.Dados().RegistroAtual(), 3);
    EXPECT_EQ(w.j.Controles().GridDados->currentIndex().row(), 3);
    EXPECT_TRUE(w.g.Mensagens.isEmpty()) << w.g.Textos().join('|').toStdString();
    // None found: said, and the record stays.
    procura(QStringLiteral("[Endereço] = \"Rua 9\""));
    EXPECT_EQ(w.g.Mensagens.size(), 1);
    EXPECT_EQ(NumeroDoRegistroAtual(w.j.Dados()), 4);
    EXPECT_EQ(w.j.Controles().GridDados->currentIndex().row(), 3);
}

// The grid's menu: on a column it offers the column's items and makes that column current; left of the cells it
// hides them; the main menu's commands stay as they were.
TEST(ColunasDaPlanilha, MenuDaGrade) {
    Instalacao inst;
    Janela w;
    using C = tComandoKRQ;
    auto item = [&](C comando) -> QAction* {
        std::function<QAction*(QMenu*)> acha = [&](QMenu* m) -> QAction* {
            for (QAction* a : m->actions()) {
                const QVariant c = a->property("comando");
                if (c.isValid() && c.value<C>() == comando) return a;
                if (a->menu())
                    if (QAction* r = acha(a->menu())) return r;
            }
            return nullptr;
        };
        return acha(w.j.Controles().PopGridPlanilha);
    };
    // The right button as the window system delivers it, on the title of column 2 and left of the cells: the grid's
    // menu opens prepared for what lies under the pointer.
    w.j.resize(1000, 700);
    w.j.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.j));
    QMenu* menu = w.j.Controles().PopGridPlanilha;
    const auto clicaComODireito = [&](QWidget* Alvo, const QPoint& Ponto) {
        const QPoint global = Alvo->mapToGlobal(Ponto);
        if (QApplication::widgetAt(global) != Alvo) return false;
        QWindow* janela = w.j.windowHandle();
        QTest::mouseClick(janela, Qt::RightButton, {}, janela->mapFromGlobal(global));
        const bool aberto = QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000);
        menu->hide();
        return aberto;
    };
    QHeaderView* titulos = w.j.Controles().GridDados->horizontalHeader();
    const int x = titulos->sectionViewportPosition(2) + titulos->sectionSize(2) / 2;
    if (!clicaComODireito(titulos->viewport(), QPoint(x, titulos->height() / 2)))
        GTEST_SKIP() << "sem posição de janela nesta plataforma";
    EXPECT_EQ(w.d().ColunaAtual(), 2);
    ASSERT_TRUE(item(C::ActlarguraColuna));
    EXPECT_TRUE(item(C::ActlarguraColuna)->isVisible());
    EXPECT_TRUE(item(C::ActOrdenaSimplesCrescente)->isVisible());
    EXPECT_EQ(item(C::ActAlignEsquerda)->text(), QStringLiteral("Alinhar campo pela esquerda"));
    // An item runs its command: the alignment of the current column.
    item(C::ActAlignDireita)->trigger();
    EXPECT_EQ(w.d().AlinhamentoDoCampo(w.d().CampoDaColuna(2)), alDireita);
    QHeaderView* linhas = w.j.Controles().GridDados->verticalHeader();
    ASSERT_TRUE(clicaComODireito(linhas->viewport(), QPoint(linhas->width() / 2, 5)));
    for (C c : {C::ActlarguraColuna, C::ActOcultaCampo, C::ActOrdenaSimplesCrescente, C::ActOrdenaSimplesDecrescente,
                C::ActOrdenaDados, C::ActAlignEsquerda, C::ActAlignCentro, C::ActAlignDireita})
        EXPECT_FALSE(item(c)->isVisible()) << NomeDoComando(c).toStdString();
    EXPECT_TRUE(item(C::ActAjustarLarguraDaColunaSelecionada)->isVisible());
    EXPECT_TRUE(AcaoDoComando(w.j, tComandoKRQ::ActOrdenaSimplesCrescente)->isVisible());
}

// Width typed in centimetres (2,5 cm at the grid's resolution), a cancelled prompt changing nothing, the
// automatic width of one column, the contrast buttons' limits and their setting, the appearance dialog's
// settings.
TEST(ColunasDaPlanilha, LarguraContrasteEAspecto) {
    Instalacao inst;
    Janela w;
    w.vaiPara(Texto);
    const int ppp = w.j.Controles().GridDados->logicalDpiX();
    w.g.ValoresReais << 2.5L;
    ExecutaPeloMenuDaGrade(w.j, tComandoKRQ::ActlarguraColuna);
    EXPECT_EQ(w.largura(Texto), int(std::lround(2.5 / 2.54 * ppp)));
    ExecutaPeloMenuDaGrade(w.j, tComandoKRQ::ActlarguraColuna); // cancelled
    EXPECT_EQ(w.largura(Texto), int(std::lround(2.5 / 2.54 * ppp)));
    EXPECT_EQ(w.g.Perguntas.value(0), QStringLiteral("Informe a largura desejada (cm)"));

    w.largura(Texto, 5);
    w.vaiPara(Texto);
    w.j.ActionListMainBDUpdate();
    Executa(w.j, tComandoKRQ::ActAjustarLarguraDaColunaSelecionada);
    EXPECT_GE(w.largura(Texto), 50);

    w.j.ActionListMainBDUpdate();
    for (int i = 0; i < 40; ++i) w.j.Controles().BtnContrasteUp->click();
    EXPECT_EQ(w.d().ContrasteZebrado, 75);
    EXPECT_EQ(IniPrincipal->ReadInteger("Geral", "Contraste_Planilha", 0), 75);
    w.j.ActionListMainBDUpdate();
    EXPECT_FALSE(w.j.Controles().BtnContrasteUp->isEnabled());
    EXPECT_TRUE(w.j.Controles().btnContrasteDn->isEnabled());
    EXPECT_FALSE(w.j.Controles().BtnClearContrast->isHidden());
    w.j.Controles().BtnClearContrast->click();
    EXPECT_EQ(w.d().ContrasteZebrado, 100);
    w.j.ActionListMainBDUpdate();
    EXPECT_FALSE(w.j.Controles().btnContrasteDn->isEnabled());
    EXPECT_TRUE(w.j.Controles().BtnClearContrast->isHidden());

    w.g.Roteiros << [](QDialog& dlg) {
        auto* d = dynamic_cast<TDlgConfLayOut*>(&dlg);
        ASSERT_TRUE(d);
        // Its highlight boxes mean nothing to the processor's grid.
        EXPECT_FALSE(d->Controles().CBDestacarAmstragensNaoUsadas->isVisibleTo(d));
        tAspectoEmEdicao aspecto = d->Aspecto();
        aspecto.CorEntorno = 0x123456;
        d->DefineAspecto(aspecto);
        dlg.done(mrOk);
    };
    w.largura(Texto, 133);
    Executa(w.j, tComandoKRQ::ActConfiguraLayOut);
    EXPECT_EQ(w.g.JanelasModais, 1);
    EXPECT_EQ(QColorParaCor(w.d().CorFundo), TCor(0x123456));
    EXPECT_EQ(IniPrincipal->ReadInteger("FTGRID", "CORFGRD", 0), 0x123456);
    EXPECT_TRUE(IniPrincipal->ValueExists("FGRID", "CNCCPNm"));
    EXPECT_EQ(w.largura(Texto), 133);
    EXPECT_TRUE(w.j.Instantaneo().Vazio());
}

// The margins: a double click switches between the smallest and the open size, "Retirar" sets the smallest, and
// the sizes are kept in the settings.
TEST(ColunasDaPlanilha, MargensDaGrade) {
    Instalacao inst;
    Janela w;
    w.j.resize(1000, 700);
    QWidget* esquerda = w.j.Controles().PanelMargemEsquerda;
    Executa(w.j, tComandoKRQ::ActMargemEsqOcultar);
    EXPECT_EQ(esquerda->width(), 2);
    QTest::mouseDClick(esquerda, Qt::LeftButton);
    EXPECT_EQ(esquerda->width(), 20);
    EXPECT_EQ(IniPrincipal->ReadInteger("Geral", "MGEP", 0), 20);
    QTest::mouseDClick(esquerda, Qt::LeftButton);
    EXPECT_EQ(esquerda->width(), 2);
    EXPECT_EQ(IniPrincipal->ReadInteger("Geral", "MGEP", 0), 2);
    w.g.ValoresInteiros << 10;
    Executa(w.j, tComandoKRQ::ActMargemTopoEdit);
    EXPECT_EQ(w.j.Controles().PanelMargemAcima->height(), int(std::lround(10 / 25.4 * w.j.logicalDpiY())));
    EXPECT_EQ(IniPrincipal->ReadInteger("Geral", "MGTP", 0), w.j.Controles().PanelMargemAcima->height());

    // The record sheets' margin, on their page: "Retirar" sets the smallest; centring an empty sheet does nothing.
    MostraPagina(w.j, w.j.Controles().TabFichas);
    QWidget* fichas = w.j.Controles().ScrollBoxMargemFichas;
    QTest::mouseDClick(fichas, Qt::LeftButton);
    if (fichas->width() == 2) QTest::mouseDClick(fichas, Qt::LeftButton);
    EXPECT_EQ(fichas->width(), 25);
    Executa(w.j, tComandoKRQ::ActMargemEsqFichasOcultar);
    EXPECT_EQ(fichas->width(), 2);
    Executa(w.j, tComandoKRQ::ActFecharBandoDeDados);
    QTest::mouseDClick(fichas, Qt::LeftButton);
    EXPECT_EQ(fichas->width(), 25);
    // Closed, the sheets' page and its margin menu are put away: no control gives the command any more.
    w.j.Acao(tComandoKRQ::ActMargemFichasCentralizar)->trigger();
    EXPECT_EQ(fichas->width(), 25);
}

// A column dragged to another place: the grid's columns take the new order with their widths, and the order
// survives the next rebuild of the columns.
TEST(ColunasDaPlanilha, ColunaArrastadaMudaAOrdem) {
    Instalacao inst;
    Janela w;
    const QString a = w.d().CampoDaColuna(1), b = w.d().CampoDaColuna(2);
    w.largura(a, 123);
    QHeaderView* titulos = w.j.Controles().GridDados->horizontalHeader();
    // The press on the titles that starts the drag; let go outside any title, it moves nothing itself.
    QTest::mousePress(titulos->viewport(), Qt::LeftButton, {}, QPoint(titulos->sectionViewportPosition(1) + 3, 3));
    QTest::mouseRelease(titulos->viewport(), Qt::LeftButton, {}, QPoint(titulos->sectionViewportPosition(1) + 3, 3));
    titulos->moveSection(1, 3);
    EXPECT_EQ(w.d().CampoDaColuna(1), b);
    EXPECT_EQ(w.d().CampoDaColuna(3), a);
    EXPECT_EQ(titulos->visualIndex(3), 3);
    EXPECT_EQ(w.largura(a), 123);
    Executa(w.j, tComandoKRQ::ActMostraTodasColunas);
    EXPECT_EQ(w.d().CampoDaColuna(3), a);
    EXPECT_EQ(w.largura(a), 123);
}

// The record sheets' look on the grid and back: the grid's own colours return where the settings hold none.
TEST(ColunasDaPlanilha, FontesDasFichasLigaEDesliga) {
    Instalacao inst;
    Janela w;
    const QColor fundo = w.d().CorFundo, cor = w.d().Color;
    // The report written by showing its page.
    MostraPagina(w.j, w.j.Controles().TabRelatorio);
    MostraPagina(w.j, w.j.Controles().TabPlanilha);
    ASSERT_TRUE(w.j.RelatorioEmDia());
    Executa(w.j, tComandoKRQ::ActUsarFontesNaPlanilha);
    EXPECT_TRUE(w.d().UsarFormatoEspecial);
    EXPECT_EQ(w.d().Color, QColor(Qt::white));
    EXPECT_EQ(w.d().CorFundo, w.j.Controles().AreaDasFichas->palette().color(QPalette::Window));
    EXPECT_FALSE(w.j.RelatorioEmDia());
    Executa(w.j, tComandoKRQ::ActUsarFontesNaPlanilha);
    EXPECT_FALSE(w.d().UsarFormatoEspecial);
    EXPECT_EQ(w.d().CorFundo, fundo);
    EXPECT_EQ(w.d().Color, cor);
}

// The design side of the generator's window with the mouse as the user has it: dialogs that take their clicks
// after a field's control was clicked, Tab that reaches the selection dialog's buttons, a new field placed
// after the selection was cancelled, equations with unknown or circular references, the saved margins and
// fonts of new fields, the version checks, and titles that keep their whole text.
#include "base/core/Embaralhador.h"
#include "base/core/GravadorMensagens.h"
#include "base/ui/RTFDialogs.h"
#include "base/ui/ServicosJanelas.h"
#include "database_generator/core/ZqListaDeCampos.h"
#include "database_generator/tests/ui/CliqueDoSistema.h"
#include "database_generator/ui/Handles.h"
#include "database_generator/ui/QLM_Main.h"
#include "database_generator/ui/ZQ_EntraCampoEquacao.h"
#include "database_generator/ui/ZQ_EntraCampoSimples.h"
#include "database_generator/ui/ZQ_EntraCampoTabelado_Combo_Radio.h"
#include "database_generator/ui/ZqNovoBanco.h"
#include "database_generator/ui/ZqPainelDaLista.h"
#include "database_generator/ui/ZqTelaProjeto.h"
#include "database_model/core/SelecaoDeBancos.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/ZqFontesPadrao.h"
#include "database_model/core/ZqTextoEstrutura.h"
#include "database_model/ui/ZQSelecionaBancoDeDados.h"
#include "database_model/ui/Zq_ctrl.h"
#include "platform/ini/TIniFile.h"
#include "spreadsheet/ui/QvPaginaDeTabelas.h"
#include "spreadsheet/ui/ZQ_EditorTabelas.h"
#include "updates/core/ConfiguracaoDeAtualizacao.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QKeyEvent>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Formatted messages shown in their real window, with the named button clicked by the mouse; the answer is the
// one the window's own button gave, or mrNone when the click never reached it.
struct CliqueNasMensagens : TGravadorJanelas {
    using TGravadorJanelas::TGravadorJanelas;
    QString Botao;
    int Mensagem(const tPedidoMensagem& p) override {
        if (Botao.isEmpty() || p.Simples) return TGravadorJanelas::Mensagem(p);
        Mensagens << p;
        TFormatedDialog d;
        d.Prepara(p.Titulo, p.Texto, p.Largura, {}, p.Legendas, p.BotaoPadrao, p.Resultados, nullptr, {},
                  p.BotoesPlanos, 0, 0);
        d.setResult(mrNone);
        d.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&d));
        bool achado = false;
        for (QToolButton* b : d.Botoes())
            if (b->text() == Botao) {
                achado = true;
                clique::Clica(b);
            }
        EXPECT_TRUE(achado) << Botao.toStdString();
        return d.isVisible() ? int(mrNone) : d.result();
    }
};

struct ProjetoDoQLM : ::testing::Test {
    QTemporaryDir pasta, programa;
    std::unique_ptr<TIniFile> registro, configuracao;
    TContextoDoQLM contexto;
    std::unique_ptr<TFormQLM> janela;
    CliqueNasMensagens gravador{{}, mrYes};

    void SetUp() override {
        registro = std::make_unique<TIniFile>(pasta.filePath(QStringLiteral("BDADOS.INI")));
        configuracao = std::make_unique<TIniFile>(programa.filePath(QStringLiteral("c.cnf")));
    }
    void TearDown() override {
        if (janela) janela->Tela().Modificado = false;
        janela.reset();
    }
    TAmbienteQLM ambiente() const {
        TAmbienteQLM a;
        a.Configuracao = configuracao.get();
        a.Registro = registro.get();
        a.PastaDoPrograma = programa.path() + QLatin1Char('/');
        a.DiretorioDeDados = pasta.path() + QLatin1Char('/');
        a.ArquivoDeTabelas = programa.filePath(QStringLiteral("Tabela_Variaveis.QvT"));
        return a;
    }
    void criaJanela(const TAmbienteQLM& a) {
        janela = std::make_unique<TFormQLM>(a, contexto);
        janela->resize(1000, 700);
    }
    // The window on screen with a new database "Casas" of four fields open.
    void abreCasas() {
        criaJanela(ambiente());
        gravador.Roteiros << RoteiroDe<TFormCriarNovobancoDeDados>([](TFormCriarNovobancoDeDados& f) {
            f.Controles().EditNome->setText(QStringLiteral("Casas"));
            f.Cria();
        });
        ASSERT_TRUE(janela->NovoBancoDeDados());
        for (const char* l : {"INTEIRO\tQuartos", "TEXTO\tRua", "REAL\tÁrea", "DATA\tVisita"})
            ASSERT_TRUE(insere(QString::fromUtf8(l)));
        janela->GravaBancoDeDados(false);
        janela->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(janela.get()));
        // The first activation's selection was answered by nobody: the database stays open.
        QApplication::processEvents();
        gravador.Mensagens.clear();
    }
    TPainel* insere(const QString& linha) {
        QString erro;
        auto campo = LeLinhaDaListaDeCampos(linha, &erro);
        EXPECT_TRUE(campo) << erro.toStdString();
        return InserePainelDaLista(janela->Superficie(), *campo, janela.get(), janela->Controles().PMenuDeskTop,
                                   miNoFim, &erro);
    }
    TPainel* painel(int ordem) { return janela->Superficie().PainelNaOrdem(ordem); }
    QStringList titulos() {
        QStringList r;
        for (int i = 0; TPainel* p = painel(i); ++i) r << p->Titulo()->text();
        return r;
    }
    // A click on a field's control on the surface, as the user selects it before a command.
    void clicaNoControle(QWidget* controle) {
        clique::Clica(controle, QPoint(3, 3));
        ASSERT_EQ(janela->Controles().SHandle->Controle(0), controle);
    }
};

// After a click on a field's title the delete question takes the click on its own button.
TEST_F(ProjetoDoQLM, PerguntaDeExclusaoAceitaOCliqueDepoisDeUmControleClicado) {
    abreCasas();
    TPainel* rua = painel(1);
    // While the button is down the handle holds the mouse (a drag may follow); once it is up, nothing does, or
    // the window system would keep every click of the dialog that comes next from reaching it.
    QTest::mousePress(janela->windowHandle(), Qt::LeftButton, {}, clique::ponto(rua->Titulo(), QPoint(3, 3)));
    EXPECT_EQ(QWidget::mouseGrabber(), janela->Controles().SHandle);
    QTest::mouseRelease(janela->windowHandle(), Qt::LeftButton, {}, clique::ponto(rua->Titulo(), QPoint(3, 3)));
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    clicaNoControle(rua->Titulo());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    janela->AtualizaComandos();
    gravador.Botao = QStringLiteral("Sim, elimine o campo");
    janela->Acao(tComandoQLM::ActExcluiCampoAtual)->trigger();
    ASSERT_EQ(gravador.Mensagens.size(), 1);
    EXPECT_EQ(gravador.Mensagens[0].Titulo, QStringLiteral(" Exclusão de campo de dados "));
    EXPECT_EQ(titulos(), (QStringList{"Quartos", "Área", "Visita"}));
}

// The selection dialog's "Apagar banco de dados" takes the mouse after a control was clicked; Tab reaches the
// buttons and keeps the selection they act on.
TEST_F(ProjetoDoQLM, ApagarBancoPeloMouseEPeloTab) {
    abreCasas();
    clicaNoControle(painel(0)->Titulo());
    int resultado = 0;
    gravador.Roteiros << RoteiroDe<TDlgSelecionarBancoDeDados>([&](TDlgSelecionarBancoDeDados& d) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        QListWidget* lista = d.Controles().ListaNomesBancosDeDados;
        clique::Clica(lista->viewport(), lista->visualItemRect(lista->item(0)).center());
        ASSERT_EQ(lista->selectedItems().size(), 1);
        for (QPushButton* b : d.findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Apagar banco de dados")) {
                clique::Clica(b);
            }
        resultado = d.result();
    });
    gravador.Respostas = {mrCancel}; // the deletion's own question: not now
    QString nome;
    EXPECT_EQ(janela->SelecionaBancoDeDados(3, nome), rsApaga);
    EXPECT_EQ(resultado, rsApaga);
    EXPECT_EQ(nome, QStringLiteral("Casas"));

    gravador.Roteiros << RoteiroDe<TDlgSelecionarBancoDeDados>([&](TDlgSelecionarBancoDeDados& d) {
        QListWidget* lista = d.Controles().ListaNomesBancosDeDados;
        d.activateWindow();
        QApplication::setActiveWindow(&d);
        clique::Clica(lista->viewport(), lista->visualItemRect(lista->item(0)).center());
        QPushButton* apagar = nullptr;
        for (int i = 0; i < 12 && !apagar; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            auto* b = qobject_cast<QPushButton*>(QApplication::focusWidget());
            if (b && b->text() == QStringLiteral("Apagar banco de dados")) apagar = b;
        }
        ASSERT_TRUE(apagar) << "Tab never reached the button";
        EXPECT_EQ(lista->selectedItems().size(), 1);
        EXPECT_TRUE(apagar->isEnabled());
        QTest::keyClick(apagar, Qt::Key_Space);
    });
    nome.clear();
    EXPECT_EQ(janela->SelecionaBancoDeDados(3, nome), rsApaga);
    EXPECT_EQ(nome, QStringLiteral("Casas"));
}

// "Incluir abaixo do campo selecionado" with the selection cancelled (Esc) puts the new field at the end.
TEST_F(ProjetoDoQLM, InclusaoSemSelecaoVaiParaOFim) {
    abreCasas();
    clique::Clica(painel(0)->Titulo(), QPoint(3, 3));
    janela->AtualizaComandos();
    EXPECT_TRUE(janela->Controles().QuadroPainelAtivo->isEnabled());
    QTest::keyClick(janela.get(), Qt::Key_Escape);
    EXPECT_FALSE(janela->Controles().QuadroPainelAtivo->isEnabled());
    janela->Acao(tComandoQLM::ActDown)->trigger();
    gravador.Roteiros << RoteiroDe<TDialogEntraDadosInput>([](TDialogEntraDadosInput& d) {
        d.Controles().EditNomeCampo->setText(QStringLiteral("Vagas"));
        d.Controles().ActConfirmar->trigger();
    });
    janela->ActIncluiCampoExecute(tpInteiro);
    EXPECT_EQ(titulos(), (QStringList{"Quartos", "Rua", "Área", "Visita", "Vagas"}));
    // With a panel selected the same command puts it below that panel.
    clique::Clica(painel(0)->Titulo(), QPoint(3, 3));
    gravador.Roteiros << RoteiroDe<TDialogEntraDadosInput>([](TDialogEntraDadosInput& d) {
        d.Controles().EditNomeCampo->setText(QStringLiteral("Suítes"));
        d.Controles().ActConfirmar->trigger();
    });
    janela->ActIncluiCampoExecute(tpInteiro);
    EXPECT_EQ(titulos(), (QStringList{"Quartos", "Suítes", "Rua", "Área", "Visita", "Vagas"}));
}

// An equation naming fields that do not exist is stored with them marked, and the user is told; one that
// depends on its own value is refused.
TEST_F(ProjetoDoQLM, EquacoesComVariaveisDesconhecidasOuCirculares) {
    abreCasas();
    const auto equacao = [this](const QString& nome, const QString& texto) {
        gravador.Roteiros << RoteiroDe<TDlgEditaEquacao>([nome, texto](TDlgEditaEquacao& d) {
            d.Controles().EditNomeCampo->setText(nome);
            d.Controles().EdtEquacao->setPlainText(texto);
            clique::Clica(d.Controles().BtnConfirmar);
        });
        return qobject_cast<TPainelEquacao*>(janela->Superficie().IncluiCampoEquacao(miNoFim));
    };
    TPainelEquacao* preco = equacao(QStringLiteral("Preço m2"), QStringLiteral("[Preço]/[Frente]+[Área]"));
    ASSERT_TRUE(preco);
    EXPECT_EQ(preco->Equacao(), QStringLiteral("[Preço???]/[Frente???]+[Área]"));
    ASSERT_EQ(gravador.Mensagens.size(), 1);
    EXPECT_EQ(gravador.Mensagens[0].Titulo, QStringLiteral(" Há uma equação com variáveis não identificadas"));
    EXPECT_TRUE(gravador.Mensagens[0].TextoSimples.contains(QStringLiteral("[Preço], [Frente]")))
        << gravador.Mensagens[0].TextoSimples.toStdString();

    // A misspelt field, then a field that reads itself through another: refused with the path, asked again.
    gravador.Mensagens.clear();
    TPainelEquacao* a = equacao(QStringLiteral("A"), QStringLiteral("[Quartos]*2"));
    ASSERT_TRUE(a);
    EXPECT_TRUE(gravador.Mensagens.isEmpty());
    gravador.Roteiros << RoteiroDe<TDlgEditaEquacao>([](TDlgEditaEquacao& d) {
        d.Controles().EditNomeCampo->setText(QStringLiteral("B"));
        d.Controles().EdtEquacao->setPlainText(QStringLiteral("[A]+[B]"));
        clique::Clica(d.Controles().BtnConfirmar);
    }) << RoteiroDe<TDlgEditaEquacao>([](TDlgEditaEquacao& d) {
        EXPECT_EQ(d.Controles().EdtEquacao->toPlainText(), QStringLiteral("[A]+[B]"));
        d.Controles().EdtEquacao->setPlainText(QStringLiteral("[A]+1"));
        clique::Clica(d.Controles().BtnConfirmar);
    });
    TPainelEquacao* b = qobject_cast<TPainelEquacao*>(janela->Superficie().IncluiCampoEquacao(miNoFim));
    ASSERT_TRUE(b);
    ASSERT_EQ(gravador.Mensagens.size(), 1);
    EXPECT_TRUE(gravador.Mensagens[0].TextoSimples.contains(QStringLiteral("[B]  »  [B]")))
        << gravador.Mensagens[0].TextoSimples.toStdString();
    EXPECT_EQ(b->Equacao(), QStringLiteral("[A]+1"));

    // A's equation changed to read B closes a circle through B: refused, A keeps its equation.
    gravador.Mensagens.clear();
    gravador.Roteiros << RoteiroDe<TDlgEditaEquacao>([](TDlgEditaEquacao& d) {
        d.Controles().EdtEquacao->setPlainText(QStringLiteral("[B]*2"));
        clique::Clica(d.Controles().BtnConfirmar);
    }) << RoteiroDe<TDlgEditaEquacao>([](TDlgEditaEquacao& d) { d.Controles().ActCancelar->trigger(); });
    TMensagemDoPainel m;
    m.Numero = msgEditaEquacao;
    m.Forma = TMensagemDoPainel::Entrada;
    m.Painel = a;
    m.Parametro2 = a->height();
    janela->Superficie().EditaCampoEquacao(m);
    ASSERT_EQ(gravador.Mensagens.size(), 1);
    EXPECT_TRUE(gravador.Mensagens[0].TextoSimples.contains(QStringLiteral("[A]  »  [B]  »  [A]")))
        << gravador.Mensagens[0].TextoSimples.toStdString();
    EXPECT_EQ(a->Equacao(), QStringLiteral("[Quartos]*2"));
}

// The margins and element fonts saved as the defaults of new fields are the defaults again after a restart.
TEST_F(ProjetoDoQLM, MargensEFontesPadraoLidasAoIniciar) {
    const TMargens salvas{12, 5, 20, 6, 9, 11, 17};
    TContextoDosBancos anterior;
    anterior.MargensPadrao = salvas;
    anterior.FonteTitulo = {QStringLiteral("DejaVu Serif"), 14, fsBold, 0x0000FF};
    anterior.FonteEntrada = {QStringLiteral("DejaVu Sans Mono"), 11, 0, 0};
    ASSERT_TRUE(GravaMargensBasicas(*configuracao, anterior));
    ASSERT_TRUE(GravaFontesDosElementos(*configuracao, anterior));
    const TipoFonte titulo = anterior.FonteTitulo, entrada = anterior.FonteEntrada;
    ASSERT_NE(contexto.Bancos.MargensPadrao, salvas);

    criaJanela(ambiente());
    EXPECT_EQ(contexto.Bancos.MargensPadrao, salvas);
    EXPECT_EQ(contexto.Bancos.FonteTitulo, titulo);
    EXPECT_EQ(contexto.Bancos.FonteEntrada, entrada);
    gravador.Roteiros << RoteiroDe<TFormCriarNovobancoDeDados>([](TFormCriarNovobancoDeDados& f) {
        f.Controles().EditNome->setText(QStringLiteral("Casas"));
        f.Cria();
    });
    ASSERT_TRUE(janela->NovoBancoDeDados());
    TPainel* p = insere(QStringLiteral("INTEIRO\tQuartos"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Margens(), salvas);
}

// The start-up compares the executable's version with the program's; the first activation offers a newer one.
TEST_F(ProjetoDoQLM, ConfereVersoesAoIniciar) {
    PreparaVersoesDosModulos();
    TAmbienteQLM a = ambiente();
    a.VersaoDoExecutavel = QStringLiteral("9.8.7");
    criaJanela(a);
    ASSERT_EQ(gravador.Mensagens.size(), 1);
    EXPECT_EQ(gravador.Mensagens[0].TextoSimples,
              QStringLiteral("\r\n\r\n\r\n\r\nVersão no EXE é 9.8.7, Versão no código é ") +
                  DecodificaTexto(VersaoQLM) + QStringLiteral("\r\n\r\n\r\n\r\n\r\n"));
    gravador.Mensagens.clear();
    a.VersaoDoExecutavel = DecodificaTexto(VersaoQLM);
    criaJanela(a);
    EXPECT_TRUE(gravador.Mensagens.isEmpty());

    tVersoesDisponiveis disponiveis;
    disponiveis.Versoes[2] = CodificaTexto(QStringLiteral("99.0.0"));
    janela->DefineVersoesDisponiveis(disponiveis);
    gravador.Respostas = {mrCancel};
    janela->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(janela.get()));
    QTRY_VERIFY_WITH_TIMEOUT(!gravador.Mensagens.isEmpty(), 5000);
    EXPECT_TRUE(gravador.Mensagens[0].Titulo.contains(QStringLiteral("Q.L.M.")))
        << gravador.Mensagens[0].Titulo.toStdString();
    EXPECT_TRUE(gravador.Mensagens[0].Titulo.contains(QStringLiteral("está disponível")));
}

// A title given another font, size or style keeps its whole text, and so does every title after the titles
// are aligned; the frame never covers one.
TEST_F(ProjetoDoQLM, TitulosMostramTodoOTexto) {
    abreCasas();
    TPainel* obs = insere(QStringLiteral("TEXTO\tObservações gerais"));
    ASSERT_TRUE(obs);
    const auto inteiro = [](TPainel* p) {
        const QFontMetrics fm(p->Titulo()->font());
        return p->Titulo()->width() >= fm.horizontalAdvance(p->Titulo()->text()) &&
               p->Moldura()->x() >= p->Titulo()->x() + fm.horizontalAdvance(p->Titulo()->text());
    };
    clicaNoControle(obs->Titulo());
    janela->Controles().ComboFonteName->setCurrentIndex(
        janela->Controles().ComboFonteName->findText(QStringLiteral("DejaVu Serif")));
    janela->ActSetFonteNameExecute();
    EXPECT_TRUE(inteiro(obs));
    janela->Controles().ComboFonteSize->setEditText(QStringLiteral("20"));
    janela->ActSetFonteSizeExecute();
    EXPECT_TRUE(inteiro(obs));
    janela->ActNegritoExecute();
    EXPECT_TRUE(inteiro(obs));
    janela->ActItalicoExecute();
    EXPECT_TRUE(inteiro(obs));

    // Aligned on the shortest title: every other keeps its text whole.
    clique::Clica(painel(0)->Titulo(), QPoint(3, 3));
    janela->AtualizaComandos();
    janela->Acao(tComandoQLM::ActAlinhaTitulos)->trigger();
    for (int i = 0; TPainel* p = painel(i); ++i) {
        SCOPED_TRACE(p->Titulo()->text().toStdString());
        EXPECT_TRUE(inteiro(p));
        EXPECT_EQ(p->Moldura()->x(), painel(0)->Moldura()->x());
    }
}

// A title's font that is not installed shows its name in the tool bar's font box.
TEST_F(ProjetoDoQLM, FonteNaoInstaladaAparecePeloNome) {
    abreCasas();
    TPainel* p = painel(0);
    TFonte f = FonteDoControle(p->Titulo());
    f.Nome = QStringLiteral("Fonte Que Não Existe");
    AplicaFonteAoControle(p->Titulo(), f);
    clicaNoControle(p->Titulo());
    EXPECT_EQ(janela->Controles().ComboFonteName->currentIndex(), -1);
    EXPECT_EQ(janela->Controles().ComboFonteName->currentText(), QStringLiteral("Fonte Que Não Existe"));
    // An installed one is chosen in the box.
    f.Nome = QStringLiteral("DejaVu Sans");
    AplicaFonteAoControle(painel(1)->Titulo(), f);
    clicaNoControle(painel(1)->Titulo());
    EXPECT_EQ(janela->Controles().ComboFonteName->currentText(), QStringLiteral("DejaVu Sans"));
}

// A table made in the editor that the field dialog opens is in the dialog's list when the editor closes, the
// one confirmed there selected.
TEST_F(ProjetoDoQLM, TabelaCriadaPeloCampoEntraNaLista) {
    abreCasas();
    bool listada = false;
    gravador.Roteiros << RoteiroDe<TDlgEntraDadosTabelados>([&](TDlgEntraDadosTabelados& d) {
        d.Controles().CBTipoTabela->setCurrentIndex(1); // Dicotômica
        ASSERT_TRUE(
            d.Controles().LBTabelasExistentes->findItems(QStringLiteral("Piscina"), Qt::MatchExactly).isEmpty());
        for (QPushButton* b : d.findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Alterar / criar nova tabela")) clique::Clica(b);
        listada = !d.Controles().LBTabelasExistentes->findItems(QStringLiteral("Piscina"), Qt::MatchExactly).isEmpty();
        EXPECT_EQ(d.TabelaSelecionada(), QStringLiteral("Piscina"));
        d.Controles().EditNomeCampo->setText(QStringLiteral("Tem piscina"));
        clique::Clica(d.Controles().BtnConfirmar);
    }) << RoteiroDe<TFTabelasParaVariaveis>([](TFTabelasParaVariaveis& e) {
        TQuadroDeTabelas* q = e.Controles().TabDicotomica;
        q->Controles().ActionNova->trigger();
        QLineEdit* nome = nullptr;
        for (QLineEdit* l : q->Controles().Lista->findChildren<QLineEdit*>())
            if (l->isVisible()) nome = l;
        ASSERT_TRUE(nome);
        nome->setText(QStringLiteral("Piscina"));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(nome, &enter);
        QApplication::processEvents();
        clique::Clica(e.Controles().SBConfirmar);
    });
    gravador.Respostas = {mrYes}; // save the new table
    TPainel* p = janela->Superficie().IncluiCampoTabelado(tpLista, miNoFim);
    EXPECT_TRUE(listada);
    ASSERT_TRUE(p);
    EXPECT_EQ(static_cast<TPainelSelecaoTabela*>(p)->NomeTabela(), QStringLiteral("Piscina"));
}

} // namespace

// A memo of a field list without a count of visible lines gets the lines the field dialog gives a new memo, so a
// record sheet designed by script shows its memo; a count given is kept, 0 included.
TEST_F(ProjetoDoQLM, MemoDaListaSemLinhasTemAsDoDialogo) {
    abreCasas();
    const struct {
        const char* linha;
        int linhas;
    } casos[] = {{"MEMO\tNotas", 2}, {"MEMO\tOutras\t\tlinhas=4", 4}, {"MEMO\tEscondidas\t\tlinhas=0", 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linha);
        auto* memo = qobject_cast<TPainelMemo*>(insere(QString::fromUtf8(c.linha)));
        ASSERT_TRUE(memo);
        EXPECT_EQ(memo->NumLinhasTela(), c.linhas);
        EXPECT_EQ(memo->Memo()->height() > 0, c.linhas > 0);
    }
}

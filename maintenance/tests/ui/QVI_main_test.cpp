// The installation wizard driven by its buttons and keys: pages, the cancel question, the chain of steps with
// its log marks and error count, and the end page. The installation's work is replaced by steps that write
// a known log, so the window's own rules are what is checked.
#include "base/ui/ServicosJanelas.h"
#include "maintenance/ui/AberturaDoAssistente.h"
#include "maintenance/ui/EtapasDaInstalacao.h"
#include "maintenance/ui/QVI_confirmaCancelar.h"
#include "maintenance/ui/QVI_main.h"
#include "platform/processos/Sistema.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QEnterEvent>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

namespace {

class TEtapasDeTeste : public TEtapasDaInstalacao {
public:
    int erros = 0; // lines of step 5 marked with an error
    bool cancelaNaCopia = false;
    bool criaOrvan = false; // step 5 writes the statistics program
    QStringList feitas;
    QString recusa; // Valida's refusal, when set

    bool Valida(TFormInstalacao&, QString& Erro) override {
        Erro = recusa;
        return recusa.isEmpty();
    }

    void CopiaProgramas(TFormInstalacao& j) override {
        feitas << QStringLiteral("5");
        j.IniciaProgresso(582);
        j.Ocorrencias().AdicionaLinha(QStringLiteral("Criando pasta para os programas"));
        j.Ocorrencias().MarcaLinhaComErro();
        j.Ocorrencias().ZeraErros(); // a folder's failure is not counted
        for (int i = 0; i < 3; ++i) {
            j.Ocorrencias().AdicionaLinhaComDestaque(QStringLiteral("Obtendo arquivo "), QString::number(i));
            if (i < erros)
                j.Ocorrencias().MarcaLinhaComErro();
            else
                j.Ocorrencias().MarcaLinhaConcluida();
            j.AvancaProgresso(4);
            j.RolaRegistro();
        }
        if (criaOrvan) {
            QDir().mkpath(j.PastaDaInstalacao() + QStringLiteral("/Programas"));
            QFile f(j.ProgramaOrvan());
            f.open(QIODevice::WriteOnly);
        }
        if (cancelaNaCopia) j.CancelarInstalacao();
    }
    void ExemplosEConfiguracao(TFormInstalacao& j) override {
        feitas << QStringLiteral("6");
        j.Ocorrencias().AdicionaLinha(QStringLiteral("Gravando configuração"));
        j.Ocorrencias().MarcaLinhaConcluida();
    }
    void RegistraNoSistema(TFormInstalacao& j) override {
        feitas << QStringLiteral("7");
        j.Ocorrencias().AdicionaLinha(QStringLiteral("Criando entrada no menu"));
        j.Ocorrencias().MarcaLinhaConcluida();
    }
};

void captura(QWidget& w, const char* nome) {
    const QByteArray pasta = qgetenv("ORVAN_CAPTURAS");
    if (!pasta.isEmpty()) w.grab().save(QString::fromLocal8Bit(pasta) + u'/' + QString::fromUtf8(nome) + ".png");
}

// The dialog's answer, as the user clicks it.
std::function<void(QDialog&)> responde(int Resposta) {
    return RoteiroDe<TFConfirmaCancelar>([Resposta](TFConfirmaCancelar& d) {
        (Resposta == mrYes  ? d.Controles().BtnSim
         : Resposta == mrNo ? d.Controles().BtnNao
                            : d.Controles().BtnCancelar)
            ->click();
    });
}

struct Assistente {
    QTemporaryDir tmp;
    TEtapasDeTeste etapas;
    TFormInstalacao janela{etapas};
    Assistente() {
        janela.Controles().Pastas->setEditText(tmp.filePath(QStringLiteral("Orvan Vivo")));
        janela.DefineListaDeProgramas([](const QString&) { return QStringList{}; });
        janela.DefineModoDaAbertura(TFormInstalacao::AberturaImediata);
        janela.show();
    }
    // Up to the summary page, through the buttons.
    void ateOResumo() {
        janela.Controles().BtnProsseguir->click();
        janela.Controles().Btn[2]->click(); // presentation
        janela.Controles().CBCOncordo->setChecked(true);
        janela.Controles().Btn[2]->click(); // terms
        janela.Controles().Btn[2]->click(); // components
        ASSERT_EQ(janela.Estado().EtapaAtual, 3);
    }
};

TEST(AssistenteDeInstalacao, PaginasETermos) {
    TGravadorJanelas gravador({mrOk});
    Assistente a;
    EXPECT_FALSE(a.janela.Estado().Ocupado);
    captura(a.janela, "assistente-boas-vindas");
    QTest::keyClicks(&a.janela, QStringLiteral("x")); // any character enters the wizard
    EXPECT_TRUE(a.janela.Estado().Assistente);
    EXPECT_EQ(a.janela.Estado().EtapaAtual, 0);
    EXPECT_FALSE(a.janela.Controles().Btn[1]->isVisible());
    QTest::keyClick(&a.janela, Qt::Key_Return);
    EXPECT_EQ(a.janela.Estado().EtapaAtual, 1);
    // The terms must be agreed to; "Retornar" cannot bring the presentation back.
    EXPECT_FALSE(a.janela.Controles().Btn[2]->isEnabled());
    a.janela.Retornar();
    EXPECT_EQ(a.janela.Estado().EtapaAtual, 1);
    captura(a.janela, "assistente-termos");
    QTest::keyClick(&a.janela, Qt::Key_Space);
    EXPECT_TRUE(a.janela.Controles().CBCOncordo->isChecked());
    QTest::keyClick(&a.janela, Qt::Key_Space);
    EXPECT_EQ(a.janela.Estado().EtapaAtual, 2);

    // No component: a message, and the page stays.
    for (QCheckBox* cb :
         {a.janela.Controles().CBInstalarOrvan, a.janela.Controles().CBInstalarQLM, a.janela.Controles().CBInstalarKRQ})
        cb->setChecked(false);
    a.janela.Controles().Btn[2]->click();
    EXPECT_EQ(a.janela.Estado().EtapaAtual, 2);
    ASSERT_EQ(gravador.Mensagens.size(), 1);
    EXPECT_TRUE(gravador.Textos().first().contains(QStringLiteral("Nenhum componente do Orvan foi selecionado")));
    // Without the statistics program its examples box is disabled but stays checked, and the summary says so.
    a.janela.Controles().CBInstalarKRQ->setChecked(true);
    EXPECT_FALSE(a.janela.Controles().CBInsPlanilhasEx->isEnabled());
    EXPECT_TRUE(a.janela.Controles().CBInsPlanilhasEx->isChecked());
    EXPECT_FALSE(a.janela.ExemplosDePlanilhas());
    captura(a.janela, "assistente-componentes");
    QTest::keyClick(&a.janela, Qt::Key_Left);
    EXPECT_EQ(a.janela.Estado().BotaoDestacado, 1);
    QTest::keyClick(&a.janela, Qt::Key_Right);
    QTest::keyClick(&a.janela, Qt::Key_Return);
    EXPECT_EQ(a.janela.Estado().EtapaAtual, 3);
    captura(a.janela, "assistente-resumo");
}

TEST(AberturaDoAssistente, MisturaDeCoresERecorte) {
    struct Caso {
        QColor primeira, segunda;
        int p;
        QColor esperada;
    };
    const Caso casos[] = {
        {QColor(255, 0, 0), QColor(0, 0, 255), 0, QColor(0, 0, 255)},
        {QColor(255, 0, 0), QColor(0, 0, 255), 100, QColor(255, 0, 0)},
        {QColor(255, 0, 0), QColor(0, 0, 255), 50, QColor(128, 0, 128)}, // 127.5 rounds up
        {QColor(10, 20, 30), QColor(110, 220, 130), 33, QColor(77, 154, 97)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.p);
        EXPECT_EQ(MisturaCores(c.primeira, c.segunda, c.p), c.esperada);
    }
    // Row i of a bar h high weighs the first colour by i / h.
    EXPECT_EQ(CorDaLinhaDaBarra(Qt::white, Qt::black, 0, 260), QColor(Qt::black));
    EXPECT_EQ(CorDaLinhaDaBarra(Qt::white, Qt::black, 130, 260), QColor(128, 128, 128));
    // The top right corner is cut off diagonally: 64 pixels along the top, 48 down the side.
    const QRegion r(PoligonoDaJanela(636, 260));
    EXPECT_TRUE(r.contains(QPoint(0, 0)));
    EXPECT_TRUE(r.contains(QPoint(570, 1)));
    EXPECT_FALSE(r.contains(QPoint(580, 1)));
    EXPECT_FALSE(r.contains(QPoint(634, 40)));
    EXPECT_TRUE(r.contains(QPoint(634, 50)));
    EXPECT_TRUE(r.contains(QPoint(635, 259)));
    EXPECT_TRUE(r.contains(QPoint(0, 259)));
}

TEST(AberturaDoAssistente, CresceMostraEsmaeceEAbreUmaVez) {
    TEtapasDeTeste etapas;
    TFormInstalacao j(etapas);
    j.DefineModoDaAbertura(TFormInstalacao::AberturaManual);
    j.show();
    EXPECT_TRUE(j.Estado().Ocupado);
    EXPECT_EQ(j.height(), 130);
    EXPECT_EQ(j.mask(), QRegion(PoligonoDaJanela(636, 130)));
    for (QWidget* w : std::initializer_list<QWidget*>{
             j.Controles().LabelInstalacaoDo, j.Controles().LabelOrvanFrente, j.Controles().LblEstEng,
             j.Controles().ShapeLine, j.Controles().ImageVizi, j.Controles().BtnProsseguir, j.Controles().BtnSair})
        EXPECT_FALSE(w->isVisible());
    // Keys are ignored while the window opens.
    QTest::keyClicks(&j, QStringLiteral("x"));
    EXPECT_FALSE(j.Estado().Assistente);

    // The window grows 4 pixels at a time and moves up by 2, its outline cut again each time.
    QList<int> esperas;
    int alturaAnterior = j.height(), topoAnterior = j.y();
    while (j.height() < 260) {
        esperas << j.PassoDaAbertura();
        ASSERT_LE(j.height() - alturaAnterior, 4);
        ASSERT_GT(j.height(), alturaAnterior);
        ASSERT_EQ(j.y(), topoAnterior - 2);
        ASSERT_EQ(j.mask(), QRegion(PoligonoDaJanela(636, j.height())));
        ASSERT_EQ(j.Controles().PanelRight->height(), j.height());
        alturaAnterior = j.height();
        topoAnterior = j.y();
    }
    EXPECT_EQ(esperas.size(), 33); // 130 to 260, the last step 2 pixels
    EXPECT_EQ(esperas.count(1), esperas.size());
    int espera = 0;
    while ((espera = j.PassoDaAbertura()) >= 0) esperas << espera;
    // The labels after the growth, 800 ms, then 21 draws 20 ms apart, 300 ms, and the end.
    EXPECT_EQ(esperas.mid(33), (QList<int>{0, 800}) + QList<int>(20, 20) + QList<int>{300});
    EXPECT_EQ(j.height(), 260);
    EXPECT_EQ(j.Controles().ImageVizi->Desenhos(), 21);
    // Drawn at opacity 10, 11 ... 30 of 255 over one another: the picture is mostly there, never quite whole
    // (each draw rounds to 8 bits, hence the margin).
    double transparencia = 1;
    for (int o = 10; o <= 30; ++o) transparencia *= 1 - o / 255.0;
    const QImage vivo = FiguraVivo(50);
    int opacos = 0;
    for (int y = 0; y < vivo.height(); ++y)
        for (int x = 0; x < vivo.width(); ++x)
            if (qAlpha(vivo.pixel(x, y)) == 255) {
                ++opacos;
                EXPECT_NEAR(qAlpha(j.Controles().ImageVizi->Imagem().pixel(x, y)), 255 * (1 - transparencia), 8);
            }
    EXPECT_GT(opacos, 50);

    EXPECT_FALSE(j.Estado().Ocupado);
    EXPECT_EQ(j.windowTitle(), QStringLiteral("Bem-vindo ao programa de instalação do Orvan\u00a9 Vivo"));
    EXPECT_TRUE(j.Controles().Timer->isActive());
    for (QWidget* w : std::initializer_list<QWidget*>{j.Controles().LabelInstalacaoDo, j.Controles().LabelOrvanSombra,
                                                      j.Controles().LabelOrvanFrente, j.Controles().LblEstEng,
                                                      j.Controles().ShapeLine, j.Controles().ImageVizi,
                                                      j.Controles().BtnProsseguir, j.Controles().BtnSair})
        EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(j.Controles().LblEstEng->geometry().right(), j.Controles().ShapeLine->geometry().right());
    // The bar runs from the second colour at the top to the first at the bottom.
    const QImage barra = j.Controles().PanelRight->Imagem();
    EXPECT_EQ(barra.height(), 260);
    EXPECT_EQ(QColor(barra.pixel(0, 0)), j.Controles().PanelRight->Segunda());
    EXPECT_EQ(QColor(barra.pixel(0, 259)),
              MisturaCores(j.Controles().PanelRight->Primeira(), j.Controles().PanelRight->Segunda(), 100));
    EXPECT_EQ(j.Controles().PanelRight->geometry().right(), j.width() - 1);
    captura(j, "assistente-abertura");

    // Shown again (after any message), nothing runs again.
    j.hide();
    j.show();
    EXPECT_EQ(j.PassoDaAbertura(), -1);
    EXPECT_EQ(j.Controles().ImageVizi->Desenhos(), 21);
    EXPECT_EQ(j.height(), 260);
    QTest::keyClicks(&j, QStringLiteral("x"));
    EXPECT_TRUE(j.Estado().Assistente);
    EXPECT_EQ(j.mask(), QRegion(PoligonoDaJanela(j.width(), j.height())));
}

TEST(AssistenteDeInstalacao, MolduraBrancaSobOMouseNoComandoInstalar) {
    Assistente a;
    a.ateOResumo();
    QPushButton* link = a.janela.Controles().LinkInstalar;
    EXPECT_EQ(link->text(), QStringLiteral("        Instalar Orvan Vivo"));
    EXPECT_FALSE(a.janela.Controles().MolduraDoLink->isVisible());
    QEnterEvent entra(QPointF(5, 5), QPointF(5, 5), link->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(link, &entra);
    EXPECT_TRUE(a.janela.Controles().MolduraDoLink->isVisible());
    EXPECT_TRUE(a.janela.Controles().MolduraDoLink->geometry().contains(link->geometry()));
    EXPECT_EQ(a.janela.Controles().MolduraDoLink->palette().color(QPalette::WindowText), QColor(Qt::white));
    captura(a.janela, "assistente-resumo-link");
    QEvent sai(QEvent::Leave);
    QApplication::sendEvent(link, &sai);
    EXPECT_FALSE(a.janela.Controles().MolduraDoLink->isVisible());
    // Pointing at it again brings the frame back; the page is still the summary.
    QApplication::sendEvent(link, &entra);
    EXPECT_TRUE(a.janela.Controles().MolduraDoLink->isVisible());
    EXPECT_EQ(a.janela.Estado().EtapaAtual, 3);
}

TEST(AssistenteDeInstalacao, PerguntaDeCancelamento) {
    struct Caso {
        const char* nome;
        int resposta;
        bool fecha;
    };
    const Caso casos[] = {{"não", mrNo, false}, {"cancelar", mrCancel, false}, {"sim", mrYes, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TGravadorJanelas gravador;
        gravador.Roteiros << responde(c.resposta);
        Assistente a;
        a.janela.Controles().BtnProsseguir->click();
        a.janela.Controles().Btn[2]->click();
        QTest::keyClick(&a.janela, Qt::Key_Escape);
        EXPECT_EQ(gravador.Roteiros.size(), 0); // the question was asked
        EXPECT_EQ(a.janela.isVisible(), !c.fecha);
        EXPECT_EQ(a.janela.Estado().EtapaAtual, 1);
    }
}

// The summary's check for running programs looks at the chosen folder's program folder only: the statistics
// program of another installation lets the installation go on; the one of this folder stops it with the message,
// whether the user leaves the summary by its button or by its "Instalar Orvan Vivo" link.
TEST(AssistenteDeInstalacao, SoProgramasDaPastaEscolhidaImpedem) {
    const struct {
        const char* nome;
        bool naPastaEscolhida;
        bool peloLink;
    } casos[] = {{"de outra instalação", false, false},
                 {"da pasta escolhida", true, false},
                 {"de outra instalação, pelo link", false, true},
                 {"da pasta escolhida, pelo link", true, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The running-program message given up (Cancel), then the cancel question answered No.
        TGravadorJanelas gravador({mrCancel, mrNo});
        Assistente a;
        a.janela.DefineListaDeProgramas(ProgramasEmExecucaoNaPasta);
        const QString pasta = c.naPastaEscolhida ? a.janela.PastaDaInstalacao() : a.tmp.filePath("Outra instalação");
        ASSERT_TRUE(QDir().mkpath(pasta + "/Programas"));
        const QString programa = pasta + "/Programas/Orvan Vivo";
        ASSERT_TRUE(QFile::copy("/bin/sleep", programa));
        QFile::setPermissions(programa, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcess aberto;
        aberto.start(programa, {"600"});
        ASSERT_TRUE(aberto.waitForStarted());
        a.ateOResumo();
        if (c.peloLink)
            QTest::mouseClick(a.janela.Controles().LinkInstalar, Qt::LeftButton);
        else
            a.janela.Controles().Btn[2]->click();
        aberto.kill();
        aberto.waitForFinished();
        if (c.naPastaEscolhida) {
            EXPECT_EQ(a.janela.Estado().EtapaAtual, 3);
            EXPECT_TRUE(a.etapas.feitas.isEmpty());
            ASSERT_FALSE(gravador.Textos().isEmpty());
            EXPECT_TRUE(gravador.Textos().first().contains("Há um programa do Orvan em execução"));
            EXPECT_EQ(gravador.Textos().value(1), "     Deseja cancelar a instalação do Orvan Vivo?       ");
        } else {
            EXPECT_EQ(a.etapas.feitas, (QStringList{"5", "6", "7"}));
            EXPECT_TRUE(gravador.Textos().isEmpty()) << gravador.Textos().join('|').toStdString();
        }
    }
}

TEST(AssistenteDeInstalacao, CadeiaAteOFim) {
    struct Caso {
        const char* nome;
        int erros;
        bool orvan;
        const char* inicio; // of the end page's text
        const char* botao2; // empty: no button 2
    };
    const Caso casos[] = {
        {"sem erros", 0, true, "\r\n\r\n", "Ativar       \n ORVAN Vivo"},
        {"sem o programa de estatística", 0, false, "\r\n\r\n", ""},
        {"um erro", 1, true, "Ocorreu um erro durante", "  Mostrar relatório  \n da instalação     "},
        {"três erros", 3, false, "Ocorreram 3 erros durante", "  Mostrar relatório  \n da instalação     "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TGravadorJanelas gravador;
        Assistente a;
        a.etapas.erros = c.erros;
        a.etapas.criaOrvan = c.orvan;
        a.ateOResumo();
        a.janela.Controles().Btn[2]->click(); // install: the chain runs to the end page
        EXPECT_EQ(a.etapas.feitas, (QStringList{"5", "6", "7"}));
        EXPECT_EQ(a.janela.Controles().TabEtapas->currentWidget(), a.janela.Controles().TabInstalacaoConcluida);
        EXPECT_EQ(a.janela.Ocorrencias().Erros(), c.erros);
        EXPECT_TRUE(a.janela.Controles().LMensagemConclusao->text().startsWith(QString::fromUtf8(c.inicio)));
        EXPECT_EQ(a.janela.Controles().BtnAtivaOrvan->isVisibleTo(&a.janela), c.orvan);
        EXPECT_EQ(a.janela.Controles().LInstalado->isVisibleTo(&a.janela), c.erros == 0);
        EXPECT_EQ(a.janela.Controles().Btn[2]->isVisibleTo(&a.janela), *c.botao2 != 0);
        if (*c.botao2) {
            EXPECT_EQ(a.janela.Controles().Btn[2]->text(), QString::fromUtf8(c.botao2));
        }
        EXPECT_EQ(a.janela.Controles().Btn[3]->text(), QStringLiteral("Instalação concluída\n fechar este programa"));
        if (c.erros == 3) {
            captura(a.janela, "assistente-fim-com-erros");
            a.janela.Controles().Btn[2]->click();
            EXPECT_EQ(a.janela.Controles().TabEtapas->currentWidget(), a.janela.Controles().TabInstalacaoPrograma);
            EXPECT_EQ(a.janela.Controles().LAguarde->text(), QStringLiteral("Ocorreram 3 erros durante instalação"));
            // The view shows every line the steps wrote, with its mark.
            const QStringList vistas = a.janela.Controles().MemoLog->toPlainText().split(u'\n');
            ASSERT_EQ(vistas.size(), a.janela.Ocorrencias().Linhas().size());
            EXPECT_EQ(vistas[2], QStringLiteral("\u2612 Erro! Obtendo arquivo 0"));
            EXPECT_EQ(vistas.last(), QStringLiteral("\u2611 Criando entrada no menu"));
            captura(a.janela, "assistente-relatorio");
            // Copy and export give the log with its marks.
            a.janela.CopiarRegistrodeOcorrncias1Click();
            const QString copia = QApplication::clipboard()->text();
            EXPECT_EQ(copia.count(QStringLiteral("** ERRO ** ")), 4); // the folder's mark stays, uncounted
            EXPECT_TRUE(copia.contains(QStringLiteral("[ok] Criando entrada no menu")));
            const QString arquivo = a.tmp.filePath(QStringLiteral("relatorio.txt"));
            gravador.Roteiros << RoteiroDe<QFileDialog>([&](QFileDialog& d) {
                EXPECT_TRUE(d.selectedFiles().value(0).contains(QStringLiteral("Relatório instalação Orvan Vivo ")));
                d.selectFile(arquivo);
                static_cast<QDialog&>(d).accept();
            });
            a.janela.Controles().Btn[2]->click();
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(QString::fromUtf8(f.readAll()), copia + u'\n');
            a.janela.Controles().Btn[1]->click(); // back to the end page
            EXPECT_EQ(a.janela.Controles().TabEtapas->currentWidget(), a.janela.Controles().TabInstalacaoConcluida);
        } else if (c.erros == 0 && c.orvan) {
            captura(a.janela, "assistente-fim");
        }
        a.janela.Controles().Btn[3]->click(); // closes without asking
        EXPECT_FALSE(a.janela.isVisible());
    }
}

TEST(AssistenteDeInstalacao, CancelarDuranteACadeia) {
    TGravadorJanelas gravador;
    gravador.Roteiros << responde(mrYes);
    Assistente a;
    a.etapas.cancelaNaCopia = true;
    a.ateOResumo();
    a.janela.Controles().Btn[2]->click();
    // The file in hand is finished, no further step runs and the window closes.
    EXPECT_EQ(a.etapas.feitas, QStringList{"5"});
    EXPECT_TRUE(a.janela.Estado().Abortar);
    EXPECT_FALSE(a.janela.isVisible());
}

} // namespace

namespace {

TEST(AssistenteDeInstalacao, PastaRecusadaAntesDeEscrever) {
    TGravadorJanelas gravador({mrOk, mrOk});
    Assistente a;
    a.etapas.recusa = QStringLiteral("A pasta não pode ser gravada.");
    a.ateOResumo();
    a.janela.Controles().Btn[2]->click();
    a.janela.ClickInstalar();
    EXPECT_EQ(a.janela.Estado().EtapaAtual, 3);
    EXPECT_TRUE(a.etapas.feitas.isEmpty());
    EXPECT_EQ(gravador.Textos(), (QStringList{a.etapas.recusa, a.etapas.recusa}));
}

// The version the wizard holds is checked against its file's as the window is made: a difference is said once,
// with both versions, and the wizard goes on; the same version says nothing. The wizard holds its file's own
// version.
TEST(AssistenteDeInstalacao, ConfereAVersaoDoExecutavelNaPartida) {
    const QString guardada = TFormInstalacao::VersaoGuardada();
    ASSERT_EQ(guardada, QStringLiteral("1.0.0"));
    for (const QString& executavel : {QStringLiteral("9.8.7"), guardada}) {
        SCOPED_TRACE(executavel.toStdString());
        TGravadorJanelas gravador;
        TEtapasDeTeste etapas;
        TFormInstalacao janela(etapas, nullptr, executavel);
        if (executavel == guardada) {
            EXPECT_TRUE(gravador.Mensagens.isEmpty()) << gravador.Textos().join('|').toStdString();
        } else {
            ASSERT_EQ(gravador.Mensagens.size(), 1);
            EXPECT_TRUE(gravador.Textos().first().contains(QStringLiteral("Versão no EXE é 9.8.7")));
            EXPECT_TRUE(gravador.Textos().first().contains(QStringLiteral("Versão no código é 1.0.0")));
        }
    }
    uint16_t a = 0, b = 0, c = 0, d = 0;
    ASSERT_TRUE(VersaoDoArquivo(QStringLiteral(ORVAN_ASSISTENTE), a, b, c, d));
    EXPECT_EQ(QStringLiteral("%1.%2.%3").arg(a).arg(b).arg(c), guardada);
}

} // namespace

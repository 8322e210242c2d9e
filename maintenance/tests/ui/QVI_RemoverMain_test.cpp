// The removal's window, driven by its buttons and keys with scripted answers: the question, the running-program
// check, the cancel question, the removal and the end page.
#include "base/core/GravadorMensagens.h"
#include "base/core/ManifestoDaInstalacao.h"
#include "maintenance/core/RemocaoDaInstalacao.h"
#include "maintenance/core/SemTela.h"
#include "base/ui/BarraDeStatus.h"
#include "maintenance/ui/QVI_RemoverMain.h"
#include "platform/processos/Sistema.h"
#include "tests/tools/RetratoDaPasta.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList nenhum(const QString&) { return {}; }
int rodadas = 0;
// The generator stays open for the first look and is closed for the second.
QStringList geradorAbertoUmaVez(const QString&) {
    return rodadas++ == 0 ? QStringList{QStringLiteral("Q.L.M. Vivo")} : QStringList{};
}
QStringList geradorSempreAberto(const QString&) { return {QStringLiteral("Q.L.M. Vivo")}; }

struct Instalacao {
    QTemporaryDir tmp;
    QString pasta;
    Instalacao() {
        pasta = tmp.filePath(QStringLiteral("Orvan Vivo")) + u'/';
        QDir().mkpath(pasta + QStringLiteral("Programas"));
        QString erro;
        EXPECT_TRUE(IniciaManifesto(pasta, QStringLiteral("1.0.0.0"), erro));
        EXPECT_TRUE(AcrescentaAoManifesto(pasta, {ClasseDoManifesto::Pasta, QStringLiteral("-"), "Programas"}, erro));
        for (const char* nome : {"Orvan Vivo", "K.R.Q. Vivo", "Q.L.M. Vivo", "Remover Orvan Vivo"}) {
            QFile f(pasta + QStringLiteral("Programas/") + QString::fromUtf8(nome));
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("programa");
            f.close();
            EXPECT_TRUE(AcrescentaAoManifesto(pasta,
                                              {ClasseDoManifesto::Programa, Sha256DoArquivo(f.fileName()),
                                               QStringLiteral("Programas/") + QString::fromUtf8(nome)},
                                              erro));
        }
        QFile u(pasta + QStringLiteral("Programas/Minhas notas.TXT"));
        EXPECT_TRUE(u.open(QIODevice::WriteOnly));
        u.write("do usuário");
    }
    QStringList argumentos() const { return {pasta + QStringLiteral("Programas"), MarcaDeRemocao}; }
    bool programaExiste() const { return QFileInfo::exists(pasta + QStringLiteral("Programas/Orvan Vivo")); }
};

void captura(QWidget& w, const char* nome) {
    const QByteArray pasta = qgetenv("ORVAN_CAPTURAS");
    if (!pasta.isEmpty()) w.grab().save(QString::fromLocal8Bit(pasta) + u'/' + QString::fromUtf8(nome) + ".png");
}

TEST(JanelaDeRemocao, SemAMarcaFechaSemMostrarNada) {
    for (const QStringList& args : {QStringList{}, QStringList{QStringLiteral("/tmp/x/Programas")},
                                    QStringList{QStringLiteral("/tmp/x/Programas"), QStringLiteral("rmovv")},
                                    QStringList{QString(), MarcaDeRemocao}}) {
        TGravadorMensagens gravador;
        TFormRemoverMain janela(args, false);
        EXPECT_TRUE(janela.Estado().EncerrarSemMostrar);
        janela.show();
        QTRY_VERIFY(!janela.isVisible());
        EXPECT_TRUE(gravador.Mensagens.isEmpty());
    }
}

TEST(JanelaDeRemocao, PastaSemManifestoERecusadaAntesDaPergunta) {
    QTemporaryDir tmp;
    QDir().mkpath(tmp.filePath(QStringLiteral("Orvan Vivo/Programas")));
    TGravadorMensagens gravador({mrOk});
    TFormRemoverMain janela({tmp.filePath(QStringLiteral("Orvan Vivo/Programas")), MarcaDeRemocao}, false);
    janela.show();
    QTRY_VERIFY(!janela.isVisible());
    ASSERT_EQ(gravador.Mensagens.size(), 1);
    EXPECT_TRUE(gravador.Textos().first().contains(QStringLiteral("Manifesto.txt")));
    EXPECT_TRUE(gravador.Textos().first().contains(QStringLiteral("Nada foi removido.")));
}

TEST(JanelaDeRemocao, BarraDeStatusDesenhaAsDuasFiguras) {
    Instalacao inst;
    TFormRemoverMain janela(inst.argumentos(), false);
    janela.show();
    const QImage barra = janela.Controles().StatusBar->grab().toImage();
    // Panel 3: the product's logo 2 pixels in; panel 4: the maker's picture 8 pixels in and 1 down. Each pixel of
    // a picture that is fully opaque shows as it is.
    const struct {
        int painel;
        QPoint deslocamento;
        QPixmap figura;
    } casos[] = {{3, {2, 0}, janela.Controles().Img1}, {4, {8, 1}, janela.Controles().img0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.painel);
        const QImage f = c.figura.toImage();
        const QRect r = janela.Controles().StatusBar->RetanguloDoPainel(c.painel);
        int vistos = 0;
        for (int y = 0; y < f.height(); ++y)
            for (int x = 0; x < f.width(); ++x) {
                const QPoint p = r.topLeft() + c.deslocamento + QPoint(x, y);
                if (qAlpha(f.pixel(x, y)) < 255 || !barra.rect().contains(p) || p.x() > r.right()) continue;
                ++vistos;
                ASSERT_EQ(QColor(barra.pixel(p)), QColor(f.pixel(x, y))) << x << "," << y;
            }
        EXPECT_GT(vistos, 20);
    }
}

TEST(JanelaDeRemocao, DesistirVoltaOuFecha) {
    struct Caso {
        const char* nome;
        QList<int> respostas; // the removal question, then the cancel question
        QStringList (*programas)(const QString&);
        bool fecha;
    };
    const Caso casos[] = {
        {"não remover, não cancelar", {mrCancel, mrNo}, nenhum, false},
        {"não remover, cancelar a pergunta", {mrCancel, mrCancel}, nenhum, false},
        {"não remover, sim", {mrCancel, mrYes}, nenhum, true},
        // The user gives up waiting for the generator to close: the cancel question follows.
        {"programa aberto, desiste", {mrAll, mrCancel, mrNo}, geradorSempreAberto, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Instalacao inst;
        TGravadorMensagens gravador(c.respostas);
        TFormRemoverMain janela(inst.argumentos(), false);
        janela.DefineListaDeProgramas(c.programas);
        janela.show();
        QTest::keyClick(&janela, Qt::Key_Left);
        EXPECT_TRUE(janela.SelecaoNoSim());
        QTest::keyClick(&janela, Qt::Key_Return);
        EXPECT_FALSE(janela.SelecaoNoSim()); // the frame is back on "Não"
        EXPECT_EQ(janela.isVisible(), !c.fecha);
        EXPECT_FALSE(janela.Controles().PanelRemocao->isVisible());
        EXPECT_TRUE(inst.programaExiste());
        EXPECT_TRUE(gravador.Textos().last().contains(QStringLiteral("Deseja cancelar a desinstalação")));
        // The close box is refused on the first page; "Não desinstalar!" closes.
        if (!c.fecha) {
            janela.close();
            EXPECT_TRUE(janela.isVisible());
            janela.Controles().BtnNao->click();
            EXPECT_FALSE(janela.isVisible());
        }
    }
}

TEST(JanelaDeRemocao, RemoveEMostraOFim) {
    Instalacao inst;
    rodadas = 0;
    // Confirm, then OK on the running-program message once the generator was closed.
    TGravadorMensagens gravador({mrAll, mrOk});
    TFormRemoverMain janela(inst.argumentos(), false);
    janela.DefineListaDeProgramas(geradorAbertoUmaVez);
    janela.show();
    captura(janela, "remocao-inicio");
    janela.Controles().BtnSim->click();
    ASSERT_GE(gravador.Mensagens.size(), 2);
    EXPECT_EQ(gravador.Mensagens[0].Titulo, QStringLiteral(" Remoção do Orvan Vivo "));
    EXPECT_EQ(gravador.Mensagens[0].Legendas,
              (QStringList{QStringLiteral(" Remoção Completa "), QStringLiteral(" Não remover ")}));
    // The two buttons carry pictures 12 and 14 of the window's image list.
    EXPECT_EQ(gravador.Mensagens[0].Imagens, (QList<int>{12, 14}));
    ASSERT_EQ(gravador.Mensagens[0].Glifos.size(), 15);
    EXPECT_FALSE(gravador.Mensagens[0].Glifos[12].isNull());
    EXPECT_NE(gravador.Mensagens[0].Glifos[12], gravador.Mensagens[0].Glifos[14]);
    EXPECT_TRUE(gravador.Textos()[1].contains(QStringLiteral("Q.L.M. Vivo")));
    EXPECT_FALSE(inst.programaExiste());
    EXPECT_TRUE(QFileInfo::exists(inst.pasta + QStringLiteral("Programas/Minhas notas.TXT")));

    // The end page comes with the animation's next tick.
    QTRY_VERIFY(janela.Controles().Panel_Fim->isVisible());
    captura(janela, "remocao-fim");
    EXPECT_TRUE(janela.Estado().PodeFechar);
    // The end texts moved up once, and the first of them is in sight.
    QLabel* voltar = nullptr;
    for (QLabel* l : janela.Controles().PanelRemocao->findChildren<QLabel*>())
        if (l->text().startsWith(QStringLiteral("Para voltar a usar o Orvan Vivo"))) voltar = l;
    ASSERT_NE(voltar, nullptr);
    EXPECT_TRUE(voltar->isVisible());
    EXPECT_EQ(voltar->y(), 20);
    // A late animation tick brings the end page again: nothing moves.
    janela.MostraPainelFinal();
    EXPECT_EQ(voltar->y(), 20);
    EXPECT_EQ(janela.Controles().LPorcentoPronto->text(), QStringLiteral("100%"));
    EXPECT_FALSE(janela.Controles().MemoLog->isVisible());
    // The data files stayed; only the examples still as installed went, and the end says so.
    EXPECT_TRUE(
        janela.Controles().LabelInfoDados->text().contains(QStringLiteral("foram apagados e permanecem nas pastas onde "
                                                                          "estavam antes da remoção.")));
    EXPECT_TRUE(janela.Controles().LabelInfoDados->text().endsWith(
        QStringLiteral("Só foram apagados os exemplos que continuavam como foram instalados.")));
    // The sentence, longer than the first page's and bold, ends above the removal panel that would hide its end.
    const QRect precisa = QFontMetrics(janela.Controles().LabelInfoDados->font())
                              .boundingRect(QRect(0, 0, janela.Controles().LabelInfoDados->width(), 10000),
                                            Qt::TextWordWrap, janela.Controles().LabelInfoDados->text());
    EXPECT_LE(janela.Controles().LabelInfoDados->y() + precisa.height(), janela.Controles().PanelRemocao->y());
    EXPECT_EQ(janela.Controles().LblNao->font().pixelSize(), janela.Controles().LabelInfoDados->font().pixelSize());
    EXPECT_EQ(janela.Controles().LblNao->text(), QStringLiteral(" NÃO "));
    const QString log = janela.Controles().MemoLog->toPlainText();
    // The removal program names its own version, whichever installer wrote the manifest.
    EXPECT_TRUE(log.startsWith(QStringLiteral("Início de remoção de Orvan Vivo Beta 1.1.4\n"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("[ok] Apagando arquivo [Programas/Remover Orvan Vivo] ")));
    EXPECT_TRUE(log.endsWith(QStringLiteral("**  Remoção do Orvan Vivo concluída **")));
    EXPECT_FALSE(log.contains(QStringLiteral("ERRO")));

    // The last animation frame shown is one of the twelve.
    const QImage quadro = janela.Controles().ImgAnimacao->pixmap().toImage();
    bool umDosDoze = false;
    for (int i = 0; i < 12; ++i) umDosDoze = umDosDoze || janela.Controles().ImageList[i].toImage() == quadro;
    EXPECT_TRUE(umDosDoze);

    // The links turn blue under the mouse and navy again once it moves on over the panel.
    const auto cor = [](QLabel* l) { return l->palette().color(QPalette::WindowText); };
    const auto move = [](QWidget* w) {
        QMouseEvent e(QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    EXPECT_EQ(cor(janela.Controles().Lbl5), QColor(0, 0, 128));
    EXPECT_EQ(cor(janela.Controles().LblZuno), QColor(0, 0, 128));
    move(janela.Controles().Lbl5);
    EXPECT_EQ(cor(janela.Controles().Lbl5), QColor(Qt::blue));
    EXPECT_EQ(cor(janela.Controles().LblZuno), QColor(0, 0, 128));
    move(janela.Controles().LblZuno);
    EXPECT_EQ(cor(janela.Controles().LblZuno), QColor(Qt::blue));
    move(janela.Controles().PanelRemocao);
    EXPECT_EQ(cor(janela.Controles().Lbl5), QColor(0, 0, 128));
    EXPECT_EQ(cor(janela.Controles().LblZuno), QColor(0, 0, 128));

    // Keys do nothing on the end page; the log is shown and hidden again.
    QTest::keyClick(&janela, Qt::Key_Escape);
    EXPECT_TRUE(janela.isVisible());
    janela.Controles().BtnMostrarLog->click();
    EXPECT_TRUE(janela.Controles().MemoLog->isVisible());
    EXPECT_EQ(janela.Controles().BtnMostrarLog->text(), QStringLiteral("Ocultar relatório\n de remoção"));
    captura(janela, "remocao-relatorio");
    janela.Controles().BtnMostrarLog->click();
    EXPECT_FALSE(janela.Controles().MemoLog->isVisible());
    EXPECT_EQ(janela.Controles().BtnMostrarLog->text(), QStringLiteral("Mostrar relatório\n de remoção"));
    janela.Controles().BtnFecharPrograma->click();
    EXPECT_FALSE(janela.isVisible());
}

} // namespace

namespace {

// An installation holding only its removal launcher and a report of the user's, listed as the installation
// lists what it writes. Returns its program folder.
QString instalacaoComLancador(const QString& pasta) {
    const QString programas = pasta + QStringLiteral("Programas/");
    EXPECT_TRUE(QDir().mkpath(programas));
    EXPECT_TRUE(QDir().mkpath(pasta + QStringLiteral("Laudos")));
    EXPECT_TRUE(QFile::copy(QStringLiteral(ORVAN_REMOVEDOR), programas + QStringLiteral("Remover Orvan Vivo")));
    QString erro;
    EXPECT_TRUE(IniciaManifesto(pasta, QStringLiteral("1.0.0.0"), erro));
    for (const auto& [classe, caminho] : std::vector<std::pair<ClasseDoManifesto, QString>>{
             {ClasseDoManifesto::Pasta, QStringLiteral(".")},
             {ClasseDoManifesto::Pasta, QStringLiteral("Programas")},
             {ClasseDoManifesto::Pasta, QStringLiteral("Laudos")},
             {ClasseDoManifesto::Programa, QStringLiteral("Programas/Remover Orvan Vivo")}})
        EXPECT_TRUE(AcrescentaAoManifesto(
            pasta,
            {classe,
             Sha256DoArquivo(pasta + caminho).isEmpty() ? QStringLiteral("-") : Sha256DoArquivo(pasta + caminho),
             caminho},
            erro));
    QFile notas(pasta + QStringLiteral("Laudos/laudo.rtf"));
    EXPECT_TRUE(notas.open(QIODevice::WriteOnly));
    notas.write("do usuário");
    return programas;
}

// The launcher as installed: it unpacks the removal it carries, hands it its folder and marker and, unattended,
// returns when it is done with its exit code; a folder name with blanks, quotes, "$", backquote and "%"
// travels whole.
TEST(LancadorDaRemocao, RemoveSemJanelaEVoltaQuandoTermina) {
    QTemporaryDir tmp;
    const QString pasta = tmp.filePath(QStringLiteral("Orvan Vivo \"$`%'")) + u'/';
    const QString programas = instalacaoComLancador(pasta);
    const QString lancador = programas + QStringLiteral("Remover Orvan Vivo");

    QProcess p;
    p.start(lancador, {OpcaoSemJanela});
    ASSERT_TRUE(p.waitForFinished(120000));
    const QString saida = QString::fromUtf8(p.readAllStandardOutput());
    const QString avisos = QString::fromUtf8(p.readAllStandardError());
    EXPECT_EQ(p.exitCode(), 0) << avisos.toStdString();
    EXPECT_TRUE(saida.contains(QStringLiteral("[ok] Apagando arquivo [Programas/Remover Orvan Vivo]")));
    EXPECT_TRUE(saida.endsWith(QStringLiteral("erros=0\n"))) << saida.toStdString();
    EXPECT_FALSE(QFileInfo::exists(lancador));
    EXPECT_FALSE(QFileInfo::exists(programas));
    EXPECT_TRUE(QFileInfo::exists(pasta + QStringLiteral("Laudos/laudo.rtf")));
}

// Only a program started from this installation's program folder holds its files: the same program of another
// installation on the machine is no reason to refuse.
TEST(LancadorDaRemocao, SoProgramasDestaInstalacaoImpedem) {
    const struct {
        const char* nome;
        bool destaInstalacao;
    } casos[] = {{"de outra instalação", false}, {"desta instalação", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir tmp;
        const QString programas = instalacaoComLancador(tmp.filePath(QStringLiteral("Orvan Vivo")) + u'/');
        const QString outra = tmp.filePath(QStringLiteral("Outra instalação/Programas/"));
        ASSERT_TRUE(QDir().mkpath(outra));
        // A program that waits, under the processor's name.
        const QString processador = (c.destaInstalacao ? programas : outra) + QStringLiteral("K.R.Q. Vivo");
        ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), processador));
        QFile::setPermissions(processador, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcess aberto;
        aberto.start(processador, {QStringLiteral("600")});
        ASSERT_TRUE(aberto.waitForStarted());

        QProcess p;
        p.start(programas + QStringLiteral("Remover Orvan Vivo"), {OpcaoSemJanela});
        ASSERT_TRUE(p.waitForFinished(120000));
        const QString avisos = QString::fromUtf8(p.readAllStandardError());
        aberto.kill();
        aberto.waitForFinished();
        EXPECT_EQ(p.exitCode(), c.destaInstalacao ? 2 : 0) << avisos.toStdString();
        EXPECT_EQ(avisos.contains(QStringLiteral("Há um programa do Orvan em execução")), c.destaInstalacao)
            << avisos.toStdString();
        EXPECT_EQ(QFileInfo::exists(programas + QStringLiteral("Remover Orvan Vivo")), c.destaInstalacao);
    }
}

struct Execucao {
    int codigo = -1;
    bool terminou = false;
    QString saida, erros;
};

// Runs a program to its end; one left running (a window waiting for a user) is killed and counts as not ended.
Execucao executa(const QString& programa, const QStringList& argumentos,
                 const QProcessEnvironment& ambiente = QProcessEnvironment::systemEnvironment()) {
    QProcess p;
    p.setProcessEnvironment(ambiente);
    p.start(programa, argumentos);
    Execucao e;
    e.terminou = p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit;
    if (!e.terminou) {
        p.kill();
        p.waitForFinished();
    }
    e.codigo = p.exitCode();
    e.saida = QString::fromUtf8(p.readAllStandardOutput());
    e.erros = QString::fromUtf8(p.readAllStandardError());
    return e;
}

// The launcher reads its options as the installer does: the usage on request, and a refusal, with the usage, of
// whatever it does not know or of a folder that is not its own installation, with a window (the tests' offscreen
// one) or without. Nothing is removed unless the command asks for it.
TEST(LancadorDaRemocao, SoRemoveQuandoOComandoPede) {
    QTemporaryDir tmp;
    const QString pasta = tmp.filePath(QStringLiteral("Orvan Vivo"));
    const QString programas = instalacaoComLancador(pasta + u'/');
    const QString lancador = programas + QStringLiteral("Remover Orvan Vivo");
    const QString outra = tmp.filePath(QStringLiteral("Outra"));
    ASSERT_TRUE(QDir().mkpath(outra));
    const auto antes = RetratoDaPasta(tmp.path());
    const struct {
        const char* nome;
        QStringList argumentos;
        int codigo;
        const char* inicio;
    } casos[] = {
        {"ajuda sem janela", {OpcaoSemJanela, QStringLiteral("--help")}, 0, "Uso: \"Remover Orvan Vivo\""},
        {"ajuda", {QStringLiteral("--help")}, 0, "Uso: \"Remover Orvan Vivo\""},
        {"ajuda curta", {QStringLiteral("-h")}, 0, "Uso: \"Remover Orvan Vivo\""},
        {"opção desconhecida",
         {OpcaoSemJanela, QStringLiteral("--opcao-que-nao-existe")},
         2,
         "erro=opção desconhecida ou incompleta: --opcao-que-nao-existe\n"},
        {"opção desconhecida com janela",
         {QStringLiteral("--opcao-que-nao-existe")},
         2,
         "erro=opção desconhecida ou sem --sem-janela: --opcao-que-nao-existe\n"},
        {"outra pasta", {OpcaoSemJanela, QStringLiteral("--pasta"), outra}, 2, "erro=a pasta não é a desta instalação"},
        {"pasta do programa",
         {OpcaoSemJanela, QStringLiteral("--pasta"), programas},
         2,
         "erro=a pasta não é a desta instalação"},
        {"pasta inexistente",
         {OpcaoSemJanela, QStringLiteral("--pasta"), pasta + QStringLiteral("/nada")},
         2,
         "erro=a pasta não é a desta instalação"},
        {"pasta sem valor",
         {OpcaoSemJanela, QStringLiteral("--pasta")},
         2,
         "erro=opção desconhecida ou incompleta: --pasta\n"},
        {"pasta própria sem --sem-janela",
         {QStringLiteral("--pasta"), pasta},
         2,
         "erro=opção desconhecida ou sem --sem-janela: --pasta\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const Execucao e = executa(lancador, c.argumentos);
        ASSERT_TRUE(e.terminou) << "uma janela ficou aberta";
        EXPECT_EQ(e.codigo, c.codigo) << e.saida.toStdString() << e.erros.toStdString();
        EXPECT_TRUE(e.saida.startsWith(QString::fromUtf8(c.inicio))) << e.saida.toStdString();
        EXPECT_TRUE(e.saida.contains(QStringLiteral("\"Remover Orvan Vivo\" --sem-janela [--pasta PASTA]")))
            << e.saida.toStdString();
        EXPECT_TRUE(RetratoDaPasta(tmp.path()) == antes);
    }
    // Its own installation, however written, is removed.
    const Execucao e = executa(lancador, {OpcaoSemJanela, QStringLiteral("--pasta"), programas + QStringLiteral("..")});
    EXPECT_EQ(e.codigo, 0) << e.saida.toStdString() << e.erros.toStdString();
    EXPECT_TRUE(e.saida.endsWith(QStringLiteral("erros=0\n"))) << e.saida.toStdString();
    EXPECT_FALSE(QFileInfo::exists(lancador));
    EXPECT_TRUE(QFileInfo::exists(pasta + QStringLiteral("/Laudos/laudo.rtf")));
}

// Started where no display exists, the programs with a window say so in Portuguese, name the run without a window
// where they have one, and end with a status of their own instead of Qt's abort; nothing is removed. Also where a
// display is named but no server answers it.
TEST(ProgramasDeManutencao, SemTelaDizemQuePrecisamDeJanela) {
    QTemporaryDir tmp;
    const QString programas = instalacaoComLancador(tmp.filePath(QStringLiteral("Orvan Vivo")) + u'/');
    const auto antes = RetratoDaPasta(tmp.path());
    QProcessEnvironment semTela = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) semTela.remove(QString::fromUtf8(v));
    semTela.insert(QStringLiteral("HOME"), tmp.path());
    QProcessEnvironment telaAusente = semTela;
    telaAusente.insert(QStringLiteral("DISPLAY"), QStringLiteral(":9876"));
    const struct {
        const char* nome;
        QString programa;
        const char* semJanela; // the line that tells how to run without a window; nullptr: the program has none
    } programasComJanela[] = {
        {"instalador", QStringLiteral(ORVAN_INSTALADOR), "Para instalar sem janela: Instalador --sem-janela"},
        {"remoção", programas + QStringLiteral("Remover Orvan Vivo"),
         "Para remover sem janela: \"Remover Orvan Vivo\" --sem-janela"},
        {"atualizador", QStringLiteral(ORVAN_ATUALIZADOR), nullptr},
    };
    for (const auto& [nomeDoAmbiente, ambiente] :
         {std::pair{"sem DISPLAY", semTela}, std::pair{"DISPLAY sem servidor", telaAusente}})
        for (const auto& p : programasComJanela) {
            SCOPED_TRACE(std::string(nomeDoAmbiente) + ": " + p.nome);
            const Execucao e = executa(p.programa, {}, ambiente);
            ASSERT_TRUE(e.terminou) << e.erros.toStdString();
            EXPECT_EQ(e.codigo, SaidaSemTela) << e.erros.toStdString();
            EXPECT_TRUE(e.erros.contains(QStringLiteral(" precisa de uma janela, e não há tela gráfica disponível")))
                << e.erros.toStdString();
            EXPECT_EQ(e.erros.contains(QStringLiteral("--sem-janela")), p.semJanela != nullptr)
                << e.erros.toStdString();
            if (p.semJanela) {
                EXPECT_TRUE(e.erros.contains(QString::fromUtf8(p.semJanela))) << e.erros.toStdString();
            }
            EXPECT_TRUE(RetratoDaPasta(tmp.path()) == antes);
        }
}

TEST(LancadorDaRemocao, PastaSemManifestoNadaApaga) {
    QTemporaryDir tmp;
    const QString programas = tmp.filePath(QStringLiteral("Orvan Vivo/Programas/"));
    ASSERT_TRUE(QDir().mkpath(programas));
    const QString lancador = programas + QStringLiteral("Remover Orvan Vivo");
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORVAN_REMOVEDOR), lancador));
    QFile notas(programas + QStringLiteral("Notas.TXT"));
    ASSERT_TRUE(notas.open(QIODevice::WriteOnly));
    notas.close();
    QProcess p;
    p.start(lancador, {OpcaoSemJanela});
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 2);
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).contains(QStringLiteral("Manifesto.txt")));
    EXPECT_TRUE(QFileInfo::exists(lancador));
    EXPECT_TRUE(QFileInfo::exists(programas + QStringLiteral("Notas.TXT")));
}

// The version the program holds is checked against its file's at start-up: a difference is said once, with both
// versions, and the window goes on to its first page; the same version says nothing. The program holds its
// file's own version.
TEST(JanelaDeRemocao, ConfereAVersaoDoExecutavelNaPartida) {
    Instalacao inst;
    const QString guardada = TFormRemoverMain::VersaoGuardada();
    ASSERT_EQ(guardada, QStringLiteral("1.1.4"));
    for (const QString& executavel : {QStringLiteral("9.8.7"), guardada}) {
        SCOPED_TRACE(executavel.toStdString());
        TGravadorMensagens gravador;
        TFormRemoverMain janela(inst.argumentos(), false, nullptr, executavel);
        EXPECT_FALSE(janela.Estado().EncerrarSemMostrar);
        if (executavel == guardada) {
            EXPECT_TRUE(gravador.Mensagens.isEmpty()) << gravador.Textos().join('|').toStdString();
        } else {
            ASSERT_EQ(gravador.Mensagens.size(), 1);
            EXPECT_TRUE(gravador.Textos().first().contains(QStringLiteral("Versão no EXE é 9.8.7")));
            EXPECT_TRUE(gravador.Textos().first().contains(QStringLiteral("Versão no código é 1.1.4")));
        }
    }
    uint16_t a = 0, b = 0, c = 0, d = 0;
    ASSERT_TRUE(VersaoDoArquivo(QStringLiteral(ORVAN_INTERFACE_DE_REMOCAO), a, b, c, d));
    EXPECT_EQ(QStringLiteral("%1.%2.%3").arg(a).arg(b).arg(c), guardada);
}

} // namespace

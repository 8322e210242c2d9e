// The installation wizard driven by its buttons and keys: pages, the cancel question, the chain of steps with
// its log marks and error count, and the end page. The installation's work is replaced by steps that write
// a known log, so the window's own rules are what is checked.
#include "base/ui/ServicosJanelas.h"
#include "maintenance/ui/EtapasDaInstalacao.h"
#include "maintenance/ui/QVI_confirmaCancelar.h"
#include "maintenance/ui/QVI_main.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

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
        j.Registro.AdicionaLinha(QStringLiteral("Criando pasta para os programas"));
        j.Registro.MarcaLinhaComErro();
        j.Registro.ZeraErros(); // a folder's failure is not counted
        for (int i = 0; i < 3; ++i) {
            j.Registro.AdicionaLinhaComDestaque(QStringLiteral("Obtendo arquivo "), QString::number(i));
            if (i < erros)
                j.Registro.MarcaLinhaComErro();
            else
                j.Registro.MarcaLinhaConcluida();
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
        j.Registro.AdicionaLinha(QStringLiteral("Gravando configuração"));
        j.Registro.MarcaLinhaConcluida();
    }
    void RegistraNoSistema(TFormInstalacao& j) override {
        feitas << QStringLiteral("7");
        j.Registro.AdicionaLinha(QStringLiteral("Criando entrada no menu"));
        j.Registro.MarcaLinhaConcluida();
    }
};

void captura(QWidget& w, const char* nome) {
    const QByteArray pasta = qgetenv("ORVAN_CAPTURAS");
    if (!pasta.isEmpty()) w.grab().save(QString::fromLocal8Bit(pasta) + u'/' + QString::fromUtf8(nome) + ".png");
}

// The dialog's answer, as the user clicks it.
std::function<void(QDialog&)> responde(int Resposta) {
    return RoteiroDe<TFConfirmaCancelar>([Resposta](TFConfirmaCancelar& d) {
        (Resposta == mrYes ? d.BtnSim : Resposta == mrNo ? d.BtnNao : d.BtnCancelar)->click();
    });
}

struct Assistente {
    QTemporaryDir tmp;
    TEtapasDeTeste etapas;
    TFormInstalacao janela{etapas};
    Assistente() {
        janela.Pastas->setEditText(tmp.filePath(QStringLiteral("Orvan Vivo")));
        janela.ListaProgramas = [] { return QStringList{}; };
        janela.show();
    }
    // Up to the summary page, through the buttons.
    void ateOResumo() {
        janela.BtnProsseguir->click();
        janela.Btn[2]->click(); // presentation
        janela.CBCOncordo->setChecked(true);
        janela.Btn[2]->click(); // terms
        janela.Btn[2]->click(); // components
        ASSERT_EQ(janela.EtapaAtual, 3);
    }
};

TEST(AssistenteDeInstalacao, PaginasETermos) {
    TGravadorJanelas gravador({mrOk});
    Assistente a;
    EXPECT_FALSE(a.janela.Ocupado);
    captura(a.janela, "assistente-boas-vindas");
    QTest::keyClicks(&a.janela, QStringLiteral("x")); // any character enters the wizard
    EXPECT_TRUE(a.janela.Assistente);
    EXPECT_EQ(a.janela.EtapaAtual, 0);
    EXPECT_FALSE(a.janela.Btn[1]->isVisible());
    QTest::keyClick(&a.janela, Qt::Key_Return);
    EXPECT_EQ(a.janela.EtapaAtual, 1);
    // The terms must be agreed to; "Retornar" cannot bring the presentation back.
    EXPECT_FALSE(a.janela.Btn[2]->isEnabled());
    a.janela.Retornar();
    EXPECT_EQ(a.janela.EtapaAtual, 1);
    captura(a.janela, "assistente-termos");
    QTest::keyClick(&a.janela, Qt::Key_Space);
    EXPECT_TRUE(a.janela.CBCOncordo->isChecked());
    QTest::keyClick(&a.janela, Qt::Key_Space);
    EXPECT_EQ(a.janela.EtapaAtual, 2);

    // No component: a message, and the page stays.
    for (QCheckBox* cb : {a.janela.CBInstalarOrvan, a.janela.CBInstalarQLM, a.janela.CBInstalarKRQ})
        cb->setChecked(false);
    a.janela.Btn[2]->click();
    EXPECT_EQ(a.janela.EtapaAtual, 2);
    ASSERT_EQ(gravador.Mensagens.size(), 1);
    EXPECT_TRUE(gravador.Textos().first().contains(QStringLiteral("Nenhum componente do Orvan foi selecionado")));
    // Without the statistics program its examples box is disabled but stays checked, and the summary says so.
    a.janela.CBInstalarKRQ->setChecked(true);
    EXPECT_FALSE(a.janela.CBInsPlanilhasEx->isEnabled());
    EXPECT_TRUE(a.janela.CBInsPlanilhasEx->isChecked());
    EXPECT_FALSE(a.janela.ExemplosDePlanilhas());
    captura(a.janela, "assistente-componentes");
    QTest::keyClick(&a.janela, Qt::Key_Left);
    EXPECT_EQ(a.janela.BotaoDestacado, 1);
    QTest::keyClick(&a.janela, Qt::Key_Right);
    QTest::keyClick(&a.janela, Qt::Key_Return);
    EXPECT_EQ(a.janela.EtapaAtual, 3);
    captura(a.janela, "assistente-resumo");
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
        a.janela.BtnProsseguir->click();
        a.janela.Btn[2]->click();
        QTest::keyClick(&a.janela, Qt::Key_Escape);
        EXPECT_EQ(gravador.Roteiros.size(), 0); // the question was asked
        EXPECT_EQ(a.janela.isVisible(), !c.fecha);
        EXPECT_EQ(a.janela.EtapaAtual, 1);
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
        a.janela.Btn[2]->click(); // install: the chain runs to the end page
        EXPECT_EQ(a.etapas.feitas, (QStringList{"5", "6", "7"}));
        EXPECT_EQ(a.janela.TabEtapas->currentWidget(), a.janela.TabInstalacaoConcluida);
        EXPECT_EQ(a.janela.Registro.Erros(), c.erros);
        EXPECT_TRUE(a.janela.LMensagemConclusao->text().startsWith(QString::fromUtf8(c.inicio)));
        EXPECT_EQ(a.janela.BtnAtivaOrvan->isVisibleTo(&a.janela), c.orvan);
        EXPECT_EQ(a.janela.LInstalado->isVisibleTo(&a.janela), c.erros == 0);
        EXPECT_EQ(a.janela.Btn[2]->isVisibleTo(&a.janela), *c.botao2 != 0);
        if (*c.botao2) {
            EXPECT_EQ(a.janela.Btn[2]->text(), QString::fromUtf8(c.botao2));
        }
        EXPECT_EQ(a.janela.Btn[3]->text(), QStringLiteral("Instalação concluida\n fechar este programa"));
        if (c.erros == 3) {
            captura(a.janela, "assistente-fim-com-erros");
            a.janela.Btn[2]->click();
            EXPECT_EQ(a.janela.TabEtapas->currentWidget(), a.janela.TabInstalacaoPrograma);
            EXPECT_EQ(a.janela.LAguarde->text(), QStringLiteral("Ocorreram 3 erros durante instalação"));
            // The view shows every line the steps wrote, with its mark.
            const QStringList vistas = a.janela.MemoLog->toPlainText().split(u'\n');
            ASSERT_EQ(vistas.size(), a.janela.Registro.Linhas().size());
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
            a.janela.Btn[2]->click();
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(QString::fromUtf8(f.readAll()), copia + u'\n');
            a.janela.Btn[1]->click(); // back to the end page
            EXPECT_EQ(a.janela.TabEtapas->currentWidget(), a.janela.TabInstalacaoConcluida);
        } else if (c.erros == 0 && c.orvan) {
            captura(a.janela, "assistente-fim");
        }
        a.janela.Btn[3]->click(); // closes without asking
        EXPECT_FALSE(a.janela.isVisible());
    }
}

TEST(AssistenteDeInstalacao, CancelarDuranteACadeia) {
    TGravadorJanelas gravador;
    gravador.Roteiros << responde(mrYes);
    Assistente a;
    a.etapas.cancelaNaCopia = true;
    a.ateOResumo();
    a.janela.Btn[2]->click();
    // The file in hand is finished, no further step runs and the window closes.
    EXPECT_EQ(a.etapas.feitas, QStringList{"5"});
    EXPECT_TRUE(a.janela.Abortar);
    EXPECT_FALSE(a.janela.isVisible());
}

} // namespace

namespace {

TEST(AssistenteDeInstalacao, PastaRecusadaAntesDeEscrever) {
    TGravadorJanelas gravador({mrOk, mrOk});
    Assistente a;
    a.etapas.recusa = QStringLiteral("A pasta não pode ser gravada.");
    a.ateOResumo();
    a.janela.Btn[2]->click();
    a.janela.ClickInstalar();
    EXPECT_EQ(a.janela.EtapaAtual, 3);
    EXPECT_TRUE(a.etapas.feitas.isEmpty());
    EXPECT_EQ(gravador.Textos(), (QStringList{a.etapas.recusa, a.etapas.recusa}));
}

} // namespace

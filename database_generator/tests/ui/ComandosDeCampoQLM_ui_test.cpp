// The main window's field commands reach the field dialogs: insert at the chosen position, modify the selected
// field, and the field dialogs' "Aspecto do campo" request opening the layout dialog for the selected field.
#include "base/core/GravadorMensagens.h"
#include "base/ui/ServicosJanelas.h"
#include "database_generator/ui/QLM_Main.h"
#include "database_generator/ui/ZQ_EntraCampoSimples.h"
#include "database_generator/ui/ZQ_LayOut.h"
#include "database_generator/ui/ZqComandosDosCampos.h"
#include "database_generator/ui/ZqNovoBanco.h"
#include "database_generator/ui/ZqTelaProjeto.h"
#include "database_model/core/ZqFontesPadrao.h"
#include "database_model/ui/ZqTela.h"
#include "database_model/ui/Zq_ctrl.h"
#include "platform/ini/TIniFile.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct ComandosDeCampoQLM : ::testing::Test {
    QTemporaryDir pasta, programa;
    std::unique_ptr<TIniFile> registro, configuracao;
    std::unique_ptr<TFormQLM> janela;
    TGravadorJanelas gravador{{}, mrYes};

    void SetUp() override {
        ReiniciaFontesPadrao();
        ReiniciaTela();
        ReiniciaLayoutDaSuperficie();
        registro = std::make_unique<TIniFile>(pasta.filePath(QStringLiteral("BDADOS.INI")));
        configuracao = std::make_unique<TIniFile>(programa.filePath(QStringLiteral("c.cnf")));
        TAmbienteQLM a;
        a.Configuracao = configuracao.get();
        a.Registro = registro.get();
        a.PastaDoPrograma = programa.path() + QLatin1Char('/');
        a.DiretorioDeDados = pasta.path() + QLatin1Char('/');
        a.ArquivoDeTabelas = programa.filePath(QStringLiteral("Tabela_Variaveis.QvT"));
        janela = std::make_unique<TFormQLM>(a);
        gravador.Roteiros = {[](QDialog& d) {
            auto& f = static_cast<TFormCriarNovobancoDeDados&>(d);
            f.EditNome->setText(QStringLiteral("Casas"));
            f.Cria();
        }};
        ASSERT_TRUE(janela->NovoBancoDeDados());
    }
    void TearDown() override {
        TelaBD().Modificado = false;
        janela.reset();
        ReiniciaTela();
    }
    void inclui(tComandoQLM acao, const QString& nome) {
        gravador.Roteiros << RoteiroDe<TDialogEntraDadosInput>([nome](TDialogEntraDadosInput& d) {
            d.EditNomeCampo->setText(nome);
            d.ActConfirmar->trigger();
        });
        janela->AtualizaComandos();
        ASSERT_TRUE(janela->Acao(acao)->isEnabled());
        janela->Acao(acao)->trigger();
    }
    QStringList titulos() {
        QStringList r;
        for (int i = 0; TPainel* p = janela->Superficie().PainelNaOrdem(i); ++i) r << p->Titulo->text();
        return r;
    }
};

TEST_F(ComandosDeCampoQLM, InsereModificaEAspecto) {
    inclui(tComandoQLM::ActIncluiCampoInteiro, "Quartos");
    inclui(tComandoQLM::ActIncluiCampoTexto, "Rua");
    janela->Acao(tComandoQLM::ActHome)->trigger();
    inclui(tComandoQLM::ActIncluiCampoData, "Visita");
    EXPECT_EQ(titulos(), QStringList({"Visita", "Quartos", "Rua"}));
    EXPECT_TRUE(TelaBD().Modificado);

    TPainel* rua = janela->Superficie().PainelNaOrdem(2);
    TelaBD().SelecionaPainel(rua);
    janela->AtualizaComandos();
    ASSERT_TRUE(janela->Acao(tComandoQLM::ActModificaCampo)->isEnabled());
    gravador.Roteiros << RoteiroDe<TDialogEntraDadosInput>([](TDialogEntraDadosInput& d) {
        EXPECT_EQ(d.EditNomeCampo->text(), "Rua");
        d.EditNomeCampo->setText("Logradouro");
        d.ActConfirmar->trigger();
    });
    janela->Acao(tComandoQLM::ActModificaCampo)->trigger();
    EXPECT_EQ(rua->Titulo->text(), "Logradouro");

    // The dialogs' request opens the layout dialog for the selected field; applied to every field of its kind.
    TPainel* quartos = janela->Superficie().PainelNaOrdem(1);
    TelaBD().SelecionaPainel(quartos);
    bool aberto = false;
    gravador.Roteiros << RoteiroDe<TFormLayOutCampos>([&](TFormLayOutCampos& d) {
        aberto = true;
        EXPECT_EQ(d.Painel, quartos);
        d.EdtMargens[mgEsquerda]->setValue(30);
        d.BtnAplicarEmTodos->click();
    });
    PedeAspectoDoCampo(janela.get());
    EXPECT_TRUE(aberto);
    for (const QString& t : titulos()) {
        SCOPED_TRACE(t.toStdString());
        int i = 0;
        while (janela->Superficie().PainelNaOrdem(i)->Titulo->text() != t) ++i;
        EXPECT_EQ(janela->Superficie().PainelNaOrdem(i)->Margens[mgEsquerda], 30);
    }
}

} // namespace

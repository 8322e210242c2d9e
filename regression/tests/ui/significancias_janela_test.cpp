#include "base/core/QvBase.h"
#include "base/ui/Edits.h"
#include "base/ui/ServicosJanelas.h"
#include "regression/core/Qv_MarcasCriterios.h"
#include "regression/core/Qv_Significancias.h"
#include "regression/ui/QVConfiguraPesquisa.h"
#include "regression/ui/QVDefineSignificancias_Confiancas.h"
#include "regression/ui/QVNovaTabelaSignficancias.h"
#include "spreadsheet/core/EstadoDaJanelaDoOrvan.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class JanelaDeCriterios : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        CaminhoDoPrograma = pasta.path() + "/";
        objetoModo.Modalidade = 0;
    }
    void TearDown() override { CaminhoDoPrograma = caminhoAnterior; }
    // A table of the current mode, with the defaults changed by Ajusta; Validada gives it its marks.
    void tabela(const QString& descricao, const QString& arquivo, bool validada = false,
                const std::function<void(tRegCriterios&)>& Ajusta = {}) {
        tRegCriterios r;
        CriteriosPadrao(r);
        r.Dcr = descricao;
        if (Ajusta) Ajusta(r);
        if (validada) {
            ASSERT_TRUE(CalculaMarcasDeIntegridade(r, r.K1, r.K2, r.K3));
        }
        ASSERT_TRUE(GravaTabelaDeCriterios(objetoModo.Modalidade, pasta.filePath(arquivo), descricao, r));
    }
    QByteArray bytes(const QString& arquivo) const {
        QFile f(pasta.filePath(arquivo));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList arquivos() const { return QDir(pasta.path()).entryList(QDir::Files, QDir::Name); }
    // Runs the dialog with the script and returns the entry point's result.
    int abre(std::function<void(TFSignificancias&)> roteiro, int pagina = 0, int grupo = 0) {
        janelas.Roteiros << RoteiroDe<TFSignificancias>(std::move(roteiro));
        return AbreTabelaDeCriterios(estado, pagina, grupo, &modo, &janela);
    }

    QTemporaryDir pasta;
    const QString caminhoAnterior = CaminhoDoPrograma;
    // The program's mode the dialogs are given.
    tModalidadeDoOrvan modo;
    tObjModalidadeEstatistica& objetoModo = modo.ModalidadeEstatistica;
    // The statistics window the dialogs are given.
    tEstadoDaJanelaDoOrvan janela;
    // The program's criteria table in force, which the dialogs edit.
    tEstadoDaRegressao estado;
    TGravadorJanelas janelas;
};

TEST_F(JanelaDeCriterios, MostraORegistroComAsEscolhasDosBotoes) {
    struct Caso {
        double sdw, sk, arley;
        QRadioButton* TControlesDosCriterios::*dw;
        QRadioButton* TControlesDosCriterios::*ks;
        QString textoArley;
    } casos[] = {
        {0.03, 0.12, 0.5, &TControlesDosCriterios::RBDW2_5, &TControlesDosCriterios::RBKS20, "0,1%"},
        {0.01, 0.01, 3, &TControlesDosCriterios::RBDW1, &TControlesDosCriterios::RBKS1, "  1 %"},
        {0.05, 0.15, 7, &TControlesDosCriterios::RBDW5, &TControlesDosCriterios::RBKS15, "  5 %"},
        {0.025, 0.10, 12, &TControlesDosCriterios::RBDW2_5, &TControlesDosCriterios::RBKS10, "10 %"},
    };
    for (const Caso& c : casos) {
        TFSignificancias f(estado, &modo, &janela);
        tRegCriterios r;
        CriteriosPadrao(r);
        r.sdw = c.sdw;
        r.sk = c.sk;
        r.parmSanArley = c.arley;
        f.MostraCriterios(r);
        EXPECT_TRUE((f.Controles().*c.dw)->isChecked()) << c.sdw;
        EXPECT_TRUE((f.Controles().*c.ks)->isChecked()) << c.sk;
        EXPECT_EQ(f.Controles().ComboSigArley->currentText(), c.textoArley);
        tRegCriterios lido = r;
        f.LeCriteriosDoFormulario(lido);
        // A level the buttons do not offer is written as the button shown.
        EXPECT_DOUBLE_EQ(lido.sdw, c.sdw == 0.03 ? 0.025 : c.sdw);
    }
}

TEST_F(JanelaDeCriterios, RegistroVaiEVoltaPeloFormulario) {
    tRegCriterios r;
    CriteriosPadrao(r);
    r.stcc = 0.123;
    r.ctr = 0.8;
    r.critSan = 3;
    r.parmSanMedia = 12.5;
    r.mna = 3;
    r.sna = 2;
    r.Mcn_NMQ = 4;
    r.Mcn_PDN = true;
    r.cena = 1;
    r.neav = 2;
    r.neva = 0.5;
    r.ciai = 0.6;
    r.nfqqv = true;
    r.cext = true;
    objetoModo.Modalidade = 1;
    TFSignificancias f(estado, &modo, &janela);
    f.MostraCriterios(r);
    EXPECT_TRUE(f.FormularioIgualAoRegistro(r));
    tRegCriterios lido;
    CriteriosPadrao(lido);
    f.LeCriteriosDoFormulario(lido);
    EXPECT_DOUBLE_EQ(lido.stcc, 0.123);
    EXPECT_EQ(lido.critSan, 3);
    EXPECT_EQ(lido.mna, 3);
    EXPECT_EQ(lido.cena, 1);
    EXPECT_TRUE(lido.nfqqv);
    EXPECT_DOUBLE_EQ(lido.neva, 0.5);
    f.Controles().EditTCoefCor->setText("13,00");
    EXPECT_FALSE(f.FormularioIgualAoRegistro(r));
}

TEST_F(JanelaDeCriterios, InferencialSaneiaSempreComDesvioPadrao) {
    tabela("Urbana", "Urbana.NRM", false, [](tRegCriterios& r) { r.critSan = 1; });
    ASSERT_TRUE(LeTabelaDeCriterios(estado.CriteriosAtivos, "Urbana.NRM"));
    EXPECT_EQ(abre([](TFSignificancias& f) {
                  EXPECT_TRUE(f.Controles().RBDesvioPadrao->isChecked());
                  EXPECT_FALSE(f.Controles().RBMedia->isEnabled());
                  EXPECT_EQ(f.Controles().ComboCriterios->currentText(), "Urbana");
                  f.Controles().actConfirmar->trigger();
              }),
              mrYes);
    EXPECT_EQ(estado.CriteriosAtivos.critSan, 0);
    tRegCriterios gravado;
    ASSERT_TRUE(LeTabelaDeCriterios(gravado, "Urbana.NRM"));
    EXPECT_EQ(gravado.critSan, 0);
    QString padrao;
    NomeTabelaPadraoDeCriterios(objetoModo.Modalidade, padrao);
    EXPECT_TRUE(arquivos().contains(padrao));
}

TEST_F(JanelaDeCriterios, ValorForaDaFaixaNaoEGravadoNemConfirmado) {
    tabela("Urbana", "Urbana.NRM");
    ASSERT_TRUE(LeTabelaDeCriterios(estado.CriteriosAtivos, "Urbana.NRM"));
    const QByteArray antes = bytes("Urbana.NRM");
    EXPECT_EQ(abre([](TFSignificancias& f) {
                  f.Controles().NotebookPaginas->setCurrentIndex(2);
                  f.Controles().EditTRegrBi->setText("0,05");
                  f.Controles().ActGravarCritModif->trigger();
                  f.Controles().actConfirmar->trigger();
                  EXPECT_TRUE(f.isVisible());
                  EXPECT_EQ(f.Controles().NotebookPaginas->currentIndex(), 0);
                  f.Controles().ActCancelar->trigger();
              }),
              mrCancel);
    EXPECT_EQ(bytes("Urbana.NRM"), antes);
    const QStringList t = janelas.Textos();
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(t[0], "     O valor da significância do teste t, (significância dos regressores bicaudal) não pode ser "
                    "menor que 0,1 (%).     \r\n\r\n     Por favor, coloque um valor entre 0,1 (%) e 99,9 (%).\r\n");
}

TEST_F(JanelaDeCriterios, ExcluirATabelaAtivaPerguntaDuasVezesECancelarATrazDeVolta) {
    tabela("Rural", "Rural.NRM");
    tabela("Urbana", "Urbana.NRM");
    ASSERT_TRUE(LeTabelaDeCriterios(estado.CriteriosAtivos, "Urbana.NRM"));
    janelas.Respostas << mrYes << mrYes;
    EXPECT_EQ(abre([&](TFSignificancias& f) {
                  ASSERT_EQ(f.Controles().ComboCriterios->count(), 2);
                  f.ExcluiTabela(1);
                  EXPECT_EQ(f.Controles().ComboCriterios->count(), 1);
                  EXPECT_EQ(f.Controles().ComboCriterios->currentText(), "Rural");
                  EXPECT_TRUE(arquivos().contains("Urbana.NR-"));
                  f.Controles().ActCancelar->trigger();
              }),
              mrCancel);
    EXPECT_EQ(janelas.Mensagens.size(), 2);
    EXPECT_TRUE(arquivos().contains("Urbana.NRM"));
    EXPECT_FALSE(arquivos().contains("Urbana.NR-"));
    EXPECT_EQ(estado.CriteriosAtivos.Dcr, "Urbana") << "the table brought back is the one in force again";

    janelas.Respostas << mrYes;
    EXPECT_EQ(abre([&](TFSignificancias& f) {
                  f.ExcluiTabela(0); // not the active one: one question only
                  f.Controles().actConfirmar->trigger();
              }),
              mrYes);
    EXPECT_EQ(janelas.Mensagens.size(), 3);
    EXPECT_FALSE(arquivos().contains("Rural.NRM"));
    EXPECT_FALSE(arquivos().contains("Rural.NR-"));
}

// The table in force deleted through the button's menu with the mouse: the list shows the table before it and
// the fields show that table as its file holds it, so that "Usar valores selecionados" keeps that file's values and
// the default table takes them too. Deleting another table leaves the one in force selected with what was typed.
TEST_F(JanelaDeCriterios, ExcluirATabelaAtivaMostraAQueFicaSelecionada) {
    tabela("Padrão", "Padrao.NRM", false, [](tRegCriterios& r) { r.sfm = 0.05; });
    tabela("Minha tabela", "Minha tabela.NRM", false, [](tRegCriterios& r) { r.sfm = 0.01; });
    tabela("Rural", "Rural.NRM", false, [](tRegCriterios& r) { r.sfm = 0.1; });
    const auto excluiPeloMenu = [](TFSignificancias& f, const QString& Nome) {
        QTest::mouseClick(f.Controles().SBExcluir, Qt::LeftButton);
        QMenu* menu = f.Controles().PopUpListaExcluir;
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000));
        QAction* item = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == Nome) item = a;
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    };
    struct Caso {
        const char* nome;
        const char* ativa;
        const char* excluida;
        int respostas;
        const char* selecionada;
        const char* campoF;
        double gravada; // Teste F of the selected table's file after confirming
    } casos[] = {
        {"a ativa", "Minha tabela", "Minha tabela", 2, "Padrão", "5,00", 0.05},
        {"outra", "Minha tabela", "Rural", 1, "Minha tabela", "2,00", 0.02},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        tabela("Minha tabela", "Minha tabela.NRM", false, [](tRegCriterios& r) { r.sfm = 0.01; });
        tabela("Rural", "Rural.NRM", false, [](tRegCriterios& r) { r.sfm = 0.1; });
        ASSERT_TRUE(LeTabelaDeCriterios(estado.CriteriosAtivos, QString::fromUtf8(c.ativa) + ".NRM"));
        for (int i = 0; i < c.respostas; ++i) janelas.Respostas << mrYes;
        EXPECT_EQ(abre([&](TFSignificancias& f) {
                      f.Controles().EditFModelo->setText("2,00");
                      excluiPeloMenu(f, QString::fromUtf8(c.excluida));
                      EXPECT_EQ(f.Controles().ComboCriterios->currentText(), QString::fromUtf8(c.selecionada));
                      EXPECT_EQ(f.Controles().EditFModelo->text(), QString::fromUtf8(c.campoF));
                      EXPECT_EQ(estado.CriteriosAtivos.Dcr, QString::fromUtf8(c.selecionada));
                      QTest::mouseClick(f.Controles().SBSelecionar, Qt::LeftButton);
                  }),
                  mrYes);
        tRegCriterios lido;
        ASSERT_TRUE(LeTabelaDeCriterios(lido, QString::fromUtf8(c.selecionada) == QStringLiteral("Padrão")
                                                  ? QStringLiteral("Padrao.NRM")
                                                  : QString::fromUtf8(c.selecionada) + ".NRM"));
        EXPECT_DOUBLE_EQ(lido.sfm, c.gravada);
        EXPECT_DOUBLE_EQ(estado.CriteriosAtivos.sfm, c.gravada);
        EXPECT_FALSE(arquivos().contains(QString::fromUtf8(c.excluida) + ".NRM"));
    }
}

TEST_F(JanelaDeCriterios, CriarERenomearTabela) {
    tabela("Urbana", "Urbana.NRM");
    ASSERT_TRUE(LeTabelaDeCriterios(estado.CriteriosAtivos, "Urbana.NRM"));
    janelas.Roteiros << RoteiroDe<TFSignificancias>([&](TFSignificancias& f) {
        janelas.Roteiros << RoteiroDe<TFNovaTabelaSignificancias>([](TFNovaTabelaSignificancias& n) {
            n.Controles().EditNomeTabela->setText("A/B: teste");
            n.actConfirmar();
        });
        f.Controles().EditTCoefCor->setText("15,00");
        f.Controles().ActCriarnovo->trigger();
        EXPECT_EQ(f.Controles().ComboCriterios->currentText(), "A/B: teste");
        janelas.Roteiros << RoteiroDe<TFNovaTabelaSignificancias>([](TFNovaTabelaSignificancias& n) {
            n.Controles().EditNomeTabela->setText("Grau 2.1");
            n.actConfirmar();
        });
        f.Controles().ActRenomearRegras->trigger();
        EXPECT_EQ(f.Controles().ComboCriterios->currentText(), "Grau 2.1");
        f.Controles().ActCancelar->trigger();
    });
    EXPECT_EQ(AbreTabelaDeCriterios(estado, 0, 0, &modo, &janela), mrCancel);
    // Creating and renaming write at once; cancelling does not undo them.
    EXPECT_TRUE(arquivos().contains("Grau 2.1.NRM"));
    EXPECT_FALSE(arquivos().contains("A¬B² teste.NRM"));
    tRegCriterios lido;
    ASSERT_TRUE(LeTabelaDeCriterios(lido, "Grau 2.1.NRM"));
    EXPECT_EQ(lido.Dcr, "Grau 2.1");
    EXPECT_DOUBLE_EQ(lido.stcc, 0.15);
    EXPECT_TRUE(lido.K1.isEmpty());
    EXPECT_EQ(estado.CriteriosAtivos.Dcr, "Grau 2.1");
}

// The list of tables is sorted by text, and a renamed table moves to its place under the new name (a user who
// reached a table by its place in the list chose the wrong one), still selected and still in force.
TEST_F(JanelaDeCriterios, TabelaRenomeadaTomaSeuLugarNaLista) {
    tabela("Minha tabela", "Minha tabela.NRM");
    tabela("Urbana", "Urbana.NRM");
    ASSERT_TRUE(LeTabelaDeCriterios(estado.CriteriosAtivos, "Urbana.NRM"));
    abre([&](TFSignificancias& f) {
        QComboBox* lista = f.Controles().ComboCriterios;
        ASSERT_EQ(lista->currentText(), "Urbana");
        janelas.Roteiros << RoteiroDe<TFNovaTabelaSignificancias>([](TFNovaTabelaSignificancias& n) {
            n.Controles().EditNomeTabela->setText("Avaliação de lotes");
            n.actConfirmar();
        });
        f.Controles().ActRenomearRegras->trigger();
        QStringList textos;
        for (int i = 0; i < lista->count(); ++i) textos << lista->itemText(i);
        EXPECT_EQ(textos, QStringList({"Avaliação de lotes", "Minha tabela"}));
        EXPECT_EQ(lista->currentText(), "Avaliação de lotes");
        EXPECT_TRUE(f.ArquivoDaTabela(lista->currentIndex()).endsWith("/Avaliação de lotes.NRM"));
        f.Controles().ActCancelar->trigger();
    });
    EXPECT_EQ(estado.CriteriosAtivos.Dcr, "Avaliação de lotes");
}

TEST_F(JanelaDeCriterios, RenomearQueFalhaAvisaEMantemONome) {
    tabela("Urbana", "Urbana.NRM");
    ASSERT_TRUE(LeTabelaDeCriterios(estado.CriteriosAtivos, "Urbana.NRM"));
    abre([&](TFSignificancias& f) {
        // The file vanishes behind the dialog's back.
        QFile::remove(pasta.filePath("Urbana.NRM"));
        janelas.Roteiros << RoteiroDe<TFNovaTabelaSignificancias>([](TFNovaTabelaSignificancias& n) {
            n.Controles().EditNomeTabela->setText("Nova");
            n.actConfirmar();
        });
        f.Controles().ActRenomearRegras->trigger();
        EXPECT_EQ(f.Controles().ComboCriterios->currentText(), "Urbana");
        f.Controles().ActCancelar->trigger();
    });
    ASSERT_EQ(janelas.Textos().size(), 1);
    EXPECT_TRUE(janelas.Textos()[0].contains("Não foi possível mudar o nome"));
    EXPECT_FALSE(arquivos().contains("Nova.NRM"));
}

TEST_F(JanelaDeCriterios, RestaurarValoresValidados) {
    tabela("Urbana", "Urbana.NRM", true);
    // The user changed a value: the marks no longer agree.
    tRegCriterios alterado;
    ASSERT_TRUE(LeTabelaDeCriterios(alterado, "Urbana.NRM"));
    alterado.stcc = 0.3;
    ASSERT_TRUE(GravaTabelaDeCriterios(objetoModo.Modalidade, pasta.filePath("Urbana.NRM"), "Urbana", alterado));
    estado.CriteriosAtivos = alterado;
    janelas.Respostas << mrYes;
    abre([&](TFSignificancias& f) {
        EXPECT_EQ(f.Controles().PanelSituacaoNorma->text(), "      Voltar valores validados");
        f.RestaurarValoresCertificados();
        EXPECT_EQ(f.Controles().PanelSituacaoNorma->text(), "       Valores validados");
        f.Controles().ActCancelar->trigger();
    });
    tRegCriterios lido;
    ASSERT_TRUE(LeTabelaDeCriterios(lido, "Urbana.NRM"));
    EXPECT_DOUBLE_EQ(lido.stcc, 0.2);
    EXPECT_TRUE(ConfereMarcas(lido, lido.K1, lido.K2, lido.K3));
    EXPECT_TRUE(janelas.Textos().last().contains("foram restaurados"));
}

TEST_F(JanelaDeCriterios, MarcasDanificadasNaoRestauramENadaMuda) {
    tabela("Urbana", "Urbana.NRM", true, [](tRegCriterios& r) { r.stcc = 0.1; });
    tRegCriterios r;
    ASSERT_TRUE(LeTabelaDeCriterios(r, "Urbana.NRM"));
    QByteArray conteudo = bytes("Urbana.NRM");
    const qsizetype k2 = conteudo.indexOf("K2=") + 10;
    conteudo[k2] = conteudo[k2] == 'A' ? 'B' : 'A';
    {
        QFile f(pasta.filePath("Urbana.NRM"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }
    ASSERT_TRUE(LeTabelaDeCriterios(estado.CriteriosAtivos, "Urbana.NRM"));
    janelas.Respostas << mrYes;
    abre([&](TFSignificancias& f) {
        f.RestaurarValoresCertificados();
        f.Controles().ActCancelar->trigger();
    });
    EXPECT_EQ(bytes("Urbana.NRM"), conteudo);
    EXPECT_TRUE(janelas.Textos().last().contains("Não foi possível restaurar valores"));
}

TEST_F(JanelaDeCriterios, TabelaPadraoSemNormaGravaOsValoresDaJanela) {
    janelas.Respostas << 0 << mrYes;
    EXPECT_EQ(abre([](TFSignificancias& f) {
                  EXPECT_EQ(f.Controles().ComboCriterios->count(), 0);
                  f.Controles().EditTCoefCor->setText("7,00");
                  f.Controles().actConfirmar->trigger();
              }),
              mrYes);
    ASSERT_GE(janelas.Mensagens.size(), 1);
    EXPECT_EQ(janelas.Mensagens[0].Titulo, " Não há tabela de critérios disponível ");
    EXPECT_EQ(janelas.Mensagens[0].Legendas,
              QStringList({"Desejo criar uma nova tabela", "Crie uma tabela padrão", "Cancelar"}));
    QString semNorma;
    NomeTabelaSemNorma(objetoModo.Modalidade, semNorma);
    tRegCriterios lido;
    ASSERT_TRUE(LeTabelaDeCriterios(lido, semNorma + ".NRM"));
    EXPECT_DOUBLE_EQ(lido.stcc, 0.07);
    EXPECT_EQ(estado.CriteriosAtivos.Dcr, semNorma);
}

TEST_F(JanelaDeCriterios, PlanilhaProtegidaNaoDeixaAlterarNemConfirmar) {
    tabela("Urbana", "Urbana.NRM");
    ASSERT_TRUE(LeTabelaDeCriterios(estado.CriteriosAtivos, "Urbana.NRM"));
    janela.PlanilhaEditavel = 0;
    abre([](TFSignificancias& f) {
        EXPECT_TRUE(f.windowTitle().endsWith(" >> ALTERAÇÕES BLOQUEADAS <<"));
        EXPECT_FALSE(f.Controles().actConfirmar->isEnabled());
        EXPECT_FALSE(f.Controles().PaginaSignificancias->isEnabled());
        EXPECT_FALSE(f.Controles().ComboCriterios->isEnabled());
        f.Controles().ActCancelar->trigger();
    });
    EXPECT_EQ(janelas.Mensagens.size(), 1); // the lock notice
}

TEST_F(JanelaDeCriterios, GrupoDestacadoPiscaEDescritivoMostraSoOsSeusGrupos) {
    objetoModo.Modalidade = 1;
    abre(
        [](TFSignificancias& f) {
            EXPECT_EQ(f.Controles().NotebookPaginas->currentIndex(), 3);
            EXPECT_EQ(f.GrupoEmDestaque(), f.Controles().GroupBoxIntervaloAdmissivel);
            EXPECT_TRUE(f.Controles().TimerBlink->isActive());
            EXPECT_TRUE(f.Controles().GBTesteFModelo->isHidden());
            EXPECT_FALSE(f.Controles().GBKolmogorov->isHidden());
            EXPECT_TRUE(f.Controles().PanelExtrapolacaoInferencial->isHidden());
            EXPECT_TRUE(f.Controles().RBArley->isEnabled());
            f.Controles().ActCancelar->trigger();
        },
        3, 17);
}


TEST_F(JanelaDeCriterios, AlterarNormaDasOpcoesDaPesquisaEscolheOutraTabela) {
    tabela("Rural", "Rural.NRM");
    tabela("Urbana", "Urbana.NRM");
    ASSERT_TRUE(LeTabelaDeCriterios(estado.CriteriosAtivos, "Rural.NRM"));
    TFSelecionaPesquisa opcoes(estado, &modo, &janela);
    opcoes.MostraNorma();
    EXPECT_TRUE(opcoes.Controles().PanelNorma->text().contains("Rural"));
    janelas.Roteiros << RoteiroDe<TFSignificancias>([](TFSignificancias& f) {
        f.ComboCriteriosSelecionado(1);
        f.Controles().actConfirmar->trigger();
    });
    opcoes.Controles().BtnNormaSelecionada->click();
    EXPECT_EQ(estado.CriteriosAtivos.Dcr, "Urbana");
    EXPECT_TRUE(opcoes.Controles().PanelNorma->text().contains("Urbana"));
}

} // namespace

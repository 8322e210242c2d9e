// The database dialogs both database programs show, each text whole at 100 % and at 150 % screen scale: the
// selection dialog as each program has it, information, rename, clone, backup, restore, data-file name, the
// new-field question, the error dialog of each program and the value-table editor.
#include "base/core/QvBase.h"
#include "base/ui/ServicosJanelas.h"
#include "database_model/tests/core/GerenciaBancosFixture.h"
#include "database_model/ui/TFExitProcDados.h"
#include "database_model/ui/ZQClonarBancoAtual.h"
#include "database_model/ui/ZQRestauraBackup.h"
#include "database_model/ui/ZQSelecionaBancoDeDados.h"
#include "database_model/ui/ZQ_NovoNomeBD.h"
#include "database_model/ui/ZqBakup.h"
#include "database_model/ui/ZqNovoCampo.h"
#include "database_model/ui/ZqSlArq.h"
#include "database_model/ui/Zq_info.h"
#include "spreadsheet/core/TControleTabelas.h"
#include "spreadsheet/ui/ZQ_EditorTabelas.h"
#include "tests/tools/TextosCortados.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

using ajuda_de_teste::EscalaDaTela;
using ajuda_de_teste::GuardaCaptura;
using ajuda_de_teste::RepeteA150PorCento;
using ajuda_de_teste::TextosCortados;

namespace {

void confere(QWidget& w, const QString& nome) {
    SCOPED_TRACE(nome.toStdString());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    GuardaCaptura(w, nome + QStringLiteral("-") + QString::fromLatin1(EscalaDaTela()));
    const QStringList falhas = TextosCortados(w);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QLatin1Char('\n')).toStdString();
}

TEST(TextosDosDialogosDosBancos, CadaDialogoInteiro) {
    gerencia::Pasta p;
    TGravadorJanelas gravador{{}, mrYes};
    TMemIniFile cnf{"/nao/existe/cnf.cnf"};
    std::unique_ptr<TEstrutBancoDeDados> e = p.estrutura();
    TControleTabelas tabelas(p.raiz.filePath(QStringLiteral("Tabela_Variaveis.QvT")));
    for (int modulo : {1, 2}) {
        TDlgSelecionarBancoDeDados d(*e, cnf, modulo);
        for (QAction* a :
             {d.Controles().ActAbreBD, d.Controles().ActCriaNovoBancoDeDados, d.Controles().ActRepararBancoDeDados,
              d.Controles().ActApagarBD, d.Controles().ActInfo, d.Controles().ActRenomeaBDados})
            d.MostraAcao(a, true);
        confere(d, QStringLiteral("selecao-%1").arg(modulo));
        // With a database chosen the information button shows its key beside it.
        d.Controles().ListaNomesBancosDeDados->setCurrentRow(0);
        d.AtualizaComandos();
        confere(d, QStringLiteral("selecao-%1-escolhido").arg(modulo));
    }
    const std::pair<const char*, std::function<std::unique_ptr<QWidget>()>> dialogos[] = {
        {"informacoes", [] { return std::make_unique<TDlgInfoDBF>(); }},
        {"renomear", [&] { return std::make_unique<TFormNovoNomeBD>(*e); }},
        {"clonar-krq", [&] { return std::make_unique<TFClonaBancoAtual>(cnf, false); }},
        {"clonar-qlm", [&] { return std::make_unique<TFClonaBancoAtual>(cnf, true); }},
        {"backup", [&] { return std::make_unique<TDlgGravaBackupDados>(*e); }},
        {"restaurar", [&] { return std::make_unique<TDLGRestauraBackup>(*p.registro, p.dados); }},
        {"arquivo", [&] { return std::make_unique<TDlgSelArquivo>(p.dados); }},
        {"novo-campo", [] { return std::make_unique<TFNewField>(); }},
        {"erro-krq", [] { return std::make_unique<TFExitProcDados>(ModuloDoProcessador); }},
        {"erro-qlm", [] { return std::make_unique<TFExitProcDados>(ModuloDoGerador); }},
        {"tabelas", [&] { return std::make_unique<TFTabelasParaVariaveis>(tabelas, nullptr); }},
    };
    for (const auto& [nome, cria] : dialogos) {
        std::unique_ptr<QWidget> d = cria();
        confere(*d, QString::fromUtf8(nome));
    }
    // A long new name: its data file and the red warning of a refused name are shown whole, and so is the row's
    // title "Arquivo de dados:".
    {
        TFormNovoNomeBD d(*e);
        d.Inicia(QStringLiteral("Casas"), QStringLiteral("Casas.DB"), {});
        const QString longo = QStringLiteral("Avaliação dos imóveis residenciais do centro histórico e dos bairros "
                                             "vizinhos em 2024 [revisão]");
        d.Controles().EditNovoNome->setText(longo.left(60));
        confere(d, QStringLiteral("renomear-nome-longo"));
        d.Controles().EditNovoNome->setText(longo);
        confere(d, QStringLiteral("renomear-nome-longo-recusado"));
    }
    RepeteA150PorCento();
}

} // namespace

// Report output from the main window: the shown report exported to a document file, and the report
// configuration with its rewrite or new report.
#include "base/core/Conversoes.h"
#include "base/core/QvBase.h"
#include "base/ui/PopMessageDialogs.h"
#include "base/ui/RTFDialogs.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "report/ui/Qv_Laudo.h"
#include "spreadsheet/ui/AvisosDeBloqueio.h"
#include "spreadsheet/ui/QvDialogArquivos.h"
#include "spreadsheet/ui/QvGrid.h"
#include "statistics_app/ui/QvOrvan.h"
#include "report/ui/JanelasDoRelatorio.h"
#include "statistics_app/ui/JanelasDoOrvan.h"

#include <QAction>
#include <QMenu>

bool TFOrvan::ExportaLaudo(QObject* Laudo) {
    auto* w = qobject_cast<TFormLaudo*>(Laudo);
    if (!w) return false;
    QString nome;
    TextoParaNomeArquivo(w->Nome(), nome);
    TFArquivos* arquivos = &JanelasDoRelatorio(contexto_).Arquivos();
    arquivos->ConfiguraDialogoGravar(2);
    if (!arquivos->ExecutaDialogoGravar(nome)) return false;
    Servicos().IniciaProgresso(QStringLiteral("Gravando [") + w->Nome() + QStringLiteral("]..."), 100, false);
    Servicos().InformaProgresso(QStringLiteral("Pasta ") + nome);
    // The body is what goes to the file: the header and footer travel inside the document.
    const bool gravado = w->Documento().gravaArquivo(nome);
    Servicos().FinalizaProgresso();
    if (!gravado) {
        MensagemDlg(QStringLiteral("Ocorreu um erro ao gravar o arquivo\r\n") + nome +
                        QStringLiteral("\r\nVerifique se a pasta escolhida tem restrição de gravação ou se arquivo com "
                                       "este nome está sendo usado\r\npor outro programa.\r\n"),
                    mtError, mbOK, 0);
        return false;
    }
    MostraMensagemPopupNoFormulario(this, QStringLiteral("Exportação de arquivo"),
                                    QStringLiteral("Arquivo ") + nome + QStringLiteral("\r\nrealizada com sucesso"), 2,
                                    13, 2000);
    return true;
}

void TFOrvan::ActExportarRelatorioExecute() { ExportaLaudo(abas_.Atual()); }

void TFOrvan::ActionConfigurarRelatorioExecute() {
    if (!GridAmostra->Editavel()) {
        MostraAlteracaoBloqueada(QStringLiteral("na"), QStringLiteral("configuração do relatório"));
        return;
    }
    GridAmostra->EncerraEdicao();
    TFormConfiguraRelatorio* f = FormularioDoRelatorio();
    f->MostraPagina(prItens);
    auto* laudo = qobject_cast<TFormLaudo*>(abas_.Atual());
    const uint8_t c = f->ConfiguraRelatorio(laudo ? &laudo->Documento() : nullptr);
    // The confirmed page is the report's page even when the report is locked and not written again.
    if (laudo && c) laudo->AplicaPagina();
    DefineEstadoDeAlteracao(uint8_t(c | Alteracoes.Estado()));
    if (!(c & AlteracaoConfiguracao) || !laudo) return;
    if (laudo->Gerado()) {
        RegistraAlteracao(c);
        ActReescreverRelatorioExecute();
        // The new settings may include or leave out items: the list follows the rewritten report.
        PreencheListaDeItens();
    } else {
        CriaNovoLaudo();
    }
}

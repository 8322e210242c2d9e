// The processor's main window: starting the other programs, the update, leaving, the database information and
// clone commands, the about boxes, the clock and the error handler.
#include "base/core/QvBase.h"
#include "base/core/ReinicioDoPrograma.h"
#include "base/core/Servicos.h"
#include "base/ui/BarraDeStatus.h"
#include "base/ui/Qv_SobreZuno.h"
#include "base/ui/RTFDialogs.h"
#include "base/ui/ServicosJanelas.h"
#include "base/ui/TFBDReset.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/ZqServicos.h"
#include "database_model/ui/TFExitProcDados.h"
#include "database_model/ui/ZQClonarBancoAtual.h"
#include "database_model/ui/ZqTabelasDosCampos.h"
#include "database_model/ui/Zq_ctrl.h"
#include "database_model/ui/Zq_info.h"
#include "database_processor/core/TextosDoKRQ.h"
#include "database_processor/ui/DBPlanilhas.h"
#include "database_processor/ui/TFKRQSplash.h"
#include "database_processor/ui/TFormKRQ.h"
#include "platform/processos/Processos.h"
#include "platform/richtext/Rtf.h"
#include "spreadsheet/ui/ZQ_EditorTabelas.h"
#include "updates/ui/Qv_Update.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFontMetrics>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

namespace {
// Carries out the window's own commands, most of them a guard, a call into another module and a
// message for the result. Cloning and closing first have ConcluiRegistroEmEdicao() settle the
// record in edit, and stop if it returns false. Leaving by the command or after a failure report
// goes through close(), so closeEvent has the last word on whether the window goes. The update
// repeats its question while the database stays open after a yes. Its questions are RTF texts put
// together from rtf(), cabecalho and par().
QString rtf(const QString& t) { return QString::fromLatin1(EscapaTextoRtf(t)); }
// Opens the RTF group and leaves it open, so each text built on it must end with its own closing
// brace. The size \fs20 is in half points, which gives 10 points.
const QString cabecalho =
    QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Tahoma;}}"
                   "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;}\\pard\\f0\\fs20 ");
// The text must already be RTF, since nothing is escaped here. The space after \par ends the
// control word and is not shown.
QString par(const QString& t) { return t + QStringLiteral("\\par "); }
} // namespace

void TFormKRQ::ActAtivaOrvanExecute() {
    tInformacaoProcesso info;
    ExecutaProcessoDesacoplado(QStringLiteral("Orvan Vivo"), PastaDoOrvan, {}, info);
}

void TFormKRQ::ActAtivaQLMExecute() {
    tInformacaoProcesso info;
    ExecutaProcessoDesacoplado(QStringLiteral("Q.L.M. Vivo"), PastaDoQLM, {}, info);
}

void TFormKRQ::ActAtualizarExecute() {
    const QString titulo = QStringLiteral("Atualizar versão do K.R.Q. Vivo");
    // Only the plain words pass through rtf(); the braces and \b stay outside it because they are
    // markup and must reach the reader unescaped.
    const QString negrito = QStringLiteral("{\\b ") +
                            rtf(QStringLiteral("Atualização de versão do módulo Processador de Bancos de Dados")) +
                            QLatin1Char('}');
    int resposta = mrCancel;
    // Asks again as long as a yes does not get the database closed. For example, with a database
    // open, yes and a close that fails leave TabelaAberta() true, so the first question returns;
    // yes and a close that works leave the loop with mrYes. With no database open, one answer is
    // enough.
    for (;;) {
        if (TabelaAberta()) {
            const QString texto =
                cabecalho + par(negrito) +
                par(rtf(QStringLiteral("Para atualizar o K.R.Q. Vivo, é necessário fechar o banco de dados em uso."))) +
                par(rtf(QStringLiteral(
                    "Depois de fechar o banco de dados, o processo de atualização será processado automaticamente."))) +
                par(rtf(QStringLiteral("Podemos fechar o banco de dados ")) + QStringLiteral("{\\b [xx_CAMPO_xx]}") +
                    rtf(QStringLiteral(" e processar a atualização?"))) +
                QLatin1Char('}');
            // The captions and the results pair up by position, so both lists must keep the same
            // order. The last list supplies the database name for the marker in the text.
            resposta = Servicos().Mensagem(PedidoMensagemFormatada(
                titulo, texto, 650, tiPergunta,
                {QStringLiteral("Sim, pode fechar o banco de dados e atualizar o K.R.Q. Vivo"),
                 QStringLiteral("Não feche o banco de dados. Volte ao K.R.Q. Vivo"), QStringLiteral("Cancelar")},
                0, {mrYes, mrNo, mrCancel}, false, {nomeDoBancoAberto()}));
        } else {
            const QString texto = cabecalho + par(negrito) +
                                  par(rtf(QStringLiteral("Confirma a atualização do K.R.Q. Vivo ?."))) +
                                  QLatin1Char('}');
            resposta = Servicos().Mensagem(PedidoMensagemFormatada(
                titulo, texto, 650, tiPergunta,
                {QStringLiteral("Sim, atualizar"), QStringLiteral("Não atualizar. Volte ao K.R.Q. Vivo"),
                 QStringLiteral("Cancelar")},
                0, {mrYes, mrNo, mrCancel}, false));
        }
        if (resposta == mrOk || resposta == mrYes) ActFecharBandoDeDadosExecute();
        // No and cancel leave at once with the database untouched. The table is tested after the
        // close attempt, so this sees its outcome.
        if (resposta == mrOk || resposta == mrCancel || resposta == mrNo || !TabelaAberta()) break;
    }
    if (resposta != mrOk && resposta != mrYes) return;
    // Reached with the database closed after a yes. Only the result 3 is reported here; other
    // results end the command without a message.
    if (ExecutaAtualizacao(ModuloDoProcessador, versoesDisponiveis_, this) == 3)
        MensagemDoBanco(QStringLiteral("   Não foi possível fazer a atualização do K.R.Q. Vivo. \r\n   Se este "
                                       "problema persistir, consulte o suporte da Zuno Rovurivazur pelo e-mail ") +
                            EmailDeSuporte,
                        mtInformation);
}

void TFormKRQ::ActSairExecute() { close(); }

// Once fechando_ is set, a further close event skips the record check and the saving of the view.
void TFormKRQ::closeEvent(QCloseEvent* e) {
    if (!fechando_ && TabelaAberta()) {
        // The record being typed is stored before the program ends; a value or a record the table refuses
        // keeps the window open, to be mended.
        if (!ConcluiRegistroEmEdicao()) {
            e->ignore();
            return;
        }
        // Comes after the record is settled, so a refused close writes no view settings.
        colunasDaGrade_->GravaConfiguracaoDaVisao();
    }
    // Set, and the timers stopped, only when the close can no longer be refused; a window that
    // stays open keeps its clock running and checks the record again next time.
    fechando_ = true;
    TimerRelogio->stop();
    ociosidade_->stop();
    QMainWindow::closeEvent(e);
}

void TFormKRQ::ActDatabaseInfoExecute() {
    // Leaves before estrutura_ is dereferenced when no database is open.
    if (nomeDoBancoAberto() == NenhumBancoDeDados) return;
    MostraInformacoesDoBancoDeDados(*estrutura_, nomeDoBancoAberto());
}

void TFormKRQ::ActClonarBancodeDadosExecute() {
    // The order matters: the record is settled only if a table is open, and before the row
    // positions are gathered for the clone.
    if (!TabelaAberta() || !ConcluiRegistroEmEdicao()) return;
    TConjuntoDaGrade grade;
    // A pointer to the live table, not a copy, so the table must stay in place until
    // ClonaBancoDeDados returns.
    grade.Tabela = &tabelaDados_;
    grade.Posicoes = DataSource.Posicoes();
    for (const TColunaDaGradeKRQ& c : colunas_) grade.CamposDasColunas << c.Campo;
    TFClonaBancoAtual form(*IniPrincipal, false, this);
    QString novo;
    // Taken before cloning, so the success message names the database that was open when the
    // command began.
    const QString atual = nomeDoBancoAberto();
    switch (ClonaBancoDeDados(form, *estrutura_, &grade, novo)) {
    case -100:
        MensagemDoBanco(QStringLiteral("  Não foi possível clonar o banco de dados .\r\n\r\n  Ocorreu um erro de "
                                       "processamento inesperado durante a clonagem.\r\n  Pode ser necessário abrir o "
                                       "banco de dados atual novamente antes de uma nova tentativa de clonagem."),
                        mtError);
        break;
    case mrAbort:
        MensagemDoBanco(QStringLiteral("  A clonagem do banco de dados foi interrompida antes de ser concluída.\r\n\r\n"
                                       "  É possível que o banco de dados clonado não esteja funcional e seja "
                                       "necessária nova clonagem."),
                        mtWarning);
        break;
    case mrYes:
        MensagemDoBanco(QStringLiteral("  Banco de dados ") + atual + QStringLiteral(" clonado com sucesso.\r\n\r\n") +
                            QStringLiteral("  O banco de dados clone ") + novo + QStringLiteral(" já pode ser usado."),
                        mtInformation);
        break;
    case mrNo:
        MensagemDoBanco(QStringLiteral("  Não foi possível clonar o banco de dados .\r\n\r\n  Por favor, experimente "
                                       "usar a ambulância do Q.L.M. antes de fazer uma nova tentativa de clonagem."),
                        mtError);
        break;
    // Any other result, such as a cancel, ends without a message.
    default: break;
    }
}

void TFormKRQ::ActSobreKRQExecute() { MostraSobreOPrograma(); }

void TFormKRQ::ActSobreaZunoExecute() { MostraSobre(ModuloDoProcessador); }

void TFormKRQ::ActConfiguraImpressoraExecute() {
    QPrinter impressora;
    QPrintDialog d(&impressora, this);
    ExecutaModal(d);
}

// The editor changes the program's tables; the open database keeps the copy of its fields' tables, which only the
// generator changes. The user learns which fields a changed table leaves as they were.
void TFormKRQ::ActTabelasDeVariaveisExecute() {
    // With no table open the list is empty, which also keeps estrutura_ from being used for the
    // notice below.
    const QList<TPainel*> paineis = TabelaAberta() ? PaineisDaArea(AreaDasFichas) : QList<TPainel*>();
    // Must be taken before the editor runs: it is the state the edited tables are compared with
    // afterwards.
    const TTabelasDosCampos antes = TabelasDosCampos(paineis, *tabelas_);
    EditaTabelasDeVariaveis(*tabelas_, this);
    if (!paineis.isEmpty())
        AvisaTabelasEditadas(TabelasEditadas(paineis, *tabelas_, antes), estrutura_->Cabecalho.NomeBanco);
}

// Keeps the member, the grid and the stored setting in step. The mode must fit 0 to 255, because
// the grid receives it as uint8_t: 256 would reach it as 0.
void TFormKRQ::DefineMovimentoAutomatico(int modo) {
    MovimentoAutomatico = modo;
    GridDados->DefineMovimentoAutomatico(uint8_t(modo));
    GravaMovimentoAutomatico(*IniPrincipal, modo);
}

// Rethrows the stored exception to recover its type, so the pointer must not be null. What is not
// a std::exception is reported under a generic text.
void TFormKRQ::TrataExcecao(std::exception_ptr excecao) {
    int r = rfProsseguir;
    try {
        std::rethrow_exception(excecao);
    } catch (const std::exception& e) {
        r = MostraFalhaDeProcessamento(ModuloDoProcessador, e);
    } catch (...) {
        r = MostraFalhaDeProcessamento(ModuloDoProcessador, std::runtime_error("erro desconhecido"));
    }
    if (r == rfReiniciarProcessador || r == rfReiniciarGerador) {
        // The window closes only if the restart succeeded; otherwise the user stays in the running
        // program.
        if (ReiniciaPrograma(ModuloDoProcessador, nomeDoBancoAberto()))
            close();
        else
            MensagemDoBanco(QStringLiteral(" Não foi possível reiniciar o K.R.Q. Vivo "), mtError);
    } else if (r == rfSair) {
        close();
    }
}

// The processor's main window: copying, cutting, pasting and clearing single values, and whole records copied,
// cut and pasted through the processor's private clipboard format.
#include "base/core/Servicos.h"
#include "base/ui/PopMessageDialogs.h"
#include "database_processor/core/AreaDeTransferenciaDoKRQ.h"
#include "database_processor/core/EdicaoDeRegistros.h"
#include "database_processor/core/FichasDoKRQ.h"
#include "database_processor/ui/AbaDeRelatorio.h"
#include "database_processor/ui/DBPlanilhas.h"
#include "database_processor/ui/TFormKRQ.h"
#include "platform/processos/AreaDeTransferencia.h"
#include "platform/richtext/ui/EditorRico.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>

namespace {

constexpr int IconeDoCopiado = 12;
constexpr int DuracaoDoCopiado = 1500;

void mostraCopiado(const QPoint& naTela, const QString& texto) {
    MostraMensagemPopupEm(naTela, QString(), texto, 0, IconeDoCopiado, DuracaoDoCopiado);
}

// The current cell's top-left corner on the screen.
QPoint cantoDaCelula(TDBPlanilha& grade) {
    const QRect r = grade.visualRect(grade.currentIndex());
    return grade.viewport()->mapToGlobal(r.topLeft());
}

} // namespace

void TFormKRQ::criaComandosDaAreaDeTransferencia() {
    // The clipboard is looked at when it changes, not at every idle moment; the paste commands follow it at once, so
    // that the keys pressed right after a copy find them enabled.
    if (QClipboard* c = QGuiApplication::clipboard())
        connect(c, &QClipboard::dataChanged, this, [this] {
            VerificaAreaDeTransferencia();
            if (!fechando_) aplicaRegras();
        });
    VerificaAreaDeTransferencia();
}

void TFormKRQ::VerificaAreaDeTransferencia() {
    bool registro = false, texto = false;
    FormatosNaAreaDeTransferencia(registro, texto);
    registros_.DefineAreaDeTransferencia(registro, texto);
}

void TFormKRQ::ActCopiarExecute() {
    QWidget* foco = QApplication::focusWidget();
    if (AbaRelatorio && AbaRelatorio->EhOEditor(foco)) {
        // The report's own copy; the notice at the editor's centre.
        AbaRelatorio->Copia();
        mostraCopiado(AbaRelatorio->CentroDoEditor(), QStringLiteral("     Copiado!     \r\n"));
    } else if (auto* t = qobject_cast<QTextEdit*>(foco)) {
        t->copy();
        mostraCopiado(t->mapToGlobal(QPoint(20, 12)), QStringLiteral("     Copiado!     \r\n"));
    } else if (auto* e = qobject_cast<QLineEdit*>(foco)) {
        e->copy();
        mostraCopiado(e->mapToGlobal(QPoint(20, 12)), QStringLiteral("     Copiado!     \r\n"));
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(foco)) {
        m->copy();
        mostraCopiado(m->mapToGlobal(QPoint(20, 12)), QStringLiteral("     Copiado!     \r\n"));
    } else if (foco == GridDados && TabelaAberta()) {
        GridDados->CopiaParaAreaDeTransferencia();
        mostraCopiado(cantoDaCelula(*GridDados) + QPoint(20, 12), QStringLiteral("     Copiado!     \r\n"));
    }
}

void TFormKRQ::ActColarExecute() {
    QWidget* foco = QApplication::focusWidget();
    if (AbaRelatorio && AbaRelatorio->EhOEditor(foco)) return AbaRelatorio->Cola();
    if (auto* t = qobject_cast<QTextEdit*>(foco)) return t->paste();
    if (auto* e = qobject_cast<QLineEdit*>(foco)) return e->paste();
    if (auto* m = qobject_cast<QPlainTextEdit*>(foco)) return m->paste();
    if (foco != GridDados || !TabelaAberta() || DataSource.RegistroAtual() < 0) return;
    VerificaAreaDeTransferencia();
    if (!registros_.TextoNaAreaDeTransferencia()) return;
    QByteArray bytes;
    LeDaAreaDeTransferencia(QStringLiteral("text/plain"), bytes);
    const TDBPlanilhaDados& g = GridDados->Dados();
    const TCampoParadox* campo = DataSource.Campo(g.CampoDaColuna(g.ColunaAtual()));
    QVariant valor;
    if (!campo || campo->Tipo == TTipoCampoParadox::AutoIncremento) return;
    // A value is rounded to the decimals the field shows, as a typed one is; one the field refuses (a word in a
    // number field, a text longer than its column) changes nothing, and the user is told why.
    if (!ValorDeTextoParaCampo(*campo, QString::fromUtf8(bytes), valor, g.CasasGuardadasDoCampo(campo->Nome))) {
        Servicos().MensagemDlg(AvisoDeValorRecusado(g.TituloDoCampo(campo->Nome), *campo), mtWarning, mbOK);
        return;
    }
    DataSource.Edita();
    DataSource.DefineValor(campo->Nome, valor);
    GridDados->InvalidaLinha(DataSource.RegistroAtual());
}

void TFormKRQ::ActCutExecute() {
    QWidget* foco = QApplication::focusWidget();
    if (AbaRelatorio && AbaRelatorio->EhOEditor(foco)) return AbaRelatorio->Recorta();
    if (auto* t = qobject_cast<QTextEdit*>(foco)) return t->cut();
    if (auto* e = qobject_cast<QLineEdit*>(foco)) return e->cut();
    if (auto* m = qobject_cast<QPlainTextEdit*>(foco)) return m->cut();
    if (foco == GridDados && TabelaAberta()) GridDados->RecortaParaAreaDeTransferencia();
}

void TFormKRQ::ActlimparExecute() {
    QWidget* foco = QApplication::focusWidget();
    if (auto* e = qobject_cast<QLineEdit*>(foco)) return e->del();
    if (auto* m = qobject_cast<QPlainTextEdit*>(foco)) return m->textCursor().removeSelectedText();
    if (foco != GridDados || !TabelaAberta()) return;
    // Equation fields, REG_NUM and read-only fields stay as they are.
    if (GridDados->Dados().ApagaCampoAtual()) GridDados->InvalidaColuna(GridDados->ColunaAtual());
}

void TFormKRQ::copiaRegistro(bool soVisiveis) {
    if (!TabelaAberta() || !GravaEdicaoEmCurso()) return;
    const int linha = DataSource.RegistroAtual();
    const QPoint canto = cantoDaCelula(*GridDados);
    GridDados->SelecionaLinhaInteira(linha);
    GridDados->repaint();
    const TCopiaDeRegistro copia =
        CopiaDoRegistro(DataSource, CamposDaCopia(soVisiveis, GridDados->Dados(), tabelaDados_), GridDados->Dados());
    if (!copia.Vazia()) ColocaRegistroNaAreaDeTransferencia(copia);
    if (PageControlPrincipal->currentIndex() == pgPlanilha)
        mostraCopiado(canto + QPoint(20, 16), QStringLiteral("\r\n     Registro copiado!     \r\n"));
    else if (!registros_.Cortando())
        mostraCopiado(canto + QPoint(20, 16), QStringLiteral("     Copiado!     \r\n"));
    GridDados->DesfazSelecaoDeLinha(linha);
    VerificaAreaDeTransferencia();
}

void TFormKRQ::CopiaRegistroDaPlanilha() { copiaRegistro(true); }

void TFormKRQ::CopiaRegistroCompleto() { copiaRegistro(false); }

// The whole record, every field, on any page: a field hidden from the grid is no less part of the record.
void TFormKRQ::ActCopiarRegistroExecute() { CopiaRegistroCompleto(); }

// The tool bar's copy takes what the grid shows on the grid page, the whole record on the others.
void TFormKRQ::ActDemoCopiarRegistroExecute() {
    if (PageControlPrincipal->currentIndex() == pgPlanilha)
        CopiaRegistroDaPlanilha();
    else
        CopiaRegistroCompleto();
}

void TFormKRQ::ActCortarRegistroExecute() {
    if (!TabelaAberta() || DataSource.RegistroAtual() < 0 || !GravaEdicaoEmCurso()) return;
    const TRegistrosDoKRQ::TCorte corte(registros_);
    CopiaRegistroCompleto();
    ActExcluiRegistroExecute();
}

bool TFormKRQ::RegistroVazio() const { return ::RegistroVazio(DataSource, GridDados->Dados().Colunas()); }

void TFormKRQ::ColaRegistro() {
    QStringList linhas;
    if (colagemDaAreaDeTransferencia(linhas)) colaRegistro(false, linhas);
}

bool TFormKRQ::colagemDaAreaDeTransferencia(QStringList& linhas) {
    QStringList copiadas;
    QString texto;
    if (!LeRegistroDaAreaDeTransferencia(copiadas, &texto)) return false;
    const TColagemDeRegistro c = ColagemNoBanco(CamposCopiados(copiadas, texto), tabelaDados_, GridDados->Dados());
    if (!ConfirmaColagemEmOutraEstrutura(c)) return false;
    linhas = c.Linhas;
    return true;
}

void TFormKRQ::colaRegistro(bool soVisiveis, const QStringList& linhas) {
    QStringList visiveis;
    if (soVisiveis)
        for (const QString& c : GridDados->Dados().Colunas())
            if (tabelaDados_.IndiceDoCampo(c) >= 0) visiveis << c;
    ::ColaRegistro(DataSource, linhas, soVisiveis ? &visiveis : nullptr);
    GridDados->InvalidaLinha(DataSource.RegistroAtual());
    // The record sheets show the record as pasted (a new one showed empty, as it was inserted).
    if (PageControlPrincipal->currentIndex() == pgFichas) MostraRegistroNasFichas();
}

void TFormKRQ::colaSobreORegistro(bool soVisiveis) {
    if (!TabelaAberta() || DataSource.RegistroAtual() < 0 || !GravaEdicaoEmCurso()) return;
    const bool vazio = RegistroVazio();
    const int linha = DataSource.RegistroAtual();
    const bool planilha = PageControlPrincipal->currentIndex() == pgPlanilha;
    if (planilha) GridDados->SelecionaLinhaInteira(linha);
    QStringList linhas;
    if (colagemDaAreaDeTransferencia(linhas) && ConfirmaColagemSobreRegistro(vazio)) colaRegistro(soVisiveis, linhas);
    if (planilha) GridDados->DesfazSelecaoDeLinha(linha);
    aposMudarDeRegistro();
}

void TFormKRQ::colaComoNovo(bool soVisiveis) {
    if (!TabelaAberta() || !GravaEdicaoEmCurso()) return;
    // What the record brings is known, and agreed to, before a record is made for it.
    QStringList linhas;
    if (!colagemDaAreaDeTransferencia(linhas)) return;
    ActNovoRegistroExecute();
    if (DataSource.Estado() == TConjuntoDeDados::Insercao) colaRegistro(soVisiveis, linhas);
    aposMudarDeRegistro();
}

// The whole record's pastes take every field the clipboard carries.
void TFormKRQ::ActColarRegistroExecute() { colaSobreORegistro(false); }
void TFormKRQ::ActColarNovoRegistroExecute() { colaComoNovo(false); }

// The tool bar's pastes take, on the grid page, only the fields the grid shows.
void TFormKRQ::ActDemoColarRegistroExecute() { colaSobreORegistro(PageControlPrincipal->currentIndex() == pgPlanilha); }
void TFormKRQ::ActDemoColarNovoRegistroExecute() { colaComoNovo(PageControlPrincipal->currentIndex() == pgPlanilha); }

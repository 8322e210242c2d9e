// The processor window's clipboard: copying, cutting, pasting and clearing single values, and whole records copied,
// cut and pasted through the processor's private clipboard format.
#include "database_processor/ui/TransferenciaDoKRQ.h"

#include "base/core/Servicos.h"
#include "base/ui/PopMessageDialogs.h"
#include "database_processor/core/AreaDeTransferenciaDoKRQ.h"
#include "database_processor/core/ConjuntoDeDados.h"
#include "database_processor/core/EdicaoDeRegistros.h"
#include "database_processor/core/FichasDoKRQ.h"
#include "database_processor/core/RegistrosDoKRQ.h"
#include "database_processor/core/RegrasDoKRQ.h"
#include "database_processor/ui/AbaDeRelatorio.h"
#include "database_processor/ui/DBPlanilhas.h"
#include "platform/processos/AreaDeTransferencia.h"
#include "platform/richtext/ui/EditorRico.h"
#include "platform/tabelas/TabelaParadox.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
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

TTransferenciaDoKRQ::TTransferenciaDoKRQ(IJanelaDaTransferencia& Janela, TDBPlanilha& Grade, TTabelaParadox& Tabela,
                                         TConjuntoDeDados& Dados, TRegistrosDoKRQ& Registros)
    : janela_(Janela), grade_(Grade), tabela_(Tabela), dados_(Dados), registros_(Registros) {
    // The clipboard is looked at when it changes, not at every idle moment; the paste commands follow it at once, so
    // that the keys pressed right after a copy find them enabled.
    if (QClipboard* c = QGuiApplication::clipboard())
        connect(c, &QClipboard::dataChanged, this, [this] {
            VerificaAreaDeTransferencia();
            janela_.AreaDeTransferenciaMudou();
        });
    VerificaAreaDeTransferencia();
}

bool TTransferenciaDoKRQ::tabelaAberta() const { return tabela_.Aberta(); }

void TTransferenciaDoKRQ::VerificaAreaDeTransferencia() {
    bool registro = false, texto = false;
    FormatosNaAreaDeTransferencia(registro, texto);
    registros_.DefineAreaDeTransferencia(registro, texto);
}

void TTransferenciaDoKRQ::ActCopiarExecute() {
    QWidget* foco = QApplication::focusWidget();
    TAbaDeRelatorio* relatorio = janela_.AbaDoRelatorio();
    if (relatorio && relatorio->EhOEditor(foco)) {
        // The report's own copy; the notice at the editor's centre.
        relatorio->Copia();
        mostraCopiado(relatorio->CentroDoEditor(), QStringLiteral("     Copiado!     \r\n"));
    } else if (auto* t = qobject_cast<QTextEdit*>(foco)) {
        t->copy();
        mostraCopiado(t->mapToGlobal(QPoint(20, 12)), QStringLiteral("     Copiado!     \r\n"));
    } else if (auto* e = qobject_cast<QLineEdit*>(foco)) {
        e->copy();
        mostraCopiado(e->mapToGlobal(QPoint(20, 12)), QStringLiteral("     Copiado!     \r\n"));
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(foco)) {
        m->copy();
        mostraCopiado(m->mapToGlobal(QPoint(20, 12)), QStringLiteral("     Copiado!     \r\n"));
    } else if (foco == &grade_ && tabelaAberta()) {
        grade_.CopiaParaAreaDeTransferencia();
        mostraCopiado(cantoDaCelula(grade_) + QPoint(20, 12), QStringLiteral("     Copiado!     \r\n"));
    }
}

void TTransferenciaDoKRQ::ActColarExecute() {
    QWidget* foco = QApplication::focusWidget();
    TAbaDeRelatorio* relatorio = janela_.AbaDoRelatorio();
    if (relatorio && relatorio->EhOEditor(foco)) return relatorio->Cola();
    if (auto* t = qobject_cast<QTextEdit*>(foco)) return t->paste();
    if (auto* e = qobject_cast<QLineEdit*>(foco)) return e->paste();
    if (auto* m = qobject_cast<QPlainTextEdit*>(foco)) return m->paste();
    if (foco != &grade_ || !tabelaAberta() || dados_.RegistroAtual() < 0) return;
    VerificaAreaDeTransferencia();
    if (!registros_.TextoNaAreaDeTransferencia()) return;
    QByteArray bytes;
    LeDaAreaDeTransferencia(QStringLiteral("text/plain"), bytes);
    const TDBPlanilhaDados& g = grade_.Dados();
    const TCampoParadox* campo = dados_.Campo(g.CampoDaColuna(g.ColunaAtual()));
    QVariant valor;
    if (!campo || campo->Tipo == TTipoCampoParadox::AutoIncremento) return;
    // A value is rounded to the decimals the field shows, as a typed one is; one the field refuses (a word in a
    // number field, a text longer than its column) changes nothing, and the user is told why.
    if (!ValorDeTextoParaCampo(*campo, QString::fromUtf8(bytes), valor, g.CasasGuardadasDoCampo(campo->Nome))) {
        Servicos().MensagemDlg(AvisoDeValorRecusado(g.TituloDoCampo(campo->Nome), *campo), mtWarning, mbOK);
        return;
    }
    dados_.Edita();
    dados_.DefineValor(campo->Nome, valor);
    grade_.InvalidaLinha(dados_.RegistroAtual());
}

void TTransferenciaDoKRQ::ActCutExecute() {
    QWidget* foco = QApplication::focusWidget();
    TAbaDeRelatorio* relatorio = janela_.AbaDoRelatorio();
    if (relatorio && relatorio->EhOEditor(foco)) return relatorio->Recorta();
    if (auto* t = qobject_cast<QTextEdit*>(foco)) return t->cut();
    if (auto* e = qobject_cast<QLineEdit*>(foco)) return e->cut();
    if (auto* m = qobject_cast<QPlainTextEdit*>(foco)) return m->cut();
    if (foco == &grade_ && tabelaAberta()) grade_.RecortaParaAreaDeTransferencia();
}

void TTransferenciaDoKRQ::ActlimparExecute() {
    QWidget* foco = QApplication::focusWidget();
    if (auto* e = qobject_cast<QLineEdit*>(foco)) return e->del();
    if (auto* m = qobject_cast<QPlainTextEdit*>(foco)) return m->textCursor().removeSelectedText();
    if (foco != &grade_ || !tabelaAberta()) return;
    // Equation fields, REG_NUM and read-only fields stay as they are.
    if (grade_.Dados().ApagaCampoAtual()) grade_.InvalidaColuna(grade_.ColunaAtual());
}

void TTransferenciaDoKRQ::copiaRegistro(bool soVisiveis) {
    if (!tabelaAberta() || !janela_.GravaEdicaoEmCurso()) return;
    const int linha = dados_.RegistroAtual();
    const QPoint canto = cantoDaCelula(grade_);
    grade_.SelecionaLinhaInteira(linha);
    grade_.repaint();
    const TCopiaDeRegistro copia =
        CopiaDoRegistro(dados_, CamposDaCopia(soVisiveis, grade_.Dados(), tabela_), grade_.Dados());
    if (!copia.Vazia()) ColocaRegistroNaAreaDeTransferencia(copia);
    if (janela_.PaginaAtual() == pgPlanilha)
        mostraCopiado(canto + QPoint(20, 16), QStringLiteral("\r\n     Registro copiado!     \r\n"));
    else if (!registros_.Cortando())
        mostraCopiado(canto + QPoint(20, 16), QStringLiteral("     Copiado!     \r\n"));
    grade_.DesfazSelecaoDeLinha(linha);
    VerificaAreaDeTransferencia();
}

// The whole record, every field, on any page: a field hidden from the grid is no less part of the record.
void TTransferenciaDoKRQ::ActCopiarRegistroExecute() { copiaRegistro(false); }

// The tool bar's copy takes what the grid shows on the grid page, the whole record on the others.
void TTransferenciaDoKRQ::ActDemoCopiarRegistroExecute() { copiaRegistro(janela_.PaginaAtual() == pgPlanilha); }

void TTransferenciaDoKRQ::ActCortarRegistroExecute() {
    if (!tabelaAberta() || dados_.RegistroAtual() < 0 || !janela_.GravaEdicaoEmCurso()) return;
    const TRegistrosDoKRQ::TCorte corte(registros_);
    copiaRegistro(false);
    janela_.ExcluiRegistro();
}

bool TTransferenciaDoKRQ::colagemDaAreaDeTransferencia(QStringList& linhas) {
    QStringList copiadas;
    QString texto;
    if (!LeRegistroDaAreaDeTransferencia(copiadas, &texto)) return false;
    const TColagemDeRegistro c = ColagemNoBanco(CamposCopiados(copiadas, texto), tabela_, grade_.Dados());
    if (!ConfirmaColagemEmOutraEstrutura(c)) return false;
    linhas = c.Linhas;
    return true;
}

void TTransferenciaDoKRQ::colaRegistro(bool soVisiveis, const QStringList& linhas) {
    QStringList visiveis;
    if (soVisiveis)
        for (const QString& c : grade_.Dados().Colunas())
            if (tabela_.IndiceDoCampo(c) >= 0) visiveis << c;
    ColaRegistro(dados_, linhas, soVisiveis ? &visiveis : nullptr);
    grade_.InvalidaLinha(dados_.RegistroAtual());
    // The record sheets show the record as pasted (a new one showed empty, as it was inserted).
    if (janela_.PaginaAtual() == pgFichas) janela_.MostraFichas();
}

void TTransferenciaDoKRQ::colaSobreORegistro(bool soVisiveis) {
    if (!tabelaAberta() || dados_.RegistroAtual() < 0 || !janela_.GravaEdicaoEmCurso()) return;
    const bool vazio = RegistroVazio(dados_, grade_.Dados().Colunas());
    const int linha = dados_.RegistroAtual();
    const bool planilha = janela_.PaginaAtual() == pgPlanilha;
    if (planilha) grade_.SelecionaLinhaInteira(linha);
    QStringList linhas;
    if (colagemDaAreaDeTransferencia(linhas) && ConfirmaColagemSobreRegistro(vazio)) colaRegistro(soVisiveis, linhas);
    if (planilha) grade_.DesfazSelecaoDeLinha(linha);
    janela_.RegistroMudou();
}

void TTransferenciaDoKRQ::colaComoNovo(bool soVisiveis) {
    if (!tabelaAberta() || !janela_.GravaEdicaoEmCurso()) return;
    // What the record brings is known, and agreed to, before a record is made for it.
    QStringList linhas;
    if (!colagemDaAreaDeTransferencia(linhas)) return;
    janela_.NovoRegistro();
    if (dados_.Estado() == TConjuntoDeDados::Insercao) colaRegistro(soVisiveis, linhas);
    janela_.RegistroMudou();
}

// The whole record's pastes take every field the clipboard carries.
void TTransferenciaDoKRQ::ActColarRegistroExecute() { colaSobreORegistro(false); }
void TTransferenciaDoKRQ::ActColarNovoRegistroExecute() { colaComoNovo(false); }

// The tool bar's pastes take, on the grid page, only the fields the grid shows.
void TTransferenciaDoKRQ::ActDemoColarRegistroExecute() { colaSobreORegistro(janela_.PaginaAtual() == pgPlanilha); }
void TTransferenciaDoKRQ::ActDemoColarNovoRegistroExecute() { colaComoNovo(janela_.PaginaAtual() == pgPlanilha); }

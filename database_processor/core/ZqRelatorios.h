#pragma once
// The record reports: the records in view as a table (the visible columns split into sub-tables that fit the
// page, each led by the number column) or as cards (one two-column table of titles and values per record), with
// the layout the report configuration keeps, its heading block, page header and footer, progress with
// interruption and the message for an empty selection. Also the report page's rule for when to write again.
#include "base/core/RegistroFonte.h"
#include "database_model/core/ZqFontesPadrao.h"
#include "report/core/RelatoriosDeRegistros.h"

#include <QFontMetrics>
#include <QString>
#include <QtGlobal>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

class DocumentoRico;
class QTextCursor;
struct TVisaoDosRegistros;

// One sub-table: the column numbers it shows (0 the number column, i the i-th visible field), ended by the
// first -1. At most 50 numbers stand before the end mark.
constexpr int MaximoDeColunasNaSubTabela = 50;
using tSubTabela = std::array<int32_t, MaximoDeColunasNaSubTabela + 1>;
// The sub-tables of a table report and one spare entry, all -1.
using tSubTabelasDinamica = std::vector<tSubTabela>;

// Inner spacing of every cell, twips.
constexpr int EspacoHorizontalDaCelula = 50;
constexpr int EspacoVerticalDaCelula = 28;

// Splits the visible columns (Larguras: the twips of field 1, 2, ...) over the usable width W. With numbering the
// number column leads every sub-table and 2 x Reserva is kept free; a column that does not fit alone stands
// alone.
tSubTabelasDinamica DivideEmSubTabelas(const std::vector<int>& Larguras, int W, bool Numerar, int Reserva);
// The column numbers of an entry before its end mark.
std::vector<int> ColunasDaSubTabela(const tSubTabela& Entrada);

// What one cell of a report is written with.
struct tAtributosDaCelulaBD {
    tFonteComFundo Fonte; // CorDeFundo: the cell's background
    int Alinhamento = 0;  // 0 left, 1 centre, 2 right
    int AlturaMinima = 0; // twips
    TCor CorDaBorda = 0xFFFFFF;
    int Bordas = 0; // 1 lines on; 4 left, 16 top, 8 bottom, 32 right
};

enum : int {
    BordaLigada = 1,
    BordaEsquerda = 4,
    BordaInferiorBD = 8,
    BordaSuperior = 16,
    BordaDireitaBD = 32,
    BordasDaCelula = BordaLigada | BordaEsquerda | BordaSuperior, // 21
};

class TConfiguracaoRelatorio;
class TLayoutRelatorioBD;

// Milliseconds of the machine's monotonic clock, from an arbitrary start.
qint64 MilissegundosDoRelogioMonotonico();
// The least time between two progress notes of the card report.
constexpr qint64 IntervaloDasNotasDeFichasMs = 4000;

class TRelatorioDeRegistros {
public:
    // Configuracao: the report configuration whose page, header and footer the reports take; Layout: the tables'
    // and cards' layout. Both are the program's and outlive this.
    TRelatorioDeRegistros(const TConfiguracaoRelatorio& Configuracao, const TLayoutRelatorioBD& Layout)
        : configuracao_(Configuracao), layout_(Layout) {}
    const TConfiguracaoRelatorio& Configuracao() const { return configuracao_; }
    const TLayoutRelatorioBD& Layout() const { return layout_; }

    // The records and columns to report; null: no table open.
    const TVisaoDosRegistros* Visao = nullptr;
    // The report page's mode tab: 0 table, 1 cards (the title fonts follow it when the grid's colours are off).
    int ModoDaPagina = 1;
    // The caption of the command that shows every record, named by the empty-selection message.
    QString LegendaMostraTodos = QStringLiteral("Mostrar todos os registros (fichas) do banco de dados");
    // The current record of the grid (from 1 in view order), printed alone as one sheet.
    int RegistroAtual = 1;
    // How check boxes print: the program's marks, chosen at start-up by the fonts the system has.
    TMarcasDasCaixas Marcas;

    // The two writers. The result is the report-written flag's new value: true also when JaEscrito leaves the
    // document untouched. A sample writes a few records without progress or messages.
    bool GeraRelatorioTipoPlanilha(DocumentoRico& Documento, bool Amostra, bool JaEscrito, bool Cabecalho,
                                   bool CabecalhoDaPagina, bool RodapeDaPagina);
    bool GeraRelatorioDeFichas(DocumentoRico& Documento, bool Amostra, bool JaEscrito, bool Cabecalho,
                               bool CabecalhoDaPagina, bool RodapeDaPagina);

    // One sub-table of the first n records at the cursor.
    void EscreveTabelaDeRegistros(QTextCursor& Cursor, int Alinhamento, int n, const tSubTabela& Entrada);
    // The card of record Registro (from 1) with its first F fields; EmBranco leaves the values empty, a Numero of
    // 0 or less the number cell.
    void EscreveFichaDoRegistro(QTextCursor& Cursor, int Alinhamento, bool EmBranco, int F, int Numero, int Registro);
    // The sheet of the current record with every visible field, no sheet number, the cards' alignment; blank:
    // the values empty. Nothing without records.
    void EscreveFichaAtual(const DocumentoRico& Documento, QTextCursor& Cursor, bool EmBranco);
    // The heading block: database, record count, date and operator as the style's options say.
    void EscreveCabecalhoDoRelatorio(QTextCursor& Cursor, bool Tabela);

    tAtributosDaCelulaBD AtributosCelulaTabela(int Coluna, int Linha) const;
    // Coluna -1: the number row.
    tAtributosDaCelulaBD AtributosCelulaFicha(int Coluna, bool Titulo) const;
    // The grid's rich-text copy: grid column c (0 the number column), grid row r (0 the titles).
    tAtributosDaCelulaBD AtributosDaCelulaDaGrade(int c, int r) const;

    int LarguraDaColunaEmTwips(int Coluna) const; // visible field from 1
    int LarguraDoTextoEmTwips(const QString& Texto, const tFonteComFundo& Fonte) const;
    static int LarguraUtilDaPagina(const DocumentoRico& Documento);

    // The card report tells how far it got at most every few seconds of this clock (milliseconds, monotonic): the
    // machine's own unless replaced, so that a test can let time pass without waiting for it.
    std::function<qint64()> Relogio = MilissegundosDoRelogioMonotonico;

    // Called when a report's document has been emptied and given its page, before the report comes into it: an
    // editor showing that document takes the page then, and lays the report out once instead of again when the
    // page's margins reach it after the report.
    std::function<void(DocumentoRico&)> DocumentoPreparado;

    // What the last table report computed, for checks: usable width, number reserve, sub-tables.
    int UltimaLarguraUtil = 0;
    int UltimaReserva = 0;
    tSubTabelasDinamica UltimasSubTabelas;

private:
    int pixelsParaTwips(int Pixels) const;
    bool interrompe(const QString& Texto, QTextCursor& Cursor);
    void mensagemSemRegistros();
    void escreveBlocoDeCabecalho(QTextCursor& Cursor, bool Tabela);
    struct TComposicao;
    void preparaDocumento(DocumentoRico& Documento, bool CabecalhoDaPagina, bool RodapeDaPagina);
    // The composed report broken into the document's pages, rows kept whole, and put into the document.
    void concluiDocumento(DocumentoRico& Documento, TComposicao& Composicao);
    void concluiDocumento(DocumentoRico& Documento, class QTextDocument& Composicao);
    int larguraDaColunaComEspaco(int Coluna, int LarguraDoNumero) const;
    qint64 progresso_ = 0;
    // The steps of writing a report with its progress shown (0 without one), the bar's maximum: the writing takes
    // its first third, breaking the report into pages and putting it into the document the rest, so that the bar
    // is full only when the report is.
    qint64 passosDaEscrita_ = 0;
    // Set while a report is composed: its tables are written straight into the composition.
    bool compondo_ = false;
    mutable std::map<std::tuple<QString, int, int>, QFontMetrics> metricas_;
    const TConfiguracaoRelatorio& configuracao_;
    const TLayoutRelatorioBD& layout_;
};

// The record reports take the configured page whole, its paper as well as its orientation and margins: the page
// shown, printed and written to a file is the one the report configuration names.
void AplicaPaginaDoRelatorioDeRegistros(const TConfiguracaoRelatorio& Configuracao, DocumentoRico& Documento);

// The letter page of the processor's report (twips), in force until the report configuration names another
// paper (the one of the printer the user set up).
constexpr int LarguraDaPaginaCarta = 12240, AlturaDaPaginaCarta = 15840;

// The report page: whether its report is current, and when it is written again. Every change to what it shows
// calls InvalidaRelatorio; the page writes when it is showing and its report is stale.
class TPaginaDoRelatorio {
public:
    TRelatorioDeRegistros* Relatorio = nullptr;
    DocumentoRico* Documento = nullptr;
    bool PaginaAtiva = false;
    bool RelatorioAtualizado = false;

    void InvalidaRelatorio();
    void AtualizaRelatorio();
    // A command that needs the report (an export, printing) has it written now when stale, shown or not.
    void GaranteRelatorio();
    // After the report configuration or the header-and-footer editor: a change makes the report stale and
    // writes it again on the page; no change leaves the flag as it was, so a stale report stays stale.
    void EdicaoEncerrada(bool Alterou);
};

// The processor's side of the report configuration's database page: the page's samples through the writers.
class TRelatoriosDoProcessador : public IRelatoriosDeRegistros {
public:
    explicit TRelatoriosDoProcessador(TRelatorioDeRegistros* Relatorio = nullptr) : relatorio_(Relatorio) {}
    int VistaAtual() override;
    void GeraRelatorioTipoPlanilha(DocumentoRico& Documento, bool Previa, bool IncluirRodape, bool IncluirCabecalho,
                                   bool Bloco) override;
    void GeraRelatorioDeFichas(DocumentoRico& Documento, bool Previa, bool IncluirRodape, bool IncluirCabecalho,
                               bool Bloco) override;

protected:
    // The writer over the records in view at the moment of the call.
    virtual TRelatorioDeRegistros& Relatorio() { return *relatorio_; }

private:
    TRelatorioDeRegistros* relatorio_;
};

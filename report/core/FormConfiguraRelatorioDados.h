#pragma once
// What the report configuration form holds besides its controls: the master list of report items (one object
// per kind, living as long as the program), the item grid of the current statistical mode in report order with
// its pending changes, the change set, the general options and the item order in the main configuration file,
// and the header, footer and technical-summary templates. Headless, so that every rule runs in tests without a
// window; the form forwards to it.
#include "base/core/QvBase.h"
#include "platform/richtext/DocumentoRico.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <functional>
#include <memory>
#include <vector>

class tItemLaudo;
class TConfiguracaoRelatorio;
struct tEstadoDoRelatorio;

// Bits of the change set that the entry routines return.
enum : uint8_t {
    AlteracaoCabecalho = 4,
    AlteracaoRodape = 8,
    AlteracaoResumoTecnico = 16,
    AlteracaoConfiguracao = 64, // page, items, options
};

// Columns of the item grid.
enum : int {
    ColItem = 0,
    ColTipo = 1,
    ColIncluir = 2,
    ColTituloPadrao = 3,
    ColTitulo = 4,
    ColunasDaGradeDeItens = 5,
};

// The kinds in the order the master list creates them (the default report order).
const std::array<int, 60>& TiposDaListaMestra();

struct tLinhaGradeItens {
    std::array<QString, ColunasDaGradeDeItens> Celulas;
    tItemLaudo* Item = nullptr;
    bool Oculta = false; // hidden by a filter: keeps its place and contents
};

// One row of the main window's item list: its bookmark code (column 1) and include flag (column 2).
struct tLinhaListaDeItens {
    QString Codigo;
    QString Incluir;
};

// The example templates the user may open and the program's own files, per editor.
struct tModeloDeTexto {
    QString Descricao;     // as the messages name it
    QString ArquivoZtx;    // the program's own template
    QString Recurso;       // the default shipped with the program
    QString ExemploOrl;    // the example written once for the user
    Camada CamadaDoEditor; // where the editor keeps the text
};
const tModeloDeTexto& ModeloResumoTecnico();
const tModeloDeTexto& ModeloCabecalho();
const tModeloDeTexto& ModeloRodape();

class TFormConfiguraRelatorioDados {
public:
    // Estado: the report's state of the program (not owned, outlives this): the configuration the grid publishes
    // its order to and the options the settings are read into. Programa: the program the form serves, numbered as
    // the programs' kinds (0 statistics, 1 database processor, 2 database generator).
    TFormConfiguraRelatorioDados(tEstadoDoRelatorio& Estado, uint8_t Programa);
    // The report's state the form edits.
    tEstadoDoRelatorio& Estado() const { return estado_; }
    // The program the form serves, and whether it is one of the database programs (no items, no templates).
    uint8_t Programa() const { return programa_; }
    bool ProgramaDeBancos() const { return programa_ == 1 || programa_ == 2; }
    ~TFormConfiguraRelatorioDados();
    TFormConfiguraRelatorioDados(const TFormConfiguraRelatorioDados&) = delete;
    TFormConfiguraRelatorioDados& operator=(const TFormConfiguraRelatorioDados&) = delete;

    using FabricaDeItens = std::function<std::unique_ptr<tItemLaudo>(int Tipo)>;

    // --- master list
    // Makes one item per kind of the master list that the program builds (kinds without a class are left out),
    // each included and kept under its default title; Passo runs once per item made. The model and
    // value-formation items are linked when both exist.
    void CriaItens(const FabricaDeItens& Fabrica, const std::function<void()>& Passo = {});
    tItemLaudo* LocalizaItem(int Tipo) const;
    const std::vector<std::unique_ptr<tItemLaudo>>& ListaDeItens() const { return itens_; }

    // --- the grid; row 0 is the title row, rows 1.. hold the items in report order
    std::vector<tLinhaGradeItens> Linhas;
    int RowCount() const { return int(Linhas.size()) + 1; }
    QString Celula(int Coluna, int Linha) const;
    tItemLaudo* ItemDaLinha(int Linha) const;
    int LinhaDoItem(const QString& Codigo) const; // 0 when no row holds it

    // The mode whose items the grid shows (2 until the main window picks one).
    tObjModalidadeEstatistica Modalidade;
    uint8_t Alteracoes = 0;
    bool GradeAlterada = false;
    int TotalSelecionados = 0, TabelasSelecionadas = 0, GraficosSelecionados = 0;
    int OutrosSelecionados() const { return TotalSelecionados - TabelasSelecionadas - GraficosSelecionados; }

    void MontaGridItens(uint8_t Modo, bool Grava, bool Recarrega);
    void AtualizaModalidade(uint8_t Modo);
    void GravaOrdemDosItens();
    void SincronizaInclusaoDosItens(std::vector<tLinhaListaDeItens>& Lista);
    void AplicaGradeAosItens();
    void AtualizaTituloDoItem(const tItemLaudo* Item);
    void ContaItensSelecionados();
    void RenumeraItens();

    // --- item commands on the grid (they change only the grid until the form is confirmed)
    bool Incluir(int Linha);
    bool Retirar(int Linha);
    void IncluirTodos(int LinhaAtual);
    void RetirarTodos(int LinhaAtual);
    void RestauraNome(int Linha);
    void DefineTituloNaGrade(int Linha, const QString& Texto);
    void OrdemPadrao();
    // A row dragged from one place to another (rows counted from 1).
    void MoveLinha(int De, int Para);
    void AplicaFiltros(bool SoIncluidos, bool SoNormatizados, const QString& Filtro);
    // The hint of a data cell; "" outside the data rows.
    QString DicaDaCelula(int Coluna, int Linha) const;

    // --- options and templates
    // Reads the options of the current mode into the report options, the page and the templates of the
    // configuration; the margins are tested against PaginaFisica (the printer's page, A4 when it gives none).
    void LeOpcoes(TConfiguracaoRelatorio& Cfg, const std::optional<QSize>& PaginaFisica);
    void GravaOpcoes(const TConfiguracaoRelatorio& Cfg);
    // Each template from its ".ztx" file, else the program's resource (writing the user's example once), else
    // the built-in text; the last two are written to the ".ztx" file, after a copy of a file there that could not
    // be read (never written over without one). Origens gets "arquivo", "recurso" or "padrao" per template, in the
    // order summary, header, footer.
    void CarregaModelosDeTexto(TConfiguracaoRelatorio& Cfg, QStringList* Origens = nullptr);

    // The section of the options for the grid's mode.
    QString SecaoDasOpcoes() const;
    // Folder of the templates, ending with "/", when set (tests and tools). Otherwise the program folder, or the
    // user's configuration folder where the user cannot write the program folder (an installation for every
    // user): the program writes its templates there and the template dialogs open there. Taken at each use, so
    // the form, which lives as long as the program, never keeps a folder that is gone.
    QString PastaDosModelos;
    QString CaminhoDoModelo(const QString& Nome) const;

    // Kept texts of the three editors, for a cancelled entry.
    QByteArray CabecalhoGuardado, RodapeGuardado, ResumoTecnicoGuardado;
    void GuardaTextos(const TConfiguracaoRelatorio& Cfg);
    void RestauraTextos(TConfiguracaoRelatorio& Cfg);
    // One of them: the summary (body), the header or the footer.
    void RestauraCamada(TConfiguracaoRelatorio& Cfg, Camada Layer);
    void DescartaTextosGuardados();

private:
    tEstadoDoRelatorio& estado_;
    const uint8_t programa_;
    std::vector<std::unique_ptr<tItemLaudo>> itens_;
    void preencheLinha(tLinhaGradeItens& L, tItemLaudo* Item);
    void publicaOrdem();
};

// The kind text of the cell hint.
QString DescricaoDoTipoDeItem(const tItemLaudo* Item);
QString SituacaoDeInclusaoDoItem(const tItemLaudo* Item);

// --- template files (any document, the layer of its editor)
// The file's text into the layer (emptied first), groups left open at its end closed there; false when the file is
// missing or unreadable, silently.
bool CarregaArquivoDeTexto(DocumentoRico& Editor, Camada Layer, const QString& Arquivo);
// The layer written to the file through a temporary file and a rename; on failure a warning and false.
bool GravaModeloDeTexto(const DocumentoRico& Editor, Camada Layer, const QString& Descricao, const QString& Arquivo);
// A user's template into the layer; false when the file is missing, a warning and false when unreadable.
bool LeArquivoDeModelo(DocumentoRico& Editor, Camada Layer, const QString& Arquivo, const QString& Descricao);
// The built-in texts used when neither the file nor the program's resource is there.
void EscreveResumoTecnicoPadrao(QTextDocument* Destino);
void EscreveCabecalhoPadrao(QTextDocument* Destino);
void EscreveRodapePadrao(QTextDocument* Destino);

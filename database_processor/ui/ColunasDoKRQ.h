#pragma once
// The processor window's grid columns and their look as a workflow of their own: which fields they show, their
// widths and alignments (kept across every rebuild by a snapshot and in the database's view settings file), the
// automatic widths, the grid's colours, fonts and zebra contrast, and the report's zoom kept beside them. The
// window owns it and answers it through IJanelaDasColunas; the window's command table runs its commands.
#include "database_processor/core/ComandosDoKRQ.h"
#include "database_processor/core/VisaoDoBanco.h"

#include <QColor>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QAction;
class QString;
class QWidget;
struct TConfiguracoesDoKRQ;
class TConjuntoDeDados;
class TEstrutBancoDeDados;
class TTabelaParadox;
class TVisaoDoKRQ;
struct TColunaDaGradeKRQ;
struct TControlesDoKRQ;

// What the columns ask of the window they belong to.
class IJanelaDasColunas {
public:
    virtual ~IJanelaDasColunas() = default;
    // What the grid shows changed: the report no longer matches it.
    virtual void RelatorioDesatualizado() = 0;
    virtual void AtualizaContadoresDeCampos() = 0;
    // The margins fitted again to a grid whose look changed.
    virtual void AjustaMargensDaPlanilha() = 0;
    // The grid's fonts and colours as the settings give them.
    virtual void LeAparenciaDaPlanilha() = 0;
};

class TColunasDoKRQ {
public:
    // JanelaNaTela: the window its dialogs belong to and whose screen limits an automatic width. Acoes: the
    // window's commands (the automatic-width and special-look ones are checked here), read when a command runs.
    // Colunas: every field's grid column in the order shown, hidden ones included, made again with each database.
    TColunasDoKRQ(IJanelaDasColunas& Janela, QWidget& JanelaNaTela, const TControlesDoKRQ& Controles,
                  const std::array<QAction*, NumeroDeComandosKRQ>& Acoes, TConfiguracoesDoKRQ& Configuracoes,
                  const std::unique_ptr<TEstrutBancoDeDados>& Estrutura, TTabelaParadox& Tabela,
                  TConjuntoDeDados& Dados, TVisaoDoKRQ& Visao, std::vector<TColunaDaGradeKRQ>& Colunas);

    // --- the view settings file beside the open database's table
    void GravaConfiguracaoDaVisao();
    void LeConfiguracaoDaVisao();

    // --- columns shown, their order, widths and alignments
    // The widths and alignments taken before a command rebuilds the columns, and put back after it.
    void GuardaLargurasDasColunas();
    void RestauraLargurasDasColunas();
    // The fields hidden by the dialog's choice hidden again (a search may have shown them).
    void OcultaCampos();
    // A column dragged from one place of the grid to another (display positions).
    void MoveColunaDaGrade(int de, int para);
    void ActSelecionaCamposVisiveisExecute();
    void ActOcultaCampoExecute();
    void ActMostraTodasColunasExecute();
    void AlinhaCampoAtual(uint8_t alinhamento);
    void ActlarguraColunaExecute();
    // The grid's selected column fitted to its contents.
    void AjustaLarguraDaColunaSelecionada();
    void DefineLargurasAutomaticas(bool automaticas);

    // --- colours, fonts and contrast
    void AplicaAparenciaDaPlanilha();
    void ActUsarFontesNaPlanilhaExecute();
    void ActConfiguraLayOutExecute();
    // The contrast the settings were read with, before any database is open.
    void AdotaContrasteDasConfiguracoes();
    void DefineContraste(int contraste);
    int Contraste() const { return contraste_; }
    // Whether the snapshot is putting widths back (a width it puts back is no change of the user's).
    bool Restaurando() const { return instantaneo_.Restaurando(); }
    const TInstantaneoDasColunas& Instantaneo() const { return instantaneo_; }

private:
    QAction* acao(tComandoKRQ c) const { return acoes_[size_t(c)]; }
    QString ArquivoDaVisao() const;
    // The grid's columns built again from the fields' visible flags.
    void RefazColunasDaGrade();
    // minimo -1: the width the column's title and contents need.
    void AjustaLarguraDaColuna(int coluna, int minimo, bool instantaneo);
    void AjustaLargurasDasColunas();

    IJanelaDasColunas& janela_;
    QWidget& janelaNaTela_;
    const TControlesDoKRQ& c_;
    const std::array<QAction*, NumeroDeComandosKRQ>& acoes_;
    TConfiguracoesDoKRQ& configuracoes_;
    const std::unique_ptr<TEstrutBancoDeDados>& estrutura_;
    TTabelaParadox& tabela_;
    TConjuntoDeDados& dados_;
    TVisaoDoKRQ& visao_;
    std::vector<TColunaDaGradeKRQ>& colunas_;
    int contraste_ = 100;
    int zoom_ = 100; // the report page's zoom, kept in the view settings
    TInstantaneoDasColunas instantaneo_;
    // The grid's own colours while it shows the record sheets' look, to go back to.
    QColor corDaGradeNormal_, corDeFundoNormal_;
    bool coresNormaisGuardadas_ = false;
};

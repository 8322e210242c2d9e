#pragma once
// The statistics program's working state: the regression system and the model search of the open spreadsheet
// (owned, made by CriaSistemaEPesquisa on the caller's view of the grid), the criteria table in force and the model
// chosen last, the report's configuration, options, editable flag and error count, the histogram's normal curve,
// the open file's name and notes, the mode letter and whether the property's data are asked for. The program's
// context owns the one instance and hands it down; a test makes its own.
// It is defined here, in report_items/core, because this is the lowest layer that reads all of it (the report
// items read the system, the search, the criteria, the options and the configuration's summary while they write)
// and the layers only look down: the regression layer sees its own part (tEstadoDaRegressao) and the database
// processor, which has no regression, shares the report's part (tEstadoDoRelatorio).
#include "regression/core/EstadoDaRegressao.h"
#include "regression/core/InterfacesDaPesquisa.h"
#include "report_items/core/EstadoDoRelatorio.h"

#include <QString>
#include <cstdint>
#include <memory>

class TGradeSistema;
class TGridOrvanDados;
class TPesquisa;
class TSistema;
class tObjModalidadeEstatistica;
struct tAvaliando;

// The search's roads to the user: its messages and its progress window.
struct tUsuarioDaPesquisa {
    FuncaoMensagemDaPesquisa Mensagem;
    FabricaDeJanelaDaPesquisa CriaJanelaDeProgresso;
};

// The normal curve of the residuals' histogram, in class units: the histogram item sets it while it lays itself
// out and draws it.
struct tCurvaNormalHistograma {
    long double Media = 0, Variancia = 0, Fator = 0;
};

// A name that holds a non-breaking space belongs to a sheet not saved yet.
inline const QChar EspacoDeNomeNaoGravado = QChar(0xA0);
// The name of a sheet never saved: "Planilha" + non-breaking space + ".Qv3".
QString NomeDePlanilhaNova();

struct tEstadoDoOrvan : tEstadoDaRegressao, tEstadoDoRelatorio {
    tEstadoDoOrvan();
    ~tEstadoDoOrvan();
    tEstadoDoOrvan(const tEstadoDoOrvan&) = delete;
    tEstadoDoOrvan& operator=(const tEstadoDoOrvan&) = delete;

    // ---- the open file
    // Its full name; a sheet never saved is named NomeDePlanilhaNova().
    QString NomeDoArquivoAtual = NomeDePlanilhaNova();
    // Its notes (at most TamanhoMaximoDasNotas characters): typed in the save dialog's comment pane, stored as the
    // file's notes record.
    QString NotasDoArquivo;

    // ---- the statistical mode
    // The letter of the mode applied to the window, "I" inferential or "D" descriptive: the suffix of the mode's
    // sections in the report settings file.
    QString LetraDaModalidade = QStringLiteral("I");
    // Ask for the property under appraisal's data whenever a value is estimated (section "OrvanVIZI", "PdOA").
    bool PedirDadosDoAvaliando = true;

    // ---- the report being written
    // Errors recorded during the current write.
    int NumeroDeErros = 0;
    tCurvaNormalHistograma CurvaNormalDoHistograma;

    // ---- the regression system and the model search of the open spreadsheet
    // None until they are made.
    TSistema* Sistema() const { return sistema_; }
    TPesquisa* Pesquisa() const { return pesquisa_; }
    // Frees the previous pair and makes a new one on the grid. Grade, the grid as the system sees it, stays its
    // maker's (the main window's shows the cell a question is about) and must outlive the pair, as must Dados. The
    // new search starts empty. Modalidade: the program's mode object, which both read and the search switches.
    // ComUsuario: the system asks its questions through the program's services. The system reads the
    // characteristics of Avaliando, which must outlive the pair. The search speaks to the user through Usuario.
    void CriaSistemaEPesquisa(TGridOrvanDados& Dados, TGradeSistema& Grade, tObjModalidadeEstatistica* Modalidade,
                              bool ComUsuario, const tAvaliando& Avaliando, tUsuarioDaPesquisa Usuario);
    void LiberaSistemaEPesquisa();
    // A system, and a search on it, made elsewhere over a sample of their own (a test's, a tool's), not owned: they
    // are read as the pair made here would be. Frees that pair.
    void UsaSistemaEPesquisa(TSistema* Sistema, TPesquisa* Pesquisa = nullptr);

private:
    struct tPar;
    std::unique_ptr<tPar> par_;
    TSistema* sistema_ = nullptr;
    TPesquisa* pesquisa_ = nullptr;
};

#pragma once
// The project file's workflow without a window: the save of the sheet with its reports (the question about large
// reports, the previous version kept, the retries with the system's reason) over the disk the main window is given.
#include "spreadsheet/core/TLeituraGravacaoDados.h"

#include <QString>
#include <functional>

// What the project file's workflow asks of the disk and of the window that shows the project. The main window's own
// reads and writes the native file; a test gives one that records what was asked or fails with a reason.
class IArquivoDoProjeto {
public:
    virtual ~IArquivoDoProjeto() = default;
    // Opens Nome as the project: 1 when it opened, else the window's other results of an opening.
    virtual int Abre(const QString& Nome) = 0;
    // The save command of the current project, with its questions.
    virtual void Grava() = 0;
    // Writes the sheet with Laudos into Nome; false with Motivo (the system's reason, when known) on failure.
    virtual bool Escreve(const QString& Nome, const TListaDeLaudos& Laudos, int LaudoAtivo, QString& Motivo) = 0;
    // Pages of the report of tab Aba (1 for the first report).
    virtual int Paginas(int Aba) = 0;
};

// The answer to the question about large reports.
enum class tLaudosNaGravacao {
    Todos,
    SoAPlanilha,
    Cancelar
};

enum class tResultadoDaGravacao {
    Gravado,
    Cancelado,
    Falhou
};

struct tPedidoDeGravacao {
    QString Nome;
    // Every report tab's report, in tab order.
    TListaDeLaudos Laudos;
    // The tab of the current report; 0 for none.
    int LaudoAtivo = 0;
    // A fresh temporary name; only its name part is used.
    QString Temporario;
    bool FazerBackup = true;
    bool CopiaDeRecuperacao = false;
    // The question about large reports, asked only when there is one (TextoDosLaudosGrandes): N reports, K of
    // them over 100 pages.
    std::function<tLaudosNaGravacao(const QString& Texto, int N, int K)> PerguntaLaudos;
    // After a failure, with the question's text: true to try again.
    std::function<bool(const QString& Texto)> TentarNovamente;
    // Asked first, when given: the sheet's cells the file cannot hold as they are (qualitative cells whose text is no
    // option of their table) are told and dealt with; false stops the save as the user's cancel.
    std::function<bool()> ConfirmaCelulasSemOpcao;
};

// Nome with its extension replaced by Extensao (with its dot), the folder kept as written.
QString ComOutraExtensao(const QString& Nome, const QString& Extensao);

// The text of the question about large reports for N report tabs of which K have more than 100 pages; empty
// when no question is asked.
QString TextoDosLaudosGrandes(int N, int K);

class TArquivoDoProjeto {
public:
    // Saves the project through Disco: the reports go with the sheet unless the question about large reports
    // says otherwise; a failed write asks whether to try again, with the reason.
    tResultadoDaGravacao Grava(IArquivoDoProjeto& Disco, const tPedidoDeGravacao& Pedido);
    // Whether the last save stopped at the question about large reports (the caller then shows no error).
    bool GravacaoCancelada() const { return gravacaoCancelada_; }

    // The file the project was read from when it came cut short: what it still holds beyond the sheet (its
    // reports and search, lost to the reader) would go for good with a save over it, so that save asks first.
    // Empty when the file read was whole.
    void DefineArquivoIncompleto(const QString& Nome) { arquivoIncompleto_ = Nome; }
    bool ArquivoIncompleto(const QString& Nome) const;

private:
    bool gravacaoCancelada_ = false;
    QString arquivoIncompleto_;
};

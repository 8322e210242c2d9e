#pragma once
// The holder of a program's file dialogs: the open and the save dialog with their comment pane, prepared here for
// each purpose (read a spreadsheet, import or export text, save under a new name, save a report document), with the
// folders last used kept in the configuration file and a preview of the selected file. The program's context holds
// it (TJanelasDoRelatorio), with what saving asks of its main window.
#include <QObject>
#include <QString>
#include <functional>

class EditorRico;
class QWidget;
class TDialogAbrirArquivo;
class TDialogSalvarArquivo;

// The most characters of a sheet's notes, which the save dialog's comment pane edits and the native writer stores
// as the file's notes record.
constexpr int TamanhoMaximoDasNotas = 255;

// The answers of ConfirmaSobrescreverArquivo.
enum : int {
    soEscreverPorCima = 6,
    soOutroNome = 4,
    soCancelar = 2,
};

class TFArquivos : public QObject {
    Q_OBJECT
public:
    explicit TFArquivos(QWidget* Dono = nullptr);
    ~TFArquivos() override;

    TDialogAbrirArquivo* DlgAbrirArquivo = nullptr;
    TDialogSalvarArquivo* DlgSalvarArquivo = nullptr;

    // What saving under a new name asks of the main window: write the sheet into the file (true when written)
    // and make the file the current one.
    std::function<bool(const QString& Nome)> GravaArquivo;
    std::function<void(const QString& Nome)> DefineArquivoAtual;
    // True when the last GravaArquivo ended because the user gave up, not because writing failed.
    std::function<bool()> GravacaoCancelada;
    // A name typed with ".TXT" or ".CSV" asks for the sample as delimited text instead (true when written; the
    // main window tells the user either way).
    std::function<bool(const QString& Nome)> ExportaAmostra;

    void GuardaPastaLer(const QString& Pasta);
    void GuardaPastaGravar(const QString& Pasta);
    // Finalidade 2: the save dialog prepared for a report document.
    void ConfiguraDialogoGravar(int Finalidade);
    // Runs the document dialog prepared by ConfiguraDialogoGravar(2); Nome in: the proposed name, out: the chosen.
    bool ExecutaDialogoGravar(QString& Nome);

    // Runs a dialog through the program's one modal entry point; true when the user chose a file. The comment
    // is emptied first, as at every run, unless Comentario gives the text to start from.
    bool Executa(TDialogAbrirArquivo& Dialogo, const QString* Comentario = nullptr);
    // The chosen file of the last run.
    static QString ArquivoEscolhido(const TDialogAbrirArquivo& Dialogo);

    // The filter table as a dialog takes it, and the Windows-style filter text it stands for (description +
    // "  (" + mask + ")" + "|" + mask + "|" per entry).
    static QStringList FiltrosDoDialogo(const QString& FiltroWindows);
    static QString FiltroWindows(bool Planilhas);

    // What a dialog does when the selected file changes (one at a time), and none.
    void AoSelecionar(TDialogAbrirArquivo* Dialogo, std::function<void(const QString& Nome)> Acao);
    void SemEventos();

private:
    friend void SelecionaArquivoParaImportar(TFArquivos& Arquivos, QString& Nome);
    QWidget* dono_;
    QMetaObject::Connection selecao_;
    // The text filter entry the user chose last: the next import proposes its extension.
    int ultimoFiltroDeTexto_ = 0;
};

// The question before a file is written over: 6 write over it, 4 choose another name, 2 cancel.
int ConfirmaSobrescreverArquivo(const QString& Nome, const QString& OQue);

// Each runs a dialog of Arquivos and gives the chosen name, or an empty one when the user cancelled.
void SelecionaPlanilhaParaLer(TFArquivos& Arquivos, QString& Nome);
void SelecionaArquivoParaImportar(TFArquivos& Arquivos, QString& Nome);
void SelecionaArquivoParaExportar(TFArquivos& Arquivos, const QString& Sugerido, const QString& OQue, QString& Nome);

// Saves the spreadsheet under a name the user chooses, always with the extension ".Qv3". Notas: the sheet's notes,
// shown in the dialog and taken from it when the sheet is saved.
bool GravaPlanilhaComo(TFArquivos& Arquivos, const QString& Nome, QString& Notas);
// The name offered for saving a sheet: a sheet never saved carries a non-breaking space before its extension as
// its mark ("dados" + U+00A0 + ".Qv3"); the mark is dropped ("dados.Qv3") and any other such space becomes a blank.
QString NomeSugeridoParaGravar(const QString& Nome);
// Saves a rich-text document under a name the user chooses: plain lines for ".TXT", the document otherwise.
// Extensao (when not empty) is forced on the chosen name.
bool GravaDocumento(TFArquivos& Arquivos, const QString& Nome, const QString& Titulo, const QString& Filtro,
                    const QString& OQue, EditorRico* Editor, const QString& Extensao);

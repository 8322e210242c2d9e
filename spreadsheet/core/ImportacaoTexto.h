#pragma once
// Text and CSV files brought into the sample grid: the lines split into columns at fixed character positions or
// at a separator, an optional header with the names, leading lines skipped, blank lines kept or not, blanks
// trimmed; every field arrives as text. The wizard's window drives this; the probe and the tests call it alone.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

class TGridOrvanDados;

// Results of an import, as the main window reads them.
enum tResultadoImportacao : int {
    riCancelada = 2,
    riInterrompida = 3,
    riOutroArquivo = 4,
    riConcluida = 6,
    riFalhou = 7,
};

struct tColunaImportacao {
    int Inicio = 1; // character index in the line, from 1
    int Largura = 0;
    uint8_t Reservado = 0;
    bool operator==(const tColunaImportacao&) const = default;
};
using tLayoutImportacao = QList<tColunaImportacao>;

// How the bytes of a file are read as text. Files come from spreadsheets and listings in Windows-1252 or in
// UTF-8, with or without a byte-order mark.
enum class tCodificacaoTexto {
    Windows1252,
    Utf8,
    Utf8ComBOM
};
// UTF-8 when the sample has a byte-order mark or is valid UTF-8 with at least one character beyond ASCII (a
// sequence cut at the sample's end counts as valid); Windows-1252 otherwise, which can hold any byte.
tCodificacaoTexto DetectaCodificacao(const QByteArray& Amostra);

// Reads a text file line by line in any line ending (CR LF, LF or CR), each line whole whatever its length,
// counting the bytes read as the wizard's progress does (line length + 2). The encoding is that of the first
// bytes beyond ASCII, wherever in the file they come.
class TLeitorDeTexto {
public:
    enum class tAbertura {
        Aberto,
        NaoAbriu,
        Vazio,
        Binario
    };
    tAbertura Abre(const QString& Arquivo);
    bool LeLinha(QString& Linha); // false at the end or on an I/O error
    bool Erro() const { return FErro; }
    int64_t BytesLidos() const { return FBytesLidos; }
    int64_t Tamanho() const { return FTamanho; }
    tCodificacaoTexto Codificacao() const { return FCodificacao; }

private:
    QFile FArquivo;
    QByteArray FBuffer;
    qsizetype FPosicao = 0;
    bool FFim = false;
    bool FErro = false;
    int64_t FBytesLidos = 0;
    int64_t FTamanho = 0;
    tCodificacaoTexto FCodificacao = tCodificacaoTexto::Windows1252;
    bool FCodificacaoDecidida = false;
    bool enche();
};

struct tOpcoesImportacao {
    bool Delimitada = true;
    QChar Separador = QLatin1Char('\t');
    // The run-of-blanks choice: a run of blanks between two fields counts as one separator.
    bool SequenciaDeEspacos = false;
    bool Cabecalho = true;
    bool IgnorarPrimeiras = false;
    int LinhasAIgnorar = 0;
    bool ImportarLinhasEmBranco = true;
    bool EliminarEspacosDir = false; // alone: trailing blanks removed
    bool EliminarEspacosEsq = false; // alone: leading blanks removed
    // Fixed width: the first character of each column after the first (character columns from 1).
    QList<int> InicioDasColunas;
};

// The fields of a line cut at every separator: n separators give n + 1 fields. Only the first Maximo are laid out;
// Alem, when given, gets how many fields come after them.
tLayoutImportacao LayoutDelimitado(const QString& Linha, QChar Separador, bool SequenciaDeEspacos = false,
                                   qsizetype Maximo = std::numeric_limits<qsizetype>::max(), qsizetype* Alem = nullptr);
// Columns from the starts of the fixed-width layout: column 1 always, then each start, sorted without repeats;
// the last column runs to the end of the line.
tLayoutImportacao LayoutFixo(const QList<int>& Inicios);
// The start of each column from ruler marks at the given positions, for a character width in ruler units.
QList<int> IniciosDasMarcas(const QList<long double>& Posicoes, long double LarguraDoCaractere);
// The fields of a line under a layout, the first Maximo of them. Those beyond are not cut out: Alem, when given,
// gets true at k for field Maximo + k when it holds more than blanks (grown as needed, never cleared).
QStringList CamposDaLinha(const QString& Linha, const tOpcoesImportacao& Opcoes, const tLayoutImportacao& Layout,
                          qsizetype Maximo = std::numeric_limits<qsizetype>::max(), std::vector<bool>* Alem = nullptr);
// Trimming as the two options ask; a field of blanks always comes out empty.
QString AparaCampo(const QString& Campo, const tOpcoesImportacao& Opcoes);
// Each column keeps the larger width of the two layouts; the longer layout gives the columns beyond.
tLayoutImportacao AlargaLayout(const tLayoutImportacao& Atual, const tLayoutImportacao& Linha);

// The first lines shown by the wizard.
inline constexpr int LinhasDaPrevia = 300;
// The characters of a line the preview shows: as far as the ruler reaches, so every mark can be placed on them.
inline constexpr int CaracteresDaPrevia = 100000;
extern const QString TextoLeituraInterrompida;

struct tPrevia {
    // Each as far as the preview shows it: the columns the sheet can hold and the characters the ruler reaches.
    QStringList Linhas;
    tLayoutImportacao Layout; // delimited: the widest layout seen
    // Delimited: the most fields a header or data line has beyond the columns the sheet can hold. They are only
    // counted: a line of millions of fields laid out and padded would cost gigabytes.
    qsizetype ColunasAlem = 0;
    int LinhasIgnoradas = 0;
    bool TemCabecalho = false;
    bool Interrompida = false;
};

// A message for the user and the result it leads to.
struct tFalhaImportacao {
    QString Mensagem;
};

// Reads the preview: at most 300 lines, then the interruption line. Gives the failure message when the file
// cannot be opened, is empty or is not text.
std::optional<tFalhaImportacao> LePrevia(const QString& Arquivo, const tOpcoesImportacao& Opcoes, tPrevia& Previa);
// A preview line of the delimited layout padded with non-breaking spaces so that its columns line up, as far as
// the preview shows a line.
QString LinhaAlinhada(const QString& Linha, const tOpcoesImportacao& Opcoes, const tLayoutImportacao& Layout);

// Progress of the import: bytes read, records read; answers false to stop.
using tProgressoImportacao = std::function<bool(int64_t Bytes, int64_t Total, int Registros)>;

struct tRelatorioImportacao {
    int Resultado = riFalhou;
    int Registros = 0;
    int Colunas = 0;
    // Columns of the file beyond the sheet's limit that held a name or a value: not imported. The import then ends
    // as an interrupted one does, with part of the data left out.
    int ColunasDeixadas = 0;
    bool Interrompida = false; // by the user
    QString Mensagem;          // the failure to show, when the file was not read; what was left out, when something was
};

// Fills the grid from the file. Delimited: the layout is the widest of the lines read, grown while importing
// when a later line has more fields; fixed width: the columns of the starts.
tRelatorioImportacao ImportaTexto(const QString& Arquivo, const tOpcoesImportacao& Opcoes, TGridOrvanDados& Grade,
                                  const tProgressoImportacao& Progresso = {});

// The notice of the columns left out: the sheet's limit and how many of the file's columns beyond it were not read.
QString MensagemColunasDeixadas(int Deixadas);
QString MensagemArquivoNaoAbriu(const QString& Arquivo);
QString MensagemArquivoVazio(const QString& Arquivo);
QString MensagemArquivoNaoTexto(const QString& Arquivo);

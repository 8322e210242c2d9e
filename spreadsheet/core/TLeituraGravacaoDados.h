#pragma once
// Base of every spreadsheet file reader and writer: the typed primitives with which the record formats are
// read and written field by field, the format detection and the I/O error reports.
#include "base/core/Servicos.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QFile;
class QSaveFile;
class QTextDocument;
class TGridOrvanDados;
struct tAvaliando;
class tObjModalidadeEstatistica;

// ---------------------------------------------------------------------------------------------------------------
// Real48: 6-byte real (byte 0 exponent biased by 129, 0 meaning zero; bytes 1-5 a 39-bit fraction with a hidden
// leading 1, the top bit of byte 5 the sign).

long double Real48ParaExtended(const uint8_t* bytes);
// Rounds to the nearest Real48 (halves to even). Magnitudes below the smallest Real48 become 0; false (bytes
// untouched) when the value is not finite or too large for the format.
bool ExtendedParaReal48(long double valor, uint8_t* bytes);
// Largest magnitude a Real48 holds.
long double MaiorReal48();

// Dates in files: an 8-byte double holding the day count plus this offset (0 stays 0).
constexpr double DeslocamentoDeDatas = 693594.0;

// ---------------------------------------------------------------------------------------------------------------
// The 6-byte key that masks the header and the passwords of the native file and marks its trailer and the search
// block. It is a setting of the program: files written under another key are not current-format files.
using TChaveDoArquivo = std::array<uint8_t, 6>;
extern const TChaveDoArquivo ChavePadraoDoArquivo;
const TChaveDoArquivo& ChaveDoArquivo();
void DefineChaveDoArquivo(const TChaveDoArquivo& chave);
// The key back to the program's own, as when the program starts.
void ReiniciaLeituraGravacaoDados();
// Masks or unmasks (the same operation) the characters of a text: byte i xor key byte (i mod 6).
void MascaraTexto(QByteArray& bytes);

// The 30 header bytes of the native file, plain.
QByteArray CabecalhoNativo();
// The 18 signature bytes of the older record file, found at offset 18.
QByteArray AssinaturaDoArquivoAntigo();

// Texts on disk are Windows-1252.
QByteArray TextoParaArquivo(const QString& texto);
QString TextoDoArquivo(const QByteArray& bytes);

// ---------------------------------------------------------------------------------------------------------------
// Format codes of IdentificaFormatoDoArquivo.
enum : int {
    fmtOrvanAtual = 0,
    fmtOrvanAtualComSenha = 1,
    fmtOrvan32 = 2,
    fmtOrvan3 = 3,
    fmtOrvan2 = 4,
    fmtTexto = 5,
    fmtCSV = 8,
    fmtDesconhecido = 9,
    fmtIlegivel = 10,
    fmtInexistente = 11,
};

int IdentificaFormatoDoArquivo(const QString& nomeDoArquivo);

// Text shown for an I/O error code; empty for codes without text (such as 10000).
QString TextoDoErroES(int codigo);

// I/O codes this layer raises itself.
enum : int {
    erroLeitura = 100, // the file ends before the record does
    erroGravacao = 101,
    erroNaoAberto = 103,
    erroFormatoNumerico = 106,
    erroEstrutura = 155,   // a length, count or offset that does not fit the file
    erroLocalizacao = 156, // a position outside the file
    erroCompactacao = 154, // a compressed block that does not decompress
    erroFormatoArquivo = 10000,
};

// ---------------------------------------------------------------------------------------------------------------
// What the file layer hands to the program around it, through the services (base/core/Servicos.h).

// A rich-text editor as the file sees it: its document as our rich-text stream and its page settings
// (right, left, top, bottom margins, header and footer distances).
class TEditorDoArquivo {
public:
    virtual ~TEditorDoArquivo() = default;
    virtual QByteArray SalvaDocumento() = 0; // empty for an empty document
    virtual void CarregaDocumento(const QByteArray& fluxo) = 0;
    // Why the last CarregaDocumento left the editor empty, in words for the user; "" when it read the stream.
    virtual QString ErroDeLeitura() const { return {}; }
    virtual void Limpa() = 0;
    virtual QString TextoPlano() = 0;
    virtual std::array<int32_t, 6> Pagina() = 0;
    virtual void DefinePagina(const std::array<int32_t, 6>& valores) = 0;
};

// A report window: its document and its two flags (matches the current data; locked against changes).
class TLaudoDoArquivo {
public:
    virtual ~TLaudoDoArquivo() = default;
    virtual TEditorDoArquivo* Editor() = 0;
    virtual uint8_t Atualizado() = 0;
    virtual uint8_t Travado() = 0;
    virtual void DefineSinais(uint8_t atualizado, uint8_t travado) = 0;
    virtual void DefineNome(const QString& nome) = 0;
    // Points the click and double-click events of every image of the document at the window.
    virtual void LigaEventosDasImagens() = 0;
};

// The main window's list of tabs: entries without a report are other tabs.
struct TEntradaDeLaudo {
    QString nome;
    TLaudoDoArquivo* laudo = nullptr;
};
using TListaDeLaudos = QList<TEntradaDeLaudo>;

struct TOpcaoDoArquivo {
    QString texto;
    long double valor = 0.0L;
};

// The program's statistical mode (0 inferential, 1 factors, 2 not given), through its mode object. A program
// without one (the database programs) reads 2, and a mode it sets is not kept.
int ModalidadeDoPrograma(const tObjModalidadeEstatistica* Modalidade);
void DefineModalidadeDoPrograma(tObjModalidadeEstatistica* Modalidade, int modalidade);

// ---------------------------------------------------------------------------------------------------------------

class TLeituraGravacaoDados {
public:
    TLeituraGravacaoDados();
    virtual ~TLeituraGravacaoDados();
    TLeituraGravacaoDados(const TLeituraGravacaoDados&) = delete;
    TLeituraGravacaoDados& operator=(const TLeituraGravacaoDados&) = delete;

    // The property under appraisal is read into, and written from, the program's own (avaliando): a format that
    // keeps none leaves it as it was.
    virtual bool LeArquivo(const QString& nomeDoArquivo, TGridOrvanDados* grade, int& laudoAtivo,
                           TListaDeLaudos* laudos, QString& notas, TEditorDoArquivo* resumoTecnico,
                           TEditorDoArquivo* rodape, TEditorDoArquivo* cabecalho, uint8_t* blocoDaPesquisa,
                           tAvaliando& avaliando);
    virtual bool GravaArquivo(const QString& nomeDoArquivo, TGridOrvanDados* grade, int laudoAtivo,
                              const TListaDeLaudos* laudos, const QString& notas, TEditorDoArquivo* resumoTecnico,
                              TEditorDoArquivo* rodape, TEditorDoArquivo* cabecalho, const uint8_t* blocoDaPesquisa,
                              const tAvaliando& avaliando);
    virtual bool ArquivoValido(const QString& nomeDoArquivo);
    virtual QString DescricaoDoArquivo(const QString& nomeDoArquivo);
    virtual QString LeResumoTecnico(const QString& nomeDoArquivo);
    virtual void ReportaErro(int codigo, int operacao);

    int ErroES() const { return FErroES; }
    QString NomeDoArquivo() const { return FNomeDoArquivo; }
    bool Silencioso() const { return FSilencioso; }
    void DefineSilencioso(bool silencioso) { FSilencioso = silencioso; }
    // The program's mode object: a file written records its mode, a file read sets it (none: see
    // ModalidadeDoPrograma).
    tObjModalidadeEstatistica* ObjetoDaModalidade() const { return FModalidade; }
    void DefineObjetoDaModalidade(tObjModalidadeEstatistica* Modalidade) { FModalidade = Modalidade; }

    // File operations. Writing goes to a temporary file that only a successful close puts in place of the
    // target, so a failed save leaves the previous file intact.
    bool CriaArquivo(const QString& nomeDoArquivo);
    bool AbreArquivo(const QString& nomeDoArquivo, int modoDeCompartilhamento = 0);
    // True when closing failed.
    bool FechaArquivo();
    // Drops a file being written: the target keeps what it had.
    void AbandonaGravacao();
    bool ArquivoAberto() const;

    qint64 TamanhoDoArquivo() const { return FTamanho; }
    qint64 Posicao() const { return FPosicao; }
    qint64 Restante() const { return FTamanho - FPosicao; }
    bool Posiciona(qint64 posicao);

    // Typed reads: true when no I/O error is pending.
    bool LeBytes(void* destino, qint64 quantidade);
    bool LeReal48(long double& valor);
    bool LeSmallInt(int16_t& valor);
    bool LeWord(uint16_t& valor);
    bool LeInteiro(int32_t& valor);
    bool LeByte(uint8_t& valor);
    // Short string: an unreadable length byte gives an empty string without a report.
    bool LeString(QString& texto);
    bool LeStringBytes(QByteArray& bytes);
    bool LeData(double& data);
    bool LeCabecalho(QByteArray& cabecalho);
    bool LeAssinaturaAntiga(QByteArray& assinatura);

    // Typed writes: false on failure (reported).
    bool GravaBytes(const void* origem, qint64 quantidade);
    bool GravaReal48(long double valor);
    bool GravaSmallInt(int16_t valor);
    bool GravaWord(uint16_t valor);
    bool GravaInteiro(int32_t valor);
    bool GravaByte(uint8_t valor);
    bool GravaString(const QString& texto);
    bool GravaStringBytes(const QByteArray& bytes);
    bool GravaData(double data);

protected:
    // Moves the progress bar by the bytes read.
    virtual void AvancaProgresso(qint64 bytes);
    void MostraErroDeArquivo(int codigo);

    int FErroES = 0;
    QString FNomeDoArquivo;
    bool FSilencioso = false;
    tObjModalidadeEstatistica* FModalidade = nullptr;

    std::unique_ptr<QFile> FLeitura;
    std::unique_ptr<QSaveFile> FGravacao;
    qint64 FTamanho = 0;
    qint64 FPosicao = 0;
    qint64 FProgresso = 0;
    qint64 FProgressoMostrado = -1;
};

// Opens a spreadsheet file into the sample grid through the reader of its format.
// Modalidade: the program's mode object, which the file's mode is set on (see ModalidadeDoPrograma).
// Incompleto, when given, says whether the file was read cut short after its sheet (the user was told).
bool LeArquivoDeDados(TGridOrvanDados* grade, uint8_t* blocoDaPesquisa, const QString& nomeDoArquivo, int& laudoAtivo,
                      TListaDeLaudos* laudos, TEditorDoArquivo* resumoTecnico, TEditorDoArquivo* rodape,
                      TEditorDoArquivo* cabecalho, QString& notas, tAvaliando& avaliando,
                      tObjModalidadeEstatistica* Modalidade, bool* Incompleto = nullptr);

// Describes a file in the small rich-text box of the open, save and start dialogs.
void PreVisualizaArquivo(const QString& nomeDoArquivo, QTextDocument* caixa);

/*
 * Turns program values into the little-endian bytes of the spreadsheet files and back, recognizes
 * a file's format, and carries one open file through typed reads or writes. AbreArquivo or
 * CriaArquivo comes first; the typed reads then go through LeBytes and the typed writes through
 * GravaBytes, which check the state and advance FPosicao. An error code in FErroES makes later
 * reads, writes and seeks fail until a file is opened again, so a caller may test once after
 * several calls. FechaArquivo uses the same code to decide whether the written file replaces its
 * target. Masking and format detection share one key for the whole process.
 */
#include "spreadsheet/core/TLeituraGravacaoDados.h"

#include "base/core/QvBase.h"
#include "platform/texto/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cmath>
#include <cstring>

// ---------------------------------------------------------------------------------------------------------------
// Real48

long double Real48ParaExtended(const uint8_t* b) {
    // A zero exponent byte means zero whatever the other five bytes hold.
    if (b[0] == 0) return 0.0L;
    uint64_t fracao = uint64_t(b[1]) | uint64_t(b[2]) << 8 | uint64_t(b[3]) << 16 | uint64_t(b[4]) << 24 |
                      uint64_t(b[5] & 0x7F) << 32;
    long double mantissa = (long double)((uint64_t(1) << 39) | fracao);
    // The mantissa is an integer with the hidden 1 at bit 39, hence the extra 39 taken from the
    // exponent. Example: exponent 130 and byte 5 = 0x20 give (2^39 + 2^37) * 2^(130 - 129 - 39) =
    // 2.5.
    long double valor = std::ldexp(mantissa, int(b[0]) - 129 - 39);
    return (b[5] & 0x80) ? -valor : valor;
}

long double MaiorReal48() {
    // The highest exponent with every fraction bit set and the sign bit clear, a little under
    // 2^127.
    const uint8_t maior[6] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F};
    return Real48ParaExtended(maior);
}

bool ExtendedParaReal48(long double valor, uint8_t* b) {
    if (!std::isfinite(valor)) return false;
    // Negative zero also passes here and loses its sign.
    if (valor == 0.0L) {
        std::memset(b, 0, 6);
        return true;
    }
    const bool negativo = std::signbit(valor);
    int expoente = 0;
    long double m = std::frexp(std::fabs(valor), &expoente); // 0.5 <= m < 1
    // 40 significant bits, rounded to nearest with halves to even (the default rounding of rint).
    long double inteiro = std::rint(std::ldexp(m, 40));
    uint64_t mantissa = uint64_t(inteiro);
    // frexp gives a mantissa from 0.5 up to 1, half of the format's 1.x form, so the bias is 128
    // here and not 129: 2.5 is 0.625 * 2^2 and gets exponent 130.
    int e = expoente + 128;
    // Rounding can carry into a 41st bit. For 1 - 2^-41 the mantissa becomes 2^40; halving it and
    // raising the exponent from 128 to 129 gives exactly 1.
    if (mantissa == (uint64_t(1) << 40)) {
        mantissa >>= 1;
        ++e;
    }
    // Tested after the carry, which can itself push the exponent from 255 to 256.
    if (e > 255) return false;
    if (e < 1) {
        std::memset(b, 0, 6);
        return true;
    }
    // Drops the leading 1, which the format implies, and so frees the top bit of byte 5 for the
    // sign.
    uint64_t fracao = mantissa & ((uint64_t(1) << 39) - 1);
    b[0] = uint8_t(e);
    b[1] = uint8_t(fracao);
    b[2] = uint8_t(fracao >> 8);
    b[3] = uint8_t(fracao >> 16);
    b[4] = uint8_t(fracao >> 24);
    b[5] = uint8_t((fracao >> 32) & 0x7F) | (negativo ? 0x80 : 0);
    return true;
}

// ---------------------------------------------------------------------------------------------------------------
// Key, header, signature

const TChaveDoArquivo ChavePadraoDoArquivo = {0xA7, 0x3C, 0x5E, 0xD1, 0x68, 0x92};

namespace {
// A single key serves every reader and writer; changing it between writing a file and reading it
// back makes its header and trailer unrecognizable.
TChaveDoArquivo& chaveAtual() {
    static TChaveDoArquivo chave = ChavePadraoDoArquivo;
    return chave;
}
} // namespace

const TChaveDoArquivo& ChaveDoArquivo() { return chaveAtual(); }
void DefineChaveDoArquivo(const TChaveDoArquivo& chave) { chaveAtual() = chave; }
void ReiniciaLeituraGravacaoDados() { chaveAtual() = ChavePadraoDoArquivo; }

// The key starts again at byte 0 on each call, so a text must be unmasked over the same span it
// was masked in, not in pieces cut elsewhere.
void MascaraTexto(QByteArray& bytes) {
    const TChaveDoArquivo& chave = chaveAtual();
    char* p = bytes.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) p[i] = char(uint8_t(p[i]) ^ chave[size_t(i % 6)]);
}

QByteArray CabecalhoNativo() {
    QByteArray c;
    c.append('\x0A').append('\x0D');
    // These 26 characters and the two bytes on each side make the 30 that LeCabecalho and the
    // format detection read; a text of another length would no longer match.
    c.append(TextoParaArquivo(QStringLiteral("Zuno Rovurivazur - ORVAN#3")));
    c.append('\x0A').append('\x0D');
    return c;
}

// The length is given explicitly and must agree with the 18 bytes that LeAssinaturaAntiga and the
// format detection read.
QByteArray AssinaturaDoArquivoAntigo() { return QByteArray("\x0D\x0ASISTEMA ORVAN2\x0A\x1A", 18); }

// ---------------------------------------------------------------------------------------------------------------
// Windows-1252

QByteArray TextoParaArquivo(const QString& texto) { return ParaWindows1252(texto); }
QString TextoDoArquivo(const QByteArray& bytes) { return DeWindows1252(bytes); }

// ---------------------------------------------------------------------------------------------------------------
// Format detection

namespace {
bool leNaPosicao(QFile& f, qint64 pos, char* destino, qint64 n) {
    // Refuses a range that leaves the file, so offsets taken from the file itself can be passed
    // without a check of their own.
    if (pos < 0 || pos + n > f.size()) return false;
    if (!f.seek(pos)) return false;
    return f.read(destino, n) == n;
}
} // namespace

// Content decides before the name: first the native header, then the older signature, and only
// then the extension. A native file renamed to .txt is still recognized as native.
int IdentificaFormatoDoArquivo(const QString& nomeDoArquivo) {
    QFileInfo info(nomeDoArquivo);
    if (!info.exists() || info.isDir()) return fmtInexistente;
    QFile f(nomeDoArquivo);
    if (!f.open(QIODevice::ReadOnly)) return fmtIlegivel;
    const qint64 tamanho = f.size();
    if (tamanho >= 32) {
        char c[30];
        if (!leNaPosicao(f, 0, c, 30)) return fmtIlegivel;
        QByteArray lido(c, 30);
        // A copy, because MascaraTexto works in place and the bytes as read are compared too: the
        // header is accepted both plain and masked.
        QByteArray desmascarado = lido;
        MascaraTexto(desmascarado);
        const QByteArray nativo = CabecalhoNativo();
        if (lido == nativo || desmascarado == nativo) {
            char modo = 0;
            // The end of the file is read backwards from its size: mode byte at size - 5, password
            // offset at size - 9, key at size - 15. In a file of 1000 bytes these are 995, 991 to
            // 994 and 985 to 990.
            if (!leNaPosicao(f, tamanho - 5, &modo, 1)) return fmtIlegivel;
            if (uint8_t(modo) == 0xFF || uint8_t(modo) == 0xDD) {
                char marca[6];
                if (tamanho >= 15 && leNaPosicao(f, tamanho - 15, marca, 6) &&
                    std::memcmp(marca, ChaveDoArquivo().data(), 6) == 0) {
                    unsigned char o[4];
                    if (!leNaPosicao(f, tamanho - 9, reinterpret_cast<char*>(o), 4)) return fmtIlegivel;
                    // Signed, so a set top bit gives a negative offset, which leNaPosicao refuses.
                    int32_t deslocamento =
                        int32_t(uint32_t(o[0]) | uint32_t(o[1]) << 8 | uint32_t(o[2]) << 16 | uint32_t(o[3]) << 24);
                    char comprimento = 0;
                    // A password offset outside the file is not a readable current-format file.
                    if (!leNaPosicao(f, deslocamento, &comprimento, 1)) return fmtIlegivel;
                    // The byte at that offset is the password's length; zero means the file has
                    // none.
                    return comprimento != 0 ? fmtOrvanAtualComSenha : fmtOrvanAtual;
                }
                // Has the newer mode byte but not the current key before it.
                return fmtOrvan32;
            }
            return fmtOrvan3;
        }
    }
    // The signature takes bytes 18 to 35, so a shorter file cannot hold it.
    if (tamanho >= 36) {
        char a[18];
        if (!leNaPosicao(f, 18, a, 18)) return fmtIlegivel;
        if (QByteArray(a, 18) == AssinaturaDoArquivoAntigo()) return fmtOrvan2;
    }
    const QString ext = info.suffix().toUpper();
    if (ext == QLatin1String("TXT")) return fmtTexto;
    if (ext == QLatin1String("CSV")) return fmtCSV;
    return fmtDesconhecido;
}

// ---------------------------------------------------------------------------------------------------------------

QString TextoDoErroES(int codigo) {
    switch (codigo) {
    case 2: return QStringLiteral("Arquivo não encontrado.");
    case 3: return QStringLiteral("Diretório (pasta) não encontrado(a)");
    case 4: return QStringLiteral("Arquivos abertos em quantidade excessiva.");
    case 5: return QStringLiteral("Acesso negado ao arquivo");
    case 6: return QStringLiteral("Manipulador (\"handle\") de arquivo inválido.");
    case 12: return QStringLiteral("Código de acesso a arquivo inválido.");
    case 15: return QStringLiteral("Acionador (\"drive\") inválido.");
    case 100: return QStringLiteral("Erro durante leitura do arquivo.");
    case 101: return QStringLiteral("Erro durante gravação do arquivo.");
    case 102: return QStringLiteral("Arquivo não assinalado.");
    case 103: return QStringLiteral("Arquivo não está aberto.");
    case 104: return QStringLiteral("Arquivo não permite escrita.");
    case 105: return QStringLiteral("Arquivo não permite gravação");
    case 106: return QStringLiteral("Formato numérico inválido.");
    case 150: return QStringLiteral("Disco protegido contra escrita.");
    case 151: return QStringLiteral("Unidade desconhecida.");
    case 152: return QStringLiteral("Acionador (\"drive\") não está preparado.");
    case 153: return QStringLiteral("Comando inválido.");
    case 154: return QStringLiteral("Dados com defeito de gravação (CRC).");
    case 155: return QStringLiteral("Estrutura de leitura inválida.");
    case 156: return QStringLiteral("Erro de localização de registro (\"seek\").");
    case 157: return QStringLiteral("Mídia desconhecida.");
    case 159: return QStringLiteral("Erro de localização de setor.");
    case 160: return QStringLiteral("Erro de leitura de dispositivo.");
    case 161: return QStringLiteral("Erro de gravação em dispositivo.");
    case 162: return QStringLiteral("Defeito de equipamento.");
    default: return QString();
    }
}

// ---------------------------------------------------------------------------------------------------------------

int ModalidadeDoPrograma(const tObjModalidadeEstatistica* Modalidade) {
    return Modalidade ? Modalidade->Modalidade : 2;
}

void DefineModalidadeDoPrograma(tObjModalidadeEstatistica* Modalidade, int modalidade) {
    if (Modalidade) Modalidade->DefineModalidade(uint8_t(modalidade));
}

// ---------------------------------------------------------------------------------------------------------------

TLeituraGravacaoDados::TLeituraGravacaoDados() = default;

// An object destroyed in the middle of a save must not replace the target file.
TLeituraGravacaoDados::~TLeituraGravacaoDados() {
    if (FGravacao) FGravacao->cancelWriting();
}

// The base knows no record format, so reading and writing whole files fail here until a derived
// class overrides them.
bool TLeituraGravacaoDados::LeArquivo(const QString&, TGridOrvanDados*, int&, TListaDeLaudos*, QString&,
                                      TEditorDoArquivo*, TEditorDoArquivo*, TEditorDoArquivo*, uint8_t*, tAvaliando&) {
    return false;
}

bool TLeituraGravacaoDados::GravaArquivo(const QString&, TGridOrvanDados*, int, const TListaDeLaudos*, const QString&,
                                         TEditorDoArquivo*, TEditorDoArquivo*, TEditorDoArquivo*, const uint8_t*,
                                         const tAvaliando&) {
    return false;
}

bool TLeituraGravacaoDados::ArquivoValido(const QString&) { return false; }
QString TLeituraGravacaoDados::DescricaoDoArquivo(const QString&) { return QString(); }
QString TLeituraGravacaoDados::LeResumoTecnico(const QString&) { return QString(); }

// An override must still set FErroES, because the reads, the writes and FechaArquivo test it. The
// callers here pass 1 as the operation when reading and 2 when writing.
void TLeituraGravacaoDados::ReportaErro(int codigo, int) { FErroES = codigo; }

void TLeituraGravacaoDados::MostraErroDeArquivo(int codigo) {
    TServicos& s = Servicos();
    s.MostraErro(QStringLiteral("Erro durante processamento do arquivo : \r\n\r\n") + FNomeDoArquivo +
                 QStringLiteral("\r\n\r\n") + TextoDoErroES(codigo));
}

bool TLeituraGravacaoDados::ArquivoAberto() const { return FLeitura || FGravacao; }

namespace {
// Translates Qt's error into the codes TextoDoErroES knows; an error without a counterpart takes
// the caller's default.
int codigoDoErroQt(QFileDevice::FileError erro, int padrao) {
    switch (erro) {
    case QFileDevice::NoError: return padrao;
    case QFileDevice::PermissionsError: return 5;
    case QFileDevice::OpenError: return 2;
    case QFileDevice::ReadError: return 100;
    case QFileDevice::WriteError: return 101;
    case QFileDevice::ResourceError: return 4;
    case QFileDevice::PositionError: return 156;
    default: return padrao;
    }
}
} // namespace

bool TLeituraGravacaoDados::CriaArquivo(const QString& nomeDoArquivo) {
    // A save still open is finished by this call, so it replaces its target unless an error is
    // pending; call AbandonaGravacao first to drop it.
    FechaArquivo();
    FNomeDoArquivo = nomeDoArquivo;
    FErroES = 0;
    FGravacao = std::make_unique<QSaveFile>(nomeDoArquivo);
    if (!FGravacao->open(QIODevice::WriteOnly)) {
        // The error is read before the file object goes. A missing folder is told apart as code 3.
        int codigo = QFileInfo(nomeDoArquivo).absoluteDir().exists() ? codigoDoErroQt(FGravacao->error(), 5) : 3;
        FGravacao.reset();
        ReportaErro(codigo, 2);
        return false;
    }
    FTamanho = FPosicao = 0;
    return true;
}

bool TLeituraGravacaoDados::AbreArquivo(const QString& nomeDoArquivo, int) {
    FechaArquivo();
    FNomeDoArquivo = nomeDoArquivo;
    FErroES = 0;
    FLeitura = std::make_unique<QFile>(nomeDoArquivo);
    if (!FLeitura->open(QIODevice::ReadOnly)) {
        int codigo = QFileInfo::exists(nomeDoArquivo) ? 5 : 2;
        FLeitura.reset();
        ReportaErro(codigo, 1);
        return false;
    }
    // The size is taken once; every later bounds check uses it.
    FTamanho = FLeitura->size();
    FPosicao = 0;
    FProgresso = 0;
    // No percentage equals -1, so the first one, even 0, is shown.
    FProgressoMostrado = -1;
    return true;
}

// The result is reversed from the other methods: true means the save failed. Closing a file that
// was being read does not count as a failure.
bool TLeituraGravacaoDados::FechaArquivo() {
    bool falhou = false;
    if (FLeitura) {
        FLeitura->close();
        FLeitura.reset();
    }
    if (FGravacao) {
        if (FErroES != 0) {
            // After cancelWriting, commit discards the temporary file and does not touch the
            // target.
            FGravacao->cancelWriting();
            FGravacao->commit();
            falhou = true;
        } else {
            falhou = !FGravacao->commit();
        }
        FGravacao.reset();
    }
    return falhou;
}

// Leaves FErroES as it is and reports nothing, unlike a close after an error.
void TLeituraGravacaoDados::AbandonaGravacao() {
    if (FGravacao) {
        FGravacao->cancelWriting();
        FGravacao->commit();
        FGravacao.reset();
    }
}

bool TLeituraGravacaoDados::Posiciona(qint64 posicao) {
    if (FErroES != 0) return false;
    if (!FLeitura) {
        ReportaErro(erroNaoAberto, 1);
        return false;
    }
    // The position just past the last byte is accepted; a short string read there comes out empty,
    // while other reads report an error.
    if (posicao < 0 || posicao > FTamanho || !FLeitura->seek(posicao)) {
        ReportaErro(erroLocalizacao, 1);
        return false;
    }
    FPosicao = posicao;
    return true;
}

void TLeituraGravacaoDados::AvancaProgresso(qint64 bytes) {
    FProgresso += bytes;
    TServicos& s = Servicos();
    // The window only changes by whole percents: sparing the calls keeps large files fast.
    if (FTamanho > 0) {
        // Whole percents: in a file of 2000 bytes, 30 bytes read give 1, and 5 more still give 1,
        // so the window is not called again.
        qint64 pct = FProgresso * 100 / FTamanho;
        if (pct != FProgressoMostrado) {
            FProgressoMostrado = pct;
            // FProgresso adds up the bytes read, not the position, so parts read twice after a
            // seek could carry it past the size.
            s.AtualizaProgresso(std::min(FProgresso, FTamanho));
        }
    }
}

bool TLeituraGravacaoDados::LeBytes(void* destino, qint64 quantidade) {
    if (FErroES != 0) return false;
    if (!FLeitura) {
        ReportaErro(erroNaoAberto, 1);
        return false;
    }
    // Compared with what remains, not by adding to the position, so a huge count cannot overflow.
    // A record that does not fit is refused whole, before anything is read.
    if (quantidade < 0 || quantidade > FTamanho - FPosicao) {
        ReportaErro(erroLeitura, 1);
        return false;
    }
    // A count of zero succeeds without touching the file, as an empty short string needs.
    if (quantidade > 0 && FLeitura->read(static_cast<char*>(destino), quantidade) != quantidade) {
        ReportaErro(erroLeitura, 1);
        return false;
    }
    FPosicao += quantidade;
    AvancaProgresso(quantidade);
    return true;
}

// As in the other numeric reads, the caller's variable keeps its old value when the read fails.
bool TLeituraGravacaoDados::LeReal48(long double& valor) {
    uint8_t b[6];
    if (!LeBytes(b, 6)) return false;
    valor = Real48ParaExtended(b);
    return true;
}

bool TLeituraGravacaoDados::LeSmallInt(int16_t& valor) {
    uint8_t b[2];
    if (!LeBytes(b, 2)) return false;
    // Goes through the unsigned type so that the sign comes from the top bit: bytes FE FF give
    // 0xFFFE, which is -2.
    valor = int16_t(uint16_t(b[0] | b[1] << 8));
    return true;
}

bool TLeituraGravacaoDados::LeWord(uint16_t& valor) {
    uint8_t b[2];
    if (!LeBytes(b, 2)) return false;
    valor = uint16_t(b[0] | b[1] << 8);
    return true;
}

bool TLeituraGravacaoDados::LeInteiro(int32_t& valor) {
    uint8_t b[4];
    if (!LeBytes(b, 4)) return false;
    valor = int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
    return true;
}

bool TLeituraGravacaoDados::LeByte(uint8_t& valor) { return LeBytes(&valor, 1); }

bool TLeituraGravacaoDados::LeStringBytes(QByteArray& bytes) {
    bytes.clear();
    if (FErroES != 0) return false;
    if (!FLeitura) {
        ReportaErro(erroNaoAberto, 1);
        return false;
    }
    // The end of the file where a length byte should be gives an empty string, not an error.
    if (FPosicao >= FTamanho) return true;
    uint8_t n = 0;
    if (!LeBytes(&n, 1)) return false;
    bytes.resize(n);
    if (!LeBytes(bytes.data(), n)) {
        bytes.clear();
        return false;
    }
    return true;
}

bool TLeituraGravacaoDados::LeString(QString& texto) {
    QByteArray b;
    bool ok = LeStringBytes(b);
    // Set even after a failure, when the bytes are empty, so the caller's old text does not
    // survive.
    texto = TextoDoArquivo(b);
    return ok;
}

bool TLeituraGravacaoDados::LeData(double& data) {
    uint8_t b[8];
    if (!LeBytes(b, 8)) return false;
    uint64_t bits = 0;
    // Starts from byte 7 so that byte 0 ends up lowest, whatever the byte order of the machine.
    for (int i = 7; i >= 0; --i) bits = bits << 8 | b[i];
    double d;
    std::memcpy(&d, &bits, 8);
    // A value that is no date at all (not finite, or beyond the years the conversions know) reads as no date.
    if (!std::isfinite(d) || std::fabs(d) > 4.0e6)
        d = 0.0;
    else if (d != 0.0)
        d -= DeslocamentoDeDatas;
    // With the offset of 693594, a stored 693595 arrives here as 1; a stored 0 skips the
    // subtraction and stays "no date".
    data = d;
    return true;
}

// Reads from the current position, so it belongs right after AbreArquivo. The bytes are returned
// as stored, possibly masked.
bool TLeituraGravacaoDados::LeCabecalho(QByteArray& cabecalho) {
    cabecalho.resize(30);
    if (!LeBytes(cabecalho.data(), 30)) {
        cabecalho.clear();
        return false;
    }
    return true;
}

bool TLeituraGravacaoDados::LeAssinaturaAntiga(QByteArray& assinatura) {
    assinatura.clear();
    // Seeks by itself, so it works from any position, and leaves the file at byte 36.
    if (!Posiciona(18)) return false;
    assinatura.resize(18);
    if (!LeBytes(assinatura.data(), 18)) {
        assinatura.clear();
        return false;
    }
    return true;
}

bool TLeituraGravacaoDados::GravaBytes(const void* origem, qint64 quantidade) {
    if (FErroES != 0) return false;
    if (!FGravacao) {
        ReportaErro(erroNaoAberto, 2);
        return false;
    }
    if (quantidade > 0 && FGravacao->write(static_cast<const char*>(origem), quantidade) != quantidade) {
        // Qt's own reason is preferred; the general writing error is used when Qt gives none.
        ReportaErro(codigoDoErroQt(FGravacao->error(), erroGravacao), 2);
        return false;
    }
    FPosicao += quantidade;
    FTamanho = std::max(FTamanho, FPosicao);
    return true;
}

bool TLeituraGravacaoDados::GravaReal48(long double valor) {
    uint8_t b[6];
    if (!ExtendedParaReal48(valor, b)) {
        // A value too large or not finite writes nothing and becomes an error, so FechaArquivo
        // will drop the save. An earlier error code is kept.
        if (FErroES == 0) ReportaErro(erroFormatoNumerico, 2);
        return false;
    }
    return GravaBytes(b, 6);
}

bool TLeituraGravacaoDados::GravaSmallInt(int16_t valor) {
    uint16_t u = uint16_t(valor);
    uint8_t b[2] = {uint8_t(u), uint8_t(u >> 8)};
    return GravaBytes(b, 2);
}

bool TLeituraGravacaoDados::GravaWord(uint16_t valor) {
    uint8_t b[2] = {uint8_t(valor), uint8_t(valor >> 8)};
    return GravaBytes(b, 2);
}

bool TLeituraGravacaoDados::GravaInteiro(int32_t valor) {
    uint32_t u = uint32_t(valor);
    uint8_t b[4] = {uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)};
    return GravaBytes(b, 4);
}

bool TLeituraGravacaoDados::GravaByte(uint8_t valor) { return GravaBytes(&valor, 1); }

bool TLeituraGravacaoDados::GravaStringBytes(const QByteArray& bytes) {
    // The length is a single byte, so longer texts are cut at 255 bytes without an error.
    QByteArray b = bytes.left(255);
    uint8_t n = uint8_t(b.size());
    return GravaBytes(&n, 1) && GravaBytes(b.constData(), n);
}

// Converted before the cut, so the limit counts the bytes on disk.
bool TLeituraGravacaoDados::GravaString(const QString& texto) { return GravaStringBytes(TextoParaArquivo(texto)); }

bool TLeituraGravacaoDados::GravaData(double data) {
    // Zero is stored without the offset, because LeData takes a stored 0 as no date.
    double d = (data != 0.0) ? data + DeslocamentoDeDatas : 0.0;
    uint64_t bits;
    std::memcpy(&bits, &d, 8);
    uint8_t b[8];
    // Lowest byte first, the order in which LeData puts them together.
    for (int i = 0; i < 8; ++i) b[i] = uint8_t(bits >> (8 * i));
    return GravaBytes(b, 8);
}

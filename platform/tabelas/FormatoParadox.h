#pragma once
// The byte layout shared by the table's own files and its secondary index: header fields, field encodings,
// data blocks and index blocks. Only the table layer includes this.
#include "platform/tabelas/TabelaParadox.h"
#include "platform/texto/Windows1252.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace paradox_interno {

constexpr int InicioDosCampos = 0x78;       // field descriptors of a data file with the 4.0+ header extension
constexpr int InicioDosCamposAntigo = 0x58; // older data files and index files
constexpr int TamanhoDoNomeDaTabela = 261;
constexpr int CabecalhoDoBloco = 6;
constexpr int BlocoDoMemo = 4096;
constexpr int CabecalhoDoMemoUnico = 9;
// A block shared by small memos: a 12-byte header, a table of 64 entries of 5 bytes (start and length in 16-byte
// units, modification number, length modulo 16), and the memos from the first 16-byte unit after the table.
constexpr int EntradasDoBlocoCompartilhado = 64;
constexpr int UnidadeDoBlocoCompartilhado = 16;
constexpr int PrimeiraUnidadeCompartilhada =
    (12 + EntradasDoBlocoCompartilhado * 5 + UnidadeDoBlocoCompartilhado - 1) / UnidadeDoBlocoCompartilhado;
constexpr int UnidadesDoBlocoCompartilhado = BlocoDoMemo / UnidadeDoBlocoCompartilhado;
// A memo up to half the shared area shares a block; a larger one would leave most of a shared block to waste and
// takes a block of its own.
constexpr int MaiorMemoCompartilhado =
    (UnidadesDoBlocoCompartilhado - PrimeiraUnidadeCompartilhada) * UnidadeDoBlocoCompartilhado / 2;
constexpr uint8_t VersaoDoArquivo = 0x0C;
constexpr int64_t DiaZero = 1721425; // Julian day before 1 January of year 1, the first day the file counts

struct Falha {
    QString motivo;
};

[[noreturn]] void falha(const QString& motivo);
uint32_t leLE(const QByteArray& b, qsizetype pos, int bytes);
void gravaLE(QByteArray& b, qsizetype pos, int bytes, uint32_t v);
void gravaInteiro(char* p, int bytes, int64_t valor);
bool leInteiro(const char* p, int bytes, int64_t& valor);
void gravaReal(char* p, double d);
QString comExtensao(const QString& arquivoDB, const char* ext);

// Where a memo or blob lives: inside the record when it fits the leading bytes, else in the memo file.
struct ReferenciaBlob {
    uint32_t deslocamento = 0;
    uint32_t tamanho = 0;
};

class Gravador {
public:
    Gravador(const std::vector<TCampoParadox>& campos, int chave) : campos_(campos), chave_(chave) {
        for (const auto& c : campos_) tamanhoRegistro_ += TamanhoNoRegistro(c);
        temBlob_ = std::any_of(campos_.begin(), campos_.end(), [](const auto& c) { return CampoEhBlob(c.Tipo); });
        memo_ = QByteArray(BlocoDoMemo, '\0');
        gravaLE(memo_, 1, 2, 1);
    }

    int tamanhoDoRegistro() const { return tamanhoRegistro_; }
    bool temBlob() const { return temBlob_; }
    const QByteArray& memo() const { return memo_; }

    void codificaCampo(const TCampoParadox& c, const QVariant& v, char* p) {
        const int tam = TamanhoNoRegistro(c);
        std::fill(p, p + tam, '\0');
        if (!v.isValid() || v.isNull()) return;
        switch (c.Tipo) {
        case TTipoCampoParadox::Alfa: {
            const QByteArray b = ParaWindows1252(v.toString());
            std::copy(b.begin(), b.begin() + std::min<qsizetype>(b.size(), tam), p);
            break;
        }
        case TTipoCampoParadox::Data: gravaInteiro(p, 4, v.toDate().toJulianDay() - DiaZero); break;
        case TTipoCampoParadox::Hora: gravaInteiro(p, 4, v.toTime().msecsSinceStartOfDay()); break;
        case TTipoCampoParadox::Curto: gravaInteiro(p, 2, v.toInt()); break;
        case TTipoCampoParadox::Longo:
        case TTipoCampoParadox::AutoIncremento: gravaInteiro(p, 4, v.toInt()); break;
        case TTipoCampoParadox::Moeda:
        case TTipoCampoParadox::Numero: gravaReal(p, v.toDouble()); break;
        case TTipoCampoParadox::Logico: p[0] = static_cast<char>(v.toBool() ? 0x81 : 0x80); break;
        default: {
            const QByteArray b = c.Tipo == TTipoCampoParadox::Memo ? ParaWindows1252(v.toString()) : v.toByteArray();
            if (b.isEmpty()) return;
            const int lider = tam - 10;
            std::copy(b.begin(), b.begin() + std::min<qsizetype>(b.size(), lider), p);
            ReferenciaBlob r;
            r.tamanho = static_cast<uint32_t>(b.size());
            if (b.size() > lider) r.deslocamento = gravaNoMemo(b);
            QByteArray fim(10, '\0');
            gravaLE(fim, 0, 4, r.deslocamento);
            gravaLE(fim, 4, 4, r.tamanho);
            gravaLE(fim, 8, 2, 1);
            std::copy(fim.begin(), fim.end(), p + lider);
        }
        }
    }

private:
    // A small memo goes into the shared block being filled; each larger one gets a block of its own, of as many
    // 4 KiB pieces as it needs. Without sharing, a table of many short memos would take 4 KiB per record.
    uint32_t gravaNoMemo(const QByteArray& b) {
        if (b.size() <= MaiorMemoCompartilhado) return gravaCompartilhado(b);
        const qsizetype inicio = memo_.size();
        const qsizetype pedacos = (CabecalhoDoMemoUnico + b.size() + BlocoDoMemo - 1) / BlocoDoMemo;
        if (inicio + pedacos * BlocoDoMemo > 0xFFFFFF00LL || pedacos > 0xFFFF)
            falha(QStringLiteral("o arquivo de memorandos passaria do tamanho máximo"));
        memo_.resize(inicio + pedacos * BlocoDoMemo, '\0');
        memo_[inicio] = 2;
        gravaLE(memo_, inicio + 1, 2, static_cast<uint32_t>(pedacos));
        gravaLE(memo_, inicio + 3, 4, static_cast<uint32_t>(b.size()));
        gravaLE(memo_, inicio + 7, 2, 1);
        std::copy(b.begin(), b.end(), memo_.begin() + inicio + CabecalhoDoMemoUnico);
        return static_cast<uint32_t>(inicio) | 0xFF;
    }

    uint32_t gravaCompartilhado(const QByteArray& b) {
        const int unidades =
            static_cast<int>((b.size() + UnidadeDoBlocoCompartilhado - 1) / UnidadeDoBlocoCompartilhado);
        if (compartilhado_ < 0 || entradas_ == EntradasDoBlocoCompartilhado ||
            livre_ + unidades > UnidadesDoBlocoCompartilhado) {
            compartilhado_ = memo_.size();
            if (compartilhado_ + BlocoDoMemo > 0xFFFFFF00LL)
                falha(QStringLiteral("o arquivo de memorandos passaria do tamanho máximo"));
            memo_.resize(compartilhado_ + BlocoDoMemo, '\0');
            memo_[compartilhado_] = 3;
            gravaLE(memo_, compartilhado_ + 1, 2, 1);
            entradas_ = 0;
            livre_ = PrimeiraUnidadeCompartilhada;
        }
        const qsizetype entrada = compartilhado_ + 12 + static_cast<qsizetype>(entradas_) * 5;
        memo_[entrada] = static_cast<char>(livre_);
        memo_[entrada + 1] = static_cast<char>(unidades);
        gravaLE(memo_, entrada + 2, 2, 1);
        memo_[entrada + 4] = static_cast<char>(b.size() % UnidadeDoBlocoCompartilhado);
        std::copy(b.begin(), b.end(), memo_.begin() + compartilhado_ + livre_ * UnidadeDoBlocoCompartilhado);
        livre_ += unidades;
        return static_cast<uint32_t>(compartilhado_) | static_cast<uint32_t>(entradas_++);
    }

    const std::vector<TCampoParadox>& campos_;
    int chave_;
    int tamanhoRegistro_ = 0;
    bool temBlob_ = false;
    QByteArray memo_;
    // The shared block being filled (-1 none yet), its entries taken and its first free 16-byte unit.
    qsizetype compartilhado_ = -1;
    int entradas_ = 0;
    int livre_ = 0;
};

int tamanhoDoBlocoPara(int tamanhoRegistro);
QByteArray cabecalhoBase(int tamanhoRegistro, uint8_t tipoArquivo, int tamanhoBloco, uint32_t registros, int blocos,
                         int numCampos, int camposChave);
QByteArray montaBlocos(const std::vector<QByteArray>& registros, int tamanhoRegistro, int tamanhoBloco,
                       std::vector<int>& primeiroDeCadaBloco);

struct EntradaDoIndice {
    QByteArray chave;
    int bloco;
    int registros;
};

// An index over blocks (".PX" of a data file, ".YG0" of a secondary index; `tipoArquivo` tells which).
QByteArray montaIndice(const std::vector<TCampoParadox>& campos, int chave, std::vector<EntradaDoIndice> entradas,
                       uint8_t tipoArquivo = 1);

// Reading of a whole data file.
struct Leitura {
    std::vector<TCampoParadox> campos;
    int chave = 0;
    int32_t autoIncremento = 0;
    std::vector<TRegistroParadox> registros;
    std::vector<int> blocos; // the data block each record was read from
    // With the memos left in their file: where each record starts in the records file when a memo or blob of it is
    // still to be read, -1 when the record is whole.
    std::vector<qsizetype> pendentes;
    // Memos and blobs the memo file could not give, by the record's place in `registros`: the record keeps its
    // other fields and has that one empty.
    std::vector<TMemoPerdido> memosPerdidos;
    QString nomeDaTabela;
    // Records whose bytes were all zero (a table that numbers its records never holds one): left out.
    int danificados = 0;
    // Memos of the memo file that no record read points to.
    int memosSemRegistro = 0;
    // Records of a numbered table whose number it cannot have given (see NumerosDanificados).
    int semNumero = 0;
    // Read for what it holds: the records the header declares, and the data blocks whose own header was damaged.
    uint32_t declarados = 0;
    std::vector<int> blocosDanificados;
};

struct Cabecalho {
    int tamanhoRegistro = 0, tamanhoCabecalho = 0, tipoArquivo = 0, tamanhoBloco = 0;
    uint32_t registros = 0;
    int blocos = 0, primeiro = 0, numCampos = 0, chave = 0, versao = 0;
    int raiz = 0, niveis = 0;
};

// `cortado`: a file that holds fewer blocks than its header counts is read for those it holds.
Cabecalho leCabecalho(const QByteArray& b, bool cortado = false);
QVariant decodificaCampo(const TCampoParadox& c, const char* p, const QByteArray* memo);
// Where the bytes of a memo or blob field are (in the record or in the memo file), checked as decodificaCampo
// checks them, without copying them; false for an empty field.
bool localizaBlob(const TCampoParadox& c, const char* p, const QByteArray* memo, const char*& dados, uint32_t& tamanho);
// `secundario`: the file is a secondary index (types 6 and 8), read as a data file of its own. `adiaBlobs`: memo and
// blob fields are checked but left empty, their records listed in `pendentes`, to be read when asked for.
Leitura leTabela(const QByteArray& b, const QByteArray* memo, bool secundario = false, bool adiaBlobs = false);
// A damaged data file read for what it still holds: the header and the field types must be sound (a field name
// that cannot be read is given a name of its own, "#" and its position); the data blocks are then read by their
// position in the file, whatever the chain says, and a record is kept only when every one of its fields decodes
// and its bytes are not all zero. A block whose own header was damaged is read for the records the header declares
// and the sound blocks do not hold. `perdidos` counts the records the header declares that were not kept (or, when
// the header's count is damaged too, the records seen and not read).
Leitura leTabelaRecuperando(const QByteArray& b, const QByteArray* memo, int& perdidos);
bool leArquivo(const QString& caminho, QByteArray& bytes);
QByteArray cabecalhoDeDados(const QString& arquivoDB, const std::vector<TCampoParadox>& campos, int chave,
                            int tamanhoRegistro, int tamanhoBloco, uint32_t registros, int blocos,
                            int32_t autoIncremento);

} // namespace paradox_interno

/*
 * Reads, edits, filters and writes Paradox tables held whole in memory, along with their memo and
 * index files. Opening takes the table's lock, decodes the blocks into records, puts them in key
 * order and checks or rebuilds the secondary index, while memo fields may stay as offsets into the
 * raw bytes until someone asks for them. Edits touch the in-memory records alone; Grava encodes
 * the complete family again and swaps the files in by rename. The record list and the list of
 * pending memo offsets run in parallel, so each insertion, removal or reordering must be done to
 * both. Inside the low-level readers a problem is thrown as Falha, which the opening and writing
 * methods turn into a message for the caller.
 */
#include "platform/tabelas/TabelaParadox.h"

#include "platform/tabelas/FormatoParadox.h"
#include "platform/tabelas/IndiceSecundario.h"

#include "platform/arquivos/Arquivos.h"
#include "platform/texto/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <bit>
#include <cerrno>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fcntl.h>
#include <map>
#include <functional>
#include <numeric>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace paradox_interno {


// Declared noreturn so that callers can use it in the middle of an expression or at the end of a
// check without a return value after it; whoever calls the readers must be ready to catch Falha.
[[noreturn]] void falha(const QString& motivo) { throw Falha{motivo}; }

// Reads a little-endian number of up to 4 bytes, going from the last byte to the first: the bytes
// 00 08 give 0x0800, 2048. The range is tested before any byte is touched, so a short file ends in
// Falha instead of a read past its end.
uint32_t leLE(const QByteArray& b, qsizetype pos, int bytes) {
    if (pos < 0 || pos + bytes > b.size()) falha(QStringLiteral("cabeçalho incompleto"));
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[pos + i]);
    return v;
}

// Writes the low bytes of v, least significant first, and drops whatever does not fit in the given
// width. There is no bounds check: the caller must have sized the buffer already.
void gravaLE(QByteArray& b, qsizetype pos, int bytes, uint32_t v) {
    for (int i = 0; i < bytes; ++i) b[pos + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Integers are stored big-endian with the sign bit flipped, so that their bytes sort as their values; all
// zero bytes are an empty field.
void gravaInteiro(char* p, int bytes, int64_t valor) {
    // In 2 bytes, 5 becomes 80 05 and -1 becomes 7F FF, so -1 sorts before 5 byte by byte. The
    // lowest value of a width, -32768 for 2 bytes, would come out as all zeros and read back as
    // empty, which is why confere stops at -32767.
    uint64_t v = static_cast<uint64_t>(valor) ^ (uint64_t{1} << (8 * bytes - 1));
    for (int i = bytes - 1; i >= 0; --i) {
        p[i] = static_cast<char>(v & 0xFF);
        v >>= 8;
    }
}

// Reverses gravaInteiro. Returns false for an empty field and leaves valor as it was, so callers
// must look at the result before using the number.
bool leInteiro(const char* p, int bytes, int64_t& valor) {
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | static_cast<uint8_t>(p[i]);
    if (v == 0) return false;
    const uint64_t sinal = uint64_t{1} << (8 * bytes - 1);
    v ^= sinal;
    // Widens a negative number to 64 bits by setting the bits above its own width. The bytes 7F FF
    // become 0xFFFF once the sign is flipped back; the bit 0x8000 is set, the bits above 0xFFFF
    // are filled in, and the result is -1.
    valor = (v & sinal) ? static_cast<int64_t>(v | ~((sinal << 1) - 1)) : static_cast<int64_t>(v);
    return true;
}

// Reals: big-endian IEEE bits, the sign bit flipped for positives and every bit flipped for negatives.
void gravaReal(char* p, double d) {
    uint64_t v = std::bit_cast<uint64_t>(d);
    // 1.0 is 3FF0... in memory and is stored as BFF0...; -1.0 is BFF0... and is stored as
    // 400FFF..., which sorts below it. Inverting all bits of a negative also puts the larger
    // magnitudes first. Zero is stored as 80 00..., so it differs from an empty field.
    v = (v >> 63) ? ~v : (v ^ (uint64_t{1} << 63));
    for (int i = 7; i >= 0; --i) {
        p[i] = static_cast<char>(v & 0xFF);
        v >>= 8;
    }
}

bool leReal(const char* p, double& d) {
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v = (v << 8) | static_cast<uint8_t>(p[i]);
    if (v == 0) return false;
    // A stored top bit of 1 marks a value that was positive, the opposite of the in-memory form,
    // so the choice between flipping one bit and flipping all is made on the stored bit.
    v = (v >> 63) ? (v ^ (uint64_t{1} << 63)) : ~v;
    d = std::bit_cast<double>(v);
    return true;
}

// Tells whether a type byte read from a header is one of the listed kinds. leCampos asks this
// before keeping the byte as a type, since the decoding and size functions further on choose by
// it.
bool tipoConhecido(uint8_t t) {
    switch (static_cast<TTipoCampoParadox>(t)) {
    case TTipoCampoParadox::Alfa:
    case TTipoCampoParadox::Data:
    case TTipoCampoParadox::Curto:
    case TTipoCampoParadox::Longo:
    case TTipoCampoParadox::Moeda:
    case TTipoCampoParadox::Numero:
    case TTipoCampoParadox::Logico:
    case TTipoCampoParadox::Memo:
    case TTipoCampoParadox::Blob:
    case TTipoCampoParadox::MemoFormatado:
    case TTipoCampoParadox::Ole:
    case TTipoCampoParadox::Grafico:
    case TTipoCampoParadox::Hora:
    case TTipoCampoParadox::AutoIncremento: return true;
    }
    return false;
}

// Takes off the last extension alone, so "a.b.DB" gives "a.b". This is the name written inside the
// header of the data file.
QString nomeBase(const QString& arquivo) { return QFileInfo(arquivo).completeBaseName(); }
// The name of a companion file as the table's own name makes it; the lock file is always named so, from the
// table's name as found on disk, so that every program reaches the same lock.
QString comExtensaoDoNome(const QString& arquivoDB, const char* ext) {
    const QFileInfo fi(arquivoDB);
    return fi.dir().filePath(fi.completeBaseName() + QLatin1String(ext));
}
// A companion file (memo, indexes) as it lies on disk: a table copied from another system may carry "Casas.mb"
// beside "Casas.DB", and writing "Casas.MB" beside it would leave two memo files, one of them stale.
QString comExtensao(const QString& arquivoDB, const char* ext) {
    return LocalizaArquivo(comExtensaoDoNome(arquivoDB, ext));
}


// Picks the smallest block size, in units of 1024 bytes, that holds at least one record after the
// 6-byte block header: a record of 2042 bytes fits in 2, one of 2043 needs 4. Zero means that not
// even the largest block can hold it, and gravaFamilia refuses the table.
int tamanhoDoBlocoPara(int tamanhoRegistro) {
    for (int k : {2, 4, 8, 16, 32})
        if (k * 1024 - CabecalhoDoBloco >= tamanhoRegistro) return k;
    return 0;
}

// The common part of the header of data and index files.
QByteArray cabecalhoBase(int tamanhoRegistro, uint8_t tipoArquivo, int tamanhoBloco, uint32_t registros, int blocos,
                         int numCampos, int camposChave) {
    // Starts from 2048 zero bytes, so a field not set here reads as zero. Index files use this
    // header at this length; cabecalhoDeDados makes it longer and then has to correct the length
    // stored at 0x02.
    QByteArray h(0x800, '\0');
    gravaLE(h, 0x00, 2, static_cast<uint32_t>(tamanhoRegistro));
    gravaLE(h, 0x02, 2, 0x800);
    h[0x04] = static_cast<char>(tipoArquivo);
    // The block size is kept in units of 1024 bytes, in one byte; leCabecalho multiplies it back.
    h[0x05] = static_cast<char>(tamanhoBloco);
    gravaLE(h, 0x06, 4, registros);
    gravaLE(h, 0x0A, 2, static_cast<uint32_t>(blocos));
    gravaLE(h, 0x0C, 2, static_cast<uint32_t>(blocos));
    // Number of the first block in the chain. Blocks count from 1, so 0 says there is none and
    // leTabela's walk ends before it starts.
    gravaLE(h, 0x0E, 2, blocos > 0 ? 1 : 0);
    gravaLE(h, 0x10, 2, static_cast<uint32_t>(blocos));
    gravaLE(h, 0x21, 2, static_cast<uint32_t>(numCampos));
    gravaLE(h, 0x23, 2, static_cast<uint32_t>(camposChave));
    h[0x39] = static_cast<char>(VersaoDoArquivo);
    return h;
}

// Data blocks: 6 bytes (next block, previous block, offset of the last record) then the records.
QByteArray montaBlocos(const std::vector<QByteArray>& registros, int tamanhoRegistro, int tamanhoBloco,
                       std::vector<int>& primeiroDeCadaBloco) {
    // Packs the encoded records into blocks and notes in primeiroDeCadaBloco the position of each
    // block's first record, which gravaFamilia needs for both indexes. The vector is appended to,
    // so it must come in empty. With no records there are no blocks and both results are empty.
    const int bloco = tamanhoBloco * 1024;
    const int porBloco = (bloco - CabecalhoDoBloco) / tamanhoRegistro;
    const int n = static_cast<int>(registros.size());
    // Rounds up: records of 100 bytes in a 2048-byte block go 20 to a block, so 45 records take
    // (45 + 19) / 20 = 3 blocks, holding 20, 20 and 5.
    const int blocos = (n + porBloco - 1) / porBloco;
    // Block numbers are stored in two bytes, in the links and in the header, so a larger count
    // could not be written down.
    if (blocos > 0xFFFF) falha(QStringLiteral("a tabela passaria do número máximo de blocos"));
    // Filled with zeros first, so that the space after the last record of a block is defined
    // content in the file.
    QByteArray dados(static_cast<qsizetype>(blocos) * bloco, '\0');
    for (int b = 0; b < blocos; ++b) {
        const qsizetype base = static_cast<qsizetype>(b) * bloco;
        const int primeiro = b * porBloco;
        const int quantos = std::min(porBloco, n - primeiro);
        primeiroDeCadaBloco.push_back(primeiro);
        // Here b counts from 0 and the stored numbers from 1: the block b has number b + 1, its
        // successor b + 2 and its predecessor b. Zero ends the chain at both ends, so the first
        // block gets 0 as its predecessor without a special case.
        gravaLE(dados, base, 2, b + 1 < blocos ? static_cast<uint32_t>(b + 2) : 0);
        gravaLE(dados, base + 2, 2, static_cast<uint32_t>(b));
        // The offset of the last record, not a count: 5 records of 100 bytes give 400, and the
        // reader gets back 400 / 100 + 1 = 5.
        gravaLE(dados, base + 4, 2, static_cast<uint32_t>((quantos - 1) * tamanhoRegistro));
        for (int i = 0; i < quantos; ++i)
            std::copy(registros[primeiro + i].begin(), registros[primeiro + i].end(),
                      dados.begin() + base + CabecalhoDoBloco + static_cast<qsizetype>(i) * tamanhoRegistro);
    }
    return dados;
}


// The primary index: one entry per data block (its first key, its number, its record count); levels above
// hold one entry per block of the level below until one block, the root, holds them all.
QByteArray montaIndice(const std::vector<TCampoParadox>& campos, int chave, std::vector<EntradaDoIndice> entradas,
                       uint8_t tipoArquivo) {
    // Builds the index from the bottom up. The blocks of one level are written while the entries
    // of the level above are collected, until one block holds a complete level; that block is the
    // root. The key bytes in the entries must already be encoded as in the records and come in key
    // order.
    int tamChave = 0;
    for (int i = 0; i < chave; ++i) tamChave += TamanhoNoRegistro(campos[i]);
    // Each entry is the key followed by three 2-byte integers: block number, record count and a
    // zero.
    const int tamRegistro = tamChave + 6;
    const int tamBloco = 2;
    const int bloco = tamBloco * 1024;
    const int porBloco = (bloco - CabecalhoDoBloco) / tamRegistro;
    // With a single entry per block the level above would be as long as the one below it, and the
    // loop that builds the levels would not end.
    if (porBloco < 2) falha(QStringLiteral("a chave primária é grande demais"));
    QByteArray blocos;
    int numBlocos = 0, niveis = 0;
    // Appends one block with the entries from de up to but not including ate, and returns its
    // number, counted from 1. The range must not be empty, because the offset of the last entry is
    // worked out from its length minus one. The links to neighbouring blocks stay zero.
    auto gravaBloco = [&](const std::vector<EntradaDoIndice>& es, size_t de, size_t ate) {
        const qsizetype base = blocos.size();
        blocos.resize(base + bloco, '\0');
        ++numBlocos;
        gravaLE(blocos, base + 4, 2, static_cast<uint32_t>((ate - de - 1) * tamRegistro));
        for (size_t i = de; i < ate; ++i) {
            char* p = blocos.data() + base + CabecalhoDoBloco + static_cast<qsizetype>(i - de) * tamRegistro;
            std::copy(es[i].chave.begin(), es[i].chave.end(), p);
            gravaInteiro(p + tamChave, 2, es[i].bloco);
            // The count has to fit a signed 2-byte field, so the sum of a large subtree is cut at
            // 32767. ConfereIndicePrimario adds up the counts of the lowest level alone and does
            // not depend on the sums above it.
            gravaInteiro(p + tamChave + 2, 2, std::min(es[i].registros, 0x7FFF));
            // gravaInteiro turns this zero into the bytes 80 00, which is a stored zero and not an
            // empty field.
            gravaInteiro(p + tamChave + 4, 2, 0);
        }
        return numBlocos;
    };
    // A table without records gets an index of one level and no blocks, so the header's root
    // number is 0.
    if (entradas.empty()) {
        ++niveis;
    } else {
        while (true) {
            ++niveis;
            // The level fits in one block, which becomes the root. With 100 entries to a block,
            // 250 data blocks make the leaf blocks 1, 2 and 3; their three entries then go into
            // block 4, and the index has 2 levels.
            if (entradas.size() <= static_cast<size_t>(porBloco)) {
                gravaBloco(entradas, 0, entradas.size());
                break;
            }
            std::vector<EntradaDoIndice> acima;
            for (size_t de = 0; de < entradas.size(); de += porBloco) {
                const size_t ate = std::min(entradas.size(), de + porBloco);
                int soma = 0;
                for (size_t i = de; i < ate; ++i) soma += entradas[i].registros;
                const int numero = gravaBloco(entradas, de, ate);
                // The entry above carries the first key of the block it points to, its number and
                // the sum of its records. ConfereIndicePrimario compares that key with the child's
                // first entry on the way down.
                acima.push_back({entradas[de].chave, numero, soma});
            }
            entradas = std::move(acima);
        }
        if (numBlocos > 0xFFFF || niveis > 255) falha(QStringLiteral("o índice passaria do tamanho máximo"));
    }
    QByteArray h = cabecalhoBase(tamRegistro, tipoArquivo, tamBloco, static_cast<uint32_t>(entradas.size()), numBlocos,
                                 chave + 3, chave);
    gravaLE(h, 0x1E, 2, static_cast<uint32_t>(numBlocos)); // the root is written last
    h[0x20] = static_cast<char>(niveis);
    // Describes the entry as fields of type and size, first the key fields as the table has them,
    // then the three short integers. The order and sizes must match what gravaBloco wrote.
    qsizetype pos = InicioDosCamposAntigo;
    for (int i = 0; i < chave; ++i) {
        h[pos++] = static_cast<char>(campos[i].Tipo);
        h[pos++] = static_cast<char>(TamanhoNoRegistro(campos[i]));
    }
    for (int i = 0; i < 3; ++i) {
        h[pos++] = static_cast<char>(TTipoCampoParadox::Curto);
        h[pos++] = 2;
    }
    return h + blocos;
}


// Reads the fixed fields of a header and refuses values that later arithmetic could not bear:
// after this, the block holds at least one record, the header ends inside the file and the key has
// no more fields than the table. With cortado set, a file shorter than its header promises is let
// through.
Cabecalho leCabecalho(const QByteArray& b, bool cortado) {
    // leLE checks its own range, but the single-byte reads below do not and depend on this test.
    if (b.size() < InicioDosCamposAntigo) falha(QStringLiteral("arquivo curto demais"));
    Cabecalho c;
    c.tamanhoRegistro = static_cast<int>(leLE(b, 0x00, 2));
    c.tamanhoCabecalho = static_cast<int>(leLE(b, 0x02, 2));
    c.tipoArquivo = static_cast<uint8_t>(b[0x04]);
    c.tamanhoBloco = static_cast<uint8_t>(b[0x05]);
    c.registros = leLE(b, 0x06, 4);
    c.blocos = static_cast<int>(leLE(b, 0x0C, 2));
    c.primeiro = static_cast<int>(leLE(b, 0x0E, 2));
    c.raiz = static_cast<int>(leLE(b, 0x1E, 2));
    c.niveis = static_cast<uint8_t>(b[0x20]);
    c.numCampos = static_cast<int>(leLE(b, 0x21, 2));
    c.chave = static_cast<int>(leLE(b, 0x23, 2));
    c.versao = static_cast<uint8_t>(b[0x39]);
    const int k = c.tamanhoBloco;
    if (k != 1 && k != 2 && k != 3 && k != 4 && k != 8 && k != 16 && k != 32)
        falha(QStringLiteral("tamanho de bloco inválido"));
    // An upper limit as well as a lower one: callers divide the room in a block by this size and
    // rely on getting at least 1.
    if (c.tamanhoRegistro <= 0 || c.tamanhoRegistro > k * 1024 - CabecalhoDoBloco)
        falha(QStringLiteral("tamanho de registro inválido"));
    if (c.tamanhoCabecalho < InicioDosCamposAntigo || c.tamanhoCabecalho > b.size())
        falha(QStringLiteral("tamanho de cabeçalho inválido"));
    if (c.numCampos <= 0 || c.numCampos > 255) falha(QStringLiteral("número de campos inválido"));
    if (c.chave < 0 || c.chave > c.numCampos) falha(QStringLiteral("número de campos da chave inválido"));
    // Ensures that the blocks 1 to c.blocos lie wholly in the file, which lets leTabela and
    // ConfereIndicePrimario read a block after checking nothing but its number. Recovery skips
    // this and works out for itself how many blocks are whole. The product is taken in qsizetype
    // so that it cannot overflow an int.
    if (!cortado && static_cast<qsizetype>(c.blocos) * k * 1024 > b.size() - c.tamanhoCabecalho)
        falha(QStringLiteral("o arquivo tem menos blocos do que o cabeçalho diz"));
    return c;
}

// Decodes one field from the record bytes at p. An empty field gives an invalid QVariant, which
// the rest of the code treats as no value, and bytes that cannot be a value of the type throw
// Falha. The memo pointer matters for memo and blob types alone; it may be null for the others.
QVariant decodificaCampo(const TCampoParadox& c, const char* p, const QByteArray* memo) {
    const int tam = TamanhoNoRegistro(c);
    int64_t i = 0;
    double d = 0;
    switch (c.Tipo) {
    case TTipoCampoParadox::Alfa: {
        // Text is padded with zeros up to the field's width and has no terminator when it fills
        // it, so the search stops at the width: "AB" in a field of 5 gives n = 2, "ABCDE" gives n
        // = 5.
        const int n = static_cast<int>(std::find(p, p + tam, '\0') - p);
        return n == 0 ? QVariant() : QVariant(DeWindows1252(p, n));
    }
    case TTipoCampoParadox::Data: {
        if (!leInteiro(p, 4, i)) return {};
        const QDate data = QDate::fromJulianDay(i + DiaZero);
        // Dates are stored as a count of days from DiaZero. A stored zero or negative count is
        // refused even where Qt could make a date of it.
        if (i <= 0 || !data.isValid()) falha(QStringLiteral("data inválida"));
        return data;
    }
    case TTipoCampoParadox::Hora:
        if (!leInteiro(p, 4, i)) return {};
        // Times are milliseconds since midnight, and a day has 86,400,000 of them, so the last
        // valid value is 86,399,999.
        if (i < 0 || i >= 86400000) falha(QStringLiteral("hora inválida"));
        return QTime::fromMSecsSinceStartOfDay(static_cast<int>(i));
    case TTipoCampoParadox::Curto: return leInteiro(p, 2, i) ? QVariant(static_cast<int>(i)) : QVariant();
    case TTipoCampoParadox::Longo:
    case TTipoCampoParadox::AutoIncremento: return leInteiro(p, 4, i) ? QVariant(static_cast<int>(i)) : QVariant();
    case TTipoCampoParadox::Moeda:
    case TTipoCampoParadox::Numero: return leReal(p, d) ? QVariant(d) : QVariant();
    case TTipoCampoParadox::Logico: {
        // One byte with three states: 0 is empty, 0x80 is false and 0x81 is true, the same
        // flipped-sign coding as the integers.
        const auto v = static_cast<uint8_t>(p[0]);
        if (v == 0) return {};
        if (v != 0x80 && v != 0x81) falha(QStringLiteral("valor lógico inválido"));
        return v == 0x81;
    }
    default: break;
    }
    // The memo and blob types arrive here. Memo text is converted from Windows-1252; the other
    // kinds are handed over as raw bytes, copied so that the value does not depend on the file
    // buffers.
    const char* dados = nullptr;
    uint32_t comp = 0;
    if (!localizaBlob(c, p, memo, dados, comp)) return {};
    if (c.Tipo == TTipoCampoParadox::Memo) return DeWindows1252(dados, static_cast<qsizetype>(comp));
    return QByteArray(dados, comp);
}

// Finds and validates the bytes of a memo or blob without copying them. Returns false for an empty
// field; otherwise dados points into the record itself or into the memo file's bytes and is valid
// as long as those are. Opening uses it alone to learn which memos are lost, and decodificaCampo
// uses it to read them.
bool localizaBlob(const TCampoParadox& c, const char* p, const QByteArray* memo, const char*& dados, uint32_t& comp) {
    // The field ends in 10 fixed bytes, of which the first 4 are the place in the memo file and
    // the next 4 the length. Whatever precedes them is room for the start of the content.
    const int lider = TamanhoNoRegistro(c) - 10;
    const auto le = [](const char* q, int bytes) {
        uint32_t v = 0;
        for (int k = bytes - 1; k >= 0; --k) v = (v << 8) | static_cast<uint8_t>(q[k]);
        return v;
    };
    const uint32_t desl = le(p + lider, 4);
    comp = le(p + lider + 4, 4);
    if (comp == 0) {
        // An empty field has nothing before its place either: first bytes of a text with no length or place are
        // what is left of a memo whose place was overwritten.
        if (desl != 0 || !std::all_of(p, p + lider, [](char x) { return x == 0; }))
            falha(QStringLiteral("memorando danificado"));
        return false;
    }
    // No place with a length means that the content is short enough to lie wholly in the record,
    // so it can be no longer than the room in front of the 10 bytes.
    if (desl == 0) {
        if (comp > static_cast<uint32_t>(lider)) falha(QStringLiteral("memorando maior que o registro"));
        dados = p;
    } else {
        if (!memo) falha(QStringLiteral("falta o arquivo de memorandos"));
        // The place packs two things: the upper 24 bits are the offset of a block and the low byte
        // is an entry in it. A place of 0x1005 is entry 5 of the block at 0x1000; a low byte of
        // 0xFF means a block with one memo to itself.
        const qsizetype bloco = desl & 0xFFFFFF00u;
        const unsigned item = desl & 0xFF;
        // 12 bytes are the least that both kinds of block need for the fields read before the
        // content, so this goes ahead of any read from the block.
        if (bloco + 12 > memo->size()) falha(QStringLiteral("memorando fora do arquivo de memorandos"));
        const auto tipo = static_cast<uint8_t>((*memo)[bloco]);
        if (item == 0xFF) {
            // The length is kept in the record and in the block; when they differ, one of the two
            // was overwritten and the content cannot be trusted.
            if (tipo != 2 || leLE(*memo, bloco + 3, 4) != comp) falha(QStringLiteral("bloco de memorando inválido"));
            if (bloco + CabecalhoDoMemoUnico + static_cast<qsizetype>(comp) > memo->size())
                falha(QStringLiteral("memorando truncado"));
            dados = memo->constData() + bloco + CabecalhoDoMemoUnico;
        } else {
            // A block shared by small memos: a table of 64 entries of 5 bytes, lengths in 16-byte units.
            if (tipo != 3 || item >= 64) falha(QStringLiteral("bloco de memorando inválido"));
            // The entry table begins after the 12-byte block header, so entry 5 is at offset 12 +
            // 25 = 37 and the last one, 63, ends at 332.
            const qsizetype e = bloco + 12 + item * 5;
            if (e + 5 > memo->size()) falha(QStringLiteral("memorando fora do arquivo de memorandos"));
            const uint32_t inicio = static_cast<uint8_t>((*memo)[e]);
            const uint32_t unidades = static_cast<uint8_t>((*memo)[e + 1]);
            // The length must fall in the last 16-byte unit that the entry reserves: 33 bytes need
            // exactly 3 units, being at most 48 and more than 32. Zero units is tested first,
            // because unidades - 1 is unsigned and would wrap. The content must also end inside
            // both the block and the file.
            if (unidades == 0 || comp > unidades * 16 || comp <= (unidades - 1) * 16 ||
                inicio * 16 + comp > static_cast<uint32_t>(BlocoDoMemo) ||
                bloco + inicio * 16 + static_cast<qsizetype>(comp) > memo->size())
                falha(QStringLiteral("memorando inválido"));
            dados = memo->constData() + bloco + inicio * 16;
        }
    }
    return true;
}

// A memo or blob whose place in the memo file is damaged (the file cut, missing, a block or an entry overwritten)
// costs that field alone: the record is read without it, and the loss is noted.
QVariant decodificaBlobOuPerde(const TCampoParadox& c, const char* p, const QByteArray* memo, int registro, int campo,
                               std::vector<TMemoPerdido>& perdidos) {
    // The position noted is the record's place in reading order. If the records are sorted
    // afterwards, posicoesDepoisDaOrdem has to translate it.
    try {
        return decodificaCampo(c, p, memo);
    } catch (const Falha& f) {
        perdidos.push_back({registro, campo, f.motivo});
        return {};
    }
}

// The lost memos' record positions after the records were put in `ordem` (the old positions in their new order),
// and the list in record order.
void posicoesDepoisDaOrdem(const std::vector<int>& ordem, std::vector<TMemoPerdido>& perdidos) {
    // Inverts the permutation: ordem says which old record stands at each new position, and this
    // needs the new position of each old one. With ordem {2, 0, 1}, old record 0 is now at 1, so a
    // memo lost in record 0 is listed under record 1. The registro numbers must be valid old
    // positions.
    std::vector<int> novaPosicao(ordem.size());
    for (size_t k = 0; k < ordem.size(); ++k) novaPosicao[size_t(ordem[k])] = int(k);
    for (TMemoPerdido& m : perdidos) m.Registro = novaPosicao[size_t(m.Registro)];
    // Stable, so that several lost memos of one record stay in the order of their fields.
    std::stable_sort(perdidos.begin(), perdidos.end(),
                     [](const TMemoPerdido& a, const TMemoPerdido& b) { return a.Registro < b.Registro; });
}

// The header's field list: types and sizes, the table's name and the field names. Reading a damaged file for what
// it holds (`tolerante`), a name that cannot be read (cut off, empty, repeated) is given "#" and its position, so
// that the field's values are still read and its column can be found by its place and kind.
void leCampos(const QByteArray& b, const Cabecalho& c, Leitura& l, bool tolerante) {
    // Newer headers carry an extension, so their field list starts further on.
    qsizetype pos = c.versao >= 5 ? InicioDosCampos : InicioDosCamposAntigo;
    const qsizetype fimCabecalho = c.tamanhoCabecalho;
    // Checks that the next n bytes are still inside the header. Called before each fixed-size part
    // is read, since those reads index the buffer directly.
    auto exige = [&](qsizetype n) {
        if (pos + n > fimCabecalho) falha(QStringLiteral("cabeçalho incompleto"));
    };
    exige(2 * c.numCampos);
    int soma = 0;
    for (int i = 0; i < c.numCampos; ++i) {
        const auto tipo = static_cast<uint8_t>(b[pos]);
        const auto tam = static_cast<uint8_t>(b[pos + 1]);
        pos += 2;
        if (!tipoConhecido(tipo)) falha(QStringLiteral("tipo de campo desconhecido"));
        TCampoParadox campo;
        campo.Tipo = static_cast<TTipoCampoParadox>(tipo);
        // Tamanho is the size as a table definition gives it: the width for text, the room for the
        // start of the content for memos and blobs (a stored 20 becomes 10), and 0 for types whose
        // size is fixed.
        campo.Tamanho = campo.Tipo == TTipoCampoParadox::Alfa ? tam : CampoEhBlob(campo.Tipo) ? tam - 10 : 0;
        // Computes the stored size again from the definition and compares. This refuses a long
        // integer with 3 bytes, a text of width 0 or a blob of 10 bytes or fewer in one test.
        if (TamanhoNoRegistro(campo) != tam) falha(QStringLiteral("tamanho de campo inválido"));
        soma += tam;
        l.campos.push_back(campo);
    }
    // The record readers advance a pointer by each field's size, so the sizes must add up to the
    // record size or they would run into the next record. This holds even when tolerante is set.
    if (soma != c.tamanhoRegistro) falha(QStringLiteral("os campos não somam o tamanho do registro"));
    const qsizetype tamanhoDoNome = c.versao >= 0x0C ? TamanhoDoNomeDaTabela : 79;
    exige(4 + 4 * static_cast<qsizetype>(c.numCampos) + tamanhoDoNome);
    {
        // 4 bytes and then 4 more for each field lie between the field list and the table's name;
        // they are stepped over without being read.
        const qsizetype nome = pos + 4 + 4 * static_cast<qsizetype>(c.numCampos);
        const qsizetype fim = b.indexOf('\0', nome);
        // The name takes a fixed space and ends at its first zero, or fills the space when no zero
        // is found in it.
        l.nomeDaTabela = DeWindows1252(b.constData() + nome,
                                       (fim < 0 || fim > nome + tamanhoDoNome ? nome + tamanhoDoNome : fim) - nome);
    }
    pos += 4 + 4 * static_cast<qsizetype>(c.numCampos) + tamanhoDoNome;
    std::set<QString> nomes;
    bool cortados = false;
    for (size_t i = 0; i < l.campos.size(); ++i) {
        TCampoParadox& campo = l.campos[i];
        // Once one name has run past the header, the names after it count as lost too, without
        // another search.
        const qsizetype fim = cortados ? -1 : b.indexOf('\0', pos);
        if (fim < 0 || fim >= fimCabecalho) {
            if (!tolerante) falha(QStringLiteral("nome de campo incompleto"));
            // Where this name ends is lost, and with it where the next ones start.
            cortados = true;
        } else {
            campo.Nome = DeWindows1252(b.constData() + pos, fim - pos);
            pos = fim + 1;
        }
        // Compared in capitals because fields are looked up without regard to case: "Nome" and
        // "NOME" would be the same field to a caller. The name enters the set here, as part of the
        // test.
        if (campo.Nome.isEmpty() || !nomes.insert(campo.Nome.toUpper()).second) {
            if (!tolerante) falha(QStringLiteral("nome de campo vazio ou repetido"));
            // A damaged third name becomes "#3"; if a field is already called that, another "#" is
            // added until the name is free.
            campo.Nome = QStringLiteral("#%1").arg(i + 1);
            while (!nomes.insert(campo.Nome.toUpper()).second) campo.Nome += QLatin1Char('#');
        }
    }
}

// Where a memo or blob field points in the memo file; 0 when it is empty or lies in the record.
uint32_t lugarNoMemo(const TCampoParadox& c, const char* p) {
    // Reads place and length together, both little-endian, in one loop. It checks nothing, since
    // it is used merely to collect the places that records refer to, and localizaBlob decides
    // whether they are valid.
    const int lider = TamanhoNoRegistro(c) - 10;
    uint32_t desl = 0, comp = 0;
    for (int k = 3; k >= 0; --k) {
        desl = (desl << 8) | static_cast<uint8_t>(p[lider + k]);
        comp = (comp << 8) | static_cast<uint8_t>(p[lider + 4 + k]);
    }
    return comp != 0 ? desl : 0;
}

// Goes through one record's raw bytes field by field and appends the places it refers to. The
// pointer must advance over the other fields as well, or the next memo field would be read at the
// wrong offset.
void anotaLugaresNoMemo(const std::vector<TCampoParadox>& campos, const char* p, std::vector<uint32_t>& lugares) {
    for (const auto& campo : campos) {
        if (CampoEhBlob(campo.Tipo))
            if (const uint32_t lugar = lugarNoMemo(campo, p)) lugares.push_back(lugar);
        p += TamanhoNoRegistro(campo);
    }
}

// The memos the memo file holds that no record points to. Its writer keeps only the memos of the records it writes
// (a freed block or entry holds none), so such a memo belonged to a record whose place for it was overwritten: with
// zeros it reads as an empty memo, which only this tells from one left empty.
int memosSemRegistro(const QByteArray* memo, std::vector<uint32_t> lugares) {
    // Collects nothing from the records itself: it walks the memo file block by block and counts
    // what is stored there but missing from lugares. Without a memo file there is nothing to
    // count. The list is taken by value because it has to be sorted for the binary search.
    if (!memo) return 0;
    std::sort(lugares.begin(), lugares.end());
    const auto referido = [&](qsizetype lugar) {
        return std::binary_search(lugares.begin(), lugares.end(), static_cast<uint32_t>(lugar));
    };
    int n = 0;
    // The walk begins at the second block; the first is not a memo block. The 12 bytes in the
    // condition cover the fields read from a block's start.
    for (qsizetype pos = BlocoDoMemo; pos + 12 <= memo->size();) {
        const auto tipo = static_cast<uint8_t>((*memo)[pos]);
        if (tipo == 2) {
            // Rebuilds the place as a record would store it: block offsets have a zero low byte,
            // so or-ing in 0xFF, or an entry number below, gives the same number localizaBlob
            // takes apart.
            if (!referido(pos | 0xFF)) ++n;
            // A large memo spans several blocks and the count is in its header. A damaged count of
            // 0 is taken as 1, because otherwise the position would not move and the loop would
            // not end.
            pos += std::max<qsizetype>(leLE(*memo, pos + 1, 2), 1) * BlocoDoMemo;
            continue;
        }
        if (tipo == 3)
            for (int i = 0; i < EntradasDoBlocoCompartilhado; ++i) {
                // The second byte of an entry is its length in 16-byte units; zero there marks an
                // entry that holds no memo, so it is not counted.
                const qsizetype e = pos + 12 + qsizetype(i) * 5;
                if (e + 5 <= memo->size() && (*memo)[e + 1] != 0 && !referido(pos | i)) ++n;
            }
        pos += BlocoDoMemo;
    }
    return n;
}

// In a table with a numbering field a record has at least its number, which is not stored as
// zeros, so a record of nothing but zero bytes must be damage. In other tables such a record could
// be one left empty, and the readers accept it.
bool numeraOsRegistros(const std::vector<TCampoParadox>& campos) {
    return std::any_of(campos.begin(), campos.end(),
                       [](const TCampoParadox& c) { return c.Tipo == TTipoCampoParadox::AutoIncremento; });
}

// A number the table cannot have given: empty, not positive, or past the last one it gave.
bool numeroDanificado(const std::vector<TCampoParadox>& campos, const TRegistroParadox& r, int32_t ultimo) {
    // The validity test comes first, since an empty field would otherwise turn into 0 and hide the
    // difference. The last number given comes from the table's header.
    for (size_t i = 0; i < campos.size(); ++i)
        if (campos[i].Tipo == TTipoCampoParadox::AutoIncremento &&
            (!r[i].isValid() || r[i].toInt() <= 0 || r[i].toInt() > ultimo))
            return true;
    return false;
}

bool bytesZerados(const char* p, int tamanho) {
    return std::all_of(p, p + tamanho, [](char x) { return x == 0; });
}

// One record's fields; a memo or blob its memo file cannot give is noted and left empty.
TRegistroParadox decodificaRegistro(const std::vector<TCampoParadox>& campos, const char* p, const QByteArray* memo,
                                    int posicao, std::vector<TMemoPerdido>& perdidos) {
    // The size of reg while it is being filled is the index of the field about to be added, which
    // is what a lost memo is noted under. A bad value in any other kind of field is not caught
    // here: it throws, and the caller gives up the whole record.
    TRegistroParadox reg;
    reg.reserve(campos.size());
    for (const auto& campo : campos) {
        if (CampoEhBlob(campo.Tipo))
            reg.push_back(decodificaBlobOuPerde(campo, p, memo, posicao, int(reg.size()), perdidos));
        else
            reg.push_back(decodificaCampo(campo, p, memo));
        p += TamanhoNoRegistro(campo);
    }
    return reg;
}

// The strict reader, for data files and for the records of a secondary index. It follows the chain
// of blocks from the header and throws at the first thing that does not add up, memos excepted.
// With adiaBlobs, memo fields are checked but left empty, and the offset of the raw record is kept
// so that they can be read later.
Leitura leTabela(const QByteArray& b, const QByteArray* memo, bool secundario, bool adiaBlobs) {
    const Cabecalho c = leCabecalho(b);
    // Types 0 and 2 are data files, with and without a key, as cabecalhoDeDados writes them; 6 and
    // 8 are accepted for a secondary index.
    if (secundario ? c.tipoArquivo != 6 && c.tipoArquivo != 8 : c.tipoArquivo != 0 && c.tipoArquivo != 2)
        falha(secundario ? QStringLiteral("não é um índice secundário") : QStringLiteral("não é um arquivo de dados"));
    Leitura l;
    l.chave = c.tipoArquivo == 0 || secundario ? c.chave : 0;
    l.autoIncremento = static_cast<int32_t>(leLE(b, 0x49, 4));
    leCampos(b, c, l, false);
    // A field of the key is never left unread: the records are ordered by it.
    for (int k = 0; adiaBlobs && k < l.chave && k < static_cast<int>(l.campos.size()); ++k)
        if (CampoEhBlob(l.campos[static_cast<size_t>(k)].Tipo)) adiaBlobs = false;
    const bool numerada = !secundario && numeraOsRegistros(l.campos);
    const qsizetype bloco = c.tamanhoBloco * 1024;
    const int porBloco = static_cast<int>((bloco - CabecalhoDoBloco) / c.tamanhoRegistro);
    // Blocks count from 1, so one more element is needed and the element 0 stays unused. A block
    // met twice means a chain that loops.
    std::vector<bool> visto(static_cast<size_t>(c.blocos) + 1, false);
    std::vector<uint32_t> lugaresNoMemo;
    int atual = c.blocos > 0 ? c.primeiro : 0;
    const uint32_t limite = static_cast<uint32_t>(c.blocos) * static_cast<uint32_t>(porBloco);
    // Tested before the reservations below, so that a damaged count in the header cannot ask for a
    // huge amount of memory. The limit fits 32 bits: at most 65535 blocks of fewer than 32768
    // records.
    if (c.registros > limite) falha(QStringLiteral("número de registros maior que os blocos comportam"));
    l.registros.reserve(c.registros);
    if (adiaBlobs) l.pendentes.reserve(c.registros);
    while (atual != 0) {
        if (atual < 1 || atual > c.blocos || visto[static_cast<size_t>(atual)])
            falha(QStringLiteral("encadeamento de blocos inválido"));
        visto[static_cast<size_t>(atual)] = true;
        // Inside the file without a further check, because leCabecalho made sure that all the
        // declared blocks are there and atual has just been tested against their number.
        const qsizetype base = c.tamanhoCabecalho + (atual - 1) * bloco;
        const int proximo = static_cast<int>(leLE(b, base, 2));
        // Read as signed because an empty block is stored as minus one record: with records of 100
        // bytes, -100 gives a count of 0, 0 gives 1 and 400 gives 5. An offset that is no multiple
        // of the record size is refused.
        const auto ultimo = static_cast<int16_t>(leLE(b, base + 4, 2));
        if (ultimo < -c.tamanhoRegistro || ultimo % c.tamanhoRegistro != 0 || ultimo / c.tamanhoRegistro + 1 > porBloco)
            falha(QStringLiteral("bloco de dados inválido"));
        const int quantos = ultimo / c.tamanhoRegistro + 1;
        // Stops as soon as the blocks hold more than the header declares, counting the damaged
        // records that were skipped, so that the final comparison can be for equality.
        if (l.registros.size() + static_cast<size_t>(l.danificados) + quantos > c.registros)
            falha(QStringLiteral("mais registros nos blocos do que o cabeçalho diz"));
        for (int r = 0; r < quantos; ++r) {
            const qsizetype inicio = base + CabecalhoDoBloco + static_cast<qsizetype>(r) * c.tamanhoRegistro;
            const char* p = b.constData() + inicio;
            // The record is counted and left out instead of failing the opening; it still takes
            // part in the comparison with the header's count.
            if (numerada && bytesZerados(p, c.tamanhoRegistro)) {
                ++l.danificados;
                continue;
            }
            // Places are gathered from the raw bytes, not from the decoded fields, so a record
            // counts as pointing to its memo even when the memo is deferred or cannot be read.
            if (memo && !secundario) anotaLugaresNoMemo(l.campos, p, lugaresNoMemo);
            TRegistroParadox reg;
            reg.reserve(l.campos.size());
            bool pendente = false;
            for (const auto& campo : l.campos) {
                if (adiaBlobs && CampoEhBlob(campo.Tipo)) {
                    // Checked now, so that the opening knows which memos are lost; read when the record is asked
                    // for.
                    const char* dados = nullptr;
                    uint32_t tamanho = 0;
                    try {
                        // The pointer found is thrown away; what counts is whether it throws and
                        // whether there is content. A field that is empty leaves pendente alone,
                        // so a record whose memos are all empty has nothing to read later.
                        if (localizaBlob(campo, p, memo, dados, tamanho)) pendente = true;
                    } catch (const Falha& f) {
                        l.memosPerdidos.push_back({int(l.registros.size()), int(reg.size()), f.motivo});
                    }
                    // The empty value holds the field's column, so that the index of the fields
                    // after it stays right.
                    reg.emplace_back();
                } else if (CampoEhBlob(campo.Tipo)) {
                    reg.push_back(decodificaBlobOuPerde(campo, p, memo, int(l.registros.size()), int(reg.size()),
                                                        l.memosPerdidos));
                } else {
                    reg.push_back(decodificaCampo(campo, p, memo));
                }
                p += TamanhoNoRegistro(campo);
            }
            if (numerada && numeroDanificado(l.campos, reg, l.autoIncremento)) ++l.semNumero;
            l.registros.push_back(std::move(reg));
            l.blocos.push_back(atual);
            // Pendentes runs parallel to registros: the offset of the raw record in b when a memo
            // waits to be read, -1 when none does. The bytes of b must be kept as long as one of
            // these offsets may be used.
            if (adiaBlobs) l.pendentes.push_back(pendente ? inicio : -1);
        }
        atual = proximo;
    }
    // The opposite case: a chain that ends early, or a header count that is too high.
    if (l.registros.size() + static_cast<size_t>(l.danificados) != c.registros)
        falha(QStringLiteral("menos registros nos blocos do que o cabeçalho diz"));
    if (!secundario) l.memosSemRegistro = memosSemRegistro(memo, std::move(lugaresNoMemo));
    return l;
}

// The lenient reader: it ignores the chain, takes the blocks in the order they lie in the file and
// keeps each record that still decodes. A header that cannot be read, or a field list that does
// not fit, still throws, since without them no record can be interpreted. Memos are read at once.
Leitura leTabelaRecuperando(const QByteArray& b, const QByteArray* memo, int& perdidos) {
    perdidos = 0;
    const Cabecalho c = leCabecalho(b, true);
    if (c.tipoArquivo != 0 && c.tipoArquivo != 2) falha(QStringLiteral("não é um arquivo de dados"));
    Leitura l;
    l.chave = c.tipoArquivo == 0 ? c.chave : 0;
    l.autoIncremento = static_cast<int32_t>(leLE(b, 0x49, 4));
    leCampos(b, c, l, true);
    l.declarados = c.registros;
    const bool numerada = numeraOsRegistros(l.campos);
    const qsizetype bloco = c.tamanhoBloco * 1024;
    const int porBloco = static_cast<int>((bloco - CabecalhoDoBloco) / c.tamanhoRegistro);
    // The blocks the file still holds whole; those the header counts beyond them were cut off.
    const int blocos = static_cast<int>(std::min<qsizetype>(c.blocos, (b.size() - c.tamanhoCabecalho) / bloco));
    // A block's header is believed when its count of records is one a block can hold and it is not zeroed: in a
    // chain of several blocks every block has a neighbour.
    std::vector<int> quantosNoBloco(static_cast<size_t>(c.blocos) + 1, -1);
    // Two passes are needed: the sound blocks are counted first, because what a damaged block may
    // hold is worked out from what they leave over.
    uint64_t nosBlocosSaos = 0;
    for (int atual = 1; atual <= c.blocos; ++atual) {
        if (atual <= blocos) {
            const qsizetype base = c.tamanhoCabecalho + (atual - 1) * bloco;
            const uint32_t proximo = leLE(b, base, 2), anterior = leLE(b, base + 2, 2);
            const auto ultimo = static_cast<int16_t>(leLE(b, base + 4, 2));
            // In a table of one block both links are zero by right, so the test applies to longer
            // chains alone.
            const bool zerado = c.blocos > 1 && proximo == 0 && anterior == 0;
            if (!zerado && ultimo >= -c.tamanhoRegistro && ultimo % c.tamanhoRegistro == 0 &&
                ultimo / c.tamanhoRegistro + 1 <= porBloco) {
                quantosNoBloco[size_t(atual)] = ultimo / c.tamanhoRegistro + 1;
                nosBlocosSaos += uint64_t(quantosNoBloco[size_t(atual)]);
                continue;
            }
        }
        l.blocosDanificados.push_back(atual);
    }
    // A damaged block holds what the header declares and the sound blocks do not: records sit from a block's start.
    uint64_t faltam = c.registros > nosBlocosSaos ? c.registros - nosBlocosSaos : 0;
    int naoLidos = 0; // records of sound blocks that could not be read
    std::vector<uint32_t> lugaresNoMemo;
    for (int atual = 1; atual <= blocos; ++atual) {
        const bool sao = quantosNoBloco[size_t(atual)] >= 0;
        // Example: the header declares 50 records, 20 fit a block, and the second of three blocks
        // is damaged. The sound ones hold 20 and 10, so 20 are missing and 20 slots are tried in
        // block 2. With several damaged blocks, the first ones in the file are given their share
        // first.
        const int quantos = sao ? quantosNoBloco[size_t(atual)] : int(std::min<uint64_t>(uint64_t(porBloco), faltam));
        if (!sao) faltam -= uint64_t(quantos);
        const qsizetype base = c.tamanhoCabecalho + (atual - 1) * bloco;
        for (int r = 0; r < quantos; ++r) {
            const char* p = b.constData() + base + CabecalhoDoBloco + static_cast<qsizetype>(r) * c.tamanhoRegistro;
            // Kept apart until the record is accepted: a record that fails after one of its memos
            // was noted must not leave that note behind, as its position will go to the next
            // record.
            std::vector<TMemoPerdido> perdidosDoRegistro;
            TRegistroParadox reg;
            try {
                // Such a record would decode as one with every field empty, so it is turned away
                // before decoding.
                if (numerada && bytesZerados(p, c.tamanhoRegistro)) falha(QStringLiteral("registro zerado"));
                reg = decodificaRegistro(l.campos, p, memo, int(l.registros.size()), perdidosDoRegistro);
            } catch (const Falha&) {
                // Slots of a damaged block are a guess, so a failure there is no proof of a lost
                // record; those losses show in the difference from the header's count.
                if (sao) ++naoLidos;
                continue;
            }
            if (memo) anotaLugaresNoMemo(l.campos, p, lugaresNoMemo);
            if (numerada && numeroDanificado(l.campos, reg, l.autoIncremento)) ++l.semNumero;
            l.registros.push_back(std::move(reg));
            l.blocos.push_back(atual);
            l.memosPerdidos.insert(l.memosPerdidos.end(), perdidosDoRegistro.begin(), perdidosDoRegistro.end());
        }
    }
    l.memosSemRegistro = memosSemRegistro(memo, std::move(lugaresNoMemo));
    const uint64_t lidos = l.registros.size();
    // Declared minus read, but no less than the records known to have failed in sound blocks: 50
    // declared and 47 read give 3. When more were read than declared, the header's count says
    // nothing and the known failures stand alone.
    perdidos = c.registros >= lidos
                   ? int(std::min<uint64_t>(INT_MAX, std::max<uint64_t>(c.registros - lidos, uint64_t(naoLidos))))
                   : naoLidos;
    return l;
}

// Returns false when the file cannot be opened and also when reading breaks off; in that case
// bytes may hold a part of it and should not be used.
bool leArquivo(const QString& caminho, QByteArray& bytes) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return false;
    bytes = f.readAll();
    return f.error() == QFile::NoError;
}

// Callers who do not want the message pass null, so text is set through here and not by
// dereferencing erro directly.
void defineErro(QString* erro, const QString& texto) {
    if (erro) *erro = texto;
}

QString mensagemDeDano(const QString& arquivo, const QString& motivo) {
    return QStringLiteral("A tabela %1 está danificada (%2).").arg(QDir::toNativeSeparators(arquivo), motivo);
}

// A table's lock file lives only while some opening holds it: the last one to let go deletes it, so a table
// nobody has open has no lock file beside it. A lock file left by a program that ended without closing its
// tables holds no lock (the system drops the locks of a process that ends) and the next opening takes it over.
// Deleting it races with a program that has just opened it: whoever takes a lock checks that the name still
// leads to the file it locked and tries again when it does not, so two programs never lock two different
// files of the same name.

// The locks this program holds for a whole operation, by lock file: an opening of that table by this program
// shares the held lock (a duplicate of its descriptor, never locked again, which would convert the lock). The
// uses count the holder and those openings; the lock goes with the last of them.
struct TravaMantida {
    // The descriptor on which the lock was taken. Duplicates of it share the same lock, which is
    // how several openings inside this program stand on one hold.
    int fd = -1;
    // Starts at 1 for the holder and goes up by one for each opening or nested hold; soltaTrava
    // counts it down.
    int usos = 0;
};

// One map for the whole program, made at the first call. Its keys must come from chaveDaTrava, or
// a hold would not be found again.
std::map<QString, TravaMantida>& travasMantidas() {
    static std::map<QString, TravaMantida> travas;
    return travas;
}

// Absolute, so that a relative and a full path to the same table lead to the same entry, and so
// that a later change of the working directory does not matter.
QString chaveDaTrava(const QString& arquivoDB) {
    return QFileInfo(comExtensaoDoNome(arquivoDB, ".LCK")).absoluteFilePath();
}

// Compares device and inode of the open file with those of the file the name leads to now. If the
// name is gone, the stat call fails and the answer is false, which sends travaArquivo round again.
bool mesmoArquivo(int fd, const QByteArray& caminho) {
    struct stat aberto = {};
    struct stat nomeado = {};
    return ::fstat(fd, &aberto) == 0 && ::stat(caminho.constData(), &nomeado) == 0 && aberto.st_dev == nomeado.st_dev &&
           aberto.st_ino == nomeado.st_ino;
}

// A lock file another user's program left behind may be read-only to us: a lock needs no write access.
int abreArquivoDeTrava(const QByteArray& caminho) {
    // Close-on-exec keeps a program started from here from inheriting the descriptor, and with it
    // the lock. The mode 0666 is still cut down by the process's umask.
    const int fd = ::open(caminho.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    // Just the refusal of write access is tried again, read-only and without creating the file;
    // other errors are handed back at once.
    if (fd >= 0 || errno != EACCES) return fd;
    return ::open(caminho.constData(), O_RDONLY | O_CLOEXEC);
}

// The lock's descriptor; -2 when another holds the table, -1 when the lock cannot be made.
int travaArquivo(const QString& arquivoDB, bool exclusivo) {
    const QString chave = chaveDaTrava(arquivoDB);
    const auto mantida = travasMantidas().find(chave);
    if (mantida != travasMantidas().end()) {
        // A duplicate shares the lock already held, so flock is not called on this path and the
        // exclusivo argument has no effect: the opening stands on whatever the holder took. The
        // use is counted only if the duplicate was made.
        const int fd = ::dup(mantida->second.fd);
        if (fd >= 0) ++mantida->second.usos;
        return fd;
    }
    const QByteArray caminho = QFile::encodeName(chave);
    // Each retry follows a lock file deleted by a program that let go of it: a few are plenty.
    for (int tentativa = 0; tentativa < 64; ++tentativa) {
        const int fd = abreArquivoDeTrava(caminho);
        if (fd < 0) return -1;
        // Asks without waiting, so a table in use is reported right away instead of blocking the
        // caller.
        if (::flock(fd, (exclusivo ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
            // Saved before the descriptor is closed, because closing may change errno.
            const bool ocupado = errno == EWOULDBLOCK;
            ::close(fd);
            return ocupado ? -2 : -1;
        }
        // Between the open and the lock, the previous holder may have deleted the file. The lock
        // would then be on a file no one else can reach by name, so it is dropped and the name
        // opened again.
        if (mesmoArquivo(fd, caminho)) return fd;
        ::close(fd);
    }
    return -1;
}

// Lets go of a lock taken by travaArquivo. Only an exclusive lock shows that no one else holds the file, so the
// last user asks for one before deleting it; when that fails the lock is let go anyway (a failed conversion
// drops it, as the closing would) and the file stays for whoever still holds it.
void soltaTrava(const QString& chave, int fd) {
    // Lets callers release without checking first: Fecha runs in the destructor and before each
    // opening, often with nothing locked.
    if (fd < 0) return;
    const auto mantida = travasMantidas().find(chave);
    if (mantida != travasMantidas().end()) {
        ::close(fd);
        // While others still use the hold, closing this duplicate is enough. The last one goes on
        // with the original descriptor, since that one still carries the lock and is the one to be
        // closed below.
        if (--mantida->second.usos > 0) return;
        fd = mantida->second.fd;
        travasMantidas().erase(mantida);
    }
    const QByteArray caminho = QFile::encodeName(chave);
    // The file is deleted while the lock is still held, and the name is compared again first, so
    // that a lock file another program has made in the meantime under this name is left alone.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && mesmoArquivo(fd, caminho)) ::unlink(caminho.constData());
    ::close(fd);
}

// Tells the two failures of travaArquivo apart for the user: -2 is a table in use, any other value
// is a lock that could not be made.
QString mensagemDeTrava(const QString& arquivoDB, int r) {
    return r == -2
               ? QStringLiteral("A tabela %1 está em uso por outro programa.").arg(QDir::toNativeSeparators(arquivoDB))
               : QStringLiteral("Não foi possível abrir a tabela %1.").arg(QDir::toNativeSeparators(arquivoDB));
}

// Checks a definition before a table is created from it, so that nothing on disk has been touched
// when it is refused.
bool camposValidos(const std::vector<TCampoParadox>& campos, int chave, QString* erro) {
    if (campos.empty() || campos.size() > 255) {
        defineErro(erro, QStringLiteral("Uma tabela precisa ter de 1 a 255 campos."));
        return false;
    }
    if (chave < 0 || chave > static_cast<int>(campos.size())) {
        defineErro(erro, QStringLiteral("Número de campos da chave inválido."));
        return false;
    }
    std::set<QString> nomes;
    for (int i = 0; i < static_cast<int>(campos.size()); ++i) {
        const auto& c = campos[static_cast<size_t>(i)];
        // The length that counts is in Windows-1252 bytes, as the header stores it. A zero
        // character is refused because the reader ends the name at the first zero.
        const QByteArray nome = ParaWindows1252(c.Nome);
        if (c.Nome.isEmpty() || nome.size() > 25 || nome.contains('\0') || !nomes.insert(c.Nome.toUpper()).second) {
            defineErro(erro, QStringLiteral("Nome de campo inválido ou repetido: \"%1\".").arg(c.Nome));
            return false;
        }
        // TamanhoNoRegistro gives 0 for a type it does not know and for a size out of range, so
        // one test covers both.
        if (TamanhoNoRegistro(c) == 0) {
            defineErro(erro, QStringLiteral("Tipo ou tamanho inválido no campo %1.").arg(c.Nome));
            return false;
        }
        if (i < chave && CampoEhBlob(c.Tipo)) {
            defineErro(erro, QStringLiteral("O campo %1 não pode fazer parte da chave.").arg(c.Nome));
            return false;
        }
    }
    return true;
}

// The header of a data file and its field descriptions, names and numbers.
QByteArray cabecalhoDeDados(const QString& arquivoDB, const std::vector<TCampoParadox>& campos, int chave,
                            int tamanhoRegistro, int tamanhoBloco, uint32_t registros, int blocos,
                            int32_t autoIncremento) {
    // Collects everything after the fixed part of the header in the order leCampos reads it: types
    // and sizes, the zero bytes it steps over, the table's name, the field names; the field
    // numbers follow.
    QByteArray resto;
    for (const auto& c : campos) {
        resto.append(static_cast<char>(c.Tipo));
        resto.append(static_cast<char>(TamanhoNoRegistro(c)));
    }
    resto.append(QByteArray(4 + 4 * static_cast<qsizetype>(campos.size()), '\0'));
    // Cut one short of the space, so that at least one zero remains to end the name.
    QByteArray nome = ParaWindows1252(nomeBase(arquivoDB)).left(TamanhoDoNomeDaTabela - 1);
    nome.resize(TamanhoDoNomeDaTabela, '\0');
    resto.append(nome);
    for (const auto& c : campos) resto.append(ParaWindows1252(c.Nome)).append('\0');
    // The fields numbered from 1, two bytes each, low byte first.
    for (size_t i = 0; i < campos.size(); ++i) {
        resto.append(static_cast<char>((i + 1) & 0xFF));
        resto.append(static_cast<char>((i + 1) >> 8));
    }
    // The length of 6 takes in the zero that ends the text.
    resto.append("ascii", 6);
    // The file type records whether there is a key: leTabela ignores the number of key fields
    // unless the type is 0.
    QByteArray h = cabecalhoBase(tamanhoRegistro, chave > 0 ? 0 : 2, tamanhoBloco, registros, blocos,
                                 static_cast<int>(campos.size()), chave);
    // Rounds up to a multiple of 2048: 2049 bytes would take (2049 + 2047) / 2048 = 2 units, 4096
    // bytes. The new length must be written over the 2048 that cabecalhoBase stored, because
    // readers find the first block by it.
    const qsizetype total = ((InicioDosCampos + resto.size() + 0x7FF) / 0x800) * 0x800;
    h.resize(total, '\0');
    gravaLE(h, 0x02, 2, static_cast<uint32_t>(total));
    gravaLE(h, 0x49, 4, static_cast<uint32_t>(autoIncremento));
    gravaLE(h, 0x58, 2, 0x0C); // the two version words of the header extension
    gravaLE(h, 0x5A, 2, 0x0C);
    gravaLE(h, 0x64, 2, static_cast<uint32_t>(campos.size()));
    gravaLE(h, 0x68, 2, static_cast<uint32_t>(campos.size()));
    gravaLE(h, 0x6A, 2, 1252);
    std::copy(resto.begin(), resto.end(), h.begin() + InicioDosCampos);
    return h;
}

// Writes the whole family from the records in memory: everything is encoded first, then written
// beside the targets, then renamed. The records must be in key order with one value for each
// field, already checked by confere, because the primary index takes the first key of each block
// as it stands. Returns false with a message on failure.
bool gravaFamilia(const QString& arquivoDB, const std::vector<TCampoParadox>& campos, int chave,
                  const std::vector<TRegistroParadox>& registros, int32_t autoIncremento, QString* erro,
                  const TIndiceSecundarioParadox* secundario) {
    try {
        Gravador g(campos, chave);
        const int tamBloco = tamanhoDoBlocoPara(g.tamanhoDoRegistro());
        if (tamBloco == 0) falha(QStringLiteral("registro grande demais"));
        std::vector<QByteArray> brutos;
        brutos.reserve(registros.size());
        for (const auto& r : registros) {
            QByteArray bruto(g.tamanhoDoRegistro(), '\0');
            char* p = bruto.data();
            for (size_t i = 0; i < campos.size(); ++i) {
                // Each record is encoded into a buffer of fixed size with the pointer moving by
                // the field's size. The memo contents gather in g along the way, so the memo file
                // is complete when the last record has been encoded.
                g.codificaCampo(campos[i], r[i], p);
                p += TamanhoNoRegistro(campos[i]);
            }
            brutos.push_back(std::move(bruto));
        }
        std::vector<int> primeiros;
        const QByteArray blocos = montaBlocos(brutos, g.tamanhoDoRegistro(), tamBloco, primeiros);
        // Has to come after montaBlocos, which fills primeiros: its length is the number of blocks
        // the header declares.
        const QByteArray db = cabecalhoDeDados(arquivoDB, campos, chave, g.tamanhoDoRegistro(), tamBloco,
                                               static_cast<uint32_t>(registros.size()),
                                               static_cast<int>(primeiros.size()), autoIncremento) +
                              blocos;
        QByteArray px;
        if (chave > 0) {
            int tamChave = 0;
            for (int i = 0; i < chave; ++i) tamChave += TamanhoNoRegistro(campos[static_cast<size_t>(i)]);
            std::vector<EntradaDoIndice> entradas;
            for (size_t b = 0; b < primeiros.size(); ++b) {
                const int fim = b + 1 < primeiros.size() ? primeiros[b + 1] : static_cast<int>(registros.size());
                // The key fields are the first ones of the record, so the first tamChave bytes of
                // the encoded record are the key, in a form that sorts byte by byte.
                entradas.push_back({brutos[static_cast<size_t>(primeiros[b])].left(tamChave), static_cast<int>(b + 1),
                                    fim - primeiros[b]});
            }
            px = montaIndice(campos, chave, std::move(entradas));
        }
        QByteArray xg, yg;
        if (secundario) {
            // Spreads the block numbers over the records: with primeiros {0, 20, 40} and 45
            // records, the records 0 to 19 get 1, 20 to 39 get 2 and 40 to 44 get 3.
            std::vector<int> blocoDe(registros.size());
            for (size_t b = 0; b < primeiros.size(); ++b)
                std::fill(blocoDe.begin() + primeiros[b],
                          b + 1 < primeiros.size() ? blocoDe.begin() + primeiros[b + 1] : blocoDe.end(),
                          static_cast<int>(b + 1));
            MontaIndiceSecundario(*secundario, campos, chave, registros, blocoDe, xg, yg);
        }
        // Every file is written in full beside its target before any target changes, so a failed write leaves
        // the old records with their old memos; the records file goes in last.
        std::vector<std::pair<QString, const QByteArray*>> arquivos;
        if (g.temBlob()) arquivos.emplace_back(comExtensao(arquivoDB, ".MB"), &g.memo());
        if (chave > 0) arquivos.emplace_back(comExtensao(arquivoDB, ".PX"), &px);
        if (secundario) {
            arquivos.emplace_back(comExtensao(arquivoDB, ".XG0"), &xg);
            arquivos.emplace_back(comExtensao(arquivoDB, ".YG0"), &yg);
        }
        arquivos.emplace_back(arquivoDB, &db);
        const QString sufixo = QStringLiteral(".novo");
        for (const auto& [caminho, bytes] : arquivos) {
            if (!GravaArquivoInteiro(caminho + sufixo, *bytes)) {
                // Removes the new files of the whole family, including those not written yet, for
                // which the removal does nothing. The old files have not been touched at this
                // point.
                for (const auto& a : arquivos) QFile::remove(a.first + sufixo);
                falha(QStringLiteral("gravação de %1").arg(QFileInfo(caminho).fileName()));
            }
        }
        for (const auto& [caminho, bytes] : arquivos) {
            std::error_code ec;
            // The standard rename replaces an existing target in one step, whereas QFile's refuses
            // when the target exists.
            std::filesystem::rename(QFile::encodeName(caminho + sufixo).toStdString(),
                                    QFile::encodeName(caminho).toStdString(), ec);
            if (ec) falha(QStringLiteral("troca de %1").arg(QFileInfo(caminho).fileName()));
        }
        return true;
    } catch (const Falha& f) {
        defineErro(erro, QStringLiteral("Não foi possível gravar a tabela %1 (%2).")
                             .arg(QDir::toNativeSeparators(arquivoDB), f.motivo));
        return false;
    }
}

// A strict order over the key fields, the first that differs deciding. For equal keys it gives
// false both ways, and Insere uses that to find duplicates; with a key of 0 fields no record comes
// before another.
bool menorPelaChave(const TRegistroParadox& a, const TRegistroParadox& b, int chave) {
    for (int i = 0; i < chave; ++i) {
        const int c = ComparaValores(a[static_cast<size_t>(i)], b[static_cast<size_t>(i)]);
        if (c != 0) return c < 0;
    }
    return false;
}

} // namespace paradox_interno

using namespace paradox_interno;

// The types whose content may lie in the memo file. The readers, the deferred loading and the key
// rules all choose by this one test, so a new type of that kind has to be added here.
bool CampoEhBlob(TTipoCampoParadox tipo) {
    return tipo == TTipoCampoParadox::Memo || tipo == TTipoCampoParadox::Blob ||
           tipo == TTipoCampoParadox::MemoFormatado || tipo == TTipoCampoParadox::Ole ||
           tipo == TTipoCampoParadox::Grafico;
}

// Bytes a field takes in a record, 0 for a definition that is not valid. Readers and writers step
// through records by this size, so both must agree on it.
int TamanhoNoRegistro(const TCampoParadox& c) {
    switch (c.Tipo) {
    case TTipoCampoParadox::Alfa: return c.Tamanho >= 1 && c.Tamanho <= 255 ? c.Tamanho : 0;
    case TTipoCampoParadox::Curto: return 2;
    case TTipoCampoParadox::Logico: return 1;
    case TTipoCampoParadox::Data:
    case TTipoCampoParadox::Longo:
    case TTipoCampoParadox::Hora:
    case TTipoCampoParadox::AutoIncremento: return 4;
    case TTipoCampoParadox::Moeda:
    case TTipoCampoParadox::Numero: return 8;
    // A memo or blob with room for 1 to 240 bytes takes those plus the 10 fixed ones, 250 at most,
    // which fits the single size byte of the header.
    default: return CampoEhBlob(c.Tipo) && c.Tamanho >= 1 && c.Tamanho <= 240 ? c.Tamanho + 10 : 0;
    }
}

// Text for showing a value; an empty one gives an empty string. Binary content is shown by its
// size alone, so ValorDeTexto cannot turn that text back into the value.
QString ValorComoTexto(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    switch (v.typeId()) {
    // The shortest digits that read back as the same number: 0.1 stays "0.1" and not a long row of
    // decimals.
    case QMetaType::Double: return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::QDate: return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QTime: return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QByteArray: return QStringLiteral("(%1 bytes)").arg(v.toByteArray().size());
    default: return v.toString();
    }
}

// Turns typed text into a value of the field's type. Empty text is accepted as an empty value; on
// false, valor is left empty. The limits of the field itself, such as the width of a text or the
// range of a short integer, are left to confere.
bool ValorDeTexto(const TCampoParadox& campo, const QString& texto, QVariant& valor) {
    valor = QVariant();
    if (texto.isEmpty()) return true;
    bool ok = false;
    switch (campo.Tipo) {
    case TTipoCampoParadox::Alfa:
    case TTipoCampoParadox::Memo: valor = texto; return true;
    case TTipoCampoParadox::Curto:
    case TTipoCampoParadox::Longo:
    case TTipoCampoParadox::AutoIncremento: {
        const int i = texto.trimmed().toInt(&ok);
        if (ok) valor = i;
        return ok;
    }
    case TTipoCampoParadox::Moeda:
    case TTipoCampoParadox::Numero: {
        const double d = texto.trimmed().toDouble(&ok);
        // The conversion also accepts texts such as "inf" and "nan", so a number has to be finite
        // as well.
        if (ok && std::isfinite(d)) valor = d;
        return ok && std::isfinite(d);
    }
    case TTipoCampoParadox::Data: {
        const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (d.isValid()) valor = d;
        return d.isValid();
    }
    case TTipoCampoParadox::Hora: {
        QTime t = QTime::fromString(texto.trimmed(), QStringLiteral("HH:mm:ss"));
        // Seconds may be left out: "14:30" is taken as 14:30:00.
        if (!t.isValid()) t = QTime::fromString(texto.trimmed(), QStringLiteral("HH:mm"));
        if (t.isValid()) valor = t;
        return t.isValid();
    }
    case TTipoCampoParadox::Logico: {
        const QString t = texto.trimmed().toUpper();
        if (t == QLatin1String("TRUE") || t == QLatin1String("FALSE")) {
            valor = t == QLatin1String("TRUE");
            return true;
        }
        return false;
    }
    default: valor = ParaWindows1252(texto); return true;
    }
}

// Three-way comparison giving -1, 0 or 1. An empty value comes before any other and equals another
// empty one. The type of a decides how both are compared, so b is converted to it; the two should
// hold the same kind of value.
int ComparaValores(const QVariant& a, const QVariant& b) {
    const bool na = !a.isValid() || a.isNull(), nb = !b.isValid() || b.isNull();
    if (na || nb) return na == nb ? 0 : (na ? -1 : 1);
    auto sinal = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    switch (a.typeId()) {
    case QMetaType::Int:
    case QMetaType::Double:
    // Integers of 32 bits are represented exactly as double, so integers, reals and logical values
    // can share this path, false coming before true.
    case QMetaType::Bool: return sinal(a.toDouble(), b.toDouble());
    case QMetaType::QDate: return sinal(a.toDate().toJulianDay(), b.toDate().toJulianDay());
    case QMetaType::QTime: return sinal(a.toTime().msecsSinceStartOfDay(), b.toTime().msecsSinceStartOfDay());
    case QMetaType::QByteArray: return sinal(a.toByteArray(), b.toByteArray());
    // Text is compared by character code, so capitals and small letters differ here. The index and
    // the condition filters have comparisons of their own.
    default: return sinal(a.toString(), b.toString());
    }
}

// Filters

std::shared_ptr<TFiltroParadox> TFiltroParadox::Compara(const QString& campo, Operador op, const QVariant& valor) {
    // Makes a comparison that knows its field by name alone. Prepara has to find the field's
    // position before Aceita can use the filter.
    auto f = std::make_shared<TFiltroParadox>();
    f->campo_ = campo;
    f->op_ = op;
    f->valor_ = valor;
    return f;
}

std::shared_ptr<TFiltroParadox> TFiltroParadox::E(std::shared_ptr<TFiltroParadox> a,
                                                  std::shared_ptr<TFiltroParadox> b) {
    auto f = std::make_shared<TFiltroParadox>();
    f->tipo_ = Tipo::E;
    f->a_ = std::move(a);
    f->b_ = std::move(b);
    return f;
}

std::shared_ptr<TFiltroParadox> TFiltroParadox::Ou(std::shared_ptr<TFiltroParadox> a,
                                                   std::shared_ptr<TFiltroParadox> b) {
    // Same shape as E, two children, so it is built by it and then given its own kind.
    auto f = E(std::move(a), std::move(b));
    f->tipo_ = Tipo::Ou;
    return f;
}

std::shared_ptr<TFiltroParadox> TFiltroParadox::Nao(std::shared_ptr<TFiltroParadox> a) {
    auto f = std::make_shared<TFiltroParadox>();
    f->tipo_ = Tipo::Nao;
    f->a_ = std::move(a);
    return f;
}

namespace {

QString semBrancosFinais(const QString& t) {
    qsizetype n = t.size();
    while (n > 0 && t[n - 1] == QLatin1Char(' ')) --n;
    return n == t.size() ? t : t.left(n);
}

bool ehTexto(const QVariant& v) { return v.typeId() == QMetaType::QString; }

// Gives the length without the trailing blanks and makes no new string, which matters because it
// runs for each record compared.
qsizetype semBrancosNoFim(QStringView t) {
    qsizetype n = t.size();
    while (n > 0 && t[n - 1] == QLatin1Char(' ')) --n;
    return n;
}

// Texts compared without trailing blanks, each letter through the folding when there is one.
int comparaTextos(QStringView a, QStringView b, TFiltroParadox::ChaveDeTexto chave) {
    // Trailing blanks do not count: "AB  " equals "AB". When one text is the beginning of the
    // other, the shorter comes first.
    const qsizetype na = semBrancosNoFim(a), nb = semBrancosNoFim(b);
    const qsizetype n = std::min(na, nb);
    for (qsizetype i = 0; i < n; ++i) {
        // Both sides go through the folding, so a constant already folded by ComparaCondicao goes
        // through it a second time. The folding must therefore leave its own result unchanged.
        const char16_t x = chave ? chave(a[i]).unicode() : a[i].unicode();
        const char16_t y = chave ? chave(b[i]).unicode() : b[i].unicode();
        if (x != y) return x < y ? -1 : 1;
    }
    return na == nb ? 0 : (na < nb ? -1 : 1);
}

bool vazio(const QVariant& v) { return !v.isValid() || v.isNull(); }

// Turns a three-way result into the answer for one operator: a result of -1 satisfies Menor,
// MenorOuIgual and Diferente.
bool resultadoDe(TFiltroParadox::Operador op, int c) {
    switch (op) {
    case TFiltroParadox::Operador::Igual: return c == 0;
    case TFiltroParadox::Operador::Diferente: return c != 0;
    case TFiltroParadox::Operador::Menor: return c < 0;
    case TFiltroParadox::Operador::MenorOuIgual: return c <= 0;
    case TFiltroParadox::Operador::Maior: return c > 0;
    case TFiltroParadox::Operador::MaiorOuIgual: return c >= 0;
    }
    return false;
}

// Field names match without regard to case; -1 when there is none.
int indiceDoNome(const std::vector<TCampoParadox>& campos, const QString& nome) {
    for (size_t i = 0; i < campos.size(); ++i)
        if (campos[i].Nome.compare(nome, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
}

} // namespace

std::shared_ptr<TFiltroParadox> TFiltroParadox::ComparaCondicao(const QString& campo, Operador op,
                                                                const QVariant& valor, ChaveDeTexto chave) {
    auto f = Compara(campo, op, valor);
    // This mark changes two things: Aceita compares by comparaCondicao, with its own rules for
    // blanks, case and empty fields, and EhIgualdade refuses the filter, so Visao scans instead of
    // using the index.
    f->condicao_ = true;
    f->chave_ = chave;
    // The constant is folded once here, not at every record.
    if (ehTexto(valor)) {
        QString t = semBrancosFinais(valor.toString());
        if (chave)
            for (QChar& c : t) c = chave(c);
        f->valor_ = t;
    }
    return f;
}

std::shared_ptr<TFiltroParadox> TFiltroParadox::ComparaCampos(const QString& campo, Operador op, const QString& outro,
                                                              ChaveDeTexto chave) {
    auto f = Compara(campo, op, {});
    f->condicao_ = true;
    f->chave_ = chave;
    // A name here makes comparaCondicao compare two fields of the same record, and the constant is
    // then not looked at.
    f->outroCampo_ = outro;
    return f;
}

bool TFiltroParadox::comparaCondicao(const TRegistroParadox& r) const {
    const QVariant& a = r[static_cast<size_t>(indice_)];
    if (!outroCampo_.isEmpty()) {
        // The second position is looked up by Prepara; with none found, the record is not
        // accepted.
        if (outroIndice_ < 0 || static_cast<size_t>(outroIndice_) >= r.size()) return false;
        const QVariant& b = r[static_cast<size_t>(outroIndice_)];
        // An empty field on either side makes the comparison false for each operator, Diferente
        // included.
        if (vazio(a) || vazio(b)) return false;
        if (ehTexto(a) && ehTexto(b)) {
            // Points at the string inside the QVariant to avoid a copy for each record. This is
            // valid because ehTexto has just confirmed the stored type.
            const QString* ta = static_cast<const QString*>(a.constData());
            const QString* tb = static_cast<const QString*>(b.constData());
            return resultadoDe(op_, comparaTextos(*ta, *tb, chave_));
        }
        return resultadoDe(op_, ComparaValores(a, b));
    }
    // Against a constant, an empty field satisfies one case: equality with an empty text. A
    // constant made of blanks counts as empty too, as its trailing blanks were taken off when the
    // filter was built.
    if (vazio(a)) return op_ == Operador::Igual && ehTexto(valor_) && valor_.toString().isEmpty();
    if (ehTexto(a) && ehTexto(valor_)) {
        // The constant was folded when the filter was built.
        const QString* t = static_cast<const QString*>(a.constData());
        const QString* v = static_cast<const QString*>(valor_.constData());
        return resultadoDe(op_, comparaTextos(*t, *v, chave_));
    }
    return resultadoDe(op_, ComparaValores(a, valor_));
}

// Turns field names into positions, through the whole tree. It has to run before Aceita, and again
// if the filter is to be used on a table with other fields. A missing child or an unknown field
// gives false.
bool TFiltroParadox::Prepara(const std::vector<TCampoParadox>& campos, QString* erro) {
    switch (tipo_) {
    case Tipo::Comparacao:
        indice_ = indiceDoNome(campos, campo_);
        if (indice_ < 0) defineErro(erro, QStringLiteral("Campo inexistente no filtro: %1.").arg(campo_));
        // Without a second field, the answer rests on the first alone.
        if (indice_ < 0 || outroCampo_.isEmpty()) return indice_ >= 0;
        outroIndice_ = indiceDoNome(campos, outroCampo_);
        if (outroIndice_ < 0) defineErro(erro, QStringLiteral("Campo inexistente no filtro: %1.").arg(outroCampo_));
        return outroIndice_ >= 0;
    case Tipo::Nao: return a_ && a_->Prepara(campos, erro);
    default: return a_ && b_ && a_->Prepara(campos, erro) && b_->Prepara(campos, erro);
    }
}

// Tells whether judging a record needs this field; Visao reads the deferred memos when it does. A
// filter not prepared yet, or one with a missing child, answers yes, since a needless reading
// costs time while a missing one would give wrong results.
bool TFiltroParadox::UsaCampo(int campo) const {
    switch (tipo_) {
    case Tipo::Comparacao: return indice_ < 0 || indice_ == campo || outroIndice_ == campo;
    case Tipo::Nao: return !a_ || a_->UsaCampo(campo);
    default: return !a_ || !b_ || a_->UsaCampo(campo) || b_->UsaCampo(campo);
    }
}

bool TFiltroParadox::EhIgualdade(int& campo, QVariant& valor) const {
    // Accepts a single plain equality on a prepared filter. One inside an AND is not looked for,
    // so such a filter goes by the scan.
    if (tipo_ != Tipo::Comparacao || op_ != Operador::Igual || indice_ < 0 || condicao_) return false;
    campo = indice_;
    valor = valor_;
    return true;
}

// Judges one record. The children of a tree are used without a null test, so Prepara must have
// returned true first.
bool TFiltroParadox::Aceita(const TRegistroParadox& r) const {
    switch (tipo_) {
    case Tipo::E: return a_->Aceita(r) && b_->Aceita(r);
    case Tipo::Ou: return a_->Aceita(r) || b_->Aceita(r);
    case Tipo::Nao: return !a_->Aceita(r);
    case Tipo::Comparacao: break;
    }
    if (indice_ < 0 || static_cast<size_t>(indice_) >= r.size()) return false;
    if (condicao_) return comparaCondicao(r);
    // In a plain comparison an empty field is simply the lowest value, so it does satisfy "less
    // than 5"; the condition form treats it differently.
    const int c = ComparaValores(r[static_cast<size_t>(indice_)], valor_);
    switch (op_) {
    case Operador::Igual: return c == 0;
    case Operador::Diferente: return c != 0;
    case Operador::Menor: return c < 0;
    case Operador::MenorOuIgual: return c <= 0;
    case Operador::Maior: return c > 0;
    case Operador::MaiorOuIgual: return c >= 0;
    }
    return false;
}

std::shared_ptr<TFiltroParadox> LeFiltro(const QString& texto, const std::vector<TCampoParadox>& campos,
                                         QString* erro) {
    // Words, quoted texts and operators.
    QStringList partes;
    // Cuts the text into parts first, then a small recursive reader builds the tree from them.
    // Blanks separate parts but are not needed around operators: Valor>=10 gives the three parts
    // Valor, >= and 10.
    for (qsizetype i = 0; i < texto.size();) {
        const QChar ch = texto[i];
        if (ch.isSpace()) {
            ++i;
        } else if (ch == QLatin1Char('\'')) {
            QString t;
            ++i;
            bool fechou = false;
            while (i < texto.size()) {
                if (texto[i] == QLatin1Char('\'')) {
                    // Two quotes in a row stand for one inside the text: 'a''b' gives a'b. A
                    // single one closes it.
                    if (i + 1 < texto.size() && texto[i + 1] == QLatin1Char('\'')) {
                        t += QLatin1Char('\'');
                        i += 2;
                        continue;
                    }
                    fechou = true;
                    ++i;
                    break;
                }
                t += texto[i++];
            }
            if (!fechou) {
                defineErro(erro, QStringLiteral("Texto sem aspas de fechamento no filtro."));
                return nullptr;
            }
            // The opening quote stays as a mark at the front, so that the text 'AND' is not taken
            // for the word AND; termo removes it before converting the value.
            partes << QLatin1Char('\'') + t;
        } else if (QStringLiteral("=<>").contains(ch)) {
            QString op(ch);
            ++i;
            // Joins a second character to make <=, >= or <>. It also joins ==, which is then
            // refused as an invalid operator.
            if (i < texto.size() &&
                (texto[i] == QLatin1Char('=') || (ch == QLatin1Char('<') && texto[i] == QLatin1Char('>'))))
                op += texto[i++];
            partes << op;
        } else {
            // The first character is known to be neither blank, quote nor operator, so this takes
            // at least one and the outer loop moves on.
            const qsizetype ini = i;
            while (i < texto.size() && !texto[i].isSpace() && !QStringLiteral("=<>'").contains(texto[i])) ++i;
            partes << texto.mid(ini, i - ini);
        }
    }
    qsizetype p = 0;
    // Looks at the current part without moving past it; the caller advances p once it accepts the
    // word.
    auto palavra = [&](const char* w) {
        return p < partes.size() && partes[p].compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
    };
    // Reads an optional NOT, then field, operator and value. NOT applies to this one comparison.
    // On a null result the message is already set, and the loops above stop without replacing it.
    auto termo = [&]() -> std::shared_ptr<TFiltroParadox> {
        bool negado = false;
        if (palavra("NOT")) {
            negado = true;
            ++p;
        }
        // Three parts must remain before they are taken by position below.
        if (p + 3 > partes.size()) {
            defineErro(erro, QStringLiteral("Filtro incompleto."));
            return nullptr;
        }
        const QString nome = partes[p], op = partes[p + 1], val = partes[p + 2];
        p += 3;
        static const std::pair<const char*, TFiltroParadox::Operador> ops[] = {
            {"=", TFiltroParadox::Operador::Igual}, {"<>", TFiltroParadox::Operador::Diferente},
            {"<", TFiltroParadox::Operador::Menor}, {"<=", TFiltroParadox::Operador::MenorOuIgual},
            {">", TFiltroParadox::Operador::Maior}, {">=", TFiltroParadox::Operador::MaiorOuIgual}};
        const auto* o =
            std::find_if(std::begin(ops), std::end(ops), [&](const auto& x) { return op == QLatin1String(x.first); });
        if (o == std::end(ops)) {
            defineErro(erro, QStringLiteral("Operador inválido no filtro: %1.").arg(op));
            return nullptr;
        }
        const auto campo = std::find_if(campos.begin(), campos.end(),
                                        [&](const auto& c) { return c.Nome.compare(nome, Qt::CaseInsensitive) == 0; });
        if (campo == campos.end()) {
            defineErro(erro, QStringLiteral("Campo inexistente no filtro: %1.").arg(nome));
            return nullptr;
        }
        QVariant valor;
        const QString literal = val.startsWith(QLatin1Char('\'')) ? val.mid(1) : val;
        // An empty literal leaves valor empty, so Campo = '' finds the records in which that field
        // is empty.
        if (!literal.isEmpty() && !ValorDeTexto(*campo, literal, valor)) {
            defineErro(erro, QStringLiteral("Valor inválido para o campo %1 no filtro: %2.").arg(nome, literal));
            return nullptr;
        }
        auto f = TFiltroParadox::Compara(campo->Nome, o->second, valor);
        return negado ? TFiltroParadox::Nao(f) : f;
    };
    // Joins terms with AND below the level of OR, so a = 1 OR b = 2 AND c = 3 is read as a = 1 OR
    // (b = 2 AND c = 3). The language has no parentheses.
    auto conjuncao = [&]() -> std::shared_ptr<TFiltroParadox> {
        auto f = termo();
        while (f && palavra("AND")) {
            ++p;
            auto g = termo();
            f = g ? TFiltroParadox::E(f, g) : nullptr;
        }
        return f;
    };
    auto f = conjuncao();
    while (f && palavra("OR")) {
        ++p;
        auto g = conjuncao();
        f = g ? TFiltroParadox::Ou(f, g) : nullptr;
    }
    // Whatever is left after a complete filter is an error, such as a second comparison with no
    // AND or OR in front of it.
    if (f && p != partes.size()) {
        defineErro(erro, QStringLiteral("Sobra texto no filtro: %1.").arg(partes[p]));
        return nullptr;
    }
    // The filter is returned ready for use with these fields, so callers need not call Prepara
    // again for the same table.
    if (f && !f->Prepara(campos, erro)) return nullptr;
    return f;
}

// The table

TTabelaParadox::TTabelaParadox() = default;
// Releases the lock. Changes not written by Grava are dropped with the object.
TTabelaParadox::~TTabelaParadox() { Fecha(); }

bool TTabelaParadox::Cria(const QString& arquivoDado, const std::vector<TCampoParadox>& campos, int camposDaChave,
                          QString* erro, const TIndiceSecundarioParadox* secundario) {
    // A table already there under another case of its name is the one replaced: never a second family.
    const QString arquivoDB = LocalizaArquivo(arquivoDado);
    // Both checks of the definition come before the lock and the removals, so a refused definition
    // leaves an existing table as it was.
    if (!camposValidos(campos, camposDaChave, erro)) return false;
    if (secundario && !IndiceSecundarioValido(*secundario, campos, camposDaChave, erro)) return false;
    // Exclusive, so that no program has the table open while its files are being replaced.
    const int trava = travaArquivo(arquivoDB, true);
    if (trava < 0) {
        defineErro(erro, mensagemDeTrava(arquivoDB, trava));
        return false;
    }
    // A new table replaces the whole family: an old memo file or index must not stay beside it.
    QFile::remove(comExtensao(arquivoDB, ".MB"));
    QFile::remove(comExtensao(arquivoDB, ".PX"));
    QFile::remove(comExtensao(arquivoDB, ".XG0"));
    QFile::remove(comExtensao(arquivoDB, ".YG0"));
    // Writes a table with no records and with its numbering at 0, so the first automatic number
    // will be 1. The lock is released whatever the result, and the table is not left open: the
    // caller opens it with Abre.
    const bool ok = gravaFamilia(arquivoDB, campos, camposDaChave, {}, 0, erro, secundario);
    soltaTrava(chaveDaTrava(arquivoDB), trava);
    return ok;
}

bool TTabelaParadox::Abre(const QString& arquivoDado, TModoDeAbertura modo, QString* erro,
                          const TIndiceSecundarioParadox* esperado) {
    const QString arquivoDB = LocalizaArquivo(arquivoDado);
    QByteArray db, mb;
    bool temMemo = false;
    // From here on the lock is held locally in trava; trava_ receives it at the end. That is why
    // the failure path below releases the local one.
    const int trava = abreArquivos(arquivoDB, modo == TModoDeAbertura::Exclusivo, erro, db, mb, temMemo);
    if (trava < 0) return false;
    try {
        Leitura l = leTabela(db, temMemo ? &mb : nullptr, false, true);
        campos_ = std::move(l.campos);
        camposDaChave_ = l.chave;
        autoIncremento_ = l.autoIncremento;
        std::vector<int> blocoDe = std::move(l.blocos);
        std::vector<qsizetype> pendentes = std::move(l.pendentes);
        // When leTabela chose not to defer, because a memo is in the key, its list is empty; this
        // fills it with -1 to keep one entry for each record.
        pendentes.resize(l.registros.size(), -1);
        const auto menor = [&](int a, int b) {
            return menorPelaChave(l.registros[static_cast<size_t>(a)], l.registros[static_cast<size_t>(b)],
                                  camposDaChave_);
        };
        std::vector<int> ordem(l.registros.size());
        std::iota(ordem.begin(), ordem.end(), 0);
        memosPerdidos_ = std::move(l.memosPerdidos);
        registrosDanificados_ = l.danificados;
        memosSemRegistro_ = l.memosSemRegistro;
        numerosDanificados_ = l.semNumero;
        // Our files keep their records in key order: the order is checked in one pass and sorted only when not.
        if (camposDaChave_ > 0 && !std::is_sorted(ordem.begin(), ordem.end(), menor)) {
            std::stable_sort(ordem.begin(), ordem.end(), menor);
            // The notes carry positions in reading order and must be moved along with the records,
            // or they would point to the wrong ones.
            posicoesDepoisDaOrdem(ordem, memosPerdidos_);
            registros_.clear();
            registros_.reserve(ordem.size());
            std::vector<int> blocos;
            std::vector<qsizetype> pend;
            blocos.reserve(ordem.size());
            pend.reserve(ordem.size());
            // Records, data block numbers and pending offsets are rearranged in the same pass,
            // since each of the three is looked up by the record's position.
            for (int i : ordem) {
                registros_.push_back(std::move(l.registros[static_cast<size_t>(i)]));
                blocos.push_back(blocoDe[static_cast<size_t>(i)]);
                pend.push_back(pendentes[static_cast<size_t>(i)]);
            }
            blocoDe = std::move(blocos);
            pendentes = std::move(pend);
        } else {
            registros_ = std::move(l.registros);
        }
        pendentes_ = std::move(pendentes);
        faltamBlobs_ =
            static_cast<int>(std::count_if(pendentes_.begin(), pendentes_.end(), [](qsizetype p) { return p >= 0; }));
        // While a memo is still unread, the raw bytes of both files have to live as long as the
        // table, because the pending offsets point into them. With none waiting they are freed at
        // once.
        if (faltamBlobs_ > 0) {
            bytesDosRegistros_ = std::move(db);
            bytesDosMemos_ = std::move(mb);
        } else {
            soltaArquivos();
        }
        // Has to follow the sorting: the index is checked against registros_ in key order, with
        // blocoDe parallel to it.
        abreIndiceSecundario(arquivoDB, blocoDe, esperado);
    } catch (const Falha& f) {
        // The list of fields and the records are emptied too, so that a failed opening does not
        // leave half a table to be read.
        soltaTrava(chaveDaTravaMantida_, trava);
        campos_.clear();
        registros_.clear();
        pendentes_.clear();
        memosPerdidos_.clear();
        soltaArquivos();
        defineErro(erro, mensagemDeDano(arquivoDB, f.motivo));
        return false;
    }
    trava_ = trava;
    arquivo_ = arquivoDB;
    aberta_ = true;
    return true;
}

// Reads the deferred memos of record i into the record. It is const because callers see no change
// in the table's content: the values were in the file all along.
void TTabelaParadox::leBlobs(int i) const {
    const auto r = static_cast<size_t>(i);
    const qsizetype inicio = pendentes_[r];
    if (inicio < 0) return;
    // Marked as read before the decoding, so that a record with a lost memo is not tried again at
    // each access.
    pendentes_[r] = -1;
    const char* p = bytesDosRegistros_.constData() + inicio;
    // A null array means there was no memo file at the opening; the decoder then refuses memos
    // placed there, and the field stays empty.
    const QByteArray* memo = bytesDosMemos_.isNull() ? nullptr : &bytesDosMemos_;
    for (size_t c = 0; c < campos_.size(); ++c) {
        const TCampoParadox& campo = campos_[c];
        if (CampoEhBlob(campo.Tipo)) {
            try {
                registros_[r][c] = decodificaCampo(campo, p, memo);
            } catch (const Falha&) {
                // A memo the opening found lost (the files read then are the ones read now): the field stays empty.
            }
        }
        p += TamanhoNoRegistro(campo);
    }
    // The last record to be read frees the file bytes and the mapping. Each record with an offset
    // was counted once at the opening, so the count must also go down when such a record is
    // deleted.
    if (--faltamBlobs_ == 0) soltaArquivos();
}

void TTabelaParadox::leTodosOsBlobs() const {
    for (size_t i = 0; faltamBlobs_ > 0 && i < pendentes_.size(); ++i)
        if (pendentes_[i] >= 0) leBlobs(static_cast<int>(i));
}

// The memo bytes may be a view of the mapped file, so the view is dropped before the file object
// that owns the mapping.
void TTabelaParadox::soltaArquivos() const {
    bytesDosRegistros_ = QByteArray();
    bytesDosMemos_ = QByteArray();
    arquivoDosMemos_.reset();
    faltamBlobs_ = 0;
}

int TTabelaParadox::abreArquivos(const QString& arquivoDB, bool exclusivo, QString* erro, QByteArray& db,
                                 QByteArray& mb, bool& temMemo) {
    // Lets go of the previous table and clears what it noted, so that no warning or loss of the
    // earlier table shows up under the new one.
    Fecha();
    secundario_.reset();
    avisoDoIndice_.clear();
    memosPerdidos_.clear();
    registrosDanificados_ = 0;
    memosSemRegistro_ = 0;
    numerosDanificados_ = 0;
    declarados_ = 0;
    blocosDanificados_.clear();
    ordemEmDia_ = false;
    const int trava = travaArquivo(arquivoDB, exclusivo);
    // Lets the caller tell a table in use by others from one that could not be opened.
    emUso_ = trava == -2;
    if (trava < 0) {
        defineErro(erro, mensagemDeTrava(arquivoDB, trava));
        return -1;
    }
    chaveDaTravaMantida_ = chaveDaTrava(arquivoDB);
    // Read after the lock was obtained, so that a writer holding it exclusively cannot replace the
    // file halfway through.
    if (!leArquivo(arquivoDB, db)) {
        soltaTrava(chaveDaTravaMantida_, trava);
        defineErro(erro,
                   QStringLiteral("Não foi possível abrir a tabela %1.").arg(QDir::toNativeSeparators(arquivoDB)));
        return -1;
    }
    // The memo file is mapped: the opening checks one block per memo and a record reads its own when asked for,
    // so a large memo file is never read whole. Its own writers replace it by a rename, never in place, so the
    // mapped file stays as it was read while the table is open.
    auto memos = std::make_unique<QFile>(comExtensao(arquivoDB, ".MB"));
    temMemo = false;
    if (memos->open(QIODevice::ReadOnly)) {
        const qint64 tamanho = memos->size();
        if (uchar* m = tamanho > 0 ? memos->map(0, tamanho) : nullptr) {
            // The array does not copy the mapping, it merely points at it. The QFile is therefore
            // kept in arquivoDosMemos_, since closing it would leave the array pointing at
            // nothing.
            mb = QByteArray::fromRawData(reinterpret_cast<const char*>(m), static_cast<qsizetype>(tamanho));
            arquivoDosMemos_ = std::move(memos);
            temMemo = true;
        } else {
            // Taken when mapping is not possible, an empty file included: the bytes are then
            // copied, and the QFile may go at the end of this method.
            mb = memos->readAll();
            temMemo = memos->error() == QFile::NoError;
        }
    }
    return trava;
}

// Opens a damaged table with whatever can still be read and returns in perdidos how many records
// are missing. The secondary index is neither read nor rebuilt here, and the memos are decoded
// during the opening.
bool TTabelaParadox::AbreRecuperando(const QString& arquivoDado, QString* erro, int& perdidos) {
    const QString arquivoDB = LocalizaArquivo(arquivoDado);
    perdidos = 0;
    QByteArray db, mb;
    bool temMemo = false;
    const int trava = abreArquivos(arquivoDB, false, erro, db, mb, temMemo);
    if (trava < 0) return false;
    try {
        Leitura l = leTabelaRecuperando(db, temMemo ? &mb : nullptr, perdidos);
        campos_ = std::move(l.campos);
        camposDaChave_ = l.chave;
        autoIncremento_ = l.autoIncremento;
        std::vector<int> ordem(l.registros.size());
        std::iota(ordem.begin(), ordem.end(), 0);
        // The recovered records come in the order of the blocks in the file, not in that of the
        // chain, so they are sorted by the key when there is one.
        if (camposDaChave_ > 0)
            std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) {
                return menorPelaChave(l.registros[size_t(a)], l.registros[size_t(b)], camposDaChave_);
            });
        memosPerdidos_ = std::move(l.memosPerdidos);
        posicoesDepoisDaOrdem(ordem, memosPerdidos_);
        // The header's count is unsigned and may be damaged, so it is limited before going into an
        // int.
        declarados_ = int(std::min<uint32_t>(l.declarados, INT_MAX));
        memosSemRegistro_ = l.memosSemRegistro;
        numerosDanificados_ = l.semNumero;
        blocosDanificados_ = std::move(l.blocosDanificados);
        registros_.clear();
        registros_.reserve(ordem.size());
        for (int i : ordem) registros_.push_back(std::move(l.registros[size_t(i)]));
        // Nothing is pending, but the list must still have one entry for each record, as Insere,
        // Altera and Apaga change both together.
        pendentes_.assign(registros_.size(), -1);
        soltaArquivos();
    } catch (const Falha& f) {
        soltaTrava(chaveDaTravaMantida_, trava);
        campos_.clear();
        registros_.clear();
        pendentes_.clear();
        memosPerdidos_.clear();
        soltaArquivos();
        defineErro(erro, mensagemDeDano(arquivoDB, f.motivo));
        return false;
    }
    trava_ = trava;
    arquivo_ = arquivoDB;
    aberta_ = true;
    return true;
}

bool TTravaDeTabela::Trava(const QString& arquivoDado, QString* erro) {
    const QString arquivoDB = LocalizaArquivo(arquivoDado);
    // A hold this object already has is given up first, so calling it again does not leave a
    // descriptor behind.
    Libera();
    emUso_ = false;
    const int fd = travaArquivo(arquivoDB, true);
    emUso_ = fd == -2;
    if (fd < 0) {
        defineErro(erro, mensagemDeTrava(arquivoDB, fd));
        return false;
    }
    const QString chave = chaveDaTrava(arquivoDB);
    // No entry means that travaArquivo took a lock of its own; an entry means it handed out a
    // duplicate and counted it.
    if (travasMantidas().find(chave) == travasMantidas().end()) {
        // The first hold of this table: its descriptor stays in the list for the openings made meanwhile.
        const int proprio = ::dup(fd);
        if (proprio < 0) {
            soltaTrava(chave, fd);
            defineErro(erro, mensagemDeTrava(arquivoDB, -1));
            return false;
        }
        // The original goes into the list with one use, the holder, and the object keeps a
        // duplicate. Trace: Trava makes it 1, an Abre in between 2; Libera brings it back to 1 and
        // the lock stays, and Fecha brings it to 0 and releases it.
        travasMantidas()[chave] = {fd, 1};
        fd_ = proprio;
    } else {
        fd_ = fd; // a hold inside a hold, counted as one more use
    }
    chave_ = chave;
    return true;
}

// May be called at any time: with nothing held the descriptor is -1 and soltaTrava returns at
// once.
void TTravaDeTabela::Libera() {
    soltaTrava(chave_, fd_);
    fd_ = -1;
}

void TTabelaParadox::abreIndiceSecundario(const QString& arquivoDB, const std::vector<int>& blocoDe,
                                          const TIndiceSecundarioParadox* esperado) {
    const QString arquivoXG = comExtensao(arquivoDB, ".XG0"), arquivoYG = comExtensao(arquivoDB, ".YG0");
    QByteArray xg, yg;
    // Both files are needed for a valid index. One missing is a reason to rebuild, both missing is
    // normal for a table that is not expected to have an index.
    const bool temXG = leArquivo(arquivoXG, xg), temYG = leArquivo(arquivoYG, yg);
    if (!temXG && !temYG && !esperado) return; // a table without a secondary index
    QString motivo;
    std::optional<TIndiceSecundarioParadox> lido;
    if (temXG && temYG) {
        try {
            lido = ConfereIndiceSecundario(xg, yg, campos_, camposDaChave_, registros_, blocoDe);
        } catch (const Falha& f) {
            motivo = f.motivo;
        }
    } else {
        motivo = QStringLiteral("falta o arquivo %1").arg(QFileInfo(temXG ? arquivoYG : arquivoXG).fileName());
    }
    if (lido && (!esperado || (lido->Nome.compare(esperado->Nome, Qt::CaseInsensitive) == 0 &&
                               lido->Campo.compare(esperado->Campo, Qt::CaseInsensitive) == 0))) {
        secundario_ = lido;
        return;
    }
    // Reached with an index that was read well but is not the expected one. That requires
    // esperado, because without it any index that reads well was accepted above.
    if (lido) motivo = QStringLiteral("não é o índice %1").arg(esperado->Nome);
    // The index is only a faster way to the records: rebuild it from them rather than refuse the table.
    TIndiceSecundarioParadox def;
    if (esperado)
        def = *esperado;
    else if (!temXG || !DefinicaoDoIndiceSecundario(xg, campos_, camposDaChave_, def))
        return; // nothing tells what the index was; the table opens without one
    // The definition may come from a damaged header or from the caller, so it is held against the
    // fields actually read before anything is built from it.
    if (!IndiceSecundarioValido(def, campos_, camposDaChave_, nullptr)) return;
    // Set before the files are written: even if writing fails, Visao can use the index in memory
    // and Grava will write it with the table.
    secundario_ = def;
    avisoDoIndice_ = QStringLiteral("O índice %1 da tabela %2 foi refeito (%3).")
                         .arg(def.Nome, QDir::toNativeSeparators(arquivoDB),
                              !temXG && !temYG ? QStringLiteral("não existia") : motivo);
    try {
        MontaIndiceSecundario(def, campos_, camposDaChave_, registros_, blocoDe, xg, yg);
    } catch (const Falha& f) {
        avisoDoIndice_ += QStringLiteral(" Não foi possível gravá-lo: %1.").arg(f.motivo);
        return;
    }
    // ".YG0" first: until ".XG0" is replaced the pair does not match and is rebuilt again at the next opening.
    for (const auto& [caminho, bytes] : {std::pair{arquivoYG, &yg}, std::pair{arquivoXG, &xg}}) {
        // Named per process: two programs opening the table together may both rebuild the index.
        const QString novo = caminho + QStringLiteral(".novo%1").arg(::getpid());
        std::error_code ec;
        if (GravaArquivoInteiro(novo, *bytes))
            std::filesystem::rename(QFile::encodeName(novo).toStdString(), QFile::encodeName(caminho).toStdString(),
                                    ec);
        else
            ec = std::make_error_code(std::errc::io_error);
        // The first failure ends the loop, so when ".YG0" could not be replaced ".XG0" is not
        // touched either.
        if (ec) {
            QFile::remove(novo);
            avisoDoIndice_ += QStringLiteral(" Não foi possível gravar %1; ele será gravado com a tabela.")
                                  .arg(QFileInfo(caminho).fileName());
            return;
        }
    }
}

// Takes the descriptor out of trava_ so that a second call, such as the one from the destructor,
// has nothing to release. Edits are not written here.
void TTabelaParadox::Fecha() {
    soltaTrava(chaveDaTravaMantida_, trava_);
    trava_ = -1;
    aberta_ = false;
    // The records stay readable after closing, their memos too: the mapped memo file goes with the next opening.
}

int TTabelaParadox::IndiceDoCampo(const QString& nome) const {
    for (size_t i = 0; i < campos_.size(); ++i)
        if (campos_[i].Nome.compare(nome, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
}

// Checks a record against the fields and brings its values into the form reading gives: the type
// of each field, and an invalid QVariant for anything empty. The record may be partly converted
// when it returns false, so callers pass a copy.
bool TTabelaParadox::confere(TRegistroParadox& r, QString* erro) const {
    if (r.size() != campos_.size()) {
        defineErro(erro, QStringLiteral("O registro não tem o número de campos da tabela."));
        return false;
    }
    for (size_t i = 0; i < campos_.size(); ++i) {
        const auto& c = campos_[i];
        QVariant& v = r[i];
        if (!v.isValid() || v.isNull()) {
            v = QVariant();
            continue;
        }
        bool ok = true;
        switch (c.Tipo) {
        case TTipoCampoParadox::Alfa: {
            v = v.toString();
            // Width is counted in Windows-1252 bytes, as stored. A zero character is refused,
            // since reading would end the text there.
            ok = ParaWindows1252(v.toString()).size() <= c.Tamanho && !v.toString().contains(QChar(0));
            // An empty text is stored as zero bytes and would be read back as no value, so it is
            // made one now.
            if (v.toString().isEmpty()) v = QVariant();
            break;
        }
        case TTipoCampoParadox::Memo:
            v = v.toString();
            if (v.toString().isEmpty()) v = QVariant();
            break;
        case TTipoCampoParadox::Curto:
        case TTipoCampoParadox::Longo:
        case TTipoCampoParadox::AutoIncremento: {
            const qlonglong x = v.toLongLong(&ok);
            // The lower limit is one above the type's own: -32768 and -2147483648 would be stored
            // as all zeros, which means empty.
            const qlonglong lim = c.Tipo == TTipoCampoParadox::Curto ? 32767 : 2147483647;
            ok = ok && x >= -lim && x <= lim;
            v = static_cast<int>(x);
            break;
        }
        case TTipoCampoParadox::Moeda:
        case TTipoCampoParadox::Numero: {
            const double d = v.toDouble(&ok);
            ok = ok && std::isfinite(d);
            v = d;
            break;
        }
        case TTipoCampoParadox::Data:
            // Four-digit years, which the day/month/year text form can show and read back.
            ok = v.canConvert<QDate>() && v.toDate().isValid() && v.toDate().year() >= 1 && v.toDate().year() <= 9999;
            v = v.toDate();
            break;
        case TTipoCampoParadox::Hora:
            ok = v.canConvert<QTime>() && v.toTime().isValid();
            v = v.toTime();
            break;
        case TTipoCampoParadox::Logico: v = v.toBool(); break;
        default:
            v = v.toByteArray();
            if (v.toByteArray().isEmpty()) v = QVariant();
            break;
        }
        if (!ok) {
            defineErro(erro, QStringLiteral("Valor inválido para o campo %1.").arg(c.Nome));
            return false;
        }
    }
    return true;
}

// Checks the record, fills in its automatic numbers and puts it in its place by the key, or at the
// end of a table without one. Until all checks have passed the table is not changed, so a failure
// needs no undoing.
bool TTabelaParadox::Insere(TRegistroParadox r, QString* erro) {
    if (!aberta_) {
        defineErro(erro, QStringLiteral("A tabela não está aberta."));
        return false;
    }
    if (!confere(r, erro)) return false;
    // Counted in a local variable and stored at the end, so that a record refused for its key does
    // not use up a number.
    int32_t novoAuto = autoIncremento_;
    for (size_t i = 0; i < campos_.size(); ++i) {
        if (campos_[i].Tipo != TTipoCampoParadox::AutoIncremento) continue;
        if (!r[i].isValid()) {
            if (novoAuto == INT32_MAX) {
                defineErro(erro, QStringLiteral("A numeração automática da tabela chegou ao fim."));
                return false;
            }
            r[i] = ++novoAuto;
        } else {
            // A number given by the caller pushes the counter up: after inserting 50 in a table
            // whose last number was 10, the next one is 51.
            novoAuto = std::max(novoAuto, static_cast<int32_t>(r[i].toInt()));
        }
    }
    auto pos = registros_.end();
    if (camposDaChave_ > 0) {
        // Comes after the numbering, so that a numbering field in the key is already filled when
        // it is tested.
        for (int i = 0; i < camposDaChave_; ++i)
            if (!r[static_cast<size_t>(i)].isValid()) {
                defineErro(erro,
                           QStringLiteral("O campo %1 da chave está vazio.").arg(campos_[static_cast<size_t>(i)].Nome));
                return false;
            }
        pos = std::lower_bound(registros_.begin(), registros_.end(), r,
                               [&](const auto& a, const auto& b) { return menorPelaChave(a, b, camposDaChave_); });
        // lower_bound gives the first record not before r; if r is not before it either, the keys
        // are equal.
        if (pos != registros_.end() && !menorPelaChave(r, *pos, camposDaChave_)) {
            defineErro(erro, QStringLiteral("Já existe um registro com a mesma chave."));
            return false;
        }
    }
    // Must come before the insertion into registros_, which makes pos invalid. The new record has
    // all its values in memory, hence the -1.
    pendentes_.insert(pendentes_.begin() + (pos - registros_.begin()), -1);
    registros_.insert(pos, std::move(r));
    autoIncremento_ = novoAuto;
    ordemEmDia_ = false;
    return true;
}

// Takes the record out and inserts the new one, since a changed key may move it. Removing it first
// keeps its own key from counting as a duplicate. After success it may stand at another position,
// so positions the caller kept can be out of date.
bool TTabelaParadox::Altera(int i, TRegistroParadox r, QString* erro) {
    ordemEmDia_ = false;
    if (i < 0 || i >= NumeroDeRegistros()) {
        defineErro(erro, QStringLiteral("Registro inexistente."));
        return false;
    }
    // Gives the copy its memos in case it has to be put back, and takes the record off the count
    // of pending ones before its offset is erased.
    leBlobs(i);
    TRegistroParadox antigo = registros_[static_cast<size_t>(i)];
    registros_.erase(registros_.begin() + i);
    pendentes_.erase(pendentes_.begin() + i);
    if (Insere(std::move(r), erro)) return true;
    registros_.insert(registros_.begin() + i, std::move(antigo));
    pendentes_.insert(pendentes_.begin() + i, -1);
    return false;
}

bool TTabelaParadox::AlteraCampo(int i, int campo, const QVariant& valor, QString* erro) {
    if (i < 0 || i >= NumeroDeRegistros() || campo < 0 || static_cast<size_t>(campo) >= campos_.size()) {
        defineErro(erro, QStringLiteral("Registro inexistente."));
        return false;
    }
    // Changing a key field in place could break the order that the insertion search and the index
    // depend on; Altera moves the record instead.
    if (campo < camposDaChave_) {
        defineErro(erro, QStringLiteral("Um campo da chave não pode ser alterado sozinho."));
        return false;
    }
    if (campos_[static_cast<size_t>(campo)].Tipo == TTipoCampoParadox::Logico && valor.typeId() == QMetaType::Bool) {
        // A logical value needs no conversion: a selection mark set on every record stays cheap.
        registros_[static_cast<size_t>(i)][static_cast<size_t>(campo)] = valor;
        ordemEmDia_ = false;
        return true;
    }
    // A memo set now must not be replaced later by the one the file holds.
    if (CampoEhBlob(campos_[static_cast<size_t>(campo)].Tipo)) leBlobs(i);
    // Works on a copy, so that a refused value leaves the record as it was. Its position cannot
    // change, because the key is untouched.
    TRegistroParadox r = registros_[static_cast<size_t>(i)];
    r[static_cast<size_t>(campo)] = valor;
    if (!confere(r, erro)) return false;
    registros_[static_cast<size_t>(i)] = std::move(r);
    ordemEmDia_ = false;
    return true;
}

void TTabelaParadox::Apaga(int i) {
    if (i >= 0 && i < NumeroDeRegistros()) {
        // A deleted record whose memos were never read still has to leave the count; otherwise it
        // would not reach 0 and the file bytes would be kept to the end.
        if (pendentes_[static_cast<size_t>(i)] >= 0 && --faltamBlobs_ == 0) soltaArquivos();
        registros_.erase(registros_.begin() + i);
        pendentes_.erase(pendentes_.begin() + i);
    }
    ordemEmDia_ = false;
}

bool TTabelaParadox::Grava(QString* erro) {
    if (!aberta_) {
        defineErro(erro, QStringLiteral("A tabela não está aberta."));
        return false;
    }
    // The memo file is written anew with the contents of the records in memory, so a memo still
    // unread would be missing from it. Those noted as lost are written as empty.
    leTodosOsBlobs();
    return gravaFamilia(arquivo_, campos_, camposDaChave_, registros_, autoIncremento_, erro,
                        secundario_ ? &*secundario_ : nullptr);
}

// Gives the positions of the records the filter accepts, in the order of the named fields, or in
// the table's own order without any. They are valid until the next insertion, removal or change of
// key. A null filter accepts all.
bool TTabelaParadox::Visao(const TFiltroParadox* filtro, const QStringList& ordem, std::vector<int>& posicoes,
                           QString* erro) const {
    posicoes.clear();
    std::vector<int> colunas;
    for (const QString& nome : ordem) {
        const int c = IndiceDoCampo(nome.trimmed());
        if (c < 0) {
            defineErro(erro, QStringLiteral("Campo inexistente na ordem: %1.").arg(nome));
            return false;
        }
        colunas.push_back(c);
    }
    // A view over memos needs them read; a view over other fields leaves them in their file.
    for (size_t c = 0; faltamBlobs_ > 0 && c < campos_.size(); ++c)
        if (CampoEhBlob(campos_[c].Tipo) &&
            ((filtro && filtro->UsaCampo(static_cast<int>(c))) ||
             std::find(colunas.begin(), colunas.end(), static_cast<int>(c)) != colunas.end()))
            leTodosOsBlobs();
    int campo = -1;
    QVariant valor;
    // The index serves when the filter is one plain equality on its field with a value of the
    // field's own type; in other cases each record is tried.
    if (secundario_ && filtro && filtro->EhIgualdade(campo, valor) && campo == IndiceDoCampo(secundario_->Campo) &&
        ValorDoTipoDoCampo(campos_[static_cast<size_t>(campo)], valor)) {
        // The records that can be equal sit together in the index, in key order: no scan of the others.
        if (!ordemEmDia_) {
            // The sorted positions are kept from one view to the next and made again after an
            // edit, each of which clears ordemEmDia_.
            ordemDoIndice_ = OrdemDoIndice(registros_, campo, secundario_->SemCaixa);
            ordemEmDia_ = true;
        }
        const auto c = static_cast<size_t>(campo);
        const bool semCaixa = secundario_->SemCaixa;
        // Two binary searches bound the run of equal values: the first record not below the value,
        // then the first one above it, searched from there on.
        const auto de = std::partition_point(ordemDoIndice_.begin(), ordemDoIndice_.end(), [&](int i) {
            return ComparaNoIndice(registros_[static_cast<size_t>(i)][c], valor, semCaixa) < 0;
        });
        const auto ate = std::partition_point(de, ordemDoIndice_.end(), [&](int i) {
            return ComparaNoIndice(registros_[static_cast<size_t>(i)][c], valor, semCaixa) <= 0;
        });
        // The filter is asked once more because the index may ignore case: for "casa" the run can
        // also hold "CASA", which a plain equality does not accept.
        for (auto it = de; it != ate; ++it)
            if (filtro->Aceita(registros_[static_cast<size_t>(*it)])) posicoes.push_back(*it);
    } else {
        for (int i = 0; i < NumeroDeRegistros(); ++i)
            if (!filtro || filtro->Aceita(registros_[static_cast<size_t>(i)])) posicoes.push_back(i);
    }
    // Compares by the listed fields in turn. Records equal in all of them keep the order they were
    // found in, thanks to the stable sort below.
    const auto menor = [&](int a, int b) {
        for (int c : colunas) {
            const int r = ComparaValores(registros_[static_cast<size_t>(a)][static_cast<size_t>(c)],
                                         registros_[static_cast<size_t>(b)][static_cast<size_t>(c)]);
            if (r != 0) return r < 0;
        }
        return false;
    };
    // An order by the key (the usual one) finds the records already in it.
    if (!colunas.empty() && !std::is_sorted(posicoes.begin(), posicoes.end(), menor))
        std::stable_sort(posicoes.begin(), posicoes.end(), menor);
    return true;
}

// Checks a ".PX" against an open table: the header, the key fields, the shape of the tree, and
// that its lowest entries lead to the right records and cover them all. The table's records must
// be in key order, as they are after opening or editing.
bool ConfereIndicePrimario(const QString& arquivoPX, const TTabelaParadox& tabela, QString* erro) {
    QByteArray b;
    if (!leArquivo(arquivoPX, b)) {
        defineErro(erro,
                   QStringLiteral("Não foi possível abrir o índice %1.").arg(QDir::toNativeSeparators(arquivoPX)));
        return false;
    }
    try {
        const Cabecalho c = leCabecalho(b);
        const int chave = tabela.CamposDaChave();
        if (c.tipoArquivo != 1 || c.chave != chave || chave == 0 || c.numCampos != chave + 3)
            falha(QStringLiteral("o índice não corresponde à tabela"));
        qsizetype pos = InicioDosCamposAntigo;
        int tamChave = 0;
        std::vector<TCampoParadox> camposChave;
        for (int i = 0; i < chave; ++i) {
            const TCampoParadox& campo = tabela.Campos()[static_cast<size_t>(i)];
            if (leLE(b, pos, 1) != static_cast<uint8_t>(campo.Tipo) ||
                static_cast<int>(leLE(b, pos + 1, 1)) != TamanhoNoRegistro(campo))
                falha(QStringLiteral("os campos do índice não correspondem à tabela"));
            pos += 2;
            tamChave += TamanhoNoRegistro(campo);
            camposChave.push_back(campo);
        }
        // The key plus the three 2-byte integers that montaIndice adds. The offsets used below
        // depend on this size.
        if (c.tamanhoRegistro != tamChave + 6) falha(QStringLiteral("tamanho de registro do índice inválido"));
        const qsizetype bloco = c.tamanhoBloco * 1024;
        const int porBloco = static_cast<int>((bloco - CabecalhoDoBloco) / c.tamanhoRegistro);
        int total = 0;
        std::vector<bool> visto(static_cast<size_t>(c.blocos) + 1, false);
        // Walks down from the root; each entry's key must be the first key of what it points at.
        std::function<void(int, int, const QByteArray*)> desce = [&](int numero, int nivel,
                                                                     const QByteArray* chaveEsperada) {
            // A block reached twice means a loop or two parents. Together with the range test,
            // this bounds the descent even in a damaged file.
            if (numero < 1 || numero > c.blocos || visto[static_cast<size_t>(numero)])
                falha(QStringLiteral("encadeamento do índice inválido"));
            visto[static_cast<size_t>(numero)] = true;
            const qsizetype base = c.tamanhoCabecalho + (numero - 1) * bloco;
            const auto ultimo = static_cast<int16_t>(leLE(b, base + 4, 2));
            // Unlike a data block, an index block must have at least one entry, so a negative
            // offset is refused.
            if (ultimo < 0 || ultimo % c.tamanhoRegistro != 0 || ultimo / c.tamanhoRegistro + 1 > porBloco)
                falha(QStringLiteral("bloco do índice inválido"));
            const int quantos = ultimo / c.tamanhoRegistro + 1;
            for (int r = 0; r < quantos; ++r) {
                const char* p = b.constData() + base + CabecalhoDoBloco + static_cast<qsizetype>(r) * c.tamanhoRegistro;
                const QByteArray chaveBruta(p, tamChave);
                if (r == 0 && chaveEsperada && *chaveEsperada != chaveBruta)
                    falha(QStringLiteral("chave do índice fora de ordem"));
                int64_t filho = 0, contagem = 0;
                if (!leInteiro(p + tamChave, 2, filho) || !leInteiro(p + tamChave + 2, 2, contagem) || contagem < 1)
                    falha(QStringLiteral("entrada do índice inválida"));
                // On the upper levels the entry is followed down and its count is not used; the
                // records are counted at the lowest level.
                if (nivel > 1) {
                    desce(static_cast<int>(filho), nivel - 1, &chaveBruta);
                    continue;
                }
                // At this point total is the position of the record that should open the next data
                // block. With counts of 20, 20 and 5 the keys are compared with the records 0, 20
                // and 40, and total ends at 45. The test comes before that record is fetched.
                if (total >= tabela.NumeroDeRegistros()) falha(QStringLiteral("o índice tem registros a mais"));
                const char* q = chaveBruta.constData();
                for (size_t k = 0; k < camposChave.size(); ++k) {
                    // No memo file is needed, since camposValidos keeps memo and blob fields out
                    // of the key.
                    const QVariant v = decodificaCampo(camposChave[k], q, nullptr);
                    if (ComparaValores(v, tabela.Registro(total)[k]) != 0)
                        falha(QStringLiteral("chave do índice diferente da tabela"));
                    q += TamanhoNoRegistro(camposChave[k]);
                }
                total += static_cast<int>(contagem);
            }
        };
        // An index of an empty table has no root to descend to, and total is then rightly 0.
        if (tabela.NumeroDeRegistros() > 0) {
            // The level count comes from the file and sets how deep the recursion goes, so it is
            // limited before the descent.
            if (c.niveis < 1 || c.niveis > 16) falha(QStringLiteral("número de níveis do índice inválido"));
            desce(c.raiz, c.niveis, nullptr);
        }
        // Catches an index that is sound in itself but ends too early, such as one left from when
        // the table had fewer records.
        if (total != tabela.NumeroDeRegistros()) falha(QStringLiteral("o índice não cobre todos os registros"));
        return true;
    } catch (const Falha& f) {
        defineErro(
            erro,
            QStringLiteral("O índice %1 está danificado (%2).").arg(QDir::toNativeSeparators(arquivoPX), f.motivo));
        return false;
    }
}

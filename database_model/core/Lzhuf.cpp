/*
 * Compresses and expands bytes with a sliding-window match search followed by an adaptive Huffman
 * code, behind a four-byte length. Codificador keeps the last 4096 bytes in a ring, finds earlier
 * copies through binary search trees and sends either a literal or a length and a position;
 * Decodificador rebuilds the same ring from them. Each side has its own ArvoreHuffman and updates
 * it after every symbol, so the two trees change in step and no code table is stored. Any change
 * to the starting ring, the starting tree or the order of updates on one side must be made on the
 * other too. The file functions wrap the byte functions, which check the length and report the
 * outcome.
 */
#include "database_model/core/Lzhuf.h"

#include "platform/arquivos/Arquivos.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace {

// Has to stay a power of two: positions wrap with & (N - 1).
constexpr int N = 4096;      // ring buffer
constexpr int F = 60;        // look-ahead
constexpr int THRESHOLD = 2; // longest match still sent as literals
// One past the last ring position, so it is no valid node. lson_ and dad_ have N + 1 entries,
// which lets the tree code write through a NIL link without a test.
constexpr int NIL = N;
// Symbols 0 to 255 are literal bytes; 256 to 313 are match lengths 3 to 60.
constexpr int N_CHAR = 256 - THRESHOLD + F; // 314 symbols
constexpr int T = N_CHAR * 2 - 1;           // 627 nodes
constexpr int R = T - 1;                    // root
// Kept at half the 16-bit range, so that counts fit in uint16_t and stay below the 0xffff guard at
// freq[T].
constexpr unsigned MAX_FREQ = 0x8000;
constexpr int TamanhoDoCabecalho = 4;
// How often the progress callback runs, in bytes of input.
constexpr qint64 PassoDoAvanco = 65536;

// Upper six bits of a match position: code lengths and left-aligned codes of the published fixed code.
constexpr std::array<uint8_t, 64> p_len = {3, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6,
                                           6, 6, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7,
                                           7, 7, 7, 7, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8};

constexpr std::array<uint8_t, 64> p_code = [] {
    std::array<uint8_t, 64> c{};
    // Canonical code: each length's codes follow the previous length's, left-aligned in a byte.
    unsigned codigo = 0;
    for (int i = 0; i < 64; ++i) {
        c[i] = static_cast<uint8_t>(codigo);
        if (i + 1 < 64) codigo += 1u << (8 - p_len[i]);
    }
    return c;
}();

// Indexed by the next eight bits of code, whatever follows the prefix in them: d_code gives the
// upper six bits of the position and d_len the length of the prefix.
struct TabelasDeDecodificacao {
    std::array<uint8_t, 256> d_code{};
    std::array<uint8_t, 256> d_len{};
};

constexpr TabelasDeDecodificacao tabelasDecodificacao = [] {
    TabelasDeDecodificacao t;
    for (int j = 0; j < 64; ++j) {
        // A prefix shorter than eight bits owns every byte that begins with it: one of 3 bits
        // fills 32 entries, one of 8 bits a single entry. Together the 64 prefixes fill all 256.
        const int quantos = 1 << (8 - p_len[j]);
        for (int k = 0; k < quantos; ++k) {
            t.d_code[p_code[j] + k] = static_cast<uint8_t>(j);
            t.d_len[p_code[j] + k] = p_len[j];
        }
    }
    return t;
}();

// The adaptive Huffman tree shared by the coder and the decoder.
struct ArvoreHuffman {
    // Nodes are kept in order of rising frequency, with the root last, and two siblings always
    // stand side by side, the first at an even index. The spare entry at T is the guard of the
    // search in atualiza.
    std::array<uint16_t, T + 1> freq{};
    // Entries below T give the parent of a node; entry T + c gives the leaf that now holds symbol
    // c.
    std::array<int16_t, T + N_CHAR> prnt{};
    // A value below T is the first of two children; from T on, the node is a leaf and the value
    // less T is its symbol.
    std::array<int16_t, T> son{};

    void inicia() {
        for (int i = 0; i < N_CHAR; ++i) {
            freq[i] = 1;
            son[i] = static_cast<int16_t>(i + T);
            prnt[i + T] = static_cast<int16_t>(i);
        }
        int i = 0;
        // Joins the nodes in pairs, leaves first: 0 and 1 go under 314 with frequency 2, and the
        // last pair, 624 and 625, under the root 626.
        for (int j = N_CHAR; j <= R; ++j, i += 2) {
            freq[j] = static_cast<uint16_t>(freq[i] + freq[i + 1]);
            son[j] = static_cast<int16_t>(i);
            prnt[i] = prnt[i + 1] = static_cast<int16_t>(j);
        }
        // Larger than any count, so the search for a place in atualiza stops here at the latest.
        freq[T] = 0xffff;
        // A parent of 0 ends the climb in atualiza.
        prnt[R] = 0;
    }

    // Halves every leaf (rounding up) and builds the tree again.
    void reconstroi() {
        int j = 0;
        for (int i = 0; i < T; ++i) {
            // Gathers the leaves at the front in their present order, which halving keeps sorted.
            // Rounding up keeps every count at 1 or more: 1 stays 1 and 5 becomes 3.
            if (son[i] >= T) {
                freq[j] = static_cast<uint16_t>((freq[i] + 1) / 2);
                son[j] = son[i];
                ++j;
            }
        }
        for (int i = 0, jj = N_CHAR; jj < T; i += 2, ++jj) {
            const unsigned f = static_cast<unsigned>(freq[i]) + freq[i + 1];
            freq[jj] = static_cast<uint16_t>(f);
            // Looks downward for the place of the new parent. Its sum is no smaller than either
            // child, so it always lands above them and the pair at i is not moved.
            int k = jj - 1;
            while (f < freq[k]) --k;
            ++k;
            std::copy_backward(freq.begin() + k, freq.begin() + jj, freq.begin() + jj + 1);
            freq[k] = static_cast<uint16_t>(f);
            std::copy_backward(son.begin() + k, son.begin() + jj, son.begin() + jj + 1);
            son[k] = static_cast<int16_t>(i);
        }
        // The insertions moved nodes about, so the parent links are made anew from son. A leaf has
        // one link; an inner node sets it for both children.
        for (int i = 0; i < T; ++i) {
            const int k = son[i];
            if (k >= T)
                prnt[k] = static_cast<int16_t>(i);
            else
                prnt[k] = prnt[k + 1] = static_cast<int16_t>(i);
        }
    }

    void atualiza(int c) {
        // Done before counting, so the root never passes MAX_FREQ. Both sides reach this at the
        // same symbol, which keeps their trees equal.
        if (freq[R] == MAX_FREQ) reconstroi();
        c = prnt[c + T];
        do {
            const unsigned k = ++freq[c];
            int l = c + 1;
            if (k > freq[l]) {
                // The raised count has passed its neighbour. The scan finds the last node still
                // smaller, the one to swap with: a 5 raised to 6 before 5, 5, 7 changes places
                // with the second of those 5s.
                while (k > freq[++l]) {
                }
                --l;
                freq[c] = freq[l];
                freq[l] = static_cast<uint16_t>(k);
                int i = son[c];
                prnt[i] = static_cast<int16_t>(l);
                // An inner node brings both children along, while a leaf has only the one link set
                // above.
                if (i < T) prnt[i + 1] = static_cast<int16_t>(l);
                const int j = son[l];
                son[l] = static_cast<int16_t>(i);
                prnt[j] = static_cast<int16_t>(c);
                if (j < T) prnt[j + 1] = static_cast<int16_t>(c);
                son[c] = static_cast<int16_t>(j);
                // The climb goes on from the node's new place, whose parent is the one that must
                // be counted next.
                c = l;
            }
        } while ((c = prnt[c]) != 0);
    }
};

void gravaTamanho(QByteArray& saida, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    // Lowest byte first by shifting, so the stored form doesn't depend on the machine's byte
    // order.
    for (int i = 0; i < 4; ++i) saida.append(static_cast<char>((u >> (8 * i)) & 0xff));
}

int32_t leTamanho(const QByteArray& stream) {
    uint32_t u = 0;
    // Going through uint8_t keeps a byte of 0x80 or more from spreading its sign over the upper
    // bits. The caller must have made sure of four bytes.
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(static_cast<uint8_t>(stream[i])) << (8 * i);
    return static_cast<int32_t>(u);
}

// Holds references to the input, the output and the callback, so these must outlive it. An object
// codes one input, since the trees and bit buffer are not cleared for a second.
class Codificador {
public:
    Codificador(const QByteArray& entrada, QByteArray& saida, const AvancoLzhuf& avanco, const bool* interrompida)
        : in_(entrada), out_(saida), avanco_(avanco), interrompida_(interrompida) {}

    bool executa() {
        arvore_.inicia();
        // The entries after N are 256 roots, one for each first byte, and all start empty.
        std::fill(rson_.begin() + N + 1, rson_.end(), NIL);
        // A NIL parent marks a position that is in no tree; remove relies on it.
        std::fill(dad_.begin(), dad_.begin() + N, NIL);
        int s = 0;
        int r = N - F;
        // Decodificador starts from the same blanks, so matches may refer to text before the first
        // byte.
        std::fill(text_.begin(), text_.begin() + r, ' ');
        int len = 0;
        for (; len < F && pos_ < in_.size(); ++len) text_[r + len] = static_cast<uint8_t>(in_[pos_++]);
        // Enters the blank strings before the input, so that leading blanks can already match. The
        // insertion at r comes last because insere overwrites the match found, and the first step
        // needs the one for r.
        for (int i = 1; i <= F; ++i) insere(r - i);
        insere(r);
        qint64 proximoAvanco = PassoDoAvanco;
        bool interrompido = false;
        do {
            // Near the end the comparison runs over bytes that are no longer input, so the match
            // is cut to what is left.
            if (matchLength_ > len) matchLength_ = len;
            if (matchLength_ <= THRESHOLD) {
                // A short match goes out as one literal, and the window then moves by one byte
                // only.
                matchLength_ = 1;
                codificaSimbolo(text_[r]);
            } else {
                // Length 3 becomes symbol 256 and length 60 becomes 313.
                codificaSimbolo(255 - THRESHOLD + matchLength_);
                codificaPosicao(static_cast<unsigned>(matchPosition_));
            }
            // Kept apart because each insere below changes matchLength_.
            const int ultimo = matchLength_;
            int i = 0;
            for (; i < ultimo && pos_ < in_.size(); ++i) {
                const auto c = static_cast<uint8_t>(in_[pos_++]);
                // The string at s must leave its tree before its byte is overwritten, as the tree
                // is ordered by the text.
                remove(s);
                text_[s] = c;
                // The first F - 1 bytes are repeated after the ring's end, so a comparison can run
                // on from the last positions without wrapping.
                if (s < F - 1) text_[s + N] = c;
                s = (s + 1) & (N - 1);
                r = (r + 1) & (N - 1);
                insere(r);
            }
            // Once the input has ended the window still moves over the rest of the match, but
            // shrinks; a string is entered only while bytes remain to be coded.
            while (i++ < ultimo) {
                remove(s);
                s = (s + 1) & (N - 1);
                r = (r + 1) & (N - 1);
                if (--len) insere(r);
            }
            if (pos_ >= proximoAvanco) {
                proximoAvanco = pos_ + PassoDoAvanco;
                if (avanco_) avanco_(pos_);
            }
            // Tested after the callback, so that a request made inside it takes effect at once.
            if (interrompida_ && *interrompida_) {
                interrompido = true;
                break;
            }
        } while (len > 0);
        // Sends the last bits, fewer than eight, padded with zeros below.
        if (putlen_) out_.append(static_cast<char>(putbuf_ >> 8));
        return !interrompido;
    }

private:
    void insere(int r) {
        int cmp = 1;
        const uint8_t* key = &text_[r];
        // Starts at the root for the first byte. Roots have only a right child, which is why cmp
        // begins at 1.
        int p = N + 1 + key[0];
        rson_[r] = lson_[r] = NIL;
        matchLength_ = 0;
        for (;;) {
            if (cmp >= 0) {
                if (rson_[p] != NIL)
                    p = rson_[p];
                else {
                    rson_[p] = r;
                    dad_[r] = p;
                    return;
                }
            } else {
                if (lson_[p] != NIL)
                    p = lson_[p];
                else {
                    lson_[p] = r;
                    dad_[r] = p;
                    return;
                }
            }
            int i = 1;
            // The first byte is equal throughout the tree, so comparing starts at the second. The
            // last difference also chooses the side to go down next.
            for (; i < F; ++i)
                if ((cmp = key[i] - text_[p + i]) != 0) break;
            if (i > THRESHOLD) {
                if (i > matchLength_) {
                    // Positions are stored as the distance back less one: the byte just before r
                    // is 0.
                    matchPosition_ = ((r - p) & (N - 1)) - 1;
                    if ((matchLength_ = i) >= F) break;
                }
                if (i == matchLength_) {
                    const int c = ((r - p) & (N - 1)) - 1;
                    // Among equal lengths the nearest wins, since small positions have prefixes no
                    // longer than those of larger ones.
                    if (c < matchPosition_) matchPosition_ = c;
                }
            }
        }
        // Reached on a match of full length: r takes over the links of p and p leaves the tree.
        // The newer position stays in the window longer.
        dad_[r] = dad_[p];
        lson_[r] = lson_[p];
        rson_[r] = rson_[p];
        dad_[lson_[p]] = r;
        dad_[rson_[p]] = r;
        if (rson_[dad_[p]] == p)
            rson_[dad_[p]] = r;
        else
            lson_[dad_[p]] = r;
        dad_[p] = NIL;
    }

    void remove(int p) {
        // Already out, either replaced by an equal string in insere or never entered.
        if (dad_[p] == NIL) return;
        int q;
        if (rson_[p] == NIL)
            q = lson_[p];
        else if (lson_[p] == NIL)
            q = rson_[p];
        else {
            // With two children, the replacement is the largest node of the left subtree, which
            // keeps the order on both sides. If the left child has no right child, it is that node
            // itself.
            q = lson_[p];
            if (rson_[q] != NIL) {
                do {
                    q = rson_[q];
                } while (rson_[q] != NIL);
                rson_[dad_[q]] = lson_[q];
                dad_[lson_[q]] = dad_[q];
                lson_[q] = lson_[p];
                dad_[lson_[p]] = q;
            }
            rson_[q] = rson_[p];
            dad_[rson_[p]] = q;
        }
        dad_[q] = dad_[p];
        if (rson_[dad_[p]] == p)
            rson_[dad_[p]] = q;
        else
            lson_[dad_[p]] = q;
        dad_[p] = NIL;
    }

    void putcode(int l, unsigned c) {
        // Here c carries its l bits at the top of 16, and fewer than eight bits wait in putbuf_,
        // also at the top. With 5 waiting and 13 added, two bytes go out and 2 bits remain, taken
        // from c shifted left by 11.
        putbuf_ = static_cast<uint16_t>(putbuf_ | (c >> putlen_));
        if ((putlen_ += l) >= 8) {
            out_.append(static_cast<char>(putbuf_ >> 8));
            if ((putlen_ -= 8) >= 8) {
                out_.append(static_cast<char>(putbuf_ & 0xff));
                putlen_ -= 8;
                putbuf_ = static_cast<uint16_t>(c << (l - putlen_));
            } else {
                putbuf_ = static_cast<uint16_t>(putbuf_ << 8);
            }
        }
    }

    void codificaSimbolo(int c) {
        unsigned i = 0;
        int j = 0;
        int k = arvore_.prnt[c + T];
        // Walk from the leaf to the root; the bits come out leaf first and are gathered from the top.
        do {
            i >>= 1;
            // An odd index is the second child of its pair and stands for a 1 bit, which the
            // decoder adds to son to reach the same node.
            if (k & 1) i += 0x8000;
            ++j;
        } while ((k = arvore_.prnt[k]) != R);
        putcode(j, i & 0xffff);
        // Updated only after the code is out: the decoder needs the old tree to read this symbol.
        arvore_.atualiza(c);
    }

    void codificaPosicao(unsigned c) {
        // The upper six bits get the prefix code and the lower six go out as they are. Position
        // 100 is 1 and 36, sent in 4 + 6 bits.
        const unsigned i = c >> 6;
        putcode(p_len[i], static_cast<unsigned>(p_code[i]) << 8);
        putcode(6, (c & 0x3f) << 10);
    }

    const QByteArray& in_;
    QByteArray& out_;
    const AvancoLzhuf& avanco_;
    const bool* interrompida_;
    qint64 pos_ = 0;
    ArvoreHuffman arvore_;
    std::array<uint8_t, N + F - 1> text_{};
    std::array<int, N + 1> lson_{};
    std::array<int, N + 257> rson_{};
    std::array<int, N + 1> dad_{};
    int matchPosition_ = 0;
    int matchLength_ = 0;
    uint16_t putbuf_ = 0;
    int putlen_ = 0;
};

class Decodificador {
public:
    Decodificador(const char* dados, qint64 tamanho) : in_(reinterpret_cast<const uint8_t*>(dados)), n_(tamanho) {
        arvore_.inicia();
        // The same blanks as in Codificador::executa, since matches may reach into them.
        std::fill(text_.begin(), text_.begin() + (N - F), ' ');
    }

    // Produces up to `quantos` bytes into `saida`; false when the code ran past the end of the input.
    bool executa(qint64 quantos, QByteArray& saida, const AvancoLzhuf& avanco, const bool* interrompida,
                 bool& interrompido) {
        qint64 count = 0;
        qint64 proximoAvanco = PassoDoAvanco;
        int r = N - F;
        interrompido = false;
        while (count < quantos) {
            const int c = decodificaSimbolo();
            if (c < 256) {
                saida.append(static_cast<char>(c));
                text_[r++] = static_cast<uint8_t>(c);
                r &= N - 1;
                ++count;
            } else {
                // Undoes the distance less one of the coder: position 0 is the byte just before r.
                const int i = (r - decodificaPosicao() - 1) & (N - 1);
                const int j = c - 255 + THRESHOLD;
                // Copies byte by byte because a match may overlap its own output: position 0 with
                // length 5 repeats the last byte five times. The limit cuts a match when only a
                // beginning was asked for.
                for (int k = 0; k < j && count < quantos; ++k) {
                    const uint8_t b = text_[(i + k) & (N - 1)];
                    saida.append(static_cast<char>(b));
                    text_[r++] = b;
                    r &= N - 1;
                    ++count;
                }
            }
            // The code bits read so far must all lie in the input: the last byte's padding is the only slack.
            if (bitsConsumidos_ > 8 * n_) return false;
            if (count >= proximoAvanco) {
                proximoAvanco = count + PassoDoAvanco;
                if (avanco) avanco(lidos_);
            }
            // A request that comes with the last byte is ignored, as the output is already
            // complete.
            if (interrompida && *interrompida && count < quantos) {
                interrompido = true;
                return true;
            }
        }
        return true;
    }

    // Whole bytes of code left after the last symbol decoded.
    qint64 bytesNaoLidos() const { return n_ - (bitsConsumidos_ + 7) / 8; }

private:
    void enche() {
        // Leaves at least nine bits ready, enough for getBit or getByte. Past the end it supplies
        // zeros and lets executa find the overrun from bitsConsumidos_, because this look-ahead
        // runs before the bits really used.
        while (getlen_ <= 8) {
            unsigned i = 0;
            if (lidos_ < n_) i = in_[lidos_];
            ++lidos_;
            getbuf_ = static_cast<uint16_t>(getbuf_ | (i << (8 - getlen_)));
            getlen_ += 8;
        }
    }
    int getBit() {
        enche();
        const unsigned i = getbuf_;
        getbuf_ = static_cast<uint16_t>(getbuf_ << 1);
        --getlen_;
        ++bitsConsumidos_;
        return (i >> 15) & 1;
    }
    int getByte() {
        enche();
        const unsigned i = getbuf_;
        getbuf_ = static_cast<uint16_t>(getbuf_ << 8);
        getlen_ -= 8;
        bitsConsumidos_ += 8;
        return (i >> 8) & 0xff;
    }
    int decodificaSimbolo() {
        int c = arvore_.son[R];
        // Each bit picks one of the two adjacent children until a leaf is reached, and its symbol
        // then updates the tree as in the coder.
        while (c < T) {
            c += getBit();
            c = arvore_.son[c];
        }
        c -= T;
        arvore_.atualiza(c);
        return c;
    }
    int decodificaPosicao() {
        unsigned i = static_cast<unsigned>(getByte());
        const unsigned c = static_cast<unsigned>(tabelasDecodificacao.d_code[i]) << 6;
        // Eight bits were taken at once. A prefix of length L leaves 8 - L of the lower six among
        // them, so L - 2 are still to come: with 4 bits of prefix, 2 more.
        int j = tabelasDecodificacao.d_len[i] - 2;
        while (j--) i = (i << 1) + static_cast<unsigned>(getBit());
        // The mask drops the prefix bits that were shifted up with the rest.
        return static_cast<int>(c | (i & 0x3f));
    }

    const uint8_t* in_;
    qint64 n_;
    qint64 lidos_ = 0;
    qint64 bitsConsumidos_ = 0;
    ArvoreHuffman arvore_;
    std::array<uint8_t, N + F - 1> text_{};
    uint16_t getbuf_ = 0;
    int getlen_ = 0;
};

// No symbol yields more than F bytes and none takes less than one bit, so a stream of b code bytes cannot
// stand for more than 8 * b * F bytes; a larger stored length is damage, refused before memory is taken.
bool tamanhoPlausivel(qint64 armazenado, qint64 bytesDeCodigo) { return armazenado <= 8 * bytesDeCodigo * F; }

bool leArquivo(const QString& caminho, QByteArray& bytes, qint64 limite = -1) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return false;
    // A negative limit reads the whole file; otherwise a shorter file just gives fewer bytes.
    bytes = limite < 0 ? f.readAll() : f.read(limite);
    return f.error() == QFileDevice::NoError;
}

} // namespace

QByteArray CompactaBytes(const QByteArray& dados, ResultadoLzhuf* resultado, const AvancoLzhuf& avanco,
                         bool* compactacaoInterrompida) {
    // Cleared on entry, so only a request made during the run counts, for example one from the
    // progress callback.
    if (compactacaoInterrompida) *compactacaoInterrompida = false;
    QByteArray saida;
    if (dados.isEmpty()) {
        if (resultado) *resultado = ResultadoLzhuf::OrigemAusente;
        return saida;
    }
    // The header is a signed 32-bit length: larger inputs cannot be described by the format.
    if (dados.size() > INT32_MAX) {
        if (resultado) *resultado = ResultadoLzhuf::FalhaDeGravacao;
        return saida;
    }
    saida.reserve(dados.size() / 2 + 64);
    // Holds the whole input's length even if the run is interrupted later.
    gravaTamanho(saida, static_cast<int32_t>(dados.size()));
    // On the heap because its search trees and ring take more than 50 KB.
    auto cod = std::make_unique<Codificador>(dados, saida, avanco, compactacaoInterrompida);
    const bool completo = cod->executa();
    if (resultado) *resultado = completo ? ResultadoLzhuf::Ok : ResultadoLzhuf::Interrompido;
    return saida;
}

ResultadoLzhuf DescompactaBytes(const QByteArray& stream, QByteArray& saida, const AvancoLzhuf& avanco,
                                bool* compactacaoInterrompida) {
    if (compactacaoInterrompida) *compactacaoInterrompida = false;
    saida.clear();
    if (stream.size() < TamanhoDoCabecalho) return ResultadoLzhuf::StreamDanificado;
    const qint64 armazenado = leTamanho(stream);
    const qint64 codigo = stream.size() - TamanhoDoCabecalho;
    // The coder writes the length of what it read and the code of exactly that: a negative length, code behind a
    // length of zero (an empty file is the length alone) or code left over once the length is produced can only
    // come from damage, and expanding them would make a file of the wrong size look whole.
    if (armazenado < 0 || (armazenado == 0 && codigo > 0)) return ResultadoLzhuf::StreamDanificado;
    if (armazenado == 0) return ResultadoLzhuf::Ok;
    // Ten bytes of code, for example, allow at most 4800 bytes; no code at all allows none.
    if (!tamanhoPlausivel(armazenado, codigo)) return ResultadoLzhuf::StreamDanificado;
    saida.reserve(armazenado);
    auto dec = std::make_unique<Decodificador>(stream.constData() + TamanhoDoCabecalho, codigo);
    bool interrompido = false;
    // Damage clears the output, whereas an interruption keeps what was produced and skips the
    // leftover test, since unread code is then normal.
    if (!dec->executa(armazenado, saida, avanco, compactacaoInterrompida, interrompido) ||
        (!interrompido && dec->bytesNaoLidos() > 0)) {
        saida.clear();
        return ResultadoLzhuf::StreamDanificado;
    }
    return interrompido ? ResultadoLzhuf::Interrompido : ResultadoLzhuf::Ok;
}

// Pays no heed to the stored length and accepts unread code, since only the first n bytes are
// wanted. Failure means that the code ended before them.
ResultadoLzhuf DescompactaInicio(const QByteArray& stream, int n, QByteArray& saida) {
    saida.clear();
    if (stream.size() < TamanhoDoCabecalho || n < 0) return ResultadoLzhuf::StreamDanificado;
    auto dec =
        std::make_unique<Decodificador>(stream.constData() + TamanhoDoCabecalho, stream.size() - TamanhoDoCabecalho);
    bool interrompido = false;
    if (!dec->executa(n, saida, {}, nullptr, interrompido)) {
        saida.clear();
        return ResultadoLzhuf::StreamDanificado;
    }
    return ResultadoLzhuf::Ok;
}

ResultadoLzhuf CompactaArquivo(const QString& origem, const QString& destino, const AvancoLzhuf& avanco,
                               bool* compactacaoInterrompida) {
    if (compactacaoInterrompida) *compactacaoInterrompida = false;
    QByteArray dados;
    if (!leArquivo(origem, dados) || dados.isEmpty()) return ResultadoLzhuf::OrigemAusente;
    ResultadoLzhuf r = ResultadoLzhuf::Ok;
    const QByteArray stream = CompactaBytes(dados, &r, avanco, compactacaoInterrompida);
    // The partial stream of an interrupted run is written too; the returned value tells it from a
    // whole one.
    if (r == ResultadoLzhuf::Ok || r == ResultadoLzhuf::Interrompido) {
        if (!GravaArquivoInteiro(destino, stream)) return ResultadoLzhuf::FalhaDeGravacao;
    }
    return r;
}

ResultadoLzhuf DescompactaArquivo(const QString& origem, const QString& destino, const AvancoLzhuf& avanco,
                                  bool* compactacaoInterrompida) {
    QByteArray stream;
    if (!leArquivo(origem, stream) || stream.isEmpty()) return ResultadoLzhuf::OrigemAusente;
    QByteArray saida;
    const ResultadoLzhuf r = DescompactaBytes(stream, saida, avanco, compactacaoInterrompida);
    // The destination is written only after a complete expansion, so damage or an interruption
    // leaves it as it was.
    if (r != ResultadoLzhuf::Ok) return r;
    return GravaArquivoInteiro(destino, saida) ? ResultadoLzhuf::Ok : ResultadoLzhuf::FalhaDeGravacao;
}

ResultadoLzhuf DescompactaInicioDoArquivo(int n, const QString& origem, QByteArray& buffer) {
    buffer.clear();
    // A literal never takes more than 3 bytes of code and a match at least covers one output byte with 3,
    // so 4 bytes of code per byte wanted always suffice.
    QByteArray stream;
    // Reads just the head of the file: for n = 100, 4 + 400 + 16 bytes. A negative n counts as 0
    // here and is refused by DescompactaInicio.
    if (!leArquivo(origem, stream, TamanhoDoCabecalho + 4 * static_cast<qint64>(std::max(n, 0)) + 16) ||
        stream.isEmpty())
        return ResultadoLzhuf::OrigemAusente;
    return DescompactaInicio(stream, n, buffer);
}

QString DescricaoDoResultadoLzhuf(ResultadoLzhuf r) {
    switch (r) {
    // Success has no message, so an empty text means there is nothing to report.
    case ResultadoLzhuf::Ok: return {};
    case ResultadoLzhuf::Interrompido: return QStringLiteral("Operação interrompida pelo operador.");
    case ResultadoLzhuf::OrigemAusente: return QStringLiteral("O arquivo de origem está vazio ou não pôde ser aberto.");
    case ResultadoLzhuf::StreamDanificado:
        return QStringLiteral("Os dados compactados estão danificados ou incompletos.");
    case ResultadoLzhuf::FalhaDeGravacao: return QStringLiteral("Não foi possível gravar o arquivo de destino.");
    }
    return {};
}

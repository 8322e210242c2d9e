/*
 * Turns a criteria record into three 160-character texts, K1 for the description and K2 and K3 for
 * the values, and reads them back to tell whether a table still agrees with them. Escritor and
 * Leitor walk the fields in one fixed order, so CalculaMarcasDaVersao, decodificaValores and
 * ConfereMarcas have to change together when a field does. A mark is checked in two stages: its
 * own sums first, then its decoded values against those of the table. On top of this, the file
 * functions read, write or remove the marks in a table's INI file and list a folder's tables with
 * their validation state.
 */
#include "regression/core/Qv_MarcasCriterios.h"

#include "base/core/Modalidade.h"
#include "regression/core/ArquivoIniCriterios.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cmath>
#include <cstring>


namespace {

// The symbols of the marks: printable one-byte characters that an INI value keeps as they are (no blank,
// no "=", no quotes that a reader could strip, no ";" that a reader could take for a comment).
constexpr char kAlfabeto[] = "Q7k#Zr2mX!aT9v$Lp4Hc%Ge8Wy&Nb3(Ru)Fj5*Ds+Ko6,Bi-Vx.Mh/Aq0:Jg<Yt>Pl?U@Cn1[Sw]Id^Ez_Of`"
                             "{|}~\\";
// The terminating NUL is left out, which gives 90 symbols. Reordering or resizing the alphabet
// changes what stored digits mean, so marks already saved in files would no longer decode.
constexpr int kBase = int(sizeof(kAlfabeto) - 1);
// Evaluated at compile time. posicaoDoSimbolo finds the first occurrence, so a value written with
// the second copy of a repeated symbol would come back different.
constexpr bool simbolosDistintos() {
    for (int i = 0; i < kBase; ++i)
        for (int j = i + 1; j < kBase; ++j)
            if (kAlfabeto[i] == kAlfabeto[j]) return false;
    return true;
}
static_assert(simbolosDistintos(), "repeated symbol");
// Two digits reach 8,100 values, enough for a byte, and three reach 729,000, enough for 16 bits.
static_assert(kBase * kBase >= 256 && kBase * kBase * kBase >= 65536, "base too small");
// Four digits would give 65,610,000 values, short of 2^32; five give 5,904,900,000. The product is
// taken in double because it does not fit an int.
static_assert(double(kBase) * kBase * kBase * kBase * kBase >= 4294967296.0, "base too small");

// K1 fills this exactly: 3 symbols of version, 5 of kCarimbo, 2 of length, 70 x 2 of characters
// and 5 + 5 of sums. K2 and K3 are padded up to it.
constexpr int kTamanhoDaMarca = 160;
constexpr uint32_t kCarimbo = 1330795086u;
constexpr uint16_t kEnchimento = 27183;
constexpr int kCapacidadeDaDescricao = 70;

const QString kGeral = QStringLiteral("Geral");
const QString kAutenticacao = QStringLiteral("Autenticação");

// Characters outside ASCII are turned away before the narrowing to char, which could map them onto
// a valid symbol. strchr also finds the terminator, so U+0000 needs the test of *p to give -1.
int posicaoDoSimbolo(QChar c) {
    if (c.unicode() >= 128) return -1;
    const char* p = std::strchr(kAlfabeto, char(c.unicode()));
    return (p && *p) ? int(p - kAlfabeto) : -1;
}

class Escritor {
public:
    // Fills from the right, most significant digit first: 103 in three digits is 0, 1, 13 and is
    // written "Q7v". High digits that do not fit are dropped, so the width must suit the type.
    void digitos(uint64_t valor, int quantos) {
        QString parte(quantos, QLatin1Char(' '));
        for (int i = quantos - 1; i >= 0; --i) {
            parte[i] = QLatin1Char(kAlfabeto[valor % kBase]);
            valor /= kBase;
        }
        texto += parte;
    }
    void pequeno(uint8_t v) { digitos(v, 2); }
    void medio(uint16_t v) { digitos(v, 3); }
    void grande(uint32_t v) { digitos(v, 5); }
    // Keeps three decimals: 0.05 is stored as 50, and 65.535 is the largest value. For a negative,
    // too large or non-finite value nothing is written, so the mark would be short and the caller
    // has to give it up.
    bool milesimos(double v) {
        const double arredondado = std::round(v * 1000.0);
        if (!std::isfinite(arredondado) || arredondado < 0 || arredondado > 65535) return false;
        medio(uint16_t(arredondado));
        return true;
    }
    // Stores the bit pattern itself, low half first, in ten symbols, so nothing is rounded.
    void real(double v) {
        uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        grande(uint32_t(bits & 0xFFFFFFFFu));
        grande(uint32_t(bits >> 32));
    }
    // The value is the parity of the symbol's position, odd for true; the symbol itself is drawn
    // at random. Two marks of the same record therefore differ as text.
    void flag(bool v) {
        int pos = int(QRandomGenerator::global()->bounded(kBase));
        // On the wrong parity, steps one position down, or up from 0, which stays inside the
        // alphabet: a draw of 14 for true becomes 13.
        if ((pos % 2 == 1) != v) pos = pos == 0 ? 1 : pos - 1;
        texto += QLatin1Char(kAlfabeto[pos]);
    }
    // K2 arrives here with 116 symbols and takes 13 fillings to reach 155; K3 arrives with 122 and
    // takes 11. Fields whose total leaves a gap not divisible by three end short of 160, and
    // CalculaMarcasDaVersao then fails.
    void somaFinal() {
        while (texto.size() + 3 <= kTamanhoDaMarca - 5) medio(kEnchimento);
        uint32_t soma = 0;
        for (QChar c : texto) soma += c.unicode();
        grande(soma);
    }
    QString texto;
};

// Failure is sticky: ok stays false while later reads go on returning meaningless values, so a
// caller can read a run of fields and test ok once at the end. The text is held by reference and
// must outlive the reader.
class Leitor {
public:
    explicit Leitor(const QString& t) : texto(t) {}
    bool digitos(int quantos, uint64_t& valor) {
        valor = 0;
        if (pos + quantos > texto.size()) return falha();
        for (int i = 0; i < quantos; ++i) {
            const int d = posicaoDoSimbolo(texto[pos++]);
            if (d < 0) return falha();
            valor = valor * kBase + uint64_t(d);
        }
        return true;
    }
    uint8_t pequeno() {
        uint64_t v = 0;
        // Two digits can spell numbers up to 8,099; one above a byte is a failure instead of being
        // cut down to eight bits.
        if (digitos(2, v) && v > 0xFF) falha();
        return uint8_t(v);
    }
    uint16_t medio() {
        uint64_t v = 0;
        if (digitos(3, v) && v > 0xFFFF) falha();
        return uint16_t(v);
    }
    uint32_t grande() {
        uint64_t v = 0;
        if (digitos(5, v) && v > 0xFFFFFFFFu) falha();
        return uint32_t(v);
    }
    double milesimos() { return medio() * 0.001; }
    double real() {
        const uint64_t baixo = grande();
        const uint64_t alto = grande();
        const uint64_t bits = baixo | (alto << 32);
        double v;
        std::memcpy(&v, &bits, sizeof v);
        if (!std::isfinite(v)) falha();
        return v;
    }
    bool flag() {
        if (pos >= texto.size()) return falha();
        const int d = posicaoDoSimbolo(texto[pos++]);
        if (d < 0) return falha();
        return d % 2 == 1;
    }
    bool falha() {
        ok = false;
        return false;
    }
    const QString& texto;
    int pos = 0;
    bool ok = true;
};

// Adds character codes, not digit positions, as somaFinal does. The count must not exceed the
// text's length.
uint32_t somaDosSimbolos(const QString& texto, int ate) {
    uint32_t soma = 0;
    for (int i = 0; i < ate; ++i) soma += texto[i].unicode();
    return soma;
}

bool simbolosValidos(const QString& marca) {
    if (marca.size() != kTamanhoDaMarca) return false;
    for (QChar c : marca)
        if (posicaoDoSimbolo(c) < 0) return false;
    return true;
}

bool valoresBemFormados(const QString& marca) {
    if (!simbolosValidos(marca)) return false;
    Leitor l(marca);
    // Jumps straight to the last five symbols, which hold the sum of the 155 before them, version
    // and filling included.
    l.pos = kTamanhoDaMarca - 5;
    const uint32_t soma = l.grande();
    return l.ok && soma == somaDosSimbolos(marca, kTamanhoDaMarca - 5);
}

// Decodes K1; empty optional when the mark is malformed or its description has no valid length.
bool descricaoBemFormada(const QString& marca, QString* descricao) {
    if (!simbolosValidos(marca)) return false;
    Leitor l(marca);
    l.medio();
    l.grande();
    const int d = l.pequeno();
    uint32_t somaDescricao = 0;
    uint32_t somaTotal = 0;
    QByteArray bytes;
    // All 70 slots are read whatever the length, since the two sums stand after them. The first d
    // bytes make the description's sum; the random filling enters the total alone.
    for (int i = 0; i < kCapacidadeDaDescricao; ++i) {
        const uint8_t c = l.pequeno();
        somaTotal += c;
        if (i < d) {
            somaDescricao += c;
            bytes.append(char(c));
        }
    }
    const uint32_t lidaDescricao = l.grande();
    const uint32_t lidaTotal = l.grande();
    if (!l.ok || lidaDescricao != somaDescricao || lidaTotal != uint32_t(d) + somaTotal) return false;
    if (descricao) {
        // The length is held to 1..70 when the text is asked for; with a null pointer just the
        // symbols, field ranges and sums are checked.
        if (d < 1 || d > kCapacidadeDaDescricao) return false;
        QStringDecoder decodificador("windows-1252");
        *descricao = decodificador(bytes);
    }
    return true;
}

// On failure c may be left partly filled, so it should be a scratch copy. The version handed back
// is K2's; the one in K3 is read past.
bool decodificaValores(const QString& k2, const QString& k3, tRegCriterios& c, uint16_t& versao) {
    if (!valoresBemFormados(k2) || !valoresBemFormados(k3)) return false;
    Leitor a(k2);
    versao = a.medio();
    // Read to keep in step with the writer; the value is not compared.
    a.grande();
    c.stcc = a.milesimos();
    c.sfm = a.milesimos();
    c.stru = a.milesimos();
    c.strb = a.milesimos();
    c.sseq = a.milesimos();
    c.sdw = a.milesimos();
    c.sk = a.milesimos();
    c.sfo = a.milesimos();
    // The passage through int8_t restores the sign: -1 is written as 255 and would otherwise come
    // back as 255.
    c.critSan = int16_t(int8_t(a.pequeno()));
    c.parmSanMedia = a.real();
    c.parmSanDPadrao = a.real();
    c.parmSanArley = a.milesimos();
    c.ctr = a.milesimos();
    c.ctve = a.milesimos();
    c.cals = a.milesimos();
    c.mna = int16_t(a.medio());
    c.sna = int16_t(a.medio());
    for (bool* f : {&c.ntcc, &c.nfm, &c.ntru, &c.ntrb, &c.nseq, &c.ndw, &c.nk, &c.nfo, &c.nsan, &c.nctr, &c.ncve,
                    &c.nnam, &c.ceav, &c.ceba, &c.cext, &c.namp, &c.nasl, &c.nfqqv, &c.npef})
        *f = a.flag();
    c.cena = int16_t(int8_t(a.pequeno()));
    c.neav = int16_t(a.medio());
    c.neva = a.real();
    c.nevainf = a.real();
    if (!a.ok) return false;

    Leitor b(k3);
    b.medio();
    b.grande();
    c.ciai = b.real();
    c.cias = b.real();
    c.niaj = b.flag();
    c.evaic = b.real();
    c.evasc = b.real();
    for (bool* f : {&c.nvia, &c.ctvpe, &c.cneqN, &c.cnedN, &c.cneq, &c.cned, &c.nela}) *f = b.flag();
    c.nelavi = b.real();
    c.nelavs = b.real();
    c.neel = b.flag();
    c.neelvI = b.real();
    c.neelvs = b.real();
    c.Mcn_NMQ = int16_t(b.medio());
    c.Mcn_MQN = b.flag();
    c.Mcn_PMQ = int16_t(b.medio());
    c.Mcn_PSQ = int16_t(b.medio());
    c.Mcn_PQN = b.flag();
    c.Mcn_NMD = int16_t(b.medio());
    c.Mcn_MDN = b.flag();
    c.Mcn_PMD = int16_t(b.medio());
    c.Mcn_NSD = int16_t(b.medio());
    c.Mcn_PDN = b.flag();
    c.Mcn_CCQ = b.flag();
    b.flag();
    b.flag();
    return b.ok;
}

bool iguaisNaTolerancia(double a, double b) { return std::fabs(a - b) <= 0.00001; }

QString pastaComBarra(const QString& pasta) {
    return pasta.endsWith(QLatin1Char('/')) ? pasta : pasta + QLatin1Char('/');
}

} // namespace

bool CalculaMarcasDeIntegridade(const tRegCriterios& c, QString& k1, QString& k2, QString& k3) {
    return CalculaMarcasDaVersao(c, VersaoDeValidacao, k1, k2, k3);
}

// The outputs are assigned once all three marks are complete, and stay as they were on false. An
// empty description or a thousandths field outside 0 to 65.535 gives false. Since filling and
// flags are random, marks are to be compared through ConfereMarcas, not as strings.
bool CalculaMarcasDaVersao(const tRegCriterios& c, uint16_t versao, QString& k1, QString& k2, QString& k3) {
    // Description: its characters in the table files' code page, then random characters up to the capacity.
    QStringEncoder codificador("windows-1252");
    const QByteArray descricao = codificador(c.Dcr.left(kCapacidadeDaDescricao));
    if (descricao.isEmpty() || descricao.size() > kCapacidadeDaDescricao) return false;
    Escritor a;
    a.medio(versao);
    a.grande(kCarimbo);
    a.pequeno(uint8_t(descricao.size()));
    uint32_t somaDescricao = 0;
    uint32_t somaTotal = 0;
    for (int i = 0; i < kCapacidadeDaDescricao; ++i) {
        const uint8_t ch =
            i < descricao.size() ? uint8_t(descricao[i]) : uint8_t(QRandomGenerator::global()->bounded(255));
        if (i < descricao.size()) somaDescricao += ch;
        somaTotal += ch;
        a.pequeno(ch);
    }
    a.grande(somaDescricao);
    a.grande(uint32_t(descricao.size()) + somaTotal);

    Escritor b;
    b.medio(versao);
    b.grande(kCarimbo);
    bool ok = true;
    for (double v : {c.stcc, c.sfm, c.stru, c.strb, c.sseq, c.sdw, c.sk, c.sfo}) ok = ok && b.milesimos(v);
    b.pequeno(uint8_t(c.critSan));
    b.real(c.parmSanMedia);
    b.real(c.parmSanDPadrao);
    for (double v : {c.parmSanArley, c.ctr, c.ctve, c.cals}) ok = ok && b.milesimos(v);
    b.medio(uint16_t(c.mna));
    b.medio(uint16_t(c.sna));
    for (bool f : {c.ntcc, c.nfm, c.ntru, c.ntrb, c.nseq, c.ndw, c.nk, c.nfo, c.nsan, c.nctr, c.ncve, c.nnam, c.ceav,
                   c.ceba, c.cext, c.namp, c.nasl, c.nfqqv, c.npef})
        b.flag(f);
    b.pequeno(uint8_t(c.cena));
    b.medio(uint16_t(c.neav));
    b.real(c.neva);
    b.real(c.nevainf);
    b.somaFinal();

    Escritor d;
    d.medio(versao);
    d.grande(kCarimbo);
    d.real(c.ciai);
    d.real(c.cias);
    d.flag(c.niaj);
    d.real(c.evaic);
    d.real(c.evasc);
    for (bool f : {c.nvia, c.ctvpe, c.cneqN, c.cnedN, c.cneq, c.cned, c.nela}) d.flag(f);
    d.real(c.nelavi);
    d.real(c.nelavs);
    d.flag(c.neel);
    d.real(c.neelvI);
    d.real(c.neelvs);
    d.medio(uint16_t(c.Mcn_NMQ));
    d.flag(c.Mcn_MQN);
    d.medio(uint16_t(c.Mcn_PMQ));
    d.medio(uint16_t(c.Mcn_PSQ));
    d.flag(c.Mcn_PQN);
    d.medio(uint16_t(c.Mcn_NMD));
    d.flag(c.Mcn_MDN);
    d.medio(uint16_t(c.Mcn_PMD));
    d.medio(uint16_t(c.Mcn_NSD));
    d.flag(c.Mcn_PDN);
    d.flag(c.Mcn_CCQ);
    // These two constants are part of the length: without them K3 would have 120 symbols, be
    // filled to 153 and end at 158, failing the size check below.
    d.flag(true);
    d.flag(true);
    d.somaFinal();

    if (!ok || a.texto.size() != kTamanhoDaMarca || b.texto.size() != kTamanhoDaMarca ||
        d.texto.size() != kTamanhoDaMarca)
        return false;
    k1 = a.texto;
    k2 = b.texto;
    k3 = d.texto;
    return true;
}

// K1 closes with sums of its byte values and K2 and K3 with a sum of their symbols, hence the two
// tests.
bool MarcaBemFormada(const QString& marca) { return valoresBemFormados(marca) || descricaoBemFormada(marca, nullptr); }

// Meant for K2 or K3. Gives 0 for a malformed mark and also for a version above VersaoDeValidacao,
// such as 104.
uint16_t VersaoDaMarca(const QString& marca) {
    if (!valoresBemFormados(marca)) return 0;
    Leitor l(marca);
    const uint16_t versao = l.medio();
    return (l.ok && versao <= VersaoDeValidacao) ? versao : 0;
}

bool DecodificaMarcas(const QString& k1, const QString& k2, const QString& k3, tRegCriterios& c) {
    QString descricao;
    if (!descricaoBemFormada(k1, &descricao)) return false;
    // Working on a copy leaves c unchanged on failure and keeps the caller's values in fields that
    // the marks do not carry.
    tRegCriterios lido = c;
    uint16_t versao = 0;
    if (!decodificaValores(k2, k3, lido, versao)) return false;
    lido.Dcr = descricao;
    lido.VersaoDaValidacao = versao;
    // The decoded record carries its marks, so that saving it keeps the table validated.
    lido.K1 = k1;
    lido.K2 = k2;
    lido.K3 = k3;
    c = lido;
    return true;
}

// Makes a comparison key without case, accents or outer blanks: " Padrão  Único " becomes "PADRAO
// UNICO". Pairs of blanks are halved in a single pass, so four in a row become two.
QString NormalizaDescricao(const QString& descricao) {
    // Paired by index with the next string, so both must keep the same length and order.
    static const QString acentuadas = QStringLiteral("ÁÉÍÓÚÂÊÎÔÛÀÈÌÒÙÄËÏÖÜÃÕÑÇáéíóúâêîôûàèìòùäëïöüãõñç");
    static const QString simples = QStringLiteral("AEIOUAEIOUAEIOUAEIOUAONCaeiouaeiouaeiouaeiouaonc");
    QString texto = descricao.trimmed().toUpper();
    texto.replace(QStringLiteral("  "), QStringLiteral(" "));
    for (QChar& ch : texto) {
        const int i = acentuadas.indexOf(ch);
        if (i >= 0) ch = simples[i];
    }
    return texto;
}

// The version is not compared, so marks of an earlier version still match. A value field without a
// row in these tables could change in the file and go unnoticed.
bool ConfereMarcas(const tRegCriterios& r, const QString& k1, const QString& k2, const QString& k3) {
    tRegCriterios m;
    if (!DecodificaMarcas(k1, k2, k3, m)) return false;
    if (NormalizaDescricao(m.Dcr) != NormalizaDescricao(r.Dcr)) return false;
    const double reais[][2] = {{m.stcc, r.stcc},
                               {m.sfm, r.sfm},
                               {m.stru, r.stru},
                               {m.strb, r.strb},
                               {m.sseq, r.sseq},
                               {m.sdw, r.sdw},
                               {m.sk, r.sk},
                               {m.sfo, r.sfo},
                               {m.parmSanMedia, r.parmSanMedia},
                               {m.parmSanDPadrao, r.parmSanDPadrao},
                               {m.parmSanArley, r.parmSanArley},
                               {m.ctr, r.ctr},
                               {m.ctve, r.ctve},
                               {m.cals, r.cals},
                               {m.neva, r.neva},
                               {m.nevainf, r.nevainf},
                               {m.ciai, r.ciai},
                               {m.cias, r.cias},
                               {m.evaic, r.evaic},
                               {m.evasc, r.evasc},
                               {m.nelavi, r.nelavi},
                               {m.nelavs, r.nelavs},
                               {m.neelvI, r.neelvI},
                               {m.neelvs, r.neelvs}};
    for (const auto& par : reais)
        if (!iguaisNaTolerancia(par[0], par[1])) return false;
    const int inteiros[][2] = {{m.critSan, r.critSan}, {m.mna, r.mna},         {m.sna, r.sna},
                               {m.cena, r.cena},       {m.neav, r.neav},       {m.Mcn_NMQ, r.Mcn_NMQ},
                               {m.Mcn_PMQ, r.Mcn_PMQ}, {m.Mcn_PSQ, r.Mcn_PSQ}, {m.Mcn_NMD, r.Mcn_NMD},
                               {m.Mcn_PMD, r.Mcn_PMD}, {m.Mcn_NSD, r.Mcn_NSD}};
    for (const auto& par : inteiros)
        if (par[0] != par[1]) return false;
    const bool flags[][2] = {
        {m.ntcc, r.ntcc},       {m.nfm, r.nfm},         {m.ntru, r.ntru},       {m.ntrb, r.ntrb},
        {m.nseq, r.nseq},       {m.ndw, r.ndw},         {m.nk, r.nk},           {m.nfo, r.nfo},
        {m.nsan, r.nsan},       {m.nctr, r.nctr},       {m.ncve, r.ncve},       {m.nnam, r.nnam},
        {m.ceav, r.ceav},       {m.ceba, r.ceba},       {m.cext, r.cext},       {m.namp, r.namp},
        {m.nasl, r.nasl},       {m.nfqqv, r.nfqqv},     {m.npef, r.npef},       {m.niaj, r.niaj},
        {m.nvia, r.nvia},       {m.ctvpe, r.ctvpe},     {m.cneqN, r.cneqN},     {m.cnedN, r.cnedN},
        {m.cneq, r.cneq},       {m.cned, r.cned},       {m.nela, r.nela},       {m.neel, r.neel},
        {m.Mcn_MQN, r.Mcn_MQN}, {m.Mcn_PQN, r.Mcn_PQN}, {m.Mcn_MDN, r.Mcn_MDN}, {m.Mcn_PDN, r.Mcn_PDN},
        {m.Mcn_CCQ, r.Mcn_CCQ}};
    for (const auto& par : flags)
        if (par[0] != par[1]) return false;
    return true;
}

// Takes k3 before k2. All are QString, so the compiler does not catch a swapped call. The outputs
// are cleared first and stay empty when the file cannot be loaded.
void LeCabecalhoDaTabela(const QString& arquivo, QString& descricao, QString& k1, QString& k3, QString& k2) {
    descricao.clear();
    k1.clear();
    k2.clear();
    k3.clear();
    TArquivoIniCriterios ini(criterios::CaminhoNaPasta(arquivo));
    if (arquivo.isEmpty() || !ini.Carrega()) return;
    descricao = ini.LeTexto(kGeral, QStringLiteral("Dcr"), QString());
    k1 = ini.LeTexto(kAutenticacao, QStringLiteral("K1"), QString());
    k2 = ini.LeTexto(kAutenticacao, QStringLiteral("K2"), QString());
    k3 = ini.LeTexto(kAutenticacao, QStringLiteral("K3"), QString());
}

// 0 and 1 use the same numbering as modoAtual in the listing; 2, for any other ID or none, means a
// table that is listed in both modes.
int ModalidadeDaTabela(const QString& arquivo) {
    TArquivoIniCriterios ini(criterios::CaminhoNaPasta(arquivo));
    ini.Carrega();
    const QString id = ini.LeTexto(kGeral, QStringLiteral("ID"), QString());
    if (id == QLatin1String("III")) return 0;
    if (id == QLatin1String("IID")) return 1;
    return 2;
}

void ListaTabelasDeCriteriosDaPasta(int Modalidade, TListaDeCriterios& lista, const QString& pasta,
                                    int& Desatualizadas) {
    lista.clear();
    Desatualizadas = 0;
    const QString base = pastaComBarra(pasta);
    const int modoAtual = Modalidade == ModalidadeDescritiva ? 1 : 0;
    for (const QString& nome : ArquivosDeCriterios(base)) {
        const QString caminho = base + nome;
        const int modo = ModalidadeDaTabela(caminho);
        if (modo != 2 && modo != modoAtual) continue;
        TItemDeCriterios item;
        item.Objeto.Arquivo = nome;
        QString descricao;
        LeCabecalhoDaTabela(caminho, descricao, item.Objeto.K1, item.Objeto.K3, item.Objeto.K2);
        tRegCriterios tabela;
        CriteriosPadrao(tabela);
        // A table that cannot be read or does not match its marks is still listed, with Valida
        // false and version 0.
        item.Objeto.Valida = LeTabelaDeCriterios(tabela, caminho) &&
                             ConfereMarcas(tabela, item.Objeto.K1, item.Objeto.K2, item.Objeto.K3);
        if (item.Objeto.Valida) {
            item.Objeto.VersaoDaValidacao = VersaoDaMarca(item.Objeto.K2);
            if (item.Objeto.VersaoDaValidacao < VersaoDeValidacao) ++Desatualizadas;
        } else {
            item.Objeto.VersaoDaValidacao = 0;
        }
        item.Texto = descricao.isEmpty() ? QFileInfo(nome).completeBaseName() : descricao;
        lista.push_back(std::move(item));
    }
}

void ListaTabelasDeCriterios(int Modalidade, TListaDeCriterios& lista, int& Desatualizadas) {
    ListaTabelasDeCriteriosDaPasta(Modalidade, lista, criterios::PastaDasTabelas(), Desatualizadas);
}

// The marks are computed from the values read from the file, before the file is changed: a record
// that cannot be encoded returns false with nothing written.
bool AutenticaArquivoDeCriterios(const QString& caminho) {
    tRegCriterios tabela;
    if (!LeTabelaDeCriterios(tabela, caminho)) return false;
    QString k1, k2, k3;
    if (!CalculaMarcasDeIntegridade(tabela, k1, k2, k3)) return false;
    TArquivoIniCriterios ini(criterios::CaminhoNaPasta(caminho));
    if (!ini.Carrega()) return false;
    ini.GravaTexto(kAutenticacao, QStringLiteral("K1"), k1);
    ini.GravaTexto(kAutenticacao, QStringLiteral("K2"), k2);
    ini.GravaTexto(kAutenticacao, QStringLiteral("K3"), k3);
    return ini.Salva();
}

void RemoveAutenticacao(const QString& caminho) {
    TArquivoIniCriterios ini(criterios::CaminhoNaPasta(caminho));
    // Without this return, Salva would run on contents that were not loaded.
    if (!ini.Carrega()) return;
    ini.ApagaSecao(kAutenticacao);
    ini.Salva();
}

// Gives -1 when the table cannot be read, 0 when a mark is malformed, the version when values and
// marks agree and its negative when they differ: 103 or -103. A version above VersaoDeValidacao
// gives 0 either way.
int VerificaTabelaDeCriterios(const QString& arquivo) {
    tRegCriterios tabela;
    if (!LeTabelaDeCriterios(tabela, arquivo)) return -1;
    if (!descricaoBemFormada(tabela.K1, nullptr) || !valoresBemFormados(tabela.K2) || !valoresBemFormados(tabela.K3))
        return 0;
    const int v = VersaoDaMarca(tabela.K2);
    return ConfereMarcas(tabela, tabela.K1, tabela.K2, tabela.K3) ? v : -v;
}

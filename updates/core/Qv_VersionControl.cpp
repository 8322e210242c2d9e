/*
 * Turns version numbers into text and back, and decides what an update notice shows. One group of
 * functions formats the four numbers of the running program or of a file. Another reads them out
 * of dotted texts or nine-digit codes through a strict integer reader. Comparison builds on the
 * dotted reader and yields one code, which the notice maps to two visibility flags. The functions
 * share no mutable state, so they need no particular call order; failure shows as false, an empty
 * text, VersaoIndefinida or one of the unreadable codes.
 */
#include "updates/core/Qv_VersionControl.h"

#include "base/core/Embaralhador.h"
#include "base/core/Servicos.h"
#include "platform/processos/Sistema.h"

#include <charconv>

namespace {

// A whole decimal number in 32 bits, with an optional sign; nothing else around it.
bool leInteiro(const QString& Texto, int32_t& Valor) {
    // std::from_chars ignores the locale and skips no blanks, so " 12" and "12 " are both refused.
    // It takes "-" but not "+", hence the plus is stripped by hand, and "+-5" is refused because
    // the minus would otherwise be accepted after it. A number beyond 32 bits fails too, and Valor
    // is written only on success.
    const QByteArray b = Texto.toLatin1();
    const char* ini = b.constData();
    const char* fim = ini + b.size();
    if (ini != fim && *ini == '+') {
        ++ini;
        if (ini != fim && *ini == '-') return false;
    }
    if (ini == fim || Texto.size() != b.size()) return false;
    int32_t v = 0;
    const auto r = std::from_chars(ini, fim, v);
    if (r.ec != std::errc() || r.ptr != fim) return false;
    Valor = v;
    return true;
}

void retiraPrimeira(QString& Texto, const QString& Marca) {
    const qsizetype i = Texto.indexOf(Marca);
    if (i >= 0) Texto.remove(i, Marca.size());
}

// Module names, scrambled once by CodificaTexto: they never stand in the clear in the executable.
const char16_t* const NomesCodificados[] = {
    u"|6brI=FR}{rp-]|wx~",
    u";,~OlC@8N9W?S;'ij r_7Q#-sexw",
    u"G:VA~c+#hT9Q?O;'ij rva9F&",
};

} // namespace

QString VersaoCurtaDoExecutavel() {
    uint16_t a, b, c, d;
    if (!VersaoDoPrograma(a, b, c, d)) return VersaoIndefinida;
    return QStringLiteral("%1.%2").arg(a).arg(b);
}

QString VersaoDoExecutavel() {
    uint16_t a, b, c, d;
    if (!VersaoDoPrograma(a, b, c, d)) return VersaoIndefinida;
    return QStringLiteral("%1.%2.%3").arg(a).arg(b).arg(c);
}

QString VersaoCompletaDoExecutavel() {
    uint16_t a, b, c, d;
    if (!VersaoDoPrograma(a, b, c, d)) return VersaoIndefinida;
    return QStringLiteral("%1.%2.%3.%4").arg(a).arg(b).arg(c).arg(d);
}

// The texts are compared character by character, not as numbers: "1.2" against "1.2.0" counts as a
// difference.
QString DivergenciaDeVersao(const QString& VersaoNoExecutavel, const QString& VersaoNoCodigo) {
    if (VersaoNoExecutavel == VersaoNoCodigo) return {};
    return QStringLiteral("\r\n\r\n\r\n\r\nVersão no EXE é ") + VersaoNoExecutavel +
           QStringLiteral(", Versão no código é ") + VersaoNoCodigo + QStringLiteral("\r\n\r\n\r\n\r\n\r\n");
}

bool ConfereVersaoDoExecutavel(const QString& VersaoNoCodigo, const QString& VersaoNoExecutavel) {
    const QString executavel = VersaoNoExecutavel.isEmpty() ? VersaoDoExecutavel() : VersaoNoExecutavel;
    // Must come before the comparison: the placeholder would differ from every real version and
    // raise the message.
    if (executavel == VersaoIndefinida) return true;
    const QString divergencia = DivergenciaDeVersao(executavel, VersaoNoCodigo);
    if (divergencia.isEmpty()) return true;
    Servicos().MensagemDlg(divergencia, mtWarning, mbOK);
    return false;
}

bool LeCodigoDeVersao(const QString& Texto, int32_t& Maior, int32_t& Menor, int32_t& Compilacao) {
    Maior = Menor = Compilacao = 0;
    if (Texto.size() < 9) return false;
    const QString codigo = Texto.right(9);
    // The parts go to locals first, so a bad one leaves all three outputs at 0. For example, a
    // text ending in "001012003" gives 1, 12 and 3.
    int32_t a, b, c;
    if (!leInteiro(codigo.mid(0, 3), a) || !leInteiro(codigo.mid(3, 3), b) || !leInteiro(codigo.mid(6, 3), c))
        return false;
    Maior = a;
    Menor = b;
    Compilacao = c;
    return true;
}

bool VersaoFixaDoArquivo(const QString& Arquivo, int32_t& Maior, int32_t& Menor, int32_t& Compilacao, int32_t& Quarta) {
    uint16_t a = 0, b = 0, c = 0, d = 0;
    // The five-argument overload, not the one-argument function defined below. Its 16-bit parts
    // are widened, and a failure gives zeros whatever it left in them.
    const bool ok = ::VersaoDoArquivo(Arquivo, a, b, c, d);
    Maior = ok ? a : 0;
    Menor = ok ? b : 0;
    Compilacao = ok ? c : 0;
    Quarta = ok ? d : 0;
    return ok;
}

QString CodigoDeVersaoDoArquivo(const QString& Arquivo) {
    int32_t a, b, c, d;
    // The result is tested rather than the numbers, so a file whose version really is 0.0.0 still
    // gets a code.
    if (!VersaoFixaDoArquivo(Arquivo, a, b, c, d)) return {};
    return CodigoDeVersao(a, b, c);
}

QString VersaoDoArquivo(const QString& Arquivo) {
    int32_t a, b, c, d;
    if (!VersaoFixaDoArquivo(Arquivo, a, b, c, d)) return {};
    return QStringLiteral("%1.%2.%3.%4").arg(a).arg(b).arg(c).arg(d);
}

bool LeTextoDeVersao(const QString& Texto, int32_t& Maior, int32_t& Menor, int32_t& Compilacao, int32_t& Quarta,
                     bool& Marcada) {
    Maior = Menor = Compilacao = Quarta = 0;
    Marcada = false;
    QString t = Texto;
    // Only the first of each marker goes, so a single "ß" leaves no mark: "ß1.2" reads as unmarked
    // 1.2, while "ßß1.2" keeps one "ß" and is marked.
    retiraPrimeira(t, QStringLiteral("¶"));
    retiraPrimeira(t, QStringLiteral("ß"));
    retiraPrimeira(t, QStringLiteral("/D"));
    // Requires a "." after at least one character, which also guarantees that partes[1] exists
    // below.
    const qsizetype ponto = t.indexOf(QLatin1Char('.'));
    if (t.isEmpty() || ponto <= 0) return false;
    if (t.startsWith(QStringLiteral("ß")) || t.startsWith(QStringLiteral("¶"))) {
        Marcada = true;
        t.remove(0, 1);
    }
    const QStringList partes = t.split(QLatin1Char('.'));
    // Anything after the third "." belongs to the fourth part, so a fourth part with a "." is no number.
    const QString quarta = partes.size() > 3 ? partes.mid(3).join(QLatin1Char('.')) : QString();
    if (!leInteiro(partes[0], Maior)) return false;
    if (!leInteiro(partes[1], Menor)) return false;
    if (partes.size() > 2 && !leInteiro(partes[2], Compilacao)) return false;
    // An empty fourth part is allowed and stays 0, so "1.2.3." is read, whereas "1.2." fails on
    // its empty third part.
    if (partes.size() > 3 && !quarta.isEmpty() && !leInteiro(quarta, Quarta)) return false;
    return true;
}

bool LeVersaoMaiorMenor(const QString& Texto, int32_t& Maior, int32_t& Menor) {
    int32_t c, d;
    bool m;
    // The whole text must still parse: "1.2.x" answers false although Maior and Menor already hold
    // 1 and 2.
    return LeTextoDeVersao(Texto, Maior, Menor, c, d, m);
}

bool LeVersaoMaiorMenorCompilacao(const QString& Texto, int32_t& Maior, int32_t& Menor, int32_t& Compilacao) {
    int32_t d;
    bool m;
    return LeTextoDeVersao(Texto, Maior, Menor, Compilacao, d, m);
}

uint8_t ComparaVersoes(const QString& A, const QString& B) {
    int32_t a1, a2, a3, b1, b2, b3;
    // Both texts are read before either result is tested, so that one unreadable side can be told
    // from two. A missing build counts as 0, making "1.2" equal to "1.2.0", and parts compare as
    // numbers, so "1.10" is above "1.9".
    const bool okA = LeVersaoMaiorMenorCompilacao(A, a1, a2, a3);
    const bool okB = LeVersaoMaiorMenorCompilacao(B, b1, b2, b3);
    if (!okA) return okB ? cvAIlegivel : cvAmbasIlegiveis;
    if (!okB) return cvBIlegivel;
    if (a1 != b1) return a1 < b1 ? cvMaiorDeBMaior : cvMaiorDeAMaior;
    if (a2 != b2) return a2 < b2 ? cvMenorDeBMaior : cvMenorDeAMaior;
    if (a3 != b3) return a3 < b3 ? cvCompilacaoDeBMaior : cvCompilacaoDeAMaior;
    return cvIguais;
}

uint8_t ComparaVersoesCodificadas(const QString& A, const QString& B) {
    return ComparaVersoes(DecodificaTexto(A), DecodificaTexto(B));
}

QString NomeDoModulo(uint8_t TipoDoModulo) {
    if (TipoDoModulo > 2) return {};
    return DecodificaTexto(QString::fromUtf16(NomesCodificados[TipoDoModulo]));
}

tAvisoDeNovaVersao AvisoDeNovaVersao(uint8_t TipoDoModulo, const QString& VersaoAtualCodificada,
                                     const QString& VersaoDisponivelCodificada) {
    tAvisoDeNovaVersao aviso;
    const QString nome = NomeDoModulo(TipoDoModulo);
    // Filled before the kind is checked, so an unknown kind returns a hint without a name and both
    // flags false.
    aviso.DicaAtualizar = QStringLiteral(" Existe uma versão mais atual do ") + nome +
                          QStringLiteral(" disponível gratuitamente.\r\n Selecione esta opção para fazer a "
                                         "atualização automaticamente ");
    if (nome.isEmpty()) return aviso;
    // A is the running version and B the available one: 1.2.3 against 1.3.0 gives cvMenorDeBMaior
    // and shows the update command, while 2.0 against 1.9 sets SegundoVisivel. Equal or unreadable
    // versions leave both flags false.
    switch (ComparaVersoesCodificadas(VersaoAtualCodificada, VersaoDisponivelCodificada)) {
    case cvMaiorDeBMaior:
    case cvMenorDeBMaior:
    case cvCompilacaoDeBMaior:
    case cvCompilacaoDeAMaior: aviso.AtualizarVisivel = true; break;
    case cvMaiorDeAMaior:
    case cvMenorDeAMaior: aviso.SegundoVisivel = true; break;
    default: break;
    }
    if (DecodificaTexto(VersaoDisponivelCodificada).trimmed().isEmpty()) aviso.AtualizarVisivel = false;
    return aviso;
}

/*
 * Reads the older spreadsheet format into a TPlanilhaAntiga, which TArquivoOrvan2::LeArquivo then
 * copies to the grid. Control runs from opening the file through its signature, names and counts
 * to the names, descriptions and values, and the counts alone fix where each part lies. The
 * validity test and the description each open and close the file themselves, so they must not be
 * called in the middle of a read. FProgressoAberto is shared by the reader and the error handler
 * so that whichever ends the read first closes the progress window, and only once.
 */
#include "spreadsheet/core/TArquivoOrvan2.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

// Each pair is the stored byte and its replacement; a byte found in no left column passes through
// unchanged.
const uint8_t TabelaAntiga[24][2] = {
    {0xA0, 0xE1}, {0x82, 0xE9}, {0xA1, 0xED}, {0xA2, 0xF3}, {0xA3, 0xFA}, {0x92, 0xC1}, {0x90, 0xC9}, {0x8D, 0xCD},
    {0x95, 0xD3}, {0x97, 0xDA}, {0x8E, 0xC3}, {0x87, 0xE7}, {0x85, 0xE0}, {0x8F, 0xC0}, {0x83, 0xE2}, {0x88, 0xEA},
    {0x93, 0xF4}, {0xEA, 0xC2}, {0xEE, 0xCA}, {0xE9, 0xD4}, {0x84, 0xE3}, {0x94, 0xF5}, {0x99, 0xD5}, {0x80, 0xC7},
};

// Counts are stored as reals in files of this format; they are read back rounded, halves to even, so that a
// count written as 2.5 reads the same here as in every earlier version.
bool contagem(long double valor, qint64 limite, int& resultado) {
    // NaN fails the >= test and is refused too. Ties go to the even side: 2.5 gives 2 and 3.5
    // gives 4.
    long double r = std::nearbyint(valor);
    if (!(r >= 0.0L) || r > (long double)limite) return false;
    resultado = int(r);
    return true;
}

} // namespace

QString ConverteTextoAntigo(const QByteArray& campo, int largura) {
    QByteArray b = campo;
    for (auto& c : b) {
        for (const auto& par : TabelaAntiga)
            if (uint8_t(c) == par[0]) {
                // Stop at the first match, because some replacements are also stored codes: 0x82
                // becomes 0xE9, and a later pair would turn that into 0xD4.
                c = char(par[1]);
                break;
            }
    }
    // NULs and other control bytes at the end count as blanks. The unsigned cast keeps accented
    // bytes, negative in a signed char, from being trimmed as well.
    qsizetype fim = b.size();
    while (fim > 0 && uint8_t(b[fim - 1]) <= ' ') --fim;
    b.truncate(std::min<qsizetype>(fim, largura));
    return TextoDoArquivo(b);
}

// Shows no message: the caller learns of the failure from the false result.
void TArquivoOrvan2::ReportaErro(int codigo, int) {
    FErroES = codigo;
    FechaArquivo();
    TServicos& s = Servicos();
    if (FProgressoAberto) s.FinalizaProgresso();
    FProgressoAberto = false;
}

bool TArquivoOrvan2::ArquivoValido(const QString& nomeDoArquivo) {
    bool valido = false;
    if (AbreArquivo(nomeDoArquivo, 0)) {
        QByteArray a;
        valido = LeAssinaturaAntiga(a) && a == AssinaturaDoArquivoAntigo();
        FechaArquivo();
    }
    // A failed probe must leave no error code behind for the read that may follow.
    FErroES = 0;
    return valido;
}

QString TArquivoOrvan2::DescricaoDoArquivo(const QString& nomeDoArquivo) {
    QString texto = QStringLiteral("Não foi possível ler arquivo.");
    if (!AbreArquivo(nomeDoArquivo, 0)) {
        texto = QStringLiteral("Não foi possível abrir o arquivo ") + nomeDoArquivo + QStringLiteral(".");
        TServicos& s = Servicos();
        s.MostraInformacao(texto);
        return texto;
    }
    QByteArray a;
    long double kr = 0, nr = 0;
    uint8_t nome[12];
    if (LeAssinaturaAntiga(a) && a == AssinaturaDoArquivoAntigo() && LeBytes(nome, 12) && LeReal48(kr) &&
        LeReal48(nr)) {
        // The counts are not range-checked here, so they are formatted as reals and never
        // converted to int.
        const long double k = std::nearbyint(kr), n = std::nearbyint(nr);
        auto inteiro = [](long double v) { return QString::number(double(v), 'f', 0); };
        texto = QStringLiteral("Planilha de Estatística");
        const QString elementos = QStringLiteral(" - ") + inteiro(n) + QStringLiteral(" elemento") +
                                  (n == 1 ? QStringLiteral(" na amostra\r\n") : QStringLiteral("s na amostra\r\n"));
        // Only the extension picks the wording; anything but INF is described as descriptive.
        if (QFileInfo(nomeDoArquivo).suffix().toUpper() == QLatin1String("INF")) {
            texto += QStringLiteral(" Inferencial\r\n\r\n") + elementos + QStringLiteral(" - ") + inteiro(k) +
                     QStringLiteral(" variáve") +
                     (k == 1 ? QStringLiteral("l independente\r\n") : QStringLiteral("is independentes\r\n"));
        } else {
            texto += QStringLiteral(" Descritiva\r\n\r\n") + elementos + QStringLiteral(" - ") + inteiro(k) +
                     QStringLiteral(" coeficiente") + (k != 1 ? QStringLiteral("s") : QString()) +
                     QStringLiteral(" de homogeneização.");
        }
    }
    FechaArquivo();
    FErroES = 0;
    return texto;
}

bool TArquivoOrvan2::LePlanilhaAntiga(const QString& nomeDoArquivo, TPlanilhaAntiga& p) {
    p = TPlanilhaAntiga();
    TServicos& s = Servicos();
    if (!AbreArquivo(nomeDoArquivo, 0)) {
        s.MostraInformacao(QStringLiteral("Não foi possível abrir o arquivo ") + nomeDoArquivo + QStringLiteral("."));
        return false;
    }
    s.IniciaProgresso(QStringLiteral("Lendo e convertendo dados da planilha. . ."), TamanhoDoArquivo());
    FProgressoAberto = true;
    s.InformaProgresso(QStringLiteral("(") + nomeDoArquivo + QStringLiteral(")"));
    // Every exit after the opening goes through here, even after ReportaErro, whose cleared flag
    // prevents a second FinalizaProgresso.
    auto fim = [&](bool ok) {
        FechaArquivo();
        if (FProgressoAberto) s.FinalizaProgresso();
        FProgressoAberto = false;
        return ok;
    };
    QByteArray a, campo(12, '\0');
    long double kr = 0, nr = 0;
    if (!LeAssinaturaAntiga(a) || a.isEmpty() || !LeBytes(campo.data(), 12) || !LeReal48(kr) || !LeReal48(nr))
        return fim(false);
    // The counts size the grid before anything else is read: they must be counts that generation could write, and
    // the names they announce must be in the file.
    if (!contagem(kr, 254, p.k) || !contagem(nr, 32767, p.n) || 60 + 12 * qint64(p.k) > TamanhoDoArquivo()) {
        ReportaErro(erroEstrutura, 1);
        return fim(false);
    }
    p.contagensLidas = true;
    const int colunas = p.k + 1;
    p.nomes << ConverteTextoAntigo(campo, 12);
    for (int j = 0; j < p.k; ++j) {
        if (!LeBytes(campo.data(), 12)) return fim(false);
        p.nomes << ConverteTextoAntigo(campo, 12);
    }
    QByteArray descricao(60, '\0');
    // Descriptions lie after the values but are read first, so a failure among them leaves
    // valoresLidos at 0. With k = 2 and n = 10 the values start at 96 and take 180 bytes, which
    // puts the descriptions at 276.
    if (!Posiciona(72 + 12 * qint64(p.k) + 6 * qint64(colunas) * p.n)) return fim(false);
    for (int j = 0; j < colunas; ++j) {
        long double casas = 0;
        if (!LeBytes(descricao.data(), 60) || !LeReal48(casas)) return fim(false);
        p.descricoes << ConverteTextoAntigo(descricao, 60);
        int c = 0;
        // An unusable number of decimals becomes 0 instead of ending the read.
        p.casasDecimais.push_back(contagem(casas, 18, c) ? c : 0);
    }
    if (!Posiciona(72 + 12 * qint64(p.k))) return fim(false);
    // Sized in full beforehand, so after a failure only the first valoresLidos entries come from
    // the file.
    p.valores.resize(size_t(colunas) * size_t(p.n));
    for (auto& v : p.valores) {
        if (!LeReal48(v)) return fim(false);
        ++p.valoresLidos;
    }
    // Each column takes 6 bytes per row plus 66 for its description and decimals. With k = 2 and n
    // = 10 that makes 96 + 3 * 126 = 474, so a file of 480 bytes has 6 left over.
    p.bytesAlem = std::max<qint64>(TamanhoDoArquivo() - (72 + 12 * qint64(p.k) + qint64(colunas) * (6 * p.n + 66)), 0);
    return fim(true);
}

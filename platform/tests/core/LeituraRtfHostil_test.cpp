// The RTF reader against damaged and hostile data: every input is read or refused with a message, within the
// bounds of Rtf.h. scripts/testar-sanitizadores.sh runs these under AddressSanitizer and UBSan.
#include "platform/richtext/DocumentoRico.h"
#include "platform/richtext/Rtf.h"

#include <QFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>
#include <gtest/gtest.h>

#include <random>

#include "platform/tests/core/DocumentoExemplo.h"
#include "platform/tests/core/DocumentosHostis.h"

namespace {

QByteArray fixture(const char* nome) {
    QFile f(QStringLiteral(ORVAN_DADOS_TESTE "/hostis/") + QLatin1String(nome));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    return f.readAll();
}

// A refusal always says why; a document read says nothing.
void confereResultado(DocumentoRico& d, const QByteArray& rtf, const std::string& caso) {
    const bool ok = d.defineRtf(rtf);
    EXPECT_EQ(ok, d.erroDeLeitura().isEmpty()) << caso;
}

QTextTable* primeiraTabela(QTextDocument* d) {
    for (QTextFrame* f : d->rootFrame()->childFrames())
        if (auto* t = qobject_cast<QTextTable*>(f)) return t;
    return nullptr;
}

QByteArray semente() {
    DocumentoRico d;
    MontaDocumentoExemplo(d);
    return d.rtf();
}

} // namespace

TEST(LeituraRtfHostil, BinAlemDosDadosEErroDoLeitor) {
    for (const char* nome : {"bin_alem_do_fim.rtf", "bin_em_imagem.rtf"}) {
        DocumentoRico d;
        EXPECT_FALSE(d.defineRtf(fixture(nome))) << nome;
        EXPECT_EQ(d.erroDeLeitura(), QStringLiteral("Dados binários além do fim do documento.")) << nome;
    }
    // a negative count takes no bytes; the text around it stays
    DocumentoRico d;
    EXPECT_TRUE(d.defineRtf(fixture("bin_negativo.rtf")));
    EXPECT_EQ(d.corpo()->toPlainText(), QStringLiteral("ab"));
    // a count that ends exactly at the data's end is sound
    EXPECT_FALSE(d.defineRtf("{\\rtf1 x\\bin3 abc"));
    EXPECT_EQ(d.corpo()->toPlainText(), QStringLiteral("x"));
    EXPECT_EQ(d.erroDeLeitura(), QStringLiteral("O documento termina antes de fechar todos os seus grupos."));
}

TEST(LeituraRtfHostil, NumerosExtremosFicamNoTamanhoDeUmaPagina) {
    DocumentoRico d;
    ASSERT_TRUE(d.defineRtf(fixture("numeros_extremos.rtf"))) << d.erroDeLeitura().toStdString();
    const double pagina = TwipsParaPixels(31680);
    QTextTable* t = primeiraTabela(d.corpo());
    ASSERT_NE(t, nullptr);
    for (const QTextLength& l : t->format().columnWidthConstraints()) EXPECT_LE(std::abs(l.rawValue()), 2 * pagina);
    for (QTextBlock b = d.corpo()->begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat f = b.blockFormat();
        EXPECT_LE(std::abs(f.leftMargin()), pagina);
        EXPECT_LE(std::abs(f.rightMargin()), pagina);
        EXPECT_LE(std::abs(f.textIndent()), pagina);
        EXPECT_LE(f.topMargin(), pagina);
        EXPECT_LE(f.lineHeight(), 100.0 * 31680 / 240 + 1);
    }
    for (const char* nome : {"unicode_e_pagina_extremos.rtf", "listas_extremas.rtf"}) {
        DocumentoRico e;
        ASSERT_TRUE(e.defineRtf(fixture(nome))) << nome;
        EXPECT_LE(e.pagina.larguraPapel, 31680);
        EXPECT_GE(e.pagina.margemEsquerda, -31680);
    }
    EXPECT_EQ(DocumentoRico().corpo()->isEmpty(), true);
}

TEST(LeituraRtfHostil, DadosCortadosOuCruzadosNaoDerrubamOLeitor) {
    for (const char* nome : {"hex_cortado.rtf", "marcadores_cruzados.rtf"}) {
        DocumentoRico d;
        EXPECT_FALSE(d.defineRtf(fixture(nome))) << nome;
        EXPECT_FALSE(d.erroDeLeitura().isEmpty()) << nome;
    }
    // the crossed bookmarks that were closed are kept, each within the text
    DocumentoRico d;
    d.defineRtf(fixture("marcadores_cruzados.rtf"));
    for (const Marcador& m : d.marcadores()) {
        EXPECT_LE(m.inicio, m.fim);
        EXPECT_LE(m.fim, d.corpo()->characterCount() - 1);
    }
    EXPECT_TRUE(d.existeMarcador(QStringLiteral("b")));
}

TEST(LeituraRtfHostil, GruposAninhadosAlemDoLimiteSaoRecusados) {
    DocumentoRico d;
    EXPECT_FALSE(d.defineRtf(hostil::chavesAbertas(1 << 20)));
    EXPECT_EQ(d.erroDeLeitura(), QStringLiteral("O documento tem grupos aninhados em mais de 1000 níveis."));
    // just within the limit the document reads
    const int dentro = MaiorProfundidadeRtf - 1;
    EXPECT_TRUE(d.defineRtf("{\\rtf1 " + QByteArray(dentro - 1, '{') + "x" + QByteArray(dentro, '}')))
        << d.erroDeLeitura().toStdString();
    EXPECT_EQ(d.corpo()->toPlainText(), QStringLiteral("x"));
}

TEST(LeituraRtfHostil, MarcadoresAninhadosAteOLimiteEAlem) {
    // Within the limit: read, listed, written and read again without a call per level.
    const int dentro = MaiorProfundidadeMarcadores;
    DocumentoRico d;
    ASSERT_TRUE(d.defineRtf(hostil::marcadoresAninhados(dentro))) << d.erroDeLeitura().toStdString();
    QList<Marcador> lista = d.marcadores();
    ASSERT_EQ(lista.size(), dentro);
    for (int i = 1; i < dentro; ++i) EXPECT_EQ(lista[i].pai, lista[i - 1].nome) << i;
    EXPECT_EQ(d.marcadorEm(dentro - 1), QStringLiteral("m%1").arg(dentro - 1));
    DocumentoRico relido;
    ASSERT_TRUE(relido.defineRtf(d.rtf()));
    EXPECT_EQ(relido.rtf(), d.rtf());
    // one more level through the document's own call is refused there too
    EXPECT_FALSE(d.insereMarcadorEm(QStringLiteral("fundo"), 0, 0, lista.last().nome));
    EXPECT_TRUE(d.insereMarcadorEm(QStringLiteral("raso"), 0, 0, lista.first().nome));

    for (int alem : {MaiorProfundidadeMarcadores + 1, 40000}) {
        DocumentoRico e;
        EXPECT_FALSE(e.defineRtf(hostil::marcadoresAninhados(alem))) << alem;
        EXPECT_EQ(e.erroDeLeitura(), QStringLiteral("O documento tem marcadores aninhados em mais de 256 níveis."));
    }
}

TEST(LeituraRtfHostil, MuitosMarcadoresEmSequenciaFicamSemPai) {
    DocumentoRico d;
    ASSERT_TRUE(d.defineRtf(hostil::marcadoresEmSequencia(20000)));
    const QList<Marcador> lista = d.marcadores();
    ASSERT_EQ(lista.size(), 20000);
    for (const Marcador& m : lista) ASSERT_TRUE(m.pai.isEmpty()) << m.nome.toStdString();
    EXPECT_EQ(d.selecionaMarcador(QStringLiteral("m19999")).selectedText(), QStringLiteral("x"));
}

TEST(LeituraRtfHostil, ImagensForaDoOrcamentoDePixelsFicamDeFora) {
    DocumentoRico d;
    EXPECT_TRUE(d.defineRtf(hostil::imagensGrandesTruncadas(10))) << d.erroDeLeitura().toStdString();
    EXPECT_TRUE(d.imagens().isEmpty());
    // small ones come in, each with a resource of its own
    ASSERT_TRUE(d.defineRtf(hostil::imagens(300)));
    const auto imgs = d.imagens();
    ASSERT_EQ(imgs.size(), 300);
    EXPECT_EQ(imgs.last().imagem.size(), QSize(2, 2));
    QSet<QString> nomes;
    for (QTextBlock b = d.corpo()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                nomes.insert(it.fragment().charFormat().toImageFormat().name());
    EXPECT_EQ(nomes.size(), 300);
}

TEST(LeituraRtfHostil, DocumentoAlemDoOrcamentoDeMemoriaERecusado) {
    DocumentoRico d;
    // each picture declares 16 megapixels, within the pixel budget, and their sum goes beyond the document's
    const QByteArray pict = "{\\pict\\jpegblip " + hostil::jpegTruncado(4096, 4096).toHex() + "}";
    QByteArray corpo;
    for (int i = 0; i < 10; ++i) corpo += pict;
    EXPECT_FALSE(d.defineRtf(hostil::doc(corpo)));
    EXPECT_EQ(d.erroDeLeitura(), QStringLiteral("O documento ocupa mais memória do que o permitido (256 MB)."));
    EXPECT_LE(d.imagens().size(), 3);
}

TEST(LeituraRtfHostil, TabelaLongaMantemLinhasECelulas) {
    DocumentoRico d;
    ASSERT_TRUE(d.defineRtf(hostil::tabela(300, 20)));
    QTextTable* t = primeiraTabela(d.corpo());
    ASSERT_NE(t, nullptr);
    // rows added ahead of need are gone once the table ends
    EXPECT_EQ(t->rows(), 300);
    EXPECT_EQ(t->columns(), 20);
    EXPECT_EQ(t->cellAt(299, 0).firstCursorPosition().block().text(), QStringLiteral("x"));
    // the same rows written and read back
    DocumentoRico relido;
    ASSERT_TRUE(relido.defineRtf(d.rtf()));
    EXPECT_EQ(primeiraTabela(relido.corpo())->rows(), 300);
}

TEST(LeituraRtfHostil, CortadoEmCadaPosicao) {
    const QByteArray rtf = semente();
    DocumentoRico d;
    for (qsizetype n = 0; n <= rtf.size(); ++n) confereResultado(d, rtf.left(n), "corte em " + std::to_string(n));
}

TEST(LeituraRtfHostil, BytesTrocados) {
    const QByteArray rtf = semente();
    std::mt19937 gerador(20261214);
    std::uniform_int_distribution<qsizetype> posicao(0, rtf.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    const char especiais[] = {'{', '}', '\\', '9', '-', ' ', '\''};
    DocumentoRico d;
    for (int k = 0; k < 1500; ++k) {
        QByteArray m = rtf;
        const int trocas = 1 + k % 8;
        for (int t = 0; t < trocas; ++t) {
            const qsizetype p = posicao(gerador);
            // half the flips put in the characters that steer the reader
            m[p] = k % 2 ? char(byte(gerador)) : especiais[byte(gerador) % sizeof(especiais)];
        }
        confereResultado(d, m, "troca " + std::to_string(k));
    }
}

TEST(LeituraRtfHostil, ClassesHostisEmTamanhoReduzido) {
    const struct {
        const char* nome;
        QByteArray rtf;
    } casos[] = {
        {"tabela", hostil::tabela(100, 100)},
        {"trechos", hostil::trechos(20000)},
        {"marcadores", hostil::marcadoresEmSequencia(5000)},
        {"imagens", hostil::imagens(500)},
        {"paragrafos", hostil::paragrafosVazios(20000)},
        {"chaves", hostil::chavesAbertas(100000)},
        {"bin", "{\\rtf1{\\pict\\pngblip\\bin2147483600 x}}"},
    };
    for (const auto& c : casos) {
        DocumentoRico d;
        confereResultado(d, c.rtf, c.nome);
    }
    // the long paragraph keeps every run's format
    DocumentoRico d;
    ASSERT_TRUE(d.defineRtf(hostil::trechos(2000)));
    int negritos = 0;
    for (auto it = d.corpo()->begin().begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().fontWeight() == QFont::Bold) ++negritos;
    EXPECT_EQ(negritos, 1000);
}

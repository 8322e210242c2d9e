#include "base/core/Excecoes.h"
#include "base/core/QvBase.h"
#include "platform/arquivos/Arquivos.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class Configuracao : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        DefinePastaDoPrograma(dir.path() + QLatin1Char('/'));
        DefinePastaDeConfiguracaoDoUsuario(dir.path() + QLatin1Char('/'));
        InicializaUnidadeBase();
    }
    void TearDown() override {
        // Frees the three files whichever program's a test opened.
        FinalizaUnidadeBase(ModuloDoGerador);
        DefinePastaDoPrograma(QString());
        DefinePastaDeConfiguracaoDoUsuario(QString());
    }
    QByteArray bytes(const QString& nome) {
        QFile f(dir.filePath(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(Configuracao, ArquivosPorTipoDeModulo) {
    struct Caso {
        uint8_t tipo;
        const char *principal, *relatorio, *bancos;
    } casos[] = {
        {0, "OrvanVizi.cnf", "Relatorio Orvan.CNO", nullptr},
        {1, "Vododo di Zuvav Erez.cnf", "Relatorio bancos de dados.CNO", "BDADOS.INI"},
        {2, "Vododo di Zuvav Erez.cnf", "Relatorio bancos de dados.CNO", "BDADOS.INI"},
    };
    for (const Caso& c : casos) {
        AbreArquivosConfiguracao(c.tipo);
        EXPECT_EQ(CaminhoDoPrograma, dir.path() + QLatin1Char('/'));
        ASSERT_TRUE(IniPrincipal && IniRelatorio);
        EXPECT_EQ(IniPrincipal->FileName(), dir.filePath(QString::fromUtf8(c.principal)));
        EXPECT_EQ(IniRelatorio->FileName(), dir.filePath(QString::fromUtf8(c.relatorio)));
        if (c.bancos) {
            ASSERT_TRUE(IniBancosDeDados);
            EXPECT_EQ(IniBancosDeDados->FileName(), dir.filePath(QString::fromUtf8(c.bancos)));
        } else {
            EXPECT_EQ(IniBancosDeDados, nullptr);
        }
        // Opening creates nothing on disk.
        EXPECT_FALSE(QFile::exists(IniPrincipal->FileName()));
    }
    for (uint8_t tipo : {3, 4, 255}) {
        try {
            AbreArquivosConfiguracao(tipo);
            ADD_FAILURE() << "sem exceção para o tipo " << int(tipo);
        } catch (const EIniFileException& e) {
            EXPECT_EQ(e.Mensagem(), QStringLiteral("Erro na criação de arquivo de configuração. Módulo não definido"));
        }
    }
}

TEST_F(Configuracao, AcentosEmWindows1252ComCRLF) {
    AbreArquivosConfiguracao(ModuloDoOrvan);
    ASSERT_TRUE(IniPrincipal->WriteString(QStringLiteral("Seção"), QStringLiteral("Chave"), QStringLiteral("ç ã é õ")));
    const QByteArray b = bytes(QStringLiteral("OrvanVizi.cnf"));
    EXPECT_TRUE(b.contains("\xE7 \xE3 \xE9 \xF5\r\n")) << b.toStdString();
    EXPECT_FALSE(b.contains("\xC3")); // no UTF-8
    // A second program reads it at its next access.
    TIniFile outro(dir.filePath(QStringLiteral("OrvanVizi.cnf")));
    EXPECT_EQ(outro.ReadString(QStringLiteral("SEÇÃO"), QStringLiteral("chave"), QString()), QStringLiteral("ç ã é õ"));
}

TEST_F(Configuracao, FonteNoIni) {
    AbreArquivosConfiguracao(ModuloDoOrvan);
    TFonte f;
    f.Nome = QStringLiteral("Times New Roman");
    f.Tamanho = 12;
    f.Cor = 0x0000FF;
    f.Estilo = fsBold | fsUnderline;
    GravaFonteIni(*IniPrincipal, QStringLiteral("Graf"), QStringLiteral("Tit"), f);
    EXPECT_EQ(IniPrincipal->ReadInteger(QStringLiteral("Graf"), QStringLiteral("TitSty"), -1), 10);
    EXPECT_EQ(IniPrincipal->ReadString(QStringLiteral("Graf"), QStringLiteral("TitNm"), {}), f.Nome);
    TFonte lida;
    LeFonteIni(*IniPrincipal, QStringLiteral("Graf"), QStringLiteral("Tit"), lida);
    EXPECT_EQ(lida, f);

    // Missing keys keep the font; only bits 2, 4, 8 and 16 of "Sty" count.
    TFonte intacta = f;
    LeFonteIni(*IniPrincipal, QStringLiteral("Graf"), QStringLiteral("Outra"), intacta);
    EXPECT_EQ(intacta, f);
    for (int sty : {1, 32, 33}) {
        IniPrincipal->WriteInteger(QStringLiteral("Graf"), QStringLiteral("TitSty"), sty);
        LeFonteIni(*IniPrincipal, QStringLiteral("Graf"), QStringLiteral("Tit"), lida);
        EXPECT_EQ(lida.Estilo, 0) << sty;
    }
    IniPrincipal->WriteInteger(QStringLiteral("Graf"), QStringLiteral("TitSty"), 30 | 1);
    LeFonteIni(*IniPrincipal, QStringLiteral("Graf"), QStringLiteral("Tit"), lida);
    EXPECT_EQ(lida.Estilo, fsBold | fsItalic | fsUnderline | fsStrikeOut);
}

TEST(Modalidade, ComESemManipulador) {
    tObjModalidadeEstatistica m;
    EXPECT_EQ(m.Modalidade, 2);
    EXPECT_EQ(m.ModalidadeAnterior, 2);
    m.DefineModalidade(1);
    m.DefineModalidade(1);
    EXPECT_EQ(m.Modalidade, 1);
    EXPECT_EQ(m.ModalidadeAnterior, 1); // without a handler the second call makes the previous mode 1

    tObjModalidadeEstatistica c;
    std::vector<int> chamadas;
    c.AoMudarModalidade = [&](uint8_t modo) { chamadas.push_back(modo); };
    c.DefineModalidade(1);
    c.DefineModalidade(1);
    c.DefineModalidade(0);
    EXPECT_EQ(chamadas, (std::vector<int>{1, 0}));
    EXPECT_EQ(c.ModalidadeAnterior, 2); // the handler path keeps the previous mode
    c.TrocaModalidade(0);
    EXPECT_EQ(c.ModalidadeAnterior, 0);

    EXPECT_EQ(ModoParaIni(0), 1);
    EXPECT_EQ(ModoParaIni(1), 2);
    EXPECT_EQ(ModoParaIni(2), 0);
    EXPECT_EQ(ModoParaIni(9), 0);
}


TEST(Excecoes, TextoPelaOrdemDaTabela) {
    auto texto = [](auto excecao) {
        QString t;
        MensagemDaExcecao(std::make_exception_ptr(excecao), t);
        return t;
    };
    EXPECT_EQ(texto(EOutOfMemory()), QStringLiteral("Não há memória suficiente para processar a operação solicitada"));
    EXPECT_EQ(texto(std::bad_alloc()),
              QStringLiteral("Não há memória suficiente para processar a operação solicitada"));
    EXPECT_EQ(texto(EInvalidPointer()), QStringLiteral("Erro de endereçamento de ponteiro"));
    EXPECT_EQ(texto(EHeapException()), QStringLiteral("Erro genérico de acesso à memória"));
    EXPECT_EQ(texto(EZeroDivide()), QStringLiteral("Tentativa de fazer divisão por zero"));
    EXPECT_EQ(texto(EIntOverflow()), QStringLiteral("Resultado excede capacidade da variável inteira"));
    EXPECT_EQ(texto(EMathError()), QStringLiteral("Erro de operação matemática não especificada"));
    EXPECT_EQ(texto(EAccessViolation()), QStringLiteral("Erro genérico de operação com números inteiros"));
    EXPECT_EQ(texto(EConvertError()), QStringLiteral("Erro de conversão de valor "));
    EXPECT_EQ(texto(EOSError()), QStringLiteral("Erro na comunicação com sistema operacional"));
    EXPECT_EQ(texto(std::runtime_error("x")), QStringLiteral("Erro sem informações"));
    EXPECT_EQ(texto(42), QStringLiteral("Erro sem informações"));
}

TEST(RotinasPequenas, ListaDeNomesEValores) {
    const QString sep(QChar(0xA8));
    QStringList lista = {QStringLiteral("Area") + sep + QStringLiteral("120"), QStringLiteral("Bairro"),
                         QStringLiteral("AREA") + sep + QStringLiteral("99")};
    QString v = QStringLiteral("x");
    ValorDaLista(&lista, QStringLiteral("área"), v);
    EXPECT_TRUE(v.isEmpty());
    ValorDaLista(&lista, QStringLiteral("area"), v);
    EXPECT_EQ(v, QStringLiteral("120"));
    ValorDaLista(&lista, QStringLiteral("BAIRRO"), v);
    EXPECT_TRUE(v.isEmpty());
    ValorDaLista(nullptr, QStringLiteral("area"), v);
    EXPECT_TRUE(v.isEmpty());

    EXPECT_TRUE(AtribuiValorNaLista(&lista, QStringLiteral("bairro"), QStringLiteral("Centro")));
    EXPECT_EQ(lista[1], QStringLiteral("bairro") + sep + QStringLiteral("Centro"));
    EXPECT_TRUE(AtribuiValorNaLista(&lista, QStringLiteral("Area"), QStringLiteral("7")));
    EXPECT_EQ(lista[0], lista[2]);
    EXPECT_FALSE(AtribuiValorNaLista(&lista, QStringLiteral("Novo"), QStringLiteral("1")));
    EXPECT_EQ(lista.size(), 4);
    EXPECT_FALSE(AtribuiValorNaLista(nullptr, QStringLiteral("Novo"), QStringLiteral("1")));

    const QStringList nomes = {QStringLiteral("Area") + sep + QStringLiteral("1"), QStringLiteral("Sem")};
    QString nome;
    NomeDaLista(&nomes, 0, nome);
    EXPECT_EQ(nome, QStringLiteral("Area"));
    NomeDaLista(&nomes, 1, nome);
    EXPECT_EQ(nome, QStringLiteral("Sem"));
    NomeDaLista(&nomes, 2, nome);
    EXPECT_TRUE(nome.isEmpty());
    NomeDaLista(nullptr, 0, nome);
    EXPECT_TRUE(nome.isEmpty());

    EXPECT_EQ(MenorValor({}), 2147483647);
    EXPECT_EQ(MenorValor({5, -3, 9}), -3);
    EXPECT_EQ(EscolheTexto(false, QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("b"));
    EXPECT_EQ(EscolheReal(true, 1.5L, 2), 1.5L);
}

TEST(RotinasPequenas, CopiaArquivoNuncaTruncaODestino) {
    QTemporaryDir dir;
    const QString origem = dir.filePath(QStringLiteral("a.bin")), destino = dir.filePath(QStringLiteral("b.bin"));
    QByteArray conteudo(200000, '\0');
    for (int i = 0; i < conteudo.size(); ++i) conteudo[i] = char(i * 7);
    {
        QFile f(origem);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        QFile g(destino);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write("antigo");
    }
    auto le = [](const QString& c) {
        QFile f(c);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    EXPECT_FALSE(CopiaArquivo(dir.filePath(QStringLiteral("nao.existe")), destino));
    EXPECT_EQ(le(destino), QByteArray("antigo"));
    EXPECT_TRUE(CopiaArquivo(origem, destino));
    EXPECT_EQ(le(destino), conteudo);
    // Onto itself: nothing is lost.
    EXPECT_TRUE(CopiaArquivo(origem, origem));
    EXPECT_EQ(le(origem), conteudo);
    // Into a folder that does not exist: failure, reported, nothing left behind.
    EXPECT_FALSE(CopiaArquivo(origem, dir.filePath(QStringLiteral("nao/ha/c.bin"))));
}

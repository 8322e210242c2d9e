// The statistics data file written from the records in view: its bytes against the layout, its reading by the
// statistics program's own reader, the refusals of views the format cannot hold, and the hand-over file.
#include "database_processor/core/ArquivoOrvanBD.h"

#include "base/core/ArquivoDeTroca.h"
#include "base/core/GravadorMensagens.h"
#include "database_processor/tests/core/VisaoDeTeste.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/texto/Windows1252.h"
#include "tests/tools/AjudaDeTeste.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>

namespace {

const bool reinicio = ajuda_de_teste::RegistraReinicio([] {
    ReiniciaConversoes();
    ReiniciaLeituraGravacaoDados();
});

// The file as the layout lays it out, built field by field.
struct TBytes {
    QByteArray b;
    void u8(int v) { b.append(char(uint8_t(v))); }
    void i16(int v) {
        u8(v & 0xFF);
        u8((v >> 8) & 0xFF);
    }
    void i32(int32_t v) {
        for (int i = 0; i < 4; ++i) u8((uint32_t(v) >> (8 * i)) & 0xFF);
    }
    void str(const QString& t) {
        const QByteArray x = ParaWindows1252(t);
        u8(int(x.size()));
        b.append(x);
    }
    // Six bytes: exponent biased by 129, 39-bit fraction without its leading 1, sign on top.
    void r48(long double v) {
        if (v == 0) {
            b.append(QByteArray(6, '\0'));
            return;
        }
        int e = 0;
        const long double m = std::frexp(std::fabs(v), &e);
        const uint64_t f = uint64_t(std::ldexp(2 * m - 1, 39));
        u8(128 + e);
        for (int i = 0; i < 5; ++i) u8(int((f >> (8 * i)) & 0xFF) | (i == 4 && v < 0 ? 0x80 : 0));
    }
    void data(const QDate& d) {
        const double dias = d.isValid() ? double(QDate(1899, 12, 30).daysTo(d) + 693594) : 0.0;
        uint64_t bits;
        std::memcpy(&bits, &dias, 8);
        for (int i = 0; i < 8; ++i) u8(int((bits >> (8 * i)) & 0xFF));
    }
    int pos() const { return int(b.size()); }
};

// The view written by the processor's writer and read back by the statistics program's reader.
TPlanilhaDoArquivo GravaELe(const TBancoDeTeste& banco, const QString& nome, const QString& notas) {
    const QString arquivo = banco.pasta.path() + QLatin1Char('/') + nome;
    TArquivoOrvanBD gravadorBD;
    EXPECT_EQ(gravadorBD.GravaDadosDaPlanilha(arquivo, banco.visao, notas), ResultadoGravado);
    TArquivoOrvan leitor;
    TPlanilhaDoArquivo p;
    EXPECT_TRUE(leitor.LePlanilha(arquivo, p));
    return p;
}

QByteArray LeArquivo(const QString& nome) {
    QFile f(nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ArquivoOrvanBD, BytesDoArquivoSeguemOLayout) {
    TGravadorMensagens gravador;
    DefineDataDeHoje(QDate(2026, 3, 4));
    TBancoDeTeste banco;
    const QString arquivo = banco.pasta.path() + "/saida.qv3";
    TArquivoOrvanBD gravadorBD;
    ASSERT_EQ(gravadorBD.GravaDadosDaPlanilha(arquivo, banco.visao, "Notas de teste"), ResultadoGravado);

    TBytes e;
    e.b = CabecalhoNativo();
    e.str("Notas de teste");
    e.i16(9);
    e.i16(3);
    e.i16(20);
    for (int i = 1; i <= 3; ++i) {
        e.i16(i);
        e.u8(0);
    }
    auto variavel = [&](const QString& nome, const QString& comentario, int usada, int alinhamento, int tipo,
                        int largura) {
        e.str(nome);
        e.str(comentario);
        e.u8(usada);
        e.u8(0);
        e.u8(alinhamento);
        e.u8(tipo);
        e.i16(largura);
    };
    // Records in view order: 3, 1, 4.
    variavel(QString("Área") + QChar(0x2026) + "total", "m²", 1, 1, 0, 60);
    e.u8(0);
    e.u8(1);
    for (long double v : {7.0L, 1500.0L, 20.0L}) e.r48(v);
    variavel("Preço", "", 1, 0, 0, 70);
    e.u8(2);
    e.u8(0);
    for (long double v : {3.0L, 2.5L, 2.0L}) e.r48(v);
    variavel("Descrição", "", 0, 0, 5, 120);
    for (const char* t : {"Tab\taqui", "Casa; térrea", "Lote"}) e.str(QString::fromUtf8(t));
    variavel("Notas;obs", "", 0, 0, 5, 100);
    for (const char* t : {"a;b\tc", "linha 1\r\nlinha 2", "fim\r"}) e.str(QString::fromUtf8(t));
    variavel("Estado", "", 1, 0, 1, 50);
    e.str("Estados");
    e.u8(2);
    e.str("Bom");
    e.r48(3);
    e.str("Ruim");
    e.r48(1);
    // "Outro" is no option: no value to give, a blank cell (never the 0 the statistics would take for data).
    e.b.append(reinterpret_cast<const char*>(Real48EmBranco), 6);
    for (long double v : {3.0L, 3.0L}) e.r48(v);
    variavel("Piscina", "", 1, 0, 2, 50);
    for (const char* t : {"Piscinas", "Sim|Não", "Sim", "Não"}) e.str(QString::fromUtf8(t));
    for (int v : {int(MarcaDicotomicaEmBranco), 1, 1}) e.u8(v); // no choice is no "Não"
    variavel("Garagem", "", 1, 0, 2, 50);
    for (const char* t : {"Sim ou Não", "Sim|Não", "Sim", "Não"}) e.str(QString::fromUtf8(t));
    for (int v : {0, 1, 1}) e.u8(v);
    variavel("Data", "", 1, 0, 4, 80);
    e.u8(0);
    e.data(QDate(2026, 3, 4));
    for (QDate d : {QDate(2021, 12, 31), QDate(2020, 1, 2), QDate(1999, 7, 4)}) e.data(d);
    variavel("Calc", "", 1, 0, 3, 50);
    e.u8(3);
    e.u8(1);
    e.str("REAL0001*2");
    e.str("");
    // The empty property block.
    e.i16(9);
    for (int i = 0; i < 9; ++i) e.str("");
    for (int i = 0; i < 3; ++i) {
        e.str("");
        e.str("");
        e.i16(0);
        e.i16(0);
    }
    e.r48(0);
    const int p1 = e.pos();
    e.str("Dados do Banco de dados [Imóveis]");
    e.u8(255);
    e.i32(p1);
    for (int i = 0; i < 5; ++i) e.i32(-1);
    e.i16(0);
    e.i16(0);
    const int p2 = e.pos();
    e.str("");
    e.str("");
    e.u8(1);
    e.b.append(reinterpret_cast<const char*>(ChaveDoArquivo().data()), 6);
    e.i32(p2);
    e.u8(255);
    e.i32(p1);

    const QByteArray lido = LeArquivo(arquivo);
    ASSERT_EQ(lido.size(), e.b.size());
    for (int i = 0; i < lido.size(); ++i) ASSERT_EQ(uint8_t(lido[i]), uint8_t(e.b[i])) << "byte " << i;
    // The text that is no option is named once the file is written.
    ASSERT_EQ(gravador.Mensagens.size(), 1);
    EXPECT_TRUE(gravador.Mensagens[0].Texto.contains("Estado: \"Outro\" (1 registro)"))
        << gravador.Mensagens[0].Texto.toStdString();
    EXPECT_EQ(gravador.ProgressosIniciados, QStringList{"Gravando saida.qv3 ..."});
}

TEST(ArquivoOrvanBD, LeitorDoOrvanLeUmaVariavelPorColunaEUmaLinhaPorRegistro) {
    TGravadorMensagens gravador;
    TBancoDeTeste banco;
    // Pictures and binary data have no variable kind: they are left out.
    TColunaDaVisao grafico;
    grafico.Nome = "GRAF0001";
    grafico.Titulo = "Foto";
    banco.visao.Colunas.insert(banco.visao.Colunas.begin() + 1, grafico);
    const QString arquivo = banco.pasta.path() + "/ida.qv3";
    TArquivoOrvanBD gravadorBD;
    ASSERT_EQ(gravadorBD.GravaDadosDaPlanilha(arquivo, banco.visao, "n"), ResultadoGravado);

    TArquivoOrvan leitor;
    TPlanilhaDoArquivo p;
    ASSERT_TRUE(leitor.LePlanilha(arquivo, p));
    EXPECT_TRUE(p.formatoAtual);
    EXPECT_EQ(p.notas, "n");
    ASSERT_EQ(p.variaveis.size(), 9u);
    EXPECT_EQ(p.linhas.size(), 3u);
    EXPECT_EQ(p.variaveis[1].Nome, "Preço");
    EXPECT_EQ(p.variaveis[1].Valores, (std::vector<long double>{3.0L, 2.5L, 2.0L}));
    EXPECT_EQ(p.variaveis[3].Textos, (QStringList{"a;b\tc", "linha 1\r\nlinha 2", "fim\r"}));
    EXPECT_EQ(p.resumoCurto, "Dados do Banco de dados [Imóveis]");
    EXPECT_FALSE(p.temResumo || p.temCabecalho || p.temRodape || p.temPesquisa);
    EXPECT_TRUE(p.laudos.empty());
    EXPECT_EQ(leitor.DescricaoDoArquivo(arquivo), "n");
}

// What the grid shows blank reaches the statistics program blank: an empty number, an option field with no choice,
// a text that is no option of its field (named to the user); a real "Não" stays 0 and a check box stays a mark.
TEST(ArquivoOrvanBD, VaziosESemOpcaoChegamEmBranco) {
    TGravadorMensagens gravador;
    TBancoDeTeste banco;
    banco.visao.Registros = {0, 1, 2, 3}; // records 1 to 4, the second one's number empty and its "Não" chosen
    const TPlanilhaDoArquivo p = GravaELe(banco, "brancos.qv3", "");
    ASSERT_EQ(p.variaveis.size(), 9u);
    const TVariavelDoArquivo& area = p.variaveis[0];
    EXPECT_EQ(area.ValoresEmBranco, (std::vector<uint8_t>{0, 1, 0, 0}));
    EXPECT_EQ(area.Valores[0], 1500.0L);
    const TVariavelDoArquivo& estado = p.variaveis[4];
    EXPECT_EQ(estado.ValoresEmBranco, (std::vector<uint8_t>{0, 0, 1, 0}));
    EXPECT_EQ(estado.Valores[1], 1.0L); // "Ruim"
    EXPECT_EQ(p.variaveis[5].Marcas, (std::vector<uint8_t>{1, 0, MarcaDicotomicaEmBranco, 1}));
    EXPECT_EQ(p.variaveis[6].Marcas, (std::vector<uint8_t>{1, 0, 0, 1}));
    ASSERT_EQ(gravador.Mensagens.size(), 1);
    EXPECT_EQ(gravador.Mensagens[0].TipoIcone, mtWarning);
    EXPECT_TRUE(gravador.Mensagens[0].Texto.contains("Estado: \"Outro\" (1 registro)"));
    EXPECT_FALSE(gravador.Mensagens[0].Texto.contains("Piscina"));
}

TEST(ArquivoOrvanBD, VisoesAlemDoFormatoSaoRecusadasSemArquivo) {
    struct tCaso {
        const char* nome;
        std::function<void(TVisaoDosRegistros&)> altera;
        const char* trecho;
    };
    const tCaso casos[] = {
        {"32768 registros", [](TVisaoDosRegistros& v) { v.Registros.assign(32768, v.Registros.front()); },
         "32768 registros"},
        {"256 colunas",
         [](TVisaoDosRegistros& v) {
             while (v.Colunas.size() < 256) v.Colunas.push_back(v.Colunas.front());
         },
         "256 colunas"},
        {"256 opções",
         [](TVisaoDosRegistros& v) {
             auto& opcoes = v.Colunas[4].Opcoes;
             while (opcoes.size() < 256) opcoes.push_back({QString::number(opcoes.size()), 1.0L});
         },
         "256 opções"},
    };
    for (const tCaso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TGravadorMensagens gravador;
        TBancoDeTeste banco;
        caso.altera(banco.visao);
        const QString arquivo = banco.pasta.path() + "/recusa.qv3";
        TArquivoOrvanBD gravadorBD;
        EXPECT_EQ(gravadorBD.GravaDadosDaPlanilha(arquivo, banco.visao, ""), ResultadoNaoCriado);
        EXPECT_FALSE(QFile::exists(arquivo));
        ASSERT_EQ(gravador.Mensagens.size(), 1);
        EXPECT_TRUE(gravador.Mensagens[0].Texto.contains(QString::fromUtf8(caso.trecho)))
            << gravador.Mensagens[0].Texto.toStdString();
    }
    // The limits themselves still fit.
    TGravadorMensagens gravador;
    TBancoDeTeste banco;
    banco.visao.Registros.assign(32767, banco.visao.Registros.front());
    TArquivoOrvanBD gravadorBD;
    EXPECT_EQ(gravadorBD.GravaDadosDaPlanilha(banco.pasta.path() + "/limite.qv3", banco.visao, ""), ResultadoGravado);
}

TEST(ArquivoOrvanBD, ArquivoQueNaoPodeSerCriadoDaZero) {
    TGravadorMensagens gravador;
    TBancoDeTeste banco;
    const QString arquivo = banco.pasta.path() + "/nao/existe/x.qv3";
    TArquivoOrvanBD gravadorBD;
    EXPECT_EQ(gravadorBD.GravaDadosDaPlanilha(arquivo, banco.visao, ""), ResultadoNaoCriado);
    EXPECT_TRUE(gravador.Textos().contains("Não foi possível criar o arquivo " + arquivo + "."))
        << gravador.Textos().join("|").toStdString();
    EXPECT_EQ(gravador.ProgressosFinalizados, int(gravador.ProgressosIniciados.size()));
}

TEST(ArquivoOrvanBD, NotasDoEnvioSemZerosAEsquerda) {
    EXPECT_EQ(NotasDoEnvio("Casas", "segunda-feira, 4/3/2026", 9, 5), "Dados de Casas  segunda-feira, 4/3/2026  9:5");
    EXPECT_EQ(NotasDoEnvio(QString(300, 'a'), "", 10, 30).size(), 255);
}

class ArquivoOrvanBDTroca : public ::testing::Test {
protected:
    QTemporaryDir privada;
    void SetUp() override { DefinePastaPrivadaDoUsuario(privada.path()); }
    void TearDown() override { DefinePastaPrivadaDoUsuario(QString()); }
};

TEST_F(ArquivoOrvanBDTroca, EnvioGravaNaPastaPrivadaERespostasDecidemOArquivo) {
    TGravadorMensagens gravador({mrOk, EnvioCancelado});
    TBancoDeTeste banco;
    ASSERT_FALSE(ArquivoDeTroca().isEmpty());
    ASSERT_TRUE(GravaArquivoDeTroca(banco.visao, "notas"));
    // Record 3's "Outro" is no option of its field: said once the file is written.
    ASSERT_EQ(gravador.Mensagens.size(), 1);
    EXPECT_TRUE(gravador.Mensagens[0].Texto.contains("\"Outro\""));
    EXPECT_TRUE(QFile::exists(ArquivoDeTroca()));
    // Nothing but the exchange file is left in the folder: it was written under another name and renamed.
    EXPECT_EQ(QDir(privada.path()).entryList(QDir::Files | QDir::Hidden), QStringList{NomeDoArquivoDeTroca});
    EXPECT_EQ(gravador.ProgressosIniciados, QStringList{"Enviando dados para o Orvan Vivo ..."});
    EXPECT_EQ(PerguntaAtivacaoDoOrvan(), EnvioCancelado);
    ASSERT_EQ(gravador.Mensagens.size(), 2);
    EXPECT_EQ(gravador.Mensagens[1].Legendas,
              (QStringList{"  Sim, ativar Orvan Vivo agora  ", "Não. Vou ativar o Orvan Vivo depois",
                           "Cancelar envio dos dados"}));
    ConcluiEnvio(EnvioAtivarDepois, banco.pasta.path());
    EXPECT_TRUE(QFile::exists(ArquivoDeTroca()));
    ConcluiEnvio(EnvioCancelado, banco.pasta.path());
    EXPECT_FALSE(QFile::exists(ArquivoDeTroca()));
}

// "Sim, ativar" reaches the user's own statistics program: a copy that another user runs on the machine is not
// it, whatever window it shows, so the user's program is started; the user's own running copy is brought forward,
// or started beside it when its window cannot be reached.
TEST_F(ArquivoOrvanBDTroca, AtivarAgoraSoContaOProgramaDoUsuario) {
    const int64_t usuario = 4321, outro = 4322;
    const struct {
        const char* nome;
        QList<tProcessoEmExecucao> processos;
        bool inicia;
    } casos[] = {
        {"nenhum em execução", {}, true},
        {"só o de outro usuário, com janela", {{77001, "/opt/outra/Programas/Orvan Vivo", outro}}, true},
        {"outro programa do usuário", {{77002, "/opt/a/Programas/K.R.Q. Vivo", usuario}}, true},
        {"o do próprio usuário, com janela",
         {{77001, "/opt/outra/Programas/Orvan Vivo", outro}, {77003, "/opt/a/Programas/Orvan Vivo", usuario}},
         false},
        {"o do próprio usuário, sem janela que se alcance", {{77004, "/opt/a/Programas/Orvan Vivo", usuario}}, true},
    };
    // The windows a window manager would list: the other user's program and the user's first copy have one.
    const auto janela = [](int64_t pid) -> uint32_t { return pid == 77001 || pid == 77003 ? uint32_t(pid) : 0; };
    // The folder holds no statistics program, so a start is seen at once: it fails with its message.
    QTemporaryDir programas;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TGravadorMensagens gravador;
        ConcluiEnvio(EnvioAtivarAgora, programas.path(), c.processos, usuario, janela);
        EXPECT_EQ(gravador.Textos(), c.inicia ? QStringList{"Não foi possível iniciar o Orvan Vivo."} : QStringList{});
    }
}

TEST_F(ArquivoOrvanBDTroca, VisaoVaziaNadaFazEFalhaNaoDeixaArquivoAntigo) {
    TGravadorMensagens gravador;
    TBancoDeTeste banco;
    TVisaoDosRegistros vazia = banco.visao;
    vazia.Registros.clear();
    EXPECT_FALSE(GravaArquivoDeTroca(vazia, ""));
    TVisaoDosRegistros semTabela;
    EXPECT_FALSE(GravaArquivoDeTroca(semTabela, ""));
    EXPECT_TRUE(gravador.Mensagens.isEmpty());

    ASSERT_TRUE(GravaArquivoDeTroca(banco.visao, "primeiro"));
    TVisaoDosRegistros semColunas = banco.visao;
    semColunas.Colunas.clear();
    const qsizetype antes = gravador.Mensagens.size(); // the written file's word on record 3's "Outro"
    EXPECT_FALSE(GravaArquivoDeTroca(semColunas, ""));
    ASSERT_EQ(gravador.Mensagens.size(), antes + 1);
    EXPECT_TRUE(gravador.Mensagens.last().Texto.startsWith("A tabela de dados não tem colunas"));

    TVisaoDosRegistros grande = banco.visao;
    grande.Registros.assign(40000, grande.Registros.front());
    EXPECT_FALSE(GravaArquivoDeTroca(grande, ""));
    EXPECT_FALSE(QFile::exists(ArquivoDeTroca())); // the earlier hand-over is not loaded in its place
    EXPECT_TRUE(gravador.Textos().last().contains("Não foi possível enviar os dados para o Orvan Vivo"));
}

} // namespace

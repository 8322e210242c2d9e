#include "base/core/GravadorMensagens.h"
// The native spreadsheet file at the level of its records: golden bytes, round trips, damaged files.
#include "spreadsheet/core/TArquivoOrvan.h"

#include "spreadsheet/core/EstadoDaJanelaDoOrvan.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

namespace {

QByteArray leTudo(const QString& nome) {
    QFile f(nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void grava(const QString& nome, const QByteArray& dados) {
    QFile f(nome);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(dados);
}

int32_t le32(const QByteArray& b, qsizetype pos) {
    return int32_t(uint32_t(uint8_t(b[pos])) | uint32_t(uint8_t(b[pos + 1])) << 8 |
                   uint32_t(uint8_t(b[pos + 2])) << 16 | uint32_t(uint8_t(b[pos + 3])) << 24);
}

void poe32(QByteArray& b, qsizetype pos, int32_t v) {
    for (int i = 0; i < 4; ++i) b[pos + i] = char(uint32_t(v) >> (8 * i));
}

// Builds the expected bytes of a file straight from the layout.
struct Bytes {
    QByteArray b;
    Bytes& u8(int v) {
        b.append(char(v));
        return *this;
    }
    Bytes& i16(int v) {
        u8(v & 0xFF);
        return u8((v >> 8) & 0xFF);
    }
    Bytes& i32(int32_t v) {
        for (int k = 0; k < 4; ++k) u8(int((uint32_t(v) >> (8 * k)) & 0xFF));
        return *this;
    }
    Bytes& raw(const QByteArray& x) {
        b.append(x);
        return *this;
    }
    // Windows-1252 text given as Latin-1 bytes in the source ("\xE1" = á).
    Bytes& sstr(const char* latin1) {
        QByteArray x(latin1);
        u8(int(x.size()));
        return raw(x);
    }
    Bytes& zeros(int n) { return raw(QByteArray(n, '\0')); }
    qsizetype pos() const { return b.size(); }
};

// Records messages instead of showing them, errors apart from the rest.
struct Mensagens : TGravadorMensagens {
    QStringList erros, informacoes;
    int Mensagem(const tPedidoMensagem& p) override {
        (p.TipoIcone == mtError ? erros : informacoes) << p.TextoSimples;
        return TGravadorMensagens::Mensagem(p);
    }
    int total() const { return int(erros.size() + informacoes.size()); }
    void limpa() { erros.clear(), informacoes.clear(); }
};

TPlanilhaDoArquivo planilhaPequena() {
    TPlanilhaDoArquivo p;
    p.notas = QStringLiteral("Nota");
    p.linhas = {{1, 0}, {2, 1}};
    TVariavelDoArquivo a;
    a.Nome = QStringLiteral("Área");
    a.Descricao = QStringLiteral("m²");
    a.Usada = 1, a.Dependente = 1, a.FatorDeHomogeneizacao = 0, a.Comportamento = 1, a.Alinhamento = 1, a.Tipo = 0;
    a.Largura = 64, a.CasasDecimais = 2, a.PontosDeMilhar = 1;
    a.Valores = {1.0L, 2.5L};
    TVariavelDoArquivo v;
    v.Nome = QStringLiteral("Vista");
    v.Usada = 1, v.FatorDeHomogeneizacao = 1, v.Alinhamento = 2, v.Tipo = 2, v.Largura = 80;
    v.NomeDaTabela = QStringLiteral("SN");
    v.TextoDicotomico = QStringLiteral("Sim|Não");
    v.Item1 = QStringLiteral("Sim");
    v.Item2 = QStringLiteral("Não");
    v.Marcas = {1, 0};
    p.variaveis = {a, v};
    p.listaDoAvaliando = {QStringLiteral("Área=100")};
    auto& d = p.descritor;
    d.NomeDoObjeto = "Casa", d.UnidadeDaDependente = QStringLiteral("R$/m²"), d.GeneroDoObjeto = 1;
    d.NomeDoMultiplicador = QStringLiteral("área"), d.UnidadeDoMultiplicador = QStringLiteral("m²");
    d.GeneroDoMultiplicador = 1, d.PosicaoDaUnidadeMultiplicador = 1;
    d.NomeDoValorFinal = "Valor", d.UnidadeDoValorFinal = "R$", d.ValorDoMultiplicador = 2.5L;
    return p;
}

QByteArray rtf(const QString& texto) {
    return QByteArray("{\\rtf1\\ansi ") + TextoParaArquivo(texto) + QByteArray(4000, 'x') + "}";
}

// A sheet with every kind of variable, accents, passwords, a search block and two reports.
TPlanilhaDoArquivo planilhaCompleta(bool comPesquisa = true) {
    TPlanilhaDoArquivo p = planilhaPequena();
    const int n = 2;
    TVariavelDoArquivo q;
    q.Nome = QStringLiteral("Padrão");
    q.Tipo = 1, q.Usada = 1, q.Comportamento = 2, q.FatorDeHomogeneizacao = 1;
    q.NomeDaTabela = QStringLiteral("Padrões");
    q.Opcoes = {{QStringLiteral("Baixo"), 1.0L}, {QStringLiteral("Médio"), 1.5L}, {QStringLiteral("Alto"), 2.0L}};
    q.Valores = {1.5L, 2.0L};
    TVariavelDoArquivo e;
    e.Nome = QStringLiteral("Total");
    e.Tipo = 3, e.CasasDecimais = 3, e.PontosDeMilhar = 1;
    e.Equacao = QStringLiteral("[Área]*2");
    e.EquacaoAuxiliar = QStringLiteral("aux ç");
    TVariavelDoArquivo dt;
    dt.Nome = QStringLiteral("Data");
    dt.Tipo = 4, dt.FormatoDaData = 2, dt.DataDeReferencia = 45352.0;
    dt.Datas = {45000.0, 0.0};
    TVariavelDoArquivo t;
    t.Nome = QStringLiteral("Endereço");
    t.Tipo = 5, t.Alinhamento = 0;
    t.Descricao = QStringLiteral("linha 1\r\nlinha 2");
    t.Textos = {QStringLiteral("Rua São João"), QString()};
    p.variaveis.push_back(q);
    p.variaveis.push_back(e);
    p.variaveis.push_back(dt);
    p.variaveis.push_back(t);
    for (auto& v : p.variaveis) {
        if (v.Tipo == 0 || v.Tipo == 1) v.Valores.resize(n);
    }
    p.resumoCurto = QStringLiteral("Resumo técnico\r\ncom acento");
    p.resumo.documento = rtf(QStringLiteral("Resumo técnico"));
    p.resumo.pagina.valores = {10, 20, 30, 40, 50, 60};
    p.rodape.documento = rtf(QStringLiteral("Rodapé"));
    p.cabecalho.documento = rtf(QStringLiteral("Cabeçalho"));
    for (int i = 0; i < 2; ++i) {
        TLaudoNoArquivo l;
        l.nome = QStringLiteral("Laudo nº %1").arg(i + 1);
        l.bloco.documento = rtf(l.nome);
        l.bloco.pagina.valores = {1, 2, 3, 4, 5, 6 + i};
        l.bloco.pagina.atualizado = uint8_t(i);
        l.bloco.pagina.travado = uint8_t(1 - i);
        p.laudos.push_back(l);
    }
    p.laudoAtivo = 2;
    p.senhaDeLeitura = QStringLiteral("sésamo");
    p.senhaDeAlteracao = QStringLiteral("abc");
    p.editavel = 0;
    if (comPesquisa) {
        p.temPesquisa = true;
        p.pesquisa.resize(TamanhoDoBlocoDaPesquisa);
        std::mt19937 g(5);
        for (auto& c : p.pesquisa) c = char(g());
    }
    return p;
}

class ArquivoOrvan : public ::testing::Test {
protected:
    QTemporaryDir dir;
    Mensagens mensagens;
    QString nome(const QString& n) { return dir.filePath(n); }

    QByteArray escreve(const TPlanilhaDoArquivo& p, const QString& n = QStringLiteral("p.Qv3")) {
        TArquivoOrvan a;
        EXPECT_TRUE(a.GravaPlanilha(nome(n), p));
        return leTudo(nome(n));
    }
    // Reads with the right password (or none).
    bool le(const QString& arquivo, TPlanilhaDoArquivo& p) {
        TArquivoOrvan a;
        return a.LePlanilha(arquivo, p, [](const QString&) { return true; });
    }
};

} // namespace

TEST_F(ArquivoOrvan, BytesDeUmaPlanilhaPequenaSeguemOLeiaute) {
    QByteArray arquivo = escreve(planilhaPequena());

    Bytes e;
    e.raw(CabecalhoNativo()).sstr("Nota").i16(2).i16(2).i16(30);
    e.i16(1).u8(0).i16(2).u8(1);
    // Área: used, dependent, not a factor (bit 4), proportional (bit 5); right; numeric; 64 wide; 2 decimals,
    // thousands; cells 1.0 and 2.5
    e.sstr("\xC1rea").sstr("m\xB2").u8(1).u8(1 + 16 + 32).u8(1).u8(0).i16(64).u8(2).u8(1);
    e.raw(QByteArray::fromHex("810000000000")).raw(QByteArray::fromHex("820000000020"));
    // Vista: used, factor, centred, dichotomic, 80 wide; table, text, two items; cells 1 and 0
    e.sstr("Vista").sstr("").u8(1).u8(0).u8(2).u8(2).i16(80).sstr("SN").sstr("Sim|N\xE3o").sstr("Sim").sstr("N\xE3o");
    e.u8(1).u8(0);
    e.i16(1).sstr("\xC1rea=100");
    e.sstr("Casa").sstr("R$/m\xB2").i16(1).i16(0).sstr("\xE1rea").sstr("m\xB2").i16(1).i16(1);
    e.sstr("Valor").sstr("R$").i16(0).i16(0).raw(QByteArray::fromHex("820000000020"));
    const int32_t posResumoCurto = int32_t(e.pos());
    e.sstr("").u8(0xFF).i32(posResumoCurto);
    const int32_t posResumo = int32_t(e.pos());
    e.i32(0).zeros(64);
    const int32_t posRodape = int32_t(e.pos());
    e.i32(0).zeros(64);
    const int32_t posCabecalho = int32_t(e.pos());
    e.i32(0).zeros(64);
    const int32_t posLaudos = int32_t(e.pos());
    e.i32(-1).i32(posResumo).i32(posCabecalho).i32(posRodape).i32(posLaudos).i16(0).i16(0);
    const int32_t posSenhas = int32_t(e.pos());
    e.sstr("").sstr("").u8(1);
    e.raw(QByteArray(reinterpret_cast<const char*>(ChaveDoArquivo().data()), 6)).i32(posSenhas).u8(0xFF);
    e.i32(posResumoCurto);

    EXPECT_EQ(arquivo.toHex(' '), e.b.toHex(' '));
    EXPECT_EQ(IdentificaFormatoDoArquivo(nome("p.Qv3")), fmtOrvanAtual);
}

TEST_F(ArquivoOrvan, SenhasMascaramCabecalhoESenhas) {
    TPlanilhaDoArquivo p = planilhaPequena();
    p.senhaDeAlteracao = QStringLiteral("ab");
    QByteArray so = escreve(p, "alteracao.Qv3");
    QByteArray cab = CabecalhoNativo();
    MascaraTexto(cab);
    EXPECT_EQ(so.left(30), cab);
    // Only an edit password: still opened without asking.
    EXPECT_EQ(IdentificaFormatoDoArquivo(nome("alteracao.Qv3")), fmtOrvanAtual);
    const int32_t posSenhas = le32(so, so.size() - 9);
    QByteArray senha("ab");
    MascaraTexto(senha);
    EXPECT_EQ(so.mid(posSenhas, 4), QByteArray(1, '\0') + char(2) + senha);

    p.senhaDeLeitura = QStringLiteral("x");
    escreve(p, "leitura.Qv3");
    EXPECT_EQ(IdentificaFormatoDoArquivo(nome("leitura.Qv3")), fmtOrvanAtualComSenha);

    // The password decides whether reading goes on; refused, nothing of the sheet comes back.
    TArquivoOrvan a;
    TPlanilhaDoArquivo lida;
    QString pedida;
    EXPECT_FALSE(a.LePlanilha(nome("leitura.Qv3"), lida, [&](const QString& s) { return pedida = s, false; }));
    EXPECT_EQ(pedida, QStringLiteral("x"));
    EXPECT_TRUE(a.SenhaRecusada());
    EXPECT_TRUE(lida.variaveis.empty());
    EXPECT_EQ(mensagens.total(), 0);
    EXPECT_TRUE(le(nome("leitura.Qv3"), lida));
    EXPECT_EQ(lida.senhaDeLeitura, QStringLiteral("x"));
    EXPECT_EQ(lida.senhaDeAlteracao, QStringLiteral("ab"));
}

TEST_F(ArquivoOrvan, PlanilhaCompletaVoltaByteAByte) {
    const TPlanilhaDoArquivo original = planilhaCompleta();
    QByteArray primeiro = escreve(original, "a.Qv3");
    TPlanilhaDoArquivo lida;
    ASSERT_TRUE(le(nome("a.Qv3"), lida));
    EXPECT_EQ(mensagens.total(), 0);
    QByteArray segundo = escreve(lida, "b.Qv3");
    EXPECT_TRUE(primeiro == segundo);

    EXPECT_EQ(lida.formato, fmtOrvanAtualComSenha);
    EXPECT_TRUE(lida.formatoAtual);
    ASSERT_EQ(lida.variaveis.size(), 6u);
    EXPECT_EQ(lida.variaveis[0].Nome, QStringLiteral("Área"));
    EXPECT_EQ(lida.variaveis[0].Comportamento, 1);
    EXPECT_EQ(lida.variaveis[0].Dependente, 1);
    EXPECT_EQ(lida.variaveis[0].FatorDeHomogeneizacao, 0);
    EXPECT_EQ(lida.variaveis[2].Comportamento, 2);
    EXPECT_EQ(lida.variaveis[2].Opcoes[1].texto, QStringLiteral("Médio"));
    EXPECT_EQ(lida.variaveis[2].Opcoes[1].valor, 1.5L);
    EXPECT_EQ(lida.variaveis[3].EquacaoAuxiliar, QStringLiteral("aux ç"));
    EXPECT_EQ(lida.variaveis[4].Datas, (std::vector<double>{45000.0, 0.0}));
    EXPECT_EQ(lida.variaveis[4].DataDeReferencia, 45352.0);
    EXPECT_EQ(lida.variaveis[5].Textos, (QStringList{QStringLiteral("Rua São João"), QString()}));
    EXPECT_EQ(lida.variaveis[5].Descricao, QStringLiteral("linha 1\r\nlinha 2"));
    EXPECT_EQ(lida.resumo.documento, original.resumo.documento);
    EXPECT_EQ(lida.resumo.pagina.valores, original.resumo.pagina.valores);
    ASSERT_EQ(lida.laudos.size(), 2u);
    EXPECT_EQ(lida.laudos[1].nome, QStringLiteral("Laudo nº 2"));
    EXPECT_EQ(lida.laudos[1].bloco.documento, original.laudos[1].bloco.documento);
    EXPECT_EQ(lida.laudos[1].bloco.pagina.atualizado, 1);
    EXPECT_EQ(lida.laudos[0].bloco.pagina.travado, 1);
    EXPECT_EQ(lida.laudoAtivo, 2);
    ASSERT_TRUE(lida.temPesquisa);
    // The block carries our marker and version 2; the rest is what was given.
    EXPECT_EQ(lida.pesquisa.mid(PosicaoDaMarcaDoBloco, 6),
              QByteArray(reinterpret_cast<const char*>(ChaveDoArquivo().data()), 6));
    EXPECT_EQ(le32(lida.pesquisa, PosicaoDaVersaoDoBloco), 2);
    EXPECT_EQ(lida.pesquisa.left(PosicaoDaMarcaDoBloco), original.pesquisa.left(PosicaoDaMarcaDoBloco));
    EXPECT_EQ(lida.resumoCurto, original.resumoCurto);

    TArquivoOrvan a;
    EXPECT_EQ(a.DescricaoDoArquivo(nome("a.Qv3")), QStringLiteral("Nota"));
    EXPECT_EQ(a.LeResumoTecnico(nome("a.Qv3")), original.resumoCurto);
}

TEST_F(ArquivoOrvan, CasosDaPesquisaEDoLaudoAtivo) {
    struct Caso {
        const char* nome;
        std::function<void(TPlanilhaDoArquivo&)> prepara;
        std::function<void(QByteArray&)> estraga;
        bool temPesquisa;
        bool danificada; // the record does not fill its place up to the positions record, or lacks the marker
        int lidos = TamanhoDoBlocoDaPesquisa; // bytes of the block taken from the file; the rest reads zero
    } casos[] = {
        {"sem pesquisa, inferencial", [](TPlanilhaDoArquivo& p) { p.temPesquisa = false; }, nullptr, false, false},
        {"sem pesquisa, fatores", [](TPlanilhaDoArquivo& p) { p.temPesquisa = false, p.modo = ModoFatoresNoArquivo; },
         nullptr, false, false},
        {"com pesquisa, fatores", [](TPlanilhaDoArquivo& p) { p.modo = ModoFatoresNoArquivo; }, nullptr, false, false},
        {"com pesquisa", nullptr, nullptr, true, false},
        {"marca do bloco trocada", nullptr,
         [](QByteArray& f) {
             int32_t pos = le32(f, le32(f, f.size() - 9) - 24);
             f[pos + 4 + PosicaoDaMarcaDoBloco] = char(f[pos + 4 + PosicaoDaMarcaDoBloco] ^ 1);
         },
         false, true},
        {"registro da pesquisa sem a marca", nullptr,
         [](QByteArray& f) {
             int32_t pos = le32(f, le32(f, f.size() - 9) - 24);
             poe32(f, pos, PosicaoDaMarcaDoBloco + 5);
         },
         false, true},
        {"registro da pesquisa mais curto", nullptr,
         [](QByteArray& f) {
             int32_t pos = le32(f, le32(f, f.size() - 9) - 24);
             poe32(f, pos, PosicaoDaMarcaDoBloco + 100);
         },
         true, true, PosicaoDaMarcaDoBloco + 100},
        {"registro da pesquisa mais longo", nullptr,
         [](QByteArray& f) {
             int32_t pos = le32(f, le32(f, f.size() - 9) - 24);
             poe32(f, pos, TamanhoDoBlocoDaPesquisa + 4000);
         },
         true, true},
        {"registro da pesquisa vazio", nullptr,
         [](QByteArray& f) {
             int32_t pos = le32(f, le32(f, f.size() - 9) - 24);
             poe32(f, pos, 0);
         },
         false, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TPlanilhaDoArquivo p = planilhaCompleta();
        if (c.prepara) c.prepara(p);
        QByteArray f = escreve(p);
        if (c.estraga) {
            c.estraga(f);
            grava(nome("p.Qv3"), f);
        }
        TPlanilhaDoArquivo lida;
        ASSERT_TRUE(le(nome("p.Qv3"), lida));
        EXPECT_EQ(lida.temPesquisa, c.temPesquisa);
        EXPECT_EQ(lida.pesquisaDanificada, c.danificada);
        EXPECT_EQ(mensagens.total(), 0);
        if (c.temPesquisa) {
            ASSERT_EQ(lida.pesquisa.size(), TamanhoDoBlocoDaPesquisa);
            EXPECT_EQ(lida.pesquisa.left(PosicaoDaMarcaDoBloco), p.pesquisa.left(PosicaoDaMarcaDoBloco));
            EXPECT_EQ(lida.pesquisa.mid(c.lidos), QByteArray(TamanhoDoBlocoDaPesquisa - c.lidos, '\0'));
            if (c.lidos < TamanhoDoBlocoDaPesquisa) {
                EXPECT_NE(lida.pesquisa.mid(PosicaoDaMarcaDoBloco + 20, c.lidos - PosicaoDaMarcaDoBloco - 20),
                          QByteArray(c.lidos - PosicaoDaMarcaDoBloco - 20, '\0'));
            }
        }
        if (!c.temPesquisa && !c.estraga && !p.temPesquisa) {
            // The absent block's offset is -1.
            EXPECT_EQ(le32(f, le32(f, f.size() - 9) - 24), -1);
        }
    }

    TPlanilhaDoArquivo p = planilhaCompleta(false);
    p.laudoAtivo = 3; // beyond the two reports written
    escreve(p);
    TPlanilhaDoArquivo lida;
    ASSERT_TRUE(le(nome("p.Qv3"), lida));
    EXPECT_EQ(lida.laudoAtivo, 0);
}

TEST_F(ArquivoOrvan, FormaAnteriorSemTrailerLeSemSenhasNemLaudos) {
    QByteArray f = escreve(planilhaCompleta());
    const int32_t posResumoCurto = le32(f, f.size() - 4);
    const int n = uint8_t(f[posResumoCurto]);
    // Up to and including record 10: the form that ends with the mode byte and the excerpt offset.
    grava(nome("antigo.Qv3"), f.left(posResumoCurto + 1 + n + 1 + 4));
    TPlanilhaDoArquivo lida;
    ASSERT_TRUE(le(nome("antigo.Qv3"), lida));
    EXPECT_EQ(lida.formato, fmtOrvan32);
    EXPECT_FALSE(lida.formatoAtual);
    EXPECT_TRUE(lida.senhaDeLeitura.isEmpty());
    EXPECT_TRUE(lida.laudos.empty());
    EXPECT_FALSE(lida.temPesquisa);
    EXPECT_FALSE(lida.temResumo);
    EXPECT_EQ(lida.variaveis.size(), 6u);
    EXPECT_EQ(lida.listaDoAvaliando, QStringList{QStringLiteral("Área¨100")});
    EXPECT_TRUE(lida.modoLido);

    // The earliest form: no mode byte at all.
    grava(nome("antigo3.Qv3"), f.left(posResumoCurto + 1 + n));
    ASSERT_TRUE(le(nome("antigo3.Qv3"), lida));
    EXPECT_FALSE(lida.modoLido);
}

// Bytes lost or added after the sheet leave the trailer pointing at other records' bytes: its positions are checked
// against the blocks, which follow the sheet back to back up to the positions record, and a trailer that does not fit
// them is a file that lost its end. The sheet is read whole and the file is incomplete (never a sheet without reports
// and search in silence); a protected sheet whose password block does not meet the trailer is refused.
TEST_F(ArquivoOrvan, FimDeslocadoEhArquivoIncompleto) {
    TPlanilhaDoArquivo semSenhas = planilhaCompleta();
    semSenhas.senhaDeLeitura.clear();
    semSenhas.senhaDeAlteracao.clear();
    const QByteArray f = escreve(semSenhas);
    const qsizetype senhas = le32(f, f.size() - 9), posicoes = senhas - 24;
    const qsizetype resumo = le32(f, posicoes + 4), rodape = le32(f, posicoes + 12), laudos = le32(f, posicoes + 16);
    const auto tira = [](QByteArray b, qsizetype pos, int n) { return b.remove(pos, n); };
    const auto poe = [](QByteArray b, qsizetype pos, const QByteArray& x) { return b.insert(pos, x); };
    const auto troca32 = [](QByteArray b, qsizetype pos, int32_t v) {
        poe32(b, pos, v);
        return b;
    };
    const struct {
        const char* nome;
        QByteArray bytes;
    } casos[] = {
        {"um byte a menos perto do fim", tira(f, posicoes - 10, 1)},
        {"um byte a menos nas posições", tira(f, posicoes + 2, 1)},
        {"um byte a menos no bloco das senhas", tira(f, senhas, 1)},
        {"um byte a mais antes do fecho", poe(f, f.size() - 15, "x")},
        {"64 bytes a mais no meio", poe(f, laudos + 100, QByteArray(64, '\0'))},
        {"um byte a menos logo depois da planilha", tira(f, resumo + 10, 1)},
        {"posição além do fim", troca32(f, posicoes + 16, int32_t(f.size() + 100))},
        {"blocos que não se encontram", troca32(troca32(f, posicoes + 4, int32_t(rodape)), posicoes + 12, resumo)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        grava(nome("deslocado.Qv3"), c.bytes);
        mensagens.limpa();
        TPlanilhaDoArquivo p;
        TArquivoOrvan a;
        ASSERT_TRUE(a.LePlanilha(nome("deslocado.Qv3"), p, [](const QString&) { return true; }));
        EXPECT_TRUE(p.incompleto);
        EXPECT_TRUE(a.ArquivoIncompleto());
        EXPECT_EQ(mensagens.total(), 0);
        EXPECT_EQ(p.variaveis.size(), 6u);
        EXPECT_EQ(p.variaveis[5].Textos, (QStringList{QStringLiteral("Rua São João"), QString()}));
        EXPECT_TRUE(p.laudos.empty());
        EXPECT_FALSE(p.temPesquisa || p.temResumo || p.temRodape || p.temCabecalho);
        EXPECT_EQ(p.laudoAtivo, 0);
    }

    // What a writer without a search leaves in the first position (record 16's own) is no damage.
    semSenhas.temPesquisa = false;
    QByteArray g = escreve(semSenhas);
    const qsizetype posicoesSemPesquisa = le32(g, g.size() - 9) - 24;
    poe32(g, posicoesSemPesquisa, int32_t(posicoesSemPesquisa));
    grava(nome("sem-pesquisa.Qv3"), g);
    TPlanilhaDoArquivo p;
    ASSERT_TRUE(le(nome("sem-pesquisa.Qv3"), p));
    EXPECT_FALSE(p.incompleto);
    EXPECT_EQ(p.laudos.size(), 2u);
    EXPECT_FALSE(p.temPesquisa);

    // A protected sheet: its passwords cannot be told from the shifted bytes, so it is not opened.
    const QByteArray protegido = escreve(planilhaCompleta());
    grava(nome("protegido.Qv3"), poe(protegido, le32(protegido, protegido.size() - 9) - 500, QByteArray(64, '\0')));
    mensagens.limpa();
    TArquivoOrvan a;
    EXPECT_FALSE(a.LePlanilha(nome("protegido.Qv3"), p, [](const QString&) { return true; }));
    EXPECT_TRUE(a.ProtegidoRecusado());
    EXPECT_TRUE(p.variaveis.empty());
    ASSERT_EQ(mensagens.erros.size(), 1);
    EXPECT_TRUE(mensagens.erros[0].contains(QStringLiteral("protegido por senha")));
}

// A current file cut right after its sheet ends where an older form ends, and the older forms still read as before;
// but a sheet that carries what only the current form writes (a blank numeric or dichotomic cell, a property line
// "name¨value") is that cut file, and is incomplete.
TEST_F(ArquivoOrvan, CorteOndeAFormaAnteriorAcabaComMarcasDaFormaAtual) {
    const struct {
        const char* nome;
        std::function<void(TPlanilhaDoArquivo&)> marca;
        bool incompleto;
    } casos[] = {
        {"sem marcas", nullptr, false},
        {"célula numérica em branco",
         [](TPlanilhaDoArquivo& p) {
             p.variaveis[0].ValoresEmBranco = {0, 1};
         },
         true},
        {"célula qualitativa em branco",
         [](TPlanilhaDoArquivo& p) {
             p.variaveis[2].ValoresEmBranco = {1, 0};
         },
         true},
        {"célula dicotômica em branco",
         [](TPlanilhaDoArquivo& p) { p.variaveis[1].Marcas[1] = MarcaDicotomicaEmBranco; }, true},
        {"linha do avaliando nome¨valor",
         [](TPlanilhaDoArquivo& p) {
             p.listaDoAvaliando = {QStringLiteral("Área¨100"), QStringLiteral("Vista¨")};
         },
         true},
        {"valor com ¨ numa linha nome=valor",
         [](TPlanilhaDoArquivo& p) { p.listaDoAvaliando = {QStringLiteral("Nota=a¨b")}; }, false},
    };
    for (const auto& c : casos) {
        TPlanilhaDoArquivo p = planilhaCompleta();
        p.senhaDeLeitura.clear();
        p.senhaDeAlteracao.clear();
        if (c.marca) c.marca(p);
        const QByteArray f = escreve(p);
        const int32_t posResumoCurto = le32(f, f.size() - 4);
        const qsizetype fimDoResumoCurto = posResumoCurto + 1 + uint8_t(f[posResumoCurto]);
        // Where each older form ends: after the excerpt, after the mode byte, after the excerpt's offset.
        for (const qsizetype corte : {fimDoResumoCurto, fimDoResumoCurto + 1, fimDoResumoCurto + 5}) {
            SCOPED_TRACE(std::string(c.nome) + " " + std::to_string(corte - fimDoResumoCurto));
            grava(nome("corte.Qv3"), f.left(corte));
            mensagens.limpa();
            TPlanilhaDoArquivo lida;
            ASSERT_TRUE(le(nome("corte.Qv3"), lida));
            EXPECT_EQ(lida.incompleto, c.incompleto);
            EXPECT_EQ(lida.variaveis.size(), 6u);
            EXPECT_EQ(mensagens.total(), 0);
        }
    }
}

TEST_F(ArquivoOrvan, LimitesDoLeiauteSaoRecusadosAntesDeGravar) {
    TPlanilhaDoArquivo p = planilhaPequena();
    grava(nome("p.Qv3"), "anterior");
    p.variaveis.resize(256, p.variaveis[0]);
    TArquivoOrvan a;
    EXPECT_FALSE(a.GravaPlanilha(nome("p.Qv3"), p));
    ASSERT_EQ(mensagens.erros.size(), 1);
    EXPECT_TRUE(mensagens.erros[0].contains(QStringLiteral("255")));
    EXPECT_EQ(leTudo(nome("p.Qv3")), QByteArray("anterior"));

    p = planilhaPequena();
    p.linhas.resize(32768);
    for (auto& v : p.variaveis) v.Valores.resize(32768), v.Marcas.resize(32768);
    EXPECT_FALSE(a.GravaPlanilha(nome("p.Qv3"), p));
    EXPECT_EQ(mensagens.erros.size(), 2);
    EXPECT_EQ(leTudo(nome("p.Qv3")), QByteArray("anterior"));

    // A cell that no Real48 holds: the save fails with the I/O message and the old file stays.
    p = planilhaPequena();
    p.variaveis[0].Valores[1] = 1e300L;
    EXPECT_FALSE(a.GravaPlanilha(nome("p.Qv3"), p));
    ASSERT_EQ(mensagens.erros.size(), 3);
    EXPECT_EQ(mensagens.erros[2], QStringLiteral("Erro durante processamento do arquivo : \r\n\r\n") + nome("p.Qv3") +
                                      QStringLiteral("\r\n\r\nFormato numérico inválido."));
    EXPECT_EQ(leTudo(nome("p.Qv3")), QByteArray("anterior"));
}

TEST_F(ArquivoOrvan, ArquivoQueNaoEhNativoOuNaoExiste) {
    grava(nome("x.Qv3"), QByteArray(100, 'z'));
    TArquivoOrvan a;
    TPlanilhaDoArquivo p;
    EXPECT_FALSE(a.LePlanilha(nome("x.Qv3"), p));
    EXPECT_EQ(a.ErroES(), erroFormatoArquivo);
    ASSERT_EQ(mensagens.erros.size(), 1);
    EXPECT_TRUE(mensagens.erros[0].endsWith(nome("x.Qv3") + QStringLiteral("\r\n\r\n")));
    ASSERT_EQ(mensagens.informacoes.size(), 1);
    EXPECT_EQ(mensagens.informacoes[0], QStringLiteral("O arquivo ") + nome("x.Qv3") +
                                            QStringLiteral(" não está no formato\r\n dos arquivos lidos pelo ORVAN."));
    // A missing file is judged by its format first, with the same two messages.
    mensagens.limpa();
    EXPECT_FALSE(a.LePlanilha(nome("falta.Qv3"), p));
    EXPECT_EQ(a.ErroES(), erroFormatoArquivo);
    EXPECT_EQ(mensagens.erros, QStringList{QStringLiteral("Erro durante processamento do arquivo : \r\n\r\n") +
                                           nome("falta.Qv3") + QStringLiteral("\r\n\r\n")});
    EXPECT_EQ(mensagens.informacoes,
              QStringList{QStringLiteral("O arquivo ") + nome("falta.Qv3") +
                          QStringLiteral(" não está no formato\r\n dos arquivos lidos pelo ORVAN.")});
}

// Every cut of a valid file: no crash; an error (one message) while the sheet's records are incomplete, and
// after record 9 at most a successful read of an older form.
TEST_F(ArquivoOrvan, ArquivoCortadoEmCadaPosicao) {
    QByteArray f = escreve(planilhaCompleta(false));
    const int32_t fimDoRegistro9 = le32(f, f.size() - 4);
    for (qsizetype corte = 0; corte < f.size(); ++corte) {
        grava(nome("cortado.Qv3"), f.left(corte));
        mensagens.limpa();
        TPlanilhaDoArquivo p;
        bool ok = le(nome("cortado.Qv3"), p);
        if (corte < fimDoRegistro9) {
            ASSERT_FALSE(ok) << corte;
            ASSERT_EQ(mensagens.erros.size(), 1) << corte;
            ASSERT_TRUE(mensagens.erros[0].startsWith(QStringLiteral("Erro durante processamento do arquivo : ")));
        } else if (ok) {
            ASSERT_FALSE(p.formatoAtual) << corte;
        } else {
            ASSERT_EQ(mensagens.erros.size(), 1) << corte;
        }
    }
}

// Every cut after the sheet's records: the sheet reads, and the file is incomplete unless what is left is exactly an
// older form (ending after the excerpt, after the mode byte, or after the excerpt's offset). The cut right after
// the key inside the search block ends with the key, as a whole file does, without the trailer behind it.
TEST_F(ArquivoOrvan, ArquivoCortadoDepoisDaPlanilhaEhIncompleto) {
    TPlanilhaDoArquivo semSenhas = planilhaCompleta();
    semSenhas.senhaDeLeitura.clear();
    semSenhas.senhaDeAlteracao.clear();
    QByteArray f = escreve(semSenhas);
    const int32_t posResumoCurto = le32(f, f.size() - 4);
    const qsizetype fimDoResumoCurto = posResumoCurto + 1 + uint8_t(f[posResumoCurto]);
    for (qsizetype corte = fimDoResumoCurto; corte < f.size(); ++corte) {
        // The search block's middle is one kind of cut all through: a few of its offsets stand for the rest.
        if (corte > fimDoResumoCurto + 3000 && corte < f.size() - 1500 && corte % 997 != 0) continue;
        grava(nome("cortado.Qv3"), f.left(corte));
        mensagens.limpa();
        TPlanilhaDoArquivo p;
        ASSERT_TRUE(le(nome("cortado.Qv3"), p)) << corte;
        const bool formaAnterior =
            corte == fimDoResumoCurto || corte == fimDoResumoCurto + 1 || corte == fimDoResumoCurto + 5;
        ASSERT_EQ(p.incompleto, !formaAnterior) << corte;
        ASSERT_EQ(p.variaveis.size(), 6u) << corte;
        ASSERT_EQ(mensagens.total(), 0) << corte;
        if (p.incompleto) {
            ASSERT_EQ(p.listaDoAvaliando, QStringList{QStringLiteral("Área=100")}) << corte;
        }
    }
}

// A count of the sheet's records damaged so that the reading goes on through other records' bytes (fewer columns or
// rows than the file holds). A whole file (with its trailer) is damaged, said so once, and nothing read from it is
// given out: its excerpt is not where its own offset says, or a record runs past the end. An older form, which has no
// trailer, is damaged when the reading meets an excerpt that is not where its offset says; one whose reading runs
// past its end cannot be told from a cut one, and fails as one.
TEST_F(ArquivoOrvan, ContagemQueNaoCabeNoQueSegueEhArquivoDanificado) {
    const QByteArray f = escreve(planilhaCompleta(false));
    const qsizetype colunas = 31 + uint8_t(f[30]);
    const int32_t posResumoCurto = le32(f, f.size() - 4);
    const QByteArray anterior = f.left(posResumoCurto + 1 + uint8_t(f[posResumoCurto]) + 1 + 4);
    const struct {
        const char* nome;
        qsizetype pos;
        int valor;
        bool anteriorDanificado; // the older form meets its excerpt
    } casos[] = {{"nenhuma coluna", colunas, 0, true},
                 {"uma coluna a menos", colunas, 5, false},
                 {"uma linha a menos", colunas + 2, 1, false}};
    for (const bool atual : {true, false}) {
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(c.nome) + (atual ? " (atual)" : " (anterior)"));
            QByteArray g = atual ? f : anterior;
            g[c.pos] = char(c.valor);
            g[c.pos + 1] = 0;
            grava(nome("danificado.Qv3"), g);
            mensagens.limpa();
            TPlanilhaDoArquivo p;
            EXPECT_FALSE(le(nome("danificado.Qv3"), p));
            ASSERT_EQ(mensagens.erros.size(), 1);
            if (!atual && !c.anteriorDanificado) continue;
            EXPECT_TRUE(mensagens.erros[0].endsWith(QStringLiteral("Estrutura de leitura inválida.")))
                << mensagens.erros[0].toStdString();
            EXPECT_EQ(p.linhasDeclaradas, -1);
            EXPECT_TRUE(p.variaveis.empty());
        }
        TPlanilhaDoArquivo p;
        grava(nome("inteiro.Qv3"), atual ? f : anterior);
        EXPECT_TRUE(le(nome("inteiro.Qv3"), p));
        EXPECT_EQ(p.variaveis.size(), 6u);
    }
}

// Flipped bytes anywhere: no crash, no hang, and every failure says so once.
TEST_F(ArquivoOrvan, BytesTrocadosEmCadaPosicao) {
    QByteArray f = escreve(planilhaCompleta(false));
    for (qsizetype pos = 0; pos < f.size(); ++pos) {
        for (uint8_t mascara : {uint8_t(0x01), uint8_t(0x80), uint8_t(0xFF)}) {
            QByteArray g = f;
            g[pos] = char(uint8_t(g[pos]) ^ mascara);
            grava(nome("trocado.Qv3"), g);
            mensagens.limpa();
            TPlanilhaDoArquivo p;
            if (!le(nome("trocado.Qv3"), p)) {
                ASSERT_GE(mensagens.erros.size(), 1) << pos;
            }
            ASSERT_LE(mensagens.erros.size(), 1) << pos;
        }
    }
}

// A bounded mutation loop over a file with every record, the search block included.
TEST_F(ArquivoOrvan, MutacoesAleatorias) {
    QByteArray f = escreve(planilhaCompleta(true));
    std::mt19937 g(2024);
    for (int rodada = 0; rodada < 1500; ++rodada) {
        QByteArray h = f;
        const int trocas = 1 + int(g() % 8);
        for (int k = 0; k < trocas; ++k) {
            qsizetype pos = qsizetype(g() % uint32_t(h.size()));
            // Favour the places whose bytes steer the reading: the start and the end of the file.
            if (k % 3 == 1) pos = qsizetype(g() % 400);
            if (k % 3 == 2) pos = h.size() - 1 - qsizetype(g() % 60);
            h[pos] = char(g());
        }
        if (g() % 4 == 0) h.truncate(qsizetype(g() % uint32_t(h.size())));
        grava(nome("mutado.Qv3"), h);
        mensagens.limpa();
        TPlanilhaDoArquivo p;
        if (!le(nome("mutado.Qv3"), p)) {
            ASSERT_GE(mensagens.total(), 1) << rodada;
        }
        ASSERT_LE(mensagens.erros.size(), 1) << rodada;
        TArquivoOrvan a;
        a.DescricaoDoArquivo(nome("mutado.Qv3"));
        a.LeResumoTecnico(nome("mutado.Qv3"));
        IdentificaFormatoDoArquivo(nome("mutado.Qv3"));
    }
}

TEST(Gzip, MembroUnicoVerificado) {
    const QByteArray texto = QByteArray("{\\rtf1 ol\xE1}") + QByteArray(10000, 'a');
    QByteArray membro = CompactaGzip(texto);
    ASSERT_GE(membro.size(), 18);
    // No name, comment or time in the header.
    EXPECT_EQ(membro.left(8).toHex(), QByteArray("1f8b080000000000"));
    QByteArray volta;
    ASSERT_TRUE(DescompactaGzip(membro, volta));
    EXPECT_EQ(volta, texto);
    EXPECT_TRUE(CompactaGzip(QByteArray()).isEmpty());

    struct Caso {
        const char* nome;
        std::function<void(QByteArray&)> estraga;
    } casos[] = {
        {"CRC", [](QByteArray& m) { m[m.size() - 6] = char(m[m.size() - 6] ^ 1); }},
        {"tamanho registrado menor", [](QByteArray& m) { m[m.size() - 4] = char(m[m.size() - 4] ^ 1); }},
        {"tamanho absurdo", [](QByteArray& m) { m[m.size() - 1] = char(0x7F); }},
        {"cortado", [](QByteArray& m) { m.chop(9); }},
        {"lixo depois do membro", [](QByteArray& m) { m.append("xyz"); }},
        {"sem assinatura", [](QByteArray& m) { m[0] = 'x'; }},
        {"dados trocados", [](QByteArray& m) { m[12] = char(m[12] ^ 0x55); }},
        {"curto demais", [](QByteArray& m) { m = m.left(10); }},
    };
    for (const auto& c : casos) {
        QByteArray m = membro;
        c.estraga(m);
        QByteArray d;
        EXPECT_FALSE(DescompactaGzip(m, d)) << c.nome;
        EXPECT_TRUE(d.isEmpty()) << c.nome;
    }
}

TEST_F(ArquivoOrvan, JanelaDeProgressoAcompanhaGravacaoELeitura) {
    const QStringList& inicios = mensagens.ProgressosIniciados;
    const QStringList& passos = mensagens.InformacoesDeProgresso;
    const int& finais = mensagens.ProgressosFinalizados;
    TArquivoOrvan a;
    ASSERT_TRUE(a.GravaPlanilha(nome("p.Qv3"), planilhaCompleta(false)));
    ASSERT_TRUE(QFile::copy(nome("p.Qv3"), nome("~~ORVAN~.~~~")));
    TPlanilhaDoArquivo p;
    ASSERT_TRUE(le(nome("p.Qv3"), p));
    ASSERT_TRUE(le(nome("~~ORVAN~.~~~"), p));
    EXPECT_EQ(inicios, (QStringList{QStringLiteral("Gravando p.Qv3 . . ."), QStringLiteral("Lendo p.Qv3 ..."),
                                    QStringLiteral("Carregando dados enviados pelo K.R.Q. ...")}));
    EXPECT_EQ(finais, 3);
    // Only the save leaves its finished bar in sight, and the recorder keeps that pause instead of waiting it.
    EXPECT_EQ(mensagens.Pausas, QList<int>({500}));
    for (const QString& esperado :
         {nome("p.Qv3") + QStringLiteral("\r\n• Gravando informações da variável [Área]..."),
          nome("p.Qv3") + QStringLiteral("\r\n• Compactando e gravando 2° laudo ..."),
          QStringLiteral("Concluindo a gravação dos dados ..."),
          nome("p.Qv3") + QStringLiteral("\r\n• Obtendo dados da variável [Padrão] ..."),
          nome("p.Qv3") + QStringLiteral("\r\n• Lendo e descompactando 2° laudo gravado no arquivo ...")})
        EXPECT_TRUE(passos.contains(esperado)) << esperado.toStdString();
}

// Only a window saving its recovery copy silences the writer: without a window (the database programs) and from a
// window saving as usual, the save shows its progress and says when the file cannot be made.
TEST_F(ArquivoOrvan, SoACopiaDeRecuperacaoDaJanelaGravaEmSilencio) {
    tEstadoDaJanelaDoOrvan gravandoComoSempre, gravandoACopia;
    gravandoACopia.GravandoCopiaDeRecuperacao = 1;
    const struct {
        const char* nome;
        const tEstadoDaJanelaDoOrvan* janela;
        bool silenciosa;
    } casos[] = {
        {"sem janela", nullptr, false},
        {"janela gravando como sempre", &gravandoComoSempre, false},
        {"janela gravando a cópia de recuperação", &gravandoACopia, true},
    };
    const QString naoCriado = nome(QStringLiteral("falta/p.Qv3"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        mensagens.limpa();
        mensagens.ProgressosIniciados.clear();
        mensagens.Pausas.clear();
        TArquivoOrvan a;
        a.DefineEstadoDaJanela(c.janela);
        EXPECT_TRUE(a.GravaPlanilha(nome("p.Qv3"), planilhaPequena()));
        EXPECT_FALSE(a.GravaPlanilha(naoCriado, planilhaPequena()));
        if (c.silenciosa) {
            EXPECT_TRUE(mensagens.ProgressosIniciados.isEmpty());
            EXPECT_TRUE(mensagens.Pausas.isEmpty());
            EXPECT_EQ(mensagens.total(), 0);
        } else {
            EXPECT_EQ(mensagens.ProgressosIniciados.size(), 2);
            EXPECT_TRUE(mensagens.informacoes.contains(QStringLiteral("Não foi possível criar o arquivo ") + naoCriado +
                                                       QStringLiteral(".")));
        }
    }
}

// Each report is small once compressed and within the limit of one block, but together they would take far more
// memory than a file of this size can mean: the reader stops at the block that passes the file's budget.
TEST_F(ArquivoOrvan, BlocosCompactadosTemOrcamentoPorArquivo) {
    TPlanilhaDoArquivo p = planilhaPequena();
    const QByteArray documento(8 * 1024 * 1024, 'x');
    for (int i = 0; i < 12; ++i) {
        TLaudoNoArquivo l;
        l.nome = QStringLiteral("Laudo %1").arg(i + 1);
        l.bloco.documento = documento;
        p.laudos.push_back(l);
    }
    const QByteArray bytes = escreve(p);
    ASSERT_LT(bytes.size(), 200 * 1024);
    TPlanilhaDoArquivo lida;
    EXPECT_FALSE(le(nome(QStringLiteral("p.Qv3")), lida));
    // 32 MB and 128 bytes for each byte of the file
    const qint64 orcamento = std::min<qint64>(128 << 20, (32 << 20) + 128 * qint64(bytes.size()));
    EXPECT_EQ(qint64(lida.laudos.size()), orcamento / documento.size());
    EXPECT_LT(lida.laudos.size(), 12u);
    ASSERT_EQ(mensagens.erros.size(), 1);
    EXPECT_TRUE(mensagens.erros[0].endsWith(QStringLiteral("Dados com defeito de gravação (CRC).")))
        << mensagens.erros[0].toStdString();

    // the same reports, fewer of them, read whole
    p.laudos.resize(3);
    escreve(p, QStringLiteral("q.Qv3"));
    TPlanilhaDoArquivo q;
    EXPECT_TRUE(le(nome(QStringLiteral("q.Qv3")), q));
    ASSERT_EQ(q.laudos.size(), 3u);
    EXPECT_EQ(q.laudos[2].bloco.documento, documento);
}

// Backups written and restored through real folders: the layout of the header, plain and compressed round
// trips, cancel, the older kinds, restores over a registered database, and damaged backups that must be
// refused before the data folder is touched.
#include "base/core/GravadorMensagens.h"
#include "database_model/core/ArquivoDeBackup.h"
#include "database_model/core/Lzhuf.h"
#include "database_model/core/RestauraBackup.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/T_DBF.h"
#include "database_model/core/ZqServicos.h"
#include "platform/ini/TIniFile.h"
#include "platform/tabelas/TabelaParadox.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>

namespace {

QByteArray le(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
void grava(const QString& caminho, const QByteArray& b) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}
QByteArray aleatorio(int n, unsigned semente) {
    std::mt19937 g(semente);
    QByteArray b(n, '\0');
    for (auto& c : b) c = static_cast<char>(g() % 7); // compressible
    return b;
}
// The files of a real table of n records (records, primary and secondary index, memos when asked for) by
// extension: a restore reads the table back, so a backup must hold one that opens.
std::map<QString, QByteArray> familiaDeTabela(int n, bool comMemo) {
    QTemporaryDir d;
    const QString db = d.path() + "/T.DB";
    std::vector<TCampoParadox> campos = {{ColunaRegNum, TTipoCampoParadox::AutoIncremento, 0},
                                         {ColunaSelecionado, TTipoCampoParadox::Logico, 0},
                                         {"ENDERECO", TTipoCampoParadox::Alfa, 40},
                                         {"VALOR", TTipoCampoParadox::Numero, 0}};
    if (comMemo) campos.push_back({"NOTAS", TTipoCampoParadox::Memo, 10});
    QString erro;
    EXPECT_TRUE(TTabelaParadox::Cria(db, campos, 1, &erro, &IndiceDaSelecao)) << erro.toStdString();
    TTabelaParadox t;
    EXPECT_TRUE(t.Abre(db, TModoDeAbertura::Exclusivo, &erro, &IndiceDaSelecao)) << erro.toStdString();
    for (int i = 0; i < n; ++i) {
        TRegistroParadox r = {QVariant(), i % 3 != 0, QStringLiteral("Rua %1, %2").arg(i % 97).arg(i), i * 1.25};
        if (comMemo) r.push_back(QStringLiteral("notas do imóvel %1 ").repeated(1 + i % 4).arg(i));
        EXPECT_TRUE(t.Insere(r, &erro)) << erro.toStdString();
    }
    EXPECT_TRUE(t.Grava(&erro)) << erro.toStdString();
    t.Fecha();
    std::map<QString, QByteArray> m;
    for (const QString& ext : ExtensoesDoBackup)
        if (QFile::exists(d.path() + "/T" + ext)) m[ext] = le(d.path() + "/T" + ext);
    return m;
}

// Every file of a folder with its bytes.
std::map<QString, QByteArray> conteudo(const QString& pasta) {
    std::map<QString, QByteArray> m;
    for (const QString& n : QDir(pasta).entryList(QDir::Files)) m[n] = le(pasta + n);
    return m;
}

struct Respostas : TGravadorMensagens {
    QStringList textos;
    int resposta = mrYes;
    // What the restore's status line and progress bar showed while each message was on screen.
    QString status;
    int progresso = -1;
    QStringList statusNasMensagens;
    QList<int> progressoNasMensagens;
    int Mensagem(const tPedidoMensagem& p) override {
        TGravadorMensagens::Mensagem(p);
        textos << p.TextoSimples;
        statusNasMensagens << status;
        progressoNasMensagens << progresso;
        return resposta;
    }
    void acompanha(TRestauradorDeBackup& r) {
        r.Status = [this](const QString& t) { status = t; };
        r.Progresso = [this](int p) { progresso = p; };
    }
};

class BackupEmPasta : public ::testing::Test {
protected:
    QTemporaryDir raiz;
    QString dados, copias, outros;
    std::unique_ptr<TIniFile> registro;
    std::unique_ptr<TEstrutBancoDeDados> estrutura;
    Respostas respostas;
    std::map<QString, QByteArray> arquivos;

    void SetUp() override {
        dados = raiz.path() + "/dados/";
        copias = raiz.path() + "/copias/";
        outros = raiz.path() + "/outros/";
        QDir().mkpath(dados);
        QDir().mkpath(copias);
        registro = std::make_unique<TIniFile>(raiz.path() + "/BDADOS.INI");
        estrutura = std::make_unique<TEstrutBancoDeDados>(*registro, dados);
        RegistraNoRegistro(*registro, "Imóveis", "IMOVEIS.DB");
        arquivos = {{"IMOVEIS.TAB", le(QStringLiteral(ORVAN_DADOS_TESTE "/IMOVEIS.TAB"))}};
        for (const auto& [ext, b] : familiaDeTabela(2500, false)) arquivos["IMOVEIS" + ext] = b;
        for (const auto& [n, b] : arquivos) grava(dados + n, b);
    }

    QString fazBackup(bool compactar, int esperado = rbConcluido) {
        TGravadorDeBackup g(*estrutura);
        EXPECT_EQ(g.ExecutaBackup("Imóveis", copias, compactar), esperado);
        return g.ArquivoDeBackup();
    }
    TObjectCabecalho entrada(const QString& arquivo) { return {arquivo, LeCabecalhoDoBackup(arquivo)}; }
    // A restore over the registered database that the restore undoes: the data folder as it was, no database
    // restored, and a last message that says the previous data were not changed, never a success. Gives that message.
    QString restauraDesfeito(const QString& arq) {
        const auto antes = conteudo(dados);
        respostas.resposta = mrYes;
        TRestauradorDeBackup r(*registro, dados);
        EXPECT_EQ(r.RestauraBackupSelecionado(entrada(arq)), ResultadoRestauracao::Desfeito);
        EXPECT_EQ(conteudo(dados), antes);
        EXPECT_TRUE(r.NomeRestaurado.isEmpty());
        const QString aviso = respostas.textos.last();
        EXPECT_TRUE(aviso.endsWith("não foram alterados.")) << aviso.toStdString();
        EXPECT_FALSE(aviso.contains("sucesso"));
        return aviso;
    }
};

TEST(NomesDoBackup, NomeComDataEMilissegundos) {
    const QDateTime m(QDate(2024, 3, 5), QTime(14, 7, 9, 42));
    EXPECT_EQ(NomeDoArquivoDeBackup("/b", "IBAPOXEM.DB", m, true),
              QStringLiteral("/b/IBAPOXEM(2024-3-5~14_7_9_42).bck"));
    EXPECT_EQ(NomeDoArquivoDeBackup("/b/", "IBAPOXEM.DB", m.addMSecs(1), false),
              QStringLiteral("/b/IBAPOXEM(2024-3-5~14_7_9_43).bak"));
    EXPECT_NEAR(DataHoraParaDias(m), 45356 + (14 * 3600 + 7 * 60 + 9.042) / 86400, 1e-9);
    EXPECT_EQ(DiasParaDataHora(DataHoraParaDias(m)), m);
    EXPECT_FALSE(DiasParaDataHora(1e300).isValid());
}

TEST(NomesDoBackup, SoNomesSimplesDeArquivoDeDados) {
    for (const char* bom : {"IMOVEIS.DB", "a b.db", "Ção.DB"}) EXPECT_TRUE(NomeDeArquivoDeDadosValido(bom)) << bom;
    for (const char* ruim : {"", ".DB", "../X.DB", "a/b.DB", "a\\b.DB", "X.TAB", "C:X.DB", " X.DB", "X\n.DB"})
        EXPECT_FALSE(NomeDeArquivoDeDadosValido(ruim)) << ruim;
}

TEST_F(BackupEmPasta, BackupSimplesGuardaOsSeteArquivosNaOrdem) {
    const QString arq = fazBackup(false);
    EXPECT_TRUE(arq.endsWith(".bak"));
    EXPECT_TRUE(QFileInfo(arq).fileName().startsWith("IMOVEIS("));
    EXPECT_EQ(QDir(copias).entryList(QDir::Files), QStringList{QFileInfo(arq).fileName()}); // nothing else left
    const QByteArray b = le(arq);
    qint64 total = 0;
    for (const auto& [n, bytes] : arquivos) total += bytes.size();
    EXPECT_EQ(b.size(), total + TamanhoDoCabecalhoDoBackup);
    EXPECT_EQ(b.left(5), QByteArray("\x04QLM3"));
    EXPECT_EQ(b[5], 0);
    EXPECT_EQ(qFromLittleEndian<uint16_t>(b.constData() + 6), 1);
    EXPECT_EQ(b.mid(272, 11), QByteArray("\x0AIMOVEIS.DB"));
    EXPECT_EQ(b.mid(840), b.mid(840).left(4096).fill('\0') + b.mid(840 + 4096));

    const TCabecalhoBackup c = LeCabecalhoDoBackup(arq);
    ASSERT_EQ(c.Tipo, TipoDeBackup::Atual);
    EXPECT_EQ(c.NomeBanco, QStringLiteral("Imóveis"));
    EXPECT_EQ(c.Diretorio, dados);
    qint64 fim = TamanhoDoCabecalhoDoBackup;
    for (int i = 0; i < NumeroDeArquivosDoBackup; ++i) {
        SCOPED_TRACE(ExtensoesDoBackup[i].toStdString());
        const QByteArray original = arquivos.count("IMOVEIS" + ExtensoesDoBackup[i])
                                        ? arquivos["IMOVEIS" + ExtensoesDoBackup[i]]
                                        : QByteArray();
        // Missing files (.MB, .INI) are stored empty at the place where the backup ended.
        EXPECT_EQ(c.Posicoes[i], fim);
        EXPECT_EQ(c.Tamanhos[i], original.size());
        EXPECT_EQ(b.mid(c.Posicoes[i], c.Tamanhos[i]), original);
        fim += c.Tamanhos[i];
    }
}

TEST_F(BackupEmPasta, BackupERestauracaoDevolvemOsMesmosBytes) {
    for (bool compactar : {false, true}) {
        SCOPED_TRACE(compactar);
        const QString arq = fazBackup(compactar);
        const TCabecalhoBackup c = LeCabecalhoDoBackup(arq);
        EXPECT_EQ(c.Compactado, compactar);
        if (compactar) {
            EXPECT_LT(QFileInfo(arq).size(), 100000);
            QByteArray px;
            ASSERT_EQ(DescompactaBytes(le(arq).mid(c.Posicoes[2], c.Tamanhos[2]), px), ResultadoLzhuf::Ok);
            EXPECT_EQ(px, arquivos["IMOVEIS.PX"]);
        }
        const QString destino = outros + (compactar ? "c/" : "s/");
        TIniFile outroRegistro(destino + "BDADOS.INI");
        TRestauradorDeBackup r(outroRegistro, destino);
        ASSERT_EQ(r.RestauraBackupSelecionado(entrada(arq)), ResultadoRestauracao::Restaurado);
        auto restaurado = conteudo(destino);
        restaurado.erase("BDADOS.INI");
        EXPECT_EQ(restaurado, arquivos);
        TEstrutBancoDeDados e(outroRegistro, destino);
        EXPECT_EQ(e.ListaBancosDeDados(), QStringList{"Imóveis"});
        EXPECT_EQ(e.ArquivoDeDadosDoBanco("Imóveis"), QLatin1String("IMOVEIS.DB"));
        EXPECT_EQ(r.NomeRestaurado, QStringLiteral("Imóveis"));
    }
}

TEST_F(BackupEmPasta, CancelarNaoDeixaArquivoNenhum) {
    TGravadorDeBackup g(*estrutura);
    g.Progresso = [&](int p) {
        if (p > 20) g.Cancelado = true;
    };
    EXPECT_EQ(g.ExecutaBackup("Imóveis", copias, false), rbInterrompido);
    EXPECT_TRUE(QDir(copias).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(respostas.textos.last().startsWith("Cópia de segurança interrompida pelo operador."));
}

TEST_F(BackupEmPasta, BancoNaoRegistradoNaoGeraBackup) {
    TGravadorDeBackup g(*estrutura);
    EXPECT_EQ(g.ExecutaBackup("Não registrado", copias, false), rbComProblemas);
    EXPECT_TRUE(QDir(copias).entryList(QDir::Files).isEmpty());
}

// The names the suite itself gives (a rename keeps blanks, a clone writes its files in lower case) are longer
// than the older backups' 20 characters: all seven files go into the backup and come back from it.
TEST_F(BackupEmPasta, NomesLongosDaSuiteVoltamComOsSeteArquivos) {
    struct Caso {
        const char* banco;
        const char* base;
        bool minusculas;
    };
    for (const Caso& c : {Caso{"Lotes Zona Sul 2026", "Lotes Zona Sul 2026", false},
                          Caso{"Lotes Zona Sul Cópia", "Lotes_Zona_Sul_Copia", true}}) {
        for (bool compactar : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.base << (compactar ? " compactado" : ""));
            const QString pasta = raiz.path() + "/longos/";
            QDir(pasta).removeRecursively();
            QDir().mkpath(pasta);
            TIniFile reg(pasta + "BDADOS.INI");
            const QString base = QString::fromUtf8(c.base);
            RegistraNoRegistro(reg, QString::fromUtf8(c.banco), base + (c.minusculas ? ".db" : ".DB"));
            std::map<QString, QByteArray> sete = familiaDeTabela(300, true);
            sete[".TAB"] = arquivos["IMOVEIS.TAB"];
            sete[".INI"] = aleatorio(3000, 16);
            for (int i = 0; i < NumeroDeArquivosDoBackup; ++i) {
                const QString ext = c.minusculas ? ExtensoesDoBackup[i].toLower() : ExtensoesDoBackup[i];
                grava(pasta + base + ext, sete[ExtensoesDoBackup[i]]);
            }
            TEstrutBancoDeDados e(reg, pasta);
            TGravadorDeBackup g(e);
            ASSERT_EQ(g.ExecutaBackup(QString::fromUtf8(c.banco), copias, compactar), rbConcluido)
                << respostas.textos.value(respostas.textos.size() - 1).toStdString();
            const TCabecalhoBackup lido = LeCabecalhoDoBackup(g.ArquivoDeBackup());
            EXPECT_EQ(TrocaExtensao(lido.ArquivoDados, QString()), base);
            for (int i = 0; i < NumeroDeArquivosDoBackup; ++i) EXPECT_GT(lido.Tamanhos[i], 0) << i;

            const QString destino = raiz.path() + "/restaurados/";
            QDir(destino).removeRecursively();
            TIniFile outro(destino + "BDADOS.INI");
            TRestauradorDeBackup r(outro, destino);
            ASSERT_EQ(r.RestauraBackupSelecionado({g.ArquivoDeBackup(), lido}), ResultadoRestauracao::Restaurado);
            auto restaurados = conteudo(destino);
            restaurados.erase("BDADOS.INI");
            ASSERT_EQ(restaurados.size(), size_t(NumeroDeArquivosDoBackup));
            for (const auto& [nome, bytes] : restaurados) {
                const QString ext = "." + QFileInfo(nome).suffix().toUpper();
                EXPECT_EQ(QFileInfo(nome).completeBaseName(), base);
                EXPECT_EQ(bytes, sete[ext]) << nome.toStdString();
            }
            TEstrutBancoDeDados restaurado(outro, destino);
            EXPECT_TRUE(restaurado.LeCabecalhoDoBanco(QString::fromUtf8(c.banco)));
            QDir(copias).removeRecursively();
            QDir().mkpath(copias);
        }
    }
}

// A name the header cannot give back whole (beyond its 255 characters) would restore under another name: no
// backup is made.
TEST_F(BackupEmPasta, NomeQueNaoCabeNoCabecalhoNaoGeraBackup) {
    const QString longo = QString(300, QLatin1Char('x'));
    RegistraNoRegistro(*registro, longo, "IMOVEIS.DB");
    TGravadorDeBackup g(*estrutura);
    EXPECT_EQ(g.ExecutaBackup(longo, copias, true), rbComProblemas);
    EXPECT_TRUE(respostas.textos.last().contains("não cabe no cabeçalho")) << respostas.textos.last().toStdString();
    EXPECT_TRUE(QDir(copias).entryList(QDir::Files).isEmpty());
}

// An older backup made by hand from the documented layout.
QByteArray backupAntigo(const char* assinatura, const std::map<QString, QByteArray>& arquivos) {
    QByteArray b(TamanhoDoCabecalhoAntigo, '\0');
    b[0] = 4;
    memcpy(b.data() + 1, assinatura, 4);
    const double data = 45000.5;
    memcpy(b.data() + 5, &data, 8);
    b[13] = 5;
    memcpy(b.data() + 14, "Velho", 5);
    b[54] = 10;
    memcpy(b.data() + 55, "IMOVEIS.DB", 10);
    b[75] = 3;
    memcpy(b.data() + 76, "C:\\", 3);
    QByteArray corpo;
    for (int i = 0; i < NumeroDeArquivosDoBackup; ++i) {
        const auto it = arquivos.find("IMOVEIS" + ExtensoesDoBackup[i]);
        const QByteArray f = it == arquivos.end() ? QByteArray() : it->second;
        qToLittleEndian<int32_t>(static_cast<int32_t>(f.size()), b.data() + 156 + 4 * i);
        corpo += f;
    }
    return b + corpo;
}

TEST_F(BackupEmPasta, ListaTiposAntigosESaltaOQueNaoEhBackup) {
    const QString atual = fazBackup(true);
    grava(copias + "velho.bak", CompactaBytes(backupAntigo("QLM2", arquivos)));
    grava(copias + "nada.bck", "isto nao e backup de nada");
    grava(copias + "curto.bak", QByteArray("\x04QLM3", 5));
    const auto lista = ListaDeBackups(copias);
    ASSERT_EQ(lista.size(), 2);
    EXPECT_EQ(lista[0].Arquivo, copias + "velho.bak");
    EXPECT_EQ(lista[0].Cabecalho.Tipo, TipoDeBackup::QLM2);
    EXPECT_TRUE(lista[0].Cabecalho.Compactado);
    EXPECT_EQ(lista[0].Cabecalho.NomeBanco, QLatin1String("Velho"));
    EXPECT_EQ(lista[1].Arquivo, atual);

    for (const char* tipo : {"QLMI", "QLM2"}) {
        for (bool compactado : {false, true}) {
            SCOPED_TRACE(std::string(tipo) + (compactado ? " compactado" : ""));
            const QByteArray antigo = backupAntigo(tipo, arquivos);
            grava(copias + "antigo.bak", compactado ? CompactaBytes(antigo) : antigo);
            const auto e = entrada(copias + "antigo.bak");
            ASSERT_EQ(e.Cabecalho.Tipo, tipo[3] == 'I' ? TipoDeBackup::QLMI : TipoDeBackup::QLM2);
            EXPECT_EQ(e.Cabecalho.Compactado, compactado);
            const QString destino = outros + tipo + (compactado ? "c/" : "s/");
            TIniFile reg(destino + "BDADOS.INI");
            TRestauradorDeBackup r(reg, destino);
            ASSERT_EQ(r.RestauraBackupSelecionado(e), ResultadoRestauracao::Restaurado);
            auto restaurado = conteudo(destino);
            restaurado.erase("BDADOS.INI");
            EXPECT_EQ(restaurado, arquivos);
            EXPECT_EQ(QDir(copias).entryList({"*.tmp"}), QStringList{});
        }
    }
}

TEST_F(BackupEmPasta, RestauracaoSobreBancoRegistradoSeparaOsAnteriores) {
    const QString arq = fazBackup(false);
    const QDateTime momento(QDate(2025, 1, 2), QTime(3, 4, 5, 6));
    // The database changed since: a memo file now exists, the table is different.
    grava(dados + "IMOVEIS.MB", "memos");
    grava(dados + "IMOVEIS.DB", "tabela nova");
    const auto antes = conteudo(dados);

    respostas.resposta = mrNo;
    TRestauradorDeBackup r(*registro, dados);
    respostas.acompanha(r);
    EXPECT_EQ(r.RestauraBackupSelecionado(entrada(arq), momento), ResultadoRestauracao::Recusado);
    EXPECT_EQ(conteudo(dados), antes);
    EXPECT_TRUE(respostas.textos.last().contains("Já existe um banco de dados de nome Imóveis registrado no KRQ."));
    // Asked before anything is restored: the dialog is still checking.
    EXPECT_EQ(respostas.statusNasMensagens.last(), QStringLiteral("Verificando..."));
    EXPECT_EQ(respostas.progressoNasMensagens.last(), 0);

    respostas.resposta = mrYes;
    ASSERT_EQ(r.RestauraBackupSelecionado(entrada(arq), momento), ResultadoRestauracao::Restaurado);
    const QString sufixo = SufixoDaCopiaAnterior(momento);
    EXPECT_TRUE(sufixo.startsWith(QStringLiteral(" Cópia(2-")));
    EXPECT_TRUE(sufixo.endsWith(QStringLiteral("-2025~3_4_5,6)")));
    const auto depois = conteudo(dados);
    EXPECT_EQ(depois.at("IMOVEIS" + sufixo + ".DB"), QByteArray("tabela nova"));
    EXPECT_EQ(depois.at("IMOVEIS" + sufixo + ".MB"), QByteArray("memos"));
    EXPECT_EQ(depois.count("IMOVEIS.MB"), 0u); // the backup had none
    EXPECT_EQ(depois.at("IMOVEIS.DB"), arquivos["IMOVEIS.DB"]);
}

TEST_F(BackupEmPasta, FalhaAoGravarDevolveExatamenteOQueHavia) {
    const QString arq = fazBackup(true);
    grava(dados + "IMOVEIS.DB", "tabela nova");
    QFile::remove(dados + "IMOVEIS.XG0");
    const auto antes = conteudo(dados);
    TRestauradorDeBackup r(*registro, dados);
    int gravados = 0;
    r.GravaArquivo = [&](const QString& caminho, const QByteArray& bytes) {
        if (++gravados == 4) return false;
        QFile f(caminho);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    EXPECT_EQ(r.RestauraBackupSelecionado(entrada(arq)), ResultadoRestauracao::Desfeito);
    EXPECT_EQ(conteudo(dados), antes);
    EXPECT_TRUE(r.NomeRestaurado.isEmpty());
    EXPECT_TRUE(respostas.textos.last().endsWith("não foram alterados."));
}

TEST_F(BackupEmPasta, TabelaEmUsoNaoEhSubstituida) {
    const QString arq = fazBackup(false);
    const QDateTime momento(QDate(2025, 1, 2), QTime(3, 4, 5, 6));
    grava(dados + "IMOVEIS" + SufixoDaCopiaAnterior(momento) + ".PX", "ocupa o nome");
    const auto antes = conteudo(dados);
    TRestauradorDeBackup r(*registro, dados);
    EXPECT_EQ(r.RestauraBackupSelecionado(entrada(arq), momento), ResultadoRestauracao::NaoSeparado);
    EXPECT_EQ(conteudo(dados), antes);
    EXPECT_TRUE(respostas.textos.last().startsWith("Ocorreu um erro durante a restauração"));
}

// A table another program has open (as the processor holds the database it shows) is never written over, even
// though its files could be renamed under that program: the restore is refused before anything is set aside, and
// the records that program writes stay the table's. Let go, the same backup goes through.
TEST_F(BackupEmPasta, BancoAbertoEmOutroProgramaNaoEhRestaurado) {
    const QString arq = fazBackup(false);
    TTabelaParadox aberta;
    QString erro;
    ASSERT_TRUE(aberta.Abre(dados + "IMOVEIS.DB", TModoDeAbertura::Exclusivo, &erro, &IndiceDaSelecao))
        << erro.toStdString();
    ASSERT_TRUE(aberta.Insere({QVariant(), true, QStringLiteral("Rua do outro programa"), 7.5}, &erro));
    ASSERT_TRUE(aberta.Grava(&erro)) << erro.toStdString();
    const auto antes = conteudo(dados);

    respostas.resposta = mrYes;
    TRestauradorDeBackup r(*registro, dados);
    EXPECT_EQ(r.RestauraBackupSelecionado(entrada(arq)), ResultadoRestauracao::NaoSeparado);
    EXPECT_EQ(conteudo(dados), antes);
    EXPECT_TRUE(
        respostas.textos.last().startsWith("Ocorreu um erro durante a restauração da cópia de segurança de [Imóveis]"))
        << respostas.textos.last().toStdString();
    EXPECT_TRUE(r.NomeRestaurado.isEmpty());
    ASSERT_TRUE(aberta.Altera(0, {aberta.Registro(0)[0], false, QStringLiteral("Rua alterada"), 1.0}, &erro));
    ASSERT_TRUE(aberta.Grava(&erro)) << erro.toStdString();
    EXPECT_EQ(aberta.NumeroDeRegistros(), 2501);

    aberta.Fecha();
    EXPECT_EQ(r.RestauraBackupSelecionado(entrada(arq)), ResultadoRestauracao::Restaurado);
    EXPECT_EQ(le(dados + "IMOVEIS.DB"), arquivos["IMOVEIS.DB"]);
}

// A backup whose table no longer reads (damaged on the disk it was copied from) is refused once its files were
// written and read back, plain or compressed: over a registered database the previous files come back and the
// user is told that the backup is damaged; as a new database nothing is left and nothing is registered.
TEST_F(BackupEmPasta, TabelaIlegivelNaoEhRestaurada) {
    QByteArray danificada = arquivos["IMOVEIS.DB"];
    for (int i = 4; i < 12; ++i) danificada[i] = static_cast<char>(danificada[i] ^ 0x5A);
    for (bool compactar : {false, true}) {
        SCOPED_TRACE(compactar ? "compactado" : "simples");
        grava(dados + "IMOVEIS.DB", danificada);
        const QString arq = fazBackup(compactar);
        grava(dados + "IMOVEIS.DB", arquivos["IMOVEIS.DB"]);
        {
            SCOPED_TRACE("sobre o banco registrado");
            const QString aviso = restauraDesfeito(arq);
            EXPECT_TRUE(aviso.startsWith("A cópia de segurança do banco de dados [Imóveis] está danificada"))
                << aviso.toStdString();
        }
        {
            SCOPED_TRACE("como banco novo");
            const QString destino = outros + (compactar ? "c/" : "s/");
            TIniFile outroRegistro(destino + "BDADOS.INI");
            TRestauradorDeBackup r(outroRegistro, destino);
            const int mensagens = respostas.textos.size();
            EXPECT_EQ(r.RestauraBackupSelecionado(entrada(arq)), ResultadoRestauracao::FalhouSemSeparar);
            EXPECT_TRUE(r.Falha.startsWith("A cópia de segurança está danificada")) << r.Falha.toStdString();
            EXPECT_EQ(respostas.textos.size(), mensagens) << "no success is announced";
            EXPECT_EQ(QDir(destino).entryList(QDir::Files), QStringList{});
            EXPECT_EQ(TEstrutBancoDeDados(outroRegistro, destino).ListaBancosDeDados(), QStringList{});
        }
        QDir(copias).removeRecursively();
        QDir().mkpath(copias);
    }
}

// A backup whose memo part was damaged (4 KB zeroed in a plain backup, a compressed stream whose length reads
// FFFFFFFF) is read back, memos included, before the restore reports. Over the registered database the files it
// would replace stay as they were, and the user is told what the backup lost; as a new database what the backup still
// holds is restored, every record with it, and the memos it lost are counted. Never "com sucesso".
TEST_F(BackupEmPasta, MemorandosDanificadosNaoSaoRestauradosEmSilencio) {
    constexpr int Registros = 30;
    for (const auto& [ext, b] : familiaDeTabela(Registros, true)) {
        arquivos["IMOVEIS" + ext] = b;
        grava(dados + "IMOVEIS" + ext, b);
    }
    const struct {
        const char* nome;
        bool compactar;
        std::function<void(QByteArray&, const TCabecalhoBackup&)> estraga;
    } casos[] = {
        {"4 KB zerados no .MB de um backup simples", false,
         [](QByteArray& b, const TCabecalhoBackup& c) { b.replace(c.Posicoes[1] + 4096, 4096, QByteArray(4096, 0)); }},
        {"stream do .MB com o tamanho FFFFFFFF", true,
         [](QByteArray& b, const TCabecalhoBackup& c) { b.replace(c.Posicoes[1], 4, QByteArray(4, '\xFF')); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString arq = fazBackup(c.compactar);
        QByteArray b = le(arq);
        c.estraga(b, LeCabecalhoDoBackup(arq));
        grava(arq, b);
        {
            SCOPED_TRACE("sobre o banco registrado");
            const QString aviso = restauraDesfeito(arq);
            EXPECT_TRUE(aviso.contains("memorandos não puderam ser lidos")) << aviso.toStdString();
        }
        {
            SCOPED_TRACE("como banco novo");
            const QString destino = outros + (c.compactar ? "c/" : "s/");
            TIniFile outroRegistro(destino + "BDADOS.INI");
            TRestauradorDeBackup r(outroRegistro, destino);
            ASSERT_EQ(r.RestauraBackupSelecionado(entrada(arq)), ResultadoRestauracao::Restaurado);
            const QString aviso = respostas.textos.last();
            EXPECT_TRUE(aviso.contains("está danificada e foi restaurada incompleta")) << aviso.toStdString();
            EXPECT_FALSE(aviso.contains("sucesso"));
            EXPECT_EQ(TEstrutBancoDeDados(outroRegistro, destino).ListaBancosDeDados(), QStringList{"Imóveis"});
            // Every record came back; the memos that came back empty are the ones the restore counted.
            TTabelaParadox t;
            QString erro;
            ASSERT_TRUE(t.Abre(destino + "IMOVEIS.DB", TModoDeAbertura::Compartilhado, &erro)) << erro.toStdString();
            ASSERT_EQ(t.NumeroDeRegistros(), Registros);
            int vazios = 0;
            for (int i = 0; i < Registros; ++i) vazios += t.Registro(i)[4].toString().isEmpty() ? 1 : 0;
            EXPECT_GT(vazios, 0);
            ASSERT_FALSE(r.Perdas.isEmpty());
            EXPECT_TRUE(r.Perdas.last().startsWith(QStringLiteral("%1 memorandos não puderam ser lidos").arg(vazios)))
                << r.Perdas.join('|').toStdString();
            EXPECT_EQ(r.Perdas.size(), c.compactar ? 2 : 1) << "a damaged part is named as well";
        }
        QDir(copias).removeRecursively();
        QDir().mkpath(copias);
    }
}

// A backup whose stored table lost records to damage: the table reader leaves out a record whose bytes were zeroed,
// tells a number the table cannot have given, and finds a memo no record points to once a record's memo pointer was
// moved onto another record's memo. Each is a loss the restore counts before it reports: over the registered
// database the files it would replace stay, as a new database what the backup holds is restored with the loss said.
TEST_F(BackupEmPasta, RegistrosDanificadosNaoSaoRestauradosEmSilencio) {
    constexpr int Registros = 30;
    std::map<QString, QByteArray> comMemo;
    for (const auto& [ext, b] : familiaDeTabela(Registros, true)) comMemo["IMOVEIS" + ext] = b;
    const QByteArray db = comMemo["IMOVEIS.DB"];
    const int tamanhoDoRegistro = qFromLittleEndian<uint16_t>(db.constData());
    // Records of the first data block, which holds more than three of them.
    const auto registro = [&](int r) {
        return qFromLittleEndian<uint16_t>(db.constData() + 2) + 6 + r * tamanhoDoRegistro;
    };
    // The memo field ends the record: its last 10 bytes are where its memo lies, its length and its version.
    const auto ponteiroDoMemo = [&](int r) { return registro(r) + tamanhoDoRegistro - 10; };
    const struct {
        const char* nome;
        std::function<void(QByteArray&, qsizetype)> estraga; // the stored table's bytes, from where they start
        const char* perda;
    } casos[] = {
        {"um registro zerado",
         [&](QByteArray& b, qsizetype i) {
             b.replace(i + registro(2), tamanhoDoRegistro, QByteArray(tamanhoDoRegistro, 0));
         },
         "1 registro não pôde ser lido (todos os seus bytes estavam zerados)"},
        {"o número de um registro zerado",
         [&](QByteArray& b, qsizetype i) { b.replace(i + registro(2), 4, QByteArray(4, 0)); },
         "1 registro tem o número danificado"},
        {"o memorando de um registro apontando o de outro",
         [&](QByteArray& b, qsizetype i) { b.replace(i + ponteiroDoMemo(2), 10, db.mid(ponteiroDoMemo(3), 10)); },
         "1 memorando da cópia não pertence a nenhum registro"},
    };
    for (const auto& c : casos)
        for (bool compactar : {false, true}) {
            SCOPED_TRACE(std::string(c.nome) + (compactar ? ", compactado" : ", simples"));
            for (const auto& [n, b] : comMemo) grava(dados + n, b);
            // A compressed backup stores the table as a stream: the table is damaged before it is copied.
            if (compactar) {
                QByteArray estragada = db;
                c.estraga(estragada, 0);
                grava(dados + "IMOVEIS.DB", estragada);
            }
            const QString arq = fazBackup(compactar);
            if (!compactar) {
                QByteArray b = le(arq);
                c.estraga(b, LeCabecalhoDoBackup(arq).Posicoes[0]);
                grava(arq, b);
            }
            grava(dados + "IMOVEIS.DB", db);
            {
                SCOPED_TRACE("sobre o banco registrado");
                const QString aviso = restauraDesfeito(arq);
                EXPECT_TRUE(aviso.contains(QString::fromUtf8(c.perda))) << aviso.toStdString();
            }
            {
                SCOPED_TRACE("como banco novo");
                const QString destino = outros + (compactar ? "c/" : "s/");
                QDir(destino).removeRecursively();
                TIniFile outroRegistro(destino + "BDADOS.INI");
                TRestauradorDeBackup r(outroRegistro, destino);
                ASSERT_EQ(r.RestauraBackupSelecionado(entrada(arq)), ResultadoRestauracao::Restaurado);
                const QString aviso = respostas.textos.last();
                EXPECT_TRUE(aviso.contains("está danificada e foi restaurada incompleta")) << aviso.toStdString();
                EXPECT_TRUE(aviso.contains(QString::fromUtf8(c.perda))) << aviso.toStdString();
                EXPECT_FALSE(aviso.contains("sucesso"));
                // What the probe says, one line each.
                EXPECT_EQ(r.Perdas.filter(QString::fromUtf8(c.perda)).size(), 1) << r.Perdas.join('|').toStdString();
            }
            QDir(copias).removeRecursively();
            QDir().mkpath(copias);
        }
}

// The stored files lie back to back from the header to the end of the backup: a position or size that breaks the run
// would take other files' bytes for a file (the primary index is never read back to find out). Refused before the
// data folder is touched.
TEST_F(BackupEmPasta, ArquivosQueNaoSeEncontramSaoRecusados) {
    const QString arq = fazBackup(false);
    const QByteArray bom = le(arq);
    const TCabecalhoBackup c = LeCabecalhoDoBackup(arq);
    const auto comInt = [&](int ofs, int32_t v) {
        QByteArray b = bom;
        qToLittleEndian<int32_t>(v, b.data() + ofs);
        return b;
    };
    const struct {
        const char* nome;
        QByteArray bytes;
    } casos[] = {
        {"índice primário um byte adiante", comInt(784 + 4 * 2, c.Posicoes[2] + 1)},
        {"estrutura um byte mais curta", comInt(812 + 4 * 5, c.Tamanhos[5] - 1)},
        {"bytes depois do último arquivo", bom + "mais"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        grava(copias + "ruim.bak", caso.bytes);
        const auto antes = conteudo(dados);
        respostas.resposta = mrYes;
        TRestauradorDeBackup r(*registro, dados);
        EXPECT_EQ(r.RestauraBackupSelecionado(entrada(copias + "ruim.bak")), ResultadoRestauracao::FalhouSemSeparar);
        EXPECT_EQ(conteudo(dados), antes);
    }
}

TEST_F(BackupEmPasta, BackupDanificadoEhRecusadoSemTocarNosDados) {
    const QString arq = fazBackup(true);
    const QByteArray bom = le(arq);
    auto recusa = [&](const QByteArray& ruim, const char* caso) {
        SCOPED_TRACE(caso);
        grava(copias + "ruim.bck", ruim);
        const auto antes = conteudo(dados);
        TRestauradorDeBackup r(*registro, dados);
        const auto e = entrada(copias + "ruim.bck");
        if (e.Cabecalho.Tipo == TipoDeBackup::Nenhum) return;
        if (r.RestauraBackupSelecionado(e) != ResultadoRestauracao::Restaurado) {
            EXPECT_EQ(conteudo(dados), antes);
        }
    };
    auto comInt = [&](int ofs, int32_t v) {
        QByteArray b = bom;
        qToLittleEndian<int32_t>(v, b.data() + ofs);
        return b;
    };
    struct {
        QByteArray bytes;
        const char* caso;
    } casos[] = {
        {comInt(784, 0), "posição dentro do cabeçalho"},
        {comInt(812, 1 << 30), "tamanho além do arquivo"},
        {comInt(812, -5), "tamanho negativo"},
        {bom.left(bom.size() - 10), "cortado no fim"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        grava(copias + "ruim.bck", c.bytes);
        const auto antes = conteudo(dados);
        TRestauradorDeBackup r(*registro, dados);
        EXPECT_EQ(r.RestauraBackupSelecionado(entrada(copias + "ruim.bck")), ResultadoRestauracao::FalhouSemSeparar);
        EXPECT_EQ(conteudo(dados), antes);
    }
    for (const char* nome : {"../FORA.DB", "sub/X.DB", "X.TAB"}) {
        SCOPED_TRACE(nome);
        auto e = entrada(arq);
        e.Cabecalho.ArquivoDados = QString::fromLatin1(nome);
        TRestauradorDeBackup r(*registro, dados);
        EXPECT_EQ(r.RestauraBackupSelecionado(e), ResultadoRestauracao::FalhouSemSeparar);
        EXPECT_FALSE(QFile::exists(raiz.path() + "/FORA.DB"));
    }
    // A cut at every stride and bytes flipped across the header and the streams: never a crash.
    for (int corte = 0; corte < bom.size(); corte += 4999) recusa(bom.left(corte), "corte");
    std::mt19937 g(7);
    for (int i = 0; i < 60; ++i) {
        QByteArray b = bom;
        const int ofs = static_cast<int>(g() % (i < 30 ? 900 : b.size()));
        b[ofs] = static_cast<char>(b[ofs] ^ (1 << (g() % 8)));
        recusa(b, "troca");
    }
    EXPECT_EQ(QDir(dados).entryList({"*.tmp", "*.parcial"}), QStringList{});
}

} // namespace

// A restore over a registered database writes over that database's own files, whatever data file the backup
// names, and never binds its entry to other files; a backup whose data file belongs to another registered
// database is refused before anything is written.
TEST_F(BackupEmPasta, RestauracaoNuncaReligaUmBancoRegistrado) {
    const QString arq = fazBackup(false);
    // Since the backup the database's files took another name.
    for (const auto& [n, b] : arquivos) QFile::rename(dados + n, dados + QString(n).replace("IMOVEIS", "LOTES"));
    registro->WriteString("Imóveis", ChaveArquivoDeDados, "LOTES.DB");
    grava(dados + "LOTES.DB", "registros de hoje");

    respostas.resposta = mrYes;
    TRestauradorDeBackup r(*registro, dados);
    ASSERT_EQ(r.RestauraBackupSelecionado(entrada(arq)), ResultadoRestauracao::Restaurado);
    EXPECT_EQ(registro->ReadString("Imóveis", ChaveArquivoDeDados, ""), QStringLiteral("LOTES.DB"));
    EXPECT_EQ(le(dados + "LOTES.DB"), arquivos["IMOVEIS.DB"]);
    EXPECT_FALSE(QFile::exists(dados + "IMOVEIS.DB"));
    EXPECT_EQ(estrutura->ListaBancosDeDados(), QStringList{"Imóveis"});

    // The backup's data file now names another database: refused, the folder as it was.
    RegistraNoRegistro(*registro, "Outro", "IMOVEIS.DB");
    registro->DeleteKey(SecaoNomesDosBancos, "Imóveis");
    registro->EraseSection("Imóveis");
    grava(dados + "IMOVEIS.DB", "dados do outro");
    const auto antes = conteudo(dados);
    EXPECT_EQ(r.RestauraBackupSelecionado(entrada(arq)), ResultadoRestauracao::FalhouSemSeparar);
    EXPECT_EQ(conteudo(dados), antes);
    EXPECT_EQ(registro->ReadString("Outro", ChaveArquivoDeDados, ""), QStringLiteral("IMOVEIS.DB"));
    EXPECT_FALSE(registro->ValueExists(SecaoNomesDosBancos, "Imóveis"));
}

// Damaged files through the restore, the update extraction and the sheet reader, a few thousand of each: counts how
// each case ended, and every case that reported success (or a status 0 without a warning) while what it gave lost,
// cut or made up data. Such a case is printed with its number and the damage done, and the run ends with status 1.
//
// Not run by ctest (it takes minutes): build the target and run it.
//   build/tests/tools/arquivos_danificados [CASOS_POR_ARQUIVO] [SEMENTE]
//
// What counts as data lost in silence: a success whose result differs from the original in its shape (a record,
// a memo, a file, a report, a block or the search missing, shorter or added). A success whose result differs only
// in the value of bytes that kept their place is counted apart: no format here holds a checksum of those bytes
// (cell values, stored entry data, memo text), so no reader can tell them from the original.
#include "base/core/GravadorMensagens.h"
#include "database_model/core/ArquivoDeBackup.h"
#include "database_model/core/RestauraBackup.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/T_DBF.h"
#include "platform/ini/TIniFile.h"
#include "platform/tabelas/TabelaParadox.h"
#include "spreadsheet/core/Qv_Variaveis.h"
#include "spreadsheet/core/TArquivoOrvan.h"
#include "updates/core/QVI_UpdateFileControl.h"
#include "updates/tests/PacoteDeTeste.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <random>

namespace {

using Gerador = std::mt19937;

QByteArray le(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool grava(const QString& caminho, const QByteArray& b) {
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(b) == b.size();
}

// Every file below a folder, relative to it, with its bytes.
std::map<QString, QByteArray> arvore(const QString& pasta) {
    std::map<QString, QByteArray> m;
    QDirIterator it(pasta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        m[QDir(pasta).relativeFilePath(f)] = le(f);
    }
    return m;
}

qsizetype sorteia(Gerador& g, qsizetype limite) { return limite <= 0 ? 0 : qsizetype(g() % quint64(limite)); }

// One damage done to a file: what it did, for the report of a case.
struct Dano {
    QString descricao;
    QByteArray bytes;
};

// The kinds of damage a file meets: a run of 4 KB zeroed (a bad sector), bytes flipped, the file cut, bytes added or
// lost (a copy that slipped), and, where the format's own fields lie, an integer overwritten.
Dano danifica(const QByteArray& original, Gerador& g, const QList<qsizetype>& campos) {
    QByteArray b = original;
    const qsizetype n = b.size();
    switch (g() % 7) {
    case 0: {
        const qsizetype p = sorteia(g, n);
        b.replace(p, qMin<qsizetype>(4096, n - p), QByteArray(qMin<qsizetype>(4096, n - p), '\0'));
        return {QStringLiteral("4 KB zerados em %1").arg(p), b};
    }
    case 1: {
        const int quantos = 1 + int(g() % 8);
        QStringList onde;
        for (int k = 0; k < quantos; ++k) {
            const qsizetype p = sorteia(g, n);
            b[p] = char(uint8_t(b[p]) ^ uint8_t(1 + g() % 255));
            onde << QString::number(p);
        }
        return {QStringLiteral("bytes trocados em ") + onde.join(','), b};
    }
    case 2: {
        const qsizetype p = sorteia(g, n);
        return {QStringLiteral("cortado em %1").arg(p), b.left(p)};
    }
    case 3: {
        const qsizetype p = sorteia(g, n + 1);
        const int quantos = 1 + int(g() % 64);
        QByteArray x(quantos, '\0');
        for (auto& c : x) c = char(g());
        return {QStringLiteral("%1 bytes inseridos em %2").arg(quantos).arg(p), b.insert(p, x)};
    }
    case 4: {
        const qsizetype p = sorteia(g, n);
        const int quantos = 1 + int(g() % 64);
        return {QStringLiteral("%1 bytes apagados em %2").arg(quantos).arg(p), b.remove(p, quantos)};
    }
    case 5: {
        const qsizetype p = sorteia(g, n);
        return {QStringLiteral("um byte apagado em %1").arg(p), b.remove(p, 1)};
    }
    default: {
        if (campos.isEmpty()) return {QStringLiteral("nada"), b};
        const qsizetype p = campos[sorteia(g, campos.size())];
        if (p + 4 > n) return {QStringLiteral("nada"), b};
        const int32_t valores[] = {0, -1, 1, int32_t(g()), int32_t(n), int32_t(n + 1), int32_t(p)};
        const int32_t v = valores[g() % 7];
        for (int k = 0; k < 4; ++k) b[p + k] = char(uint32_t(v) >> (8 * k));
        return {QStringLiteral("inteiro em %1 trocado por %2").arg(p).arg(v), b};
    }
    }
}

// How the cases of one kind of file ended.
struct Contagem {
    explicit Contagem(const QString& n) : nome(n) {}
    QString nome;
    int casos = 0;
    int recusados = 0;           // refused, the existing files as they were
    int avisados = 0;            // went through and said what was lost
    int inteiros = 0;            // success, the result the original
    int alterados = 0;           // success, bytes changed in their place (no checksum can tell)
    int perdasSilenciosas = 0;   // success (or status 0 without a warning) with data lost, cut or made up
    int existentesAlterados = 0; // refused, but the files it was to replace changed
    QStringList exemplos;

    // A case to look at: said in the report, and its damaged file kept where ORVAN_DANOS_GUARDA names a folder.
    void falha(int caso, const QString& dano, const QString& o_que, const QByteArray& arquivo = {}) {
        if (exemplos.size() < 20) exemplos << QStringLiteral("  caso %1 (%2): %3").arg(caso).arg(dano, o_que);
        const QString guarda = qEnvironmentVariable("ORVAN_DANOS_GUARDA");
        if (!guarda.isEmpty() && !arquivo.isEmpty()) {
            QDir().mkpath(guarda);
            grava(guarda + QStringLiteral("/%1-%2").arg(nome.section(QLatin1Char(' '), 0, 0)).arg(caso), arquivo);
        }
    }
    // A success judged against the original: "" whole, "alterado" changed in place only, else what was lost.
    void julgaSucesso(int caso, const Dano& d, const QString& julgamento) {
        if (julgamento.isEmpty()) {
            ++inteiros;
        } else if (julgamento == QLatin1String("alterado")) {
            ++alterados;
        } else {
            ++perdasSilenciosas;
            falha(caso, d.descricao, julgamento, d.bytes);
        }
    }
    void imprime(qint64 ms) const {
        std::printf("%s: %d casos em %.1f s: %d recusados, %d avisados, %d inteiros, %d alterados sem meio de saber, "
                    "%d com perda silenciosa, %d recusados que mudaram os arquivos existentes\n",
                    qPrintable(nome), casos, double(ms) / 1000.0, recusados, avisados, inteiros, alterados,
                    perdasSilenciosas, existentesAlterados);
        for (const QString& e : exemplos) std::printf("%s\n", qPrintable(e));
    }
};

// ---------------------------------------------------------------------------------------------------------------
// Backups and the restore

const QByteArray Estrutura = "BANCO_DE_DADOS \xab"
                             "Casas\xbb\r\nCAMPO  TEXTO\r\n COMENTARIO  \xab\xbb\r\n DIMENS\xd5"
                             "ES:    10    20  300   40\r\n TITULO  \xab"
                             "Nome\xbb\r\n ENT.DADOS\r\n  NOME_no_DBF  ALFA0000\r\nFIM_CAMPO  TEXTO\r\n"
                             "FIM_B._DADOS\r\n\r\n";

struct BancoOriginal {
    std::map<QString, QByteArray> arquivos; // by extension
    std::vector<TRegistroParadox> registros;
    QByteArray simples, compactado;
};

// Sixteen records with a text, a real and a memo of 0 to 9,000 characters, the structure and the view settings.
BancoOriginal criaBanco(const QString& raiz) {
    BancoOriginal b;
    const QString pasta = raiz + "/origem/";
    QDir().mkpath(pasta);
    TIniFile registro(pasta + "BDADOS.INI");
    RegistraNoRegistro(registro, "Casas", "CASAS.DB");
    const std::vector<TCampoParadox> campos = {{ColunaRegNum, TTipoCampoParadox::AutoIncremento, 0},
                                               {ColunaSelecionado, TTipoCampoParadox::Logico, 0},
                                               {"ALFA0000", TTipoCampoParadox::Alfa, 40},
                                               {"REAL0001", TTipoCampoParadox::Numero, 0},
                                               {"MEMO0002", TTipoCampoParadox::Memo, 10}};
    QString erro;
    TTabelaParadox::Cria(pasta + "CASAS.DB", campos, 1, &erro, &IndiceDaSelecao);
    {
        TTabelaParadox t;
        t.Abre(pasta + "CASAS.DB", TModoDeAbertura::Exclusivo, &erro, &IndiceDaSelecao);
        for (int i = 0; i < 16; ++i) {
            const int n = (i * 600) % 9001;
            t.Insere({QVariant(), true, QStringLiteral("Casa %1").arg(i), i + 0.5,
                      n == 0 ? QVariant() : QVariant(QString(n, QChar('a' + i)))},
                     &erro);
        }
        t.Grava(&erro);
    }
    grava(pasta + "CASAS.TAB", Estrutura);
    grava(pasta + "CASAS.INI", "[Grade]\r\nLargura=10\r\n");
    for (const QString& ext : ExtensoesDoBackup)
        if (QFile::exists(pasta + "CASAS" + ext)) b.arquivos[ext] = le(pasta + "CASAS" + ext);
    TTabelaParadox t;
    t.Abre(pasta + "CASAS.DB", TModoDeAbertura::Compartilhado, &erro);
    for (int i = 0; i < t.NumeroDeRegistros(); ++i) b.registros.push_back(t.Registro(i));
    TEstrutBancoDeDados estrutura(registro, pasta);
    for (bool compactar : {false, true}) {
        TGravadorDeBackup g(estrutura);
        if (g.ExecutaBackup("Casas", raiz, compactar) != rbConcluido) {
            std::fprintf(stderr, "backup não gravado: %s\n", qPrintable(g.Erro));
            std::exit(2);
        }
        (compactar ? b.compactado : b.simples) = le(g.ArquivoDeBackup());
        QFile::remove(g.ArquivoDeBackup());
    }
    return b;
}

// The restored files against the original: "" when whole, "alterado" when only bytes in place changed, else what
// was lost.
QString confereRestaurado(const QString& pasta, const BancoOriginal& b) {
    bool alterado = false;
    for (const auto& [ext, bytes] : b.arquivos) {
        const QString caminho = pasta + "CASAS" + ext;
        if (!QFile::exists(caminho)) return QStringLiteral("falta ") + ext;
        const QByteArray r = le(caminho);
        if (r.size() != bytes.size())
            return QStringLiteral("%1 com %2 bytes em vez de %3").arg(ext).arg(r.size()).arg(bytes.size());
        alterado = alterado || r != bytes;
    }
    TTabelaParadox t;
    QString erro;
    if (!t.Abre(pasta + "CASAS.DB", TModoDeAbertura::Compartilhado, &erro)) return QStringLiteral("tabela ilegível");
    if (!t.MemosPerdidos().empty()) return QStringLiteral("%1 memorandos perdidos").arg(t.MemosPerdidos().size());
    if (t.NumeroDeRegistros() != int(b.registros.size()))
        return QStringLiteral("%1 registros em vez de %2").arg(t.NumeroDeRegistros()).arg(b.registros.size());
    for (int i = 0; i < t.NumeroDeRegistros(); ++i) {
        const TRegistroParadox& r = t.Registro(i);
        const TRegistroParadox& o = b.registros[size_t(i)];
        if (r.size() != o.size()) return QStringLiteral("campos diferentes");
        const QString memo = r[4].toString(), memoOriginal = o[4].toString();
        if (memo.size() != memoOriginal.size())
            return QStringLiteral("memorando do registro %1 com %2 caracteres em vez de %3")
                .arg(i + 1)
                .arg(memo.size())
                .arg(memoOriginal.size());
        for (size_t c = 0; c < r.size(); ++c) alterado = alterado || r[c] != o[c];
    }
    return alterado ? QStringLiteral("alterado") : QString();
}

void fuzzRestauracao(const QString& raiz, const BancoOriginal& b, int casos, unsigned semente, Contagem& k) {
    Gerador g(semente);
    for (int caso = 0; caso < casos; ++caso) {
        const bool compactado = caso % 2 == 1;
        const bool sobreExistente = caso % 3 == 0;
        const QByteArray& bom = compactado ? b.compactado : b.simples;
        // The header's positions and sizes, and the start of each stored file (a compressed stream's length).
        QList<qsizetype> campos;
        for (int i = 0; i < 14; ++i) campos << 784 + 4 * i;
        for (int i = 0; i < NumeroDeArquivosDoBackup; ++i) {
            int32_t pos = 0;
            std::memcpy(&pos, bom.constData() + 784 + 4 * i, 4);
            campos << pos;
        }
        const Dano d = danifica(bom, g, campos);
        const QString arquivo = raiz + "/caso.bck";
        grava(arquivo, d.bytes);
        const QString pasta = raiz + QStringLiteral("/destino%1/").arg(caso);
        QDir().mkpath(pasta);
        TIniFile registro(pasta + "BDADOS.INI");
        if (sobreExistente) {
            RegistraNoRegistro(registro, "Casas", "CASAS.DB");
            for (const auto& [ext, bytes] : b.arquivos) grava(pasta + "CASAS" + ext, bytes);
        }
        const auto antes = arvore(pasta);
        ++k.casos;
        TGravadorMensagens mensagens({}, mrYes);
        const TObjectCabecalho e{arquivo, LeCabecalhoDoBackup(arquivo)};
        if (e.Cabecalho.Tipo == TipoDeBackup::Nenhum) {
            ++k.recusados;
            QDir(pasta).removeRecursively();
            continue;
        }
        TRestauradorDeBackup r(registro, pasta);
        const ResultadoRestauracao resultado = r.RestauraBackupSelecionado(e);
        const QString textos = mensagens.Textos().join(QLatin1Char('|'));
        if (resultado == ResultadoRestauracao::Restaurado && !r.Perdas.isEmpty()) {
            ++k.avisados;
            if (textos.contains(QStringLiteral("sucesso"))) {
                ++k.perdasSilenciosas;
                k.falha(caso, d.descricao, QStringLiteral("avisou e disse sucesso"));
            }
        } else if (resultado == ResultadoRestauracao::Restaurado) {
            const QString o = confereRestaurado(pasta, b);
            k.julgaSucesso(
                caso, d,
                o.isEmpty() || o == QLatin1String("alterado") ? o : o + (compactado ? " (compactado)" : " (simples)"));
        } else {
            ++k.recusados;
            if (arvore(pasta) != antes) {
                ++k.existentesAlterados;
                k.falha(caso, d.descricao, QStringLiteral("recusado, mas a pasta de dados mudou"));
            }
        }
        QDir(pasta).removeRecursively();
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Update packages and the extraction

// The stream of one gzip member; empty when it does not inflate.
QByteArray expandeGzip(const QByteArray& membro) {
    z_stream z{};
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) return {};
    QByteArray saida(1 << 20, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(membro.constData()));
    z.avail_in = uInt(membro.size());
    z.next_out = reinterpret_cast<Bytef*>(saida.data());
    z.avail_out = uInt(saida.size());
    const int r = inflate(&z, Z_FINISH);
    saida.resize(r == Z_STREAM_END ? qsizetype(z.total_out) : 0);
    inflateEnd(&z);
    return saida;
}

// The name an entry is written under: an existing file of another letter case is the one replaced.
QString localizaNome(const std::map<QString, QByteArray>& existentes, const QString& nome) {
    for (const auto& [n, b] : existentes)
        if (n.compare(nome, Qt::CaseInsensitive) == 0) return n;
    return nome;
}

void fuzzPacotes(const QString& raiz, int casos, unsigned semente, Contagem& k) {
    using namespace pacote_teste;
    const QList<Entrada> entradas = {{QStringLiteral("Orvan Vivo"), QByteArray("programa novo\x01\x02", 15), true},
                                     {QStringLiteral("Normas\\Padrao.NRI"), QByteArray("tabela nova"), false},
                                     {QStringLiteral("LEIAME.txt"), QByteArray(70000, 'x') + "fim", true}};
    const Pacote p = monta(entradas, QStringLiteral("Orvan Vivo"), 1, 1, 12);
    const std::map<QString, QByteArray> novos = {{"Orvan Vivo", entradas[0].conteudo},
                                                 {"Normas/Padrao.NRI", entradas[1].conteudo},
                                                 {"LEIAME.txt", entradas[2].conteudo}};
    QList<qsizetype> campos = {p.posNome, p.posContagem};
    for (int i = 0; i < 3; ++i) campos << p.posDeslocamentos + 4 * i << p.posDados[i] << p.posEntradas[i] + 16;
    Gerador g(semente);
    const QString destino = raiz + "/Programas/";
    for (int caso = 0; caso < casos; ++caso) {
        QDir(destino).removeRecursively();
        QDir().mkpath(destino + "Normas");
        grava(destino + "Orvan Vivo", "programa antigo");
        grava(destino + "Normas/Padrao.NRI", "tabela antiga");
        grava(destino + "LEIAME.txt", "leia antigo");
        const auto antes = arvore(destino);
        const Dano d = danifica(p.bytes, g, campos);
        grava(raiz + "/pacote.OPA", d.bytes);
        tUpdateFileSystem leitor;
        leitor.NomeDoModulo = QStringLiteral("Orvan Vivo");
        ++k.casos;
        const int32_t erro = leitor.ExtraiPacote(raiz + "/pacote.OPA", destino);
        const auto depois = arvore(destino);
        if (erro != 0) {
            ++k.recusados;
            if (depois != antes) {
                ++k.existentesAlterados;
                k.falha(caso, d.descricao, QStringLiteral("erro %1, mas os arquivos instalados mudaram").arg(erro));
            }
            continue;
        }
        // Each entry must hold what the damaged package itself says at the entry's place: its name, its flag and its
        // data as they now read. Bytes changed in place (a name, a stored entry's data, the flag byte of a header,
        // whose other bytes nothing reads) are written as they read, which no reader can tell from the original;
        // anything else (a file cut, lengthened, missing, or one that no entry names) is data lost in silence.
        QString o;
        bool alterado = false;
        std::map<QString, QByteArray> esperado = antes;
        for (int i = 0; i < leitor.NumeroDeEntradas(); ++i) {
            const qint64 pos = leitor.DeslocamentoDaEntrada(i) + TamanhoDoCabecalhoDaEntrada;
            int32_t tamanho = 0;
            std::memcpy(&tamanho, d.bytes.constData() + pos, 4);
            const QByteArray dados = d.bytes.mid(pos + 4, tamanho);
            const QString nome = localizaNome(antes, leitor.NomesDasEntradas()[i]);
            esperado[nome] = leitor.EntradaComprimida(i) ? expandeGzip(dados) : dados;
            const QString original = QString(entradas[i].nome).replace(QLatin1Char('\\'), QLatin1Char('/'));
            alterado = alterado || nome != original || esperado[nome] != novos.at(original);
        }
        if (depois != esperado) {
            for (const auto& [nome, bytes] : depois)
                if (!esperado.count(nome) || esperado[nome] != bytes)
                    o = QStringLiteral("%1 com %2 bytes, não o que o pacote diz").arg(nome).arg(bytes.size());
            if (o.isEmpty()) o = QStringLiteral("falta um arquivo");
        }
        k.julgaSucesso(caso, d,
                       !o.isEmpty() ? QStringLiteral("erro=0 e ") + o
                       : alterado   ? QStringLiteral("alterado")
                                    : QString());
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Sheet files and their reader

// The search block's bytes of data; the rest of it is zero up to its marker.
constexpr int BytesDaPesquisa = 20000;

QByteArray rtf(const QString& texto) {
    return QByteArray("{\\rtf1\\ansi ") + texto.toLatin1() + QByteArray(3000, 'x') + "}";
}

// A sheet as the program writes one: variables of every kind, a property under appraisal, a summary, header and
// footer, two reports and a search.
TPlanilhaDoArquivo planilha() {
    TPlanilhaDoArquivo p;
    p.notas = QStringLiteral("Notas");
    const int n = 12;
    for (int i = 0; i < n; ++i) p.linhas.push_back({int16_t(i + 1), uint8_t(i == 3)});
    TVariavelDoArquivo a;
    a.Nome = QStringLiteral("Área"), a.Tipo = 0, a.Usada = 1, a.Dependente = 1, a.CasasDecimais = 2;
    for (int i = 0; i < n; ++i) a.Valores.push_back(100.0L + i);
    TVariavelDoArquivo q;
    q.Nome = QStringLiteral("Padrão"), q.Tipo = 1, q.Usada = 1, q.NomeDaTabela = QStringLiteral("Padrões");
    q.Opcoes = {{QStringLiteral("Baixo"), 1.0L}, {QStringLiteral("Alto"), 2.0L}};
    for (int i = 0; i < n; ++i) q.Valores.push_back(1.0L + i % 2);
    TVariavelDoArquivo v;
    v.Nome = QStringLiteral("Vista"), v.Tipo = 2, v.NomeDaTabela = "SN", v.TextoDicotomico = QStringLiteral("Sim|Não");
    v.Item1 = QStringLiteral("Sim"), v.Item2 = QStringLiteral("Não");
    for (int i = 0; i < n; ++i) v.Marcas.push_back(uint8_t(i % 2));
    TVariavelDoArquivo t;
    t.Nome = QStringLiteral("Endereço"), t.Tipo = 5;
    for (int i = 0; i < n; ++i) t.Textos << QStringLiteral("Rua %1").arg(i);
    p.variaveis = {a, q, v, t};
    p.listaDoAvaliando = {QStringLiteral("Área¨130"), QStringLiteral("Padrão¨Alto")};
    p.resumoCurto = QStringLiteral("Resumo");
    p.resumo.documento = rtf(QStringLiteral("Resumo"));
    p.rodape.documento = rtf(QStringLiteral("Rodapé"));
    p.cabecalho.documento = rtf(QStringLiteral("Cabeçalho"));
    for (int i = 0; i < 2; ++i) {
        TLaudoNoArquivo l;
        l.nome = QStringLiteral("Laudo %1").arg(i + 1);
        l.bloco.documento = rtf(l.nome);
        p.laudos.push_back(l);
    }
    p.laudoAtivo = 1;
    p.temPesquisa = true;
    p.pesquisa = QByteArray(TamanhoDoBlocoDaPesquisa, '\0');
    std::mt19937 r(3);
    for (int i = 0; i < BytesDaPesquisa; ++i) p.pesquisa[i] = char(r() | 1);
    return p;
}

// The read sheet against the original: "" when whole, "alterado" when only values changed, else what was lost.
// The search is compared with what the damaged file holds at the search record's place: bytes changed there are read
// as they are.
QString conferePlanilha(const TPlanilhaDoArquivo& l, const TPlanilhaDoArquivo& o, const QByteArray& danificado,
                        qsizetype posPesquisa, qsizetype tamanhoOriginal) {
    if (l.variaveis.size() != o.variaveis.size()) return QStringLiteral("%1 variáveis").arg(l.variaveis.size());
    if (l.linhas.size() != o.linhas.size()) return QStringLiteral("%1 linhas").arg(l.linhas.size());
    if (l.laudos.size() != o.laudos.size()) return QStringLiteral("%1 laudos").arg(l.laudos.size());
    if (l.temPesquisa != o.temPesquisa) return QStringLiteral("sem a pesquisa");
    if (l.temResumo != !o.resumo.documento.isEmpty() || l.temRodape != !o.rodape.documento.isEmpty() ||
        l.temCabecalho != !o.cabecalho.documento.isEmpty())
        return QStringLiteral("sem um bloco do laudo");
    if (l.listaDoAvaliando.size() != o.listaDoAvaliando.size()) return QStringLiteral("lista do avaliando");
    bool alterado = l.notas != o.notas || l.listaDoAvaliando != o.listaDoAvaliando || l.laudoAtivo != o.laudoAtivo ||
                    l.resumoCurto != o.resumoCurto;
    for (size_t i = 0; i < l.variaveis.size(); ++i) {
        const TVariavelDoArquivo &a = l.variaveis[i], &b = o.variaveis[i];
        if (a.Tipo != b.Tipo) return QStringLiteral("tipo da variável %1").arg(i + 1);
        if (a.Textos.size() != b.Textos.size() || a.Valores.size() != b.Valores.size() ||
            a.Marcas.size() != b.Marcas.size())
            return QStringLiteral("células da variável %1").arg(i + 1);
        alterado = alterado || a.Nome != b.Nome || a.Textos != b.Textos || a.Valores != b.Valores ||
                   a.Marcas != b.Marcas || a.Opcoes.size() != b.Opcoes.size();
    }
    for (size_t i = 0; i < l.laudos.size(); ++i) {
        if (l.laudos[i].bloco.documento.size() != o.laudos[i].bloco.documento.size())
            return QStringLiteral("laudo %1 cortado").arg(i + 1);
        alterado = alterado || l.laudos[i].nome != o.laudos[i].nome ||
                   l.laudos[i].bloco.documento != o.laudos[i].bloco.documento;
    }
    if (l.resumo.documento.size() != o.resumo.documento.size() ||
        l.rodape.documento.size() != o.rodape.documento.size() ||
        l.cabecalho.documento.size() != o.cabecalho.documento.size())
        return QStringLiteral("bloco do laudo cortado");
    if (l.temPesquisa) {
        const QByteArray a = l.pesquisa.left(PosicaoDaMarcaDoBloco);
        if (a != o.pesquisa.left(PosicaoDaMarcaDoBloco)) {
            if (danificado.size() != tamanhoOriginal || a != danificado.mid(posPesquisa + 4, PosicaoDaMarcaDoBloco))
                return QStringLiteral("pesquisa diferente da que o arquivo guarda");
            alterado = true;
        }
    }
    alterado = alterado || l.resumo.documento != o.resumo.documento || l.rodape.documento != o.rodape.documento ||
               l.cabecalho.documento != o.cabecalho.documento;
    return alterado ? QStringLiteral("alterado") : QString();
}

void fuzzPlanilhas(const QString& raiz, int casos, unsigned semente, Contagem& k) {
    const TPlanilhaDoArquivo original = planilha();
    const QString arquivo = raiz + "/p.Qv3";
    {
        TGravadorMensagens m;
        TArquivoOrvan a;
        a.GravaPlanilha(arquivo, original);
    }
    const QByteArray bom = le(arquivo);
    TPlanilhaDoArquivo lidaInteira;
    {
        TGravadorMensagens m;
        TArquivoOrvan a;
        a.LePlanilha(arquivo, lidaInteira);
    }
    // The trailer and the positions record.
    QList<qsizetype> campos;
    for (int i = 1; i <= 15; ++i) campos << bom.size() - i;
    int32_t senhas = 0, posPesquisa = 0;
    std::memcpy(&senhas, bom.constData() + bom.size() - 9, 4);
    std::memcpy(&posPesquisa, bom.constData() + senhas - 24, 4);
    for (int i = 0; i < 6; ++i) campos << senhas - 24 + 4 * i;
    campos << posPesquisa;
    Gerador g(semente);
    for (int caso = 0; caso < casos; ++caso) {
        const Dano d = danifica(bom, g, campos);
        grava(raiz + "/caso.Qv3", d.bytes);
        TGravadorMensagens mensagens;
        TArquivoOrvan a;
        TPlanilhaDoArquivo l;
        ++k.casos;
        const bool lido = a.LePlanilha(raiz + "/caso.Qv3", l, [](const QString&) { return true; });
        if (!lido) {
            ++k.recusados;
            if (mensagens.Mensagens.isEmpty() && !a.SenhaRecusada()) {
                ++k.perdasSilenciosas;
                k.falha(caso, d.descricao, QStringLiteral("não lido e nada dito"));
            }
            continue;
        }
        // A kind byte no version writes is read as text and warned by the window's reading, naming the column.
        const bool tipoDesconhecido = std::any_of(l.variaveis.begin(), l.variaveis.end(),
                                                  [](const TVariavelDoArquivo& v) { return v.Tipo > tvTexto; });
        if (l.incompleto || l.pesquisaDanificada || tipoDesconhecido || !mensagens.Mensagens.isEmpty()) {
            ++k.avisados;
            continue;
        }
        const QString o = conferePlanilha(l, lidaInteira, d.bytes, posPesquisa, bom.size());
        k.julgaSucesso(
            caso, d,
            o.isEmpty() || o == QLatin1String("alterado") ? o : o + QStringLiteral(" (formato %1)").arg(l.formato));
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int casos = argc > 1 ? std::atoi(argv[1]) : 1500;
    const unsigned semente = argc > 2 ? unsigned(std::atoi(argv[2])) : 103u;
    QTemporaryDir raiz;
    std::printf("semente %u, %d casos por arquivo\n", semente, casos);
    Contagem restauracao(QStringLiteral("restauração de backups")), pacotes(QStringLiteral("extração de pacotes")),
        planilhas(QStringLiteral("leitura de planilhas"));
    QElapsedTimer t;
    t.start();
    {
        TGravadorMensagens m;
        const BancoOriginal b = criaBanco(raiz.path());
        fuzzRestauracao(raiz.path(), b, casos, semente, restauracao);
    }
    restauracao.imprime(t.restart());
    fuzzPacotes(raiz.path(), casos, semente, pacotes);
    pacotes.imprime(t.restart());
    fuzzPlanilhas(raiz.path(), casos, semente, planilhas);
    planilhas.imprime(t.restart());
    const int ruins = restauracao.perdasSilenciosas + restauracao.existentesAlterados + pacotes.perdasSilenciosas +
                      pacotes.existentesAlterados + planilhas.perdasSilenciosas + planilhas.existentesAlterados;
    std::printf("casos com perda silenciosa ou arquivos existentes alterados: %d\n", ruins);
    return ruins == 0 ? 0 : 1;
}

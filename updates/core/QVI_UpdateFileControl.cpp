#include "updates/core/QVI_UpdateFileControl.h"

#include "base/core/Embaralhador.h"
#include "base/core/ManifestoDaInstalacao.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/texto/Windows1252.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <algorithm>
#include <cstdio>
#include <numeric>
#include <zlib.h>

namespace {

// Longest entry name accepted: a path below the program folder never comes near it, and a hostile length
// must not make us allocate.
constexpr int32_t TamanhoMaximoDoNome = 4096;

void apagaSemErro(const QString& caminho) {
    if (!caminho.isEmpty()) QFile::remove(caminho);
}

// rename(2) replaces an existing destination atomically, which QFile::rename refuses to do.
bool renomeia(const QString& de, const QString& para) {
    return std::rename(QFile::encodeName(de).constData(), QFile::encodeName(para).constData()) == 0;
}

// A new file name with the prefix in the folder, nothing left under it: the rename that follows creates it.
QString nomeTemporarioNaPasta(const QString& pasta, const QString& prefixo) {
    QTemporaryFile t(pasta + prefixo + QStringLiteral("XXXXXX.tmp"));
    t.setAutoRemove(false);
    if (!t.open()) return {};
    const QString nome = t.fileName();
    t.close();
    QFile::remove(nome);
    return nome;
}

// A link inside the destination could send a write anywhere the updater may write: every part of the
// target's path below the (real) destination must be a plain folder or, the last one, a plain file or nothing.
bool semLigacoes(const QString& pastaReal, const QString& alvo) {
    QString caminho = pastaReal;
    const QStringList partes = alvo.mid(pastaReal.size()).split(QLatin1Char('/'));
    for (qsizetype i = 0; i < partes.size(); ++i) {
        caminho += partes[i];
        const QFileInfo f(caminho);
        if (f.isSymLink()) return false;
        if (i + 1 < partes.size()) {
            if (f.exists() && !f.isDir()) return false;
            caminho += QLatin1Char('/');
        }
    }
    return true;
}

// What a file that did not exist before gets: readable by all, written by its owner; programs also run.
QFileDevice::Permissions permissoesDoNovo(const QFileInfo& antigo, bool executavel) {
    QFileDevice::Permissions p = antigo.isFile() ? antigo.permissions()
                                                 : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                       QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (executavel) {
        p |= QFileDevice::ExeOwner;
        if (p & QFileDevice::ReadGroup) p |= QFileDevice::ExeGroup;
        if (p & QFileDevice::ReadOther) p |= QFileDevice::ExeOther;
    }
    return p;
}

bool leInt32(QFile& f, int32_t& v) {
    unsigned char b[4];
    if (f.read(reinterpret_cast<char*>(b), 4) != 4) return false;
    v = int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
    return true;
}

bool abreLeitura(QFile& f, const QString& arquivo) {
    f.setFileName(arquivo);
    return f.open(QIODevice::ReadOnly);
}

} // namespace

QByteArray AssinaturaDoPacote() {
    QByteArray a = ParaWindows1252(QStringLiteral("Arquivo de atualização do Orvan Vivo"));
    a.append("\x0D\x0A\x1A", 3);
    a.append('\0');
    return a;
}

QString NomeDeEntradaSeguro(const QString& Nome) {
    QString n = Nome;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (n.isEmpty() || n.startsWith(QLatin1Char('/'))) return {};
    if (n.size() >= 2 && n[1] == QLatin1Char(':')) return {};
    for (QChar c : n)
        if (c.unicode() < 32 || c.unicode() == 127) return {};
    const QStringList partes = n.split(QLatin1Char('/'));
    for (const QString& p : partes)
        if (p.isEmpty() || p == QLatin1String(".") || p == QLatin1String("..")) return {};
    return n;
}

tUpdateFileSystem::tUpdateFileSystem() { Reinicia(); }

void tUpdateFileSystem::Reinicia() {
    Parar = false;
    nomes_.clear();
    deslocamentos_.clear();
    cabecalhos_.clear();
    Maior = Menor = Compilacao = Quarto = 0;
    resultadoES_ = 0;
    erro_ = 0;
}

bool tUpdateFileSystem::EntradaComprimida(int Indice) const {
    if (Indice < 0 || Indice >= cabecalhos_.size()) return false;
    return cabecalhos_[Indice].at(PosicaoDoIndicadorDeCompressao) != 0;
}

bool tUpdateFileSystem::EntradaExecutavel(int Indice) const {
    if (Indice < 0 || Indice >= cabecalhos_.size() || Indice >= nomes_.size()) return false;
    if (cabecalhos_[Indice].at(PosicaoDoIndicadorDeExecutavel) != 0) return true;
    const QString nome = nomes_[Indice].section(QLatin1Char('/'), -1);
    return ProgramasDaSuite.contains(nome, Qt::CaseInsensitive);
}

void tUpdateFileSystem::GeraErro(int Codigo, int Item) {
    erro_ = ErroComposto(Codigo, Item);
    if (OnErro) {
        try {
            OnErro(erro_);
        } catch (...) {
        }
    }
    throw Falha{erro_};
}

void tUpdateFileSystem::avisaProgresso(int Indice, int Etapa) {
    if (!OnProgresso) return;
    try {
        OnProgresso(nomes_, Indice, Etapa);
    } catch (...) {
    }
}

void tUpdateFileSystem::leIndice(QFile& f) {
    const int64_t tamanho = f.size();
    const auto resta = [&] { return tamanho - f.pos(); };

    const QByteArray assinatura = f.read(TamanhoDaAssinaturaDoPacote);
    if (assinatura.size() != TamanhoDaAssinaturaDoPacote) GeraErro(epLeituraAssinatura, 0);
    if (assinatura != AssinaturaDoPacote()) GeraErro(epAssinatura, 0);
    if (!leInt32(f, Maior)) GeraErro(epLeituraMaior, 0);
    if (!leInt32(f, Menor)) GeraErro(epLeituraMenor, 0);
    if (!leInt32(f, Compilacao)) GeraErro(epLeituraCompilacao, 0);
    if (!leInt32(f, Quarto)) GeraErro(epLeituraQuarto, 0);

    int32_t l = 0;
    if (!leInt32(f, l)) GeraErro(epLeituraTamanhoDoNome, 0);
    if (l < 0 || l > resta()) GeraErro(epLeituraNome, 0);
    const QByteArray bloco = f.read(l);
    if (bloco.size() != l) GeraErro(epLeituraNome, 0);
    const QString esperado = NomeDoPacote(NomeDoModulo, Maior, Menor, Compilacao);
    if (esperado.isEmpty() || DecodificaTexto(DeWindows1252(bloco)) != esperado) GeraErro(epNomeDoPacote, 0);

    int32_t n = 0;
    if (!leInt32(f, n)) GeraErro(epLeituraNumeroDeEntradas, 0);
    if (n == 0) GeraErro(epSemEntradas, 0);
    // Every entry needs at least a name length and an offset: a count the file cannot hold is refused before
    // anything is allocated for it.
    if (n < 0 || int64_t(n) * 8 > resta()) GeraErro(epLeituraNumeroDeEntradas, 0);

    QStringList nomes;
    QStringList chaves;
    for (int32_t i = 1; i <= n; ++i) {
        int32_t tam = 0;
        if (!leInt32(f, tam)) GeraErro(epLeituraTamanhoDoNomeDaEntrada, i);
        if (tam < 0 || tam > TamanhoMaximoDoNome || tam > resta()) GeraErro(epLeituraNomeDaEntrada, i);
        const QByteArray bytes = f.read(tam);
        if (bytes.size() != tam) GeraErro(epLeituraNomeDaEntrada, i);
        const QString nome = NomeDeEntradaSeguro(DeWindows1252(bytes));
        // File names match without regard to case, so two entries that differ only in case are one target.
        const QString chave = nome.toUpper();
        if (nome.isEmpty() || chaves.contains(chave)) GeraErro(epLeituraNomeDaEntrada, i);
        chaves.append(chave);
        nomes.append(nome);
    }
    if (int64_t(n) * 4 > resta()) GeraErro(epLeituraDeslocamentos, 0);
    QList<int64_t> deslocamentos;
    for (int32_t i = 0; i < n; ++i) {
        int32_t d = 0;
        if (!leInt32(f, d)) GeraErro(epLeituraDeslocamentos, 0);
        deslocamentos.append(d);
    }
    const int64_t fimDoIndice = f.pos();
    QList<QByteArray> cabecalhos;
    for (int32_t i = 0; i < n; ++i) {
        const int64_t d = deslocamentos[i];
        if (d < 0 || d + TamanhoDoCabecalhoDaEntrada > tamanho || !f.seek(d)) GeraErro(epLeituraCabecalho, i + 1);
        const QByteArray c = f.read(TamanhoDoCabecalhoDaEntrada);
        if (c.size() != TamanhoDoCabecalhoDaEntrada) GeraErro(epLeituraCabecalho, i + 1);
        cabecalhos.append(c);
    }
    confereEntradas(f, fimDoIndice, deslocamentos, cabecalhos);
    nomes_ = nomes;
    deslocamentos_ = deslocamentos;
    cabecalhos_ = cabecalhos;
}

// The entries fill the rest of the package exactly, back to back after the index: a gap, an overlap or bytes after the
// last one mean that a size or an offset was damaged, and what it would give is not the entry's file (a size read as
// 0 would install an empty file). Their order in the file is free.
void tUpdateFileSystem::confereEntradas(QFile& f, int64_t fimDoIndice, const QList<int64_t>& deslocamentos,
                                        const QList<QByteArray>& cabecalhos) {
    const int64_t tamanho = f.size();
    const qsizetype n = deslocamentos.size();
    QList<int64_t> fins(n);
    for (qsizetype i = 0; i < n; ++i) {
        const int item = int(i + 1);
        int32_t s = 0;
        if (!f.seek(deslocamentos[i] + TamanhoDoCabecalhoDaEntrada) || !leInt32(f, s)) GeraErro(epLeituraTamanho, item);
        if (s < 0 || s > tamanho - f.pos()) GeraErro(epLeituraDados, item);
        // A gzip member is never empty.
        if (s == 0 && cabecalhos[i].at(PosicaoDoIndicadorDeCompressao) != 0) GeraErro(epExpansao, item);
        fins[i] = f.pos() + s;
    }
    QList<qsizetype> ordem(n);
    std::iota(ordem.begin(), ordem.end(), qsizetype(0));
    std::stable_sort(ordem.begin(), ordem.end(),
                     [&](qsizetype a, qsizetype b) { return deslocamentos[a] < deslocamentos[b]; });
    int64_t esperado = fimDoIndice;
    for (qsizetype k = 0; k < n; ++k) {
        const qsizetype i = ordem[k];
        if (deslocamentos[i] != esperado) {
            if (k == 0) GeraErro(epLeituraCabecalho, int(i + 1));
            GeraErro(epLeituraTamanho, int(ordem[k - 1] + 1));
        }
        esperado = fins[i];
    }
    if (esperado != tamanho) GeraErro(epLeituraTamanho, int(ordem.last() + 1));
}

int32_t tUpdateFileSystem::LeIndiceDoPacote(const QString& Arquivo) {
    Reinicia();
    if (!QFileInfo(Arquivo).isFile()) {
        erro_ = ErroComposto(epPacoteInexistente, 0);
        return erro_;
    }
    QFile f;
    try {
        if (!abreLeitura(f, Arquivo)) GeraErro(epAbertura, 0);
        leIndice(f);
    } catch (const Falha& falha) {
        nomes_.clear();
        deslocamentos_.clear();
        cabecalhos_.clear();
        return falha.Erro;
    }
    resultadoES_ = 0;
    return 0;
}

QByteArray tUpdateFileSystem::leDados(QFile& f, int Indice) {
    const int item = Indice + 1;
    const int64_t d = deslocamentos_[Indice];
    if (!f.seek(d)) GeraErro(epLeituraCabecalho, item);
    const QByteArray c = f.read(TamanhoDoCabecalhoDaEntrada);
    if (c.size() != TamanhoDoCabecalhoDaEntrada) GeraErro(epLeituraCabecalho, item);
    cabecalhos_[Indice] = c;
    int32_t s = 0;
    if (!leInt32(f, s)) GeraErro(epLeituraTamanho, item);
    if (s < 0 || s > f.size() - f.pos()) GeraErro(epLeituraDados, item);
    QByteArray dados = f.read(s);
    if (dados.size() != s) GeraErro(epLeituraDados, item);
    return dados;
}

QByteArray tUpdateFileSystem::expande(const QByteArray& dados, int Item) {
    z_stream z{};
    // 16 + MAX_WBITS: a gzip member only, its CRC and length checked by zlib at the end.
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) GeraErro(epExpansao, Item);
    QByteArray saida;
    char bloco[65536];
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados.constData()));
    z.avail_in = uInt(dados.size());
    int r = Z_OK;
    bool falhou = false;
    while (r != Z_STREAM_END) {
        if (Parar) {
            falhou = true;
            break;
        }
        z.next_out = reinterpret_cast<Bytef*>(bloco);
        z.avail_out = sizeof bloco;
        r = inflate(&z, Z_NO_FLUSH);
        if (r != Z_OK && r != Z_STREAM_END) {
            falhou = true;
            break;
        }
        const qsizetype produzidos = qsizetype(sizeof bloco - z.avail_out);
        if (saida.size() + produzidos > LimiteDeExpansao) {
            falhou = true;
            break;
        }
        saida.append(bloco, produzidos);
        // No progress with input exhausted: the member is cut short.
        if (r == Z_OK && z.avail_in == 0 && produzidos == 0) {
            falhou = true;
            break;
        }
    }
    inflateEnd(&z);
    if (falhou) GeraErro(epExpansao, Item);
    return saida;
}

int32_t tUpdateFileSystem::ExtraiPacote(const QString& Arquivo, const QString& Destino) {
    const bool pararAntes = Parar;
    const int32_t indice = LeIndiceDoPacote(Arquivo);
    Parar = Parar || pararAntes;
    if (indice != 0) return indice;

    const QString pastaPedida = QDir::cleanPath(QFileInfo(Destino).absoluteFilePath());
    // The destination itself may be reached through a link; below it, the real path is what is checked.
    QString pasta;

    struct Etapa {
        QString alvo;    // the file to replace
        QString novo;    // its new contents, written beside it
        QString copia;   // its previous version, once set aside
        QString mantido; // the user's changed file, kept in place of alvo
        bool trocado = false;
    };
    ArquivosMantidos.clear();
    NovasVersoes.clear();
    QList<Etapa> etapas;

    const auto limpa = [&] {
        for (const Etapa& e : etapas) apagaSemErro(e.novo);
    };
    // Puts every replaced file back, newest first: a file that did not exist before goes away again.
    const auto desfaz = [&] {
        for (qsizetype i = etapas.size() - 1; i >= 0; --i) {
            Etapa& e = etapas[i];
            if (!e.trocado) continue;
            if (e.copia.isEmpty())
                apagaSemErro(e.alvo);
            else if (renomeia(e.copia, e.alvo)) {
                const qsizetype k = CopiasSalvas.lastIndexOf(e.copia);
                if (k >= 0) {
                    CopiasSalvas.removeAt(k);
                    ArquivosSubstituidos.removeAt(k);
                }
            }
            e.trocado = false;
        }
    };

    QFile f;
    try {
        if (!abreLeitura(f, Arquivo)) GeraErro(epAbertura, 0);
        if (!QDir().mkpath(pastaPedida)) GeraErro(epGravacao, 1);
        pasta = QFileInfo(pastaPedida).canonicalFilePath();
        if (pasta.isEmpty()) GeraErro(epGravacao, 1);
        if (!pasta.endsWith(QLatin1Char('/'))) pasta += QLatin1Char('/');
        // First every entry is read, checked, inflated and written beside its target; nothing is replaced yet.
        for (int i = 0; i < nomes_.size(); ++i) {
            const int item = i + 1;
            avisaProgresso(i, etLendo);
            if (Parar) GeraErro(epInterrompido, 0);
            const QByteArray bruto = leDados(f, i);

            Etapa e;
            e.alvo = LocalizaArquivo(pasta + nomes_[i]);
            if (!e.alvo.startsWith(pasta)) GeraErro(epLeituraNomeDaEntrada, item);
            if (AlteradoPeloUsuarioNaPastaDosProgramas(pastaPedida, e.alvo)) {
                e.mantido = e.alvo;
                e.alvo = LocalizaArquivo(e.alvo + SufixoDaNovaVersao);
            }
            if (!semLigacoes(pasta, e.alvo)) GeraErro(epGravacao, item);
            const QString pastaDoAlvo = QFileInfo(e.alvo).absolutePath() + QLatin1Char('/');
            if (!QDir().mkpath(pastaDoAlvo)) GeraErro(epGravacao, item);

            avisaProgresso(i, etConvertendo);
            const QByteArray conteudo = EntradaComprimida(i) ? expande(bruto, item) : bruto;
            if (Parar) GeraErro(epExpansao, item);

            e.novo = nomeTemporarioNaPasta(pastaDoAlvo, QStringLiteral("NOV"));
            etapas.append(e);
            if (e.novo.isEmpty() || !GravaArquivoInteiro(e.novo, conteudo)) GeraErro(epGravacao, item);
            // A program that cannot be made executable would be installed broken; a folder that keeps no modes
            // (some mounted disks) is no reason to refuse a data file.
            const bool programa = EntradaExecutavel(i);
            if (!QFile::setPermissions(e.novo, permissoesDoNovo(QFileInfo(e.alvo), programa)) && programa)
                GeraErro(epGravacao, item);
        }
        // Then the targets are replaced, each previous file kept under a temporary name until all are in place.
        for (int i = 0; i < etapas.size(); ++i) {
            const int item = i + 1;
            Etapa& e = etapas[i];
            avisaProgresso(i, etGravando);
            if (Parar) GeraErro(epGravacao, item);
            if (QFileInfo(e.alvo).isDir()) GeraErro(epGravacao, item);
            if (QFileInfo::exists(e.alvo)) {
                e.copia =
                    nomeTemporarioNaPasta(QFileInfo(e.alvo).absolutePath() + QLatin1Char('/'), QStringLiteral("TMP"));
                if (e.copia.isEmpty() || !renomeia(e.alvo, e.copia)) {
                    e.copia.clear();
                    GeraErro(epSalvaCopia, item);
                }
                ArquivosSubstituidos.append(e.alvo);
                CopiasSalvas.append(e.copia);
            }
            e.trocado = true;
            if (!renomeia(e.novo, e.alvo)) GeraErro(epGravacao, item);
            e.novo.clear();
            avisaProgresso(i, etCompletado);
            if (Parar) GeraErro(epInterrompido, 0);
        }
    } catch (const Falha& falha) {
        desfaz();
        limpa();
        f.close();
        return falha.Erro;
    }
    f.close();
    for (const Etapa& e : etapas) {
        apagaSemErro(e.copia);
        if (e.mantido.isEmpty()) continue;
        ArquivosMantidos.append(e.mantido);
        NovasVersoes.append(e.alvo);
    }
    // An installation's record learns what the update wrote, or its removal would keep each replaced template
    // as one the user changed.
    for (int i = 0; i < etapas.size(); ++i) AnotaArquivoAtualizado(pastaPedida, etapas[i].alvo, EntradaExecutavel(i));
    resultadoES_ = 0;
    return 0;
}

void tUpdateFileSystem::RestauraArquivosSalvos() {
    for (qsizetype i = 0; i < CopiasSalvas.size() && i < ArquivosSubstituidos.size(); ++i) {
        if (!QFileInfo::exists(CopiasSalvas[i])) continue;
        QFile::remove(ArquivosSubstituidos[i]);
        renomeia(CopiasSalvas[i], ArquivosSubstituidos[i]);
    }
}

void tUpdateFileSystem::ApagaArquivosSalvos() {
    for (const QString& c : CopiasSalvas) apagaSemErro(c);
}

QString tUpdateFileSystem::NomeDoPacote(const QString& Nome, int Maior, int Menor, int Compilacao) {
    if (Nome.contains(PrefixoNormas))
        return PrefixoNormas + QString::number(int64_t(Maior) * 100 + Menor) + QStringLiteral(".OPA");
    QString prefixo;
    if (Nome.contains(QStringLiteral("Orvan Vivo")) || Nome.contains(PrefixoOrvan)) prefixo = PrefixoOrvan;
    if (Nome.contains(QStringLiteral("K.R.Q. Vivo")) || Nome.contains(PrefixoKRQ)) prefixo = PrefixoKRQ;
    if (Nome.contains(QStringLiteral("Q.L.M. Vivo")) || Nome.contains(PrefixoQLM)) prefixo = PrefixoQLM;
    if (Nome.contains(PrefixoProgramas)) prefixo = PrefixoProgramas;
    if (prefixo.isEmpty()) return {};
    const QString codigo = CodigoDeVersao(Maior, Menor, Compilacao);
    // A version that has no nine-digit code has no package either.
    if (codigo.isEmpty()) return {};
    return prefixo + codigo + QStringLiteral(".OPA");
}

QString ResumoSHA256DoArquivo(const QString& Arquivo) {
    QFile f(Arquivo);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    if (!h.addData(&f)) return {};
    return QString::fromLatin1(h.result().toHex());
}

QString ResumoDaLista(const QByteArray& Lista, const QString& Nome) {
    QString achado;
    for (const QByteArray& linhaBruta : Lista.split('\n')) {
        const QString linha = QString::fromUtf8(linhaBruta).trimmed();
        if (linha.size() < 66) continue;
        const QString resumo = linha.left(64).toLower();
        bool hex = true;
        for (QChar c : resumo)
            if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
                hex = false;
        if (!hex || !linha[64].isSpace()) continue;
        QString nome = linha.mid(64).trimmed();
        if (nome.startsWith(QLatin1Char('*'))) nome.remove(0, 1);
        if (nome != Nome) continue;
        if (!achado.isEmpty() && achado != resumo) return {};
        achado = resumo;
    }
    return achado;
}

#include "maintenance/core/RemocaoDaInstalacao.h"

#include "base/core/Bloqueio.h"
#include "base/core/ConfiguracaoDaInstalacao.h"
#include "base/core/Embaralhador.h"
#include "base/core/Servicos.h"
#include "maintenance/core/Instalacao.h"
#include "maintenance/core/ServicosSemJanela.h"
#include "platform/arquivos/Arquivos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTextStream>

#include <algorithm>
#include <map>

namespace {

const QString Marcador = QStringLiteral("\u2022 ");

bool ehArquivoDaPasta(ClasseDoManifesto c) {
    return c == ClasseDoManifesto::Programa || c == ClasseDoManifesto::Configuracao || c == ClasseDoManifesto::Modelo ||
           c == ClasseDoManifesto::Exemplo;
}

bool ehEntradaDeFora(ClasseDoManifesto c) {
    return c == ClasseDoManifesto::Entrada || c == ClasseDoManifesto::EntradaMimeapps;
}

const QStringList& idsDasEntradas() {
    static const QStringList ids{IdDaEntradaOrvan, IdDaEntradaQlm, IdDaEntradaKrq, IdDaEntradaRemocao};
    return ids;
}

// The entries outside the folder, grouped as the removal's log reports them.
enum class GrupoDeEntrada {
    Associacao,
    Atalho,
    Menu,
    Outra
};

GrupoDeEntrada grupoDe(const QString& caminho, QString& id) {
    const QFileInfo f(caminho);
    id = f.completeBaseName();
    const QString pai = f.dir().dirName();
    if (f.suffix() == QLatin1String("xml") && pai == QLatin1String("packages")) return GrupoDeEntrada::Associacao;
    if (f.suffix() == QLatin1String("desktop"))
        return pai == QLatin1String("applications") ? GrupoDeEntrada::Menu : GrupoDeEntrada::Atalho;
    if (caminho.contains(QLatin1String("/icons/"))) return GrupoDeEntrada::Menu;
    return GrupoDeEntrada::Outra;
}

// The manifest with a later line for a path replacing the earlier one, in the order of first appearance.
std::vector<ItemDoManifesto> itensValidos(const ManifestoDaInstalacao& m) {
    std::vector<ItemDoManifesto> itens;
    std::map<QString, size_t> posicao;
    for (const ItemDoManifesto& item : m.itens) {
        const auto [it, novo] = posicao.emplace(item.caminho, itens.size());
        if (novo)
            itens.push_back(item);
        else
            itens[it->second] = item;
    }
    return itens;
}

int profundidade(const QString& caminho) { return static_cast<int>(QDir::cleanPath(caminho).count(u'/')); }

// What the removal does with a file of the installation folder, and the line it gives it in the log.
enum class AcaoNoArquivo {
    Apaga,
    MantemAlterado,      // not as installed: the user's now
    MantemComSeuExemplo, // as installed, but another file of its example is not
};
struct ArquivoDaPasta {
    QString caminho;
    AcaoNoArquivo acao;
};

// The examples that stay whole: those with a listed file not as installed (changed, gone, no longer a file),
// or with a file of their name beside them that the installation did not write. A lock file of the table layer
// holds no data: one left behind by a program that ended abruptly changes nothing.
QSet<QString> exemplosMantidos(const QString& pastaDaInstalacao, const std::vector<ItemDoManifesto>& itens) {
    QSet<QString> mantidos;
    std::map<QString, QSet<QString>> listados; // unit -> the full paths listed
    for (const ItemDoManifesto& item : itens) {
        if (item.classe != ClasseDoManifesto::Exemplo) continue;
        const QString caminho = CaminhoDoItem(pastaDaInstalacao, item);
        if (caminho.isEmpty()) continue;
        const QString unidade = UnidadeDoExemplo(caminho);
        listados[unidade].insert(caminho);
        if (DestinoDe(pastaDaInstalacao, item) != DestinoDoItem::Apaga) mantidos.insert(unidade);
    }
    for (const auto& [unidade, caminhos] : listados) {
        if (mantidos.contains(unidade)) continue;
        const QFileInfo um(*caminhos.begin());
        const QDir pasta = um.dir();
        for (const QString& nome : pasta.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            const QString caminho = pasta.filePath(nome);
            if (UnidadeDoExemplo(caminho) != unidade || caminhos.contains(caminho)) continue;
            if (QFileInfo(nome).suffix().compare(QLatin1String("LCK"), Qt::CaseInsensitive) == 0) continue;
            mantidos.insert(unidade);
            break;
        }
    }
    return mantidos;
}

} // namespace

QString VersaoDaRemocao() {
    // Scrambled once by CodificaTexto ("1.1.4"), so that it never stands in the clear in the executable; it is the
    // version the removal program's file carries.
    static const QString guardada = QStringLiteral("rbt?comf496?6oNPdc9XH5");
    return DecodificaTexto(guardada);
}

QString UnidadeDoExemplo(const QString& Caminho) {
    const QFileInfo f(QDir::cleanPath(Caminho));
    return (f.path() + u'/' + f.completeBaseName()).toCaseFolded();
}

QString LinhaDeTrabalho(const QString& Texto) { return Marcador + Texto; }

static QString marca(const QString& Linha, const QString& Marca) {
    QString l = Linha;
    const qsizetype i = l.indexOf(Marcador);
    if (i >= 0) l.replace(i, Marcador.size(), Marca);
    const qsizetype p = l.indexOf(QLatin1String("..."));
    if (p >= 0) l.remove(p, 3);
    return l;
}

QString MarcaLinhaOk(const QString& Linha) { return marca(Linha, QStringLiteral("[ok] ")); }
QString MarcaLinhaComErro(const QString& Linha) { return marca(Linha, QStringLiteral("** ERRO ** ")); }

QString CaminhoDoItem(const QString& PastaDaInstalacao, const ItemDoManifesto& Item) {
    const QString& c = Item.caminho;
    const bool absoluto = c.startsWith(u'/');
    if (ehEntradaDeFora(Item.classe)) return absoluto ? QDir::cleanPath(c) : QString();
    if (absoluto) return Item.classe == ClasseDoManifesto::Pasta ? QDir::cleanPath(c) : QString();
    const QString base = QDir::cleanPath(PastaDaInstalacao);
    QString caminho = QDir::cleanPath(base + u'/' + c);
    // Only the folder itself may be named by an empty or "." path, and only as a folder.
    if (caminho == base) return Item.classe == ClasseDoManifesto::Pasta ? caminho : QString();
    if (!caminho.startsWith(base + u'/')) return {};
    // The programs write a file under the name it already has in any letter case (a database's "Casas.db" is
    // rewritten as such when asked for "Casas.DB"): the listed file is found as the programs find it.
    caminho = LocalizaArquivo(caminho);
    return caminho.startsWith(base + u'/') ? caminho : QString();
}

DestinoDoItem DestinoDe(const QString& PastaDaInstalacao, const ItemDoManifesto& Item) {
    const QString caminho = CaminhoDoItem(PastaDaInstalacao, Item);
    if (caminho.isEmpty()) return DestinoDoItem::Recusado;
    switch (Item.classe) {
    case ClasseDoManifesto::Pasta: return DestinoDoItem::PastaSeVazia;
    case ClasseDoManifesto::EntradaMimeapps:
        return QFileInfo(caminho).fileName() == QLatin1String("mimeapps.list") ? DestinoDoItem::EditaMimeapps
                                                                               : DestinoDoItem::Recusado;
    default: break;
    }
    const QFileInfo f(caminho);
    if (!f.isSymLink() && !f.exists()) return DestinoDoItem::Ausente;
    // The installation writes files only; a folder under a file's name is somebody else's.
    if (!f.isSymLink() && !f.isFile()) return DestinoDoItem::Recusado;
    switch (Item.classe) {
    case ClasseDoManifesto::Programa:
    case ClasseDoManifesto::Configuracao: return DestinoDoItem::Apaga;
    case ClasseDoManifesto::Entrada: {
        // Only our own entries: a manifest cannot send the removal after another program's files.
        if (!idsDasEntradas().contains(f.completeBaseName())) return DestinoDoItem::Recusado;
        // Another installation of the suite writes its entries under the same names: one no longer as this
        // installation wrote it starts another installation's program now (or the user changed it) and stays.
        if (f.isSymLink()) return DestinoDoItem::Mantem;
        const QString sha = Sha256DoArquivo(caminho);
        return !sha.isEmpty() && sha.compare(Item.sha256, Qt::CaseInsensitive) == 0 ? DestinoDoItem::Apaga
                                                                                    : DestinoDoItem::Mantem;
    }
    case ClasseDoManifesto::Modelo:
    case ClasseDoManifesto::Exemplo: {
        if (f.isSymLink()) return DestinoDoItem::Mantem;
        const QString sha = Sha256DoArquivo(caminho);
        return !sha.isEmpty() && sha.compare(Item.sha256, Qt::CaseInsensitive) == 0 ? DestinoDoItem::Apaga
                                                                                    : DestinoDoItem::Mantem;
    }
    default: return DestinoDoItem::Recusado;
    }
}

bool EditaMimeappsDeVolta(const QString& Arquivo, const QString& Chave) {
    const qsizetype igual = Chave.indexOf(u'=');
    const QString tipo = (igual >= 0 ? Chave.left(igual) : Chave).trimmed();
    const QString id = igual >= 0 ? Chave.mid(igual + 1).trimmed() : IdDaEntradaOrvan + QStringLiteral(".desktop");
    if (tipo.isEmpty() || id.isEmpty()) return false;
    QFile f(Arquivo);
    if (!f.exists()) return true;
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QString texto = QString::fromUtf8(f.readAll());
    f.close();

    QStringList linhas = texto.split(u'\n');
    bool mudou = false;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const QString& linha = linhas[i];
        const qsizetype p = linha.indexOf(u'=');
        if (p < 0 || linha.startsWith(u'#') || linha.startsWith(u'[')) continue;
        if (linha.left(p).trimmed() != tipo) continue;
        QStringList ids = linha.mid(p + 1).split(u';', Qt::SkipEmptyParts);
        const qsizetype antes = ids.size();
        ids.removeIf([&](const QString& s) { return s.trimmed() == id; });
        if (ids.size() == antes) continue;
        mudou = true;
        if (ids.isEmpty()) {
            linhas.removeAt(i--);
        } else {
            linhas[i] = tipo + u'=' + ids.join(u';') + u';';
        }
    }
    if (!mudou) return true;
    return GravaArquivoInteiro(Arquivo, linhas.join(u'\n').toUtf8());
}

int LarguraPreenchida(int Porcentagem, int LarguraDaBarra) {
    const int p = std::min(Porcentagem, 100);
    if (p <= 0 || LarguraDaBarra <= 2) return 0;
    // Rounded to the nearest pixel, halves away from zero as a percentage bar is expected to fill.
    return (p * (LarguraDaBarra - 2) * 2 + 100) / 200;
}

int PorcentagemFeita(int Feito, int Total) {
    if (Total <= 0 || Feito <= 0) return 0;
    const long long n = static_cast<long long>(Feito) * 100;
    long long q = n / Total;
    const long long r2 = (n % Total) * 2;
    if (r2 > Total || (r2 == Total && (q % 2) != 0)) ++q;
    return static_cast<int>(q);
}

// --- the removal

bool TRemocaoDaInstalacao::Prepara(const QString& Pasta, QString& Erro) {
    QString p = QDir::fromNativeSeparators(Pasta).trimmed();
    if (p.isEmpty()) {
        Erro = QStringLiteral("Nenhuma pasta de instalação foi indicada.");
        return false;
    }
    p = QDir::cleanPath(QFileInfo(p).absoluteFilePath());
    PastaDoPrograma = p + u'/';
    PastaDaInstalacao = QFileInfo(p).path();
    if (!PastaDaInstalacao.endsWith(u'/')) PastaDaInstalacao += u'/';
    const QString manifesto = PastaDaInstalacao + ArquivoDoManifesto;
    // Only a program folder that holds our manifest is an installation: any other folder could hold the
    // user's own files under the same names.
    if (QFileInfo(p).fileName() != PastaDosProgramasDaInstalacao || !QFileInfo(manifesto).isFile()) {
        Erro = QStringLiteral("A pasta [%1] não contém uma instalação do Orvan Vivo: falta o arquivo [%2].")
                   .arg(QDir::toNativeSeparators(PastaDoPrograma), ArquivoDoManifesto);
        return false;
    }
    QString erro;
    Manifesto = ManifestoDaInstalacao{};
    if (!LeManifesto(PastaDaInstalacao, Manifesto, erro)) {
        Erro = QStringLiteral("Não foi possível ler o arquivo [%1]: %2").arg(manifesto, erro);
        return false;
    }
    Versao = Manifesto.versao;
    return true;
}

void TRemocaoDaInstalacao::AdicionaLinhaAoRelatorio(const QString& Texto) {
    Relatorio.append(LinhaDeTrabalho(Texto));
    if (observador_) observador_->RemocaoMudou();
    Servicos().ProcessaMensagens();
}

void TRemocaoDaInstalacao::MarcaUltimaLinhaOk() {
    if (!Relatorio.isEmpty()) Relatorio.last() = MarcaLinhaOk(Relatorio.last());
    if (observador_) observador_->RemocaoMudou();
    Servicos().ProcessaMensagens();
}

void TRemocaoDaInstalacao::MarcaUltimaLinhaComErro() {
    if (!Relatorio.isEmpty()) {
        Relatorio.last() = MarcaLinhaComErro(Relatorio.last());
        ++Erros;
    }
    if (observador_) observador_->RemocaoMudou();
    Servicos().ProcessaMensagens();
}

void TRemocaoDaInstalacao::avanca() {
    ++feito_;
    Porcentagem = std::min(100, PorcentagemFeita(feito_, total_));
    observador_->RemocaoMudou();
}

bool TRemocaoDaInstalacao::apaga(const QString& Caminho) {
    QFile f(Caminho);
    return f.remove() || (!QFileInfo(Caminho).isSymLink() && !QFileInfo::exists(Caminho));
}

bool TRemocaoDaInstalacao::removeEntradas(const std::vector<QString>& Caminhos, bool& Algum) {
    bool tudo = true;
    for (const QString& c : Caminhos) {
        if (!QFileInfo(c).isSymLink() && !QFileInfo::exists(c)) continue;
        Algum = true;
        if (!apaga(c)) tudo = false;
    }
    return tudo;
}

namespace {

// What a removal does with each item of the manifest.
struct PlanoDaRemocao {
    std::vector<ArquivoDaPasta> arquivos; // files inside the folder, deleted or kept, in manifest order
    std::vector<QString> mimeapps;        // mimeapps.list files, each with its key (pairs)
    std::map<GrupoDeEntrada, std::map<QString, std::vector<QString>>> entradas;
    // Entries that another installation now owns, by program id; and whether the ".Qv3" association is one of them.
    std::map<QString, std::vector<QString>> entradasAlheias;
    bool associacaoAlheia = false;
    // Entries this installation wrote over an earlier installation's that is still there: rewritten to start that
    // one's program instead of being deleted, by program id, each with that installation's folder.
    std::map<QString, std::vector<std::pair<QString, QString>>> entregues;
    int arquivosListados = 0;
};

// The installations this one noted as having had its entries before it, the most recent first.
QStringList instalacoesAnteriores(const std::vector<ItemDoManifesto>& itens) {
    QStringList r;
    for (const ItemDoManifesto& item : itens)
        if (item.classe == ClasseDoManifesto::InstalacaoAnterior && QDir::isAbsolutePath(item.caminho))
            r.prepend(QDir::cleanPath(item.caminho));
    return r;
}

// The installation that takes back a menu entry or desktop copy: the first earlier one that is still installed,
// lists that entry as one it wrote and still has the program it starts.
QString herdeiraDaEntrada(const QString& caminho, const QStringList& anteriores,
                          std::map<QString, ManifestoDaInstalacao>& lidos) {
    const QString programa = ProgramaDaEntrada(QFileInfo(caminho).completeBaseName());
    if (programa.isEmpty() || QFileInfo(caminho).suffix() != QLatin1String("desktop")) return {};
    for (const QString& anterior : anteriores) {
        auto it = lidos.find(anterior);
        if (it == lidos.end()) {
            ManifestoDaInstalacao m;
            QString erro;
            if (!LeManifesto(anterior, m, erro)) m = {};
            it = lidos.emplace(anterior, m).first;
        }
        const bool listada = std::any_of(it->second.itens.begin(), it->second.itens.end(), [&](const auto& item) {
            return item.classe == ClasseDoManifesto::Entrada && QDir::cleanPath(item.caminho) == caminho;
        });
        if (listada && QFileInfo(anterior + QStringLiteral("/Programas/") + programa).isFile()) return anterior;
    }
    return {};
}

// The folder "applications" of the data folder a file outside the installation folder lies in, and the menu entry
// it serves: an icon ".../icons/hicolor/48x48/apps/ID.png" and the MIME package ".../mime/packages/ID.xml" belong
// to "ID.desktop" there. Empty for anything else.
QString entradaServida(const QString& caminho) {
    const QFileInfo f(caminho);
    int subir = 0;
    if (f.suffix() == QLatin1String("png") && caminho.contains(QLatin1String("/icons/")))
        subir = 4; // apps, size, theme, icons
    else if (f.suffix() == QLatin1String("xml") && f.dir().dirName() == QLatin1String("packages"))
        subir = 2; // packages, mime
    else
        return {};
    QString dados = f.path();
    for (int i = 0; i < subir; ++i) dados = QFileInfo(dados).path();
    return dados + QStringLiteral("/applications/") + f.completeBaseName() + QStringLiteral(".desktop");
}

// Whether the entry Caminho stands and is not among those the removal deletes: it starts another installation's
// program, and what serves it (its icons, the MIME package, the default program of ".Qv3") stays with it.
bool entradaDeOutraInstalacao(const QString& caminho, const QSet<QString>& apagadas) {
    return !apagadas.contains(caminho) && (QFileInfo(caminho).isSymLink() || QFileInfo::exists(caminho));
}

// Leaves the entries that serve another installation's menu entry out of the plan.
void mantemOQueServeOutraInstalacao(PlanoDaRemocao& plano) {
    QSet<QString> apagadas;
    QSet<QString> pastasDoMenu; // every "applications" folder this installation wrote to
    for (auto& [grupo, porId] : plano.entradas)
        for (auto& [id, caminhos] : porId)
            for (const QString& c : caminhos) {
                apagadas.insert(c);
                if (const QString servida = entradaServida(c); !servida.isEmpty())
                    pastasDoMenu.insert(QFileInfo(servida).path());
                else if (grupo == GrupoDeEntrada::Menu)
                    pastasDoMenu.insert(QFileInfo(c).path());
            }
    for (const auto& [id, caminhos] : plano.entradasAlheias)
        for (const QString& c : caminhos)
            if (QFileInfo(c).dir().dirName() == QLatin1String("applications")) pastasDoMenu.insert(QFileInfo(c).path());
    for (auto& [grupo, porId] : plano.entradas)
        for (auto& [id, caminhos] : porId)
            for (auto it = caminhos.begin(); it != caminhos.end();) {
                const QString servida = entradaServida(*it);
                if (!servida.isEmpty() && entradaDeOutraInstalacao(servida, apagadas)) {
                    if (grupo == GrupoDeEntrada::Associacao) plano.associacaoAlheia = true;
                    plano.entradasAlheias[id].push_back(*it);
                    it = caminhos.erase(it);
                } else {
                    ++it;
                }
            }
    // The default program of ".Qv3" names an entry by its id: while that entry stands for another installation
    // in a menu this one wrote to, the line is that installation's.
    for (size_t i = 0; i + 1 < plano.mimeapps.size();) {
        const QString& chave = plano.mimeapps[i + 1];
        const qsizetype igual = chave.indexOf(u'=');
        const QString id = igual >= 0 ? chave.mid(igual + 1).trimmed() : IdDaEntradaOrvan + QStringLiteral(".desktop");
        bool alheia = false;
        for (const QString& pasta : pastasDoMenu)
            alheia = alheia || entradaDeOutraInstalacao(pasta + u'/' + id, apagadas);
        if (alheia) {
            plano.associacaoAlheia = true;
            plano.mimeapps.erase(plano.mimeapps.begin() + qsizetype(i), plano.mimeapps.begin() + qsizetype(i) + 2);
        } else {
            i += 2;
        }
    }
}

PlanoDaRemocao planeja(const QString& pastaDaInstalacao, const std::vector<ItemDoManifesto>& itens) {
    const QSet<QString> exemplos = exemplosMantidos(pastaDaInstalacao, itens);
    const QStringList anteriores = instalacoesAnteriores(itens);
    std::map<QString, ManifestoDaInstalacao> lidos;
    PlanoDaRemocao plano;
    for (const ItemDoManifesto& item : itens) {
        const DestinoDoItem destino = DestinoDe(pastaDaInstalacao, item);
        const QString caminho = CaminhoDoItem(pastaDaInstalacao, item);
        if (ehArquivoDaPasta(item.classe)) ++plano.arquivosListados;
        // The manifest may list itself: it goes last of the files, once nothing else needs it.
        if (caminho == QDir::cleanPath(pastaDaInstalacao + ArquivoDoManifesto)) continue;
        switch (destino) {
        case DestinoDoItem::Apaga:
            if (item.classe == ClasseDoManifesto::Entrada) {
                QString id;
                const GrupoDeEntrada g = grupoDe(caminho, id);
                if (const QString herdeira = herdeiraDaEntrada(caminho, anteriores, lidos); !herdeira.isEmpty())
                    plano.entregues[id].push_back({caminho, herdeira});
                else
                    plano.entradas[g][id].push_back(caminho);
            } else if (item.classe == ClasseDoManifesto::Exemplo && exemplos.contains(UnidadeDoExemplo(caminho))) {
                plano.arquivos.push_back({caminho, AcaoNoArquivo::MantemComSeuExemplo});
            } else {
                plano.arquivos.push_back({caminho, AcaoNoArquivo::Apaga});
            }
            break;
        case DestinoDoItem::Mantem:
            if (item.classe == ClasseDoManifesto::Entrada) {
                QString id;
                grupoDe(caminho, id);
                plano.entradasAlheias[id].push_back(caminho);
            } else {
                plano.arquivos.push_back({caminho, AcaoNoArquivo::MantemAlterado});
            }
            break;
        case DestinoDoItem::EditaMimeapps:
            plano.mimeapps.push_back(caminho);
            plano.mimeapps.push_back(item.sha256);
            break;
        default: break;
        }
    }
    mantemOQueServeOutraInstalacao(plano);
    return plano;
}

// The desktop's caches of MIME types and menu entries learn of the removal as they learnt of the
// installation; where the tools are missing the caches catch up at the next login.
void atualizaCachesDoDesktop(PlanoDaRemocao& plano, bool mudouMime, bool mudouMenu) {
    auto& entradas = plano.entradas;
    const auto atualiza = [](const QString& programa, const QString& pasta) {
        const QString exe = QStandardPaths::findExecutable(programa);
        if (exe.isEmpty() || !QFileInfo(pasta).isDir()) return;
        QProcess p;
        p.start(exe, {pasta});
        p.waitForFinished(30000);
    };
    if (mudouMime)
        for (auto& [id, caminhos] : entradas[GrupoDeEntrada::Associacao])
            for (const QString& c : caminhos)
                atualiza(QStringLiteral("update-mime-database"), QDir::cleanPath(QFileInfo(c).absolutePath() + "/.."));
    if (mudouMenu)
        for (auto& [id, caminhos] : entradas[GrupoDeEntrada::Menu])
            for (const QString& c : caminhos)
                if (c.endsWith(QLatin1String(".desktop")))
                    atualiza(QStringLiteral("update-desktop-database"), QFileInfo(c).absolutePath());
    for (const auto& [id, entregas] : plano.entregues)
        for (const auto& [c, herdeira] : entregas)
            if (QFileInfo(c).dir().dirName() == QLatin1String("applications"))
                atualiza(QStringLiteral("update-desktop-database"), QFileInfo(c).absolutePath());
}

} // namespace

void TRemocaoDaInstalacao::Executa(TObservadorDaRemocao& Observador) {
    observador_ = &Observador;
    Relatorio.clear();
    Erros = 0;
    // The removal program's own version, the same in the window and without it, whichever installer wrote the
    // manifest.
    Relatorio.append(QStringLiteral("Início de remoção de Orvan Vivo Beta ") + VersaoDaRemocao());
    Porcentagem = 0;
    Observador.RemocaoMudou();

    // Taken while the program folder is still there: its identity follows the real path to it.
    const QString identidade = IdentidadeDaInstalacao(PastaDoPrograma);
    const std::vector<ItemDoManifesto> itens = itensValidos(Manifesto);
    PlanoDaRemocao plano = planeja(PastaDaInstalacao, itens);
    std::vector<ArquivoDaPasta>& arquivos = plano.arquivos;
    const std::vector<QString>& mimeapps = plano.mimeapps;
    auto& entradas = plano.entradas;
    // The run-time lock of the programs is no data of the user's; the check for running programs came first.
    const QString bloqueio = PastaDoPrograma + NomeArquivoDeBloqueio;
    if (QFileInfo::exists(bloqueio)) arquivos.push_back({bloqueio, AcaoNoArquivo::Apaga});

    // One step per file listed, the association, three program groups and the removal's own entries.
    total_ = plano.arquivosListados + (QFileInfo::exists(bloqueio) ? 1 : 0) + 5;
    feito_ = 0;
    Porcentagem = 0;
    Observador.RemocaoMudou();

    AdicionaLinhaAoRelatorio(QStringLiteral("Removendo arquivos da pasta ") +
                             QDir::toNativeSeparators(PastaDaInstalacao) + QStringLiteral(" ..."));
    const auto base = QDir(PastaDaInstalacao);
    for (const auto& [caminho, acao] : arquivos) {
        const QString nome = caminho.startsWith(PastaDaInstalacao) ? base.relativeFilePath(caminho) : caminho;
        switch (acao) {
        case AcaoNoArquivo::Apaga:
            AdicionaLinhaAoRelatorio(QStringLiteral("Apagando arquivo [") + nome + QStringLiteral("] ..."));
            Servicos().Pausa(150);
            if (apaga(caminho))
                MarcaUltimaLinhaOk();
            else
                MarcaUltimaLinhaComErro();
            break;
        case AcaoNoArquivo::MantemAlterado:
            AdicionaLinhaAoRelatorio(QStringLiteral("Mantendo arquivo alterado depois da instalação [") + nome +
                                     QStringLiteral("] ..."));
            MarcaUltimaLinhaOk();
            break;
        case AcaoNoArquivo::MantemComSeuExemplo:
            AdicionaLinhaAoRelatorio(QStringLiteral("Mantendo arquivo [") + nome +
                                     QStringLiteral("] com os demais do exemplo alterado [") +
                                     QFileInfo(caminho).completeBaseName() + QStringLiteral("] ..."));
            MarcaUltimaLinhaOk();
            break;
        }
        avanca();
    }
    // Files listed but kept or already gone count as done, so the bar reaches its end.
    while (feito_ < total_ - 5) avanca();
    Servicos().Pausa(2500);

    bool mudouMime = false;
    bool mudouMenu = false;
    AdicionaLinhaAoRelatorio(QStringLiteral("Removendo vínculo do OrvanVizi com arquivos [.QV3] ..."));
    {
        bool algum = false;
        bool ok = true;
        for (auto& [id, caminhos] : entradas[GrupoDeEntrada::Associacao]) ok = removeEntradas(caminhos, algum) && ok;
        mudouMime = algum;
        for (size_t i = 0; i + 1 < mimeapps.size(); i += 2)
            ok = EditaMimeappsDeVolta(mimeapps[i], mimeapps[i + 1]) && ok;
        if (ok) MarcaUltimaLinhaOk();
        if (plano.associacaoAlheia) {
            AdicionaLinhaAoRelatorio(
                QStringLiteral("Mantendo o vínculo dos arquivos [.QV3] com a outra instalação do Orvan Vivo ..."));
            MarcaUltimaLinhaOk();
        }
    }
    avanca();

    struct Grupo {
        QString id;
        int espera;
        const char* grupo;
        const char* atalho;
        const char* menu;
    };
    static const Grupo grupos[] = {
        {IdDaEntradaOrvan, 2500, "Removendo atalhos do Orvan Vivo na área de trabalho ...",
         "Removendo atalho do OrvanVizi na área de trabalho do usuário ativo ...",
         "Removendo a entrada do OrvanVizi no menu iniciar ..."},
        {IdDaEntradaQlm, 200, "Removendo atalhos do Q.L.M. Vivo na área de trabalho ...",
         "Removendo atalho do Q.L.M. Vivo na área de trabalho do usuário ativo ...",
         "Removendo a entrada do Q.L.M. Vivo no menu iniciar ..."},
        {IdDaEntradaKrq, 200, "Removendo atalhos do K.R.Q. Vivo na área de trabalho ...",
         "Removendo atalho do K.R.Q. Vivo na área de trabalho do usuário ativo ...",
         "Removendo a entrada do K.R.Q. Vivo no menu iniciar ..."},
    };
    for (const Grupo& g : grupos) {
        AdicionaLinhaAoRelatorio(QString::fromUtf8(g.grupo));
        Servicos().Pausa(g.espera);
        AdicionaLinhaAoRelatorio(QString::fromUtf8(g.atalho));
        bool algum = false;
        if (removeEntradas(entradas[GrupoDeEntrada::Atalho][g.id], algum) && algum) MarcaUltimaLinhaOk();
        AdicionaLinhaAoRelatorio(QString::fromUtf8(g.menu));
        algum = false;
        if (removeEntradas(entradas[GrupoDeEntrada::Menu][g.id], algum) && algum) MarcaUltimaLinhaOk();
        mudouMenu = mudouMenu || algum;
        entregaEntradas(plano.entregues[g.id], plano.entradasAlheias[g.id]);
        mantemEntradasAlheias(plano.entradasAlheias[g.id]);
        avanca();
        MarcaUltimaLinhaOk();
    }

    // The manifest is the installation's registration: a removal stopped before this line can be run again.
    AdicionaLinhaAoRelatorio(QStringLiteral("Removendo vínculo do programa de remoção do OrvanVizi  ..."));
    Servicos().Pausa(2500);
    {
        bool algum = false;
        bool ok = true;
        for (auto& [id, caminhos] : entradas[GrupoDeEntrada::Outra]) ok = removeEntradas(caminhos, algum) && ok;
        for (auto& [id, caminhos] : entradas[GrupoDeEntrada::Atalho])
            if (id == IdDaEntradaRemocao) ok = removeEntradas(caminhos, algum) && ok;
        if (apaga(PastaDaInstalacao + ArquivoDoManifesto) && ok) MarcaUltimaLinhaOk();
    }
    AdicionaLinhaAoRelatorio(QStringLiteral("Removendo a entrada do programa de remoção no menu iniciar ..."));
    {
        bool algum = false;
        if (removeEntradas(entradas[GrupoDeEntrada::Menu][IdDaEntradaRemocao], algum) && algum) MarcaUltimaLinhaOk();
        mudouMenu = mudouMenu || algum;
        entregaEntradas(plano.entregues[IdDaEntradaRemocao], plano.entradasAlheias[IdDaEntradaRemocao]);
        mantemEntradasAlheias(plano.entradasAlheias[IdDaEntradaRemocao]);
    }
    avanca();

    atualizaCachesDoDesktop(plano, mudouMime, mudouMenu);

    removePastas();
    // The user's copy of the registry no longer names folders of this installation that are gone.
    EsqueceInstalacaoRemovida(CopiaExistenteDoUsuario(QStringLiteral("BDADOS.INI")), identidade);
    Relatorio.append(QStringLiteral("**  Remoção do Orvan Vivo concluída **"));
    Observador.RemocaoMudou();
    observador_ = nullptr;
}

void TRemocaoDaInstalacao::entregaEntradas(const std::vector<std::pair<QString, QString>>& Entregas,
                                           const std::vector<QString>& QueAsServem) {
    for (const auto& [caminho, herdeira] : Entregas) {
        AdicionaLinhaAoRelatorio(QStringLiteral("Devolvendo [") + caminho +
                                 QStringLiteral("] à instalação do Orvan Vivo em [") +
                                 QDir::toNativeSeparators(herdeira) + QStringLiteral("] ..."));
        const QFileInfo f(caminho);
        const bool copiaNaAreaDeTrabalho = f.dir().dirName() != QLatin1String("applications");
        QFile::Permissions perm = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
        // A desktop copy is started only when it is executable, as the installation writes it.
        if (copiaNaAreaDeTrabalho) perm |= QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        const QByteArray texto =
            TextoDaEntradaDoPrograma(f.completeBaseName(), herdeira + QStringLiteral("/Programas/"));
        QString erro;
        // That installation's manifest learns the entry as now written, and the icons and the MIME package that
        // serve it as they stand, so that its own removal takes them.
        bool ok =
            !texto.isEmpty() && GravaArquivoInteiro(caminho, texto) && QFile::setPermissions(caminho, perm) &&
            AcrescentaAoManifesto(herdeira, {ClasseDoManifesto::Entrada, Sha256DoArquivo(caminho), caminho}, erro);
        for (const QString& servidora : QueAsServem)
            if (ok && entradaServida(servidora) == caminho)
                ok = AcrescentaAoManifesto(herdeira,
                                           {ClasseDoManifesto::Entrada, Sha256DoArquivo(servidora), servidora}, erro);
        if (ok)
            MarcaUltimaLinhaOk();
        else
            MarcaUltimaLinhaComErro();
    }
}

void TRemocaoDaInstalacao::mantemEntradasAlheias(const std::vector<QString>& Caminhos) {
    for (const QString& c : Caminhos) {
        AdicionaLinhaAoRelatorio(QStringLiteral("Mantendo [") + c +
                                 QStringLiteral("], que agora é de outra instalação do Orvan Vivo ..."));
        MarcaUltimaLinhaOk();
    }
}

void TRemocaoDaInstalacao::removePastas() {
    std::vector<QString> pastas;
    for (const ItemDoManifesto& item : itensValidos(Manifesto))
        if (DestinoDe(PastaDaInstalacao, item) == DestinoDoItem::PastaSeVazia)
            pastas.push_back(CaminhoDoItem(PastaDaInstalacao, item));
    // Deepest first, so a parent is empty by the time its turn comes; a folder with anything left in it stays.
    std::stable_sort(pastas.begin(), pastas.end(),
                     [](const QString& a, const QString& b) { return profundidade(a) > profundidade(b); });
    for (const QString& p : pastas) {
        const QFileInfo f(p);
        if (f.isSymLink() || !f.isDir()) continue;
        QDir().rmdir(p);
    }
}

namespace {

// Writes every new or changed line of the log as the removal goes, so a long run shows where it is.
class TLogNoConsole : public TObservadorDaRemocao {
public:
    TLogNoConsole(const TRemocaoDaInstalacao& r, QTextStream& s) : r_(r), s_(s) {}
    void RemocaoMudou() override {
        // A line is written once it is final: when the next one follows it, and the last one at the end.
        while (escritas_ + 1 < r_.Relatorio.size()) s_ << r_.Relatorio.at(escritas_++) << '\n';
        s_.flush();
    }
    void Termina() {
        while (escritas_ < r_.Relatorio.size()) s_ << r_.Relatorio.at(escritas_++) << '\n';
        s_.flush();
    }

private:
    const TRemocaoDaInstalacao& r_;
    QTextStream& s_;
    qsizetype escritas_ = 0;
};

} // namespace

int RemocaoSemJanela(const QStringList& Argumentos, QTextStream& Saida, QTextStream& Erro,
                     QStringList (*Listar)(const QString& Pasta)) {
    // Exactly what the launcher hands over: anything more is a command this program does not know.
    if (Argumentos.size() != 2 || Argumentos.value(1) != MarcaDeRemocao) {
        Erro << "Programa de remoção iniciado sem a marca do seu lançador: nada foi removido.\n";
        return 2;
    }
    TRemocaoDaInstalacao remocao;
    QString erro;
    if (!remocao.Prepara(Argumentos.value(0), erro)) {
        Erro << erro << '\n';
        return 2;
    }
    if (const QString recusa = RecusaPorProgramasEmExecucao(remocao.PastaDoPrograma, Listar); !recusa.isEmpty()) {
        Erro << recusa << '\n';
        return 2;
    }
    TLogNoConsole log(remocao, Saida);
    remocao.Executa(log);
    log.Termina();
    Saida << "erros=" << remocao.Erros << '\n';
    Saida.flush();
    return remocao.Erros > 0 ? 1 : 0;
}

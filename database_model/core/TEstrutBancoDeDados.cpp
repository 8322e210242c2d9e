/*
 * Opens, reads, checks and saves a database that consists of a table and a text file describing
 * its fields, with an entry in a registry of names. Loading finds the folder and structure file
 * through the registry, ties the table to its data file, reads the field blocks and compares the
 * panels' columns with the table's. Saving writes a temporary structure file and a new table,
 * copies the records, then swaps table and structure before it writes the registry.
 * DiretorioDeDados follows the database opened last, while pastaDosDados_ keeps the general data
 * folder, and most paths here are built from the first.
 */
#include "database_model/core/TEstrutBancoDeDados.h"

#include "base/core/ConfiguracaoDaInstalacao.h"
#include "database_model/core/NomesDosBancos.h"
#include "database_model/core/T_DBF.h"
#include "database_model/core/ZqServicos.h"
#include "database_model/core/ZqTextoEstrutura.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"
#include "platform/tabelas/TabelaParadox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <algorithm>
#include <filesystem>

namespace {

const QString FimDoBanco = QStringLiteral("FIM_B._DADOS");
const QString InicioComentario = QStringLiteral("COMENTARIO_DBF");
const QString FimComentario = QStringLiteral("FIM_COMENTARIO_DBF");
const QString MarcaDeComentario = QStringLiteral(">>");

bool leLinhas(const QString& arquivo, QStringList& linhas) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray b = f.readAll();
    // readAll returns what it got before a read error, so without this check a partly read file
    // would pass for a complete one. The caller's list is untouched on failure.
    if (f.error() != QFileDevice::NoError) return false;
    linhas = LinhasDoTexto(b);
    return true;
}

// Replaces the target by the source in one step, so that a crash leaves either file whole.
bool substitui(const QString& origem, const QString& destino) {
    std::error_code ec;
    // rename cannot cross file systems. Both callers pass a temporary file and a target named in
    // the same folder, DiretorioDeDados.
    std::filesystem::rename(QFile::encodeName(origem).toStdString(), QFile::encodeName(destino).toStdString(), ec);
    return !ec;
}

} // namespace

// The registered folder comes first, then "bancos de dados" beside the program's folder, and the
// program's own folder when the choice is not a directory. With nothing registered, "/opt/prog"
// gives "/opt/bancos de dados/" if that exists, else "/opt/prog/".
QString EscolheDiretorioDeDados(const TCustomIniFile& registro, const QString& pastaDoPrograma) {
    QString pasta = registro.ReadString(SecaoDiretorios, ChaveDiretorioDados, QString());
    if (pasta.isEmpty()) pasta = QDir::cleanPath(pastaDoPrograma + QStringLiteral("/../bancos de dados"));
    pasta = LocalizaArquivo(QString(pasta).replace(QLatin1Char('\\'), QLatin1Char('/')));
    if (!QFileInfo(pasta).isDir()) pasta = pastaDoPrograma;
    // File names are appended directly to this folder elsewhere, so the closing slash is part of
    // the result.
    if (!pasta.endsWith(QLatin1Char('/'))) pasta += QLatin1Char('/');
    return pasta;
}

// ---- header

void TCabecalho::Limpa() {
    NomeBanco.clear();
    ArquivoDados.clear();
    Comentarios.clear();
}

// The two comment markers are written even when there are no comments, which gives the
// GravaComentarios routines a place to insert some later. The lines end before the ruler and the
// field blocks, which TextoDaEstrutura adds.
QStringList TCabecalho::GravaCabecalho() const {
    QStringList l;
    l << LinhaDaEstrutura(0, QStringLiteral("BANCO_DE_DADOS"), 1, TextoEntreAspasAngulares(NomeBanco));
    l << InicioComentario;
    for (const QString& c : Comentarios) l << LinhaDaEstrutura(0, MarcaDeComentario, 2, TextoEntreAspasAngulares(c));
    l << FimComentario;
    return l;
}

// Fills in the data file's name and the comments. NomeBanco is not taken from the file: the
// callers that need it set it from the registered name. False means that the file could not be
// read, and the fields then keep their values; a file without a comment section still gives true,
// with no comments.
bool TCabecalho::LeCabecalho(const QString& arquivo) {
    QStringList linhas;
    if (!leLinhas(arquivo, linhas)) return false;
    // The data file is the structure file's namesake with ".DB", found as it lies in the folder: a table
    // installed as "Casas.db" is the one "Casas.Tab" describes, and naming it "Casas.DB" would make every
    // later step look for, and create, another file.
    const QFileInfo estrutura(arquivo);
    const QFileInfo dados(LocalizaArquivo(TrocaExtensao(estrutura.filePath(), QStringLiteral(".DB"))));
    ArquivoDados = dados.isFile() ? dados.fileName() : TrocaExtensao(estrutura.fileName(), QStringLiteral(".DB"));
    Comentarios.clear();
    qsizetype i = 0;
    while (i < linhas.size() && PalavraChaveDaLinha(linhas[i]) != InicioComentario) ++i;
    // The first step passes the opening marker. When no marker was found, i is already at the end
    // and the loop does not run.
    for (++i; i < linhas.size(); ++i) {
        if (PalavraChaveDaLinha(linhas[i]) == FimComentario) break;
        Comentarios << ValorDaLinha(linhas[i]);
    }
    return true;
}

// An empty list means nothing to change and leaves the file alone. To clear the comments, pass one
// empty line: the old ones are removed and the last empty line is not written.
bool TCabecalho::GravaComentarios(const QString& arquivo, const QStringList& linhas) {
    if (linhas.isEmpty()) return true;
    QStringList l;
    if (!leLinhas(arquivo, l)) return false;
    qsizetype ini = -1, fim = -1;
    for (qsizetype i = 0; i < l.size(); ++i) {
        if (ini < 0 && l[i].compare(InicioComentario, Qt::CaseInsensitive) == 0) ini = i;
        if (fim < 0 && l[i].compare(FimComentario, Qt::CaseInsensitive) == 0) fim = i;
    }
    // Drops the lines strictly between the markers: with ini = 3 and fim = 6 it removes two lines,
    // 4 and 5. Adjacent markers have nothing between them to remove.
    if (ini > 0 && fim > ini + 1) l.remove(ini + 1, fim - ini - 1);
    if (ini >= 0) {
        qsizetype pos = ini + 1;
        for (qsizetype k = 0; k < linhas.size(); ++k) {
            if (k == linhas.size() - 1 && linhas[k].isEmpty()) break;
            QString t = linhas[k];
            // The comment keyword must not occur inside a comment's own text, so "a >> b" is
            // stored as "a // b".
            t.replace(MarcaDeComentario, QStringLiteral("//"));
            l.insert(pos++, LinhaDaEstrutura(0, MarcaDeComentario, 2, TextoEntreAspasAngulares(t)));
        }
    }
    return GravaArquivoInteiro(arquivo, TextoDasLinhas(l));
}

// ---- blocks

QString TBlocoDeCampo::NomeDoTipo() const { return Linhas.isEmpty() ? QString() : ValorDaLinha(Linhas.first()); }

// The first title in the block wins, even if nested controls have titles of their own. A block
// without one gives an empty text.
QString TBlocoDeCampo::Titulo() const {
    for (const QString& l : Linhas)
        if (PalavraChaveDaLinha(l) == QLatin1String("TITULO")) return ValorDaLinha(l);
    return {};
}

// The keyword includes the colon and an accented letter. It is a QStringLiteral because a
// QLatin1String would read the letter's UTF-8 bytes as separate characters and not match. A block
// without the line gives four zeros.
std::array<int, 4> TBlocoDeCampo::Dimensoes() const {
    for (const QString& l : Linhas)
        if (PalavraChaveDaLinha(l) == QStringLiteral("DIMENSÕES:")) return LeNumerosDaLinha(l);
    return {0, 0, 0, 0};
}

// One field can own several columns, so the whole block is searched. The names come in line order,
// with repeated ones kept.
QStringList TBlocoDeCampo::Colunas() const {
    QStringList c;
    for (const QString& l : Linhas)
        if (PalavraChaveDaLinha(l) == QLatin1String("NOME_no_DBF")) c << ValorDaLinha(l);
    return c;
}

// ---- model

TEstrutBancoDeDados::TEstrutBancoDeDados(TCustomIniFile& registro, const QString& diretorioDeDados)
    : Registro(registro), DiretorioDeDados(diretorioDeDados), pastaDosDados_(diretorioDeDados) {}

// A database with a folder of its own has it in its registry section; the others lie in
// pastaDosDados_. DiretorioDeDados would be wrong as the fallback, since it may still point to the
// folder of a database opened before.
QString TEstrutBancoDeDados::PastaDoBanco(const QString& nome) const {
    QString propria = Registro.ReadString(nome, ChaveDaPastaDoBanco, QString());
    if (propria.isEmpty()) return pastaDosDados_;
    propria = LocalizaArquivo(QString(propria).replace(QLatin1Char('\\'), QLatin1Char('/')));
    if (!propria.endsWith(QLatin1Char('/'))) propria += QLatin1Char('/');
    return propria;
}

// The reverse of PastaDoBanco: an empty text stands for the general data folder and makes
// RegistraNoRegistro drop the folder key. Cleaning both paths makes "/dados" and "/dados/" equal.
QString TEstrutBancoDeDados::PastaParaORegistro() const {
    return QDir::cleanPath(DiretorioDeDados) == QDir::cleanPath(pastaDosDados_) ? QString() : DiretorioDeDados;
}

QStringList TEstrutBancoDeDados::ListaBancosDeDados() const {
    QStringList r;
    // A name whose value is 0, or cannot be read as a number, is not listed.
    for (const QString& nome : Registro.ReadSection(SecaoNomesDosBancos))
        if (Registro.ReadInteger(SecaoNomesDosBancos, nome, 0) != 0) r << nome;
    return r;
}

QString TEstrutBancoDeDados::ArquivoDeDadosDoBanco(const QString& nome) const {
    return Registro.ReadString(nome, ChaveArquivoDeDados, QString());
}

// Reads the name, data file and comments without touching Tabela or the blocks. The model's fields
// change only after the structure file has been found, so a database that cannot be located leaves
// the current one in place.
bool TEstrutBancoDeDados::LeCabecalhoDoBanco(const QString& nome) {
    const QString arquivo = ArquivoDeDadosDoBanco(nome);
    const QString pasta = PastaDoBanco(nome);
    if (arquivo.isEmpty() || pasta.isEmpty()) return false;
    const QString estrutura = LocalizaArquivo(pasta + TrocaExtensao(arquivo, QStringLiteral(".TAB")));
    if (!QFileInfo(estrutura).isFile()) return false;
    DiretorioDeDados = pasta;
    ArquivoEstrutura = estrutura;
    Cabecalho.NomeBanco = nome;
    return Cabecalho.LeCabecalho(estrutura);
}

bool TEstrutBancoDeDados::AbreBancoDeDados(const QString& nome) {
    const QString arquivo = ArquivoDeDadosDoBanco(nome);
    const QString pasta = PastaDoBanco(nome);
    if (arquivo.isEmpty() || pasta.isEmpty()) return false;
    const QString estrutura = LocalizaArquivo(pasta + TrocaExtensao(arquivo, QStringLiteral(".TAB")));
    if (!QFileInfo(estrutura).isFile()) return false;
    DiretorioDeDados = pasta;
    ArquivoEstrutura = estrutura;
    Cabecalho.NomeBanco = nome;
    Cabecalho.LeCabecalho(estrutura);
    // Must follow LeCabecalho, which works out ArquivoDados with the spelling found in the folder.
    if (Tabela) Tabela->AssociaTabela(Cabecalho.ArquivoDados, DiretorioDeDados);
    return true;
}

// Opens the database, reads its structure and compares columns, stopping with a message at the
// first step that fails. Nothing is rolled back: after a false result the model already points to
// the new database, so the caller must not go on using it as loaded.
bool TEstrutBancoDeDados::CarregaBancoDeDados(const QString& nome) {
    if (!AbreBancoDeDados(nome)) {
        MensagemDoBanco(QStringLiteral("  Não foi possível abrir o banco de dados [") + nome + QStringLiteral("]    "),
                        mtError);
        return false;
    }
    if (!LeEstrutura()) {
        MensagemDoBanco(
            QStringLiteral("Não foi possível ler a estrutura do banco de dados.\r\nPor favor, verifique se o "
                           "arquivo [") +
                QFileInfo(ArquivoEstrutura).fileName() + QStringLiteral("] existe na pasta (diretório):\r\n") +
                DiretorioDeDados,
            mtWarning);
        return false;
    }
    // Asked for only now, because the panels are made while LeEstrutura passes the blocks to
    // CriaPainelDoBloco. Without that source of columns the list is empty and matches only a table
    // without fields.
    const QStringList dosPaineis = ColunasDosPaineis ? ColunasDosPaineis() : QStringList();
    const QStringList daTabela = Tabela ? Tabela->NomesDosCampos() : QStringList();
    if (!ConfereCamposDaTabela(dosPaineis, daTabela)) {
        MensagemDoBanco(QStringLiteral("A estrutura contida no banco de dados não é a mesma existente no arquivo de "
                                       "informações de estruturas de banco de dados. Use a ambulância do Q.L.M."),
                        mtWarning);
        return false;
    }
    return true;
}

// Replaces comments, blocks and ruler with those of ArquivoEstrutura. The old contents are cleared
// even when the file cannot be read, and blocks read before an error stay in Blocos, so a false
// result means that the model is partial and must not be saved.
bool TEstrutBancoDeDados::LeEstrutura() {
    TServicos& s = Servicos();
    QStringList linhas;
    const bool lido = leLinhas(ArquivoEstrutura, linhas);
    bool ok = lido;
    Cabecalho.Comentarios.clear();
    Blocos.clear();
    Regua.reset();
    if (Tabela) Tabela->LimpaCampos();
    s.IniciaProgresso(QStringLiteral("Lendo estrutura de dados..."), QFileInfo(ArquivoEstrutura).size(), false);
    s.InformaProgresso(ArquivoEstrutura);
    qint64 lidos = 0;
    auto avanca = [&](const QString& l) {
        // Two more for the line break, since progress is measured against the file's size: a line
        // of 10 characters counts as 12.
        lidos += l.size() + 2;
        s.AtualizaProgresso(lidos);
    };
    // Every writer ends the file with its end line: a file without one was cut (a full disk, a copy stopped
    // half-way) and describes only part of the database. Read as it stands it would show, and let the generator
    // restructure the table to, a structure that drops the fields it no longer names.
    bool fimDoBanco = false;
    // An invalid line ends the reading but not the method: the progress display still has to be
    // closed and the user told below.
    try {
        qsizetype i = 0;
        while (ok && i < linhas.size()) {
            const QString linha = linhas[i++];
            avanca(linha);
            const QString chave = PalavraChaveDaLinha(linha);
            if (chave == FimDoBanco) {
                fimDoBanco = true;
                break;
            }
            if (chave == QLatin1String("REGUA")) {
                const auto n = LeNumerosDaLinha(linha);
                Regua = TSecoesDaRegua{{n[0], n[1], n[2]}};
            } else if (chave == QLatin1String("CAMPO")) {
                // The block keeps its lines as read, from CAMPO to FIM_CAMPO inclusive, so that
                // TextoDaEstrutura can write them back unchanged. If FIM_CAMPO is missing, the
                // block takes in the rest of the file.
                TBlocoDeCampo b;
                b.Linhas << linha;
                while (i < linhas.size()) {
                    b.Linhas << linhas[i];
                    avanca(linhas[i]);
                    if (PalavraChaveDaLinha(linhas[i++]) == QLatin1String("FIM_CAMPO")) break;
                }
                Blocos.push_back(b);
                if (CriaPainelDoBloco) {
                    // The callback gets a copy, so whatever it does to the list, the block kept
                    // for saving stays as read.
                    QStringList copia = b.Linhas;
                    CriaPainelDoBloco(copia);
                }
            } else if (chave == InicioComentario) {
                // i already stands after the opening marker. The end marker is passed too, or the
                // outer loop would read it as a line of its own.
                for (; i < linhas.size(); ++i) {
                    avanca(linhas[i]);
                    if (PalavraChaveDaLinha(linhas[i]) == FimComentario) {
                        ++i;
                        break;
                    }
                    Cabecalho.Comentarios << ValorDaLinha(linhas[i]);
                }
            }
        }
    } catch (const EEstruturaInvalida&) {
        ok = false;
    }
    s.FinalizaProgresso();
    // Looks through the whole file, whatever the loop consumed. This separates a file that was
    // cut, with no end line anywhere, from one whose end line exists but was swallowed by an
    // unclosed block or comment section; the two get different messages.
    const bool temFim = std::any_of(linhas.begin(), linhas.end(),
                                    [](const QString& l) { return PalavraChaveDaLinha(l) == FimDoBanco; });
    if (lido && !temFim) {
        // A file with no lines also counts as empty, as all_of is true for an empty range.
        const bool vazio =
            std::all_of(linhas.begin(), linhas.end(), [](const QString& l) { return l.trimmed().isEmpty(); });
        MensagemDoBanco(
            QStringLiteral("O arquivo de estrutura [") + QFileInfo(ArquivoEstrutura).fileName() +
                (vazio ? QStringLiteral("] deste banco de dados está vazio.")
                       : QStringLiteral("] deste banco de dados está incompleto: ele termina antes do fim "
                                        "da estrutura.")) +
                QStringLiteral("\r\nSem ele não se sabe quais são os campos do banco de dados; os registros "
                               "não foram abertos e continuam como estavam.\r\nRestaure uma cópia de "
                               "segurança recente deste banco de dados."),
            mtWarning);
        return false;
    }
    // A block that never ends took the end line with it: the file is damaged in its middle.
    if (!fimDoBanco) ok = false;
    if (!ok)
        MensagemDoBanco(QStringLiteral("Não foi possível ler a estrutura de dados adequadamente. Use a ambulância do "
                                       "Q.L.M. antes de usar este banco de dados."),
                        mtWarning);
    return ok;
}

// The order is header, ruler, blocks, end line. LeEstrutura stops at the end line and takes it as
// proof of a complete file, so anything added to the format has to come before it.
QStringList TEstrutBancoDeDados::TextoDaEstrutura(const std::vector<TBlocoDeCampo>& blocos) const {
    QStringList l = Cabecalho.GravaCabecalho();
    if (Regua)
        l << QStringLiteral("REGUA ") + QString::number(Regua->Secoes[0]) + QLatin1Char(' ') +
                 QString::number(Regua->Secoes[1]) + QStringLiteral("  ") + QString::number(Regua->Secoes[2]);
    for (const auto& b : blocos) l += b.Linhas;
    l << FimDoBanco << QString();
    return l;
}

QString TEstrutBancoDeDados::ArquivoDeGravacao() const {
    return LocalizaArquivo(DiretorioDeDados + NomeDoArquivoDeGravacao);
}

// The structure goes to a temporary file first. The real one stays untouched until a later rename
// puts this one in its place, so a failed write costs nothing.
bool TEstrutBancoDeDados::GravaArquivoDeGravacao(const std::vector<TBlocoDeCampo>& blocos) const {
    return GravaArquivoInteiro(ArquivoDeGravacao(), TextoDasLinhas(TextoDaEstrutura(blocos)));
}

// True when both lists name the same columns, in any order and letter case. Equal sizes are not
// enough: panels A, A against a table A, B agree in size and each name is found, but the second A
// is refused.
bool TEstrutBancoDeDados::ConfereCamposDaTabela(const QStringList& colunasDosPaineis,
                                                const QStringList& colunasDaTabela) {
    if (colunasDosPaineis.size() != colunasDaTabela.size()) return false;
    // Two panels that claim one column would overwrite each other's values: each column once.
    QSet<QString> vistas;
    for (const QString& c : colunasDosPaineis) {
        if (!colunasDaTabela.contains(c, Qt::CaseInsensitive)) return false;
        const QString chave = c.toUpper();
        if (vistas.contains(chave)) return false;
        vistas.insert(chave);
    }
    return true;
}

bool TEstrutBancoDeDados::GravaComentarios(const QString& diretorio, const QString& arquivoDeDados,
                                           const QStringList& linhas) const {
    const QString tab = LocalizaArquivo(diretorio + TrocaExtensao(arquivoDeDados, QStringLiteral(".TAB")));
    QStringList l;
    if (!QFileInfo(tab).isFile() || !leLinhas(tab, l)) return false;
    QStringList nova;
    bool falhou = false;
    qsizetype i = 0;
    for (; i < l.size(); ++i) {
        nova << l[i];
        if (l[i] != InicioComentario) continue;
        for (const QString& t : linhas) nova << LinhaDaEstrutura(0, MarcaDeComentario, 2, TextoEntreAspasAngulares(t));
        // Passes the opening marker, then skips the old comments up to the end marker, which is
        // written again after the new ones.
        ++i;
        while (i < l.size() && l[i] != FimComentario) ++i;
        // A section without its end line, or nothing after it, is not a structure this rewrite understands.
        if (i >= l.size() - 1) falhou = true;
        nova << FimComentario;
    }
    if (falhou) return false;
    // The copy is made before the structure is overwritten. If the write fails, it is copied back
    // and also left on disk; after a good write it is removed.
    const QString tbb = TrocaExtensao(tab, QStringLiteral(".TBB"));
    if (!CopiaArquivo(tab, tbb, false)) return false;
    if (!GravaArquivoInteiro(tab, TextoDasLinhas(nova))) {
        CopiaArquivo(tbb, tab, false);
        return false;
    }
    QFile::remove(tbb);
    return true;
}

// Builds eight letters from four vowel and consonant pairs, such as "ABECIDOF.DB". There are 85
// pairs, so about 52 million names, and the draw is repeated until no file of a database in the
// folder uses the name.
QString TEstrutBancoDeDados::NovoNomeDeArquivo() const {
    static const char vogais[] = "AEIOU";
    static const char consoantes[] = "BCDFGHJLMNPQRSTVX";
    auto* g = QRandomGenerator::global();
    QString nome;
    do {
        nome.clear();
        for (int i = 0; i < 4; ++i) {
            nome += QLatin1Char(vogais[g->bounded(5)]);
            nome += QLatin1Char(consoantes[g->bounded(17)]);
        }
    } while (ExisteArquivoDoBanco(DiretorioDeDados, nome + QStringLiteral(".DB")));
    return nome + QStringLiteral(".DB");
}

QString TEstrutBancoDeDados::caminhoDaEstrutura() const {
    return LocalizaArquivo(DiretorioDeDados + TrocaExtensao(Cabecalho.ArquivoDados, QStringLiteral(".TAB")));
}

// Needs the temporary file from GravaArquivoDeGravacao to be in place. If the swap fails, the
// registry is not touched.
bool TEstrutBancoDeDados::RegistraBancoDeDados() {
    // The structure file is swapped first and the registry written last, so the registry never names a
    // database whose structure is not in place.
    if (!substitui(ArquivoDeGravacao(), caminhoDaEstrutura())) return false;
    return RegistraNoRegistro(Registro, Cabecalho.NomeBanco, Cabecalho.ArquivoDados, PastaParaORegistro());
}

// Removes the entry in the list of names and the database's own section. The files stay on disk.
void TEstrutBancoDeDados::RemoveDoRegistro(const QString& nome) {
    Registro.DeleteKey(SecaoNomesDosBancos, nome);
    Registro.EraseSection(nome);
}

bool TEstrutBancoDeDados::ApagaIndicesDaTabela() const {
    bool ok = true;
    for (const char* ext : {".PX", ".XG0", ".XG1", ".YG0", ".YG1"}) {
        const QString f = LocalizaArquivo(DiretorioDeDados + TrocaExtensao(Cabecalho.ArquivoDados, QLatin1String(ext)));
        // An index file that does not exist counts as done. One that cannot be removed makes the
        // result false, but the others are still tried.
        if (QFile::exists(f) && !QFile::remove(f)) ok = false;
    }
    return ok;
}

bool RegistraNoRegistro(TCustomIniFile& registro, const QString& nome, const QString& arquivoDeDados,
                        const QString& pasta) {
    // The value 1 is what makes ListaBancosDeDados show the name. A failure of the second write
    // leaves the first in place; CriaBancoVazio takes it back with RemoveDoRegistro.
    if (!registro.WriteInteger(SecaoNomesDosBancos, nome, 1) ||
        !registro.WriteString(nome, ChaveArquivoDeDados, arquivoDeDados))
        return false;
    if (!pasta.isEmpty()) return registro.WriteString(nome, ChaveDaPastaDoBanco, pasta);
    // Made again in the data folder (a restore, a new database under a name used before): no earlier folder stays.
    registro.DeleteKey(nome, ChaveDaPastaDoBanco);
    return true;
}

bool LeComentariosDoBanco(const QString& arquivoDeDados, const QString& diretorio, QStringList& lista) {
    const QString tab = LocalizaArquivo(diretorio + TrocaExtensao(arquivoDeDados, QStringLiteral(".TAB")));
    if (!QFileInfo(tab).isFile()) return false;
    TCabecalho c;
    if (!c.LeCabecalho(tab)) return false;
    // The comments are added after whatever the list already holds. On failure the list is
    // unchanged.
    lista += c.Comentarios;
    return true;
}

namespace {
std::vector<TColunaDaTabela> colunasDaTela(const TEstrutBancoDeDados& e) {
    return e.ColunasDaTela ? e.ColunasDaTela() : std::vector<TColunaDaTabela>();
}

// The level is the number of leading blanks: "  TITULO" is at level 2.
int nivelDaLinha(const QString& linha) {
    int n = 0;
    while (n < linha.size() && linha[n] == QLatin1Char(' ')) ++n;
    return n;
}

// The blocks with the width ("TAM_MAXIMO") of each listed text column set to the width the table keeps. A control's
// width and its column ("NOME_no_DBF") are lines of one level under the control's line. True when a line changed.
bool ajustaLarguras(std::vector<TBlocoDeCampo>& blocos, const std::vector<T_DBF::TLarguraMantida>& larguras) {
    bool mudou = false;
    for (TBlocoDeCampo& b : blocos) {
        QStringList& l = b.Linhas;
        for (qsizetype i = 0; i < l.size(); ++i) {
            if (PalavraChaveDaLinha(l[i]) != QLatin1String("NOME_no_DBF")) continue;
            const QString coluna = ValorDaLinha(l[i]);
            const auto w = std::find_if(larguras.begin(), larguras.end(), [&](const T_DBF::TLarguraMantida& m) {
                // The structure's column name is cut to eight characters before the comparison, so
                // "SOBRENOMES" is looked up as "SOBRENOM".
                return m.Coluna.compare(coluna.left(8), Qt::CaseInsensitive) == 0;
            });
            if (w == larguras.end()) continue;
            const int nivel = nivelDaLinha(l[i]);
            // Widens the range up and down until a line of a lower level, which belongs to the
            // enclosing control or to the next one. With levels 1 2 2 3 2 1 and the column at
            // index 2, the range is 1 to 4. The test for an equal level below then leaves out the
            // line of level 3, which belongs to a nested control.
            qsizetype inicio = i, fim = i;
            while (inicio > 0 && nivelDaLinha(l[inicio - 1]) >= nivel) --inicio;
            while (fim + 1 < l.size() && nivelDaLinha(l[fim + 1]) >= nivel) ++fim;
            for (qsizetype j = inicio; j <= fim; ++j)
                if (nivelDaLinha(l[j]) == nivel && PalavraChaveDaLinha(l[j]) == QLatin1String("TAM_MAXIMO")) {
                    // One line replaces another, so the indexes of the loops stay valid.
                    l[j] = LinhaDaEstrutura(nivel, QStringLiteral("TAM_MAXIMO"), 1, QString::number(w->NaTabela));
                    mudou = true;
                }
        }
    }
    return mudou;
}
} // namespace

bool TEstrutBancoDeDados::CriaTabelaDosPaineis(const QString& caminho, QString* erro) {
    if (!Tabela) return false;
    return Tabela->CriaTabela(caminho, colunasDaTela(*this), erro);
}

// Builds the new table beside the old one from the columns on the screen. The records are not in
// it until TransfereRegistros has run, and the old table stays in use until TrocaArquivosDaTabela.
bool TEstrutBancoDeDados::CriaTabelaDaTela(int modo) {
    return Tabela && Tabela->ReestruturaTabela(DiretorioDeDados, colunasDaTela(*this), modo);
}

bool TEstrutBancoDeDados::TransfereRegistros() { return Tabela && CopiaRegistrosDaTabela(*Tabela); }

bool TEstrutBancoDeDados::GravaEstrutura(const std::vector<TBlocoDeCampo>& blocos, int modo) {
    // Records typed by another program while the table is rebuilt would be lost with the old files: the table
    // is held for the whole save, and one that another program has open is not restructured.
    TTravaDeTabela trava;
    // Lets a caller tell a save refused because the table could not be locked from one that failed
    // later. It is reset here so that an earlier refusal does not linger.
    gravacaoRecusada_ = false;
    if (Tabela && !Cabecalho.ArquivoDados.isEmpty()) {
        QString erro;
        if (!trava.Trava(LocalizaArquivo(DiretorioDeDados + Cabecalho.ArquivoDados), &erro)) {
            gravacaoRecusada_ = true;
            MensagemDoBanco(trava.EmUso() ? QStringLiteral("O banco de dados [") + Cabecalho.NomeBanco +
                                                QStringLiteral("] está aberto em outro programa e não pode ser "
                                                               "alterado agora.\r\nFeche-o no outro programa e "
                                                               "tente novamente.")
                                          : erro,
                            mtError);
            return false;
        }
    }
    TServicos& s = Servicos();
    // The size is made signed before 1 is taken away: with no blocks the unsigned subtraction
    // would wrap to a huge number, while here it gives -1 and then 0.
    s.IniciaProgresso(QStringLiteral("Gravando estrutura de dados..."),
                      std::max<qint64>(0, static_cast<qint64>(blocos.size()) - 1), false);
    const bool gravou = GravaArquivoDeGravacao(blocos);
    s.AtualizaProgresso(std::max<qint64>(0, static_cast<qint64>(blocos.size()) - 1));
    s.FinalizaProgresso();
    // The order matters: the records can only be copied into a table already built. Any failure up
    // to here leaves the database as it was, with just the temporary files to clear.
    // CriaTabelaDaTela is false without a Tabela, so the code below can use it.
    if (!gravou || !CriaTabelaDaTela(modo) || !TransfereRegistros()) {
        ApagaArquivosDaGravacao();
        return false;
    }
    // A repair that kept text columns wider than the structure said writes the structure that says so: structure
    // and table agree, and the next save keeps the texts.
    if (!Tabela->LargurasMantidas.empty()) {
        // The caller's blocks are constant, so the widths are changed in a copy. The temporary
        // file is written a second time only if some line changed.
        std::vector<TBlocoDeCampo> ajustados = blocos;
        if (ajustaLarguras(ajustados, Tabela->LargurasMantidas) && !GravaArquivoDeGravacao(ajustados)) {
            ApagaArquivosDaGravacao();
            return false;
        }
    }
    // Table and structure change as one step: the table family is swapped with its old files kept aside,
    // then the structure file is replaced; when that fails the table swap is undone, so the old structure
    // keeps its old table. The registry follows last, and names the same data file either way.
    const QString falha = QStringLiteral(
        "Não foi possível criar um banco de dados com as alterações feitas. O banco de dados permanecerá como antes.");
    if (!Tabela->TrocaArquivosDaTabela()) {
        ApagaArquivosDaGravacao();
        MensagemDoBanco(falha, mtError);
        return false;
    }
    if (!substitui(ArquivoDeGravacao(), caminhoDaEstrutura())) {
        // The table swap is undone before the clean-up, so that the old files are back in place
        // when the temporary ones are deleted.
        Tabela->DesfazTrocaDaTabela();
        ApagaArquivosDaGravacao();
        MensagemDoBanco(falha, mtError);
        return false;
    }
    // Reached only when both swaps have succeeded, as the old table is needed for undoing until
    // then. A false result from the registry below does not bring it back.
    Tabela->ConfirmaTrocaDaTabela();
    Tabela->DescartaTabelaNova();
    return RegistraNoRegistro(Registro, Cabecalho.NomeBanco, Cabecalho.ArquivoDados, PastaParaORegistro());
}

// Makes the table, then the structure file, then the registry entry. The two checks must come
// before anything is created, because the clean-up after a failure deletes files and entry by name
// and would otherwise destroy those of an existing database.
bool TEstrutBancoDeDados::CriaBancoVazio(const QString& diretorio) {
    if (!Tabela) return false;
    // A name already registered, under any case of its letters, is another database: its entry is never
    // rebound to the new files.
    if (NomeRegistrado(Registro, Cabecalho.NomeBanco)) {
        MensagemDoBanco(QStringLiteral("Já existe um banco de dados com o nome [") + Cabecalho.NomeBanco +
                            QStringLiteral("]."),
                        mtError);
        return false;
    }
    // Nor are files of another database, or files the user keeps under that name, taken over.
    if (ExisteArquivoDoBanco(diretorio, Cabecalho.ArquivoDados)) {
        MensagemDoBanco(QStringLiteral("O arquivo : ") + Cabecalho.ArquivoDados.toUpper() +
                            QStringLiteral(" já existe e pode estar sendo usado por outro banco de dados. \r\n\r\n") +
                            QStringLiteral("Por favor, escolha outro nome para o arquivo."),
                        mtError);
        return false;
    }
    QString erro;
    if (!Tabela->CriaTabelaVazia(Cabecalho.ArquivoDados.left(80), diretorio, &erro)) {
        ApagaArquivosDoBanco(diretorio, Cabecalho.ArquivoDados.left(80));
        MensagemDoBanco(erro, mtError);
        return false;
    }
    QStringList linhas = Cabecalho.GravaCabecalho();
    // With the end line, LeEstrutura accepts the file as complete though it has no blocks; without
    // it the new database would be reported as cut.
    linhas << FimDoBanco;
    if (!GravaArquivoInteiro(LocalizaArquivo(diretorio + TrocaExtensao(Cabecalho.ArquivoDados, QStringLiteral(".TAB"))),
                             TextoDasLinhas(linhas)) ||
        !RegistraNoRegistro(Registro, Cabecalho.NomeBanco, Cabecalho.ArquivoDados,
                            QDir::cleanPath(diretorio) == QDir::cleanPath(pastaDosDados_) ? QString() : diretorio)) {
        // Nothing of a database that could not be made is left: no table without a structure, no entry.
        ApagaArquivosDoBanco(diretorio, Cabecalho.ArquivoDados);
        RemoveDoRegistro(Cabecalho.NomeBanco);
        return false;
    }
    return true;
}

// Can be called at any stage of a failed save: it drops the temporary structure, the new table and
// the files under the temporary table's name. The database's own files are not among them.
void TEstrutBancoDeDados::ApagaArquivosDaGravacao() {
    QFile::remove(ArquivoDeGravacao());
    if (Tabela) Tabela->DescartaTabelaNova();
    ApagaArquivosDoBanco(DiretorioDeDados, NomeDaTabelaTemporaria);
}

void ApagaArquivosDoBanco(const QString& diretorio, const QString& arquivoDeDados) {
    // Without a name there is no set of files to delete, and the paths below would be built from
    // the extension alone.
    if (arquivoDeDados.isEmpty()) return;
    for (const QString& ext : ExtensoesDoBanco) {
        const QString f = LocalizaArquivo(diretorio + TrocaExtensao(arquivoDeDados, ext));
        // The result is ignored, since a database need not have a file for every extension in the
        // list.
        QFile::remove(f);
        // A table write stopped half-way leaves its files beside their targets.
        QFile::remove(f + QStringLiteral(".novo"));
    }
}

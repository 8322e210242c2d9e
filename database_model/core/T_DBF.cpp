/*
 * Keeps the column list of a database's Paradox table, builds a new table beside it when the
 * structure changes, copies the records across and puts the new files in place of the old. The
 * first four letters of a column name decide its type, both when a name is handed out and when a
 * table is created. A restructuring binds the current table, then the new one, then runs
 * CopiaRegistrosDaTabela, then TrocaArquivosDaTabela, which stays reversible until
 * ConfirmaTrocaDaTabela. These steps share the two bound file and folder pairs, the new table's
 * column list and the list of swapped files. The end of the code keeps copies of damaged files and
 * counts fields by kind.
 */
#include "database_model/core/T_DBF.h"

#include "database_model/core/ZqServicos.h"
#include "database_model/core/ZqTextoEstrutura.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/tabelas/TabelaParadox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <filesystem>

namespace {

// The size kept here goes into the in-memory column list through NovoCampo. The type and size
// written to a table file come from DefinicaoDaColuna instead, so a change to a kind may be needed
// in both places.
struct TipoDoCodigo {
    const char* prefixo;
    TTipoDado tipo;
    int16_t tamanho;
};
// Indexed by kind code - 1.
constexpr std::array<TipoDoCodigo, 11> tiposDosCodigos = {{
    {"ALFA", TTipoDado::Texto, 50},
    {"CALC", TTipoDado::Moeda, 0},
    {"INTG", TTipoDado::Inteiro, 0},
    {"TAB_", TTipoDado::Texto, 50},
    {"REAL", TTipoDado::Real, 0},
    {"DATA", TTipoDado::Data, 0},
    {"HORA", TTipoDado::Hora, 0},
    {"MEMO", TTipoDado::Memo, 0},
    {"GRAF", TTipoDado::Grafico, 200},
    {"BOOL", TTipoDado::Booleano, 0},
    {"BLOB", TTipoDado::Blob, 200},
}};

// Kind codes start at 1, so code 1 gives "ALFA" and code 11 gives "BLOB". Anything outside 1 to 11
// gives null, which callers must test before using the entry.
const TipoDoCodigo* tipoDoCodigo(int codigo) {
    return codigo >= 1 && codigo <= static_cast<int>(tiposDosCodigos.size()) ? &tiposDosCodigos[codigo - 1] : nullptr;
}

// The files that TrocaArquivosDaTabela moves, in this order. The wider list below serves the
// copies of damaged tables and is not used for the swap.
const QStringList ExtensoesDaTabela = {QStringLiteral(".DB"), QStringLiteral(".MB"), QStringLiteral(".PX"),
                                       QStringLiteral(".XG0"), QStringLiteral(".YG0")};

// Every file a table may have beside its records, the second secondary index included, and the structure file that
// tells its columns apart: a damaged copy is read with it.
const QStringList ExtensoesDaFamilia = {QStringLiteral(".DB"),  QStringLiteral(".MB"),  QStringLiteral(".PX"),
                                        QStringLiteral(".XG0"), QStringLiteral(".YG0"), QStringLiteral(".XG1"),
                                        QStringLiteral(".YG1"), QStringLiteral(".TAB")};

// Two missing files count as equal and one missing file as a difference, so a table without memos
// matches a copy without memos. Sizes are compared first, which spares reading both files whole
// when they already differ.
bool mesmoConteudo(const QString& a, const QString& b) {
    QFile fa(a), fb(b);
    const bool ea = fa.exists(), eb = fb.exists();
    if (!ea || !eb) return ea == eb;
    if (fa.size() != fb.size() || !fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly)) return false;
    return fa.readAll() == fb.readAll();
}

// The standard rename replaces a file already at the destination, so a caller that still needs
// that file must set it aside first. Errors come back as false and do not throw.
bool renomeia(const QString& origem, const QString& destino) {
    std::error_code ec;
    std::filesystem::rename(QFile::encodeName(origem).toStdString(), QFile::encodeName(destino).toStdString(), ec);
    return !ec;
}

} // namespace

// The dot counts only after the last slash of either kind: "a.b/X" with ".DB" gives "a.b/X.DB",
// not "a.DB". An empty extension strips the current one, which is how GuardaArquivosDanificados
// gets its base name.
QString TrocaExtensao(const QString& nome, const QString& extensao) {
    const qsizetype barra = qMax(nome.lastIndexOf(QLatin1Char('/')), nome.lastIndexOf(QLatin1Char('\\')));
    const qsizetype ponto = nome.lastIndexOf(QLatin1Char('.'));
    return (ponto > barra ? nome.left(ponto) : nome) + extensao;
}

QString PrefixoDoTipoDeCampo(int codigo) {
    const auto* t = tipoDoCodigo(codigo);
    return t ? QLatin1String(t->prefixo) : QStringLiteral("XXXX");
}

// Numbering starts at the length of the list, so with three names the first number tried is 3, and
// it climbs while the name is taken in any letter case. The counter is already one past the number
// used when it is tested against the limit, so the highest number handed out is two below the
// limit. An empty result means no name is left.
QString NomeDeCampoLivre(const QStringList& lista, int codigo) {
    const QString prefixo = PrefixoDoTipoDeCampo(codigo);
    auto contador = static_cast<uint16_t>(lista.size());
    QString nome;
    do {
        nome = (prefixo + NumeroComZeros(contador, 4)).left(8);
        ++contador;
    } while (lista.contains(nome, Qt::CaseInsensitive) && contador <= LimiteDoContadorDeCampos);
    return contador >= LimiteDoContadorDeCampos ? QString() : nome;
}

// The comparison is case-sensitive and looks at the first four letters: "ALFA0001" with width 30
// is a text of 30. The width matters for ALFA alone; TAB_ is fixed at 50 whatever is passed. An
// unknown prefix gives the default definition.
TDefinicaoDeColuna DefinicaoDaColuna(const QString& nome, int largura) {
    const QString p = nome.left(8).left(4);
    if (p == QLatin1String("ALFA")) return {TTipoDado::Texto, largura};
    if (p == QLatin1String("TAB_")) return {TTipoDado::Texto, 50};
    if (p == QLatin1String("INTG")) return {TTipoDado::Inteiro, 0};
    if (p == QLatin1String("REAL")) return {TTipoDado::Real, 0};
    if (p == QLatin1String("CALC")) return {TTipoDado::Moeda, 0};
    if (p == QLatin1String("DATA")) return {TTipoDado::Data, 0};
    if (p == QLatin1String("HORA")) return {TTipoDado::Hora, 0};
    if (p == QLatin1String("MEMO")) return {TTipoDado::Memo, 200};
    if (p == QLatin1String("GRAF")) return {TTipoDado::Grafico, 200};
    if (p == QLatin1String("BOOL")) return {TTipoDado::Booleano, 0};
    return {};
}

QStringList T_DBF::NomesDosCampos() const {
    QStringList l;
    for (const auto& c : campos_) l << c.Nome;
    return l;
}

// Letter case is ignored, and -1 stands for an absent name. Callers cast the result to an unsigned
// index, so they must rule out -1 first.
int T_DBF::IndiceDoCampo(const QString& nome) const {
    for (size_t i = 0; i < campos_.size(); ++i)
        if (campos_[i].Nome.compare(nome, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
}

// The name is chosen against the columns already listed and then added, so two calls in a row
// cannot give the same one. An empty return means nothing was added and the user has been told. A
// kind code without an entry leaves the column's data at its defaults.
QString T_DBF::NovoCampo(int codigo) {
    const QString nome = NomeDeCampoLivre(NomesDosCampos(), codigo);
    if (nome.isEmpty()) {
        MensagemDoBanco(QStringLiteral("Não há mais nomes de coluna livres para um campo deste tipo neste banco de "
                                       "dados. O campo não foi criado."),
                        mtError);
        return {};
    }
    Campo c;
    c.Nome = nome;
    if (const auto* t = tipoDoCodigo(codigo)) c.Dados = {t->tipo, t->tamanho};
    campos_.push_back(c);
    return nome;
}

// Both names are cut to ten characters before the comparison. Nothing changes when the new name is
// already listed in any letter case, which keeps the list free of duplicates, or when the old one
// is not found.
void T_DBF::RenomeiaCampo(const QString& antigo, const QString& novo) {
    const QString a = antigo.left(10), n = novo.left(10);
    if (a == n || IndiceDoCampo(n) >= 0) return;
    const int i = IndiceDoCampo(a);
    if (i >= 0) campos_[static_cast<size_t>(i)].Nome = n;
}

// Other kinds have a fixed size, so the request is ignored for them and for an unknown name.
void T_DBF::DefineTamanhoDoCampo(const QString& nome, int tamanho) {
    const int i = IndiceDoCampo(nome);
    if (i < 0 || campos_[static_cast<size_t>(i)].Dados.TipoDado != TTipoDado::Texto) return;
    campos_[static_cast<size_t>(i)].Dados.Tamanho = static_cast<int16_t>(tamanho);
}

// Binding a table empties the column list, so columns must be registered after this call, not
// before.
void T_DBF::AssociaTabela(const QString& arquivoDeDados, const QString& diretorio) {
    arquivo_ = arquivoDeDados;
    diretorio_ = diretorio;
    campos_.clear();
}

QString T_DBF::CaminhoDaTabela() const { return LocalizaArquivo(diretorio_ + arquivo_); }
QString T_DBF::CaminhoDaTabelaNova() const { return LocalizaArquivo(diretorioNovo_ + arquivoNovo_); }

void T_DBF::AssociaTabelaNova(const QString& arquivo, const QString& diretorio) {
    arquivoNovo_ = arquivo;
    diretorioNovo_ = diretorio;
}

// The swap and its confirmation in one go, for a caller with nothing else to replace. One that
// must also replace another file calls the two halves itself, so that it can still undo the table
// when its own step fails.
bool T_DBF::SubstituiArquivosDaTabela() {
    if (!TrocaArquivosDaTabela()) return false;
    ConfirmaTrocaDaTabela();
    return true;
}

// First the pairs of files are collected, then each old file is set aside under its name plus
// ".ANT" and the new one takes its place. A failure at any pair undoes the pairs already done and
// returns false. On success the ".ANT" files remain, and one of ConfirmaTrocaDaTabela or
// DesfazTrocaDaTabela has to follow.
bool T_DBF::TrocaArquivosDaTabela() {
    trocas_.clear();
    if (!TemTabelaNova()) return false;
    for (const QString& ext : ExtensoesDaTabela) {
        TrocaDeArquivo t;
        t.destino = LocalizaArquivo(diretorio_ + TrocaExtensao(arquivo_, ext));
        t.origem = LocalizaArquivo(diretorioNovo_ + TrocaExtensao(arquivoNovo_, ext));
        // A table need not have each kind of file, for instance no memo file, so an extension the
        // new table lacks is left out of the swap.
        if (!QFileInfo(t.origem).isFile()) continue;
        t.deLado = t.destino + QStringLiteral(".ANT");
        trocas_.push_back(t);
    }
    for (auto& t : trocas_) {
        if (QFileInfo::exists(t.destino)) {
            // An ".ANT" file left by an earlier swap would otherwise stand where the current file
            // is about to be set aside.
            QFile::remove(t.deLado);
            if (!renomeia(t.destino, t.deLado)) {
                DesfazTrocaDaTabela();
                return false;
            }
            // This flag and the next one are set only after their rename succeeded, so the undo
            // reverses exactly the steps that took place, even when the failure falls between the
            // two.
            t.separado = true;
        }
        if (!renomeia(t.origem, t.destino)) {
            DesfazTrocaDaTabela();
            return false;
        }
        t.movido = true;
    }
    return true;
}

// After this there is no way back: the old files are deleted and the list of swaps is emptied, so
// a later DesfazTrocaDaTabela does nothing.
void T_DBF::ConfirmaTrocaDaTabela() {
    for (const auto& t : trocas_)
        if (t.separado) QFile::remove(t.deLado);
    trocas_.clear();
}

bool T_DBF::DesfazTrocaDaTabela() {
    // Back to the old family: the new files return to where they were built, the old ones to their names.
    bool ok = true;
    for (auto& t : trocas_) {
        // The new file has to leave the name before the old one returns to it, because a rename
        // writes over what it finds. A failure is remembered but the remaining pairs are still
        // restored.
        if (t.movido && !renomeia(t.destino, t.origem)) ok = false;
        if (t.separado && !renomeia(t.deLado, t.destino)) ok = false;
    }
    trocas_.clear();
    return ok;
}

// The file stays in the source's own folder and takes only the file name of the destination, so
// both paths should lie in the same folder. A file already under that name there is replaced.
// False when the source is not a regular file.
bool MoveArquivoSobre(const QString& destino, const QString& origem) {
    const QString de = LocalizaArquivo(origem);
    if (!QFileInfo(de).isFile()) return false;
    return renomeia(de,
                    QFileInfo(de).absolutePath() + QLatin1Char('/') + QFileInfo(LocalizaArquivo(destino)).fileName());
}

namespace {

// The system columns and the listed ones, as the table file defines them.
std::vector<TCampoParadox> camposDaTabela(const std::vector<TColunaDaTabela>& lista) {
    // The two system columns come first, so the listed columns start at index 2. Code that builds
    // or checks a one-column table relies on this count.
    std::vector<TCampoParadox> campos = {{ColunaRegNum, TTipoCampoParadox::AutoIncremento, 0},
                                         {ColunaSelecionado, TTipoCampoParadox::Logico, 0}};
    for (const auto& c : lista) {
        const QString nome = c.Nome.left(8);
        const TDefinicaoDeColuna d = DefinicaoDaColuna(nome, c.Largura);
        TCampoParadox campo{nome, TTipoCampoParadox::Alfa, 0};
        switch (d.Tipo) {
        case TTipoDado::Texto: campo.Tamanho = d.Tamanho; break;
        case TTipoDado::Moeda: campo.Tipo = TTipoCampoParadox::Moeda; break;
        case TTipoDado::Inteiro: campo.Tipo = TTipoCampoParadox::Longo; break;
        case TTipoDado::Real: campo.Tipo = TTipoCampoParadox::Numero; break;
        case TTipoDado::Data: campo.Tipo = TTipoCampoParadox::Data; break;
        case TTipoDado::Hora: campo.Tipo = TTipoCampoParadox::Hora; break;
        case TTipoDado::Memo:
            campo.Tipo = TTipoCampoParadox::Memo;
            campo.Tamanho = d.Tamanho;
            break;
        case TTipoDado::Grafico:
            campo.Tipo = TTipoCampoParadox::Grafico;
            campo.Tamanho = d.Tamanho;
            break;
        case TTipoDado::Booleano: campo.Tipo = TTipoCampoParadox::Logico; break;
        // A kind without a case adds no column, so the result can be shorter than the list plus
        // two, and positions in the two must not be matched to each other.
        default: continue;
        }
        campos.push_back(campo);
    }
    return campos;
}

// A read-only table file would make the creation fail half-way.
void apagaArquivoDaTabela(const QString& caminho) {
    QFile f(caminho);
    if (!f.exists()) return;
    f.setPermissions(f.permissions() | QFileDevice::WriteOwner);
    f.remove();
}

// Whatever file stands at the path is deleted before the creation, so a failed creation does not
// bring it back. An empty list gives a table with just the two system columns.
bool criaTabelaEm(const QString& dado, const std::vector<TColunaDaTabela>& lista, QString* erro) {
    const QString caminho = LocalizaArquivo(dado);
    apagaArquivoDaTabela(caminho);
    return TTabelaParadox::Cria(caminho, camposDaTabela(lista), 1, erro, &IndiceDaSelecao);
}

// Folder and file name are joined by plain concatenation here, so the slash is part of the folder:
// "/d/X.DB" gives "/d/". The root folder already ends with one and gets no second.
QString pastaComBarra(const QString& caminho) {
    QString p = QFileInfo(caminho).path();
    if (!p.endsWith(QLatin1Char('/'))) p += QLatin1Char('/');
    return p;
}

} // namespace

// Besides creating the file, this makes it the bound new table and keeps the column list, which
// CopiaRegistrosDaTabela reads later for the renames of option texts. Both are set even when the
// creation fails.
bool T_DBF::CriaTabela(const QString& caminho, const std::vector<TColunaDaTabela>& lista, QString* erro) {
    AssociaTabelaNova(QFileInfo(caminho).fileName(), pastaComBarra(caminho));
    colunasNovas_ = lista;
    return criaTabelaEm(caminho, lista, erro);
}

// Binds the name as the current table, not as the new one, and destroys the records of a file
// already there. The in-memory column list is left as it was.
bool T_DBF::CriaTabelaVazia(const QString& arquivoDeDados, const QString& diretorio, QString* erro) {
    arquivo_ = arquivoDeDados;
    diretorio_ = diretorio;
    return criaTabelaEm(diretorio + arquivoDeDados, {}, erro);
}

bool T_DBF::ReestruturaTabela(const QString& diretorio, const std::vector<TColunaDaTabela>& lista, int modo) {
    // The new table is built whatever the mode and whether or not the old table can be read: the copy of the
    // records decides what becomes of an unreadable one.
    (void)modo;
    AssociaTabelaNova(NomeDaTabelaTemporaria, diretorio);
    colunasNovas_ = lista;
    QString erro;
    if (criaTabelaEm(diretorio + NomeDaTabelaTemporaria, lista, &erro)) return true;
    MensagemDoBanco(QStringLiteral("Não foi possível criar um banco de dados com as alterações feitas. O banco de "
                                   "dados permanecerá como antes."),
                    mtError);
    DescartaTabelaNova();
    return false;
}

// Keeps the renames as pairs from the text the records hold to the text they should get. With A to
// B on the list, adding B to C turns it into A to C and adds no second pair; adding C to A then
// gives A to A, which is dropped.
void AcrescentaTroca(TTrocasDeTexto& trocas, const QString& antigo, const QString& novo) {
    if (antigo == novo) return;
    bool continuada = false;
    for (TTrocaDeTexto& t : trocas)
        if (t.Para == antigo) {
            t.Para = novo;
            continuada = true;
        }
    // A text the records hold that was already renamed away keeps its rename: `antigo` is then another option,
    // one no record holds yet.
    const bool jaTrocado =
        std::any_of(trocas.begin(), trocas.end(), [&](const TTrocaDeTexto& t) { return t.De == antigo; });
    if (!continuada && !jaTrocado) trocas.push_back({antigo, novo});
    std::erase_if(trocas, [](const TTrocaDeTexto& t) { return t.De == t.Para; });
}

// The first pair that matches decides and its result is not looked up again, so with A to B and B
// to A on the list the two texts change places instead of ending up the same. A text without a
// pair comes back unchanged.
QString TextoTrocado(const TTrocasDeTexto& trocas, const QString& texto) {
    for (const TTrocaDeTexto& t : trocas)
        if (t.De == texto) return t.Para;
    return texto;
}

// CopiaRegistrosDaTabela asks this to decide whether the old files must be copied aside. Columns
// found by place, kept wider or without a field count as damage too, as do renumbered records. A
// new kind of finding has to be added here, or the old files would be replaced without a copy.
bool T_DBF::EncontrouDanos() const {
    return RegistrosPerdidos > 0 || !MemosPerdidos.empty() || MemosSemRegistro > 0 || !BlocosDanificados.empty() ||
           RegistrosRenumerados > 0 || !ColunasReconhecidas.empty() || !ColunasSemCampo.empty() ||
           !LargurasMantidas.empty();
}

namespace {

// Target column -> source column. By name; in a repair also of the same kind (a name the damage turned into another
// column's is no match), and then a column still without a source takes the unclaimed source column at its own
// place when that one is of its kind: a table's columns come in the order of the structure that built it, so a
// column whose name was damaged is still found. The autoincrement is numbered anew unless a repair keeps each
// record's number.
std::vector<int> mapaDasColunas(const std::vector<TCampoParadox>& origem, const std::vector<TCampoParadox>& destino,
                                bool reparo) {
    // Here -1 means the target column has no source and stays empty in the copy. The second list
    // marks the source columns already taken, so no source feeds two targets.
    std::vector<int> mapa(destino.size(), -1);
    std::vector<bool> usada(origem.size(), false);
    for (size_t c = 0; c < destino.size(); ++c) {
        if (destino[c].Tipo == TTipoCampoParadox::AutoIncremento && !reparo) continue;
        for (size_t o = 0; o < origem.size(); ++o)
            if (!usada[o] && origem[o].Nome.compare(destino[c].Nome, Qt::CaseInsensitive) == 0 &&
                (!reparo || origem[o].Tipo == destino[c].Tipo)) {
                mapa[c] = int(o);
                usada[o] = true;
                break;
            }
    }
    if (!reparo) return mapa;
    // If the target at index 3 is a text column still without a source, and source column 3 is an
    // unclaimed text column under a garbled name, they are paired. This must run after all names
    // were tried, or a place could take a column that another target finds by name.
    for (size_t c = 0; c < destino.size() && c < origem.size(); ++c)
        if (mapa[c] < 0 && !usada[c] && origem[c].Tipo == destino[c].Tipo) {
            mapa[c] = int(c);
            usada[c] = true;
        }
    return mapa;
}

// The kind of column that holds a field type's values.
int codigoDoTipo(TTipoCampoParadox tipo) {
    switch (tipo) {
    case TTipoCampoParadox::Alfa: return ccAlfa;
    case TTipoCampoParadox::Moeda: return ccCalc;
    case TTipoCampoParadox::Curto:
    case TTipoCampoParadox::Longo: return ccInteiro;
    case TTipoCampoParadox::Numero: return ccReal;
    case TTipoCampoParadox::Data: return ccData;
    case TTipoCampoParadox::Hora: return ccHora;
    case TTipoCampoParadox::Memo: return ccMemo;
    case TTipoCampoParadox::Logico: return ccBooleano;
    default: return ccGrafico;
    }
}

// What a repair builds the new table from: the structure's columns, a text column as wide as the one it is copied
// from when that is wider, and every other column of the damaged table (but its number) after them. Says which
// columns were found by their place, which were kept wider than the structure said and which no field describes.
// True when the list changed.
bool colunasDoReparo(const std::vector<TCampoParadox>& origem, std::vector<TColunaDaTabela>& lista,
                     std::vector<T_DBF::TColunaDaCopia>& reconhecidas, std::vector<T_DBF::TLarguraMantida>& larguras,
                     std::vector<T_DBF::TColunaDaCopia>& semCampo) {
    const std::vector<TCampoParadox> alvo = camposDaTabela(lista);
    const std::vector<int> mapa = mapaDasColunas(origem, alvo, true);
    std::vector<bool> usada(origem.size(), false);
    bool mudou = false;
    QStringList nomes;
    for (size_t c = 0; c < alvo.size(); ++c) {
        nomes << alvo[c].Nome;
        if (mapa[c] < 0) continue;
        const TCampoParadox& o = origem[size_t(mapa[c])];
        usada[size_t(mapa[c])] = true;
        if (o.Nome.compare(alvo[c].Nome, Qt::CaseInsensitive) != 0) reconhecidas.push_back({o.Nome, alvo[c].Nome});
        if (alvo[c].Tipo != TTipoCampoParadox::Alfa || o.Tamanho <= alvo[c].Tamanho) continue;
        // The list is searched by name because the table's positions include the system columns
        // and skip unknown kinds. Only ALFA columns are widened, since TAB_ gets 50 whatever its
        // width says. A structure width of 20 against 35 in the damaged table becomes 35, so the
        // copy does not cut the texts.
        for (TColunaDaTabela& l : lista)
            if (l.Nome.left(8).compare(alvo[c].Nome, Qt::CaseInsensitive) == 0 && l.Largura < o.Tamanho &&
                l.Nome.startsWith(QLatin1String("ALFA"))) {
                larguras.push_back({alvo[c].Nome, l.Largura, o.Tamanho});
                l.Largura = o.Tamanho;
                mudou = true;
            }
    }
    for (size_t o = 0; o < origem.size(); ++o) {
        const TCampoParadox& f = origem[o];
        // The new table already has a number column of its own, and camposDaTabela creates just
        // one.
        if (usada[o] || f.Tipo == TTipoCampoParadox::AutoIncremento) continue;
        const int largura = f.Tipo == TTipoCampoParadox::Alfa ? f.Tamanho : 0;
        // Its own name when that makes a column of its kind, else a free name of the kind.
        const std::vector<TCampoParadox> proprio = camposDaTabela({{f.Nome, largura}});
        QString nome = f.Nome;
        // Three entries are the two system columns plus this one; fewer mean the name has no known
        // prefix. The comparison of names catches one longer than eight characters, which
        // camposDaTabela would cut.
        if (proprio.size() != 3 || proprio[2].Tipo != f.Tipo || proprio[2].Nome != f.Nome ||
            nomes.contains(f.Nome, Qt::CaseInsensitive))
            nome = NomeDeCampoLivre(nomes, codigoDoTipo(f.Tipo));
        if (nome.isEmpty()) continue;
        lista.push_back({nome, largura});
        nomes << nome;
        semCampo.push_back({f.Nome, nome});
        mudou = true;
    }
    return mudou;
}

} // namespace

// Needs a current table and a new one already bound and built. It opens the old table, repairing
// it if asked, notes the damage, copies record by record, sets damaged files aside and saves the
// new table. True tells the caller it may replace the old files; this function does not swap them.
// The results left in the T_DBF belong to the last call, as they are reset first.
bool CopiaRegistrosDaTabela(T_DBF& dbf) {
    if (!dbf.TemTabelaNova() || dbf.ArquivoDaTabela().isEmpty()) return false;
    TTabelaParadox origem, destino;
    QString erro;
    dbf.RegistrosCopiados = 0;
    dbf.RegistrosPerdidos = 0;
    dbf.MemosPerdidos.clear();
    dbf.CopiaDosDanificados.clear();
    dbf.RegistrosDeclarados = -1;
    dbf.BlocosDanificados.clear();
    dbf.RegistrosRenumerados = 0;
    dbf.MemosSemRegistro = 0;
    dbf.ColunasReconhecidas.clear();
    dbf.ColunasSemCampo.clear();
    dbf.LargurasMantidas.clear();
    bool recuperada = false;
    if (!origem.Abre(dbf.CaminhoDaTabela(), TModoDeAbertura::Compartilhado, &erro, &IndiceDaSelecao)) {
        // A table another program holds is not damaged: offering to erase it would lose good data.
        if (origem.EmUso()) {
            MensagemDoBanco(erro, mtError);
            return false;
        }
        // A repair keeps whatever can still be read; it never offers to erase the records.
        if (dbf.RecuperaRegistros) {
            // With repair asked for, a failed opening is followed by a second one that salvages
            // records and counts the lost ones; if that fails too, the copy ends with the message.
            if (!origem.AbreRecuperando(dbf.CaminhoDaTabela(), &erro, dbf.RegistrosPerdidos)) {
                MensagemDoBanco(erro, mtError);
                return false;
            }
            recuperada = true;
        } else if (MensagemDoBanco(
                       QStringLiteral("Não está sendo possível abrir o banco de dados. Pode ser que esteja "
                                      "danificado irrecuperavelmente.\r\nDeseja apagar o banco de dados e criar "
                                      "um novo em branco ?"),
                       mtConfirmation, mbYes | mbNo | mbCancel) != mrYes ||
                   MensagemDoBanco(QStringLiteral("TEM CERTEZA DE QUE DESEJA APAGAR OS DADOS DEFINITIVAMENTE ?\r\n"),
                                   mtWarning, mbYes | mbNo) != mrYes)
            return false;
        else if (!dbf.CriaTabelaVazia(dbf.ArquivoDaTabela(), dbf.DiretorioDaTabela(), &erro) ||
                 !origem.Abre(dbf.CaminhoDaTabela(), TModoDeAbertura::Compartilhado, &erro, &IndiceDaSelecao)) {
            MensagemDoBanco(erro, mtError);
            return false;
        }
    }
    // What damage cost the source, told before the new table replaces it.
    if (recuperada) {
        dbf.RegistrosDeclarados = origem.RegistrosDeclarados();
        dbf.BlocosDanificados = origem.BlocosDanificados();
    } else {
        // A table that opened normally gets its total by addition: 95 readable records and 5
        // damaged ones make 100 declared.
        dbf.RegistrosPerdidos = origem.RegistrosDanificados();
        dbf.RegistrosDeclarados = origem.NumeroDeRegistros() + origem.RegistrosDanificados();
    }
    dbf.MemosSemRegistro = origem.MemosSemRegistro();
    const int regNumDeOrigem = origem.IndiceDoCampo(ColunaRegNum);
    // The lost memo carries the record's index, counted from 0. The user sees the number stored in
    // the record, or index plus one when the table has no number column, so index 4 shows as 5.
    for (const TMemoPerdido& m : origem.MemosPerdidos()) {
        const QVariant numero =
            regNumDeOrigem >= 0 ? origem.Registro(m.Registro)[size_t(regNumDeOrigem)] : QVariant(m.Registro + 1);
        dbf.MemosPerdidos.push_back({numero.toInt(), origem.Campos()[size_t(m.Campo)].Nome});
    }
    if (dbf.RecuperaRegistros) {
        // Works on a copy of the list, and the new table is built again only when the repair
        // widened or added a column. This must come before the new table is opened below, because
        // the creation deletes the file.
        std::vector<TColunaDaTabela> lista = dbf.ColunasDaTabelaNova();
        if (colunasDoReparo(origem.Campos(), lista, dbf.ColunasReconhecidas, dbf.LargurasMantidas,
                            dbf.ColunasSemCampo) &&
            !dbf.CriaTabela(dbf.CaminhoDaTabelaNova(), lista, &erro)) {
            MensagemDoBanco(erro, mtError);
            return false;
        }
    }
    if (!destino.Abre(dbf.CaminhoDaTabelaNova(), TModoDeAbertura::Compartilhado, &erro, &IndiceDaSelecao)) {
        MensagemDoBanco(erro, mtError);
        return false;
    }
    const int n = origem.NumeroDeRegistros();
    TServicos& servicos = Servicos();
    IConversaoDeRegistros* conversao = dbf.Conversao();
    if (conversao)
        conversao->Inicia(n, static_cast<int>(origem.Campos().size()), static_cast<int>(destino.Campos().size()));
    else
        servicos.IniciaProgresso(QString(), 100, false);
    // Each exit from here on has to call this, or the progress display stays open.
    auto fimDoProgresso = [&] {
        if (conversao)
            conversao->Finaliza();
        else
            servicos.FinalizaProgresso();
    };

    // A repair keeps each record's number: the user knows the records by it, and the lost memos are named by it.
    const auto& camposDestino = destino.Campos();
    // The map is taken from the opened new table, after a repair may have changed its columns, so
    // its indexes match the record being filled.
    const std::vector<int> mapa = mapaDasColunas(origem.Campos(), camposDestino, dbf.RecuperaRegistros);
    // The renames of option texts each column takes.
    std::vector<const TTrocasDeTexto*> trocas(camposDestino.size(), nullptr);
    // The entries point into the T_DBF's own column list, which therefore must not be replaced
    // while the records are copied.
    for (const TColunaDaTabela& c : dbf.ColunasDaTabelaNova())
        if (const int i = destino.IndiceDoCampo(c.Nome); i >= 0 && !c.Trocas.empty()) trocas[size_t(i)] = &c.Trocas;
    const int selecionado = destino.IndiceDoCampo(ColunaSelecionado);
    const int regNum = destino.IndiceDoCampo(ColunaRegNum);

    int r = 0;
    bool falhou = false;
    for (; r < n; ++r) {
        const TRegistroParadox& de = origem.Registro(r);
        TRegistroParadox para(camposDestino.size());
        for (size_t c = 0; c < camposDestino.size(); ++c) {
            if (mapa[c] < 0) continue;
            const QVariant& v = de[static_cast<size_t>(mapa[c])];
            if (camposDestino[c].Tipo == TTipoCampoParadox::Alfa) {
                // The rename compares the whole old text, so it has to come before the cut to the
                // column's width. An empty text is left as an unset field.
                QString texto = ValorComoTexto(v);
                if (trocas[c]) texto = TextoTrocado(*trocas[c], texto);
                texto = texto.left(camposDestino[c].Tamanho);
                if (!texto.isEmpty()) para[c] = texto;
            } else {
                para[c] = v;
            }
        }
        // The value copied from the old table is overwritten: each record arrives selected.
        if (selecionado >= 0) para[static_cast<size_t>(selecionado)] = true;
        // A number the damage repeated or emptied is given anew rather than losing its record.
        const bool numeroProprio =
            dbf.RecuperaRegistros && regNum >= 0 && para[size_t(regNum)].isValid() && para[size_t(regNum)].toInt() > 0;
        bool renumerado = dbf.RecuperaRegistros && regNum >= 0 && !numeroProprio;
        // The first insertion moves the record away, so a second one with an empty number is
        // prepared for the retry. If damage gave two records the number 7, the first keeps it, and
        // the second is refused and goes in again under a new number.
        TRegistroParadox semNumero;
        if (numeroProprio) {
            semNumero = para;
            semNumero[size_t(regNum)] = QVariant();
        } else if (renumerado) {
            para[size_t(regNum)] = QVariant();
        }
        if (!destino.Insere(std::move(para), &erro)) {
            // Without a number to give up there is nothing to retry, and the copy stops at this
            // record. The ones before it are already in the new table.
            if (!numeroProprio || !destino.Insere(std::move(semNumero), &erro)) {
                falhou = true;
                break;
            }
            renumerado = true;
        }
        if (renumerado) ++dbf.RegistrosRenumerados;
        dbf.RegistrosCopiados = r + 1;
        if (conversao)
            conversao->Atualiza(static_cast<int>(static_cast<qint64>(r + 1) * 100 / n));
        else
            servicos.AtualizaProgresso(static_cast<qint64>(r) * 100 / n);
        // Pauses about twenty times in a copy: with 200 records, at each tenth. The test for 20
        // also keeps the divisor from being 0 in small tables.
        if (n >= 20 && r % (n / 20) == 0) PausaDoBanco(97);
    }
    bool resultado = true;
    // The index of the record that failed equals the number of records copied before it, so it can
    // be shown as the count. Any answer but yes makes the result false, yet the new table is still
    // saved below.
    if (falhou) {
        const QString texto =
            r > 0 ? QStringLiteral(" ATENÇÃO\r\n¯¯¯¯¯¯¯¯¯¯\r\nApenas ") + QString::number(r) +
                        QStringLiteral(" registros ( de um total de ") + QString::number(n) +
                        QStringLiteral(" ) puderam ser recuperados. Deseja restaurar o banco de dados com apenas estes "
                                       "registros ?")
                  : QStringLiteral(" ATENÇÃO\r\n¯¯¯¯¯¯¯¯¯¯\r\nNenhum registro ( de um total de ") + QString::number(n) +
                        QStringLiteral(" ) pôde ser recuperado. Deseja restaurar o banco de dados sem os dados ?");
        resultado = MensagemDoBanco(texto, mtConfirmation, mbYes | mbNo | mbCancel) == mrYes;
    }
    // The damaged files are kept as they were before the new table may replace them; nothing has written over them
    // yet.
    if (resultado && dbf.EncontrouDanos()) {
        // Without this copy the swap would destroy the last trace of what could not be read, so a
        // failure here ends the whole operation with false and the old table stays in use.
        dbf.CopiaDosDanificados = GuardaArquivosDanificados(dbf.CaminhoDaTabela(), &erro);
        if (dbf.CopiaDosDanificados.isEmpty()) {
            fimDoProgresso();
            MensagemDoBanco(erro, mtError);
            return false;
        }
    }
    // The records copied so far are kept in the new table whatever the answer.
    if (!destino.Grava(&erro)) {
        fimDoProgresso();
        MensagemDoBanco(erro, mtError);
        return false;
    }
    // Both tables are closed before returning because the caller's next step renames their files.
    destino.Fecha();
    origem.Fecha();
    if (!falhou) PausaDoBanco(97);
    fimDoProgresso();
    return resultado;
}

// Copies the whole family under the first free name: "X_danificado.DB", then "X_danificado2.DB"
// and so on. Returns the path of the copied ".DB", or an empty text with the message in erro when
// a file cannot be copied.
QString GuardaArquivosDanificados(const QString& arquivoDado, QString* erro) {
    const QString arquivoDB = LocalizaArquivo(arquivoDado);
    const QString base = TrocaExtensao(arquivoDB, QString());
    for (int n = 1;; ++n) {
        const QString copia = base + QStringLiteral("_danificado") + (n > 1 ? QString::number(n) : QString());
        const QString copiaDB = LocalizaArquivo(copia + QStringLiteral(".DB"));
        if (QFileInfo::exists(copiaDB)) {
            // The same damage seen again (a table opened twice before anything was written) is kept once.
            if (std::all_of(ExtensoesDaFamilia.begin(), ExtensoesDaFamilia.end(), [&](const QString& ext) {
                    return mesmoConteudo(LocalizaArquivo(base + ext), LocalizaArquivo(copia + ext));
                }))
                return copiaDB;
            // A copy with other contents belongs to an earlier damage and is not touched; the next
            // number is tried.
            continue;
        }
        for (const QString& ext : ExtensoesDaFamilia) {
            const QString origem = LocalizaArquivo(base + ext);
            if (!QFileInfo::exists(origem)) continue;
            if (!CopiaArquivo(origem, copia + ext, true)) {
                // A partial set would look like a complete copy next time, so the files already
                // copied under this name are removed.
                for (const QString& e : ExtensoesDaFamilia) QFile::remove(copia + e);
                if (erro)
                    *erro = QStringLiteral("Não foi possível guardar uma cópia do arquivo %1.")
                                .arg(QDir::toNativeSeparators(origem));
                return {};
            }
        }
        return copiaDB;
    }
}

// Each name adds to one total at most, that of the first text in the list found anywhere in it.
// ALFA and MEMO share the text total, so "ALFA0001", "MEMO0002" and "HORA0003" give two texts and
// nothing for the last, which has no entry.
TContagemDeCampos ContaCamposDosNomes(const QStringList& nomes, int registros) {
    TContagemDeCampos c;
    c.Resultado = 6;
    c.Registros = registros;
    const std::pair<const char*, int TContagemDeCampos::*> ordem[] = {
        {"REAL", &TContagemDeCampos::Reais},      {"BOOL", &TContagemDeCampos::Booleanos},
        {"TAB", &TContagemDeCampos::Tabelas},     {"INTG", &TContagemDeCampos::Inteiros},
        {"CALC", &TContagemDeCampos::Calculados}, {"ALFA", &TContagemDeCampos::Textos},
        {"MEMO", &TContagemDeCampos::Textos},     {"DATA", &TContagemDeCampos::Datas}};
    for (const QString& nome : nomes)
        for (const auto& [texto, membro] : ordem)
            if (nome.contains(QLatin1String(texto))) {
                ++(c.*membro);
                break;
            }
    return c;
}

// Canonical paths are compared, so a link or a relative path to the open file is still recognised.
// The canonical path of a missing file is empty, and the test for that keeps two missing files
// from passing as the same one.
const TTabelaParadox* TabelaAbertaDoArquivo(const TTabelaParadox* aberta, const QString& caminho) {
    if (!aberta || !aberta->Aberta()) return nullptr;
    const QString a = QFileInfo(aberta->Arquivo()).canonicalFilePath();
    return !a.isEmpty() && a == QFileInfo(caminho).canonicalFilePath() ? aberta : nullptr;
}

TContagemDeCampos ContaCamposDoArquivo(const QString& caminho, const TTabelaParadox* aberta) {
    // Declared outside the branch because the pointer below may refer to it until the count is
    // done. It is opened only when the program does not already hold this file.
    TTabelaParadox propria;
    const TTabelaParadox* t = TabelaAbertaDoArquivo(aberta, caminho);
    if (!t) {
        if (!propria.Abre(caminho, TModoDeAbertura::Compartilhado, nullptr)) return {};
        t = &propria;
    }
    QStringList nomes;
    for (const auto& c : t->Campos()) nomes << c.Nome;
    return ContaCamposDosNomes(nomes, t->NumeroDeRegistros());
}

// Counts what the grid shows: its columns, and its rows as the number of records. One column
// missing from the table or one position outside its records means the grid no longer fits the
// table, and the default count is returned instead of a partial one.
TContagemDeCampos ContaCamposDaPlanilha(const TConjuntoDaGrade& grade) {
    const TTabelaParadox* t = grade.Tabela;
    if (!t || !t->Aberta()) return {};
    for (const QString& nome : grade.CamposDasColunas)
        if (t->IndiceDoCampo(nome) < 0) return {};
    for (int p : grade.Posicoes)
        if (p < 0 || p >= t->NumeroDeRegistros()) return {};
    return ContaCamposDosNomes(grade.CamposDasColunas, static_cast<int>(grade.Posicoes.size()));
}

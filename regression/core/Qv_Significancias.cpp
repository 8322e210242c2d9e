/*
 * Holds the program's criteria record: fills it with defaults, loads and saves it as ini tables,
 * and turns its outlier method into text. A bare table name is resolved through one folder lookup,
 * which may switch from the installation to the user's own folder and copy the installed tables
 * there. Saving loads the existing file first and then writes over it, so keys that are not set
 * here stay in the table. Names, descriptions and ids depend on the statistical mode, where
 * whatever is not descriptive counts as inferential. The loader and the writer share key names as
 * literals, so a key has to be changed in both.
 */
#include "regression/core/Qv_Significancias.h"

#include "regression/core/ArquivoIniCriterios.h"

#include "base/core/ManifestoDaInstalacao.h"
#include "base/core/QvBase.h"
#include "base/core/Servicos.h"
#include "platform/arquivos/Arquivos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <charconv>

// Returns the defaults by value, so a variable or member can be initialised in a single
// expression.
tRegCriterios CriteriosIniciais() {
    tRegCriterios c;
    CriteriosPadrao(c);
    return c;
}


namespace criterios {
// Gives the folder where tables are read and saved, with a trailing slash because callers append
// the file name directly. The program's folder wins when it is writable; otherwise the user's
// folder is used, and the first call for it fills it.
QString PastaDasTabelas() {
    QString p = CaminhoDoPrograma;
    if (p.isEmpty()) p = QCoreApplication::applicationDirPath();
    if (!p.endsWith(QLatin1Char('/'))) p += QLatin1Char('/');
    const QFileInfo pasta(p);
    // A path that is not a directory is returned as it is: there is nothing to copy from it, and
    // the failure shows up later when a table is loaded or saved.
    if (!pasta.isDir() || pasta.isWritable()) return p;
    // An installation this user cannot write: the tables are saved in the user's own folder, which starts with
    // the installed ones and takes the tables an update adds there.
    const QString usuario = PastaDeConfiguracaoDoUsuario();
    // With no user folder available, the read-only installation still serves for loading tables.
    if (usuario.isEmpty()) return p;
    // Remembers the folders already filled, so the directory is scanned once per run for each of
    // them and not at each table access. The folder is noted before copying, so a copy that fails
    // is tried again only in the next run.
    static QSet<QString> semeadas;
    if (!semeadas.contains(usuario)) {
        semeadas.insert(usuario);
        // Extensions in any letter case, as the tables are found.
        for (const QString& nome : QDir(p).entryList(QDir::Files)) {
            const QString sufixo = QFileInfo(nome).suffix().toUpper();
            if (sufixo != QLatin1String("NRM") && sufixo != QLatin1String("NRI")) continue;
            // A table already in the user's folder is kept, since it may hold the user's own
            // changes; only names missing there are copied.
            if (ArquivoExiste(usuario + nome)) continue;
            // A copy can inherit the read-only permission of the installed file; owner write is
            // added so that the table can be saved later.
            if (CopiaArquivo(p + nome, usuario + nome, true))
                QFile::setPermissions(usuario + nome, QFile::permissions(usuario + nome) | QFileDevice::WriteOwner);
        }
    }
    return usuario;
}

// A name with a slash is taken as a path already complete; a bare name is looked for in the tables
// folder. Functions here can therefore receive either form.
QString CaminhoNaPasta(const QString& arquivo) {
    // Table names match without regard to letter case, as on the system the tables come from.
    if (arquivo.contains(QLatin1Char('/'))) return LocalizaArquivo(arquivo);
    return LocalizaArquivo(PastaDasTabelas() + arquivo);
}
} // namespace criterios

namespace {

// Section names as they stand in the table files; with another spelling, the values of existing
// tables would not be found and defaults would load.
const QString kGeral = QStringLiteral("Geral");
const QString kAutenticacao = QStringLiteral("Autenticação");

bool modoDescritivo(int modalidade) { return modalidade == ModalidadeDescritiva; }

// Fixed-point text with the program's decimal comma and no thousands separators.
QString textoFixo(double valor, int decimais) {
    // Large enough for the longest double: up to 309 integer digits, plus sign, point and the few
    // decimals used here. If it did not fit, the result would be an empty text.
    char memoria[400];
    const auto r = std::to_chars(memoria, memoria + sizeof memoria, valor, std::chars_format::fixed, decimais);
    if (r.ec != std::errc()) return QString();
    QString texto = QString::fromLatin1(memoria, int(r.ptr - memoria));
    texto.replace(QLatin1Char('.'), QLatin1Char(','));
    // A small negative rounded to no decimals gives a signed zero: -0.3 with 0 decimals becomes
    // "-0" and is shown as "0".
    if (texto == QLatin1String("-0")) texto = QStringLiteral("0");
    return texto;
}

// Comparison that ignores the case of unaccented letters only.
bool iguaisSemCaixaAscii(const QString& a, const QString& b) {
    if (a.size() != b.size()) return false;
    for (int i = 0; i < a.size(); ++i) {
        char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x >= u'a' && x <= u'z') x = char16_t(x - 32);
        if (y >= u'a' && y <= u'z') y = char16_t(y - 32);
        if (x != y) return false;
    }
    return true;
}

// Makes the name end in one of the two table extensions, keeping an existing one in its own letter
// case: "a.nri" stays, "a.txt" becomes "a.NRM" and "a" becomes "a.NRM".
QString comExtensaoForcada(const QString& arquivo) {
    const int barra = arquivo.lastIndexOf(QLatin1Char('/'));
    const int ponto = arquivo.lastIndexOf(QLatin1Char('.'));
    // A dot before the last slash belongs to a folder, as in "v1.2/tabela", so it is no extension.
    // With neither dot nor slash both positions are -1 and the extension is added too.
    if (ponto <= barra) return arquivo + QStringLiteral(".NRM");
    const QString extensao = arquivo.mid(ponto + 1);
    if (extensao.compare(QLatin1String("NRM"), Qt::CaseInsensitive) == 0 ||
        extensao.compare(QLatin1String("NRI"), Qt::CaseInsensitive) == 0)
        return arquivo;
    return arquivo.left(ponto + 1) + QStringLiteral("NRM");
}

} // namespace

void CriteriosPadrao(tRegCriterios& c) {
    // Fields not listed below keep what an empty record gives them, so nothing from the previous
    // contents of c survives. The loader has its own fallback literals: changing a number here
    // does not change what a missing key loads as.
    c = tRegCriterios{};
    c.Dcr = QStringLiteral("Configuração Padrão");
    c.stcc = 0.2;
    c.sfm = 0.05;
    c.stru = 0.05;
    c.strb = 0.05;
    c.sseq = 0.2;
    c.sdw = 0.05;
    c.sk = 0.2;
    c.sfo = 0.05;
    c.critSan = 0;
    c.parmSanMedia = 0.3;
    c.parmSanDPadrao = 2;
    c.parmSanArley = 1;
    c.ctr = 0.8;
    c.ctve = 0.8;
    c.cals = 0.999;
    c.mna = 1;
    c.sna = 5;
    c.nfqqv = true;
    c.cena = 2;
    c.neav = 0;
    c.neva = 1;
    c.nevainf = 1;
    c.ciai = 0.8;
    c.cias = 1.5;
    c.evaic = 1;
    c.evasc = 1.5;
    c.cneq = true;
    c.cned = true;
    c.nelavi = 1;
    c.nelavs = 1;
    c.neelvI = 0.5;
    c.neelvs = 0.5;
    c.Mcn_NMQ = 3;
    c.Mcn_PMQ = 10;
    c.Mcn_PSQ = 10;
    c.Mcn_NMD = 3;
    c.Mcn_PMD = 10;
    c.Mcn_NSD = 10;
}

// Returns false with c untouched when the name is empty or the file does not load, so the caller's
// current criteria survive a failed load. On success the whole record is replaced, and a missing
// key takes the default given in its line.
bool LeTabelaDeCriterios(tRegCriterios& c, const QString& arquivo) {
    if (arquivo.isEmpty()) return false;
    TArquivoIniCriterios ini(criterios::CaminhoNaPasta(arquivo));
    if (!ini.Carrega()) return false;
    // Must come after the load has succeeded; earlier, a failure would wipe the caller's criteria.
    c = tRegCriterios{};
    const QString& g = kGeral;
    auto real = [&](const char* chave, double padrao) { return ini.LeReal(g, QLatin1String(chave), padrao); };
    auto inteiro = [&](const char* chave, int padrao) {
        return int16_t(ini.LeInteiro(g, QLatin1String(chave), padrao));
    };
    auto flag = [&](const char* chave, bool padrao) { return ini.LeBooleano(g, QLatin1String(chave), padrao); };
    // Older tables hold thirteen values as whole numbers of hundredths, thousandths or tenths.
    const bool formaReal = ini.LeBooleano(g, QStringLiteral("SigFl"), false);
    // Reads one of those thirteen values in the form the table declares. With SigFl set, stcc is
    // read directly as 0.2; without it, a stored 20 is multiplied by 0.01 and gives the same 0.2.
    // The old default is in the stored unit, so it is scaled as well.
    auto antigo = [&](const char* chave, double padraoReal, int padraoAntigo, double escala) {
        if (formaReal) return real(chave, padraoReal);
        return ini.LeInteiro(g, QLatin1String(chave), padraoAntigo) * escala;
    };

    // The description is cut to 70 characters in the record, while LeDescricaoDaTabela returns it
    // whole.
    c.Dcr = ini.LeTexto(g, QStringLiteral("Dcr"), QStringLiteral("Configuração Padrão")).left(70);
    c.stcc = antigo("stcc", 0.2, 20, 0.01);
    c.sfm = antigo("sfm", 0.05, 5, 0.01);
    c.stru = antigo("stru", 0.05, 5, 0.01);
    c.strb = antigo("strb", 0.05, 5, 0.01);
    c.sseq = antigo("sseq", 0.2, 20, 0.01);
    c.sdw = antigo("sdw", 0.05, 5, 0.01);
    c.sk = antigo("sk", 0.2, 20, 0.01);
    c.sfo = antigo("sfo", 0.05, 5, 0.001);
    c.critSan = inteiro("critSan", 0);
    c.parmSanMedia = antigo("parmSanMedia", 0.3, 30, 0.01);
    c.parmSanDPadrao = antigo("parmSanDPadrao", 2, 200, 0.01);
    c.parmSanArley = antigo("parmSanArley", 10, 100, 0.1);
    c.ctr = antigo("ctr", 0.8, 80, 0.01);
    c.ctve = antigo("ctve", 0.8, 80, 0.01);
    // Read as a real in both forms of table, so it does not go through the scaling.
    c.cals = real("cals", 0.999);
    c.mna = inteiro("mna", 1);
    c.sna = inteiro("sna", 5);
    c.ntcc = flag("ntcc", false);
    c.nfm = flag("nfm", false);
    c.ntru = flag("ntru", false);
    c.ntrb = flag("ntrb", false);
    c.nseq = flag("nseq", false);
    c.ndw = flag("ndw", false);
    c.nk = flag("nk", false);
    c.nfo = flag("nfo", false);
    c.nsan = flag("nsan", false);
    c.nctr = flag("nctr", false);
    c.ncve = flag("ncve", false);
    c.nnam = flag("nnam", false);
    c.ceav = flag("ceav", false);
    c.ceba = flag("ceba", false);
    c.cext = flag("cext", false);
    c.namp = flag("namp", false);
    c.nasl = flag("nasl", false);
    c.nfqqv = flag("nfqqv", true);
    c.npef = flag("npef", false);
    c.cena = inteiro("cena", 2);
    c.neav = inteiro("neav", 0);
    c.neva = real("neva", 1);
    c.nevainf = real("nevainf", 1);
    c.ciai = real("ciai", 0.8);
    c.cias = real("cias", 1.5);
    c.niaj = flag("niaj", false);
    c.evaic = real("evaic", 1);
    c.evasc = real("evasc", 1.5);
    c.nvia = flag("nvia", false);
    c.ctvpe = flag("ctvpe", false);
    c.cneqN = flag("cneqN", false);
    c.cnedN = flag("cnedN", false);
    c.cneq = flag("cneq", true);
    c.cned = flag("cned", true);
    c.nela = flag("nela", false);
    c.nelavi = real("nelavi", 1);
    c.nelavs = real("nelavs", 1);
    c.neel = flag("neel", false);
    c.neelvI = real("neelvI", 0.5);
    c.neelvs = real("neelvs", 0.5);
    c.Mcn_NMQ = inteiro("Mcn_NMQ", 3);
    c.Mcn_MQN = flag("Mcn_MQN", false);
    c.Mcn_PMQ = inteiro("Mcn_PMQ", 10);
    c.Mcn_PSQ = inteiro("Mcn_PSQ", 10);
    c.Mcn_PQN = flag("Mcn_PQN", false);
    c.Mcn_NMD = inteiro("Mcn_NMD", 3);
    c.Mcn_MDN = flag("Mcn_MDN", false);
    c.Mcn_PMD = inteiro("Mcn_PMD", 10);
    c.Mcn_NSD = inteiro("Mcn_NSD", 10);
    c.Mcn_PDN = flag("Mcn_PDN", false);
    c.Mcn_CCQ = flag("Mcn_CCQ", false);
    // These three texts are carried between the file and the record without being interpreted
    // here; loading keeps at most 255 characters of each.
    c.K1 = ini.LeTexto(kAutenticacao, QStringLiteral("K1"), QString()).left(255);
    c.K2 = ini.LeTexto(kAutenticacao, QStringLiteral("K2"), QString()).left(255);
    c.K3 = ini.LeTexto(kAutenticacao, QStringLiteral("K3"), QString()).left(255);
    return true;
}

// Saves c under the given description, which is written instead of c.Dcr. When saving fails, the
// user is told here, so callers only need the returned value to decide what follows.
bool GravaTabelaDeCriterios(int Modalidade, const QString& arquivo, const QString& descricao, const tRegCriterios& c) {
    const QString nome = comExtensaoForcada(arquivo);
    const QString caminho = criterios::CaminhoNaPasta(nome);
    TArquivoIniCriterios ini(caminho);
    // The result is ignored on purpose of the flow: a table being created has no file to load yet,
    // and an existing one brings in the keys that are not rewritten below.
    ini.Carrega();
    const QString& g = kGeral;
    auto real = [&](const char* chave, double v) { ini.GravaReal(g, QLatin1String(chave), v); };
    auto inteiro = [&](const char* chave, int v) { ini.GravaInteiro(g, QLatin1String(chave), v); };
    auto flag = [&](const char* chave, bool v) { ini.GravaBooleano(g, QLatin1String(chave), v); };
    QString id;
    IdDaModalidade(Modalidade, id);

    // Declares the values as reals. This also converts an older table, because the thirteen scaled
    // keys are all rewritten below in the same save; leaving one out would keep it in its old unit
    // under the new flag.
    ini.GravaBooleano(g, QStringLiteral("SigFl"), true);
    ini.GravaTexto(g, QStringLiteral("Dcr"), descricao);
    // Records the mode the table was saved in; LeTabelaDeCriterios does not read it back.
    ini.GravaTexto(g, QStringLiteral("ID"), id);

    real("stcc", c.stcc);
    real("sfm", c.sfm);
    real("stru", c.stru);
    real("strb", c.strb);
    real("sseq", c.sseq);
    real("sfo", c.sfo);
    real("sk", c.sk);
    real("sdw", c.sdw);
    real("ctr", c.ctr);
    real("ctve", c.ctve);
    inteiro("critSan", c.critSan);
    real("parmSanArley", c.parmSanArley);
    real("parmSanMedia", c.parmSanMedia);
    real("parmSanDPadrao", c.parmSanDPadrao);
    inteiro("mna", c.mna);
    inteiro("sna", c.sna);

    flag("ntcc", c.ntcc);
    flag("nfm", c.nfm);
    flag("ntru", c.ntru);
    flag("ntrb", c.ntrb);
    flag("nseq", c.nseq);
    flag("nk", c.nk);
    flag("ndw", c.ndw);
    flag("nfo", c.nfo);
    flag("nctr", c.nctr);
    flag("ncve", c.ncve);
    flag("nsan", c.nsan);
    flag("nnam", c.nnam);
    real("cals", c.cals);
    real("ciai", c.ciai);
    real("cias", c.cias);
    flag("namp", c.namp);
    flag("nasl", c.nasl);
    flag("niaj", c.niaj);
    flag("npef", c.npef);
    flag("nfqqv", c.nfqqv);
    real("evaic", c.evaic);
    real("evasc", c.evasc);
    flag("nvia", c.nvia);
    real("neva", c.neva);
    real("nevainf", c.nevainf);
    flag("ceba", c.ceba);
    inteiro("neav", c.neav);
    flag("ctvpe", c.ctvpe);
    flag("ceav", c.ceav);
    inteiro("neav", c.neav);
    flag("cneq", c.cneq);
    flag("cned", c.cned);
    flag("cneqN", c.cneqN);
    flag("cnedN", c.cnedN);
    flag("neel", c.neel);
    real("neelvs", c.neelvs);
    real("neelvI", c.neelvI);
    flag("nela", c.nela);
    real("nelavs", c.nelavs);
    real("nelavi", c.nelavi);

    inteiro("Mcn_NMQ", c.Mcn_NMQ);
    flag("Mcn_MQN", c.Mcn_MQN);
    inteiro("Mcn_PMQ", c.Mcn_PMQ);
    inteiro("Mcn_PSQ", c.Mcn_PSQ);
    flag("Mcn_PQN", c.Mcn_PQN);
    inteiro("Mcn_NMD", c.Mcn_NMD);
    flag("Mcn_MDN", c.Mcn_MDN);
    inteiro("Mcn_PMD", c.Mcn_PMD);
    inteiro("Mcn_NSD", c.Mcn_NSD);
    flag("Mcn_PDN", c.Mcn_PDN);
    flag("Mcn_CCQ", c.Mcn_CCQ);
    inteiro("cena", c.cena);
    flag("cext", c.cext);

    ini.GravaTexto(kAutenticacao, QStringLiteral("K1"), c.K1);
    ini.GravaTexto(kAutenticacao, QStringLiteral("K2"), c.K2);
    ini.GravaTexto(kAutenticacao, QStringLiteral("K3"), c.K3);

    if (!ini.Salva()) {
        QString pasta = criterios::PastaDasTabelas();
        // Drops the folder and only the last extension, so "Norma 1.2.NRM" appears as "Norma 1.2".
        const QString semExtensao = QFileInfo(nome).completeBaseName();
        Servicos().MostraErro(
            QStringLiteral("  Não foi possível gravar a tabela com os dados de:                        \r\n\r\n  [") +
            semExtensao + QStringLiteral("]\r\n\r\n") + QStringLiteral("  Verifique se o diretório [") + pasta +
            QStringLiteral("] existe e se não está bloqueado para escrita\r\n"));
        return false;
    }
    return true;
}

// Gives the name without extension, because it serves both as the description and, with ".NRM"
// added, as the file name.
void NomeTabelaSemNorma(int Modalidade, QString& texto) {
    texto = modoDescritivo(Modalidade)
                ? QStringLiteral("Significâncias, confianças e critérios sem norma associada (D)")
                : QStringLiteral("Significâncias, confianças e critérios sem norma associada (I)");
}

// Unlike NomeTabelaSemNorma, the extension is already part of this name.
void NomeTabelaPadraoDeCriterios(int Modalidade, QString& texto) {
    texto = modoDescritivo(Modalidade) ? QStringLiteral("Significâncias, confianças e critérios (D).NRI")
                                       : QStringLiteral("Significâncias, confianças e critérios (I).NRI");
}

void IdDaModalidade(int Modalidade, QString& texto) {
    texto = modoDescritivo(Modalidade) ? QStringLiteral("IID") : QStringLiteral("III");
}

// Writes the same criteria to two files, the .NRM and the .NRI of the mode, both described by the
// name without norm. A search by that description therefore returns whichever of them is listed
// first.
void GravaTabelasSemNorma(const tRegCriterios& Criterios, int Modalidade) {
    QString semNorma, padrao;
    NomeTabelaSemNorma(Modalidade, semNorma);
    NomeTabelaPadraoDeCriterios(Modalidade, padrao);
    const tRegCriterios copia = Criterios;
    // The program's own tables: the removal takes them while they still hold what was written here.
    if (GravaTabelaDeCriterios(Modalidade, semNorma + QStringLiteral(".NRM"), semNorma, copia))
        AnotaArquivoDoPrograma(criterios::CaminhoNaPasta(semNorma + QStringLiteral(".NRM")));
    if (GravaTabelaDeCriterios(Modalidade, padrao, semNorma, copia))
        AnotaArquivoDoPrograma(criterios::CaminhoNaPasta(padrao));
}

// The result is empty when the name is empty, the file does not load or the key is missing;
// callers cannot tell these cases apart.
void LeDescricaoDaTabela(const QString& caminho, QString& descricao) {
    descricao.clear();
    if (caminho.isEmpty()) return;
    TArquivoIniCriterios ini(criterios::CaminhoNaPasta(caminho));
    if (ini.Carrega()) descricao = ini.LeTexto(kGeral, QStringLiteral("Dcr"), QString());
}

// Opens the tables one after another until a description matches, so its cost grows with the
// folder. The first match wins, and arquivo stays empty when there is none. An empty descricao
// matches the first table that yields no description.
void LocalizaTabelaPelaDescricao(const QString& descricao, QString& arquivo) {
    arquivo.clear();
    const QString pasta = criterios::PastaDasTabelas();
    for (const QString& nome : ArquivosDeCriterios(pasta)) {
        QString dcr;
        // The folder is joined here, so the slash makes CaminhoNaPasta use the path directly
        // instead of looking up the folder for each file.
        LeDescricaoDaTabela(pasta + nome, dcr);
        if (iguaisSemCaixaAscii(dcr, descricao)) {
            arquivo = nome;
            return;
        }
    }
}

// Changes only the description: the table is loaded first so that its other values are saved back
// with it. The name is used as given, with no extension forced, and a failure is only returned,
// with no message.
bool GravaDescricaoDaTabela(const QString& arquivo, const QString& descricao) {
    TArquivoIniCriterios ini(criterios::CaminhoNaPasta(arquivo));
    ini.Carrega();
    ini.GravaTexto(kGeral, QStringLiteral("Dcr"), descricao);
    return ini.Salva();
}

// The chosen method counts only in descriptive mode; otherwise it is 0, the multiple of the
// standard deviation, whatever critSan holds.
int MetodoDeSaneamento(const tRegCriterios& Criterios, int Modalidade) {
    return modoDescritivo(Modalidade) ? Criterios.critSan : 0;
}

// Describes the method in force, not the stored one: with critSan 3 in inferential mode and
// parmSanDPadrao 2, the text is "±2,00× desvio padrão".
void TextoDoCriterioDeSaneamento(const tRegCriterios& Criterios, int Modalidade, QString& texto) {
    const tRegCriterios& c = Criterios;
    switch (MetodoDeSaneamento(c, Modalidade)) {
    case 0: texto = QStringLiteral("±") + textoFixo(c.parmSanDPadrao, 2) + QStringLiteral("× desvio padrão"); break;
    case 1: texto = QStringLiteral("±") + textoFixo(c.parmSanMedia, 2) + QStringLiteral("% da média"); break;
    case 2: texto = QStringLiteral("± Valor Chauvenet × desvio padrão"); break;
    case 3: texto = QStringLiteral("Arley, significância ") + textoFixo(c.parmSanArley, 0) + QStringLiteral("%"); break;
    // critSan comes from the file unchecked against these codes, so another number gives an empty
    // text.
    default: texto.clear();
    }
}

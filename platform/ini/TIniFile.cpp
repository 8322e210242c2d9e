/*
 * Parses INI text into sections and lines, edits them in memory and turns them back into bytes,
 * for two file classes that differ in when they touch the disk. The typed reads and writes convert
 * to and from text and go through the virtual ReadString and WriteString. ConteudoIni does the
 * parsing, searching and editing for both classes. TMemIniFile works on one loaded content until
 * UpdateFile, while TIniFile reads the file's bytes on each read or write and parses them again
 * only if the content it holds no longer stands for them.
 */
#include "platform/ini/TIniFile.h"

#include "platform/arquivos/Arquivos.h"
#include "platform/texto/Linhas.h"
#include "platform/texto/TextoNumerico.h"
#include "platform/texto/Windows1252.h"

#include <QFile>
#include <mutex>
#include <utility>

namespace {

// Follows Unicode letter case, so "AÇÃO" matches "ação". Spaces count here, so callers trim the
// name they look for.
bool mesmoNome(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) == 0; }

// Accepts an optional sign, then an optional "$" or "0x", then digits up to the end of the text:
// "-$10" gives -16, while "12a", "$" and an empty text are refused. v is set only on success.
bool leInteiro(QString t, qint64& v) {
    t = t.trimmed();
    bool negativo = false;
    if (t.startsWith(u'-') || t.startsWith(u'+')) {
        negativo = t.startsWith(u'-');
        t.remove(0, 1);
    }
    int base = 10;
    if (t.startsWith(u'$')) {
        base = 16;
        t.remove(0, 1);
    } else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        t.remove(0, 2);
    }
    if (t.isEmpty()) return false;
    qint64 r = 0;
    for (QChar c : t) {
        int d;
        if (c >= u'0' && c <= u'9')
            d = c.unicode() - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            d = c.unicode() - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F')
            d = c.unicode() - u'A' + 10;
        else
            return false;
        r = r * base + d;
        // Checked after each digit, so r is at most 0xFFFFFFFF before the next multiplication and
        // a long run of digits cannot overflow the 64 bits.
        if (r > 0xFFFFFFFFLL) return false;
    }
    v = negativo ? -r : r;
    return true;
}

// The lines of a settings file. Files edited by hand come back from other systems and editors: CR LF, LF and CR
// alone each end a line (a file of CR-only lines would otherwise be one line, and its first rewrite would keep only
// the first section's name), and a UTF-8 byte-order mark says the text after it is UTF-8 (read as Windows-1252 it
// would hide the first section, and the next write would add that section a second time).
bool comMarcaUtf8(const QByteArray& bytes) { return bytes.startsWith("\xEF\xBB\xBF"); }

// Only the mark selects UTF-8; without it the bytes are taken as Windows-1252, whatever they hold.
QStringList linhasDoTexto(const QByteArray& bytes) {
    return SeparaLinhas(comMarcaUtf8(bytes) ? QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3)
                                            : DeWindows1252(bytes));
}

// Whether the text is written as it stands on one line of the file: no line break, every character in
// Windows-1252.
bool textoDeUmaLinha(const QString& t) {
    for (const QChar c : t)
        if (c == u'\r' || c == u'\n' || !ExisteEmWindows1252(c)) return false;
    return true;
}

} // namespace

// Keeps the QString beside the narrow text of what(), so Mensagem() returns the message without
// converting it back.
EIniFileException::EIniFileException(const QString& mensagem)
    : std::runtime_error(mensagem.toStdString()), mensagem_(mensagem) {}

// ---- TCustomIniFile: typed values over the text of a key

int TCustomIniFile::ReadInteger(const QString& secao, const QString& chave, int padrao) const {
    // A missing key and an empty value both arrive as an empty text, which leInteiro refuses, so
    // both give the default.
    qint64 v = 0;
    if (!leInteiro(ReadString(secao, chave, QString()), v)) return padrao;
    // Hexadecimal texts cover the unsigned range and wrap, as colours stored as $FFFFFFFF do.
    if (v > 0x7FFFFFFFLL && v <= 0xFFFFFFFFLL) return static_cast<int>(static_cast<quint32>(v));
    // The lower limit is that of a 32-bit int: -2147483648 is accepted and -2147483649 gives the
    // default.
    if (v < -0x80000000LL) return padrao;
    return static_cast<int>(v);
}

// Written in decimal, so a value read from $FFFFFFFF goes back as -1, which reads as the same int.
bool TCustomIniFile::WriteInteger(const QString& secao, const QString& chave, int valor) {
    return WriteString(secao, chave, QString::number(valor));
}

long double TCustomIniFile::ReadFloat(const QString& secao, const QString& chave, long double padrao) const {
    const QString t = ReadString(secao, chave, QString());
    long double v = 0;
    // The comma is tried first because WriteFloat writes it; the point is tried only when that
    // reading is refused.
    if (LeTextoReal(t, u',', v) || LeTextoReal(t, u'.', v)) return v;
    return padrao;
}

bool TCustomIniFile::WriteFloat(const QString& secao, const QString& chave, long double valor) {
    return WriteString(secao, chave, TextoGeralDoReal(valor, u','));
}

bool TCustomIniFile::ReadBool(const QString& secao, const QString& chave, bool padrao) const {
    // The default travels as 1 or 0, so a text that is not an integer, such as "true", gives the
    // default and not true.
    return ReadInteger(secao, chave, padrao ? 1 : 0) != 0;
}

bool TCustomIniFile::WriteBool(const QString& secao, const QString& chave, bool valor) {
    return WriteString(secao, chave, valor ? QStringLiteral("1") : QStringLiteral("0"));
}

// ---- ConteudoIni

void ConteudoIni::Carrega(const QByteArray& bytes) {
    Limpa();
    // Points into secoes_, whose elements may move when it grows, so it is taken again after each
    // push_back.
    Secao* atual = nullptr;
    for (const QString& linha : linhasDoTexto(bytes)) {
        const QString limpa = linha.trimmed();
        if (limpa.startsWith(u'[')) {
            qsizetype fim = limpa.indexOf(u']');
            // A header without "]" runs to the end of the line: "[Geral" and "[Geral] x" both give
            // "Geral", and what follows the bracket is not kept.
            if (fim < 0) fim = limpa.size();
            secoes_.push_back(Secao{limpa.mid(1, fim - 1).trimmed(), {}});
            atual = &secoes_.back();
            continue;
        }
        // Lines before the first header are kept as plain text even when they contain "=", so no
        // key search finds them.
        if (!atual) {
            inicio_.push_back(linha);
            continue;
        }
        Linha l;
        const qsizetype igual = limpa.indexOf(u'=');
        // The first "=" splits the line, so "a=b=c" is key "a" with value "b=c". A line that
        // starts with "=" or ";" is not a key.
        if (igual > 0 && !limpa.startsWith(u';')) {
            l.ehChave = true;
            l.chave = limpa.left(igual).trimmed();
            // Spaces around the name and the value are dropped, so "a = 1" is written back as
            // "a=1".
            l.valor = limpa.mid(igual + 1).trimmed();
        } else {
            // The untrimmed line is stored, so a comment keeps its indentation when written back.
            l.chave = linha;
        }
        atual->linhas.push_back(l);
    }
}

// The inverse of Carrega: a line that is not a key holds its whole text in chave and is written
// without "=".
QByteArray ConteudoIni::Bytes() const {
    QByteArray r;
    const auto fimDeLinha = [&r] { r.append("\r\n", 2); };
    for (const QString& l : inicio_) {
        AcrescentaEmWindows1252(r, l);
        fimDeLinha();
    }
    for (const Secao& s : secoes_) {
        r.append('[');
        AcrescentaEmWindows1252(r, s.nome);
        r.append(']');
        fimDeLinha();
        for (const Linha& l : s.linhas) {
            AcrescentaEmWindows1252(r, l.chave);
            if (l.ehChave) {
                r.append('=');
                AcrescentaEmWindows1252(r, l.valor);
            }
            fimDeLinha();
        }
    }
    return r;
}

// The first section with the name wins, so keys under a later header with the same name are not
// found through it.
const ConteudoIni::Secao* ConteudoIni::AchaSecao(const QString& nome) const {
    const QString n = nome.trimmed();
    for (const Secao& s : secoes_)
        if (mesmoNome(s.nome, n)) return &s;
    return nullptr;
}

ConteudoIni::Secao* ConteudoIni::AchaSecao(const QString& nome) {
    // The cast removes only the const added by this call, so both overloads share one search. The
    // pointer is valid until secoes_ changes.
    return const_cast<Secao*>(static_cast<const ConteudoIni*>(this)->AchaSecao(nome));
}

// Skips lines that are not keys, whose chave holds a comment or blank text. The first of two equal
// keys is the one returned.
const ConteudoIni::Linha* ConteudoIni::AchaChave(const QString& secao, const QString& chave) const {
    const Secao* s = AchaSecao(secao);
    if (!s) return nullptr;
    const QString c = chave.trimmed();
    for (const Linha& l : s->linhas)
        if (l.ehChave && mesmoNome(l.chave, c)) return &l;
    return nullptr;
}

bool ConteudoIni::Escreve(const QString& secao, const QString& chave, const QString& valor) {
    // Carrega trims values, so one with spaces at its ends would read back different from what is
    // kept in memory.
    bool releitura = textoDeUmaLinha(valor) && valor == valor.trimmed();
    Secao* s = AchaSecao(secao);
    if (!s) {
        // A new section goes to the end, after a blank line when the file already has something.
        if (!secoes_.empty()) {
            // An empty last section also gets the blank line, so the two headers do not stand
            // together.
            auto& anteriores = secoes_.back().linhas;
            if (anteriores.empty() || anteriores.back().ehChave || !anteriores.back().chave.trimmed().isEmpty())
                anteriores.push_back(Linha{false, QString(), QString()});
        } else if (!inicio_.empty() && !inicio_.back().trimmed().isEmpty()) {
            inicio_.push_back(QString());
        }
        // May move the sections in memory, so s is taken only afterwards.
        secoes_.push_back(Secao{secao.trimmed(), {}});
        s = &secoes_.back();
        // A "]" would end the name early on reading: "a]b" would come back as "a". A section found
        // by the search needs no such check, as its name is not changed.
        releitura = releitura && textoDeUmaLinha(s->nome) && !s->nome.contains(u']');
    }
    const QString c = chave.trimmed();
    for (Linha& l : s->linhas)
        if (l.ehChave && mesmoNome(l.chave, c)) {
            // Only the value changes; the key keeps its place and the spelling it has in the file.
            l.valor = valor;
            return releitura;
        }
    // After the last key, before the blank lines that end the section.
    auto pos = s->linhas.end();
    while (pos != s->linhas.begin() && !(pos - 1)->ehChave && (pos - 1)->chave.trimmed().isEmpty()) --pos;
    // With the lines "a=1" and a blank one, a new "b=2" goes between them, so the blank line still
    // separates the next section.
    s->linhas.insert(pos, Linha{true, c, valor});
    // These names would not read back as this key: an empty one or one starting with ";" makes a
    // line that is no key, "[" starts a section, and "=" splits the name.
    return releitura && textoDeUmaLinha(c) && !c.isEmpty() && !c.contains(u'=') && !c.startsWith(u'[') &&
           !c.startsWith(u';');
}

// Removes every section with the name, not just the first, since a remaining duplicate would then
// be the one AchaSecao finds. erase returns the next valid position, so the loop advances only
// when nothing was removed.
bool ConteudoIni::ApagaSecao(const QString& secao) {
    bool achou = false;
    for (auto it = secoes_.begin(); it != secoes_.end();) {
        if (mesmoNome(it->nome, secao.trimmed())) {
            it = secoes_.erase(it);
            achou = true;
        } else {
            ++it;
        }
    }
    return achou;
}

bool ConteudoIni::ApagaChave(const QString& secao, const QString& chave) {
    Secao* s = AchaSecao(secao);
    if (!s) return false;
    for (auto it = s->linhas.begin(); it != s->linhas.end(); ++it)
        if (it->ehChave && mesmoNome(it->chave, chave.trimmed())) {
            // The iterator is invalid after erase, so the method returns at once. The line removed
            // is the one AchaChave would return.
            s->linhas.erase(it);
            return true;
        }
    return false;
}

// Sections that differ only in letter case are listed once, under the first spelling: "[Geral]"
// and "[GERAL]" give "Geral".
QStringList ConteudoIni::Secoes() const {
    QStringList r;
    for (const Secao& s : secoes_) {
        bool repetida = false;
        for (const QString& n : r) repetida = repetida || mesmoNome(n, s.nome);
        if (!repetida) r << s.nome;
    }
    return r;
}

QStringList ConteudoIni::Chaves(const QString& secao) const {
    QStringList r;
    if (const Secao* s = AchaSecao(secao))
        for (const Linha& l : s->linhas)
            if (l.ehChave) r << l.chave;
    return r;
}

// The lines are rebuilt from the trimmed parts, so they can differ in spacing from the file's
// text.
QStringList ConteudoIni::Valores(const QString& secao) const {
    QStringList r;
    if (const Secao* s = AchaSecao(secao))
        for (const Linha& l : s->linhas)
            if (l.ehChave) r << l.chave + u'=' + l.valor;
    return r;
}

// ---- files

QByteArray LeArquivoIni(const QString& nomeArquivo) {
    QFile f(LocalizaArquivo(nomeArquivo));
    // A failed open looks the same as an empty file to callers, so a first write can start from
    // nothing and create the file.
    if (!f.open(QIODevice::ReadOnly)) return QByteArray();
    return f.readAll();
}

bool GravaArquivoIni(const QString& nomeArquivo, const QByteArray& bytes) {
    return GravaArquivoInteiro(nomeArquivo, bytes);
}

// ---- TMemIniFile

TMemIniFile::TMemIniFile(const QString& nomeArquivo) : TCustomIniFile(nomeArquivo) { Recarrega(); }

void TMemIniFile::Recarrega() {
    conteudo_.Carrega(LeArquivoIni(FileName()));
    modificado_ = false;
}

QString TMemIniFile::ReadString(const QString& secao, const QString& chave, const QString& padrao) const {
    const ConteudoIni::Linha* l = conteudo_.AchaChave(secao, chave);
    return l ? l->valor : padrao;
}

bool TMemIniFile::WriteString(const QString& secao, const QString& chave, const QString& valor) {
    // The result of Escreve is not needed here: reads come from memory and give the value exactly
    // as passed until the file is loaded again.
    conteudo_.Escreve(secao, chave, valor);
    modificado_ = true;
    return true;
}

QStringList TMemIniFile::ReadSections() const { return conteudo_.Secoes(); }
QStringList TMemIniFile::ReadSection(const QString& secao) const { return conteudo_.Chaves(secao); }
QStringList TMemIniFile::ReadSectionValues(const QString& secao) const { return conteudo_.Valores(secao); }
bool TMemIniFile::SectionExists(const QString& secao) const { return conteudo_.AchaSecao(secao) != nullptr; }
bool TMemIniFile::ValueExists(const QString& secao, const QString& chave) const {
    return conteudo_.AchaChave(secao, chave) != nullptr;
}

bool TMemIniFile::EraseSection(const QString& secao) {
    // Erasing something that is not there counts as success and leaves the content unmarked.
    if (conteudo_.ApagaSecao(secao)) modificado_ = true;
    return true;
}

bool TMemIniFile::DeleteKey(const QString& secao, const QString& chave) {
    if (conteudo_.ApagaChave(secao, chave)) modificado_ = true;
    return true;
}

bool TMemIniFile::UpdateFile() {
    // On failure the content stays in memory with its changes, so the save can be tried again.
    if (!GravaArquivoIni(FileName(), conteudo_.Bytes())) return false;
    modificado_ = false;
    return true;
}

// ---- TIniFile

struct TIniFile::tUltimaLeitura {
    // Guards the fields below. Reads need it too, because a const read may replace the stored
    // content.
    std::mutex Trava;
    // True only while Conteudo is what Carrega would make of Bytes; false forces the next access
    // to parse the file again.
    bool Lida = false;
    QByteArray Bytes;
    ConteudoIni Conteudo;
};

TIniFile::TIniFile(const QString& nomeArquivo)
    : TCustomIniFile(nomeArquivo), ultima_(std::make_unique<tUltimaLeitura>()) {}

// Placed after the definition of tUltimaLeitura, which must be complete for unique_ptr to delete
// it.
TIniFile::~TIniFile() = default;

// Gives the erasing methods a copy of their own. They leave ultima_ alone, and the next read
// notices the changed bytes and parses them.
ConteudoIni TIniFile::Le() const {
    ConteudoIni c;
    c.Carrega(LeArquivoIni(FileName()));
    return c;
}

// Runs Consulta with the lock held, so it must not call another method of this object that takes
// the lock, which is not recursive. The result is returned by value, so nothing points into the
// stored content after the lock is released.
template <class F> auto TIniFile::comConteudo(F&& Consulta) const {
    const std::lock_guard<std::mutex> trava(ultima_->Trava);
    QByteArray bytes = LeArquivoIni(FileName());
    if (!ultima_->Lida || bytes != ultima_->Bytes) {
        ultima_->Conteudo = ConteudoIni();
        ultima_->Conteudo.Carrega(bytes);
        ultima_->Bytes = std::move(bytes);
        ultima_->Lida = true;
    }
    return Consulta(std::as_const(ultima_->Conteudo));
}

bool TIniFile::Grava(const ConteudoIni& c) { return GravaArquivoIni(FileName(), c.Bytes()); }

QString TIniFile::ReadString(const QString& secao, const QString& chave, const QString& padrao) const {
    return comConteudo([&](const ConteudoIni& c) {
        const ConteudoIni::Linha* l = c.AchaChave(secao, chave);
        return l ? l->valor : padrao;
    });
}

bool TIniFile::WriteString(const QString& secao, const QString& chave, const QString& valor) {
    // Held from the read to the save, so that two threads writing through this object do not lose
    // each other's keys.
    const std::lock_guard<std::mutex> trava(ultima_->Trava);
    tUltimaLeitura& u = *ultima_;
    // Read again before the change, so that keys saved by another program since the last access
    // are kept in the rewrite.
    const QByteArray antes = LeArquivoIni(FileName());
    if (!u.Lida || antes != u.Bytes) {
        u.Conteudo = ConteudoIni();
        u.Conteudo.Carrega(antes);
        u.Bytes = antes;
    }
    // The content changed in place stands for the file written from it only where that file reads back as the
    // same content; a file read as UTF-8 (after its byte-order mark) is written in Windows-1252, so it is read again.
    const bool releitura = u.Conteudo.Escreve(secao, chave, valor) && !comMarcaUtf8(antes);
    QByteArray depois = u.Conteudo.Bytes();
    // A value the file already holds leaves the file as it is: every rewrite is a replace synced to the disk, and
    // settings saved key by key (a report's items, each time a model is chosen) would pay for hundreds of them.
    const bool gravado = depois == antes || GravaArquivoIni(FileName(), depois);
    if (gravado) u.Bytes = std::move(depois);
    // After a failed save Conteudo already holds the new value but the file does not; clearing the
    // flag makes the next access parse the file and drop it.
    u.Lida = gravado && releitura;
    return gravado;
}

QStringList TIniFile::ReadSections() const {
    return comConteudo([](const ConteudoIni& c) { return c.Secoes(); });
}
QStringList TIniFile::ReadSection(const QString& secao) const {
    return comConteudo([&](const ConteudoIni& c) { return c.Chaves(secao); });
}
QStringList TIniFile::ReadSectionValues(const QString& secao) const {
    return comConteudo([&](const ConteudoIni& c) { return c.Valores(secao); });
}
bool TIniFile::SectionExists(const QString& secao) const {
    return comConteudo([&](const ConteudoIni& c) { return c.AchaSecao(secao) != nullptr; });
}
bool TIniFile::ValueExists(const QString& secao, const QString& chave) const {
    return comConteudo([&](const ConteudoIni& c) { return c.AchaChave(secao, chave) != nullptr; });
}

bool TIniFile::EraseSection(const QString& secao) {
    ConteudoIni c = Le();
    // When no section matched, nothing is written and the result is true; false means only that
    // the save failed.
    return !c.ApagaSecao(secao) || Grava(c);
}

bool TIniFile::DeleteKey(const QString& secao, const QString& chave) {
    ConteudoIni c = Le();
    return !c.ApagaChave(secao, chave) || Grava(c);
}

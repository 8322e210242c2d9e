/*
 * Tests and cleans names against a fixed Windows-1252 character set, passes text through private
 * clipboard formats, looks up the user's running programs, and reads or sets the times of a file.
 * The routines share no state and can be called in any order. Those that take a file path resolve
 * it with LocalizaArquivo first, and a missing file shows in the result, not as an error.
 */
#include "database_model/core/RotinasDosBancos.h"

#include "platform/arquivos/Arquivos.h"
#include "platform/processos/AreaDeTransferencia.h"
#include "platform/processos/Janelas.h"
#include "platform/processos/Processos.h"
#include "platform/texto/Windows1252.h"

#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Windows-1252 codes of the accented letters a name may hold: À-Ä, È-Ï, Ñ-Ö, Ù-Ü, à-ä, ç-ï, ñ-ö, ù-ü.
bool letraAcentuadaPermitida(unsigned char b) {
    return (b >= 192 && b <= 196) || (b >= 200 && b <= 207) || (b >= 209 && b <= 214) || (b >= 217 && b <= 220) ||
           (b >= 224 && b <= 228) || (b >= 231 && b <= 239) || (b >= 241 && b <= 246) || (b >= 249 && b <= 252);
}

bool caractereDeNomeDerivado(QChar c) {
    // This test comes first so that a character with no Windows-1252 byte is refused before the
    // byte from the conversion is looked at. Example: "é" is byte 233 and passes, "/" is in none
    // of the sets and fails.
    if (!ExisteEmWindows1252(c)) return false;
    const auto b = static_cast<unsigned char>(CaractereParaWindows1252(c));
    if (b >= 128) return letraAcentuadaPermitida(b);
    if (b >= '0' && b <= '9') return true;
    if (b >= 'A' && b <= 'Z') return true;
    if (b >= 'a' && b <= 'z') return true;
    static const char outros[] = "!#$%&'()+,-.;=@[]^_{}~";
    for (const char* p = outros; *p; ++p)
        if (b == static_cast<unsigned char>(*p)) return true;
    return false;
}

struct timespec paraTimespec(const QDateTime& t) {
    struct timespec ts {};
    if (!t.isValid()) {
        // utimensat reads this mark in tv_nsec, ignores tv_sec and leaves that time of the file as
        // it is.
        ts.tv_nsec = UTIME_OMIT;
        return ts;
    }
    const qint64 ms = t.toMSecsSinceEpoch();
    // Whole seconds and the rest in nanoseconds: 1500 ms gives 1 s and 500000000 ns.
    ts.tv_sec = static_cast<time_t>(ms / 1000);
    ts.tv_nsec = static_cast<long>((ms % 1000) * 1000000);
    return ts;
}

} // namespace

bool CaractereDeNomePermitido(QChar c) { return c == QLatin1Char(' ') || caractereDeNomeDerivado(c); }

// One character replaces one, so the length stays. Different names can end up equal: "a b" and
// "a_b" both give "a_b".
QString SubstituiCaracteresInvalidos(const QString& nome) {
    QString r = nome;
    for (QChar& c : r)
        if (!caractereDeNomeDerivado(c)) c = QLatin1Char('_');
    return r;
}

QString NomeSemCaracteresInvalidos(const QString& nome) {
    QString r = nome;
    for (QChar& c : r)
        if (!CaractereDeNomePermitido(c)) c = QLatin1Char('_');
    return r;
}

QChar MaiusculaAcentuada(QChar c) {
    const char16_t u = c.unicode();
    // Upper case lies 0x20 below lower case here: "é" 0xE9 becomes "É" 0xC9. The gaps keep out the
    // division sign 0xF7, which has no case.
    if ((u >= 0xE0 && u <= 0xE4) || u == 0xE7 || (u >= 0xE8 && u <= 0xEF) || u == 0xF1 || (u >= 0xF2 && u <= 0xF6) ||
        (u >= 0xF9 && u <= 0xFC))
        return QChar(char16_t(u - 0x20));
    if (u >= 'a' && u <= 'z') return QChar(char16_t(u - 0x20));
    return c;
}

QString MaiusculasAcentuadas(const QString& texto) {
    QString r = texto;
    for (QChar& c : r) c = MaiusculaAcentuada(c);
    return r;
}

void GravaTextoNaAreaDeTransferencia(const QString& formato, const QString& texto) {
    if (texto.isEmpty()) return;
    QByteArray bloco = ParaWindows1252(texto);
    bloco.append('\0');
    ColocaNaAreaDeTransferencia({{formato, bloco}});
}

namespace {

// The clipboard's block of the format up to its first zero byte; false when there is none.
bool leBloco(const QString& formato, QByteArray& bloco) {
    QStringList formatos;
    ListaFormatosAreaDeTransferencia(formatos);
    // Asking for the format first tells a missing block from an empty one: the callers keep their
    // old value for the first and take an empty text for the second.
    if (!formatos.contains(formato)) return false;
    bloco.clear();
    LeDaAreaDeTransferencia(formato, bloco);
    const qsizetype zero = bloco.indexOf('\0');
    if (zero >= 0) bloco.truncate(zero);
    return true;
}

} // namespace

void LeTextoDaAreaDeTransferencia(const QString& formato, QString& texto) {
    QByteArray bloco;
    if (leBloco(formato, bloco)) texto = DeWindows1252(bloco);
}

void LeListaDaAreaDeTransferencia(const QString& formato, QStringList& lista) {
    QByteArray bloco;
    if (!leBloco(formato, bloco)) return;
    QString texto = DeWindows1252(bloco);
    // The pair goes first; otherwise "\r\n" would become two breaks and add a blank line.
    // "a\r\nb\r" becomes "a\nb\n", then the lines "a" and "b".
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (texto.endsWith(QLatin1Char('\n'))) texto.chop(1);
    // Splitting an empty text would give one empty line instead of no lines.
    lista = texto.isEmpty() ? QStringList() : texto.split(QLatin1Char('\n'));
}

qint64 ProcessoDoPrograma(const QString& nome) {
    return ProcessoDoPrograma(nome, ProcessosEmExecucao(), UsuarioDoPrograma());
}

qint64 ProcessoDoPrograma(const QString& nome, const QList<tProcessoEmExecucao>& Processos, int64_t Dono) {
    // A process whose executable path is empty would otherwise match an empty name.
    if (nome.isEmpty()) return 0;
    for (const tProcessoEmExecucao& p : ProcessosDoUsuario(Processos, Dono))
        if (p.Executavel.compare(nome, Qt::CaseInsensitive) == 0 ||
            QFileInfo(p.Executavel).fileName().compare(nome, Qt::CaseInsensitive) == 0)
            return p.Pid;
    return 0;
}

bool ProgramaEmExecucao(const QString& nome) { return ProcessoDoPrograma(nome) != 0; }

uint32_t JanelaDoPrograma(const QString& nome) { return JanelaDoProcesso(ProcessoDoPrograma(nome)); }

TDadosDoArquivo LeDadosDoArquivo(const QString& caminho) {
    TDadosDoArquivo d;
    const QFileInfo fi(LocalizaArquivo(caminho));
    if (!fi.exists()) return d;
    d.UltimoAcesso = fi.lastRead();
    d.UltimaGravacao = fi.lastModified();
    // Not every file system keeps a creation time; the last status change stands in for it then.
    d.Criacao = fi.birthTime().isValid() ? fi.birthTime() : fi.metadataChangeTime();
    d.Tamanho = fi.size();
    // Set last, because the check reads the three times filled in above.
    d.Valido = DadosDoArquivoValidos(d);
    return d;
}

bool DadosDoArquivoValidos(const TDadosDoArquivo& dados) {
    return dados.Criacao.isValid() && dados.UltimoAcesso.isValid() && dados.UltimaGravacao.isValid();
}

qint64 TamanhoDoArquivoPeloDiretorio(const QString& caminho) {
    const TDadosDoArquivo d = LeDadosDoArquivo(caminho);
    // A result of 0 also stands for an existing empty file, or for one with an unreadable time.
    return d.Valido ? d.Tamanho : 0;
}

bool DefineDatasDoArquivo(const QString& caminho, const QDateTime& criacao, const QDateTime& acesso,
                          const QDateTime& gravacao) {
    (void)criacao;
    const QString c = LocalizaArquivo(caminho);
    if (!QFileInfo(c).isFile()) return false;
    // utimensat expects the access time first and the write time second.
    const struct timespec tempos[2] = {paraTimespec(acesso), paraTimespec(gravacao)};
    return utimensat(AT_FDCWD, QFile::encodeName(c).constData(), tempos, 0) == 0;
}

bool RestauraDataDeAcesso(const QString& caminho, const QDateTime& acesso) {
    return DefineDatasDoArquivo(caminho, {}, acesso, {});
}

QDateTime FileTimeParaDataHora(const QDateTime& tempo) { return tempo.isValid() ? tempo.toLocalTime() : QDateTime(); }

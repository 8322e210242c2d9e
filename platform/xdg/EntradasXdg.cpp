#include "platform/xdg/EntradasXdg.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>

namespace {

QString semBarraFinal(const QString& p) {
    QString r = QDir::cleanPath(p);
    return r;
}

// An XDG variable counts only when it holds an absolute path.
QString variavelAbsoluta(const QProcessEnvironment& amb, const char* nome, const QString& padrao) {
    const QString v = amb.value(QLatin1String(nome));
    return !v.isEmpty() && QDir::isAbsolutePath(v) ? semBarraFinal(v) : padrao;
}

QString primeiraAbsoluta(const QProcessEnvironment& amb, const char* nome, const QString& padrao) {
    for (const QString& p : amb.value(QLatin1String(nome)).split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(p)) return semBarraFinal(p);
    return padrao;
}

// Characters that make an Exec argument need quotes (Desktop Entry, "The Exec key").
bool reservadoEmExec(QChar c) {
    static const QString reservados = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    return reservados.contains(c);
}

} // namespace

TPastasXdg PastasXdgDoAmbiente() {
    const QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
    TPastasXdg p;
    p.Home = semBarraFinal(amb.value(QStringLiteral("HOME"), QDir::homePath()));
    p.DadosDoUsuario = variavelAbsoluta(amb, "XDG_DATA_HOME", p.Home + QStringLiteral("/.local/share"));
    p.ConfigDoUsuario = variavelAbsoluta(amb, "XDG_CONFIG_HOME", p.Home + QStringLiteral("/.config"));
    p.DadosDoSistema = primeiraAbsoluta(amb, "XDG_DATA_DIRS", QStringLiteral("/usr/local/share"));
    p.ConfigDoSistema = primeiraAbsoluta(amb, "XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
    p.AreaDeTrabalho = PastaDaAreaDeTrabalhoDeUserDirs(p.ConfigDoUsuario + QStringLiteral("/user-dirs.dirs"), p.Home);
    if (p.AreaDeTrabalho.isEmpty()) p.AreaDeTrabalho = p.Home + QStringLiteral("/Desktop");
    return p;
}

QString PastaDaAreaDeTrabalhoDeUserDirs(const QString& arquivoUserDirs, const QString& home) {
    QFile f(arquivoUserDirs);
    if (!f.open(QIODevice::ReadOnly)) return {};
    for (const QByteArray& bruta : f.readAll().split('\n')) {
        const QString linha = QString::fromUtf8(bruta).trimmed();
        if (!linha.startsWith(QLatin1String("XDG_DESKTOP_DIR="))) continue;
        QString v = linha.mid(16);
        if (v.size() < 2 || !v.startsWith(QLatin1Char('"')) || !v.endsWith(QLatin1Char('"'))) return {};
        v = v.mid(1, v.size() - 2);
        v.replace(QLatin1String("\\\""), QLatin1String("\""));
        if (v == QLatin1String("$HOME")) return home;
        if (v.startsWith(QLatin1String("$HOME/"))) return semBarraFinal(home + v.mid(5));
        return QDir::isAbsolutePath(v) ? semBarraFinal(v) : QString();
    }
    return {};
}

QString EscapaValorDeEntrada(const QString& texto) {
    QString r;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c == QLatin1Char('\\'))
            r += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            r += QLatin1String("\\n");
        else if (c == QLatin1Char('\t'))
            r += QLatin1String("\\t");
        else if (c == QLatin1Char('\r'))
            r += QLatin1String("\\r");
        else if (c == QLatin1Char(' ') && i == 0)
            r += QLatin1String("\\s");
        else
            r += c;
    }
    return r;
}

QString ValorDaChaveDaEntrada(const QByteArray& texto, const QString& chave) {
    bool noGrupo = false;
    for (const QByteArray& bruta : texto.split('\n')) {
        QString linha = QString::fromUtf8(bruta);
        if (linha.endsWith(QLatin1Char('\r'))) linha.chop(1);
        if (linha.trimmed().startsWith(QLatin1Char('['))) {
            noGrupo = linha.trimmed() == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype igual = linha.indexOf(QLatin1Char('='));
        if (!noGrupo || igual <= 0 || linha.left(igual).trimmed() != chave) continue;
        // Blanks around "=" are not part of the value; a blank the value begins with is written "\s".
        qsizetype inicio = igual + 1;
        while (inicio < linha.size() && (linha[inicio] == QLatin1Char(' ') || linha[inicio] == QLatin1Char('\t')))
            ++inicio;
        const QString escrito = linha.mid(inicio);
        QString valor;
        for (qsizetype i = 0; i < escrito.size(); ++i) {
            if (escrito[i] != QLatin1Char('\\') || i + 1 == escrito.size()) {
                valor += escrito[i];
                continue;
            }
            switch (escrito[++i].unicode()) {
            case 's': valor += QLatin1Char(' '); break;
            case 'n': valor += QLatin1Char('\n'); break;
            case 't': valor += QLatin1Char('\t'); break;
            case 'r': valor += QLatin1Char('\r'); break;
            default: valor += escrito[i]; break;
            }
        }
        return valor;
    }
    return {};
}

QString ArgumentoDeExec(const QString& argumento) {
    QString a;
    bool aspas = argumento.isEmpty();
    for (const QChar c : argumento) {
        if (reservadoEmExec(c)) aspas = true;
        // Inside quotes only these four keep a meaning and take a backslash.
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            a += QLatin1Char('\\');
        // A lone "%" would start a field code.
        if (c == QLatin1Char('%')) a += QLatin1Char('%');
        a += c;
    }
    if (aspas) a = QLatin1Char('"') + a + QLatin1Char('"');
    // Unquoted, none of the four can be present (each is reserved), so the escapes above only occur in quotes.
    return EscapaValorDeEntrada(a);
}

QByteArray TextoDaEntrada(const TEntradaDeAplicativo& e) {
    QString t = QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.0\n");
    t += QStringLiteral("Name=") + EscapaValorDeEntrada(e.Nome) + QLatin1Char('\n');
    if (!e.Comentario.isEmpty())
        t += QStringLiteral("Comment=") + EscapaValorDeEntrada(e.Comentario) + QLatin1Char('\n');
    t += QStringLiteral("TryExec=") + EscapaValorDeEntrada(e.Programa) + QLatin1Char('\n');
    t += QStringLiteral("Exec=");
    // GLib looks for the program named first in Exec before it turns "%%" back into "%", so a program whose
    // path holds a "%" would hide the whole entry. The shell, found in PATH, starts that path instead, given as
    // its "$0": not env, which takes any argument holding "=" for a variable to set and starts nothing.
    if (e.Programa.contains(QLatin1Char('%')))
        t += QStringLiteral("sh -c ") + ArgumentoDeExec(QStringLiteral("exec \"$0\" \"$@\"")) + QLatin1Char(' ');
    t += ArgumentoDeExec(e.Programa);
    if (!e.CodigoDeCampo.isEmpty()) t += QLatin1Char(' ') + e.CodigoDeCampo;
    t += QLatin1Char('\n');
    if (!e.Icone.isEmpty()) t += QStringLiteral("Icon=") + EscapaValorDeEntrada(e.Icone) + QLatin1Char('\n');
    if (!e.TipoMime.isEmpty()) t += QStringLiteral("MimeType=") + e.TipoMime + QStringLiteral(";\n");
    if (!e.Categorias.isEmpty()) t += QStringLiteral("Categories=") + e.Categorias + QLatin1Char('\n');
    t += QStringLiteral("Terminal=false\n");
    return t.toUtf8();
}

QByteArray DefineAplicativoPadrao(const QByteArray& textoAtual, const QString& chave, const QString& valor) {
    const QByteArray grupo = "[Default Applications]";
    const QByteArray linhaNova = (chave + QLatin1Char('=') + valor).toUtf8();
    QList<QByteArray> linhas = textoAtual.split('\n');
    if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
    qsizetype inicio = -1;
    for (qsizetype i = 0; i < linhas.size(); ++i)
        if (linhas[i].trimmed() == grupo) {
            inicio = i;
            break;
        }
    if (inicio < 0) {
        if (!linhas.isEmpty() && !linhas.last().trimmed().isEmpty()) linhas << QByteArray();
        linhas << grupo << linhaNova;
    } else {
        qsizetype fim = inicio + 1;
        while (fim < linhas.size() && !linhas[fim].trimmed().startsWith('[')) ++fim;
        bool trocada = false;
        for (qsizetype i = inicio + 1; i < fim; ++i) {
            const qsizetype igual = linhas[i].indexOf('=');
            if (igual > 0 && linhas[i].left(igual).trimmed() == chave.toUtf8()) {
                if (!trocada)
                    linhas[i] = linhaNova;
                else
                    linhas[i].clear();
                trocada = true;
            }
        }
        if (!trocada) {
            // After the group's last key, before the blank lines that end it.
            qsizetype pos = fim;
            while (pos > inicio + 1 && linhas[pos - 1].trimmed().isEmpty()) --pos;
            linhas.insert(pos, linhaNova);
        }
    }
    return linhas.join('\n') + '\n';
}

QByteArray PacoteMime(const QString& tipo, const QString& descricao, const QString& padrao) {
    const auto xml = [](QString s) { return s.toHtmlEscaped(); };
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                           "  <mime-type type=\"%1\">\n"
                           "    <comment>%2</comment>\n"
                           "    <glob pattern=\"%3\"/>\n"
                           "  </mime-type>\n"
                           "</mime-info>\n")
                .arg(xml(tipo), xml(descricao), xml(padrao)))
        .toUtf8();
}

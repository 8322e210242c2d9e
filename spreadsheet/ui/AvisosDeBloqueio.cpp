/*
 * Builds and shows the notices that tell the user an edit is refused or restricted because the
 * spreadsheet or the report is locked. Each public notice assembles one RTF document as a string:
 * the shared header, then escaped text mixed with ready-made bold, underlined or coloured groups,
 * then a closing brace. The result goes through one helper that fixes the icon, button and
 * picture, leaving title, text and width to the caller. Nothing here checks or changes the lock
 * itself.
 */
#include "spreadsheet/ui/AvisosDeBloqueio.h"

#include "base/ui/QvImagens.h"
#include "base/ui/RTFDialogs.h"

QString TextoRtf(const QString& Texto) {
    QString r;
    for (QChar c : Texto) {
        ushort u = c.unicode();
        if (u == '\\' || u == '{' || u == '}')
            r += u'\\', r += c;
        else if (u < 128)
            r += c;
        else if (u < 256)
            r += QStringLiteral("\\'%1").arg(u, 2, 16, QChar(u'0'));
        else
            r += QStringLiteral("\\u%1?").arg(static_cast<short>(u));
    }
    return r;
}

namespace {

// The outer brace opened here stays open, so every notice has to end its text with "}". The final
// space only ends the \fs22 control word and is not displayed.
const QString Cabecalho = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}"
                                         "{\\colortbl;\\red9\\green94\\blue158;}\\f0\\fs22 ");

// The braces confine the bold to this text; the argument is escaped here, so callers pass it raw.
QString negrito(const QString& t) { return "{\\b " + TextoRtf(t) + "}"; }

// The program's name in its colours: "Orvan" bold at 12 points, "Vivo" italic.
QString nomeDoPrograma() { return QStringLiteral("{\\b\\fs24\\cf1 Orvan} {\\i\\cf1 Vivo}"); }

QString fraseDeLiberacao() {
    return TextoRtf(QStringLiteral("Para liberar as modificações, use o botão com cadeado (no alto da tela, à "
                                   "esquerda) ou no menu principal selecione")) +
           negrito(QStringLiteral("  [ Arquivos]  [ Liberar alterações na planilha ] ")) + ".";
}

int aviso(const QString& Titulo, const QString& Texto, int Largura) {
    return MensagemFormatada(Titulo, Texto, Largura, tiInfo, {QStringLiteral("Ok, compreendido")}, 0, {mrOk},
                             &FImagens()->bmps(), {504}, false);
}

} // namespace

int MostraAlteracaoBloqueada(const QString& Artigo, const QString& Objeto) {
    QString t = Cabecalho + "\\par " + TextoRtf("As alterações " + Artigo + " ") + negrito(Objeto) +
                TextoRtf(QStringLiteral(" estão ")) + negrito(QStringLiteral("bloqueadas")) +
                TextoRtf(QStringLiteral(". É necessário liberar modificações da planilha do ")) + nomeDoPrograma() +
                TextoRtf(QStringLiteral(" para realizar esta ação.")) + "\\par " + fraseDeLiberacao() + "\\par}";
    return aviso("  Alteração " + Artigo + " " + Objeto + " bloqueada", t, 720);
}

int MostraBloqueadaParaAlteracoes(const QString& Prefixo, const QString& Objeto) {
    // Only the title gets the capital: "planilha" gives "Planilha" there, while the body keeps the
    // name as received.
    QString titulo = Objeto.isEmpty() ? Objeto : Objeto.left(1).toUpper() + Objeto.mid(1);
    QString t = Cabecalho + TextoRtf("Será mostrada a janela com " + Prefixo + " ") + negrito(Objeto) +
                TextoRtf(QStringLiteral(", mas as alterações estão ")) + negrito(QStringLiteral("bloqueadas")) +
                TextoRtf(QStringLiteral(". Para alterar, é necessário liberar modificações da planilha do ")) +
                nomeDoPrograma() + ".\\par " + fraseDeLiberacao() + "\\par}";
    return aviso("  " + titulo + " bloqueada para alterações", t, 680);
}

int MostraLaudoBloqueado() {
    QString t = Cabecalho + "\\par " + TextoRtf(QStringLiteral("O laudo está ")) + "{\\ul " +
                TextoRtf(QStringLiteral("protegido contra alterações")) + "}.\\par " +
                TextoRtf(QStringLiteral("Para permitir alterações no laudo, por favor remova a proteção contra "
                                        "alterações.")) +
                "\\par " +
                TextoRtf(QStringLiteral("Para remover a proteção contra alterações do laudo, clique com o botão "
                                        "direito do mouse sobre a aba do laudo ou no menu principal selecione")) +
                negrito(QStringLiteral("  [ Relatório]  [ Liberar alterações no laudo ] ")) + "\\par}";
    return aviso(QStringLiteral("  Alteração do laudo bloqueada"), t, 700);
}

#pragma once
// Text of the structure files (".TAB"): the quoting, number fields and keyword splitting that every block
// writer and reader shares, and the panel kinds by name. Lines are Windows-1252 text with CR LF ends; here they
// are QStrings, converted only where a file is read or written.
#include <QString>
#include <QStringList>
#include <array>
#include <stdexcept>

// A structure file that cannot be read as written (a number line whose value is no integer, a block cut short).
class EEstruturaInvalida : public std::runtime_error {
public:
    explicit EEstruturaInvalida(const QString& linha);
    QString Linha;
};

inline const QString AspaAbre = QString(QChar(0xAB));  // «
inline const QString AspaFecha = QString(QChar(0xBB)); // »
// Longest quoted text of a line, guillemets included.
constexpr int TamanhoMaximoDeTextoEntreAspas = 255;

// «text», with « and » inside replaced by the straight double quote and the whole cut to 255 characters.
QString TextoEntreAspasAngulares(const QString& texto);
// Right-aligned in `largura` characters. A number that fills the field or is wider than it gets one blank in
// front, so that it never runs into the text before it and the line always reads back.
QString NumeroAlinhado(long long valor, int largura = 5);
// "0" put in front until the text has `largura` characters (at most 30).
QString NumeroComZeros(long long valor, int largura);

// The keyword and the value of a line: the keyword is the first blank-free word after leading blanks; a value
// that starts with « runs up to the first » (excluded) or the line's end; any other value is the next word.
struct PalavraEValor {
    QString Chave;
    QString Valor;
};
PalavraEValor SeparaPalavraChave(const QString& linha, int limiteChave = 255, int limiteValor = 255);
QString ValorDaLinha(const QString& linha);
QString PalavraChaveDaLinha(const QString& linha);
// The four integers after the keyword; a missing one reads as 0. A word that is no integer throws
// EEstruturaInvalida, which ends the reading of the file.
std::array<int, 4> LeNumerosDaLinha(const QString& linha);
// After trimming: the part before the first blank and the trimmed rest; both empty without a blank.
std::pair<QString, QString> SeparaPrimeiraPalavra(const QString& texto);

bool TextoParaBooleano(const QString& texto);
QString BooleanoParaTexto(bool valor);

// Bevels of a comment panel: 0 none, 1 lowered, 2 raised, 3 space.
QString BiselParaTexto(int bisel);
int TextoParaBisel(const QString& texto);

// Panel kinds and their codes.
enum TipoDoPainel {
    tpInteiro = 1,
    tpReal = 2,
    tpTexto = 3,
    tpMemo = 4,
    tpData = 5,
    tpEquacao = 6,
    tpLista = 7,
    tpBotaoExclusivo = 8,
    tpComentario = 12,
    tpGrupoInteiro = 257,
    tpGrupoReal = 258,
    tpGrupoTexto = 259,
    tpGrupoData = 261,
    tpIndexado = 265,
    tpGrupoSelecao = 273,
};
QString NomeDoTipoDoPainel(int tipo);
// 0 for an unknown name.
int TipoDoPainelPeloNome(const QString& nome);

// One structure line: `nivel` blanks of indentation, the keyword, the separator of `brancos` blanks and the value.
QString LinhaDaEstrutura(int nivel, const QString& chave, int brancos = 0, const QString& valor = {});

// Lines of a Windows-1252 text with CR LF, LF or CR ends, and back with CR LF. A final line end gives no extra
// empty line. A quoted text that holds line breaks (a field title of two lines) stays on its one line, each break
// as LF.
QStringList LinhasDoTexto(const QByteArray& bytes);
QByteArray TextoDasLinhas(const QStringList& linhas);

#pragma once
// A record sheet written as text, one field a line, so that a database can be designed from a script instead
// of the field dialogs (the probe and the tests build sheets this way). Lines are UTF-8 and TAB-separated:
//
//     TIPO <TAB> TÍTULO [<TAB> COMENTÁRIO [<TAB> chave=valor ...]]
//
// TIPO is a panel kind as the structure file names it (TEXTO, INTEIRO, REAL, MEMO, DATA, EQUACAO, LISTA,
// BTN_EXCLUSIVO, CAMPO_COMENTARIO, GINTEIRO, GREAL, GTEXTO, GDATA, GSELECAO); a comment panel's TÍTULO is its
// text. Keys: tamanho, decimais, milhar (0/1), linhas, data, colunas, alinhamento, moldura (integers),
// itens=a,b (a group's items or a list's options), tabela (option table name), tipo=Q|D, equacao. A key that
// the kind does not use is refused, so that a misspelt script fails instead of building another sheet.
// In every field "\n", "\t" and "\\" stand for a line break, a TAB and a backslash. Empty lines are skipped.
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct TCampoDaLista {
    int Tipo = 0; // panel kind code
    QString Titulo;
    QString Comentario;
    QMap<QString, QString> Opcoes; // key -> value, escapes already resolved

    // The integer value of a key, or the default when absent.
    int Inteiro(const QString& chave, int padrao) const;
    // The items of "itens", in order; empty when absent.
    QStringList Itens() const;
};

// Resolves "\n", "\t" and "\\"; any other backslash stays as written.
QString DesfazEscapesDaLista(const QString& texto);

// One line; nullopt with the reason in erro.
std::optional<TCampoDaLista> LeLinhaDaListaDeCampos(const QString& linha, QString* erro);
// Every line of the text; false with "linha N: reason" in erro at the first bad line.
bool LeListaDeCampos(const QString& texto, std::vector<TCampoDaLista>& campos, QString* erro);
// The same from a UTF-8 file.
bool LeArquivoDeListaDeCampos(const QString& arquivo, std::vector<TCampoDaLista>& campos, QString* erro);

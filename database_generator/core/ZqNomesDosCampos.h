#pragma once
// The names of the fields on the design surface and the references to them in equations: unique titles, the
// names proposed for new fields, and the rewriting of equations when a title or a group's items change.
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

// Names longer than this are cut before they are compared.
constexpr int TamanhoMaximoDoNome = 40;
// The longest equation a panel keeps.
constexpr int TamanhoMaximoDaEquacao = 255;
// Closes a group-item reference whose item is gone.
inline const QString MarcaDeVariavelNaoIdentificada = QStringLiteral("???]");

// The name a new field of the kind starts from, before its number.
QString NomePropostoDoTipo(int tipo);
// Trimmed, the letters a to z without case, accented letters exact.
bool MesmoNome(const QString& a, const QString& b);
// titulos: the panels' titles; exceto: the index of the panel that is not compared (−1 none).
bool NomeUnico(const QString& nome, const QStringList& titulos, int exceto = -1);
// The kind's proposed name with the first number that no title takes.
QString ProximoNomeProposto(int tipo, const QStringList& titulos);

// Every "[antigo]" becomes "[novo]" (case-sensitive); the text is cut to the longest equation.
QString RenomeiaReferencias(const QString& equacao, const QString& antigo, const QString& novo);

struct TItemDoGrupo {
    QString Nome;
    QString NomeNoDBF;
};
using TItensDoGrupo = std::vector<TItemDoGrupo>;

bool ItensDiferentes(const TItensDoGrupo& a, const TItensDoGrupo& b);
// The index in the list of the item of the same name, else of the same table column; −1 when none.
int PosicaoDoItem(const TItemDoGrupo& item, const TItensDoGrupo& lista);
// The group's item references rewritten after its title or items changed; an item that is gone leaves its
// references closed by the unidentified-variable marker, and naoIdentificada tells so.
QString AtualizaReferenciasDoGrupo(const QString& equacao, const QString& tituloAntigo, const QString& tituloNovo,
                                   const TItensDoGrupo& antigos, const TItensDoGrupo& novos, bool& naoIdentificada);

// The references of an equation, each the text between its brackets, in the order the programs expand them and
// each once.
QStringList ReferenciasDaEquacao(const QString& equacao);
// The equation with every reference that names none of the variables closed by the unidentified-variable marker
// ("[Preço]" becomes "[Preço???]", one closed so already stays as it is); naoIdentificadas lists them, as typed.
// Variables are compared as the programs find them: exactly.
QString MarcaReferenciasNaoIdentificadas(const QString& equacao, const QStringList& variaveis,
                                         QStringList& naoIdentificadas);
// The equation with every reference to the field of that title, and to any item of it as a group, closed by the
// unidentified-variable marker (the field is being deleted); usava tells whether there was one.
QString MarcaReferenciasAoCampo(const QString& equacao, const QString& titulo, bool& usava);
// The path by which an equation field's value would depend on itself: the field's title, the equation fields it
// reaches through their references, and the title again ("A", "B", "A"); empty when there is none. equacoes:
// every equation field by title, the one being defined with its new title and equation.
QStringList CicloDaEquacao(const QString& titulo, const std::map<QString, QString>& equacoes);

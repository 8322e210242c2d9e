#pragma once
// Window routines the database programs share: a form held at one height, a document saved under a name the
// user chooses, and the choice of a value table in the value-table editor.
#include "spreadsheet/core/TControleTabelas.h"

#include <QString>

class EditorRico;
class TFArquivos;
class QWidget;
class TFTabelasParaVariaveis;

// Sets the form's client height and holds the form at its resulting height; nothing when it already has it.
void FixaAlturaDoFormulario(QWidget* form, int alturaDoCliente);

// Saves the document under a name the user chooses in a dialog of arquivos, with the extension the user gives.
bool GravaDocumentoComoEscolhido(TFArquivos& arquivos, const QString& nome, const QString& titulo,
                                 const QString& filtro, const QString& pasta, EditorRico* editor);

// Shows the editor on the page of the kind (1 qualitative, else dichotomic) with the named table selected, or
// added empty (and marked modified) when the store has none of that name. OK: the kind and the name of the
// table shown, and its options read from the store; anything else gives false and changes nothing.
bool EscolheTabela(TFTabelasParaVariaveis& editor, TControleTabelas& tabelas, QString& nome, int& tipo,
                   TListaDeTextos& opcoes);

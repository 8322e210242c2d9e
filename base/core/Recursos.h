#pragma once
// Rich texts kept as data resources of the program (under ":/rcdata/"), loaded into a document.
#include <QString>

class DocumentoRico;

// When the resource exists: empties the document and reads the resource into it as RTF. False when the
// resource is missing or is not readable RTF.
bool CarregaTextoDoRecurso(DocumentoRico& Editor, const QString& Nome);
// The same; Modo is the clearing mode of the editor, and our document has one way of clearing only.
bool CarregaTextoDoRecursoNoModo(DocumentoRico& Editor, int Modo, const QString& Nome);

#include "base/core/Recursos.h"

#include "platform/processos/Sistema.h"
#include "platform/richtext/DocumentoRico.h"
#include "platform/richtext/Rtf.h"

bool CarregaTextoDoRecurso(DocumentoRico& Editor, const QString& Nome) {
    return CarregaTextoDoRecursoNoModo(Editor, 0, Nome);
}

bool CarregaTextoDoRecursoNoModo(DocumentoRico& Editor, int Modo, const QString& Nome) {
    QByteArray dados;
    if (!CarregaRecurso(dados, Nome)) return false;
    Editor.limpa();
    return LeRtf(dados, Editor);
}

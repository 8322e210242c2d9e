// How the native file fills the sample grid and how the grid becomes the file's records.
#include "spreadsheet/core/TArquivoOrvan.h"

bool TArquivoOrvan::LeArquivo(const QString&, TGridOrvanDados*, int&, TListaDeLaudos*, QString&, TEditorDoArquivo*,
                              TEditorDoArquivo*, TEditorDoArquivo*, uint8_t*) {
    return false;
}

bool TArquivoOrvan::GravaArquivo(const QString&, TGridOrvanDados*, int, const TListaDeLaudos*, const QString&,
                                 TEditorDoArquivo*, TEditorDoArquivo*, TEditorDoArquivo*, const uint8_t*) {
    return false;
}

#include "spreadsheet/core/TArquivoOrvan2.h"

bool TArquivoOrvan2::LeArquivo(const QString&, TGridOrvanDados*, int&, TListaDeLaudos*, QString&, TEditorDoArquivo*,
                               TEditorDoArquivo*, TEditorDoArquivo*, uint8_t*) {
    return false;
}

#pragma once
// What both database programs keep for their whole run and the shared database layer reads: the fonts and
// margins new panels start with and the marks of check boxes in record reports. Each program's context holds
// one, made in its main and handed to the windows and routines that read it, so that a test makes its own.
#include "database_model/core/ZqFontesPadrao.h"

struct TContextoDosBancos {
    // The element fonts, in the order the generator stores them.
    TipoFonte FonteTitulo{QStringLiteral("Arial"), 10, 0, 0};                  // panel titles
    TipoFonte FonteSubtitulo{QStringLiteral("Arial"), 10, 0, 0};               // item labels of groups
    TipoFonte FonteCaixaSelecao{QStringLiteral("Arial"), 10, 0, 0};            // check boxes
    TipoFonte FonteBotaoOpcao{QStringLiteral("Arial"), 10, 0, 0};              // option buttons
    TipoFonte FonteEntrada{QStringLiteral("Arial"), 10, 0, 0};                 // data-entry edits
    TipoFonte FonteEquacao{QStringLiteral("Arial"), 10, fsBold | fsItalic, 0}; // the result edit of equations
    TipoFonte FonteComentario{QStringLiteral("Arial"), 10, fsItalic, 0};       // comment panels
    TMargens MargensPadrao = MargensIniciais;
    TMarcasDasCaixas Marcas;
};

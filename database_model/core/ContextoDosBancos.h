#pragma once
// What both database programs keep for their whole run and the shared database layer reads: the fonts and
// margins new panels start with, the screen's default panel fonts and the gap between panels, and the marks of
// check boxes in record reports. Each program's context holds one, made in its main and handed to the windows and
// routines that read it, so that a test makes its own.
#include "base/core/Fonte.h"
#include "database_model/core/ZqFontesPadrao.h"

#include <array>

// The six default panel fonts: title, item label, field, option, comment, equation.
enum TFonteDaTela {
    ftTituloPainel,
    ftSubtituloPainel,
    ftCampoPainel,
    ftOpcaoPainel,
    ftComentarioPainel,
    ftEquacaoPainel
};
using TFontesDaTela = std::array<TFonte, 6>;
// Start-up values: Arial 10, with Tahoma 11 for titles and Calibri for item labels and options where the
// screen has them (Arial alone without a GUI application).
TFontesDaTela FontesDaTelaIniciais();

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
    // Vertical gap in pixels between consecutive panels of a sheet.
    int EspacamentoEntrePaineis = 2;
    TFontesDaTela FontesDaTela = FontesDaTelaIniciais();
};

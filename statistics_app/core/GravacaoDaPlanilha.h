#pragma once
// The native writer called for the main window's sheet, apart from the search's headers, which name the search
// block's size too.
#include "spreadsheet/core/TLeituraGravacaoDados.h"

struct tEstadoDaJanelaDoOrvan;

// Writes the sheet as a native file, with the mode of Modalidade; false with Motivo (the reason in words, when one
// is known) on failure. Janela: the main window whose sheet it is (none: written as any other file).
bool GravaPlanilhaNativa(const QString& Nome, TGridOrvanDados& Grade, int LaudoAtivo, const TListaDeLaudos& Laudos,
                         const QString& Notas, TEditorDoArquivo* ResumoTecnico, TEditorDoArquivo* Rodape,
                         TEditorDoArquivo* Cabecalho, const QByteArray& BlocoDaPesquisa, const tAvaliando& Avaliando,
                         tObjModalidadeEstatistica* Modalidade, const tEstadoDaJanelaDoOrvan* Janela, QString& Motivo);

#pragma once
// The save hooks a test puts in the file dialogs' holder before a main window, to find them there after it.
#include "base/core/Troca.h"
#include "base/core/TrocaNoObjeto.h"
#include "spreadsheet/ui/QvDialogArquivos.h"

#include <QStringList>

// Replaces the four save hooks of the file dialogs' holder, until Guardas go, by hooks that note their names in
// Chamados ("grava", "arquivo atual", "cancelada", "exporta"): what a window finds there before it and should
// leave there after it.
inline void AnotaGanchosDosArquivos(TTrocas& Guardas, TFArquivos& Arquivos, QStringList& Chamados) {
    Guardas.Guarda(TrocaNoObjeto(Arquivos, Arquivos.GravaArquivo, [&Chamados](const QString&) {
        Chamados << "grava";
        return true;
    }));
    Guardas.Guarda(TrocaNoObjeto(Arquivos, Arquivos.DefineArquivoAtual,
                                 [&Chamados](const QString&) { Chamados << "arquivo atual"; }));
    Guardas.Guarda(TrocaNoObjeto(Arquivos, Arquivos.GravacaoCancelada, [&Chamados] {
        Chamados << "cancelada";
        return false;
    }));
    Guardas.Guarda(TrocaNoObjeto(Arquivos, Arquivos.ExportaAmostra, [&Chamados](const QString&) {
        Chamados << "exporta";
        return true;
    }));
}

/*
 * Wraps window and editor calls for the database programs; EscolheTabela passes its choice in and
 * out through nome, tipo and opcoes.
 */
#include "database_model/ui/ZqRotinasJanelas.h"

#include "base/core/Servicos.h"
#include "database_model/core/ZqRotinasBancos.h"
#include "spreadsheet/ui/QvDialogArquivos.h"
#include "spreadsheet/ui/QvPaginaDeTabelas.h"
#include "spreadsheet/ui/ZQ_EditorTabelas.h"


void FixaAlturaDoFormulario(QWidget* form, int alturaDoCliente) {
    if (!form || form->height() == alturaDoCliente) return;
    // A form held by an earlier call has equal minimum and maximum heights, which would block the
    // resize, so both limits are opened first.
    form->setMinimumHeight(0);
    form->setMaximumHeight(QWIDGETSIZE_MAX);
    form->resize(form->width(), alturaDoCliente);
    // Fixes the height actually reached, which can differ from the one asked for.
    form->setFixedHeight(form->height());
}

bool GravaDocumentoComoEscolhido(TFArquivos& arquivos, const QString& nome, const QString& titulo,
                                 const QString& filtro, const QString& pasta, EditorRico* editor) {
    return GravaDocumento(arquivos, nome, titulo, filtro, pasta, editor, QString());
}

bool EscolheTabela(TFTabelasParaVariaveis& editor, TControleTabelas& tabelas, QString& nome, int& tipo,
                   TListaDeTextos& opcoes) {
    const bool qualitativa = tipo == 1;
    editor.MostraPaginaDoTipo(qualitativa);
    editor.PaginaDoTipo(qualitativa)->EscolheOuAdicionaTabela(nome);
    if (Servicos().ExecutaModal(editor) != mrOk) return false;
    // The user may have changed pages, so the kind comes from the active page: opened with tipo 1
    // and confirmed on the other page, it returns 2.
    if (editor.PaginaAtiva() == editor.PaginaDoTipo(true)) {
        tipo = 1;
        nome = editor.PaginaDoTipo(true)->NomeMostrado();
        ListaOpcoesQualitativas(tabelas, nome, opcoes);
    } else {
        tipo = 2;
        nome = editor.PaginaDoTipo(false)->NomeMostrado();
        ListaOpcoesDicotomicas(tabelas, nome, opcoes);
    }
    return true;
}

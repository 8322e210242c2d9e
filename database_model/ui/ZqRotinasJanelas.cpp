#include "database_model/ui/ZqRotinasJanelas.h"

#include "base/core/Servicos.h"
#include "database_model/core/ZqRotinasBancos.h"
#include "spreadsheet/ui/QvDialogArquivos.h"
#include "spreadsheet/ui/QvPaginaDeTabelas.h"
#include "spreadsheet/ui/ZQ_EditorTabelas.h"

#include <QLabel>
#include <QTabWidget>
#include <QTreeWidget>

void FixaAlturaDoFormulario(QWidget* form, int alturaDoCliente) {
    if (!form || form->height() == alturaDoCliente) return;
    form->setMinimumHeight(0);
    form->setMaximumHeight(QWIDGETSIZE_MAX);
    form->resize(form->width(), alturaDoCliente);
    form->setFixedHeight(form->height());
}

bool GravaDocumentoComoEscolhido(const QString& nome, const QString& titulo, const QString& filtro,
                                 const QString& pasta, EditorRico* editor) {
    return GravaDocumento(nome, titulo, filtro, pasta, editor, QString());
}

void SelecionaTabela(QTreeWidget* arvore, const QString& nome) {
    if (!arvore) return;
    QTreeWidgetItemIterator i(arvore);
    for (; *i; ++i)
        if ((*i)->text(0) == nome) {
            arvore->setCurrentItem(*i);
            return;
        }
    arvore->setCurrentItem(nullptr);
}

bool EscolheTabela(TFTabelasParaVariaveis& editor, TControleTabelas& tabelas, QString& nome, int& tipo,
                   TListaDeTextos& opcoes) {
    const bool qualitativa = tipo == 1;
    editor.Controles().PageControlTabelas->setCurrentIndex(qualitativa ? 0 : 1);
    TQuadroDeTabelas* pagina = qualitativa ? editor.Controles().TabQualitativa : editor.Controles().TabDicotomica;
    QTreeWidget* arvore = qualitativa ? editor.Controles().LTQualitativas : editor.Controles().LTDicotomicas;
    const bool existe = !arvore->findItems(nome, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty();
    if (existe)
        SelecionaTabela(arvore, nome);
    else
        pagina->AdicionaTabela(nome);
    if (Servicos().ExecutaModal(editor) != mrOk) return false;
    if (editor.PaginaAtiva() == editor.Controles().TabQualitativa) {
        tipo = 1;
        nome = editor.Controles().TabQualitativa->Controles().PanelNome->text();
        ListaOpcoesQualitativas(tabelas, nome, opcoes);
    } else {
        tipo = 2;
        nome = editor.Controles().TabDicotomica->Controles().PanelNome->text();
        ListaOpcoesDicotomicas(tabelas, nome, opcoes);
    }
    return true;
}

// The rulers of the header, footer and summary editors: the report window's ruler over each editor, showing
// the editor's page with its margins shaded. Dragging a side margin's edge changes the left or right margin of
// every editor, the preview and the margin edits at once.
#include "platform/richtext/ui/EditorRico.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "report/ui/QVConfiguraRelatorioPagina.h"
#include "report/ui/QVConfiguraRelatorioResumo.h"
#include "report/ui/Qv_Laudo.h"

#include <QBoxLayout>

void TFormConfiguraRelatorio::CriaReguasDosEditores() {
    const auto cria = [this](EditorRico* Editor) -> TReguaPagina* {
        auto* caixa = Editor ? qobject_cast<QBoxLayout*>(Editor->parentWidget()->layout()) : nullptr;
        if (!caixa) return nullptr;
        auto* r = new TReguaPagina(Qt::Horizontal, Editor->parentWidget());
        r->DefinePagina(&Editor->documento()->pagina);
        connect(r, &TReguaPagina::AoMudarMargens, this, [this, Editor, r] {
            ajuste_->MargensDoEditorMudaram(Editor, r->Pagina()->margemEsquerda, r->Pagina()->margemDireita);
            // a margin moved on a ruler is a page change like one typed in the margin edits
            if (!CarregandoOpcoes) dados_.Alteracoes |= AlteracaoConfiguracao;
            AtualizaReguas();
        });
        caixa->insertWidget(caixa->indexOf(Editor), r);
        return r;
    };
    ReguaCabecalho = cria(papel_->Cabecalho());
    ReguaRodape = cria(papel_->Rodape());
    ReguaResumoTecnico = cria(editorDoResumo());
    AtualizaReguas();
}

void TFormConfiguraRelatorio::AtualizaReguas() {
    const std::pair<TReguaPagina*, EditorRico*> pares[] = {
        {ReguaCabecalho, papel_->Cabecalho()}, {ReguaRodape, papel_->Rodape()}, {ReguaResumoTecnico, editorDoResumo()}};
    for (auto [r, e] : pares) {
        if (!r || !e) continue;
        r->DefinePagina(&e->documento()->pagina);
        r->DefineZoom(e->zoom());
        r->update();
    }
}

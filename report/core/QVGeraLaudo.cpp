/*
 * Writes a statistical report into an editor's document item by item, and runs the items'
 * preparation step. Both routines walk the configuration's item list in order and share one
 * inclusion test, so they agree on which items belong to a mode. Writing goes from document setup
 * through a counting pass, which sizes the progress bar and finds the last included row, to the
 * writing pass and a closing trim. An item's failure is caught inside the loop, so the items after
 * it can still be written.
 */
#include "report/core/QVGeraLaudo.h"

#include "base/core/OpcoesRelatorio.h"
#include "base/core/Servicos.h"
#include "regression/core/QVSistema.h"
#include "report_items/core/ConfiguracaoRelatorio.h"
#include "report/core/ServicosRelatorio.h"
#include "report_items/core/Qv_ItensLaudo.h"

#include <QTextBlock>
#include <QTextDocument>

namespace {

constexpr TCor Vermelho = 255;

// Modos is a bit mask indexed by mode, and a mode above 7 is refused before the shift. With Modos
// 2, mode 1 gives (2 >> 1) & 1 = 1 and IncluirD decides, while mode 0 gives 0 and the item is out.
// A null item is never included.
bool incluido(const tItemLaudo* item, uint8_t modo) {
    if (!item || modo > 7 || !((item->Modos >> modo) & 1)) return false;
    return modo == ModalidadeInferencial ? item->IncluirI : modo == ModalidadeDescritiva ? item->IncluirD : false;
}

QString tituloPadrao(const tItemLaudo* item, uint8_t modo) {
    return modo == ModalidadeInferencial  ? item->TituloPadraoI
           : modo == ModalidadeDescritiva ? item->TituloPadraoD
                                          : QString();
}

bool temModelo(const tContextoDosItens& Contexto) {
    const TSistema* s = Contexto.Estado.Sistema();
    return s && s->Modelo.Coeficientes.Tamanho != 0 && s->Modelo.Coeficientes.Valores;
}

// Blank paragraphs and blanks at the end of the body go.
void aparaFinal(DocumentoRico& doc) {
    // Deleting the blanks of the last paragraph can leave it empty, so another pass must remove
    // it: a final paragraph of two spaces loses the spaces in one pass and itself in the next. The
    // loop ends with a pass that deletes no blank.
    for (;;) {
        doc.removeParagrafosVaziosNoFim();
        QTextDocument* d = doc.corpo();
        QTextCursor c(d);
        c.movePosition(QTextCursor::End);
        int removidos = 0;
        while (c.position() > 0) {
            const QChar ch = d->characterAt(c.position() - 1);
            if (ch != QLatin1Char(' ') && ch != QLatin1Char('\t')) break;
            c.deletePreviousChar();
            ++removidos;
        }
        if (removidos == 0) return;
    }
}

} // namespace

bool GeraLaudo(const tContextoDosItens& Contexto, TEditorLaudo* Editor, uint8_t Modo) {
    TServicos& sv = Servicos();
    if (!Editor) return false;
    // Both modes need the coefficients; the mode only chooses the message.
    if (!temModelo(Contexto)) {
        sv.MostraInformacao(
            Modo == ModalidadeInferencial
                ? QStringLiteral("Para que seja gerado um laudo, é necessário que um modelo válido esteja "
                                 "selecionado. \r\rPor favor, execute a pesquisa e selecione um modelo "
                                 "para que seja possível gerar o laudo. ")
                : QStringLiteral("Para gerar o relatório é necessário que os dados da planilha estejam "
                                 "processados. \r\rPor favor, processe os dados (botão com calculadora) "
                                 "para que seja possível gerar o laudo. "));
        return false;
    }
    const TConfiguracaoRelatorio& cfg = Contexto.Estado.ConfiguracaoRelatorio;
    const tOpcoesRelatorio& op = Contexto.Estado.OpcoesRelatorio;
    DocumentoRico& doc = *Editor->Documento();
    Editor->SomenteLeitura = false;
    AtivaMarcadores(Editor);
    bool tentou = false, ultimoBem = true;
    bool progresso = false;
    try {
        doc.limpa();
        cfg.CopiaCabecalhoERodapeParaDocumento(doc, true, true);
        cfg.AplicaPaginaAoDocumento(doc);
        Editor->Cursor() = QTextCursor(doc.corpo());
        doc.insereMarcador(MarcadorDoLaudo, 0, 0);
        Editor->VaiParaMarcador(MarcadorDoLaudo);

        const std::vector<tItemLaudo*>& itens = cfg.Itens;
        int n = 0, ultimaLinha = -1;
        for (int r = 0; r < int(itens.size()); ++r)
            if (incluido(itens[size_t(r)], Modo)) {
                ++n;
                ultimaLinha = r;
            }
        // numero starts at 1 and grows with each item begun, so three items bring the bar to 4,
        // hence n + 1.
        sv.IniciaProgresso(QStringLiteral("Gerando laudo..."), n + 1, true);
        progresso = true;
        int numero = 1;
        bool primeiro = true, mostraErros = true;
        for (int r = 0; r < int(itens.size()); ++r) {
            tItemLaudo* item = itens[size_t(r)];
            if (incluido(item, Modo)) {
                tentou = true;
                // The item's numbers take the text's exponent marks until its writing is finished.
                TTroca<tMarcasDeExpoente> marcas;
                try {
                    sv.InformaProgresso(QStringLiteral("Escrevendo item ") + tituloPadrao(item, Modo));
                    // primeiro is cleared before the writing starts, so the item after a failed
                    // first one still gets its page break.
                    item->QuebraPaginaAntes = primeiro ? false : op.NovoItemNovaPagina;
                    primeiro = false;
                    marcas = item->IniciaEscrita(Editor, Modo);
                    // The number is taken once IniciaEscrita has succeeded: if the first item
                    // fails there, the next one is still number 1; if it fails later, the next is
                    // number 2.
                    item->NumeroDoItem = numero++;
                    item->CalculaLayout();
                    item->EscreveConteudo(2);
                    ultimoBem = true;
                } catch (...) {
                    ultimoBem = false;
                    if (mostraErros) {
                        // The progress window is hidden while the question is open. An answer
                        // other than the two that go on marks the progress as interrupted, and the
                        // check after the item's closing step ends the loop.
                        sv.MostraProgresso(false);
                        const int resposta = PerguntaFalhaDoItem(tituloPadrao(item, Modo), Modo);
                        if (resposta == rgProsseguirSemMostrar)
                            mostraErros = false;
                        else if (resposta != rgProsseguir)
                            sv.DefineProgressoInterrompido(true);
                        sv.MostraProgresso(true);
                    }
                }
                try {
                    // Runs after a failed writing too, and its success does not turn ultimoBem
                    // back to true. The last included row gets no blank lines after it, nor does
                    // any item when new items start on new pages.
                    item->FinalizaEscrita(r != ultimaLinha && !op.NovoItemNovaPagina ? op.NumLinhasEntreItens : 0);
                } catch (...) {
                    ultimoBem = false;
                    // The item's bookmarks stay; the next item starts after them, inside the report.
                    Editor->SaiDoMarcador(item->Codigo);
                }
            }
            sv.AtualizaProgresso(numero);
            if (sv.ProgressoInterrompido()) {
                Editor->DefineCorTexto(Vermelho);
                Editor->DefineAlinhamento(1);
                Editor->Escreve(QStringLiteral("\r\r******* interrompido pelo usuário *******\r"));
                Editor->DefineAlinhamento(0);
                Editor->Escreve(QStringLiteral("\r"));
                break;
            }
        }
    } catch (...) {
        // Whatever failed around the items (the document itself), the closing steps still run.
        ultimoBem = false;
        // Makes the result false even when the failure came before an item was tried.
        tentou = true;
    }
    aparaFinal(doc);
    Editor->Cursor() = QTextCursor(doc.corpo());
    Editor->Cursor().setPosition(0);
    DesativaMarcadores(Editor);
    // Undo cannot take the generated report apart.
    doc.corpo()->clearUndoRedoStacks();
    if (progresso) sv.FinalizaProgresso();
    // Only the last item tried counts: a failure followed by a success gives true, and so does a
    // report with no included item.
    return !tentou || ultimoBem;
}

void PreparaItensDoRelatorio(const TConfiguracaoRelatorio& Configuracao, uint8_t Modo) {
    TServicos& sv = Servicos();
    const std::vector<tItemLaudo*>& itens = Configuracao.Itens;
    sv.IniciaProgresso(QStringLiteral("Preparando itens de relatório..."), qint64(itens.size()), false);
    try {
        // The bar counts excluded rows as well, so it reaches itens.size(). Unlike in GeraLaudo,
        // the first error ends the loop and the remaining items stay unprepared.
        for (int r = 0; r < int(itens.size()); ++r) {
            if (incluido(itens[size_t(r)], Modo)) itens[size_t(r)]->MontaListaGraficos();
            sv.AtualizaProgresso(r + 1);
        }
    } catch (...) {
        sv.FinalizaProgresso();
        throw;
    }
    sv.FinalizaProgresso();
}

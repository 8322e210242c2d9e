#include "report/ui/ListaDeItensDoRelatorio.h"

#include "base/core/QvBase.h"
#include "base/core/Servicos.h"
#include "base/core/Troca.h"
#include "base/ui/RTFDialogs.h"
#include "platform/richtext/ui/EditorRico.h"
#include "report/ui/QVConfiguraItemRelatorio.h"
#include "regression/core/QVSistema.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "report_items/core/EditorLaudo.h"
#include "report_items/core/ItemFormacaoValor.h"
#include "report_items/core/ItemModeloRegressao.h"
#include "report_items/core/ItemTabela.h"
#include "report_items/core/OrigemDasFiguras.h"
#include "report_items/core/Qv_ItensLaudo.h"
#include "spreadsheet/ui/AvisosDeBloqueio.h"
#include "report/core/FormConfiguraRelatorioDados.h"
#include "report/ui/QVConfiguraRelatorioItens.h"

#include <QCheckBox>
#include <QScopeGuard>
#include <QTextDocument>
#include <utility>

namespace {

uint8_t modoAtual(const tContextoDosItens* Itens) {
    return Itens && Itens->ModoAtual() == ModalidadeDescritiva ? ModalidadeDescritiva : ModalidadeInferencial;
}

bool incluidoNoModo(const tItemLaudo* Item, uint8_t Modo) {
    if (!Item || !((Item->Modos >> Modo) & 1)) return false;
    return Modo == ModalidadeInferencial ? Item->IncluirI : Item->IncluirD;
}

} // namespace

// The editor through which items rewrite the current report while one configuration lasts; the items keep no
// pointer to it afterwards.
struct TListaDeItensDoRelatorio::EscritaNoLaudo {
    explicit EscritaNoLaudo(DocumentoRico* Documento) : editor(Documento) {}
    ~EscritaNoLaudo() {
        for (tItemLaudo* i : usados)
            if (i->Editor == &editor) i->Editor = nullptr;
    }
    tItemLaudo* usa(tItemLaudo* Item) {
        Item->Editor = &editor;
        usados.push_back(Item);
        return Item;
    }
    TEditorLaudo editor;
    std::vector<tItemLaudo*> usados;
};

TListaDeItensDoRelatorio::TListaDeItensDoRelatorio(IFormDaListaDeItens& Form, tPaginaItens& Pagina,
                                                   TFormConfiguraRelatorioDados& Dados, tEstadoDoRelatorio& Estado,
                                                   tContextoDosItens* Itens)
    : form_(Form), pagina_(Pagina), dados_(Dados), estado_(Estado), itens_(Itens) {}

tItemLaudo* TListaDeItensDoRelatorio::LocalizaItem(int Tipo) const { return dados_.LocalizaItem(Tipo); }

void TListaDeItensDoRelatorio::MontaGridItens(uint8_t Modo, bool Grava, bool Recarrega) {
    dados_.MontaGridItens(Modo, Grava, Recarrega);
    pagina_.MostraModalidade(dados_.Modalidade.Modalidade);
    pagina_.AtualizaGrade();
}

void TListaDeItensDoRelatorio::SincronizaInclusaoDosItens(std::vector<tLinhaListaDeItens>& Lista) {
    dados_.SincronizaInclusaoDosItens(Lista);
    pagina_.AtualizaGrade();
}

void TListaDeItensDoRelatorio::AtualizaTituloDoItem(const tItemLaudo* Item) {
    dados_.AtualizaTituloDoItem(Item);
    pagina_.AtualizaGrade();
}

void TListaDeItensDoRelatorio::DescartaAlteracoesDaGrade() {
    if (!dados_.GradeAlterada) return;
    dados_.MontaGridItens(dados_.Modalidade.Modalidade, false, true);
    pagina_.AtualizaGrade();
}

// A report kept while the sheet is in view is configured for later: it is not rewritten now.
void TListaDeItensDoRelatorio::ConfiguraItemDaLinha(tItemLaudo* Item) {
    const bool foraDeVista =
        form_.JanelaPrincipal().DocumentoDoLaudoAtual() && form_.JanelaPrincipal().PlanilhaEmVista();
    ConfiguraItem(Item, foraDeVista);
}

int TListaDeItensDoRelatorio::ConfiguraItem(tItemLaudo* Item, bool RelatorioNaoVisivel) {
    DocumentoRico* documento = form_.JanelaPrincipal().DocumentoDoLaudoAtual();
    if (!RelatorioNaoVisivel) {
        if (!estado_.RelatorioEditavel) {
            MostraAlteracaoBloqueada(QStringLiteral("no"), QStringLiteral("laudo"));
            return mrCancel;
        }
        if (documento && form_.JanelaPrincipal().LaudoAtualBloqueado()) {
            MostraLaudoBloqueado();
            return mrCancel;
        }
    }
    if (!Item) return mrCancel;
    std::vector<tItemLaudo*> lista;
    for (const auto& i : dados_.ListaDeItens()) lista.push_back(i.get());
    const uint8_t modo = modoAtual(itens_);
    const int r = form_.AbreDialogoDoItem(Item, modo, lista, RelatorioNaoVisivel);
    if (r == mrCancel || RelatorioNaoVisivel) return r;
    AtualizaTituloDoItem(Item);
    if (!documento || (form_.JanelaPrincipal().PlanilhaEmVista())) return r;

    EscritaNoLaudo escrita(documento);
    const auto escrevendo = Troca(escritaAtual_, &escrita);
    escrita.usa(Item);
    dados_.GradeAlterada = true;
    EditorRico* tela = form_.JanelaPrincipal().EditorDoLaudoAtual();
    // Only the fit the report was written with gives its items their figures again: with none in memory, or
    // another, an item that shows figures of the model keeps the report's and takes only its new title.
    const bool figurasAtuais =
        !itens_ || MesmasFiguras(form_.JanelaPrincipal().OrigemDoLaudoAtual(), OrigemDasFiguras(*itens_));
    bool mantidas = false;
    const int revisao = documento->corpo()->revision();
    // Bookmark codes shown and the screen held still while the blocks change; undone whatever fails.
    auto reescreve = [&](const std::function<void()>& Passos) {
        AtivaMarcadores(&escrita.editor);
        if (tela) tela->setUpdatesEnabled(false);
        const auto volta = qScopeGuard([&] {
            DesativaMarcadores(&escrita.editor);
            if (tela) tela->setUpdatesEnabled(true);
        });
        try {
            Passos();
        } catch (...) {
        }
    };
    if (r >= ResultadoAplicadoAoItem && r <= UltimoResultadoAoItem) {
        reescreve([&] {
            ReescreveTitulosCitados(Item);
            // The associated items (model and value formation) are figures of the model.
            if (figurasAtuais) ReescreveItensAssociados(Item);
            // An item the report does not hold has no place to be rewritten in: writing it would put it at the
            // cursor, into another item's text.
            if (!documento->existeMarcador(Item->Codigo)) return;
            if (figurasAtuais || !Item->UsaFigurasDoModelo()) {
                Item->Escreve();
            } else {
                mantidas = true;
                Item->ReescreveTitulo();
            }
        });
    } else if (r >= ResultadoAplicadoAFamilia && r <= UltimoResultadoAFamilia) {
        reescreve([&] {
            reescreveItensAfetados(Item, figurasAtuais, &mantidas);
            if (figurasAtuais) ReescreveItensAssociados(Item);
        });
    } else if (r == ResultadoAplicadoATodos) {
        if (figurasAtuais)
            form_.JanelaPrincipal().ReescreveRelatorio();
        else
            reescreve([&] { mantidas = reescreveSemFigurasDoModelo(Item); });
    } else {
        if (tela) {
            const QTextCursor c = documento->selecionaMarcador(Item->Codigo);
            if (!c.isNull()) {
                QTextCursor cursor = tela->textCursor();
                cursor.setPosition(c.selectionStart());
                tela->setTextCursor(cursor);
            }
        }
        form_.JanelaPrincipal().RegistraAlteracao(AlteracaoConfiguracao);
        return r;
    }
    // An undo must not bring back a mixture of old and new item blocks.
    documento->corpo()->clearUndoRedoStacks();
    // What the report now shows is the project's, to be saved with it as renaming or moving an item is.
    if (documento->corpo()->revision() != revisao) form_.JanelaPrincipal().RegistraAlteracao(AlteracaoConfiguracao);
    if (mantidas) avisaFigurasMantidas();
    return r;
}

bool TListaDeItensDoRelatorio::reescreveSemFigurasDoModelo(tItemLaudo* Item) {
    QStringList presentes;
    ListaMarcadoresDeItens(*Item->Editor->Documento(), presentes);
    bool mantidas = false;
    for (const auto& i : dados_.ListaDeItens()) {
        tItemLaudo* outro = i.get();
        if (!presentes.contains(outro->Codigo)) continue;
        escreveComOEditorDe(outro, Item);
        if (!outro->UsaFigurasDoModelo()) {
            outro->Escreve();
        } else {
            mantidas = true;
            outro->ReescreveTitulo();
        }
    }
    return mantidas;
}

void TListaDeItensDoRelatorio::avisaFigurasMantidas() {
    const bool descritiva = modoAtual(itens_) == ModalidadeDescritiva;
    const TSistema* s = itens_ ? itens_->Estado.Sistema() : nullptr;
    const bool semModelo = !s || s->Modelo.Coeficientes.Tamanho == 0 || !s->Modelo.Coeficientes.Valores;
    const QString valores = descritiva ? QStringLiteral("da planilha") : QStringLiteral("do modelo");
    QString porque, depois;
    if (semModelo && descritiva) {
        porque = QStringLiteral("os dados da planilha não estão processados, e eles perderiam os valores que o laudo "
                                "mostra.");
        depois = QStringLiteral("As novas características serão usadas quando o laudo for reescrito, depois de "
                                "processar os dados (botão com calculadora).");
    } else if (semModelo) {
        porque = QStringLiteral("não há um modelo selecionado, e eles perderiam os valores que o laudo mostra.");
        depois = QStringLiteral("As novas características serão usadas quando o laudo for reescrito, depois de "
                                "executar a pesquisa e selecionar um modelo.");
    } else if (descritiva) {
        porque = QStringLiteral("o laudo foi elaborado com outros dados da planilha, e eles passariam a mostrar "
                                "valores que não são os do laudo.");
        depois = QStringLiteral("Para reescrevê-lo com as novas características, processe os dados e reescreva o "
                                "laudo.");
    } else {
        porque = QStringLiteral("o laudo foi elaborado com outro modelo ou com outros dados da planilha, e eles "
                                "passariam a mostrar valores que não são os do laudo.");
        depois = QStringLiteral("Para reescrevê-lo com as novas características, selecione novamente o modelo com "
                                "que ele foi elaborado e reescreva o laudo.");
    }
    MensagemDlg(QStringLiteral("As novas características foram guardadas, mas os itens do laudo que mostram valores ") +
                    valores + QStringLiteral(" não foram reescritos: ") + porque +
                    QStringLiteral("\r\n\r\nO laudo mantém seus valores; apenas os títulos foram atualizados. ") +
                    depois,
                mtInformation, mbOK, 0);
}

void TListaDeItensDoRelatorio::escreveComOEditorDe(tItemLaudo* Outro, const tItemLaudo* Item) {
    if (escritaAtual_)
        escritaAtual_->usa(Outro);
    else
        Outro->Editor = Item->Editor;
}

bool TListaDeItensDoRelatorio::ReescreveTitulosCitados(tItemLaudo* Item) {
    if (!Item || !Item->Editor) return true;
    QStringList presentes;
    ListaMarcadoresDeItens(*Item->Editor->Documento(), presentes);
    if (presentes.isEmpty() || !presentes.contains(Item->Codigo)) return true;
    form_.JanelaPrincipal().IniciaProgressoNaBarraDeStatus();
    form_.JanelaPrincipal().MostraProgressoNaBarraDeStatus(0);
    const auto fim = qScopeGuard([this] { form_.JanelaPrincipal().TerminaProgressoNaBarraDeStatus(); });
    const auto& itens = dados_.ListaDeItens();
    const int n = int(itens.size());
    try {
        for (int i = 0; i < n; ++i) {
            tItemLaudo* outro = itens[size_t(i)].get();
            if (outro->Codigo != Item->Codigo && presentes.contains(outro->Codigo)) {
                escreveComOEditorDe(outro, Item);
                outro->ReescreveTitulo();
            }
            form_.JanelaPrincipal().MostraProgressoNaBarraDeStatus(double(i + 1) / n);
        }
    } catch (...) {
        return false;
    }
    return true;
}

bool TListaDeItensDoRelatorio::reescreveItensAfetados(tItemLaudo* Item, bool FigurasAtuais, bool* Mantidas) {
    if (!Item || !Item->Editor) return true;
    QString familia;
    if (Item->Categoria == CategoriaGrafico || Item->Categoria == CategoriaMultiGrafico)
        familia = QStringLiteral("de gráficos.");
    else if (dynamic_cast<const tItemTabela*>(Item))
        familia = QStringLiteral("de tabela.");
    else
        familia = QStringLiteral("de textos.");
    // Without a title option shared by all, the other items' blocks did not change.
    if (!form_.TituloIgualATodos()) return true;
    QStringList presentes;
    ListaMarcadoresDeItens(*Item->Editor->Documento(), presentes);
    form_.JanelaPrincipal().BloqueiaInterface();
    const auto& itens = dados_.ListaDeItens();
    Servicos().IniciaProgresso(QStringLiteral("Atualizando itens ") + familia, qint64(itens.size()), false);
    const auto fim = qScopeGuard([this] {
        Servicos().FinalizaProgresso();
        form_.JanelaPrincipal().LiberaInterface();
        form_.JanelaPrincipal().LimpaAvisoDaBarraDeStatus();
    });
    try {
        for (int i = 0; i < int(itens.size()); ++i) {
            Servicos().AtualizaProgresso(i);
            tItemLaudo* outro = itens[size_t(i)].get();
            if (!presentes.contains(outro->Codigo)) continue;
            escreveComOEditorDe(outro, Item);
            const bool compativel = CategoriasCompativeis(outro->Categoria, Item->Categoria);
            if (compativel && (FigurasAtuais || !outro->UsaFigurasDoModelo())) {
                Servicos().InformaProgresso(QStringLiteral("Modificando características do item ") +
                                            outro->TituloPadrao());
                outro->Escreve();
            } else {
                // An item whose figures the report keeps takes its new title alone.
                if (compativel && Mantidas) *Mantidas = true;
                outro->ReescreveTitulo();
            }
        }
    } catch (...) {
        return false;
    }
    return true;
}

void TListaDeItensDoRelatorio::ReescreveItensAssociados(tItemLaudo* Item) {
    tItemLaudo* associado = nullptr;
    if (auto* m = dynamic_cast<TIL_Modelo*>(Item))
        associado = m->ItemAssociado;
    else if (auto* f = dynamic_cast<TIL_FormacaoValores*>(Item))
        associado = f->ItemAssociado;
    if (!associado || !Item->Editor) return;
    if (!incluidoNoModo(associado, modoAtual(itens_))) return;
    if (!Item->Editor->Documento()->existeMarcador(associado->Codigo)) return;
    escreveComOEditorDe(associado, Item);
    associado->Escreve();
}

// The item dialog's commands that close it: apply to this item, to its family, to every item, and Cancel; the
// write-back of the working copy and the title options it spreads to the other items.
#include "base/core/QvBase.h"
#include "base/core/RegistroFonte.h"
#include "base/core/Servicos.h"
#include "base/ui/BarraDeStatus.h"
#include "base/ui/QvImagens.h"
#include "base/ui/RTFDialogs.h"
#include "platform/richtext/Rtf.h"
#include "report/ui/QVConfiguraItemRelatorio.h"
#include "report/ui/QVConfiguraItemRelatorioFormacao.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "report_items/core/ItemFormacaoValor.h"
#include "report_items/core/ItemGrafico.h"
#include "report_items/core/ItemTabela.h"
#include "report_items/core/ItensMultiGraficos.h"
#include "report_items/core/Qv_ItensLaudo.h"
#include "spreadsheet/core/Avaliando.h"
#include "spreadsheet/ui/QvAguarde.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QScopeGuard>

namespace {

enum Familia {
    SemFamilia,
    FamiliaTexto,
    FamiliaTabela,
    FamiliaGrafico
};

Familia familiaDe(const tItemLaudo* Item) {
    if (!Item) return SemFamilia;
    if (Item->Categoria == CategoriaGrafico || Item->Categoria == CategoriaMultiGrafico) return FamiliaGrafico;
    if (dynamic_cast<const tItemTabela*>(Item)) return FamiliaTabela;
    if (dynamic_cast<const tItemTexto*>(Item)) return FamiliaTexto;
    return SemFamilia;
}

bool disponivelNoModo(const tItemLaudo* Item, uint8_t Modo) { return Item && Modo < 8 && ((Item->Modos >> Modo) & 1); }

uint8_t modoAtual(const tContextoDosItens* Contexto) {
    return Contexto && Contexto->ModoAtual() == ModalidadeDescritiva ? ModalidadeDescritiva : ModalidadeInferencial;
}

QString secaoDoItem(const tItemLaudo* Item) {
    return Item->Codigo + (modoAtual(&Item->Contexto) == ModalidadeDescritiva ? QLatin1Char('D') : QLatin1Char('I'));
}

QString rtf(const QString& Texto) { return QString::fromLatin1(EscapaTextoRtf(Texto)); }

// A chart's title font, with its alignment, as an item's subtitle; the record keeps its own kind byte.
void subtituloDaFonte(tItemLaudo& Item, const tRegistroFonte& Fonte) {
    const uint8_t tipo = Item.FormatoSubtitulo.Tipo;
    Item.FormatoSubtitulo = Fonte;
    Item.FormatoSubtitulo.Tipo = tipo;
}

// A multi-chart item under configuration goes back with its whole chart list (the charts shown, hidden, picked
// and each one's own settings), as applying to the item alone does; the formats copied next give the charts
// their look.
void devolveListaDeGraficos(tItemLaudo* Copia, tItemLaudo* Original) {
    auto* m = dynamic_cast<tItemMultiGraficos*>(Copia);
    auto* o = dynamic_cast<tItemMultiGraficos*>(Original);
    if (!m || !o) return;
    tItemMultiGraficos::CopiaListaGraficos(*m, *o);
    m->SelecionaGrafico(m->GraficoAtual);
}

// The dialog's chart controls edit the chart in view, never the multi-chart item's own format: before any apply the
// own format takes that chart's look, so the settings file keeps what the user saw, the charts built for the next
// model start with it, and the other items receive it. False when no chart is in view.
bool aparenciaDoGraficoEmVista(tItemLaudo* Copia) {
    auto* multi = dynamic_cast<tItemMultiGraficos*>(Copia);
    if (!multi || multi->GraficoAtual < 0 || multi->GraficoAtual >= int(multi->Graficos.size())) return false;
    tItemGrafico::CopiaAparenciaGrafico(multi->Graficos[size_t(multi->GraficoAtual)], multi->FormatoGrafico);
    return true;
}

// Formats of the item under configuration into another item of the report: its titles stay its own; a
// multi-chart item also gives every chart of its list the chart format and the subtitle font, when the source is
// a chart.
void copiaParaOutroItem(tItemLaudo& Item, const tItemLaudo& Copia) {
    const QString padrao = Item.TituloPadrao(), titulo = Item.Titulo();
    Item.CopiaFormatos(Copia, true);
    if (auto* multi = dynamic_cast<tItemMultiGraficos*>(&Item); multi && dynamic_cast<const tItemGrafico*>(&Copia))
        tItemMultiGraficos::CopiaFormatoDeGrafico(Copia, *multi, true);
    Item.DefineTituloPadrao(padrao);
    Item.DefineTitulo(titulo);
    Item.GravaConfiguracoes();
}

} // namespace

// ---------------------------------------------------------------- families and counts

void TFConfiguraItemRelatorio::NomeDaFamilia(const tItemLaudo* Item, QString& Texto) {
    switch (familiaDe(Item)) {
    case FamiliaTexto: Texto = QStringLiteral("texto"); break;
    case FamiliaTabela: Texto = QStringLiteral("tabela"); break;
    case FamiliaGrafico: Texto = QStringLiteral("gráfico"); break;
    default: Texto.clear();
    }
}

int TFConfiguraItemRelatorio::ContaItensDoModo(const tItemLaudo* Item) const {
    const uint8_t m = Item ? Item->Modo : modoAtual(ContextoDosItens());
    int n = 0;
    for (const tItemLaudo* i : ListaItens)
        if (disponivelNoModo(i, m)) ++n;
    return n;
}

int TFConfiguraItemRelatorio::ContaItensDaFamilia(const tItemLaudo* Item) const {
    const Familia f = familiaDe(Item);
    if (f == SemFamilia) return 0;
    int n = 0;
    for (const tItemLaudo* i : ListaItens)
        if (disponivelNoModo(i, Item->Modo) && familiaDe(i) == f) ++n;
    return n;
}

// ---------------------------------------------------------------- write-back

void TFConfiguraItemRelatorio::AplicaNoItemOriginal(bool AplicaSomenteAparencia) {
    if (!ItemOriginal || !ItemCopia) return;
    // The copy of the formats takes the title of the item's own mode: it is the mode configured.
    ItemOriginal->Modo = ItemCopia->Modo;
    ItemOriginal->CopiaFormatos(*ItemCopia, AplicaSomenteAparencia);
    ItemOriginal->GravaConfiguracoes();
    for (int i = 0; i < int(ListaItens.size()); ++i) PropagaOpcoesDeTitulo(i);
}

void TFConfiguraItemRelatorio::PropagaOpcoesDeTitulo(int Indice) {
    if (!ItemCopia || Indice < 0 || Indice >= int(ListaItens.size())) return;
    tItemLaudo* item = ListaItens[size_t(Indice)];
    if (!item) return;
    TFormConfiguraRelatorio* f = FormRelatorio();
    if (f->NumeracaoIgualATodos()) item->TituloNumerado = ItemCopia->TituloNumerado;
    if (f->AlinhamentoIgualATodos()) item->FormatoTitulo.Opcao = ItemCopia->FormatoTitulo.Opcao;
    if (f->AtributosIgualATodos()) {
        // The font record and the alignment; the record's kind stays the item's own.
        const uint8_t tipo = item->FormatoTitulo.Tipo;
        item->FormatoTitulo = ItemCopia->FormatoTitulo;
        item->FormatoTitulo.Tipo = tipo;
    }
}

void TFConfiguraItemRelatorio::GravaOpcoesDeTituloNosItens(tItemLaudo* Item, bool Numeracao, bool Atributos,
                                                           bool Alinhamento) {
    if (!Item) return;
    TCustomIniFile* ini = IniRelatorio;
    for (tItemLaudo* i : ListaItens) {
        if (!i) continue;
        const QString s = secaoDoItem(i);
        if (Numeracao) {
            i->TituloNumerado = Item->TituloNumerado;
            if (ini) ini->WriteBool(s, QStringLiteral("XTNN"), i->TituloNumerado);
        }
        if (Alinhamento) {
            i->FormatoTitulo.Opcao = Item->FormatoTitulo.Opcao;
            if (ini) ini->WriteInteger(s, QStringLiteral("XTAL"), AlinhamentoTextoParaIni(i->FormatoTitulo.Opcao));
        }
        if (Atributos) {
            const uint8_t tipo = i->FormatoTitulo.Tipo;
            i->FormatoTitulo = Item->FormatoTitulo;
            i->FormatoTitulo.Tipo = tipo;
            if (ini) {
                ini->WriteString(s, QStringLiteral("XTFN"), NomeDoRegistro(i->FormatoTitulo));
                ini->WriteInteger(s, QStringLiteral("XTPC"), int(i->FormatoTitulo.Cor));
                ini->WriteInteger(s, QStringLiteral("XTTZ"), i->FormatoTitulo.Tamanho);
                ini->WriteInteger(s, QStringLiteral("XTTS"),
                                  EstiloFonteParaInteiro(EstiloRegistroParaFonte(i->FormatoTitulo.Estilo)));
                ini->WriteInteger(s, QStringLiteral("XTPBC"), int(i->FormatoTitulo.CorDeFundo));
            }
        }
    }
}

void TFConfiguraItemRelatorio::AplicaAosDaMesmaFamilia() {
    const QString aviso = StatusBar->TextoDoPainel(0);
    const auto volta = qScopeGuard([this, aviso] {
        ProgressoAplicacao.reset();
        StatusBar->DefineTextoDoPainel(0, aviso);
    });
    tPaginaFormacao::SincronizaFormatoDaEquacao(ItemCopia.get(), ItemOriginal);
    ItemOriginal->Modo = ItemCopia->Modo;
    devolveListaDeGraficos(ItemCopia.get(), ItemOriginal);
    // Only the look travels to the other items, and the item's own charts keep their variables and ranges.
    ItemOriginal->CopiaFormatos(*ItemCopia, true);
    ItemOriginal->GravaConfiguracoes();
    ProgressoAplicacao = std::make_unique<tProgressaoStatusBar>(StatusBar, 0, -1);
    const Familia familia = familiaDe(ItemCopia.get());
    const int n = int(ListaItens.size());
    for (int i = 0; i < n; ++i) {
        tItemLaudo* item = ListaItens[size_t(i)];
        if (!item) continue;
        StatusBar->DefineTextoDoPainel(0, QStringLiteral("  Configurando ") + item->TituloPadrao() +
                                              QStringLiteral(" conforme ") + ItemCopia->TituloPadrao());
        ProgressoAplicacao->DefineProgresso(double(i) / n);
        if (item->Tipo == ItemCopia->Tipo) continue;
        PropagaOpcoesDeTitulo(i);
        if (familiaDe(item) != familia) continue;
        // Each item keeps its own titles: only the look travels.
        copiaParaOutroItem(*item, *ItemCopia);
    }
}

void TFConfiguraItemRelatorio::AplicaATodosOsItens() {
    const QString aviso = StatusBar->TextoDoPainel(0);
    const auto volta = qScopeGuard([this, aviso] {
        ProgressoAplicacao.reset();
        StatusBar->DefineTextoDoPainel(0, aviso);
    });
    ItemOriginal->Modo = ItemCopia->Modo;
    devolveListaDeGraficos(ItemCopia.get(), ItemOriginal);
    // Only the look travels to the other items, and the item's own charts keep their variables and ranges.
    ItemOriginal->CopiaFormatos(*ItemCopia, true);
    ItemOriginal->GravaConfiguracoes();
    ProgressoAplicacao = std::make_unique<tProgressaoStatusBar>(StatusBar, 0, -1);
    const int n = int(ListaItens.size());
    for (int i = 0; i < n; ++i) {
        tItemLaudo* item = ListaItens[size_t(i)];
        if (!item) continue;
        StatusBar->DefineTextoDoPainel(0, QStringLiteral("  Configurando ") + item->TituloPadrao() +
                                              QStringLiteral(" conforme ") + ItemCopia->TituloPadrao());
        ProgressoAplicacao->DefineProgresso(double(i) / n);
        if (item->Tipo == ItemCopia->Tipo) continue;
        copiaParaOutroItem(*item, *ItemCopia);
    }
}

// ---------------------------------------------------------------- the commands

void TFConfiguraItemRelatorio::confirmaTitulo() {
    if (EditTituloAlternativo->hasFocus()) EditTituloAlternativoExit();
}

void TFConfiguraItemRelatorio::mostraAguarde(int Contagem, const QString& Texto) {
    const QString mensagem =
        QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\\pard\\f0\\fs22 ") +
        rtf(QStringLiteral("Por favor, aguarde um momento. ")) + QStringLiteral("\\par\\b ") +
        rtf(QStringLiteral("Configurando os ")) + QStringLiteral("[xx_CAMPO_xx]") + rtf(QStringLiteral(" itens ")) +
        QStringLiteral("[xx_CAMPO_xx]") + rtf(QStringLiteral(" do relatório. ")) + QStringLiteral("\\b0\\par}");
    const int largura = familiaDe(ItemCopia.get()) == FamiliaGrafico ? 800 : 750;
    MostraAguardeComMensagem(mensagem, {QString::number(Contagem), Texto}, 120, largura,
                             FImagens()->ImageCopiaConfig());
}

void TFConfiguraItemRelatorio::aplicaSoNoItem(bool SomenteAparencia) {
    if (!ItemCopia || !ItemOriginal) return;
    confirmaTitulo();
    auto* multi = dynamic_cast<tItemMultiGraficos*>(ItemCopia.get());
    auto* multiOriginal = dynamic_cast<tItemMultiGraficos*>(ItemOriginal);
    // The charts of a multi-chart item go back whole, each with its own variables and ranges; applying to the item
    // then gives every chart the look of the current one, applying each chart's settings gives none.
    const auto repoe = qScopeGuard([multi] {
        if (multi) multi->SelecionaGrafico(multi->GraficoAtual);
    });
    try {
        aparenciaDoGraficoEmVista(ItemCopia.get());
        if (!SomenteAparencia) tPaginaFormacao::SincronizaFormatoDaEquacao(ItemCopia.get(), ItemOriginal);
        // A multi-chart item's charts went back whole above: the item's format gives them only its look.
        bool somenteAparencia = SomenteAparencia;
        if (multi && multiOriginal) {
            somenteAparencia = true;
            tItemMultiGraficos::CopiaListaGraficos(*multi, *multiOriginal);
            if (SomenteAparencia || multi->GraficoAtual < 0 || multi->GraficoAtual >= int(multi->Graficos.size()))
                multi->FormatoAtual = nullptr;
            else
                multi->SelecionaGrafico(multi->GraficoAtual);
        }
        AplicaNoItemOriginal(somenteAparencia);
    } catch (...) {
        FechaAguarde();
        MensagemDlg(QStringLiteral("Ocorreu um erro durante a aplicação das características no item do laudo.\r\n"
                                   "Por favor, tente novamente."),
                    mtInformation, mbOK, 0);
    }
    TFormConfiguraRelatorio* f = FormRelatorio();
    GravaOpcoesDeTituloNosItens(ItemCopia.get(), f->NumeracaoIgualATodos(), f->AtributosIgualATodos(),
                                f->AlinhamentoIgualATodos());
    fecha(ResultadoAplicadoAoItem);
}

void TFConfiguraItemRelatorio::ActAplicarAoItemExecute() { aplicaSoNoItem(false); }

void TFConfiguraItemRelatorio::ActAplicarNesteEspecificoGraficoExecute() { aplicaSoNoItem(true); }

void TFConfiguraItemRelatorio::ActAplicarTodosDoTipoExecute() {
    if (!ItemCopia || !ItemOriginal) return;
    confirmaTitulo();
    QString familia;
    NomeDaFamilia(ItemCopia.get(), familia);
    const QString titulo = QLatin1Char('"') + ItemCopia->TituloPadrao() + QLatin1Char('"');
    const QString texto =
        familiaDe(ItemCopia.get()) == FamiliaGrafico
            ? QStringLiteral("de gráficos que têm os mesmos elementos (tamanhos, fontes, cores, alinhamentos, etc.) "
                             "presentes n") +
                  ItemCopia->Artigo + QLatin1Char(' ') + titulo
            : QStringLiteral("de ") + familia +
                  QStringLiteral(" que têm os mesmos elementos (fontes, cores, alinhamentos, etc.) presentes n") +
                  ItemCopia->Artigo + QLatin1Char(' ') + titulo;
    mostraAguarde(ContaItensDaFamilia(ItemCopia.get()), texto);
    try {
        // The other items' subtitles take the chart title font of the item's own format, which has the look of
        // the chart in view.
        if (auto* multi = dynamic_cast<tItemMultiGraficos*>(ItemCopia.get())) {
            aparenciaDoGraficoEmVista(multi);
            subtituloDaFonte(*multi, multi->FormatoGrafico.FonteTitulo);
        }
        AplicaAosDaMesmaFamilia();
    } catch (...) {
        FechaAguarde();
        MensagemDlg(QStringLiteral("Ocorreu um erro durante a aplicação das características nos outros itens do "
                                   "laudo.\r\nPor favor, tente novamente."),
                    mtInformation, mbOK, 0);
    }
    FechaAguarde();
    fecha(ResultadoAplicadoAFamilia);
}

void TFConfiguraItemRelatorio::ActAplicarTodosExecute() {
    if (!ItemCopia || !ItemOriginal) return;
    confirmaTitulo();
    const QString texto =
        QStringLiteral("que têm os mesmos elementos (fontes, cores, alinhamentos, etc.) presentes n") +
        ItemCopia->Artigo + QLatin1Char(' ') + QLatin1Char('"') + ItemCopia->TituloPadrao() + QLatin1Char('"');
    mostraAguarde(ContaItensDoModo(ItemCopia.get()), texto);
    try {
        // The current chart's look becomes the item's own and every chart's, so that the other items receive the
        // chart the user shaped. Without a current chart the controls edited nothing: the charts keep theirs.
        if (auto* multi = dynamic_cast<tItemMultiGraficos*>(ItemCopia.get());
            multi && aparenciaDoGraficoEmVista(multi)) {
            subtituloDaFonte(*multi, multi->FormatoGrafico.FonteTitulo);
            multi->AplicaFormatoATodos(multi->FormatoGrafico);
        }
        tPaginaFormacao::SincronizaFormatoDaEquacao(ItemCopia.get(), ItemOriginal);
        AplicaATodosOsItens();
    } catch (...) {
        FechaAguarde();
        MensagemDlg(QStringLiteral("Ocorreu um erro durante a aplicação das características nos outros itens do "
                                   "laudo.\r\nPor favor, tente novamente."),
                    mtInformation, mbOK, 0);
    }
    FechaAguarde();
    fecha(ResultadoAplicadoATodos);
}

void TFConfiguraItemRelatorio::ActCancelarExecute() {
    // The property under appraisal is changed at once from the value-formation page; the copy taken before
    // that edit puts it back, since nothing of a cancelled configuration may stay.
    if (auto* formacao = dynamic_cast<TIL_FormacaoValores*>(ItemCopia.get());
        formacao && formacao->IdentificacaoSalva) {
        formacao->Contexto.Avaliando.DescricaoDoAvaliando = *formacao->IdentificacaoSalva;
        formacao->IdentificacaoSalva.reset();
    }
    fecha(mrCancel);
}

void TFConfiguraItemRelatorio::ActCarregaCoresPadraoExecute() {
    if (!ItemCopia) return;
    ItemCopia->DefineFormatosPadrao();
    ReescreveExemplo();
}

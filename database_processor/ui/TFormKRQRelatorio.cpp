// The processor's main window: its report page (the records in view as a table or as record sheets, written
// again whenever what it shows has changed), the page's commands in the main menus, printing the report and the
// text search in it.
#include "base/ui/Edits.h"
#include "base/core/Conversoes.h"
#include "base/core/Fonte.h"
#include "base/core/Servicos.h"
#include "base/ui/BarraDeStatus.h"
#include "base/ui/RTFDialogs.h"
#include "database_processor/core/RegrasDoKRQ.h"
#include "database_processor/core/VisaoDosRegistros.h"
#include "database_processor/core/ZqRelatorios.h"
#include "database_processor/ui/AbaDeRelatorio.h"
#include "database_processor/ui/DBPlanilhas.h"
#include "database_processor/ui/RelatoriosDoKRQ.h"
#include "database_processor/ui/TFormKRQ.h"
#include "platform/processos/Sistema.h"
#include "platform/richtext/ui/EditorRico.h"
#include "report/core/LayoutRelatorioBD.h"
#include "spreadsheet/core/ConfiguracaoBancos.h"
#include "spreadsheet/core/TControleTabelas.h"
#include "spreadsheet/ui/Qv_LocalizaTexto.h"

#include <QAction>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The text-search commands of the report page and the record-search commands of the other two: one set shows
// at a time, so F3 and its companions always reach the right one.
constexpr tComandoKRQ comandosDeTexto[] = {tComandoKRQ::ActLocalizaTexto, tComandoKRQ::ActLocalizaTextoAnterior,
                                           tComandoKRQ::ActLocalizaTextoAdiante};
constexpr tComandoKRQ comandosDeRegistro[] = {tComandoKRQ::ActLocalizaRegistro, tComandoKRQ::ActLocalizaRegistroAdiante,
                                              tComandoKRQ::ActLocalizaRegistroAnterior};

} // namespace

void TFormKRQ::CriaAbaDeRelatorio() {
    // The page reads its settings (grey header, rulers, margin) from this user's settings file, opened anew so
    // that it follows the configuration folder in force when the window is made.
    FechaArquivoConfiguracaoBancos();
    AbreArquivoConfiguracaoBancos();
    RelatorioDeRegistros();
    AbaRelatorio = new TAbaDeRelatorio(*relatorioDeRegistros_, JanelasDoRelatorio(), TabRelatorio);
    AbaRelatorio->setObjectName(QStringLiteral("AbaRelatorio"));
    AbaRelatorio->DefinePainelDeComandos(PanelComandosEsq);
    auto* v = new QVBoxLayout(TabRelatorio);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(AbaRelatorio);

    using C = tComandoKRQ;
    TAbaDeRelatorio* aba = AbaRelatorio;
    QAction* regua = acao(C::ActReguaRelatorio);
    // The margin menu's show and hide keep the main menu's entry in step.
    connect(aba, &TAbaDeRelatorio::ReguaAlternada, this, [regua, aba] {
        regua->setChecked(aba->ReguaMarcada());
        regua->setText(aba->LegendaDaRegua());
        regua->setToolTip(aba->DicaDaRegua());
    });
    regua->setChecked(aba->ReguaMarcada());
    regua->setText(aba->LegendaDaRegua());
    regua->setToolTip(aba->DicaDaRegua());
    for (C c : comandosDeTexto) acao(c)->setVisible(false);
    // On the report page the tool bar's find buttons run the text search.
    for (C c : comandosDeTexto) barraDeLocalizacao_->addAction(acao(c));

    // Ctrl+P prints wherever the focus is.
    addAction(acao(C::ActImprimir));

    // The report's context menu.
    QList<QAction*> doRelatorio{acao(C::ActionConfiguraRelatorio), acao(C::ActConfiguraCabecalhoERodape)};
    for (C c : comandosDeTexto) doRelatorio << acao(c);
    QList<QAction*> impressao;
    for (C c : {C::ActImprimeRelatorio, C::ActImprimeTabela, C::ActImprimeFichas, C::ActImprimeFichaEmBranco,
                C::ActConfiguraImpressora})
        impressao << acao(c);
    aba->MontaMenuDoRelatorio(acao(C::ActSelecionarTudo), doRelatorio, impressao,
                              {acao(C::ActExportaTabelaWord), acao(C::ActExportaFichasWord)});
    connect(aba, &TAbaDeRelatorio::MenuDoRelatorioPedido, this, [this] {
        // Only the Word export of the mode shown.
        acao(tComandoKRQ::ActExportaTabelaWord)->setVisible(AbaRelatorio->Modo() == VistaTabela);
        acao(tComandoKRQ::ActExportaFichasWord)->setVisible(AbaRelatorio->Modo() == VistaFichas);
    });

    // The mode tab rewrites the report in the other style.
    connect(aba, &TAbaDeRelatorio::ModoMudou, this,
            [this] { RelatorioAtualizado = AbaRelatorio->RelatorioAtualizado(); });
    // A record stored (typed, pasted, recomputed) changes what the report shows.
    connect(&DataSource, &TConjuntoDeDados::Gravado, this, [this] { RelatorioAtualizado = false; });
    connect(PageControlPrincipal, &QTabWidget::currentChanged, this, [this](int pagina) {
        const bool relatorio = pagina == pgRelatorio;
        for (tComandoKRQ c : comandosDeTexto) acao(c)->setVisible(relatorio);
        for (tComandoKRQ c : comandosDeRegistro) acao(c)->setVisible(!relatorio);
        // The report shown is written from the records the grid shows: the one being typed is stored first.
        if (relatorio) {
            ConcluiRegistroEmEdicao();
            RelatorioDeRegistros();
            // A command elsewhere marked the report stale by the window's flag: the page writes it now.
            if (!RelatorioAtualizado) AbaRelatorio->InvalidaRelatorio();
        }
        AbaRelatorio->DefinePaginaAtiva(relatorio && TabelaAberta());
        RelatorioAtualizado = AbaRelatorio->RelatorioAtualizado();
    });
}

bool TFormKRQ::RelatorioMostrado() const { return PageControlPrincipal->currentIndex() == pgRelatorio; }

void TFormKRQ::LiberaAbaDeRelatorio() {
    if (PageControlPrincipal) disconnect(PageControlPrincipal, nullptr, this, nullptr);
    if (AbaRelatorio) {
        disconnect(AbaRelatorio, &TAbaDeRelatorio::ModoMudou, this, nullptr);
        disconnect(AbaRelatorio, &TAbaDeRelatorio::MenuDoRelatorioPedido, this, nullptr);
    }
}

void TFormKRQ::invalidaRelatorio() {
    RelatorioAtualizado = false;
    if (!AbaRelatorio) return;
    // Without an open table there is nothing to write: the page waits for a database and for being shown.
    if (!TabelaAberta()) AbaRelatorio->DefinePaginaAtiva(false);
    RelatorioDeRegistros();
    AbaRelatorio->InvalidaRelatorio();
    RelatorioAtualizado = AbaRelatorio->RelatorioAtualizado();
}

void TFormKRQ::descartaRelatorio() {
    RelatorioAtualizado = false;
    if (!AbaRelatorio) return;
    AbaRelatorio->DefinePaginaAtiva(false);
    AbaRelatorio->InvalidaRelatorio();
}

void TFormKRQ::ActUpdaterelatorioExecute() {
    RelatorioDeRegistros();
    AbaRelatorio->Reescreve();
    RelatorioAtualizado = AbaRelatorio->RelatorioAtualizado();
}

void TFormKRQ::ActionConfiguraRelatorioExecute() {
    RelatorioDeRegistros();
    AbaRelatorio->ConfiguraRelatorio();
    RelatorioAtualizado = AbaRelatorio->RelatorioAtualizado();
}

void TFormKRQ::ActConfiguraCabecalhoERodapeExecute() {
    RelatorioDeRegistros();
    AbaRelatorio->ConfiguraCabecalhoERodape();
    RelatorioAtualizado = AbaRelatorio->RelatorioAtualizado();
}

void TFormKRQ::atualizaRelatorio() {
    if (!AbaRelatorio) return;
    // A command that marked the report stale by the window's flag alone, the window not yet idle since.
    if (!RelatorioAtualizado && AbaRelatorio->RelatorioAtualizado()) invalidaRelatorio();
    RelatorioDeRegistros();
    AbaRelatorio->GaranteRelatorio();
    AbaRelatorio->AplicaPagina();
    RelatorioAtualizado = AbaRelatorio->RelatorioAtualizado();
    // Back to the page the number box shows, also after a failed writing; a box still holding a record's number
    // (the report page just shown) is no page.
    if (CaixaMostraPagina_) AbaRelatorio->VaiParaPagina(EditINumControle->text().remove(QLatin1Char('.')).toInt());
}

void TFormKRQ::AtualizaPaginaDoRelatorio() {
    if (!AbaRelatorio) return;
    // A command elsewhere in the window marked the report stale by its flag alone.
    if (!RelatorioAtualizado && AbaRelatorio->RelatorioAtualizado()) invalidaRelatorio();
    CaixaMostraPagina_ = false;
    if (PageControlPrincipal->currentIndex() != pgRelatorio || !TabelaAberta()) return;
    // A database opened while the page was showing: the page shows its report now.
    if (!AbaRelatorio->PaginaAtiva()) {
        RelatorioDeRegistros();
        AbaRelatorio->DefinePaginaAtiva(true);
        RelatorioAtualizado = AbaRelatorio->RelatorioAtualizado();
    }
    // The number box shows the page of the insertion point while the user is not typing in it.
    if (EditINumControle && !EditINumControle->hasFocus())
        EditINumControle->setText(QString::number(AbaRelatorio->PaginaDoCursor()));
    CaixaMostraPagina_ = EditINumControle != nullptr;
    const QString texto = AbaRelatorio->TextoDaPagina();
    if (StatusBar->TextoDoPainel(1) != texto) {
        StatusBar->DefineTextoDoPainel(1, texto);
        StatusBar->DefineLarguraDoPainel(1, StatusBar->fontMetrics().horizontalAdvance(texto) + 10);
    }
}

void TFormKRQ::mostraRelatorio(int Modo) {
    // The style first: the page shown then writes its report once, in that style.
    AbaRelatorio->DefineModo(Modo);
    PageControlPrincipal->setCurrentWidget(TabRelatorio);
    RelatorioAtualizado = AbaRelatorio->RelatorioAtualizado();
}

void TFormKRQ::ActImprimeRelatorioExecute() {
    if (!AbaRelatorio || !TabelaAberta()) return;
    // The report is printed as the page shows it: written first when stale.
    atualizaRelatorio();
    AbaRelatorio->Imprime();
}

void TFormKRQ::ActImprimirExecute() {
    switch (PageControlPrincipal->currentIndex()) {
    case pgPlanilha: exportacoes_->ActImprimeTabelaExecute(); break;
    case pgFichas: exportacoes_->ActImprimirFichaAtualExecute(); break;
    default: ActImprimeRelatorioExecute(); break;
    }
}

void TFormKRQ::ActLocalizaTextoExecute() {
    if (!AbaRelatorio || PageControlPrincipal->currentIndex() != pgRelatorio) return;
    if (!DlgLocalizaTexto()->LocalizaNoDocumento(AbaRelatorio->Editor())) AvisaTextoNaoEncontrado(true);
}

void TFormKRQ::ActLocalizaTextoAdianteExecute() {
    if (!AbaRelatorio || PageControlPrincipal->currentIndex() != pgRelatorio) return;
    if (!DlgLocalizaTexto()->LocalizaAdiante(AbaRelatorio->Editor())) AvisaTextoNaoEncontrado(false);
}

void TFormKRQ::ActLocalizaTextoAnteriorExecute() {
    if (!AbaRelatorio || PageControlPrincipal->currentIndex() != pgRelatorio) return;
    if (!DlgLocalizaTexto()->LocalizaAnterior(AbaRelatorio->Editor())) AvisaTextoNaoEncontrado(false);
}

void TFormKRQ::ActLocalizarNoRelatorio() {
    if (DlgLocalizaTexto()->TextoProcurado().isEmpty())
        ActLocalizaTextoExecute();
    else
        ActLocalizaTextoAdianteExecute();
}

void TFormKRQ::AvisaTextoNaoEncontrado(bool PrimeiraBusca) {
    MensagemComCampos(QStringLiteral(" Texto não encontrado"),
                      QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}"
                                     "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue255;}\\pard\\cf1\\fs20 "
                                     "N\\'e3o foram encontradas [xx_CAMPO_xx] ocorr\\'eancias do texto:\\par "
                                     "\\pard\\qc\\cf2\\b \\'ab[xx_CAMPO_xx]\\'bb\\b0\\cf1\\par }"),
                      tiInfo, {QStringLiteral("Ok")}, 0, {mrOk}, nullptr, {}, false,
                      {PrimeiraBusca ? QString() : QStringLiteral("mais"), DlgLocalizaTexto()->TextoProcurado()});
}

void TFormKRQ::PreencheEstadoDoRelatorio(tEstadoDoKRQ& e) const {
    if (!AbaRelatorio) return;
    e.ModoRelatorio = AbaRelatorio->Modo();
    e.SelecaoNoRelatorio = AbaRelatorio->TemSelecao();
    e.RelatorioPodeDesfazer = AbaRelatorio->PodeDesfazer();
    e.RelatorioPodeRefazer = AbaRelatorio->PodeRefazer();
    e.TextoParaLocalizar = !DlgLocalizaTexto()->TextoProcurado().isEmpty();
}

TJanelasDoRelatorio& TFormKRQ::JanelasDoRelatorio() { return ::JanelasDoRelatorio(contexto_); }

namespace {

tFonteComFundo FonteDaGrade(const TFonteDaGrade& f, const QColor& fundo) {
    tFonteComFundo r;
    r.Nome = f.Fonte.family();
    r.Tamanho = f.Fonte.pointSize() > 0 ? f.Fonte.pointSize() : 10;
    r.Estilo = uint8_t((f.Fonte.bold() ? fsBold : 0) | (f.Fonte.italic() ? fsItalic : 0) |
                       (f.Fonte.underline() ? fsUnderline : 0) | (f.Fonte.strikeOut() ? fsStrikeOut : 0));
    r.Cor = QColorParaCor(f.Cor);
    r.CorDeFundo = fundo.isValid() ? QColorParaCor(fundo) : 0xFFFFFF;
    return r;
}

} // namespace

TVisaoDosRegistros TFormKRQ::VisaoDosRegistros() const {
    TVisaoDosRegistros v;
    if (!TabelaAberta()) return v;
    v.Tabela = &tabelaDados_;
    v.Registros = DataSource.Posicoes();
    v.NomeDoBanco = LNomebancoDeDados ? LNomebancoDeDados->text() : QString();
    const QDateTime agora = QDateTime::currentDateTime();
    v.Agora = QDateParaData(agora.date()) + agora.time().msecsSinceStartOfDay() / 86400000.0;
    NomeDoUsuario(v.Usuario);
    const TDBPlanilhaDados& g = GridDados->Dados();
    v.ContrasteZebrado = g.ContrasteZebrado;
    v.AlturaDaLinha = GridDados->AlturaDaLinha();
    v.AlturaDoTitulo = GridDados->AlturaDosTitulos();
    v.FonteIndices = FonteDaGrade(g.FonteIndices, g.FixedColor);
    v.CorFixa = g.FixedColor.isValid() ? QColorParaCor(g.FixedColor) : v.CorFixa;
    v.FormatoEspecial = g.UsarFormatoEspecial;
    v.PixelsPorPolegada = GridDados->logicalDpiX() > 0 ? GridDados->logicalDpiX() : 96;
    // The grid's columns in its order: a hidden field is not among them; the title, width, alignment and look
    // are what the grid shows now.
    for (int i = 0; i < g.NumeroDeColunas(); ++i) {
        const QString campo = g.CampoDaColuna(i);
        const auto achada = std::find_if(colunas_.begin(), colunas_.end(),
                                         [&](const TColunaDaGradeKRQ& x) { return x.Campo == campo; });
        if (achada == colunas_.end() || tabelaDados_.IndiceDoCampo(campo) < 0) continue;
        const TColunaDaGradeKRQ& gc = *achada;
        TColunaDaVisao c = ColunaDaVisaoDoBanco(gc, tabelas_.get());
        c.Titulo = g.TituloDoCampo(campo);
        c.Comentario = g.ComentarioDoCampo(campo);
        c.Largura = GridDados->LarguraDaColuna(i);
        c.Alinhamento = g.AlinhamentoDoCampo(campo);
        c.PontosMilhar = g.PontosMilharDoCampo(campo);
        c.CasasDecimais = g.CasasDecimaisDoCampo(campo);
        c.FormatoData = g.FormatoDataDoCampo(campo);
        c.FonteTitulo = FonteDaGrade(g.FonteDoTituloDoCampo(campo), g.CorDoTituloDoCampo(campo));
        c.FonteDados = FonteDaGrade(g.FonteDeDadosDoCampo(campo), g.CorDoCampo(campo));
        v.Colunas.push_back(std::move(c));
    }
    return v;
}

TRelatorioDeRegistros& TFormKRQ::RelatorioDeRegistros() {
    if (!visaoDoRelatorio_) visaoDoRelatorio_ = std::make_unique<TVisaoDosRegistros>();
    if (!relatorioDeRegistros_)
        relatorioDeRegistros_ = std::make_unique<TRelatorioDeRegistros>(contexto_.Relatorio.ConfiguracaoRelatorio,
                                                                        contexto_.LayoutDosRelatorios);
    *visaoDoRelatorio_ = VisaoDosRegistros();
    relatorioDeRegistros_->Visao = visaoDoRelatorio_.get();
    relatorioDeRegistros_->Marcas = contexto_.Bancos.Marcas;
    return *relatorioDeRegistros_;
}

TRelatorioDeRegistros& TRelatoriosDoKRQ::Relatorio() { return janela_.RelatorioDeRegistros(); }

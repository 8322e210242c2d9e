// The processor's main window: its settings, the first and later activations, opening and closing a database
// and the list of recent databases.
#include "base/core/Embaralhador.h"
#include "base/core/Fonte.h"
#include "base/core/QvBase.h"
#include "base/core/ReinicioDoPrograma.h"
#include "base/core/Servicos.h"
#include "base/ui/BarraDeStatus.h"
#include "base/ui/ServicosJanelas.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/ZqServicos.h"
#include "database_model/ui/ZQSelecionaBancoDeDados.h"
#include "database_model/ui/ZqRotinasJanelas.h"
#include "database_processor/core/TextosDoKRQ.h"
#include "database_processor/ui/BancosRecentesDoKRQ.h"
#include "database_processor/ui/DBPlanilhas.h"
#include "database_processor/ui/TFormKRQ.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"
#include "spreadsheet/core/TControleTabelas.h"
#include "spreadsheet/ui/ZQ_EditorTabelas.h"
#include "updates/ui/Qv_Update.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QScrollArea>
#include <QTabWidget>

namespace {

// The value-table editor that the missing-table question opens, over the window's store.
class TEditorDaJanela : public IEditorDeTabelasDoBanco {
public:
    explicit TEditorDaJanela(TFormKRQ& janela) : janela_(janela) {}
    // The kind is narrowed before the editor sees it: 2 stays 2, and other values, 0 included,
    // become 1. When no table is chosen the method returns before opcoes is cleared, so the
    // caller's options stay as they were.
    bool EscolheTabela(QString& nome, int tipo, tTabelaDeOpcoes& opcoes) override {
        TFTabelasParaVariaveis editor(janela_.Tabelas(), IniPrincipal, &janela_);
        int t = tipo == 2 ? 2 : 1;
        TListaDeTextos lista;
        if (!::EscolheTabela(editor, janela_.Tabelas(), nome, t, lista)) return false;
        opcoes.clear();
        for (const TItemDeLista& i : lista) {
            // An item whose object is null or of another class makes the cast yield null; its text
            // is still passed on, with the value 0.
            const auto* v = dynamic_cast<const TObjetoValor*>(i.Objeto);
            opcoes.push_back({i.Texto, v ? v->Valor : 0});
        }
        // The value objects are released only after the loop has copied their numbers into opcoes;
        // released earlier, v->Valor would read freed memory.
        LiberaObjetosValor(lista);
        return true;
    }

private:
    TFormKRQ& janela_;
};

} // namespace

// Takes the window from the stored settings to its state without a database. Configuracoes is
// filled first because the later steps read from it, and the structure object comes near the end
// because it needs the data folder. Parts used here, such as colunasDaGrade_, bancosRecentes_ and
// margens_, must already exist.
void TFormKRQ::LeConfiguracoes() {
    Configuracoes = LeConfiguracoesDoKRQ(*IniPrincipal);
    const QString programa = PastaDoPrograma();
    PastaDoQLM = programa;
    PastaDoOrvan = programa;
    qlmExiste_ = QFileInfo::exists(PastaDoQLM + QStringLiteral("Q.L.M. Vivo"));
    orvanExiste_ = QFileInfo::exists(PastaDoOrvan + QStringLiteral("Orvan Vivo"));
    if (VersaoKRQ.isEmpty()) PreparaVersoesDosModulos();
    StatusBar->DefineTextoDoPainel(5, DecodificaTexto(VersaoKRQ));
    // The two commands and the two pictures are set as opposites from one setting, so one picture
    // of the pair is shown and the other hidden.
    acao(tComandoKRQ::ActAjustarLargurasAuto)->setChecked(Configuracoes.LargurasAutomaticas);
    acao(tComandoKRQ::ActNaoAjustarLargAuto)->setChecked(!Configuracoes.LargurasAutomaticas);
    ImgAutoCol->setVisible(Configuracoes.LargurasAutomaticas);
    ImageNaoAutoCol->setVisible(!Configuracoes.LargurasAutomaticas);
    PastaDosDados = EscolheDiretorioDeDados(*IniBancosDeDados, programa);
    // The value tables are the user's own copy, the one the statistics program reads and writes: the program
    // folder may be read-only, and a store made there would outlive a removal.
    tabelas_ =
        std::make_unique<TControleTabelas>(ArquivoDeConfiguracaoDoUsuario(QStringLiteral("Tabela_Variaveis.QvT")));
    LeAparenciaDaPlanilha();
    acao(tComandoKRQ::ActReguaRelatorio)->setChecked(Configuracoes.ReguaRelatorio);
    MovimentoAutomatico = Configuracoes.MovimentoAutomatico;
    colunasDaGrade_->AdotaContrasteDasConfiguracoes();
    AjustaMargensDaPlanilha();
    bancosRecentes_->Monta();
    // PastaDosDados has to be chosen by now. The structure is then given the address of the
    // window's own tabelaDados_, so it refers to the same table that AbreTabelaDeDados opens and
    // MostraSemBancoDeDados closes.
    estrutura_ = std::make_unique<TEstrutBancoDeDados>(*IniBancosDeDados, PastaDosDados);
    estrutura_->TabelaAberta = &tabelaDados_;
    LigaPaineisAEstrutura(*estrutura_, this, AreaDasFichas);
    RelatorioAtualizado = false;
    PageControlPrincipal->setCurrentIndex(pgPlanilha);
    MostraSemBancoDeDados();
}

// Here g is a reference to the grid's live data, which is why its present values can serve as
// defaults. Two of the colours are written straight into it, while the fonts and the background go
// through methods of GridDados.
void TFormKRQ::LeAparenciaDaPlanilha() {
    TDBPlanilhaDados& g = GridDados->Dados();
    const QString grade = QStringLiteral("FGRID"), titulos = QStringLiteral("FTGRID");
    // Each font and colour defaults to what the grid has now.
    auto fonte = [&](const QString& prefixo, const TFonteDaGrade& atual) {
        TFonte f = TFonte::DeQFont(atual.Fonte, QColorParaCor(atual.Cor));
        LeFonteIni(*IniPrincipal, grade, prefixo, f);
        return TFonteDaGrade{f.ParaQFont(), CorParaQColor(f.Cor)};
    };
    auto cor = [&](const QString& secao, const QString& chave, const QColor& atual) {
        return CorParaQColor(TCor(IniPrincipal->ReadInteger(secao, chave, int(QColorParaCor(atual)))));
    };
    GridDados->DefineFonte(fonte(QStringLiteral("CNCCP"), g.Font));
    // FTGRID is a key prefix inside the section FGRID here, but a section name for the title and
    // background colours below. Mixing up the two uses would read different keys and leave the
    // user's choice unread.
    GridDados->DefineFonteDosTitulos(fonte(QStringLiteral("FTGRID"), g.TitleFont));
    GridDados->DefineFonteIndices(fonte(QStringLiteral("CORIND"), g.FonteIndices));
    g.Color = cor(grade, QStringLiteral("CORGRID"), g.Color);
    g.FixedColor = cor(titulos, QStringLiteral("CORTGRID"), g.FixedColor);
    GridDados->DefineCorFundo(cor(titulos, QStringLiteral("CORFGRD"), g.CorFundo));
}

// Applies the movement setting and the three margins again, after the settings are read and after
// a database is opened. The false passed to the margin calls marks a size that is only applied;
// the handles' release passes true to have it kept.
void TFormKRQ::AjustaMargensDaPlanilha() {
    GridDados->DefineMovimentoAutomatico(uint8_t(MovimentoAutomatico));
    // The margins of the grid page are drawn in the grid's background, at least 2 pixels wide.
    for (QWidget* m : {PanelMargemAcima, PanelMargemEsquerda, SplitterTop, SplitterEsq}) {
        QPalette p = m->palette();
        p.setColor(QPalette::Window, GridDados->Dados().CorFundo);
        m->setPalette(p);
    }
    margens_->DefineMargemAcima(Configuracoes.MargemTopoPlanilha, false);
    margens_->DefineMargemEsquerda(Configuracoes.MargemEsquerdaPlanilha, false);
    margens_->DefineMargemFichas(Configuracoes.MargemFichas, false);
}

// Runs at each activation of the window, but the inner block does its work once. Without an open
// database the last line asks for one, so a user who cancels the selection can be asked again the
// next time the window is activated.
void TFormKRQ::formActivate() {
    if (fechando_) return;
    if (PrimeiraAtivacao) {
        // Cleared before the work below, which can show messages: an activation arriving meanwhile
        // then skips this block instead of starting it a second time.
        PrimeiraAtivacao = false;
        showMaximized();
        StatusBar->DefineTextoDoPainel(0, QString());
        QString nome;
        if (BancoDeDadosDoReinicio(nome)) {
            try {
                // A failure here does not end the start-up. The window goes back to its state
                // without a database, the user is told the name, and the code goes on to the
                // version check and then to the selection dialog.
                abreBancoDeDados(nome);
                AjustaMargensDaPlanilha();
            } catch (const std::exception&) {
                MostraSemBancoDeDados();
                MensagemDoBanco(QStringLiteral("Não foi possível carregar o banco de dados ") + nome, mtError);
            }
        }
        if (VerificaNovaVersao(ModuloDoProcessador, versoesDisponiveis_, true) == nvBaixar) ActAtualizarExecute();
        // The update command may have begun closing the window, so the flag tested on entry is
        // tested again; otherwise the selection dialog would come up over a window that is going
        // away.
        if (fechando_) return;
    }
    if (nomeDoBancoAberto() == NenhumBancoDeDados) ActAbrirBDExecute();
}

void TFormKRQ::ActAbrirBDExecute() {
    // One selection dialog at a time: an activation while it is shown asks for nothing more.
    if (selecaoMostrada_) return;
    selecaoMostrada_ = true;
    {
        TDlgSelecionarBancoDeDados d(*estrutura_, *IniPrincipal, ModuloDoProcessador, this);
        d.MostraAcao(tAcaoDaSelecao::Abrir, true);
        const int r = ExecutaModal(d);
        const QString escolhido = d.BancoEscolhido();
        selecaoMostrada_ = false;
        // The open database is unloaded by abreBancoDeDados, which is reached only with an
        // accepted dialog and a name. Cancelling therefore leaves the present database open, and
        // just the grid's look and the page are set again below.
        if (r == mrOk && !escolhido.isEmpty()) {
            abreBancoDeDados(escolhido);
            AjustaMargensDaPlanilha();
        }
    }
    selecaoMostrada_ = false;
    colunasDaGrade_->AplicaAparenciaDaPlanilha();
    PageControlPrincipal->setCurrentIndex(pgPlanilha);
}

void TFormKRQ::MostraNomeDoBancoDeDados(const QString& nome) {
    LNomebancoDeDados->setText(nome);
    setWindowTitle(TituloComBancoDeDados(nome));
}

// Replaces the open database by the one named. The old one is unloaded first, then come the
// structure and its panels, the fields, the list tables and at last the data table. A failed load,
// a cancelled list check and a table that does not open each end in the state without a database.
void TFormKRQ::abreBancoDeDados(const QString& nome) {
    LiberaPaineis();
    MostraNomeDoBancoDeDados(nome);
    // The table is closed after LiberaPaineis, which still needs it open to store the record being
    // edited and the grid's look.
    tabelaDados_.Fecha();
    Servicos().CursorOcupado(true);
    // The pointer, the counters and the old-structure check run however the opening ends.
    struct Fim {
        TFormKRQ* j;
        ~Fim() {
            Servicos().CursorOcupado(false);
            j->AtualizaContadoresDeCampos();
        }
    } fim{this};
    if (!estrutura_->CarregaBancoDeDados(nome)) {
        MostraSemBancoDeDados();
        return;
    }
    // The union keeps a minimum width when no panel was made: QRect(0, 0, 10, 10) has its right
    // edge at 9, so the area becomes 9 + 20 = 29 wide. With panels reaching x = 399 it becomes
    // 419.
    AreaDasFichas->resize(AreaDasFichas->childrenRect().united(QRect(0, 0, 10, 10)).bottomRight().x() + 20,
                          AreaDasFichas->childrenRect().bottom() + 20);
    // The fields come from the panels, so they are read once the structure has loaded them and
    // before the list check, which may change their tables and options.
    campos_ = CamposDaArea(AreaDasFichas);
    if (ConfereTabelasDasListas() == ctLeituraCancelada) {
        ActFecharBandoDeDadosExecute();
        return;
    }
    // The pages take no input while the table, the sheets and the grid are half built. They are
    // enabled again below whether or not the table opened.
    PageControlPrincipal->setEnabled(false);
    if (AbreTabelaDeDados()) {
        AvisaColunasSemCampo(tabelaDados_, campos_, estrutura_->ArquivoEstrutura);
        PreparaFichas();
        colunasDaGrade_->LeConfiguracaoDaVisao();
        // The line under the pages describes the new grid's current column, not the column last entered before.
        PainelMensagens->setText(
            GridDados->Dados().ComentarioDoCampo(GridDados->Dados().CampoDaColuna(GridDados->ColunaAtual())));
        bancosRecentes_->Registra(estrutura_->Cabecalho.NomeBanco);
    }
    PageControlPrincipal->setEnabled(true);
    descartaRelatorio();
    AvisaEstruturaAntiga(tabelaDados_);
}

int TFormKRQ::ConfereTabelasDasListas() {
    // A copy of the fields from before the check, compared by position in the loop below. This
    // relies on the check keeping the number and order of campos_; an added field would index past
    // the end of antes.
    const std::vector<TCampoDoPainel> antes = campos_;
    TEditorDaJanela editor(*this);
    const int r = ::ConfereTabelasDasListas(*tabelas_, estrutura_->Cabecalho.NomeBanco, campos_, &editor);
    // The panels follow the tables their fields were bound to.
    for (size_t i = 0; i < campos_.size(); ++i) {
        const TCampoDoPainel& c = campos_[i];
        if (c.Estrutura.TipoEstrutura != TEstruturaDoCampo::teTabela) continue;
        // A field with the same table and the same options needs nothing. One with a new table
        // name but equal options gets just the name; the options are rebuilt only when they
        // differ.
        if (c.Estrutura.NomeTabela == antes[i].Estrutura.NomeTabela && c.Opcoes == antes[i].Opcoes) continue;
        for (TPainel* p : PaineisDaArea(AreaDasFichas)) {
            auto* s = qobject_cast<TPainelSelecaoTabela*>(p);
            if (!s || s->NomeNoDBF() != c.Nome) continue;
            s->DefineNomeTabela(c.Estrutura.NomeTabela);
            if (c.Opcoes != antes[i].Opcoes) {
                TListaDeTextos opcoes;
                // These value objects are made for this one call and released two lines below, so
                // no pointer to them may be used after that.
                for (const tItemTabelado& o : c.Opcoes) opcoes.append({o.Texto, new TObjetoValor(o.Valor)});
                s->DefineOpcoes(opcoes);
                LiberaObjetosValor(opcoes);
                s->AjustaComponentes();
            }
        }
    }
    return r;
}

// Opens the table and prepares the grid, reporting progress on the way. A plain false from the
// opening function and an exception both end without a database, but the message below is shown
// only for the exception. Callers need not reset the window when the result is false.
bool TFormKRQ::AbreTabelaDeDados() {
    TServicos& s = Servicos();
    s.IniciaProgresso(QStringLiteral("Preparando tabela de dados..."), qint64(campos_.size()), false);
    s.InformaProgresso(QStringLiteral("Verificando os registros do banco de dados"));
    const QString arquivo = LocalizaArquivo(estrutura_->DiretorioDeDados + estrutura_->Cabecalho.ArquivoDados);
    bool aberta = false;
    try {
        aberta = ::AbreTabelaDeDados(tabelaDados_, arquivo, campos_);
        if (aberta) {
            s.InformaProgresso(QStringLiteral("Preparando a planilha para acessar banco de dados"));
            // PreparaGrade reads colunas_, so the columns are worked out first, from the table now
            // open and the fields of the panels.
            colunas_ = ColunasDaGrade(tabelaDados_, campos_);
            localizacao_->Reinicia();
            PreparaGrade();
            s.AtualizaProgresso(qint64(campos_.size()));
        }
    } catch (const std::exception&) {
        // An exception may come after the table was opened, for instance while the grid is being
        // prepared, so it is closed here before the failure is reported.
        tabelaDados_.Fecha();
        aberta = false;
        MensagemDoBanco(
            QStringLiteral(
                "Não foi possível abrir o banco de dados. Pode haver algum outro usuário acessando  os "
                "arquivos. Se nenhum outro usuário estiver usando este banco de dados, provavelmente há um "
                "defeito nos arquivos. Use a \"ambulância\" do programa Q.L.M. para corrigir este problema."),
            mtInformation);
    }
    s.FinalizaProgresso();
    if (aberta)
        mostraPaginas(true);
    else
        MostraSemBancoDeDados();
    return aberta;
}

// Binds the grid to the data and gives each column its look. The order matters: the columns are
// defined first, attributes are then stored by field name, AplicaAtributosNasColunas carries them
// to the columns, and the heights are adjusted last because they depend on the fonts.
void TFormKRQ::PreparaGrade() {
    QStringList campos;
    for (const TColunaDaGradeKRQ& c : colunas_) campos << c.Campo;
    GridDados->DefineConjunto(&DataSource, campos);
    GridDados->AplicaCamposDosPaineis(campos_);
    TDBPlanilhaDados& g = GridDados->Dados();
    for (const TColunaDaGradeKRQ& c : colunas_) {
        g.DefineTituloDoCampo(c.Campo, c.Titulo);
        g.DefineComentarioDoCampo(c.Campo, c.Descricao);
        if (!c.Mascara.isEmpty()) g.DefineMascaraDoCampo(c.Campo, c.Mascara);
        // CampoDaFicha is null for a column without a field in the sheets, so it is tested before
        // its options are read.
        if (c.CampoDaFicha && c.Tipo == teTabelaDeOpcoes) {
            QStringList opcoes;
            for (const tItemTabelado& o : c.CampoDaFicha->Opcoes) opcoes << o.Texto;
            g.DefineOpcoesDoCampo(c.Campo, opcoes);
        }
    }
    // The fonts of the panels: the title label's for the title (a check item's own box), the data control's
    // for the cells.
    for (TPainel* p : PaineisDaArea(AreaDasFichas)) {
        std::vector<TCampoDoPainel> doPainel;
        p->ListaCampos(doPainel);
        for (const TCampoDoPainel& c : doPainel) {
            // A panel may hold several fields, and those unknown to the grid have no attributes to
            // set, so they are passed over.
            if (!g.AtributosDoCampo(c.Nome)) continue;
            QWidget* dados = p->PrimeiroControleDeDados();
            g.DefineFonteDoTituloDoCampo(c.Nome,
                                         {p->Titulo()->font(), p->Titulo()->palette().color(QPalette::WindowText)});
            if (dados) g.DefineFonteDeDadosDoCampo(c.Nome, {dados->font(), dados->palette().color(QPalette::Text)});
        }
    }
    GridDados->DefineMovimentoAutomatico(uint8_t(MovimentoAutomatico));
    GridDados->DefineContrasteZebrado(colunasDaGrade_->Contraste());
    GridDados->AplicaAtributosNasColunas();
    GridDados->AjustaAlturaDosTitulos();
    GridDados->AjustaAlturaDasLinhas();
}

// Unloads what belongs to the open database: edits and the grid's look are stored, then the
// bindings, fields and panels go. A second call in a row finds no panels and does no harm, which
// matters because closing a database calls it directly and again through MostraSemBancoDeDados.
void TFormKRQ::LiberaPaineis() {
    if (!AreaDasFichas) return;
    // The record being edited is stored before its database goes, with what is being typed in it.
    GravaEdicaoEmCurso();
    if (DataSource.Alterando()) DataSource.Grava();
    // Its grid's look is kept beside its table (not once the label says there is none).
    if (TabelaAberta()) colunasDaGrade_->GravaConfiguracaoDaVisao();
    // The grid and the data source let go of the set before the columns, fields and panels are
    // removed, so neither is still bound while those disappear.
    GridDados->DefineConjunto(nullptr, {});
    DataSource.Associa(nullptr, {});
    colunas_.clear();
    campos_.clear();
    for (TPainel* p : PaineisDaArea(AreaDasFichas)) delete p;
}

// Puts the window in its state without a database, at start-up, after a failure and after closing.
// The data is detached and the table closed before LiberaPaineis is called, so a caller that wants
// edits and the grid's look stored must call LiberaPaineis beforehand.
void TFormKRQ::MostraSemBancoDeDados() {
    GridDados->DefineConjunto(nullptr, {});
    DataSource.Associa(nullptr, {});
    tabelaDados_.Fecha();
    mostraPaginas(false);
    // What stays shown around the hidden pages is of no database now: the description of the column last entered
    // and the report's page indicator (its panel keeps its width, which the status bar's layout counted).
    PainelMensagens->clear();
    StatusBar->DefineTextoDoPainel(1, QString());
    MostraNomeDoBancoDeDados(NenhumBancoDeDados);
    LiberaPaineis();
    AtualizaContadoresDeCampos();
    descartaRelatorio();
}

void TFormKRQ::ActFecharBandoDeDadosExecute() {
    // A value being typed that its field refuses keeps the database open, to be mended.
    if (!GravaEdicaoEmCurso()) return;
    // Called here while the table is still open, so that the grid's look is written; the call
    // inside MostraSemBancoDeDados comes too late for that.
    LiberaPaineis();
    MostraSemBancoDeDados();
    Servicos().ProcessaMensagens();
}

void TFormKRQ::PopSelecionaBancoRecente(const QString& entrada) {
    // A recent entry whose database left the registry is ignored.
    const QString banco = BancoRegistradoDoRecente(estrutura_->ListaBancosDeDados(), entrada);
    if (!banco.isEmpty()) {
        abreBancoDeDados(banco);
        AjustaMargensDaPlanilha();
    }
    colunasDaGrade_->AplicaAparenciaDaPlanilha();
    PageControlPrincipal->setCurrentIndex(pgPlanilha);
}

// Random sequences of what a user does in the statistics program's main window, drawn from one table of actions and
// played with the mouse and the keys on a project of three numeric variables and twelve rows, against a plain model
// of what the sheet, the property under appraisal and the project's summary must hold. The model predicts on its
// own: the cell the cursor is on after a click, Enter or Tab, what the typed keys mean as a number, the rows after an
// insert or a delete, the columns after a delete, the order after a sort by numbers or by texts, what an undo brings
// back, the names and descriptions after a change of a variable, whether a search stands and which reports stand for
// the data and hold which summary after a model choice, and which criteria table is in force and what each table's
// file holds after the criteria dialog. After every step the window is compared with the model; at every save, the
// file read back, by the program's reader and byte by byte by the tests' own, and after the criteria dialog the
// tables' files by the tests' own reading. A failing seed prints its steps, to become a fixed test.
//
// ORVAN_SEQUENCIAS=n plays n seeds from 1 (a long run by hand); ORVAN_SEMENTE=s plays the seed s alone, or the n
// seeds from s with ORVAN_SEQUENCIAS.
#include "base/core/Bloqueio.h"
#include "base/core/QvBase.h"
#include "base/ui/Edits.h"
#include "base/ui/ServicosJanelas.h"
#include "base/ui/ZunoDialogs.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/richtext/DocumentoRico.h"
#include "platform/richtext/ui/EditorRico.h"
#include "regression/tests/RelatorioDeTeste.h"
#include "regression/ui/QVDefineSignificancias_Confiancas.h"
#include "regression/ui/QVNovaTabelaSignficancias.h"
#include "regression/ui/QVObjetoAvaliando.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "report/ui/QVConfiguraRelatorioResumo.h"
#include "report/ui/Qv_Laudo.h"
#include "report_items/core/ConfiguracaoRelatorio.h"
#include "report_items/core/Qv_ItensLaudo.h"
#include "spreadsheet/core/DocumentosEmMemoria.h"
#include "spreadsheet/core/TArquivoOrvan.h"
#include "spreadsheet/core/TGridOrvanDados.h"
#include "spreadsheet/ui/QvDefineVariavel.h"
#include "spreadsheet/ui/QvGrid.h"
#include "spreadsheet/ui/QvOrdenacaoPlanilha.h"
#include "spreadsheet/ui/QvPaginaDeTabelas.h"
#include "statistics_app/core/GradeSistemaDaPlanilha.h"
#include "statistics_app/core/RespostasDoOrvan.h"
#include "statistics_app/tests/ContextoDeTesteDoOrvan.h"
#include "statistics_app/tests/ui/BytesDoProjeto.h"
#include "statistics_app/tests/ui/EstradaDeTeste.h"
#include "statistics_app/tests/ui/ImpressaoDeTeste.h"
#include "statistics_app/ui/ArquivoDoOrvan.h"
#include "tests/tools/NumeroComoOProgramaEscreve.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <tuple>

namespace {

// The columns the model follows: the sample's three and two for columns inserted; a deleted column leaves the ones
// after it a place to the left and an empty one at the end.
constexpr int Colunas = 5;
// The sample's own variables, the dependent last: the one shape the search is drawn on.
constexpr int VariaveisDaAmostra = 3;

// A cell's text as a number, read by the model's own rule: thousands points dropped, the comma as the decimal
// mark; an empty text is none.
std::optional<double> numero(QString t) {
    t = t.trimmed().remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty()) return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? std::optional(v) : std::nullopt;
}

// The search and the reports, as the user's commands leave them: a change of the sheet drops the search and leaves
// every report written from other data; a change of the property leaves the reports; a rename, the summary or a save
// keep the search. A report keeps the summary it was written with until the summary is confirmed with it in view.
struct TLaudosDoModelo {
    // Models found and kept; none where the model cannot tell (the search a file brings).
    std::optional<bool> pesquisa;
    struct TLaudo {
        bool atualizado = true;
        std::optional<QString> resumo; // none where the model cannot tell whether the window rewrote it
        // Read from the file: a locked report is never written again.
        bool bloqueado = false;
    };
    std::vector<TLaudo> laudos;
    // The current report (an index of laudos): the last one written or shown, which stays current while the sheet is
    // shown. In a project just opened the model does not tell which report is current until one is shown.
    std::optional<size_t> atual;
    bool atualConhecido = true;
    void planilhaAlterada() {
        pesquisa = false;
        desatualiza();
    }
    void desatualiza() {
        for (TLaudo& l : laudos) l.atualizado = false;
    }
    // A summary confirmed is rewritten into the current report alone, unless it is locked.
    void resumoConfirmado(const QString& Resumo) {
        for (size_t k = 0; k < laudos.size(); ++k) {
            if (laudos[k].bloqueado) continue;
            if (!atualConhecido)
                laudos[k].resumo.reset();
            else if (atual == k)
                laudos[k].resumo = Resumo;
        }
    }
    // The reports of a project opened come locked.
    void aberto() {
        atual.reset();
        atualConhecido = laudos.empty();
        for (TLaudo& l : laudos) l.bloqueado = true;
    }
};

// A row of the sample: its values, and whether it is left out of the calculations (the mark goes with the row; none
// where the model does not know it).
struct TLinha : std::array<std::optional<double>, Colunas> {
    TLinha(const std::array<std::optional<double>, Colunas>& Valores = {})
        : std::array<std::optional<double>, Colunas>(Valores) {}
    std::optional<bool> desconsiderada = false;
    // Whether the automatic sanitation took the row out: a chosen model's sanitation depends on its statistics,
    // which the model does not follow, so every row's mark is unknown after a model choice; a row made since has
    // none.
    std::optional<bool> saneada = false;
};

// The criteria tables of the program folder and the one in force, as the criteria dialog's commands leave them: a
// table is its description, its file and its Teste F (the value the sequences change); the mode's default table
// holds the description and the values last confirmed or created.
struct TCriteriosDoModelo {
    struct TTabela {
        QString arquivo;
        double sfm = 0;
    };
    std::map<QString, TTabela> tabelas; // by description
    QString padraoDcr;                  // the mode's default table
    double padraoSfm = 0;
    QString ativaDcr; // the table in force: what the search and the report's checks read
    double ativaSfm = 0;
};

// What the sheet, the property and the project's texts must hold.
struct TModelo {
    QStringList nomes; // the variables' names, from column 1
    // The titles of the columns after the variables', to the sheet's last: a column inserted or deleted among the
    // variables moves them and leaves them as they are.
    QStringList vazias;
    QStringList descricoes;               // and their descriptions
    std::vector<TLinha> linhas;           // row 1 first
    int dependente = 3;                   // Y's column, 0 once deleted
    std::map<QString, QString> avaliando; // name -> value, as the property window took it
    QString resumo;
    // The cell the cursor is on, when the model knows it.
    std::optional<std::pair<int, int>> cursor;
    // A number typed into the open editor, not yet stored.
    std::optional<std::optional<double>> digitado;
    // The sheet before each undoable change, and the ones undone.
    struct TFoto {
        std::vector<TLinha> linhas;
        QStringList nomes, descricoes;
        int dependente;
    };
    std::vector<TFoto> desfazer, refazer;
    TLaudosDoModelo projeto;
    TCriteriosDoModelo criterios;
    // Whether a model was chosen: from then on the sheet's rows may be sanitised.
    bool modeloEscolhido = false;

    TFoto foto() const { return {linhas, nomes, descricoes, dependente}; }
    void volta(std::vector<TFoto>& De, std::vector<TFoto>& Para) {
        Para.push_back(foto());
        linhas = De.back().linhas;
        nomes = De.back().nomes;
        descricoes = De.back().descricoes;
        dependente = De.back().dependente;
        De.pop_back();
        projeto.planilhaAlterada();
        // The rows brought back are the sheet's rows as they stand, whose sanitation a model chosen since may have
        // changed.
        if (modeloEscolhido)
            for (TLinha& l : linhas) l.saneada.reset();
    }
    void registra() {
        desfazer.push_back(foto());
        refazer.clear();
        projeto.planilhaAlterada();
    }
    void guardaDigitado() {
        if (!digitado || !cursor) return;
        const auto [c, r] = *cursor;
        const std::optional<double> v = *digitado;
        digitado.reset();
        while (int(linhas.size()) < r) linhas.push_back({});
        if (linhas[size_t(r - 1)][size_t(c - 1)] == v) return;
        registra();
        linhas[size_t(r - 1)][size_t(c - 1)] = v;
    }
};

class Partida;

// The reports of the sequences hold the user's information and the technical summary alone, as the user's settings
// of the report's items leave them in the inferential mode: a report of every item takes seconds, which hundreds of
// seeds cannot spend.
void soItensDoResumo(TContextoDoOrvan& Contexto) {
    for (const tItemLaudo* i : Contexto.Estado.ConfiguracaoRelatorio.Itens)
        if (i && i->Tipo != TipoInfoUsuario && i->Tipo != TipoResumoTecnico)
            IniRelatorio->WriteBool(i->Codigo + QLatin1Char('I'), QStringLiteral("XISI"), false);
}

// One line of the table of actions: its name, how often it is drawn, when it can be done and what it does.
struct TAcao {
    const char* nome;
    int peso;
    bool (*pode)(Partida&);
    void (*faz)(Partida&);
};

class Partida {
public:
    Partida(unsigned Semente, const QString& Pasta) : aleatorio_(Semente), pasta_(Pasta) {
        impressao_.Instala(contexto_, false);
        a_ = pasta_ + QStringLiteral("/A.Qv3");
        b_ = pasta_ + QStringLiteral("/B.Qv3");
        QFile::remove(a_);
        QFile::remove(b_);
        QFile::copy(AmostraDaEstrada(), a_);
        QFile::copy(AmostraDaEstrada(), b_);
        QFile(a_).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile(b_).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // Each sequence starts from the tables the window makes where there are none, so that no seed finds the
        // tables another one left.
        QDir programa(pastaDoPrograma());
        for (const QString& t : programa.entryList(
                 {QStringLiteral("*.NRM"), QStringLiteral("*.NRI"), QStringLiteral("*.NR-")}, QDir::Files))
            programa.remove(t);
        j_ = std::make_unique<TFOrvan>(contexto_, QStringList{});
        soItensDoResumo(contexto_);
        j_->DefinePrimeiraAtivacao(false);
        j_->show();
        ativa();
        abre(a_);
        // Enter goes down, as the model expects.
        j_->Acao(tComandoOrvan::ActionAvancoAbaixo)->trigger();
        // The notice of the automatic sanitation is off: whether a chosen model's sample is sanitised depends on its
        // statistics, which the model does not follow; the sanitation itself stays as the user has it. It is
        // switched off as the notice's own "Não" does it: the command's trigger stands for a choice in the
        // "Avaliação" menu, which opens that menu again for the next option, and a menu left open by no user
        // stays the active window once a dialog has closed it, so the window's shortcuts and right-click menus
        // would not answer (only the first seed of a process meets it: the option is kept off for the next).
        if (j_->Acao(tComandoOrvan::ActInfoSaneamentoAutomatico)->isChecked())
            j_->ExecutaOpcaoDeAvaliacao(tComandoOrvan::ActInfoSaneamentoAutomatico, false);
        m_.nomes = {QStringLiteral("X1"), QStringLiteral("X2"), QStringLiteral("Y")};
        lidoDoArquivo(a_);
        m_.avaliando = {{QStringLiteral("X1"), QStringLiteral("130")}, {QStringLiteral("X2"), QStringLiteral("3")}};
        criteriosDaPasta();
    }
    ~Partida() {
        j_.reset();
        contexto_.Estado.LiberaSistemaEPesquisa();
    }

    void joga(int passos);
    QStringList Passos;

    TFOrvan& j() { return *j_; }
    TModelo& m() { return m_; }
    TGravadorDaEstrada& g() { return g_; }
    TContextoDoOrvanDeTeste& contexto() { return contexto_; }
    qint64 sorteia(qint64 de, qint64 ate) { return std::uniform_int_distribution<qint64>(de, ate)(aleatorio_); }
    void anota(const QString& passo) { Passos << passo; }
    TGridOrvan* grade() { return j_->Controles().GridAmostra; }
    bool naPlanilha() { return j_->Controles().TabSetOrvan->currentIndex() == 0 && j_->PlanilhaVisivel(); }
    bool editorAberto() { return grade()->EditorAtivo() != nullptr; }
    // The window active, as the user's keys find it: its shortcuts (Ctrl+Z, Ctrl+Del) work only then.
    void ativa() {
        j_->activateWindow();
        (void)QTest::qWaitForWindowActive(j_.get(), 2000);
    }
    QString pastaDoPrograma() const { return pasta_ + QStringLiteral("/Programas/"); }
    // The criteria tables of the program folder become the model's, the mode's default one in force.
    void criteriosDaPasta();
    QString arquivoA() const { return a_; }
    QString arquivoB() const { return b_; }
    void abre(const QString& Nome) {
        j_->Arquivo().Novo();
        ASSERT_EQ(j_->Arquivo().Abre(Nome), rjFeito);
        grade()->setFocus();
    }
    // The sheet and the summary the file holds become the model's (the file is where a project comes from).
    void lidoDoArquivo(const QString& Arquivo);
    // The window compared with the model.
    void confere();
    // The file compared with the model.
    void confereArquivo(const QString& Arquivo);

private:
    std::mt19937 aleatorio_;
    QString pasta_, a_, b_;
    RelatorioDeTeste ganchos_;
    TContextoDoOrvanDeTeste contexto_;
    TImpressaoDeTeste impressao_;
    TGravadorDaEstrada g_{{}, mrYes};
    std::unique_ptr<TFOrvan> j_;
    TModelo m_;
};

bool linhaVazia(const std::array<std::optional<double>, Colunas>& Linha);

// The letters a new sheet titles its n-th column with, and a column inserted with the first of them that no title
// holds: A to Z, then AA, AB and on.
QString letrasDaColuna(int n) {
    QString r;
    for (; n > 0; n = (n - 1) / 26) r.prepend(QChar(u'A' + (n - 1) % 26));
    return r;
}
QString tituloDeColunaNova(const TModelo& m) {
    for (int n = 1;; ++n) {
        const QString t = letrasDaColuna(n);
        if (!m.nomes.contains(t, Qt::CaseInsensitive) && !m.vazias.contains(t, Qt::CaseInsensitive)) return t;
    }
}

// The titles of the empty columns of a project opened from a file: the file's own columns after the variables, then
// the letters a new sheet gives each place. A project opened has one empty column after its file's, and 20 columns
// at the least.
QStringList vaziasDoArquivo(const orvanteste::TProjetoDosBytes& l, int Variaveis) {
    QStringList r;
    for (size_t k = size_t(Variaveis); k < l.Variaveis.size(); ++k) r << l.Variaveis[k].Nome;
    const int colunas = std::max(20, int(l.Variaveis.size()) + 1);
    for (int c = std::max<int>(int(l.Variaveis.size()), Variaveis) + 1; c <= colunas; ++c) r << letrasDaColuna(c);
    return r;
}

void Partida::lidoDoArquivo(const QString& Arquivo) {
    QFile f(Arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << Arquivo.toStdString();
    const orvanteste::TProjetoDosBytes l = orvanteste::LeBytesDoProjeto(f.readAll());
    ASSERT_TRUE(l.Erro.isEmpty()) << l.Erro.toStdString();
    // A cell shows its value to the column's decimals, halves away from zero.
    const auto mostrado = [](const orvanteste::TVariavelDosBytes& v, size_t r) -> std::optional<double> {
        if (r >= v.Valores.size() || !v.Valores[r]) return std::nullopt;
        const double escala = std::pow(10.0, v.CasasDecimais);
        return std::round(*v.Valores[r] * escala) / escala;
    };
    m_.linhas.clear();
    for (size_t r = 0; r < l.NumerosDasLinhas.size(); ++r) {
        std::array<std::optional<double>, Colunas> linha;
        for (size_t c = 0; c < size_t(Colunas) && c < l.Variaveis.size(); ++c) linha[c] = mostrado(l.Variaveis[c], r);
        m_.linhas.push_back(linha);
    }
    while (!m_.linhas.empty() && linhaVazia(m_.linhas.back())) m_.linhas.pop_back();
    m_.descricoes.clear();
    for (int c = 1; c <= int(m_.nomes.size()); ++c)
        m_.descricoes << (size_t(c) <= l.Variaveis.size() ? l.Variaveis[size_t(c - 1)].Descricao : QString());
    m_.vazias = vaziasDoArquivo(l, int(m_.nomes.size()));
    m_.resumo = orvanteste::TextoDoRtf(l.Resumo.Documento);
    m_.cursor.reset();
    m_.digitado.reset();
    m_.desfazer.clear();
    m_.refazer.clear();
}

// ---------------------------------------------------------------- the actions

// A number as a user types it: an integer or one with one or two decimals, sometimes negative; and its value.
std::pair<QString, double> numeroDigitado(Partida& p) {
    const qint64 inteiro = p.sorteia(0, 99999);
    const int casas = int(p.sorteia(0, 2));
    const qint64 decimais = casas == 0 ? 0 : p.sorteia(0, casas == 1 ? 9 : 99);
    const bool negativo = p.sorteia(0, 5) == 0;
    QString t = QString::number(inteiro);
    double v = double(inteiro);
    if (casas > 0) {
        t += QLatin1Char(',') + QStringLiteral("%1").arg(decimais, casas, 10, QLatin1Char('0'));
        v += double(decimais) / (casas == 1 ? 10.0 : 100.0);
    }
    if (negativo) {
        t.prepend(QLatin1Char('-'));
        v = -v;
    }
    return {t, v};
}

bool podeClicar(Partida& p) { return p.naPlanilha() && !p.editorAberto(); }
// Typing and the cursor's commands work where the model follows the sheet: its variables' columns, and down to one
// row past the last.
bool podeDigitar(Partida& p) {
    return p.naPlanilha() && !p.editorAberto() && p.m().cursor.has_value() &&
           p.m().cursor->first <= int(p.m().nomes.size()) && p.m().cursor->second <= int(p.m().linhas.size()) + 1;
}
bool comEditor(Partida& p) { return p.naPlanilha() && p.editorAberto(); }

void tecla(Partida& p, Qt::Key Tecla, Qt::KeyboardModifiers Mod = Qt::NoModifier) {
    QWidget* alvo = p.editorAberto() ? p.grade()->EditorAtivo() : static_cast<QWidget*>(p.grade());
    QTest::keyClick(alvo, Tecla, Mod);
}

// The cursor after a move by (dc, dr), kept off the titles and the row numbers. A sheet has 21 columns and 41 rows
// of data at the least, far more than the sequences reach (their cursor stays within the model's columns and a
// row or two past the data), so its far edges never stop a move.
void move(Partida& p, int dc, int dr) {
    if (!p.m().cursor) return;
    auto [c, r] = *p.m().cursor;
    p.m().cursor = {std::max(c + dc, 1), std::max(r + dr, 1)};
}

// A block of the model's columns within the data, at most Altura rows high: left, top, right, bottom.
std::array<int, 4> sorteiaBloco(Partida& p, int Altura) {
    const int linhas = int(p.m().linhas.size());
    const int colunas = int(p.m().nomes.size());
    const int c1 = int(p.sorteia(1, colunas)), c2 = int(p.sorteia(c1, colunas));
    const int r1 = int(p.sorteia(1, linhas)), r2 = int(p.sorteia(r1, std::min(linhas, r1 + Altura - 1)));
    return {c1, r1, c2, r2};
}

// A click on the first cell and a Shift+click on the last (none for a single cell).
void selecionaBloco(Partida& p, int C1, int R1, int C2, int R2) {
    QTest::mouseClick(p.grade()->viewport(), Qt::LeftButton, {}, p.grade()->CellRect(C1, R1).center());
    if (C2 != C1 || R2 != R1)
        QTest::mouseClick(p.grade()->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          p.grade()->CellRect(C2, R2).center());
}

// A right-click at a point of the sheet, then a click on the command in the menu it opens. The click goes to the
// window, as the pointer's does, so the point is where the window has the sheet at that moment: a tab change asks for
// a layout (the report's bar goes, the sheet moves up a row) that runs only when events are let through, as the move
// of the pointer lets them. The layouts asked for run first, and the point is taken again after the move, until the
// sheet stands still under it.
void clicaComMenu(Partida& p, QPoint Ponto, tComandoOrvan Comando) {
    QWindow* janela = p.j().windowHandle();
    QWidget* folha = p.grade()->viewport();
    const auto naJanela = [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return janela->mapFromGlobal(folha->mapToGlobal(Ponto));
    };
    QPoint ponto = naJanela();
    for (int vez = 0; vez < 5; ++vez) {
        QTest::mouseMove(janela, ponto);
        const QPoint agora = naJanela();
        if (agora == ponto) break;
        ponto = agora;
    }
    QTest::mouseClick(janela, Qt::RightButton, {}, ponto);
    QMenu* menu = p.j().Controles().PopupMenuCelula;
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 2000)) << "the right-click menu opens";
    QAction* a = p.j().Acao(Comando);
    ASSERT_TRUE(menu->actions().contains(a) && a->isEnabled()) << a->text().toStdString();
    QWindow* jm = menu->windowHandle();
    QTest::mouseClick(jm, Qt::LeftButton, {}, jm->mapFromGlobal(menu->mapToGlobal(menu->actionGeometry(a).center())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }, 2000));
}

// ---------------------------------------------------------------- the search, the model and the reports

bool laudoNaTela(Partida& p) { return !p.naPlanilha() && qobject_cast<TFormLaudo*>(p.j().LaudoEmVista()) != nullptr; }

// A search is drawn on the project's three variables with every cell filled and the property given, on a sample
// small enough that it ends within a second or two.
bool amostraPesquisavel(Partida& p) {
    const TModelo& m = p.m();
    if (m.nomes.size() != VariaveisDaAmostra || m.dependente != VariaveisDaAmostra || m.linhas.size() < 5 ||
        m.linhas.size() > 16)
        return false;
    for (const auto& linha : m.linhas)
        if (!std::all_of(linha.begin(), linha.begin() + VariaveisDaAmostra,
                         [](const auto& v) { return v.has_value(); }))
            return false;
    for (int c = 1; c < m.dependente; ++c)
        if (!m.avaliando.count(m.nomes[c - 1])) return false;
    // Rows left out take no part: five rows in use at least, and every row's mark known.
    const auto emUso =
        std::count_if(m.linhas.begin(), m.linhas.end(), [](const TLinha& l) { return l.desconsiderada == false; });
    const bool marcasConhecidas =
        std::all_of(m.linhas.begin(), m.linhas.end(), [](const TLinha& l) { return l.desconsiderada.has_value(); });
    return emUso >= 5 && marcasConhecidas;
}

// "Selecionar modelo e gerar laudo", or "Pesquisar modelos" once a search stands: the property window confirmed as
// it is, the first model of the best list chosen, and a report written and shown as the current one: a new one, or,
// where the current report stands for the data and is not locked, the one the user's answer chooses (it rewritten, or
// a new one).
void escolheModeloEEscreveLaudo(Partida& p, bool PesquisaDeNovo) {
    TModelo& m = p.m();
    const bool pergunta = m.projeto.atual && m.projeto.laudos[*m.projeto.atual].atualizado &&
                          !m.projeto.laudos[*m.projeto.atual].bloqueado;
    const bool reescreve = pergunta && p.sorteia(0, 1) == 0;
    p.anota((PesquisaDeNovo ? QStringLiteral("Pesquisar modelos") : QStringLiteral("Selecionar modelo e gerar laudo")) +
            QStringLiteral(", Confirmar, o primeiro modelo, Selecionar") +
            (!pergunta   ? QString()
             : reescreve ? QStringLiteral(", Reescrever laudo")
                         : QStringLiteral(", Manter laudo atual e criar novo")));
    // The sheet's tab and one a report.
    const int abas = int(m.projeto.laudos.size()) + 1;
    const qsizetype mensagens = p.g().Mensagens.size();
    p.g().Respostas << (reescreve ? rjSim : rjNovoLaudo);
    const TEscolhaNaEstrada e = EscolheOPrimeiroModelo(p.j(), p.g(), QStringLiteral("Precisão"), PesquisaDeNovo);
    m.modeloEscolhido = true;
    for (TLinha& l : m.linhas) l.saneada.reset();
    // Rows pasted over others can leave a sample that the first model fits exactly: the program says so and writes
    // no report. Which samples do is the regression's answer, which the model takes as given.
    if (p.g().Mensagens.size() > mensagens &&
        p.g().Mensagens.back().TextoSimples.contains(QStringLiteral("sem resíduos"))) {
        EXPECT_EQ(p.j().Abas().NumeroDeAbas(), abas) << "no report for a model without residuals";
        m.projeto.pesquisa = true;
        std::map<QString, QString> lista;
        for (const QString& n : m.nomes)
            if (m.avaliando.count(n)) lista[n] = m.avaliando[n];
        m.avaliando = lista;
        m.cursor.reset();
        return;
    }
    EXPECT_EQ(p.g().Mensagens.size() - mensagens, pergunta ? 1 : 0)
        << "the question of a rewrite: "
        << (p.g().Mensagens.size() > mensagens ? p.g().Mensagens.back().TextoSimples.toStdString() : std::string());
    // The options run a search only where none stands.
    if (!PesquisaDeNovo && m.projeto.pesquisa) {
        EXPECT_EQ(e.Opcoes, *m.projeto.pesquisa ? 0 : 1) << "the search options";
    }
    EXPECT_EQ(e.Avaliando, 1) << "the property window";
    ASSERT_EQ(e.Melhores, 1) << "the best models' window";
    ASSERT_EQ(p.j().Abas().NumeroDeAbas(), reescreve ? abas : abas + 1) << "a new report";
    ASSERT_TRUE(laudoNaTela(p)) << "the report shown";
    m.projeto.pesquisa = true;
    // The property window confirmed keeps the values of the variables it shows alone.
    std::map<QString, QString> lista;
    for (const QString& n : m.nomes)
        if (m.avaliando.count(n)) lista[n] = m.avaliando[n];
    m.avaliando = lista;
    if (!reescreve) {
        m.projeto.laudos.emplace_back();
        m.projeto.atual = m.projeto.laudos.size() - 1;
    }
    m.projeto.laudos[*m.projeto.atual] = {true, m.resumo, false};
    // The choice changes no data: the next Ctrl+Z takes back the user's last change before it.
    m.cursor.reset();
}

// Occurrences of a summary in a report's text: its first line, which the words typed before it make its own.
int vezesDoResumo(const QString& Texto, const QString& Resumo) {
    const QString linha = Resumo.section(QLatin1Char('\n'), 0, 0).trimmed();
    return linha.isEmpty() ? 1 : int(Texto.count(linha));
}

// ---------------------------------------------------------------- the sheet's own commands: sort, columns inserted

// A column's command after a click on a cell of it: from the sheet's menu (0), or from the menu a right-click then
// opens on that cell (1) or on the column's title (2).
void comandoNaColuna(Partida& p, int C, int R, int Como, tComandoOrvan DoMenu, tComandoOrvan DoBotaoDireito) {
    QTest::mouseClick(p.grade()->viewport(), Qt::LeftButton, {}, p.grade()->CellRect(C, R).center());
    if (Como == 0) {
        p.j().ActionListUpdate();
        p.j().Acao(DoMenu)->trigger();
    } else {
        clicaComMenu(p, p.grade()->CellRect(C, Como == 2 ? 0 : R).center(), DoBotaoDireito);
    }
}

// A row with no value in any column.
bool linhaVazia(const std::array<std::optional<double>, Colunas>& Linha) {
    return std::all_of(Linha.begin(), Linha.end(), [](const auto& v) { return !v; });
}

// A row with no value and no mark: a row of the sheet no more once it is the last.
bool linhaSemNada(const TLinha& Linha) { return linhaVazia(Linha) && Linha.desconsiderada == false; }

// The last row that holds a value: the rows a sort moves, and the rows a file keeps (the marks of empty rows after
// it are not kept).
int ultimaLinhaComDados(const TModelo& m) {
    int n = int(m.linhas.size());
    while (n > 0 && linhaVazia(m.linhas[size_t(n - 1)])) --n;
    return n;
}

// The rows down to the last one that holds a value, in the order a sort by a column gives them: empty cells first,
// then the numbers by value; rows of equal keys keep the order of their row numbers written as text (row 10 before
// row 9); a descending sort is the ascending order turned round.
void ordenaNoModelo(TModelo& m, int Coluna, bool Crescente) {
    const int n = ultimaLinhaComDados(m);
    std::vector<int> ordem(size_t(n), 0);
    for (int r = 1; r <= n; ++r) ordem[size_t(r - 1)] = r;
    const auto chave = [&m, Coluna](int r) {
        const std::optional<double>& v = m.linhas[size_t(r - 1)][size_t(Coluna - 1)];
        return std::tuple(v.has_value(), v.value_or(0.0), QString::number(r));
    };
    std::sort(ordem.begin(), ordem.end(), [&chave](int a, int b) { return chave(a) < chave(b); });
    if (!Crescente) std::reverse(ordem.begin(), ordem.end());
    const auto antes = m.linhas;
    for (int k = 0; k < n; ++k) m.linhas[size_t(k)] = antes[size_t(ordem[size_t(k)] - 1)];
}

// The rows down to the last one that holds a value in the order a sort by a text column gives them, from the
// column's texts: empty cells first, then the texts in their characters' order (the sequences sort texts of numbers
// written without a sign: digits, thousands points and a decimal comma, which every language orders the same way,
// the signs before the digits), equal texts by their row numbers written as text; descending turned round.
void ordenaPorTextos(TModelo& m, const QStringList& Textos, bool Crescente) {
    const int n = ultimaLinhaComDados(m);
    std::vector<int> ordem(size_t(n), 0);
    for (int r = 1; r <= n; ++r) ordem[size_t(r - 1)] = r;
    const auto chave = [&Textos](int r) {
        const QString& t = Textos[r - 1];
        return std::tuple(!t.isEmpty(), t, QString::number(r));
    };
    std::sort(ordem.begin(), ordem.end(), [&chave](int a, int b) { return chave(a) < chave(b); });
    if (!Crescente) std::reverse(ordem.begin(), ordem.end());
    const auto antes = m.linhas;
    for (int k = 0; k < n; ++k) m.linhas[size_t(k)] = antes[size_t(ordem[size_t(k)] - 1)];
}

// Planilha › Ordenar linhas: the column clicked in the dialog's list (its first entry is the row numbers), a
// direction, "Ordena planilha".
void ordenaPeloDialogo(Partida& p, int C, bool Crescente) {
    p.g().Roteiros << RoteiroDe<TFOrdenarPlanilha>([C, Crescente](TFOrdenarPlanilha& d) {
        QListWidget* l = d.Controles().LBColunasDisponiveis;
        ASSERT_GT(l->count(), C);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(C)).center());
        QTest::mouseClick(Crescente ? d.Controles().RBSentidoCrescente : d.Controles().RBSentidoDecrescente,
                          Qt::LeftButton);
        QTest::mouseClick(d.Controles().BtnOrdenar, Qt::LeftButton);
    });
    p.j().ActionListUpdate();
    p.j().Acao(tComandoOrvan::ActionOrdenarLinhas)->trigger();
    ASSERT_TRUE(p.g().Roteiros.isEmpty()) << "the sort dialog opens";
}

// ---------------------------------------------------------------- numbers as the sheet writes them, and words

// A number as the program writes it, and the value a column of two decimals keeps.
struct TNumeroEscrito {
    QString teclas;
    double valor = 0;
};
TNumeroEscrito numeroComoAPlanilhaEscreve(Partida& p) {
    const TNumeroDigitadoDeTeste n = NumeroComoOProgramaEscreve(p);
    return {n.teclas, double(n.centavos) / 100.0};
}

// Words as a user puts them where a number goes: none of them is a number.
const char* const Palavras[] = {"abc", "mil", "x", "dez reais", "um.dois", "12a", "1,2,3", "1.2.3"};

// Which columns are numeric is the sequences' own doing: every variable's column, as the actions that change a kind
// change it back and a column inserted is made a numeric variable at once.
bool colunaNumerica(Partida& p, int C) { return C >= 1 && C <= int(p.m().nomes.size()); }
bool podeDigitarNumero(Partida& p) { return podeDigitar(p) && colunaNumerica(p, p.m().cursor->first); }

// ---------------------------------------------------------------- rows deleted

// The ways the selected rows are deleted: the keys the sheet's menu shows for it, the menu, and the menu a
// right-click on a cell of the block opens (the block is kept).
const struct {
    const char* nome;
    void (*faz)(Partida& p, int C, int R);
} ExclusaoDeLinhas[] = {
    {"Ctrl+Del", [](Partida& p, int, int) { tecla(p, Qt::Key_Delete, Qt::ControlModifier); }},
    {"Planilha › Excluir linhas selecionadas",
     [](Partida& p, int, int) { p.j().Acao(tComandoOrvan::ActionExcluirAmostragensSelecionadas)->trigger(); }},
    {"botão direito no bloco, Excluir elemento(s) da amostra",
     [](Partida& p, int C, int R) {
         clicaComMenu(p, p.grade()->CellRect(C, R).center(), tComandoOrvan::Pop_ExcluirAmostragem);
     }},
};

// ---------------------------------------------------------------- a column's kind changed and back

// A value table put into the program folder's table file as the store keeps it, replacing one of that name and
// kind: a text file in Windows-1252 with CR LF line ends, each table a header line ("±", the name, "²", Q or D)
// and its option lines ("text²value" with a decimal comma; a dichotomic table's two texts alone), then an empty
// line. The variable dialog reads the file each time it lists or loads a table.
void poeTabelaDeValores(Partida& p, const QString& Nome, int Tipo, const tTabelaDeOpcoes& Tabela) {
    const QChar inicio(0xB1), separador(0xB2);
    const QChar letra = Tipo == tvDicotomica ? QLatin1Char('D') : QLatin1Char('Q');
    const QString cabecalho = inicio + Nome + separador + letra;
    QFile f(p.pastaDoPrograma() + QStringLiteral("Tabela_Variaveis.QvT"));
    QStringList linhas;
    if (f.open(QIODevice::ReadOnly)) {
        linhas = DeWindows1252(f.readAll()).split(QStringLiteral("\r\n"));
        f.close();
        if (!linhas.isEmpty() && linhas.back().isEmpty()) linhas.removeLast();
    }
    QStringList saida;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        if (linhas[i] == cabecalho) {
            while (i < linhas.size() && !linhas[i].isEmpty()) ++i;
            continue;
        }
        saida << linhas[i];
    }
    if (!saida.isEmpty() && !saida.back().isEmpty()) saida << QString();
    saida << cabecalho;
    for (const tItemTabelado& o : Tabela) {
        QString valor = QString::number(double(o.Valor), 'f', 2);
        while (valor.endsWith(QLatin1Char('0'))) valor.chop(1);
        if (valor.endsWith(QLatin1Char('.'))) valor.chop(1);
        saida << (Tipo == tvDicotomica ? o.Texto
                                       : o.Texto + separador + valor.replace(QLatin1Char('.'), QLatin1Char(',')));
    }
    saida << QString();
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << f.fileName().toStdString();
    f.write(ParaWindows1252(saida.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

// The options of the qualitative table the kind changes use, in the table's order.
const char* const OpcoesQualitativas[] = {"Baixo", "Médio", "Alto", "Muito alto"};

// The first option within 0.01 of a value, as a numeric cell finds its option when its column becomes qualitative.
std::optional<size_t> opcaoDoValor(const tTabelaDeOpcoes& Tabela, double Valor) {
    for (size_t i = 0; i < Tabela.size(); ++i)
        if (std::fabs(double(Tabela[i].Valor) - Valor) <= 0.01) return i;
    return std::nullopt;
}

// The option a list editor ends on after the keys: each key adds to the search, which moves to the first option
// that starts with it (letter case aside) and stays where it was when none does; it starts on the cell's option.
std::optional<size_t> opcaoDasTeclas(const tTabelaDeOpcoes& Tabela, std::optional<size_t> Inicial,
                                     const QString& Teclas) {
    std::optional<size_t> atual = Inicial;
    for (qsizetype k = 1; k <= Teclas.size(); ++k)
        for (size_t i = 0; i < Tabela.size(); ++i)
            if (Tabela[i].Texto.startsWith(Teclas.left(k), Qt::CaseInsensitive)) {
                atual = i;
                break;
            }
    return atual;
}

// Keys typed as a user types them, letters with accents too (QTest's own typing knows only ASCII).
void digita(QWidget* Alvo, const QString& Teclas) {
    for (const QChar ch : Teclas)
        if (ch.unicode() < 128)
            QTest::keyClick(Alvo, char(ch.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, Alvo, Qt::Key(ch.toUpper().unicode()), QString(ch), Qt::NoModifier);
}

// The variable dialog on the column of a clicked cell: a name typed when one is given, a click on the kind's tab, on
// the table in its list when the kind takes one, on "usar" for a numeric one left out of use, and on Confirmar.
void defineTipo(Partida& p, int C, int R, int Tipo, const QString& Tabela, const QString& Nome = {}) {
    QTest::mouseClick(p.grade()->viewport(), Qt::LeftButton, {}, p.grade()->CellRect(C, R).center());
    p.g().Roteiros << RoteiroDe<TFConfiguraVariaveis>([Tipo, Tabela, Nome](TFConfiguraVariaveis& d) {
        if (!Nome.isEmpty()) {
            QLineEdit* e = d.Controles().EditNomeVar;
            e->setFocus();
            e->selectAll();
            QTest::keyClicks(e, Nome);
        }
        QTabBar* abas = d.Controles().PageControlVariaveis->tabBar();
        QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(Tipo).center());
        if (!Tabela.isEmpty()) {
            QTreeWidget* l = (Tipo == tvQualitativa ? d.Controles().PaginaQualitativa : d.Controles().PaginaDicotomica)
                                 ->Controles()
                                 .Lista;
            const QList<QTreeWidgetItem*> achados = l->findItems(Tabela, Qt::MatchExactly | Qt::MatchRecursive);
            ASSERT_EQ(achados.size(), 1) << Tabela.toStdString();
            l->scrollToItem(achados.front());
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(achados.front()).center());
        }
        // A column back to numeric is put back into use: a text one was taken out of it.
        if (QCheckBox* uso = d.Controles().CB_UsarComo_Variavel; Tipo == tvNumerica && !uso->isChecked()) {
            QTest::mouseClick(uso, Qt::LeftButton);
            ASSERT_TRUE(uso->isChecked());
        }
        QTest::mouseClick(d.Controles().BtnConfirmar, Qt::LeftButton);
    });
    // The commands as the window's idle time leaves them after the click (and after a dialog before).
    p.j().ActionListUpdate();
    p.j().Acao(tComandoOrvan::ActionDefinirVariavelAtual)->trigger();
    ASSERT_TRUE(p.g().Roteiros.isEmpty()) << "the variable dialog opens";
}

// ---------------------------------------------------------------- rows left out of the calculations

// The marks of the model's rows as the sheet shows them and as the regression system reads them from the sheet, or
// from the file read back; rows past the model's are all in use. A file keeps the marks of the rows down to the last
// that holds a value; whether it keeps those of the empty rows after it is not followed.
void confereDesconsideradas(const TModelo& m, TGridOrvanDados& Grade, bool DoArquivo) {
    TGradeSistemaDaPlanilha sistema(Grade);
    const char* Onde = DoArquivo ? "no arquivo, " : "";
    for (int r = 1; r <= std::max<int>(int(m.linhas.size()), Grade.UltimaLinhaUsada()); ++r) {
        const std::optional<bool> marca = r <= int(m.linhas.size()) ? m.linhas[size_t(r - 1)].desconsiderada : false;
        if (!marca || (DoArquivo && r > ultimaLinhaComDados(m))) continue;
        const bool esperado = *marca;
        EXPECT_EQ(!Grade.AmostragemUsada(r), esperado) << Onde << "linha " << r << " desconsiderada";
        EXPECT_EQ(sistema.TemEstadoDaLinha(r) && sistema.LinhaNaoUsada(r), esperado)
            << Onde << "linha " << r << " fora dos cálculos";
    }
}

// The ways the selected rows are left out or taken back: the sheet's menu, and the menu a right-click on the number
// of a row of the block opens.
const struct {
    const char* nome;
    void (*faz)(Partida& p, bool Usar, int R);
} UsoDasLinhas[] = {
    {"Planilha ›",
     [](Partida& p, bool Usar, int) {
         // A command the menu shows grey does nothing when chosen: the model must have drawn one it offers.
         QAction* a = p.j().Acao(Usar ? tComandoOrvan::ActionLiberaLinha : tComandoOrvan::ActionBloqueiaLinha);
         ASSERT_TRUE(a->isEnabled()) << a->text().toStdString();
         a->trigger();
     }},
    {"botão direito no número da linha,",
     [](Partida& p, bool Usar, int R) {
         clicaComMenu(p, p.grade()->CellRect(0, R).center(),
                      Usar ? tComandoOrvan::Pop_Usaramostragem : tComandoOrvan::Pop_DeconsiderarAmostragem);
     }},
};

// ---------------------------------------------------------------- the criteria tables

// The mode's default table of the inferential mode, where the program keeps the table in force between two runs.
const QString TabelaPadraoDoModo = QStringLiteral("Significâncias, confianças e critérios (I).NRI");

// A criteria table's description and Teste F (in percent) read from its file's bytes by the tests' own reading: an
// INI text in Windows-1252 whose [Geral] section holds Dcr and sfm, a fraction written with a decimal comma.
std::optional<std::pair<QString, double>> tabelaDosBytes(const QString& Arquivo) {
    QFile f(Arquivo);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    // Windows-1252 differs from Latin-1 in 0x80..0x9F alone, where it holds typographic signs.
    static const char16_t De80a9F[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                         0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                         0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                         0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
    QString texto;
    for (const char b : f.readAll()) {
        const auto u = static_cast<unsigned char>(b);
        texto += QChar(u >= 0x80 && u <= 0x9F ? De80a9F[u - 0x80] : char16_t(u));
    }
    QString secao, dcr;
    std::optional<double> sfm;
    for (const QString& linha : texto.split(QStringLiteral("\r\n"))) {
        if (linha.startsWith(QLatin1Char('['))) {
            secao = linha.mid(1, linha.indexOf(QLatin1Char(']')) - 1);
            continue;
        }
        if (secao.compare(QStringLiteral("Geral"), Qt::CaseInsensitive) != 0) continue;
        const QString chave = linha.section(QLatin1Char('='), 0, 0).trimmed();
        const QString valor = linha.section(QLatin1Char('='), 1);
        if (chave.compare(QStringLiteral("Dcr"), Qt::CaseInsensitive) == 0) dcr = valor;
        if (chave.compare(QStringLiteral("sfm"), Qt::CaseInsensitive) == 0) sfm = numero(valor);
    }
    if (!sfm) return std::nullopt;
    return std::pair(dcr, *sfm * 100);
}

void Partida::criteriosDaPasta() {
    TCriteriosDoModelo& c = m_.criterios;
    for (const QString& t : QDir(pastaDoPrograma()).entryList({QStringLiteral("*.NRM")}, QDir::Files)) {
        const auto lido = tabelaDosBytes(pastaDoPrograma() + t);
        ASSERT_TRUE(lido) << t.toStdString();
        c.tabelas[lido->first] = {t, lido->second};
    }
    const auto padrao = tabelaDosBytes(pastaDoPrograma() + TabelaPadraoDoModo);
    ASSERT_TRUE(padrao) << "a tabela padrão do modo";
    std::tie(c.padraoDcr, c.padraoSfm) = *padrao;
    std::tie(c.ativaDcr, c.ativaSfm) = *padrao;
}

// The criteria files of the program folder: the tables and the mode's default one, and no deleted table left pending.
void confereArquivosDeCriterios(const TCriteriosDoModelo& m, const QString& Pasta) {
    QStringList esperados;
    for (const auto& [dcr, t] : m.tabelas) esperados << t.arquivo;
    esperados << TabelaPadraoDoModo;
    QStringList achados =
        QDir(Pasta).entryList({QStringLiteral("*.NRM"), QStringLiteral("*.NRI"), QStringLiteral("*.NR-")}, QDir::Files);
    esperados.sort();
    achados.sort();
    EXPECT_EQ(achados.join(QLatin1Char('|')).toStdString(), esperados.join(QLatin1Char('|')).toStdString())
        << "os arquivos de critérios";
    for (const auto& [dcr, t] : m.tabelas) {
        const auto lido = tabelaDosBytes(Pasta + t.arquivo);
        ASSERT_TRUE(lido) << t.arquivo.toStdString();
        EXPECT_EQ(lido->first.toStdString(), dcr.toStdString()) << "nos bytes de " << t.arquivo.toStdString();
        EXPECT_NEAR(lido->second, t.sfm, 1e-9) << "nos bytes de " << t.arquivo.toStdString() << ", Teste F";
    }
    const auto padrao = tabelaDosBytes(Pasta + TabelaPadraoDoModo);
    ASSERT_TRUE(padrao) << "a tabela padrão do modo";
    EXPECT_EQ(padrao->first.toStdString(), m.padraoDcr.toStdString()) << "nos bytes da tabela padrão do modo";
    EXPECT_NEAR(padrao->second, m.padraoSfm, 1e-9) << "nos bytes da tabela padrão do modo, Teste F";
}

// The descriptions in the dialog's list order: by their text, letter case aside (the sequences' names differ in
// their first letters).
QStringList tabelasEmOrdem(const TCriteriosDoModelo& m) {
    QStringList l;
    for (const auto& [dcr, t] : m.tabelas) l << dcr;
    std::sort(l.begin(), l.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return l;
}

// What the dialog holds while it is open, besides the files: the table selected, the Teste F its field shows, the
// tables deleted since it opened (back on a close without confirming) and the table in force when the first one in
// force went (in force again on such a close).
struct TDialogoDeCriterios {
    QString selecionada;
    double campo = 0;
    std::map<QString, TCriteriosDoModelo::TTabela> excluidas;
    std::optional<std::pair<QString, double>> ativaExcluida;
};

// Names of tables the sequences create or rename to: accents that the file keeps in Windows-1252, first letters
// that differ from each other's and from the table the program makes.
const char* const NomesDeTabelas[] = {"Minha tabela", "Norma urbana", "Rural", "Critérios próprios",
                                      "Avaliação de lotes"};

// A name for a new or renamed table: listed by no table and by no deleted one, whose file would take its name.
QString nomeDeTabelaLivre(Partida& p, const TDialogoDeCriterios& d) {
    QStringList livres;
    for (const char* n : NomesDeTabelas) {
        const QString nome = QString::fromUtf8(n);
        if (!p.m().criterios.tabelas.count(nome) && !d.excluidas.count(nome)) livres << nome;
    }
    return livres.isEmpty() ? QString() : livres[int(p.sorteia(0, livres.size() - 1))];
}

// The steps inside the criteria dialog, each with the mouse and the keys, and what the model says of each.
void passoNosCriterios(Partida& p, TFSignificancias& f, TDialogoDeCriterios& d) {
    TCriteriosDoModelo& m = p.m().criterios;
    const auto& c = f.Controles();
    QComboBox* lista = c.ComboCriterios;
    const QStringList ordem = tabelasEmOrdem(m);
    switch (p.sorteia(0, 5)) {
    case 0: { // another table chosen in the list: its file's values in the fields and in force
        if (ordem.size() < 2) return;
        QString outra;
        do outra = ordem[int(p.sorteia(0, ordem.size() - 1))];
        while (outra == d.selecionada);
        p.anota(QStringLiteral("  seleciona a tabela \"%1\"").arg(outra));
        const int k = int(ordem.indexOf(outra));
        ASSERT_EQ(lista->itemText(k).toStdString(), outra.toStdString()) << "a lista de tabelas";
        // The list opened with the mouse, the table reached with the keys: a click on an item just after the list
        // opens is taken as the end of the click that opened it, and ignored.
        QTest::mouseClick(lista, Qt::LeftButton);
        QAbstractItemView* v = lista->view();
        ASSERT_TRUE(QTest::qWaitFor([v] { return v->isVisible(); }, 2000)) << "a lista de tabelas abre";
        QTest::keyClick(v, Qt::Key_Home);
        for (int i = 0; i < k; ++i) QTest::keyClick(v, Qt::Key_Down);
        QTest::keyClick(v, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([v] { return !v->isVisible(); }, 2000)) << "a lista de tabelas fecha";
        d.selecionada = outra;
        d.campo = m.tabelas[outra].sfm;
        m.ativaDcr = outra;
        m.ativaSfm = d.campo;
        return;
    }
    case 1: { // Teste F typed
        const double valores[] = {1, 2, 5, 10, 20};
        const double v = valores[p.sorteia(0, 4)];
        p.anota(QStringLiteral("  Teste F: digita \"%1\"").arg(v));
        QTest::mouseClick(c.NotebookPaginas->tabBar(), Qt::LeftButton, {},
                          c.NotebookPaginas->tabBar()->tabRect(pcSignificancias).center());
        c.EditFModelo->setFocus();
        c.EditFModelo->selectAll();
        QTest::keyClicks(c.EditFModelo, QString::number(v));
        d.campo = v;
        return;
    }
    case 2: { // a new table of the fields' values: written with the mode's default one, selected and in force
        const QString nome = nomeDeTabelaLivre(p, d);
        if (nome.isEmpty()) return;
        p.anota(QStringLiteral("  Criar nova tabela de critérios \"%1\", Confirmar").arg(nome));
        p.g().Roteiros << RoteiroDe<TFNovaTabelaSignificancias>([nome](TFNovaTabelaSignificancias& n) {
            n.Controles().EditNomeTabela->setFocus();
            digita(n.Controles().EditNomeTabela, nome);
            QTest::mouseClick(n.Controles().SBSelecionar, Qt::LeftButton);
        });
        QTest::mouseClick(c.SBCriarNovo, Qt::LeftButton);
        ASSERT_TRUE(p.g().Roteiros.isEmpty()) << "a janela do nome da tabela se abre";
        m.tabelas[nome] = {nome + QStringLiteral(".NRM"), d.campo};
        m.padraoDcr = nome;
        m.padraoSfm = d.campo;
        m.ativaDcr = nome;
        m.ativaSfm = d.campo;
        d.selecionada = nome;
        return;
    }
    case 3: { // the selected table renamed: its file takes the new name, its values stay
        const QString nome = nomeDeTabelaLivre(p, d);
        if (nome.isEmpty() || d.selecionada.isEmpty()) return;
        p.anota(QStringLiteral("  Renomear \"%1\" para \"%2\", Confirmar").arg(d.selecionada, nome));
        p.g().Roteiros << RoteiroDe<TFNovaTabelaSignificancias>([nome](TFNovaTabelaSignificancias& n) {
            TEditTexto* e = n.Controles().EditNomeTabela;
            e->setFocus();
            e->selectAll();
            digita(e, nome);
            QTest::mouseClick(n.Controles().SBSelecionar, Qt::LeftButton);
        });
        QTest::mouseClick(c.SBRenomear, Qt::LeftButton);
        ASSERT_TRUE(p.g().Roteiros.isEmpty()) << "a janela do nome da tabela se abre";
        m.tabelas[nome] = {nome + QStringLiteral(".NRM"), m.tabelas[d.selecionada].sfm};
        m.tabelas.erase(d.selecionada);
        if (m.ativaDcr == d.selecionada) m.ativaDcr = nome;
        d.selecionada = nome;
        return;
    }
    case 4: { // "Grava tabela atual": the fields into the selected table's file, and in force
        if (d.selecionada.isEmpty()) return;
        p.anota(QStringLiteral("  Grava tabela atual"));
        QTest::mouseClick(c.BtnGravaCriterios, Qt::LeftButton);
        m.tabelas[d.selecionada].sfm = d.campo;
        m.ativaDcr = d.selecionada;
        m.ativaSfm = d.campo;
        return;
    }
    default: { // a table deleted from the button's menu, Sim (twice for the one in force)
        if (ordem.size() < 2) return;
        const QString nome = ordem[int(p.sorteia(0, ordem.size() - 1))];
        const bool ativa = nome == m.ativaDcr;
        p.anota(QStringLiteral("  Excluir \"%1\", Sim%2").arg(nome, ativa ? QStringLiteral(", Sim") : QString()));
        const qsizetype perguntas = p.g().Mensagens.size();
        p.g().Respostas << mrYes << mrYes;
        QTest::mouseClick(c.SBExcluir, Qt::LeftButton);
        QMenu* menu = c.PopUpListaExcluir;
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000)) << "o menu de exclusão abre";
        QAction* item = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == nome) item = a;
        ASSERT_NE(item, nullptr) << nome.toStdString();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        EXPECT_EQ(p.g().Mensagens.size() - perguntas, ativa ? 2 : 1) << "as perguntas da exclusão";
        p.g().Respostas.clear();
        d.excluidas[nome] = m.tabelas[nome];
        m.tabelas.erase(nome);
        if (ativa) {
            // The table before it in the list is selected and read from its file, in force.
            if (!d.ativaExcluida) d.ativaExcluida = std::pair(m.ativaDcr, m.ativaSfm);
            const qsizetype k = ordem.indexOf(nome);
            const QString seguinte = ordem[k > 0 ? k - 1 : 1];
            d.selecionada = seguinte;
            d.campo = m.tabelas[seguinte].sfm;
            m.ativaDcr = seguinte;
            m.ativaSfm = d.campo;
        }
        return;
    }
    }
}

// Configurações › Configurar Significâncias: some steps in the dialog, then "Usar valores selecionados" (the fields
// into the selected table's file and the mode's default one, in force; deleted tables gone for good) or Cancelar
// (deleted tables back, the table in force when the first one in force went in force again).
void mudaCriterios(Partida& p) {
    p.anota(QStringLiteral("Configurar Significâncias:"));
    TDialogoDeCriterios d;
    TCriteriosDoModelo& m = p.m().criterios;
    d.selecionada = m.ativaDcr;
    d.campo = m.ativaSfm;
    const bool usa = p.sorteia(0, 2) != 0;
    bool aberto = false;
    p.g().Roteiros << RoteiroDe<TFSignificancias>([&p, &d, &m, &aberto, usa](TFSignificancias& f) {
        aberto = true;
        for (int passos = int(p.sorteia(1, 3)); passos > 0; --passos) {
            passoNosCriterios(p, f, d);
            if (::testing::Test::HasFatalFailure()) break;
            EXPECT_EQ(f.Controles().ComboCriterios->currentText().toStdString(), d.selecionada.toStdString())
                << "a tabela selecionada";
            EXPECT_EQ(numero(f.Controles().EditFModelo->text()), std::optional(d.campo)) << "o Teste F mostrado";
        }
        p.anota(usa ? QStringLiteral("  Usar valores selecionados") : QStringLiteral("  Cancelar"));
        QTest::mouseClick(usa ? f.Controles().SBSelecionar : f.Controles().SBCancelar, Qt::LeftButton);
    });
    p.j().Acao(tComandoOrvan::ActionSignificancias)->trigger();
    ASSERT_TRUE(aberto) << "a janela de critérios se abre";
    if (usa) {
        m.tabelas[d.selecionada].sfm = d.campo;
        m.padraoDcr = d.selecionada;
        m.padraoSfm = d.campo;
        m.ativaDcr = d.selecionada;
        m.ativaSfm = d.campo;
    } else {
        for (const auto& [dcr, t] : d.excluidas) m.tabelas[dcr] = t;
        if (d.ativaExcluida) std::tie(m.ativaDcr, m.ativaSfm) = *d.ativaExcluida;
    }
    confereArquivosDeCriterios(m, p.pastaDoPrograma());
    p.m().cursor.reset();
}

// ---------------------------------------------------------------- texts that are no option of a qualitative column

// A qualitative column's cell as the model follows it: the option it holds, or the number it held as a numeric column
// and kept as its text where no option stands for it (a text of no option), or nothing.
struct TCelulaQualitativa {
    std::optional<size_t> opcao;
    std::optional<double> semOpcao;
};

// Words a user types or pastes into a qualitative column that are no option of the table Baixo, Médio, Alto: none
// starts with an option's first letter, so the option list finds none of them.
const char* const PalavrasSemOpcao[] = {"Xadrez", "Zona", "Quadra", "Periferia", "nenhum"};

// A pasted text's option, as the model reads it: an option's text (letters in any case), or a number within 0.001 of
// an option's value; anything else is no option, and the cell is left empty.
std::optional<size_t> opcaoColada(const tTabelaDeOpcoes& Tabela, const QString& Texto) {
    for (size_t i = 0; i < Tabela.size(); ++i)
        if (Tabela[i].Texto.compare(Texto.trimmed(), Qt::CaseInsensitive) == 0) return i;
    if (const std::optional<double> v = numero(Texto))
        for (size_t i = 0; i < Tabela.size(); ++i)
            if (std::fabs(double(Tabela[i].Valor) - *v) < 0.001) return i;
    return std::nullopt;
}

// An independent column becomes qualitative on a table of codes its numbers mostly are not (Baixo 1, Médio 2, Alto
// 3): a number no option stands for stays as its text. Words of no option are typed into its cells (the option list
// takes none of them, so the cell keeps what it held) and pasted (a text of no option leaves the cell empty, an
// option's name or code gives the option). Sometimes the project is saved meanwhile: the save says how many cells
// hold a text of no option, "Voltar à planilha" writes nothing and puts the cursor on the first, "Gravar com as
// células em branco" empties them and writes the options alone. Then the column is numeric again: an option gives its
// value, a kept text its number.
void textosSemOpcao(Partida& p) {
    TModelo& m = p.m();
    std::vector<int> colunas;
    for (int k = 1; k <= int(m.nomes.size()); ++k)
        if (k != m.dependente) colunas.push_back(k);
    if (colunas.empty() || m.linhas.empty()) return;
    const int c = colunas[size_t(p.sorteia(0, qint64(colunas.size()) - 1))];
    const tTabelaDeOpcoes tabela = {
        {QStringLiteral("Baixo"), 1}, {QStringLiteral("Médio"), 2}, {QStringLiteral("Alto"), 3}};
    const QString nomeDaTabela = QStringLiteral("Códigos");
    poeTabelaDeValores(p, nomeDaTabela, tvQualitativa, tabela);
    if (::testing::Test::HasFatalFailure()) return;
    const int linhas = int(m.linhas.size());
    // The cells clicked are among those the sheet shows: a paste far down leaves the first rows out of view.
    std::vector<int> vistas;
    for (int l = 1; l <= linhas; ++l)
        if (const QRect q = p.grade()->CellRect(c, l); !q.isEmpty() && p.grade()->viewport()->rect().contains(q))
            vistas.push_back(l);
    if (vistas.empty()) return;
    const auto sorteiaVista = [&p, &vistas] { return vistas[size_t(p.sorteia(0, qint64(vistas.size()) - 1))]; };
    const int r = vistas.front();
    p.anota(QStringLiteral("clica na célula %1,%2, Alterar variável: qualitativa Baixo=1 Médio=2 Alto=3, Confirmar")
                .arg(c)
                .arg(r));
    defineTipo(p, c, r, tvQualitativa, nomeDaTabela);
    if (::testing::Test::HasFatalFailure()) return;
    TGridOrvanDados& d = p.grade()->Dados();
    ASSERT_TRUE(d.VariavelDaColuna(c) && d.VariavelDaColuna(c)->Tipo == tvQualitativa) << "coluna " << c;
    std::vector<TCelulaQualitativa> coluna(static_cast<size_t>(linhas));
    for (int l = 1; l <= linhas; ++l)
        if (const std::optional<double> v = m.linhas[size_t(l - 1)][size_t(c - 1)]) {
            coluna[size_t(l - 1)].opcao = opcaoDoValor(tabela, *v);
            if (!coluna[size_t(l - 1)].opcao) coluna[size_t(l - 1)].semOpcao = v;
        }
    const auto confereColuna = [&](const char* Quando) {
        for (int l = 1; l <= linhas; ++l) {
            const TCelulaQualitativa& e = coluna[size_t(l - 1)];
            const QString celula = d.Celula(c, l);
            if (e.opcao) {
                EXPECT_EQ(celula.toStdString(), tabela[*e.opcao].Texto.toStdString())
                    << Quando << ", célula " << c << "," << l;
            } else if (e.semOpcao) {
                ASSERT_TRUE(numero(celula).has_value())
                    << Quando << ", célula " << c << "," << l << ": " << celula.toStdString();
                EXPECT_NEAR(*numero(celula), *e.semOpcao, 1e-9) << Quando << ", célula " << c << "," << l;
            } else {
                EXPECT_TRUE(celula.isEmpty()) << Quando << ", célula " << c << "," << l << ": " << celula.toStdString();
            }
        }
    };
    confereColuna("convertida");
    if (::testing::Test::HasFailure()) return;

    for (int vez = int(p.sorteia(1, 3)); vez > 0; --vez) {
        const int l = sorteiaVista();
        if (p.sorteia(0, 1) == 0) {
            // Typed: the list opens on the first key and finds no option; Enter stores none.
            const QString palavra =
                QString::fromUtf8(PalavrasSemOpcao[p.sorteia(0, qint64(std::size(PalavrasSemOpcao)) - 1)]);
            p.anota(QStringLiteral("  clica na célula %1,%2, digita \"%3\", Enter").arg(c).arg(l).arg(palavra));
            QTest::mouseClick(p.grade()->viewport(), Qt::LeftButton, {}, p.grade()->CellRect(c, l).center());
            digita(p.grade(), palavra.left(1));
            ASSERT_TRUE(p.editorAberto()) << "the first key opens the cell's list";
            digita(p.grade()->EditorAtivo(), palavra.mid(1));
            QTest::keyClick(p.grade()->EditorAtivo(), Qt::Key_Return);
        } else {
            // Pasted: a block of up to three cells down the column, each a word of no option, an option's name (in
            // any case) or a code.
            const int altura = int(p.sorteia(1, std::min(3, linhas - l + 1)));
            QStringList textos;
            for (int k = 0; k < altura; ++k) {
                switch (p.sorteia(0, 3)) {
                case 0:
                    textos << QString::fromUtf8(
                        PalavrasSemOpcao[p.sorteia(0, qint64(std::size(PalavrasSemOpcao)) - 1)]);
                    break;
                case 1: {
                    const QString t = tabela[size_t(p.sorteia(0, 2))].Texto;
                    textos << (p.sorteia(0, 1) == 0 ? t : t.toUpper());
                    break;
                }
                default: textos << QString::number(p.sorteia(0, 5)); break;
                }
            }
            p.anota(QStringLiteral("  cola \"%1\" na célula %2,%3 (Ctrl+V), Sim")
                        .arg(textos.join(QStringLiteral("\\n")))
                        .arg(c)
                        .arg(l));
            QGuiApplication::clipboard()->setText(textos.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
            QTest::mouseClick(p.grade()->viewport(), Qt::LeftButton, {}, p.grade()->CellRect(c, l).center());
            p.g().Respostas << mrYes;
            tecla(p, Qt::Key_V, Qt::ControlModifier);
            p.g().Respostas.clear();
            for (int k = 0; k < altura; ++k) coluna[size_t(l - 1 + k)] = {opcaoColada(tabela, textos[k]), std::nullopt};
        }
        confereColuna("depois das teclas");
        if (::testing::Test::HasFailure()) return;
    }

    if (p.sorteia(0, 1) == 0) {
        int semOpcao = 0, primeira = 0;
        for (int l = linhas; l >= 1; --l)
            if (coluna[size_t(l - 1)].semOpcao) ++semOpcao, primeira = l;
        const bool volta = semOpcao > 0 && p.sorteia(0, 1) == 0;
        p.anota(QStringLiteral("  Gravar%1")
                    .arg(semOpcao == 0 ? QString()
                         : volta       ? QStringLiteral(", Voltar à planilha")
                                       : QStringLiteral(", Gravar com as células em branco")));
        const QString arquivo = p.contexto().Estado.NomeDoArquivoAtual;
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray antes = f.readAll();
        f.close();
        const qsizetype mensagens = p.g().Mensagens.size();
        p.g().Respostas << (volta ? rjCancelado : rjSim);
        p.j().Acao(tComandoOrvan::ActionGravar)->trigger();
        p.g().Respostas.clear();
        int perguntas = 0;
        for (qsizetype k = mensagens; k < p.g().Mensagens.size(); ++k)
            if (p.g().Mensagens[k].Titulo.contains(QStringLiteral("sem opção"))) {
                ++perguntas;
                const QString dito = p.g().Mensagens[k].TextoSimples;
                EXPECT_TRUE(semOpcao == 1 ? dito.contains(QStringLiteral("Uma célula"))
                                          : dito.contains(QString::number(semOpcao) + QStringLiteral(" células")))
                    << dito.toStdString();
            }
        EXPECT_EQ(perguntas, semOpcao > 0 ? 1 : 0) << "the save's question about cells of no option";
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray depois = f.readAll();
        f.close();
        if (volta) {
            EXPECT_TRUE(depois == antes) << "gone back, the file was written";
            EXPECT_EQ(std::pair(p.grade()->Col(), p.grade()->Row()), std::pair(c, primeira))
                << "the first cell of no option";
        } else {
            for (TCelulaQualitativa& e : coluna) e.semOpcao.reset();
            TProjetoLido l;
            ASSERT_TRUE(l.le(arquivo));
            for (int r = 1; r <= linhas; ++r) {
                const TCelulaQualitativa& e = coluna[size_t(r - 1)];
                EXPECT_EQ(l.grade.Celula(c, r).toStdString(), e.opcao ? tabela[*e.opcao].Texto.toStdString() : "")
                    << "no arquivo, célula " << c << "," << r;
            }
        }
        confereColuna("depois de gravar");
        if (::testing::Test::HasFailure()) return;
    }

    p.anota(QStringLiteral("clica na célula %1,%2, Alterar variável: numérica, Confirmar").arg(c).arg(r));
    defineTipo(p, c, r, tvNumerica, QString());
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(d.VariavelDaColuna(c)->Tipo, tvNumerica) << "coluna " << c;
    for (int l = 1; l <= linhas; ++l) {
        const TCelulaQualitativa& e = coluna[size_t(l - 1)];
        m.linhas[size_t(l - 1)][size_t(c - 1)] = e.opcao ? std::optional(double(tabela[*e.opcao].Valor)) : e.semOpcao;
    }
    while (!m.linhas.empty() && linhaSemNada(m.linhas.back())) m.linhas.pop_back();
    m.projeto.planilhaAlterada();
    m.desfazer.clear();
    m.refazer.clear();
    m.cursor.reset();
}

const TAcao Acoes[] = {
    {"clica numa célula", 6, podeClicar,
     [](Partida& p) {
         const int c = int(p.sorteia(1, int(p.m().nomes.size())));
         const int r = int(p.sorteia(1, int(p.m().linhas.size()) + 1));
         p.anota(QStringLiteral("clica na célula %1,%2").arg(c).arg(r));
         QTest::mouseClick(p.grade()->viewport(), Qt::LeftButton, {}, p.grade()->CellRect(c, r).center());
         p.m().cursor = {c, r};
     }},
    {"digita um número", 8, podeDigitar,
     [](Partida& p) {
         const auto [teclas, valor] = numeroDigitado(p);
         p.anota(QStringLiteral("digita \"%1\"").arg(teclas));
         QTest::keyClicks(p.grade(), teclas.left(1));
         ASSERT_TRUE(p.editorAberto()) << "the first key opens the cell's editor";
         QTest::keyClicks(p.grade()->EditorAtivo(), teclas.mid(1));
         p.m().digitado = std::optional<double>(valor);
     }},
    {"Enter", 5, comEditor,
     [](Partida& p) {
         p.anota(QStringLiteral("Enter"));
         tecla(p, Qt::Key_Return);
         p.m().guardaDigitado();
         move(p, 0, 1);
     }},
    {"Tab", 3, comEditor,
     [](Partida& p) {
         p.anota(QStringLiteral("Tab"));
         tecla(p, Qt::Key_Tab);
         p.m().guardaDigitado();
         // The sheet does not tab between its cells: Tab stores the value and takes the keys to the next control.
         p.m().cursor.reset();
     }},
    {"Esc", 2, comEditor,
     [](Partida& p) {
         p.anota(QStringLiteral("Esc"));
         tecla(p, Qt::Key_Escape);
         p.m().digitado.reset();
     }},
    {"digita um número como a planilha o escreve", 5, podeDigitarNumero,
     [](Partida& p) {
         const TNumeroEscrito n = numeroComoAPlanilhaEscreve(p);
         p.anota(QStringLiteral("digita \"%1\"").arg(n.teclas));
         const int bipes = p.g().Bipes;
         QTest::keyClicks(p.grade(), n.teclas.left(1));
         ASSERT_TRUE(p.editorAberto()) << "the first key opens the cell's editor";
         QTest::keyClicks(p.grade()->EditorAtivo(), n.teclas.mid(1));
         EXPECT_EQ(p.g().Bipes, bipes) << "a key of a number was refused";
         p.m().digitado = std::optional<double>(n.valor);
     }},
    {"digita uma palavra numa coluna numérica", 2, podeDigitarNumero,
     [](Partida& p) {
         // The first letter opens the cell's editor on what the cell holds; the number editor refuses every other
         // letter with a beep, so Enter or Tab store what the cell held.
         const QString palavra = QString::fromUtf8(Palavras[p.sorteia(0, 3)]);
         p.anota(QStringLiteral("digita \"%1\"").arg(palavra));
         const int bipes = p.g().Bipes;
         QTest::keyClicks(p.grade(), palavra.left(1));
         ASSERT_TRUE(p.editorAberto()) << "the first key opens the cell's editor";
         QTest::keyClicks(p.grade()->EditorAtivo(), palavra.mid(1));
         EXPECT_EQ(p.g().Bipes, bipes + int(palavra.size()) - 1) << "letters refused without a beep";
         const auto [c, r] = *p.m().cursor;
         p.m().digitado = r <= int(p.m().linhas.size()) ? p.m().linhas[size_t(r - 1)][size_t(c - 1)] : std::nullopt;
     }},
    {"cola números e palavras em colunas numéricas", 2, podeClicar,
     [](Partida& p) {
         // A block of numbers as the program writes them and words, from another program, pasted with Ctrl+V where a
         // click puts the cursor: a number goes in rounded to the column's two decimals, a word leaves its cell
         // empty, and a warning counts those cells.
         const int colunas = int(p.m().nomes.size());
         const int largura = int(p.sorteia(1, std::min(2, colunas))), altura = int(p.sorteia(1, 3));
         const int cd = int(p.sorteia(1, colunas - largura + 1));
         const int rd = int(p.sorteia(1, int(p.m().linhas.size()) + 1));
         for (int c = cd; c < cd + largura; ++c)
             if (!colunaNumerica(p, c)) return;
         QStringList linhas;
         std::vector<std::vector<std::optional<double>>> valores;
         int palavras = 0;
         for (int r = 0; r < altura; ++r) {
             QStringList campos;
             valores.emplace_back();
             for (int c = 0; c < largura; ++c) {
                 if (p.sorteia(0, 3) == 0) {
                     campos << QString::fromUtf8(Palavras[p.sorteia(0, qint64(std::size(Palavras)) - 1)]);
                     valores.back().push_back(std::nullopt);
                     ++palavras;
                 } else {
                     const TNumeroEscrito n = numeroComoAPlanilhaEscreve(p);
                     campos << n.teclas;
                     valores.back().push_back(n.valor);
                 }
             }
             linhas << campos.join(QLatin1Char('\t'));
         }
         const QString texto = linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
         p.anota(QStringLiteral("área de transferência \"%1\", clica em %2,%3, Ctrl+V")
                     .arg(QString(texto)
                              .replace(QLatin1Char('\t'), QStringLiteral("\\t"))
                              .replace(QStringLiteral("\r\n"), QStringLiteral("\\n")))
                     .arg(cd)
                     .arg(rd));
         QGuiApplication::clipboard()->setText(texto);
         QTest::mouseClick(p.grade()->viewport(), Qt::LeftButton, {}, p.grade()->CellRect(cd, rd).center());
         const qsizetype mensagens = p.g().Mensagens.size();
         tecla(p, Qt::Key_V, Qt::ControlModifier);
         const QString aviso = palavras == 1 ? QStringLiteral("Uma célula de variável numérica ficou em branco")
                                             : QStringLiteral("%1 células de variáveis numéricas").arg(palavras);
         const auto avisou = [&] {
             for (qsizetype k = mensagens; k < p.g().Mensagens.size(); ++k)
                 if (p.g().Mensagens[k].TextoSimples.startsWith(aviso)) return true;
             return false;
         };
         EXPECT_EQ(avisou(), palavras > 0) << "the words pasted are told: " << aviso.toStdString();
         TModelo& m = p.m();
         m.registra();
         while (int(m.linhas.size()) < rd + altura - 1) m.linhas.push_back({});
         for (int r = 0; r < altura; ++r)
             for (int c = 0; c < largura; ++c) m.linhas[size_t(rd - 1 + r)][size_t(cd - 1 + c)] = valores[r][c];
         while (!m.linhas.empty() && linhaSemNada(m.linhas.back())) m.linhas.pop_back();
         m.cursor.reset();
     }},
    {"seta", 3, podeDigitar,
     [](Partida& p) {
         const Qt::Key teclas[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};
         const char* nomes[] = {"↑", "↓", "←", "→"};
         const int dc[] = {0, 0, -1, 1}, dr[] = {-1, 1, 0, 0};
         // Within the model's three columns and one row past the last.
         std::vector<int> validas;
         for (int k = 0; k < 4; ++k) {
             const int c = p.m().cursor->first + dc[k], r = p.m().cursor->second + dr[k];
             if (c >= 1 && c <= int(p.m().nomes.size()) && r >= 1 && r <= int(p.m().linhas.size()) + 1)
                 validas.push_back(k);
         }
         if (validas.empty()) return;
         const int k = validas[size_t(p.sorteia(0, qint64(validas.size()) - 1))];
         p.anota(QStringLiteral("seta %1").arg(QString::fromUtf8(nomes[k])));
         tecla(p, teclas[k]);
         move(p, dc[k], dr[k]);
     }},
    {"inclui uma linha pelo menu", 2,
     [](Partida& p) { return podeDigitar(p) && p.m().cursor->second <= int(p.m().linhas.size()); },
     [](Partida& p) {
         const int r = p.m().cursor->second;
         p.anota(QStringLiteral("inclui uma linha antes da linha %1").arg(r));
         p.j().Acao(tComandoOrvan::ActionIncluirnovaAmostragem)->trigger();
         p.m().registra();
         p.m().linhas.insert(p.m().linhas.begin() + (r - 1), std::array<std::optional<double>, Colunas>{});
     }},
    {"exclui a linha com dados", 2,
     [](Partida& p) {
         if (!podeDigitar(p)) return false;
         const auto [c, r] = *p.m().cursor;
         return r <= int(p.m().linhas.size()) && p.m().linhas[size_t(r - 1)][size_t(c - 1)].has_value();
     },
     [](Partida& p) {
         const int r = p.m().cursor->second;
         p.anota(QStringLiteral("Ctrl+Del na linha %1, Sim").arg(r));
         p.g().Respostas << mrYes;
         tecla(p, Qt::Key_Delete, Qt::ControlModifier);
         p.m().registra();
         p.m().linhas.erase(p.m().linhas.begin() + (r - 1));
         // Where the cursor goes after the question is the window's: the next step clicks first.
         p.m().cursor.reset();
     }},
    {"exclui as linhas de um bloco", 2, podeClicar,
     [](Partida& p) {
         // A cell or a block of the model's columns selected with a click and a Shift+click, Ctrl+Del: its rows
         // go. Rows that hold data anywhere (also where the block's own cells are empty) are deleted only after the
         // question, answered Sim; rows empty in every column go unasked.
         if (p.m().linhas.empty()) return;
         const auto [c1, r1, c2, r2] = sorteiaBloco(p, 3);
         bool comDados = false;
         for (int r = r1; r <= r2; ++r)
             for (const auto& v : p.m().linhas[size_t(r - 1)]) comDados = comDados || v.has_value();
         const int como = int(p.sorteia(0, 2));
         p.anota(QStringLiteral("seleciona %1,%2 a %3,%4, %5%6")
                     .arg(c1)
                     .arg(r1)
                     .arg(c2)
                     .arg(r2)
                     .arg(QString::fromUtf8(ExclusaoDeLinhas[como].nome))
                     .arg(comDados ? QStringLiteral(", Sim") : QString()));
         selecionaBloco(p, c1, r1, c2, r2);
         p.j().ActionListUpdate();
         const qsizetype antes = p.g().Mensagens.size();
         p.g().Respostas << mrYes;
         ExclusaoDeLinhas[como].faz(p, c2, r2);
         if (::testing::Test::HasFatalFailure()) return;
         EXPECT_EQ(p.g().Mensagens.size() - antes, comDados ? 1 : 0)
             << (comDados ? "rows with data deleted unasked" : "asked about empty rows");
         // Empty rows go for good, and what was recorded before belongs to rows that moved: nothing is undone
         // any more.
         if (comDados) {
             p.m().registra();
         } else {
             p.m().desfazer.clear();
             p.m().refazer.clear();
             p.m().projeto.planilhaAlterada();
         }
         p.m().linhas.erase(p.m().linhas.begin() + (r1 - 1), p.m().linhas.begin() + r2);
         p.m().cursor.reset();
     }},
    {"exclui uma coluna", 1, [](Partida& p) { return podeClicar(p) && p.m().nomes.size() > 1; },
     [](Partida& p) {
         // The column of a clicked cell deleted from the sheet's menu, or from the menu a right-click then opens on
         // that cell or on the column's title; a column of a variable is deleted only after the question, answered
         // Sim. The click first: a right-click inside a block selected before keeps the block, and its columns go.
         const int c = int(p.sorteia(1, int(p.m().nomes.size())));
         const int r = int(p.sorteia(1, int(p.m().linhas.size()) + 1));
         const int como = int(p.sorteia(0, 2));
         const QString onde[] = {QStringLiteral("Planilha › Excluir Coluna(s)"),
                                 QStringLiteral("botão direito nela, Excluir coluna"),
                                 QStringLiteral("botão direito no título da coluna, Excluir coluna")};
         p.anota(QStringLiteral("clica na célula %1,%2, %3, Sim").arg(c).arg(r).arg(onde[como]));
         const qsizetype antes = p.g().Mensagens.size();
         p.g().Respostas << mrYes;
         comandoNaColuna(p, c, r, como, tComandoOrvan::ActionExcluirVariavelAtual, tComandoOrvan::Pop_ExcluirColuna);
         if (::testing::Test::HasFatalFailure()) return;
         EXPECT_EQ(p.g().Mensagens.size() - antes, 1) << "a variable's column deleted unasked";
         p.m().registra();
         TModelo& m = p.m();
         for (auto& linha : m.linhas) {
             std::move(linha.begin() + c, linha.end(), linha.begin() + (c - 1));
             linha.back().reset();
         }
         m.avaliando.erase(m.nomes[c - 1]);
         m.nomes.removeAt(c - 1);
         m.descricoes.removeAt(c - 1);
         m.dependente = m.dependente == c ? 0 : (m.dependente > c ? m.dependente - 1 : m.dependente);
         while (!m.linhas.empty() && linhaSemNada(m.linhas.back())) m.linhas.pop_back();
         m.cursor.reset();
     }},
    {"ordena as linhas", 1, [](Partida& p) { return podeClicar(p) && !p.m().linhas.empty(); },
     [](Partida& p) {
         // Planilha › Ordenar linhas: a column clicked in the dialog's list (its first entry is the row numbers),
         // a direction, "Ordena planilha".
         const int c = int(p.sorteia(1, int(p.m().nomes.size())));
         const bool crescente = p.sorteia(0, 1) == 0;
         p.anota(QStringLiteral("Ordenar linhas por %1, %2")
                     .arg(p.m().nomes[c - 1], crescente ? QStringLiteral("crescente") : QStringLiteral("decrescente")));
         ordenaPeloDialogo(p, c, crescente);
         if (::testing::Test::HasFatalFailure()) return;
         p.m().registra();
         ordenaNoModelo(p.m(), c, crescente);
         p.m().cursor.reset();
     }},
    {"inclui uma coluna", 1, [](Partida& p) { return podeClicar(p) && p.m().nomes.size() < Colunas; },
     [](Partida& p) {
         // A blank column before the one of a clicked cell, from the sheet's menu or from the menu a right-click
         // then opens on that cell or on the column's title.
         const int c = int(p.sorteia(1, int(p.m().nomes.size())));
         const int r = int(p.sorteia(1, int(p.m().linhas.size()) + 1));
         const int como = int(p.sorteia(0, 2));
         const QString onde[] = {QStringLiteral("Planilha › Incluir nova variável"),
                                 QStringLiteral("botão direito nela, Incluir nova coluna em branco"),
                                 QStringLiteral("botão direito no título da coluna, Incluir nova coluna em branco")};
         p.anota(QStringLiteral("clica na célula %1,%2, %3").arg(c).arg(r).arg(onde[como]));
         comandoNaColuna(p, c, r, como, tComandoOrvan::ActionIncluirNovaVariavel, tComandoOrvan::Pop_IncluiColuna);
         if (::testing::Test::HasFatalFailure()) return;
         TModelo& m = p.m();
         m.registra();
         for (auto& linha : m.linhas) {
             std::move_backward(linha.begin() + (c - 1), linha.end() - 1, linha.end());
             linha[size_t(c - 1)].reset();
         }
         // The column is titled with the first letters no title holds.
         EXPECT_EQ(p.grade()->Dados().Celula(c, 0).toStdString(), tituloDeColunaNova(m).toStdString())
             << "o título da coluna nova";
         // A column with no variable takes the kind of what is first typed or pasted into it, and a save leaves it
         // out while it is empty: the user makes it a numeric variable and names it.
         static const char* const nomes[] = {"Lote", "Testada", "Esquina", "Andar", "Padrao", "Bloco"};
         QString nome;
         for (const char* n : nomes)
             if (nome.isEmpty() && !m.nomes.contains(QString::fromUtf8(n), Qt::CaseInsensitive))
                 nome = QString::fromUtf8(n);
         m.nomes.insert(c - 1, nome);
         m.descricoes.insert(c - 1, QString());
         if (m.dependente >= c) ++m.dependente;
         p.anota(QStringLiteral("clica na célula %1,%2, Criar nova variável: numérica, nome %3, Confirmar")
                     .arg(c)
                     .arg(r)
                     .arg(nome));
         defineTipo(p, c, r, tvNumerica, QString(), nome);
         m.desfazer.clear();
         m.refazer.clear();
         m.cursor.reset();
     }},
    {"muda o tipo da coluna e volta", 1,
     [](Partida& p) { return podeClicar(p) && p.m().nomes.size() > (p.m().dependente != 0 ? 1u : 0u); },
     [](Partida& p) {
         // An independent variable becomes qualitative (a table made of values its column holds), text or
         // dichotomous, is looked at in that kind, and becomes numeric again. In the qualitative kind an option's
         // name, whole or its first letters, is typed into a cell or two.
         TModelo& m = p.m();
         std::vector<int> colunas;
         for (int k = 1; k <= int(m.nomes.size()); ++k)
             if (k != m.dependente) colunas.push_back(k);
         const int c = colunas[size_t(p.sorteia(0, qint64(colunas.size()) - 1))];
         const int r = int(p.sorteia(1, int(m.linhas.size()) + 1));
         const int tipo = std::array{tvQualitativa, tvTexto, tvDicotomica}[size_t(p.sorteia(0, 2))];
         tTabelaDeOpcoes tabela;
         QString nomeDaTabela;
         if (tipo == tvQualitativa) {
             // Options that stand for values of the column where it has them, for codes of its own where not.
             std::vector<double> valores;
             for (const auto& linha : m.linhas)
                 if (const auto& v = linha[size_t(c - 1)];
                     v && !opcaoDoValor(tabela, *v) && tabela.size() < 3 && p.sorteia(0, 1) == 0)
                     tabela.push_back({QString::fromUtf8(OpcoesQualitativas[tabela.size()]), *v});
             for (double codigo = 1; tabela.size() < std::size(OpcoesQualitativas); ++codigo)
                 if (!opcaoDoValor(tabela, codigo))
                     tabela.push_back({QString::fromUtf8(OpcoesQualitativas[tabela.size()]), codigo});
             nomeDaTabela = QStringLiteral("Sequência");
         } else if (tipo == tvDicotomica) {
             tabela = {{QStringLiteral("Sim"), 1}, {QStringLiteral("Não"), 0}};
             nomeDaTabela = QStringLiteral("Sim ou não");
         }
         if (!nomeDaTabela.isEmpty()) poeTabelaDeValores(p, nomeDaTabela, tipo, tabela);
         if (::testing::Test::HasFatalFailure()) return;
         QStringList opcoes;
         for (const auto& o : tabela) opcoes << QStringLiteral("%1=%2").arg(o.Texto).arg(double(o.Valor));
         const QString tipos[] = {
             QStringLiteral("numérica"), QStringLiteral("qualitativa"), QStringLiteral("dicotômica"), {}, {},
             QStringLiteral("texto")};
         p.anota(QStringLiteral("clica na célula %1,%2, Alterar variável: %3 %4, Confirmar")
                     .arg(c)
                     .arg(r)
                     .arg(tipos[tipo], opcoes.join(QLatin1Char(' '))));
         defineTipo(p, c, r, tipo, nomeDaTabela);
         if (::testing::Test::HasFatalFailure()) return;
         // What the column shows in its new kind: the option a number stands for, the number where none does; the
         // number as it was written in a text; the mark of 1 or 0 in a dichotomous one, which holds no other value.
         const TGridOrvanDados& d = p.grade()->Dados();
         for (int l = 1; l <= int(m.linhas.size()); ++l) {
             const std::optional<double> v = m.linhas[size_t(l - 1)][size_t(c - 1)];
             const QString celula = d.Celula(c, l);
             if (tipo == tvDicotomica) {
                 EXPECT_EQ(celula.toStdString(), !v        ? ""
                                                 : *v == 1 ? "TRUE"
                                                 : *v == 0 ? "FALSE"
                                                           : "")
                     << "célula " << c << "," << l;
             } else if (const auto o = v ? opcaoDoValor(tabela, *v) : std::nullopt; tipo == tvQualitativa && o) {
                 EXPECT_EQ(celula.toStdString(), tabela[*o].Texto.toStdString()) << "célula " << c << "," << l;
             } else {
                 EXPECT_EQ(numero(celula).has_value(), v.has_value()) << "célula " << c << "," << l;
                 if (v && numero(celula)) {
                     EXPECT_NEAR(*numero(celula), *v, 1e-9) << "célula " << c << "," << l;
                 }
             }
         }
         // A text column sorted while it is one: its texts, as the column holds them, are what the sort reads.
         if (const bool semSinal = std::all_of(m.linhas.begin(), m.linhas.end(),
                                               [c](const TLinha& l) { return l[size_t(c - 1)].value_or(0) >= 0; });
             tipo == tvTexto && semSinal && p.sorteia(0, 1) == 0) {
             const bool crescente = p.sorteia(0, 1) == 0;
             p.anota(QStringLiteral("Ordenar linhas por %1 (texto), %2")
                         .arg(m.nomes[c - 1], crescente ? QStringLiteral("crescente") : QStringLiteral("decrescente")));
             QStringList textos;
             for (int l = 1; l <= int(m.linhas.size()); ++l) textos << d.Celula(c, l).trimmed();
             ordenaPeloDialogo(p, c, crescente);
             if (::testing::Test::HasFatalFailure()) return;
             ordenaPorTextos(m, textos, crescente);
             for (int l = 1; l <= int(m.linhas.size()); ++l) {
                 const std::optional<double> v = m.linhas[size_t(l - 1)][size_t(c - 1)];
                 EXPECT_EQ(numero(d.Celula(c, l)).has_value(), v.has_value()) << "célula " << c << "," << l;
                 if (v && numero(d.Celula(c, l))) {
                     EXPECT_NEAR(*numero(d.Celula(c, l)), *v, 1e-9) << "célula " << c << "," << l;
                 }
             }
         }
         // The values the column keeps in its kind, as numbers again.
         for (auto& linha : m.linhas) {
             std::optional<double>& v = linha[size_t(c - 1)];
             if (!v) continue;
             if (tipo == tvDicotomica && *v != 0 && *v != 1) v.reset();
             if (const auto o = opcaoDoValor(tabela, *v); tipo == tvQualitativa && o) v = double(tabela[*o].Valor);
         }
         if (tipo == tvQualitativa)
             for (int vez = int(p.sorteia(1, 2)); vez > 0; --vez) {
                 const int l = int(p.sorteia(1, int(m.linhas.size()) + 1));
                 const QString opcao = tabela[size_t(p.sorteia(0, qint64(tabela.size()) - 1))].Texto;
                 QString teclas = p.sorteia(0, 1) == 0 ? opcao : opcao.left(int(p.sorteia(1, 3)));
                 if (p.sorteia(0, 2) == 0) teclas = teclas.toLower();
                 p.anota(QStringLiteral("clica na célula %1,%2, digita \"%3\", Enter").arg(c).arg(l).arg(teclas));
                 QTest::mouseClick(p.grade()->viewport(), Qt::LeftButton, {}, p.grade()->CellRect(c, l).center());
                 digita(p.grade(), teclas.left(1));
                 ASSERT_TRUE(p.editorAberto()) << "the first key opens the cell's list";
                 digita(p.grade()->EditorAtivo(), teclas.mid(1));
                 QTest::keyClick(p.grade()->EditorAtivo(), Qt::Key_Return);
                 while (int(m.linhas.size()) < l) m.linhas.push_back({});
                 std::optional<double>& v = m.linhas[size_t(l - 1)][size_t(c - 1)];
                 const std::optional<size_t> o =
                     opcaoDasTeclas(tabela, v ? opcaoDoValor(tabela, *v) : std::nullopt, teclas);
                 // Where the keys find no option the cell keeps what it held: the number no option stands for, or
                 // nothing.
                 if (o) {
                     v = double(tabela[*o].Valor);
                     EXPECT_EQ(d.Celula(c, l).toStdString(), tabela[*o].Texto.toStdString())
                         << "célula " << c << "," << l;
                 } else {
                     EXPECT_EQ(numero(d.Celula(c, l)), v)
                         << "célula " << c << "," << l << ": " << d.Celula(c, l).toStdString();
                 }
             }
         p.anota(QStringLiteral("clica na célula %1,%2, Alterar variável: numérica, Confirmar").arg(c).arg(r));
         defineTipo(p, c, r, tvNumerica, QString());
         // What the search reads changed (a kind, a use, values), so the search goes and the reports stand for
         // other data.
         m.projeto.planilhaAlterada();
         // Undo would go back through the kinds, which the model does not follow; the next step clicks first.
         m.desfazer.clear();
         m.refazer.clear();
         m.cursor.reset();
     }},
    {"textos sem opção numa coluna qualitativa", 1,
     [](Partida& p) { return podeClicar(p) && p.m().nomes.size() > (p.m().dependente != 0 ? 1u : 0u); },
     textosSemOpcao},
    {"desconsidera ou usa linhas", 2, [](Partida& p) { return podeClicar(p) && !p.m().linhas.empty(); },
     [](Partida& p) {
         // The rows of a block selected with the mouse left out of the calculations, or taken back into them where
         // one of them is out.
         const auto [c1, r1, c2, r2] = sorteiaBloco(p, 3);
         int fora = 0, incertas = 0;
         for (int r = r1; r <= r2; ++r) {
             const std::optional<bool> marca = p.m().linhas[size_t(r - 1)].desconsiderada;
             fora += marca == true ? 1 : 0;
             // A row the automatic sanitation may have taken out counts as out for the one-row commands, which the
             // model does not follow.
             incertas += marca && p.m().linhas[size_t(r - 1)].saneada == false ? 0 : 1;
         }
         // The right-click menu offers what would change a row: Usar where one is out, Desconsiderar where one is in.
         // The sheet's menu offers both for several rows, and for one row down to the last with a value the command
         // that changes it.
         if (r1 == r2 && incertas > 0) return;
         const bool usar = fora == r2 - r1 + 1 || (fora > 0 && p.sorteia(0, 1) == 0);
         const int como = incertas > 0 ? 0 : (r1 == r2 && r1 > ultimaLinhaComDados(p.m())) ? 1 : int(p.sorteia(0, 1));
         p.anota(QStringLiteral("seleciona %1,%2 a %3,%4, %5 %6")
                     .arg(c1)
                     .arg(r1)
                     .arg(c2)
                     .arg(r2)
                     .arg(QString::fromUtf8(UsoDasLinhas[como].nome),
                          usar ? QStringLiteral("Usar") : QStringLiteral("Desconsiderar")));
         selecionaBloco(p, c1, r1, c2, r2);
         p.j().ActionListUpdate();
         UsoDasLinhas[como].faz(p, usar, r2);
         if (::testing::Test::HasFatalFailure()) return;
         p.m().registra();
         for (int r = r1; r <= r2; ++r) p.m().linhas[size_t(r - 1)].desconsiderada = !usar;
         p.m().cursor.reset();
     }},
    {"Ctrl+Z", 3, [](Partida& p) { return podeDigitar(p) && !p.m().desfazer.empty(); },
     [](Partida& p) {
         p.anota(QStringLiteral("Ctrl+Z"));
         tecla(p, Qt::Key_Z, Qt::ControlModifier);
         p.m().volta(p.m().desfazer, p.m().refazer);
         p.m().cursor.reset();
     }},
    {"Ctrl+Y", 2, [](Partida& p) { return podeDigitar(p) && !p.m().refazer.empty(); },
     [](Partida& p) {
         p.anota(QStringLiteral("Ctrl+Y"));
         tecla(p, Qt::Key_Y, Qt::ControlModifier);
         p.m().volta(p.m().refazer, p.m().desfazer);
         p.m().cursor.reset();
     }},
    {"copia ou recorta um bloco e cola", 3, podeClicar,
     [](Partida& p) {
         // A block of the model's columns selected with a click and a Shift+click, copied (Ctrl+C) or cut (Ctrl+X),
         // then pasted (Ctrl+V) where a click puts the cursor, the block kept inside the three columns and its first
         // row at most one past the data.
         const int linhas = int(p.m().linhas.size());
         if (linhas == 0) return;
         const auto [c1, r1, c2, r2] = sorteiaBloco(p, 4);
         const int largura = c2 - c1 + 1, altura = r2 - r1 + 1;
         const int cd = int(p.sorteia(1, int(p.m().nomes.size()) - largura + 1)), rd = int(p.sorteia(1, linhas + 1));
         const bool recorta = p.sorteia(0, 2) == 0;
         p.anota(QStringLiteral("seleciona %1,%2 a %3,%4, %5, clica em %6,%7, Ctrl+V")
                     .arg(c1)
                     .arg(r1)
                     .arg(c2)
                     .arg(r2)
                     .arg(recorta ? QStringLiteral("Ctrl+X") : QStringLiteral("Ctrl+C"))
                     .arg(cd)
                     .arg(rd));
         selecionaBloco(p, c1, r1, c2, r2);
         std::vector<std::vector<std::optional<double>>> bloco;
         for (int r = r1; r <= r2; ++r) {
             bloco.emplace_back();
             for (int c = c1; c <= c2; ++c) bloco.back().push_back(p.m().linhas[size_t(r - 1)][size_t(c - 1)]);
         }
         tecla(p, recorta ? Qt::Key_X : Qt::Key_C, Qt::ControlModifier);
         if (recorta) {
             p.m().registra();
             for (int r = r1; r <= r2; ++r)
                 for (int c = c1; c <= c2; ++c) p.m().linhas[size_t(r - 1)][size_t(c - 1)].reset();
         }
         QTest::mouseClick(p.grade()->viewport(), Qt::LeftButton, {}, p.grade()->CellRect(cd, rd).center());
         tecla(p, Qt::Key_V, Qt::ControlModifier);
         p.m().registra();
         while (int(p.m().linhas.size()) < rd + altura - 1) p.m().linhas.push_back({});
         // A line's fields go into the cells from the left; an empty last field is no field (the text of the line
         // ends with its separator), so its cell keeps what it held.
         for (int r = 0; r < altura; ++r)
             for (int c = 0; c < largura; ++c)
                 if (c < largura - 1 || bloco[size_t(r)][size_t(c)])
                     p.m().linhas[size_t(rd - 1 + r)][size_t(cd - 1 + c)] = bloco[size_t(r)][size_t(c)];
         // Empty rows left at the end are no rows of the sheet.
         while (!p.m().linhas.empty() && linhaSemNada(p.m().linhas.back())) p.m().linhas.pop_back();
         p.m().cursor.reset();
     }},
    {"renomeia a variável", 1, podeDigitar,
     [](Partida& p) {
         const int c = p.m().cursor->first;
         static const char* const nomes[] = {"Area", "Frente", "Quartos", "Preco", "Idade", "Vagas"};
         QString novo = QString::fromUtf8(nomes[p.sorteia(0, 5)]);
         if (p.m().nomes.contains(novo, Qt::CaseInsensitive)) return;
         p.anota(QStringLiteral("renomeia a variável %1 para %2").arg(p.m().nomes[c - 1], novo));
         p.g().Roteiros << RoteiroDe<TFConfiguraVariaveis>([novo](TFConfiguraVariaveis& v) {
             QLineEdit* e = v.Controles().EditNomeVar;
             e->setFocus();
             e->selectAll();
             QTest::keyClicks(e, novo);
             QTest::mouseClick(v.Controles().BtnConfirmar, Qt::LeftButton);
         });
         p.j().Acao(tComandoOrvan::ActionDefinirVariavelAtual)->trigger();
         const QString antigo = p.m().nomes[c - 1];
         p.m().nomes[c - 1] = novo;
         if (p.m().avaliando.count(antigo)) p.m().avaliando[novo] = p.m().avaliando[antigo];
         // The rename is an undoable change of the sheet, which the model does not follow further; the next step
         // clicks where it types.
         p.m().desfazer.clear();
         p.m().refazer.clear();
         p.m().cursor.reset();
     }},
    {"altera a descrição da variável", 1, podeDigitar,
     [](Partida& p) {
         // Alterar variável: the description replaced, the name kept. A description is none of what the search reads,
         // so the search and the reports stand.
         const int c = p.m().cursor->first;
         static const char* const descricoes[] = {"Área do terreno em m²", "Frente para a rua (m)", "Distância ao pólo",
                                                  "", "Preço unitário à vista"};
         const QString nova = QString::fromUtf8(descricoes[p.sorteia(0, 4)]);
         p.anota(QStringLiteral("Alterar variável %1: descrição \"%2\", Confirmar").arg(p.m().nomes[c - 1], nova));
         p.g().Roteiros << RoteiroDe<TFConfiguraVariaveis>([nova](TFConfiguraVariaveis& v) {
             QPlainTextEdit* e = v.Controles().MemoDescricao;
             e->setFocus();
             e->selectAll();
             QTest::keyClick(e, Qt::Key_Delete);
             digita(e, nova);
             QTest::mouseClick(v.Controles().BtnConfirmar, Qt::LeftButton);
         });
         p.j().Acao(tComandoOrvan::ActionDefinirVariavelAtual)->trigger();
         ASSERT_TRUE(p.g().Roteiros.isEmpty()) << "the variable dialog opens";
         p.m().descricoes[c - 1] = nova;
         p.m().desfazer.clear();
         p.m().refazer.clear();
         p.m().cursor.reset();
     }},
    // The property is filled while the sample has its dependent variable (the model does not follow what the window
    // does with it once that column is deleted).
    {"preenche o objeto sob avaliação", 1, [](Partida& p) { return podeClicar(p) && p.m().dependente != 0; },
     [](Partida& p) {
         // The property has the independent variables.
         std::vector<int> independentes;
         for (int k = 1; k <= int(p.m().nomes.size()); ++k)
             if (k != p.m().dependente) independentes.push_back(k);
         if (independentes.empty()) return;
         const int c = independentes[size_t(p.sorteia(0, qint64(independentes.size()) - 1))];
         const auto [teclas, valor] = numeroDigitado(p);
         (void)valor;
         const QString nome = p.m().nomes[c - 1];
         p.anota(QStringLiteral("objeto sob avaliação: %1 = \"%2\"").arg(nome, teclas));
         p.g().Roteiros << RoteiroDe<TFBemAvaliando>([nome, teclas](TFBemAvaliando& f) {
             TGridOrvan* g = f.Controles().GridAvaliando;
             for (int k = 1; k <= g->Dados().UltimaColunaUsada(); ++k) {
                 if (g->Dados().Celula(k, 0) != nome) continue;
                 g->setFocus();
                 QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->CellRect(k, 1).center());
                 // The first key opens the cell's editor on that key alone, in place of the value.
                 QTest::keyClicks(g, teclas.left(1));
                 if (g->EditorAtivo()) QTest::keyClicks(g->EditorAtivo(), teclas.mid(1));
             }
             QTest::mouseClick(f.Controles().SBConfirma, Qt::LeftButton);
         });
         // A variable left blank (a column inserted has no value yet) is asked about at Confirmar: Não leaves it so.
         for (int k : independentes)
             if (k != c && !p.m().avaliando.count(p.m().nomes[k - 1])) p.g().Respostas << mrNo;
         p.j().Acao(tComandoOrvan::ActionDefinirObjetoSobAvaliacao)->trigger();
         p.m().avaliando[nome] = teclas;
         // The window rebuilds the list from the variables it shows.
         std::map<QString, QString> lista;
         for (const QString& n : p.m().nomes)
             if (p.m().avaliando.count(n)) lista[n] = p.m().avaliando[n];
         p.m().avaliando = lista;
         p.m().projeto.desatualiza();
     }},
    {"altera o resumo técnico", 1, [](Partida& p) { return podeClicar(p) || laudoNaTela(p); },
     [](Partida& p) {
         const bool confirma = p.sorteia(0, 2) != 0;
         static const char* const palavras[] = {"Terreno ", "Avaliacao ", "Lote nobre ", "Centro "};
         const QString palavra = QString::fromUtf8(palavras[p.sorteia(0, 3)]);
         p.anota(QStringLiteral("resumo técnico: \"%1\" no início, %2")
                     .arg(palavra, confirma ? QStringLiteral("Confirmar") : QStringLiteral("Cancelar")));
         p.g().Roteiros << RoteiroDe<TFormConfiguraRelatorio>([palavra, confirma](TFormConfiguraRelatorio& d) {
             EditorRico* e = d.PaginaResumoTecnico().Controles().WPResumoTecnico;
             e->setFocus();
             QTest::keyClick(e, Qt::Key_Home, Qt::ControlModifier);
             QTest::keyClicks(e, palavra);
             QTest::mouseClick(confirma ? d.Controles().SBConfirma : d.Controles().SBCancela, Qt::LeftButton);
         });
         p.j().Acao(tComandoOrvan::ActAlterarResumoTecnico)->trigger();
         if (confirma) p.m().resumo = palavra + p.m().resumo;
         if (confirma) p.m().projeto.resumoConfirmado(p.m().resumo);
         p.m().cursor.reset();
     }},
    {"seleciona modelo e gera laudo", 2,
     [](Partida& p) { return podeClicar(p) && amostraPesquisavel(p) && p.m().projeto.atualConhecido; },
     [](Partida& p) { escolheModeloEEscreveLaudo(p, false); }},
    {"pesquisa modelos", 1,
     [](Partida& p) {
         return podeClicar(p) && amostraPesquisavel(p) && p.m().projeto.atualConhecido &&
                p.m().projeto.pesquisa == true;
     },
     [](Partida& p) { escolheModeloEEscreveLaudo(p, true); }},
    {"mostra um laudo", 1, [](Partida& p) { return podeClicar(p) && !p.m().projeto.laudos.empty(); },
     [](Partida& p) {
         const int k = int(p.sorteia(0, qint64(p.m().projeto.laudos.size()) - 1));
         p.anota(QStringLiteral("clica na aba do laudo %1").arg(k + 1));
         QTabBar* abas = p.j().Controles().TabSetOrvan;
         QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(k + 1).center());
         ASSERT_TRUE(laudoNaTela(p));
         p.m().projeto.atual = size_t(k);
         p.m().projeto.atualConhecido = true;
         p.m().cursor.reset();
     }},
    {"volta à planilha", 3, laudoNaTela,
     [](Partida& p) {
         p.anota(QStringLiteral("clica na aba da planilha"));
         QTabBar* abas = p.j().Controles().TabSetOrvan;
         QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(0).center());
         ASSERT_TRUE(p.naPlanilha());
         p.m().cursor.reset();
     }},
    {"muda a tabela de critérios", 1, podeClicar, mudaCriterios},
    {"grava", 1, podeClicar,
     [](Partida& p) {
         p.anota(QStringLiteral("Gravar"));
         p.j().Acao(tComandoOrvan::ActionGravar)->trigger();
         p.confereArquivo(p.contexto().Estado.NomeDoArquivoAtual);
         p.m().cursor.reset();
     }},
    {"abre outro projeto e volta", 1, podeClicar,
     [](Partida& p) {
         p.anota(QStringLiteral("Ler planilha B (gravando antes), depois Ler planilha A"));
         const QString atual = p.contexto().Estado.NomeDoArquivoAtual;
         p.g().Respostas << rjGravarAntes;
         p.g().Roteiros << RoteiroDe<TDialogAbrirArquivo>([&p](TDialogAbrirArquivo& d) {
             d.selectFile(p.arquivoB());
             static_cast<QDialog&>(d).accept();
         });
         p.j().Acao(tComandoOrvan::ActionLerArquivo)->trigger();
         ASSERT_EQ(p.contexto().Estado.NomeDoArquivoAtual, p.arquivoB());
         p.confereArquivo(atual);
         p.g().Roteiros << RoteiroDe<TDialogAbrirArquivo>([atual](TDialogAbrirArquivo& d) {
             d.selectFile(atual);
             static_cast<QDialog&>(d).accept();
         });
         p.j().Acao(tComandoOrvan::ActionLerArquivo)->trigger();
         ASSERT_EQ(p.contexto().Estado.NomeDoArquivoAtual, atual);
         // A project opened starts without undo, without a current report and without a cursor the model knows.
         p.m().projeto.aberto();
         // Its empty columns are titled as its file keeps them.
         {
             QFile f(atual);
             ASSERT_TRUE(f.open(QIODevice::ReadOnly));
             p.m().vazias = vaziasDoArquivo(orvanteste::LeBytesDoProjeto(f.readAll()), int(p.m().nomes.size()));
         }
         // Its property is the file's: the values of the sheet's variables alone.
         std::erase_if(p.m().avaliando, [&p](const auto& v) { return !p.m().nomes.contains(v.first); });
         // A project opened starts without undo and without a cursor the model knows; the empty rows after the last
         // with a value have the marks its file kept, which the model does not follow.
         for (size_t r = size_t(ultimaLinhaComDados(p.m())); r < p.m().linhas.size(); ++r)
             p.m().linhas[r].desconsiderada.reset();
         p.m().cursor.reset();
         p.m().desfazer.clear();
         p.m().refazer.clear();
         p.j().Controles().GridAmostra->setFocus();
     }},
};

// ---------------------------------------------------------------- the checks

// The saved file read byte by byte by the tests' own reading, against the model: the variables' names, kinds and
// dependent mark, every cell, the property's values and the summary, whole and as the short excerpt the open dialog
// shows. A fault the project's reader shares with its writer is seen here and not by the program's reading.
void confereBytesDoArquivo(const TModelo& m, const QString& Arquivo) {
    QFile f(Arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << Arquivo.toStdString();
    const orvanteste::TProjetoDosBytes p = orvanteste::LeBytesDoProjeto(f.readAll());
    ASSERT_TRUE(p.Erro.isEmpty()) << "nos bytes do arquivo: " << p.Erro.toStdString();
    ASSERT_GE(p.Variaveis.size(), size_t(m.nomes.size())) << "nos bytes do arquivo, colunas";
    const int linhas = std::max<int>(int(m.linhas.size()), int(p.NumerosDasLinhas.size()));
    for (size_t k = 0; k < p.Variaveis.size(); ++k) {
        const orvanteste::TVariavelDosBytes& v = p.Variaveis[k];
        const int c = int(k) + 1;
        if (c > int(m.nomes.size())) {
            // A column past the model's variables is an empty one, under the title the sheet shows.
            for (const auto& valor : v.Valores) EXPECT_FALSE(valor.has_value()) << "nos bytes, coluna " << c;
            const int k = c - int(m.nomes.size());
            EXPECT_EQ(v.Nome.toStdString(), k <= int(m.vazias.size()) ? m.vazias[k - 1].toStdString() : "")
                << "nos bytes, título da coluna " << c;
            continue;
        }
        EXPECT_EQ(v.Nome.toStdString(), m.nomes[c - 1].toStdString()) << "nos bytes, nome da coluna " << c;
        EXPECT_EQ(v.Descricao.toStdString(), m.descricoes[c - 1].toStdString())
            << "nos bytes, descrição da coluna " << c;
        EXPECT_EQ(v.Tipo, 0) << "nos bytes, tipo da coluna " << c;
        EXPECT_EQ(v.Dependente != 0, c == m.dependente) << "nos bytes, dependente na coluna " << c;
        for (int r = 1; r <= linhas && c <= Colunas; ++r) {
            const std::optional<double> lido = size_t(r) <= v.Valores.size() ? v.Valores[size_t(r - 1)] : std::nullopt;
            const std::optional<double> e =
                r <= int(m.linhas.size()) ? m.linhas[size_t(r - 1)][size_t(c - 1)] : std::nullopt;
            EXPECT_EQ(lido.has_value(), e.has_value()) << "nos bytes, célula " << c << "," << r;
            // The 6-byte real keeps 40 bits.
            if (lido && e) {
                EXPECT_NEAR(*lido, *e, std::abs(*e) * 0x1p-39) << "nos bytes, célula " << c << "," << r;
            }
        }
    }
    // The file holds the property's values of the sheet's variables alone: the window keeps the value of a renamed
    // variable under its old name too (for an undo of the rename), which the file has no variable for.
    for (const QString& linha : p.ListaDoAvaliando)
        EXPECT_TRUE(m.nomes.contains(linha.section(QChar(0xA8), 0, 0)))
            << "nos bytes, objeto sob avaliação com " << linha.toStdString();
    for (const auto& [nome, valor] : m.avaliando) {
        if (!m.nomes.contains(nome)) continue;
        const std::optional<QString> lido = p.ValorDoAvaliando(nome);
        ASSERT_TRUE(lido.has_value()) << "nos bytes, objeto sob avaliação sem " << nome.toStdString() << ": "
                                      << p.ListaDoAvaliando.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(numero(*lido), numero(valor)) << "nos bytes, objeto sob avaliação, " << nome.toStdString();
    }
    EXPECT_EQ(orvanteste::TextoDoRtf(p.Resumo.Documento).toStdString(), m.resumo.toStdString())
        << "nos bytes, resumo técnico";
    EXPECT_EQ(p.ResumoCurto.toStdString(), m.resumo.left(250).toStdString()) << "nos bytes, início do resumo";
    ASSERT_EQ(p.Laudos.size(), m.projeto.laudos.size()) << "nos bytes, laudos";
    for (size_t k = 0; k < p.Laudos.size(); ++k) {
        EXPECT_EQ(p.Laudos[k].Atualizado != 0, m.projeto.laudos[k].atualizado) << "nos bytes, laudo " << k + 1;
        if (!m.projeto.laudos[k].resumo) continue;
        EXPECT_EQ(vezesDoResumo(orvanteste::TextoDoRtf(p.Laudos[k].Documento), *m.projeto.laudos[k].resumo), 1)
            << "nos bytes, resumo técnico do laudo " << k + 1;
    }
}

// The search and the report tabs against the model: the search found and kept or dropped, every report written from
// the data it stands for or not, and the summary each one holds written into it once.
void confereLaudos(Partida& p) {
    const TLaudosDoModelo& m = p.m().projeto;
    if (m.pesquisa) {
        const auto* pesquisa = p.contexto().Estado.Pesquisa();
        EXPECT_EQ(pesquisa && pesquisa->NumeroDeModelos > 0, *m.pesquisa) << "modelos da pesquisa";
    }
    ASSERT_EQ(p.j().Abas().NumeroDeAbas(), int(m.laudos.size()) + 1) << "laudos";
    for (size_t k = 0; k < m.laudos.size(); ++k) {
        auto* l = qobject_cast<TFormLaudo*>(p.j().Abas().Laudo(int(k) + 1));
        ASSERT_NE(l, nullptr) << "laudo " << k + 1;
        EXPECT_EQ(l->Gerado() != 0, m.laudos[k].atualizado) << "laudo " << k + 1 << " atualizado";
        EXPECT_EQ(l->Bloqueado() != 0, m.laudos[k].bloqueado) << "laudo " << k + 1 << " bloqueado";
        if (m.laudos[k].resumo) {
            EXPECT_EQ(vezesDoResumo(l->Documento().textoPlano(), *m.laudos[k].resumo), 1)
                << "laudo " << k + 1 << ", resumo técnico \"" << m.laudos[k].resumo->toStdString() << "\"";
        }
    }
}

void Partida::confere() {
    confereLaudos(*this);
    TGridOrvanDados& d = grade()->Dados();
    // Every column's title: the variables' names, then the empty columns' titles to the sheet's last column.
    const QStringList titulos = m_.nomes + m_.vazias;
    EXPECT_EQ(d.ColCount() - 1, int(titulos.size())) << "as colunas da planilha";
    for (int c = 1; c <= int(titulos.size()); ++c)
        EXPECT_EQ(d.Celula(c, 0).toStdString(), titulos[c - 1].toStdString()) << "título da coluna " << c;
    for (int c = 1; c <= int(m_.descricoes.size()); ++c) {
        const TVariavel* v = d.VariavelDaColuna(c);
        EXPECT_EQ(v ? v->Descricao.toStdString() : std::string("(sem variável)"), m_.descricoes[c - 1].toStdString())
            << "descrição da coluna " << c;
    }
    const int linhas = std::max<int>(int(m_.linhas.size()), d.UltimaLinhaUsada());
    for (int r = 1; r <= linhas; ++r)
        for (int c = 1; c <= Colunas; ++c) {
            const std::optional<double> esperado =
                r <= int(m_.linhas.size()) ? m_.linhas[size_t(r - 1)][size_t(c - 1)] : std::nullopt;
            const std::optional<double> mostrado = numero(d.Celula(c, r));
            EXPECT_EQ(mostrado.has_value(), esperado.has_value())
                << "célula " << c << "," << r << ": \"" << d.Celula(c, r).toStdString() << "\"";
            if (mostrado && esperado) {
                EXPECT_NEAR(*mostrado, *esperado, 1e-9) << "célula " << c << "," << r;
            }
        }
    for (const auto& [nome, valor] : m_.avaliando) {
        const std::optional<QString> lido =
            orvanteste::ValorNaListaDoAvaliando(contexto_.Avaliando.CaracteristicasDoAvaliando, nome);
        EXPECT_EQ(numero(lido.value_or(QString())), numero(valor)) << "objeto sob avaliação, " << nome.toStdString();
    }
    EXPECT_EQ(contexto_.Estado.ConfiguracaoRelatorio.ResumoTecnico.textoPlano().toStdString(), m_.resumo.toStdString())
        << "resumo técnico";
    confereDesconsideradas(m_, d, false);
    const tRegCriterios& ativos = contexto_.Estado.CriteriosAtivos;
    EXPECT_EQ(ativos.Dcr.toStdString(), m_.criterios.ativaDcr.toStdString()) << "a tabela de critérios em vigor";
    EXPECT_NEAR(ativos.sfm * 100, m_.criterios.ativaSfm, 1e-9) << "o Teste F em vigor";
    EXPECT_EQ(j_->Controles().ComboNormaSelecionada->currentText().toStdString(), m_.criterios.ativaDcr.toStdString())
        << "a tabela de critérios mostrada na janela";
}

void Partida::confereArquivo(const QString& Arquivo) {
    TProjetoLido l;
    ASSERT_TRUE(l.le(Arquivo)) << Arquivo.toStdString();
    for (int c = 1; c <= int(m_.nomes.size()); ++c)
        EXPECT_EQ(l.grade.Celula(c, 0).toStdString(), m_.nomes[c - 1].toStdString()) << "no arquivo, coluna " << c;
    for (int c = 1; c <= int(m_.descricoes.size()); ++c) {
        const TVariavel* v = l.grade.VariavelDaColuna(c);
        EXPECT_EQ(v ? v->Descricao.toStdString() : std::string("(sem variável)"), m_.descricoes[c - 1].toStdString())
            << "no arquivo, descrição da coluna " << c;
    }
    // Empty rows at the end are no rows of the file.
    const int linhas = std::max<int>(int(m_.linhas.size()), l.grade.UltimaLinhaUsada());
    for (int r = 1; r <= linhas; ++r)
        for (int c = 1; c <= Colunas; ++c) {
            const std::optional<double> v = numero(l.grade.Celula(c, r));
            const std::optional<double> e =
                r <= int(m_.linhas.size()) ? m_.linhas[size_t(r - 1)][size_t(c - 1)] : std::nullopt;
            EXPECT_EQ(v.has_value(), e.has_value()) << "no arquivo, célula " << c << "," << r;
            if (v && e) {
                EXPECT_NEAR(*v, *e, 1e-9) << "no arquivo, célula " << c << "," << r;
            }
        }
    for (const auto& [nome, valor] : m_.avaliando) {
        if (!m_.nomes.contains(nome)) continue;
        const std::optional<QString> lido =
            orvanteste::ValorNaListaDoAvaliando(l.avaliando.CaracteristicasDoAvaliando, nome);
        EXPECT_EQ(numero(lido.value_or(QString())), numero(valor))
            << "no arquivo, objeto sob avaliação, " << nome.toStdString();
    }
    DocumentoRico resumo;
    resumo.defineRtf(l.resumo.documento);
    EXPECT_EQ(resumo.textoPlano().toStdString(), m_.resumo.toStdString()) << "no arquivo, resumo técnico";
    confereBytesDoArquivo(m_, Arquivo);
    confereDesconsideradas(m_, l.grade, true);
}

void Partida::joga(int passos) {
    for (int passo = 0; passo < passos && !::testing::Test::HasFailure(); ++passo) {
        ativa();
        j_->ActionListUpdate();
        std::vector<const TAcao*> possiveis;
        int peso = 0;
        for (const TAcao& a : Acoes)
            if (a.pode(*this)) {
                possiveis.push_back(&a);
                peso += a.peso;
            }
        if (possiveis.empty()) break;
        qint64 escolha = sorteia(0, peso - 1);
        const TAcao* acao = possiveis.front();
        for (const TAcao* a : possiveis) {
            if (escolha < a->peso) {
                acao = a;
                break;
            }
            escolha -= a->peso;
        }
        acao->faz(*this);
        if (::testing::Test::HasFatalFailure()) break;
        EXPECT_TRUE(g_.Roteiros.isEmpty()) << "uma janela esperada não se abriu";
        g_.Roteiros.clear();
        g_.Respostas.clear();
        confere();
    }
}

} // namespace

// A few seeds in every run; a failure names the seed and prints its steps.
TEST(SequenciasDoOrvan, OQueSeDigitaChegaAoProjeto) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir().mkpath(dir.filePath(QStringLiteral("Programas")));
    DefinePastaDoPrograma(dir.filePath(QStringLiteral("Programas/")));
    DefinePastaDeConfiguracaoDoUsuario(dir.filePath(QStringLiteral("Programas/")));
    InicializaUnidadeBase();
    const unsigned primeira = qEnvironmentVariableIsSet("ORVAN_SEMENTE") ? qgetenv("ORVAN_SEMENTE").toUInt() : 1;
    const unsigned quantas = qEnvironmentVariableIsSet("ORVAN_SEQUENCIAS")
                                 ? qgetenv("ORVAN_SEQUENCIAS").toUInt()
                                 : (qEnvironmentVariableIsSet("ORVAN_SEMENTE") ? 1 : 3);
    for (unsigned semente = primeira; semente < primeira + quantas && !::testing::Test::HasFailure(); ++semente) {
        SCOPED_TRACE("semente " + std::to_string(semente));
        Partida p(semente, dir.path());
        if (!::testing::Test::HasFatalFailure()) p.joga(25);
        if (::testing::Test::HasFailure()) {
            std::cerr << "ORVAN_SEMENTE=" << semente << ", passos:\n";
            for (int i = 0; i < p.Passos.size(); ++i)
                std::cerr << "  " << i + 1 << ". " << p.Passos[i].toStdString() << "\n";
        }
        RemoveArquivoDeBloqueio();
    }
    FinalizaUnidadeBase(ModuloDoOrvan);
    DefinePastaDoPrograma(QString());
    DefinePastaDeConfiguracaoDoUsuario(QString());
}

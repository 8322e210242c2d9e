// Record-sheet panels seen from the shell: a structure read onto a scroll box and printed control by control,
// written back from the panels, a group's items or an option list changed, and the screen's references.
#include "Probe.h"

#include "base/core/GravadorMensagens.h"
#include "base/core/QvBase.h"
#include "base/ui/Edits.h"
#include "base/core/Servicos.h"
#include "database_model/core/ContextoDosBancos.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/T_DBF.h"
#include "database_model/core/ZqTextoEstrutura.h"
#include "database_model/tests/ui/TelaSemJanela.h"
#include "database_model/ui/ZqNovoCampo.h"
#include "database_model/ui/ZqTela.h"
#include "database_model/ui/Zq_ctrl.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QScrollArea>
#include <QTemporaryDir>
#include <memory>

namespace {

// Keeps each record on one output line. The backslash must be doubled first: done last, it would
// also double the ones just added, and a line break would come out as two backslashes and an n,
// the same as a typed backslash followed by n.
QString escapa(QString t) {
    t.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    t.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    t.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return t;
}

// Position and size as Qt holds them, the position relative to the parent: a panel's within the
// area, a control's within its panel.
QString retangulo(const QWidget* w) {
    return QStringLiteral("%1 %2 %3 %4").arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height());
}

// Stands in for the window that owns the panels and hands them one table, one store of option
// tables and one context for the whole sheet. Notices from the panels are dropped. Tabela is
// public because imprimeFolha lists its columns after the reading.
class TDonoDaProbe : public IDonoDosPaineis {
public:
    explicit TDonoDaProbe(const QString& arquivoDeTabelas) : tabelas_(arquivoDeTabelas) {}
    T_DBF Tabela;
    void MensagemDoPainel(TMensagemDoPainel&) override {}
    T_DBF& TabelaDosPaineis() override { return Tabela; }
    TControleTabelas& TabelasDeOpcoes() override { return tabelas_; }
    TContextoDosBancos Bancos;
    const TContextoDosBancos& ContextoDosBancos() override { return Bancos; }

private:
    TControleTabelas tabelas_;
};

// Messages go to the output; a question of a new name takes the next scripted answer.
class TServicosDaProbe : public TServicos {
public:
    // Each answer is a position, from 0, among the leftover fields offered, and a negative one
    // ignores the question. Answers are used up from the front, one per question.
    QList<int> Respostas;
    int Mensagem(const tPedidoMensagem& p) override {
        probe::saida("mensagem", escapa(p.TextoSimples));
        // A question is answered no where it can be, so that no data is given up unasked.
        if (p.Resultados.contains(mrNo)) return mrNo;
        // With no "no" to give, the first result offered is taken, or mrOk when the request lists
        // none.
        return p.Resultados.isEmpty() ? mrOk : p.Resultados.first();
    }
    // Never enters a modal loop, so the command cannot hang waiting for a user. Only the new-field
    // dialog is answered, by clicking its own buttons so that its handlers run as in real use; any
    // other dialog counts as cancelled.
    int ExecutaModal(QDialog& janela) override {
        auto* f = dynamic_cast<TFNewField*>(&janela);
        if (!f) return mrCancel;
        QStringList sobras;
        // Entry 0 of the box is not one of the fields offered, so the list starts at 1. The answer
        // is shifted to match: 0 selects entry 1, the first name printed.
        for (int i = 1; i < f->Controles().CBCamposSobrando->count(); ++i)
            sobras << f->Controles().CBCamposSobrando->itemText(i);
        probe::saida("pergunta",
                     escapa(f->Controles().LCampoNovo->text() + QLatin1Char('|') + sobras.join(QLatin1Char(','))));
        // Once the script runs out, every further question is ignored.
        const int r = Respostas.isEmpty() ? -1 : Respostas.takeFirst();
        f->show();
        if (r < 0) {
            f->Controles().BtnIgnorar->click();
        } else {
            f->Controles().CBCamposSobrando->setCurrentIndex(r + 1);
            f->Controles().BtnConfirma->click();
        }
        // Covers a click that left the dialog open; the result is whatever the click set.
        f->hide();
        return f->result();
    }
};

// The store of option tables: the one named, or a new empty one in a private temporary folder.
struct Opcoes {
    QString tabelas;
    bool ajusta = false;
    // Arguments that are not options, in the order typed; each command gives them their meaning by
    // position.
    QStringList resto;
    // Used by painel-itens alone, as is grava; the other commands accept both options without
    // acting on them.
    QList<int> respostas;
    bool grava = false;
};

// Options may stand anywhere among the other arguments. One that needs a value but comes last
// fails its own test, falls through to the "--" branch and is reported as unknown. The error is
// printed here, so callers only return 2.
bool leOpcoes(const QStringList& args, Opcoes& o, QTemporaryDir& temporaria) {
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--tabelas") && i + 1 < args.size())
            o.tabelas = args[++i];
        else if (args[i] == QLatin1String("--ajusta"))
            o.ajusta = true;
        else if (args[i] == QLatin1String("--grava"))
            o.grava = true;
        else if (args[i] == QLatin1String("--respostas") && i + 1 < args.size()) {
            for (const QString& r : args[++i].split(QLatin1Char(','), Qt::SkipEmptyParts)) o.respostas << r.toInt();
        } else if (args[i].startsWith(QLatin1String("--"))) {
            probe::saida("erro", QStringLiteral("opção desconhecida: ") + args[i]);
            return false;
        } else
            o.resto << args[i];
    }
    // Only a file name inside the caller's temporary folder, which must therefore outlive
    // everything that uses the store.
    if (o.tabelas.isEmpty()) o.tabelas = temporaria.filePath(QStringLiteral("Tabela_Variaveis.QvT"));
    return true;
}

// A sheet on a scroll box, bound to the structure model over a registry (BDADOS.INI of the folder).
struct Folha {
    // The order of the members matters, since they are destroyed from last to first: the scroll
    // box goes with its panels, then the structure, then the registry it refers to, and last the
    // owner the panels point to.
    TDonoDaProbe dono;
    std::unique_ptr<TCustomIniFile> registro;
    std::unique_ptr<TEstrutBancoDeDados> estrutura;
    QScrollArea caixa;
    // Handed to the scroll box by setWidget, which then owns and deletes it; it must not be
    // deleted here.
    QWidget* area = new QWidget;
    // pasta must end with a slash, because the file name is simply appended to it. noDisco chooses
    // between TIniFile and TMemIniFile over the same BDADOS.INI. The panels are bound last, once
    // the area and the structure both exist.
    Folha(const QString& pasta, const QString& tabelas, bool noDisco) : dono(tabelas) {
        const QString ini = pasta + QStringLiteral("BDADOS.INI");
        registro.reset(noDisco ? static_cast<TCustomIniFile*>(new TIniFile(ini)) : new TMemIniFile(ini));
        caixa.setWidget(area);
        area->resize(800, 20000);
        estrutura = std::make_unique<TEstrutBancoDeDados>(*registro, pasta);
        LigaPaineisAEstrutura(*estrutura, &dono, area);
    }
    // A structure file read without a registry: the name as written on its first line.
    bool le(const QString& arquivo) {
        // LeEstrutura takes no argument, so the file is named on the structure beforehand.
        estrutura->ArquivoEstrutura = arquivo;
        QFile f(arquivo);
        // A folder is refused with the same message as a file that does not exist.
        if (!QFileInfo(arquivo).isFile() || !f.open(QIODevice::ReadOnly)) {
            probe::saida("erro", QStringLiteral("Não foi possível abrir o arquivo ") + arquivo);
            return false;
        }
        const QStringList linhas = LinhasDoTexto(f.readAll());
        // An empty file has no first line to take the name from, so the name is left as it was.
        if (!linhas.isEmpty()) estrutura->Cabecalho.NomeBanco = ValorDaLinha(linhas.first());
        estrutura->Cabecalho.LeCabecalho(arquivo);
        if (!estrutura->LeEstrutura()) {
            probe::saida("erro", QStringLiteral("Não foi possível ler a estrutura de dados adequadamente."));
            return false;
        }
        return true;
    }
};

// Must be called before a sheet is read, so that messages raised during the reading already reach
// the output. The object is static and so outlives every sheet a command makes.
TServicosDaProbe& servicos() {
    static TServicosDaProbe s;
    // For the rest of the run: the sub-command is the process.
    InstalaServicos(&s).Esquece();
    return s;
}

// The steps every command on a structure file shares: options, the number of arguments, the messages to the
// output, the sheet read (and laid out with --ajusta); then the command's own work.
template <class Acao> int comFolha(const QStringList& args, const char* uso, int minimo, int maximo, Acao acao) {
    // Declared ahead of the sheet so that it is destroyed after it; the folder, with any default
    // store in it, is removed when the command ends.
    QTemporaryDir temporaria(PastaTemporaria() + QStringLiteral("/paineis-XXXXXX"));
    Opcoes o;
    if (!leOpcoes(args, o, temporaria)) return 2;
    // Both limits are included and count the structure file itself. Wrong usage ends with 2, a
    // file that cannot be read with 1, and otherwise the command's own work decides the status.
    if (o.resto.size() < minimo || o.resto.size() > maximo) {
        probe::saida("erro", QStringLiteral("uso: ") + QString::fromUtf8(uso));
        return 2;
    }
    servicos();
    Folha f(QFileInfo(o.resto[0]).absolutePath() + "/", o.tabelas, false);
    if (!f.le(o.resto[0])) return 1;
    // Without --ajusta the positions printed are those the reading left.
    if (o.ajusta)
        for (TPainel* p : PaineisDaArea(f.area)) p->AjustaComponentes();
    return acao(f, o);
}

// The text a user would see in the control, whatever its kind; the lines of a memo are joined by
// line feeds, which escapa later makes visible. A widget of any other kind gives an empty text.
QString textoDoControle(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* m = qobject_cast<TInputMemo*>(w)) return m->Linhas().join(QLatin1Char('\n'));
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    return {};
}

// Memos and select boxes know their own column. A plain edit does not, so its panel is asked, and
// the edit is recognised by comparing pointers with the one the panel holds.
QString colunaDoControle(TPainel* p, QWidget* w) {
    if (auto* m = qobject_cast<TInputMemo*>(w)) return m->NomeNoDBF();
    if (auto* c = qobject_cast<TSelectBox*>(w)) return c->NomeNoDBF();
    if (auto* e = qobject_cast<TPainelEdit*>(p); e && static_cast<QWidget*>(e->Entrada()->Edit) == w)
        return e->NomeNoDBF();
    // A group has one column per item, so the item holding this very edit has to be found.
    if (auto* g = qobject_cast<TPainelGrupoEditTexto*>(p))
        for (const auto& i : g->Itens())
            if (static_cast<QWidget*>(i.Controle->Edit) == w) return i.Controle->NomeNoDBF;
    // The list or the buttons of a table panel all stand for one choice, so each of them reports
    // the panel's single column.
    if (auto* t = qobject_cast<TPainelSelecaoTabela*>(p);
        t && (qobject_cast<TListDown*>(w) || qobject_cast<TSelectButton*>(w)))
        return t->NomeNoDBF();
    // Labels and other controls without a column end here.
    return QStringLiteral("-");
}

// Asks for the description with the function that suits the kind of control. Kinds without one
// return an empty text, which imprimeFolha takes as nothing to print.
QString informacao(QWidget* w) {
    QString t;
    if (auto* b = qobject_cast<TSelectButton*>(w))
        DescricaoDoBotaoDeOpcao(b, t);
    else if (auto* c = qobject_cast<TSelectBox*>(w))
        DescricaoDaCaixaDeSelecao(c, t);
    else if (auto* l = qobject_cast<TListDown*>(w))
        DescricaoDaListaDeOpcoes(l, t);
    else if (qobject_cast<QLineEdit*>(w) || qobject_cast<TInputMemo*>(w))
        DescricaoDoCampoDeEntrada(w, t);
    else
        return {};
    return t;
}

// Every line after "colunas" starts with the panel's position in the area, counted from 0, so that
// margins, controls, options and description can be matched to their panel. Field texts pass
// through escapa because titles and memos may hold line breaks.
void imprimeFolha(Folha& f) {
    probe::saida("colunas", f.dono.Tabela.NomesDosCampos().join(QLatin1Char(',')));
    int i = 0;
    for (TPainel* p : PaineisDaArea(f.area)) {
        std::vector<TCampoDoPainel> campos;
        p->ListaCampos(campos);
        const QString n = QString::number(i);
        probe::saida("painel",
                     escapa(n + '|' + p->metaObject()->className() + '|' + QString::number(p->Tipo()) + '|' +
                            p->Titulo()->text() + '|' + NomesDosCampos(campos).join(',') + '|' + retangulo(p)));
        QStringList m;
        for (int16_t v : p->Margens()) m << QString::number(v);
        probe::saida("margens", n + '|' + m.join(' '));
        // Counts only the controls that have a description, not all of them: for a label followed
        // by two edits with descriptions, the "info" lines are numbered 0 and 1, although the
        // edits are the second and third controls.
        int k = 0;
        for (QObject* o : p->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w) continue;
            // Measured for labels only, so that the width of the text can be compared with that of
            // the label's rectangle; other controls print 0.
            const int largura = qobject_cast<QLabel*>(w)
                                    ? QFontMetrics(w->font()).horizontalAdvance(static_cast<QLabel*>(w)->text())
                                    : 0;
            probe::saida("controle",
                         escapa(n + '|' + QString::number(TagDe(w)) + '|' + w->metaObject()->className() + '|' +
                                textoDoControle(w) + '|' + colunaDoControle(p, w) + '|' + retangulo(w) + '|' +
                                QString::number(QFontMetrics(w->font()).height()) + '|' + QString::number(largura)));
            const QString info = informacao(w);
            if (!info.isEmpty()) probe::saida("info", escapa(n + '|' + QString::number(k++) + '|' + info));
        }
        QStringList opcoes;
        if (auto* l = qobject_cast<TPainelListDown*>(p)) {
            for (const auto& o : l->Opcoes()) {
                // An option may carry no value object, or one of another type; the cast then gives
                // null and 0 is printed.
                const auto* v = dynamic_cast<const TObjetoValor*>(o.Objeto);
                opcoes << o.Texto + '=' + QString::fromStdString(probe::numero(v ? v->Valor : 0));
            }
        } else if (auto* b = qobject_cast<TPainelSelectButton*>(p)) {
            for (const auto& o : b->Botoes())
                opcoes << o.Nome + '=' + QString::fromStdString(probe::numero(o.Controle->Valor()));
        }
        if (auto* t = qobject_cast<TPainelSelecaoTabela*>(p))
            probe::saida("tabela", escapa(n + '|' + t->NomeTabela() + '|' + (t->TabelaMantida() ? "1" : "0") + '|' +
                                          opcoes.join(';')));
        // Kept as a statement of its own so that it is finished before p->Descricao() is read;
        // inside a single expression C++ would not guarantee that order.
        const bool montou = MontaDescricaoDoPainel(p);
        probe::saida("descricao", escapa(n + '|' + (montou ? "1" : "0") + '|' + p->Descricao()));
        ++i;
    }
}

int painelLe(const QStringList& args) {
    return comFolha(args, "painel-le ARQUIVO.TAB [--tabelas ARQ.QvT] [--ajusta]", 1, 1, [](Folha& f, Opcoes&) {
        imprimeFolha(f);
        return 0;
    });
}
PROBE_COMANDO_JANELAS("painel-le", "ARQUIVO.TAB [--tabelas ARQ.QvT] [--ajusta]", painelLe);

int painelRegrava(const QStringList& args) {
    return comFolha(
        args, "painel-regrava ORIGEM DESTINO [--tabelas ARQ.QvT] [--ajusta]", 2, 2, [](Folha& f, Opcoes& o) {
            // The text is built from the blocks collected from the panels, not copied from ORIGEM,
            // so comparing the two files shows what reading and writing back changes.
            if (!GravaArquivoInteiro(o.resto[1], TextoDasLinhas(f.estrutura->TextoDaEstrutura(BlocosDaArea(f.area))))) {
                probe::saida("erro", QStringLiteral("Não foi possível gravar ") + o.resto[1]);
                return 1;
            }
            probe::saida("resultado", QStringLiteral("ok"));
            return 0;
        });
}
PROBE_COMANDO_JANELAS("painel-regrava", "ORIGEM DESTINO [--tabelas ARQ.QvT] [--ajusta]", painelRegrava);

// Does not go through comFolha because it opens a database by name in a folder, over the registry
// file itself, instead of reading a loose structure file.
int painelItens(const QStringList& args) {
    QTemporaryDir temporaria(PastaTemporaria() + QStringLiteral("/paineis-XXXXXX"));
    Opcoes o;
    if (!leOpcoes(args, o, temporaria)) return 2;
    // Folder, database and title are required; the names may be missing, and the panel then
    // receives an empty list.
    if (o.resto.size() < 3) {
        probe::saida("erro",
                     QStringLiteral("uso: painel-itens PASTA BANCO TITULO NOME... [--respostas R,...] [--grava]"));
        return 2;
    }
    TServicosDaProbe& s = servicos();
    // Set before any work on the database, since the questions they answer may come up while the
    // items are being defined.
    s.Respostas = o.respostas;
    Folha f(QDir(o.resto[0]).absolutePath() + "/", o.tabelas, true);
    TEstrutBancoDeDados& e = *f.estrutura;
    QWidget* area = f.area;
    if (!e.CarregaBancoDeDados(o.resto[1])) {
        probe::saida("erro", QStringLiteral("Não foi possível abrir o banco de dados ") + o.resto[1]);
        return 1;
    }
    TPainel* painel = nullptr;
    // The title must match exactly. The search does not stop at the first match, so of several
    // panels with the same title the last one is changed.
    for (TPainel* p : PaineisDaArea(area))
        if (p->Titulo()->text() == o.resto[2]) painel = p;
    if (!painel) {
        probe::saida("erro", QStringLiteral("Nenhum painel com o título ") + o.resto[2]);
        return 1;
    }
    const QStringList nomes = o.resto.mid(3);
    // A group takes the names as its items and a table panel takes them as its options; any other
    // panel ends the command before the saving step.
    if (auto* g = qobject_cast<TPainelGrupo*>(painel)) {
        g->DefineItens(nomes);
        for (int i = 0; i < g->Titulos().size(); ++i)
            probe::saida("item", escapa(g->Titulos()[i].Nome + '|' + g->NomeNoDBFDoItem(i)));
    } else if (auto* t = qobject_cast<TPainelSelecaoTabela*>(painel)) {
        TListaDeTextos lista;
        // Options go in with their text only, without a value; the values printed below are read
        // back from the panel after the change.
        for (const QString& n : nomes) lista.append({n, nullptr});
        t->DefineOpcoes(lista);
        if (auto* b = qobject_cast<TPainelSelectButton*>(t))
            for (const auto& botao : b->Botoes())
                probe::saida("botao",
                             escapa(botao.Nome + '|' + QString::fromStdString(probe::numero(botao.Controle->Valor()))));
        if (auto* l = qobject_cast<TPainelListDown*>(t))
            for (const auto& op : l->Opcoes()) {
                const auto* v = dynamic_cast<const TObjetoValor*>(op.Objeto);
                probe::saida("botao", escapa(op.Texto + '|' + QString::fromStdString(probe::numero(v ? v->Valor : 0))));
            }
    } else {
        probe::saida("erro", QStringLiteral("O painel não tem itens nem opções"));
        return 1;
    }
    // Without --grava the change stays on the sheet in memory and is only printed.
    if (o.grava) {
        if (!e.GravaEstrutura(BlocosDaArea(area), 0)) {
            probe::saida("erro", QStringLiteral("Não foi possível gravar a estrutura"));
            return 1;
        }
        probe::saida("gravado", QStringLiteral("1"));
    }
    return 0;
}
PROBE_COMANDO_JANELAS("painel-itens", "PASTA BANCO TITULO NOME... [--respostas R,...] [--grava]", painelItens);

int telaExpande(const QStringList& args) {
    return comFolha(args, "tela-expande ARQUIVO.TAB EQUACAO...", 2, 9999, [](Folha& f, Opcoes& o) {
        // Declared before tela, which receives it by reference in two roles, so that it is still
        // there when tela is destroyed.
        TSemJanelaDoGerador semJanela;
        TTelaBD tela(f.dono.Bancos, semJanela, semJanela);
        tela.Area = f.area;
        // Argument 0 is the structure file; each one after it is a whole equation, so an equation
        // with spaces must be quoted in the shell.
        for (const QString& eq : o.resto.mid(1)) {
            QString t;
            tela.ExpandeReferencias(eq, t);
            probe::saida("texto", escapa(t));
        }
        // The area belongs to the sheet's scroll box; it is let go here so that tela, destroyed
        // first, ends without holding it.
        tela.Area = nullptr;
        return 0;
    });
}
PROBE_COMANDO_JANELAS("tela-expande", "ARQUIVO.TAB EQUACAO...", telaExpande);

int telaValor(const QStringList& args) {
    return comFolha(args, "tela-valor ARQUIVO.TAB NOME...", 2, 9999, [](Folha& f, Opcoes& o) {
        TSemJanelaDoGerador semJanela;
        TTelaBD tela(f.dono.Bancos, semJanela, semJanela);
        tela.Area = f.area;
        for (const QString& nome : o.resto.mid(1)) {
            // Starts again at 0 for each name, so that a name not found cannot print the value of
            // the one before.
            double v = 0;
            // A name that is not found is no error for the command: it prints 0 as the last field
            // and the remaining names are still looked up.
            const bool achou = tela.ObtemValorDaVariavel(nome, v);
            probe::saida("valor",
                         escapa(nome + '|' + QString::fromStdString(probe::numero(v)) + '|' + (achou ? "1" : "0")));
        }
        tela.Area = nullptr;
        return 0;
    });
}
PROBE_COMANDO_JANELAS("tela-valor", "ARQUIVO.TAB NOME...", telaValor);

} // namespace

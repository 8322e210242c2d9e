// The database generator's database commands seen from the shell: a database created from a field list, changed
// by a script of design changes, repaired and deleted, through the main window's own commands, with the user
// confirming every question the command asks.
#include "Probe.h"

#include "base/core/QvBase.h"
#include "base/core/Servicos.h"
#include "database_generator/core/ZqListaDeCampos.h"
#include "database_generator/ui/Handles.h"
#include "database_generator/ui/QLM_Main.h"
#include "database_generator/ui/ZqNovoBanco.h"
#include "database_generator/ui/ZqPainelDaLista.h"
#include "database_generator/ui/ZqTelaProjeto.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/ZqFontesPadrao.h"
#include "database_model/core/ZqTextoEstrutura.h"
#include "database_model/ui/ZQSelecionaBancoDeDados.h"
#include "database_model/ui/ZqNovoCampo.h"
#include "database_model/ui/ZqTela.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"
#include "platform/tabelas/TabelaParadox.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <map>
#include <memory>

namespace {

// The backslash must be doubled first; done last, it would also double the ones added for line
// breaks. A text with a line break thus stays on one output line, and a literal backslash followed
// by n remains distinguishable from it.
QString escapa(QString t) {
    t.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    t.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    t.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return t;
}

// The user of the probe: confirms what the command asks, types the database's name into the new-database
// dialog, chooses it in the selection dialog, and matches new item names by the script's pairs.
class TUsuarioDaProbe : public TServicos {
public:
    QString Nome;
    // Filled by an "itens" line in aplicaAlteracao and read by ExecutaModal when the window asks
    // about a new item.
    std::map<QString, QString> Pares; // new item name -> the old one it continues
    int VezesNovoBanco = 0;

    // Prefers mrYes, then mrOk, then the first result offered, and mrOk when none is listed. A
    // question offering only mrNo and mrCancel, in that order, gets mrNo. The text is printed
    // before the answer, so the output keeps the order of the questions.
    int Mensagem(const tPedidoMensagem& p) override {
        probe::saida("mensagem", escapa(p.TextoSimples.isEmpty() ? p.Titulo : p.TextoSimples));
        for (int r : {int(mrYes), int(mrOk)})
            if (p.Resultados.contains(r)) return r;
        return p.Resultados.isEmpty() ? mrOk : p.Resultados.first();
    }
    void Pausa(int) override {}
    // Takes the place of a modal loop: the dialog's type decides what is filled in and pressed,
    // and the dialog is hidden again before its result goes back to the caller. A dialog of
    // another type is answered with mrCancel, so the run does not wait for a person.
    int ExecutaModal(QDialog& janela) override {
        if (auto* d = dynamic_cast<TFormCriarNovobancoDeDados*>(&janela)) {
            // Shown again after a refusal: the user gives up.
            if (VezesNovoBanco++ > 0) return mrCancel;
            d->show();
            d->Controles().EditNome->setText(Nome);
            // The dialog must already be shown, since its visibility is what tells the loop to go
            // on. Cria is called until the dialog closes itself, at most 100 times; one still
            // visible after that counts as cancelled.
            for (int i = 0; i < 100 && d->isVisible(); ++i) d->Cria();
            const int r = d->isVisible() ? mrCancel : d->result();
            d->hide();
            return r;
        }
        if (auto* s = dynamic_cast<TDlgSelecionarBancoDeDados*>(&janela)) {
            s->show();
            const auto itens = s->Controles().ListaNomesBancosDeDados->findItems(Nome, Qt::MatchExactly);
            // A name absent from the list cancels, which the calling commands then report as a
            // failure. The match is exact, so part of a name does not select a database.
            if (itens.isEmpty()) return mrCancel;
            s->Controles().ListaNomesBancosDeDados->setCurrentItem(itens.first());
            // One dialog serves opening, repairing and deleting. The action it currently shows
            // tells which was asked, and only the first visible one is triggered.
            for (QAction* a :
                 {s->Controles().ActAbreBD, s->Controles().ActRepararBancoDeDados, s->Controles().ActApagarBD})
                if (s->AcaoVisivel(a)) {
                    a->trigger();
                    break;
                }
            s->hide();
            return s->result();
        }
        if (auto* f = dynamic_cast<TFNewField*>(&janela)) {
            const auto par = Pares.find(f->Controles().LCampoNovo->text());
            f->show();
            const int i = par == Pares.end() ? -1 : f->Controles().CBCamposSobrando->findText(par->second);
            // findText gives -1 when the old name is not among the leftovers, and entry 0 is not
            // taken as a match either. Both cases, like an item without a pair, press the ignore
            // button.
            if (i > 0) {
                f->Controles().CBCamposSobrando->setCurrentIndex(i);
                f->Controles().BtnConfirma->click();
            } else {
                f->Controles().BtnIgnorar->click();
            }
            f->hide();
            return f->result();
        }
        return mrCancel;
    }
};

// Turns the window's notices into "mensagem" lines, like the questions answered by
// TUsuarioDaProbe. Only the trimmed title is printed; the other two arguments are dropped.
class TJanelaDaProbe : public TFormQLM {
public:
    using TFormQLM::TFormQLM;

protected:
    void Aviso(const QString& titulo, const QString&, int) override { probe::saida("mensagem", titulo.trimmed()); }
};

// Holds what one command needs around the window. The order of the members matters: they are
// destroyed in reverse, so the temporary folder outlives the ini files, and the user, the ini
// files and the context outlive the window that was given them.
struct Sessao {
    QTemporaryDir temporaria{PastaTemporaria() + QStringLiteral("/gerador-XXXXXX")};
    TUsuarioDaProbe usuario;
    TTroca<TServicos*> anteriores;
    std::unique_ptr<TIniFile> registro, configuracao;
    TContextoDoQLM contexto;
    std::unique_ptr<TJanelaDaProbe> janela;

    // The services are exchanged before the window is built, so a question raised during
    // construction already reaches the probe's user. pasta must end with a slash, as pastaDe
    // returns it, because file names are appended directly.
    Sessao(const QString& pasta, const QString& nome) {
        anteriores = InstalaServicos(&usuario);
        usuario.Nome = nome;
        registro = std::make_unique<TIniFile>(LocalizaArquivo(pasta + QStringLiteral("BDADOS.INI")));
        // The settings and the variables table live in the temporary folder, which is removed with
        // the session, so one run leaves no settings for the next. The registry, in contrast, is
        // the real one in PASTA.
        configuracao = std::make_unique<TIniFile>(temporaria.filePath(QStringLiteral("config.cnf")));
        TAmbienteQLM a;
        a.Configuracao = configuracao.get();
        a.Registro = registro.get();
        a.PastaDoPrograma = temporaria.path() + QLatin1Char('/');
        // PASTA is the program folder: the registry lies in it and the data folder is the one the generator
        // chooses at start-up from the registry and the folders beside the program.
        a.DiretorioDeDados = EscolheDiretorioDeDados(*registro, pasta);
        a.ArquivoDeTabelas = temporaria.filePath(QStringLiteral("Tabela_Variaveis.QvT"));
        janela = std::make_unique<TJanelaDaProbe>(a, contexto);
        janela->resize(1000, 700);
    }
    ~Sessao() {
        // A command that stops on an error can leave changes unsaved. The mark is cleared first,
        // so the window is destroyed without anything pending.
        janela->Tela().Modificado = false;
        // The window goes before the services are restored; whatever it asks while closing is
        // still answered by the probe's user.
        janela.reset();
        anteriores.Restaura();
    }
};

// absolutePath gives no final slash for an ordinary folder, and the session concatenates names to
// this result: "/tmp/bd" becomes "/tmp/bd/".
QString pastaDe(const QString& argumento) { return QDir(argumento).absolutePath() + QLatin1Char('/'); }

// The comparison is exact and case-sensitive, and the first panel with the title wins. Null means
// there is none, which callers must test before using the result.
TPainel* painelDeTitulo(TFormQLM& j, const QString& titulo) {
    for (TPainel* p : PaineisDaArea(j.Area()))
        if (p->Titulo()->text() == titulo) return p;
    return nullptr;
}

void imprimeBanco(TFormQLM& j) {
    TEstrutBancoDeDados& e = j.Estrutura();
    probe::saida("banco", e.Cabecalho.NomeBanco);
    probe::saida("arquivo", e.Cabecalho.ArquivoDados);
    // The number of panels is not asked beforehand; the first order without a panel ends the walk.
    // The panels therefore come out in the order of the design, whatever order they were created
    // in.
    for (int ordem = 0;; ++ordem) {
        TPainel* p = j.Superficie().PainelNaOrdem(ordem);
        if (!p) break;
        std::vector<TCampoDoPainel> campos;
        p->ListaCampos(campos);
        QStringList colunas;
        for (const auto& c : campos) colunas << c.Nome;
        // One line per panel, as kind|title|columns, with the columns joined by commas. The line
        // is escaped as a whole, so a line break in a title does not split it.
        probe::saida("campo", escapa(NomeDoTipoDoPainel(p->Tipo()) + QLatin1Char('|') + p->Titulo()->text() +
                                     QLatin1Char('|') + colunas.join(QLatin1Char(','))));
    }
    TTabelaParadox t;
    QString erro;
    // Opened in shared mode because the window is still alive at this point. A table that does not
    // open prints 0, the same figure as an empty one.
    if (t.Abre(LocalizaArquivo(e.DiretorioDeDados + e.Cabecalho.ArquivoDados), TModoDeAbertura::Compartilhado, &erro))
        probe::saida("registros", QString::number(t.NumeroDeRegistros()));
    else
        probe::saida("registros", QStringLiteral("0"));
}

// The outcome is read from Modificado: a mark still set after the save means the structure was not
// written. The commands print the database only after this returns true.
bool salva(TFormQLM& j) {
    j.GravaBancoDeDados(true);
    if (j.Tela().Modificado) {
        probe::saida("erro", QStringLiteral("a estrutura não foi gravada"));
        return false;
    }
    return true;
}

int geradorCria(const QStringList& args) {
    if (args.size() != 3) {
        probe::saida("erro", QStringLiteral("uso: gerador-cria PASTA NOME CAMPOS.txt"));
        return 2;
    }
    std::vector<TCampoDaLista> campos;
    QString erro;
    // The whole field list is read before the session exists, so a malformed file stops the
    // command before any database is created.
    if (!LeArquivoDeListaDeCampos(args[2], campos, &erro)) {
        probe::saida("erro", erro);
        return 1;
    }
    Sessao s(pastaDe(args[0]), args[1]);
    TFormQLM& j = *s.janela;
    j.ActCriarBDExecute();
    // The command itself returns nothing here, so success is judged by its effect: a database must
    // be open and carry the requested name. A cancelled or refused dialog ends up in this branch.
    if (!j.BancoAberto() || j.NomeDoBancoAtual() != args[1]) {
        probe::saida("erro", QStringLiteral("o banco de dados não foi criado"));
        return 1;
    }
    // Each panel goes in at the end, so the design keeps the order of the file. The first refusal
    // returns before salva.
    for (const auto& c : campos)
        if (!InserePainelDaLista(j.Superficie(), c, &j, j.Controles().PMenuDeskTop, miNoFim, &erro)) {
            probe::saida("erro", erro);
            return 1;
        }
    if (!salva(j)) return 1;
    imprimeBanco(j);
    return 0;
}
PROBE_COMANDO_JANELAS("gerador-cria", "PASTA NOME CAMPOS.txt", geradorCria);

// One line of a change script; false with the reason.
bool aplicaAlteracao(TFormQLM& j, TUsuarioDaProbe& u, const QStringList& c, QString& erro) {
    const QString op = c.value(0);
    // Looked up for every operation, but tested only where a panel is required. For "insere" the
    // second field is a position, so p is not used there.
    TPainel* p = c.size() > 1 ? painelDeTitulo(j, c[1]) : nullptr;
    auto semPainel = [&] {
        erro = QStringLiteral("nenhum painel com o título ") + c.value(1);
        return false;
    };
    if (op == QLatin1String("renomeia") && c.size() == 3) {
        if (!p) return semPainel();
        if (!j.Superficie().NomeUnico(c[2], p)) {
            erro = QStringLiteral("Já existe o campo de nome [") + c[2] + QLatin1Char(']');
            return false;
        }
        p->Titulo()->DefineTexto(c[2]);
        p->AjustaComponentes();
        // c[1] still holds the old title although the panel already shows the new one, which lets
        // the references in the design be changed from old to new.
        j.Superficie().RenomeiaReferencias(c[1], c[2]);
        // This operation, like "opcoes" and "itens", edits the panel directly, so it sets the mark
        // by hand. The others go through the window's or the design's own calls.
        j.Tela().Modificado = true;
        return true;
    }
    if (op == QLatin1String("exclui") && c.size() == 2) {
        if (!p) return semPainel();
        // ExcluiCampoAtual takes no panel and works on the current selection, so the panel must be
        // selected first.
        j.Tela().SelecionaPainel(p);
        j.ExcluiCampoAtual();
        return true;
    }
    if (op == QLatin1String("insere") && c.size() >= 4) {
        const QString onde = c[1];
        int modo = miNoFim;
        // Clears a selection left by an earlier line; "acima:" and "abaixo:" then select their
        // target, because the insertion mode refers to the selected panel.
        j.Tela().CancelaSelecao();
        if (onde == QLatin1String("inicio")) {
            modo = miNoInicio;
        } else if (onde.startsWith(QLatin1String("acima:")) || onde.startsWith(QLatin1String("abaixo:"))) {
            // Takes everything after the first colon, so a title may contain colons: "acima:Peso:
            // kg" looks for "Peso: kg".
            TPainel* alvo = painelDeTitulo(j, onde.section(QLatin1Char(':'), 1));
            if (!alvo) {
                erro = QStringLiteral("nenhum painel com o título ") + onde.section(QLatin1Char(':'), 1);
                return false;
            }
            j.Tela().SelecionaPainel(alvo);
            modo = onde.startsWith(QLatin1String("acima:")) ? miAcimaDoSelecionado : miAbaixoDoSelecionado;
        } else if (onde != QLatin1String("fim")) {
            erro = QStringLiteral("posição desconhecida: ") + onde;
            return false;
        }
        // The remaining fields are joined with tabs again, forming a line as in a field list, so
        // the same reader checks both.
        auto campo = LeLinhaDaListaDeCampos(c.mid(2).join(QLatin1Char('\t')), &erro);
        if (!campo) return false;
        return InserePainelDaLista(j.Superficie(), *campo, &j, j.Controles().PMenuDeskTop, modo, &erro) != nullptr;
    }
    if (op == QLatin1String("opcoes") && c.size() >= 3) {
        if (!p) return semPainel();
        // The options are checked as a field list checks them, for the panel's kind.
        QStringList linha{NomeDoTipoDoPainel(p->Tipo()), c[1], QString()};
        // The third field stays empty, so the options begin at the fourth, after the kind and the
        // title. Only Opcoes is taken from the parsed result.
        linha << c.mid(2);
        auto campo = LeLinhaDaListaDeCampos(linha.join(QLatin1Char('\t')), &erro);
        if (!campo) return false;
        AplicaOpcoesDaLista(p, campo->Opcoes);
        p->AjustaComponentes();
        // Follows AjustaComponentes, so the panels are placed after this one has adapted to its
        // new options.
        j.Superficie().ReposicionaPaineis(p);
        j.Tela().Modificado = true;
        return true;
    }
    if (op == QLatin1String("itens") && c.size() >= 3) {
        if (!p) return semPainel();
        // Pairs from an earlier "itens" line are dropped, so an old match cannot answer for
        // another panel's items.
        u.Pares.clear();
        for (const QString& par : c.mid(3)) {
            const qsizetype igual = par.indexOf(QLatin1Char('='));
            // Refuses both a missing sign (-1) and an empty new name (0). "Novo=Antigo" splits at
            // 5 and stores Antigo under Novo; any further equals sign belongs to the old name.
            if (igual <= 0) {
                erro = QStringLiteral("par sem novo=antigo: ") + par;
                return false;
            }
            u.Pares[DesfazEscapesDaLista(par.left(igual))] = DesfazEscapesDaLista(par.mid(igual + 1));
        }
        QMap<QString, QString> o;
        o.insert(QStringLiteral("itens"), DesfazEscapesDaLista(c[2]));
        AplicaOpcoesDaLista(p, o);
        p->AjustaComponentes();
        j.Superficie().ReposicionaPaineis(p);
        j.Tela().Modificado = true;
        return true;
    }
    if (op == QLatin1String("move") && c.size() == 3 && c[2].startsWith(QLatin1String("antes:"))) {
        if (!p) return semPainel();
        // "antes:" has six characters, so mid(6) leaves the other panel's title.
        TPainel* outro = painelDeTitulo(j, c[2].mid(6));
        if (!outro) {
            erro = QStringLiteral("nenhum painel com o título ") + c[2].mid(6);
            return false;
        }
        // A drag that ends over the other panel's top edge.
        j.Tela().SelecionaPainel(p);
        // The same point serves the drag and the drop, so both calls see the pointer at one pixel
        // below the top of the target panel.
        const QPoint topo(10, 1);
        j.AoArrastarSobre(outro, p, topo);
        j.AoSoltar(outro, p, topo);
        return true;
    }
    erro = QStringLiteral("linha desconhecida: ") + c.join(QLatin1Char(' '));
    return false;
}

int geradorAltera(const QStringList& args) {
    if (args.size() != 3) {
        probe::saida("erro", QStringLiteral("uso: gerador-altera PASTA NOME ALTERACOES.txt"));
        return 2;
    }
    QFile f(args[2]);
    if (!f.open(QIODevice::ReadOnly)) {
        probe::saida("erro", QStringLiteral("não foi possível abrir ") + args[2]);
        return 1;
    }
    const QStringList linhas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    Sessao s(pastaDe(args[0]), args[1]);
    TFormQLM& j = *s.janela;
    j.ActAbrirBDExecute();
    if (!j.BancoAberto() || j.NomeDoBancoAtual() != args[1]) {
        probe::saida("erro", QStringLiteral("o banco de dados não foi aberto"));
        return 1;
    }
    for (QString l : linhas) {
        // The file is opened without text conversion, so a line ending in CR LF keeps its CR after
        // the split, and it would otherwise become part of the last field.
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
        if (l.trimmed().isEmpty()) continue;
        QStringList c = l.split(QLatin1Char('\t'));
        // Escapes are undone only after the split at tabs, so the text they produce cannot change
        // the number of fields. The third field is decoded here just for "renomeia" and "move";
        // "itens" decodes its own later, and a second pass could alter a text that contains
        // backslashes.
        for (int i = 0; i < c.size() && i < 2; ++i) c[i] = DesfazEscapesDaLista(c[i]);
        if (c.value(0) == QLatin1String("renomeia") && c.size() > 2) c[2] = DesfazEscapesDaLista(c[2]);
        if (c.value(0) == QLatin1String("move") && c.size() > 2) c[2] = DesfazEscapesDaLista(c[2]);
        QString erro;
        // The first line that fails ends the command before salva, so the script is saved only
        // when each of its lines was applied.
        if (!aplicaAlteracao(j, s.usuario, c, erro)) {
            probe::saida("erro", erro);
            return 1;
        }
    }
    if (!salva(j)) return 1;
    imprimeBanco(j);
    return 0;
}
PROBE_COMANDO_JANELAS("gerador-altera", "PASTA NOME ALTERACOES.txt", geradorAltera);

int geradorRepara(const QStringList& args) {
    if (args.size() != 2) {
        probe::saida("erro", QStringLiteral("uso: gerador-repara PASTA NOME"));
        return 2;
    }
    Sessao s(pastaDe(args[0]), args[1]);
    TFormQLM& j = *s.janela;
    const int recuperados = j.ReparaBancoDeDados(args[1]);
    // Only a negative count is a failure. Zero means the repair finished without recovering a
    // record, and the database is still printed.
    if (recuperados < 0) {
        probe::saida("erro", QStringLiteral("o banco de dados não foi reparado"));
        return 1;
    }
    imprimeBanco(j);
    probe::saida("recuperados", QString::number(recuperados));
    // Records the header declares that the repair could not read: said beside what it kept.
    if (const int perdidos = j.TabelaDosPaineis().RegistrosPerdidos; perdidos > 0)
        probe::saida("perdidos", QString::number(perdidos));
    return 0;
}
PROBE_COMANDO_JANELAS("gerador-repara", "PASTA NOME", geradorRepara);

// Prints no database on success, since none is left to show; the output then holds just the
// messages answered along the way.
int geradorApaga(const QStringList& args) {
    if (args.size() != 2) {
        probe::saida("erro", QStringLiteral("uso: gerador-apaga PASTA NOME"));
        return 2;
    }
    Sessao s(pastaDe(args[0]), args[1]);
    if (!s.janela->ApagaBancoDeDados(args[1])) {
        probe::saida("erro", QStringLiteral("o banco de dados não foi apagado"));
        return 1;
    }
    return 0;
}
PROBE_COMANDO_JANELAS("gerador-apaga", "PASTA NOME", geradorApaga);

} // namespace

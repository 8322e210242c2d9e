/*
 * Turns a command line into one complete installation run and reports it as plain text on a
 * stream. The options become a folder and a list of component names, the names are checked against
 * the medium, and the resulting choices drive a TInstalacao through its three steps in order. A
 * small listener prints the installation's log as it grows. Whatever can be refused is refused
 * before the first step, with an "erro=" line and InstalacaoRecusada; once the steps have begun,
 * failures are only counted and shown in the closing "erros=" line and the exit code.
 */
#include "maintenance/core/InstalacaoSemJanela.h"

#include "maintenance/core/Instalacao.h"
#include "maintenance/core/RecursosDoInstalador.h"
#include "maintenance/core/ServicosSemJanela.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString OpcaoSemJanela = QStringLiteral("--sem-janela");

// Prints each line once it can no longer change: when the next one begins, and the last one at the end.
class TAcompanhamentoEmTexto : public IAcompanhamentoDaInstalacao {
public:
    // Keeps only a reference, so the stream must outlive this object.
    explicit TAcompanhamentoEmTexto(QTextStream& saida) : saida_(saida) {}
    void LinhaDoRegistro(int linha, const TLinhaDoRegistro& conteudo) override {
        if (linha != ultima_ && temLinha_) Imprime();
        // An index that goes back means the log began anew; the pending line of the earlier log is
        // already out by now.
        if (linha < ultima_) saida_ << QStringLiteral("(registro reiniciado)\n");
        ultima_ = linha;
        atual_ = conteudo;
        temLinha_ = true;
    }
    void Progresso(double) override {}
    void Mensagem(LocalDaMensagem, const QString&) override {}
    void Espera(int) override {}
    // Must be called after the last step, or the final pending line is never printed. Clearing
    // temLinha_ makes a second call print nothing more.
    void Termina() {
        if (temLinha_) Imprime();
        temLinha_ = false;
        saida_.flush();
    }

private:
    void Imprime() {
        saida_ << TextoDaLinha(atual_) << '\n';
        // Flushed line by line so that a script reading the output can follow a long run.
        saida_.flush();
    }
    QTextStream& saida_;
    TLinhaDoRegistro atual_;
    int ultima_ = -1;
    bool temLinha_ = false;
};

struct TComponenteDaLinha {
    const char* nome;
    int entradaDoPrograma; // the member that must be in the medium; 0: a kind of examples
    int tipoDosExemplos;
};
const TComponenteDaLinha ComponentesDaLinha[] = {
    {"orvan", 1, 0}, {"planilhas", 0, PastaPlanilhasExemplo}, {"qlm", 2, 0},
    {"krq", 3, 0},   {"bancos", 0, PastaBancosDeDados},
};

// A program counts by its own entry number alone, while a kind of examples counts as soon as one
// file of its folder type is present.
bool NaMidia(const TComponenteDaLinha& c, const TTabelaDeComponentes& tabela) {
    for (const auto& [n, e] : tabela.Entradas()) {
        const bool conta = c.entradaDoPrograma ? n == c.entradaDoPrograma : e.TipoDePasta == c.tipoDosExemplos;
        if (conta && QFileInfo::exists(PastaDaMidia() + e.NomeDoRecurso)) return true;
    }
    return false;
}

// Returns the exit code so that a caller can print the reason and leave in one statement.
int Recusa(QTextStream& saida, const QString& motivo) {
    saida << QStringLiteral("erro=") << motivo << '\n';
    saida.flush();
    return InstalacaoRecusada;
}

} // namespace

bool PedeInstalacaoSemJanela(const QStringList& argumentos) { return argumentos.contains(OpcaoSemJanela); }

bool PedeUsoDoInstalador(const QStringList& argumentos) {
    return argumentos.contains(QLatin1String("--help")) || argumentos.contains(QLatin1String("-h"));
}

QString UsoDoInstalador() {
    return QStringLiteral(
        "Uso: Instalador                      abre o assistente de instalação do Orvan Vivo\n"
        "     Instalador --sem-janela --pasta PASTA [--componentes orvan,planilhas,qlm,krq,bancos]\n"
        "                [--todos-os-usuarios]\n"
        "                                     instala sem janela na PASTA (caminho completo), escrevendo o\n"
        "                                     registro da instalação e, ao final, \"erros=N\"\n"
        "     Instalador --help               mostra este texto\n"
        "Sem --componentes, instala todos os componentes da mídia. --todos-os-usuarios põe as entradas no menu\n"
        "de todos os usuários (pede o administrador).\n");
}

int RecusaLinhaDeComando(const QStringList& argumentos, QTextStream& saida) {
    // value(0) yields an empty text for an empty list, where indexing would not be allowed.
    saida << QStringLiteral("erro=opção desconhecida ou sem --sem-janela: %1\n").arg(argumentos.value(0));
    saida << UsoDoInstalador();
    saida.flush();
    return InstalacaoRecusada;
}

int InstalaSemJanela(const QStringList& argumentos, QTextStream& saida, QStringList (*Listar)(const QString& Pasta)) {
    QString pasta;
    QStringList componentes;
    bool temComponentes = false, todos = false;
    for (qsizetype i = 0; i < argumentos.size(); ++i) {
        const QString& a = argumentos[i];
        if (a == OpcaoSemJanela) continue;
        if (a == QLatin1String("--todos-os-usuarios")) {
            todos = true;
        } else if ((a == QLatin1String("--pasta") || a == QLatin1String("--componentes")) &&
                   i + 1 < argumentos.size()) {
            if (a == QLatin1String("--pasta")) {
                pasta = argumentos[++i];
            } else {
                // Kept apart from the list because "--componentes ," gives an empty list, which
                // must not be taken for the absent option that selects everything on the medium.
                temComponentes = true;
                componentes = argumentos[++i].split(QLatin1Char(','), Qt::SkipEmptyParts);
            }
        } else {
            // An option that needs a value also lands here when it is the last argument.
            Recusa(saida, QStringLiteral("opção desconhecida ou incompleta: %1").arg(a));
            saida << UsoDoInstalador();
            saida.flush();
            return InstalacaoRecusada;
        }
    }
    if (pasta.isEmpty()) return Recusa(saida, QStringLiteral("falta --pasta PASTA"));
    // Resolved against the current directory because the installation itself refuses relative
    // paths.
    if (!QDir::isAbsolutePath(pasta)) pasta = QDir::current().absoluteFilePath(pasta);

    TTabelaDeComponentes tabela;
    MontaTabelaDeComponentes(tabela);
    QStringList escolhidos;
    if (!temComponentes) {
        // Without a list, components absent from the medium are left out silently; one asked for
        // by name is refused instead.
        for (const auto& c : ComponentesDaLinha)
            if (NaMidia(c, tabela)) escolhidos << QLatin1String(c.nome);
    } else {
        for (const QString& nome : componentes) {
            // Names must match exactly: "Orvan" is unknown, and so is the second name of "orvan,
            // qlm", which keeps its blank.
            const auto* c = std::find_if(std::begin(ComponentesDaLinha), std::end(ComponentesDaLinha),
                                         [&](const auto& x) { return nome == QLatin1String(x.nome); });
            if (c == std::end(ComponentesDaLinha))
                return Recusa(saida, QStringLiteral("componente desconhecido: %1").arg(nome));
            if (!NaMidia(*c, tabela))
                return Recusa(saida, QStringLiteral("componente ausente da mídia de instalação: %1").arg(nome));
            escolhidos << nome;
        }
    }
    TEscolhasDaInstalacao e;
    e.Pasta = pasta;
    // Each choice is set explicitly because the structure's defaults are true: with "orvan" alone
    // the other four become false. A repeated name changes nothing.
    e.InstalarOrvan = escolhidos.contains(QLatin1String("orvan"));
    e.PlanilhasExemplo = escolhidos.contains(QLatin1String("planilhas"));
    e.InstalarQLM = escolhidos.contains(QLatin1String("qlm"));
    e.InstalarKRQ = escolhidos.contains(QLatin1String("krq"));
    e.BancosExemplo = escolhidos.contains(QLatin1String("bancos"));
    e.TodosOrvan = e.TodosQLM = e.TodosKRQ = todos;

    TAcompanhamentoEmTexto acomp(saida);
    TInstalacao inst(e, PastasXdgDoAmbiente(), acomp);
    QString erro;
    // Has to precede the steps, which start writing at once and have no way to refuse.
    if (!inst.Valida(erro)) return Recusa(saida, erro);
    // A running program of the folder would have its files replaced under it; nobody is here to close it.
    if (const QString recusa = RecusaPorProgramasEmExecucao(inst.PastaDosProgramas(), Listar); !recusa.isEmpty())
        return Recusa(saida, recusa.trimmed());
    // The steps return nothing and a failure in one does not keep the next from being called; the
    // error count gathers them all.
    inst.EtapaCopiaProgramas();
    inst.EtapaExemplosEConfiguracao();
    inst.EtapaRegistroNoDesktop();
    // Before the count, so that the last log line comes ahead of "erros=".
    acomp.Termina();
    saida << QStringLiteral("erros=%1\n").arg(inst.NumeroDeErros());
    saida.flush();
    // An interrupted run gives InstalacaoComErros even when it counted no error, since it is
    // incomplete.
    return inst.NumeroDeErros() == 0 && !inst.Interrompida() ? InstalacaoSemErros : InstalacaoComErros;
}

// Database management seen from the shell: clone, rename, information, the recent list and the restart screen.
// The registry is BDADOS.INI in the data folder; messages print as "mensagem=" and questions take their
// confirming button.
#include "Probe.h"

#include "base/core/QvBase.h"
#include "base/core/Servicos.h"
#include "base/ui/ServicosJanelas.h"
#include "base/ui/TFBDReset.h"
#include "database_model/core/Clonagem.h"
#include "database_model/core/InformacoesDoBanco.h"
#include "database_model/core/NomesDosBancos.h"
#include "database_model/core/RenomeiaBanco.h"
#include "database_model/core/SelecaoDeBancos.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/T_DBF.h"
#include "platform/ini/TIniFile.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

namespace {

// Window services for the commands without windows: messages go to the output, questions are
// answered at once, and progress and pauses do nothing.
class TSaidaDeMensagens : public TServicosJanelas {
public:
    // Yes is preferred, then OK, then the first result offered, and mrOk if the list is empty. A
    // question offering No and Yes gets Yes; one offering only No and Cancel gets No.
    int Mensagem(const tPedidoMensagem& Pedido) override {
        // Works on a copy because replace changes the string. The CR LF pair is replaced before
        // the lone LF; the other way round, each pair would leave its carriage return in the
        // output.
        QString t = Pedido.TextoSimples;
        probe::saida(
            "mensagem",
            t.replace(QStringLiteral("\r\n"), QStringLiteral(" | ")).replace(QLatin1Char('\n'), QStringLiteral(" | ")));
        for (int r : {mrYes, mrOk})
            if (Pedido.Resultados.contains(r)) return r;
        return Pedido.Resultados.isEmpty() ? mrOk : Pedido.Resultados.first();
    }
    void IniciaProgresso(const QString&, qint64, bool) override {}
    void AtualizaProgresso(qint64) override {}
    void InformaProgresso(const QString&) override {}
    void FinalizaProgresso() override {}
    void Pausa(int) override {}
};

// The object is static because its address stays installed after this function returns.
TSaidaDeMensagens& servicos() {
    static TSaidaDeMensagens s;
    // For the rest of the run: the sub-command is the process.
    InstalaServicos(&s).Esquece();
    return s;
}

// The result ends in a slash because callers append file names directly, as in the folder followed
// by BDADOS.INI.
QString pastaDe(const QString& a) { return QDir(a).absolutePath() + QLatin1Char('/'); }

// Options "--nome VALOR"; repeated ones accumulate.
bool leOpcoes(const QStringList& args, int fixos, const QStringList& comValor, const QStringList& semValor,
              QMultiMap<QString, QString>& opcoes, QStringList& posicionais) {
    // Words starting with two hyphens are options, the rest are positional. An option with a value
    // takes the next word whatever it looks like, so "--nome --modo" stores --modo as the name. An
    // unknown option, or one at the end without its value, fails the whole parse.
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a.startsWith(QStringLiteral("--"))) {
            if (semValor.contains(a))
                opcoes.insert(a, QString());
            else if (comValor.contains(a) && i + 1 < args.size())
                opcoes.insert(a, args[++i]);
            else
                return false;
        } else {
            posicionais << a;
        }
    }
    // The positional count must match exactly; an extra word is refused just like a missing one.
    return posicionais.size() == fixos;
}

// QMultiMap returns the values of a key with the latest insertion first, so the list is reversed
// to recover command-line order: --descricao A --descricao B comes back as B, A and leaves as A,
// B. For the same reason value(), used for the single options, takes the last one given.
QStringList emOrdem(const QMultiMap<QString, QString>& m, const QString& chave) {
    QStringList l = m.values(chave);
    std::reverse(l.begin(), l.end());
    return l;
}

// Discards the progress of the clone and answers that it was not interrupted, so this command
// never asks the clone to stop.
class TAcompanhamentoMudo : public TAcompanhamentoDaClonagem {
public:
    void Estado(const QString&) override {}
    void Progresso(int) override {}
    void RegistroCopiado(const QString&) override {}
    bool Interrompido() override { return false; }
};

// Opens the source, turns the requested records and columns into a grid, checks the field counts
// and hands a clone request to TClonagem. Only mrYes counts as success: it gives exit code 0,
// while other outcomes give 1 and wrong usage gives 2.
int bancoClona(const QStringList& args) {
    QMultiMap<QString, QString> o;
    QStringList pos;
    if (!leOpcoes(args, 2,
                  {QStringLiteral("--nome"), QStringLiteral("--arquivo"), QStringLiteral("--modo"),
                   QStringLiteral("--registros"), QStringLiteral("--colunas"), QStringLiteral("--descricao")},
                  {}, o, pos)) {
        probe::saida("erro", QStringLiteral("uso: banco-clona PASTA ORIGEM [--nome NOVO] [--arquivo ARQ] [--modo M] "
                                            "[--registros REG_NUM,...] [--colunas COL,...] [--descricao LINHA]..."));
        return 2;
    }
    // Installed before the database is opened, so messages raised from here on are printed and
    // answered without a window.
    servicos();
    const QString pasta = pastaDe(pos[0]);
    TIniFile registro(pasta + QStringLiteral("BDADOS.INI"));
    TEstrutBancoDeDados e(registro, pasta);
    T_DBF dbf;
    e.Tabela = &dbf;
    // The structure is read only if the opening succeeded. Either failure gives the same result
    // line and exit code 1.
    if (!e.AbreBancoDeDados(pos[1]) || !e.LeEstrutura()) {
        probe::saida("resultado", QStringLiteral("0"));
        return 1;
    }
    const QString db = pasta + e.Cabecalho.ArquivoDados;
    TTabelaParadox tabela;
    QString erro;
    // A failure here is not reported at once: abriu keeps the grid from being filled, and erro is
    // printed by the check after the counts.
    const bool abriu = tabela.Abre(db, TModoDeAbertura::Compartilhado, &erro, &IndiceDaSelecao);
    TConjuntoDaGrade grade;
    if (abriu) {
        grade.Tabela = &tabela;
        // A negative index means the table has no such column; every number asked for in
        // --registros then becomes position -1.
        const int reg = tabela.IndiceDoCampo(ColunaRegNum);
        if (o.contains(QStringLiteral("--registros"))) {
            // The numbers are values of the record-number column, not positions. With records
            // numbered 10, 20 and 30, "30,10" gives positions 2 and 0, in the order requested. A
            // number that is not found stays in the list as -1, and if a number is repeated in the
            // table the last record wins.
            for (const QString& n : o.value(QStringLiteral("--registros")).split(QLatin1Char(','))) {
                int achado = -1;
                for (int i = 0; i < tabela.NumeroDeRegistros(); ++i)
                    if (reg >= 0 && tabela.Registro(i)[static_cast<size_t>(reg)].toInt() == n.toInt()) achado = i;
                grade.Posicoes.push_back(achado);
            }
        } else {
            for (int i = 0; i < tabela.NumeroDeRegistros(); ++i) grade.Posicoes.push_back(i);
        }
        // The columns come in the order written in the option; without it, the grid takes the ones
        // ColunasParaOClone gives for this structure.
        if (o.contains(QStringLiteral("--colunas")))
            grade.CamposDasColunas = o.value(QStringLiteral("--colunas")).split(QLatin1Char(','));
        else
            for (const auto& c : ColunasParaOClone(e)) grade.CamposDasColunas << c.Nome;
    }
    const TContagemDeCampos arquivo = ContaCamposDoArquivo(db);
    const TContagemDeCampos daGrade = ContaCamposDaPlanilha(grade);
    // The counts above run even when the table did not open, with the grid still empty. That case
    // is told apart in the message: the opening error if the table did not open, the inconsistency
    // text if a count returned 7.
    if (!abriu || arquivo.Resultado == 7 || daGrade.Resultado == 7) {
        probe::saida("mensagem",
                     abriu ? QStringLiteral("Inconsistência na estrutura dos dados do ") + e.Cabecalho.NomeBanco
                           : erro);
        probe::saida("resultado", QStringLiteral("0"));
        return 1;
    }
    TPedidoDeClone p;
    // The name is settled first because the automatic file name is derived from it. With only
    // --nome given, the file follows the new name; with neither option, both are proposed from the
    // source database.
    p.NomeNovo = o.value(QStringLiteral("--nome"), NomePropostoParaClone(registro, e.Cabecalho.NomeBanco));
    p.ArquivoNovo = o.value(QStringLiteral("--arquivo"), ArquivoAutomaticoDoClone(p.NomeNovo));
    p.Modo = o.value(QStringLiteral("--modo"), QStringLiteral("1")).toInt();
    // Lines given on the command line replace the initial description; they are not added to it.
    p.Descricao = o.contains(QStringLiteral("--descricao"))
                      ? emOrdem(o, QStringLiteral("--descricao"))
                      : DescricaoInicialDoClone(e.Cabecalho.NomeBanco, e.Cabecalho.Comentarios);
    // The request holds a pointer to the grid, which itself points to the table, so both locals
    // must outlive CriaClone.
    p.Grade = &grade;
    TAcompanhamentoMudo acompanhamento;
    TClonagem c(e, acompanhamento);
    const int r = c.CriaClone(p);
    if (!c.Erro().isEmpty()) probe::saida("mensagem", c.Erro());
    probe::saida("resultado", QString::number(r));
    // The name and file are printed only after mrYes; otherwise both lines are still written, with
    // empty values, so the output keeps its shape.
    probe::saida("banco", r == mrYes ? p.NomeNovo : QString());
    probe::saida("arquivo", r == mrYes ? p.ArquivoNovo : QString());
    return r == mrYes ? 0 : 1;
}
PROBE_COMANDO("banco-clona",
              "PASTA ORIGEM [--nome NOVO] [--arquivo ARQ] [--modo M] [--registros REG_NUM,...] [--colunas COL,...] "
              "[--descricao LINHA]...",
              bancoClona);

// Builds a rename request from the current header and the options, then leaves the work to
// RenomeiaBancoDeDados. Wrong usage, which includes giving both --arquivo and --mesmo-arquivo,
// returns 2; a refused rename returns 1 with its reason.
int bancoRenomeia(const QStringList& args) {
    QMultiMap<QString, QString> o;
    QStringList pos;
    if (!leOpcoes(args, 3, {QStringLiteral("--arquivo"), QStringLiteral("--comentario")},
                  {QStringLiteral("--mesmo-arquivo")}, o, pos) ||
        (o.contains(QStringLiteral("--arquivo")) && o.contains(QStringLiteral("--mesmo-arquivo")))) {
        probe::saida("erro", QStringLiteral("uso: banco-renomeia PASTA NOME NOVO_NOME [--arquivo ARQ.DB | "
                                            "--mesmo-arquivo] [--comentario LINHA]..."));
        return 2;
    }
    servicos();
    const QString pasta = pastaDe(pos[0]);
    TIniFile registro(pasta + QStringLiteral("BDADOS.INI"));
    TEstrutBancoDeDados e(registro, pasta);
    TPedidoDeRenomeacao p;
    p.NomeAntigo = pos[1];
    p.NomeNovo = pos[2];
    p.ArquivoAntigo = e.ArquivoDeDadosDoBanco(p.NomeAntigo);
    // A second structure object reads the header, so the one passed to the rename does not have
    // its own Cabecalho changed by this reading.
    TEstrutBancoDeDados leitor(registro, pasta);
    // The existing comments are the starting value, so a rename without --comentario carries them
    // over. When the option is given, its lines replace the whole list.
    if (leitor.LeCabecalhoDoBanco(p.NomeAntigo)) p.Comentarios = leitor.Cabecalho.Comentarios;
    if (o.contains(QStringLiteral("--comentario"))) p.Comentarios = emOrdem(o, QStringLiteral("--comentario"));
    // The first matching case decides the file: an explicit request to keep it, then a file from
    // the command line, then an unchanged name, which also keeps the file. Only a new name with
    // neither option gets a proposed file, worked out from the new name and the old file.
    if (o.contains(QStringLiteral("--mesmo-arquivo")))
        p.ArquivoNovo = p.ArquivoAntigo;
    else if (o.contains(QStringLiteral("--arquivo")))
        p.ArquivoNovo = NomeComExtensaoDB(o.value(QStringLiteral("--arquivo")));
    else if (p.NomeNovo == p.NomeAntigo)
        p.ArquivoNovo = p.ArquivoAntigo;
    else
        p.ArquivoNovo = ArquivoPropostoParaNome(pasta, p.NomeNovo, p.ArquivoAntigo);
    QString erro;
    if (!RenomeiaBancoDeDados(e, p, &erro)) {
        // The breaks are flattened so that the error takes a single output line.
        probe::saida("erro", erro.replace(QStringLiteral("\r\n"), QStringLiteral(" | ")));
        return 1;
    }
    probe::saida("resultado", QStringLiteral("ok"));
    probe::saida("banco", p.NomeNovo);
    probe::saida("arquivo", p.ArquivoNovo);
    return 0;
}
PROBE_COMANDO("banco-renomeia", "PASTA NOME NOVO_NOME [--arquivo ARQ.DB | --mesmo-arquivo] [--comentario LINHA]...",
              bancoRenomeia);

// Prints what could be collected and returns 0 even if parts are missing: an unreadable header
// gives a sentence in place of the file, and invalid file data gives empty values. Scripts must
// look at the lines, not at the exit code.
int bancoInfo(const QStringList& args) {
    if (args.size() != 2) {
        probe::saida("erro", QStringLiteral("uso: banco-info PASTA NOME"));
        return 2;
    }
    servicos();
    const QString pasta = pastaDe(args[0]);
    TIniFile registro(pasta + QStringLiteral("BDADOS.INI"));
    TEstrutBancoDeDados e(registro, pasta);
    const TInformacoesDoBanco i = ColetaInformacoesDoBanco(e, args[1]);
    probe::saida("arquivo", i.LeuCabecalho ? i.ArquivoDeDados
                                           : QStringLiteral("Não foi possível identificar o arquivo de dados."));
    probe::saida("pasta", i.Diretorio.toLower());
    probe::saida("tamanho", i.Dados.Valido ? TextoDoTamanho(i) : QString());
    probe::saida("campos", i.Campos < 0 ? QStringLiteral("??") : NumeroComMilhares(i.Campos));
    probe::saida("registros", i.Registros < 0 ? QStringLiteral("??") : NumeroComMilhares(i.Registros));
    for (const auto& l : LinhasDeContagem(i)) probe::saida("contagem", l.Titulo + QLatin1Char('|') + l.Numero);
    probe::saida("indice", QString::number(i.CampoDeIndice ? 1 : 0));
    probe::saida("controle", QString::number(i.CampoDeControle ? 1 : 0));
    probe::saida("estado", QString::number(i.Estado));
    probe::saida("extra", TextoExtraDasInformacoes(i));
    for (const QString& c : i.Comentarios) probe::saida("comentario", c);
    // Takes the file record as well as the time because the time means something only when that
    // record is valid; otherwise the value is empty.
    auto data = [](const TDadosDoArquivo& d, const QDateTime& t) {
        return d.Valido ? DataHoraPorExtenso(FileTimeParaDataHora(t)) : QString();
    };
    // Creation and structure change come from the structure file, while last access and data
    // change come from the data file. One pair can therefore be empty while the other is filled.
    probe::saida("criado", data(i.Estrutura, i.Estrutura.Criacao));
    probe::saida("estrutura-alterada", data(i.Estrutura, i.Estrutura.UltimaGravacao));
    probe::saida("lido", data(i.Dados, i.Dados.UltimoAcesso));
    probe::saida("dados-alterados", data(i.Dados, i.Dados.UltimaGravacao));
    return 0;
}
PROBE_COMANDO("banco-info", "PASTA NOME", bancoInfo);

// Converts the arguments one at a time and stops at the first that is not a 64-bit integer. For
// "10 x 20" it prints the text for 10, then the error for x, and 20 is not reached; the exit code
// is 2 although one result is already out.
int tamanhoEmTexto(const QStringList& args) {
    if (args.isEmpty()) {
        probe::saida("erro", QStringLiteral("uso: tamanho-em-texto N..."));
        return 2;
    }
    for (const QString& a : args) {
        bool ok = false;
        const qint64 n = a.toLongLong(&ok);
        if (!ok) {
            probe::saida("erro", QStringLiteral("não é um número inteiro: ") + a);
            return 2;
        }
        probe::saida("texto", TamanhoEmTexto(n));
    }
    return 0;
}
PROBE_COMANDO("tamanho-em-texto", "N...", tamanhoEmTexto);

// The last argument must be exactly KRQ or QLM, in capitals. It selects which section of the
// configuration file holds the recent list: 2 for QLM, 1 for KRQ.
int bancoLista(const QStringList& args) {
    if (args.size() != 3 || (args[2] != QLatin1String("KRQ") && args[2] != QLatin1String("QLM"))) {
        probe::saida("erro", QStringLiteral("uso: banco-lista PASTA CONFIG.cnf KRQ|QLM"));
        return 2;
    }
    const QString pasta = pastaDe(args[0]);
    TIniFile registro(pasta + QStringLiteral("BDADOS.INI"));
    TIniFile configuracao(QFileInfo(args[1]).absoluteFilePath());
    TEstrutBancoDeDados e(registro, pasta);
    const QStringList registrados = e.ListaBancosDeDados();
    for (const QString& n : registrados) probe::saida("disponivel", n);
    const QStringList recentes =
        BancosRecentes(configuracao, SecaoDeRecentes(args[2] == QLatin1String("QLM") ? 2 : 1), registrados);
    // An empty recent list still prints two lines, a blank one and the no-recent-access text. The
    // "habilitada" line below tells this placeholder from real entries: 0 for the placeholder, 1
    // otherwise.
    for (const QString& n : recentes.isEmpty() ? QStringList{QString(), TextoSemAcessoRecente} : recentes)
        probe::saida("recente", n);
    probe::saida("habilitada", QString::number(recentes.isEmpty() ? 0 : 1));
    return 0;
}
PROBE_COMANDO("banco-lista", "PASTA CONFIG.cnf KRQ|QLM", bancoLista);

// Takes options only, so any positional word is a usage error, and --modulo and --programa are
// both required. Once the screen has run the exit code is 0 for either outcome; the outcome itself
// is in "resultado".
int bancoReinicia(const QStringList& args) {
    QMultiMap<QString, QString> o;
    QStringList pos;
    if (!leOpcoes(args, 0,
                  {QStringLiteral("--modulo"), QStringLiteral("--programa"), QStringLiteral("--banco"),
                   QStringLiteral("--pasta")},
                  {}, o, pos) ||
        !o.contains(QStringLiteral("--modulo")) || !o.contains(QStringLiteral("--programa"))) {
        probe::saida("erro", QStringLiteral("uso: banco-reinicia --modulo 1|2 --programa CAMINHO [--banco NOME] "
                                            "[--pasta PASTA]"));
        return 2;
    }
    // Unlike the other commands, this one installs the real window services, because the restart
    // screen has to run modally. The object is declared before the guard that installs it, so it
    // is still alive when the guard is destroyed.
    TServicosJanelas janelas;
    auto instalados = InstalaServicos(&janelas);
    const auto modulo = static_cast<uint8_t>(o.value(QStringLiteral("--modulo")).toInt());
    QString pasta = o.value(QStringLiteral("--pasta"));
    // An empty folder is left empty: QDir would turn it into the current directory and the screen
    // would receive a folder nobody gave.
    if (!pasta.isEmpty()) pasta = QDir(pasta).absolutePath();
    // The screen as ReiniciaPrograma shows it, kept to read its text afterwards. The user presses a key as soon
    // as an error is shown.
    TFBDReset t(modulo);
    t.PreparaReinicio(o.value(QStringLiteral("--banco")), pasta, o.value(QStringLiteral("--programa")));
    // ExecutaModal does not return until the screen closes, so the key press has to come from
    // inside its event loop. Every 10 ms the timer checks the screen, and it sends a space only
    // while the screen is visible with an error on it.
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (t.isVisible() && t.ErroMostrado()) {
            QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
            QApplication::sendEvent(&t, &tecla);
        }
    });
    vigia.start(10);
    // Closing with mrCancel is what counts as 1 in the "resultado" line; any other modal result
    // prints 0.
    const bool r = ExecutaModal(t) == mrCancel;
    // Read after the modal loop ends, when the label holds the last text shown, and while t still
    // exists.
    QString tela = t.Controles().LabelMsg->text();
    // The previous services are put back before anything is printed, once the screen no longer
    // needs the window ones.
    instalados.Restaura();
    probe::saida("resultado", QString::number(r ? 1 : 0));
    probe::saida("tela", tela.replace(QStringLiteral("\r\n"), QStringLiteral(" | ")));
    return 0;
}
PROBE_COMANDO_JANELAS("banco-reinicia", "--modulo 1|2 --programa CAMINHO [--banco NOME] [--pasta PASTA]",
                      bancoReinicia);

} // namespace

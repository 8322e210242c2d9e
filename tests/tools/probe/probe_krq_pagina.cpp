// The processor's report page from the shell, in its main window: a database opened as the user opens it (the
// selection dialog), sorted and filtered through the window's own dialogs, the report page shown in the table
// style (or as record sheets, --vista fichas), then, when asked, a second database opened and the page shown again.
// Printed: what the page holds, its page count at each zoom asked and on paper, and the seconds the last showing
// took.
#include "Probe.h"

#include "base/core/QvBase.h"
#include "base/ui/ServicosJanelas.h"
#include "database_model/core/ZqFontesPadrao.h"
#include "database_model/ui/ZQSelecionaBancoDeDados.h"
#include "database_processor/core/TextosDoKRQ.h"
#include "database_processor/core/Vz_ord.h"
#include "database_processor/ui/AbaDeRelatorio.h"
#include "database_processor/ui/InicioDoKRQ.h"
#include "database_processor/ui/TFormKRQ.h"
#include "database_processor/ui/Vz_ord.h"
#include "database_processor/ui/ZQ_Filtrar_E_Localizar.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/processos/Sistema.h"
#include "platform/richtext/DocumentoRico.h"
#include "platform/richtext/ui/EditorRico.h"
#include "report/core/LayoutRelatorioBD.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace {

// The window's questions are kept and answered "No"; the progress window and the pauses are the program's
// own, so that the seconds printed are the seconds the user waits.
class TServicosDaPagina : public TGravadorJanelas {
public:
    TServicosDaPagina() : TGravadorJanelas({}, mrNo) {}
    void IniciaProgresso(const QString& Mensagem, qint64 Maximo, bool PermiteInterromper) override {
        janelas_.IniciaProgresso(Mensagem, Maximo, PermiteInterromper);
    }
    void AtualizaProgresso(qint64 Posicao) override { janelas_.AtualizaProgresso(Posicao); }
    void InformaProgresso(const QString& Texto) override { janelas_.InformaProgresso(Texto); }
    void FinalizaProgresso() override { janelas_.FinalizaProgresso(); }
    bool ProgressoInterrompido() override { return janelas_.ProgressoInterrompido(); }
    void DefineProgressoInterrompido(bool Sim) override { janelas_.DefineProgressoInterrompido(Sim); }
    void Pausa(int Ms) override { janelas_.Pausa(Ms); }
    void ProcessaMensagens() override { janelas_.ProcessaMensagens(); }

private:
    TServicosJanelas janelas_;
};

// The idle cycle of the window once the events have run, as after a command of the user.
void ociosa(TFormKRQ& j) {
    QCoreApplication::processEvents();
    j.ActionListMainBDUpdate();
}

// Opens the database through the selection dialog; false when the list has no such name or it did not open.
bool abre(TFormKRQ& j, TServicosDaPagina& s, const QString& banco) {
    s.Roteiros << [banco](QDialog& d) {
        auto* selecao = dynamic_cast<TDlgSelecionarBancoDeDados*>(&d);
        QListWidget* lista = selecao ? selecao->Controles().ListaNomesBancosDeDados : nullptr;
        for (int i = 0; lista && i < lista->count(); ++i)
            if (lista->item(i)->text().compare(banco, Qt::CaseInsensitive) == 0) {
                lista->setCurrentRow(i);
                d.done(mrOk);
                return;
            }
        d.done(mrCancel);
    };
    j.Acao(tComandoKRQ::ActAbrirBD)->trigger();
    ociosa(j);
    return j.TabelaAberta() && j.NomeDoBancoAberto().compare(banco, Qt::CaseInsensitive) == 0;
}

// "--ordena CAMPO[:d],...": the sort dialog given those criteria (column names or titles) and confirmed.
bool ordena(TFormKRQ& j, TServicosDaPagina& s, const QString& criterios, QString& erro) {
    QStringList titulos, nomes;
    j.ListaCamposDasFichas(titulos, nomes, false);
    TCriteriosDoDialogo escolhidos;
    for (const QString& parte : criterios.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const bool desc = parte.endsWith(QLatin1String(":d"));
        const QString campo = desc ? parte.chopped(2) : parte;
        const qsizetype k = nomes.indexOf(campo);
        const QString titulo = k >= 0 ? titulos[k] : campo;
        if (!titulos.contains(titulo)) return erro = QStringLiteral("campo desconhecido: ") + parte, false;
        escolhidos.push_back({titulo, desc ? MarcaDecrescente : MarcaCrescente});
    }
    s.Roteiros << RoteiroDe<TDlgOrdenabancoDeDados>([escolhidos](TDlgOrdenabancoDeDados& d) {
        for (const TCriterioDoDialogo& c : escolhidos) d.Dados().Adiciona(c.Titulo, c.Marca);
        d.done(QDialog::Accepted);
    });
    j.Acao(tComandoKRQ::ActOrdenaDados)->trigger();
    return true;
}

// "--filtra MODO CONDICAO", the modes of krq-visao: the filter dialog given the condition and the mode, and
// confirmed. "reexibir" and "inverter" take no condition (one given is skipped).
bool filtra(TFormKRQ& j, TServicosDaPagina& s, const QString& modo, const QString& condicao, QString& erro) {
    static const QStringList modos = {QStringLiteral("atual"), QStringLiteral("todo"), QStringLiteral("adiciona"),
                                      QStringLiteral("reexibir"), QStringLiteral("inverter")};
    if (!modos.contains(modo)) return erro = QStringLiteral("modo desconhecido: ") + modo, false;
    bool aceito = false;
    s.Roteiros << RoteiroDe<TDlgFiltraLocalizaRegistros>([&](TDlgFiltraLocalizaRegistros& d) {
        const TControlesDoFiltro& c = d.Controles();
        if (modo == QLatin1String("reexibir")) {
            c.CBSelecionarTudo->setChecked(true);
        } else if (modo == QLatin1String("inverter")) {
            c.CBInverter->setChecked(true);
        } else {
            c.MemoSql->setPlainText(condicao);
            (modo == QLatin1String("atual")  ? c.RBAplicarNaSelecaoAtual
             : modo == QLatin1String("todo") ? c.RBAplicarATodoBancoDeDados
                                             : c.RBAdicionarASelecaoAtual)
                ->setChecked(true);
        }
        c.BtnFiltrar->click();
        aceito = !d.isVisible();
    });
    j.Acao(tComandoKRQ::ActSelecionaRegistros)->trigger();
    if (!aceito)
        erro = s.Mensagens.isEmpty() ? QStringLiteral("o filtro não foi aplicado")
                                     : QString(s.Mensagens.last().TextoSimples).simplified();
    return aceito;
}

// The report on the page in the view asked for; the seconds until it stands laid out in its pages.
double mostraRelatorio(TFormKRQ& j, int vista) {
    QElapsedTimer relogio;
    relogio.start();
    j.MostraRelatorio(vista);
    ociosa(j);
    j.Controles().AbaRelatorio->Controles().WPReport->numeroDePaginas();
    return relogio.elapsed() / 1000.0;
}

// The heading's value after its label ("Banco de dados: "), trimmed; empty without one.
QString valorDoCabecalho(const QTextDocument& d, const QString& rotulo) {
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
        if (b.text().startsWith(rotulo)) return b.text().mid(rotulo.size()).trimmed();
    return QString();
}

void imprimePagina(TFormKRQ& j, const QList<int>& zooms, int vista) {
    TAbaDeRelatorio& aba = *j.Controles().AbaRelatorio;
    const QTextDocument& d = *aba.Documento().corpo();
    probe::saida("banco", valorDoCabecalho(d, QStringLiteral("Banco de dados: ")));
    probe::saida("registros", valorDoCabecalho(d, QStringLiteral("Número de registros selecionados: ")));
    // The records' rows: every row of the tables but the titles' row that heads each sub-table (a sub-table
    // running over several pages is several tables, the later ones without titles). As record sheets: the tables
    // the sheets make, a sheet broken over two pages making two.
    int linhas = 0, tabelas = 0;
    for (QTextFrame* f : d.rootFrame()->childFrames())
        if (auto* t = qobject_cast<QTextTable*>(f)) {
            linhas += t->rows();
            ++tabelas;
        }
    if (vista == VistaFichas) {
        probe::saida("tabelas", std::to_string(tabelas));
    } else {
        const int subTabelas = int(j.RelatorioDeRegistros().UltimasSubTabelas.size()) - 1;
        probe::saida("linhas", std::to_string(std::max(0, linhas - std::max(0, subTabelas))));
    }
    for (int z : zooms) {
        aba.DefineZoom(z);
        ociosa(j);
        probe::saida(("paginas." + std::to_string(z)).c_str(),
                     std::to_string(aba.Controles().WPReport->numeroDePaginas()));
    }
    // Printed as the print command prints, to a file that is thrown away.
    QTemporaryDir pasta;
    QPrinter impressora;
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(pasta.filePath(QStringLiteral("relatorio.pdf")));
    probe::saida("paginas.impressas", std::to_string(aba.ImprimeEm(impressora)));
}

int krqPagina(const QStringList& args) {
    const char* uso = "uso: krq-pagina PASTA BANCO [BANCO2] [--ordena CAMPO[:d],...] [--filtra MODO CONDICAO] "
                      "[--zoom Z]... [--vista fichas|tabela]";
    if (args.size() < 2) {
        probe::saida("erro", std::string(uso));
        return 2;
    }
    qsizetype i = 2;
    const QString segundo = i < args.size() && !args[i].startsWith(QLatin1String("--")) ? args[i++] : QString();
    struct Passo {
        QString opcao, a, b;
    };
    QList<Passo> passos;
    QList<int> zooms;
    int vista = VistaTabela;
    while (i < args.size()) {
        const QString opcao = args[i++];
        if ((opcao != QLatin1String("--ordena") && opcao != QLatin1String("--filtra") &&
             opcao != QLatin1String("--zoom") && opcao != QLatin1String("--vista")) ||
            i >= args.size()) {
            probe::saida("erro", std::string(uso));
            return 2;
        }
        if (opcao == QLatin1String("--vista")) {
            const QString v = args[i++];
            if (v != QLatin1String("fichas") && v != QLatin1String("tabela")) {
                probe::saida("erro", QStringLiteral("vista inválida: ") + v);
                return 2;
            }
            vista = v == QLatin1String("fichas") ? VistaFichas : VistaTabela;
            continue;
        }
        if (opcao == QLatin1String("--zoom")) {
            bool ok = false;
            zooms << args[i++].toInt(&ok);
            if (!ok) {
                probe::saida("erro", QStringLiteral("zoom inválido: ") + args[i - 1]);
                return 2;
            }
            continue;
        }
        Passo p{opcao, args[i++], QString()};
        // A filter's condition, except for the two modes that take none and are given none.
        if (opcao == QLatin1String("--filtra") && i < args.size() && !args[i].startsWith(QLatin1String("--")))
            p.b = args[i++];
        passos << p;
    }

    // The program folder is PASTA; the user's settings start afresh in a folder of their own, thrown away.
    QTemporaryDir usuario;
    DefinePastaDoPrograma(QDir(args[0]).absolutePath() + QLatin1Char('/'));
    DefinePastaDeConfiguracaoDoUsuario(usuario.path());
    InicializaUnidadeBase();
    int resultado = 0;
    {
        TServicosDaPagina servicos;
        TContextoDoKRQ contexto;
        contexto.Bancos.Marcas = MarcasDasCaixas(SistemaTemWingDings());
        TFormKRQ j(contexto, {});
        TLigacoesDaJanelaKRQ ligacoes(j);
        if (!abre(j, servicos, args[1])) {
            probe::saida("erro", QStringLiteral("o banco de dados não foi aberto: ") + args[1]);
            for (const tPedidoMensagem& m : servicos.Mensagens)
                probe::saida("mensagem", QString(m.TextoSimples).simplified());
            resultado = 1;
        } else {
            int k = 0;
            for (const Passo& p : passos) {
                const std::string nome = "passo." + std::to_string(++k);
                QString erro;
                const bool feito = p.opcao == QLatin1String("--ordena") ? ordena(j, servicos, p.a, erro)
                                                                        : filtra(j, servicos, p.a, p.b, erro);
                ociosa(j);
                if (feito)
                    probe::saida(nome.c_str(), std::to_string(j.Dados().NumeroDeRegistros()));
                else
                    probe::saida((nome + ".erro").c_str(), erro);
            }
            double segundos = mostraRelatorio(j, vista);
            if (!segundo.isEmpty()) {
                if (!abre(j, servicos, segundo)) {
                    probe::saida("erro", QStringLiteral("o banco de dados não foi aberto: ") + segundo);
                    resultado = 1;
                }
                segundos = mostraRelatorio(j, vista);
            }
            imprimePagina(j, zooms, vista);
            probe::saida("segundos", QString::number(segundos, 'f', 2));
            for (const tPedidoMensagem& m : servicos.Mensagens)
                probe::saida("mensagem", QString(m.TextoSimples).simplified());
        }
    }
    FinalizaUnidadeBase(ModuloDoProcessador);
    DefinePastaDeConfiguracaoDoUsuario(QString());
    DefinePastaDoPrograma(QString());
    return resultado;
}

} // namespace

PROBE_COMANDO_JANELAS(
    "krq-pagina",
    "PASTA BANCO [BANCO2] [--ordena CAMPO[:d],...] [--filtra MODO CONDICAO] [--zoom Z]... [--vista fichas|tabela]",
    krqPagina);

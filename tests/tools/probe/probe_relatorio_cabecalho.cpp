// probe relatorio-cabecalho CONFIG.cnf ACAO...
//   The report configuration (offscreen, statistics program) with CONFIG.cnf as the main configuration file,
//   its templates in a private program folder, then each action through its real command: ler-cabecalho=ARQ,
//   ler-rodape=ARQ, ler-resumo=ARQ, gravar-cabecalho=ARQ, gravar-rodape=ARQ, gravar-resumo=ARQ,
//   imprimir-cabecalho=PDF, imprimir-rodape=PDF, limpar-cabecalho, limpar-resumo, restaurar-cabecalho,
//   restaurar-rodape, restaurar-resumo. File dialogs are answered with ARQ, questions with Yes ("Deseja
//   selecionar outro arquivo ?" with No); printing goes to the PDF printer. Prints "acao=inicio", then
//   "acao=VERBO" per action, each followed by "cabecalho=", "rodape=", "resumo=", "corpo-cabecalho=" (plain
//   texts, backslash, CR and LF escaped), "margens=" (left|right|top|bottom|header|footer in twips, then 1 for
//   landscape) and, when any, "arquivo=" (the file written or read) and "mensagem=" (the messages shown).
#include "Probe.h"

#include "base/core/QvBase.h"
#include "base/core/Servicos.h"
#include "base/ui/ZunoDialogs.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"
#include "platform/richtext/ui/EditorRico.h"
#include "report_items/core/ConfiguracaoRelatorio.h"
#include "report_items/core/EstadoDoRelatorio.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "report/tests/ui/PorDentroDoFormDoRelatorio.h"
#include "report/ui/QVConfiguraRelatorioPagina.h"
#include "report/ui/QVConfiguraRelatorioArquivos.h"
#include "report/ui/QVConfiguraRelatorioResumo.h"
#include "report_items/core/Qv_ItensLaudo.h"
#include "spreadsheet/ui/QvDialogArquivos.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocument>

namespace {

class TServicosDaSonda : public TServicos {
public:
    QString Arquivo;
    QStringList Textos;
    int Mensagem(const tPedidoMensagem& Pedido) override {
        Textos << Pedido.TextoSimples;
        return Pedido.TextoSimples.contains(QStringLiteral("Deseja selecionar outro arquivo ?")) ? mrNo : mrYes;
    }
    int ExecutaModal(QDialog& Janela) override {
        if (auto* d = dynamic_cast<TDialogAbrirArquivo*>(&Janela)) {
            if (Arquivo.isEmpty()) return QDialog::Rejected;
            d->selectFile(Arquivo);
            static_cast<QDialog*>(d)->accept();
            return QDialog::Accepted;
        }
        return mrCancel;
    }
};

class TJanelaDaSonda : public IJanelaPrincipalDoRelatorio {
public:
    QPrinter* impressora = nullptr;
    QPrinter* ImpressoraAtual() override { return impressora; }
};

QString escapa(QString t) {
    t.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    t.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    t.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return t;
}

int relatorioCabecalho(const QStringList& args) {
    if (args.isEmpty()) {
        probe::saida("erro", QStringLiteral("uso: relatorio-cabecalho CONFIG.cnf ACAO..."));
        return 2;
    }
    static const QStringList comArquivo = {"ler-cabecalho", "ler-rodape",    "ler-resumo",         "gravar-cabecalho",
                                           "gravar-rodape", "gravar-resumo", "imprimir-cabecalho", "imprimir-rodape"};
    static const QStringList semArquivo = {"limpar-cabecalho", "limpar-resumo", "restaurar-cabecalho",
                                           "restaurar-rodape", "restaurar-resumo"};
    for (const QString& a : args.mid(1)) {
        const QString verbo = a.section(QLatin1Char('='), 0, 0);
        const bool ok = a.contains(QLatin1Char('='))
                            ? comArquivo.contains(verbo) && !a.section(QLatin1Char('='), 1).isEmpty()
                            : semArquivo.contains(verbo);
        if (!ok) {
            probe::saida("erro", QStringLiteral("ação desconhecida: ") + a);
            return 2;
        }
    }
    QTemporaryDir programa;
    if (!programa.isValid()) {
        probe::saida("erro", QStringLiteral("sem pasta temporária"));
        return 1;
    }
    DefinePastaDoPrograma(programa.path());
    DefinePastaDeConfiguracaoDoUsuario(programa.path());
    TIniFile principal(QFileInfo(args[0]).absoluteFilePath());
    TCustomIniFile* iniAntes = IniPrincipal;
    IniPrincipal = &principal;
    tEstadoDoRelatorio estado;
    TServicosDaSonda servicos;
    auto servicosAntes = InstalaServicos(&servicos);
    TJanelaDaSonda janela;
    QPrinter impressora;
    impressora.setOutputFormat(QPrinter::PdfFormat);
    janela.impressora = &impressora;
    int r = 0;
    {
        TFormConfiguraRelatorio f(estado, 0, nullptr, [](int) { return std::unique_ptr<tItemLaudo>(); });
        f.DefineJanelaPrincipal(&janela);
        // The texts as the dialog opens with them: what the restore commands give back.
        f.GuardaTextos();
        TConfiguracaoRelatorio& cfg = f.Cfg();
        const auto mostra = [&](const QString& verbo, const QString& arquivo) {
            probe::saida("acao", verbo);
            probe::saida("cabecalho", escapa(cfg.CabecalhoERodape.cabecalho()->toPlainText()));
            probe::saida("rodape", escapa(cfg.CabecalhoERodape.rodape()->toPlainText()));
            probe::saida("resumo", escapa(cfg.ResumoTecnico.corpo()->toPlainText()));
            probe::saida("corpo-cabecalho", escapa(cfg.CabecalhoERodape.corpo()->toPlainText()));
            probe::saida("margens", QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                                        .arg(f.PaginaPapel().Controles().EditMargemEsquerda->Twips())
                                        .arg(f.PaginaPapel().Controles().EditMargemDireita->Twips())
                                        .arg(f.PaginaPapel().Controles().EditMargemSuperior->Twips())
                                        .arg(f.PaginaPapel().Controles().EditMargemInferior->Twips())
                                        .arg(f.PaginaPapel().Controles().EditMargemCabecalho->Twips())
                                        .arg(f.PaginaPapel().Controles().EditMargemRodape->Twips())
                                        .arg(int(cfg.Pagina.paisagem)));
            if (!arquivo.isEmpty()) probe::saida("arquivo", arquivo);
            if (!servicos.Textos.isEmpty())
                probe::saida("mensagem", escapa(servicos.Textos.join(QStringLiteral(" / "))));
            servicos.Textos.clear();
        };
        mostra(QStringLiteral("inicio"), {});
        using F = tComandosDeModelo;
        for (const QString& a : args.mid(1)) {
            const QString verbo = a.section(QLatin1Char('='), 0, 0);
            const QString arquivo =
                a.contains(QLatin1Char('=')) ? QFileInfo(a.section(QLatin1Char('='), 1)).absoluteFilePath() : QString();
            servicos.Arquivo = arquivo;
            QString resultado = arquivo;
            const bool cabecalho = verbo.endsWith(QLatin1String("cabecalho"));
            const bool resumo = verbo.endsWith(QLatin1String("resumo"));
            EditorRico* editor = resumo      ? f.PaginaResumoTecnico().Controles().WPResumoTecnico
                                 : cabecalho ? f.PaginaPapel().Controles().WPCabecalho
                                             : f.PaginaPapel().Controles().WPRodape;
            if (verbo.startsWith(QLatin1String("ler"))) {
                if (resumo) {
                    f.Controles().PageControl->setCurrentWidget(f.Controles().TabResumoTecnico);
                    f.ComandosDeModelo().ActLeResumoTecnicoExecute();
                } else {
                    f.Controles().PageControl->setCurrentWidget(f.Controles().TabPagina);
                    f.ComandosDeModelo().ExecutaNoEditor(editor, &F::ActLerCabecalhoRedapeExecute);
                }
            } else if (verbo.startsWith(QLatin1String("gravar"))) {
                f.Controles().PageControl->setCurrentWidget(resumo ? f.Controles().TabResumoTecnico
                                                                   : f.Controles().TabPagina);
                f.ComandosDeModelo().ExecutaNoEditor(editor, &F::ActGravaCabecalhoRodapeExecute);
                const QFileInfo pedido(arquivo);
                resultado =
                    pedido.absolutePath() + QLatin1Char('/') + pedido.completeBaseName() + QStringLiteral(".orl");
                if (!QFileInfo::exists(resultado)) resultado.clear();
            } else if (verbo.startsWith(QLatin1String("imprimir"))) {
                impressora.setOutputFileName(arquivo);
                f.Controles().PageControl->setCurrentWidget(f.Controles().TabPagina);
                f.ComandosDeModelo().ExecutaNoEditor(editor, &F::ActImprimeCabecalhoRodapeExecute);
                if (!QFileInfo::exists(arquivo)) resultado.clear();
            } else if (verbo.startsWith(QLatin1String("limpar"))) {
                f.Controles().PageControl->setCurrentWidget(resumo ? f.Controles().TabResumoTecnico
                                                                   : f.Controles().TabPagina);
                f.ComandosDeModelo().ActLimparExecute();
            } else {
                f.Controles().PageControl->setCurrentWidget(resumo ? f.Controles().TabResumoTecnico
                                                                   : f.Controles().TabPagina);
                PorDentro(f).DefineEditorAtual(editor);
                f.ComandosDeModelo().ActRestaurarExecute();
            }
            mostra(verbo, resultado);
        }
        f.DefineJanelaPrincipal(nullptr);
    }
    servicosAntes.Restaura();
    IniPrincipal = iniAntes;
    DefinePastaDoPrograma({});
    DefinePastaDeConfiguracaoDoUsuario({});
    return r;
}

} // namespace

PROBE_COMANDO_JANELAS("relatorio-cabecalho", "CONFIG.cnf ACAO...", relatorioCabecalho);

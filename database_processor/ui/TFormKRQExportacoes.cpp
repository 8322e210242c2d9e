// The processor's main window: the records in view handed to the statistics program, written as text files and
// printed, through the headless writers.
#include "base/core/Conversoes.h"
#include "base/ui/PopMessageDialogs.h"
#include "database_processor/core/ArquivoOrvanBD.h"
#include "database_processor/core/ExportacoesTexto.h"
#include "database_processor/core/VisaoDosRegistros.h"
#include "database_processor/core/ZqRelatorios.h"
#include "database_processor/ui/TFormKRQ.h"
#include "database_processor/ui/RelatoriosDoKRQ.h"
#include "database_processor/ui/ZQImprimeItem.h"
#include "platform/ini/TIniFile.h"
#include "platform/processos/Sistema.h"
#include "spreadsheet/core/ConfiguracaoBancos.h"
#include "spreadsheet/core/TControleTabelas.h"

#include <QAction>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QTabWidget>

namespace {

QString PastaDoArquivo(const QString& arquivo) { return QFileInfo(arquivo).absolutePath(); }

} // namespace

TVisaoDosRegistros TFormKRQ::VisaoDosRegistros() const {
    TVisaoDosRegistros v;
    if (!TabelaAberta()) return v;
    v.Tabela = &tabelaDados_;
    v.Registros = visao_;
    v.NomeDoBanco = LNomebancoDeDados ? LNomebancoDeDados->text() : QString();
    const QDateTime agora = QDateTime::currentDateTime();
    v.Agora = QDateParaData(agora.date()) + agora.time().msecsSinceStartOfDay() / 86400000.0;
    NomeDoUsuario(v.Usuario);
    v.ContrasteZebrado = ContrasteZebrado;
    for (const TColunaDaGradeKRQ& g : colunas_) {
        TColunaDaVisao c;
        c.Nome = g.Campo;
        c.Titulo = g.Titulo;
        c.Exibicao = g.Tipo;
        if (const TCampoDoPainel* p = g.CampoDaFicha) {
            c.Comentario = p->Comentario;
            c.PontosMilhar = p->Estrutura.PontosMilhar;
            c.CasasDecimais = p->Estrutura.CasasDecimais;
            c.FormatoData = p->Estrutura.TipoData;
            c.LegendaDaCaixa = p->LegendaDaCaixa;
            c.Equacao = p->Equacao;
            c.TipoTabela = p->Estrutura.TipoTabela;
            c.NomeTabela = p->Estrutura.NomeTabela;
            tTabelaDeOpcoes opcoes = p->Opcoes;
            // A field whose block carries no options takes its table's from the store.
            if (opcoes.empty() && !c.NomeTabela.isEmpty() && tabelas_)
                opcoes = c.TipoTabela.startsWith(QChar('Q'), Qt::CaseInsensitive)
                             ? tabelas_->LeTabelaQualitativa(c.NomeTabela)
                             : tabelas_->LeTabelaDicotomica(c.NomeTabela);
            for (const tItemTabelado& o : opcoes) c.Opcoes.push_back({o.Texto, o.Valor});
        }
        c.Alinhamento = (c.Exibicao == ExibeInteiro || c.Exibicao == ExibeReal || c.Exibicao == ExibeEquacao) ? 1 : 0;
        v.Colunas.push_back(std::move(c));
    }
    return v;
}

TRelatorioDeRegistros& TFormKRQ::RelatorioDeRegistros() {
    if (!visaoDoRelatorio_) visaoDoRelatorio_ = std::make_unique<TVisaoDosRegistros>();
    if (!relatorioDeRegistros_) relatorioDeRegistros_ = std::make_unique<TRelatorioDeRegistros>();
    *visaoDoRelatorio_ = VisaoDosRegistros();
    relatorioDeRegistros_->Visao = visaoDoRelatorio_.get();
    return *relatorioDeRegistros_;
}

void TFormKRQ::ActExportaOrvanExecute() {
    const TVisaoDosRegistros v = VisaoDosRegistros();
    const QTime hora = QTime::currentTime();
    const QString notas =
        NotasDoEnvio(v.NomeDoBanco, LabelData ? LabelData->text() : QString(),
                     ultimaHora_ >= 0 ? ultimaHora_ : hora.hour(), ultimoMinuto_ >= 0 ? ultimoMinuto_ : hora.minute());
    if (!GravaArquivoDeTroca(v, notas)) return;
    const QPoint ponto = mapToGlobal(QPoint(width() / 2, height() / 3));
    MostraMensagemPopup(ponto, QString(), QStringLiteral("     Tudo certo!     \r\n"), 7, 3000);
    ConcluiEnvio(PerguntaAtivacaoDoOrvan(), PastaDoOrvan);
}

namespace {

// The save dialog of the text exports: the chosen file and the index of the chosen type (from 1); empty when
// cancelled.
QString EscolheArquivo(QWidget* dono, const QString& pasta, const QString& proposto, const QStringList& tipos,
                       int& tipo) {
    QFileDialog dialogo(dono);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setNameFilters(tipos);
    dialogo.setDirectory(pasta);
    dialogo.selectFile(proposto);
    if (Servicos().ExecutaModal(dialogo) != mrOk || dialogo.selectedFiles().isEmpty()) return {};
    tipo = int(tipos.indexOf(dialogo.selectedNameFilter())) + 1;
    return dialogo.selectedFiles().first();
}

void InformaResultado(QWidget* dono, const QString& arquivo, int codigo) {
    if (codigo == ExportacaoGravada && ArquivoConfiguracaoBancos)
        ArquivoConfiguracaoBancos->WriteString(QStringLiteral("Diretorios"), QStringLiteral("Txt"),
                                               PastaDoArquivo(arquivo));
    const tAvisoDeExportacao a = AvisoDoResultadoDaExportacao(arquivo, codigo);
    if (!a.Mostrar) return;
    const QPoint ponto = dono->mapToGlobal(QPoint(dono->width() / 3, dono->height() / 3));
    MostraMensagemPopupEm(ponto, a.Titulo, a.Texto, uint8_t(a.IconeTexto), uint8_t(a.IconeTitulo), 10000);
}

} // namespace

void TFormKRQ::ActExportaPlanilhaTXTExecute() {
    const QString inicial = ArquivoConfiguracaoBancos
                                ? ArquivoConfiguracaoBancos->ReadString(QStringLiteral("OrvanVIZI"),
                                                                        QStringLiteral("PathImp"), PastaDosDados)
                                : PastaDosDados;
    int tipo = 1;
    const QString escolhido = EscolheArquivo(
        this, inicial, QStringLiteral("Dados de ") + NomeDoBancoAberto(),
        {QStringLiteral("Arquivos Texto (*.txt) (*.txt)"), QStringLiteral("Arquivos CSV (*.csv) (*.csv)")}, tipo);
    if (escolhido.isEmpty()) return;
    const QString arquivo = NomeDaExportacaoDeTabelaTexto(escolhido, tipo);
    const TVisaoDosRegistros v = VisaoDosRegistros();
    const int r = tipo == 2 ? ExportaTabelaCSV(arquivo, &v) : ExportaTabelaTXT(arquivo, &v);
    InformaResultado(this, arquivo, r);
    if (ArquivoConfiguracaoBancos)
        ArquivoConfiguracaoBancos->WriteString(QStringLiteral("OrvanVIZI"), QStringLiteral("PathImp"),
                                               PastaDoArquivo(escolhido));
}

void TFormKRQ::ActExportaFichaTXTExecute() {
    int tipo = 1;
    const QString escolhido = EscolheArquivo(
        this, PastaDosDados, QStringLiteral("Fichas de ") + NomeDoBancoAberto(),
        {QStringLiteral("Arquivos Texto  (*.txt) (*.txt)"), QStringLiteral("Arquivos CSV (*.csv) (*.csv)")}, tipo);
    if (escolhido.isEmpty()) return;
    const QString arquivo = NomeDaExportacaoDeTabelaTexto(escolhido, tipo);
    const TVisaoDosRegistros v = VisaoDosRegistros();
    InformaResultado(this, arquivo, ExportaFichasTXT(arquivo, &v));
}

void TFormKRQ::ActImprimeFichasExecute() { ImprimeFichas(RelatorioDeRegistros()); }
void TFormKRQ::ActImprimeTabelaExecute() { ImprimePlanilha(RelatorioDeRegistros()); }
void TFormKRQ::ActImprimeFichaEmBrancoExecute() { ImprimeFicha(true, RelatorioDeRegistros()); }
void TFormKRQ::ActImprimirFichaAtualExecute() { ImprimeFicha(false, RelatorioDeRegistros()); }

void TFormKRQ::LigaExportacoes() {
    liga(Acao(QStringLiteral("ActExportaOrvan")), &TFormKRQ::ActExportaOrvanExecute);
    liga(Acao(QStringLiteral("ActExportaPlanilhaTXT")), &TFormKRQ::ActExportaPlanilhaTXTExecute);
    liga(Acao(QStringLiteral("ActExportaFichaTXT")), &TFormKRQ::ActExportaFichaTXTExecute);
    // The print commands are named by their captions in the window's action list.
    liga(Acao(QStringLiteral("Imprimir &Fichas de dados")), &TFormKRQ::ActImprimeFichasExecute);
    liga(Acao(QStringLiteral("Imprimir &Tabela de dados")), &TFormKRQ::ActImprimeTabelaExecute);
    liga(Acao(QStringLiteral("ActImprimeFichaEmBranco")), &TFormKRQ::ActImprimeFichaEmBrancoExecute);
    liga(Acao(QStringLiteral("Imprimir ficha selecionada")), &TFormKRQ::ActImprimirFichaAtualExecute);
}

TRelatorioDeRegistros& TRelatoriosDoKRQ::Relatorio() { return janela_.RelatorioDeRegistros(); }

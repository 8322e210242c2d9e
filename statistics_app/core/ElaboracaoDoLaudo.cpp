#include "statistics_app/core/ElaboracaoDoLaudo.h"

#include "base/core/Conversoes.h"
#include "base/core/QvBase.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_DetalhesModelos.h"
#include "regression/core/Qv_Pesquisa.h"
#include "regression/core/Qv_Significancias.h"
#include "report/core/FormConfiguraRelatorioDados.h"
#include "report/core/QVGeraLaudo.h"
#include "report_items/core/EditorLaudo.h"
#include "report_items/core/EstimativasDoAvaliando.h"
#include "report_items/core/Qv_ItensLaudo.h"
#include "spreadsheet/core/TGridOrvanDados.h"
#include "statistics_app/core/GradeSistemaDaPlanilha.h"
#include "statistics_app/core/GravacaoDaPlanilha.h"
#include "spreadsheet/core/DocumentosEmMemoria.h"

#include <QFileInfo>
#include <cmath>
#include <memory>
#include <vector>

QString NomeNovoLaudo(const QStringList& NomesDasAbas) {
    for (qsizetype n = NomesDasAbas.size();; ++n) {
        const QString nome = QStringLiteral("Laudo ") + QString::number(n);
        if (!NomesDasAbas.contains(nome)) return nome;
    }
}

namespace {

// Fixed decimals with the zeros and the comma that end the text dropped.
QString semZerosAoFim(int Casas, long double Valor) {
    QString t = RealParaTextoFixo(Casas, Valor);
    if (t.contains(QLatin1Char(',')) || t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0'))) t.chop(1);
        if (t.endsWith(QLatin1Char(',')) || t.endsWith(QLatin1Char('.'))) t.chop(1);
    }
    return t;
}

} // namespace

QString FormataPrecisao(long double Valor) {
    if (Valor >= 10) return semZerosAoFim(3, Valor);
    if (Valor >= 1) return semZerosAoFim(4, Valor);
    QString t = semZerosAoFim(17, Valor);
    qsizetype virgula = t.indexOf(QLatin1Char(','));
    if (virgula < 0) virgula = t.indexOf(QLatin1Char('.'));
    if (virgula < 0) return t.isEmpty() || t == QLatin1String("-0") ? QStringLiteral("0") : t;
    // Five significant digits at most: four after the first one that is not zero.
    for (qsizetype i = virgula + 1; i < t.size(); ++i)
        if (t[i] != QLatin1Char('0')) return t.left(i + 5);
    return t;
}

long double ParametroDeSaneamento(int Metodo, bool OutroZero) {
    switch (Metodo) {
    case 0: return CriteriosAtivos.parmSanDPadrao;
    case 1: return CriteriosAtivos.parmSanMedia;
    case 3: return CriteriosAtivos.parmSanArley;
    default: return OutroZero ? 0 : 1;
    }
}

void PreparaItensDoLaudo(TFormConfiguraRelatorioDados& Dados, TGridOrvanDados* Planilha, uint8_t Modo) {
    if (Dados.ListaDeItens().empty()) Dados.CriaItens([](int Tipo) { return CriaItem(Tipo); });
    ServicosItens().Sistema = Sistema;
    ServicosItens().Planilha = Planilha;
    if (Dados.Modalidade.Modalidade != Modo || Dados.Linhas.empty()) Dados.MontaGridItens(Modo, false, false);
}

bool EscreveLaudo(TLaudoDeDocumento& Laudo, uint8_t Modo) {
    Laudo.Elaborado = false;
    TEditorLaudo editor(&Laudo.Documento);
    Laudo.Elaborado = GeraLaudo(&editor, Modo);
    return Laudo.Elaborado;
}

QList<int> TiposDosItensEscritos(const DocumentoRico& Documento) {
    QStringList codigos;
    ListaMarcadoresDeItens(Documento, codigos);
    QList<int> tipos;
    for (const QString& c : codigos) tipos << NumeroDoTipoDeItem(c);
    return tipos;
}

namespace {

// The search of the shell tool runs without a window: no progress is shown.
class ProgressoMudo : public IJanelaDeProgressoDaPesquisa {
public:
    void Inicia() override {}
    void Atualiza() override {}
    void DefineCriterio(const QString&, const QString&) override {}
    void DefineMetodo(const QString&) override {}
    void Mostra() override {}
    void Fecha() override {}
};

} // namespace

tResultadoDaElaboracao ElaboraLaudoDoArquivo(const QString& Entrada, const QString& Saida, int Modelo) {
    tResultadoDaElaboracao r;
    TGridOrvanDados grade;
    QByteArray bloco(TamanhoDoBlocoDaPesquisa, '\0');
    TListaDeLaudos laudos;
    TEditorEmMemoria resumo, rodape, cabecalho;
    QString notas;
    int laudoAtivo = 0;
    std::unique_ptr<tObjModalidadeEstatistica> modo;
    tObjModalidadeEstatistica* modoAntes = ModalidadeEstatistica;
    if (!ModalidadeEstatistica) {
        modo = std::make_unique<tObjModalidadeEstatistica>();
        ModalidadeEstatistica = modo.get();
    }
    std::vector<std::unique_ptr<TLaudoDoArquivo>> donos;
    auto fim = [&](const QString& erro) {
        r.Erro = erro;
        LiberaSistemaEPesquisa();
        ServicosItens().Sistema = nullptr;
        ServicosItens().Planilha = nullptr;
        ModalidadeEstatistica = modoAntes;
        return r;
    };
    if (!LeArquivoDeDados(&grade, reinterpret_cast<uint8_t*>(bloco.data()), Entrada, laudoAtivo, &laudos, &resumo,
                          &rodape, &cabecalho, notas))
        return fim(QStringLiteral("arquivo"));
    // Reports the services made are owned here; those they could not make are dropped from the list.
    TListaDeLaudos guardados;
    for (const TEntradaDeLaudo& e : laudos)
        if (e.laudo) {
            donos.emplace_back(e.laudo);
            guardados.append(e);
        }
    const int modalidade = ModalidadeEstatistica->Modalidade;
    if (modalidade > 1) return fim(QStringLiteral("modalidade"));
    // The mode's default criteria table, as the main window makes it active when a file brings its mode.
    QString tabela;
    NomeTabelaPadraoDeCriterios(tabela);
    if (tabela.isEmpty() || !LeTabelaDeCriterios(CriteriosAtivos, tabela)) CriteriosPadrao(CriteriosAtivos);
    CriaSistemaEPesquisa(grade, std::make_unique<TGradeSistemaDaPlanilha>(grade), false);
    TPesquisa& p = *Pesquisa;
    p.Modalidade = [modalidade] { return modalidade; };
    p.Mensagem = [](const MensagemDaPesquisa& m) { return m.Botoes.isEmpty() ? 1 : m.Botoes.last().second; };
    p.CriaJanelaDeProgresso = [](tBlocoDaPesquisa*) { return std::make_unique<ProgressoMudo>(); };
    // The options the file keeps; a file saved without its search takes the side file or the defaults.
    p.LeBloco(bloco);
    if (p.NumeroDeModelos == 0) p.LeArquivoDePesquisa(Entrada);
    p.NumeroDeModelos = 0;
    grade.AtualizaUltimaLinhaUsada();
    p.DefineMascarasPeloTipo(p.Grade);
    DefineEstimativaNosItens(0);
    if (!p.Executa() || p.NumeroDeModelos == 0) return fim(QStringLiteral("pesquisa"));
    if (Modelo < 1 || Modelo > p.NumeroDeModelos) return fim(QStringLiteral("modelo"));
    const int metodo = MetodoDeSaneamento();
    const bool sanear = SaneamentoAutomaticoAtivo() != 0;
    tOpcoesDeDetalhe opcoes;
    const int escolha =
        MostraResultados(p, *Sistema, sanear, metodo, ParametroDeSaneamento(metodo), opcoes, [Modelo](int, int& pos) {
            pos = Modelo;
            return 1;
        });
    if (escolha != 1) return fim(QStringLiteral("modelo"));
    r.Modelo = modalidade == 1 ? 1 : Modelo;

    TFormConfiguraRelatorioDados dados;
    PreparaItensDoLaudo(dados, &grade, uint8_t(modalidade));
    auto laudo = std::make_unique<TLaudoDeDocumento>();
    QStringList nomes{QFileInfo(Entrada).completeBaseName()};
    for (const TEntradaDeLaudo& e : guardados) nomes << e.nome;
    laudo->Nome = NomeNovoLaudo(nomes);
    if (!EscreveLaudo(*laudo, uint8_t(modalidade))) return fim(QStringLiteral("laudo"));
    r.Laudo = laudo->Nome;
    r.Itens = TiposDosItensEscritos(laudo->Documento);
    PreparaSistemaParaEstimativas(*Sistema);
    const tEstimativaAvaliando e = EstimativaDoAvaliando(*Sistema, EstatisticaMediana, 0.8L);
    r.Valor = e.Estimativa;
    r.ValorValido = e.EstimativaValida;
    for (int k = 1; k <= MaximoDeColunas && Sistema->Modelo.Colunas[k] != 0; ++k)
        r.Termos << qMakePair(int(Sistema->Modelo.Colunas[k]), int(Sistema->Modelo.Transformacoes[k]));
    for (int i = 1; i <= Sistema->Modelo.Coeficientes.Tamanho; ++i) r.Coeficientes << Sistema->Modelo.Coeficientes[i];

    guardados.append({laudo->Nome, laudo.get()});
    QString motivo;
    if (!GravaPlanilhaNativa(Saida, grade, int(guardados.size()), guardados, notas, &resumo, &rodape, &cabecalho,
                             p.GravaBloco(), motivo))
        return fim(motivo.isEmpty() ? QStringLiteral("gravacao") : motivo);
    return fim(QString());
}

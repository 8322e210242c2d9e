/*
 * Writes a report for a spreadsheet file without any window, and holds the text helpers this
 * needs. TArquivoDoLaudo carries the state: Abre reads the file, activates a criteria table and
 * makes the regression system and search; then either Pesquisa and Escolhe find and select a
 * model, or AplicaCodigos imposes one. ElaboraLaudoDoArquivo runs the search path, writes the
 * report, collects the figures and saves everything to a new file. The steps return an empty text
 * on success or a short word naming what failed, and Abre must succeed before the others are
 * called.
 */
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
#include <utility>
#include <vector>

QString NomeNovoLaudo(const QStringList& NomesDasAbas) {
    // Starts at the number of tabs, since one of them is usually the sheet, and goes up past names
    // in use: with the tabs Amostra and Laudo 2 it starts at 2, finds it taken and returns Laudo
    // 3.
    for (qsizetype n = NomesDasAbas.size();; ++n) {
        const QString nome = QStringLiteral("Laudo ") + QString::number(n);
        if (!NomesDasAbas.contains(nome)) return nome;
    }
}

namespace {

// Fixed decimals with the zeros and the comma that end the text dropped.
QString semZerosAoFim(int Casas, long double Valor) {
    QString t = RealParaTextoFixo(Casas, Valor);
    // Without a decimal mark the zeros belong to the number, and trimming would turn 100 into 1.
    if (t.contains(QLatin1Char(',')) || t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0'))) t.chop(1);
        if (t.endsWith(QLatin1Char(',')) || t.endsWith(QLatin1Char('.'))) t.chop(1);
    }
    return t;
}

} // namespace

QString FormataPrecisao(long double Valor) {
    // Three decimals at most: 12.5 is first written as 12,500 and ends as 12,5.
    if (Valor >= 10) return semZerosAoFim(3, Valor);
    if (Valor >= 1) return semZerosAoFim(4, Valor);
    // Negative values come here too, whatever their size. The digits are cut, not rounded:
    // 0,0012345678 has its first non-zero digit at position 4, so nine characters are kept,
    // 0,0012345.
    QString t = semZerosAoFim(17, Valor);
    qsizetype virgula = t.indexOf(QLatin1Char(','));
    if (virgula < 0) virgula = t.indexOf(QLatin1Char('.'));
    // No mark is left when the decimals were all zeros, so the whole part is returned, with -0
    // shown as 0.
    if (virgula < 0) return t.isEmpty() || t == QLatin1String("-0") ? QStringLiteral("0") : t;
    // Five significant digits at most: four after the first one that is not zero.
    for (qsizetype i = virgula + 1; i < t.size(); ++i)
        if (t[i] != QLatin1Char('0')) return t.left(i + 5);
    return t;
}

long double ParametroDeSaneamento(const tRegCriterios& Criterios, int Metodo, bool OutroZero) {
    switch (Metodo) {
    case 0: return Criterios.parmSanDPadrao;
    case 1: return Criterios.parmSanMedia;
    case 3: return Criterios.parmSanArley;
    // Method 2 and any unknown number have no limit in the criteria and get 0 or 1, as the caller
    // chose.
    default: return OutroZero ? 0 : 1;
    }
}

void PreparaItensDoLaudo(tContextoDosItens& Itens, TFormConfiguraRelatorioDados& Dados, uint8_t Modo) {
    // Existing items are kept, so calling this again does not discard them.
    if (Dados.ListaDeItens().empty()) Dados.CriaItens([&Itens](int Tipo) { return CriaItem(Tipo, Itens); });
    // The rows depend on the mode, so they are laid out again when it differs or when there are
    // none yet.
    if (Dados.Modalidade.Modalidade != Modo || Dados.Linhas.empty()) Dados.MontaGridItens(Modo, false, false);
}

bool EscreveLaudo(tContextoDosItens& Itens, TLaudoDeDocumento& Laudo, uint8_t Modo) {
    // Cleared first, so the report does not count as written if the generation is interrupted.
    Laudo.Elaborado = false;
    TEditorLaudo editor(&Laudo.Documento);
    Laudo.Elaborado = GeraLaudo(Itens, &editor, Modo);
    return Laudo.Elaborado;
}

QList<int> TiposDosItensEscritos(const DocumentoRico& Documento) {
    QStringList codigos;
    ListaMarcadoresDeItens(Documento, codigos);
    QList<int> tipos;
    for (const QString& c : codigos) tipos << NumeroDoTipoDeItem(c);
    return tipos;
}


// The search block gets its full size here because Abre hands its bytes to the file reader as a
// plain buffer.
TArquivoDoLaudo::TArquivoDoLaudo(tEstadoDoOrvan& Estado)
    : estado_(Estado), grade_(std::make_unique<TGridOrvanDados>()), bloco_(TamanhoDoBlocoDaPesquisa, '\0') {
    // This road has no window: its report reads as the program's does with no criteria table picked in the
    // selector and the best models laid out as the settings keep them.
    itens_.NormaSelecionada = [] { return QString(); };
    itens_.LayoutDosMelhoresModelos = [](tLayoutDosMelhoresModelos&) { return false; };
}

// The system and search were made on this object's grids. The body of a destructor runs before the
// members are destroyed, so they are released while the grids still exist.
TArquivoDoLaudo::~TArquivoDoLaudo() { estado_.LiberaSistemaEPesquisa(); }

QString TArquivoDoLaudo::Abre(const QString& Arquivo, const QString& Criterios) {
    Entrada = Arquivo;
    TListaDeLaudos laudos;
    int laudoAtivo = 0;
    if (!LeArquivoDeDados(grade_.get(), reinterpret_cast<uint8_t*>(bloco_.data()), Entrada, laudoAtivo, &laudos,
                          &Resumo, &Rodape, &Cabecalho, Notas, Avaliando, &modo_.ModalidadeEstatistica))
        return QStringLiteral("arquivo");
    // Reports the services made are owned here; those they could not make are dropped from the list.
    for (const TEntradaDeLaudo& e : laudos)
        if (e.laudo) {
            // The list keeps plain pointers to these reports, so the owners must live as long as
            // Guardados is used.
            donos_.emplace_back(e.laudo);
            Guardados.append(e);
        }
    Modalidade = modo_.ModalidadeEstatistica.Modalidade;
    // Modes other than 0 and 1 have no path here.
    if (Modalidade > 1) return QStringLiteral("modalidade");
    if (!Criterios.isEmpty()) {
        // A table the caller named must be readable; the fallback to the standard criteria is for
        // the mode's default table alone.
        if (!LeTabelaDeCriterios(estado_.CriteriosAtivos, Criterios)) return QStringLiteral("criterios");
    } else {
        // The mode's default criteria table, as the main window makes it active when a file brings its mode.
        QString tabela;
        NomeTabelaPadraoDeCriterios(modo_.ModalidadeEstatistica.Modalidade, tabela);
        if (tabela.isEmpty() || !LeTabelaDeCriterios(estado_.CriteriosAtivos, tabela))
            CriteriosPadrao(estado_.CriteriosAtivos);
    }
    // The search of the shell tool runs without a window: no progress is shown.
    estado_.CriaSistemaEPesquisa(
        *grade_, gradeDoSistema_, &modo_.ModalidadeEstatistica, false, Avaliando,
        {[](const MensagemDaPesquisa& m) { return m.Botoes.isEmpty() ? 1 : m.Botoes.last().second; },
         &JanelaDeProgressoMuda::Cria});
    TPesquisa& p = *estado_.Pesquisa();
    const int modalidade = Modalidade;
    // Captures a copy of the number, so the function does not depend on this object.
    p.Modalidade = [modalidade] { return modalidade; };
    p.LeBloco(bloco_);
    // The search file is read when the block inside the spreadsheet brought no models.
    if (p.NumeroDeModelos == 0) p.LeArquivoDePesquisa(Entrada);
    // Stored models are dropped from the count, so Escolhe refuses any number until Pesquisa or
    // AplicaCodigos sets it again.
    p.NumeroDeModelos = 0;
    grade_->AtualizaUltimaLinhaUsada();
    p.DefineMascarasPeloTipo(p.Grade);
    DefineEstimativaNosItens(itens_, 0);
    return QString();
}

QString TArquivoDoLaudo::Pesquisa() {
    TPesquisa& p = *estado_.Pesquisa();
    // A search that ends normally but finds no model is a failure too.
    if (!p.Executa() || p.NumeroDeModelos == 0) return QStringLiteral("pesquisa");
    return QString();
}

QString TArquivoDoLaudo::Escolhe(int Modelo) {
    TPesquisa& p = *estado_.Pesquisa();
    // Models are numbered from 1.
    if (Modelo < 1 || Modelo > p.NumeroDeModelos) return QStringLiteral("modelo");
    const int metodo = MetodoDeSaneamento(estado_.Sistema()->Criterios(), estado_.Sistema()->ModalidadeDoSistema());
    const bool sanear = modo_.SaneamentoAutomaticoAtivo() != 0;
    tOpcoesDeDetalhe opcoes;
    // The callback takes the place of the user in the results list: it sets the position to the
    // wanted model and answers that it was selected. Any other outcome means the model could not
    // be taken.
    const int escolha =
        MostraResultados(p, *estado_.Sistema(), sanear, metodo, ParametroDeSaneamento(estado_.CriteriosAtivos, metodo),
                         opcoes, [Modelo](int, int& pos) {
                             pos = Modelo;
                             return mmSelecionar;
                         });
    if (escolha != mmSelecionar) return QStringLiteral("modelo");
    // In the descriptive mode the chosen model is recorded as 1, whatever number was asked.
    ModeloEscolhido = Modalidade == ModalidadeDescritiva ? 1 : Modelo;
    return QString();
}

QString TArquivoDoLaudo::AplicaCodigos(const std::array<uint8_t, MaximoDeColunas>& Codigos, bool Saneia) {
    TPesquisa& p = *estado_.Pesquisa();
    p.PreparaMascaras();
    // Codes are zero-based, columns start at 1: dependent column 3 is checked at Codigos[2]. A
    // zero there would leave the dependent variable out of the model.
    if (p.ColunaDependente < 1 || Codigos[size_t(p.ColunaDependente - 1)] == 0) return QStringLiteral("modelo");
    RegistroDeModelo m;
    m.Codigos = Codigos;
    p.Modelos[0] = m;
    // The imposed model replaces the search's list: it fills slot 0 and is then selected as number
    // 1.
    p.NumeroDeModelos = 1;
    const int metodo = MetodoDeSaneamento(estado_.Sistema()->Criterios(), estado_.Sistema()->ModalidadeDoSistema());
    if (!SelecionaModelo(p, *estado_.Sistema(), 1, Saneia, metodo,
                         ParametroDeSaneamento(estado_.CriteriosAtivos, metodo), 0))
        return QStringLiteral("modelo");
    // The order matters: residuals must be calculated before they can be sorted.
    estado_.Sistema()->InverteMatriz();
    estado_.Sistema()->CalculaResiduos();
    estado_.Sistema()->OrdenaResiduos();
    estado_.Sistema()->CalculaAlavancagens();
    ModeloEscolhido = 1;
    return QString();
}

QList<QPair<int, int>> TArquivoDoLaudo::Termos() const {
    QList<QPair<int, int>> t;
    if (!estado_.Sistema()) return t;
    // The first zero column ends the model: columns 2, 5, 0 give two pairs.
    for (int k = 1; k <= MaximoDeColunas && estado_.Sistema()->Modelo.Colunas[k] != 0; ++k)
        t << qMakePair(int(estado_.Sistema()->Modelo.Colunas[k]), int(estado_.Sistema()->Modelo.Transformacoes[k]));
    return t;
}

tResultadoDaElaboracao ElaboraLaudoDoArquivo(const QString& Entrada, const QString& Saida, int Modelo,
                                             tEstadoDoOrvan& Estado) {
    tResultadoDaElaboracao r;
    // Declared before the items and the report, so it is destroyed after them, and its destructor
    // releases the system and search they work with.
    TArquivoDoLaudo arquivo(Estado);
    QString erro = arquivo.Abre(Entrada);
    // Each step runs if the one before succeeded, so the first error is the one reported.
    if (erro.isEmpty()) erro = arquivo.Pesquisa();
    if (erro.isEmpty()) erro = arquivo.Escolhe(Modelo);
    if (!erro.isEmpty()) {
        r.Erro = erro;
        return r;
    }
    r.Modelo = arquivo.ModeloEscolhido;
    TPesquisa& p = *Estado.Pesquisa();

    TFormConfiguraRelatorioDados dados(Estado, 0);
    PreparaItensDoLaudo(arquivo.Itens(), dados, uint8_t(arquivo.Modalidade));
    auto laudo = std::make_unique<TLaudoDeDocumento>();
    // The file's name stands for the sheet's tab: with two stored reports there are three names,
    // and the new one is Laudo 3 unless that is taken.
    QStringList nomes{QFileInfo(Entrada).completeBaseName()};
    for (const TEntradaDeLaudo& e : arquivo.Guardados) nomes << e.nome;
    laudo->Nome = NomeNovoLaudo(nomes);
    if (!EscreveLaudo(arquivo.Itens(), *laudo, uint8_t(arquivo.Modalidade))) {
        r.Erro = QStringLiteral("laudo");
        return r;
    }
    r.Laudo = laudo->Nome;
    r.Itens = TiposDosItensEscritos(laudo->Documento);
    PreparaSistemaParaEstimativas(*Estado.Sistema());
    const tEstimativaAvaliando e = EstimativaDoAvaliando(*Estado.Sistema(), EstatisticaMediana, 0.8L);
    r.Valor = e.Estimativa;
    r.ValorValido = e.EstimativaValida;
    r.Termos = arquivo.Termos();
    for (int i = 1; i <= Estado.Sistema()->Modelo.Coeficientes.Tamanho; ++i)
        r.Coeficientes << Estado.Sistema()->Modelo.Coeficientes[i];

    TListaDeLaudos guardados = arquivo.Guardados;
    // The list borrows the pointer; the report stays owned here until after the save.
    guardados.append({laudo->Nome, laudo.get()});
    QString motivo;
    // If saving fails, the model, value and coefficients already collected stay in the result
    // beside the error.
    if (!GravaPlanilhaNativa(Saida, arquivo.Grade(), int(guardados.size()), guardados, arquivo.Notas, &arquivo.Resumo,
                             &arquivo.Rodape, &arquivo.Cabecalho, p.GravaBloco(), arquivo.Avaliando,
                             &arquivo.ModoDoPrograma().ModalidadeEstatistica, nullptr, motivo))
        r.Erro = motivo.isEmpty() ? QStringLiteral("gravacao") : motivo;
    return r;
}

// The processor window's locating, selecting (filtering) and sorting of records.
#include "database_processor/ui/LocalizacaoDoKRQ.h"

#include "base/core/Servicos.h"
#include "database_model/core/T_DBF.h"
#include "database_processor/core/EdicaoDeRegistros.h"
#include "database_processor/core/FichasDoKRQ.h"
#include "database_processor/ui/DBPlanilhas.h"
#include "database_processor/core/ConjuntoDeDados.h"
#include "database_processor/core/VisaoDoKRQ.h"
#include "platform/tabelas/TabelaParadox.h"
#include "database_processor/ui/Vz_ord.h"
#include "database_processor/ui/ZQ_Filtrar_E_Localizar.h"

#include <QApplication>

namespace {

// Shows the busy cursor for the life of the object.
struct CursorOcupado {
    CursorOcupado() { Servicos().CursorOcupado(true); }
    ~CursorOcupado() { Servicos().CursorOcupado(false); }
};

const QString ErroDeOrdenacao = QStringLiteral(
    "Não foi possível ordenar os dados. Se este erro persistir, pode ser necessário usar a ambulância do Q.L.M.  ");
} // namespace

TLocalizacaoDoKRQ::TLocalizacaoDoKRQ(IJanelaDaLocalizacao& Janela, QWidget& Dono, TTabelaParadox& Tabela,
                                     TConjuntoDeDados& Dados, TVisaoDoKRQ& Visao, TDBPlanilha& Grade,
                                     const std::vector<TCampoDoPainel>& Campos,
                                     TCriteriosDoDialogo& CriteriosDeOrdenacao)
    : janela_(Janela), tabela_(Tabela), dados_(Dados), visao_(Visao), grade_(Grade), campos_(Campos),
      criteriosDeOrdenacao_(CriteriosDeOrdenacao), dialogo_(std::make_unique<TDlgFiltraLocalizaRegistros>(&Dono)) {}

TLocalizacaoDoKRQ::~TLocalizacaoDoKRQ() = default;

bool TLocalizacaoDoKRQ::tabelaAberta() const { return tabela_.Aberta(); }

bool TLocalizacaoDoKRQ::TemLocalizacao() const { return dialogo_->TemLocalizacao(); }

void TLocalizacaoDoKRQ::Reinicia() {
    visao_.Abre();
    dialogo_->Reinicia();
}

void TLocalizacaoDoKRQ::listaCampos(QStringList& titulos, QStringList& nomes, bool semMemos) const {
    ListaCamposDasFichas(campos_, &titulos, &nomes, semMemos);
}

void TLocalizacaoDoKRQ::filtraRegistrosSelecionados() {
    if (!tabelaAberta()) return;
    // The grid, the record sheets and the writers walk the new view from its first record.
    visao_.Refaz();
    janela_.AtualizaContadoresDeCampos();
}

void TLocalizacaoDoKRQ::mostraRegistroLocalizado(int r, int antes, const QString& semOcorrencia) {
    // A search of the whole database may have shown a hidden record: the view is made again before the record
    // found is reached in it, whichever of the three searches found it.
    filtraRegistrosSelecionados();
    janela_.OcultaCampos();
    if (r == -1) {
        Servicos().MensagemDlg(semOcorrencia, mtInformation, mbOK);
        janela_.PosicionaNoRegistro(QString(), antes);
        return;
    }
    visao_.DefineRegistroLocalizado(r);
    janela_.PosicionaNoRegistro(QString(), r);
}

void TLocalizacaoDoKRQ::LocalizaRegistro() {
    if (!tabelaAberta()) return;
    QStringList titulos, nomes;
    listaCampos(titulos, nomes, true);
    int antes = NumeroDoRegistroAtual(dados_);
    // The search reads the table: the record being typed is stored once the dialog is confirmed.
    const int r = dialogo_->Localiza(tabela_, titulos, nomes, [this] { return janela_.ConcluiRegistroEmEdicao(); });
    if (r == -2) return;
    // A record being inserted has its number only now that the dialog stored it: it is the record returned to.
    if (antes == 0) antes = NumeroDoRegistroAtual(dados_);
    mostraRegistroLocalizado(r, antes, QStringLiteral("          Nenhuma ocorrência encontrada.           "));
}

void TLocalizacaoDoKRQ::localizaVizinho(bool adiante) {
    if (!tabelaAberta() || !janela_.ConcluiRegistroEmEdicao()) return;
    const int antes = NumeroDoRegistroAtual(dados_);
    int r = -1;
    {
        const CursorOcupado ocupado;
        r = adiante ? dialogo_->ProximaOcorrencia(tabela_) : dialogo_->OcorrenciaAnterior(tabela_);
    }
    mostraRegistroLocalizado(r, antes,
                             adiante
                                 ? QStringLiteral("          Não foi encontrada uma próxima ocorrência.           ")
                                 : QStringLiteral("          Não foi encontrada uma ocorrência anterior.           "));
}

void TLocalizacaoDoKRQ::LocalizaRegistroAdiante() { localizaVizinho(true); }

void TLocalizacaoDoKRQ::LocalizaRegistroAnterior() { localizaVizinho(false); }

void TLocalizacaoDoKRQ::Localiza() {
    if (dialogo_->TemLocalizacao())
        LocalizaRegistroAdiante();
    else
        LocalizaRegistro();
}

void TLocalizacaoDoKRQ::ActSelecionaRegistrosExecute() {
    if (!tabelaAberta()) return;
    QStringList titulos, nomes;
    listaCampos(titulos, nomes, true);
    for (;;) {
        // The marks are set on the table: the record being typed is stored once the dialog is confirmed.
        dialogo_->Filtra(tabela_, titulos, nomes, [this] { return janela_.ConcluiRegistroEmEdicao(); });
        filtraRegistrosSelecionados();
        janela_.OcultaCampos();
        if (dados_.NumeroDeRegistros() > 0) break;
        if (Servicos().MensagemDlg(QStringLiteral("Nenhum registro satisfaz o filtro selecionado. Deseja alterar os "
                                                  "critérios de filtragem?"),
                                   mtConfirmation, mbYes | mbNo) != mrYes)
            break;
    }
    janela_.RelatorioDesatualizado();
}

void TLocalizacaoDoKRQ::ActOrdenaDadosExecute() {
    // A record being inserted takes its number as it is posted: posted first, it is the record returned to.
    if (!tabelaAberta() || !janela_.ConcluiRegistroEmEdicao()) return;
    janela_.GuardaLargurasDasColunas();
    const int numero = NumeroDoRegistroAtual(dados_);
    const QString campo = grade_.Dados().CampoDaColuna(grade_.ColunaAtual());
    QStringList titulos, nomes;
    listaCampos(titulos, nomes, false);
    TOrdemDosRegistros ordem;
    const bool ordenou = DialogoOrdenaBancoDeDados(titulos, nomes, criteriosDeOrdenacao_, ordem);
    // A cancelled dialog makes the view again in the order in force.
    if (ordenou)
        visao_.Ordena(ordem);
    else
        visao_.Refaz(true);
    janela_.AtualizaContadoresDeCampos();
    grade_.AplicaAtributosNasColunas();
    janela_.RestauraLargurasDasColunas();
    janela_.PosicionaNoRegistro(campo, numero);
    if (ordenou) janela_.RelatorioDesatualizado();
}

void TLocalizacaoDoKRQ::ActOrdenaChavePrimariaExecute() {
    // As every sort, it leaves the cursor on the record and the field it was on (a record being inserted posted
    // first, with its number): the user does not lose his place.
    if (!tabelaAberta() || !janela_.ConcluiRegistroEmEdicao()) return;
    janela_.GuardaLargurasDasColunas();
    const int numero = NumeroDoRegistroAtual(dados_);
    const QString campo = grade_.Dados().CampoDaColuna(grade_.ColunaAtual());
    visao_.Ordena({{ColunaRegNum, false}});
    janela_.AtualizaContadoresDeCampos();
    grade_.AplicaAtributosNasColunas();
    janela_.RestauraLargurasDasColunas();
    janela_.PosicionaNoRegistro(campo, numero);
    janela_.RelatorioDesatualizado();
}

void TLocalizacaoDoKRQ::ordenaPeloCampoAtual(bool decrescente) {
    // A record being inserted takes its number as it is posted: posted first, it is the record returned to.
    if (!tabelaAberta() || !janela_.ConcluiRegistroEmEdicao()) return;
    janela_.GuardaLargurasDasColunas();
    const int numero = NumeroDoRegistroAtual(dados_);
    const QString campo = grade_.Dados().CampoDaColuna(grade_.ColunaAtual());
    const bool ordenou = visao_.OrdenaPeloCampo(campo, decrescente);
    if (ordenou)
        janela_.AtualizaContadoresDeCampos();
    else
        Servicos().MensagemDlg(ErroDeOrdenacao, mtError, mbOK);
    grade_.AplicaAtributosNasColunas();
    janela_.PosicionaNoRegistro(campo, numero);
    janela_.RestauraLargurasDasColunas();
    if (ordenou) janela_.RelatorioDesatualizado();
}

void TLocalizacaoDoKRQ::ActOrdenaSimplesCrescenteExecute() { ordenaPeloCampoAtual(false); }

void TLocalizacaoDoKRQ::ActOrdenaSimplesDecrescenteExecute() { ordenaPeloCampoAtual(true); }

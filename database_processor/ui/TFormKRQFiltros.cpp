// The processor's main window: locating records, selecting (filtering) them and sorting them.
#include "base/core/Servicos.h"
#include "database_model/core/T_DBF.h"
#include "database_processor/core/EdicaoDeRegistros.h"
#include "database_processor/core/FichasDoKRQ.h"
#include "database_processor/ui/DBPlanilhas.h"
#include "database_processor/ui/TFormKRQ.h"
#include "database_processor/ui/Vz_ord.h"
#include "database_processor/ui/ZQ_Filtrar_E_Localizar.h"

#include <QAction>
#include <QApplication>

namespace {

// Shows the busy cursor for the life of the object.
struct CursorOcupado {
    CursorOcupado() { Servicos().CursorOcupado(true); }
    ~CursorOcupado() { Servicos().CursorOcupado(false); }
};

} // namespace

void TFormKRQ::criaComandosDeFiltro() {
    DlgFiltraLocaliza = new TDlgFiltraLocalizaRegistros(this);
    // Ctrl+L repeats the record search forwards once there is one, else opens it.
    auto* localizar = new QAction(this);
    localizar->setObjectName(QStringLiteral("ActLocalizar"));
    localizar->setShortcut(Qt::CTRL | Qt::Key_L);
    localizar->setToolTip(QStringLiteral("Permite localizar palavras ou expressões"));
    addAction(localizar);
    connect(localizar, &QAction::triggered, this, [this] { ActLocalizarExecute(); });
}

void TFormKRQ::ReiniciaFiltrosDoBanco() {
    visao_.Abre();
    if (DlgFiltraLocaliza) DlgFiltraLocaliza->Reinicia();
}

void TFormKRQ::ListaCamposDasFichas(QStringList& titulos, QStringList& nomes, bool semMemos) const {
    ::ListaCamposDasFichas(campos_, &titulos, &nomes, semMemos);
}

void TFormKRQ::FiltraRegistrosSelecionados() {
    if (!TabelaAberta()) return;
    // The grid, the record sheets and the writers walk the new view from its first record.
    visao_.Refaz();
    AtualizaContadoresDeCampos();
}

void TFormKRQ::mostraRegistroLocalizado(int r, int antes, const QString& semOcorrencia) {
    // A search of the whole database may have shown a hidden record: the view is made again before the record
    // found is reached in it, whichever of the three searches found it.
    FiltraRegistrosSelecionados();
    OcultaCampos();
    if (r == -1) {
        Servicos().MensagemDlg(semOcorrencia, mtInformation, mbOK);
        PosicionaNoRegistro(QString(), antes);
        return;
    }
    visao_.DefineRegistroLocalizado(r);
    PosicionaNoRegistro(QString(), r);
}

void TFormKRQ::LocalizaRegistro() {
    if (!TabelaAberta()) return;
    QStringList titulos, nomes;
    ListaCamposDasFichas(titulos, nomes, true);
    int antes = NumeroDoRegistroAtual(DataSource);
    // The search reads the table: the record being typed is stored once the dialog is confirmed.
    const int r =
        DlgFiltraLocaliza->Localiza(tabelaDados_, titulos, nomes, [this] { return ConcluiRegistroEmEdicao(); });
    if (r == -2) return;
    // A record being inserted has its number only now that the dialog stored it: it is the record returned to.
    if (antes == 0) antes = NumeroDoRegistroAtual(DataSource);
    mostraRegistroLocalizado(r, antes, QStringLiteral("          Nenhuma ocorrência encontrada.           "));
}

void TFormKRQ::localizaVizinho(bool adiante) {
    if (!TabelaAberta() || !ConcluiRegistroEmEdicao()) return;
    const int antes = NumeroDoRegistroAtual(DataSource);
    int r = -1;
    {
        const CursorOcupado ocupado;
        r = adiante ? DlgFiltraLocaliza->ProximaOcorrencia(tabelaDados_)
                    : DlgFiltraLocaliza->OcorrenciaAnterior(tabelaDados_);
    }
    mostraRegistroLocalizado(r, antes,
                             adiante
                                 ? QStringLiteral("          Não foi encontrada uma próxima ocorrência.           ")
                                 : QStringLiteral("          Não foi encontrada uma ocorrência anterior.           "));
}

void TFormKRQ::LocalizaRegistroAdiante() { localizaVizinho(true); }

void TFormKRQ::LocalizaRegistroAnterior() { localizaVizinho(false); }

void TFormKRQ::ActLocalizarExecute() {
    if (PageControlPrincipal->currentIndex() == pgRelatorio) {
        ActLocalizarNoRelatorio(); // the report's text search
        return;
    }
    if (DlgFiltraLocaliza->TemLocalizacao())
        LocalizaRegistroAdiante();
    else
        LocalizaRegistro();
}

void TFormKRQ::ActSelecionaRegistrosExecute() {
    if (!TabelaAberta()) return;
    QStringList titulos, nomes;
    ListaCamposDasFichas(titulos, nomes, true);
    for (;;) {
        // The marks are set on the table: the record being typed is stored once the dialog is confirmed.
        DlgFiltraLocaliza->Filtra(tabelaDados_, titulos, nomes, [this] { return ConcluiRegistroEmEdicao(); });
        FiltraRegistrosSelecionados();
        OcultaCampos();
        if (DataSource.NumeroDeRegistros() > 0) break;
        if (Servicos().MensagemDlg(QStringLiteral("Nenhum registro satisfaz o filtro selecionado. Deseja alterar os "
                                                  "critérios de filtragem?"),
                                   mtConfirmation, mbYes | mbNo) != mrYes)
            break;
    }
    RelatorioAtualizado = false;
}

void TFormKRQ::ActOrdenaDadosExecute() {
    // A record being inserted takes its number as it is posted: posted first, it is the record returned to.
    if (!TabelaAberta() || !ConcluiRegistroEmEdicao()) return;
    GuardaLargurasDasColunas();
    const int numero = NumeroDoRegistroAtual(DataSource);
    const QString campo = GridDados->Dados().CampoDaColuna(GridDados->ColunaAtual());
    QStringList titulos, nomes;
    ListaCamposDasFichas(titulos, nomes, false);
    TOrdemDosRegistros ordem;
    const bool ordenou = DialogoOrdenaBancoDeDados(titulos, nomes, contexto_.CriteriosDeOrdenacao, ordem);
    // A cancelled dialog makes the view again in the order in force.
    if (ordenou)
        visao_.Ordena(ordem);
    else
        visao_.Refaz(true);
    AtualizaContadoresDeCampos();
    GridDados->AplicaAtributosNasColunas();
    RestauraLargurasDasColunas();
    PosicionaNoRegistro(campo, numero);
    if (ordenou) RelatorioAtualizado = false;
}

void TFormKRQ::ActOrdenaChavePrimariaExecute() {
    // As every sort, it leaves the cursor on the record and the field it was on (a record being inserted posted
    // first, with its number): the user does not lose his place.
    if (!TabelaAberta() || !ConcluiRegistroEmEdicao()) return;
    GuardaLargurasDasColunas();
    const int numero = NumeroDoRegistroAtual(DataSource);
    const QString campo = GridDados->Dados().CampoDaColuna(GridDados->ColunaAtual());
    visao_.Ordena({{ColunaRegNum, false}});
    AtualizaContadoresDeCampos();
    GridDados->AplicaAtributosNasColunas();
    RestauraLargurasDasColunas();
    PosicionaNoRegistro(campo, numero);
    RelatorioAtualizado = false;
}

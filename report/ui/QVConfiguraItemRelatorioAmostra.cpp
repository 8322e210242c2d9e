// The sample table's page of the item dialog: which rows, columns and notes the table carries, their colours,
// and the lists of the comments. Boxes about deactivated or sanitised elements are offered only while the
// sample has such elements (or the sanitation is on), so the user is not asked about rows that do not exist.
#include "report/ui/QVConfiguraItemRelatorio.h"
#include "report/ui/QVConfiguraItemRelatorioOpcoes.h"

#include "base/core/QvBase.h"
#include "base/ui/BaseJanelas.h"
#include "report_items/core/ItemTabelaAmostragem.h"

#include <QCheckBox>
#include <QFrame>
#include <QRadioButton>

namespace {
void marca(QAbstractButton* b, bool v) { MarcaCaixaSemEvento(b, v); }
} // namespace

void TFConfiguraItemRelatorio::MontaPaginaTabelaAmostragem() {
    tMontadorPagina m(PaginaDeOpcoes(TipoTabelaAmostragem));
    {
        // The colour source: a pair of its own, apart from the other radio buttons of the dialog.
        auto* g = new QWidget(m.Painel);
        g->setObjectName(QStringLiteral("PanelCoresAmostragem"));
        g->setGeometry(10, m.Topo(), 580, 42);
        RBUsarCoresPlanilhaNoRelatorio =
            new QRadioButton(QStringLiteral("Usar as mesmas fontes e cores da planilha no relatório"), g);
        RBUsarCoresPlanilhaNoRelatorio->setObjectName(QStringLiteral("RBUsarCoresPlanilhaNoRelatorio"));
        RBUsarCoresPlanilhaNoRelatorio->setGeometry(0, 0, 580, 20);
        RBUsarCoresConfRelatorioTamAmostragem =
            new QRadioButton(QStringLiteral("Usar as fontes e cores configuradas para este item"), g);
        RBUsarCoresConfRelatorioTamAmostragem->setObjectName(QStringLiteral("RBUsarCoresConfRelatorioTamAmostragem"));
        RBUsarCoresConfRelatorioTamAmostragem->setGeometry(0, 21, 580, 20);
        m.Espaco(44);
    }
    m.Linha(QStringLiteral("BevelAmostragem1"));
    CBDestacarValTabAmost = m.Caixa(QStringLiteral("CBDestacarValTabAmost"),
                                    QStringLiteral("Destacar itens importantes e valores calculados "));
    CBIncluirIndiceTabAm = m.Caixa(QStringLiteral("CBIncluirIndiceTabAm"),
                                   QStringLiteral("Incluir coluna com o índice dos elementos da amostra"));
    CBMostrarEquacao = m.Caixa(QStringLiteral("CBMostrarEquacao"), QStringLiteral("Mostrar equação"));
    CBDestacarVarEqs =
        m.Caixa(QStringLiteral("CBDestacarVarEqs"), QStringLiteral("Destacar os nomes das variáveis nas equações"), 20);
    CBCoresVarDep =
        m.Caixa(QStringLiteral("CBCoresVarDep"), QStringLiteral("Colocar variável a avaliar com cores destacadas"));
    m.Linha(QStringLiteral("BevelAmostragem2"));
    CBIncluirVariaveisNaoUsadas = m.Caixa(QStringLiteral("CBIncluirVariaveisNaoUsadas"),
                                          QStringLiteral("Incluir na tabela as variáveis não usadas no modelo"));
    CBCoresVarNaoUsadas = m.Caixa(QStringLiteral("CBCoresVarNaoUsadas"),
                                  QStringLiteral("Colocar variáveis não usadas com cores destacadas"), 20);
    CBInfoNaoUsadas =
        m.Caixa(QStringLiteral("CBInfoNaoUsadas"), QStringLiteral("Mostrar informações das variáveis não usadas"), 20);
    CBIncluirAmostDesativadas = m.Caixa(QStringLiteral("CBIncluirAmostDesativadas"),
                                        QStringLiteral("Incluir na tabela os elementos marcados para desconsiderar"));
    CBCoresAmostDesativadas = m.Caixa(QStringLiteral("CBCoresAmostDesativadas"),
                                      QStringLiteral("Colocar elementos desconsiderados com cores destacadas"), 20);
    CBInfoDesativadas = m.Caixa(QStringLiteral("CBInfoDesativadas"),
                                QStringLiteral("Mostrar informações dos elementos desconsiderados"), 20);
    CBIncluirAmostragensSaneadas =
        m.Caixa(QStringLiteral("CBIncluirAmostragensSaneadas"),
                QStringLiteral("Incluir na tabela os elementos retirados pelo saneamento automático"));
    CBCoresAmostSaneadas = m.Caixa(QStringLiteral("CBCoresAmostSaneadas"),
                                   QStringLiteral("Colocar elementos saneados com cores destacadas"), 20);
    CBInfoSaneadas =
        m.Caixa(QStringLiteral("CBInfoSaneadas"), QStringLiteral("Mostrar informações dos elementos saneados"), 20);
    CBInformaCritSaneam = m.Caixa(QStringLiteral("CBInformaCritSaneam"),
                                  QStringLiteral("Informar critério de saneamento automático adotado"), 20);
    // The comment lists: moved into the comments group while this kind is configured.
    CBVarNUsadasObs = m.CaixaDeDestaque(QStringLiteral("CBVarNUsadasObs"),
                                        QStringLiteral("Listar as variáveis não usadas nos comentários"));
    CBAmostNUsadasObs = m.CaixaDeDestaque(QStringLiteral("CBAmostNUsadasObs"),
                                          QStringLiteral("Listar os elementos desconsiderados nos comentários"));
    CBAmostSaneadasObs = m.CaixaDeDestaque(QStringLiteral("CBAmostSaneadasObs"),
                                           QStringLiteral("Listar os elementos saneados nos comentários"));
    m.Fecha();
    DefinePainelDaPagina(m.Pagina, m.Painel);

    const std::pair<QWidget*, QString> dicas[] = {
        {RBUsarCoresPlanilhaNoRelatorio,
         QStringLiteral("Se esta opção estiver marcada, a tabela de dados amostrais será apresentada\r\nno relatório "
                        "com as mesmas cores e fontes da planilha do Orvan Vivo.")},
        {RBUsarCoresConfRelatorioTamAmostragem,
         QStringLiteral("Se esta opção estiver marcada, a tabela de dados amostrais será apresentada\r\nno relatório "
                        "com as cores e fontes da planilha definidas aqui.")},
        {CBDestacarVarEqs, QStringLiteral("Se esta opção estiver marcada, caso exista alguma equação na \r\nvariável a "
                                          "avaliar, as variáveis presentes na equação serão destacadas ")},
        {CBIncluirIndiceTabAm, QStringLiteral("Se esta opção estiver marcada, os índices dos elementos\r\nda amostra "
                                              "serão mostrados na tabela")},
        {CBIncluirVariaveisNaoUsadas, QStringLiteral("Se esta opção estiver marcada, as variáveis não usadas \r\nnos "
                                                     "cálculos serão mostradas na tabela")},
        {CBCoresVarNaoUsadas, QStringLiteral("Se esta opção estiver marcada, será possível selecionar \r\ncores e "
                                             "fontes para identificar as variáveis não usadas.")},
        {CBIncluirAmostDesativadas,
         QStringLiteral("Se esta opção estiver marcada, os elementos marcados na \r\nplanilha "
                        "para serem \"desconsiderados\" serão mostrados na tabela ")},
        {CBCoresAmostDesativadas,
         QStringLiteral(
             "Se esta opção estiver marcada, será possível selecionar cores e fontes \r\npara identificar os "
             "elementos da amostra marcados na planilha  \r\npara serem \"desconsiderados\"")},
        {CBIncluirAmostragensSaneadas,
         QStringLiteral(
             "Se esta opção estiver marcada, os elementos retirados dos cálculos \r\npelo saneamento amostral "
             "serão mostrados na tabela ")},
        {CBCoresAmostSaneadas,
         QStringLiteral(
             "Se esta opção estiver marcada, será possível selecionar cores e fontes \r\npara identificar os "
             "elementos retirados dos cálculos pelo saneamento amostral. ")},
        {CBVarNUsadasObs, QStringLiteral("Marque esta opção para que a lista de variáveis não usadas seja incluída nos "
                                         "\r\ncomentários sobre a tabela de dados amostrais.")},
        {CBAmostNUsadasObs,
         QStringLiteral("Marque esta opção para que a lista de elementos da amostra marcados como \"desconsiderar\" "
                        "\r\nna planilha seja incluída nos comentários da tabela de dados amostrais")},
        {CBAmostSaneadasObs,
         QStringLiteral("Marque esta opção para que a lista de elementos da amostra que forem "
                        "\r\nsaneados seja incluída nos comentários da tabela de dados amostrais.")},
    };
    for (const auto& [controle, dica] : dicas) controle->setToolTip(dica);

    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{RBUsarCoresPlanilhaNoRelatorio,
                                                                      RBUsarCoresConfRelatorioTamAmostragem,
                                                                      CBDestacarValTabAmost,
                                                                      CBIncluirIndiceTabAm,
                                                                      CBMostrarEquacao,
                                                                      CBDestacarVarEqs,
                                                                      CBCoresVarDep,
                                                                      CBIncluirVariaveisNaoUsadas,
                                                                      CBCoresVarNaoUsadas,
                                                                      CBInfoNaoUsadas,
                                                                      CBIncluirAmostDesativadas,
                                                                      CBCoresAmostDesativadas,
                                                                      CBInfoDesativadas,
                                                                      CBIncluirAmostragensSaneadas,
                                                                      CBCoresAmostSaneadas,
                                                                      CBInfoSaneadas,
                                                                      CBInformaCritSaneam,
                                                                      CBVarNUsadasObs,
                                                                      CBAmostNUsadasObs,
                                                                      CBAmostSaneadasObs})
        QObject::connect(b, &QAbstractButton::clicked, this, [this, b] { TIL_TabelaAmostragemOpcoesClick(b); });
}

void TFConfiguraItemRelatorio::CarregaOpcoesAmostragem(uint8_t Modo) {
    auto* a = CopiaComo<TIL_TabelaAmostragem>();
    if (!a) return;
    const bool modoI = Modo == ModalidadeInferencial;
    CBMostrarEquacao->setText(modoI ? QStringLiteral("Mostrar a equação que representa a variável dependente")
                                    : QStringLiteral("Mostrar a equação que representa a variável a avaliar"));
    CBMostrarEquacao->setToolTip(modoI ? QStringLiteral("Mostra a equação que representa a variável dependente")
                                       : QStringLiteral("Mostra a equação que representa a variável a avaliar"));
    CBIncluirVariaveisNaoUsadas->setText(
        modoI ? QStringLiteral("Incluir na tabela as variáveis não usadas no modelo")
              : QStringLiteral("Incluir na tabela as variáveis não usadas nos cálculos"));

    CarregandoOpcoesAmostragem = true;
    marca(CBIncluirIndiceTabAm, a->IncluiColunaIndice);
    marca(CBIncluirVariaveisNaoUsadas, a->IncluiVariaveisNaoUsadas);
    marca(CBIncluirAmostDesativadas, a->IncluiDesativadas);
    marca(CBIncluirAmostragensSaneadas, a->IncluiSaneadas);
    marca(CBMostrarEquacao, a->EscreveEquacaoDependente);
    marca(CBDestacarVarEqs, a->DestacaNomesNaEquacao);
    marca(CBDestacarValTabAmost, a->Destaque1);
    marca(CBInformaCritSaneam, a->EscreveCriterio);
    marca(CBCoresVarDep, a->ColoreDependente);
    marca(CBCoresVarNaoUsadas, a->ColoreNaoUsadas);
    marca(CBCoresAmostDesativadas, a->ColoreDesativadas);
    marca(CBCoresAmostSaneadas, a->ColoreSaneadas);
    marca(CBInfoNaoUsadas, a->FraseVariaveisNaoUsadas);
    marca(CBInfoDesativadas, a->FraseDesativadas);
    marca(CBInfoSaneadas, a->FraseSaneadas);
    marca(CBVarNUsadasObs, a->ListaVariaveisNaoUsadas);
    marca(CBAmostNUsadasObs, a->ListaDesativadas);
    marca(CBAmostSaneadasObs, a->ListaSaneadas);

    // What the sample offers: live counts of the sheet, and the sanitation of the current mode.
    const bool desativadas = a->ContaAmostragensDesativadas() > 0;
    const bool saneamento = SaneamentoAutomaticoAtivo() != 0;
    for (QCheckBox* c : {CBIncluirAmostDesativadas, CBCoresAmostDesativadas, CBInfoDesativadas, CBAmostNUsadasObs})
        HabilitaCaixa(c, desativadas);
    HabilitaCaixa(CBAmostSaneadasObs, saneamento && a->ContaAmostragensSaneadas() > 0);
    for (QCheckBox* c : {CBIncluirAmostragensSaneadas, CBCoresAmostSaneadas, CBInfoSaneadas})
        HabilitaCaixa(c, saneamento);
    if (!modoI) {
        const bool equacao = a->PodeMostrarEquacao();
        for (QCheckBox* c : {CBMostrarEquacao, CBDestacarVarEqs}) {
            HabilitaCaixa(c, equacao);
            if (!equacao) marca(c, false);
        }
    } else {
        HabilitaCaixa(CBMostrarEquacao, true);
    }
    CarregandoOpcoesAmostragem = false;

    MarcaRadioSemEvento(RBUsarCoresPlanilhaNoRelatorio, a->EstiloDasCelulas == 1);
    MarcaRadioSemEvento(RBUsarCoresConfRelatorioTamAmostragem, a->EstiloDasCelulas != 1);
    TIL_TabelaAmostragemOpcoesClick(nullptr);
}

void TFConfiguraItemRelatorio::TIL_TabelaAmostragemOpcoesClick(QObject* Sender) {
    auto* a = CopiaComo<TIL_TabelaAmostragem>();
    if (!a || CarregandoOpcoesAmostragem) return;
    // The white-and-black style can only come from the settings file: it stays unless the user picks a source.
    if (RBUsarCoresPlanilhaNoRelatorio->isChecked())
        a->EstiloDasCelulas = 1;
    else if (a->EstiloDasCelulas == 1 || Sender == RBUsarCoresConfRelatorioTamAmostragem)
        a->EstiloDasCelulas = 2;
    a->EscreveEquacaoDependente = CBMostrarEquacao->isChecked();
    a->DestacaNomesNaEquacao = CBDestacarVarEqs->isChecked();
    a->Destaque1 = CBDestacarValTabAmost->isChecked();
    a->IncluiColunaIndice = CBIncluirIndiceTabAm->isChecked();
    a->ColoreDependente = CBCoresVarDep->isChecked();
    a->IncluiVariaveisNaoUsadas = CBIncluirVariaveisNaoUsadas->isChecked();
    a->ColoreNaoUsadas = CBCoresVarNaoUsadas->isChecked();
    a->FraseVariaveisNaoUsadas = CBInfoNaoUsadas->isChecked();
    a->IncluiDesativadas = CBIncluirAmostDesativadas->isChecked();
    a->ColoreDesativadas = CBCoresAmostDesativadas->isChecked();
    a->FraseDesativadas = CBInfoDesativadas->isChecked();
    a->IncluiSaneadas = CBIncluirAmostragensSaneadas->isChecked();
    a->ColoreSaneadas = CBCoresAmostSaneadas->isChecked();
    a->FraseSaneadas = CBInfoSaneadas->isChecked();
    a->EscreveCriterio = CBInformaCritSaneam->isChecked();
    a->ListaVariaveisNaoUsadas = CBVarNUsadasObs->isChecked();
    a->ListaDesativadas = CBAmostNUsadasObs->isChecked();
    a->ListaSaneadas = CBAmostSaneadasObs->isChecked();

    HabilitaCaixa(CBDestacarVarEqs, a->EscreveEquacaoDependente && CBMostrarEquacao->isEnabled());
    const bool naoUsadas = CBIncluirVariaveisNaoUsadas->isChecked();
    HabilitaCaixa(CBCoresVarNaoUsadas, naoUsadas);
    HabilitaCaixa(CBInfoNaoUsadas, naoUsadas);
    // A box the sample does not offer (no such rows) keeps its dependants greyed.
    const bool desativadas = CBIncluirAmostDesativadas->isChecked() && CBIncluirAmostDesativadas->isEnabled();
    HabilitaCaixa(CBCoresAmostDesativadas, desativadas);
    HabilitaCaixa(CBInfoDesativadas, desativadas);
    const bool saneadas = CBIncluirAmostragensSaneadas->isChecked() && CBIncluirAmostragensSaneadas->isEnabled();
    HabilitaCaixa(CBCoresAmostSaneadas, saneadas);
    HabilitaCaixa(CBInfoSaneadas, saneadas);
    HabilitaCaixa(CBInformaCritSaneam, CBIncluirAmostragensSaneadas->isChecked());
    HabilitaComentariosAmostragem();
    ReescreveExemplo();
}

void TFConfiguraItemRelatorio::HabilitaComentariosAmostragem() {
    auto* a = CopiaComo<TIL_TabelaAmostragem>();
    if (!a) return;
    // The counts of the item's last layout: the variables not used are known only to a written table.
    const auto* original = dynamic_cast<const TIL_TabelaAmostragem*>(ItemOriginal);
    const int naoUsadas = std::max(a->NaoUsadas, original ? original->NaoUsadas : 0);
    const bool comentarios = CBIncluirObservacoes->isChecked();
    HabilitaCaixa(CBVarNUsadasObs, comentarios && naoUsadas >= 1);
    HabilitaCaixa(CBAmostNUsadasObs, comentarios && a->ContaAmostragensDesativadas() >= 1);
    HabilitaCaixa(CBAmostSaneadasObs,
                  comentarios && SaneamentoAutomaticoAtivo() != 0 && a->ContaAmostragensSaneadas() >= 1);
}

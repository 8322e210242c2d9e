#pragma once
// The road from a sample to a report as a user takes it in the main window, shared by the tests that need a real
// report: the sample file, the services that make report windows of the reports a file brings, and the model
// choice through the search options, the property window and the best-models window.
#include "base/ui/EdtGrid.h"
#include "base/core/GravadorMensagens.h"
#include "base/ui/ServicosJanelas.h"
#include "regression/core/ModalidadeDoOrvan.h"
#include "spreadsheet/core/DocumentosEmMemoria.h"
#include "spreadsheet/core/TArquivoOrvan.h"
#include "spreadsheet/core/TGridOrvanDados.h"
#include "regression/ui/QVConfiguraPesquisa.h"
#include "regression/ui/QVObjetoAvaliando.h"
#include "regression/ui/QVShowMelhoresModelos.h"
#include "statistics_app/ui/LaudoDaJanela.h"
#include "statistics_app/ui/PesquisaDoOrvan.h"
#include "statistics_app/ui/QvOrvan.h"

#include <QDir>
#include <QPushButton>
#include <QTimer>

// 12 rows: price explained by area and rooms, the property (130 m², 3 rooms) filled in.
// Resolved as text: this subsystem may have no data folder of its own for "/.." to pass through.
inline QString AmostraDaEstrada() {
    return QDir::cleanPath(
        QStringLiteral(ORVAN_DADOS_TESTE "/../../../tests/tools/probe_tests/data/amostra-laudo.Qv3"));
}

// The services of the road: the reports a file brings become report windows, as the program makes them.
class TGravadorDaEstrada : public TGravadorJanelas {
public:
    using TGravadorJanelas::TGravadorJanelas;
    TLaudoDoArquivo* CriaLaudo(const QString& Nome) override {
        auto* l = new TLaudoDaJanela();
        l->DefineNome(Nome);
        return l;
    }
};

struct TEscolhaNaEstrada {
    int Opcoes = 0, Avaliando = 0, Melhores = 0;
    // The position of the model taken in the best list; 0 when the window did not show.
    int Escolhida = 0;
};

// "Selecionar modelo e gerar laudo" (or "Pesquisar modelos" from its command, with PesquisaDeNovo), the property asked
// for every time and the dependent not: with no search yet, the options run it; the property is confirmed as it is; the
// best-models window, sorted by Coluna when it has it, gives its row Linha. A written report shown asks whether to
// rewrite it: the answer is the caller's (in g.Respostas).
inline TEscolhaNaEstrada EscolheOModeloDaLinha(TFOrvan& j, TGravadorJanelas& g, int Linha,
                                               const QString& Coluna = QStringLiteral("Precisão"),
                                               bool PesquisaDeNovo = false) {
    TEscolhaNaEstrada e;
    j.Acao(tComandoOrvan::ActSeprePedirDadosObjAval)->setChecked(true);
    j.Acao(tComandoOrvan::ActConfirmarVarDependente)->setChecked(false);
    if (!PesquisaDeNovo && (!j.Estado().Pesquisa() || j.Estado().Pesquisa()->NumeroDeModelos == 0))
        g.Roteiros << RoteiroDe<TFSelecionaPesquisa>([&e](TFSelecionaPesquisa& d) {
            ++e.Opcoes;
            d.Controles().btnExecutaPesquisa->click();
        });
    g.Roteiros << RoteiroDe<TFBemAvaliando>([&e](TFBemAvaliando& d) {
        ++e.Avaliando;
        d.Controles().SBConfirma->click();
    });
    // The best-models window runs its own loop, which the scripted dialogs do not reach.
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&e, &Coluna, &j, Linha] {
        TFMostraMelhoresModelos* m = j.PesquisaDoOrvan().JanelaDosMelhoresModelos();
        if (!m || !m->isVisible() || e.Melhores > 0) return;
        ++e.Melhores;
        int coluna = -1;
        for (int c = 0; c < m->Controles().SGMelhoresModelos->ColCount(); ++c)
            if (m->Controles().SGMelhoresModelos->Cells(c, 0) == Coluna) coluna = c;
        if (coluna >= 0) m->OrdenaColuna(coluna, 1);
        m->SelecionaLinha(Linha);
        e.Escolhida = m->PosicaoEscolhida();
        m->Controles().SBSelecionar->click();
    });
    vigia.start(20);
    if (PesquisaDeNovo)
        j.Acao(tComandoOrvan::ActionPesquisaModelos)->trigger();
    else
        j.Acao(tComandoOrvan::ActionSelecionaModelo)->trigger();
    vigia.stop();
    return e;
}

// The first row of the best-models window, as EscolheOModeloDaLinha.
inline TEscolhaNaEstrada EscolheOPrimeiroModelo(TFOrvan& j, TGravadorJanelas& g,
                                                const QString& Coluna = QStringLiteral("Precisão"),
                                                bool PesquisaDeNovo = false) {
    return EscolheOModeloDaLinha(j, g, 1, Coluna, PesquisaDeNovo);
}

// A project file as its reader leaves it, without a window: what a test reads back of a saved project.
struct TProjetoLido : TGravadorMensagens {
    TGridOrvanDados grade;
    TEditorEmMemoria resumo, rodape, cabecalho;
    QByteArray bloco = QByteArray(TamanhoDoBlocoDaPesquisa, '\0');
    QString notas;
    int ativo = 0;
    tAvaliando avaliando;
    tObjModalidadeEstatistica modalidade;
    bool le(const QString& Arquivo) {
        return LeArquivoDeDados(&grade, reinterpret_cast<uint8_t*>(bloco.data()), Arquivo, ativo, nullptr, &resumo,
                                &rodape, &cabecalho, notas, avaliando, &modalidade);
    }
};

// Reception of the records that the database processor hands over in the exchange file: looked for at every
// activation, offered to the user, loaded into a fresh sheet.
#include "base/core/ArquivoDeTroca.h"
#include "base/core/Troca.h"
#include "base/ui/PopMessageDialogs.h"
#include "base/ui/QvImagens.h"
#include "base/ui/RTFDialogs.h"
#include "regression/core/Qv_Pesquisa.h"
#include "spreadsheet/ui/QvGrid.h"
#include "statistics_app/core/GradeSistemaDaPlanilha.h"
#include "statistics_app/core/LeituraDaTroca.h"
#include "statistics_app/ui/ArquivoDoOrvan.h"
#include "statistics_app/ui/QvOrvan.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QTabBar>
#include <QVariant>

namespace {

const QString TituloDaRecepcao = QStringLiteral(" Recebendo dados do K.R.Q. Vivo ");

// Runs its work when the scope ends, however it ends.
template <class F> struct tAoSair {
    F f;
    ~tAoSair() { f(); }
};
template <class F> tAoSair(F) -> tAoSair<F>;

} // namespace

bool TFOrvan::RecebeDadosDoProcessador() {
    // A question or the reading's progress window lets another activation in: one reception at a time.
    if (RecebendoDados) return false;
    RecebendoDados = true;
    const QString arquivo = ArquivoDeTroca();
    if (arquivo.isEmpty() || !QFileInfo(arquivo).isFile()) {
        RecebendoDados = false;
        return false;
    }
    // Records that could not be taken because the current project could not be saved stay for the next
    // activation; every other way out removes the file, so the same records are never offered twice.
    bool manterArquivo = false;
    tAoSair fim{[&] {
        if (!manterArquivo) QFile::remove(arquivo);
        AtualizaBarraDeStatus();
        RecebendoDados = false;
    }};

    if (Alteracoes.Estado() != 0) {
        int n = 0;
        QString lista;
        ListaAlteracoes(n, lista);
        const int r = MensagemFormatadaComCampos(
            TituloDaRecepcao,
            QStringLiteral("{\\rtf1\\ansi O {\\b Orvan Vivo} está recebendo dados do {\\b K.R.Q. Vivo}.\\par\\par "
                           "O projeto atual tem alterações que ainda não foram salvas:\\par [xx_CAMPO_xx]\\par\\par "
                           "Deseja salvar o projeto atual antes de carregar os dados transferidos pelo "
                           "{\\b K.R.Q. Vivo}?\\par}"),
            650, tiPerguntaComSugestao,
            {QStringLiteral("Salvar planilha atual e carregar dados"),
             QStringLiteral("Não salvar planilha atual e carregar dados"), QStringLiteral("Não carregar dados")},
            0, {rjSim, rjNao, rjCancelado}, &FImagens()->bmps(), {8, 189, 195}, true, {lista.trimmed()});
        if (r == rjSim) {
            const auto semAvisos = arquivo_->SemPopups();
            ActionGravarExecute();
        } else if (r == rjNao) {
            DefineEstadoDeAlteracao(0);
        } else if (r == rjCancelado) {
            return false;
        }
    } else {
        const int r = MensagemFormatada(
            TituloDaRecepcao,
            QStringLiteral("{\\rtf1\\ansi O {\\b Orvan Vivo} está recebendo dados do {\\b K.R.Q. Vivo}.\\par\\par "
                           "Deseja carregar na planilha do {\\b Orvan Vivo} os dados transferidos pelo "
                           "{\\b K.R.Q. Vivo}?\\par}"),
            650, tiPerguntaComSugestao,
            {QStringLiteral("Sim, carregar dados na planilha"), QStringLiteral("Não carregar dados")}, 0,
            {rjSim, rjCancelado}, &FImagens()->bmps(), {189, 195}, true);
        if (r != rjSim) return false;
    }
    // The project could not be saved (or the question was closed): nothing is loaded over it.
    if (Alteracoes.Estado() != 0) {
        manterArquivo = true;
        return false;
    }

    TGridOrvanDados& dados = GridAmostra->Dados();
    {
        // The fresh sheet must not ask the grid's own clear question.
        auto aoLimpar = std::move(GridAmostra->AoLimparGrid());
        GridAmostra->AoLimparGrid() = nullptr;
        tAoSair religa{[&] { GridAmostra->AoLimparGrid() = std::move(aoLimpar); }};
        arquivo_->Novo();
        MostraPlanilha(true);
    }
    // The received sheet starts with nothing to undo, however its reading ended.
    tAoSair desfazer{[&] {
        dados.LimpaDesfazerRefazer();
        dados.ReativaDesfazer();
        GridAmostra->viewport()->update();
    }};

    try {
        TListaDeLaudos laudos;
        QByteArray bloco;
        int laudoAtivo = 0;
        const bool lido = LeArquivoDeTroca(arquivo, dados, laudoAtivo, laudos, bloco, Contexto().Avaliando);
        for (const TEntradaDeLaudo& e : laudos) {
            if (auto* janela = dynamic_cast<QObject*>(e.laudo)) abas_.Inclui(janela, e.nome);
        }
        if (!lido) {
            arquivo_->Novo();
        } else {
            // Records without a search of their own are searched as a new sheet is: by the default configuration.
            if (Estado().Pesquisa() && bloco.isEmpty())
                Estado().Pesquisa()->ValoresPadrao(arquivo);
            else if (Estado().Pesquisa())
                Estado().Pesquisa()->LeBloco(bloco);
            abas_.AtivaAba(laudoAtivo);
            abas_.Desenha();
            ConfirmaModalidade(Contexto().Modalidade.ModalidadeEstatistica.Modalidade);
            if (Acao(tComandoOrvan::ActAutoColWidth)->isChecked())
                AjustaLarguraDasColunas();
            else
                GridAmostra->viewport()->update();
            // The received records are the sample of a project not saved yet.
            DefineEstadoDeAlteracao(alDadosDaPlanilha);
        }
    } catch (...) {
        MensagemDlg(QStringLiteral("\r\n     Não foi possível obter os dados transferidos pelo K.R.Q.    \r\n"),
                    mtError, mbOK, 0);
        arquivo_->Novo();
    }
    Estado().NomeDoArquivoAtual = QStringLiteral("Planilha\u00A0.Qv3");
    AtualizaTitulo();
    return true;
}

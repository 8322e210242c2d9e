#include "statistics_app/core/EscolhaDoModelo.h"

#include "base/core/Servicos.h"
#include "regression/core/Qv_DetalhesModelos.h"
#include "statistics_app/core/RespostasDoOrvan.h"

namespace {

// The message window's question icon.
constexpr int IconeDePergunta = 2;

// The rich message window with the question icon, as the main window asks its own questions.
int Pergunta(const QString& Titulo, const QString& Texto, int Largura, const QStringList& Legendas) {
    tPedidoMensagem p = PedidoMensagemFormatada(Titulo, Texto, Largura, IconeDePergunta, Legendas, 0,
                                                {rjSim, rjNao, rjCancelado}, false);
    p.Rotina = QStringLiteral("MensagemFormatada");
    return Servicos().Mensagem(p);
}

int PerguntaDadosFaltantes() {
    return Pergunta(
        QStringLiteral("Características do objeto sob avaliação não informadas."),
        QStringLiteral("{\\rtf1\\ansi Algumas vari\\u225?veis do objeto sob avalia\\u231?\\u227?o n\\u227?o "
                       "t\\u234?m valor.\\par\\par Vari\\u225?veis vazias s\\u227?o consideradas como 0 nos "
                       "c\\u225?lculos, o que pode invalidar modelos com transforma\\u231?\\u245?es inversas "
                       "ou logar\\u237?tmicas.\\par\\par Deseja informar os dados faltantes?\\par}"),
        720,
        {QStringLiteral("Sim, vou preencher os dados faltantes"), QStringLiteral("Não preencher. Processar como está"),
         QStringLiteral("Cancelar")});
}

int PerguntaSemItens() {
    return Pergunta(QStringLiteral(" Não há itens para a geração do laudo "),
                    QStringLiteral("{\\rtf1\\ansi N\\u227?o h\\u225? itens selecionados para o laudo.\\par\\par Deseja "
                                   "selecion\\u225?-los agora?\\par}"),
                    600,
                    {QStringLiteral(" Sim, quero selecionar "), QStringLiteral(" Não, vou selecionar depois "),
                     QStringLiteral("  Cancelar ")});
}

} // namespace

bool TEscolhaDoModelo::EscolheModelo() {
    if (!janela_.TemPesquisa()) return false;
    bool semPesquisa = janela_.NumeroDeModelos() == 0;
    bool pedirAvaliando = janela_.PedeDadosDoAvaliando();
    int resposta = mmCancelar;
    for (;;) {
        if (semPesquisa) {
            tRespostaDasOpcoes r = tRespostaDasOpcoes::Cancelou;
            if (janela_.VariavelDependenteConfirmada()) r = janela_.ConfiguraPesquisa();
            if (r == tRespostaDasOpcoes::Executar) return true;
            if (janela_.NumeroDeModelos() == 0) return false;
            semPesquisa = false;
        }
        if (pedirAvaliando) {
            if (!janela_.EditaAvaliando()) return false;
            pedirAvaliando = false;
        }
        if (janela_.ModoInferencial() && janela_.FaltamDadosDoAvaliando()) {
            const int r = PerguntaDadosFaltantes();
            if (r == rjSim) {
                pedirAvaliando = true;
                continue;
            }
            if (r != rjNao) return false;
        }
        resposta = janela_.MostraResultados();
        if (resposta == mmSelecionar || resposta == mmCancelar) break;
        if (resposta == mmAlterarAvaliando) pedirAvaliando = true;
        if (resposta == mmNovaPesquisa) semPesquisa = true;
    }
    if (resposta != mmSelecionar) return false;
    janela_.AjustaConfiguracaoDoRelatorio();
    while (!janela_.HaItensNoLaudo()) {
        if (PerguntaSemItens() != rjSim) return false;
        if (!janela_.SelecionaItens()) return false;
    }
    janela_.ElaboraLaudo();
    return false;
}

void TEscolhaDoModelo::ConfiguraPesquisa() {
    janela_.DefineReconfigurarPesquisa(true);
    while (janela_.ReconfigurarPesquisa()) {
        const tRespostaDasOpcoes r = janela_.ConfiguraPesquisa();
        janela_.DefineReconfigurarPesquisa(false);
        if (r != tRespostaDasOpcoes::Cancelou) janela_.DescartaModelos();
        if (r != tRespostaDasOpcoes::Executar) continue;
        if (!janela_.VariavelDependenteConfirmada()) continue;
        if (janela_.PesquisaModelos() && EscolheModelo())
            while (janela_.PesquisaModelos() && janela_.NumeroDeModelos() > 0 && EscolheModelo()) {
            }
    }
}

void TEscolhaDoModelo::SelecionaModelo() {
    while (EscolheModelo())
        if (!janela_.PesquisaModelos()) break;
}

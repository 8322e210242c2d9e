/*
 * Tells the user about a newer version, asks before updating, renews an old updater and hands the
 * work over to that separate program. ExecutaComandoAtualizar is the full sequence: address check,
 * question, closing of the sheet, renewal, then ExecutaAtualizacao, which starts the updater and
 * closes the main window. VerificaNovaVersao only shows the notice and returns the chosen button,
 * leaving the action to its caller. Versions are held scrambled and are decoded here before
 * ComparaVersoes, which takes the installed one first. Messages are RTF with field markers, filled
 * from a list of values in the same order.
 */
#include "updates/ui/Qv_Update.h"

#include "base/core/Embaralhador.h"
#include "base/core/QvBase.h"
#include "base/ui/QvImagens.h"
#include "base/ui/RTFDialogs.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/processos/Processos.h"
#include "platform/processos/Sistema.h"
#include "platform/richtext/Rtf.h"
#include "updates/core/ConfiguracaoDeAtualizacao.h"
#include "updates/core/QVI_UpdateFileControl.h"
#include "updates/core/VersoesDeAtualizacao.h"
#include "base/core/Servicos.h"
#include "updates/ui/Qv_UpdateComponentesOrvan.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <memory>

using namespace versoes_atualizacao;

namespace {

// Plain text has to pass through here before it joins a message: RTF would read a brace or a
// backslash in it as markup.
QString TextoRtf(const QString& Texto) { return QString::fromLatin1(EscapaTextoRtf(Texto)); }

// Opens a group that each message must close with its own final brace. Colour 1 of the table is
// the blue used by the fields, and colour 2 is a red.
const QString CabecalhoRtf = QStringLiteral(
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green63\\blue230;\\red200\\green0\\blue0;}");
// The first marker in a text takes the first value of the list, the second the next, and so on.
// Moving a marker or a sentence means moving its value too.
const QString Campo = QStringLiteral("{\\b\\cf1 [xx_CAMPO_xx]}");

// The space after \par ends the control word; without it, following letters would be read as part
// of its name.
QString par(const QString& rtf) { return rtf + QStringLiteral("\\par "); }
QString contato() {
    return par(TextoRtf(QStringLiteral("Em caso de dúvida, fale com a Zuno Rovurivazur: ")) + QStringLiteral("{\\ul ") +
               TextoRtf(EmailDeSuporte) + QLatin1Char('}'));
}

QPixmap figuraDoModulo(int tipo) {
    // The image collection may not exist; the message then gets an empty picture.
    TFImagens* f = FImagens();
    if (!f) return {};
    switch (tipo) {
    case 0: return f->ImgOrvanVizi64x64();
    case 1: return f->ImgKRQVizi64x64();
    case 2: return f->ImgQLMVizi64x64();
    default: return {};
    }
}

// Names the kind of step by the first number that grew. From 1.1.12, version 2.0.0 is a "versão",
// 1.2.0 an "atualização" and 1.1.13 a "revisão". The empty text for other codes is what tells
// VerificaNovaVersao that there is nothing to announce.
QString palavraDaComparacao(uint8_t codigo) {
    switch (codigo) {
    case cvMaiorB: return QStringLiteral("versão");
    case cvMenorB: return QStringLiteral("atualização");
    case cvCompilacaoB: return QStringLiteral("revisão");
    default: return {};
    }
}

void erro(const QString& texto) { MensagemDlg(texto, mtError, mbOK, 0); }

QString mensagemDeSuporte(const QString& inicio) {
    return inicio + QStringLiteral("  \r\n  Se este erro persistir, solicite ajuda ao suporte em ") + EmailDeSuporte +
           QStringLiteral("  \r\n");
}

// The panel shown on the main window while the hand-over runs; gone with this object.
class PainelDeAtualizacao {
public:
    explicit PainelDeAtualizacao(QWidget* janela) {
        // Without a window no label is made, and Mostra then only lets pending events run.
        if (!janela) return;
        rotulo_ = std::make_unique<QLabel>(janela);
        rotulo_->setFrameShape(QFrame::Panel);
        rotulo_->setFrameShadow(QFrame::Raised);
        rotulo_->setAlignment(Qt::AlignCenter);
        rotulo_->setAutoFillBackground(true);
        rotulo_->resize(420, 60);
        // Centred across, one label height above the middle: in a window of 800 by 600 it goes to
        // x = (800 - 420) / 2 = 190 and y = 300 - 60 = 240.
        rotulo_->move((janela->width() - rotulo_->width()) / 2, janela->height() / 2 - rotulo_->height());
    }
    void Mostra(const QString& texto) {
        if (rotulo_) {
            rotulo_->setText(texto);
            rotulo_->show();
            rotulo_->raise();
        }
        // The caller goes on working without returning to the event loop, so the new text is
        // painted only if events are handled here.
        QCoreApplication::processEvents();
    }

private:
    // The label also has the window as its Qt parent. Deleting it here first takes it off the
    // parent's list, so the window has to outlive this object or the label would be deleted twice.
    std::unique_ptr<QLabel> rotulo_;
};

} // namespace

int VerificaNovaVersao(uint8_t Programa, const tVersoesDisponiveis& Disponiveis, bool NotificacaoAtiva) {
    const int tipo = Programa;
    // Keeps the index within the three modules before the version and note lists are read.
    if (tipo > 2) return -312;
    const QString atual = DecodificaTexto(VersaoDoModulo(tipo));
    const QString disponivel = DecodificaTexto(Disponiveis.Versoes[tipo]);
    const QString palavra = palavraDaComparacao(ComparaVersoes(atual, disponivel));
    if (palavra.isEmpty()) return nvSemNovaVersao;
    QString nota = Disponiveis.Notas[tipo].trimmed();
    // A note that says only NULL, in upper or lower case, means that there is none.
    if (nota.toUpper() == QLatin1String("NULL")) nota.clear();
    // With notices turned off, a new version is still announced when it brings a note.
    if (!NotificacaoAtiva && nota.isEmpty()) return nvSemAviso;

    const QString abreviatura = AbreviaturaDoModulo(tipo);
    if (!nota.isEmpty()) {
        const QString texto =
            CabecalhoRtf +
            par(TextoRtf(QStringLiteral("A versão ")) + Campo + TextoRtf(QStringLiteral(" está disponível para o ")) +
                Campo + TextoRtf(QStringLiteral(" Vivo."))) +
            par(TextoRtf(QStringLiteral("Trata-se de uma ")) + Campo +
                TextoRtf(QStringLiteral(" com modificações importantes. Recomendamos fazer a atualização agora."))) +
            par(QString()) + par(QStringLiteral("{\\b ") + Campo + QLatin1Char('}')) + par(QString()) + contato() +
            QLatin1Char('}');
        // The values follow the fields of the text above: version, module, kind of step, note. The
        // note travels as a value and not as part of the RTF. The return value is that of the
        // button pressed.
        return MensagemFormatadaComCampos(QStringLiteral(" Uma ") + palavra + QStringLiteral(" do ") + abreviatura +
                                              QStringLiteral(" Vivo com MODIFICAÇÕES IMPORTANTES está disponível para "
                                                             "atualização"),
                                          texto, 880, tiInfo,
                                          {QStringLiteral(" Baixar atualização "),
                                           QStringLiteral(" Ignorar por enquanto "), QStringLiteral(" Cancelar ")},
                                          0, {nvBaixar, nvIgnorar, nvCancelar}, nullptr, {}, true,
                                          {disponivel, abreviatura, palavra, nota});
    }
    const QString texto =
        CabecalhoRtf +
        par(TextoRtf(QStringLiteral("Uma nova ")) + Campo + TextoRtf(QStringLiteral(" do ")) + Campo +
            TextoRtf(QStringLiteral(" Vivo está disponível."))) +
        par(TextoRtf(QStringLiteral("A versão instalada é a ")) + Campo + TextoRtf(QStringLiteral(" e a versão ")) +
            Campo + TextoRtf(QStringLiteral(" pode ser baixada gratuitamente."))) +
        par(TextoRtf(QStringLiteral("Recomendamos baixá-la. Ela contém correções e/ou melhorias e/ou novas "
                                    "capacidades."))) +
        par(QString()) + contato() + QLatin1Char('}');
    // This form adds the button that asks not to be told again; its value goes back to the caller
    // like the others, and nothing is stored here.
    return MensagemFormatadaComCamposEImagem(
        QStringLiteral(" Nova ") + palavra + QStringLiteral(" do ") + abreviatura + QStringLiteral(" está disponível "),
        texto, 760, figuraDoModulo(tipo),
        {QStringLiteral(" Baixar atualização "), QStringLiteral(" Ignorar por enquanto "),
         QStringLiteral(" Não mostrar esta mensagem novamente "), QStringLiteral(" Cancelar ")},
        0, {nvBaixar, nvIgnorar, nvNaoMostrar, nvCancelar}, nullptr, {}, true,
        {palavra, abreviatura, atual, disponivel});
}

// Returns 3 when the update could not be started, which makes ExecutaComandoAtualizar add its
// general warning. It returns 0 after a hand-over, when the program is up to date, and when the
// updater is missing, a case that has already had its own full message.
uint8_t ExecutaAtualizacao(uint8_t Programa, const tVersoesDisponiveis& Disponiveis, QWidget* JanelaPrincipal) {
    PainelDeAtualizacao painel(JanelaPrincipal);
    painel.Mostra(QStringLiteral("Iniciando processo de atualização..."));
    Servicos().Pausa(1500);

    const int tipo = Programa;
    const QString disponivel = DecodificaTexto(tipo <= 2 ? Disponiveis.Versoes[tipo] : QString());
    const uint8_t comparacao = ComparaVersoes(DecodificaTexto(VersaoDoModulo(tipo)), disponivel);
    const QString abreviatura = AbreviaturaDoModulo(tipo);

    // This code and those above it mean that a version could not be read. The test comes before
    // the one for a newer version, so that an unreadable version is reported as a problem and not
    // judged by its age.
    if (comparacao >= cvAIlegivel) {
        erro(mensagemDeSuporte(QStringLiteral("\r\n  Ocorreu um problema na identificação da versão a ser obtida nos "
                                              "servidores da Zuno Informática.")));
        return 3;
    }
    // Only a newer version is installed: the same one, or an older one, is no update.
    if (!VersaoMaisNova(comparacao)) {
        const QString texto = CabecalhoRtf +
                              par(QStringLiteral("{\\b ") + TextoRtf(QStringLiteral("Seu ")) + Campo +
                                  TextoRtf(QStringLiteral(" Vivo está atualizado!")) + QLatin1Char('}')) +
                              par(TextoRtf(QStringLiteral("A Zuno Rovurivazur agradece a sua preferência."))) +
                              QLatin1Char('}');
        MensagemFormatadaComCampos(QStringLiteral(" Versão está atualizada "), texto, 650, tiInfo,
                                   {QStringLiteral(" Voltar ao ") + abreviatura + QStringLiteral(" Vivo ")}, 0, {mrOk},
                                   nullptr, {}, true, {abreviatura});
        return 0;
    }
    int maior, menor, compilacao, quarto;
    bool marcado;
    // The code is built only if the text was read, so the numbers are not used before they are
    // set. 1.2.0 gives 001002000; the fourth number does not enter the code. A number too large
    // for its three digits leaves the code empty, which is handled below.
    const QString codigo = LeTextoDeVersao(disponivel, maior, menor, compilacao, quarto, marcado)
                               ? CodigoDeVersao(maior, menor, compilacao)
                               : QString();
    if (codigo.isEmpty()) {
        erro(mensagemDeSuporte(QStringLiteral("\r\n  Não foi possível identificar a versão atualizada a ser obtida nos "
                                              "servidores da Zuno Informática.")));
        return 3;
    }

    painel.Mostra(QStringLiteral("Ativando processo de atualização... "));
    Servicos().Pausa(2000);
    const QString pasta = PastaDoPrograma();
    // Looked for before the start, so that the message can name the missing program.
    if (!QFileInfo(pasta + NomeDoAtualizador).isFile()) {
        painel.Mostra(QStringLiteral("Programa AtualizarOrvanVizi.exe não encontrado. Abortando atualização... "));
        erro(QStringLiteral("\r\n  Não foi encontrado o aplicativo \r\nAtualizarOrvanVizi.exe\r\n  Este aplicativo é "
                            "essencial para que seja possível a atualização automática do sistema.  \r\n  Execute uma "
                            "nova instalação do Orvan Vivo antes de tentar atualizar a versão novamente ou   solicite "
                            "ajuda ao suporte em ") +
             EmailDeSuporte + QStringLiteral("  \r\n"));
        Servicos().Pausa(2000);
        return 0;
    }
    const QString ficha = FichaDoChamadorCodificada();
    tInformacaoProcesso info;
    // An empty token ends the attempt before a process is created. The order of the three
    // arguments is what the updater expects: program to start again, token, version code.
    if (ficha.isEmpty() ||
        !ExecutaProcessoDesacoplado(NomeDoAtualizador, pasta, {QCoreApplication::applicationFilePath(), ficha, codigo},
                                    info)) {
        erro(mensagemDeSuporte(QStringLiteral("\r\n  Não foi possível ativar o processo de atualização automática.")));
        return 3;
    }
    // Reached only once the updater has started, so the failures above leave the window open and
    // the user can go on working.
    if (JanelaPrincipal) JanelaPrincipal->close();
    return 0;
}

// True means that there is no address and the user has been told, so the caller must stop.
bool AvisaSemEnderecoDeAtualizacao() {
    if (EnderecoDeAtualizacaoConfigurado(LeConfiguracaoDeAtualizacao())) return false;
    erro(MensagemSemEnderecoDeAtualizacao);
    return true;
}

// The callbacks in J may be left empty, so each one is checked before it is called. A missing
// PlanilhaVisivel counts as no open sheet, which leads to the plain question.
void ExecutaComandoAtualizar(const tVersoesDisponiveis& Disponiveis, const tJanelaEmAtualizacao& J) {
    if (AvisaSemEnderecoDeAtualizacao()) return;
    int resposta = mrCancel;
    // Asks again for as long as the user says yes and the sheet stays open, as happens when saving
    // is cancelled during the close. The state is read anew on each turn, so the question matches
    // the sheet as it now is.
    for (;;) {
        const bool visivel = J.PlanilhaVisivel && J.PlanilhaVisivel();
        if (visivel && J.PlanilhaAlterada && J.PlanilhaAlterada()) {
            const QString texto =
                CabecalhoRtf +
                par(QStringLiteral("{\\b ") +
                    TextoRtf(QStringLiteral("Atualização de versão do módulo de estatística.")) + QLatin1Char('}')) +
                par(TextoRtf(
                    QStringLiteral("Para atualizar o ORVAN Vivo, é necessário fechar o projeto em andamento."))) +
                par(TextoRtf(QStringLiteral("Depois de fechar a planilha, o processo de atualização será processado "
                                            "automaticamente."))) +
                par(TextoRtf(QStringLiteral("Podemos fechar o projeto ")) + Campo +
                    TextoRtf(QStringLiteral(" e processar a atualização?"))) +
                QLatin1Char('}');
            // Drops the folder and the last extension: /dados/Terrenos centro.Qv3 is shown as
            // Terrenos centro.
            const QString arquivo =
                J.ArquivoDaPlanilha ? QFileInfo(J.ArquivoDaPlanilha()).completeBaseName() : QString();
            resposta = MensagemFormatadaComCampos(
                QStringLiteral("Atualizar versão do Orvan Vivo"), texto, 0, tiPergunta,
                {QStringLiteral("Sim, pode fechar o projeto e atualizar o Orvan Vivo"),
                 QStringLiteral("Não feche o projeto. Volte ao Orvan Vivo"), QStringLiteral("Cancelar")},
                0, {mrYes, mrNo, mrCancel}, nullptr, {}, true, {arquivo});
        } else {
            const QString texto =
                CabecalhoRtf +
                par(QStringLiteral("{\\b ") +
                    TextoRtf(QStringLiteral("Atualização de versão do módulo de estatística.")) + QLatin1Char('}')) +
                par(TextoRtf(QStringLiteral("Confirma a atualização do ORVAN Vivo?"))) + QLatin1Char('}');
            resposta = MensagemFormatadaComCamposEImagem(
                QStringLiteral("Atualizar versão do Orvan Vivo"), texto, 650, figuraDoModulo(ModuloDoOrvan),
                {QStringLiteral("Sim, atualizar"), QStringLiteral("Não atualizar. Volte ao Orvan Vivo"),
                 QStringLiteral("Cancelar")},
                0, {mrYes, mrNo, mrCancel}, nullptr, {}, true, {});
        }
        // Comes before the tests that leave the loop, since the one on visibility has to see the
        // result of this close.
        if ((resposta == mrYes || resposta == mrOk) && J.FechaPlanilha) J.FechaPlanilha();
        if (resposta == mrOk || resposta == mrCancel || resposta == mrNo) break;
        if (!(J.PlanilhaVisivel && J.PlanilhaVisivel())) break;
    }
    if (resposta != mrYes && resposta != mrOk) return;

    const QString falha =
        QStringLiteral("   Não foi possível fazer a atualização do Orvan Vivo. \r\n   Se este problema "
                       "persistir, consulte o suporte da Zuno Rovurivazur pelo e-mail ") +
        EmailDeSuporte;
    // There is no return between this call and the one that takes the mark off, so a failed update
    // clears it too.
    if (J.MarcaAtualizando) J.MarcaAtualizando(true);
    uint16_t v[4];
    const QString versaoDoAtualizador = VersaoDoArquivo(PastaDoPrograma() + NomeDoAtualizador, v[0], v[1], v[2], v[3])
                                            ? QStringLiteral("%1.%2.%3").arg(v[0]).arg(v[1]).arg(v[2])
                                            : QString();
    // The installed updater is the first argument, so the codes ending in B mean that 1.1.5 is the
    // newer: 1.1.4 gives cvCompilacaoB and 1.0.9 gives cvMenorB.
    const uint8_t c = ComparaVersoes(versaoDoAtualizador, QStringLiteral("1.1.5"));
    bool seguir = true;
    if (c == cvMenorB || c == cvCompilacaoB || c == cvAIlegivel) {
        // An old updater cannot be trusted with the new package: when it cannot be renewed, the update stops
        // here and says so.
        seguir = InstalaPacoteDeProgramas(PrefixoProgramas + QStringLiteral("001001005.OPA"));
    }
    // The order matters: after a failed renewal the right side is not evaluated, so the old
    // updater is not started. When the hand-over itself returns 3, this warning follows the
    // specific error already shown.
    if (!seguir || ExecutaAtualizacao(ModuloDoOrvan, Disponiveis, J.Janela) == 3)
        MensagemDlg(falha, mtWarning, mbOK, 0);
    if (J.MarcaAtualizando) J.MarcaAtualizando(false);
}

// The statistical mode of the main window: the two conversion commands, the closing step of every mode change,
// what each mode shows, the checks after a file is opened, the circular-reference notice, the variable and
// dependent commands, the evaluation options and the property under appraisal.
#include "base/core/QvBase.h"
#include "base/core/Troca.h"
#include "base/ui/PopMessageDialogs.h"
#include "base/ui/QvImagens.h"
#include "base/ui/RTFDialogs.h"
#include "regression/core/BlocoDaPesquisa.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_MarcasCriterios.h"
#include "regression/core/Qv_Pesquisa.h"
#include "regression/core/Qv_Significancias.h"
#include "regression/ui/QVObjetoAvaliando.h"
#include "report/ui/Qv_Laudo.h"
#include "spreadsheet/ui/AvisosDeBloqueio.h"
#include "spreadsheet/ui/QvAguarde.h"
#include "spreadsheet/ui/QvGrid.h"
#include "statistics_app/core/GradeSistemaDaPlanilha.h"
#include "statistics_app/core/ModoEstatistico.h"
#include "statistics_app/ui/ArquivoDoOrvan.h"
#include "statistics_app/ui/PesquisaDoOrvan.h"
#include "statistics_app/ui/QvOrvan.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTabBar>

namespace {

// Moves the main window between inferential and descriptive statistics and keeps commands,
// criteria and sheet columns in step with the mode. The mode itself sits in the context's
// ModalidadeEstatistica: ConverteModalidade and ConfirmaModalidade set it, and AoMudarModalidade
// applies it through aplicaModo and closes with ModoEstatistica. The remaining commands work on
// the variables of the sheet: they settle which one is appraised, report circular references,
// switch evaluation options and edit the object under appraisal. Changes that affect the project
// are announced through RegistraAlteracao, while options go to the ini file.
const QString SecaoOrvan = QStringLiteral("OrvanVIZI");

uint8_t modoAtual(const TContextoDoOrvan& Contexto) { return Contexto.Modalidade.ModalidadeEstatistica.Modalidade; }

void gravaOpcao(const QString& Chave, bool Valor) {
    // An empty key means there is nothing to store for the option, and without an ini file the
    // choice lasts only in memory.
    if (!IniPrincipal || Chave.isEmpty()) return;
    IniPrincipal->WriteBool(SecaoOrvan, Chave, Valor);
    IniPrincipal->UpdateFile();
}

void defineTexto(QAction* a, const QString& Legenda, const QString& Dica = {}) {
    a->setText(Legenda);
    // The test is for a null string, not an empty one: leaving out Dica keeps the tips the action
    // already has, while an empty literal would wipe them.
    if (!Dica.isNull()) {
        a->setStatusTip(Dica);
        a->setToolTip(Dica);
    }
}

// The flat "understood" notice of the property commands.
void avisoCompreendido(const QString& Titulo, const QString& Texto, const QStringList& Campos) {
    MensagemFormatadaComCampos(Titulo, Texto, 750, tiInfo, {QStringLiteral("Ok, compreendido")}, 0, {rjFeito},
                               &FImagens()->bmps(), {504}, true, Campos);
}

} // namespace

// ---------------------------------------------------------------- conversions

void TFOrvan::ConverteModalidade(uint8_t Nova) {
    // A locked sheet is refused before any question is put, since the conversion changes columns
    // and removes the reports.
    if (!GridAmostra->Editavel()) {
        MostraAlteracaoBloqueada(QStringLiteral("no"), QStringLiteral("método de avaliação"));
        return;
    }
    // Asking for the mode already in force ends here without a question. Any value other than
    // ModalidadeDescritiva is compared as inferential.
    if (Nova == ModalidadeDescritiva ? Contexto().Modalidade.ModalidadeEstatistica.Modalidade == ModalidadeDescritiva
                                     : Contexto().Modalidade.ModalidadeEstatistica.Modalidade == ModalidadeInferencial)
        return;

    const bool descritiva = Nova == ModalidadeDescritiva;
    TGridOrvanDados& dados = GridAmostra->Dados();
    // Only a sheet with something in it is worth a question and an offer to save; an empty one is
    // converted straight away.
    if (dados.UltimaColunaUsada() > 0 || dados.UltimaLinhaUsada() > 0) {
        const QString campo = descritiva ? QStringLiteral("estatística de fatores (estatística descritiva)")
                                         : QStringLiteral("estatística inferencial");
        QString texto = QStringLiteral("{\\rtf1\\ansi A planilha será convertida para o modo de {\\b "
                                       "[xx_CAMPO_xx]}.\\par\\par ");
        // Tab 0 always stays, so a count above one means there are reports, which the conversion
        // removes. The warning is left out when there are none.
        if (TabSetOrvan->count() > 1)
            texto += QStringLiteral("{\\cf1\\b Todos os laudos deste projeto ser\\u227?o exclu\\u237?dos} na "
                                    "convers\\u227?o e n\\u227?o poder\\u227?o ser recuperados.\\par\\par ");
        texto += QStringLiteral("Deseja converter agora?\\par}");
        // The colour table is inserted after the header because \cf1 in the warning refers to it.
        // Its entry 0 is the empty default before the first semicolon, so entry 1 is the red.
        texto.replace(QStringLiteral("{\\rtf1\\ansi "), QStringLiteral("{\\rtf1\\ansi{\\colortbl;\\red200\\green0"
                                                                       "\\blue0;}"));
        const int r = MensagemFormatadaComCamposEImagem(
            descritiva ? QStringLiteral("Converter planilha para modo estatística de fatores")
                       : QStringLiteral("Converter planilha para modo estatística inferencial"),
            texto, 650, descritiva ? FImagens()->ImgConvPaFatores() : FImagens()->ImgConvPInferencia(),
            {descritiva ? QStringLiteral("Sim, converter para estatística de fatores")
                        : QStringLiteral("Sim, converter para estatística inferencial"),
             QStringLiteral("Não converter. Deixar como está"), QStringLiteral("  Cancelar ")},
            0, {rjSim, rjNao, rjCancelado}, &FImagens()->bmps(), {descritiva ? 187 : 188, 138, 195}, true, {campo});
        // Everything but an explicit yes leaves the project as it is, whether the answer was no,
        // cancel or the window being closed.
        if (r != rjSim) return;
        const int g = arquivo_->PerguntaSeGravaAntes(descritiva ? QStringLiteral("mudar para estatística de fatores")
                                                                : QStringLiteral("mudar para estatística inferencial"));
        if (g == rjCancelado) return;
        if (g == rjGravarAntes) {
            {
                // The inner block ends the life of semAvisos right after the save, so pop-ups are
                // held back for the save alone.
                const auto semAvisos = arquivo_->SemPopups();
                GravaProjetoAtual();
            }
            // A save that left something unsaved stops the conversion: the reports would go with nothing kept.
            if (Alteracoes.Estado() != 0) return;
        }
    }

    // Undo is suspended before the first change, so that the steps of the conversion are not
    // recorded one by one.
    GridAmostra->SuspendeDesfazer();
    NBAreaDeTrabalho->setCurrentIndex(0);
    while (abas_.NumeroDeAbas() > 1) abas_.Exclui(1);
    // Raised only around DefineModalidade and lowered on both ways out, normal or by exception, so
    // that it cannot stay on after the change of mode.
    AvisoDeModoPendente = true;
    try {
        Contexto().Modalidade.ModalidadeEstatistica.DefineModalidade(Nova);
    } catch (...) {
        AvisoDeModoPendente = false;
        // Repeats the closing steps of the normal path before rethrowing; otherwise a failed
        // conversion would leave the sheet with undo suspended.
        GridAmostra->LimpaDesfazerRefazer();
        GridAmostra->Dados().DefineDesfazerSuspenso(false);
        throw;
    }
    AvisoDeModoPendente = false;
    // Undo steps recorded before the conversion refer to a sheet of the other mode; from here on the sheet
    // records again, whatever state it was in before.
    GridAmostra->LimpaDesfazerRefazer();
    GridAmostra->Dados().DefineDesfazerSuspenso(false);
}

// Returns nothing: ConverteModalidade learns whether everything was saved by looking at
// Alteracoes.Estado() afterwards.
void TFOrvan::GravaProjetoAtual() { arquivo_->Disco().Grava(); }

void TFOrvan::ModoEstatistica() {
    // Models found under the former mode no longer count, and the search and the reports are
    // marked as changed along with them.
    if (Estado().Pesquisa()) Estado().Pesquisa()->NumeroDeModelos = 0;
    RegistraAlteracao(alPesquisa | alLaudos);
    if (IniPrincipal) {
        IniPrincipal->WriteInteger(SecaoOrvan, QStringLiteral("Modo"), ModoParaIni(modoAtual(Contexto())));
        IniPrincipal->UpdateFile();
    }
    AjustaComandosDeSaneamento();
    AjustaConfiguracaoDoRelatorio();
    // The title and the focus are touched only while the window is visible on its first page;
    // elsewhere the focus would be pulled away from what the user is doing.
    if (isVisible() && NBAreaDeTrabalho->currentIndex() == 0) {
        AtualizaTitulo();
        if (PlanilhaVisivel()) GridAmostra->setFocus();
    }
}

// ---------------------------------------------------------------- applying a mode

void TFOrvan::AoMudarModalidade(uint8_t Modo) {
    tObjModalidadeEstatistica* m = &Contexto().Modalidade.ModalidadeEstatistica;
    // ModalidadeAnterior is the mode last applied to the window, so equality means there is
    // nothing to do. It moves on only when aplicaModo returns true: while the window is hidden it
    // returns false, the two stay different, and a later call can still apply the mode.
    if (m->ModalidadeAnterior == m->Modalidade) return;
    if (Modo == ModalidadeDescritiva) {
        Estado().LetraDaModalidade = QStringLiteral("D");
        if (AplicaModoDescritivo()) m->ModalidadeAnterior = ModalidadeDescritiva;
    } else if (Modo == ModalidadeInferencial) {
        Estado().LetraDaModalidade = QStringLiteral("I");
        if (AplicaModoInferencial()) m->ModalidadeAnterior = ModalidadeInferencial;
    } else {
        // An unknown mode leaves before ModoEstatistica, so neither the ini file nor the change
        // marks are touched.
        return;
    }
    // Runs even when the mode could not be shown yet, so the saved mode and the change marks do
    // not wait for the window to become visible.
    ModoEstatistica();
}

namespace {

// Filled by position in textosDoModo. Nearly all fields are strings, so a new one must go into the
// same place here and in both lists; a swapped pair would still compile and show the wrong text.
struct tTextosDoModo {
    QString Campo, Painel, Pesquisar, DicaPesquisar, VarDependente, Libera, DicaLibera, Definir, DicaDefinir, Confirmar,
        DicaConfirmar, Criterios;
    QColor Cor;
};

tTextosDoModo textosDoModo(bool descritiva) {
    if (descritiva)
        return {QStringLiteral("estatística de fatores"),
                QStringLiteral("  Estatística Descritiva  (Análise por Fatores)"),
                QStringLiteral("&Avaliar"),
                QStringLiteral("Avaliar"),
                QStringLiteral("Define Variável como valor a avaliar"),
                QStringLiteral("Usar esta variável nos cálculos"),
                QStringLiteral("Definir que esta variável vai ser usada nos cálculos estatísticos"),
                QStringLiteral("Configurar Variável ou fator de homogeneização"),
                QStringLiteral(" Permite criar variável ou alterar características da  \r\n variável (ou coeficiente "
                               "de homogeneização) da coluna selecionada"),
                QStringLiteral("Confirmar variável a avaliar quando esta estiver indefinida"),
                QStringLiteral(
                    "  Se esta opção estiver selecionada, quando a variável a avaliar não estiver explicitamente "
                    "definida, o Orvan Vivo solicitará a confirmação de qual é a variável a avaliar"),
                QStringLiteral("Critérios de saneamento e tamanho da amostra"),
                QColor(Qt::red)};
    return {
        QStringLiteral("estatística inferencial (Análise por Regressão)"),
        QStringLiteral(" Estatística Inferencial (Análise por Regressão)"),
        QStringLiteral("&Pesquisar modelos"),
        QStringLiteral("Pesquisar Modelos"),
        QStringLiteral("Define Variável como dependente"),
        QStringLiteral("Usar esta variável na pesquisa de modelos"),
        QStringLiteral("Definir que esta variável deve ser testada nas pesquisas de modelos"),
        QStringLiteral("Configurar Variável"),
        QStringLiteral("Permite criar variável ou alterar características da\r\n variável da coluna selecionada"),
        QStringLiteral("Confirmar variável dependente quando esta estiver indefinida"),
        QStringLiteral("  Se esta opção estiver selecionada, quando a variável dependente não estiver explicitamente "
                       "definida, o Orvan Vivo solicitará a confirmação de qual é a variável dependente"),
        QStringLiteral("Critérios de saneamento e micronumerosidade"),
        QColor(Qt::blue)};
}

} // namespace

// Dresses the window for one mode: labels, criteria table, homogenised value column and indicator
// images. It returns false only when the window is not visible, and in that case has changed
// nothing, which AoMudarModalidade relies on.
bool TFOrvan::aplicaModo(bool descritiva) {
    if (!isVisible()) return false;
    const tTextosDoModo t = textosDoModo(descritiva);
    // Read once and kept, so that the notice opened here is closed at the end exactly when it was
    // opened, even if the setting changes in between.
    const bool aguarde = AguardeNaMudancaDeModo();
    if (aguarde)
        MostraAguardeComMensagem(
            QStringLiteral("{\\rtf1\\ansi {\\b Por favor, aguarde um momento.}\\par\\par O programa est\\u225? sendo "
                           "preparado para processar os dados por {\\b [xx_CAMPO_xx]}.\\par}"),
            {t.Campo}, 100, 800, FImagens()->ImgProcEstatistico());

    if (auto* selecionada = qobject_cast<QLabel*>(painel(tPainelOrvan::PanelEstatisticaSelecionada))) {
        selecionada->setText(t.Painel);
        selecionada->setStyleSheet(QStringLiteral("QLabel{color:%1;}").arg(t.Cor.name()));
    }
    Acao(tComandoOrvan::ActCriarValorHomogAuto)->setVisible(descritiva);
    defineTexto(Acao(tComandoOrvan::ActionPesquisaModelos), t.Pesquisar, t.DicaPesquisar);
    // No tip is passed here, so this command changes its label and keeps the tips it had.
    defineTexto(Acao(tComandoOrvan::ActionVarDependente), t.VarDependente);
    defineTexto(Acao(tComandoOrvan::ActionLiberaColuna), t.Libera, t.DicaLibera);
    defineTexto(Acao(tComandoOrvan::ActionDefinirVariavelAtual), t.Definir, t.DicaDefinir);
    defineTexto(Acao(tComandoOrvan::ActConfirmarVarDependente), t.Confirmar, t.DicaConfirmar);

    RegistraAlteracao(alDadosDaPlanilha | alPesquisa | alLaudos);

    QString nome;
    NomeTabelaPadraoDeCriterios(Contexto().Modalidade.ModalidadeEstatistica.Modalidade, nome);
    tRegCriterios& ativos = Contexto().Estado.CriteriosAtivos;
    // Reads the default criteria table of the mode into the active criteria. When that fails, the
    // tables without a norm are written and their name is put in force, so PreencheComboDeNormas
    // must come after this block to find the right name.
    if (!LeTabelaDeCriterios(ativos, criterios::CaminhoNaPasta(nome))) {
        const int modo = Contexto().Modalidade.ModalidadeEstatistica.Modalidade;
        GravaTabelasSemNorma(ativos, modo);
        // The tables just written carry the no-norm name: the table in force is that one, and the selectors find
        // it by that name (otherwise they show a blank on the first start).
        NomeTabelaSemNorma(modo, ativos.Dcr);
    }
    PreencheComboDeNormas();

    TGridOrvanDados& dados = GridAmostra->Dados();
    if (descritiva) {
        // Done in descriptive mode only: variables holding dates or text are switched off before
        // the homogenised value column is considered.
        dados.DesativaVariaveisDataTexto();
        if (Contexto().EstadoDaJanela.CriarValorHomogeneizadoAutomaticamente) {
            // The automatic column needs at least two used columns. With one used column an
            // existing homogenised column is removed; with two or more it is created, unless it is
            // there already, so repeated calls add no second one.
            if (dados.UltimaColunaUsada() < 2)
                dados.ExcluiColunaValorHomogeneizado();
            else if (!dados.ExisteColunaValorHomogeneizado())
                dados.CriaColunaValorHomogeneizado();
        } else {
            dados.ExcluiColunaValorHomogeneizado();
        }
    } else if (dados.ExisteColunaValorHomogeneizado()) {
        // The homogenised value belongs to the descriptive mode, so going to inferential takes the
        // column away whatever the automatic option says.
        dados.ExcluiColunaValorHomogeneizado();
    }
    GridAmostra->viewport()->update();

    imagem(tImagemOrvan::ImageModoDescritiva)->setVisible(descritiva);
    imagem(tImagemOrvan::ImageModoInferencial)->setVisible(!descritiva);
    defineTexto(Acao(tComandoOrvan::ActCriterios), t.Criterios);
    // The inferential mode sanitises by its own rule, never by the descriptive one's criterion.
    if (!descritiva) Estado().CriteriosAtivos.critSan = 0;

    if (aguarde) FechaAguarde();
    return true;
}

bool TFOrvan::AplicaModoInferencial() { return aplicaModo(false); }

bool TFOrvan::AplicaModoDescritivo() { return aplicaModo(true); }

void TFOrvan::AjustaComandosDeSaneamento() {
    // Each mode has its own pair of sanitation flags, so both check marks must be read again
    // whenever the mode changes.
    const bool inferencial = modoAtual(Contexto()) == ModalidadeInferencial;
    const bool automatico =
        inferencial ? Contexto().Modalidade.SaneamentoAutomaticoI : Contexto().Modalidade.SaneamentoAutomaticoD;
    const bool informa =
        inferencial ? Contexto().Modalidade.InformaSaneamentoI : Contexto().Modalidade.InformaSaneamentoD;
    Acao(tComandoOrvan::ActSaneamentoAutomatico)->setChecked(automatico);
    QAction* info = Acao(tComandoOrvan::ActInfoSaneamentoAutomatico);
    info->setChecked(informa);
    // The command that reports on automatic sanitation is hidden while the automatic one is off,
    // but its check mark still shows the stored choice.
    info->setVisible(automatico);
}

// Settles the mode of a sheet: a known Modo is applied without asking, and any other value makes
// the user choose. The result is rjFeito once a mode is set and rjCancelado when the user gives
// up, except in descriptive mode, where the next check has the last word.
int TFOrvan::ConfirmaModalidade(int Modo) {
    int r = rjFeito;
    if (Modo == ModalidadeInferencial || Modo == ModalidadeDescritiva) {
        Contexto().Modalidade.ModalidadeEstatistica.DefineModalidade(uint8_t(Modo));
    } else {
        const int escolha = MensagemFormatada(
            QStringLiteral("Modalidade estatística não informada"),
            QStringLiteral(
                "{\\rtf1\\ansi Esta planilha n\\u227?o informa qual a modalidade de avalia\\u231?\\u227?o "
                "adequada aos seus dados: {\\b infer\\u234?ncia estat\\u237?stica} ou {\\b estat\\u237?stica "
                "de fatores}.\\par\\par Por favor, selecione a modalidade para que os c\\u225?lculos sejam "
                "processados corretamente.\\par}"),
            720, tiPergunta,
            {QStringLiteral("Inferência estatística"), QStringLiteral("Estatística de fatores"),
             QStringLiteral("Cancelar")},
            0, {rjInferencia, rjFatores, rjCancelado}, nullptr, {}, false);
        if (escolha == rjInferencia)
            Contexto().Modalidade.ModalidadeEstatistica.DefineModalidade(ModalidadeInferencial);
        else if (escolha == rjFatores)
            Contexto().Modalidade.ModalidadeEstatistica.DefineModalidade(ModalidadeDescritiva);
        else
            r = rjCancelado;
    }
    // In descriptive mode the result of ConfirmaVariavelAAvaliar replaces r, so callers must
    // expect 0, meaning nothing had to be asked, besides the rj codes.
    if (Contexto().Modalidade.ModalidadeEstatistica.Modalidade == ModalidadeDescritiva)
        return ConfirmaVariavelAAvaliar();
    return r;
}

// Makes sure the descriptive mode knows which variable it appraises. It returns 0 when no question
// was needed, otherwise the button chosen, and it changes nothing in inferential mode.
int TFOrvan::ConfirmaVariavelAAvaliar() {
    if (modoAtual(Contexto()) == ModalidadeInferencial) return 0;
    TGridOrvanDados& dados = GridAmostra->Dados();
    QList<tColunaParaAvaliar> colunas;
    const int ultima = dados.UltimaColunaUsada();
    for (int c = 1; c <= ultima; ++c) {
        tColunaParaAvaliar k;
        if (const TVariavel* v = dados.VariavelDaColuna(c)) {
            k.TemVariavel = true;
            k.Usada = v->Usada;
            k.Dependente = v->Dependente;
            k.Equacao = v->Tipo == tvEquacao;
            k.Equacao_ = v->Equacao;
        }
        // A column without a variable still adds an entry, so that list position 0 stays column 1,
        // position 1 column 2, and so on.
        colunas << k;
    }
    // The members of the result are used below as column numbers, with 0 for none. When A is 0 and
    // U is not, column U is the one proposed to the user.
    const tVariavelAAvaliar a = LocalizaVariavelAAvaliar(colunas, NomeValorHomogeneizado);
    if (a.A == 0 && a.U != 0) {
        // "Não pergunte novamente" has to hold: with the confirmation switched off the first column is taken
        // as it stands.
        QAction* confirmar = Acao(tComandoOrvan::ActConfirmarVarDependente);
        if (!confirmar->isChecked()) return 0;
        TVariavel* u = dados.VariavelDaColuna(a.U);
        const int r = MensagemFormatadaComCampos(
            QStringLiteral("Variável a avaliar não informada"),
            QStringLiteral("{\\rtf1\\ansi A vari\\u225?vel a avaliar n\\u227?o foi definida.\\par\\par Neste caso, a "
                           "primeira vari\\u225?vel num\\u233?rica em uso, a partir da esquerda, \\u233? tomada como "
                           "vari\\u225?vel a avaliar.\\par\\par Deve ser usada a vari\\u225?vel {\\b [xx_CAMPO_xx]} "
                           "como \"vari\\u225?vel a avaliar\"?\\par}"),
            650, tiPergunta,
            {QStringLiteral("Sim, usar esta variável a avaliar"), QStringLiteral("Não. Vou selecionar outra variável"),
             QStringLiteral("Sim, sempre a 1ª coluna. Não pergunte novamente"), QStringLiteral("Cancelar")},
            0, {rjSim, rjNao, rjGravarAntes, rjCancelado}, nullptr, {}, false, {dados.Celula(a.U, 0)});
        if (r == rjSim) {
            // A yes writes the choice into the sheet: the variable becomes dependent and stops
            // being a homogenisation factor, as it cannot be both. Row 0 is redrawn to show the
            // new mark.
            u->Dependente = 1;
            u->FatorDeHomogeneizacao = 0;
            dados.RedesenhaLinha(0);
        } else if (r == rjGravarAntes) {
            // The code rjGravarAntes stands here for the "always, do not ask again" button. It
            // marks no variable; it only turns the confirmation off, in the menu and in the ini
            // file, so the test above returns 0 next time.
            confirmar->setChecked(false);
            gravaOpcao(QStringLiteral("CFVD"), false);
        }
        return r;
    }
    // With the variable found, its factor mark is cleared, and so is that of column H when there
    // is one. Nothing is touched when both are the same column.
    if (a.A != 0 && a.A != a.H) {
        dados.VariavelDaColuna(a.A)->FatorDeHomogeneizacao = 0;
        if (a.H != 0) dados.VariavelDaColuna(a.H)->FatorDeHomogeneizacao = 0;
    }
    return 0;
}

// ---------------------------------------------------------------- circular references

bool TFOrvan::AvisaReferenciaCircular() {
    TGridOrvanDados& dados = GridAmostra->Dados();
    QString v1, v2;
    bool achou;
    // The system already loaded is used when there is one. Otherwise a temporary one is built over
    // the sheet and dropped at the end of the block; only the two names and the answer outlive it.
    if (Estado().Sistema()) {
        achou = Estado().Sistema()->VerificaReferenciaCircular(v1, v2);
    } else {
        TGradeSistemaDaPlanilha grade(dados);
        TSistema sistema(&grade, &Contexto().Modalidade.ModalidadeEstatistica, Contexto().Estado.CriteriosAtivos);
        achou = sistema.VerificaReferenciaCircular(v1, v2);
    }
    // The indicator is set on every call, so it also goes out once the user has broken the circle.
    imagem(tImagemOrvan::ImageRefCirc)->setVisible(achou);
    if (!achou) return false;

    const int c1 = IndiceDaVariavelPeloNome(dados, v1);
    const int c2 = IndiceDaVariavelPeloNome(dados, v2);
    const TVariavel* a = c1 >= 1 ? dados.VariavelDaColuna(c1) : nullptr;
    const TVariavel* b = c2 >= 1 ? dados.VariavelDaColuna(c2) : nullptr;
    // The names may lead to no column with a variable. A plain error with both names is then shown
    // in place of the explanation, and the result is still true because a circular reference was
    // reported.
    if (!a || !b) {
        MensagemDlg(QStringLiteral("Erro analisando as variáveis. Verifique ") + v1 + QStringLiteral(" e ") + v2 +
                        QStringLiteral(" Pode ser que haja alguma informação errada nestas variáveis"),
                    mtError, mbOK, 0);
        return true;
    }
    auto descreve = [](const TVariavel& v, const QString& Nome) {
        tVariavelDaReferencia r;
        r.Nome = Nome;
        r.Usada = v.Usada;
        r.Fator = v.FatorDeHomogeneizacao;
        // All three conditions are needed: an equation that the user wrote, or a standard formula
        // that is not the dependent variable, is described as an ordinary variable.
        r.ValorHomogeneizado = v.Tipo == tvEquacao && v.Dependente && v.Equacao == FormulaValorHomogeneizadoPadrao;
        return r;
    };
    tReferenciaCircular ref;
    ref.V1 = descreve(*a, dados.Celula(c1, 0));
    ref.V2 = descreve(*b, dados.Celula(c2, 0));
    ref.Modalidade = modoAtual(Contexto());
    // The dependent column may be found without carrying the mark, so name and mark are passed on
    // separately. With no such column both keep their initial values.
    const int d = dados.ColunaDaVariavelDependente();
    if (const TVariavel* dep = d >= 1 ? dados.VariavelDaColuna(d) : nullptr) {
        ref.Dependente = dados.Celula(d, 0);
        ref.DependenteMarcada = dep->Dependente;
    }
    const tMensagemDaReferencia m = MensagemDaReferenciaCircular(ref);
    MensagemFormatadaComCamposEImagem(m.Titulo, m.Texto, m.Largura, FImagens()->ImgRefCirc(),
                                      {QStringLiteral("ok. Fechar esta janela")}, 0, {rjFeito}, nullptr, {}, true,
                                      m.Campos);
    return true;
}

void TFOrvan::MenuMostralocalRefCircularExecute() { AvisaReferenciaCircular(); }

// ---------------------------------------------------------------- variable commands

void TFOrvan::ActionVarDependenteExecute() {
    if (!GridAmostra->Editavel() || !PlanilhaVisivel()) return;
    TGridOrvanDados& dados = GridAmostra->Dados();
    const int col = GridAmostra->Col();
    TVariavel* v = dados.VariavelDaColuna(col);
    // Only numeric and equation columns can become dependent; for other types the command changes
    // nothing.
    if (v && (v->Tipo == tvNumerica || v->Tipo == tvEquacao)) {
        // The variable is put in use before the toggle, because a dependent variable left out of
        // the calculations would have no effect. It stays in use when the toggle removes the mark.
        v->Usada = 1;
        // The sheet's own change signal runs the grid-modified handler.
        dados.AlternaVariavelDependente(col);
        RegistraAlteracao(alDadosDaPlanilha);
    }
    // Outside the condition, so the check runs for any column type, and a circle already in the
    // sheet is reported too.
    AvisaReferenciaCircular();
}

void TFOrvan::ExecutaOpcaoDeAvaliacao(tComandoOrvan Comando, bool DoMenu) {
    QAction* a = Acao(Comando);
    // The command flips the check mark itself, and marcado is the new state that the branches
    // below copy into the setting behind each command.
    const bool marcado = !a->isChecked();
    a->setChecked(marcado);
    const uint8_t modo = modoAtual(Contexto());
    if (Comando == tComandoOrvan::ActCriarValorHomogAuto) {
        Contexto().EstadoDaJanela.CriarValorHomogeneizadoAutomaticamente = marcado;
        TGridOrvanDados& dados = GridAmostra->Dados();
        if (marcado) {
            // The column is created only when missing, so switching the option on over a sheet
            // that has it adds no duplicate.
            if (!dados.ExisteColunaValorHomogeneizado()) dados.CriaColunaValorHomogeneizado();
        } else {
            dados.ExcluiColunaValorHomogeneizado();
        }
        GridAmostra->viewport()->update();
    } else if (Comando == tComandoOrvan::ActSeprePedirDadosObjAval) {
        Estado().PedirDadosDoAvaliando = marcado;
    } else if (Comando == tComandoOrvan::ActSaneamentoAutomatico) {
        (modo == ModalidadeInferencial ? Contexto().Modalidade.SaneamentoAutomaticoI
                                       : Contexto().Modalidade.SaneamentoAutomaticoD) = marcado;
        // The flag just written is that of the current mode alone. This call then shows or hides
        // the information command to match.
        AjustaComandosDeSaneamento();
    } else if (Comando == tComandoOrvan::ActInfoSaneamentoAutomatico) {
        (modo == ModalidadeInferencial ? Contexto().Modalidade.InformaSaneamentoI
                                       : Contexto().Modalidade.InformaSaneamentoD) = marcado;
    }
    // The key depends on the mode as well as on the command, so the mode is taken before any
    // branch runs.
    gravaOpcao(ChaveDaOpcaoDeAvaliacao(Comando, modo), marcado);
    const bool saneamento =
        Comando == tComandoOrvan::ActSaneamentoAutomatico || Comando == tComandoOrvan::ActInfoSaneamentoAutomatico;
    // The sanitation commands can also come from outside the menu, and the menu must not pop up
    // then; the other options reopen it in either case.
    if (!saneamento || DoMenu) ReabreMenuPrincipal(MenuAvaliacao);
}

void TFOrvan::ActionDefinirObjetoSobAvaliacaoExecute() {
    // Text still being typed in a cell is settled first, so that the checks and the form below
    // work on the data the user sees.
    if (GridAmostra->EditandoCelula()) GridAmostra->EncerraEdicao();
    TGridOrvanDados& dados = GridAmostra->Dados();
    const bool descritiva = modoAtual(Contexto()) != ModalidadeInferencial;
    const int dep = dados.ColunaDaVariavelDependente();
    // Without a variable to appraise the descriptive mode has nothing to fill in, so the command
    // stops here. The inferential mode is tested for independent variables instead.
    if (descritiva && dep == 0) {
        avisoCompreendido(QStringLiteral(" Variável a avaliar não foi definida "),
                          QStringLiteral("{\\rtf1\\ansi A vari\\u225?vel a avaliar ainda n\\u227?o foi definida.\\par"
                                         "\\par Marque primeiro na planilha a vari\\u225?vel a avaliar e depois "
                                         "informe os dados do objeto sob avalia\\u231?\\u227?o.\\par}"),
                          {});
        return;
    }
    if (!descritiva) {
        bool independente = false;
        // One used variable that is not dependent is enough. The comparison with dep also rules
        // out a column that is merely taken as dependent without being marked, which the mark
        // alone would let through.
        for (int c = 1; c <= dados.UltimaColunaUsada() && !independente; ++c)
            if (const TVariavel* v = dados.VariavelDaColuna(c); v && v->Usada && !v->Dependente && c != dep)
                independente = true;
        if (!independente) {
            avisoCompreendido(QStringLiteral(" Não há variáveis independentes definidas "),
                              QStringLiteral("{\\rtf1\\ansi N\\u227?o h\\u225? vari\\u225?veis independentes "
                                             "definidas na planilha.\\par\\par Defina primeiro as vari\\u225?veis "
                                             "independentes e depois informe os dados do objeto sob "
                                             "avalia\\u231?\\u227?o.\\par}"),
                              {});
            return;
        }
    }
    // A warning only: the column is being taken as dependent without a mark, the user is told
    // which one, and the command goes on.
    if (const TVariavel* v = dep >= 1 ? dados.VariavelDaColuna(dep) : nullptr; v && !v->Dependente) {
        // The accents are RTF escapes because this text is joined into an RTF message; the titles,
        // which are plain text, spell the words out.
        const QString papel =
            descritiva ? QStringLiteral("vari\\u225?vel a avaliar") : QStringLiteral("vari\\u225?vel dependente");
        avisoCompreendido(descritiva ? QStringLiteral(" Variável a avaliar não foi especificada ")
                                     : QStringLiteral(" Variável dependente não foi especificada "),
                          QStringLiteral("{\\rtf1\\ansi A ") + papel +
                              QStringLiteral(" n\\u227?o foi marcada na planilha. Ser\\u225? tomada como ") + papel +
                              QStringLiteral(" a vari\\u225?vel {\\b [xx_CAMPO_xx]}.\\par\\par Se a vari\\u225?vel "
                                             "{\\b [xx_CAMPO_xx]} n\\u227?o for a correta, marque na planilha a ") +
                              papel +
                              QStringLiteral(" certa antes de informar os dados do objeto sob "
                                             "avalia\\u231?\\u227?o.\\par}"),
                          {dados.Celula(dep, 0), dados.Celula(dep, 0)});
    }
    int resultado = 0;
    // A false result means the form changed nothing to keep, so no change is registered and no
    // report is touched.
    if (!EditaObjetoAvaliando(dados, Contexto().Avaliando, resultado, &Contexto().Modalidade.ModalidadeEstatistica,
                              &Contexto().EstadoDaJanela, Contexto().Estado.OpcoesRelatorio))
        return;
    RegistraAlteracao(alAvaliando);
    // With no report in front there is nothing to update, and the new data are simply kept.
    if (!abas_.Atual()) return;

    // Each model's median, mean and mode estimates, with their limits and precision, were worked
    // out for the former object, so they are zeroed. The models themselves stay in the search.
    if (Estado().Pesquisa())
        for (RegistroDeModelo& m : Estado().Pesquisa()->Modelos) {
            m.EstimativaMediana = m.LimiteInferiorMediana = m.LimiteSuperiorMediana = m.PrecisaoMediana = 0;
            m.EstimativaMedia = m.LimiteInferiorMedia = m.LimiteSuperiorMedia = m.PrecisaoMedia = 0;
            m.EstimativaModa = m.LimiteInferiorModa = m.LimiteSuperiorModa = m.PrecisaoModa = 0;
        }
    RegistraAlteracao(alAvaliando);
    const int aba = abas_.AbaDoLaudo(abas_.Atual());
    const QString nome = abas_.Nome(aba);
    const int r = MensagemFormatadaComCampos(
        QStringLiteral(" Dados do objeto sob avaliação alterados."),
        QStringLiteral("{\\rtf1\\ansi Os dados do objeto sob avalia\\u231?\\u227?o foram alterados.\\par\\par Deseja "
                       "atualizar o laudo {\\b [xx_CAMPO_xx]} com os novos dados, ou manter este laudo como est\\u225? "
                       "e elaborar um novo laudo?\\par}"),
        720, tiPergunta,
        {QStringLiteral("Atualizar laudo"), QStringLiteral("Manter laudo atual e criar novo"),
         QStringLiteral("Cancelar (não altera laudos)")},
        0, {rjSim, rjNovoLaudo, rjCancelado}, &FImagens()->bmps(), {456, 340, 52}, true, {nome});
    if (r == rjSim) {
        // A locked report is not rewritten, even after the user chose to update it: the notice is
        // shown and the report keeps the former data.
        if (const auto* laudo = qobject_cast<TFormLaudo*>(abas_.Atual()); laudo && laudo->Bloqueado()) {
            MostraAlteracaoBloqueada(QStringLiteral("do"), QStringLiteral("laudo"));
        } else if (pesquisa_->ReescreveFormacaoDeValores() && aba >= 1) {
            // Reached only when the rewrite succeeded and the report has a tab of its own; tab 0
            // belongs to the sheet.
            TabSetOrvan->setCurrentIndex(aba);
        }
    } else if (r == rjNovoLaudo) {
        CriaNovoLaudo();
    }
}

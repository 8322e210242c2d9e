// probe dialogo-item TIPO ENTRADA.Qv3 [--modelo N | --codigos NOME=COD,...] [--config ARQ.CNO] PASSO...
//   Opens ENTRADA and takes the model as "probe item" does, opens the item configuration dialog (never shown) on an
//   item of kind TIPO read from the settings, and runs each step through the dialog's own controls and handlers.
//   Prints what the chart page shows ("paineis=", "abas1=", "abas2=", "abas=", "filtros=", "resolucao="), what
//   the picker showed when it was used, then "resultado=" and the item's charts ("graficos=", "grafico.J=").
//   The settings file is written when the dialog applies.
#include "Probe.h"
#include "ProbeRelatorio.h"

#include "base/core/QvBase.h"
#include "base/ui/ServicosJanelas.h"
#include "platform/ini/TIniFile.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Pesquisa.h"
#include "report_items/core/ConfiguracaoRelatorio.h"
#include "report/ui/QVConfiguraItemRelatorio.h"
#include "report/ui/QVConfiguraItemRelatorioGraficos.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "report/ui/QVSelecionaMultiGraficos.h"
#include "report_items/core/ItemGrafico.h"
#include "report_items/core/ItensMultiGraficos.h"
#include "spreadsheet/core/Qv_Variaveis.h"
#include "spreadsheet/core/TGridOrvanDados.h"
#include "spreadsheet/ui/Selection_Controls.h"
#include "statistics_app/core/ElaboracaoDoLaudo.h"
#include "statistics_app/core/GradeSistemaDaPlanilha.h"
#include "tests/tools/LigacoesDosItens.h"
#include "report_items/core/ContextoDosItens.h"
#include "report_items/core/EstadoDoOrvan.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLayout>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <cmath>

namespace {

int erro(const QString& texto) {
    probe::saida("erro", texto);
    return 2;
}

bool inteiro(const QString& t, int& v) {
    long double n = 0;
    if (!probe::leNumero(t, n) || n != std::floor(n) || std::fabs(n) > 1e6L) return false;
    v = int(n);
    return true;
}

// Codes per grid column from "NOME=COD,...": a column not named takes 1.
bool leCodigos(const QString& texto, const TGridOrvanDados& grade, std::array<uint8_t, MaximoDeColunas>& codigos) {
    codigos.fill(0);
    const int colunas = std::min(grade.ColCount() - 1, MaximoDeColunas);
    QMap<QString, int> porNome;
    for (int c = 1; c <= colunas; ++c)
        if (grade.ColunaTemVariavel(c)) {
            porNome[grade.VariavelDaColuna(c)->Nome.trimmed().toUpper()] = c;
            codigos[size_t(c - 1)] = 1;
        }
    for (const QString& par : texto.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString nome = par.section(QLatin1Char('='), 0, 0).trimmed().toUpper();
        int v = 0;
        if (!porNome.contains(nome) || !inteiro(par.section(QLatin1Char('='), 1), v) || v < 0 || v > 14) return false;
        codigos[size_t(porNome[nome] - 1)] = uint8_t(v);
    }
    return true;
}

QString abas(const QTabBar* t) {
    if (!t || t->isHidden()) return {};
    QStringList l;
    for (int i = 0; i < t->count(); ++i) l << t->tabText(i).trimmed();
    return l.join(QLatin1Char('|'));
}

void imprimePagina(TFConfiguraItemRelatorio& d) {
    QList<std::pair<int, QString>> vis;
    const std::pair<QWidget*, const char*> paineis[] = {{d.ControlesDosGraficos().PNL_TamGrafico, "tamanho"},
                                                        {d.ControlesDosGraficos().PNL_PlanoProj, "projecao"},
                                                        {d.ControlesDosGraficos().PNL_EixoY, "eixoY"},
                                                        {d.ControlesDosGraficos().PNL_EixoX, "eixoX"},
                                                        {d.ControlesDosGraficos().PNL_MultVariaveis, "variaveis"}};
    for (auto [w, nome] : paineis)
        if (!w->isHidden())
            vis.append({d.ControlesDosGraficos().PNL_Graficos->layout()->indexOf(w), QLatin1String(nome)});
    std::sort(vis.begin(), vis.end());
    QStringList nomes;
    for (const auto& v : vis) nomes << v.second;
    probe::saida("paineis", nomes.join(QLatin1Char(',')));
    probe::saida("abas1", abas(d.Controles().TabSet_1));
    probe::saida("abas2", abas(d.Controles().TabSet_2));
    probe::saida("abas", d.CopiaMulti() ? abas(d.ControlesDosGraficos().TabSetMultiGraficos) : QString());
    QString filtros;
    for (QCheckBox* c : {d.ControlesDosGraficos().CBGrafComVarNum, d.ControlesDosGraficos().CBGrafComVarQualit,
                         d.ControlesDosGraficos().CBGrafComVarDicot, d.ControlesDosGraficos().CBGrafComVarEq,
                         d.ControlesDosGraficos().CBGrafComVarData})
        filtros += !d.CopiaMulti() || !c->isEnabled()        ? QLatin1Char('-')
                   : c->checkState() == Qt::PartiallyChecked ? QLatin1Char('2')
                   : c->isChecked()                          ? QLatin1Char('1')
                                                             : QLatin1Char('0');
    probe::saida("filtros", filtros);
    probe::saida("resolucao", d.ControlesDosGraficos().CBResolucao->currentText());
}

std::string campo(long double v) {
    if (!std::isfinite(v) || std::fabs(v) >= 1e308L) return v > 0 ? "inf" : "-inf";
    return probe::numero(v);
}

void imprimeGrafico(int j, const tRegistroGrafico& g) {
    const std::string v = std::to_string(g.VariavelX) + ";" + (g.Selecionado ? "1" : "0") + ";" +
                          probe::numero(g.Largura) + ";" + probe::numero(g.Altura) + ";" + std::to_string(g.Resolucao) +
                          ";" + std::to_string(g.EixoX.Divisoes) + ";" + std::to_string(g.EixoY.Divisoes) + ";" +
                          std::to_string(g.EixoX.Modo) + ";" + std::to_string(g.EixoY.Modo) + ";" +
                          campo(g.EixoX.Minimo) + ";" + campo(g.EixoX.Maximo);
    probe::saida(("grafico." + std::to_string(j)).c_str(), v);
}

// The picker's actions: sobe:R, desce:R, inclui:R, retira:R, todos, nenhum, confirma, cancela.
QString rodaSeletor(TFSelecionaMultiGraficos& f, const QStringList& acoes) {
    probe::saida("seletor.altura", QString::number(f.height()));
    for (const QString& a : acoes) {
        const QString nome = a.section(QLatin1Char(':'), 0, 0);
        int r = 0;
        const bool temLinha = a.contains(QLatin1Char(':'));
        if (temLinha && (!inteiro(a.section(QLatin1Char(':'), 1), r) || r < 1 || r > f.NumeroDeLinhas()))
            return QStringLiteral("seletor: linha ") + a;
        if (temLinha) f.DefineLinhaAtual(r);
        if (nome == QLatin1String("sobe") && temLinha)
            f.BtnMoveUpClick();
        else if (nome == QLatin1String("desce") && temLinha)
            f.btnMoveDownClick();
        else if (nome == QLatin1String("inclui") && temLinha)
            f.Controles().ActIncluirGrafico->trigger();
        else if (nome == QLatin1String("retira") && temLinha)
            f.Controles().ActNaoIncluirGrafico->trigger();
        else if (nome == QLatin1String("todos"))
            f.BtnIncluirTodosClick();
        else if (nome == QLatin1String("nenhum"))
            f.BtnRetirarTodosClick();
        else if (nome == QLatin1String("confirma") || nome == QLatin1String("cancela")) {
            for (int l = 1; l <= f.NumeroDeLinhas(); ++l)
                probe::saida(("seletor.linha." + std::to_string(l)).c_str(),
                             f.TextoDaCelula(l, 1) + QLatin1Char('|') + f.TextoDaCelula(l, 2) + QLatin1Char('|') +
                                 f.TextoDaCelula(l, 3));
            (nome == QLatin1String("confirma") ? f.Controles().ActConfirmar : f.Controles().Actcancelar)->trigger();
        } else
            return QStringLiteral("seletor: ") + a;
    }
    return {};
}

// Enter in a control, as the user presses it after typing or choosing: the limit edits and the chart boxes apply
// what they hold on it.
void pressionaEnter(QWidget* Controle) {
    QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(Controle, &tecla);
}

void marcaCaixa(QCheckBox* c, bool Estado) {
    // A tristate box passes through its greyed state on the way: at most two clicks.
    for (int i = 0; i < 2 && (c->checkState() == Qt::Checked) != Estado; ++i) c->click();
    if (!Estado && c->checkState() != Qt::Unchecked) c->click();
}

// One step; "" or what is wrong with it.
QString passo(TFConfiguraItemRelatorio& d, TGravadorJanelas& gravador, const QString& p, int& resultado) {
    const QString nome = p.section(QLatin1Char('='), 0, 0);
    const QString valor = p.section(QLatin1Char('='), 1);
    long double n = 0;
    int i = 0;
    auto real = [&] { return probe::leNumero(valor, n) && std::isfinite(n); };
    auto edita = [&](tEdit_Real* e) {
        if (!real()) return false;
        e->setText(RealParaTexto(false, 6, n));
        if (e == d.ControlesDosGraficos().EditMinX || e == d.ControlesDosGraficos().EditMaxX ||
            e == d.ControlesDosGraficos().EditMinY || e == d.ControlesDosGraficos().EditMaxY)
            pressionaEnter(e);
        return true;
    };
    auto caixa = [&](QCheckBox* c) {
        if (!inteiro(valor, i) || (i != 0 && i != 1)) return false;
        if (c->isChecked() != (i == 1)) c->click();
        return true;
    };
    if (nome == QLatin1String("aba")) {
        if (!inteiro(valor, i) || i < 0 || i >= d.ControlesDosGraficos().TabSetMultiGraficos->count())
            return QStringLiteral("aba");
        d.ControlesDosGraficos().TabSetMultiGraficos->setCurrentIndex(i);
    } else if (nome == QLatin1String("largura") || nome == QLatin1String("altura")) {
        if (!edita(nome == QLatin1String("largura") ? d.ControlesDosGraficos().EdtLarguraGrafico
                                                    : d.ControlesDosGraficos().EdtAlturaGrafico))
            return nome;
    } else if (nome == QLatin1String("resolucao")) {
        static const int dpis[] = {90, 150, 200, 250, 300, 600};
        if (!inteiro(valor, i)) return nome;
        for (int k = 0; k < 6; ++k)
            if (dpis[k] == i) i = k;
        if (i < 0 || i > 5) return nome;
        d.ControlesDosGraficos().CBResolucao->setCurrentIndex(i);
        pressionaEnter(d.ControlesDosGraficos().CBResolucao);
    } else if (nome == QLatin1String("divisoes-x") || nome == QLatin1String("divisoes-y")) {
        if (!inteiro(valor, i)) return nome;
        (nome.endsWith(QLatin1Char('x')) ? d.ControlesDosGraficos().GrFreqGradeX
                                         : d.ControlesDosGraficos().GrFreqGradeY)
            ->DefinePosicao(std::clamp(i, 0, 40));
    } else if (nome == QLatin1String("auto-x") || nome == QLatin1String("auto-y")) {
        if (!caixa(nome.endsWith(QLatin1Char('x')) ? d.ControlesDosGraficos().CBEscalaXAuto
                                                   : d.ControlesDosGraficos().CBEscalaYAuto))
            return nome;
    } else if (nome == QLatin1String("oculta-x") || nome == QLatin1String("oculta-y")) {
        if (!caixa(nome.endsWith(QLatin1Char('x')) ? d.ControlesDosGraficos().CBOcultaEscalaX
                                                   : d.ControlesDosGraficos().CBOcultaEscalaY))
            return nome;
    } else if (nome == QLatin1String("min-x") || nome == QLatin1String("max-x") || nome == QLatin1String("min-y") ||
               nome == QLatin1String("max-y")) {
        const bool x = nome.endsWith(QLatin1Char('x')), min = nome.startsWith(QLatin1String("min"));
        if (!edita(x ? (min ? d.ControlesDosGraficos().EditMinX : d.ControlesDosGraficos().EditMaxX)
                     : (min ? d.ControlesDosGraficos().EditMinY : d.ControlesDosGraficos().EditMaxY)))
            return nome;
    } else if (nome == QLatin1String("marca")) {
        if (!inteiro(valor, i) || i < 0 || i > 5) return nome;
        d.ControlesDosGraficos().CBMarcas->setCurrentIndex(i);
        pressionaEnter(d.ControlesDosGraficos().CBMarcas);
    } else if (nome == QLatin1String("posicao")) {
        QPushButton* b = valor == QLatin1String("esquerda")  ? d.Controles().BtnGraficoAEsquerda
                         : valor == QLatin1String("centro")  ? d.Controles().BtnGraficoCentro
                         : valor == QLatin1String("direita") ? d.Controles().BtnGraficoADireita
                                                             : nullptr;
        if (!b) return nome;
        b->click();
    } else if (nome == QLatin1String("projecao")) {
        QRadioButton* r[] = {d.ControlesDosGraficos().RBCalcObjetoAvaliando,
                             d.ControlesDosGraficos().RBCalculadaPtoMedioAmostra,
                             d.ControlesDosGraficos().RBCalculadaMedioExtremosAmostra};
        if (!inteiro(valor, i) || i < 1 || i > 3) return nome;
        r[i - 1]->click();
    } else if (nome == QLatin1String("filtro")) {
        const QString letras = QStringLiteral("NQDET");
        const int k = letras.indexOf(valor.section(QLatin1Char(':'), 0, 0));
        if (valor.size() != 3 || k < 0 || !inteiro(valor.section(QLatin1Char(':'), 1), i) || (i != 0 && i != 1))
            return nome;
        QCheckBox* c[] = {d.ControlesDosGraficos().CBGrafComVarNum, d.ControlesDosGraficos().CBGrafComVarQualit,
                          d.ControlesDosGraficos().CBGrafComVarDicot, d.ControlesDosGraficos().CBGrafComVarEq,
                          d.ControlesDosGraficos().CBGrafComVarData};
        if (!c[k]->isEnabled()) return QStringLiteral("filtro desabilitado");
        marcaCaixa(c[k], i == 1);
    } else if (nome == QLatin1String("ocultar")) {
        d.ControlesDosGraficos().Excluirestegrfico1->trigger();
    } else if (nome == QLatin1String("replicar")) {
        const QStringList partes = {QStringLiteral("tudo"),    QStringLiteral("fontes"),   QString(),
                                    QStringLiteral("posicao"), QStringLiteral("tamanho"),  QStringLiteral("curva"),
                                    QStringLiteral("barras"),  QStringLiteral("projecao"), QStringLiteral("eixo-x"),
                                    QStringLiteral("eixo-y"),  QStringLiteral("fundo"),    QStringLiteral("borda"),
                                    QStringLiteral("indices"), QStringLiteral("opcoes")};
        const qsizetype k = valor.isEmpty() ? -1 : partes.indexOf(valor);
        if (k < 0) return nome;
        d.ControlesDosGraficos().AcoesReplicar[size_t(k)]->trigger();
    } else if (nome == QLatin1String("seletor")) {
        const QStringList acoes = valor.split(QLatin1Char(','), Qt::SkipEmptyParts);
        QString falha;
        gravador.Roteiros = {
            RoteiroDe<TFSelecionaMultiGraficos>([&](TFSelecionaMultiGraficos& f) { falha = rodaSeletor(f, acoes); })};
        const int antes = gravador.JanelasModais;
        d.ControlesDosGraficos().SelecionarGraficosAMostrar1->trigger();
        if (!falha.isEmpty()) return falha;
        probe::saida("seletor.resultado", gravador.JanelasModais == antes ? QStringLiteral("sem-graficos")
                                          : gravador.Roteiros.isEmpty()   ? QStringLiteral("feito")
                                                                          : QStringLiteral("nenhum"));
    } else if (nome == QLatin1String("aplicar") || nome == QLatin1String("aplicar-graficos") ||
               nome == QLatin1String("cancelar")) {
        imprimePagina(d);
        d.setResult(mrNone);
        (nome == QLatin1String("aplicar")            ? d.Controles().ActAplicarAoItem
         : nome == QLatin1String("aplicar-graficos") ? d.Controles().ActAplicarNesteEspecificoGrafico
                                                     : d.Controles().ActCancelar)
            ->trigger();
        resultado = d.result();
    } else {
        return QStringLiteral("passo desconhecido: ") + p;
    }
    return {};
}

int dialogoItem(const QStringList& args) {
    if (args.size() < 2) return erro(QStringLiteral("uso: dialogo-item TIPO ENTRADA.Qv3 [opções] PASSO..."));
    int tipo = 0;
    if (!inteiro(args[0], tipo) || tipo < 41 || tipo > NumeroDeTiposDeItem) return erro(QStringLiteral("tipo"));
    QString codigos, config;
    int modelo = 0;
    QStringList passos;
    for (int i = 2; i < args.size(); ++i) {
        const QString& o = args[i];
        if (o == QLatin1String("--modelo") || o == QLatin1String("--codigos") || o == QLatin1String("--config")) {
            if (i + 1 >= args.size()) return erro(QStringLiteral("opção sem valor: ") + o);
            const QString v = args[++i];
            if (o == QLatin1String("--modelo") && (!inteiro(v, modelo) || modelo < 1 || modelo > 50))
                return erro(QStringLiteral("modelo"));
            if (o == QLatin1String("--codigos")) codigos = v;
            if (o == QLatin1String("--config")) config = v;
        } else if (o.startsWith(QLatin1String("--"))) {
            return erro(QStringLiteral("opção desconhecida: ") + o);
        } else {
            passos << o;
        }
    }
    if (!codigos.isEmpty() && modelo != 0) return erro(QStringLiteral("--codigos e --modelo juntos"));
    tEstadoDoOrvan estado;
    TArquivoDoLaudo arquivo(estado);
    // The items read the file's property and mode, and the window's state at start: no main window runs.
    tEstadoDaJanelaDoOrvan estadoDaJanela;
    tContextoDosItens itens(estado, arquivo.Avaliando, arquivo.ModoDoPrograma(), estadoDaJanela, arquivo.Grade());
    const probe::LigacaoDosItensDoRelatorio ligacao(estado.ConfiguracaoRelatorio);
    std::unique_ptr<tItemLaudo> item = CriaItem(tipo, itens);
    if (!dynamic_cast<tItemGrafico*>(item.get())) return erro(QStringLiteral("tipo não construído"));

    TGravadorJanelas gravador;
    QString falha = arquivo.Abre(args[1]);
    if (!falha.isEmpty()) return erro(falha);
    const uint8_t modo = uint8_t(arquivo.Modalidade);
    if (!((item->Modos >> modo) & 1)) return erro(QStringLiteral("tipo fora da modalidade"));
    // The model is taken without the automatic sanitation (the file's state starts without it).
    tModalidadeDoOrvan& programa = arquivo.ModoDoPrograma();
    programa.SaneamentoAutomaticoI = programa.SaneamentoAutomaticoD = 0;
    if (!codigos.isEmpty()) {
        std::array<uint8_t, MaximoDeColunas> c{};
        falha = leCodigos(codigos, arquivo.Grade(), c) ? arquivo.AplicaCodigos(c, false) : QStringLiteral("codigos");
    } else {
        falha = arquivo.Pesquisa();
        if (falha.isEmpty()) falha = arquivo.Escolhe(modelo == 0 ? 1 : modelo);
        if (falha.isEmpty()) {
            estado.Sistema()->InverteMatriz();
            estado.Sistema()->CalculaResiduos();
            estado.Sistema()->OrdenaResiduos();
            estado.Sistema()->CalculaAlavancagens();
        }
    }
    if (!falha.isEmpty()) return erro(falha);

    QTemporaryDir pasta;
    TMemIniFile ini(config.isEmpty() ? pasta.filePath(QStringLiteral("Relatorio Orvan.CNO")) : config);
    TCustomIniFile* iniAntes = IniRelatorio;
    IniRelatorio = &ini;
    EscolheFontesPadrao();
    LigaContextoDosItensDeTeste(itens);
    item->Modo = modo;
    item->LeConfiguracoes();
    if (auto* m = dynamic_cast<tItemMultiGraficos*>(item.get())) m->MontaListaGraficos();

    int saida = 0;
    {
        // The report configuration the dialog's preview reads: one without items, on the items' state.
        TFormConfiguraRelatorio form(static_cast<tEstadoDoRelatorio&>(estado), 0);
        TFConfiguraItemRelatorio d;
        const auto segue = d.TrocaFormDoRelatorio(&form);
        if (!d.PreparaConfiguracaoDoItem(item.get(), modo)) {
            saida = erro(QStringLiteral("dialogo"));
        } else {
            int resultado = -1;
            for (const QString& p : passos) {
                if (resultado >= 0) {
                    saida = erro(QStringLiteral("passo depois do fechamento: ") + p);
                    break;
                }
                const QString f = passo(d, gravador, p, resultado);
                if (!f.isEmpty()) {
                    saida = erro(f);
                    break;
                }
            }
            if (saida == 0) {
                if (resultado < 0) {
                    passo(d, gravador, QStringLiteral("cancelar"), resultado);
                }
                probe::saida("resultado", resultado == mrCancel
                                              ? QStringLiteral("cancelado")
                                              : QStringLiteral("aplicado:") + QString::number(resultado));
                if (resultado != mrCancel && !config.isEmpty()) ini.UpdateFile();
                if (auto* m = dynamic_cast<tItemMultiGraficos*>(item.get())) {
                    probe::saida("graficos", QString::number(m->Graficos.size()));
                    for (size_t j = 0; j < m->Graficos.size(); ++j) imprimeGrafico(int(j), m->Graficos[j]);
                } else {
                    probe::saida("graficos", QStringLiteral("1"));
                    imprimeGrafico(0, dynamic_cast<tItemGrafico&>(*item).FormatoGrafico);
                }
            }
            d.DescartaItemCopia();
        }
    }
    IniRelatorio = iniAntes;
    return saida;
}

} // namespace

PROBE_COMANDO_JANELAS("dialogo-item",
                      "TIPO ENTRADA.Qv3 [--modelo N | --codigos NOME=COD,...] [--config ARQ.CNO] PASSO... "
                      "(aba=J largura=CM altura=CM resolucao=DPI divisoes-x=N auto-x=0|1 oculta-x=0|1 min-x=V "
                      "max-x=V ... marca=E posicao=esquerda|centro|direita projecao=1|2|3 filtro=N|Q|D|E|T:0|1 "
                      "ocultar replicar=PARTE seletor=ACAO,... aplicar|aplicar-graficos|cancelar)",
                      dialogoItem);

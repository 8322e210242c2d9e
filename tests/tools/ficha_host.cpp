// Test-only host of a record sheet: a structure's panels stacked on a scroll box, as the database programs show
// them. --projeto prepares them for design (a double click logs the edit request); --captura renders the whole
// sheet to a picture and ends. --pasta PASTA picks a database of that data folder with the selection dialog
// (every action shown) and shows its sheet with the information, rename and clone commands in a menu.
#include "base/core/Servicos.h"
#include "base/ui/ServicosJanelas.h"
#include "database_model/core/Clonagem.h"
#include "database_model/core/ContextoDosBancos.h"
#include "database_model/core/RenomeiaBanco.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/T_DBF.h"
#include "database_model/core/ZqTextoEstrutura.h"
#include "database_model/tests/ui/TelaSemJanela.h"
#include "database_model/ui/ZqTela.h"
#include "database_model/ui/ZQClonarBancoAtual.h"
#include "database_model/ui/ZQSelecionaBancoDeDados.h"
#include "database_model/ui/ZQ_NovoNomeBD.h"
#include "database_model/ui/Zq_ctrl.h"
#include "database_model/ui/Zq_info.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"
#include "tests/tools/MensagemCritica.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QMenuBar>
#include <QFile>
#include <QFileInfo>
#include <QScrollArea>
#include <QTemporaryDir>
#include <cstdio>

namespace {
class TDonoDoHost : public IDonoDosPaineis {
public:
    explicit TDonoDoHost(const QString& tabelas) : tabelas_(tabelas) {}
    T_DBF Tabela;
    void MensagemDoPainel(TMensagemDoPainel& m) override {
        if (m.Numero >= msgEditaCampo && m.Numero <= msgEditaComentario)
            std::printf("edicao=%d|%s\n", m.Numero, qPrintable(m.Painel->Titulo()->text()));
        std::fflush(stdout);
    }
    T_DBF& TabelaDosPaineis() override { return Tabela; }
    TControleTabelas& TabelasDeOpcoes() override { return tabelas_; }
    TContextoDosBancos Bancos;
    const TContextoDosBancos& ContextoDosBancos() override { return Bancos; }

private:
    TControleTabelas tabelas_;
};

// Each panel laid out, the area as high as its panels, and the area made the sheet's.
void mostraPaineis(TTelaBD& tela, QWidget* area) {
    int fundo = 0;
    for (TPainel* p : PaineisDaArea(area)) {
        p->AjustaComponentes();
        fundo = std::max(fundo, p->y() + p->height());
    }
    area->resize(area->width(), fundo + 10);
    tela.Area = area;
}

void escreve(const char* chave, const QString& valor) {
    std::printf("%s=%s\n", chave, qPrintable(valor));
    std::fflush(stdout);
}

// The selection dialog, then the chosen database's sheet; the registry is BDADOS.INI in the folder.
int hospedaPasta(QApplication& app, const QString& pastaDada) {
    const QString pasta = QDir(pastaDada).absolutePath() + QLatin1Char('/');
    TIniFile registro(pasta + QStringLiteral("BDADOS.INI"));
    QTemporaryDir temporaria(PastaTemporaria() + QStringLiteral("/ficha-XXXXXX"));
    TMemIniFile configuracao(temporaria.filePath(QStringLiteral("ficha-host.cnf")));
    TEstrutBancoDeDados e(registro, pasta);
    TDlgSelecionarBancoDeDados selecao(e, configuracao, 2);
    for (QAction* a : {selecao.Controles().ActAbreBD, selecao.Controles().ActCriaNovoBancoDeDados,
                       selecao.Controles().ActRepararBancoDeDados, selecao.Controles().ActApagarBD})
        selecao.MostraAcao(a, true);
    const int r = ExecutaModal(selecao);
    escreve("selecao", QString::number(r) + QLatin1Char('|') + selecao.BancoEscolhido());
    if (r != mrOk) return 0;

    TDonoDoHost dono(temporaria.filePath(QStringLiteral("Tabela_Variaveis.QvT")));
    TSemJanelaDoGerador semJanela;
    TTelaBD tela(dono.Bancos, semJanela, semJanela);
    QMainWindow janela;
    auto* caixa = new QScrollArea;
    auto* area = new QWidget;
    area->resize(760, 20000);
    caixa->setWidget(area);
    janela.setCentralWidget(caixa);
    janela.resize(800, 600);
    LigaPaineisAEstrutura(e, &dono, area);
    if (!e.CarregaBancoDeDados(selecao.BancoEscolhido())) return 1;
    mostraPaineis(tela, area);
    janela.setWindowTitle(e.Cabecalho.NomeBanco);

    // The grid shows every record and every column of the sheet.
    TTabelaParadox tabela;
    tabela.Abre(LocalizaArquivo(pasta + e.Cabecalho.ArquivoDados), TModoDeAbertura::Compartilhado, nullptr,
                &IndiceDaSelecao);
    TConjuntoDaGrade grade{&tabela, {}, NomesDosCampos(CamposDaArea(area))};
    for (int i = 0; i < tabela.NumeroDeRegistros(); ++i) grade.Posicoes.push_back(i);
    TFClonaBancoAtual clone(configuracao, false, &janela);

    QMenu* menu = janela.menuBar()->addMenu(QStringLiteral("Banco de dados"));
    menu->addAction(QStringLiteral("Fornecer informações sobre banco de dados"),
                    [&] { MostraInformacoesDoBancoDeDados(e, e.Cabecalho.NomeBanco); });
    menu->addAction(QStringLiteral("Mudar nome ou comentários do banco de dados"), [&] {
        QString nome = e.Cabecalho.NomeBanco, arquivo = e.Cabecalho.ArquivoDados;
        QStringList comentarios = e.Cabecalho.Comentarios;
        if (!DialogoNovoNomeBancoDeDados(e, nome, arquivo, comentarios)) return;
        tabela.Fecha();
        QString erro;
        const bool ok = RenomeiaBancoDeDados(
            e, {e.Cabecalho.NomeBanco, nome, e.Cabecalho.ArquivoDados, arquivo, comentarios}, &erro);
        escreve("renomeia", ok ? nome + QLatin1Char('|') + arquivo : erro);
        if (!ok)
            Servicos().MensagemDlg(QStringLiteral("        Não foi possível renomear o banco de dados       "), mtError,
                                   mbOK);
        tabela.Abre(LocalizaArquivo(pasta + e.Cabecalho.ArquivoDados), TModoDeAbertura::Compartilhado, nullptr,
                    &IndiceDaSelecao);
        janela.setWindowTitle(e.Cabecalho.NomeBanco);
    });
    menu->addAction(QStringLiteral("Clonar banco de dados"), [&] {
        QString novo;
        const int resultado = ClonaBancoDeDados(clone, e, &grade, novo);
        escreve("clone", QString::number(resultado) + QLatin1Char('|') + novo);
    });
    janela.show();
    const int saida = app.exec();
    tela.Area = nullptr;
    return saida;
}

int hospeda(QApplication& app, QStringList args) {
    if (const qsizetype i = args.indexOf(QStringLiteral("--pasta")); i >= 0) {
        if (args.size() != 2 || i != 0) {
            std::fprintf(stderr, "uso: ficha-host --pasta PASTA\n");
            return 2;
        }
        return hospedaPasta(app, args[1]);
    }
    const bool projeto = args.removeAll(QStringLiteral("--projeto")) > 0;
    QString captura;
    if (const qsizetype i = args.indexOf(QStringLiteral("--captura")); i >= 0 && i + 1 < args.size()) {
        captura = args[i + 1];
        args.remove(i, 2);
    }
    if (args.size() != 1) {
        std::fprintf(stderr,
                     "uso: ficha-host ARQUIVO.TAB [--projeto] [--captura SAIDA.png] | ficha-host --pasta PASTA\n");
        return 2;
    }
    const QString arquivo = QFileInfo(args[0]).absoluteFilePath();
    QTemporaryDir temporaria(PastaTemporaria() + QStringLiteral("/ficha-XXXXXX"));
    TDonoDoHost dono(temporaria.filePath(QStringLiteral("Tabela_Variaveis.QvT")));
    TSemJanelaDoGerador semJanela;
    TTelaBD tela(dono.Bancos, semJanela, semJanela);
    TMemIniFile registro(QFileInfo(arquivo).absolutePath() + QStringLiteral("/BDADOS.INI"));
    TEstrutBancoDeDados e(registro, QFileInfo(arquivo).absolutePath() + "/");
    QScrollArea caixa;
    auto* area = new QWidget;
    area->resize(760, 20000);
    caixa.setWidget(area);
    caixa.resize(800, 600);
    LigaPaineisAEstrutura(e, &dono, area);
    e.ArquivoEstrutura = arquivo;
    e.Cabecalho.LeCabecalho(arquivo);
    if (!e.LeEstrutura()) return 1;
    mostraPaineis(tela, area);
    if (projeto) tela.PreparaPaineis();
    caixa.setWindowTitle(e.Cabecalho.NomeBanco);
    if (!captura.isEmpty()) {
        area->show();
        const bool ok = area->grab().save(captura);
        tela.Area = nullptr;
        return ok ? 0 : 1;
    }
    caixa.show();
    const int r = app.exec();
    tela.Area = nullptr;
    return r;
}
} // namespace

// A sheet shown to the user tells what it tells in the database programs; a picture rendered for a run that then
// ends shows and asks nothing. A link left unset on the way fails the run, as it fails a test.
int main(int argc, char** argv) {
    InstalaContagemDeMensagensCriticas();
    QApplication app(argc, argv);
    TServicos semJanelas;
    TServicosJanelas janelas;
    auto instalados = InstalaServicos(app.arguments().contains(QStringLiteral("--captura")) ? &semJanelas : &janelas);
    const int codigo = hospeda(app, app.arguments().mid(1));
    instalados.Restaura();
    return CodigoDeSaidaComMensagensCriticas("ficha-host", codigo);
}

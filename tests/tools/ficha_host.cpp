// Test-only host of a record sheet: a structure's panels stacked on a scroll box, as the database programs show
// them. --projeto prepares them for design (a double click logs the edit request); --captura renders the whole
// sheet to a picture and ends.
#include "base/core/Servicos.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/T_DBF.h"
#include "database_model/core/ZqTextoEstrutura.h"
#include "database_model/ui/ZqTela.h"
#include "database_model/ui/Zq_ctrl.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"

#include <QApplication>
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
            std::printf("edicao=%d|%s\n", m.Numero, qPrintable(m.Painel->Titulo->text()));
        std::fflush(stdout);
    }
    T_DBF& TabelaDosPaineis() override { return Tabela; }
    TControleTabelas& TabelasDeOpcoes() override { return tabelas_; }

private:
    TControleTabelas tabelas_;
};
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool projeto = args.removeAll(QStringLiteral("--projeto")) > 0;
    QString captura;
    if (const qsizetype i = args.indexOf(QStringLiteral("--captura")); i >= 0 && i + 1 < args.size()) {
        captura = args[i + 1];
        args.remove(i, 2);
    }
    if (args.size() != 1) {
        std::fprintf(stderr, "uso: ficha-host ARQUIVO.TAB [--projeto] [--captura SAIDA.png]\n");
        return 2;
    }
    const QString arquivo = QFileInfo(args[0]).absoluteFilePath();
    QTemporaryDir temporaria(PastaTemporaria() + QStringLiteral("/ficha-XXXXXX"));
    TDonoDoHost dono(temporaria.filePath(QStringLiteral("Tabela_Variaveis.QvT")));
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
    int fundo = 0;
    for (TPainel* p : PaineisDaArea(area)) {
        p->AjustaComponentes();
        fundo = std::max(fundo, p->y() + p->height());
    }
    area->resize(area->width(), fundo + 10);
    TelaBD().Area = area;
    if (projeto) TelaBD().PreparaPaineis();
    caixa.setWindowTitle(e.Cabecalho.NomeBanco);
    if (!captura.isEmpty()) {
        area->show();
        const bool ok = area->grab().save(captura);
        TelaBD().Area = nullptr;
        return ok ? 0 : 1;
    }
    caixa.show();
    const int r = app.exec();
    TelaBD().Area = nullptr;
    return r;
}

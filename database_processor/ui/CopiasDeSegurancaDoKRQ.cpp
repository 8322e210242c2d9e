// The processor window's backup and restore commands, which close the database first.
#include "database_processor/ui/CopiasDeSegurancaDoKRQ.h"

#include "base/core/QvBase.h"
#include "database_model/core/RestauraBackup.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/ui/ZQRestauraBackup.h"
#include "database_model/ui/ZqBakup.h"
#include "platform/ini/TIniFile.h"
#include "platform/tabelas/TabelaParadox.h"

#include <QDir>

TCopiasDeSegurancaDoKRQ::TCopiasDeSegurancaDoKRQ(IJanelaDasCopias& Janela, const TTabelaParadox& Tabela,
                                                 const QString& PastaDosDados)
    : janela_(Janela), tabela_(Tabela), pastaDosDados_(PastaDosDados) {}

bool TCopiasDeSegurancaDoKRQ::fechaParaCopiaDeSeguranca() {
    // The database is closed before either dialog, its pending record and its grid's look stored first: the
    // backup then copies files that nothing changes meanwhile, and a restore never leaves this window working on
    // files that are no longer its own. A value being typed that its field refuses keeps it open, to be mended.
    if (tabela_.Aberta()) janela_.FechaBancoDeDados();
    return !tabela_.Aberta();
}

void TCopiasDeSegurancaDoKRQ::GravaCopiaDeSeguranca() {
    if (!fechaParaCopiaDeSeguranca()) return;
    const QString inicio = IniBancosDeDados->ReadString(SecaoDiretorios, ChaveDiretorioBackup, pastaDosDados_);
    const QString pasta =
        DialogoGravaBackup(janela_.Estrutura(), inicio, [](TDlgGravaBackupDados& d) { d.ExecutaBackup(); });
    if (!pasta.isEmpty()) IniBancosDeDados->WriteString(SecaoDiretorios, ChaveDiretorioBackup, pasta);
    // The user picks the database to work with next.
    janela_.EscolheBancoDeDados();
    QDir::setCurrent(pastaDosDados_);
}

void TCopiasDeSegurancaDoKRQ::RestauraCopiaDeSeguranca() {
    if (!fechaParaCopiaDeSeguranca()) return;
    const QString inicio = IniBancosDeDados->ReadString(SecaoDiretorios, ChaveDiretorioBackup, pastaDosDados_);
    const QString pasta = DialogoRestauraBackup(*IniBancosDeDados, pastaDosDados_, inicio,
                                                [](TDLGRestauraBackup& d) { d.RestauraBackupSelecionado(); });
    if (!pasta.isEmpty()) IniBancosDeDados->WriteString(SecaoDiretorios, ChaveDiretorioBackup, pasta);
    janela_.EscolheBancoDeDados();
    QDir::setCurrent(pastaDosDados_);
}

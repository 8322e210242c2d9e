/*
 * Brings the generator up and takes it down again. CriaJanela opens the configuration before it
 * reads the ini pointers, fills the environment the window works from, and binds a handler that
 * turns an unexpected exception into a dialog. The answer may restart the program or close the
 * window, to which the handler keeps a plain pointer.
 */
#include "database_generator/ui/InicioDoQLM.h"

#include "base/core/Ligacoes.h"
#include "base/core/QvBase.h"
#include "base/ui/Aplicacao.h"
#include "base/ui/TFBDReset.h"
#include "database_generator/ui/QLM_Main.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/T_DBF.h"
#include "database_model/ui/TFExitProcDados.h"
#include "database_model/ui/ZqTela.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"

#include <QMessageBox>

TInicioDoQLM::TInicioDoQLM() : servicosInstalados_(InstalaServicos(&servicos_)) { MarcaProgramaEmExecucao(true); }

TInicioDoQLM::~TInicioDoQLM() {
    // The window goes first, while the services are still installed: servicosInstalados_ and
    // servicos_ are members, so they are destroyed only after this body.
    janela_.reset();
    tratadorDeExcecao_.Restaura();
    MarcaProgramaEmExecucao(false);
}

TFormQLM& TInicioDoQLM::CriaJanela(TContextoDoQLM& contexto, const QStringList& argumentos) {
    AbreArquivosConfiguracao(ModuloDoGerador);
    TAmbienteQLM a;
    a.Configuracao = IniPrincipal;
    a.Registro = IniBancosDeDados;
    a.PastaDoPrograma = PastaDoPrograma();
    a.DiretorioDeDados = EscolheDiretorioDeDados(*IniBancosDeDados, a.PastaDoPrograma);
    // The user's own copy of the value tables, shared with the processor and the statistics program.
    a.ArquivoDeTabelas = ArquivoDeConfiguracaoDoUsuario(QStringLiteral("Tabela_Variaveis.QvT"));
    a.Argumentos = argumentos;
    janela_ = std::make_unique<TFormQLM>(a, contexto);
    TFormQLM* janela = janela_.get();
    // A second window puts back what the first found before it binds its own.
    tratadorDeExcecao_.Restaura();
    tratadorDeExcecao_ = DefineTratadorDeExcecao([janela](std::exception_ptr e) {
        int r = rfProsseguir;
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& x) {
            r = MostraFalhaDeProcessamento(ModuloDoGerador, x);
        } catch (...) {
            r = MostraFalhaDeProcessamento(ModuloDoGerador, std::runtime_error("Erro desconhecido"));
        }
        // Both restart answers start this same program again with the current database's name. The
        // window closes only when the restart succeeded; otherwise it stays open with a message.
        if (r == rfReiniciarProcessador || r == rfReiniciarGerador) {
            if (ReiniciaPrograma(ModuloDoGerador, janela->NomeDoBancoAtual()))
                janela->close();
            else
                Servicos().MensagemDlg(QStringLiteral(" Não foi possível reiniciar o Q.L.M. Vivo "), mtError, mbOK);
        } else if (r == rfSair) {
            janela->close();
        }
    });
    return *janela;
}

#include "database_model/ui/ZqServicosInterface.h"

#include "base/ui/QV_Progressao.h"
#include "base/ui/RTFDialogs.h"
#include "database_model/core/ZqServicos.h"


void InstalaServicosDoBancoNaInterface() {
    auto& s = ServicosDoBanco();
    s.mensagem = [](const QString& texto, TTipoMensagem tipo, TBotoesMensagem botoes) {
        static const TMsgDlgType tipos[] = {mtWarning, mtError, mtInformation, mtConfirmation};
        const int b = botoes == bmOk ? mbOK : botoes == bmSimNao ? (mbYes | mbNo) : (mbYes | mbNo | mbCancel);
        return MensagemDlg(texto, tipos[tipo], b, 0);
    };
    // The progress window counts in int; positions are bytes, so large files are scaled down.
    static qint64 escala = 1;
    s.iniciaProgresso = [](const QString& m, qint64 minimo, qint64 maximo, bool interrompivel) {
        escala = 1;
        while (maximo / escala > 1000000000) escala *= 1024;
        IniciaProgresso(m, static_cast<int>(minimo / escala), static_cast<int>(maximo / escala), interrompivel);
    };
    s.atualizaProgresso = [](qint64 p) { return AtualizaProgresso(static_cast<int>(p / escala)); };
    s.informaProgresso = [](const QString& t) { InformaProgresso(t); };
    s.finalizaProgresso = [] { FinalizaProgresso(); };
}

// What the report tabs ask of the window: its reading and unsaved state, the sheet tab's hint, and the window's
// part of showing, renaming and configuring a report.
#include "platform/richtext/ui/EditorRico.h"
#include "base/ui/QV_ComandosAtributos.h"
#include "report/ui/Qv_Laudo.h"
#include "statistics_app/ui/QvOrvan.h"

#include <QAction>
#include <QLineEdit>

// Adapts the main window to the interface the tab set calls. The object holds just a reference to
// the window, so each answer is read from the window when asked, and the object must not outlive
// it. When a report is activated, it is first given the callbacks that lead back to the window;
// then the zoom box, the view, the item list and the lock are brought into line with it.
class TFOrvan::TJanelaDasAbas : public IJanelaDasAbas {
public:
    explicit TJanelaDasAbas(TFOrvan& j) : j_(j) {}

    bool LendoProjeto() const override { return j_.Lendo; }
    uint8_t AlteracoesNaoGravadas() const override { return j_.Alteracoes.Estado(); }
    QString DicaDoProjeto() const override {
        return QStringLiteral("Projeto ") + NomeDoArquivoSemExtensao(j_.Estado()) + QStringLiteral(": \r\n") +
               j_.Estado().NomeDoArquivoAtual;
    }

    void LaudoAtivado(TFormLaudo& Laudo) override {
        // The callbacks set here hold this adapter or the report by address, so they may run only
        // while both exist.
        Laudo.DefineSelecionaItemDoLaudoNoCursor([this] { j_.SelecionaItemDoLaudoNoCursor(); });
        Laudo.DefineAoMudarZoom([this](int Zoom) { j_.EditZoom->setText(QString::number(Zoom)); });
        Laudo.DefineLigaComandosAtributos([l = &Laudo] { ::LigaComandosAtributos(l->Editor()); });
        Laudo.DefineAtualizaComandosAtributos([] {});
        Laudo.DefineAoMudarReguas([this](bool Visiveis) {
            if (QAction* a = j_.Acao(tComandoOrvan::ActionMostraReguas); a && a->isCheckable()) a->setChecked(Visiveis);
        });
        j_.EditZoom->setText(QString::number(Laudo.Zoom()));
        j_.AplicaVistaAoLaudo(&Laudo);
        j_.PreencheListaDeItens();
        j_.AtualizaBloqueioDoLaudo();
    }

    void ConfiguraItemDoLaudo() override {
        // The command states are refreshed first, since the test below goes by the enabled state
        // of the action.
        j_.ActionListUpdate();
        if (j_.Acao(tComandoOrvan::ActionConfiguraItemRelatorio)->isEnabled()) j_.ActionConfiguraItemRelatorioExecute();
    }

    void LaudoRenomeado() override {
        j_.AtualizaComandosDoLaudo(j_.abas_.Atual());
        j_.RegistraAlteracao(alLaudos);
    }

private:
    TFOrvan& j_;
};

std::unique_ptr<IJanelaDasAbas> TFOrvan::novaJanelaDasAbas() { return std::make_unique<TJanelaDasAbas>(*this); }

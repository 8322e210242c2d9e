#pragma once
// The report tabs of the statistics window as a workflow of their own: which report each tab holds and which one
// is shown, the report lent to the report page, the tabs' state images, marks and texts, dragging, renaming,
// locking and deleting. The window owns it, gives it the controls it drives and answers it through
// IJanelaDasAbas; the window's commands and menus stay the window's and call it.
#include "statistics_app/core/AbasDosLaudos.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>

class QAbstractButton;
class QLineEdit;
class QPoint;
class QTabBar;
class QWidget;
class TFormLaudo;

// The sheet tab's hint for the unsaved parts of the project (change bits 1 to 64).
QString TextoDasAlteracoesNaoGravadas(uint8_t Bits);

// What the tabs ask of the window they belong to.
class IJanelaDasAbas {
public:
    virtual ~IJanelaDasAbas() = default;
    // Set while a project is read: every tab shows the reading notice.
    virtual bool LendoProjeto() const = 0;
    // The change bits of the project not yet saved: the sheet's tab shows an image for them and its hint names them.
    virtual uint8_t AlteracoesNaoGravadas() const = 0;
    // The sheet tab's hint away from that image: the project's name and file.
    virtual QString DicaDoProjeto() const = 0;
    // Laudo was lent to the report page: the window's part of showing it (its hooks, zoom box, item list, commands).
    virtual void LaudoAtivado(TFormLaudo& Laudo) = 0;
    // A double click in a report: the item the list shows selected is configured.
    virtual void ConfiguraItemDoLaudo() = 0;
    // A report took a new name: a change of the project, and the report commands name it.
    virtual void LaudoRenomeado() = 0;
};

// The tab set's strip: the tabs share its width with the arrows that reach the tabs hidden at either end.
struct tSetasDaJanela {
    QWidget* Faixa = nullptr;
    // The left panel holds the sheet's button and the left arrow; the right one the right arrow.
    QWidget* PainelEsquerdo = nullptr;
    QWidget* PainelDireito = nullptr;
    QAbstractButton* Planilha = nullptr;
    QAbstractButton* Esquerda = nullptr;
    QAbstractButton* Direita = nullptr;
};

// The tabs' state is the private base: the window's other command groups read it and keep it in line through the
// members named public below; what changes a tab on screen goes through this class's own members.
class TAbasDoOrvan : private TAbasDosLaudos {
public:
    explicit TAbasDoOrvan(IJanelaDasAbas& Janela);
    ~TAbasDoOrvan();
    TAbasDoOrvan(const TAbasDoOrvan&) = delete;
    TAbasDoOrvan& operator=(const TAbasDoOrvan&) = delete;

    // The tab set that shows the tabs (tab 0 the sheet's), the widget the reports live in hidden, and the report
    // page's panel that a shown report's content docks in. Before any tab is included.
    void Liga(QTabBar& Barra, QWidget& Dono, QWidget& Pagina);
    // The strip and its arrows, whose clicks and size the tabs follow from then on.
    void LigaSetas(QTabBar& Barra, const tSetasDaJanela& Setas);

    const TAbasDosLaudos& Dados() const { return *this; }
    using TAbasDosLaudos::AbaAposExclusao;
    using TAbasDosLaudos::AbaAtual;
    using TAbasDosLaudos::AbaDoLaudo;
    using TAbasDosLaudos::AtivaAba;
    using TAbasDosLaudos::Atual;
    using TAbasDosLaudos::DefineAtual;
    using TAbasDosLaudos::Laudo;
    using TAbasDosLaudos::LaudosDaGravacao;
    using TAbasDosLaudos::Nome;
    using TAbasDosLaudos::NomeNovoLaudo;
    using TAbasDosLaudos::NumeroDeAbas;
    using TAbasDosLaudos::PrimeiraAbaVisivel;
    using TAbasDosLaudos::Retira;
    using TAbasDosLaudos::RetiraTodos;

    // A report of the window, saved with the sheet like the reports the file brought, in a new last tab.
    TFormLaudo* CriaLaudo(const QString& Nome);
    // Gives a report (a report window, or a report kept as its file holds it) a tab of its own; gives its number.
    int Inclui(QObject* Laudo, const QString& Nome);
    // Laudo becomes the current report and lends its content to the report page.
    void Ativa(TFormLaudo* Laudo);
    // Tab Aba and its report go; none for the sheet's tab or a tab that does not exist.
    void Exclui(int Aba);
    // The tabs' state images: the current report's mark, locked and outdated reports.
    void Desenha();
    // The tabs shown from the first visible one on, and which arrows show and take a click, for the strip's width.
    void AtualizaSetas();
    // The arrows: the tab before or after the selected one is selected, hidden tabs coming into view; the sheet's
    // button selects the sheet's tab with every tab in view from the first.
    void RecuaUma();
    void AvancaUma();
    void VaiParaAPlanilha();

    // The highlight of report tabs chosen for deletion; only a report open in a window is drawn highlighted.
    void Marca(int Aba, bool Marca);
    void MarcaTodos(bool Marca);
    using TAbasDosLaudos::Marcado;
    // The text a tab shows: its own, or the reading notice while a project is being read.
    QString Texto(int Aba) const;
    // The hint of the tab set at Ponto (tab-set coordinates); empty for none.
    QString Dica(const QPoint& Ponto) const;

    // Every report open in a window is outdated, or locked. A changed sample also voids the fit the reports were
    // written with (AmostraAlterada); a changed property under appraisal leaves it theirs.
    void MarcaDesatualizados(bool AmostraAlterada = true);
    void BloqueiaTodos();
    // The lock of tab Aba's report.
    void Bloqueia(int Aba, bool Bloqueado);

    // The renaming of tab Aba in Caixa laid over the tab: Enter confirms, Esc cancels, leaving the box confirms.
    void ComecaANomear(int Aba, QLineEdit& Caixa);
    // A name that another report has is refused with a question: give another or give up.
    void ConfirmaNome();
    void CancelaNome();

private:
    void aoMoverAba(int De, int Para);
    QList<int> largurasDasAbas() const;
    int larguraDisponivel() const;

    IJanelaDasAbas& janela_;
    QPointer<QTabBar> barra_;
    QPointer<QWidget> dono_;
    QPointer<QWidget> pagina_;
    QPointer<QLineEdit> caixaDoNome_;
    tSetasDaJanela setas_;
    // The report whose content panel the page holds now.
    QPointer<QObject> emprestado_;
    // Set while the question about a name in use is open: it takes the focus from the name box, which would
    // confirm a second time.
    bool confirmandoNome_ = false;
    // The event filters put on the window's widgets, which outlive the tabs when the window goes: they go with the
    // tabs, or a box losing its focus as the window closes would call into tabs already gone.
    QList<QPointer<QObject>> filtros_;
    // The context of the connections to the window's widgets, declared last so that they are cut first.
    QObject ligacoes_;
};

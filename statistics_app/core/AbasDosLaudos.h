#pragma once
// The report tabs of the main window without the tab bar: the reports in tab order with their names, the current
// report, the first tab shown after the left arrow, the tabs chosen for deletion, and the choices that follow from
// them. The window's tab bar shows what this holds: tab 0 is the sheet's, the reports are tabs 1 to
// NumeroDeAbas() - 1, so a tab's number here is its index in the tab bar.
#include "spreadsheet/core/TLeituraGravacaoDados.h"

#include <QList>
#include <QString>

class QObject;

class TAbasDosLaudos {
public:
    // The sheet's tab counted: the tab bar's count.
    int NumeroDeAbas() const { return int(abas_.size()) + 1; }
    // The report of tab Aba; none for the sheet's tab or a tab that does not exist.
    QObject* Laudo(int Aba) const;
    QString Nome(int Aba) const;
    // The tab of Laudo; -1 when no tab holds it.
    int AbaDoLaudo(const QObject* Laudo) const;

    // A new last tab for Laudo; gives its number.
    int Inclui(QObject* Laudo, const QString& Nome);
    // Takes tab Aba away and gives its report, which the caller disposes of; a current report taken away leaves
    // none current. None for the sheet's tab or a tab that does not exist.
    QObject* Retira(int Aba);
    // Every report tab taken away, in tab order.
    QList<QObject*> RetiraTodos();
    void Renomeia(int Aba, const QString& Nome);
    // A tab dragged from De to Para; the sheet's tab stays first, so a move from or to it is refused (false).
    bool Move(int De, int Para);

    // The report of the report tab activated last; it stays current while the sheet is shown.
    QObject* Atual() const { return atual_; }
    void DefineAtual(QObject* Laudo) { atual_ = AbaDoLaudo(Laudo) >= 1 ? Laudo : nullptr; }
    // The tab of the current report; 0 for none (as the file keeps the active report).
    int AbaAtual() const;
    // The report of tab Aba becomes current when the tab holds one (the active report a file or an exchange
    // named); false, and nothing changes, otherwise.
    bool AtivaAba(int Aba);

    // The name a new report takes: "Laudo N" from the number of tabs on, the first that no tab (the sheet's,
    // named NomeDaPlanilha, included) has.
    QString NomeNovoLaudo(const QString& NomeDaPlanilha) const;
    // Whether another report tab than Aba has Nome, spaces at the ends aside: two reports of a project may not
    // share a name.
    bool NomeEmUso(int Aba, const QString& Nome) const;
    // The reports a project save writes, in tab order; a tab whose report is not kept in the file is written
    // without one.
    TListaDeLaudos LaudosDaGravacao() const;

    // The tabs chosen for deletion, drawn highlighted until the question about them is answered.
    bool Marcado(int Aba) const;
    void Marca(int Aba, bool Marca);
    void MarcaTodos(bool Marca);
    // After the reports of the marked tabs (Marcados[i] for tab i + 1) are deleted, the tab that becomes current
    // among those left: the current report's when it stays, else a neighbour; 0 for the sheet's.
    int AbaAposExclusao(const QList<bool>& Marcados) const;

    // The first tab shown after the left arrow; tabs before it are hidden.
    int PrimeiraAbaVisivel() const { return primeira_; }
    void DefinePrimeiraAbaVisivel(int Aba) { primeira_ = Aba; }
    // Tabs went away: the first shown one is kept among those left.
    void AjustaPrimeiraAbaVisivel();
    // The tab Selecionada is shown: the left arrow reaches it by making it the first shown when it was hidden.
    void RecuaAte(int Selecionada);
    // The tab Selecionada is shown at the right end: tabs are hidden from the left until it fits, given the
    // tabs' widths and the width the tab set has.
    void AvancaAte(int Selecionada, const QList<int>& Larguras, int LarguraDisponivel);

private:
    struct tAba {
        QObject* laudo = nullptr;
        QString nome;
        bool marcado = false;
    };
    // Tab i + 1 of the tab bar.
    QList<tAba> abas_;
    QObject* atual_ = nullptr;
    int primeira_ = 0;
};

// A report tab's hint by the pointer's distance from the tab's left and right edges (pixels).
QString DicaDoLaudoNaAba(int DistanciaEsquerda, int DistanciaDireita, bool Bloqueado, bool Atualizado);

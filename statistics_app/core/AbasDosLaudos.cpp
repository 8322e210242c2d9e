/*
 * Keeps the reports in a list whose position i stands for tab i + 1, so lookups and edits check a
 * tab number against NumeroDeAbas() and subtract one before touching the list. The current report
 * is held as a pointer and turned back into a tab number by a search, so it stays right when other
 * tabs move or go away. Reports are not deleted here: a removal hands the pointers back. The first
 * visible tab is a plain number that removals leave alone, so AjustaPrimeiraAbaVisivel has to
 * follow them.
 */
#include "statistics_app/core/AbasDosLaudos.h"

#include "statistics_app/core/ElaboracaoDoLaudo.h"
#include "statistics_app/core/VistaDaJanela.h"

#include <QObject>
#include <QStringList>
#include <algorithm>

QObject* TAbasDosLaudos::Laudo(int Aba) const {
    if (Aba < 1 || Aba >= NumeroDeAbas()) return nullptr;
    return abas_[Aba - 1].laudo;
}

QString TAbasDosLaudos::Nome(int Aba) const {
    if (Aba < 1 || Aba >= NumeroDeAbas()) return {};
    return abas_[Aba - 1].nome;
}

int TAbasDosLaudos::AbaDoLaudo(const QObject* Laudo) const {
    // AbaAtual passes a null atual_ here, which must not match an entry that was included without
    // a report.
    if (!Laudo) return -1;
    for (int i = 0; i < abas_.size(); ++i)
        if (abas_[i].laudo == Laudo) return i + 1;
    return -1;
}

int TAbasDosLaudos::Inclui(QObject* Laudo, const QString& Nome) {
    abas_.append({Laudo, Nome, false});
    return int(abas_.size());
}

QObject* TAbasDosLaudos::Retira(int Aba) {
    if (Aba < 1 || Aba >= NumeroDeAbas()) return nullptr;
    QObject* laudo = abas_.takeAt(Aba - 1).laudo;
    // The caller may delete the report it gets back, so the current pointer must not go on naming
    // it.
    if (laudo && laudo == atual_) atual_ = nullptr;
    return laudo;
}

QList<QObject*> TAbasDosLaudos::RetiraTodos() {
    QList<QObject*> laudos;
    for (const tAba& a : abas_) laudos << a.laudo;
    abas_.clear();
    atual_ = nullptr;
    return laudos;
}

void TAbasDosLaudos::Renomeia(int Aba, const QString& Nome) {
    if (Aba >= 1 && Aba < NumeroDeAbas()) abas_[Aba - 1].nome = Nome;
}

bool TAbasDosLaudos::Move(int De, int Para) {
    if (De < 1 || Para < 1 || De >= NumeroDeAbas() || Para >= NumeroDeAbas()) return false;
    abas_.move(De - 1, Para - 1);
    return true;
}

int TAbasDosLaudos::AbaAtual() const { return std::max(0, AbaDoLaudo(atual_)); }

bool TAbasDosLaudos::AtivaAba(int Aba) {
    QObject* laudo = Laudo(Aba);
    if (!laudo) return false;
    atual_ = laudo;
    return true;
}

QString TAbasDosLaudos::NomeNovoLaudo(const QString& NomeDaPlanilha) const {
    QStringList nomes{NomeDaPlanilha};
    for (const tAba& a : abas_) nomes << a.nome;
    return ::NomeNovoLaudo(nomes);
}

bool TAbasDosLaudos::NomeEmUso(int Aba, const QString& Nome) const {
    // The loop starts at tab 1, so the sheet's own name is not compared.
    for (int i = 1; i < NumeroDeAbas(); ++i)
        if (i != Aba && abas_[i - 1].nome.trimmed() == Nome.trimmed()) return true;
    return false;
}

TListaDeLaudos TAbasDosLaudos::LaudosDaGravacao() const {
    TListaDeLaudos laudos;
    // A failed cast gives a null pointer, but the entry still goes in: the list's positions must
    // keep matching the tab numbers.
    for (const tAba& a : abas_) laudos.append({a.nome, dynamic_cast<TLaudoDoArquivo*>(a.laudo)});
    return laudos;
}

bool TAbasDosLaudos::Marcado(int Aba) const { return Aba >= 1 && Aba < NumeroDeAbas() && abas_[Aba - 1].marcado; }

void TAbasDosLaudos::Marca(int Aba, bool Marca) {
    if (Aba >= 1 && Aba < NumeroDeAbas()) abas_[Aba - 1].marcado = Marca;
}

void TAbasDosLaudos::MarcaTodos(bool Marca) {
    for (tAba& a : abas_) a.marcado = Marca;
}

int TAbasDosLaudos::AbaAposExclusao(const QList<bool>& Marcados) const {
    return LaudoAposExclusao(NumeroDeAbas(), AbaAtual(), Marcados);
}

void TAbasDosLaudos::AjustaPrimeiraAbaVisivel() {
    // With four tabs left (0 to 3) and primeira_ at 6, it becomes 3.
    if (primeira_ >= NumeroDeAbas()) primeira_ = std::max(0, NumeroDeAbas() - 1);
}

void TAbasDosLaudos::RecuaAte(int Selecionada) {
    if (Selecionada < primeira_) primeira_ = Selecionada;
}

void TAbasDosLaudos::AvancaAte(int Selecionada, const QList<int>& Larguras, int LarguraDisponivel) {
    // The sum is the first tab past those that fit: with primeira_ 2 and three fitting, tabs 2 to
    // 4 show, so tab 5 makes it advance. Stopping at Selecionada ends the loop even when that tab
    // alone is too wide.
    while (primeira_ < Selecionada && primeira_ + AbasQueCabem(Larguras, primeira_, LarguraDisponivel) <= Selecionada)
        ++primeira_;
}

QString DicaDoLaudoNaAba(int DistanciaEsquerda, int DistanciaDireita, bool Bloqueado, bool Atualizado) {
    // In a narrow tab both distances can be under 16; the left one is tested first and wins.
    if (DistanciaEsquerda >= 0 && DistanciaEsquerda < 16) return QStringLiteral("Laudo selecionado");
    if (DistanciaDireita < 0 || DistanciaDireita >= 16) return {};
    if (Bloqueado && !Atualizado)
        return QStringLiteral("Laudo bloqueado para ser reescrito.\r\nEste laudo foi elaborado com dados diferentes\r\n"
                              "dos constantes atualmente na planilha");
    if (Bloqueado) return QStringLiteral("Laudo bloqueado para ser reescrito.");
    if (Atualizado) return {};
    return QStringLiteral("Laudo elaborado com dados\r\ndiferentes dos dados atualmente\r\nexistentes na planilha");
}

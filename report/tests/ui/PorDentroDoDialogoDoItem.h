#pragma once
// The item dialog's internal routines that its tests set the dialog up with (component tabs and panels, chart
// tabs, the kept settings' notice) or check one by one, without loading an item as a user would.
#include "report/ui/QVConfiguraItemRelatorio.h"

#include <QList>
#include <QPoint>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>
#include <utility>

template <> struct tPorDentro<TChaveDosTestes, TFConfiguraItemRelatorio> {
    TFConfiguraItemRelatorio& d;

    // --- the dialog's state
    void DefinePreparaImpressora(std::function<bool(QPrinter&)> Prepara) {
        d.DefinePreparaImpressora(std::move(Prepara));
    }
    bool SoImprimeOuExporta() const { return d.SoImprimeOuExporta(); }
    void EsqueceOriginal() { d.EsqueceOriginal(); }
    void DefineCopia(std::unique_ptr<tItemLaudo> Copia) { d.DefineCopia(std::move(Copia)); }
    void DefineCarregando(bool Carregando) { d.DefineCarregando(Carregando); }
    bool MostraProgressoDaAplicacao() const { return d.MostraProgressoDaAplicacao(); }
    const QStringList& EstilosDoExemploAtual() const { return d.EstilosDoExemploAtual(); }
    tRegistroGrafico* FormatoEmEdicao() const { return d.FormatoEmEdicao(); }
    int GraficoDaAba(int Aba) const { return d.GraficoDaAba(Aba); }
    bool ArrastandoAbaGrafico() const { return d.ArrastandoAbaGrafico(); }
    void DefineListaItens(std::vector<tItemLaudo*> Lista) { d.DefineListaItens(std::move(Lista)); }

    // --- component tabs, panels and the font commands' records
    void LimpaAbas() { d.LimpaAbas(); }
    void DefineAbasComponentes(QTabBar* Aba, const QStringList& Legendas, const QList<void*>& Formatos) {
        d.DefineAbasComponentes(Aba, Legendas, Formatos);
    }
    void SelecionaAbaSemEvento(QTabBar* Aba, int Indice) { d.SelecionaAbaSemEvento(Aba, Indice); }
    static int AbaSelecionada(const QTabBar* Aba) { return TFConfiguraItemRelatorio::AbaSelecionada(Aba); }
    // The record of the working copy a tab carries (none for no tab).
    static void* RegistroDaAba(const QTabBar* Aba, int Indice) {
        return TFConfiguraItemRelatorio::RegistroDaAba(Aba, Indice);
    }
    void MostraPaineis(const QList<QWidget*>& Paineis) { d.MostraPaineis(Paineis); }
    // The font toolbar: the records it edits and its commands.
    TFontesDoItem& Fontes() { return *d.fontes_; }
    void MontaComentarios(bool ComAnalise, bool MostraComentarios, QWidget* Primeiro = nullptr,
                          QWidget* Segundo = nullptr) {
        d.MontaComentarios(ComAnalise, MostraComentarios, Primeiro, Segundo);
    }
    void MontaDestaques(const QList<tCaixaDeDestaque>& Caixas) { d.MontaDestaques(Caixas); }

    // --- loading, the preview and the kept settings
    // The sample table's page, which its tests hold in loading as the dialog does.
    tPaginaAmostra& PaginaAmostra() { return *d.amostra_; }
    int PaginaDoTipo(int Tipo, QWidget** Painel) const { return d.PaginaDoTipo(Tipo, Painel); }
    void CarregaItemTexto(tItemLaudo* Item, uint8_t Modo) { d.CarregaItemTexto(Item, Modo); }
    int IncluiEstilosMarcadores(EditorRico* Editor) { return d.IncluiEstilosMarcadores(Editor); }
    void MontaAvisoTitulos() { d.MontaAvisoTitulos(); }
    int ContaItensDoModo(const tItemLaudo* Item) const { return d.ContaItensDoModo(Item); }
    int ContaItensDaFamilia(const tItemLaudo* Item) const { return d.ContaItensDaFamilia(Item); }
    static void NomeDaFamilia(const tItemLaudo* Item, QString& Texto) {
        TFConfiguraItemRelatorio::NomeDaFamilia(Item, Texto);
    }

    // --- charts
    void CarregaFormatoGrafico(tRegistroGrafico* Formato, bool Corpo, bool Barras, bool Curva, bool Comentarios,
                               bool Destaques) {
        d.CarregaFormatoGrafico(Formato, Corpo, Barras, Curva, Comentarios, Destaques);
    }
    // The chart's curve and grid colours.
    TCoresDoGrafico& CoresDoGrafico() { return *d.cores_; }
    void MontaAbasGraficos() { d.MontaAbasGraficos(); }
    // The resolution box's entries.
    static int IndiceResolucao(int32_t& Dpi) { return TFConfiguraItemRelatorio::IndiceResolucao(Dpi); }
    static int ResolucaoDoIndice(int Indice) { return TFConfiguraItemRelatorio::ResolucaoDoIndice(Indice); }
    void Replica(TFConfiguraItemRelatorio::tReplicacao Parte) { d.Replica(Parte); }
};

inline tPorDentro<TChaveDosTestes, TFConfiguraItemRelatorio> PorDentro(TFConfiguraItemRelatorio& d) { return {d}; }

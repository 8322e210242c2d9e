#pragma once
// Conditions that the user types to select and to find records: "[Área (m²)] > 150,5 _E_ [Bairro] = Centro".
// A condition becomes a filter tree of the table layer evaluated over the records in memory; nothing typed
// ever becomes a statement. The whole text is checked before anything changes: a text with any fault is
// refused with a message that names the fault and its position, and nothing of it is applied.
#include "platform/tabelas/TabelaParadox.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// Longest condition accepted, in characters.
constexpr int TamanhoMaximoDaCondicao = 255;

struct TCondicaoTraduzida {
    std::shared_ptr<TFiltroParadox> Filtro; // prepared on the table's fields; null when refused
    QString Erro;                           // the fault, in words, with its position
    int Posicao = 0;                        // 1-based character of the fault; 0 when accepted
    bool Aceita() const { return Filtro != nullptr; }
};

// Translates the text: "[" title "]", an operator (= <> > < >= <=), a value, and between comparisons "_E_"
// (binds first) or "_OU_". A value between double quotes ends only at its closing quote; without quotes it
// runs up to the next "_" or the end. `titulos` and `nomes` are parallel: the title offered and the table
// column it stands for. On a number, date or logical field a value in brackets naming an offered field, or a
// column name of the table, compares with that field; on a text field a column name does. `semCaixa` puts
// both sides of a text comparison through MaiusculasAcentuadas.
TCondicaoTraduzida TraduzCondicao(const QString& texto, const QStringList& nomes, const QStringList& titulos,
                                  const std::vector<TCampoParadox>& campos, bool semCaixa);

enum class TModoDoFiltro {
    SelecaoAtual,     // "Aplicar filtro na seleção atual": a selected record stays only when the condition holds
    TodoBanco,        // "... em todo o banco de dados": selected exactly the records where it holds
    AdicionaASelecao, // "Adicionar à seleção atual": records where it holds become selected too
    Reexibir,         // every record selected; no condition
    Inverter,         // every mark turned over; no condition
};

// Sets the selection marks ("SELECIONADO") by the mode and writes the table. All or nothing: on a failure the
// marks are as they were, in memory and on disk, and `erro` says why.
bool AplicaFiltro(TTabelaParadox& tabela, TModoDoFiltro modo, const TFiltroParadox* condicao, QString* erro);

// Whether the record at the position is selected (shown by the window).
bool RegistroSelecionado(const TTabelaParadox& tabela, int posicao);
int NumeroDoRegistro(const TTabelaParadox& tabela, int posicao);

// The last locate and its occurrences, kept from one use of the dialog to the next. Occurrences count in
// creation order among the selected records, or among all of them with the whole-database option.
class TLocalizadorDeRegistros {
public:
    // Remembers the condition, its text, the table and the option, and finds the first occurrence: the
    // "REG_NUM" found, or -1. With the whole-database option a hidden record found becomes selected (and the
    // table is written).
    int Localiza(TTabelaParadox& tabela, std::shared_ptr<TFiltroParadox> condicao, const QString& texto,
                 bool todoBanco);
    // The next or previous occurrence of the last locate on this table; -1 when there is none or the last
    // locate was on another table.
    int ProximaOcorrencia(TTabelaParadox& tabela);
    int OcorrenciaAnterior(TTabelaParadox& tabela);
    // The n-th occurrence (n < 0 counts as 0, which finds nothing). When fewer than n records satisfy the
    // condition the occurrence number becomes their count, so that "previous" finds the last of them.
    int LocalizaOcorrencia(TTabelaParadox& tabela, int n);
    // Forgets the last locate (another database was opened).
    void Reinicia();

    bool TemCondicao() const { return condicao_ != nullptr; }
    int Ocorrencia() const { return ocorrencia_; }
    QString TextoDaCondicao() const { return texto_; }
    void DefineTextoDaCondicao(const QString& texto) { texto_ = texto; }
    bool TodoBanco() const { return todoBanco_; }

private:
    std::shared_ptr<TFiltroParadox> condicao_;
    QString texto_;
    int ocorrencia_ = 0;
    QString tabela_;
    bool todoBanco_ = false;
};

#pragma once
// Sorting the records of the data table, and the rules of the sort dialog without its widgets. Every criterion
// sorts in its own direction; letters compare without regard to case (accented ones included); an empty value
// comes first ascending and last descending; records that tie keep the order in which they were created.
#include "platform/tabelas/TabelaParadox.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <vector>

struct TCriterioDeOrdenacao {
    QString Campo; // table column
    bool Decrescente = false;
    bool operator==(const TCriterioDeOrdenacao&) const = default;
};
using TOrdemDosRegistros = std::vector<TCriterioDeOrdenacao>;

// How long a sort runs before its wait window shows, in milliseconds.
constexpr int EsperaDoAvisoDeOrdenacao = 300;

// The wait window of a sort ("Aguarde. Ordenando..."), shown through the services once the sort has run longer
// than the wait: a quick sort flashes nothing, a long one on a large table tells the user what the program is
// doing. The sort runs on the main thread, so it looks at the clock now and then itself (Verifica); the window
// closes when the object goes.
class TAvisoDeOrdenacao {
public:
    explicit TAvisoDeOrdenacao(int esperaEmMs = EsperaDoAvisoDeOrdenacao);
    ~TAvisoDeOrdenacao();
    TAvisoDeOrdenacao(const TAvisoDeOrdenacao&) = delete;
    TAvisoDeOrdenacao& operator=(const TAvisoDeOrdenacao&) = delete;
    void Verifica();
    bool Mostrado() const { return mostrado_; }

private:
    QElapsedTimer relogio_;
    int espera_;
    bool mostrado_ = false;
};

// The positions given, sorted in place by the criteria (an empty list keeps them as they are). False and a
// message, positions untouched, when a criterion names no column of the table. `aviso`, when given, is looked
// at while the sort runs.
bool OrdenaTabela(const TTabelaParadox& tabela, const TOrdemDosRegistros& criterios, std::vector<int>& posicoes,
                  QString* erro, TAvisoDeOrdenacao* aviso = nullptr);

// The records in view: the selected ones in creation order, then sorted by the criteria.
bool RegistrosEmVista(const TTabelaParadox& tabela, const TOrdemDosRegistros& criterios, std::vector<int>& posicoes,
                      QString* erro, TAvisoDeOrdenacao* aviso = nullptr);

// Direction marks of the dialog's criteria.
constexpr int MarcaCrescente = 100;
constexpr int MarcaDecrescente = 200;
// The title that stands for the creation order in the dialog.
inline const QString TituloDoNumeroDoRegistro = QStringLiteral("# registro");

struct TCriterioDoDialogo {
    QString Titulo;
    int Marca = MarcaCrescente;
    bool operator==(const TCriterioDoDialogo&) const = default;
};
using TCriteriosDoDialogo = std::vector<TCriterioDoDialogo>;

QString NomeDaDirecao(int marca);

// The dialog's criteria, with the titles it offers (the creation-order title first).
class TCriteriosDeOrdenacaoDados {
public:
    // `titulos` and `nomes` are parallel; the creation-order entry is put at their head. The remembered
    // criteria (`lembrados`, the criteria of the dialog's last use in this run) are taken when every one of them
    // is offered, else forgotten.
    TCriteriosDeOrdenacaoDados(const QStringList& titulos, const QStringList& nomes, TCriteriosDoDialogo& lembrados);

    const QStringList& Titulos() const { return titulos_; }
    const TCriteriosDoDialogo& Criterios() const { return criterios_; }
    bool Oferecido(const QString& titulo) const { return titulos_.contains(titulo); }
    int Posicao(const QString& titulo) const;

    // Adds the title at the end with the mark, or changes the mark of the criterion already there; gives its
    // position. A text that is not an offered title is refused (-1): it names no column.
    int Adiciona(const QString& titulo, int marca);
    // Removes the criterion at the position and, when given, the one of that title too; gives the position to
    // select afterwards (the last, -1 when none is left).
    int Remove(int posicao, const QString& tituloDaCaixa);

    // The message line: the selected criterion when the list has the focus, else a summary.
    QString Mensagem(bool listaComFoco, int selecionado) const;

    struct Estados {
        bool Remove = false, Crescente = false, Decrescente = false, Ordenar = false;
    };
    // `textoDaCaixa` is the field box's text; `selecaoDaCaixa` whether the box has an item selected.
    Estados EstadosDosBotoes(int selecionado, bool selecaoDaCaixa, const QString& textoDaCaixa) const;

    // The sort the criteria ask for, each in its direction.
    TOrdemDosRegistros Ordem() const;
    // The criteria are remembered for the next use, also after a cancel.
    void Lembra() const { lembrados_ = criterios_; }

private:
    QStringList titulos_, nomes_;
    TCriteriosDoDialogo& lembrados_;
    TCriteriosDoDialogo criterios_;
};

#pragma once
// The look of a database's grid kept beside its table (the data file's name with ".INI"): the width and the
// alignment of each visible column by field name, whether the grid uses the record sheets' fonts, and the
// report's zoom. And the column snapshot: widths and alignments kept by field name while a command rebuilds
// the grid's columns, so that each column comes back as it was.
#include "database_processor/core/TDBPlanilhaDados.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class TTabelaParadox;

// Alignments are the grid's codes (alEsquerda, alDireita, alCentro); the file stores them through
// AlinhamentoParaIni: 1 centre, 2 right, 3 left, and reads any other value as left.

// One column of the grid in display order: the field it shows, its width in pixels, its alignment.
struct TColunaDaPlanilha {
    QString Campo;
    int Largura = 64;
    uint8_t Alinhamento = alEsquerda;
    bool operator==(const TColunaDaPlanilha&) const = default;
};

constexpr int ZoomMinimo = 20;
constexpr int ZoomMaximo = 300;

struct TAspectoDaVisao {
    bool LetrasEspeciais = false;
    int Zoom = 100;
};

// The settings file of a data file in the data folder: only the data file's name counts, whatever folder the
// registry may write before it.
QString ArquivoDaConfiguracaoDaVisao(const QString& pastaDeDados, const QString& arquivoDeDados);

// Reads the file into the columns (a width only where the file has one, an alignment with the column's own as
// the default) and gives the zoom, limited to 20..300, and the special-format flag. A missing file or key, or a
// value that is not a number, gives the defaults.
TAspectoDaVisao LeConfiguracaoDaVisao(const QString& arquivo, std::vector<TColunaDaPlanilha>& colunas);
// Writes the zoom and the flag, and with more than one column the width and alignment of every column given
// (the visible ones); other fields' lines stay in the file. False and the reason when the file cannot be saved.
bool GravaConfiguracaoDaVisao(const QString& arquivo, const TAspectoDaVisao& aspecto,
                              const std::vector<TColunaDaPlanilha>& colunas, QString* erro);

struct RecLarguraCampo {
    QString Campo;
    int32_t Largura = -1; // -1: the field had no visible column
    uint8_t Alinhamento = alEsquerda;
};

class TInstantaneoDasColunas {
public:
    // One entry per field of the table, in field order: its column's width when it has one, else -1; the
    // grid's alignment of the field (`alinhamentos` parallel to `campos`; left when absent). Nothing while a
    // snapshot is being put back.
    void Guarda(const QStringList& campos, const std::vector<uint8_t>& alinhamentos,
                const std::vector<TColunaDaPlanilha>& colunas);
    // Each column found by its field takes the entry's width (-1 leaves the width the rebuild gave it) and
    // alignment; a column not found takes what the view settings file holds. From here until Termina the
    // snapshot is being put back: the grid's width changes are the snapshot's own, not the user's.
    void Restaura(std::vector<TColunaDaPlanilha>& colunas, const QString& arquivoDaVisao);
    // The columns are on the grid: the snapshot is emptied.
    void Termina() {
        restaurando_ = false;
        entradas_.clear();
    }
    bool Restaurando() const { return restaurando_; }
    bool Vazio() const { return entradas_.empty(); }
    const std::vector<RecLarguraCampo>& Entradas() const { return entradas_; }
    void Esvazia() { entradas_.clear(); }

private:
    std::vector<RecLarguraCampo> entradas_;
    bool restaurando_ = false;
};

// The row of the view (positions of the table's records) whose REG_NUM is the number, reached by stepping from
// the first row; when the view ends first, its last row; -1 for an empty view.
int LinhaDoRegistro(const TTabelaParadox& tabela, const std::vector<int>& visao, int numero);

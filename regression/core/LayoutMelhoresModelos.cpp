/*
 * Rebuilds the table layout from the detail grid's headers and the kept settings. Columns are
 * matched to their settings by header text, so the key table and the grid must spell a header
 * alike. Starting widths are set first, kept places and widths override them, unplaced columns
 * fill the gaps, and at the end the widths are reordered from per column to per place.
 */
#include "regression/core/LayoutMelhoresModelos.h"

#include "base/core/TEditGridDados.h"
#include "platform/ini/TIniFile.h"
#include "regression/core/Qv_DetalhesModelos.h"

#include <algorithm>

// When two kept places collide, the entry listed first wins, so the order here matters.
const std::array<std::pair<const char*, const char*>, 12> ChavesDasColunasDosMelhoresModelos = {{
    {"Correlação", "CCr"},
    {"r² ajustado", "CR2a"},
    {"F Calculado", "CCFc"},
    {"F Tabelado", "CCFt"},
    {"Regressores", "CCRb"},
    {"Nº de \"Outliers\"", "CCNO"},
    {"Normalidade", "CCNM"},
    {"Autocorrelação", "CCAC"},
    {"Valor Avaliado", "CCVA"},
    {"Limite inferior", "CCVM"},
    {"Limite superior", "CCVX"},
    {"Precisão", "CCPC"},
}};

tLayoutDosMelhoresModelos LayoutGuardadoDosMelhoresModelos(const TGradeDeDetalhesDaPesquisa& Grade,
                                                           const TCustomIniFile* Ini) {
    const int n = ColunasDeDetalhe;
    std::vector<QString> cabecalhos(static_cast<size_t>(n));
    for (int c = 1; c < n; ++c) cabecalhos[size_t(c)] = Grade.Cabecalhos[size_t(c)];
    auto colunaDoCabecalho = [&](const QString& h) {
        for (int c = 1; c < n; ++c)
            if (cabecalhos[size_t(c)] == h) return c;
        return -1;
    };
    std::vector<int> larguras(size_t(n), LarguraPadraoDosMelhoresModelos);
    larguras[cdNumero] = LarguraDoNumeroDosMelhoresModelos;
    larguras[cdRegressores] = LarguraDosRegressoresDosMelhoresModelos;
    for (int c = cdValorAvaliado; c <= cdPrecisao; ++c)
        for (int r = 1; r < Grade.RowCount(); ++r)
            if (Grade.Celula(c, r) == detalhes::ImpossivelCalcular) {
                // One such cell is enough. This runs before the settings are read, so a kept width
                // still wins: 110 becomes 140 here, and a kept 90 then makes it 90.
                larguras[size_t(c)] = std::max(LarguraDeImpossivelCalcular, larguras[size_t(c)]);
                break;
            }

    // The places are worked out as the window restores them: kept places first, the other columns in their
    // order in the places left free.
    std::vector<QString> ordem(static_cast<size_t>(n));
    for (const auto& [cabecalho, chave] : ChavesDasColunasDosMelhoresModelos) {
        const QString h = QString::fromUtf8(cabecalho);
        const int c = colunaDoCabecalho(h);
        if (c < 0 || !Ini) continue;
        const int destino = Ini->ReadInteger(SecaoDosMelhoresModelos, QString::fromUtf8(chave), -1);
        // A missing key gives -1 and fails the range test, as does 0, the place of the model
        // numbers; such a column is placed by the next loop.
        if (destino >= 1 && destino < n && ordem[size_t(destino)].isEmpty()) ordem[size_t(destino)] = h;
        const int largura = Ini->ReadInteger(SecaoDosMelhoresModelos, QStringLiteral("W") + QString::fromUtf8(chave),
                                             larguras[size_t(c)]);
        if (largura > 0) larguras[size_t(c)] = largura;
    }
    // With columns A, B, C and B kept at place 1, A goes to 2 and C to 3.
    size_t livre = 1;
    for (int c = 1; c < n; ++c) {
        const QString& h = cabecalhos[size_t(c)];
        if (std::find(ordem.begin() + 1, ordem.end(), h) != ordem.end()) continue;
        while (livre < ordem.size() && !ordem[livre].isEmpty()) ++livre;
        if (livre < ordem.size()) ordem[livre] = h;
    }

    tLayoutDosMelhoresModelos l;
    l.Colunas.push_back(cdNumero);
    for (int t = 1; t < n; ++t) {
        const int c = colunaDoCabecalho(ordem[size_t(t)]);
        // A place whose header finds no column takes the column of its own number.
        l.Colunas.push_back(c >= 1 ? c : t);
    }
    for (int c : l.Colunas) l.Larguras.push_back(larguras[size_t(c)]);
    const TEditGridDados padrao;
    // At least a header and one row, even for an empty grid.
    l.Alturas.assign(size_t(std::max(2, Grade.RowCount())), padrao.DefaultRowHeight());
    l.Alturas[0] = AlturaDoCabecalhoDosMelhoresModelos;
    return l;
}

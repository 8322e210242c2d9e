/*
 * Builds, checks and recognises the two files of a secondary index: ".XG0", a table of its own
 * with one record per table record in the order of the indexed field, and ".YG0", a block index
 * over it. MontaIndiceSecundario sorts and encodes the records, cuts them into blocks and takes
 * the first key of each block for ".YG0". ConfereIndiceSecundario goes the other way, sorting the
 * table again with the same OrdemDoIndice and comparing it with what both files hold. Both expect
 * `blocoDe` to run parallel to `registros`, giving the data block of each record. Mismatches found
 * while checking end in falha, which does not return.
 */
#include "platform/tabelas/IndiceSecundario.h"

#include "platform/texto/Windows1252.h"

#include <QFileInfo>
#include <algorithm>
#include <functional>
#include <numeric>

namespace paradox_interno {

namespace {

constexpr uint8_t TipoDoArquivoXG = 8; // secondary index kept up to date with every change
constexpr uint8_t TipoDoArquivoYG = 7;
const QString NomeDaDica = QStringLiteral("Hint");

// The hint is a short integer: blocks past its range are hinted as its last value (a hint, not a pointer).
int dica(int bloco) { return std::min(bloco, 0x7FFF); }

// The fields of an index record: the indexed field, the primary key, the hint.
std::vector<TCampoParadox> camposDoIndice(const TIndiceSecundarioParadox& def, const std::vector<TCampoParadox>& campos,
                                          int chave) {
    // With a primary key of two fields the result has four: indexed field, key 1, key 2, hint. The
    // code below relies on these positions, so the key field k of the table is at k + 1 here. The
    // indexed field must exist in `campos`, otherwise everything moves down one place.
    std::vector<TCampoParadox> r;
    for (const auto& c : campos)
        if (c.Nome.compare(def.Campo, Qt::CaseInsensitive) == 0) r.push_back(c);
    r.insert(r.end(), campos.begin(), campos.begin() + chave);
    r.push_back({NomeDaDica, TTipoCampoParadox::Curto, 0});
    return r;
}

int posicaoDoCampo(const std::vector<TCampoParadox>& campos, const QString& nome) {
    for (size_t i = 0; i < campos.size(); ++i)
        if (campos[i].Nome.compare(nome, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
}

// The name may differ in case, but type and size must match, since they decide how many bytes the
// field takes and how they are decoded.
bool mesmoCampo(const TCampoParadox& a, const TCampoParadox& b) {
    return a.Nome.compare(b.Nome, Qt::CaseInsensitive) == 0 && a.Tipo == b.Tipo && a.Tamanho == b.Tamanho;
}

// The definition a read ".XG0" describes, checked against the table.
TIndiceSecundarioParadox definicaoLida(const Leitura& l, const std::vector<TCampoParadox>& campos, int chave) {
    // One indexed field, `chave` key fields and the hint make chave + 2 fields, and all but the
    // hint form the index's own key. This test comes first because the lines below index l.campos
    // by those positions.
    if (static_cast<int>(l.campos.size()) != chave + 2 || l.chave != chave + 1)
        falha(QStringLiteral("os campos do índice secundário não correspondem à tabela"));
    const TCampoParadox& dica = l.campos.back();
    if (dica.Tipo != TTipoCampoParadox::Curto || dica.Nome.compare(NomeDaDica, Qt::CaseInsensitive) != 0)
        falha(QStringLiteral("o índice secundário não tem a dica de bloco"));
    for (int i = 0; i < chave; ++i)
        if (!mesmoCampo(l.campos[static_cast<size_t>(i + 1)], campos[static_cast<size_t>(i)]))
            falha(QStringLiteral("a chave do índice secundário não corresponde à tabela"));
    const int campo = posicaoDoCampo(campos, l.campos[0].Nome);
    if (campo < 0 || !mesmoCampo(l.campos[0], campos[static_cast<size_t>(campo)]))
        falha(QStringLiteral("o campo do índice secundário não existe na tabela"));
    // The index's name comes from the place where a table keeps its own name, and the field's name
    // is taken in the table's spelling. SemCaixa is set to true here rather than read from the
    // file, so ConfereIndiceSecundario expects the order that ignores case.
    TIndiceSecundarioParadox def{l.nomeDaTabela, campos[static_cast<size_t>(campo)].Nome, true};
    if (!IndiceSecundarioValido(def, campos, chave, nullptr))
        falha(QStringLiteral("o índice secundário não serve para a tabela"));
    return def;
}

} // namespace

// Case is ignored only when both values are strings; numbers, dates and empty variants go to
// ComparaValores even with `semCaixa`.
int ComparaNoIndice(const QVariant& a, const QVariant& b, bool semCaixa) {
    if (semCaixa && a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString) {
        const int c = a.toString().compare(b.toString(), Qt::CaseInsensitive);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    return ComparaValores(a, b);
}

// The match is exact, with no conversion: a Longo field takes an Int but not a LongLong or a
// Double. Blob fields fall to the default and accept nothing, as they cannot be indexed.
bool ValorDoTipoDoCampo(const TCampoParadox& campo, const QVariant& valor) {
    switch (campo.Tipo) {
    case TTipoCampoParadox::Alfa: return valor.typeId() == QMetaType::QString;
    case TTipoCampoParadox::Logico: return valor.typeId() == QMetaType::Bool;
    case TTipoCampoParadox::Curto:
    case TTipoCampoParadox::Longo:
    case TTipoCampoParadox::AutoIncremento: return valor.typeId() == QMetaType::Int;
    case TTipoCampoParadox::Numero:
    case TTipoCampoParadox::Moeda: return valor.typeId() == QMetaType::Double;
    case TTipoCampoParadox::Data: return valor.typeId() == QMetaType::QDate;
    case TTipoCampoParadox::Hora: return valor.typeId() == QMetaType::QTime;
    default: return false;
    }
}

// Returns positions in `registros`, not the records themselves. Equal values keep the table's
// order in both paths, which makes the result repeatable: the check can compare record by record
// with what was written.
std::vector<int> OrdemDoIndice(const std::vector<TRegistroParadox>& registros, int campo, bool semCaixa) {
    std::vector<int> ordem(registros.size());
    const auto c = static_cast<size_t>(campo);
    // A logical column (every table's selection marks) has three values: empty, false, true. Taking them in
    // three stable runs gives the order of the sort below at a fraction of its cost.
    std::vector<int> vazios, falsos, verdadeiros;
    // One pass both tests the column and fills the runs. For true, empty, false, true the runs are
    // {1}, {2} and {0, 3}, giving the order 1, 2, 0, 3. The first value that is neither empty nor
    // a Bool drops the runs and leaves the work to the sort. A column with only empty values also
    // ends here, in table order.
    bool logico = true;
    for (size_t i = 0; logico && i < registros.size(); ++i) {
        const QVariant& v = registros[i][c];
        if (!v.isValid() || v.isNull())
            vazios.push_back(static_cast<int>(i));
        else if (v.typeId() == QMetaType::Bool)
            (v.toBool() ? verdadeiros : falsos).push_back(static_cast<int>(i));
        else
            logico = false;
    }
    if (logico) {
        auto fim = std::copy(vazios.begin(), vazios.end(), ordem.begin());
        fim = std::copy(falsos.begin(), falsos.end(), fim);
        std::copy(verdadeiros.begin(), verdadeiros.end(), fim);
        return ordem;
    }
    std::iota(ordem.begin(), ordem.end(), 0);
    std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) {
        return ComparaNoIndice(registros[static_cast<size_t>(a)][c], registros[static_cast<size_t>(b)][c], semCaixa) <
               0;
    });
    return ordem;
}

// Says whether the table can have this index, and puts the reason in `erro` when that is not null.
// The field must lie outside the primary key and not be a blob.
bool IndiceSecundarioValido(const TIndiceSecundarioParadox& def, const std::vector<TCampoParadox>& campos, int chave,
                            QString* erro) {
    const int campo = posicaoDoCampo(campos, def.Campo);
    // The limit of 25 is counted in Windows-1252 bytes, the form the name is converted to here,
    // and not in QString characters.
    const QByteArray nome = ParaWindows1252(def.Nome);
    QString motivo;
    // The order of these tests matters: a missing field (-1) has to be caught before the last one
    // uses `campo` to index `campos`.
    if (chave < 1)
        motivo = QStringLiteral("uma tabela sem chave primária não tem índice secundário");
    else if (def.Nome.isEmpty() || nome.size() > 25 || nome.contains('\0'))
        motivo = QStringLiteral("nome de índice inválido");
    else if (campo < 0)
        motivo = QStringLiteral("o campo %1 não existe").arg(def.Campo);
    else if (campo < chave || CampoEhBlob(campos[static_cast<size_t>(campo)].Tipo))
        motivo = QStringLiteral("o campo %1 não pode ser indexado").arg(def.Campo);
    if (motivo.isEmpty()) return true;
    if (erro) *erro = QStringLiteral("Índice secundário %1 inválido: %2.").arg(def.Nome, motivo);
    return false;
}

// Expects a definition that IndiceSecundarioValido accepts: `campo` is used below as an index
// without another test. Replaces whatever `xg` and `yg` held.
void MontaIndiceSecundario(const TIndiceSecundarioParadox& def, const std::vector<TCampoParadox>& campos, int chave,
                           const std::vector<TRegistroParadox>& registros, const std::vector<int>& blocoDe,
                           QByteArray& xg, QByteArray& yg) {
    const std::vector<TCampoParadox> doIndice = camposDoIndice(def, campos, chave);
    const int campo = posicaoDoCampo(campos, def.Campo);
    Gravador g(doIndice, chave + 1);
    const int tamBloco = tamanhoDoBlocoPara(g.tamanhoDoRegistro());
    std::vector<QByteArray> brutos;
    brutos.reserve(registros.size());
    // The records are encoded already in index order, so montaBlocos only has to cut the sequence
    // into blocks.
    for (int i : OrdemDoIndice(registros, campo, def.SemCaixa)) {
        const TRegistroParadox& r = registros[static_cast<size_t>(i)];
        QByteArray bruto(g.tamanhoDoRegistro(), '\0');
        char* p = bruto.data();
        g.codificaCampo(doIndice[0], r[static_cast<size_t>(campo)], p);
        p += TamanhoNoRegistro(doIndice[0]);
        for (int k = 0; k < chave; ++k) {
            g.codificaCampo(doIndice[static_cast<size_t>(k + 1)], r[static_cast<size_t>(k)], p);
            p += TamanhoNoRegistro(doIndice[static_cast<size_t>(k + 1)]);
        }
        // The hint is written directly from `blocoDe`, since it is not a value of the table's
        // record. It tells in which data block the record lies.
        gravaInteiro(p, 2, dica(blocoDe[static_cast<size_t>(i)]));
        brutos.push_back(std::move(bruto));
    }
    std::vector<int> primeiros;
    const QByteArray blocos = montaBlocos(brutos, g.tamanhoDoRegistro(), tamBloco, primeiros);
    // The index's name takes the place of the table's name in the header.
    xg = cabecalhoDeDados(def.Nome, doIndice, chave + 1, g.tamanhoDoRegistro(), tamBloco,
                          static_cast<uint32_t>(brutos.size()), static_cast<int>(primeiros.size()), 0);
    // cabecalhoDeDados makes the header of a data file; only the type byte is changed, so that the
    // file is taken for a secondary index.
    xg[0x04] = static_cast<char>(TipoDoArquivoXG);
    xg += blocos;

    // The key in ".YG0" is the record without its two bytes of hint: the indexed field followed by
    // the primary key.
    const int tamChave = g.tamanhoDoRegistro() - 2;
    std::vector<EntradaDoIndice> entradas;
    for (size_t b = 0; b < primeiros.size(); ++b) {
        // A block ends where the next one begins, and the last one at the end of the records. With
        // 100 records and blocks starting at 0, 40 and 80 the counts are 40, 40 and 20. Blocks are
        // numbered from 1, hence b + 1.
        const int fim = b + 1 < primeiros.size() ? primeiros[b + 1] : static_cast<int>(brutos.size());
        entradas.push_back(
            {brutos[static_cast<size_t>(primeiros[b])].left(tamChave), static_cast<int>(b + 1), fim - primeiros[b]});
    }
    yg = montaIndice(doIndice, chave + 1, std::move(entradas), TipoDoArquivoYG);
}

// Checks ".XG0" against the table first and then ".YG0" against ".XG0", so the second part can
// rely on the first. Returns the definition read from the file.
TIndiceSecundarioParadox ConfereIndiceSecundario(const QByteArray& xg, const QByteArray& yg,
                                                 const std::vector<TCampoParadox>& campos, int chave,
                                                 const std::vector<TRegistroParadox>& registros,
                                                 const std::vector<int>& blocoDe) {
    const Leitura l = leTabela(xg, nullptr, true);
    const TIndiceSecundarioParadox def = definicaoLida(l, campos, chave);
    const int campo = posicaoDoCampo(campos, def.Campo);
    // Equal counts are required before the loop, which uses the same k for `ordem` and
    // l.registros.
    if (l.registros.size() != registros.size())
        falha(QStringLiteral("o índice secundário não tem um registro por registro da tabela"));
    const std::vector<int> ordem = OrdemDoIndice(registros, campo, def.SemCaixa);
    for (size_t k = 0; k < ordem.size(); ++k) {
        const TRegistroParadox& lido = l.registros[k];
        const auto i = static_cast<size_t>(ordem[k]);
        // The values themselves are compared with ComparaValores, without SemCaixa, which only
        // governs the order. Together with the primary key this ties each index record to one
        // place in the expected order.
        bool igual = ComparaValores(lido[0], registros[i][static_cast<size_t>(campo)]) == 0;
        for (int c = 0; igual && c < chave; ++c)
            igual = ComparaValores(lido[static_cast<size_t>(c + 1)], registros[i][static_cast<size_t>(c)]) == 0;
        if (!igual) falha(QStringLiteral("registro do índice secundário diferente da tabela ou fora de ordem"));
        if (lido.back().toInt() != dica(blocoDe[i])) falha(QStringLiteral("dica de bloco errada no índice secundário"));
    }

    // ".YG0": its fields, then a walk from the root; the leaves must name the blocks of ".XG0" in their chained
    // order, each with its first key and its record count.
    const Cabecalho cx = leCabecalho(xg);
    const Cabecalho cy = leCabecalho(yg);
    const std::vector<TCampoParadox> doIndice = camposDoIndice(def, campos, chave);
    int tamChave = 0;
    for (int i = 0; i <= chave; ++i) tamChave += TamanhoNoRegistro(doIndice[static_cast<size_t>(i)]);
    // A ".YG0" record is the key followed by three two-byte numbers, which accounts for the 6
    // bytes and for chave + 4 fields: chave + 1 of key and three more. The walk below reads the
    // first two, child block and record count.
    if (cy.tipoArquivo != TipoDoArquivoYG || cy.chave != chave + 1 || cy.numCampos != chave + 4 ||
        cy.tamanhoRegistro != tamChave + 6)
        falha(QStringLiteral("o arquivo .YG0 não corresponde ao índice secundário"));
    for (int i = 0; i <= chave; ++i) {
        const TCampoParadox& c = doIndice[static_cast<size_t>(i)];
        // Each field takes two bytes in the header, its type and then its size, starting at
        // InicioDosCamposAntigo.
        if (leLE(yg, InicioDosCamposAntigo + 2 * i, 1) != static_cast<uint8_t>(c.Tipo) ||
            static_cast<int>(leLE(yg, InicioDosCamposAntigo + 2 * i + 1, 1)) != TamanhoNoRegistro(c))
            falha(QStringLiteral("os campos do arquivo .YG0 não correspondem ao índice secundário"));
    }
    std::vector<int> cadeia; // blocks of ".XG0" in chained order
    {
        // Blocks count from 1, so there is one place more than blocks. The marks stop a chain that
        // returns to a block already seen, which would otherwise loop forever.
        std::vector<bool> visto(static_cast<size_t>(cx.blocos) + 1, false);
        // The first two bytes of a block name the next one, and 0 ends the chain. Block sizes are
        // in KiB: with blocks of 4, block 3 starts 8192 bytes after the header.
        for (int b = cx.blocos > 0 ? cx.primeiro : 0; b != 0;
             b = static_cast<int>(
                 leLE(xg, cx.tamanhoCabecalho + static_cast<qsizetype>(b - 1) * cx.tamanhoBloco * 1024, 2))) {
            if (b < 1 || b > cx.blocos || visto[static_cast<size_t>(b)])
                falha(QStringLiteral("encadeamento de blocos inválido"));
            visto[static_cast<size_t>(b)] = true;
            cadeia.push_back(b);
        }
    }
    const qsizetype blocoX = cx.tamanhoBloco * 1024;
    const qsizetype blocoY = cy.tamanhoBloco * 1024;
    const int porBlocoY = static_cast<int>((blocoY - CabecalhoDoBloco) / cy.tamanhoRegistro);
    std::vector<bool> vistoY(static_cast<size_t>(cy.blocos) + 1, false);
    size_t folha = 0;
    // Goes down depth first, left to right, so the leaf entries come up in key order and `folha`
    // can advance along `cadeia` one by one. `esperada` is the key the parent holds for this
    // block, null for the root.
    std::function<void(int, int, const QByteArray*)> desce = [&](int numero, int nivel, const QByteArray* esperada) {
        if (numero < 1 || numero > cy.blocos || vistoY[static_cast<size_t>(numero)])
            falha(QStringLiteral("encadeamento do arquivo .YG0 inválido"));
        vistoY[static_cast<size_t>(numero)] = true;
        const qsizetype base = cy.tamanhoCabecalho + (numero - 1) * blocoY;
        // This is the offset of the last record, not a count: with records of 20 bytes, 40 means
        // three records. It is read as signed, so that a negative value is refused rather than
        // taken for a large offset.
        const auto ultimo = static_cast<int16_t>(leLE(yg, base + 4, 2));
        if (ultimo < 0 || ultimo % cy.tamanhoRegistro != 0 || ultimo / cy.tamanhoRegistro + 1 > porBlocoY)
            falha(QStringLiteral("bloco do arquivo .YG0 inválido"));
        for (int r = 0; r <= ultimo / cy.tamanhoRegistro; ++r) {
            const char* p = yg.constData() + base + CabecalhoDoBloco + static_cast<qsizetype>(r) * cy.tamanhoRegistro;
            const QByteArray chaveBruta(p, tamChave);
            // A parent's entry must carry the first key of the block it points to; only the first
            // record is compared with it.
            if (r == 0 && esperada && *esperada != chaveBruta)
                falha(QStringLiteral("chave do arquivo .YG0 fora de ordem"));
            int64_t filho = 0, contagem = 0;
            if (!leInteiro(p + tamChave, 2, filho) || !leInteiro(p + tamChave + 2, 2, contagem) || contagem < 1)
                falha(QStringLiteral("entrada do arquivo .YG0 inválida"));
            // Above level 1 the child is another ".YG0" block; at level 1 it is a block of ".XG0",
            // checked below.
            if (nivel > 1) {
                desce(static_cast<int>(filho), nivel - 1, &chaveBruta);
                continue;
            }
            if (folha >= cadeia.size() || filho != cadeia[folha])
                falha(QStringLiteral("o arquivo .YG0 não segue os blocos do índice secundário"));
            const qsizetype bx = cx.tamanhoCabecalho + (cadeia[folha] - 1) * blocoX;
            const auto ultimoX = static_cast<int16_t>(leLE(xg, bx + 4, 2));
            // The count is worked out from the block of ".XG0" itself, and the keys are compared
            // as raw bytes, with no decoding.
            if (contagem != ultimoX / cx.tamanhoRegistro + 1 || xg.mid(bx + CabecalhoDoBloco, tamChave) != chaveBruta)
                falha(QStringLiteral("entrada do arquivo .YG0 diferente do índice secundário"));
            ++folha;
        }
    };
    // An index without blocks has no tree to walk; `folha` and `cadeia` are then both at zero and
    // the last test passes. The limit on levels also bounds the depth of the recursion.
    if (!cadeia.empty()) {
        if (cy.niveis < 1 || cy.niveis > 16) falha(QStringLiteral("número de níveis do arquivo .YG0 inválido"));
        desce(cy.raiz, cy.niveis, nullptr);
    }
    // The walk refuses entries beyond the chain; this catches the opposite, blocks of the chain
    // that no leaf entry named.
    if (folha != cadeia.size()) falha(QStringLiteral("o arquivo .YG0 não cobre todo o índice secundário"));
    return def;
}

// Returns false instead of failing when the file does not describe an index of this table; `def`
// is then left as it was.
bool DefinicaoDoIndiceSecundario(const QByteArray& xg, const std::vector<TCampoParadox>& campos, int chave,
                                 TIndiceSecundarioParadox& def) {
    try {
        // Only the header: no records are read, so damaged blocks do not hide the definition.
        QByteArray cabecalho = xg.left(static_cast<qsizetype>(leLE(xg, 0x02, 2)));
        if (cabecalho.size() < InicioDosCamposAntigo) return false;
        // The header was cut off from its blocks, so the fields that announce records and blocks
        // are cleared in this copy; otherwise leTabela would look for data that is not there. `xg`
        // itself is not changed.
        gravaLE(cabecalho, 0x06, 4, 0);
        gravaLE(cabecalho, 0x0C, 2, 0);
        def = definicaoLida(leTabela(cabecalho, nullptr, true), campos, chave);
        return true;
    } catch (const Falha&) {
        return false;
    }
}

} // namespace paradox_interno

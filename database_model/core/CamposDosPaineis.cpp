/*
 * Turns the text blocks of a database's structure file into a list of fields while giving a table
 * the matching columns. For each block a LeitorDeColunas takes new columns from the table, renames
 * them to the recorded names where it can, and appends the fields to one shared list. Blocks are
 * handled in order, and that order matters because a name already taken is refused to a later
 * field. The remaining functions work on the finished list: they derive column definitions and
 * names, and find and report table columns that no field describes.
 */
#include "database_model/core/CamposDosPaineis.h"

#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/T_DBF.h"
#include "database_model/core/ZqLinhasDoBloco.h"
#include "database_model/core/ZqServicos.h"
#include "database_model/core/ZqTextoEstrutura.h"
#include "base/core/Conversoes.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

// A group has the code of its single counterpart, and an indexed field that of an equation. Types
// that give 0 here but do have columns, such as memos, lists and check boxes, get their code
// directly in leColunas.
int CodigoDoCampoDoTipo(int tipoDoPainel) {
    switch (tipoDoPainel) {
    case tpInteiro:
    case tpGrupoInteiro: return ccInteiro;
    case tpReal:
    case tpGrupoReal: return ccReal;
    case tpTexto:
    case tpGrupoTexto: return ccAlfa;
    case tpData:
    case tpGrupoData: return ccData;
    case tpEquacao:
    case tpIndexado: return ccCalc;
    default: return 0;
    }
}

// Tries to give the column its recorded name, cut to 8 characters: "CLIENTE_01" becomes
// "CLIENTE_". The current name stays when the recorded one is empty, equal, or already in the
// table.
QString AdotaNomeGravado(T_DBF& tabela, const QString& nomeAtual, const QString& nomeGravado) {
    const QString gravado = nomeGravado.left(8);
    if (gravado.isEmpty() || gravado == nomeAtual) return nomeAtual;
    if (tabela.IndiceDoCampo(gravado) >= 0) return nomeAtual;
    tabela.RenomeiaCampo(nomeAtual, gravado);
    // The table is asked again after the rename, so the name returned is one it really has even if
    // the rename was not carried out.
    return tabela.IndiceDoCampo(gravado) >= 0 ? gravado : nomeAtual;
}

namespace {

// The lines of one control block: its keyword line first, up to the next line at the block's own level.
struct Controle {
    // Stays 0 when the control has no TAM_MAXIMO line.
    int Tamanho = 0;
    QString NomeGravado;
    QString Legenda;
};

// Nesting is expressed by indentation: the level of a line is its number of leading spaces.
int nivelDe(const QString& linha) {
    int n = 0;
    while (n < linha.size() && linha[n] == QLatin1Char(' ')) ++n;
    return n;
}

// Reads one block into fields and columns. It holds references to the block's lines and to the
// table, so both must outlive it; CamposDosBlocos uses it as a temporary within one statement.
class LeitorDeColunas {
public:
    LeitorDeColunas(const TBlocoDeCampo& bloco, T_DBF& tabela) : tabela_(tabela), linhas_(bloco.Linhas) {}

    void Le(std::vector<TCampoDoPainel>& campos) {
        if (linhas_.isEmpty()) return;
        // Remembers where this block's fields begin, since a group adds several; type and comment
        // are then filled in for those and not for fields of earlier blocks.
        const size_t antes = campos.size();
        leColunas(campos);
        const int tipo = TipoDoPainelPeloNome(ValorDaLinha(linhas_.first()).left(40));
        for (size_t i = antes; i < campos.size(); ++i) campos[i].TipoDoPainel = tipo;
        // The comment is the block's first line; a group's items share it.
        const QString comentario = linhas_.size() > 1 && PalavraChaveDaLinha(linhas_[1]) == QLatin1String("COMENTARIO")
                                       ? ValorDaLinha(linhas_[1])
                                       : QString();
        for (size_t i = antes; i < campos.size(); ++i) campos[i].Comentario = comentario;
    }

private:
    void leColunas(std::vector<TCampoDoPainel>& campos) {
        const int tipo = TipoDoPainelPeloNome(ValorDaLinha(linhas_.first()).left(40));
        QString titulo;
        // The first TITULO line at any depth is the title; without one it stays empty.
        for (const QString& l : linhas_)
            if (PalavraChaveDaLinha(l) == QLatin1String("TITULO")) {
                titulo = ValorDaLinha(l);
                break;
            }
        TEstruturaDoCampo e;
        switch (tipo) {
        case tpTexto:
        case tpInteiro:
        case tpReal:
        case tpData:
        case tpEquacao: {
            // The panel takes its column when it is created, before its block is read.
            QString nome = tabela_.NovoCampo(CodigoDoCampoDoTipo(tipo));
            // Throws when the block has no ENT.DADOS line. Nothing here catches it, so one such
            // block ends the reading of the whole structure without a list.
            const Controle c = controle(QStringLiteral("ENT.DADOS"), 0);
            // An empty name means that no column was obtained. Size and rename are then skipped,
            // but the field still enters the list, without a name.
            if (!nome.isEmpty()) {
                if (tipo == tpTexto) tabela_.DefineTamanhoDoCampo(nome, c.Tamanho);
                nome = AdotaNomeGravado(tabela_, nome, c.NomeGravado);
            }
            e.TipoEstrutura = tipo == tpTexto     ? TEstruturaDoCampo::teTexto
                              : tipo == tpInteiro ? TEstruturaDoCampo::teInteiro
                              : tipo == tpReal    ? TEstruturaDoCampo::teReal
                              : tipo == tpData    ? TEstruturaDoCampo::teData
                                                  : TEstruturaDoCampo::teEquacao;
            e.Tamanho = c.Tamanho;
            e.PontosMilhar = TextoParaBooleano(valor(QStringLiteral("PTOS_MILHAR")));
            e.CasasDecimais = inteiro(QStringLiteral("NUM_DECIMAIS"));
            e.TipoData = uint8_t(inteiro(QStringLiteral("DATA_COMPLETA")));
            // The settings above were read whatever the type, so those that do not belong to it
            // are reset before the field is stored.
            limpaNaoUsados(e);
            campos.push_back({titulo, nome, e});
            // Only a line indented by exactly one space counts, so the same keyword nested deeper
            // is passed over.
            if (tipo == tpEquacao) campos.back().Equacao = valor(QStringLiteral("EXP.EQUACAO"), 1);
            break;
        }
        case tpMemo: {
            QString nome = tabela_.NovoCampo(ccMemo);
            const Controle c = controle(QStringLiteral("MEMO"), 0);
            if (!nome.isEmpty()) nome = AdotaNomeGravado(tabela_, nome, c.NomeGravado);
            e.TipoEstrutura = TEstruturaDoCampo::teMemo;
            campos.push_back({titulo, nome, e});
            break;
        }
        case tpLista:
        case tpBotaoExclusivo: {
            QString nome = tabela_.NovoCampo(ccTabela);
            // The recorded name is looked for at level 1 of the block itself, not under a control
            // line as with the other types.
            if (!nome.isEmpty()) nome = AdotaNomeGravado(tabela_, nome, valor(QStringLiteral("NOME_no_DBF"), 1));
            e.TipoEstrutura = TEstruturaDoCampo::teTabela;
            e.TipoTabela = valor(QStringLiteral("TIPO_TABELA"), 1);
            e.NomeTabela = valor(QStringLiteral("NUME_TABELA"), 1);
            campos.push_back({titulo, nome, e});
            campos.back().Opcoes = tipo == tpLista ? paresDeOpcoes() : opcoesDosBotoes();
            break;
        }
        case tpGrupoTexto:
        case tpGrupoInteiro:
        case tpGrupoReal:
        case tpGrupoData:
        case tpIndexado: {
            // The last branch serves both real groups and indexed fields. An indexed field
            // therefore has a real structure although its column code is ccCalc.
            e.TipoEstrutura = tipo == tpGrupoTexto     ? TEstruturaDoCampo::teTexto
                              : tipo == tpGrupoInteiro ? TEstruturaDoCampo::teInteiro
                              : tipo == tpGrupoData    ? TEstruturaDoCampo::teData
                                                       : TEstruturaDoCampo::teReal;
            // The group's thousands flag counts only as exactly 1.
            e.PontosMilhar = valor(QStringLiteral("PTOS_MILHAR")).trimmed() == QLatin1String("1");
            e.CasasDecimais = inteiro(QStringLiteral("NUM_DECIMAIS"));
            e.TipoData = uint8_t(inteiro(QStringLiteral("DATA_COMPLETA")));
            limpaNaoUsados(e);
            bool primeiro = true;
            // Each ENT.DADOS line is one item of the group and yields one column and one field;
            // the structure e is shared between them.
            for (qsizetype i = 0; i < linhas_.size(); ++i) {
                if (PalavraChaveDaLinha(linhas_[i]) != QLatin1String("ENT.DADOS")) continue;
                const Controle c = controleEm(i);
                QString item;
                for (qsizetype j = i + 1; j < linhas_.size(); ++j) {
                    const QString chave = PalavraChaveDaLinha(linhas_[j]);
                    if (chave == QLatin1String("S_TITULO")) {
                        item = ValorDaLinha(linhas_[j]);
                        break;
                    }
                    // Stops at the next item, so an item without a caption stays without one
                    // instead of taking its neighbour's.
                    if (chave == QLatin1String("ENT.DADOS") || chave == ChaveFimDoCampo) break;
                }
                QString nome = tabela_.NovoCampo(CodigoDoCampoDoTipo(tipo));
                if (!nome.isEmpty()) {
                    if (tipo == tpGrupoTexto) tabela_.DefineTamanhoDoCampo(nome, c.Tamanho);
                    nome = AdotaNomeGravado(tabela_, nome, c.NomeGravado);
                }
                // The fields of a text group carry the first item's width, while each table column
                // was given its own: with items of 20 and 30, both fields say 20.
                if (primeiro && e.TipoEstrutura == TEstruturaDoCampo::teTexto) e.Tamanho = c.Tamanho;
                primeiro = false;
                // Group title and item caption are joined by a carriage return, also when the item
                // caption is empty.
                campos.push_back({titulo + QChar(13) + item, nome, e});
            }
            break;
        }
        case tpGrupoSelecao: {
            e.TipoEstrutura = TEstruturaDoCampo::teCaixaSelecao;
            for (qsizetype i = 0; i < linhas_.size(); ++i) {
                if (PalavraChaveDaLinha(linhas_[i]) != QLatin1String("BTN_MULTIPLO")) continue;
                const Controle c = controleEm(i);
                // Each check box of the group has a boolean column of its own; its caption goes
                // both into the title and into LegendaDaCaixa.
                QString nome = tabela_.NovoCampo(ccBooleano);
                if (!nome.isEmpty()) nome = AdotaNomeGravado(tabela_, nome, c.NomeGravado);
                campos.push_back({titulo + QChar(13) + c.Legenda, nome, e});
                campos.back().LegendaDaCaixa = c.Legenda;
            }
            break;
        }
        // An unknown type takes no column and adds no field.
        default: break;
        }
    }

    // The option pairs ("OPÇÃO" k, "VALOROPÇÃO" k) of the block, counted from 0 without a gap.
    tTabelaDeOpcoes paresDeOpcoes() const {
        tTabelaDeOpcoes t;
        for (qsizetype i = 1; i + 1 < linhas_.size(); ++i) {
            // The number looked for is the count of pairs found so far. With pairs 0, 1 and 3 the
            // list ends after 1, because 2 never turns up. The value line must directly follow its
            // option line.
            const QString k = QString::number(qsizetype(t.size()));
            if (PalavraChaveDaLinha(linhas_[i]) != QStringLiteral("OPÇÃO") + k ||
                PalavraChaveDaLinha(linhas_[i + 1]) != QStringLiteral("VALOROPÇÃO") + k)
                continue;
            const long double v = TextoParaReal(SeparaPrimeiraPalavra(linhas_[i + 1].trimmed()).second);
            // A value that does not come out finite is stored as 0.
            t.push_back({SeparaPrimeiraPalavra(linhas_[i].trimmed()).second, std::isfinite(v) ? v : 0});
            // Steps over the value line, which has just been used.
            ++i;
        }
        return t;
    }
    // The option buttons' captions in order, each with the value its pair gives (0 without one).
    tTabelaDeOpcoes opcoesDosBotoes() const {
        // The buttons decide the order and the number of options; the pairs only supply values.
        // Captions must match exactly, and the first pair with the same text wins.
        const tTabelaDeOpcoes pares = paresDeOpcoes();
        tTabelaDeOpcoes t;
        for (const QString& l : linhas_) {
            if (PalavraChaveDaLinha(l) != QLatin1String("BTN_EXCLUSIVO")) continue;
            tItemTabelado item{ValorDaLinha(l), 0};
            for (const tItemTabelado& p : pares)
                if (p.Texto == item.Texto) {
                    item.Valor = p.Valor;
                    break;
                }
            t.push_back(item);
        }
        return t;
    }

    // Keeps in the structure just the settings its type uses. A real field or an equation keeps
    // the thousands flag and the decimals; memo, table and check box structures are left as they
    // are.
    static void limpaNaoUsados(TEstruturaDoCampo& e) {
        switch (e.TipoEstrutura) {
        case TEstruturaDoCampo::teTexto: e.PontosMilhar = false, e.CasasDecimais = 0, e.TipoData = 0; break;
        case TEstruturaDoCampo::teInteiro: e.Tamanho = 0, e.CasasDecimais = 0, e.TipoData = 0; break;
        case TEstruturaDoCampo::teReal:
        case TEstruturaDoCampo::teEquacao: e.Tamanho = 0, e.TipoData = 0; break;
        case TEstruturaDoCampo::teData: e.Tamanho = 0, e.PontosMilhar = false, e.CasasDecimais = 0; break;
        default: break;
        }
    }

    // The first line of the block at the given level below its first line with that keyword.
    QString valor(const QString& chave, int nivel = -1) const {
        for (qsizetype i = 1; i < linhas_.size(); ++i)
            if (PalavraChaveDaLinha(linhas_[i]) == chave && (nivel < 0 || nivelDe(linhas_[i]) == nivel))
                return ValorDaLinha(linhas_[i]);
        return {};
    }
    // A missing line counts as 0, but a line whose value is not a strict integer throws with that
    // line as the detail. Only the first line with the keyword is looked at.
    int inteiro(const QString& chave) const {
        int v = 0;
        for (qsizetype i = 1; i < linhas_.size(); ++i)
            if (PalavraChaveDaLinha(linhas_[i]) == chave) {
                if (!TextoInteiroEstrito(ValorDaLinha(linhas_[i]), v)) throw EEstruturaInvalida(linhas_[i]);
                return v;
            }
        return 0;
    }
    Controle controle(const QString& chave, int) const {
        for (qsizetype i = 1; i < linhas_.size(); ++i)
            if (PalavraChaveDaLinha(linhas_[i]) == chave) return controleEm(i);
        // The block's first line goes into the exception, since there is no line of the control to
        // point at.
        throw EEstruturaInvalida(linhas_.first());
    }
    Controle controleEm(qsizetype i) const {
        Controle c;
        c.Legenda = ValorDaLinha(linhas_[i]);
        const int nivel = nivelDe(linhas_[i]);
        // The control's block ends at the first line indented no deeper than its keyword line:
        // after a keyword at level 1, lines at levels 2 and 3 belong to it and the next one at
        // level 1 does not. If a setting is repeated, the last one counts.
        for (qsizetype j = i + 1; j < linhas_.size() && nivelDe(linhas_[j]) > nivel; ++j) {
            const QString chave = PalavraChaveDaLinha(linhas_[j]);
            if (chave == QLatin1String("TAM_MAXIMO")) {
                if (!TextoInteiroEstrito(ValorDaLinha(linhas_[j]), c.Tamanho)) throw EEstruturaInvalida(linhas_[j]);
            } else if (chave == QLatin1String("NOME_no_DBF")) {
                c.NomeGravado = ValorDaLinha(linhas_[j]);
            }
        }
        return c;
    }

    T_DBF& tabela_;
    const QStringList& linhas_;
};

} // namespace

std::vector<TCampoDoPainel> CamposDosBlocos(const std::vector<TBlocoDeCampo>& blocos, T_DBF& tabela) {
    // Columns left from an earlier use would occupy names and make AdotaNomeGravado refuse the
    // recorded ones.
    tabela.LimpaCampos();
    std::vector<TCampoDoPainel> campos;
    for (const TBlocoDeCampo& b : blocos) LeitorDeColunas(b, tabela).Le(campos);
    return campos;
}

std::vector<TCampoDoPainel> CamposDosBlocos(const std::vector<TBlocoDeCampo>& blocos) {
    // A scratch table supplies the names and is discarded on return, for callers that want the
    // fields alone.
    T_DBF tabela;
    return CamposDosBlocos(blocos, tabela);
}

// Gives one column per field in the same order. Only text fields pass on a width; the other types
// pass 0.
std::vector<TColunaDaTabela> ColunasDosCampos(const std::vector<TCampoDoPainel>& campos) {
    std::vector<TColunaDaTabela> r;
    r.reserve(campos.size());
    for (const TCampoDoPainel& c : campos)
        r.push_back(
            {c.Nome, c.Estrutura.TipoEstrutura == TEstruturaDoCampo::teTexto ? c.Estrutura.Tamanho : 0, c.Trocas});
    return r;
}

QStringList NomesDosCampos(const std::vector<TCampoDoPainel>& campos) {
    QStringList r;
    for (const TCampoDoPainel& c : campos) r << c.Nome;
    return r;
}

// The two columns skipped first are not expected to have a field, so they are not reported. The
// result keeps the spelling and order of colunasDaTabela.
QStringList ColunasSemCampo(const QStringList& colunasDaTabela, const std::vector<TCampoDoPainel>& campos) {
    QStringList r;
    for (const QString& coluna : colunasDaTabela) {
        if (coluna.compare(ColunaRegNum, Qt::CaseInsensitive) == 0 ||
            coluna.compare(ColunaSelecionado, Qt::CaseInsensitive) == 0)
            continue;
        if (std::none_of(campos.begin(), campos.end(), [&](const TCampoDoPainel& c) {
                // Field names are cut to 8 characters and letter case is ignored, so a field
                // "CLIENTE_01" accounts for a column "cliente_".
                return c.Nome.left(8).compare(coluna, Qt::CaseInsensitive) == 0;
            }))
            r << coluna;
    }
    return r;
}

// Does nothing for an empty list. Otherwise the wording follows the count: one name gives "a
// coluna A", three give "as colunas A, B e C". The text in destino is placed between the
// explanation and the advice to restore the file.
void AvisaColunasSemCampo(const QStringList& colunas, const QString& arquivoDaEstrutura, const QString& destino) {
    if (colunas.isEmpty()) return;
    const bool uma = colunas.size() == 1;
    const QString lista = uma ? QStringLiteral("a coluna ") + colunas.first()
                              : QStringLiteral("as colunas ") + colunas.mid(0, colunas.size() - 1).join(", ") +
                                    QStringLiteral(" e ") + colunas.last();
    MensagemDoBanco(
        QStringLiteral("O arquivo de estrutura [") + QFileInfo(arquivoDaEstrutura).fileName() +
            QStringLiteral("] deste banco de dados não descreve ") + lista +
            (uma ? QStringLiteral(" da tabela: o campo que a usava deve ter sido danificado nesse arquivo. ")
                 : QStringLiteral(" da tabela: os campos que as usavam devem ter sido danificados nesse "
                                  "arquivo. ")) +
            destino +
            QStringLiteral("\r\nRestaure o arquivo de estrutura de uma cópia de segurança recente; a "
                           "\"ambulância\" do programa Q.L.M. mantém os dados, mas não refaz o campo."),
        mtWarning);
}

/*
 * Turns the values of a table into the text that reports and text exports show. A cell is reached
 * in two steps: the visible column gives a field name to look up in the table, and the view's row
 * gives a record position. TextoDaCelulaDaTabela puts a number column and a title row around those
 * coordinates, and TextoDaCelulaParaTexto reworks its result. ColunaDaVisaoDoBanco prepares the
 * column descriptions whose kind and formats steer the conversion.
 */
#include "database_processor/core/VisaoDosRegistros.h"

#include "base/core/Conversoes.h"
#include "database_processor/core/AberturaDoBanco.h"
#include "spreadsheet/core/TControleTabelas.h"
#include "platform/tabelas/TabelaParadox.h"

#include <QDate>
#include <QTime>
#include <algorithm>

QString PrefixoDaColuna(const QString& Nome) { return Nome.left(4).toUpper(); }

// Columns and positions are kept apart from the table, so each step is checked against it: a field
// or record that is no longer there gives an invalid value, not a bad index.
QVariant TVisaoDosRegistros::Valor(int c, int r) const {
    if (!Tabela || c < 0 || c >= CamposVisiveis() || r < 0 || r >= NumeroDeRegistros()) return {};
    const int campo = Tabela->IndiceDoCampo(Colunas[size_t(c)].Nome);
    const int posicao = Registros[size_t(r)];
    if (campo < 0 || posicao < 0 || posicao >= Tabela->NumeroDeRegistros()) return {};
    const TRegistroParadox& registro = Tabela->Registro(posicao);
    return size_t(campo) < registro.size() ? registro[size_t(campo)] : QVariant();
}

// The field's type decides when the table has the column. The name counts only without a table or
// a matching field, where "Memo1" passes by its first four letters.
bool TVisaoDosRegistros::EhMemo(int c) const {
    if (c < 0 || c >= CamposVisiveis()) return false;
    if (Tabela) {
        const int campo = Tabela->IndiceDoCampo(Colunas[size_t(c)].Nome);
        if (campo >= 0) {
            const TTipoCampoParadox t = Tabela->Campos()[size_t(campo)].Tipo;
            return t == TTipoCampoParadox::Memo || t == TTipoCampoParadox::MemoFormatado;
        }
    }
    return PrefixoDaColuna(Colunas[size_t(c)].Nome) == QLatin1String("MEMO");
}

QString TituloEmUmaLinha(const QString& Titulo) {
    QString t = Titulo;
    t.replace(QChar('\r'), ReticenciasDoTitulo);
    return t;
}

namespace {
// A count of days with the time as a fraction: 18:00 is 64,800,000 ms / 86,400,000 = 0.75. A value
// of another type is taken as such a number already.
double DataDoValor(const QVariant& v) {
    if (v.typeId() == QMetaType::QDate) return QDateParaData(v.toDate());
    if (v.typeId() == QMetaType::QTime) return v.toTime().msecsSinceStartOfDay() / 86400000.0;
    if (v.typeId() == QMetaType::QDateTime) {
        const QDateTime d = v.toDateTime();
        return QDateParaData(d.date()) + d.time().msecsSinceStartOfDay() / 86400000.0;
    }
    return v.toDouble();
}
} // namespace

QString TextoDaCelulaDaTabela(const TVisaoDosRegistros& Visao, int c, int r) {
    if (c == 0) return r == 0 ? QString() : QString::number(r);
    if (c < 1 || c > Visao.CamposVisiveis()) return {};
    // Column 1 of the report is Colunas[0] and row 1 is record 0, hence the subtractions here and
    // in the call to Valor.
    const TColunaDaVisao& col = Visao.Colunas[size_t(c - 1)];
    if (r == 0) return col.Titulo;
    const QVariant v = Visao.Valor(c - 1, r - 1);
    switch (col.Exibicao) {
    case ExibeInteiro: return v.isValid() ? InteiroParaTexto(v.toInt(), col.PontosMilhar) : QString();
    case ExibeReal:
    case ExibeEquacao:
        return v.isValid() ? RealParaTexto(col.PontosMilhar, col.CasasDecimais, static_cast<long double>(v.toDouble()))
                           : QString();
    // No validity test here: an absent value converts to false, so it shows the unticked code and
    // the caption where a number or date would be blank.
    case ExibeCaixa: return QString(v.toBool() ? CodigoMarcado : CodigoDesmarcado) + QChar(' ') + col.LegendaDaCaixa;
    case ExibeData:
        // A format number above tdMesAno is brought down to it before the cast.
        return v.isValid() ? DataParaTexto(tTipoData(std::min<int>(col.FormatoData, tdMesAno)), DataDoValor(v))
                           : QString();
    default: return ValorComoTexto(v);
    }
}

QString TextoDaCelulaParaTexto(const TVisaoDosRegistros& Visao, int c, int r) {
    QString t = TextoDaCelulaDaTabela(Visao, c, r);
    // Only the first of each code is replaced, so code 3 followed by " Ativo" reads "[x] Ativo".
    const int marcado = t.indexOf(CodigoMarcado);
    if (marcado >= 0) t.replace(marcado, 1, QStringLiteral("[x]"));
    const int desmarcado = t.indexOf(CodigoDesmarcado);
    if (desmarcado >= 0) t.replace(desmarcado, 1, QStringLiteral("[  ]"));
    return t;
}

TColunaDaVisao ColunaDaVisaoDoBanco(const TColunaDaGradeKRQ& Coluna, TControleTabelas* Tabelas) {
    TColunaDaVisao c;
    c.Nome = Coluna.Campo;
    c.Titulo = Coluna.Titulo;
    c.Exibicao = Coluna.Tipo;
    // The three numeric kinds start at the right, the others at the left.
    c.Alinhamento = (c.Exibicao == ExibeInteiro || c.Exibicao == ExibeReal || c.Exibicao == ExibeEquacao) ? 1 : 0;
    const TCampoDoPainel* p = Coluna.CampoDaFicha;
    // Without a record-sheet field the formats and options keep their defaults.
    if (!p) return c;
    c.Comentario = p->Comentario;
    c.PontosMilhar = p->Estrutura.PontosMilhar;
    c.CasasDecimais = p->Estrutura.CasasDecimais;
    c.FormatoData = uint8_t(p->Estrutura.TipoData);
    c.LegendaDaCaixa = p->LegendaDaCaixa;
    c.Equacao = p->Equacao;
    c.TipoTabela = p->Estrutura.TipoTabela;
    c.NomeTabela = p->Estrutura.NomeTabela;
    tTabelaDeOpcoes opcoes = p->Opcoes;
    // The store is asked only when the field brings no options, names a table and a store was
    // given. The kind's first letter is compared in either case, so "q" also reads the qualitative
    // table.
    if (opcoes.empty() && !c.NomeTabela.isEmpty() && Tabelas)
        opcoes = c.TipoTabela.startsWith(QChar('Q'), Qt::CaseInsensitive) ? Tabelas->LeTabelaQualitativa(c.NomeTabela)
                                                                          : Tabelas->LeTabelaDicotomica(c.NomeTabela);
    for (const tItemTabelado& o : opcoes) c.Opcoes.push_back({o.Texto, o.Valor});
    return c;
}

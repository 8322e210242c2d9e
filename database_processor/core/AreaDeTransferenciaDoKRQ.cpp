/*
 * Turns the current record into two clipboard texts and turns such texts back into field values.
 * On the way out, a list of field names becomes a TCopiaDeRegistro, whose lines and title entries
 * are written to the clipboard together. On the way back, the private lines and the plain text are
 * paired into TCampoCopiado entries, matched to this table's columns by title and kind, and
 * rewritten as lines that ColaRegistro stores through ValorDeTextoParaCampo. Nothing is kept
 * between calls; the steps are tied by the line format and by both texts listing the same fields
 * in the same order.
 */
#include "database_processor/core/AreaDeTransferenciaDoKRQ.h"

#include "base/core/Conversoes.h"
#include "base/core/Servicos.h"
#include "database_model/core/T_DBF.h"
#include "database_processor/core/TDBPlanilhaDados.h"
#include "platform/processos/AreaDeTransferencia.h"
#include "platform/texto/Windows1252.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

const QChar RetornoNaLinha = QChar(0xA8); // "¨", byte 168 of the Windows code page
const QChar AvancoNaLinha = QChar(0xAC);  // "¬", byte 172

bool ehNumerico(const TCampoParadox& c) {
    using T = TTipoCampoParadox;
    return c.Tipo == T::Numero || c.Tipo == T::Moeda || c.Tipo == T::Curto || c.Tipo == T::Longo;
}

} // namespace

// A text wider than its column is refused here, as the table would refuse it when the record is posted.
bool ValorDeTextoParaCampo(const TCampoParadox& campo, const QString& texto, QVariant& valor, int casas) {
    if (ehNumerico(campo)) {
        // An empty or blank text is accepted for a number field and yields an invalid QVariant,
        // meaning no value rather than zero.
        valor = QVariant();
        if (texto.trimmed().isEmpty()) return true;
        long double v = 0;
        if (!LeNumeroDigitado(texto, v)) return false;
        if (campo.Tipo == TTipoCampoParadox::Curto || campo.Tipo == TTipoCampoParadox::Longo) {
            // The range is checked while v is still a long double, because converting a number
            // outside int's range is undefined. 12,5 fails the trunc comparison, and 3000000000
            // fails the upper limit.
            if (v != std::trunc(v) || v < INT32_MIN || v > INT32_MAX) return false;
            valor = int(v);
        } else {
            // The value stored is the value the field shows.
            if (casas >= 0) v = ArredondaParaCasas(v, casas);
            // A long double can hold numbers too large for a double; those would become infinity
            // in the conversion and are refused.
            if (!std::isfinite(double(v))) return false;
            valor = double(v);
        }
    } else {
        if (campo.Tipo == TTipoCampoParadox::Alfa && texto.size() > campo.Tamanho) return false;
        if (!ValorDeTexto(campo, texto, valor)) return false;
    }
    // A short integer holds less than the text may say: refused here, as the table would refuse it on posting.
    if (campo.Tipo == TTipoCampoParadox::Curto && valor.isValid() && std::abs(valor.toInt()) > 32767) {
        valor = QVariant();
        return false;
    }
    return true;
}

// This is the name Qt on Windows gives a registered native clipboard format. Writing, reading and
// listing all take it from here, so they look for the same string.
QString FormatoDeRegistrosDoKRQ() {
    return QStringLiteral("application/x-qt-windows-mime;value=\"%1\"").arg(NomeDoFormatoDeRegistros);
}

// A value "a", CR, LF, "b" becomes "a¨¬b". CR and LF are replaced separately, so a lone one also
// comes back as it was.
QString ValorEmUmaLinha(const QString& valor) {
    QString r = valor;
    r.replace(QLatin1Char('\r'), RetornoNaLinha).replace(QLatin1Char('\n'), AvancoNaLinha);
    return r;
}

QString ValorDaLinhaDeRegistro(const QString& linha) {
    QString r = linha;
    r.replace(RetornoNaLinha, QLatin1Char('\r')).replace(AvancoNaLinha, QLatin1Char('\n'));
    return r;
}

// Since ValorEmUmaLinha has already removed the breaks inside values, CR LF occurs here only
// between fields, and LinhasDoBloco can split on it.
QByteArray TCopiaDeRegistro::BytesDoPrivado() const {
    QByteArray r;
    for (const QString& l : Linhas) r += ParaWindows1252(l) + "\r\n";
    return r;
}

QByteArray TCopiaDeRegistro::BytesDoTexto() const { return Texto.toUtf8(); }

// The order returned here becomes the order of the entries in both texts.
QStringList CamposDaCopia(bool soVisiveis, const TDBPlanilhaDados& grade, const TTabelaParadox& tabela) {
    QStringList r;
    if (soVisiveis) {
        for (const QString& c : grade.Colunas())
            if (tabela.IndiceDoCampo(c) >= 0) r << c;
        return r;
    }
    for (const TCampoParadox& c : tabela.Campos()) r << c.Nome;
    return r;
}

QString TextoDoCampoNaCopia(const QVariant& valor) {
    // The fewest digits that read back the same number: a record pasted elsewhere keeps its values exactly.
    if (valor.isValid() && !valor.isNull() && valor.typeId() == QMetaType::Double)
        return ValorComoTexto(valor).replace(QLatin1Char('.'), QLatin1Char(','));
    // Values that are not doubles, invalid and null ones included, use the text the grid's class
    // gives them.
    return TDBPlanilhaDados::TextoDoCampo(valor);
}

TCopiaDeRegistro CopiaDoRegistro(const TConjuntoDeDados& dados, const QStringList& campos,
                                 const TDBPlanilhaDados& grade) {
    TCopiaDeRegistro r;
    const int linha = dados.RegistroAtual();
    QStringList entradas;
    for (const QString& campo : campos) {
        // The value is converted once and used in both texts. CamposCopiados finds a title by
        // searching for this same value, so the two must stay identical character for character.
        const QString valor = ValorEmUmaLinha(TextoDoCampoNaCopia(dados.Valor(linha, campo)));
        r.Linhas << QLatin1Char('[') + campo + QStringLiteral("]=") + valor;
        // A field REAL0003 titled "Área" holding 12,5 gives "[REAL0003]=12,5" above and
        // "Área=12,5" here. The title's own line breaks are replaced too, so the plain text stays
        // on one line.
        entradas << ValorEmUmaLinha(grade.TituloDoCampo(campo)) + QLatin1Char('=') + valor;
    }
    r.Texto = entradas.join(QLatin1Char('\t'));
    return r;
}

// Only the first "=" separates, so "[ALFA0001]=x=y" gives the value "x=y". A line without brackets
// leaves Campo empty, which both ColagemNoBanco and ColaRegistro skip.
TLinhaDeRegistro LeLinhaDeRegistro(const QString& linha) {
    TLinhaDeRegistro r;
    const qsizetype abre = linha.indexOf(QLatin1Char('['));
    const qsizetype fecha = linha.indexOf(QLatin1Char(']'));
    if (abre >= 0 && fecha > abre) r.Campo = linha.mid(abre + 1, fecha - abre - 1);
    const qsizetype igual = linha.indexOf(QLatin1Char('='));
    if (igual >= 0) r.Valor = ValorDaLinhaDeRegistro(linha.mid(igual + 1));
    return r;
}

QStringList LinhasDoBloco(const QByteArray& bloco) {
    QString texto = DeWindows1252(bloco);
    // A block from elsewhere may end with the zero of a memory block: it is no part of the last value.
    if (const qsizetype zero = texto.indexOf(QChar(0)); zero >= 0) texto.truncate(zero);
    // Reducing CR LF to LF first lets blocks with either line ending split alike.
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList r = texto.split(QLatin1Char('\n'));
    // The last line's ending leaves one empty piece after the split, and an empty block gives
    // nothing but such a piece. Only that one is dropped; empty lines in the middle stay.
    if (!r.isEmpty() && r.last().isEmpty()) r.removeLast();
    return r;
}

// Walks the lines and the plain text side by side, with pos at the start of the current entry's
// title. Each line yields one result even when no title is found for it, so names and values
// survive an empty or foreign plain text.
std::vector<TCampoCopiado> CamposCopiados(const QStringList& linhas, const QString& texto) {
    std::vector<TCampoCopiado> r;
    qsizetype pos = 0;
    bool emPar = true;
    for (const QString& l : linhas) {
        TCampoCopiado c;
        const TLinhaDeRegistro d = LeLinhaDeRegistro(l);
        c.Campo = d.Campo;
        c.Valor = d.Valor;
        // The entry is the title, "=" and the value as the line carries it, up to the tab before the next entry. A
        // value may hold tabs and equals signs, a title neither tab nor line break: the title ends at the first
        // "=" + value that reaches the entry's end. Once an entry does not pair, the titles after it are unknown.
        const qsizetype igual = l.indexOf(QLatin1Char('='));
        // The search uses the value as the line carries it, not d.Valor, because the plain text
        // holds the same line-break marks.
        const QString bruto = igual >= 0 ? l.mid(igual + 1) : QString();
        const QString cauda = QLatin1Char('=') + bruto;
        const qsizetype fimDoTitulo = emPar ? texto.indexOf(QLatin1Char('\t'), pos) : -1;
        qsizetype achado = -1;
        for (qsizetype q = emPar ? texto.indexOf(cauda, pos) : -1; q >= 0; q = texto.indexOf(cauda, q + 1)) {
            // A match beyond the next tab would put that tab inside the title, so the search gives
            // up there.
            if (fimDoTitulo >= 0 && q > fimDoTitulo) break;
            const qsizetype fim = q + cauda.size();
            // With the entry "x=1=1" and the value "1", the match at position 1 ends before
            // another "=", so it is passed over. The match at position 3 ends the text, and the
            // title is "x=1".
            if (fim == texto.size() || texto.at(fim) == QLatin1Char('\t')) {
                achado = q;
                break;
            }
        }
        if (achado >= 0) {
            c.Titulo = ValorDaLinhaDeRegistro(texto.mid(pos, achado - pos));
            // Steps over the value and its tab. After the last entry pos lies past the end, where
            // indexOf finds nothing, so a surplus line gets no title.
            pos = achado + cauda.size() + 1;
        } else {
            emPar = false;
        }
        r.push_back(std::move(c));
    }
    return r;
}

namespace {

bool ehCampoDoSistema(const QString& nome) {
    return nome.compare(ColunaRegNum, Qt::CaseInsensitive) == 0 ||
           nome.compare(ColunaSelecionado, Qt::CaseInsensitive) == 0;
}

// A title as both copies compare it: the line breaks a grid title may hold (a group's title and an item's name), as
// the plain-text copy carries them.
QString tituloComparavel(const QString& titulo) { return ValorEmUmaLinha(titulo); }

// A title on one line of a message.
QString tituloNaLista(const QString& titulo) {
    QString r = titulo;
    return r.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified();
}

} // namespace

TColagemDeRegistro ColagemNoBanco(const std::vector<TCampoCopiado>& copiados, const TTabelaParadox& tabela,
                                  const TDBPlanilhaDados& grade) {
    TColagemDeRegistro r;
    // Marks the columns already filled, so each takes at most one copied field. When titles repeat
    // within a kind, the first copied field gets the first such column in table order, the second
    // the next.
    std::vector<bool> tomado(tabela.Campos().size(), false);
    for (const TCampoCopiado& c : copiados) {
        if (c.Campo.isEmpty()) continue;
        int destino = -1;
        if (ehCampoDoSistema(c.Campo)) {
            destino = tabela.IndiceDoCampo(c.Campo);
        } else if (!c.Titulo.isEmpty()) {
            // The first four characters are the kind: REAL0003 may fill REAL0007, but not an INTG
            // column of the same title.
            const QString tipo = c.Campo.left(4).toUpper();
            const QString titulo = tituloComparavel(c.Titulo);
            for (size_t i = 0; i < tabela.Campos().size() && destino < 0; ++i) {
                const QString& nome = tabela.Campos()[i].Nome;
                if (!tomado[i] && !ehCampoDoSistema(nome) && nome.left(4).toUpper() == tipo &&
                    tituloComparavel(grade.TituloDoCampo(nome)) == titulo)
                    destino = int(i);
            }
        }
        // A system field without a free column is dropped without being listed, since the user is
        // told only about the record's own data.
        if (destino < 0 || tomado[size_t(destino)]) {
            if (!ehCampoDoSistema(c.Campo)) r.Deixados << (c.Titulo.isEmpty() ? c.Campo : tituloNaLista(c.Titulo));
            continue;
        }
        tomado[size_t(destino)] = true;
        // System fields stay out of the count, so a paste in which only they fit still counts as
        // zero and is reported as having nothing to paste.
        if (!ehCampoDoSistema(c.Campo)) ++r.Campos;
        // The line is rebuilt under the destination's name. c.Valor has its real line breaks back,
        // so they must be replaced again to keep the field on one line.
        r.Linhas << QLatin1Char('[') + tabela.Campos()[size_t(destino)].Nome + QStringLiteral("]=") +
                        ValorEmUmaLinha(c.Valor);
    }
    return r;
}

bool ConfirmaColagemEmOutraEstrutura(const TColagemDeRegistro& colagem) {
    if (colagem.Deixados.isEmpty()) return true;
    TServicos& s = Servicos();
    constexpr int MaximoNomeados = 20;
    QString lista;
    // At most 20 fields are named to keep the message short; with 23 left behind, 20 are listed
    // and the line after them counts the other 3.
    for (qsizetype i = 0; i < colagem.Deixados.size() && i < MaximoNomeados; ++i)
        lista += QStringLiteral("     ") + colagem.Deixados[i] + QStringLiteral("\r\n");
    if (colagem.Deixados.size() > MaximoNomeados)
        lista += QStringLiteral("     e mais %1 campos\r\n").arg(colagem.Deixados.size() - MaximoNomeados);
    if (colagem.Campos == 0) {
        s.MensagemDlg(QStringLiteral("O registro copiado vem de um banco de dados com outra estrutura: nenhum dos seus "
                                     "campos existe neste banco de dados com o mesmo título e o mesmo tipo.\r\n\r\n") +
                          lista + QStringLiteral("\r\nNada foi colado."),
                      mtInformation, mbOK);
        return false;
    }
    return s.MensagemDlg(QStringLiteral("O registro copiado vem de um banco de dados com outra estrutura. Só são "
                                        "colados os campos que existem neste banco de dados com o mesmo título e o "
                                        "mesmo tipo; estes ficam de fora:\r\n\r\n") +
                             lista + QStringLiteral("\r\nDeseja colar os demais campos?"),
                         mtConfirmation, mbYes | mbNo) == mrYes;
}

int ColaRegistro(TConjuntoDeDados& dados, const QStringList& linhas, const QStringList* soEstes) {
    if (!dados.Aberto() || dados.RegistroAtual() < 0) return 0;
    // Edit state is entered before the lines are examined, so a result of 0 does not mean that the
    // record was left out of edit state.
    dados.Edita();
    int tomados = 0;
    for (const QString& l : linhas) {
        const TLinhaDeRegistro d = LeLinhaDeRegistro(l);
        const TCampoParadox* campo = d.Campo.isEmpty() ? nullptr : dados.Campo(d.Campo);
        if (!campo || campo->Tipo == TTipoCampoParadox::AutoIncremento) continue;
        if (soEstes && !soEstes->contains(campo->Nome, Qt::CaseInsensitive)) continue;
        QVariant v;
        // A refused text leaves the field with the value it had. No number of decimals is passed,
        // so a pasted real is not rounded to what the grid shows.
        if (!ValorDeTextoParaCampo(*campo, d.Valor, v)) continue;
        if (dados.DefineValor(campo->Nome, v)) ++tomados;
    }
    return tomados;
}

// Emptiness is judged by the text a copy would carry, and the first field with any text settles
// the answer.
bool RegistroVazio(const TConjuntoDeDados& dados, const QStringList& campos) {
    const int linha = dados.RegistroAtual();
    if (linha < 0) return true;
    for (const QString& c : campos)
        if (!TextoDoCampoNaCopia(dados.Valor(linha, c)).isEmpty()) return false;
    return true;
}

void ColocaRegistroNaAreaDeTransferencia(const TCopiaDeRegistro& copia) {
    // An empty copy leaves the clipboard's present content in place.
    if (copia.Vazia()) return;
    ColocaNaAreaDeTransferencia(
        {{FormatoDeRegistrosDoKRQ(), copia.BytesDoPrivado()}, {QStringLiteral("text/plain"), copia.BytesDoTexto()}});
}

bool LeRegistroDaAreaDeTransferencia(QStringList& linhas, QString* texto) {
    QStringList formatos;
    ListaFormatosAreaDeTransferencia(formatos);
    // On this return neither linhas nor texto has been touched.
    if (!formatos.contains(FormatoDeRegistrosDoKRQ())) return false;
    QByteArray bloco;
    LeDaAreaDeTransferencia(FormatoDeRegistrosDoKRQ(), bloco);
    // The result tells only that the format was offered: an empty block still returns true, with
    // no lines.
    linhas = LinhasDoBloco(bloco);
    if (texto) {
        QByteArray simples;
        // Without a plain-text format the text comes out empty, and CamposCopiados then finds no
        // titles.
        if (formatos.contains(QStringLiteral("text/plain")))
            LeDaAreaDeTransferencia(QStringLiteral("text/plain"), simples);
        *texto = QString::fromUtf8(simples);
        // A block from elsewhere may end with the zero of a memory block.
        if (const qsizetype zero = texto->indexOf(QChar(0)); zero >= 0) texto->truncate(zero);
    }
    return true;
}

// Looks only at the list of formats, without reading their content. Both flags are overwritten,
// and both are true after a copy made here.
void FormatosNaAreaDeTransferencia(bool& registro, bool& texto) {
    QStringList formatos;
    ListaFormatosAreaDeTransferencia(formatos);
    registro = formatos.contains(FormatoDeRegistrosDoKRQ());
    texto = formatos.contains(QStringLiteral("text/plain"));
}

bool ConfirmaColagemSobreRegistro(bool registroVazio) {
    if (registroVazio) return true;
    // No and Cancel give the same false, so the caller cannot tell them apart.
    return Servicos().MensagemDlg(
               QStringLiteral("Deseja colar os dados da área de transferência sobre os dados deste registro?"),
               mtConfirmation, mbYes | mbNo | mbCancel) == mrYes;
}

/*
 * Computes equation fields from the current record and stores the results. Bracketed references
 * are first turned into column names by walking the sheet's field list; the evaluator then asks
 * for each name through its callback, which reads the column as a number. A field without a value
 * raises semValor_, which CalculaEquacao clears before evaluating and reads afterwards, so one
 * lacking operand voids the whole result. Recomputing every record repeats the single-record step
 * and relies on the data set storing a record when it moves on. The remaining functions build the
 * messages shown around that command.
 */
#include "database_processor/core/CamposEquacao.h"

#include "base/core/Conversoes.h"
#include "base/core/Servicos.h"
#include "database_model/core/ZqTextoEstrutura.h"
#include "database_processor/core/TDBPlanilhaDados.h"
#include "platform/richtext/Rtf.h"

#include <cmath>

namespace {

// tpIndexado counts as a group, so its title is cut at the CR and its run of fields is passed over
// as one panel, although NomeNoDBFDaReferencia finds no column for it.
bool ehGrupo(int tipo) {
    return tipo == tpGrupoInteiro || tipo == tpGrupoReal || tipo == tpGrupoTexto || tipo == tpGrupoData ||
           tipo == tpGrupoSelecao || tipo == tpIndexado;
}

// A group item's field carries the group's title, CR and the item's name.
QString tituloDoPainel(const TCampoDoPainel& c) {
    if (!ehGrupo(c.TipoDoPainel)) return c.Titulo;
    const qsizetype cr = c.Titulo.indexOf(QChar(13));
    return cr < 0 ? c.Titulo : c.Titulo.left(cr);
}

// Without a CR the name is empty, which equals the empty item of a reference that has no
// separator.
QString nomeDoItem(const TCampoDoPainel& c) {
    const qsizetype cr = c.Titulo.indexOf(QChar(13));
    return cr < 0 ? QString() : c.Titulo.mid(cr + 1);
}

// The pointer aims into the caller's vector and is valid only until that vector changes. Names are
// compared with case, and the first match wins.
const TCampoDoPainel* campoDe(const std::vector<TCampoDoPainel>& campos, const QString& nome) {
    for (const TCampoDoPainel& c : campos)
        if (c.Nome == nome) return &c;
    return nullptr;
}

QString rtf(const QString& t) { return QString::fromLatin1(EscapaTextoRtf(t)); }
// The header leaves the outermost RTF brace open, so every text built on it has to end with a
// closing brace after its last paragraph.
const QString cabecalhoRtf =
    QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Tahoma;}}"
                   "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;}\\pard\\f0\\fs20 ");
// Ends the paragraph and opens the next with fresh formatting and its own space above. The
// argument must already be RTF: plain text goes through rtf() first, or its braces and backslashes
// would be read as markup.
QString par(const QString& t) { return t + QStringLiteral("\\par\\pard\\sb114 "); }

} // namespace

// Example: fields 3 and 4 are titled "Exames", CR, "Ureia" and "Exames", CR, "Sódio". At i = 3 the
// run ends at fim = 5, and a reference made of "Exames", the separator and "Sódio" matches at k =
// 4, giving that field's column name.
QString NomeNoDBFDaReferencia(const std::vector<TCampoDoPainel>& campos, const QString& referencia) {
    const qsizetype s = referencia.indexOf(SeparadorDeItem);
    const QString titulo = s < 0 ? referencia : referencia.left(s);
    const QString item = s < 0 ? QString() : referencia.mid(s + 1);
    QString nome = referencia;
    // The fields of one panel lie together; a later panel with the same title decides.
    for (size_t i = 0; i < campos.size();) {
        const TCampoDoPainel& c = campos[i];
        const QString daqui = tituloDoPainel(c);
        // A single field is a run of one. Group fields are joined while kind and title both stay
        // the same, so the item search below sees the whole panel at once.
        size_t fim = i + 1;
        if (ehGrupo(c.TipoDoPainel))
            while (fim < campos.size() && campos[fim].TipoDoPainel == c.TipoDoPainel &&
                   tituloDoPainel(campos[fim]) == daqui)
                ++fim;
        if (daqui == titulo) {
            switch (c.TipoDoPainel) {
            case tpInteiro:
            case tpReal:
            case tpData: // a date counts in days, as its date-time value
            case tpEquacao:
            case tpLista:
            case tpBotaoExclusivo: nome = c.Nome; break;
            case tpGrupoInteiro:
            case tpGrupoReal:
            case tpGrupoTexto:
            case tpGrupoData:
            case tpGrupoSelecao:
                // Clears what an earlier panel of the same title had found, so a later group that
                // lacks the item leaves the reference unresolved.
                nome = referencia;
                for (size_t k = i; k < fim; ++k)
                    if (nomeDoItem(campos[k]) == item) {
                        nome = campos[k].Nome;
                        break;
                    }
                break;
            // Kinds that equations do not read also override an earlier match, in line with the
            // last panel deciding.
            default: nome = referencia; break;
            }
        }
        i = fim;
    }
    return nome;
}

QString ExpandeReferencias(const std::vector<TCampoDoPainel>& campos, const QString& equacao) {
    return ExpandeReferenciasCom(equacao,
                                 [&campos](const QString& dentro) { return NomeNoDBFDaReferencia(campos, dentro); });
}

// Both arguments are kept as references and must outlive this object. The callback holds this
// object's address, so the object must stay in place for as long as avaliador_ is used.
TCamposEquacao::TCamposEquacao(TConjuntoDeDados& dados, const std::vector<TCampoDoPainel>& campos)
    : dados_(dados), campos_(campos) {
    avaliador_.AoObterValor = [this](const QString& nome, double& valor) {
        return ValorDoCampoParaEquacao(nome, valor);
    };
}

// Returning true with the mark in valor lets the evaluation run on to its end; the result is
// discarded later because of semValor_, not because of the number itself.
bool TCamposEquacao::ValorDoCampoParaEquacao(const QString& campo, double& valor) {
    valor = MarcaDeValorAusente;
    const TCampoParadox* coluna = dados_.Campo(campo);
    // No such column or no current record is answered with false and leaves semValor_ alone,
    // unlike an empty field.
    if (!coluna || dados_.RegistroAtual() < 0) return false;
    const QVariant v = dados_.Valor(dados_.RegistroAtual(), campo);
    auto ausente = [this] {
        semValor_ = true;
        return true;
    };
    // A null, a text that is no number and an infinite or NaN value all count as lacking, while a
    // stored 0 is an ordinary value.
    auto numero = [&]() {
        bool ok = false;
        const double d = v.isNull() ? 0 : v.toDouble(&ok);
        if (!ok || !std::isfinite(d)) return ausente();
        valor = d;
        return true;
    };
    // Only the date part is converted; a time of day stored with it does not reach the equation.
    auto data = [&]() {
        if (v.isNull() || !v.toDate().isValid()) return ausente();
        valor = QDateParaData(v.toDate());
        return true;
    };
    // A check box never counts as lacking a value: whatever CaixaMarcada does not take as checked
    // gives 0.
    auto caixa = [&]() {
        valor = CaixaMarcada(v) ? 1 : 0;
        return true;
    };
    const TCampoDoPainel* ficha = campoDe(campos_, campo);
    // A column that belongs to no sheet field takes the default branch and counts as lacking a
    // value. Only teTabelaDeOpcoes leaves the switch, so ficha is not null in the code below it.
    switch (ficha ? TipoDeExibicaoDoCampo(*ficha) : int(teSemAtributos)) {
    case teTexto:
    case teMemo: valor = 0; return true;
    case teInteiro:
    case teReal:
    case teEquacao: return numero();
    case teCaixaDeSelecao: return caixa();
    case teData: return data();
    case teTabelaDeOpcoes: break;
    default: return ausente();
    }
    // For option-table fields the column's prefix decides how the stored value is read, whatever
    // its case. Only TAB_ columns go on to the options; an unknown prefix counts as text, hence 0.
    const QString prefixo = campo.left(4).toUpper();
    if (prefixo == QLatin1String("REAL") || prefixo == QLatin1String("CALC") || prefixo == QLatin1String("INTG") ||
        prefixo == QLatin1String("REG_"))
        return numero();
    if (prefixo == QLatin1String("DATA") || prefixo == QLatin1String("HORA")) return data();
    if (prefixo == QLatin1String("BOOL")) return caixa();
    if (prefixo != QLatin1String("TAB_")) {
        valor = 0;
        return true;
    }
    const QString texto = v.isNull() ? QString() : v.toString();
    const tTabelaDeOpcoes& opcoes = ficha->Opcoes;
    // Tables whose type starts with Q give the matching option's own number: a text whose option
    // has Valor 3 yields 3.0. The first option with that text wins.
    if (ficha->Estrutura.TipoTabela.startsWith(QLatin1Char('Q'))) {
        for (const tItemTabelado& o : opcoes)
            if (o.Texto == texto) {
                valor = double(o.Valor);
                return true;
            }
        return ausente();
    }
    // In the other tables only the first option counts as 1. With the options "Sim" and "Não",
    // "Sim" gives 1, while "Não", an unknown text or an empty cell gives 0.
    valor = !opcoes.empty() && opcoes.front().Texto == texto ? 1 : 0;
    return true;
}

std::optional<double> TCamposEquacao::CalculaEquacao(const QString& equacao) {
    avaliador_.Expressao = ExpandeReferencias(campos_, equacao);
    // Must be cleared before Calcula, whose callbacks set it; otherwise a gap met in one equation
    // would void the next one too.
    semValor_ = false;
    const double v = avaliador_.Calcula();
    if (avaliador_.CodigoDeErro != ceNenhum || semValor_ || !std::isfinite(v)) return std::nullopt;
    return v;
}

QString EquacaoDoCampo(const std::vector<TCampoDoPainel>& campos, const QString& campo) {
    for (const TCampoDoPainel& c : campos)
        if (c.TipoDoPainel == tpEquacao && c.Nome == campo) return c.Equacao;
    return {};
}

// Counts the sheet's equation fields, including one whose column the table lacks, which
// RecalculaCamposEquacao skips.
int TCamposEquacao::NumeroDeEquacoes() const {
    int n = 0;
    for (const TCampoDoPainel& c : campos_)
        if (c.TipoDoPainel == tpEquacao) ++n;
    return n;
}

int TCamposEquacao::RecalculaCamposEquacao(const QString& campoExcluido) {
    if (!dados_.Aberto() || dados_.RegistroAtual() < 0) return 0;
    int mudados = 0;
    for (const TCampoDoPainel& c : campos_) {
        if (c.TipoDoPainel != tpEquacao || c.Nome == campoExcluido || !dados_.Campo(c.Nome)) continue;
        const std::optional<double> valor = CalculaEquacao(c.Equacao);
        const QVariant gravado = dados_.Valor(dados_.RegistroAtual(), c.Nome);
        bool ok = false;
        const double anterior = gravado.toDouble(&ok);
        // Null equals only "no result", so a null field whose equation gives 0 is written, and a
        // stored 3 whose equation has no result is emptied. Numbers are compared exactly, without
        // tolerance, to keep unchanged records out of edit mode.
        const bool igual = gravado.isNull() ? !valor : (valor && ok && anterior == *valor);
        if (igual) continue;
        // A value the column refuses leaves it as it was.
        if (dados_.DefineValor(c.Nome, valor ? QVariant(*valor) : QVariant())) ++mudados;
    }
    return mudados;
}

TRecalculoDoBanco TCamposEquacao::RecalculaTodosOsRegistros() {
    TRecalculoDoBanco r;
    if (!dados_.Aberto()) return r;
    TServicos& s = Servicos();
    // Position and count are taken before the first move, since the loop changes the current
    // record.
    const int marcado = dados_.RegistroAtual();
    const int total = dados_.NumeroDeRegistros();
    dados_.Primeiro();
    s.IniciaProgresso(QStringLiteral("Atualizando campos calculados ..."), std::max(total - 1, 0), true);
    // The interrupt is looked at between records, so a record once begun is computed and stored
    // before the loop stops.
    for (int n = 0; n <= total - 1 && !s.ProgressoInterrompido(); ++n) {
        RecalculaCamposEquacao();
        // Counted before storing, so a record that fails is included: a failure on the third
        // record gives Processados 3 and RegistroComFalha 3.
        ++r.Processados;
        // Moving on stores the record; the last one is stored where it stands.
        QString erro;
        const bool gravou = n < total - 1 ? dados_.Vai(n + 1, &erro) : dados_.Grava(&erro);
        if (!gravou) {
            // The pending change has to be dropped first, or the move back to the marked record
            // below would try to store it again.
            dados_.Cancela();
            r.RegistroComFalha = n + 1;
            r.Erro = erro;
            s.MensagemDlg(QStringLiteral("    Ocorreu uma falha durante o cálculo do ") + QString::number(n + 1) +
                              QStringLiteral("º registro.   "),
                          mtError, mbOK);
            break;
        }
        s.AtualizaProgresso(n + 1);
    }
    // Read before the flag is reset two lines down; the reset keeps this interruption from
    // stopping the next operation that checks it.
    r.Interrompido = s.ProgressoInterrompido();
    s.FinalizaProgresso();
    s.DefineProgressoInterrompido(false);
    // Held within the present count: with position 9 marked and 8 records left, position 7 becomes
    // current. Nothing moves when no record was current at the start.
    if (marcado >= 0) dados_.Vai(std::min(marcado, dados_.NumeroDeRegistros() - 1));
    return r;
}

bool ConfirmaRecalculoDoBanco(int equacoes) {
    if (equacoes == 0) {
        const QString texto = cabecalhoRtf +
                              par(rtf(QStringLiteral("Este banco de dados ")) + QStringLiteral("{\\ul ") +
                                  rtf(QStringLiteral("não tem campos tipo equação")) + QStringLiteral("}.")) +
                              rtf(QStringLiteral("Não há necessidade de recalcular qualquer campo ou registro.")) +
                              QStringLiteral("\\par}");
        Servicos().Mensagem(PedidoMensagemFormatada(QStringLiteral(" Não há campos tipo equação neste banco de dados "),
                                                    texto, 600, 6, {QStringLiteral("Fechar esta mensagem")}, 0, {mrOk},
                                                    false));
        return false;
    }
    const QString texto =
        cabecalhoRtf +
        par(rtf(QStringLiteral("O processo de recalcular os campos tipo equação consiste em percorrer todo o banco de "
                               "dados para atualizar os valores dos campos tipo equação."))) +
        par(rtf(QStringLiteral("Este processo pode levar de alguns segundos até vários minutos, dependendo do número "
                               "de registros do banco de dados."))) +
        QStringLiteral("{\\b ") + rtf(QStringLiteral("Deseja recalcular os campos equação agora?")) +
        QStringLiteral("}\\par}");
    // Captions and results pair up by position, so both lists must be reordered together. Any
    // answer other than mrYes, cancelling included, means no recomputation.
    const int r = Servicos().Mensagem(PedidoMensagemFormatada(
        QStringLiteral(" Recalcular campos tipo equação "), texto, 650, 6,
        {QStringLiteral("Sim, recalcular agora"), QStringLiteral("Não recalcular agora"), QStringLiteral(" Cancelar ")},
        0, {mrYes, mrNo, mrCancel}, false));
    return r == mrYes;
}

// Only shows the message; it neither cancels the edit nor touches the data set, which stays with
// the caller.
void AvisaFalhaNoRecalculo() {
    const QString texto =
        cabecalhoRtf +
        par(QStringLiteral("{\\b ") +
            rtf(QStringLiteral("Algo deu errado durante o recálculo dos campos tipo equação.")) + QStringLiteral("} ") +
            rtf(QStringLiteral("O processo foi interrompido inesperadamente."))) +
        par(QStringLiteral("{\\ul ") + rtf(QStringLiteral("Nenhum dado foi perdido")) + QStringLiteral("}") +
            rtf(QStringLiteral(", mas é possível que existam alguns registros cujos valores calculados não foram "
                               "atualizados."))) +
        rtf(QStringLiteral("Recomenda-se fechar este banco de dados, executar a ambulância do Q.L.M. Vivo antes de "
                           "tentar recalcular os campos novamente.")) +
        QStringLiteral("\\par}");
    Servicos().Mensagem(PedidoMensagemFormatada(QStringLiteral(" Falha durante o processamento dos campos equação  "),
                                                texto, 620, 5, {QStringLiteral("Fechar esta mensagem")}, 0, {mrOk},
                                                false));
}

QString TextoDoRecalculoFinalizado(int equacoes, int processados) {
    return QStringLiteral("   Campos calculados atualizados. \r\n   Número de campos calculados: ") +
           InteiroParaTexto(equacoes, true) + QStringLiteral("   ") +
           QStringLiteral("\r\n   Número de registros processados: ") + InteiroParaTexto(processados, true) +
           QStringLiteral("   \r\n");
}

/*
 * Carries out the record commands on the table and its data set together: find by number, hide,
 * insert, delete and show all. Records are recognised by the number in their ColunaRegNum field,
 * because rows and positions shift when the view is rebuilt or a record is deleted. Small changes
 * take one row out of the view; the others rebuild it through RefazVisao and then look for the
 * number again. Pending changes have to be posted or cancelled before a rebuild, since binding the
 * view clears them.
 */
#include "database_processor/core/EdicaoDeRegistros.h"

#include "base/core/Servicos.h"
#include "database_model/core/T_DBF.h"
#include "database_processor/core/AberturaDoBanco.h"
#include "platform/richtext/Rtf.h"

#include <algorithm>

namespace {

int numeroDaLinha(const TConjuntoDeDados& dados, int linha) {
    const QVariant v = dados.Valor(linha, ColunaRegNum);
    // 0 stands for no number; LinhaDoNumero refuses it, so such a record is never searched for.
    return v.isValid() && !v.isNull() ? v.toInt() : 0;
}

} // namespace

int NumeroDoRegistroAtual(const TConjuntoDeDados& dados) {
    if (!dados.Aberto() || dados.RegistroAtual() < 0 || dados.Estado() == TConjuntoDeDados::Insercao) return 0;
    return numeroDaLinha(dados, dados.RegistroAtual());
}

int LinhaDoNumero(const TConjuntoDeDados& dados, int numero) {
    if (!dados.Aberto() || numero <= 0) return -1;
    const TTabelaParadox& t = *dados.Tabela();
    const int r = t.IndiceDoCampo(ColunaRegNum);
    if (r < 0) return -1;
    const std::vector<int>& p = dados.Posicoes();
    // Compares the stored records, not the pending values, and walks only Posicoes(), so a row
    // being inserted is not found. The first match wins.
    for (size_t i = 0; i < p.size(); ++i)
        if (t.Registro(p[i])[size_t(r)].toInt() == numero) return int(i);
    return -1;
}

bool LocalizaNumero(TConjuntoDeDados& dados, int numero) {
    const int linha = LinhaDoNumero(dados, numero);
    return linha >= 0 && dados.Vai(linha);
}

// Binding puts the cursor on row 0, then the number is looked up. If it is not in the new view,
// linhaSeAusente is clamped to it: row 5 in a view of 4 records gives row 3. An empty view leaves
// the cursor at -1. The caller's ordem is emptied when its criteria cannot be applied.
bool RefazVisao(TTabelaParadox& tabela, TConjuntoDeDados& dados, TOrdemDosRegistros& ordem, int numero,
                int linhaSeAusente, TAvisoDeOrdenacao* aviso) {
    QString erro;
    std::vector<int> vista;
    if (!RegistrosEmVista(tabela, ordem, vista, &erro, aviso)) {
        // A criterion that names no column any more: the creation order.
        ordem.clear();
        if (!RegistrosEmVista(tabela, ordem, vista, &erro)) return false;
    }
    dados.Associa(&tabela, std::move(vista));
    if (!LocalizaNumero(dados, numero) && dados.NumeroDeRegistros() > 0)
        dados.Vai(std::clamp(linhaSeAusente, 0, dados.NumeroDeRegistros() - 1));
    return true;
}

void RefazVisaoDoBanco(TTabelaParadox& tabela, TConjuntoDeDados& dados, TOrdemDosRegistros& ordem, int numero,
                       TAvisoDeOrdenacao* aviso) {
    // Posting comes first because the rebuild binds the data set anew, which clears the buffer.
    if (dados.Alterando()) dados.Grava();
    RefazVisao(tabela, dados, ordem, numero, 0, aviso);
}

// Picks the next row's number, the previous one's on the last row, and the record's own when it is
// alone. With 4 rows, row 1 gives the number of row 2, and row 3 also gives that of row 2.
int NumeroAposOcultar(const TConjuntoDeDados& dados) {
    const int atual = dados.RegistroAtual();
    const int n = dados.NumeroDeRegistros();
    if (atual < 0) return 0;
    if (atual + 1 < n) return numeroDaLinha(dados, atual + 1);
    if (atual > 0) return numeroDaLinha(dados, atual - 1);
    return numeroDaLinha(dados, atual);
}

bool OcultaRegistroAtual(TTabelaParadox& tabela, TConjuntoDeDados& dados, QString* erro) {
    if (!dados.Aberto() || dados.RegistroAtual() < 0) return false;
    // Leaving the record stores what was typed in it, as moving to another record does.
    if (dados.Alterando() && !dados.Grava(erro)) return false;
    const int linha = dados.RegistroAtual();
    const int s = tabela.IndiceDoCampo(ColunaSelecionado);
    const int posicao = dados.Posicoes()[size_t(linha)];
    bool oculto = false;
    // Without the selection column, or when the mark cannot be stored, oculto stays false: the
    // record remains in view and only the cursor moves on.
    if (s >= 0) {
        QString ignorado;
        if (tabela.AlteraCampo(posicao, s, false, &ignorado)) {
            oculto = tabela.Grava(&ignorado);
            if (!oculto)
                tabela.AlteraCampo(posicao, s, true, &ignorado); // the files still select it: so does the memory
        }
    }
    // Only the marked record leaves the view; the cursor goes where NumeroAposOcultar says.
    if (oculto)
        dados.TiraDaVisao(linha);
    else
        LocalizaNumero(dados, NumeroAposOcultar(dados));
    return true;
}

bool InsereRegistroNovo(TConjuntoDeDados& dados, QString* erro) {
    if (!dados.Insere(erro)) return false;
    // Hiding a record writes false in this field, so a new one starts with true.
    if (dados.IndiceDoCampo(ColunaSelecionado) >= 0) dados.DefineValor(ColunaSelecionado, true);
    return true;
}

bool ExcluiRegistroAtual(TTabelaParadox& tabela, TConjuntoDeDados& dados, TOrdemDosRegistros& ordem, QString* erro) {
    if (!dados.Aberto() || dados.RegistroAtual() < 0) return false;
    // A record being inserted is not in the table yet, so dropping the buffer is the whole
    // deletion.
    if (dados.Estado() == TConjuntoDeDados::Insercao) {
        dados.Cancela();
        return true;
    }
    // Ends a pending edit, so that the number below comes from the stored record.
    dados.Cancela();
    const int linha = dados.RegistroAtual();
    const int numero = NumeroDoRegistroAtual(dados);
    const int posicao = dados.Posicoes()[size_t(linha)];
    // Copied before the deletion, as it is the only source for putting the record back.
    const TRegistroParadox antes = tabela.Registro(posicao);
    tabela.Apaga(posicao);
    if (!tabela.Grava(erro)) {
        // The files keep the record: so does the memory, and the view is read again from it.
        QString ignorado;
        // The record returns at the end of the table, not at its old position. With 5 records and
        // position 2 deleted, old 3 and 4 are now 2 and 3 and the record is at 4. The view's
        // positions no longer fit, hence the rebuild, which finds the record by number.
        tabela.Insere(antes, &ignorado);
        tabela.Grava(&ignorado);
        RefazVisao(tabela, dados, ordem, numero, linha);
        return false;
    }
    // Passing the position makes the view lower every later one by 1, in step with the table.
    dados.TiraDaVisao(linha, posicao);
    return true;
}

bool MostraTodosOsRegistros(TTabelaParadox& tabela, TConjuntoDeDados& dados, TOrdemDosRegistros& ordem, QString* erro) {
    if (!dados.Aberto()) return false;
    if (dados.Alterando() && !dados.Grava(erro)) return false;
    // The number is taken before the rebuild, as more records in view can move the current one to
    // another row. The row is the fallback, with the -1 of an empty view raised to 0.
    const int atual = NumeroDoRegistroAtual(dados);
    const int linha = std::max(0, dados.RegistroAtual());
    const bool ok = SelecionaTodosOsRegistros(tabela);
    RefazVisao(tabela, dados, ordem, atual, linha);
    return ok;
}

// In a Qt input mask 0 permits a digit, 9 requires one, and the character after the semicolon
// shows blanks, here a space. Any form other than 1 and 2 gets the three-part mask.
QString MascaraDoEditorDeData(int formaDaData) {
    switch (formaDaData) {
    case 1: return QStringLiteral("00/99; ");
    case 2: return QStringLiteral("00/9999; ");
    default: return QStringLiteral("00/00/9999; ");
    }
}

QString AvisoDeRegistroNaoEncontrado(int numero) {
    return QStringLiteral("O registro com índice %1 não foi encontrado.").arg(numero);
}

bool ConfirmaExclusaoDoRegistro(TPaginaDaExclusao pagina, bool temRegistro, bool cortando) {
    // These cases go ahead without a question: no record, a cut, or the report page.
    if (!temRegistro || cortando || pagina == TPaginaDaExclusao::Relatorio) return true;
    const QString onde = pagina == TPaginaDaExclusao::Planilha ? QStringLiteral("em destaque na planilha de dados")
                                                               : QStringLiteral("mostrado nesta tela");
    // Only the visible text is escaped; the control words and braces around it must stay raw to
    // work as RTF.
    auto rtf = [](const QString& t) { return QString::fromLatin1(EscapaTextoRtf(t)); };
    const QString texto =
        QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Tahoma;}}\\pard\\f0\\fs20 ") +
        rtf(QStringLiteral("O registro ")) + QStringLiteral("{\\b ") + rtf(onde) + QStringLiteral("}") +
        rtf(QStringLiteral(" será excluído do banco de dados.")) + QStringLiteral("\\par\\par ") +
        rtf(QStringLiteral("Depois de confirmada a exclusão, não será possível recuperar os dados deste registro.")) +
        QStringLiteral("\\par\\par {\\b ") + rtf(QStringLiteral("Confirma a exclusão do registro?")) +
        QStringLiteral("}\\par }");
    const int r = Servicos().Mensagem(PedidoMensagemFormatada(
        QStringLiteral(" Confirmar exclusão de registro "), texto, 650, 2,
        {QStringLiteral("Sim, excluir registro"), QStringLiteral(" Não excluir "), QStringLiteral(" Cancelar")}, 0,
        {mrYes, mrNo, mrCancel}, false));
    // Only the first button confirms; both others give false.
    return r == mrYes;
}

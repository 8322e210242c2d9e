/*
 * Takes a database from its registered name to a table ready for the grid. AbreBancoSemFichas runs
 * the whole chain: load the structure, match list fields with option tables, open the data table
 * exclusively, mark the records as selected, then compute the view and the columns. The order
 * matters: questions that may cancel come before the data file is touched, damage is reported
 * before anything is written, and the view is computed after the marks. The results gather in one
 * TBancoAbertoKRQ, whose columns point into its own field list. Problems are told to the user
 * where they are found, so callers get just a result code or a bool.
 */
#include "database_processor/core/AberturaDoBanco.h"

#include "base/core/QvBase.h"
#include "base/core/Servicos.h"
#include "database_model/core/InformacoesDoBanco.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/T_DBF.h"
#include "platform/arquivos/Arquivos.h"
#include "database_model/core/ZqRotinasBancos.h"
#include "database_model/core/ZqServicos.h"
#include "database_model/core/ZqTextoEstrutura.h"
#include "spreadsheet/core/TControleTabelas.h"

#include <QDir>

namespace {

// Copies a stored option table into plain text and value pairs. Kind 2 is read as dichotomic and
// any other kind, 0 included, as qualitative. An item without a TObjetoValor gets the value 0.
tTabelaDeOpcoes opcoesDaLoja(TControleTabelas& tabelas, const QString& nome, int tipo) {
    TListaDeTextos lista;
    QString maisLarga;
    if (tipo == 2)
        CarregaOpcoesDicotomicas(tabelas, nome, lista, maisLarga);
    else
        CarregaOpcoesQualitativas(tabelas, nome, lista, maisLarga);
    tTabelaDeOpcoes r;
    for (const TItemDeLista& i : lista) {
        const auto* v = dynamic_cast<const TObjetoValor*>(i.Objeto);
        r.push_back({i.Texto, v ? v->Valor : 0});
    }
    // The list's value objects are released here, so this must stay after the loop that reads
    // them.
    LiberaObjetosValor(lista);
    return r;
}

// Compares texts alone, with case and order counting and values ignored: "Sim, Não" and "Não, Sim"
// are different tables.
bool mesmosTextos(const tTabelaDeOpcoes& a, const tTabelaDeOpcoes& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].Texto != b[i].Texto) return false;
    return true;
}

// Returns the button chosen: mrYes, mrNo or mrCancel. The RTF text holds five markers, and the
// five strings at the end of the call stand in the markers' order: field, database, table,
// program, table. Adding or moving a marker means changing that list too, just as the button
// captions and their results must stay aligned.
int perguntaTabelaAusente(const QString& titulo, const QString& banco, const QString& tabela) {
    const QString campo = QStringLiteral("{\\b\\cf2 [xx_CAMPO_xx]}");
    const QString texto =
        QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Tahoma;}}"
                       "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;}\\pard\\f0\\fs20\\cf1 O campo ") +
        campo + QStringLiteral(" do banco de dados ") + campo + QStringLiteral(" usa a {\\ul tabela ") + campo +
        QStringLiteral("}, mas esta tabela n\\'e3o existe ou n\\'e3o foi encontrada na lista de tabelas do ") + campo +
        QStringLiteral(" Vivo.\\par\\pard\\sb114 \\'c9 necess\\'e1rio criar esta tabela para que o banco de dados "
                       "possa ser usado.\\par\\pard\\sb114 Deseja criar a {\\ul tabela ") +
        campo + QStringLiteral("} agora?\\par}");
    return Servicos().Mensagem(PedidoMensagemFormatada(
        QStringLiteral(" Campo tabelado usa uma tabela não encontrada"), texto, 800, 7,
        {QStringLiteral("Sim, criar tabela"), QStringLiteral("Não criar tabela agora"),
         QStringLiteral("Cancela leitura do banco de dados")},
        0, {mrYes, mrNo, mrCancel}, false, {titulo, banco, tabela, QStringLiteral("K.R.Q."), tabela}));
}

} // namespace

// Looks at the first letter, capitals only; an empty text gives 0.
int TipoDaTabelaDoCampo(const QString& tipoTabela) {
    if (tipoTabela.startsWith(QLatin1Char('Q'))) return 1;
    if (tipoTabela.startsWith(QLatin1Char('D'))) return 2;
    return 0;
}

int ConfereTabelasDosCampos(TControleTabelas& tabelas, const QString& banco, TCampoDoPainel& campo,
                            IEditorDeTabelasDoBanco* editor) {
    const int tipo = TipoDaTabelaDoCampo(campo.Estrutura.TipoTabela);
    const QString nome = campo.Estrutura.NomeTabela;
    // Must come before the search, which compares against these options. A field without options
    // of its own takes those stored under its table's name, so an existing table of that name then
    // matches on the first pass.
    if (campo.Opcoes.empty()) campo.Opcoes = opcoesDaLoja(tabelas, nome, tipo);
    QString candidato = nome;
    if (tabelas.ExisteTabela(nome, tipo)) {
        // The number is added to the original name, not to the previous candidate. For "COR", when
        // COR and COR1 exist with other texts, the loop tries COR, then COR1, and ends with the
        // free name COR2, which is later offered to the editor.
        for (int n = 1; tabelas.ExisteTabela(candidato, tipo); ++n) {
            if (mesmosTextos(opcoesDaLoja(tabelas, candidato, tipo), campo.Opcoes)) {
                campo.Estrutura.NomeTabela = candidato;
                return ctTabelasConferidas;
            }
            candidato = nome + QString::number(n);
        }
    }
    // The question names the table the field asks for, not the numbered candidate.
    const int r = perguntaTabelaAusente(campo.Titulo, banco, nome);
    if (r == mrCancel) return ctLeituraCancelada;
    // Without an editor even a "yes" ends as a missing table, since nothing can create it.
    if (r != mrYes || !editor) return ctTabelaAusente;
    tTabelaDeOpcoes opcoes;
    // candidato goes in as the suggested name and comes back as the one the user settled on;
    // backing out of the editor leaves the field unchanged.
    if (!editor->EscolheTabela(candidato, tipo, opcoes)) return ctTabelaAusente;
    // The field follows the table the user made, so the next opening finds it without asking.
    campo.Estrutura.NomeTabela = candidato;
    // The options must change together with the name, or the next comparison of texts would fail
    // against the new table.
    campo.Opcoes = opcoes;
    return ctTabelasConferidas;
}

int ConfereTabelasDasListas(TControleTabelas& tabelas, const QString& banco, std::vector<TCampoDoPainel>& campos,
                            IEditorDeTabelasDoBanco* editor) {
    int r = ctTabelasConferidas;
    for (TCampoDoPainel& c : campos) {
        // Fields that are not lists have no option table to look for.
        if (c.Estrutura.TipoEstrutura != TEstruturaDoCampo::teTabela) continue;
        r = ConfereTabelasDosCampos(tabelas, banco, c, editor);
        // Only a cancel ends the loop; after a missing table the following fields are still
        // checked, and may ask their own question.
        if (r == ctLeituraCancelada) break;
    }
    return r;
}

QString MascaraDaData(int tipoData) {
    switch (tipoData) {
    case 1: return QStringLiteral("!99/0000;1; ");
    case 2: return QStringLiteral("!99/00;1; ");
    // Any form other than 1 and 2 is treated as a full date.
    default: return QStringLiteral("!99/99/0000;1; ");
    }
}

// Walks the table's columns, not the structure's fields, so a column that no field describes still
// gets a grid column, with its own name as title and no field attached.
std::vector<TColunaDaGradeKRQ> ColunasDaGrade(const TTabelaParadox& tabela, const std::vector<TCampoDoPainel>& campos) {
    std::vector<TColunaDaGradeKRQ> r;
    for (const TCampoParadox& f : tabela.Campos()) {
        if (f.Nome.compare(ColunaSelecionado, Qt::CaseInsensitive) == 0) continue;
        TColunaDaGradeKRQ c;
        c.Campo = f.Nome;
        // A provisional title: the loop below replaces it when a field describes this column.
        c.Titulo = f.Nome.compare(ColunaRegNum, Qt::CaseInsensitive) == 0 ? TituloDoRegNum : f.Nome;
        // Column names are matched with the first eight characters of the field name, ignoring
        // case: the field "TEMPERATURA" finds the column "TEMPERAT". The first field that matches
        // wins.
        for (const TCampoDoPainel& p : campos)
            if (p.Nome.left(8).compare(f.Nome, Qt::CaseInsensitive) == 0) {
                // Points into the caller's vector. The columns are valid only while campos lives
                // and is not resized or reassigned.
                c.CampoDaFicha = &p;
                c.Titulo = p.Titulo;
                c.Tipo = TipoDeExibicaoDoCampo(p);
                c.Descricao = QStringLiteral("    ") + p.Comentario;
                if (c.Tipo == teData) c.Mascara = MascaraDaData(p.Estrutura.TipoData);
                break;
            }
        r.push_back(c);
    }
    return r;
}

bool SelecionaTodosOsRegistros(TTabelaParadox& tabela) {
    const int s = tabela.IndiceDoCampo(ColunaSelecionado);
    // A table without the selection column has nothing to mark, which counts as success.
    if (s < 0) return true;
    QString erro;
    bool mudou = false;
    // Stops at the first error, and the write below is then skipped.
    for (int i = 0; i < tabela.NumeroDeRegistros() && erro.isEmpty(); ++i) {
        const QVariant& v = tabela.Registro(i)[size_t(s)];
        // Records already marked are left alone, so a table with every mark in place is not
        // written at all. A null mark counts as not selected.
        if (v.isValid() && v.toBool()) continue;
        TRegistroParadox r = tabela.Registro(i);
        r[size_t(s)] = true;
        if (tabela.Altera(i, std::move(r), &erro)) mudou = true;
    }
    // One write after the loop, instead of one for each record.
    if (erro.isEmpty() && mudou) tabela.Grava(&erro);
    if (erro.isEmpty()) return true;
    MensagemDoBanco(QStringLiteral("Houve um erro ao selecionar os dados. Se este erro persistir, pode ser necessário "
                                   "usar a ambulância do Q.L.M. neste banco de dados. "),
                    mtError);
    return false;
}

namespace {

// What the opening found damaged (records whose bytes were all zero, memos the memo file could not give): the files
// are kept as they are before any write, and the user told.
void avisaDanos(const TTabelaParadox& tabela, const QString& arquivo, const std::vector<TCampoDoPainel>& campos) {
    const std::vector<TMemoPerdido>& perdidos = tabela.MemosPerdidos();
    const int registros = tabela.RegistrosDanificados();
    const int semRegistro = tabela.MemosSemRegistro();
    const int semNumero = tabela.NumerosDanificados();
    // Leaves before the copy below, so an undamaged table causes neither a copy nor a message.
    if (perdidos.empty() && registros == 0 && semRegistro == 0 && semNumero == 0) return;
    QString erro;
    // The copy is made before the message is composed, because the text ends with its folder, or
    // with the error when the result is empty.
    const QString copia = GuardaArquivosDanificados(arquivo, &erro);
    QString texto = QStringLiteral("Os arquivos deste banco de dados estão danificados:");
    if (registros > 0)
        texto +=
            QStringLiteral(" ") +
            Quantidade(registros, " registro não pôde ser lido (todos os seus bytes estavam zerados) e não aparece",
                       " registros não puderam ser lidos (todos os seus bytes estavam zerados) e não aparecem") +
            QStringLiteral(" no banco de dados.");
    if (semNumero > 0)
        texto += QStringLiteral(" ") +
                 Quantidade(semNumero, " registro tem o número danificado (vazio ou fora da numeração da tabela)",
                            " registros têm o número danificado (vazio ou fora da numeração da tabela)") +
                 QStringLiteral("; a \"ambulância\" do programa Q.L.M. dá um número novo a quem não tem um.");
    if (!perdidos.empty())
        texto += QStringLiteral(" ") +
                 Quantidade(qint64(perdidos.size()),
                            " memorando não pôde ser lido e aparece vazio. Os outros campos desse registro estão",
                            " memorandos não puderam ser lidos e aparecem vazios. Os outros campos desses registros "
                            "estão") +
                 QStringLiteral(" como foram gravados.");
    if (semRegistro > 0)
        texto += QStringLiteral(" ") +
                 Quantidade(semRegistro, " memorando do arquivo de memorandos não pertence",
                            " memorandos do arquivo de memorandos não pertencem") +
                 QStringLiteral(" a nenhum dos registros lidos: são de registros que não puderam ser lidos ou que "
                                "perderam o seu memorando.");
    texto += QStringLiteral("\r\n");
    const int regNum = tabela.IndiceDoCampo(ColunaRegNum);
    // Limits the list so that the message stays readable: with 23 lost memos, 20 are named and the
    // last line says "e mais 3".
    constexpr size_t Mostrados = 20;
    for (size_t i = 0; i < perdidos.size() && i < Mostrados; ++i) {
        const TMemoPerdido& m = perdidos[i];
        const QString coluna = tabela.Campos()[size_t(m.Campo)].Nome;
        // The column's name stands in when no field describes it.
        QString titulo = coluna;
        for (const TCampoDoPainel& c : campos)
            if (c.Nome.left(8).compare(coluna, Qt::CaseInsensitive) == 0) titulo = c.Titulo;
        // Without a record-number column the position is used, counted from 1: the record at index
        // 0 is shown as 1.
        const int numero = regNum >= 0 ? tabela.Registro(m.Registro)[size_t(regNum)].toInt() : m.Registro + 1;
        texto += QStringLiteral("   registro %1: %2\r\n").arg(numero).arg(titulo);
    }
    if (perdidos.size() > Mostrados) texto += QStringLiteral("   e mais %1.\r\n").arg(perdidos.size() - Mostrados);
    texto += copia.isEmpty() ? QStringLiteral("\r\n") + erro
                             : QStringLiteral("\r\nOs arquivos danificados, como estavam, foram guardados em:\r\n") +
                                   QDir::toNativeSeparators(copia) +
                                   QStringLiteral("\r\nO que se perdeu pode estar numa cópia de segurança recente.");
    MensagemDoBanco(texto, mtWarning);
}

} // namespace

bool AbreTabelaDeDados(TTabelaParadox& tabela, const QString& arquivo, const std::vector<TCampoDoPainel>& campos) {
    QString erro;
    // Two kinds of failure get different advice: a table in use only has to be closed elsewhere,
    // while any other error is shown with its reason and sends the user to the repair tool.
    if (!tabela.Abre(arquivo, TModoDeAbertura::Exclusivo, &erro, &IndiceDaSelecao)) {
        if (tabela.EmUso())
            MensagemDoBanco(QStringLiteral("Não foi possível abrir o banco de dados: outro programa ou usuário está "
                                           "usando este banco de dados agora.\r\nFeche o banco de dados no outro "
                                           "programa e abra-o novamente."),
                            mtInformation);
        else
            MensagemDoBanco(QStringLiteral("Não foi possível abrir o banco de dados: os arquivos do banco de dados têm "
                                           "algum defeito (") +
                                erro +
                                QStringLiteral(").\r\nUse a \"ambulância\" do programa Q.L.M. para corrigir este "
                                               "problema."),
                            mtInformation);
        return false;
    }
    // Before the selection marks may write the table, which would write the lost memos empty and the damaged
    // records no more.
    avisaDanos(tabela, arquivo, campos);
    // The result is not used: a failure has already been told to the user, and the table stays
    // open.
    SelecionaTodosOsRegistros(tabela);
    return true;
}

void AvisaColunasSemCampo(const TTabelaParadox& tabela, const std::vector<TCampoDoPainel>& campos,
                          const QString& arquivoDaEstrutura) {
    QStringList colunas;
    for (const TCampoParadox& f : tabela.Campos()) colunas << f.Nome;
    // Calls the overload that takes a list of names, not this function again; the last argument
    // tells the user what happens to those columns' data.
    AvisaColunasSemCampo(ColunasSemCampo(colunas, campos), arquivoDaEstrutura,
                         QStringLiteral("Os dados continuam na tabela e aparecem na planilha com o nome da coluna, mas "
                                        "não na ficha."));
}

std::vector<int> RegistrosSelecionados(const TTabelaParadox& tabela) {
    std::vector<int> r;
    QString erro;
    const auto filtro = TFiltroParadox::Compara(ColunaSelecionado, TFiltroParadox::Operador::Igual, true);
    // The column's presence is tested first. When it is absent or the filter cannot be prepared,
    // Visao runs without a filter, in keeping with SelecionaTodosOsRegistros, which accepts a
    // table without marks.
    const bool comFiltro = tabela.IndiceDoCampo(ColunaSelecionado) >= 0 && filtro->Prepara(tabela.Campos(), &erro);
    // Without the record-number column no order is asked for.
    const QStringList ordem = tabela.IndiceDoCampo(ColunaRegNum) >= 0 ? QStringList{ColunaRegNum} : QStringList{};
    tabela.Visao(comFiltro ? filtro.get() : nullptr, ordem, r, &erro);
    return r;
}

bool EstruturaAntiga(const TTabelaParadox& tabela) {
    const int i = tabela.IndiceDoCampo(ColunaRegNum);
    // A closed table is never called old. In an open one, a missing REG_NUM counts as old just
    // like one of another type.
    return tabela.Aberta() && (i < 0 || tabela.Campos()[size_t(i)].Tipo != TTipoCampoParadox::AutoIncremento);
}

void AvisaEstruturaAntiga(const TTabelaParadox& tabela) {
    // Only warns; the opening goes on with the old structure.
    if (!EstruturaAntiga(tabela)) return;
    MensagemDoBanco(QStringLiteral("Este banco de dados tem estrutura interna antiga e precisa ser atualizado.\r\n"
                                   "Feche o K.R.Q., ative o Q.L.M. e use a \"ambulância\". A estrutura interna do "
                                   "banco de dados será atualizada.\r\nTodos os dados serão preservados."),
                    mtWarning);
}

bool AbreBancoSemFichas(TEstrutBancoDeDados& estrutura, T_DBF& dbf, TControleTabelas& tabelas, TTabelaParadox& tabela,
                        const QString& nome, IEditorDeTabelasDoBanco* editor, TBancoAbertoKRQ& banco) {
    // Drops what an earlier opening left, so after a failure the result holds just what the steps
    // reached this time had filled in.
    banco = {};
    tabela.Fecha();
    estrutura.Tabela = &dbf;
    // Lets the loading obtain the panels' column names, and keeps the fields behind them in
    // banco.Campos as it goes. The later steps take their fields from there, so this callback is
    // what feeds them.
    estrutura.ColunasDosPaineis = [&] {
        banco.Campos = CamposDosBlocos(estrutura.Blocos, dbf);
        return NomesDosCampos(banco.Campos);
    };
    bool carregado = false;
    try {
        carregado = estrutura.CarregaBancoDeDados(nome);
    } catch (const EEstruturaInvalida&) {
        MensagemDoBanco(QStringLiteral("Não foi possível ler a estrutura do banco de dados ") + nome +
                            QStringLiteral(".\r\nUse a \"ambulância\" do programa Q.L.M. para corrigir este problema."),
                        mtWarning);
    }
    // The callback holds references to this call's arguments, and estrutura may outlive them. It
    // is cleared before the first return, on success and on failure alike.
    estrutura.ColunasDosPaineis = nullptr;
    if (!carregado) return false;
    banco.Banco = estrutura.Cabecalho.NomeBanco;
    // Done before the data table is opened, so a cancel leaves the data files untouched. It may
    // also rebind fields to other option tables.
    banco.Conferencia = ConfereTabelasDasListas(tabelas, banco.Banco, banco.Campos, editor);
    // A missing option table does not stop the opening; the caller finds it in Conferencia.
    if (banco.Conferencia == ctLeituraCancelada) return false;
    banco.Arquivo = LocalizaArquivo(estrutura.DiretorioDeDados + estrutura.Cabecalho.ArquivoDados);
    if (!AbreTabelaDeDados(tabela, banco.Arquivo, banco.Campos)) return false;
    AvisaColunasSemCampo(tabela, banco.Campos, estrutura.ArquivoEstrutura);
    // Has to follow AbreTabelaDeDados, which sets the marks this filters on; computed earlier, it
    // would miss records left unselected before.
    banco.Visao = RegistrosSelecionados(tabela);
    // The columns keep pointers to elements of banco.Campos, so that vector must not change from
    // here on, and a copy of banco would still point into the original.
    banco.Colunas = ColunasDaGrade(tabela, banco.Campos);
    AvisaEstruturaAntiga(tabela);
    return true;
}

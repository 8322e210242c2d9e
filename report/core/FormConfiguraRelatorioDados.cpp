/*
 * Keeps the data behind the report configuration: the items with their order, titles and
 * inclusion, the options, and the summary, header and footer texts. CriaItens fills itens_, which
 * owns the items; MontaGridItens lays those of one mode out as Linhas, and edits of title and
 * inclusion stay in the cells until AplicaGradeAosItens carries them to the items. Each change of
 * order is published as raw pointers in the shared report state, and the destructor takes them out
 * again. Options and order are stored per mode in IniPrincipal, while the texts come from template
 * files, with built-in text as the last resort.
 */
#include "report/core/FormConfiguraRelatorioDados.h"

#include "base/core/ManifestoDaInstalacao.h"
#include "base/core/OpcoesRelatorio.h"
#include "base/core/Servicos.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/processos/Sistema.h"
#include "platform/richtext/Rtf.h"
#include "report_items/core/ConfiguracaoRelatorio.h"
#include "report_items/core/EstadoDoOrvan.h"
#include "report/core/PaginaRelatorio.h"
#include "report_items/core/Qv_ItensLaudo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <algorithm>

// This is the default order of the rows: CriaItens builds the items along it, and MontaGridItens
// and OrdemPadrao count positions along itens_. The array size must match the list, because
// missing entries would become zeros and be passed to the factory as kinds.
const std::array<int, 60>& TiposDaListaMestra() {
    static const std::array<int, 60> tipos = {1,  2,  3,  4,  5,  7,  6,  44, 9,  45, 41, 42, 8,  10, 43,
                                              11, 12, 13, 15, 18, 14, 16, 17, 19, 20, 21, 46, 47, 22, 48,
                                              49, 50, 23, 24, 25, 52, 53, 26, 27, 54, 32, 51, 28, 29, 56,
                                              30, 55, 31, 57, 58, 59, 38, 33, 34, 35, 36, 37, 60, 61, 62};
    return tipos;
}

// A template joins the name used in messages, its file, its resource, its example file and the
// layer it loads into. The object is built on first use and lives until the program ends, so
// CarregaModelosDeTexto may hold references to it.
const tModeloDeTexto& ModeloResumoTecnico() {
    static const tModeloDeTexto m{QStringLiteral("resumo técnico"), QStringLiteral("Resumo técnico Orvan Vivo.ztx"),
                                  QStringLiteral("RESTECDEFAULT"),
                                  QStringLiteral("Resumo técnico exemplo Orvan Vivo.orl"), Camada::Corpo};
    return m;
}
const tModeloDeTexto& ModeloCabecalho() {
    static const tModeloDeTexto m{QStringLiteral("cabeçalho"), QStringLiteral("Cabeçalho Orvan Vivo.ztx"),
                                  QStringLiteral("CABECALHODEFAULT"), QStringLiteral("Cabeçalho padrão Zuno.orl"),
                                  Camada::Cabecalho};
    return m;
}
const tModeloDeTexto& ModeloRodape() {
    static const tModeloDeTexto m{QStringLiteral("rodapé"), QStringLiteral("Rodapé Orvan Vivo.ztx"),
                                  QStringLiteral("RODAPEDEFAULT"), QStringLiteral("Rodapé padrão Zuno.orl"),
                                  Camada::Rodape};
    return m;
}

namespace {

// Modos holds one bit per mode: the binary value 110 has modes 1 and 2 but not 0. A mode above 7
// counts as absent.
bool temModo(const tItemLaudo* item, uint8_t modo) { return modo <= 7 && ((item->Modos >> modo) & 1); }

// The grid keeps a yes or no as the text "1" or "0", and the tests on ColIncluir compare with
// exactly these.
QString um(bool sim) { return sim ? QStringLiteral("1") : QStringLiteral("0"); }

// Each mode keeps an order of its own: an item of kind 7 is stored as IDIP7 under Itens_D in the
// descriptive mode and as IIIP7 under Itens_I in any other.
QString secaoDaOrdem(uint8_t modo) {
    return modo == ModalidadeDescritiva ? QStringLiteral("Itens_D") : QStringLiteral("Itens_I");
}
QString chaveDaOrdem(uint8_t modo, int tipo) {
    return (modo == ModalidadeDescritiva ? QStringLiteral("IDIP") : QStringLiteral("IIIP")) + QString::number(tipo);
}

void limpaCamada(DocumentoRico& d, Camada camada) { d.camada(camada)->clear(); }

// The built-in text as its file gives it back: read from RTF it does not lay out to quite the height it was built
// with, so the header's height, and with it the pages of every report, would differ between the first start, which
// builds the text, and every later one, which reads the file written then.
void escrevePadraoComoNoArquivo(DocumentoRico& d, Camada camada, void (*Padrao)(QTextDocument*)) {
    Padrao(d.camada(camada));
    const QByteArray rtf = RtfDaCamada(d, camada);
    limpaCamada(d, camada);
    // If the RTF does not load back, the text is built a second time, so the layer does not stay
    // empty.
    if (!CarregaCamadaDeRtf(d, camada, rtf)) Padrao(d.camada(camada));
}

void avisa(const QString& texto) { Servicos().Mensagem(PedidoMensagemDlg(texto, mtWarning, mbOK)); }

// The sizes are compared first, so files of different length are not read. A file that cannot be
// opened counts as different, and guardaModeloIlegivel then goes on to the next name instead of
// taking it for an earlier copy.
bool mesmoConteudo(const QString& a, const QString& b) {
    QFile fa(a), fb(b);
    return fa.open(QIODevice::ReadOnly) && fb.open(QIODevice::ReadOnly) && fa.size() == fb.size() &&
           fa.readAll() == fb.readAll();
}

// Before the program's text takes the name of a template file it could not read: a file that holds anything is the
// user's text all the same, so it is kept beside it as it is ("NOME_danificado.ztx", or "NOME_danificado2.ztx" and
// so on when that name holds something else) and the user is told where. False when no copy could be made: the
// file must then be left as it is.
bool guardaModeloIlegivel(const QString& Arquivo, const QString& Descricao) {
    const QString caminho = LocalizaArquivo(Arquivo);
    const QFileInfo info(caminho);
    // A missing or empty file has nothing to lose: true lets the caller write over it without a
    // copy or a message.
    if (!info.isFile() || info.size() == 0) return true;
    const QString inicio = QStringLiteral("Não foi possível ler o ") + Descricao +
                           QStringLiteral(" padrão gravado em ") + QDir::toNativeSeparators(caminho);
    // Ends at the first name that is free or already holds the same bytes, so one unreadable file
    // met at several starts does not pile up copies.
    for (int n = 1;; ++n) {
        const QString copia = info.path() + u'/' + info.completeBaseName() + QStringLiteral("_danificado") +
                              (n > 1 ? QString::number(n) : QString()) + u'.' + info.suffix();
        if (QFileInfo::exists(copia) && !mesmoConteudo(caminho, copia)) continue;
        // A name that exists at this point already holds the same content, so only a free one is
        // copied to.
        if (!QFileInfo::exists(copia) && !CopiaArquivo(caminho, copia, true)) {
            avisa(inicio + QStringLiteral(", nem guardar uma cópia dele.\r\nO texto padrão do programa será usado e o "
                                          "arquivo foi deixado como estava."));
            return false;
        }
        avisa(inicio +
              QStringLiteral(".\r\nO texto padrão do programa toma o seu lugar; o arquivo, como estava, foi "
                             "guardado em:\r\n") +
              QDir::toNativeSeparators(copia));
        return true;
    }
}

} // namespace

// ---- template files

bool CarregaArquivoDeTexto(DocumentoRico& Editor, Camada Layer, const QString& Arquivo) {
    // Cleared before anything can fail, so a false result leaves the layer empty and the caller
    // can put another text there. No message is shown here; telling the user is left to the
    // caller.
    limpaCamada(Editor, Layer);
    const QString caminho = LocalizaArquivo(Arquivo);
    QFile f(caminho);
    if (!f.exists() || !f.open(QIODevice::ReadOnly)) return false;
    const QByteArray dados = f.readAll();
    // A read that broke off midway can look like a text that lost its closing braces, which the
    // load below accepts, so it has to be refused here.
    if (f.error() != QFileDevice::NoError) return false;
    // The user's own text: one that lost its closing braces (an editor or a copy that dropped the end) is still
    // his header, footer or summary, and refusing it would put the program's text in its place.
    if (!CarregaCamadaDeRtf(Editor, Layer, dados, nullptr, GruposAbertosRtf::Fecha)) {
        limpaCamada(Editor, Layer);
        return false;
    }
    return true;
}

// True only when the file was written, which is what callers wait for before they note the file
// with AnotaArquivoDoPrograma. On failure the user is told and the text in the editor is not
// touched.
bool GravaModeloDeTexto(const DocumentoRico& Editor, Camada Layer, const QString& Descricao, const QString& Arquivo) {
    // Written aside and renamed: a failed write never leaves a truncated template for the next start.
    if (GravaArquivoInteiro(Arquivo, RtfDaCamada(Editor, Layer))) return true;
    avisa(QStringLiteral("Não foi possível gravar o ") + Descricao + QStringLiteral(" padrão.\r\nO ") + Descricao +
          QStringLiteral(" padrão será deixado em branco"));
    return false;
}

// A missing file returns false before the layer is touched, without a message, so the text already
// there stays. A file that exists but cannot be opened or loaded leaves the layer empty and warns
// the user.
bool LeArquivoDeModelo(DocumentoRico& Editor, Camada Layer, const QString& Arquivo, const QString& Descricao) {
    const QString caminho = LocalizaArquivo(Arquivo);
    if (!QFile::exists(caminho)) return false;
    limpaCamada(Editor, Layer);
    QFile f(caminho);
    if (f.open(QIODevice::ReadOnly) && CarregaCamadaDeRtf(Editor, Layer, f.readAll())) return true;
    limpaCamada(Editor, Layer);
    avisa(QStringLiteral("Não foi possível ler o ") + Descricao + QStringLiteral(" padrão.\r\nO ") + Descricao +
          QStringLiteral(" será deixado em branco"));
    return false;
}

namespace {

QTextCharFormat fonte(double pontos, bool negrito = false) {
    QTextCharFormat f;
    f.setFontFamilies({QStringLiteral("Arial")});
    f.setFontPointSize(pontos);
    f.setFontWeight(negrito ? QFont::Bold : QFont::Normal);
    return f;
}

// A rule along the cells, as the header and footer separate themselves from the body.
void regua(QTextTable* t, bool embaixo) {
    // Only row 0 gets the rule, which is enough for the one-row tables of tabelaDeDuasCelulas.
    for (int k = 0; k < t->columns(); ++k) {
        QTextTableCell cel = t->cellAt(0, k);
        QTextTableCellFormat f = cel.format().toTableCellFormat();
        if (embaixo) {
            f.setBottomBorder(1);
            f.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            f.setBottomBorderBrush(Qt::black);
        } else {
            f.setTopBorder(1);
            f.setTopBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            f.setTopBorderBrush(Qt::black);
        }
        // The format above is a copy, so the border takes effect only once it is set back on the
        // cell.
        cel.setFormat(f);
    }
}

// Two halves of the full width without borders, so one text can sit at each end of the line
// whatever the paper width.
QTextTable* tabelaDeDuasCelulas(QTextCursor& c) {
    QTextTableFormat t;
    t.setBorder(0);
    t.setCellPadding(2);
    t.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    t.setColumnWidthConstraints(
        {QTextLength(QTextLength::PercentageLength, 50), QTextLength(QTextLength::PercentageLength, 50)});
    return c.insertTable(1, 2, t);
}

} // namespace

// The left cell stays empty and the name stands at the right end of the second one. The rule goes
// under the table, on the side of the body.
void EscreveCabecalhoPadrao(QTextDocument* Destino) {
    Destino->clear();
    QTextCursor c(Destino);
    QTextTable* t = tabelaDeDuasCelulas(c);
    QTextCursor direita = t->cellAt(0, 1).firstCursorPosition();
    QTextBlockFormat b;
    b.setAlignment(Qt::AlignRight);
    direita.setBlockFormat(b);
    direita.insertText(QStringLiteral("Orvan Vivo"), fonte(12, true));
    regua(t, true);
}

// Mirrors the header: the rule goes above the table, a sample company name stands on the left and
// the page count on the right.
void EscreveRodapePadrao(QTextDocument* Destino) {
    Destino->clear();
    QTextCursor c(Destino);
    QTextTable* t = tabelaDeDuasCelulas(c);
    regua(t, false);
    QTextCursor esquerda = t->cellAt(0, 0).firstCursorPosition();
    esquerda.insertText(QStringLiteral("Nome da empresa de engenharia de avaliações"), fonte(9, true));
    QTextCursor direita = t->cellAt(0, 1).firstCursorPosition();
    QTextBlockFormat b;
    b.setAlignment(Qt::AlignRight);
    direita.setBlockFormat(b);
    const QTextCharFormat f = fonte(9);
    direita.insertText(QStringLiteral("página "), f);
    // A field and not a digit, since the same footer text is repeated on pages with different
    // numbers.
    DocumentoRico::insereCampo(direita, TipoCampo::Pagina, f);
    direita.insertText(QStringLiteral(" de "), f);
    DocumentoRico::insereCampo(direita, TipoCampo::Paginas, f);
}

// Sample content that shows one bulleted list, one numbered list and one table. The cursor stays
// at the end of the text throughout, so the order of the calls is the order on the page.
void EscreveResumoTecnicoPadrao(QTextDocument* Destino) {
    Destino->clear();
    QTextCursor c(Destino);
    const QTextCharFormat texto = fonte(11), destaque = fonte(11, true);
    c.insertText(QStringLiteral("Este é um exemplo das capacidades de conteúdo do resumo técnico do Orvan Vivo."),
                 texto);
    c.insertBlock();
    c.insertText(QStringLiteral("APAGUE ESTE CONTEÚDO E COLOQUE SUAS PRÓPRIAS INFORMAÇÕES!"), destaque);
    c.insertBlock();
    c.insertText(QStringLiteral("O resumo técnico aceita listas com marcadores:"), texto);
    c.insertBlock();
    QTextListFormat marcadores;
    marcadores.setStyle(QTextListFormat::ListDisc);
    // Turns the current, still empty block into the first list item; blocks inserted after it
    // without a format of their own inherit the list.
    c.createList(marcadores);
    c.insertText(QStringLiteral("objetivo da avaliação;"), texto);
    c.insertBlock();
    c.insertText(QStringLiteral("finalidade da avaliação;"), texto);
    c.insertBlock();
    c.insertText(QStringLiteral("data de referência."), texto);
    // The plain block format takes the new block out of the list; without it the next sentence
    // would become another bullet.
    c.insertBlock(QTextBlockFormat());
    c.insertText(QStringLiteral("E listas numeradas:"), texto);
    c.insertBlock();
    QTextListFormat numeros;
    numeros.setStyle(QTextListFormat::ListDecimal);
    c.createList(numeros);
    c.insertText(QStringLiteral("vistoria do imóvel;"), texto);
    c.insertBlock();
    c.insertText(QStringLiteral("pesquisa de mercado;"), texto);
    c.insertBlock();
    c.insertText(QStringLiteral("tratamento dos dados."), texto);
    c.insertBlock(QTextBlockFormat());
    c.insertText(QStringLiteral("E tabelas:"), texto);
    c.insertBlock();
    QTextTableFormat tf;
    tf.setBorder(1);
    tf.setCellPadding(2);
    tf.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    QTextTable* t = c.insertTable(3, 3, tf);
    const QStringList linhas[] = {
        {QStringLiteral("Endereço do imóvel"), QStringLiteral("Bairro"), QStringLiteral("Cidade")},
        {QStringLiteral("Rua das Flores, 120"), QStringLiteral("Centro"), QStringLiteral("Curitiba")},
        {QStringLiteral("Avenida Brasil, 2040"), QStringLiteral("Jardim América"), QStringLiteral("Curitiba")},
    };
    // The first row holds the column titles and is written in bold. The bounds repeat the 3 by 3
    // given to insertTable and the size of linhas, so the three have to change together.
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k)
            t->cellAt(r, k).firstCursorPosition().insertText(linhas[r][k], r ? texto : destaque);
}

// ---- the form's data

TFormConfiguraRelatorioDados::TFormConfiguraRelatorioDados(tEstadoDoRelatorio& Estado, uint8_t Programa)
    : estado_(Estado), programa_(Programa) {}

// The name is joined without a separator, so the folder must end with one. PastaDosModelos, when
// set, takes the place of the program's writable folder.
QString TFormConfiguraRelatorioDados::CaminhoDoModelo(const QString& Nome) const {
    return (PastaDosModelos.isEmpty() ? PastaGravavelDoPrograma() : PastaDosModelos) + Nome;
}
TFormConfiguraRelatorioDados::~TFormConfiguraRelatorioDados() {
    if (estado_.ConfiguracaoRelatorio.Itens.size() && !itens_.empty()) {
        // The writer must not keep rows of items that go with this object.
        auto& v = estado_.ConfiguracaoRelatorio.Itens;
        // Only pointers found in itens_ are taken out; items that another owner put in the list
        // stay, in their order. This has to happen here, while the items still exist and their
        // addresses can be compared.
        v.erase(std::remove_if(v.begin(), v.end(),
                               [this](tItemLaudo* i) {
                                   return std::any_of(itens_.begin(), itens_.end(),
                                                      [i](const auto& p) { return p.get() == i; });
                               }),
                v.end());
    }
    // Nor the items' context, which outlives this object.
    for (const auto& item : itens_) {
        auto& todos = item->Contexto.TodosOsItens;
        todos.erase(std::remove(todos.begin(), todos.end(), item.get()), todos.end());
    }
}

// Passo, when given, runs once for each item built, so the number of calls is the number of items
// and not the length of the master list.
void TFormConfiguraRelatorioDados::CriaItens(const FabricaDeItens& Fabrica, const std::function<void()>& Passo) {
    // Every kind another part of the program registers with the factory takes its place; kinds not built
    // yet are skipped, so the list never holds a placeholder.
    for (int tipo : TiposDaListaMestra()) {
        std::unique_ptr<tItemLaudo> item = Fabrica(tipo);
        if (!item) continue;
        // Both inclusion flags start set, before MontaGridItens lets the item read its own
        // configuration.
        item->IncluirI = item->IncluirD = true;
        itens_.push_back(std::move(item));
        // The address registered is that of the item itself, which stays the same when the vector
        // grows and moves its unique_ptrs.
        itens_.back()->Contexto.TodosOsItens.push_back(itens_.back().get());
        if (Passo) Passo();
    }
    // The two items are linked in both directions, and only if the factory built both. The loop
    // has to be over by then, as either of them may come later in the list.
    tItemLaudo* modelo = LocalizaItem(TipoModelo);
    tItemLaudo* formacao = LocalizaItem(TipoFormacaoValores);
    if (modelo && formacao) {
        modelo->AssociaItem(formacao);
        formacao->AssociaItem(modelo);
    }
}

// Null when the factory built no item of that kind, so callers have to test the result.
tItemLaudo* TFormConfiguraRelatorioDados::LocalizaItem(int Tipo) const {
    for (const auto& i : itens_)
        if (i->Tipo == Tipo) return i.get();
    return nullptr;
}

// Rows count from 1, because row 0 is the title row: row 3 is Linhas[2]. Outside the grid the
// answer is an empty text, which is neither "1" nor "0".
QString TFormConfiguraRelatorioDados::Celula(int Coluna, int Linha) const {
    if (Coluna < 0 || Coluna >= ColunasDaGradeDeItens || Linha < 1 || Linha > int(Linhas.size())) return {};
    return Linhas[size_t(Linha - 1)].Celulas[size_t(Coluna)];
}

tItemLaudo* TFormConfiguraRelatorioDados::ItemDaLinha(int Linha) const {
    if (Linha < 1 || Linha > int(Linhas.size())) return nullptr;
    return Linhas[size_t(Linha - 1)].Item;
}

// Gives the row counted from 1, or 0 when the item has none in the current mode; callers must test
// for 0 before they subtract 1. The search goes by code and not by address, so it also serves
// lists that carry only codes.
int TFormConfiguraRelatorioDados::LinhaDoItem(const QString& Codigo) const {
    for (size_t r = 0; r < Linhas.size(); ++r)
        if (Linhas[r].Item && Linhas[r].Item->Codigo == Codigo) return int(r) + 1;
    return 0;
}

// Takes the row's content from the item's present state, so a title or inclusion typed in the
// cells is replaced. ColItem is left to the caller, because MontaGridItens uses it to mark taken
// rows.
void TFormConfiguraRelatorioDados::preencheLinha(tLinhaGradeItens& L, tItemLaudo* Item) {
    L.Celulas[ColTipo] = QString::number(Item->Categoria);
    L.Celulas[ColIncluir] = um(Item->IncluidoNoRelatorio());
    L.Celulas[ColTituloPadrao] = Item->TituloPadrao();
    L.Celulas[ColTitulo] = Item->Titulo();
    L.Item = Item;
    L.Oculta = false;
}

// Rebuilds the rows for a mode. Nothing happens when that mode is already current, unless
// Recarrega asks for it, which also makes the items read their configuration again. The database
// programs have no such grid.
void TFormConfiguraRelatorioDados::MontaGridItens(uint8_t Modo, bool Grava, bool Recarrega) {
    if (ProgramaDeBancos()) return;
    if (Modo == Modalidade.Modalidade && !Recarrega) return;
    // Has to come before TrocaModalidade, because GravaOrdemDosItens stores the rows under the
    // mode that is current when it runs.
    if (!Linhas.empty() && Grava) GravaOrdemDosItens();
    Modalidade.TrocaModalidade(Modo);
    TotalSelecionados = TabelasSelecionadas = GraficosSelecionados = 0;
    const size_t n =
        size_t(std::count_if(itens_.begin(), itens_.end(), [Modo](const auto& i) { return temModo(i.get(), Modo); }));
    // One row for each item of this mode, so the search for a free row further down always finds
    // one.
    Linhas.assign(n, tLinhaGradeItens{});
    int ordinal = 0;
    for (const auto& p : itens_) {
        tItemLaudo* item = p.get();
        if (!temModo(item, Modo)) continue;
        ++ordinal;
        item->Modo = Modo;
        if (Recarrega) item->LeConfiguracoes();
        int linha = IniPrincipal
                        ? IniPrincipal->ReadInteger(secaoDaOrdem(Modo), chaveDaOrdem(Modo, item->Tipo), ordinal)
                        : ordinal;
        // A stored position past the end gives way to the item's place in the default order, which
        // is never above n. With three items stored at 2, 2 and 9, the first takes row 2, the
        // second finds it taken and gets row 1, and the third falls back to row 3.
        if (linha > int(n)) linha = ordinal;
        // Row 0 is the title row and a negative position has no row at all: like a taken row, they give way to
        // the first free one, so every row ends up with exactly one item.
        if (linha < 1 || !Linhas[size_t(linha - 1)].Celulas[ColItem].isEmpty()) {
            linha = 1;
            while (!Linhas[size_t(linha - 1)].Celulas[ColItem].isEmpty()) ++linha;
        }
        tLinhaGradeItens& L = Linhas[size_t(linha - 1)];
        // Any text here marks the row as taken for the rest of the loop; RenumeraItens then
        // replaces it with the item's number or clears it.
        L.Celulas[ColItem] = QString::number(linha);
        preencheLinha(L, item);
    }
    // Runs before the count, because it clears the inclusion cell of the searched models, and the
    // count reads that cell.
    RenumeraItens();
    ContaItensSelecionados();
    publicaOrdem();
}

// Stores the order of the mode being left, then shows the items as they are in memory, without
// reading their configuration again.
void TFormConfiguraRelatorioDados::AtualizaModalidade(uint8_t Modo) {
    if (Modo != Modalidade.Modalidade) MontaGridItens(Modo, true, false);
}

// Writes the row, counted from 1, of each item, hidden ones included, so MontaGridItens can put
// them all back in place. Without a settings file the order lasts only as long as this object.
void TFormConfiguraRelatorioDados::GravaOrdemDosItens() {
    if (!IniPrincipal) return;
    const uint8_t modo = Modalidade.Modalidade;
    for (size_t r = 0; r < Linhas.size(); ++r)
        if (Linhas[r].Item)
            IniPrincipal->WriteInteger(secaoDaOrdem(modo), chaveDaOrdem(modo, Linhas[r].Item->Tipo), int(r) + 1);
    IniPrincipal->UpdateFile();
}

// Information flows both ways: the caller's list receives the inclusion of each item, and the grid
// takes over the order of the list. Codes with no row in the current mode are passed over.
void TFormConfiguraRelatorioDados::SincronizaInclusaoDosItens(std::vector<tLinhaListaDeItens>& Lista) {
    for (size_t r = 0; r < Lista.size(); ++r) {
        const int linha = LinhaDoItem(Lista[r].Codigo);
        if (linha == 0) continue;
        // Read from the item and not from the cell, so edits in the grid that were not applied yet
        // do not show in the list.
        Lista[r].Incluir = um(Linhas[size_t(linha - 1)].Item->IncluidoNoRelatorio());
        // Entry 0 belongs in row 1, and so on; when the list is longer than the grid, the surplus
        // entries aim at the last row.
        const int destino = std::min(int(r) + 1, int(Linhas.size()));
        if (destino != linha) MoveLinha(linha, destino);
    }
    publicaOrdem();
}

// This is where edits in the grid reach the items. Items with no row in the current mode keep
// their title and inclusion.
void TFormConfiguraRelatorioDados::AplicaGradeAosItens() {
    for (const auto& p : itens_) {
        tItemLaudo* item = p.get();
        const int linha = LinhaDoItem(item->Codigo);
        if (linha == 0) continue;
        const tLinhaGradeItens& L = Linhas[size_t(linha - 1)];
        item->DefineTitulo(L.Celulas[ColTitulo]);
        const bool incluir = L.Celulas[ColIncluir] == QLatin1String("1");
        // The chart list is built only when an item goes from left out to included, so the test
        // has to come before the new state is set on the next line.
        if (!item->IncluidoNoRelatorio() && incluir) item->MontaListaGraficos();
        item->DefineIncluidoNoRelatorio(incluir);
        item->GravaTitulos();
    }
    // The file is updated once, after the last item, and not for each title.
    if (IniRelatorio) IniRelatorio->UpdateFile();
}

// The opposite direction of AplicaGradeAosItens: a title changed in the item is shown in its row.
// A null item, or one with no row in this mode, changes nothing.
void TFormConfiguraRelatorioDados::AtualizaTituloDoItem(const tItemLaudo* Item) {
    if (!Item) return;
    if (const int linha = LinhaDoItem(Item->Codigo)) Linhas[size_t(linha - 1)].Celulas[ColTitulo] = Item->Titulo();
}

// Counts from the cells, so edits not applied yet are included, and so are rows that a filter
// hides. Items that are neither table nor chart add only to the total, which can therefore exceed
// the sum of the other two.
void TFormConfiguraRelatorioDados::ContaItensSelecionados() {
    TotalSelecionados = TabelasSelecionadas = GraficosSelecionados = 0;
    for (const tLinhaGradeItens& L : Linhas) {
        if (L.Celulas[ColIncluir] != QLatin1String("1")) continue;
        ++TotalSelecionados;
        const int categoria = L.Celulas[ColTipo].toInt();
        if (categoria == CategoriaTabela)
            ++TabelasSelecionadas;
        else if (categoria == CategoriaGrafico || categoria == CategoriaMultiGrafico)
            ++GraficosSelecionados;
    }
}

// Numbers the included rows from the top and leaves the others blank: in, out, in gives 1, blank,
// 2. It has to run after each change of order or inclusion, because NumeroDoItem follows the
// position in the grid.
void TFormConfiguraRelatorioDados::RenumeraItens() {
    int numero = 0;
    for (tLinhaGradeItens& L : Linhas) {
        if (L.Item && L.Item->Tipo == TipoModelosPesquisados) {
            // The searched models never go into a report from this list; its include cell follows, so the
            // counters do not count it either.
            L.Item->DefineIncluidoNoRelatorio(false);
            L.Celulas[ColIncluir] = um(false);
            L.Celulas[ColItem].clear();
            L.Oculta = true;
        } else if (L.Item && L.Celulas[ColIncluir] == QLatin1String("1")) {
            L.Celulas[ColItem] = QString::number(++numero);
            L.Item->NumeroDoItem = numero;
        } else {
            L.Celulas[ColItem].clear();
        }
    }
}

// True only when the row really changed; a row outside the grid or one already included gives
// false. The item itself is not touched: the change waits in the cell, and GradeAlterada and
// Alteracoes record that there is something to apply.
bool TFormConfiguraRelatorioDados::Incluir(int Linha) {
    if (!ItemDaLinha(Linha) || Celula(ColIncluir, Linha) != QLatin1String("0")) return false;
    // RenumeraItens would clear this kind again at once, so it is refused before any change is
    // recorded.
    if (ItemDaLinha(Linha)->Tipo == TipoModelosPesquisados) return false;
    Linhas[size_t(Linha - 1)].Celulas[ColIncluir] = um(true);
    GradeAlterada = true;
    Alteracoes |= AlteracaoConfiguracao;
    ContaItensSelecionados();
    RenumeraItens();
    return true;
}

// The reverse of Incluir, and like it works on the cell alone: the item still counts itself as
// included until AplicaGradeAosItens runs.
bool TFormConfiguraRelatorioDados::Retirar(int Linha) {
    if (!ItemDaLinha(Linha) || Celula(ColIncluir, Linha) != QLatin1String("1")) return false;
    Linhas[size_t(Linha - 1)].Celulas[ColIncluir] = um(false);
    GradeAlterada = true;
    Alteracoes |= AlteracaoConfiguracao;
    ContaItensSelecionados();
    RenumeraItens();
    return true;
}

// LinhaAtual only has to be a row with an item; it does not limit what is included. Rows hidden by
// a filter are included too.
void TFormConfiguraRelatorioDados::IncluirTodos(int LinhaAtual) {
    if (!ItemDaLinha(LinhaAtual)) return;
    for (tLinhaGradeItens& L : Linhas)
        if (L.Item && L.Celulas[ColIncluir] != QLatin1String("1") && L.Item->Tipo != TipoModelosPesquisados) {
            L.Celulas[ColIncluir] = um(true);
            // Raised only when some row really changed, while GradeAlterada below is set even if
            // all were included already.
            Alteracoes |= AlteracaoConfiguracao;
        }
    ContaItensSelecionados();
    GradeAlterada = true;
    RenumeraItens();
}

// Takes out hidden rows as well; as in IncluirTodos, the current row only decides whether anything
// happens at all.
void TFormConfiguraRelatorioDados::RetirarTodos(int LinhaAtual) {
    if (!ItemDaLinha(LinhaAtual)) return;
    for (tLinhaGradeItens& L : Linhas)
        if (L.Item && L.Celulas[ColIncluir] == QLatin1String("1")) {
            L.Celulas[ColIncluir] = um(false);
            Alteracoes |= AlteracaoConfiguracao;
        }
    ContaItensSelecionados();
    GradeAlterada = true;
    RenumeraItens();
}

// Puts the default title in the cell only; the item receives it when the grid is applied.
void TFormConfiguraRelatorioDados::RestauraNome(int Linha) {
    if (!ItemDaLinha(Linha)) return;
    tLinhaGradeItens& L = Linhas[size_t(Linha - 1)];
    L.Celulas[ColTitulo] = L.Celulas[ColTituloPadrao];
    GradeAlterada = true;
    Alteracoes |= AlteracaoConfiguracao;
}

// The text is taken as it is, even when empty or equal to the present title, and counts as a
// change either way.
void TFormConfiguraRelatorioDados::DefineTituloNaGrade(int Linha, const QString& Texto) {
    if (!ItemDaLinha(Linha)) return;
    Linhas[size_t(Linha - 1)].Celulas[ColTitulo] = Texto;
    GradeAlterada = true;
    Alteracoes |= AlteracaoConfiguracao;
}

// Fills the rows again from the top in the order the items were created. Titles and inclusion are
// read from the items, so edits still waiting in the cells are replaced. The new order reaches the
// settings file only with the next GravaOrdemDosItens.
void TFormConfiguraRelatorioDados::OrdemPadrao() {
    const uint8_t modo = Modalidade.Modalidade;
    size_t r = 0;
    for (const auto& p : itens_) {
        tItemLaudo* item = p.get();
        // The rows were counted by MontaGridItens; the bound on r keeps the loop inside them when
        // there are none or fewer than the items of this mode.
        if (!temModo(item, modo) || r >= Linhas.size()) continue;
        item->Modo = modo;
        tLinhaGradeItens& L = Linhas[r++];
        L.Celulas[ColItem] = QString::number(r);
        preencheLinha(L, item);
    }
    GradeAlterada = true;
    RenumeraItens();
    ContaItensSelecionados();
    publicaOrdem();
}

// Para is the row's place in the finished list, because the insertion happens after the removal:
// moving row 1 to 3 in A, B, C, D gives B, C, A, D. A row outside the grid, or a move onto itself,
// does nothing and records no change.
void TFormConfiguraRelatorioDados::MoveLinha(int De, int Para) {
    const int n = int(Linhas.size());
    if (De < 1 || De > n || Para < 1 || Para > n || De == Para) return;
    tLinhaGradeItens L = std::move(Linhas[size_t(De - 1)]);
    Linhas.erase(Linhas.begin() + (De - 1));
    Linhas.insert(Linhas.begin() + (Para - 1), std::move(L));
    GradeAlterada = true;
    RenumeraItens();
    publicaOrdem();
}

// Changes only which rows are visible; the numbers, the counters and the order of the report stay
// as they are. Each call decides for all items anew, so a wider filter brings rows back.
void TFormConfiguraRelatorioDados::AplicaFiltros(bool SoIncluidos, bool SoNormatizados, const QString& Filtro) {
    const QString f = Filtro.trimmed();
    for (tLinhaGradeItens& L : Linhas) {
        if (!L.Item) continue;
        bool oculta = false;
        // The first condition that applies hides the row, and the text is compared only for rows
        // that passed the others. The searched models stay hidden under any filter.
        if (L.Item->Tipo == TipoModelosPesquisados)
            oculta = true;
        else if (SoIncluidos && L.Celulas[ColIncluir] != QLatin1String("1"))
            oculta = true;
        else if (SoNormatizados && L.Item->SituacaoNaNorma() != 2)
            oculta = true;
        else if (!f.isEmpty())
            oculta = !L.Item->TituloPadrao().contains(f, Qt::CaseInsensitive) &&
                     !L.Item->Titulo().contains(f, Qt::CaseInsensitive);
        L.Oculta = oculta;
    }
}

// The category gives the opening words and the chart's subtype the ending with the closing
// bracket; a subtype not listed only closes it. A null item or a category not listed gives an
// empty text.
QString DescricaoDoTipoDeItem(const tItemLaudo* Item) {
    if (!Item) return {};
    switch (Item->Categoria) {
    case 0: return QStringLiteral("(item desconhecido)");
    case CategoriaTexto: return QStringLiteral("(item com texto explicativo)");
    case CategoriaTabela: return QStringLiteral("(item com dados tabelados)");
    case CategoriaGrafico: {
        QString fim;
        switch (Item->SubtipoGrafico) {
        case 1: fim = QStringLiteral("de linha)"); break;
        case 2: fim = QStringLiteral("de linha horizontal)"); break;
        case 3: fim = QStringLiteral("de barras horizontais)"); break;
        case 4: fim = QStringLiteral("de barras verticais)"); break;
        case 6: fim = QStringLiteral("tipo área)"); break;
        default: fim = QStringLiteral(")");
        }
        return QStringLiteral("(item com gráfico ") + fim;
    }
    case CategoriaMultiGrafico: {
        QString fim;
        switch (Item->SubtipoGrafico) {
        case 1: fim = QStringLiteral("de linhas)"); break;
        case 7: fim = QStringLiteral("de curvas de nível)"); break;
        case 8: fim = QStringLiteral("tridimensionais)"); break;
        default: fim = QStringLiteral(")");
        }
        return QStringLiteral("(item com múltiplos gráficos ") + fim;
    }
    default: return {};
    }
}

// Goes by the item's own state, not by the cell, and treats a null item as not included.
QString SituacaoDeInclusaoDoItem(const tItemLaudo* Item) {
    return Item && Item->IncluidoNoRelatorio() ? QStringLiteral("Item será incluído no laudo")
                                               : QStringLiteral("Item não será incluído no laudo");
}

// Each tip opens with the default title, so a renamed item can still be recognised. What follows
// depends on the column and comes from the item, which means that edits not applied yet do not
// show.
QString TFormConfiguraRelatorioDados::DicaDaCelula(int Coluna, int Linha) const {
    tItemLaudo* item = ItemDaLinha(Linha);
    if (!item || Coluna < 0 || Coluna >= ColunasDaGradeDeItens) return {};
    const QString t = item->TituloPadrao();
    const QString nl = QStringLiteral("\r\n");
    QString dica;
    switch (Coluna) {
    case ColItem: dica = t; break;
    case ColTipo: dica = t + nl + DescricaoDoTipoDeItem(item); break;
    case ColIncluir:
        dica = t + nl + SituacaoDeInclusaoDoItem(item);
        if (item->TituloAlterado()) dica += QStringLiteral("\r\nEste item tem título definido pelo usuário");
        break;
    case ColTituloPadrao: dica = t + QStringLiteral("\r\n(nome padrão do item)"); break;
    default:
        dica = t + (item->TituloAlterado() ? QStringLiteral("\r\n(nome alterado pelo usuário)")
                                           : QStringLiteral("\r\n(nome do item pode ser alterado pelo usuário)"));
    }
    // Only the values 1 and 2 add a line about the standard; for any other the tip ends here.
    const uint8_t norma = item->SituacaoNaNorma();
    if (norma == 1) dica += QStringLiteral("\r\nEste item não é expressamente citado na norma em uso");
    if (norma == 2) dica += QStringLiteral("\r\nEste item é expressamente citado na norma em uso");
    return dica;
}

// Gives the report writer the items in the order of the rows, included or not. The list is
// replaced as a whole, and itens_ remains the owner of what it points to, which is why the
// destructor has to clean it.
void TFormConfiguraRelatorioDados::publicaOrdem() {
    std::vector<tItemLaudo*> ordem;
    ordem.reserve(Linhas.size());
    for (const tLinhaGradeItens& L : Linhas)
        if (L.Item) ordem.push_back(L.Item);
    estado_.ConfiguracaoRelatorio.Itens = std::move(ordem);
}

// ---- options

QString TFormConfiguraRelatorioDados::SecaoDasOpcoes() const {
    // Follows the current mode, so the mode must be set before the options are read or written.
    // Any mode but the descriptive one uses the section ending in I.
    return QStringLiteral("OpcoesRelatorio") +
           (Modalidade.Modalidade == ModalidadeDescritiva ? QStringLiteral("D") : QStringLiteral("I"));
}

// Options go to the shared report state and the page measures to Cfg. Each key has a default for
// when it is missing, and the counts are brought into range: NDGT stored as 20 gives 9 digits,
// stored as 1 it gives 3.
void TFormConfiguraRelatorioDados::LeOpcoes(TConfiguracaoRelatorio& Cfg, const std::optional<QSize>& PaginaFisica) {
    // The database programs' header and footer are their templates. The statistics program's summary, header and
    // footer are the open project's, read from its file: the options are read again at every model choice and
    // mode switch, and loading the templates there would put the texts of whatever project last confirmed them
    // into this one. A project takes the templates when it starts.
    if (ProgramaDeBancos()) CarregaModelosDeTexto(Cfg);
    // Without a settings file the options and the page keep the values they already have.
    if (!IniPrincipal) return;
    const TCustomIniFile& ini = *IniPrincipal;
    const QString s = SecaoDasOpcoes();
    tOpcoesRelatorio& o = estado_.OpcoesRelatorio;
    ConfiguracaoPagina& p = Cfg.Pagina;
    o.PrimeiraPagina = std::clamp(ini.ReadInteger(s, QStringLiteral("CN1P"), 1), 0, 99999);
    // A negative margin from a damaged file would put the text off the paper: it counts as missing.
    const auto margem = [&](const char* chave, int padrao) {
        const int v = ini.ReadInteger(s, QLatin1String(chave), padrao);
        // Zero is a margin like any other and is kept, while -5 stored under CMSUP gives 567.
        return v < 0 ? padrao : v;
    };
    p.margemSuperior = margem("CMSUP", 567);
    p.margemInferior = margem("CMINF", 567);
    p.margemEsquerda = margem("CMESQ", 1134);
    p.margemDireita = margem("CMDIR", 567);
    p.distanciaCabecalho = margem("CMCAB", 285);
    p.distanciaRodape = margem("CMROD", 285);
    p.paisagem = ini.ReadBool(s, QStringLiteral("CMPLS"), false);
    // The check judges the page as a whole, so it comes after the orientation and all the margins
    // have been read.
    if (VerificaMargensDoPapel(p, PaginaFisica)) avisa(MensagemMargensIncompativeis());
    o.NumDigitos = std::clamp(ini.ReadInteger(s, QStringLiteral("NDGT"), 7), 3, 9);
    o.ColocarPontosDeMilhar = ini.ReadBool(s, QStringLiteral("CPSM"), true);
    o.NaoLimitarMantissa = ini.ReadBool(s, QStringLiteral("XNLM"), false);
    o.NumDecimais = std::clamp(ini.ReadInteger(s, QStringLiteral("NDGD"), 4), 0, 9);
    o.CompletarDecimais = ini.ReadBool(s, QStringLiteral("XCDD"), true);
    o.NaoLimitarDecimais = ini.ReadBool(s, QStringLiteral("XNLD"), false);
    o.UmUma = ini.ReadBool(s, QStringLiteral("UEUM"), true);
    o.NumeracaoIgualATodos = ini.ReadBool(s, QStringLiteral("XTNT"), false);
    o.AlinhamentoIgualATodos = ini.ReadBool(s, QStringLiteral("XTPT"), true);
    o.AtributosIgualATodos = ini.ReadBool(s, QStringLiteral("XTAT"), true);
    o.NumLinhasEntreItens = std::clamp(ini.ReadInteger(s, QStringLiteral("NLEI"), 2), 0, 20);
    o.ManterTituloJuntoAoTexto = ini.ReadBool(s, QStringLiteral("NLTC"), true);
    o.NovoItemNovaPagina = ini.ReadBool(s, QStringLiteral("NLEP"), false);
    o.GradeNoCabecalho = ini.ReadBool(s, QStringLiteral("WPMGC"), false);
    o.GradeNoRodape = ini.ReadBool(s, QStringLiteral("WPMGR"), false);
    o.GradeNoResumoTecnico = ini.ReadBool(s, QStringLiteral("WPMGT"), false);
}

// Writes under the keys that LeOpcoes reads, so a key renamed in one has to be renamed in the
// other. The section is that of the current mode; the other mode's options stay as they are.
void TFormConfiguraRelatorioDados::GravaOpcoes(const TConfiguracaoRelatorio& Cfg) {
    const tOpcoesRelatorio& o = estado_.OpcoesRelatorio;
    const ConfiguracaoPagina& p = Cfg.Pagina;
    if (IniPrincipal) {
        TCustomIniFile& ini = *IniPrincipal;
        const QString s = SecaoDasOpcoes();
        ini.WriteInteger(s, QStringLiteral("CN1P"), o.PrimeiraPagina);
        ini.WriteInteger(s, QStringLiteral("CMSUP"), p.margemSuperior);
        ini.WriteInteger(s, QStringLiteral("CMINF"), p.margemInferior);
        ini.WriteInteger(s, QStringLiteral("CMESQ"), p.margemEsquerda);
        ini.WriteInteger(s, QStringLiteral("CMDIR"), p.margemDireita);
        ini.WriteInteger(s, QStringLiteral("CMCAB"), p.distanciaCabecalho);
        ini.WriteInteger(s, QStringLiteral("CMROD"), p.distanciaRodape);
        ini.WriteBool(s, QStringLiteral("CMPLS"), p.paisagem);
        ini.WriteBool(s, QStringLiteral("WPMGC"), o.GradeNoCabecalho);
        ini.WriteBool(s, QStringLiteral("WPMGR"), o.GradeNoRodape);
        // The database programs store only the page and the grid flags of header and footer; the
        // keys below are left in their file as they were.
        if (!ProgramaDeBancos()) {
            ini.WriteInteger(s, QStringLiteral("NDGT"), o.NumDigitos);
            ini.WriteBool(s, QStringLiteral("CPSM"), o.ColocarPontosDeMilhar);
            ini.WriteBool(s, QStringLiteral("XNLM"), o.NaoLimitarMantissa);
            ini.WriteInteger(s, QStringLiteral("NDGD"), o.NumDecimais);
            ini.WriteBool(s, QStringLiteral("XCDD"), o.CompletarDecimais);
            ini.WriteBool(s, QStringLiteral("XNLD"), o.NaoLimitarDecimais);
            ini.WriteBool(s, QStringLiteral("UEUM"), o.UmUma);
            ini.WriteBool(s, QStringLiteral("XTNT"), o.NumeracaoIgualATodos);
            ini.WriteBool(s, QStringLiteral("XTPT"), o.AlinhamentoIgualATodos);
            ini.WriteBool(s, QStringLiteral("XTAT"), o.AtributosIgualATodos);
            ini.WriteInteger(s, QStringLiteral("NLEI"), o.NumLinhasEntreItens);
            ini.WriteBool(s, QStringLiteral("NLTC"), o.ManterTituloJuntoAoTexto);
            ini.WriteBool(s, QStringLiteral("NLEP"), o.NovoItemNovaPagina);
            ini.WriteBool(s, QStringLiteral("WPMGT"), o.GradeNoResumoTecnico);
        }
        ini.UpdateFile();
    }
    // Outside the test of IniPrincipal, so the texts are written as templates even when there is
    // no settings file.
    if (ProgramaDeBancos()) {
        GravaModeloDeTexto(Cfg.CabecalhoERodape, Camada::Cabecalho, ModeloCabecalho().Descricao,
                           CaminhoDoModelo(QStringLiteral("Cabeçalho Banco de Dados.ztx")));
        GravaModeloDeTexto(Cfg.CabecalhoERodape, Camada::Rodape, ModeloRodape().Descricao,
                           CaminhoDoModelo(QStringLiteral("Rodapé Banco de Dados.ztx")));
        return;
    }
    // The texts just confirmed become the templates that a project takes when it starts. Each is
    // written on its own, so a failure of one is reported and the others are still tried.
    GravaModeloDeTexto(Cfg.ResumoTecnico, Camada::Corpo, ModeloResumoTecnico().Descricao,
                       CaminhoDoModelo(ModeloResumoTecnico().ArquivoZtx));
    GravaModeloDeTexto(Cfg.CabecalhoERodape, Camada::Cabecalho, ModeloCabecalho().Descricao,
                       CaminhoDoModelo(ModeloCabecalho().ArquivoZtx));
    GravaModeloDeTexto(Cfg.CabecalhoERodape, Camada::Rodape, ModeloRodape().Descricao,
                       CaminhoDoModelo(ModeloRodape().ArquivoZtx));
    GravaOrdemDosItens();
}

void TFormConfiguraRelatorioDados::CarregaModelosDeTexto(TConfiguracaoRelatorio& Cfg, QStringList* Origens) {
    // The defaults are resources of this library, which a static link would otherwise leave out.
    static const bool recursos = [] {
        Q_INIT_RESOURCE(ModelosRelatorio);
        return true;
    }();
    (void)recursos;
    // Origens receives one word for each text, in the order summary, header, footer: "arquivo",
    // "recurso" or "padrao", by where it came from. For the database programs it stays empty.
    if (Origens) Origens->clear();
    if (ProgramaDeBancos()) {
        const struct {
            const char* arquivo;
            Camada camada;
            const tModeloDeTexto& modelo;
            void (*padrao)(QTextDocument*);
        } modelos[] = {{"Cabeçalho Banco de Dados.ztx", Camada::Cabecalho, ModeloCabecalho(), EscreveCabecalhoPadrao},
                       {"Rodapé Banco de Dados.ztx", Camada::Rodape, ModeloRodape(), EscreveRodapePadrao}};
        for (const auto& m : modelos) {
            const QString ztx = CaminhoDoModelo(QString::fromUtf8(m.arquivo));
            // A template that loads is used as it is; the steps below are only for a file that is
            // missing or cannot be read.
            if (CarregaArquivoDeTexto(Cfg.CabecalhoERodape, m.camada, ztx)) continue;
            escrevePadraoComoNoArquivo(Cfg.CabecalhoERodape, m.camada, m.padrao);
            // When the unreadable file could not be copied, the built-in text stays in the editor
            // only and the file is not written over.
            if (!guardaModeloIlegivel(ztx, m.modelo.Descricao)) continue;
            // Written with the built-in text at once, as the statistics program does, so that it is known as such.
            if (GravaModeloDeTexto(Cfg.CabecalhoERodape, m.camada, m.modelo.Descricao, ztx))
                AnotaArquivoDoPrograma(ztx);
        }
        return;
    }
    struct Passo {
        const tModeloDeTexto& modelo;
        DocumentoRico& editor;
        void (*padrao)(QTextDocument*);
    };
    // The summary has a document of its own, while header and footer are two layers of the same
    // one; each load clears only its own layer and leaves the other in place.
    const Passo passos[] = {
        {ModeloResumoTecnico(), Cfg.ResumoTecnico, EscreveResumoTecnicoPadrao},
        {ModeloCabecalho(), Cfg.CabecalhoERodape, EscreveCabecalhoPadrao},
        {ModeloRodape(), Cfg.CabecalhoERodape, EscreveRodapePadrao},
    };
    for (const Passo& p : passos) {
        const tModeloDeTexto& m = p.modelo;
        const QString ztx = CaminhoDoModelo(m.ArquivoZtx);
        if (CarregaArquivoDeTexto(p.editor, m.CamadaDoEditor, ztx)) {
            if (Origens) Origens->append(QStringLiteral("arquivo"));
            continue;
        }
        QByteArray recurso;
        // The resource comes before the built-in text. If it is missing or does not load, the
        // branch below starts by clearing the layer, so nothing of a failed load remains.
        if (CarregaRecurso(recurso, m.Recurso) && CarregaCamadaDeRtf(p.editor, m.CamadaDoEditor, recurso)) {
            const QString orl = CaminhoDoModelo(m.ExemploOrl);
            // The example is written only when there is none, so one that the user has changed is
            // kept.
            if (!ArquivoExiste(orl) && GravaModeloDeTexto(p.editor, m.CamadaDoEditor, m.Descricao, orl))
                AnotaArquivoDoPrograma(orl);
            if (Origens) Origens->append(QStringLiteral("recurso"));
        } else {
            escrevePadraoComoNoArquivo(p.editor, m.CamadaDoEditor, p.padrao);
            if (Origens) Origens->append(QStringLiteral("padrao"));
        }
        // The editor already has its text at this point; what follows only decides whether it also
        // goes to disk. A file that could not be read or copied is left alone.
        if (!guardaModeloIlegivel(ztx, m.Descricao)) continue;
        // The program's own text: the removal takes the file while it still holds it.
        if (GravaModeloDeTexto(p.editor, m.CamadaDoEditor, m.Descricao, ztx)) AnotaArquivoDoPrograma(ztx);
    }
}

// Keeps the three texts as RTF, so that RestauraTextos, or RestauraCamada for a single one, can
// bring them back after edits. A second call replaces what the first one kept.
void TFormConfiguraRelatorioDados::GuardaTextos(const TConfiguracaoRelatorio& Cfg) {
    CabecalhoGuardado = RtfDaCamada(Cfg.CabecalhoERodape, Camada::Cabecalho);
    RodapeGuardado = RtfDaCamada(Cfg.CabecalhoERodape, Camada::Rodape);
    ResumoTecnicoGuardado = RtfDaCamada(Cfg.ResumoTecnico, Camada::Corpo);
}

// Needs GuardaTextos to have run before: a text that was not kept comes back as an empty layer.
void TFormConfiguraRelatorioDados::RestauraTextos(TConfiguracaoRelatorio& Cfg) {
    const auto restaura = [](DocumentoRico& d, Camada c, const QByteArray& rtf) {
        // Cleared first, so that an empty kept text also removes what was typed since.
        limpaCamada(d, c);
        if (!rtf.isEmpty()) CarregaCamadaDeRtf(d, c, rtf);
    };
    restaura(Cfg.ResumoTecnico, Camada::Corpo, ResumoTecnicoGuardado);
    restaura(Cfg.CabecalhoERodape, Camada::Cabecalho, CabecalhoGuardado);
    restaura(Cfg.CabecalhoERodape, Camada::Rodape, RodapeGuardado);
}

// Puts back one text and leaves the other two as edited. The body belongs to the summary's
// document, header and footer to the shared one; any layer that is neither body nor header takes
// the kept footer.
void TFormConfiguraRelatorioDados::RestauraCamada(TConfiguracaoRelatorio& Cfg, Camada Layer) {
    DocumentoRico& d = Layer == Camada::Corpo ? Cfg.ResumoTecnico : Cfg.CabecalhoERodape;
    const QByteArray& rtf = Layer == Camada::Corpo       ? ResumoTecnicoGuardado
                            : Layer == Camada::Cabecalho ? CabecalhoGuardado
                                                         : RodapeGuardado;
    limpaCamada(d, Layer);
    if (!rtf.isEmpty()) CarregaCamadaDeRtf(d, Layer, rtf);
}

// Once this has run, a restore would empty the layers, so it belongs after the last point where
// the edits may still be undone.
void TFormConfiguraRelatorioDados::DescartaTextosGuardados() {
    CabecalhoGuardado.clear();
    RodapeGuardado.clear();
    ResumoTecnicoGuardado.clear();
}

// The processor window's grid columns, their widths and alignments, the view settings file and the grid's look.
#include "database_processor/ui/ColunasDoKRQ.h"

#include "base/core/Fonte.h"
#include "base/core/QvBase.h"
#include "base/core/ReinicioDoPrograma.h"
#include "base/core/Servicos.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/T_DBF.h"
#include "database_processor/core/AberturaDoBanco.h"
#include "database_processor/core/ColunasDaPlanilha.h"
#include "database_processor/core/ConfiguracoesDoKRQ.h"
#include "database_processor/core/ConjuntoDeDados.h"
#include "database_processor/core/EdicaoDeRegistros.h"
#include "database_processor/core/VisaoDoKRQ.h"
#include "database_processor/core/ZQ_Filtrar_E_Localizar.h"
#include "database_processor/ui/DBPlanilhas.h"
#include "database_processor/ui/TFormKRQ.h"
#include "database_processor/ui/Zqshwcp.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"
#include "platform/tabelas/TabelaParadox.h"
#include "spreadsheet/ui/QvCnfLayOutPlanilha.h"

#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace {

// The settings section of the zebra contrast, shared by ActConfiguraLayOutExecute and
// DefineContraste so that both write the same entry.
const QString Geral = QStringLiteral("Geral");

// The widest line of a title, as the grid wraps it.
QString linhaMaisLarga(const QString& titulo, const QFont& fonte) {
    // Lines are compared by their width in this font, not by their number of characters. A CR LF
    // pair becomes one break first, and of two lines equally wide the first stays.
    const QFontMetrics fm(fonte);
    QString melhor;
    for (const QString& l : QString(titulo)
                                .replace(QLatin1String("\r\n"), QLatin1String("\n"))
                                .split(QRegularExpression(QStringLiteral("[\r\n]"))))
        if (fm.horizontalAdvance(l) > fm.horizontalAdvance(melhor)) melhor = l;
    return melhor;
}

// One entry for each column the grid has now, in display order. A field without a column gets no
// entry, so the list says nothing of the width of a hidden field.
std::vector<TColunaDaPlanilha> colunasDaGrade(const TDBPlanilha& g) {
    std::vector<TColunaDaPlanilha> r;
    const TDBPlanilhaDados& d = g.Dados();
    for (int c = 0; c < d.NumeroDeColunas(); ++c) {
        const QString campo = d.CampoDaColuna(c);
        r.push_back({campo, g.LarguraDaColuna(c), d.AlinhamentoDoCampo(campo)});
    }
    return r;
}

// Columns are matched by field name and not by position, so a list taken before a rebuild still
// fits after the columns changed places. An entry whose field has no column now is skipped, its
// alignment included.
void aplicaColunas(TDBPlanilha& g, const std::vector<TColunaDaPlanilha>& colunas) {
    TDBPlanilhaDados& d = g.Dados();
    for (const TColunaDaPlanilha& c : colunas) {
        const int k = d.IndiceDoCampo(c.Campo);
        if (k < 0) continue;
        // A width of zero or less leaves the column's present width alone; the alignment below is
        // applied all the same.
        if (c.Largura > 0 && c.Largura != g.LarguraDaColuna(k)) g.DefineLarguraDaColuna(k, c.Largura);
        d.DefineAlinhamentoDoCampo(c.Campo, c.Alinhamento);
    }
    g.viewport()->update();
}

} // namespace

// Almost everything is kept by reference, so what is passed must outlive this object. The
// structure is a reference to the owner's pointer itself: it follows a change of database, and it
// may be null, which ArquivoDaVisao checks.
TColunasDoKRQ::TColunasDoKRQ(IJanelaDasColunas& Janela, QWidget& JanelaNaTela, const TControlesDoKRQ& Controles,
                             const std::array<QAction*, NumeroDeComandosKRQ>& Acoes, TConfiguracoesDoKRQ& Configuracoes,
                             const std::unique_ptr<TEstrutBancoDeDados>& Estrutura, TTabelaParadox& Tabela,
                             TConjuntoDeDados& Dados, TVisaoDoKRQ& Visao, std::vector<TColunaDaGradeKRQ>& Colunas)
    : janela_(Janela), janelaNaTela_(JanelaNaTela), c_(Controles), acoes_(Acoes), configuracoes_(Configuracoes),
      estrutura_(Estrutura), tabela_(Tabela), dados_(Dados), visao_(Visao), colunas_(Colunas) {}

// ---------------------------------------------------------------------------------------------------------------
// The columns and the view settings file.

QString TColunasDoKRQ::ArquivoDaVisao() const {
    // The open database is known by the name on the window's label. The path is empty when there
    // is no database, no settings file of databases, no structure or no data file named for it,
    // and GravaConfiguracaoDaVisao then writes nothing.
    const QString banco = c_.LNomebancoDeDados->text();
    if (banco == NenhumBancoDeDados || !IniBancosDeDados || !estrutura_) return {};
    const QString arquivo = IniBancosDeDados->ReadString(banco, ChaveArquivoDeDados, QString());
    if (arquivo.trimmed().isEmpty()) return {};
    return LocalizaArquivo(ArquivoDaConfiguracaoDaVisao(estrutura_->DiretorioDeDados, arquivo));
}

void TColunasDoKRQ::GravaConfiguracaoDaVisao() {
    const QString arquivo = ArquivoDaVisao();
    if (arquivo.isEmpty()) return;
    TAspectoDaVisao aspecto;
    aspecto.LetrasEspeciais = c_.GridDados->Dados().UsarFormatoEspecial;
    aspecto.Zoom = zoom_;
    // With the table closed the grid's columns are not read: the look and the zoom are saved with
    // an empty column list.
    const std::vector<TColunaDaPlanilha> colunas =
        tabela_.Aberta() ? colunasDaGrade(*c_.GridDados) : std::vector<TColunaDaPlanilha>{};
    QString erro;
    if (!::GravaConfiguracaoDaVisao(arquivo, aspecto, colunas, &erro)) Servicos().MensagemDlg(erro, mtError, mbOK);
}

void TColunasDoKRQ::LeConfiguracaoDaVisao() {
    if (!tabela_.Aberta()) return;
    // The grid's present columns go into the reading and the resulting list is applied to the
    // grid, so the columns must already be built when this runs.
    std::vector<TColunaDaPlanilha> colunas = colunasDaGrade(*c_.GridDados);
    const TAspectoDaVisao a = ::LeConfiguracaoDaVisao(ArquivoDaVisao(), colunas);
    zoom_ = a.Zoom;
    aplicaColunas(*c_.GridDados, colunas);
    acao(tComandoKRQ::ActUsarFontesNaPlanilha)->setChecked(a.LetrasEspeciais);
    // The flag goes to the grid before AplicaAparenciaDaPlanilha, which chooses its branch by it.
    c_.GridDados->DefineUsarFormatoEspecial(a.LetrasEspeciais);
    if (a.LetrasEspeciais) AplicaAparenciaDaPlanilha();
    // The heights come last, after the widths and fonts they depend on: a title wraps to more
    // lines in a narrower column.
    c_.GridDados->AjustaAlturaDosTitulos();
    c_.GridDados->AjustaAlturaDasLinhas();
}

// Alignments are taken for every field of the table, hidden ones too, while widths come from the
// columns the grid has. Call it before RefazColunasDaGrade, while the grid still holds the widths
// to keep.
void TColunasDoKRQ::GuardaLargurasDasColunas() {
    if (!tabela_.Aberta()) return;
    QStringList campos;
    std::vector<uint8_t> alinhamentos;
    for (const TCampoParadox& f : tabela_.Campos()) {
        campos << f.Nome;
        alinhamentos.push_back(c_.GridDados->Dados().AlinhamentoDoCampo(f.Nome));
    }
    instantaneo_.Guarda(campos, alinhamentos, colunasDaGrade(*c_.GridDados));
}

void TColunasDoKRQ::RestauraLargurasDasColunas() {
    if (tabela_.Aberta()) {
        // These are the columns after the rebuild. The snapshot fills in their values, with the
        // view settings file also at hand, and aplicaColunas hands them to the grid.
        std::vector<TColunaDaPlanilha> colunas = colunasDaGrade(*c_.GridDados);
        instantaneo_.Restaura(colunas, ArquivoDaVisao());
        aplicaColunas(*c_.GridDados, colunas);
        c_.GridDados->AjustaAlturaDosTitulos();
    }
    // Reached with the table closed too, so a snapshot is ended even when there was nothing to put
    // back.
    instantaneo_.Termina();
}

// The order comes from colunas_, which holds hidden fields as well, and visao_ leaves out those
// not visible. The commands that change visibility put this call between GuardaLargurasDasColunas
// and RestauraLargurasDasColunas, so that the widths survive the new columns.
void TColunasDoKRQ::RefazColunasDaGrade() {
    QStringList campos;
    for (const TColunaDaGradeKRQ& c : colunas_) campos << c.Campo;
    c_.GridDados->DefineColunas(visao_.Visiveis(campos));
    janela_.AtualizaContadoresDeCampos();
}

void TColunasDoKRQ::MoveColunaDaGrade(int de, int para) {
    const TDBPlanilhaDados& g = c_.GridDados->Dados();
    if (!tabela_.Aberta() || de == para || de < 0 || para < 0 || de >= g.NumeroDeColunas() ||
        para >= g.NumeroDeColunas())
        return;
    // Positions count visible columns, while colunas_ also holds the hidden ones. With fields A,
    // B, C, D and B hidden, the grid shows A, C, D; moving 0 to 1 gives C, A, D, so A goes before
    // D and colunas_ becomes B, C, A, D.
    QStringList campos = g.Colunas();
    campos.move(de, para);
    // The field goes before the one that now follows it (or last), among every field, hidden ones included.
    const QString campo = campos[para];
    const auto doCampo = [&](const QString& nome) {
        return std::find_if(colunas_.begin(), colunas_.end(),
                            [&](const TColunaDaGradeKRQ& c) { return c.Campo == nome; });
    };
    auto origem = doCampo(campo);
    if (origem == colunas_.end()) return;
    // The field is copied before it is erased, and the destination is looked up after, because
    // erasing from the vector invalidates iterators from that point on.
    TColunaDaGradeKRQ movida = *origem;
    colunas_.erase(origem);
    const auto destino = para + 1 < campos.size() ? doCampo(campos[para + 1]) : colunas_.end();
    colunas_.insert(destino, movida);
    RefazColunasDaGrade();
    RestauraLargurasDasColunas();
    janela_.RelatorioDesatualizado();
}

void TColunasDoKRQ::OcultaCampos() {
    if (!tabela_.Aberta()) return;
    // The snapshot reads the grid's columns, which are still the old ones here.
    if (!visao_.ReaplicaCamposOcultos()) return;
    GuardaLargurasDasColunas();
    RefazColunasDaGrade();
    RestauraLargurasDasColunas();
}

void TColunasDoKRQ::ActSelecionaCamposVisiveisExecute() {
    if (!tabela_.Aberta()) return;
    // Written before the dialog opens, so the present widths and look are on file whether or not
    // the choice is accepted.
    GravaConfiguracaoDaVisao();
    QStringList nomes, titulos;
    for (const TCampoParadox& f : tabela_.Campos()) {
        nomes << f.Nome;
        titulos << c_.GridDados->Dados().TituloDoCampo(f.Nome);
    }
    // The dialog works on a copy; any result but 1 leaves the view's own flags as they were.
    std::vector<bool> visiveis = visao_.CampoVisivel();
    if (SelecionaCamposVisiveis(nomes, titulos, visiveis, visao_.VisibilidadeDosCampos(), &janelaNaTela_) != 1) return;
    GuardaLargurasDasColunas();
    visao_.DefineCamposVisiveis(visiveis);
    RefazColunasDaGrade();
    RestauraLargurasDasColunas();
    janela_.RelatorioDesatualizado();
}

void TColunasDoKRQ::ActOcultaCampoExecute() {
    // The last visible column is not hidden, as the grid would be left with none.
    if (!tabela_.Aberta() || c_.GridDados->CamposVisiveis() < 2) return;
    const QString campo = c_.GridDados->Dados().CampoDaColuna(c_.GridDados->ColunaAtual());
    // Kept with the dialog's choice, so that a search does not bring the column back.
    if (!visao_.OcultaCampo(campo)) return;
    GuardaLargurasDasColunas();
    RefazColunasDaGrade();
    RestauraLargurasDasColunas();
    janela_.RelatorioDesatualizado();
}

void TColunasDoKRQ::ActMostraTodasColunasExecute() {
    if (!tabela_.Aberta()) return;
    GuardaLargurasDasColunas();
    // The report is marked stale only when the view reports a change, but the grid's columns are
    // built again in either case.
    if (visao_.MostraTodosOsCampos()) janela_.RelatorioDesatualizado();
    RefazColunasDaGrade();
    RestauraLargurasDasColunas();
}

// The alignment is set in the grid's data alone. It reaches the snapshot at the next
// GuardaLargurasDasColunas and the view settings file at the next GravaConfiguracaoDaVisao.
void TColunasDoKRQ::AlinhaCampoAtual(uint8_t alinhamento) {
    if (!tabela_.Aberta()) return;
    const QString campo = c_.GridDados->Dados().CampoDaColuna(c_.GridDados->ColunaAtual());
    if (campo.isEmpty()) return;
    c_.GridDados->Dados().DefineAlinhamentoDoCampo(campo, alinhamento);
    c_.GridDados->viewport()->update();
}

// ---------------------------------------------------------------------------------------------------------------
// Widths.

void TColunasDoKRQ::ActlarguraColunaExecute() {
    if (!tabela_.Aberta()) return;
    const int coluna = c_.GridDados->ColunaAtual();
    if (coluna < 0 || coluna >= c_.GridDados->NumeroDeColunas()) return;
    // An insertion under way is cancelled, not posted, and the cell editor closed, before the
    // dialog asks for the width.
    if (dados_.Estado() == TConjuntoDeDados::Insercao) dados_.Cancela();
    c_.GridDados->FechaEditorInterno();
    const QPoint mouse = QCursor::pos();
    const int ppp = c_.GridDados->logicalDpiX();
    const int atual = c_.GridDados->LarguraDaColuna(coluna);
    // The width is offered to one decimal place: 7.46 cm becomes 74.6, rounds to 75 and is shown
    // as 7.5. The same dots per inch serve both conversions, so the centimetres match this screen.
    long double cm = std::round(PixelsParaCentimetros(atual, ppp) * 10.0) / 10.0;
    if (Servicos().PedeValorReal(QStringLiteral("Definir largura da coluna"),
                                 QStringLiteral("Informe a largura desejada (cm)"), mouse.x(), mouse.y() + 2, cm,
                                 1) != mrOk)
        return;
    const int largura = CentimetrosParaPixels(double(cm), ppp);
    // A width of nothing would lose the column from sight without hiding its field.
    if (largura <= 0 || largura == atual) return;
    c_.GridDados->DefineLarguraDaColuna(coluna, largura);
    GuardaLargurasDasColunas();
}

void TColunasDoKRQ::AjustaLarguraDaColunaSelecionada() { AjustaLarguraDaColuna(c_.GridDados->ColunaAtual(), -1, true); }

// A minimo of zero or more can only widen: with 120, a column of 80 goes to 120 and one of 150
// stays. A negative one has the width computed, which may also narrow it. With instantaneo false
// the caller takes the snapshot, as AjustaLargurasDasColunas does once after its loop.
void TColunasDoKRQ::AjustaLarguraDaColuna(int coluna, int minimo, bool instantaneo) {
    if (!tabela_.Aberta() || coluna < 0 || coluna >= c_.GridDados->NumeroDeColunas()) return;
    const TDBPlanilhaDados& g = c_.GridDados->Dados();
    const QString campo = g.CampoDaColuna(coluna);
    const int atual = c_.GridDados->LarguraDaColuna(coluna);
    int largura = atual;
    if (minimo >= 0) {
        largura = std::max(atual, minimo);
    } else {
        TDadosDaAmostra d;
        d.Tipo = g.TipoDoCampo(campo);
        const int i = tabela_.IndiceDoCampo(campo);
        // A field the table does not have keeps the sample's default size.
        if (i >= 0) d.Tamanho = tabela_.Campos()[size_t(i)].Tamanho;
        d.PontosMilhar = g.PontosMilharDoCampo(campo);
        d.CasasDecimais = g.CasasDecimaisDoCampo(campo);
        d.Legenda = LegendaDaCaixa(g.TituloDoCampo(campo));
        // The record-sheet field, where the column has one, gives the date type, and its own
        // caption replaces the one derived from the title if it is not empty.
        for (const TColunaDaGradeKRQ& c : colunas_)
            if (c.Campo == campo && c.CampoDaFicha) {
                d.TipoData = c.CampoDaFicha->Estrutura.TipoData;
                if (!c.CampoDaFicha->LegendaDaCaixa.isEmpty()) d.Legenda = c.CampoDaFicha->LegendaDaCaixa;
            }
        d.Itens = g.OpcoesDoCampo(campo);
        d.Registros = tabela_.NumeroDeRegistros();
        // The title is measured in the font it is drawn with: the field's own under the special
        // look, otherwise the grid's common one.
        const QFont titulo = g.UsarFormatoEspecial ? g.FonteDoTituloDoCampo(campo).Fonte : g.TitleFont.Fonte;
        const QScreen* tela = janelaNaTela_.screen();
        // The screen's width available to windows is passed to the calculation, or 1024 when the
        // window has no screen.
        const int trabalho = tela ? tela->availableGeometry().width() : 1024;
        largura = LarguraAutomatica(linhaMaisLarga(g.TituloDoCampo(campo), titulo), titulo,
                                    g.FonteDaCelula(campo).Fonte, d, trabalho);
    }
    // An unchanged width returns here, so no snapshot is taken for it even when instantaneo is
    // true.
    if (largura == atual) return;
    c_.GridDados->DefineLarguraDaColuna(coluna, largura);
    if (instantaneo) GuardaLargurasDasColunas();
}

void TColunasDoKRQ::AjustaLargurasDasColunas() {
    // The checked command is itself the switch for automatic widths, so callers may call this at
    // any time. With the table closed, the calls below do nothing.
    if (!acao(tComandoKRQ::ActAjustarLargurasAuto)->isChecked()) return;
    for (int c = 0; c < c_.GridDados->NumeroDeColunas(); ++c) AjustaLarguraDaColuna(c, -1, false);
    GuardaLargurasDasColunas();
}

void TColunasDoKRQ::DefineLargurasAutomaticas(bool automaticas) {
    // The two commands are kept opposite. They are set before the adjustment at the end, which
    // reads the first one and would do nothing if it were still unchecked. Turning the option off
    // leaves the widths as they are.
    acao(tComandoKRQ::ActAjustarLargurasAuto)->setChecked(automaticas);
    acao(tComandoKRQ::ActNaoAjustarLargAuto)->setChecked(!automaticas);
    configuracoes_.LargurasAutomaticas = automaticas;
    IniPrincipal->WriteBool(QStringLiteral("Layout"), QStringLiteral("VDACW"), automaticas);
    c_.ImgAutoCol->setVisible(automaticas);
    c_.ImageNaoAutoCol->setVisible(!automaticas);
    if (automaticas) AjustaLargurasDasColunas();
}

// ---------------------------------------------------------------------------------------------------------------
// Colours, fonts, contrast.

void TColunasDoKRQ::AplicaAparenciaDaPlanilha() {
    TDBPlanilhaDados& g = c_.GridDados->Dados();
    if (g.UsarFormatoEspecial) {
        // The normal colours are saved on the first change to the special look only. A second call
        // while it is on would otherwise save the white set below as the normal colour.
        if (!coresNormaisGuardadas_) {
            corDaGradeNormal_ = g.Color;
            corDeFundoNormal_ = g.CorFundo;
            coresNormaisGuardadas_ = true;
        }
        g.Color = Qt::white;
        c_.GridDados->DefineCorFundo(c_.AreaDasFichas->palette().color(QPalette::Window));
    } else {
        // The settings give the colours; where they hold none, the grid's own come back, not the record sheets'.
        if (coresNormaisGuardadas_) {
            g.Color = corDaGradeNormal_;
            c_.GridDados->DefineCorFundo(corDeFundoNormal_);
            coresNormaisGuardadas_ = false;
        }
        // The record-number font stays as the user last set it.
        const TFonteDaGrade indices = g.FonteIndices;
        janela_.LeAparenciaDaPlanilha();
        c_.GridDados->DefineFonteIndices(indices);
    }
    c_.GridDados->AplicaAtributosNasColunas();
}

void TColunasDoKRQ::ActUsarFontesNaPlanilhaExecute() {
    const bool especial = !c_.GridDados->Dados().UsarFormatoEspecial;
    acao(tComandoKRQ::ActUsarFontesNaPlanilha)->setChecked(especial);
    // The order matters: the flag first, as the appearance is chosen by it, then the appearance,
    // then the widths, which are measured in the fonts now in force.
    c_.GridDados->DefineUsarFormatoEspecial(especial);
    AplicaAparenciaDaPlanilha();
    AjustaLargurasDasColunas();
    c_.GridDados->viewport()->update();
    janela_.RelatorioDesatualizado();
    janela_.AjustaMargensDaPlanilha();
}

void TColunasDoKRQ::ActConfiguraLayOutExecute() {
    if (!tabela_.Aberta()) return;
    // The widths are taken before the fonts change, so that they can be put back at the end when
    // automatic widths are off.
    GuardaLargurasDasColunas();
    TDBPlanilhaDados& g = c_.GridDados->Dados();
    auto fonte = [](const TFonteDaGrade& f) { return TFonte::DeQFont(f.Fonte, QColorParaCor(f.Cor)); };
    TFonte titulos = fonte(g.TitleFont), dados = fonte(g.Font), indices = fonte(g.FonteIndices);
    // Neither false nor true: the dialog hides its two highlight options, which mean nothing here.
    int destaque1 = 100, destaque2 = 100;
    // The dialog edits local copies of the fonts, colours and contrast, so a cancelled dialog
    // leaves the grid and the settings untouched.
    int contraste = contraste_;
    TCor entorno = QColorParaCor(g.CorFundo), corDados = QColorParaCor(g.Color),
         corTitulos = QColorParaCor(g.FixedColor);
    if (!ConfiguraAspectoDaPlanilha(titulos, dados, indices, destaque1, destaque2, contraste, entorno, corDados,
                                    corTitulos)) {
        // Nothing changed, so the snapshot taken above is dropped instead of restored.
        instantaneo_.Esvazia();
        return;
    }
    auto daGrade = [](const TFonte& f) { return TFonteDaGrade{f.ParaQFont(), CorParaQColor(f.Cor)}; };
    g.Color = CorParaQColor(corDados);
    g.FixedColor = CorParaQColor(corTitulos);
    c_.GridDados->DefineCorFundo(CorParaQColor(entorno));
    c_.GridDados->DefineFonteDosTitulos(daGrade(titulos));
    c_.GridDados->DefineFonte(daGrade(dados));
    c_.GridDados->DefineFonteIndices(daGrade(indices));
    contraste_ = contraste;
    c_.GridDados->DefineContrasteZebrado(contraste);
    TCustomIniFile& ini = *IniPrincipal;
    // The colours are split between two sections: the data colour goes under FGRID, the title and
    // surrounding colours under FTGRID. FTGRID is also the name passed with the titles' font
    // inside FGRID, so the two uses must not be confused.
    const QString grade = QStringLiteral("FGRID"), fixas = QStringLiteral("FTGRID");
    GravaFonteIni(ini, grade, QStringLiteral("FTGRID"), titulos);
    GravaFonteIni(ini, grade, QStringLiteral("CNCCP"), dados);
    GravaFonteIni(ini, grade, QStringLiteral("CORIND"), indices);
    ini.WriteInteger(grade, QStringLiteral("CORGRID"), int(corDados));
    ini.WriteInteger(fixas, QStringLiteral("CORTGRID"), int(corTitulos));
    ini.WriteInteger(fixas, QStringLiteral("CORFGRD"), int(entorno));
    ini.WriteInteger(Geral, QStringLiteral("Contraste_Planilha"), contraste);
    c_.GridDados->viewport()->update();
    // New fonts need new widths: in automatic mode each column is measured again, otherwise the
    // widths from before the dialog come back.
    if (acao(tComandoKRQ::ActAjustarLargurasAuto)->isChecked())
        AjustaLargurasDasColunas();
    else
        RestauraLargurasDasColunas();
    // RestauraLargurasDasColunas has already ended the snapshot; this call ends it for the
    // automatic branch, which took a new one.
    instantaneo_.Termina();
    janela_.RelatorioDesatualizado();
    janela_.AjustaMargensDaPlanilha();
}

// Only the member is set; the grid is not given the contrast here.
void TColunasDoKRQ::AdotaContrasteDasConfiguracoes() { contraste_ = configuracoes_.ContrastePlanilha; }

void TColunasDoKRQ::DefineContraste(int contraste) {
    if (!tabela_.Aberta()) return;
    // A value outside the range is brought to the nearer limit, and the member, the grid and the
    // settings all get that limited value. With the table closed nothing is changed or written.
    contraste_ = std::clamp(contraste, ContrasteMinimo, ContrasteSemZebra);
    c_.GridDados->DefineContrasteZebrado(contraste_);
    IniPrincipal->WriteInteger(Geral, QStringLiteral("Contraste_Planilha"), contraste_);
    janela_.RelatorioDesatualizado();
}

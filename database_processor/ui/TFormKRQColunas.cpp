// The processor's main window: the grid's columns (which fields they show, their widths and alignments, kept
// across every rebuild and in the database's view settings file), the grid's colours, fonts and zebra contrast,
// the empty margins around it, its context menu, and the sorts by the current column.
#include "base/core/Fonte.h"
#include "base/core/QvBase.h"
#include "base/core/Servicos.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/T_DBF.h"
#include "database_model/ui/Zq_ctrl.h"
#include "database_processor/core/EdicaoDeRegistros.h"
#include "database_processor/core/ColunasDaPlanilha.h"
#include "base/core/ReinicioDoPrograma.h"
#include "database_processor/core/ZQ_Filtrar_E_Localizar.h"
#include "database_processor/ui/DBPlanilhas.h"
#include "database_processor/ui/TFormKRQ.h"
#include "database_processor/ui/Zqshwcp.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"
#include "spreadsheet/ui/QvCnfLayOutPlanilha.h"

#include <QAction>
#include <QActionGroup>
#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

const QString Geral = QStringLiteral("Geral");

} // namespace

// Mouse work on the grid page's small parts: dragging a margin's handle, double clicks and menus on the margins,
// clicks on the automatic-width pictures.
class TFormKRQ::TEventosDaGrade : public QObject {
public:
    // The window gives its controls with itself: the filter is its own part.
    TEventosDaGrade(TFormKRQ& j, const TControlesDoKRQ& Controles) : QObject(&j), j_(j), c_(Controles) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        const bool acima = o == c_.PanelMargemAcima || o == c_.SplitterTop;
        const bool fichas = o == c_.ScrollBoxMargemFichas || o == c_.SplitMargemFichas;
        const bool alca = o == c_.SplitterTop || o == c_.SplitterEsq || o == c_.SplitMargemFichas;
        switch (e->type()) {
        case QEvent::MouseButtonDblClick:
            if (o == c_.PanelMargemAcima)
                j_.margens_->DefineMargemAcima(AlternaMargem(c_.PanelMargemAcima->height(), 20), true);
            else if (o == c_.PanelMargemEsquerda)
                j_.margens_->DefineMargemEsquerda(AlternaMargem(c_.PanelMargemEsquerda->width(), 20), true);
            else if (o == c_.ScrollBoxMargemFichas)
                j_.margens_->DefineMargemFichas(AlternaMargem(c_.ScrollBoxMargemFichas->width(), 25), false);
            else
                break;
            return true;
        case QEvent::ContextMenu:
            if (o == c_.PanelMargemAcima || o == c_.PanelMargemEsquerda || o == c_.ScrollBoxMargemFichas) {
                (acima    ? c_.PopMargemTopoPlanilha
                 : fichas ? c_.PopMargemEsqFichas
                          : c_.PopMargemEsqPlanilha)
                    ->popup(QCursor::pos());
                return true;
            }
            break;
        case QEvent::MouseButtonPress:
            // A press on the titles may start dragging a column: its widths are taken first.
            if (o == c_.GridDados->horizontalHeader()->viewport()) {
                j_.GuardaLargurasDasColunas();
                break;
            }
            if (alca) {
                inicio_ = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
                tamanhoInicial_ = acima    ? c_.PanelMargemAcima->height()
                                  : fichas ? c_.ScrollBoxMargemFichas->width()
                                           : c_.PanelMargemEsquerda->width();
                arrastando_ = true;
                return true;
            }
            break;
        case QEvent::MouseMove:
            if (arrastando_ && alca) {
                const QPoint p = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
                if (acima)
                    j_.margens_->DefineMargemAcima(tamanhoInicial_ + p.y() - inicio_.y(), false);
                else if (fichas)
                    j_.margens_->DefineMargemFichas(tamanhoInicial_ + p.x() - inicio_.x(), false);
                else
                    j_.margens_->DefineMargemEsquerda(tamanhoInicial_ + p.x() - inicio_.x(), false);
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            if (arrastando_ && alca) {
                arrastando_ = false;
                // The sizes are kept once the handle is let go.
                if (fichas)
                    j_.margens_->DefineMargemFichas(c_.ScrollBoxMargemFichas->width(), true);
                else
                    j_.margens_->DefineMargemAcima(c_.PanelMargemAcima->height(), true);
                return true;
            }
            if (o == c_.ImgAutoCol || o == c_.ImageNaoAutoCol) {
                c_.PopMenuAutoCol->popup(QCursor::pos());
                return true;
            }
            break;
        default: break;
        }
        return QObject::eventFilter(o, e);
    }

private:
    TFormKRQ& j_;
    const TControlesDoKRQ& c_;
    QPoint inicio_;
    int tamanhoInicial_ = 0;
    bool arrastando_ = false;
};

namespace {

// A picture of the automatic-width state: columns with a double arrow over them, or without.
QPixmap imagemDeLargura(bool automatica) {
    QPixmap img(22, 16);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawRect(1, 6, 19, 8);
    p.drawLine(8, 6, 8, 14);
    p.drawLine(14, 6, 14, 14);
    p.setPen(automatica ? QColor(0, 0x80, 0) : QColor(0xC0, 0, 0));
    p.drawLine(2, 2, 19, 2);
    if (automatica) {
        p.drawLine(2, 2, 4, 0);
        p.drawLine(2, 2, 4, 4);
        p.drawLine(19, 2, 17, 0);
        p.drawLine(19, 2, 17, 4);
    } else {
        p.drawLine(7, 0, 14, 5);
        p.drawLine(7, 5, 14, 0);
    }
    return img;
}

// A picture of an alignment: four lines of text set to one side or centred.
QIcon iconeDeAlinhamento(uint8_t alinhamento) {
    QPixmap img(16, 16);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setPen(QColor(0x20, 0x20, 0x20));
    const int larguras[] = {12, 8, 12, 6};
    for (int i = 0; i < 4; ++i) {
        const int w = larguras[i];
        const int x = alinhamento == alEsquerda ? 2 : alinhamento == alDireita ? 14 - w : 8 - w / 2;
        p.drawLine(x, 3 + 3 * i, x + w - 1, 3 + 3 * i);
    }
    return QIcon(img);
}

// The widest line of a title, as the grid wraps it.
QString linhaMaisLarga(const QString& titulo, const QFont& fonte) {
    const QFontMetrics fm(fonte);
    QString melhor;
    for (const QString& l : QString(titulo)
                                .replace(QLatin1String("\r\n"), QLatin1String("\n"))
                                .split(QRegularExpression(QStringLiteral("[\r\n]"))))
        if (fm.horizontalAdvance(l) > fm.horizontalAdvance(melhor)) melhor = l;
    return melhor;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Commands and parts of the grid page.

void TFormKRQ::criaComandosDaGrade() {
    using C = tComandoKRQ;
    const std::pair<C, const char*> alinhamentos[] = {
        {C::ActAlignEsquerda, "      Alinhar dados da coluna pela esquerda"},
        {C::ActAlignCentro, "      Alinhar dados no centro da coluna"},
        {C::ActAlignDireita, "      Alinhar dados da coluna pela direita"}};
    auto* grupo = new QActionGroup(this);
    uint8_t codigo = alEsquerda;
    for (const auto& [comando, legenda] : alinhamentos) {
        QAction* a = Acao(comando);
        a->setIcon(iconeDeAlinhamento(codigo));
        codigo = codigo == alEsquerda ? alCentro : alDireita;
        a->setText(QString::fromUtf8(legenda));
        a->setToolTip(QString::fromUtf8(legenda).trimmed());
        a->setStatusTip(QString::fromUtf8(legenda).trimmed());
        grupo->addAction(a);
    }

    // The zebra contrast: "up" darkens the bands, "down" lightens them, "clear" takes them away.
    connect(BtnContrasteUp, &QToolButton::clicked, this,
            [this] { DefineContraste(AumentaContraste(ContrasteZebrado)); });
    connect(btnContrasteDn, &QToolButton::clicked, this, [this] { DefineContraste(ReduzContraste(ContrasteZebrado)); });
    connect(BtnClearContrast, &QToolButton::clicked, this, [this] { DefineContraste(ContrasteSemZebra); });
    btnContrasteDn->setToolTip(QStringLiteral("Reduz o contraste entre as linhas (zebra) da tabela"));
    BtnClearContrast->setToolTip(QStringLiteral("Retira contraste \"zebra\" da planilha"));
    // Shown only while there is a contrast to take away.
    BtnClearContrast->setEnabled(true);

    auto* eventos = new TEventosDaGrade(*this, *this);

    // Columns dragged to another place: the grid's column list takes the new order, and so do later rebuilds.
    QHeaderView* titulos = GridDados->horizontalHeader();
    titulos->setSectionsMovable(true);
    titulos->viewport()->installEventFilter(eventos);
    connect(titulos, &QHeaderView::sectionMoved, this, [this, titulos](int, int de, int para) {
        const QSignalBlocker bloqueio(titulos);
        titulos->moveSection(para, de);
        MoveColunaDaGrade(de, para);
    });

    criaMargensDaGrade(eventos);
    criaImagensDeLargura(eventos);
    criaMenuDaGrade();

    GridDados->setContextMenuPolicy(Qt::CustomContextMenu);
    GridDados->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    GridDados->verticalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    auto abre = [this](int coluna) {
        PopGridPlanilhaPopup(coluna);
        if (TabelaAberta()) PopGridPlanilha->popup(QCursor::pos());
    };
    connect(GridDados, &QWidget::customContextMenuRequested, this,
            [this, abre](const QPoint& p) { abre(GridDados->columnAt(p.x())); });
    connect(GridDados->horizontalHeader(), &QWidget::customContextMenuRequested, this,
            [this, abre](const QPoint& p) { abre(GridDados->horizontalHeader()->logicalIndexAt(p.x())); });
    // Left of the cells (the record indicator) is no column.
    connect(GridDados->verticalHeader(), &QWidget::customContextMenuRequested, this, [abre] { abre(-1); });

    // A width the user changes makes the report stale; one the snapshot puts back does not.
    connect(GridDados, &TDBPlanilha::ColunasRedimensionadas, this, [this] {
        if (!InstantaneoDasColunas.Restaurando()) RelatorioAtualizado = false;
    });
}

void TFormKRQ::criaMargensDaGrade(QObject* eventos) {
    using C = tComandoKRQ;
    // The margins above and left of the grid, each with a handle to drag it.
    QLayout* vg = PanelGrid->layout();
    vg->removeWidget(GridDados);
    auto painel = [&](QWidget* pai, const char* nome) {
        auto* w = new QWidget(pai);
        w->setObjectName(QLatin1String(nome));
        w->setAutoFillBackground(true);
        w->installEventFilter(eventos);
        return w;
    };
    PanelMargemAcima = painel(PanelGrid, "PanelMargemAcima");
    SplitterTop = painel(PanelGrid, "SplitterTop");
    SplitterTop->setFixedHeight(3);
    SplitterTop->setCursor(Qt::SplitVCursor);
    auto* linha = new QWidget(PanelGrid);
    auto* hl = new QHBoxLayout(linha);
    hl->setContentsMargins(0, 0, 0, 0);
    hl->setSpacing(0);
    PanelMargemEsquerda = painel(linha, "PanelMargemEsquerda");
    SplitterEsq = painel(linha, "SplitterEsq");
    SplitterEsq->setFixedWidth(3);
    SplitterEsq->setCursor(Qt::SplitHCursor);
    hl->addWidget(PanelMargemEsquerda);
    hl->addWidget(SplitterEsq);
    hl->addWidget(GridDados, 1);
    vg->addWidget(PanelMargemAcima);
    vg->addWidget(SplitterTop);
    vg->addWidget(linha);
    static_cast<QVBoxLayout*>(vg)->setStretch(2, 1);
    vg->setContentsMargins(0, 0, 0, 0);
    vg->setSpacing(0);
    PopMargemTopoPlanilha = new QMenu(this);
    PopMargemTopoPlanilha->setObjectName(QStringLiteral("PopMargemTopoPlanilha"));
    PopMargemTopoPlanilha->addAction(Acao(C::ActMargemTopoEdit));
    PopMargemTopoPlanilha->addAction(Acao(C::ActMargemTopoOcultar));
    // The margin left of the record sheets, beside their scroll box.
    if (QLayout* lf = SBAreaDeTrabalho->parentWidget() ? SBAreaDeTrabalho->parentWidget()->layout() : nullptr) {
        auto* fichas = new QWidget(SBAreaDeTrabalho->parentWidget());
        auto* hf = new QHBoxLayout(fichas);
        hf->setContentsMargins(0, 0, 0, 0);
        hf->setSpacing(0);
        delete lf->replaceWidget(SBAreaDeTrabalho, fichas);
        ScrollBoxMargemFichas = painel(fichas, "ScrollBoxMargemFichas");
        SplitMargemFichas = painel(fichas, "SplitMargemFichas");
        SplitMargemFichas->setFixedWidth(3);
        SplitMargemFichas->setCursor(Qt::SplitHCursor);
        hf->addWidget(ScrollBoxMargemFichas);
        hf->addWidget(SplitMargemFichas);
        hf->addWidget(SBAreaDeTrabalho, 1);
    }
    PopMargemEsqFichas = new QMenu(this);
    PopMargemEsqFichas->setObjectName(QStringLiteral("PopMargemEsqFichas"));
    for (C c : {C::ActMargemEsqFichasEdit, C::ActMargemEsqFichasOcultar, C::ActMargemFichasCentralizar})
        PopMargemEsqFichas->addAction(Acao(c));
    PopMargemEsqPlanilha = new QMenu(this);
    PopMargemEsqPlanilha->setObjectName(QStringLiteral("PopMargemEsqPlanilha"));
    for (C c : {C::ActMargemEsqEdit, C::ActMargemEsqOcultar, C::ActMargemCentralizar})
        PopMargemEsqPlanilha->addAction(Acao(c));
}

void TFormKRQ::criaImagensDeLargura(QObject* eventos) {
    using C = tComandoKRQ;
    // The automatic-width pictures and their menu.
    auto* hw = new QHBoxLayout(PanelAutoLargGrid);
    hw->setContentsMargins(0, 0, 0, 0);
    ImgAutoCol = new QLabel(PanelAutoLargGrid);
    ImgAutoCol->setObjectName(QStringLiteral("ImgAutoCol"));
    ImgAutoCol->setPixmap(imagemDeLargura(true));
    ImgAutoCol->setToolTip(QStringLiteral("Este símbolo indica que a planilha ajustará a largura das colunas para ter "
                                          "o mínimo necessário para conter todo o conteúdo das células"));
    ImageNaoAutoCol = new QLabel(PanelAutoLargGrid);
    ImageNaoAutoCol->setObjectName(QStringLiteral("ImageNaoAutoCol"));
    ImageNaoAutoCol->setPixmap(imagemDeLargura(false));
    ImageNaoAutoCol->setToolTip(
        QStringLiteral("Este símbolo indica que a planilha NÃO ajustará a largura das colunas automaticamente"));
    for (QLabel* l : {ImgAutoCol, ImageNaoAutoCol}) {
        l->installEventFilter(eventos);
        hw->addWidget(l);
    }
    PopMenuAutoCol = new QMenu(this);
    PopMenuAutoCol->setObjectName(QStringLiteral("PopMenuAutoCol"));
    PopMenuAutoCol->addAction(Acao(C::ActAjustarLarguraDaColunaSelecionada));
    PopMenuAutoCol->addSeparator();
    PopMenuAutoCol->addAction(Acao(C::ActAjustarLargurasAuto));
    PopMenuAutoCol->addAction(Acao(C::ActNaoAjustarLargAuto));
}

void TFormKRQ::criaMenuDaGrade() {
    using C = tComandoKRQ;
    // The grid's menu. Its items show the window's commands under the grid's own captions; some are hidden when
    // the mouse is on no column, which must not hide them in the main menu: each item stands for its command.
    PopGridPlanilha = new QMenu(this);
    PopGridPlanilha->setObjectName(QStringLiteral("PopGridPlanilha"));
    auto item = [this](QMenu* menu, C comando, const QString& legenda = {}, bool daColuna = false) {
        QAction* alvo = Acao(comando);
        auto* a = new QAction(legenda.isEmpty() ? alvo->text() : legenda, menu);
        a->setCheckable(alvo->isCheckable());
        a->setProperty("daColuna", daColuna);
        a->setProperty("comando", QVariant::fromValue(comando));
        auto copia = [a, alvo] {
            a->setEnabled(alvo->isEnabled());
            a->setChecked(alvo->isChecked());
        };
        copia();
        connect(alvo, &QAction::changed, a, copia);
        connect(a, &QAction::triggered, alvo, [alvo] { alvo->trigger(); });
        menu->addAction(a);
        return a;
    };
    item(PopGridPlanilha, C::ActlarguraColuna, {}, true);
    item(PopGridPlanilha, C::ActAjustarLarguraDaColunaSelecionada);
    item(PopGridPlanilha, C::ActOcultaCampo, {}, true);
    PopGridPlanilha->addSeparator();
    item(PopGridPlanilha, C::ActCopiar);
    item(PopGridPlanilha, C::ActColar);
    item(PopGridPlanilha, C::ActCut);
    item(PopGridPlanilha, C::Actlimpar, QStringLiteral("Apagar campo (célula) aqui"));
    PopGridPlanilha->addSeparator();
    QMenu* inteiro = PopGridPlanilha->addMenu(NomeDaParte(tParteKRQ::MenuRegistroInteiro));
    inteiro->menuAction()->setObjectName(NomeDaParte(tParteKRQ::MenuRegistroInteiro));
    registraParte(tParteKRQ::MenuRegistroInteiro, inteiro->menuAction());
    for (C c : {C::ActCopiarRegistro, C::ActColarRegistroSelecionado, C::ActColarNovoRegistro, C::ActCortarRegistro})
        item(inteiro, c);
    PopGridPlanilha->addSeparator();
    for (C c : {C::ActOcultaRegistro, C::ActNovoRegistro, C::ActExcluiRegistro}) item(PopGridPlanilha, c);
    PopGridPlanilha->addSeparator();
    for (C c : {C::ActOrdenaSimplesCrescente, C::ActOrdenaSimplesDecrescente, C::ActOrdenaDados})
        item(PopGridPlanilha, c, {}, true);
    PopGridPlanilha->addSeparator();
    auto* grupoDoMenu = new QActionGroup(PopGridPlanilha);
    grupoDoMenu->addAction(
        item(PopGridPlanilha, C::ActAlignEsquerda, QStringLiteral("Alinhar campo pela esquerda"), true));
    grupoDoMenu->addAction(
        item(PopGridPlanilha, C::ActAlignCentro, QStringLiteral("Alinhar campo centralizado na coluna"), true));
    grupoDoMenu->addAction(
        item(PopGridPlanilha, C::ActAlignDireita, QStringLiteral("Alinhar campo pela direita"), true));
}

// ---------------------------------------------------------------------------------------------------------------
// The columns and the view settings file.

namespace {

std::vector<TColunaDaPlanilha> colunasDaGrade(const TDBPlanilha& g) {
    std::vector<TColunaDaPlanilha> r;
    const TDBPlanilhaDados& d = g.Dados();
    for (int c = 0; c < d.NumeroDeColunas(); ++c) {
        const QString campo = d.CampoDaColuna(c);
        r.push_back({campo, g.LarguraDaColuna(c), d.AlinhamentoDoCampo(campo)});
    }
    return r;
}

void aplicaColunas(TDBPlanilha& g, const std::vector<TColunaDaPlanilha>& colunas) {
    TDBPlanilhaDados& d = g.Dados();
    for (const TColunaDaPlanilha& c : colunas) {
        const int k = d.IndiceDoCampo(c.Campo);
        if (k < 0) continue;
        if (c.Largura > 0 && c.Largura != g.LarguraDaColuna(k)) g.DefineLarguraDaColuna(k, c.Largura);
        d.DefineAlinhamentoDoCampo(c.Campo, c.Alinhamento);
    }
    g.viewport()->update();
}

} // namespace

QString TFormKRQ::ArquivoDaVisao() const {
    const QString banco = NomeDoBancoAberto();
    if (banco == NenhumBancoDeDados || !IniBancosDeDados || !estrutura_) return {};
    const QString arquivo = IniBancosDeDados->ReadString(banco, ChaveArquivoDeDados, QString());
    if (arquivo.trimmed().isEmpty()) return {};
    return LocalizaArquivo(ArquivoDaConfiguracaoDaVisao(estrutura_->DiretorioDeDados, arquivo));
}

void TFormKRQ::GravaConfiguracaoDaVisao() {
    const QString arquivo = ArquivoDaVisao();
    if (arquivo.isEmpty()) return;
    TAspectoDaVisao aspecto;
    aspecto.LetrasEspeciais = GridDados->Dados().UsarFormatoEspecial;
    aspecto.Zoom = ZoomDoRelatorio;
    const std::vector<TColunaDaPlanilha> colunas =
        TabelaAberta() ? colunasDaGrade(*GridDados) : std::vector<TColunaDaPlanilha>{};
    QString erro;
    if (!::GravaConfiguracaoDaVisao(arquivo, aspecto, colunas, &erro)) Servicos().MensagemDlg(erro, mtError, mbOK);
}

void TFormKRQ::LeConfiguracaoDaVisao() {
    if (!TabelaAberta()) return;
    std::vector<TColunaDaPlanilha> colunas = colunasDaGrade(*GridDados);
    const TAspectoDaVisao a = ::LeConfiguracaoDaVisao(ArquivoDaVisao(), colunas);
    ZoomDoRelatorio = a.Zoom;
    aplicaColunas(*GridDados, colunas);
    Acao(tComandoKRQ::ActUsarFontesNaPlanilha)->setChecked(a.LetrasEspeciais);
    GridDados->DefineUsarFormatoEspecial(a.LetrasEspeciais);
    if (a.LetrasEspeciais) AplicaAparenciaDaPlanilha();
    GridDados->AjustaAlturaDosTitulos();
    GridDados->AjustaAlturaDasLinhas();
}

void TFormKRQ::GuardaLargurasDasColunas() {
    if (!TabelaAberta()) return;
    QStringList campos;
    std::vector<uint8_t> alinhamentos;
    for (const TCampoParadox& f : tabelaDados_.Campos()) {
        campos << f.Nome;
        alinhamentos.push_back(GridDados->Dados().AlinhamentoDoCampo(f.Nome));
    }
    InstantaneoDasColunas.Guarda(campos, alinhamentos, colunasDaGrade(*GridDados));
}

void TFormKRQ::RestauraLargurasDasColunas() {
    if (TabelaAberta()) {
        std::vector<TColunaDaPlanilha> colunas = colunasDaGrade(*GridDados);
        InstantaneoDasColunas.Restaura(colunas, ArquivoDaVisao());
        aplicaColunas(*GridDados, colunas);
        GridDados->AjustaAlturaDosTitulos();
    }
    InstantaneoDasColunas.Termina();
}

void TFormKRQ::RefazColunasDaGrade() {
    QStringList campos;
    for (const TColunaDaGradeKRQ& c : colunas_) campos << c.Campo;
    GridDados->DefineColunas(visao_.Visiveis(campos));
    AtualizaContadoresDeCampos();
}

void TFormKRQ::MoveColunaDaGrade(int de, int para) {
    const TDBPlanilhaDados& g = GridDados->Dados();
    if (!TabelaAberta() || de == para || de < 0 || para < 0 || de >= g.NumeroDeColunas() || para >= g.NumeroDeColunas())
        return;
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
    TColunaDaGradeKRQ movida = *origem;
    colunas_.erase(origem);
    const auto destino = para + 1 < campos.size() ? doCampo(campos[para + 1]) : colunas_.end();
    colunas_.insert(destino, movida);
    RefazColunasDaGrade();
    RestauraLargurasDasColunas();
    RelatorioAtualizado = false;
}

void TFormKRQ::OcultaCampos() {
    if (!TabelaAberta()) return;
    // The snapshot reads the grid's columns, which are still the old ones here.
    if (!visao_.ReaplicaCamposOcultos()) return;
    GuardaLargurasDasColunas();
    RefazColunasDaGrade();
    RestauraLargurasDasColunas();
}

void TFormKRQ::ActSelecionaCamposVisiveisExecute() {
    if (!TabelaAberta()) return;
    GravaConfiguracaoDaVisao();
    QStringList nomes, titulos;
    for (const TCampoParadox& f : tabelaDados_.Campos()) {
        nomes << f.Nome;
        titulos << GridDados->Dados().TituloDoCampo(f.Nome);
    }
    std::vector<bool> visiveis = visao_.CampoVisivel();
    if (SelecionaCamposVisiveis(nomes, titulos, visiveis, visao_.VisibilidadeDosCampos(), this) != 1) return;
    GuardaLargurasDasColunas();
    visao_.DefineCamposVisiveis(visiveis);
    RefazColunasDaGrade();
    RestauraLargurasDasColunas();
    RelatorioAtualizado = false;
}

void TFormKRQ::ActOcultaCampoExecute() {
    if (!TabelaAberta() || GridDados->CamposVisiveis() < 2) return;
    const QString campo = GridDados->Dados().CampoDaColuna(GridDados->ColunaAtual());
    // Kept with the dialog's choice, so that a search does not bring the column back.
    if (!visao_.OcultaCampo(campo)) return;
    GuardaLargurasDasColunas();
    RefazColunasDaGrade();
    RestauraLargurasDasColunas();
    RelatorioAtualizado = false;
}

void TFormKRQ::ActMostraTodasColunasExecute() {
    if (!TabelaAberta()) return;
    GuardaLargurasDasColunas();
    if (visao_.MostraTodosOsCampos()) RelatorioAtualizado = false;
    RefazColunasDaGrade();
    RestauraLargurasDasColunas();
}

void TFormKRQ::AlinhaCampoAtual(uint8_t alinhamento) {
    if (!TabelaAberta()) return;
    const QString campo = GridDados->Dados().CampoDaColuna(GridDados->ColunaAtual());
    if (campo.isEmpty()) return;
    GridDados->Dados().DefineAlinhamentoDoCampo(campo, alinhamento);
    GridDados->viewport()->update();
}

// ---------------------------------------------------------------------------------------------------------------
// Widths.

void TFormKRQ::ActlarguraColunaExecute() {
    if (!TabelaAberta()) return;
    const int coluna = GridDados->ColunaAtual();
    if (coluna < 0 || coluna >= GridDados->NumeroDeColunas()) return;
    if (DataSource.Estado() == TConjuntoDeDados::Insercao) DataSource.Cancela();
    GridDados->FechaEditorInterno();
    const QPoint mouse = QCursor::pos();
    const int ppp = GridDados->logicalDpiX();
    const int atual = GridDados->LarguraDaColuna(coluna);
    long double cm = std::round(PixelsParaCentimetros(atual, ppp) * 10.0) / 10.0;
    if (Servicos().PedeValorReal(QStringLiteral("Definir largura da coluna"),
                                 QStringLiteral("Informe a largura desejada (cm)"), mouse.x(), mouse.y() + 2, cm,
                                 1) != mrOk)
        return;
    const int largura = CentimetrosParaPixels(double(cm), ppp);
    // A width of nothing would lose the column from sight without hiding its field.
    if (largura <= 0 || largura == atual) return;
    GridDados->DefineLarguraDaColuna(coluna, largura);
    GuardaLargurasDasColunas();
}

void TFormKRQ::AjustaLarguraDaColunaSelecionada() { AjustaLarguraDaColuna(GridDados->ColunaAtual(), -1, true); }

void TFormKRQ::AjustaLarguraDaColuna(int coluna, int minimo, bool instantaneo) {
    if (!TabelaAberta() || coluna < 0 || coluna >= GridDados->NumeroDeColunas()) return;
    const TDBPlanilhaDados& g = GridDados->Dados();
    const QString campo = g.CampoDaColuna(coluna);
    const int atual = GridDados->LarguraDaColuna(coluna);
    int largura = atual;
    if (minimo >= 0) {
        largura = std::max(atual, minimo);
    } else {
        TDadosDaAmostra d;
        d.Tipo = g.TipoDoCampo(campo);
        const int i = tabelaDados_.IndiceDoCampo(campo);
        if (i >= 0) d.Tamanho = tabelaDados_.Campos()[size_t(i)].Tamanho;
        d.PontosMilhar = g.PontosMilharDoCampo(campo);
        d.CasasDecimais = g.CasasDecimaisDoCampo(campo);
        d.Legenda = LegendaDaCaixa(g.TituloDoCampo(campo));
        for (const TColunaDaGradeKRQ& c : colunas_)
            if (c.Campo == campo && c.CampoDaFicha) {
                d.TipoData = c.CampoDaFicha->Estrutura.TipoData;
                if (!c.CampoDaFicha->LegendaDaCaixa.isEmpty()) d.Legenda = c.CampoDaFicha->LegendaDaCaixa;
            }
        d.Itens = g.OpcoesDoCampo(campo);
        d.Registros = tabelaDados_.NumeroDeRegistros();
        const QFont titulo = g.UsarFormatoEspecial ? g.FonteDoTituloDoCampo(campo).Fonte : g.TitleFont.Fonte;
        const QScreen* tela = screen();
        const int trabalho = tela ? tela->availableGeometry().width() : 1024;
        largura = LarguraAutomatica(linhaMaisLarga(g.TituloDoCampo(campo), titulo), titulo,
                                    g.FonteDaCelula(campo).Fonte, d, trabalho);
    }
    if (largura == atual) return;
    GridDados->DefineLarguraDaColuna(coluna, largura);
    if (instantaneo) GuardaLargurasDasColunas();
}

void TFormKRQ::AjustaLargurasDasColunas() {
    if (!Acao(tComandoKRQ::ActAjustarLargurasAuto)->isChecked()) return;
    for (int c = 0; c < GridDados->NumeroDeColunas(); ++c) AjustaLarguraDaColuna(c, -1, false);
    GuardaLargurasDasColunas();
}

void TFormKRQ::DefineLargurasAutomaticas(bool automaticas) {
    Acao(tComandoKRQ::ActAjustarLargurasAuto)->setChecked(automaticas);
    Acao(tComandoKRQ::ActNaoAjustarLargAuto)->setChecked(!automaticas);
    Configuracoes.LargurasAutomaticas = automaticas;
    IniPrincipal->WriteBool(QStringLiteral("Layout"), QStringLiteral("VDACW"), automaticas);
    ImgAutoCol->setVisible(automaticas);
    ImageNaoAutoCol->setVisible(!automaticas);
    if (automaticas) AjustaLargurasDasColunas();
}

// ---------------------------------------------------------------------------------------------------------------
// Colours, fonts, contrast.

void TFormKRQ::AplicaAparenciaDaPlanilha() {
    TDBPlanilhaDados& g = GridDados->Dados();
    if (g.UsarFormatoEspecial) {
        if (!CoresNormaisGuardadas) {
            CorDaGradeNormal = g.Color;
            CorDeFundoNormal = g.CorFundo;
            CoresNormaisGuardadas = true;
        }
        g.Color = Qt::white;
        GridDados->DefineCorFundo(AreaDasFichas->palette().color(QPalette::Window));
    } else {
        // The settings give the colours; where they hold none, the grid's own come back, not the record sheets'.
        if (CoresNormaisGuardadas) {
            g.Color = CorDaGradeNormal;
            GridDados->DefineCorFundo(CorDeFundoNormal);
            CoresNormaisGuardadas = false;
        }
        // The record-number font stays as the user last set it.
        const TFonteDaGrade indices = g.FonteIndices;
        LeAparenciaDaPlanilha();
        GridDados->DefineFonteIndices(indices);
    }
    GridDados->AplicaAtributosNasColunas();
}

void TFormKRQ::ActUsarFontesNaPlanilhaExecute() {
    const bool especial = !GridDados->Dados().UsarFormatoEspecial;
    Acao(tComandoKRQ::ActUsarFontesNaPlanilha)->setChecked(especial);
    GridDados->DefineUsarFormatoEspecial(especial);
    AplicaAparenciaDaPlanilha();
    AjustaLargurasDasColunas();
    GridDados->viewport()->update();
    RelatorioAtualizado = false;
    AjustaMargensDaPlanilha();
}

void TFormKRQ::ActConfiguraLayOutExecute() {
    if (!TabelaAberta()) return;
    GuardaLargurasDasColunas();
    TDBPlanilhaDados& g = GridDados->Dados();
    auto fonte = [](const TFonteDaGrade& f) { return TFonte::DeQFont(f.Fonte, QColorParaCor(f.Cor)); };
    TFonte titulos = fonte(g.TitleFont), dados = fonte(g.Font), indices = fonte(g.FonteIndices);
    // Neither false nor true: the dialog hides its two highlight options, which mean nothing here.
    int destaque1 = 100, destaque2 = 100;
    int contraste = ContrasteZebrado;
    TCor entorno = QColorParaCor(g.CorFundo), corDados = QColorParaCor(g.Color),
         corTitulos = QColorParaCor(g.FixedColor);
    if (!ConfiguraAspectoDaPlanilha(titulos, dados, indices, destaque1, destaque2, contraste, entorno, corDados,
                                    corTitulos)) {
        InstantaneoDasColunas.Esvazia();
        return;
    }
    auto daGrade = [](const TFonte& f) { return TFonteDaGrade{f.ParaQFont(), CorParaQColor(f.Cor)}; };
    g.Color = CorParaQColor(corDados);
    g.FixedColor = CorParaQColor(corTitulos);
    GridDados->DefineCorFundo(CorParaQColor(entorno));
    GridDados->DefineFonteDosTitulos(daGrade(titulos));
    GridDados->DefineFonte(daGrade(dados));
    GridDados->DefineFonteIndices(daGrade(indices));
    ContrasteZebrado = contraste;
    GridDados->DefineContrasteZebrado(contraste);
    TCustomIniFile& ini = *IniPrincipal;
    const QString grade = QStringLiteral("FGRID"), fixas = QStringLiteral("FTGRID");
    GravaFonteIni(ini, grade, QStringLiteral("FTGRID"), titulos);
    GravaFonteIni(ini, grade, QStringLiteral("CNCCP"), dados);
    GravaFonteIni(ini, grade, QStringLiteral("CORIND"), indices);
    ini.WriteInteger(grade, QStringLiteral("CORGRID"), int(corDados));
    ini.WriteInteger(fixas, QStringLiteral("CORTGRID"), int(corTitulos));
    ini.WriteInteger(fixas, QStringLiteral("CORFGRD"), int(entorno));
    ini.WriteInteger(Geral, QStringLiteral("Contraste_Planilha"), contraste);
    GridDados->viewport()->update();
    if (Acao(tComandoKRQ::ActAjustarLargurasAuto)->isChecked())
        AjustaLargurasDasColunas();
    else
        RestauraLargurasDasColunas();
    InstantaneoDasColunas.Termina();
    RelatorioAtualizado = false;
    AjustaMargensDaPlanilha();
}

void TFormKRQ::DefineContraste(int contraste) {
    if (!TabelaAberta()) return;
    ContrasteZebrado = std::clamp(contraste, ContrasteMinimo, ContrasteSemZebra);
    GridDados->DefineContrasteZebrado(ContrasteZebrado);
    IniPrincipal->WriteInteger(Geral, QStringLiteral("Contraste_Planilha"), ContrasteZebrado);
    RelatorioAtualizado = false;
}

// ---------------------------------------------------------------------------------------------------------------
// The grid's menu and the sorts by the current column.

void TFormKRQ::PopGridPlanilhaPopup(int coluna) {
    if (!TabelaAberta()) return;
    if (DataSource.Estado() == TConjuntoDeDados::Edicao) DataSource.Grava();
    if (DataSource.Estado() == TConjuntoDeDados::Insercao) DataSource.Cancela();
    GridDados->FechaEditorInterno();
    const bool temColuna = coluna >= 0 && coluna < GridDados->NumeroDeColunas();
    if (temColuna && coluna != GridDados->ColunaAtual()) {
        GridDados->Dados().DefineColunaAtual(coluna);
        GridDados->SincronizaCursor();
    }
    ActionListMainBDUpdate();
    const std::function<void(QMenu*)> prepara = [&](QMenu* m) {
        for (QAction* a : m->actions()) {
            if (a->menu()) prepara(a->menu());
            const QVariant comando = a->property("comando");
            if (!comando.isValid()) continue;
            const QAction* alvo = Acao(comando.value<tComandoKRQ>());
            a->setVisible(alvo->isVisible() && (temColuna || !a->property("daColuna").toBool()));
            a->setEnabled(alvo->isEnabled());
            a->setChecked(alvo->isChecked());
        }
    };
    prepara(PopGridPlanilha);
}

void TFormKRQ::PosicionaNoRegistro(const QString& campo, int numero) {
    if (!TabelaAberta()) return;
    registros_.VoltaAoRegistro(numero);
    const int k = GridDados->Dados().IndiceDoCampo(campo);
    if (k >= 0) GridDados->Dados().DefineColunaAtual(k);
    GridDados->SincronizaCursor();
    if (GridDados->currentIndex().isValid()) GridDados->scrollTo(GridDados->currentIndex());
}

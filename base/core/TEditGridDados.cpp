#include "base/core/TEditGridDados.h"

#include "base/core/TextoNumericoGrade.h"
#include "platform/processos/AreaDeTransferencia.h"
#include "platform/richtext/Rtf.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <algorithm>
#include <new>

TGridRect RetanguloGrade(int Esquerda, int Topo, int Direita, int Base) { return {Esquerda, Topo, Direita, Base}; }

// ---------------------------------------------------------------------------------------------------------------
tObjectUndo::tObjectUndo(const QString& Descricao_, int32_t Tipo_) : Descricao(Descricao_), Tipo(Tipo_) {}
tObjectUndo::~tObjectUndo() = default;
void tObjectUndo::GuardaEstado(TEditGridDados&) {}
void tObjectUndo::RestauraEstado(TEditGridDados&) {}
void tObjectUndo::LiberaEstado() {}

void tLiberaUndo::operator()(tObjectUndo* r) const {
    if (!r) return;
    r->LiberaEstado();
    delete r;
}

tEditorCelula::~tEditorCelula() = default;

TDataFormat::TDataFormat(const TFonte& fonte) : FonteTitulo(fonte), FonteDados(fonte) {}
TDataFormat::~TDataFormat() = default;

tVistaGrade::~tVistaGrade() = default;

std::unique_ptr<tEditorCelula> tVistaGrade::NovoEditor(tTipoEditor tipo, int) {
    return std::make_unique<tEditorCelula>(tipo);
}

QByteArray tVistaGrade::TextoDaAreaDeTransferencia() {
    QByteArray texto;
    LeDaAreaDeTransferencia(QStringLiteral("text/plain"), texto);
    return texto;
}

void tVistaGrade::ColocaNaAreaDeTransferencia(const QString& NomePrivado, const QByteArray& Privado,
                                              const QByteArray& Rtf, const QByteArray& Texto) {
    QList<tFormatoEDados> pares;
    if (!NomePrivado.isEmpty())
        pares << tFormatoEDados(QStringLiteral("application/x-qt-windows-mime;value=\"%1\"").arg(NomePrivado), Privado);
    pares << tFormatoEDados(QStringLiteral("text/rtf"), Rtf) << tFormatoEDados(QStringLiteral("text/plain"), Texto);
    ::ColocaNaAreaDeTransferencia(pares);
}

int tVistaGrade::LarguraLinha(const QFont& Fonte, const QString& Texto) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QFontMetrics(Fonte).horizontalAdvance(Texto);
    // Without a screen there is nothing to measure on: an average glyph width keeps the rules usable.
    const qreal pontos = Fonte.pointSizeF() > 0 ? Fonte.pointSizeF() : 8;
    return static_cast<int>(Texto.size() * pontos * 0.75);
}

// ---------------------------------------------------------------------------------------------------------------
TEditGridDados::TEditGridDados() {
    SetColCount(5);
    SetRowCount(5);
    DefineUltimaLinhaUsada(0);
    DefineUltimaColunaUsada(0);
}

TEditGridDados::~TEditGridDados() {
    desfazerSuspenso_ = 0;
    LiberaObjetosDesfazer(desfazer_);
    LiberaObjetosDesfazer(refazer_);
}

void TEditGridDados::DefineVista(tVistaGrade* vista, QObject* sender) {
    vista_ = vista ? vista : &vistaNula_;
    sender_ = sender;
}

// ---- string grid ----------------------------------------------------------------------------------------------
void TEditGridDados::SetRowCount(int n) {
    n = std::max(n, 1);
    if (n == RowCount()) return;
    celulas_.resize(n, std::vector<QString>(colCount_));
    alturas_.resize(n, defaultRowHeight_);
    objetosLinha_.resize(n, nullptr);
    AjustaCursor();
    vista_->GeometriaAlterada();
}

void TEditGridDados::SetColCount(int n) {
    n = std::max(n, 1);
    if (n == colCount_) return;
    if (n < colCount_) vista_->CancelaEdicao();
    colCount_ = n;
    for (auto& linha : celulas_) linha.resize(n);
    larguras_.resize(n, defaultColWidth_);
    formatos_.resize(n);
    AjustaCursor();
    vista_->GeometriaAlterada();
}

void TEditGridDados::SetFixedRows(int n) {
    fixedRows_ = std::clamp(n, 0, RowCount() - 1);
    AjustaCursor();
    vista_->GeometriaAlterada();
}

void TEditGridDados::SetFixedCols(int n) {
    fixedCols_ = std::clamp(n, 0, colCount_ - 1);
    AjustaCursor();
    vista_->GeometriaAlterada();
}

void TEditGridDados::SetDefaultColWidth(int w) {
    defaultColWidth_ = w;
    std::fill(larguras_.begin(), larguras_.end(), w);
    vista_->GeometriaAlterada();
}

void TEditGridDados::SetDefaultRowHeight(int h) {
    defaultRowHeight_ = h;
    std::fill(alturas_.begin(), alturas_.end(), h);
    vista_->GeometriaAlterada();
}

void TEditGridDados::SetColWidths(int c, int w) {
    if (c < 0 || c >= colCount_ || larguras_[c] == w) return;
    larguras_[c] = std::max(w, 0);
    vista_->GeometriaAlterada();
}

void TEditGridDados::SetRowHeights(int r, int h) {
    if (r < 0 || r >= RowCount() || alturas_[r] == h) return;
    alturas_[r] = std::max(h, 0);
    vista_->GeometriaAlterada();
}

void TEditGridDados::SetGridLineWidth(int w) {
    gridLineWidth_ = std::max(w, 0);
    vista_->Repinta();
}

void TEditGridDados::SetCells(int c, int r, const QString& texto) {
    if (!DentroDaGrade(c, r)) return;
    celulas_[r][c] = texto;
}

bool TEditGridDados::DentroDaGrade(int ACol, int ARow) const {
    return ACol >= 0 && ARow >= 0 && ACol < colCount_ && ARow < RowCount();
}

bool TEditGridDados::Selecionada(int ACol, int ARow) const {
    return ACol >= fixedCols_ && ARow >= fixedRows_ && ACol >= selecao_.Left && ACol <= selecao_.Right &&
           ARow >= selecao_.Top && ARow <= selecao_.Bottom;
}

void TEditGridDados::SetSelection(const TGridRect& s) {
    if (s.Left < 0 && s.Top < 0 && s.Right < 0 && s.Bottom < 0) {
        selecao_ = s;
        vista_->SelecaoAlterada(tOrigemDaSelecao::Bloco);
        return;
    }
    auto limita = [](int v, int lo, int hi) { return std::clamp(v, lo, std::max(lo, hi)); };
    TGridRect n{std::min(s.Left, s.Right), std::min(s.Top, s.Bottom), std::max(s.Left, s.Right),
                std::max(s.Top, s.Bottom)};
    n.Left = limita(n.Left, fixedCols_, colCount_ - 1);
    n.Right = limita(n.Right, fixedCols_, colCount_ - 1);
    n.Top = limita(n.Top, fixedRows_, RowCount() - 1);
    n.Bottom = limita(n.Bottom, fixedRows_, RowCount() - 1);
    selecao_ = n;
    ancoraCol_ = n.Left;
    ancoraRow_ = n.Top;
    col_ = n.Right;
    row_ = n.Bottom;
    vista_->SelecaoAlterada(tOrigemDaSelecao::Bloco);
}

bool TEditGridDados::SelectCell(int, int) { return !desfazerSuspenso_ && !operacaoLinha_; }

bool TEditGridDados::MoveCelula(int ACol, int ARow, bool Estende) {
    if (!DentroDaGrade(ACol, ARow) || ACol < fixedCols_ || ARow < fixedRows_) return false;
    if (!SelectCell(ACol, ARow)) return false;
    col_ = ACol;
    row_ = ARow;
    if (!Estende) {
        ancoraCol_ = ACol;
        ancoraRow_ = ARow;
    }
    selecao_ = {std::min(ancoraCol_, col_), std::min(ancoraRow_, row_), std::max(ancoraCol_, col_),
                std::max(ancoraRow_, row_)};
    vista_->SelecaoAlterada(tOrigemDaSelecao::Cursor);
    return true;
}

void TEditGridDados::AjustaCursor() {
    const int maxC = colCount_ - 1, maxR = RowCount() - 1;
    col_ = std::clamp(col_, std::min(fixedCols_, maxC), maxC);
    row_ = std::clamp(row_, std::min(fixedRows_, maxR), maxR);
    ancoraCol_ = std::clamp(ancoraCol_, std::min(fixedCols_, maxC), maxC);
    ancoraRow_ = std::clamp(ancoraRow_, std::min(fixedRows_, maxR), maxR);
    if (selecao_.Left >= 0 || selecao_.Top >= 0) {
        selecao_.Right = std::min(selecao_.Right, maxC);
        selecao_.Bottom = std::min(selecao_.Bottom, maxR);
        selecao_.Left = std::min(selecao_.Left, selecao_.Right);
        selecao_.Top = std::min(selecao_.Top, selecao_.Bottom);
    }
}

// ---- published ------------------------------------------------------------------------------------------------
void TEditGridDados::SetCorSombra(QColor c) {
    corSombra_ = c;
    vista_->Repinta();
}

void TEditGridDados::SetCorFundo(QColor c) {
    corFundo_ = c;
    vista_->Repinta();
}

void TEditGridDados::SetCorSelecao(QColor c) {
    corSelecao_ = c;
    vista_->Repinta();
}

void TEditGridDados::SetEditavel(bool v) {
    vista_->EncerraEdicao();
    editavel_ = v;
    Dispara(onChangeEditavel);
}

void TEditGridDados::SetContrasteZebrado(int32_t v) {
    if (v == contrasteZebrado_) return;
    contrasteZebrado_ = v;
    vista_->Repinta();
}

void TEditGridDados::MostraValoresNumericos(bool Valor) {
    if (Valor == valoresNumericos_) return;
    valoresNumericos_ = Valor;
    vista_->Repinta();
}

// ---- virtual operations ---------------------------------------------------------------------------------------
void TEditGridDados::LimpaSelecao() { SetSelection(RetanguloGrade(-1, -1, -1, -1)); }

void TEditGridDados::ApagaSelecao() {
    if (!editavel_) return;
    const TGridRect s = selecao_;
    if (s.Left < 0 || s.Top < 0) return;
    Registra([&] { RegistraUndoCelulas(s); });
    for (int r = s.Top; r <= s.Bottom && r < RowCount(); ++r)
        for (int c = s.Left; c <= s.Right && c < colCount_; ++c) celulas_[r][c].clear();
    vista_->RepintaArea(s);
    Dispara(OnChangePlanilha);
}

void TEditGridDados::ApagaTudo() {
    Registra([&] { RegistraUndoCelulas(RetanguloGrade(0, 0, colCount_ - 1, RowCount() - 1)); });
    for (auto& linha : celulas_)
        for (auto& celula : linha) celula.clear();
    vista_->Repinta();
    Dispara(OnChangePlanilha);
}

bool TEditGridDados::Reinicia() {
    Registra([&] { RegistraUndoPlanilha(); });
    vista_->CancelaEdicao();
    for (auto& f : formatos_) f.reset();
    for (int c = 1; c < colCount_; ++c) larguras_[c] = defaultColWidth_;
    for (auto& linha : celulas_)
        for (auto& celula : linha) celula.clear();
    vista_->GeometriaAlterada();
    vista_->Repinta();
    return true;
}

void TEditGridDados::GuardaConteudoCelula() {
    textoGuardado_ = TextoCelula(col_, row_).left(255);
    const TDataFormat* f = Formato(col_);
    tipoGuardado_ = f ? f->TipoDado : 0;
}

bool TEditGridDados::RestauraConteudoCelula() {
    if (textoGuardado_.isEmpty() || !DentroDaGrade(col_, row_)) return false;
    const TDataFormat* f = Formato(col_);
    const uint8_t atual = f ? f->TipoDado : 0;
    const uint8_t g = tipoGuardado_;
    bool compativel = false;
    switch (atual) {
    case 1: compativel = true; break;
    case 3:
    case 4:
    case 5: compativel = g == atual; break;
    case 6:
    case 7: compativel = g == 3 || g == 6 || g == 7; break;
    case 9:
    case 11: compativel = g == 9 || g == 11; break;
    default: break;
    }
    if (!compativel) return false;
    celulas_[row_][col_] = textoGuardado_;
    vista_->RepintaArea(RetanguloGrade(col_, row_, col_, row_));
    return true;
}

long double TEditGridDados::ValorCelula(int ACol, int ARow) {
    long double v = 0;
    return grade::LeNumero(TextoCelula(ACol, ARow), v) ? v : 0;
}

QString TEditGridDados::TextoCelula(int ACol, int ARow) {
    return DentroDaGrade(ACol, ARow) ? celulas_[ARow][ACol] : QString();
}

void TEditGridDados::AtribuiValorCelula(int ACol, int ARow, long double Valor) {
    AtribuiTextoCelula(ACol, ARow, grade::TextoGeral(Valor));
}

void TEditGridDados::AtribuiTextoCelula(int ACol, int ARow, const QString& Texto) {
    if (!DentroDaGrade(ACol, ARow)) return;
    Registra([&] { RegistraUndoCelula(ACol, ARow); });
    celulas_[ARow][ACol] = Texto;
    vista_->RepintaArea(RetanguloGrade(ACol, ARow, ACol, ARow));
}

int32_t TEditGridDados::UltimaLinhaUsada() { return ultimaLinha_; }
void TEditGridDados::DefineUltimaLinhaUsada(int32_t Linha) { ultimaLinha_ = Linha; }
uint16_t TEditGridDados::UltimaColunaUsada() { return static_cast<uint16_t>(ultimaColuna_); }
void TEditGridDados::DefineUltimaColunaUsada(int32_t Coluna) { ultimaColuna_ = static_cast<uint16_t>(Coluna); }

void TEditGridDados::LiberaObjetosDesfazer(tListaUndo& Lista) {
    for (auto& r : Lista) r.reset();
    Lista.clear();
}

tObjectUndo* TEditGridDados::RegistraUndoVariavel(int) { return nullptr; }
tObjectUndo* TEditGridDados::RegistraUndoAmostragem(int) { return nullptr; }
tObjectUndo* TEditGridDados::RegistraUndoAmostragens(int, int) { return nullptr; }
tObjectUndo* TEditGridDados::RegistraUndoCelula(int, int) { return nullptr; }
tObjectUndo* TEditGridDados::RegistraUndoCelulas(const TGridRect&) { return nullptr; }
tObjectUndo* TEditGridDados::RegistraUndoCelulasComCreate(const TGridRect&) { return nullptr; }
tObjectUndo* TEditGridDados::RegistraUndoColuna(int) { return nullptr; }
tObjectUndo* TEditGridDados::RegistraUndoLinha(int) { return nullptr; }
tObjectUndo* TEditGridDados::RegistraUndoUsoVariaveis(int, int) { return nullptr; }
tObjectUndo* TEditGridDados::RegistraUndoUsoAmostragens(int, int) { return nullptr; }
tObjectUndo* TEditGridDados::RegistraUndoColunas(const TGridRect&) { return nullptr; }
tObjectUndo* TEditGridDados::RegistraUndoLinhas(int, int) { return nullptr; }
tObjectUndo* TEditGridDados::RegistraUndoPlanilha() { return nullptr; }
tObjectUndo* TEditGridDados::RegistraUndoLarguraColuna(int) { return nullptr; }
tObjectUndo* TEditGridDados::RegistraUndoLarguraColunas(int, int) { return nullptr; }
tObjectUndo* TEditGridDados::RegistraUndoAlturaLinha(int) { return nullptr; }
tObjectUndo* TEditGridDados::RegistraUndoAlturaLinhas(int, int) { return nullptr; }
tObjectUndo* TEditGridDados::RegistraUndoDataFormat(int) { return nullptr; }
tObjectUndo* TEditGridDados::RegistraUndoDelColuna(int) { return nullptr; }
tObjectUndo* TEditGridDados::RegistraUndoInsColuna(int) { return nullptr; }
tObjectUndo* TEditGridDados::RegistraUndoDelLinha(int) { return nullptr; }
tObjectUndo* TEditGridDados::RegistraUndoInsLinha(int) { return nullptr; }
tObjectUndo* TEditGridDados::RegistraUndoDelColunas(int, int) { return nullptr; }
tObjectUndo* TEditGridDados::RegistraUndoInsColunas(int, int) { return nullptr; }
tObjectUndo* TEditGridDados::RegistraUndoDelLinhas(int, int) { return nullptr; }
tObjectUndo* TEditGridDados::RegistraUndoInsLinhas(int, int) { return nullptr; }
tObjectUndo* TEditGridDados::RegistraUndoMoveRow(int, int) { return nullptr; }
tObjectUndo* TEditGridDados::RegistraUndoMoveCol(int, int) { return nullptr; }

void TEditGridDados::Desfaz() {}
void TEditGridDados::Refaz() {}
bool TEditGridDados::PodeDesfazer() { return !desfazer_.empty() && !desfazerSuspenso_; }
bool TEditGridDados::PodeRefazer() { return !refazer_.empty() && !desfazerSuspenso_; }

bool TEditGridDados::EhUltimaLinha(int ARow) { return ARow == RowCount() - 1; }
bool TEditGridDados::EhUltimaColuna(int ACol) { return ACol == colCount_ - 1; }
QString TEditGridDados::TituloColuna(int ACol) { return TextoCelula(ACol, 0); }
QString TEditGridDados::TituloLinha(int ARow) { return TextoCelula(0, ARow); }
bool TEditGridDados::LinhaCopiavel(int) { return true; }
bool TEditGridDados::ColunaCopiavel(int) { return true; }

// ---- undo control ---------------------------------------------------------------------------------------------
void TEditGridDados::SuspendeDesfazer() {
    pilhaSuspensao_.push_back(desfazerSuspenso_);
    desfazerSuspenso_ = 1;
}

void TEditGridDados::RetomaDesfazer() {
    if (pilhaSuspensao_.empty()) return; // a resume without its suspend changes nothing
    desfazerSuspenso_ = pilhaSuspensao_.back();
    pilhaSuspensao_.pop_back();
}

void TEditGridDados::LimpaRefazer() {
    if (!desfazerSuspenso_) LiberaObjetosDesfazer(refazer_);
}

void TEditGridDados::LimpaDesfazerRefazer() {
    LiberaObjetosDesfazer(desfazer_);
    LiberaObjetosDesfazer(refazer_);
}

void TEditGridDados::SuspendePintura(bool Suspende) {
    if (Suspende == pinturaSuspensa_) return;
    pinturaSuspensa_ = Suspende;
    if (!Suspende) vista_->Repinta();
}

// ---- rows and columns -----------------------------------------------------------------------------------------
namespace {
// Clears an operation flag however the operation ends.
struct Sinalizador {
    uint8_t& flag;
    explicit Sinalizador(uint8_t& f) : flag(f) { flag = 1; }
    ~Sinalizador() { flag = 0; }
};

template <class V> void Move(V& v, int De, int Para) {
    if (De < Para)
        std::rotate(v.begin() + De, v.begin() + De + 1, v.begin() + Para + 1);
    else
        std::rotate(v.begin() + Para, v.begin() + De, v.begin() + De + 1);
}
} // namespace

void TEditGridDados::InsereLinha(int ARow) {
    Registra([&] { RegistraUndoInsLinha(ARow); });
    Sinalizador s(operacaoLinha_);
    SetRowCount(RowCount() + 1);
    MoveLinha(RowCount() - 1, ARow);
}

void TEditGridDados::ExcluiLinha(int ARow) {
    Registra([&] { RegistraUndoDelLinha(ARow); });
    Sinalizador s(operacaoLinha_);
    DeleteRow(ARow);
}

void TEditGridDados::DeleteRow(int ARow) {
    if (ARow < 0 || ARow >= RowCount() || RowCount() <= fixedRows_ + 1) return;
    vista_->CancelaEdicao();
    celulas_.erase(celulas_.begin() + ARow);
    alturas_.erase(alturas_.begin() + ARow);
    objetosLinha_.erase(objetosLinha_.begin() + ARow);
    AjustaCursor();
    vista_->GeometriaAlterada();
}

void TEditGridDados::InsereColuna(int ACol) {
    Registra([&] { RegistraUndoInsColuna(ACol); });
    Sinalizador s(operacaoColuna_);
    SetColCount(colCount_ + 1);
    MoveColuna(colCount_ - 1, ACol);
}

void TEditGridDados::ExcluiColuna(int ACol) {
    Registra([&] { RegistraUndoDelColuna(ACol); });
    if (ACol < 0 || ACol >= colCount_ || colCount_ <= fixedCols_ + 1) return;
    vista_->CancelaEdicao();
    formatos_[ACol].reset();
    Sinalizador s(operacaoColuna_);
    for (auto& linha : celulas_) linha.erase(linha.begin() + ACol);
    larguras_.erase(larguras_.begin() + ACol);
    formatos_.erase(formatos_.begin() + ACol);
    --colCount_;
    AjustaCursor();
    vista_->GeometriaAlterada();
}

void TEditGridDados::MoveLinha(int De, int Para) {
    if (De == Para || !DentroDaGrade(0, De) || !DentroDaGrade(0, Para)) return;
    Move(celulas_, De, Para);
    Move(alturas_, De, Para);
    Move(objetosLinha_, De, Para);
    vista_->GeometriaAlterada();
}

void TEditGridDados::MoveColuna(int De, int Para) {
    if (De == Para || !DentroDaGrade(De, 0) || !DentroDaGrade(Para, 0)) return;
    for (auto& linha : celulas_) Move(linha, De, Para);
    Move(larguras_, De, Para);
    Move(formatos_, De, Para);
    vista_->GeometriaAlterada();
}

void TEditGridDados::RowMoved(int De, int Para) {
    if (!editavel_) return;
    Registra([&] { RegistraUndoMoveRow(De, Para); });
    MoveLinha(De, Para);
}

void TEditGridDados::ColumnMoved(int De, int Para) {
    if (!editavel_) return;
    Registra([&] { RegistraUndoMoveCol(De, Para); });
    MoveColuna(De, Para);
}

void TEditGridDados::RedesenhaColuna(int ACol) { vista_->RepintaArea(RetanguloGrade(ACol, 0, ACol, RowCount() - 1)); }
void TEditGridDados::RedesenhaLinha(int ARow) { vista_->RepintaArea(RetanguloGrade(0, ARow, colCount_ - 1, ARow)); }

void TEditGridDados::AtualizaUltimaLinhaUsada() {
    const int32_t antes = ultimaLinha_;
    if (UltimaColunaUsada() == 0) {
        DefineUltimaLinhaUsada(0);
        RedesenhaColuna(0);
        return;
    }
    const int ultimaC = std::min<int>(UltimaColunaUsada(), colCount_ - 1);
    int32_t achada = 0;
    for (int r = RowCount() - 1; r >= 1 && achada == 0; --r)
        for (int c = 1; c <= ultimaC; ++c)
            if (!celulas_[r][c].isEmpty()) {
                achada = r;
                break;
            }
    DefineUltimaLinhaUsada(achada);
    if (achada != antes) RedesenhaColuna(0);
}

int TEditGridDados::LarguraTexto(const QFont& Fonte, const QString& Texto) {
    int maior = 0;
    for (const QString& linha : Texto.split(QLatin1Char('\r')))
        maior = std::max(maior, vista_->LarguraLinha(Fonte, QString(linha).remove(QLatin1Char('\n'))));
    return maior;
}

void TEditGridDados::AjustaLarguraColunas() {
    const int ultimaC = UltimaColunaUsada();
    Registra([&] { RegistraUndoLarguraColunas(1, ultimaC); });
    if (ultimaC == 0) return;
    const int ultimaR = std::min<int>(ultimaLinha_, RowCount() - 1);
    for (int c = 1; c <= ultimaC && c < colCount_; ++c) {
        int largura = defaultColWidth_;
        const TDataFormat* f = Formato(c);
        for (int r = 0; r <= ultimaR; ++r) {
            const TFonte& fonte = f ? (r < fixedRows_ ? f->FonteTitulo : f->FonteDados) : Font;
            largura = std::max(largura, LarguraTexto(fonte.ParaQFont(), celulas_[r][c].left(255)) + 10);
        }
        larguras_[c] = largura;
    }
    vista_->GeometriaAlterada();
}

// ---- column formats and row objects ---------------------------------------------------------------------------
TDataFormat* TEditGridDados::FormatoExistente(int ACol) const { return Formato(ACol); }

TDataFormat* TEditGridDados::FormatoColuna(int ACol) {
    if (ACol < 0 || ACol >= colCount_) return nullptr;
    if (!formatos_[ACol]) {
        formatos_[ACol] = std::make_unique<TDataFormat>(Font);
        if (celulas_[0][ACol].isEmpty()) celulas_[0][ACol] = QStringLiteral(" ");
    }
    return formatos_[ACol].get();
}

TFonte TEditGridDados::FonteTitulo(int ACol) {
    TDataFormat* f = FormatoColuna(ACol);
    return f ? f->FonteTitulo : Font;
}

TFonte TEditGridDados::FonteDados(int ACol) {
    const TDataFormat* f = Formato(ACol);
    return f ? f->FonteDados : Font;
}

void TEditGridDados::AtribuiFonteTitulo(int ACol, const TFonte& Fonte) {
    if (ACol < 0 || ACol >= colCount_) return;
    Registra([&] { RegistraUndoDataFormat(ACol); });
    FormatoColuna(ACol)->FonteTitulo = Fonte;
    RedesenhaColuna(ACol);
}

void TEditGridDados::AtribuiFonteDados(int ACol, const TFonte& Fonte) {
    if (ACol < 0 || ACol >= colCount_) return;
    Registra([&] { RegistraUndoDataFormat(ACol); });
    FormatoColuna(ACol)->FonteDados = Fonte;
    RedesenhaColuna(ACol);
}

uint8_t TEditGridDados::TipoColuna(int ACol) {
    TDataFormat* f = FormatoColuna(ACol);
    return f ? f->TipoDado : 0;
}

void TEditGridDados::AtribuiTipoColuna(int ACol, uint8_t Tipo) {
    if (ACol < 0 || ACol >= colCount_) return;
    Registra([&] { RegistraUndoDataFormat(ACol); });
    FormatoColuna(ACol)->TipoDado = Tipo;
    RedesenhaColuna(ACol);
}

uint8_t TEditGridDados::AlinhamentoColuna(int ACol) {
    TDataFormat* f = FormatoColuna(ACol);
    return f ? f->Alinhamento : 0;
}

void TEditGridDados::AtribuiAlinhamentoColuna(int ACol, uint8_t Alinhamento) {
    if (ACol < 0 || ACol >= colCount_) return;
    Registra([&] { RegistraUndoDataFormat(ACol); });
    FormatoColuna(ACol)->Alinhamento = Alinhamento;
    RedesenhaColuna(ACol);
}

void* TEditGridDados::ObjetoColuna(int ACol) {
    TDataFormat* f = FormatoColuna(ACol);
    return f ? f->Objeto : nullptr;
}

void TEditGridDados::AtribuiObjetoColuna(int ACol, void* Objeto) {
    TDataFormat* f = FormatoColuna(ACol);
    if (!f) return;
    f->Objeto = Objeto;
    if (!Objeto) f->TipoDado = 0;
    RedesenhaColuna(ACol);
}

void* TEditGridDados::ObjetoLinha(int ARow) const {
    return ARow >= 0 && ARow < RowCount() ? objetosLinha_[ARow] : nullptr;
}

void TEditGridDados::AtribuiObjetoLinha(int ARow, void* Objeto) {
    if (ARow < 0 || ARow >= RowCount()) return;
    Registra([&] { RegistraUndoAmostragem(ARow); });
    objetosLinha_[ARow] = Objeto;
    RedesenhaLinha(ARow);
}

void TEditGridDados::AtribuiFonte(const TFonte& Fonte) {
    Font = Fonte;
    for (auto& f : formatos_)
        if (f) {
            f->FonteTitulo = Fonte;
            f->FonteDados = Fonte;
        }
    vista_->Repinta();
}

void TEditGridDados::LiberaFormato(int ACol) {
    if (ACol < 0 || ACol >= colCount_ || !formatos_[ACol]) return;
    vista_->CancelaEdicao();
    formatos_[ACol].reset();
}

// ---- editors --------------------------------------------------------------------------------------------------
namespace {
tEditorCelula* Anexa(TDataFormat* f, std::unique_ptr<tEditorCelula> e) {
    f->Editor = std::move(e);
    return f->Editor.get();
}
} // namespace

tEditorCelula* TEditGridDados::CriaEditorTexto(int ACol) {
    if (ACol < 0 || ACol >= colCount_) return nullptr;
    LiberaEditor(ACol);
    if (celulas_[0][ACol].isEmpty()) celulas_[0][ACol] = QStringLiteral(" ");
    if (!formatos_[ACol]) {
        FormatoColuna(ACol);
        formatos_[ACol]->TipoDado = 1;
        formatos_[ACol]->Alinhamento = 0;
    }
    return Anexa(formatos_[ACol].get(), vista_->NovoEditor(tTipoEditor::Texto, ACol));
}

tEditorCelula* TEditGridDados::CriaEditorReal(int ACol) {
    if (ACol < 0 || ACol >= colCount_) return nullptr;
    LiberaEditor(ACol);
    if (celulas_[0][ACol].isEmpty()) celulas_[0][ACol] = QStringLiteral(" ");
    if (!formatos_[ACol]) {
        FormatoColuna(ACol);
        formatos_[ACol]->TipoDado = 1;
        formatos_[ACol]->Alinhamento = 0;
    }
    auto e = vista_->NovoEditor(tTipoEditor::Real, ACol);
    e->PontosDeMilhar = true;
    e->AplicaAoControle();
    return Anexa(formatos_[ACol].get(), std::move(e));
}

tEditorCelula* TEditGridDados::CriaEditorData(int ACol) {
    if (ACol < 0 || ACol >= colCount_) return nullptr;
    LiberaEditor(ACol);
    if (celulas_[0][ACol].isEmpty()) celulas_[0][ACol] = QStringLiteral(" ");
    if (!formatos_[ACol]) {
        FormatoColuna(ACol);
        formatos_[ACol]->TipoDado = 1;
        formatos_[ACol]->Alinhamento = 2;
    }
    return Anexa(formatos_[ACol].get(), vista_->NovoEditor(tTipoEditor::Data, ACol));
}

tEditorCelula* TEditGridDados::CriaEditorLista(int ACol, const QStringList& Itens, int N) {
    // The column's format is expected; one is made rather than failing on a column without it.
    TDataFormat* f = FormatoColuna(ACol);
    if (!f) return nullptr;
    LiberaEditor(ACol);
    auto e = vista_->NovoEditor(tTipoEditor::Lista, ACol);
    e->Itens = Itens.mid(0, std::max(N, 0));
    e->AplicaAoControle();
    return Anexa(f, std::move(e));
}

tEditorCelula* TEditGridDados::CriaEditorListaVazia(int ACol) { return CriaEditorLista(ACol, {}, 0); }

tEditorCelula* TEditGridDados::CriaEditorLogico(int ACol, const QString (&Textos)[2]) {
    TDataFormat* f = FormatoColuna(ACol);
    if (!f) return nullptr;
    LiberaEditor(ACol);
    auto e = vista_->NovoEditor(tTipoEditor::Logico, ACol);
    e->Legenda = Textos[0] + QLatin1Char('|') + Textos[1];
    e->AplicaAoControle();
    return Anexa(f, std::move(e));
}

void TEditGridDados::LiberaEditor(int ACol) {
    TDataFormat* f = Formato(ACol);
    if (!f || !f->Editor) return;
    vista_->CancelaEdicao();
    f->Editor.reset();
}

tEditorCelula* TEditGridDados::EditorColuna(int ACol) const {
    const TDataFormat* f = Formato(ACol);
    return f ? f->Editor.get() : nullptr;
}

void TEditGridDados::GravaCelulaEditada(int ACol, int ARow, const QString& Texto) {
    // The same text again is no change: nothing to undo.
    if (!DentroDaGrade(ACol, ARow) || celulas_[ARow][ACol] == Texto) return;
    Registra([&] { RegistraUndoCelula(ACol, ARow); });
    celulas_[ARow][ACol] = Texto;
    vista_->RepintaArea(RetanguloGrade(ACol, ARow, ACol, ARow));
}

void TEditGridDados::AlternaLogico(int ACol, int ARow) {
    if (!DentroDaGrade(ACol, ARow)) return;
    if (ARow <= ultimaLinha_)
        Registra([&] { RegistraUndoCelula(ACol, ARow); });
    else
        Registra([&] { RegistraUndoColuna(ACol); });
    QString& t = celulas_[ARow][ACol];
    const QString maiusculo = t.toUpper();
    t = maiusculo == QLatin1String("FALSE") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    if (ARow > ultimaLinha_) {
        DefineUltimaLinhaUsada(ARow);
        RedesenhaColuna(ACol);
        RedesenhaColuna(0);
    }
    vista_->RepintaArea(RetanguloGrade(ACol, ARow, ACol, ARow));
    Dispara(OnChangePlanilha);
}

QString TEditGridDados::TextoDoLogico(const QString& Legenda, const QString& Texto) {
    const QString t = Texto.toUpper();
    const int barra = Legenda.indexOf(QLatin1Char('|'));
    if (barra >= 0) {
        if (t == QLatin1String("TRUE")) return Legenda.left(barra);
        if (t == QLatin1String("FALSE")) return Legenda.mid(barra + 1);
        return QString();
    }
    if (Legenda.isEmpty()) {
        if (t == QLatin1String("TRUE")) return QStringLiteral("Positivo");
        if (t == QLatin1String("FALSE")) return QStringLiteral("Negativo");
    }
    return QString();
}

// ---- texts of the copy ----------------------------------------------------------------------------------------
namespace {
const QString kMarcador = QString(QChar(0xD7)) + QStringLiteral("10");

} // namespace

QString TEditGridDados::TextoParaCopia(const QString& Texto) {
    QString t = Texto;
    t.replace(kMarcador, QStringLiteral("E"), Qt::CaseInsensitive);
    t.remove(QLatin1Char('.'));
    return t;
}

QByteArray TEditGridDados::TextoRTF(const QString& Texto) { return EscapaTextoRtf(Texto); }

QByteArray TEditGridDados::ExpoenteRTF(const QString& Texto) {
    const int p = Texto.indexOf(kMarcador);
    if (p < 0) return TextoRTF(Texto);
    const int fim = p + kMarcador.size();
    return TextoRTF(Texto.left(fim)) + "\\super " + TextoRTF(Texto.mid(fim)) + "\\nosupersub ";
}

QString TEditGridDados::ConteudoParaCopia(int ACol, int ARow, bool rtf, QByteArray* rtfTexto) {
    QString t;
    if ((OpcoesCopia & 1) && OnGetConteudoStrCelulaToCopy) {
        t = OnGetConteudoStrCelulaToCopy(ACol, ARow);
        if (rtf) {
            *rtfTexto = ExpoenteRTF(t);
            return t;
        }
        return TextoParaCopia(t);
    }
    t = valoresNumericos_ ? grade::TextoGeral(ValorCelula(ACol, ARow)) : TextoCelula(ACol, ARow);
    if (rtf) *rtfTexto = TextoRTF(t);
    return t;
}

// ---- copy -----------------------------------------------------------------------------------------------------
QByteArray TEditGridDados::SelecaoComoTexto(QByteArray* Fluxo, QChar Separador, TGridRect Area) {
    if (Area.Right < Area.Left || Area.Right < 0) Area.Right = colCount_ - 1;
    if (Area.Left < 0) Area.Left = 0;
    if (Area.Bottom < Area.Top || Area.Bottom < 0) Area.Bottom = RowCount() - 1;
    if (Area.Top < 0) Area.Top = 0;
    Area.Right = std::min(Area.Right, colCount_ - 1);
    Area.Bottom = std::min(Area.Bottom, RowCount() - 1);
    const QString crlf = QStringLiteral("\r\n");
    QString texto;
    if (OpcoesCopia & 2) {
        if (OpcoesCopia & 4) texto += Separador;
        for (int c = Area.Left; c <= Area.Right; ++c) {
            if (!ColunaCopiavel(c)) continue;
            texto += TituloColuna(c);
            if (c != Area.Right) texto += Separador;
        }
        texto += crlf;
    }
    for (int r = Area.Top; r <= Area.Bottom; ++r) {
        if (!LinhaCopiavel(r)) continue;
        if (OpcoesCopia & 4) texto += TituloLinha(r) + Separador;
        for (int c = Area.Left; c <= Area.Right; ++c) {
            if (!ColunaCopiavel(c)) continue;
            texto += ConteudoParaCopia(c, r, false, nullptr);
            if (c != Area.Right) texto += Separador;
        }
        texto += crlf;
    }
    const QByteArray bytes = texto.toUtf8();
    if (Fluxo) {
        Fluxo->append(bytes);
        return *Fluxo;
    }
    return bytes;
}

QByteArray TEditGridDados::SelecaoComoRTF() {
    TGridRect s = selecao_;
    if (s.Right < s.Left || s.Right < 0) s.Right = colCount_ - 1;
    if (s.Left < 0) s.Left = 0;
    if (s.Bottom < s.Top || s.Bottom < 0) s.Bottom = RowCount() - 1;
    if (s.Top < 0) s.Top = 0;

    std::vector<QColor> cores;
    auto adiciona = [&](QColor c) {
        if (std::find(cores.begin(), cores.end(), c) == cores.end()) cores.push_back(c);
    };
    adiciona(QColor(0, 0, 0));
    adiciona(QColor(128, 128, 128));
    adiciona(Color);
    adiciona(FixedColor);
    auto numeroCor = [&](QColor c) {
        auto it = std::find(cores.begin(), cores.end(), c);
        return it == cores.end() ? 1 : static_cast<int>(it - cores.begin()) + 1;
    };
    const int fonte = 0;
    const QByteArray nf = "\\f" + QByteArray::number(fonte);
    const int dpi = std::max(1, vista_->PixelsPorPolegada());
    auto twips = [&](int px) { return QByteArray::number(px * 1440 / dpi); };

    QList<QByteArray> l;
    l << "{\\rtf1\\ansi\\deff0"
      << "{\\fonttbl";
    l << "{\\f0\\fnil \\fprq0 " + TextoRTF(Font.Nome) + ";}";
    l << "}"
      << "{\\colortbl;";
    for (const QColor& c : cores)
        l << "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue" +
                 QByteArray::number(c.blue()) + ";";
    l << "}"
      << "{\\info{\\author Orvan Vivo}}";

    const QByteArray w = twips(gridLineWidth_);
    const int preto = numeroCor(QColor(0, 0, 0));
    auto defCelula = [&](QColor fundo, int direita) {
        QByteArray d = "\\clvertalc";
        for (const char* borda : {"\\clbrdrt", "\\clbrdrl", "\\clbrdrb", "\\clbrdrr"})
            d += QByteArray(borda) + "\\brdrs\\brdrw" + w + "\\brdrcf" + QByteArray::number(preto);
        d += "\\clcbpat" + QByteArray::number(numeroCor(fundo)) + "\\cellx" + QByteArray::number(direita);
        return d;
    };
    auto atributos = [&](const TFonte& f, bool negrito) {
        QByteArray a = negrito || (f.Estilo & fsBold) ? "\\b" : "\\b0";
        a += f.Estilo & fsItalic ? "\\i" : "\\i0";
        a += f.Estilo & fsUnderline ? "\\ul" : "\\ul0";
        if (f.Estilo & fsStrikeOut) a += "\\strike";
        a += "\\fs" + QByteArray::number(2 * f.Tamanho);
        a += "\\cf" + QByteArray::number(numeroCor(CorParaQColor(f.Cor)));
        return a;
    };
    const bool titulosLinha = OpcoesCopia & 4;

    if (OpcoesCopia & 2) {
        l << "\\trowd \\trgaph60\\trqc";
        int x = 0;
        if (titulosLinha) {
            x += larguras_[0] * 1440 / dpi;
            l << defCelula(FixedColor, x);
        }
        for (int c = s.Left; c <= s.Right; ++c) {
            if (!ColunaCopiavel(c)) continue;
            x += larguras_[c] * 1440 / dpi;
            l << defCelula(FixedColor, x);
        }
        l << "\\intbl\\trrh" + twips(alturas_[0]);
        if (titulosLinha) l << nf + "  \\intbl\\cell";
        for (int c = s.Left; c <= s.Right; ++c) {
            if (!ColunaCopiavel(c)) continue;
            l << nf + "\\qc" + atributos(Font, true) + " " + TextoRTF(TituloColuna(c)) + "\\intbl\\cell";
        }
        l << "\\intbl\\row";
    }
    for (int r = s.Top; r <= s.Bottom && r < RowCount(); ++r) {
        if (!LinhaCopiavel(r)) continue;
        l << "\\trowd \\trgaph60\\trqc";
        int x = 0;
        if (titulosLinha) {
            x += larguras_[0] * 1440 / dpi;
            l << defCelula(FixedColor, x);
        }
        for (int c = s.Left; c <= s.Right && c < colCount_; ++c) {
            if (!ColunaCopiavel(c)) continue;
            x += larguras_[c] * 1440 / dpi;
            l << defCelula(Color, x);
        }
        l << "\\intbl\\trrh" + twips(alturas_[r]);
        if (titulosLinha) l << nf + "\\qc" + atributos(Font, false) + " " + TextoRTF(TituloLinha(r)) + "\\intbl\\cell";
        for (int c = s.Left; c <= s.Right && c < colCount_; ++c) {
            if (!ColunaCopiavel(c)) continue;
            const TDataFormat* f = Formato(c);
            const int al = f ? f->Alinhamento : 0;
            const char* q = al == 1 ? "\\qr" : al == 2 ? "\\qc" : "\\ql";
            QByteArray conteudo;
            ConteudoParaCopia(c, r, true, &conteudo);
            l << nf + q + atributos(Font, false) + " " + conteudo + "\\intbl\\cell";
        }
        l << "\\intbl\\row";
    }
    l << "}";
    QByteArray r;
    for (const QByteArray& linha : l) r += linha + "\r\n";
    return r;
}

void TEditGridDados::CopyToClipboard() {
    if (!OnBeforeCopy || OnBeforeCopy(sender_)) {
        const QByteArray texto = SelecaoComoTexto(nullptr, QLatin1Char('\t'), selecao_);
        const QByteArray rtf = SelecaoComoRTF();
        QByteArray privado;
        QString nome;
        if (OnGetUserContents2Clipboard) nome = OnGetUserContents2Clipboard(sender_, privado);
        vista_->ColocaNaAreaDeTransferencia(nome, privado, rtf, texto);
        Dispara(OnAfterCopy);
    }
    vista_->AtivaControle();
}

void TEditGridDados::CutToClipboard() {
    CopyToClipboard();
    ApagaSelecao();
    Dispara(OnChangePlanilha);
}

void TEditGridDados::CopyFromClipboard() {
    ColaDaAreaDeTransferencia(QLatin1Char('\t'), RetanguloGrade(-1, -1, -1, -1));
    Dispara(OnAfterCopy);
    Dispara(OnChangePlanilha);
}

void TEditGridDados::PasteFromClipboard() {
    // Painting comes back however the paste ends, and a failure is reported rather than lost.
    struct Retoma {
        TEditGridDados& g;
        ~Retoma() { g.SuspendePintura(false); }
    } retoma{*this};
    SuspendePintura(true);
    try {
        if (!(OnUserClipboard2Contents && OnUserClipboard2Contents(sender_)))
            ColaDaAreaDeTransferencia(QLatin1Char('\t'), selecao_);
        Dispara(OnAfterPaste);
        Dispara(OnChangePlanilha);
    } catch (const std::bad_alloc&) {
        ErroClipboard(1);
    }
}

void TEditGridDados::ColaDaAreaDeTransferencia(QChar Separador, const TGridRect& Area) {
    const QByteArray texto = vista_->TextoDaAreaDeTransferencia();
    ColaTexto(&texto, Separador, Area);
}

// ---- paste ----------------------------------------------------------------------------------------------------
void TEditGridDados::ColaTexto(const QByteArray* Fluxo, QChar Separador, TGridRect Area) {
    if (!Fluxo) return;
    if (Area.Top < 0) Area.Top = 0;
    if (Area.Left < 0) Area.Left = 0;
    if (Area.Bottom < Area.Top) Area.Bottom = INT_MAX;
    if (Area.Right < Area.Left) Area.Right = INT_MAX;
    // An open area has no size to tile: it is pasted as on its top-left cell.
    if (Area.Bottom == INT_MAX || Area.Right == INT_MAX) {
        Area.Right = Area.Left;
        Area.Bottom = Area.Top;
    }

    QString tudo = QString::fromUtf8(*Fluxo);
    tudo.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    tudo.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList linhas = tudo.split(QLatin1Char('\n'));
    if (!linhas.isEmpty() && linhas.back().isEmpty()) linhas.removeLast();

    auto termina = [&] {
        TGridRect s = Area;
        s.Right = std::min(s.Right, colCount_ - 1);
        s.Bottom = std::min(s.Bottom, RowCount() - 1);
        SetSelection(s);
        vista_->Repinta();
        Dispara(OnChangePlanilha);
    };
    if (linhas.isEmpty()) return termina();

    int campos = 0;
    for (const QString& linha : linhas) {
        QString t = linha + Separador;
        int n = 0;
        while (t.size() > 1) {
            t.remove(0, t.indexOf(Separador) + 1);
            ++n;
        }
        campos = std::max(campos, n);
    }
    const TGridRect bloco{Area.Left, Area.Top, Area.Left + std::max(campos, 1) - 1,
                          Area.Top + static_cast<int>(linhas.size()) - 1};
    const int g = bloco.Right - bloco.Left + 1, h = bloco.Bottom - bloco.Top + 1;
    const int m = Area.Right - Area.Left + 1, l = Area.Bottom - Area.Top + 1;

    const bool umaCelula = m == 1 && l == 1;
    TGridRect alvo = bloco;
    if (umaCelula) {
    } else if (l == 1 && m % g == 0) {
        alvo.Right = Area.Right;
    } else if (m == 1 && l % h == 0) {
        alvo.Bottom = Area.Bottom;
    } else if (l % h == 0 && m % g == 0) {
        alvo.Right = Area.Right;
        alvo.Bottom = Area.Bottom;
    } else {
        ErroClipboard(3);
        return termina();
    }
    if (OnBeforePaste) OnBeforePaste(sender_, alvo, bloco);
    if (alvo.Left == -1) return termina();

    Registra([&] { RegistraUndoCelulas(alvo); });
    bool ok = true;
    auto cola = [&](const TGridRect& a) {
        if (!ok) return;
        QStringList copia = linhas;
        ok = ColaLinhasDeTexto(a, copia, Separador);
    };
    if (umaCelula) {
        Area = bloco;
        cola(Area);
    } else if (Area == bloco) {
        cola(Area);
    } else if (m == 1 && l % h == 0) {
        for (int k = 0; k < l / h; ++k) cola({Area.Left, Area.Top + k * h, bloco.Right, Area.Top + k * h + h - 1});
        Area.Right = bloco.Right;
    } else if (l == 1 && m % g == 0) {
        for (int k = 0; k < m / g; ++k) cola({Area.Left + k * g, Area.Top, Area.Left + k * g + g - 1, bloco.Bottom});
        Area.Bottom = bloco.Bottom;
    } else {
        for (int i = 0; i < l / h; ++i)
            for (int j = 0; j < m / g; ++j)
                cola({Area.Left + j * g, Area.Top + i * h, Area.Left + j * g + g - 1, Area.Top + i * h + h - 1});
    }
    if (!ok) ErroClipboard(2);
    termina();
}

bool TEditGridDados::ColaLinhasDeTexto(const TGridRect& Area, QStringList& Linhas, QChar Separador) {
    int r = Area.Top;
    for (int i = 0; i < Linhas.size() && r <= Area.Bottom; ++i, ++r) {
        if (r >= RowCount()) SetRowCount(RowCount() + 1);
        QString linha = Linhas[i] + Separador;
        for (int c = Area.Left; c <= Area.Right && linha.size() > 1; ++c) {
            if (c >= colCount_) SetColCount(colCount_ + 1);
            const int p = linha.indexOf(Separador);
            const QString campo = linha.left(p);
            linha.remove(0, p + 1);
            if (!editavel_) continue;
            if (OnGetConteudoStrCelulaToPaste && (OpcoesCopia & 1)) {
                OnGetConteudoStrCelulaToPaste(c, r, campo);
                continue;
            }
            tEditorCelula* e = FormatoColuna(c)->Editor.get();
            if (e) e->LeDoControle();
            QString valor = campo;
            // An empty field empties a typed cell; a text that is not of the column's kind stops the paste.
            if (e && !campo.trimmed().isEmpty()) {
                if (e->Tipo == tTipoEditor::Inteiro) {
                    int64_t v = 0;
                    if (!grade::LeInteiroColado(campo, v)) return false;
                    valor = grade::TextoInteiro(v, e->PontosDeMilhar);
                } else if (e->Tipo == tTipoEditor::Real) {
                    long double v = 0;
                    if (!grade::LeRealColado(campo, v)) return false;
                    valor = grade::TextoReal(e->PontosDeMilhar, e->CasasDecimais, v);
                } else if (e->Tipo == tTipoEditor::Data) {
                    double d = 0;
                    if (!grade::LeData(campo, e->TipoData, d)) return false;
                    valor = grade::TextoData(e->TipoData, d);
                }
            } else if (e && (e->Tipo == tTipoEditor::Inteiro || e->Tipo == tTipoEditor::Real ||
                             e->Tipo == tTipoEditor::Data)) {
                valor.clear();
            }
            celulas_[r][c] = valor;
        }
    }
    return true;
}

void ExcluiLinhaGrade(TEditGridDados& Grade, int Linha) { Grade.DeleteRow(Linha); }
void RedesenhaLinhaGrade(TEditGridDados& Grade, int Linha) { Grade.RedesenhaLinha(Linha); }
void MoveLinhaGrade(TEditGridDados& Grade, int De, int Para) { Grade.MoveLinha(De, Para); }
void MoveColunaGrade(TEditGridDados& Grade, int De, int Para) { Grade.MoveColuna(De, Para); }

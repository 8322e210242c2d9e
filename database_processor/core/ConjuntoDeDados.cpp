/*
 * Keeps a cursor over a list of table positions and one record buffer that holds changes until
 * they are posted. Rows index posicoes_, whose entries index the table, so the two numberings must
 * not be mixed. An edit copies the record into the buffer, Grava writes it to the table and then
 * to the files, and Cancela drops it. A failed write is undone in memory and leaves the state as
 * it was, so the user can try again.
 */
#include "database_processor/core/ConjuntoDeDados.h"

// Pending changes are dropped here, not posted: a caller that wants them kept must call Grava
// first.
void TConjuntoDeDados::Associa(TTabelaParadox* tabela, std::vector<int> posicoes) {
    tabela_ = tabela;
    posicoes_ = tabela ? std::move(posicoes) : std::vector<int>{};
    buffer_.clear();
    atual_ = posicoes_.empty() ? -1 : 0;
    defineEstado(Navegacao);
    emit LinhasMudaram();
    emit RegistroMudou(atual_);
}

int TConjuntoDeDados::NumeroDeRegistros() const {
    // The record being inserted is the last row and has no entry in posicoes_ yet.
    return static_cast<int>(posicoes_.size()) + (estado_ == Insercao ? 1 : 0);
}

void TConjuntoDeDados::defineEstado(TEstado e) {
    if (e == estado_) return;
    estado_ = e;
    emit EstadoMudou(e);
}

bool TConjuntoDeDados::Vai(int linha, QString* erro) {
    if (!Aberto() || linha < 0 || linha >= NumeroDeRegistros()) return false;
    if (linha == atual_) return true;
    if (Alterando() && !Grava(erro)) return false;
    atual_ = std::min(linha, NumeroDeRegistros() - 1);
    emit RegistroMudou(atual_);
    return true;
}

void TConjuntoDeDados::Edita() {
    if (!Aberto() || Alterando() || atual_ < 0) return;
    buffer_ = tabela_->Registro(posicoes_[static_cast<size_t>(atual_)]);
    defineEstado(Edicao);
}

bool TConjuntoDeDados::Insere(QString* erro) {
    if (!Aberto()) return false;
    if (Alterando() && !Grava(erro)) return false;
    // One null value per field, so that field indexes are valid in the buffer.
    buffer_.assign(tabela_->Campos().size(), QVariant());
    // The state changes before the count is read: with 3 records the count becomes 4 and the new
    // row is 3.
    defineEstado(Insercao);
    emit LinhasMudaram();
    atual_ = NumeroDeRegistros() - 1;
    emit RegistroMudou(atual_);
    return true;
}

bool TConjuntoDeDados::Grava(QString* erro) {
    if (!Aberto() || !Alterando()) return true;
    if (estado_ == Edicao) {
        const int pos = posicoes_[static_cast<size_t>(atual_)];
        const TRegistroParadox antes = tabela_->Registro(pos);
        if (!tabela_->Altera(pos, buffer_, erro)) return false;
        if (!tabela_->Grava(erro)) {
            // The files keep the old record: so does the memory, and the change stays pending.
            QString ignorado;
            tabela_->Altera(pos, antes, &ignorado);
            return false;
        }
    } else {
        if (!tabela_->Insere(buffer_, erro)) return false;
        // The table appends, so the new record is the last one; the same position takes it out
        // again if the files refuse it.
        const int pos = tabela_->NumeroDeRegistros() - 1;
        if (!tabela_->Grava(erro)) {
            tabela_->Apaga(pos);
            return false;
        }
        // Added before the state leaves Insercao, the position takes over the inserted row: 3 + 1
        // rows become 4 + 0 and the cursor stays valid.
        posicoes_.push_back(pos);
    }
    buffer_.clear();
    defineEstado(Navegacao);
    emit ValorMudou(atual_);
    emit Gravado(atual_);
    return true;
}

void TConjuntoDeDados::Cancela() {
    if (!Alterando()) return;
    const bool inserindo = estado_ == Insercao;
    buffer_.clear();
    defineEstado(Navegacao);
    if (inserindo) {
        emit LinhasMudaram();
        // The dropped row was the last: with 3 records the cursor goes from 3 to 2, and in an
        // empty view from 0 to -1.
        atual_ = std::min(atual_, NumeroDeRegistros() - 1);
        emit RegistroMudou(atual_);
    } else {
        emit ValorMudou(atual_);
    }
}

void TConjuntoDeDados::TiraDaVisao(int linha, int posicaoApagada) {
    if (linha < 0 || linha >= int(posicoes_.size())) return;
    // Only a browsed record leaves: the changes of another one are the caller's to post or drop first.
    if (Alterando()) Cancela();
    posicoes_.erase(posicoes_.begin() + linha);
    // Example: positions {4, 1, 3} with row 1 deleted from the table (position 1) become {3, 2}.
    if (posicaoApagada >= 0)
        for (int& p : posicoes_)
            if (p > posicaoApagada) --p;
    if (linha < atual_) --atual_;
    emit LinhasMudaram();
    atual_ = posicoes_.empty() ? -1 : std::min(atual_, int(posicoes_.size()) - 1);
    emit RegistroMudou(atual_);
}

int TConjuntoDeDados::IndiceDoCampo(const QString& campo) const { return tabela_ ? tabela_->IndiceDoCampo(campo) : -1; }

const TCampoParadox* TConjuntoDeDados::Campo(const QString& campo) const {
    const int i = IndiceDoCampo(campo);
    return i < 0 ? nullptr : &tabela_->Campos()[static_cast<size_t>(i)];
}

QVariant TConjuntoDeDados::Valor(int linha, const QString& campo) const {
    const int i = IndiceDoCampo(campo);
    if (i < 0 || linha < 0 || linha >= NumeroDeRegistros()) return {};
    if (linha == atual_ && Alterando()) return buffer_[static_cast<size_t>(i)];
    return tabela_->Registro(posicoes_[static_cast<size_t>(linha)])[static_cast<size_t>(i)];
}

bool TConjuntoDeDados::DefineValor(const QString& campo, const QVariant& valor) {
    const int i = IndiceDoCampo(campo);
    if (i < 0 || atual_ < 0) return false;
    // Fills the buffer from the record on the first change; during an edit or insertion it does
    // nothing, so earlier changes survive.
    Edita();
    buffer_[static_cast<size_t>(i)] = valor;
    emit ValorMudou(atual_);
    return true;
}

bool TConjuntoDeDados::DefineTexto(const QString& campo, const QString& texto) {
    const TCampoParadox* c = Campo(campo);
    QVariant v;
    // The text is converted before the edit starts, so a refused one leaves the state untouched.
    if (!c || !ValorDeTexto(*c, texto, v)) return false;
    return DefineValor(campo, v);
}

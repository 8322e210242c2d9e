#include "statistics_app/core/GradeSistemaDaPlanilha.h"

#include "regression/core/QVSistema.h"
#include "report_items/core/EstadoDoOrvan.h"
#include "report_items/core/Qv_ItensLaudo.h"
#include "spreadsheet/core/TGridOrvanDados.h"

int TGradeSistemaDaPlanilha::UltimaLinhaUsada() const { return grade_.UltimaLinhaUsada(); }
int TGradeSistemaDaPlanilha::UltimaColunaUsada() const { return grade_.UltimaColunaUsada(); }

QString TGradeSistemaDaPlanilha::TextoDaCelula(int coluna, int linha) const {
    if (coluna < 0 || linha < 0 || coluna >= grade_.ColCount() || linha >= grade_.RowCount()) return {};
    return grade_.Cells(coluna, linha);
}

long double TGradeSistemaDaPlanilha::ValorDaCelula(int coluna, int linha) const {
    return grade_.ValorDaCelula(coluna, linha);
}

long double TGradeSistemaDaPlanilha::ValorDoTexto(const QString& texto, int coluna) const {
    return grade_.ValorDoTexto(texto, coluna);
}

bool TGradeSistemaDaPlanilha::TemVariavel(int coluna) const { return grade_.ColunaTemVariavel(coluna); }
QString TGradeSistemaDaPlanilha::NomeDaVariavel(int coluna) const { return TextoDaCelula(coluna, 0); }

bool TGradeSistemaDaPlanilha::VariavelUsada(int coluna) const {
    const TVariavel* v = grade_.ObjetoColuna(coluna);
    return v && v->Usada;
}

bool TGradeSistemaDaPlanilha::VariavelDependente(int coluna) const {
    const TVariavel* v = grade_.ObjetoColuna(coluna);
    return v && v->Dependente;
}

bool TGradeSistemaDaPlanilha::FatorDeHomogeneizacao(int coluna) const {
    const TVariavel* v = grade_.ObjetoColuna(coluna);
    return v && v->FatorDeHomogeneizacao;
}

int TGradeSistemaDaPlanilha::TipoDaVariavel(int coluna) const {
    const TVariavel* v = grade_.ObjetoColuna(coluna);
    return v ? v->Tipo : 0;
}

QString TGradeSistemaDaPlanilha::EquacaoDaVariavel(int coluna) const {
    const TVariavel* v = grade_.ObjetoColuna(coluna);
    return v ? v->Equacao : QString();
}

int TGradeSistemaDaPlanilha::CasasDecimaisDaVariavel(int coluna) const {
    const TVariavel* v = grade_.ObjetoColuna(coluna);
    return v ? v->CasasDecimais : 0;
}

void TGradeSistemaDaPlanilha::MarcaVariavelNaoUsada(int coluna) {
    if (TVariavel* v = grade_.ObjetoColuna(coluna)) v->Usada = 0;
}

int TGradeSistemaDaPlanilha::CelulasVazias(int coluna) const {
    const TVariavel* v = grade_.ObjetoColuna(coluna);
    return v ? v->CelulasVazias : 0;
}

void TGradeSistemaDaPlanilha::DefineCelulasVazias(int coluna, int valor) {
    if (TVariavel* v = grade_.ObjetoColuna(coluna)) v->CelulasVazias = valor;
}

int TGradeSistemaDaPlanilha::CelulasInvalidas(int coluna) const {
    const TVariavel* v = grade_.ObjetoColuna(coluna);
    return v ? v->CelulasInvalidas : 0;
}

void TGradeSistemaDaPlanilha::DefineCelulasInvalidas(int coluna, int valor) {
    if (TVariavel* v = grade_.ObjetoColuna(coluna)) v->CelulasInvalidas = valor;
}

int TGradeSistemaDaPlanilha::ColunaDaVariavelDependente() const { return grade_.ColunaDaVariavelDependente(); }

bool TGradeSistemaDaPlanilha::TemEstadoDaLinha(int linha) const { return grade_.ObjetoLinha(linha) != nullptr; }

bool TGradeSistemaDaPlanilha::LinhaNaoUsada(int linha) const {
    const TAmostragem* a = grade_.ObjetoLinha(linha);
    return a && a->NaoUsada;
}

bool TGradeSistemaDaPlanilha::LinhaSaneada(int linha) const {
    const TAmostragem* a = grade_.ObjetoLinha(linha);
    return a && a->Saneada;
}

void TGradeSistemaDaPlanilha::DesativaAmostragem(int linha) {
    if (TAmostragem* a = grade_.ObjetoLinha(linha)) {
        a->NaoUsada = 1;
        return;
    }
    auto a = std::make_unique<TAmostragem>();
    a->NaoUsada = 1;
    grade_.AtribuiObjetoLinha(linha, std::move(a));
}

namespace {

// The sanitation's marks are the chosen model's state, written again by every search and model choice, and no change
// of the user's: recorded, they would sit above the user's last change, and the next Ctrl+Z would take one back
// unseen (dropping the search) instead of what the user did.
void atribuiEstadoDoModelo(TGridOrvanDados& Grade, int Linha, std::unique_ptr<TAmostragem> Estado) {
    Grade.SuspendeDesfazer();
    struct tRetoma {
        TGridOrvanDados& g;
        ~tRetoma() { g.RetomaDesfazer(); }
    } retoma{Grade};
    Grade.AtribuiObjetoLinha(Linha, std::move(Estado));
}

} // namespace

void TGradeSistemaDaPlanilha::MarcaAmostragemSaneada(int linha) {
    if (TAmostragem* a = grade_.ObjetoLinha(linha)) {
        a->Saneada = 1;
        return;
    }
    auto a = std::make_unique<TAmostragem>();
    a->Saneada = 1;
    atribuiEstadoDoModelo(grade_, linha, std::move(a));
}

void TGradeSistemaDaPlanilha::LimpaSaneamentoDaLinha(int linha) {
    TAmostragem* a = grade_.ObjetoLinha(linha);
    if (!a) return;
    a->Saneada = 0;
    // A state left without marks is the same as none: the row goes back to having no state object.
    if (!a->NaoUsada) atribuiEstadoDoModelo(grade_, linha, nullptr);
}

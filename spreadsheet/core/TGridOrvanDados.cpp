#include "spreadsheet/core/TGridOrvanDados.h"

#include "base/core/Conversoes.h"
#include "base/core/Servicos.h"
#include "spreadsheet/core/ConversoesPlanilha.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Upper case of the letters a to z only, as the option look-ups compare.
QString maiusculasAZ(const QString& t) {
    QString r = t;
    for (QChar& c : r)
        if (c.unicode() >= u'a' && c.unicode() <= u'z') c = QChar(c.unicode() - 32);
    return r;
}

long double arredonda(long double v) { return std::nearbyint(v); }

} // namespace

int IndiceDaVariavelPeloNome(const TGridOrvanDados& grid, const QString& nome) {
    for (int c = 0; c < grid.ColCount(); ++c)
        if (grid.Celula(c, 0).compare(nome, Qt::CaseInsensitive) == 0) return c;
    return -1;
}

QString NormalizaTextoDeOpcao(const QString& texto) {
    QString r = texto.trimmed().toUpper();
    for (QChar& c : r) {
        const char16_t u = c.unicode();
        if (u >= 192 && u <= 196)
            c = QLatin1Char('A');
        else if (u == 199)
            c = QLatin1Char('C');
        else if (u >= 200 && u <= 203)
            c = QLatin1Char('E');
        else if (u >= 204 && u <= 207)
            c = QLatin1Char('I');
        else if (u == 209)
            c = QLatin1Char('N');
        else if (u >= 210 && u <= 214)
            c = QLatin1Char('O');
        else if (u >= 217 && u <= 220)
            c = QLatin1Char('U');
    }
    return r;
}

// ---------------------------------------------------------------------------------------------------------
// Cells and objects

TGridOrvanDados::TGridOrvanDados() {
    DefineDesfazerSuspenso(true);
    Equacoes.AoObterValor = [this](const QString& nome, double& valor) {
        return ObtemValorDaVariavelDaEquacao(nome, valor);
    };
    Equacoes.AoOcorrerErro = [this](quint8 codigo) { RegistraErroDaEquacao(codigo); };
    SetDefaultRowHeight(AlturaPadraoDasLinhas);
    SetColCount(ColunasIniciais);
    SetRowCount(LinhasIniciais);
    SetFixedCols(1);
    SetFixedRows(1);
    SetRowHeights(0, AlturaDaLinhaDeTitulos);
    SetDefaultColWidth(LarguraPadraoDasColunas);
    SetColWidths(0, LarguraDaColunaZero);
    for (int c = 1; c < ColunasIniciais; ++c) SetCells(c, 0, NovoNomeDeVariavel());
    for (int r = 1; r < LinhasIniciais; ++r) SetCells(0, r, QString::number(r));
    Modificada = 0;
}

TGridOrvanDados::~TGridOrvanDados() = default;

TVariavel* TGridOrvanDados::VariavelDaColuna(int col) const {
    const TDataFormat* f = FormatoExistente(col);
    return f ? static_cast<TVariavel*>(f->Objeto) : nullptr;
}

void TGridOrvanDados::liberaVariavel(TVariavel* v) {
    if (v) variaveis_.erase(v);
}

void TGridOrvanDados::liberaAmostragem(TAmostragem* a) {
    if (a) amostragens_.erase(a);
}

void TGridOrvanDados::AtribuiObjetoColuna(int col, std::unique_ptr<TVariavel> variavel) {
    if (col < 0 || col >= ColCount()) return;
    TVariavel* antiga = VariavelDaColuna(col);
    TVariavel* nova = variavel.get();
    if (nova == antiga) return;
    if (nova) variaveis_.emplace(nova, std::move(variavel));
    TEditGridDados::AtribuiObjetoColuna(col, nova);
    liberaVariavel(antiga);
}

void TGridOrvanDados::AtribuiObjetoLinha(int row, std::unique_ptr<TAmostragem> objeto) {
    if (row < 0 || row >= RowCount()) return;
    TAmostragem* antigo = ObjetoLinha(row);
    TAmostragem* novo = objeto.get();
    if (novo == antigo) return;
    if (novo) amostragens_.emplace(novo, std::move(objeto));
    TEditGridDados::AtribuiObjetoLinha(row, novo);
    liberaAmostragem(antigo);
}

void TGridOrvanDados::retiraObjetoLinha(int row) {
    if (!ObjetoLinha(row)) return;
    SuspendeDesfazer();
    AtribuiObjetoLinha(row, nullptr);
    RetomaDesfazer();
}

// ---------------------------------------------------------------------------------------------------------
// State of the sheet

void TGridOrvanDados::DefineDestacarVariaveisNaoUsadas(bool valor) {
    if (valor == destacarVariaveis_) return;
    destacarVariaveis_ = valor;
    Vista().Repinta();
}

void TGridOrvanDados::DefineDestacarAmostragensNaoUsadas(bool valor) {
    if (valor == destacarAmostragens_) return;
    destacarAmostragens_ = valor;
    Vista().Repinta();
}

void TGridOrvanDados::SinalizaModificacao(quint8 flag) {
    Modificada = flag;
    if (flag == 1 && OnGridModificado) OnGridModificado();
}

bool TGridOrvanDados::Reinicia() {
    bool pode = true;
    if (AoLimparGrid) AoLimparGrid(pode);
    if (!pode) return false;
    for (int c = 1; c < ColCount(); ++c)
        if (ColunaTemVariavel(c)) TEditGridDados::AtribuiObjetoColuna(c, nullptr);
    SuspendeDesfazer();
    for (int r = 1; r < RowCount(); ++r)
        if (ObjetoLinha(r)) TEditGridDados::AtribuiObjetoLinha(r, nullptr);
    RetomaDesfazer();
    variaveis_.clear();
    amostragens_.clear();
    // The title row's font is the program's look of the sheet, kept in column 0's format, as the grid keeps its own
    // font: a new or opened sheet shows its titles as the user set them, not in the data font.
    const TFonte titulos = FonteTitulo(0);
    TEditGridDados::Reinicia();
    SuspendeDesfazer();
    AtribuiFonteTitulo(0, titulos);
    RetomaDesfazer();
    SetCells(0, 0, QString());
    SetColCount(ColunasIniciais);
    SetRowCount(LinhasIniciais);
    SetRowHeights(0, AlturaDaLinhaDeTitulos);
    AjustaAlturaPadraoDasLinhas();
    SetDefaultColWidth(LarguraPadraoDasColunas);
    SetRowHeights(0, AlturaDaLinhaDeTitulos);
    SetColWidths(0, LarguraDaColunaZero);
    for (int c = 1; c < ColunasIniciais; ++c) SetCells(c, 0, NovoNomeDeVariavel());
    for (int r = 1; r < LinhasIniciais; ++r) SetCells(0, r, QString::number(r));
    DefineUltimaLinhaUsada(0);
    DefineUltimaColunaUsada(0);
    if (AoReiniciar) AoReiniciar();
    SinalizaModificacao(0);
    Protegido = false;
    SetEditavel(true);
    MoveCelula(1, 1);
    SenhaDeLeitura.clear();
    SenhaDeAlteracao.clear();
    NomeDoArquivo.clear();
    Vista().Repinta();
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Rows

TAmostragem* TGridOrvanDados::garanteObjetoLinha(int row) {
    if (!ObjetoLinha(row)) AtribuiObjetoLinha(row, std::make_unique<TAmostragem>());
    return ObjetoLinha(row);
}

void TGridOrvanDados::DesativaAmostragem(int row) {
    TAmostragem* a = garanteObjetoLinha(row);
    if (!a || a->NaoUsada) return;
    a->NaoUsada = 1;
    SinalizaModificacao(1);
}

void TGridOrvanDados::AtivaAmostragem(int row) {
    TAmostragem* a = ObjetoLinha(row);
    if (a && a->NaoUsada) {
        a->NaoUsada = 0;
        SinalizaModificacao(1);
    }
}

void TGridOrvanDados::MarcaAmostragemSaneada(int row) {
    if (TAmostragem* a = garanteObjetoLinha(row)) {
        a->NaoUsada = 0;
        a->Saneada = 1;
    }
}

int TGridOrvanDados::StatusDaAmostragem(int row) const {
    if (const TAmostragem* a = ObjetoLinha(row)) {
        if (a->NaoUsada) return 1;
        if (a->Saneada) return 2;
    }
    for (int c = 1; c <= ultimaColuna(); ++c)
        if (!Celula(c, row).isEmpty()) return 0;
    return 1;
}

bool TGridOrvanDados::AmostragemTemDados(int row) const {
    for (int c = 1; c < ColCount(); ++c)
        if (!Celula(c, row).isEmpty()) return true;
    return false;
}

bool TGridOrvanDados::AmostragemUsada(int row) const {
    const TAmostragem* a = ObjetoLinha(row);
    return !a || !a->NaoUsada;
}

QString TGridOrvanDados::NovoNumeroDeAmostragem() const {
    int maior = 0;
    for (int r = 1; r < RowCount(); ++r) maior = std::max(maior, planilha::TextoParaInteiro(Celula(0, r)));
    return QString::number(maior + 1);
}

void TGridOrvanDados::InsereAmostragem(int row) {
    if (!Editavel()) return;
    const QString titulo = NovoNumeroDeAmostragem();
    SetRowCount(RowCount() + 1);
    DefineCelula(0, RowCount() - 1, titulo);
    if (row < RowCount()) MoveLinha(RowCount() - 1, row);
    if (ultimaLinha() >= row) DefineUltimaLinhaUsada(ultimaLinha() + 1);
    SinalizaModificacao(1);
}

void TGridOrvanDados::InsereAmostragens(int row, int n) {
    if (!Editavel() || n <= 0) return;
    const int primeiraNova = RowCount();
    SetRowCount(RowCount() + n);
    for (int i = 0; i < n; ++i) {
        MoveLinha(primeiraNova + i, row + i);
        DefineCelula(0, row + i, NovoNumeroDeAmostragem());
    }
    if (ultimaLinha() >= row) DefineUltimaLinhaUsada(ultimaLinha() + n);
    SinalizaModificacao(1);
}

void TGridOrvanDados::ExcluiAmostragem(int row) {
    if (!Editavel() || row < 1 || row > ultimaLinha() || row >= RowCount()) return;
    retiraObjetoLinha(row);
    for (int c = 0; c < ColCount(); ++c) SetCells(c, row, QString());
    MoveLinha(row, RowCount() - 1);
    DefineUltimaLinhaUsada(ultimaLinha() - 1);
    if (Celula(0, row).trimmed().isEmpty()) DefineCelula(0, row, NovoNumeroDeAmostragem());
    if (Celula(0, RowCount() - 1).trimmed().isEmpty()) DefineCelula(0, RowCount() - 1, NovoNumeroDeAmostragem());
    SinalizaModificacao(1);
}

void TGridOrvanDados::ExcluiAmostragens(int row, int n) {
    if (!Editavel() || row < 1 || row >= RowCount() || n <= 0) return;
    for (int i = 0; i < n; ++i) {
        retiraObjetoLinha(row);
        for (int c = 0; c < ColCount(); ++c) SetCells(c, row, QString());
        DefineCelula(0, row, NovoNumeroDeAmostragem());
        MoveLinha(row, RowCount() - 1);
        if (ultimaLinha() >= row) DefineUltimaLinhaUsada(ultimaLinha() - 1);
    }
    if (Celula(0, RowCount() - 1).trimmed().isEmpty()) DefineCelula(0, RowCount() - 1, NovoNumeroDeAmostragem());
    if (RowCount() > LinhasIniciais - 1) {
        if (ultimaLinha() > n + LinhasIniciais)
            SetRowCount(std::max(LinhasIniciais - 1, ultimaLinha() + 1));
        else
            SetRowCount(RowCount() - n + 1);
    }
    MoveCelula(1, row);
    SinalizaModificacao(1);
}

void TGridOrvanDados::RenumeraAmostragens() {
    for (int r = 1; r < RowCount(); ++r) DefineCelula(0, r, QString::number(r));
    if (RowCount() > ultimaLinha() + 2) SetRowCount(ultimaLinha() < 40 ? LinhasIniciais - 1 : ultimaLinha() + 2);
    SinalizaModificacao(1);
}

void TGridOrvanDados::AjustaAlturaPadraoDasLinhas() {
    int ultimaDiferente = 0;
    for (int r = 1; r < RowCount(); ++r)
        if (RowHeights(r) != DefaultRowHeight()) ultimaDiferente = r;
    if (ultimaDiferente == 0) return;
    SetRowHeights(ultimaDiferente, DefaultRowHeight());
    SetRowHeights(0, AlturaDaLinhaDeTitulos);
}

// ---------------------------------------------------------------------------------------------------------
// Variables

bool TGridOrvanDados::VariavelUsada(int col) const {
    const TVariavel* v = VariavelDaColuna(col);
    return v && v->Usada;
}

void TGridOrvanDados::UsaVariavel(int col) {
    TVariavel* v = VariavelDaColuna(col);
    if (v && !v->Usada && v->Tipo != tvTexto) {
        v->Usada = 1;
        SinalizaModificacao(1);
    }
}

void TGridOrvanDados::DesusaVariavel(int col) {
    TVariavel* v = VariavelDaColuna(col);
    if (v && v->Usada) {
        v->Usada = 0;
        v->Dependente = 0;
        SinalizaModificacao(1);
    }
}

void TGridOrvanDados::AlternaVariavelDependente(int col) {
    TVariavel* v = VariavelDaColuna(col);
    if (v && v->Tipo != tvTexto) {
        v->Dependente = v->Dependente ? 0 : 1;
        if (v->Dependente)
            for (int c = 1; c < ColCount(); ++c)
                if (c != col)
                    if (TVariavel* o = VariavelDaColuna(c)) {
                        o->Dependente = 0;
                        RedesenhaColuna(c);
                    }
        RedesenhaColuna(col);
    }
    SinalizaModificacao(1);
}

int TGridOrvanDados::ColunaDaVariavelDependente() const {
    int dependente = 0;
    for (int c = 1; c <= ultimaColuna(); ++c)
        if (const TVariavel* v = VariavelDaColuna(c); v && v->Dependente) dependente = c;
    if (dependente) return dependente;
    for (int c = 1; c <= ultimaColuna(); ++c)
        if (const TVariavel* v = VariavelDaColuna(c); v && v->Usada && (v->Tipo == tvNumerica || v->Tipo == tvEquacao))
            return c;
    return 0;
}

void TGridOrvanDados::DesativaVariaveisDataTexto() {
    for (int c = 1; c < ColCount(); ++c)
        if (TVariavel* v = VariavelDaColuna(c); v && (v->Tipo == tvData || v->Tipo == tvTexto)) v->Usada = 0;
}

void TGridOrvanDados::AjustaUltimaColunaComVariavel() {
    int ultima = 1;
    for (int c = 1; c < ColCount(); ++c)
        if (ColunaTemVariavel(c)) ultima = c;
    DefineUltimaColunaUsada(ultima);
}

void TGridOrvanDados::ListaTextosDaColuna(int col, QStringList& lista) const {
    lista.clear();
    for (int r = 1; r < RowCount(); ++r) {
        const QString t = Celula(col, r);
        if (!lista.contains(t, Qt::CaseInsensitive)) lista.append(t);
    }
}

TGridRect TGridOrvanDados::LimitaAreaDeDados(const TGridRect& area) const {
    TGridRect r = area;
    r.Left = std::max(r.Left, 1);
    r.Top = std::max(r.Top, 1);
    r.Right = std::min(r.Right, ColCount() - 1);
    r.Bottom = std::min(r.Bottom, RowCount() - 1);
    return r;
}

QString TGridOrvanDados::NovoNomeDeVariavel() const {
    for (int i = 0;; ++i) {
        QString nome;
        for (int n = i + 1; n > 0; n = (n - 1) / 26) nome.prepend(QChar(u'A' + (n - 1) % 26));
        if (IndiceDaVariavelPeloNome(*this, nome) < 0) return nome;
    }
}

void TGridOrvanDados::InsereVariavel(int col) {
    if (!Editavel()) return;
    InsereColuna(col);
    DefineCelula(col, 0, NovoNomeDeVariavel());
    if (ultimaColuna() >= col) DefineUltimaColunaUsada(ultimaColuna() + 1);
    SinalizaModificacao(1);
}

void TGridOrvanDados::InsereVariaveis(int col, int n) {
    if (!Editavel()) return;
    for (int i = 0; i < n; ++i) {
        InsereColuna(col);
        DefineCelula(col, 0, NovoNomeDeVariavel());
    }
    if (ultimaColuna() >= col) DefineUltimaColunaUsada(ultimaColuna() + n);
    SinalizaModificacao(1);
}

void TGridOrvanDados::ExcluiVariavel(int col) {
    if (!Editavel()) return;
    TVariavel* v = VariavelDaColuna(col);
    const int antes = ColCount();
    ExcluiColuna(col);
    if (ColCount() < antes) liberaVariavel(v); // it left the sheet with its column
    if (ultimaColuna() != 0 && ultimaColuna() >= col) DefineUltimaColunaUsada(ultimaColuna() - 1);
    RecalculaEquacoes();
    SinalizaModificacao(1);
}

void TGridOrvanDados::ExcluiVariaveis(int primeira, int ultima) {
    if (!Editavel()) return;
    for (int i = primeira; i <= ultima; ++i) {
        AtribuiObjetoColuna(primeira, nullptr);
        ExcluiColuna(primeira);
        if (ultimaColuna() != 0 && ultimaColuna() >= primeira) DefineUltimaColunaUsada(ultimaColuna() - 1);
    }
    RecalculaEquacoes();
    SinalizaModificacao(1);
}

namespace {

// The in-cell editor that fits the variable's kind; equations are computed, so they have none.
void criaEditor(TEditGridDados& g, int col, const TVariavel& v) {
    switch (v.Tipo) {
    case tvNumerica:
        if (tEditorCelula* e = g.CriaEditorReal(col)) {
            e->PontosDeMilhar = v.PontosDeMilhar;
            e->CasasDecimais = v.CasasDecimais;
            // The cell shows its number as the control is set, not as these fields say.
            e->AplicaAoControle();
        }
        break;
    case tvQualitativa:
        if (tEditorCelula* e = g.CriaEditorListaVazia(col))
            for (const auto& op : v.Opcoes) e->Itens << op.Texto;
        break;
    case tvDicotomica: {
        const QString textos[2] = {v.Opcoes.size() > 0 ? v.Opcoes[0].Texto : QString(),
                                   v.Opcoes.size() > 1 ? v.Opcoes[1].Texto : QString()};
        g.CriaEditorLogico(col, textos);
        break;
    }
    case tvData:
        if (tEditorCelula* e = g.CriaEditorData(col)) {
            e->TipoData = v.FormatoDaData;
            e->AplicaAoControle();
        }
        break;
    case tvTexto: g.CriaEditorTexto(col); break;
    default: g.LiberaEditor(col); break;
    }
}

quint8 tipoDeColuna(const TVariavel& v, bool numericaSemCasasEh3) {
    switch (v.Tipo) {
    case tvNumerica: return numericaSemCasasEh3 && v.CasasDecimais == 0 ? 3 : 6;
    case tvQualitativa: return 4;
    case tvDicotomica: return 5;
    case tvData: return 9;
    default: return 1;
    }
}

} // namespace

void TGridOrvanDados::ConfiguraColuna(const TVariavel& variavel, int col) {
    AtribuiAlinhamentoColuna(col, variavel.Alinhamento);
    criaEditor(*this, col, variavel);
    AtribuiTipoColuna(col, tipoDeColuna(variavel, true));
}

void TGridOrvanDados::ConfiguraEditorDaColuna(int col, const TVariavel& variavel) {
    criaEditor(*this, col, variavel);
    AtribuiTipoColuna(col, tipoDeColuna(variavel, false));
}

void TGridOrvanDados::CriaVariavelNumerica(int col) {
    if (!ColunaTemVariavel(col)) {
        auto v = std::make_unique<TVariavel>();
        v->Nome = Celula(col, 0);
        v->Usada = 1;
        v->Alinhamento = 1;
        v->Tipo = tvNumerica;
        v->CasasDecimais = 2;
        v->PontosDeMilhar = 1;
        AtribuiObjetoColuna(col, std::move(v));
    }
    const TVariavel* v = VariavelDaColuna(col);
    if (!v) return;
    AtribuiAlinhamentoColuna(col, 1);
    criaEditor(*this, col, *v);
    AtribuiTipoColuna(col, 6);
    RedesenhaColuna(col);
}

void TGridOrvanDados::CriaVariavelTexto(int col) {
    if (!ColunaTemVariavel(col)) {
        auto v = std::make_unique<TVariavel>();
        v->Nome = Celula(col, 0);
        v->Alinhamento = 0;
        v->Tipo = tvTexto;
        AtribuiObjetoColuna(col, std::move(v));
    }
    const TVariavel* v = VariavelDaColuna(col);
    if (!v) return;
    AtribuiAlinhamentoColuna(col, 0);
    criaEditor(*this, col, *v);
    AtribuiTipoColuna(col, 1);
    RedesenhaColuna(col);
}

// ---------------------------------------------------------------------------------------------------------
// Values

namespace {

long double valorQualitativo(const TVariavel& v, const QString& texto) {
    for (const auto& item : v.Opcoes)
        if (item.Texto.compare(texto, Qt::CaseInsensitive) == 0) return item.Valor;
    return ValorInvalido;
}

long double valorDeData(const TVariavel& v, const QString& texto) {
    switch (v.FormatoDaData) {
    case 0: return (long double)v.DataDeReferencia - planilha::TextoParaData(texto, 0);
    case 2: {
        int d, m, a, dt, mt, at;
        planilha::DecodificaData(v.DataDeReferencia, d, m, a);
        planilha::DecodificaData(planilha::TextoParaData(texto, 2), dt, mt, at);
        return (long double)(a * 12 + m) - (at * 12 + mt);
    }
    default: {
        int d, m, a;
        planilha::DecodificaData(v.DataDeReferencia, d, m, a);
        const QString completo = texto + QLatin1Char('/') + QString::number(a);
        return (long double)v.DataDeReferencia - planilha::TextoParaData(completo, 0);
    }
    }
}

} // namespace

long double TGridOrvanDados::ValorDoTexto(const QString& texto, int col) const {
    const TVariavel* v = VariavelDaColuna(col);
    if (texto.isEmpty() || !v) return 0;
    switch (v->Tipo) {
    case tvTexto: return 0;
    case tvQualitativa: return valorQualitativo(*v, texto);
    case tvDicotomica: return texto == QLatin1String("TRUE") ? 1.0L : 0.0L;
    case tvData: return valorDeData(*v, texto);
    default: {
        return NumeroComMilhar(texto, ValorInvalido);
    }
    }
}

long double TGridOrvanDados::ValorDaCelula(int col, int row) const { return ValorDoTexto(Celula(col, row), col); }

long double TGridOrvanDados::ValorCelula(int col, int row) {
    if (col == 0) return planilha::TextoParaInteiro(Celula(0, row));
    const TVariavel* v = VariavelDaColuna(col);
    return v ? ValorCelulaSob(*v, Celula(col, row)) : 0;
}

long double TGridOrvanDados::ValorCelulaSob(const TVariavel& v, const QString& texto) {
    switch (v.Tipo) {
    case tvTexto: return 0;
    case tvQualitativa: return valorQualitativo(v, texto);
    case tvDicotomica: return texto == QLatin1String("TRUE") ? 1.0L : 0.0L;
    case tvData: return valorDeData(v, texto);
    default: {
        return NumeroComMilhar(texto, 0);
    }
    }
}

std::vector<std::pair<int, int>> TGridOrvanDados::CelulasSemOpcao() const {
    std::vector<std::pair<int, int>> r;
    for (int c = 1; c < ColCount(); ++c) {
        const TVariavel* v = VariavelDaColuna(c);
        if (!v || v->Tipo != tvQualitativa) continue;
        for (int row = 1; row <= ultimaLinha() && row < RowCount(); ++row) {
            const QString t = Celula(c, row);
            if (!t.trimmed().isEmpty() && valorQualitativo(*v, t) == ValorInvalido) r.emplace_back(c, row);
        }
    }
    return r;
}

QString TGridOrvanDados::TextoDoValor(int col, long double valor) const {
    const TVariavel* v = VariavelDaColuna(col);
    if (!v) return QString();
    switch (v->Tipo) {
    case tvTexto: return QString();
    case tvQualitativa: {
        long double menor = 1e38L;
        QString texto;
        for (const auto& item : v->Opcoes) {
            const long double d = std::fabs(item.Valor - valor);
            if (d < menor) {
                menor = d;
                texto = item.Texto;
            }
        }
        return texto;
    }
    case tvDicotomica: {
        const int i = valor <= 1e-4L ? 1 : 0;
        return int(v->Opcoes.size()) > i ? v->Opcoes[size_t(i)].Texto : QString();
    }
    case tvData: {
        double data = 0;
        if (v->FormatoDaData == 2) {
            int d, m, a;
            planilha::DecodificaData(v->DataDeReferencia, d, m, a);
            const long double t = (long double)(a * 12 + m) - valor;
            const long double q = t / 12;
            int ano = int(std::trunc(q));
            int mes = int(arredonda((q - std::trunc(q)) * 12));
            if (mes == 0) {
                mes = 12;
                --ano;
            }
            data = planilha::CodificaData(1, mes, ano);
        } else {
            data = double((long double)v->DataDeReferencia - valor);
        }
        return planilha::DataParaTexto(v->FormatoDaData, data);
    }
    default: return planilha::RealParaTexto(v->PontosDeMilhar, v->CasasDecimais, valor);
    }
}

QString TGridOrvanDados::FormataTextoDaCelula(int col, const QString& texto) const {
    const TVariavel* v = VariavelDaColuna(col);
    if (v && v->Tipo == tvTexto) return texto;
    return TextoDoValor(col, ValorDoTexto(texto, col)).left(255);
}

QString TGridOrvanDados::TextoCelula(int col, int row) {
    const TVariavel* v = VariavelDaColuna(col);
    if (v && v->Tipo == tvDicotomica) {
        const int i = Celula(col, row) == QLatin1String("TRUE") ? 0 : 1;
        return int(v->Opcoes.size()) > i ? v->Opcoes[size_t(i)].Texto : QString();
    }
    return Celula(col, row);
}

void TGridOrvanDados::AtribuiValorCelula(int col, int row, long double valor) {
    const TVariavel* v = VariavelDaColuna(col);
    if (!v) {
        DefineCelula(col, row, QString());
        return;
    }
    switch (v->Tipo) {
    case tvQualitativa:
        DefineCelula(col, row, QString());
        for (const auto& item : v->Opcoes)
            if (std::fabs(item.Valor - valor) < 0.001L) DefineCelula(col, row, item.Texto);
        break;
    case tvDicotomica:
        DefineCelula(col, row, valor == 1 ? QStringLiteral("TRUE") : valor == 0 ? QStringLiteral("FALSE") : QString());
        break;
    case tvData: {
        const long double n = arredonda(valor);
        const double data = n >= 32874 ? double(n) : double(v->DataDeReferencia + n);
        DefineCelula(col, row, planilha::DataParaTexto(v->FormatoDaData, data));
        break;
    }
    case tvTexto: DefineCelula(col, row, planilha::TextoGeralDoReal(valor)); break;
    default: DefineCelula(col, row, planilha::RealParaTexto(v->PontosDeMilhar, v->CasasDecimais, valor)); break;
    }
}

void TGridOrvanDados::AtribuiTextoCelula(int col, int row, const QString& texto) {
    const TVariavel* v = VariavelDaColuna(col);
    if (!v) {
        DefineCelula(col, row, QString());
        return;
    }
    switch (v->Tipo) {
    case tvQualitativa: {
        DefineCelula(col, row, QString());
        // Letter case aside, accented letters included, as the sheet reads a cell's option: "MÉDIO" pasted is the
        // option "Médio", where it was left empty.
        const QString procurado = texto.trimmed();
        for (const auto& item : v->Opcoes)
            if (item.Texto.trimmed().compare(procurado, Qt::CaseInsensitive) == 0) {
                DefineCelula(col, row, item.Texto);
                return;
            }
        // An option is also named by its value, but only by a number: a blank or a word would read as 0 and take
        // an option worth 0.
        if (procurado.isEmpty()) break;
        long double valor = 0;
        if (LeNumeroDigitado(procurado, valor))
            for (const auto& item : v->Opcoes)
                if (std::fabs(item.Valor - valor) < 0.001L) {
                    DefineCelula(col, row, item.Texto);
                    return;
                }
        ContaTextoSemOpcao();
        break;
    }
    case tvDicotomica: {
        const QString t = texto.trimmed();
        QString r;
        if (v->Opcoes.size() > 0 && t == v->Opcoes[0].Texto)
            r = QStringLiteral("TRUE");
        else if (v->Opcoes.size() > 1 && t == v->Opcoes[1].Texto)
            r = QStringLiteral("FALSE");
        else {
            const QString m = maiusculasAZ(t);
            if (m == QLatin1String("VERDADEIRO") || m == QLatin1String("TRUE") || m == QLatin1String("1"))
                r = QStringLiteral("TRUE");
            else if (m == QLatin1String("FALSO") || m == QLatin1String("FALSE") || m == QLatin1String("0"))
                r = QStringLiteral("FALSE");
        }
        if (r.isEmpty() && !t.isEmpty()) ContaTextoSemOpcao();
        DefineCelula(col, row, r);
        break;
    }
    case tvData: {
        const qsizetype barras = texto.count(QLatin1Char('/'));
        double data = 0;
        if (barras == 2)
            data = planilha::TextoParaData(texto, 0);
        else if (barras == 1)
            data = planilha::TextoParaData(texto, v->FormatoDaData);
        if (data != 0) {
            DefineCelula(col, row, planilha::DataParaTexto(v->FormatoDaData, data));
            break;
        }
        const int n = planilha::TextoParaInteiro(texto);
        if (n == 0 && texto.trimmed() != QLatin1String("0")) {
            DefineCelula(col, row, QString());
            break;
        }
        DefineCelula(col, row, planilha::DataParaTexto(v->FormatoDaData, v->DataDeReferencia + n));
        break;
    }
    case tvTexto: DefineCelula(col, row, texto); break;
    default: {
        // A blank (an empty cell of a pasted block) is no value: it never becomes a zero, nor does a word.
        long double valor = 0;
        if (texto.trimmed().isEmpty()) {
            DefineCelula(col, row, QString());
        } else if (!LeNumeroDigitado(texto, valor)) {
            DefineCelula(col, row, QString());
            ContaTextoNaoNumerico();
        } else {
            DefineCelula(col, row, planilha::RealParaTexto(v->PontosDeMilhar, v->CasasDecimais, valor));
        }
        break;
    }
    }
}

QString TGridOrvanDados::TituloColuna(int col) {
    if (const TVariavel* v = VariavelDaColuna(col)) return v->Nome;
    return Celula(col, 0);
}

QString TGridOrvanDados::TituloLinha(int row) { return Celula(0, row); }

bool TGridOrvanDados::LinhaCopiavel(int row) {
    const TAmostragem* a = ObjetoLinha(row);
    return !(a && a->NaoUsada && (OpcoesCopia & 8));
}

bool TGridOrvanDados::ColunaCopiavel(int col) {
    const TVariavel* v = VariavelDaColuna(col);
    return !(v && !v->Usada && (OpcoesCopia & 16));
}

// ---------------------------------------------------------------------------------------------------------
// Equation columns

QString TGridOrvanDados::FormulaValorHomogeneizado() { return QStringLiteral("[Valor Homogeneizado]"); }

QString TGridOrvanDados::CodificaReferencias(const QString& formula) const {
    QString resultado = formula;
    qsizetype i = 0;
    while (i < formula.size()) {
        const qsizetype abre = formula.indexOf(QLatin1Char('['), i);
        if (abre < 0) break;
        const qsizetype fecha = formula.indexOf(QLatin1Char(']'), abre + 1);
        if (fecha < 0) break;
        const QString entre = formula.mid(abre, fecha - abre + 1);
        const int n = IndiceDaVariavelPeloNome(*this, entre.mid(1, entre.size() - 2));
        if (n >= 1) {
            const qsizetype p = resultado.indexOf(entre);
            if (p >= 0)
                resultado.replace(p, entre.size(),
                                  QLatin1Char('[') + QChar(12) + QString::number(n) + QLatin1Char(']'));
        }
        i = fecha + 1;
    }
    return resultado;
}

QString TGridOrvanDados::DecodificaReferencias(const QString& texto) const {
    QString r = texto;
    qsizetype i = 0;
    while ((i = r.indexOf(QStringLiteral("[\f"), i)) >= 0) {
        const qsizetype fecha = r.indexOf(QLatin1Char(']'), i + 2);
        if (fecha < 0) {
            r[i + 1] = QLatin1Char('?');
            i += 2;
            continue;
        }
        bool ok = false;
        const QString numero = r.mid(i + 2, fecha - i - 2);
        const int n = numero.toInt(&ok);
        const TVariavel* v = ok && !numero.isEmpty() && numero[0].isDigit() && n >= 1 ? VariavelDaColuna(n) : nullptr;
        if (!v) {
            i = fecha + 1;
            continue;
        }
        const QString nome = QLatin1Char('[') + v->Nome + QLatin1Char(']');
        r.replace(i, fecha - i + 1, nome);
        i += nome.size();
    }
    return r;
}

bool TGridOrvanDados::ObtemValorDaVariavelDaEquacao(const QString& nome, double& valor) {
    if (nome.compare(FormulaValorHomogeneizado(), Qt::CaseInsensitive) == 0) {
        long double produto = 1.0L;
        for (int c = 1; c <= ultimaColuna(); ++c) {
            if (c == colunaEmCalculo_ || !VariavelUsada(c)) continue;
            const long double v = ValorDaCelula(c, linhaEmCalculo_);
            // A cell that does not convert has no value: the product would be meaningless.
            if (v == ValorInvalido) return false;
            produto *= v;
        }
        valor = double(produto);
        return true;
    }
    // Only a coded reference to an existing column counts: "[", form feed, digits, "]".
    if (nome.size() < 4 || nome[0] != QLatin1Char('[') || nome[1] != QChar(12) || !nome.endsWith(QLatin1Char(']')))
        return false;
    const QString numero = nome.mid(2, nome.size() - 3);
    for (QChar c : numero)
        if (c.unicode() < u'0' || c.unicode() > u'9') return false;
    bool ok = false;
    const int col = numero.toInt(&ok);
    if (!ok || col < 1 || col >= ColCount()) return false;
    if (VerificandoEquacao) {
        valor = 1.0;
        return true;
    }
    if (Celula(col, linhaEmCalculo_).isEmpty()) return false;
    const long double v = ValorDaCelula(col, linhaEmCalculo_);
    if (v == ValorInvalido) return false;
    valor = double(v);
    return true;
}

void TGridOrvanDados::RegistraErroDaEquacao(quint8 codigo) { ErroDaEquacao = codigo & 127; }

void TGridOrvanDados::preparaEquacao(int col, const TVariavel& v) {
    colunaEmCalculo_ = col;
    temUltimoResultado_ = false;
    Equacoes.Expressao = v.Equacao == FormulaValorHomogeneizado() ? v.Equacao : CodificaReferencias(v.Equacao);
}

bool TGridOrvanDados::EhValorHomogeneizado(const TVariavel& v) {
    return v.Tipo == tvEquacao && v.Equacao == FormulaValorHomogeneizado();
}

bool TGridOrvanDados::LinhaComDados(int row) const {
    for (int c = 1; c < ColCount(); ++c) {
        if (Celula(c, row).isEmpty()) continue;
        const TVariavel* v = VariavelDaColuna(c);
        if (!v || v->Tipo != tvEquacao) return true;
    }
    return false;
}

std::vector<char> TGridOrvanDados::linhasComDados() const {
    std::vector<char> r(size_t(std::max(ultimaLinha(), 0)) + 1, 0);
    for (int row = 1; row <= ultimaLinha(); ++row) r[size_t(row)] = LinhaComDados(row) ? 1 : 0;
    return r;
}

void TGridOrvanDados::calculaEquacaoNaLinha(int col, const TVariavel& v, int row) {
    linhaEmCalculo_ = row;
    ErroDaEquacao = 0;
    const double resultado = Equacoes.Calcula();
    if (ErroDaEquacao != 0) {
        DefineCelula(col, row, QStringLiteral("???"));
        return;
    }
    // the same bits give the same text (-0 and 0 compare equal but need not print alike)
    if (!temUltimoResultado_ || std::memcmp(&resultado, &ultimoResultado_, sizeof resultado) != 0) {
        ultimoTextoDoResultado_ = planilha::RealParaTexto(v.PontosDeMilhar, v.CasasDecimais, resultado);
        ultimoResultado_ = resultado;
        temUltimoResultado_ = true;
    }
    DefineCelula(col, row, ultimoTextoDoResultado_);
}

void TGridOrvanDados::calculaColunaDaEquacao(int col, const TVariavel& v, const std::vector<char>& ComDados) {
    // A refused equation is not calculated: its cells stay as they are (blank after a read) and the reader says
    // why. Thousands of rows of the same error would only cost the time and memory the bound saves.
    if (TCalcEquacao::AninhamentoExcessivo(v.Equacao)) return;
    preparaEquacao(col, v);
    // A row with no value of its own is no sample element: a result (or "???") written there would make it one.
    int calculadas = 0;
    for (int r = 1; r <= ultimaLinha(); ++r) {
        if (!ComDados[size_t(r)]) {
            DefineCelula(col, r, QString());
            continue;
        }
        calculaEquacaoNaLinha(col, v, r);
        // An equation that reads no cell gives every row the first row's result (or error): a column of
        // thousands of rows is then computed once.
        if (++calculadas == 1 && Equacoes.ResultadoConstante()) {
            const QString texto = Celula(col, r);
            for (int outra = r + 1; outra <= ultimaLinha(); ++outra)
                DefineCelula(col, outra, ComDados[size_t(outra)] ? texto : QString());
            break;
        }
    }
}

bool TGridOrvanDados::equacaoLeColuna(const TVariavel& v, int col) const {
    if (EhValorHomogeneizado(v)) return VariavelUsada(col);
    return CodificaReferencias(v.Equacao).contains(QStringLiteral("[\f") + QString::number(col) + QLatin1Char(']'));
}

std::vector<int> TGridOrvanDados::ordemDasEquacoes() const {
    // Equation columns left to right, so that one reads the results of those to its left; the homogenised value,
    // the product of every column in use (equation columns among them), after all of them wherever it stands; then
    // again the equations that read it, which had read its value of before.
    std::vector<int> ordem, homogeneizados;
    for (int c = 1; c <= ultimaColuna(); ++c) {
        const TVariavel* v = VariavelDaColuna(c);
        if (!v || v->Tipo != tvEquacao) continue;
        (EhValorHomogeneizado(*v) ? homogeneizados : ordem).push_back(c);
    }
    if (homogeneizados.empty()) return ordem;
    const std::vector<int> antes = ordem;
    ordem.insert(ordem.end(), homogeneizados.begin(), homogeneizados.end());
    for (int c : antes)
        for (int h : homogeneizados)
            if (equacaoLeColuna(*VariavelDaColuna(c), h)) {
                ordem.push_back(c);
                break;
            }
    return ordem;
}

void TGridOrvanDados::RecalculaEquacoes() {
    const std::vector<char> comDados = linhasComDados();
    for (int c : ordemDasEquacoes()) calculaColunaDaEquacao(c, *VariavelDaColuna(c), comDados);
}

void TGridOrvanDados::RecalculaEquacoesDoArquivo() {
    RecalculaEquacoes();
    int primeira = 0;
    for (int c = 1; c <= ultimaColuna() && primeira == 0; ++c) {
        const TVariavel* v = VariavelDaColuna(c);
        if (!v || v->Tipo != tvEquacao || EhValorHomogeneizado(*v)) continue;
        const QString codificada = CodificaReferencias(v->Equacao);
        qsizetype i = 0;
        while ((i = codificada.indexOf(QStringLiteral("[\f"), i)) >= 0) {
            const qsizetype fecha = codificada.indexOf(QLatin1Char(']'), i + 2);
            if (fecha < 0) break;
            bool ok = false;
            const int ref = codificada.mid(i + 2, fecha - i - 2).toInt(&ok);
            const TVariavel* r = ok && ref >= c ? VariavelDaColuna(ref) : nullptr;
            if (r && r->Tipo == tvEquacao && !EhValorHomogeneizado(*r)) {
                primeira = c;
                break;
            }
            i = fecha + 1;
        }
    }
    if (primeira == 0) return;
    // A chain of equations read right to left takes a second pass from its first link; the homogenised value
    // follows them again.
    const std::vector<char> comDados = linhasComDados();
    for (int c : ordemDasEquacoes())
        if (c >= primeira || EhValorHomogeneizado(*VariavelDaColuna(c)))
            calculaColunaDaEquacao(c, *VariavelDaColuna(c), comDados);
}

void TGridOrvanDados::RecalculaEquacoesDaLinha(int row) {
    if (row < 1 || row >= RowCount()) return;
    const bool comDados = LinhaComDados(row);
    for (int c : ordemDasEquacoes()) {
        const TVariavel* v = VariavelDaColuna(c);
        if (TCalcEquacao::AninhamentoExcessivo(v->Equacao)) continue;
        if (!comDados) {
            DefineCelula(c, row, QString());
            continue;
        }
        preparaEquacao(c, *v);
        calculaEquacaoNaLinha(c, *v, row);
    }
}

bool TGridOrvanDados::ExisteColunaValorHomogeneizado() const {
    for (int c = 1; c <= ultimaColuna(); ++c)
        if (const TVariavel* v = VariavelDaColuna(c);
            v && v->Tipo == tvEquacao && v->Equacao == FormulaValorHomogeneizado())
            return true;
    return false;
}

void TGridOrvanDados::CriaColunaValorHomogeneizado() {
    if (ExisteColunaValorHomogeneizado()) return;
    const int c = ultimaColuna() + 1;
    if (c >= ColCount()) SetColCount(c + 1);
    auto v = std::make_unique<TVariavel>();
    v->Nome = QStringLiteral("Valor Homog.");
    v->Usada = 1;
    v->Dependente = 1;
    v->Alinhamento = 1;
    v->Tipo = tvEquacao;
    v->PontosDeMilhar = 1;
    v->CasasDecimais = 2;
    v->Equacao = FormulaValorHomogeneizado();
    AtribuiTipoColuna(c, 1);
    AtribuiObjetoColuna(c, std::move(v));
    AtribuiAlinhamentoColuna(c, 1);
    DefineCelula(c, 0, QStringLiteral("Valor Homog."));
    DefineUltimaColunaUsada(c);
    for (int i = 1; i <= c; ++i)
        if (TVariavel* o = VariavelDaColuna(i)) o->Dependente = 0;
    VariavelDaColuna(c)->Dependente = 1;
    RecalculaEquacoes();
    SuspendeDesfazer();
    AjustaLarguraColunas();
    RetomaDesfazer();
}

void TGridOrvanDados::ExcluiColunaValorHomogeneizado() {
    for (int c = 1; c < ColCount(); ++c)
        if (const TVariavel* v = VariavelDaColuna(c);
            v && v->Tipo == tvEquacao && v->Equacao == FormulaValorHomogeneizado()) {
            ExcluiVariavel(c);
            return;
        }
}

void TGridOrvanDados::PasteFromClipboard() {
    naoNumericos_ = 0;
    semOpcao_ = 0;
    TEditGridDados::PasteFromClipboard();
    RecalculaEquacoesDaLinhaAtual();
    // A word in a number column would enter the statistics as 0, a text no option names has no value the file can
    // hold: the cell stays empty and the user is told.
    QStringList avisos;
    if (naoNumericos_ > 0)
        avisos << (naoNumericos_ == 1 ? QStringLiteral("Uma célula de variável numérica ficou em branco: o texto "
                                                       "colado nela não é um número.")
                                      : QStringLiteral("%1 células de variáveis numéricas ficaram em branco: os textos "
                                                       "colados nelas não são números.")
                                            .arg(naoNumericos_));
    if (semOpcao_ > 0)
        avisos << (semOpcao_ == 1
                       ? QStringLiteral("Uma célula de variável qualitativa ou dicotômica ficou em branco: o "
                                        "texto colado nela não é uma das opções da variável.")
                       : QStringLiteral("%1 células de variáveis qualitativas ou dicotômicas ficaram em "
                                        "branco: os textos colados nelas não são opções das variáveis.")
                             .arg(semOpcao_));
    naoNumericos_ = 0;
    semOpcao_ = 0;
    if (!avisos.isEmpty()) Servicos().MensagemDlg(avisos.join(QStringLiteral("\r\n\r\n")), mtWarning, mbOK);
}

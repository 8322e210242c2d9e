/*
 * Sorts record positions, not the records themselves: each record gets one key per criterion, a
 * list of indexes is sorted by those keys, and the positions are rewritten in that order.
 * RegistrosEmVista gathers the selected records and passes them through OrdenaTabela, while
 * TAvisoDeOrdenacao opens a wait window once the work has lasted long enough.
 * TCriteriosDeOrdenacaoDados serves the dialog: it edits a list of titles with directions, and
 * Ordem turns them into the field names that the sort expects.
 */
#include "database_processor/core/Vz_ord.h"

#include "database_model/core/RotinasDosBancos.h"
#include "database_model/core/T_DBF.h"
#include "base/core/Servicos.h"
#include "database_processor/core/ZQ_Filtrar_E_Localizar.h"

#include <algorithm>


namespace {

// One key per record and criterion, computed once: the comparison of 100,000 records then costs no
// conversion.
struct Chave {
    // Without a flag of its own an empty value would tie with the number 0.
    bool vazia = true;
    bool texto = false;
    double numero = 0;
    QString letras;
};

// Numbers, booleans, dates and times become one number, and any other type becomes text in
// capitals, so letter case does not affect the order. A date counts as its Julian day (1 January
// 2000 is 2451545) and a time as milliseconds (01:00 is 3600000).
Chave chaveDe(const QVariant& v) {
    Chave c;
    if (!v.isValid() || v.isNull()) return c;
    c.vazia = false;
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::Double:
    case QMetaType::Bool: c.numero = v.toDouble(); break;
    case QMetaType::QDate: c.numero = static_cast<double>(v.toDate().toJulianDay()); break;
    case QMetaType::QTime: c.numero = v.toTime().msecsSinceStartOfDay(); break;
    default: c.texto = true; c.letras = MaiusculasAcentuadas(v.toString());
    }
    return c;
}

// An empty key comes before a filled one and two empty keys tie. A descending criterion reverses
// this as well, which puts the empty values last.
int compara(const Chave& a, const Chave& b) {
    if (a.vazia || b.vazia) return a.vazia == b.vazia ? 0 : (a.vazia ? -1 : 1);
    if (a.texto || b.texto) return a.letras.compare(b.letras);
    return a.numero < b.numero ? -1 : (b.numero < a.numero ? 1 : 0);
}

} // namespace

TAvisoDeOrdenacao::TAvisoDeOrdenacao(int esperaEmMs) : espera_(esperaEmMs) { relogio_.start(); }

TAvisoDeOrdenacao::~TAvisoDeOrdenacao() {
    // Closes only a window this object opened; a sort that ended before the wait leaves the
    // progress service alone.
    if (mostrado_) Servicos().FinalizaProgresso();
}

void TAvisoDeOrdenacao::Verifica() {
    // After the window has opened, later calls return here, so it is opened once per notice.
    if (mostrado_ || relogio_.elapsed() < espera_) return;
    mostrado_ = true;
    TServicos& s = Servicos();
    s.IniciaProgresso(QStringLiteral("Aguarde. Ordenando..."), 4, false);
    s.AtualizaProgresso(2);
    // The sort keeps the thread busy, so pending messages are handled here to let the window be
    // drawn.
    s.ProcessaMensagens();
}

bool OrdenaTabela(const TTabelaParadox& tabela, const TOrdemDosRegistros& criterios, std::vector<int>& posicoes,
                  QString* erro, TAvisoDeOrdenacao* aviso) {
    // The field names are resolved before anything is moved, so an unknown one returns false with
    // posicoes untouched.
    std::vector<int> colunas;
    for (const auto& c : criterios) {
        const int i = tabela.IndiceDoCampo(c.Campo);
        if (i < 0) {
            if (erro) *erro = QStringLiteral("Campo inexistente na ordenação: %1.").arg(c.Campo);
            return false;
        }
        colunas.push_back(i);
    }
    if (criterios.empty()) return true;
    const size_t k = colunas.size();
    // One flat block, k keys per record: with two criteria, the keys of entry 3 are at 6 and 7.
    std::vector<Chave> chaves(posicoes.size() * k);
    std::vector<size_t> ordem(posicoes.size());
    // The clock is looked at every few thousand steps: cheap beside the steps themselves.
    constexpr unsigned PassosEntreVerificacoes = 4096;
    unsigned passos = 0;
    const auto passo = [&] {
        if (aviso && ++passos % PassosEntreVerificacoes == 0) aviso->Verifica();
    };
    // A notice shared with an earlier sort may already be past its wait, and then the window opens
    // before the first key is made.
    if (aviso) aviso->Verifica();
    for (size_t p = 0; p < posicoes.size(); ++p) {
        // Each index points both to a position and to its keys, so the sort moves only indexes and
        // the keys stay in place.
        ordem[p] = p;
        const auto& r = tabela.Registro(posicoes[p]);
        for (size_t j = 0; j < k; ++j) chaves[p * k + j] = chaveDe(r[static_cast<size_t>(colunas[j])]);
        passo();
    }
    // Stable: ties stay in the order given, which is the creation order.
    std::stable_sort(ordem.begin(), ordem.end(), [&](size_t a, size_t b) {
        passo();
        for (size_t j = 0; j < k; ++j) {
            const int c = compara(chaves[a * k + j], chaves[b * k + j]);
            // The first criterion that differs decides. Both directions compare strictly and full
            // ties give false, as std::stable_sort requires; negating the ascending answer for a
            // descending sort would break that on ties.
            if (c != 0) return criterios[j].Decrescente ? c > 0 : c < 0;
        }
        return false;
    });
    std::vector<int> novas(posicoes.size());
    // With posicoes {4, 7, 9} and ordem {2, 0, 1} the result is {9, 4, 7}.
    for (size_t p = 0; p < ordem.size(); ++p) novas[p] = posicoes[ordem[p]];
    posicoes = std::move(novas);
    return true;
}

bool RegistrosEmVista(const TTabelaParadox& tabela, const TOrdemDosRegistros& criterios, std::vector<int>& posicoes,
                      QString* erro, TAvisoDeOrdenacao* aviso) {
    std::vector<int> vista;
    vista.reserve(static_cast<size_t>(tabela.NumeroDeRegistros()));
    // The table keeps its records in key order, which is the creation order.
    for (int i = 0; i < tabela.NumeroDeRegistros(); ++i)
        if (RegistroSelecionado(tabela, i)) vista.push_back(i);
    // The list is built aside and handed over only after the sort succeeds, so a failure leaves
    // the caller's positions as they were.
    if (!OrdenaTabela(tabela, criterios, vista, erro, aviso)) return false;
    posicoes = std::move(vista);
    return true;
}

// A mark other than MarcaDecrescente reads as ascending, the same rule Ordem applies.
QString NomeDaDirecao(int marca) {
    return marca == MarcaDecrescente ? QStringLiteral("decrescente") : QStringLiteral("crescente");
}

TCriteriosDeOrdenacaoDados::TCriteriosDeOrdenacaoDados(const QStringList& titulos, const QStringList& nomes,
                                                       TCriteriosDoDialogo& lembrados)
    : titulos_(titulos), nomes_(nomes), lembrados_(lembrados) {
    // Both lists get their new first entry together: Ordem uses the index of a title to find its
    // field name.
    titulos_.prepend(TituloDoNumeroDoRegistro);
    nomes_.prepend(ColunaRegNum);
    // The creation-order title is offered too, so a remembered "# registro" keeps the criteria.
    const bool todos = std::all_of(lembrados_.begin(), lembrados_.end(),
                                   [&](const TCriterioDoDialogo& c) { return titulos_.contains(c.Titulo); });
    // One remembered title that is not offered drops the whole list, not just that criterion.
    if (!todos) lembrados_.clear();
    criterios_ = lembrados_;
}

int TCriteriosDeOrdenacaoDados::Posicao(const QString& titulo) const {
    for (size_t i = 0; i < criterios_.size(); ++i)
        if (criterios_[i].Titulo == titulo) return static_cast<int>(i);
    return -1;
}

// A title appears once in the list: adding it again changes its direction and keeps its rank.
// Gives the criterion's row, or -1 with nothing changed when the title is not offered.
int TCriteriosDeOrdenacaoDados::Adiciona(const QString& titulo, int marca) {
    if (!Oferecido(titulo)) return -1;
    int i = Posicao(titulo);
    if (i < 0) {
        criterios_.push_back({titulo, marca});
        i = static_cast<int>(criterios_.size()) - 1;
    } else {
        criterios_[static_cast<size_t>(i)].Marca = marca;
    }
    return i;
}

// Up to two criteria go: the row given, then the one named in the box, looked up after the first
// erasure because the rows have shifted. With three criteria, row 0 and the third one's title
// leave a single criterion and give 0, the last row; an emptied list gives -1.
int TCriteriosDeOrdenacaoDados::Remove(int posicao, const QString& tituloDaCaixa) {
    if (posicao >= 0 && posicao < static_cast<int>(criterios_.size())) criterios_.erase(criterios_.begin() + posicao);
    if (!tituloDaCaixa.isEmpty()) {
        const int i = Posicao(tituloDaCaixa);
        if (i >= 0) criterios_.erase(criterios_.begin() + i);
    }
    return static_cast<int>(criterios_.size()) - 1;
}

// A valid row in the focused list describes that criterion, counted from 1; otherwise the text
// sums up the whole list.
QString TCriteriosDeOrdenacaoDados::Mensagem(bool listaComFoco, int selecionado) const {
    if (listaComFoco && selecionado >= 0 && selecionado < static_cast<int>(criterios_.size())) {
        const auto& c = criterios_[static_cast<size_t>(selecionado)];
        // Title and direction go in with a single arg call, so a title that itself contains "%3"
        // is not filled in.
        return QStringLiteral("%1° critério: [%2] : %3").arg(selecionado + 1).arg(c.Titulo, NomeDaDirecao(c.Marca));
    }
    if (criterios_.size() == 1)
        return QStringLiteral("Ordenação %1 pelo campo [%2]")
            .arg(NomeDaDirecao(criterios_.front().Marca), criterios_.front().Titulo);
    if (criterios_.empty()) return QStringLiteral("Nenhum critério de ordenação definido");
    return QStringLiteral("%1 critérios de ordenação selecionados").arg(criterios_.size());
}

TCriteriosDeOrdenacaoDados::Estados TCriteriosDeOrdenacaoDados::EstadosDosBotoes(int selecionado, bool selecaoDaCaixa,
                                                                                 const QString& textoDaCaixa) const {
    Estados e;
    // Follows the two ways Remove can act: a valid row, or a box title that is already a
    // criterion.
    e.Remove = (selecionado >= 0 && selecionado < static_cast<int>(criterios_.size())) ||
               (selecaoDaCaixa && Posicao(textoDaCaixa) >= 0);
    // Only an offered title can become a criterion: a typed text names no column.
    e.Crescente = e.Decrescente = !textoDaCaixa.isEmpty() && Oferecido(textoDaCaixa);
    e.Ordenar = !criterios_.empty();
    return e;
}

TOrdemDosRegistros TCriteriosDeOrdenacaoDados::Ordem() const {
    TOrdemDosRegistros r;
    for (const auto& c : criterios_) {
        const auto i = titulos_.indexOf(c.Titulo);
        // When two fields share a title, the first one is taken. A title without a field name is
        // left out of the order.
        if (i >= 0 && i < nomes_.size()) r.push_back({nomes_[i], c.Marca == MarcaDecrescente});
    }
    return r;
}

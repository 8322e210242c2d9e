/*
 * Holds the state of the open table's view: the sort order, one visible flag per field and the
 * last record located. Abre has to run after each opening, because it resets that state and sizes
 * the flags to the table's fields, and the field methods index the flags by field position.
 * Changes of order reach the grid through the data set that RefazVisaoDoBanco rebuilds, while the
 * field methods alter only flags and leave the display to the caller.
 */
#include "database_processor/core/VisaoDoKRQ.h"

#include "database_model/core/T_DBF.h"
#include "database_processor/core/AberturaDoBanco.h"
#include "database_processor/core/EdicaoDeRegistros.h"

namespace {

bool ehMarcaDeSelecao(const QString& campo) { return campo.compare(ColunaSelecionado, Qt::CaseInsensitive) == 0; }

} // namespace

void TVisaoDoKRQ::Abre() {
    ordem_.clear();
    visibilidade_.Reinicia();
    localizado_ = -1;
    dados_.Associa(&tabela_, RegistrosSelecionados(tabela_));
    visivel_.clear();
    for (const TCampoParadox& f : tabela_.Campos()) visivel_.push_back(!ehMarcaDeSelecao(f.Nome));
}

void TVisaoDoKRQ::Refaz(bool ordenando) {
    if (!tabela_.Aberta()) return;
    if (!ordenando) {
        RefazVisaoDoBanco(tabela_, dados_, ordem_, 0);
        return;
    }
    // The notice must outlive the rebuild: its destructor is what closes the wait window.
    TAvisoDeOrdenacao aviso(espera_);
    RefazVisaoDoBanco(tabela_, dados_, ordem_, 0, &aviso);
}

void TVisaoDoKRQ::Ordena(const TOrdemDosRegistros& ordem) {
    ordem_ = ordem;
    Refaz(true);
}

bool TVisaoDoKRQ::OrdenaPeloCampo(const QString& campo, bool decrescente) {
    if (campo.isEmpty() || !tabela_.Aberta()) return false;
    const TOrdemDosRegistros ordem{{campo, decrescente}};
    // The sort is tried first: a field the table cannot be sorted by leaves the order in force.
    TAvisoDeOrdenacao aviso(espera_);
    // The list is thrown away; only the success of the sort matters. The same notice then serves
    // the rebuild, so its waiting time counts from the first sort.
    std::vector<int> teste;
    QString erro;
    if (!RegistrosEmVista(tabela_, ordem, teste, &erro, &aviso)) return false;
    ordem_ = ordem;
    RefazVisaoDoBanco(tabela_, dados_, ordem_, 0, &aviso);
    return true;
}

QStringList TVisaoDoKRQ::nomesDosCampos() const {
    QStringList nomes;
    for (const TCampoParadox& f : tabela_.Campos()) nomes << f.Nome;
    return nomes;
}

QStringList TVisaoDoKRQ::Visiveis(const QStringList& campos) const {
    QStringList r;
    for (const QString& c : campos) {
        // A name the table does not have is dropped, and the others keep the order of the list
        // given.
        const int i = tabela_.IndiceDoCampo(c);
        if (i >= 0 && size_t(i) < visivel_.size() && visivel_[size_t(i)]) r << c;
    }
    return r;
}

bool TVisaoDoKRQ::DefineCamposVisiveis(const std::vector<bool>& visiveis) {
    const bool mudou = visiveis != visivel_;
    visivel_ = visiveis;
    return mudou;
}

bool TVisaoDoKRQ::ReaplicaCamposOcultos() {
    // The global OcultaCampos fills these flags from the kept hidden fields, and they then replace
    // the current ones.
    std::vector<bool> visiveis;
    ::OcultaCampos(visibilidade_, nomesDosCampos(), visiveis);
    return DefineCamposVisiveis(visiveis);
}

bool TVisaoDoKRQ::OcultaCampo(const QString& campo) {
    const int i = tabela_.IndiceDoCampo(campo);
    if (i < 0 || size_t(i) >= visivel_.size()) return false;
    visivel_[size_t(i)] = false;
    // Kept here as well as in the flags, or the next ReaplicaCamposOcultos would lose the hiding.
    visibilidade_.Define(i, false);
    return true;
}

bool TVisaoDoKRQ::MostraTodosOsCampos() {
    bool mudou = false;
    const auto& campos = tabela_.Campos();
    for (size_t i = 0; i < campos.size() && i < visivel_.size(); ++i) {
        const bool v = !ehMarcaDeSelecao(campos[i].Nome);
        // The old flag has to be compared before the next line overwrites it.
        mudou = mudou || visivel_[i] != v;
        visivel_[i] = v;
        visibilidade_.Define(int(i), v);
    }
    return mudou;
}

#include "statistics_app/core/ListaDeRecentes.h"

#include "platform/ini/TIniFile.h"

namespace {
const QString secaoRecentes = QStringLiteral("CNF_Recentes");
QString chave(int i) { return QStringLiteral("ItMn%1").arg(i); }
} // namespace

void TListaDeRecentes::Inclui(const QString& Nome) {
    if (Nome.isEmpty()) return;
    Retira(Nome);
    nomes_.prepend(Nome);
}

bool TListaDeRecentes::Retira(const QString& Nome) {
    for (qsizetype i = 0; i < nomes_.size(); ++i) {
        if (nomes_[i].compare(Nome, Qt::CaseInsensitive) == 0) {
            nomes_.removeAt(i);
            return true;
        }
    }
    return false;
}

void TListaDeRecentes::Le(const TCustomIniFile* Ini) {
    nomes_.clear();
    if (!Ini) return;
    for (int i = 1; i <= NumeroGuardado; ++i) {
        const QString n = Ini->ReadString(secaoRecentes, chave(i), QString());
        if (!n.trimmed().isEmpty()) nomes_ << n;
    }
}

void TListaDeRecentes::Grava(TCustomIniFile* Ini) const {
    if (!Ini) return;
    for (int i = 1; i <= NumeroGuardado; ++i)
        Ini->WriteString(secaoRecentes, chave(i), i <= nomes_.size() ? nomes_[i - 1] : QString());
    Ini->UpdateFile();
}

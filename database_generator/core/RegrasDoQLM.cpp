/*
 * Answers the main window's questions from the values passed in, keeping no state between calls.
 * RegrasDoQLM turns a snapshot of the window into a table of enabled commands, and the other
 * functions read and write the default fonts, take the restart arguments apart, propose names and
 * limit the ruler. Whether a file or table exists is asked through the caller's functions, so the
 * searches here touch neither disk nor database.
 */
#include "database_generator/core/RegrasDoQLM.h"

#include "base/core/MarcasDeReinicio.h"
#include "base/core/RegistroFonte.h"
#include "database_model/core/NomesDosBancos.h"
#include "database_model/core/RotinasDosBancos.h"
#include "database_model/core/ZqTextoEstrutura.h"
#include "platform/ini/TIniFile.h"

#include <algorithm>

// The table starts all false, so a rule added to tRegraQLM stays disabled until a line here sets
// it.
tComandosDoQLM RegrasDoQLM(const tEstadoDoQLM& e) {
    tComandosDoQLM r;
    auto poe = [&](tRegraQLM c, bool v) { r.Habilitado[size_t(c)] = v; };
    for (tRegraQLM c : {tRegraQLM::CriarBD, tRegraQLM::AbrirBD, tRegraQLM::GravarBackup, tRegraQLM::RestaurarBackup,
                        tRegraQLM::Reparar, tRegraQLM::ExcluirBanco, tRegraQLM::Sair, tRegraQLM::Tabelas,
                        tRegraQLM::SobreQLM, tRegraQLM::SobreZuno, tRegraQLM::Atualizar})
        poe(c, true);
    for (tRegraQLM c : {tRegraQLM::FecharBanco, tRegraQLM::RenomearBD, tRegraQLM::ClonarBD, tRegraQLM::InformacoesBD,
                        tRegraQLM::Posicao})
        poe(c, e.BancoAberto);
    // Inserting and changing a field go through the field dialogs.
    poe(tRegraQLM::IncluiCampo, e.BancoAberto && e.DialogosDeCampo);
    // This one goes by the label's text and not by BancoAberto, so the label must hold exactly the
    // no-database text while nothing is open.
    poe(tRegraQLM::GravarBD, e.NomeDoBanco != NenhumBancoDeDadosQLM);
    poe(tRegraQLM::AlinhaTitulos, e.PainelSelecionado);
    poe(tRegraQLM::ExcluiCampoAtual, e.PainelSelecionado);
    poe(tRegraQLM::ModificaCampo, e.PainelSelecionado && e.DialogosDeCampo);
    poe(tRegraQLM::ModificaAspecto, e.PainelSelecionado && e.DialogosDeCampo);
    const int t = e.TipoDoPainelSelecionado;
    // The selection group, tpGrupoSelecao, is left out: its panels get no field alignment.
    const bool grupoDeEdits = t == tpGrupoInteiro || t == tpGrupoReal || t == tpGrupoTexto || t == tpGrupoData;
    poe(tRegraQLM::AlinhaCampos, e.PainelSelecionado && grupoDeEdits);
    poe(tRegraQLM::AlinhaTodosCampos, e.PainelSelecionado && grupoDeEdits);
    poe(tRegraQLM::FonteNome, e.ControleNaAlca);
    poe(tRegraQLM::FonteTamanho, e.ControleNaAlca);
    for (tRegraQLM c : {tRegraQLM::FonteCor, tRegraQLM::Negrito, tRegraQLM::Italico, tRegraQLM::Sublinhado})
        poe(c, e.FonteNaAlca);
    poe(tRegraQLM::AtivaOrvan, e.OrvanPresente);
    poe(tRegraQLM::AtivaKRQ, e.KRQPresente);
    r.LarguraModificado = e.Modificado ? 85 : 1;
    return r;
}

// Rows follow the order of the fonts array and columns that of the reads and writes below.
// Reordering either would load saved settings into the wrong font or property.
const std::array<std::array<const char*, 4>, 6> ChavesDasFontesPadrao = {{
    {"FTNN", "FTSZ", "FTCL", "FTST"},
    {"FSNN", "FSSZ", "FSCL", "FSST"},
    {"FENN", "FESZ", "FECL", "FEST"},
    {"FONN", "FOSZ", "FOCL", "FOST"},
    {"FCNN", "FCSZ", "FCCL", "FCST"},
    {"FFNN", "FFSZ", "FFCL", "FFST"},
}};

// Each font's current value serves as the default of its read, so the caller fills the array first
// and a missing key leaves that property as it was.
void LeFontesPadraoQLM(const TCustomIniFile& c, std::array<TFonte, 6>& fontes) {
    for (size_t i = 0; i < fontes.size(); ++i) {
        const auto& k = ChavesDasFontesPadrao[i];
        TFonte& f = fontes[i];
        f.Nome = c.ReadString(SecaoLayOut, QLatin1String(k[0]), f.Nome);
        f.Tamanho = c.ReadInteger(SecaoLayOut, QLatin1String(k[1]), f.Tamanho);
        f.Cor = TCor(c.ReadInteger(SecaoLayOut, QLatin1String(k[2]), int(f.Cor)));
        f.Estilo =
            InteiroParaEstiloFonte(c.ReadInteger(SecaoLayOut, QLatin1String(k[3]), EstiloFonteParaInteiro(f.Estilo)));
    }
}

void GravaFontesPadraoQLM(TCustomIniFile& c, const std::array<TFonte, 6>& fontes) {
    for (size_t i = 0; i < fontes.size(); ++i) {
        const auto& k = ChavesDasFontesPadrao[i];
        const TFonte& f = fontes[i];
        c.WriteString(SecaoLayOut, QLatin1String(k[0]), f.Nome);
        c.WriteInteger(SecaoLayOut, QLatin1String(k[1]), f.Tamanho);
        c.WriteInteger(SecaoLayOut, QLatin1String(k[2]), int(f.Cor));
        c.WriteInteger(SecaoLayOut, QLatin1String(k[3]), EstiloFonteParaInteiro(f.Estilo));
    }
}

// The list must come without the program's name, since its first entry is taken as the database.
// The size is tested first, which keeps a[1] within the list.
bool EhReinicioDoQLM(const QStringList& a) { return a.size() == 2 && a[1] == MarcaDeReinicioGerador; }

bool BancoDeDadosDoReinicioQLM(const QStringList& a, QString& nome) {
    // Cleared first, so that a false answer always leaves an empty name. A restart with no
    // database open is still a restart for EhReinicioDoQLM but gives false here.
    nome.clear();
    if (!EhReinicioDoQLM(a) || a[0] == NenhumBancoDeDadosQLM) return false;
    nome = a[0];
    return true;
}

QString NomePropostoDoBanco(const QString& dado, const QStringList& registrados) {
    const QString base = QStringLiteral("Banco de dados");
    QString nome = dado.isEmpty() ? base : dado.left(40);
    // The numbers go on the standard text and not on the given name: if "Loja" is registered, the
    // next proposal is "Banco de dados 1". The comparison uses the name already cut to 40, the
    // form that is returned.
    for (int n = 1; registrados.contains(nome, Qt::CaseInsensitive); ++n)
        nome = (base + QLatin1Char(' ') + QString::number(n)).left(40);
    return nome;
}

QString ProblemaNoNomeDoBancoNovo(const QString& nome) {
    // The first problem found is the one reported: ".ab" is refused for its point, not for its
    // length.
    if (nome.startsWith(QLatin1Char('.'))) return QStringLiteral("O nome do banco de dados não pode começar com \".\"");
    if (nome.size() < 4) return QStringLiteral("O nome do banco de dados deve ter pelo menos 4 letras");
    // A character no file name may hold is no reason to refuse the name: the data file takes it as "_". Only what
    // the registry cannot keep is refused.
    return ProblemaNoNomeDoBanco(nome);
}

bool NomeDeBancoAceito(const QString& nome) { return ProblemaNoNomeDoBancoNovo(nome).isEmpty(); }

QString ArquivoDeDadosLivre(const QString& nome, const std::function<bool(const QString&)>& existe) {
    // The number goes on the name before the extension is added. The loop ends only when existe
    // answers false.
    QString n = nome;
    while (existe(n + QStringLiteral(".DB"))) n = IncrementaNumeroFinal(n);
    return n + QStringLiteral(".DB");
}

QString ProcuraTabelaIgual(const QString& nomeDaTabela, const QStringList& opcoes,
                           const std::function<bool(const QString&)>& existe,
                           const std::function<QStringList(const QString&)>& opcoesDe) {
    QString candidato = nomeDaTabela;
    // The search stops at the first missing name, and opcoesDe is asked only about tables that
    // exist. With X, X1 and X3 present and none equal, it ends at X2 and X3 is never compared.
    for (int n = 1; existe(candidato); ++n) {
        if (opcoesDe(candidato) == opcoes) return candidato;
        candidato = nomeDaTabela + QString::number(n);
    }
    return {};
}

tRegua LimitaRegua(tRegua r, int larguraDaTela) {
    // The width is settled before the left margin, which depends on it: on a screen of 1000, a
    // ruler at 600 of 580 moves to 420.
    r.Largura = std::min(r.Largura, larguraDaTela);
    r.Esquerda = std::min(r.Esquerda, larguraDaTela - r.Largura);
    // The minimum comes last and so wins over the screen: at 150 wide, the default ruler ends at 0
    // with a width of 200.
    r.Largura = std::max(r.Largura, 200);
    return r;
}

/*
 * Carries column widths, alignments, the zoom and the font flag between a table's INI file and the
 * grid's column list, matching by field name. The snapshot does the same in memory: Guarda fills
 * it before the columns are rebuilt, Restaura copies it back and turns to the INI file for fields
 * it lacks, and Termina ends the cycle. Between Restaura and Termina a call to Guarda does
 * nothing, so width changes raised by the restoration cannot overwrite the entries.
 */
#include "database_processor/core/VisaoDoBanco.h"

#include "base/core/RegistroFonte.h"
#include "database_model/core/T_DBF.h"
#include "database_processor/core/ZQ_Filtrar_E_Localizar.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <memory>

namespace {

const QString SecaoGeral = QStringLiteral("Geral");
const QString SecaoLarguras = QStringLiteral("Larguras");
const QString SecaoAlinhamentos = QStringLiteral("Alinhamentos");

// The current alignment goes in as the file's code and the answer comes back as the grid's, so an
// absent key leaves the column as it was.
uint8_t alinhamentoDoArquivo(const TCustomIniFile& ini, const QString& campo, uint8_t atual) {
    return static_cast<uint8_t>(
        IniParaAlinhamento(ini.ReadInteger(SecaoAlinhamentos, campo, AlinhamentoParaIni(atual))));
}

void aplicaDoArquivo(const TCustomIniFile& ini, TColunaDaPlanilha& c) {
    if (ini.ValueExists(SecaoLarguras, c.Campo)) c.Largura = ini.ReadInteger(SecaoLarguras, c.Campo, c.Largura);
    c.Alinhamento = alinhamentoDoArquivo(ini, c.Campo, c.Alinhamento);
}

} // namespace

QString ArquivoDaConfiguracaoDaVisao(const QString& pastaDeDados, const QString& arquivoDeDados) {
    // The registry's value is a file name; a folder written before it (even a Windows one) must not take the
    // file elsewhere.
    QString nome = arquivoDeDados;
    // Outside Windows QFileInfo does not split at a backslash, so C:\Dados\Clientes.DB would count
    // as one long name without this step.
    nome.replace(QLatin1Char('\\'), QLatin1Char('/'));
    nome = QFileInfo(nome).fileName();
    QString pasta = pastaDeDados;
    if (!pasta.isEmpty() && !pasta.endsWith(QLatin1Char('/'))) pasta += QLatin1Char('/');
    return LocalizaArquivo(pasta + TrocaExtensao(nome, QStringLiteral(".INI")));
}

TAspectoDaVisao LeConfiguracaoDaVisao(const QString& arquivo, std::vector<TColunaDaPlanilha>& colunas) {
    const TMemIniFile ini(arquivo);
    TAspectoDaVisao a;
    // A zoom of 500 in the file is read as 300, one of 5 as 20.
    a.Zoom = std::clamp(ini.ReadInteger(SecaoGeral, QStringLiteral("Zoom_R"), 100), ZoomMinimo, ZoomMaximo);
    for (auto& c : colunas) aplicaDoArquivo(ini, c);
    a.LetrasEspeciais = ini.ReadBool(SecaoGeral, QStringLiteral("LetrasEspeciais"), false);
    return a;
}

bool GravaConfiguracaoDaVisao(const QString& arquivo, const TAspectoDaVisao& aspecto,
                              const std::vector<TColunaDaPlanilha>& colunas, QString* erro) {
    TMemIniFile ini(arquivo);
    ini.WriteBool(SecaoGeral, QStringLiteral("LetrasEspeciais"), aspecto.LetrasEspeciais);
    ini.WriteInteger(SecaoGeral, QStringLiteral("Zoom_R"), aspecto.Zoom);
    if (colunas.size() > 1) {
        for (const auto& c : colunas) {
            // The selection mark's column is passed over in any letter case, so no width or
            // alignment is stored for it.
            if (c.Campo.compare(ColunaSelecionado, Qt::CaseInsensitive) == 0) continue;
            ini.WriteInteger(SecaoLarguras, c.Campo, c.Largura);
            ini.WriteInteger(SecaoAlinhamentos, c.Campo, AlinhamentoParaIni(c.Alinhamento));
        }
    }
    if (ini.UpdateFile()) return true;
    if (erro) *erro = QStringLiteral("Não foi possível gravar o arquivo %1.").arg(QDir::toNativeSeparators(arquivo));
    return false;
}

void TInstantaneoDasColunas::Guarda(const QStringList& campos, const std::vector<uint8_t>& alinhamentos,
                                    const std::vector<TColunaDaPlanilha>& colunas) {
    if (restaurando_) return;
    entradas_.clear();
    for (int i = 0; i < campos.size(); ++i) {
        RecLarguraCampo e;
        e.Campo = campos[i];
        // The field's grid alignment is only the starting value: a visible column of the same name
        // replaces it below.
        if (size_t(i) < alinhamentos.size()) e.Alinhamento = alinhamentos[size_t(i)];
        for (const auto& c : colunas)
            if (c.Campo == e.Campo) {
                e.Largura = c.Largura;
                e.Alinhamento = c.Alinhamento;
                break;
            }
        entradas_.push_back(e);
    }
}

void TInstantaneoDasColunas::Restaura(std::vector<TColunaDaPlanilha>& colunas, const QString& arquivoDaVisao) {
    // The flag stays up after this method returns; until the caller runs Termina, Guarda ignores
    // its calls.
    restaurando_ = true;
    std::unique_ptr<TMemIniFile> ini;
    for (auto& c : colunas) {
        const auto e = std::find_if(entradas_.begin(), entradas_.end(),
                                    [&](const RecLarguraCampo& x) { return x.Campo == c.Campo; });
        if (e != entradas_.end()) {
            if (e->Largura >= 0) c.Largura = e->Largura;
            c.Alinhamento = e->Alinhamento;
            continue;
        }
        // The file is opened at the first column without an entry, and once at most; a snapshot
        // that covers all the columns needs no reading.
        if (!ini) ini = std::make_unique<TMemIniFile>(arquivoDaVisao);
        aplicaDoArquivo(*ini, c);
    }
}

// With REG_NUM 5, 9 and 12 in view, 9 gives row 1, and 40 gives row 2, the last one. An empty view
// gives 0 - 1 = -1.
int LinhaDoRegistro(const TTabelaParadox& tabela, const std::vector<int>& visao, int numero) {
    for (size_t i = 0; i < visao.size(); ++i)
        if (NumeroDoRegistro(tabela, visao[i]) == numero) return int(i);
    return int(visao.size()) - 1;
}

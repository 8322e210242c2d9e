#include "maintenance/core/Instalacao.h"

#include "base/core/ConfiguracaoDaInstalacao.h"
#include "base/core/NumeroFinal.h"
#include "maintenance/core/RecursosDoInstalador.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"
#include "platform/texto/Linhas.h"
#include "platform/texto/Windows1252.h"
#include "updates/core/Qv_VersionControl.h"

#include <QBuffer>
#include <QHash>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cmath>
#include <unistd.h>

namespace {

const QString Bullet = QStringLiteral("• ");

struct TProgramaDoDesktop {
    QString Arquivo;
    QString Id;
    QString Nome;
    QString Descricao;
    QString LinhaDoAtalho;
    QString LinhaDoMenu; // empty: the entry is made without a line of its own
};

const TProgramaDoDesktop ProgramaOrvan{
    ArquivoOrvan,
    QStringLiteral("orvan-vivo"),
    QStringLiteral("Orvan Vivo"),
    QStringLiteral("Módulo de estatística do Orvan Vivo"),
    QStringLiteral("Criando atalho para módulo de estatística do Orvan Vivo"),
    QStringLiteral("Criando entrada do módulo de estatística do Orvan Vivo no menu iniciar")};
const TProgramaDoDesktop ProgramaQLM{
    ArquivoQLM,
    QStringLiteral("qlm-vivo"),
    QStringLiteral("Q.L.M. Vivo"),
    QStringLiteral("Q.L.M. - Gerador de bancos de dados do Orvan Vivo"),
    QStringLiteral("Criando atalho para Q.L.M. - Gerador de bancos de dados do Orvan Vivo"),
    QStringLiteral("Criando entrada do Q.L.M. Vivo no menu iniciar")};
const TProgramaDoDesktop ProgramaKRQ{
    ArquivoKRQ,
    QStringLiteral("krq-vivo"),
    QStringLiteral("K.R.Q. Vivo"),
    QStringLiteral("K.R.Q. - Processador de bancos de dados do Orvan Vivo"),
    QStringLiteral("Criando atalho para K.R.Q. - Processador de bancos de dados do Orvan Vivo"),
    QString()};

const QString TipoMimeQv3 = QStringLiteral("application/x-orvan-qv3");
const QString IdRemocao = QStringLiteral("remover-orvan-vivo");
const TProgramaDoDesktop ProgramaRemocao{ArquivoRemoverOrvanVivo,
                                         IdRemocao,
                                         QStringLiteral("Remover Orvan Vivo"),
                                         QStringLiteral("Atalho para Remover Orvan Vivo"),
                                         QString(),
                                         QString()};

const TProgramaDoDesktop* ProgramaDoId(const QString& id) {
    for (const TProgramaDoDesktop* p : {&ProgramaOrvan, &ProgramaQLM, &ProgramaKRQ, &ProgramaRemocao})
        if (p->Id == id) return p;
    return nullptr;
}

QString comBarra(QString p) {
    if (!p.endsWith(QLatin1Char('/'))) p += QLatin1Char('/');
    return p;
}

// The existing file of that name in the folder, found without regard to case; the name itself otherwise.
QString arquivoSemCaixa(const QString& pasta, const QString& nome) {
    const QDir d(pasta);
    for (const QString& n : d.entryList(QDir::Files | QDir::Hidden))
        if (n.compare(nome, Qt::CaseInsensitive) == 0) return d.filePath(n);
    return d.filePath(nome);
}

// The programs' icons, drawn here so the medium carries no picture: a scatter of points and the fitted line on
// the program's colour.
QByteArray IconeDoPrograma(const QColor& cor, int tamanho) {
    QImage img(tamanho, tamanho, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal t = tamanho;
    p.setPen(Qt::NoPen);
    p.setBrush(cor);
    p.drawRoundedRect(QRectF(t * 0.04, t * 0.04, t * 0.92, t * 0.92), t * 0.18, t * 0.18);
    p.setBrush(Qt::white);
    const qreal pontos[][2] = {{0.22, 0.70}, {0.34, 0.62}, {0.42, 0.66}, {0.52, 0.48}, {0.62, 0.44}, {0.74, 0.30}};
    for (const auto& xy : pontos) p.drawEllipse(QPointF(t * xy[0], t * xy[1]), t * 0.045, t * 0.045);
    p.setPen(QPen(QColor(255, 214, 0), t * 0.05, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(t * 0.16, t * 0.78), QPointF(t * 0.84, t * 0.24));
    p.end();
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return png;
}

} // namespace

QByteArray TextoDaEntradaDoPrograma(const QString& id, const QString& pastaDosProgramas) {
    const TProgramaDoDesktop* p = ProgramaDoId(id);
    if (!p) return {};
    TEntradaDeAplicativo e;
    e.Nome = p->Nome;
    e.Comentario = p->Descricao;
    e.Programa = comBarra(pastaDosProgramas) + p->Arquivo;
    e.Categorias = QStringLiteral("Office;");
    e.Icone = p->Id;
    if (p == &ProgramaOrvan) {
        e.CodigoDeCampo = QStringLiteral("%f");
        e.TipoMime = TipoMimeQv3;
    }
    return TextoDaEntrada(e);
}

QString ProgramaDaEntrada(const QString& id) {
    const TProgramaDoDesktop* p = ProgramaDoId(id);
    return p ? p->Arquivo : QString();
}

QString InstalacaoDaEntrada(const QString& arquivoDaEntrada) {
    QFile f(arquivoDaEntrada);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QString programa = ValorDaChaveDaEntrada(f.read(64 * 1024), QStringLiteral("TryExec"));
    if (!QDir::isAbsolutePath(programa)) return {};
    const QString pastaDosProgramas = QFileInfo(QDir::cleanPath(programa)).path();
    if (QFileInfo(pastaDosProgramas).fileName() != QLatin1String("Programas")) return {};
    const QString instalacao = QFileInfo(pastaDosProgramas).path();
    return QFileInfo(CaminhoDoManifesto(instalacao)).isFile() ? instalacao : QString();
}

QString SubpastaDoTipo(int tipo) {
    switch (tipo) {
    case PastaProgramas: return QStringLiteral("Programas");
    case PastaBancosDeDados: return QStringLiteral("Bancos de dados");
    case PastaPlanilhas: return QStringLiteral("Planilhas");
    case PastaPlanilhasExemplo: return QStringLiteral("Planilhas/exemplos");
    case PastaLaudos: return QStringLiteral("Laudos");
    case PastaBackup: return QStringLiteral("Backup");
    }
    return {};
}

QString NomeDoRecursoDoComponente(int n) { return QStringLiteral("I%1.PL").arg(n, 3, 10, QLatin1Char('0')); }

void TTabelaDeComponentes::DefineComponente(int n, const QString& arquivo, const QString& recurso, int tipoDePasta,
                                            int codigo, bool mantem, ClasseDoManifesto classe) {
    if (static_cast<int>(entradas_.size()) >= NumeroComponentesInstalacao - 1 || n < 1 ||
        n >= NumeroComponentesInstalacao)
        throw EComponentes(
            QStringLiteral(
                "Número de componentes supera quantidade máxima da variável \"_NumeroComponentesInstalacao\"")
                .toStdString());
    TComponente c{arquivo, recurso, tipoDePasta, codigo, mantem, classe};
    auto pos = std::find_if(entradas_.begin(), entradas_.end(), [n](const auto& e) { return e.first >= n; });
    if (pos != entradas_.end() && pos->first == n)
        pos->second = c;
    else
        entradas_.insert(pos, {n, c});
}

const TComponente* TTabelaDeComponentes::Entrada(int n) const {
    for (const auto& e : entradas_)
        if (e.first == n) return &e.second;
    return nullptr;
}

void MontaTabelaDeComponentes(TTabelaDeComponentes& t) {
    const auto define = [&t](int n, const QString& arquivo, int tipo, int codigo, bool mantem, ClasseDoManifesto c) {
        t.DefineComponente(n, arquivo, NomeDoRecursoDoComponente(n), tipo, codigo, mantem, c);
    };
    using C = ClasseDoManifesto;
    define(1, ArquivoOrvan, PastaProgramas, ComponenteOrvan, false, C::Programa);
    define(2, ArquivoQLM, PastaProgramas, ComponenteQLM, false, C::Programa);
    define(3, ArquivoKRQ, PastaProgramas, ComponenteKRQ, false, C::Programa);
    define(4, ArquivoRemovedor, PastaProgramas, ComponenteComum, false, C::Programa);
    define(5, QStringLiteral("ReiniciarOrvanVizi"), PastaProgramas, ComponenteComum, false, C::Programa);
    define(6, QStringLiteral("AtualizarOrvanVizi"), PastaProgramas, ComponenteComum, false, C::Programa);
    define(24, ArquivoInformacoesDeInstalacao, PastaProgramas, ComponenteComum, false, C::Configuracao);
    define(55, QStringLiteral("Vododo di Zuvav Erez.cnf"), PastaProgramas, ComponenteBancosDeDados, true,
           C::Configuracao);
    define(56, QStringLiteral("OrvanVizi.cnf"), PastaProgramas, ComponenteOrvan, false, C::Configuracao);
    // The example databases, seven entries each. A table without memos has no ".mb" and no view settings are
    // shipped, so those entries stay empty.
    int n = 65;
    for (const QString& banco : BancosDeExemplo)
        for (const char* ext : {".db", ".mb", ".PX", ".Tab", ".XG0", ".YG0", ".ini"}) {
            if (QLatin1String(ext) != QLatin1String(".mb") && QLatin1String(ext) != QLatin1String(".ini"))
                define(n, banco + QLatin1String(ext), PastaBancosDeDados, ComponenteBancosExemplo, true, C::Exemplo);
            ++n;
        }
    define(114, QStringLiteral("Apartamentos - regressão.Qv3"), PastaPlanilhasExemplo, ComponentePlanilhasExemplo, true,
           C::Exemplo);
    define(115, QStringLiteral("Terrenos - regressão.Qv3"), PastaPlanilhasExemplo, ComponentePlanilhasExemplo, true,
           C::Exemplo);
    define(116, QStringLiteral("Terrenos - fatores de homogeneização.Qv3"), PastaPlanilhasExemplo,
           ComponentePlanilhasExemplo, true, C::Exemplo);
    // Files of this suite that the Windows one did not have: the update settings (whose server address an
    // installation may set, so an existing one is kept) and the generator's list of indexers.
    define(139, QStringLiteral("Atualizacao.cnf"), PastaProgramas, ComponenteComum, true, C::Configuracao);
    define(140, QStringLiteral("Indexadores.txt"), PastaProgramas, ComponenteQLM, false, C::Modelo);
}

bool ComponenteEscolhido(int codigo, const TEscolhasDaInstalacao& e) {
    switch (codigo) {
    case ComponenteComum: return true;
    case ComponenteOrvan: return e.InstalarOrvan;
    case ComponentePlanilhasExemplo: return e.InstalarOrvan && e.PlanilhasExemplo;
    case ComponenteQLM: return e.InstalarQLM;
    case ComponenteKRQ: return e.InstalarKRQ;
    case ComponenteBancosExemplo: return e.InstalarKRQ && e.BancosExemplo;
    case ComponenteBancosDeDados: return e.InstalarQLM || e.InstalarKRQ;
    }
    return false;
}

QString RecusaDaPasta(const QString& pasta) {
    if (pasta.trimmed().isEmpty()) return QStringLiteral("Nenhuma pasta de instalação foi indicada.");
    if (!QDir::isAbsolutePath(pasta))
        return QStringLiteral("A pasta de instalação deve ser indicada pelo caminho completo: %1").arg(pasta);
    if (pasta.contains(QLatin1Char('\\')))
        return QStringLiteral("O nome da pasta de instalação não pode conter a barra invertida \"\\\": %1").arg(pasta);
    for (const QChar c : pasta) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || !ExisteEmWindows1252(c))
            return QStringLiteral("O nome da pasta de instalação contém caracteres que as configurações do Orvan Vivo "
                                  "não podem guardar: %1")
                .arg(pasta);
    }
    QFileInfo f(pasta);
    if (f.exists() && !f.isDir())
        return QStringLiteral("Já existe um arquivo com o nome da pasta de instalação: %1").arg(pasta);
    // The nearest folder that exists is the one that must take the new folders.
    QString p = QDir::cleanPath(pasta);
    while (!QFileInfo::exists(p) && p != QLatin1String("/")) p = QFileInfo(p).path();
    const QFileInfo existente(p);
    if (!existente.isDir() || ::access(QFile::encodeName(p).constData(), W_OK | X_OK) != 0)
        return QStringLiteral("Sem permissão para gravar na pasta %1").arg(p);
    return {};
}

QString TextoDaLinha(const TLinhaDoRegistro& l) {
    QString marca;
    switch (l.Marca) {
    case MarcaDaLinha::Concluida: marca = QStringLiteral("[ok] "); break;
    case MarcaDaLinha::Erro: marca = QStringLiteral("** ERRO ** "); break;
    case MarcaDaLinha::Nenhuma: marca = l.Forma == FormaDaLinha::Aviso ? QStringLiteral("! ") : Bullet; break;
    }
    return (l.Forma == FormaDaLinha::Recuada ? QStringLiteral("    ") : QString()) + marca + l.Texto + l.Destaque;
}

// ---------------------------------------------------------------------------------------------------------

TInstalacao::TInstalacao(const TEscolhasDaInstalacao& escolhas, const TPastasXdg& xdg,
                         IAcompanhamentoDaInstalacao& acomp)
    : escolhas_(escolhas), xdg_(xdg), acomp_(acomp), marca_(NovaMarcaDeInstalacao()) {
    MontaTabelaDeComponentes(tabela_);
    pasta_ = comBarra(QDir::cleanPath(escolhas_.Pasta));
}

bool TInstalacao::Valida(QString& erro) const {
    erro = RecusaDaPasta(escolhas_.Pasta);
    if (!erro.isEmpty()) return false;
    if (!escolhas_.InstalarOrvan && !escolhas_.InstalarQLM && !escolhas_.InstalarKRQ) {
        erro = QStringLiteral("Nenhum componente do Orvan foi selecionado para instalação.");
        return false;
    }
    const bool todos = (escolhas_.InstalarOrvan && escolhas_.TodosOrvan) ||
                       (escolhas_.InstalarQLM && escolhas_.TodosQLM) || (escolhas_.InstalarKRQ && escolhas_.TodosKRQ);
    if (todos && ::geteuid() != 0) {
        erro = QStringLiteral("A instalação para todos os usuários só pode ser feita pelo administrador (root).");
        return false;
    }
    return true;
}

// Log --------------------------------------------------------------------------------------------------------

void TInstalacao::AnunciaUltima() { acomp_.LinhaDoRegistro(static_cast<int>(registro_.size()) - 1, registro_.back()); }

void TInstalacao::AdicionaLinha(const QString& texto, const QString& destaque) {
    registro_.push_back({FormaDaLinha::Simples, texto, destaque, MarcaDaLinha::Nenhuma});
    AnunciaUltima();
}

void TInstalacao::AdicionaLinhaRecuada(const QString& texto, const QString& destaque) {
    registro_.push_back({FormaDaLinha::Recuada, texto, destaque, MarcaDaLinha::Nenhuma});
    AnunciaUltima();
}

void TInstalacao::AdicionaAviso(const QString& texto) {
    registro_.push_back({FormaDaLinha::Aviso, texto, {}, MarcaDaLinha::Nenhuma});
    AnunciaUltima();
}

void TInstalacao::TrocaUltimaLinha(const QString& texto, const QString& destaque) {
    if (registro_.empty()) return AdicionaLinha(texto, destaque);
    registro_.back() = {FormaDaLinha::Simples, texto, destaque, MarcaDaLinha::Nenhuma};
    AnunciaUltima();
}

void TInstalacao::MarcaLinhaConcluida() {
    if (registro_.empty()) return;
    registro_.back().Marca = MarcaDaLinha::Concluida;
    AnunciaUltima();
}

void TInstalacao::MarcaLinhaComErro() {
    if (registro_.empty()) return;
    registro_.back().Marca = MarcaDaLinha::Erro;
    ++erros_;
    AnunciaUltima();
}

QString TInstalacao::TextoDoRegistro() const {
    QString t;
    for (const auto& l : registro_) t += TextoDaLinha(l) + QLatin1Char('\n');
    return t;
}

// Progress ---------------------------------------------------------------------------------------------------

void TInstalacao::IniciaProgresso(int total) {
    totalDoProgresso_ = std::max(1, total);
    fracao_ = 0;
    acomp_.Progresso(fracao_);
}

void TInstalacao::AvancaProgresso(int unidades) {
    fracao_ = std::min(1.0, fracao_ + double(unidades) / totalDoProgresso_);
    acomp_.Progresso(fracao_);
}

void TInstalacao::PreencheProgresso() {
    // At least one unit per round, so the fill ends even when the computed step rounds to nothing.
    const int passo = std::max(1, static_cast<int>(std::lround((0.97 - fracao_) / 6 * 582)));
    while (fracao_ < 0.97) {
        AvancaProgresso(passo);
        acomp_.Espera(200);
    }
}

// Writing and recording --------------------------------------------------------------------------------------

bool TInstalacao::Anota(ClasseDoManifesto classe, const QString& caminhoAbsoluto) {
    if (!manifestoIniciado_) return false;
    QString caminho = QDir::cleanPath(caminhoAbsoluto);
    const QString base = QDir::cleanPath(pasta_);
    if (caminho == base)
        caminho = QStringLiteral(".");
    else if (caminho.startsWith(base + QLatin1Char('/')))
        caminho = caminho.mid(base.size() + 1);
    const QString sha = classe == ClasseDoManifesto::Pasta ? QStringLiteral("-") : Sha256DoArquivo(caminhoAbsoluto);
    QString erro;
    return !sha.isEmpty() && AcrescentaAoManifesto(pasta_, {classe, sha, caminho}, erro);
}

bool TInstalacao::CriaPasta(const QString& caminho) {
    // Each missing parent is made and recorded by itself, so that the removal takes away exactly what was made.
    QStringList faltam;
    QString p = QDir::cleanPath(caminho);
    while (!QFileInfo::exists(p) && p != QLatin1String("/")) {
        faltam.prepend(p);
        p = QFileInfo(p).path();
    }
    for (const QString& f : faltam) {
        if (!QDir().mkdir(f)) return false;
        Anota(ClasseDoManifesto::Pasta, f);
    }
    return QFileInfo(caminho).isDir();
}

bool TInstalacao::GravaArquivo(const QString& caminho, const QByteArray& bytes, ClasseDoManifesto classe,
                               bool executavel) {
    // Beside the target, then renamed over it: the earlier file stays whole until the new one is complete, and a
    // running program keeps its image.
    if (!GravaArquivoInteiro(caminho, bytes)) return false;
    QFile::Permissions perm = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    if (executavel) perm |= QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    QFile::setPermissions(caminho, perm);
    return Anota(classe, caminho);
}

// Step 5 -----------------------------------------------------------------------------------------------------

void TInstalacao::CriaPastas() {
    registro_.clear();
    AdicionaLinha(QStringLiteral("Termos de uso aprovados pelo usuário em "),
                  QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss")));
    MarcaLinhaConcluida();
    acomp_.Mensagem(LocalDaMensagem::Aguarde, QStringLiteral("Por favor, aguarde um momento. \r\n\r\nCriando as pastas "
                                                             "de trabalho do Orvan Vivo..."));
    acomp_.Mensagem(LocalDaMensagem::Faixa, QStringLiteral("Criando as pastas de trabalho do Orvan Vivo..."));

    const auto pasta = [this](const QString& texto, const QString& caminho) {
        AdicionaLinha(texto);
        acomp_.Espera(10);
        if (CriaPasta(caminho))
            MarcaLinhaConcluida();
        else
            MarcaLinhaComErro();
    };
    // The installation folder and the program folder come first without a manifest to record them in; they and
    // any parent made with them are recorded as soon as the manifest exists.
    QStringList feitas; // every folder up to the program folder that this run makes, outermost first
    for (QString p = QDir::cleanPath(PastaDosProgramas()); !QFileInfo::exists(p) && p != QLatin1String("/");
         p = QFileInfo(p).path())
        feitas.prepend(p);
    AdicionaLinha(QStringLiteral("Criando diretório (pasta) para o Orvan Vivo"));
    if (QDir().mkpath(pasta_))
        MarcaLinhaConcluida();
    else
        MarcaLinhaComErro();
    AdicionaLinhaRecuada(QStringLiteral("Orvan Vivo será instalado na pasta "), QDir::toNativeSeparators(pasta_));
    AdicionaLinha(QStringLiteral("Criando pasta para os programas e complementos do Orvan Vivo"));
    if (QDir().mkpath(PastaDosProgramas()))
        MarcaLinhaConcluida();
    else
        MarcaLinhaComErro();
    QString erro;
    manifestoIniciado_ = IniciaManifesto(pasta_, VersaoCompletaDoExecutavel(), erro);
    if (!manifestoIniciado_) {
        // Without the record nothing written could be removed again: write nothing at all.
        AdicionaLinha(QStringLiteral("Iniciando o registro da instalação"));
        MarcaLinhaComErro();
        ++erros_;
        Interrompe();
        return;
    }
    for (const QString& f : feitas) Anota(ClasseDoManifesto::Pasta, f);
    Anota(ClasseDoManifesto::Configuracao, CaminhoDoManifesto(pasta_));

    pasta(QStringLiteral("Criando pasta de armazenamento padrão das planilhas do Orvan Vivo"),
          pasta_ + SubpastaDoTipo(PastaPlanilhas));
    if (escolhas_.PlanilhasExemplo)
        pasta(QStringLiteral("Criando pasta de armazenamento das planilhas exemplo do Orvan Vivo"),
              pasta_ + SubpastaDoTipo(PastaPlanilhasExemplo));
    pasta(QStringLiteral("Criando pasta de armazenamento padrão dos bancos de dados"),
          pasta_ + SubpastaDoTipo(PastaBancosDeDados));
    pasta(QStringLiteral("Criando pasta de armazenamento padrão dos laudos"), pasta_ + SubpastaDoTipo(PastaLaudos));
    pasta(QStringLiteral("Criando pasta de armazenamento padrão dos \"backups\""),
          pasta_ + SubpastaDoTipo(PastaBackup));

    if (escolhas_.InstalarOrvan) {
        AdicionaLinha(QStringLiteral("Módulo de estatística será instalado"));
        MarcaLinhaConcluida();
        if (escolhas_.PlanilhasExemplo)
            AdicionaLinhaRecuada(QStringLiteral("Planilhas de exemplo serão gravadas na pasta "),
                                 QDir::toNativeSeparators(pasta_ + SubpastaDoTipo(PastaPlanilhasExemplo)));
        else
            AdicionaAviso(QStringLiteral("Não serão gravadas planilhas de exemplo"));
    } else {
        AdicionaAviso(QStringLiteral("Orvan Vivo - Módulo de estatística não será instalado."));
    }
    if (escolhas_.InstalarQLM) {
        AdicionaLinha(QStringLiteral("Q.L.M. - Gerador de Bancos de Dados será instalado."));
        MarcaLinhaConcluida();
    } else {
        AdicionaAviso(QStringLiteral("Q.L.M. - Gerador de Bancos de Dados não será instalado"));
    }
    if (escolhas_.InstalarKRQ) {
        AdicionaLinha(QStringLiteral("K.R.Q. - Processador de Bancos de Dados será instalado."));
        MarcaLinhaConcluida();
        if (escolhas_.BancosExemplo)
            AdicionaLinhaRecuada(QStringLiteral("Bancos de dados exemplo serão gravados em "),
                                 QDir::toNativeSeparators(pasta_ + SubpastaDoTipo(PastaBancosDeDados)));
        else
            AdicionaAviso(QStringLiteral("Não serão gravados bancos de dados exemplo"));
    } else {
        AdicionaAviso(QStringLiteral("K.R.Q. - Processador de Bancos de Dados não será instalado"));
    }
    // Folders that could not be made stay marked, but only the files they would hold count as errors.
    erros_ = 0;
}

void TInstalacao::LeInformacoesDeInstalacao() {
    marcaDeData_ = false;
    dataDaMarca_ = QDateTime::currentDateTime();
    AdicionaLinha(QStringLiteral("Obtendo informações complementares para instalação Orvan Vivo"));
    const TComponente* entrada = nullptr;
    for (const auto& e : tabela_.Entradas())
        if (e.second.NomeDoArquivo == ArquivoInformacoesDeInstalacao) {
            entrada = &e.second;
            break;
        }
    if (entrada && manifestoIniciado_) {
        arquivoDeInformacoes_ = PastaDosProgramas() + ArquivoInformacoesDeInstalacao;
        if (SalvaRecursoEmArquivo(entrada->NomeDoRecurso, arquivoDeInformacoes_, true)) {
            Anota(ClasseDoManifesto::Configuracao, arquivoDeInformacoes_);
            TMemIniFile ini(arquivoDeInformacoes_);
            const QString secao = QStringLiteral("Info");
            marcaDeData_ = ini.ReadBool(secao, QStringLiteral("MDA"), true);
            const bool usaInstalacao = ini.ReadBool(secao, QStringLiteral("UDI"), true);
            ini.ReadBool(secao, QStringLiteral("UDE"), false);
            const QString dta = ini.ReadString(secao, QStringLiteral("DTA"), QString()).trimmed();
            QDateTime data = QDateTime::fromString(dta, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
            if (!data.isValid()) data = QDateTime(QDate::fromString(dta, QStringLiteral("dd/MM/yyyy")), QTime(0, 0));
            dataDaMarca_ = usaInstalacao || !data.isValid() ? QDateTime::currentDateTime() : data;
        }
    }
    if (marcaDeData_)
        TrocaUltimaLinha(QStringLiteral("Obtendo informações para instalação Orvan Vivo - data "),
                         dataDaMarca_.toString(QStringLiteral("dd/MM/yyyy")));
    else
        TrocaUltimaLinha(QStringLiteral("Obtendo informações para instalação Orvan Vivo."));
    MarcaLinhaConcluida();
}

namespace {

// Whether an existing file stands in the way of an entry that keeps existing files. The programs look files up
// without regard to letter case, and so does the writer: a file of another case is the same file, and writing
// would replace it. An example database is kept or installed whole: an example table, index or structure beside
// the table or structure of a database the user already has under that name would no longer match it. What the
// user had is judged once per database, before its first file is written (bancosDoUsuario, by name).
bool MantemArquivoExistente(const TComponente& c, const QString& alvo, QHash<QString, bool>& bancosDoUsuario) {
    if (!c.MantemExistente) return false;
    if (QFileInfo::exists(LocalizaArquivo(alvo))) return true;
    if (c.TipoDePasta != PastaBancosDeDados) return false;
    const QFileInfo f(alvo);
    const QString base = f.path() + QLatin1Char('/') + f.completeBaseName();
    const QString chave = base.toCaseFolded();
    if (!bancosDoUsuario.contains(chave))
        bancosDoUsuario.insert(chave, QFileInfo::exists(LocalizaArquivo(base + QStringLiteral(".db"))) ||
                                          QFileInfo::exists(LocalizaArquivo(base + QStringLiteral(".Tab"))));
    return bancosDoUsuario.value(chave);
}

// Whether a template or an example the earlier installation wrote was changed since: the manifest, carried over
// from that installation, lists it with the digest it had when written. The removal keeps such a file as the
// user's, and so does a reinstallation.
bool AlteradoDepoisDaInstalacao(const TComponente& c, const QString& alvo, const QString& pasta,
                                const ManifestoDaInstalacao& anterior) {
    return (c.Classe == ClasseDoManifesto::Modelo || c.Classe == ClasseDoManifesto::Exemplo) &&
           ModeloAlteradoPeloUsuario(anterior, pasta, alvo);
}

} // namespace

void TInstalacao::InstalaComponentes(int tipoDePasta) {
    if (interrompida_) return;
    QHash<QString, bool> bancosDoUsuario;
    ManifestoDaInstalacao anterior;
    QString semUso;
    LeManifesto(pasta_, anterior, semUso);
    for (const auto& [n, c] : tabela_.Entradas()) {
        if (c.TipoDePasta != tipoDePasta) continue;
        AvancaProgresso(1);
        acomp_.Mensagem(LocalDaMensagem::Complementar,
                        QStringLiteral("Preparando para gravar o arquivo \r\n") + c.NomeDoArquivo);
        QByteArray compactado;
        if (!CarregaRecursoDaMidia(c.NomeDoRecurso, compactado)) {
            AdicionaLinha(QStringLiteral("Obtendo arquivo "), c.NomeDoArquivo);
            MarcaLinhaComErro();
            codigosComFalha_.insert(c.CodigoDoComponente);
            AvancaProgresso(2);
        } else if (ComponenteEscolhido(c.CodigoDoComponente, escolhas_)) {
            AdicionaLinha(QStringLiteral("Obtendo arquivo "), c.NomeDoArquivo);
            // A file already there under another case of its name is the one written: never a second copy.
            const QString alvo =
                LocalizaArquivo(pasta_ + SubpastaDoTipo(c.TipoDePasta) + QLatin1Char('/') + c.NomeDoArquivo);
            if (MantemArquivoExistente(c, alvo, bancosDoUsuario)) {
                TrocaUltimaLinha(QStringLiteral("Arquivo já existe. Mantendo arquivo existente:"), c.NomeDoArquivo);
                MarcaLinhaConcluida();
            } else if (AlteradoDepoisDaInstalacao(c, alvo, pasta_, anterior)) {
                TrocaUltimaLinha(QStringLiteral("Arquivo alterado depois da instalação anterior. Mantendo arquivo "
                                                "alterado: "),
                                 c.NomeDoArquivo);
                MarcaLinhaConcluida();
            } else {
                TrocaUltimaLinha(QStringLiteral("Descompactando arquivo "), c.NomeDoArquivo);
                AvancaProgresso(1);
                QByteArray conteudo;
                if (!DescompactaGZip(compactado, conteudo)) {
                    MarcaLinhaComErro();
                    codigosComFalha_.insert(c.CodigoDoComponente);
                    AvancaProgresso(1);
                } else {
                    conteudo = ConteudoAjustado(c.NomeDoArquivo, conteudo);
                    TrocaUltimaLinha(QStringLiteral("Instalando arquivo "), c.NomeDoArquivo);
                    AvancaProgresso(1);
                    acomp_.Mensagem(LocalDaMensagem::Complementar,
                                    QStringLiteral("Gravando o arquivo \r\n") + QDir::toNativeSeparators(alvo));
                    // The information file this run unpacked a moment ago is no earlier file.
                    const bool existia = QFileInfo::exists(alvo) && alvo != arquivoDeInformacoes_;
                    acomp_.Espera(10);
                    if (GravaArquivo(alvo, conteudo, c.Classe, c.Classe == ClasseDoManifesto::Programa)) {
                        if (marcaDeData_) {
                            QFile f(alvo);
                            if (f.open(QIODevice::ReadWrite)) {
                                f.setFileTime(dataDaMarca_, QFileDevice::FileAccessTime);
                                f.setFileTime(dataDaMarca_, QFileDevice::FileModificationTime);
                            }
                        }
                        MarcaLinhaConcluida();
                        if (c.NomeDoArquivo == ArquivoRemovedor) removedorGravado_ = true;
                        // A line for the earlier file only where there was one: into an empty folder it would
                        // report work that never happened.
                        if (existia) {
                            AdicionaLinha(QStringLiteral("Apagando arquivo anterior "), c.NomeDoArquivo);
                            MarcaLinhaConcluida();
                        }
                    } else {
                        MarcaLinhaComErro();
                        codigosComFalha_.insert(c.CodigoDoComponente);
                    }
                }
            }
        }
        AvancaProgresso(1);
        if (interrompida_) return;
    }
}

void TInstalacao::EtapaCopiaProgramas() {
    if (interrompida_) return;
    CriaPastas();
    IniciaProgresso(4 * NumeroComponentesInstalacao + 14);
    acomp_.Mensagem(LocalDaMensagem::Aguarde,
                    QStringLiteral("Por favor, aguarde um momento. \r\n\r\nCopiando arquivos de programa e arquivos "
                                   "auxiliares em [%1]")
                        .arg(QDir::toNativeSeparators(pasta_)));
    acomp_.Mensagem(LocalDaMensagem::Faixa,
                    QStringLiteral("Copiando arquivos de programa e arquivos auxiliares em [%1]")
                        .arg(QDir::toNativeSeparators(pasta_)));
    if (interrompida_) return;
    LeInformacoesDeInstalacao();
    InstalaComponentes(PastaProgramas);
    acomp_.Mensagem(LocalDaMensagem::Aguarde, QStringLiteral("Por favor, aguarde um momento. \r\n\r\nProgramas "
                                                             "copiados. Verificando integridade das cópias "
                                                             "instaladas ..."));
    acomp_.Mensagem(LocalDaMensagem::Faixa, QStringLiteral(" Verificando se arquivos copiados estão íntegros ..."));
    AvancaProgresso(2);
}

// Step 6 -----------------------------------------------------------------------------------------------------

void TInstalacao::EtapaExemplosEConfiguracao() {
    if (interrompida_) return;
    acomp_.Mensagem(LocalDaMensagem::Aguarde,
                    QStringLiteral("Por favor, aguarde um momento. \r\n\r\nCopiando planilhas exemplo ..."));
    acomp_.Mensagem(LocalDaMensagem::Faixa, QStringLiteral("Copiando planilhas exemplo ..."));
    InstalaComponentes(PastaPlanilhasExemplo);
    if (interrompida_) return;
    acomp_.Mensagem(LocalDaMensagem::Aguarde,
                    QStringLiteral("Por favor, aguarde um momento. \r\n\r\nCopiando bancos de dados exemplo ..."));
    acomp_.Mensagem(LocalDaMensagem::Faixa, QStringLiteral("Copiando bancos de dados exemplo ..."));
    InstalaComponentes(PastaBancosDeDados);
    if (interrompida_) return;
    AjustaConfiguracoes();
    if (interrompida_) return;
    PreencheProgresso();
}

namespace {

const QString ArquivoOrvanVizi = QStringLiteral("OrvanVizi.cnf");
const QString ArquivoVododo = QStringLiteral("Vododo di Zuvav Erez.cnf");

} // namespace

QByteArray TInstalacao::ConteudoAjustado(const QString& nome, const QByteArray& atual) const {
    ConteudoIni ini;
    ini.Carrega(atual);
    if (nome.compare(ArquivoOrvanVizi, Qt::CaseInsensitive) == 0 && escolhas_.InstalarOrvan) {
        for (int i = 1; i <= 9; ++i) ini.Escreve(QStringLiteral("CNF_Recentes"), QStringLiteral("ItMn%1").arg(i), {});
        const QString secao = QStringLiteral("OrvanVIZI");
        ini.Escreve(secao, QStringLiteral("PathCabec"), PastaDosProgramas());
        ini.Escreve(secao, QStringLiteral("PathRodape"), PastaDosProgramas());
        ini.Escreve(secao, QStringLiteral("PathLer"), pasta_ + QStringLiteral("Planilhas/"));
        ini.Escreve(secao, QStringLiteral("PathGravar"), pasta_ + QStringLiteral("Planilhas/"));
        ini.Escreve(secao, QStringLiteral("PathLaudos"), pasta_ + QStringLiteral("Laudos/"));
    } else if (nome.compare(ArquivoVododo, Qt::CaseInsensitive) == 0 &&
               (escolhas_.InstalarQLM || escolhas_.InstalarKRQ)) {
        const QString d = QStringLiteral("Diretorios");
        ini.Escreve(d, QStringLiteral("Txt"), pasta_ + QStringLiteral("Planilhas/"));
        ini.Escreve(d, QStringLiteral("Qv3"), pasta_ + QStringLiteral("Planilhas/"));
        ini.Escreve(d, QStringLiteral("Rtf"), pasta_ + QStringLiteral("Laudos/"));
        ini.Escreve(d, QStringLiteral("BackUp"), pasta_ + QStringLiteral("Backup/"));
        for (const char* secao : {"QLM_recentes", "KRQ_recentes"})
            for (int i = 1; i <= 10; ++i) ini.Escreve(QLatin1String(secao), QStringLiteral("BD%1").arg(i), {});
    } else {
        return atual;
    }
    ini.Escreve(SecaoDaMarcaDaInstalacao, ChaveDaMarcaDaInstalacao, marca_);
    return ini.Bytes();
}

bool TInstalacao::AjustaArquivoDeConfiguracao(const QString& nome) {
    // The file as this run wrote it, or as an earlier installation left it (kept, or not written now).
    const QString arquivo = arquivoSemCaixa(PastaDosProgramas(), nome);
    QByteArray atual;
    if (QFile f(arquivo); f.open(QIODevice::ReadOnly)) atual = f.readAll();
    const QByteArray ajustado = ConteudoAjustado(nome, atual);
    const bool ok = (ajustado == atual && QFileInfo::exists(arquivo)) ||
                    (GravaArquivoInteiro(arquivo, ajustado) && Anota(ClasseDoManifesto::Configuracao, arquivo));
    if (!ok)
        codigosComFalha_.insert(nome.compare(ArquivoOrvanVizi, Qt::CaseInsensitive) == 0 ? ComponenteOrvan
                                                                                         : ComponenteBancosDeDados);
    return ok;
}

namespace {

// The database's name in its structure file: the text between "«" and "»" of the first line in which
// "BANCO_DE_DADOS" begins within the first five characters. Empty when no such line holds both marks. Any line end
// ends a line: in a file of CR-only lines, read as one line, the keyword would lie far past the fifth character.
bool NomeDoBancoNaEstrutura(const QString& arquivoTab, QString& nome) {
    nome.clear();
    QFile f(arquivoTab);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) return false;
    for (const QString& linha : SeparaLinhas(DeWindows1252(bytes))) {
        const qsizetype p = linha.indexOf(QLatin1String("BANCO_DE_DADOS"));
        if (p < 0 || p >= 5) continue;
        const qsizetype abre = linha.indexOf(QChar(0xAB));
        const qsizetype fecha = linha.indexOf(QChar(0xBB));
        if (abre >= 0 && fecha > abre) nome = linha.mid(abre + 1, fecha - abre - 1);
        break;
    }
    return true;
}

} // namespace

void TInstalacao::RegistraBancosDeDados() {
    const QString pastaDosBancos = pasta_ + SubpastaDoTipo(PastaBancosDeDados) + QLatin1Char('/');
    // One registry, whatever the case of its name; its registrations are kept and merged with what is found.
    const QString arquivo = arquivoSemCaixa(PastaDosProgramas(), QStringLiteral("BDADOS.INI"));
    TMemIniFile ini(arquivo);
    const QString d = QStringLiteral("Diretorios");
    const auto pastaValida = [&](const QString& chave, const QString& padrao) {
        const QString atual = ini.ReadString(d, chave, QString());
        if (atual.isEmpty() || !QFileInfo(atual).isDir()) ini.WriteString(d, chave, padrao);
    };
    pastaValida(QStringLiteral("Dados"), pastaDosBancos);
    pastaValida(QStringLiteral("Backup"), pasta_ + QStringLiteral("Backup/"));
    AvancaProgresso(1);
    const QString nomes = QStringLiteral("Nomes dos bancos de dados");
    const QString chaveArquivo = QStringLiteral("ARQUIVO_DE_DADOS");

    const QDir dir(pastaDosBancos);
    QStringList tabelas;
    for (const QString& n : dir.entryList(QDir::Files, QDir::Name))
        if (n.endsWith(QLatin1String(".db"), Qt::CaseInsensitive)) tabelas << n;
    for (const QString& tabela : tabelas) {
        const QString base = tabela.left(tabela.size() - 3);
        QString estrutura;
        for (const QString& n : dir.entryList(QDir::Files))
            if (n.compare(base + QStringLiteral(".TAB"), Qt::CaseInsensitive) == 0) estrutura = dir.filePath(n);
        if (estrutura.isEmpty()) continue;
        AdicionaLinha(QStringLiteral("Ativando banco de dados do arquivo "), tabela);
        QString nome;
        if (!NomeDoBancoNaEstrutura(estrutura, nome)) {
            MarcaLinhaComErro();
        } else if (!nome.isEmpty()) {
            // A name registered for another table is not taken over: the table gets the next free name.
            QString registrado = nome;
            while (ini.ValueExists(nomes, registrado) &&
                   ini.ReadString(registrado, chaveArquivo, QString()).compare(tabela, Qt::CaseInsensitive) != 0 &&
                   !ini.ReadString(registrado, chaveArquivo, QString()).isEmpty())
                registrado = IncrementaNumeroFinal(registrado);
            ini.WriteInteger(nomes, registrado, 1);
            ini.WriteString(registrado, chaveArquivo, tabela);
            MarcaLinhaConcluida();
        }
        acomp_.Espera(100);
        AvancaProgresso(1);
    }
    GravaMarcaDaInstalacao(ini, marca_);
    if (ini.UpdateFile() && Anota(ClasseDoManifesto::Configuracao, arquivo)) return;
    AdicionaLinha(QStringLiteral("Gravando o registro dos bancos de dados "), QFileInfo(arquivo).fileName());
    MarcaLinhaComErro();
    codigosComFalha_.insert(ComponenteBancosDeDados);
}

void TInstalacao::AjustaConfiguracoes() {
    if (escolhas_.InstalarOrvan) {
        AdicionaLinha(QStringLiteral("Ajustando configurações do Orvan Vivo"));
        acomp_.Mensagem(LocalDaMensagem::Aguarde,
                        QStringLiteral("Por favor, aguarde um momento. \r\n\r\nAjustando configurações do Orvan Vivo"));
        acomp_.Espera(500);
        if (AjustaArquivoDeConfiguracao(ArquivoOrvanVizi))
            MarcaLinhaConcluida();
        else
            MarcaLinhaComErro();
        AvancaProgresso(1);
    }
    if (escolhas_.InstalarQLM || escolhas_.InstalarKRQ) {
        acomp_.Mensagem(LocalDaMensagem::Faixa, QStringLiteral("Ajustando arquivos de configuração"));
        acomp_.Mensagem(LocalDaMensagem::Aguarde, QStringLiteral("Por favor, aguarde um momento. \r\n\r\nAjustando "
                                                                 "configurações do K.R.Q. e Q.L.M."));
        AdicionaLinha(QStringLiteral("Ajustando configurações do K.R.Q. e Q.L.M."));
        acomp_.Espera(400);
        if (AjustaArquivoDeConfiguracao(ArquivoVododo))
            MarcaLinhaConcluida();
        else
            MarcaLinhaComErro();
        AvancaProgresso(1);
        acomp_.Mensagem(LocalDaMensagem::Aguarde, QStringLiteral("Por favor, aguarde um momento. \r\n\r\nProcurando e "
                                                                 "ativando bancos de dados existentes"));
        acomp_.Mensagem(LocalDaMensagem::Faixa, QStringLiteral("Procurando e ativando bancos de dados existentes"));
        RegistraBancosDeDados();
        acomp_.Espera(250);
    }
}

// Step 7 -----------------------------------------------------------------------------------------------------

bool TInstalacao::ComoListadoNoManifesto(const QString& arquivo) const {
    ManifestoDaInstalacao m;
    QString erro;
    if (!QFileInfo(arquivo).isFile() || !LeManifesto(pasta_, m, erro)) return false;
    const ItemDoManifesto* item = ItemDoArquivo(m, QDir(pasta_).relativeFilePath(arquivo));
    return item && Sha256DoArquivo(arquivo).compare(item->sha256, Qt::CaseInsensitive) == 0;
}

bool TInstalacao::ProgramaInteiro(const QString& id) const {
    QList<int> codigos{ComponenteComum};
    if (id == ProgramaOrvan.Id)
        codigos << ComponenteOrvan;
    else if (id == ProgramaQLM.Id)
        codigos << ComponenteQLM << ComponenteBancosDeDados;
    else if (id == ProgramaKRQ.Id)
        codigos << ComponenteKRQ << ComponenteBancosDeDados;
    for (int c : codigos)
        if (codigosComFalha_.contains(c)) return false;
    const TProgramaDoDesktop* p = ProgramaDoId(id);
    return p && QFileInfo(PastaDosProgramas() + p->Arquivo).isFile();
}

bool TInstalacao::EntradaDeOutraInstalacao(const QString& entrada) const {
    const QString outra = InstalacaoDaEntrada(entrada);
    return !outra.isEmpty() && QDir::cleanPath(outra) != QDir::cleanPath(pasta_);
}

void TInstalacao::AnotaInstalacaoAnterior(const QString& entrada) {
    const QString outra = InstalacaoDaEntrada(entrada);
    if (outra.isEmpty() || QDir::cleanPath(outra) == QDir::cleanPath(pasta_)) return;
    // That installation's own predecessors come after it: should it be gone by the time this one is removed,
    // the one before it takes the entries back.
    QStringList anteriores{QDir::cleanPath(outra)};
    ManifestoDaInstalacao m;
    QString erro;
    if (LeManifesto(outra, m, erro))
        for (const ItemDoManifesto& item : m.itens)
            if (item.classe == ClasseDoManifesto::InstalacaoAnterior) anteriores << QDir::cleanPath(item.caminho);
    for (const QString& a : anteriores) {
        if (a == QDir::cleanPath(pasta_) || anterioresAnotadas_.contains(a)) continue;
        anterioresAnotadas_.insert(a);
        AcrescentaAoManifesto(pasta_, {ClasseDoManifesto::InstalacaoAnterior, QStringLiteral("-"), a}, erro);
    }
}

bool TInstalacao::GravaEntrada(const QString& pasta, const QString& arquivo, const QByteArray& texto, bool executavel) {
    if (!CriaPasta(pasta)) return false;
    const QString caminho = comBarra(pasta) + arquivo;
    if (arquivo.endsWith(QLatin1String(".desktop"))) AnotaInstalacaoAnterior(caminho);
    if (!GravaArquivoInteiro(caminho, texto)) return false;
    QFile::Permissions perm = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    // A desktop copy is started only when it is executable (it says the user trusts it).
    if (executavel) perm |= QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    QFile::setPermissions(caminho, perm);
    return Anota(ClasseDoManifesto::Entrada, caminho);
}

void TInstalacao::GravaIcones(const QString& pastaDeDados, const QString& id) {
    static const QHash<QString, QColor> cores = {{QStringLiteral("orvan-vivo"), QColor(20, 70, 160)},
                                                 {QStringLiteral("qlm-vivo"), QColor(0, 120, 90)},
                                                 {QStringLiteral("krq-vivo"), QColor(150, 60, 20)},
                                                 {IdRemocao, QColor(110, 110, 110)}};
    for (int tamanho : {48, 256}) {
        const QString pasta = pastaDeDados + QStringLiteral("/icons/hicolor/%1x%1/apps").arg(tamanho);
        GravaEntrada(pasta, id + QStringLiteral(".png"), IconeDoPrograma(cores.value(id), tamanho), false);
    }
}

void TInstalacao::ApagaEntrada(const QString& caminho) {
    if (QFileInfo(caminho).isFile()) QFile::remove(caminho);
}

void TInstalacao::AtualizaBancosDoDesktop(const QString& pastaDeDados) {
    // The caches of the desktop's databases are rebuilt by their own tools where the machine has them.
    const auto executa = [](const QString& programa, const QStringList& argumentos) {
        const QString p = QStandardPaths::findExecutable(programa);
        if (p.isEmpty()) return;
        QProcess proc;
        proc.setProcessChannelMode(QProcess::MergedChannels);
        proc.start(p, argumentos);
        proc.waitForFinished(60000);
    };
    executa(QStringLiteral("update-mime-database"), {pastaDeDados + QStringLiteral("/mime")});
    executa(QStringLiteral("update-desktop-database"), {pastaDeDados + QStringLiteral("/applications")});
}

void TInstalacao::RegistraNoDesktop() {
    acomp_.Mensagem(LocalDaMensagem::Complementar,
                    QStringLiteral("Verificando se arquivos de programa estão disponíveis e criando atalhos \r\ne "
                                   "registro no Windows para os aplicativos que compõem o Orvan Vivo:\r\n\r\n Orvan "
                                   "Vivo - módulo de estatística.\r\nQ.L.M. Vivo - Gerador de Bancos de "
                                   "Dados.\r\nK.R.Q. Vivo - Processador de Bancos de Dados."));
    acomp_.Mensagem(LocalDaMensagem::Mensagem, QStringLiteral("Registrando o Orvan Vivo."));
    acomp_.Mensagem(LocalDaMensagem::Mensagem, QStringLiteral("Criando atalhos na área de trabalho."));
    AvancaProgresso(1);

    const struct {
        const TProgramaDoDesktop& p;
        bool instalar, atalho, todos;
    } programas[] = {
        {ProgramaOrvan, escolhas_.InstalarOrvan, escolhas_.AtalhoOrvan, escolhas_.TodosOrvan},
        {ProgramaQLM, escolhas_.InstalarQLM, escolhas_.AtalhoQLM, escolhas_.TodosQLM},
        {ProgramaKRQ, escolhas_.InstalarKRQ, escolhas_.AtalhoKRQ, escolhas_.TodosKRQ},
    };
    bool algumParaTodos = false;
    bool algumInteiro = false;
    for (const auto& prog : programas) {
        const QString arquivoDaEntrada = prog.p.Id + QStringLiteral(".desktop");
        const QString menuDoUsuario = xdg_.DadosDoUsuario + QStringLiteral("/applications");
        const QString menuDoSistema = xdg_.DadosDoSistema + QStringLiteral("/applications");
        const QString menu = prog.todos ? menuDoSistema : menuDoUsuario;
        const QString copiaNaAreaDeTrabalho = xdg_.AreaDeTrabalho + QLatin1Char('/') + arquivoDaEntrada;
        if (prog.instalar && !ProgramaInteiro(prog.p.Id)) {
            // Its entries would start a program this run could not write whole: those already there (another
            // installation's, or this folder's earlier ones) stay as they are.
            AdicionaAviso(QStringLiteral("Atalhos do %1 não foram criados: o programa não foi instalado por completo")
                              .arg(prog.p.Nome));
        } else if (prog.instalar) {
            algumParaTodos = algumParaTodos || prog.todos;
            algumInteiro = true;
            GravaIcones(prog.todos ? xdg_.DadosDoSistema : xdg_.DadosDoUsuario, prog.p.Id);
            const QByteArray texto = TextoDaEntradaDoPrograma(prog.p.Id, PastaDosProgramas());
            // The copy goes on the desktop of the user who installs, also in an installation for every user: no
            // desktop is shared by all users, and the others find the program in their menu.
            if (prog.atalho) {
                AdicionaLinha(prog.p.LinhaDoAtalho);
                if (GravaEntrada(xdg_.AreaDeTrabalho, arquivoDaEntrada, texto, true)) MarcaLinhaConcluida();
                acomp_.Espera(250);
            } else {
                ApagaEntrada(copiaNaAreaDeTrabalho);
            }
            if (!prog.p.LinhaDoMenu.isEmpty()) AdicionaLinha(prog.p.LinhaDoMenu);
            if (GravaEntrada(menu, arquivoDaEntrada, texto, false) && !prog.p.LinhaDoMenu.isEmpty())
                MarcaLinhaConcluida();
            // The same program's entry in the other menu would show it twice.
            ApagaEntrada((prog.todos ? menuDoUsuario : menuDoSistema) + QLatin1Char('/') + arquivoDaEntrada);
            acomp_.Espera(250);
        } else {
            // A program this installation leaves out loses the entries this folder's earlier installation wrote for
            // it; those that start another installation's program stay its own.
            QStringList entradas{menuDoUsuario + QLatin1Char('/') + arquivoDaEntrada, copiaNaAreaDeTrabalho};
            if (::geteuid() == 0) entradas << menuDoSistema + QLatin1Char('/') + arquivoDaEntrada;
            for (const QString& e : entradas)
                if (!EntradaDeOutraInstalacao(e)) ApagaEntrada(e);
        }
        AvancaProgresso(1);
        acomp_.Espera(250);
    }

    // The ".Qv3" type and its default program, which the statistics program's entry serves. Without the statistics
    // program the type is still registered, but not by a run that could not write the files every program shares.
    if (escolhas_.InstalarOrvan ? !ProgramaInteiro(ProgramaOrvan.Id) : codigosComFalha_.contains(ComponenteComum)) {
        AdicionaAviso(QStringLiteral(
            "Arquivos QV3 não foram associados ao Orvan Vivo: o programa não foi instalado por completo"));
        AvancaProgresso(1);
    } else {
        AdicionaLinha(QStringLiteral("Associando arquivos QV3 ao Orvan Vivo"));
        AvancaProgresso(1);
        const bool todos = escolhas_.InstalarOrvan && escolhas_.TodosOrvan;
        const QString dados = todos ? xdg_.DadosDoSistema : xdg_.DadosDoUsuario;
        const QString config = todos ? xdg_.ConfigDoSistema : xdg_.ConfigDoUsuario;
        bool ok = GravaEntrada(
            dados + QStringLiteral("/mime/packages"), QStringLiteral("orvan-vivo.xml"),
            PacoteMime(TipoMimeQv3, QStringLiteral("Planilhas do Orvan Vivo"), QStringLiteral("*.qv3")), false);
        const QString mimeapps = config + QStringLiteral("/mimeapps.list");
        QByteArray atual;
        if (QFile f(mimeapps); f.open(QIODevice::ReadOnly)) atual = f.readAll();
        const QString valor = ProgramaOrvan.Id + QStringLiteral(".desktop");
        const QByteArray novo = DefineAplicativoPadrao(atual, TipoMimeQv3, valor);
        if (ok && novo != atual) ok = CriaPasta(config) && GravaArquivoInteiro(mimeapps, novo);
        // Listed also when the line was there already (another installation of the suite wrote it): once that
        // one is removed, this installation's removal must take the line out again.
        if (ok) {
            QString erro;
            ok = AcrescentaAoManifesto(
                pasta_, {ClasseDoManifesto::EntradaMimeapps, TipoMimeQv3 + QLatin1Char('=') + valor, mimeapps}, erro);
        }
        AtualizaBancosDoDesktop(dados);
        if (ok)
            MarcaLinhaConcluida();
        else
            MarcaLinhaComErro();
    }
    acomp_.Espera(250);
    AvancaProgresso(1);

    AdicionaLinha(QStringLiteral("Registrando programa de remoção"));
    AvancaProgresso(1);
    const QString removedor = PastaDosProgramas() + ArquivoRemovedor;
    const QString remover = PastaDosProgramas() + ArquivoRemoverOrvanVivo;
    // Only the program this run wrote whole, or the one an earlier installation in this folder wrote and nobody
    // changed since, is a removal program: a file cut short by a full disk, or none at all, is not.
    bool remocaoInteira = ComoListadoNoManifesto(remover);
    if (removedorGravado_ && QFileInfo(removedor).isFile()) {
        AdicionaLinha(QStringLiteral("Apagando programa de remoção anterior"));
        // The new program is renamed over the old one: the old stays in place until the new one is there.
        if (QFileInfo::exists(remover)) MarcaLinhaConcluida();
        AdicionaLinha(QStringLiteral("Renomeando novo programa de remoção para Remover Orvan Vivo"));
        remocaoInteira =
            ::rename(QFile::encodeName(removedor).constData(), QFile::encodeName(remover).constData()) == 0;
        if (remocaoInteira) MarcaLinhaConcluida();
    }
    if (QFileInfo(remover).isFile()) {
        // The manifest, with the removal program listed in it, is this system's record of the installation.
        if (Anota(ClasseDoManifesto::Programa, remover))
            MarcaLinhaConcluida();
        else
            MarcaLinhaComErro();
    }
    const QString menuDaRemocao =
        (algumParaTodos ? xdg_.DadosDoSistema : xdg_.DadosDoUsuario) + QStringLiteral("/applications");
    const QString entradaDaRemocao = menuDaRemocao + QLatin1Char('/') + IdRemocao + QStringLiteral(".desktop");
    if (!remocaoInteira) {
        // An entry for a program that is not there could never remove anything, and it would stand in place of
        // the entry of another installation that works.
        AdicionaAviso(QStringLiteral("Entrada do programa de remoção não foi criada: o programa de remoção não foi "
                                     "instalado por completo"));
    } else if (!algumInteiro && EntradaDeOutraInstalacao(entradaDaRemocao)) {
        // An installation none of whose programs is whole takes nothing over from one that works: that one's
        // removal entry stays, and this one is removed by its own program in its folder.
        AdicionaAviso(QStringLiteral("Entrada do programa de remoção não foi criada: a da instalação em [%1] "
                                     "continua, pois esta instalação não ficou completa")
                          .arg(QDir::toNativeSeparators(InstalacaoDaEntrada(entradaDaRemocao))));
    } else {
        AdicionaLinha(QStringLiteral("Criando entrada do Programa de remoção do Orvan Vivo no menu iniciar"));
        // Also after a failed run: the removal program is what takes away what the run did write.
        GravaIcones(algumParaTodos ? xdg_.DadosDoSistema : xdg_.DadosDoUsuario, IdRemocao);
        if (GravaEntrada(menuDaRemocao, IdRemocao + QStringLiteral(".desktop"),
                         TextoDaEntradaDoPrograma(IdRemocao, PastaDosProgramas()), false))
            MarcaLinhaConcluida();
    }
    acomp_.Espera(500);
    AvancaProgresso(1);
}

void TInstalacao::ApagaInformacoesDeInstalacao() {
    if (!arquivoDeInformacoes_.isEmpty()) QFile::remove(arquivoDeInformacoes_);
}

void TInstalacao::EtapaRegistroNoDesktop() {
    if (interrompida_) return;
    acomp_.Mensagem(LocalDaMensagem::Mensagem, QStringLiteral(" Registrando Orvan Vivo no Windows ..."));
    acomp_.Mensagem(LocalDaMensagem::Faixa, QStringLiteral(" Registrando Orvan Vivo no Windows ..."));
    acomp_.Mensagem(
        LocalDaMensagem::Complementar,
        QStringLiteral("Escrevendo ícone, extensão .QV3, e outras informações \r\nno registro do Windows."));
    RegistraNoDesktop();
    AvancaProgresso(1);
    ApagaInformacoesDeInstalacao();
    AvancaProgresso(1);
}

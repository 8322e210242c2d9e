/*
 * Clones a database as a new set of files beside the original and enters the clone in the
 * registry. The free functions load and save the user's options, reduce them to one mode number,
 * propose and check names, and word the texts that the mode calls for. CriaClone then writes the
 * structure, the view settings and the empty table in turn, and hands over to copiaDadosDoClone
 * when records are wanted. Both methods share erro_ and interrompido_, and an interruption is
 * noticed only where the progress object is polled. Registration comes last, and a clone that does
 * not finish has its files deleted.
 */
#include "database_model/core/Clonagem.h"

#include "database_model/core/CamposDosPaineis.h"
#include "database_model/core/InformacoesDoBanco.h"
#include "database_model/core/NomesDosBancos.h"
#include "database_model/core/RotinasDosBancos.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/ZqServicos.h"
#include "database_model/core/ZqTextoEstrutura.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString SecaoGeral = QStringLiteral("Geral");

// The size of a file that must be readable; -1 when it cannot be opened.
qint64 tamanhoLegivel(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    return f.size();
}

} // namespace

TOpcoesDeClone LeOpcoesDeClone(const TCustomIniFile& ini, bool gerador) {
    TOpcoesDeClone o;
    o.TodosOsDados = ini.ReadBool(SecaoGeral, QStringLiteral("CLONETD"), true);
    o.SemDados = ini.ReadBool(SecaoGeral, QStringLiteral("CLONESD"), false);
    o.ParteDosDados = ini.ReadBool(SecaoGeral, QStringLiteral("CLONEPD"), false);
    o.SoCamposVisiveis = ini.ReadBool(SecaoGeral, QStringLiteral("CLONACV"), false);
    o.SoRegistrosVisiveis = ini.ReadBool(SecaoGeral, QStringLiteral("CLONARV"), false);
    o.NomeAutomatico = ini.ReadBool(SecaoGeral, QStringLiteral("CLONEAA"), true);
    // The generator has no data grid: part of the data is all of it there.
    if (gerador) o.ParteDosDados = false;
    // This runs after the generator has dropped ParteDosDados, so a stored partial choice becomes
    // all the data there, unless SemDados is set too.
    if (o.SemDados)
        o.ParteDosDados = o.TodosOsDados = false;
    else if (o.ParteDosDados)
        o.TodosOsDados = false;
    else
        o.TodosOsDados = true;
    return o;
}

// The writes are chained with &&, so the first one that fails stops the rest: false can mean that
// some keys are already stored and the later ones keep their old values.
bool GravaOpcoesDeClone(TCustomIniFile& ini, const TOpcoesDeClone& o) {
    return ini.WriteBool(SecaoGeral, QStringLiteral("CLONETD"), o.TodosOsDados) &&
           ini.WriteBool(SecaoGeral, QStringLiteral("CLONESD"), o.SemDados) &&
           ini.WriteBool(SecaoGeral, QStringLiteral("CLONEPD"), o.ParteDosDados) &&
           ini.WriteBool(SecaoGeral, QStringLiteral("CLONACV"), o.SoCamposVisiveis) &&
           ini.WriteBool(SecaoGeral, QStringLiteral("CLONARV"), o.SoRegistrosVisiveis) &&
           ini.WriteBool(SecaoGeral, QStringLiteral("CLONEAA"), o.NomeAutomatico);
}

int ModoDasOpcoes(const TOpcoesDeClone& o) {
    if (o.SemDados) return mcSemDados;
    if (!o.ParteDosDados) return mcTodosOsDados;
    return mcParteDosDados + (o.SoCamposVisiveis ? mcCamposVisiveis : 0) +
           (o.SoRegistrosVisiveis ? mcRegistrosVisiveis : 0);
}

QString NomePropostoParaClone(const TCustomIniFile& registro, const QString& nome) {
    // The name is incremented once before the first test, so the proposal starts from the
    // successor of the given name even when that name is itself free in the registry. The loop
    // ends only because each increment gives a different name.
    QString n = IncrementaNumeroFinal(nome);
    while (NomeRegistrado(registro, n)) n = IncrementaNumeroFinal(n);
    return n;
}

// Only the characters are dealt with here; whether the resulting file already exists is found out
// later by ConfereNomesDoClone.
QString ArquivoAutomaticoDoClone(const QString& nomeNovo) {
    return SubstituiCaracteresInvalidos(nomeNovo) + QStringLiteral(".db");
}

// Comments made of blanks alone count as empty, as does an empty list; both give the single line
// with the database's name. Otherwise the original comments follow a heading line, unchanged and
// in their order.
QStringList DescricaoInicialDoClone(const QString& nome, const QStringList& comentarios) {
    bool vazios = true;
    for (const QString& c : comentarios)
        if (!c.trimmed().isEmpty()) vazios = false;
    if (vazios) return {QStringLiteral("Clone do banco de dados ") + nome};
    return QStringList{QStringLiteral("Clone do banco de dados:")} + comentarios;
}

QString DescricaoDosCampos(int modo, const TContagemDeCampos& arquivo, const TContagemDeCampos& grade) {
    // The grid's counts apply only when the mode limits the columns; a mode that limits just the
    // rows still describes the fields of the whole file.
    const TContagemDeCampos& c = SoCamposVisiveis(modo) ? grade : arquivo;
    const std::pair<int, std::pair<const char*, const char*>> pecas[] = {
        {c.Inteiros, {" num. inteiro,", " num. inteiros,"}},
        {c.Reais, {" num. real,", " num. reais,"}},
        {c.Calculados, {" calculado,", " calculados,"}},
        {c.Tabelas, {" tabelado, ", " tabelados, "}},
        {c.Booleanos, {" campo sim/não, ", " campos sim/não, "}},
        {c.Datas, {" data, ", " datas, "}},
        {c.Textos, {" texto, ", " textos, "}},
    };
    QString t;
    for (const auto& [n, textos] : pecas) {
        if (n <= 0) continue;
        if (t.isEmpty()) t = QStringLiteral(" ");
        t += Quantidade(n, textos.first, textos.second);
    }
    // The pieces end in a comma with or without a blank after it, so the trim must come before the
    // comma test; otherwise a list ending in " datas, " would keep its comma instead of getting a
    // full stop. With no field counted the text stays empty and is returned so.
    t = t.trimmed();
    if (t.endsWith(QLatin1Char(','))) t[t.size() - 1] = QLatin1Char('.');
    return t;
}

QString DescricaoDosRegistros(int modo, const TContagemDeCampos& arquivo, const TContagemDeCampos& grade) {
    if (modo == mcSemDados) return QStringLiteral("Nenhum registro será copiado para o banco de dados clone. ");
    // When the grid shows as many records as the file holds, the selection leaves nothing out and
    // the text for all the records is used instead.
    if (SoRegistrosVisiveis(modo) && grade.Registros != arquivo.Registros)
        return NumeroComMilhares(grade.Registros) +
               QStringLiteral(" registros (apenas os registros selecionados - visíveis na planilha de dados). ");
    return NumeroComMilhares(arquivo.Registros) + QStringLiteral(" registros (todos os registros do banco de dados). ");
}

// The numeric cases are sums built by ModoDasOpcoes: 28 limits rows and columns, 12 only rows, 20
// only columns. A partial mode with neither flag has no case and gets the all-data texts, which
// agrees with the copy, since that then takes all records and columns. The same cases appear in
// TextoDaConfirmacaoDoClone and must be kept in step with these if the flag values change.
TTextosDoModo TextosDoModo(int modo) {
    const QString inicio = QStringLiteral("Clonar (criar cópia do banco de dados) ");
    switch (modo) {
    case mcSemDados:
        return {inicio + QStringLiteral("sem dados"), QStringLiteral(" SEM REGISTROS (sem dados) "), Qt::red};
    case 28:
        return {
            inicio + QStringLiteral("com registros e dados selecionados (visíveis na planilha de dados)"),
            QStringLiteral("  só com os DADOS SELECIONADOS \r\n  dos CAMPOS VISÍVEIS na planilha\r\n ( só as linhas "
                           "e colunas visíveis )"),
            Qt::blue};
    case 12:
        return {inicio + QStringLiteral("com dados selecionados (visíveis na planilha de dados)"),
                QStringLiteral("  só com os DADOS SELECIONADOS \r\n ( só as linhas visíveis na planilha )"), Qt::blue};
    case 20:
        return {inicio +
                    QStringLiteral("com todos os registros dos dados selecionados (visíveis na planilha de dados)"),
                QStringLiteral("  só  com  os  CAMPOS  VISÍVEIS \r\n(todos os registros serão copiados\r\nmas só dados "
                               "das colunas visíveis)"),
                Qt::blue};
    default: break;
    }
    return {inicio + QStringLiteral("com todos os dados do banco"), QStringLiteral("  com TODOS OS DADOS "),
            QColor(0, 128, 0)};
}

QString TextoDaConfirmacaoDoClone(int modo) {
    // This mark is placed three times in the finished text and is not filled in here. By the
    // sentences around them, the first and third stand for the source database and the second for
    // the clone, so the names have to be put in by position. Its \cf2 selects the second entry of
    // the colour table below, blue.
    const QString campo = QStringLiteral("{\\cf2\\b [xx_CAMPO_xx]}");
    QString o;
    switch (modo) {
    case mcSemDados:
        o = TextoEmRtf(QStringLiteral("Serão copiados todos os campos, mas ")) + QStringLiteral("\\b ") +
            TextoEmRtf(QStringLiteral("nenhum registro (nenhum dado)")) + QStringLiteral("\\b0 ") +
            TextoEmRtf(QStringLiteral(": o banco de dados clone ficará vazio."));
        break;
    case 28:
        o = TextoEmRtf(
            QStringLiteral("Serão copiados só os registros visíveis e só os dados dos campos visíveis na planilha "
                           "de dados; os campos ocultos ficarão em branco."));
        break;
    case 12:
        o = TextoEmRtf(
            QStringLiteral("Serão copiados todos os campos, mas só os registros visíveis na planilha de dados."));
        break;
    case 20:
        o = TextoEmRtf(
            QStringLiteral("Serão copiados todos os registros, mas só os dados dos campos visíveis na planilha de "
                           "dados; os campos ocultos ficarão em branco."));
        break;
    default: o = TextoEmRtf(QStringLiteral("Serão copiados todos os campos e todos os registros.")); break;
    }
    // The RTF control words are joined in raw, while the Portuguese text goes through TextoEmRtf.
    // Passing the whole string through that function would treat the control words as text too.
    return QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Tahoma;}}"
                          "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;}\\pard\\f0\\fs22\\cf1 ") +
           TextoEmRtf(QStringLiteral("O banco de dados ")) + campo +
           TextoEmRtf(QStringLiteral(" será clonado (copiado) como um novo "
                                     "banco de dados com o nome ")) +
           campo + QStringLiteral(".\\par\\pard\\sb114 ") + o + QStringLiteral("\\par\\pard\\sb114 ") +
           TextoEmRtf(QStringLiteral("O banco de dados ")) + campo +
           TextoEmRtf(QStringLiteral(" não sofrerá qualquer alteração neste processo de clonagem.")) +
           QStringLiteral("\\par\\pard\\sb114\\b ") +
           TextoEmRtf(QStringLiteral("Confirma a clonagem do banco de dados?")) + QStringLiteral("\\b0\\par}");
}

// An open record sheet supplies its own columns through ColunasDaTela. The other path reads the
// blocks and ends with EEstruturaInvalida if one cannot be read, so a caller must be ready for an
// exception.
std::vector<TColunaDaTabela> ColunasParaOClone(const TEstrutBancoDeDados& e) {
    if (e.ColunasDaTela) return e.ColunasDaTela();
    // Without a record sheet, the columns its panels would hold, read from the blocks of the structure file.
    return ColunasDosCampos(CamposDosBlocos(e.Blocos));
}

// Returns the first problem found as a message for the user, or an empty string when both names
// can be used. It has to pass before anything is written, because the cleanup of a failed clone
// deletes files by the new name without asking whose they are.
QString ConfereNomesDoClone(const TEstrutBancoDeDados& e, const TPedidoDeClone& p) {
    const QString problema = ProblemaNoNomeDoBanco(p.NomeNovo);
    if (!problema.isEmpty()) return problema;
    if (NomeRegistrado(e.Registro, p.NomeNovo))
        return QStringLiteral("Já existe outro banco de dados com o nome [") + p.NomeNovo + QStringLiteral("]");
    const TFaltaNoNomeDeArquivo falta = ConfereNomeDeArquivo(p.ArquivoNovo);
    if (falta != TFaltaNoNomeDeArquivo::Nenhuma)
        return TituloDaFalta(falta) + QStringLiteral("\r\n") + TextoDaFalta(falta);
    if (ExisteArquivoDoBanco(e.DiretorioDeDados, p.ArquivoNovo))
        return QStringLiteral("Já existe outro banco de dados usando o arquivo [") + p.ArquivoNovo +
               QStringLiteral("]");
    return {};
}

// Both arguments are kept as references, so the structure and the progress object must outlive
// this one.
TClonagem::TClonagem(TEstrutBancoDeDados& estrutura, TAcompanhamentoDaClonagem& acompanhamento)
    : estrutura_(estrutura), acompanhamento_(acompanhamento) {}

// May be called after any step of the cloning: QFile::remove on a file not yet created just
// returns false. It must not be called before ConfereNomesDoClone has accepted the file name, or
// it would delete another database's files.
void TClonagem::apagaArquivosDoClone(const QString& arquivoNovo) {
    // The names were checked free before anything was written: every file of the set is the clone's.
    for (const QString& ext : ExtensoesDoBanco)
        QFile::remove(LocalizaArquivo(estrutura_.DiretorioDeDados + TrocaExtensao(arquivoNovo, ext)));
    for (const char* ext : {".TBB", ".LCK"})
        QFile::remove(LocalizaArquivo(estrutura_.DiretorioDeDados + TrocaExtensao(arquivoNovo, QLatin1String(ext))));
}

// Returns mrYes for a finished and registered clone, and mrCancel when it is refused before any
// clone file is written, with the message already shown. An interruption gives mrNone before the
// table is created and mrAbort from then on. A failure gives -100 with its reason in erro_ and no
// message shown here. Both members are reset first, so one object can make several clones.
int TClonagem::CriaClone(const TPedidoDeClone& p) {
    erro_.clear();
    interrompido_ = false;
    TEstrutBancoDeDados& e = estrutura_;
    const QString dir = e.DiretorioDeDados;
    acompanhamento_.Progresso(0);
    acompanhamento_.Estado(QStringLiteral("Aguarde..."));

    const QString motivo = ConfereNomesDoClone(e, p);
    if (!motivo.isEmpty()) {
        MensagemDoBanco(motivo, mtError);
        return mrCancel;
    }
    const QString caminhoNovo = dir + p.ArquivoNovo;
    {
        // Created only when no such file exists, so the check can never truncate one.
        QFile teste(caminhoNovo);
        if (!teste.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            MensagemDoBanco(QStringLiteral("  Não é possível criar um arquivo com nome ") + p.ArquivoNovo +
                                QStringLiteral(".\r\nPor favor, altere o nome deste arquivo e tente novamente  "),
                            mtError);
            return mrCancel;
        }
        teste.close();
        // The probe is removed again at once, so that the later steps find the name free and a
        // cancel in the checks below leaves no empty file behind.
        teste.remove();
    }

    const QString origemDB = LocalizaArquivo(dir + e.Cabecalho.ArquivoDados);
    const QString origemTab = LocalizaArquivo(dir + TrocaExtensao(e.Cabecalho.ArquivoDados, QStringLiteral(".TAB")));
    const QString origemIni = LocalizaArquivo(dir + TrocaExtensao(e.Cabecalho.ArquivoDados, QStringLiteral(".INI")));
    // A database without view settings is cloned without them.
    const bool temIni = QFileInfo(origemIni).isFile();
    // An INI that exists but cannot be opened counts as zero bytes here instead of stopping the
    // clone; the failure then shows when CopiaArquivo is tried. The structure and data files have
    // no such tolerance and are tested below.
    const qint64 wIni = temIni ? std::max<qint64>(0, tamanhoLegivel(origemIni)) : 0;
    const qint64 wTab = tamanhoLegivel(origemTab);
    qint64 wDb = tamanhoLegivel(origemDB);
    for (const auto& [tamanho, caminho] : {std::pair{wTab, origemTab}, std::pair{wDb, origemDB}})
        if (tamanho < 0) {
            MensagemDoBanco(
                QStringLiteral("  Ocorreu um problema com a leitura de um dos arquivos de dados do  ") +
                    QFileInfo(caminho).fileName() + QStringLiteral(".\r\n") +
                    QStringLiteral(
                        "\r\n  Por favor, verifique se este banco de dados está em uso e tente novamente.  ") +
                    QStringLiteral("\r\n  Se este erro persistir, execute a ambulância do Q.L.M. neste banco de dados "
                                   "antes de uma nova tentativa. "),
                mtError);
            return mrCancel;
        }
    // Creating the empty table is weighed as a second wTab in the progress. Without records that
    // is the last step, so wDb is replaced by wTab to let the bar reach its end: with wIni 10 and
    // wTab 40 the total is 90, and the steps report 44, 55 and 100.
    if (p.Modo == mcSemDados) wDb = wTab;
    const qint64 total = std::max<qint64>(1, wIni + wTab + wDb);

    int resultado = mrAbort;
    // The early returns inside this block delete the clone's files themselves, because they skip
    // the common cleanup after it. A std::exception does reach that cleanup, with the result set
    // to -100.
    try {
        acompanhamento_.Estado(QStringLiteral("Copiando a estrutura de dados..."));
        QFile fTab(origemTab);
        QStringList linhas;
        // If the structure file cannot be opened now, although it could when it was measured, the
        // list stays empty and the next test treats that as a failure.
        if (fTab.open(QIODevice::ReadOnly)) linhas = LinhasDoTexto(fTab.readAll());
        // The clone's structure names the clone: the registry is rebuilt from this line when it is lost.
        if (linhas.isEmpty() || !TrocaNomeEComentarios(linhas, p.NomeNovo, p.Descricao) ||
            !GravaArquivoInteiro(dir + TrocaExtensao(p.ArquivoNovo, QStringLiteral(".TAB")), TextoDasLinhas(linhas))) {
            erro_ = QStringLiteral("Não foi possível gravar a estrutura do banco de dados clone");
            apagaArquivosDoClone(p.ArquivoNovo);
            return -100;
        }
        acompanhamento_.Progresso(static_cast<int>(wTab * 100 / total));
        PausaDoBanco(500);
        interrompido_ = acompanhamento_.Interrompido();

        if (!interrompido_) {
            acompanhamento_.Estado(QStringLiteral("Copiando a layout da planilha..."));
            if (temIni && !CopiaArquivo(origemIni, dir + TrocaExtensao(p.ArquivoNovo, QStringLiteral(".INI")), true)) {
                erro_ = QStringLiteral("Não foi possível copiar o arquivo de layout da planilha");
                apagaArquivosDoClone(p.ArquivoNovo);
                return -100;
            }
            acompanhamento_.Progresso(static_cast<int>((wIni + wTab) * 100 / total));
            PausaDoBanco(500);
            interrompido_ = acompanhamento_.Interrompido();
        }
        // From here an interruption leads to mrNone; after the table is created, resultado simply
        // keeps its initial mrAbort. Either value leads to the cleanup at the end.
        if (interrompido_) {
            resultado = mrNone;
        } else {
            acompanhamento_.Estado(QStringLiteral("Montando o arquivo de dados ..."));
            PausaDoBanco(500);
            QString erro;
            bool criou;
            if (e.Tabela && e.ColunasDaTela) {
                criou = e.CriaTabelaDosPaineis(caminhoNovo, &erro);
                // The new table is discarded whether or not its creation worked, so this must stay
                // ahead of the test of criou, which returns early.
                e.Tabela->DescartaTabelaNova();
            } else {
                T_DBF tabela;
                criou = tabela.CriaTabela(caminhoNovo, ColunasParaOClone(e), &erro);
            }
            if (!criou) {
                erro_ = erro;
                apagaArquivosDoClone(p.ArquivoNovo);
                return -100;
            }
            acompanhamento_.Progresso(static_cast<int>((wIni + 2 * wTab) * 100 / total));
            PausaDoBanco(500);
            interrompido_ = acompanhamento_.Interrompido();
            if (!interrompido_)
                resultado = p.Modo == mcSemDados ? mrYes : copiaDadosDoClone(p, caminhoNovo, wIni, wTab, wDb);
        }
        // The && makes registration depend on mrYes, so an interrupted or failed copy never enters
        // the registry. If registering fails, the entry is removed in case part of it was written,
        // and the result of -100 then has the files deleted as well.
        if (resultado == mrYes && !RegistraNoRegistro(e.Registro, p.NomeNovo, p.ArquivoNovo, e.PastaParaORegistro())) {
            e.RemoveDoRegistro(p.NomeNovo);
            erro_ = QStringLiteral("Não foi possível registrar o banco de dados clone");
            resultado = -100;
        }
    } catch (const std::exception& ex) {
        erro_ = QString::fromLocal8Bit(ex.what());
        resultado = -100;
    }
    if (resultado != mrYes) apagaArquivosDoClone(p.ArquivoNovo);
    acompanhamento_.Progresso(100);
    PausaDoBanco(500);
    return resultado;
}

// Fills the empty table that CriaClone has just created. Returns mrYes once it is written, mrAbort
// on interruption and -100 with erro_ set on failure. The files are left for the caller to delete;
// the table objects are local and so are already destroyed by then.
int TClonagem::copiaDadosDoClone(const TPedidoDeClone& p, const QString& caminhoNovo, qint64 wIni, qint64 wTab,
                                 qint64 wDb) {
    TEstrutBancoDeDados& e = estrutura_;
    TTabelaParadox clone, origemArquivo;
    QString erro;
    if (!clone.Abre(caminhoNovo, TModoDeAbertura::Exclusivo, &erro, &IndiceDaSelecao)) {
        erro_ = erro;
        return -100;
    }
    const bool daGrade = SoRegistrosVisiveis(p.Modo) || SoCamposVisiveis(p.Modo);
    // Must precede the uses of p.Grade below, which dereference it unchecked. A mode that limits
    // only the columns needs the grid as well, for its column list.
    if (daGrade && (!p.Grade || !p.Grade->Tabela || !p.Grade->Tabela->Aberta())) {
        erro_ = QStringLiteral("A planilha de dados não está aberta");
        return -100;
    }
    const TTabelaParadox* origem = nullptr;
    std::vector<int> registros;
    if (SoRegistrosVisiveis(p.Modo)) {
        origem = p.Grade->Tabela;
        // These positions are indexes into the grid's own table, so that table has to be the
        // source; the same numbers applied to another opening of the file could point to other
        // records.
        registros = p.Grade->Posicoes;
    } else {
        // The table this program holds open cannot be opened a second time: its records are read as it holds them.
        const QString arquivo = LocalizaArquivo(e.DiretorioDeDados + e.Cabecalho.ArquivoDados);
        // The source is only pointed to. origemArquivo is declared at the top of the function so
        // that, when the file has to be opened here, it lives as long as this pointer.
        origem = TabelaAbertaDoArquivo(e.TabelaAberta, arquivo);
        if (!origem) {
            if (!origemArquivo.Abre(arquivo, TModoDeAbertura::Compartilhado, &erro, &IndiceDaSelecao)) {
                erro_ = erro;
                return -100;
            }
            origem = &origemArquivo;
        }
        for (int i = 0; i < origem->NumeroDeRegistros(); ++i) registros.push_back(i);
    }
    QStringList colunas;
    if (SoCamposVisiveis(p.Modo))
        colunas = p.Grade->CamposDasColunas;
    else
        for (const auto& c : origem->Campos()) colunas << c.Nome;

    // Each column of the source with its column in the clone; a source column the clone lacks cannot be copied.
    struct Par {
        int de, para;
    };
    std::vector<Par> pares;
    for (const QString& nome : colunas) {
        const int de = origem->IndiceDoCampo(nome), para = clone.IndiceDoCampo(nome);
        if (de < 0 || para < 0) {
            erro_ = QStringLiteral("O campo ") + nome + QStringLiteral(" não existe no banco de dados clone");
            return -100;
        }
        // Skipped after the existence test: an auto-increment column must still exist on both
        // sides, but its value is not taken from the source.
        if (clone.Campos()[static_cast<size_t>(para)].Tipo == TTipoCampoParadox::AutoIncremento) continue;
        pares.push_back({de, para});
    }
    const int selecionado = clone.IndiceDoCampo(ColunaSelecionado);

    const int n = static_cast<int>(registros.size());
    const int m = static_cast<int>(colunas.size());
    acompanhamento_.Estado(QStringLiteral("Copiando ") + QString::number(n) +
                           (n == 1 ? QStringLiteral(" registro") : QStringLiteral(" registros")) +
                           QStringLiteral(" de ") + QString::number(m) +
                           (m == 1 ? QStringLiteral(" campo") : QStringLiteral(" campos")) + QStringLiteral("..."));
    acompanhamento_.RegistroCopiado(QString());
    const qint64 total = std::max<qint64>(1, wIni + wTab + wDb);
    // The share of the progress left for the records. With wIni 10, wTab 40 and wDb 950 the steps
    // before this took 9, so parte is 91 and the loop goes on from 9: for 10 records, the first
    // reports 9 and the last 90. CriaClone reports the final 100.
    const qint64 parte = 100 - (2 * wTab + wIni) * 100 / total;
    for (int i = 0; i < n && !interrompido_; ++i) {
        const TRegistroParadox& de = origem->Registro(registros[static_cast<size_t>(i)]);
        // Starts with one slot for each column of the clone, and only the paired ones are filled,
        // so the columns hidden in the grid stay blank.
        TRegistroParadox para(clone.Campos().size());
        for (const Par& c : pares) {
            const QVariant& v = de[static_cast<size_t>(c.de)];
            // Text columns get the value converted to text, since the source column may hold
            // another type. An invalid QVariant is passed on as it is, so that an empty field
            // stays empty instead of going through the conversion.
            para[static_cast<size_t>(c.para)] =
                clone.Campos()[static_cast<size_t>(c.para)].Tipo == TTipoCampoParadox::Alfa && v.isValid()
                    ? QVariant(ValorComoTexto(v))
                    : v;
        }
        // Set after the copy so that it overrides whatever the source record held: every record of
        // the clone starts out selected.
        if (selecionado >= 0) para[static_cast<size_t>(selecionado)] = true;
        if (!clone.Insere(std::move(para), &erro)) {
            // A value that cannot be copied is a failure of the clone, not a choice of the user.
            erro_ = erro;
            return -100;
        }
        acompanhamento_.Progresso(static_cast<int>(parte * i / n - parte + 100));
        acompanhamento_.RegistroCopiado(QStringLiteral("[") + QString::number(i + 1) + QStringLiteral("]"));
        // Spreads the pauses over the copy: 100 records pause at every fifth, 20 times in all. The
        // test for 20 or more also keeps n / 20 from being zero, which the remainder could not
        // take.
        if (n >= 20 && i % (n / 20) == 0) PausaDoBanco(97);
        interrompido_ = acompanhamento_.Interrompido();
    }
    // An interruption noticed after the last record still abandons the clone. With no records to
    // copy the loop does not run, and the empty table goes on to be written as a normal result.
    if (interrompido_) return mrAbort;
    // A failed Grava must not pass as success, because mrYes is what lets CriaClone register the
    // clone and keep its files.
    if (!clone.Grava(&erro)) {
        erro_ = erro;
        return -100;
    }
    clone.Fecha();
    return mrYes;
}

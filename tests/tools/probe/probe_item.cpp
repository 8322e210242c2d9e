// probe item TIPO ENTRADA.Qv3 [--codigos NOME=COD,... | --modelo N] [--criterios TABELA.NRM] [--config ARQUIVO]
//            [--opcao CHAVE=VALOR]... [--saneamento] [--metodo-saneamento M:P] [--rtf SAIDA.rtf] [--png PASTA]
//   Opens ENTRADA as the main window does, takes the model of those codes (a column not named takes code 1, 0
//   leaves it out) or model N of the default search (N = 1 when neither is given), and writes the item of kind
//   TIPO alone into an empty report through the report writer. Prints "tipo=", "n=", "k=", "termos=" (NOME:CODIGO,
//   the dependent first), "texto=" (the item's text outside its tables, paragraphs joined by a blank),
//   "tabela.T.L.C=" per table cell, "imagens=", "erros=", then the figures the item kept of its write.
//   --valores X,... and --pontos X:Y,...: the points at which a chart's curve, or a surface, is reported.
#include "Probe.h"
#include "ProbeRelatorio.h"

#include "base/core/GravadorMensagens.h"
#include "base/core/QvBase.h"
#include "platform/ini/TIniFile.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Pesquisa.h"
#include "regression/core/Qv_Significancias.h"
#include "report_items/core/ConfiguracaoRelatorio.h"
#include "report/core/QVGeraLaudo.h"
#include "report_items/core/EditorLaudo.h"
#include "report_items/core/ItemGrafico.h"
#include "report_items/core/ItensMultiGraficos.h"
#include "report_items/core/Qv_ItensLaudo.h"
#include "spreadsheet/core/TGridOrvanDados.h"
#include "statistics_app/core/ElaboracaoDoLaudo.h"
#include "statistics_app/core/GradeSistemaDaPlanilha.h"
#include "tests/tools/LigacoesDosItens.h"
#include "report_items/core/ContextoDosItens.h"

#include <QDir>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <cmath>

namespace {

int erro(const QString& texto) {
    probe::saida("erro", texto);
    return 2;
}

struct Argumentos {
    int tipo = 0;
    QString entrada, codigos, criterios, config, rtf, png, metodo;
    int modelo = 0;
    bool saneamento = false;
    QList<QPair<QString, QString>> opcoes;
    // The points at which a chart's curve is reported.
    std::vector<long double> valores;
    // The points at which a surface or contour map is reported.
    std::vector<std::pair<long double, long double>> pontos;
};

// "" or what is wrong with the command line.
QString leArgumentos(const QStringList& args, Argumentos& a) {
    if (args.size() < 2) return QStringLiteral("uso: item TIPO ENTRADA.Qv3 [opções]");
    long double t = 0;
    if (!probe::leNumero(args[0], t) || t != std::floor(t) || t < 1 || t > NumeroDeTiposDeItem)
        return QStringLiteral("tipo");
    a.tipo = int(t);
    a.entrada = args[1];
    for (int i = 2; i < args.size(); ++i) {
        const QString& o = args[i];
        if (o == QLatin1String("--saneamento")) {
            a.saneamento = true;
            continue;
        }
        if (i + 1 >= args.size()) return QStringLiteral("opção sem valor: ") + o;
        const QString v = args[++i];
        if (o == QLatin1String("--codigos"))
            a.codigos = v;
        else if (o == QLatin1String("--modelo")) {
            long double n = 0;
            if (!probe::leNumero(v, n) || n != std::floor(n) || n < 1 || n > 50) return QStringLiteral("modelo");
            a.modelo = int(n);
        } else if (o == QLatin1String("--criterios"))
            a.criterios = v;
        else if (o == QLatin1String("--config"))
            a.config = v;
        else if (o == QLatin1String("--rtf"))
            a.rtf = v;
        else if (o == QLatin1String("--png"))
            a.png = v;
        else if (o == QLatin1String("--metodo-saneamento"))
            a.metodo = v;
        else if (o == QLatin1String("--valores")) {
            for (const QString& x : v.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                long double n = 0;
                if (!probe::leNumero(x.trimmed(), n)) return QStringLiteral("valores: ") + x;
                a.valores.push_back(n);
            }
        } else if (o == QLatin1String("--pontos")) {
            for (const QString& p : v.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                long double x = 0, y = 0;
                if (p.count(QLatin1Char(':')) != 1 ||
                    !probe::leNumero(p.section(QLatin1Char(':'), 0, 0).trimmed(), x) ||
                    !probe::leNumero(p.section(QLatin1Char(':'), 1).trimmed(), y))
                    return QStringLiteral("pontos: ") + p;
                a.pontos.push_back({x, y});
            }
        } else if (o == QLatin1String("--opcao")) {
            const qsizetype igual = v.indexOf(QLatin1Char('='));
            if (igual <= 0) return QStringLiteral("opcao: ") + v;
            a.opcoes.append({v.left(igual).trimmed(), v.mid(igual + 1).trimmed()});
        } else
            return QStringLiteral("opção desconhecida: ") + o;
    }
    if (!a.codigos.isEmpty() && a.modelo != 0) return QStringLiteral("--codigos e --modelo juntos");
    return QString();
}

// The active table's sanitation method and its parameter, as "M:P".
bool defineMetodoDeSaneamento(tRegCriterios& Criterios, const QString& texto) {
    long double m = 0, p = 0;
    if (!probe::leNumero(texto.section(QLatin1Char(':'), 0, 0), m) ||
        !probe::leNumero(texto.section(QLatin1Char(':'), 1), p) || m != std::floor(m) || m < 0 || m > 255)
        return false;
    Criterios.critSan = uint8_t(m);
    switch (int(m)) {
    case 0: Criterios.parmSanDPadrao = double(p); break;
    case 1: Criterios.parmSanMedia = double(p); break;
    case 3: Criterios.parmSanArley = double(p); break;
    default: break;
    }
    return true;
}

// Codes per grid column from "NOME=COD,...": a column not named takes 1.
bool leCodigos(const QString& texto, const TGridOrvanDados& grade, std::array<uint8_t, MaximoDeColunas>& codigos) {
    codigos.fill(0);
    const int colunas = std::min(grade.ColCount() - 1, MaximoDeColunas);
    QMap<QString, int> porNome;
    for (int c = 1; c <= colunas; ++c)
        if (grade.ColunaTemVariavel(c)) {
            porNome[grade.VariavelDaColuna(c)->Nome.trimmed().toUpper()] = c;
            codigos[size_t(c - 1)] = 1;
        }
    for (const QString& par : texto.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString nome = par.section(QLatin1Char('='), 0, 0).trimmed().toUpper();
        long double v = 0;
        if (!porNome.contains(nome) || !probe::leNumero(par.section(QLatin1Char('='), 1), v) || v < 0 || v > 14 ||
            v != std::floor(v))
            return false;
        codigos[size_t(porNome[nome] - 1)] = uint8_t(v);
    }
    return true;
}

QString umaLinha(QString t) {
    t.replace(QChar::LineSeparator, QLatin1Char(' '));
    t.replace(QChar::ParagraphSeparator, QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return t;
}

QString textoDaCelula(const QTextTableCell& c) {
    QTextCursor cur = c.firstCursorPosition();
    cur.setPosition(c.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return umaLinha(cur.selectedText()).replace(QLatin1Char('\t'), QLatin1Char(' '));
}

std::string campo(long double v) {
    if (std::isnan(v)) return "invalido";
    if (v >= 1e308L || std::isinf(v)) return v > 0 ? "inf" : "-inf";
    return probe::numero(v);
}

// The item's block: its text outside tables, its tables in document order and its pictures.
void escreveBloco(const DocumentoRico& doc, const QString& codigo, const QString& pastaPng) {
    const QTextCursor sel = doc.selecionaMarcador(codigo);
    const int a = sel.isNull() ? 0 : sel.selectionStart(), z = sel.isNull() ? 0 : sel.selectionEnd();
    QStringList paragrafos;
    QList<QTextTable*> tabelas;
    for (QTextBlock b = doc.corpo()->findBlock(a); b.isValid() && b.position() < z; b = b.next()) {
        if (QTextTable* t = QTextCursor(b).currentTable()) {
            if (!tabelas.contains(t)) tabelas << t;
            continue;
        }
        const int ini = std::max(a, b.position()), fim = std::min(z, b.position() + b.length() - 1);
        paragrafos << (fim > ini ? b.text().mid(ini - b.position(), fim - ini) : QString());
    }
    probe::saida("texto", umaLinha(paragrafos.join(QLatin1Char(' '))).trimmed());
    for (int t = 0; t < tabelas.size(); ++t)
        for (int l = 0; l < tabelas[t]->rows(); ++l)
            for (int c = 0; c < tabelas[t]->columns(); ++c) {
                const std::string nome =
                    "tabela." + std::to_string(t + 1) + "." + std::to_string(l) + "." + std::to_string(c);
                probe::saida(nome.c_str(), textoDaCelula(tabelas[t]->cellAt(l, c)));
            }
    int imagens = 0;
    for (const DocumentoRico::ObjetoImagem& im : doc.imagens())
        if (im.posicao >= a && im.posicao < z) {
            ++imagens;
            if (!pastaPng.isEmpty()) im.imagem.save(QDir(pastaPng).filePath(QString::number(imagens) + ".png"));
        }
    probe::saida("imagens", QString::number(imagens));
}

int item(const QStringList& args) {
    Argumentos a;
    const QString uso = leArgumentos(args, a);
    if (!uso.isEmpty()) return erro(uso);
    tEstadoDoOrvan estado;
    TArquivoDoLaudo arquivo(estado);
    // The items read the file's property and mode, and the window's state at start: no main window runs.
    tEstadoDaJanelaDoOrvan estadoDaJanela;
    tContextoDosItens itens(estado, arquivo.Avaliando, arquivo.ModoDoPrograma(), estadoDaJanela, arquivo.Grade());
    const probe::LigacaoDosItensDoRelatorio ligacao(estado.ConfiguracaoRelatorio);
    std::unique_ptr<tItemLaudo> item = CriaItem(a.tipo, itens);
    if (!item) return erro(QStringLiteral("tipo não construído"));
    if (auto* grafico = dynamic_cast<tItemGrafico*>(item.get()))
        grafico->ValoresDaCurva = a.valores;
    else if (!a.valores.empty())
        return erro(QStringLiteral("--valores: o tipo não desenha curva"));
    if (auto* multi = dynamic_cast<tItemMultiGraficos*>(item.get()))
        multi->PontosDaSuperficie = a.pontos;
    else if (!a.pontos.empty())
        return erro(QStringLiteral("--pontos: o tipo não desenha superfície"));

    TGravadorMensagens mensagens;
    QString falha = arquivo.Abre(a.entrada, a.criterios);
    if (!falha.isEmpty()) return erro(falha);
    const uint8_t modo = uint8_t(arquivo.Modalidade);
    if (!((item->Modos >> modo) & 1)) return erro(QStringLiteral("tipo fora da modalidade"));
    if (!a.metodo.isEmpty() && !defineMetodoDeSaneamento(estado.CriteriosAtivos, a.metodo))
        return erro(QStringLiteral("metodo-saneamento"));
    // The automatic sanitation is the file's or the probe's choice, never the one of the settings of this user. The
    // window's automatic-sanitation command stays as the model was taken with it until the item is written: the
    // items that speak of the sanitation read it.
    tModalidadeDoOrvan& programa = arquivo.ModoDoPrograma();
    programa.SaneamentoAutomaticoI = programa.SaneamentoAutomaticoD = a.saneamento ? 1 : 0;
    if (!a.codigos.isEmpty()) {
        std::array<uint8_t, MaximoDeColunas> codigos{};
        if (!leCodigos(a.codigos, arquivo.Grade(), codigos)) falha = QStringLiteral("codigos");
        if (falha.isEmpty()) falha = arquivo.AplicaCodigos(codigos, a.saneamento);
    } else {
        falha = arquivo.Pesquisa();
        if (falha.isEmpty()) falha = arquivo.Escolhe(a.modelo == 0 ? 1 : a.modelo);
        if (falha.isEmpty()) {
            estado.Sistema()->InverteMatriz();
            estado.Sistema()->CalculaResiduos();
            estado.Sistema()->OrdenaResiduos();
            estado.Sistema()->CalculaAlavancagens();
        }
    }
    if (!falha.isEmpty()) return erro(falha);

    // The report's settings: the file given (never written back) or an empty one.
    QTemporaryDir pasta;
    TMemIniFile ini(a.config.isEmpty() ? pasta.filePath(QStringLiteral("Relatorio Orvan.CNO")) : a.config);
    TCustomIniFile* iniAntes = IniRelatorio;
    IniRelatorio = &ini;
    EscolheFontesPadrao();
    const QString secao = item->Codigo + (modo == 0 ? QLatin1Char('I') : QLatin1Char('D'));
    for (const auto& [chave, valor] : a.opcoes) ini.WriteString(secao, chave, valor);
    item->LeConfiguracoes();
    // The item lists its charts for the mode it is written in, as the report configuration sets it.
    item->Modo = modo;
    if (modo == 0)
        item->IncluirI = true;
    else
        item->IncluirD = true;

    // The items read the program's links as it answers them for a sheet never saved, with no criteria table picked
    // in the selector and no technical summary.
    LigaContextoDosItensDeTeste(itens);
    itens.NomeDoObjetoAvaliado = [&arquivo] { return arquivo.Avaliando.DescricaoDoAvaliando.NomeDoObjeto; };
    itens.GeneroDoObjetoAvaliado = [&arquivo] { return int(arquivo.Avaliando.DescricaoDoAvaliando.GeneroDoObjeto); };
    itens.TodosOsItens = {item.get()};
    estado.ConfiguracaoRelatorio.Itens = {item.get()};
    PreparaItensDoRelatorio(estado.ConfiguracaoRelatorio, modo);
    DefineEstimativaNosItens(itens, 0);
    // The broadcast stores the median in the item's section; a statistic given as an option ("TEXQA", "TEPQT")
    // is the one the command asks for, so the options are stored and read again after it.
    if (!a.opcoes.isEmpty()) {
        for (const auto& [chave, valor] : a.opcoes) ini.WriteString(secao, chave, valor);
        item->LeConfiguracoes();
    }

    DocumentoRico doc;
    TEditorLaudo editor(&doc);
    estado.NumeroDeErros = 0;
    const bool escrito = GeraLaudo(itens, &editor, modo);
    const int erros = estado.NumeroDeErros;
    int saida = 0;
    if (!escrito) {
        saida = erro(QStringLiteral("laudo"));
    } else {
        probe::saida("tipo", QString::number(a.tipo));
        probe::saida("n", QString::number(estado.Sistema()->NumeroDeAmostragens));
        probe::saida("k", QString::number(estado.Sistema()->NumeroDeVariaveis));
        QStringList termos;
        for (const auto& [coluna, codigo] : arquivo.Termos()) {
            const TVariavel* v = arquivo.Grade().VariavelDaColuna(coluna);
            termos << (v ? v->Nome : QString()) + QLatin1Char(':') + QString::number(codigo);
        }
        probe::saida("termos", termos.join(QLatin1Char(',')));
        escreveBloco(doc, item->Codigo, a.png);
        probe::saida("erros", QString::number(erros));
        tFigurasDoItem figuras;
        item->Figuras(figuras);
        for (const tFiguraDoItem& f : figuras) {
            std::string v;
            for (size_t i = 0; i < f.Campos.size(); ++i) v += (i ? ";" : "") + campo(f.Campos[i]);
            for (qsizetype i = 0; i < f.Textos.size(); ++i)
                v += (v.empty() && i == 0 ? "" : ";") + umaLinha(f.Textos[i]).toStdString();
            probe::saida(f.Nome.toStdString().c_str(), v);
        }
        if (!a.rtf.isEmpty() && !doc.gravaArquivo(a.rtf)) saida = erro(QStringLiteral("rtf"));
    }
    IniRelatorio = iniAntes;
    return saida;
}

} // namespace

PROBE_COMANDO_GRAFICO("item",
                      "TIPO ENTRADA.Qv3 [--codigos NOME=COD,... | --modelo N] [--criterios TABELA.NRM] "
                      "[--config ARQUIVO] [--opcao CHAVE=VALOR]... [--saneamento] [--metodo-saneamento M:P] "
                      "[--rtf SAIDA.rtf] [--png PASTA] [--valores X,...] [--pontos X:Y,...]",
                      item);

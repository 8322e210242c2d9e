// Spreadsheet files seen from the shell: a file read into the sample grid and printed as text, a file read and
// written back.
#include "Probe.h"
#include "ProbePlanilha.h"

#include "base/core/GravadorMensagens.h"
#include "spreadsheet/core/DocumentosEmMemoria.h"
#include "spreadsheet/core/TArquivoOrvan.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <memory>
#include <vector>

namespace {

// Messages are kept for the error line; the reports of a file are taken into memory.
struct Sessao : TGravadorMensagens {
    TGridOrvanDados grade;
    TEditorEmMemoria resumo, rodape, cabecalho;
    TListaDeLaudos laudos;
    std::vector<std::unique_ptr<TLaudoEmMemoria>> donos;
    QByteArray bloco = QByteArray(TamanhoDoBlocoDaPesquisa, '\0');
    QString notas;
    int laudoAtivo = 0;
    tAvaliando avaliando;
    QStringList& listaDoAvaliando = avaliando.CaracteristicasDoAvaliando;
    tDescricaoDoAvaliando& descritor = avaliando.DescricaoDoAvaliando;
    // The mode a file read sets, as the statistics program's.
    tObjModalidadeEstatistica modalidade;

    TLaudoDoArquivo* CriaLaudo(const QString&) override {
        donos.push_back(std::make_unique<TLaudoEmMemoria>());
        return donos.back().get();
    }
    bool le(const QString& arquivo) {
        return LeArquivoDeDados(&grade, reinterpret_cast<uint8_t*>(bloco.data()), arquivo, laudoAtivo, &laudos, &resumo,
                                &rodape, &cabecalho, notas, avaliando, &modalidade);
    }
    QString erro(const QString& arquivo) const {
        QString t = Textos().join(QStringLiteral(" | "));
        // The main window answers for missing and unreadable files; here the probe does.
        if (t.isEmpty()) t = QStringLiteral("Não foi possível abrir o arquivo ") + arquivo + QStringLiteral(".");
        return t.replace(QLatin1Char('\r'), QString()).replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
};

QString umaLinha(QString t) {
    return t.replace(QStringLiteral("\r\n"), QStringLiteral("\\n")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
}

void imprime(Sessao& s, int formato) {
    using probe::saida;
    auto& g = s.grade;
    saida("formato", QString::number(formato));
    saida("notas", umaLinha(s.notas));
    saida("modo", QString::number(ModalidadeDoPrograma(&s.modalidade)));
    probe::ImprimeGrade(g);
    saida("avaliando", s.listaDoAvaliando.join(QStringLiteral(" | ")));
    const auto& d = s.descritor;
    saida("avaliando.objeto", d.NomeDoObjeto + " [" + d.UnidadeDaDependente + "] " + QString::number(d.GeneroDoObjeto) +
                                  "/" + QString::number(d.PosicaoDaUnidadeDependente));
    saida("avaliando.multiplicador", d.NomeDoMultiplicador + " [" + d.UnidadeDoMultiplicador + "] " +
                                         QString::number(d.GeneroDoMultiplicador) + "/" +
                                         QString::number(d.PosicaoDaUnidadeMultiplicador) + " " +
                                         QString::fromStdString(probe::numero(d.ValorDoMultiplicador)));
    saida("avaliando.valor_final", d.NomeDoValorFinal + " [" + d.UnidadeDoValorFinal + "] " +
                                       QString::number(d.GeneroDoValorFinal) + "/" +
                                       QString::number(d.PosicaoDaUnidadeValorFinal));
    bool temPesquisa = false;
    for (char c : s.bloco) temPesquisa = temPesquisa || c != 0;
    const auto* b = reinterpret_cast<const uint8_t*>(s.bloco.constData());
    saida("pesquisa", QString::number(temPesquisa ? 1 : 0));
    if (temPesquisa) {
        saida("pesquisa.modelos", QString::number(b[121057] | b[121058] << 8));
        saida("pesquisa.colunas", QString::number(b[1005] | b[1006] << 8));
    }
    saida("resumo.bytes", QString::number(s.resumo.documento.size()));
    saida("rodape.bytes", QString::number(s.rodape.documento.size()));
    saida("cabecalho.bytes", QString::number(s.cabecalho.documento.size()));
    saida("laudos", QString::number(s.laudos.size()));
    for (int i = 0; i < s.laudos.size(); ++i) saida(("laudo." + std::to_string(i)).c_str(), s.laudos[i].nome);
    saida("laudo_ativo", QString::number(s.laudoAtivo));
}

int planilhaLe(const QStringList& args) {
    if (args.size() != 1) {
        probe::saida("erro", QStringLiteral("uso: planilha-le ARQUIVO"));
        return 2;
    }
    Sessao s;
    const int formato = IdentificaFormatoDoArquivo(args[0]);
    if (!s.le(args[0])) {
        probe::saida("formato", QString::number(formato));
        probe::saida("erro", s.erro(args[0]));
        return 1;
    }
    imprime(s, formato);
    // What the window says on opening the file (a file cut short, equations it could not take), one line each, so
    // that a script tells a cut file from one of an older form.
    for (QString t : s.Textos())
        probe::saida("aviso", t.replace(QLatin1Char('\r'), QString()).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    return 0;
}

int planilhaRegrava(const QStringList& args) {
    if (args.size() != 2) {
        probe::saida("erro", QStringLiteral("uso: planilha-regrava ORIGEM DESTINO"));
        return 2;
    }
    Sessao s;
    if (!s.le(args[0])) {
        probe::saida("erro", s.erro(args[0]));
        return 1;
    }
    bool temPesquisa = false;
    for (char c : s.bloco) temPesquisa = temPesquisa || c != 0;
    TArquivoOrvan a;
    // Written in the mode its reading set, as the program writes it.
    a.DefineObjetoDaModalidade(&s.modalidade);
    if (!a.GravaArquivo(args[1], &s.grade, s.laudoAtivo, &s.laudos, s.notas, &s.resumo, &s.rodape, &s.cabecalho,
                        temPesquisa ? reinterpret_cast<const uint8_t*>(s.bloco.constData()) : nullptr, s.avaliando)) {
        probe::saida("erro", s.erro(args[0]));
        return 1;
    }
    probe::saida("gravado", args[1]);
    probe::saida("formato", QString::number(IdentificaFormatoDoArquivo(args[1])));
    return 0;
}

} // namespace

// The sheet's size, passwords, variables and rows, one line each, as every command over a sheet prints them.
void probe::ImprimeGrade(TGridOrvanDados& g) {
    using probe::saida;
    saida("colunas", QString::number(g.UltimaColunaUsada()));
    saida("linhas", QString::number(g.UltimaLinhaUsada()));
    saida("grade", QString::number(g.ColCount()) + "x" + QString::number(g.RowCount()));
    saida("senha_leitura", g.SenhaDeLeitura);
    saida("senha_alteracao", g.SenhaDeAlteracao);
    saida("editavel", QString::number(g.Editavel ? 1 : 0));
    for (int c = 1; c <= g.UltimaColunaUsada(); ++c) {
        const std::string p = "variavel." + std::to_string(c) + ".";
        const TVariavel* v = g.VariavelDaColuna(c);
        saida((p + "largura").c_str(), QString::number(g.LarguraColuna(c)));
        if (!v) {
            saida((p + "nome").c_str(), g.Celula(c, 0));
            continue;
        }
        saida((p + "nome").c_str(), v->Nome);
        saida((p + "descricao").c_str(), umaLinha(v->Descricao));
        saida((p + "tipo").c_str(), QString::number(v->Tipo));
        saida((p + "usada").c_str(), QString::number(v->Usada));
        saida((p + "dependente").c_str(), QString::number(v->Dependente));
        saida((p + "fator").c_str(), QString::number(v->FatorDeHomogeneizacao));
        saida((p + "comportamento").c_str(), QString::number(v->Comportamento));
        saida((p + "alinhamento").c_str(), QString::number(v->Alinhamento));
        saida((p + "casas").c_str(), QString::number(v->CasasDecimais));
        saida((p + "milhar").c_str(), QString::number(v->PontosDeMilhar));
        saida((p + "tabela").c_str(), v->NomeDaTabela);
        QStringList opcoes;
        for (const auto& o : v->Opcoes) opcoes << o.Texto + "=" + QString::fromStdString(probe::numero(o.Valor));
        saida((p + "opcoes").c_str(), opcoes.join(QStringLiteral("; ")));
        saida((p + "equacao").c_str(), v->Equacao);
        saida((p + "equacao_auxiliar").c_str(), v->EquacaoAuxiliar);
        saida((p + "formato_data").c_str(), QString::number(v->FormatoDaData));
        saida((p + "data_referencia").c_str(), probe::numero(v->DataDeReferencia));
    }
    for (int r = 1; r <= g.UltimaLinhaUsada(); ++r) {
        QStringList celulas;
        for (int c = 1; c <= g.UltimaColunaUsada(); ++c) celulas << g.TextoCelula(c, r);
        const TAmostragem* a = g.ObjetoLinha(r);
        saida(("linha." + std::to_string(r)).c_str(),
              g.Celula(0, r) + (a && a->NaoUsada ? " (nao usada)" : "") + " | " + celulas.join(QStringLiteral(" | ")));
    }
}

PROBE_COMANDO("planilha-le", "ARQUIVO", planilhaLe);
PROBE_COMANDO("planilha-regrava", "ORIGEM DESTINO", planilhaRegrava);

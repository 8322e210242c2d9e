#include "base/core/GravadorMensagens.h"
// The data files through the sample grid: what a sheet becomes on disk and what comes back.
#include "platform/richtext/DocumentoRico.h"
#include "spreadsheet/core/ConversoesPlanilha.h"
#include "spreadsheet/core/DocumentosEmMemoria.h"
#include "spreadsheet/core/EditorDocumentoRico.h"
#include "spreadsheet/core/TArquivoOrvan.h"
#include "spreadsheet/core/TGridOrvanDados.h"
#include "spreadsheet/tests/PlanilhaAntigaDeTeste.h"
#include "spreadsheet/tests/PlanilhaDeEquacoesAninhadas.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <random>

namespace {

QByteArray leTudo(const QString& nome) {
    QFile f(nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void grava(const QString& nome, const QByteArray& dados) {
    QFile f(nome);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(dados);
}

void poeVariavel(TGridOrvanDados& g, int c, const TRecVariavel& r, const QStringList& celulas) {
    g.AtribuiObjetoColuna(c, std::make_unique<TVariavel>(r));
    g.ConfiguraEditorDaColuna(c, *g.VariavelDaColuna(c));
    g.AtribuiAlinhamentoColuna(c, r.Alinhamento);
    g.DefineCelula(c, 0, r.Nome);
    for (int i = 0; i < celulas.size(); ++i) g.DefineCelula(c, i + 1, celulas[i]);
    if (g.UltimaColunaUsada() < c) g.DefineUltimaColunaUsada(c);
    if (g.UltimaLinhaUsada() < celulas.size()) g.DefineUltimaLinhaUsada(int(celulas.size()));
}

TRecVariavel variavel(const QString& nome, quint8 tipo) {
    TRecVariavel r;
    r.Nome = nome;
    r.Tipo = tipo;
    r.Usada = 1;
    r.Alinhamento = 1;
    return r;
}

// The program around the files, kept here: messages, answers, reports, mode.
// The running program's mode object, which the sheets of a test are written with and read into.
tObjModalidadeEstatistica* modoDoPrograma = nullptr;

struct Programa : TGravadorMensagens {
    QStringList mensagens, perguntas;
    QStringList& senhasDadas = Senhas;
    QList<int> respostas;
    std::vector<std::unique_ptr<TLaudoEmMemoria>> laudos;
    QStringList tabelas;
    tObjModalidadeEstatistica modalidade;
    Programa() { modoDoPrograma = &modalidade; }
    // The questions (Yes, No, Cancel) take the scripted answers; every other message is kept as text.
    int Mensagem(const tPedidoMensagem& p) override {
        if (p.Resultados == QList<int>{mrYes, mrNo, mrCancel}) {
            perguntas << p.TextoSimples;
            return respostas.isEmpty() ? int(mrCancel) : respostas.takeFirst();
        }
        mensagens << p.TextoSimples;
        return mrOk;
    }
    TLaudoDoArquivo* CriaLaudo(const QString&) override {
        laudos.push_back(std::make_unique<TLaudoEmMemoria>());
        return laudos.back().get();
    }
    void GravaTabelaComNomeUnico(QString& nome, const QList<TOpcaoDoArquivo>&, int tipo) override {
        tabelas << nome + "/" + QString::number(tipo);
    }
    ~Programa() { modoDoPrograma = nullptr; }
    int modo() const { return modalidade.Modalidade; }
    void defineModo(int m) { modalidade.TrocaModalidade(uint8_t(m)); }
};

// A sheet with every kind, accents, passwords and two reports, as the main window holds it.
struct Folha {
    TGridOrvanDados grade;
    TEditorEmMemoria resumo, rodape, cabecalho;
    TLaudoEmMemoria laudo1, laudo2;
    TListaDeLaudos lista;
    QByteArray pesquisa = QByteArray(TamanhoDoBlocoDaPesquisa, '\0');
    tAvaliando avaliando;

    Folha() {
        auto& g = grade;
        TRecVariavel area = variavel(QStringLiteral("Área"), tvNumerica);
        area.Dependente = 1, area.CasasDecimais = 2, area.PontosDeMilhar = 1, area.Comportamento = 1;
        area.Descricao = QStringLiteral("Área construída\r\nem m²");
        poeVariavel(g, 1, area, {"1.234,50", "12,00", "", "7,25"});
        TRecVariavel padrao = variavel(QStringLiteral("Padrão"), tvQualitativa);
        padrao.FatorDeHomogeneizacao = 1, padrao.Comportamento = 2, padrao.NomeDaTabela = QStringLiteral("Padrões");
        padrao.Opcoes = {
            {QStringLiteral("Baixo"), 1.0L}, {QStringLiteral("Médio"), 1.5L}, {QStringLiteral("Alto"), 2.0L}};
        poeVariavel(g, 2, padrao, {QStringLiteral("Médio"), "Alto", "Baixo", "Alto"});
        TRecVariavel vista = variavel(QStringLiteral("Vista"), tvDicotomica);
        vista.NomeDaTabela = "SN";
        vista.Opcoes = TextoParaTabelaDicotomica(QStringLiteral("Sim|Não"));
        poeVariavel(g, 3, vista, {"TRUE", "FALSE", "TRUE", "FALSE"});
        TRecVariavel dobro = variavel(QStringLiteral("Dobro"), tvEquacao);
        dobro.Equacao = QStringLiteral("[Área]*2"), dobro.EquacaoAuxiliar = "aux", dobro.CasasDecimais = 1;
        poeVariavel(g, 4, dobro, {});
        TRecVariavel data = variavel(QStringLiteral("Data"), tvData);
        data.FormatoDaData = 0, data.DataDeReferencia = planilha::CodificaData(10, 3, 2024);
        poeVariavel(g, 5, data,
                    {planilha::DataParaTexto(0, planilha::CodificaData(5, 3, 2024)), "", "",
                     planilha::DataParaTexto(0, planilha::CodificaData(1, 1, 2023))});
        TRecVariavel end = variavel(QStringLiteral("Endereço"), tvTexto);
        end.Usada = 0, end.Alinhamento = 0;
        poeVariavel(g, 6, end, {QStringLiteral("Rua São João, 10"), "", "x", ""});
        g.RecalculaEquacoes();
        g.AtribuiObjetoLinha(2, std::make_unique<TAmostragem>());
        g.ObjetoLinha(2)->NaoUsada = 1;
        g.SenhaDeLeitura = QStringLiteral("sésamo");
        g.SenhaDeAlteracao = QStringLiteral("abc");
        g.Editavel = false;

        resumo.documento = "{\\rtf1 Resumo t\\'e9cnico}";
        resumo.pagina = {1, 2, 3, 4, 5, 6};
        rodape.documento = "{\\rtf1 Rodap\\'e9}";
        cabecalho.documento = "{\\rtf1 Cabe\\'e7alho}";
        laudo1.editor.documento = "{\\rtf1 Laudo 1}";
        laudo1.editor.pagina = {10, 20, 30, 40, 50, 60};
        laudo1.atualizado = 1;
        laudo2.editor.documento = "{\\rtf1 Laudo 2}";
        laudo2.travado = 1;
        lista = {{QStringLiteral("Planilha"), nullptr},
                 {QStringLiteral("Laudo nº 1"), &laudo1},
                 {QStringLiteral("Laudo nº 2"), &laudo2}};
        std::mt19937 r(1);
        for (int i = 0; i < 1000; ++i) pesquisa[i] = char(r());
    }

    bool grava(const QString& arquivo, int ativo = 2, bool comPesquisa = true) {
        TArquivoOrvan a;
        a.DefineObjetoDaModalidade(modoDoPrograma);
        return a.GravaArquivo(arquivo, &grade, ativo, &lista, QStringLiteral("Notas ção"), &resumo, &rodape, &cabecalho,
                              comPesquisa ? reinterpret_cast<const uint8_t*>(pesquisa.constData()) : nullptr,
                              avaliando);
    }
};

// What the main window gets back from a read.
struct Lida {
    TGridOrvanDados grade;
    TEditorEmMemoria resumo, rodape, cabecalho;
    TListaDeLaudos lista;
    QByteArray pesquisa = QByteArray(TamanhoDoBlocoDaPesquisa, '\x55');
    QString notas;
    int ativo = -1;
    tAvaliando avaliando;
    bool incompleto = false;
    bool le(const QString& arquivo) {
        return LeArquivoDeDados(&grade, reinterpret_cast<uint8_t*>(pesquisa.data()), arquivo, ativo, &lista, &resumo,
                                &rodape, &cabecalho, notas, avaliando, modoDoPrograma, &incompleto);
    }
    bool grava(const QString& arquivo) {
        bool tem = false;
        for (char c : pesquisa) tem = tem || c;
        TArquivoOrvan a;
        a.DefineObjetoDaModalidade(modoDoPrograma);
        return a.GravaArquivo(arquivo, &grade, ativo, &lista, notas, &resumo, &rodape, &cabecalho,
                              tem ? reinterpret_cast<const uint8_t*>(pesquisa.constData()) : nullptr, avaliando);
    }
};

class ArquivoNaGrade : public ::testing::Test {
protected:
    QTemporaryDir dir;
    Programa programa;
    QString nome(const QString& n) { return dir.filePath(n); }
};

} // namespace

TEST_F(ArquivoNaGrade, PlanilhaCompletaSobreviveGravarLerGravar) {
    Folha f;
    f.avaliando.CaracteristicasDoAvaliando = {QStringLiteral("Área¨100")};
    f.avaliando.DescricaoDoAvaliando.NomeDoObjeto = QStringLiteral("Casa");
    f.avaliando.DescricaoDoAvaliando.ValorDoMultiplicador = 120.5L;
    ASSERT_TRUE(f.grava(nome("a.Qv3")));
    EXPECT_TRUE(programa.mensagens.isEmpty()) << programa.mensagens.join("|").toStdString();
    EXPECT_EQ(IdentificaFormatoDoArquivo(nome("a.Qv3")), fmtOrvanAtualComSenha);

    programa.defineModo(1);
    programa.senhasDadas = {QStringLiteral("sésamo")};
    Lida l;
    // The summary's page settings are the report configuration's own: the file does not set them.
    l.resumo.pagina = f.resumo.pagina;
    ASSERT_TRUE(l.le(nome("a.Qv3"))) << programa.mensagens.join("|").toStdString();
    ASSERT_TRUE(l.grava(nome("b.Qv3")));
    EXPECT_TRUE(leTudo(nome("a.Qv3")) == leTudo(nome("b.Qv3")));

    auto& g = l.grade;
    EXPECT_EQ(programa.modo(), 0);
    EXPECT_EQ(l.notas, QStringLiteral("Notas ção"));
    EXPECT_EQ(g.UltimaColunaUsada(), 6);
    EXPECT_EQ(g.UltimaLinhaUsada(), 4);
    EXPECT_EQ(g.RowCount(), 41);
    EXPECT_EQ(g.ColCount(), 21);
    EXPECT_EQ(g.Celula(1, 1), QStringLiteral("1.234,50"));
    EXPECT_EQ(g.Celula(1, 3), QString());
    EXPECT_EQ(g.Celula(2, 1), QStringLiteral("Médio"));
    EXPECT_EQ(g.Celula(3, 2), QStringLiteral("FALSE"));
    EXPECT_EQ(g.Celula(4, 1), f.grade.Celula(4, 1)); // equations recomputed
    EXPECT_EQ(g.Celula(5, 1), f.grade.Celula(5, 1));
    EXPECT_EQ(g.Celula(6, 1), QStringLiteral("Rua São João, 10"));
    EXPECT_EQ(g.Celula(6, 0), QStringLiteral("Endereço"));
    EXPECT_EQ(g.ObjetoLinha(2)->NaoUsada, 1);
    EXPECT_EQ(g.TipoColuna(1), 6);
    EXPECT_EQ(g.TipoColuna(2), 4);
    EXPECT_EQ(g.TipoColuna(3), 5);
    EXPECT_EQ(g.TipoColuna(5), 9);
    const TVariavel* area = g.VariavelDaColuna(1);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->Descricao, QStringLiteral("Área construída\r\nem m²"));
    EXPECT_EQ(area->Comportamento, 1);
    EXPECT_EQ(g.VariavelDaColuna(2)->Comportamento, 2);
    EXPECT_EQ(g.VariavelDaColuna(2)->FatorDeHomogeneizacao, 1);
    EXPECT_EQ(g.VariavelDaColuna(3)->Opcoes[1].Texto, QStringLiteral("Não"));
    EXPECT_EQ(programa.tabelas, (QStringList{QStringLiteral("Padrões/1"), "SN/2"}));
    EXPECT_EQ(g.SenhaDeLeitura, QStringLiteral("sésamo"));
    EXPECT_FALSE(g.Editavel);
    EXPECT_EQ(g.Modificada, 0);
    EXPECT_EQ(l.avaliando.CaracteristicasDoAvaliando, QStringList{QStringLiteral("Área¨100")});
    EXPECT_EQ(l.avaliando.DescricaoDoAvaliando.ValorDoMultiplicador, 120.5L);
    EXPECT_EQ(l.resumo.documento, f.resumo.documento);
    EXPECT_EQ(l.resumo.pagina, f.resumo.pagina);
    EXPECT_EQ(l.cabecalho.documento, f.cabecalho.documento);
    ASSERT_EQ(l.lista.size(), 2);
    EXPECT_EQ(l.lista[0].nome, QStringLiteral("Laudo nº 1"));
    auto* laudo = static_cast<TLaudoEmMemoria*>(l.lista[1].laudo);
    EXPECT_EQ(laudo->nome, QStringLiteral("Laudo nº 2"));
    EXPECT_EQ(laudo->editor.documento, f.laudo2.editor.documento);
    EXPECT_EQ(laudo->travado, 1);
    EXPECT_TRUE(laudo->imagensLigadas);
    EXPECT_EQ(static_cast<TLaudoEmMemoria*>(l.lista[0].laudo)->editor.pagina, f.laudo1.editor.pagina);
    EXPECT_EQ(l.ativo, 2);
    EXPECT_EQ(l.pesquisa.left(1000), f.pesquisa.left(1000));
}

TEST_F(ArquivoNaGrade, CasosComPerdaPrevista) {
    TGridOrvanDados g;
    TRecVariavel q = variavel("Q", tvQualitativa);
    q.Opcoes = {{"Zero", 0.0005L}, {"Um", 1.0L}};
    poeVariavel(g, 1, q, {"Um", "outro"});
    TRecVariavel q2 = variavel("Q2", tvQualitativa);
    q2.Opcoes = {{"Um", 1.0L}};
    poeVariavel(g, 2, q2, {"nada", "Um"});
    TRecVariavel d = variavel("D", tvDicotomica);
    d.Opcoes = TextoParaTabelaDicotomica("Sim");
    poeVariavel(g, 3, d, {"Sim", "TRUE"});
    TRecVariavel t = variavel("T", tvTexto);
    t.Usada = 1, t.Dependente = 1, t.FatorDeHomogeneizacao = 1, t.Comportamento = 2;
    poeVariavel(g, 4, t, {"a", "b"});
    // A column without a variable between them: stored as an unused text column.
    g.DefineCelula(6, 0, "Solta");
    g.DefineCelula(6, 1, "texto solto");
    g.DefineUltimaColunaUsada(6);
    TArquivoOrvan a;
    ASSERT_TRUE(a.GravaArquivo(nome("p.Qv3"), &g, 0, nullptr, "", nullptr, nullptr, nullptr, nullptr, tAvaliando()));
    Lida l;
    ASSERT_TRUE(l.le(nome("p.Qv3")));
    auto& r = l.grade;
    EXPECT_EQ(r.Celula(1, 2), QString());               // not an option: blank, never the option near 0
    EXPECT_EQ(r.Celula(2, 1), QString());               // no option near 0: stays empty
    EXPECT_EQ(r.Celula(3, 1), QStringLiteral("FALSE")); // only "TRUE" is true
    EXPECT_EQ(r.Celula(3, 2), QStringLiteral("TRUE"));
    const TVariavel* texto = r.VariavelDaColuna(4);
    EXPECT_EQ(texto->Usada + texto->Dependente + texto->FatorDeHomogeneizacao + texto->Comportamento, 0);
    EXPECT_EQ(r.UltimaColunaUsada(), 6);
    ASSERT_NE(r.VariavelDaColuna(5), nullptr);
    EXPECT_EQ(r.VariavelDaColuna(5)->Tipo, tvTexto);
    EXPECT_EQ(r.VariavelDaColuna(6)->Nome, QStringLiteral("Solta"));
    EXPECT_EQ(r.Celula(6, 1), QStringLiteral("texto solto"));
    EXPECT_EQ(l.ativo, 0);
    for (char c : l.pesquisa) ASSERT_EQ(c, 0); // no search block: zero-filled
}

// A row inserted and left blank, between filled ones: it must come back blank, out of the sample, and an older
// reader that knows nothing of blank cells must still find plain zeros where they are.
TEST_F(ArquivoNaGrade, CelulasEmBrancoContinuamEmBranco) {
    TGridOrvanDados g;
    TRecVariavel n = variavel("N", tvNumerica);
    n.CasasDecimais = 2, n.PontosDeMilhar = 1;
    poeVariavel(g, 1, n, {"10,00", "", "0,00"});
    TRecVariavel q = variavel("Q", tvQualitativa);
    q.Opcoes = {{"Zero", 0.0L}, {"Um", 1.0L}};
    poeVariavel(g, 2, q, {"Um", "", "Zero"});
    TRecVariavel d = variavel("D", tvDicotomica);
    d.Opcoes = TextoParaTabelaDicotomica(QStringLiteral("Sim|Não"));
    poeVariavel(g, 3, d, {"TRUE", "", "FALSE"});
    TRecVariavel dt = variavel("Dt", tvData);
    poeVariavel(g, 4, dt, {planilha::DataParaTexto(0, planilha::CodificaData(5, 3, 2024)), "", ""});
    for (int r = 1; r <= 3; ++r) g.DefineCelula(0, r, QString::number(r));
    ASSERT_EQ(g.StatusDaAmostragem(2), 1);
    TArquivoOrvan a;
    ASSERT_TRUE(a.GravaArquivo(nome("b.Qv3"), &g, 0, nullptr, "", nullptr, nullptr, nullptr, nullptr, tAvaliando()));

    Lida l;
    ASSERT_TRUE(l.le(nome("b.Qv3")));
    const QStringList esperadas[] = {{"10,00", "Um", "TRUE"}, {"", "", ""}, {"0,00", "Zero", "FALSE"}};
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(l.grade.Celula(c, r), esperadas[r - 1][c - 1]) << "coluna " << c << ", linha " << r;
    EXPECT_EQ(l.grade.Celula(4, 2), QString());
    EXPECT_EQ(l.grade.StatusDaAmostragem(2), 1);
    EXPECT_EQ(l.grade.StatusDaAmostragem(3), 0);

    // The blank numeric cell on disk: the marker, which a Real48 reader takes for 0.
    const QByteArray bytes = leTudo(nome("b.Qv3"));
    const QByteArray marca(reinterpret_cast<const char*>(Real48EmBranco), 6);
    const qsizetype i = bytes.indexOf(marca);
    ASSERT_GE(i, 0);
    EXPECT_EQ(Real48ParaExtended(reinterpret_cast<const uint8_t*>(bytes.constData() + i)), 0.0L);
    EXPECT_EQ(bytes.count(marca), 2); // the numeric and the qualitative cell; a zero is still six zero bytes
}

// A qualitative cell is kept as its option's value. A text that is no option (a number the column kept when it became
// qualitative) has none: it is written blank, never as the 0 that the option valued 0 would take for its own; an
// option written in other letter case is the option, as the sheet reads it.
TEST_F(ArquivoNaGrade, TextoSemOpcaoGravadoEmBranco) {
    TGridOrvanDados g;
    TRecVariavel q = variavel("Q", tvQualitativa);
    q.Opcoes = {{"Zero", 0.0L}, {"Um", 1.0L}};
    poeVariavel(g, 1, q, {"4", "um", "Zero", "Um"});
    for (int r = 1; r <= 4; ++r) g.DefineCelula(0, r, QString::number(r));
    EXPECT_EQ(g.CelulasSemOpcao(), (std::vector<std::pair<int, int>>{{1, 1}}));
    TArquivoOrvan a;
    ASSERT_TRUE(a.GravaArquivo(nome("q.Qv3"), &g, 0, nullptr, "", nullptr, nullptr, nullptr, nullptr, tAvaliando()));
    Lida l;
    ASSERT_TRUE(l.le(nome("q.Qv3")));
    EXPECT_EQ(l.grade.Celula(1, 1) + "|" + l.grade.Celula(1, 2) + "|" + l.grade.Celula(1, 3) + "|" +
                  l.grade.Celula(1, 4),
              QStringLiteral("|Um|Zero|Um"));
}

TEST_F(ArquivoNaGrade, DimensoesDaGrade) {
    for (auto [linhas, esperadas] : {std::pair{10, 41}, std::pair{38, 41}, std::pair{39, 41}, std::pair{50, 52}}) {
        TGridOrvanDados g;
        g.DefineRowCount(linhas + 2);
        QStringList cel;
        for (int i = 0; i < linhas; ++i) cel << QString::number(i);
        poeVariavel(g, 1, variavel("X", tvNumerica), cel);
        TArquivoOrvan a;
        ASSERT_TRUE(
            a.GravaArquivo(nome("d.Qv3"), &g, 0, nullptr, "", nullptr, nullptr, nullptr, nullptr, tAvaliando()));
        Lida l;
        ASSERT_TRUE(l.le(nome("d.Qv3")));
        EXPECT_EQ(l.grade.RowCount(), linhas < 39 ? 41 : linhas + 2) << linhas;
        (void)esperadas;
    }
}

// Rows whose numbers have gaps (the first of eight deleted, or one in the middle) keep their numbers, and the rows
// after them go on from the highest: no two rows of the sheet read are titled alike, in a short sheet and in a long
// one.
TEST_F(ArquivoNaGrade, LinhasDepoisDasDoArquivoSeguemOMaiorNumero) {
    const struct {
        const char* nome;
        QList<int> numeros;
    } casos[] = {{"2 a 8", {2, 3, 4, 5, 6, 7, 8}}, {"sem o 5", {1, 2, 3, 4, 6, 7, 8, 9}}, {"longa", {}}};
    for (auto c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.numeros.isEmpty())
            for (int i = 1; i <= 45; ++i) c.numeros << (i < 20 ? i : i + 3);
        TGridOrvanDados g;
        g.DefineRowCount(int(c.numeros.size()) + 2);
        QStringList cel;
        for (int i = 0; i < c.numeros.size(); ++i) cel << QString::number(i);
        poeVariavel(g, 1, variavel("X", tvNumerica), cel);
        for (int i = 0; i < c.numeros.size(); ++i) g.DefineCelula(0, i + 1, QString::number(c.numeros[i]));
        TArquivoOrvan a;
        ASSERT_TRUE(
            a.GravaArquivo(nome("n.Qv3"), &g, 0, nullptr, "", nullptr, nullptr, nullptr, nullptr, tAvaliando()));
        Lida l;
        ASSERT_TRUE(l.le(nome("n.Qv3")));
        QSet<QString> titulos;
        for (int r = 1; r < l.grade.RowCount(); ++r) {
            const QString t = l.grade.Celula(0, r);
            EXPECT_FALSE(titulos.contains(t)) << "row " << r << " titled " << t.toStdString() << " again";
            titulos << t;
        }
        EXPECT_EQ(l.grade.Celula(0, int(c.numeros.size())), QString::number(c.numeros.back()));
        EXPECT_EQ(l.grade.Celula(0, int(c.numeros.size()) + 1), QString::number(c.numeros.back() + 1));
    }
}

TEST_F(ArquivoNaGrade, SenhaDeLeitura) {
    Folha f;
    f.grade.SenhaDeAlteracao.clear();
    ASSERT_TRUE(f.grava(nome("s.Qv3")));
    struct Caso {
        QStringList senhas;
        QList<int> respostas;
        bool lido;
        int perguntas;
    } casos[] = {
        {{"errada"}, {7}, false, 1},                          // wrong, then "no"
        {{"errada"}, {2}, false, 1},                          // wrong, then cancel
        {{}, {}, false, 0},                                   // password dialog cancelled
        {{"errada", QStringLiteral("sésamo")}, {6}, true, 1}, // wrong, "yes", right
    };
    for (const auto& c : casos) {
        programa.senhasDadas = c.senhas;
        programa.respostas = c.respostas;
        programa.perguntas.clear();
        programa.mensagens.clear();
        Lida l;
        EXPECT_EQ(l.le(nome("s.Qv3")), c.lido);
        EXPECT_EQ(programa.perguntas.size(), c.perguntas);
        if (c.perguntas) {
            EXPECT_EQ(programa.perguntas[0],
                      QStringLiteral("A senha fornecida não está correta.\r\nDeseja tentar novamente ?"));
        }
        EXPECT_TRUE(programa.mensagens.isEmpty());
        if (!c.lido) {
            EXPECT_EQ(l.grade.VariavelDaColuna(1), nullptr);
            EXPECT_TRUE(l.grade.SenhaDeLeitura.isEmpty());
        } else {
            EXPECT_TRUE(l.grade.Editavel); // no edit password
        }
    }
}

TEST_F(ArquivoNaGrade, ArquivoCortadoDentroDeUmaColuna) {
    Folha f;
    f.grade.SenhaDeLeitura.clear();
    f.grade.SenhaDeAlteracao.clear();
    ASSERT_TRUE(f.grava(nome("inteiro.Qv3"), 0, false));
    const QByteArray bytes = leTudo(nome("inteiro.Qv3"));
    // The name opens the column: a cut inside it is a cut inside the column, as is one further into the block.
    const qsizetype area = bytes.indexOf("\x04\xC1rea") + 1, vista = bytes.indexOf("Vista");
    ASSERT_GT(area, 0);
    ASSERT_GT(vista, 0);
    struct Caso {
        qsizetype corte;
        int completas;
    } casos[] = {{area + 2, 0}, {vista + 2, 2}, {vista + 10, 2}};
    for (const Caso& c : casos) {
        grava(nome("c.Qv3"), bytes.left(c.corte));
        programa.mensagens.clear();
        Lida l;
        // The report configuration's texts are not the file's to touch when the reading ends before them.
        l.rodape.documento = l.cabecalho.documento = l.resumo.documento = "antes";
        l.rodape.pagina = {7, 7, 7, 7, 7, 7};
        EXPECT_FALSE(l.le(nome("c.Qv3"))) << c.corte;
        EXPECT_EQ(l.resumo.documento, "antes");
        EXPECT_EQ(l.rodape.documento, "antes");
        EXPECT_EQ(l.cabecalho.documento, "antes");
        EXPECT_EQ(l.rodape.pagina, (std::array<int32_t, 6>{7, 7, 7, 7, 7, 7}));
        EXPECT_EQ(l.grade.UltimaColunaUsada(), c.completas) << c.corte;
        EXPECT_EQ(l.grade.VariavelDaColuna(c.completas + 1), nullptr) << c.corte;
        // The column the reading stopped in left the sheet.
        EXPECT_EQ(l.grade.ColCount(), 20) << c.corte;
        EXPECT_EQ(l.grade.Modificada, 1) << c.corte;
        if (c.completas == 2) {
            EXPECT_EQ(l.grade.Celula(2, 1), QStringLiteral("Médio"));
        }
        ASSERT_EQ(programa.mensagens.size(), 2) << c.corte;
        EXPECT_TRUE(programa.mensagens[0].endsWith(QStringLiteral("Erro durante leitura do arquivo.")));
        EXPECT_EQ(programa.mensagens[1], QStringLiteral("Não foi possível ler o arquivo") + QString(53, ' ') +
                                             QStringLiteral("\r\n\r\nc.Qv3"));
    }
}

namespace {

int32_t le32(const QByteArray& b, qsizetype pos) {
    return int32_t(uint32_t(uint8_t(b[pos])) | uint32_t(uint8_t(b[pos + 1])) << 8 |
                   uint32_t(uint8_t(b[pos + 2])) << 16 | uint32_t(uint8_t(b[pos + 3])) << 24);
}

} // namespace

// A project with its summary, header, footer, two reports and a search, cut short anywhere after its sheet (in a
// block, in the search, in the trailer): the sheet is read whole and shown, with one warning that the file is
// incomplete and its reports and search could not be read; the property list is the file's as written. A cut that
// leaves exactly what an older form holds (which ends with record 10) is told from one by what only the current form
// writes (this sheet has a blank cell and "name¨value" lines), and is incomplete too.
TEST_F(ArquivoNaGrade, ArquivoCortadoDepoisDaPlanilhaAvisaQueEstaIncompleto) {
    Folha f;
    f.grade.SenhaDeLeitura.clear();
    f.grade.SenhaDeAlteracao.clear();
    f.avaliando.CaracteristicasDoAvaliando = {QStringLiteral("Área¨100"), QStringLiteral("Nota¨a=b")};
    ASSERT_TRUE(f.grava(nome("inteiro.Qv3")));
    const QByteArray bytes = leTudo(nome("inteiro.Qv3"));
    // Where the records lie, from the trailer and the offsets record before the password block.
    const int32_t resumoCurto = le32(bytes, bytes.size() - 4);
    const qsizetype fimDoResumoCurto = resumoCurto + 1 + uint8_t(bytes[resumoCurto]);
    const qsizetype fimDoRegistro10 = fimDoResumoCurto + 1 + 4;
    const int32_t senhas = le32(bytes, bytes.size() - 9);
    const int32_t pesquisa = le32(bytes, senhas - 24), resumo = le32(bytes, senhas - 20),
                  cabecalho = le32(bytes, senhas - 16), laudos = le32(bytes, senhas - 8);
    ASSERT_TRUE(resumo == fimDoRegistro10 && cabecalho > resumo && laudos > cabecalho && pesquisa > laudos);
    const struct {
        const char* onde;
        qsizetype corte;
        bool incompleto;
    } casos[] = {
        {"depois do byte do modo", fimDoResumoCurto + 2, true},
        {"dentro da posição do resumo curto", fimDoRegistro10 - 1, true},
        {"onde uma forma anterior acaba: no registro 10", fimDoRegistro10, true},
        {"onde uma forma anterior acaba: no byte do modo", fimDoResumoCurto + 1, true},
        {"no resumo técnico", resumo + 30, true},
        {"no cabeçalho", cabecalho + 10, true},
        {"no segundo laudo", laudos + (pesquisa - laudos) * 3 / 4, true},
        {"na pesquisa", pesquisa + 5000, true},
        {"nas posições dos blocos", senhas - 10, true},
        {"sem o último byte", bytes.size() - 1, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.onde);
        grava(nome("cortado.Qv3"), bytes.left(c.corte));
        programa.mensagens.clear();
        Lida l;
        ASSERT_TRUE(l.le(nome("cortado.Qv3"))) << programa.mensagens.join("|").toStdString();
        EXPECT_EQ(l.incompleto, c.incompleto);
        // The sheet whole, without the blocks that followed it.
        EXPECT_EQ(l.grade.UltimaColunaUsada(), 6);
        EXPECT_EQ(l.grade.Celula(1, 1), QStringLiteral("1.234,50"));
        EXPECT_EQ(l.grade.Celula(6, 1), QStringLiteral("Rua São João, 10"));
        EXPECT_TRUE(l.lista.isEmpty());
        if (c.incompleto) {
            ASSERT_EQ(programa.mensagens.size(), 1);
            EXPECT_TRUE(programa.mensagens[0].startsWith(QStringLiteral("O arquivo ") + nome("cortado.Qv3") +
                                                         QStringLiteral(" está incompleto: os laudos e a pesquisa "
                                                                        "não puderam ser lidos.")))
                << programa.mensagens[0].toStdString();
            EXPECT_EQ(l.avaliando.CaracteristicasDoAvaliando, f.avaliando.CaracteristicasDoAvaliando);
        } else {
            EXPECT_TRUE(programa.mensagens.isEmpty()) << programa.mensagens.join("|").toStdString();
        }
    }
    // The whole file is no warning.
    programa.mensagens.clear();
    Lida inteiro;
    ASSERT_TRUE(inteiro.le(nome("inteiro.Qv3")));
    EXPECT_FALSE(inteiro.incompleto);
    EXPECT_TRUE(programa.mensagens.isEmpty());
    EXPECT_EQ(inteiro.lista.size(), 2);
}

// A search record damaged in its place (its length, its marker) is not the file's whole search: the sheet, the
// reports and the rest are read, and one warning says the search was damaged, taken as far as it went or not at all.
TEST_F(ArquivoNaGrade, PesquisaDanificadaEhDita) {
    Folha f;
    f.grade.SenhaDeLeitura.clear();
    f.grade.SenhaDeAlteracao.clear();
    ASSERT_TRUE(f.grava(nome("inteiro.Qv3")));
    const QByteArray bytes = leTudo(nome("inteiro.Qv3"));
    const int32_t pesquisa = le32(bytes, le32(bytes, bytes.size() - 9) - 24);
    const struct {
        const char* onde;
        qsizetype pos;
        int32_t valor;
        bool lida;
    } casos[] = {
        {"comprimento menor que o registro", pesquisa, PosicaoDaMarcaDoBloco + 6, true},
        {"comprimento que não chega à marca", pesquisa, 1000, false},
        {"marca apagada", pesquisa + 4 + PosicaoDaMarcaDoBloco, 0, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.onde);
        QByteArray b = bytes;
        for (int i = 0; i < 4; ++i) b[c.pos + i] = char(uint32_t(c.valor) >> (8 * i));
        grava(nome("danificado.Qv3"), b);
        programa.mensagens.clear();
        Lida l;
        ASSERT_TRUE(l.le(nome("danificado.Qv3")));
        EXPECT_FALSE(l.incompleto);
        EXPECT_EQ(l.lista.size(), 2); // both reports
        EXPECT_EQ(l.grade.UltimaColunaUsada(), 6);
        EXPECT_EQ(l.pesquisa.left(1000) == f.pesquisa.left(1000), c.lida);
        ASSERT_EQ(programa.mensagens.size(), 1) << programa.mensagens.join("|").toStdString();
        EXPECT_TRUE(
            programa.mensagens[0].startsWith(QStringLiteral("A última pesquisa de modelos guardada no arquivo ") +
                                             nome("danificado.Qv3") + QStringLiteral(" está danificada")))
            << programa.mensagens[0].toStdString();
    }
}

// A kind byte no version writes (a flipped high bit, say) reads the column as text, as a later kind would be, but not
// in silence: one warning names the column. The whole file gives none.
TEST_F(ArquivoNaGrade, TipoDeVariavelDesconhecidoEhDito) {
    Folha f;
    f.grade.SenhaDeLeitura.clear();
    f.grade.SenhaDeAlteracao.clear();
    ASSERT_TRUE(f.grava(nome("inteiro.Qv3")));
    const QByteArray bytes = leTudo(nome("inteiro.Qv3"));
    // The text column's block: its name, an empty description, then used, flags, alignment and the kind byte.
    const QByteArray nomeDaColuna = QByteArray("\x08") + QStringLiteral("Endereço").toLatin1() + QByteArray(1, '\0');
    const qsizetype bloco = bytes.indexOf(nomeDaColuna);
    ASSERT_GT(bloco, 0);
    const qsizetype tipo = bloco + nomeDaColuna.size() + 3;
    ASSERT_EQ(uint8_t(bytes[tipo]), tvTexto);
    QByteArray b = bytes;
    b[tipo] = char(0x85);
    grava(nome("danificado.Qv3"), b);
    programa.mensagens.clear();
    Lida l;
    ASSERT_TRUE(l.le(nome("danificado.Qv3")));
    EXPECT_EQ(l.grade.Celula(6, 1), QStringLiteral("Rua São João, 10"));
    ASSERT_NE(l.grade.VariavelDaColuna(6), nullptr);
    EXPECT_EQ(l.grade.VariavelDaColuna(6)->Tipo, tvTexto);
    ASSERT_EQ(programa.mensagens.size(), 1) << programa.mensagens.join("|").toStdString();
    EXPECT_TRUE(programa.mensagens[0].startsWith(QStringLiteral("O arquivo ") + nome("danificado.Qv3") +
                                                 QStringLiteral(" está danificado: a variável [Endereço] tem um "
                                                                "tipo desconhecido e foi lida como texto.")))
        << programa.mensagens[0].toStdString();

    programa.mensagens.clear();
    Lida inteiro;
    ASSERT_TRUE(inteiro.le(nome("inteiro.Qv3")));
    EXPECT_TRUE(programa.mensagens.isEmpty()) << programa.mensagens.join("|").toStdString();
}

// A protected sheet cut short has lost the passwords its trailer held, but its masked header still says it was
// protected: it is refused, nothing of it reaches the grid and no password is asked. A cut inside the sheet's own
// records is the damaged file it always was; a cut that leaves exactly what an older form holds (the forms without a
// trailer, which held no passwords) is told from one by the blank cell only the current form writes, and refused.
TEST_F(ArquivoNaGrade, ArquivoProtegidoCortadoNaoAbreSemSenha) {
    for (bool soAlteracao : {false, true}) {
        SCOPED_TRACE(soAlteracao ? "só senha de alteração" : "senhas de leitura e de alteração");
        Folha f;
        if (soAlteracao) f.grade.SenhaDeLeitura.clear();
        ASSERT_TRUE(f.grava(nome("inteiro.Qv3")));
        const QByteArray bytes = leTudo(nome("inteiro.Qv3"));
        const int32_t resumoCurto = le32(bytes, bytes.size() - 4);
        const qsizetype fimDoResumoCurto = resumoCurto + 1 + uint8_t(bytes[resumoCurto]);
        const int32_t senhas = le32(bytes, bytes.size() - 9);
        const int32_t pesquisa = le32(bytes, senhas - 24), resumo = le32(bytes, senhas - 20),
                      laudos = le32(bytes, senhas - 8);
        const qsizetype fimDaMarcaDaPesquisa = pesquisa + 4 + PosicaoDaMarcaDoBloco + 6;
        ASSERT_EQ(bytes.mid(fimDaMarcaDaPesquisa - 6, 6), bytes.mid(bytes.size() - 15, 6));
        enum Esperado {
            Recusado,
            Danificado
        };
        const struct {
            const char* onde;
            qsizetype corte;
            Esperado esperado;
        } casos[] = {
            {"dentro das variáveis", resumoCurto - 40, Danificado},
            {"depois do byte do modo", fimDoResumoCurto + 2, Recusado},
            {"onde uma forma anterior acaba: no registro 10", fimDoResumoCurto + 5, Recusado},
            {"no resumo técnico", resumo + 30, Recusado},
            {"no segundo laudo", laudos + (pesquisa - laudos) * 3 / 4, Recusado},
            {"logo depois da marca da pesquisa", fimDaMarcaDaPesquisa, Recusado},
            {"na pesquisa", pesquisa + 5000, Recusado},
            {"nas posições dos blocos", senhas - 10, Recusado},
            {"sem o último byte", bytes.size() - 1, Recusado},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.onde);
            grava(nome("cortado.Qv3"), bytes.left(c.corte));
            programa.mensagens.clear();
            programa.senhasDadas = {QStringLiteral("sésamo")};
            Lida l;
            const bool lido = l.le(nome("cortado.Qv3"));
            EXPECT_EQ(programa.senhasDadas.size(), 1) << "no password is asked";
            EXPECT_FALSE(lido);
            EXPECT_EQ(l.grade.UltimaColunaUsada(), 0);
            EXPECT_EQ(l.grade.UltimaLinhaUsada(), 0);
            EXPECT_TRUE(l.grade.Celula(1, 1).isEmpty());
            if (c.esperado == Recusado) {
                ASSERT_EQ(programa.mensagens.size(), 1) << programa.mensagens.join("|").toStdString();
                EXPECT_EQ(programa.mensagens[0],
                          QStringLiteral("O arquivo ") + nome("cortado.Qv3") +
                              QStringLiteral(" está incompleto e é protegido por senha.\r\n\r\n"
                                             "As senhas que o protegem ficam no fim do arquivo, que se perdeu; "
                                             "por isso ele não foi aberto. O arquivo não foi alterado."));
            }
        }
    }
}

// The footer takes the page values of its block (zeros, as they are written); the summary keeps those of the
// report configuration whatever its block holds.
TEST_F(ArquivoNaGrade, PaginaDoRodapeAplicadaEDoResumoNao) {
    Folha f;
    f.grade.SenhaDeLeitura.clear();
    ASSERT_TRUE(f.grava(nome("p.Qv3")));
    Lida l;
    l.resumo.pagina = {9, 9, 9, 9, 9, 9};
    l.rodape.pagina = {7, 7, 7, 7, 7, 7};
    ASSERT_TRUE(l.le(nome("p.Qv3")));
    EXPECT_EQ(l.resumo.documento, f.resumo.documento);
    EXPECT_EQ(l.resumo.pagina, (std::array<int32_t, 6>{9, 9, 9, 9, 9, 9}));
    EXPECT_EQ(l.rodape.documento, f.rodape.documento);
    EXPECT_EQ(l.rodape.pagina, (std::array<int32_t, 6>{}));
}

TEST_F(ArquivoNaGrade, FormatoDesconhecidoEArquivosAntigos) {
    grava(nome("dados.prn"), "1 2 3");
    Lida l;
    EXPECT_FALSE(l.le(nome("dados.prn")));
    EXPECT_EQ(programa.mensagens, QStringList{QStringLiteral("Não foi possível ler arquivo DADOS.PRN .\r\r"
                                                             "O formato dos dados não é padrão do ORVAN.")});

    auto r48 = [](long double v) {
        uint8_t b[6];
        ExtendedParaReal48(v, b);
        return QByteArray(reinterpret_cast<char*>(b), 6);
    };
    auto antigo = [&](int k, int n) {
        QByteArray f =
            QByteArray(18, '\0') + AssinaturaDoArquivoAntigo() + QByteArray("Pre\x87o       ") + r48(k) + r48(n);
        for (int j = 1; j <= k; ++j) f += QByteArray("X") + QByteArray::number(j) + QByteArray(10, ' ');
        f += QByteArray(12, ' ');
        for (int i = 1; i <= n; ++i)
            for (int j = 0; j <= k; ++j) f += r48(1000 * i + j + 0.5L);
        for (int j = 0; j <= k; ++j) f += QByteArray(60, ' ') + r48(j == 0 ? 2 : 1);
        return f;
    };
    grava(nome("AMOSTRA.INF"), antigo(3, 20));
    programa.defineModo(1);
    Lida inf;
    ASSERT_TRUE(inf.le(nome("AMOSTRA.INF")));
    EXPECT_EQ(programa.modo(), 0);
    EXPECT_EQ(inf.grade.UltimaColunaUsada(), 4);
    EXPECT_EQ(inf.grade.RowCount(), 41);
    EXPECT_EQ(inf.grade.ColCount(), 21);
    EXPECT_EQ(inf.grade.Celula(0, 0 + 1), QStringLiteral("1"));
    EXPECT_EQ(inf.grade.Celula(1, 0), QStringLiteral("Preço"));
    // The dependent's variable asks for thousands points, its editor writes the values without them.
    EXPECT_EQ(inf.grade.Celula(1, 2), QStringLiteral("2000,50"));
    EXPECT_EQ(inf.grade.VariavelDaColuna(1)->PontosDeMilhar, 1);
    EXPECT_FALSE(inf.grade.EditorColuna(1)->PontosDeMilhar);
    EXPECT_EQ(inf.grade.Celula(2, 2), QStringLiteral("2001,5"));
    EXPECT_EQ(inf.grade.VariavelDaColuna(1)->Dependente, 1);
    EXPECT_EQ(inf.grade.VariavelDaColuna(2)->FatorDeHomogeneizacao, 1);
    EXPECT_EQ(inf.grade.NomeDoArquivo, nome("AMOSTRA.INF"));

    grava(nome("AMOSTRA.DCR"), antigo(1, 1));
    Lida dcr;
    ASSERT_TRUE(dcr.le(nome("AMOSTRA.DCR")));
    EXPECT_EQ(programa.modo(), 1);
    EXPECT_TRUE(dcr.grade.ExisteColunaValorHomogeneizado());
}

// A read of an older file that fails part-way keeps what it had set up: the grid's size, and a variable for each
// name read; the values, read after the descriptions at the end of the file, are missing.
TEST_F(ArquivoNaGrade, ArquivoAntigoCortadoGuardaOQueFoiMontado) {
    const QByteArray f = PlanilhaAntigaDoisPorTres();

    const QStringList nomes = {QStringLiteral("Preço"), "X1", "X2"};
    // Cut in the unused field after the names, inside the descriptions, and by its last byte.
    for (const qsizetype corte : {qsizetype(84 + 6), DescricoesDaPlanilhaAntiga + 30, f.size() - 1}) {
        grava(nome("CORTE.DCR"), f.left(corte));
        programa.mensagens.clear();
        Lida l;
        EXPECT_FALSE(l.le(nome("CORTE.DCR"))) << corte;
        EXPECT_EQ(l.grade.UltimaLinhaUsada(), 3) << corte;
        EXPECT_EQ(l.grade.UltimaColunaUsada(), 3) << corte;
        EXPECT_EQ(l.grade.RowCount(), 41) << corte;
        for (int col = 1; col <= 3; ++col) {
            const TVariavel* v = l.grade.VariavelDaColuna(col);
            ASSERT_NE(v, nullptr) << corte;
            EXPECT_EQ(v->Nome, nomes[col - 1]);
            EXPECT_EQ(l.grade.Celula(col, 0), nomes[col - 1]);
            EXPECT_EQ(l.grade.Celula(col, 1), QString()) << corte;
        }
        EXPECT_EQ(l.grade.Celula(0, 3), QStringLiteral("3"));
        EXPECT_FALSE(l.grade.ExisteColunaValorHomogeneizado());
        EXPECT_EQ(programa.mensagens, QStringList{QStringLiteral("Não foi possível ler o arquivo") + QString(53, ' ') +
                                                  "\r\n\r\nCORTE.DCR"});
    }
}

// An older file holds exactly what its counts describe. Bytes beyond that are damage (six bytes put in among the
// values shift every later value, the descriptions and the decimals): the file is read as its counts say, and the
// user is told, once, that it is damaged and by how many bytes.
TEST_F(ArquivoNaGrade, ArquivoAntigoMaiorQueSuasContagensELidoComAviso) {
    const QByteArray f = PlanilhaAntigaDoisPorTres();
    const qsizetype segundaLinha = ValoresDaPlanilhaAntiga + 18;
    const struct {
        const char* nome;
        QByteArray bytes;
        const char* aviso; // none: the file is whole
    } casos[] = {
        {"inteiro", f, nullptr},
        {"seis bytes no meio dos valores", QByteArray(f).insert(segundaLinha, Real48DeTeste(7)), " tem 6 bytes além "},
        {"um byte no fim", f + 'x', " tem 1 byte além "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        grava(nome("SOBRA.INF"), c.bytes);
        programa.mensagens.clear();
        Lida l;
        ASSERT_TRUE(l.le(nome("SOBRA.INF")));
        EXPECT_EQ(l.grade.UltimaLinhaUsada(), 3);
        EXPECT_EQ(l.grade.UltimaColunaUsada(), 3);
        EXPECT_TRUE(l.grade.Celula(1, 1).startsWith(QStringLiteral("1000"))) << l.grade.Celula(1, 1).toStdString();
        if (!c.aviso) {
            EXPECT_EQ(programa.mensagens, QStringList());
            continue;
        }
        ASSERT_EQ(programa.mensagens.size(), 1);
        EXPECT_TRUE(programa.mensagens[0].contains(QString::fromUtf8(c.aviso))) << programa.mensagens[0].toStdString();
        EXPECT_TRUE(programa.mensagens[0].contains(QStringLiteral("danificado")));
    }
}

TEST_F(ArquivoNaGrade, LimitesRecusadosComMensagemSemTocarNoArquivo) {
    grava(nome("l.Qv3"), "anterior");
    TGridOrvanDados g;
    g.DefineColCount(260);
    g.DefineUltimaColunaUsada(256);
    TArquivoOrvan a;
    EXPECT_FALSE(a.GravaArquivo(nome("l.Qv3"), &g, 0, nullptr, "", nullptr, nullptr, nullptr, nullptr, tAvaliando()));
    EXPECT_EQ(programa.mensagens.size(), 1);
    EXPECT_EQ(leTudo(nome("l.Qv3")), QByteArray("anterior"));
}

// Damaged files all the way into the grid: whatever the bytes say, the grid stays consistent.
TEST_F(ArquivoNaGrade, MutacoesAteAGrade) {
    Folha f;
    f.grade.SenhaDeLeitura.clear();
    ASSERT_TRUE(f.grava(nome("m.Qv3")));
    const QByteArray original = leTudo(nome("m.Qv3"));
    std::mt19937 g(77);
    for (int rodada = 0; rodada < 400; ++rodada) {
        QByteArray h = original;
        const int trocas = 1 + int(g() % 6);
        for (int k = 0; k < trocas; ++k) {
            // Mostly the sheet's own records, where kinds, counts and widths live.
            qsizetype pos = k % 2 ? qsizetype(g() % 600) : qsizetype(g() % uint32_t(h.size()));
            h[pos] = char(g());
        }
        if (g() % 5 == 0) h.truncate(qsizetype(g() % uint32_t(h.size())));
        grava(nome("m.Qv3"), h);
        programa.mensagens.clear();
        Lida l;
        const bool ok = l.le(nome("m.Qv3"));
        auto& grade = l.grade;
        ASSERT_LE(grade.UltimaColunaUsada(), 255) << rodada;
        ASSERT_LT(grade.UltimaColunaUsada(), grade.ColCount()) << rodada;
        ASSERT_LT(grade.UltimaLinhaUsada(), grade.RowCount()) << rodada;
        for (int c = 1; c <= grade.UltimaColunaUsada(); ++c) {
            const TVariavel* v = grade.VariavelDaColuna(c);
            if (v) {
                ASSERT_LE(v->Tipo, tvTexto) << rodada;
            }
            ASSERT_GE(grade.LarguraColuna(c), 0) << rodada;
        }
        // A failure says so, unless a damaged password block asked for a password nobody gave.
        if (!ok && programa.mensagens.isEmpty()) {
            ASSERT_EQ(grade.VariavelDaColuna(1), nullptr) << rodada;
        }
    }
}

// A stored document that the rich-text reader refuses is left empty and the user told which one and why; the rest
// of the file still opens.
TEST_F(ArquivoNaGrade, DocumentoRecusadoPeloLeitorEhDito) {
    Folha f;
    f.resumo.documento = "{\\rtf1 " + QByteArray(5000, '{') + "x";
    ASSERT_TRUE(f.grava(nome("h.Qv3")));
    programa.senhasDadas = {QStringLiteral("sésamo")};
    DocumentoRico resumo, rodape;
    TEditorDocumentoRico editorResumo(&resumo), editorRodape(&rodape);
    TGridOrvanDados grade;
    TListaDeLaudos lista;
    QString notas;
    int ativo = 0;
    tAvaliando avaliando;
    EXPECT_TRUE(LeArquivoDeDados(&grade, nullptr, nome("h.Qv3"), ativo, &lista, &editorResumo, &editorRodape, nullptr,
                                 notas, avaliando, modoDoPrograma));
    EXPECT_TRUE(resumo.corpo()->isEmpty());
    EXPECT_EQ(rodape.textoPlano(), QStringLiteral("Rodapé"));
    EXPECT_EQ(programa.mensagens,
              QStringList{QStringLiteral("Não foi possível ler o resumo técnico:\r\n\r\n"
                                         "O documento tem grupos aninhados em mais de 1000 níveis.")});
}

// A file built to hurt: every row the format allows, columns of equations of parentheses nested to the limit of
// their text. Equations nested past the bound are refused with a message and left blank, the other columns are
// read and computed. The time the read takes is the spreadsheet benchmarks' to measure.
TEST_F(ArquivoNaGrade, EquacoesAninhadasDemaisSaoRecusadas) {
    const int linhas = MaximoDeLinhasNoArquivo;
    const int colunas = ColunasDeEquacoesAninhadas;
    const QString recusada = EquacaoAninhadaDemais();
    TArquivoOrvan a;
    ASSERT_TRUE(a.GravaPlanilha(nome("hostil.Qv3"), PlanilhaDeEquacoesAninhadas()));
    EXPECT_GT(QFileInfo(nome("hostil.Qv3")).size(), 300 * 1024);

    Lida l;
    EXPECT_TRUE(l.le(nome("hostil.Qv3")));

    TGridOrvanDados& g = l.grade;
    EXPECT_EQ(g.UltimaColunaUsada(), colunas);
    EXPECT_EQ(g.UltimaLinhaUsada(), linhas);
    for (int r : {1, 777, linhas}) {
        SCOPED_TRACE(r);
        EXPECT_EQ(g.Celula(1, r), QString::number(r));
        EXPECT_EQ(g.Celula(2, r), QString());
        EXPECT_EQ(g.Celula(colunas - 1, r), QStringLiteral("2"));
        EXPECT_EQ(g.Celula(colunas, r), QString::number(2 * r));
    }
    EXPECT_EQ(g.VariavelDaColuna(2)->Equacao, recusada) << "the equation is kept for the user to correct";
    // Editing a row recalculates its equations, the refused ones still not.
    g.DefineCelula(1, 5, QStringLiteral("50"));
    g.RecalculaEquacoesDaLinha(5);
    EXPECT_EQ(g.Celula(colunas, 5), QStringLiteral("100"));
    EXPECT_EQ(g.Celula(2, 5), QString());
    ASSERT_EQ(programa.mensagens.size(), 1);
    EXPECT_TRUE(programa.mensagens[0].startsWith(QStringLiteral("As equações das variáveis \"E2\", \"E3\"")))
        << programa.mensagens[0].toStdString();
    EXPECT_TRUE(programa.mensagens[0].contains(QStringLiteral("têm parênteses aninhados em mais de 32 níveis")));
    EXPECT_TRUE(programa.mensagens[0].contains(QStringLiteral("\"E11\" e mais 52 têm")))
        << programa.mensagens[0].toStdString();
}

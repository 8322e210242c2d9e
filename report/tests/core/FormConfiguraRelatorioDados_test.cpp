#include "base/core/GravadorMensagens.h"
#include "base/core/ManifestoDaInstalacao.h"
#include "base/core/OpcoesRelatorio.h"
#include "base/core/QvBase.h"
#include "platform/arquivos/Arquivos.h"
#include "regression/core/ModalidadeDoOrvan.h"
#include "report_items/core/ConfiguracaoRelatorio.h"
#include "report/core/FormConfiguraRelatorioDados.h"
#include "report_items/core/Qv_ItensLaudo.h"
#include "tests/tools/ImprimeQt.h"
#include "tests/tools/TamanhoDeArquivoLimitado.h"
#include "spreadsheet/core/Avaliando.h"
#include "spreadsheet/core/EstadoDaJanelaDoOrvan.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A small master list: the kinds of the real list with the categories and modes below; kind 6 is the
// searched-models item. Mode I holds every kind but 5; mode D every kind but 4.
struct TipoDeTeste {
    int tipo;
    uint8_t categoria;
    uint8_t modos;
};
const TipoDeTeste tiposDeTeste[] = {
    {1, CategoriaTexto, ModosID},  {2, CategoriaTexto, ModosID},    {3, CategoriaTabela, ModosID},
    {4, CategoriaTexto, ModosI},   {5, CategoriaTexto, ModosD},     {7, CategoriaTabela, ModosID},
    {6, CategoriaTabela, ModosID}, {44, CategoriaGrafico, ModosID}, {58, CategoriaMultiGrafico, ModosID},
};

class ItemDeTeste : public tItemTexto {
public:
    using tItemTexto::tItemTexto;
    uint8_t norma = 0;
    int preparado = 0;
    uint8_t SituacaoNaNorma() override { return norma; }
    void MontaListaGraficos() override { ++preparado; }
};

TFormConfiguraRelatorioDados::FabricaDeItens fabrica(tContextoDosItens& Itens) {
    return [&Itens](int tipo) -> std::unique_ptr<tItemLaudo> {
        for (const TipoDeTeste& t : tiposDeTeste)
            if (t.tipo == tipo)
                return NovoItem<ItemDeTeste>(Itens, QStringLiteral("Item %1").arg(tipo), tipo, t.categoria, t.modos);
        return nullptr;
    };
}

class DadosDaConfiguracao : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        principal = std::make_unique<TMemIniFile>(pasta.filePath(QStringLiteral("OrvanVizi.cnf")));
        relatorio = std::make_unique<TMemIniFile>(pasta.filePath(QStringLiteral("Relatorio Orvan.CNO")));
        antes = {IniPrincipal, IniRelatorio};
        IniPrincipal = principal.get();
        IniRelatorio = relatorio.get();
        modalidade.Modalidade = 0;
        dados = std::make_unique<TFormConfiguraRelatorioDados>(estado, 0);
        dados->PastaDosModelos = pasta.path() + QLatin1Char('/');
        dados->CriaItens(fabrica(itens));
    }
    void TearDown() override {
        dados.reset();
        IniPrincipal = antes.principal;
        IniRelatorio = antes.relatorio;
    }
    // Kind numbers of the rows, top to bottom.
    std::vector<int> ordem() const {
        std::vector<int> r;
        for (const tLinhaGradeItens& L : dados->Linhas) r.push_back(L.Item->Tipo);
        return r;
    }
    QStringList coluna(int c) const {
        QStringList r;
        for (const tLinhaGradeItens& L : dados->Linhas) r << L.Celulas[size_t(c)];
        return r;
    }
    int linhaDe(int tipo) const { return dados->LinhaDoItem(dados->LocalizaItem(tipo)->Codigo); }
    ItemDeTeste* item(int tipo) const { return static_cast<ItemDeTeste*>(dados->LocalizaItem(tipo)); }

    QTemporaryDir pasta;
    std::unique_ptr<TMemIniFile> principal, relatorio;
    struct {
        TCustomIniFile* principal;
        TCustomIniFile* relatorio;
    } antes{};
    // The program's mode and sanitation choices, as the items' context gives them.
    tModalidadeDoOrvan modoDoPrograma;
    tObjModalidadeEstatistica& modalidade = modoDoPrograma.ModalidadeEstatistica;
    tEstadoDoOrvan estado;
    tAvaliando avaliando;
    // The window's state at start: no main window runs.
    tEstadoDaJanelaDoOrvan estadoDaJanela;
    TGridOrvanDados planilha;
    tContextoDosItens itens{estado, avaliando, modoDoPrograma, estadoDaJanela, planilha};
    std::unique_ptr<TFormConfiguraRelatorioDados> dados;
};

} // namespace

TEST_F(DadosDaConfiguracao, ListaMestraTomaCadaTipoConstruidoNaOrdemDeCriacao) {
    std::vector<int> tipos;
    for (const auto& i : dados->ListaDeItens()) tipos.push_back(i->Tipo);
    EXPECT_EQ(tipos, (std::vector<int>{1, 2, 3, 4, 5, 7, 6, 44, 58}));
    EXPECT_EQ(dados->LocalizaItem(44)->Codigo, QStringLiteral("LGDV~"));
    EXPECT_EQ(dados->LocalizaItem(39), nullptr);
    EXPECT_EQ(itens.TodosOsItens.size(), 9u);
    // The program's own factory: every kind it builds, and nothing in place of the others.
    TFormConfiguraRelatorioDados real(estado, 0);
    int passos = 0;
    real.CriaItens([this](int t) { return CriaItem(t, itens); }, [&passos] { ++passos; });
    EXPECT_EQ(passos, int(real.ListaDeItens().size()));
    for (const auto& i : real.ListaDeItens()) EXPECT_NE(CriaItem(i->Tipo, itens), nullptr);
    EXPECT_NE(real.LocalizaItem(1), nullptr);
    EXPECT_EQ(TiposDaListaMestra().size(), 60u);
}

// Stored positions as the main configuration file may hold them, and the grid they give in mode I.
TEST_F(DadosDaConfiguracao, PosicoesGuardadasDaoUmItemPorLinha) {
    struct Caso {
        const char* nome;
        std::vector<std::pair<int, int>> posicoes; // kind, stored row
        std::vector<int> esperado;
    };
    const Caso casos[] = {
        {"sem secao: ordem da lista mestra", {}, {1, 2, 3, 4, 7, 6, 44, 58}},
        {"ordem inteira invertida",
         {{1, 8}, {2, 7}, {3, 6}, {4, 5}, {7, 4}, {6, 3}, {44, 2}, {58, 1}},
         {58, 44, 6, 7, 4, 3, 2, 1}},
        {"duas no mesmo lugar: a segunda vai para a primeira livre", {{1, 3}, {2, 3}}, {2, 3, 1, 4, 7, 6, 44, 58}},
        {"zero, negativa e acima de n", {{1, 0}, {2, -4}, {3, 99}}, {1, 2, 3, 4, 7, 6, 44, 58}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        principal->EraseSection(QStringLiteral("Itens_I"));
        for (auto [tipo, linha] : c.posicoes)
            principal->WriteInteger(QStringLiteral("Itens_I"), QStringLiteral("IIIP%1").arg(tipo), linha);
        dados->MontaGridItens(0, false, true);
        EXPECT_EQ(ordem(), c.esperado);
        EXPECT_EQ(estado.ConfiguracaoRelatorio.Itens.size(), c.esperado.size());
    }
}

TEST_F(DadosDaConfiguracao, CadaModoGuardaSuaOrdem) {
    dados->MontaGridItens(0, false, false);
    dados->MoveLinha(1, 8); // item 1 to the bottom in mode I
    EXPECT_EQ(ordem(), (std::vector<int>{2, 3, 4, 7, 6, 44, 58, 1}));
    dados->MontaGridItens(1, true, false);
    EXPECT_EQ(ordem(), (std::vector<int>{1, 2, 3, 5, 7, 6, 44, 58}));
    dados->MoveLinha(8, 1);
    dados->MontaGridItens(0, true, false);
    EXPECT_EQ(ordem(), (std::vector<int>{2, 3, 4, 7, 6, 44, 58, 1}));
    dados->MontaGridItens(1, true, false);
    EXPECT_EQ(ordem(), (std::vector<int>{58, 1, 2, 3, 5, 7, 6, 44}));
    EXPECT_EQ(principal->ReadInteger(QStringLiteral("Itens_I"), QStringLiteral("IIIP1"), 0), 8);
    EXPECT_EQ(principal->ReadInteger(QStringLiteral("Itens_D"), QStringLiteral("IDIP58"), 0), 1);
    EXPECT_FALSE(principal->ValueExists(QStringLiteral("Itens_I"), QStringLiteral("IIIP5")));
    // The same mode again without reloading keeps the grid as it is.
    dados->MoveLinha(1, 2);
    dados->MontaGridItens(1, false, false);
    EXPECT_EQ(ordem(), (std::vector<int>{1, 58, 2, 3, 5, 7, 6, 44}));
}

TEST_F(DadosDaConfiguracao, NumeracaoInclusaoEItemDeModelosPesquisados) {
    dados->MontaGridItens(0, false, false);
    // The searched-models item is hidden, out of the report and out of the counters from the start.
    const int modelos = linhaDe(6);
    EXPECT_TRUE(dados->Linhas[size_t(modelos - 1)].Oculta);
    EXPECT_FALSE(item(6)->IncluidoNoRelatorio());
    EXPECT_EQ(coluna(ColItem), (QStringList{"1", "2", "3", "4", "5", "", "6", "7"}));
    EXPECT_EQ(dados->TotalSelecionados, 7);
    EXPECT_EQ(dados->TabelasSelecionadas, 2);
    EXPECT_EQ(dados->GraficosSelecionados, 2);
    EXPECT_EQ(dados->OutrosSelecionados(), 3);

    EXPECT_TRUE(dados->Retirar(2));
    EXPECT_FALSE(dados->Retirar(2)); // already out
    EXPECT_EQ(coluna(ColItem), (QStringList{"1", "", "2", "3", "4", "", "5", "6"}));
    EXPECT_EQ(dados->Alteracoes, AlteracaoConfiguracao);
    EXPECT_TRUE(dados->GradeAlterada);
    EXPECT_TRUE(item(2)->IncluidoNoRelatorio()); // the item itself changes on confirm only
    EXPECT_FALSE(dados->Incluir(modelos));

    dados->RetirarTodos(1);
    EXPECT_EQ(dados->TotalSelecionados, 0);
    EXPECT_EQ(coluna(ColItem), QStringList(8, QString()));
    dados->IncluirTodos(1);
    EXPECT_EQ(dados->TotalSelecionados, 7);
    EXPECT_EQ(dados->Celula(ColIncluir, modelos), QStringLiteral("0"));
    dados->MoveLinha(8, 1);
    EXPECT_EQ(coluna(ColItem), (QStringList{"1", "2", "3", "4", "5", "6", "", "7"}));
    EXPECT_EQ(item(58)->NumeroDoItem, 1);
}

TEST_F(DadosDaConfiguracao, ConfirmarGravaTituloEInclusaoDoModoAtual) {
    dados->MontaGridItens(0, false, false);
    const int r44 = linhaDe(44);
    dados->DefineTituloNaGrade(r44, QStringLiteral("Distribuição"));
    dados->Retirar(linhaDe(3));
    dados->RetirarTodos(1);
    dados->Incluir(r44);
    item(44)->DefineIncluidoNoRelatorio(false);
    dados->AplicaGradeAosItens();
    EXPECT_EQ(item(44)->TituloI, QStringLiteral("Distribuição"));
    EXPECT_EQ(item(44)->TituloD, QStringLiteral("Item 44")); // the other mode keeps its own
    EXPECT_EQ(item(44)->preparado, 1);                       // newly included: prepared once
    EXPECT_FALSE(item(3)->IncluirI);
    EXPECT_TRUE(item(3)->IncluirD);
    EXPECT_EQ(relatorio->ReadString(QStringLiteral("LGDV~I"), QStringLiteral("XTPI"), {}),
              QStringLiteral("Distribuição"));

    // A cancelled change: the grid is rebuilt from the stored settings.
    dados->RestauraNome(r44);
    dados->Incluir(linhaDe(3));
    EXPECT_EQ(dados->Celula(ColTitulo, r44), QStringLiteral("Item 44"));
    dados->MontaGridItens(0, false, true);
    EXPECT_EQ(dados->Celula(ColTitulo, linhaDe(44)), QStringLiteral("Distribuição"));
    EXPECT_EQ(dados->Celula(ColIncluir, linhaDe(3)), QStringLiteral("0"));

    // Restored and confirmed: the default title again.
    dados->RestauraNome(linhaDe(44));
    dados->AplicaGradeAosItens();
    EXPECT_FALSE(item(44)->TituloAlterado());
}

TEST_F(DadosDaConfiguracao, OrdemPadraoDescartaAsMudancasPendentes) {
    principal->WriteInteger(QStringLiteral("Itens_I"), QStringLiteral("IIIP1"), 8);
    dados->MontaGridItens(0, false, false);
    dados->DefineTituloNaGrade(1, QStringLiteral("Outro"));
    dados->OrdemPadrao();
    EXPECT_EQ(ordem(), (std::vector<int>{1, 2, 3, 4, 7, 6, 44, 58}));
    EXPECT_EQ(dados->Celula(ColTitulo, 2), QStringLiteral("Item 2"));
    EXPECT_TRUE(dados->GradeAlterada);
    EXPECT_EQ(estado.ConfiguracaoRelatorio.Itens.front(), dados->LocalizaItem(1));
}

TEST_F(DadosDaConfiguracao, Filtros) {
    dados->MontaGridItens(0, false, false);
    item(3)->norma = 2;
    item(44)->norma = 1;
    item(7)->DefineTitulo(QStringLiteral("Estatísticas BÁSICAS"));
    dados->AtualizaTituloDoItem(item(7));
    dados->Retirar(linhaDe(2));
    struct Caso {
        bool soIncluidos, soNormatizados;
        const char* filtro;
        std::vector<int> visiveis;
    };
    const Caso casos[] = {
        {false, false, "", {1, 2, 3, 4, 7, 44, 58}},
        {true, false, "", {1, 3, 4, 7, 44, 58}},
        {false, true, "", {3}},
        {false, false, "item 4", {4, 44}}, // default title, any case
        {false, false, "básicas", {7}},    // the user's title
        {false, false, "   ", {1, 2, 3, 4, 7, 44, 58}},
        {true, false, "item 2", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.filtro);
        dados->AplicaFiltros(c.soIncluidos, c.soNormatizados, QString::fromUtf8(c.filtro));
        std::vector<int> v;
        for (const tLinhaGradeItens& L : dados->Linhas)
            if (!L.Oculta) v.push_back(L.Item->Tipo);
        EXPECT_EQ(v, c.visiveis);
    }
}

TEST_F(DadosDaConfiguracao, DicasDasCelulas) {
    dados->MontaGridItens(0, false, false);
    item(44)->SubtipoGrafico = 4;
    item(44)->norma = 2;
    item(58)->SubtipoGrafico = 7;
    item(3)->norma = 1;
    item(3)->DefineTitulo(QStringLiteral("Amostra"));
    item(3)->DefineIncluidoNoRelatorio(false);
    EXPECT_EQ(dados->DicaDaCelula(ColTipo, linhaDe(44)),
              QStringLiteral("Item 44\r\n(item com gráfico de barras verticais)"
                             "\r\nEste item é expressamente citado na norma em uso"));
    EXPECT_EQ(dados->DicaDaCelula(ColTipo, linhaDe(58)),
              QStringLiteral("Item 58\r\n(item com múltiplos gráficos de curvas de nível)"));
    EXPECT_EQ(dados->DicaDaCelula(ColTipo, linhaDe(1)), QStringLiteral("Item 1\r\n(item com texto explicativo)"));
    EXPECT_EQ(dados->DicaDaCelula(ColIncluir, linhaDe(3)),
              QStringLiteral("Item 3\r\nItem não será incluído no laudo\r\nEste item tem título definido pelo usuário"
                             "\r\nEste item não é expressamente citado na norma em uso"));
    EXPECT_EQ(dados->DicaDaCelula(ColTitulo, linhaDe(1)),
              QStringLiteral("Item 1\r\n(nome do item pode ser alterado pelo usuário)"));
    EXPECT_EQ(dados->DicaDaCelula(ColTituloPadrao, linhaDe(1)), QStringLiteral("Item 1\r\n(nome padrão do item)"));
    EXPECT_EQ(dados->DicaDaCelula(ColItem, 0), QString());
}

TEST_F(DadosDaConfiguracao, SincronizaComAListaDaJanelaPrincipal) {
    dados->MontaGridItens(0, false, false);
    item(44)->DefineIncluidoNoRelatorio(false);
    std::vector<tLinhaListaDeItens> lista = {{QStringLiteral("LGDV~"), QStringLiteral("1")},
                                             {QStringLiteral("XXXX~"), QStringLiteral("1")},
                                             {QStringLiteral("LDTA~"), QStringLiteral("0")}};
    dados->SincronizaInclusaoDosItens(lista);
    EXPECT_EQ(lista[0].Incluir, QStringLiteral("0"));
    EXPECT_EQ(lista[1].Incluir, QStringLiteral("1")); // unknown code: skipped
    EXPECT_EQ(lista[2].Incluir, QStringLiteral("1"));
    EXPECT_EQ(ordem()[0], 44);
    EXPECT_EQ(ordem()[2], 1);
}

TEST_F(DadosDaConfiguracao, OpcoesIdaEVoltaEPadroes) {
    TConfiguracaoRelatorio cfg;
    dados->MontaGridItens(0, false, false);
    dados->LeOpcoes(cfg, QSize(11906, 16838));
    EXPECT_EQ(estado.OpcoesRelatorio, tOpcoesRelatorio{});
    EXPECT_EQ(cfg.Pagina.margemEsquerda, 1134);
    EXPECT_EQ(cfg.Pagina.margemDireita, 567);
    EXPECT_EQ(cfg.Pagina.distanciaCabecalho, 285);

    tOpcoesRelatorio& o = estado.OpcoesRelatorio;
    o.NumDigitos = 5, o.NumDecimais = 2, o.UmUma = false, o.NumLinhasEntreItens = 0, o.GradeNoRodape = true;
    o.PrimeiraPagina = 3, o.AtributosIgualATodos = false;
    cfg.Pagina.margemSuperior = 800, cfg.Pagina.paisagem = true;
    dados->GravaOpcoes(cfg);
    EXPECT_EQ(principal->ReadInteger(QStringLiteral("OpcoesRelatorioI"), QStringLiteral("CMSUP"), 0), 800);
    EXPECT_EQ(principal->ReadString(QStringLiteral("OpcoesRelatorioI"), QStringLiteral("UEUM"), {}),
              QStringLiteral("0"));
    const tOpcoesRelatorio gravadas = o;
    // Mode D has options of its own.
    dados->MontaGridItens(1, false, false);
    dados->LeOpcoes(cfg, QSize(11906, 16838));
    EXPECT_EQ(estado.OpcoesRelatorio, tOpcoesRelatorio{});
    EXPECT_FALSE(cfg.Pagina.paisagem);
    dados->MontaGridItens(0, false, false);
    dados->LeOpcoes(cfg, QSize(11906, 16838));
    EXPECT_EQ(estado.OpcoesRelatorio, gravadas);
    EXPECT_EQ(cfg.Pagina.margemSuperior, 800);
    EXPECT_TRUE(cfg.Pagina.paisagem);

    // Values a damaged file may hold are brought into range; margins that do not fit are reset with a warning.
    TGravadorMensagens gravador;
    principal->WriteInteger(QStringLiteral("OpcoesRelatorioI"), QStringLiteral("NDGT"), 40);
    principal->WriteInteger(QStringLiteral("OpcoesRelatorioI"), QStringLiteral("CMESQ"), 10000);
    principal->WriteInteger(QStringLiteral("OpcoesRelatorioI"), QStringLiteral("CMDIR"), -5);
    dados->LeOpcoes(cfg, std::nullopt);
    EXPECT_EQ(estado.OpcoesRelatorio.NumDigitos, 9);
    EXPECT_EQ(cfg.Pagina.margemEsquerda, 10000); // 10000 + 567 + 1134 fits on A4
    principal->WriteInteger(QStringLiteral("OpcoesRelatorioI"), QStringLiteral("CMDIR"), 1000);
    dados->LeOpcoes(cfg, std::nullopt);
    EXPECT_EQ(cfg.Pagina.margemEsquerda, 1134);
    EXPECT_EQ(cfg.Pagina.margemDireita, 567);
    ASSERT_EQ(gravador.Mensagens.size(), 1);
    EXPECT_TRUE(gravador.Mensagens[0].Texto.contains(QStringLiteral("Margens do relatório estão incompatíveis")));
}

TEST_F(DadosDaConfiguracao, ModelosEmCascata) {
    const QString ztx = pasta.filePath(QStringLiteral("Cabeçalho Orvan Vivo.ztx"));
    const QString orl = pasta.filePath(QStringLiteral("Cabeçalho padrão Zuno.orl"));
    TConfiguracaoRelatorio cfg;
    QStringList origens;
    // First start: the program's defaults, the user's examples written once, the program's files written.
    dados->CarregaModelosDeTexto(cfg, &origens);
    EXPECT_EQ(origens, (QStringList{"recurso", "recurso", "recurso"}));
    EXPECT_TRUE(QFile::exists(ztx));
    EXPECT_TRUE(QFile::exists(orl));
    EXPECT_TRUE(QFile::exists(pasta.filePath(QStringLiteral("Resumo técnico exemplo Orvan Vivo.orl"))));
    EXPECT_TRUE(cfg.CabecalhoERodape.cabecalho()->toPlainText().contains(QStringLiteral("Orvan Vivo")));
    EXPECT_TRUE(cfg.ResumoTecnico.corpo()->toPlainText().contains(QStringLiteral("APAGUE ESTE CONTEÚDO")));
    EXPECT_TRUE(cfg.CabecalhoERodape.corpo()->isEmpty());

    // The user's own header is read back from the program's file.
    QTextCursor(cfg.CabecalhoERodape.cabecalho()).insertText(QStringLiteral("Escritório Silva "));
    ASSERT_TRUE(GravaModeloDeTexto(cfg.CabecalhoERodape, Camada::Cabecalho, QStringLiteral("cabeçalho"), ztx));
    TConfiguracaoRelatorio lido;
    dados->CarregaModelosDeTexto(lido, &origens);
    EXPECT_EQ(origens, (QStringList{"arquivo", "arquivo", "arquivo"}));
    EXPECT_TRUE(lido.CabecalhoERodape.cabecalho()->toPlainText().startsWith(QStringLiteral("Escritório Silva")));
    EXPECT_TRUE(lido.CabecalhoERodape.rodape()->toPlainText().contains(QStringLiteral("página")));

    // The program's file deleted: the default again, and the user's example, changed by him, stays his.
    QFile::remove(ztx);
    {
        QFile f(orl);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{\\rtf1 {\\header meu}}");
    }
    dados->CarregaModelosDeTexto(lido, &origens);
    EXPECT_EQ(origens[1], QStringLiteral("recurso"));
    EXPECT_TRUE(QFile::exists(ztx));
    QFile f(orl);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("{\\rtf1 {\\header meu}}"));

    // A program file that is no rich text at all counts as missing (and is kept aside, see below).
    {
        QFile d(ztx);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write("sem fim");
    }
    TGravadorMensagens gravador;
    dados->CarregaModelosDeTexto(lido, &origens);
    EXPECT_EQ(origens[1], QStringLiteral("recurso"));
}

// A template the user changed is his text: one whose end was lost is read with its groups closed where it ends,
// and one that cannot be read at all is kept aside, as it was, before the program's text takes its name, the user
// told where; when no copy can be made the file stays as it is.
TEST_F(DadosDaConfiguracao, ModeloDanificadoLidoOuGuardadoAntesDeSerSubstituido) {
    const QString ztx = pasta.filePath(QStringLiteral("Cabeçalho Orvan Vivo.ztx"));
    const auto escreve = [&](const QString& arquivo, const QByteArray& bytes) {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    const auto le = [](const QString& arquivo) {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    TConfiguracaoRelatorio cfg;
    dados->CarregaModelosDeTexto(cfg);
    QTextCursor(cfg.CabecalhoERodape.cabecalho()).insertText(QStringLiteral("Escritório Silva "));
    ASSERT_TRUE(GravaModeloDeTexto(cfg.CabecalhoERodape, Camada::Cabecalho, QStringLiteral("cabeçalho"), ztx));
    const QByteArray inteiro = le(ztx);
    const qsizetype ultima = inteiro.lastIndexOf('}');
    // Cut right after the user's words, inside the header and its paragraph: every group still open.
    const qsizetype depoisDoTexto = inteiro.indexOf("Silva ") + 6;
    ASSERT_GT(depoisDoTexto, 6);

    TGravadorMensagens gravador;
    QStringList origens;
    for (const QByteArray& semFim :
         {inteiro.left(ultima), inteiro.left(ultima) + "\r\n", inteiro.left(depoisDoTexto)}) {
        SCOPED_TRACE(semFim.size());
        escreve(ztx, semFim);
        TConfiguracaoRelatorio lido;
        dados->CarregaModelosDeTexto(lido, &origens);
        EXPECT_EQ(origens[1], QStringLiteral("arquivo"));
        EXPECT_TRUE(lido.CabecalhoERodape.cabecalho()->toPlainText().startsWith(QStringLiteral("Escritório Silva")));
        EXPECT_EQ(le(ztx), semFim);
    }
    EXPECT_TRUE(gravador.Textos().isEmpty()) << gravador.Textos().join(u'|').toStdString();

    // Not rich text: kept aside, then replaced; a second such file gets a name of its own, the same one again none.
    const QString copia = pasta.filePath(QStringLiteral("Cabeçalho Orvan Vivo_danificado.ztx"));
    const QString copia2 = pasta.filePath(QStringLiteral("Cabeçalho Orvan Vivo_danificado2.ztx"));
    for (const auto& [bytes, guardado] : {std::pair{QByteArray("meu cabe\xE7"
                                                               "alho"),
                                                    copia},
                                          std::pair{QByteArray("outro texto"), copia2},
                                          std::pair{QByteArray("meu cabe\xE7"
                                                               "alho"),
                                                    copia}}) {
        SCOPED_TRACE(bytes.constData());
        escreve(ztx, bytes);
        gravador.Mensagens.clear();
        TConfiguracaoRelatorio lido;
        dados->CarregaModelosDeTexto(lido, &origens);
        EXPECT_EQ(origens[1], QStringLiteral("recurso"));
        EXPECT_EQ(le(guardado), bytes);
        EXPECT_NE(le(ztx), bytes);
        ASSERT_EQ(gravador.Textos().size(), 1);
        EXPECT_TRUE(gravador.Textos()[0].contains(QStringLiteral("Não foi possível ler o cabeçalho padrão")));
        EXPECT_TRUE(gravador.Textos()[0].endsWith(guardado)) << gravador.Textos()[0].toStdString();
    }
    EXPECT_EQ(QDir(pasta.path()).entryList({QStringLiteral("*_danificado*")}, QDir::Files).size(), 2);

    // No copy can be made (a file-size limit stops it, even for the superuser): the file stays as the user left it.
    const QByteArray grande(4000, 'x');
    escreve(ztx, grande);
    gravador.Mensagens.clear();
    TConfiguracaoRelatorio lido;
    {
        const TTamanhoDeArquivoLimitado limite(1000);
        dados->CarregaModelosDeTexto(lido, &origens);
    }
    EXPECT_EQ(le(ztx), grande);
    EXPECT_TRUE(lido.CabecalhoERodape.cabecalho()->toPlainText().contains(QStringLiteral("Orvan Vivo")));
    ASSERT_EQ(gravador.Textos().size(), 1);
    EXPECT_TRUE(gravador.Textos()[0].contains(QStringLiteral("nem guardar uma cópia dele")));

    // The database programs' header is kept aside the same way.
    dados = std::make_unique<TFormConfiguraRelatorioDados>(estado, uint8_t(1));
    dados->PastaDosModelos = pasta.path() + QLatin1Char('/');
    const QString bd = pasta.filePath(QStringLiteral("Cabeçalho Banco de Dados.ztx"));
    escreve(bd, "meu texto");
    gravador.Mensagens.clear();
    TConfiguracaoRelatorio doBanco;
    dados->CarregaModelosDeTexto(doBanco);
    EXPECT_EQ(le(pasta.filePath(QStringLiteral("Cabeçalho Banco de Dados_danificado.ztx"))), QByteArray("meu texto"));
    EXPECT_NE(le(bd), QByteArray("meu texto"));
    EXPECT_EQ(gravador.Textos().size(), 1);
}

// The templates a first start writes into an installation's program folder, with the program's own text, are listed
// in the installation's manifest with their digests, so that its removal takes them while they still hold that
// text; one the user changes later keeps its listed digest and stays. Outside an installation nothing is listed.
TEST_F(DadosDaConfiguracao, ModelosDaPrimeiraPartidaNoManifesto) {
    const struct {
        const char* nome;
        int modulo;
        QStringList arquivos;
    } casos[] = {
        {"estatística",
         0,
         {"Resumo técnico exemplo Orvan Vivo.orl", "Resumo técnico Orvan Vivo.ztx", "Cabeçalho padrão Zuno.orl",
          "Cabeçalho Orvan Vivo.ztx", "Rodapé padrão Zuno.orl", "Rodapé Orvan Vivo.ztx"}},
        {"bancos de dados", 1, {"Cabeçalho Banco de Dados.ztx", "Rodapé Banco de Dados.ztx"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir instalacao;
        const QString programas = instalacao.filePath(QStringLiteral("Programas")) + u'/';
        ASSERT_TRUE(QDir().mkpath(programas));
        QString erro;
        ASSERT_TRUE(IniciaManifesto(instalacao.path(), QStringLiteral("1.0"), erro));
        DefinePastaDoPrograma(programas);
        dados = std::make_unique<TFormConfiguraRelatorioDados>(estado, uint8_t(c.modulo));
        dados->PastaDosModelos.clear();
        TConfiguracaoRelatorio cfg;
        dados->CarregaModelosDeTexto(cfg);
        ManifestoDaInstalacao m;
        ASSERT_TRUE(LeManifesto(instalacao.path(), m, erro)) << erro.toStdString();
        QStringList listados;
        for (const ItemDoManifesto& i : m.itens) {
            EXPECT_EQ(i.classe, ClasseDoManifesto::Modelo);
            EXPECT_EQ(i.sha256, Sha256DoArquivo(instalacao.filePath(i.caminho))) << i.caminho.toStdString();
            listados << i.caminho;
        }
        QStringList esperados;
        for (const QString& a : c.arquivos) esperados << QStringLiteral("Programas/") + a;
        listados.sort();
        esperados.sort();
        EXPECT_EQ(listados, esperados);

        // A second start reads the files and lists nothing again; a folder that is no installation lists nothing.
        TConfiguracaoRelatorio outra;
        dados->CarregaModelosDeTexto(outra);
        ASSERT_TRUE(LeManifesto(instalacao.path(), m, erro));
        EXPECT_EQ(m.itens.size(), size_t(c.arquivos.size()));
        QTemporaryDir solta;
        DefinePastaDoPrograma(solta.path());
        dados->CarregaModelosDeTexto(outra);
        EXPECT_EQ(QDir(solta.path()).entryList(QDir::Files).size(), c.arquivos.size()); // no manifest among them
        DefinePastaDoPrograma(QString());
    }
}

// The column widths of a layer's first table, in percent of the text's width; -1 for a column of fixed measure.
QList<double> percentuaisDaTabela(const QTextDocument* camada) {
    for (QTextFrame* f : camada->rootFrame()->childFrames())
        if (auto* t = qobject_cast<QTextTable*>(f)) {
            QList<double> r;
            for (const QTextLength& l : t->format().columnWidthConstraints())
                r << (l.type() == QTextLength::PercentageLength ? l.rawValue() : -1);
            return r;
        }
    return {};
}

// The program's header and footer are two halves of the text's width, whichever way they come (the shipped
// text, the built-in one, the program's file the first start writes): on a page of wider margins they still
// span the text, never running into the right margin.
TEST_F(DadosDaConfiguracao, CabecalhoERodapePadraoSaoFracoesDaLargura) {
    TConfiguracaoRelatorio doRecurso, doArquivo;
    dados->CarregaModelosDeTexto(doRecurso);
    dados->CarregaModelosDeTexto(doArquivo);
    DocumentoRico embutido, relido;
    EscreveCabecalhoPadrao(embutido.cabecalho());
    EscreveRodapePadrao(embutido.rodape());
    ASSERT_TRUE(relido.defineRtf(embutido.rtf()));
    const struct {
        const char* caso;
        const DocumentoRico& documento;
    } casos[] = {{"recurso", doRecurso.CabecalhoERodape},
                 {"arquivo do programa", doArquivo.CabecalhoERodape},
                 {"embutido", embutido},
                 {"embutido relido", relido}};
    for (const auto& c : casos) {
        for (Camada camada : {Camada::Cabecalho, Camada::Rodape}) {
            SCOPED_TRACE(std::string(c.caso) + (camada == Camada::Cabecalho ? " cabeçalho" : " rodapé"));
            EXPECT_EQ(percentuaisDaTabela(c.documento.camada(camada)), (QList<double>{50, 50}));
        }
    }
}

TEST_F(DadosDaConfiguracao, TextosPadraoEmbutidos) {
    DocumentoRico d;
    EscreveCabecalhoPadrao(d.cabecalho());
    EXPECT_TRUE(d.cabecalho()->toPlainText().contains(QStringLiteral("Orvan Vivo")));
    EscreveRodapePadrao(d.rodape());
    EXPECT_TRUE(d.rodape()->toPlainText().contains(QStringLiteral("página ")));
    EXPECT_TRUE(d.rtf().contains("PAGE") && d.rtf().contains("NUMPAGES"));
    EscreveResumoTecnicoPadrao(d.corpo());
    const QString t = d.corpo()->toPlainText();
    EXPECT_TRUE(t.startsWith(QStringLiteral("Este é um exemplo das capacidades de conteúdo do resumo técnico do "
                                            "Orvan Vivo.")));
    for (const char* s :
         {"APAGUE ESTE CONTEÚDO E COLOQUE SUAS PRÓPRIAS INFORMAÇÕES!", "Endereço do imóvel", "Bairro", "Cidade"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
}

// Every settings and template file is replaced whole: a new file under the name (a rename), never the old one
// cut and rewritten; a write that cannot be done leaves the old file and says so.
TEST_F(DadosDaConfiguracao, ArquivosRegravadosPorArquivoTemporarioERenomeacao) {
    TConfiguracaoRelatorio cfg;
    dados->MontaGridItens(0, false, false);
    dados->CarregaModelosDeTexto(cfg);
    dados->GravaOpcoes(cfg);
    const QStringList arquivos = {QStringLiteral("OrvanVizi.cnf"), QStringLiteral("Cabeçalho Orvan Vivo.ztx"),
                                  QStringLiteral("Rodapé Orvan Vivo.ztx"),
                                  QStringLiteral("Resumo técnico Orvan Vivo.ztx")};
    const auto inode = [&](const QString& nome) {
        struct stat s {};
        return ::stat(QFile::encodeName(pasta.filePath(nome)).constData(), &s) == 0 ? s.st_ino : ino_t(0);
    };
    std::vector<ino_t> antes;
    for (const QString& a : arquivos) {
        antes.push_back(inode(a));
        ASSERT_NE(antes.back(), ino_t(0)) << a.toStdString();
    }
    // Another file holds each old inode, so that the new ones cannot reuse them.
    QStringList ligacoes;
    for (const QString& a : arquivos) {
        const QString l = pasta.filePath(a + QStringLiteral(".ligacao"));
        ASSERT_EQ(::link(QFile::encodeName(pasta.filePath(a)).constData(), QFile::encodeName(l).constData()), 0);
    }
    estado.OpcoesRelatorio.NumDigitos = 8;
    dados->GravaOpcoes(cfg);
    for (size_t i = 0; i < size_t(arquivos.size()); ++i)
        EXPECT_NE(inode(arquivos[int(i)]), antes[i]) << arquivos[int(i)].toStdString();
    QStringList sobras = QDir(pasta.path()).entryList(QDir::Files);
    sobras.removeIf([](const QString& n) {
        return n.endsWith(QLatin1String(".ztx")) || n.endsWith(QLatin1String(".orl")) ||
               n.endsWith(QLatin1String(".cnf")) || n.endsWith(QLatin1String(".ligacao"));
    });
    EXPECT_TRUE(sobras.isEmpty()) << sobras.join(QLatin1Char(' ')).toStdString();

    // A folder in the file's place: the write fails, the warning names the template.
    TGravadorMensagens gravador;
    const QString bloqueado = pasta.filePath(QStringLiteral("bloqueado.ztx"));
    ASSERT_TRUE(QDir().mkpath(bloqueado));
    EXPECT_FALSE(GravaModeloDeTexto(cfg.CabecalhoERodape, Camada::Rodape, QStringLiteral("rodapé"), bloqueado));
    ASSERT_EQ(gravador.Mensagens.size(), 1);
    EXPECT_EQ(gravador.Mensagens[0].Texto,
              QStringLiteral("Não foi possível gravar o rodapé padrão.\r\nO rodapé padrão será deixado em branco"));
}

TEST_F(DadosDaConfiguracao, TextosGuardadosVoltamNoCancelamento) {
    TConfiguracaoRelatorio cfg;
    QTextCursor(cfg.CabecalhoERodape.cabecalho()).insertText(QStringLiteral("cabeçalho"));
    QTextCursor(cfg.CabecalhoERodape.rodape()).insertText(QStringLiteral("rodapé"));
    QTextCursor(cfg.ResumoTecnico.corpo()).insertText(QStringLiteral("resumo"));
    dados->GuardaTextos(cfg);
    QTextCursor(cfg.CabecalhoERodape.cabecalho()).insertText(QStringLiteral("novo "));
    cfg.ResumoTecnico.corpo()->clear();
    QTextCursor(cfg.CabecalhoERodape.rodape()).insertText(QStringLiteral("outro "));
    dados->RestauraTextos(cfg);
    EXPECT_EQ(cfg.CabecalhoERodape.cabecalho()->toPlainText(), QStringLiteral("cabeçalho"));
    EXPECT_EQ(cfg.CabecalhoERodape.rodape()->toPlainText(), QStringLiteral("rodapé"));
    EXPECT_EQ(cfg.ResumoTecnico.corpo()->toPlainText(), QStringLiteral("resumo"));
}

// The running program writes its templates in the program folder, and in the user's own folder where the
// program folder is not the user's to write (an installation for every user); the installed copy is then read.
TEST_F(DadosDaConfiguracao, ModelosNaPastaQueOUsuarioPodeGravar) {
    QTemporaryDir usuario;
    ASSERT_TRUE(QDir().mkpath(pasta.filePath(QStringLiteral("Programas"))));
    const QString programa = pasta.filePath(QStringLiteral("Programas/"));
    DefinePastaDoPrograma(programa);
    DefinePastaDeConfiguracaoDoUsuario(usuario.path());
    dados->PastaDosModelos.clear();
    const bool somenteLeitura = geteuid() != 0;
    if (somenteLeitura) QFile::setPermissions(programa, QFile::ReadOwner | QFile::ExeOwner);
    TConfiguracaoRelatorio cfg;
    dados->CarregaModelosDeTexto(cfg);
    dados->GravaOpcoes(cfg);
    QFile::setPermissions(programa, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    DefinePastaDoPrograma({});
    DefinePastaDeConfiguracaoDoUsuario({});

    const QDir escrita(somenteLeitura ? usuario.path() : programa);
    for (const char* nome :
         {"Cabeçalho Orvan Vivo.ztx", "Rodapé Orvan Vivo.ztx", "Resumo técnico Orvan Vivo.ztx",
          "Cabeçalho padrão Zuno.orl", "Rodapé padrão Zuno.orl", "Resumo técnico exemplo Orvan Vivo.orl"})
        EXPECT_TRUE(QFile::exists(escrita.filePath(QString::fromUtf8(nome)))) << nome;
    if (somenteLeitura) {
        EXPECT_TRUE(QDir(programa).entryList(QDir::Files).isEmpty());
    }
}

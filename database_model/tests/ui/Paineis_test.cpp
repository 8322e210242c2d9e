// Record-sheet panels: a structure of every kind read and written back, damaged blocks, the owner's messages,
// item and option matching, the layouts, the new-field question, the screen object and the information texts.
#include "base/core/GravadorMensagens.h"
#include "base/core/QvBase.h"
#include "base/ui/Edits.h"
#include "base/ui/ServicosJanelas.h"
#include "database_model/core/CamposDosPaineis.h"
#include "database_model/core/ContextoDosBancos.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/T_DBF.h"
#include "database_model/core/ZqTextoEstrutura.h"
#include "database_model/tests/ui/TelaSemJanela.h"
#include "database_model/ui/ZqNovoCampo.h"
#include "database_model/ui/ZqTela.h"
#include "database_model/ui/Zq_ctrl.h"
#include "platform/ini/TIniFile.h"
#include "tests/tools/ImprimeQt.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <type_traits>

namespace {

QString ficha() { return QStringLiteral(ORVAN_DADOS_TESTE "/FICHA.TAB"); }

QByteArray le(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The window that owns the panels: keeps every message; an edit request is answered with AlturaNova.
struct Dono : IDonoDosPaineis {
    QTemporaryDir pasta;
    T_DBF Tabela;
    TControleTabelas Tabelas;
    explicit Dono(const QString& store = {})
        : Tabelas(store.isEmpty() ? pasta.filePath(QStringLiteral("Tabela_Variaveis.QvT")) : store) {}
    QList<int> Numeros;
    QList<TMensagemDoPainel> Mensagens;
    int AlturaNova = -1;
    void MensagemDoPainel(TMensagemDoPainel& m) override {
        Numeros << m.Numero;
        if (m.Numero >= msgEditaCampo && m.Numero <= msgEditaComentario && AlturaNova >= 0) m.Parametro2 = AlturaNova;
        Mensagens << m;
    }
    T_DBF& TabelaDosPaineis() override { return Tabela; }
    TControleTabelas& TabelasDeOpcoes() override { return Tabelas; }
    TContextoDosBancos Bancos;
    const TContextoDosBancos& ContextoDosBancos() override { return Bancos; }
};

// A sheet read from a structure file through the structure model and the panel factory.
struct Folha {
    Dono dono;
    QWidget area;
    TMemIniFile registro{dono.pasta.filePath(QStringLiteral("BDADOS.INI"))};
    TEstrutBancoDeDados estrutura{registro, dono.pasta.path() + "/"};
    explicit Folha(const QString& store = {}) : dono(store) {
        area.resize(800, 3000);
        LigaPaineisAEstrutura(estrutura, &dono, &area);
    }
    bool le(const QByteArray& texto) {
        const QString arquivo = dono.pasta.filePath(QStringLiteral("F.TAB"));
        QFile f(arquivo);
        f.open(QIODevice::WriteOnly);
        f.write(texto);
        f.close();
        estrutura.ArquivoEstrutura = arquivo;
        estrutura.Cabecalho.LeCabecalho(arquivo);
        estrutura.Cabecalho.NomeBanco = QStringLiteral("Ficha");
        return estrutura.LeEstrutura();
    }
    TPainel* painel(const QString& titulo) const {
        for (TPainel* p : PaineisDaArea(&area))
            if (p->Titulo()->text() == titulo) return p;
        return nullptr;
    }
};

// Lines of a structure text without the bounds of titles and item labels, which follow the text's size.
QStringList semTitulos(const QByteArray& texto) {
    QStringList r;
    const QStringList l = LinhasDoTexto(texto);
    for (int i = 0; i < l.size(); ++i) {
        const QString chave = PalavraChaveDaLinha(l[i]);
        if (chave == QStringLiteral("DIMENSÕES:") && i > 0) {
            const QString anterior = PalavraChaveDaLinha(l[i - 1]);
            if (anterior == QLatin1String("TITULO") || anterior == QLatin1String("S_TITULO")) continue;
        }
        r << l[i];
    }
    return r;
}

} // namespace

// Every kind of a structure file becomes its panel with its controls and columns, and the file written back
// from the panels is the file read, apart from the sizes of the auto-sized titles.
TEST(PaineisLeitura, FichaDeTodosOsTiposLidaEGravadaDeNovo) {
    TGravadorMensagens m;
    Folha f;
    const QByteArray original = le(ficha());
    ASSERT_TRUE(f.le(original));
    const QList<TPainel*> paineis = PaineisDaArea(&f.area);
    ASSERT_EQ(paineis.size(), 15);
    const char* classes[] = {"TPainelEdit",          "TPainelEditInteiro",
                             "TPainelEditReal",      "TPainelEquacao",
                             "TPainelEditData",      "TPainelMemo",
                             "TPainelListDown",      "TPainelSelectButton",
                             "TPainelComentario",    "TPainelGrupoEditInteiro",
                             "TPainelGrupoEditReal", "TPainelGrupoEditTexto",
                             "TPainelGrupoEditData", "TPainelIndexado",
                             "TPainelGrupoCheck"};
    for (int i = 0; i < 15; ++i) EXPECT_STREQ(paineis[i]->metaObject()->className(), classes[i]) << i;

    const QByteArray gravado = TextoDasLinhas(f.estrutura.TextoDaEstrutura(BlocosDaArea(&f.area)));
    const QStringList a = semTitulos(gravado), b = semTitulos(original);
    ASSERT_EQ(a.size(), b.size());
    for (int i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << "linha " << i;

    // The widgets hold the columns that the blocks give without widgets, with the same descriptions.
    std::vector<TBlocoDeCampo> blocos = f.estrutura.Blocos;
    const auto semPaineis = CamposDosBlocos(blocos);
    const auto daFolha = CamposDaArea(&f.area);
    ASSERT_EQ(daFolha.size(), semPaineis.size());
    for (size_t i = 0; i < daFolha.size(); ++i) {
        SCOPED_TRACE(daFolha[i].Nome.toStdString());
        EXPECT_EQ(daFolha[i].Nome, semPaineis[i].Nome);
        EXPECT_EQ(daFolha[i].Titulo, semPaineis[i].Titulo);
        EXPECT_EQ(daFolha[i].Estrutura, semPaineis[i].Estrutura);
        EXPECT_EQ(daFolha[i].Comentario, semPaineis[i].Comentario);
        EXPECT_EQ(daFolha[i].Equacao, semPaineis[i].Equacao);
        EXPECT_EQ(daFolha[i].LegendaDaCaixa, semPaineis[i].LegendaDaCaixa);
        EXPECT_EQ(daFolha[i].Opcoes, semPaineis[i].Opcoes);
    }
    EXPECT_EQ(daFolha.front().Comentario, QStringLiteral("Dica do endereço"));
    EXPECT_EQ(NomesDosCampos(daFolha), f.dono.Tabela.NomesDosCampos());

    // The indexed panel keeps its references whole.
    auto* indexado = qobject_cast<TPainelIndexado*>(f.painel(QStringLiteral("Corrigido")));
    ASSERT_TRUE(indexado);
    EXPECT_EQ(indexado->CampoACorrigir().size(), 56);
    // The list keeps its base value though the store had no table of its own.
    auto* lista = qobject_cast<TPainelListDown*>(f.painel(QStringLiteral("Padrão")));
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->Lista()->currentText(), QStringLiteral("Alto"));
    EXPECT_TRUE(m.Mensagens.isEmpty());
}

// A number field whose base value is empty has none: it is read as an empty edit and written back empty, not as
// the 0 that an empty edit reads as.
TEST(PaineisLeitura, NumeroSemValorBaseFicaSemValor) {
    TGravadorMensagens m;
    Folha f;
    QByteArray texto = le(ficha());
    const int trocas = int(texto.count("VALOR_BASE  \xAB"
                                       "3\xBB") +
                           texto.count("VALOR_BASE  \xAB"
                                       "120\xBB"));
    ASSERT_EQ(trocas, 2);
    texto.replace("VALOR_BASE  \xAB"
                  "3\xBB",
                  "VALOR_BASE  \xAB\xBB");
    texto.replace("VALOR_BASE  \xAB"
                  "120\xBB",
                  "VALOR_BASE  \xAB\xBB");
    ASSERT_TRUE(f.le(texto));
    for (const char* titulo : {"Quartos", "Área"}) {
        SCOPED_TRACE(titulo);
        auto* p = qobject_cast<TPainelEdit*>(f.painel(QString::fromUtf8(titulo)));
        ASSERT_TRUE(p);
        EXPECT_EQ(p->Entrada()->Edit->text(), QString());
    }
    const QByteArray gravado = TextoDasLinhas(f.estrutura.TextoDaEstrutura(BlocosDaArea(&f.area)));
    EXPECT_EQ(semTitulos(gravado).join(QLatin1Char('\n')).toStdString(),
              semTitulos(texto).join(QLatin1Char('\n')).toStdString());
}

// A block cut at any line, or one whose counts claim more lines than it has, ends the reading with the
// damaged-structure message: no crash, and never a value taken from the next block.
TEST(PaineisLeitura, BlocosDanificadosTerminamComAMensagem) {
    const QStringList linhas = LinhasDoTexto(le(ficha()));
    int fimDoPrimeiro = 0;
    while (PalavraChaveDaLinha(linhas[fimDoPrimeiro]) != QLatin1String("FIM_CAMPO")) ++fimDoPrimeiro;
    // Every line of every block left out, one at a time. The sheets share one option-table store, which then
    // already holds their tables and is not written again.
    QTemporaryDir comum;
    const QString store = comum.filePath(QStringLiteral("Tabela_Variaveis.QvT"));
    int falhas = 0;
    for (int i = 6; i < linhas.size() - 2; ++i) {
        const QString chave = PalavraChaveDaLinha(linhas[i]);
        if (chave == QLatin1String("CAMPO") || chave == QLatin1String("FIM_CAMPO")) continue;
        QStringList l = linhas;
        l.removeAt(i);
        TGravadorMensagens m;
        Folha f(store);
        if (!f.le(TextoDasLinhas(l))) {
            ++falhas;
            ASSERT_EQ(m.Mensagens.size(), 1) << i;
            EXPECT_TRUE(m.Mensagens[0].TextoSimples.startsWith(
                QStringLiteral("Não foi possível ler a estrutura de dados adequadamente.")));
        }
    }
    EXPECT_GT(falhas, 100);

    struct Caso {
        const char* nome;
        QString de, para;
    } casos[] = {
        {"memo que promete linhas demais", QStringLiteral("NUM_LINHAS_TEXTO  2"),
         QStringLiteral("NUM_LINHAS_TEXTO  99")},
        {"tamanho que não é inteiro", QStringLiteral("TAM_MAXIMO 40"), QStringLiteral("TAM_MAXIMO x")},
        {"posição da moldura vazia", QStringLiteral("ALINHAMENTO -1"), QStringLiteral("ALINHAMENTO")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QStringList l = linhas;
        for (QString& x : l)
            if (x.trimmed() == c.de) {
                x.replace(c.de, c.para);
                break;
            }
        TGravadorMensagens m;
        Folha f;
        EXPECT_FALSE(f.le(TextoDasLinhas(l)));
        EXPECT_EQ(m.Mensagens.size(), 1);
    }
    // The file cut inside its first block.
    TGravadorMensagens m;
    Folha f;
    EXPECT_FALSE(f.le(TextoDasLinhas(linhas.mid(0, fimDoPrimeiro - 3))));
    EXPECT_TRUE(PaineisDaArea(&f.area).size() <= 1);
}

// A stored column name already held by another control is not taken: the control keeps its generated name.
TEST(PaineisLeitura, ColunaGravadaJaUsadaFicaComONomeGerado) {
    TGravadorMensagens m;
    Folha f;
    QByteArray texto = le(ficha());
    texto.replace("INTG0001", "ALFA0000");
    ASSERT_TRUE(f.le(texto));
    auto* quartos = qobject_cast<TPainelEdit*>(f.painel(QStringLiteral("Quartos")));
    ASSERT_TRUE(quartos);
    EXPECT_EQ(quartos->NomeNoDBF(), QStringLiteral("INTG0001"));
    EXPECT_EQ(f.dono.Tabela.NomesDosCampos().count(QStringLiteral("ALFA0000")), 1);
}

// ---- messages

TEST(PaineisMensagens, AvisosDeMudancaVemAntesDaEscolha) {
    Dono dono;
    QWidget area;
    auto* botoes = new TPainelSelectButton(&dono, &area);
    botoes->DefineOpcoes({{QStringLiteral("A"), nullptr}});
    TSelectButton* b = botoes->Botoes()[0].Controle;
    auto* grupo = new TPainelGrupoCheck(&dono, &area);
    auto* caixa = new TSelectBox(&dono, grupo);
    auto* lista = new TPainelListDown(&dono, &area);
    lista->Lista()->addItems({QStringLiteral("x"), QStringLiteral("y")});
    auto* texto = new TPainelEdit(&dono, tpTexto, &area);
    area.show();

    struct Caso {
        const char* nome;
        std::function<void()> age;
        QList<int> esperado;
    } casos[] = {
        {"botão de opção", [&] { b->click(); }, {msgPainelMudou, msgOpcaoEscolhida}},
        {"caixa de seleção", [&] { caixa->click(); }, {msgPainelMudou, msgCaixaClicada}},
        {"lista", [&] { emit lista->Lista()->activated(1); }, {msgPainelMudou, msgOpcaoEscolhida}},
        {"texto digitado", [&] { texto->Entrada()->Edit->setText(QStringLiteral("abc")); }, {msgTextoMudou}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dono.Numeros.clear();
        dono.Mensagens.clear();
        c.age();
        EXPECT_EQ(dono.Numeros, c.esperado);
        for (const auto& m : dono.Mensagens) EXPECT_EQ(m.Forma, TMensagemDoPainel::Aviso);
    }
    // The equation's text set after creation is told; while it is created it is not.
    dono.Numeros.clear();
    auto* equacao = new TPainelEquacao(&dono, &area);
    EXPECT_FALSE(dono.Numeros.contains(msgEquacaoDefinida));
    equacao->SetEquacao(QStringLiteral("[A]"));
    EXPECT_EQ(dono.Numeros.last(), msgEquacaoDefinida);
}

TEST(PaineisMensagens, PedidoDeEdicaoSoNoModoDeProjeto) {
    Dono dono;
    QWidget area;
    auto* p = new TPainelEdit(&dono, tpTexto, &area);
    p->setGeometry(10, 40, 300, 60);
    QTest::mouseDClick(p->Titulo(), Qt::LeftButton);
    EXPECT_TRUE(dono.Numeros.isEmpty());

    p->DefineModoProjeto(true);
    QTest::mouseDClick(p->Titulo(), Qt::LeftButton);
    // An owner that keeps the height: only the request.
    EXPECT_EQ(dono.Numeros, (QList<int>{msgEditaCampo}));
    EXPECT_EQ(dono.Mensagens[0].Painel, p);
    EXPECT_EQ(dono.Mensagens[0].Parametro2, 60);

    // A new height: the request, the height change (top, old minus new) and the change notice.
    dono.Numeros.clear();
    dono.Mensagens.clear();
    dono.AlturaNova = 45;
    auto* comentario = new TPainelComentario(&dono, &area);
    comentario->setGeometry(10, 40, 300, 60);
    comentario->DefineModoProjeto(true);
    comentario->DuploClique();
    EXPECT_EQ(dono.Numeros, (QList<int>{msgEditaComentario, msgAlturaMudou, msgPainelMudou}));
    EXPECT_EQ(dono.Mensagens[1].Parametro1, 40);
    EXPECT_EQ(dono.Mensagens[1].Parametro2, 15);
}

// ---- matching

namespace {
// The new-field question answered from a script: each answer is the left-over's position, -1 a new field.
struct Respostas : TGravadorJanelas {
    QStringList Perguntas;
    explicit Respostas(QList<int> r) {
        for (int x : r)
            Roteiros << RoteiroDe<TFNewField>([this, x](TFNewField& d) {
                QStringList s;
                for (int i = 1; i < d.Controles().CBCamposSobrando->count(); ++i)
                    s << d.Controles().CBCamposSobrando->itemText(i);
                Perguntas << d.Controles().LCampoNovo->text() + "|" + s.join(',');
                if (x < 0)
                    d.Controles().BtnIgnorar->click();
                else {
                    d.Controles().CBCamposSobrando->setCurrentIndex(x + 1);
                    d.Controles().BtnConfirma->click();
                }
            });
    }
};
} // namespace

// [A, B, C] becomes [X, A] with X continuing C: X keeps C's column in X's place, A keeps its own, and only B,
// left unmatched, goes.
TEST(PaineisCasamento, ItemCasadoVaiParaOLugarDoNomeNovo) {
    Dono dono;
    QWidget area;
    auto* g = new TPainelGrupoEditTexto(&dono, tpGrupoTexto, &area);
    g->DefineItens({"A", "B", "C"});
    const QStringList antes{g->NomeNoDBFDoItem(0), g->NomeNoDBFDoItem(1), g->NomeNoDBFDoItem(2)};
    Respostas r({1});
    g->DefineItens({"X", "A"});
    EXPECT_EQ(r.Perguntas, (QStringList{"X|B,C"}));
    ASSERT_EQ(g->Itens().size(), 2);
    EXPECT_EQ(g->Titulos()[0].Nome, QStringLiteral("X"));
    EXPECT_EQ(g->NomeNoDBFDoItem(0), antes[2]);
    EXPECT_EQ(g->NomeNoDBFDoItem(1), antes[0]);
    EXPECT_EQ(static_cast<QLabel*>(g->Titulos()[0].Controle)->text(), QStringLiteral("X"));

    // A new name with no left-overs asks nothing and takes a new column.
    Respostas nenhuma({});
    g->DefineItens({"X", "A", "Y"});
    EXPECT_TRUE(nenhuma.Perguntas.isEmpty());
    EXPECT_EQ(g->Itens().size(), 3);
    EXPECT_FALSE(antes.contains(g->NomeNoDBFDoItem(2)));

    // The same for check boxes.
    auto* c = new TPainelGrupoCheck(&dono, &area);
    c->DefineItens({"A", "B", "C"});
    const QString colunaDeC = c->NomeNoDBFDoItem(2);
    Respostas rc({1});
    c->DefineItens({"X", "A"});
    EXPECT_EQ(c->Titulos()[0].Nome, QStringLiteral("X"));
    EXPECT_EQ(c->NomeNoDBFDoItem(0), colunaDeC);
    EXPECT_EQ(c->Caixa(0)->text(), QStringLiteral("X"));
}

TEST(PaineisCasamento, BotaoCasadoGuardaSeuValor) {
    Dono dono;
    QWidget area;
    auto* p = new TPainelSelectButton(&dono, &area);
    auto opcoes = [](QStringList t, QList<long double> v) {
        TListaDeTextos l;
        for (int i = 0; i < t.size(); ++i)
            l.append({t[i], i < v.size() ? static_cast<TObject*>(new TObjetoValor(v[i])) : nullptr});
        return l;
    };
    TListaDeTextos inicial = opcoes({"A", "B", "C"}, {5, 6, 7});
    p->DefineOpcoes(inicial);
    LiberaObjetosValor(inicial);
    Respostas r({1});
    TListaDeTextos nova = opcoes({"X", "A"}, {});
    p->DefineOpcoes(nova);
    ASSERT_EQ(p->Botoes().size(), 2);
    EXPECT_EQ(p->Botoes()[0].Nome, QStringLiteral("X"));
    EXPECT_EQ(double(p->Botoes()[0].Controle->Valor()), 7.0);
    EXPECT_EQ(p->Botoes()[0].Controle->text(), QStringLiteral("X"));
    EXPECT_EQ(double(p->Botoes()[1].Controle->Valor()), 5.0);
    // A new button without a value object: 1 in the first place, 0 elsewhere.
    Respostas nenhuma({});
    TListaDeTextos outra = opcoes({"N", "X", "A"}, {});
    p->DefineOpcoes(outra);
    EXPECT_EQ(double(p->Botoes()[0].Controle->Valor()), 1.0);
}

// ---- layouts

TEST(PaineisLayout, OpcoesEmColunasDeCimaParaBaixo) {
    Dono dono;
    QWidget area;
    auto* g = new TPainelGrupoCheck(&dono, &area);
    g->setGeometry(0, 0, 400, 50);
    g->DefineItens({"a", "b", "c", "d", "e"});
    g->DefineNumColunas(2);
    g->AjustaComponentes();
    QList<int> x;
    for (int i = 0; i < 5; ++i) x << g->Caixa(i)->x();
    EXPECT_EQ(x[0], x[1]);
    EXPECT_EQ(x[1], x[2]);
    EXPECT_EQ(x[3], x[4]);
    EXPECT_GT(x[3], x[0]);
    EXPECT_LT(g->Caixa(1)->y(), g->Caixa(2)->y());
    EXPECT_EQ(g->Caixa(0)->y(), g->Caixa(3)->y());

    // Fewer items than columns: the columns shrink to the items and are written so.
    g->DefineNumColunas(9);
    g->AjustaComponentes();
    EXPECT_EQ(g->NumColunas(), 5);

    // No item, or a count of 0 or below: one column, the title and frame laid out, no crash.
    for (int colunas : {0, -3}) {
        auto* vazio = new TPainelGrupoEditTexto(&dono, tpGrupoTexto, &area);
        vazio->setGeometry(0, 0, 300, 50);
        vazio->DefineNumColunas(colunas);
        vazio->AjustaComponentes();
        EXPECT_EQ(vazio->NumColunas(), 1);
        auto* semBotoes = new TPainelSelectButton(&dono, &area);
        semBotoes->setGeometry(0, 0, 300, 50);
        semBotoes->DefineNumColunas(colunas);
        semBotoes->AjustaComponentes();
        EXPECT_EQ(semBotoes->NumColunas(), 1);
        EXPECT_GT(semBotoes->height(), 0);
    }
}

// A group of check boxes in four columns, as wide as a record sheet's panel: equal columns cut "Churrasqueira"
// at the next column (and the last column's option at the frame) while "Sauna" and "Lago" left room to spare.
// Each column now takes the width of its longest option when the frame has room for all of them.
TEST(PaineisLayout, OpcaoLongaInteiraDentroDaMoldura) {
    Dono dono;
    QWidget area;
    for (bool radio : {false, true}) {
        SCOPED_TRACE(radio ? "option buttons" : "check boxes");
        const QStringList itens = {"Piscina", "Churrasqueira", "Sauna", "Quadra",
                                   "Bosque",  "Lago",          "Salão", "Academia de ginástica"};
        TPainel* p = nullptr;
        QList<QWidget*> caixas;
        if (radio) {
            auto* b = new TPainelSelectButton(&dono, &area);
            TListaDeTextos l;
            for (const QString& i : itens) l.append({i, nullptr});
            b->DefineOpcoes(l);
            b->DefineNumColunas(4);
            for (const auto& o : b->Botoes()) caixas << o.Controle;
            p = b;
        } else {
            auto* g = new TPainelGrupoCheck(&dono, &area);
            g->DefineItens(itens);
            g->DefineNumColunas(4);
            for (int i = 0; i < itens.size(); ++i) caixas << g->Caixa(i);
            p = g;
        }
        // The narrowest panel whose frame holds the four columns at their options' widths.
        int precisa[4] = {0, 0, 0, 0};
        for (int i = 0; i < caixas.size(); ++i)
            precisa[i / 2] = std::max(precisa[i / 2], caixas[i]->sizeHint().width());
        const int soma = precisa[0] + precisa[1] + precisa[2] + precisa[3];
        const auto& M = p->Margens();
        int largura = 200;
        for (;; largura += 4) {
            p->setGeometry(0, 0, largura, 60);
            p->AjustaComponentes();
            if (p->Moldura()->width() - 2 * M[mgInterna] - 3 * M[mgColunas] >= soma) break;
        }
        const int igual = (p->Moldura()->width() - 2 * M[mgInterna] - 3 * M[mgColunas]) / 4;
        ASSERT_GT(*std::max_element(precisa, precisa + 4), igual) << "equal columns would cut an option";
        for (QWidget* c : caixas) {
            SCOPED_TRACE(static_cast<QAbstractButton*>(c)->text().toStdString());
            EXPECT_GE(c->width(), c->sizeHint().width());
            EXPECT_LE(c->geometry().right(), p->Moldura()->geometry().right());
        }
        // Top to bottom, then left to right, as before.
        EXPECT_EQ(caixas[0]->x(), caixas[1]->x());
        EXPECT_LT(caixas[1]->x(), caixas[2]->x());
    }
}

TEST(PaineisLayout, PainelDeEdicaoEMoldura) {
    Dono dono;
    QWidget area;
    auto* p = new TPainelEdit(&dono, tpTexto, &area);
    p->setGeometry(10, 10, 320, 10);
    p->Entrada()->Edit->resize(100, 21);
    p->AjustaComponentes();
    const auto& M = p->Margens();
    EXPECT_EQ(p->height(), std::max(p->Titulo()->height(), 21) + 2 * M[mgTopoBase] + 2 * M[mgInterna] + 6);
    EXPECT_EQ(p->Moldura()->x(), p->Sublinhado()->x() + p->Sublinhado()->width());
    EXPECT_EQ(p->Moldura()->x() + p->Moldura()->width(), 320 - M[mgDireita] - 4);
    EXPECT_EQ(p->Entrada()->Edit->width(), p->Moldura()->width() - 2 * M[mgInterna] - 2);
    // A fixed frame position lays the frame there once and is then cleared; 0 or below means none.
    p->AlinhaMoldura(150);
    EXPECT_EQ(p->Moldura()->x(), 150);
    EXPECT_EQ(p->Moldura()->Alinhamento(), -1);
    p->AlinhaMoldura(0);
    EXPECT_EQ(p->Moldura()->x(), p->Sublinhado()->x() + p->Sublinhado()->width());

    // A memo of no visible lines has height 0 and its panel follows the title.
    auto* memo = new TPainelMemo(&dono, &area);
    memo->setGeometry(0, 0, 300, 10);
    memo->AjustaComponentes();
    EXPECT_EQ(memo->Memo()->height(), 0);
}

// A title of two lines is as wide as its wider line and two lines high: the frame starts after the wider line
// and the panel grows to hold both.
TEST(PaineisLayout, TituloDeDuasLinhas) {
    Dono dono;
    QWidget area;
    auto* um = new TPainelEdit(&dono, tpTexto, &area);
    auto* dois = new TPainelEdit(&dono, tpTexto, &area);
    um->Titulo()->DefineTexto(QStringLiteral("Data da oferta"));
    dois->Titulo()->DefineTexto(QStringLiteral("Data da\noferta"));
    const QFontMetrics fm(dois->Titulo()->font());
    EXPECT_EQ(um->Titulo()->height(), fm.height());
    EXPECT_GT(dois->Titulo()->height(), fm.height() + fm.height() / 2);
    EXPECT_GE(dois->Titulo()->width(), fm.horizontalAdvance(QStringLiteral("Data da")));
    EXPECT_LT(dois->Titulo()->width(), um->Titulo()->width());
    for (TPainelEdit* p : {um, dois}) {
        p->setGeometry(10, 10, 320, 10);
        p->Entrada()->Edit->resize(100, 16);
        p->AjustaComponentes();
    }
    EXPECT_LT(dois->Moldura()->x(), um->Moldura()->x());
    EXPECT_GE(dois->height(), dois->Titulo()->y() + dois->Titulo()->height());
    EXPECT_GT(dois->height(), um->height());
}

// The underline's line runs below the title, whose descenders (the cedilla of "Preço") it must not cross.
TEST(PaineisLayout, OSublinhadoPassaAbaixoDoTitulo) {
    Dono dono;
    QWidget area;
    auto* p = new TPainelEdit(&dono, tpTexto, &area);
    p->setGeometry(10, 10, 320, 10);
    p->Titulo()->DefineTexto(QStringLiteral("Preço"));
    p->AjustaComponentes();
    const TSublinhado* s = p->Sublinhado();
    QImage linha(s->size(), QImage::Format_ARGB32);
    linha.fill(Qt::transparent);
    const_cast<TSublinhado*>(s)->render(&linha, QPoint(), QRegion(), QWidget::DrawChildren);
    int primeira = -1, ultima = -1;
    for (int y = 0; y < linha.height(); ++y)
        for (int x = 0; x < linha.width(); ++x)
            if (qAlpha(linha.pixel(x, y)) != 0) {
                if (primeira < 0) primeira = y;
                ultima = y;
                break;
            }
    ASSERT_GE(primeira, 0) << "the underline draws nothing";
    EXPECT_GT(s->y() + primeira, p->Titulo()->geometry().bottom());
    EXPECT_EQ(ultima, s->height() - 1);
}

TEST(PaineisLayout, AlinhamentoDeColunaEDeDireitas) {
    Dono dono;
    QWidget area;
    auto* g = new TPainelGrupoEditTexto(&dono, tpGrupoTexto, &area);
    g->setGeometry(0, 0, 400, 50);
    g->DefineItens({"Curto", "Um nome bem mais longo", "Médio"});
    g->DefineNumColunas(1);
    g->AjustaComponentes();
    // A wide label leaves its edit at least 4 pixels.
    for (const auto& i : g->Itens()) EXPECT_GE(i.Controle->Edit->width(), 4);

    QWidget* e1 = g->Itens()[1].Controle->Edit;
    g->AlinhaColuna(e1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(g->Itens()[i].Controle->Edit->x(), e1->x());
        EXPECT_EQ(g->Itens()[i].Controle->Edit->width(), e1->width());
        EXPECT_EQ(g->Titulos()[i].Controle->width(), g->Titulos()[1].Controle->width());
    }

    // Edits ending at one right edge all take the narrowest width there, keeping the edge.
    g->Itens()[0].Controle->Edit->setGeometry(10, 0, 100, 20);
    g->Itens()[1].Controle->Edit->setGeometry(50, 25, 60, 20);
    g->Itens()[2].Controle->Edit->setGeometry(20, 50, 50, 20);
    dono.Numeros.clear();
    g->AlinhaDireitas();
    EXPECT_EQ(g->Itens()[0].Controle->Edit->geometry(), QRect(50, 0, 60, 20));
    EXPECT_EQ(g->Itens()[1].Controle->Edit->geometry(), QRect(50, 25, 60, 20));
    EXPECT_EQ(g->Itens()[2].Controle->Edit->geometry(), QRect(20, 50, 50, 20));
    EXPECT_EQ(dono.Numeros, (QList<int>{msgPainelMudou}));
}

// ---- the new-field question

TEST(PaineisNovoCampo, RespostasDoDialogo) {
    struct Caso {
        const char* nome;
        int entrada; // -2: the ignore command
        int esperado;
    } casos[] = {{"nenhum selecionado como novo", 0, -1}, {"segunda entrada", 1, 0}, {"não corresponde", -2, -1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TGravadorJanelas g;
        g.Roteiros << RoteiroDe<TFNewField>([&](TFNewField& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Campo  novo"));
            EXPECT_EQ(d.Controles().CBCamposSobrando->count(), 2);
            EXPECT_EQ(d.Controles().CBCamposSobrando->itemText(0), QStringLiteral("Nenhum. É um campo novo"));
            EXPECT_EQ(d.Controles().CBCamposSobrando->currentIndex(), -1);
            EXPECT_FALSE(d.Controles().ActionConfirma->isEnabled());
            // Confirming or double-clicking without a selection does nothing; the close box is refused.
            d.Controles().BtnConfirma->click();
            QTest::mouseDClick(d.Controles().CBCamposSobrando, Qt::LeftButton);
            d.close();
            d.reject();
            EXPECT_TRUE(d.isVisible());
            if (c.entrada == -2) {
                d.Controles().BtnIgnorar->click();
                return;
            }
            d.Controles().CBCamposSobrando->setCurrentIndex(c.entrada);
            EXPECT_TRUE(d.Controles().ActionConfirma->isEnabled());
            d.Controles().BtnConfirma->click();
        });
        EXPECT_EQ(PerguntaCampoCorrespondente(QStringLiteral("Novo"), {QStringLiteral("Velho")}), c.esperado);
    }
}

TEST(PaineisNovoCampo, NomeLongoAlargaODialogo) {
    TFNewField d;
    d.Prepara(QStringLiteral("curto"), {QStringLiteral("a")});
    EXPECT_EQ(d.width(), 610);
    d.Prepara(QString(80, QLatin1Char('W')), {QStringLiteral("a")});
    EXPECT_GT(d.width(), 610);
    EXPECT_LE(d.Controles().LabelNaoExistia->x() + d.Controles().LabelNaoExistia->width(),
              d.Controles().BevelSuperior->width() - 6);
    EXPECT_EQ(d.Controles().BtnConfirma->x() + d.Controles().BtnConfirma->width(), d.width() - 1);
    EXPECT_EQ(d.height(), 172);
}

// ---- the screen object

// The screen cannot be made without the save and the surface handlers it calls.
static_assert(!std::is_constructible_v<TTelaBD, TContextoDosBancos&>);

TEST(PaineisTela, LimpaTelaPerguntaSoComEstruturaModificada) {
    struct Gravacao : IGravacaoDaEstrutura {
        int vezes = 0;
        void GravaEstruturaDaTela() override { ++vezes; }
    } gravacao;
    TSemJanelaDoGerador semJanela;
    TContextoDosBancos bancos;
    TTelaBD tela(bancos, gravacao, semJanela);
    struct Caso {
        const char* nome;
        bool modificado;
        int resposta;
        bool resultado;
        int paineisFicam;
        int perguntas;
        int gravacoes;
    } casos[] = {
        {"sem mudanças", false, mrYes, true, 0, 0, 0},
        {"cancelada", true, mrCancel, false, 2, 1, 0},
        {"sem gravar", true, mrNo, true, 0, 1, 0},
        {"gravando", true, mrYes, true, 0, 1, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        gravacao.vezes = 0;
        Dono dono;
        QWidget area;
        new TPainelEdit(&dono, tpTexto, &area);
        new QLabel(&area); // not a panel: it stays
        new TPainelMemo(&dono, &area);
        tela.Area = &area;
        tela.Modificado = c.modificado;
        TGravadorMensagens m({c.resposta});
        EXPECT_EQ(tela.LimpaTela(&area), c.resultado);
        EXPECT_EQ(PaineisDaArea(&area).size(), c.paineisFicam);
        EXPECT_EQ(area.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
        EXPECT_EQ(m.Mensagens.size(), c.perguntas);
        if (!m.Mensagens.isEmpty()) {
            EXPECT_EQ(m.Mensagens[0].Titulo, QStringLiteral(" Estrutura modificada ainda não foi salva "));
            EXPECT_EQ(m.Mensagens[0].Resultados, (QList<int>{mrYes, mrNo, mrCancel}));
        }
        EXPECT_EQ(gravacao.vezes, c.gravacoes);
    }
}

TEST(PaineisTela, ReferenciasEValores) {
    TGravadorMensagens m;
    Folha f;
    ASSERT_TRUE(f.le(le(ficha())));
    TSemJanelaDoGerador semJanela;
    TTelaBD tela(f.dono.Bancos, semJanela, semJanela);
    tela.Area = &f.area;
    const QString s = SeparadorDeItem;
    struct Caso {
        QString equacao, texto;
    } casos[] = {
        {"[Área]*[Quartos]", "REAL0002*INTG0001"},
        {"[Vagas" + s + "Descoberta]+[Vagas" + s + "Coberta]", "INTG0009+INTG0008"},
        {"[Área]+[Área]", "REAL0002+REAL0002"},
        {"[Vagas]", "Vagas"},       // a group title without an item is left bare
        {"[Nada]*2", "Nada*2"},     // a name that is no panel stays, without its brackets
        {"]x[Área]", "]x[Área]"},   // a closing bracket first pairs with the next opening one: nothing expanded
        {"[a[Área]", "[aREAL0002"}, // the later of two opening brackets wins
        {"[Lazer" + s + "Sauna]", "BOOL0019"},
    };
    for (const Caso& c : casos) {
        QString t;
        tela.ExpandeReferencias(c.equacao, t);
        EXPECT_EQ(t, c.texto) << c.equacao.toStdString();
    }

    struct Valor {
        const char* nome;
        double valor;
        bool achou;
    } valores[] = {
        {"INTG0001", 3, true}, {"REAL0002", 120, true},     {"INTG0009", 0, true},
        {"BOOL0017", 1, true}, {"BOOL0018", 0, true},       {"TAB_0006", 2.5, true},
        {"TAB_0007", 1, true}, {"ALFA0000", -1e308, false}, {"XXXX0000", -1e308, false},
    };
    for (const Valor& v : valores) {
        double x = 0;
        EXPECT_EQ(tela.ObtemValorDaVariavel(QLatin1String(v.nome), x), v.achou) << v.nome;
        EXPECT_EQ(x, v.valor) << v.nome;
    }
    // Nothing chosen in a list or among option buttons: the missing value, found.
    auto* lista = qobject_cast<TPainelListDown*>(f.painel(QStringLiteral("Padrão")));
    lista->Lista()->setCurrentIndex(-1);
    auto* botoes = qobject_cast<TPainelSelectButton*>(f.painel(QStringLiteral("Garagem")));
    botoes->Botoes()[0].Controle->setAutoExclusive(false);
    botoes->Botoes()[0].Controle->setChecked(false);
    for (const char* nome : {"TAB_0006", "TAB_0007"}) {
        double x = 0;
        EXPECT_TRUE(tela.ObtemValorDaVariavel(QLatin1String(nome), x));
        EXPECT_EQ(x, -1e308);
    }
    // A dichotomic table gives 0 for any option after the first.
    botoes->Botoes()[1].Controle->setChecked(true);
    double x = -5;
    EXPECT_TRUE(tela.ObtemValorDaVariavel(QStringLiteral("TAB_0007"), x));
    EXPECT_EQ(x, 0);

    // The gap between panels is measured from the first two; one panel leaves it.
    int& espacamento = f.dono.Bancos.EspacamentoEntrePaineis;
    espacamento = 7;
    tela.PreparaPaineis();
    EXPECT_EQ(espacamento, 2);
    // A second panel beside the first, as a sheet laid out in two columns has it, gives no negative gap.
    QList<TPainel*> paineis = PaineisDaArea(tela.Area);
    ASSERT_GE(paineis.size(), 2);
    paineis[1]->move(paineis[0]->x() + paineis[0]->width() + 10, paineis[0]->y());
    espacamento = 2;
    tela.PreparaPaineis();
    EXPECT_EQ(espacamento, 2);
    // The sheet's panels go with the sheet, not with the screen.
    tela.Area = nullptr;
}

// ---- information texts

TEST(PaineisInformacoes, TextosDosPaineisEDosControles) {
    Dono dono;
    QWidget area;
    auto* real = new TPainelEditReal(&dono, tpReal, &area);
    real->Titulo()->DefineTexto(QStringLiteral("Área"));
    real->SetCasasDecimais(1);
    ASSERT_TRUE(MontaDescricaoDoPainel(real));
    EXPECT_TRUE(real->Descricao().contains(QStringLiteral("  Com até 1 casas decimais  ")));
    QString t;
    DescricaoDoCampoDeEntrada(real->Entrada()->Edit, t);
    EXPECT_TRUE(t.contains(QStringLiteral("com até 1 casa decimal ")));
    EXPECT_FALSE(t.contains(QStringLiteral("Instruções")));
    real->DefineHint(QStringLiteral("Em metros"));
    DescricaoDoCampoDeEntrada(real->Entrada()->Edit, t);
    EXPECT_TRUE(t.endsWith(QStringLiteral("\r\n- - - - - - - \r\nInstruções para preenchimento:\r\nEm metros")));

    auto* inteiro = new TPainelEditInteiro(&dono, tpInteiro, &area);
    inteiro->SetPontosMilhar(true);
    DescricaoDoCampoDeEntrada(inteiro->Entrada()->Edit, t);
    EXPECT_TRUE(t.contains(QStringLiteral("(sem casas decimais)\r\nCom pontos de separação de milhares  ")));

    auto* grupo = new TPainelGrupoEditTexto(&dono, tpGrupoTexto, &area);
    grupo->Titulo()->DefineTexto(QStringLiteral("G"));
    grupo->DefineItens({QStringLiteral("um")});
    ASSERT_TRUE(MontaDescricaoDoPainel(grupo));
    EXPECT_TRUE(grupo->Descricao().endsWith(QStringLiteral(" caracteres    \r\n  <Clique esquerdo> em cada campo para "
                                                           "saber o nome no banco de dados  ")));
    grupo->DefineItens({QStringLiteral("um"), QStringLiteral("dois"), QStringLiteral("três")});
    MontaDescricaoDoPainel(grupo);
    EXPECT_TRUE(grupo->Descricao().contains(QStringLiteral("\r\n  Neste painel há 3 campos  \r\n")));
    DescricaoDoSubcampoDoGrupo(grupo->Titulos()[1].Controle, t);
    EXPECT_EQ(t, QStringLiteral("dois"));
    DescricaoDoSubcampoDoGrupo(grupo->Itens()[2].Controle->Edit, t);
    EXPECT_EQ(t, QStringLiteral("três"));
    DescricaoDoSubcampoDoGrupo(real->Entrada()->Edit, t);
    EXPECT_EQ(t, QStringLiteral("??"));

    auto* botoes = new TPainelSelectButton(&dono, &area);
    botoes->Titulo()->DefineTexto(QStringLiteral("B"));
    TListaDeTextos um{{QStringLiteral("x"), nullptr}};
    botoes->DefineOpcoes(um);
    MontaDescricaoDoPainel(botoes);
    EXPECT_TRUE(botoes->Descricao().contains(QStringLiteral("  Permite selecionar o botão  \r\n")));
    TListaDeTextos quatro{{"a", nullptr}, {"b", nullptr}, {"c", nullptr}, {"d", nullptr}};
    botoes->DefineOpcoes(quatro);
    botoes->DefineNumColunas(2);
    MontaDescricaoDoPainel(botoes);
    EXPECT_TRUE(botoes->Descricao().contains(
        QStringLiteral("  Permite selecionar um dos 4 botões distribuídos em 2 colunas de dados  \r\n")));

    auto* indexado = new TPainelIndexado(&dono, &area);
    EXPECT_TRUE(MontaDescricaoDoPainel(indexado));
    EXPECT_TRUE(indexado->Descricao().isEmpty());
}

// The texts are the words the user reads, whole: the equation's "Valor=" line and the text for a control of no
// data kind carry no code that a rename may have left in them.
TEST(PaineisInformacoes, TextosInteirosDaEquacaoEDeControleSemTipo) {
    Dono dono;
    QWidget area;
    auto* equacao = new TPainelEquacao(&dono, &area);
    equacao->Titulo()->DefineTexto(QStringLiteral("Preço"));
    equacao->SetEquacao(QStringLiteral("[Área]*2"));
    equacao->SetCasasDecimais(2);
    equacao->Entrada()->NomeNoDBF = QStringLiteral("CALC0003");
    ASSERT_TRUE(MontaDescricaoDoPainel(equacao));
    EXPECT_EQ(equacao->Descricao(), QStringLiteral("  Painel \"Preço\"  \r\n  Equação com resultado em números reais:  "
                                                   "\r\n  Valor=[Área]*2  \r\n  Com até 2 casas decimais  \r\n  "
                                                   "Campo no banco de dados [CALC0003]  "));
    auto* rotulo = new QLabel(QStringLiteral("x"), equacao);
    QString t;
    DescricaoDoCampoDeEntrada(rotulo, t);
    EXPECT_TRUE(t.contains(QStringLiteral("\r\n  Tipo de dados não identificado \r\n"))) << t.toStdString();
}

// A store that already holds other tables under the names the file uses: the tables of the file go in under
// new names; the list keeps the name it read, the option buttons take the new one, and both say so.
TEST(PaineisTabelas, TabelaDoArquivoGuardadaComOutroNome) {
    TGravadorMensagens m;
    QTemporaryDir d;
    const QString store = d.filePath(QStringLiteral("Tabela_Variaveis.QvT"));
    {
        TControleTabelas t(store);
        ASSERT_TRUE(t.AdicionaTabela(QStringLiteral("Padrão"), {{QStringLiteral("Outro"), 9}}, tvQualitativa));
        ASSERT_TRUE(t.AdicionaTabela(QStringLiteral("Garagem"), {{QStringLiteral("S"), 1}, {QStringLiteral("N"), 0}},
                                     tvDicotomica));
    }
    Folha f(store);
    ASSERT_TRUE(f.le(le(ficha())));
    auto* lista = qobject_cast<TPainelListDown*>(f.painel(QStringLiteral("Padrão")));
    auto* botoes = qobject_cast<TPainelSelectButton*>(f.painel(QStringLiteral("Garagem")));
    ASSERT_TRUE(lista && botoes);
    EXPECT_FALSE(lista->TabelaMantida());
    EXPECT_EQ(lista->NomeTabela(), QStringLiteral("Padrão"));
    ASSERT_EQ(lista->Opcoes().size(), 2); // the file's options, from the table stored under the new name
    EXPECT_EQ(lista->Opcoes()[1].Texto, QStringLiteral("Alto"));
    EXPECT_FALSE(botoes->TabelaMantida());
    EXPECT_NE(botoes->NomeTabela(), QStringLiteral("Garagem"));
    TControleTabelas t(store);
    EXPECT_EQ(t.LeTabelaDicotomica(botoes->NomeTabela()).size(), 2u);
    EXPECT_EQ(t.LeTabelaQualitativa(QStringLiteral("Padrão")).size(), 1u);
}

// The comment panel shows its comment as its title, cut to the inner width, placed by its alignment; the
// frame type, stored under the crossed key, decides the bevels at the layout.
TEST(PaineisLayout, ComentarioAlinhadoECortado) {
    Dono dono;
    QWidget area;
    auto* c = new TPainelComentario(&dono, &area);
    c->setGeometry(0, 0, 300, 40);
    c->DefineHint(QStringLiteral("Dados"));
    const auto& M = c->Margens();
    struct Caso {
        int alinhamento;
        int esquerda; // -1: computed below
    } casos[] = {{1, M[mgEsquerda] + 2}, {2, -1}, {3, -1}};
    for (const Caso& k : casos) {
        c->DefineAlinhamento(uint8_t(k.alinhamento));
        c->AjustaComponentes();
        const int w = c->Titulo()->width();
        const int esperado = k.alinhamento == 1   ? k.esquerda
                             : k.alinhamento == 2 ? (300 - M[mgDireita] - M[mgEsquerda] - w) / 2
                                                  : 300 - M[mgDireita] - w;
        EXPECT_EQ(c->Titulo()->x(), esperado) << k.alinhamento;
        EXPECT_EQ(c->Titulo()->y(), M[mgTopoBase] + 2);
    }
    c->DefineHint(QString(200, QLatin1Char('W')));
    c->AjustaComponentes();
    EXPECT_EQ(c->Titulo()->width(), 300 - M[mgDireita] - M[mgEsquerda] - 4);
    EXPECT_EQ(c->height(), 2 * M[mgTopoBase] + c->Titulo()->height() + 4);

    c->DefineTipoMoldura(3);
    c->AjustaComponentes();
    QStringList l;
    TEscritorDoBloco b(l);
    c->DadosDoControlParaLista(b);
    EXPECT_EQ(l, (QStringList{"ALINH.TEXTO 3", "BEV_INTERNO 1", "BEV_EXTERNO 2", "TIPO-MOLDURA 3"}));
}

// Option buttons whose block carries no option pairs keep the store's dichotomic table, with the buttons'
// captions in place of its two texts.
TEST(PaineisTabelas, BotoesSemParesUsamATabelaGuardada) {
    TGravadorMensagens m;
    QTemporaryDir d;
    const QString store = d.filePath(QStringLiteral("Tabela_Variaveis.QvT"));
    {
        TControleTabelas t(store);
        ASSERT_TRUE(t.AdicionaTabela(QStringLiteral("Garagem"),
                                     {{QStringLiteral("Tem"), 1}, {QStringLiteral("Falta"), 0}}, tvDicotomica));
    }
    QByteArray texto = le(ficha());
    texto.replace(QStringLiteral(" OPÇÃO0  Sim\r\n VALOROPÇÃO0  1\r\n OPÇÃO1  Não\r\n VALOROPÇÃO1  0\r\n").toLatin1(),
                  "");
    ASSERT_FALSE(texto.contains(QStringLiteral("OPÇÃO0  Sim").toLatin1()));
    Folha f(store);
    ASSERT_TRUE(f.le(texto));
    auto* botoes = qobject_cast<TPainelSelectButton*>(f.painel(QStringLiteral("Garagem")));
    ASSERT_TRUE(botoes);
    TControleTabelas t(store);
    const tTabelaDeOpcoes guardada = t.LeTabelaDicotomica(botoes->NomeTabela());
    ASSERT_EQ(guardada.size(), 2u);
    EXPECT_EQ(guardada[0].Texto, QStringLiteral("Sim"));
    EXPECT_EQ(guardada[1].Texto, QStringLiteral("Não"));
    EXPECT_EQ(double(botoes->Botoes()[0].Controle->Valor()), 1.0);
    EXPECT_EQ(double(botoes->Botoes()[1].Controle->Valor()), 0.0);
}

// The indexed panel takes its items from the field to correct: a single field gives one item named after
// its title, a group its items (or the one named), with the number format of the source.
TEST(PaineisCasamento, IndexadoCopiaOsCamposDaOrigem) {
    Dono dono;
    QWidget area;
    auto* real = new TPainelEditReal(&dono, tpReal, &area);
    real->Titulo()->DefineTexto(QStringLiteral("Preço"));
    real->SetCasasDecimais(3);
    real->SetPontosMilhar(true);
    auto* grupo = new TPainelGrupoEditInteiro(&dono, tpGrupoInteiro, &area);
    grupo->DefineNumColunas(2);
    grupo->DefineItens({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    auto* indexado = new TPainelIndexado(&dono, &area);

    Respostas nenhuma({});
    indexado->CopiaCamposDe(real, QString());
    ASSERT_EQ(indexado->Titulos().size(), 1);
    EXPECT_EQ(indexado->Titulos()[0].Nome, QStringLiteral("Preço"));
    EXPECT_EQ(indexado->CasasDecimais(), 3);
    EXPECT_TRUE(indexado->PontosMilhar());
    EXPECT_TRUE(indexado->NomeNoDBFDoItem(0).startsWith(QStringLiteral("CALC")));

    Respostas uma({-1});
    indexado->CopiaCamposDe(grupo, QString());
    EXPECT_EQ(indexado->NumColunas(), 2);
    QStringList nomes;
    for (const auto& t : indexado->Titulos()) nomes << t.Nome;
    EXPECT_EQ(nomes, (QStringList{"a", "b", "c"}));

    Respostas outra({});
    indexado->CopiaCamposDe(grupo, QStringLiteral("b"));
    EXPECT_EQ(indexado->NumColunas(), 1);
    ASSERT_EQ(indexado->Titulos().size(), 1);
    EXPECT_EQ(indexado->Titulos()[0].Nome, QStringLiteral("b"));
}

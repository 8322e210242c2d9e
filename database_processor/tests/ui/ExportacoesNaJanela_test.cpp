// The main window's Word and statistics-file exports: the type chosen in the save dialog decides the name and
// the writer, an existing file is written over only when the user says so, the report page's document is what
// a Word file holds, and the statistics file carries the notes typed in the dialog.
#include "../core/BancoDeTeste.h"
#include "base/core/MarcasDeReinicio.h"
#include "base/ui/ServicosJanelas.h"
#include "base/ui/ZunoDialogs.h"
#include "database_processor/core/RegrasDoKRQ.h"
#include "database_processor/core/ZqRelatorios.h"
#include "database_processor/ui/AbaDeRelatorio.h"
#include "database_processor/ui/DBPlanilhas.h"
#include "database_processor/tests/ui/JanelaNaFicha.h"
#include "database_model/ui/Zq_ctrl.h"
#include "database_processor/ui/TFormKRQ.h"
#include "database_processor/tests/ui/ComandosNaJanela.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"
#include "platform/richtext/DocumentoRico.h"
#include "platform/texto/Windows1252.h"
#include "report/core/LayoutRelatorioBD.h"
#include "spreadsheet/core/ConfiguracaoBancos.h"
#include "spreadsheet/core/TArquivoOrvan.h"
#include "spreadsheet/ui/QvDialogArquivos.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace {

struct Instalacao : krqteste::InstalacaoDoKRQ {
    QTemporaryDir saida;
    QString arquivo(const QString& nome) const { return saida.filePath(nome); }
};

// The file dialog leaves its name box alone while the box has the focus: the focus goes elsewhere first.
std::function<void(QDialog&)> Escolhe(const QString& Nome, int Tipo) {
    return RoteiroDe<QFileDialog>([Nome, Tipo](QFileDialog& d) {
        if (QWidget* f = d.focusWidget()) f->clearFocus();
        d.selectNameFilter(d.nameFilters().value(Tipo - 1));
        d.selectFile(Nome);
        static_cast<QDialog&>(d).accept();
    });
}

QByteArray Le(const QString& Arquivo) {
    QFile f(Arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QList<QTextTable*> Tabelas(const DocumentoRico& d) {
    QList<QTextTable*> r;
    for (QTextFrame* f : d.corpo()->rootFrame()->childFrames())
        if (auto* t = qobject_cast<QTextTable*>(f)) r << t;
    return r;
}

TEST(ExportacoesDoBanco, WordPeloTipoDoDialogoEPerguntaAntesDeEscreverPorCima) {
    Instalacao inst;
    TGravadorJanelas g;
    TContextoDoKRQ contexto;
    TFormKRQ j(contexto, {QStringLiteral("Ficha"), MarcaDeReinicioProcessador});
    j.FormActivate();
    ASSERT_TRUE(j.TabelaAberta());
    // The Word exports are offered on the report page, each in its own mode.
    const auto noModo = [&j](int modo) {
        krqteste::MostraPagina(j, j.Controles().TabRelatorio);
        krqteste::MostraPagina(*j.Controles().AbaRelatorio->Controles().TabControlModoRelatorio, modo);
        j.ActionListMainBDUpdate();
    };

    // The record sheets with the text type: the type's extension is added to the name given.
    noModo(VistaFichas);
    g.Roteiros << Escolhe(inst.arquivo(QStringLiteral("fichas.doc")), 3);
    krqteste::Executa(j, tComandoKRQ::ActExportaFichasWord);
    ASSERT_TRUE(QFileInfo::exists(inst.arquivo(QStringLiteral("fichas.doc.txt"))))
        << QDir(inst.saida.path()).entryList(QDir::Files).join('|').toStdString() << g.JanelasModais << " "
        << g.Textos().join('|').toStdString();
    EXPECT_FALSE(QFileInfo::exists(inst.arquivo(QStringLiteral("fichas.doc"))));
    EXPECT_TRUE(Le(inst.arquivo(QStringLiteral("fichas.doc.txt"))).startsWith('\t'));

    // The table as Word: the report page's document, written in table style, under the type's extension.
    noModo(VistaTabela);
    g.Roteiros << Escolhe(inst.arquivo(QStringLiteral("tabela.txt")), 1);
    krqteste::Executa(j, tComandoKRQ::ActExportaTabelaWord);
    const QString doc = inst.arquivo(QStringLiteral("tabela.doc"));
    ASSERT_TRUE(QFileInfo::exists(doc));
    EXPECT_EQ(j.Controles().AbaRelatorio->Modo(), VistaTabela);
    DocumentoRico lido;
    ASSERT_TRUE(lido.carregaArquivo(doc));
    // Sub-tables of the title row and the three records (the fixture's many columns need more than one).
    ASSERT_FALSE(Tabelas(lido).isEmpty());
    for (QTextTable* t : Tabelas(lido)) EXPECT_EQ(t->rows(), 4);
    EXPECT_TRUE(lido.textoPlano().contains(QStringLiteral("Rua 2")));
    EXPECT_EQ(ArquivoConfiguracaoBancos->ReadString(QStringLiteral("Diretorios"), QStringLiteral("Doc"), QString()),
              QFileInfo(doc).absolutePath());

    // The same name again: "choose another name" shows the dialog again, and nothing is written before.
    QFile::resize(doc, 5);
    g.Respostas = {soOutroNome};
    g.Roteiros << Escolhe(doc, 1); // the second run is cancelled: no script left
    const int modais = g.JanelasModais;
    krqteste::Executa(j, tComandoKRQ::ActExportaTabelaWord);
    EXPECT_EQ(g.JanelasModais, modais + 2);
    EXPECT_EQ(QFileInfo(doc).size(), 5);
    EXPECT_EQ(g.Mensagens.last().Titulo, QStringLiteral("Escrever dados sobre arquivo já existente"));
    // Written over when confirmed.
    g.Respostas = {soEscreverPorCima};
    g.Roteiros << Escolhe(doc, 1);
    krqteste::Executa(j, tComandoKRQ::ActExportaTabelaWord);
    EXPECT_GT(QFileInfo(doc).size(), 5);

    // The record sheets as RTF: one card per record.
    noModo(VistaFichas);
    g.Roteiros << Escolhe(inst.arquivo(QStringLiteral("fichas")), 2);
    krqteste::Executa(j, tComandoKRQ::ActExportaFichasWord);
    DocumentoRico fichas;
    ASSERT_TRUE(fichas.carregaArquivo(inst.arquivo(QStringLiteral("fichas.rtf"))));
    EXPECT_EQ(Tabelas(fichas).size(), 3);
    EXPECT_EQ(j.Controles().AbaRelatorio->Modo(), VistaFichas);
}

// An equation field with thousands points shows them in the grid and in the table's text export, as its record
// sheet does: "15.432,10", not "15432,10".
TEST(ExportacoesDoBanco, EquacaoComPontosDeMilharNaGradeENoTexto) {
    Instalacao inst;
    const QString tab = inst.pasta.dados + "FICHA.TAB";
    QFile f(tab);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray estrutura = f.readAll();
    f.close();
    const QByteArray semMilhar = " PTOS_MILHAR 0\r\n NUM_DECIMAIS 1\r\n EXP.EQUACAO";
    ASSERT_TRUE(estrutura.contains(semMilhar));
    estrutura.replace(semMilhar, " PTOS_MILHAR 1\r\n NUM_DECIMAIS 1\r\n EXP.EQUACAO");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(estrutura);
    f.close();
    {
        TTabelaParadox t;
        QString erro;
        ASSERT_TRUE(t.Abre(inst.pasta.dados + "FICHA.DB", TModoDeAbertura::Exclusivo, &erro, &IndiceDaSelecao));
        ASSERT_TRUE(t.AlteraCampo(0, t.IndiceDoCampo("INTG0001"), 10, &erro));
        ASSERT_TRUE(t.AlteraCampo(0, t.IndiceDoCampo("REAL0002"), 1543.21, &erro));
        ASSERT_TRUE(t.AlteraCampo(0, t.IndiceDoCampo("CALC0003"), 15432.1, &erro));
        ASSERT_TRUE(t.Grava(&erro)) << erro.toStdString();
    }
    TGravadorJanelas g;
    TContextoDoKRQ contexto;
    TFormKRQ j(contexto, {QStringLiteral("Ficha"), MarcaDeReinicioProcessador});
    j.FormActivate();
    ASSERT_TRUE(j.TabelaAberta());
    TDBPlanilha* grade = j.Controles().GridDados;
    const int coluna = grade->Dados().IndiceDoCampo("CALC0003");
    ASSERT_GE(coluna, 0);
    EXPECT_EQ(grade->model()->index(0, coluna).data().toString(), QStringLiteral("15.432,10"));

    g.Roteiros << Escolhe(inst.arquivo(QStringLiteral("tabela.txt")), 1);
    krqteste::Executa(j, tComandoKRQ::ActExportaPlanilhaTXT);
    const QString texto = DeWindows1252(Le(inst.arquivo(QStringLiteral("tabela.txt"))));
    ASSERT_FALSE(texto.isEmpty()) << g.Textos().join('|').toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("\t15.432,10"))) << texto.toStdString();
}

// A stored option text that is none of its field's options ("Talvez" in a field of "Sim" and "Não") is shown as it
// is stored and marked as no option in the grid and on the record sheet, written blank into the statistics file and
// named to the user; a field left without a choice arrives blank too, and a real choice as its value.
TEST(ExportacoesDoBanco, TextoSemOpcaoIgualNaGradeNaFichaENoArquivo) {
    krqteste::JanelaNaFicha w(3, [](krqteste::Pasta& pasta) {
        TTabelaParadox t;
        QString erro;
        ASSERT_TRUE(t.Abre(pasta.dados + "FICHA.DB", TModoDeAbertura::Exclusivo, &erro, &IndiceDaSelecao));
        const int garagem = t.IndiceDoCampo("TAB_0007");
        ASSERT_TRUE(t.AlteraCampo(0, garagem, QStringLiteral("Talvez"), &erro));
        ASSERT_TRUE(t.AlteraCampo(1, garagem, QStringLiteral("Sim"), &erro));
        ASSERT_TRUE(t.AlteraCampo(0, t.IndiceDoCampo("TAB_0006"), QStringLiteral("Médio"), &erro));
        ASSERT_TRUE(t.Grava(&erro)) << erro.toStdString();
    });
    QTemporaryDir saida;
    TFormKRQ& j = *w.j;
    TDBPlanilha* grade = w.c().GridDados;
    const int coluna = grade->Dados().IndiceDoCampo("TAB_0007");
    EXPECT_EQ(grade->model()->index(0, coluna).data().toString(), QStringLiteral("Talvez"));
    // Drawn in the colour of a text that is no option; a real option is not.
    const auto vermelhos = [&](int linha) {
        const QModelIndex celula = grade->model()->index(linha, coluna);
        grade->scrollTo(celula);
        const QImage imagem = grade->viewport()->grab(grade->visualRect(celula)).toImage();
        int n = 0;
        for (int y = 0; y < imagem.height(); ++y)
            for (int x = 0; x < imagem.width(); ++x) {
                const QColor c = imagem.pixelColor(x, y);
                n += c.red() > 150 && c.green() < 90 && c.blue() < 90;
            }
        return n;
    };
    // The cells looked at are not the selected one.
    krqteste::ClicaNaCelula(*grade, grade->model()->index(0, grade->Dados().IndiceDoCampo("ALFA0000")));
    EXPECT_GT(vermelhos(0), 0);
    EXPECT_EQ(vermelhos(1), 0);

    // The record sheet: no button chosen, the text beside the title; the next record's "Sim" chosen, no text.
    w.pagina(pgFichas);
    TPainelSelectButton* botoes = nullptr;
    TPainelListDown* lista = nullptr;
    for (TPainel* p : PaineisDaArea(w.c().AreaDasFichas)) {
        if (auto* b = qobject_cast<TPainelSelectButton*>(p)) botoes = b;
        if (auto* l = qobject_cast<TPainelListDown*>(p)) lista = l;
    }
    ASSERT_TRUE(botoes && lista);
    // The list shows the text it does not offer as the grid does, in the same colour.
    EXPECT_EQ(lista->Lista()->currentIndex(), -1);
    EXPECT_EQ(lista->Lista()->placeholderText(), QStringLiteral("Médio"));
    EXPECT_EQ(lista->Lista()->palette().color(QPalette::PlaceholderText), CorDoTextoSemOpcao);
    const auto marcado = [&] {
        for (const auto& b : botoes->Botoes())
            if (b.Controle->isChecked()) return b.Nome;
        return QString();
    };
    const auto textoAoLado = [&] {
        auto* r = botoes->findChild<QLabel*>(QStringLiteral("TextoSemOpcao"));
        return r && r->isVisible() ? r->text() : QString();
    };
    EXPECT_EQ(marcado(), QString());
    EXPECT_EQ(textoAoLado(), QStringLiteral("\"Talvez\" não é opção da tabela"));
    krqteste::DigitaNoNumeroDoRegistro(j, QStringLiteral("2"));
    w.ocioso();
    EXPECT_EQ(marcado(), QStringLiteral("Sim"));
    EXPECT_EQ(textoAoLado(), QString());

    // The statistics file: the text that is no option blank and named, the record without a choice blank, "Sim" 1.
    const QString nome = saida.filePath(QStringLiteral("dados.qv3"));
    w.g.Respostas = {mrOk};
    w.g.Roteiros << RoteiroDe<TDialogSalvarArquivo>([&](TDialogSalvarArquivo& d) {
        if (QWidget* f = d.focusWidget()) f->clearFocus();
        d.selectFile(nome);
        static_cast<QDialog&>(d).accept();
    });
    krqteste::Executa(j, tComandoKRQ::ActGravaArquivoOrvan);
    ASSERT_TRUE(QFileInfo::exists(nome)) << w.g.Textos().join('|').toStdString();
    EXPECT_TRUE(w.g.Textos().filter(QStringLiteral("Garagem: \"Talvez\" (1 registro)")).size() == 1)
        << w.g.Textos().join('|').toStdString();
    TArquivoOrvan leitor;
    TPlanilhaDoArquivo p;
    ASSERT_TRUE(leitor.LePlanilha(nome, p));
    const auto variavel = std::find_if(p.variaveis.begin(), p.variaveis.end(),
                                       [](const TVariavelDoArquivo& v) { return v.Nome == QStringLiteral("Garagem"); });
    ASSERT_NE(variavel, p.variaveis.end());
    EXPECT_EQ(variavel->Marcas, (std::vector<uint8_t>{MarcaDicotomicaEmBranco, 1, MarcaDicotomicaEmBranco}));
}

TEST(ExportacoesDoBanco, ArquivoDoOrvanLevaAsNotasDoDialogo) {
    Instalacao inst;
    TGravadorJanelas g;
    TContextoDoKRQ contexto;
    TFormKRQ j(contexto, {QStringLiteral("Ficha"), MarcaDeReinicioProcessador});
    j.FormActivate();
    ASSERT_TRUE(j.TabelaAberta());
    const QString nome = inst.arquivo(QStringLiteral("dados.qv3"));
    g.Roteiros << RoteiroDe<TDialogSalvarArquivo>([&](TDialogSalvarArquivo& d) {
        if (QWidget* f = d.focusWidget()) f->clearFocus();
        d.selectFile(nome);
        d.DefineComentario(QStringLiteral("Casas do centro"));
        static_cast<QDialog&>(d).accept();
    });
    krqteste::Executa(j, tComandoKRQ::ActGravaArquivoOrvan);
    ASSERT_TRUE(QFileInfo::exists(nome)) << g.Textos().join('|').toStdString();
    TArquivoOrvan leitor;
    EXPECT_EQ(leitor.DescricaoDoArquivo(nome), QStringLiteral("Casas do centro"));
    EXPECT_EQ(ArquivoConfiguracaoBancos->ReadString(QStringLiteral("Diretorios"), QStringLiteral("Qv3"), QString()),
              QFileInfo(nome).absolutePath());

    // Pointing at the file in the dialog shows its notes.
    QString mostradas;
    g.Roteiros << RoteiroDe<TDialogSalvarArquivo>([&](TDialogSalvarArquivo& d) {
        emit d.currentChanged(nome);
        mostradas = d.Comentario();
        d.reject();
    });
    krqteste::Executa(j, tComandoKRQ::ActGravaArquivoOrvan);
    EXPECT_EQ(mostradas, QStringLiteral("Casas do centro"));
}

} // namespace

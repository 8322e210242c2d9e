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
#include "database_processor/ui/TFormKRQ.h"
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

    // The record sheets with the text type: the type's extension is added to the name given.
    g.Roteiros << Escolhe(inst.arquivo(QStringLiteral("fichas.doc")), 3);
    j.Acao(tComandoKRQ::ActExportaFichasWord)->trigger();
    ASSERT_TRUE(QFileInfo::exists(inst.arquivo(QStringLiteral("fichas.doc.txt"))))
        << QDir(inst.saida.path()).entryList(QDir::Files).join('|').toStdString() << g.JanelasModais << " "
        << g.Textos().join('|').toStdString();
    EXPECT_FALSE(QFileInfo::exists(inst.arquivo(QStringLiteral("fichas.doc"))));
    EXPECT_TRUE(Le(inst.arquivo(QStringLiteral("fichas.doc.txt"))).startsWith('\t'));

    // The table as Word: the report page's document, written in table style, under the type's extension.
    g.Roteiros << Escolhe(inst.arquivo(QStringLiteral("tabela.txt")), 1);
    j.Acao(tComandoKRQ::ActExportaTabelaWord)->trigger();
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
    j.Acao(tComandoKRQ::ActExportaTabelaWord)->trigger();
    EXPECT_EQ(g.JanelasModais, modais + 2);
    EXPECT_EQ(QFileInfo(doc).size(), 5);
    EXPECT_EQ(g.Mensagens.last().Titulo, QStringLiteral("Escrever dados sobre arquivo já existente"));
    // Written over when confirmed.
    g.Respostas = {soEscreverPorCima};
    g.Roteiros << Escolhe(doc, 1);
    j.Acao(tComandoKRQ::ActExportaTabelaWord)->trigger();
    EXPECT_GT(QFileInfo(doc).size(), 5);

    // The record sheets as RTF: one card per record.
    g.Roteiros << Escolhe(inst.arquivo(QStringLiteral("fichas")), 2);
    j.Acao(tComandoKRQ::ActExportaFichasWord)->trigger();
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
    j.Acao(tComandoKRQ::ActExportaPlanilhaTXT)->trigger();
    const QString texto = DeWindows1252(Le(inst.arquivo(QStringLiteral("tabela.txt"))));
    ASSERT_FALSE(texto.isEmpty()) << g.Textos().join('|').toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("\t15.432,10"))) << texto.toStdString();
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
    j.Acao(tComandoKRQ::ActGravaArquivoOrvan)->trigger();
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
    j.Acao(tComandoKRQ::ActGravaArquivoOrvan)->trigger();
    EXPECT_EQ(mostradas, QStringLiteral("Casas do centro"));
}

} // namespace

#pragma once
// What an item test needs around it: a report settings file in a temporary folder, the statistical mode
// object and the program's working state of its own (criteria, report options), all gone or restored when the
// test ends.
#include "base/core/OpcoesRelatorio.h"
#include "base/core/QvBase.h"
#include "regression/core/ModalidadeDoOrvan.h"
#include "platform/richtext/DocumentoRico.h"
#include "platform/texto/Regional.h"
#include "report_items/core/EditorLaudo.h"
#include "report_items/core/Qv_ItensLaudo.h"
#include "spreadsheet/core/Avaliando.h"
#include "spreadsheet/core/TGridOrvanDados.h"
#include "tests/tools/LigacoesDosItens.h"
#include "spreadsheet/core/EstadoDaJanelaDoOrvan.h"

#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextTable>
#include <gtest/gtest.h>
#include <memory>

class AmbienteItens : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        ini = std::make_unique<TMemIniFile>(pasta.filePath(QStringLiteral("Relatorio Orvan.CNO")));
        iniAntes = IniRelatorio;
        IniRelatorio = ini.get();
        modalidade.Modalidade = 0;
        regionalAntes = FormatoRegional();
        EscolheFontesPadrao(QStringList{QStringLiteral("Arial")});
        LigaContextoDosItensDeTeste(contexto);
        editor = std::make_unique<TEditorLaudo>(&doc);
    }
    void TearDown() override {
        IniRelatorio = iniAntes;
        FormatoRegional() = regionalAntes;
    }

    // The report's own bookmark, empty and active, as the report writer lays it before the items.
    void IniciaLaudo() {
        doc.insereMarcador(MarcadorDoLaudo, 0, 0);
        editor->VaiParaMarcador(MarcadorDoLaudo);
    }
    // One item through the report writer's cycle.
    void EscreveItem(tItemLaudo& item, int numero, int linhasEmBranco, uint8_t modo = 0) {
        const auto marcas = item.IniciaEscrita(editor.get(), modo);
        item.NumeroDoItem = numero;
        item.CalculaLayout();
        item.EscreveConteudo(2);
        item.FinalizaEscrita(linhasEmBranco);
    }
    // Plain text of a bookmark, paragraph ends as "\r".
    QString TextoDe(const QString& nome) const {
        QTextCursor c = doc.selecionaMarcador(nome);
        return c.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\r'));
    }
    struct Trecho {
        QString texto;
        QTextCharFormat formato;
    };
    // Runs of equal character format in [inicio, fim).
    QList<Trecho> Trechos(int inicio, int fim) const {
        QList<Trecho> r;
        for (QTextBlock b = doc.corpo()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment f = it.fragment();
                const int a = std::max(inicio, f.position()), z = std::min(fim, f.position() + f.length());
                if (a < z) r.append({f.text().mid(a - f.position(), z - a), f.charFormat()});
            }
        return r;
    }
    // The tables of an item's block, in document order.
    QList<QTextTable*> TabelasDe(const tItemLaudo& item) const {
        QList<QTextTable*> r;
        const QTextCursor sel = doc.selecionaMarcador(item.Codigo);
        for (QTextBlock b = doc.corpo()->findBlock(sel.selectionStart());
             b.isValid() && b.position() < sel.selectionEnd(); b = b.next())
            if (QTextTable* t = QTextCursor(b).currentTable())
                if (!r.contains(t)) r << t;
        return r;
    }
    QList<Trecho> TrechosDe(const QString& nome) const {
        QTextCursor c = doc.selecionaMarcador(nome);
        return Trechos(c.selectionStart(), c.selectionEnd());
    }

    QTemporaryDir pasta;
    std::unique_ptr<TMemIniFile> ini;
    // The program's mode and sanitation choices the test's items are written under.
    tModalidadeDoOrvan modoDoPrograma;
    tObjModalidadeEstatistica& modalidade = modoDoPrograma.ModalidadeEstatistica;
    // The property under appraisal of the test's program.
    tAvaliando avaliando;
    // The program's working state and what the test's items read of the program: the test's own, so nothing of
    // them outlives the test.
    tEstadoDoOrvan estado;
    // The window's state at start: no main window runs.
    tEstadoDaJanelaDoOrvan estadoDaJanela;
    // The sheet of the test's program: empty unless the test fills it.
    TGridOrvanDados planilha;
    tContextoDosItens contexto{estado, avaliando, modoDoPrograma, estadoDaJanela, planilha};
    DocumentoRico doc;
    std::unique_ptr<TEditorLaudo> editor;

private:
    TCustomIniFile* iniAntes = nullptr;
    tFormatoRegional regionalAntes;
};

// An item whose content is a fixed text and a number of recorded errors.
class ItemDeTeste : public tItemTexto {
public:
    ItemDeTeste(tContextoDosItens& contexto, int tipo = 14, uint16_t causas = 0,
                QString conteudo = QStringLiteral("conteúdo\r"))
        : tItemTexto(contexto, QStringLiteral("Título de teste"), tipo, CategoriaTexto, ModosID),
          texto(std::move(conteudo)) {
        Causas = causas;
    }
    void EscreveConteudo(int Argumento) override {
        tItemTexto::EscreveConteudo(Argumento);
        AplicaFonteCorpo(true);
        EscreveTexto(texto);
        for (int i = 0; i < erros; ++i) {
            QString t;
            RegistraErro(0, t);
            EscreveValor(false, t);
        }
        if (falha) throw std::runtime_error("falha de teste");
    }
    QString texto;
    int erros = 0;
    bool falha = false;
};

// The generator's design surface seen from the shell: a sheet made from a field list, then a script of
// selections, insertions through the field dialogs, moves, deletions, scrolls, renames and group items, with
// the panels in tab order after every line. Dialogs and messages are answered by the script: a dialog takes the
// line's values and is confirmed, a message is closed by its first button, a dialog shown again after a refusal
// is cancelled.
#include "Probe.h"

#include "base/ui/ServicosJanelas.h"
#include "database_generator/core/ZqListaDeCampos.h"
#include "database_generator/ui/EntraCamboMultiplo_Edit_Check.h"
#include "database_generator/ui/ZQ_EntraCampoEquacao.h"
#include "database_generator/ui/ZQ_EntraCampoSimples.h"
#include "database_generator/ui/ZQ_EntraCampoTabelado_Combo_Radio.h"
#include "database_generator/ui/ZqPainelDaLista.h"
#include "database_generator/ui/ZqTelaProjeto.h"
#include "database_generator/ui/Zq_comm.h"
#include "database_generator/ui/Zq_corr.h"
#include "database_model/core/ContextoDosBancos.h"
#include "database_model/core/T_DBF.h"
#include "database_model/core/ZqTextoEstrutura.h"
#include "database_model/tests/ui/TelaSemJanela.h"
#include "database_model/ui/ZqNovoCampo.h"
#include "database_model/ui/ZqTela.h"
#include "database_model/ui/Zq_ctrl.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

namespace {

// The backslash is doubled before the other replacements, so the backslashes they add are not
// doubled in turn. A real line feed prints as \n and a typed backslash followed by n prints as
// \\n, which keeps every value on one line and still reversible.
QString escapa(QString t) {
    t.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    t.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    t.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    t.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    return t;
}

// Owner given to each panel: it receives the panel messages and routes them to the surface.
// Superficie is used without a null test, so it has to be set before the first panel can send
// anything; the Sessao constructor does that.
struct Dono : IDonoDosPaineis {
    QTemporaryDir pasta;
    T_DBF Tabela;
    // Built from the path of pasta, so pasta must stay declared above it. Members are destroyed in
    // reverse order, which keeps the temporary folder in place until the option tables are gone.
    TControleTabelas Tabelas{pasta.filePath(QStringLiteral("Tabela_Variaveis.QvT"))};
    TSuperficieBD* Superficie = nullptr;
    void MensagemDoPainel(TMensagemDoPainel& m) override {
        switch (m.Numero) {
        case msgPainelMudou: Superficie->Tela().Modificado = true; break;
        case msgAlturaMudou: Superficie->AlturaDoPainelMudou(m); break;
        case msgTextoMudou:
        case msgOpcaoEscolhida:
        case msgCaixaClicada:
        case msgEquacaoDefinida: Superficie->ValorDeCampoMudou(m); break;
        // Any number not listed above is taken as a request to edit the field. A new kind of panel
        // message needs its own case, or it ends up in EditaCampo.
        default: Superficie->EditaCampo(m); break;
        }
    }
    T_DBF& TabelaDosPaineis() override { return Tabela; }
    TControleTabelas& TabelasDeOpcoes() override { return Tabelas; }
    TContextoDosBancos Bancos;
    const TContextoDosBancos& ContextoDosBancos() override { return Bancos; }
};

// Messages closed by their first button, each printed.
struct Respostas : TGravadorJanelas {
    // Returns the first result the request offers, or mrOk when it offers none. The plain text is
    // printed when there is one, otherwise Texto, and the request is also kept in Mensagens.
    int Mensagem(const tPedidoMensagem& p) override {
        Mensagens << p;
        probe::saida("mensagem", escapa(p.TextoSimples.isEmpty() ? p.Texto : p.TextoSimples));
        return p.Resultados.value(0, mrOk);
    }
};

// The first showing of a field dialog takes the name (when one is given) and the items, and is confirmed; any
// later showing is cancelled.
std::function<void(QDialog&)> roteiroDoCampo(const QString& nome, const QStringList* itens) {
    // The name is captured by value but the items only as a pointer, so the list behind itens must
    // live until the script has run. The "itens" operation keeps it in a local until it clears
    // Roteiros.
    return [nome, itens](QDialog& d) {
        const auto poeNome = [&](QLineEdit* e) {
            // Tests for null and not for empty: a null name leaves what the dialog proposed, while
            // an empty name that is not null would wipe the edit.
            if (!nome.isNull()) e->setText(nome);
        };
        // The casts are tried in turn and the first match fills and confirms the dialog. A dialog
        // of another class is neither filled nor closed here, so a new field dialog needs its own
        // branch.
        if (auto* s = dynamic_cast<TDialogEntraDadosInput*>(&d)) {
            poeNome(s->Controles().EditNomeCampo);
            s->Controles().ActConfirmar->trigger();
        } else if (auto* g = dynamic_cast<TDialogMultiplosCampos*>(&d)) {
            poeNome(g->Controles().EditNomeCampo);
            // One item per line: a script value of A,B reaches this point as a two-item list and
            // fills the memo with two lines.
            if (itens) g->Controles().MemoOpcoes->setPlainText(itens->join(QLatin1Char('\n')));
            g->Controles().ActConfirmar->trigger();
        } else if (auto* t = dynamic_cast<TDlgEntraDadosTabelados*>(&d)) {
            poeNome(t->Controles().EditNomeCampo);
            t->Controles().ActConfirmar->trigger();
        } else if (auto* e = dynamic_cast<TDlgEditaEquacao*>(&d)) {
            poeNome(e->Controles().EditNomeCampo);
            e->Controles().ActConfirmar->trigger();
        } else if (auto* i = dynamic_cast<TDlgEntraDadosIndexados*>(&d)) {
            poeNome(i->Controles().EditNomeCampo);
            i->Controles().BtnConfirma->click();
        } else if (auto* c = dynamic_cast<TDlgEntraComentarios*>(&d)) {
            if (!nome.isNull()) c->Controles().EdtTextoDoComentario->setPlainText(nome);
            c->Controles().ActConfirmar->trigger();
        }
    };
}

std::function<void(QDialog&)> cancelaCampo() {
    return [](QDialog& d) { d.reject(); };
}

// A text that is entirely a number is returned as it stands, with no range check; anything else is
// looked up as a panel name. Callers have to refuse values they cannot use, as "insere" does with
// zero, negatives and types outside its switch.
int tipoDe(const QString& texto) {
    bool ok = false;
    const int n = texto.toInt(&ok);
    return ok ? n : TipoDoPainelPeloNome(texto);
}

// A design surface living in a scroll area that is never shown by this code, with the owner that
// answers its panels. The constructor wires the pieces together, executa drives them through the
// accessors, and Imprime writes the state that results.
class Sessao {
public:
    Sessao() {
        area_ = new QWidget;
        // Ten times the height of the box set below, so the script has a range to scroll through.
        area_->resize(600, 3000);
        caixa_.setFrameShape(QFrame::NoFrame);
        // The vertical bar takes part of the 600 pixels of width, which would bring up a
        // horizontal bar and shorten the visible height. Keeping it off, with no frame, leaves the
        // viewport the full 300 pixels high.
        caixa_.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The scroll area takes ownership of area_, and moldura_ is a child of area_, so neither
        // raw pointer is deleted by this class.
        caixa_.setWidget(area_);
        caixa_.resize(600, 300);
        moldura_ = new QFrame(area_);
        sup_.PreparaSuperficie(area_, moldura_, nullptr, &timer_);
        // The link goes both ways: the surface knows its owner and the owner forwards messages to
        // the surface. Both ends must be set before a panel is inserted.
        sup_.Dono = &dono_;
        dono_.Superficie = &sup_;
    }

    TSuperficieBD& Sup() { return sup_; }
    Dono& Dono_() { return dono_; }
    QScrollArea& Caixa() { return caixa_; }

    // Searches in tab order and returns the first panel with exactly this title, so with repeated
    // titles the later ones cannot be reached by name. PainelNaOrdem ends the loop by returning
    // null past the last panel.
    TPainel* Painel(const QString& titulo) {
        for (int i = 0; TPainel* p = sup_.PainelNaOrdem(i); ++i)
            if (p->Titulo()->text() == titulo) return p;
        return nullptr;
    }
    // Each panel prints as tab order, title, top and height: 3|Idade|120|40 is the panel with tab
    // order 3, at y 120 and 40 pixels high. An empty "selecionado" means that no panel is
    // selected.
    void Imprime() {
        for (int i = 0; TPainel* p = sup_.PainelNaOrdem(i); ++i)
            probe::saida("painel", QStringLiteral("%1|%2|%3|%4")
                                       .arg(p->TabOrder())
                                       .arg(escapa(p->Titulo()->text()))
                                       .arg(p->y())
                                       .arg(p->height()));
        TPainel* s = sup_.PainelSelecionado();
        probe::saida("selecionado", s ? escapa(s->Titulo()->text()) : QString());
        probe::saida("rolagem", QString::number(caixa_.verticalScrollBar()->value()));
    }

private:
    // The order of these members is the order of construction: tela_ needs dono_.Bancos and
    // semJanela_, and sup_ needs tela_. Destruction runs backwards, so the surface goes before the
    // scroll area and the owner.
    Dono dono_;
    QScrollArea caixa_;
    QWidget* area_ = nullptr;
    QFrame* moldura_ = nullptr;
    QTimer timer_;
    TSemJanelaDoGerador semJanela_;
    TTelaBD tela_{dono_.Bancos, semJanela_, semJanela_};
    TSuperficieBD sup_{tela_, dono_.Bancos};
};

// One line of the script; false with the reason in erro.
bool executa(Sessao& s, Respostas& r, const QStringList& c, QString& erro) {
    // Each operation tests its name together with its number of fields. A known name with the
    // wrong count therefore matches nothing and reaches the invalid-operation error at the end.
    const QString op = c.value(0);
    TSuperficieBD& sup = s.Sup();
    // Looks up the panel whose title is in field i. When there is none it fills erro and returns
    // null, so callers only have to return false.
    auto painel = [&](int i) {
        TPainel* p = s.Painel(c.value(i));
        if (!p) erro = QStringLiteral("nenhum painel ") + c.value(i);
        return p;
    };
    if (op == QLatin1String("seleciona") && c.size() == 2) {
        TPainel* p = painel(1);
        if (p) sup.Tela().SelecionaPainel(p);
        // The pointer turns into the result: null is false, and painel has already set the reason.
        return p;
    }
    if (op == QLatin1String("cancela") && c.size() == 1) {
        sup.Tela().CancelaSelecao();
        return true;
    }
    if (op == QLatin1String("insere") && (c.size() == 3 || c.size() == 4)) {
        bool ok = false;
        const int modo = c[1].toInt(&ok);
        const int tipo = tipoDe(c[2]);
        if (!ok || tipo <= 0) {
            erro = QStringLiteral("modo ou tipo inválido");
            return false;
        }
        // The scripts are used in order: the first showing is filled and confirmed, a second one,
        // after a refusal, is cancelled. Without the second script a refused name would have no
        // answer. With three fields the name is null and the proposed one stays.
        r.Roteiros = {roteiroDoCampo(c.size() == 4 ? c[3] : QString(), nullptr), cancelaCampo()};
        switch (tipo) {
        case tpInteiro:
        case tpReal:
        case tpTexto:
        case tpMemo:
        case tpData: sup.IncluiCampoSimples(tipo, modo); break;
        case tpGrupoInteiro:
        case tpGrupoReal:
        case tpGrupoTexto:
        case tpGrupoData:
        case tpGrupoSelecao: sup.IncluiGrupo(tipo, modo); break;
        case tpLista:
        case tpBotaoExclusivo: sup.IncluiCampoTabelado(tipo, modo); break;
        case tpEquacao: sup.IncluiCampoEquacao(modo); break;
        case tpComentario: sup.IncluiComentario(modo); break;
        default: erro = QStringLiteral("tipo inválido"); return false;
        }
        // Drops the cancelling script when it was not needed; left in the list, it would answer
        // the first dialog of a later line.
        r.Roteiros.clear();
        return true;
    }
    if (op == QLatin1String("move") && c.size() == 3) {
        TPainel* p = painel(1);
        if (!p) return false;
        // The tab order is recalculated from the new position before the panels are laid out
        // again, so the layout pass starts from the new order. A position that is not a number
        // counts as 0.
        sup.MovePainel(p, c[2].toInt());
        sup.OrdenaTabPelaPosicao();
        sup.ReposicionaPaineis(nullptr);
        return true;
    }
    if (op == QLatin1String("exclui") && c.size() == 2) {
        TPainel* p = painel(1);
        if (p) sup.ExcluiPainel(p);
        return p;
    }
    if (op == QLatin1String("rola") && c.size() == 2) {
        // The scroll bar limits the value to its range, so the "rolagem" printed afterwards can
        // differ from the number in the script.
        s.Caixa().verticalScrollBar()->setValue(c[1].toInt());
        return true;
    }
    if (op == QLatin1String("reposiciona") && c.size() == 1) {
        sup.ReposicionaPaineis(nullptr);
        return true;
    }
    if (op == QLatin1String("renomeia") && c.size() == 3) {
        TPainel* p = painel(1);
        if (!p) return false;
        r.Roteiros = {roteiroDoCampo(c[2], nullptr), cancelaCampo()};
        // The new name goes in through the panel's own edit dialog, filled by the script above,
        // and not by setting the title. The dialog's checks therefore apply, and a refused name
        // ends in a cancel.
        p->PedeEdicao(p->MensagemEdicao());
        r.Roteiros.clear();
        return true;
    }
    if (op == QLatin1String("itens") && c.size() >= 3) {
        TPainel* p = painel(1);
        if (!p) return false;
        // Field 2 holds the full new item list separated by commas; the fields after it are pairs
        // new=old that say which existing item a new name continues.
        const QStringList itens = c[2].split(QLatin1Char(','));
        QMap<QString, QString> continua;
        for (int i = 3; i < c.size(); ++i) {
            // Cut at the first equals sign: B2=B maps B2 to B, and a=b=c maps a to b=c. The test
            // below refuses both a missing sign (-1) and an empty new name (0).
            const qsizetype igual = c[i].indexOf(QLatin1Char('='));
            if (igual <= 0) {
                erro = QStringLiteral("par inválido ") + c[i];
                return false;
            }
            continua[c[i].left(igual)] = c[i].mid(igual + 1);
        }
        // The question for each new name: the old item it continues, or a new field.
        auto pergunta = [continua](QDialog& d) {
            auto* f = dynamic_cast<TFNewField*>(&d);
            if (!f) return;
            const QString novo = f->Controles().LCampoNovo->text();
            int escolha = 0;
            // A key matches when it occurs anywhere in the label, and the last match in key order
            // wins. With keys A and AB, a label containing AB matches both and takes the value of
            // AB.
            for (auto it = continua.begin(); it != continua.end(); ++it)
                if (novo.contains(it.key())) escolha = f->Controles().CBCamposSobrando->findText(it.value());
            // findText gives -1 when the old item is not in the list. That is raised to 0 for the
            // combo, and since only a choice above 0 confirms, the question is then answered with
            // the ignore action.
            f->Controles().CBCamposSobrando->setCurrentIndex(std::max(escolha, 0));
            (escolha > 0 ? f->Controles().ActionConfirma : f->Controles().ActionIgnora)->trigger();
        };
        r.Roteiros = {roteiroDoCampo(QString(), &itens)};
        // One script per question, up to 64 in one edit. They follow the script for the field
        // dialog itself, so that dialog has to come first.
        for (int i = 0; i < 64; ++i) r.Roteiros << pergunta;
        p->PedeEdicao(p->MensagemEdicao());
        r.Roteiros.clear();
        return true;
    }
    if (op == QLatin1String("proposto") && c.size() == 2) {
        probe::saida("proposto", escapa(sup.NomeProposto(tipoDe(c[1]))));
        return true;
    }
    if (op == QLatin1String("unico") && c.size() == 2) {
        probe::saida("unico", QString::number(sup.NomeUnico(c[1]) ? 1 : 0));
        return true;
    }
    if (op == QLatin1String("equacao") && c.size() == 2) {
        auto* e = qobject_cast<TPainelEquacao*>(painel(1));
        if (!e) {
            // The cast is null both for a title that was not found and for a panel of another
            // type. In the first case painel has already written the reason, which must not be
            // replaced.
            if (erro.isEmpty()) erro = c[1] + QStringLiteral(" não é uma equação");
            return false;
        }
        probe::saida("equacao", escapa(e->Equacao()));
        return true;
    }
    erro = QStringLiteral("operação inválida: ") + c.join(QLatin1Char('\t'));
    return false;
}

// Returns 2 for wrong usage, 1 when a file, a field or a script line fails, and 0 when the whole
// script ran. The first failing line stops the run.
int geradorSuperficie(const QStringList& args) {
    if (args.size() != 2) {
        probe::saida("erro", QStringLiteral("uso: gerador-superficie CAMPOS.txt OPERACOES.txt"));
        return 2;
    }
    std::vector<TCampoDaLista> campos;
    QString erro;
    if (!LeArquivoDeListaDeCampos(args[0], campos, &erro)) {
        probe::saida("erro", erro);
        return 1;
    }
    QFile f(args[1]);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        probe::saida("erro", QStringLiteral("não foi possível abrir ") + args[1]);
        return 1;
    }
    // Declared before the session so that it is destroyed after it and is still there while the
    // panels are taken down.
    Respostas r;
    Sessao s;
    for (const auto& c : campos)
        if (!InserePainelDaLista(s.Sup(), c, &s.Dono_(), nullptr, miNoFim, &erro)) {
            probe::saida("erro", erro);
            return 1;
        }
    int passo = 0;
    // Step 0 is the sheet as built from the field list, before any script line.
    probe::saida("passo", QStringLiteral("0"));
    s.Imprime();
    QTextStream entrada(&f);
    entrada.setEncoding(QStringConverter::Utf8);
    while (!entrada.atEnd()) {
        const QString linha = entrada.readLine();
        if (linha.trimmed().isEmpty()) continue;
        // Fields are cut at the raw tabs first and unescaped one by one afterwards, so a character
        // produced by the unescaping cannot split a field.
        QStringList c = linha.split(QLatin1Char('\t'));
        for (QString& campo : c) campo = DesfazEscapesDaLista(campo);
        // Blank lines take no number. The step is printed before the operation runs, so an error
        // line always follows the step it belongs to.
        probe::saida("passo", QString::number(++passo));
        erro.clear();
        if (!executa(s, r, c, erro)) {
            probe::saida("erro", erro);
            return 1;
        }
        s.Imprime();
    }
    return 0;
}

} // namespace

PROBE_COMANDO_JANELAS("gerador-superficie", "CAMPOS.txt OPERACOES.txt: the design surface driven by a script",
                      geradorSuperficie);

/*
 * Turns one entry of a field list into a panel on the project surface. InserePainelDaLista refuses
 * a repeated title, creates the panel for the type, applies the entry's options and the default
 * fonts, and then inserts and shows it. The options arrive as text by key, and each is applied
 * only to the panel classes that have such a setting, so a key that does not suit the panel is
 * passed over. A failure gives a null pointer and, if the caller asked for it, a reason.
 */
#include "database_generator/ui/ZqPainelDaLista.h"

#include "base/core/QvBase.h"
#include "database_generator/core/ZqListaDeCampos.h"
#include "database_generator/core/ZqRegrasDosDialogos.h"
#include "database_generator/ui/ZqTelaProjeto.h"
#include "database_model/core/T_DBF.h"
#include "database_model/core/ZqTextoEstrutura.h"
#include "database_model/ui/ZqTela.h"
#include "database_model/ui/Zq_ctrl.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

// Comment panels are left as they are. For the others the owner must exist, because the fonts come
// from its context.
void AplicaFontesPadraoAoPainel(TPainel* p) {
    if (!p || p->Tipo() == tpComentario) return;
    const TFontesDaTela& FontesDaTela = p->Dono()->ContextoDosBancos().FontesDaTela;
    // children() gives only direct children, so controls nested deeper are not reached.
    for (QObject* o : p->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w == p->Titulo()) continue;
        // A control that matches none of the cases keeps -1 and with it its present font.
        int f = -1;
        if (qobject_cast<QLineEdit*>(w))
            f = TagDe(w) == tpEquacao ? ftEquacaoPainel : ftCampoPainel;
        else if (qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QComboBox*>(w))
            f = ftCampoPainel;
        else if (qobject_cast<QAbstractButton*>(w))
            f = ftOpcaoPainel;
        else if (qobject_cast<QLabel*>(w) && TagDe(w) == tgSubTitulo)
            f = ftSubtituloPainel;
        if (f >= 0) AplicaFonteAoControle(w, FontesDaTela[size_t(f)]);
    }
    // The title was skipped in the loop because it has its own font. Its size is fitted
    // afterwards, since it depends on that font.
    AplicaFonteAoControle(p->Titulo(), FontesDaTela[ftTituloPainel]);
    p->Titulo()->AjustaTamanho();
}

void AplicaOpcoesDaLista(TPainel* p, const QMap<QString, QString>& o) {
    // True only when the key exists and its text is a whole number; otherwise valor keeps what it
    // had. Thus "12" gives true and 12, while "abc" or a missing key gives false. The callers
    // below share one variable and must use it only after a true result.
    auto inteiro = [&](const char* chave, int& valor) {
        const auto i = o.constFind(QLatin1String(chave));
        if (i == o.cend()) return false;
        bool ok = false;
        const int v = i->toInt(&ok);
        if (ok) valor = v;
        return ok;
    };
    // A group's items first: the settings below reach every item the group has.
    if (auto* g = qobject_cast<TPainelGrupo*>(p); g && o.contains(QStringLiteral("itens"))) {
        const QString texto = o.value(QStringLiteral("itens"));
        // Splitting an empty text would give one empty item, so that case is turned into an empty
        // list. The items are not trimmed: "a, b" gives "a" and " b".
        g->DefineItens(texto.isEmpty() ? QStringList() : texto.split(QLatin1Char(',')));
    }
    int n = 0;
    if (inteiro("tamanho", n)) {
        if (auto* g = qobject_cast<TPainelGrupoEditTexto*>(p))
            g->SetTamanhoMaximo(n);
        else if (auto* e = qobject_cast<TPainelEdit*>(p)) {
            e->Entrada()->SetTamanhoMaximo(n);
            // The surface's table of fields must know the new size too, under the field's DBF
            // name, or it would disagree with the edit.
            if (p->Dono()) p->Dono()->TabelaDosPaineis().DefineTamanhoDoCampo(e->NomeNoDBF(), n);
        }
    }
    if (inteiro("decimais", n)) {
        if (auto* g = qobject_cast<TPainelGrupoEditReal*>(p))
            g->SetCasasDecimais(n);
        else if (auto* r = qobject_cast<TPainelEditReal*>(p))
            r->SetCasasDecimais(n);
    }
    if (inteiro("milhar", n)) {
        if (auto* gr = qobject_cast<TPainelGrupoEditReal*>(p))
            gr->SetPontosMilhar(n != 0);
        else if (auto* gi = qobject_cast<TPainelGrupoEditInteiro*>(p))
            gi->SetPontosMilhar(n != 0);
        else if (auto* r = qobject_cast<TPainelEditReal*>(p))
            r->SetPontosMilhar(n != 0);
        else if (auto* i = qobject_cast<TPainelEditInteiro*>(p))
            i->SetPontosMilhar(n != 0);
    }
    // A memo without a count of lines gets those of a new memo field, as the field dialog leaves one: with none
    // it would show no line on the record sheet.
    if (auto* m = qobject_cast<TPainelMemo*>(p)) m->DefineNumLinhasTela(inteiro("linhas", n) ? n : LinhasPadraoDoMemo);
    if (inteiro("data", n)) {
        if (auto* d = qobject_cast<TPainelEditData*>(p)) d->SetTipoData(n);
        if (auto* d = qobject_cast<TPainelGrupoEditData*>(p)) d->SetTipoData(n);
    }
    if (inteiro("colunas", n)) {
        if (auto* b = qobject_cast<TPainelSelectButton*>(p)) b->DefineNumColunas(n);
        if (auto* g = qobject_cast<TPainelGrupo*>(p)) g->DefineNumColunas(n);
    }
    if (auto* c = qobject_cast<TPainelComentario*>(p)) {
        // Both values are narrowed to eight bits, so only 0 to 255 arrive unchanged.
        if (inteiro("alinhamento", n)) c->DefineAlinhamento(uint8_t(n));
        if (inteiro("moldura", n)) c->DefineTipoMoldura(uint8_t(n));
    }
    if (auto* e = qobject_cast<TPainelEquacao*>(p); e && o.contains(QStringLiteral("equacao")))
        e->SetEquacao(o.value(QStringLiteral("equacao")));
    // Here an empty value counts as no items and leaves the options of a table panel alone, while
    // for a group above it empties the list.
    QStringList itens;
    if (o.contains(QStringLiteral("itens")) && !o.value(QStringLiteral("itens")).isEmpty())
        itens = o.value(QStringLiteral("itens")).split(QLatin1Char(','));
    if (auto* t = qobject_cast<TPainelSelecaoTabela*>(p)) {
        // Only "D" selects the dichotomic type, and any other value the qualitative one. The type
        // is settled before the items are read because it decides their values: "Sim,Não" gives 1
        // and 2 in a qualitative table, 1 and 0 in a dichotomic one.
        if (o.contains(QStringLiteral("tipo")))
            t->DefineTipoTabela(o.value(QStringLiteral("tipo")) == QLatin1String("D") ? QStringLiteral("Dicotômica")
                                                                                      : QStringLiteral("Qualitativa"));
        if (t->TipoTabela().isEmpty()) t->DefineTipoTabela(QStringLiteral("Qualitativa"));
        if (o.contains(QStringLiteral("tabela"))) t->DefineNomeTabela(o.value(QStringLiteral("tabela")));
        if (!itens.isEmpty()) {
            // Qualitative options are worth 1, 2, …; a dichotomic table's first option 1 and the others 0.
            tTabelaDeOpcoes tabela;
            TListaDeTextos lista;
            for (int i = 0; i < itens.size(); ++i) {
                const long double v = t->Qualitativa() ? i + 1 : (i == 0 ? 1 : 0);
                tabela.push_back({itens[i], v});
                // The value objects are made only to carry the options into DefineOpcoes; they are
                // handed to LiberaObjetosValor after that call, and the order must stay so.
                lista.append({itens[i], new TObjetoValor(v)});
            }
            // A table already registered under this name and type is kept as it is, though the
            // panel still gets the items given here. Without an owner or a table name nothing is
            // registered.
            const int tipo = t->Qualitativa() ? tvQualitativa : tvDicotomica;
            if (p->Dono() && !t->NomeTabela().isEmpty() &&
                !p->Dono()->TabelasDeOpcoes().ExisteTabela(t->NomeTabela(), tipo))
                p->Dono()->TabelasDeOpcoes().AdicionaTabela(t->NomeTabela(), tabela, tipo);
            t->DefineOpcoes(lista);
            LiberaObjetosValor(lista);
        }
    }
}

TPainel* InserePainelDaLista(TSuperficieBD& superficie, const TCampoDaLista& campo, IDonoDosPaineis* dono, QMenu* menu,
                             int modo, QString* erro) {
    TTelaBD& tela = superficie.Tela();
    // Comments are exempt from the check, so several may have the same text. It runs before the
    // panel is created, so a refusal leaves nothing to undo.
    if (campo.Tipo != tpComentario && !superficie.NomeUnico(campo.Titulo)) {
        if (erro) *erro = QStringLiteral("Já existe o campo de nome [") + campo.Titulo + QLatin1Char(']');
        return nullptr;
    }
    TPainel* p = CriaPainelDoTipo(campo.Tipo, dono, tela.Area);
    if (!p) {
        if (erro) *erro = QStringLiteral("tipo de campo sem painel");
        return nullptr;
    }
    p->Titulo()->DefineTexto(campo.Titulo);
    // A comment panel shows its comment as its title.
    p->DefineHint(campo.Tipo == tpComentario ? campo.Titulo : campo.Comentario);
    // Options come before fonts because a group's items are defined there, and the font pass
    // reaches only controls that already exist.
    AplicaOpcoesDaLista(p, campo.Opcoes);
    AplicaFontesPadraoAoPainel(p);
    superficie.InserePainel(p, modo);
    p->show();
    if (menu) {
        p->setContextMenuPolicy(Qt::CustomContextMenu);
        // The menu is the receiver of the connection, so Qt drops it when either the panel or the
        // menu is destroyed, and the captured pointers are not used afterwards. The same menu can
        // serve many panels.
        QObject::connect(p, &QWidget::customContextMenuRequested, menu,
                         [p, menu](const QPoint& pos) { menu->popup(p->mapToGlobal(pos)); });
    }
    tela.PreparaPainel(p);
    return p;
}

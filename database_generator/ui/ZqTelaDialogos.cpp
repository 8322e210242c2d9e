// Fields created and edited on the design surface through their dialogs.
#include "base/core/Conversoes.h"
#include "base/core/Excecoes.h"
#include "base/core/Servicos.h"
#include "base/ui/Edits.h"
#include "base/ui/ServicosJanelas.h"
#include "database_generator/core/ZqNomesDosCampos.h"
#include "database_generator/core/ZqNomesMarcados.h"
#include "database_generator/core/ZqRegrasDosDialogos.h"
#include "database_generator/ui/EntraCamboMultiplo_Edit_Check.h"
#include "database_generator/ui/ZQ_EntraCampoEquacao.h"
#include "database_generator/ui/ZQ_EntraCampoSimples.h"
#include "database_generator/ui/ZQ_EntraCampoTabelado_Combo_Radio.h"
#include "database_generator/ui/ZqTelaProjeto.h"
#include "database_generator/ui/ZqVerTabela.h"
#include "database_generator/ui/Zq_comm.h"
#include "database_generator/ui/Zq_corr.h"
#include "database_model/core/T_DBF.h"
#include "database_model/core/ZqTextoEstrutura.h"
#include "database_model/ui/ZqTela.h"
#include "database_model/ui/Zq_ctrl.h"
#include "platform/arquivos/Arquivos.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <map>
#include <stdexcept>

// Read again each time an indexed field is edited, so changes to the list are picked up without a
// restart.
QString ArquivoDeIndexadores() { return PastaDoPrograma() + QStringLiteral("/Indexadores.txt"); }

namespace {

// A null control is skipped, so callers can pass an optional one unchecked.
void aplicaFonte(const TFontesDaTela& fontes, QWidget* w, TFonteDaTela f) {
    if (w) AplicaFonteAoControle(w, fontes[f]);
}

// Every control of the class among the panel's children.
template <class C> void aplicaFonteAos(const TFontesDaTela& fontes, TPainel* p, TFonteDaTela f) {
    // The search goes down through all descendants and also matches classes derived from C. A
    // control matched by two calls keeps the font of the later one.
    for (C* c : p->findChildren<C*>()) aplicaFonte(fontes, c, f);
}

// Pairs the name of each item with its DBF name, in item order. EditaGrupo takes one such list
// before the dialog writes to the panel and another after, and compares them.
TItensDoGrupo itensDo(const TPainelGrupo* g) {
    TItensDoGrupo r;
    for (int i = 0; i < g->Titulos().size(); ++i) r.push_back({g->Titulos()[i].Nome, g->NomeNoDBFDoItem(i)});
    return r;
}

// Shows the dialog under the proposed name until it is cancelled or confirmed with a name no panel has (and
// with whatever else aceita asks of it).
template <class D>
bool confirmaNomeNovo(TSuperficieBD& sup, D& dialogo, int tipo, const std::function<bool()>& aceita = {}) {
    // Proposed once, outside the loop: after a refusal the dialog opens again without a new
    // proposal replacing what the user typed.
    dialogo.PropoeNome(sup.NomeProposto(tipo));
    for (;;) {
        if (ExecutaModal(dialogo) != mrOk) return false;
        // No panel is excepted, because the field has no panel yet. The name is settled first, so
        // aceita can count on one that is free.
        if (!sup.NomeUnico(dialogo.NomeDoCampo())) {
            sup.AvisaNomeRepetido(dialogo.NomeDoCampo());
            continue;
        }
        if (!aceita || aceita()) return true;
    }
}

} // namespace

// Gives the owner or throws, in place of a null dereference. The creating methods build their
// dialog through it first, so the raw Dono they later pass to CriaPainelDoTipo has been checked.
IDonoDosPaineis& TSuperficieBD::dono() const {
    if (!Dono) throw std::logic_error("TSuperficieBD::Dono não foi definido");
    return *Dono;
}

// Names an equation or an index can refer to, each with the object behind it. Text, date, memo,
// comment and indexed fields fall to the default and are left out, as are groups of texts and of
// dates.
QList<TVariavelDaTela> TSuperficieBD::ListaVariaveis(bool comGrupos, bool comCampos) const {
    QList<TVariavelDaTela> r;
    for (TPainel* p : PaineisDaArea(tela_.Area)) {
        switch (p->Tipo()) {
        case tpInteiro:
        case tpReal:
        case tpEquacao:
        case tpLista:
        case tpBotaoExclusivo:
            if (comCampos) r.append({p->Titulo()->text(), p});
            break;
        case tpGrupoInteiro:
        case tpGrupoReal:
        case tpGrupoSelecao: {
            // The group's own entry comes before its items. A group G with items A and B gives G,
            // G+separator+A and G+separator+B with both flags, the last two with comCampos alone,
            // and just G with comGrupos alone.
            if (comGrupos) r.append({p->Titulo()->text(), p});
            if (!comCampos) break;
            auto* g = qobject_cast<TPainelGrupo*>(p);
            if (!g) break;
            for (int i = 0; i < g->Titulos().size(); ++i) {
                QObject* controle = g->Titulos()[i].Controle;
                // In a group of edits the object is the edit that holds the value, not the control
                // kept with the title. The index test covers a group with fewer items than titles.
                if (auto* e = qobject_cast<TPainelGrupoEditTexto*>(g); e && i < e->Itens().size())
                    controle = e->Itens()[i].Controle->Edit;
                r.append({p->Titulo()->text() + SeparadorDeItem + g->Titulos()[i].Nome, controle});
            }
            break;
        }
        default: break;
        }
    }
    return r;
}

// Single dates come first and the items of date groups after them, whatever their places on the
// surface, because the panels are walked twice.
QStringList TSuperficieBD::ListaDatas() const {
    QStringList r;
    const QList<TPainel*> paineis = PaineisDaArea(tela_.Area);
    for (TPainel* p : paineis)
        if (p->Tipo() == tpData) r << p->Titulo()->text();
    for (TPainel* p : paineis)
        if (auto* g = qobject_cast<TPainelGrupo*>(p); g && p->Tipo() == tpGrupoData)
            for (const auto& t : g->Titulos()) r << p->Titulo()->text() + SeparadorDeItem + t.Nome;
    return r;
}

// Last step in creating a field: fonts, place on the surface, menu and preparation for design. The
// dialog must have written to the panel already, since its DBF name and size are read here.
void TSuperficieBD::colocaNovoPainel(TPainel* p, int modo, QMenu* menu) {
    const TFontesDaTela& fontes = bancos_.FontesDaTela;
    switch (p->Tipo()) {
    case tpInteiro:
    case tpReal:
    case tpTexto:
    case tpData:
        if (auto* e = qobject_cast<TPainelEdit*>(p)) {
            aplicaFonte(fontes, e->Entrada()->Edit, ftCampoPainel);
            // Records the size of the field in the owner's table under its DBF name. Of the kinds
            // handled here, the simple edits alone do so.
            dono().TabelaDosPaineis().DefineTamanhoDoCampo(e->Entrada()->NomeNoDBF, e->Entrada()->TamanhoMaximo());
        }
        break;
    case tpMemo:
        if (auto* m = qobject_cast<TPainelMemo*>(p)) aplicaFonte(fontes, m->Memo(), ftCampoPainel);
        break;
    case tpGrupoInteiro:
    case tpGrupoReal:
    case tpGrupoTexto:
    case tpGrupoData:
        aplicaFonteAos<TSubTitulo>(fontes, p, ftSubtituloPainel);
        aplicaFonteAos<TEditBase>(fontes, p, ftCampoPainel);
        break;
    case tpGrupoSelecao:
        aplicaFonteAos<TSubTitulo>(fontes, p, ftSubtituloPainel);
        aplicaFonteAos<TSelectBox>(fontes, p, ftOpcaoPainel);
        break;
    case tpLista:
    case tpBotaoExclusivo:
        // Both kinds share these calls because a panel without one of the classes is unaffected by
        // its call.
        aplicaFonteAos<TSubTitulo>(fontes, p, ftSubtituloPainel);
        aplicaFonteAos<TEditBase>(fontes, p, ftCampoPainel);
        aplicaFonteAos<TListDown>(fontes, p, ftCampoPainel);
        aplicaFonteAos<TSelectButton>(fontes, p, ftOpcaoPainel);
        break;
    case tpEquacao:
        if (auto* e = qobject_cast<TPainelEdit*>(p)) aplicaFonte(fontes, e->Entrada()->Edit, ftEquacaoPainel);
        break;
    default: break;
    }
    // The title last: a label font given above never wins over it.
    if (p->Tipo() != tpComentario) aplicaFonte(fontes, p->Titulo(), ftTituloPainel);
    // Gives the panel to the area, shows it and assigns its tab order. The fonts are set by now,
    // so the panel is laid out with them in place.
    InserePainel(p, modo);
    if (menu) {
        // Without this policy Qt would not emit customContextMenuRequested. The menu is optional.
        p->setContextMenuPolicy(Qt::CustomContextMenu);
        // The menu is the context object, so the connection ends when either the panel or the menu
        // is destroyed and the captured pointers are not used after that. The position arrives in
        // panel coordinates, while popup wants screen ones.
        QObject::connect(p, &QWidget::customContextMenuRequested, menu,
                         [p, menu](const QPoint& pos) { menu->popup(p->mapToGlobal(pos)); });
    }
    tela_.PreparaPainel(p);
}

// Shows the first value of a new equation field. Another kind of panel, or null, is ignored.
void TSuperficieBD::mostraValorDaEquacao(TPainel* painel) {
    auto* e = qobject_cast<TPainelEquacao*>(painel);
    if (!e) return;
    bool ok = false;
    const double v = CalculaEquacao(e->Equacao(), ok);
    auto* edit = qobject_cast<tEdit_Real*>(e->Entrada()->Edit);
    if (!edit) return;
    // The text is formatted here with the field's thousands separator and decimal places. A failed
    // equation shows 0, and the red background below tells it from a real zero.
    edit->setText(RealParaTexto(e->PontosMilhar(), e->CasasDecimais(), ok ? v : 0));
    QPalette paleta = edit->palette();
    paleta.setColor(QPalette::Base, ok ? Qt::white : Qt::red);
    edit->setPalette(paleta);
    // The value is the result of the equation, so it is not typed in.
    edit->setReadOnly(true);
}

// Pattern of the creating methods: the panel is built once the dialog is confirmed, so cancelling
// returns null and leaves the surface as it was.
TPainel* TSuperficieBD::IncluiCampoSimples(int tipo, int modo, QMenu* menu) {
    TDialogEntraDadosInput d(&dono());
    d.PreparaParaTipo(tipo);
    d.MostraAspecto(false);
    if (!confirmaNomeNovo(*this, d, tipo)) return nullptr;
    // Created without a parent; InserePainel makes it a child of the area, which owns it from then
    // on.
    TPainel* p = CriaPainelDoTipo(tipo, Dono, nullptr);
    // Has to come before colocaNovoPainel, which reads the DBF name and maximum size written here.
    d.GravaNoPainel(p);
    colocaNovoPainel(p, modo, menu);
    return p;
}

// Same steps as a simple field, with the dialog for several items. The kind must be one whose
// panel is a TPainelGrupo, as the result of the cast is used directly.
TPainel* TSuperficieBD::IncluiGrupo(int tipo, int modo, QMenu* menu) {
    TDialogMultiplosCampos d(&dono());
    d.PreparaParaTipo(tipo);
    d.MostraAspecto(false);
    if (!confirmaNomeNovo(*this, d, tipo)) return nullptr;
    auto* p = qobject_cast<TPainelGrupo*>(CriaPainelDoTipo(tipo, Dono, nullptr));
    d.GravaNoPainel(p);
    colocaNovoPainel(p, modo, menu);
    return p;
}

// One table viewer, created at first need and shared by the creating and editing of table fields.
// Its parent is the owner when that is also a widget, which the interface alone does not tell,
// hence the dynamic_cast; otherwise it has no parent and the destructor of the surface deletes it.
TfVertabela& TSuperficieBD::VisorDeTabelas() {
    if (!visor_) visor_ = new TfVertabela(dono().TabelasDeOpcoes(), dynamic_cast<QWidget*>(&dono()));
    return *visor_;
}

// The dialog receives the owner's option tables and the shared viewer, so both have to outlive
// this call.
TPainel* TSuperficieBD::IncluiCampoTabelado(int tipo, int modo, QMenu* menu) {
    TDlgEntraDadosTabelados d(&dono(), dono().TabelasDeOpcoes(), VisorDeTabelas());
    d.PreparaParaTipo(tipo);
    d.MostraAspecto(false);
    if (!confirmaNomeNovo(*this, d, tipo)) return nullptr;
    auto* p = qobject_cast<TPainelSelecaoTabela*>(CriaPainelDoTipo(tipo, Dono, nullptr));
    d.GravaNoPainel(p);
    colocaNovoPainel(p, modo, menu);
    return p;
}

// Tests the equation in the dialog before anything is stored, and reports the loop if there is
// one. proprio is the panel being edited, or null for a new field.
bool TSuperficieBD::equacaoSemCiclo(const QString& titulo, const QString& equacao, const TPainel* proprio) const {
    // The equations as they will stand: the others follow the field's new title, as the commit renames them.
    const QString antigo = proprio ? proprio->Titulo()->text() : QString();
    // Title to equation, with proprio left out because its stored equation is about to be
    // replaced. Suppose A becomes X with equation [B], and B holds [A]: B is entered as [X], so
    // the loop between X and B is found. With the old name, B would point to a title absent from
    // the map.
    std::map<QString, QString> equacoes;
    for (TPainel* painel : PaineisDaArea(tela_.Area))
        if (auto* e = qobject_cast<TPainelEquacao*>(painel); e && e != proprio)
            equacoes[e->Titulo()->text()] = antigo.isEmpty() || antigo == titulo
                                                ? e->Equacao()
                                                : ::RenomeiaReferencias(e->Equacao(), antigo, titulo);
    // The equation under test enters under the new title, the name by which the others now refer
    // to it.
    equacoes[titulo] = equacao;
    // An empty list means no loop; otherwise its names are the path shown in the message, joined
    // by arrows.
    const QStringList ciclo = CicloDaEquacao(titulo, equacoes);
    if (ciclo.isEmpty()) return true;
    Servicos().MensagemDlg(
        QStringLiteral("A equação do campo [") + titulo +
            QStringLiteral("] depende do valor do próprio campo:\r\n\r\n   [") + ciclo.join(QStringLiteral("]  »  [")) +
            QStringLiteral("]\r\n\r\nUma equação não pode usar, direta ou indiretamente, o valor do seu próprio "
                           "campo. Corrija a equação."),
        mtError, mbOK);
    return false;
}

// Marks in the dialog's equation the names that match no variable and returns them. It must run
// before GravaNoPainel, so that the stored equation carries the marks.
QStringList TSuperficieBD::marcaVariaveisNaoIdentificadas(TDlgEditaEquacao& d, const TPainel* proprio) const {
    // The variables the equation may name once the field is stored under its new title: what the dialog offers.
    QStringList variaveis;
    // The panel's present title is left out, since it may be about to change; the title typed in
    // the dialog is added after the loop in its place.
    for (const TVariavelDaTela& v : ListaVariaveis(true, true))
        if (v.Objeto != proprio) variaveis << v.Texto;
    variaveis << d.NomeDoCampo();
    QStringList naoIdentificadas;
    const QString marcada =
        MarcaReferenciasNaoIdentificadas(EquacaoParaGravar(d.Equacao()), variaveis, naoIdentificadas);
    // With every name identified, the text in the dialog is left exactly as typed.
    if (!naoIdentificadas.isEmpty()) d.DefineEquacao(marcada);
    return naoIdentificadas;
}

// The order matters: the loop test happens while the dialog can still be reopened, the marks go in
// before the panel is written, and the notice comes last, when the field is on the surface with
// its value.
TPainel* TSuperficieBD::IncluiCampoEquacao(int modo, QMenu* menu) {
    TDlgEditaEquacao d(&dono());
    d.Limpa();
    d.MostraAspecto(false);
    {
        QStringList variaveis;
        // Groups are not offered by name here, just their items, although a group's name typed by
        // hand is still accepted as identified.
        for (const TVariavelDaTela& v : ListaVariaveis(false, true)) variaveis << v.Texto;
        d.OfereceVariaveis(variaveis);
    }
    // Reads the dialog each time it is called, so every new attempt is tested with the name and
    // equation as they then stand.
    const auto semCiclo = [&] { return equacaoSemCiclo(d.NomeDoCampo(), EquacaoParaGravar(d.Equacao()), nullptr); };
    if (!confirmaNomeNovo(*this, d, tpEquacao, semCiclo)) return nullptr;
    const QStringList naoIdentificadas = marcaVariaveisNaoIdentificadas(d, nullptr);
    auto* p = qobject_cast<TPainelEquacao*>(CriaPainelDoTipo(tpEquacao, Dono, nullptr));
    d.GravaNoPainel(p);
    colocaNovoPainel(p, modo, menu);
    mostraValorDaEquacao(p);
    if (!naoIdentificadas.isEmpty()) AvisaVariaveisNaoIdentificadas(p->Titulo()->text(), naoIdentificadas);
    return p;
}

// A comment has no name to check, so the dialog runs once, without confirmaNomeNovo.
TPainel* TSuperficieBD::IncluiComentario(int modo, QMenu* menu) {
    TDlgEntraComentarios d(&dono());
    d.Prepara();
    d.MostraAspecto(false);
    if (ExecutaModal(d) != mrOk) return nullptr;
    auto* p = qobject_cast<TPainelComentario*>(CriaPainelDoTipo(tpComentario, Dono, nullptr));
    d.GravaNoPainel(p);
    colocaNovoPainel(p, modo, menu);
    return p;
}

// Common course of the editing methods for named fields: repeat the dialog until it is cancelled
// or valid, rename the references, write to the panel and make room for its new height. Returns
// false on cancel, with the panel, the equations and the request untouched. The panel in m must
// not be null.
bool TSuperficieBD::editaPeloDialogo(TMensagemDoPainel& m, QDialog& dialogo, const std::function<QString()>& nome,
                                     bool renomeia, const std::function<void()>& grava,
                                     const std::function<bool()>& aceita) {
    TPainel* p = m.Painel;
    // A taken name is reported after every showing, the cancelled one too.
    for (;;) {
        const bool ok = ExecutaModal(dialogo) == mrOk;
        // The panel itself is excepted, so confirming with an unchanged name passes.
        const bool livre = NomeUnico(nome(), p);
        if (!livre) AvisaNomeRepetido(nome());
        if (!ok) return false;
        // aceita is asked when the name is free and the dialog confirmed; its refusal reopens the
        // dialog without losing what was typed.
        if (livre && (!aceita || aceita())) break;
    }
    // Read before grava, which may replace the title.
    const QString antigo = p->Titulo()->text();
    // Groups and indexed fields pass renomeia as false: the references to a group also name its
    // items, so EditaGrupo updates them by itself.
    if (renomeia && nome() != antigo) RenomeiaReferencias(antigo, nome());
    const int alturaAntes = p->height();
    grava();
    p->AjustaComponentes();
    // The panels below follow here, so the request carries the height the panel has and no height change is
    // reported again.
    const int alturaDepois = p->height();
    // The difference is measured after AjustaComponentes has settled the height. A panel going
    // from 40 to 60 moves those below it by 20; from 60 to 40, by -20.
    if (alturaDepois != alturaAntes) DeslocaPaineis(p->y(), alturaDepois - alturaAntes);
    m.Parametro2 = alturaDepois;
    tela_.Modificado = true;
    return true;
}

// Pattern of the editing methods: select the panel, prepare the dialog for its kind, load the
// panel into it and leave the rest to editaPeloDialogo.
void TSuperficieBD::EditaCampoSimples(TMensagemDoPainel& m) {
    TPainel* p = m.Painel;
    if (!p) return;
    tela_.SelecionaPainel(p);
    // The present height goes into the request first, so a cancelled dialog answers with no change
    // of height.
    m.Parametro2 = p->height();
    TDialogEntraDadosInput d(&dono());
    d.PreparaParaTipo(p->Tipo());
    d.LeDoPainel(p);
    d.MostraAspecto(true);
    editaPeloDialogo(
        m, d, [&] { return d.NomeDoCampo(); }, true, [&] { d.GravaNoPainel(p); });
    // Focus returns to the field after a cancel as well as after a change.
    p->FocaEntrada(32000);
}

// Differs from the simple field in the dialog, which needs the option tables and the viewer that
// creation uses too.
void TSuperficieBD::EditaCampoTabelado(TMensagemDoPainel& m) {
    auto* p = qobject_cast<TPainelSelecaoTabela*>(m.Painel);
    if (!p) return;
    tela_.SelecionaPainel(p);
    m.Parametro2 = p->height();
    TDlgEntraDadosTabelados d(&dono(), dono().TabelasDeOpcoes(), VisorDeTabelas());
    d.PreparaParaTipo(p->Tipo());
    d.LeDoPainel(p);
    d.MostraAspecto(true);
    editaPeloDialogo(
        m, d, [&] { return d.NomeDoCampo(); }, true, [&] { d.GravaNoPainel(p); });
    p->FocaEntrada(32000);
}

// Adds two steps to the common course: a loop test before the dialog is accepted, and the marking
// of unknown variables as part of the writing.
void TSuperficieBD::EditaCampoEquacao(TMensagemDoPainel& m) {
    auto* p = qobject_cast<TPainelEquacao*>(m.Painel);
    if (!p) return;
    tela_.SelecionaPainel(p);
    m.Parametro2 = p->height();
    TDlgEditaEquacao d(&dono());
    {
        QStringList variaveis;
        for (const TVariavelDaTela& v : ListaVariaveis(true, true)) variaveis << v.Texto;
        d.OfereceVariaveis(variaveis);
    }
    d.LeDoPainel(p);
    d.MostraAspecto(true);
    // Filled by the writing step, so it stays empty when the dialog is cancelled.
    QStringList naoIdentificadas;
    const bool ok = editaPeloDialogo(
        m, d, [&] { return d.NomeDoCampo(); }, true,
        [&] {
            // At this point the other equations already use the new title while the panel still
            // has the old one, which is why the marking takes the field's name from the dialog.
            naoIdentificadas = marcaVariaveisNaoIdentificadas(d, p);
            d.GravaNoPainel(p);
        },
        [&] { return equacaoSemCiclo(d.NomeDoCampo(), EquacaoParaGravar(d.Equacao()), p); });
    p->FocaEntrada(32000);
    // Left until the edit is complete, so the notice quotes the new title and the marked equation
    // is already stored.
    if (ok && !naoIdentificadas.isEmpty()) AvisaVariaveisNaoIdentificadas(p->Titulo()->text(), naoIdentificadas);
}

// The dialog needs its variables, indexers and dates before LeDoPainel loads the panel into it.
void TSuperficieBD::EditaCampoIndexado(TMensagemDoPainel& m) {
    auto* p = qobject_cast<TPainelIndexado*>(m.Painel);
    if (!p) return;
    tela_.SelecionaPainel(p);
    m.Parametro2 = p->height();
    TDlgEntraDadosIndexados d(&dono());
    QStringList textos;
    QList<QObject*> objetos;
    // Texts and objects are parallel lists: both are appended in the same step so that an index
    // means the same variable in each.
    for (const TVariavelDaTela& v : ListaVariaveis(true, true)) textos << v.Texto, objetos << v.Objeto;
    d.DefineVariaveis(textos, objetos);
    QStringList indexadores;
    LeNomesMarcados(ArquivoDeIndexadores(), indexadores);
    d.DefineIndexadores(indexadores);
    d.DefineDatas(ListaDatas());
    d.LeDoPainel(p);
    d.MostraAspecto(true);
    // Indexed panels are never equation variables: no reference follows their title.
    editaPeloDialogo(
        m, d, [&] { return d.NomeDoCampo(); }, false, [&] { d.GravaNoPainel(p); });
    p->FocaEntrada(32000);
}

// Groups keep their references in step after the edit instead of during it, because title and
// items can change together and both appear in an equation.
void TSuperficieBD::EditaGrupo(TMensagemDoPainel& m) {
    auto* p = qobject_cast<TPainelGrupo*>(m.Painel);
    if (!p) return;
    tela_.SelecionaPainel(p);
    m.Parametro2 = p->height();
    TDialogMultiplosCampos d(&dono());
    d.PreparaParaTipo(p->Tipo());
    d.LeDoPainel(p);
    d.MostraAspecto(true);
    // Title and items are saved now, since GravaNoPainel replaces them in the panel.
    const QString tituloAntigo = p->Titulo()->text();
    const TItensDoGrupo antigos = itensDo(p);
    if (!editaPeloDialogo(
            m, d, [&] { return d.NomeDoCampo(); }, false, [&] { d.GravaNoPainel(p); }))
        return;
    const TItensDoGrupo novos = itensDo(p);
    p->FocaEntrada(32000);
    // Equations are visited when the title or some item changed; other edits, such as appearance,
    // leave them alone.
    if (p->Titulo()->text() != tituloAntigo || ItensDiferentes(antigos, novos))
        AtualizaReferenciasDoGrupo(tituloAntigo, p->Titulo()->text(), antigos, novos);
}

// Follows the height steps of editaPeloDialogo without its checks, a comment having neither a name
// to verify nor references to rename.
void TSuperficieBD::EditaComentario(TMensagemDoPainel& m) {
    auto* p = qobject_cast<TPainelComentario*>(m.Painel);
    if (!p) return;
    tela_.SelecionaPainel(p);
    m.Parametro2 = p->height();
    TDlgEntraComentarios d(&dono());
    d.Prepara();
    d.LeDoPainel(p);
    d.MostraAspecto(true);
    if (ExecutaModal(d) != mrOk) return;
    const int altura = p->height();
    d.GravaNoPainel(p);
    p->AjustaComponentes();
    // The panels below move by the growth, negative when the comment shrinks, and the request then
    // carries the final height.
    if (p->height() != altura) DeslocaPaineis(p->y(), p->height() - altura);
    m.Parametro2 = p->height();
    tela_.Modificado = true;
}

// Sends an edit request to the method for its kind. True says the message was such a request, even
// if the user cancelled; false leaves other messages to the caller.
bool TSuperficieBD::EditaCampo(TMensagemDoPainel& m) {
    switch (m.Numero) {
    case msgEditaCampo: EditaCampoSimples(m); return true;
    case msgEditaGrupo: EditaGrupo(m); return true;
    case msgEditaTabela: EditaCampoTabelado(m); return true;
    case msgEditaEquacao: EditaCampoEquacao(m); return true;
    case msgEditaIndexado: EditaCampoIndexado(m); return true;
    case msgEditaComentario: EditaComentario(m); return true;
    default: return false;
    }
}

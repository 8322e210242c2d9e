// Plain-language information on a panel and on its data controls, as the balloons of both programs show it.
#include "base/core/QvBase.h"
#include "base/ui/Edits.h"
#include "database_model/core/ZqRotinasBancos.h"
#include "database_model/ui/Zq_ctrl.h"

#include <stdexcept>

namespace {
const QString CRLF = QStringLiteral("\r\n");
const QString aspa = QStringLiteral("\"");

// The closing quote is followed directly by the line break. Integer panels, integer groups and
// comment panels use this heading; the other types described by MontaDescricaoDoPainel use
// cabeca2.
QString cabeca1(const QString& titulo) { return QStringLiteral("  Painel ") + aspa + titulo + aspa + CRLF; }
// Same heading as cabeca1, but with two blanks after the closing quote. The two differ in the
// visible text, so swapping them changes the balloon.
QString cabeca2(const QString& titulo) {
    return QStringLiteral("  Painel ") + aspa + titulo + aspa + QStringLiteral("  ") + CRLF;
}
// Starts with its own line break, so callers append it straight after the previous text without
// adding CRLF.
QString linhaDoCampo(const QString& f) {
    return QStringLiteral("\r\n  Campo no banco de dados [") + f + QStringLiteral("]  ");
}
// Zero gets its own wording: 0 gives "Sem casas decimais", while 2 gives "Com até 2 casas
// decimais".
QString pedacoDecimais(int n) {
    return n == 0 ? QStringLiteral("  Sem casas decimais  ")
                  : QStringLiteral("  Com até ") + QString::number(n) + QStringLiteral(" casas decimais  ");
}
// One column, or a stored count below 1, adds just two blanks. With c = 3 the text is
// "distribuídos em 3 colunas de dados".
QString pedacoColunas(int c) {
    return c > 1 ? QStringLiteral(" distribuídos em ") + QString::number(c) + QStringLiteral(" colunas de dados  ")
                 : QStringLiteral("  ");
}
// With n = 6 and c = 2 the line reads "Neste painel há 6 campos distribuídos em 2 colunas de
// dados". With a single field the column count is ignored and two blanks come back.
QString pedacoContagem(int n, int c) {
    return n > 1 ? QStringLiteral("\r\n  Neste painel há ") + QString::number(n) + QStringLiteral(" campos") +
                       pedacoColunas(c)
                 : QStringLiteral("  ");
}
// Closes the description of a group. Its fields each have their own database name, so the panel
// text names none and sends the user to the single fields.
const QString linhaDoClique =
    QStringLiteral("\r\n  <Clique esquerdo> em cada campo para saber o nome no banco de dados  ");
// Used for the input panels and edit groups when a panel turns out not to be of the class its type
// number promises.
const QString textoDeFalha =
    QStringLiteral("  Não foi possível pegar as informações deste painel  \r\n"
                   "  Use o Q.L.M. neste banco de dados para corrigir a estrutura dos painéis  ");
const QString milharDoCampo = QStringLiteral("\r\n  Com pontos de milhar  ");

// Returns an empty text when there is no panel or its hint is empty, so callers can append the
// result without testing. Otherwise it opens with a line break, a dashed rule and the heading
// passed in, and ends with the hint.
QString instrucoes(const TPainel* p, const QString& cabeca) {
    if (!p || p->Hint().isEmpty()) return {};
    return CRLF + QStringLiteral("- - - - - - - ") + QStringLiteral("\r\n") + cabeca + CRLF + p->Hint();
}

// Accepts null because DescricaoDoCampoDeEntrada may hold no panel and still has a text to build.
QString tituloDe(const TPainel* p) { return p ? p->Titulo()->text() : QString(); }

// Turns the null of a failed qobject_cast into an exception, so the branches below can use the
// reference at once. Call it inside a try block; MontaDescricaoDoPainel has one for each family of
// types.
template <class T> T& exige(T* p) {
    if (!p) throw std::runtime_error("painel sem controle");
    return *p;
}
} // namespace

// Builds the text from the panel's type and stores it with DefineDescricao. False means no panel,
// an unknown type, or a failure in the second family of types. True does not prove that a new text
// was stored: groups without items, option panels without buttons and tpIndexado return true and
// keep the description they had.
bool MontaDescricaoDoPainel(TPainel* painel) {
    if (!painel) return false;
    const QString t = painel->Titulo()->text();
    const int tipo = painel->Tipo();
    switch (tipo) {
    case tpInteiro:
    case tpReal:
    case tpTexto:
    case tpData:
    case tpMemo:
    case tpGrupoInteiro:
    case tpGrupoReal:
    case tpGrupoTexto:
    case tpGrupoData:
        try {
            // The text is completed in a local string and handed over once, so an exception from
            // exige never leaves a half-built description on the panel.
            QString d;
            if (tipo == tpInteiro) {
                auto& p = exige(qobject_cast<TPainelEdit*>(painel));
                d = cabeca1(t) + QStringLiteral("  Para conter números inteiros (sem casas decimais)") +
                    (p.PontosMilhar() ? QStringLiteral("\r\n  Com pontos de milhar") : QString()) +
                    linhaDoCampo(p.NomeNoDBF());
            } else if (tipo == tpReal) {
                auto& p = exige(qobject_cast<TPainelEditReal*>(painel));
                d = cabeca2(t) + QStringLiteral("  Para conter números reais  \r\n") +
                    pedacoDecimais(p.CasasDecimais()) + (p.PontosMilhar() ? milharDoCampo : QString()) +
                    linhaDoCampo(p.NomeNoDBF());
            } else if (tipo == tpTexto) {
                // Text and integer panels share the class TPainelEdit, so the type number, not the
                // cast, decides the wording. The character limit comes from the panel's input
                // object.
                auto& p = exige(qobject_cast<TPainelEdit*>(painel));
                d = cabeca2(t) + QStringLiteral("  Para conter textos com até ") +
                    QString::number(p.Entrada()->TamanhoMaximo()) + QStringLiteral(" caracteres  ") +
                    linhaDoCampo(p.NomeNoDBF());
            } else if (tipo == tpData) {
                auto& p = exige(qobject_cast<TPainelEditData*>(painel));
                d = cabeca2(t) + QStringLiteral("  Para conter datas  ") + QStringLiteral("  Formato da data: ") +
                    NomeDoFormatoDeData(p.TipoData()) + QStringLiteral("  ") + linhaDoCampo(p.NomeNoDBF());
            } else if (tipo == tpMemo) {
                auto& p = exige(qobject_cast<TPainelMemo*>(painel));
                d = cabeca2(t) +
                    QStringLiteral("  Para conter textos sem limite do número de caracteres (memorando)  ") +
                    linhaDoCampo(p.NomeNoDBF());
            } else {
                // The four edit groups are first reached through their common base class, which is
                // enough for titles, columns and text length. The integer, real and date branches
                // cast again for the settings of their own class.
                auto& g = exige(qobject_cast<TPainelGrupoEditTexto*>(painel));
                // A group without items keeps the description it had.
                if (g.Titulos().isEmpty()) return true;
                // Built once here because the four group types end with the same count and click
                // lines, added after the type-specific part.
                const QString contagem = pedacoContagem(int(g.Titulos().size()), g.NumColunas());
                if (tipo == tpGrupoInteiro) {
                    auto& gi = exige(qobject_cast<TPainelGrupoEditInteiro*>(painel));
                    d = cabeca1(t) + QStringLiteral("  Para conter números inteiros (sem casas decimais)") +
                        (gi.PontosMilhar() ? QStringLiteral("\r\n  Com pontos de milhar") : QString());
                } else if (tipo == tpGrupoReal) {
                    auto& gr = exige(qobject_cast<TPainelGrupoEditReal*>(painel));
                    d = cabeca2(t) + QStringLiteral("  Para conter números reais  \r\n") +
                        pedacoDecimais(gr.CasasDecimais()) + (gr.PontosMilhar() ? milharDoCampo : QString());
                } else if (tipo == tpGrupoTexto) {
                    // Needs no second cast: the length limit is already available in the base
                    // class, which answers with the limit of the first item.
                    d = cabeca2(t) + QStringLiteral("  Para conter textos com até ") +
                        QString::number(g.TamanhoMaximo()) + QStringLiteral(" caracteres  ");
                } else {
                    auto& gd = exige(qobject_cast<TPainelGrupoEditData*>(painel));
                    d = cabeca2(t) + QStringLiteral("  Para conter datas  ") + QStringLiteral("  Formato da data: ") +
                        NomeDoFormatoDeData(gd.TipoData()) + QStringLiteral("  ");
                }
                d += contagem + linhaDoClique;
            }
            painel->DefineDescricao(d);
        } catch (const std::exception&) {
            // A failed cast replaces the description with the failure text. The method still
            // returns true afterwards, because the panel did receive a text.
            painel->DefineDescricao(textoDeFalha);
        }
        return true;
    case tpEquacao:
    case tpLista:
    case tpBotaoExclusivo:
    case tpComentario:
    case tpGrupoSelecao:
        // This family has the same structure as the one above but fails differently: the catch
        // stores nothing and returns false, so the caller has to look at the result.
        try {
            QString d;
            if (tipo == tpEquacao) {
                auto& p = exige(qobject_cast<TPainelEquacao*>(painel));
                // The equation is shown as stored, after "Valor=", and then come the format of its
                // result and the field that holds it.
                d = cabeca2(t) + QStringLiteral("  Equação com resultado em números reais:  \r\n") +
                    QStringLiteral("  Valor=") + p.Equacao() + QStringLiteral("  \r\n") +
                    pedacoDecimais(p.CasasDecimais()) + (p.PontosMilhar() ? milharDoCampo : QString()) +
                    linhaDoCampo(p.NomeNoDBF());
            } else if (tipo == tpLista) {
                auto& p = exige(qobject_cast<TPainelListDown*>(painel));
                d = cabeca2(t) + QStringLiteral("  Permite selecionar um dos itens da lista \r\n") +
                    QStringLiteral("  Campo no banco de dados [") + p.NomeNoDBF() + QStringLiteral("]  ");
            } else if (tipo == tpBotaoExclusivo) {
                auto& p = exige(qobject_cast<TPainelSelectButton*>(painel));
                // Without buttons there is nothing to count, so the earlier description stays and
                // the call still counts as handled.
                if (p.Botoes().isEmpty()) return true;
                const int n = int(p.Botoes().size());
                // One button reads "o botão". Four buttons in two columns read "um dos 4 botões
                // distribuídos em 2 colunas de dados". The field name follows here because the
                // buttons of the panel share one field.
                d = cabeca2(t) + QStringLiteral("  Permite selecionar ") +
                    (n == 1 ? QStringLiteral("o botão")
                            : QStringLiteral("um dos ") + QString::number(n) + QStringLiteral(" botões")) +
                    pedacoColunas(p.NumColunas()) + CRLF + QStringLiteral("  Campo no banco de dados [") +
                    p.NomeNoDBF() + QStringLiteral("]  ");
            } else if (tipo == tpComentario) {
                // No cast is needed, since nothing but the title is read from the panel.
                d = cabeca1(t) + QStringLiteral("  Não contém dados. Apenas contém informações orientativas \r\n") +
                    QStringLiteral("  Pode ser usado para delimitar seções ou grupos de dados ");
            } else {
                auto& g = exige(qobject_cast<TPainelGrupoCheck*>(painel));
                if (g.Titulos().isEmpty()) return true;
                // Tells the user that a marked box counts as 1 and an unmarked one as 0 in
                // equations. DescricaoDaCaixaDeSelecao repeats these values for a single box, so
                // both texts must change together.
                d = cabeca2(t) +
                    QStringLiteral("  Contém opções para que se informe se cada uma delas existe ou não  \r\n") +
                    QStringLiteral("  Os campos marcados são considerados como ") + aspa + QStringLiteral("sim") +
                    aspa + QStringLiteral(" e os desmarcados como ") + aspa + QStringLiteral("não") + aspa +
                    QStringLiteral("  \r\n") + QStringLiteral("  ") + aspa + QStringLiteral("sim") + aspa +
                    QStringLiteral(" corresponderá ao valor 1 (um) e ") + aspa + QStringLiteral("não") + aspa +
                    QStringLiteral(" ao valor 0 (zero) quando estes campos forem usados nas equações  ") +
                    pedacoContagem(int(g.Titulos().size()), g.NumColunas()) + linhaDoClique;
            }
            painel->DefineDescricao(d);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    // Reported as handled, but no text is built or stored here.
    case tpIndexado: return true;
    default: return false;
    }
}

// Gives the name of one item of a group, for an edit or for its label. The control must be a
// direct child of the group, because only parentWidget() is looked at.
void DescricaoDoSubcampoDoGrupo(QWidget* controle, QString& texto) {
    texto = QStringLiteral("??");
    auto* g = controle ? qobject_cast<TPainelGrupo*>(controle->parentWidget()) : nullptr;
    if (!g) return;
    if (qobject_cast<TEditBase*>(controle)) {
        // An edit does not know its item name, so the group's items are searched for the one that
        // owns this edit.
        if (auto* ge = qobject_cast<TPainelGrupoEditTexto*>(g))
            for (const auto& i : ge->Itens())
                if (i.Controle->Edit == controle) {
                    texto = i.Nome;
                    return;
                }
    } else if (auto* l = qobject_cast<QLabel*>(controle)) {
        texto = l->text();
    }
}

// Works in two stages: the class of the control gives the sentence k about the kind of data, then
// the kind of panel decides how title, item name and field name are wrapped around it. The panel's
// instructions are added last.
void DescricaoDoCampoDeEntrada(QWidget* controle, QString& texto) {
    try {
        auto* painel = PainelDoControle(controle);
        QString k, f;
        // The order of these casts matters. Integer, real and date edits are also held through
        // TEditBase pointers, so the general TEditBase test must come after them or they would be
        // described as plain text.
        if (auto* i = qobject_cast<TEditInteiro*>(controle)) {
            k = QStringLiteral("  Para preenchimento de números inteiros (sem casas decimais)") +
                (i->PontosDeMilhar() ? QStringLiteral("\r\nCom pontos de separação de milhares  ")
                                     : QStringLiteral("  "));
        } else if (auto* r = qobject_cast<tEdit_Real*>(controle)) {
            // Three wordings: 0 gives "(sem casas decimais)", 1 gives "com até 1 casa decimal" and
            // 2 gives "com até 2 casas decimais".
            const int c = r->CasasDecimais();
            k = QStringLiteral("  Para preenchimento de números reais ") +
                (c == 0 ? QStringLiteral("(sem casas decimais)")
                        : QStringLiteral("com até ") + QString::number(c) +
                              (c == 1 ? QStringLiteral(" casa decimal ") : QStringLiteral(" casas decimais  "))) +
                (r->PontosDeMilhar() ? QStringLiteral("\r\n  Com pontos de separação de milhares  ")
                                     : QStringLiteral("  "));
        } else if (auto* d = qobject_cast<TEditData*>(controle)) {
            k = QStringLiteral("  Para preenchimento de datas \r\n  Formato da data: ") +
                NomeDoFormatoDeData(int(d->TipoData())) + QStringLiteral("  ");
        } else if (auto* m = qobject_cast<TInputMemo*>(controle)) {
            k = QStringLiteral("  Para preenchimento texto sem limite do número de caracteres (memorando)  ");
            // The memo control supplies its own field name. The later lookup through TPainelEdit
            // runs only while f is empty, so it does not replace this one.
            f = m->NomeNoDBF();
        } else if (auto* e = qobject_cast<TEditBase*>(controle)) {
            // The edit's own limit is the starting value. If the edit belongs to an item of a
            // group or to a single-field panel, the limit kept by that input object takes its
            // place.
            int maximo = e->LimiteDeCaracteres();
            if (auto* ge = qobject_cast<TPainelGrupoEditTexto*>(painel))
                for (const auto& item : ge->Itens())
                    if (item.Controle->Edit == e) maximo = item.Controle->TamanhoMaximo();
            if (auto* pe = qobject_cast<TPainelEdit*>(painel); pe && pe->Entrada()->Edit == e)
                maximo = pe->Entrada()->TamanhoMaximo();
            k = QStringLiteral("  Para preenchimento texto com até ") + QString::number(maximo) +
                QStringLiteral(" caracteres  ");
        } else {
            k = QStringLiteral("  Tipo de dados não identificado ");
        }
        const QString titulo = tituloDe(painel);
        if (auto* g = qobject_cast<TPainelGrupoEditTexto*>(painel)) {
            // Fallback for a control that sits on the group but is not the edit of an item: it
            // gets the data sentence without item or field name.
            texto = k;
            for (const auto& i : g->Itens())
                if (i.Controle->Edit == controle) {
                    // An item has a name and a database field of its own, so both come from the
                    // item and just the title comes from the panel.
                    texto = QStringLiteral("  Campo [") + i.Nome + QStringLiteral("] do painel [") + titulo +
                            QStringLiteral("] contém valores informados pelo usuário  \r\n") + k +
                            QStringLiteral("\r\n  Campo no arquivo de dados [") + i.Controle->NomeNoDBF +
                            QStringLiteral("]  ");
                    break;
                }
        } else if (qobject_cast<TPainelGrupo*>(painel)) {
            texto = k;
        } else {
            // Single-field panels keep the field name on the panel. If neither control nor panel
            // supplies one, the brackets are shown empty.
            if (f.isEmpty())
                if (auto* pe = qobject_cast<TPainelEdit*>(painel)) f = pe->NomeNoDBF();
            texto = QStringLiteral("  Campo do painel [") + titulo +
                    QStringLiteral("] contém valores informados pelo usuário  \r\n") + k +
                    QStringLiteral("\r\n  Campo no arquivo de dados [") + f + QStringLiteral("]  ");
        }
        texto += instrucoes(painel, QStringLiteral("Instruções para preenchimento:"));
    } catch (const std::exception&) {
        // Replaces whatever had been put in the text so far, so the balloon never shows a partial
        // description.
        texto = QStringLiteral(" Não foi possível obter os dados do campo ");
    }
}

// Describes one option button. The field name is taken from the panel because its buttons are
// alternatives for one stored value.
void DescricaoDoBotaoDeOpcao(TSelectButton* botao, QString& texto) {
    auto* p = qobject_cast<TPainelSelecaoTabela*>(PainelDoControle(botao));
    if (!botao || !p) {
        texto = QStringLiteral(" Não foi possível obter os dados do campo ");
        return;
    }
    texto = QStringLiteral("  Campo [") + botao->text() + QStringLiteral("] do painel [") + tituloDe(p) +
            QStringLiteral("] permite que seja selecionado um dos botões do painel. \r\n") +
            QStringLiteral("  Campo no arquivo de dados [") + p->NomeNoDBF() + QStringLiteral("]  ") +
            instrucoes(p, QStringLiteral("Instruções para seleção do item:"));
}

// Unlike the option button, a check box carries its own field name, so the panel supplies only the
// title and the instructions. Any kind of panel is accepted here.
void DescricaoDaCaixaDeSelecao(TSelectBox* caixa, QString& texto) {
    TPainel* p = PainelDoControle(caixa);
    if (!caixa || !p) {
        texto = QStringLiteral(" Não foi possível obter os dados do campo ");
        return;
    }
    texto =
        QStringLiteral("  Campo [") + caixa->text() + QStringLiteral("] do painel [") + tituloDe(p) +
        QStringLiteral("] permite que seja ativado ou desativado \r\n") +
        QStringLiteral("  Ativado corresponderá ao valor 1(um) e desativado corresponderá ao valor 0 (zero)  \r\n") +
        QStringLiteral("  Campo no arquivo de dados [") + caixa->NomeNoDBF() + QStringLiteral("]  ") +
        instrucoes(p, QStringLiteral("Instruções para ativar/desativar item:"));
}

// The list fills its panel alone, so the text names the panel title and no item name. A panel that
// is not a TPainelSelecaoTabela gives the failure text.
void DescricaoDaListaDeOpcoes(TListDown* lista, QString& texto) {
    auto* p = qobject_cast<TPainelSelecaoTabela*>(PainelDoControle(lista));
    if (!lista || !p) {
        texto = QStringLiteral(" Não foi possível obter os dados do campo ");
        return;
    }
    texto = QStringLiteral("  Campo do painel [") + tituloDe(p) +
            QStringLiteral("] permite que seja selecionado um dos itens da lista  \r\n") +
            QStringLiteral("  Campo no arquivo de dados [") + p->NomeNoDBF() + QStringLiteral("]  ") +
            instrucoes(p, QStringLiteral("Instruções para seleção do item:"));
}

/*
 * Carries out the sheet's commands on the grid, from using, aligning, inserting and deleting to
 * sorting and checking names. The undoable edits share a pattern: drop the redo list, register one
 * undo record of the state before the change, and suspend recording while the grid changes, so
 * that the whole command is a single undo step. A guard resumes recording on the way out in most
 * of them; PreparaColagem leaves it suspended for its caller. The search masks run parallel to the
 * columns and have to be changed or moved along with them.
 */
#include "statistics_app/core/ComandosDaPlanilha.h"

#include "base/core/Modalidade.h"
#include "base/core/Conversoes.h"
#include "regression/core/Qv_Pesquisa.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <QFont>
#include <QSet>
#include <algorithm>

namespace {

// Recording resumed however a change ends, so that an error in the middle never leaves the sheet deaf.
struct tRetomaDesfazer {
    TGridOrvanDados& g;
    ~tRetomaDesfazer() { g.RetomaDesfazer(); }
};

// Column 1 has mask 0. There is no range check here, so callers keep col between 1 and
// MaximoDeColunas.
uint32_t& mascara(tMascarasDaPesquisa& m, int col) { return m[size_t(col - 1)]; }

bool numeroDeDigitoOuLetra(int tipo) {
    return tipo == tvNumerica || tipo == tvQualitativa || tipo == tvEquacao || tipo == tvData;
}

} // namespace

QString TituloDeColunaNova(int Coluna) {
    // The letter turns fastest and the digit counts the rounds: column 1 gives "A0", 26 gives "Z0"
    // and 27 gives "A1".
    const int k = Coluna - 1;
    return QString(QChar(char16_t(65 + k % 26))) + QChar(char16_t(48 + k / 26));
}

bool CresceAoEditarNaBorda(TGridOrvanDados& Grade, int Coluna, int Linha) {
    bool cresceu = false;
    // Only an edit in the very last row or column makes the grid grow. The old count is also the
    // index of the first new row, so numbering starts there and leaves the existing rows alone.
    if (Linha == Grade.RowCount() - 1) {
        const int primeira = Grade.RowCount();
        Grade.DefineRowCount(primeira + CrescimentoDaGrade);
        for (int r = primeira; r < Grade.RowCount(); ++r) Grade.DefineCelula(0, r, Grade.NovoNumeroDeAmostragem());
        cresceu = true;
    }
    if (Coluna == Grade.ColCount() - 1 && Grade.ColCount() < MaximoDeColunasDaGrade) {
        const int primeira = Grade.ColCount();
        // Near the maximum the growth is cut short, so fewer than CrescimentoDaGrade columns may
        // be added.
        Grade.DefineColCount(std::min(primeira + CrescimentoDaGrade, MaximoDeColunasDaGrade));
        for (int c = primeira; c < Grade.ColCount(); ++c) Grade.DefineCelula(c, 0, TituloDeColunaNova(c));
        cresceu = true;
    }
    return cresceu;
}

int DigitosDoIndice(int Linhas) {
    int d = 1;
    // Each division by ten drops one digit: 1234 goes to 123, 12 and 1, which makes four. Anything
    // below 10, zero included, gives 1.
    for (int n = Linhas; n >= 10; n /= 10) ++d;
    return d;
}

// The mark around the row's number tells its state: a bar for a row in use, an en dash for one set
// aside, a bullet for one past the last used row. Row 12 in use under a variable Area gives " | 12
// | Area"; a column without a variable shows its title between bullets instead.
QString TextoDaPosicao(TGridOrvanDados& Grade, int Coluna, int Linha) {
    QChar m = QLatin1Char('|');
    if (Linha > Grade.UltimaLinhaUsada())
        m = QChar(0x2022); // the bullet
    else if (const TAmostragem* a = Grade.ObjetoLinha(Linha); a && a->NaoUsada)
        m = QChar(0x2013); // the en dash
    const QString inicio = QStringLiteral(" ") + m + QStringLiteral(" ") + Grade.Celula(0, Linha) +
                           QStringLiteral(" ") + m + QStringLiteral(" ");
    if (const TVariavel* v = Grade.VariavelDaColuna(Coluna)) return inicio + v->Nome;
    return inicio + QChar(0x2022) + Grade.Celula(Coluna, 0) + QChar(0x2022);
}

bool AlteraUsoDasLinhas(TGridOrvanDados& Grade, const TGridRect& Selecao, bool Usar) {
    if (!Grade.Editavel()) return false;
    const TGridRect s = Grade.LimitaAreaDeDados(Selecao);
    // A selection with no data rows counts as done and leaves the undo and redo lists as they
    // were; false is kept for a grid that cannot be edited.
    if (s.Top > s.Bottom) return true;
    Grade.LimpaRefazer();
    // The record has to come before both the suspension and the first change, since it must hold
    // the rows' use as it was.
    Grade.RegistraUndoUsoAmostragens(s.Top, s.Bottom);
    Grade.SuspendeDesfazer();
    tRetomaDesfazer retoma{Grade};
    for (int r = s.Top; r <= s.Bottom; ++r) {
        if (Usar)
            Grade.AtivaAmostragem(r);
        else
            Grade.DesativaAmostragem(r);
        Grade.RedesenhaLinha(r);
    }
    return true;
}

bool AlteraUsoDasColunas(TGridOrvanDados& Grade, const TGridRect& Selecao, bool Usar, uint8_t Modalidade,
                         uint8_t TipoDePesquisa, tMascarasDaPesquisa* Mascaras) {
    if (!Grade.Editavel()) return false;
    const TGridRect s = Grade.LimitaAreaDeDados(Selecao);
    if (s.Left > s.Right) return true;
    Grade.LimpaRefazer();
    Grade.RegistraUndoUsoVariaveis(s.Left, s.Right);
    Grade.SuspendeDesfazer();
    tRetomaDesfazer retoma{Grade};
    // The user-defined search gives a newly used column the mask of the first column already in use.
    auto mascaraDefinidaPeloUsuario = [&](int propria) -> uint32_t {
        // The masks end at MaximoDeColunas, so columns beyond it cannot serve as the model.
        const int ultima = std::min(Grade.ColCount() - 1, MaximoDeColunas);
        for (int c = 1; c <= ultima; ++c) {
            // The column itself was marked as used just before this call; without the skip it
            // could find itself and keep its old mask.
            if (c == propria) continue;
            const TVariavel* v = Grade.VariavelDaColuna(c);
            if (v && v->Usada && numeroDeDigitoOuLetra(v->Tipo)) return mascara(*Mascaras, c);
        }
        return MascaraX;
    };
    for (int c = s.Left; c <= s.Right; ++c) {
        TVariavel* v = Grade.VariavelDaColuna(c);
        if (!v) continue;
        // Without masks from the caller, or past the last column that has one, only the variable's
        // use changes.
        const bool temMascara = Mascaras && c <= MaximoDeColunas;
        if (!Usar) {
            Grade.DesusaVariavel(c);
            if (temMascara) mascara(*Mascaras, c) = MascaraNaoUsada;
        } else {
            // A text variable is never used in calculations; a date only in the inferential mode.
            if (v->Tipo == tvTexto || (Modalidade == ModalidadeDescritiva && v->Tipo == tvData)) continue;
            Grade.UsaVariavel(c);
            if (temMascara) {
                uint32_t m = MascaraX;
                // A dichotomic variable takes MascaraX whatever the type of search.
                if (v->Tipo != tvDicotomica) {
                    switch (TipoDePesquisa) {
                    case 1: m = MascaraPadrao; break;
                    case 2: m = MascaraCompleta; break;
                    case 3: m = mascaraDefinidaPeloUsuario(c); break;
                    default: m = MascaraX; break;
                    }
                }
                mascara(*Mascaras, c) = m;
            }
        }
        Grade.RedesenhaColuna(c);
    }
    // Done once for the whole selection, and before the guard resumes recording, so the
    // recalculated cells add no undo steps of their own.
    Grade.RecalculaEquacoes();
    return true;
}

int AlinhaColunas(TGridOrvanDados& Grade, const TGridRect& Selecao, uint8_t Alinhamento) {
    if (!Grade.Editavel()) return -1;
    const TGridRect s = Grade.LimitaAreaDeDados(Selecao);
    QList<int> colunas;
    // Only columns whose alignment really differs are gathered. When there are none the command
    // returns 0 with the redo list intact.
    for (int c = s.Left; c <= s.Right; ++c)
        if (const TVariavel* v = Grade.VariavelDaColuna(c); v && v->Alinhamento != Alinhamento) colunas << c;
    if (colunas.isEmpty()) return 0;
    // The alignment is kept in the file with the variable, so it is an edit like any other: undone and saved.
    Grade.LimpaRefazer();
    // One record spans the first to the last changed column: if columns 2 and 5 change, it covers
    // 2 to 5, including those between that stay as they are.
    Grade.RegistraUndoColunas(RetanguloGrade(colunas.first(), 0, colunas.last(), 0));
    Grade.SuspendeDesfazer();
    tRetomaDesfazer retoma{Grade};
    for (int c : colunas) {
        Grade.VariavelDaColuna(c)->Alinhamento = Alinhamento;
        Grade.AtribuiAlinhamentoColuna(c, Alinhamento);
        Grade.RedesenhaColuna(c);
    }
    Grade.SinalizaModificacao(1);
    return int(colunas.size());
}

QList<int> VerificaNomesDasVariaveis(TGridOrvanDados& Grade) {
    QList<int> renomeadas;
    QSet<QString> vistos;
    for (int c = 1; c < Grade.ColCount(); ++c) {
        TVariavel* v = Grade.VariavelDaColuna(c);
        if (!v) continue;
        const QString aparado = v->Nome.trimmed();
        // A column whose variable has no name is turned into unused text before it gets a made-up
        // name, so it takes no part in calculations.
        if (aparado.isEmpty()) {
            v->Tipo = tvTexto;
            v->Usada = 0;
            v->Dependente = 0;
            v->FatorDeHomogeneizacao = 0;
            v->Comportamento = 0;
        }
        // Names are compared without case or outer spaces, and the leftmost holder keeps its name.
        // "Area" followed by "area" makes the second "area1". Only columns to the left are known
        // at this point, so an "area1" further right is then a duplicate itself and becomes
        // "area11".
        if (aparado.isEmpty() || vistos.contains(aparado.toUpper())) {
            const QString base = aparado.isEmpty() ? QStringLiteral("Variavel_") : v->Nome;
            for (int n = 1; n <= 1000; ++n) {
                const QString nome = base + QString::number(n);
                if (!vistos.contains(nome.trimmed().toUpper())) {
                    v->Nome = nome;
                    break;
                }
            }
            Grade.DefineCelula(c, 0, v->Nome);
            Grade.DefineLarguraColuna(c, Grade.LarguraTexto(Grade.FonteTitulo(c).ParaQFont(), v->Nome) + 20);
            renomeadas << c;
        }
        vistos.insert(v->Nome.trimmed().toUpper());
    }
    for (int c = 1; c < Grade.ColCount(); ++c) {
        TVariavel* v = Grade.VariavelDaColuna(c);
        if (!v) continue;
        // This second pass runs after the renaming, so the names made up above are cleaned too.
        const QString limpo = LimpaNomeParaGravacao(v->Nome);
        if (limpo != v->Nome) {
            v->Nome = limpo;
            Grade.DefineCelula(c, 0, limpo);
            // A column renamed in both passes is listed only once.
            if (!renomeadas.contains(c)) renomeadas << c;
        }
        v->Descricao = TrocaCaracteresDeControle(v->Descricao);
        // Out-of-range codes are brought back to ones the sheet knows: a type above tvTexto
        // becomes text, and a behaviour or alignment above 2 becomes 0.
        if (v->Tipo > tvTexto) v->Tipo = tvTexto;
        if (v->Comportamento > 2) v->Comportamento = 0;
        if (v->Alinhamento > 2) {
            v->Alinhamento = 0;
            Grade.AtribuiAlinhamentoColuna(c, 0);
        }
    }
    return renomeadas;
}

void MoveMascaras(tMascarasDaPesquisa& Mascaras, int De, int Para) {
    // A move that reaches outside the masks is ignored as a whole, leaving them unchanged.
    if (De == Para || De < 1 || Para < 1 || De > MaximoDeColunas || Para > MaximoDeColunas) return;
    auto i = Mascaras.begin();
    // The masks between the two places shift by one to close the gap. With masks a b c d, moving 2
    // to 4 gives a c d b, and moving 4 to 2 gives a d b c.
    if (De < Para)
        std::rotate(i + (De - 1), i + De, i + Para);
    else
        std::rotate(i + (Para - 1), i + (De - 1), i + De);
}

void CompactaColunas(TGridOrvanDados& Grade, tMascarasDaPesquisa* Mascaras) {
    bool lacuna = false;
    // A gap is an empty column with a variable somewhere to its right; empty columns at the end do
    // not count. Knowing this beforehand keeps a sheet that is already compact from getting an
    // undo step.
    for (int c = 1, vazia = 0; c < Grade.ColCount() && !lacuna; ++c) {
        if (!Grade.ColunaTemVariavel(c))
            vazia = c;
        else
            lacuna = vazia != 0;
    }
    // The moves are one step of the sheet's undo, made of the whole sheet: what was recorded before them names
    // columns that move, and is undone only once Ctrl+Z has put them back. Dropping the lists instead left a search
    // (which compacts first) with nothing to undo.
    if (lacuna) {
        Grade.LimpaRefazer();
        Grade.RegistraUndoPlanilha();
        Grade.SuspendeDesfazer();
    }
    // Columns before destino are already filled without gaps, and those from destino to c - 1 are
    // empty. With variables in columns 1, 3 and 4, column 3 moves to 2 and then 4 moves to 3,
    // their order kept.
    int destino = 1;
    for (int c = 1; c < Grade.ColCount(); ++c) {
        if (!Grade.ColunaTemVariavel(c)) continue;
        if (c != destino) {
            Grade.MoveColuna(c, destino);
            if (Mascaras) MoveMascaras(*Mascaras, c, destino);
        }
        ++destino;
    }
    // Recording was suspended only when there was a gap, so it is resumed on the same condition.
    if (lacuna) Grade.RetomaDesfazer();
    Grade.AjustaUltimaColunaComVariavel();
}

bool AreaVazia(TGridOrvanDados& Grade, const TGridRect& Area) {
    // The area is clipped to the grid, so whatever lies outside counts as empty. Row 0 and column
    // 0 are looked at as well when the area includes them.
    for (int r = std::max(Area.Top, 0); r <= Area.Bottom && r < Grade.RowCount(); ++r)
        for (int c = std::max(Area.Left, 0); c <= Area.Right && c < Grade.ColCount(); ++c)
            if (!Grade.Celula(c, r).isEmpty()) return false;
    return true;
}

void TextosDaExclusaoDeLinhas(int Linhas, QString& Artigo, QString& Objeto) {
    if (Linhas == 1) {
        Artigo = QStringLiteral("o");
        Objeto = QStringLiteral("elemento da amostra");
    } else {
        Artigo = QStringLiteral("os");
        Objeto = QString::number(Linhas) + QStringLiteral(" elementos da amostra");
    }
}

void TextosDaExclusaoDeColunas(int ComVariavel, int SemVariavel, QString& Artigo, QString& Objeto) {
    const int v = ComVariavel, e = SemVariavel;
    // The article agrees with the variables when there are any, otherwise with the empty columns.
    // Two variables and one empty column give "as" and "2 variáveis (e a coluna sem dados)".
    Artigo = (v == 1 || (v == 0 && e == 1)) ? QStringLiteral("a") : QStringLiteral("as");
    if (e == 0) {
        Objeto = v == 1 ? QStringLiteral("variável") : QString::number(v) + QStringLiteral(" variáveis");
    } else if (v == 0) {
        Objeto = e == 1 ? QStringLiteral("coluna") : QString::number(e) + QStringLiteral(" colunas sem dados");
    } else {
        const QString sem =
            e == 1 ? QStringLiteral(" (e a coluna sem dados)")
                   : QStringLiteral(" (e as ") + QString::number(e) + QStringLiteral(" colunas sem dados)");
        Objeto = (v == 1 ? QStringLiteral("variável") : QString::number(v) + QStringLiteral(" variáveis")) + sem;
    }
}

TGridRect AreaUsadaDaPlanilha(TGridOrvanDados& Grade) {
    int primeira = -1, ultima = -1;
    for (int c = 1; c < Grade.ColCount(); ++c)
        if (Grade.ColunaTemVariavel(c)) {
            if (primeira < 0) primeira = c;
            ultima = c;
        }
    // With no variable, or with variables but no filled cell below the titles, a default rectangle
    // is returned, which callers have to tell from a real area.
    if (primeira < 0) return {};
    int topo = -1, base = -1;
    // Only cells between the first and last variable columns count, and one filled cell is enough
    // for a row. Variables in columns 2 and 4 with data in rows 3 and 7 give columns 2 to 4 and
    // rows 3 to 7, gaps included.
    for (int r = 1; r < Grade.RowCount(); ++r)
        for (int c = primeira; c <= ultima; ++c)
            if (!Grade.Celula(c, r).isEmpty()) {
                if (topo < 0) topo = r;
                base = r;
                break;
            }
    if (topo < 0) return {};
    return RetanguloGrade(primeira, topo, ultima, base);
}

int ConverteCaixa(TGridOrvanDados& Grade, const TGridRect& Selecao, int Modo) {
    if (!Grade.Editavel()) return -1;
    const TGridRect s = Grade.LimitaAreaDeDados(Selecao);
    struct tMudanca {
        int c, r;
        QString texto;
    };
    // The new texts are gathered before anything is written, so a conversion that alters nothing,
    // or an unknown Modo, returns 0 without an undo step.
    QList<tMudanca> mudancas;
    for (int c = s.Left; c <= s.Right; ++c) {
        const TVariavel* v = Grade.VariavelDaColuna(c);
        // Only text variables are converted; cells of other types in the selection are passed
        // over.
        if (!v || v->Tipo != tvTexto) continue;
        for (int r = s.Top; r <= s.Bottom; ++r) {
            const QString t = Grade.Celula(c, r);
            QString n;
            switch (Modo) {
            case 1: n = t.toUpper(); break;
            case 2: n = t.toLower(); break;
            case 3: PrimeiraMaiuscula(t, n); break;
            case 4: PalavrasMaiusculas(t, n); break;
            default: n = t; break;
            }
            if (n != t) mudancas.append({c, r, n});
        }
    }
    if (mudancas.isEmpty()) return 0;
    Grade.LimpaRefazer();
    Grade.RegistraUndoCelulas(s);
    Grade.SuspendeDesfazer();
    tRetomaDesfazer retoma{Grade};
    for (const tMudanca& m : mudancas) Grade.DefineCelula(m.c, m.r, m.texto);
    Grade.RedesenhaColuna(s.Left);
    Grade.Vista().RepintaArea(s);
    Grade.SinalizaModificacao(1);
    return int(mudancas.size());
}

void PreparaColagem(TGridOrvanDados& Grade, const TGridRect& Selecao, TGridRect& Alvo) {
    // The caller must call RetomaDesfazer once the paste is done, because recording stays
    // suspended on return. The record is made before the grid grows, so that an undo can restore
    // the old size.
    Grade.LimpaRefazer();
    Grade.RegistraUndoCelulasComCreate(Alvo);
    Grade.SuspendeDesfazer();
    const int altura = Alvo.Bottom - Alvo.Top + 1;
    const int largura = Alvo.Right - Alvo.Left + 1;
    // The extra 1 leaves a spare row under the pasted block: three rows from row 5 fill 5 to 7 and
    // ask for nine rows, 0 to 8. Columns get no spare one: three from column 2 ask for five, 0 to
    // 4.
    const int linhas = Selecao.Top + altura + 1;
    if (linhas > Grade.RowCount()) {
        const int primeira = Grade.RowCount();
        Grade.DefineRowCount(linhas);
        for (int r = primeira; r < linhas; ++r) Grade.DefineCelula(0, r, Grade.NovoNumeroDeAmostragem());
    }
    const int colunas = std::min(Selecao.Left + largura, MaximoDeColunasDaGrade);
    if (colunas > Grade.ColCount()) {
        const int primeira = Grade.ColCount();
        Grade.DefineColCount(colunas);
        for (int c = primeira; c < colunas; ++c) Grade.DefineCelula(c, 0, Grade.NovoNomeDeVariavel());
    }
    // Columns that do not fit under the maximum are cut from the target, so the caller must paste
    // by the changed Alvo.
    Alvo.Right = std::min(Alvo.Right, MaximoDeColunasDaGrade - 1);
}

// A greater contrast is a smaller number: 80 goes to 79 here and to 81 in ContrasteMenor. The
// steps stop at 75 and 100.
int ContrasteMaior(int Contraste) { return Contraste > 75 ? Contraste - 1 : Contraste; }
int ContrasteMenor(int Contraste) { return Contraste < 100 ? Contraste + 1 : Contraste; }

bool InsereLinhas(TGridOrvanDados& Grade, const TGridRect& Selecao) {
    if (!Grade.Editavel()) return false;
    // Row 0 holds the titles, so nothing is inserted above row 1.
    const int primeira = std::max(Selecao.Top, 1);
    const int n = std::max(Selecao.Bottom - Selecao.Top + 1, 1);
    Grade.LimpaRefazer();
    if (n == 1)
        Grade.RegistraUndoInsLinha(primeira);
    else
        Grade.RegistraUndoInsLinhas(primeira, primeira + n - 1);
    Grade.SuspendeDesfazer();
    tRetomaDesfazer retoma{Grade};
    if (n == 1)
        Grade.InsereAmostragem(primeira);
    else
        Grade.InsereAmostragens(primeira, n);
    return true;
}

int InsereColunas(TGridOrvanDados& Grade, const TGridRect& Selecao) {
    if (!Grade.Editavel()) return 0;
    const int primeira = std::max(Selecao.Left, 1);
    // The number is cut to the room left under the maximum: five selected columns with room for
    // two insert two. A full grid returns 0 before the undo list is touched.
    const int n = std::min(std::max(Selecao.Right - Selecao.Left + 1, 1), MaximoDeColunasDaGrade - Grade.ColCount());
    if (n <= 0) return 0;
    Grade.LimpaRefazer();
    if (n == 1)
        Grade.RegistraUndoInsColuna(primeira);
    else
        Grade.RegistraUndoInsColunas(primeira, primeira + n - 1);
    Grade.SuspendeDesfazer();
    tRetomaDesfazer retoma{Grade};
    if (n == 1)
        Grade.InsereVariavel(primeira);
    else
        Grade.InsereVariaveis(primeira, n);
    return n;
}

bool ExcluiLinhas(TGridOrvanDados& Grade, const TGridRect& Selecao, bool Registra) {
    if (!Grade.Editavel()) return false;
    const int primeira = std::max(Selecao.Top, 1);
    // The count starts from the adjusted first row, so a selection of rows 0 to 3 deletes the
    // three rows 1 to 3, and one of the title row alone deletes nothing and still succeeds.
    const int n = Selecao.Bottom - primeira + 1;
    if (n <= 0) return true;
    if (Registra) {
        Grade.LimpaRefazer();
        if (n == 1)
            Grade.RegistraUndoDelLinha(primeira);
        else
            Grade.RegistraUndoDelLinhas(primeira, primeira + n - 1);
    }
    Grade.SuspendeDesfazer();
    tRetomaDesfazer retoma{Grade};
    // An unrecorded deletion goes through ExcluiAmostragens even for a single row.
    if (n == 1 && Registra)
        Grade.ExcluiAmostragem(primeira);
    else
        Grade.ExcluiAmostragens(primeira, n);
    // The rows below moved up with nothing to put them back: a record made before would be replayed on the row
    // that now stands where its own was.
    if (!Registra) Grade.LimpaDesfazerRefazer();
    return true;
}

bool ExcluiColunas(TGridOrvanDados& Grade, const TGridRect& Selecao) {
    if (!Grade.Editavel()) return false;
    const int primeira = std::max(Selecao.Left, 1);
    // Both ends are clipped, so column 0 with the row numbers stays. A selection left empty by
    // this counts as done.
    const int ultima = std::min(Selecao.Right, Grade.ColCount() - 1);
    if (ultima < primeira) return true;
    Grade.LimpaRefazer();
    if (primeira == ultima)
        Grade.RegistraUndoDelColuna(primeira);
    else
        Grade.RegistraUndoDelColunas(primeira, ultima);
    Grade.SuspendeDesfazer();
    tRetomaDesfazer retoma{Grade};
    if (primeira == ultima)
        Grade.ExcluiVariavel(primeira);
    else
        Grade.ExcluiVariaveis(primeira, ultima);
    return true;
}

bool RenumeraLinhas(TGridOrvanDados& Grade) {
    if (!Grade.Editavel()) return false;
    // The record keeps the grid's size too: the renumbering trims the rows, and an undo brings them back.
    Grade.LimpaRefazer();
    // Only column 0, where the row numbers stand, goes into the record, over its full height.
    Grade.RegistraUndoCelulasComCreate(RetanguloGrade(0, 0, 0, Grade.RowCount() - 1));
    Grade.SuspendeDesfazer();
    tRetomaDesfazer retoma{Grade};
    Grade.RenumeraAmostragens();
    Grade.RedesenhaColuna(0);
    return true;
}

bool OrdenaLinhas(TGridOrvanDados& Grade, int Coluna, bool Crescente, const tProgressoOrdenacao* Progresso) {
    if (!Grade.Editavel()) return false;
    Grade.LimpaRefazer();
    Grade.SuspendePintura(true);
    // Locals are destroyed in reverse order, so recording resumes first and painting last, even
    // when the sort ends with an exception.
    struct tRetomaPintura {
        TGridOrvanDados& g;
        ~tRetomaPintura() { g.SuspendePintura(false); }
    } pintura{Grade};
    // Sorting can move any row, so the record takes the whole sheet rather than the column sorted
    // by.
    Grade.RegistraUndoPlanilha();
    Grade.SuspendeDesfazer();
    tRetomaDesfazer retoma{Grade};
    Grade.OrdenaAmostragens(Coluna, Crescente, Progresso);
    return true;
}

// The RTF reader: what our writer writes and what word processors write (fonts, colours, paragraphs, lists,
// tables, pictures, fields, bookmarks, header and footer). Unknown destinations are skipped whole.
#include "platform/richtext/DocumentoRico.h"
#include "platform/richtext/Rtf.h"

#include <QPointer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <cstring>

namespace {

enum class Destino {
    Texto,
    Ignorar,
    Fontes,
    Cores,
    InstrucaoCampo,
    InicioMarcador,
    FimMarcador,
    Imagem,
    PropriedadesImagem,
    NomePropriedade,
    ValorPropriedade,
    TabelaListas,
    TextoNivel,
    TabelaSubstituicoes,
};

struct Paragrafo {
    int alinhamento = 0; // 0 left, 1 centre, 2 right, 3 justified
    int li = 0, ri = 0, fi = 0, sb = 0, sa = 0, sl = 0, slmult = 0;
    QList<QTextOption::Tab> tabs;
    QTextOption::TabType proximoTab = QTextOption::LeftTab;
    bool keep = false, keepn = false, pagebb = false, intbl = false;
    int bordaLargura[4] = {0, 0, 0, 0};
    int bordaCor[4] = {0, 0, 0, 0};
    int cbpat = 0;
    int ls = 0, ilvl = 0;
};

struct Estado {
    Destino destino = Destino::Texto;
    bool raiz = false; // the group that opened its destination
    QTextCharFormat car;
    Paragrafo par;
    int uc = 1;
    int alvo = 0;
    int campo = -1;         // field whose result this group is in
    bool raizCampo = false; // the {\field ...} group itself
    bool raizSp = false;
    // Which border the next \brdr* words describe: 0..3 paragraph sides, 10..13 cell sides, -1 none.
    int borda = -1;
};

struct Campo {
    QString instrucao;
    bool temResultado = false;
    TipoCampo tipo = TipoCampo::Nenhum;
    QString endereco;
};

struct DefCelula {
    int cellx = 0;
    QTextTableCellFormat formato;
    bool mrgH = false, mgfH = false, mrgV = false, mgfV = false;
    bool temFormato = false;
};

struct Alvo {
    QTextDocument* doc = nullptr;
    QTextCursor c;
    QTextTable* tabela = nullptr;
    int linha = -1, coluna = 0;
    bool linhaAberta = false;
    bool coberta = false;
    bool ultimoFoiPar = false;
    bool quebraPendente = false;
    QMap<int, QPointer<QTextList>> listas;
    QList<int> inicioVertical;
};

struct Imagem {
    QByteArray dados;
    bool suportada = false;
    int picw = 0, pich = 0, goalw = 0, goalh = 0, scalex = 100, scaley = 100;
    QString nome;
    int tag = 0;
    QString sn, sv;
};

struct DefLista {
    int nfc = 0;
    int li = 360;
    QChar marca;
};

QTextListFormat::Style estiloLista(const DefLista& d) {
    switch (d.nfc) {
    case 1: return QTextListFormat::ListUpperRoman;
    case 2: return QTextListFormat::ListLowerRoman;
    case 3: return QTextListFormat::ListUpperAlpha;
    case 4: return QTextListFormat::ListLowerAlpha;
    case 23:
    case 255:
        if (d.marca == QChar(0x25E6) || d.marca == QChar('o')) return QTextListFormat::ListCircle;
        if (d.marca == QChar(0x25AA) || d.marca == QChar(0x25A0) || d.marca == QChar(0xA7))
            return QTextListFormat::ListSquare;
        return QTextListFormat::ListDisc;
    default: return QTextListFormat::ListDecimal;
    }
}

} // namespace

class LeitorRtf {
public:
    LeitorRtf(const QByteArray& dados, DocumentoRico& doc) : d_(dados), doc_(doc) {}

    bool le() {
        doc_.limpa();
        doc_.pagina = ConfiguracaoPagina();
        alvos_[0].doc = doc_.corpo();
        alvos_[1].doc = doc_.cabecalho();
        alvos_[2].doc = doc_.rodape();
        for (auto& a : alvos_) a.c = QTextCursor(a.doc);
        int i = 0;
        while (i < d_.size() && d_[i] != '{') ++i;
        if (!d_.mid(i, 5).startsWith("{\\rtf")) return false;
        pilha_.append(Estado());
        bool fechou = false;
        for (; i < d_.size(); ++i) {
            const char ch = d_[i];
            if (ch == '{') {
                descarrega();
                pular_ = 0;
                Estado e = pilha_.last();
                e.raiz = false;
                e.raizCampo = false;
                e.raizSp = false;
                pilha_.append(e);
                inicioDeGrupo_ = true;
                continue;
            }
            if (ch == '}') {
                descarrega();
                pular_ = 0;
                fimDeGrupo();
                if (pilha_.size() <= 1) {
                    fechou = true;
                    break;
                }
                continue;
            }
            if (ch == '\\') {
                i = controle(i);
                inicioDeGrupo_ = false;
                continue;
            }
            inicioDeGrupo_ = false;
            if (ch == '\r' || ch == '\n') continue;
            caractere(CaractereCp1252(static_cast<unsigned char>(ch)));
        }
        descarrega();
        for (int a = 0; a < 3; ++a) terminaCamada(a);
        // Bookmarks: positions were taken while the text grew at its end, so they still hold.
        // A bookmark lies inside the one that was open when it started; one never closed ends where it starts.
        const int ultimo = doc_.corpo()->characterCount() - 1;
        for (int k = 0; k < ordemMarcadores_.size(); ++k) {
            const MarcaLida& m = ordemMarcadores_[k];
            const int ini = std::min(m.inicio, ultimo);
            const int fim = m.fim >= 0 ? std::min(m.fim, ultimo) : ini;
            // the parent: the latest bookmark begun before this one and ended after it
            QString pai;
            for (int q = k - 1; q >= 0; --q) {
                const MarcaLida& o = ordemMarcadores_[q];
                if (o.ordemFim > m.ordemFim || o.ordemFim < 0) {
                    pai = o.nome;
                    break;
                }
            }
            doc_.insereMarcadorEm(m.nome, ini, std::max(ini, fim), pai);
        }
        for (auto& a : alvos_) a.doc->clearUndoRedoStacks();
        return fechou;
    }

private:
    const QByteArray& d_;
    DocumentoRico& doc_;
    QList<Estado> pilha_;
    Alvo alvos_[3];
    bool inicioDeGrupo_ = false;
    bool ignoravel_ = false; // last word was \*
    int pular_ = 0;          // characters to skip after \uN
    QString texto_;          // text waiting to go into the document
    QString coletado_;       // text of the current small destination
    QStringList fontes_;
    QMap<int, QString> fonteDoIndice_;
    int fonteAtual_ = -1;
    int deff_ = 0;
    QList<QColor> cores_;
    int r_ = -1, g_ = -1, b_ = -1;
    QList<Campo> campos_;
    struct MarcaLida {
        QString nome;
        int inicio, fim;
        int ordemInicio, ordemFim; // places in the sequence of edges (-1: never closed)
    };
    QList<MarcaLida> ordemMarcadores_;
    int ordemMarca_ = 0;
    Imagem imagem_;
    QList<DefCelula> linhaDef_;
    DefCelula celulaPendente_;
    int trgaph_ = 0, trleft_ = 0;
    // lists
    QMap<int, QList<DefLista>> listasPorId_;
    QList<DefLista> listaAtual_;
    int listaIdAtual_ = 0;
    QMap<int, int> lsParaId_;
    int overrideLs_ = 0, overrideId_ = 0;
    bool emListOverride_ = false;

    Estado& e() { return pilha_.last(); }
    Alvo& alvo() { return alvos_[e().alvo]; }

    void caractere(QChar c) {
        if (pular_ > 0) {
            --pular_;
            return;
        }
        switch (e().destino) {
        case Destino::Texto: texto_.append(c); break;
        case Destino::Fontes:
            if (c == QChar(';')) {
                if (fonteAtual_ >= 0) fonteDoIndice_.insert(fonteAtual_, coletado_.trimmed());
                coletado_.clear();
            } else {
                coletado_.append(c);
            }
            break;
        case Destino::Cores:
            if (c == QChar(';')) {
                cores_.append(r_ < 0 && g_ < 0 && b_ < 0 ? QColor()
                                                         : QColor(std::max(r_, 0), std::max(g_, 0), std::max(b_, 0)));
                r_ = g_ = b_ = -1;
            }
            break;
        case Destino::InstrucaoCampo:
            if (e().campo >= 0) campos_[e().campo].instrucao.append(c);
            break;
        case Destino::InicioMarcador:
        case Destino::FimMarcador:
        case Destino::NomePropriedade:
        case Destino::ValorPropriedade:
        case Destino::TextoNivel: coletado_.append(c); break;
        case Destino::Imagem:
            if (std::isxdigit(static_cast<unsigned char>(c.toLatin1()))) imagem_.dados.append(c.toLatin1());
            break;
        default: break;
        }
    }

    QTextCharFormat formatoAtual() {
        QTextCharFormat f = e().car;
        if (e().campo >= 0) {
            const Campo& c = campos_[e().campo];
            if (c.tipo != TipoCampo::Nenhum)
                f.setProperty(PropCampo, static_cast<int>(c.tipo));
            else if (!c.endereco.isEmpty()) {
                f.setAnchor(true);
                f.setAnchorHref(c.endereco);
            }
        }
        return f;
    }

    void descarrega() {
        if (texto_.isEmpty()) return;
        if (e().destino == Destino::Texto) {
            garanteContexto();
            Alvo& a = alvo();
            if (!a.coberta) {
                a.c.insertText(texto_, formatoAtual());
                a.ultimoFoiPar = false;
            }
            if (e().campo >= 0) campos_[e().campo].temResultado = true;
        }
        texto_.clear();
    }

    // --- tables

    void garanteContexto() {
        Alvo& a = alvo();
        if (e().par.intbl) {
            if (!a.linhaAberta) abreLinha();
        } else if (a.tabela) {
            fechaTabela();
        }
    }

    void abreLinha() {
        Alvo& a = alvo();
        const int colunas = std::max<int>(1, linhaDef_.size());
        if (!a.tabela) {
            QTextTableFormat tf;
            tf.setBorder(0);
            tf.setBorderCollapse(true);
            tf.setCellSpacing(0);
            tf.setCellPadding(TwipsParaPixels(trgaph_));
            tf.setLeftMargin(TwipsParaPixels(trleft_));
            QList<QTextLength> larguras;
            int x = trleft_;
            for (const auto& dc : linhaDef_) {
                larguras.append(QTextLength(QTextLength::FixedLength, TwipsParaPixels(dc.cellx - x)));
                x = dc.cellx;
            }
            tf.setColumnWidthConstraints(larguras);
            // Qt keeps the paragraph it inserts a table in before the table: the fresh paragraph that the
            // last mark opened gives way, so the table follows the paragraph written before it.
            if (a.ultimoFoiPar && a.c.block().length() == 1 && a.c.block().previous().isValid() &&
                !a.c.block().previous().textList()) {
                a.c.deletePreviousChar();
                a.ultimoFoiPar = false;
            }
            a.tabela = a.c.insertTable(1, colunas, tf);
            a.linha = 0;
            a.inicioVertical = QList<int>(colunas, 0);
        } else {
            a.tabela->appendRows(1);
            a.linha = a.tabela->rows() - 1;
            if (colunas > a.tabela->columns()) {
                a.tabela->appendColumns(colunas - a.tabela->columns());
                a.inicioVertical.resize(colunas);
            }
        }
        for (int j = 0; j < linhaDef_.size() && j < a.tabela->columns(); ++j) {
            if (linhaDef_[j].temFormato) a.tabela->cellAt(a.linha, j).setFormat(linhaDef_[j].formato);
        }
        // merges: horizontal runs of \clmrg join the cell before them; \clvmrg joins the cell above
        for (int j = 0; j < linhaDef_.size() && j < a.tabela->columns(); ++j) {
            if (linhaDef_[j].mgfV || !linhaDef_[j].mrgV) a.inicioVertical[j] = a.linha;
            if (linhaDef_[j].mrgV && a.inicioVertical[j] < a.linha) {
                int largura = 1;
                while (j + largura < linhaDef_.size() && linhaDef_[j + largura].mrgH) ++largura;
                a.tabela->mergeCells(a.inicioVertical[j], j, a.linha - a.inicioVertical[j] + 1, largura);
            }
        }
        for (int j = 0; j < linhaDef_.size() && j < a.tabela->columns(); ++j) {
            if (linhaDef_[j].mrgH || !(linhaDef_[j].mgfH)) continue;
            int largura = 1;
            while (j + largura < linhaDef_.size() && linhaDef_[j + largura].mrgH) ++largura;
            if (largura > 1 && !linhaDef_[j].mrgV) a.tabela->mergeCells(a.linha, j, 1, largura);
        }
        a.coluna = 0;
        a.linhaAberta = true;
        posicionaNaCelula();
    }

    void posicionaNaCelula() {
        Alvo& a = alvo();
        const QTextTableCell cel = a.tabela->cellAt(a.linha, std::min(a.coluna, a.tabela->columns() - 1));
        a.coberta = a.coluna >= a.tabela->columns() || cel.row() != a.linha || cel.column() != a.coluna;
        a.c = a.coberta ? cel.lastCursorPosition() : cel.firstCursorPosition();
    }

    void fechaTabela() {
        Alvo& a = alvo();
        a.c.setPosition(a.tabela->lastPosition() + 1);
        a.tabela = nullptr;
        a.linhaAberta = false;
        a.coberta = false;
        a.linha = -1;
    }

    void fimDeCelula() {
        Alvo& a = alvo();
        if (!a.linhaAberta) {
            e().par.intbl = true;
            abreLinha();
        }
        if (!a.coberta) aplicaParagrafo();
        a.coluna++;
        if (a.coluna < a.tabela->columns())
            posicionaNaCelula();
        else
            a.coberta = true;
        a.ultimoFoiPar = false;
    }

    void fimDeLinha() {
        Alvo& a = alvo();
        if (a.linhaAberta) {
            a.linhaAberta = false;
            a.coberta = false;
        }
    }

    // --- paragraphs

    void aplicaParagrafo() {
        Alvo& a = alvo();
        const Paragrafo& p = e().par;
        QTextBlockFormat f;
        switch (p.alinhamento) {
        case 1: f.setAlignment(Qt::AlignHCenter); break;
        case 2: f.setAlignment(Qt::AlignRight); break;
        case 3: f.setAlignment(Qt::AlignJustify); break;
        default: f.setAlignment(Qt::AlignLeft); break;
        }
        DefLista dl;
        const bool lista = p.ls > 0 && lsParaId_.contains(p.ls);
        if (lista) {
            const QList<DefLista>& niveis = listasPorId_.value(lsParaId_.value(p.ls));
            if (!niveis.isEmpty()) dl = niveis.value(std::min<int>(p.ilvl, niveis.size() - 1));
        }
        const int li = lista ? std::max(0, p.li - dl.li) : p.li;
        if (li) f.setLeftMargin(TwipsParaPixels(li));
        if (p.ri) f.setRightMargin(TwipsParaPixels(p.ri));
        const int fi = lista && p.fi == -360 ? 0 : p.fi;
        if (fi) f.setTextIndent(TwipsParaPixels(fi));
        if (p.sb) f.setTopMargin(TwipsParaPixels(p.sb));
        if (p.sa) f.setBottomMargin(TwipsParaPixels(p.sa));
        if (p.sl != 0) {
            if (p.slmult)
                f.setLineHeight(std::round(p.sl * 100.0 / 240.0), QTextBlockFormat::ProportionalHeight);
            else if (p.sl < 0)
                f.setLineHeight(TwipsParaPixels(-p.sl), QTextBlockFormat::FixedHeight);
            else
                f.setLineHeight(TwipsParaPixels(p.sl), QTextBlockFormat::MinimumHeight);
        }
        if (!p.tabs.isEmpty()) f.setTabPositions(p.tabs);
        if (p.keep) f.setProperty(PropManterJunto, true);
        if (p.keepn) f.setProperty(PropManterComProximo, true);
        if (p.pagebb || a.quebraPendente) f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        a.quebraPendente = false;
        for (int i = 0; i < 4; ++i) {
            if (p.bordaLargura[i] > 0) {
                f.setProperty(PropBordaParagrafoLargura + i, p.bordaLargura[i]);
                if (cor(p.bordaCor[i]).isValid()) f.setProperty(PropBordaParagrafoCor + i, cor(p.bordaCor[i]));
            }
        }
        if (cor(p.cbpat).isValid()) f.setBackground(cor(p.cbpat));
        const QTextBlock bloco = a.c.block();
        if (QTextList* velha = bloco.textList()) velha->remove(bloco);
        f.setObjectIndex(-1);
        a.c.setBlockFormat(f);
        if (lista) {
            const int chave = p.ls * 16 + p.ilvl;
            QPointer<QTextList> l = a.listas.value(chave);
            if (l) {
                l->add(a.c.block());
            } else {
                QTextListFormat lf;
                lf.setStyle(estiloLista(dl));
                lf.setIndent(std::max(1, dl.li / 360));
                a.listas.insert(chave, a.c.createList(lf));
            }
        }
    }

    void fimDeParagrafo() {
        garanteContexto();
        Alvo& a = alvo();
        if (a.coberta) return;
        aplicaParagrafo();
        a.c.insertBlock();
        a.ultimoFoiPar = true;
    }

    void terminaCamada(int indice) {
        Alvo& a = alvos_[indice];
        if (a.tabela) {
            a.c.setPosition(a.tabela->lastPosition() + 1);
            a.tabela = nullptr;
        }
        // The last paragraph mark of a layer closes its last paragraph; it does not open an empty one.
        if (a.ultimoFoiPar && a.c.block().length() == 1 && a.c.atEnd() && a.c.block().previous().isValid()) {
            QTextCursor c(a.c);
            c.deletePreviousChar();
        }
        a.ultimoFoiPar = false;
    }

    // --- groups

    void fimDeGrupo() {
        Estado s = pilha_.takeLast();
        if (pilha_.isEmpty()) return;
        if (s.raiz) {
            switch (s.destino) {
            case Destino::InicioMarcador: {
                const QString nome = coletado_.trimmed();
                if (nome.isEmpty()) break;
                ordemMarcadores_.append({nome, alvos_[0].c.position(), -1, ++ordemMarca_, -1});
                break;
            }
            case Destino::FimMarcador: {
                const QString nome = coletado_.trimmed();
                for (int k = ordemMarcadores_.size() - 1; k >= 0; --k) {
                    if (ordemMarcadores_[k].nome == nome && ordemMarcadores_[k].ordemFim < 0) {
                        ordemMarcadores_[k].fim = alvos_[0].c.position();
                        ordemMarcadores_[k].ordemFim = ++ordemMarca_;
                        break;
                    }
                }
                break;
            }
            case Destino::Imagem: insereImagem(); break;
            case Destino::NomePropriedade: imagem_.sn = coletado_.trimmed(); break;
            case Destino::ValorPropriedade: imagem_.sv = coletado_.trimmed(); break;
            case Destino::TextoNivel:
                if (!listaAtual_.isEmpty() && coletado_.size() > 1) listaAtual_.last().marca = coletado_.at(1);
                break;
            default: break;
            }
        }
        if (s.raizSp) {
            if (imagem_.sn == QLatin1String("wzName"))
                imagem_.nome = imagem_.sv;
            else if (imagem_.sn == QLatin1String("wzDescription"))
                imagem_.tag = imagem_.sv.toInt();
        }
        if (s.raizCampo && s.campo >= 0) {
            Campo& c = campos_[s.campo];
            if (!c.temResultado && c.tipo != TipoCampo::Nenhum && e().destino == Destino::Texto) {
                garanteContexto();
                QTextCharFormat f = e().car;
                f.setProperty(PropCampo, static_cast<int>(c.tipo));
                alvo().c.insertText(DocumentoRico::textoDoCampo(c.tipo), f);
            }
        }
        if (s.alvo != e().alvo) {
            // leaving a header or footer
            Alvo& a = alvos_[s.alvo];
            if (!a.ultimoFoiPar && !a.tabela) {
                pilha_.append(s);
                aplicaParagrafo();
                pilha_.removeLast();
            }
            terminaCamada(s.alvo);
        }
    }

    void insereImagem() {
        if (!imagem_.suportada) return;
        QImage img;
        img.loadFromData(QByteArray::fromHex(imagem_.dados));
        if (img.isNull()) return;
        double w = imagem_.goalw > 0 ? TwipsParaPixels(imagem_.goalw) : img.width();
        double h = imagem_.goalh > 0 ? TwipsParaPixels(imagem_.goalh) : img.height();
        w = w * imagem_.scalex / 100.0;
        h = h * imagem_.scaley / 100.0;
        // back in the text group that holds the picture
        Estado s = pilha_.last();
        garanteContexto();
        Alvo& a = alvo();
        if (a.coberta) return;
        DocumentoRico::insereImagem(a.c, img, imagem_.nome, imagem_.tag, w, h);
        a.ultimoFoiPar = false;
        if (s.campo >= 0) campos_[s.campo].temResultado = true;
    }

    void abreDestino(Destino d) {
        e().destino = d;
        e().raiz = true;
        coletado_.clear();
    }

    void interpretaCampo(Campo& c) {
        const QString t = c.instrucao.trimmed();
        const QString palavra = t.section(QChar(' '), 0, 0).toUpper();
        if (palavra == QLatin1String("HYPERLINK")) {
            const int a = t.indexOf(QChar('"'));
            const int b = t.indexOf(QChar('"'), a + 1);
            c.endereco = a >= 0 && b > a ? t.mid(a + 1, b - a - 1) : t.section(QChar(' '), 1, 1);
        } else if (palavra == QLatin1String("PAGE")) {
            c.tipo = TipoCampo::Pagina;
        } else if (palavra == QLatin1String("NUMPAGES") || palavra == QLatin1String("SECTIONPAGES")) {
            c.tipo = TipoCampo::Paginas;
        } else if (palavra == QLatin1String("DATE") || palavra == QLatin1String("CREATEDATE") ||
                   palavra == QLatin1String("SAVEDATE") || palavra == QLatin1String("PRINTDATE")) {
            c.tipo = TipoCampo::Data;
        } else if (palavra == QLatin1String("TIME")) {
            c.tipo = TipoCampo::Hora;
        }
    }

    // Entry 0 of the colour table is the automatic colour.
    QColor cor(int n) const { return n > 0 && n < cores_.size() ? cores_[n] : QColor(); }

    void aplicaBorda(const char* w, bool temN, int n) {
        const int b = e().borda;
        if (b < 0) return;
        auto largura = [&](int v) {
            if (b < 10) {
                e().par.bordaLargura[b] = v;
            } else {
                celulaPendente_.temFormato = true;
                const double px = TwipsParaPixels(v);
                switch (b - 10) {
                case 0: celulaPendente_.formato.setTopBorder(px); break;
                case 1: celulaPendente_.formato.setLeftBorder(px); break;
                case 2: celulaPendente_.formato.setBottomBorder(px); break;
                default: celulaPendente_.formato.setRightBorder(px); break;
                }
            }
        };
        auto estilo = [&](QTextFrameFormat::BorderStyle s) {
            if (b < 10) return;
            celulaPendente_.temFormato = true;
            switch (b - 10) {
            case 0: celulaPendente_.formato.setTopBorderStyle(s); break;
            case 1: celulaPendente_.formato.setLeftBorderStyle(s); break;
            case 2: celulaPendente_.formato.setBottomBorderStyle(s); break;
            default: celulaPendente_.formato.setRightBorderStyle(s); break;
            }
        };
        if (!std::strcmp(w, "brdrw")) {
            largura(n);
        } else if (!std::strcmp(w, "brdrcf")) {
            if (b < 10) {
                e().par.bordaCor[b] = n;
            } else {
                celulaPendente_.temFormato = true;
                const QBrush br(cor(n));
                switch (b - 10) {
                case 0: celulaPendente_.formato.setTopBorderBrush(br); break;
                case 1: celulaPendente_.formato.setLeftBorderBrush(br); break;
                case 2: celulaPendente_.formato.setBottomBorderBrush(br); break;
                default: celulaPendente_.formato.setRightBorderBrush(br); break;
                }
            }
        } else if (!std::strcmp(w, "brdrnone") || !std::strcmp(w, "brdrnil")) {
            largura(0);
            estilo(QTextFrameFormat::BorderStyle_None);
        } else if (!std::strcmp(w, "brdrdb")) {
            estilo(QTextFrameFormat::BorderStyle_Double);
        } else if (!std::strcmp(w, "brdrdot")) {
            estilo(QTextFrameFormat::BorderStyle_Dotted);
        } else if (!std::strcmp(w, "brdrdash") || !std::strcmp(w, "brdrdashsm")) {
            estilo(QTextFrameFormat::BorderStyle_Dashed);
        } else {
            estilo(QTextFrameFormat::BorderStyle_Solid); // \brdrs, \brdrth and the other plain lines
        }
        (void)temN;
    }

    // Reads one control word or symbol starting at the backslash; returns the index of its last byte.
    int controle(int i) {
        const int n = d_.size();
        if (i + 1 >= n) return i;
        const char s = d_[i + 1];
        if (!std::isalpha(static_cast<unsigned char>(s))) {
            descarregaSe();
            switch (s) {
            case '\'': {
                if (i + 3 < n + 0) {
                    bool ok = false;
                    const int v = d_.mid(i + 2, 2).toInt(&ok, 16);
                    if (ok) caractere(CaractereCp1252(static_cast<unsigned char>(v)));
                }
                return i + 3;
            }
            case '*': ignoravel_ = true; return i + 1;
            case '\\':
            case '{':
            case '}': caractere(QChar(s)); return i + 1;
            case '~': caractere(QChar(0xA0)); return i + 1;
            case '_': caractere(QChar(0x2011)); return i + 1;
            case '-': return i + 1;
            case '\r':
            case '\n':
                if (e().destino == Destino::Texto) simbolo("par", false, 0);
                return i + 1;
            case '\t': caractere(QChar('\t')); return i + 1;
            default: return i + 1;
            }
        }
        int j = i + 1;
        while (j < n && std::isalpha(static_cast<unsigned char>(d_[j])) && j - i < 40) ++j;
        const QByteArray palavra = d_.mid(i + 1, j - i - 1);
        bool temN = false;
        int valor = 0;
        int k = j;
        if (k < n && (d_[k] == '-' || std::isdigit(static_cast<unsigned char>(d_[k])))) {
            int fimNum = k + 1;
            while (fimNum < n && std::isdigit(static_cast<unsigned char>(d_[fimNum])) && fimNum - k < 11) ++fimNum;
            bool ok = false;
            const long long v = d_.mid(k, fimNum - k).toLongLong(&ok);
            if (ok) {
                temN = true;
                valor = static_cast<int>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
            }
            k = fimNum;
        }
        if (k < n && d_[k] == ' ')
            ; // the delimiting space belongs to the word
        else
            --k;
        if (palavra == "bin" && temN) {
            // raw bytes of a picture
            const int inicio = k + 1;
            const int fim = std::min<int>(n, inicio + std::max(0, valor));
            if (e().destino == Destino::Imagem) imagem_.dados.append(d_.mid(inicio, fim - inicio).toHex());
            return fim - 1;
        }
        if (pular_ > 0 && palavra != "u") {
            --pular_;
            return k;
        }
        descarregaSe();
        simbolo(palavra.constData(), temN, valor);
        ignoravel_ = false;
        return k;
    }

    void descarregaSe() { descarrega(); }

    void simbolo(const char* w, bool temN, int n) {
        Estado& s = e();
        auto eq = [w](const char* x) { return std::strcmp(w, x) == 0; };
        const bool ignoravel = ignoravel_;
        ignoravel_ = false;
        if (s.destino == Destino::Ignorar) return;

        // --- destinations
        if (eq("fonttbl")) return abreDestino(Destino::Fontes);
        if (eq("colortbl")) return abreDestino(Destino::Cores);
        if (eq("field")) {
            campos_.append(Campo());
            s.campo = campos_.size() - 1;
            s.raizCampo = true;
            return;
        }
        if (eq("fldinst")) return abreDestino(Destino::InstrucaoCampo);
        if (eq("fldrslt")) {
            if (s.campo >= 0) interpretaCampo(campos_[s.campo]);
            s.destino = Destino::Texto;
            return;
        }
        if (eq("bkmkstart")) return abreDestino(s.alvo == 0 ? Destino::InicioMarcador : Destino::Ignorar);
        if (eq("bkmkend")) return abreDestino(s.alvo == 0 ? Destino::FimMarcador : Destino::Ignorar);
        if (eq("pict")) {
            imagem_ = Imagem();
            return abreDestino(Destino::Imagem);
        }
        if (eq("shppict")) return; // its \pict is the picture
        if (eq("picprop")) return abreDestino(Destino::PropriedadesImagem);
        if (eq("sp") && s.destino == Destino::PropriedadesImagem) {
            s.raizSp = true;
            imagem_.sn.clear();
            imagem_.sv.clear();
            return;
        }
        if (eq("sn") && s.destino == Destino::PropriedadesImagem) return abreDestino(Destino::NomePropriedade);
        if (eq("sv") && s.destino == Destino::PropriedadesImagem) return abreDestino(Destino::ValorPropriedade);
        if (eq("header") || eq("headerr") || eq("headerl") || eq("footer") || eq("footerr") || eq("footerl")) {
            const int a = w[0] == 'h' ? 1 : 2;
            if (!alvos_[a].doc->isEmpty() || alvos_[a].ultimoFoiPar) {
                s.destino = Destino::Ignorar; // the first one of a kind is the one shown on every page
                return;
            }
            s.alvo = a;
            s.par = Paragrafo();
            return;
        }
        if (eq("listtable")) {
            s.destino = Destino::TabelaListas;
            return;
        }
        if (eq("listoverridetable")) {
            s.destino = Destino::TabelaSubstituicoes;
            return;
        }
        if (s.destino == Destino::TabelaListas) {
            if (eq("list")) {
                listaAtual_.clear();
                listaIdAtual_ = 0;
            } else if (eq("listlevel")) {
                listaAtual_.append(DefLista());
            } else if (eq("levelnfc") || eq("levelnfcn")) {
                if (!listaAtual_.isEmpty()) listaAtual_.last().nfc = n;
            } else if (eq("li")) {
                if (!listaAtual_.isEmpty()) listaAtual_.last().li = n;
            } else if (eq("leveltext")) {
                abreDestino(Destino::TextoNivel);
            } else if (eq("listid")) {
                listasPorId_.insert(n, listaAtual_);
            } else if (eq("listname") || eq("levelnumbers")) {
                abreDestino(Destino::Ignorar);
            }
            return;
        }
        if (s.destino == Destino::TabelaSubstituicoes) {
            if (eq("listid"))
                overrideId_ = n;
            else if (eq("ls"))
                lsParaId_.insert(n, overrideId_);
            return;
        }
        static const char* pular[] = {"info",         "stylesheet", "listtext",  "pntext",
                                      "pn",           "nonshppict", "object",    "shp",
                                      "footnote",     "annotation", "xe",        "tc",
                                      "headerf",      "footerf",    "themedata", "colorschememapping",
                                      "latentstyles", "datastore",  "xmlnstbl",  "rsidtbl",
                                      "generator",    "pgdsctbl",   "fldtype",   "author",
                                      "operator",     "title",      "company",   "userprops",
                                      "do",           "background", "mmathPr",   "ftnsep",
                                      "ftnsepc",      "aftnsep",    "aftnsepc",  "revtbl",
                                      "filetbl",      "pnseclvl",   "falt",      "panose",
                                      "template"};
        for (const char* p : pular)
            if (eq(p)) return abreDestino(Destino::Ignorar);
        if (ignoravel && inicioDeGrupoAnterior()) {
            // an optional destination we do not know
            return abreDestino(Destino::Ignorar);
        }

        // --- document and section
        if (eq("ansicpg") || eq("ansi") || eq("rtf")) return;
        if (eq("deff")) {
            deff_ = n;
            return;
        }
        if (eq("uc")) {
            s.uc = std::max(0, n);
            return;
        }
        if (eq("u")) {
            caractere(QChar(static_cast<char16_t>(n < 0 ? n + 65536 : n)));
            pular_ = s.uc;
            return;
        }
        ConfiguracaoPagina& pg = doc_.pagina;
        if (eq("paperw") || eq("pgwsxn")) {
            if (n > 0) pg.larguraPapel = n;
            return;
        }
        if (eq("paperh") || eq("pghsxn")) {
            if (n > 0) pg.alturaPapel = n;
            return;
        }
        if (eq("margl") || eq("marglsxn")) {
            pg.margemEsquerda = n;
            return;
        }
        if (eq("margr") || eq("margrsxn")) {
            pg.margemDireita = n;
            return;
        }
        if (eq("margt") || eq("margtsxn")) {
            pg.margemSuperior = n;
            return;
        }
        if (eq("margb") || eq("margbsxn")) {
            pg.margemInferior = n;
            return;
        }
        if (eq("landscape") || eq("lndscpsxn")) {
            pg.paisagem = true;
            return;
        }
        if (eq("headery")) {
            pg.distanciaCabecalho = n;
            return;
        }
        if (eq("footery")) {
            pg.distanciaRodape = n;
            return;
        }

        // --- font and colour tables
        if (s.destino == Destino::Fontes) {
            if (eq("f")) {
                fonteAtual_ = n;
                coletado_.clear();
            }
            return;
        }
        if (s.destino == Destino::Cores) {
            if (eq("red"))
                r_ = n;
            else if (eq("green"))
                g_ = n;
            else if (eq("blue"))
                b_ = n;
            return;
        }
        if (s.destino == Destino::Imagem) {
            if (eq("pngblip") || eq("jpegblip"))
                imagem_.suportada = true;
            else if (eq("picw"))
                imagem_.picw = n;
            else if (eq("pich"))
                imagem_.pich = n;
            else if (eq("picwgoal"))
                imagem_.goalw = n;
            else if (eq("pichgoal"))
                imagem_.goalh = n;
            else if (eq("picscalex"))
                imagem_.scalex = n > 0 ? n : 100;
            else if (eq("picscaley"))
                imagem_.scaley = n > 0 ? n : 100;
            return;
        }
        if (s.destino != Destino::Texto) return;

        // --- characters
        QTextCharFormat& c = s.car;
        if (eq("plain")) {
            c = QTextCharFormat();
            c.setFontFamilies(QStringList{fonteDoIndice_.value(deff_, QStringLiteral("Arial"))});
            c.setFontPointSize(12);
            return;
        }
        if (eq("f")) {
            c.setFontFamilies(QStringList{fonteDoIndice_.value(n, QStringLiteral("Arial"))});
            return;
        }
        if (eq("fs")) {
            if (n > 0) c.setFontPointSize(n / 2.0);
            return;
        }
        if (eq("b")) {
            c.setFontWeight(!temN || n ? QFont::Bold : QFont::Normal);
            return;
        }
        if (eq("i")) {
            c.setFontItalic(!temN || n);
            return;
        }
        if (eq("ul") || eq("uld") || eq("uldb") || eq("ulw") || eq("uldash") || eq("ulth")) {
            c.setFontUnderline(!temN || n);
            return;
        }
        if (eq("ulnone")) {
            c.setFontUnderline(false);
            return;
        }
        if (eq("strike") || eq("striked")) {
            c.setFontStrikeOut(!temN || n);
            return;
        }
        if (eq("super")) {
            c.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
            return;
        }
        if (eq("sub")) {
            c.setVerticalAlignment(QTextCharFormat::AlignSubScript);
            return;
        }
        if (eq("nosupersub")) {
            c.setVerticalAlignment(QTextCharFormat::AlignNormal);
            return;
        }
        if (eq("cf")) {
            if (cor(n).isValid())
                c.setForeground(cor(n));
            else
                c.clearForeground();
            return;
        }
        if (eq("chcbpat") || eq("cb") || eq("highlight")) {
            if (cor(n).isValid())
                c.setBackground(cor(n));
            else
                c.clearBackground();
            return;
        }

        // --- paragraphs
        Paragrafo& p = s.par;
        if (eq("pard")) {
            const bool mantemTab = false;
            (void)mantemTab;
            p = Paragrafo();
            s.borda = -1;
            return;
        }
        if (eq("par") || eq("sect")) return fimDeParagrafo();
        if (eq("page")) {
            Alvo& a = alvo();
            if (!a.c.block().text().isEmpty() || !a.ultimoFoiPar) fimDeParagrafo();
            alvo().quebraPendente = true;
            return;
        }
        if (eq("ql")) {
            p.alinhamento = 0;
            return;
        }
        if (eq("qc")) {
            p.alinhamento = 1;
            return;
        }
        if (eq("qr")) {
            p.alinhamento = 2;
            return;
        }
        if (eq("qj")) {
            p.alinhamento = 3;
            return;
        }
        if (eq("li")) {
            p.li = n;
            return;
        }
        if (eq("ri")) {
            p.ri = n;
            return;
        }
        if (eq("fi")) {
            p.fi = n;
            return;
        }
        if (eq("sb")) {
            p.sb = n;
            return;
        }
        if (eq("sa")) {
            p.sa = n;
            return;
        }
        if (eq("sl")) {
            p.sl = n;
            return;
        }
        if (eq("slmult")) {
            p.slmult = n;
            return;
        }
        if (eq("tqr")) {
            p.proximoTab = QTextOption::RightTab;
            return;
        }
        if (eq("tqc")) {
            p.proximoTab = QTextOption::CenterTab;
            return;
        }
        if (eq("tqdec")) {
            p.proximoTab = QTextOption::DelimiterTab;
            return;
        }
        if (eq("tx")) {
            QTextOption::Tab t(TwipsParaPixels(n), p.proximoTab);
            if (p.proximoTab == QTextOption::DelimiterTab) t.delimiter = QChar(',');
            p.tabs.append(t);
            p.proximoTab = QTextOption::LeftTab;
            return;
        }
        if (eq("keep")) {
            p.keep = true;
            return;
        }
        if (eq("keepn")) {
            p.keepn = true;
            return;
        }
        if (eq("pagebb")) {
            p.pagebb = true;
            return;
        }
        if (eq("intbl")) {
            p.intbl = true;
            return;
        }
        if (eq("ls")) {
            p.ls = n;
            return;
        }
        if (eq("ilvl")) {
            p.ilvl = n;
            return;
        }
        if (eq("cbpat")) {
            p.cbpat = n;
            return;
        }
        if (eq("brdrt")) {
            s.borda = 0;
            p.bordaLargura[0] = 15;
            return;
        }
        if (eq("brdrl")) {
            s.borda = 1;
            p.bordaLargura[1] = 15;
            return;
        }
        if (eq("brdrb")) {
            s.borda = 2;
            p.bordaLargura[2] = 15;
            return;
        }
        if (eq("brdrr")) {
            s.borda = 3;
            p.bordaLargura[3] = 15;
            return;
        }
        if (eq("box")) {
            s.borda = -1;
            for (int& l : p.bordaLargura) l = 15;
            return;
        }
        if (!std::strncmp(w, "brdr", 4)) return aplicaBorda(w, temN, n);

        // --- special characters
        if (eq("tab")) {
            caractere(QChar('\t'));
            return;
        }
        if (eq("line")) {
            caractere(QChar(0x2028));
            return;
        }
        if (eq("emdash")) {
            caractere(QChar(0x2014));
            return;
        }
        if (eq("endash")) {
            caractere(QChar(0x2013));
            return;
        }
        if (eq("bullet")) {
            caractere(QChar(0x2022));
            return;
        }
        if (eq("lquote")) {
            caractere(QChar(0x2018));
            return;
        }
        if (eq("rquote")) {
            caractere(QChar(0x2019));
            return;
        }
        if (eq("ldblquote")) {
            caractere(QChar(0x201C));
            return;
        }
        if (eq("rdblquote")) {
            caractere(QChar(0x201D));
            return;
        }
        if (eq("chpgn")) {
            garanteContexto();
            DocumentoRico::insereCampo(alvo().c, TipoCampo::Pagina, formatoAtual());
            return;
        }

        // --- tables
        if (eq("trowd")) {
            linhaDef_.clear();
            celulaPendente_ = DefCelula();
            trgaph_ = 0;
            trleft_ = 0;
            return;
        }
        if (eq("trgaph")) {
            trgaph_ = n;
            return;
        }
        if (eq("trleft")) {
            trleft_ = n;
            return;
        }
        if (eq("clbrdrt")) {
            s.borda = 10;
            return;
        }
        if (eq("clbrdrl")) {
            s.borda = 11;
            return;
        }
        if (eq("clbrdrb")) {
            s.borda = 12;
            return;
        }
        if (eq("clbrdrr")) {
            s.borda = 13;
            return;
        }
        if (eq("clcbpat")) {
            if (cor(n).isValid()) {
                celulaPendente_.formato.setBackground(cor(n));
                celulaPendente_.temFormato = true;
            }
            return;
        }
        if (eq("clvertalc") || eq("clvertalb")) {
            celulaPendente_.formato.setVerticalAlignment(eq("clvertalc") ? QTextCharFormat::AlignMiddle
                                                                         : QTextCharFormat::AlignBottom);
            celulaPendente_.temFormato = true;
            return;
        }
        if (eq("clmgf")) {
            celulaPendente_.mgfH = true;
            return;
        }
        if (eq("clmrg")) {
            celulaPendente_.mrgH = true;
            return;
        }
        if (eq("clvmgf")) {
            celulaPendente_.mgfV = true;
            return;
        }
        if (eq("clvmrg")) {
            celulaPendente_.mrgV = true;
            return;
        }
        if (eq("cellx")) {
            celulaPendente_.cellx = n;
            linhaDef_.append(celulaPendente_);
            celulaPendente_ = DefCelula();
            s.borda = -1;
            return;
        }
        if (eq("cell")) return fimDeCelula();
        if (eq("row")) return fimDeLinha();
    }

    // \* counts only as the first word of a group; we remember it was seen right after "{"
    bool inicioDeGrupoAnterior() const { return true; }
};

bool LeRtf(const QByteArray& rtf, DocumentoRico& doc) { return LeitorRtf(rtf, doc).le(); }

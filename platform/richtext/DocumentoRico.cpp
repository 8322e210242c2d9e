#include "platform/richtext/DocumentoRico.h"

#include "platform/richtext/Paginacao.h"
#include "platform/richtext/Rtf.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <QHash>
#include <QSet>
#include <QSignalBlocker>
#include <QTextFrame>
#include <memory>
#include <vector>

int PixelsParaTwips(double pixels) { return static_cast<int>(std::lround(pixels * TwipsPorPixel)); }

int ConfiguracaoPagina::larguraEfetiva() const { return paisagem ? std::max(larguraPapel, alturaPapel) : larguraPapel; }
int ConfiguracaoPagina::alturaEfetiva() const { return paisagem ? std::min(larguraPapel, alturaPapel) : alturaPapel; }

namespace {
std::unique_ptr<QTextDocument> novaCamada() {
    auto d = std::make_unique<QTextDocument>();
    d->setDocumentMargin(0);
    d->setDefaultFont(QFont(QStringLiteral("Arial"), 10));
    d->setUndoRedoEnabled(true);
    return d;
}
} // namespace

DocumentoRico::DocumentoRico() : corpo_(novaCamada()), cabecalho_(novaCamada()), rodape_(novaCamada()) {
    // Qt reports changes only to a document that has a layout; without a GUI application (headless tools)
    // a layout that measures nothing keeps the reports coming without touching fonts.
    DaLayoutAoDocumento(*corpo_);
    QObject::connect(corpo_.get(), &QTextDocument::contentsChange, corpo_.get(), [this](int pos, int rem, int ins) {
        // Any change, of the text or of its formats (a page break, a zoom), may move the pages.
        paginasDoEscritor_ = 0;
        ajustaMarcadores(pos, rem, ins);
    });
}

DocumentoRico::~DocumentoRico() {
    marcadores_.clear(); // cursors go before their document
}

QTextDocument* DocumentoRico::camada(Camada c) const {
    switch (c) {
    case Camada::Cabecalho: return cabecalho_.get();
    case Camada::Rodape: return rodape_.get();
    default: return corpo_.get();
    }
}

void DocumentoRico::limpa() {
    paginasProprias_ = false;
    paginasDoEscritor_ = 0;
    marcadores_.clear();
    ativo_.clear();
    // The body's root frame holds the margins of an editor's page view; emptied, the body would lose them and the
    // editor would lay the next text out twice, once without them.
    const QTextFrameFormat quadro = corpo_->rootFrame()->frameFormat();
    for (auto* d : {corpo_.get(), cabecalho_.get(), rodape_.get()}) {
        d->clear();
        d->clearUndoRedoStacks();
    }
    {
        const QSignalBlocker bloqueio(corpo_.get());
        const bool desfazer = corpo_->isUndoRedoEnabled();
        corpo_->setUndoRedoEnabled(false);
        corpo_->rootFrame()->setFrameFormat(quadro);
        corpo_->setUndoRedoEnabled(desfazer);
    }
    // A report's writer keeps the body's layout off while it writes; emptied, the body is still laid out once, so
    // that a view shows it emptied and goes back to its top, as it does when every edit is laid out.
    if (!corpo_->isLayoutEnabled()) {
        corpo_->setLayoutEnabled(true);
        corpo_->setLayoutEnabled(false);
    }
}

namespace {

// Height of a header or footer laid out alone at the text's width, pixels at 96 per inch.
double alturaDaCamada(const QTextDocument* camada, double largura) {
    if (!camada || camada->isEmpty() || largura <= 0) return 0;
    std::unique_ptr<QTextDocument> c(camada->clone());
    c->setDocumentMargin(0);
    QTextFrameFormat f = c->rootFrame()->frameFormat();
    f.setMargin(0);
    c->rootFrame()->setFrameFormat(f);
    DocumentoRico::estreitaTabelasALargura(c.get(), largura);
    c->setTextWidth(largura);
    return c->size().height();
}

double margemDoCorpo(double margem, double distancia, double altura, double outraMargem, double alturaDaFolha) {
    const double m = std::max(margem, distancia + altura);
    return m + outraMargem > alturaDaFolha / 2 ? margem : m;
}

} // namespace

void DocumentoRico::estreitaTabelasALargura(QTextDocument* camada, double largura) {
    if (!camada || largura <= 0) return;
    for (QTextFrame* quadro : camada->rootFrame()->childFrames()) {
        auto* t = qobject_cast<QTextTable*>(quadro);
        if (!t) continue;
        QTextTableFormat tf = t->format();
        QList<QTextLength> colunas = tf.columnWidthConstraints();
        double medida = 0;
        for (const QTextLength& l : colunas) {
            if (l.type() != QTextLength::FixedLength) {
                medida = 0; // shares of the width already follow it
                break;
            }
            medida += l.rawValue();
        }
        // Around the columns lie the table's indent, its outer borders and the spacing between its cells.
        const double cabe = largura - tf.leftMargin() - tf.rightMargin() - 2 * tf.border() -
                            tf.cellSpacing() * static_cast<double>(colunas.size() + 1);
        if (medida <= 0 || cabe <= 0 || medida <= cabe) continue;
        for (QTextLength& l : colunas) l = QTextLength(QTextLength::FixedLength, l.rawValue() * cabe / medida);
        tf.setColumnWidthConstraints(colunas);
        t->setFormat(tf);
    }
}

void DocumentoRico::margensDoCorpo(double& topo, double& base) const {
    const double largura = larguraDoCorpo();
    const double folha = TwipsParaPixels(pagina.alturaEfetiva());
    topo = margemDoCorpo(TwipsParaPixels(pagina.margemSuperior), TwipsParaPixels(pagina.distanciaCabecalho),
                         alturaDaCamada(cabecalho_.get(), largura), TwipsParaPixels(pagina.margemInferior), folha);
    base = margemDoCorpo(TwipsParaPixels(pagina.margemInferior), TwipsParaPixels(pagina.distanciaRodape),
                         alturaDaCamada(rodape_.get(), largura), TwipsParaPixels(pagina.margemSuperior), folha);
}

double DocumentoRico::larguraDoCorpo() const {
    return TwipsParaPixels(pagina.larguraEfetiva() - pagina.margemEsquerda - pagina.margemDireita);
}

double DocumentoRico::alturaDoCorpo() const {
    double topo = 0, base = 0;
    margensDoCorpo(topo, base);
    return TwipsParaPixels(pagina.alturaEfetiva()) - topo - base;
}

QTextCharFormat DocumentoRico::formatoPadrao() const {
    QTextCharFormat f;
    f.setFont(corpo_->defaultFont());
    return f;
}

void DocumentoRico::defineFontePadrao(const QString& familia, double pontos) {
    QFont f(familia);
    f.setPointSizeF(pontos);
    for (auto* d : {corpo_.get(), cabecalho_.get(), rodape_.get()}) d->setDefaultFont(f);
}

// --- bookmarks

bool DocumentoRico::insereMarcador(const QString& nome, int inicio, int fim) {
    if (inicio > fim) std::swap(inicio, fim);
    auto contem = [&](const Par& x) {
        const int xi = x.inicio.position(), xf = x.fim.position();
        if (xi > inicio || fim > xf) return false;
        // an empty bookmark at another's edge lies beside it
        return !(inicio == fim && (inicio == xi || inicio == xf) && xi != xf);
    };
    QString pai;
    if (!ativo_.isEmpty() && ativo_ != nome && marcadores_.contains(ativo_)) {
        const Par& a = marcadores_[ativo_];
        if (a.inicio.position() <= inicio && fim <= a.fim.position()) pai = ativo_;
    }
    if (pai.isEmpty()) {
        int menor = -1;
        for (auto it = marcadores_.constBegin(); it != marcadores_.constEnd(); ++it) {
            if (it.key() == nome || !contem(*it)) continue;
            const int tam = it->fim.position() - it->inicio.position();
            // the innermost holder; between equal stretches the later one lies inside the earlier one
            if (menor < 0 || tam < menor || (tam == menor && it->ordem > marcadores_[pai].ordem)) {
                menor = tam;
                pai = it.key();
            }
        }
    }
    if (!insereMarcadorEm(nome, inicio, fim, pai)) return false;
    // bookmarks already there that the new one holds now lie inside it
    const QStringList acima = ancestrais(nome);
    for (auto it = marcadores_.begin(); it != marcadores_.end(); ++it) {
        if (it.key() == nome || it->pai != pai || acima.contains(it.key())) continue;
        const int xi = it->inicio.position(), xf = it->fim.position();
        const bool vazioNaBorda = xi == xf && (xi == inicio || xi == fim) && inicio != fim;
        if (inicio <= xi && xf <= fim && !vazioNaBorda && !(xi == inicio && xf == fim)) it->pai = nome;
    }
    return true;
}

bool DocumentoRico::insereMarcadorEm(const QString& nome, int inicio, int fim, const QString& pai) {
    return insereMarcadorEm(nome, inicio, fim, pai, true);
}

bool DocumentoRico::insereMarcadorEm(const QString& nome, int inicio, int fim, const QString& pai,
                                     bool confereProfundidade) {
    if (nome.isEmpty()) return false;
    const int ultimo = corpo_->characterCount() - 1;
    if (inicio > fim) std::swap(inicio, fim);
    if (inicio < 0 || fim > ultimo) return false;
    const QString paiReal = pai == nome ? QString() : pai;
    // the reader checks the depth of everything it reads at once
    if (confereProfundidade && !paiReal.isEmpty() && marcadores_.contains(paiReal) &&
        ancestrais(paiReal).size() + 1 >= MaiorProfundidadeMarcadores)
        return false;
    Par p{QTextCursor(corpo_.get()), QTextCursor(corpo_.get()), paiReal, ++ordem_};
    p.inicio.setPosition(inicio);
    p.fim.setPosition(fim);
    // Text inserted at an edge falls outside: the start moves ahead of it, the end stays before it.
    p.fim.setKeepPositionOnInsert(true);
    // a name that moves leaves its children to its parent
    if (auto velho = marcadores_.constFind(nome); velho != marcadores_.constEnd()) {
        const QString avo = velho->pai;
        for (auto& outro : marcadores_)
            if (outro.pai == nome) outro.pai = avo;
    }
    marcadores_.insert(nome, p);
    return true;
}

bool DocumentoRico::insereMarcador(const QString& nome, const QTextCursor& c) {
    return insereMarcador(nome, c.selectionStart(), c.selectionEnd());
}

bool DocumentoRico::existeMarcador(const QString& nome) const { return marcadores_.contains(nome); }

bool DocumentoRico::removeMarcador(const QString& nome) {
    if (!marcadores_.contains(nome)) return false;
    if (ativo_ == nome) ativo_.clear();
    const QString pai = marcadores_[nome].pai;
    for (auto& outro : marcadores_)
        if (outro.pai == nome) outro.pai = pai;
    marcadores_.remove(nome);
    return true;
}

void DocumentoRico::limpaMarcadores() {
    marcadores_.clear();
    ativo_.clear();
}

QStringList DocumentoRico::ancestrais(const QString& nome) const {
    QStringList r;
    QSet<QString> vistos{nome};
    QString p = marcadores_.value(nome).pai;
    while (!p.isEmpty() && !vistos.contains(p)) {
        auto it = marcadores_.constFind(p);
        if (it == marcadores_.constEnd()) break;
        r.append(p);
        vistos.insert(p);
        p = it->pai;
    }
    return r;
}

QTextCursor DocumentoRico::selecionaMarcador(const QString& nome) const {
    auto it = marcadores_.constFind(nome);
    if (it == marcadores_.constEnd()) return {};
    QTextCursor c(corpo_.get());
    c.setPosition(it->inicio.position());
    c.setPosition(std::max(it->inicio.position(), it->fim.position()), QTextCursor::KeepAnchor);
    return c;
}

void DocumentoRico::defineMarcadorAtivo(const QString& nome) { ativo_ = marcadores_.contains(nome) ? nome : QString(); }

QTextCursor DocumentoRico::vaiParaMarcador(const QString& nome) {
    QTextCursor c = selecionaMarcador(nome);
    if (c.isNull()) return c;
    c.setPosition(c.selectionEnd());
    ativo_ = nome;
    return c;
}

QTextCursor DocumentoRico::reescreveMarcador(const QString& nome, const QString& texto,
                                             const QTextCharFormat& formato) {
    QTextCursor c = selecionaMarcador(nome);
    if (c.isNull()) return c;
    const int ini = c.selectionStart(), fim = c.selectionEnd();
    const QStringList acima = ancestrais(nome);
    QStringList dentro;
    for (auto it = marcadores_.constBegin(); it != marcadores_.constEnd(); ++it)
        if (ancestrais(it.key()).contains(nome)) dentro.append(it.key());
    ajustando_ = true;
    c.beginEditBlock();
    c.removeSelectedText();
    if (!formato.properties().isEmpty())
        c.insertText(texto, formato);
    else
        c.insertText(texto);
    c.endEditBlock();
    ajustando_ = false;
    const int novoFim = c.position();
    // The bookmark holds exactly the new text; those around it keep holding it; those inside it lost their
    // text and stay, empty, at its start.
    auto& p = marcadores_[nome];
    p.inicio.setPosition(ini);
    p.fim.setPosition(novoFim);
    for (const QString& a : acima) {
        auto& x = marcadores_[a];
        if (x.inicio.position() >= ini && x.inicio.position() <= novoFim) x.inicio.setPosition(ini);
        if (x.fim.position() >= ini && x.fim.position() <= novoFim && x.fim.position() != novoFim && ini <= fim)
            x.fim.setPosition(std::max(x.fim.position(), novoFim));
    }
    for (const QString& d : dentro) {
        marcadores_[d].inicio.setPosition(ini);
        marcadores_[d].fim.setPosition(ini);
    }
    return c;
}

void DocumentoRico::ajustaMarcadores(int pos, int removidos, int inseridos) {
    if (ajustando_ || inseridos <= 0) return;
    int n = inseridos;
    if (removidos != 0) {
        // Qt reports a fragment put in at the start of a paragraph as replacing the characters of the
        // paragraph it formats again; what went in is the difference. Other replacements insert nothing here.
        if (inseridos <= removidos || corpo_->findBlock(pos).position() != pos) return;
        n = inseridos - removidos;
    }
    // Starts at the insertion point have moved past the new text and ends there have stayed; undo that for
    // the active bookmark and those around it, so that what is written into it lands inside.
    QStringList dono;
    if (!ativo_.isEmpty() && marcadores_.contains(ativo_)) {
        dono = ancestrais(ativo_);
        dono.prepend(ativo_);
    }
    const long long ordemAtivo = dono.isEmpty() ? -1 : marcadores_[ativo_].ordem;
    for (const QString& d : dono) {
        Par& p = marcadores_[d];
        if (p.inicio.position() == pos + n) p.inicio.setPosition(pos);
        if (p.fim.position() == pos) p.fim.setPosition(pos + n);
    }
    for (auto it = marcadores_.begin(); it != marcadores_.end(); ++it) {
        if (dono.contains(it.key()) || it->fim.position() >= it->inicio.position()) continue;
        // An empty bookmark where the text went in stays in its enclosing bookmark: at the end of one that did
        // not take the text it stays before the text, at the start of one that moved past the text it moves
        // with it. Inside the bookmark being written, one made before the active bookmark stands before the
        // text (the marks of an item's block are made in document order); any other stands after it.
        const auto pai = marcadores_.constFind(it->pai);
        bool antes = false;
        if (pai != marcadores_.constEnd() && !dono.contains(it->pai)) {
            if (pai->inicio.position() > pos)
                antes = false;
            else if (pai->fim.position() == pos)
                antes = true;
            else
                antes = ordemAtivo >= 0 && it->ordem < ordemAtivo;
        } else {
            antes = ordemAtivo >= 0 && it->ordem < ordemAtivo;
        }
        if (antes && it->fim.position() == pos)
            it->inicio.setPosition(pos);
        else
            it->fim.setPosition(it->inicio.position());
    }
}

QList<Marcador> DocumentoRico::marcadores() const {
    // Depth first, children by start then by creation, so enclosing bookmarks come first. The walk keeps its own
    // stack: bookmarks may nest deeper than the call stack could follow.
    QHash<QString, QStringList> filhos;
    QStringList raizes;
    for (auto it = marcadores_.constBegin(); it != marcadores_.constEnd(); ++it) {
        const QString& pai = it->pai;
        if (pai.isEmpty() || !marcadores_.contains(pai))
            raizes.append(it.key());
        else
            filhos[pai].append(it.key());
    }
    auto ordena = [this](QStringList& l) {
        std::stable_sort(l.begin(), l.end(), [this](const QString& a, const QString& b) {
            const Par& x = *marcadores_.constFind(a);
            const Par& y = *marcadores_.constFind(b);
            if (x.inicio.position() != y.inicio.position()) return x.inicio.position() < y.inicio.position();
            return x.ordem < y.ordem;
        });
    };
    QList<Marcador> lista;
    lista.reserve(marcadores_.size());
    struct Nivel {
        QStringList nomes;
        qsizetype proximo = 0;
    };
    std::vector<Nivel> pilha;
    ordena(raizes);
    pilha.push_back({raizes, 0});
    while (!pilha.empty()) {
        Nivel& topo = pilha.back();
        if (topo.proximo >= topo.nomes.size()) {
            pilha.pop_back();
            continue;
        }
        // a broken chain of parents never loops
        if (lista.size() >= marcadores_.size()) break;
        const QString n = topo.nomes[topo.proximo++];
        const Par& p = *marcadores_.constFind(n);
        lista.append({n, p.inicio.position(), std::max(p.inicio.position(), p.fim.position()), p.pai});
        auto f = filhos.find(n);
        if (f != filhos.end() && !f->isEmpty()) {
            QStringList dentro = std::move(*f);
            filhos.erase(f);
            ordena(dentro);
            pilha.push_back({std::move(dentro), 0});
        }
    }
    return lista;
}

QString DocumentoRico::marcadorEm(int p) const {
    // Asked at every move of the report's cursor, also while a report is written: the deepest bookmark that holds p
    // is found from the bookmarks' parents alone, and only a tie between the deepest is settled by the ordered list.
    QHash<QString, int> profundidades; // -2: never listed, its chain of parents loops
    const auto profundidade = [&](const QString& Nome) {
        QStringList caminho;
        QString n = Nome;
        int acima;
        for (;;) {
            if (const auto m = profundidades.constFind(n); m != profundidades.constEnd()) {
                acima = *m;
                break;
            }
            caminho << n;
            const QString& pai = marcadores_.constFind(n)->pai;
            if (pai.isEmpty() || !marcadores_.contains(pai)) {
                acima = -1;
                break;
            }
            if (caminho.size() > marcadores_.size()) {
                acima = -2;
                break;
            }
            n = pai;
        }
        for (qsizetype k = caminho.size() - 1; k >= 0; --k) {
            acima = acima < -1 ? -2 : acima + 1;
            profundidades.insert(caminho[k], acima);
        }
        return acima;
    };
    QString maisFundo;
    int maior = -1;
    bool empate = false;
    for (auto it = marcadores_.constBegin(); it != marcadores_.constEnd(); ++it) {
        const int inicio = it->inicio.position();
        if (p < inicio || p > std::max(inicio, it->fim.position())) continue;
        const int prof = profundidade(it.key());
        if (prof < 0 || prof < maior) continue;
        empate = prof == maior;
        if (!empate) maisFundo = it.key(), maior = prof;
    }
    if (!empate) return maisFundo;
    return marcadorEmOrdem(p);
}

QString DocumentoRico::marcadorEmOrdem(int p) const {
    // The list puts each bookmark after its parent, so depths come from the parents already seen.
    QString melhor;
    int profundidade = -1;
    QHash<QString, int> profundidades;
    for (const auto& m : marcadores()) {
        const int prof = m.pai.isEmpty() ? 0 : profundidades.value(m.pai, -1) + 1;
        profundidades.insert(m.nome, prof);
        if (m.inicio <= p && p <= m.fim && prof > profundidade) {
            melhor = m.nome;
            profundidade = prof;
        }
    }
    return melhor;
}

// --- content

void DocumentoRico::insereCampo(QTextCursor& c, TipoCampo tipo, const QTextCharFormat& formato) {
    QTextCharFormat f = formato.properties().isEmpty() ? c.charFormat() : formato;
    f.setProperty(PropCampo, static_cast<int>(tipo));
    c.insertText(textoDoCampo(tipo), f);
    QTextCharFormat depois = f;
    depois.clearProperty(PropCampo);
    c.setCharFormat(depois);
}

TipoCampo DocumentoRico::campoDe(const QTextCharFormat& f) {
    return f.hasProperty(PropCampo) ? static_cast<TipoCampo>(f.intProperty(PropCampo)) : TipoCampo::Nenhum;
}

QString DocumentoRico::textoDoCampo(TipoCampo tipo, int pagina, int paginas) {
    switch (tipo) {
    case TipoCampo::Pagina: return QString::number(pagina);
    case TipoCampo::Paginas: return QString::number(paginas);
    case TipoCampo::Data: return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    case TipoCampo::Hora: return QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
    default: return {};
    }
}

void DocumentoRico::insereImagem(QTextCursor& c, const QImage& imagem, const QString& nome, int tag, double largura,
                                 double altura, const QString& arquivo) {
    QTextDocument* d = c.document();
    // Every image gets its own resource, so two objects never share a picture by accident. The document keeps
    // the last number it gave, so a document of many pictures does not search from the first one each time.
    static const char* const ultimaImagem = "orvanUltimaImagem";
    int n = d->property(ultimaImagem).toInt();
    QUrl url;
    do {
        url = QUrl(QStringLiteral("orvanimg://%1").arg(++n));
    } while (d->resource(QTextDocument::ImageResource, url).isValid());
    d->setProperty(ultimaImagem, n);
    d->addResource(QTextDocument::ImageResource, url, imagem);
    QTextImageFormat f;
    f.setName(url.toString());
    f.setWidth(largura > 0 ? largura : imagem.width());
    f.setHeight(altura > 0 ? altura : imagem.height());
    f.setProperty(PropNomeImagem, nome);
    f.setProperty(PropTagImagem, tag);
    if (!arquivo.isEmpty()) f.setProperty(PropArquivoImagem, arquivo);
    c.insertImage(f);
}

void DocumentoRico::insereHyperlink(QTextCursor& c, const QString& endereco, const QString& texto,
                                    const QTextCharFormat& formato) {
    QTextCharFormat anterior = c.charFormat();
    QTextCharFormat f = formato.properties().isEmpty() ? anterior : formato;
    f.setAnchor(true);
    f.setAnchorHref(endereco);
    c.insertText(texto, f);
    anterior.setAnchor(false);
    anterior.clearProperty(QTextFormat::AnchorHref);
    c.setCharFormat(anterior);
}

void DocumentoRico::insereQuebraDePagina(QTextCursor& c) {
    QTextBlockFormat b = c.blockFormat();
    c.insertBlock();
    b.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    c.setBlockFormat(b);
}

int DocumentoRico::alturaMinimaDaLinha(const QTextTable* tabela, int linha) {
    if (!tabela || linha < 0 || linha >= tabela->rows()) return 0;
    int altura = 0;
    for (int j = 0; j < tabela->columns(); ++j)
        altura = std::max(altura, tabela->cellAt(linha, j).format().intProperty(PropAlturaMinimaDaLinha));
    return altura;
}

void DocumentoRico::defineAlturaMinimaDaLinha(QTextTable* tabela, int linha, int twips) {
    if (!tabela || linha < 0 || linha >= tabela->rows()) return;
    for (int j = 0; j < tabela->columns(); ++j) {
        QTextTableCell cel = tabela->cellAt(linha, j);
        if (cel.row() != linha) continue; // covered by a cell of an earlier row
        QTextCharFormat f = cel.format();
        if (twips > 0)
            f.setProperty(PropAlturaMinimaDaLinha, twips);
        else
            f.clearProperty(PropAlturaMinimaDaLinha);
        cel.setFormat(f);
    }
}

QList<DocumentoRico::ObjetoImagem> DocumentoRico::imagens(Camada camadaEscolhida) const {
    QList<ObjetoImagem> lista;
    QTextDocument* d = camada(camadaEscolhida);
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            if (!fr.charFormat().isImageFormat()) continue;
            const QTextImageFormat f = fr.charFormat().toImageFormat();
            for (int i = 0; i < fr.length(); ++i) {
                lista.append({fr.position() + i, f.stringProperty(PropNomeImagem), f.intProperty(PropTagImagem),
                              d->resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>()});
            }
        }
    }
    return lista;
}

void DocumentoRico::removeParagrafosVaziosNoFim() {
    for (;;) {
        QTextBlock b = corpo_->lastBlock();
        QTextBlock anterior = b.previous();
        // a paragraph right after a table is the one Qt keeps there
        if (!anterior.isValid() || b.length() > 1 || QTextCursor(b).currentTable() ||
            QTextCursor(anterior).currentTable())
            return;
        QTextCursor c(b);
        c.deletePreviousChar();
    }
}

QString DocumentoRico::textoPlano() const {
    QString t = corpo_->toPlainText();
    t.replace(QChar(0x2028), QChar('\n'));
    t.replace(QChar('\n'), QStringLiteral("\r\n"));
    return t;
}

// --- RTF and files

QByteArray DocumentoRico::rtf() const { return EscreveRtf(*this); }

bool DocumentoRico::defineRtf(const QByteArray& dados) { return LeRtf(dados, *this, &erroDeLeitura_); }

bool DocumentoRico::grava(QIODevice& destino) const {
    const QByteArray dados = rtf();
    return destino.write(dados) == dados.size();
}

bool DocumentoRico::carrega(QIODevice& origem) { return defineRtf(origem.readAll()); }

bool DocumentoRico::gravaArquivo(const QString& caminho) const {
    QByteArray dados;
    if (QFileInfo(caminho).suffix().compare(QStringLiteral("txt"), Qt::CaseInsensitive) == 0)
        dados = TextoParaCp1252(textoPlano());
    else
        dados = rtf();
    // Written aside and renamed, so a failed save never leaves a truncated file behind.
    QSaveFile f(caminho);
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (f.write(dados) != dados.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

bool DocumentoRico::carregaArquivo(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray dados = f.readAll();
    if (!dados.trimmed().startsWith("{\\rtf")) {
        // Not RTF: the file's text as plain paragraphs.
        limpa();
        QTextCursor c(corpo_.get());
        QString t = Cp1252ParaTexto(dados);
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        c.insertText(t);
        corpo_->clearUndoRedoStacks();
        return true;
    }
    return defineRtf(dados);
}

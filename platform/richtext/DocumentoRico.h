#pragma once
// The suite's rich-text document: body, header and footer as three QTextDocuments sharing one page setup,
// named bookmarks kept beside the text as pairs of cursors (Qt anchors cannot be empty and its writers lose
// them), fields, named images and our own RTF form for memory streams and files.
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QMap>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextFormat>
#include <memory>

class QIODevice;
class QTextDocument;
class QTextTable;

// Lengths inside a QTextDocument are pixels at 96 per inch; the page setup and RTF count twips.
constexpr double TwipsPorPixel = 15.0;
inline double TwipsParaPixels(int twips) { return twips / TwipsPorPixel; }
int PixelsParaTwips(double pixels);

// Properties we keep on Qt's formats for what Qt itself does not model.
enum PropriedadeRica : int {
    PropCampo = QTextFormat::UserProperty + 1,            // int TipoCampo on the characters showing a field
    PropNomeImagem = QTextFormat::UserProperty + 2,       // QString: name of an image object
    PropTagImagem = QTextFormat::UserProperty + 3,        // int: tag of an image object
    PropManterJunto = QTextFormat::UserProperty + 4,      // bool: keep the paragraph's lines together
    PropManterComProximo = QTextFormat::UserProperty + 5, // bool: keep with the next paragraph
    // Paragraph borders: width in twips (0 = none) and colour, by side (top, left, bottom, right).
    PropBordaParagrafoLargura = QTextFormat::UserProperty + 10,    // .. +13
    PropBordaParagrafoCor = QTextFormat::UserProperty + 14,        // .. +17
    PropBordaParagrafoPontilhada = QTextFormat::UserProperty + 18, // bool: the paragraph's frame is dotted
    // A bullet list's own mark (QString): its character, a byte of the Windows code page held as the code point
    // of that byte because symbol fonts draw by byte, and the font that draws it.
    PropListaCaractere = QTextFormat::UserProperty + 19,
    PropListaFonte = QTextFormat::UserProperty + 20,
    // QString: the file an image was inserted from, written as a link beside the picture's own data.
    PropArquivoImagem = QTextFormat::UserProperty + 21,
    // int, twips: the least height of a table row. Qt has no row format, so every cell of the row carries it;
    // the row takes the largest. Qt's own layout does not apply it: it reaches printers and word processors
    // through the RTF form.
    PropAlturaMinimaDaLinha = QTextFormat::UserProperty + 22,
};

enum class TipoCampo : int {
    Nenhum = 0,
    Pagina = 1,
    Paginas = 2,
    Data = 3,
    Hora = 4
};
enum class Camada : int {
    Corpo = 0,
    Cabecalho = 1,
    Rodape = 2
};
enum class LadoBorda : int {
    Topo = 0,
    Esquerda = 1,
    Base = 2,
    Direita = 3
};

// Page setup, in twips as word processors keep it.
struct ConfiguracaoPagina {
    int larguraPapel = 11906; // A4
    int alturaPapel = 16838;
    bool paisagem = false;
    int margemEsquerda = 1134; // 2 cm
    int margemDireita = 1134;
    int margemSuperior = 1134;
    int margemInferior = 1134;
    int distanciaCabecalho = 709;
    int distanciaRodape = 709;
    bool operator==(const ConfiguracaoPagina&) const = default;
    // The paper as it lies: width and height swapped in landscape when given portrait.
    int larguraEfetiva() const;
    int alturaEfetiva() const;
};

struct Marcador {
    QString nome;
    int inicio = 0;
    int fim = 0;
    QString pai; // the enclosing bookmark, "" at the top
};

class DocumentoRico {
public:
    DocumentoRico();
    ~DocumentoRico();
    DocumentoRico(const DocumentoRico&) = delete;
    DocumentoRico& operator=(const DocumentoRico&) = delete;

    QTextDocument* corpo() const { return corpo_.get(); }
    QTextDocument* cabecalho() const { return cabecalho_.get(); }
    QTextDocument* rodape() const { return rodape_.get(); }
    QTextDocument* camada(Camada c) const;

    ConfiguracaoPagina pagina;

    // Empties the three layers, the bookmarks, the undo history; the page setup stays, the pages are Qt's again.
    void limpa();
    // The body's top and bottom margins in pixels at 96 per inch: the page's, or more when the header (footer) is
    // taller than its margin, the body then starting below the header and ending above the footer. A header and
    // footer that would leave less than half the sheet to the body keep the page's margins.
    void margensDoCorpo(double& topo, double& base) const;
    // A header or footer table wider than the text (measured for narrower margins) is narrowed to the text's
    // width, its columns in proportion, so that the layer keeps inside the page's margins whatever margins its
    // text was written for. Width in pixels at 96 per inch; applied to the copies a page is laid out with.
    static void estreitaTabelasALargura(QTextDocument* camada, double largura);
    // The body's width and height on a page, pixels at 96 per inch.
    double larguraDoCorpo() const;
    double alturaDoCorpo() const;
    // The writer has put a break at the end of every page of the body (Paginacao.h): the layouts of the screen
    // and of the printer let the body run into the bottom margin, so that their rounding never ends a page before
    // the writer's break.
    bool paginasProprias() const { return paginasProprias_; }
    void definePaginasProprias(bool sim) { paginasProprias_ = sim; }
    // How many pages the writer broke the body into, while the body stays as the writer left it (0 once it
    // changes, or when no writer counted them): an editor shows that count without laying the whole body out.
    int paginasDoEscritor() const { return paginasDoEscritor_; }
    void definePaginasDoEscritor(int paginas) { paginasDoEscritor_ = paginas; }
    // The default character format of new text (Arial 10 unless changed).
    QTextCharFormat formatoPadrao() const;
    void defineFontePadrao(const QString& familia, double pontos);

    // --- bookmarks: a name marks the stretch [inicio, fim) of the body and follows every edit. Bookmarks nest:
    // a new one lies inside the active bookmark when it falls within it, else inside the innermost one that
    // holds it (an empty one at another's edge lies beside it). Text inserted at a bookmark's edge stays
    // outside it, unless the bookmark is the active one or encloses it: writing into the active bookmark
    // grows it and its enclosing ones. A name already in use moves to the new place. False when the
    // positions are outside the text.
    bool insereMarcador(const QString& nome, int inicio, int fim);
    // False also when the parent already lies MaiorProfundidadeMarcadores deep.
    bool insereMarcadorEm(const QString& nome, int inicio, int fim, const QString& pai);
    bool insereMarcador(const QString& nome, const QTextCursor& cursor); // the cursor's selection
    bool existeMarcador(const QString& nome) const;
    bool removeMarcador(const QString& nome);
    // A cursor selecting the bookmark's text (null cursor when there is none).
    QTextCursor selecionaMarcador(const QString& nome) const;
    // Replaces the bookmark's text by rich text composed by the caller at a cursor; the bookmark then holds
    // exactly the new text. Returns the cursor at the end of the new text (null when there is no bookmark).
    QTextCursor reescreveMarcador(const QString& nome, const QString& textoSimples,
                                  const QTextCharFormat& formato = QTextCharFormat());
    // "" makes none active.
    void defineMarcadorAtivo(const QString& nome);
    QString marcadorAtivo() const { return ativo_; }
    // A cursor at the end of the bookmark's text, which becomes the active one (null cursor when none).
    QTextCursor vaiParaMarcador(const QString& nome);
    // Bookmarks in document order, each enclosing one before those inside it.
    QList<Marcador> marcadores() const;
    // The innermost bookmark holding position p, or "" when none.
    QString marcadorEm(int p) const;
    void limpaMarcadores();

    // --- content helpers used by writers and the RTF reader.
    static void insereCampo(QTextCursor& c, TipoCampo tipo, const QTextCharFormat& formato = QTextCharFormat());
    static TipoCampo campoDe(const QTextCharFormat& f);
    static QString textoDoCampo(TipoCampo tipo, int pagina = 1, int paginas = 1);
    // An image as an inline object; width and height in pixels (0: natural size).
    static void insereImagem(QTextCursor& c, const QImage& imagem, const QString& nome, int tag, double largura = 0,
                             double altura = 0, const QString& arquivo = QString());
    static void insereHyperlink(QTextCursor& c, const QString& endereco, const QString& texto,
                                const QTextCharFormat& formato = QTextCharFormat());
    static void insereQuebraDePagina(QTextCursor& c);
    // The least height of row `linha` of a table, twips (0: none); setting it marks every cell of the row.
    static int alturaMinimaDaLinha(const QTextTable* tabela, int linha);
    static void defineAlturaMinimaDaLinha(QTextTable* tabela, int linha, int twips);
    // Image objects of a layer: names and tags, in document order.
    struct ObjetoImagem {
        int posicao;
        QString nome;
        int tag;
        QImage imagem;
    };
    QList<ObjetoImagem> imagens(Camada c = Camada::Corpo) const;

    // Drops empty paragraphs at the end of the body (the one Qt always keeps stays).
    void removeParagrafosVaziosNoFim();
    // Plain text of the body, paragraphs separated by CR LF.
    QString textoPlano() const;

    // --- our RTF form. Reading replaces the whole document (layers, bookmarks, page setup).
    QByteArray rtf() const;
    bool defineRtf(const QByteArray& rtf);
    // Why the last reading of RTF failed, in words for the user ("" after a good one).
    QString erroDeLeitura() const { return erroDeLeitura_; }
    bool grava(QIODevice& destino) const;
    bool carrega(QIODevice& origem);
    // The format follows the extension: ".txt" plain text (Windows-1252, CR LF); ".rtf", ".doc" and any
    // other our RTF (a ".doc" written here is RTF under that name, as word processors accept).
    bool gravaArquivo(const QString& caminho) const;
    bool carregaArquivo(const QString& caminho);

private:
    struct Par {
        QTextCursor inicio;
        QTextCursor fim;
        QString pai;
        long long ordem = 0;
    };
    // The deepest bookmark that holds p, the first of the deepest in the list's order.
    QString marcadorEmOrdem(int p) const;
    long long ordem_ = 0;
    bool ajustando_ = false;
    bool paginasProprias_ = false;
    int paginasDoEscritor_ = 0;
    QString erroDeLeitura_;
    QStringList ancestrais(const QString& nome) const;
    bool insereMarcadorEm(const QString& nome, int inicio, int fim, const QString& pai, bool confereProfundidade);
    std::unique_ptr<QTextDocument> corpo_, cabecalho_, rodape_;
    QMap<QString, Par> marcadores_;
    QString ativo_;
    void ajustaMarcadores(int pos, int removidos, int inseridos);
    friend class LeitorRtf;
};

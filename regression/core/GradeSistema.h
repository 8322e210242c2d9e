#pragma once
// What the regression system needs from the sample grid's data object and from the user while it reads the
// sample. The system depends on these narrow interfaces only, so that it runs and is tested without widgets;
// the main window binds them to the sample grid, the message dialogs and the progress window.
#include <QList>
#include <QString>
#include <QStringList>

class TGradeSistema {
public:
    virtual ~TGradeSistema() = default;

    virtual int UltimaLinhaUsada() const = 0;
    virtual int UltimaColunaUsada() const = 0;
    // Row 0 holds the variable names, column 0 the element numbers.
    virtual QString TextoDaCelula(int coluna, int linha) const = 0;
    // Numeric value of a cell under its column's variable; blank cells give 0, cells that do not convert give
    // the invalid mark 1e-309.
    virtual long double ValorDaCelula(int coluna, int linha) const = 0;
    virtual long double ValorDoTexto(const QString& texto, int coluna) const = 0;

    // The variable of a column (absent columns answer false to TemVariavel and are skipped).
    virtual bool TemVariavel(int coluna) const = 0;
    virtual QString NomeDaVariavel(int coluna) const = 0;
    virtual bool VariavelUsada(int coluna) const = 0;
    virtual bool VariavelDependente(int coluna) const = 0;
    virtual bool FatorDeHomogeneizacao(int coluna) const = 0;
    // Kinds: 0 numeric, 3 equation, 5 text (others as the spreadsheet defines them).
    virtual int TipoDaVariavel(int coluna) const = 0;
    virtual QString EquacaoDaVariavel(int coluna) const = 0;
    // Decimals the column's variable shows its values with; a grid that keeps none shows whole numbers.
    virtual int CasasDecimaisDaVariavel(int /*coluna*/) const { return 0; }
    virtual void MarcaVariavelNaoUsada(int coluna) = 0;
    virtual int CelulasVazias(int coluna) const = 0;
    virtual void DefineCelulasVazias(int coluna, int valor) = 0;
    virtual int CelulasInvalidas(int coluna) const = 0;
    virtual void DefineCelulasInvalidas(int coluna, int valor) = 0;
    // The header text of the last column flagged dependent; 0 when none.
    virtual int ColunaDaVariavelDependente() const = 0;

    // Row states: a row without a state object is in use.
    virtual bool TemEstadoDaLinha(int linha) const = 0;
    virtual bool LinhaNaoUsada(int linha) const = 0;
    virtual bool LinhaSaneada(int linha) const = 0;
    virtual void DesativaAmostragem(int linha) = 0;
    // Gives the row a state object when it has none and marks it sanitised.
    virtual void MarcaAmostragemSaneada(int linha) = 0;
    // Clears the sanitised mark; a state left without marks is freed and detached from the row.
    virtual void LimpaSaneamentoDaLinha(int linha) = 0;

    // Highlights the cell a question is about (red selection) and restores the grid after it; nothing headless.
    virtual void DestacaCelula(int /*coluna*/, int /*linha*/) {}
    virtual void RestauraDestaque() {}
    virtual void RedesenhaColuna(int /*coluna*/) {}
};

// One button of a question: caption, result code and glyph index in the image holder's button list.
struct tBotaoPergunta {
    QString Legenda;
    int Resultado = 0;
    int Glifo = 0;
};

// A question about a cell, ready for the rich-text message dialog: "[xx_CAMPO_xx]" field 1 is the row number,
// field 2 the variable's name.
struct tPerguntaSistema {
    QString Titulo;
    QList<tBotaoPergunta> Botoes;
    QStringList Paragrafos;
    // Picture: "ImgCelDepInvalida" for the dependent (or the value to appraise), "ImgCelInvalida" otherwise.
    QString Imagem;
    int Largura = 700;
};

// The question as the services' rich message window asks it: the paragraphs one blank line apart, the fields put
// in, the picture and the button glyphs from the program's own images.
struct tPedidoMensagem;
tPedidoMensagem PedidoDaPergunta(const tPerguntaSistema& Pergunta, const QStringList& Campos);

// Result codes of the question buttons.
enum : int {
    rpCorrigirCelula = -200,
    rpRetirarLinha = -201,
    rpRetirarLinhasComZero = -202,
    rpRetirarVariavel = -203,
    rpProcessarComoEsta = -204,
    rpIgnorarVazias = -205,
    rpCancelar = 2,
};

// The questions of the sample read. modo 0 inferential, 1 descriptive; comTexto: the cell holds a text whose
// value is zero (only the blank/zero question looks at it).
tPerguntaSistema PerguntaCelulaVazia(int modo, bool dependente, bool fator, bool comTexto);
tPerguntaSistema PerguntaCelulaInvalida(int modo, bool dependente, bool fator);

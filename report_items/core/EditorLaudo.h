#pragma once
// The editor that report items write into: a rich-text document, a cursor and the current character and
// paragraph attributes, as a word processor keeps them while text is typed. Items move the cursor into
// their bookmarks, set attributes and write; every paragraph end takes the attributes in force.
#include "base/core/Cores.h"
#include "platform/richtext/DocumentoRico.h"

#include <QList>
#include <QMetaObject>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>

class QTextTable;

// The colour value that stands for "no background".
inline constexpr TCor SemCorDeFundo = 16777215;

class TEditorLaudo {
public:
    explicit TEditorLaudo(DocumentoRico* Documento);
    ~TEditorLaudo();
    TEditorLaudo(const TEditorLaudo&) = delete;
    TEditorLaudo& operator=(const TEditorLaudo&) = delete;

    DocumentoRico* Documento() const { return doc_; }
    QTextCursor& Cursor() { return cursor_; }

    // --- attributes of the text written next
    QString NomeFonte() const;
    void DefineNomeFonte(const QString& Nome);
    int TamanhoFonte() const;
    void DefineTamanhoFonte(int Pontos);
    // Style bits of the report's text formats: 1 bold, 2 italic, 512 underline, 1024 strike-out.
    int32_t Estilo() const;
    void DefineEstilo(int32_t Estilo);
    TCor CorTexto() const;
    void DefineCorTexto(TCor Cor);
    // SemCorDeFundo removes the background.
    TCor CorFundo() const;
    void DefineCorFundo(TCor Cor);
    bool Sobrescrito() const;
    void DefineSobrescrito(bool Sim);
    const QTextCharFormat& Atributos() const { return atributos_; }
    void DefineAtributos(const QTextCharFormat& f) { atributos_ = f; }

    // --- attributes of the paragraph at the cursor (and of those that a paragraph end starts from it)
    // 0 left, 1 centre, 2 right, 3 justified.
    void DefineAlinhamento(int Alinhamento);
    int Alinhamento() const;
    // Line spacing in twips; 0 or more with Multiplo as a multiple of single spacing (240 = single).
    void DefineEntrelinha(int Twips);
    void DefineEspacoAntes(int Twips);
    void DefineEspacoDepois(int Twips);
    int EspacoAntes() const;
    int EspacoDepois() const;
    void DefineRecuos(int EsquerdoTwips, int PrimeiraLinhaTwips);
    void DefineRecuoDireito(int Twips);
    void DefineManterJunto(bool Sim);
    void DefineManterComProximo(bool Sim);
    bool ManterComProximo() const;
    // Left tab stops of the paragraph, in twips; an empty list removes them.
    void DefineTabulacoes(const QList<int>& Twips);
    // Alignment, indents, spacing and keep flags back to a plain paragraph.
    void ParagrafoPadrao();

    // --- writing
    // Text at the cursor; "\r" ends the paragraph, "\t" is a tab. An empty text writes nothing.
    void Escreve(const QString& Texto);
    void QuebraDePagina();
    // The rich text of [Inicio, Fim) of another document at the cursor. Each paragraph put in keeps its own
    // attributes, and the paragraph the text lands in front of keeps its own.
    void InsereTrecho(const QTextDocument* Origem, int Inicio, int Fim);

    // --- bookmarks
    // Moves the cursor to the end of the bookmark's text and makes it the one that grows while written
    // into; false when there is none.
    bool VaiParaMarcador(const QString& Nome);
    // Empties the bookmark (it stays, empty, with the cursor in it); false when there is none.
    bool EsvaziaMarcador(const QString& Nome);
    // Creates an empty bookmark at the cursor inside the one being written.
    bool InsereMarcador(const QString& Nome);
    // The cursor just past the bookmark's end; the bookmark around it becomes the one written into.
    bool SaiDoMarcador(const QString& Nome);

    // --- state the report writer and the items switch
    bool MostraMarcadores = false;
    int AtualizacaoSuspensa = 0;
    bool SomenteLeitura = false;

private:
    DocumentoRico* doc_;
    QTextCursor cursor_;
    QTextCharFormat atributos_;
    // While a report is written the body is not laid out: a body shown in pages lays every paragraph and table
    // after an edit out again at each edit, so that writing an item cost as many layouts of the rest of the report
    // as it made edits. The layout comes back once, when the writing ends, as far as the last text written.
    bool suspendeuDisposicao_ = false;
    int fimDoEscrito_ = -1;
    QMetaObject::Connection mudancas_;
    void suspendeDisposicao();
    void retomaDisposicao();
    friend void AtivaMarcadores(TEditorLaudo* Editor);
    friend void DesativaMarcadores(TEditorLaudo* Editor);
};

// Suspends screen updates and shows bookmark codes while a report is written; DesativaMarcadores undoes it.
void AtivaMarcadores(TEditorLaudo* Editor);
void DesativaMarcadores(TEditorLaudo* Editor);

#pragma once
// The report items: the base every kind stands on, the table of the 62 kinds, the write cycle by which an
// item writes its block between its own bookmarks, the text and number services items write with, the
// error notice, and the settings each item keeps per statistical mode in the report settings file.
#include "base/core/Modalidade.h"
#include "base/core/RegistroFonte.h"
#include "base/core/Troca.h"
#include "report_items/core/ContextoDosItens.h"
#include "report_items/core/EditorLaudo.h"
#include "report_items/core/EstadoDoOrvan.h"

#include <QDate>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QTextBlockFormat>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TSistema;
class TGridOrvanDados;
class TPesquisa;
struct tLayoutDosMelhoresModelos;

// ---- kinds

enum tCategoriaItem : uint8_t {
    CategoriaTexto = 1,
    CategoriaTabela = 2,
    CategoriaGrafico = 3,
    CategoriaMultiGrafico = 4,
};
// Mode sets: bit 0 the inferential mode (I), bit 1 the descriptive mode (D).
enum : uint8_t {
    ModosI = 1,
    ModosD = 2,
    ModosID = 3,
};
// Cause flags of the error notice.
enum : uint16_t {
    CausaAmostra = 1,
    CausaTransformacoes = 2,
    CausaSemTexto = 4,
    CausaModelo = 8,
    CausaSignificancias = 16,
    CausaSaneamento = 32,
    CausaAvaliando = 64,
    CausaResumoTecnico = 128,
    CausaUsuarioOuDisco = 256,
};

// The kinds, named after their classes. Report settings and the report order keep these numbers, so each
// value stays.
enum tTipoDeItem : int32_t {
    TipoInfoUsuario = 1,
    TipoResumoTecnico = 2,
    TipoTabelaAmostragem = 3,
    TipoDescricaoVariaveisD = 4,
    TipoDescricaoVariaveisI = 5,
    TipoModelosPesquisados = 6,
    TipoEstatisticasBasicas = 7,
    TipoMicronumerosidade = 8,
    TipoEstatNaoTransformadas = 9,
    TipoTabValorEstimado = 10,
    TipoModelo = 11,
    TipoEquacaoHomog = 12,
    TipoRegressores = 13,
    TipoANOVA = 14,
    TipoCorrelacao = 15,
    TipoCorrelacoesParciais = 16,
    TipoTesteCorrelacoesParciais = 17,
    TipoSomatorios = 18,
    TipoSigRegrBicaudal = 19,
    TipoSigRegrUnicaudal = 20,
    TipoTabResiduos = 21,
    TipoTabResiduosDeletados = 22,
    TipoEstatResiduos = 23,
    TipoMomentosCentrais = 24,
    TipoIntervalosClasse = 25,
    TipoEliminadas = 26,
    TipoOutliers = 27,
    TipoDistrResiduos = 28,
    TipoTesteKolmogorov = 29,
    TipoTesteSequencias = 30,
    TipoAutoCorrelacao = 31,
    TipoTesteCook = 32,
    TipoFormacaoValores = 33,
    TipoExtrapolacao = 34,
    TipoExtrapolacaoFatores = 35,
    TipoIntervalosdeConfianca = 36,
    TipoDerivadas = 37,
    TipoAvaliando_x_Amostra = 38,
    TipoLXYA = 39, // a code without an item class
    TipoLXAM = 40, // a code without an item class
    TipoDispersao = 41,
    TipoDispTransformada = 42,
    TipoGrafValEst_x_ValObserv = 43,
    TipoGraficoDistrVariaveis = 44,
    TipoGrafDistrVariaveisNaoT = 45,
    TipoResiduos = 46,
    TipoResiduosQuadraticos = 47,
    TipoGrafResiduosDeletados = 48,
    TipoGrafResiduosNormalizados = 49,
    TipoGrafResiduosStudentizados = 50,
    TipoGrafHiiRi2 = 51,
    TipoHistograma = 52,
    TipoOgiva = 53,
    TipoGrafOutliers = 54,
    TipoGrafNormalidade = 55,
    TipoGrafKolmogorov = 56,
    TipoGrafAutoCorrelacao = 57,
    TipoMulticolinearidade = 58,
    TipoResxNUsadas_DesvxVar = 59,
    TipoRegressao2D = 60,
    TipoRegressao3D = 61,
    TipoCurvaNivel = 62,
};

constexpr int NumeroDeTiposDeItem = 62;
struct tRegistroTipoItem {
    const char* Codigo;
    int32_t Tipo;
};
// Record i (1-based) of the kind table; i outside 1..62 gives nullptr.
const tRegistroTipoItem* RegistroDoTipo(int Tipo);
// The kind number of the code (exact, case-sensitive), or -1.
int NumeroDoTipoDeItem(const QString& Codigo);
bool CategoriasCompativeis(uint8_t A, uint8_t B);

// Suffixes of the bookmarks inside an item's block, in document order.
inline const QString SufixoTitulo = QStringLiteral("TT");
inline const QString SufixoAviso = QStringLiteral("ST");
inline const QString SufixoConteudo = QStringLiteral("CT");
inline const QString SufixoComentarios = QStringLiteral("CC");
inline const QString SufixoFinal = QStringLiteral("FX");
inline const QString SufixoTabela = QStringLiteral("TB");
// The bookmark that holds the whole generated body of a report.
inline const QString MarcadorDoLaudo = QStringLiteral("LDIP");

inline const QString TextoValorInvalido = QStringLiteral("«valor inválido»");
inline const QString TextoErroDeCalculo = QStringLiteral("[erro de cálculo]");

// A figure an item worked out for its last write, kept so that it can be checked from outside against an
// independent computation: its fields in order, NAN for a figure written «valor inválido», 1e308 for the
// infinity mark.
struct tFiguraDoItem {
    QString Nome;
    std::vector<long double> Campos;
    // Texts that follow the numbers (captions, point labels), or the figure itself when it has no fields (a
    // variable's name).
    QStringList Textos = {};
};
using tFigurasDoItem = std::vector<tFiguraDoItem>;

// ---- the base

class tItemLaudo {
public:
    tItemLaudo(tContextoDosItens& Contexto, const QString& Titulo, int32_t Tipo, uint8_t Categoria, uint8_t Modos);
    virtual ~tItemLaudo();
    tItemLaudo(const tItemLaudo&) = delete;
    tItemLaudo& operator=(const tItemLaudo&) = delete;

    // Runs the kind's default formats and options; every item is made through CriaItem, which calls it
    // once the object is whole (a constructor cannot reach the kind's overrides).
    void Inicializa();

    // --- virtual operations, in slot order
    virtual void RegistraErro(uint8_t Causa, QString& Texto);
    virtual void CriaMarcadores();
    virtual void DescrevePontoGrafico(QString& Linha1, QString& Linha2, QString& Linha3, long double X, long double DX,
                                      long double Y, long double DY);
    virtual uint8_t SituacaoNaNorma();
    virtual void MontaListaGraficos();
    // The context's exponent marks are the text's until the returned guard goes: whoever begins a writing keeps
    // it past FinalizaEscrita, and a writing left when it raised gives them back with its guard.
    [[nodiscard]] virtual TTroca<tMarcasDeExpoente> IniciaEscrita(TEditorLaudo* Editor, uint8_t Modo);
    virtual void CalculaLayout();
    virtual void DefineFormatosPadrao();
    virtual void DefineOpcoesPadrao();
    virtual bool EstaDesatualizado();
    virtual void Escreve();
    virtual void VaiParaMarcador(const QString& Sufixo);
    virtual void VaiParaItem();
    virtual void EscreveConteudo(int Argumento);
    virtual void EscreveTitulo();
    virtual void ReescreveTitulo();
    virtual void FinalizaEscrita(int32_t LinhasEmBranco);
    virtual void CopiaFormatoTitulo(const tItemLaudo& Outro);
    virtual void CopiaFormatoSubtitulo(const tItemLaudo& Outro);
    // AplicaSomenteAparencia: a chart format copied from another item gives only its appearance, and this item
    // keeps its own variables and ranges (the item dialog's apply commands); false copies the format whole.
    virtual void CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia);
    virtual void CopiaFormatoComentarios(const tItemLaudo& Outro);
    virtual void CopiaFormatos(const tItemLaudo& Outro, bool AplicaSomenteAparencia);
    virtual void LeConfiguracoes();
    virtual void GravaConfiguracoes();

    // --- titles and inclusion of the current mode
    QString TituloPadrao() const;
    void DefineTituloPadrao(const QString& Texto);
    QString Titulo() const;
    void DefineTitulo(const QString& Texto);
    bool TituloAlterado() const;
    bool IncluidoNoRelatorio() const;
    void DefineIncluidoNoRelatorio(bool Sim);
    void GravaTitulos();
    void CopiaFormatoDestaques(const tItemLaudo& Outro);

    // Kinds whose figures follow the estimate statistic (0 median, 1 mean, 2 mode) take it here and answer
    // true; the base has none.
    virtual bool DefineEstimativaDoItem(int Estimativa);
    // The model and value-formation items refer to each other; the report configuration introduces them once
    // both exist. Other kinds ignore it.
    virtual void AssociaItem(tItemLaudo* Outro) {}
    // The figures of the last write, for the kinds that keep them.
    virtual void Figuras(tFigurasDoItem& Lista) const { Lista.clear(); }
    // Whether the item writes figures of the fitted model or of the processed sheet: such an item rewritten over a
    // report made from another fit, or with no fit in memory, would replace the report's figures.
    virtual bool UsaFigurasDoModelo() const { return true; }

    bool AvisaDadosNaoProcessados(bool EscreveAviso);
    void MantemTituloComTexto();
    void LiberaQuebraParagrafo();

    // --- text services
    void AplicaFonteTitulo();
    void AplicaFonteSubtitulo();
    void AplicaFonteCorpo(bool ComParagrafo);
    void AplicaFonteDestaques(bool ComParagrafo);
    void AplicaFonteComentarios(bool ComParagrafo);
    void DefineCorFundo(TCor Cor);
    void EscreveTexto(const QString& Texto);
    void EscreveValor(bool Destacado, const QString& Texto);
    void EscreveNomeDaNorma(bool Destacado);
    void EscreveLinhasEmBranco(int Quantidade, int Tamanho);
    void CompletaComPontos(const QString& Texto, int Largura, QString& Resultado, int LarguraPonto);
    void FormataNumero(QString& Texto, long double Valor) const;
    void FormataNumeroComOpcoes(long double Valor, int Digitos, int Decimais, bool Milhar, bool CompletaDecimais,
                                bool SemLimiteDecimais, bool SemNotacaoCientifica, QString& Texto) const;
    int LarguraTipicaNumero(const tRegistroFonte& Formato) const;
    // Pixels of the screen.
    int AlturaTexto(const QString& Texto, const QFont& Fonte) const;
    int AlturaTextoTwips(const QString& Texto, const tRegistroFonte& Formato) const;
    int LarguraTextoTwips(const QString& Texto, const tRegistroFonte& Formato) const;
    int LarguraTextoAtual(const QString& Texto) const;
    int LarguraTextoEditor(const QString& Texto) const;
    void EscreveAvisoValoresInvalidos();
    void EscreveAvisoCaracteristicasNaoInformadas(const QString& Oque);
    void EscreveAvisoErros();

    // --- fields
    // What the item reads of the program for every write, figure and setting; it outlives the item.
    tContextoDosItens& Contexto;
    uint16_t Causas = 0;
    uint8_t Icone = 0;
    uint8_t SubtipoGrafico = 0; // chart items: line, bars, area... (0 none)
    bool QuebraPaginaAntes = false;
    QString TituloPadraoI, TituloI, TituloPadraoD, TituloD;
    QString Artigo;
    int32_t Tipo = 0;
    int32_t NumeroDoItem = 0;
    QString Codigo;
    uint8_t Categoria = 0;
    uint8_t Modos = 0;
    bool IncluirI = true;
    bool IncluirD = true;
    int32_t AlturaUtil = 0;
    int32_t LarguraUtil = 0;
    bool Destaque1 = true, Destaque2 = true, Destaque3 = true;
    tRegistroFonte FormatoTitulo{};
    bool TituloNumerado = false;
    tRegistroFonte FormatoSubtitulo{};
    tRegistroFonte FormatoDoCorpo{};
    int32_t EntrelinhaCorpo = 240;
    tRegistroFonte FormatoDestaques{};
    tRegistroFonte FormatoComentarios{};
    bool IncluirComentarios = true;
    bool IncluirAnalise = true;
    int32_t EntrelinhaComentarios = 240;
    TEditorLaudo* Editor = nullptr;
    int32_t RecuoMarcador = 0;
    uint8_t Modo = 0;
    bool Escrevendo = false;
    bool EscreveTituloAtivo = true;

protected:
    // The program's working state, as the item reads it.
    const tEstadoDoOrvan& Estado() const { return Contexto.Estado; }
    // The exponent marks of the item's numbers: the text's while an item of the context writes.
    const tMarcasDeExpoente& MarcasDeExpoente() const { return Contexto.MarcasDeExpoente; }
    // The regression system of the open spreadsheet (none before one exists).
    TSistema* sistema() const { return Contexto.Estado.Sistema(); }
    // "Um"/"um" and "Uma"/"uma" when the report's options write numbers of one in words, else "1".
    void TextoUm(bool Maiuscula, QString& Texto) const;
    void TextoUma(bool Maiuscula, QString& Texto) const;
    // Section of the settings file for the program's current mode ("" when no mode is set).
    QString Secao() const;
    // The program's current statistical mode, as the criteria routines take it (none set: the inferential mode).
    int ModalidadeAtual() const;
    void LeFormato(const QString& Secao, tRegistroFonte& F, const QString& Nome, const QString& Cor,
                   const QString& Fundo, const QString& Estilo, const QString& Tamanho, const QString& PadraoNome,
                   TCor PadraoCor, int PadraoEstilo, int PadraoTamanho);
    void GravaFormato(const QString& Secao, const tRegistroFonte& F, const QString& Nome, const QString& Cor,
                      const QString& Fundo, const QString& Estilo, const QString& Tamanho);
    void AplicaFormato(const tRegistroFonte& F);
    void AplicaParagrafo(int Alinhamento, int Entrelinha);
    // Switches the context's exponent marks to the text's until the guard goes.
    [[nodiscard]] TTroca<tMarcasDeExpoente> MarcasDaEscrita();
    QTextBlockFormat FormatoDoParagrafoSeguinte() const;
    void RestauraParagrafoSeguinte(const QTextBlockFormat& Formato);

private:
    bool reescrevendoTitulo_ = false;
};

// Items of text kinds add nothing to the base.
class tItemTexto : public tItemLaudo {
public:
    using tItemLaudo::tItemLaudo;
};

// Makes an item of a kind whose class is built (nullptr otherwise) on the context, defaults applied.
std::unique_ptr<tItemLaudo> CriaItem(int Tipo, tContextoDosItens& Contexto);
template <class T, class... A> std::unique_ptr<T> NovoItem(tContextoDosItens& Contexto, A&&... a) {
    auto p = std::make_unique<T>(Contexto, std::forward<A>(a)...);
    p->Inicializa();
    return p;
}

// ---- unit state and routines

// The two default font names: titles and subtitles; body, highlights, comments and table cells.
extern QString FontePadrao1;
extern QString FontePadrao2;
// Chooses them from the fonts installed: "Tahoma", else "Arial", else "Times New Roman".
void EscolheFontesPadrao(const QStringList& FontesInstaladas);
void EscolheFontesPadrao();

// "Um"/"um" and "Uma"/"uma" when the options write numbers of one in words, else "1".
void TextoUm(const tOpcoesRelatorio& Opcoes, bool Maiuscula, QString& Texto);
void TextoUma(const tOpcoesRelatorio& Opcoes, bool Maiuscula, QString& Texto);

bool EscritaCancelada();
void ListaMarcadoresDeItens(const DocumentoRico& Documento, QStringList& Lista);
void MoveItemNoDocumento(tItemLaudo* Item, tItemLaudo* Seguinte, TEditorLaudo* Editor);
void DefineEstimativaNosItens(const tContextoDosItens& Contexto, int Estimativa);

// Width of a text in twips in a font (name, points, style bits of the report formats).
int MedeTextoTwips(const QString& Texto, const QString& Fonte, int Pontos, int32_t Estilo);
int MedeAlturaTwips(const QString& Texto, const QString& Fonte, int Pontos, int32_t Estilo);

#pragma once
// The native spreadsheet file (.Qv3; also the exchange file left by the database processor).
//
// Reading and writing go through an image of the file's records (TPlanilhaDoArquivo): the byte layout and every
// check of what the file claims live in one place, apart from how the sheet fills the grid.
#include "base/core/QvBase.h"
#include "spreadsheet/core/Avaliando.h"
#include "spreadsheet/core/BlocoDaPesquisaNoArquivo.h"
#include "spreadsheet/core/TLeituraGravacaoDados.h"

#include <QStringList>
#include <vector>

struct tEstadoDaJanelaDoOrvan;

constexpr int MaximoDeColunasNoArquivo = 255;
constexpr int MaximoDeLinhasNoArquivo = 32767;
constexpr uint8_t ModoInferencialNoArquivo = 0xFF;
constexpr uint8_t ModoFatoresNoArquivo = 0xDD;

// A blank numeric or qualitative cell. Its exponent byte is 0, so any Real48 reader takes it for 0 and the layout
// stays what every reader expects; no value is ever written this way, since a zero is six zero bytes.
inline constexpr uint8_t Real48EmBranco[6] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
// A blank dichotomic cell: neither of the two marks a written value uses.
constexpr uint8_t MarcaDicotomicaEmBranco = 0xFF;

// The 64-byte page block that goes before every rich-text block.
struct TBlocoDePagina {
    std::array<int32_t, 6> valores{}; // right, left, top, bottom margins; header and footer distances
    uint8_t atualizado = 0;           // byte 24
    uint8_t travado = 0;              // byte 25
    QByteArray reservado = QByteArray(38, '\0');
};

struct TBlocoRico {
    TBlocoDePagina pagina;
    QByteArray documento; // the document stream, uncompressed; empty: no document
};

// One variable block: the fields of the variable and its cells as the file holds them.
struct TVariavelDoArquivo {
    QString Nome, Descricao;
    uint8_t Usada = 0, Dependente = 0, FatorDeHomogeneizacao = 0, Comportamento = 0, Alinhamento = 0, Tipo = 0;
    int16_t Largura = 64;
    uint8_t CasasDecimais = 0, PontosDeMilhar = 0;
    QString NomeDaTabela;
    QList<TOpcaoDoArquivo> Opcoes;         // qualitative options
    QString TextoDicotomico, Item1, Item2; // dichotomic: "a|b" and the two texts
    QString Equacao, EquacaoAuxiliar;
    uint8_t FormatoDaData = 0;
    double DataDeReferencia = 0.0;
    // Cells of rows 1..R by kind: numeric and qualitative values, dichotomic bytes, dates, texts. A blank date
    // is the zero date, a blank dichotomic cell MarcaDicotomicaEmBranco, a blank text the empty string.
    std::vector<long double> Valores;
    std::vector<uint8_t> ValoresEmBranco; // numeric and qualitative: 1 where the cell is blank
    std::vector<uint8_t> Marcas;
    std::vector<double> Datas;
    QStringList Textos;
};

struct TLinhaDoArquivo {
    int16_t numero = 0;
    uint8_t naoUsada = 0;
};

struct TLaudoNoArquivo {
    QString nome;
    int indiceNaLista = -1; // the entry's index in the main window's list, shown while it is written
    TBlocoRico bloco;
};

struct TPlanilhaDoArquivo {
    QString notas;
    int16_t alturaDaLinha = 30;
    std::vector<TLinhaDoArquivo> linhas;
    std::vector<TVariavelDoArquivo> variaveis;
    QStringList listaDoAvaliando;
    tDescricaoDoAvaliando descritor;
    QString resumoCurto; // first 250 characters of the summary's plain text
    uint8_t modo = ModoInferencialNoArquivo;
    bool temResumo = false, temRodape = false, temCabecalho = false; // read from the file
    TBlocoRico resumo, rodape, cabecalho;
    std::vector<TLaudoNoArquivo> laudos;
    int16_t laudoAtivo = 0;
    bool temPesquisa = false;
    QByteArray pesquisa; // TamanhoDoBlocoDaPesquisa bytes when temPesquisa
    QString senhaDeLeitura, senhaDeAlteracao;
    uint8_t editavel = 1;
    // A sheet handed over without any report part: no summary, header, footer or report blocks are written and
    // their positions read -1.
    bool semBlocosDoLaudo = false;
    // The progress window's caption when the writer's own does not fit the occasion.
    QString tituloDoProgresso;

    // What a read found out.
    int formato = fmtOrvanAtual;
    bool formatoAtual = false;
    int linhasDeclaradas = -1; // R and C once read (-1 before)
    int colunasDeclaradas = -1;
    int colunasCompletas = 0;    // variable blocks read whole
    bool paradaNaColuna = false; // reading stopped inside a variable block
    bool avaliandoLido = false;  // records 8 and 9 read
    bool resumoCurtoLido = false;
    bool modoLido = false;
    // The file has no trailer and holds more after record 10 than an older form does, or its sheet carries marks
    // only the current form writes, or its trailer does not fit the blocks before it: a current file cut short or
    // shifted, whose summary, header, footer, reports and search are lost. Its sheet is read whole.
    bool incompleto = false;
    // The search record does not run up to the positions record, or its block lacks the marker: the search it held
    // was damaged, and was either not taken or taken only as far as it went.
    bool pesquisaDanificada = false;
};

// gzip member of a stream (default compression, no name, comment or time); empty for an empty stream.
QByteArray CompactaGzip(const QByteArray& dados);
// The stream of one gzip member; false when the bytes are not one sound member or claim an absurd size.
bool DescompactaGzip(const QByteArray& membro, QByteArray& dados);

class TArquivoOrvan : public TLeituraGravacaoDados {
public:
    TArquivoOrvan();

    bool LeArquivo(const QString& nomeDoArquivo, TGridOrvanDados* grade, int& laudoAtivo, TListaDeLaudos* laudos,
                   QString& notas, TEditorDoArquivo* resumoTecnico, TEditorDoArquivo* rodape,
                   TEditorDoArquivo* cabecalho, uint8_t* blocoDaPesquisa, tAvaliando& avaliando) override;
    bool GravaArquivo(const QString& nomeDoArquivo, TGridOrvanDados* grade, int laudoAtivo,
                      const TListaDeLaudos* laudos, const QString& notas, TEditorDoArquivo* resumoTecnico,
                      TEditorDoArquivo* rodape, TEditorDoArquivo* cabecalho, const uint8_t* blocoDaPesquisa,
                      const tAvaliando& avaliando) override;
    bool ArquivoValido(const QString& nomeDoArquivo) override;
    QString DescricaoDoArquivo(const QString& nomeDoArquivo) override;
    QString LeResumoTecnico(const QString& nomeDoArquivo) override;
    void ReportaErro(int codigo, int operacao) override;
    virtual bool GravaCabecalho(bool mascarado);

    // The records of a file, without the grid. `confereSenha` is asked, when the file has a read password,
    // whether reading may go on. False on an I/O error (reported) or a refused password.
    bool LePlanilha(const QString& nomeDoArquivo, TPlanilhaDoArquivo& planilha,
                    const std::function<bool(const QString& senhaDeLeitura)>& confereSenha = {});
    // Writes the records. A sheet that the layout cannot hold is refused with a message before the file is made.
    bool GravaPlanilha(const QString& nomeDoArquivo, const TPlanilhaDoArquivo& planilha);
    // The statistics window whose sheet is written: a recovery copy it is saving is written without a progress
    // window or a creation-failure message. None (the database programs): written as any other file.
    void DefineEstadoDaJanela(const tEstadoDaJanelaDoOrvan* Janela) { FJanela = Janela; }

    bool SenhaRecusada() const { return FSenhaRecusada; }
    // Whether the last read refused a protected sheet that lost its passwords (the reason was shown).
    bool ProtegidoRecusado() const { return FProtegidoRecusado; }
    // Whether the last read found the file cut short after its sheet (TPlanilhaDoArquivo::incompleto).
    bool ArquivoIncompleto() const { return FIncompleto; }
    // Whether the last GravaPlanilha got as far as creating its file.
    bool ArquivoFoiCriado() const { return FArquivoCriado; }
    // The page block of the last rich-text block read or written.
    const TBlocoDePagina& BlocoDePagina() const { return FBlocoDePagina; }

    // Text of a sheet that cannot be stored, empty when it can.
    static QString LimiteExcedido(int colunas, int linhas);

protected:
    // Where record 16 points (-1: absent); BlocosEncadeados checks the positions against the file.
    struct TPosicoesDosBlocos {
        int32_t pesquisa = -1, resumo = -1, cabecalho = -1, rodape = -1, laudos = -1;
        int16_t quantosLaudos = 0;
        qint64 fimDosBlocos = 0;
    };
    // The steps of a read, one per record group: each is false when the reading ends there (the error is
    // reported by then).
    bool AbreParaLeitura(const QString& nomeDoArquivo);
    void EncerraLeitura();
    bool LeAbertura(TPlanilhaDoArquivo& p);
    bool LeSenhas(TPlanilhaDoArquivo& p);
    bool ConfereSenhaDeLeitura(const TPlanilhaDoArquivo& p, const std::function<bool(const QString&)>& confereSenha);
    bool LeAmostragens(TPlanilhaDoArquivo& p);
    bool LeVariaveis(TPlanilhaDoArquivo& p);
    bool LeAvaliando(TPlanilhaDoArquivo& p);
    bool LeResumoCurtoEModo(TPlanilhaDoArquivo& p);
    bool ConfereInicioDoResumoCurto(TPlanilhaDoArquivo& p, qint64 inicio);
    void ConfereFimDaFormaAnterior(TPlanilhaDoArquivo& p);
    bool RecusaProtegidoSemSenhas(TPlanilhaDoArquivo& p);
    bool LePosicoes(TPlanilhaDoArquivo& p, TPosicoesDosBlocos& pos);
    bool BlocosEncadeados(const TPosicoesDosBlocos& pos);
    void PerdeBlocosDoLaudo(TPlanilhaDoArquivo& p);
    bool LeBlocosDoLaudo(TPlanilhaDoArquivo& p, const TPosicoesDosBlocos& pos);
    bool LeLaudos(TPlanilhaDoArquivo& p, const TPosicoesDosBlocos& pos);
    bool LePesquisa(TPlanilhaDoArquivo& p, const TPosicoesDosBlocos& pos);
    // The record groups of a write that stand alone: each is false at the first write that fails.
    bool GravaAvaliando(const TPlanilhaDoArquivo& p);
    bool GravaPesquisa(const TPlanilhaDoArquivo& p);
    bool GravaSenhasEFecho(const TPlanilhaDoArquivo& p, int32_t posResumoCurto);

    bool LeBlocoRico(TBlocoRico& bloco);
    bool GravaBlocoRico(const TBlocoRico& bloco);
    bool LeVariavel(TVariavelDoArquivo& v, int linhas);
    bool GravaVariavel(const TVariavelDoArquivo& v, int linhas);
    void Passo(const QString& texto);

    TBlocoDePagina FBlocoDePagina;
    bool FSenhaRecusada = false;
    bool FIncompleto = false;
    bool FCabecalhoSemSenhas = false; // the header as written for a sheet without passwords (not masked)
    bool FProtegidoSemSenhas = false; // a masked header and no trailer to read the passwords from
    bool FProtegidoRecusado = false;
    // Reading the sheet's records of a file that has its trailer: it is whole, so a record that runs past the end was
    // read under a count that does not fit what follows, and the file is damaged, not cut.
    bool FLendoPlanilhaInteira = false;
    QStringList FListaDoAvaliandoComoGravada; // the property list before the older forms' "=" became "¨"
    bool FArquivoCriado = false;
    qint64 FDepoisDasNotas = 0;  // where the sheet's records begin
    qint64 FFimDoRegistro10 = 0; // where the first block after the sheet begins
    bool FProgressoAberto = false;
    qint64 FDescompactado = 0; // bytes of the compressed blocks decompressed so far
    const tEstadoDaJanelaDoOrvan* FJanela = nullptr;
};

#pragma once
// A new database made from the open one: the same record sheets and columns under a new name and data file,
// with all of its records, none, or what the data grid shows. Nothing of the source changes, and a clone that
// does not finish (refused, interrupted, a write that fails) leaves no file of its own and no registry entry.
#include "database_model/core/T_DBF.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <vector>

class TCustomIniFile;
class TEstrutBancoDeDados;

// Bits of the clone mode; the modes used are 1, 2, 4, 12, 20 and 28 (4 alone copies like 1).
enum TModoDeClone : int {
    mcTodosOsDados = 1,
    mcSemDados = 2,
    mcParteDosDados = 4,
    mcRegistrosVisiveis = 8,
    mcCamposVisiveis = 16,
};
inline bool SoRegistrosVisiveis(int modo) { return (modo & mcParteDosDados) && (modo & mcRegistrosVisiveis); }
inline bool SoCamposVisiveis(int modo) { return (modo & mcParteDosDados) && (modo & mcCamposVisiveis); }

// The options kept in "Geral" of the program's settings.
struct TOpcoesDeClone {
    bool TodosOsDados = true, SemDados = false, ParteDosDados = false;
    bool SoCamposVisiveis = false, SoRegistrosVisiveis = false;
    bool NomeAutomatico = true;
};
TOpcoesDeClone LeOpcoesDeClone(const TCustomIniFile& ini, bool gerador);
bool GravaOpcoesDeClone(TCustomIniFile& ini, const TOpcoesDeClone& opcoes);
int ModoDasOpcoes(const TOpcoesDeClone& opcoes);

// IncrementaNumeroFinal of the name until it is not registered.
QString NomePropostoParaClone(const TCustomIniFile& registro, const QString& nome);
// The new name with every character outside the allowed set made "_", and ".db".
QString ArquivoAutomaticoDoClone(const QString& nomeNovo);
// The description memo at the start: the comments under "Clone do banco de dados:", or one line without them.
QStringList DescricaoInicialDoClone(const QString& nome, const QStringList& comentarios);

// The information group's texts.
QString DescricaoDosCampos(int modo, const TContagemDeCampos& arquivo, const TContagemDeCampos& grade);
QString DescricaoDosRegistros(int modo, const TContagemDeCampos& arquivo, const TContagemDeCampos& grade);
struct TTextosDoModo {
    QString Titulo; // the form's caption
    QString Rotulo; // the mode label
    QColor Cor;
};
TTextosDoModo TextosDoModo(int modo);
// The confirmation's rich text, with the four fields of the question (name, new name, name, name).
QString TextoDaConfirmacaoDoClone(int modo);

// What the clone reports while it runs; the form shows it and answers whether "Interromper clonagem" was chosen.
class TAcompanhamentoDaClonagem {
public:
    virtual ~TAcompanhamentoDaClonagem() = default;
    virtual void Estado(const QString& texto) = 0;
    virtual void Progresso(int percentual) = 0;
    virtual void RegistroCopiado(const QString& texto) = 0;
    // Lets the window run its events; true once the interruption was asked for.
    virtual bool Interrompido() = 0;
};

struct TPedidoDeClone {
    QString NomeNovo;
    QString ArquivoNovo; // with its extension, no folder
    int Modo = mcTodosOsDados;
    QStringList Descricao;
    // What the data grid shows; needed by the modes that take part of the data.
    const TConjuntoDaGrade* Grade = nullptr;
};

// The columns the clone's table is made of: the open database's panels (TEstrutBancoDeDados::ColunasDaTela)
// when the program installed them, else the columns those panels hold, read from the panel blocks of its
// structure file. A block that cannot be read throws EEstruturaInvalida.
std::vector<TColunaDaTabela> ColunasParaOClone(const TEstrutBancoDeDados& estrutura);

// Names the clone may not take, before anything is written: the rules of the registry and of data-file names,
// a registered name, a data file whose files exist. Empty when free.
QString ConfereNomesDoClone(const TEstrutBancoDeDados& estrutura, const TPedidoDeClone& pedido);

class TClonagem {
public:
    TClonagem(TEstrutBancoDeDados& estrutura, TAcompanhamentoDaClonagem& acompanhamento);
    // 6 done and registered, 3 interrupted while copying, 2 refused (message shown), 0 interrupted before the
    // table was made, -100 a failure. Anything but 6 leaves no file of the clone and no registry entry.
    int CriaClone(const TPedidoDeClone& pedido);
    // Why the last clone failed (-100), for the message.
    QString Erro() const { return erro_; }

private:
    int copiaDadosDoClone(const TPedidoDeClone& pedido, const QString& caminhoNovo, qint64 wIni, qint64 wTab,
                          qint64 wDb);
    void apagaArquivosDoClone(const QString& arquivoNovo);

    TEstrutBancoDeDados& estrutura_;
    TAcompanhamentoDaClonagem& acompanhamento_;
    QString erro_;
    bool interrompido_ = false;
};

#pragma once
// What the information dialog says of one registered database, gathered without opening it in the program. The
// database's files are read with their last-access times put back, so that "the last time its data were read"
// keeps meaning the last real use.
#include "database_model/core/RotinasDosBancos.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

class TEstrutBancoDeDados;

// The states of the extra-information line.
enum TEstadoDaInformacao : int {
    eiNormal = 0,
    eiSemEstrutura = 1, // no structure header could be read
    eiSemArquivo = 2,   // the data file is not in the data folder
    eiErroNaTabela = 3, // the table could not be opened or read
};

struct TInformacoesDoBanco {
    QString NomeDoBanco;
    QString Diretorio;
    // The data file as it is named in the data folder (the header's spelling while it is not found there), and
    // the memo file's when it exists; empty without a header.
    QString ArquivoDeDados;
    QString ArquivoDeMemos;
    bool LeuCabecalho = false;
    bool TemMB = false;
    TDadosDoArquivo Estrutura, Dados, Memos;
    int Campos = -1, Registros = -1;
    // Counts by kind, in the dialog's order: integers, reals, calculated, option-table, dichotomic, date,
    // limited text, memo; then those that match no kind.
    int Inteiros = 0, Reais = 0, Calculados = 0, Tabelados = 0, Dicotomicos = 0, Datas = 0, Textos = 0, Memos_ = 0;
    int NaoIdentificados = 0;
    bool CampoDeIndice = false, CampoDeControle = false;
    QStringList Comentarios;
    int Estado = eiNormal;
};

// Gathers everything; the structure file's, the data file's and the ".MB" file's last-access times are as
// they were afterwards.
TInformacoesDoBanco ColetaInformacoesDoBanco(const TEstrutBancoDeDados& estrutura, const QString& nome);

// One count line as shown: its title ("campos" made "campo" for 1) and its number with thousands separators.
struct TLinhaDeContagem {
    QString Titulo;
    QString Numero;
};
// The count lines shown, in order (counts of 0 are not shown).
std::vector<TLinhaDeContagem> LinhasDeContagem(const TInformacoesDoBanco& info);
// The text of the extra-information line: the state's message, else the unidentified columns, else empty.
QString TextoExtraDasInformacoes(const TInformacoesDoBanco& info);
// "DB:" and the data file's size text, then "  /  MB:" and the memo file's when it exists.
QString TextoDoTamanho(const TInformacoesDoBanco& info);

// "512 bytes", "2.048 bytes (2 kbytes)", "1.500.000 bytes (1,431 Mbytes)".
QString TamanhoEmTexto(qint64 tamanho);
// "domingo, 10/03/2024, às 14:07:09".
QString DataHoraPorExtenso(const QDateTime& dataHora);
// A whole number with thousands separators.
QString NumeroComMilhares(qint64 n);
// The count with thousands separators and then the words of its number, which start with their own blank:
// Quantidade(1, " memorando", " memorandos") is "1 memorando".
QString Quantidade(qint64 n, const char* um, const char* varios);

#pragma once
// Criteria tables: every threshold of the statistical tests, the sanitation, the minimum sample size and
// the extrapolation checks, with one "Normatizado" flag per criterion; stored as .NRM (named tables) and
// .NRI (the default table of each statistical mode) INI files in the program folder.
#include <QString>
#include <cstdint>
#include <functional>

struct tRegCriterios {
    QString Dcr;
    double stcc = 0;
    double sfm = 0;
    double stru = 0;
    double strb = 0;
    double sseq = 0;
    double sdw = 0;
    double sk = 0;
    double sfo = 0;
    int16_t critSan = 0;
    double parmSanMedia = 0;
    double parmSanDPadrao = 0;
    double parmSanArley = 0;
    double ctr = 0;
    double ctve = 0;
    double cals = 0;
    int16_t mna = 0;
    int16_t sna = 0;
    bool ntcc = false;
    bool nfm = false;
    bool ntru = false;
    bool ntrb = false;
    bool nseq = false;
    bool ndw = false;
    bool nk = false;
    bool nfo = false;
    bool nsan = false;
    bool nctr = false;
    bool ncve = false;
    bool nnam = false;
    bool ceav = false;
    bool ceba = false;
    bool cext = false;
    bool namp = false;
    bool nasl = false;
    bool nfqqv = false;
    bool npef = false;
    int16_t cena = 0;
    int16_t neav = 0;
    double neva = 0;
    double nevainf = 0;
    double ciai = 0;
    double cias = 0;
    bool niaj = false;
    double evaic = 0;
    double evasc = 0;
    bool nvia = false;
    bool ctvpe = false;
    bool cneqN = false;
    bool cnedN = false;
    bool cneq = false;
    bool cned = false;
    bool nela = false;
    double nelavi = 0;
    double nelavs = 0;
    bool neel = false;
    double neelvI = 0;
    double neelvs = 0;
    int16_t Mcn_NMQ = 0;
    bool Mcn_MQN = false;
    int16_t Mcn_PMQ = 0;
    int16_t Mcn_PSQ = 0;
    bool Mcn_PQN = false;
    int16_t Mcn_NMD = 0;
    bool Mcn_MDN = false;
    int16_t Mcn_PMD = 0;
    int16_t Mcn_NSD = 0;
    bool Mcn_PDN = false;
    bool Mcn_CCQ = false;
    // Validation version carried by the marks; filled only when the marks are decoded.
    uint16_t VersaoDaValidacao = 0;
    QString K1;
    QString K2;
    QString K3;
};

void CriteriosPadrao(tRegCriterios& criterios);
// A table holding the defaults.
tRegCriterios CriteriosIniciais();

// False (record untouched) when the name is empty or the file does not exist.
bool LeTabelaDeCriterios(tRegCriterios& criterios, const QString& arquivo);
// Modalidade, here and below, is the statistical mode the caller works in (ModalidadeDescritiva, or any other
// value for the inferential mode): the table names, the mode id a table is written with and the sanitation method
// depend on it.
// Shows the store's message and returns false when the file cannot be written (the old file is then untouched).
bool GravaTabelaDeCriterios(int Modalidade, const QString& arquivo, const QString& descricao,
                            const tRegCriterios& criterios);
// Criterios: the table written under the names of the mode's tables without a named criteria table.
void GravaTabelasSemNorma(const tRegCriterios& Criterios, int Modalidade);

void NomeTabelaSemNorma(int Modalidade, QString& texto);
void NomeTabelaPadraoDeCriterios(int Modalidade, QString& texto);
void IdDaModalidade(int Modalidade, QString& texto);

void LeDescricaoDaTabela(const QString& caminho, QString& descricao);
void LocalizaTabelaPelaDescricao(const QString& descricao, QString& arquivo);
bool GravaDescricaoDaTabela(const QString& arquivo, const QString& descricao);

// The sanitation method in force: that of Criterios (the table in force), but always 0 (multiple of the standard
// deviation) in the inferential mode, whatever the table holds.
int MetodoDeSaneamento(const tRegCriterios& Criterios, int Modalidade);
// The sanitation rule in force as one line (used by the sanitation, the best-models window and the report); the
// criteria dialog forwards its own member of this name here. It names the method that the sanitation counts
// with, so a table of the inferential mode that stores another method still shows the standard deviation.
void TextoDoCriterioDeSaneamento(const tRegCriterios& Criterios, int Modalidade, QString& texto);

// Where the table files live: the program folder (CaminhoDoPrograma); without it, the executable's folder.
namespace criterios {
QString PastaDasTabelas();
// Full path of a name inside the program folder (a path with a folder is kept as given).
QString CaminhoNaPasta(const QString& arquivo);
} // namespace criterios

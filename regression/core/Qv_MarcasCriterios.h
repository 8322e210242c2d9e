#pragma once
// Integrity marks K1, K2, K3 of a criteria table: the validated description and values encoded in the
// program's own symbols with the validation version and check sums, and the listing of the tables of a
// folder with their validation state.
#include "regression/core/Qv_Significancias.h"

#include <QString>
#include <cstdint>
#include <vector>

constexpr uint16_t VersaoDeValidacao = 103;

struct TObjetoInfoCriterios {
    QString Arquivo; // file name with extension, no folder
    QString K1;
    QString K2;
    QString K3;
    bool Valida = false;
    uint16_t VersaoDaValidacao = 0;
};

// One listed table: its text (the description, or the file name without extension) and its entry.
struct TItemDeCriterios {
    QString Texto;
    TObjetoInfoCriterios Objeto;
};
using TListaDeCriterios = std::vector<TItemDeCriterios>;


// The tables of the statistical mode Modalidade and those of no mode. Desatualizadas gets the number of valid
// tables listed whose validation version is below VersaoDeValidacao.
void ListaTabelasDeCriterios(int Modalidade, TListaDeCriterios& lista, int& Desatualizadas);
void ListaTabelasDeCriteriosDaPasta(int Modalidade, TListaDeCriterios& lista, const QString& pasta,
                                    int& Desatualizadas);
void LeCabecalhoDaTabela(const QString& arquivo, QString& descricao, QString& k1, QString& k3, QString& k2);
int ModalidadeDaTabela(const QString& arquivo);

bool CalculaMarcasDeIntegridade(const tRegCriterios& criterios, QString& k1, QString& k2, QString& k3);
// The marks as a program of another validation version would write them (updates and their checks).
bool CalculaMarcasDaVersao(const tRegCriterios& criterios, uint16_t versao, QString& k1, QString& k2, QString& k3);
bool AutenticaArquivoDeCriterios(const QString& caminho);
void RemoveAutenticacao(const QString& caminho);
bool MarcaBemFormada(const QString& marca);
uint16_t VersaoDaMarca(const QString& marca);
bool DecodificaMarcas(const QString& k1, const QString& k2, const QString& k3, tRegCriterios& criterios);
bool ConfereMarcas(const tRegCriterios& criterios, const QString& k1, const QString& k2, const QString& k3);
QString NormalizaDescricao(const QString& descricao);
int VerificaTabelaDeCriterios(const QString& arquivo);

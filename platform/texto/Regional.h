#pragma once
// The regional settings that the Windows platform kept per process: separators, month and day names, and the
// texts of its own dialogs. The programs set them once at start-up (Portuguese or Spanish) and read them
// everywhere a number or a date becomes text.
#include <QChar>
#include <QString>
#include <QStringList>

struct tFormatoRegional {
    QChar SeparadorDecimal{u','};
    QChar SeparadorMilhar{u'.'};
    QChar SeparadorData{u'/'};
    QStringList NomesMesesCurtos; // 12, January first
    QStringList NomesMesesLongos; // 12
    QStringList NomesDiasCurtos;  // 7, Sunday first
    QStringList NomesDiasLongos;  // 7
};

// The process-wide settings. Names start in Portuguese, whatever the user's locale; the separators start as the
// programs force them (decimal ",", thousands ".", date "/").
tFormatoRegional& FormatoRegional();
// Portuguese month and day names, written by us rather than taken from the system's locale data.
void DefineNomesEmPortugues(tFormatoRegional& f);

// Texts of the platform's own message dialogs and clipboard errors.
struct tTextosPlataforma {
    QString ErroAbrirAreaTransferencia;
    QString FormatoAreaTransferenciaInvalido;
    QString TituloAviso;
    QString TituloErro;
    QString TituloInformacao;
    QString TituloConfirmacao;
    QString BotaoSim;
    QString BotaoNao;
    QString BotaoOK;
    QString BotaoCancelar;
    QString BotaoAjuda;
    QString SemAjudaDisponivel;
    QString BotaoAbortar;
    QString BotaoRepetir;
    QString BotaoIgnorar;
    QString BotaoTodos;
    QString BotaoNaoParaTodos;
    QString BotaoSimParaTodos;
};

tTextosPlataforma& TextosPlataforma();

// Primary language of the user's default locale, numbered as Windows numbers primary languages
// (22 Portuguese, 10 Spanish, 9 English, ...; 0 when unknown).
int IdiomaPrimarioDoUsuario();

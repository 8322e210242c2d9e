#pragma once
// The statistics program's answers: the results of its questions and file operations, shared by the main window
// and the workflows in this folder that ask the same questions.

// Results of the main window's questions and file operations.
enum : int {
    rjFeito = 1,
    rjCancelado = 2,
    rjRepetir = 4,
    rjPlanilhaEmBranco = 5, // the start dialog's blank sheet
    rjSim = 6,
    rjNao = 7,
    rjGravarAntes = 8,
    rjNovoLaudo = 10, // the current report stays as it is and a new one is written
    rjOutroArquivo = -307,
    rjRetirarDosRecentes = -308,
    // The answers of the question that asks a sheet without a mode which one it takes.
    rjInferencia = 313,
    rjFatores = 314,
};

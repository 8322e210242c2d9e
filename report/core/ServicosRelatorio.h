#pragma once
// The report writer's question about an item that failed, asked through the program's services
// (base/core/Servicos.h) like every other question.
#include <QString>
#include <cstdint>

// Answers to the question about a failed item.
enum : int {
    rgProsseguir = 6,
    rgProsseguirSemMostrar = 8,
    rgCancelar = 2,
};

// The rich text of the question, with "[xx_CAMPO_xx]" where the item's title goes.
QString TextoFalhaDoItem(uint8_t Modo);
// "Não foi possível escrever o item ...": rgProsseguir, rgProsseguirSemMostrar or rgCancelar.
int PerguntaFalhaDoItem(const QString& TituloDoItem, uint8_t Modo);

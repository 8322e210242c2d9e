#pragma once
// The report writer's questions and progress shown in the program's own windows: the shared progress window
// with its interrupt button, the information box and the rich-text question about an item that failed.
#include "report/core/ServicosRelatorio.h"

class TServicosRelatorioJanela : public IServicosRelatorio {
public:
    void IniciaProgresso(const QString& Mensagem, int Minimo, int Maximo, bool PermiteInterromper) override;
    void InformaProgresso(const QString& Texto) override;
    void AtualizaProgresso(int Posicao) override;
    void OcultaProgresso() override;
    void MostraProgresso() override;
    void FinalizaProgresso() override;
    bool Interrompido() const override;
    void DefineInterrompido(bool Sim) override;
    void Informa(const QString& Texto) override;
    int PerguntaFalhaDoItem(const QString& TituloDoItem, uint8_t Modo) override;
};

// The rich text of the question about a failed item, with "[xx_CAMPO_xx]" where the item's title goes.
QString TextoFalhaDoItem(uint8_t Modo);

#pragma once
// The main window as the report configuration sees it, with answers a test sets and the calls it received.
#include "report/ui/QVConfiguraRelatorio.h"

class TJanelaPrincipalDeTeste : public IJanelaPrincipalDoRelatorio {
public:
    bool PlanilhaEditavel() override { return editavel; }
    bool ImpressaoHabilitada() override { return impressao; }
    DocumentoRico* DocumentoDoLaudoAtual() override { return documento; }
    bool PlanilhaEmVista() override { return planilhaEmVista; }
    bool LaudoAtualBloqueado() override { return bloqueado; }
    void ReescreveRelatorio() override { ++reescritas; }
    void RegistraAlteracao(uint8_t Bits) override { alteracoes |= Bits; }
    tOrigemDasFiguras OrigemDoLaudoAtual() override { return origem; }
    QPrinter* ImpressoraAtual() override {
        return impressora ? impressora : IJanelaPrincipalDoRelatorio::ImpressoraAtual();
    }

    bool editavel = true;
    bool impressao = false;
    DocumentoRico* documento = nullptr;
    bool planilhaEmVista = false;
    bool bloqueado = false;
    QPrinter* impressora = nullptr;
    int reescritas = 0;
    uint8_t alteracoes = 0;
    // The fit the report was written with: unknown, as for a report read from its file, unless a test sets it.
    tOrigemDasFiguras origem;
};

#pragma once
// The printer and the report configuration's items of a test's main window: a print goes into a PDF file (none
// named: the user gave up at the print dialog), and the items the test gives come before the configuration's.
#include "report/ui/JanelasDoRelatorio.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "statistics_app/core/ContextoDoOrvan.h"
#include "statistics_app/ui/JanelasDoOrvan.h"

#include <QPrinter>
#include <QString>
#include <map>

struct TImpressaoDeTeste {
    QString Pdf, TituloDaImpressao;
    int Impressoes = 0;
    std::map<int, tItemLaudo*> Itens;
    // A kind the test gave no item of: none (false: the configuration's own).
    bool SoOsItensDoTeste = true;

    bool Prepara(QPrinter& Impressora, const QString& Titulo) {
        ++Impressoes;
        TituloDaImpressao = Titulo;
        if (Pdf.isEmpty()) return false;
        Impressora.setOutputFormat(QPrinter::PdfFormat);
        Impressora.setOutputFileName(Pdf);
        return true;
    }
    // The printer into Contexto; with ComItens, the items too.
    void Instala(TContextoDoOrvan& Contexto, bool ComItens) {
        Contexto.PreparaImpressora = [this](QPrinter& Impressora, const QString& Titulo) {
            return Prepara(Impressora, Titulo);
        };
        if (!ComItens) return;
        Contexto.ItemDaConfiguracao = [this, &Contexto](int Tipo) -> tItemLaudo* {
            if (auto i = Itens.find(Tipo); i != Itens.end()) return i->second;
            return SoOsItensDoTeste ? nullptr : ItemDaConfiguracaoPropria(Contexto, Tipo);
        };
    }
    // The report configuration's own item of a kind.
    static tItemLaudo* ItemDaConfiguracaoPropria(TContextoDoOrvan& Contexto, int Tipo) {
        return JanelasDoRelatorio(Contexto).Formulario().ListaDeItens().LocalizaItem(Tipo);
    }
};

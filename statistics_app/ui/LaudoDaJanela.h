#pragma once
// A report made by the main window: the report window with its document, held by a report tab and written to
// the data file with the sheet like every report the file brings.
#include "report/ui/Qv_Laudo.h"
#include "spreadsheet/core/EditorDocumentoRico.h"

class TLaudoDaJanela : public TFormLaudo, public TLaudoDoArquivo {
    Q_OBJECT
public:
    explicit TLaudoDaJanela(QWidget* Pai = nullptr) : TFormLaudo(Pai), editor_(&Documento()) {}
    TEditorDoArquivo* Editor() override { return &editor_; }
    uint8_t Atualizado() override { return Gerado(); }
    uint8_t Travado() override { return Bloqueado(); }
    void DefineSinais(uint8_t A, uint8_t T) override {
        DefineGerado(A);
        DefineBloqueado(T);
    }
    void DefineNome(const QString& N) override { TFormLaudo::DefineNome(N); }
    void LigaEventosDasImagens() override {}

private:
    TEditorDocumentoRico editor_;
};

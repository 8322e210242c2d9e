#pragma once
// A document and a report kept only as their stream, for headless runs (the probe, tests, batch conversions):
// they carry what the file holds without a rich-text editor.
#include "spreadsheet/core/TLeituraGravacaoDados.h"

class TEditorEmMemoria : public TEditorDoArquivo {
public:
    QByteArray documento;
    std::array<int32_t, 6> pagina{};
    QByteArray SalvaDocumento() override { return documento; }
    void CarregaDocumento(const QByteArray& fluxo) override { documento = fluxo; }
    void Limpa() override { documento.clear(); }
    // The stream's text without its markup is beyond a headless document: the stream itself stands for it.
    QString TextoPlano() override { return TextoDoArquivo(documento); }
    std::array<int32_t, 6> Pagina() override { return pagina; }
    void DefinePagina(const std::array<int32_t, 6>& valores) override { pagina = valores; }
};

class TLaudoEmMemoria : public TLaudoDoArquivo {
public:
    QString nome;
    TEditorEmMemoria editor;
    uint8_t atualizado = 0, travado = 0;
    bool imagensLigadas = false;
    TEditorDoArquivo* Editor() override { return &editor; }
    uint8_t Atualizado() override { return atualizado; }
    uint8_t Travado() override { return travado; }
    void DefineSinais(uint8_t a, uint8_t t) override { atualizado = a, travado = t; }
    void DefineNome(const QString& n) override { nome = n; }
    void LigaEventosDasImagens() override { imagensLigadas = true; }
};

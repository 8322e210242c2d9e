#pragma once
// The project file of a test's main window: the window's own reading and writing, unless the test replaces a part
// (a disk that fails, an opening that only records the name).
#include "statistics_app/ui/ArquivoDoOrvan.h"
#include "statistics_app/ui/QvOrvan.h"

class TArquivoDoProjetoDeTeste : public IArquivoDoProjeto {
public:
    // The window whose own reading and writing stand in for what the test leaves as it is; set once it is made.
    TFOrvan* Janela = nullptr;

    int Abre(const QString& Nome) override { return Janela->Arquivo().Abre(Nome); }
    void Grava() override { Janela->Acao(tComandoOrvan::ActionGravar)->trigger(); }
    bool Escreve(const QString& Nome, const TListaDeLaudos& Laudos, int LaudoAtivo, QString& Motivo) override {
        return Janela->Arquivo().EscrevePlanilha(Nome, Laudos, LaudoAtivo, Motivo);
    }
    int Paginas(int Aba) override { return Janela->Arquivo().PaginasDoLaudo(Aba); }
};

// The project file whose opening only records the name and answers Resultado: the tests of what leads to an
// opening (command line, start dialog, recent files, restart) read no file.
class TAberturaRegistrada : public TArquivoDoProjetoDeTeste {
public:
    int Abre(const QString& Nome) override {
        Abertos << Nome;
        return Resultado;
    }
    QStringList Abertos;
    int Resultado = rjFeito;
};

// A main window on Contexto whose project file is Arquivo.
inline std::unique_ptr<TFOrvan> JanelaComArquivo(TContextoDoOrvan& Contexto, TArquivoDoProjetoDeTeste& Arquivo,
                                                 const QStringList& Argumentos = {}) {
    Contexto.ArquivoDoProjeto = &Arquivo;
    auto janela = std::make_unique<TFOrvan>(Contexto, Argumentos);
    Arquivo.Janela = janela.get();
    return janela;
}

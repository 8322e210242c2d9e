#pragma once
// What the report writer asks of the user interface: the progress window with its interrupt button, the
// information box and the question about an item that failed. The statistics program installs the window
// implementation; without one, nothing is shown, a failing item is passed over and nothing interrupts.
#include <QString>
#include <cstdint>

// Answers to the question about a failed item.
enum : int {
    rgProsseguir = 6,
    rgProsseguirSemMostrar = 8,
    rgCancelar = 2,
};

class IServicosRelatorio {
public:
    virtual ~IServicosRelatorio() = default;
    virtual void IniciaProgresso(const QString& Mensagem, int Minimo, int Maximo, bool PermiteInterromper);
    virtual void InformaProgresso(const QString& Texto);
    virtual void AtualizaProgresso(int Posicao);
    virtual void OcultaProgresso();
    virtual void MostraProgresso();
    virtual void FinalizaProgresso();
    // The progress window's interrupt flag (its button or "Cancelar geração do laudo").
    virtual bool Interrompido() const;
    virtual void DefineInterrompido(bool Sim);
    virtual void Informa(const QString& Texto);
    // "Não foi possível escrever o item ...": rgProsseguir, rgProsseguirSemMostrar or rgCancelar.
    virtual int PerguntaFalhaDoItem(const QString& TituloDoItem, uint8_t Modo);
    // The report window's bullet styles, registered again into a cleared document.
    virtual void RegistraEstilosDeMarcadores();

private:
    bool interrompido_ = false;
};

// The services in force; installing one also makes the items see its interrupt flag. nullptr restores the
// silent default.
IServicosRelatorio& ServicosRelatorio();
void DefineServicosRelatorio(IServicosRelatorio* Servicos);

#pragma once
// The updater window: the only window of the updater program. It holds the run (TFUpDados) and shows its three
// phases, each with its bar and tick, and a message panel at the end.
#include "updates/core/TFUpDados.h"

#include <QWidget>
#include "base/ui/SoParaTestes.h"

class QFrame;
class QLabel;
class QPushButton;

// The window's controls, owned by Qt's tree of widgets. The window's code names them as its own (a private base);
// tests reach them through Controles().
struct TControlesDoAtualizador {
    QLabel* LFase[3] = {};
    QLabel* ImgOk[3] = {};
    QLabel* ImgFalha = nullptr;
    QLabel* ImgStatus = nullptr; // the bullet beside the running phase
    QFrame* ShapeFase = nullptr;
    QFrame* BarraFase = nullptr;
    QLabel* LPercentual = nullptr;
    QLabel* LEtapa = nullptr;
    QLabel* LVersao = nullptr;
    QLabel* ImgZuno = nullptr;
    QFrame* PanelMensagem = nullptr;
    QLabel* LMensagem = nullptr;
    QLabel* LAguarde = nullptr;
    QLabel* LFinalizando = nullptr;
    QLabel* LO = nullptr;
    QLabel* LModulo = nullptr;
    QLabel* LReiniciado = nullptr;
    QLabel* LAbortado = nullptr;
    QPushButton* BtnStop = nullptr;
};

class TFUp : public QWidget, private IJanelaDaAtualizacao, private TControlesDoAtualizador {
    Q_OBJECT
public:
    explicit TFUp(QWidget* pai = nullptr);
    template <class Chave = TChaveDosTestes> const TControlesDoAtualizador& Controles() const {
        return SoParaTestes<Chave>(*this);
    }
    // The run the window shows.
    TFUpDados& Dados() { return dados_; }
    const TFUpDados& Dados() const { return dados_; }

    // Asks for confirmation and stops the update.
    void BtnStopClick();
    // Runs the update once, with these arguments (the window's activation does it with the command line).
    void ExecutaAtualizacao(const QStringList& Argumentos);
    bool Executando() const { return executando_; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void ProcessaMensagens() override;
    void IniciaFase(int Fase) override;
    void TerminaFase(int Fase) override;
    void MarcaFalhaNaFase(int Fase) override;
    void MostraProgresso(double Fracao) override;
    void MostraEtapa(const QString& Texto) override;
    void DefineTitulo(const QString& Titulo) override;
    void OcultaBotaoParar() override;
    void MostraMensagem(const QString& Texto) override;
    void MostraErro(const QString& Texto) override;
    int PerguntaFechamento(const QString& Texto) override;
    void MostraResultado() override;
    void MostraReinicio(const QString& Texto, bool Encontrado) override;
    void Fecha() override;

    TFUpDados dados_{*this};
    int fase_ = 0;
    bool ativado_ = false;
    bool executando_ = false;
    bool podeFechar_ = false;
};

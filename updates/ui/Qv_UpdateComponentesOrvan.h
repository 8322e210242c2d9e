#pragma once
// The component installer: downloads one package (criteria tables, or the program files that renew the
// updater) and writes its files into the program folder, showing its progress.
#include "updates/core/ObjDownload.h"
#include "updates/core/QVI_UpdateFileControl.h"

#include "base/core/Troca.h"
#include "base/ui/SoParaTestes.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <type_traits>

class QFrame;
class QLabel;
class QTimer;

// The window's controls, owned by Qt's tree of widgets. The window's code names them as its own (a private base);
// tests reach them through Controles().
struct TControlesDoComponente {
    QLabel* LAguarde = nullptr;
    QLabel* LVerificando = nullptr;
    QLabel* LPercentual = nullptr;
    QLabel* LAtualizando = nullptr;
    QLabel* ImgStatus = nullptr;
    QFrame* BarraProgresso = nullptr;
    QTimer* TimerPisca = nullptr;
};

// What the installation of one package stands at.
struct TEstadoDoComponente {
    QString NomeDoPacote;
    int Modo = 1;          // 1 criteria tables, 2 program files
    int32_t Resultado = 0; // 0, the package's error code, or -100 when nothing was downloaded
    QString PastaDoPrograma;
    QString PastaTemporaria;
    bool Concluido = false;
};

class TFUpdate : public QDialog, private TControlesDoComponente, private TEstadoDoComponente {
    Q_OBJECT
public:
    explicit TFUpdate(QWidget* pai = nullptr);
    ~TFUpdate() override;

    template <class Chave = TChaveDosTestes> const TControlesDoComponente& Controles() const {
        return SoParaTestes<Chave>(*this);
    }
    const TEstadoDoComponente& Estado() const { return *this; }
    // The package to install and its kind (1 criteria tables, 2 program files), before the window runs.
    void DefinePacote(const QString& Nome, int ModoDoPacote) {
        NomeDoPacote = Nome;
        Modo = ModoDoPacote;
    }
    // The result when the window is not run to its end (nothing downloaded).
    void DefineResultado(int32_t Valor) { Resultado = Valor; }

    // The window's activation: the whole download and installation.
    void Processa();
    void MostraProgresso(double Fracao);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void AoErro(int32_t Erro);
    std::unique_ptr<TObjDownload> Download;
    tUpdateFileSystem Pacote;
    bool ativado_ = false;
    double ultimoPasso_ = 0;
};

// Installs a criteria-table package; true when no error was recorded.
bool InstalaPacoteDeNormas(const QString& NomeDoPacote);
// Installs a package of program files; true when no error was recorded (a failed renewal of the updater is
// reported by the caller, never ignored).
bool InstalaPacoteDeProgramas(const QString& NomeDoPacote);

// The modal run of the window: shown until it closes. Only the test key puts another run in its place
// (tests/tools/ChaveDosTestes.h is complete in test code alone).
class tExecucaoDaJanelaDeComponentes {
public:
    using tExecuta = std::function<int(TFUpdate&)>;
    static void Executa(TFUpdate& Janela);
    // Executa runs Janela through Substituta until the returned guard goes.
    template <class Chave = TChaveDosTestes> [[nodiscard]] static TTroca<tExecuta> Substitui(tExecuta Substituta) {
        static_assert(
            std::is_same_v<Chave, TChaveDosTestes> && requires { sizeof(Chave); },
            "the window runs as the user sees it: only a test puts another run in its place");
        return Troca(substituta(), std::move(Substituta));
    }

private:
    static tExecuta& substituta();
};

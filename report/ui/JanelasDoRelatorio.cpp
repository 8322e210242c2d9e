#include "report/ui/JanelasDoRelatorio.h"

#include "report/ui/QVConfiguraItemRelatorio.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "report/ui/Qv_Laudo.h"
#include "spreadsheet/ui/QvDialogArquivos.h"

#include <QCoreApplication>

TJanelasDoRelatorio::TJanelasDoRelatorio(CriaFormulario Cria) : cria_(std::move(Cria)) {}

TJanelasDoRelatorio::TJanelasDoRelatorio(TFormConfiguraRelatorio& Formulario) : alheio_(&Formulario) {}

TJanelasDoRelatorio::~TJanelasDoRelatorio() = default;

TFArquivos& TJanelasDoRelatorio::Arquivos() {
    if (!arquivos_) arquivos_ = std::make_unique<TFArquivos>();
    return *arquivos_;
}

TFormConfiguraRelatorio& TJanelasDoRelatorio::Formulario(const std::function<void()>& PassoDeCriacao) {
    if (alheio_) return *alheio_;
    if (!formulario_) {
        formulario_.reset(cria_(PassoDeCriacao));
        formulario_->DefineJanelas(*this);
    }
    return *formulario_;
}

TFConfiguraItemRelatorio& TJanelasDoRelatorio::DialogoDoItem() {
    if (!dialogo_) {
        dialogo_ = std::make_unique<TFConfiguraItemRelatorio>();
        dialogo_->DefineJanelas(*this);
        // Kept settings are written when the program ends, in the mode's section current at that moment.
        TFConfiguraItemRelatorio* d = dialogo_.get();
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, d, [d] { d->GravaConfiguracoes(); });
    }
    return *dialogo_;
}

TFormChart& TJanelasDoRelatorio::HospedeiroDoGrafico() {
    if (!hospedeiro_) hospedeiro_ = std::make_unique<TFormChart>();
    return *hospedeiro_;
}

TFormConfiguraRelatorio* TJanelasDoRelatorio::FormularioExistente() const {
    return alheio_ ? alheio_ : formulario_.get();
}

TFConfiguraItemRelatorio* TJanelasDoRelatorio::DialogoDoItemExistente() const { return dialogo_.get(); }

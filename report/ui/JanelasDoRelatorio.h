#pragma once
// The report windows of one program: its report configuration form, the item dialog, the holder of the file
// dialogs with what saving asks of the main window, and the chart host the chart items draw on. The program's context
// holds one, so each window is made on its first use, shows only that context's project and goes with the context; a
// second context has windows of its own.
#include <functional>
#include <memory>

class TFArquivos;
class TFConfiguraItemRelatorio;
class TFormChart;
class TFormConfiguraRelatorio;

class TJanelasDoRelatorio {
public:
    // Makes the program's form on the program's report state (the statistics program's on its items), advancing
    // the splash window's load bar by Passo for each item it makes.
    using CriaFormulario = std::function<TFormConfiguraRelatorio*(const std::function<void()>& Passo)>;
    explicit TJanelasDoRelatorio(CriaFormulario Cria);
    // The windows of a form made by itself (a check's, a tool's): the form is that one and is not owned here.
    explicit TJanelasDoRelatorio(TFormConfiguraRelatorio& Formulario);
    ~TJanelasDoRelatorio();
    TJanelasDoRelatorio(const TJanelasDoRelatorio&) = delete;
    TJanelasDoRelatorio& operator=(const TJanelasDoRelatorio&) = delete;

    TFArquivos& Arquivos();
    // PassoDeCriacao counts the items made when this call makes the form.
    TFormConfiguraRelatorio& Formulario(const std::function<void()>& PassoDeCriacao = {});
    TFConfiguraItemRelatorio& DialogoDoItem();
    // Never shown: it only lends its chart control.
    TFormChart& HospedeiroDoGrafico();
    // Each when it was made; none otherwise (asking never makes one).
    TFormConfiguraRelatorio* FormularioExistente() const;
    TFConfiguraItemRelatorio* DialogoDoItemExistente() const;

private:
    CriaFormulario cria_;
    TFormConfiguraRelatorio* alheio_ = nullptr;
    // Declared in the order they may lean on each other, so that they go in the reverse: the item dialog follows
    // the form, and both use the file dialogs.
    std::unique_ptr<TFormChart> hospedeiro_;
    std::unique_ptr<TFArquivos> arquivos_;
    std::unique_ptr<TFormConfiguraRelatorio> formulario_;
    std::unique_ptr<TFConfiguraItemRelatorio> dialogo_;
};

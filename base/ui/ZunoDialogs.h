#pragma once
// Open and save dialogs with a comment pane at their right, where the notes stored in a spreadsheet file are
// shown while the user browses (and typed when saving).
#include <QFileDialog>
#include <functional>
#include "base/ui/SoParaTestes.h"

class EditorRico;
class QCheckBox;
class QFrame;
class QLabel;
class QScrollArea;
class QTextDocument;

// Parts of the comment pane, owned by the dialog. The dialogs' code names them as its own (a base reached by the
// save dialog too); its tests reach them through Controles().
struct TControlesDoDialogoArquivo {
    EditorRico* EditorComentario = nullptr;
    QScrollArea* CaixaComentario = nullptr;
    QFrame* PainelSuperior = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QLabel* Rotulo = nullptr;
};

class TDialogAbrirArquivo : public QFileDialog, protected TControlesDoDialogoArquivo {
    Q_OBJECT
public:
    explicit TDialogAbrirArquivo(QWidget* owner = nullptr);
    ~TDialogAbrirArquivo() override;
    template <class Chave = TChaveDosTestes> const TControlesDoDialogoArquivo& Controles() const {
        return SoParaTestes<Chave>(*this);
    }

    // Whether the comment pane is shown (true after creation).
    bool ExibirComentarios() const { return exibirComentarios_; }
    void DefineExibirComentarios(bool Exibir) { exibirComentarios_ = Exibir; }
    // Called at the end of creation and at the start of destruction; an empty one is not called.
    std::function<void()>& OnCreate() { return onCreate_; }
    std::function<void()>& OnDestroy() { return onDestroy_; }

    virtual bool Execute();
    // The comment: what the editor holds while the pane is shown.
    QString Comentario() const { return comentario_; }
    void DefineComentario(const QString& Texto);
    // The comment pane's document, where a preview of the selected file is written.
    QTextDocument* DocumentoDoComentario() const;
    // The caption over the comment pane, shown.
    void MostraRotulo(const QString& Texto);

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    // Prepares the dialog for one run (the comment emptied, the pane on or off) without running it.
    void PreparaExecucao();

private:
    bool painelMontado_ = false;
    bool exibirComentarios_ = true;
    std::function<void()> onCreate_, onDestroy_;
    QString comentario_;
    void MontaPainel();
};

class TDialogSalvarArquivo : public TDialogAbrirArquivo {
    Q_OBJECT
public:
    explicit TDialogSalvarArquivo(QWidget* owner = nullptr);
    bool Execute() override;
};

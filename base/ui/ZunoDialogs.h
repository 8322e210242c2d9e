#pragma once
// Open and save dialogs with a comment pane at their right, where the notes stored in a spreadsheet file are
// shown while the user browses (and typed when saving).
#include <QFileDialog>
#include <functional>

class EditorRico;
class QCheckBox;
class QFrame;
class QLabel;
class QScrollArea;

class TDialogAbrirArquivo : public QFileDialog {
    Q_OBJECT
public:
    explicit TDialogAbrirArquivo(QWidget* owner = nullptr);
    ~TDialogAbrirArquivo() override;

    bool ExibirComentarios = true;
    std::function<void()> OnCreate;
    std::function<void()> OnDestroy;

    // Parts of the comment pane.
    EditorRico* EditorComentario = nullptr;
    QScrollArea* CaixaComentario = nullptr;
    QFrame* PainelSuperior = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QLabel* Rotulo = nullptr;
    QString Comentario;

    virtual bool Execute();
    void DefineComentario(const QString& Texto);

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    // Prepares the dialog for one run (the comment emptied, the pane on or off) without running it.
    void PreparaExecucao();

private:
    bool painelMontado_ = false;
    void MontaPainel();
};

class TDialogSalvarArquivo : public TDialogAbrirArquivo {
    Q_OBJECT
public:
    explicit TDialogSalvarArquivo(QWidget* owner = nullptr);
    bool Execute() override;
};

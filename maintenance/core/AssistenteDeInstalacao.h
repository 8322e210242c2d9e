#pragma once
// The installation wizard's rules without its window: the log of occurrences with its marks and error count,
// the progress bar's accounting, the choices of the components page, the end page's texts and the name of an
// exported log. The window draws what these decide.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// --- the log of occurrences
enum class MarcaNoRegistro {
    Nenhuma,   // "• " and the text, still running or not marked
    Concluida, // a ticked box
    Erro,      // "Erro!" before the text, counted
    Aviso,     // a warning sign: something the user chose not to install
};

struct tLinhaDoRegistro {
    QString Texto;
    QString Destaque; // drawn bold after the text
    bool Recuada = false;
    MarcaNoRegistro Marca = MarcaNoRegistro::Nenhuma;
};

class TRegistroDeOcorrencias {
public:
    void Limpa();
    void AdicionaLinha(const QString& Texto);
    void AdicionaLinhaComDestaque(const QString& Texto, const QString& Destaque);
    void TrocaUltimaLinha(const QString& Texto, const QString& Destaque = {});
    void AdicionaLinhaRecuada(const QString& Texto, const QString& Destaque);
    void AdicionaAviso(const QString& Texto);
    void MarcaLinhaConcluida();
    // Adds 1 to the error count.
    void MarcaLinhaComErro();
    // Failures before the copying (the folders) stay marked but do not count.
    void ZeraErros() { erros_ = 0; }
    // The log kept by the installation itself, shown here line by line: line n set (appended when it is the
    // next one), and the count as the installation keeps it.
    void DefineLinha(int n, const tLinhaDoRegistro& Linha);
    void DefineErros(int Erros) { erros_ = Erros; }

    int Erros() const { return erros_; }
    const QList<tLinhaDoRegistro>& Linhas() const { return linhas_; }
    // The log as plain text, one line each: "• " for a line still open, "[ok] " for a line done, "** ERRO ** "
    // for one that failed, "(!) " for a warning; an indented line starts with four blanks.
    QString TextoSimples() const;
    static QString TextoDaLinha(const tLinhaDoRegistro& Linha);

private:
    QList<tLinhaDoRegistro> linhas_;
    int erros_ = 0;
};

// --- the progress bar
class TProgressoDaInstalacao {
public:
    void Inicia(double TotalDeUnidades);
    // Adds n units (capped at the whole); true when the bar's filled width (Largura pixels for the whole)
    // changed.
    bool Avanca(double Unidades, int Largura = 300);
    double Fracao() const { return fracao_; }
    double Total() const { return total_; }
    // The fraction as the installation keeps it; true when the filled width changed.
    bool DefineFracao(double Fracao, int Largura = 300);
    // The label: the percentage with one decimal, decimal comma, and "%".
    QString Rotulo() const;

private:
    double total_ = 1;
    double fracao_ = 0;
};

// --- the components page
struct tEscolhaDoPrograma {
    bool Instalar = true;
    bool Extra = true; // the examples (statistics program, processor); unused for the generator
    bool Atalho = true;
    bool ParaTodos = true;
};

struct tEstadoDoPrograma {
    bool ExtraHabilitado = false;
    bool AtalhoHabilitado = false;
    bool RadiosHabilitados = false;
};

// Which boxes of a program's group are enabled: its other boxes follow "Instalar", its radio pair needs both
// "Instalar" and the shortcut. Disabling never changes whether a box is checked.
tEstadoDoPrograma EstadoDoPrograma(const tEscolhaDoPrograma& Escolha);

// --- the summary and the end page
// "será " / "serão " (checked) or "não será " / "não serão ".
QString TextoSeraNaoSera(bool Marcado, bool Plural);
// The end page's words below "Instalação concluída!".
QString MensagemDeConclusao(int Erros, const QString& Agradecimento);
// "Ocorreu um erro" / "Ocorreram N erros", then " durante instalação" (the log view's heading).
QString TextoDeErrosDaInstalacao(int Erros);
// The proposed file name of an exported log: no number with a leading zero, "·" between the time's parts.
QString NomeDoRelatorioExportado(const QDateTime& Momento);

// --- the keys on the command buttons
// The button highlighted after Left or Right (Direita) from Atual (1 to 3), moving only onto a visible one.
int ProximoDestaque(int Atual, bool Direita, const bool Visiveis[3]);

#pragma once
// The rules of the statistical mode switch and of the statistics commands that need no window: the message
// that explains a circular reference between equation variables, the configuration keys of the evaluation
// options, and the variable that the descriptive mode appraises.
#include <QString>
#include <QStringList>
#include <cstdint>

// ---- circular references

// One variable of a circular reference as the sheet marks it.
struct tVariavelDaReferencia {
    QString Nome;
    bool Usada = false;
    bool Fator = false;              // homogenisation factor
    bool ValorHomogeneizado = false; // the dependent equation column "[Valor Homogeneizado]"
};

// The reference found by the regression system's check (V1 depends on V2 which depends on V1; the same
// name twice for a direct self-reference) and what classifies it.
struct tReferenciaCircular {
    tVariavelDaReferencia V1, V2;
    QString Dependente;             // header of the dependent column (D)
    bool DependenteMarcada = false; // D is explicitly marked dependent
    uint8_t Modalidade = 0;         // 0 inferential; any other counts as descriptive
};

struct tMensagemDaReferencia {
    QString Titulo;
    QString Texto; // rich text with "[xx_CAMPO_xx]" fields
    int Largura = 800;
    QStringList Campos;
};

tMensagemDaReferencia MensagemDaReferenciaCircular(const tReferenciaCircular& r);

// ---- options of the evaluation menu

// The key of section "OrvanVIZI" under which the option command keeps its value in the mode; empty for a
// command that is not an option.
enum class tComandoOrvan : uint16_t;
QString ChaveDaOpcaoDeAvaliacao(tComandoOrvan Comando, uint8_t Modalidade);

// ---- the variable to appraise in the descriptive mode

struct tColunaParaAvaliar {
    bool TemVariavel = false;
    bool Usada = false;
    bool Dependente = false;
    bool Equacao = false;
    QString Equacao_; // equation text (equation columns)
};

// Over columns 1..n (index 0 of the list is column 1): U the first used column, A the last one marked
// dependent, H the last equation column whose text is exactly "[" + the homogenised value's name + "]";
// 0 where there is none.
struct tVariavelAAvaliar {
    int U = 0, A = 0, H = 0;
};
tVariavelAAvaliar LocalizaVariavelAAvaliar(const QList<tColunaParaAvaliar>& Colunas, const QString& NomeDoValor);

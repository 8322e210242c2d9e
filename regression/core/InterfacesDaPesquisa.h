#pragma once
// What the model search needs from the sample grid, the regression system, the message dialogs and the
// progress window: narrow views, so that the search is driven and tested without widgets. The program's
// objects implement them (the grid's data object, TSistema, the message dialogs, TFMostraPesquisa).
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct tBlocoDaPesquisa;

// An interval of the estimate for the property under appraisal and its precision.
struct IntervaloDaEstimativa {
    long double Estimativa = 0;
    long double Superior = 0;
    long double Inferior = 0;
    long double Precisao = 0;
};

class IGradeDaPesquisa {
public:
    virtual ~IGradeDaPesquisa() = default;
    virtual int NumeroDeColunas() const = 0;
    // Grid column of the dependent variable; 0 when there is none.
    virtual int ColunaDependente() const = 0;
    virtual bool TemColunasUsadas() const = 0;
    virtual bool TemLinhasUsadas() const = 0;
    virtual bool TemVariavel(int coluna) const = 0;
    virtual bool UsadaNosCalculos(int coluna) const = 0;
    virtual void MarcaNaoUsadaNosCalculos(int coluna) = 0;
    // Kind of the variable: 2 dichotomic, 5 text.
    virtual int Tipo(int coluna) const = 0;
    virtual uint32_t Mascara(int coluna) const = 0;
    virtual void DefineMascara(int coluna, uint32_t mascara) = 0;
    virtual QString Cabecalho(int coluna) const = 0;
    // A value of the column written as the sheet writes the column's cells (decimals, thousands points, option
    // texts, dates); a grid that keeps no formats writes the shortest general text.
    virtual QString TextoDoValor(int coluna, long double valor) const;
};

class ISistemaDaPesquisa {
public:
    virtual ~ISistemaDaPesquisa() = default;
    virtual void LimpaSaneamento() = 0;
    virtual bool LeDadosDaPlanilha() = 0;
    // The model: grid columns (the dependent first) and the code of each.
    virtual void DefineModelo(const std::vector<uint16_t>& colunas, const std::vector<uint8_t>& codigos) = 0;
    virtual bool MontaEquacoesNormais() = 0;
    virtual bool ResolveEquacoesNormais() = 0;
    virtual bool CalculaEstatisticas() = 0;
    // The statistics just computed describe no model of the sample: the fit leaves no residual to working
    // precision, or the dependent's transformation makes values of the sample equal (TSistema::AjusteSemResiduos,
    // TSistema::DependenteConfundeValores).
    virtual bool AjusteDegenerado() = 0;
    // The grid column holds one value in every row in use of the sample read last.
    virtual bool ColunaConstante(int coluna) const = 0;
    virtual void CalculaResiduos() = 0;
    virtual int ContaOutliers() = 0;
    virtual void OrdenaResiduos() = 0;
    virtual bool TesteKolmogorov(long double significancia) = 0;
    virtual int RegressoresSignificativos(long double significancia) = 0;
    virtual long double R() const = 0;
    virtual long double FCalculado() const = 0;
    virtual long double FCritico() const = 0;
    virtual long double R2Ajustado() = 0;
    virtual long double AmplitudeRelativaMediana() = 0;
    // Each gives estimate, upper and lower limit and returns the precision.
    virtual long double CalculaAmplitudeRelativaMediana(long double& estimativa, long double& superior,
                                                        long double& inferior) = 0;
    virtual long double CalculaAmplitudeRelativaModa(long double& estimativa, long double& superior,
                                                     long double& inferior) = 0;
    virtual long double CalculaAmplitudeRelativaMedia(long double& estimativa, long double& superior,
                                                      long double& inferior) = 0;
    // The three above, in that order, for the model just fitted.
    virtual void CalculaAmplitudesRelativas(IntervaloDaEstimativa& mediana, IntervaloDaEstimativa& moda,
                                            IntervaloDaEstimativa& media) {
        mediana.Precisao = CalculaAmplitudeRelativaMediana(mediana.Estimativa, mediana.Superior, mediana.Inferior);
        moda.Precisao = CalculaAmplitudeRelativaModa(moda.Estimativa, moda.Superior, moda.Inferior);
        media.Precisao = CalculaAmplitudeRelativaMedia(media.Estimativa, media.Superior, media.Inferior);
    }
    virtual long double Variancia() = 0;
    virtual int NumeroDeVariaveis() const = 0;
    // Coefficient d = 1..k (1 the constant term).
    virtual long double Coeficiente(int d) const = 0;
    // The transformations' math-error code.
    virtual bool ErroMatematico() const = 0;
    virtual void LimpaErroMatematico() = 0;
    // An independent system over the sample already read, for fitting candidates on another thread; it gives
    // the same results as this one. Empty when the system cannot be copied: the search then runs on one thread.
    virtual std::unique_ptr<ISistemaDaPesquisa> CriaCopia() { return nullptr; }
};

// One message of the search: kind 0 information, 1 warning, 2 rich-text message with title, fields and buttons.
struct MensagemDaPesquisa {
    int Tipo = 0;
    QString Titulo;
    QString Texto;
    QStringList Campos;
    QList<QPair<QString, int>> Botoes;
};
using FuncaoMensagemDaPesquisa = std::function<int(const MensagemDaPesquisa&)>;

class IJanelaDeProgressoDaPesquisa {
public:
    virtual ~IJanelaDeProgressoDaPesquisa() = default;
    virtual void Inicia() = 0;
    virtual void Atualiza() = 0;
    virtual void DefineCriterio(const QString& criterio, const QString& indice) = 0;
    virtual void DefineMetodo(const QString& metodo) = 0;
    virtual void Mostra() = 0;
    virtual void Fecha() = 0;
};
// The grid of texts in which the models of the list are detailed. The search owns it; it is made by the model
// details and dropped whenever a search ends or the search itself goes.
class IGradeDeDetalhes {
public:
    virtual ~IGradeDeDetalhes() = default;
};

using FabricaDeJanelaDaPesquisa = std::function<std::unique_ptr<IJanelaDeProgressoDaPesquisa>(tBlocoDaPesquisa*)>;

// The progress of a search that runs where nothing is shown (the shell tool, a test): installed on purpose, so
// that a search whose program forgot its progress window is still told apart.
class JanelaDeProgressoMuda : public IJanelaDeProgressoDaPesquisa {
public:
    void Inicia() override {}
    void Atualiza() override {}
    void DefineCriterio(const QString&, const QString&) override {}
    void DefineMetodo(const QString&) override {}
    void Mostra() override {}
    void Fecha() override {}
    static std::unique_ptr<IJanelaDeProgressoDaPesquisa> Cria(tBlocoDaPesquisa*) {
        return std::make_unique<JanelaDeProgressoMuda>();
    }
};

// Rewriting a column's cells when its variable changes kind, so that they keep their meaning.
#include "spreadsheet/core/ConversoesPlanilha.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <QRegularExpression>
#include <cmath>

namespace {

bool palavraSim(const QString& n) {
    return n == QLatin1String("TRUE") || n == QLatin1String("SIM") || n == QLatin1String("1") ||
           n == QLatin1String("VERDADEIRO");
}

bool palavraNao(const QString& n) {
    return n == QLatin1String("FALSE") || n == QLatin1String("NAO") || n == QLatin1String("0") ||
           n == QLatin1String("FALSO");
}

bool perto(long double a, long double b) { return std::fabs(a - b) <= 0.01L; }

QString opcaoNormalizada(const TVariavel& v, size_t i) {
    return i < v.Opcoes.size() ? NormalizaTextoDeOpcao(v.Opcoes[i].Texto) : QString();
}

// First option of `nova` within 0.01 of the value; -1 when none.
int opcaoPeloValor(const TVariavel& nova, long double valor) {
    for (size_t i = 0; i < nova.Opcoes.size(); ++i)
        if (perto(nova.Opcoes[i].Valor, valor)) return int(i);
    return -1;
}

int opcaoPeloTextoNormalizado(const TVariavel& nova, const QString& normalizado) {
    for (size_t i = 0; i < nova.Opcoes.size(); ++i)
        if (NormalizaTextoDeOpcao(nova.Opcoes[i].Texto) == normalizado) return int(i);
    return -1;
}

// Whether the text is an integer as the program writes numbers with thousands points ("298.000", "-1.234.567"):
// groups of three digits after each point and a first group that does not start with 0.
bool inteiroComPontosDeMilhar(const QString& t) {
    static const QRegularExpression forma(QStringLiteral("^[+-]?[1-9][0-9]{0,2}(\\.[0-9]{3})+$"));
    return forma.match(t).hasMatch();
}

// A number typed in either convention: "1.234,5", "1234,5" or "1234.5". A text in the program's own format is
// read as the program wrote it, so that a numeric column turned into text and back keeps its numbers: "298.000"
// is two hundred and ninety-eight thousand. Any other text with points only reads them as a decimal point.
bool textoParaNumero(const QString& celula, long double& valor) {
    QString t = celula.trimmed();
    const bool ponto = t.contains(QLatin1Char('.'));
    const qsizetype virgula = t.indexOf(QLatin1Char(','));
    if (ponto && virgula < 0 && inteiroComPontosDeMilhar(t)) {
        t.remove(QLatin1Char('.'));
    } else if (ponto && virgula >= 0) {
        t.remove(QLatin1Char('.'));
        t[t.indexOf(QLatin1Char(','))] = QLatin1Char('.');
    } else if (virgula >= 0) {
        t[virgula] = QLatin1Char('.');
    }
    return planilha::LeRealComPonto(t, valor);
}

// A change of kind, prepared once for the two variables, applied to one non-empty cell at a time.
class TConversaoDeTipo {
public:
    TConversaoDeTipo(const TVariavel& antiga, const TVariavel& nova)
        : antiga_(antiga), nova_(nova), de_(antiga.Tipo), para_(nova.Tipo) {
        if (para_ == tvDicotomica && de_ == tvQualitativa) classificaOpcoesAntigas();
        if (para_ == tvQualitativa && de_ == tvDicotomica) achaOpcoesSimENao();
        if (para_ == tvQualitativa && de_ == tvQualitativa) pareiaOpcoes();
    }

    // The cell's new text; valor is the cell read under the old variable.
    QString Converte(const QString& celula, long double valor) const {
        switch (para_) {
        case tvNumerica: return paraNumerica(celula, valor);
        case tvQualitativa: return paraQualitativa(celula, valor);
        case tvDicotomica: return paraDicotomica(celula, valor);
        case tvData: return paraData(celula, valor);
        case tvTexto: return paraTexto(celula);
        default: return celula;
        }
    }

private:
    enum Classe {
        nenhuma,
        sim,
        nao
    };
    const TVariavel& antiga_;
    const TVariavel& nova_;
    const quint8 de_, para_;
    std::vector<Classe> classes_;       // qualitative -> dichotomic: class of each old option
    int opcaoSim_ = -1, opcaoNao_ = -1; // dichotomic -> qualitative
    std::vector<int> parceiro_;         // qualitative -> qualitative: new option paired with each old option

    void classificaOpcoesAntigas() {
        const QString n1 = opcaoNormalizada(nova_, 0), n2 = opcaoNormalizada(nova_, 1);
        for (const auto& op : antiga_.Opcoes) {
            const QString n = NormalizaTextoDeOpcao(op.Texto);
            Classe c = nenhuma;
            if (n == n1)
                c = sim;
            else if (n == n2)
                c = nao;
            else if (palavraSim(n))
                c = sim;
            else if (palavraNao(n))
                c = nao;
            else if (perto(op.Valor, 1))
                c = sim;
            else if (perto(op.Valor, 0))
                c = nao;
            classes_.push_back(c);
        }
    }

    void achaOpcoesSimENao() {
        const QString a1 = opcaoNormalizada(antiga_, 0), a2 = opcaoNormalizada(antiga_, 1);
        for (size_t i = 0; i < nova_.Opcoes.size(); ++i) {
            const QString n = NormalizaTextoDeOpcao(nova_.Opcoes[i].Texto);
            if (n == QLatin1String("TRUE") || n == a1)
                opcaoSim_ = int(i);
            else if (n == QLatin1String("FALSE") || n == a2)
                opcaoNao_ = int(i);
            else if (n == QLatin1String("SIM") || n == QLatin1String("1") || n == QLatin1String("VERDADEIRO"))
                opcaoSim_ = int(i);
            else if (n == QLatin1String("NAO") || n == QLatin1String("0") || n == QLatin1String("FALSO"))
                opcaoNao_ = int(i);
            else if (perto(nova_.Opcoes[i].Valor, 1))
                opcaoSim_ = int(i);
            else if (perto(nova_.Opcoes[i].Valor, 0))
                opcaoNao_ = int(i);
        }
    }

    void pareiaOpcoes() {
        for (const auto& op : antiga_.Opcoes) {
            int p = opcaoPeloTextoNormalizado(nova_, NormalizaTextoDeOpcao(op.Texto));
            if (p < 0) p = opcaoPeloValor(nova_, op.Valor);
            parceiro_.push_back(p);
        }
    }

    QString textoDaNova(int i) const { return i >= 0 ? nova_.Opcoes[size_t(i)].Texto : QString(); }

    QString paraNumerica(const QString& celula, long double valor) const {
        // A cell that stands for no option was kept as it was written when the column became qualitative (or
        // dichotomous): it carries no option's value, it is read as the text it is, so a number comes back as itself
        // and never as the 0 an unknown option reads as.
        const bool semOpcao =
            (de_ == tvQualitativa && valor == ValorInvalido) ||
            (de_ == tvDicotomica && celula != QLatin1String("TRUE") && celula != QLatin1String("FALSE"));
        if (!semOpcao && (de_ == tvQualitativa || de_ == tvDicotomica || de_ == tvData))
            return planilha::RealParaTexto(nova_.PontosDeMilhar, nova_.CasasDecimais, valor);
        if (semOpcao || de_ == tvTexto) {
            long double numero = 0;
            return textoParaNumero(celula, numero)
                       ? planilha::RealParaTexto(nova_.PontosDeMilhar, nova_.CasasDecimais, numero)
                       : QString();
        }
        return celula;
    }

    // A cell no option stands for keeps its text: the sheet shows it as invalid and the user decides, where an
    // emptied cell would lose a value that only a code table of another meaning failed to match.
    QString paraQualitativa(const QString& celula, long double valor) const {
        const auto ouMantem = [&celula, this](int i) { return i >= 0 ? textoDaNova(i) : celula; };
        if (de_ == tvNumerica || de_ == tvEquacao || de_ == tvData) return ouMantem(opcaoPeloValor(nova_, valor));
        if (de_ == tvQualitativa) {
            if (nova_.ExisteOpcao(celula)) return celula;
            int antigaIdx = -1;
            for (size_t i = 0; i < antiga_.Opcoes.size() && antigaIdx < 0; ++i)
                if (antiga_.Opcoes[i].Texto == celula) antigaIdx = int(i);
            for (size_t i = 0; i < antiga_.Opcoes.size() && antigaIdx < 0; ++i)
                if (antiga_.Opcoes[i].Texto.compare(celula, Qt::CaseInsensitive) == 0) antigaIdx = int(i);
            return ouMantem(antigaIdx >= 0 ? parceiro_[size_t(antigaIdx)]
                                           : opcaoPeloTextoNormalizado(nova_, NormalizaTextoDeOpcao(celula)));
        }
        if (de_ == tvDicotomica) {
            if (celula == QLatin1String("TRUE")) return textoDaNova(opcaoSim_);
            if (celula == QLatin1String("FALSE")) return textoDaNova(opcaoNao_);
            return celula;
        }
        if (de_ == tvTexto) {
            // Codes imported as text ("1", "2,0") stand for the option of that value when no option has that text.
            int i = opcaoPeloTextoNormalizado(nova_, NormalizaTextoDeOpcao(celula));
            long double numero = 0;
            if (i < 0 && textoParaNumero(celula, numero)) i = opcaoPeloValor(nova_, numero);
            return ouMantem(i);
        }
        return celula;
    }

    QString paraDicotomica(const QString& celula, long double valor) const {
        if (de_ == tvNumerica || de_ == tvEquacao || de_ == tvData)
            return valor == 0 ? QStringLiteral("FALSE") : valor == 1 ? QStringLiteral("TRUE") : QString();
        if (de_ == tvQualitativa) {
            Classe c = nenhuma;
            for (size_t i = 0; i < antiga_.Opcoes.size(); ++i)
                if (antiga_.Opcoes[i].Texto == celula) {
                    c = classes_[i];
                    break;
                }
            return c == sim ? QStringLiteral("TRUE") : c == nao ? QStringLiteral("FALSE") : QString();
        }
        if (de_ == tvTexto) {
            const QString n = NormalizaTextoDeOpcao(celula);
            if (!nova_.Opcoes.empty() && n == opcaoNormalizada(nova_, 0)) return QStringLiteral("TRUE");
            if (nova_.Opcoes.size() > 1 && n == opcaoNormalizada(nova_, 1)) return QStringLiteral("FALSE");
            if (palavraSim(n)) return QStringLiteral("TRUE");
            if (palavraNao(n)) return QStringLiteral("FALSE");
            return QString();
        }
        return celula;
    }

    QString paraData(const QString& celula, long double valor) const {
        if (de_ == tvNumerica || de_ == tvEquacao)
            return planilha::DataParaTexto(nova_.FormatoDaData, nova_.DataDeReferencia - double(std::nearbyint(valor)));
        if (de_ == tvData) {
            double data = 0;
            if (antiga_.FormatoDaData == 1) {
                int d, m, a;
                planilha::DecodificaData(planilha::Hoje(), d, m, a);
                data = planilha::TextoParaData(celula + QLatin1Char('/') + QString::number(a), 0);
            } else {
                data = planilha::TextoParaData(celula, antiga_.FormatoDaData);
            }
            return planilha::DataParaTexto(nova_.FormatoDaData, data);
        }
        if (de_ == tvTexto)
            return planilha::DataParaTexto(nova_.FormatoDaData, planilha::TextoParaData(celula, antiga_.FormatoDaData));
        return celula;
    }

    QString paraTexto(const QString& celula) const {
        if (de_ != tvDicotomica) return celula;
        if (celula == QLatin1String("TRUE")) return antiga_.Opcoes.size() > 0 ? antiga_.Opcoes[0].Texto : QString();
        if (celula == QLatin1String("FALSE")) return antiga_.Opcoes.size() > 1 ? antiga_.Opcoes[1].Texto : QString();
        return QString();
    }
};

} // namespace

void TGridOrvanDados::ConverteValoresDaColuna(const TVariavel& antiga, const TVariavel& nova, int col) {
    const quint8 de = antiga.Tipo;
    const quint8 para = nova.Tipo;
    if (para == tvEquacao || (para == tvData && (de == tvQualitativa || de == tvDicotomica))) {
        for (int r = 1; r < RowCount(); ++r) DefineCelula(col, r, QString());
        return;
    }
    const TConversaoDeTipo conversao(antiga, nova);
    for (int r = 1; r <= UltimaLinhaUsada() && r < RowCount(); ++r) {
        const QString celula = Celula(col, r);
        if (celula.isEmpty()) continue;
        const QString novo = conversao.Converte(celula, ValorCelulaSob(antiga, celula));
        if (novo != celula) DefineCelula(col, r, novo);
    }
}

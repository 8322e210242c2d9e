// Rewriting a column's cells when its variable changes kind, so that they keep their meaning.
#include "spreadsheet/core/ConversoesPlanilha.h"
#include "spreadsheet/core/TGridOrvanDados.h"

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

// A number typed in either convention: "1.234,5", "1234,5" or "1234.5".
bool textoParaNumero(const QString& celula, long double& valor) {
    QString t = celula.trimmed();
    const bool ponto = t.contains(QLatin1Char('.'));
    const qsizetype virgula = t.indexOf(QLatin1Char(','));
    if (ponto && virgula >= 0) {
        t.remove(QLatin1Char('.'));
        t[t.indexOf(QLatin1Char(','))] = QLatin1Char('.');
    } else if (virgula >= 0) {
        t[virgula] = QLatin1Char('.');
    }
    return planilha::LeRealComPonto(t, valor);
}

} // namespace

void TGridOrvanDados::ConverteValoresDaColuna(const TVariavel& antiga, const TVariavel& nova, int col) {
    const quint8 de = antiga.Tipo;
    const quint8 para = nova.Tipo;

    const auto esvaziaColunaInteira = [&] {
        for (int r = 1; r < RowCount(); ++r) DefineCelula(col, r, QString());
    };
    if (para == tvEquacao || (para == tvData && (de == tvQualitativa || de == tvDicotomica))) {
        esvaziaColunaInteira();
        return;
    }

    // Preparations that depend only on the two variables.
    enum Classe {
        nenhuma,
        sim,
        nao
    };
    std::vector<Classe> classes; // qualitative -> dichotomic: class of each old option
    if (para == tvDicotomica && de == tvQualitativa) {
        const QString n1 = opcaoNormalizada(nova, 0), n2 = opcaoNormalizada(nova, 1);
        for (const auto& op : antiga.Opcoes) {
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
            classes.push_back(c);
        }
    }
    int opcaoSim = -1, opcaoNao = -1; // dichotomic -> qualitative
    if (para == tvQualitativa && de == tvDicotomica) {
        const QString a1 = opcaoNormalizada(antiga, 0), a2 = opcaoNormalizada(antiga, 1);
        for (size_t i = 0; i < nova.Opcoes.size(); ++i) {
            const QString n = NormalizaTextoDeOpcao(nova.Opcoes[i].Texto);
            if (n == QLatin1String("TRUE") || n == a1)
                opcaoSim = int(i);
            else if (n == QLatin1String("FALSE") || n == a2)
                opcaoNao = int(i);
            else if (n == QLatin1String("SIM") || n == QLatin1String("1") || n == QLatin1String("VERDADEIRO"))
                opcaoSim = int(i);
            else if (n == QLatin1String("NAO") || n == QLatin1String("0") || n == QLatin1String("FALSO"))
                opcaoNao = int(i);
            else if (perto(nova.Opcoes[i].Valor, 1))
                opcaoSim = int(i);
            else if (perto(nova.Opcoes[i].Valor, 0))
                opcaoNao = int(i);
        }
    }
    std::vector<int> parceiro; // qualitative -> qualitative: new option paired with each old option
    if (para == tvQualitativa && de == tvQualitativa) {
        for (const auto& op : antiga.Opcoes) {
            int p = opcaoPeloTextoNormalizado(nova, NormalizaTextoDeOpcao(op.Texto));
            if (p < 0) p = opcaoPeloValor(nova, op.Valor);
            parceiro.push_back(p);
        }
    }
    const auto textoDaNova = [&](int i) { return i >= 0 ? nova.Opcoes[size_t(i)].Texto : QString(); };

    for (int r = 1; r <= UltimaLinhaUsada() && r < RowCount(); ++r) {
        const QString celula = Celula(col, r);
        if (celula.isEmpty()) continue;
        const long double valor = ValorCelulaSob(antiga, celula);
        QString novo = celula;
        switch (para) {
        case tvNumerica:
            if (de == tvQualitativa || de == tvDicotomica || de == tvData) {
                novo = planilha::RealParaTexto(nova.PontosDeMilhar, nova.CasasDecimais, valor);
            } else if (de == tvTexto) {
                long double numero = 0;
                novo = textoParaNumero(celula, numero)
                           ? planilha::RealParaTexto(nova.PontosDeMilhar, nova.CasasDecimais, numero)
                           : QString();
            }
            break;
        case tvQualitativa:
            if (de == tvNumerica || de == tvEquacao || de == tvData) {
                novo = textoDaNova(opcaoPeloValor(nova, valor));
            } else if (de == tvQualitativa) {
                if (!nova.ExisteOpcao(celula)) {
                    int antigaIdx = -1;
                    for (size_t i = 0; i < antiga.Opcoes.size() && antigaIdx < 0; ++i)
                        if (antiga.Opcoes[i].Texto == celula) antigaIdx = int(i);
                    for (size_t i = 0; i < antiga.Opcoes.size() && antigaIdx < 0; ++i)
                        if (antiga.Opcoes[i].Texto.compare(celula, Qt::CaseInsensitive) == 0) antigaIdx = int(i);
                    novo = antigaIdx >= 0 ? textoDaNova(parceiro[size_t(antigaIdx)])
                                          : textoDaNova(opcaoPeloTextoNormalizado(nova, NormalizaTextoDeOpcao(celula)));
                }
            } else if (de == tvDicotomica) {
                if (celula == QLatin1String("TRUE"))
                    novo = textoDaNova(opcaoSim);
                else if (celula == QLatin1String("FALSE"))
                    novo = textoDaNova(opcaoNao);
            } else if (de == tvTexto) {
                novo = textoDaNova(opcaoPeloTextoNormalizado(nova, NormalizaTextoDeOpcao(celula)));
            }
            break;
        case tvDicotomica:
            if (de == tvNumerica || de == tvEquacao || de == tvData) {
                novo = valor == 0 ? QStringLiteral("FALSE") : valor == 1 ? QStringLiteral("TRUE") : QString();
            } else if (de == tvQualitativa) {
                Classe c = nenhuma;
                for (size_t i = 0; i < antiga.Opcoes.size(); ++i)
                    if (antiga.Opcoes[i].Texto == celula) {
                        c = classes[i];
                        break;
                    }
                novo = c == sim ? QStringLiteral("TRUE") : c == nao ? QStringLiteral("FALSE") : QString();
            } else if (de == tvTexto) {
                const QString n = NormalizaTextoDeOpcao(celula);
                if (!nova.Opcoes.empty() && n == opcaoNormalizada(nova, 0))
                    novo = QStringLiteral("TRUE");
                else if (nova.Opcoes.size() > 1 && n == opcaoNormalizada(nova, 1))
                    novo = QStringLiteral("FALSE");
                else if (palavraSim(n))
                    novo = QStringLiteral("TRUE");
                else if (palavraNao(n))
                    novo = QStringLiteral("FALSE");
                else
                    novo.clear();
            }
            break;
        case tvData:
            if (de == tvNumerica || de == tvEquacao) {
                novo =
                    planilha::DataParaTexto(nova.FormatoDaData, nova.DataDeReferencia - double(std::nearbyint(valor)));
            } else if (de == tvData) {
                double data = 0;
                if (antiga.FormatoDaData == 1) {
                    int d, m, a;
                    planilha::DecodificaData(planilha::Hoje(), d, m, a);
                    data = planilha::TextoParaData(celula + QLatin1Char('/') + QString::number(a), 0);
                } else {
                    data = planilha::TextoParaData(celula, antiga.FormatoDaData);
                }
                novo = planilha::DataParaTexto(nova.FormatoDaData, data);
            } else if (de == tvTexto) {
                novo =
                    planilha::DataParaTexto(nova.FormatoDaData, planilha::TextoParaData(celula, antiga.FormatoDaData));
            }
            break;
        case tvTexto:
            if (de == tvDicotomica) {
                if (celula == QLatin1String("TRUE"))
                    novo = antiga.Opcoes.size() > 0 ? antiga.Opcoes[0].Texto : QString();
                else if (celula == QLatin1String("FALSE"))
                    novo = antiga.Opcoes.size() > 1 ? antiga.Opcoes[1].Texto : QString();
                else
                    novo.clear();
            }
            break;
        default: break;
        }
        if (novo != celula) DefineCelula(col, r, novo);
    }
}

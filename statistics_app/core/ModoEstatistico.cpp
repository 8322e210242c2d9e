#include "statistics_app/core/ModoEstatistico.h"

#include "base/core/Modalidade.h"
#include "statistics_app/core/ComandosDoOrvan.h"

#include <QList>

namespace {

const QString Abre = QStringLiteral("{\\rtf1\\ansi ");
const QString Fecha = QStringLiteral("\\par}");
const QString Campo = QStringLiteral("{\\b [xx_CAMPO_xx]}");

// Characters beyond ASCII as the rich-text reader expects them.
QString rtf(const QString& t) {
    QString s;
    for (const QChar c : t) {
        if (c.unicode() < 128)
            s += c;
        else
            s += QStringLiteral("\\u%1?").arg(int(c.unicode()));
    }
    return s;
}

QString ciclo() {
    return rtf(QStringLiteral("\\par\\par Os dados não podem ser processados enquanto existir esta referência "
                              "circular: uma alteração em uma delas alteraria a outra, que por sua vez alteraria a "
                              "primeira, e assim por diante, num ciclo sem fim."));
}

QString naoUsada(const QString& papel) {
    return rtf(QStringLiteral("\\par\\par ") + papel + QStringLiteral(" ")) + Campo +
           rtf(QStringLiteral(" está marcado(a) como não usado(a) nos cálculos, mas aparece na equação de outra "
                              "variável que está em uso."));
}

QString revise(const QString& papel) {
    return rtf(QStringLiteral("\\par\\par Revise a equação d") + papel + QStringLiteral(" ")) + Campo +
           rtf(QStringLiteral(" para que ela não faça mais referência à outra."));
}

// The word that names a variable of the reference in the mode.
QString papel(const tVariavelDaReferencia& v, bool descritiva) {
    return descritiva && v.Fator ? QStringLiteral("o fator de homogeneização") : QStringLiteral("a variável");
}

bool mesmoNome(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

} // namespace

tMensagemDaReferencia MensagemDaReferenciaCircular(const tReferenciaCircular& r) {
    tMensagemDaReferencia m;
    const bool descritiva = r.Modalidade != ModalidadeInferencial;
    const tVariavelDaReferencia& v1 = r.V1;
    const tVariavelDaReferencia& v2 = r.V2;

    if (mesmoNome(v1.Nome, v2.Nome)) {
        const bool fator = r.Modalidade == ModalidadeDescritiva && v1.Fator;
        m.Titulo = fator ? QStringLiteral("  Fator de homogeneização tem equação que faz referência a si mesmo")
                         : QStringLiteral("  Variável tem equação que faz referência a si mesma");
        const QString quem = fator ? QStringLiteral("O fator de homogeneização") : QStringLiteral("A variável");
        m.Texto = Abre + rtf(quem + QStringLiteral(" ")) + Campo +
                  rtf(QStringLiteral(" tem uma equação que faz referência a si mesma.")) + ciclo() +
                  revise(fator ? QStringLiteral("o fator") : QStringLiteral("a variável")) + Fecha;
        m.Campos = {v1.Nome, v1.Nome};
        m.Largura = 750;
        return m;
    }

    if (!mesmoNome(v1.Nome, r.Dependente)) {
        const int fatores = descritiva ? int(v1.Fator) + int(v2.Fator) : 0;
        if (fatores == 2)
            m.Titulo = QStringLiteral("  Há referência circular nas equações de dois fatores de homogeneização");
        else if (fatores == 1)
            m.Titulo = QStringLiteral("  Há referência circular nas equações de variável e fator de homogeneização");
        else
            m.Titulo = QStringLiteral("  Há referência circular nas equações de duas variáveis");
        m.Texto = Abre +
                  rtf(QStringLiteral("Há referência circular entre ") + papel(v1, descritiva) + QStringLiteral(" ")) +
                  Campo + rtf(QStringLiteral(" e ") + papel(v2, descritiva) + QStringLiteral(" ")) + Campo +
                  QStringLiteral(".");
        m.Campos = {v1.Nome, v2.Nome};
        for (const tVariavelDaReferencia* v : {&v1, &v2}) {
            if (v->Usada) continue;
            QString p = papel(*v, descritiva);
            p[0] = p[0].toUpper();
            m.Texto += naoUsada(p);
            m.Campos << v->Nome;
        }
        m.Texto += ciclo() + revise(papel(v2, descritiva)) + Fecha;
        m.Campos << v2.Nome;
        m.Largura = 850;
        return m;
    }

    // V1 is the dependent column: the cycle runs through the variable being explained or appraised.
    const QString emV2 =
        descritiva && v2.Fator ? QStringLiteral("o fator de homogeneização") : QStringLiteral("a variável");
    if (!descritiva) {
        m.Titulo = v2.Usada ? QStringLiteral("  Há referência da variável dependente em equação da variável "
                                             "independente")
                            : QStringLiteral("  Há referência circular da variável dependente com variável "
                                             "independente");
        m.Texto = Abre;
        if (!r.DependenteMarcada) {
            m.Texto += rtf(QStringLiteral("Não há variável dependente definida; a variável ")) + Campo +
                       rtf(QStringLiteral(", a primeira variável numérica à esquerda, foi tomada como variável "
                                          "dependente.\\par\\par "));
            m.Campos << v1.Nome;
        }
        m.Texto += rtf(QStringLiteral("A variável independente ")) + Campo +
                   rtf(QStringLiteral(" é calculada em função da variável dependente ")) + Campo + QStringLiteral(".");
        m.Campos << v2.Nome << v1.Nome;
        if (!v2.Usada) {
            m.Texto += naoUsada(QStringLiteral("A variável"));
            m.Campos << v2.Nome;
        }
        m.Texto += ciclo() + revise(QStringLiteral("a variável")) + Fecha;
        m.Campos << v2.Nome;
        m.Largura = 900;
        return m;
    }

    const QString quem =
        v1.ValorHomogeneizado ? QStringLiteral("o valor homogeneizado") : QStringLiteral("o valor a avaliar");
    if (v2.Usada) {
        m.Titulo = (v1.ValorHomogeneizado ? QStringLiteral("  Há referência do valor homogeneizado em ")
                                          : QStringLiteral("  Há referência do valor a avaliar em ")) +
                   (v2.Fator ? QStringLiteral("um fator de homogeneização ") : QStringLiteral("uma variável "));
    } else if (v1.ValorHomogeneizado) {
        m.Titulo = v2.Fator ? QStringLiteral("  Há referência circular do valor homogeneizado e fator de "
                                             "homogeneização")
                            : QStringLiteral("  Há referência circular do valor homogeneizado com outra variável");
    } else {
        m.Titulo = v2.Fator ? QStringLiteral("  Há referência circular do valor a avaliar com fator de "
                                             "homogeneização")
                            : QStringLiteral("  Há referência do valor a avaliar em uma variável ");
    }
    QString inicio = emV2;
    inicio[0] = inicio[0].toUpper();
    m.Texto = Abre + rtf(inicio + QStringLiteral(" ")) + Campo +
              rtf(QStringLiteral(" é calculado(a) em função d") + quem + QStringLiteral(" ")) + Campo +
              QStringLiteral(".");
    m.Campos = {v2.Nome, v1.Nome};
    if (!v2.Usada) {
        m.Texto += naoUsada(inicio);
        m.Campos << v2.Nome;
    }
    m.Texto += ciclo() + revise(v2.Fator ? QStringLiteral("o fator") : QStringLiteral("a variável")) + Fecha;
    m.Campos << v2.Nome;
    m.Largura = 850;
    return m;
}

QString ChaveDaOpcaoDeAvaliacao(tComandoOrvan Comando, uint8_t Modalidade) {
    const bool inferencial = Modalidade == ModalidadeInferencial;
    switch (Comando) {
    case tComandoOrvan::ActConfirmarVarDependente: return QStringLiteral("CFVD");
    case tComandoOrvan::ActCriarValorHomogAuto: return QStringLiteral("CrVH");
    case tComandoOrvan::ActSeprePedirDadosObjAval: return QStringLiteral("PdOA");
    case tComandoOrvan::ActSaneamentoAutomatico: return inferencial ? QStringLiteral("SnAuI") : QStringLiteral("SnAuD");
    case tComandoOrvan::ActInfoSaneamentoAutomatico:
        return inferencial ? QStringLiteral("ISAuI") : QStringLiteral("ISAuD");
    default: return {};
    }
}

tVariavelAAvaliar LocalizaVariavelAAvaliar(const QList<tColunaParaAvaliar>& Colunas, const QString& NomeDoValor) {
    tVariavelAAvaliar r;
    const QString formula = QLatin1Char('[') + NomeDoValor + QLatin1Char(']');
    for (int i = 0; i < Colunas.size(); ++i) {
        const tColunaParaAvaliar& c = Colunas[i];
        if (!c.TemVariavel) continue;
        if (c.Usada && r.U == 0) r.U = i + 1;
        if (c.Dependente) r.A = i + 1;
        if (c.Equacao && c.Equacao_ == formula) r.H = i + 1;
    }
    return r;
}

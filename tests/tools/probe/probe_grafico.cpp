// Example charts of each kind drawn to a PNG, with the scales the chart worked out, so that the drawing can be
// looked at and its numbers checked from the shell.
#include "Probe.h"

#include "base/core/AChart.h"

#include <QImage>
#include <cmath>

namespace {

void saidaEscala(const char* prefixo, const TEscalaChart& e) {
    const std::string p(prefixo);
    probe::saida((p + "_passo").c_str(), e.Passo);
    probe::saida((p + "_inicio").c_str(), e.Inicio);
    probe::saida((p + "_divisoes").c_str(), std::to_string(e.Divisoes));
}

TFonte fonte(int tamanho, uint8_t estilo = 0) {
    TFonte f;
    f.Nome = QStringLiteral("DejaVu Sans");
    f.Tamanho = tamanho;
    f.Estilo = estilo;
    return f;
}

void titulos(TAChart& c, const QString& titulo, const QString& x, const QString& y) {
    c.Titulo.Texto = titulo;
    c.Titulo.Fonte = fonte(12, fsBold);
    c.TituloX.Texto = x;
    c.TituloX.Fonte = fonte(9);
    c.TituloY.Texto = y;
    c.TituloY.Fonte = fonte(9);
    c.FundoChart = TPincel{0xF0F0F0, bsSolid};
    c.EscalaX.Fonte = c.EscalaY.Fonte = fonte(8);
    c.EscalaX.CanetaGrade.SetColor(0xC8C8C8);
    c.EscalaY.CanetaGrade.SetColor(0xC8C8C8);
}

int grafico(const QStringList& args) {
    if (args.size() < 2) {
        probe::saida("erro", QStringLiteral("uso: grafico TIPO SAIDA.png [--largura W --altura H]"));
        return 2;
    }
    const QString tipo = args[0];
    int largura = 640, altura = 480;
    for (int i = 2; i + 1 < args.size(); i += 2) {
        bool ok = false;
        const int v = args[i + 1].toInt(&ok);
        if (!ok || v < 1 || v > 10000) {
            probe::saida("erro", QStringLiteral("tamanho inválido: ") + args[i + 1]);
            return 2;
        }
        if (args[i] == QLatin1String("--largura"))
            largura = v;
        else if (args[i] == QLatin1String("--altura"))
            altura = v;
        else {
            probe::saida("erro", QStringLiteral("opção desconhecida: ") + args[i]);
            return 2;
        }
    }

    TAChart c;
    c.DefineLimites(0, 0, largura - 1, altura - 1);
    bool desenhou = true;
    if (tipo == QLatin1String("dispersao")) {
        titulos(c, QStringLiteral("Valor unitário × área"), QStringLiteral("Área (m¯¨2¬)"),
                QStringLiteral("Valor (R$/m¯¨2¬)"));
        c.DefineEscalas(0, 0, 500, 3000);
        c.EscalaX.Divisoes = 10;
        c.EscalaY.Divisoes = 6;
        c.EscalaX.FormataRotulo = RotuloSemCasas;
        c.EscalaY.FormataRotulo = RotuloSemCasas;
        c.Desenha();
        c.TipoMarcador = 3;
        for (int i = 1; i <= 30; ++i) {
            const long double x = 15.0L * i + 20 * std::sin(i * 1.7L);
            c.DesenhaMarcador(QString(), x, 2600 - 3.2L * x + 150 * std::cos(i * 2.3L));
        }
        c.DesenhaLinha(0x0000C0, 2, 0, 2600, 500, 1000, psSolid);
    } else if (tipo == QLatin1String("funcao")) {
        titulos(c, QStringLiteral("Distribuição normal"), QStringLiteral("z"), QStringLiteral("densidade"));
        c.DefineEscalas(-4, 0, 4, 0.45L);
        c.EscalaX.Automatica = false;
        c.EscalaX.Passo = 1;
        c.EscalaX.ZeroExato = true;
        c.EscalaX.FormataRotulo = RotuloSemCasas;
        c.Desenha();
        c.CanetaFuncao.SetColor(0xC00000);
        c.CanetaFuncao.SetWidth(2);
        c.DesenhaFuncao([](long double z) { return std::exp(-z * z / 2) / std::sqrt(2 * 3.14159265358979323846L); }, -4,
                        4);
        c.CanetaFuncao.SetWidth(1);
        c.CanetaFuncao.SetStyle(psDash);
        c.CanetaFuncao.SetColor(0x0000C0);
        c.DesenhaFuncao([](long double z) { return std::exp(-z * z / 8) / std::sqrt(8 * 3.14159265358979323846L); }, -4,
                        4);
    } else if (tipo == QLatin1String("barras")) {
        titulos(c, QStringLiteral("Frequência dos resíduos"), QStringLiteral("classe"), QStringLiteral("contagem"));
        c.DefineEscalas(-3.5L, 0, 3.5L, 12);
        c.EscalaX.Automatica = false;
        c.EscalaX.Passo = 1;
        c.EscalaX.ZeroExato = true;
        c.EscalaX.FormataRotulo = RotuloSemCasas;
        c.EscalaY.Divisoes = 6;
        c.EscalaY.FormataRotulo = RotuloSemCasas;
        c.Desenha();
        c.PincelBarras = TPincel{0xD08040, bsSolid};
        const int contagens[] = {1, 3, 7, 11, 8, 4, 1};
        for (int i = 0; i < 7; ++i) c.DesenhaBarraVertical(i - 3, contagens[i], 0.8L);
        c.MostraRotuloMarcador = false;
    } else if (tipo == QLatin1String("contorno")) {
        titulos(c, QStringLiteral("Valor estimado"), QStringLiteral("Área"), QStringLiteral("Padrão"));
        c.DefineEscalas(50, 1, 250, 5);
        c.EscalaX.FormataRotulo = RotuloSemCasas;
        c.EscalaY.Divisoes = 4;
        c.EscalaY.FormataRotulo = RotuloSemCasas;
        c.MargemExtraBase = 60;
        c.Desenha();
        desenhou = c.DesenhaCurvasDeNivel(
            [](long double x, long double y) { return 1000 * std::pow(x, 0.8L) * std::pow(y, 0.5L); },
            QStringLiteral("Valor total (R$)"), 50, 1, 250, 5, nullptr,
            [](void*, QString& t, long double v) { RotuloSemCasas(t, v); }, fonte(9, fsBold), fonte(7));
    } else if (tipo == QLatin1String("superficie")) {
        c.Titulo.Texto = QStringLiteral("Superfície de resposta");
        c.Titulo.Fonte = fonte(12, fsBold);
        c.EscalaX.MostraMarcas = c.EscalaX.MostraRotulos = c.EscalaX.MostraGrade = false;
        c.EscalaY.MostraMarcas = c.EscalaY.MostraRotulos = c.EscalaY.MostraGrade = false;
        c.Desenha();
        desenhou = c.DesenhaSuperficie3D(
            [](long double x, long double y) { return 1000 * std::pow(x, 0.8L) * std::pow(y, 0.5L); }, true, 50, 1, 250,
            5, 0, 0, 0, QStringLiteral("Área"), QStringLiteral("Padrão"), QStringLiteral("Valor"), fonte(8));
    } else {
        probe::saida("erro", QStringLiteral("tipo desconhecido: ") + tipo);
        return 2;
    }
    if (!desenhou) {
        probe::saida("erro", QStringLiteral("dados que não podem ser desenhados"));
        return 1;
    }
    if (!c.Imagem().save(args[1], "PNG")) {
        probe::saida("erro", QStringLiteral("não foi possível gravar ") + args[1]);
        return 1;
    }
    probe::saida("largura", std::to_string(c.Width()));
    probe::saida("altura", std::to_string(c.Height()));
    probe::saida("x_minimo", c.XMinimo());
    probe::saida("x_maximo", c.XMaximo());
    probe::saida("y_minimo", c.YMinimo());
    probe::saida("y_maximo", c.YMaximo());
    saidaEscala("x", c.EscalaX);
    saidaEscala("y", c.EscalaY);
    probe::saida("margens", QStringLiteral("%1,%2,%3,%4")
                                .arg(c.MargemEsquerda())
                                .arg(c.MargemTopo())
                                .arg(c.MargemDireita())
                                .arg(c.MargemBase()));
    return 0;
}

} // namespace

PROBE_COMANDO_GRAFICO("grafico",
                      "TIPO SAIDA.png [--largura W --altura H] (dispersao, funcao, barras, contorno, superficie)",
                      grafico);

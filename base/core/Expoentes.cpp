#include "base/core/Expoentes.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>
#include <cmath>

namespace {

const QString kMarcaPotencia = QStringLiteral("###");
const QString kFimPotencia = QStringLiteral("%");
const QString kMarcaSobrescrito = QStringLiteral("\u00AF\u00A8");
const QString kFimSobrescrito = QStringLiteral("\u00AC");
const QString kVezesDez = QStringLiteral("\u00D710");

int tamanhoSobrescrito(int s) { return int(std::nearbyint(s * 0.8)); }

QFont fonteNoTamanho(const TFonte& fonte, int tamanho, bool sublinhado) {
    QFont f = fonte.ParaQFont();
    f.setPointSize(tamanho > 0 ? tamanho : 1);
    f.setUnderline(sublinhado);
    return f;
}

int largura(QPainter& p, const QFont& f, const QString& t) { return QFontMetrics(f, p.device()).horizontalAdvance(t); }

// The platform writes text from its top-left corner; QPainter from the baseline.
void escreve(QPainter& p, int x, int y, const QString& t) {
    p.drawText(x, y + QFontMetrics(p.font(), p.device()).ascent(), t);
}

struct Medidas {
    int s, sup;
    bool sublinhado;
    int espaco, passo;
};

Medidas mede(QPainter& p, const TFonte& fonte) {
    Medidas m;
    m.s = fonte.Tamanho;
    m.sup = tamanhoSobrescrito(m.s);
    m.sublinhado = fonte.Estilo & fsUnderline;
    const QFont normal = fonteNoTamanho(fonte, m.s, m.sublinhado);
    const QFontMetrics fm(normal, p.device());
    m.espaco = fm.horizontalAdvance(QLatin1Char(' '));
    // The height of "Ag" is the font's text height: ascent plus descent.
    m.passo = int(std::nearbyint(fm.height() * 1.2));
    return m;
}

// Writes one word at (x, y) and gives the x after it.
int escrevePalavra(QPainter& p, const TFonte& fonte, const Medidas& m, int x, int y, const QString& palavra) {
    const tPalavraExpoente partes = SeparaExpoente(palavra);
    const QFont normal = fonteNoTamanho(fonte, m.s, m.sublinhado);
    p.setFont(normal);
    escreve(p, x, y, partes.Base);
    x += largura(p, normal, partes.Base);
    if (partes.TemExpoente) {
        const QFont pequena = fonteNoTamanho(fonte, m.sup, false);
        p.setFont(pequena);
        escreve(p, x, y - m.passo / 3, partes.Expoente);
        x += largura(p, pequena, partes.Expoente);
        p.setFont(normal);
        if (!partes.Resto.isEmpty()) {
            escreve(p, x, y, partes.Resto);
            x += largura(p, normal, partes.Resto);
        }
    }
    return x;
}

} // namespace

tPalavraExpoente SeparaExpoente(const QString& Palavra) {
    tPalavraExpoente r;
    const qsizetype q = Palavra.indexOf(kMarcaSobrescrito);
    if (q >= 0) {
        r.TemExpoente = true;
        r.Base = Palavra.left(q);
        const qsizetype inicio = q + kMarcaSobrescrito.size();
        const qsizetype fim = Palavra.indexOf(kFimSobrescrito, inicio);
        r.Expoente = fim < 0 ? Palavra.mid(inicio) : Palavra.mid(inicio, fim - inicio);
        r.Resto = fim < 0 ? QString() : Palavra.mid(fim + kFimSobrescrito.size());
        return r;
    }
    const qsizetype p = Palavra.indexOf(kMarcaPotencia);
    if (p >= 0) {
        r.TemExpoente = true;
        r.Base = Palavra.left(p) + kVezesDez;
        const qsizetype inicio = p + kMarcaPotencia.size();
        const qsizetype fim = Palavra.indexOf(kFimPotencia, inicio);
        r.Expoente = fim < 0 ? Palavra.mid(inicio) : Palavra.mid(inicio, fim - inicio);
        r.Resto = fim < 0 ? QString() : Palavra.mid(fim + kFimPotencia.size());
        return r;
    }
    // A number the report's formatters wrote with its power of ten inline: the mantissa (one or more digits,
    // with their separators), "×10", the power (never led by a zero, so "5×100" stays five hundred) and what
    // follows it.
    static const QRegularExpression numero(QStringLiteral("^([-+\u00B1(]?[0-9]+(?:[.,][0-9]+)*\u00D710)"
                                                          "([-+]?[1-9][0-9]*)(\\D.*)?$"));
    const QRegularExpressionMatch m = numero.match(Palavra);
    if (m.hasMatch()) {
        r.TemExpoente = true;
        r.Base = m.captured(1);
        r.Expoente = m.captured(2);
        r.Resto = m.captured(3);
        return r;
    }
    r.Base = Palavra;
    return r;
}

QList<tLinhaExpoente> QuebraLinhas(const QString& Texto, const std::function<int(const QString&)>& Largura,
                                   int Disponivel, int Espaco) {
    // Words end at a blank; two blanks in a row make an empty word, which still takes a space.
    const QStringList palavras = Texto.split(QLatin1Char(' '));
    QList<tLinhaExpoente> linhas;
    tLinhaExpoente atual;
    auto fecha = [&] {
        if (atual.Largura != 0) linhas.append(atual);
        atual = {};
    };
    for (qsizetype i = 0; i < palavras.size(); ++i) {
        const int w = Largura(palavras[i]);
        if (atual.Largura + w + Espaco <= Disponivel) {
            atual.Palavras.append(palavras[i]);
            atual.Largura += w + Espaco;
        } else if (atual.Largura + w <= Disponivel) {
            // Fits only without its trailing space: it ends the line, and the next word opens a new one.
            atual.Palavras.append(palavras[i]);
            atual.Largura += w;
            fecha();
            if (++i < palavras.size()) {
                atual.Palavras.append(palavras[i]);
                atual.Largura = Largura(palavras[i]);
            }
        } else {
            fecha();
            atual.Palavras.append(palavras[i]);
            atual.Largura = w;
        }
    }
    fecha();
    return linhas;
}

int LarguraPalavra(QPainter& Canvas, const TFonte& Fonte, const QString& Palavra) {
    const tPalavraExpoente partes = SeparaExpoente(Palavra);
    const QFont normal = fonteNoTamanho(Fonte, Fonte.Tamanho, Fonte.Estilo & fsUnderline);
    int w = largura(Canvas, normal, partes.Base);
    if (partes.TemExpoente) {
        w += largura(Canvas, fonteNoTamanho(Fonte, tamanhoSobrescrito(Fonte.Tamanho), false), partes.Expoente);
        w += largura(Canvas, normal, partes.Resto);
    }
    return w;
}

void EscreveTextoComExpoente(QPainter& Canvas, const QRect& Retangulo, const TFonte& Fonte, const QString& Texto,
                             uint8_t Alinhamento) {
    if (Texto.isEmpty()) return;
    Canvas.save();
    Canvas.setPen(CorParaQColor(Fonte.Cor));
    const Medidas m = mede(Canvas, Fonte);
    const int disponivel = Retangulo.right() - Retangulo.left() + 1;
    const auto linhas = QuebraLinhas(
        Texto, [&](const QString& p) { return LarguraPalavra(Canvas, Fonte, p); }, disponivel, m.espaco);
    int y = Retangulo.top();
    for (qsizetype l = 0; l < linhas.size(); ++l) {
        const tLinhaExpoente& linha = linhas[l];
        int x = Retangulo.left();
        if (Alinhamento == 1)
            x += (disponivel - linha.Largura) / 2;
        else if (Alinhamento == 2)
            x += disponivel - linha.Largura;
        int avanco = m.espaco;
        const qsizetype n = linha.Palavras.size();
        if (Alinhamento == 3 && n > 1 && l < linhas.size() - 1)
            avanco = (disponivel - linha.Largura) / int(n - 1) + m.espaco;
        for (const QString& palavra : linha.Palavras) {
            escrevePalavra(Canvas, Fonte, m, x, y, palavra);
            x += LarguraPalavra(Canvas, Fonte, palavra) + avanco;
        }
        y += m.passo;
    }
    Canvas.restore();
}

tLayoutRotulo LayoutRotuloComExpoente(QPainter& Canvas, const tPontoRotulo& Ponto, const TFonte& Fonte,
                                      const QString& Texto, uint8_t Alinhamento) {
    tLayoutRotulo l;
    l.Partes = SeparaExpoente(Texto);
    const int s = Fonte.Tamanho;
    const bool sublinhado = Fonte.Estilo & fsUnderline;
    const QFont normal = fonteNoTamanho(Fonte, s, sublinhado);
    const QFont pequena = fonteNoTamanho(Fonte, tamanhoSobrescrito(s), sublinhado);
    const QFontMetrics mn(normal, Canvas.device()), mp(pequena, Canvas.device());
    const int wBase = largura(Canvas, normal, l.Partes.Base);
    const int wExpoente = largura(Canvas, pequena, l.Partes.Expoente);
    const int wResto = largura(Canvas, normal, l.Partes.Resto);
    l.Largura = wBase + 6;
    if (l.Partes.TemExpoente) l.Largura += wExpoente + wResto;
    int x = Ponto.X;
    if (Alinhamento == 1)
        x -= l.Largura / 2;
    else if (Alinhamento == 2)
        x = Ponto.Direita - l.Largura;
    else if (Alinhamento >= 4)
        x = 0;
    // The exponent stands a third of its own font's height above the base's top.
    const int yExpoente = Ponto.Y - int(std::nearbyint(mp.height() / 3.0));
    l.Base = QRect(x, Ponto.Y, wBase, mn.height());
    l.Expoente = QRect(x + wBase, yExpoente, wExpoente, mp.height());
    l.Resto = QRect(x + wBase + wExpoente, Ponto.Y, l.Partes.Resto.isEmpty() ? 0 : wResto, mn.height());
    l.LinhaDeBase = Ponto.Y + mn.ascent();
    l.LinhaDeBaseExpoente = yExpoente + mp.ascent();
    return l;
}

tLayoutRotulo DesenhaRotuloComExpoente(QPainter& Canvas, const tPontoRotulo& Ponto, const TFonte& Fonte,
                                       const QString& Texto, uint8_t Alinhamento) {
    const tLayoutRotulo l = LayoutRotuloComExpoente(Canvas, Ponto, Fonte, Texto, Alinhamento);
    const bool sublinhado = Fonte.Estilo & fsUnderline;
    const QFont normal = fonteNoTamanho(Fonte, Fonte.Tamanho, sublinhado);
    const QFont pequena = fonteNoTamanho(Fonte, tamanhoSobrescrito(Fonte.Tamanho), sublinhado);
    Canvas.save();
    Canvas.setPen(CorParaQColor(Fonte.Cor));
    Canvas.setFont(normal);
    escreve(Canvas, l.Base.x(), l.Base.y(), l.Partes.Base);
    Canvas.setFont(pequena);
    escreve(Canvas, l.Expoente.x(), l.Expoente.y(), l.Partes.Expoente);
    Canvas.setFont(normal);
    if (!l.Partes.Resto.isEmpty()) escreve(Canvas, l.Resto.x(), l.Resto.y(), l.Partes.Resto);
    Canvas.restore();
    return l;
}

int EscreveRotuloComExpoente(QPainter& Canvas, const tPontoRotulo& Ponto, const TFonte& Fonte, const QString& Texto,
                             uint8_t Alinhamento) {
    return DesenhaRotuloComExpoente(Canvas, Ponto, Fonte, Texto, Alinhamento).Largura;
}

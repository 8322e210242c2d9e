#include "report/core/PaginaRelatorio.h"

#include <QPageSize>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLength>
#include <QTextTable>
#include <QTextTableFormat>
#include <cmath>

namespace {

const char16_t* const NomesDosPapeis[41] = {
    u"Papel \"letter\"",
    u"Papel \"Letter Small\"",
    u"Papel Tabloid",
    u"Papel \"Ledger\"",
    u"Papel \"Legal\"",
    u"Papel \"Statement\"",
    u"Papel \"Executive\"",
    u"Papel A3",
    u"Papel A4",
    u"Papel A4 \"small\"",
    u"Papel A5",
    u"Papel B4",
    u"Papel B5",
    u"Papel \"Folio\"",
    u"Papel \"Quarto\"",
    u"Papel 10×14 pol.",
    u"Papel 11×17 pol.",
    u"Papel \"Note\"",
    u"Envelope #9",
    u"Envelope #10",
    u"Envelope #11",
    u"Envelope #12",
    u"Envelope #14",
    u"Folha C ",
    u"Folha D ",
    u"Folha E ",
    u"Envelope DL",
    u"Envelope C5",
    u"Envelope C3",
    u"Envelope C4",
    u"Envelope C6",
    u"Envelope C65",
    u"Envelope B4",
    u"Envelope B5",
    u"Envelope B6",
    u"Envelope italiano",
    u"Envelope Monarch",
    u"Envelope 6-¾",
    u"Papel \"Fanfold U.S.\"",
    u"Papel \"Fanfold\" Alemão",
    u"Papel \"Fanfold\" Legal Alemão",
};

int arredonda(double v) { return static_cast<int>(std::lround(v)); }

// Sizes from the catalogue's own definition unit, so that A4 (210 × 297 mm) gives exactly 11906 × 16838 twips
// instead of carrying the rounding of a conversion to points.
QSize tamanhoEmTwips(const QPageSize& p) {
    const QSizeF s = p.definitionSize();
    switch (p.definitionUnits()) {
    case QPageSize::Inch: return QSize(arredonda(s.width() * 1440), arredonda(s.height() * 1440));
    case QPageSize::Millimeter: return QSize(arredonda(s.width() * 1440 / 25.4), arredonda(s.height() * 1440 / 25.4));
    default: {
        const QSizeF mm = p.size(QPageSize::Millimeter);
        return QSize(arredonda(mm.width() * 1440 / 25.4), arredonda(mm.height() * 1440 / 25.4));
    }
    }
}

QList<DefinicaoPapel> criaDefinicoes() {
    QList<DefinicaoPapel> lista;
    for (int codigo = 1; codigo <= 41; ++codigo) {
        const QPageSize::PageSizeId id = QPageSize::id(codigo);
        if (id == QPageSize::Custom) continue;
        const QSize t = tamanhoEmTwips(QPageSize(id));
        lista.append({codigo, QString(), t.width(), t.height()});
    }
    return lista;
}

int minimoEmTwips(int deslocamento, int pontosPorPolegada) {
    return pontosPorPolegada > 0 ? arredonda(deslocamento * 1440.0 / pontosPorPolegada) : 0;
}

} // namespace

QString NomeDoPapel(int codigo) {
    if (codigo < 1 || codigo > 41) return {};
    return QString::fromUtf16(NomesDosPapeis[codigo - 1]);
}

const QList<DefinicaoPapel>& DefinicoesDePapel() {
    static const QList<DefinicaoPapel> lista = criaDefinicoes();
    return lista;
}

const DefinicaoPapel* DefinicaoPorCodigo(int codigo) {
    for (const DefinicaoPapel& d : DefinicoesDePapel())
        if (d.codigo == codigo) return &d;
    return nullptr;
}

QString ListaDePapeis::textoSelecionado() const {
    return selecionada >= 0 && selecionada < entradas.size() ? entradas[selecionada].texto : QString();
}

void ListaDePapeis::selecionaPorTamanho(int largura, int altura) {
    selecionada = entradas.isEmpty() ? -1 : 0;
    for (int i = 0; i < entradas.size(); ++i)
        if (entradas[i].definicao.largura == largura && entradas[i].definicao.altura == altura) {
            selecionada = i;
            return;
        }
}

ListaDePapeis MontaListaDePapeis(const QList<DefinicaoPapel>& definicoes, int largura, int altura) {
    ListaDePapeis lista;
    for (const DefinicaoPapel& d : definicoes) {
        QString texto = NomeDoPapel(d.codigo);
        if (texto.isEmpty()) texto = d.nome;
        if (texto.isEmpty()) continue;
        lista.entradas.append({texto, d});
    }
    if (largura > 0 && altura > 0) lista.selecionaPorTamanho(largura, altura);
    return lista;
}

tRecMargens LeMargens(const ConfiguracaoPagina& p) {
    tRecMargens m;
    m.Superior = p.margemSuperior;
    m.Inferior = p.margemInferior;
    m.Esquerda = p.margemEsquerda;
    m.Direita = p.margemDireita;
    m.Cabecalho = p.distanciaCabecalho;
    m.Rodape = p.distanciaRodape;
    m.Retrato = p.paisagem ? 0 : 1;
    return m;
}

void DefineMargens(ConfiguracaoPagina& p, const tRecMargens& m) {
    p.margemSuperior = m.Superior;
    p.margemInferior = m.Inferior;
    p.margemEsquerda = m.Esquerda;
    p.margemDireita = m.Direita;
    p.distanciaCabecalho = m.Cabecalho;
    p.distanciaRodape = m.Rodape;
    p.paisagem = m.Retrato == 0;
}

void LeConfiguracaoDaImpressora(ConfiguracaoPagina& pagina, ListaDePapeis& lista, const DadosImpressora& imp) {
    if (!imp.legivel) return;
    if (imp.codigoPapel == CodigoPapelPersonalizado) {
        pagina.larguraPapel = arredonda(imp.larguraPapelDecimosMm * 566.929 / 100);
        pagina.alturaPapel = arredonda(imp.alturaPapelDecimosMm * 566.929 / 100);
        lista.selecionada = lista.entradas.isEmpty() ? -1 : 0;
    } else if (const DefinicaoPapel* d = DefinicaoPorCodigo(imp.codigoPapel)) {
        pagina.larguraPapel = d->largura;
        pagina.alturaPapel = d->altura;
        for (int i = 1; i < lista.entradas.size(); ++i)
            if (lista.entradas[i].definicao == *d) {
                lista.selecionada = i;
                break;
            }
    }
    pagina.paisagem = imp.paisagem;
    if (!imp.temContexto) return;
    const int vertical = minimoEmTwips(imp.deslocamentoY, imp.pontosPorPolegadaY);
    const int horizontal = minimoEmTwips(imp.deslocamentoX, imp.pontosPorPolegadaX);
    pagina.margemSuperior = std::max(pagina.margemSuperior, vertical);
    pagina.margemInferior = std::max(pagina.margemInferior, vertical);
    pagina.margemEsquerda = std::max(pagina.margemEsquerda, horizontal);
    pagina.margemDireita = std::max(pagina.margemDireita, horizontal);
}

std::optional<QSize> PaginaFisicaEmTwips(const DadosImpressora& imp) {
    if (imp.larguraFisica <= 0 || imp.alturaFisica <= 0 || imp.pontosPorPolegadaX <= 0 || imp.pontosPorPolegadaY <= 0)
        return std::nullopt;
    return QSize(arredonda(imp.larguraFisica * 1440.0 / imp.pontosPorPolegadaX),
                 arredonda(imp.alturaFisica * 1440.0 / imp.pontosPorPolegadaY));
}

QString MensagemMargensIncompativeis() {
    return QStringLiteral("       Margens do relatório estão incompatíveis com papel selecionado.       \r\n\r\n"
                          "       As margens serão ajustadas para os valores padrão\r\n"
                          "       Ajuste as margens na configuração do relatório");
}

bool VerificaMargensDoPapel(ConfiguracaoPagina& p, const std::optional<QSize>& paginaFisica) {
    const QSize papel = paginaFisica.value_or(QSize(11906, 16838));
    // Sums in 64 bits: the edits refuse negatives but not huge values.
    const bool verticalCabe = static_cast<long long>(papel.height()) >= static_cast<long long>(p.margemSuperior) +
                                                                            p.distanciaCabecalho + p.margemInferior +
                                                                            p.distanciaRodape + 1134;
    const bool horizontalCabe =
        static_cast<long long>(papel.width()) >= static_cast<long long>(p.margemEsquerda) + p.margemDireita + 1134;
    if (verticalCabe && horizontalCabe) return false;
    if (!verticalCabe) {
        p.margemSuperior = 567;
        p.margemInferior = 567;
        p.distanciaCabecalho = 285;
        p.distanciaRodape = 285;
    }
    if (!horizontalCabe) {
        p.margemEsquerda = 1134;
        p.margemDireita = 567;
    }
    return true;
}

QString TextoDimensoesPapel(const QString& papel, const DadosImpressora& imp) {
    const bool fisica = imp.larguraFisica > 0 && imp.alturaFisica > 0;
    const int largura = fisica ? imp.larguraFisica : imp.larguraImprimivel;
    const int altura = fisica ? imp.alturaFisica : imp.alturaImprimivel;
    const auto mm = [](int unidades, int ppp) { return ppp > 0 ? arredonda(unidades * 25.4 / ppp) : 0; };
    return QStringLiteral("%1: %2 × %3 mm")
        .arg(papel)
        .arg(mm(largura, imp.pontosPorPolegadaX))
        .arg(mm(altura, imp.pontosPorPolegadaY));
}

void LeMargensDoDocumento(ConfiguracaoPagina& pagina, ListaDePapeis& lista, const DocumentoRico* documento) {
    if (!documento) return;
    const ConfiguracaoPagina& d = documento->pagina;
    pagina.margemSuperior = d.margemSuperior;
    pagina.margemInferior = d.margemInferior;
    pagina.margemEsquerda = d.margemEsquerda;
    pagina.margemDireita = d.margemDireita;
    pagina.distanciaCabecalho = d.distanciaCabecalho;
    pagina.distanciaRodape = d.distanciaRodape;
    lista.selecionaPorTamanho(d.larguraPapel, d.alturaPapel);
}

void AplicaMargensAoDocumento(const ConfiguracaoPagina& pagina, DocumentoRico* documento) {
    if (!documento) return;
    ConfiguracaoPagina& d = documento->pagina;
    d.margemEsquerda = pagina.margemEsquerda;
    d.margemDireita = pagina.margemDireita;
    d.distanciaCabecalho = pagina.distanciaCabecalho;
    d.margemSuperior = pagina.margemSuperior;
    d.distanciaRodape = pagina.distanciaRodape;
    d.margemInferior = pagina.margemInferior;
    d.paisagem = pagina.paisagem;
}

namespace {

QTextCharFormat formatoTexto(double pontos, bool negrito, bool sublinhado) {
    QTextCharFormat f;
    f.setFontFamilies({QStringLiteral("Arial")});
    f.setFontPointSize(pontos);
    f.setFontWeight(negrito ? QFont::Bold : QFont::Normal);
    f.setFontUnderline(sublinhado);
    return f;
}

// Writes text where "\r" ends a paragraph, every new paragraph taking the given alignment.
void escreve(QTextCursor& c, const QString& texto, const QTextCharFormat& f, Qt::Alignment alinhamento) {
    QTextBlockFormat b = c.blockFormat();
    b.setAlignment(alinhamento);
    c.setBlockFormat(b);
    const QStringList partes = texto.split(QLatin1Char('\r'));
    for (int i = 0; i < partes.size(); ++i) {
        if (i > 0) c.insertBlock(b, f);
        c.setCharFormat(f);
        if (!partes[i].isEmpty()) c.insertText(partes[i], f);
    }
}

} // namespace

void MontaExemploDoRelatorio(DocumentoRico& documento) {
    QTextDocument* corpo = documento.corpo();
    QTextCursor c(corpo);
    c.movePosition(QTextCursor::End);
    const QTextCharFormat titulo = formatoTexto(15, true, true);
    const QTextCharFormat subtitulo = formatoTexto(12, true, false);
    const QTextCharFormat texto = formatoTexto(11, false, false);
    c.beginEditBlock();
    escreve(c, QStringLiteral("\rInformações do Usuário\r\r"), titulo, Qt::AlignHCenter);
    escreve(c, QStringLiteral("Orvan Vivo - Modo de Estatística Inferencial.\r"), subtitulo, Qt::AlignLeft);
    escreve(c,
            QStringLiteral("\rData: 28/Out/2022\rAutor: c:\\Orvan Vivo\\Estudo inferencial.qv3\r"
                           "Nome do arquivo: c:\\Orvan Vivo\\Estudo inferencial.qv3\r\r\r"),
            texto, Qt::AlignLeft);
    escreve(c, QStringLiteral("Tabela de elementos amostrais\r\r"), titulo, Qt::AlignHCenter);
    escreve(c, QString(), texto, Qt::AlignLeft);

    static const char16_t* const linhas[10][5] = {
        {u"#", u"Valor ", u"Tipo", u"Área", u"Localização"},
        {u"1", u"185.000,00", u"Casa", u"120,00", u"Centro"},
        {u"2", u"240.000,00", u"Casa", u"180,50", u"Jardim América"},
        {u"3", u"98.000,00", u"Apartamento", u"62,00", u"Vila Nova"},
        {u"4", u"132.500,00", u"Apartamento", u"75,30", u"Centro"},
        {u"5", u"310.000,00", u"Casa", u"220,00", u"Alto da Serra"},
        {u"6", u"76.000,00", u"Terreno", u"300,00", u"Distrito Industrial"},
        {u"7", u"154.000,00", u"Sobrado", u"140,80", u"Boa Vista"},
        {u"8", u"89.900,00", u"Terreno", u"360,00", u"Jardim América"},
        {u"9", u"205.000,00", u"Sobrado", u"165,00", u"Vila Nova"},
    };
    static const int larguras[5] = {20, 50, 60, 60, 80};
    QTextTableFormat ft;
    QList<QTextLength> colunas;
    for (int l : larguras) colunas << QTextLength(QTextLength::PercentageLength, l * 100.0 / 270);
    ft.setColumnWidthConstraints(colunas);
    ft.setCellPadding(2);
    ft.setBorder(0.5);
    QTextTable* tabela = c.insertTable(10, 5, ft);
    const QColor azul(117, 192, 239), amarelo(240, 240, 200);
    for (int l = 0; l < 10; ++l)
        for (int col = 0; col < 5; ++col) {
            QTextTableCell celula = tabela->cellAt(l, col);
            QTextTableCellFormat fc = celula.format().toTableCellFormat();
            fc.setBackground(l == 0 || col == 0 ? azul : amarelo);
            celula.setFormat(fc);
            QTextCursor cc = celula.firstCursorPosition();
            QTextBlockFormat b = cc.blockFormat();
            b.setAlignment(col == 4 ? Qt::AlignRight : Qt::AlignLeft);
            cc.setBlockFormat(b);
            cc.insertText(QString::fromUtf16(linhas[l][col]), formatoTexto(11, l == 0, false));
        }
    c.endEditBlock();
}

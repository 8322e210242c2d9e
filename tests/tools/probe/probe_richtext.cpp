// Rich-text documents read by our RTF reader and written back, as text the shell can check.
#include "Probe.h"

#include "platform/richtext/DocumentoRico.h"

#include <QFile>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace {

int rtfLe(const QStringList& args) {
    if (args.size() != 1) {
        probe::saida("erro", QStringLiteral("uso: rtf-le ARQUIVO"));
        return 2;
    }
    DocumentoRico d;
    if (!d.carregaArquivo(args[0])) {
        probe::saida("erro", QStringLiteral("arquivo ilegível"));
        return 1;
    }
    QString texto = d.corpo()->toPlainText();
    texto.replace(QChar('\n'), QStringLiteral("\\n"));
    probe::saida("texto", texto);
    probe::saida("cabecalho", d.cabecalho()->toPlainText().replace(QChar('\n'), QStringLiteral("\\n")));
    probe::saida("rodape", d.rodape()->toPlainText().replace(QChar('\n'), QStringLiteral("\\n")));
    int tabelas = 0;
    for (QTextFrame* f : d.corpo()->rootFrame()->childFrames())
        if (auto* t = qobject_cast<QTextTable*>(f)) {
            ++tabelas;
            probe::saida("tabela", QStringLiteral("%1x%2").arg(t->rows()).arg(t->columns()));
        }
    probe::saida("tabelas", std::to_string(tabelas));
    for (const auto& i : d.imagens())
        probe::saida(
            "imagem",
            QStringLiteral("%1 tag=%2 %3x%4").arg(i.nome).arg(i.tag).arg(i.imagem.width()).arg(i.imagem.height()));
    for (const Marcador& m : d.marcadores())
        probe::saida("marcador", QStringLiteral("%1 [%2,%3) pai=%4 \"%5\"")
                                     .arg(m.nome)
                                     .arg(m.inicio)
                                     .arg(m.fim)
                                     .arg(m.pai)
                                     .arg(d.selecionaMarcador(m.nome).selectedText()));
    probe::saida("pagina", QStringLiteral("%1x%2 margens %3,%4,%5,%6%7")
                               .arg(d.pagina.larguraPapel)
                               .arg(d.pagina.alturaPapel)
                               .arg(d.pagina.margemEsquerda)
                               .arg(d.pagina.margemDireita)
                               .arg(d.pagina.margemSuperior)
                               .arg(d.pagina.margemInferior)
                               .arg(d.pagina.paisagem ? QStringLiteral(" paisagem") : QString()));
    return 0;
}

// Reads and writes back; "igual=1" when a second round gives the same bytes as the first.
int rtfRegrava(const QStringList& args) {
    if (args.size() != 2) {
        probe::saida("erro", QStringLiteral("uso: rtf-regrava ORIGEM DESTINO"));
        return 2;
    }
    DocumentoRico d;
    if (!d.carregaArquivo(args[0]) || !d.gravaArquivo(args[1])) {
        probe::saida("erro", QStringLiteral("falha ao ler ou gravar"));
        return 1;
    }
    DocumentoRico e;
    e.carregaArquivo(args[1]);
    probe::saida("igual", std::string(e.rtf() == d.rtf() ? "1" : "0"));
    return 0;
}

} // namespace

PROBE_COMANDO("rtf-le", "ARQUIVO", rtfLe);
PROBE_COMANDO("rtf-regrava", "ORIGEM DESTINO", rtfRegrava);

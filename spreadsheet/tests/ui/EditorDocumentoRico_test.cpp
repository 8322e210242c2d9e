// Rich-text documents stored in the native file and read back.
#include "platform/richtext/DocumentoRico.h"
#include "spreadsheet/core/EditorDocumentoRico.h"
#include "spreadsheet/core/TArquivoOrvan.h"

#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

TEST(EditorDocumentoRico, ResumoRodapeECabecalhoVoltamDoArquivo) {
    QTemporaryDir dir;
    DocumentoRico resumo, rodape, cabecalho;
    QTextCursor(resumo.corpo()).insertText(QStringLiteral("Resumo técnico: avaliação por inferência"));
    QTextCursor(rodape.corpo()).insertText(QStringLiteral("Rodapé"));
    resumo.pagina.margemDireita = 500;
    resumo.pagina.distanciaRodape = 321;
    TEditorDocumentoRico er(&resumo), ero(&rodape), ec(&cabecalho);

    TPlanilhaDoArquivo p;
    p.resumoCurto = er.TextoPlano().left(250);
    p.resumo.documento = er.SalvaDocumento();
    p.resumo.pagina.valores = er.Pagina();
    p.rodape.documento = ero.SalvaDocumento();
    p.cabecalho.documento = ec.SalvaDocumento();
    EXPECT_TRUE(p.cabecalho.documento.isEmpty()); // an empty document is no document
    TArquivoOrvan a;
    ASSERT_TRUE(a.GravaPlanilha(dir.filePath("r.Qv3"), p));

    TPlanilhaDoArquivo lida;
    ASSERT_TRUE(a.LePlanilha(dir.filePath("r.Qv3"), lida));
    DocumentoRico r2, ro2;
    TEditorDocumentoRico e2(&r2), eo2(&ro2);
    e2.CarregaDocumento(lida.resumo.documento);
    e2.DefinePagina(lida.resumo.pagina.valores);
    eo2.CarregaDocumento(lida.rodape.documento);
    EXPECT_EQ(r2.textoPlano(), resumo.textoPlano());
    EXPECT_EQ(r2.pagina.margemDireita, 500);
    EXPECT_EQ(r2.pagina.distanciaRodape, 321);
    EXPECT_EQ(ro2.textoPlano(), QStringLiteral("Rodapé"));
    EXPECT_EQ(a.LeResumoTecnico(dir.filePath("r.Qv3")), QStringLiteral("Resumo técnico: avaliação por inferência"));

    e2.CarregaDocumento("isto não é rtf");
    EXPECT_TRUE(r2.corpo()->isEmpty());
    EXPECT_EQ(e2.ErroDeLeitura(), QStringLiteral("O documento não está no formato RTF."));
    e2.CarregaDocumento(lida.resumo.documento);
    EXPECT_TRUE(e2.ErroDeLeitura().isEmpty());
}

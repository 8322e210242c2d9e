// Private clipboard blocks: the text goes with its terminating zero, and reads back without it or anything after.
#include "database_model/core/RotinasDosBancos.h"

#include "platform/processos/AreaDeTransferencia.h"
#include "platform/texto/Windows1252.h"

#include <gtest/gtest.h>

TEST(RotinasDosBancos, BlocosDaAreaDeTransferencia) {
    const QString formato = QStringLiteral("application/x-krq-teste");
    GravaTextoNaAreaDeTransferencia(formato, QStringLiteral("Avaliação\r\nSegunda"));
    QByteArray bloco;
    LeDaAreaDeTransferencia(formato, bloco);
    EXPECT_EQ(bloco, ParaWindows1252(QStringLiteral("Avaliação\r\nSegunda")) + QByteArray(1, '\0'));
    QString texto;
    LeTextoDaAreaDeTransferencia(formato, texto);
    EXPECT_EQ(texto, QStringLiteral("Avaliação\r\nSegunda"));
    QStringList lista{"velha"};
    LeListaDaAreaDeTransferencia(formato, lista);
    EXPECT_EQ(lista, QStringList({"Avaliação", "Segunda"}));

    // A block padded with zeros, or with bytes after its terminator, gives only the text before the first zero.
    struct Caso {
        QByteArray bloco;
        const char* texto;
    } casos[] = {{QByteArray("abc\0\0\0", 6), "abc"}, {QByteArray("ab\0lixo", 7), "ab"}, {QByteArray("\0x", 2), ""}};
    for (const Caso& c : casos) {
        ColocaNaAreaDeTransferencia({{formato, c.bloco}});
        texto = QStringLiteral("antes");
        LeTextoDaAreaDeTransferencia(formato, texto);
        EXPECT_EQ(texto, QString::fromLatin1(c.texto));
    }
    // Without a block of the format the text stays; an empty text puts nothing.
    ColocaNaAreaDeTransferencia({{QStringLiteral("text/plain"), QByteArray("outro")}});
    texto = QStringLiteral("antes");
    LeTextoDaAreaDeTransferencia(formato, texto);
    EXPECT_EQ(texto, QStringLiteral("antes"));
    GravaTextoNaAreaDeTransferencia(formato, QString());
    QStringList formatos;
    ListaFormatosAreaDeTransferencia(formatos);
    EXPECT_FALSE(formatos.contains(formato));
}

/*
 * Chooses the picture and the hints for the criteria tables. FiguraDaNorma and DicaDaNorma apply
 * the same test, validation first and version second, and must change together or the picture
 * would contradict the hint.
 */
#include "statistics_app/core/SeletorDeNormas.h"

// Without an object the version is not looked at. Validated version 3 against current version 5 is
// outdated; 5 or higher counts as current.
int FiguraDaNorma(bool TemObjeto, bool Validada, uint16_t Versao, uint16_t VersaoAtual) {
    if (!TemObjeto || !Validada) return FiguraNormaDoUsuario;
    return Versao < VersaoAtual ? FiguraNormaDesatualizada : FiguraNormaValidada;
}

QString DicaDaNorma(bool Validada, uint16_t Versao, uint16_t VersaoAtual) {
    if (!Validada)
        return QStringLiteral("\r\n   A tabela de critérios selecionada foi criada ou alterada pelo  \r\n   usuário e "
                              "os valores de significâncias, confianças e demais \r\n   informações não foram "
                              "validadas pela Zuno Rovurivazur.\r\n");
    if (Versao < VersaoAtual)
        return QStringLiteral("\r\n   A tabela de critérios selecionada contém valores    \r\n   de significâncias, "
                              "confianças e demais informações   \r\n   validadas pela Zuno Rovurivazur, mas seu "
                              "conteúdo \r\n   está desatualizado.                          \r\n\r\n   Recomenda-se "
                              "que seja feita a atualização desta \r\n   tabela de critérios.");
    return QStringLiteral("\r\n   A tabela de critérios selecionada contém valores de  \r\n   significâncias, "
                          "confianças e demais informações que  \r\n   foram validadas pela Zuno Rovurivazur. \r\n");
}

// Only a count of 1 takes the singular, so 0 reads "0 normas".
QString DicaDeNormasParaAtualizar(int Contagem) {
    return QStringLiteral(" Foi verificado que há ") + QString::number(Contagem) +
           (Contagem == 1 ? QStringLiteral(" norma") : QStringLiteral(" normas")) +
           QStringLiteral(" do Orvan Vivo com configuração diferente da \r\nrecomendada pela Zuno Rovurivazur.  "
                          "Selecione esta opção para atualizar as normas");
}

// Cuts without warning: a name of 75 characters loses its last 5, so two long names can become
// equal.
QString NomeDaNormaNoRegistro(const QString& Nome) { return Nome.left(TamanhoDoNomeDaNorma); }

#include "statistics_app/core/EstadoDeAlteracao.h"

#include "base/core/Modalidade.h"

#include <QStringList>

uint8_t AlteracoesDaModalidade(uint8_t Estado, uint8_t Modalidade) {
    return Modalidade == ModalidadeDescritiva ? uint8_t(Estado & ~alPesquisa) : Estado;
}

tEfeitosDaAlteracao TEstadoDeAlteracao::Registra(uint8_t Bits, uint8_t Modalidade) {
    tEfeitosDaAlteracao efeitos;
    if (Lendo) {
        return efeitos;
    }
    Bits = AlteracoesDaModalidade(Bits, Modalidade);
    if (Bits == 0) {
        return efeitos;
    }
    estado_ |= Bits;
    efeitos.Registrada = true;
    efeitos.LaudosDesatualizados = (Bits & (alDadosDaPlanilha | alAvaliando)) != 0;
    efeitos.PesquisaAnulada = (Bits & alDadosDaPlanilha) != 0;
    return efeitos;
}

namespace {

struct tParte {
    uint8_t Bit;
    const char* Linha;
    const char* Frase;
};

const tParte Partes[] = {
    {alDadosDaPlanilha, "\r\n  • Dados da planilha", "no conteúdo da planilha de dados"},
    {alAvaliando, "\r\n  • Dados do imóvel sob avaliação", "nas informações do objeto sob avaliação"},
    {alResumoTecnico, "\r\n  • Resumo técnico", "no resumo técnico"},
    {alPesquisa, "\r\n  • Pesquisa de modelos", "na pesquisa de modelos"},
    {alLaudos, "\r\n  • Conteúdo de um ou mais laudos", nullptr},
};

} // namespace

void ListaAlteracoes(uint8_t Estado, uint8_t Modalidade, int& Contagem, QString& Texto) {
    Estado = AlteracoesDaModalidade(Estado, Modalidade);
    for (const tParte& p : Partes) {
        if (Estado & p.Bit) {
            ++Contagem;
            Texto += QString::fromUtf8(p.Linha);
        }
    }
}

QString FraseDeAlteracoes(uint8_t Estado, uint8_t Modalidade, int NumeroDeAbas) {
    Estado = AlteracoesDaModalidade(Estado, Modalidade);
    QStringList frases;
    for (const tParte& p : Partes) {
        if ((Estado & p.Bit) && p.Frase) {
            frases << QString::fromUtf8(p.Frase);
        }
    }
    const bool laudos = Estado & alLaudos;
    QString texto;
    for (int i = 0; i < frases.size(); ++i) {
        if (i > 0) {
            const bool ultima = i == frases.size() - 1 && !laudos;
            texto += ultima ? QStringLiteral(" e ") : QStringLiteral(", ");
        }
        texto += frases[i];
    }
    if (laudos) {
        if (!texto.isEmpty()) {
            texto += QStringLiteral(" e ");
        }
        if (NumeroDeAbas >= 3) {
            texto += QStringLiteral("no laudo atual ou um dos outros laudos");
        } else if (NumeroDeAbas == 2) {
            texto += QStringLiteral("no laudo");
        } else if (texto.isEmpty()) {
            texto += QStringLiteral("(um ou mais laudos foram excluídos)");
        } else {
            texto += QStringLiteral("um ou mais laudos foram excluídos");
        }
    }
    return texto;
}

QString DicaDaAbaDaPlanilha(uint8_t Estado, uint8_t Modalidade, int NumeroDeAbas) {
    const QString frase = FraseDeAlteracoes(Estado, Modalidade, NumeroDeAbas);
    QString dica = QStringLiteral("Aba da planilha de dados");
    if (!frase.isEmpty()) {
        dica += QStringLiteral("\r\nOcorreram alterações ") + frase +
                QStringLiteral(" e estas alterações ainda não foram gravadas (salvas).");
    } else {
        dica += QStringLiteral("\r\nDados da planilha estão gravados (salvos).");
    }
    return dica;
}

QString DicaDaAbaDeLaudo(const QString& NomeDoLaudo, bool Atualizado, bool Bloqueado) {
    QString dica = QStringLiteral("Aba do laudo ") + NomeDoLaudo;
    if (Atualizado) {
        dica += QStringLiteral("\r\nLaudo está com valores correspondentes à planilha de dados atual.");
    } else {
        dica += QStringLiteral("\r\nA planilha de dados foi modificada depois que este laudo foi criado.") +
                QStringLiteral("\r\nÉ possível que os dados não correspondam exatamente ao conteúdo da planilha.");
    }
    if (Bloqueado) {
        dica +=
            QStringLiteral("\r\nLaudo está bloqueado para alterações. Use botão esquerdo do mouse para desbloquear");
    }
    return dica;
}

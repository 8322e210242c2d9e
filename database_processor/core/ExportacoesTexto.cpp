/*
 * Writes the records in view as text, either one separated line per record or one block of title
 * and value lines per record, and supplies the names and notices around that. The public writers
 * hand EscreveArquivoTexto a function that builds the text of one record, and this shared frame
 * does the checking, opening, progress and error handling. It calls the function with -1 for the
 * opening line and then with 0 to n-1 in view order. This code adds no quoting or escaping, so
 * separators and line breaks inside values are replaced before the fields are joined.
 */
#include "database_processor/core/ExportacoesTexto.h"

#include "base/core/Servicos.h"
#include "database_model/core/T_DBF.h"
#include "database_processor/core/VisaoDosRegistros.h"
#include "spreadsheet/core/TLeituraGravacaoDados.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

QString MensagemTabelaVazia() {
    return QStringLiteral("A tabela de dados está vazia (não tem dados preenchidos ou está com nenhum dado "
                          "visível).\r\nPor favor, preencha a tabela de dados ou altere a seleção de dados.");
}

QString MensagemSemColunasVisiveis() {
    return QStringLiteral("A tabela de dados não tem colunas de dados ou está com todas as colunas ocultas.\r\n"
                          "Por favor, preencha a tabela de dados ou altere a seleção de dados.");
}

// Records are tested before columns, so a view that lacks both gets the message about records
// alone. A null view or one without a table returns false in silence, which leaves it to the
// caller to say something, as EscreveArquivoTexto does.
bool TabelaPodeSerExportada(const TVisaoDosRegistros* Visao) {
    if (!Visao || !Visao->Tabela) return false;
    if (Visao->NumeroDeRegistros() == 0) {
        Servicos().MensagemDlg(MensagemTabelaVazia(), mtError, mbOK);
        return false;
    }
    if (Visao->CamposVisiveis() == 0) {
        Servicos().MensagemDlg(MensagemSemColunasVisiveis(), mtError, mbOK);
        return false;
    }
    return true;
}

// The table is searched by code from top to bottom. A code that has no row, such as 158, falls
// through to the general sentence at the end, so the result is not empty for an unknown code.
QString MotivoDoErroES(int Codigo) {
    struct tMotivo {
        int codigo;
        const char* texto;
    };
    static const tMotivo motivos[] = {
        {2, "Arquivo não encontrado."},
        {3, "Diretório (pasta) não encontrado(a)"},
        {4, "Arquivos abertos em quantidade excessiva."},
        {5, "Acesso negado ao arquivo"},
        {6, "Manipulador (\"handle\") de arquivo inválido."},
        {12, "Código de acesso a arquivo inválido."},
        {15, "Acionador (\"drive\") inválido."},
        {100, "Erro durante leitura do arquivo."},
        {101, "Erro durante gravação do arquivo."},
        {102, "Arquivo não assinalado."},
        {103, "Arquivo não está aberto."},
        {104, "Arquivo não permite escrita."},
        {105, "Arquivo não permite gravação"},
        {106, "Formato numérico inválido."},
        {150, "Disco protegido contra escrita."},
        {151, "Unidade desconhecida."},
        {152, "Acionador (\"drive\") não está preparado."},
        {153, "Comando inválido."},
        {154, "Dados com defeito de gravação (CRC)."},
        {155, "Estrutura de leitura inválida."},
        {156, "Erro de localização de registro (\"seek\")."},
        {157, "Mídia desconhecida."},
        {159, "Erro de localização de setor."},
        {160, "Erro de leitura de dispositivo."},
        {161, "Erro de gravação em dispositivo."},
        {162, "Defeito de equipamento."},
    };
    for (const tMotivo& m : motivos)
        if (m.codigo == Codigo) return QString::fromUtf8(m.texto);
    return QStringLiteral("Falha de leitura não especificada.");
}

// The code only chooses the reason shown in parentheses; the rest of the message is fixed.
// EscreveArquivoTexto passes 3 or 5 here.
void MensagemDeFalhaDeGravacao(const QString& NomeDoArquivo, int Codigo) {
    Servicos().MensagemDlg(QStringLiteral("Ocorreu uma falha ao tentar gravar o arquivo (") + MotivoDoErroES(Codigo) +
                               QStringLiteral("):\r\n") + NomeDoArquivo + QStringLiteral("\r\n") +
                               QStringLiteral("Por favor, verifique se o arquivo pode ser gravado na pasta "
                                              "selecionada ou se o arquivo está em uso por outro programa."),
                           mtError, mbOK);
}

namespace {

const QString Tab = QStringLiteral("\t");
// The file is opened without text translation, so the line end has to be spelled out in full here.
const QString FimDeLinha = QStringLiteral("\r\n");

// A value or title on one line of the table files: line breaks as "_", tabs as "¬" and, in CSV, ";" as ",".
QString EmUmaLinha(QString t, bool csv) {
    // The CR LF pair must go before the single characters: "a\r\nb" becomes "a_b", while replacing
    // CR and LF one by one first would give "a__b".
    t.replace(FimDeLinha, QStringLiteral("_"));
    t.replace(Tab, QStringLiteral("¬"));
    // With no quoting in the CSV, a semicolon left in a value would start a new column and shift
    // the rest of the line.
    if (csv) t.replace(QChar(';'), QChar(','));
    t.replace(QChar('\r'), QChar('_'));
    t.replace(QChar('\n'), QChar('_'));
    return t;
}

// Works on the joined line, so a title or value that holds this text is narrowed too, whatever
// column it is in.
QString SemCaixaLarga(QString linha) { return linha.replace(QStringLiteral("[  ]"), QStringLiteral("[ ]")); }

// The frame the three writers share: the refusal, the file, the progress with its interrupt button and the
// result. Linhas writes the first line (record -1) and then each record's lines.
int EscreveArquivoTexto(const QString& NomeDoArquivo, const TVisaoDosRegistros* Visao, bool Fichas,
                        const std::function<QString(int Registro)>& Linhas) {
    TServicos& s = Servicos();
    // The check comes before the file is opened, since opening truncates: a refused export leaves
    // an existing file as it was. Once past it, Visao and its table are known to exist, so the
    // Linhas functions use the view without testing it.
    if (!TabelaPodeSerExportada(Visao)) {
        s.MensagemDlg(QStringLiteral("Por favor, selecione um banco de dados para gerar o arquivo texto com a "
                                     "tabela de dados."),
                      mtWarning, mbOK);
        return ExportacaoNaoGravada;
    }
    QFile arquivo(NomeDoArquivo);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        const QFileInfo info(NomeDoArquivo);
        // The open failure is reduced to two reasons by looking at the folder: when it exists the
        // answer is 5, access denied, otherwise 3, folder not found.
        MensagemDeFalhaDeGravacao(NomeDoArquivo, info.absoluteDir().exists() ? 5 : 3);
        return ExportacaoNaoGravada;
    }
    const QFileInfo info(NomeDoArquivo);
    const int n = Visao->NumeroDeRegistros();
    s.IniciaProgresso(QStringLiteral("Gravando ") + info.fileName(), std::max(0, n - 1), true);
    QString pasta = QStringLiteral("Pasta: ") + QDir::toNativeSeparators(info.absolutePath()) + QDir::separator();
    if (Fichas) pasta += QStringLiteral("\r\nFichas de dados...");
    s.InformaProgresso(pasta);
    // A write that stores fewer bytes than the text has counts as a failure, not just one that
    // returns -1.
    auto grava = [&](const QString& texto) {
        const QByteArray bytes = TextoParaArquivo(texto);
        return arquivo.write(bytes) == bytes.size();
    };
    int resultado = ExportacaoGravada;
    if (!grava(Linhas(-1))) resultado = ExportacaoComErro;
    // The first result other than ExportacaoGravada ends the loop. What was written so far stays
    // in the file; nothing here removes it.
    for (int r = 0; r < n && resultado == ExportacaoGravada; ++r) {
        if (!grava(Linhas(r))) {
            resultado = ExportacaoComErro;
            break;
        }
        s.AtualizaProgresso(r + 1);
        // The interruption is looked at after a whole record has gone out, so the file does not
        // stop in the middle of one. Interrupted at r = 3, it holds the opening line and four
        // records.
        if (s.ProgressoInterrompido()) resultado = ExportacaoInterrompida;
    }
    // Writes are buffered, so a full disk may show up only now. An earlier error or interruption
    // keeps its own code, here and after the close below.
    if (!arquivo.flush() && resultado == ExportacaoGravada) resultado = ExportacaoComErro;
    s.FinalizaProgresso();
    arquivo.close();
    if (arquivo.error() != QFileDevice::NoError && resultado == ExportacaoGravada) resultado = ExportacaoComErro;
    return resultado;
}

int ExportaTabela(const QString& NomeDoArquivo, const TVisaoDosRegistros* Visao, bool csv) {
    const QString separador = csv ? QStringLiteral(";") : Tab;
    // Capturing by reference is enough because the frame calls the function before it returns and
    // does not keep it.
    return EscreveArquivoTexto(NomeDoArquivo, Visao, false, [&](int r) {
        QStringList campos;
        for (int c = 0; c < Visao->CamposVisiveis(); ++c) {
            // Record -1 gives the line of titles. The view's cell function counts columns and
            // records from 1, while the loops count from 0: c = 0 and r = 0 ask for cell (1, 1).
            if (r < 0)
                campos << EmUmaLinha(TituloEmUmaLinha(Visao->Colunas[size_t(c)].Titulo), csv);
            else
                campos << EmUmaLinha(TextoDaCelulaParaTexto(*Visao, c + 1, r + 1), csv);
        }
        return SemCaixaLarga(campos.join(separador)) + FimDeLinha;
    });
}

} // namespace

int ExportaTabelaTXT(const QString& NomeDoArquivo, const TVisaoDosRegistros* Visao) {
    return ExportaTabela(NomeDoArquivo, Visao, false);
}

int ExportaTabelaCSV(const QString& NomeDoArquivo, const TVisaoDosRegistros* Visao) {
    return ExportaTabela(NomeDoArquivo, Visao, true);
}

int ExportaFichasTXT(const QString& NomeDoArquivo, const TVisaoDosRegistros* Visao) {
    return EscreveArquivoTexto(NomeDoArquivo, Visao, true, [&](int r) {
        const int v = Visao->CamposVisiveis();
        // The opening line has no titles, just one tab fewer than the visible columns: five
        // columns give four tabs.
        if (r < 0) return QString(std::max(0, v - 1), QChar('\t')) + FimDeLinha;
        QString bloco;
        for (int c = 0; c < v; ++c) {
            QString titulo = TituloEmUmaLinha(Visao->Colunas[size_t(c)].Titulo);
            titulo.replace(Tab, QStringLiteral("¬"));
            titulo.replace(QChar('\n'), QChar('_'));
            // Every line of a value after its first goes under the values, one tab in.
            QString valor = TextoDaCelulaParaTexto(*Visao, c + 1, r + 1);
            // Tabs of the value itself must go before the line breaks are rewritten, because that
            // step inserts the tab that places continuation lines under the values.
            valor.replace(Tab, QStringLiteral("¬"));
            // All breaks are first brought to a single LF, the CR LF pairs before lone CRs so that
            // a pair does not count twice. "a\r\nb" passes through "a\nb" and ends as "a", a
            // space, CR LF, a tab and "b".
            valor.replace(FimDeLinha, QStringLiteral("\n"));
            valor.replace(QChar('\r'), QChar('\n'));
            valor.replace(QStringLiteral("\n"), QStringLiteral(" \r\n\t"));
            bloco += SemCaixaLarga(titulo + Tab + valor) + FimDeLinha;
        }
        // The last field has already ended its line, so these two line ends leave two blank lines
        // between one record's block and the next.
        return bloco + FimDeLinha + FimDeLinha;
    });
}

QString NomeDaExportacaoDeTabelaTexto(const QString& Nome, int Tipo) {
    return TrocaExtensao(Nome, Tipo == 2 ? QStringLiteral(".csv") : QStringLiteral(".txt"));
}

QString NomeDaExportacaoDeTabelaWord(const QString& Nome, int Tipo) {
    return TrocaExtensao(Nome, Tipo == 2   ? QStringLiteral(".rtf")
                               : Tipo == 3 ? QStringLiteral(".txt")
                                           : QStringLiteral(".doc"));
}

// Types 3 and 4 keep the chosen extension and add theirs: "dados.doc" with type 3 becomes
// "dados.doc.txt", while type 2 gives "dados.rtf". Any type not listed is treated as ".doc".
QString NomeDaExportacaoDeFichasWord(const QString& Nome, int Tipo) {
    switch (Tipo) {
    case 2: return TrocaExtensao(Nome, QStringLiteral(".rtf"));
    case 3: return Nome + QStringLiteral(".txt");
    case 4: return Nome + QStringLiteral(".csv");
    default: return TrocaExtensao(Nome, QStringLiteral(".doc"));
    }
}

// The extension is expected without its dot, in any letter case: "rtf" gives "Rtf", while ".rtf"
// and "csv" give an empty key.
QString ChaveDaPastaDaExtensao(const QString& Extensao) {
    const QString e = Extensao.toUpper();
    if (e == QLatin1String("RTF")) return QStringLiteral("Rtf");
    if (e == QLatin1String("DOC")) return QStringLiteral("Doc");
    if (e == QLatin1String("TXT")) return QStringLiteral("Txt");
    if (e == QLatin1String("QV3")) return QStringLiteral("Qv3");
    return {};
}

// Codes 0 to 10 have a notice; for others Mostrar stays false and the texts stay empty, so Mostrar
// has to be read first.
tAvisoDeExportacao AvisoDoResultadoDaExportacao(const QString& NomeDoArquivo, int Codigo) {
    const QFileInfo info(NomeDoArquivo);
    const QString nome = info.fileName();
    const QString pasta = QDir::toNativeSeparators(info.absolutePath()) + QDir::separator();
    tAvisoDeExportacao a;
    a.Mostrar = Codigo >= 0 && Codigo <= 10;
    if (!a.Mostrar) return a;
    // 0 and 1 have notices of their own and must be tested before the parity. Of the rest, odd
    // codes mean interrupted and even ones failed, which fits ExportacaoInterrompida (5) and
    // ExportacaoComErro (4). A new result code has to respect that parity.
    if (Codigo == 0) {
        a.Titulo = QStringLiteral(" Erro de gravação de arquivo ");
        a.Texto = QStringLiteral("\r\n   Arquivo texto  ") + nome +
                  QStringLiteral("   \r\n   NÃO pode ser gravado na pasta  ") + pasta + QStringLiteral("   \r\n") +
                  QStringLiteral("\r\n   Por favor, tente novamente.   \r\n");
        a.IconeTexto = 10;
        a.IconeTitulo = 4;
    } else if (Codigo == 1) {
        a.Titulo = QStringLiteral(" Gravação de arquivo ");
        a.Texto = QStringLiteral("\r\n   Arquivo texto  ") + nome +
                  QStringLiteral("   \r\n\r\n   Gravado com sucesso na pasta ") + pasta + QStringLiteral("   \r\n");
        a.IconeTexto = 14;
        a.IconeTitulo = 7;
    } else if (Codigo % 2 == 1) {
        a.Titulo = QStringLiteral(" Gravação de arquivo ");
        a.Texto = QStringLiteral("\r\n   A gravação do arquivo  ") + nome + QStringLiteral("   \r\n   na pasta ") +
                  pasta +
                  QStringLiteral("   \r\n\r\n   Foi interrompida pelo usuário. Nem todos os dados foram gravados no "
                                 "arquivo.   \r\n");
        a.IconeTexto = 14;
        a.IconeTitulo = 1;
    } else {
        a.Titulo = QStringLiteral(" Gravação de arquivo ");
        a.Texto = QStringLiteral("\r\n   Não foi possível gravar arquivo  ") + nome +
                  QStringLiteral("   \r\n   na pasta ") + pasta + QStringLiteral("   \r\n");
        a.IconeTexto = 10;
        a.IconeTitulo = 4;
    }
    return a;
}

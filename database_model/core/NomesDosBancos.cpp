/*
 * Decides whether a database name or a data-file name can be taken, words the reason when it
 * can't, and rewrites the name and comments in a structure file's text. The checks keep no state:
 * each call looks at the folder, registry or text it is given, so an answer holds only for that
 * moment. Data-file questions all come down to ExisteArquivoDoBanco, which tries one name with
 * each extension of the set. The dialog's verdict joins that lookup with the spelling check, while
 * the structure rewrite works on a list of lines and reaches the disk only once the whole list is
 * ready.
 */
#include "database_model/core/NomesDosBancos.h"

#include "database_model/core/RotinasDosBancos.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/T_DBF.h"
#include "database_model/core/ZqTextoEstrutura.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"
#include "platform/texto/Windows1252.h"

#include <QFile>

// The rename walks this list counting steps 1 to 9 and then reports 10 and 11 of a total of 11, so
// a change in the number of extensions also touches its progress figures.
const QStringList ExtensoesDoBanco = {QStringLiteral(".DB"),  QStringLiteral(".MB"),  QStringLiteral(".PX"),
                                      QStringLiteral(".XG0"), QStringLiteral(".YG0"), QStringLiteral(".XG1"),
                                      QStringLiteral(".YG1"), QStringLiteral(".TAB"), QStringLiteral(".INI")};

// The first fault found wins: leading dot, then length, then characters. An empty name comes out
// as Curto.
TFaltaNoNomeDeArquivo ConfereNomeDeArquivo(const QString& nome) {
    // A leading "." would otherwise read as a name made only of its extension.
    if (nome.startsWith(QLatin1Char('.'))) return TFaltaNoNomeDeArquivo::ComecaComPonto;
    // The length is measured without the extension: "CLI.DB" counts as 3 characters and is
    // refused, "LOJA.DB" counts as 4 and passes.
    if (TrocaExtensao(nome, QString()).size() < 4) return TFaltaNoNomeDeArquivo::Curto;
    for (QChar c : nome)
        if (!CaractereDeNomePermitido(c)) return TFaltaNoNomeDeArquivo::CaractereInvalido;
    return TFaltaNoNomeDeArquivo::Nenhuma;
}

QString NomeComExtensaoDB(const QString& nome) { return TrocaExtensao(nome, QStringLiteral(".DB")); }

QString TituloDaFalta(TFaltaNoNomeDeArquivo falta) {
    switch (falta) {
    case TFaltaNoNomeDeArquivo::Curto: return QStringLiteral("Tamanho do nome para arquivo é inválido");
    case TFaltaNoNomeDeArquivo::ComecaComPonto:
    case TFaltaNoNomeDeArquivo::CaractereInvalido: return QStringLiteral("Nome para arquivo é inválido");
    case TFaltaNoNomeDeArquivo::Nenhuma: break;
    }
    return {};
}

QString TextoDaFalta(TFaltaNoNomeDeArquivo falta) {
    switch (falta) {
    case TFaltaNoNomeDeArquivo::Curto:
        return QStringLiteral("O nome do arquivo não pode ter menos que 4 (quatro) caracteres.");
    case TFaltaNoNomeDeArquivo::ComecaComPonto: return QStringLiteral("O nome do arquivo não pode iniciar com \".\"");
    case TFaltaNoNomeDeArquivo::CaractereInvalido:
        return QStringLiteral("Há caracteres inválidos no nome.\r\nNão podem ser usados os caracteres :  >  <  \\  /  "
                              "\" * ? ");
    case TFaltaNoNomeDeArquivo::Nenhuma: break;
    }
    return {};
}

// The folder and the name are joined as they stand, so diretorio must already end in its
// separator. One file of the set is enough, even when the .DB itself is absent.
bool ExisteArquivoDoBanco(const QString& diretorio, const QString& arquivoDeDados) {
    for (const QString& ext : ExtensoesDoBanco)
        if (ArquivoExiste(diretorio + TrocaExtensao(arquivoDeDados, ext))) return true;
    return false;
}

// Tests run in order and only the first reason is returned. Whether the name is already registered
// is not asked here; NomeRegistrado answers that.
QString ProblemaNoNomeDoBanco(const QString& nome) {
    if (nome.size() < 4 || nome.startsWith(QLatin1Char('.')))
        return QStringLiteral("O nome do banco de dados deve ter pelo menos 4 letras");
    if (nome.trimmed() != nome)
        return QStringLiteral("O nome do banco de dados não pode começar nem terminar com espaços");
    // The registry reads a line that starts with ";" as a comment: such a name would vanish from it.
    if (nome.startsWith(QLatin1Char(';'))) return QStringLiteral("O nome do banco de dados não pode começar com \";\"");
    for (QChar c : nome)
        if (c == QLatin1Char('=') || c == QLatin1Char('[') || c == QLatin1Char(']') ||
            c.category() == QChar::Other_Control)
            return QStringLiteral("O nome do banco de dados não pode conter os caracteres  =  [  ]  nem caracteres de "
                                  "controle");
    // The registry is written in Windows-1252: a character outside it would come back as another one, and the
    // name would no longer find its database.
    for (QChar c : nome)
        if (!ExisteEmWindows1252(c))
            return QStringLiteral("O nome do banco de dados não pode conter o caractere \"") + c + QStringLiteral("\"");
    // The registry keeps its folders and its list of names in sections of these names.
    if (nome.compare(SecaoDiretorios, Qt::CaseInsensitive) == 0 ||
        nome.compare(SecaoNomesDosBancos, Qt::CaseInsensitive) == 0)
        return QStringLiteral("O nome [") + nome + QStringLiteral("] é reservado e não pode ser usado");
    return {};
}

bool NomeRegistrado(const TCustomIniFile& registro, const QString& nome) {
    for (const QString& n : registro.ReadSection(SecaoNomesDosBancos))
        if (n.compare(nome, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// Finds the section before changing anything, so a false return leaves the list untouched.
bool TrocaNomeEComentarios(QStringList& l, const QString& nome, const QStringList& comentarios) {
    const QString inicio = QStringLiteral("COMENTARIO_DBF"), fim = QStringLiteral("FIM_COMENTARIO_DBF");
    qsizetype ini = -1, fimI = -1;
    for (qsizetype i = 0; i < l.size(); ++i) {
        const QString chave = PalavraChaveDaLinha(l[i]);
        // The end marker counts only after a start marker, and the search stops at the first
        // complete pair.
        if (ini < 0 && chave == inicio)
            ini = i;
        else if (ini >= 0 && chave == fim) {
            fimI = i;
            break;
        }
    }
    if (ini < 0 || fimI < 0) return false;
    QStringList novas;
    for (QString t : comentarios) {
        // The stored line uses ">>" as its own mark, so that pair inside a comment becomes "//":
        // "a >> b" is kept as "a // b".
        t.replace(QStringLiteral(">>"), QStringLiteral("//"));
        novas << LinhaDaEstrutura(0, QStringLiteral(">>"), 2, TextoEntreAspasAngulares(t));
    }
    l.remove(ini + 1, fimI - ini - 1);
    for (qsizetype k = 0; k < novas.size(); ++k) l.insert(ini + 1 + k, novas[k]);
    for (QString& linha : l)
        if (PalavraChaveDaLinha(linha) == QLatin1String("BANCO_DE_DADOS")) {
            linha = LinhaDaEstrutura(0, QStringLiteral("BANCO_DE_DADOS"), 1, TextoEntreAspasAngulares(nome));
            break;
        }
    return true;
}

bool GravaNomeEComentarios(const QString& arquivoTab, const QString& nome, const QStringList& comentarios) {
    QFile f(arquivoTab);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray b = f.readAll();
    // readAll gives back what it got even when reading fails; without this test a partial text
    // could be written over the whole file.
    if (f.error() != QFileDevice::NoError) return false;
    f.close();
    QStringList l = LinhasDoTexto(b);
    if (!TrocaNomeEComentarios(l, nome, comentarios)) return false;
    return GravaArquivoInteiro(arquivoTab, TextoDasLinhas(l));
}

bool NomeDeArquivoDisponivel(const QString& diretorio, const QString& nome, const QString& atual) {
    const QString db = NomeComExtensaoDB(nome);
    // Comes before the folder lookup, because the current database's own files would otherwise
    // make its name look taken.
    if (!atual.isEmpty() && db.compare(NomeComExtensaoDB(atual), Qt::CaseInsensitive) == 0) return true;
    // Any file of the set would be taken over by a database of this data file.
    return !ExisteArquivoDoBanco(diretorio, db);
}

// Works in two passes: the first describes who holds the name, the second decides whether it may
// be confirmed and, if not, may replace that description with the reason.
TAvaliacaoDoNome AvaliaNomeDeArquivo(const QString& diretorio, const QString& nome, const QString& atual) {
    TAvaliacaoDoNome a;
    const bool ehAtual =
        !atual.isEmpty() && NomeComExtensaoDB(nome).compare(NomeComExtensaoDB(atual), Qt::CaseInsensitive) == 0;
    QStringList comentarios;
    const bool temEstrutura = !nome.isEmpty() && LeComentariosDoBanco(NomeComExtensaoDB(nome), diretorio, comentarios);
    // Stays true for an empty list as well as for lines made only of blanks.
    bool vazios = true;
    for (const QString& c : comentarios)
        if (!c.trimmed().isEmpty()) vazios = false;
    if (temEstrutura) {
        const QString base = ehAtual ? QStringLiteral("Este é o arquivo atualmente em uso")
                                     : QStringLiteral("Arquivo já está sendo usado");
        a.Titulo = vazios ? base : base + QStringLiteral(". Informações adicionais abaixo:");
        a.Linhas =
            vazios ? QStringList{QStringLiteral("Não há informações adicionais para este arquivo")} : comentarios;
        a.LinhasEmItalico = vazios;
        a.CorDoTitulo = ehAtual ? TAvaliacaoDoNome::Marinho : TAvaliacaoDoNome::Vermelho;
        // Set only when a structure file was read for a name other than the current one; the box
        // then keeps that database's comments even though confirming is refused.
        a.Alerta = !ehAtual;
    } else if (NomeDeArquivoDisponivel(diretorio, nome, atual)) {
        a.Titulo = ehAtual ? QStringLiteral("Este é o arquivo atualmente em uso.")
                           : QStringLiteral("Este nome de arquivo pode ser usado.");
        a.CorDoTitulo = TAvaliacaoDoNome::Azul;
    }
    const TFaltaNoNomeDeArquivo falta = ConfereNomeDeArquivo(nome);
    a.PodeConfirmar = falta == TFaltaNoNomeDeArquivo::Nenhuma && NomeDeArquivoDisponivel(diretorio, nome, atual);
    // A free but faulty name reaches here with the "can be used" title: "ABC" with no files in the
    // folder is first shown in blue, then turned red with the text about 4 characters.
    if (!a.PodeConfirmar && !a.Alerta) {
        if (falta != TFaltaNoNomeDeArquivo::Nenhuma) {
            a.Titulo = TituloDaFalta(falta);
            a.Linhas = QStringList{TextoDaFalta(falta)};
        } else {
            // A file of the set exists without a structure file that tells whose it is.
            a.Titulo = QStringLiteral("Nome para arquivo já existe");
            a.Linhas = QStringList{QStringLiteral("Já existe na pasta de dados um arquivo com este nome.")};
        }
        // The first pass may have asked for italics, when the current file has no comments; the
        // reason for a refusal is shown upright.
        a.LinhasEmItalico = false;
        a.CorDoTitulo = TAvaliacaoDoNome::Vermelho;
    }
    return a;
}

// Only characters and collisions are dealt with; the length is not checked, so the proposal still
// has to pass ConfereNomeDeArquivo.
QString ArquivoPropostoParaNome(const QString& diretorio, const QString& nome, const QString& atual) {
    QString base = NomeSemCaracteresInvalidos(nome);
    QString arquivo = base + QStringLiteral(".DB");
    // Here atual is compared as given, so it must carry its ".DB" to be recognised; an empty one
    // matches nothing. If LOJA1.DB is taken by another database, the next try is LOJA2.DB.
    while (arquivo.compare(atual, Qt::CaseInsensitive) != 0 && ExisteArquivoDoBanco(diretorio, arquivo)) {
        base = IncrementaNumeroFinal(base);
        arquivo = base + QStringLiteral(".DB");
    }
    return arquivo;
}

/*
 * Writes two text items of a report: one telling which program, user, computer, date and data file
 * it came from, the other copying in the technical summary kept in the report configuration. Both
 * let tItemTexto write first, then add their own text through Editor, and stop if there is no
 * editor or the writing was cancelled. Bookmarks named from Codigo plus a suffix mark the parts.
 * The data file lines have their own, so EstaDesatualizado can compare them with the present state
 * and ReescreveArquivoDeDados can replace them without touching the rest.
 */
#include "report_items/core/ItensInformacao.h"

#include "base/core/Conversoes.h"
#include "base/core/Embaralhador.h"
#include "base/core/Ligacoes.h"
#include "base/core/QvBase.h"
#include "base/core/RegistroFonte.h"
#include "platform/processos/Sistema.h"
#include "platform/texto/Regional.h"

#include <QDate>
#include <QFileInfo>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextBlock>
#include <QTextImageFormat>
#include <QUrl>

namespace {
constexpr TCor Azul = 0xFF0000; // RGB 0, 0, 255
// The low byte of a TCor is red and the high one blue, which is why plain 255 gives red.
constexpr TCor Vermelho = 255;
// Compared with the file name alone, without its folder: a project under this name counts as not
// saved even if such a file exists on disk.
const QString NomePlanilhaNaoGravada = QStringLiteral("Planilha .Qv3");

// Pads with a zero to two digits, 5 giving "05". It serves the data file's date; the report's date
// is written without padding.
QString doisDigitos(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }
} // namespace

// Builds the end of the sentence "Laudo elaborado ...". For day 5 of month 3 without the weekday,
// format 1 gives "em 5 de março" with no year, format 2 adds " de " and the year, and any other
// value gives "em 5/3/" and the year.
QString TextoDataDoLaudo(const QDate& Data, uint8_t Formato, bool DiaDaSemana) {
    const tFormatoRegional& r = FormatoRegional();
    QString t;
    // Format 2 ignores DiaDaSemana and starts with "em ". In the others the weekday's name takes
    // the place of "em ".
    if (DiaDaSemana && Formato != 2)
        t = r.NomesDiasLongos.value(Data.dayOfWeek() % 7) + QStringLiteral(", "); // Sunday first
    else
        t = QStringLiteral("em ");
    // Months run from 1 to 12 and the list of names from 0, so month 3 reads entry 2.
    const QString mes = r.NomesMesesLongos.value(Data.month() - 1);
    switch (Formato) {
    case 1: return t + QString::number(Data.day()) + QStringLiteral(" de ") + mes;
    case 2:
        return t + QString::number(Data.day()) + QStringLiteral(" de ") + mes + QStringLiteral(" de ") +
               QString::number(Data.year());
    // Takes format 0, the standard one, as well as unknown values. The slashes are fixed here,
    // while the data file's date uses the regional separator.
    default:
        return t + QString::number(Data.day()) + QLatin1Char('/') + QString::number(Data.month()) + QLatin1Char('/') +
               QString::number(Data.year());
    }
}

// ---- user information

TIL_InfoUsuario::TIL_InfoUsuario(tContextoDosItens& Contexto)
    : tItemTexto(Contexto, QStringLiteral("Informações do usuário"), TipoInfoUsuario, CategoriaTexto, ModosID) {
    Artigo = QStringLiteral("as");
    Causas = CausaUsuarioOuDisco;
    Icone = 0;
}

// Everything is shown except the computer's name, which has to be asked for. With the weekday on
// and format 0, the date reads as weekday, comma and numeric date.
void TIL_InfoUsuario::DefineOpcoesPadrao() {
    tItemTexto::DefineOpcoesPadrao();
    NomeDoPrograma = NomeDoUsuarioAtivo = NomeDoArquivo = DataDoArquivoAtiva = DataDoLaudo = DiaDaSemana = true;
    NomeDoComputadorAtivo = false;
    FormatoDaData = 0;
}

// The order of the blocks is the order of the lines in the report, since each one writes where the
// previous one left the cursor. The file lines come last before the comments.
void TIL_InfoUsuario::EscreveConteudo(int Argumento) {
    tItemTexto::EscreveConteudo(Argumento);
    if (!Editor || EscritaCancelada()) return;
    AplicaFonteSubtitulo();
    Editor->Escreve(QStringLiteral("\rAvaliação "));
    // In any other mode the heading stays as just "Avaliação ".
    if (Modo == ModalidadeInferencial)
        Editor->Escreve(QStringLiteral("por estatística inferencial. "));
    else if (Modo == ModalidadeDescritiva)
        Editor->Escreve(QStringLiteral("por estatística com homogeneização por fatores. "));
    Editor->Escreve(QStringLiteral("\r"));
    LiberaQuebraParagrafo();
    Editor->Escreve(QStringLiteral("\r"));

    auto valor = [this](const QString& rotulo, const QString& texto) { escreveLinha({rotulo, texto}); };
    if (NomeDoPrograma) {
        AplicaFonteCorpo(true);
        Editor->Escreve(QStringLiteral("Sistema "));
        AplicaFonteDestaques(false);
        // The bit is added to the current style, so whatever else the highlight font has set is
        // kept.
        Editor->DefineEstilo(Editor->Estilo() | 2); // the program's name stands out in italics
        Editor->Escreve(QStringLiteral("Orvan "));
        Editor->DefineCorTexto(Azul);
        Editor->Escreve(QStringLiteral("Vivo"));
        AplicaFonteCorpo(false);
        Editor->Escreve(QStringLiteral(" - versão ") + DecodificaTexto(VersaoOrvan) + QStringLiteral(" \r"));
    }
    if (NomeDoUsuarioAtivo) {
        QString u;
        NomeDoUsuario(u);
        valor(QStringLiteral("Usuário: "), u);
    }
    if (NomeDoComputadorAtivo) {
        QString c;
        NomeDoComputador(c);
        valor(QStringLiteral("Computador: "), c);
    }
    if (DataDoLaudo) {
        // The date is the day of writing, so writing the whole content again changes it. Replacing
        // only the file lines does not.
        valor(QStringLiteral("Laudo elaborado "), TextoDataDoLaudo(DataDeHoje(), FormatoDaData, DiaDaSemana));
    }
    if (NomeDoArquivo) {
        // The data file lines keep a bookmark of their own: a report written before its project was saved, or
        // kept in a file saved under another name, gets them written again alone, and keeps the date it was
        // made on.
        escreveArquivoDeDados(Editor->Cursor().position());
    }
    LiberaQuebraParagrafo();
    if (IncluirComentarios && !EscritaCancelada()) {
        // The comments have a bookmark of their own, so the cursor must leave the content before
        // they are written.
        Editor->VaiParaMarcador(Codigo + SufixoComentarios);
        AplicaFonteComentarios(true);
        Editor->Escreve(QStringLiteral("\rEste relatório foi elaborado segundo os critérios definidos em \"") +
                        ChamaLigacao("itens.NormaSelecionada", Contexto.NormaSelecionada, QString()) +
                        QStringLiteral("\" \r"));
    }
}

// Gives the lines as label and value pairs, one or two of them. Writing and checking both use this
// list, which keeps them in agreement. A project with no name, with the unsaved name or whose file
// is no longer on disk yields a single line with an empty label.
QList<TIL_InfoUsuario::tLinha> TIL_InfoUsuario::linhasDoArquivoDeDados() const {
    const QString nome = Estado().NomeDoArquivoAtual;
    const QFileInfo fi(nome);
    if (nome.isEmpty() || fi.fileName() == NomePlanilhaNaoGravada || !fi.exists())
        return {{QString(), QStringLiteral("Este projeto ainda não foi gravado em um arquivo de dados. ")}};
    QList<tLinha> linhas{{QStringLiteral("Arquivo de dados: "), nome}};
    if (DataDoArquivoAtiva) {
        // The date comes from the file on disk, so a file saved again on another day makes the
        // report's lines out of date even under the same name.
        const QDate d = DataParaQDate(DataDoArquivo(nome));
        const QChar sep = FormatoRegional().SeparadorData;
        linhas.append({QStringLiteral("Arquivo gravado em: "),
                       doisDigitos(d.day()) + sep + doisDigitos(d.month()) + sep + QString::number(d.year())});
    }
    return linhas;
}

// Each line ends with a space and a paragraph break. EstaDesatualizado builds its expected text
// with the same ending, so a change here must be made there too.
void TIL_InfoUsuario::escreveLinha(const tLinha& Linha) {
    AplicaFonteCorpo(true);
    Editor->Escreve(Linha.Rotulo);
    EscreveValor(Destaque1, Linha.Valor + QLatin1Char(' '));
    Editor->Escreve(QStringLiteral("\r"));
}

// Answers false when there is nothing to compare: no editor, the file lines switched off, or no
// bookmark for them in the document.
bool TIL_InfoUsuario::EstaDesatualizado() {
    if (!Editor || !NomeDoArquivo) return false;
    const QTextCursor c = Editor->Documento()->selecionaMarcador(Codigo + SufixoArquivoDeDados);
    if (c.isNull()) return false;
    QString esperado;
    // QTextCursor::selectedText returns paragraph breaks as U+2029, not as a newline, so the
    // expected text uses that character. A saved project gives "Arquivo de dados: ", the name, a
    // space and U+2029.
    for (const tLinha& l : linhasDoArquivoDeDados())
        esperado += l.Rotulo + l.Valor + QLatin1Char(' ') + QChar(QChar::ParagraphSeparator);
    return c.selectedText() != esperado;
}

// The lines go in with the content's bookmark active, as the rest of the content does, and their own bookmark is
// laid over them afterwards: written into their own, made after the comments' and the end's bookmarks, they would
// land behind those.
void TIL_InfoUsuario::escreveArquivoDeDados(int Inicio) {
    DocumentoRico* d = Editor->Documento();
    const QString conteudo = Codigo + SufixoConteudo;
    d->defineMarcadorAtivo(conteudo);
    Editor->Cursor().setPosition(Inicio);
    for (const tLinha& l : linhasDoArquivoDeDados()) escreveLinha(l);
    // The cursor now stands just after the last line, so the range from Inicio covers exactly the
    // lines written above, however many there were.
    d->insereMarcadorEm(Codigo + SufixoArquivoDeDados, Inicio, Editor->Cursor().position(), conteudo);
}

// Returns false and leaves the document as it was if the lines' bookmark or the content's bookmark
// is missing, as the new lines need both a place and a bookmark to go into.
bool TIL_InfoUsuario::ReescreveArquivoDeDados() {
    if (!Editor) return false;
    DocumentoRico* d = Editor->Documento();
    const QString marcador = Codigo + SufixoArquivoDeDados;
    QTextCursor c = d->selecionaMarcador(marcador);
    if (c.isNull() || !d->existeMarcador(Codigo + SufixoConteudo)) return false;
    // The start is taken before the text goes, as the new lines must begin at the same position.
    // The cursor holds its own selection, so the old text can still be deleted once its bookmark
    // has been removed.
    const int inicio = c.selectionStart();
    d->removeMarcador(marcador);
    c.removeSelectedText();
    escreveArquivoDeDados(inicio);
    return true;
}

void TIL_InfoUsuario::CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) {
    tItemTexto::CopiaConfiguracoes(Outro, AplicaSomenteAparencia);
    const auto* o = dynamic_cast<const TIL_InfoUsuario*>(&Outro);
    // An item of another type has only the base settings in common with this one, so its own
    // choices stay as they are.
    if (!o) return;
    NomeDoPrograma = o->NomeDoPrograma;
    NomeDoUsuarioAtivo = o->NomeDoUsuarioAtivo;
    NomeDoComputadorAtivo = o->NomeDoComputadorAtivo;
    NomeDoArquivo = o->NomeDoArquivo;
    DataDoArquivoAtiva = o->DataDoArquivoAtiva;
    DataDoLaudo = o->DataDoLaudo;
    DiaDaSemana = o->DiaDaSemana;
    FormatoDaData = o->FormatoDaData;
}

// Each current value is passed as the default, so a key absent from the section leaves that choice
// unchanged.
void TIL_InfoUsuario::LeConfiguracoes() {
    tItemTexto::LeConfiguracoes();
    const QString s = Secao();
    if (s.isEmpty() || !IniRelatorio) return;
    TCustomIniFile* ini = IniRelatorio;
    NomeDoPrograma = ini->ReadBool(s, QStringLiteral("XINIP"), NomeDoPrograma);
    NomeDoUsuarioAtivo = ini->ReadBool(s, QStringLiteral("XINUS"), NomeDoUsuarioAtivo);
    NomeDoComputadorAtivo = ini->ReadBool(s, ChaveNomeDoComputador, NomeDoComputadorAtivo);
    NomeDoArquivo = ini->ReadBool(s, QStringLiteral("XINA"), NomeDoArquivo);
    DataDoArquivoAtiva = ini->ReadBool(s, QStringLiteral("XIDAD"), DataDoArquivoAtiva);
    DiaDaSemana = ini->ReadBool(s, QStringLiteral("XINC"), DiaDaSemana);
    DataDoLaudo = ini->ReadBool(s, QStringLiteral("XIDT"), DataDoLaudo);
    // The date format is stored under a different code and converted both ways. Without this test,
    // a missing key would turn the default 3 into a format and overwrite the current one.
    if (ini->ValueExists(s, QStringLiteral("XIDMA")))
        FormatoDaData = uint8_t(IniParaModoData(ini->ReadInteger(s, QStringLiteral("XIDMA"), 3)));
}

// The keys must stay the same as in LeConfiguracoes, or the choices would not come back when read.
void TIL_InfoUsuario::GravaConfiguracoes() {
    tItemTexto::GravaConfiguracoes();
    const QString s = Secao();
    if (s.isEmpty() || !IniRelatorio) return;
    TCustomIniFile* ini = IniRelatorio;
    ini->WriteBool(s, QStringLiteral("XINIP"), NomeDoPrograma);
    ini->WriteBool(s, QStringLiteral("XINUS"), NomeDoUsuarioAtivo);
    ini->WriteBool(s, ChaveNomeDoComputador, NomeDoComputadorAtivo);
    ini->WriteBool(s, QStringLiteral("XINA"), NomeDoArquivo);
    ini->WriteBool(s, QStringLiteral("XIDAD"), DataDoArquivoAtiva);
    ini->WriteBool(s, QStringLiteral("XINC"), DiaDaSemana);
    ini->WriteBool(s, QStringLiteral("XIDT"), DataDoLaudo);
    ini->WriteInteger(s, QStringLiteral("XIDMA"), ModoDataParaIni(FormatoDaData));
}

// ---- technical summary

TIL_ResumoTecnico::TIL_ResumoTecnico(tContextoDosItens& Contexto)
    : tItemTexto(Contexto, QStringLiteral("Resumo técnico"), TipoResumoTecnico, CategoriaTexto, ModosID) {
    Artigo = QStringLiteral("o");
    Causas = CausaResumoTecnico;
    Icone = 0;
}

// Spaces and empty paragraphs alone count as blank, but a summary made only of a picture does not.
bool TIL_ResumoTecnico::ResumoEmBranco() const {
    const DocumentoRico& d = Estado().ConfiguracaoRelatorio.ResumoTecnico;
    return d.corpo()->toPlainText().trimmed().isEmpty() && d.imagens().isEmpty();
}

// Writes either a red notice, when the summary is blank, or a copy of the summary with its
// pictures and formatting.
void TIL_ResumoTecnico::EscreveConteudo(int Argumento) {
    tItemTexto::EscreveConteudo(Argumento);
    LiberaQuebraParagrafo();
    if (!Editor || EscritaCancelada()) return;
    Editor->VaiParaMarcador(Codigo + SufixoConteudo);
    AplicaFonteCorpo(true);
    Editor->Escreve(QStringLiteral("\r"));
    if (ResumoEmBranco()) {
        Editor->DefineCorTexto(Vermelho);
        Editor->Escreve(QStringLiteral("<< Resumo técnico em branco >>"));
        AplicaFonteCorpo(false);
        return;
    }
    // The summary is written on the report's page.
    DocumentoRico* resumo = &Contexto.Estado.ConfiguracaoRelatorio.ResumoTecnico;
    // This changes the page of the stored summary itself, as resumo points to it and not to a
    // copy.
    resumo->pagina = Editor->Documento()->pagina;
    // Pictures of the summary are resources of its own document: the report gets them under the same names.
    QTextDocument* destino = Editor->Documento()->corpo();
    // Pictures sit in the text as fragments with an image format that holds only a name. The walk
    // finds each name and copies its data, which must be in the report's document for the inserted
    // text to show it.
    for (QTextBlock b = resumo->corpo()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.isImageFormat()) continue;
            const QUrl url(f.toImageFormat().name());
            const QVariant dado = resumo->corpo()->resource(QTextDocument::ImageResource, url);
            // A picture whose data cannot be found is skipped, and the text is still inserted.
            if (dado.isValid()) destino->addResource(QTextDocument::ImageResource, url, dado);
        }
    // characterCount also counts the final paragraph mark that every QTextDocument has. A summary
    // of "abc" counts 4, so the excerpt runs from 0 to 3 and leaves that mark out.
    Editor->InsereTrecho(resumo->corpo(), 0, resumo->corpo()->characterCount() - 1);
}

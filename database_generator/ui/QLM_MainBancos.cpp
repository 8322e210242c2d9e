// The database commands of the generator's main window: create, select and open, close, save, repair, delete,
// clone, rename, backup and restore. Every save restructures a table that may hold years of records: the new
// table is built and filled beside the old one, and only a complete copy replaces it.
#include "database_generator/ui/QLM_Main.h"

#include "base/core/QvBase.h"
#include "base/core/Servicos.h"
#include "base/core/Troca.h"
#include "base/ui/PopMessageDialogs.h"
#include "database_generator/ui/Handles.h"
#include "database_generator/ui/QLM_Mensagens.h"
#include "database_generator/ui/ZqNovoBanco.h"
#include "database_generator/ui/ZqTelaProjeto.h"
#include "database_model/core/InformacoesDoBanco.h"
#include "database_model/core/NomesDosBancos.h"
#include "database_model/core/RenomeiaBanco.h"
#include "database_model/core/SelecaoDeBancos.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/ZqRotinasBancos.h"
#include "database_model/ui/ZQClonarBancoAtual.h"
#include "database_model/core/RestauraBackup.h"
#include "database_model/ui/ZQRestauraBackup.h"
#include "database_model/ui/ZQSelecionaBancoDeDados.h"
#include "database_model/ui/ZQ_NovoNomeBD.h"
#include "database_model/ui/ZqBakup.h"
#include "database_model/ui/ZqRotinasJanelas.h"
#include "database_model/ui/Zq_info.h"
#include "spreadsheet/ui/ZQ_EditorTabelas.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"
#include "platform/richtext/Rtf.h"
#include "platform/tabelas/TabelaParadox.h"
#include "updates/ui/Qv_Update.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <exception>

namespace {
void erro(const QString& texto) { Servicos().MensagemDlg(texto, mtError, mbOK); }
void informacao(const QString& texto) { Servicos().MensagemDlg(texto, mtInformation, mbOK); }
void aviso(const QString& texto) { Servicos().MensagemDlg(texto, mtWarning, mbOK); }

// The title of the field that holds a column, or the column's name when no field does.
QString tituloDaColuna(const QString& coluna, const std::vector<TCampoDoPainel>& campos) {
    // Names are compared without regard to letter case, so a column read from the table as "NOME"
    // still finds the field "Nome". The first match wins. The comparison runs over the fields the
    // caller passes, which below are those of the panels on the surface.
    for (const TCampoDoPainel& c : campos)
        if (c.Nome.compare(coluna, Qt::CaseInsensitive) == 0) return c.Titulo;
    return coluna;
}

// What the last record copy found damaged in the table, what that cost and where the damaged files were kept, for
// the user; empty when it found no damage. Records and memos are named by their record's number, columns by their
// field's title.
QString danosDaCopia(const T_DBF& tabela, const std::vector<TCampoDoPainel>& campos) {
    // This test alone decides between an empty and a filled text: once past it, the closing
    // paragraph with the folder of the kept files is added whatever else was found. The callers
    // rely on this and use isEmpty() as their test for a copy without damage.
    if (!tabela.EncontrouDanos()) return {};
    QString t;
    // The values go through one arg() call with several strings, which replaces the markers in a
    // single pass, so a "%" inside a value is not taken for another marker. With 100 records
    // declared and 1 lost, the sentence carries 100, 99 and 1, and ends in the singular form "este
    // não está".
    if (tabela.RegistrosPerdidos > 0)
        t += QStringLiteral("A tabela declara %1: %2 e %3; %4 mais no banco de dados.\r\n")
                 .arg(Quantidade(tabela.RegistrosDeclarados, " registro", " registros"),
                      Quantidade(tabela.RegistrosCopiados, " foi recuperado", " foram recuperados"),
                      Quantidade(tabela.RegistrosPerdidos, " não pôde ser lido", " não puderam ser lidos"),
                      QString::fromUtf8(tabela.RegistrosPerdidos == 1 ? "este não está" : "estes não estão"));
    if (!tabela.BlocosDanificados.empty()) {
        QStringList blocos;
        for (int b : tabela.BlocosDanificados) blocos << QString::number(b);
        t += QStringLiteral("Blocos de dados danificados: %1.\r\n").arg(blocos.join(QStringLiteral(", ")));
    }
    if (tabela.MemosSemRegistro > 0)
        t += Quantidade(tabela.MemosSemRegistro, " memorando do arquivo de memorandos não pertencia",
                        " memorandos do arquivo de memorandos não pertenciam") +
             QStringLiteral(" a nenhum dos registros lidos (eram de registros que não puderam ser lidos ou que "
                            "perderam o seu memorando) e só estão na cópia dos arquivos danificados.\r\n");
    if (tabela.RegistrosRenumerados > 0)
        t += QStringLiteral("%1 com o número danificado %2 um número novo.\r\n")
                 .arg(Quantidade(tabela.RegistrosRenumerados, " registro", " registros"),
                      QString::fromUtf8(tabela.RegistrosRenumerados == 1 ? "recebeu" : "receberam"));
    // The sections before this point share one block. The blank line closes it only if something
    // was written, so a copy whose sole loss is memos does not begin its report with an empty
    // line.
    if (!t.isEmpty()) t += QStringLiteral("\r\n");
    if (!tabela.MemosPerdidos.empty()) {
        t += Quantidade(qint64(tabela.MemosPerdidos.size()),
                        " memorando não pôde ser lido e ficou vazio (os outros campos desse registro foram mantidos)",
                        " memorandos não puderam ser lidos e ficaram vazios (os outros campos desses registros foram "
                        "mantidos)") +
             QStringLiteral(":\r\n");
        // The list is cut so that a badly damaged table cannot make a message taller than the
        // screen. With 23 lost memos the loop writes 20 lines and the test after it adds "e mais
        // 3"; with exactly 20 there is no such line.
        constexpr size_t Mostrados = 20;
        for (size_t i = 0; i < tabela.MemosPerdidos.size() && i < Mostrados; ++i) {
            const T_DBF::TMemoNaoLido& m = tabela.MemosPerdidos[i];
            // The record number is filled in first and the title last. A number cannot contain a
            // "%" marker, so chaining the two calls cannot misplace the title.
            t += QStringLiteral("   registro %1: %2\r\n").arg(m.Registro).arg(tituloDaColuna(m.Coluna, campos));
        }
        if (tabela.MemosPerdidos.size() > Mostrados)
            t += QStringLiteral("   e mais %1.\r\n").arg(tabela.MemosPerdidos.size() - Mostrados);
        t += QStringLiteral("\r\n");
    }
    for (const T_DBF::TColunaDaCopia& c : tabela.ColunasReconhecidas)
        t += QStringLiteral("O nome da coluna [%1] estava danificado na tabela; pela posição e pelo tipo ela é a "
                            "coluna %2 (%3), que recebeu os seus dados.\r\n")
                 .arg(c.NaOrigem, c.NaTabela, tituloDaColuna(c.NaTabela, campos));
    for (const T_DBF::TLarguraMantida& l : tabela.LargurasMantidas)
        t += QStringLiteral("A estrutura do banco de dados dava ao campo [%1] %2, mas a tabela guardava textos de até "
                            "%3: a largura da tabela foi mantida e gravada na estrutura.\r\n")
                 .arg(tituloDaColuna(l.Coluna, campos), Quantidade(l.NaEstrutura, " caractere", " caracteres"),
                      QString::number(l.NaTabela));
    for (const T_DBF::TColunaDaCopia& c : tabela.ColunasSemCampo) {
        t += QStringLiteral("A estrutura do banco de dados não descreve a coluna [%1] da tabela").arg(c.NaOrigem);
        // The name in the new table is told only when it differs from the one in the source, so a
        // column that kept its name is not reported as renamed.
        if (c.NaTabela != c.NaOrigem) t += QStringLiteral(" (agora %1)").arg(c.NaTabela);
        t += QStringLiteral(": a coluna foi mantida com os seus dados, mas não tem campo na ficha.\r\n");
    }
    if (!tabela.ColunasReconhecidas.empty() || !tabela.LargurasMantidas.empty() || !tabela.ColunasSemCampo.empty())
        t += QStringLiteral("\r\n");
    t += QStringLiteral("Os arquivos danificados, como estavam, foram guardados em:\r\n") +
         QDir::toNativeSeparators(tabela.CopiaDosDanificados) +
         QStringLiteral("\r\nEsta cópia pode ser enviada para análise ou usada para restaurar o banco de dados.");
    return t;
}
} // namespace

// Builds one RTF document from plain paragraphs. The first paragraph uses the settings of the
// header string: Tahoma, \fs20 (half points, so 10 points) and colour 1, which is black because
// entry 0 of an RTF colour table is the automatic colour. The later ones keep the character
// settings, since \pard resets paragraph settings only.
QString TextoRicoQLM(const QStringList& paragrafos, bool cabecalhoNegrito) {
    QString t = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Tahoma;}}"
                               "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;}\\pard\\f0\\fs20\\cf1 ");
    for (int i = 0; i < paragrafos.size(); ++i) {
        // A paragraph break goes before each paragraph except the first, and \sb114 puts 114 twips
        // (5.7 points) of space above it. The last paragraph is closed by the \par after the loop.
        if (i > 0) t += QStringLiteral("\\par\\pard\\sb114 ");
        QString p = QString::fromLatin1(EscapaTextoRtf(paragrafos[i]));
        // The texts mark the place of a value with [xx_CAMPO_xx]. Escaping turns its underscores
        // into \_, and a marker in that form would no longer match, so it is put back here. The
        // values themselves travel apart from this text, in the campos list of PerguntaQLM.
        p.replace(QStringLiteral("[xx\\_CAMPO\\_xx]"), QStringLiteral("[xx_CAMPO_xx]"));
        // The bold is opened inside its own RTF group, so it ends with the closing brace and does
        // not run into the paragraphs that follow.
        t += i == 0 && cabecalhoNegrito ? QStringLiteral("{\\b ") + p + QLatin1Char('}') : p;
    }
    return t + QStringLiteral("\\par}");
}

// The values in campos belong to the [xx_CAMPO_xx] markers in the order of the text, and a value
// used twice is passed twice: the delete question names the database in two paragraphs and passes
// {nome, nome}. Likewise legendas and resultados go in step, one result for each button, so a new
// button needs an entry in both lists.
int PerguntaQLM(const QString& titulo, const QStringList& paragrafos, bool cabecalho, int largura, int icone,
                const QStringList& legendas, int padrao, const QList<int>& resultados, const QStringList& campos) {
    return Servicos().Mensagem(PedidoMensagemFormatada(titulo, TextoRicoQLM(paragrafos, cabecalho), largura, icone,
                                                       legendas, padrao, resultados, true, campos));
}

// ---- create

bool TFormQLM::CriaBancoDeDados(const QString& nome, const QString& arquivoDeDados) {
    TEstrutBancoDeDados& e = *estrutura_;
    // A snapshot taken before anything is created, and it must stay one. After a successful
    // creation the loop starts again, finds the new name missing from this list and leaves. A list
    // read again at that point would hold the new name and treat it as a duplicate.
    const QStringList registrados = e.ListaBancosDeDados();
    e.Limpa();
    e.Cabecalho.NomeBanco = NomePropostoDoBanco(nome, registrados);
    // An empty file name asks the structure for a new one. NovoBancoDeDados passes both arguments
    // empty, so there the name and the file are both proposals that the user may change in the
    // dialog.
    e.Cabecalho.ArquivoDados = arquivoDeDados.isEmpty() ? e.NovoNomeDeArquivo() : arquivoDeDados;
    dialogoNovo_->Prepara();
    for (;;) {
        // This reads the name left in the dialog by the previous pass. Three cases meet here: a
        // name just created, which ends the loop; a name already registered, which leads to the
        // question below; and an empty name, which goes straight to the dialog.
        const QString digitado = dialogoNovo_->Nome();
        // Registered names are compared as the registry compares them, without regard to letter case:
        // "terrenos" is the section of "Terrenos".
        if (!digitado.isEmpty()) {
            if (!registrados.contains(digitado, Qt::CaseInsensitive)) break;
            const int r = Servicos().MensagemDlg(QStringLiteral("Já existe um banco de dados com o nome [") + digitado +
                                                     QStringLiteral("]. Deseja escolher outro ?"),
                                                 mtInformation, mbYes | mbNo);
            // Giving up here leaves the registered name in the dialog. The check after the loop
            // then finds it in the snapshot and returns false, so the existing database is not
            // mistaken for a new one.
            if (r != mrYes) break;
        }
        int r = Servicos().ExecutaModal(*dialogoNovo_);
        // An accepted dialog with an empty name is shown again until there is a name or the user
        // gives up. The name test after this loop therefore never sees an accepted empty name.
        while (r == mrOk && dialogoNovo_->Nome().isEmpty()) {
            Servicos().MensagemDlg(QStringLiteral("O Nome do banco de dados não pode ficar em branco."), mtCustom,
                                   mbOK);
            r = Servicos().ExecutaModal(*dialogoNovo_);
        }
        if (r != mrOk && r != mrYes) return false;
        const QString novo = dialogoNovo_->Nome();
        // A duplicate is not reported here: the next pass reads the same name from the dialog and
        // asks the question there. Nothing of the header has been changed yet by this pass.
        if (registrados.contains(novo, Qt::CaseInsensitive)) continue;
        e.Cabecalho.NomeBanco = novo.left(255);
        e.Cabecalho.DefineComentarios(dialogoNovo_->Comentarios().split(QLatin1Char('\n')));
        // Splitting an empty text gives a list with one empty string, not an empty list. It is
        // cleared so that a database without comments has no comment lines instead of one blank
        // line.
        if (e.Cabecalho.Comentarios == QStringList{QString()}) e.Cabecalho.Comentarios.clear();
        QString arquivo = dialogoNovo_->Arquivo();
        // The extension is taken off in whatever letter case it was typed and put back in
        // capitals, so it appears once: "lotes.db" and "lotes" both become "lotes.DB".
        if (arquivo.endsWith(QStringLiteral(".DB"), Qt::CaseInsensitive)) arquivo.chop(3);
        e.Cabecalho.ArquivoDados = arquivo + QStringLiteral(".DB");
        // A database that could not be made on disk is not opened: nothing would hold what is designed on it.
        if (!e.CriaBancoVazio(ambiente_.DiretorioDeDados)) return false;
        // Marks a database that was created but whose designed structure has not been saved.
        // GravaBancoDeDados and ReparaBancoDeDados clear it, and only after GravaEstrutura
        // succeeds.
        bancoNovo_ = true;
        e.AbreBancoDeDados(novo);
        MostraNomeDoBanco(novo);
    }
    // The loop can be left with a created database or with a duplicate that the user gave up
    // changing. The snapshot tells them apart: a name that was not registered at the start is one
    // made here.
    const bool criado = !registrados.contains(dialogoNovo_->Nome(), Qt::CaseInsensitive);
    bancoAberto_ = criado;
    return criado;
}

bool TFormQLM::NovoBancoDeDados() {
    // Closing comes first because CriaBancoDeDados empties the shared structure as soon as it
    // starts. If the close is refused, the open database and its structure are left as they are.
    if (!FechaBancoDeDados()) return false;
    if (!CriaBancoDeDados({}, {})) return false;
    const QString nome = estrutura_->Cabecalho.NomeBanco;
    Aviso(QStringLiteral(" Novo banco de dados"),
          QStringLiteral("  Banco de dados [") + nome + QStringLiteral("] foi iniciado com sucesso!  ") +
              QStringLiteral("\r\n  Este banco de dados ainda não tem nenhum dado e sua estrutura será  \r\n  criada "
                             "logo que o banco de dados for gravado.   "),
          10000);
    RegistraBancoRecente(nome);
    return true;
}

void TFormQLM::ActCriarBDExecute() { NovoBancoDeDados(); }

// ---- close, select, open

bool TFormQLM::FechaBancoDeDados() {
    PainelModificado->setFixedWidth(1);
    // A refused clearing leaves the name, the change flag and bancoAberto_ untouched, so the
    // database still counts as open. Callers that are about to replace or delete files must stop
    // when this method returns false.
    if (!LimpaAreaDeTrabalho()) return false;
    // This text stands for "no database" wherever the current name is read. GravaBancoDeDados
    // compares against it to decide whether it has to create a database first, so the label and
    // that test must use the same constant.
    MostraNomeDoBanco(NenhumBancoDeDadosQLM);
    tela_.Modificado = false;
    Acao(tComandoQLM::ActReparar)->setText(QStringLiteral("Reparar banco de dados"));
    bancoAberto_ = false;
    return true;
}

void TFormQLM::ActFecharBancoExecute() { FechaBancoDeDados(); }

// The mode sets which actions the dialog offers: 0 creates or opens, 1 opens, 2 repairs and 3
// deletes. The return value is the action chosen, and nome is filled for open, repair and delete.
int TFormQLM::SelecionaBancoDeDados(int modo, QString& nome) {
    // With no database registered there is nothing to list, so the dialog is skipped. Modes 0 and
    // 1 answer as if the user had asked for a new database; the other two report the empty list
    // and count as cancelled. In both cases nome keeps the value it came with.
    if (estrutura_->ListaBancosDeDados().isEmpty()) {
        if (modo == 0 || modo == 1) return rsCriaNovo;
        erro(modo == 2 ? QStringLiteral("Nenhum banco de dados foi encontrado para ser reparado.")
                       : QStringLiteral("Nenhum banco de dados foi encontrado para ser apagado."));
        return mrCancel;
    }
    TDlgSelecionarBancoDeDados d(*estrutura_, *ambiente_.Configuracao, 2, this);
    // The current name is passed only while a database is open; otherwise NomeDoBancoAtual would
    // give the "no database" text, which is not the name of an entry in the list.
    d.DefineBancoAberto(bancoAberto_ ? NomeDoBancoAtual() : QString(), tela_.Modificado);
    d.MostraAcao(tAcaoDaSelecao::CriarNovo, modo == 0);
    d.MostraAcao(tAcaoDaSelecao::Abrir, modo == 0 || modo == 1);
    d.MostraAcao(tAcaoDaSelecao::Reparar, modo == 2);
    d.MostraAcao(tAcaoDaSelecao::Apagar, modo == 3);
    const int r = Servicos().ExecutaModal(d);
    // Any other result clears nome, so a caller cannot act on a name that was highlighted in a
    // dialog the user then left.
    nome = r == mrOk || r == rsRepara || r == rsApaga ? d.BancoEscolhido() : QString();
    return r;
}

void TFormQLM::ActAbrirBDExecute() {
    QString nome;
    const int r = SelecionaBancoDeDados(0, nome);
    if (r == rsCriaNovo) {
        ActCriarBDExecute();
    } else if (r == mrOk) {
        if (AbreBancoDeDados(nome) && NumeroDePaineis() == 0)
            Aviso(QStringLiteral(" Banco de dados sem campos a preencher"),
                  QStringLiteral("  O banco de dados [") + nome + QStringLiteral("]\r\n") +
                      QStringLiteral("  foi aberto com sucesso, mas ainda não\r\n") +
                      QStringLiteral("  possui nenhum campo de dados.  "),
                  8000);
    }
}

void TFormQLM::avisaColunasSemCampo() {
    // A table another program holds, or one too damaged to open, is told of when it is saved or repaired.
    TTabelaParadox tabela;
    // Opened in shared mode and without asking for a reason: this is a side check during opening,
    // so a table that cannot be read ends it silently.
    if (!tabela.Abre(tabela_.CaminhoDaTabela(), TModoDeAbertura::Compartilhado, nullptr)) return;
    QStringList colunas;
    for (const TCampoParadox& c : tabela.Campos()) colunas << c.Nome;
    // The columns of the table on disk are set against the fields of the panels, so the panels
    // must already be loaded. The warning matters before the first save, because the save builds
    // the new table from the fields on the surface.
    AvisaColunasSemCampo(ColunasSemCampo(colunas, CamposDaArea(area())), estrutura_->ArquivoEstrutura,
                         QStringLiteral("Os dados continuam na tabela, mas gravar esta estrutura os descartaria."));
}

bool TFormQLM::AbreBancoDeDados(const QString& nome) {
    if (!LimpaAreaDeTrabalho()) return false;
    MostraNomeDoBanco(nome);
    bool lido = false;
    try {
        // A structure that throws while being read is treated like one that reports failure. Both
        // go through the same clean-up below, which removes whatever part of it had already
        // reached the surface.
        lido = estrutura_->CarregaBancoDeDados(nome);
    } catch (const std::exception&) {
        lido = false;
    }
    if (!lido) {
        // The flag is cleared before closing so that the close does not offer to save a structure
        // that was only partly read.
        tela_.Modificado = false;
        FechaBancoDeDados();
        return false;
    }
    if (estrutura_->Regua) {
        regua_ = {estrutura_->Regua->Secoes[0], estrutura_->Regua->Secoes[1]};
        // resizeSection emits the same signal as a drag by the user. The flag is up during these
        // two calls to tell them apart, and the positions are given to the surface directly
        // afterwards. It has to go down again before the user can touch the ruler.
        ajustandoRegua_ = true;
        HRegua->resizeSection(0, regua_.Esquerda);
        HRegua->resizeSection(1, regua_.Largura);
        ajustandoRegua_ = false;
        superficie_->EsquerdaDosPaineis = regua_.Esquerda;
        superficie_->LarguraDosPaineis = regua_.Largura;
    }
    for (TPainel* p : PaineisDaArea(area())) {
        // Made after the window was shown, a panel would stay hidden until shown itself.
        p->show();
        p->setContextMenuPolicy(Qt::CustomContextMenu);
        // The position arrives in the panel's own coordinates and a popup needs screen
        // coordinates, hence the mapping. The panel is the sender of the signal, so the connection
        // ends with it and the captured pointer is not used after the panel is gone.
        connect(p, &QWidget::customContextMenuRequested, this,
                [this, p](const QPoint& pos) { PMenuDeskTop->popup(p->mapToGlobal(pos)); });
    }
    tela_.PreparaPaineis();
    // Set before the checks below, which may still close the database again: FechaBancoDeDados
    // resets the flag, so setting it any later would undo that.
    bancoAberto_ = true;
    avisaColunasSemCampo();
    // A cancelled check drops the database without a question about saving. Result 6 means that
    // panels were adjusted while loading, so the database opens already marked as modified and the
    // adjustment can be saved. The other results, a field whose table is still missing among them,
    // open it as unmodified.
    switch (ConfereTabelasDosCampos()) {
    case mrCancel:
        tela_.Modificado = false;
        FechaBancoDeDados();
        break;
    case 6:
        RegistraBancoRecente(estrutura_->Cabecalho.NomeBanco);
        Acao(tComandoQLM::ActReparar)->setText(QStringLiteral("Reparar banco de dados atual"));
        tela_.Modificado = true;
        break;
    default:
        RegistraBancoRecente(estrutura_->Cabecalho.NomeBanco);
        Acao(tComandoQLM::ActReparar)->setText(QStringLiteral("Reparar banco de dados atual"));
        tela_.Modificado = false;
        break;
    }
    ajustaArea();
    return true;
}

// Runs over the panels after loading and gives AbreBancoDeDados one result: mrCancel stops at
// once, and a final 1 becomes 6 if a panel checked on the way did not keep its table.
int TFormQLM::ConfereTabelasDosCampos() {
    int resultado = 1;
    bool ajustado = false;
    for (TPainel* p : PaineisDaArea(area())) {
        if (!p->TabelaMantida()) ajustado = true;
        // This filter comes after the adjustment test, which concerns panels of every type. It is
        // also what makes the static_cast below valid: only the two types based on
        // TPainelSelecaoTabela get past it.
        if (p->Tipo() != tpLista && p->Tipo() != tpBotaoExclusivo) continue;
        resultado = ConfereTabelaDoCampo(static_cast<TPainelSelecaoTabela*>(p));
        if (resultado == mrCancel) break;
    }
    return resultado == 1 && ajustado ? 6 : resultado;
}

// Makes sure that the table behind a field exists. It returns 1 when the field has its table, 7
// when the user goes on without it and mrCancel when the whole opening is to be given up.
int TFormQLM::ConfereTabelaDoCampo(TPainelSelecaoTabela* painel) {
    // The number selects the kind of table, 1 for qualitative and 2 for dichotomous options. The
    // existence test, the reading of options and the editor all use it, so a table of the same
    // name but of the other kind does not count as found.
    const int tipo = painel->Qualitativa() ? 1 : 2;
    QStringList opcoes;
    if (auto* l = qobject_cast<TPainelListDown*>(painel))
        for (const auto& o : l->Opcoes()) opcoes << o.Texto;
    if (auto* b = qobject_cast<TPainelSelectButton*>(painel))
        for (const auto& o : b->Botoes()) opcoes << o.Nome;
    TControleTabelas& t = *tabelas_;
    auto existe = [&](const QString& nome) { return t.ExisteTabela(nome, tipo); };
    auto opcoesDe = [&](const QString& nome) {
        TListaDeTextos lista;
        QString tipoLido;
        if (tipo == 1)
            CarregaOpcoesQualitativas(t, nome, lista, tipoLido);
        else
            CarregaOpcoesDicotomicas(t, nome, lista, tipoLido);
        // The texts are copied out first because the objects held by the list are released before
        // the lambda returns. The caller gets plain strings and has nothing to free.
        QStringList textos;
        for (const auto& o : lista) textos << o.Texto;
        LiberaObjetosValor(lista);
        return textos;
    };
    // The search gets the field's own options as well as its table name, together with two
    // functions to look up tables of the right kind. A name that comes back is adopted by the
    // field; an empty result leads to the plain existence test below.
    const QString igual = ProcuraTabelaIgual(painel->NomeTabela(), opcoes, existe, opcoesDe);
    if (!igual.isEmpty()) {
        painel->DefineNomeTabela(igual);
        return 1;
    }
    // With no matching table to adopt, one that exists under the field's own name is still
    // accepted and the user is not asked.
    if (existe(painel->NomeTabela())) return 1;
    const QString titulo = painel->Titulo()->text();
    const int r = PerguntaQLM(
        QStringLiteral(" Campo tabelado usa uma tabela não encontrada"),
        {QStringLiteral("O campo [xx_CAMPO_xx] do banco de dados [xx_CAMPO_xx] usa a tabela [xx_CAMPO_xx], mas esta "
                        "tabela não existe ou não foi encontrada na lista de tabelas do [xx_CAMPO_xx] Vivo."),
         QStringLiteral("É necessário criar esta tabela para que o banco de dados possa ser usado."),
         QStringLiteral("Deseja criar a tabela [xx_CAMPO_xx] agora?")},
        false, 800, 7,
        {QStringLiteral("Sim, criar tabela"), QStringLiteral("Não criar tabela agora"),
         QStringLiteral("Cancela leitura do banco de dados")},
        0, {mrYes, mrNo, mrCancel},
        {titulo, estrutura_->Cabecalho.NomeBanco, painel->NomeTabela(), QStringLiteral("Q.L.M."),
         painel->NomeTabela()});
    if (r == mrCancel) return mrCancel;
    // Any answer but yes lets the database open with the table still missing. Since 7 is not
    // mrCancel, the remaining fields are checked as well.
    if (r != mrYes) return 7;
    TFTabelasParaVariaveis editor(*tabelas_, ambiente_.Configuracao, this);
    QString nome = painel->NomeTabela();
    int tipoEscolhido = tipo;
    TListaDeTextos lista;
    const bool criada = EscolheTabela(editor, *tabelas_, nome, tipoEscolhido, lista);
    // Only the outcome matters here, so the options loaded by the editor are released at once,
    // before the early return can skip it.
    LiberaObjetosValor(lista);
    if (!criada) return 7;
    painel->AjustaComponentes();
    return 1;
}

// ---- save

void TFormQLM::ListaCamposDosPaineis() {
    std::vector<TCampoDoPainel> campos;
    for (TPainel* p : PaineisDaArea(area())) p->ListaCampos(campos);
}

// The records now hold the renamed option texts: a later save has nothing of them left to rename.
void TFormQLM::esqueceTrocasDeTexto() {
    for (TPainel* p : PaineisDaArea(area()))
        if (auto* t = qobject_cast<TPainelSelecaoTabela*>(p)) t->LimpaTrocasDeTexto();
}

void TFormQLM::GravaBancoDeDados(bool porComando) {
    // The selection and its handles are dropped first, so that the save starts from the panels
    // alone and no handle stays attached to one of them.
    tela_.CancelaSelecao();
    SHandle->LiberaControles();
    CanvasAreaDeDados->update();
    // With no database open the surface holds nothing to keep: the new database starts without the question
    // that would lead back here.
    if (NomeDoBancoAtual() == NenhumBancoDeDadosQLM) {
        tela_.Modificado = false;
        NovoBancoDeDados();
    }
    try {
        if (bancoAberto_) {
            ListaCamposDosPaineis();
            TSecoesDaRegua regua;
            regua.Secoes[0] = HRegua->sectionSize(0);
            regua.Secoes[1] = HRegua->sectionSize(1);
            regua.Secoes[2] = HRegua->sectionSize(2);
            // The ruler goes into the structure before GravaEstrutura runs, so the widths on the
            // screen are saved with it. AbreBancoDeDados reads the first two sections back as the
            // left edge and the width of the panels.
            estrutura_->Regua = regua;
            if (estrutura_->GravaEstrutura(BlocosDaArea(area()), 1)) {
                // Clearing the flag is also the sign of success for the test at the end of the
                // method, so it must not happen before GravaEstrutura has returned true.
                tela_.Modificado = false;
                esqueceTrocasDeTexto();
                bancoNovo_ = false;
                // The damage report comes from tabela_, which keeps the counts of the copy just
                // made, and must be read before another copy replaces them. The warning appears
                // even when the save was not a direct command; the success notice needs
                // porComando.
                const QString danos = danosDaCopia(tabela_, CamposDaArea(area()));
                if (!danos.isEmpty())
                    aviso(QStringLiteral("O banco de dados [") + estrutura_->Cabecalho.NomeBanco +
                          QStringLiteral("] foi gravado com a nova estrutura, mas parte dos seus dados estava "
                                         "danificada e não pôde ser lida.\r\n\r\n") +
                          danos);
                // A save that lost data has said so; it is no success to announce.
                else if (porComando)
                    Aviso(QStringLiteral("Gravação do banco de dados"),
                          QStringLiteral("  Banco de dados [") + estrutura_->Cabecalho.NomeBanco + QStringLiteral("]") +
                              QStringLiteral("\r\n (estrutura e dados) gravado com sucesso!   "),
                          8000);
            }
        }
    } catch (const std::exception&) {
        // The message below says what matters: the structure on the screen was not saved.
    }
    // A save refused because another program holds the table has said so, and nothing else went wrong.
    if (tela_.Modificado && !estrutura_->GravacaoRecusada())
        erro(QStringLiteral("  Ocorreu um erro na gravação do banco de dados com a nova estrutura, mas a estrutura "
                            "anterior (e seus dados)   \r\n  foram preservados como estavam antes das alterações "
                            "realizadas aqui.    \r\n\r\n  A estrutura atualmente na tela NÃO FOI gravada. \r\n\r\n  "
                            "Recomendamos que este banco de dados seja gravado com outro nome.  "));
}

void TFormQLM::ActGravarBDExecute() { GravaBancoDeDados(true); }

// ---- repair

int TFormQLM::ReparaBancoDeDados(const QString& dado) {
    QString nome = dado;
    // The database is chosen in this order: the name passed in, then the open one, then the
    // selection dialog. ActRepararExecute passes an empty name and so starts at the second step.
    if (nome.isEmpty() && bancoAberto_) nome = NomeDoBancoAtual();
    if (nome.isEmpty()) {
        if (SelecionaBancoDeDados(2, nome) != rsRepara) return -1;
    }
    // The repair rebuilds the table from the fields on the surface, so the database must be the
    // open one. When the structure itself cannot be read there is nothing to rebuild from, and the
    // user is sent to a backup.
    if (!bancoAberto_ || nome != NomeDoBancoAtual()) {
        if (!AbreBancoDeDados(nome)) {
            FechaBancoDeDados();
            erro(QStringLiteral("Não foi possível ler a estrutura do banco de dados [") + nome +
                 QStringLiteral("]. Os dados não puderam ser recuperados.\r\n\r\n") +
                 QStringLiteral("Será necessário restaurar uma cópia de segurança recente para poder usar este banco "
                                "de dados."));
            return -1;
        }
    }
    const int r = PerguntaQLM(
        QStringLiteral(" Recuperação de banco de dados danificado "),
        {QStringLiteral("Atenção"),
         QStringLiteral("Para recuperar o banco de dados [xx_CAMPO_xx] é absolutamente necessário que"),
         QStringLiteral("este banco de dados não esteja sendo usado por outro usuário neste momento."),
         QStringLiteral("Processar a recuperação?")},
        true, 650, 0, {QStringLiteral("Sim, processar recuperação"), QStringLiteral("Cancelar recuperação")}, 1,
        {mrYes, mrNo}, {nome});
    if (r != mrYes) return -1;
    const QString rotulo = NomeDoBancoAtual();
    try {
        // The new table is built and filled from what can still be read before anything is replaced; the
        // second secondary index, which the new table does not have, goes only after the swap.
        ListaCamposDosPaineis();
        // Recovery mode is on just for this one call. tabela_ is a member that ordinary saves use
        // too, so the flag is lowered right after the call and again in the exception handler;
        // left up, the next save would run as a recovery.
        tabela_.RecuperaRegistros = true;
        const bool ok = estrutura_->GravaEstrutura(BlocosDaArea(area()), 0);
        tabela_.RecuperaRegistros = false;
        const int recuperados = tabela_.RegistrosCopiados;
        if (ok) {
            bancoNovo_ = false;
            esqueceTrocasDeTexto();
            for (const char* ext : {".XG1", ".YG1"})
                QFile::remove(LocalizaArquivo(estrutura_->DiretorioDeDados +
                                              TrocaExtensao(estrutura_->Cabecalho.ArquivoDados, QLatin1String(ext))));
            // Where the table held longer texts than the structure described, the copy kept the
            // table's width. The fields on the surface are given that width too; with 20 in the
            // structure and 30 in the table, they must not go on asking for 20.
            DefineLargurasMantidas(area(), tabela_.LargurasMantidas);
            tela_.Modificado = false;
            // A repair that met damage is no success: the user is told what was lost or mended and where the files
            // it came from were kept.
            const QString danos = danosDaCopia(tabela_, CamposDaArea(area()));
            // Damage is not the same as loss. A table with two unreadable memos gives the first
            // wording below; one where just a column name was damaged and then recognised has
            // damage to report but nothing lost, and gives the second.
            const bool perdeu = tabela_.RegistrosPerdidos > 0 || !tabela_.MemosPerdidos.empty();
            if (danos.isEmpty())
                informacao(QStringLiteral("Restauração do banco de dados [") + nome +
                           QStringLiteral("] realizada com sucesso.\r\n\r\n") +
                           QStringLiteral("O banco de dados está pronto para ser usado."));
            else
                aviso(QStringLiteral("O banco de dados [") + nome +
                      (perdeu ? QStringLiteral("] foi restaurado, mas parte dos dados estava danificada e não pôde "
                                               "ser recuperada.\r\n\r\n")
                              : QStringLiteral("] foi restaurado, mas os seus arquivos estavam danificados.\r\n\r\n")) +
                      danos);
            return recuperados;
        }
        // A refused save has already told the user why, so a second message would only hide the
        // real reason. Either way the method ends with -1.
        if (!estrutura_->GravacaoRecusada())
            erro(QStringLiteral("Não foi possível restaurar o banco de dados [") + rotulo + QStringLiteral("].\r\n") +
                 QStringLiteral("Talvez seja necessário que se execute a ambulância novamente.\r\n"));
    } catch (const std::exception&) {
        tabela_.RecuperaRegistros = false;
        erro(QStringLiteral("Ocorreu um erro durante a recuperação da tabela com dados de .[") + rotulo +
             QStringLiteral("].\r\n") +
             QStringLiteral("Talvez seja necessário que se execute a ambulância novamente.\r\n") +
             QStringLiteral("Antes de fazer nova tentativa, verifique se há algum usuário da rede usando este banco "
                            "de dados."));
    }
    return -1;
}

void TFormQLM::ActRepararExecute() { ReparaBancoDeDados({}); }

// ---- delete

bool TFormQLM::ApagaBancoDeDados(const QString& nome) {
    const int r = PerguntaQLM(
        QStringLiteral(" Exclusão de banco de dados "),
        {QStringLiteral("ATENÇÃO!"),
         QStringLiteral("Foi dado o comando para apagar o BANCO DE DADOS \"[xx_CAMPO_xx]\"."),
         QStringLiteral("Ao apagar o banco de dados, todos os dados nele contidos serão perdidos."),
         QStringLiteral("Este comando não poderá ser desfeito depois de confirmado."),
         QStringLiteral("Confirma a exclusão do banco de dados \"[xx_CAMPO_xx]\"?")},
        true, 650, 0,
        {QStringLiteral("Sim, apagar banco de dados"), QStringLiteral(" Não apagar "), QStringLiteral(" Cancelar ")}, 1,
        {mrYes, mrNo, mrCancel}, {nome, nome});
    if (r != mrYes) return false;
    try {
        // The open database is closed first; when the user keeps its unsaved changes on the surface, its files
        // stay as they are.
        if (bancoAberto_ && nome == NomeDoBancoAtual()) {
            if (!FechaBancoDeDados()) return false;
            // A new database never saved leaves nothing behind when it is closed.
            if (!NomeRegistrado(*ambiente_.Registro, nome)) {
                informacao(QStringLiteral("\r\n      O banco de dados [") + nome +
                           QStringLiteral("] foi apagado com sucesso.    \r\n"));
                return true;
            }
        }
        // The file name and the folder are taken from the registration, so they are read before
        // RemoveDoRegistro takes it away.
        const QString arquivo = estrutura_->ArquivoDeDadosDoBanco(nome);
        // Where its files lie: the data folder, or the folder its registration names.
        const QString pasta = estrutura_->PastaDoBanco(nome);
        const QString dados = LocalizaArquivo(pasta + arquivo);
        TTravaDeTabela trava;
        QString motivo;
        // The empty name is tested first, since the folder alone would otherwise be looked up as
        // if it were the data file. There is nothing to delete here, so the user may only take the
        // entry off the list, and the result is false with either answer.
        if (arquivo.isEmpty() || !QFileInfo(dados).isFile()) {
            const int resposta = Servicos().MensagemDlg(
                QStringLiteral("   Não foi possível excluir o banco de dados [") + nome +
                    QStringLiteral("]. \r\n\r\n") + QStringLiteral("   Não foi encontrado o arquivo de dados [") +
                    pasta + arquivo + QStringLiteral("].\r\n\r\n") + QStringLiteral("   Deseja retirar [") + nome +
                    QStringLiteral("] da lista de bancos de dados? "),
                mtError, mbYes | mbNo | mbCancel);
            if (resposta == mrYes) {
                RetiraDoMenuDeRecentes(nome);
                estrutura_->RemoveDoRegistro(nome);
            }
            return false;
        }
        // Another program that holds the table would go on writing records into files that are gone.
        if (!trava.Trava(dados, &motivo) || !QFile::remove(dados)) {
            erro(QStringLiteral("Não foi possível excluir o banco de dados [") + nome + QStringLiteral("]. \r\n\r\n") +
                 QStringLiteral("Possivelmente há outro usuário acessando seus dados."));
            return false;
        }
        // The 8 is the number of extensions in the loop below, which advances one step for each.
        // An extension added there needs this total raised as well.
        Servicos().IniciaProgresso(QStringLiteral("Eliminando [Banco de dados]..."), 8, false);
        int passo = 0;
        for (const char* ext : {".PX", ".MB", ".XG0", ".YG0", ".XG1", ".YG1", ".TAB", ".INI"}) {
            // The companions share the data file's name and folder and differ in the extension:
            // "LOTES.DB" leads to "LOTES.PX", "LOTES.MB" and so on. The result is not checked
            // because a database need not have all of them.
            QFile::remove(LocalizaArquivo(pasta + TrocaExtensao(arquivo, QLatin1String(ext))));
            Servicos().AtualizaProgresso(++passo);
        }
        trava.Libera(); // its lock file goes with it
        Servicos().FinalizaProgresso();
        RetiraDoMenuDeRecentes(nome);
        estrutura_->RemoveDoRegistro(nome);
        informacao(QStringLiteral("\r\n      O banco de dados [") + nome +
                   QStringLiteral("] foi apagado com sucesso.    \r\n"));
        return true;
    } catch (const std::exception&) {
        Servicos().FinalizaProgresso();
        return false;
    }
}

void TFormQLM::ActExcluirBancoDedadosExecute() {
    // The dialog returns after each deletion, so several databases can be removed in a row, and
    // one the user decided to keep simply leads back to the list. When the last one is gone,
    // SelecionaBancoDeDados reports the empty list and returns mrCancel, which ends the loop.
    for (;;) {
        QString nome;
        const int r = SelecionaBancoDeDados(3, nome);
        if (r != rsApaga || nome.isEmpty()) return;
        ApagaBancoDeDados(nome);
    }
}

// ---- clone, rename, backup, restore, information

void TFormQLM::ActClonarbancoDeDadosExecute() {
    TFClonaBancoAtual form(*ambiente_.Configuracao, true, this);
    QString novo;
    const QString atual = NomeDoBancoAtual();
    // The result tells how the cloning ended and novo receives the name of the clone for the
    // success message. Results without a case below, such as a dialog the user cancelled, end
    // without a message.
    const int r = ClonaBancoDeDados(form, *estrutura_, nullptr, novo);
    switch (r) {
    case -100:
        erro(QStringLiteral("  Ocorreu um erro de processamento durante a clonagem do banco de dados.\r\n\r\n  "
                            "Experimente usar a ambulância do Q.L.M. neste banco de dados antes de fazer uma nova "
                            "tentativa de clonagem."));
        break;
    case mrAbort:
        Servicos().MensagemDlg(QStringLiteral("  A clonagem do banco de dados foi interrompida antes de ser "
                                              "concluída.\r\n\r\n  É possível que o banco de dados clonado não esteja "
                                              "funcional e seja necessária nova clonagem."),
                               mtWarning, mbOK);
        break;
    case mrYes:
        informacao(QStringLiteral("  O clone do Banco de dados ") + atual +
                   QStringLiteral(" foi criado com sucesso.\r\n\r\n") + QStringLiteral("  O banco de dados clone ") +
                   novo + QStringLiteral(" já pode ser usado."));
        break;
    case mrNo:
        erro(QStringLiteral("  Não foi possível clonar o banco de dados .\r\n\r\n  Experimente usar a ambulância do "
                            "Q.L.M. neste banco de dados antes de fazer uma nova tentativa de clonagem."));
        break;
    default: break;
    }
}

void TFormQLM::ActRenomearBDadosExecute() {
    const QString atual = NomeDoBancoAtual();
    // Renaming works on the files on disk, so changes that exist only on the surface must be saved
    // or dropped first. The message has a single button and its answer is not used.
    if (tela_.Modificado) {
        PerguntaQLM(
            QStringLiteral(" Não é possível renomear banco de dados em uso com alterações não salvas"),
            {QStringLiteral("O banco de dados [xx_CAMPO_xx] está atualmente em uso, sofreu alterações em sua "
                            "estrutura e as alterações ainda não foram salvas."),
             QStringLiteral("Não é possível renomear um banco de dados se ele não estiver salvo (gravado em "
                            "disco)."),
             QStringLiteral("Antes de renomear o banco de dados, salve as alterações ou feche o banco de dados.")},
            false, 760, 5, {QStringLiteral("Fechar esta mensagem")}, 0, {mrOk}, {atual});
        return;
    }
    QString nome = atual, arquivo = estrutura_->Cabecalho.ArquivoDados;
    QStringList comentarios = estrutura_->Cabecalho.Comentarios;
    bool ok = false;
    QString motivo;
    if (DialogoNovoNomeBancoDeDados(*estrutura_, nome, arquivo, comentarios)) {
        // The request carries the old and the new names side by side. The header must therefore
        // still hold the old file name at this point; it is updated further down, once the
        // renaming has succeeded.
        TPedidoDeRenomeacao p{atual, nome, estrutura_->Cabecalho.ArquivoDados, arquivo, comentarios};
        ok = RenomeiaBancoDeDados(*estrutura_, p, &motivo);
    }
    if (!ok) {
        // The reason, when there is one (another program holds the table), says what to do about it.
        if (!motivo.isEmpty() && !motivo.endsWith(QLatin1Char('.'))) motivo += QLatin1Char('.');
        erro(QStringLiteral("        Não foi possível renomear o banco de dados       ") +
             (motivo.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + motivo));
        return;
    }
    MostraNomeDoBanco(nome);
    estrutura_->Cabecalho.ArquivoDados = arquivo;
    estrutura_->Cabecalho.NomeBanco = nome;
    RegistraBancoRecente(nome);
    RetiraDoMenuDeRecentes(atual);
    Aviso(QStringLiteral(" Alteração do nome do banco de dados"),
          QStringLiteral("  Nome do banco de dados [") + nome +
              QStringLiteral("], e/ou  nome do arquivo de dados e/ou  \r\n  comentários do banco de dados(informações "
                             "complementares alterados com sucesso!   "),
          10000);
}

void TFormQLM::ActGravarBackupExecute() {
    // A backup only reads the database's files: the database on the surface stays open.
    const QString inicio =
        ambiente_.Registro->ReadString(SecaoDiretorios, ChaveDiretorioBackup, ambiente_.DiretorioDeDados);
    const QString pasta = DialogoGravaBackup(*estrutura_, inicio, [](TDlgGravaBackupDados& d) { d.ExecutaBackup(); });
    // An empty result means that no folder was used, and the remembered one stays. Backup and
    // restore read and write the same key, so each starts in the folder the other used last.
    if (!pasta.isEmpty()) ambiente_.Registro->WriteString(SecaoDiretorios, ChaveDiretorioBackup, pasta);
    // A folder dialog may change the current folder of the process, so it is set back to the data
    // folder. The restore does the same.
    QDir::setCurrent(ambiente_.DiretorioDeDados);
}

void TFormQLM::ActRestaurarBackupExecute() {
    // A restore replaces a database's files: the one on the surface is closed (asking to save its changes)
    // when the chosen backup is about to write over its files, or it would go on over files that are no longer
    // its own; it is opened again afterwards. A refused close leaves everything as it was.
    const QString aberto = bancoAberto_ ? NomeDoBancoAtual() : QString();
    const QString arquivoAberto = bancoAberto_ ? estrutura_->Cabecalho.ArquivoDados : QString();
    bool fechado = false;
    const QString inicio =
        ambiente_.Registro->ReadString(SecaoDiretorios, ChaveDiretorioBackup, ambiente_.DiretorioDeDados);
    const QString pasta =
        DialogoRestauraBackup(*ambiente_.Registro, ambiente_.DiretorioDeDados, inicio, [&](TDLGRestauraBackup& d) {
            // The dialog calls this before it writes, and true means that it may go on. A backup
            // that does not touch the open database passes without closing it; otherwise the
            // answer is that of the close. Once closed, fechado lets further calls through. It
            // must be set before the restore starts, and its captured references are valid because
            // the dialog runs within this method.
            d.DefineLiberaBanco([&](const QString& nome, const QString& arquivo) {
                if (fechado || !RestauracaoAtingeOBanco(nome, arquivo, aberto, arquivoAberto)) return true;
                fechado = FechaBancoDeDados();
                return fechado;
            });
            d.RestauraBackupSelecionado();
        });
    if (!pasta.isEmpty()) ambiente_.Registro->WriteString(SecaoDiretorios, ChaveDiretorioBackup, pasta);
    // Reopened whenever it was closed here, whatever came of the restore, so the user is not left
    // with an empty surface. A database that did not have to be closed is not loaded again.
    if (fechado) AbreBancoDeDados(aberto);
    QDir::setCurrent(ambiente_.DiretorioDeDados);
}

void TFormQLM::ActDatabaseInfoExecute() { MostraInformacoesDoBancoDeDados(*estrutura_, NomeDoBancoAtual()); }

void TFormQLM::ActAtualizarExecute() {
    int r = mrCancel;
    // The question is repeated only when the user agreed but the database is still open, as when
    // its close was refused. After a successful close, the yes already given counts for the update
    // as well and the second form of the question is not shown.
    for (;;) {
        if (bancoAberto_)
            r = PerguntaQLM(
                QStringLiteral("Atualizar versão do Q.L.M. Vivo"),
                {QStringLiteral("Atualização de versão do módulo Gerador de Bancos de Dados"),
                 QStringLiteral("Para atualizar o Q.L.M. Vivo, é necessário fechar o banco de dados em uso."),
                 QStringLiteral("Depois de fechar o banco de dados, o processo de atualização será processado "
                                "automaticamente."),
                 QStringLiteral("Podemos fechar o banco de dados [xx_CAMPO_xx] e processar a atualização?")},
                true, 650, 7,
                {QStringLiteral("Sim, pode fechar o banco de dados e atualizar o Q.L.M. Vivo"),
                 QStringLiteral("Não feche o banco de dados. Volte ao Q.L.M. Vivo"), QStringLiteral("Cancelar")},
                0, {mrYes, mrNo, mrCancel}, {NomeDoBancoAtual()});
        else
            r = PerguntaQLM(QStringLiteral("Atualizar versão do Q.L.M. Vivo"),
                            {QStringLiteral("Atualização de versão do módulo Gerador de Bancos de Dados"),
                             QStringLiteral("Confirma a atualização do Q.L.M. Vivo?.")},
                            true, 650, 7,
                            {QStringLiteral("Sim, atualizar"), QStringLiteral("Não atualizar. Volte ao Q.L.M. Vivo"),
                             QStringLiteral("Cancelar")},
                            0, {mrYes, mrNo, mrCancel}, {});
        if (r == mrOk || r == mrYes) {
            // The notices are off just for the close, since the object lives until the end of this
            // block. The result of the close is not used here; the loop condition looks at
            // bancoAberto_ instead.
            const auto semAvisos = Troca(popupsAtivos_, false);
            FechaBancoDeDados();
        }
        if (r == mrOk || r == mrCancel || r == mrNo || !bancoAberto_) break;
    }
    if (r != mrOk && r != mrYes) return;
    // Of the results the update can give, 3 is the one reported here as a failure; the others end
    // the command without a message from this method.
    if (ExecutaAtualizacao(ModuloDoGerador, versoesDisponiveis_, this) == 3)
        informacao(QStringLiteral("Não foi possível realizar a atualização do Q.L.M. Vivo.\r\n\r\nSe o problema "
                                  "persistir, consulte o suporte da Zuno Rovurivazur: ") +
                   EmailDeSuporte);
}

/*
 * Builds a fixed-size, read-only dialog that describes one database, and fills it from a record of
 * facts gathered beforehand. The constructor creates the widgets once, in grid rows whose order is
 * fixed. Mostra then writes texts and hides the lines that do not apply, so it can run again on
 * the same dialog with other data. The free function at the end ties the steps together: gather,
 * fill, run modally. The count lines rest on parallel sequences that must keep one order: the
 * titles, the label pairs made from them and the numbers in Mostra.
 */
#include "database_model/ui/Zq_info.h"

#include "base/ui/Construtores.h"
#include "base/ui/ServicosJanelas.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/T_DBF.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

// Position is the key: Mostra pairs entry i with contagens[i] and LinhasDeContagem[i]. A title
// moved here without moving its count would label the wrong number. Each begins with "campos",
// which Mostra turns into the singular.
const char* const TitulosDasContagens[8] = {
    "campos de dados de números inteiros",
    "campos de dados de números reais",
    "campos de dados calculados (equações)",
    "campos de dados tabelados",
    "campos de dados dicotômicos",
    "campos de dados de data",
    "campos de textos com limite de caracteres",
    "campos de texto sem limite de caracteres",
};

TDlgInfoDBF::TDlgInfoDBF(QWidget* pai) : QDialog(pai) {
    setWindowTitle(QStringLiteral("Informações sobre o banco de dados"));
    // setWindowFlags replaces the whole set, so Qt::Dialog is given again; without it a dialog
    // with a parent would be embedded in the parent instead of being a window.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    auto* raiz = new QVBoxLayout(this);
    GrupoArquivo = new QGroupBox(QStringLiteral(" Arquivo de dados:  "), this);
    auto* ga = new QGridLayout(GrupoArquivo);
    LNomeArquivo = new QLabel(GrupoArquivo);
    LDiretorio = new QLabel(GrupoArquivo);
    LTamanho = new QLabel(GrupoArquivo);
    LCriado = new QLabel(GrupoArquivo);
    LEstruturaAlterada = new QLabel(GrupoArquivo);
    LLido = new QLabel(GrupoArquivo);
    LDadosAlterados = new QLabel(GrupoArquivo);
    // The order here is the order of the rows on screen.
    const std::pair<const char*, QLabel*> linhas[] = {
        {"Nome:", LNomeArquivo},
        {"Diretório (pasta) de dados:", LDiretorio},
        {"Tamanho:", LTamanho},
        {"Banco de dados criado: ", LCriado},
        {"Última alteração da estrutura de dados: ", LEstruturaAlterada},
        {"Última vez que dados foram lidos:", LLido},
        {"Última  alteração  dos  dados:", LDadosAlterados},
    };
    int l = 0;
    for (const auto& [t, valor] : linhas) {
        // Title and value share row l; the increment sits in the second call, so the row advances
        // after both are placed.
        ga->addWidget(Rotulo(GrupoArquivo, QString::fromUtf8(t)), l, 0, Qt::AlignTop);
        ga->addWidget(valor, l++, 1);
    }
    raiz->addWidget(GrupoArquivo);

    GrupoBanco = new QGroupBox(QStringLiteral("Banco de dados :  "), this);
    auto* gb = new QGridLayout(GrupoBanco);
    LNomeBanco = new QLabel(GrupoBanco);
    gb->addWidget(Rotulo(GrupoBanco, QStringLiteral("Nome do banco de dados:")), 0, 0);
    gb->addWidget(LNomeBanco, 0, 1);
    LTituloCampos = new QLabel(QStringLiteral("Campos de dados"), GrupoBanco);
    LCampos = new QLabel(GrupoBanco);
    LRegistros = new QLabel(GrupoBanco);
    auto* lc = new QHBoxLayout;
    lc->addWidget(LTituloCampos);
    lc->addWidget(LCampos);
    lc->addSpacing(20);
    lc->addWidget(Rotulo(GrupoBanco, QStringLiteral("Registros de dados")));
    lc->addWidget(LRegistros);
    lc->addStretch();
    gb->addLayout(lc, 1, 0, 1, 2);
    l = 2;
    for (const char* t : TitulosDasContagens) {
        auto* titulo = new QLabel(QString::fromUtf8(t), GrupoBanco);
        auto* numero = new QLabel(GrupoBanco);
        numero->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        gb->addWidget(numero, l, 0);
        gb->addWidget(titulo, l++, 1);
        LinhasDeContagem.emplace_back(titulo, numero);
    }
    // The text stays "1": Mostra shows or hides this line and the next, but never rewrites their
    // number.
    LIndice = new QLabel(QStringLiteral("1"), GrupoBanco);
    LControle = new QLabel(QStringLiteral("1"), GrupoBanco);
    auto* tIndice = Rotulo(GrupoBanco, QStringLiteral("Campo de índice"));
    auto* tControle = Rotulo(GrupoBanco, QStringLiteral("Campo de controle de visualização"));
    gb->addWidget(LIndice, l, 0, Qt::AlignRight);
    gb->addWidget(tIndice, l++, 1);
    gb->addWidget(LControle, l, 0, Qt::AlignRight);
    gb->addWidget(tControle, l++, 1);
    // The titles follow their numbers in and out of view.
    LIndice->setProperty("titulo", QVariant::fromValue(static_cast<QObject*>(tIndice)));
    LControle->setProperty("titulo", QVariant::fromValue(static_cast<QObject*>(tControle)));
    MemoComentarios = new QPlainTextEdit(GrupoBanco);
    MemoComentarios->setReadOnly(true);
    gb->addWidget(MemoComentarios, l++, 0, 1, 2);
    raiz->addWidget(GrupoBanco);

    LExtra = new QLabel(this);
    LExtra->setStyleSheet(QStringLiteral("color: maroon;"));
    raiz->addWidget(LExtra);
    BtnFechar = new QPushButton(QStringLiteral("Fechar esta janela"), this);
    BtnFechar->setDefault(true);
    auto* lb = new QHBoxLayout;
    lb->addStretch();
    lb->addWidget(BtnFechar);
    raiz->addLayout(lb);
    connect(BtnFechar, &QPushButton::clicked, this, &QDialog::accept);
    setFixedWidth(560);
}

void TDlgInfoDBF::Mostra(const TInformacoesDoBanco& info) {
    LNomeBanco->setText(info.NomeDoBanco);
    // The folder as it is: on this system another spelling names another folder.
    LDiretorio->setText(info.Diretorio);
    LExtra->setText(TextoExtraDasInformacoes(info));
    // Hidden when empty, so that the layout keeps no room for it.
    LExtra->setVisible(!LExtra->text().isEmpty());
    if (info.LeuCabecalho) {
        LNomeArquivo->setText(info.TemMB ? info.ArquivoDeDados + QStringLiteral("\n") + info.ArquivoDeMemos
                                         : info.ArquivoDeDados);
        MemoComentarios->show();
        // Comments made of blanks alone count as none, and so does an empty list.
        bool vazios = true;
        for (const QString& c : info.Comentarios)
            if (!c.trimmed().isEmpty()) vazios = false;
        if (vazios) {
            MemoComentarios->setPlainText(QStringLiteral("Não há informações adicionais para este banco de dados"));
            MemoComentarios->setStyleSheet(QStringLiteral("color: green; font-style: italic;"));
        } else {
            MemoComentarios->setPlainText(info.Comentarios.join(QLatin1Char('\n')));
            // Clears the green italics that an earlier call may have left for a database without
            // comments.
            MemoComentarios->setStyleSheet(QString());
        }
        const int linhas = vazios ? 1 : static_cast<int>(info.Comentarios.size());
        // The height follows the number of comments: three give 17 * 3 + 1 + 8 = 60 pixels, and
        // the single line of the empty notice gives 26.
        MemoComentarios->setFixedHeight(17 * linhas + 1 + 8);
    } else {
        LNomeArquivo->setText(QStringLiteral("Não foi possível identificar o arquivo de dados."));
        MemoComentarios->hide();
    }
    // Picks one of the file's three times. criacao wins over ultimoAcesso, and with both false the
    // last write is used. A file that was not read gives an empty text instead of a meaningless
    // date.
    auto dataDe = [](const TDadosDoArquivo& d, bool ultimoAcesso, bool criacao) {
        if (!d.Valido) return QString();
        return DataHoraPorExtenso(FileTimeParaDataHora(criacao        ? d.Criacao
                                                       : ultimoAcesso ? d.UltimoAcesso
                                                                      : d.UltimaGravacao));
    };
    // Creation and structure change come from the structure file's times; last reading and last
    // data change come from the data file's.
    LCriado->setText(dataDe(info.Estrutura, false, true));
    LEstruturaAlterada->setText(dataDe(info.Estrutura, false, false));
    LLido->setText(dataDe(info.Dados, true, false));
    LDadosAlterados->setText(dataDe(info.Dados, false, false));
    LTamanho->setText(info.Dados.Valido ? TextoDoTamanho(info) : QString());
    LTituloCampos->setText(info.Campos == 1 ? QStringLiteral("Campo de dados") : QStringLiteral("Campos de dados"));
    LCampos->setText(info.Campos < 0 ? QStringLiteral("??") : NumeroComMilhares(info.Campos));
    LRegistros->setText(info.Registros < 0 ? QStringLiteral("??") : NumeroComMilhares(info.Registros));
    const int contagens[8] = {info.Inteiros,    info.Reais, info.Calculados, info.Tabelados,
                              info.Dicotomicos, info.Datas, info.Textos,     info.Memos_};
    for (size_t i = 0; i < 8; ++i) {
        auto [titulo, numero] = LinhasDeContagem[i];
        const int n = contagens[i];
        // Kinds of field with no occurrence leave the dialog, title and number together.
        titulo->setVisible(n > 0);
        numero->setVisible(n > 0);
        // Starts from the constant, not from the label's present text, so a singular made by an
        // earlier call does not remain. With n = 1, "campos de dados de data" becomes "campo de
        // dados de data".
        QString t = QString::fromUtf8(TitulosDasContagens[i]);
        if (n == 1) t.replace(QStringLiteral("campos"), QStringLiteral("campo"));
        titulo->setText(t);
        numero->setText(NumeroComMilhares(n));
    }
    for (QLabel* l : {LIndice, LControle}) {
        const bool visivel = l == LIndice ? info.CampoDeIndice : info.CampoDeControle;
        l->setVisible(visivel);
        // The title label is not a member; it is reached through the property set in the
        // constructor. If the property were absent the cast would give null and the number alone
        // would change.
        if (auto* t = qobject_cast<QWidget*>(l->property("titulo").value<QObject*>())) t->setVisible(visivel);
    }
    adjustSize();
    // Comes after all texts and visibilities are set, since the hint depends on them. It fixes
    // both dimensions, replacing the width given in the constructor.
    setFixedSize(sizeHint());
}

void MostraInformacoesDoBancoDeDados(const TEstrutBancoDeDados& estrutura, const QString& nome) {
    // Everything is gathered before the dialog exists; the dialog works from this copy and does
    // not touch the structure.
    const TInformacoesDoBanco info = ColetaInformacoesDoBanco(estrutura, nome);
    TDlgInfoDBF d(QApplication::activeWindow());
    d.Mostra(info);
    ExecutaModal(d);
    // Showing the dialog read nothing more; the files' last-access times were put back while gathering.
}

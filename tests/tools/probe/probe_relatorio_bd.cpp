// probe relatorio-bd CONFIG.cnf [--fontes NOME,...] [--padrao tabela|fichas] [--vista 0|1 --exemplo]
//                    [--grava SAIDA.cnf]
//   The database processor's record-report layout (module kind 1) read from section "Layout" of CONFIG.cnf,
//   the default font names chosen from the installed fonts (--fontes: those names instead of the machine's).
//   --padrao puts the defaults of the table or of the cards after reading; --exemplo rebuilds the sample of the
//   view through the record-report writers, here a recorder that prints "exemplo=ESTILO|RODAPE|CABECALHO|BLOCO"
//   (planilha or fichas, then the flags as 0 or 1); --grava writes the layout into SAIDA.cnf, other sections
//   kept. Prints the eight font records "TDFC=Nome|Tam|Estilo|Cor|Fundo" ..., the 23 switches "TDIC=0|1" ...,
//   "TDATB=" and "FDATB=" (esquerda, centro, direita), "TDCB=", "FDCB=", "OGRIC=", "OGRIR=".
#include "Probe.h"

#include "base/core/QvBase.h"
#include "platform/ini/TIniFile.h"
#include "platform/richtext/DocumentoRico.h"
#include "report/core/LayoutRelatorioBD.h"
#include "report/core/RelatoriosDeRegistros.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>

namespace {

class TGravadorDeRelatorios : public IRelatoriosDeRegistros {
public:
    int Vista = 0;
    int VistaAtual() override { return Vista; }
    void GeraRelatorioTipoPlanilha(DocumentoRico&, bool, bool Rodape, bool Cabecalho, bool Bloco) override {
        imprime("planilha", Rodape, Cabecalho, Bloco);
    }
    void GeraRelatorioDeFichas(DocumentoRico&, bool, bool Rodape, bool Cabecalho, bool Bloco) override {
        imprime("fichas", Rodape, Cabecalho, Bloco);
    }

private:
    static void imprime(const char* Estilo, bool Rodape, bool Cabecalho, bool Bloco) {
        probe::saida("exemplo", QStringLiteral("%1|%2|%3|%4")
                                    .arg(QLatin1String(Estilo))
                                    .arg(int(Rodape))
                                    .arg(int(Cabecalho))
                                    .arg(int(Bloco)));
    }
};

QString alinhamento(int a) {
    return a == AlinhaEsquerda  ? QStringLiteral("esquerda")
           : a == AlinhaDireita ? QStringLiteral("direita")
                                : QStringLiteral("centro");
}

void fonte(const char* Chave, const tFonteComFundo& f) {
    probe::saida(Chave, QStringLiteral("%1|%2|%3|%4|%5")
                            .arg(f.Nome)
                            .arg(f.Tamanho)
                            .arg(int(f.Estilo))
                            .arg(qlonglong(f.Cor))
                            .arg(qlonglong(f.CorDeFundo)));
}

int relatorioBD(const QStringList& args) {
    if (args.isEmpty()) {
        probe::saida("erro", QStringLiteral("uso: relatorio-bd CONFIG.cnf [--fontes ...] [--padrao tabela|fichas] "
                                            "[--vista 0|1 --exemplo] [--grava SAIDA.cnf]"));
        return 2;
    }
    QStringList fontes = QFontDatabase::families();
    QString padrao, grava;
    int vista = 0;
    bool exemplo = false;
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool temValor = i + 1 < args.size();
        if (a == QLatin1String("--fontes") && temValor) {
            fontes = args[++i].split(QLatin1Char(','), Qt::SkipEmptyParts);
        } else if (a == QLatin1String("--padrao") && temValor &&
                   (args[i + 1] == QLatin1String("tabela") || args[i + 1] == QLatin1String("fichas"))) {
            padrao = args[++i];
        } else if (a == QLatin1String("--vista") && temValor &&
                   (args[i + 1] == QLatin1String("0") || args[i + 1] == QLatin1String("1"))) {
            vista = args[++i].toInt();
        } else if (a == QLatin1String("--exemplo")) {
            exemplo = true;
        } else if (a == QLatin1String("--grava") && temValor) {
            grava = args[++i];
        } else {
            probe::saida("erro", QStringLiteral("opção desconhecida: ") + a);
            return 2;
        }
    }
    if (!QFileInfo(args[0]).isFile()) {
        probe::saida("erro", QStringLiteral("arquivo não encontrado: ") + args[0]);
        return 1;
    }
    TLayoutRelatorioBD layout;
    layout.EscolheFontesPadrao(fontes, QGuiApplication::font().family());
    {
        TMemIniFile ini(args[0]);
        layout.Le(ini);
    }
    if (padrao == QLatin1String("tabela")) layout.TabelaPadrao();
    if (padrao == QLatin1String("fichas")) layout.FichasPadrao();
    if (exemplo) {
        TGravadorDeRelatorios gravador;
        gravador.Vista = vista;
        auto antes = InstalaRelatoriosDeRegistros(&gravador);
        DocumentoRico documento;
        MontaExemploBD(layout, gravador.VistaAtual(), documento);
        antes.Restaura();
    }
    int r = 0;
    if (!grava.isEmpty()) {
        TMemIniFile saida(grava);
        if (!layout.Grava(saida) || !saida.UpdateFile()) {
            probe::saida("erro", QStringLiteral("não foi possível gravar ") + grava);
            r = 1;
        }
    }
    const tLayoutTabelaBD& t = layout.Tabela;
    const tLayoutFichasBD& f = layout.Fichas;
    fonte("TDFC", t.FonteCabecalho);
    fonte("TDFD", t.FonteDestaques);
    fonte("TDFI", t.FonteNumeracao);
    fonte("TDTD", t.FonteTitulos);
    fonte("FDFC", f.FonteCabecalho);
    fonte("FDFD", f.FonteDestaques);
    fonte("FDFI", f.FonteNumeracao);
    fonte("FDTI", f.FonteNomes);
    for (const auto& c : ChavesDaTabelaBD()) probe::saida(c.Chave, QString::number(int(t.*c.Campo)));
    for (const auto& c : ChavesDasFichasBD()) probe::saida(c.Chave, QString::number(int(f.*c.Campo)));
    probe::saida("TDATB", alinhamento(t.Alinhamento));
    probe::saida("FDATB", alinhamento(f.Alinhamento));
    probe::saida("TDCB", QString::number(qlonglong(t.CorLinhas)));
    probe::saida("FDCB", QString::number(qlonglong(f.CorLinhas)));
    probe::saida("OGRIC", QString::number(int(layout.IncluirCabecalho)));
    probe::saida("OGRIR", QString::number(int(layout.IncluirRodape)));
    return r;
}

} // namespace

PROBE_COMANDO_GRAFICO("relatorio-bd",
                      "CONFIG.cnf [--fontes NOME,...] [--padrao tabela|fichas] [--vista 0|1 --exemplo] "
                      "[--grava SAIDA.cnf]",
                      relatorioBD);

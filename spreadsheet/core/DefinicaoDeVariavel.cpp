#include "spreadsheet/core/DefinicaoDeVariavel.h"

#include "base/core/QvBase.h"
#include "base/core/Servicos.h"

#include <algorithm>
#include <memory>

void AjustaUsoPeloTipo(TRecVariavel& v) {
    if (v.Tipo != tvNumerica && v.Tipo != tvEquacao) v.Dependente = 0;
    if (v.Tipo == tvTexto) v.Usada = 0;
    if (v.Dependente) v.Usada = 1;
}

bool NomeDeVariavelDuplicado(const QString& nome, const QStringList& nomesDaPlanilha, const QString& nomeOriginal) {
    // The name is stored cleaned, so "[a]" and "{a}" would end up the same column title.
    const QString limpo = LimpaNomeParaGravacao(nome).trimmed();
    if (limpo.compare(LimpaNomeParaGravacao(nomeOriginal).trimmed(), Qt::CaseInsensitive) == 0) return false;
    for (const QString& n : nomesDaPlanilha)
        if (limpo.compare(LimpaNomeParaGravacao(n).trimmed(), Qt::CaseInsensitive) == 0) return true;
    return false;
}

QString MensagemTextoLongo(const QString& campo) {
    return QStringLiteral("     O campo \"%1\" tem mais de %2 caracteres.\r\n\r\n"
                          "     Textos maiores não podem ser gravados na planilha.\r\n\r\n"
                          "     Por favor, reduza o texto.")
        .arg(campo)
        .arg(TamanhoMaximoDosTextos);
}

QString TextoLongoDemais(const TRecVariavel& v) {
    if (v.Nome.size() > TamanhoMaximoDosTextos) return MensagemTextoLongo(QStringLiteral("Nome"));
    if (v.Descricao.size() > TamanhoMaximoDosTextos) return MensagemTextoLongo(QStringLiteral("Descrição"));
    if (v.Tipo == tvEquacao && v.Equacao.size() > TamanhoMaximoDosTextos)
        return MensagemTextoLongo(QStringLiteral("Equação"));
    if (v.Tipo == tvQualitativa || v.Tipo == tvDicotomica) {
        if (v.NomeDaTabela.size() > TamanhoMaximoDosTextos) return MensagemTextoLongo(QStringLiteral("Tabela"));
        for (const tItemTabelado& o : v.Opcoes)
            if (o.Texto.size() > TamanhoMaximoDosTextos) return MensagemTextoLongo(QStringLiteral("Opções"));
    }
    return {};
}

QString MotivoDoErroDaEquacao(int codigo, bool temExpressao) {
    switch (codigo) {
    case 0:
    case 1:
    case 2:
    case 8: return {};
    case 3: return QStringLiteral("operador inválido");
    case 4:
        return QStringLiteral(
            "falha na identificação das casas decimais ou há dois símbolos de divisão decimal no mesmo número");
    case 5: return QStringLiteral("nome de variável inexistente ou sem os \"[ ]\"");
    case 6: return QStringLiteral("variável sem dados ou com valor inválido");
    case 7: return QStringLiteral("local de parêntese inválido ou parêntese faltando");
    case 10:
        return QStringLiteral("parênteses aninhados em mais de ") + QString::number(ProfundidadeMaximaDeParenteses) +
               QStringLiteral(" níveis");
    default:
        return temExpressao ? QStringLiteral("sintaxe da equação inválida ou com componentes faltando") : QString();
    }
}

int VerificaEquacao(TGridOrvanDados& g, const QString& formula) {
    g.Equacoes.CodigoDeErro = 0;
    g.Equacoes.Expressao =
        formula == TGridOrvanDados::FormulaValorHomogeneizado() ? formula : g.CodificaReferencias(formula);
    struct Bandeira {
        TGridOrvanDados& g;
        explicit Bandeira(TGridOrvanDados& grade) : g(grade) { g.VerificandoEquacao = 1; }
        ~Bandeira() { g.VerificandoEquacao = 0; }
    } bandeira(g);
    g.Equacoes.Calcula();
    return g.Equacoes.CodigoDeErro;
}

namespace {

QString substituiReferencia(QString formula, const QString& antigo, const QString& novo) {
    const QString de = QLatin1Char('[') + antigo + QLatin1Char(']');
    const QString para = QLatin1Char('[') + novo + QLatin1Char(']');
    return formula.replace(de, para, Qt::CaseInsensitive);
}

bool formulasMudam(TGridOrvanDados& g, const QString& antigo, const QString& novo, int col) {
    for (int c = 1; c < g.ColCount(); ++c) {
        const TVariavel* v = g.VariavelDaColuna(c);
        if (c != col && v && v->Tipo == tvEquacao && substituiReferencia(v->Equacao, antigo, novo) != v->Equacao)
            return true;
    }
    return false;
}

} // namespace

bool RenomeiaVariavelNasFormulas(TGridOrvanDados& g, const QString& antigo, const QString& novo) {
    bool mudou = false;
    for (int c = 1; c < g.ColCount(); ++c) {
        TVariavel* v = g.VariavelDaColuna(c);
        if (!v || v->Tipo != tvEquacao) continue;
        const QString nova = substituiReferencia(v->Equacao, antigo, novo);
        if (nova != v->Equacao) {
            v->Equacao = nova;
            mudou = true;
        }
    }
    return mudou;
}

int CasasDecimaisPropostas(const TGridOrvanDados& g, int col) {
    constexpr int casasUsuais = 2;
    const TVariavel* v = g.VariavelDaColuna(col);
    if (!v || v->Tipo != tvTexto) return casasUsuais;
    return std::max(casasUsuais, CasasDecimaisDosTextos(g, col));
}

bool AplicaDefinicaoDeVariavel(TGridOrvanDados& g, int col, const TRecVariavel& definida,
                               const tOpcoesDaDefinicao& op) {
    if (col < 1 || col >= g.ColCount()) return false;
    const TVariavel* antiga = g.VariavelDaColuna(col);
    const QString nomeAntigo = antiga ? antiga->Nome : g.Celula(col, 0);
    auto nova = std::make_unique<TVariavel>(definida);
    if (nova->Dependente) nova->Usada = 1;
    if (op.Modalidade == ModalidadeDescritiva && (nova->Tipo == tvData || nova->Tipo == tvTexto)) nova->Usada = 0;

    const bool renomeia = nova->Nome != nomeAntigo;
    const int ultimaDepois = std::max<int>(g.UltimaColunaUsada(), col);
    const bool criaHomog = ultimaDepois > 2 && op.Modalidade == ModalidadeDescritiva && op.CriarValorHomogeneizado &&
                           !g.ExisteColunaValorHomogeneizado();
    bool outraDependente = false;
    if (nova->Dependente)
        for (int c = 1; c < g.ColCount(); ++c)
            if (const TVariavel* v = g.VariavelDaColuna(c); c != col && v && v->Dependente) outraDependente = true;
    const bool planilhaToda = (renomeia && formulasMudam(g, nomeAntigo, nova->Nome, col)) || criaHomog ||
                              outraDependente || g.UltimaColunaUsada() < col;

    g.LimpaRefazer();
    if (planilhaToda)
        g.RegistraUndoPlanilha();
    else
        g.RegistraUndoColuna(col);
    g.SuspendeDesfazer();

    if (renomeia) RenomeiaVariavelNasFormulas(g, nomeAntigo, nova->Nome);
    g.DefineCelula(col, 0, nova->Nome);
    if (op.LarguraDoTitulo) {
        const int largura = op.LarguraDoTitulo(nova->Nome) + 20;
        if (g.LarguraColuna(col) < largura) g.DefineLarguraColuna(col, largura);
    }
    const bool tinhaVariavel = antiga != nullptr;
    if (antiga) g.ConverteValoresDaColuna(*antiga, *nova, col);
    g.ConfiguraColuna(*nova, col);
    if (g.UltimaColunaUsada() < col) g.DefineUltimaColunaUsada(col);
    bool criou = false;
    if (g.UltimaColunaUsada() > 2 && op.Modalidade == ModalidadeDescritiva && op.CriarValorHomogeneizado &&
        !g.ExisteColunaValorHomogeneizado()) {
        g.CriaColunaValorHomogeneizado();
        criou = true;
    }
    const TRecVariavel resultado = *nova;
    g.AtribuiObjetoColuna(col, std::move(nova));
    g.RecalculaEquacoes();
    if (resultado.Dependente)
        for (int c = 1; c < g.ColCount(); ++c)
            if (TVariavel* v = g.VariavelDaColuna(c); c != col && v) v->Dependente = 0;
    g.SinalizaModificacao(1);
    g.RetomaDesfazer();

    if (tinhaVariavel || criou) return true;
    if (resultado.Usada || resultado.Dependente) return true;
    switch (resultado.Tipo) {
    case tvQualitativa:
    case tvDicotomica: return !resultado.NomeDaTabela.isEmpty();
    case tvEquacao: return !resultado.Equacao.isEmpty() || resultado.CasasDecimais != 0;
    case tvData: return resultado.DataDeReferencia != 0 || resultado.FormatoDaData != 0;
    default: return false;
    }
}

QString TextoDoTipoDeVariavel(int pagina, quint8 modalidade, bool valorAAvaliar, bool fator) {
    static const char* const base[] = {"Variável numérica",  "Variável qualitativa", "Variável dicotômica",
                                       "Variável calculada", "Variável data",        "Comentários e/ou observações"};
    if (pagina < 0 || pagina > 5) pagina = 5;
    if (modalidade == 0) return QString::fromUtf8(base[pagina]);
    if (pagina == tvData) return QStringLiteral("Variável data (não pode ser fator)");
    if (valorAAvaliar) {
        if (pagina == tvNumerica) return QStringLiteral("Valor unitário");
        if (pagina == tvEquacao) return QStringLiteral("Valor unitário calculado");
    } else if (fator) {
        switch (pagina) {
        case tvNumerica: return QStringLiteral("Fator numérico");
        case tvQualitativa: return QStringLiteral("Tabelas de fatores");
        case tvDicotomica: return QStringLiteral("Fator dicotômico");
        case tvEquacao: return QStringLiteral("Fator calculado");
        default: break;
        }
    }
    return QString::fromUtf8(base[pagina]);
}

tLegendaDoUso LegendaDoUso(quint8 modalidade, bool dependente, bool criarValorHomogeneizado) {
    tLegendaDoUso l;
    if (modalidade == 1) {
        if (dependente) {
            l.Legenda = QStringLiteral("Valor (unitário) do bem a avaliar");
            l.Dica = QStringLiteral("Esta variável será usada como o objeto a avaliar");
            l.DicaDaDependente =
                QStringLiteral("Marque este quadro para que esta variável seja\r\ntratada como variável a avaliar");
        } else {
            l.Legenda = criarValorHomogeneizado
                            ? QStringLiteral("Usar esta variável no cálculo automático do valor homogeneizado")
                            : QStringLiteral("Usar esta variável nos cálculos");
            l.Dica = QStringLiteral(
                "   Marque este quadro para que esta variável seja incluída no cálculo do valor homogeneizado.   "
                "\r\n   O valor homogeneizado é calculado como o produto de todas as variáveis selecionadas neste "
                "quadro.   \r\n");
            l.DicaDaDependente =
                QStringLiteral("Marque este quadro para que esta variável seja\r\nusada como variável a avaliar");
        }
        return l;
    }
    l.DicaDaDependente =
        QStringLiteral("Marque este quadro para que esta variável seja\r\ntratada como variável dependente");
    if (dependente) {
        l.Legenda = QStringLiteral("Variável Dependente");
        l.Dica = QStringLiteral("Esta variável será usada como variável dependente no modelo de regressão");
    } else {
        l.Legenda = QStringLiteral("Usar esta variável nos modelos matemáticos");
        l.Dica = QStringLiteral("Marque este quadro para que esta variável seja usada\r\nnos cálculos dos modelos "
                                "de regressão");
    }
    return l;
}

bool InsereNaEquacao(QString& texto, int& cursor, const QString& peca) {
    cursor = std::clamp(cursor, 0, int(texto.size()));
    if (texto.size() + peca.size() > TamanhoMaximoDosTextos) {
        Servicos().Mensagem(PedidoMensagemDlg(MensagemTextoLongo(QStringLiteral("Equação")), mtWarning, mbOK));
        return false;
    }
    texto.insert(cursor, peca);
    cursor += int(peca.size());
    return true;
}

bool AvisaErroDaEquacao(TGridOrvanDados& g, int codigo) {
    if (codigo == 0 || codigo == 1 || codigo == 2) return true;
    tPedidoMensagem p;
    p.Rotina = QStringLiteral("MensagemFormatadaComCampos");
    p.Titulo = QStringLiteral("  Erro na equação da variável ");
    p.Largura = 700;
    p.TipoIcone = 1;
    p.Imagens = {503};
    p.Legendas = {QStringLiteral("Corrigir equação")};
    p.Resultados = {mrOk};
    p.BotoesPlanos = true;
    if (codigo == 8) {
        p.TextoSimples =
            QStringLiteral("A equação está em branco.\nA equação deve conter alguma expressão a calcular.");
        p.Texto = QStringLiteral("<p style=\"font-family:Tahoma;font-size:11pt\">A equação está em branco.</p>"
                                 "<p style=\"font-family:Tahoma;font-size:12pt\">A equação deve conter alguma "
                                 "expressão a calcular.</p>");
    } else {
        const QString motivo = MotivoDoErroDaEquacao(codigo, !g.Equacoes.Expressao.isEmpty());
        const QString termo = g.DecodificaReferencias(g.Equacoes.TermoComErro);
        p.TextoSimples = "A equação contém um erro de conteúdo de " + motivo + " .\nO erro está no termo " + termo +
                         " .\nA equação deve ser corrigida.";
        p.Texto = "<p style=\"font-family:Tahoma;font-size:11pt\">A equação contém um erro de conteúdo de "
                  "<b style=\"color:red\">" +
                  motivo.toHtmlEscaped() +
                  "</b> .</p><p style=\"font-family:Tahoma;font-size:11pt\">O erro está no termo <b "
                  "style=\"color:blue;font-family:'Courier New';font-size:13pt;background-color:yellow\">" +
                  termo.toHtmlEscaped() +
                  "</b> .</p><p style=\"font-family:Tahoma;font-size:12pt\">A equação deve ser corrigida.</p>";
    }
    Servicos().Mensagem(p);
    return false;
}

bool VerificaNomeDaVariavel(const QString& nome, const QStringList& nomesDaPlanilha, const QString& nomeOriginal) {
    if (nome.trimmed().isEmpty()) {
        Servicos().Mensagem(PedidoMensagemDlg(
            QStringLiteral("     O nome da variável está em branco.\r\n\r\n     É necessário que seja dado um nome "
                           "que identifique esta variável.                \r\n\r\n     Por favor, preencha o "
                           "campo \"Nome\"."),
            mtWarning, mbOK));
        return false;
    }
    if (nome.size() > TamanhoMaximoDosTextos) {
        Servicos().Mensagem(PedidoMensagemDlg(MensagemTextoLongo(QStringLiteral("Nome")), mtWarning, mbOK));
        return false;
    }
    if (NomeDeVariavelDuplicado(nome, nomesDaPlanilha, nomeOriginal)) {
        Servicos().Mensagem(PedidoMensagemDlg(
            "     Já existe uma variável com nome \"" + nome +
                "\".\r\n\r\n     Não é permitido duas variáveis com mesma identificação.                 "
                "\r\n\r\n     Por favor, use outro nome.",
            mtWarning, mbOK));
        return false;
    }
    return true;
}

// How the data files fill the sample grid, and how the grid becomes the native file's records.
#include "base/core/Conversoes.h"
#include "base/core/Modalidade.h"
#include "base/core/Servicos.h"
#include "spreadsheet/core/ConversoesPlanilha.h"
#include "spreadsheet/core/TArquivoOrvan.h"
#include "spreadsheet/core/TArquivoOrvan2.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {


QString semPasta(const QString& nome) { return QFileInfo(nome).fileName(); }

// Text of a numeric cell as a value: at most 40 characters, without thousands points, decimal comma.
long double valorDoTextoNumerico(const QString& texto) {
    const QString t = texto.left(40);
    if (t.trimmed().isEmpty()) return 0.0L;
    long double v = 0.0L;
    // A text that is no number (the grid shows it as invalid) has no value to store: it becomes 0.
    if (!LeNumeroComMilhar(t, v)) return planilha::TextoParaReal(QString(t).remove(QLatin1Char('.')));
    return v;
}

// A blank cell is kept blank in the file: read back as 0 it would make an unused row an element of the sample.
uint8_t emBranco(const QString& texto) { return texto.trimmed().isEmpty() ? 1 : 0; }

QString semControles(const QString& texto, bool mantemQuebras) {
    QString r = texto;
    for (auto& c : r)
        if (c.unicode() < 32 && !(mantemQuebras && (c == QLatin1Char('\r') || c == QLatin1Char('\n'))))
            c = QLatin1Char('_');
    return r;
}

QList<TOpcaoDoArquivo> paraArquivo(const tTabelaDeOpcoes& opcoes) {
    QList<TOpcaoDoArquivo> r;
    for (const auto& o : opcoes) r.append({o.Texto, o.Valor});
    return r;
}

uint8_t byteDoModo(int modo) { return modo == ModalidadeDescritiva ? ModoFatoresNoArquivo : ModoInferencialNoArquivo; }

// A document the rich-text reader refuses (damaged, or beyond what one document may take) is left empty, and the
// user is told which one and why.
void carregaEditor(TEditorDoArquivo* editor, const TBlocoRico& bloco, const QString& qual) {
    if (!editor) return;
    editor->Limpa();
    if (bloco.documento.isEmpty()) return;
    editor->CarregaDocumento(bloco.documento);
    const QString erro = editor->ErroDeLeitura();
    if (!erro.isEmpty())
        Servicos().MostraErro(QStringLiteral("Não foi possível ler ") + qual + QStringLiteral(":\r\n\r\n") + erro);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Native file: grid to records

bool TArquivoOrvan::GravaArquivo(const QString& nomeDoArquivo, TGridOrvanDados* grade, int laudoAtivo,
                                 const TListaDeLaudos* laudos, const QString& notas, TEditorDoArquivo* resumoTecnico,
                                 TEditorDoArquivo* rodape, TEditorDoArquivo* cabecalho, const uint8_t* blocoDaPesquisa,
                                 const tAvaliando& avaliando) {
    if (!grade) return false;
    TServicos& s = Servicos();
    const int colunas = grade->UltimaColunaUsada();
    const int linhas = grade->UltimaLinhaUsada();
    FNomeDoArquivo = nomeDoArquivo;
    const QString limite = LimiteExcedido(colunas, linhas);
    if (!limite.isEmpty()) {
        s.MostraErro(limite);
        return false;
    }
    TPlanilhaDoArquivo p;
    p.notas = notas;
    p.alturaDaLinha = int16_t(std::clamp(grade->DefaultRowHeight(), 0, 32767));
    p.linhas.resize(size_t(linhas));
    for (int r = 1; r <= linhas; ++r) {
        p.linhas[size_t(r - 1)].numero = int16_t(planilha::TextoParaInteiro(grade->Celula(0, r)));
        const TAmostragem* a = grade->ObjetoLinha(r);
        p.linhas[size_t(r - 1)].naoUsada = a ? a->NaoUsada : 0;
    }
    p.variaveis.resize(size_t(colunas));
    for (int c = 1; c <= colunas; ++c) {
        TVariavelDoArquivo& f = p.variaveis[size_t(c - 1)];
        f.Largura = int16_t(std::clamp(grade->LarguraColuna(c), 0, 32767));
        const TVariavel* v = grade->VariavelDaColuna(c);
        if (!v) {
            // A column without a variable still takes its place, as an unused text column, so the file's
            // column count matches its blocks.
            f.Nome = grade->Celula(c, 0);
            f.FatorDeHomogeneizacao = 0;
            f.Alinhamento = grade->AlinhamentoColuna(c);
            f.Tipo = tvTexto;
            for (int r = 1; r <= linhas; ++r) f.Textos.append(grade->Celula(c, r));
            continue;
        }
        f.Nome = v->Nome;
        f.Descricao = v->Descricao;
        f.Usada = v->Usada;
        f.Dependente = v->Dependente;
        f.FatorDeHomogeneizacao = v->FatorDeHomogeneizacao;
        f.Comportamento = v->Comportamento;
        f.Alinhamento = v->Alinhamento;
        f.Tipo = v->Tipo;
        f.CasasDecimais = v->CasasDecimais;
        f.PontosDeMilhar = v->PontosDeMilhar;
        f.NomeDaTabela = v->NomeDaTabela;
        f.Equacao = v->Equacao;
        f.EquacaoAuxiliar = v->EquacaoAuxiliar;
        f.FormatoDaData = v->FormatoDaData;
        f.DataDeReferencia = v->DataDeReferencia;
        switch (v->Tipo) {
        case tvNumerica:
            for (int r = 1; r <= linhas; ++r) {
                const QString t = grade->Celula(c, r);
                f.Valores.push_back(valorDoTextoNumerico(t));
                f.ValoresEmBranco.push_back(emBranco(t));
            }
            break;
        case tvQualitativa:
            f.Opcoes = paraArquivo(v->Opcoes);
            for (int r = 1; r <= linhas; ++r) {
                const QString t = grade->Celula(c, r);
                // A text that is no option has no value here: it is written blank, never as a 0 that an option
                // valued 0 would take for its own when the file is read.
                const long double valor = TGridOrvanDados::ValorCelulaSob(*v, t);
                const bool semOpcao = valor == ValorInvalido;
                f.Valores.push_back(semOpcao ? 0.0L : valor);
                f.ValoresEmBranco.push_back(emBranco(t) || semOpcao ? 1 : 0);
            }
            break;
        case tvDicotomica:
            if (v->Opcoes.size() >= 2) {
                f.TextoDicotomico = TabelaDicotomicaParaTexto(v->Opcoes);
                f.Item1 = v->Opcoes[0].Texto;
                f.Item2 = v->Opcoes[1].Texto;
            }
            for (int r = 1; r <= linhas; ++r) {
                const QString t = grade->Celula(c, r);
                f.Marcas.push_back(emBranco(t) ? MarcaDicotomicaEmBranco : t == QLatin1String("TRUE") ? 1 : 0);
            }
            break;
        case tvEquacao: break;
        case tvData:
            for (int r = 1; r <= linhas; ++r)
                f.Datas.push_back(planilha::TextoParaData(grade->Celula(c, r), v->FormatoDaData));
            break;
        default:
            for (int r = 1; r <= linhas; ++r) f.Textos.append(grade->Celula(c, r));
            break;
        }
    }
    p.listaDoAvaliando = avaliando.CaracteristicasDoAvaliando;
    p.descritor = avaliando.DescricaoDoAvaliando;
    p.modo = byteDoModo(ModalidadeDoPrograma(FModalidade));
    if (resumoTecnico) {
        p.resumoCurto = resumoTecnico->TextoPlano().left(250);
        p.resumo.documento = resumoTecnico->SalvaDocumento();
        p.resumo.pagina.valores = resumoTecnico->Pagina();
    }
    if (rodape) p.rodape.documento = rodape->SalvaDocumento();
    if (cabecalho) p.cabecalho.documento = cabecalho->SalvaDocumento();
    if (laudos) {
        for (int i = 0; i < laudos->size(); ++i) {
            TLaudoDoArquivo* l = (*laudos)[i].laudo;
            if (!l) continue;
            TLaudoNoArquivo n;
            n.nome = (*laudos)[i].nome;
            n.indiceNaLista = i;
            n.bloco.pagina.atualizado = l->Atualizado();
            n.bloco.pagina.travado = l->Travado();
            if (TEditorDoArquivo* e = l->Editor()) {
                n.bloco.documento = e->SalvaDocumento();
                n.bloco.pagina.valores = e->Pagina();
            }
            p.laudos.push_back(std::move(n));
        }
    }
    p.laudoAtivo = int16_t(std::clamp(laudoAtivo, 0, 32767));
    if (blocoDaPesquisa) {
        p.temPesquisa = true;
        p.pesquisa = QByteArray(reinterpret_cast<const char*>(blocoDaPesquisa), TamanhoDoBlocoDaPesquisa);
    }
    p.senhaDeLeitura = grade->SenhaDeLeitura;
    p.senhaDeAlteracao = grade->SenhaDeAlteracao;
    p.editavel = grade->Editavel ? 1 : 0;
    return GravaPlanilha(nomeDoArquivo, p);
}

// ---------------------------------------------------------------------------------------------------------------
// Native file: records to grid

namespace {

// Asks for the read password until the right one is given; false when the user gives up.
bool pedeSenhaDeLeitura(const QString& senhaCorreta) {
    TServicos& s = Servicos();
    for (;;) {
        QString senha;
        const int r = s.PedeSenha(QStringLiteral("Informe senha para leitura do arquivo"),
                                  QStringLiteral("Senha para leitura"), senha, false);
        if (r != mrOk) return false;
        if (senha == senhaCorreta) return true;
        const int resposta =
            s.PerguntaSimNaoCancela(QStringLiteral("A senha fornecida não está correta.\r\nDeseja tentar novamente ?"));
        if (resposta != mrYes) return false;
    }
}

// Passwords, dimensions and rows of the sheet.
void aplicaAmostragens(TGridOrvanDados& grade, const TPlanilhaDoArquivo& p) {
    grade.SenhaDeLeitura = p.senhaDeLeitura;
    grade.SenhaDeAlteracao = p.senhaDeAlteracao;
    if (p.formatoAtual)
        grade.Editavel = p.senhaDeAlteracao.isEmpty();
    else
        grade.Protegido = false;

    const int linhas = p.linhasDeclaradas;
    const int colunas = p.colunasDeclaradas;
    // Columns before rows: each new row is then made once at its full width, instead of every row of a long
    // sheet being made narrow and widened again.
    grade.DefineUltimaColunaUsada(colunas);
    grade.DefineColCount(colunas < 19 ? 21 : colunas + 2);
    grade.DefineUltimaLinhaUsada(linhas);
    grade.DefineRowCount(linhas < 39 ? 41 : linhas + 2);
    // A height the file cannot mean (damage) falls back to the standard one.
    const int altura =
        p.alturaDaLinha > 0 && p.alturaDaLinha <= 1000 ? p.alturaDaLinha : TGridOrvanDados::AlturaPadraoDasLinhas;
    grade.DefineDefaultRowHeight(altura);
    grade.DefineAlturaLinha(0, TGridOrvanDados::AlturaDaLinhaDeTitulos);

    TServicos& s = Servicos();
    for (size_t i = 0; i < p.linhas.size(); ++i) {
        const int r = int(i) + 1;
        grade.DefineCelula(0, r, QString::number(p.linhas[i].numero));
        TAmostragem* a = grade.ObjetoLinha(r);
        if (!a) {
            grade.AtribuiObjetoLinha(r, std::make_unique<TAmostragem>());
            a = grade.ObjetoLinha(r);
        }
        if (a) a->NaoUsada = p.linhas[i].naoUsada;
        s.ProcessaMensagens();
    }
    // The rows after the file's go on from its highest number: numbered by their place, they repeated a number the
    // file's rows hold when those had gaps (seven rows numbered 2 to 8 left the eighth row titled "8" too).
    int maior = 0;
    for (const auto& l : p.linhas) maior = std::max<int>(maior, l.numero);
    for (int r = int(p.linhas.size()) + 1; r < grade.RowCount(); ++r)
        grade.DefineCelula(0, r, QString::number(maior + r - int(p.linhas.size())));
}

// The variable of a block, its option table registered in the value-table store.
std::unique_ptr<TVariavel> variavelDoBloco(const TVariavelDoArquivo& f) {
    TServicos& s = Servicos();
    auto v = std::make_unique<TVariavel>();
    v->Nome = LimpaNomeParaGravacao(TrocaCaracteresDeControle(f.Nome));
    v->Descricao = semControles(f.Descricao, true);
    v->Usada = f.Usada;
    v->Dependente = f.Dependente;
    v->FatorDeHomogeneizacao = f.FatorDeHomogeneizacao;
    v->Comportamento = f.Comportamento;
    v->Alinhamento = f.Alinhamento;
    v->Tipo = f.Tipo;
    switch (f.Tipo) {
    case tvNumerica:
    case tvEquacao:
        v->CasasDecimais = f.CasasDecimais;
        v->PontosDeMilhar = f.PontosDeMilhar;
        v->Equacao = f.Equacao;
        v->EquacaoAuxiliar = f.EquacaoAuxiliar;
        break;
    case tvQualitativa:
        v->NomeDaTabela = f.NomeDaTabela;
        for (const auto& o : f.Opcoes) v->Opcoes.push_back({o.texto, o.valor});
        s.GravaTabelaComNomeUnico(v->NomeDaTabela, f.Opcoes, 1);
        break;
    case tvDicotomica:
        v->NomeDaTabela = f.NomeDaTabela;
        v->Opcoes = TextoParaTabelaDicotomica(f.TextoDicotomico);
        s.GravaTabelaComNomeUnico(v->NomeDaTabela, paraArquivo(v->Opcoes), 2);
        break;
    case tvData:
        v->FormatoDaData = f.FormatoDaData;
        v->DataDeReferencia = f.DataDeReferencia;
        break;
    default: break;
    }
    return v;
}

// The cells of a block as the grid shows them.
void preencheCelulas(TGridOrvanDados& grade, int c, const TVariavelDoArquivo& f, const TVariavel& v, int linhas) {
    for (int r = 1; r <= linhas; ++r) {
        const size_t k = size_t(r - 1);
        const bool valorEmBranco = k < f.ValoresEmBranco.size() && f.ValoresEmBranco[k];
        if ((f.Tipo == tvNumerica || f.Tipo == tvQualitativa) && valorEmBranco) {
            grade.DefineCelula(c, r, QString());
            continue;
        }
        switch (f.Tipo) {
        case tvNumerica:
            grade.DefineCelula(c, r, planilha::RealParaTexto(f.PontosDeMilhar != 0, f.CasasDecimais, f.Valores[k]));
            break;
        case tvQualitativa:
            if (v.Opcoes.empty()) {
                grade.DefineCelula(c, r, QString());
                break;
            }
            // No option near the value leaves the cell as it was.
            for (const auto& o : v.Opcoes)
                if (std::fabs(o.Valor - f.Valores[k]) < 0.001L) {
                    grade.DefineCelula(c, r, o.Texto);
                    break;
                }
            break;
        case tvDicotomica:
            grade.DefineCelula(c, r,
                               f.Marcas[k] == MarcaDicotomicaEmBranco ? QString()
                               : f.Marcas[k]                          ? QStringLiteral("TRUE")
                                                                      : QStringLiteral("FALSE"));
            break;
        case tvEquacao: break;
        case tvData: grade.DefineCelula(c, r, planilha::DataParaTexto(f.FormatoDaData, f.Datas[k])); break;
        default: grade.DefineCelula(c, r, f.Textos.value(int(k))); break;
        }
    }
}

void aplicaVariavel(TGridOrvanDados& grade, int c, const TVariavelDoArquivo& f, int linhas, int larguraMaxima) {
    std::unique_ptr<TVariavel> v = variavelDoBloco(f);
    grade.DefineLarguraColuna(c, std::clamp<int>(f.Largura, 0, std::max(larguraMaxima, 0)));
    preencheCelulas(grade, c, f, *v, linhas);
    if (v->Tipo > tvTexto) v->Tipo = tvTexto;
    if (v->Tipo == tvTexto) v->Usada = v->Dependente = v->FatorDeHomogeneizacao = v->Comportamento = 0;
    const quint8 alinhamento = v->Alinhamento;
    const QString nome = v->Nome;
    grade.AtribuiObjetoColuna(c, std::move(v));
    grade.ConfiguraEditorDaColuna(c, *grade.VariavelDaColuna(c));
    grade.AtribuiAlinhamentoColuna(c, alinhamento);
    grade.DefineCelula(c, 0, nome);
}

void aplicaVariaveis(TGridOrvanDados& grade, const TPlanilhaDoArquivo& p) {
    TServicos& s = Servicos();
    const int larguraMaxima = s.LarguraDaTela() - 200;
    for (size_t i = 0; i < p.variaveis.size(); ++i)
        aplicaVariavel(grade, int(i) + 1, p.variaveis[i], p.linhasDeclaradas, larguraMaxima);
}

// The property under appraisal, the summary excerpt and the statistical mode.
void aplicaAvaliandoEModo(const TPlanilhaDoArquivo& p, TEditorDoArquivo* resumoTecnico, tAvaliando& avaliando,
                          tObjModalidadeEstatistica* modalidade) {
    if (p.avaliandoLido) {
        avaliando.CaracteristicasDoAvaliando = p.listaDoAvaliando;
        avaliando.DescricaoDoAvaliando = p.descritor;
    }
    if (p.resumoCurtoLido && resumoTecnico) resumoTecnico->Limpa();
    if (p.modoLido) {
        if (p.modo == ModoFatoresNoArquivo)
            DefineModalidadeDoPrograma(modalidade, 1);
        else if (p.modo == ModoInferencialNoArquivo)
            DefineModalidadeDoPrograma(modalidade, 0);
    }
}

// Summary, footer and header of the report configuration. Only the footer takes its block's page values: the
// summary keeps the settings of the configuration, the header has none of its own.
void aplicaBlocosDoLaudo(const TPlanilhaDoArquivo& p, TEditorDoArquivo* resumoTecnico, TEditorDoArquivo* rodape,
                         TEditorDoArquivo* cabecalho) {
    if (p.temResumo && resumoTecnico) carregaEditor(resumoTecnico, p.resumo, QStringLiteral("o resumo técnico"));
    if (p.temRodape && rodape) {
        carregaEditor(rodape, p.rodape, QStringLiteral("o rodapé do laudo"));
        rodape->DefinePagina(p.rodape.pagina.valores);
    }
    if (p.temCabecalho && cabecalho) carregaEditor(cabecalho, p.cabecalho, QStringLiteral("o cabeçalho do laudo"));
}

// A report window per stored report, added to the main window's list.
void aplicaLaudos(const TPlanilhaDoArquivo& p, TListaDeLaudos* laudos) {
    TServicos& s = Servicos();
    if (!laudos) return;
    for (const auto& l : p.laudos) {
        TLaudoDoArquivo* janela = s.CriaLaudo(l.nome);
        if (!janela) continue;
        janela->DefineNome(l.nome);
        laudos->append({l.nome, janela});
        carregaEditor(janela->Editor(), l.bloco, QStringLiteral("o laudo \"") + l.nome + QStringLiteral("\""));
        janela->LigaEventosDasImagens();
        janela->DefineSinais(l.bloco.pagina.atualizado, l.bloco.pagina.travado);
        if (TEditorDoArquivo* e = janela->Editor()) e->DefinePagina(l.bloco.pagina.valores);
    }
}

// A column the reading stopped in leaves the sheet: what is left is what was read whole, and the sheet differs
// from its file.
void encerraColunas(TGridOrvanDados& grade, const TPlanilhaDoArquivo& p) {
    if (p.paradaNaColuna) {
        grade.SuspendeDesfazer();
        grade.ExcluiVariavel(p.colunasCompletas + 1);
        grade.RetomaDesfazer();
        grade.DefineUltimaColunaUsada(p.colunasCompletas);
    }
    grade.SinalizaModificacao(p.paradaNaColuna ? 1 : 0);
}

} // namespace

namespace {

// Equations refused for their nesting are not calculated; the rest of the sheet is read as it is. The user is
// told which variables to correct.
void avisaEquacoesRecusadas(TGridOrvanDados& grade) {
    QStringList nomes;
    for (int c = 1; c <= grade.UltimaColunaUsada(); ++c) {
        const TVariavel* v = grade.VariavelDaColuna(c);
        if (v && v->Tipo == tvEquacao && TCalcEquacao::AninhamentoExcessivo(v->Equacao))
            nomes << QLatin1Char('"') + v->Nome + QLatin1Char('"');
    }
    if (nomes.isEmpty()) return;
    // A long list is cut: the message has to fit on the screen.
    constexpr int listadas = 10;
    const QString lista =
        nomes.mid(0, listadas).join(QStringLiteral(", ")) +
        (nomes.size() > listadas ? QStringLiteral(" e mais %1").arg(nomes.size() - listadas) : QString());
    const QString quais = nomes.size() == 1 ? QStringLiteral("A equação da variável ") + lista +
                                                  QStringLiteral(" tem parênteses aninhados em mais de %1 níveis "
                                                                 "e não foi calculada.")
                                            : QStringLiteral("As equações das variáveis ") + lista +
                                                  QStringLiteral(" têm parênteses aninhados em mais de %1 níveis "
                                                                 "e não foram calculadas.");
    Servicos().Mensagem(PedidoMensagemDlg(
        quais.arg(ProfundidadeMaximaDeParenteses) +
            QStringLiteral("\r\n\r\nOs demais dados da planilha foram lidos. Corrija a equação na definição da "
                           "variável."),
        mtWarning, mbOK));
}

// The sheet of a file cut short is shown, but not as if it were the whole file: what was lost is said at once.
void avisaArquivoIncompleto(const QString& Nome) {
    Servicos().Mensagem(PedidoMensagemDlg(
        QStringLiteral("O arquivo ") + Nome +
            QStringLiteral(" está incompleto: os laudos e a pesquisa não puderam ser lidos.\r\n\r\n"
                           "Sem o fim do arquivo não foi possível ler o resumo técnico, o cabeçalho, o rodapé, os "
                           "laudos e a última pesquisa de modelos que ele guardava, e com a pesquisa perdeu-se o "
                           "modelo escolhido para o objeto sob avaliação. Os dados da planilha e os valores do "
                           "objeto sob avaliação foram lidos.\r\n\r\n"
                           "Grave o projeto com outro nome para não perder de vez o que o arquivo ainda contém."),
        mtWarning, mbOK));
}

// A damaged search is not taken for the file's whole search in silence; the rest of the file was read.
void avisaPesquisaDanificada(const QString& Nome, bool lida) {
    Servicos().Mensagem(PedidoMensagemDlg(
        QStringLiteral("A última pesquisa de modelos guardada no arquivo ") + Nome +
            (lida ? QStringLiteral(" está danificada: ela foi lida como estava e pode estar incompleta.")
                  : QStringLiteral(" está danificada e não pôde ser lida.")) +
            QStringLiteral("\r\n\r\nOs demais dados do arquivo foram lidos."),
        mtWarning, mbOK));
}

// A kind byte no version writes is damage: the column is still read as text, as a column of a later kind would be,
// but the user is told which columns may be holding something else.
void avisaTiposDesconhecidos(const QString& Nome, const TPlanilhaDoArquivo& p) {
    QStringList nomes;
    for (const TVariavelDoArquivo& f : p.variaveis)
        if (f.Tipo > tvTexto) nomes << QStringLiteral("[") + f.Nome + QStringLiteral("]");
    if (nomes.isEmpty()) return;
    const bool uma = nomes.size() == 1;
    Servicos().Mensagem(PedidoMensagemDlg(
        QStringLiteral("O arquivo ") + Nome + QStringLiteral(" está danificado: ") +
            (uma ? QStringLiteral("a variável ") : QStringLiteral("as variáveis ")) + nomes.join(QStringLiteral(", ")) +
            (uma ? QStringLiteral(" tem um tipo desconhecido e foi lida como texto.")
                 : QStringLiteral(" têm um tipo desconhecido e foram lidas como texto.")) +
            QStringLiteral("\r\n\r\nConfira essas colunas com os dados originais e defina de novo o tipo de cada uma "
                           "(\"Alterar variável\") antes de usá-las."),
        mtWarning, mbOK));
}

} // namespace

bool TArquivoOrvan::LeArquivo(const QString& nomeDoArquivo, TGridOrvanDados* grade, int& laudoAtivo,
                              TListaDeLaudos* laudos, QString& notas, TEditorDoArquivo* resumoTecnico,
                              TEditorDoArquivo* rodape, TEditorDoArquivo* cabecalho, uint8_t* blocoDaPesquisa,
                              tAvaliando& avaliando) {
    laudoAtivo = 0;
    if (!grade) return false;
    TServicos& s = Servicos();
    DefineModalidadeDoPrograma(FModalidade, 2);
    if (blocoDaPesquisa) std::memset(blocoDaPesquisa, 0, TamanhoDoBlocoDaPesquisa);

    s.CursorOcupado(true);
    TPlanilhaDoArquivo p;
    const bool lido = LePlanilha(nomeDoArquivo, p, pedeSenhaDeLeitura);
    if (FSenhaRecusada) grade->Reinicia();
    notas = p.notas;
    if (FSenhaRecusada || p.linhasDeclaradas < 0) {
        // Nothing of the sheet was read: the grid stays as it was (or empty, after a refused password).
        s.CursorOcupado(false);
        return false;
    }

    aplicaAmostragens(*grade, p);
    aplicaVariaveis(*grade, p);
    aplicaAvaliandoEModo(p, resumoTecnico, avaliando, FModalidade);
    aplicaBlocosDoLaudo(p, resumoTecnico, rodape, cabecalho);
    aplicaLaudos(p, laudos);
    if (p.temPesquisa && blocoDaPesquisa)
        std::memcpy(blocoDaPesquisa, p.pesquisa.constData(), TamanhoDoBlocoDaPesquisa);
    if (lido) laudoAtivo = p.formatoAtual ? p.laudoAtivo : 0;

    encerraColunas(*grade, p);
    s.CursorOcupado(false);
    grade->RecalculaEquacoesDoArquivo();
    avisaEquacoesRecusadas(*grade);
    avisaTiposDesconhecidos(nomeDoArquivo, p);
    if (lido && p.incompleto) avisaArquivoIncompleto(nomeDoArquivo);
    if (lido && p.pesquisaDanificada) avisaPesquisaDanificada(nomeDoArquivo, p.temPesquisa);
    return lido;
}

// ---------------------------------------------------------------------------------------------------------------
// Older record file

namespace {

// Grid dimensions and one numeric variable per name read. The dependent's editor shows no thousands points,
// although its variable asks for them: the values come in as that editor writes them.
void aplicaColunasAntigas(TGridOrvanDados& grade, const TPlanilhaAntiga& p) {
    grade.DefineUltimaLinhaUsada(p.n);
    grade.DefineRowCount(p.n > 38 ? p.n + 2 : 41);
    grade.DefineUltimaColunaUsada(p.k + 1);
    grade.DefineColCount(p.k > 18 ? p.k + 2 : 21);
    grade.DefineDefaultRowHeight(TGridOrvanDados::AlturaPadraoDasLinhas);
    grade.DefineAlturaLinha(0, TGridOrvanDados::AlturaDaLinhaDeTitulos);
    grade.DefineDefaultColWidth(TGridOrvanDados::LarguraPadraoDasColunas);
    for (int r = 1; r <= p.n; ++r) grade.DefineCelula(0, r, QString::number(r));
    for (int c = 1; c <= int(p.nomes.size()); ++c) {
        auto v = std::make_unique<TVariavel>();
        v->Nome = p.nomes[c - 1];
        v->Usada = 1;
        v->Dependente = c == 1 ? 1 : 0;
        v->FatorDeHomogeneizacao = c == 1 ? 0 : 1;
        v->Alinhamento = 1;
        v->Tipo = tvNumerica;
        v->PontosDeMilhar = c == 1 ? 1 : 0;
        grade.AtribuiObjetoColuna(c, std::move(v));
        const TVariavel& vr = *grade.VariavelDaColuna(c);
        grade.ConfiguraEditorDaColuna(c, vr);
        if (tEditorCelula* e = grade.EditorColuna(c)) {
            e->PontosDeMilhar = false;
            e->AplicaAoControle();
        }
        grade.AtribuiAlinhamentoColuna(c, 1);
        grade.DefineCelula(c, 0, vr.Nome);
    }
}

void aplicaDescricoesAntigas(TGridOrvanDados& grade, const TPlanilhaAntiga& p) {
    for (int c = 1; c <= int(p.descricoes.size()) && c <= int(p.nomes.size()); ++c) {
        TVariavel* v = grade.VariavelDaColuna(c);
        if (!v) continue;
        v->Descricao = p.descricoes[c - 1];
        v->CasasDecimais = quint8(p.casasDecimais[size_t(c - 1)]);
        if (tEditorCelula* e = grade.EditorColuna(c)) {
            e->CasasDecimais = v->CasasDecimais;
            e->AplicaAoControle();
        }
    }
}

// The values read, row by row, written as each column's editor writes them.
void aplicaValoresAntigos(TGridOrvanDados& grade, const TPlanilhaAntiga& p) {
    const int colunas = p.k + 1;
    for (size_t i = 0; i < p.valoresLidos; ++i) {
        const int r = int(i / size_t(colunas)) + 1;
        const int c = int(i % size_t(colunas)) + 1;
        const tEditorCelula* e = grade.EditorColuna(c);
        const bool milhar = e ? e->PontosDeMilhar : false;
        const int casas = e ? e->CasasDecimais : 0;
        grade.DefineCelula(c, r, planilha::RealParaTexto(milhar, casas, p.valores[i]));
    }
}

// A file longer than its counts say was damaged: the values are shown, but the user is told they may not be in
// their places.
void avisaBytesAlemDasContagens(const QString& Nome, qint64 Bytes) {
    Servicos().Mensagem(PedidoMensagemDlg(
        QStringLiteral("O arquivo ") + Nome + QStringLiteral(" tem ") + QString::number(Bytes) +
            (Bytes == 1 ? QStringLiteral(" byte") : QStringLiteral(" bytes")) +
            QStringLiteral(" além do que o número de variáveis e de elementos da amostra indica: o arquivo está "
                           "danificado.\r\n\r\n"
                           "Os dados foram lidos como as contagens indicam, mas parte dos valores, das descrições ou "
                           "das casas decimais pode ter sido lida fora do lugar. Confira a planilha com os dados "
                           "originais antes de usá-la."),
        mtWarning, mbOK));
}

} // namespace

bool TArquivoOrvan2::LeArquivo(const QString& nomeDoArquivo, TGridOrvanDados* grade, int&, TListaDeLaudos*, QString&,
                               TEditorDoArquivo*, TEditorDoArquivo*, TEditorDoArquivo*, uint8_t*, tAvaliando&) {
    if (!grade) return false;
    TPlanilhaAntiga p;
    const bool lido = LePlanilhaAntiga(nomeDoArquivo, p);
    // A read that failed part-way keeps the columns and rows it had set up.
    if (!p.contagensLidas) return false;
    aplicaColunasAntigas(*grade, p);
    aplicaDescricoesAntigas(*grade, p);
    aplicaValoresAntigos(*grade, p);
    if (!lido) return false;
    if (QFileInfo(nomeDoArquivo).suffix().toUpper() == QLatin1String("DCR")) grade->CriaColunaValorHomogeneizado();
    grade->AjustaLarguraColunas();
    grade->RenumeraAmostragens();
    grade->RecalculaEquacoes();
    if (p.bytesAlem > 0) avisaBytesAlemDasContagens(nomeDoArquivo, p.bytesAlem);
    return true;
}

// ---------------------------------------------------------------------------------------------------------------

bool LeArquivoDeDados(TGridOrvanDados* grade, uint8_t* blocoDaPesquisa, const QString& nomeDoArquivo, int& laudoAtivo,
                      TListaDeLaudos* laudos, TEditorDoArquivo* resumoTecnico, TEditorDoArquivo* rodape,
                      TEditorDoArquivo* cabecalho, QString& notas, tAvaliando& avaliando,
                      tObjModalidadeEstatistica* Modalidade, bool* Incompleto) {
    laudoAtivo = 0;
    if (Incompleto) *Incompleto = false;
    if (!grade || !grade->Reinicia()) return false;
    TServicos& s = Servicos();
    const int formato = IdentificaFormatoDoArquivo(nomeDoArquivo) & 127;
    std::unique_ptr<TLeituraGravacaoDados> leitor;
    if (formato >= fmtOrvanAtual && formato <= fmtOrvan3)
        leitor = std::make_unique<TArquivoOrvan>();
    else if (formato == fmtOrvan2)
        leitor = std::make_unique<TArquivoOrvan2>();
    else {
        if (formato == fmtDesconhecido)
            s.MostraInformacao(QStringLiteral("Não foi possível ler arquivo ") + semPasta(nomeDoArquivo).toUpper() +
                               QStringLiteral(" .\r\r") + QStringLiteral("O formato dos dados não é padrão do ORVAN."));
        return false;
    }
    leitor->DefineObjetoDaModalidade(Modalidade);
    if (!leitor->ArquivoValido(nomeDoArquivo)) return false;
    if (leitor->LeArquivo(nomeDoArquivo, grade, laudoAtivo, laudos, notas, resumoTecnico, rodape, cabecalho,
                          blocoDaPesquisa, avaliando)) {
        const QString ext = QFileInfo(nomeDoArquivo).suffix().toUpper();
        if (ext == QLatin1String("DCR")) DefineModalidadeDoPrograma(Modalidade, 1);
        if (ext == QLatin1String("INF")) DefineModalidadeDoPrograma(Modalidade, 0);
        grade->NomeDoArquivo = nomeDoArquivo.left(255);
        if (auto* nativo = dynamic_cast<TArquivoOrvan*>(leitor.get()); nativo && Incompleto)
            *Incompleto = nativo->ArquivoIncompleto();
        return true;
    }
    // A read password the user did not give is not a failure to report, and a refused protected file said why.
    auto* nativo = dynamic_cast<TArquivoOrvan*>(leitor.get());
    if (!(nativo && (nativo->SenhaRecusada() || nativo->ProtegidoRecusado())))
        s.MostraInformacao(QStringLiteral("Não foi possível ler o arquivo") + QString(53, QLatin1Char(' ')) +
                           QStringLiteral("\r\n\r\n") + semPasta(nomeDoArquivo));
    return false;
}

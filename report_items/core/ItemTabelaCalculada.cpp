/*
 * Turns figures that may fail into table texts and does the layout arithmetic the calculated
 * tables share. Calculado runs the calculation and its formatting with ErroMatematico cleared, and
 * a failure ends in Invalido, which hands the code to RegistraErro unless Medindo is set. The
 * remaining functions complete the system's matrices, place the cursor, widen columns, pad labels
 * and reduce fractions.
 */
#include "report_items/core/ItemTabelaCalculada.h"

#include "regression/core/QVSistema.h"
#include "regression/core/Transformacoes.h"

#include <cmath>
#include <numeric>

QString tItemTabelaCalculada::Invalido() {
    if (Medindo) return TextoValorInvalido;
    QString t;
    RegistraErro(ErroMatematico, t);
    return t;
}

QString tItemTabelaCalculada::Calculado(const std::function<long double()>& Calcula,
                                        const std::function<QString(long double)>& Forma) {
    const uint8_t antes = ErroMatematico;
    // Cleared so that a code left by an earlier calculation is not taken for a failure of this
    // one; a success puts the old code back.
    ErroMatematico = 0;
    try {
        const long double v = Calcula();
        if (ErroMatematico == 0 && std::isfinite(v)) {
            const QString t = Forma(v);
            if (t != TextoErroDeCalculo) {
                ErroMatematico = antes;
                return t;
            }
        }
    } catch (...) {
    }
    // A throw or a non-finite value may leave no code of its own, and then the earlier one is what
    // Invalido passes on.
    if (ErroMatematico == 0) ErroMatematico = antes;
    return Invalido();
}

QString tItemTabelaCalculada::NoRelatorio(long double Valor) const {
    QString t;
    FormataNumero(t, Valor);
    return t;
}

TSistema* tItemTabelaCalculada::SistemaPronto() const {
    TSistema* s = Contexto.Estado.Sistema();
    if (!s) return nullptr;
    const int k = s->NumeroDeVariaveis, n = s->NumeroDeAmostragens;
    if (k > 0 && s->XtX.Linhas == k && s->InversaXtX.Linhas != k) s->InverteMatriz();
    if (k > 0 && s->Residuos.Tamanho != n) s->CalculaResiduos();
    return s;
}

void tItemTabelaCalculada::VaiParaAntesDaTabela() {
    if (!Editor) return;
    Editor->VaiParaMarcador(Codigo + SufixoConteudo);
    const QTextCursor tabela = Editor->Documento()->selecionaMarcador(Codigo + SufixoTabela);
    if (!tabela.isNull()) Editor->Cursor().setPosition(tabela.selectionStart());
}

void tItemTabelaCalculada::Alarga(int Coluna, int32_t LarguraMinima) {
    if (Coluna < 0) return;
    if (int(LargurasColunas.size()) <= Coluna) LargurasColunas.resize(size_t(Coluna) + 1, 0);
    int32_t& l = LargurasColunas[size_t(Coluna)];
    if (l < LarguraMinima) l = LarguraMinima;
}

QString tItemTabelaCalculada::RotuloAlinhado(const QString& Nome, const QString& Sufixo, int32_t LarguraRotulo) const {
    const long double espaco = Largura(QStringLiteral(" "), FormatoCelulaInicial);
    const long double brancos =
        LarguraRotulo - Largura(Nome, FormatoCelulaInicial) - Largura(Sufixo + QLatin1Char('_'), FormatoCelulaInicial);
    const int quantos = espaco > 0 ? int(std::lround(brancos / espaco)) : 0;
    return Nome + QString(std::max(quantos, 0), QLatin1Char(' ')) + Sufixo;
}

// The reduced B comes before the reduced A in the arguments: A = 12 and B = 18 give G = 6,
// BReduzido = 3 and AReduzido = 2.
void ReduzFracao(int A, int B, int& G, int& BReduzido, int& AReduzido) {
    G = std::gcd(A, B);
    if (G == 0) G = 1;
    AReduzido = A == 0 ? 1 : A / G;
    BReduzido = B == 0 ? 1 : B / G;
}

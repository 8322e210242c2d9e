#pragma once
// An in-memory sample for the regression system: cell texts, variables and row states, with scripted answers to
// the system's questions. Used by the tests and the probe in place of the sample grid.
#include "base/core/GravadorMensagens.h"
#include "regression/core/GradeSistema.h"
#include "regression/core/QVSistema.h"

#include <QString>
#include <QStringList>
#include <charconv>
#include <string>
#include <vector>

class GradeMemoria : public TGradeSistema {
public:
    struct Variavel {
        bool existe = true;
        bool usada = true;
        bool dependente = false;
        bool fator = false;
        int tipo = 0;
        QString equacao;
        int vazias = 0;
        int invalidas = 0;
        int casas = 0;
    };
    struct Estado {
        bool existe = false;
        bool naoUsada = false;
        bool saneada = false;
    };

    QStringList nomes;                         // column c at index c - 1
    std::vector<std::vector<QString>> celulas; // [c - 1][r - 1]
    std::vector<Variavel> variaveis;           // [c - 1]
    std::vector<Estado> estados;               // [r - 1]
    std::vector<QString> numeros;              // element numbers, [r - 1]; empty: the row number

    // Columns of numbers; rows become cells written with "." decimals and up to 21 significant digits.
    void defineColunas(const QStringList& n, const std::vector<std::vector<long double>>& colunas) {
        nomes = n;
        celulas.assign(colunas.size(), {});
        variaveis.assign(colunas.size(), Variavel{});
        for (size_t c = 0; c < colunas.size(); ++c)
            for (long double v : colunas[c]) celulas[c].push_back(texto(v));
        estados.assign(colunas.empty() ? 0 : colunas[0].size(), Estado{});
    }

    static QString texto(long double v) {
        char buf[64];
        auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 21);
        return QString::fromLatin1(buf, int(r.ptr - buf));
    }

    static bool leNumero(const QString& t, long double& v) {
        std::string s = t.trimmed().toStdString();
        for (char& ch : s)
            if (ch == ',') ch = '.';
        if (s.empty()) return false;
        auto r = std::from_chars(s.data(), s.data() + s.size(), v);
        return r.ec == std::errc() && r.ptr == s.data() + s.size();
    }

    int UltimaLinhaUsada() const override { return static_cast<int>(estados.size()); }
    int UltimaColunaUsada() const override { return static_cast<int>(celulas.size()); }
    QString TextoDaCelula(int c, int r) const override {
        if (r == 0) return c >= 1 && c <= nomes.size() ? nomes[c - 1] : QString();
        if (c == 0) return r <= int(numeros.size()) && !numeros[r - 1].isEmpty() ? numeros[r - 1] : QString::number(r);
        if (c < 1 || c > int(celulas.size()) || r < 1 || r > int(celulas[c - 1].size())) return QString();
        return celulas[c - 1][r - 1];
    }
    long double ValorDaCelula(int c, int r) const override { return ValorDoTexto(TextoDaCelula(c, r), c); }
    long double ValorDoTexto(const QString& t, int) const override {
        if (t.trimmed().isEmpty()) return 0;
        long double v;
        return leNumero(t, v) ? v : ValorInvalido;
    }
    bool TemVariavel(int c) const override { return c >= 1 && c <= int(variaveis.size()) && variaveis[c - 1].existe; }
    QString NomeDaVariavel(int c) const override { return TextoDaCelula(c, 0); }
    bool VariavelUsada(int c) const override { return variaveis[c - 1].usada; }
    bool VariavelDependente(int c) const override { return variaveis[c - 1].dependente; }
    bool FatorDeHomogeneizacao(int c) const override { return variaveis[c - 1].fator; }
    int TipoDaVariavel(int c) const override { return variaveis[c - 1].tipo; }
    QString EquacaoDaVariavel(int c) const override { return variaveis[c - 1].equacao; }
    int CasasDecimaisDaVariavel(int c) const override { return variaveis[c - 1].casas; }
    void MarcaVariavelNaoUsada(int c) override { variaveis[c - 1].usada = false; }
    int CelulasVazias(int c) const override { return variaveis[c - 1].vazias; }
    void DefineCelulasVazias(int c, int v) override { variaveis[c - 1].vazias = v; }
    int CelulasInvalidas(int c) const override { return variaveis[c - 1].invalidas; }
    void DefineCelulasInvalidas(int c, int v) override { variaveis[c - 1].invalidas = v; }
    int ColunaDaVariavelDependente() const override {
        int r = 0;
        for (int c = 1; c <= int(variaveis.size()); ++c)
            if (variaveis[c - 1].existe && variaveis[c - 1].dependente) r = c;
        return r;
    }
    bool TemEstadoDaLinha(int r) const override { return r >= 1 && r <= int(estados.size()) && estados[r - 1].existe; }
    bool LinhaNaoUsada(int r) const override { return estados[r - 1].naoUsada; }
    bool LinhaSaneada(int r) const override { return estados[r - 1].saneada; }
    void DesativaAmostragem(int r) override {
        estados[r - 1].existe = true;
        estados[r - 1].naoUsada = true;
    }
    void MarcaAmostragemSaneada(int r) override {
        estados[r - 1].existe = true;
        estados[r - 1].saneada = true;
    }
    void LimpaSaneamentoDaLinha(int r) override {
        estados[r - 1].saneada = false;
        if (!estados[r - 1].naoUsada) estados[r - 1].existe = false;
    }
};

// The user of a system made with the user: answers its questions from a script (then "Cancelar"), keeping every
// question asked.
class InteracaoRoteirizada : public TGravadorMensagens {
public:
    std::vector<int> respostas;
    std::vector<tPedidoMensagem> perguntas;
    int Mensagem(const tPedidoMensagem& p) override {
        perguntas.push_back(p);
        if (respostas.empty()) return rpCancelar;
        const int r = respostas.front();
        respostas.erase(respostas.begin());
        return r;
    }
};

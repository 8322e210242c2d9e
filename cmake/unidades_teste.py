#!/usr/bin/env python3
"""The grouping of files into compile units, on small trees it writes: which files may share a unit and which not."""
import os
import subprocess
import sys
import tempfile

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "unidades.py")

# (name, {file: content}, pairs that must share a unit, pairs that must not)
CASOS = [
    ("arquivos sem nomes em comum ficam juntos",
     {"a.cpp": "namespace {\nint soma(int x) { return x; }\n}\n",
      "b.cpp": "namespace {\nint dobro(int x) { return 2 * x; }\n}\n"},
     [("a.cpp", "b.cpp")], []),
    ("o mesmo auxiliar anônimo em dois arquivos os separa",
     {"a.cpp": "namespace {\nstruct Caso {\n    int n;\n};\n}\n",
      "b.cpp": "namespace {\nstruct Caso {\n    double x;\n};\n}\n"},
     [], [("a.cpp", "b.cpp")]),
    ("uma função local com o nome de outra que um cabeçalho declara os separa",
     {"h.h": "#pragma once\nvoid grava(const char* Nome, double Valor);\n",
      "a.cpp": "#include \"h.h\"\nvoid usa() { grava(\"x\", 1); }\n",
      "b.cpp": "namespace {\nvoid grava(const char* Nome, int Valor) {}\n}\n"},
     [], [("a.cpp", "b.cpp")]),
    ("o arquivo que define o que o seu cabeçalho declara fica com quem o usa",
     {"h.h": "#pragma once\nint Conta(int x);\n",
      "a.cpp": "#include \"h.h\"\nint Conta(int x) { return x; }\n",
      "b.cpp": "#include \"h.h\"\nint usa() { return Conta(1); }\n"},
     [("a.cpp", "b.cpp")], []),
    ("os valores de uma enumeração com nome são nomes do arquivo",
     {"a.cpp": "enum tBandeira { Nao, Sim };\n",
      "b.cpp": "const char* const Sim = \"Sim\";\n"},
     [], [("a.cpp", "b.cpp")]),
    ("os valores de uma enumeração sem nome, um por linha",
     {"a.cpp": "enum : int {\n    Colunas = 5,\n};\n",
      "b.cpp": "int Colunas(int x) { return x; }\n"},
     [], [("a.cpp", "b.cpp")]),
    ("o que um cabeçalho alcança por outro conta em todo arquivo que o inclui, lido antes ou não",
     {"h_b.h": "#pragma once\nvoid grava(const char* Nome, double Valor);\n",
      "h_a.h": "#pragma once\n#include \"h_b.h\"\nvoid abre();\n",
      "a.cpp": "#include \"h_b.h\"\n#include \"h_a.h\"\nint contador = 0;\nvoid f() { abre(); }\n",
      "c.cpp": "#include \"h_a.h\"\nint contador = 1;\nvoid g() { grava(\"x\", 1); }\n",
      "d.cpp": "namespace {\nvoid grava(const char* Nome, int Valor) {}\n}\n"},
     [], [("c.cpp", "d.cpp"), ("a.cpp", "d.cpp")]),
    ("só declarar uma classe adiante não separa",
     {"a.cpp": "class TJanela;\nvoid f(TJanela*) {}\n",
      "b.cpp": "class TJanela;\nvoid g(TJanela*) {}\n"},
     [("a.cpp", "b.cpp")], []),
]


def unidades(pasta, arquivos, tamanho=8):
    saida = subprocess.run([sys.executable, SCRIPT, str(tamanho)] + [os.path.join(pasta, a) for a in arquivos],
                           check=True, capture_output=True, text=True).stdout
    return {os.path.basename(l.split(" ", 1)[1]): l.split(" ", 1)[0] for l in saida.splitlines()}


def main():
    falhas = 0
    for nome, arquivos, juntos, separados in CASOS:
        with tempfile.TemporaryDirectory() as pasta:
            for arquivo, conteudo in arquivos.items():
                with open(os.path.join(pasta, arquivo), "w", encoding="utf-8") as f:
                    f.write(conteudo)
            u = unidades(pasta, [a for a in arquivos if a.endswith(".cpp")])
            for a, b in juntos:
                if u.get(a) is None or u.get(a) != u.get(b):
                    print(f"FALHOU: {nome}: {a} e {b} deviam estar na mesma unidade: {u}")
                    falhas += 1
            for a, b in separados:
                if u.get(a) is not None and u.get(a) == u.get(b):
                    print(f"FALHOU: {nome}: {a} e {b} não podem estar na mesma unidade: {u}")
                    falhas += 1
    # A file that defines a macro is compiled alone: it gets no unit.
    with tempfile.TemporaryDirectory() as pasta:
        for arquivo, conteudo in {"a.cpp": "#define LIMITE 10\nint f() { return LIMITE; }\n",
                                  "b.cpp": "int g() { return 1; }\n"}.items():
            with open(os.path.join(pasta, arquivo), "w", encoding="utf-8") as f:
                f.write(conteudo)
        u = unidades(pasta, ["a.cpp", "b.cpp"])
        if "a.cpp" in u or "b.cpp" not in u:
            print(f"FALHOU: um arquivo que define uma macro fica sozinho: {u}")
            falhas += 1
    # No unit holds more files than asked.
    with tempfile.TemporaryDirectory() as pasta:
        nomes = [f"f{i}.cpp" for i in range(10)]
        for i, arquivo in enumerate(nomes):
            with open(os.path.join(pasta, arquivo), "w", encoding="utf-8") as f:
                f.write(f"int f{i}() {{ return {i}; }}\n")
        u = unidades(pasta, nomes, tamanho=4)
        contagem = {}
        for unidade in u.values():
            contagem[unidade] = contagem.get(unidade, 0) + 1
        if len(u) != 10 or max(contagem.values()) > 4:
            print(f"FALHOU: unidades de no máximo 4 arquivos: {contagem}")
            falhas += 1
    print("ok" if not falhas else f"{falhas} falha(s)")
    return 1 if falhas else 0


if __name__ == "__main__":
    sys.exit(main())

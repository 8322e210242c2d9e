#!/usr/bin/env python3
"""Puts a target's test files together in compile units (CMake's unity build), never two files that define the
same name at file scope in one unit.

Test files keep their helpers in anonymous namespaces, under short names many files share (Caso, Amostra, escapa):
compiled one by one they never meet, but a unity build compiles several files as one, where a second definition of
a name is an error, or, for a function, a new overload. The files are formatted by the tree's .clang-format, so
what a file defines at file scope starts at the first column, namespaces included; reading those lines is enough.
A name read by mistake only keeps two files apart.

The headers included with quotes define names too, shared by the files that include them: a file is kept apart from
another whose headers declare a name it defines itself (where a call could find another overload than alone), which
also keeps a file that brings one of our namespaces in with a using-directive apart from the files its names would
meet. A file that defines a macro is compiled alone: the macro would reach every file after it.

Usage: unidades.py SIZE FILE...   prints "UNIT FILE" per file, on standard output.
"""
import os
import re
import sys

# A type defined (not only declared: two headers may both declare a class ahead).
_TIPO = re.compile(r"^(?:template\s*<[^;{]*>\s*)?(?:struct|class|union|enum(?:\s+class|\s+struct)?)\s+(\w+)\b(?!\s*;)")
# An unscoped enumeration at file scope, named or not: its values are names at file scope, on its own line or one
# per line after it.
_ENUM_ABERTO = re.compile(r"^(?:typedef\s+)?enum\b(?!\s+(?:class|struct)\b)[^;{]*\{(.*)$")
_VALOR_DO_ENUM = re.compile(r"^\s*([A-Za-z_]\w*)\s*(?:=|,|$)")
_APELIDO = re.compile(r"^using\s+(\w+)\s*=")
_DECLARACAO_USING = re.compile(r"^using\s+[\w:]+::(\w+)\s*;")
_MACRO = re.compile(r"^#\s*define\s+(\w+)")
_INCLUDE = re.compile(r'^#\s*include\s+"([^"]+)"')
# A function or variable at file scope: a type (words, ::, <...>, (), *, &) then the name, then "(", "=", "{", "[" or ";".
_NOME = re.compile(r"^(?!return\b|namespace\b|using\b|typedef\b|enum\b|class\b|struct\b|union\b|TEST|#)[A-Za-z_][\w:<>,\s\*&()]*?[\s\*&]([A-Za-z_]\w*)\s*(?:\(|=|\{|\[|;)")


# Words the patterns above can take for a name: what follows a member function's parameters.
_PALAVRAS = {"const", "override", "final", "noexcept", "volatile", "mutable", "default", "delete"}


def _le(caminho):
    """The names a file defines at file scope and the files it includes with quotes."""
    nomes, incluidos = set(), []
    no_enum = False
    with open(caminho, encoding="utf-8", errors="replace") as f:
        for linha in f:
            if no_enum:
                m = _VALOR_DO_ENUM.match(linha)
                if m:
                    nomes.add(m.group(1))
                no_enum = not linha.startswith("}")
                continue
            m = _ENUM_ABERTO.match(linha)
            if m:
                resto = m.group(1)
                for valor in resto.split("}")[0].split(","):
                    v = _VALOR_DO_ENUM.match(valor)
                    if v:
                        nomes.add(v.group(1))
                no_enum = "}" not in resto
                if _TIPO.match(linha):
                    nomes.add(_TIPO.match(linha).group(1))
                continue
            if not linha or linha[0] in " \t}/\n":
                continue
            m = _INCLUDE.match(linha)
            if m:
                incluidos.append(m.group(1))
                continue
            for padrao in (_TIPO, _APELIDO, _DECLARACAO_USING, _MACRO, _NOME):
                m = padrao.match(linha)
                if m:
                    if m.group(1) not in _PALAVRAS:
                        nomes.add(m.group(1))
                    break
    return nomes, incluidos


_cabecalhos = {}


def _incluidos(caminho, raizes):
    """The files of the tree caminho includes with quotes."""
    for incluido in _le(caminho)[1]:
        for raiz in [os.path.dirname(caminho)] + raizes:
            alvo = os.path.normpath(os.path.join(raiz, incluido))
            if os.path.isfile(alvo):
                yield alvo
                break


def _nomes_do_cabecalho(cabecalho, raizes, abertos):
    """The names a header and every header it includes define, each with the header that defines it. Each header's
    names are worked out whole once, whichever file reaches it first; a header that includes itself again through
    others (abertos: those being read) adds nothing the second time."""
    if cabecalho not in _cabecalhos:
        nomes = {}
        abertos.add(cabecalho)
        for alvo in _incluidos(cabecalho, raizes):
            if alvo not in abertos:
                nomes.update(_nomes_do_cabecalho(alvo, raizes, abertos))
        abertos.discard(cabecalho)
        nomes.update({n: cabecalho for n in _le(cabecalho)[0] if n not in nomes})
        _cabecalhos[cabecalho] = nomes
    return _cabecalhos[cabecalho]


def _nomes_dos_cabecalhos(caminho, raizes):
    """The names the headers caminho includes with quotes define, each with the header that defines it."""
    nomes = {}
    for alvo in _incluidos(caminho, raizes):
        for nome, onde in _nomes_do_cabecalho(alvo, raizes, set()).items():
            nomes.setdefault(nome, onde)
    return nomes


def _define_macros(caminho):
    with open(caminho, encoding="utf-8", errors="replace") as f:
        return any(_MACRO.match(linha) for linha in f)


def _conflitam(a, b):
    """Whether two sets of {name: who defines it} define one name in two places."""
    if len(a) > len(b):
        a, b = b, a
    return any(n in b and b[n] != onde for n, onde in a.items())


def main():
    tamanho = int(sys.argv[1])
    raiz = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    raizes = [raiz, os.path.join(raiz, "tests", "tools")]
    unidades = []  # [{name: where}, files]
    for caminho in sorted(sys.argv[2:]):
        nomes, _ = _le(caminho)
        if _define_macros(caminho):
            continue
        definidos = _nomes_dos_cabecalhos(caminho, raizes)
        # What a header declares and the file defines is the header's name, which the others may share.
        definidos.update({n: caminho for n in nomes if n not in definidos})
        for unidade in unidades:
            if len(unidade[1]) < tamanho and not _conflitam(unidade[0], definidos):
                break
        else:
            unidade = [{}, []]
            unidades.append(unidade)
        unidade[0].update(definidos)
        unidade[1].append(caminho)
    for i, (_, arquivos) in enumerate(unidades):
        for caminho in arquivos:
            print(f"{i} {caminho}")


if __name__ == "__main__":
    main()

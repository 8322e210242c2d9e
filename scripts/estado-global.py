#!/usr/bin/env python3
"""Lists what the layer check reads in C++ files: every include and every variable that lives for the whole process.

A line-oriented search cannot tell a variable from a function across lines, nor code from a comment or a string, so
this reads tokens and follows the scopes: namespaces (named, anonymous, extern "C" blocks), class bodies and function
bodies, lambdas in initializers included. It prints one line per finding, its fields split by "|":
    I|file|line|< or "|included path
    V|file|line|kind|scope|name
where kind is
    global    a non-const variable defined at namespace scope (scope: its namespaces, "(anonymous)" for an anonymous
              one, empty at the global one);
    externo   a non-const `extern` declaration at namespace scope (scope as above);
    estatico  a non-const `static` (or `thread_local`) inside a function body or a lambda (scope: the function);
    membro    a non-const static data member (scope: its class).
A variable counts as const when the object itself is const or constexpr (a reference: when what it refers to is const);
`thread_local` always counts as mutable state. A namespace-scope definition with a qualified name (`T::x = ...`)
defines what a class or a namespace declared elsewhere: that declaration is the one reported. Macro bodies are not
expanded: a macro's use at the start of a statement is taken as a statement of its own.
"""
import bisect
import itertools
import re
import sys

INCLUDE = re.compile(r'#\s*include\s*(?:"([^"\n]*)"|<([^>\n]*)>)')
MACRO = re.compile(r"[A-Z][A-Z0-9]*_[A-Z0-9_]+|Q_OBJECT|Q_GADGET")
# Words whose parenthesised argument belongs to the declaration's specifiers, never to its declarator.
COM_ARGUMENTO = {"decltype", "alignas", "__attribute__", "__declspec", "typeof", "__typeof__", "noexcept", "throw",
                 "requires", "static_assert", "sizeof", "alignof", "explicit", "operator"}
TIPOS_BASICOS = {"void", "bool", "char", "char8_t", "char16_t", "char32_t", "wchar_t", "short", "int", "long",
                 "float", "double", "signed", "unsigned", "auto", "const", "volatile"}
NAO_E_NOME = TIPOS_BASICOS | {"static", "extern", "inline", "thread_local", "constexpr", "constinit", "mutable",
                              "typename", "struct", "class", "union", "enum", "virtual", "explicit", "friend",
                              "typedef", "using", "operator", "template", "return", "register", "consteval",
                              "static_assert", "final", "override"}
ACESSO = {"public", "protected", "private", "signals", "slots", "Q_SIGNALS", "Q_SLOTS"}
CHAVES_DE_CLASSE = {"class", "struct", "union"}
EXPRESSAO = {".", "->", "+", "-", "/", "%", "!", "~", "?", "==", "!=", "<<", "||", "|", "^", "new", "this", "true",
             "false", "nullptr", "sizeof"}


# Where a comment, a literal or a directive may start: the reader jumps from one to the next.
INTERESSANTE = re.compile(r"[/\"'#]")
DIRETIVA = re.compile(r"#(?:[^\n/\"]|\"[^\"\n]*\"|/(?![/*]))*")
TEXTO = re.compile(r'"(?:[^"\\\n]|\\.)*"?')
CARACTERE = re.compile(r"'(?:[^'\\\n]|\\.)*'?")
PREFIXOS = {"", "u8", "u", "U", "L"}
PALAVRA = re.compile(
    r"""[A-Za-z_][A-Za-z0-9_]*|\.?[0-9](?:[eEpP][+-]|'[0-9A-Za-z_]|[0-9A-Za-z_.])*|""|''
    |::|->\*?|\.\.\.|<=>|[=!<>]=|&&|\|\||\+\+|--|[-+*/%&|^]=|<<=?|>>=|\.\*|\#\#|\S""",
    re.X,
)


def tipo_do_token(x):
    c = x[0]
    if c.isalpha() or c == "_":
        return "id"
    if c in "\"'":
        return "texto"
    if c.isdigit() or (c == "." and len(x) > 1):
        return "numero"
    return "pont"


def quebras(texto, inicio, fim):
    """The line breaks between inicio and fim, as the text that keeps them."""
    return "\n" * (texto.count("\n", inicio, fim) + texto.count("\x00", inicio, fim))


def limpa(texto):
    """The text without comments, directives and the contents of literals (each literal left as an empty one), every
    line break kept; and the include directives as (line, delimiter, path). A "static" in a comment or a string is
    then never read as code."""
    partes, inclusoes = [], []
    inicio = i = 0
    n = len(texto)
    while True:
        m = INTERESSANTE.search(texto, i)
        if not m:
            break
        k = m.start()
        c = texto[k]
        if c == "/":
            if texto.startswith("//", k):
                fim = texto.find("\n", k)
            elif texto.startswith("/*", k):
                fim = texto.find("*/", k + 2)
                fim = fim + 2 if fim >= 0 else -1
            else:
                i = k + 1
                continue
            fim = n if fim < 0 else fim
            partes += [texto[inicio:k], " ", quebras(texto, k, fim)]
        elif c == "#":
            # Only a directive has a "#" outside comments and literals; it runs to the end of its line.
            fim = DIRETIVA.match(texto, k).end()
            inclusao = INCLUDE.match(texto[k:fim].replace("\x00", ""))
            if inclusao:
                linha = texto.count("\n", 0, k) + texto.count("\x00", 0, k) + 1
                delimitador = '"' if inclusao.group(1) is not None else "<"
                inclusoes.append((linha, delimitador, inclusao.group(1) or inclusao.group(2) or ""))
            partes += [texto[inicio:k], quebras(texto, k, fim)]
        else:
            # The letters right before the quote: a prefix (u8"", R"()"), or the end of a number with digit
            # separators (1'000), or a word the literal merely follows (return"").
            p = k
            while p > 0 and (texto[p - 1].isalnum() or texto[p - 1] == "_"):
                p -= 1
            prefixo = texto[p:k]
            if prefixo[:1].isdigit():
                i = k + 1
                continue
            if c == '"' and prefixo.endswith("R") and prefixo[:-1] in PREFIXOS:
                abre = texto.find("(", k)
                fecho = ")" + texto[k + 1 : abre] + '"'
                fim = texto.find(fecho, abre)
                fim = n if abre < 0 or fim < 0 else fim + len(fecho)
            else:
                fim = (TEXTO if c == '"' else CARACTERE).match(texto, k).end()
            if prefixo not in PREFIXOS and not (c == '"' and prefixo[:-1] in PREFIXOS):
                p = k
            partes += [texto[inicio:p], c + c, quebras(texto, k, fim)]
        inicio = i = fim
    partes.append(texto[inicio:])
    return "".join(partes), inclusoes


def le_tokens(texto):
    """The tokens of a C++ file (texts), the line of each, and its include directives as (line, delimiter, path)."""
    # A backslash before a newline joins the lines: it becomes a marker that still counts as a line break for the
    # line numbers, and that is no token.
    limpo, inclusoes = limpa(texto.replace("\r\n", "\n").replace("\\\n", "\x00"))
    tokens, linhas = [], []
    for numero, linha in enumerate(re.split(r"[\n\x00]", limpo), 1):
        palavras = PALAVRA.findall(linha)
        tokens += palavras
        linhas += [numero] * len(palavras)
    return tokens, linhas, inclusoes


COLCHETES = frozenset("()[]{}")
ESTATICOS = frozenset(("static", "thread_local"))


def posicoes(tokens, conjunto):
    """The indices of the tokens in conjunto (filtered without a Python loop over every token)."""
    return list(itertools.compress(range(len(tokens)), map(conjunto.__contains__, tokens)))


def pares(tokens):
    """For each opening bracket, the index of its closing one; an unclosed one reaches the end."""
    par, pilha = {}, []
    fecha = {")": "(", "]": "[", "}": "{"}
    for i in posicoes(tokens, COLCHETES):
        t = tokens[i]
        if t in fecha:
            # A stray closing bracket (unbalanced code) closes the nearest opening of its own kind.
            while pilha and tokens[pilha[-1]] != fecha[t]:
                par[pilha.pop()] = i
            if pilha:
                par[pilha.pop()] = i
        else:
            pilha.append(i)
    for i in pilha:
        par[i] = len(tokens)
    return par


class Leitor:
    def __init__(self, arquivo, tokens, linhas):
        self.arquivo = arquivo
        self.t = tokens
        self.linhas = linhas
        self.estaticos = posicoes(tokens, ESTATICOS)
        self.par = pares(tokens)
        self.corpos_de_classe = set()
        self.achados = []

    def texto(self, i):
        return self.t[i] if 0 <= i < len(self.t) else ""

    def fecha(self, i):
        """Index of the token closing the bracket at i."""
        return self.par.get(i, i)

    def tipo(self, i):
        return tipo_do_token(self.t[i])

    def relata(self, tipo, escopo, token):
        """Keeps a finding; token is the index of the variable's name."""
        self.achados.append((self.linhas[token], tipo, escopo, self.t[token]))

    # --- declarations ---------------------------------------------------------------------------------------------

    def pula_angulos(self, i, fim):
        """Index past the template argument list that opens at i (a "<")."""
        nivel = 0
        while i < fim:
            x = self.texto(i)
            if x in ("(", "[", "{"):
                i = self.fecha(i)
            elif x == "<":
                nivel += 1
            elif x == ">":
                nivel -= 1
                if nivel == 0:
                    return i + 1
            elif x == ";":
                return i
            i += 1
        return i

    def e_declarador_entre_parenteses(self, i):
        """A "(" that opens a parenthesised declarator, as in `void (*f)(int)`: it starts with a pointer."""
        return self.texto(i + 1) in ("*", "&", "&&") or (
            self.tipo(i + 1) == "id" and self.texto(i + 2) == "::" and self.texto(i + 3) == "*"
        )

    def e_lista_de_parametros(self, i):
        """Whether the group at i lists parameters rather than a variable's constructor arguments."""
        fim = self.fecha(i)
        if fim == i + 1:
            return True
        partes, atual, nivel = [], [], 0
        k = i + 1
        while k < fim:
            x = self.texto(k)
            if x == "<":
                nivel += 1
            elif x == ">":
                nivel = max(0, nivel - 1)
            if x == "," and nivel == 0:
                partes.append(atual)
                atual = []
            else:
                atual.append(k)
            k = self.fecha(k) + 1 if x in ("(", "[", "{") else k + 1
        partes.append(atual)
        for parte in partes:
            nivel = 0
            for j, k in enumerate(parte):
                tok = self.t[k]
                if tok == "=" and nivel == 0:
                    if j == 0:
                        return False
                    break  # a default argument
                if tok == "<":
                    nivel += 1
                elif tok == ">":
                    nivel = max(0, nivel - 1)
                if nivel:
                    continue
                if self.tipo(k) in ("numero", "texto") or tok in EXPRESSAO or tok == "{":
                    return False
                if tok == "(" and j > 0:
                    antes = self.t[parte[j - 1]]
                    if self.tipo(parte[j - 1]) == "id" and antes not in TIPOS_BASICOS and antes not in COM_ARGUMENTO:
                        if not self.e_declarador_entre_parenteses(k):
                            return False  # a call
        return True

    def declaradores(self, inicio, fim):
        """The declarators of the simple declaration inicio..fim (no ";"): a list of dicts with the name's token, its
        qualified name, whether it is a function, whether it has an initializer and whether it is const; plus the
        declaration's specifier words."""
        t = self.t
        especificadores = set()
        resultado = []
        k = inicio
        prefixo_comum = None  # tokens of the specifiers shared by every declarator
        # A class or enum defined in the declaration: its head and body are specifiers, the declarators follow it.
        j = inicio
        while j < fim:
            if t[j] == "{" and j in self.corpos_de_classe:
                prefixo_comum = [i for i in range(inicio, j) if t[i] in ("const", "volatile")]
                especificadores.update(t[i] for i in range(inicio, j) if self.tipo(i) == "id")
                k = self.fecha(j) + 1
                break
            j = self.fecha(j) + 1 if t[j] in ("(", "[", "{") else j + 1
        while k < fim:
            # One declarator: walk to its terminator, keeping the tokens at depth 0 in front of the name.
            frente = []  # indices of depth-0 tokens before the terminator (groups kept as their opening)
            grupo_declarador = None
            nivel = 0
            j = k
            while j < fim:
                x = t[j]
                tipo = self.tipo(j)
                if tipo == "id" and x in ("static", "extern", "inline", "thread_local", "constexpr", "constinit",
                                          "typedef", "using", "friend", "mutable", "concept", "template", "virtual"):
                    especificadores.add(x)
                if x == "<" and frente and (self.tipo(frente[-1]) == "id" or t[frente[-1]] == "template"):
                    nivel += 1
                elif x == ">" and nivel:
                    nivel -= 1
                elif nivel:
                    pass
                elif x == "(":
                    antes = t[frente[-1]] if frente else ""
                    if antes in COM_ARGUMENTO or (frente and t[frente[-1]] == "__attribute__"):
                        j = self.fecha(j) + 1
                        continue
                    if self.e_declarador_entre_parenteses(j):
                        grupo_declarador = j
                        frente.append(j)
                        j = self.fecha(j) + 1
                        break
                    break
                elif x == "[":
                    if self.texto(j + 1) == "[":  # an attribute
                        j = self.fecha(j) + 1
                        continue
                    break
                elif x == "{":
                    if j in self.corpos_de_classe:
                        j = self.fecha(j) + 1
                        continue
                    break
                elif x in ("=", ",", ":", ";"):
                    break
                frente.append(j)
                j += 1
            if {"typedef", "using", "friend", "concept", "template"} & especificadores:
                return [], especificadores
            palavras = [t[i] for i in frente]
            if self.texto(j) == "[" and "auto" in palavras[-2:]:
                # A structured binding: each name it brings is a variable of the declaration.
                constante_ = constante(palavras, especificadores)
                for i in range(j + 1, self.fecha(j)):
                    if self.tipo(i) == "id":
                        resultado.append({"token": i, "qualificado": False, "funcao": False, "inicializado": True,
                                          "const": constante_})
                return resultado, especificadores
            if prefixo_comum is None:
                prefixo_comum = []
                for f in frente:
                    if t[f] in ("*", "&", "&&") or f == grupo_declarador:
                        break
                    prefixo_comum.append(f)
                declarador = frente
            else:
                declarador = prefixo_comum + frente
            # The name: inside a parenthesised declarator, or the last identifier in front of the terminator.
            if grupo_declarador is not None:
                dentro = [
                    i
                    for i in range(grupo_declarador + 1, self.fecha(grupo_declarador))
                    if self.tipo(i) == "id" or t[i] in ("*", "&", "&&")
                ]
                nomes = [i for i in dentro if self.tipo(i) == "id" and t[i] not in ("const", "volatile")]
                nome = nomes[-1] if nomes else None
                termos = [t[i] for i in declarador if i != grupo_declarador]
                termos += [t[i] for i in dentro if i != nome]
                funcao = False
                if self.texto(j) == "(":  # the parameters of the function pointed to
                    j = self.fecha(j) + 1
            else:
                nome = declarador[-1] if declarador and self.tipo(declarador[-1]) == "id" else None
                termos = [t[i] for i in declarador[:-1]]
                funcao = False
                if nome is not None and (
                    t[nome] in NAO_E_NOME
                    or self.texto(nome - 1) in ("operator", "~", "enum")
                    or self.texto(nome - 1) in CHAVES_DE_CLASSE
                ):
                    nome = None  # an operator, a destructor, or a class named without a body
                if nome is not None and self.texto(j) == "(":
                    funcao = self.e_lista_de_parametros(j)
                    if not funcao:
                        seguinte = self.texto(self.fecha(j) + 1)
                        funcao = seguinte in ("const", "override", "final", "noexcept", "->", "&", "&&", "{")
            qualificado = nome is not None and self.texto(nome - 1) == "::"
            # Past the name: array bounds, parameters or arguments, an initializer, up to the next declarator.
            inicializado = False
            nivel = 0
            while j < fim:
                x = t[j]
                if x in ("(", "[", "{"):
                    if x == "{" or (x == "(" and not funcao):
                        inicializado = True
                    j = self.fecha(j) + 1
                    continue
                if x == "=":
                    inicializado = True
                if x == "," and nivel == 0:
                    break
                if x == "<" and not inicializado:
                    nivel += 1
                elif x == ">" and nivel:
                    nivel -= 1
                j += 1
            if nome is not None:
                resultado.append(
                    {
                        "token": nome,
                        "qualificado": qualificado,
                        "funcao": funcao,
                        "inicializado": inicializado,
                        "const": constante(termos, especificadores),
                    }
                )
            k = j + 1
        return resultado, especificadores

    # --- scopes ---------------------------------------------------------------------------------------------------

    def cabeca_de_funcao(self, inicio, fim):
        """Index of the "(" that opens the parameters of a function whose head is inicio..fim, or None."""
        t = self.t
        j = inicio
        anterior = None
        nivel = 0
        while j < fim:
            x = t[j]
            if x == "=" and self.texto(j - 1) != "operator":
                return None
            if x == "<" and anterior is not None and (self.tipo(anterior) == "id" or t[anterior] == "template"):
                nivel += 1
            elif x == ">" and nivel:
                nivel -= 1
            elif x == "(" and not nivel:
                if anterior is not None and t[anterior] in COM_ARGUMENTO and t[anterior] != "operator":
                    j = self.fecha(j) + 1
                    anterior = j - 1
                    continue
                if self.e_declarador_entre_parenteses(j):
                    return None
                if anterior is not None and (self.tipo(anterior) == "id" or self.operador_antes(anterior)):
                    return j
                return None
            if x in ("(", "[", "{"):
                j = self.fecha(j) + 1
                anterior = j - 1
                continue
            anterior = j
            j += 1
        return None

    def operador_antes(self, i):
        """Whether the token at i ends the name of an operator function (`operator==`, `operator()`)."""
        for k in (i - 1, i - 2, i - 3):
            if self.texto(k) == "operator":
                return True
        return self.texto(i) == ")" and self.texto(i - 2) == "operator"

    def nome_da_funcao(self, parenteses):
        k = parenteses - 1
        while k >= 0 and self.tipo(k) != "id":
            k -= 1
        return self.texto(k)

    def tipo_da_chave(self, inicio, chave):
        """What the "{" at chave opens, in the statement that starts at inicio: "classe", "enum", "corpo" (a function
        body) or "inicio" (an initializer)."""
        cabeca = self.cabeca_de_funcao(inicio, chave)
        if cabeca is not None:
            fim_dos_parametros = self.fecha(cabeca)
            for j in range(fim_dos_parametros + 1, chave):
                if self.texto(j) == ":":  # a constructor's member initializers: `b{1}` is one of them
                    if self.tipo(chave - 1) == "id" or self.texto(chave - 1) == ">":
                        return "inicio"
                    break
            return "corpo"
        j = inicio
        while j < chave:
            x = self.texto(j)
            if x == "=":
                return "inicio"
            if x in CHAVES_DE_CLASSE:
                return "classe"
            if x == "enum":
                return "enum"
            j = self.fecha(j) + 1 if x in ("(", "[") else j + 1
        return "inicio"

    def le_escopo(self, i, fim, escopo, classe):
        """Reads the declarations of a namespace (classe False) or a class body (classe True) from i up to fim."""
        t = self.t
        while i < fim:
            x = t[i]
            if x == ";":
                i += 1
                continue
            if classe and x in ACESSO:
                while i < fim and t[i] in ACESSO:
                    i += 1
                if i < fim and t[i] == ":":
                    i += 1
                continue
            if self.tipo(i) == "id" and MACRO.fullmatch(x) and self.texto(i + 1) != "::":
                i += 1
                if self.texto(i) == "(":
                    i = self.fecha(i) + 1
                if self.texto(i) == ";":
                    i += 1
                continue
            if x == "namespace" or (x == "inline" and self.texto(i + 1) == "namespace"):
                j = i + 1
                nomes = []
                while j < fim and t[j] not in ("{", "=", ";"):
                    if self.tipo(j) == "id" and t[j] not in ("inline", "namespace"):
                        nomes.append(t[j])
                    j += 1
                if self.texto(j) == "{":
                    self.le_escopo(j + 1, self.fecha(j), escopo + (nomes or ["(anonymous)"]), False)
                    i = self.fecha(j) + 1
                else:
                    while j < fim and t[j] != ";":
                        j += 1
                    i = j + 1
                continue
            if x == "extern" and self.tipo(i + 1) == "texto" and self.texto(i + 2) == "{":
                self.le_escopo(i + 3, self.fecha(i + 2), escopo, False)
                i = self.fecha(i + 2) + 1
                continue
            if x == "template" and self.texto(i + 1) == "<":
                i = self.pula_angulos(i + 1, fim)
                continue
            i = self.le_declaracao(i, fim, escopo, classe)

    def le_declaracao(self, inicio, fim, escopo, classe):
        """Reads one statement of a namespace or class body; returns the index past it."""
        t = self.t
        j = inicio
        while j < fim:
            x = t[j]
            if x == ";":
                self.declaracao(inicio, j, escopo, classe)
                return j + 1
            if x in ("(", "["):
                self.le_bloco(j + 1, self.fecha(j), self.nome_provisorio(inicio, j))
                j = self.fecha(j) + 1
                continue
            if x == "{":
                tipo = self.tipo_da_chave(inicio, j)
                fecha = self.fecha(j)
                if tipo == "classe":
                    self.corpos_de_classe.add(j)
                    nome = [t[k] for k in range(inicio, j) if self.tipo(k) == "id"]
                    nome_da_classe = next(
                        (nome[n + 1] for n, p in enumerate(nome[:-1]) if p in CHAVES_DE_CLASSE), "(anonymous)"
                    )
                    self.le_escopo(j + 1, fecha, escopo + [nome_da_classe], True)
                elif tipo == "enum":
                    self.corpos_de_classe.add(j)
                elif tipo == "corpo":
                    self.le_bloco(j + 1, fecha, self.nome_da_funcao(self.cabeca_de_funcao(inicio, j)))
                    return fecha + 1
                else:
                    self.le_bloco(j + 1, fecha, self.nome_provisorio(inicio, j))
                j = fecha + 1
                continue
            if x == "}":  # unbalanced: let the enclosing scope end here
                return j
            j += 1
        self.declaracao(inicio, fim, escopo, classe)
        return fim

    def nome_provisorio(self, inicio, j):
        """The name a statement declares so far, for a static in a lambda of its initializer."""
        nomes = [self.t[k] for k in range(inicio, j) if self.tipo(k) == "id" and self.t[k] not in NAO_E_NOME]
        return nomes[-1] if nomes else "?"

    def declaracao(self, inicio, fim, escopo, classe):
        declaradores, especificadores = self.declaradores(inicio, fim)
        for d in declaradores:
            if d["funcao"] or d["const"]:
                continue
            if classe:
                if especificadores & {"static", "thread_local"}:
                    self.relata("membro", "::".join(escopo), d["token"])
            elif not d["qualificado"]:
                tipo = "externo" if "extern" in especificadores and not d["inicializado"] else "global"
                self.relata(tipo, "::".join(escopo), d["token"])

    def le_bloco(self, i, fim, funcao):
        """A function body or an initializer: every `static` or `thread_local` in it declares a local static, a
        lambda's included (a local class may hold no static data member, only static functions)."""
        t = self.t
        for k in range(bisect.bisect_left(self.estaticos, i), bisect.bisect_left(self.estaticos, fim)):
            i = self.estaticos[k]
            if self.texto(i - 1) in ("static", "thread_local"):
                continue  # the second word of `static thread_local`
            j = i
            while j < fim and t[j] != ";":
                j = self.fecha(j) + 1 if t[j] in ("(", "[", "{") else j + 1
            declaradores, _ = self.declaradores(i, j)
            for d in declaradores:
                if not d["funcao"] and not d["const"]:
                    self.relata("estatico", funcao, d["token"])


def constante(termos, especificadores):
    """Whether a declared object is const, from the words in front of its name (specifiers and pointer marks)."""
    if "thread_local" in especificadores:
        return False
    if "constexpr" in especificadores:
        return True
    # Template arguments say nothing of the object's own constness (`std::array<const char*, 4>`).
    fora, nivel = [], 0
    for x in termos:
        if x == "<":
            nivel += 1
        elif x == ">":
            nivel = max(0, nivel - 1)
        elif not nivel:
            fora.append(x)
    termos = fora
    ultimo = max((n for n, x in enumerate(termos) if x in ("*", "&", "&&")), default=None)
    if ultimo is None:
        return "const" in termos
    if termos[ultimo] == "*":
        return "const" in termos[ultimo + 1 :]
    return constante(termos[:ultimo], set())


def le_arquivo(caminho, nome, variaveis):
    with open(caminho, encoding="utf-8", errors="replace") as f:
        texto = f.read()
    if not variaveis:
        return limpa(texto.replace("\r\n", "\n").replace("\\\n", "\x00"))[1], []
    tokens, linhas, inclusoes = le_tokens(texto)
    leitor = Leitor(nome, tokens, linhas)
    leitor.le_escopo(0, len(tokens), [], False)
    return inclusoes, sorted(leitor.achados)


# What the reader must find in a piece of code, as "kind|scope|name|line": variables of every form, and the
# constants, functions, comments, literals and directives that must not be taken for one.
CASOS = [
    ("int ModoFundo;\nstatic int Modulo;\nstatic QString Ultimo = QStringLiteral(\"x\");",
     ["global||ModoFundo|1", "global||Modulo|2", "global||Ultimo|3"]),
    ("namespace {\nint contador = 0;\n}\nnamespace a::b {\nQString texto;\n}\nnamespace c {\nnamespace {\n"
     "  bool x;\n}\n}",
     ["global|(anonymous)|contador|2", "global|a::b|texto|5", "global|c::(anonymous)|x|9"]),
    ("std::map<QString,\n         std::vector<int>>\n    Tabela;\nstd::function<void(int)> Gancho;\n"
     "std::array<const char*, 3> Nomes = {\"a\", \"b\", \"c\"};\ntemplate <typename T> T Zero{};",
     ["global||Tabela|3", "global||Gancho|4", "global||Nomes|5", "global||Zero|6"]),
    ("int a = 1, *b = nullptr, c[3];\nconst char* Textos[] = {\"a\"};\nvoid (*Gancho)(int) = nullptr;\n"
     "QString& Referencia = *new QString;\nstruct { int n; } Anonima;\nenum class tCor { Azul } Cor = tCor::Azul;\n"
     "QString Nome(QStringLiteral(\"x\"));\nQFont Fonte(\"Arial\", 10);\n"
     "std::mt19937_64 gerador(std::random_device{}());",
     ["global||a|1", "global||b|1", "global||c|1", "global||Textos|2", "global||Gancho|3", "global||Referencia|4",
      "global||Anonima|5", "global||Cor|6", "global||Nome|7", "global||Fonte|8", "global||gerador|9"]),
    ("thread_local int Erro = 0;\nthread_local const QCollator Colacao;", ["global||Erro|1", "global||Colacao|2"]),
    ("auto [Primeiro, Segundo] = Par();\nconst auto [Fixo, Outro] = Par();\nvoid f() {\n"
     "    static auto& [x, y] = Par();\n"
     "    for (auto [a, b] : pares) {}\n}",
     ["global||Primeiro|1", "global||Segundo|1", "estatico|f|x|4", "estatico|f|y|4"]),
    ("extern int ModoFundo;\nextern thread_local std::uint8_t ErroMatematico;\nextern QString VersoesDisponiveis[3];\n"
     "extern tRegCriterios& CriteriosAtivos;\nextern std::function<int(TFUpdate&)> ExecutaJanela;\n"
     "extern std::map<int, std::vector<int>> Tabela; // why\n    extern bool Guarda;\nextern \"C\" int Nativa;\n"
     "extern \"C\" {\nint Bloco;\n}\nextern int Iniciada = 3;",
     ["externo||ModoFundo|1", "externo||ErroMatematico|2", "externo||VersoesDisponiveis|3",
      "externo||CriteriosAtivos|4", "externo||ExecutaJanela|5", "externo||Tabela|6", "externo||Guarda|7",
      "externo||Nativa|8", "global||Bloco|10", "global||Iniciada|12"]),
    ("const int Limite = 3;\nextern const int LimiteExterno;\nextern constexpr int Maximo = 3;\n"
     "constexpr const char* Nome = \"x\";\nconst char* const Nomes[] = {\"a\"};\n"
     "static const QString Texto = QStringLiteral(\"y\");\nQString const Outro;\n"
     "TCustomIniFile* const Fixo = nullptr;\n"
     "const QString& Apelido = Texto;\nextern const std::array<std::array<const char*, 4>, 6> Chaves;\n"
     "extern \"C\" int funcao(int);\nint Conta(int a);\nQString Formata(const QString& a = QString(), int b = 3);\n"
     "void Registra(std::function<void()> f, int (*g)(int));\nstatic int Interna(int);\nQString Nada();\n"
     "using tLista = std::vector<int>;\ntypedef int tInteiro;\nclass TFuturo;\nfriend class TAmigo;\n"
     "struct tPar { int a; static const int k = 1; static int Conta(); static constexpr int m = 2; };\n"
     "enum tCor { Azul, Verde };\nstatic_assert(sizeof(int) == 4);\n"
     "template <typename T> T Maior(T a, T b) { return a > b ? a : b; }\nint TJanela::contador = 0;\n"
     "Q_DECLARE_METATYPE(tPar)\nORVAN_EXCECAO(EErro, Exception)\nbool operator==(const tPar& a, const tPar& b);\n"
     "class TJanela final : public QWidget, private TControles {\n    Q_OBJECT\n};\nvoid (*const Fixa)(int) = &f;",
     []),
    ("class TJanela : public QWidget {\n    Q_OBJECT\npublic:\n    static int Contador;\n"
     "    static inline QString Ultimo;\n"
     "    static const int Fixo = 1;\n    static TJanela* Criada();\n    int membro = 0;\nprivate slots:\n"
     "    static void Slot();\n};\nnamespace n {\nstruct A {\n  struct B { static int x; };\n};\n}",
     ["membro|TJanela|Contador|4", "membro|TJanela|Ultimo|5", "membro|n::A::B|x|14"]),
    ("QDate& dataFixa() {\n    static QDate d;\n    return d;\n}\nTFSelecionaCor* FSelecionaCor() {\n"
     "    static TFSelecionaCor* janela = new TFSelecionaCor; // lives on\n    return janela;\n}",
     ["estatico|dataFixa|d|2", "estatico|FSelecionaCor|janela|6"]),
    ("TPausa& pausa() {\n    static TPausa* p = [] {\n        static int chamadas = 0;\n"
     "        return new TPausa(++chamadas);\n"
     "    }();\n    return *p;\n}\nconst auto Conta = [] { static int n = 0; return ++n; };",
     ["estatico|pausa|p|2", "estatico|pausa|chamadas|3", "estatico|Conta|n|8"]),
    ("int Soma(int a) {\n    static const QString Nome = \"x\";\n    static constexpr int Limite = 3;\n"
     "    static const char* const Nomes[] = {\"a\"};\n    static const QString& Apelido = Nome;\n"
     "    static_assert(sizeof(int) == 4);\n    const int x = static_cast<int>(a);\n"
     "    struct tLocal { static int Dobro(int v) { return 2 * v; } };\n    // static int Comentada;\n"
     "    /* static int Bloco; */\n    const char* t = \"static int NaString;\";\n"
     "    const char* r = R\"x(static int Bruta;)x\";\n    return x + Limite + tLocal::Dobro(a) + int(t[0] + r[0]);\n}",
     []),
    ("struct tSistema {\n    tSistema() : a{1}, b(2) {\n        static int criados = 0;\n        ++criados;\n    }\n"
     "    int Conta() const {\n        thread_local std::vector<int> v;\n        return int(v.size());\n    }\n"
     "    int a, b;\n};\nX::X(int n) : base_{n} {\n    static thread_local const QCollator colacao;\n}",
     ["estatico|tSistema|criados|3", "estatico|Conta|v|7", "estatico|X|colacao|13"]),
    ("// int Comentada;\n/* int\n   Bloco; */\n#define DECLARA(n) \\\n    int n;\n#include <map>\n"
     "const char* const t = \"int NaString;\";\nconst char* const r = R\"(\nint Bruta;\n)\";\nint Real;",
     ["global||Real|11"]),
]
# Includes as (line, delimiter, path): those in comments or strings are none.
INCLUSOES = (
    "#include \"base/core/X.h\"\n  #  include <report/core/Y.h> // why\n// #include \"comentado.h\"\n"
    "const char* const s = \"#include <nao.h>\";\n/*\n#include \"bloco.h\"\n*/\n#include <QString>",
    [(1, '"', "base/core/X.h"), (2, "<", "report/core/Y.h"), (8, "<", "QString")],
)


def autoteste():
    erros = 0
    for codigo, esperado in CASOS:
        tokens, linhas, _ = le_tokens(codigo)
        leitor = Leitor("caso.cpp", tokens, linhas)
        leitor.le_escopo(0, len(tokens), [], False)
        obtido = sorted(f"{tipo}|{escopo}|{nome}|{linha}" for linha, tipo, escopo, nome in leitor.achados)
        if obtido != sorted(esperado):
            print(f"estado-global: autoteste: in\n{codigo}\nexpected {sorted(esperado)}\nfound    {obtido}",
                  file=sys.stderr)
            erros = 1
    _, _, inclusoes = le_tokens(INCLUSOES[0])
    if inclusoes != INCLUSOES[1]:
        print(f"estado-global: autoteste: includes: expected {INCLUSOES[1]}, found {inclusoes}", file=sys.stderr)
        erros = 1
    return erros


def main(argumentos):
    """Arguments: [-C folder] [--so-inclusoes] files, or "-" to read them from standard input, one a line. Names
    are read relative to the folder given with -C, so that a copy of the tree reports the same names;
    --so-inclusoes lists the includes alone (test files keep what state they like)."""
    if argumentos == ["--autoteste"]:
        sys.exit(autoteste())
    raiz = "."
    if len(argumentos) >= 2 and argumentos[0] == "-C":
        raiz, argumentos = argumentos[1], argumentos[2:]
    variaveis = True
    if argumentos[:1] == ["--so-inclusoes"]:
        variaveis, argumentos = False, argumentos[1:]
    if argumentos == ["-"]:
        argumentos = [linha.rstrip("\n") for linha in sys.stdin if linha.strip()]
    saida = []
    for nome in argumentos:
        inclusoes, achados = le_arquivo(f"{raiz}/{nome}", nome, variaveis)
        for linha, delimitador, incluido in inclusoes:
            saida.append(f"I|{nome}|{linha}|{delimitador}|{incluido}")
        for linha, tipo, escopo, variavel in achados:
            saida.append(f"V|{nome}|{linha}|{tipo}|{escopo}|{variavel}")
    sys.stdout.write("\n".join(saida) + ("\n" if saida else ""))


if __name__ == "__main__":
    main(sys.argv[1:])

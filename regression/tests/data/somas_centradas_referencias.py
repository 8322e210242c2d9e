import random, itertools
from fractions import Fraction as Fr
from decimal import Decimal as D, getcontext
getcontext().prec = 70

def amostra1e9():
    rnd = random.Random(81)
    linhas = []
    for i in range(20):
        area = rnd.randint(50, 200)
        quartos = rnd.randint(1, 5)
        idade = rnd.randint(1, 40)
        ruido = rnd.randint(-60, 60)
        y = 10**9 + 3*area + 40*quartos - 2*idade + ruido
        linhas.append((y, area, quartos, idade))
    return ["Valor", "Area", "Quartos", "Idade"], linhas

def amostra1000():
    rnd = random.Random(7)
    linhas = []
    for i in range(16):
        a = rnd.randint(10, 60)
        b = rnd.randint(1, 9)
        ruido = rnd.randint(-6, 6)
        m = a + 3*b + ruido  # up to ~100
        y = Fr(1000) + Fr(m, 2**30)
        linhas.append((y, a, b))
    return ["Valor", "X1", "X2"], linhas

def transforma(codigo, v):
    v = D(v.numerator) / D(v.denominator) if isinstance(v, Fr) else D(v)
    if codigo == 1: return v
    if codigo == 2: return v.ln()
    if codigo == 8: return 1 / v
    raise ValueError

def frac(d):
    return Fr(d) if not isinstance(d, Fr) else d

def ajusta(cols):
    # cols[0] = y, cols[1:] regressors; exact least squares with an intercept
    n = len(cols[0]); k = len(cols)
    X = [[Fr(1)] + [cols[j][i] for j in range(1, k)] for i in range(n)]
    y = cols[0]
    A = [[sum(X[i][a]*X[i][b] for i in range(n)) for b in range(k)] for a in range(k)]
    c = [sum(X[i][a]*y[i] for i in range(n)) for a in range(k)]
    # Gauss-Jordan exact
    M = [A[a][:] + [c[a]] for a in range(k)]
    for j in range(k):
        p = next(r for r in range(j, k) if M[r][j] != 0)
        M[j], M[p] = M[p], M[j]
        for r in range(k):
            if r != j and M[r][j] != 0:
                f = M[r][j] / M[j][j]
                M[r] = [M[r][t] - f*M[j][t] for t in range(k+1)]
    b = [M[j][k] / M[j][j] for j in range(k)]
    res = [y[i] - sum(b[j]*X[i][j] for j in range(k)) for i in range(n)]
    sse = sum(r*r for r in res)
    ym = sum(y) / n
    sst = sum((v - ym)**2 for v in y)
    ssr = sst - sse
    R = (D(ssr.numerator)/D(ssr.denominator) / (D(sst.numerator)/D(sst.denominator))).sqrt()
    r2aj = 1 - sse/sst * Fr(n-1, n-k)
    F = ssr / (k-1) / (sse / (n-k))
    d = lambda f: D(f.numerator)/D(f.denominator)
    return R, d(r2aj), d(F), b

def modelo(linhas, codigos):
    # codigos per column (0 = left out); dependent first
    cols = []
    for j, c in enumerate(codigos):
        if c == 0: continue
        cols.append([frac(transforma(c, Fr(l[j]))) for l in linhas])
    return ajusta(cols)

def texto(v):
    if isinstance(v, Fr) and v.denominator != 1:
        # exact: a binary fraction has a finite decimal expansion
        assert (v.denominator & (v.denominator - 1)) == 0
        casas = v.denominator.bit_length() - 1
        inteiro = v.numerator * 5**casas
        s = str(inteiro).rjust(casas + 1, '0')
        return s[:-casas] + '.' + s[-casas:]
    return str(int(v))

def escreve(nome, nomes, linhas):
    with open(nome, 'w') as f:
        f.write(';'.join(nomes) + '\n')
        for l in linhas:
            f.write(';'.join(texto(v) for v in l) + '\n')

def fmt(d):
    return format(d, '.17g') if not isinstance(d, D) else '{:.17e}'.format(d)

if __name__ == '__main__':
    import sys
    n1, l1 = amostra1e9(); escreve('Precos1e9.csv', n1, l1)
    n2, l2 = amostra1000(); escreve('Valores1000.csv', n2, l2)
    # The fifty best of the standard search (codes 0, 1, 2, 8; the dependent never left out), by R, exact.
    todos = []
    for cods in itertools.product([1,2,8],[0,1,2,8],[0,1,2,8],[0,1,2,8]):
        if sum(1 for c in cods[1:] if c) == 0: continue
        R, r2, F, b = modelo(l1, cods)
        todos.append((R, cods))
    todos.sort(key=lambda t: -t[0])
    with open('Precos1e9-melhores.csv', 'w') as f:
        f.write('posicao;codigos;R\n')
        for i, (R, cods) in enumerate(todos[:50]):
            f.write('%d;%s;%s\n' % (i+1, ','.join(map(str, cods)), fmt(R)))
    gaps = [(todos[i][0]-todos[i+1][0])/todos[i][0] for i in range(50)]
    print('menor intervalo relativo entre vizinhos ate 51:', min(gaps))
    with open('exatos.txt', 'w') as f:
        for nome, l, lista in [('Precos1e9', l1, [(1,1,1,1),(2,1,1,1),(8,1,1,1),(1,2,1,2),(2,8,0,2),(8,0,2,8),(1,1,0,0)]),
                               ('Valores1000', l2, [(1,1,1),(2,1,1),(8,2,1),(2,2,8),(1,0,1)])]:
            for cods in lista:
                R, r2, F, b = modelo(l, cods)
                f.write('%s;%s;%s;%s;%s\n' % (nome, ','.join(map(str, cods)), fmt(R), fmt(r2), fmt(F)))

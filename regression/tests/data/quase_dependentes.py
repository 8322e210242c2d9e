# Writes QuaseDependentes.csv: 45 apartments, ";" between fields and a decimal comma, as a user exports them.
# fixo is 5 in every row; area_pes is area in square feet, area x 10.7639 written with 4 decimals, so that it is
# proportional to area to about 1e-8 and 1/area_pes, ln area_pes are the same as 1/area, ln area but for that.
# No area_pes ends in 50 at its third and fourth decimals: rounded to 2 decimals (as a sheet column of 2 decimals
# holds it) it has one value whatever the rule for halves.
import random
from decimal import Decimal as D, ROUND_HALF_EVEN

def amostra():
    rnd = random.Random(89)
    linhas = []
    while len(linhas) < 45:
        area = D(rnd.randint(3800, 24000)) / 100
        quartos = max(1, min(5, round(float(area) / 50 + rnd.uniform(-1, 1))))
        garagem = rnd.randint(1, 3)
        preco = int(round(2600 * float(area) + 18000 * quartos + 25000 * garagem + rnd.gauss(0, 35000), -2))
        area_pes = (area * D('10.7639')).quantize(D('0.0001'), ROUND_HALF_EVEN)
        if str(area_pes).endswith('50'):
            continue
        linhas.append((preco, area, quartos, garagem, 5, area_pes))
    return linhas

if __name__ == '__main__':
    with open('QuaseDependentes.csv', 'w') as f:
        f.write('preco;area;quartos;garagem;fixo;area_pes\n')
        for l in amostra():
            f.write(';'.join(str(v).replace('.', ',') for v in l) + '\n')

// probe criterios-le ARQUIVO.NRM: every field of a criteria table as read.
#include "Probe.h"

#include "regression/core/Qv_MarcasCriterios.h"
#include "regression/core/Qv_Significancias.h"

#include <QFileInfo>

namespace {

int criteriosLe(const QStringList& args) {
    if (args.size() != 1) {
        probe::saida("erro", std::string("uso: criterios-le ARQUIVO.NRM"));
        return 2;
    }
    tRegCriterios c;
    if (!LeTabelaDeCriterios(c, QFileInfo(args[0]).absoluteFilePath())) {
        probe::saida("erro", std::string("tabela inexistente"));
        return 1;
    }
    probe::saida("Dcr", c.Dcr);
#define R(campo) probe::saida(#campo, (long double)c.campo);
#define I(campo) probe::saida(#campo, std::to_string(int(c.campo)));
    // clang-format off
    R(stcc) R(sfm) R(stru) R(strb) R(sseq) R(sdw) R(sk) R(sfo) I(critSan) R(parmSanMedia) R(parmSanDPadrao)
    R(parmSanArley) R(ctr) R(ctve) R(cals) I(mna) I(sna) I(ntcc) I(nfm) I(ntru) I(ntrb) I(nseq) I(ndw) I(nk)
    I(nfo) I(nsan) I(nctr) I(ncve) I(nnam) I(ceav) I(ceba) I(cext) I(namp) I(nasl) I(nfqqv) I(npef) I(cena)
    I(neav) R(neva) R(nevainf) R(ciai) R(cias) I(niaj) R(evaic) R(evasc) I(nvia) I(ctvpe) I(cneqN) I(cnedN)
    I(cneq) I(cned) I(nela) R(nelavi) R(nelavs) I(neel) R(neelvI) R(neelvs) I(Mcn_NMQ) I(Mcn_MQN) I(Mcn_PMQ)
    I(Mcn_PSQ) I(Mcn_PQN) I(Mcn_NMD) I(Mcn_MDN) I(Mcn_PMD) I(Mcn_NSD) I(Mcn_PDN) I(Mcn_CCQ)
// clang-format on
#undef R
#undef I
                            probe::saida("K1", c.K1);
    probe::saida("K2", c.K2);
    probe::saida("K3", c.K3);
    return 0;
}

} // namespace

PROBE_COMANDO("criterios-le", "ARQUIVO.NRM", criteriosLe);

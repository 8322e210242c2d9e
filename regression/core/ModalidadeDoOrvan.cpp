#include "regression/core/ModalidadeDoOrvan.h"

uint8_t tModalidadeDoOrvan::SaneamentoAutomaticoAtivo() const {
    return ModalidadeEstatistica.Modalidade == ModalidadeInferencial ? SaneamentoAutomaticoI : SaneamentoAutomaticoD;
}

uint8_t tModalidadeDoOrvan::InformaSaneamentoAutomatico() const {
    return ModalidadeEstatistica.Modalidade == ModalidadeInferencial ? InformaSaneamentoI : InformaSaneamentoD;
}

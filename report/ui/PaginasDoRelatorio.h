#pragma once
// The pages of the report configuration, in tab order: the page setup with the header and footer, the technical
// summary, the items, the general options, and the database programs' options. Who shows a page or asks which one
// is in view names it, never its tab index.
enum tPaginaDoRelatorio : int {
    prPapel,
    prResumoTecnico,
    prItens,
    prOpcoesGerais,
    prBancoDeDados,
};

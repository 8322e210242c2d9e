#pragma once
// The statistics program's report windows: its context's report configuration form (on the context's items), item
// dialog and file dialogs, made on first use and gone with the context.
class TJanelasDoRelatorio;
struct TContextoDoOrvan;

TJanelasDoRelatorio& JanelasDoRelatorio(TContextoDoOrvan& Contexto);

#pragma once
// Connects the database core's messages, progress window and pauses to the widgets of base/ui. Each database
// program calls it once in main.
void InstalaServicosDoBancoNaInterface();

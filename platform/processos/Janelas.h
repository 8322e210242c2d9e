#pragma once
// Main windows of other programs, as the window manager lists them on an X11 display (its client list, each
// window carrying its process id). Without such a display (offscreen, a Wayland session, a window manager that
// keeps no list) no window of another program can be reached: the lookup gives 0 and the callers start the
// program instead of bringing it forward.
#include <cstdint>

// The first listed top-level window of the process; 0 for process 0 or when none.
uint32_t JanelaDoProcesso(int64_t pid);
// Asks the window manager to activate the window (raised, given the focus, restored when minimised). False
// when there is no display to ask or the request failed.
bool TrazJanelaParaFrente(uint32_t janela);

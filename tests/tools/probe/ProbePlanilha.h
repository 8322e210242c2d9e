#pragma once
// Printing of a sample sheet shared by the probe commands that read or build one.
class TGridOrvanDados;

namespace probe {
void ImprimeGrade(TGridOrvanDados& Grade);
}

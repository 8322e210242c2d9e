#pragma once
// The key that opens Controles() of the windows to test code (base/ui/SoParaTestes.h). The build includes this file
// first in every test file, the probe's and the benchmarks' too; product code never sees it.
struct TChaveDosTestes {};

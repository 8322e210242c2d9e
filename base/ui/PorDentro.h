#pragma once
// A class's internal routines that its tests set it up with or check one by one, without going through a whole
// opening as a user would: the class befriends tPorDentro<TChaveDosTestes, itself>, which only its tests define,
// as forwarders. Like Controles() (base/ui/SoParaTestes.h), the key is complete in test code alone.
struct TChaveDosTestes;

template <class Chave, class Classe> struct tPorDentro;

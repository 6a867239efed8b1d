// Never compiled: the hardening check reads the folder of the source that a
// compile command names, and this one's holds pragma.hpp and spaced.hpp.
#include "pragma.hpp"
#include "spaced.hpp"

// Never compiled: the hardening check reads the folder of the source that a
// compile command names, and this one's holds pragma.hpp.
#include "pragma.hpp"

// Never compiled: the hardening check reads the folder of the source that a
// compile command names, and the folders below it, and one of this one's
// holds frame.inc.
#include "detail/frame.inc"

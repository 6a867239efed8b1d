#pragma once

namespace pelmo14 {

// The whole dialogue: a banner, seven integers read one at a time into the
// sorted cell list with the list written after each, a closing message. One
// malformed entry per read is absorbed; every other failure leaves it.
void pelmo14();

} // namespace pelmo14

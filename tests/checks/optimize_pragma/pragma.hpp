// A header that takes stack clash protection back from every file that
// includes it, with no compile command showing it: the hardening check
// must refuse it.
#pragma GCC optimize("no-stack-clash-protection")

// The same pragma in another form that g++ takes: a blank after '#', the
// option without parentheses.
# pragma GCC optimize "no-stack-clash-protection"

// An object that no compile command of the core library names, for the
// hardening check's row that finds one in a copy of the library.
int pelmo14_extra_object(int Value)
{
    return Value + 1;
}

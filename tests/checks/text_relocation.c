/* An absolute address in the code: linked as position-independent with
   -z notext, the program needs a relocation in its text. */
int Text_Relocation_Target = 1;

int Text_Relocation_Address(void)
{
    int* target;
    __asm__("movabs $Text_Relocation_Target, %0" : "=r"(target));
    return *target;
}

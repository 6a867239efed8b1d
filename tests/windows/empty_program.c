/* A program that does nothing: it carries a version resource of a test's
   making, and is linked as a static program at fixed addresses for the
   test of the form reader. */
int main(void)
{
    return 0;
}

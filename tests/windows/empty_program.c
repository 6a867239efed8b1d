/* A program that does nothing, to carry a version resource of a test's
   making. */
int main(void)
{
    return 0;
}

/*
 * Hands control to Run_Program and returns its result as exit status.
 */
#include "run/run_frame.hpp"

int main()
{
    return pelmo14::Run_Program();
}

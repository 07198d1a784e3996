/*
 * Passes the arguments and version on, and returns RunVelmora's exit code.
 */
#include "app/Application.h"

int main(int argc, char** argv)
{
    return RunVelmora(argc, argv, VELMORA_VERSION);
}

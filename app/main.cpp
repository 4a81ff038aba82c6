/*
 * Starts the program by passing the command line to Host::Main, whose result becomes the exit
 * code.
 */
#include "app/Host.h"

int main(int argc, char** argv) {
    return Host::Main(argc, argv);
}

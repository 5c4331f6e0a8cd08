/*
 * Passes the command line and runClient to runMain, whose result becomes the process's exit code.
 */
#include "app/Runner.h"
#include "client/Client.h"

int main(int argc, char** argv) {
    return lv::runMain(argc, argv, &lv::runClient);
}

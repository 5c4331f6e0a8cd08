/*
 * Hands the process arguments to runMain and returns its exit code.
 */
#include "app/Runner.h"

int main(int argc, char** argv) { return lv::runMain(argc, argv); }

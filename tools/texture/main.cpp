/*
 * Hands the command line and BakeImages to RunConverter, returning its result.
 */
#include "tools/art/converter.h"
#include "tools/texture/images.h"

int main(int argc, char** argv) { return art::RunConverter(argc, argv, art::BakeImages); }

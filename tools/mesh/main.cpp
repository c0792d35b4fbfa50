/*
 * Runs the shared art converter with BuildModels as its conversion.
 */
#include "tools/art/converter.h"
#include "tools/mesh/models.h"

int main(int argc, char** argv) { return art::RunConverter(argc, argv, art::BuildModels); }

// Compiles every header under engine/ together (the list is made by tests/engine/headers/CMakeLists.txt).
#include "EngineHeaders.inc"

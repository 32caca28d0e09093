// The two ways the library ends the process: a broken invariant and an unimplemented entry point.
#pragma once

namespace tramu {

// When the condition's low byte is zero: prints "ASSERTION FAILED: <message>" to stdout and aborts.
void assertOrAbort(int condition, const char* message);

// Prints "TODO: <message>" to stdout and aborts.
[[noreturn]] void todoAbort(const char* message);

}  // namespace tramu

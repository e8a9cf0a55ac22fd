// Run-time errors of the engine: the few arithmetic faults that still end the
// program, reported as "Runtime error N at SSSS:OOOO" with the code address
// of the fault (segment and offset taken from the offset inside the library).
//
//   200  division by zero (software build)
//   205  floating-point overflow: a value too large for Real48, or an
//        undefined value, is stored
//   207  invalid operation (software build): square root of a negative
//        number, or truncation of a value outside the 32-bit range
//
// The message goes to standard error. A program that has windows may define
// the C function `ZodiaxRuntimeErrorHook(int code, const char* message)`
// and export it from its executable; the engine finds it by name at the time
// of the fault (it never links against the program) and calls it before it
// ends the process with the error number as exit code.
#pragma once

namespace ephem {

enum RunTimeErrorCode { kDivisionByZero = 200, kFloatOverflow = 205, kInvalidOperation = 207 };

[[noreturn]] void RunTimeError(int code);

}  // namespace ephem

#pragma once

#include "runtime/Strings.h"

#include <filesystem>

// The full path of this process's program file, in the ANSI code page (Windows: the module file
// name of the process; Linux: the file that /proc/self/exe names).
AnsiString ProgramFileName();
// The folder of the program's own file, ending in its path delimiter; empty when the name has no
// folder part.
AnsiString ProgramFolder();

// The file of the library or program that holds Address (the address of one of its functions or
// variables), as the system names it; empty when no loaded file holds it. A language module finds
// the files beside it this way.
std::filesystem::path ModuleFileHolding(const void* address);

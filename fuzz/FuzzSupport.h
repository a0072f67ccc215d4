#pragma once

// Shared by the fuzz targets: a quiet log, an application object for the Qt
// classes that need one, and a crash that libFuzzer reports for a broken
// property (a plain abort keeps the input and the stack).
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

// Call once from LLVMFuzzerInitialize.
inline void initQt(int* argc, char*** argv)
{
    setenv("MZ_LOG_QUIET", "1", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Never destroyed: at exit Qt's own globals (the SQL driver registry)
    // may already be gone when a static application object would go.
    new QCoreApplication(*argc, *argv);
}

}  // namespace fuzz

// Defines the target's start-up for code that needs Qt: one line at file
// scope instead of the same function in every target.
#define MZ_FUZZ_WITH_QT()                                               \
    extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)        \
    {                                                                   \
        fuzz::initQt(argc, argv);                                       \
        return 0;                                                       \
    }

namespace fuzz {

// The case being checked, printed with a broken property.
inline char* noteBuffer()
{
    static char buf[512];
    return buf;
}

template <typename... Args>
void note(const char* format, Args... args)
{
    std::snprintf(noteBuffer(), 512, format, args...);
}

[[noreturn]] inline void fail(const char* what)
{
    std::fprintf(stderr, "property broken: %s\n  case: %s\n", what, noteBuffer());
    std::abort();
}

inline void check(bool ok, const char* what)
{
    if (!ok)
        fail(what);
}

}  // namespace fuzz

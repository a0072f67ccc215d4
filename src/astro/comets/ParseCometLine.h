#pragma once

#include <cstdio>

#include "astro/comets/CometOrbitalElements.h"

namespace Telk {

// Reads the next comet from the comet elements file (the Minor Planet
// Center's fixed-column comet-orbit list). A line that is malformed, cut
// short or holds values no orbit has (a month outside 1..12, a perihelion
// distance not above zero, an eccentricity below zero or of 100 and more)
// is skipped, counted in *malformedLines when given, and reading goes on
// with the next line; blank lines are skipped silently. Returns false at
// the end of the stream.
bool ParseCometLine(std::FILE* stream, CometOrbitalElements& elements, int* malformedLines = nullptr);

}  // namespace Telk

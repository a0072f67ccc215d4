#pragma once

namespace Telk {

// The user's permission to point the telescope near the Sun. It is kept
// with the catalogue settings and lapses by itself after some hours; the
// mount asks before every Go-To, from whatever thread starts it.
class IObserveSunPermission {
public:
    virtual ~IObserveSunPermission() = default;
    // Whether the permission is given and has not lapsed. Thread-safe.
    virtual bool enableObserveSun() = 0;
};

}  // namespace Telk

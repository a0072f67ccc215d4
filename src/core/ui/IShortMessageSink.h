#pragma once

namespace Telk {

// The short user message ("toast") channel. Any thread.
class IShortMessageSink {
public:
    virtual ~IShortMessageSink() = default;
    // text: zero-terminated UTF-8, already translated.
    virtual void showShortMessage(const char* text) = 0;
};

}  // namespace Telk

#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "core/log/MzLog.h"

namespace Telk::Test {

// Collects the log lines written while it lives.
struct LogCapture {
    std::mutex m;
    std::vector<std::string> lines;
    int id;
    LogCapture()
    {
        id = MzLogAddSink([this](const char* l) {
            std::lock_guard<std::mutex> g(m);
            lines.emplace_back(l);
        });
    }
    ~LogCapture() { MzLogRemoveSink(id); }
    bool contains(const std::string& part)
    {
        std::lock_guard<std::mutex> g(m);
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos)
                return true;
        return false;
    }
};

}  // namespace Telk::Test

#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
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

// Collects Qt's messages (warnings, debug lines) written while it lives, as
// the handler in place when it was made receives them; that handler still
// gets each one. One at a time.
struct QtMessageCapture {
    QtMessageCapture()
    {
        {
            std::lock_guard<std::mutex> g(mutex());
            recorded().clear();
        }
        previous() = qInstallMessageHandler(&record);
    }
    ~QtMessageCapture() { qInstallMessageHandler(previous()); }
    QtMessageCapture(const QtMessageCapture&) = delete;
    QtMessageCapture& operator=(const QtMessageCapture&) = delete;

    QStringList messages() const
    {
        std::lock_guard<std::mutex> g(mutex());
        return recorded();
    }
    bool contains(const QString& part) const
    {
        for (const QString& m : messages())
            if (m.contains(part))
                return true;
        return false;
    }

private:
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        {
            std::lock_guard<std::mutex> g(mutex());
            recorded() << text;
        }
        if (previous())
            previous()(type, context, text);
    }
    static QtMessageHandler& previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static std::mutex& mutex()
    {
        static std::mutex m;
        return m;
    }
    static QStringList& recorded()
    {
        static QStringList list;
        return list;
    }
};

}  // namespace Telk::Test

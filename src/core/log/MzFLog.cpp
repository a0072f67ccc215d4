/*
 * Keeps one debug log file open for appending, shared by all threads under one mutex. openLocked
 * opens the file on first use. MzFLogClear closes and empties it, so the next line reopens it.
 * MzFLogDump reads the file back whole through the same handle.
 */
#include "core/log/MzFLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <cstdio>
#include <mutex>

namespace Telk {

namespace {

std::mutex g_mutex;
FILE* g_file = nullptr;

bool openLocked()
{
    if (g_file)
        return true;
    // Mode a+ makes every write append at the end while still letting MzFLogDump read the file.
    g_file = std::fopen(MzFLogPath().c_str(), "a+");
    return g_file != nullptr;
}

}  // namespace

std::string MzFLogPath()
{
    QString dir;
    if (QCoreApplication::instance())
        dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    else
        dir = QDir(".").absolutePath();
    return QDir(dir).filePath("mzflog.txt").toUtf8().toStdString();
}

bool MzFInit()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return openLocked();
}

void MzFLog(const char* format, va_list args)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!openLocked())
        return;
    std::vfprintf(g_file, format, args);
    std::fputc('\n', g_file);
    // Each line is flushed at once, so a dump always sees every line written so far.
    std::fflush(g_file);
}

void MzFLog(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    MzFLog(format, args);
    va_end(args);
}

void MzFLogClear()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_file) {
        std::fclose(g_file);
        g_file = nullptr;
    }
    // Opening with w truncates the file to empty; the handle is needed only for that.
    if (FILE* f = std::fopen(MzFLogPath().c_str(), "w"))
        std::fclose(f);
}

std::string MzFLogDump()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!openLocked())
        return {};
    // glibc leaves the position of an "a+" stream at the start until the
    // first write: ask for the end explicitly.
    if (std::fseek(g_file, 0, SEEK_END) != 0)
        return {};
    const long len = std::ftell(g_file);
    if (len < 0)
        return {};
    std::string out(static_cast<size_t>(len), '\0');
    std::fseek(g_file, 0, SEEK_SET);
    const size_t n = std::fread(out.data(), 1, out.size(), g_file);
    // The string is cut to the count fread returned, in case fewer bytes were read than ftell
    // reported.
    out.resize(n);
    return out;
}

}  // namespace Telk

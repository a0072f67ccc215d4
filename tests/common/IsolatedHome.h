#pragma once

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

// Points HOME at a fresh directory for this process, so that Qt's test-mode
// standard paths (settings file, data directory) are never shared between
// test processes that ctest runs side by side. Call before the application
// object exists; the directory lives until the process ends.
inline void isolateHome()
{
    static QTemporaryDir home(QDir::tempPath() + "/mirazon-test-home-XXXXXX");
    static const bool set = [] {
        // Without it the standard paths would be empty, and a test that
        // clears a data directory would clear the directory it runs in.
        if (!home.isValid()) {
            std::fprintf(stderr, "No home could be made for the tests in %s: %s\n",
                         qPrintable(QDir::tempPath()), qPrintable(home.errorString()));
            std::abort();
        }
        qputenv("HOME", home.path().toUtf8());
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_CACHE_HOME");
        return true;
    }();
    Q_UNUSED(set);
}

#pragma once

#include <QDateTime>
#include <QObject>
#include <cstdio>

#include "core/threads/CallbackList.h"

namespace Telk {

// The local copy of the comet elements file: opened for reading, downloaded
// anew on request, with the time of the last successful download.
class ICometFile : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool downloading READ downloading NOTIFY downloadingChanged)
    Q_PROPERTY(QDateTime downloadTime READ downloadTime NOTIFY downloadingChanged)

public:
    explicit ICometFile(QObject* parent = nullptr) : QObject(parent) {}
    ~ICometFile() override = default;

    // The file opened for reading, or null when there is none; the caller
    // closes it.
    virtual std::FILE* open() = 0;
    Q_INVOKABLE virtual void downloadAsync() = 0;
    virtual bool downloading() = 0;
    // Unix seconds of the last successful download; 0 when unknown.
    virtual long long downloadTimeUnixSec() const = 0;

    QDateTime downloadTime() const { return QDateTime::fromSecsSinceEpoch(downloadTimeUnixSec()); }

    // Called after the file has been replaced, before fileChanged_q; both
    // come before the downloadingChanged that ends the download.
    CallbackList<void()> fileChanged;

signals:
    void downloadingChanged();
    void fileChanged_q();
};

}  // namespace Telk

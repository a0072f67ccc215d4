#pragma once

#include <QObject>
#include <memory>
#include <string>

#include "core/files/IFileUtil.h"

namespace Telk {

// Where camera photos go. With logging on, each photo is kept in the
// application's data directory under a time-stamped name; with it off,
// every photo overwrites one temporary file.
class PhotoStore : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool logging READ logging WRITE setLogging NOTIFY loggingChanged)
public:
    explicit PhotoStore(std::shared_ptr<IFileUtil> fileUtil, QObject* parent = nullptr);

    bool logging() const { return logging_; }
    void setLogging(bool on);
    const std::string& fileName() const { return fileName_; }
    void setFileName(std::string name) { fileName_ = std::move(name); }
    const std::string& extension() const { return extension_; }
    void setExtension(std::string ext) { extension_ = std::move(ext); }

    // The file the next photo is written to.
    std::string photoPath() const;

signals:
    void loggingChanged();

private:
    bool logging_ = false;
    std::shared_ptr<IFileUtil> fileUtil_;
    std::string fileName_;
    std::string extension_;
};

}  // namespace Telk

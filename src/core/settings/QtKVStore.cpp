/*
 * Holds all settings in root_ under mutex_. The constructor loads the file once, and every typed
 * load reads one value through value(). Every save, removal or root replacement changes root_ and
 * then rewrites the whole file through saveLocked while the lock is still held, so two writers
 * never interleave their files. With an empty file name the store lives only in memory.
 */
#include "core/settings/QtKVStore.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <cmath>
#include <limits>

#include "core/files/AtomicFile.h"
#include "core/log/MzLog.h"

namespace Telk {

namespace {
// Passes the length explicitly, so the key's bytes are read as UTF-8 up to its size rather than up
// to a first NUL.
QString qkey(const std::string& key) { return QString::fromUtf8(key.c_str(), static_cast<int>(key.size())); }
}

QtKVStore::QtKVStore(std::string fileName, std::shared_ptr<IFileUtil> fileUtil)
    : fileName_(std::move(fileName)), fileUtil_(std::move(fileUtil))
{
    loadFromFile();
}

Nullable<std::string> QtKVStore::getFilePath() const
{
    // An empty file name gives no path: loading then does nothing, and saving reports success
    // without writing.
    if (fileName_.empty())
        return {};
    return fileUtil_->writableDir() + "/" + fileName_;
}

void QtKVStore::loadFromFile()
{
    const Nullable<std::string> path = getFilePath();
    if (path.isNull())
        return;
    const QString qpath = QString::fromStdString(path.value());
    QFile f(qpath);
    // No file yet is the first start, not a fault: the defaults stand until
    // the first save writes one.
    if (!f.exists())
        return;
    if (!f.open(QIODevice::ReadOnly)) {
        MzLog("Warning: cannot open input file: %s", fileName_.c_str());
        return;
    }
    const QByteArray bytes = f.readAll();
    f.close();
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &err);
    // The file is read before the lock is taken; only the replacement of root_ is guarded.
    std::lock_guard<std::mutex> lock(mutex_);
    if (err.error == QJsonParseError::NoError && doc.isObject()) {
        root_ = doc.object();
        return;
    }
    // A parse error and a well-formed document whose top level is not an object both end here and
    // leave the store empty.
    root_ = QJsonObject();
    // Keep the unreadable file for the user rather than overwrite it on the
    // next save.
    const QString aside = qpath + ".unreadable-" + QDateTime::currentDateTimeUtc().toString("yyyyMMddHHmmss");
    if (QFile::rename(qpath, aside))
        MzLog("Warning: settings file %s could not be read; kept as %s", fileName_.c_str(),
              QFileInfo(aside).fileName().toUtf8().constData());
    else
        MzLog("Warning: settings file %s could not be read and could not be moved aside", fileName_.c_str());
}

bool QtKVStore::saveToFile()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return saveLocked();
}

// The caller must hold mutex_. The whole object is serialised each time, so a save costs the size
// of all the settings, not of the one changed key.
bool QtKVStore::saveLocked()
{
    const Nullable<std::string> path = getFilePath();
    if (path.isNull())
        return true;
    const QByteArray bytes = QJsonDocument(root_).toJson(QJsonDocument::Indented);
    if (!writeFileAtomically(path.value(), bytes.toStdString())) {
        MzLog("Warning: cannot open output file: %s", fileName_.c_str());
        return false;
    }
    return true;
}

QJsonObject QtKVStore::getRootObject()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return root_;
}

void QtKVStore::setRootObject(const QJsonObject& root)
{
    std::lock_guard<std::mutex> lock(mutex_);
    root_ = root;
    saveLocked();
}

// A missing key yields an undefined QJsonValue, which fails every type test below, so each load
// falls back to its default.
QJsonValue QtKVStore::value(const std::string& key) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return root_.value(qkey(key));
}

void QtKVStore::set(const std::string& key, const QJsonValue& v)
{
    std::lock_guard<std::mutex> lock(mutex_);
    root_.insert(qkey(key), v);
    // The change stays in memory whether or not the file write succeeds.
    saveLocked();
}

std::string QtKVStore::loadString(const std::string& key, const std::string& defaultVal) const
{
    const QJsonValue v = value(key);
    return v.isString() ? v.toString().toUtf8().toStdString() : defaultVal;
}

bool QtKVStore::loadBool(const std::string& key, bool defaultVal) const
{
    const QJsonValue v = value(key);
    return v.isBool() ? v.toBool() : defaultVal;
}

int QtKVStore::loadInt(const std::string& key, int defaultVal) const
{
    const QJsonValue v = value(key);
    if (!v.isDouble())
        return defaultVal;
    const double d = v.toDouble();
    // JSON keeps every number as a double: 3.0 gives 3, while 2.5, or 3e9 (beyond int), gives the
    // default.
    if (std::floor(d) != d || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
        return defaultVal;
    return static_cast<int>(d);
}

double QtKVStore::loadDouble(const std::string& key, double defaultVal) const
{
    const QJsonValue v = value(key);
    return v.isDouble() ? v.toDouble() : defaultVal;
}

void QtKVStore::saveString(const std::string& key, const std::string& val) { set(key, QString::fromUtf8(val.c_str(), static_cast<int>(val.size()))); }
void QtKVStore::saveBool(const std::string& key, bool val) { set(key, val); }
void QtKVStore::saveInt(const std::string& key, int val) { set(key, val); }
void QtKVStore::saveDouble(const std::string& key, double val) { set(key, val); }

bool QtKVStore::exists(const std::string& key) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return root_.contains(qkey(key));
}

void QtKVStore::remove(const std::string& key)
{
    std::lock_guard<std::mutex> lock(mutex_);
    root_.remove(qkey(key));
    saveLocked();
}

}  // namespace Telk

/*
 * Forwards each page call to the shared IKVStore, turning keys and string values between QString
 * and UTF-8 std::string. Numbers and booleans pass through unchanged, and the underlying store
 * applies the defaults, not this class.
 */
#include "core/settings/QmlKVStore.h"

namespace Telk {

namespace {
std::string u8(const QString& s) { return s.toUtf8().toStdString(); }
}

QString QmlKVStore::loadString(const QString& key, const QString& defaultVal) const
{
    // The default goes down as UTF-8 too, so an absent key gives back the same text the page
    // passed in.
    return QString::fromStdString(store_->loadString(u8(key), u8(defaultVal)));
}
bool QmlKVStore::loadBool(const QString& key, bool defaultVal) const { return store_->loadBool(u8(key), defaultVal); }
int QmlKVStore::loadInt(const QString& key, int defaultVal) const { return store_->loadInt(u8(key), defaultVal); }
double QmlKVStore::loadDouble(const QString& key, double defaultVal) const { return store_->loadDouble(u8(key), defaultVal); }
void QmlKVStore::saveString(const QString& key, const QString& val) { store_->saveString(u8(key), u8(val)); }
void QmlKVStore::saveBool(const QString& key, bool val) { store_->saveBool(u8(key), val); }
void QmlKVStore::saveInt(const QString& key, int val) { store_->saveInt(u8(key), val); }
void QmlKVStore::saveDouble(const QString& key, double val) { store_->saveDouble(u8(key), val); }

}  // namespace Telk

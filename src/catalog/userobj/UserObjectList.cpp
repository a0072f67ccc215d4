/*
 * Keeps one list of user objects in memory and in the store. Every change goes through
 * saveToStore, which encodes each object with the codec and replaces the stored array. A scratch
 * object, decoded from empty JSON, is the template for reading the mount's current position.
 */
#include "catalog/userobj/UserObjectList.h"

#include <QJsonArray>

namespace Telk {

UserObjectList::UserObjectList(std::shared_ptr<ITaskProfileJSON> codec, std::shared_ptr<IKVStore> store,
                               UserObjectMode_::E mode, QObject* parent)
    : IUserObjectList(parent), codec_(std::move(codec)), store_(std::move(store)), key_(storeKey(mode))
{
    loadFromStore();
}

std::string UserObjectList::storeKey(UserObjectMode_::E mode)
{
    switch (mode) {
    case UserObjectMode_::CE:
        return "userobj.radec";
    case UserObjectMode_::TE:
        return "userobj.axis";
    }
    // A mode outside the enum gives an empty key, for which loading and saving do nothing.
    return {};
}

void UserObjectList::loadFromStore()
{
    objects_.clear();
    // An element that is not a JSON object decodes as an empty object, which gives the factory's
    // default values.
    for (const QJsonValue& v : loadStoredArray(store_.get(), key_))
        objects_.push_back(codec_->loadProfile(v.toObject()));
    scratch_ = codec_->loadProfile(QJsonObject {});
}

void UserObjectList::saveToStore()
{
    QJsonArray array;
    for (const auto& o : objects_)
        array.append(codec_->saveProfile(o.get()));
    saveStoredArray(store_.get(), key_, array);
}

void UserObjectList::setList(const QList<QObject*>& objects)
{
    objects_ = reorderedAs(objects_, objects);
    saveToStore();
    emit listChanged();
}

IUserObject* UserObjectList::load(int index)
{
    // A negative index is read as 0, e.g. -3 loads the first object; a copy is returned, so edits
    // leave the list alone.
    const size_t i = index < 0 ? 0 : static_cast<size_t>(index);
    if (i >= objects_.size())
        return nullptr;
    return objects_[i]->clone();
}

void UserObjectList::save(IUserObject* profile)
{
    if (!profile)
        return;
    const QString invalid = profile->invalidValues();
    if (!invalid.isEmpty()) {
        emit invalidValue(invalid);
        return;
    }
    // Only the first object with exactly the same name is removed, e.g. saving B into [A, B, C]
    // gives [B', A, C].
    for (auto it = objects_.begin(); it != objects_.end(); ++it) {
        if ((*it)->name() == profile->name()) {
            objects_.erase(it);
            break;
        }
    }
    // A copy is stored, so the caller keeps its own object.
    objects_.insert(objects_.begin(), std::shared_ptr<IUserObject>(profile->clone()));
    saveToStore();
    emit listChanged();
}

IUserObject* UserObjectList::objectLoadCurrent() { return scratch_->clone(); }

}  // namespace Telk

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "catalog/userobj/ITaskProfileJSON.h"
#include "catalog/userobj/IUserObjectList.h"
#include "catalog/userobj/StoredList.h"
#include "catalog/userobj/UserObjectMode.h"
#include "core/settings/IKVStore.h"

namespace Telk {

// A list of user objects kept as a JSON array under "userobj.radec" (CE)
// or "userobj.axis" (TE); every change rewrites the whole array. An object
// whose values are not numbers is not saved.
class UserObjectList : public IUserObjectList {
    Q_OBJECT
public:
    UserObjectList(std::shared_ptr<ITaskProfileJSON> codec, std::shared_ptr<IKVStore> store,
                   UserObjectMode_::E mode, QObject* parent = nullptr);

    QList<QObject*> list() const override { return asObjectList(objects_); }
    void setList(const QList<QObject*>& objects) override;
    IUserObject* load(int index) override;
    void save(IUserObject* profile) override;
    IUserObject* objectLoadCurrent() override;

    static std::string storeKey(UserObjectMode_::E mode);

private:
    void loadFromStore();
    void saveToStore();

    std::shared_ptr<ITaskProfileJSON> codec_;
    std::shared_ptr<IKVStore> store_;
    std::string key_;
    std::vector<std::shared_ptr<IUserObject>> objects_;
    std::shared_ptr<IUserObject> scratch_;
};

}  // namespace Telk

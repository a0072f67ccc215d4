/*
 * Tests UserObjectList, which keeps user-made objects in a key-value store as JSON arrays. CE
 * profiles live under userobj.radec and TE profiles under userobj.axis, each through its own
 * ITaskProfileJSON codec. A freshly made list shows what an earlier one saved, so building a new
 * list is how the tests check what was written. They cover round trips, defaults for missing or
 * mistyped fields, replace-by-name with the newest first, copies from load, reordering limited to
 * the list's own objects, refusal of non-finite values, and the placeholder current object.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <cmath>
#include <limits>

#include "catalog/CatalogTestSupport.h"
#include "catalog/userobj/TaskProfileJSON_CE.h"
#include "catalog/userobj/TaskProfileJSON_TE.h"
#include "catalog/userobj/TaskProfile_CE_Factory.h"
#include "catalog/userobj/TaskProfile_TE_Factory.h"
#include "catalog/userobj/UserObjectList.h"
#include "common/MemoryKVStore.h"

using namespace Telk;
using namespace catalogtest;

namespace {

class UserObjectListTest : public ::testing::Test {
protected:
    std::shared_ptr<MemoryKVStore> store = std::make_shared<MemoryKVStore>();
    std::shared_ptr<HandPlacedSky> sky = std::make_shared<HandPlacedSky>();
    std::shared_ptr<ITaskProfileJSON> ceCodec =
        std::make_shared<TaskProfileJSON_CE>(std::make_shared<TaskProfile_CE_Factory>(sky, nullptr));
    std::shared_ptr<ITaskProfileJSON> teCodec =
        std::make_shared<TaskProfileJSON_TE>(std::make_shared<TaskProfile_TE_Factory>(sky, nullptr));

    std::unique_ptr<UserObjectList> ceList() { return std::make_unique<UserObjectList>(ceCodec, store, UserObjectMode_::CE); }
    std::unique_ptr<UserObjectList> teList() { return std::make_unique<UserObjectList>(teCodec, store, UserObjectMode_::TE); }

    // Writes a valid JSON array as an array and anything else as a plain string, so a test can
    // plant malformed data under a key.
    void storeJson(const char* key, const char* json)
    {
        QJsonObject root = store->getRootObject();
        root.insert(key, QJsonDocument::fromJson(json).isArray() ? QJsonValue(QJsonDocument::fromJson(json).array())
                                                                 : QJsonValue(QString::fromLatin1(json)));
        store->setRootObject(root);
    }

    // Builds a profile with null constructor arguments; save takes it by raw pointer, and the
    // unique_ptr keeps ownership with the caller.
    static std::unique_ptr<TaskProfile_CE> ce(const char* name, double ra, double dec, bool j2000)
    {
        auto p = std::make_unique<TaskProfile_CE>(nullptr, nullptr);
        p->set_name(name);
        p->set_ra(ra);
        p->set_dec(dec);
        p->set_isJ2000(j2000);
        return p;
    }
    static std::unique_ptr<TaskProfile_TE> te(const char* name, double axis1, double axis2)
    {
        auto p = std::make_unique<TaskProfile_TE>(nullptr, nullptr);
        p->set_name(name);
        p->set_axis1(axis1);
        p->set_axis2(axis2);
        return p;
    }
    // Reads names through IUserObject in list order.
    static QStringList names(const IUserObjectList& list)
    {
        QStringList out;
        for (QObject* o : list.list())
            out << qobject_cast<IUserObject*>(o)->name();
        return out;
    }
};

TEST_F(UserObjectListTest, ObjectsSurviveTheStoreUnderTheirKeys)
{
    {
        // These lists are destroyed at the end of the block, before the store is read back.
        auto celestial = ceList();
        celestial->save(ce("Garden gnome star", 5.5, -12.25, false).get());
        celestial->save(ce("Ω Centauri", 13.4458, -47.4794, true).get());
        auto terrestrial = teList();
        terrestrial->save(te("Church tower", 123.5, -4.75).get());
    }
    const QJsonObject root = store->getRootObject();
    EXPECT_EQ(root.value("userobj.radec").toArray().size(), 2);
    // Each axis entry holds exactly the keys name, axis1 and axis2.
    EXPECT_EQ(root.value("userobj.axis").toArray().at(0).toObject(),
              (QJsonObject {{"name", "Church tower"}, {"axis1", 123.5}, {"axis2", -4.75}}));

    auto celestial = ceList();
    // Newest first: Ω Centauri was saved second, so load(1) gives the garden star.
    ASSERT_EQ(names(*celestial), (QStringList {"Ω Centauri", "Garden gnome star"}));
    std::unique_ptr<IUserObject> loaded(celestial->load(1));
    auto* garden = qobject_cast<ITaskProfile_CE*>(loaded.get());
    ASSERT_TRUE(garden);
    EXPECT_EQ(garden->ra(), 5.5);
    EXPECT_EQ(garden->dec(), -12.25);
    EXPECT_FALSE(garden->isJ2000());

    std::unique_ptr<IUserObject> tower(teList()->load(0));
    auto* t = qobject_cast<ITaskProfile_TE*>(tower.get());
    ASSERT_TRUE(t);
    EXPECT_EQ(t->name(), "Church tower");
    EXPECT_EQ(t->axis1(), 123.5);
    EXPECT_EQ(t->axis2(), -4.75);
}

TEST_F(UserObjectListTest, MissingOrMistypedValuesGiveDefaults)
{
    // The first entry has ra as a string, the second has no name and j2000 as a number, and the
    // third is not an object. Each still yields a profile, with defaults of 0, empty and true.
    storeJson("userobj.radec", R"([{"name": "A", "ra": "5"}, {"dec": 30, "j2000": 0}, 7])");
    // A non-array under the axis key gives an empty TE list.
    storeJson("userobj.axis", R"({"not": "an array"})");
    auto celestial = ceList();
    ASSERT_EQ(celestial->list().size(), 3);
    struct Expected {
        const char* name;
        double ra;
        double dec;
        bool j2000;
    };
    const Expected expected[] = {{"A", 0, 0, true}, {"", 0, 30, true}, {"", 0, 0, true}};
    for (int i = 0; i < 3; ++i) {
        auto* p = qobject_cast<ITaskProfile_CE*>(celestial->list()[i]);
        EXPECT_EQ(p->name(), expected[i].name) << i;
        EXPECT_EQ(p->ra(), expected[i].ra) << i;
        EXPECT_EQ(p->dec(), expected[i].dec) << i;
        EXPECT_EQ(p->isJ2000(), expected[i].j2000) << i;
    }
    EXPECT_TRUE(teList()->list().isEmpty());
}

TEST_F(UserObjectListTest, SaveReplacesTheSameNameAndPutsItFirst)
{
    auto list = teList();
    QSignalSpy changed(list.get(), &IUserObjectList::listChanged);
    list->save(te("A", 1, 1).get());
    list->save(te("B", 2, 2).get());
    list->save(te("C", 3, 3).get());
    // Saving B again removes the old B and puts the new one first. Lower-case b is a separate
    // entry, giving the order b, B, C, A.
    list->save(te("B", 20, 20).get());
    list->save(te("b", 9, 9).get());  // names are compared exactly
    EXPECT_EQ(names(*list), (QStringList {"b", "B", "C", "A"}));
    EXPECT_EQ(qobject_cast<ITaskProfile_TE*>(list->list()[1])->axis1(), 20);
    // One listChanged per save, the replacement included.
    EXPECT_EQ(changed.count(), 5);
    EXPECT_EQ(names(*teList()), (QStringList {"b", "B", "C", "A"}));
}

TEST_F(UserObjectListTest, LoadGivesCopiesAndCountsBelowZeroAsZero)
{
    auto list = ceList();
    // On an empty list, load gives null.
    EXPECT_EQ(list->load(0), nullptr);
    list->save(ce("First", 1, 2, true).get());
    list->save(ce("Second", 3, 4, true).get());
    // -3 is read as 0, the newest entry.
    std::unique_ptr<IUserObject> first(list->load(-3));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name(), "Second");
    // Index 2 is past the end of a two-entry list.
    EXPECT_EQ(list->load(2), nullptr);

    // Editing the copy leaves the list as it is.
    first->set_name("Edited");
    qobject_cast<ITaskProfile_CE*>(first.get())->set_ra(12);
    EXPECT_EQ(names(*list), (QStringList {"Second", "First"}));
    EXPECT_EQ(qobject_cast<ITaskProfile_CE*>(list->list()[0])->ra(), 3);
}

TEST_F(UserObjectListTest, ReorderingAndDeletingKeepOnlyTheListsOwnObjects)
{
    auto list = teList();
    for (const char* n : {"A", "B", "C"})
        list->save(te(n, 0, 0).get());
    QList<QObject*> objects = list->list();  // C, B, A
    TaskProfile_TE stranger(nullptr, nullptr);
    // setList keeps only objects the list already owns, each once: the stranger and the second A
    // are dropped, leaving A, C.
    list->setList({objects[2], &stranger, objects[0], objects[2]});
    EXPECT_EQ(names(*list), (QStringList {"A", "C"}));
    EXPECT_EQ(list->list()[0], objects[2]);  // the same object, not a copy
    // A fresh list shows the new order, so setList also writes to the store.
    EXPECT_EQ(names(*teList()), (QStringList {"A", "C"}));
}

TEST_F(UserObjectListTest, ValuesThatAreNotNumbersAreNotSaved)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::unique_ptr<IUserObject> profile;
        bool celestial;
        const char* message;
    };
    // Infinity is refused like NaN, as the second axis case shows.
    Case cases[] = {
        {te("Bad axis 1", nan, 0), false, "Axis1 is not a number"},
        {te("Bad axis 2", 10, std::numeric_limits<double>::infinity()), false, "Axis2 is not a number"},
        {ce("Bad ra", nan, 0, true), true, "R.A. is not a number"},
        {ce("Bad dec", 1, nan, false), true, "Dec is not a number"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.message);
        auto list = c.celestial ? ceList() : teList();
        QSignalSpy refused(list.get(), &IUserObjectList::invalidValue);
        const int writes = store->writeCount();
        list->save(c.profile.get());
        ASSERT_EQ(refused.count(), 1);
        EXPECT_EQ(refused.at(0).at(0).toString(), c.message);
        EXPECT_TRUE(list->list().isEmpty());
        // An unchanged write count shows a refused save never touches the store.
        EXPECT_EQ(store->writeCount(), writes);
    }
}

TEST_F(UserObjectListTest, CurrentObjectWithoutAMountIsZeroOfJ2000)
{
    for (bool celestial : {true, false}) {
        auto list = celestial ? ceList() : teList();
        std::unique_ptr<IUserObject> current(list->objectLoadCurrent());
        ASSERT_TRUE(current);
        if (celestial)
            qobject_cast<ITaskProfile_CE*>(current.get())->set_isJ2000(false);
        QSignalSpy loaded(current.get(), &IUserObject::loaded);
        current->loadCurrentAsync();
        // Without a mount the answer is queued on the event loop, so loaded fires only once wait
        // runs it.
        EXPECT_EQ(loaded.count(), 0);  // answered through the event loop
        ASSERT_TRUE(loaded.wait(1000));
        EXPECT_EQ(current->name(), "Current object");
        if (auto* p = qobject_cast<ITaskProfile_CE*>(current.get())) {
            EXPECT_EQ(p->ra(), 0);
            EXPECT_EQ(p->dec(), 0);
            EXPECT_TRUE(p->isJ2000());
        } else {
            auto* t = qobject_cast<ITaskProfile_TE*>(current.get());
            EXPECT_EQ(t->axis1(), 0);
            EXPECT_EQ(t->axis2(), 0);
        }
        // A new one each time: the list keeps none of them.
        std::unique_ptr<IUserObject> other(list->objectLoadCurrent());
        EXPECT_NE(other.get(), current.get());
        // The new object has an empty name until it is loaded.
        EXPECT_EQ(other->name(), "");
    }
}

}  // namespace

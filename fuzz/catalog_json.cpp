// The user's object lists and camera programme as the settings file holds
// them (JSON arrays of objects). Any JSON - or the same JSON placed under
// each list's key - loads without a fault; every camera group loaded is one
// the programme can run; and saving the lists and loading them again gives
// the same lists.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <cstdint>

#include "FuzzSupport.h"
#include "catalog/CatalogTestSupport.h"
#include "catalog/camera/ITaskProfile_Camera.h"
#include "catalog/userobj/ITaskProfile_CE.h"
#include "catalog/userobj/ITaskProfile_TE.h"
#include "catalog/userobj/MakeProfileList.h"
#include "common/MemoryKVStore.h"
#include "mount/connect/WritableMountConnection.h"

using namespace Telk;

namespace {

bool same(double a, double b) { return a == b || (!std::isfinite(a) && !std::isfinite(b)); }

// Finite numbers and names survive; a number JSON cannot hold is written as
// null and comes back as the default, which is fine for an object that was
// refused as invalid anyway.
void compareUserObjects(const QList<QObject*>& before, const QList<QObject*>& after)
{
    fuzz::check(before.size() == after.size(), "user objects lost or gained by a save");
    for (int i = 0; i < before.size(); ++i) {
        const auto* a = qobject_cast<IUserObject*>(before[i]);
        const auto* b = qobject_cast<IUserObject*>(after[i]);
        fuzz::check(a && b && a->name() == b->name(), "user object name changed by a save");
        if (!a->invalidValues().isEmpty())
            continue;
        if (const auto* ca = qobject_cast<const ITaskProfile_CE*>(a)) {
            const auto* cb = qobject_cast<const ITaskProfile_CE*>(b);
            fuzz::check(cb && same(ca->ra(), cb->ra()) && same(ca->dec(), cb->dec()) && ca->isJ2000() == cb->isJ2000(),
                        "celestial object changed by a save");
        } else {
            const auto* ta = qobject_cast<const ITaskProfile_TE*>(a);
            const auto* tb = qobject_cast<const ITaskProfile_TE*>(b);
            fuzz::check(ta && tb && same(ta->axis1(), tb->axis1()) && same(ta->axis2(), tb->axis2()),
                        "terrestrial object changed by a save");
        }
    }
}

void checkCameraGroups(const QList<QObject*>& groups)
{
    for (QObject* o : groups) {
        const auto* g = qobject_cast<ITaskProfile_Camera*>(o);
        fuzz::check(g != nullptr, "camera programme holds something else");
        fuzz::check(g->invalidValues().isEmpty(), "camera group loaded with values the programme cannot run");
        (void)g->exposureCur();
        (void)g->photoIntervalCur();
        (void)g->photosCur();
    }
}

void run(const QJsonObject& root)
{
    auto store = std::make_shared<MemoryKVStore>();
    store->setRootObject(root);
    auto sky = std::make_shared<catalogtest::HandPlacedSky>();
    // No mount: the lists load and save without one.
    auto connection = std::make_shared<WritableMountConnection>();
    auto [ce, te, camera] = makeProfileList(store, sky, connection);
    checkCameraGroups(camera->list());
    for (int i = -1; i <= ce->list().size(); ++i)
        delete ce->load(i);
    delete te->objectLoadCurrent();

    ce->setList(ce->list());
    te->setList(te->list());
    camera->setList(camera->list());
    auto [ce2, te2, camera2] = makeProfileList(store, sky, connection);
    compareUserObjects(ce->list(), ce2->list());
    compareUserObjects(te->list(), te2->list());
    const QList<QObject*> g1 = camera->list();
    const QList<QObject*> g2 = camera2->list();
    fuzz::check(g1.size() == g2.size(), "camera groups lost or gained by a save");
    for (int i = 0; i < g1.size(); ++i) {
        const auto* a = qobject_cast<ITaskProfile_Camera*>(g1[i]);
        const auto* b = qobject_cast<ITaskProfile_Camera*>(g2[i]);
        fuzz::check(a->exposureSec() == b->exposureSec() && a->photoIntervalSec() == b->photoIntervalSec()
                        && a->photos() == b->photos() && a->enExposure() == b->enExposure(),
                    "camera group changed by a save");
    }
}

}  // namespace

MZ_FUZZ_WITH_QT()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 65536)
        return 0;
    const QJsonDocument doc =
        QJsonDocument::fromJson(QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<int>(size)));
    if (doc.isObject())
        run(doc.object());
    if (doc.isArray()) {
        QJsonObject root;
        for (const char* key : {"userobj.radec", "userobj.axis", "exp_groups"})
            root.insert(key, doc.array());
        run(root);
    }
    return 0;
}

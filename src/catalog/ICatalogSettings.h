#pragma once

#include <QObject>
#include <cstddef>
#include <vector>

#include "astro/objects/AstroObj.h"
#include "catalog/CatalogSortOrder.h"
#include "core/math/U_ASTRO_COORD.h"
#include "core/threads/CallbackList.h"
#include "core/values/Nullable.h"
#include "mount/SlewToProhibition.h"
#include "mount/object/IObserveSunPermission.h"

namespace Telk {

// The user's catalogue choices ("inj_catalogSettings"), and the two
// questions every shown object is asked: is it hidden from the lists, and
// would a Go-To to it be refused. Main thread.
// The Sun permission is also what the mount's Sun guard asks before every
// Go-To.
class ICatalogSettings : public QObject, public IObserveSunPermission {
    Q_OBJECT
    Q_PROPERTY(Telk::CatalogSortOrder_::E sortOrder READ sortOrder WRITE setSortOrder NOTIFY settingsChanged_q)
    Q_PROPERTY(bool enableVmagFilter READ enableVmagFilter WRITE setEnableVmagFilter NOTIFY settingsChanged_q)
    Q_PROPERTY(float maxStarVmag READ maxStarVmag WRITE setMaxStarVmag NOTIFY settingsChanged_q)
    Q_PROPERTY(float maxDsoVmag READ maxDsoVmag WRITE setMaxDsoVmag NOTIFY settingsChanged_q)
    Q_PROPERTY(bool enableAltRangeViewFilter READ enableAltRangeViewFilter WRITE setEnableAltRangeViewFilter
                   NOTIFY settingsChanged_q)
    Q_PROPERTY(bool enableObserveSun READ enableObserveSun WRITE setEnableObserveSun NOTIFY settingsChanged_q)

public:
    explicit ICatalogSettings(QObject* parent = nullptr) : QObject(parent) {}
    ~ICatalogSettings() override = default;

    virtual CatalogSortOrder_::E sortOrder() = 0;
    virtual void setSortOrder(CatalogSortOrder_::E order) = 0;
    virtual bool enableVmagFilter() = 0;
    virtual void setEnableVmagFilter(bool on) = 0;
    // The faintest magnitude listed for stars, and for everything else.
    virtual float maxStarVmag() = 0;
    virtual void setMaxStarVmag(float vmag) = 0;
    virtual float maxDsoVmag() = 0;
    virtual void setMaxDsoVmag(float vmag) = 0;
    // Whether objects below the minimum Go-To altitude are left out of lists.
    virtual bool enableAltRangeViewFilter() = 0;
    virtual void setEnableAltRangeViewFilter(bool on) = 0;
    // The user's permission to point near the Sun; it lapses by itself.
    // Thread-safe.
    bool enableObserveSun() override = 0;
    virtual void setEnableObserveSun(bool on) = 0;

    // Whether the filters hide the object from a list. azAlt, when given,
    // is the object's azimuth and altitude now (saves a conversion).
    virtual bool isFilteredFromList(const AstroObj& object, bool useDsoVmagLimit,
                                    const Nullable<U_ASTRO_COORD>& azAlt) = 0;
    // Why a Go-To to raDecNow (right ascension and declination of date)
    // must be refused; empty when it is allowed.
    virtual Nullable<SlewToProhibition_::E> slewToProhibition(U_ASTRO_COORD raDecNow,
                                                              const Nullable<U_ASTRO_COORD>& azAlt) = 0;
    // slewToProhibition of each raDecNow[i] with its azAlt[i] (both of one
    // size); an implementation may read the limits, the Sun permission and
    // the Sun's place once for the whole batch.
    virtual std::vector<Nullable<SlewToProhibition_::E>> slewToProhibitions(const std::vector<U_ASTRO_COORD>& raDecNow,
                                                                           const std::vector<U_ASTRO_COORD>& azAlt)
    {
        std::vector<Nullable<SlewToProhibition_::E>> out;
        out.reserve(raDecNow.size());
        for (std::size_t i = 0; i < raDecNow.size() && i < azAlt.size(); ++i)
            out.push_back(slewToProhibition(raDecNow[i], azAlt[i]));
        return out;
    }

    // Called after any setting changed (also the Go-To altitude range),
    // before settingsChanged_q.
    CallbackList<void()> settingsChanged;

signals:
    void settingsChanged_q();
};

}  // namespace Telk

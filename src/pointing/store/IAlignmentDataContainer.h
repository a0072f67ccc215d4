#pragma once

#include <QObject>
#include <utility>
#include <vector>

#include "astro/objects/AstroListUIItem.h"
#include "core/threads/CallbackList.h"
#include "pointing/format/TransportAlignmentData.h"
#include "pointing/model/ALIGNMENT_DATA.h"
#include "pointing/model/SyncSamples.h"

namespace Telk {

// The pointing model in force and its sync samples: the one writer of the
// shared model holder the transforms read. Error terms and polar-axis error
// are offered to the pages in arcminutes. Callable from any thread: readers
// get copies, writers are taken one at a time.
class IAlignmentDataContainer : public QObject {
    Q_OBJECT
    Q_PROPERTY(int alignedStarCount READ alignedStarCount NOTIFY valueChanged)
    Q_PROPERTY(double idAmin READ idAmin NOTIFY valueChanged)
    Q_PROPERTY(double chAmin READ chAmin WRITE setChAmin NOTIFY valueChanged)
    Q_PROPERTY(double npAmin READ npAmin WRITE setNpAmin NOTIFY valueChanged)
    Q_PROPERTY(double melAmin READ melAmin NOTIFY valueChanged)
    Q_PROPERTY(double mazAmin READ mazAmin NOTIFY valueChanged)
    Q_PROPERTY(double tiltAmin READ tiltAmin NOTIFY valueChanged)
    Q_PROPERTY(std::vector<Telk::AstroListUIItem> syncSamples_UI READ syncSamples_UI NOTIFY valueChanged)

public:
    using QObject::QObject;
    ~IAlignmentDataContainer() override = default;

    virtual bool hasAlignmentData() = 0;
    // A copy of the model in force; "Read null Nullable" without a model.
    virtual ALIGNMENT_DATA alignmentData() = 0;
    // A copy of the samples in force.
    virtual SyncSamples syncSamples() = 0;
    // Sets the model (null: the default model of the adopted mount) and the
    // samples, stores them for the mount, then notifies.
    virtual void setAlignmentData(const ALIGNMENT_DATA* ad, SyncSamples&& samples) = 0;
    // The default model of the adopted mount for the current location.
    Q_INVOKABLE virtual void reset() = 0;
    // reset() keeping the current CH and NP.
    virtual void resetKeepingChNp() = 0;
    // 0 without a fitted model, else 1, 2 or 3 by the fit's method.
    virtual int alignedStarCount() = 0;
    virtual double idAmin() = 0;
    virtual double chAmin() = 0;
    virtual double npAmin() = 0;
    virtual double melAmin() = 0;
    virtual double mazAmin() = 0;
    virtual double tiltAmin() = 0;
    virtual void setChAmin(double amin) = 0;
    virtual void setNpAmin(double amin) = 0;
    // (Maz, Mel) of the model in force.
    virtual std::pair<double, double> calculateMelMaz() = 0;
    virtual std::vector<AstroListUIItem> syncSamples_UI() = 0;
    // Whether the record was made on the adopted mount (version, mode and
    // kind); false before a mount was adopted.
    virtual bool tadIdentityMatchesCurrent(const TransportAlignmentData& tad) = 0;
    // Takes a model from outside: for another mount, that mount is adopted
    // and the model stored for it.
    virtual void loadTad(const TransportAlignmentData& tad) = 0;
    // The model in force with the adopted mount, the location and samples.
    virtual TransportAlignmentData getTad() = 0;
    // getTad(), else the stored model, else a default one.
    virtual TransportAlignmentData getAnyTad() = 0;

    // Called on every change of the model, before valueChanged.
    CallbackList<void()> changed;

signals:
    void valueChanged();
};

}  // namespace Telk

#pragma once

#include <QObject>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "mount/tasks/AZTrackingLogger.h"

namespace Telk {

// Developer object for tuning altazimuth tracking: reads and writes the
// controller's three constants and shows its last steps. Creating it
// installs the process-wide tracking logger (the first one made is kept),
// so every altazimuth tracking run from then on reports to it.
class TestAZTracking : public QObject {
    Q_OBJECT
    Q_PROPERTY(double p READ p WRITE setP NOTIFY pChanged)
    Q_PROPERTY(double i READ i WRITE setI NOTIFY iChanged)
    Q_PROPERTY(double d READ d WRITE setD NOTIFY dChanged)
    Q_PROPERTY(QStringList streamChannels READ streamChannels CONSTANT)
    Q_PROPERTY(int streamLength READ streamLength CONSTANT)
public:
    static constexpr int kStreamLength = 4;

    explicit TestAZTracking(QObject* parent = nullptr);
    ~TestAZTracking() override;

    double p() const;
    double i() const;
    double d() const;
    void setP(double v);
    void setI(double v);
    void setD(double v);
    QStringList streamChannels() const;
    int streamLength() const { return kStreamLength; }

    // Channel 0..3 ("err P", "err I", "err D", "pidOut"), `index` steps back
    // from the newest, axis 0 or 1; 0.0 outside.
    Q_INVOKABLE double streamValue(int channelIndex, int index, int axis) const;

signals:
    void pChanged();
    void iChanged();
    void dChanged();
    // After every controller step the logger records; emitted on the
    // tracking thread.
    void streamChanged();

private:
    // Null when another kind of logger was installed first.
    std::shared_ptr<AZTrackingLogger> logger_;
    std::uint64_t callbackId_ = 0;
};

}  // namespace Telk

/*
 * Declares a QObject that exposes one descriptor's name, UUID, value, handle and type as constant
 * read-only properties. It is built from a BLEDescriptor that it keeps by value.
 */
#pragma once

#include "link/ble/BLEDescriptor.h"

#include <QObject>
#include <QString>

namespace Telk {

// One descriptor of a discovered characteristic, with display texts.
class BLEDescriptorInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString descriptorName READ getName CONSTANT)
    Q_PROPERTY(QString descriptorUuid READ getUuid CONSTANT)
    Q_PROPERTY(QString descriptorValue READ getValue CONSTANT)
    Q_PROPERTY(QString descriptorHandle READ getHandle CONSTANT)
    Q_PROPERTY(QString descriptorType READ getType CONSTANT)
public:
    explicit BLEDescriptorInfo(const BLEDescriptor& descriptor, QObject* parent = nullptr);

    QString getName() const;
    QString getUuid() const;
    QString getValue() const;
    QString getHandle() const;
    QString getType() const;
    BLEDescriptor getDescriptor() const;

private:
    // Held const because the properties are declared CONSTANT and nothing may change them after
    // construction.
    const BLEDescriptor descriptor_;
};

}  // namespace Telk

#pragma once

#include <QBluetoothUuid>
#include <QByteArray>
#include <QMetaType>
#include <QString>

namespace Telk {

// One GATT descriptor as the Bluetooth LE seam hands it out: a snapshot of
// what the stack knew when the service's details were listed, plus where it
// sits in the service (characteristic index, descriptor index) so the backend
// can find the real descriptor again. Default-constructed means "no
// descriptor" (what an invalid Qt descriptor is).
struct BLEDescriptor {
    QBluetoothUuid uuid;
    QString name;
    QByteArray value;
    int characteristicIndex = -1;
    int index = -1;

    bool isValid() const { return characteristicIndex >= 0 && index >= 0; }

    // The 16-bit descriptor type (0x2902 for the client characteristic
    // configuration); 0 when the UUID is not a 16-bit Bluetooth UUID.
    quint16 type() const
    {
        bool ok = false;
        const quint16 t = uuid.toUInt16(&ok);
        return ok ? t : 0;
    }
};

}  // namespace Telk

Q_DECLARE_METATYPE(Telk::BLEDescriptor)

/*
 * Turns Qt Bluetooth values into text for display and for matching: UUIDs, raw values, descriptor
 * types and characteristic property sets, each by a standalone function.
 */
#include "link/ble/BLEText.h"

namespace Telk {

QString bleUuidText(const QBluetoothUuid& uuid)
{
    bool ok = false;
    // The 16-bit form is tried first, so a UUID that fits both gets the short text; no leading
    // zeros are kept, so 0x0a01 gives "0xa01".
    const quint16 v16 = uuid.toUInt16(&ok);
    if (ok)
        return QStringLiteral("0x") + QString::number(v16, 16);
    const quint32 v32 = uuid.toUInt32(&ok);
    if (ok)
        return QStringLiteral("0x") + QString::number(v32, 16);
    return uuid.toString(QUuid::WithoutBraces).toLower();
}

QString bleValueText(const QByteArray& value)
{
    if (value.isEmpty())
        return QStringLiteral("<none>");
    // Bytes that are not valid UTF-8 still give text, while the hex line always shows the exact
    // bytes: "AB" gives "AB", a line feed, then "4142".
    return QString::fromUtf8(value) + QLatin1Char('\n') + QString::fromLatin1(value.toHex());
}

QString bleDescriptorTypeText(quint16 type)
{
    switch (type) {
    case 0x2900: return QStringLiteral("Extended Properties");
    case 0x2901: return QStringLiteral("User Description");
    case 0x2902: return QStringLiteral("Client Characteristic Configuration");
    case 0x2903: return QStringLiteral("Server Characteristic Configuration");
    case 0x2904: return QStringLiteral("Presentation Format");
    case 0x2905: return QStringLiteral("Aggregate Format");
    case 0x2906: return QStringLiteral("ValidRange");
    case 0x2907: return QStringLiteral("External Report Reference");
    case 0x2908: return QStringLiteral("Report Reference");
    case 0x290B: return QStringLiteral("Environmental Sensing Configuration");
    case 0x290C: return QStringLiteral("Environmental Sensing Measurement");
    case 0x290D: return QStringLiteral("Environmental Sensing Trigger Setting");
    default: return QStringLiteral("Unknown");
    }
}

QString blePropertiesText(QLowEnergyCharacteristic::PropertyTypes properties)
{
    using P = QLowEnergyCharacteristic;
    // The table order, not the bit values, sets the word order in the text.
    static const struct {
        P::PropertyType bit;
        const char* word;
    } kWords[] = {
        {P::Read, " Read"},
        {P::Write, " Write"},
        {P::Notify, " Notify"},
        {P::Indicate, " Indicate"},
        {P::ExtendedProperty, " ExtendedProperty"},
        {P::Broadcasting, " Broadcast"},
        {P::WriteNoResponse, " WriteNoResp"},
        {P::WriteSigned, " WriteSigned"},
    };
    QString text = QStringLiteral("( ");
    for (const auto& w : kWords) {
        if (properties.testFlag(w.bit))
            text += QLatin1String(w.word);
    }
    // Each word starts with a space, so Read and Notify give "(  Read Notify )", and no flags give
    // "(  )".
    return text + QStringLiteral(" )");
}

}  // namespace Telk

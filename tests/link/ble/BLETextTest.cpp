// Display and matching texts of the Bluetooth LE objects.
#include "link/fakes/BLETestUtil.h"
#include "link/fakes/FakeBLEPeripheral.h"
#include "link/fakes/FakeBLEService.h"
#include "link/ble/BLECharacteristicInfo.h"
#include "link/ble/BLEDescriptorInfo.h"
#include "link/ble/BLEServiceInfo.h"
#include "link/ble/BLEText.h"

#include <gtest/gtest.h>

using namespace Telk;
using namespace Telk::Fake;
using P = QLowEnergyCharacteristic;

// 16- and 32-bit uuids appear as "0x" and lowercase hex without leading zeros, so 0x0001 becomes
// "0x1"; any other uuid appears in full lowercase 128-bit form without braces.
TEST(BLEText, UuidTextIsShortHexForBluetoothUuidsElseFull128Bit)
{
    const struct {
        QBluetoothUuid uuid;
        const char* text;
    } cases[] = {
        {QBluetoothUuid(quint16(0xA002)), "0xa002"},
        {QBluetoothUuid(quint16(0xC306)), "0xc306"},
        {QBluetoothUuid(quint16(0x0001)), "0x1"},  // no leading zeros
        {QBluetoothUuid(quint32(0x12345678)), "0x12345678"},
        {QBluetoothUuid(QStringLiteral("{6E400001-B5A3-F393-E0A9-E50E24DCCA9E}")),
         "6e400001-b5a3-f393-e0a9-e50e24dcca9e"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bleUuidText(c.uuid), QString::fromLatin1(c.text)) << c.text;
}

TEST(BLEText, ValueTextShowsUtf8AndHexOrNone)
{
    EXPECT_EQ(bleValueText({}), "<none>");
    EXPECT_EQ(bleValueText("=0\r"), "=0\r\n3d300d");
    EXPECT_EQ(bleValueText(QByteArray::fromHex("01FF")), QString::fromUtf8(QByteArray::fromHex("01FF")) + "\n01ff");
}

TEST(BLEText, DescriptorTypeNames)
{
    const struct {
        quint16 type;
        const char* text;
    } cases[] = {
        {0x2900, "Extended Properties"},
        {0x2902, "Client Characteristic Configuration"},
        {0x2906, "ValidRange"},
        {0x2908, "Report Reference"},
        {0x2909, "Unknown"},
        {0x290A, "Unknown"},
        {0x290B, "Environmental Sensing Configuration"},
        {0x290D, "Environmental Sensing Trigger Setting"},
        {0x290E, "Unknown"},
        {0x0000, "Unknown"},
    };
    // Codes that have no entry, such as 0x2909, 0x290A, 0x290E and 0, fall back to "Unknown".
    for (const auto& c : cases)
        EXPECT_EQ(bleDescriptorTypeText(c.type), QString::fromLatin1(c.text)) << std::hex << c.type;
}

TEST(BLEText, PropertyWordsInFixedOrder)
{
    // The words always come out in the same order whatever order the flags are given in, between
    // "(  " and " )", so an empty set gives "(  )". Broadcasting shows as "Broadcast" and
    // WriteNoResponse as "WriteNoResp".
    EXPECT_EQ(blePropertiesText({}), "(  )");
    EXPECT_EQ(blePropertiesText(P::Notify | P::Read), "(  Read Notify )");
    EXPECT_EQ(blePropertiesText(P::WriteSigned | P::WriteNoResponse | P::Broadcasting | P::ExtendedProperty
                                | P::Indicate | P::Notify | P::Write | P::Read),
              "(  Read Write Notify Indicate ExtendedProperty Broadcast WriteNoResp WriteSigned )");
}

TEST(BLEInfoObjects, DescriptorInfoTexts)
{
    BLEDescriptor d = descriptor16(0x2902, QString(), {});
    d.characteristicIndex = 0;
    d.index = 0;
    BLEDescriptorInfo info(d);
    EXPECT_EQ(info.getName(), "Unknown");
    EXPECT_EQ(info.getUuid(), "0x2902");
    EXPECT_EQ(info.getValue(), "<none>");
    EXPECT_EQ(info.getHandle(), "<handle>");
    EXPECT_EQ(info.getType(), "Client Characteristic Configuration");
    // The descriptorType property gives the same text as getType().
    EXPECT_EQ(info.property("descriptorType").toString(), info.getType());

    BLEDescriptorInfo none{BLEDescriptor{}};
    // A default descriptor has an empty uuid text.
    EXPECT_EQ(none.getUuid(), "");
}

TEST(BLEInfoObjects, CharacteristicNameFallsBackToUserDescriptionDescriptor)
{
    BLECharacteristic c = characteristic16(
        0xC306, P::Notify,
        {descriptor16(0x2902, "Client Characteristic Configuration"), descriptor16(0x2901, "Reply channel")});
    c.index = 1;
    for (int j = 0; j < c.descriptors.size(); ++j) {
        c.descriptors[j].characteristicIndex = 1;
        c.descriptors[j].index = j;
    }
    BLECharacteristicInfo named(c);
    // With no name of its own, the name comes from the 0x2901 descriptor's text, not from the
    // first descriptor.
    EXPECT_EQ(named.getName(), "Reply channel");
    EXPECT_EQ(named.getUuid(), "0xc306");
    EXPECT_EQ(named.getPermission(), "(  Notify )");
    ASSERT_EQ(named.getDescriptors().size(), 2);
    EXPECT_EQ(named.getDescriptors().at(1)->getUuid(), "0x2901");

    c.name = "Own name";
    // A name of its own takes precedence over the descriptor's text.
    EXPECT_EQ(BLECharacteristicInfo(c).getName(), "Own name");

    BLECharacteristic bare = characteristic16(0xC302, P::Write);
    EXPECT_EQ(BLECharacteristicInfo(bare).getName(), "Unknown");
    EXPECT_EQ(BLECharacteristicInfo(bare).getUuid(), "") << "no characteristic behind it";
}

TEST(BLEInfoObjects, ServiceTypeText)
{
    const struct {
        QLowEnergyService::ServiceTypes type;
        const char* text;
    } cases[] = {
        {QLowEnergyService::PrimaryService, "<primary>"},
        {QLowEnergyService::ServiceTypes{}, "<secondary>"},
        {QLowEnergyService::PrimaryService | QLowEnergyService::IncludedService, "<primary included>"},
        {QLowEnergyService::IncludedService, "<secondary included>"},
    };
    // The PrimaryService flag gives "primary" and its absence "secondary"; IncludedService adds "
    // included". No detail discovery is needed to get the type and uuid texts.
    for (const auto& c : cases) {
        ServiceScript script;
        script.uuid = QBluetoothUuid(quint16(0xA002));
        script.type = c.type;
        BLEServiceInfo info(std::make_unique<FakeBLEService>(script), 5);
        EXPECT_EQ(info.getType(), QString::fromLatin1(c.text));
        EXPECT_EQ(info.getUuid(), "0xa002");
    }
}

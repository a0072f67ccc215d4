#include <gtest/gtest.h>

#include <QSignalSpy>
#include <thread>

#include "link/fakes/ConnectTestUtil.h"
#include "link/connect/ConnectableHelper.h"
#include "link/emulator/EmulatorTelkDevice.h"
#include "link/fakes/LinkTestUtil.h"

using namespace Telk;
using namespace Telk::Test;

namespace {

// A helper that writes each call it gets into a shared journal.
class JournalHelper : public IConnectableHelper {
public:
    JournalHelper(std::string name, std::vector<std::string>& journal) : name_(std::move(name)), journal_(journal) {}
    QVariant devicesList() override
    {
        note("devicesList");
        return QVariant(QVariantList{QString::fromStdString(name_)});
    }
    void startConnect() override { note("startConnect"); }
    void selectDevice(int i) override { note("selectDevice " + std::to_string(i)); }
    void setDeviceListFilter(DeviceListFilter) override { note("setDeviceListFilter"); }
    void setHandler(SetupHandler) override { note("setHandler"); }
    void setEmulatorEnabled(bool) override { note("setEmulatorEnabled"); }

private:
    void note(const std::string& what) { journal_.push_back(name_ + ": " + what); }
    std::string name_;
    std::vector<std::string>& journal_;
};

struct FacadeRig {
    std::vector<std::string> journal;
    std::shared_ptr<ConnectionSettings> settings = makeSettings(100, 0);
    std::shared_ptr<JournalHelper> wifi = std::make_shared<JournalHelper>("wifi", journal);
    std::shared_ptr<JournalHelper> serial;
    std::shared_ptr<JournalHelper> ble;
    std::unique_ptr<ConnectableHelper> facade;

    FacadeRig(bool withSerial, bool withBle)
    {
        if (withSerial)
            serial = std::make_shared<JournalHelper>("serial", journal);
        if (withBle)
            ble = std::make_shared<JournalHelper>("ble", journal);
        facade = std::make_unique<ConnectableHelper>(settings, wifi, serial, ble);
    }
};

// Bluetooth LE counts as available for the settings' type() while it lives.
struct BleAvailable {
    BleAvailable() { recordITelkBLEImpl(true); }
    ~BleAvailable() { recordITelkBLEImpl(false); }
};

}  // namespace

// Every call goes to the helper of the chosen type alone; a type without a
// helper, and the emulator when switched off, fall back to Wi-Fi.
TEST(ConnectableHelper, RoutesByConnectionType)
{
    struct Case {
        const char* name;
        ConnectionType_::E type;
        bool withSerial;
        bool withBle;
        bool emulatorEnabled;
        const char* expected;  // nullptr: the emulator helper
    };
    const Case cases[] = {
        {"Wi-Fi", ConnectionType_::UDP, true, true, true, "wifi"},
        {"serial", ConnectionType_::Serial, true, true, true, "serial"},
        {"serial absent", ConnectionType_::Serial, false, true, true, "wifi"},
        {"Bluetooth LE", ConnectionType_::BLE, true, true, true, "ble"},
        {"Bluetooth LE absent", ConnectionType_::BLE, true, false, true, "wifi"},
        {"emulator disabled", ConnectionType_::Emulator, true, true, false, "wifi"},
        {"emulator", ConnectionType_::Emulator, true, true, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FacadeRig rig(c.withSerial, c.withBle);
        BleAvailable bleAvailable;  // after the rig's settings, which record it off
        rig.settings->setType(c.type);
        rig.facade->setEmulatorEnabled(c.emulatorEnabled);
        EXPECT_TRUE(rig.journal.empty());  // the flag is the facade's own

        std::vector<DeviceSetupFinishedData> setups;
        rig.facade->setDeviceListFilter([](unsigned char) { return true; });
        rig.facade->setHandler([&setups](DeviceSetupFinishedData d) { setups.push_back(std::move(d)); });
        const QVariant list = rig.facade->devicesList();
        rig.facade->startConnect();
        rig.facade->selectDevice(2);

        if (c.expected) {
            const std::string n = c.expected;
            EXPECT_EQ(rig.journal, (std::vector<std::string>{n + ": setDeviceListFilter", n + ": setHandler",
                                                             n + ": devicesList", n + ": startConnect",
                                                             n + ": selectDevice 2"}));
            EXPECT_EQ(list.toList().value(0).toString().toStdString(), n);
            EXPECT_TRUE(setups.empty());
        } else {
            // The emulator answers at once on this thread with a bare device.
            EXPECT_TRUE(rig.journal.empty());
            EXPECT_FALSE(list.isValid());
            ASSERT_EQ(setups.size(), 1u);
            EXPECT_NE(std::dynamic_pointer_cast<EmulatorTelkDevice>(setups[0].device), nullptr);
            EXPECT_EQ(setups[0].converser, nullptr);
            EXPECT_EQ(setups[0].converserTimeout, nullptr);
            EXPECT_EQ(setups[0].transportConverser, nullptr);
            EXPECT_EQ(setups[0].wifiModuleAddress, "");
        }
    }
}

// A stored Serial or BLE choice on a run without that transport reads as
// Wi-Fi already in the settings; the facade follows.
TEST(ConnectableHelper, UnsupportedTypeReadsAsWifi)
{
    FacadeRig rig(true, true);  // Bluetooth LE unavailable: makeSettings recorded so
    rig.settings->setType(ConnectionType_::BLE);
    rig.facade->startConnect();
    EXPECT_EQ(rig.journal, std::vector<std::string>{"wifi: startConnect"});
}

// The emulator hands over a new device on each start, and nothing before a
// handler is set.
TEST(ConnectableHelper, EmulatorMakesAFreshDeviceEachStart)
{
    ConnectableHelper::EmulatorConnectableHelper emu;
    emu.startConnect();  // no handler: nothing
    std::vector<std::shared_ptr<ITelkDevice>> devices;
    emu.setDeviceListFilter([](unsigned char) { return false; });
    emu.setHandler([&](DeviceSetupFinishedData d) { devices.push_back(d.device); });
    emu.startConnect();
    emu.selectDevice(0);
    emu.startConnect();
    ASSERT_EQ(devices.size(), 2u);
    EXPECT_NE(devices[0], devices[1]);
    EXPECT_FALSE(emu.devicesList().isValid());
}

// The link helpers' signals are re-emitted with their arguments, whichever
// type is current and whichever thread they come from.
TEST(ConnectableHelper, ForwardsTheHelpersSignals)
{
    FacadeRig rig(false, true);
    rig.settings->setType(ConnectionType_::UDP);
    QSignalSpy status(rig.facade.get(), &IConnectableHelper::statusChanged);
    QSignalSpy list(rig.facade.get(), &IConnectableHelper::devicesListChanged);

    emit rig.ble->statusChanged(true, "Searching", "detail");
    emit rig.wifi->devicesListChanged();
    std::thread([&] { emit rig.wifi->statusChanged(false, "Search finished", ""); }).join();
    ASSERT_TRUE(waitUntil([&] { return status.count() == 2; }));
    EXPECT_EQ(status[0], (QVariantList{true, QString("Searching"), QString("detail")}));
    EXPECT_EQ(status[1], (QVariantList{false, QString("Search finished"), QString("")}));
    EXPECT_EQ(list.count(), 1);
}

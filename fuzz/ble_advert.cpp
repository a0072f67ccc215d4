// Advertisements a Bluetooth LE scan reports - any names, signal strengths
// and manufacturer data under any company identifiers: the search lists
// exactly the devices whose data under the mount company is the mount
// marker, strongest signal first, each under its name or address.
//
// Input: one device per line, "rssi|name|company=data,company=data..." (the
// data raw bytes up to the next ',' or line end).
#include <QBluetoothAddress>
#include <QCoreApplication>
#include <QVariantList>
#include <algorithm>
#include <functional>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/values/NumberText.h"
#include "link/ble/BLETelkConnectableHelper.h"
#include "link/connect/IConnectableSearchResult.h"
#include "link/connect/SharedQObject.h"
#include "link/fakes/FakeBLEBackend.h"
#include "FuzzLink.h"

using namespace Telk;

namespace {

// Returns a default Stack for any device: the target only checks the list the search reports and
// never opens a connection.
class NoStacks : public IBLETelkDeviceFactory {
public:
    Stack make(const std::shared_ptr<BLEDeviceInfo>&, const BLEServiceMap&) override { return {}; }
};

// Always returns at least one piece, and keeps empty ones: "" gives {""}, and "a|b|" split on '|'
// gives {"a", "b", ""}, so a trailing separator adds an empty last field.
std::vector<std::string> split(const std::string& s, char sep)
{
    std::vector<std::string> out(1);
    for (char c : s) {
        if (c == sep)
            out.emplace_back();
        else
            out.back().push_back(c);
    }
    return out;
}

// Each device gets its own address, one above the previous, so a device without a name still has a
// distinct title to be listed under.
QList<QBluetoothDeviceInfo> devicesOf(const std::string& text)
{
    QList<QBluetoothDeviceInfo> devices;
    quint64 address = 0x001122334400ULL;
    for (const std::string& line : split(text, '\n')) {
        // At most 16 devices are read, and later lines are ignored.
        if (devices.size() >= 16)
            break;
        const std::vector<std::string> f = split(line, '|');
        // The name is the second field, or empty when the line has no '|'.
        QBluetoothDeviceInfo info(QBluetoothAddress(++address),
                                  f.size() > 1 ? QString::fromUtf8(f[1].data(), static_cast<int>(f[1].size())) : QString(),
                                  0);
        info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
        // A signal strength that does not parse counts as 0, and the cast to qint16 keeps only the
        // low 16 bits of a parsed value outside that range.
        info.setRssi(static_cast<qint16>(liParseInt32(f[0]).valueOr(0)));
        if (f.size() > 2) {
            // Data bytes can never hold ',', '|' or a line end, because the splits above consumed
            // them.
            for (const std::string& entry : split(f[2], ',')) {
                const std::size_t eq = entry.find('=');
                if (eq == std::string::npos)
                    continue;
                // An entry without '=' is skipped; an unreadable company id becomes 0, and the
                // quint16 cast wraps larger ids, so 65537 lands on company 1.
                const auto id = static_cast<quint16>(liParseInt32(entry.substr(0, eq)).valueOr(0));
                const std::string bytes = entry.substr(eq + 1);
                info.setManufacturerData(id, QByteArray(bytes.data(), static_cast<int>(bytes.size())));
            }
        }
        devices.append(info);
    }
    return devices;
}

// Bounded at 10000 rounds, so a search that never lists ends here and fails the check after it
// instead of hanging.
void pumpUntil(const std::function<bool()>& done)
{
    for (int i = 0; i < 10000 && !done(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace

MZ_FUZZ_WITH_QT()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Caps the run time per input; with at most 16 devices read, longer inputs add nothing.
    if (size > 8192)
        return 0;
    auto backend = std::make_shared<Fake::FakeBLEBackend>();
    backend->scanDevices = devicesOf(std::string(reinterpret_cast<const char*>(data), size));

    // What the rule says the list must hold, strongest first.
    QList<QBluetoothDeviceInfo> mounts;
    // Builds the expected list from the rule alone: the data under the mount company must equal
    // the marker exactly. It also checks that isMount agrees with the rule for every device.
    for (const QBluetoothDeviceInfo& d : backend->scanDevices)
        if (d.manufacturerData(BLETelkConnectableHelper::kMountCompanyId) == BLETelkConnectableHelper::kMountMarker) {
            fuzz::check(BLETelkConnectableHelper::isMount(d), "a marked device is not a mount");
            mounts.append(d);
        } else {
            fuzz::check(!BLETelkConnectableHelper::isMount(d), "an unmarked device counts as a mount");
        }
    // A stable sort keeps devices of equal strength in scan order, and the order check below then
    // requires the same tie order from the search.
    std::stable_sort(mounts.begin(), mounts.end(), [](const auto& a, const auto& b) { return a.rssi() > b.rssi(); });

    {
        // Zero resends and zero waits. The enclosing block ends the helper's life before the
        // posted deletions are flushed.
        auto helper = makeSharedQObject<BLETelkConnectableHelper>(std::make_shared<fuzz::InstantSettings>(0),
                                                                 std::make_shared<NoStacks>(), false, backend);
        bool listed = false;
        QObject::connect(helper.get(), &IConnectableHelper::devicesListChanged, [&] {
            // Once true, stays true; a change that leaves the list invalid does not count as
            // listed.
            listed = listed || helper->devicesList().isValid();
        });
        helper->startConnect();
        pumpUntil([&] { return listed; });
        fuzz::check(listed, "the search never listed its devices");
        const QVariantList list = helper->devicesList().toList();
        fuzz::check(list.size() == mounts.size(), "listed devices are not exactly the marked ones");
        for (int i = 0; i < list.size(); ++i) {
            const auto entry = list[i].value<IConnectableSearchResult>();
            // The title is the name, or the address text when the name is empty.
            const QString want = mounts[i].name().isEmpty() ? mounts[i].address().toString() : mounts[i].name();
            fuzz::check(entry.title == want, "listed device out of order or under the wrong title");
        }
    }
    // Deferred deletions of the search's objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return 0;
}

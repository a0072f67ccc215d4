// The settings file, which a user may edit by hand or a crash may cut short:
// any bytes load (or are set aside) without a fault, and every settings
// reader over the loaded store answers values its users can take - known
// choices for every choice, limits in their ranges, a usable location and
// readable stored models.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstdint>
#include <memory>

#include "FuzzSupport.h"
#include "astro/AstroTestSupport.h"
#include "astro/format/QAstroFormat.h"
#include "astro/format/QAstroFormatSettings.h"
#include "astro/location/Location2.h"
#include "astro/settings/AltRange.h"
#include "astro/settings/AppCore.h"
#include "catalog/CatalogSettings.h"
#include "catalog/CatalogTestSupport.h"
#include "common/TempDirFileUtil.h"
#include "core/settings/QtKVStore.h"
#include "link/connect/ConnectionSettings.h"
#include "link/emulator/EmulatorSettings.h"
#include "peripherals/CameraSettings.h"
#include "pointing/store/PerMountData.h"

using namespace Telk;

namespace {

// The same name builds the path written below and is passed to the store opened over the same
// directory object, so the store finds this run's bytes under it.
constexpr const char* kFileName = "settings.json";

// The values a camera backend reads from the store.
class StoredCamera : public CameraSettings {
public:
    using CameraSettings::CameraSettings;
    using CameraSettings::storedExposureTime;
    using CameraSettings::storedIso;
    using CameraSettings::storedPoints;
};

// Each enum-valued choice passes only between its first and last enumerator and each limit only
// within the class's own bounds; the calls cast to void need only return without a fault.
void checkConnection(ConnectionSettings& s)
{
    const int dual = s.dualModeChoice();
    fuzz::check(dual >= DualModeChoice_::PromptMode && dual <= DualModeChoice_::UseAZ, "unknown dual-mode choice");
    const int type = s.type();
    fuzz::check(type >= ConnectionType_::UDP && type <= ConnectionType_::BLE, "unknown connection type");
    // Both stored time-outs and the one picked for the current type are checked, so a type read
    // from damaged bytes still yields a bounded time-out.
    for (int ms : {s.readTimeoutMs_other(), s.readTimeoutMs_BLE(), s.readTimeoutMsForType()})
        fuzz::check(ms >= ConnectionSettings::kMinReadTimeoutMs && ms <= ConnectionSettings::kMaxReadTimeoutMs,
                    "read time-out out of range");
    fuzz::check(s.maxRetryCount() >= 0 && s.maxRetryCount() <= ConnectionSettings::kMaxRetryCount,
                "retry count out of range");
    fuzz::check(s.discoveryTimeoutMs_BLE() >= 0, "negative discovery time-out");
    (void)s.connectAtLaunch();
    (void)s.searchIP();
    (void)s.fixedIP();
    (void)s.serialPortName();
    (void)s.maxUpgradeBaud();
}

// Longitude is half-open: -π passes but exactly π fails, while latitude allows both poles, ±π/2;
// altitude and temperature only need to be finite.
void checkLocation(const Location2& l)
{
    const CLocation c = l.location();
    fuzz::check(std::isfinite(c.longitudeRad) && c.longitudeRad >= -M_PI && c.longitudeRad < M_PI,
                "longitude not finite or out of range");
    fuzz::check(std::isfinite(c.latitudeRad) && std::fabs(c.latitudeRad) <= M_PI / 2, "latitude out of range");
    fuzz::check(std::isfinite(c.altitudeMeter) && std::isfinite(c.temperatureCelsius), "altitude or temperature not finite");
}

void checkPerMount(PerMountData& p)
{
    (void)p.alignmentDataText();
    // A missing model is an accepted answer; only a model that is present must be finite.
    if (const Nullable<TransportAlignmentData> tad = p.alignmentData())
        fuzz::check(tad.value().alignmentData.isFinite(), "stored model with a non-finite number");
    (void)p.parkData();
    // The mount mode is checked only when this flag is set, and then only EQ and AZ pass.
    if (p.loadOnlyMount()) {
        const int mode = p.mountMode();
        fuzz::check(mode == MountMode_::EQ || mode == MountMode_::AZ, "stored model of an unknown mount mode");
    }
}

}  // namespace

MZ_FUZZ_WITH_QT()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The directory object is static, so every input of the process writes into the same
    // directory, which is why it is emptied at the end of each run.
    static auto files = std::make_shared<TempDirFileUtil>();
    const QString path = QString::fromStdString(files->writableDir()) + "/" + kFileName;
    {
        // QFile closes at the end of this block, so the bytes are on disk before the store opens
        // the file; failing to open ends the run as a harness fault, not as a finding.
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            fuzz::fail("cannot write the settings file");
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    {
        // This block destroys the store and every reader before the directory is emptied.
        auto store = std::make_shared<QtKVStore>(kFileName, files);
        // Nothing the readers do below may write the file: answer from an
        // in-memory copy of what was loaded.
        auto memory = std::make_shared<MemoryKVStore>();
        memory->setRootObject(store->getRootObject());

        ConnectionSettings connection(memory);
        checkConnection(connection);

        EmulatorSettings emulator(memory);
        (void)emulator.slewToSpeedDps();

        Location2 location(memory);
        checkLocation(location);

        // The shared pointer is handed on to CatalogSettings, so the catalogue filters by the same
        // range checked here.
        auto altRange = std::make_shared<AltRange>(memory);
        const double minAlt = altRange->minAlt();
        const double maxAlt = altRange->maxAlt();
        fuzz::check(minAlt >= AltRange::kMinAltLow && minAlt <= AltRange::kMinAltHigh, "minimum altitude out of range");
        fuzz::check(maxAlt >= AltRange::kMaxAltLow && maxAlt <= AltRange::kMaxAltHigh, "maximum altitude out of range");

        // The same format settings object is later given to QAstroFormat, which AppCore uses.
        auto formatSettings = std::make_shared<QAstroFormatSettings>(memory);
        (void)formatSettings->morePrecision();

        // The clock, sky and sun visibility are test fakes, so the readers depend only on the
        // stored values.
        CatalogSettings catalog(memory, std::make_shared<catalogtest::FakeClock>(), altRange,
                                std::make_shared<catalogtest::HandPlacedSky>(),
                                std::make_shared<catalogtest::FakeSunVisibility>());
        // As with the connection choices, any value from Vmag through Az passes.
        const int order = catalog.sortOrder();
        fuzz::check(order >= CatalogSortOrder_::Vmag && order <= CatalogSortOrder_::Az, "unknown sort order");
        (void)catalog.maxStarVmag();
        (void)catalog.maxDsoVmag();
        (void)catalog.enableVmagFilter();
        (void)catalog.enableAltRangeViewFilter();
        (void)catalog.enableObserveSun();

        // StoredCamera only makes the protected stored-value readers callable here.
        StoredCamera camera(memory);
        (void)camera.storedExposureTime();
        (void)camera.storedIso();
        (void)camera.storedPoints();

        auto format = std::make_shared<QAstroFormat>(std::make_shared<astrotest::FakeLanguageManager>(), formatSettings);
        AppCore core(memory, format);
        (void)core.pScopeLight();
        (void)core.backlashAxisDefault();
        (void)core.backlashAxis1();
        (void)core.backlashAxis2();
        // Both autoguider rates must lie in 0 to 4 inclusive; a stored 5 or -1 fails.
        for (int rate : {core.autoguiderRate1(), core.autoguiderRate2()})
            fuzz::check(rate >= 0 && rate <= 4, "autoguider rate out of range");

        PerMountData perMount(memory);
        checkPerMount(perMount);
    }
    // A file that did not read is set aside under another name: start the
    // next input from an empty directory.
    QDir dir(QString::fromStdString(files->writableDir()));
    // Hidden files are listed too, so a set-aside copy with a dot name is removed as well.
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
        dir.remove(name);
    return 0;
}

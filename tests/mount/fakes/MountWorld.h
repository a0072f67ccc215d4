#pragma once

// What start-up builds once for mount control, assembled for tests over
// memory settings, a fake clock and the virtual-time cancellable: the real
// pointing model, per-mount data, current-alignment store, settings and
// factories; a fake Sun and Sun permission. makeEmulatedMount builds and
// connects a mount on the link's emulator the way the connect session does.

#include <memory>

#include "astro/coords/AstroCalc.h"
#include "astro/location/Location2.h"
#include "astro/settings/AltRange.h"
#include "astro/settings/AppCore.h"
#include "common/MemoryKVStore.h"
#include "core/time/AstroClock.h"
#include "link/connect/ConnectionSettings.h"
#include "link/emulator/EmulatorTelkDevice.h"
#include "mount/connect/FactoryMainDeps.h"
#include "mount/connect/MountFactory.h"
#include "mount/fakes/MountObjectFakes.h"
#include "mount/fakes/VirtualTCCancellable.h"
#include "mount/object/Mount.h"
#include "mount/object/SunGuard.h"
#include "mount/trail/TrailPointsListMaker.h"
#include "pointing/alignment/AlignIterator.h"
#include "pointing/alignment/AlignStarRater.h"
#include "pointing/alignment/Aligner.h"
#include "pointing/alignment/MountModeContainer.h"
#include "pointing/alignment/SyncManager.h"
#include "pointing/corrections/PAE.h"
#include "pointing/corrections/PaeSampleList.h"
#include "pointing/format/MountIdentity.h"
#include "pointing/model/Alignment.h"
#include "pointing/model/MountAxisLimit.h"
#include "pointing/store/AlignmentDataContainer.h"
#include "pointing/store/PerMountData.h"

namespace Telk::MountTest {

struct MountWorld {
    // Latitude and longitude (west positive) in radians.
    explicit MountWorld(double latitudeRad = 0.9, double longitudeRad = 0.0)
    {
        CLocation l;
        l.latitudeRad = latitudeRad;
        l.longitudeRad = longitudeRad;
        location->setLocation(l);
        appCore->setBacklashAxis1(0.0);
        appCore->setBacklashAxis2(0.0);

        deps->location = location;
        deps->clock = clock;
        deps->astroCalc = astroCalc;
        deps->altRange = altRange;
        deps->alignment = alignment;
        deps->perMountData = perMountData;
        deps->appCore = appCore;
        deps->connectionSettings = connectionSettings;
        deps->shortMessageSink = messages;
        deps->parkDataOption = parkOption;
        deps->pae = pae;
        deps->connectedAxis = connectedAxis;
        deps->connectedDevice = connectedDevice;
        deps->trailPointsListMaker = trailPointsListMaker;
        deps->cancellable = cancellable;
        deps->threadContext = cancellable;
        deps->sunGuard = sunGuard;
    }

    static MountIdentity emulatorIdentity(MountMode_::E mode)
    {
        MountIdentity id;
        id.mcVersion = {0xFF, 0xFF, 0xFF};
        id.mountMode = mode;
        id.kindCode = mode == MountMode_::EQ ? 6 : 7;
        return id;
    }

    // A mount on a fresh emulated device (or the one given), built by the
    // real factory and connected, with the emulator's identity adopted (so
    // the pointing model of that mode is current).
    std::shared_ptr<Mount> makeEmulatedMount(MountMode_::E mode, std::shared_ptr<EmulatorTelkDevice> device = nullptr)
    {
        perMountData->initWithMount(emulatorIdentity(mode));
        if (!device)
            device = std::make_shared<EmulatorTelkDevice>();
        auto made = MountFactory(deps).make(mode, nullptr, device, perMountData);
        auto mount = std::dynamic_pointer_cast<Mount>(made.mount);
        if (!mount || !mount->connect().ok())
            return nullptr;
        session = made.session;
        session->setConnected(true);
        return mount;
    }

    // Syncs on the mounts made from now on become samples of the pointing
    // model, as at start-up.
    std::shared_ptr<SyncManager> useSyncManager()
    {
        auto sync = std::make_shared<SyncManager>(
            paeSamples, std::make_shared<Aligner>(alignmentStore, perMountData, location, clock), alignment,
            alignmentStore,
            std::make_shared<AlignIterator>(
                std::make_shared<AlignStarRater>(std::make_shared<MountModeContainer>(perMountData))),
            astroCalc);
        deps->syncManager = sync;
        return sync;
    }

    // A sky position of date at the given observed azimuth and altitude now.
    U_ASTRO_COORD rdJNowAt(double azRad, double altRad) const
    {
        return astroCalc->calcCoord({{azRad, altRad}, AzAltObsv}, RDJNow).coord;
    }

    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>(1700000000000LL);
    std::shared_ptr<VirtualTCCancellable> cancellable = std::make_shared<VirtualTCCancellable>(clock);
    std::shared_ptr<MemoryKVStore> store = std::make_shared<MemoryKVStore>();
    std::shared_ptr<Location2> location = std::make_shared<Location2>(store);
    std::shared_ptr<AstroClock> astroClock = std::make_shared<AstroClock>(clock);
    std::shared_ptr<AstroCalc> astroCalc = std::make_shared<AstroCalc>(location, astroClock);
    std::shared_ptr<AltRange> altRange = std::make_shared<AltRange>(store);
    std::shared_ptr<AlignmentModelHolder> model = std::make_shared<AlignmentModelHolder>();
    std::shared_ptr<ConnectedObjContainer<IMountAxis>> connectedAxis =
        std::make_shared<ConnectedObjContainer<IMountAxis>>();
    std::shared_ptr<ConnectedObjContainer<ITelkDevice>> connectedDevice =
        std::make_shared<ConnectedObjContainer<ITelkDevice>>();
    std::shared_ptr<MountAxisLimit> axisLimit = std::make_shared<MountAxisLimit>(connectedAxis);
    std::shared_ptr<Alignment> alignment = std::make_shared<Alignment>(model, axisLimit);
    std::shared_ptr<PerMountData> perMountData = std::make_shared<PerMountData>(store);
    std::shared_ptr<AppCore> appCore = std::make_shared<AppCore>(store, nullptr);
    std::shared_ptr<ConnectionSettings> connectionSettings = std::make_shared<ConnectionSettings>(store);
    std::shared_ptr<RecordingMessageSink> messages = std::make_shared<RecordingMessageSink>();
    std::shared_ptr<ScriptedParkDataOption> parkOption = std::make_shared<ScriptedParkDataOption>();
    std::shared_ptr<PaeSampleList> paeSamples = std::make_shared<PaeSampleList>();
    std::shared_ptr<PAE> pae = makePAE(paeSamples);
    std::shared_ptr<AlignmentDataContainer> alignmentStore = std::make_shared<AlignmentDataContainer>(
        location, perMountData, model, alignment, messages, astroCalc, nullptr);
    std::shared_ptr<TrailPointsListMaker> trailPointsListMaker =
        std::make_shared<TrailPointsListMaker>(alignment, astroCalc, store, pae);
    std::shared_ptr<FakeSun> sun = std::make_shared<FakeSun>();
    std::shared_ptr<SunPermissionSwitch> sunPermission = std::make_shared<SunPermissionSwitch>();
    std::shared_ptr<SunGuard> sunGuard = std::make_shared<SunGuard>(sun, sunPermission);
    std::shared_ptr<FactoryMainDeps> deps = std::make_shared<FactoryMainDeps>();
    std::shared_ptr<IMountFactory::ISession> session;
};

}  // namespace Telk::MountTest

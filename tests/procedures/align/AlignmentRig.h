#pragma once

// What the alignment procedures' tests over a recording mount share: the
// connected mount, the sky, the fixed pick lists, the pages' stubs, the
// scripted model and the log of the pages they drive.
#include <memory>

#include "mount/fakes/MountObjectFakes.h"
#include "procedures/align/AlignTestSupport.h"
#include "procedures/align/AlignmentPages.h"
#include "procedures/fakes/ProceduresTestSupport.h"
#include "procedures/slew/SlewingControl.h"

namespace aligntest {

struct AlignmentRig {
    AlignmentRig() { rig.connect(); }

    // The Go-To thread and the pages' thread have done what was asked.
    void settled()
    {
        rig.mount->drain();
        Telk::ProceduresTest::pumpEvents();
    }

    Telk::ProceduresTest::MountRig rig;
    std::shared_ptr<Telk::ProceduresTest::SteppedSky> sky = std::make_shared<Telk::ProceduresTest::SteppedSky>();
    std::shared_ptr<FixedStarLists> lists = std::make_shared<FixedStarLists>();
    std::shared_ptr<Telk::AlignStarListUIStubs> listStubs = std::make_shared<Telk::AlignStarListUIStubs>();
    std::shared_ptr<Telk::CenteringUIStub> centring = std::make_shared<Telk::CenteringUIStub>(
        std::make_shared<Telk::SlewingControl>(rig.connection), sky,
        std::make_shared<Telk::ProceduresTest::EchoFormat>());
    std::shared_ptr<Telk::AlignSelectionUIStub> selectionStub = std::make_shared<Telk::AlignSelectionUIStub>();
    std::shared_ptr<Telk::InstructionStepUIStub> instructionStub = std::make_shared<Telk::InstructionStepUIStub>();
    std::shared_ptr<ScriptedAlignmentData> model = std::make_shared<ScriptedAlignmentData>();
    AlignmentPages pages{*listStubs, *selectionStub, *centring, *instructionStub};
};

}  // namespace aligntest

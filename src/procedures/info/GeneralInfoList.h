#pragma once

#include <QTimer>
#include <atomic>
#include <memory>
#include <string>

#include "procedures/common/CallbackGuard.h"
#include "procedures/info/IInfoList.h"

namespace Telk {

class IAlignmentDataContainer;
class IAstroCalc;
class IAstroClock;
class IAstroFormat;
class IMountConnection;

// The information page's list ("inj_generalInfoList"): where the mount
// points, Polaris in the polar scope, sidereal and civil times, the pointing
// model's terms and the versions; 14 rows in 5 sections. Rebuilt every
// 500 ms and on every position report while the page shows it; the mount's
// periodic position reads run only then. Main thread, but for the mount
// connection's mount-changed callback.
class GeneralInfoList : public IInfoList {
    Q_OBJECT
public:
    GeneralInfoList(std::shared_ptr<IAstroCalc> astroCalc, std::shared_ptr<IAstroFormat> astroFormat,
                    std::shared_ptr<IMountConnection> mountConnection,
                    std::shared_ptr<IAlignmentDataContainer> alignmentData, std::shared_ptr<IAstroClock> astroClock);
    ~GeneralInfoList() override;

    void setUpdating(bool value) override;
    QmlSectionListModel* listModel() override;

    void refresh();

private:
    void onMountChanged();

    std::shared_ptr<IAstroCalc> astroCalc_;
    std::shared_ptr<IAstroFormat> astroFormat_;
    std::shared_ptr<IMountConnection> mountConnection_;
    std::shared_ptr<IAlignmentDataContainer> alignmentData_;
    std::shared_ptr<IAstroClock> astroClock_;
    std::shared_ptr<QTimer> timer_;
    std::unique_ptr<QmlSectionListModel> model_;
    // Whether the page shows the list: the timer's state, readable from the
    // thread that replaces the mount.
    std::atomic<bool> updating_{false};
    std::string appVersionText_;
    CallbackGuard<GeneralInfoList> guard_{this};
};

}  // namespace Telk

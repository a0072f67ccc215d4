#pragma once

#include <QTimer>
#include <QVariant>
#include <memory>

#include "astro/objects/AstroObj.h"
#include "core/values/Nullable.h"
#include "mount/SlewToProhibition.h"
#include "procedures/info/IInfoList.h"

namespace Telk {

class AltRange;
class IAstroCalc;
class IAstroFormat;
class ICatalogSettings;
class IGotoCenterRoutine;
class IMountConnection;
class IVisibility;
struct MountTarget;

// The object information page's list ("inj_objectInfoList"): the shown
// object's name, magnitude (when known) and catalogue texts, its position in
// six forms and its rise, transit and set; rebuilt every 500 ms while the
// page shows it. Go-To hands the object to the Go-To centring routine;
// point-and-track hands it to the mount. Whether a Go-To is refused is
// decided once per object shown. Main thread.
class ObjectInfoList : public IInfoList {
    Q_OBJECT
    Q_PROPERTY(QVariant slewToProhibition READ slewToProhibition NOTIFY objectChanged_q)
public:
    ObjectInfoList(std::shared_ptr<IAstroCalc> astroCalc, std::shared_ptr<IAstroFormat> astroFormat,
                   std::shared_ptr<AltRange> altRange, std::shared_ptr<IMountConnection> mountConnection,
                   std::shared_ptr<IVisibility> visibility, std::shared_ptr<IGotoCenterRoutine> gotoCenterRoutine,
                   std::shared_ptr<ICatalogSettings> catalogSettings);
    ~ObjectInfoList() override;

    void setUpdating(bool value) override;
    QmlSectionListModel* listModel() override;
    Q_INVOKABLE virtual void astroObjShow(Telk::AstroObj ao);

    // Undefined in QML while a Go-To is allowed, else the
    // SlewToProhibition value.
    QVariant slewToProhibition() const;

    Q_INVOKABLE void startGoTo();
    Q_INVOKABLE void startPointAndTrack();
    void start(bool pointAndTrack);
    void refresh();

signals:
    void objectChanged_q();

private:
    MountTarget currentTarget() const;

    std::shared_ptr<IAstroCalc> astroCalc_;
    std::shared_ptr<IAstroFormat> astroFormat_;
    std::shared_ptr<AltRange> altRange_;
    std::shared_ptr<IMountConnection> mountConnection_;
    std::shared_ptr<IVisibility> visibility_;
    std::shared_ptr<IGotoCenterRoutine> gotoCenterRoutine_;
    std::shared_ptr<ICatalogSettings> catalogSettings_;
    std::shared_ptr<QTimer> timer_;
    std::unique_ptr<QmlSectionListModel> model_;
    AstroObj object_;
    bool hasObject_ = false;
    Nullable<SlewToProhibition_::E> prohibition_;
};

}  // namespace Telk

#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "astro/coords/AstroCoord.h"
#include "procedures/common/CallbackGuard.h"
#include "procedures/common/StubCallback.h"
#include "procedures/common/TextMaker.h"

namespace Telk {

class IAstroCalc;
class IAstroFormat;
class ISlewingControl;

// The centring page's bridge ("inj_centeringUIStub"), shared by the Go-To
// and alignment procedures: the procedure that opened the page last owns
// the page's Centre button. Opening the page makes the slew pad prompt for
// a final positive move of each axis; the Centre button is ready once
// neither axis's last manual slew went negative. The texts of the page
// opened last are made again, in the language of the moment, by
// retranslate() (retranslated).
class CenteringUIStub : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool centerButtonReady READ centerButtonReady NOTIFY centerButtonReadyChanged)
public:
    CenteringUIStub(std::shared_ptr<ISlewingControl> slewingControl, std::shared_ptr<IAstroCalc> astroCalc,
                    std::shared_ptr<IAstroFormat> astroFormat);
    ~CenteringUIStub() override;

    // Opens the page on the named target; its Centre button runs onCentre
    // from now on, whichever procedure used the page before. Any thread.
    void showTarget(const std::string& name, const AstroCoord& coordinate, std::function<void()> onCentre);
    // The same with a name that is a text of the page, made again after a
    // change of language.
    void showTarget(std::function<std::string()> name, const AstroCoord& coordinate,
                    std::function<void()> onCentre);
    // Makes the texts of the page opened last again; opens nothing.
    void retranslate();

    bool centerButtonReady();
    // The Centre button; runs the callback of the page's last opening, if
    // any.
    Q_INVOKABLE void center();
    // The page left.
    Q_INVOKABLE void onClose();

signals:
    void centerButtonReadyChanged();
    void shouldShow(QString targetName, QString coord);
    void retranslated(QString targetName, QString coord);
    void shouldInclusivePop();

private:
    // The target's name and where it stood when the page opened.
    using Texts = std::pair<QString, QString>;

    StubCallback<> callback_;
    TextMaker<Texts> texts_;
    std::shared_ptr<ISlewingControl> slewingControl_;
    std::shared_ptr<IAstroCalc> astroCalc_;
    std::shared_ptr<IAstroFormat> astroFormat_;
    CallbackGuard<CenteringUIStub> guard_{this};
};

}  // namespace Telk

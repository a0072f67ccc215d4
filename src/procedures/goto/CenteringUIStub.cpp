/*
 * Connects the centring page to whichever procedure opened it last. showTarget stores that
 * procedure's Centre callback, turns on the slew pad's prompt and emits the target's name with its
 * azimuth and altitude at opening. The texts are kept as a function, so retranslate sends them
 * again without working out the position anew. Centre's readiness follows the slew pad's prompt
 * flags, and a guarded callback passes each change of them to the page.
 */
#include "procedures/goto/CenteringUIStub.h"

#include "astro/coords/IAstroCalc.h"
#include "astro/format/IAstroFormat.h"
#include "procedures/slew/ISlewingControl.h"

namespace Telk {

CenteringUIStub::CenteringUIStub(std::shared_ptr<ISlewingControl> slewingControl,
                                 std::shared_ptr<IAstroCalc> astroCalc, std::shared_ptr<IAstroFormat> astroFormat)
    : slewingControl_(std::move(slewingControl)), astroCalc_(std::move(astroCalc)), astroFormat_(std::move(astroFormat))
{
    slewingControl_->promptButtonChanged.append(
        guard_.bind([](CenteringUIStub& self) { emit self.centerButtonReadyChanged(); }));
}

CenteringUIStub::~CenteringUIStub()
{
    // Released before the members go, so a prompt change heard on another thread no longer emits
    // into an object being destroyed.
    guard_.release();
}

void CenteringUIStub::showTarget(const std::string& name, const AstroCoord& coordinate,
                                 std::function<void()> onCentre)
{
    showTarget([name] { return name; }, coordinate, std::move(onCentre));
}

void CenteringUIStub::showTarget(std::function<std::string()> name, const AstroCoord& coordinate,
                                 std::function<void()> onCentre)
{
    callback_.set(std::move(onCentre));
    slewingControl_->setEnablePromptButton(true);
    // Where the target stood at the opening: made again, it is only told
    // in other words.
    const U_ASTRO_COORD azAlt = astroCalc_->calcCoord(coordinate, AzAlt).coord;
    const Texts texts = texts_.set([name = std::move(name), azAlt, format = astroFormat_] {
        return Texts {QString::fromStdString(name()), QString::fromStdString(format->azAlt_0(azAlt))};
    });
    emit shouldShow(texts.first, texts.second);
}

void CenteringUIStub::retranslate()
{
    if (const auto texts = texts_.remake())
        emit retranslated(texts->first, texts->second);
}

bool CenteringUIStub::centerButtonReady()
{
    const std::vector<bool> prompt = slewingControl_->promptButton();
    // Ready only while no axis still shows its prompt; an empty list of axes counts as ready.
    for (bool p : prompt) {
        if (p)
            return false;
    }
    return true;
}

void CenteringUIStub::center()
{
    callback_.call();
}

void CenteringUIStub::onClose()
{
    slewingControl_->setEnablePromptButton(false);
}

}  // namespace Telk

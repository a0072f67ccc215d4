/*
 * Gives the sky-object keys their translatable labels and lets an object keep, look up and present
 * its formatted texts. The labels are source texts indexed by key value. They are translated in
 * the context "mount" on each call, so a language switch shows at the next read.
 */
#include "astro/objects/AstroObj.h"

#include <QCoreApplication>
#include <QStringList>

namespace Telk {

namespace {
// The labels, as source texts for the translation context "mount".
const char* const kLabels[kAstroObjKeyCount] = {
    QT_TRANSLATE_NOOP("mount", "Type"),
    QT_TRANSLATE_NOOP("mount", "Other Name"),
    QT_TRANSLATE_NOOP("mount", "Constellation"),
    QT_TRANSLATE_NOOP("mount", "Bayer Designation"),
    QT_TRANSLATE_NOOP("mount", "Separation (arcsec)"),
    QT_TRANSLATE_NOOP("mount", "Position (deg)"),
    QT_TRANSLATE_NOOP("mount", "Maximum Magnitude"),
    QT_TRANSLATE_NOOP("mount", "Minimum Magnitude"),
    QT_TRANSLATE_NOOP("mount", "Period (days)"),
    QT_TRANSLATE_NOOP("mount", "Messier Number"),
    QT_TRANSLATE_NOOP("mount", "Caldwell Number"),
    QT_TRANSLATE_NOOP("mount", "NGC Number"),
    QT_TRANSLATE_NOOP("mount", "IC Number"),
    QT_TRANSLATE_NOOP("mount", "Distance (AU)"),
    QT_TRANSLATE_NOOP("mount", "Perihelion Distance (AU)"),
    QT_TRANSLATE_NOOP("mount", "Eccentricity"),
};

// An out-of-range key gets an empty label rather than a lookup.
QString translatedLabel(AstroObjKey key)
{
    const char* label = AstroObjKeyLabel(key);
    return label ? QCoreApplication::translate("mount", label) : QString();
}
}  // namespace

const char* AstroObjKeyLabel(AstroObjKey key)
{
    // The cast makes any int a key, so the index is checked before it reaches the array.
    const int i = static_cast<int>(key);
    return (i >= 0 && i < kAstroObjKeyCount) ? kLabels[i] : nullptr;
}

QString AstroObj::name_q() const
{
    return QString::fromStdString(name);
}

QVariantList AstroObj::kvList() const
{
    QVariantList out;
    // std::map iterates in key order, so rows follow the enum order, Type first, not insertion
    // order.
    for (const auto& [key, text] : values)
        out.append(QStringList {translatedLabel(key), QString::fromStdString(text)});
    return out;
}

const std::string& AstroObj::valueLoc(AstroObjKey key) const
{
    // A static empty string, so the returned reference stays valid after the call when the key is
    // absent.
    static const std::string empty;
    const auto it = values.find(key);
    return it == values.end() ? empty : it->second;
}

std::string AstroObj::keyValueLoc(AstroObjKey key) const
{
    const auto it = values.find(key);
    if (it == values.end())
        return {};
    // Example: Constellation holding "Orion" gives "Constellation: Orion" in English, or the
    // label's translation.
    return translatedLabel(key).toStdString() + ": " + it->second;
}

void AstroObj::setValueLoc(AstroObjKey key, const std::string& text)
{
    // An existing text for the key is replaced; a key holds at most one text.
    values[key] = text;
}

void AstroObj::setValueLoc(AstroObjKey key, std::string&& text)
{
    values[key] = std::move(text);
}

}  // namespace Telk

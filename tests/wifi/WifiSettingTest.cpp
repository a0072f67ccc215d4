/*
 * Checks, through Qt's meta-object as QML would read and write it, how a WifiSetting exposes its
 * ap, sta and state parts, and how WMWriteResult exposes needConnect.
 */
#include <gtest/gtest.h>

#include <QMetaProperty>
#include <QVariant>

#include "wifi/WMWriteResult.h"
#include "wifi/WifiSetting.h"

using namespace Telk;

namespace {

// Goes by property name on the gadget, so the test sees what QML sees, not the C++ fields.
QVariant readProperty(const WifiSetting& s, const char* name)
{
    const QMetaObject& mo = WifiSetting::staticMetaObject;
    return mo.property(mo.indexOfProperty(name)).readOnGadget(&s);
}

// Returns what writeOnGadget reports; the wrong-type loop ignores it and judges the outcome by
// reading back.
bool writeProperty(WifiSetting& s, const char* name, const QVariant& v)
{
    const QMetaObject& mo = WifiSetting::staticMetaObject;
    return mo.property(mo.indexOfProperty(name)).writeOnGadget(&s, v);
}

}  // namespace

// What QML reads and writes of a setting: missing parts and state are
// undefined; only a part of the right type is taken, anything else removes
// the part.
TEST(WifiSetting, QmlSeesMissingPartsAsUndefinedAndTakesOnlyPartsOfTheirType)
{
    // A default setting has no part and no state set, so each reads as an invalid QVariant.
    WifiSetting s;
    for (const char* name : {"ap", "sta", "state"})
        EXPECT_FALSE(readProperty(s, name).isValid()) << name;

    const WifiAPSetting ap{"Mount", "starry-night", 11, WifiSec_::WPA2_PSK};
    const WifiSTASetting sta{"home", "", "10.0.0.9"};
    ASSERT_TRUE(writeProperty(s, "ap", QVariant::fromValue(ap)));
    ASSERT_TRUE(writeProperty(s, "sta", QVariant::fromValue(sta)));
    EXPECT_EQ(s.ap.value(), ap);
    EXPECT_EQ(s.sta.value(), sta);
    EXPECT_EQ(readProperty(s, "ap").value<WifiAPSetting>(), ap);

    struct Case { const char* name; QVariant value; };
    // Each case starts from a copy holding both parts: an empty QVariant, the other part's type or
    // a plain string must leave the written part unset.
    const Case wrong[] = {
        {"ap", QVariant()},
        {"ap", QVariant::fromValue(sta)},
        {"sta", QVariant::fromValue(ap)},
        {"sta", QVariant(QStringLiteral("home"))},
    };
    for (const Case& c : wrong) {
        WifiSetting t = s;
        writeProperty(t, c.name, c.value);
        EXPECT_FALSE(readProperty(t, c.name).isValid()) << c.name << " " << c.value.typeName();
        // The other part stays.
        EXPECT_TRUE(readProperty(t, std::string(c.name) == "ap" ? "sta" : "ap").isValid()) << c.name;
    }

    // Enum values cross to QML as their int; needConnect stays invalid until assigned.
    s.state = WMState_::SD;
    EXPECT_EQ(readProperty(s, "state"), QVariant(static_cast<int>(WMState_::SD)));
    WMWriteResult r;
    EXPECT_FALSE(r.qmlNeedConnect().isValid());
    r.needConnect = WifiMode_::AP;
    EXPECT_EQ(r.qmlNeedConnect(), QVariant(static_cast<int>(WifiMode_::AP)));
}

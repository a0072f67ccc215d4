import QtQuick
import QtTest
import Telk.AstroBase

TestCase {
    name: "AstroObjects"

    function test_locationValueRoundTrip() {
        var l = inj_location.location()
        compare(l.temperatureCelsius, 10)
        l.latitudeRad = -0.5
        l.longitudeRad = 2.0
        l.mockLatitude = true
        inj_location.setLocation(l)
        compare(inj_location.latitudeRad, -0.5)
        compare(inj_location.longitudeRad, 2.0)
        compare(inj_location.mockLatitude, true)
        compare(inj_location.isNorthernHemisphere, false)
        l.latitudeRad = 3.0  // beyond the pole: kept at the pole
        inj_location.setLocation(l)
        compare(inj_location.latitudeRad, Math.PI / 2)
    }

    function test_languages() {
        var list = inj_languageManager.availableLanguages
        compare(list.length, 14)
        compare(list[0].languageCode, "en")
        compare(list[0].nativeName, "English")
        compare(list[13].languageCode, "ja")
        compare(list[13].nativeName, "日本語")
        inj_languageManager.language = "fr"
        compare(inj_languageManager.language, "fr")
        compare(qsTranslate("cardinal_direction", "W"), "O")
        inj_languageManager.language = "en"
        compare(qsTranslate("cardinal_direction", "W"), "W")
    }
}

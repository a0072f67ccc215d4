// The ink of disabled texts and icons and of placeholders. By day the
// style's own ink (`hint`, a grey); at night a dim red, because the style's
// grey on black is a white light at the eyepiece. Imported without
// ".pragma library", so that it reads the night manager of the importing
// page.

var nightDisabled = "#b00000"

function isNight() {
    return typeof inj_nightManager !== "undefined" && !!inj_nightManager && !!inj_nightManager.isNight
}

function disabled(hint) {
    return isNight() ? nightDisabled : hint
}

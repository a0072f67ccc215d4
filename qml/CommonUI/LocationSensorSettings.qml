import QtQuick

// Whether the observing site comes from the device's location sensor,
// stored under "loc.use_sensor" (default true).
Item {
    visible: false

    function getUse() {
        return inj_kvStore.loadBool("loc.use_sensor", true)
    }

    function setUse(val) {
        inj_kvStore.saveBool("loc.use_sensor", val)
    }
}

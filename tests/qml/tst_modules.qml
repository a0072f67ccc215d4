import QtQuick
import QtTest
import Telk.AstroBase
import Telk.Mirazon  // the application's module loads beside the base one

TestCase {
    name: "Modules"

    function test_enumerationsReachQml() {
        compare(CmdRetType.Ok, 0)
        compare(CmdRetType.Timeout, 2)
        compare(CmdRetType.Other, 4)
    }
}

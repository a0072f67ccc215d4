import QtQuick
import QtTest
import Telk.AstroBase

TestCase {
    name: "Modules"

    function test_enumerationsReachQml() {
        compare(CmdRetType.Ok, 0)
        compare(CmdRetType.Timeout, 2)
        compare(CmdRetType.Other, 4)
    }
}

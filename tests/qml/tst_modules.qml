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
        compare(ConnectionType.UDP, 0)
        compare(ConnectionType.Emulator, 1)
        compare(ConnectionType.Serial, 2)
        compare(ConnectionType.BLE, 3)
        compare(DualModeChoice.PromptMode, 0)
        compare(DualModeChoice.UseEQ, 1)
        compare(DualModeChoice.UseAZ, 2)
        compare(LocationSensorState.NoSensor, 0)
        compare(LocationSensorState.NoSignalForNow, 5)
        compare(AppServerState.Working, 0)
        compare(AppServerState.MountNotConnected, 2)
        compare(CatalogSortOrder.Vmag, 0)
        compare(CatalogSortOrder.Az, 2)
        compare(SlewToProhibition.AltitudeOutOfRange, 0)
        compare(SlewToProhibition.TooCloseToSun, 1)
        compare(DeepSkyCatalog.IdM, 0)
        compare(DeepSkyCatalog.IdNgc, 3)
        compare(TrailPointsDetailedState.SlewTo, 0)
        compare(TrailPointsDetailedState.Tracking, 2)
        compare(HandleController.HandleControllerAction.DOWN, 1)
        compare(HandleController.HandleControllerKey.GAMEPAD_L1, 8)
        compare(HandleControllerListener.HandleControllerEvent.UI_OK, 64)
        compare(HandleControllerListener.HandleControllerEvent.UI_TAB, 1048576)
    }
}

import QtQuick
import QtTest
import Telk.AstroBase
import Telk.Mirazon

// The pointing model as the alignment pages read it: star count, error terms
// in arcminutes (CH and NP writable) and the rows of the sync samples.
TestCase {
    name: "AlignmentData"

    SignalSpy {
        id: changed
        target: inj_alignmentDataContainer
        signalName: "valueChanged"
    }

    function test_figuresAndRows() {
        compare(inj_alignmentDataContainer.alignedStarCount, 2)
        compare(inj_alignmentDataContainer.idAmin, 0)
        const rows = inj_alignmentDataContainer.syncSamples_UI
        compare(rows.length, 3)
        compare(rows[0].b, "Vega")
        compare(rows[0].c, "[2]")
        compare(rows[1].c, "")
        compare(rows[2].b, "Altair")
        compare(rows[2].c, "[1]")
        verify(rows[1].isEnableListItem)
        verify(rows[0].a.length > 0)
    }

    function test_errorTermsWriteBack() {
        changed.clear()
        inj_alignmentDataContainer.chAmin = 1.5
        compare(changed.count, 1)
        fuzzyCompare(inj_alignmentDataContainer.chAmin, 1.5, 1e-12)
        inj_alignmentDataContainer.npAmin = -0.5
        fuzzyCompare(inj_alignmentDataContainer.npAmin, -0.5, 1e-12)
        compare(inj_perMountData.speedFineAdjustmentFactor, 1)
    }
}

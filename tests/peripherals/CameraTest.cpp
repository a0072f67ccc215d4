// The sky camera and its settings on a machine without a camera.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSignalSpy>

#include "common/MemoryKVStore.h"
#include "common/TempDirFileUtil.h"
#include "peripherals/QtCameraSettings.h"
#include "peripherals/QtSkyCamera.h"

using namespace Telk;

namespace {

TEST(CameraSettings, StoredValuesPersistAndAreReadOnce)
{
    auto store = std::make_shared<MemoryKVStore>();
    {
        // Without a camera every value is in range.
        QtCameraSettings settings(nullptr, store);
        EXPECT_EQ(settings.exposureTime(), 0.5f);
        EXPECT_EQ(settings.iso(), 3200.0f);
        EXPECT_EQ(settings.points(), 2);
        EXPECT_EQ(store->writeCount(), 0);  // applying the stored values stores nothing

        QSignalSpy changed(&settings, &CameraSettings::changed);
        settings.setExposureTime(2.5f);
        settings.setIso(-1);  // automatic
        settings.setPoints(3);
        EXPECT_EQ(changed.count(), 3);
        EXPECT_EQ(settings.exposureTime(), 2.5f);
    }
    EXPECT_EQ(store->loadDouble("skycam.exposure_time", 0), 2.5);
    EXPECT_EQ(store->loadDouble("skycam.iso", 0), -1);
    EXPECT_EQ(store->loadInt("skycam.points", 0), 3);

    QtCameraSettings again(nullptr, store);
    EXPECT_EQ(again.exposureTime(), 2.5f);
    EXPECT_EQ(again.iso(), -1.0f);
    EXPECT_EQ(again.points(), 3);
    // Cached: a later change of the store behind its back is not seen.
    store->saveInt("skycam.points", 9);
    EXPECT_EQ(again.points(), 3);
}

TEST(CameraSettings, TheBaseOffersNothing)
{
    CameraSettings none(std::make_shared<MemoryKVStore>());
    none.setExposureTime(1);
    none.setPoints(4);
    EXPECT_EQ(none.exposureTime(), -1);
    EXPECT_EQ(none.points(), -1);
    EXPECT_EQ(none.focusMode(), -1);
    EXPECT_FALSE(none.isFocusModeSupported(4));
    EXPECT_FALSE(none.canSetExposureTime() || none.canSetIso() || none.canSetZoom());
}

class SkyCamera : public ::testing::Test {
protected:
    std::shared_ptr<TempDirFileUtil> files = std::make_shared<TempDirFileUtil>();
    std::shared_ptr<PhotoStore> photos = std::make_shared<PhotoStore>(files);
    std::shared_ptr<MemoryKVStore> store = std::make_shared<MemoryKVStore>();
    QtSkyCamera camera {photos, store, QVariant()};
};

TEST_F(SkyCamera, StartsWithoutACameraAndCannotBeSwitchedOn)
{
    EXPECT_FALSE(camera.active());
    EXPECT_EQ(camera.cameraSettings(), nullptr);
    EXPECT_NE(camera.infoString().find("not active"), std::string::npos);

    camera.setActive(true);
    EXPECT_FALSE(camera.active());
    // The settings exist from activation on and carry the stored values.
    ASSERT_NE(camera.cameraSettings(), nullptr);
    EXPECT_EQ(camera.cameraSettings()->exposureTime(), 0.5f);
    EXPECT_NE(camera.infoString().find("QCamera::isActive() =false"), std::string::npos);
    camera.setActive(false);
    EXPECT_FALSE(camera.active());
}

TEST_F(SkyCamera, CaptureWithoutACameraFailsAtOnce)
{
    std::vector<bool> results;
    camera.startPhotoCapture([&results](const ISkyCamera::Photo& p) { results.push_back(p.ok); });
    EXPECT_EQ(results, std::vector<bool> {false});

    // With logging on, each photo gets a time-stamped name in the data
    // directory; without, all share one temporary file.
    photos->setExtension(".jpg");
    EXPECT_EQ(photos->photoPath(), files->temporaryDir() + "/camera_image.jpg");
    photos->setLogging(true);
    camera.startPhotoCapture([&results](const ISkyCamera::Photo& p) { results.push_back(p.ok); });
    EXPECT_EQ(results.size(), 2u);
    EXPECT_TRUE(QRegularExpression("^\\d{8}-\\d{9}$").match(QString::fromStdString(photos->fileName())).hasMatch())
        << photos->fileName();
    EXPECT_EQ(photos->photoPath(), files->writableDir() + "/" + photos->fileName() + ".jpg");
}

TEST_F(SkyCamera, ScreenPointsMapToImagePixels)
{
    // Without a video output the point stays as it is.
    EXPECT_EQ(camera.toImageXy({10, 20}), (std::array<double, 2> {10, 20}));

    QObject output;
    output.setProperty("contentRect", QRectF(100, 50, 400, 300));
    output.setProperty("sourceRect", QRectF(0, 0, 1600, 1200));
    camera.setUi(&output);
    EXPECT_EQ(camera.toImageXy({300, 200}), (std::array<double, 2> {800, 600}));
    camera.setUiVisible(true);
    EXPECT_TRUE(output.property("visible").toBool());
}

}  // namespace

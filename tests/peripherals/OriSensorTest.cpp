// The orientation sensor over Qt Sensors, with fake compass and tilt
// backends registered in Qt's sensor manager (this test's main loads no
// sensor plugins, so only they exist).
#include <gtest/gtest.h>

#include <QCompassReading>
#include <QSensorBackend>
#include <QSensorBackendFactory>
#include <QSensorManager>
#include <QSignalSpy>
#include <QTiltReading>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "astro/AstroTestSupport.h"
#include "astro/format/QAstroFormat.h"
#include "astro/format/QAstroFormatSettings.h"
#include "peripherals/OriSensor.h"

using namespace Telk;
using astrotest::kDeg;

namespace {

// The backends the sensor manager made last, for the test to drive.
struct Rig {
    // Set by each backend's constructor and cleared by its destructor, so the tests reach the
    // backends Qt made for the sensor under test and see null once they are gone.
    class Compass* compass = nullptr;
    class Tilt* tilt = nullptr;
};
Rig rig;

class Compass : public QSensorBackend {
public:
    explicit Compass(QSensor* sensor) : QSensorBackend(sensor), reading_(setReading<QCompassReading>(nullptr))
    {
        rig.compass = this;
    }
    ~Compass() override { rig.compass = nullptr; }
    void start() override { running = true; }
    void stop() override { running = false; }
    // Each delivery gets a timestamp one higher than the last and a calibration level of 0.75,
    // then tells Qt that a reading is ready. The tests inspect answers right after deliver()
    // returns.
    void deliver(double azimuthDeg)
    {
        reading_->setAzimuth(azimuthDeg);
        reading_->setCalibrationLevel(0.75);
        reading_->setTimestamp(++stamp_);
        newReadingAvailable();
    }
    bool running = false;

private:
    QCompassReading* reading_;
    quint64 stamp_ = 0;
};

class Tilt : public QSensorBackend {
public:
    explicit Tilt(QSensor* sensor) : QSensorBackend(sensor), reading_(setReading<QTiltReading>(nullptr))
    {
        rig.tilt = this;
    }
    ~Tilt() override { rig.tilt = nullptr; }
    void start() override { running = true; }
    void stop() override { running = false; }
    void deliver(double xDeg, double yDeg)
    {
        reading_->setXRotation(xDeg);
        reading_->setYRotation(yDeg);
        reading_->setTimestamp(++stamp_);
        newReadingAvailable();
    }
    bool running = false;

private:
    QTiltReading* reading_;
    quint64 stamp_ = 0;
};

class Factory : public QSensorBackendFactory {
public:
    // One factory serves both registrations: a compass request gets a Compass, and any other type
    // gets a Tilt. Only the tilt type is registered besides the compass.
    QSensorBackend* createBackend(QSensor* sensor) override
    {
        if (sensor->type() == QCompass::sensorType)
            return new Compass(sensor);
        return new Tilt(sensor);
    }
};
// Lives for the whole program, since registerBackend keeps a pointer to it across tests.
Factory factory;

// Always gives the same declination. The tables add it to the compass azimuth: 350 + 15 = 365,
// reported as 5.
class FixedDeclination : public IMagneticDeclination {
public:
    explicit FixedDeclination(double deg) : deg(deg) {}
    double declinationDeg() override { return deg; }
    double deg;
};

// One callback answer in degrees; present is false when the sensor answered null.
struct Answer {
    bool present;
    double azDeg;
    double altDeg;
};

class OriSensorTest : public ::testing::Test {
protected:
    // Both sensors exist by default; TearDown unregisters both, so every test starts from the same
    // registry.
    void SetUp() override { plugIn(true, true); }
    void TearDown() override { plugIn(false, false); }

    // Which sensors the device has.
    static void plugIn(bool compass, bool tilt)
    {
        // Each backend is registered under "fake." plus its type, and only when its state must
        // change, so repeated calls never register twice.
        const std::pair<QByteArray, bool> wanted[] = {{QCompass::sensorType, compass}, {QTiltSensor::sensorType, tilt}};
        for (const auto& [type, on] : wanted) {
            const QByteArray id = "fake." + type;
            if (on && !QSensorManager::isBackendRegistered(type, id))
                QSensorManager::registerBackend(type, id, &factory);
            if (!on && QSensorManager::isBackendRegistered(type, id))
                QSensorManager::unregisterBackend(type, id);
        }
    }

    std::unique_ptr<OriSensor> makeSensor(Qt::ScreenOrientation screen, double declinationDeg)
    {
        return std::make_unique<OriSensor>(format, std::make_shared<FixedDeclination>(declinationDeg),
                                           [screen] { return screen; });
    }

    IOriSensor::Callback record()
    {
        // Divides both coordinates by kDeg so that the answers compare in degrees.
        return [this](Nullable<U_ASTRO_COORD> v) {
            answers.push_back(v ? Answer {true, v.value().coord1 / kDeg, v.value().coord2 / kDeg} : Answer {false, 0, 0});
        };
    }

    std::shared_ptr<MemoryKVStore> store = std::make_shared<MemoryKVStore>();
    std::shared_ptr<QAstroFormat> format = std::make_shared<QAstroFormat>(
        std::make_shared<astrotest::FakeLanguageManager>(), std::make_shared<QAstroFormatSettings>(store));
    std::vector<Answer> answers;
};

TEST_F(OriSensorTest, ReadingsBecomeTrueAzimuthAndAltitude)
{
    struct Case {
        const char* name;
        Qt::ScreenOrientation screen;
        double x, y, compass, declination;
        double az, alt, cameraAlt;
        bool flipped;
    };
    // Across the rows, alt equals the tilt x, and the camera axis lies 90 below it (30 gives -60,
    // 150 gives 60). Face down in portrait, the compass is flipped and 180 is added (10 gives
    // 190). Inverted portrait adds 180 (350 gives 170), landscape adds 90 (10 gives 100), and
    // inverted landscape takes 90 (10 gives 280). Declination comes last, so 5 - 10 wraps to 355.
    const Case cases[] = {
        {"portrait, tilted up", Qt::PortraitOrientation, 30, 0, 350, 15, 5, 30, -60, false},
        {"portrait, face down", Qt::PortraitOrientation, 150, 0, 10, 0, 190, 150, 60, true},
        {"primary, west declination", Qt::PrimaryOrientation, 30, 0, 5, -10, 355, 30, -60, false},
        {"inverted portrait", Qt::InvertedPortraitOrientation, 30, 0, 350, 0, 170, 30, -60, false},
        // Sideways the compass turns with the screen; no face-down test.
        {"landscape", Qt::LandscapeOrientation, 150, 0, 10, 0, 100, 150, 60, false},
        {"inverted landscape", Qt::InvertedLandscapeOrientation, 30, 0, 10, 0, 280, 30, -60, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto sensor = makeSensor(c.screen, c.declination);
        answers.clear();
        sensor->requestOne(record());
        ASSERT_TRUE(rig.compass && rig.tilt);
        rig.compass->deliver(c.compass);
        rig.tilt->deliver(c.x, c.y);
        ASSERT_EQ(answers.size(), 1u);
        ASSERT_TRUE(answers[0].present);
        EXPECT_NEAR(answers[0].azDeg, c.az, 1e-9);
        EXPECT_NEAR(answers[0].altDeg, c.alt, 1e-9);

        const Nullable<U_ASTRO_COORD> camera = sensor->cameraAxis_azAlt();
        ASSERT_TRUE(camera.hasValue());
        EXPECT_NEAR(camera.value().coord1 / kDeg, c.az, 1e-9);
        EXPECT_NEAR(camera.value().coord2 / kDeg, c.cameraAlt, 1e-9);
        // The text must equal what the shared format makes of azAlt(), and the compass text must
        // state whether the flip was applied.
        EXPECT_EQ(sensor->azAltString(), format->azAlt_0(sensor->azAlt().value()));
        EXPECT_TRUE(sensor->compassReadingString().contains(c.flipped ? "compassFlipped=true" : "compassFlipped=false"))
            << sensor->compassReadingString().toStdString();
    }
}

TEST_F(OriSensorTest, RequestsWaitForAFreshPairAndAreServedInOrder)
{
    auto sensor = makeSensor(Qt::PortraitOrientation, 15);
    QSignalSpy changed(sensor.get(), &IOriSensor::sensorChanged);
    // The backends may not exist before the first request, so this accepts either no compass or a
    // stopped one.
    EXPECT_FALSE(rig.compass && rig.compass->running);  // off until asked

    std::vector<int> order;
    sensor->requestOne([&order](Nullable<U_ASTRO_COORD>) { order.push_back(1); });
    sensor->requestOne(record());
    // All three requests are served by one pair, in the order made; the lambdas record that order
    // and record() the value.
    sensor->requestOne([&order](Nullable<U_ASTRO_COORD>) { order.push_back(3); });
    EXPECT_TRUE(rig.compass->running && rig.tilt->running);
    rig.compass->deliver(350);
    EXPECT_TRUE(answers.empty());  // the tilt is still missing
    rig.tilt->deliver(30, 0);
    EXPECT_EQ(order, (std::vector<int> {1, 3}));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_NEAR(answers[0].azDeg, 5, 1e-9);
    // Served: the sensors stop.
    EXPECT_FALSE(rig.compass->running || rig.tilt->running);

    // The next request forgets the old pair and waits for a new one.
    EXPECT_FALSE(sensor->azAltString().empty());
    // A new request drops the old pair, so the text empties and sensorChanged fires once. A tilt
    // alone then answers nothing; the compass reading 100 completes the pair, giving 100 + 15 =
    // 115 and alt 45.
    sensor->requestOne(record());
    EXPECT_TRUE(sensor->azAltString().empty());
    EXPECT_EQ(changed.count(), 1);  // the shown reading went away
    rig.tilt->deliver(45, 0);
    EXPECT_EQ(answers.size(), 1u);
    rig.compass->deliver(100);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_NEAR(answers[1].azDeg, 115, 1e-9);
    EXPECT_NEAR(answers[1].altDeg, 45, 1e-9);
}

TEST_F(OriSensorTest, ACallbackThatAsksAgainKeepsTheSensorsOn)
{
    auto sensor = makeSensor(Qt::PortraitOrientation, 0);
    // The callback asks again from inside its answer, so the first pair serves only that callback
    // and the sensors stay on. The second pair answers the new request with 20, since declination
    // is 0.
    sensor->requestOne([&](Nullable<U_ASTRO_COORD>) { sensor->requestOne(record()); });
    rig.compass->deliver(10);
    rig.tilt->deliver(30, 0);
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(rig.compass->running && rig.tilt->running);
    rig.compass->deliver(20);
    rig.tilt->deliver(30, 0);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_NEAR(answers[0].azDeg, 20, 1e-9);
}

TEST_F(OriSensorTest, WithoutACompassEveryRequestIsAnsweredEmptyAtOnce)
{
    plugIn(false, true);
    auto sensor = makeSensor(Qt::PortraitOrientation, 0);
    sensor->requestOne(record());
    ASSERT_EQ(answers.size(), 1u);  // synchronously
    EXPECT_FALSE(answers[0].present);
    // A request that cannot be served leaves the tilt stopped.
    EXPECT_FALSE(rig.tilt && rig.tilt->running);

    QSignalSpy periodic(sensor.get(), &IOriSensor::periodicUpdatingChanged);
    // Periodic updating is refused without a compass: the flag stays false and no signal fires.
    sensor->requestPeriodicUpdate(true);
    EXPECT_FALSE(sensor->periodicUpdating());
    EXPECT_EQ(periodic.count(), 0);
    EXPECT_EQ(sensor->compassReadingString(), "<no reading>");
    EXPECT_EQ(sensor->tiltReadingString(), "\n");
}

TEST_F(OriSensorTest, PeriodicUpdatingKeepsTheSensorsOnUntilNoOneWaits)
{
    auto sensor = makeSensor(Qt::PortraitOrientation, 0);
    QSignalSpy periodic(sensor.get(), &IOriSensor::periodicUpdatingChanged);
    QSignalSpy changed(sensor.get(), &IOriSensor::sensorChanged);
    // Switching on emits periodicUpdatingChanged once; the wait allows up to 1000 ms for the first
    // sensorChanged beat.
    sensor->requestPeriodicUpdate(true);
    EXPECT_TRUE(sensor->periodicUpdating());
    EXPECT_EQ(periodic.count(), 1);
    // Pages re-read the text on the timer's beat.
    EXPECT_TRUE(changed.wait(1000));

    // Served requests leave the sensors on while periodic updating is on.
    sensor->requestOne(record());
    rig.compass->deliver(10);
    rig.tilt->deliver(30, 0);
    ASSERT_EQ(answers.size(), 1u);
    // Unlike in RequestsWaitForAFreshPair, the sensors stay on after the answer because periodic
    // updating is on.
    EXPECT_TRUE(rig.compass->running && rig.tilt->running);
    EXPECT_FALSE(sensor->tiltReadingString().isEmpty());

    // Switching off with a request waiting stops the timer, not the sensors.
    sensor->requestOne(record());
    // The waiting request still needs the sensors, so they run until its pair arrives and only
    // then stop.
    sensor->requestPeriodicUpdate(false);
    EXPECT_FALSE(sensor->periodicUpdating());
    EXPECT_EQ(periodic.count(), 2);
    EXPECT_TRUE(rig.compass->running && rig.tilt->running);
    rig.compass->deliver(10);
    rig.tilt->deliver(30, 0);
    EXPECT_EQ(answers.size(), 2u);
    EXPECT_FALSE(rig.compass->running || rig.tilt->running);
}

// The device frame: x to the screen's right, y to its top, z out of it.
TEST_F(OriSensorTest, DeviceFrameFollowsTheTilt)
{
    auto sensor = makeSensor(Qt::PortraitOrientation, 0);
    // Before any tilt reading there is no gravity vector, and asking for the rotation throws
    // std::logic_error from reading a null Nullable.
    EXPECT_FALSE(sensor->get_coordP_g_unit().hasValue());
    try {
        sensor->get_coordP_to_coordH();
        ADD_FAILURE() << "a rotation without a tilt reading";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Read null Nullable");
    }

    struct Case {
        const char* name;
        double x, y;
        VECTOR gravity;
    };
    // Every row fits gravity = (sin y, -sin x·cos y, -cos x·cos y). For example, x = 30 gives (0,
    // -0.5, -√0.75), x = 150 turns z positive, and y = -45 gives (-√0.5, 0, -√0.5).
    const double h = std::sqrt(0.5);
    const Case cases[] = {
        {"flat, face up", 0, 0, {0, 0, -1}},
        {"top edge raised 30", 30, 0, {0, -0.5, -std::sqrt(0.75)}},
        {"face down, top edge raised 30", 150, 0, {0, -0.5, std::sqrt(0.75)}},
        {"rolled 45 to the left", 0, -45, {-h, 0, -h}},
        {"upright", 90, 0, {0, -1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The request starts the backends; only the tilt is delivered, which is enough for gravity
        // and the rotation.
        sensor->requestOne(record());
        rig.tilt->deliver(c.x, c.y);
        const Nullable<VECTOR> g = sensor->get_coordP_g_unit();
        ASSERT_TRUE(g.hasValue());
        EXPECT_NEAR(g.value().x, c.gravity.x, 1e-12);
        EXPECT_NEAR(g.value().y, c.gravity.y, 1e-12);
        EXPECT_NEAR(g.value().z, c.gravity.z, 1e-12);

        // A rotation (orthonormal, not a reflection) that takes gravity
        // straight down.
        const CMatrix m = sensor->get_coordP_to_coordH();
        CMatrix mt = m;
        mt.Transpose();
        CMatrix product = mt;
        product * m;  // in place: product = mt x m
        // i % 4 == 0 picks entries 0, 4 and 8, the diagonal of the nine, so the product must be
        // the identity.
        for (int i = 0; i < 9; ++i)
            EXPECT_NEAR(product.m[i], i % 4 == 0 ? 1 : 0, 1e-12) << i;
        const VECTOR down = m.MultVector(g.value());
        EXPECT_NEAR(down.x, 0, 1e-12);
        EXPECT_NEAR(down.y, 0, 1e-12);
        EXPECT_NEAR(down.z, -1, 1e-12);
        const VECTOR ex = m.MultVector(VECTOR {1, 0, 0}), ey = m.MultVector(VECTOR {0, 1, 0});
        const VECTOR ez = m.MultVector(VECTOR {0, 0, 1});
        // The triple product of the mapped axes is the determinant; +1 rules out a reflection,
        // which orthonormality alone would allow.
        EXPECT_NEAR(ex.Cross(ey).Dot(ez), 1, 1e-12);
    }
    // The compass gives no field vector to find north from.
    rig.compass->deliver(10);
    EXPECT_FALSE(sensor->get_coordH_trueNorth().hasValue());
}

}  // namespace

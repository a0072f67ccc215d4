#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QSet>

#include "app/DependencyInjectToQml.h"
#include "core/AppVersion.h"
#include "core/QtFileUtil.h"

using namespace Telk;

namespace {

class Composition : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Settings left by another test would change what the objects read.
        QFile::remove(settingsPath());
    }
    void TearDown() override { QFile::remove(settingsPath()); }

    static QString settingsPath()
    {
        QtFileUtil files(AppVersion::appID());
        return QString::fromStdString(files.writableDir()) + "/Settings.txt";
    }

    // Reads `expression` in a QML component of the engine's root context.
    QVariant qmlValue(const QString& expression)
    {
        QQmlComponent component(&engine);
        component.setData(("import QtQml\nQtObject { property var v: " + expression + " }").toUtf8(), QUrl());
        std::unique_ptr<QObject> object(component.create());
        EXPECT_TRUE(object) << component.errorString().toStdString();
        return object ? object->property("v") : QVariant();
    }

    // In the entry point's order: the engine goes before the objects.
    KeepAliveList keepAlive;
    PDepContainer holder;
    QQmlApplicationEngine engine;
};

TEST_F(Composition, EveryInjectedObjectIsKeptAliveInPropertyOrder)
{
    const std::vector<QmlInjection> injections = composeObjectGraph(&engine, holder, StartupOptions{});
    QSet<QString> names;
    for (const QmlInjection& injection : injections) {
        EXPECT_TRUE(injection.name.startsWith("inj_")) << injection.name.toStdString();
        EXPECT_FALSE(names.contains(injection.name)) << "twice: " << injection.name.toStdString();
        names.insert(injection.name);
    }
    EXPECT_TRUE(names.contains("inj_kvStore"));
    EXPECT_TRUE(names.contains("inj_appVersion"));

    injectToQml(engine.rootContext(), injections, keepAlive);
    int kept = 0;
    for (const QmlInjection& injection : injections) {
        const QVariant property = engine.rootContext()->contextProperty(injection.name);
        EXPECT_EQ(property.value<QObject*>(), injection.object.get()) << injection.name.toStdString();
        if (injection.object) {
            ASSERT_LT(kept, keepAlive.size());
            EXPECT_EQ(keepAlive[kept].get(), injection.object.get()) << injection.name.toStdString();
            ++kept;
        }
    }
    EXPECT_EQ(kept, keepAlive.size());
}

TEST_F(Composition, NullObjectIsANullPropertyAndNotKept)
{
    auto object = std::make_shared<QObject>();
    injectToQml(engine.rootContext(), {{"inj_present", object}, {"inj_absent", nullptr}}, keepAlive);
    ASSERT_EQ(keepAlive.size(), 1);
    EXPECT_EQ(keepAlive[0], object);
    EXPECT_EQ(qmlValue("inj_absent === null").toBool(), true);
    EXPECT_EQ(qmlValue("inj_present !== null").toBool(), true);
}

TEST_F(Composition, PagesReachTheSettingsFileAndTheVersion)
{
    dependencyInjectToQml(&engine, keepAlive, holder, StartupOptions{});

    EXPECT_EQ(qmlValue("inj_appVersion.appTitle").toString(), AppVersion::appTitle());
    EXPECT_EQ(qmlValue("inj_autoAlignmentRoutine === null").toBool(), true);
    EXPECT_EQ(qmlValue("inj_kvStore.loadInt(\"night_mode\", 2)").toInt(), 2);
    qmlValue("inj_kvStore.saveInt(\"night_mode\", 1)");

    // The store behind "inj_kvStore" is the one settings file of the
    // application's data directory.
    QFile file(settingsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QJsonDocument::fromJson(file.readAll()).object().value("night_mode").toInt(), 1);
}

TEST_F(Composition, StoredSettingsAreReadBeforeQmlAsks)
{
    {
        QFile file(settingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({ "logpane.hidden": false })");
    }
    dependencyInjectToQml(&engine, keepAlive, holder, StartupOptions{});
    EXPECT_EQ(qmlValue("inj_kvStore.loadBool(\"logpane.hidden\", true)").toBool(), false);
}

}  // namespace

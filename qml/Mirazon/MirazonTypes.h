#pragma once

// Classes of the application libraries as the QML module Telk.Mirazon sees
// them. The objects themselves reach QML as "inj_" context properties, made
// by start-up; QML never creates them.
#include <QObject>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

#include "core/AppVersion.h"

struct AppVersionForeign {
    Q_GADGET
    QML_FOREIGN(Telk::AppVersion)
    QML_NAMED_ELEMENT(AppVersion)
    QML_UNCREATABLE("made by start-up")
};

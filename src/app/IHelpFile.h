#pragma once

#include <QObject>
#include <QUrl>

namespace Telk {

// The application's help pages ("inj_helpFile").
class IHelpFile : public QObject {
    Q_OBJECT
    // The help page in the current language; changes with the language.
    Q_PROPERTY(QUrl helpUrl READ helpUrl NOTIFY helpUrlChanged)
public:
    explicit IHelpFile(QObject* parent = nullptr) : QObject(parent) {}
    ~IHelpFile() override = default;

    virtual QUrl helpUrl() = 0;
    // Opens the help page in the desktop's browser.
    Q_INVOKABLE virtual void openInExternalApp() = 0;

signals:
    void helpUrlChanged();
};

}  // namespace Telk

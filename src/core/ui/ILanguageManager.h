#pragma once

#include <QObject>
#include <locale>
#include <string>

#include "core/threads/CallbackList.h"

namespace Telk {

// The user-interface language. language() and stdLocale() may be called
// from any thread.
class ILanguageManager : public QObject {
    Q_OBJECT
public:
    explicit ILanguageManager(QObject* parent = nullptr) : QObject(parent) {}
    ~ILanguageManager() override = default;

    // The current code ("en" when no catalog matches), UTF-8.
    virtual std::string language() const = 0;
    // The standard-library locale of the current language ("C" when the
    // standard library does not know it).
    virtual std::locale stdLocale() const = 0;

    // Called after every change of language, just before languageChanged_q.
    CallbackList<void()> languageChanged;

signals:
    void languageChanged_q();
};

}  // namespace Telk

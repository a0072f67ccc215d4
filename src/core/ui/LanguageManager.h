#pragma once

#include <QString>
#include <QTranslator>
#include <QVariantList>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "core/settings/IKVStore.h"
#include "core/ui/ILanguageManager.h"
#include "core/ui/LanguageManagerEntry.h"

class QQmlEngine;

namespace Telk {

// Chooses the user-interface language (the stored choice under "lang_code",
// else the system's), installs every module's catalog
// ":/translation/<module>_<code>.qm" for it, has the QML engine re-translate
// bound texts, and offers the languages of ":/translation/info.json".
// Lives on the main thread; language() and stdLocale() are safe anywhere.
class LanguageManager : public ILanguageManager {
    Q_OBJECT
    Q_PROPERTY(QString language READ languageQ WRITE setLanguage NOTIFY languageChanged_q)
    Q_PROPERTY(QVariantList availableLanguages READ availableLanguages CONSTANT)
    Q_PROPERTY(bool doubleLength READ doubleLength WRITE setDoubleLength NOTIFY doubleLengthChanged)

public:
    using TranslatorList = std::vector<std::shared_ptr<QTranslator>>;

    static const char* const source_languageCode;  // "en"
    static const char* const source_nativeName;    // "English"

    LanguageManager(std::shared_ptr<IKVStore> store, QQmlEngine* engine, QObject* parent = nullptr);
    ~LanguageManager() override;

    std::string language() const override;
    std::locale stdLocale() const override;

    QString languageQ() const;
    // Switches to the code's catalogs (English when there are none), stores
    // the resolved code and announces the change. The current code does nothing.
    Q_INVOKABLE void setLanguage(const QString& code);
    // English first, then the entries of info.json in file order.
    QVariantList availableLanguages() const;
    // The system locale's language, e.g. "fr" for fr_CA.
    Q_INVOKABLE QString systemLanguage() const;

    bool doubleLength() const { return doubleLength_; }
    void setDoubleLength(bool on);

    // The code actually used (the system's for an empty code, "en" when no
    // catalog loads) and the loaded catalogs.
    std::pair<QString, TranslatorList> resolveTranslator(const QString& code) const;
    void applyTranslator(TranslatorList list);
    QString storeLoad_languageCode() const;
    void storeSave_languageCode(const QString& code);

    // A pseudo-translation that doubles every text, to judge layouts.
    class DoubleLengthTranslator : public QTranslator {
    public:
        QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                          int n = -1) const override;
        bool isEmpty() const override { return false; }
    };

signals:
    void doubleLengthChanged();

private:
    void setCurrent(const QString& code);
    void retranslate();

    std::shared_ptr<IKVStore> store_;
    QQmlEngine* engine_;
    mutable std::mutex mutex_;  // guards code_ and locale_
    QString code_ = QStringLiteral("en");
    std::locale locale_;
    const std::locale fallbackLocale_ = std::locale::classic();
    TranslatorList translators_;
    bool doubleLength_ = false;
    std::unique_ptr<DoubleLengthTranslator> doubleLengthTranslator_;
};

}  // namespace Telk

/*
 * Picks the language at construction from the stored code, else the system's, loads every matching
 * catalog from the resources, swaps it into the application and has the QML engine re-translate.
 * resolveTranslator only loads; applyTranslator removes the old catalogs and installs the new;
 * setCurrent then records the code and locale together under the mutex, so other threads read a
 * matching pair. setLanguage runs the same steps, then saves the resolved code and calls the
 * callback list before emitting the Qt signal. The double-length translator is installed and
 * removed on its own, beside the catalogs.
 */
#include "core/ui/LanguageManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QQmlEngine>
#include <QRegularExpression>

namespace Telk {

namespace {
const char* const kStoreKey = "lang_code";
const QString kCatalogDir = QStringLiteral(":/translation/");
const QString kInfoFile = QStringLiteral(":/translation/info.json");

// A code names catalog files; anything beyond letters, digits, '_' and '-'
// (wildcards, separators) could match other files than its own.
bool isPlainCode(const QString& code)
{
    // Static so the pattern compiles once; anchored so the whole code must match: "pt-BR" passes,
    // while "*" or "../x" does not.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_-]+$"));
    return re.match(code).hasMatch();
}

std::locale localeNamed(const QString& code, const std::locale& fallback)
{
    try {
        // The constructor throws for a name the C library does not know; the fallback, the classic
        // locale, is then used.
        return std::locale(code.toStdString());
    } catch (const std::exception&) {
        return fallback;
    }
}
}  // namespace

const char* const LanguageManager::source_languageCode = "en";
const char* const LanguageManager::source_nativeName = "English";

LanguageManager::LanguageManager(std::shared_ptr<IKVStore> store, QQmlEngine* engine, QObject* parent)
    : ILanguageManager(parent), store_(std::move(store)), engine_(engine)
{
    // The stored code is empty when there is none or no store, and resolves to the system
    // language.
    auto [resolved, list] = resolveTranslator(storeLoad_languageCode());
    applyTranslator(std::move(list));
    setCurrent(resolved);
}

LanguageManager::~LanguageManager()
{
    // Translators leave the application as they are destroyed.
    translators_.clear();
    doubleLengthTranslator_.reset();
}

std::string LanguageManager::language() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return code_.toStdString();
}

std::locale LanguageManager::stdLocale() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return locale_;
}

QString LanguageManager::languageQ() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return code_;
}

void LanguageManager::setCurrent(const QString& code)
{
    // Built before locking, so the locale lookup does not hold up readers on other threads.
    const std::locale loc = localeNamed(code, fallbackLocale_);
    std::lock_guard<std::mutex> lock(mutex_);
    code_ = code;
    locale_ = loc;
}

void LanguageManager::setLanguage(const QString& code)
{
    // The comparison is with the resolved code, so asking again for "xx" that fell back to "en"
    // reloads.
    if (code == languageQ())
        return;
    auto [resolved, list] = resolveTranslator(code);
    applyTranslator(std::move(list));
    setCurrent(resolved);
    // The resolved code is saved, not the request: an empty request stores the system language's
    // code, or "en".
    storeSave_languageCode(resolved);
    // The callbacks run before the Qt signal, with code_ and locale_ already updated.
    languageChanged();
    emit languageChanged_q();
}

QVariantList LanguageManager::availableLanguages() const
{
    QVariantList out;
    out.append(QVariant::fromValue(
        LanguageManagerEntry {QString::fromLatin1(source_languageCode), QString::fromUtf8(source_nativeName)}));
    QFile f(kInfoFile);
    // Without the file, English alone is offered.
    if (!f.open(QIODevice::ReadOnly))
        return out;
    // Malformed JSON or a root that is not an array gives an empty array, so again only English is
    // offered.
    const QJsonArray arr = QJsonDocument::fromJson(f.readAll()).array();
    for (const QJsonValue& v : arr) {
        const QJsonObject o = v.toObject();
        out.append(QVariant::fromValue(
            LanguageManagerEntry {o.value("languageCode").toString(), o.value("nativeName").toString()}));
    }
    return out;
}

QString LanguageManager::systemLanguage() const
{
    const QString name = QLocale::system().name();
    // For example, "fr_CA" is cut at 2, giving "fr"; a name without '_' is returned whole.
    const int cut = name.indexOf('_');
    return cut < 0 ? name : name.left(cut);
}

void LanguageManager::setDoubleLength(bool on)
{
    // A repeated value is ignored, so the translator is never installed twice.
    if (on == doubleLength_)
        return;
    if (on) {
        doubleLengthTranslator_ = std::make_unique<DoubleLengthTranslator>();
        // Qt asks the most recently installed translator first, so while this one is newest every
        // text comes out doubled.
        QCoreApplication::installTranslator(doubleLengthTranslator_.get());
    } else {
        QCoreApplication::removeTranslator(doubleLengthTranslator_.get());
        doubleLengthTranslator_.reset();
    }
    retranslate();
    doubleLength_ = on;
    emit doubleLengthChanged();
}

std::pair<QString, LanguageManager::TranslatorList> LanguageManager::resolveTranslator(const QString& code) const
{
    // An empty code means the system language.
    const QString wanted = code.isEmpty() ? systemLanguage() : code;
    TranslatorList list;
    // Stays "en" unless some catalog loads.
    QString resolved = QString::fromLatin1(source_languageCode);
    if (isPlainCode(wanted)) {
        const QString suffix = QStringLiteral(".qm");
        const QStringList files = QDir(kCatalogDir).entryList({QStringLiteral("*_") + wanted + suffix}, QDir::Files,
                                                              QDir::Name);
        // The first loaded file spells the code: for the request "FR" and the file "app_fr.qm" (9
        // chars), mid(9-3-2=4, 2) gives "fr".
        for (const QString& file : files) {
            auto t = std::make_shared<QTranslator>();
            // A file that fails to load is skipped; if none loads, the list stays empty and the
            // code stays "en".
            if (!t->load(file, kCatalogDir))
                continue;
            // Name filters ignore case, so "FR" finds "app_fr.qm": the code is
            // spelled as the catalogs (and the language list) spell it.
            if (list.empty())
                resolved = file.mid(file.size() - suffix.size() - wanted.size(), wanted.size());
            list.push_back(std::move(t));
        }
    }
    return {resolved, std::move(list)};
}

void LanguageManager::applyTranslator(TranslatorList list)
{
    // The old catalogs are removed before the new ones go in, and are destroyed only when the
    // assignment below replaces the list.
    for (const auto& t : translators_)
        QCoreApplication::removeTranslator(t.get());
    for (const auto& t : list)
        QCoreApplication::installTranslator(t.get());
    translators_ = std::move(list);
    retranslate();
}

QString LanguageManager::storeLoad_languageCode() const
{
    if (!store_)
        return {};
    // An absent key gives an empty code, which means the system language.
    return QString::fromStdString(store_->loadString(kStoreKey, ""));
}

void LanguageManager::storeSave_languageCode(const QString& code)
{
    if (store_)
        store_->saveString(kStoreKey, code.toStdString());
}

void LanguageManager::retranslate()
{
    if (engine_)
        engine_->retranslate();
}

QString LanguageManager::DoubleLengthTranslator::translate(const char* context, const char* sourceText,
                                                           const char* disambiguation, int n) const
{
    // A null source text counts as empty, giving "[ ]".
    const QString src = QString::fromUtf8(sourceText ? sourceText : "");
    QString second = src;
    // The copy has '%' turned to '_', so a text such as "Hi %1" becomes "[Hi %1 Hi _1]" and its
    // placeholder is filled only once.
    second.replace('%', '_');
    return QStringLiteral("[") + src + QStringLiteral(" ") + second + QStringLiteral("]");
}

}  // namespace Telk

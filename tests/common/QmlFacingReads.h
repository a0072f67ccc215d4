#pragma once

// Reads what QML can read of an object: every Qt property, and through
// each property that holds an object, that object's properties in turn, as
// a binding would. A getter that raises an exception ends the application
// when QML calls it; here each such read is reported instead, by its path
// ("inj_mountConnection.mount.lastPpecPlayback") and the exception's text.

#include <QMetaProperty>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <exception>
#include <functional>

namespace Telk::Test {

class QmlFacingReads {
public:
    // Reads `object` and the objects its properties lead to, down to
    // `depth` levels of such objects.
    void read(QObject* object, const QString& path, int depth = 2)
    {
        if (!object || seen_.contains(object))
            return;
        seen_.insert(object);
        const QMetaObject* meta = object->metaObject();
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            const QString at = path + "." + QString::fromLatin1(property.name());
            QVariant value;
            if (!attempt(at, [&] { value = property.read(object); }))
                continue;
            ++reads_;
            if (depth > 0 && (value.metaType().flags() & QMetaType::PointerToQObject))
                read(value.value<QObject*>(), at, depth - 1);
        }
    }

    // Runs one read of the caller's (an invokable the pages call as a
    // getter); false when it raised an exception, which is then reported.
    bool attempt(const QString& what, const std::function<void()>& call)
    {
        try {
            call();
            return true;
        } catch (const std::exception& e) {
            failures_ << what + ": " + QString::fromUtf8(e.what());
        } catch (...) {
            failures_ << what + ": an exception";
        }
        return false;
    }

    const QStringList& failures() const { return failures_; }
    int reads() const { return reads_; }

private:
    QSet<QObject*> seen_;
    QStringList failures_;
    int reads_ = 0;
};

}  // namespace Telk::Test

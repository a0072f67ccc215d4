#pragma once

#include <QString>
#include <QUrl>
#include <vector>

namespace Telk {

// While it lives, Qt's messages from the calling thread name the URL without
// its user info, query and fragment: a platform that cannot open a URL says
// so with the whole URL, and a URL handed to the platform may carry a
// password or another program's data. Messages of other threads pass
// unchanged. Made and destroyed on one thread; scopes nest.
class UrlRedactingMessageScope {
public:
    explicit UrlRedactingMessageScope(const QUrl& url);
    ~UrlRedactingMessageScope();
    UrlRedactingMessageScope(const UrlRedactingMessageScope&) = delete;
    UrlRedactingMessageScope& operator=(const UrlRedactingMessageScope&) = delete;

    // The text with the scopes of the calling thread applied.
    static QString redacted(QString text);

private:
    // Texts that stand in a message for the private parts, each with the
    // delimiter that marks it in a URL, and what replaces it.
    std::vector<std::pair<QString, QString>> replacements_;
    UrlRedactingMessageScope* outer_;
};

}  // namespace Telk

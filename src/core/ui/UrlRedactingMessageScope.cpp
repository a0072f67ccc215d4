#include "core/ui/UrlRedactingMessageScope.h"

#include <QtGlobal>
#include <algorithm>
#include <atomic>
#include <mutex>

namespace Telk {

namespace {

thread_local UrlRedactingMessageScope* t_innermost = nullptr;

// The handler is Qt's one process-wide message handler: it is put in place
// while any scope lives on any thread, and the one it replaced gets every
// message, redacted on the threads that have a scope.
std::mutex g_installMutex;
int g_liveScopes = 0;
std::atomic<QtMessageHandler> g_previous{nullptr};

void redactingHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Qt hands back its default handler when no other was installed.
    if (const QtMessageHandler previous = g_previous.load(std::memory_order_acquire))
        previous(type, context, UrlRedactingMessageScope::redacted(text));
}

}  // namespace

UrlRedactingMessageScope::UrlRedactingMessageScope(const QUrl& url) : outer_(t_innermost)
{
    const QString withheld = QStringLiteral("(withheld)");
    const auto add = [this](const QString& from, const QString& to) {
        if (std::find_if(replacements_.begin(), replacements_.end(), [&](const auto& r) { return r.first == from; })
            == replacements_.end())
            replacements_.emplace_back(from, to);
    };
    // Qt names a URL in its default form or the encoded one; a part alone
    // may also be named decoded (user info never is).
    for (const QUrl::ComponentFormattingOptions form : {QUrl::ComponentFormattingOptions(QUrl::FullyEncoded),
                                                        QUrl::ComponentFormattingOptions(QUrl::PrettyDecoded),
                                                        QUrl::ComponentFormattingOptions(QUrl::FullyDecoded)}) {
        if (form != QUrl::FullyDecoded && !url.userInfo(form).isEmpty())
            add(url.userInfo(form) + QLatin1Char('@'), withheld + QLatin1Char('@'));
        if (url.hasQuery())
            add(QLatin1Char('?') + url.query(form), QLatin1Char('?') + withheld);
        if (url.hasFragment())
            add(QLatin1Char('#') + url.fragment(form), QLatin1Char('#') + withheld);
    }
    // A longer form first, so that a shorter one inside it leaves no rest.
    std::sort(replacements_.begin(), replacements_.end(),
              [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });

    {
        const std::lock_guard<std::mutex> lock(g_installMutex);
        if (g_liveScopes++ == 0)
            g_previous.store(qInstallMessageHandler(&redactingHandler), std::memory_order_release);
    }
    t_innermost = this;
}

UrlRedactingMessageScope::~UrlRedactingMessageScope()
{
    t_innermost = outer_;
    const std::lock_guard<std::mutex> lock(g_installMutex);
    if (--g_liveScopes == 0)
        qInstallMessageHandler(g_previous.load(std::memory_order_acquire));
}

QString UrlRedactingMessageScope::redacted(QString text)
{
    for (const UrlRedactingMessageScope* scope = t_innermost; scope; scope = scope->outer_) {
        for (const auto& [from, to] : scope->replacements_)
            text.replace(from, to);
    }
    return text;
}

}  // namespace Telk

#include <gtest/gtest.h>

#include <QUrl>
#include <thread>

#include "common/LogCapture.h"
#include "core/ui/UrlRedactingMessageScope.h"

using Telk::UrlRedactingMessageScope;

// Only the messages of the thread that opens a URL, and only while it does,
// lose the URL's private parts; scopes nest.
TEST(UrlRedactingMessageScope, RedactsTheCallingThreadsMessagesWhileItLives)
{
    Telk::Test::QtMessageCapture qt;
    {
        const UrlRedactingMessageScope outer(QUrl("https://a.example/x?token=AAA111"));
        {
            const UrlRedactingMessageScope inner(QUrl("other-app:/y#BBB222"));
            qWarning("both: https://a.example/x?token=AAA111 and other-app:/y#BBB222");
        }
        qWarning("outer only: https://a.example/x?token=AAA111 and other-app:/y#BBB222");
        std::thread([] { qWarning("another thread: https://a.example/x?token=AAA111"); }).join();
    }
    qWarning("after: https://a.example/x?token=AAA111");
    EXPECT_EQ(qt.messages(),
              (QStringList {"both: https://a.example/x?(withheld) and other-app:/y#(withheld)",
                            "outer only: https://a.example/x?(withheld) and other-app:/y#BBB222",
                            "another thread: https://a.example/x?token=AAA111",
                            "after: https://a.example/x?token=AAA111"}));
}

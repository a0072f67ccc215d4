#include "procedures/ui/LogPage.h"

#include <QClipboard>
#include <QGuiApplication>

#include "core/log/MzFLog.h"

namespace Telk {

QString LogPage::logString() const { return QString::fromStdString(MzFLogDump()); }

void LogPage::clearLog() { MzFLogClear(); }

void LogPage::copyToClipboard() const
{
    // The clipboard belongs to the GUI application object.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    QGuiApplication::clipboard()->setText(logString());
}

}  // namespace Telk

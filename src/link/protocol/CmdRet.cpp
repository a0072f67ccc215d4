/*
 * Marks each outcome's English text with QT_TRANSLATE_NOOP under the context "mount", so
 * translation tools collect it while the raw text stays usable for the log, and translates it at
 * run time only in CmdRetTypeString.
 */
#include "link/protocol/CmdRet.h"

#include <QCoreApplication>

namespace Telk {

const char* CmdRetTypeSourceText(CmdRetType_::E type)
{
    switch (type) {
    case CmdRetType_::Ok: return QT_TRANSLATE_NOOP("mount", "Successful");
    case CmdRetType_::Nak: return QT_TRANSLATE_NOOP("mount", "Negative response");
    case CmdRetType_::Timeout: return QT_TRANSLATE_NOOP("mount", "Communication error");
    case CmdRetType_::Cancel: return QT_TRANSLATE_NOOP("mount", "Operation canceled");
    // Other leaves the switch and shares the fallback text with any value outside the enum.
    case CmdRetType_::Other: break;
    }
    return QT_TRANSLATE_NOOP("mount", "Unexpected response");
}

std::string CmdRetTypeString(CmdRetType_::E type)
{
    // The context must match the "mount" used in the markers, or the lookup falls back to the
    // English text.
    return QCoreApplication::translate("mount", CmdRetTypeSourceText(type)).toUtf8().toStdString();
}

QDebug operator<<(QDebug d, const CmdRet& r)
{
    // Restores the stream's spacing once this returns, so nospace stays local to this output.
    QDebugStateSaver saver(d);
    d.nospace() << "CmdRet(" << static_cast<int>(r.type) << ")";
    return d;
}

}  // namespace Telk

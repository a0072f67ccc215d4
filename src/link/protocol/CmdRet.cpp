#include "link/protocol/CmdRet.h"

#include <QCoreApplication>

namespace Telk {

std::string CmdRetTypeString(CmdRetType_::E type)
{
    const char* text = "Unexpected response";
    switch (type) {
    case CmdRetType_::Ok: text = QT_TRANSLATE_NOOP("mount", "Successful"); break;
    case CmdRetType_::Nak: text = QT_TRANSLATE_NOOP("mount", "Negative response"); break;
    case CmdRetType_::Timeout: text = QT_TRANSLATE_NOOP("mount", "Communication error"); break;
    case CmdRetType_::Cancel: text = QT_TRANSLATE_NOOP("mount", "Operation canceled"); break;
    case CmdRetType_::Other: text = QT_TRANSLATE_NOOP("mount", "Unexpected response"); break;
    }
    return QCoreApplication::translate("mount", text).toUtf8().toStdString();
}

QDebug operator<<(QDebug d, const CmdRet& r)
{
    QDebugStateSaver saver(d);
    d.nospace() << "CmdRet(" << static_cast<int>(r.type) << ")";
    return d;
}

}  // namespace Telk

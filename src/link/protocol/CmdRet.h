#pragma once

#include <QDebug>
#include <QObject>

#include "link/protocol/CmdRetType.h"

namespace Telk {

// The outcome of every mount command and mount operation.
class CmdRet {
    Q_GADGET
    Q_PROPERTY(Telk::CmdRetType_::E type MEMBER type)
public:
    CmdRet() = default;
    CmdRet(CmdRetType_::E t) : type(t) {}  // NOLINT: an outcome kind is an outcome

    CmdRetType_::E type = CmdRetType_::Ok;

    bool ok() const { return type == CmdRetType_::Ok; }
    bool operator==(const CmdRet& o) const { return type == o.type; }
    bool operator!=(const CmdRet& o) const { return type != o.type; }
    bool operator<(const CmdRet& o) const { return type < o.type; }
};

QDebug operator<<(QDebug d, const CmdRet& r);
inline int format_as(const CmdRet& r) { return static_cast<int>(r.type); }

}  // namespace Telk

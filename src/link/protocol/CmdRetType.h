#pragma once

#include <QObject>
#include <string>

namespace Telk {

// The kinds of command outcome, shown to QML as CmdRetType.
namespace CmdRetType_ {
Q_NAMESPACE
enum E { Ok = 0, Nak = 1, Timeout = 2, Cancel = 3, Other = 4 };
Q_ENUM_NS(E)
inline int format_as(E e) { return static_cast<int>(e); }
}  // namespace CmdRetType_

// The outcome's text, translated in the context "mount", as UTF-8.
std::string CmdRetTypeString(CmdRetType_::E type);
// The same text untranslated, for the log.
const char* CmdRetTypeSourceText(CmdRetType_::E type);

}  // namespace Telk

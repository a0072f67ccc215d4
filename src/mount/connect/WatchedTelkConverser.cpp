/*
 * Wraps a link so that every exchange first asks the controller watch for leave and then reports
 * its outcome to it. Each converse overload hands its call to watched: a refusal returns the
 * watch's CmdRet without using the link, and a verdict from the watch that differs from the link's
 * result replaces that result.
 */
#include "mount/connect/WatchedTelkConverser.h"

#include <stdexcept>

#include "link/converse/ScopedStopExchange.h"

namespace Telk {

WatchedTelkConverser::WatchedTelkConverser(std::shared_ptr<ITelkConverser> converser,
                                           std::shared_ptr<ControllerWatch> watch)
    : converser_(std::move(converser)), watch_(std::move(watch))
{
    if (!converser_ || !watch_)
        throw std::invalid_argument("WatchedTelkConverser: a link and a watch are required");
}

template <typename Exchange>
auto WatchedTelkConverser::watched(Exchange exchange) -> decltype(exchange())
{
    using Result = decltype(exchange());
    // A stop is never held back for a status read: a restarted controller
    // may be stopped too, and a silent one is sent it all the same.
    const CmdRet allowed = ScopedStopExchange::active() ? watch_->beforeStop() : watch_->beforeExchange();
    // Refused: nothing is sent, and the result carries only the watch's return.
    if (!allowed.ok())
        return Result(allowed);
    // Opened just before the link is used and ended with the link's own return.
    ControllerWatch::Exchange asked(*watch_);
    Result r = exchange();
    const CmdRet seen = asked.end(r.ret);
    // The result is replaced only when the watch's verdict differs in type, which drops any reply
    // data; otherwise the link's result comes back unchanged.
    if (seen.type != r.ret.type)
        return Result(seen);
    return r;
}

CmdResp<CBytes> WatchedTelkConverser::converse(const TelkCmd& cmd)
{
    return watched([&] { return converser_->converse(cmd); });
}

CmdResp<CBytes> WatchedTelkConverser::converse(const CBytes& frame)
{
    return watched([&] { return converser_->converse(frame); });
}

CmdResp<int> WatchedTelkConverser::converseReadInt(const TelkCmd& cmd)
{
    return watched([&] { return converser_->converseReadInt(cmd); });
}

CmdResp<int> WatchedTelkConverser::converseReadX32Int(const TelkCmd& cmd)
{
    return watched([&] { return converser_->converseReadX32Int(cmd); });
}

CmdResp<int> WatchedTelkConverser::converseReadX32Int(const CBytes& frame)
{
    return watched([&] { return converser_->converseReadX32Int(frame); });
}

}  // namespace Telk

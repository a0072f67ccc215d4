/*
 * Splits stream bytes into replies: push() collects each one from a marker to its carriage return
 * into whole_, take() hands them out oldest first, and sinceWhole_ counts bytes since the last
 * whole reply so an endless line stops being read once overlong.
 */
#include "link/converse/ReplyAssembler.h"

#include <utility>

namespace Telk {

void ReplyAssembler::push(const CBytes& bytes)
{
    for (size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char c = bytes[i];
        // Every byte counts toward the limit, noise included; once it is reached, the rest of this
        // chunk is discarded until takeOverlong() or clear() resets the count.
        if (overlong())
            return;  // dropped: the stretch ends before anything more is read
        ++sinceWhole_;
        if (c == '=' || c == '!') {
            partial_ = CBytes();
            partial_.push_back(c);
            started_ = true;
        } else if (started_) {
            partial_.push_back(c);
            if (c == '\r') {
                whole_.push_back(std::move(partial_));
                partial_ = CBytes();
                started_ = false;
                sinceWhole_ = 0;
            }
        }
    }
}

std::optional<CBytes> ReplyAssembler::take()
{
    if (whole_.empty())
        return std::nullopt;
    CBytes r = std::move(whole_.front());
    whole_.pop_front();
    return r;
}

std::optional<CBytes> ReplyAssembler::takeOverlong()
{
    std::optional<CBytes> r;
    if (started_)
        r = std::move(partial_);
    partial_ = CBytes();
    started_ = false;
    sinceWhole_ = 0;
    return r;
}

void ReplyAssembler::clear()
{
    whole_.clear();
    partial_ = CBytes();
    started_ = false;
    sinceWhole_ = 0;
}

}  // namespace Telk

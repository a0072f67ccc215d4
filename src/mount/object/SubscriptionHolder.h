#pragma once

#include <mutex>
#include <vector>

#include "core/threads/CallbackList.h"

namespace Telk {

// The callbacks one object added to another object's list, removed again
// when the holder goes. The list's owner must outlive the holder; a holder
// without a list (an absent collaborator) takes nothing.
template <typename Signature>
class SubscriptionHolder {
public:
    using List = CallbackList<Signature>;

    explicit SubscriptionHolder(List* list) : list_(list) {}
    ~SubscriptionHolder() { removeAll(); }
    SubscriptionHolder(const SubscriptionHolder&) = delete;
    SubscriptionHolder& operator=(const SubscriptionHolder&) = delete;

    void add(typename List::Callback cb)
    {
        if (!list_)
            return;
        const typename List::Handle h = list_->append(std::move(cb));
        std::lock_guard<std::mutex> lock(mutex_);
        handles_.push_back(h);
    }

    void removeAll()
    {
        std::vector<typename List::Handle> handles;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            handles.swap(handles_);
        }
        for (const auto h : handles)
            list_->remove(h);
    }

private:
    List* list_;
    std::mutex mutex_;
    std::vector<typename List::Handle> handles_;
};

}  // namespace Telk

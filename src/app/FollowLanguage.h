#pragma once

#include <memory>
#include <utility>

#include "core/ui/ILanguageManager.h"

namespace Telk {

// Has `remake(object)` run after every change of language, for as long as
// the object lives: for objects that make their texts once and keep them.
// Main thread, as the changes of language are.
template <typename T, typename Remake>
void followLanguage(ILanguageManager& languages, const std::shared_ptr<T>& object, Remake remake)
{
    languages.languageChanged.append([weak = std::weak_ptr<T>(object), remake = std::move(remake)] {
        if (const std::shared_ptr<T> alive = weak.lock())
            remake(*alive);
    });
}

}  // namespace Telk

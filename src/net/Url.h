#pragma once

#include <string>

namespace Telk {

// One URL as UTF-8 text, read the way URL-scheme requests need it. Each
// operation parses the text anew (tolerantly); nothing is cached.
class Url {
public:
    explicit Url(std::string text) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    std::string scheme() const;
    // The path in the sense of RFC 3986, fully decoded: in "app://connect"
    // "connect" is the host and the path is empty.
    std::string path() const;
    // The first query value under the key, fully decoded; empty when none.
    std::string queryValue(const std::string& key) const;
    bool hasKey(const std::string& key) const;
    // The text with one query item added ("?" or "&", key=value), key and
    // value percent-encoded so that only letters, digits and - . _ ~ stay
    // as they are. The rest of the text is kept as it is; a fragment stays
    // last, after the added item.
    std::string urlFromAddKv(const std::string& key, const std::string& value) const;

private:
    std::string text_;
};

}  // namespace Telk

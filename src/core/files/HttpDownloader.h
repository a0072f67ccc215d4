#pragma once

#include <functional>
#include <memory>

namespace Telk {

// Fetches one URL (HTTP or HTTPS) with GET into a local file and reports the
// outcome to finishedCallback, on the thread that owns the downloader (its
// event loop delivers the reply). A transfer that receives nothing for
// 4000 ms fails.
//
// The file is replaced only by a complete, non-empty body: the body goes to
// a temporary file beside it that is renamed over the old one. A failed or
// empty download leaves the old file as it was.
class HttpDownloader {
public:
    class Impl;

    // Platform hook, called once before the application object exists.
    static void init();

    HttpDownloader();
    ~HttpDownloader();
    HttpDownloader(const HttpDownloader&) = delete;
    HttpDownloader& operator=(const HttpDownloader&) = delete;

    // Starts a download and returns at once; ignored while one is running.
    // Both texts are UTF-8.
    void startAsync(const char* url, const char* outputPath);
    bool downloading() const;

    // Called with true on success; downloading() is already false then.
    std::function<void(bool)> finishedCallback;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace Telk

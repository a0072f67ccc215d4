/*
 * Runs one GET at a time through a Qt network manager owned by a private QObject. The manager's
 * finished signal hands the reply back on the owner's thread. There a non-empty body is written
 * atomically to the output path, and finishedCallback gets the outcome. The downloading_ flag is
 * set on start and cleared before the callback runs, so the callback itself may start the next
 * download.
 */
#include "core/files/HttpDownloader.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QUrl>
#include <string>

#include "core/files/AtomicFile.h"
#include "core/log/MzLog.h"

namespace Telk {

namespace {
const int kTransferTimeoutMs = 4000;
}  // namespace

class HttpDownloader::Impl : public QObject {
public:
    // The manager is a child of Impl, so it is destroyed with Impl and, through Impl, with the
    // downloader.
    explicit Impl(HttpDownloader* owner) : owner_(owner), manager_(new QNetworkAccessManager(this))
    {
        manager_->setTransferTimeout(kTransferTimeoutMs);
        QObject::connect(manager_, &QNetworkAccessManager::finished, this, &Impl::networkReplyFinished);
    }

    ~Impl() override
    {
        // A request still in flight is dropped with the manager; its
        // "finished" must not reach a downloader that is going away.
        QObject::disconnect(manager_, nullptr, this, nullptr);
    }

    void start(const char* url, const char* outputPath)
    {
        if (downloading_)
            return;
        downloading_ = true;
        // A null url or path is taken as an empty string rather than dereferenced.
        outputPath_ = outputPath ? outputPath : "";
        manager_->get(QNetworkRequest(QUrl(QString::fromUtf8(url ? url : ""), QUrl::TolerantMode)));
    }

    bool downloading() const { return downloading_; }

private:
    void networkReplyFinished(QNetworkReply* reply)
    {
        bool ok = false;
        if (reply->error() != QNetworkReply::NoError)
            MzLog("CometFile: download failed. Error code: %d", static_cast<int>(reply->error()));
        else
            ok = saveToFile(reply);
        // deleteLater is used rather than delete because the signal that delivered the reply is
        // still using it.
        reply->deleteLater();
        downloading_ = false;
        if (owner_->finishedCallback)
            owner_->finishedCallback(ok);
    }

    bool saveToFile(QNetworkReply* reply)
    {
        const QByteArray body = reply->readAll();
        if (body.isEmpty()) {
            MzLog("Warning: empty download not saved: %s", outputPath_.c_str());
            return false;
        }
        if (!writeFileAtomically(outputPath_, std::string(body.constData(), static_cast<size_t>(body.size())))) {
            MzLog("Warning: cannot open output file: %s", outputPath_.c_str());
            return false;
        }
        return true;
    }

    // This is a raw back pointer. The downloader owns Impl and can be neither copied nor moved, so
    // it outlives Impl at the same address.
    HttpDownloader* owner_;
    QNetworkAccessManager* manager_;
    std::string outputPath_;
    bool downloading_ = false;
};

void HttpDownloader::init() {}

HttpDownloader::HttpDownloader() : impl_(std::make_unique<Impl>(this)) {}

HttpDownloader::~HttpDownloader() = default;

void HttpDownloader::startAsync(const char* url, const char* outputPath) { impl_->start(url, outputPath); }

bool HttpDownloader::downloading() const { return impl_->downloading(); }

}  // namespace Telk

/*
 * Thin reading of a URL through Qt's tolerant parser: each accessor builds a fresh QUrl from the
 * stored text, so the text is the only state. urlFromAddKv instead works on the raw text, so
 * everything but the added item keeps its original spelling.
 */
#include "net/Url.h"

#include <QUrl>
#include <QUrlQuery>

namespace Telk {

namespace {

QUrl parsed(const std::string& text) { return QUrl(QString::fromStdString(text), QUrl::TolerantMode); }

}  // namespace

std::string Url::scheme() const { return parsed(text_).scheme().toStdString(); }

std::string Url::path() const { return parsed(text_).path(QUrl::FullyDecoded).toStdString(); }

std::string Url::queryValue(const std::string& key) const
{
    const QUrlQuery query(parsed(text_));
    return query.queryItemValue(QString::fromStdString(key), QUrl::FullyDecoded).toStdString();
}

bool Url::hasKey(const std::string& key) const
{
    return QUrlQuery(parsed(text_)).hasQueryItem(QString::fromStdString(key));
}

std::string Url::urlFromAddKv(const std::string& key, const std::string& value) const
{
    // The item belongs to the query: before a fragment, never inside it,
    // where the receiver would not look for it.
    const std::size_t hash = text_.find('#');
    const std::string head = text_.substr(0, hash);
    const std::string fragment = hash == std::string::npos ? std::string() : text_.substr(hash);
    std::string out = head;
    if (head.find('?') == std::string::npos)
        out += '?';
    else if (head.back() != '?' && head.back() != '&')
        out += '&';
    out += QUrl::toPercentEncoding(QString::fromStdString(key)).toStdString();
    out += '=';
    out += QUrl::toPercentEncoding(QString::fromStdString(value)).toStdString();
    out += fragment;
    return out;
}

}  // namespace Telk

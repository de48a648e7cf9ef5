#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace varnoli::platform {

// Loads pictures by URL through the shared HTTP client and keeps them in a
// memory cache and a disk cache of the library's own. Decoding and disk reads
// run off the GUI thread; results and completions arrive on it.
class ImageLoader : public QObject {
    Q_OBJECT

public:
    using Result = std::expected<QImage, QString>;
    using Completion = std::function<void(const Result&)>;
    using Show = std::function<void(const QImage&)>;

    // The one the library uses, with its disk cache in the library's caches folder.
    static ImageLoader& shared();
    static std::unique_ptr<ImageLoader> makeDefault();

    // Decoded pictures kept in memory, the least recently used dropped first:
    // about 45 pictures of 300 by 300, the screen on display and the one below.
    static constexpr qint64 kMemoryBytes = 16 * 1024 * 1024;

    explicit ImageLoader(const QString& diskFolder, qint64 memoryBytes = kMemoryBytes,
                         QObject* parent = nullptr);
    ~ImageLoader() override;

    // Shows the picture at `url` through `show` on behalf of `requester` (an
    // image view): `show` gets `placeholder` (or a null image) until the
    // picture arrives; a picture in memory shows at once. A later call for
    // the same requester replaces this one, and a destroyed requester hears
    // nothing: a replaced request never shows and its completion never runs.
    void setImage(const QObject* requester, const std::optional<QUrl>& url, Show show,
                  const QImage& placeholder = {}, Completion completion = {});
    void cancel(const QObject* requester);

    // Loads the picture at `url` for a caller that shows nothing.
    void load(const QUrl& url, Completion completion);

    QString diskFolder() const { return folder_; }

private:
    struct Ticket {
        quint64 id = 0;
        QMetaObject::Connection requesterGone;
    };
    struct Waiter {
        quint64 ticket;  // 0 for a plain load
        Completion deliver;
    };

    void fetch(const QString& key, const QUrl& url);
    void fetchFromNetwork(const QString& key, const QUrl& url);
    void finished(const QString& key, const Result& result);
    QString diskPath(const QString& key) const;

    QString folder_;
    QCache<QString, QImage> memory_;
    QHash<const QObject*, Ticket> tickets_;
    QHash<QString, std::vector<Waiter>> waiting_;
    quint64 nextTicket_ = 1;
};

}  // namespace varnoli::platform

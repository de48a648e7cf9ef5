#pragma once

#include <QSet>
#include <QString>

#include <utility>

namespace varnoli::platform {

// The names of the downloads begun and not yet settled, each an empty file
// in a folder of the library's own. A process killed mid-download leaves its
// name here, so the next start can tell the temporary file it left from a
// file of the user's in a downloads folder that links to one of theirs.
// Where the notes' folder is itself a link, nothing is noted there and no
// file of it is taken for a note, so none of it is ever removed.
class DownloadsInFlight {
public:
    explicit DownloadsInFlight(QString folder) : folder_(std::move(folder)) {}

    // Notes `name`, a safe file name, where it can be written down.
    void note(const QString& name) const;
    void drop(const QString& name) const;
    bool isNoted(const QString& name) const;
    // Drops every note but those of `names`.
    void keepOnly(const QSet<QString>& names) const;

private:
    QString path(const QString& name) const;
    bool isLinked() const;

    QString folder_;
};

}  // namespace varnoli::platform

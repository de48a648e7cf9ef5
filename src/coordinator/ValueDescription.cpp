/*
 * Renders route values as short text for placeholders. Strings appear in double quotes and flags
 * as true or false. Catalogue items appear as their title followed by their identifier in
 * parentheses.
 */
#include "coordinator/ValueDescription.h"

namespace varnoli {

namespace {

// A title with the identifier that opens it.
QString titled(const QString& title, const QString& id) {
    // For example, title Rain with id 42 gives Rain (42).
    return QStringLiteral("%1 (%2)").arg(title, id);
}

}  // namespace

QString describeValue(const QString& text) {
    return u'"' + text + u'"';
}

QString describeValue(bool flag) {
    return flag ? QStringLiteral("true") : QStringLiteral("false");
}

QString describeValue(qint64 number) {
    return QString::number(number);
}

QString describeValue(const AlbumDataModel& album) {
    return titled(album.title, album.contentID);
}

QString describeValue(const ArtistDataModel& artist) {
    // A missing name or id becomes empty text, so an artist with neither shows as " ()".
    return titled(artist.artistName.value_or(QString()), artist.contentID.value_or(QString()));
}

QString describeValue(const PatchModel& item) {
    return titled(item.title.value_or(QString()), item.contentID.value_or(QString()));
}

QString describeValue(const SongDataModel& song) {
    return titled(song.title, song.contentID);
}

QString describeValue(const VideoDataModel& video) {
    return titled(video.title, video.contentID);
}

QString describeValue(const EpisodeModel& episode) {
    // Episodes carry a numeric id, converted to text here.
    return titled(episode.name, QString::number(episode.id));
}

QString describeValue(const UserPlaylistModel& playlist) {
    return titled(playlist.name.value_or(QString()), playlist.id.value_or(QString()));
}

QString describeValue(const std::shared_ptr<ui::GradientLayer>& gradient) {
    // Only presence is shown.
    return gradient ? QStringLiteral("a gradient") : QStringLiteral("none");
}

}  // namespace varnoli

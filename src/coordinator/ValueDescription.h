#pragma once

// Short readable forms of the values a route hands a screen, for the
// placeholder that stands in for a screen not built yet.

#include "coordinator/ScreenValues.h"

#include <QStringList>

#include <concepts>

namespace varnoli {

QString describeValue(const QString& text);
QString describeValue(bool flag);
QString describeValue(qint64 number);
QString describeValue(const AlbumDataModel& album);
QString describeValue(const ArtistDataModel& artist);
QString describeValue(const PatchModel& item);
QString describeValue(const SongDataModel& song);
QString describeValue(const VideoDataModel& video);
QString describeValue(const EpisodeModel& episode);
QString describeValue(const UserPlaylistModel& playlist);
QString describeValue(const std::shared_ptr<ui::GradientLayer>& gradient);

template <class T>
QString describeValue(const std::optional<T>& value) {
    return value ? describeValue(*value) : QStringLiteral("none");
}

// The count and the first few items.
template <class T>
QString describeValue(const QList<T>& list) {
    constexpr qsizetype kShown = 3;
    QStringList items;
    for (qsizetype i = 0; i < std::min(list.size(), kShown); ++i) {
        items << describeValue(list[i]);
    }
    if (list.size() > kShown) {
        items << QStringLiteral("…");
    }
    const QLatin1String plural(list.size() == 1 ? "" : "s");
    const QString count = QStringLiteral("%1 item%2").arg(list.size()).arg(plural);
    return items.isEmpty() ? count : count + QStringLiteral(": ") + items.join(QStringLiteral(", "));
}

// One "name: value" line per value of a route's record.
template <class Values>
QStringList describeValues(const Values& values) {
    QStringList lines;
    if constexpr (requires { Values::fields(); }) {
        std::apply(
            [&](const auto&... field) {
                ((lines << QString::fromLatin1(field.name) + QStringLiteral(": ") +
                               describeValue(values.*(field.member))),
                 ...);
            },
            Values::fields());
    }
    return lines;
}

}  // namespace varnoli

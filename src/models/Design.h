#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace varnoli {

// The layout kind of a home feed section.
class Design {
public:
    enum Case : quint8 {
        artist,
        playlist,
        release,
        track,
        podcast,
        video,
        pivorell,
        download,
        podcastLive,
        podcastShow,
        discover,
        unknown
    };

    constexpr Design(Case value = unknown) : value_(value) {}

    // Exact, case-sensitive match with a raw value; nothing for any other text.
    static std::optional<Design> fromRawValue(QStringView rawValue);

    constexpr operator Case() const { return value_; }

    QString rawValue() const;

private:
    Case value_;
};

}  // namespace varnoli

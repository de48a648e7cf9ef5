#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace varnoli {

// What a content code asks to open: the text "identifier_kind" in Base64.
struct ContentCode {
    enum class Kind { patch, podcastShow, song, artist, album, podcastEpisode, playlist, unrecognised };

    Kind kind = Kind::unrecognised;
    // The identifier exactly as it stands in the code.
    QString id;
    // The podcast's content type, for the podcast kinds: the kind word's
    // last two letters, upper-cased.
    QString podcastType;

    bool operator==(const ContentCode&) const = default;
};

// The text a content code carries: padded standard Base64, without line
// breaks or other characters, of UTF-8 text that does not start with a
// byte-order mark. Nothing otherwise.
std::optional<QString> contentCodeText(QStringView rcCode);

// The content named by "identifier_kind" (underscores at the ends and runs
// of them count as one); nothing unless exactly two pieces remain and the
// kind is a word of ASCII letters and digits.
std::optional<ContentCode> parseContentCode(const QString& text);

}  // namespace varnoli

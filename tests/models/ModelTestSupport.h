/*
 * Shared helpers for the model tests: loading and decoding sample reply bodies, and a matcher that
 * compares item models field by field. Each model type gets a ModelFields table of named field
 * readers. HasFieldsOf walks the table of the actual argument's type, compares every entry and
 * lists each mismatch by name. PrintTo uses the same table, so gtest prints models as "{name:
 * value, ...}". A type without a ModelFields specialisation cannot be matched with HasFieldsOf,
 * and PrintTo only applies to types that have one.
 */
#pragma once

#include "models/AlbumDataModel.h"
#include "models/ArtistDataModel.h"
#include "models/SongDataModel.h"
#include "models/VideoDataModel.h"
#include "models/feature/PodcastAudioResponse.h"
#include "platform/json/Codec.h"

#include <QByteArray>
#include <QString>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <sstream>
#include <tuple>
#include <utility>

namespace varnoli::test {

// The sample reply body tests/fixtures/<name>.json.
QByteArray fixture(const char* name);

// A decode error is recorded as a test failure with its description, and a default T is returned
// so the test keeps running against empty data instead of stopping.
template <class T>
T decodeFixture(const char* name) {
    auto decoded = json::decode<T>(fixture(name));
    if (!decoded) {
        ADD_FAILURE() << name << ": " << decoded.error().description().toStdString();
        return T{};
    }
    return *std::move(decoded);
}

// A field of an item model by name, so a comparison can say which differs.
template <class Read>
struct NamedField {
    const char* name;
    // Read through std::invoke, so a data member pointer and a free function taking the model both
    // work as readers.
    Read read;  // a member pointer or a function of the model
};

template <class Read>
constexpr NamedField<Read> named(const char* name, Read read) {
    return {name, read};
}

// Every field of a model, in declaration order.
template <class Model>
struct ModelFields;

// Relies on the Model alias declared inside each specialisation, and stringizes the member name so
// failures print the field as written in the model.
#define VARNOLI_FIELD(member) named(#member, &Model::member)

template <>
struct ModelFields<SongDataModel> {
    using Model = SongDataModel;
    // A field left out of a table is never compared, so a converter could set it wrongly without
    // any test noticing; keep each table complete and in declaration order.
    static constexpr auto all =
        std::tuple{VARNOLI_FIELD(isRBT),         VARNOLI_FIELD(playListID),      VARNOLI_FIELD(playListName),
                   VARNOLI_FIELD(playListImage), VARNOLI_FIELD(podcastShowCode), VARNOLI_FIELD(trackType),
                   VARNOLI_FIELD(albumID),       VARNOLI_FIELD(artistID),        VARNOLI_FIELD(artistname),
                   VARNOLI_FIELD(albumName),     VARNOLI_FIELD(contentID),       VARNOLI_FIELD(image),
                   VARNOLI_FIELD(title),         VARNOLI_FIELD(contentType),     VARNOLI_FIELD(playURL),
                   VARNOLI_FIELD(duration)};
};

template <>
struct ModelFields<VideoDataModel> {
    using Model = VideoDataModel;
    static constexpr auto all =
        std::tuple{VARNOLI_FIELD(playListID), VARNOLI_FIELD(playListName), VARNOLI_FIELD(playListImage),
                   VARNOLI_FIELD(contentID),  VARNOLI_FIELD(albumID),      VARNOLI_FIELD(artistID),
                   VARNOLI_FIELD(artistname), VARNOLI_FIELD(albumName),    VARNOLI_FIELD(image),
                   VARNOLI_FIELD(title),      VARNOLI_FIELD(contentType),  VARNOLI_FIELD(trackType),
                   VARNOLI_FIELD(duration),   VARNOLI_FIELD(artist),       VARNOLI_FIELD(type),
                   VARNOLI_FIELD(playURL),    VARNOLI_FIELD(isRBT)};
};

template <>
struct ModelFields<AlbumDataModel> {
    using Model = AlbumDataModel;
    static constexpr auto all =
        std::tuple{VARNOLI_FIELD(playURL),    VARNOLI_FIELD(duration), VARNOLI_FIELD(contentID),
                   VARNOLI_FIELD(image),      VARNOLI_FIELD(title),    VARNOLI_FIELD(contentType),
                   VARNOLI_FIELD(artistname), VARNOLI_FIELD(albumID),  VARNOLI_FIELD(artistID)};
};

template <>
struct ModelFields<ArtistDataModel> {
    using Model = ArtistDataModel;
    static constexpr auto all =
        std::tuple{VARNOLI_FIELD(contentType), VARNOLI_FIELD(contentID), VARNOLI_FIELD(artistID),
                   VARNOLI_FIELD(artistName), VARNOLI_FIELD(image)};
};

// Of an episode's tracks only their number is compared.
inline qsizetype trackCount(const EpisodeModel& episode) {
    return episode.trackList.size();
}

template <>
struct ModelFields<EpisodeModel> {
    using Model = EpisodeModel;
    // trackCount stands in for trackList, so two episodes match when their track lists have the
    // same length, whatever the tracks hold.
    static constexpr auto all = std::tuple{
        VARNOLI_FIELD(id),          VARNOLI_FIELD(showID),        VARNOLI_FIELD(code),
        VARNOLI_FIELD(name),        VARNOLI_FIELD(imageURL),      VARNOLI_FIELD(details),
        VARNOLI_FIELD(contentType), VARNOLI_FIELD(fav),           VARNOLI_FIELD(sort),
        VARNOLI_FIELD(isPaid),      VARNOLI_FIELD(isCommentPaid), named("trackCount", &trackCount)};
};

#undef VARNOLI_FIELD

// True only for types with a ModelFields table; it limits the PrintTo overload below to those
// types.
template <class Model>
concept FieldTabled = requires {
    ModelFields<Model>::all;
};

template <class Model>
void printFields(const Model& model, std::ostream* out) {
    // std::exchange returns "{" for the first field and ", " for every later one, giving "{isRBT:
    // false, playListID: nullopt, ...}".
    const char* separator = "{";
    std::apply(
        [&](const auto&... field) {
            ((*out << std::exchange(separator, ", ") << field.name << ": "
                   << ::testing::PrintToString(std::invoke(field.read, model))),
             ...);
        },
        ModelFields<Model>::all);
    *out << '}';
}

// Matches a model whose every field equals the expected model's; a mismatch
// names each field that differs.
MATCHER_P(HasFieldsOf, expected, "has every field of " + ::testing::PrintToString(expected)) {
    std::ostringstream differences;
    const auto compare = [&](const auto& field) {
        const auto& actual = std::invoke(field.read, arg);
        const auto& wanted = std::invoke(field.read, expected);
        if (actual != wanted) {
            differences << "\n    " << field.name << " is " << ::testing::PrintToString(actual)
                        << ", expected " << ::testing::PrintToString(wanted);
        }
    };
    // The fold runs compare on every field, so every difference is reported, not only the first;
    // remove_cvref_t lets a const or reference argument find its table.
    std::apply([&](const auto&... field) { (compare(field), ...); },
               ModelFields<std::remove_cvref_t<arg_type>>::all);
    *result_listener << "where" << differences.str();
    // The match succeeds exactly when no field wrote a difference.
    return differences.str().empty();
}

}  // namespace varnoli::test

namespace varnoli {

// Failures print item models field by field.
template <test::FieldTabled Model>
void PrintTo(const Model& model, std::ostream* out) {
    // Declared in namespace varnoli so argument-dependent lookup finds it for the item models when
    // gtest prints a value.
    test::printFields(model, out);
}

}  // namespace varnoli

/*
 * Builds a synthetic home feed of any requested size as JSON text. Every section holds generated
 * song items whose id, album and artist numbers are worked out from the section and item indexes,
 * so the same arguments always give the same body. Image addresses use the sample prefix with the
 * <$size$> placeholder, in the form the fixtures use.
 */
#include "GeneratedHomeFeed.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>

namespace varnoli::stub {

namespace {

using Json = nlohmann::ordered_json;

const std::string kImages = "https://cdn.varnoli.example/images/<$size$>/";

Json item(int section, int index) {
    // The id is 70000 + section*100 + index and the album is 5000 + section, so section 2, item 5
    // gets id 70205 and album 5002.
    const std::string id = std::to_string(70000 + section * 100 + index);
    const std::string album = std::to_string(5000 + section);
    // Artist numbers cycle through 40 values: item 5 gets artist 3005, and item 41 gets artist
    // 3001.
    const std::string artist = std::to_string(3000 + index % 40);
    Json value{
        {"ContentID", id},
        {"image", kImages + "track/" + id + ".jpg"},
        {"imageWeb", "https://cdn.varnoli.example/images/web/track/" + id + ".jpg"},
        {"title", "Track " + id + " of the demo catalogue"},
        {"ContentType", "S"},
        {"PlayUrl", "music/" + album + "/" + id + "-demo-track.mp3"},
        {"Duration", std::to_string(180 + index)},
        {"fav", "0"},
        {"PlayCount", 1000 + index * 37},
        {"Type", "S"},
        {"IsPaid", false},
        {"Seekable", true},
        {"TrackType", "NA"},
        {"ArtistId", artist},
        {"Artist", "Demo Artist " + artist},
        {"ArtistImage", kImages + "artist/" + artist + ".jpg"},
        {"AlbumId", album},
        {"AlbumName", "Demo Album " + album},
        {"AlbumImage", kImages + "album/" + album + ".jpg"},
        {"CreateDate", "2024-03-01 10:00:00"},
        {"ClientValue", 2},
    };
    return value;
}

}  // namespace

std::string generatedHomeFeed(int sections, int itemsPerSection) {
    // Designs repeat every six sections, so the section at index 6, named "Section 7", is a Track
    // section again.
    static constexpr std::array kDesigns{"Track", "Release", "Artist", "Playlist", "SmallVideo", "Discover"};
    Json data = Json::array();
    for (int section = 0; section < sections; ++section) {
        Json items = Json::array();
        for (int index = 0; index < itemsPerSection; ++index) {
            items.push_back(item(section, index));
        }
        // Sort and Name count from 1 and Code from PT1000. Total is the section's item count,
        // while the body's "total" is the number of sections.
        data.push_back(Json{
            {"Sort", section + 1},
            {"Total", itemsPerSection},
            {"Name", "Section " + std::to_string(section + 1)},
            {"Code", "PT" + std::to_string(1000 + section)},
            {"ContentType", "S"},
            {"Design", kDesigns[static_cast<std::size_t>(section) % kDesigns.size()]},
            {"Data", std::move(items)},
        });
    }
    const Json body{
        {"status", "200"},
        {"message", "Success"},
        {"data", std::move(data)},
        {"total", sections},
    };
    return body.dump();
}

}  // namespace varnoli::stub

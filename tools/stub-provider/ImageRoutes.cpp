/*
 * Serves generated PNG pictures under /media/images/. The rest of the path is parsed into an item
 * name and a side, drawn by artwork, encoded by encodePng and cached. One PictureCache is shared
 * through a shared_ptr by the single prefix handler, and its mutex guards the map of encoded
 * pictures keyed by item and side. Addresses that fail to parse get notFound.
 */
#include "Artwork.h"
#include "Catalogue.h"
#include "CatalogueReplies.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>

namespace varnoli::stub {

namespace {

constexpr std::string_view kImagesPath = "/media/images/";
// The side of a picture whose address names no size (banners, web images).
constexpr int kUnsizedSide = 300;
constexpr int kLargestSide = 2048;
// Sizes are the client's choice: past this many pictures the cache starts over.
constexpr std::size_t kCachedPictures = 256;

// A picture address below the image route: "300/track/71001.png", or without
// a size "banner/video/91001_myzr.png" (the client's suffix of an address
// that had no size placeholder).
struct PictureRequest {
    std::string item;  // "track/71001"
    int side = kUnsizedSide;
};

// "track/71001.png" gives "track/71001".
std::string_view withoutExtension(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.rfind('/');
    const bool inLastSegment =
        dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
    // A dot only counts inside the last segment, so "v1.2/track" is returned whole.
    return inLastSegment ? path.substr(0, dot) : path;
}

bool isNumber(std::string_view text) {
    // Five digits at most keeps std::stoi within int; a longer leading number is not taken as a
    // size, so "123456/x.png" gives item "123456/x" at side 300.
    return !text.empty() && text.size() <= 5 &&
           std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c) != 0; });
}

std::optional<PictureRequest> parse(std::string_view address) {
    PictureRequest picture;
    if (const std::size_t slash = address.find('/');
        slash != std::string_view::npos && isNumber(address.substr(0, slash))) {
        picture.side = std::stoi(std::string(address.substr(0, slash)));
        address.remove_prefix(slash + 1);
    }
    address = withoutExtension(address);
    // Stripped after the extension, so "banner/video/91001_myzr.png" becomes item
    // "banner/video/91001" at the unsized side.
    if (address.ends_with("_myzr")) {
        address.remove_suffix(5);
    }
    // Sizes outside 1 to kLargestSide are refused, so "0/track/1.png" and "2049/track/1.png" both
    // fail.
    if (address.empty() || picture.side < 1 || picture.side > kLargestSide) {
        return std::nullopt;
    }
    picture.item = address;
    return picture;
}

class PictureCache {
public:
    std::string png(const PictureRequest& picture) {
        const std::pair key{picture.item, picture.side};
        {
            std::lock_guard lock(mutex_);
            if (const auto found = pictures_.find(key); found != pictures_.end()) {
                return found->second;
            }
        }
        // Drawn and encoded without the lock so other requests can proceed; two threads missing
        // the same key may both encode, and emplace below keeps whichever was stored first.
        std::string encoded = encodePng(artwork(picture.item, picture.side));
        std::lock_guard lock(mutex_);
        // At the limit the whole cache is dropped at once rather than single entries being
        // evicted.
        if (pictures_.size() >= kCachedPictures) {
            pictures_.clear();
        }
        return pictures_.emplace(key, std::move(encoded)).first->second;
    }

private:
    std::mutex mutex_;
    std::map<std::pair<std::string, int>, std::string> pictures_;
};

}  // namespace

void registerImageRoutes(RouteTable& routes) {
    const auto cache = std::make_shared<PictureCache>();
    routes.addPrefix("GET", std::string(kImagesPath), [cache](const RecordedRequest& request) {
        const std::optional<PictureRequest> picture =
            parse(std::string_view(request.path).substr(kImagesPath.size()));
        if (!picture) {
            return notFound("Picture");
        }
        Reply reply;
        reply.body = cache->png(*picture);
        reply.contentType = "image/png";
        return reply;
    });
}

}  // namespace varnoli::stub

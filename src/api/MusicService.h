#pragma once

#include "api/APIServiceCore.h"

namespace varnoli {

// Asks the content provider where an item streams from.
class APIServiceCore::MusicService {
public:
    // What the item is. Named, so a caller cannot swap the four texts.
    struct StreamingPathQuery {
        QString name;        // the item's stream key (a video passes its play URL)
        QString ptype;       // content type
        QString type = {};   // podcast show code; a video has none
        QString ttype = {};  // track type; a video has none
    };

    // (path, no error) or (no path, a text for the user); called once on the
    // GUI thread.
    using Completion = std::function<void(std::optional<QString> path, std::optional<QString> error)>;

    static void getStreamingPath(const StreamingPathQuery& query, Completion complete,
                                 const QObject* context = nullptr);
};

}  // namespace varnoli

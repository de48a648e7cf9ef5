/*
 * Decodes the section-details reply: the paged envelope it shares with the home feed, with
 * `MonthlyListener` appended to the shared envelope keys.
 */
#pragma once

#include "models/ReplyEnvelopeKeys.h"
#include "models/feature/HomeResponse.h"
#include "platform/json/Codec.h"

#include <QString>

#include <optional>

namespace varnoli {

// Reply of the section-details request: one home section fetched by code.
struct PatchResponse {
    QString status;
    QString message;
    // A single `Patch`, where the home feed's `data` holds a list of them; the envelope keys are
    // reused all the same.
    Patch data;
    qint64 total = 0;
    std::optional<QString> type;
    std::optional<QString> fav;
    std::optional<QString> image;
    std::optional<QString> follow;
    std::optional<QString> monthlyListener;

    static constexpr auto jsonFields() {
        return std::tuple_cat(pagedEnvelopeFields<PatchResponse>(),
                              std::tuple{json::field("MonthlyListener", &PatchResponse::monthlyListener)});
    }
};

}  // namespace varnoli

#pragma once

#include "platform/json/Codec.h"

#include <QString>

namespace varnoli {

// The links of the caller-tune web pages: the main page, the top chart, and
// the address at which the page closes itself. Plain texts, not checked.
struct DataClass {
    QString pwaURL;
    QString redirectURL;
    QString pwatopchartURL;

    static constexpr auto jsonFields() {
        return std::tuple{
            json::field("pwaUrl", &DataClass::pwaURL),
            json::field("pwatopchartURL", &DataClass::pwatopchartURL),
            json::field("redirectUrl", &DataClass::redirectURL),
        };
    }
};

// Reply of the caller-tune page-links request.
struct PivorellResponse {
    QString status;
    QString message;
    DataClass data;

    static constexpr auto jsonFields() {
        return std::tuple{
            json::field("status", &PivorellResponse::status),
            json::field("message", &PivorellResponse::message),
            json::field("data", &PivorellResponse::data),
        };
    }
};

}  // namespace varnoli

/*
 * Helpers shared by the catalogue routes: reading query parameters, turning fixture text or built
 * JSON into replies, and the stock success and not-found bodies. Every catalogue reply passes
 * through catalogueReply, which points sample image addresses at the stub's /media/images/ route
 * on the request's Host and turns ".jpg" endings into ".png". Fixture helpers parse with the
 * ordered JSON type, so replies keep the fixtures' key order.
 */
#include "CatalogueReplies.h"

#include "Fixtures.h"

#include <ranges>

namespace varnoli::stub {

namespace {

constexpr std::string_view kSampleImages = "https://cdn.varnoli.example/images/";

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    // Searching again from at + to.size() skips the text just written, so a replacement that
    // itself contains `from` is not rewritten again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

std::string percentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A '%' counts only with two hex digits after it; otherwise it stays literal, so "a%2Fb"
        // gives "a/b" while "50%" and "%zz" stay unchanged.
        if (text[i] == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 &&
            hexDigit(text[i + 2]) >= 0) {
            decoded += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

}  // namespace

std::optional<std::string> queryValue(const RecordedRequest& request, std::string_view key) {
    const std::size_t question = request.target.find('?');
    if (question == std::string::npos) {
        return std::nullopt;
    }
    const std::string_view query = std::string_view(request.target).substr(question + 1);
    for (const auto part : query | std::views::split('&')) {
        const std::string_view pair(part.begin(), part.end());
        const std::size_t equals = pair.find('=');
        // Keys are compared after decoding. A key with no '=' yields an empty string, and when a
        // key repeats, the first pair wins.
        if (percentDecoded(pair.substr(0, equals)) == key) {
            return equals == std::string_view::npos ? std::string() : percentDecoded(pair.substr(equals + 1));
        }
    }
    return std::nullopt;
}

Reply catalogueReply(const RecordedRequest& request, std::string_view body, int status) {
    std::string text(body);
    const std::string host = request.header("Host").value_or("127.0.0.1");
    replaceAll(text, kSampleImages, "http://" + host + "/media/images/");
    // Only ".jpg" right before a closing quote changes, that is, at the end of a JSON string
    // value.
    replaceAll(text, ".jpg\"", ".png\"");
    return Reply::json(status, std::move(text));
}

Reply catalogueReply(const RecordedRequest& request, const Json& body, int status) {
    const std::string text = body.dump();
    return catalogueReply(request, std::string_view(text), status);
}

Handler fixtureRoute(std::string name) {
    return [name = std::move(name)](const RecordedRequest& request) {
        return catalogueReply(request, fixture(name));
    };
}

Reply notFound(std::string_view what) {
    return Reply::json(404, Json{{"status", "404"}, {"message", std::string(what) + " not found"}}.dump());
}

Json success() {
    return Json{{"status", "200"}, {"message", "Success"}};
}

Json fixtureJson(const std::string& name) {
    return Json::parse(fixture(name));
}

Json fixtureData(const std::string& name) {
    return fixtureJson(name)["data"];
}

}  // namespace varnoli::stub

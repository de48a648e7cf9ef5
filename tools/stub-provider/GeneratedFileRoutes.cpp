#include "Catalogue.h"
#include "CatalogueReplies.h"

#include <charconv>

namespace varnoli::stub {

namespace {

// Up to 4 GiB, so a mistyped size cannot keep the stub sending for ever.
constexpr std::size_t kLargestFile = std::size_t{4} << 30;

// A file of the size its "bytes" query asks for, made while it is sent.
Reply generatedFile(const RecordedRequest& request) {
    const std::string text = queryValue(request, "bytes").value_or("");
    std::size_t bytes = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bytes);
    if (error != std::errc() || end != text.data() + text.size() || bytes == 0 || bytes > kLargestFile) {
        return Reply::json(400, R"({"Message":"bytes must be a size from 1 to 4 GiB"})");
    }
    Reply reply;
    reply.contentType = "application/octet-stream";
    reply.generatedSize = bytes;
    return reply;
}

}  // namespace

void registerGeneratedFileRoutes(RouteTable& routes) {
    routes.add("GET", "/media/generated", generatedFile);
}

}  // namespace varnoli::stub

/*
 * Takes the token after a case-sensitive "Bearer " prefix of the Authorization header, whose name
 * matches in any case. Any other value gives an empty string.
 */
#include "SessionToken.h"

#include <string_view>

namespace varnoli::stub {

std::string sessionToken(const RecordedRequest& request) {
    constexpr std::string_view kBearer = "Bearer ";
    const std::string authorization = request.header("Authorization").value_or("");
    return authorization.starts_with(kBearer) ? authorization.substr(kBearer.size()) : std::string();
}

}  // namespace varnoli::stub

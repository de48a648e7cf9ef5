/*
 * Finds a built-in fixture body by its file name in the embedded file map.
 */
#include "Fixtures.h"

#include <map>

namespace varnoli::stub {

const std::map<std::string, std::string_view>& embeddedFiles();

std::string_view fixture(const std::string& name) {
    return embeddedFiles().at(name);
}

}  // namespace varnoli::stub

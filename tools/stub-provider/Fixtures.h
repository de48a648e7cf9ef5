#pragma once

#include <string>
#include <string_view>

namespace varnoli::stub {

// The sample reply bodies of tests/fixtures, built into the stub so it needs
// no files at run time. `name` is the file name ("HomeResponse.json"); an
// unknown name is a programming error and throws std::out_of_range.
std::string_view fixture(const std::string& name);

}  // namespace varnoli::stub

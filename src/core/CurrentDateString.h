#pragma once

#include <QString>

namespace varnoli {

// Now, in local time, as "yyyy-MM-dd HH:mm:ss": the form every session and
// listening time is sent in.
QString currentDateString();

}  // namespace varnoli

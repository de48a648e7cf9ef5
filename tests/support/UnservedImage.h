#pragma once

#include <QString>

namespace varnoli::test {

// Artwork of an item a test makes up. It lies on loopback where nothing
// listens, so a cell that shows it is refused at once and stays without a
// picture, and no test waits on a name lookup outside the machine.
inline QString unservedImage(const QString& name) {
    return QStringLiteral("http://127.0.0.1:9/images/") + name;
}

}  // namespace varnoli::test

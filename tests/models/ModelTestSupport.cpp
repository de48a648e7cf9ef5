/*
 * Reads the sample reply body named by the caller from the fixtures directory; an unreadable file
 * marks the test failed and yields empty bytes.
 */
#include "ModelTestSupport.h"

#include <QFile>

namespace varnoli::test {

QByteArray fixture(const char* name) {
    QFile file(QStringLiteral(VARNOLI_FIXTURES_DIR "/%1.json").arg(QLatin1String(name)));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "missing fixture " << name;
        return {};
    }
    return file.readAll();
}

}  // namespace varnoli::test

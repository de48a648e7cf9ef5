#pragma once

#include <QString>

#include <string_view>

namespace varnoli::json {

// Why a reply did not decode, and where: `path` names the failing value as
// keys and indices from the top ("data.items[3].Token"), empty for the top level.
struct DecodeError {
    QString path;
    QString reason;

    QString description() const;

    // Used while unwinding out of nested values, innermost first.
    void prependKey(std::string_view key);
    void prependIndex(qsizetype index);
};

}  // namespace varnoli::json

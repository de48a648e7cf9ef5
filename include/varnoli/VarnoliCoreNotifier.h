#pragma once

#include <varnoli/Export.h>

#include <QString>

#include <optional>

namespace varnoli {

// Implemented by the host to hear from the library. Every call arrives on the
// GUI thread. The library holds the host's object weakly: keep it alive.
class VARNOLI_EXPORT VarnoliCoreNotifier {
public:
    virtual ~VarnoliCoreNotifier() = default;

    // Outcome of a sign-in or of a phone-number login: true with no error, or
    // false with the reason.
    virtual void tokenStatus(bool token, const std::optional<QString>& error) = 0;

    // A feature code that could not be opened, or a failed radio or artist entry.
    virtual void patchError(const QString& error) = 0;

    // A failure around the caller-tune web pages.
    virtual void pivorellError(const std::optional<QString>& error) = 0;

    // A content code that could not be opened.
    virtual void rcError(const std::optional<QString>& error) = 0;

    // A content code the user wants to share.
    virtual void shareContentWithRC(const QString& rc) = 0;
};

}  // namespace varnoli

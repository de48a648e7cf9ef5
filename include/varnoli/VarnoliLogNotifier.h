#pragma once

#include <varnoli/Export.h>

#include <QString>

#include <optional>

namespace varnoli {

// The library's own channel to the host: every part of the library that must
// tell the host something calls this; the entry object forwards each call to
// the host's VarnoliCoreNotifier, or drops it when the host gave none.
class VARNOLI_EXPORT VarnoliLogNotifier {
public:
    virtual ~VarnoliLogNotifier() = default;

    virtual void tokenStatus(bool token, const std::optional<QString>& error) = 0;
    virtual void patchError(const QString& error) = 0;
    virtual void pivorellError(const std::optional<QString>& error) = 0;
    virtual void rcError(const std::optional<QString>& error) = 0;
    virtual void shareContentWithRC(const QString& rc) = 0;
};

}  // namespace varnoli

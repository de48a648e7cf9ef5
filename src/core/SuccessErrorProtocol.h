#pragma once

#include <QString>

#include <any>

namespace varnoli {

// How a view model reports to its screen, always on the GUI thread.
class SuccessErrorProtocol {
public:
    virtual ~SuccessErrorProtocol() = default;
    virtual void onSuccess(const std::any& value) = 0;
    virtual void onFailed(const QString& error) = 0;
};

}  // namespace varnoli

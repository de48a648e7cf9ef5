#pragma once

#include "core/SuccessErrorProtocol.h"

namespace varnoli {

struct DataClass;

// How the home view model reports to its screen: feed pages through
// onSuccess (a HomeResponse), feed failures through onFailed, and the
// caller-tune page links once they arrive.
class HomeProtocol : public SuccessErrorProtocol {
public:
    virtual void onPivorellLinks(const DataClass& links) = 0;
};

}  // namespace varnoli

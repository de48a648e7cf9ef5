#pragma once

#include "screens/caller-tune/RBTSheet.h"

namespace varnoli {

// Tells the user the operator set the caller tune.
class RBTDoneVC : public RBTSheet {
    Q_OBJECT

public:
    static constexpr double kHeight = 350;

    void viewDidLoad() override;
};

}  // namespace varnoli

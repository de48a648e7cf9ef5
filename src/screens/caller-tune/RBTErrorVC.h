#pragma once

#include "screens/caller-tune/RBTSheet.h"

#include <QString>

#include <optional>

namespace varnoli {

// Tells the user the caller tune was not set, with the reason when there is one.
class RBTErrorVC : public RBTSheet {
    Q_OBJECT

public:
    static constexpr double kHeight = 300;

    // The reason's label is the panel's detail line.
    ui::Label* errorMsgLabel() const;
    std::optional<QString> errorMsg;

    void viewDidLoad() override;
};

}  // namespace varnoli

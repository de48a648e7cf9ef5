/*
 * Builds a parentless button with a large chevron title in the primary text colour, wires a tap
 * only when an action is given, and hands the button to the caller.
 */
#include "common/BackButton.h"

#include "common/AppColor.h"
#include "ui/Button.h"

namespace varnoli {

ui::Button* makeBackButton(std::function<void()> action) {
    auto* button = new ui::Button;
    button->setTitle(QStringLiteral("\u2039"));
    button->setTitleFont(ui::Font::system(32));
    button->setTitleColor(AppColor::textPrimary());
    if (action) {
        button->onTap(std::move(action));
    }
    return button;
}

}  // namespace varnoli

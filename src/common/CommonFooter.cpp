/*
 * Builds a horizontal stack of a "Powered By" label and a logo image once from the constructor. On
 * each layout it sizes the stack to fit and centres it in the footer's bounds.
 */
#include "common/CommonFooter.h"

#include "common/AppColor.h"
#include "core/LibraryResources.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/StackView.h"

namespace varnoli {

CommonFooter::CommonFooter(QWidget* parent) : ui::CollectionReusableView(parent) {
    configure();
}

void CommonFooter::configure() {
    // Clipping keeps a stack larger than a short footer from drawing outside it.
    setClipsToBounds(true);
    stack_ = new ui::StackView;
    addSubview(stack_);
    stack_->setAxis(ui::StackView::Axis::Horizontal);
    stack_->setAlignment(ui::StackView::Alignment::Fill);
    stack_->setDistribution(ui::StackView::Distribution::FillProportionally);
    stack_->setSpacing(8);

    auto* label = new ui::Label;
    label->setText(QStringLiteral("Powered By"));
    label->setFont(ui::Font::system(12, ui::Font::Weight::Medium));
    label->setTextColor(AppColor::textPrimary());
    stack_->addArrangedSubview(label);

    auto* logo = new ui::ImageView;
    logo->setContentMode(ui::ContentMode::ScaleAspectFill);
    // The resources are loaded before the logo is looked up by name.
    loadLibraryResources();
    logo->setImageNamed(QStringLiteral("varnoli"));
    stack_->addArrangedSubview(logo);
}

void CommonFooter::layoutSubviews() {
    // The stack is centred by offsetting half its fitted size from the middle: a 150×20 stack in a
    // 375×20 footer lands at x 112.5.
    const QSizeF size = stack_->sizeThatFits(bounds().size());
    const QPointF middle = bounds().center();
    stack_->setFrame(
        QRectF(middle.x() - size.width() / 2, middle.y() - size.height() / 2, size.width(), size.height()));
}

}  // namespace varnoli

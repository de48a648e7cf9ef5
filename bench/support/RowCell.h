#pragma once

#include "ui/Button.h"
#include "ui/CollectionViewCell.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

namespace varnoli::bench {

// A song-list row as the screens build it: rounded artwork, three lines of
// text, a "more" button and a soft shadow.
class RowCell : public ui::CollectionViewCell {
    Q_OBJECT

public:
    RowCell();

    void show(int row, const QImage& artwork);

protected:
    void layoutSubviews() override;

private:
    ui::ImageView* artwork_;
    ui::Label* title_;
    ui::Label* subtitle_;
    ui::Label* duration_;
    ui::Button* more_;
};

}  // namespace varnoli::bench

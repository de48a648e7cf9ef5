#pragma once

#include "ui/CollectionViewCell.h"

namespace varnoli {

class CircularProgress;
class RowDownloadLook;
struct SongDataModel;

namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

// The card row of one playable item, shared by the song and video rows: a
// rounded card with a soft shadow that takes the touch tint, the title,
// subtitle and duration labels, a "more" button, and the item's download
// look (downloaded mark, or a ring in place of the more button while its
// download runs). The row only changes its own look: the download flow
// stores finished downloads and reports them (common/ItemDownload.h).
class ItemRowCell : public ui::CollectionViewCell {
    Q_OBJECT

public:
    ~ItemRowCell() override;

    // Rounded background with a soft shadow and the selection tint.
    ui::View* shadowView;
    ui::Label* titleLabel;
    ui::Label* subtitleLabel;
    ui::Label* durationLabel;
    ui::Button* moreButton;
    ui::ImageView* downloadMarkIV;
    CircularProgress* progressView;

    void awakeFromNib() override;
    void prepareForReuse() override;
    void setSelected(bool selected) override;
    void setHighlighted(bool highlighted) override;

protected:
    ItemRowCell();

    // The downloaded look when the store holds the item's record; otherwise
    // the plain look, and the ring once the item's running download reports.
    void showDownloadState(const SongDataModel& item);

private:
    RowDownloadLook* downloadLook_;
};

}  // namespace varnoli

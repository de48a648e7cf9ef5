#pragma once

#include "ui/View.h"

namespace varnoli::ui {

// A view a collection hands out and takes back for reuse: cells, headers, footers.
class CollectionReusableView : public View {
    Q_OBJECT

public:
    explicit CollectionReusableView(QWidget* parent = nullptr) : View(parent) {}

    QString reuseIdentifier() const { return reuseIdentifier_; }
    // Runs when the collection hands the view out again, before it is filled.
    virtual void prepareForReuse() {}

private:
    friend class CollectionView;
    QString reuseIdentifier_;
};

// One item of a collection: content goes into contentView(), which fills the cell.
class CollectionViewCell : public CollectionReusableView {
    Q_OBJECT

public:
    explicit CollectionViewCell(QWidget* parent = nullptr);

    View* contentView() const { return contentView_; }
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected) { selected_ = selected; }
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted) { highlighted_ = highlighted; }

protected:
    void layoutSubviews() override;

private:
    View* contentView_;
    bool selected_ = false;
    bool highlighted_ = false;
};

}  // namespace varnoli::ui

/*
 * Shows a list of strings in a lazily created TableView, added to the key root view controller's
 * view and placed just below an anchor view. A private Rows object serves as the table's data
 * source and delegate, reading the owner's items; picking a row records the index, hides the list,
 * then calls the selection action. While the list is shown, an application-wide event filter hides
 * it on any press outside both the list and the anchor. After the first show the same table is
 * reused, and the destructor deletes it.
 */
#include "ui/DropDown.h"

#include "ui/Label.h"
#include "ui/ViewController.h"

#include <QApplication>
#include <QMouseEvent>

namespace varnoli::ui {

namespace {

// Registered at table creation and dequeued in cellForRow; both must use this same identifier.
const QString kRowIdentifier = QStringLiteral("varnoli.dropdown.row");
// Caps the list's height: 10 items give 6 × 44 = 264.
constexpr int kMaxVisibleRows = 6;

class DropDownRow : public TableViewCell {
public:
    DropDownRow() : label_(new Label) {
        label_->setFont(Font::system(15));
        contentView()->addSubview(label_);
        contentView()->setBackgroundColor(Qt::white);
    }
    void setText(const QString& text) { label_->setText(text); }

protected:
    void layoutSubviews() override {
        TableViewCell::layoutSubviews();
        label_->setFrame(contentView()->bounds().adjusted(16, 0, -16, 0));
    }

private:
    Label* label_;
};

}  // namespace

class DropDown::Rows : public TableViewDataSource, public TableViewDelegate {
public:
    explicit Rows(DropDown& owner) : owner_(owner) {}

    int numberOfRows(TableView&, int) override { return int(owner_.items_.size()); }
    TableViewCell* cellForRow(TableView& table, const IndexPath& path) override {
        // The cast holds only because this identifier is registered with a factory that makes
        // DropDownRow.
        auto* row = static_cast<DropDownRow*>(table.dequeueReusableCell(kRowIdentifier, path));
        // QStringList::value gives an empty string for an out-of-range row.
        row->setText(owner_.items_.value(path.row()));
        return row;
    }
    void didSelectRow(TableView&, const IndexPath& path) override { owner_.select(path.row()); }

private:
    DropDown& owner_;
};

// Rows keeps a reference to this DropDown, so it is created here and dies with it.
DropDown::DropDown(QObject* parent) : QObject(parent), rows_(std::make_unique<Rows>(*this)) {}

DropDown::~DropDown() {
    // Removes the filter in case the drop-down is destroyed while shown; list_ is a QPointer, so
    // deleting it is a no-op if the table is already gone.
    qApp->removeEventFilter(this);
    delete list_;
}

void DropDown::setDataSource(const QStringList& items) {
    items_ = items;
    selected_.reset();
    reloadAllComponents();
}

void DropDown::reloadAllComponents() {
    // Before the first show there is no table; its rows will be read when it is built.
    if (list_ != nullptr) {
        list_->reloadData();
        place();
    }
}

bool DropDown::isShown() const {
    return list_ != nullptr && !list_->isHidden();
}

void DropDown::show() {
    ViewController* root = ViewController::keyRoot();
    // Without an anchor or a key root there is nowhere to place the list, so it stays hidden.
    if (anchor_ == nullptr || root == nullptr) {
        return;
    }
    if (list_ == nullptr) {
        list_ = new TableView;
        list_->registerCell(kRowIdentifier, [] { return new DropDownRow; });
        list_->setRowHeight(kRowHeight);
        list_->setBackgroundColor(Qt::white);
        list_->layer().setCornerRadius(4);
        list_->layer().setShadowOpacity(0.2);
        list_->layer().setShadowRadius(8);
        list_->layer().setShadowOffset(QPointF(0, 4));
        list_->setDataSource(rows_.get());
        list_->setDelegate(rows_.get());
    }
    // Added to the current root's view on each show and raised above its siblings; place() needs
    // that superview, so it runs after.
    root->view()->addSubview(list_);
    list_->setHidden(false);
    list_->raise();
    place();
    qApp->installEventFilter(this);
}

void DropDown::hide() {
    qApp->removeEventFilter(this);
    if (list_ != nullptr) {
        list_->setHidden(true);
    }
}

void DropDown::place() {
    if (list_ == nullptr || anchor_ == nullptr || list_->superview() == nullptr) {
        return;
    }
    View* host = list_->superview();
    // Example: anchor at (20, 100) in the host with offset (0, 40) gives the origin (20, 140).
    const QPointF origin = QPointF(anchor_->mapTo(host, QPoint(0, 0))) + offset_;
    const double wanted = kRowHeight * std::min<qsizetype>(items_.size(), kMaxVisibleRows);
    // Example: 3 items want 132; a host 600 tall with origin y 140 leaves 460, so the list is 132
    // tall. An origin below the host's bottom gives zero height.
    const double room = std::max(0.0, host->bounds().height() - origin.y());
    list_->setFrame(QRectF(origin, QSizeF(anchor_->bounds().width(), std::min(wanted, room))));
    list_->layoutIfNeeded();
}

void DropDown::select(int index) {
    selected_ = index;
    // Read before hide() and the callback, so the action gets the text that was picked.
    const QString item = items_.value(index);
    // Hiding comes first, so the action sees the list already closed.
    hide();
    if (selectionAction_) {
        selectionAction_(index, item);
    }
}

bool DropDown::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && isShown()) {
        // Presses delivered to objects that are not widgets leave the list open.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && !isInside(widget)) {
            // Hide, and let the press go on to what it was meant for.
            hide();
        }
    }
    // The base filter is returned so the press is not swallowed.
    return QObject::eventFilter(watched, event);
}

// The anchor counts as the list's own: the click into a field that opens the
// list must not close it again.
bool DropDown::isInside(const QWidget* widget) const {
    // A missing list or anchor counts as containing nothing.
    const auto within = [widget](const QWidget* area) {
        return area != nullptr && (widget == area || area->isAncestorOf(widget));
    };
    return within(list_) || within(anchor_);
}

}  // namespace varnoli::ui

#pragma once

#include "models/SongDataModel.h"
#include "ui/CollectionViewDataSource.h"
#include "ui/CollectionViewDelegate.h"
#include "ui/ViewController.h"

namespace varnoli {

namespace ui {
class Button;
class CollectionView;
}  // namespace ui

// The play queue over the player: the songs as they were when it opened,
// the playing one selected and centred. A row tap only selects.
class QueueListVC : public ui::ViewController,
                    public ui::CollectionViewDataSource,
                    public ui::CollectionViewDelegate {
    Q_OBJECT

public:
    static inline const QString kCellIdentifier = QStringLiteral("SongsCell");
    static constexpr double kRowHeight = 64;
    static constexpr double kInset = 16;

    using ui::ViewController::ViewController;

    QList<SongDataModel> dataSource;
    qint64 index = 0;

    ui::View* bgView = nullptr;
    ui::CollectionView* collectionView = nullptr;
    ui::Button* dismissButton = nullptr;

    void onDismissPressed();

    int numberOfItems(ui::CollectionView& collection, int section) override;
    ui::CollectionViewCell* cellForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
    std::optional<QSizeF> sizeForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
};

}  // namespace varnoli

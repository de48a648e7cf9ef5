#pragma once

#include "models/SongDataModel.h"

#include <QImage>
#include <QObject>
#include <QPointer>

#include <optional>

namespace varnoli {
class MoreMenuVC;
}

// The tour's look at the more menu: the first song of a stub album, stored as
// downloaded and as a favourite for a premium host, so the menu shows its
// undo rows. Tour-only: a real host never touches the library's store.
class MoreMenuTourStep : public QObject {
public:
    // Fetches the song and presents its menu over what is on screen.
    void present();
    // Whether the menu is up with the song's artwork in.
    bool shown() const;
    // Dismisses the menu and takes back what the step stored.
    void finish();

private:
    void presentMenu(const varnoli::SongDataModel& song);

    std::optional<varnoli::SongDataModel> song_;
    QPointer<varnoli::MoreMenuVC> sheet_;
    QImage placeholder_;
};

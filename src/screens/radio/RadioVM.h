#pragma once

#include "base/WeakRef.h"
#include "core/RootModel.h"
#include "models/SongDataModel.h"

#include <QList>
#include <QObject>
#include <QString>

namespace varnoli {

// What the radio view model tells its screen.
class RadioVMProtocol : public virtual WeakTarget {
public:
    virtual void showStations(const QList<SongDataModel>& stations) = 0;
    // A failure, or a station with nothing to play, for a toast.
    virtual void showMessage(const QString& text) = 0;
    // Plays `songs` from the first, in radio mode, under the station's root.
    virtual void playStation(const QList<SongDataModel>& songs, const RootModel& root) = 0;
};

// The radio screen's requests: the station list, and a station's tracks.
// Only the answer to the latest question of each kind reaches the screen.
class RadioVM : public QObject {
    Q_OBJECT

public:
    explicit RadioVM(RadioVMProtocol* screen) : delegate(screen) {}

    WeakRef<RadioVMProtocol> delegate;

    void getRadioList();
    // Fetches the station's playlist afresh, also when it is the one playing.
    void playRadio(const SongDataModel& song);

private:
    quint64 listQuestion_ = 0;
    quint64 playQuestion_ = 0;
};

}  // namespace varnoli

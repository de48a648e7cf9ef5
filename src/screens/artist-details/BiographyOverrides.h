#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace varnoli {

// Biographies the library shows in place of the fetched ones: one artist
// whose text is given here, and artists whose biography is never shown.
// Host settings, empty unless the host sets them.
struct BiographyOverrides {
    QString overrideName;
    QString overrideText;
    QStringList hiddenNames;

    static BiographyOverrides current();

    // What the page shows for `artistName` once `fetched` has arrived:
    // nothing for an artist without a name or with a hidden one.
    std::optional<QString> biographyToShow(const std::optional<QString>& artistName,
                                           const QString& fetched) const;
};

}  // namespace varnoli

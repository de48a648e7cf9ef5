#pragma once

#include <QObject>
#include <QString>

namespace varnoli {
class SearchVC;
namespace ui {
class NavigationController;
class TabBarController;
}  // namespace ui
}  // namespace varnoli

// The tour's walk through the search page: opened the way the library's
// search buttons open it, its trending rows, the results of a keyword with
// several kinds of hits, and a tap on the first hit.
class SearchTourStep : public QObject {
public:
    // Pushes the page on `navigation`.
    void open(varnoli::ui::NavigationController* navigation, varnoli::ui::TabBarController* tabs);
    // Both trending rows have arrived.
    bool showsTrending() const;
    // Types the keyword and presses return.
    void search(const QString& keyword);
    // Rows of at least `kinds` kinds of hits are up.
    bool showsResults(int kinds) const;
    // A tap on the first tile of the first result row.
    void tapFirstHit();

private:
    varnoli::SearchVC* page() const;

    varnoli::ui::NavigationController* navigation_ = nullptr;
};

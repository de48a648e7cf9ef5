#pragma once

#include "ui/ViewController.h"

#include <QList>
#include <QString>

#include <functional>

// A tour-only page of the library's shared pieces on the stub provider's
// artwork: one titled section under another. A new piece is one more entry
// in one of the pages; each page fits one screen.
class ComponentsPage : public varnoli::ui::ViewController {
    Q_OBJECT

public:
    enum class Page { ListPieces, Indicators };

    explicit ComponentsPage(Page page);

protected:
    void loadView() override;

private:
    struct Section {
        QString title;
        double height;
        // Builds the section's content; it fills the page's width.
        std::function<varnoli::ui::View*()> make;
    };

    static QList<Section> sections(Page page);

    Page page_;
};

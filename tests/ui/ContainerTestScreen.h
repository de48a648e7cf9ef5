/*
 * Records a view controller's lifecycle callbacks into a string list owned by the caller, so a
 * test can check the order in which a container drives load, appear and disappear on its children.
 */
#pragma once

#include "ui/ViewController.h"

#include <QStringList>

namespace varnoli::test {

// A screen that writes each lifecycle callback into a journal as "name:callback".
class JournalScreen : public ui::ViewController {
    Q_OBJECT

public:
    JournalScreen(QString name, QStringList& journal) : name_(std::move(name)), journal_(journal) {}

    void viewDidLoad() override { note("load"); }
    void viewWillAppear(bool) override { note("willAppear"); }
    void viewDidAppear(bool) override { note("didAppear"); }
    void viewWillDisappear(bool) override { note("willDisappear"); }
    void viewDidDisappear(bool) override { note("didDisappear"); }

private:
    void note(const char* what) { journal_ << name_ + u':' + QString::fromLatin1(what); }

    QString name_;
    // This is a reference, so the list must outlive the screen.
    QStringList& journal_;
};

}  // namespace varnoli::test

#pragma once

#include <varnoli/VarnoliCoreNotifier.h>

#include <QLabel>
#include <QWidget>

#include <functional>

// The demo host's phone-sized window. It also hears the library's callbacks,
// as a real host's own controller would, and shows the latest one.
class HostWindow : public QWidget, public varnoli::VarnoliCoreNotifier {
public:
    explicit HostWindow(QWidget* parent = nullptr);

    // Called after each callback has been shown (the tour takes its screenshots here).
    std::function<void()> onCallbackShown;

    void tokenStatus(bool token, const std::optional<QString>& error) override;
    void patchError(const QString& error) override;
    void pivorellError(const std::optional<QString>& error) override;
    void rcError(const std::optional<QString>& error) override;
    void shareContentWithRC(const QString& rc) override;

private:
    void showStatus(const QString& text);

    QLabel* status_;
};

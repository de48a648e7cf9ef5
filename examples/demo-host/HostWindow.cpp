#include "HostWindow.h"

#include <QVBoxLayout>

HostWindow::HostWindow(QWidget* parent) : QWidget(parent), status_(new QLabel(this)) {
    setWindowTitle(QStringLiteral("Varnoli demo host"));
    setFixedSize(375, 812);
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("<h2>Demo host</h2>"), this);
    title->setAlignment(Qt::AlignCenter);
    status_->setAlignment(Qt::AlignCenter);
    status_->setWordWrap(true);
    status_->setText(QStringLiteral("Signing in…"));
    layout->addWidget(title);
    layout->addWidget(status_, 1);
}

void HostWindow::tokenStatus(bool token, const std::optional<QString>& error) {
    showStatus(token ? QStringLiteral("Signed in")
                     : QStringLiteral("Sign-in failed: %1").arg(error.value_or(QString())));
}

void HostWindow::patchError(const QString& error) {
    showStatus(QStringLiteral("Feature error: %1").arg(error));
}

void HostWindow::pivorellError(const std::optional<QString>& error) {
    showStatus(QStringLiteral("Caller-tune error: %1").arg(error.value_or(QString())));
}

void HostWindow::rcError(const std::optional<QString>& error) {
    showStatus(QStringLiteral("Content-code error: %1").arg(error.value_or(QString())));
}

void HostWindow::shareContentWithRC(const QString& rc) {
    showStatus(QStringLiteral("Share %1").arg(rc));
}

void HostWindow::showStatus(const QString& text) {
    status_->setText(text);
    if (onCallbackShown) {
        onCallbackShown();
    }
}

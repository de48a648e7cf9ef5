// The least a host does: link the installed library, hand it a notifier and
// a token, and hear back. An empty token is refused at once, so this runs
// without any network.
#include <varnoli/VarnoliZR.h>

#include <QApplication>

#include <cstdio>
#include <memory>

namespace {

class Host : public varnoli::VarnoliCoreNotifier {
public:
    void tokenStatus(bool token, const std::optional<QString>& error) override {
        std::printf("tokenStatus(%s, %s)\n", token ? "true" : "false",
                    error ? qPrintable(*error) : "no error");
        heard = true;
    }
    void patchError(const QString&) override {}
    void pivorellError(const std::optional<QString>&) override {}
    void rcError(const std::optional<QString>&) override {}
    void shareContentWithRC(const QString&) override {}

    bool heard = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    auto host = std::make_shared<Host>();
    varnoli::VarnoliZR::shared().initialize(QString(), host);
    return host->heard ? 0 : 1;
}

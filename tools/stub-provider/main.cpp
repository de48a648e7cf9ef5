// Runs the stub provider on its own, for trying the library against it by hand.
#include "StubProvider.h"

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {
// Written only by the signal handlers below and polled by main; sig_atomic_t keeps that write from
// a handler well defined.
volatile std::sig_atomic_t stopRequested = 0;
}

int main(int argc, char** argv) {
    int port = 0;
    // Stopping at argc - 1 ensures a value follows "--port"; if it is given twice, the last one
    // wins.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--port") {
            port = std::atoi(argv[i + 1]);
        }
    }
    varnoli::stub::StubProvider provider;
    if (!provider.start(port)) {
        std::cerr << "stub-provider: cannot listen on 127.0.0.1:" << port << '\n';
        return 1;
    }
    // Prints one NAME=value line per base URL.
    std::cout << "VARNOLI_API_BASE_URL=" << provider.apiBaseUrl() << '\n'
              << "VARNOLI_RBT_BASE_URL=" << provider.rbtBaseUrl() << '\n'
              << "VARNOLI_ARTIST_INFO_BASE_URL=" << provider.artistInfoBaseUrl() << std::endl;

    std::signal(SIGINT, [](int) { stopRequested = 1; });
    std::signal(SIGTERM, [](int) { stopRequested = 1; });
    // Polls every 200 ms, so a signal ends the wait within that interval.
    while (!stopRequested) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    provider.stop();
    return 0;
}

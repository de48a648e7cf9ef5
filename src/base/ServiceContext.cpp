#include "base/ServiceContext.h"

#include <QCoreApplication>

namespace varnoli {

namespace {

ServiceContext* processContext = nullptr;

// Torn down while still current: a service that asks for another as it
// goes finds the same context.
void endProcessContext() {
    processContext->teardown();
    delete std::exchange(processContext, nullptr);
}

}  // namespace

ServiceContext& ServiceContext::current() {
    static std::mutex making;
    std::lock_guard lock(making);
    if (processContext == nullptr) {
        processContext = new ServiceContext;
        // Runs as the QApplication is destroyed, before Qt takes down its
        // windows, event loop and thread pool.
        qAddPostRoutine(endProcessContext);
    }
    return *processContext;
}

ServiceContext::Entry* ServiceContext::find(Key key) {
    for (Entry& entry : entries_) {
        if (entry.key == key) {
            return &entry;
        }
    }
    return nullptr;
}

void ServiceContext::destroy(Entry& entry) {
    // A widget shown in the host's window may have gone with it.
    if (entry.instance == nullptr || (entry.isObject && entry.object.isNull())) {
        return;
    }
    entry.destroy(std::exchange(entry.instance, nullptr));
}

void ServiceContext::teardown() {
    std::unique_lock lock(mutex_);
    while (!entries_.empty()) {
        Entry last = std::move(entries_.back());
        entries_.pop_back();
        // Unlocked: a service may ask the context for another while it goes.
        lock.unlock();
        destroy(last);
        lock.lock();
    }
}

ServiceContext::~ServiceContext() {
    teardown();
}

}  // namespace varnoli

#pragma once

#include <QObject>
#include <QPointer>

#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

namespace varnoli {

// The one home of the library's process-wide services (settings, HTTP
// client, store stack, download manager, image loader, notification centre,
// player, screen factory, presenters). A service is made by its
// `Service::makeDefault()` the first time it is asked for, and the context
// destroys them in reverse order of creation when it ends: at the latest
// when the QApplication is being destroyed, while Qt is still whole. Tests
// install fakes with ScopedService.
class ServiceContext {
public:
    // The process's context, made on first use.
    static ServiceContext& current();

    ServiceContext() = default;
    ~ServiceContext();
    ServiceContext(const ServiceContext&) = delete;
    ServiceContext& operator=(const ServiceContext&) = delete;

    // Destroys every service, newest first. A later request makes them again.
    void teardown();

    template <class Service>
    Service& get() {
        std::lock_guard lock(mutex_);
        if (Entry* entry = find(key<Service>())) {
            return *static_cast<Service*>(entry->instance);
        }
        // Made outside the list so services it asks for while being made come
        // first and are destroyed after it.
        std::unique_ptr<Service> made = Service::makeDefault();
        Service& service = *made;
        adopt(std::move(made));
        return service;
    }

    // Installs `service` in place of the current one and hands that back,
    // or null when none was made yet.
    template <class Service>
    std::unique_ptr<Service> replace(std::unique_ptr<Service> service) {
        std::lock_guard lock(mutex_);
        std::unique_ptr<Service> previous;
        if (Entry* entry = find(key<Service>())) {
            previous.reset(static_cast<Service*>(entry->release()));
            entries_.erase(entries_.begin() + (entry - entries_.data()));
        }
        if (service) {
            adopt(std::move(service));
        }
        return previous;
    }

private:
    using Key = const void*;

    // One service. A QObject service may end up parented elsewhere (a widget
    // shown inside the host's window), so it is deleted only while alive.
    struct Entry {
        Key key = nullptr;
        void* instance = nullptr;
        void (*destroy)(void*) = nullptr;
        bool isObject = false;
        QPointer<QObject> object;

        void* release() { return std::exchange(instance, nullptr); }
    };

    template <class Service>
    static Key key() {
        static const char tag = 0;
        return &tag;
    }

    template <class Service>
    void adopt(std::unique_ptr<Service> service) {
        Entry entry;
        entry.key = key<Service>();
        entry.instance = service.get();
        entry.destroy = [](void* instance) { delete static_cast<Service*>(instance); };
        if constexpr (std::is_base_of_v<QObject, Service>) {
            entry.isObject = true;
            entry.object = service.get();
        }
        entries_.push_back(std::move(entry));
        service.release();
    }

    Entry* find(Key key);
    static void destroy(Entry& entry);

    std::recursive_mutex mutex_;
    std::vector<Entry> entries_;
};

// The context's instance of `Service`, made on first use.
template <class Service>
Service& service() {
    return ServiceContext::current().get<Service>();
}

// Installs a service for the lifetime of a scope and puts the previous one
// back (or leaves the slot empty, so the next use makes a default one).
template <class Service>
class ScopedService {
public:
    explicit ScopedService(std::unique_ptr<Service> service)
        : service_(service.get()), previous_(ServiceContext::current().replace(std::move(service))) {}
    ~ScopedService() { ServiceContext::current().replace(std::move(previous_)); }
    ScopedService(const ScopedService&) = delete;
    ScopedService& operator=(const ScopedService&) = delete;

    Service& operator*() const { return *service_; }
    Service* operator->() const { return service_; }

private:
    Service* service_;
    std::unique_ptr<Service> previous_;
};

}  // namespace varnoli

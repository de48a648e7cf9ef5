#pragma once

#include <memory>
#include <utility>

namespace varnoli::ui {

// One process-wide instance of a replaceable service (animator, text
// measurer, toast and sheet presenters). `Service::makeDefault()` builds the
// real one on first use; tests and hosts swap in their own.
template <class Service>
class ServiceSlot {
public:
    static Service& get() {
        auto& instance = slot();
        if (!instance) {
            instance = Service::makeDefault();
        }
        return *instance;
    }

    // Installs `service` and hands back the one it replaces (possibly none).
    static std::unique_ptr<Service> replace(std::unique_ptr<Service> service) {
        return std::exchange(slot(), std::move(service));
    }

private:
    static std::unique_ptr<Service>& slot() {
        static std::unique_ptr<Service> instance;
        return instance;
    }
};

// Installs a service for the lifetime of a scope and puts the previous one back.
template <class Service>
class ScopedService {
public:
    explicit ScopedService(std::unique_ptr<Service> service)
        : service_(service.get()), previous_(ServiceSlot<Service>::replace(std::move(service))) {}
    ~ScopedService() { ServiceSlot<Service>::replace(std::move(previous_)); }
    ScopedService(const ScopedService&) = delete;
    ScopedService& operator=(const ScopedService&) = delete;

    Service& operator*() const { return *service_; }
    Service* operator->() const { return service_; }

private:
    Service* service_;
    std::unique_ptr<Service> previous_;
};

}  // namespace varnoli::ui

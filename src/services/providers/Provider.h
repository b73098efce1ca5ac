#pragma once

#include <memory>
#include <utility>

namespace orv {

/// While it lives, components that start use this provider of a service in place of the built-in one.
template <class Service>
class ProviderOverride {
public:
    explicit ProviderOverride(std::shared_ptr<Service> provider) { s_provider = std::move(provider); }
    ~ProviderOverride() { s_provider = nullptr; }
    ProviderOverride(const ProviderOverride&) = delete;
    ProviderOverride& operator=(const ProviderOverride&) = delete;

    static const std::shared_ptr<Service>& Current() { return s_provider; }

private:
    static inline std::shared_ptr<Service> s_provider;
};

/// The provider that a component talks to: a new BuiltIn, unless the service is overridden.
template <class Service, class BuiltIn, class... Args>
std::shared_ptr<Service> Provide(Args&&... arguments) {
    if (const auto& provider = ProviderOverride<Service>::Current()) return provider;
    return std::make_shared<BuiltIn>(std::forward<Args>(arguments)...);
}

}  // namespace orv

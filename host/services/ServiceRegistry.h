#pragma once

#include <QString>

#include <map>
#include <memory>

/// Base of whatever the host offers through its service registry.
class CNyService
{
public:
    CNyService() = default;
    virtual ~CNyService() = default;
    Q_DISABLE_COPY_MOVE(CNyService)
};

/// The host's optional services by name. A module looks a service up at every use and copes with its absence.
class CNyServiceRegistry
{
public:
    void AddService(const QString& key, std::unique_ptr<CNyService> service) { m_services[key] = std::move(service); }
    void RemoveService(const QString& key) { m_services.erase(key); }
    bool HasService(const QString& key) const { return m_services.contains(key); }

    /// Null when the service is missing or of another type.
    template <class Service>
    Service* GetService(const QString& key) const
    {
        return HasService(key) ? dynamic_cast<Service*>(m_services.at(key).get()) : nullptr;
    }

private:
    std::map<QString, std::unique_ptr<CNyService>> m_services;
};

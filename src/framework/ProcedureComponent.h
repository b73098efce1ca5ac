#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/DataNodeComponent.h"
#include "framework/Service.h"

namespace orv {

/// A phase of the application. It is made once and entered any number of times; each leave ends a life (see Object),
/// and with it the subscriptions made on entering.
class Procedure : public Listener {
protected:
    virtual void OnInit() {}
    virtual void OnEnter() {}
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void OnLeave(bool /*isShutdown*/) {}
    virtual void OnDestroy() {}

    template <class Next>
    void ChangeState();

private:
    friend class ProcedureComponent;
};

/// Runs one procedure at a time, and keeps the named data that they share.
class ProcedureComponent : public Service<ProcedureComponent>, public NamedData {
public:
    /// The first one added is the entrance. It is entered in the first frame, after every component has started.
    template <class T>
    T& AddProcedure(std::string fullName) {
        return static_cast<T&>(*m_procedures.emplace_back(std::move(fullName), std::make_unique<T>()).second);
    }

    /// Null when there is none.
    Procedure* CurrentProcedure() const { return m_current; }
    Procedure* FindProcedure(std::string_view fullName) const;
    template <class T>
    T& GetProcedure() const {
        for (const auto& entry : m_procedures) {
            if (T* found = dynamic_cast<T*>(entry.second.get())) return *found;
        }
        FailMissingComponent(typeid(T));
    }

    /// Leaves the current procedure and enters `next` inside the call, which may come from an event handler.
    void ChangeState(Procedure& next);

private:
    void UpdateModule(float elapseSeconds, float realElapseSeconds) override;
    void ShutDownModule() override;
    void Leave(bool isShutdown);

    std::vector<std::pair<std::string, std::unique_ptr<Procedure>>> m_procedures;
    Procedure* m_current = nullptr;
    bool m_begun = false;
};

template <class Next>
void Procedure::ChangeState() {
    ProcedureComponent& procedures = ProcedureComponent::Instance();
    procedures.ChangeState(procedures.GetProcedure<Next>());
}

}  // namespace orv
